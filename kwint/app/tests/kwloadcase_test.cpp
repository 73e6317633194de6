// The load-case chooser and the editor calls: the note sheet when a display mode finds nothing,
// the actions editor from its button, the current item kept or replaced when load cases go, the
// load-image keys, the purges of vanished load cases, the settings each class hands the two
// editors, and the model given back when an editor is cancelled.
#include "kwint/app/kwloadcase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kwint/app/kwdata.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemoextr/editors/einwblock.h"
#include "vemoextr/editors/einwmain.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/editors/tests/einwfixture.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/loads/lkschema.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

const std::string kData = std::string(SUITE_SOURCE_DIR) + "/kwint/app/tests/data";

// Called while a sheet waits (and once more when the script has ended).
std::function<void()> probe;
void Probe() {
    if (probe) probe();
}

template <class Writer> std::string Text_Of(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string s;
    for (int c; (c = std::fgetc(f)) != EOF;)
        s += char(c);
    std::fclose(f);
    return s;
}

class KwintChooser : public KwintTest {
  protected:
    int mode_list = 0, case_list = 0, search = 0;
    int mode_value = 0, case_value = 0;
    void SetUp() override {
        KwintTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        einwfix::Reset();
        const int none[LASTSCHEMA_COUNT] = {};
        Set_Lastschema_State(none, -1, LASTSCHEMA_COUNT);
        probe = nullptr;
        Set_CallSometimesFunc_to_PS(Probe);
    }
    void TearDown() override {
        probe = nullptr;
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Set_Chooser_Controls(0, 0, 0);
        einwfix::Reset();
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        KwintTest::TearDown();
    }
    // The main sheet's chooser controls on a sheet of their own.
    void Chooser_Sheet() {
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1), 1);
        mode_list = Add_Stringlist_to_PS(8, 10, 0, 0, 10, 3, 3, &mode_value);
        case_list = Add_Stringlist_to_PS(104, 10, 0, 0, 5, 6, 1, &case_value);
        static const PSButtonImage face{28, 26, 0, nullptr};
        search = Add_Single_Button_to_PS(190, 4, 56, -1, 0, &face, 0);
        Set_Chooser_Controls(mode_list, case_list, search);
        Activate_Prop_Sheet();
    }
    // The note sheet's corner: 304 x 248 in the middle of the screen.
    static int Note_X() { return NPIXEL_X / 2 - 152; }
    static int Note_Y() { return NPIXEL_Y / 2 - 124; }
};

TEST_F(KwintChooser, ANoteWithoutLoadCasesAndItsCancelGiveTheSystemDisplay) {
    const struct {
        int mode, heading_x;
    } cases[] = {{1, 37}, {2, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Chooser_Sheet();
        Chooser().display_mode = c.mode;
        const int x0 = Note_X(), y0 = Note_Y();
        int heading = -1, before = -1, seen = 0;
        probe = [&] {
            if (seen || plat::Sheet_Activation_Count("Hinweis") == 0) return;
            seen = 1;
            Snapshot s(dir + "/note.png");
            ASSERT_TRUE(s.Ok());
            // The heading's glyphs from x 37 (mode 2: 21) on, its base line at y 60; nothing
            // black before it.
            heading = s.Count(0x000000u, x0 + c.heading_x, y0 + 50, x0 + c.heading_x + 300, y0 + 62);
            before = s.Count(0x000000u, x0 + 5, y0 + 50, x0 + c.heading_x - 1, y0 + 62);
        };
        const int before_count = plat::Sheet_Activation_Count("Hinweis");
        // The probe runs on every pass of the sheets' event waits, the note's first before the
        // click.
        Define_Call_Allways_Function(Probe);
        Activate_Call_Allways_Function(1);
        Script(Click_At(x0 + 128, y0 + 226)); // the cancel button at (120, 219)
        Select_Current_Loadcase();
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        EXPECT_EQ(plat::Sheet_Activation_Count("Hinweis"), before_count + 1);
        EXPECT_GT(heading, 100);
        EXPECT_EQ(before, 0);
        EXPECT_EQ(Chooser().display_mode, 0);
        EXPECT_EQ(Chooser().load_image_key, 0);
        EXPECT_EQ(String_List_Activity(case_list), -1);
        EXPECT_EQ(ActivState_of_Button_PS(search), -1);
        Undefine_Prop_Sheet();
        probe = nullptr;
    }
}

TEST_F(KwintChooser, TheNotesButtonAndAFinishedEditorLeaveTheNewLoadCaseCurrent) {
    Chooser_Sheet();
    EditorEinwirkung* action = einwfix::Action(1, 1, 1, "G");
    (void)action;
    Chooser().display_mode = 1;
    const int x0 = Note_X(), y0 = Note_Y();
    // The actions editor's sheet in the middle of the 800 x 600 screen; its buttons along the
    // top: a new load case at 119, finish at 548.
    const int L = 400 - 315, T = 300 - 265;
    auto button = [&](int bx) { return Click_At(L + bx + 10, T + 48); };
    Script("sleep 300\n" + Click_At(x0 + 37, y0 + 144) + "sheet Verwaltung der Einwirkungen\n" +
           button(119) + button(548));
    Select_Current_Loadcase();
    ASSERT_EQ(Einw_Lastfaelle().count, 1);
    EXPECT_EQ(Chooser().display_mode, 1);
    EXPECT_EQ(Chooser().item_count, 1);
    EXPECT_EQ(Chooser().current_id, Einw_Lastfaelle().head->id);
    EXPECT_EQ(Chooser().load_image_key, Einw_Lastfaelle().head->id);
    EXPECT_EQ(String_List_Activity(case_list), 1);
    // The list shows the number and the red "neu" entry.
    int colour = 0;
    EXPECT_STREQ(Stringlist_Entry_Text(case_list, 0, &colour), "  1");
    EXPECT_STREQ(Stringlist_Entry_Text(case_list, 1, &colour), "neu");
    EXPECT_EQ(colour, Nearest_RGB_Color(255, 0, 0));
    Undefine_Prop_Sheet();
}

TEST_F(KwintChooser, AVanishedCurrentLoadCaseGivesTheFirst) {
    EditorEinwirkung* a = einwfix::Action(1);
    EditorLastfall* first = einwfix::Lastfall(1, a);
    EditorLastfall* second = einwfix::Lastfall(2, a);
    EditorLastfall* third = einwfix::Lastfall(3, a);
    Loadcase_Chooser& ch = Chooser();
    ch.display_mode = 1, ch.current_index = 2;
    Select_Current_Loadcase();
    EXPECT_EQ(ch.current_id, third->id);
    Einw_Remove_Lastfall(second);
    Einw_Remove_Lastfall(third);
    Prepare_Loadcases();
    EXPECT_EQ(ch.display_mode, 1);
    EXPECT_EQ(ch.current_index, 0);
    EXPECT_EQ(ch.current_id, first->id);
    EXPECT_EQ(ch.item_count, 1);
    // A switch of the mode clamps an index past the list to its last item.
    ch.current_index = 2;
    Select_Current_Loadcase();
    EXPECT_EQ(ch.current_index, 0);
    EXPECT_EQ(ch.current_id, first->id);
    // A kept identifier keeps its item, wherever it moved.
    EditorLastfall* fourth = einwfix::Lastfall(4, a);
    ch.current_id = fourth->id;
    Prepare_Loadcases();
    EXPECT_EQ(ch.current_index, 1);
    // No load case left: the system display.
    einwfix::Reset();
    Prepare_Loadcases();
    EXPECT_EQ(ch.display_mode, 0);
}

TEST_F(KwintChooser, TheLoadImageKeyOfEachMode) {
    const struct {
        int mode, id, key;
    } cases[] = {{0, 7, 0}, {1, 7, 7}, {2, 7, 0x1000007}, {2, 0x23, 0x1000023}};
    for (const auto& c : cases) {
        Chooser().display_mode = c.mode, Chooser().current_id = c.id;
        Set_Loadcase_Display();
        EXPECT_EQ(Chooser().load_image_key, c.key) << c.mode << " " << c.id;
    }
}

// The lists end an edit with their handles: they stand for the codes 58 and 59 in the main menu
// and in plane editing alike; other codes, the search button's among them, pass as they are.
TEST_F(KwintChooser, TheListHandlesStandForTheirCodes) {
    Chooser_Sheet();
    ASSERT_NE(mode_list, case_list);
    EXPECT_EQ(Chooser_Code(mode_list), 58);
    EXPECT_EQ(Chooser_Code(case_list), 59);
    for (int code : {0, 56, 58, 61, 23})
        EXPECT_EQ(Chooser_Code(code), code) << code;
    Undefine_Prop_Sheet();
    // Without the main sheet no handle is known: 0 stays 0.
    Set_Chooser_Controls(0, 0, 0);
    EXPECT_EQ(Chooser_Code(0), 0);
    EXPECT_EQ(Chooser_Code(mode_list), mode_list);
}

TEST_F(KwintChooser, ThePurgesOfVanishedLoadCasesComeBeforeTheScale) {
    EditorEinwirkung* a = einwfix::Action(1);
    einwfix::Lastfall(1, a);
    Chooser().display_mode = 1;
    Reset_Services();
    Prepare_Loadcases();
    const std::vector<std::string> purges = {
        "Remove_Orphan_Area_Loads()",   "Purge_Point_Loads()",
        "Remove_Orphan_Line_Loads()",   "Drop_Orphan_Displacements()",
        "Drop_Beam_Loads_Of_Missing_Loadcases()", "Purge_Orphan_Imperfections()",
        "Check_Area_Layers(-1, null)",  "Check_Line_Layers(-1, null)",
        "Check_Point_Layers(-1, null)"};
    const std::vector<std::string>& calls = Service_Calls();
    const auto scale = std::find(calls.begin(), calls.end(), "Calc_Load_Scale_Factors()");
    ASSERT_NE(scale, calls.end());
    for (const std::string& p : purges) {
        const auto at = std::find(calls.begin(), calls.end(), p);
        EXPECT_NE(at, calls.end()) << p;
        EXPECT_LT(at - calls.begin(), scale - calls.begin()) << p;
    }
    // In the system display no scale.
    Chooser().display_mode = 0;
    Reset_Services();
    Prepare_Loadcases();
    EXPECT_FALSE(Service_Called("Calc_Load_Scale_Factors()"));
    EXPECT_TRUE(Service_Called("Check_Point_Layers(-1, null)"));
}

TEST_F(KwintChooser, EachClassHandsTheEditorsItsSettings) {
    const struct {
        int number;
        int flags;
        std::vector<int> codes, folders, switches;
        int nchw_flags;
    } cases[] = {
        {114, 0x20 | 0x8, {5}, {}, {0, 1, 0, 1, 1, 1, 1, 1, 0}, 0x20},
        {115, 0x20 | 0x8, {5}, {}, {0, 1, 0, 1, 1, 1, 1, 1, 0}, 0x20},
        {104, 0x20 | 0x800, {0, 2, 3}, {0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {3, 0x20 | 0x800, {0, 2, 3}, {0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {105, 0x20 | 0x800, {0, 2, 3}, {0, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0}, -1},
        {220, 0x20 | 0x800, {0, 2, 3}, {0, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0}, -1},
        {121, 0x20 | 0x800, {0, 2, 3}, {0, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Application(c.number);
        einwfix::Action(1); // an action: the structuring assistant stays closed
        Script("");
        EXPECT_EQ(Manage_Einwirkungen(), 0); // the script's end cancels
        const Editor_Call_Record& r = Last_Editor_Call();
        EXPECT_EQ(r.einw_flags, c.flags);
        EXPECT_EQ(std::vector<int>(r.codes, r.codes + r.code_count), c.codes);
        EXPECT_EQ(std::vector<int>(r.folder_types, r.folder_types + r.folder_type_count), c.folders);
        // What the editor took: its offered codes and the load schemes' switches.
        EXPECT_EQ(Einw_Offered().codes, c.codes);
        int flags[LASTSCHEMA_COUNT] = {}, selected = -1, n = 0;
        Get_Lastschema_State(flags, &selected, &n, LASTSCHEMA_COUNT);
        EXPECT_EQ(std::vector<int>(flags, flags + 9), c.switches);
        // The verification editor (without load cases it only tells so).
        Manage_Nachweise();
        EXPECT_EQ(Last_Editor_Call().nchw_flags, c.nchw_flags);
        einwfix::Reset();
    }
}

TEST_F(KwintChooser, CancelledEditorsGiveTheModelBackExactly) {
    // The bridge component's model: one action, two load cases, one verification.
    Application(114);
    const int status = In_Fresh_Process([&] {
        Configure_Problem_Class();
        Write_Text(dir + "/QUAD.KWD", Read_Text(kData + "/BRIDGE.KWD"));
        FILE* f = std::fopen((dir + "/QUAD.KWD").c_str(), "rb");
        if (!f) return 1;
        Read_Data_from_File(f);
        std::fclose(f);
        if (Einw_Lastfaelle().count != 2 || !Nchw_Editor().head) return 2;
        nchwtest::Load_Types();
        Nchw_Settings().families = 0; // no settings sheet on opening
        const std::string actions = Text_Of(Einw_Write_Einwirk2003);
        const std::string checks = Text_Of(Nchw_Write_Nachweise2003);
        // Each editor changes the model while it is open; the script's end cancels it.
        probe = [] { std::snprintf(Einw_Actions().head->name, 25, "%-24s", "geaendert"); };
        Script("sleep 200\n");
        Run_Actions_Editor();
        if (Text_Of(Einw_Write_Einwirk2003) != actions) return 3;
        probe = [] { std::snprintf(Nchw_Editor().head->name, 51, "%-50s", "geaendert"); };
        Script("sleep 200\n");
        if (Manage_Nachweise() != 0) return 4;
        if (Last_Editor_Call().nchw_flags != 0x20) return 5;
        if (Text_Of(Nchw_Write_Nachweise2003) != checks) return 6;
        if (Text_Of(Einw_Write_Einwirk2003) != actions) return 7;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

// kwint's "Nachweise" opens the editor with the factors of the component's annex: the bridge
// component names the user's set "Psi-Probe" (the German annex but for psi 0 of "Wohn-,
// Büroräume", 0.50 for 0.70), which its reading makes active; with the tables as another annex
// left them, the open editor holds the set file's psi 0 of category A and gamma sup of the
// permanent and variable actions (taken over by the undo snapshot's write before the sheet and
// by the sheet's opening).
TEST_F(KwintChooser, TheVerificationEditorOpensWithTheFactorsOfTheComponentsAnnex) {
    Application(114);
    const int status = In_Fresh_Process([&] {
        const nchwtest::Annex_Folders sets(dir + "/annex", 0, 0.5);
        const nchwtest::Ec0_Text f = nchwtest::Ec0_Of(sets.probe);
        Configure_Problem_Class();
        std::string component = Read_Text(kData + "/BRIDGE.KWD");
        const std::string german = "ACTIV_NADNAME\n\xae" "Deutschland\xaf";
        for (size_t at = component.find(german); at != std::string::npos; at = component.find(german, at))
            component.replace(at, german.size(), "ACTIV_NADNAME\n\xae" "Psi-Probe\xaf");
        Write_Text(dir + "/QUAD.KWD", component);
        // The program's load: the model and the sections behind it (the annex made active).
        if (Load_Data_State() != 1) return 1;
        if (!Nchw_Editor().head) return 2;
        nchwtest::Load_Types();
        Nchw_Settings().families = 0; // no settings sheet on opening
        Nchw_Val_Defaults();
        Nchw_Val_Table("Eurocode_psi_0:", nullptr)[0] = 0.9;
        Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr)[1] = 1.2;
        double psi0 = -1, g_sup = -1, q_sup = -1;
        probe = [&] {
            psi0 = Nchw_Val_Table("Eurocode_psi_0:", nullptr)[0];
            g_sup = Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr)[0];
            q_sup = Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr)[1];
        };
        Script("sleep 200\n");
        Manage_Nachweise();
        if (psi0 != f.psi[0][0] || psi0 != 0.5) return 3;
        if (g_sup != f.gamma[0][0] || q_sup != f.gamma[1][0]) return 4;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
