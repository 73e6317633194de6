// The table editor of load images by event script: the note instead of the sheet without load
// cases, a round trip of every load kind in each class that changes nothing, an edit that reaches
// the calculation input, a refused row that is named and leaves every load as it was, the
// question about load cases that do not exist (go on editing, discard), the collection of the
// missing numbers, the columns per class, and the sheet reopening where it was left.
#include "kwint/loads/kwloadtable.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "kwint/app/kwundo.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/tests/load_fixture.h"
#include "kwint/positions/kwdispl.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "platform/tests/frame_capture.h"
#include "platform/tests/sheet_marks.h"

namespace {

const char* const Title = "Lastbilder (tabellarisch)";

class LoadTableEditor : public LoadTest {
  protected:
    Model_Area* plate = nullptr;
    void SetUp() override {
        LoadTest::SetUp();
        // The sheet of 763 x 434 pixels needs a screen larger than the tests' 640 x 480.
        QRNSetCreateWindowPos(0, 0, 1024, 768, 0);
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        Clear_Area_Loads();
        Delete_All_Displacements();
        Load_Table_Editor() = Load_Table_Editor_State();
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Clear_Area_Loads();
        Delete_All_Displacements();
        Clear_Undo_Files();
        Load_Table_Editor() = Load_Table_Editor_State();
        // No window size kept: later fixtures choose their screen through NPIXEL_X/Y again.
        QRNSetCreateWindowPos(0, 0, 0, 0, 0);
        NPIXEL_X = 640, NPIXEL_Y = 480;
        LoadTest::TearDown();
    }
    // The square plate with its lines and points numbered, the deck plane named.
    void Model() {
        plate = Square();
        Number();
        plate->ext_number = 1;
        std::snprintf(deck->name, sizeof deck->name, "%-21s", "Decke");
    }
    static int X0() { return NPIXEL_X / 2 - 763 / 2; }
    static int Y0() { return NPIXEL_Y / 2 - 434 / 2; }
    static std::string Sheet() { return std::string("sheet ") + Title + "\nsleep 50\n"; }
    // A cell of the current table: its column's left edge and width in pixels, the row.
    static std::string Cell(int x, int w, int row, const std::string& value) {
        const int cx = X0() + 22 + x + w / 2, cy = Y0() + 150 + 16 * row + 8;
        const std::string at = std::to_string(cx) + " " + std::to_string(cy) + "\n";
        std::string s = "press " + at + "release " + at + "sleep 200\n";
        for (int k = 0; k < 14; ++k)
            s += "key 8\n";
        for (char c : value)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\nsleep 50\n";
    }
    static std::string Tab(const char* tip) { return std::string("click \"") + tip + "\"\nsleep 50\n"; }

    // Every load of every kind as numbers, each record's in order; the line loads sorted (the
    // apply builds them anew, possibly in another order).
    using State = std::vector<std::vector<double>>;
    static State Area_State() {
        State v;
        for (const Area_Load* l = First_Area_Load(); l; l = l->next) {
            std::vector<double> r = {double(l->loadcase), double(l->type), double(l->constant),
                                     double(l->point[0]), double(l->point[1]), double(l->point[2]),
                                     double(l->mask), l->unit_weight, l->t0, l->dt};
            for (int k = 0; k < 3; ++k)
                r.insert(r.end(), {l->q1[k], l->q2[k], l->q3[k]});
            v.push_back(r);
        }
        return v;
    }
    static State Line_State() {
        State v;
        for (const Line_Load* l = First_Line_Load(); l; l = l->next) {
            std::vector<double> r = {double(Get_Line_Ext_Number(l->line)), double(l->loadcase), double(l->kind),
                                     double(l->constant), double(l->position_mode), l->alpha, l->gamma, l->t0,
                                     l->dtm, l->dtn, l->bm, l->hn, double(l->plane != nullptr)};
            for (int k = 0; k < 4; ++k)
                r.insert(r.end(), {l->start[k], l->end[k]});
            for (int k = 0; k < 5; ++k)
                r.push_back(l->present[k]);
            v.push_back(r);
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    static State Point_State() {
        State v;
        for (const Point_Load* p = First_Point_Load(); p; p = p->next) {
            std::vector<double> r = {double(p->point->number), double(p->loadcase), double(p->axes)};
            r.insert(r.end(), p->value, p->value + 6);
            v.push_back(r);
        }
        for (const Support_Displacement* d = First_Support_Displacement(); d; d = d->next)
            v.push_back({double(d->point->number), double(d->loadcase_id), d->vr, d->vs, d->vt, d->phi_r,
                         d->phi_s, d->phi_t});
        return v;
    }
    static std::tuple<State, State, State> All() { return {Area_State(), Line_State(), Point_State()}; }

    // Loads of every kind the class knows, all their slots set (the columns the class does not
    // show among them).
    void Every_Kind(int pc) {
        Area_Load* a = New_Area_Load();
        a->area = plate, a->loadcase = lc->id;
        a->unit_weight = 25, a->t0 = 10, a->dt = 4;
        a->type = Area_Load_S;
        a->q1[0] = 1, a->q1[1] = 2, a->q1[2] = -5;
        a->mask = Area_Load_Content_Mask(a);
        EditorLastfall* lc2 = New_Loadcase(2);
        Area_Load* v = New_Area_Load();
        v->area = plate, v->loadcase = lc2->id;
        v->constant = 0, v->type = Area_Load_W;
        v->point[0] = 1, v->point[1] = 2, v->point[2] = 3;
        for (int k = 0; k < 3; ++k)
            v->q1[k] = 1 + k, v->q2[k] = 4 + k, v->q3[k] = 7 + k;
        v->mask = Area_Load_Content_Mask(v);
        Model_Line* lines[4] = {};
        for (Model_Line* l = First_Line(); l; l = l->next)
            if (Get_Line_Ext_Number(l) >= 1 && Get_Line_Ext_Number(l) <= 4) lines[Get_Line_Ext_Number(l) - 1] = l;
        auto line_load = [&](int n, int kind, int constant) {
            Line_Load* l = New_Line_Load();
            l->line = lines[n], l->loadcase = lc->id, l->kind = kind, l->constant = constant;
            for (int k = 0; k < 4; ++k)
                l->start[k] = 1 + k, l->end[k] = constant ? 1 + k : 5 + k;
            return l;
        };
        Line_Load* g = line_load(0, Line_Load_G, 1);
        g->gamma = 25, g->t0 = 5, g->dtm = 2, g->dtn = 3, g->bm = 0.3, g->hn = 0.5;
        g->position_mode = 1, g->position = plate;
        if (pc != Class_Platte) line_load(1, Line_Load_W, 1)->alpha = 30;
        if (pc == Class_Faltwerk) line_load(2, Line_Load_Plane, 1)->plane = deck;
        Line_Load* var = line_load(3, pc == Class_Faltwerk ? Line_Load_W : Line_Load_G, 0);
        var->alpha = pc == Class_Faltwerk ? 45 : 0;
        for (Line_Load* l = First_Line_Load(); l; l = l->next)
            Set_Line_Load_Flags(l);
        Model_Point* corner = Point_At(4, 4);
        Point_Load* p = Find_Or_Create_Point_Load(lc->id, corner);
        for (int k = 0; k < 6; ++k)
            p->value[k] = 1.5 * (k + 1);
        p->axes = 1;
        Set_Point_Load_Flags(p);
        Point_Load* q = Find_Or_Create_Point_Load(lc2->id, corner);
        q->value[2] = -20;
        Set_Point_Load_Flags(q);
        Support_Displacement* d = Find_Or_New_Displacement(lc->id, Point_At(0, 0));
        d->vr = 0.5, d->vs = 0.25, d->vt = -1, d->phi_r = 0.1, d->phi_s = 0.2, d->phi_t = 0.3;
    }
    static std::vector<std::string> Sorted_Lines(const std::string& text) {
        std::vector<std::string> lines = Lines_Of(text);
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    int Opened() const { return plat::Sheet_Activation_Count(Title); }
};

} // namespace

// Without a load case the note "Hinweis" opens instead of the sheet, and the undo ring stays.
TEST_F(LoadTableEditor, WithoutLoadCasesTheNoteOpensInsteadAndTheUndoRingStays) {
    Model();
    Einw_Free_Lists();
    const int notes = plat::Sheet_Activation_Count("Hinweis"), sheets = Opened();
    const int stored = Undo_State().stored;
    Script("");
    Edit_Load_Images_Table();
    EXPECT_EQ(plat::Sheet_Activation_Count("Hinweis"), notes + 1);
    EXPECT_EQ(Opened(), sheets);
    EXPECT_EQ(Undo_State().stored, stored);
}

// The note's button opens the actions editor in one undo step: cancelled there (the script's
// end), the snapshot is taken back; finished with a new load case, the snapshot stays and the
// foil kind becomes load cases with the new one current.
TEST_F(LoadTableEditor, TheNotesButtonRunsTheActionsEditorInOneUndoStep) {
    Model();
    Einw_Free_Lists();
    einwfix::Action(1, 1, 1, "G");
    const int x0 = NPIXEL_X / 2 - 304 / 2, y0 = NPIXEL_Y / 2 - 248 / 2;
    auto click = [](int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + at + "release " + at;
    };
    const std::string note = "sheet Hinweis\nsleep 50\n" + click(x0 + 37, y0 + 144) + "sheet Verwaltung der Einwirkungen\n";
    const int stored = Undo_State().stored;
    const int editors = plat::Sheet_Activation_Count("Verwaltung der Einwirkungen");
    Script(note);
    Edit_Load_Images_Table();
    EXPECT_EQ(plat::Sheet_Activation_Count("Verwaltung der Einwirkungen"), editors + 1);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Einw_Count(1), 0);
    // The actions editor in the middle of the screen: a new load case at 119, finish at 548 of
    // its button row.
    const int L = NPIXEL_X / 2 - 315, T = NPIXEL_Y / 2 - 265;
    Script(note + click(L + 129, T + 48) + click(L + 558, T + 48));
    Edit_Load_Images_Table();
    ASSERT_EQ(Einw_Count(1), 1);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_EQ(Chooser().display_mode, 1);
    EXPECT_EQ(Chooser().current_id, Einw_Lastfaelle().head->id);
}

// OK without an edit changes no load of any kind, in each of the three classes: the columns the
// class does not show carry their values through (the wall's second area-load value, the
// hidden slots, the angle and the position of the line loads).
TEST_F(LoadTableEditor, ARoundTripWithoutEditsChangesNoLoadInAnyClass) {
    for (int app : {105, 103, 104}) {
        SCOPED_TRACE(app);
        Application(app);
        Clear_Area_Loads();
        Clear_Line_Loads();
        Delete_All_Point_Loads();
        Delete_All_Displacements();
        Delete_All_Areas();
        Delete_All_Lines();
        Model();
        Every_Kind(Problem_Class());
        const auto before = All();
        ASSERT_EQ(std::get<1>(before).size(), size_t(Problem_Class() == Class_Faltwerk ? 4 : Problem_Class() == Class_Scheibe ? 3 : 2));
        const int stored = Undo_State().stored;
        ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
        const std::vector<std::string> input = Sorted_Lines(Geo_Read_Text("QUADXXUV.EIN"));
        Script(Sheet() + "click \"OK\"\n");
        Edit_Load_Images_Table();
        // The calculation input holds the same records (the line loads' perhaps in another order).
        ASSERT_EQ(Write_Calc_Input("QUAD"), 1);
        EXPECT_EQ(Sorted_Lines(Geo_Read_Text("QUADXXUV.EIN")), input);
        EXPECT_EQ(std::get<0>(All()), std::get<0>(before));
        EXPECT_EQ(std::get<1>(All()), std::get<1>(before));
        EXPECT_EQ(std::get<2>(All()), std::get<2>(before));
        EXPECT_EQ(Undo_State().stored, stored + 1);
        Einw_Free_Lists();
        lc = New_Loadcase(1);
    }
}

// The plate's constant area load qz -5 edited to -7 in register 2 reaches the record and the
// calculation input.
TEST_F(LoadTableEditor, AnEditInARowReachesTheCalculationInput) {
    Model();
    Area_Load* a = New_Area_Load();
    a->area = plate, a->loadcase = lc->id;
    a->q1[2] = -5;
    a->mask = Area_Load_Content_Mask(a);
    // Plate, register 2: load case (32 pixels), object type (96), number (40), then qz (64).
    Script(Sheet() + Tab("konstante Fl\xC3\xA4" "chenlasten") + Cell(168, 64, 0, "-7") + "click \"OK\"\n");
    Edit_Load_Images_Table();
    ASSERT_NE(First_Area_Load(), nullptr);
    EXPECT_DOUBLE_EQ(First_Area_Load()->q1[2], -7);
    EXPECT_EQ(Write_Calc_Input("QUAD"), 1);
    const std::string input = Geo_Read_Text("QUADXXUV.EIN");
    EXPECT_NE(input.find("    1    6     -7.00\n"), std::string::npos);
    EXPECT_EQ(input.find("-5.00\n"), std::string::npos);
}

// A point-load row whose point does not exist is refused before any table is applied: its
// message, the row named, and after cancel every load as it was, also the line load edited in
// the same session; the snapshot of the edit is gone.
TEST_F(LoadTableEditor, ARefusedRowNamesItsRowAndChangesNothing) {
    Model();
    Every_Kind(Problem_Class());
    const auto before = All();
    const int stored = Undo_State().stored;
    const size_t log = Log().size();
    // Line-load register, page "global XYZ" of the plate: LF, line, then qZ at 80.
    Script(Sheet() + Tab("konstante Linienlasten") + Cell(80, 88, 0, "9") + Tab("Punktlasten") +
           Cell(32, 48, 0, "99") + "click \"OK\"\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    const std::string told = Log().substr(log);
    EXPECT_NE(told.find(" belasteter Punkt 99 ist nicht identifizierbar."), std::string::npos) << told;
    EXPECT_NE(told.find("Tabelle \"Punktlasten\", Zeile 1:"), std::string::npos) << told;
    EXPECT_EQ(std::get<0>(All()), std::get<0>(before));
    EXPECT_EQ(std::get<1>(All()), std::get<1>(before));
    EXPECT_EQ(std::get<2>(All()), std::get<2>(before));
    EXPECT_EQ(Undo_State().stored, stored);
    // A line that does not exist: the constant line loads' table is named.
    const size_t again = Log().size();
    Script(Sheet() + Tab("konstante Linienlasten") + Cell(32, 48, 0, "99") +
           "click \"OK\"\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    const std::string second = Log().substr(again);
    EXPECT_NE(second.find(" Linie \"99\" ist nicht identifizierbar."), std::string::npos) << second;
    EXPECT_NE(second.find("Tabelle \"konstante Linienlasten\", Zeile 1:"), std::string::npos) << second;
    EXPECT_EQ(std::get<1>(All()), std::get<1>(before));
}

// Load case 99 raises the question; going on editing returns to the sheet with the row (the
// next OK asks again); discarding then applies the tables and leaves the row out with its
// message.
TEST_F(LoadTableEditor, ALoadCaseThatDoesNotExistIsAskedAboutAndReported) {
    Model();
    Area_Load* a = New_Area_Load();
    a->area = plate, a->loadcase = lc->id;
    a->unit_weight = 25, a->q1[2] = -5;
    a->mask = Area_Load_Content_Mask(a);
    const std::string question = "Lastf\x84lle 99";
    const int asked = plat::Sheet_Activation_Count(question.c_str());
    const size_t log = Log().size();
    const std::string sheet_q = "window \"Lastf\xC3\xA4lle 99\"\nsleep 50\n";
    Script(Sheet() + Cell(0, 32, 0, "99") + "click \"OK\"\n" + sheet_q +
           "click \"die Lastbildtabelle weiterbearbeiten, um die\"\nclick \"OK\"\nsleep 50\n" +
           "click \"OK\"\n" + sheet_q + "click \"oder die Definition der Lastbilder, die den\"\n" +
           "click \"OK\"\nsleep 50\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(plat::Sheet_Activation_Count(question.c_str()), asked + 2);
    const std::string told = Log().substr(log);
    EXPECT_NE(told.find(" Lastfall \"99\" ist nicht identifizierbar."), std::string::npos) << told;
    // The self weight went with its row; the constant load of register 2 stays.
    ASSERT_NE(First_Area_Load(), nullptr);
    EXPECT_EQ(First_Area_Load()->unit_weight, 0);
    EXPECT_DOUBLE_EQ(First_Area_Load()->q1[2], -5);
}

// Of the question's three choices the chosen one alone shows its dot, by the pixels: "jetzt
// einrichten" first, each of the three once clicked.
TEST_F(LoadTableEditor, TheQuestionsChosenAnswerAloneShowsItsDot) {
    Model();
    Area_Load* a = New_Area_Load();
    a->area = plate, a->loadcase = lc->id;
    a->unit_weight = 25;
    a->mask = Area_Load_Content_Mask(a);
    Sheet_Marks marks;
    Script(Sheet() + Cell(0, 32, 0, "99") + "click \"OK\"\nwindow \"Lastf\xC3\xA4lle 99\"\n" +
           Click_Every_Mark(3) + "click \"Marke 2\"\nclick \"OK\"\nsleep 50\nclick \"Abbrechen\"\nsleep 50\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(Marks_Not_Matching(marks.Seen()), std::vector<std::string>{});
    EXPECT_EQ(Mark_States(marks.Seen()), (std::vector<std::string>{"X..", "X..", ".X.", "..X"}));
}

// The numbers without a load case: each once, at most 20, in the order of the tables and rows;
// the title names them.
TEST_F(LoadTableEditor, MissingLoadCaseNumbersAreCollectedOnceAndAtMostTwenty) {
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "T", 3, 1), 1);
    const int t = Add_Tabel_to_PS(120, 130, 10, 0);
    const int c = Add_Doub_Column_to_Tabel(-1, t, 3, "%3.0f", 1);
    int tables[13] = {}, columns[13] = {};
    tables[4] = t, columns[4] = c;
    for (double n : {1.0, 99.0, 99.0, 1.0})
        Fill_Doub_Column_of_Tabel(t, c, n);
    EXPECT_EQ(Missing_Table_Loadcases(tables, columns), std::vector<int>{99});
    EXPECT_EQ(Missing_Loadcases_Title({99}), "Lastf\x84lle 99");
    EXPECT_EQ(Missing_Loadcases_Title({3, 5, 7}), "Lastf\x84lle 3, 5 und 7");
    Clear_Tabel(t);
    for (int n = 30; n < 55; ++n)
        Fill_Doub_Column_of_Tabel(t, c, n);
    std::vector<int> first20;
    for (int n = 30; n < 50; ++n)
        first20.push_back(n);
    EXPECT_EQ(Missing_Table_Loadcases(tables, columns), first20);
    Clear_Tabel(t);
    Fill_Doub_Column_of_Tabel(t, c, 1);
    EXPECT_EQ(Check_Table_Loadcases(tables, columns), 0); // every number names a load case
    Undefine_Prop_Sheet();
}

// The columns per class: the plate's constant line loads only on "global XYZ" with qZ and ml,
// the wall's varying table with its type, the folded plate's three varying pages.
TEST_F(LoadTableEditor, ThePagesAndColumnsFollowTheClass) {
    using V = std::vector<std::string>;
    Application(104);
    EXPECT_EQ(Load_Table_Pages(5), 1);
    EXPECT_EQ(Load_Table_Headings(5, 1),
              (V{" / LF-Nr", " / Linien-Nr", "Lastordinaten / qZ [kN/m]", "Lastordinaten / ml [kNm/m]"}));
    EXPECT_EQ(Load_Table_Pages(3), 1);
    EXPECT_EQ(Load_Table_Headings(4, 1).back(), "Lastordinaten / \xA3t [K]");
    EXPECT_EQ(Load_Table_Headings(4, 1)[3], "Lastordinaten / t0 [K] (inaktiv)");
    EXPECT_EQ(Load_Table_Headings(6, 1)[2], " / Typ (inaktiv)");
    Application(103);
    EXPECT_EQ(Load_Table_Pages(5), 2);
    EXPECT_EQ(Load_Table_Pages(3), 3);
    EXPECT_EQ(Load_Table_Headings(3, 3).back(), "Lastordinaten / qy3 [kN/m\xFD]");
    EXPECT_EQ(Load_Table_Headings(7, 1).size(), 6u); // LF, point, system, Px, Pz, My
    Application(105);
    EXPECT_EQ(Load_Table_Pages(6), 3);
    EXPECT_EQ(Load_Table_Headings(6, 3)[5], " / in Ebene");
    EXPECT_EQ(Load_Table_Headings(9, 1).size(), 8u);
}

// The register and place are kept: a second opening shows register 7 where the sheet was dragged,
// with the register strip's pictures on the tabs and lpic3.bmp on the temperature register.
TEST_F(LoadTableEditor, ItReopensAtTheRegisterAndPlaceLastUsed) {
    Model();
    setenv("VEMO_PROGRAMPATH", SUITE_SOURCE_DIR "/kwint/data", 1);
    plat::Reset_Current_Object();
    Script(Sheet() + Tab("Punktlasten") + "drag \"" + Title + "\" 40 30\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(Load_Table_Editor().reg, 7);
    EXPECT_EQ(Load_Table_Editor().cx, NPIXEL_X / 2 + 40);
    EXPECT_EQ(Load_Table_Editor().cy, NPIXEL_Y / 2 + 30);
    const int x0 = X0() + 40, y0 = Y0() + 30;
    Load_Table_Editor().reg = 4;
    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script(Sheet() + "sleep 50\n");
        Edit_Load_Images_Table();
    });
    const uint32_t face = plat::Gfx_Rgb(Nearest_RGB_Color(224, 224, 224));
    const uint32_t red = plat::Gfx_Rgb(Nearest_RGB_Color(210, 0, 0));
    int seen = 0;
    for (const auto& e : std::filesystem::directory_iterator(frames)) {
        const Snapshot f(e.path().string(), Snapshot::ReadPng{});
        if (!f.Ok()) continue;
        // The tab pictures' light faces inside the tabs of the moved sheet, and lpic3's red
        // arrows beside the temperature table.
        if (f.Count(face, x0 + 12, y0 + 28, x0 + 460, y0 + 60) < 5000) continue;
        if (f.Count(red, x0 + 400, y0 + 150, x0 + 650, y0 + 350) < 200) continue;
        ++seen;
    }
    EXPECT_GT(seen, 0);
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

// The pages are kept too; a stored page the class lacks opens page 1; the plane-related page of a
// model without planes warns and stays open.
TEST_F(LoadTableEditor, PagesAreKeptAndThePlanePageWarnsWithoutPlanes) {
    Application(103);
    Model();
    Script(Sheet() + Tab("konstante Linienlasten") + "click \"lokal lmn\"\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(Load_Table_Editor().reg, 5);
    EXPECT_EQ(Load_Table_Editor().const_page, 2);
    Load_Table_Editor().const_page = 3; // not a page of the wall
    Script(Sheet() + "click \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(Load_Table_Editor().const_page, 1);
    Application(105);
    Delete_All_Areas();
    Delete_All_Lines();
    Delete_All_Planes();
    const size_t log = Log().size();
    Script(Sheet() + "click \"ebenenbezogen xyz\"\nsleep 50\nclick \"Abbrechen\"\n");
    Edit_Load_Images_Table();
    EXPECT_EQ(Load_Table_Editor().const_page, 3);
    const std::string told = Log().substr(log);
    EXPECT_NE(told.find("Es sind aktuell keine Ebenen definiert!"), std::string::npos) << told;
    EXPECT_NE(told.find("Angaben in diesem Register werden ignoriert."), std::string::npos) << told;
}
