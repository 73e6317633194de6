// The system table of the frame and shell classes: the rows from the model, the rows taken back
// (unlinked rows with their message, all beams deleted with their loads and imperfections, the
// closing empty node row, duplicated rows, the member columns), and the sheet run by script
// (cancel without an undo step, a deleted row, the tab kept for the run, the nodes and beams of
// examples/frame typed into an empty model and the bedding of its foundation beams typed on the
// tab "Bettung", the example's user steel grade typed on its sheet).
#include "kwint/frame/kwframetable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwsteel.h"
#include "kwint/app/kwundo.h"
#include "kwint/frame/kwframemat.h"
#include "kwint/frame/kwframemember.h"
#include "kwint/frame/kwframeprof.h"
#include "kwint/frame/kwframesteel.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointio.h"
#include "kwint/frame/tests/beamload_fixture.h"
#include "kwint/frame/tests/example_frame_typing.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/positions/kwpsupport.h"
#include "kwint/shell/kwshellmat.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/proftab.h"
#include "vemoextr/members/qimport.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

class SystemTable : public BeamLoadTest {
  protected:
    Model_Point *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    Model_Line *left = nullptr, *top = nullptr;
    // A portal leg and its beam: nodes 1 (0, 0), 2 (0, -3), 3 (5, -3) and a loose node 4 (8, 0);
    // node 1 held in X and Z with a rotational spring, beam 2 with eccentricities and bedding.
    void Portal() {
        a = Point(0, 0, 0, 1), b = Point(0, 0, -3, 2), c = Point(5, 0, -3, 3), d = Point(8, 0, 0, 4);
        if (!a->support) a->support = New_Point_Support();
        a->support->disp_r = -1, a->support->disp_t = -1, a->support->rot_s = 12.5;
        std::snprintf(a->name, sizeof a->name, "%-20s", "Fuss links");
        left = Line(a, b);
        top = Line(b, c);
        Renumber_Lines();
        left->number = 1, top->number = 2;
        if (top->section) {
            top->section->ecc_start = 0.15, top->section->ecc_end = -0.05;
            top->section->bedding = 2500, top->section->bearing_width = 0.3;
            top->section->hinges = 2;
        }
    }
    struct Rows {
        std::vector<Node_Table_Row> nodes = std::vector<Node_Table_Row>(16);
        std::vector<Beam_Table_Row> beams = std::vector<Beam_Table_Row>(16);
        int node_count = 0, beam_count = 0;
    };
    static Rows Filled() {
        Rows r;
        r.node_count = Fill_Frame_System_Rows(r.nodes.data(), 16, r.beams.data(), 16, &r.beam_count);
        r.nodes.resize(size_t(r.node_count));
        r.beams.resize(size_t(r.beam_count));
        return r;
    }
    static int Take(const Rows& r) {
        return Take_Frame_System_Rows(r.nodes.data(), int(r.nodes.size()), r.beams.data(),
                                      int(r.beams.size()));
    }
};

TEST_F(SystemTable, TheRowsHoldTheModelAndGoBackUnchanged) {
    Portal();
    Rows r = Filled();
    ASSERT_EQ(r.node_count, 4);
    ASSERT_EQ(r.beam_count, 2);
    EXPECT_EQ(r.nodes[0].id, 1);
    EXPECT_EQ(r.nodes[3].id, 4);
    EXPECT_EQ(r.nodes[2].X, 5);
    EXPECT_EQ(r.nodes[2].Z, -3);
    EXPECT_EQ(r.nodes[0].cfx, -1);
    EXPECT_EQ(r.nodes[0].cfz, -1);
    EXPECT_EQ(r.nodes[0].cmy, 12.5);
    EXPECT_EQ(std::string(r.nodes[0].name), "Fuss links          ");
    EXPECT_EQ(r.beams[1].number, 2);
    EXPECT_EQ(r.beams[1].start, 2);
    EXPECT_EQ(r.beams[1].end, 3);
    EXPECT_EQ(r.beams[1].member[0], 0.15);
    EXPECT_EQ(r.beams[1].member[1], -0.05);
    EXPECT_EQ(r.beams[1].member[2], 2500);
    EXPECT_EQ(r.beams[1].member[3], 0.3);
    EXPECT_EQ(Take(r), 0);
    ASSERT_EQ(Count_Points(), 4);
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Get_Point_By_Index(0), a);
    EXPECT_EQ(a->support->rot_s, 12.5);
    EXPECT_EQ(top->start, b);
    EXPECT_EQ(top->end, c);
    EXPECT_EQ(top->section->bedding, 2500);
    EXPECT_EQ(top->section->hinges, 2);
    // Both lines end at node 2; the loose node 4 stays as the table lists it.
    EXPECT_EQ(Get_Point_Line_Count(b), 2);
    EXPECT_EQ(Get_Point_Line_Count(d), 0);
    EXPECT_EQ(Log().find("verkn"), std::string::npos);
}

// Rows naming nodes the table does not list are dropped with the message of the class; the
// other rows are taken. A row with neither number nor nodes is not counted.
TEST_F(SystemTable, UnlinkedRowsAreReportedAndTheOthersTaken) {
    const struct {
        int application;
        int bad_rows;
        const char* title;
        const char* last;
    } cases[] = {
        {220, 1, "Ein Stab konnte nicht verkn\xC3\xBCpft werden!", "Der eingetragene Stab wird ignoriert!"},
        {220, 2, "2 St\xC3\xA4" "be konnten nicht verkn\xC3\xBCpft werden!",
         "Die eingetragenen St\xC3\xA4" "be werden ignoriert!"},
        {121, 1, "Eine Position konnte nicht verkn\xC3\xBCpft werden!",
         "Die eingetragene Position wird ignoriert!"},
        {121, 3, "3 Positionen konnten nicht verkn\xC3\xBCpft werden!",
         "Die eingetragenen Positionen werden ignoriert!"},
    };
    for (const auto& k : cases) {
        Application(k.application);
        Portal();
        const size_t from = Log().size();
        Rows r = Filled();
        for (int i = 0; i < k.bad_rows; ++i) {
            Beam_Table_Row bad;
            bad.number = 10 + i, bad.start = 3, bad.end = 99; // node 99 is listed nowhere
            r.beams.push_back(bad);
        }
        r.beams.push_back(Beam_Table_Row()); // an empty row: not counted
        EXPECT_EQ(Take(r), k.bad_rows) << k.application;
        EXPECT_EQ(Count_Lines(), 2) << k.application;
        const std::string log = Log().substr(from);
        EXPECT_NE(log.find(k.title), std::string::npos) << k.title;
        EXPECT_NE(log.find(k.last), std::string::npos) << k.last;
        const char* text = k.application == 220 ? "Einige in der Stabtabelle angegebene Knotennummern"
                                                : "Einige in der Positionstabelle angegebene Knotennummern";
        EXPECT_NE(log.find(text), std::string::npos) << k.application;
        Delete_All_Lines();
        Delete_All_Points();
    }
}

// Without beam rows every line goes with its loads and imperfections; the points the node table
// lists stay, the point it leaves out goes.
TEST_F(SystemTable, DeletingAllBeamRowsDeletesTheLinesWithTheirLoads) {
    Loadcase(1);
    Portal();
    Frame_Beam_Loads* loads = New_Frame_Beam_Loads();
    Set_Frame_Beam_Loads_Key(loads, 101, top);
    Add_Load_Picture(loads, 1);
    Find_Or_Create_Imperfection(16777216 + 11, left)->w0 = 3;
    ASSERT_EQ(Count_Frame_Beam_Loads(), 1);
    ASSERT_EQ(Count_Imperfections(), 1);
    Rows r = Filled();
    r.beams.clear();
    r.nodes.erase(r.nodes.begin() + 3); // node 4 left out
    EXPECT_EQ(Take(r), 0);
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Count_Frame_Beam_Loads(), 0);
    EXPECT_EQ(Count_Imperfections(), 0);
    ASSERT_EQ(Count_Points(), 3);
    EXPECT_FALSE(Is_Point_In_List(d));
    EXPECT_EQ(Get_Point_Line_Count(a), 0);
}

// A last node row numbered 0 is the row after the last and makes no point; a new row with a
// number makes one, and numbers are truncated toward zero.
TEST_F(SystemTable, ALastNodeRowNumberedZeroIsIgnored) {
    Portal();
    Rows r = Filled();
    Node_Table_Row fresh;
    fresh.number = 7.9, fresh.X = 2, fresh.Z = 1.5, fresh.cfz = 30;
    r.nodes.push_back(fresh);
    Node_Table_Row closing;
    closing.X = 4;
    r.nodes.push_back(closing);
    Take(r);
    ASSERT_EQ(Count_Points(), 5);
    const Model_Point* p = Get_Point_By_Index(4);
    EXPECT_EQ(p->number, 7);
    EXPECT_EQ(p->X, 2);
    EXPECT_EQ(p->Z, 1.5);
    ASSERT_NE(p->support, nullptr);
    EXPECT_EQ(p->support->disp_t, 30);
}

// A duplicated beam row is a new beam with the member data of the row's line; the member
// columns of the rows go into the records; a duplicated node row is a new node.
TEST_F(SystemTable, DuplicatedRowsMakeNewObjectsWithTheMemberData) {
    Portal();
    Rows r = Filled();
    Node_Table_Row twin = r.nodes[3];
    twin.number = 5, twin.X = 9;
    r.nodes.push_back(twin);
    Beam_Table_Row copy = r.beams[1];
    copy.number = 3, copy.start = 3, copy.end = 5;
    copy.member[0] = 0.4; // Aa of the copy
    r.beams.push_back(copy);
    r.beams[0].member[3] = 0.25; // bu of beam 1
    EXPECT_EQ(Take(r), 0);
    ASSERT_EQ(Count_Points(), 5);
    EXPECT_EQ(d->X, 8);
    EXPECT_EQ(Get_Point_By_Index(4)->X, 9);
    ASSERT_EQ(Count_Lines(), 3);
    const Model_Line* made = Last_Line();
    EXPECT_NE(made, top);
    EXPECT_EQ(made->number, 3);
    EXPECT_EQ(made->end, Get_Point_By_Index(4));
    ASSERT_NE(made->section, nullptr);
    EXPECT_EQ(made->section->hinges, 2);
    EXPECT_EQ(made->section->bedding, 2500);
    EXPECT_EQ(made->section->ecc_start, 0.4);
    EXPECT_EQ(top->section->ecc_start, 0.15);
    EXPECT_EQ(left->section->bearing_width, 0.25);
}

// The shell's position thicknesses: a different end thickness makes the segment haunched.
TEST_F(SystemTable, TheShellThicknessesSetTheHaunch) {
    Application(121);
    Portal();
    const struct {
        double tA, tE;
        int haunched;
    } cases[] = {{30, 20, 1}, {25, 25, 0}};
    for (const auto& k : cases) {
        Rows r = Filled();
        r.beams[0].member[0] = k.tA, r.beams[0].member[1] = k.tE;
        Take(r);
        ASSERT_NE(left->shell, nullptr);
        EXPECT_EQ(left->shell->tA, k.tA);
        EXPECT_EQ(left->shell->haunched, k.haunched);
        double ta = 0, te = 0;
        Get_Shell_Thickness_m(left->shell, &ta, &te);
        EXPECT_DOUBLE_EQ(te, k.tE / 100);
        Rows again = Filled();
        EXPECT_EQ(again.beams[0].member[1], k.tE);
    }
}

// The row an append starts with holds the member data of a beam (position) made now: in the
// frame no eccentricities and bedding, bearing width 1 m; in the shell 25 cm at both ends.
// Taken, a new line of such a row keeps them.
TEST_F(SystemTable, AnAppendedRowStartsWithANewBeamsMemberData) {
    const struct {
        int application;
        double member[4];
    } cases[] = {{220, {0, 0, 0, 1.0}}, {121, {25, 25, 0, 0}}};
    for (const auto& k : cases) {
        Application(k.application);
        Portal();
        const Beam_Table_Row fresh = New_Beam_Table_Row();
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(fresh.member[j], k.member[j]) << k.application << " column " << j;
        EXPECT_EQ(fresh.id, 0);
        EXPECT_EQ(fresh.number, 0);
        Rows r = Filled();
        Beam_Table_Row added = fresh;
        added.number = 3, added.start = 3, added.end = 4;
        r.beams.push_back(added);
        EXPECT_EQ(Take(r), 0) << k.application;
        ASSERT_EQ(Count_Lines(), 3) << k.application;
        const Model_Line* made = Last_Line();
        EXPECT_EQ(made->number, 3);
        if (k.application == 220) {
            ASSERT_NE(made->section, nullptr);
            EXPECT_EQ(made->section->ecc_start, 0);
            EXPECT_EQ(made->section->ecc_end, 0);
            EXPECT_EQ(made->section->bedding, 0);
            EXPECT_EQ(made->section->bearing_width, 1.0);
        } else {
            ASSERT_NE(made->shell, nullptr);
            EXPECT_EQ(made->shell->tA, 25);
            EXPECT_EQ(made->shell->haunched, 0);
        }
        Delete_All_Lines();
        Delete_All_Points();
    }
}

// ---- The sheet ----

class SystemTableSheet : public SystemTable {
  protected:
    static int X0() { return frametest::System_Table_Corner(0); }
    static int Y0() { return frametest::System_Table_Corner(1); }
    static std::string Click(int x, int y) {
        const std::string p = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "press " + p + "release " + p;
    }
    // The delete button of row k of the beam table (the rows' area at (6, 291), the table's
    // left edge 8, its first row 26 down, the button 36 right and 2 down).
    static std::string Delete_Beam_Row(int k) {
        return Click(X0() + 6 + 8 + 36 + 6, Y0() + 291 + 26 + 20 * k + 2 + 7);
    }
    std::string Model_Text() {
        std::string s;
        for (int k = 0; k < Count_Points(); ++k) {
            const Model_Point* p = Get_Point_By_Index(k);
            s += std::to_string(p->number) + " " + std::to_string(p->X) + " " + std::to_string(p->Z) + ";";
        }
        for (const Model_Line* l = First_Line(); l; l = l->next)
            s += std::to_string(l->number) + ":" + std::to_string(l->start_number) + "-" +
                 std::to_string(l->end_number) + ";";
        return s;
    }
};

TEST_F(SystemTableSheet, CancelLeavesTheModelAndNoUndoStep) {
    Portal();
    const std::string before = Model_Text();
    const int stored = Undo_State().stored;
    Script("sheet tabellarische Bearbeitung\n" + Delete_Beam_Row(0) + "click \"Abbrechen\"\n");
    Edit_Frame_System_Table();
    EXPECT_EQ(Model_Text(), before);
    EXPECT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Undo_State().stored, stored);
    EXPECT_EQ(Undo_State().stored, 0);
}

TEST_F(SystemTableSheet, ARowDeletedOnTheSheetTakesItsBeamOnOk) {
    Portal();
    const int stored = Undo_State().stored;
    Script("sheet tabellarische Bearbeitung\n" + Delete_Beam_Row(0) + "click \"OK\"\n");
    Edit_Frame_System_Table();
    ASSERT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line(), top);
    EXPECT_EQ(Count_Points(), 4);
    EXPECT_EQ(Undo_State().stored, stored + 1);
    EXPECT_STREQ(Undo_State().texts[(Undo_State().index + Undo_State().levels - 1) % Undo_State().levels],
                 "Systemtabelle bearbeiten");
}

// A tab chosen on the sheet is shown again at the next opening; at first both show "X".
TEST_F(SystemTableSheet, TheChosenTabIsKeptForTheRun) {
    Portal();
    EXPECT_EQ(Frame_Node_Table_Tab(), 2);
    EXPECT_EQ(Frame_Beam_Table_Tab(), 3);
    Script("sheet tabellarische Bearbeitung\nclick \"Lagerung\"\nclick \"Ausmitten\"\nclick \"Abbrechen\"\n");
    Edit_Frame_System_Table();
    EXPECT_EQ(Frame_Node_Table_Tab(), 1);
    EXPECT_EQ(Frame_Beam_Table_Tab(), 1);
    EXPECT_EQ(Count_Lines(), 2);
}

// Every tab of the beam table lies inside its head and is chosen by a click on its text (the
// head at (6, 246), the tab texts from 186 right of the table's edge at 8, 14 down).
TEST_F(SystemTableSheet, EveryTabOfTheBeamTableCanBeChosen) {
    const struct {
        int application;
        std::vector<int> places;
    } cases[] = {{220, {0, 92, 168, 228}}, {121, {0, 92, 216}}};
    for (const auto& c : cases) {
        Application(c.application);
        Portal();
        for (int tab = int(c.places.size()) - 1; tab >= 0; --tab) {
            Script("sheet tabellarische Bearbeitung\n" +
                   Click(X0() + 6 + 8 + 186 + c.places[size_t(tab)] + 3, Y0() + 246 + 10) + "click \"Abbrechen\"\n");
            Edit_Frame_System_Table();
            EXPECT_EQ(Frame_Beam_Table_Tab(), tab) << c.application;
        }
    }
}

// The shell class's table has its own tabs: "Positionsdicken" is its second, and a position row
// deleted on the sheet takes its segment.
TEST_F(SystemTableSheet, TheShellTableHasItsOwnTabs) {
    Application(121);
    Portal();
    Script("sheet tabellarische Bearbeitung\nclick \"Positionsdicken\"\n" + Delete_Beam_Row(1) +
           "click \"OK\"\n");
    Edit_Frame_System_Table();
    EXPECT_EQ(Frame_Beam_Table_Tab(), 1);
    ASSERT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line(), left);
    EXPECT_EQ(Log().find("nicht gefunden"), std::string::npos);
}

} // namespace

namespace {

// The nodes and beams of examples/frame typed into an empty model on the sheet: six node rows
// (number, X, Z) and seven beam rows (number, end nodes, name) appended one by one. Taken on
// OK, the model file's point blocks and its line blocks up to the member data are those of the
// hand-written example.
class ExampleSystemTable : public frametest::Example_Frame_Typing<SystemTableSheet> {
  protected:
    // A wait line of the name holds the script until a field's editor is open.
    static bool Locate_Open_Editor(int kind, const char* name, plat::Script_Spot*) {
        return kind == plat::Named_Wait && !std::strcmp(name, Editor_Open) && plat::Script_Editor_Is_Open();
    }
    void SetUp() override {
        SystemTableSheet::SetUp();
        Reset_Udef_Stguten();
        plat::Add_Script_Locator(0, Locate_Open_Editor);
    }
    void TearDown() override {
        plat::Remove_Script_Locator(Locate_Open_Editor);
        Reset_Udef_Stguten();
        Reset_Frame_System_Table();
        SystemTableSheet::TearDown();
    }
};

TEST_F(ExampleSystemTable, TheExampleFramesNodesAndBeamsTypedIntoAnEmptyModel) {
    ASSERT_EQ(Count_Points(), 0);
    ASSERT_EQ(Count_Lines(), 0);
    Type_Nodes_And_Beams();
    EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    ASSERT_EQ(Count_Points(), 6) << Log();
    ASSERT_EQ(Count_Lines(), 7) << Log();
    // The appended rows started with a new beam's member data: bearing width 1 m.
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        ASSERT_NE(l->section, nullptr);
        EXPECT_EQ(l->section->bearing_width, 1.0) << l->number;
        EXPECT_EQ(l->section->bedding, 0) << l->number;
    }
    const std::string points = Text_Of([](FILE* f) { Write_Points(f); });
    EXPECT_EQ(points.substr(0, points.find("\nPOINT_BEM")), Example_Block("POINTS 6", "POINT_BEM"));
    const std::string lines = Text_Of([](FILE* f) { Write_Lines(f); });
    EXPECT_EQ(lines.substr(0, lines.find("\nUDEF_STGUETEN")), Example_Block("LINES 7", "UDEF_STGUETEN"));
    // The bedding at the next opening.
    Type_Bedding();
    EXPECT_EQ(Frame_Beam_Table_Tab(), 2);
    EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    ASSERT_EQ(Count_Lines(), 7) << Log();
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        ASSERT_NE(l->section, nullptr);
        const bool foundation = l->number <= 2;
        EXPECT_EQ(l->section->bedding, foundation ? 50000 : 0) << l->number;
        EXPECT_EQ(l->section->bearing_width, foundation ? 0.4 : 1) << l->number;
    }
}

// The example's user steel grade typed on its sheet. The model file's block of user grades is
// the example's.
TEST_F(ExampleSystemTable, TheExampleFramesUserSteelGradeTyped) {
    Type_User_Steel_Grade();
    EXPECT_EQ(Log().find("Eingabeskript"), std::string::npos) << "every line of the script was taken: " << Log();
    const std::string grades = Text_Of([](FILE* f) { Write_Udef_Stguten(f); });
    EXPECT_EQ(grades, Example_Block("UDEF_STGUETEN 1", "DUMA_MAT"));
}


// The member data of examples/frame typed on the typed beams (the sheets of a selection, the
// profile table and the stand-in of Q7-WOLP as the header describes them).
class ExampleMemberData : public ExampleSystemTable {
  protected:
    void SetUp() override {
        ExampleSystemTable::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Prepare_Member_Data_Tools();
    }
    void TearDown() override {
        Release_Member_Data_Tools();
        Clear_Undo_Files();
        ExampleSystemTable::TearDown();
    }
};

TEST_F(ExampleMemberData, TheExampleFramesMemberDataTypedOnTheTypedBeams) {
    Type_Nodes_And_Beams();
    Type_Bedding();
    Type_User_Steel_Grade();
    ASSERT_EQ(Count_Lines(), 7) << Log();
    Type_Member_Data();
    // Before the save: the steel columns' check options confirmed on their sheet have the EC3
    // switches (bit 12 set), the others still the default 509; the imported box column holds
    // the values of the export, its end block still the new beam's.
    for (const Model_Line* l = First_Line(); l; l = l->next)
        EXPECT_EQ(l->section->steel_checks, l->section->material_kind == 1 ? 45565 : 509) << l->number;
    const Frame_Section* box = Find_Line_By_Ext_Number(4)->section;
    EXPECT_EQ(box->section_source, 2);
    EXPECT_EQ(box->start[9], 40);
    EXPECT_EQ(box->start[10], 3000);
    EXPECT_EQ(box->height_start, 24);
    EXPECT_EQ(box->end[9], Frame_Section().end[9]);
    // Saved into a component and loaded again, the model file's member data are the example's.
    const std::string component = dir + "/FRAM";
    std::filesystem::create_directories(component);
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(component);
    Set_Component_Identifier("FRAM");
    ASSERT_EQ(Save_Data_State(), 1) << Log();
    Clear_Model();
    Reset_Udef_Stguten();
    Reset_QImport_State();
    ASSERT_EQ(Load_Data_State(), 1) << Log();
    const std::string model = Geo_Read_Text(component + "/FRAM.KWD");
    std::filesystem::current_path(kept);
    const std::string lines = Text_Of([](FILE* f) { Write_Lines(f); });
    const size_t at = lines.find("\nDUMA_MAT");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(lines.substr(at, lines.find("\nBEAM_BEM") - at), Example_Block("DUMA_MAT 7", "BEAM_BEM"));
    EXPECT_EQ(Geo_Read_Text(component + "/FRAM.KWS"),
              Geo_Read_Text(std::string(SUITE_SOURCE_DIR) + "/examples/frame/FRAM.KWS"));
    Free_All_Frame_Beam_Loads();
    Clear_Imperfections();
    Clear_Model();
    Einw_Free_Lists();
}

} // namespace
