// The individual line sheet: its button states by problem class, layer, locks and area use,
// the number-and-name sheet (cancel takes no undo step, a name with a record mark is refused),
// the sheet driven by script, and the arc definition of the 3D view moved into the arc's plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwlinesheet.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"
#include "platform/tests/frame_capture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemowin/core.h"
#include "vemowin/input.h"

namespace {

class LineSheet : public LineTest {
  protected:
    Model_Line* line = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        Application(104);
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
        line = Line(Point(0, 0, 0, 1), Point(4, 0, 0, 2));
    }
    void TearDown() override {
        Chooser().load_image_key = 0;
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // The number-and-name sheet, centred.
    static constexpr int NW = 213, NH = 156;
    int nx0 = NPIXEL_X / 2 - NW / 2, ny0 = NPIXEL_Y / 2 - NH / 2;
    std::string Number(const std::string& v) const { return Type_Into(nx0 + 130, ny0 + 45, v); }
    std::string Name(const std::string& keys) const {
        std::string s = Click(nx0 + 10 + 2 + 5, ny0 + 64 + 36 - 5) + "sleep 200\n";
        for (int k = 0; k < 22; ++k)
            s += "key 8\n";
        return s + keys + "key 13\n";
    }
    std::string Ok() const { return Click(nx0 + NW - 25, ny0 + NH - 22); }
    std::string Cancel() const { return Click(nx0 + 20, ny0 + NH - 22); }
};

} // namespace

TEST_F(LineSheet, ButtonStatesByClassLayerLocksAndAreaUse) {
    struct Case {
        const char* what;
        int application, load_case, layer, lock, point_lock, uses, view_mode, arc;
        std::vector<std::pair<int, int>> states;
    };
    const Case cases[] = {
        {"plate, free line in the 3D view", 104, 0, 0, 0, 0, 0, 0, 0,
         {{1, 1}, {2, 1}, {3, 1}, {9, 1}, {4, 1}, {5, 1}, {6, -1}, {8, 1}, {11, 1}, {12, 1},
          {13, 1}, {14, 1}, {15, -1}, {16, -1}, {17, 1}, {18, 1}}},
        {"plate in plane editing: mirror and arc", 104, 0, 0, 0, 0, 0, 2, 0, {{15, 1}, {16, 1}}},
        {"an arc in the 3D view", 104, 0, 0, 0, 0, 0, 0, 1, {{16, 1}, {15, -1}}},
        {"a load case current, system line", 104, 7, 0, 0, 0, 0, 2, 0,
         {{2, 1}, {3, -1}, {9, -1}, {4, -1}, {5, -1}, {11, -1}, {16, -1}, {17, -1}, {18, -1}}},
        {"a line used by an area", 104, 0, 0, 0, 0, 1, 2, 0, {{8, -1}, {18, -1}, {17, 1}}},
        {"a locked line", 104, 0, 0, 1, 0, 0, 2, 0,
         {{11, -1}, {12, -1}, {13, -1}, {14, -1}, {15, -1}, {16, -1}, {17, 1}}},
        {"one end point locked", 104, 0, 0, 0, 1, 0, 2, 0, {{11, -1}, {13, 1}, {14, -1}}},
        {"plane frame", 220, 0, 0, 0, 0, 0, 2, 0,
         {{101, 1}, {102, 1}, {105, -1}, {106, -1}, {107, -1}, {109, 1}, {11, 1}, {16, -1},
          {19, 1}, {18, 1}, {1, -1}, {3, -1}}},
        {"plane frame, a load case current", 220, 5, 0, 0, 0, 1, 2, 0,
         {{105, 1}, {106, 1}, {109, -1}, {11, 1}}},
        {"plane frame, an imperfection current", 220, 0x1000003, 0, 0, 0, 0, 2, 0,
         {{105, 1}, {106, -1}}},
    };
    for (const Case& c : cases) {
        Application(c.application);
        Chooser().load_image_key = c.load_case;
        line->layer = c.layer;
        line->lock_count = c.lock;
        line->start->lock_count = c.point_lock;
        line->use_count = c.uses;
        Set_View_Mode(c.view_mode);
        line->arc = c.arc ? Alloc_Arc() : nullptr;
        for (const auto& [code, state] : c.states)
            EXPECT_EQ(Line_Sheet_Button_State(line, code), state) << c.what << ", code " << code;
        Free_Arc(line->arc);
        line->arc = nullptr;
    }
    line->lock_count = line->start->lock_count = line->use_count = 0;
}

TEST_F(LineSheet, NumberAndNameTakeOneUndoStepOnlyWhenConfirmed) {
    std::snprintf(line->name, sizeof line->name, "%-20s", "Rand");
    Script("sheet Linieneigenschaften\n" + Number("77") + Cancel());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 0);
    EXPECT_EQ(line->number, 1);
    EXPECT_EQ(Undo_State().stored, 0);
    Script("sheet Linieneigenschaften\n" + Number("77") + Name("key 'T'\nkey 'r'\n") + Ok());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 1);
    EXPECT_EQ(line->number, 77);
    EXPECT_EQ(std::string(line->name), "Tr" + std::string(18, ' '));
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Nummer und Bezeichnung einer Linien bearbeiten");
    // A name with the record mark 0xAF is refused, the sheet stays; headless it ends cancelled.
    Script("sheet Linieneigenschaften\n" + Name("key 'X'\nkey 175\n") + Ok());
    EXPECT_EQ(Edit_Line_Number_And_Name(line), 0);
    EXPECT_EQ(std::string(line->name, 2), "Tr");
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LineSheet, TheSheetLeadsToTheNumberAndNameAndEndsWithEnde) {
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + 12 + 15, y0 + 55 + 15) +
           "sheet Linieneigenschaften\n" + Number("12") + Ok() +
           "sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(line);
    EXPECT_EQ(line->number, 12);
    EXPECT_EQ(Undo_State().stored, 1);
    // Opened and ended: nothing changes, no undo step.
    Script("sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22));
    Edit_Individual_Line(line);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_GE(plat::Sheet_Activation_Count("Individuelle Linienbearbeitung"), 2);
}

// The panel's picture box (180, 30)-(280, 130) of the plate classes shows the line's symbol, a
// red line through the box's middle with its end marks, in the frames shown while the sheet is
// open.
TEST_F(LineSheet, ThePanelShowsTheLineInItsPictureBox) {
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    // The view coordinates of the last drawing: a horizontal line.
    line->x1 = 0, line->y1 = 0, line->x2 = 4, line->y2 = 0;
    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script("sheet Individuelle Linienbearbeitung\nsleep 200\n" + Click(x0 + W - 25, y0 + H - 22));
        Edit_Individual_Line(line);
    });
    const uint32_t red = plat::Gfx_Rgb(RED_CI);
    const int bx0 = x0 + 10 + 180, by0 = y0 + 107 + 30, bx1 = x0 + 10 + 280, by1 = y0 + 107 + 130;
    int most = 0, on_middle = 0;
    for (const std::string& f : Frame_Files(frames)) {
        Snapshot shot(f, Snapshot::ReadPng{});
        if (!shot.Ok()) continue;
        const int n = shot.Count(red, bx0, by0, bx1, by1);
        if (n > most) most = n, on_middle = shot.Count(red, bx0, (by0 + by1) / 2 - 2, bx1, (by0 + by1) / 2 + 2);
    }
    // 0.8 x 50 pixels either side of the middle, three pixels thick.
    EXPECT_GT(most, 150);
    EXPECT_GT(on_middle, 150);
}

// "unterteilen" closes the sheet and opens the division: one regular point splits the line in
// two.
TEST_F(LineSheet, UnterteilenDividesTheLine) {
    Script("sheet Individuelle Linienbearbeitung\nclick \"unterteilen\"\nsheet Linie unterteilen\n"
           "click \"ausf\xC3\xBChren\"\n");
    Edit_Individual_Line(line);
    EXPECT_EQ(Count_Lines(), 2) << Log();
    EXPECT_EQ(Count_Points(), 3);
}

// The group buttons select the members of the line's group: in the plate classes the chosen
// Lagerbank (6, then its kind), in the plane frame the Stabzug (107) and the lose Stabgruppe
// (108).
TEST_F(LineSheet, TheGroupButtonsSelectTheGroupsMembers) {
    Model_Line* other = Line(line->end, Point(8, 0, 0, 3));
    Model_Line* third = Line(other->end, Point(12, 0, 0, 4));
    struct Case {
        int application, kind;
        Line_Group* Model_Line::*link;
        std::string clicks;
    } cases[] = {
        {104, 2, &Model_Line::lagerbank, "click \"Liniengruppeneigenschaften\"\nsheet Liniengruppen\n"
                                         "click \"Lagerbankeigenschaften\"\n"},
        {220, 3, &Model_Line::stabzug, "click \"Stabzugeigenschaften\"\n"},
        {220, 4, &Model_Line::loose_group, "click \"lose Gruppe\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Application(c.application);
        Line_Group* g = New_Group(c.kind, 2);
        ASSERT_NE(g, nullptr);
        for (Model_Line* m : {line, other}) {
            Add_Group_Item(g, m, 0);
            m->*c.link = g;
        }
        Deselect_All();
        Script("sheet Individuelle Linienbearbeitung\n" + c.clicks);
        Edit_Individual_Line(line);
        EXPECT_NE(line->selection, nullptr) << Log();
        EXPECT_NE(other->selection, nullptr);
        EXPECT_EQ(third->selection, nullptr) << "not of the group";
        Deselect_All();
        Free_Group(g);
    }
}

// "Bemessungsoptionen" of a plate line: a beam opens its member design options ("Stabbezogene
// Bemessungsoptionen", cancelled here: no undo step); a line that is no beam asks first whether
// its beam data are to be edited.
TEST_F(LineSheet, BemessungsoptionenOpensTheBeamsDesignOptions) {
    line->beam = New_Beam_Material();
    Script("sheet Individuelle Linienbearbeitung\nclick \"Bemessungsoptionen\"\n"
           "sheet Stabbezogene Bemessungsoptionen\nclick \"Abbrechen\"\n"
           "sheet Individuelle Linienbearbeitung\nclick \"Ende\"\n");
    Edit_Individual_Line(line);
    EXPECT_GE(plat::Sheet_Activation_Count("Stabbezogene Bemessungsoptionen"), 1) << Log();
    EXPECT_NE(line->member_options, nullptr);
    EXPECT_EQ(Undo_State().stored, 0);
    Free_Stab_BemeOps(line->member_options), line->member_options = nullptr;
    Free_Beam_Material(line->beam), line->beam = nullptr;
    Script("sheet Individuelle Linienbearbeitung\nclick \"Bemessungsoptionen\"\nsleep 100\n"
           "sheet Individuelle Linienbearbeitung\nclick \"Ende\"\n");
    Edit_Individual_Line(line);
    EXPECT_NE(Log().find("Die Linie ist aktuell nicht als Stab definiert!"), std::string::npos) << Log();
    EXPECT_EQ(line->beam, nullptr);
}

// The beam's design options confirmed with the switch to the beam data ("Angaben bestätigen und
// zum Materialeigenschaftsblatt wechseln") are taken over: their undo step stays when the beam
// sheet that follows is cancelled.
TEST_F(LineSheet, DesignOptionsTakenOverOnTheWayToTheBeamDataKeepTheirUndoStep) {
    line->beam = New_Beam_Material();
    Script("sheet Individuelle Linienbearbeitung\nclick \"Bemessungsoptionen\"\n"
           "sheet Stabbezogene Bemessungsoptionen\n"
           "click \"Angaben best\xC3\xA4tigen und zum\nMaterialeigenschaftsblatt\nwechseln\"\n"
           "sheet Materialeigenschaften des Stabes (hier: nur Stahlbeton)\nclick \"Abbrechen\"\n"
           "sheet Individuelle Linienbearbeitung\nclick \"Ende\"\n");
    Edit_Individual_Line(line);
    EXPECT_GE(plat::Sheet_Activation_Count("Materialeigenschaften des Stabes (hier: nur Stahlbeton)"), 1)
        << Log();
    ASSERT_EQ(Undo_State().stored, 1) << Log();
    EXPECT_STREQ(Undo_State().texts[0], "Bemessungseigenschaften eines Stabes bearbeiten");
    EXPECT_NE(line->beam, nullptr) << "the cancelled beam sheet keeps the beam";
    Free_Stab_BemeOps(line->member_options), line->member_options = nullptr;
    Free_Beam_Material(line->beam), line->beam = nullptr;
}

// The sheet in the program: kwint on the folded plate of examples/twopos, a double click on its
// edge beam (line 3 from point 3 to point 4, found by its beam colour in the view of a first
// run). "unterteilen" with "ausführen" divides it at its middle: the saved model holds line 3 up
// to the new point 10 at (2.5, 4, 3) and line 9 from there to point 4, and the sheet's panel
// showed the line's symbol in its picture box. With the beam in a Stabzug with line 4,
// "Liniengruppeneigenschaften" and "Stabzugeigenschaften" select line 4 too: the view shows more
// of the selection's red than after "Ende".
TEST_F(LineSheet, TheProgramOpensTheSheetOnADoubleClickAndRunsItsButtons) {
    const std::string example = Geo_Read_Text(SUITE_SOURCE_DIR "/examples/twopos/ZWEI.KWD");
    std::string chained = example;
    const size_t at = chained.find("\nGROUPS 0\n");
    ASSERT_NE(at, std::string::npos);
    chained.replace(at, 10, "\nGROUPS 1\n7 3 2 \xAERandzug                  \xAF\n    3 0\n    4 0\n");
    setenv("VEMO_PNG_EVERY", "1", 1);
    // A run on the model with the script after the view has settled: its folder.
    const auto run = [&](const std::string& name, const std::string& model, const std::string& script) {
        const std::string folder = dir + "/" + name, component = folder + "/ZWEI";
        std::filesystem::create_directories(component);
        Geo_Write_Text(component + "/ZWEI.KWD", model);
        Geo_Run_Kwint(folder, component, "ZWEI", 105, "frame 2\nsleep 300\n" + script);
        return folder;
    };
    // The view before the end of a run: the frame before its last.
    const auto view = [](const std::string& folder) {
        const std::vector<std::string> frames = Frame_Files(folder);
        return frames.size() >= 3 ? frames[frames.size() - 2] : std::string();
    };
    // The pixels of the box of the colour (0: any red), with the sums of their places.
    const auto count = [](const Snapshot& shot, uint32_t rgb, int x0, int y0, int x1, int y1,
                          int* sx = nullptr, int* sy = nullptr) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const uint32_t c = shot.At(x, y);
                const bool red = (c >> 16) >= 200 && ((c >> 8) & 255) < 50 && (c & 255) < 50;
                if (rgb ? c == rgb : red) {
                    ++n;
                    if (sx) *sx += x, *sy += y;
                }
            }
        return n;
    };
    int sx = 0, sy = 0, n = 0;
    {
        const Snapshot settled(view(run("view", example, "")), Snapshot::ReadPng{});
        ASSERT_TRUE(settled.Ok());
        n = count(settled, 0x7FFF64, 0, 0, 639, 479, &sx, &sy);
    }
    ASSERT_GT(n, 50) << "the beam's fill in the view";
    const std::string beam = std::to_string(sx / n) + " " + std::to_string(sy / n) + "\n";
    const std::string open = "mouse " + beam + "press " + beam + "release " + beam + "dpress " + beam +
                             "release " + beam + "sheet Individuelle Linienbearbeitung\n";

    const std::string divided = run("divide", example,
                                    open + "click \"unterteilen\"\nsheet Linie unterteilen\n"
                                           "click \"ausf\xC3\xBChren\"\nsleep 300\n" + Geo_End_With_Saving());
    const std::string saved = Geo_Read_Text(divided + "/ZWEI/ZWEI.KWD");
    const std::vector<std::string> lines = Geo_Block_Rows(saved, "LINES 9");
    ASSERT_EQ(lines.size(), 9u) << saved << Geo_Read_Text(divided + "/kwint.log");
    const auto ends = [&](int k) {
        const std::vector<std::string> t = Geo_Tokens(lines[size_t(k)]);
        return t.size() >= 5 ? t[3] + " " + t[4] : std::string();
    };
    EXPECT_EQ(ends(2), "3 10");
    EXPECT_EQ(ends(8), "10 4");
    const std::vector<std::string> points = Geo_Block_Rows(saved, "POINTS 10");
    ASSERT_EQ(points.size(), 10u);
    const std::vector<std::string> p = Geo_Tokens(points[9]);
    ASSERT_GE(p.size(), 6u);
    EXPECT_EQ(p[0], "10");
    EXPECT_DOUBLE_EQ(std::stod(p[3]), 2.5);
    EXPECT_DOUBLE_EQ(std::stod(p[4]), 4.0);
    EXPECT_DOUBLE_EQ(std::stod(p[5]), 3.0);
    // The picture box (180, 30)-(280, 130) of the panel at (10, 107) of the sheet in the middle.
    const int x0 = 320 - 170, y0 = 240 - 216;
    int most = 0;
    for (const std::string& f : Frame_Files(divided)) {
        const Snapshot shot(f, Snapshot::ReadPng{});
        if (shot.Ok()) most = std::max(most, count(shot, 0, x0 + 190, y0 + 137, x0 + 290, y0 + 237));
    }
    EXPECT_GT(most, 150) << "the line's symbol in the panel";

    const Snapshot chain(view(run("chain", chained, open + "click \"Liniengruppeneigenschaften\"\n"
                                                        "sheet Liniengruppen\nclick \"Stabzugeigenschaften\"\n"
                                                        "mouse 100 420\nsleep 300\n")),
                         Snapshot::ReadPng{});
    const Snapshot ended(view(run("ended", chained, open + "click \"Ende\"\nmouse 100 420\nsleep 300\n")),
                         Snapshot::ReadPng{});
    ASSERT_TRUE(chain.Ok() && ended.Ok());
    EXPECT_GT(count(chain, 0, 0, 0, 639, 479), count(ended, 0, 0, 0, 639, 479) + 40)
        << "line 4 selected with the beam";
    unsetenv("VEMO_PNG_EVERY");
}

TEST_F(LineSheet, AnArcOfTheThreeDViewIsDefinedInItsPlaneFirst) {
    Model_Plane* plane = New_Plane();
    plane->a = 0, plane->b = 0, plane->c = 1, plane->d = 0, plane->sign = 1;
    Line_Arc* arc = Alloc_Arc();
    arc->nx = 0, arc->ny = 0, arc->nz = 1, arc->d = 0, arc->axis_value = 1;
    Calc_Arc_Plane_Axes(1, 0, 0, 1, 0, arc->axes, arc->origin);
    arc->relative = 0.25;
    line->arc = arc;
    Update_Arc(line, arc);
    const std::string title = "Kreisbogendefinition [Linie 1]";
    // No: the sheet in the 3D view at once.
    const int shown = plat::Sheet_Activation_Count(title.c_str());
    plat::Message_Push_Answer(0);
    Script("");
    Run_Line_Sheet_Code(line, 16);
    EXPECT_NE(Log().find("In Ebene wechseln?"), std::string::npos);
    EXPECT_EQ(plat::Sheet_Activation_Count(title.c_str()), shown + 1);
    EXPECT_EQ(Deferred_Arc_Line(), nullptr);
    EXPECT_EQ(line->arc, arc); // cancelled headless: the arc as it was
    // Yes: plane editing starts and its loop runs the sheet first.
    plat::Message_Push_Answer(1);
    Run_Line_Sheet_Code(line, 16);
    EXPECT_EQ(plat::Sheet_Activation_Count(title.c_str()), shown + 2);
    EXPECT_EQ(Deferred_Arc_Line(), nullptr);
    EXPECT_EQ(Plane_Store().deferred, nullptr);
    EXPECT_EQ(View_Mode(), 0);
    EXPECT_EQ(line->arc, arc);
    EXPECT_NEAR(line->arc->relative, 0.25, 1e-12);
    // Without a model plane of the arc's plane no question is asked.
    plane->d = 3;
    const size_t boxes = Log().size();
    Run_Line_Sheet_Code(line, 16);
    EXPECT_EQ(Log().find("In Ebene wechseln?", boxes), std::string::npos);
}

// A double click on the line in the view, and the model tree's open request, open the line's
// own sheet on the whole screen instead of changing the selection.
TEST_F(LineSheet, ADoubleClickAndTheTreesOpenRequestOpenTheSheetWithoutToggling) {
    constexpr int W = 340, H = 433;
    const int x0 = NPIXEL_X / 2 - W / 2, y0 = NPIXEL_Y / 2 - H / 2;
    const std::string ende = "sheet Individuelle Linienbearbeitung\n" + Click(x0 + W - 25, y0 + H - 22);
    const char* const title = "Individuelle Linienbearbeitung";
    line->spx = 100, line->spy = 100, line->epx = 180, line->epy = 160;
    Enable_Line_Picking(1);
    const int depth = Viewport_Depth();
    const int shown = plat::Sheet_Activation_Count(title);
    Script(ende);
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 103, 106), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 1);
    EXPECT_EQ(line->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    // A double click beside the line is no hit: no sheet.
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 101, 105), 0);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 1);
    // The single click still toggles (the sheet's redraw placed the line anew).
    line->spx = 100, line->spy = 100, line->epx = 180, line->epy = 160;
    EXPECT_EQ(Handle_Line_Pick(line, 1, 103, 106), 1);
    EXPECT_NE(line->selection, nullptr);
    // The tree's request: the sheet, the selection kept.
    Display().s[Disp_Select_Lines] = 1;
    Script(ende);
    Toggle_Line_Selection(line, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count(title), shown + 2);
    EXPECT_NE(line->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    Deselect_All_Lines();
}
