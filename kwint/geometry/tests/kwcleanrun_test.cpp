// The data clean-up as the user and the save run it: the sheet "Datenbereinigung" and its report
// window by script, the undo step it leaves (none when nothing changed or every option is off),
// the limit of the clean-up after loading, and the save's undo snapshot before degenerate areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineclean.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/tests/area_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class CleanupRun : public AreaTest {
  protected:
    void SetUp() override {
        AreaTest::SetUp();
        Clear_Undo_Files();
        std::fill(std::begin(Globals().cleanup_switches), std::end(Globals().cleanup_switches), 1);
        Globals().cleanup_snap = 0.8; // cm
    }
    void TearDown() override {
        Clear_Undo_Files();
        Set_Cleanup_Running(0);
        AreaTest::TearDown();
    }
    // The sheet confirmed (after the clicks given), the report window closed by its OK.
    void Run_Manual(const std::string& clicks = "") {
        Script("sheet Datenbereinigung\n" + clicks + "click \"OK\"\n" +
               "sheet Bereinigung des Datenzustandes\nclick \"OK\"\n");
        Clean_Data_State();
    }
    static int Count_With(const std::string& part, int colour) {
        int n = 0;
        for (const Cleanup_Report_Line& l : Last_Cleanup_Report())
            n += l.text.find(part) != std::string::npos && l.colour == colour;
        return n;
    }
    static bool Reported(const std::string& part) {
        for (const Cleanup_Report_Line& l : Last_Cleanup_Report())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
};

const int red = 0xFF0000, black = 0x000000;

int Colour(int rgb) {
    return Nearest_RGB_Color(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
}

} // namespace

// Two crossing lines of the system: the manual clean-up gives them their common point in the
// first pass (four lines around one point), reports it, finds nothing more in the second pass
// and leaves one undo step.
TEST_F(CleanupRun, TheManualCleanupSplitsTwoCrossingLinesUnderOneUndoStep) {
    Line(0, 0, 4, 0);
    Line(2, -2, 2, 2);
    Run_Manual("click \"alle aktuell sichtbaren Objekte\"\n");
    EXPECT_EQ(Count_Lines(), 4) << Log();
    EXPECT_EQ(Count_Points(), 5);
    Model_Point* centre = nullptr;
    for (Model_Point* p = First_Point(); p; p = p->next)
        if (std::fabs(p->X - 2) < 1e-9 && std::fabs(p->Y) < 1e-9) centre = p;
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->line_count, 4);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Datenzustand bereinigen");
    // The crossing in black, each split in red, the second pass under its heading finding
    // nothing in green.
    EXPECT_EQ(Count_With("Linie 1 und Linie 2 schneiden sich.", Colour(black)), 1);
    EXPECT_EQ(Count_With("Linie wird geteilt.", Colour(red)), 2);
    EXPECT_TRUE(Reported("R \x9A C K S P R U N G"));
    EXPECT_EQ(Count_With("keine sich schneidenden Linien gefunden", Get_Cleanup_No_Finding_Colour()),
              1);
    EXPECT_EQ(Is_Cleanup_Running(), 0);
    EXPECT_DOUBLE_EQ(Get_Cleanup_Snap_Distance(), 0.008); // the sheet's 8.0 mm
}

// A model with nothing to clean: the report holds only the green no-finding lines, no progress
// bar is left in it, and the undo step is given back.
TEST_F(CleanupRun, AManualCleanupThatChangesNothingLeavesNoUndoStep) {
    Line(0, 0, 4, 0);
    Line(0, 1, 4, 1);
    Run_Manual("click \"alle aktuell sichtbaren Objekte\"\n");
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Undo_State().stored, 0) << Log();
    ASSERT_FALSE(Last_Cleanup_Report().empty());
    for (const Cleanup_Report_Line& l : Last_Cleanup_Report())
        EXPECT_NE(l.colour, Colour(red)) << l.text;
    EXPECT_EQ(Count_With("keine Punkte im Linienbereich gefunden", Get_Cleanup_No_Finding_Colour()),
              1);
    // The step with a bar that found nothing took its bar away again.
    EXPECT_FALSE(Reported("R \x9A C K S P R U N G"));
}

// Every automatic option off: the sheet starts with all off, OK does nothing, no undo step, no
// report window.
TEST_F(CleanupRun, AllOptionsOffDoNothingAndTakeNoUndo) {
    std::fill(std::begin(Globals().cleanup_switches), std::end(Globals().cleanup_switches), 0);
    Line(0, 0, 4, 0);
    Line(2, -2, 2, 2);
    Script("sheet Datenbereinigung\nclick \"OK\"\n");
    Clean_Data_State();
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Log().find("Bereinigung des Datenzustandes"), std::string::npos);
}

// Option 5 switched off in the sheet switches 6 to 9 off: the crossing stays and the steps of
// points on lines and crossings do not run; a cancel changes nothing at all.
TEST_F(CleanupRun, OptionFiveOffInTheSheetSwitchesTheLaterOnesOff) {
    Line(0, 0, 4, 0);
    Line(2, -2, 2, 2);
    Script("sheet Datenbereinigung\nclick \"Abbrechen\"\n");
    Clean_Data_State();
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Undo_State().stored, 0);
    Run_Manual("click \"alle aktuell sichtbaren Objekte\"\nclick \"doppelte Linien eliminieren\"\n");
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_FALSE(Reported("Punkte an sich schneidenden Linien generieren"));
    EXPECT_FALSE(Reported("im Linienbereich liegende Punkte"));
    EXPECT_TRUE(Reported("geometrisch doppelte Punkte"));
    // The automatic options stay as they were.
    EXPECT_EQ(Globals().cleanup_switches[5], 1);
}

// "im Linienbereich liegende Punkte verknuepfen" switched off in the global settings starts off
// in the sheet and is ticked by a click on its text: a point lying on a line is then linked with
// it (the line split in two); a second click takes the tick away again and nothing is linked.
TEST_F(CleanupRun, PointsOnLinesAreLinkedOnceTheOptionIsTickedInTheSheet) {
    Globals().cleanup_switches[5] = 0;
    Line(0, 0, 4, 0);
    Create_Point(2, 0, 0);
    Run_Manual("click \"alle aktuell sichtbaren Objekte\"\nclick \"im Linienbereich liegende Punkte verkn\xC3\xBCpfen\"\n"
               "click \"im Linienbereich liegende Punkte verkn\xC3\xBCpfen\"\n");
    EXPECT_EQ(Count_Lines(), 1) << Log();
    EXPECT_FALSE(Reported("im Linienbereich liegende Punkte"));
    Run_Manual("click \"alle aktuell sichtbaren Objekte\"\nclick \"im Linienbereich liegende Punkte verkn\xC3\xBCpfen\"\n");
    EXPECT_EQ(Count_Lines(), 2) << Log();
    EXPECT_TRUE(Reported("im Linienbereich liegende Punkte"));
    EXPECT_EQ(Count_With("Linie wird geteilt.", Colour(red)), 1);
}

// The clean-up after loading: 3000 points are cleaned (two ends 1 mm apart become one), 3001
// are left as loaded with the message. (The plane frame: every visible object is in scope.)
TEST_F(CleanupRun, TheCleanupAfterLoadingStopsAbove3000Points) {
    Application(220);
    for (const int n : {3000, 3001}) {
        Delete_All_Lines();
        Delete_All_Points();
        // Lines of 0.5 m side by side, 1 m apart; the second starts 1 mm from the first's end.
        Line(0, 0, 0, 0.5);
        Line(0.001, 0.5, 1, 0.5);
        for (int k = 2; k < n / 2; ++k) Line(k, 0, k, 0.5);
        if (n % 2) Create_Point(-5, -5, 0);
        ASSERT_EQ(Count_Points(), n);
        Set_View_Mode(0);
        Script("");
        Run_After_Load_Cleanup();
        if (n == 3000) {
            EXPECT_EQ(Count_Points(), 2999);
            EXPECT_EQ(Log().find("Zuviele Objekte!!"), std::string::npos);
        } else {
            EXPECT_EQ(Count_Points(), 3001);
            EXPECT_NE(Log().find("Zuviele Objekte!!"), std::string::npos);
        }
        EXPECT_EQ(Is_Cleanup_Running(), 0);
    }
}

// At a save without a snapshot of its own (the frame classes) the clean-up takes one before the
// first degenerate area goes; none without such an area, none while the save's own snapshot
// is the last one.
TEST_F(CleanupRun, TheSaveTakesAnUndoSnapshotBeforeDeletingDegenerateAreas) {
    Polygon_Area(Area_Position, {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Script("");
    Auto_Clean_Data_State();
    EXPECT_EQ(Count_Areas(), 1);
    EXPECT_EQ(Undo_State().stored, 0);

    Model_Area* lone = New_Area(Area_Position); // no boundary: degenerate
    lone->plane = deck;
    ASSERT_EQ(Count_Areas(), 2);
    Script("");
    Auto_Clean_Data_State();
    EXPECT_EQ(Count_Areas(), 1);
    ASSERT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_STREQ(Undo_State().texts[0], "Datenzustand bereinigen");
    // The undo gives the area back.
    ASSERT_EQ(Restore_Current_Data_from_Undo(1), 1);
    EXPECT_EQ(Count_Areas(), 2);

    // While the save's own snapshot is the last one, it gives the model back itself.
    Clear_Undo_Files();
    ASSERT_EQ(Take_Save_Snapshot(), 1);
    Script("");
    Auto_Clean_Data_State();
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "interne Sicherung");
}

namespace {

std::vector<std::string> note_findings, note_texts;
void Note_Layout() {
    for (const std::string& f : plat::Check_Top_Sheet_Layout())
        if (std::find(note_findings.begin(), note_findings.end(), f) == note_findings.end())
            note_findings.push_back(f);
    note_texts = plat::Top_Sheet_Texts();
}

} // namespace

// The note that the save's clean-up changed the model (here: it took away an area without a
// boundary) shows its sentences whole inside its sheet, none over another, and goes by its ok.
TEST_F(CleanupRun, TheNoteOfAChangingCleanupShowsItsSentencesInsideItsSheet) {
    Model_Area* lone = New_Area(Area_Position);
    lone->plane = deck;
    note_findings.clear(), note_texts.clear();
    Define_Call_Allways_Function(Note_Layout);
    Activate_Call_Allways_Function(1);
    Script("sheet Datenzustandsbereinigung\nsleep 100\nclick \"ok\"\n");
    Auto_Clean_Data_State();
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    EXPECT_EQ(Count_Areas(), 0);
    EXPECT_EQ(Log().find("Skript beendet"), std::string::npos) << Log();
    for (const char* line : {"Die automatische Datenzustandsbereinigung hat",
                             "den aktuellen Datenzustand zur Sicherstellung des",
                             "nachfolgenden Rechenlaufes modifiziert!",
                             "Um herauszubekommen, welche \x8Enderungen am System vorgenommen",
                             "im 3D-Modus", "durch."})
        EXPECT_NE(std::find(note_texts.begin(), note_texts.end(), line), note_texts.end()) << line;
    ASSERT_FALSE(note_texts.empty());
    for (const std::string& f : note_findings)
        ADD_FAILURE() << f;
}

namespace {

// The outcome of a clean-up: its count, every point and line, and the report's texts.
struct Outcome {
    int total = 0;
    std::vector<std::string> points, lines, report;
    bool operator==(const Outcome&) const = default;
};

// About 500 objects: a 10 x 10 grid of points 1 m apart with its 180 lines, 12 of them doubled
// (every other one reversed), 16 lines across the grid crossing many grid lines, 20 points
// 1 mm beside grid points, 20 points on grid lines not linked to them, an arc over the grid.
void Build_Mixed_Model() {
    Model_Point* grid[10][10];
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) grid[j][i] = Create_Point(i, j, 0);
    std::vector<Model_Line*> lines;
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            if (i + 1 < 10) lines.push_back(Create_Line_Between_Points(grid[j][i], grid[j][i + 1]));
            if (j + 1 < 10) lines.push_back(Create_Line_Between_Points(grid[j][i], grid[j + 1][i]));
        }
    for (int k = 0; k < 12; ++k) {
        const Model_Line* l = lines[size_t(k) * 15];
        if (k % 2)
            Create_Line_Between_Points(l->end, l->start);
        else
            Create_Line_Between_Points(l->start, l->end);
    }
    for (int k = 0; k < 8; ++k) {
        Create_Line_Between_Points(Create_Point(0.3 + k, 0.4, 0), Create_Point(1.6 + k, 8.7, 0));
        Create_Line_Between_Points(Create_Point(0.2, 0.45 + k, 0), Create_Point(8.9, 1.3 + k, 0));
    }
    for (int k = 0; k < 20; ++k) Create_Point(k % 10 + 0.001, k / 10 * 3, 0);
    for (int k = 0; k < 20; ++k) Create_Point(k % 9 + 0.5, 2 + k / 9 * 2, 0);
    for (Model_Line* l = First_Line(); l; l = l->next) Update_Line_End_Coords(l);
}

Outcome Clean_Mixed_Model(int grid) {
    Delete_All_Lines();
    Delete_All_Points();
    Build_Mixed_Model();
    Set_Line_Search_Grid(grid);
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    Set_Cleanup_Snap_Distance(0.008);
    Set_Cleanup_Running(1);
    Mark_Lines_For_Cleanup(0);
    const Cleanup_Steps steps = Data_Cleanup_Steps();
    const int options[9] = {1, 1, 1, 1, 1, 1, 1, 0, 0};
    Outcome o;
    int y = 0;
    o.total = Run_Cleanup_Steps(&steps, options, Cleanup_At_Save, area, &y);
    o.total += Run_Cleanup_Geometry_Repeats(&steps, options);
    Set_Cleanup_Running(0);
    Set_Line_Search_Grid(1);
    char text[120];
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        std::snprintf(text, sizeof text, "%d %.6f %.6f %.6f", p->number, p->X, p->Y, p->Z);
        o.points.push_back(text);
    }
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        std::snprintf(text, sizeof text, "%d %d %d", l->number, l->start_number, l->end_number);
        o.lines.push_back(text);
    }
    for (const ViewAreaItem* it = View_Area_Used(area)->first; it; it = it->next)
        if (it->kind == 1) o.report.push_back(it->text);
    Close_View_Area(area);
    return o;
}

} // namespace

// The box grid of the crossing searches changes nothing but the time: the clean-up of the
// mixed model gives the same count, points, lines (numbers and ends) and report as the walk
// over every line.
TEST_F(CleanupRun, TheGridSearchesGiveWhatTheWalkOverEveryLineGives) {
    const Outcome walk = Clean_Mixed_Model(0);
    const Outcome fast = Clean_Mixed_Model(1);
    EXPECT_GT(walk.total, 100);
    EXPECT_GT(walk.points.size() + walk.lines.size(), 450u);
    EXPECT_EQ(walk.total, fast.total);
    EXPECT_EQ(walk.points, fast.points);
    EXPECT_EQ(walk.lines, fast.lines);
    EXPECT_EQ(walk.report, fast.report);
}

// The duplicate lines of 500 lines over 60 points, a quarter of them on a load-case layer,
// against the pair-by-pair search that starts again from the head after every removal: the
// same lines go in the same order.
TEST_F(CleanupRun, DuplicateLinesGoAsInThePairByPairSearch) {
    std::vector<Model_Point*> pts;
    for (int k = 0; k < 60; ++k) pts.push_back(Create_Point(k % 8, k / 8, 0));
    unsigned seed = 777;
    auto next = [&]() { return (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFF; };
    struct Ref {
        int number, a, b, layer;
    };
    std::vector<Ref> ref;
    for (int k = 0; k < 500; ++k) {
        int a = int(next() % 60), b = int(next() % 60);
        if (a == b) b = (b + 1) % 60;
        Model_Line* l = Create_Line_Between_Points(pts[size_t(a)], pts[size_t(b)]);
        l->layer = next() % 4 == 0 ? 5 : 0;
        l->role = 1;
        ref.push_back({l->number, a, b, l->layer});
    }
    std::vector<int> expected;
    for (bool found = true; found;) {
        found = false;
        for (size_t i = 0; i < ref.size() && !found; ++i)
            for (size_t j = i + 1; j < ref.size() && !found; ++j) {
                const bool same = (ref[i].a == ref[j].a && ref[i].b == ref[j].b) ||
                                  (ref[i].a == ref[j].b && ref[i].b == ref[j].a);
                if (!same) continue;
                const size_t gone = ref[i].layer > 0 && ref[j].layer == 0 ? i : j;
                expected.push_back(ref[gone].number);
                ref.erase(ref.begin() + long(gone));
                found = true;
            }
    }
    const int area = Init_View_Area(10, 10, 600, 400, 0, 0);
    int y = 0;
    EXPECT_EQ(Remove_Duplicate_Lines(area, &y), int(expected.size()));
    std::vector<int> removed;
    for (const ViewAreaItem* it = View_Area_Used(area)->first; it; it = it->next) {
        int n = 0;
        if (it->kind == 1 && std::sscanf(it->text, "Linie %d gel", &n) == 1 &&
            std::string(it->text).find("gel\x94scht.") != std::string::npos)
            removed.push_back(n);
    }
    Close_View_Area(area);
    EXPECT_EQ(removed, expected);
    std::vector<int> left, want;
    for (const Model_Line* l = First_Line(); l; l = l->next) left.push_back(l->number);
    for (const Ref& r : ref) want.push_back(r.number);
    EXPECT_EQ(left, want);
    EXPECT_GT(expected.size(), 50u);
}
