// The editor launchers of a host program, run headless from event scripts on a small load
// model: the selection before and after the edit, the offered codes, the failures with the
// host's hook, the transfer file that never stays, and the string lists of host sheets.
#include "vemoextr/editors/kwnttmp.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vemoextr/annex/nadreg.h"
#include "vemoextr/sections/darize_header.h"
#include "vemowin/core.h"
#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/einwmain.h"
#include "vemoextr/editors/einwpages.h"
#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkschema.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/editors/nchwdef.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/editors/nchwframe.h"
#include "vemoextr/editors/nchwtree.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/results/vemogpfc.h"
#include "vemoextr/loads/vemonchw.h"
#include "workfile.h"
#include "vemoextr/sections/xdarize.h"

namespace {

std::vector<int> notified;
void Record_Notify(int which) {
    notified.push_back(which);
}

std::string Trimmed(const char* name) {
    return name ? std::string(Trim_Blanks(name)) : std::string();
}

class Launchers : public SheetTest {
  protected:
    int L = 0, T = 0; // the main sheet's corner on the 800 x 600 screen
    Einwirkung *g = nullptr, *q = nullptr;

    void SetUp() override {
        SheetTest::SetUp();
        Exit_Grafik_Mode();
        NPIXEL_X = 800, NPIXEL_Y = 600;
        Init_Grafik_Mode();
        Einw_Free_Lists();
        Einw_Settings().imperfection_types = 3;
        Einw_Settings().fatigue_switch = 0;
        Einw_Settings().kled_switch = 0;
        Einw_Set_Load_Limit(-1, "");
        const int none[LASTSCHEMA_COUNT] = {};
        Set_Lastschema_State(none, -1, LASTSCHEMA_COUNT);
        L = 400 - 315, T = 300 - 265;
        Set_Work_Folder((dir + "/").c_str());
        notified.clear();
        EditorHostSettings host{};
        host.notify = Record_Notify;
        Set_Editor_Host_Settings(&host);
        // G with one load case, Q with two, and the imperfection holder with one imperfection.
        Lastmodell* m = Lastmodell_New();
        Lastmodell_Set_Current(m);
        g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung_New_Lastfall(g, 1, 1, 1, "LF G", 0, nullptr, nullptr);
        q = Lastmodell_New_Einwirkung(m, 1, 3, 2, 2, 2, "Nutzlast", 0, nullptr);
        Einwirkung_New_Lastfall(q, 1, 2, 2, "LF Q1", 0, nullptr, nullptr);
        Einwirkung_New_Lastfall(q, 1, 3, 3, "LF Q2", 0, nullptr, nullptr);
    }
    void TearDown() override {
        Free_Nachweisset(Nachweisset_Set_Current(nullptr));
        Free_Lastmodell(Lastmodell_Set_Current(nullptr));
        Einw_Delete_Tree();
        Einw_Free_Lists();
        Set_Editor_Host_Settings(nullptr);
        Set_Work_Folder(nullptr);
        Set_CallSometimesFunc_to_PS(nullptr);
        Exit_Grafik_Mode();
        NPIXEL_X = 640, NPIXEL_Y = 480;
        SheetTest::TearDown();
    }
    bool Transfer_File_Left() const { return std::filesystem::exists(dir + "/KWNT.TMP"); }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    std::string Button(int bx) const {
        return "press " + At(L + bx + 10, T + 48) + "release " + At(L + bx + 10, T + 48);
    }
    std::string Page(int x, int y) const {
        return "press " + At(L + 335 + x, T + 73 + y) + "release " + At(L + 335 + x, T + 73 + y);
    }
    static std::string Type(const std::string& text) {
        std::string k = "sleep 250\n";
        for (int i = 0; i < 30; ++i) k += "key 8\n";
        for (char c : text) k += std::string("key ") + std::to_string(int((unsigned char)c)) + "\n";
        return k + "key 328\nsleep 250\n";
    }
    static const Lastfall* Named(const Einwirkung* a, const char* name) {
        for (int i = 0; i < Einwirkung_Get_Lastfall_Count(a); ++i)
            if (Trimmed(Einwirkung_Get_Lastfall(a, i)->header.name) == name) return Einwirkung_Get_Lastfall(a, i);
        return nullptr;
    }
};

TEST_F(Launchers, WithoutARecordTheEditorOpensBareAndACancelChangesNothing) {
    Script("");
    EXPECT_EQ(Edit_Einwirkungen(nullptr), 0); // the script's end cancels the sheet
    EXPECT_EQ(Einw_Settings().selected[0], -1);
    EXPECT_EQ(notified, (std::vector<int>{1}));
    EXPECT_FALSE(Transfer_File_Left());
    EXPECT_EQ(Einw_Actions().count, 0); // the editor lists are freed
    ASSERT_EQ(Lastmodell_Get_Einwirkung_Count(Lastmodell_Get_Current()), 2);
    EXPECT_EQ(Trimmed(Lastmodell_Get_Einwirkung(Lastmodell_Get_Current(), 1)->header.name), "Nutzlast");
}

TEST_F(Launchers, AFinishedEditIsTakenBackWithTheSelectionAndTheOfferedCodes) {
    // With flag 0x20 the mask 0x25 offers the codes 0, 2 and 5.
    Einwirkungen_Launch_Record r{0x20, 0x25, q, nullptr, 0, nullptr, 0, nullptr};
    Script(Page(65, 44) + Type("Verkehr") + Button(548));
    ASSERT_EQ(Edit_Einwirkungen(&r), 1);
    EXPECT_EQ(Einw_Offered().codes, (std::vector<int>{0, 2, 5}));
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(Transfer_File_Left());
    Lastmodell* m = Lastmodell_Get_Current();
    const Einwirkung* renamed = Lastmodell_Find_Einwirkung_By_Key(m, 2);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(Trimmed(renamed->header.name), "Verkehr");
    // The preselected action comes back with its first load case.
    EXPECT_EQ(r.action, renamed);
    ASSERT_NE(r.load_case, nullptr);
    EXPECT_EQ(Trimmed(r.load_case->header.name), "LF Q1");
    // Without the flag the single code is offered.
    Einwirkungen_Launch_Record one{0, 3, nullptr, nullptr, 0, nullptr, 0, nullptr};
    Script(Button(548));
    ASSERT_EQ(Edit_Einwirkungen(&one), 1);
    EXPECT_EQ(Einw_Offered().codes, (std::vector<int>{3}));
}

TEST_F(Launchers, ADeletedPreselectedLoadCaseGivesWayToItsActionsFirstThenToTheFirstActionWithLoadCases) {
    // The load-case page of LF Q1: deleted through the delete button, the question answered yes.
    Einwirkungen_Launch_Record r{0, 0, q, const_cast<Lastfall*>(Named(q, "LF Q1")), 0, nullptr, 0, nullptr};
    plat::Message_Push_Answer(1);
    Script(Button(238) + Button(548));
    ASSERT_EQ(Edit_Einwirkungen(&r), 1);
    Lastmodell* m = Lastmodell_Get_Current();
    const Einwirkung* nutz = Lastmodell_Find_Einwirkung_By_Key(m, 2);
    ASSERT_NE(nutz, nullptr);
    EXPECT_EQ(Named(nutz, "LF Q1"), nullptr);
    EXPECT_EQ(r.action, nutz);
    ASSERT_NE(r.load_case, nullptr);
    EXPECT_EQ(Trimmed(r.load_case->header.name), "LF Q2");
    // Its last load case deleted too: the first action with load cases, G with LF G.
    r.load_case = const_cast<Lastfall*>(Named(nutz, "LF Q2"));
    plat::Message_Push_Answer(1);
    Script(Button(238) + Button(548));
    ASSERT_EQ(Edit_Einwirkungen(&r), 1);
    EXPECT_EQ(Einwirkung_Get_Lastfall_Count(Lastmodell_Find_Einwirkung_By_Key(Lastmodell_Get_Current(), 2)), 0);
    ASSERT_NE(r.action, nullptr);
    EXPECT_EQ(Trimmed(r.action->header.name), "Eigengewicht");
    ASSERT_NE(r.load_case, nullptr);
    EXPECT_EQ(Trimmed(r.load_case->header.name), "LF G");
    EXPECT_FALSE(Transfer_File_Left());
}

TEST_F(Launchers, WithoutTheOutsideEditorNothingStartsAndTheHostIsTold) {
    setenv("VEMO_PROGRAMPATH", dir.c_str(), 1);
    unsetenv("EXEC");
    plat::Reset_Current_Object();
    Einwirkungen_Launch_Record r{0x1000, 0, q, nullptr, 0, nullptr, 0, nullptr};
    EXPECT_EQ(Edit_Einwirkungen(&r), 0);
    EXPECT_EQ(notified, (std::vector<int>{1}));
    EXPECT_FALSE(Transfer_File_Left());
    Nachweise_Launch_Record v{0x1000, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Edit_Nachweise(&v), 0);
    EXPECT_EQ(notified, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Transfer_File_Left());
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

TEST_F(Launchers, TheOutsideActionsEditorRenamesAnActionForTheHost) {
    // BELKANO.EXE from the program folder, run headless on the same script (its own, as the
    // host keeps its script from the programs it starts). The flags go to the editor whole, so
    // 0x1000 has its sheet fill the screen: its corner at (0, -30).
    setenv("VEMO_INPUT_SCRIPT_BELKANO", (dir + "/script").c_str(), 1);
    setenv("VEMO_PROGRAMPATH", (std::string(SUITE_BINARY_DIR) + "/vemoextr/editors").c_str(), 1);
    unsetenv("EXEC");
    plat::Reset_Current_Object();
    L = 0, T = -30;
    Einwirkungen_Launch_Record r{0x1000, 0, q, nullptr, 0, nullptr, 0, nullptr};
    Script(Page(65, 44) + Type("Wind") + Button(548));
    ASSERT_EQ(Edit_Einwirkungen(&r), 1);
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(Transfer_File_Left());
    const Einwirkung* renamed = Lastmodell_Find_Einwirkung_By_Key(Lastmodell_Get_Current(), 2);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(Trimmed(renamed->header.name), "Wind");
    EXPECT_EQ(r.action, renamed);
    ASSERT_NE(r.load_case, nullptr);
    EXPECT_EQ(Trimmed(r.load_case->header.name), "LF Q1");
    // Cancelled there (the script ends): the file keeps what the launcher wrote, the name stays.
    Script(Page(65, 44) + Type("Sturm"));
    ASSERT_EQ(Edit_Einwirkungen(&r), 1);
    EXPECT_EQ(Trimmed(Lastmodell_Find_Einwirkung_By_Key(Lastmodell_Get_Current(), 2)->header.name), "Wind");
    EXPECT_FALSE(Transfer_File_Left());
    unsetenv("VEMO_INPUT_SCRIPT_BELKANO");
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

TEST_F(Launchers, TheOutsideEditorsRefuseAMissingOrUnreadableTransferFile) {
    char name[] = "BELKANO";
    char missing[] = "/nonexistent/KWNT.TMP";
    char* none[] = {name, nullptr};
    char* bad[] = {name, missing, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Belkano(1, none), 1);
    EXPECT_EQ(Run_Belkano(2, bad), 1);
    EXPECT_EQ(Run_Torvale(2, bad), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("BELKANO: Aufruf"), std::string::npos);
    EXPECT_NE(said.find("TORVALE: Transferdatei /nonexistent/KWNT.TMP nicht lesbar"), std::string::npos);
    // A file without the actions block: nothing to edit, nothing written.
    const std::string path = dir + "/KWNT.TMP";
    std::ofstream(path) << "\nEINWIRK-ARGS 7\n0 0 0\n0\n-1 -1 -1\n-1 -1 -1\n";
    char* empty[] = {name, const_cast<char*>(path.c_str()), nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Belkano(2, empty), 1);
    testing::internal::GetCapturedStderr();
}

TEST_F(Launchers, AWorkingFolderThatDoesNotExistFailsEveryPass) {
    Set_Work_Folder((dir + "/missing/").c_str());
    Script("");
    EXPECT_EQ(Edit_Einwirkungen(nullptr), 0);
    EXPECT_EQ(Load_Editors_Kwnt_Tmp(), 0);
    EXPECT_EQ(Refresh_Nachweise_Kwnt_Tmp(), 0);
    EXPECT_EQ(notified, (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(Lastmodell_Get_Einwirkung_Count(Lastmodell_Get_Current()), 2); // the model stays
}

TEST_F(Launchers, StringListsOfActionsAndLoadCasesByTheirFlags) {
    // The imperfection holder with imperfection 4 (shown as 4) and an action without load cases.
    Lastmodell* m = Lastmodell_Get_Current();
    Einwirkung* imp = Lastmodell_New_Einwirkung(m, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags |= EINW_IMPERFECTIONS;
    Einwirkung_New_Lastfall(imp, 1, Make_Internal_Number(4), Make_Internal_Index(1), "Vorkruemmung", 0, nullptr,
                            nullptr);
    Einwirkung* empty = Lastmodell_New_Einwirkung(m, 1, 3, 2, 5, 5, "Schnee", 0, nullptr);
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Blatt", 3, 1), 1);
    int selected = 0;
    const int list = Add_Stringlist_to_PS(120, 130, 0, 0, 29, 5, 40, &selected);
    const int red = Nearest_RGB_Color(255, 0, 0), black = Nearest_RGB_Color(0, 0, 0);
    auto texts = [&] {
        std::vector<std::string> out;
        for (int k = 0; k < Stringlist_Entry_Count(list); ++k) out.push_back(Stringlist_Entry_Text(list, k, nullptr));
        return out;
    };
    auto colour = [&](int k) {
        int c = 0;
        Stringlist_Entry_Text(list, k, &c);
        return c;
    };
    const struct {
        int flags;
        std::vector<std::string> shown;
    } cases[] = {
        {3, {"1: Eigengewicht", "2: Nutzlast", "9999999: Imperfektionen", "5: Schnee"}},
        {1 | 0x10000, {"1", "2", "5"}},
        {2 | 0x20000, {"Imperfektionen"}},
        {0, {"?????", "?????", "?????", "?????"}},
    };
    for (const auto& c : cases) {
        Fill_Einwirkung_Stringlist(list, m, nullptr, c.flags);
        EXPECT_EQ(texts(), c.shown) << c.flags;
    }
    // The selected action's position; an action without load cases in red.
    EXPECT_EQ(Fill_Einwirkung_Stringlist(list, m, empty, 3 | 0x10000), 2);
    EXPECT_EQ(colour(2), red);
    EXPECT_EQ(colour(1), black);
    EXPECT_EQ(Einwirkung_Stringlist_Index(m, empty, 3 | 0x10000), 2);
    EXPECT_EQ(Einwirkung_At_Stringlist_Index(m, 2, 3 | 0x10000), empty);
    EXPECT_EQ(Einwirkung_At_Stringlist_Index(m, 3, 3 | 0x10000), nullptr);
    // Load cases: an imperfection shows its number less 50000.
    EXPECT_EQ(Fill_Lastfall_Stringlist(list, imp, nullptr, 3), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"4: Vorkruemmung"}));
    Fill_Lastfall_Stringlist(list, imp, nullptr, 3 | 0x10000);
    EXPECT_TRUE(texts().empty());
    const Lastfall* q2 = Named(q, "LF Q2");
    EXPECT_EQ(Fill_Lastfall_Stringlist(list, q, q2, 1), 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(Lastfall_At_Stringlist_Index(q, 1, 1), q2);
    Undefine_Prop_Sheet();
}

// The action code of a load case by its folder, in a table, and for a bridge folder that went
// through the actions editor and came back.
TEST_F(Launchers, TheKindCodeOfALoadCaseFollowsItsFolder) {
    Lastfallgruppe* bridge = Einwirkung_New_Lastfallgruppe(q, 1000, 7, 1, 1, "Br\x81" "cke", 0, nullptr, nullptr);
    Lastfallgruppe* additive = Einwirkung_New_Lastfallgruppe(q, 1, 0, 2, 2, "additiv", 0, nullptr, nullptr);
    Lastfallgruppe* alternative = Einwirkung_New_Lastfallgruppe(q, 30, 0, 3, 3, "alternativ", 0, nullptr, nullptr);
    ASSERT_TRUE(bridge && additive && alternative);
    Lastfall* in_bridge = Einwirkung_New_Lastfall(q, 1, 4, 4, "LF B", 0, nullptr, bridge);
    Lastfall* in_additive = Einwirkung_New_Lastfall(q, 1, 5, 5, "LF A", 0, nullptr, additive);
    Lastfall* in_alternative = Einwirkung_New_Lastfall(q, 1, 6, 6, "LF C", 0, nullptr, alternative);
    const Lastfall* loose = Lastmodell_Find_Lastfall(Lastmodell_Get_Current(), 2);
    ASSERT_NE(loose, nullptr);
    const struct {
        const Lastfall* load_case;
        int code;
    } cases[] = {{nullptr, -1}, {loose, -1}, {in_bridge, 108}, {in_additive, 0}, {in_alternative, 0}};
    for (const auto& c : cases) EXPECT_EQ(Kind_Code(c.load_case), c.code);
    // Through the editor and back: the bridge folder keeps its type and bridge type.
    Script(Button(548));
    ASSERT_EQ(Edit_Einwirkungen_Default(), 1);
    const Lastfall* back = Lastmodell_Find_Lastfall(Lastmodell_Get_Current(), 4);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->folder, nullptr);
    EXPECT_EQ(back->folder->header.type, 1000);
    EXPECT_EQ(Kind_Code(back), 108);
}

// The editors' picture buttons on a host sheet: inactive and frameless at first, the tool
// tip, the tree picture in the middle in the colour sets' colour; a frame once reset.
TEST_F(Launchers, TheEditorButtonsCarryTheTreePicture) {
    EXPECT_EQ(Add_Einwirkungen_Button(100, 100, 30, 24, 5, 0), 0); // no sheet
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 400, 300, 1, 0, "Wirt", 9, 1), 1);
    const int e = Add_Einwirkungen_Button(100, 100, 30, 24, 5, 0);
    const int n = Add_Nachweise_Button(150, 100, 30, 24, 6, 0);
    ASSERT_NE(e, 0);
    ASSERT_NE(n, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(ActivState_of_Button_PS(e), -1);
    EXPECT_EQ(std::string(Comment_of_Button_PS(e)), "Einwirkungen und\nLastf\x84lle bearbeiten");
    EXPECT_EQ(std::string(Comment_of_Button_PS(n)), "Nachweise und Last-\nkombinationen bearbeiten");
    EXPECT_EQ(Button_Frameless_PS(e), 1);
    EXPECT_TRUE(Sheet_Colours_Done());
    EXPECT_TRUE(Sheet_Colours_2_Done());
    Change_Activity_PS(e, 1);
    Change_Activity_PS(n, 1);
    const uint32_t gold = plat::Gfx_Rgb(Sheet_Colours()[3]);
    const uint32_t green = plat::Gfx_Rgb(Sheet_Colours_2()[1]);
    const uint32_t panel = plat::Gfx_Rgb(GetQRNColor(-1));
    auto count = [](uint32_t rgb, int x0, int y0, int x1, int y1) {
        int k = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) k += plat::Gfx_Pixel(x, y) == rgb;
        return k;
    };
    // The pictures' pixels in the faces' middles (faces 30 x 24 inside the frames).
    EXPECT_GT(count(gold, 102, 102, 131, 125), 10);
    EXPECT_GT(count(green, 152, 102, 181, 125), 10);
    EXPECT_EQ(count(gold, 152, 102, 181, 125), 0);
    // Frameless: the frame's two rings in the panel colour; reset, the raised frame.
    EXPECT_EQ(count(panel, 100, 100, 133, 100), 34);
    Reset_Button_Frame(e);
    EXPECT_EQ(Button_Frameless_PS(e), 0);
    EXPECT_LT(count(panel, 100, 100, 133, 100), 34);
    Undefine_Prop_Sheet();
}

TEST_F(Launchers, AnInvalidLoadCaseAsksWhetherToGoOn) {
    int a = 1, b = 2, zero = 0;
    EXPECT_EQ(Ask_Invalid_Lastfall(&a, &b), 1);
    plat::Message_Push_Answer(1);
    EXPECT_EQ(Ask_Invalid_Lastfall(&a, &zero), -1);
    plat::Message_Push_Answer(0);
    EXPECT_EQ(Ask_Invalid_Lastfall(&zero, &b), 0);
    EXPECT_EQ(No_Point_Hook(), 0);
}

} // namespace

namespace {

class NachweiseLauncher : public Launchers {
  protected:
    NchwGlobalSettings saved;
    void SetUp() override {
        Nchw_Free_Types();
        ASSERT_GT(nchwtest::Load_Types(), 0);
        Launchers::SetUp();
        saved = Nchw_Settings();
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Settings().families = 0; // no global settings sheet on opening
        Nchw_Val_Defaults();
        Nchw_Free_All();
        for (int k = 0; k < 4; ++k) Nchw_Selected()[k] = -1;
        L = 400 - 346, T = 300 - 220;
    }
    void TearDown() override {
        Nchw_Free_All();
        Nchw_Free_Types();
        Nchw_Val_Defaults();
        Reset_NAD_Registry(); // a test's active annex goes with it
        Nchw_Settings() = saved;
        Launchers::TearDown();
    }
    std::string Click(int x, int y) const { return "press " + At(x, y) + "release " + At(x, y); }
    std::string Nchw_Button(int bx) const { return Click(L + bx + 10, T + 38 + 10); }
    // TORVALE, started by the launcher on the host's verification, renames it on its detail page
    // by the script; the definition file is read from the user data folder (dir). Answers the
    // launcher's result.
    int Rename_Outside(Nachweise_Launch_Record& outside, const std::string& name) {
        setenv("VEMO_PRIVATPATH", dir.c_str(), 1);
        setenv("VEMO_PROGRAMPATH", (std::string(SUITE_BINARY_DIR) + "/vemoextr/editors").c_str(), 1);
        unsetenv("EXEC");
        plat::Reset_Current_Object();
        // The flags go to the editor whole: 0x1000 has its sheet fill the screen, corner (0, -30).
        L = 0, T = -30;
        std::string typed = "sleep 250\n";
        for (int i = 0; i < 50; ++i) typed += "key 8\n";
        for (char c : name) typed += "key " + std::to_string(int(c)) + "\n";
        typed += "key 13\nsleep 250\n";
        Script(Click(L + 263 + 66, T + 73 + 44) + typed + Nchw_Button(404));
        setenv("VEMO_INPUT_SCRIPT_TORVALE", (dir + "/script").c_str(), 1); // the editor's own script
        const int edited = Edit_Nachweise(&outside);
        unsetenv("VEMO_INPUT_SCRIPT_TORVALE");
        unsetenv("VEMO_PROGRAMPATH");
        unsetenv("VEMO_PRIVATPATH");
        plat::Reset_Current_Object();
        return edited;
    }
    // A new verification through the editor's dialog (OK at (549, 462)), then "Ende Nachweise".
    int New_Verification() {
        Nachweise_Launch_Record r{0, nullptr, nullptr, nullptr, nullptr, nullptr};
        Script(Nchw_Button(11) + nchwtest::kNewVerificationShown + Click(549, 462) + "sleep 200\n" + Nchw_Button(404));
        return Edit_Nachweise(&r);
    }
};

TEST_F(NachweiseLauncher, ANewVerificationComesBackIntoTheSetAndACancelChangesNothing) {
    ASSERT_EQ(New_Verification(), 1);
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(Transfer_File_Left());
    Nachweisset* set = Nachweisset_Get_Current();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(Nachweisset_Get_Nachweis(set, 0), nullptr);
    Nachweis* made = Nachweisset_Get_Nachweis(set, 0);
    EXPECT_EQ(made->header.id, 1);
    EXPECT_EQ(Nachweisset_Get_Nachweis(set, 1), nullptr);
    // Preselected, cancelled (the script's end): 0, the host told, the set as it was.
    Nachweise_Launch_Record again{0, made, nullptr, nullptr, nullptr, nullptr};
    Script("");
    EXPECT_EQ(Edit_Nachweise(&again), 0);
    EXPECT_EQ(notified, (std::vector<int>{2}));
    EXPECT_EQ(Nachweisset_Get_Current(), set);
    EXPECT_FALSE(Transfer_File_Left());
    // Finished with the preselection: the record points at the verification read back.
    Script(Nchw_Button(404));
    ASSERT_EQ(Edit_Nachweise(&again), 1);
    ASSERT_NE(again.verification, nullptr);
    EXPECT_EQ(again.verification, Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0));
    EXPECT_EQ(again.verification->header.id, 1);
}

// Outside editors that leave a broken transfer file: the launchers answer 0 (nothing was taken
// back) and the host's hook hears of it; the file does not stay.
TEST_F(NachweiseLauncher, AReadBackThatFailsAnswersZeroAndTellsTheHost) {
    const std::string prog = dir + "/prog";
    std::filesystem::create_directories(prog);
    for (const char* name : {"BELKANO.EXE", "TORVALE.EXE"}) {
        const std::string p = prog + "/" + name;
        std::ofstream(p) << "#!/bin/sh\necho kaputt > \"$1\"\nexit 0\n";
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
    }
    setenv("VEMO_PROGRAMPATH", prog.c_str(), 1);
    unsetenv("EXEC");
    plat::Reset_Current_Object();
    Einwirkungen_Launch_Record a{0x1000, 0, nullptr, nullptr, 0, nullptr, 0, nullptr};
    EXPECT_EQ(Edit_Einwirkungen(&a), 0);
    EXPECT_EQ(notified, (std::vector<int>{1}));
    EXPECT_FALSE(Transfer_File_Left());
    notified.clear();
    Nachweise_Launch_Record n{0x1000, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Edit_Nachweise(&n), 0);
    EXPECT_EQ(notified, (std::vector<int>{2}));
    EXPECT_FALSE(Transfer_File_Left());
    unsetenv("VEMO_PROGRAMPATH");
    plat::Reset_Current_Object();
}

// TORVALE run on the script renames the preselected verification on its detail page; the
// host's set has the new name.
TEST_F(NachweiseLauncher, TheOutsideVerificationEditorRenamesAVerificationForTheHost) {
    ASSERT_EQ(New_Verification(), 1);
    Nachweis* made = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(made, nullptr);
    // TORVALE reads the definition file from the user data folder.
    std::ofstream(dir + "/nachweis.def", std::ios::binary) << nchwtest::Data("nachweis.def");
    Nachweise_Launch_Record outside{0x1000, made, nullptr, nullptr, nullptr, nullptr};
    const int edited = Rename_Outside(outside, "Umbenannt");
    ASSERT_EQ(edited, 1);
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(Transfer_File_Left());
    const Nachweis* back = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Trimmed(back->header.name), "Umbenannt");
    EXPECT_EQ(outside.verification, back);
}

// The outside editor reads the definition file the host named (the state carries it), not the
// default one: only the host's file lies in the user's data folder, and the edit succeeds.
TEST_F(NachweiseLauncher, TheOutsideVerificationEditorReadsTheHostsDefinitionFile) {
    ASSERT_EQ(New_Verification(), 1);
    Nachweis* made = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(made, nullptr);
    std::ofstream(dir + "/NACHW_EIGEN.DEF", std::ios::binary) << nchwtest::Data("nachweis.def");
    std::filesystem::remove(dir + "/nachweis.def");
    Set_Nachweis_Def_Name("NACHW_EIGEN.DEF");
    NchwStateRecord state{};
    ASSERT_EQ(Nchw_Get_Global_Settings(&state), 1);
    EXPECT_STREQ(state.definition_file, "NACHW_EIGEN.DEF");
    Nachweise_Launch_Record outside{0x1000, made, nullptr, nullptr, nullptr, nullptr};
    const int edited = Rename_Outside(outside, "Eigene");
    Set_Nachweis_Def_Name(nullptr);
    EXPECT_EQ(edited, 1);
    const Nachweis* back = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Trimmed(back->header.name), "Eigene");
}

// The outside editor takes the factors of the host's annex as the editor in the host does:
// with the user's set "Psi-Probe" active in the host (psi 0 of the variable action's category
// 0.50 where the German annex has 0.70), the standard rule that comes back from TORVALE has the
// variable action's row gamma 0 / 1.50, psi 0.50 accompanying and 1.0 leading, and the
// permanent one's gamma 1.00 / 1.35: the numbers of the set file.
TEST_F(NachweiseLauncher, TheOutsideVerificationEditorTakesTheFactorsOfTheHostsAnnex) {
    const nchwtest::Annex_Folders sets(dir + "/annex", 0, 0.5);
    const nchwtest::Ec0_Text f = nchwtest::Ec0_Of(sets.probe);
    // A variable action of category A with one load case beside the fixture's G and Q.
    Einwirkung* w = Lastmodell_New_Einwirkung(Lastmodell_Get_Current(), 2, 2, 1, 3, 3, "Wohnen", 0, nullptr);
    ASSERT_NE(Einwirkung_New_Lastfall(w, 1, 4, 4, "LF W", 0, nullptr, nullptr), nullptr);
    ASSERT_EQ(New_Verification(), 1);
    std::ofstream(dir + "/nachweis.def", std::ios::binary) << nchwtest::Data("nachweis.def");
    Rebuild_NAD_Registry();
    Set_Active_NAD_Name("Psi-Probe");
    ASSERT_EQ(Activate_NAD_Set(), 1);
    Nachweis* made = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(made, nullptr);
    Nachweise_Launch_Record outside{0x1000, made, nullptr, nullptr, nullptr, nullptr};
    ASSERT_EQ(Rename_Outside(outside, "Probe"), 1);
    const Nachweis* back = Nachweisset_Get_Nachweis(Nachweisset_Get_Current(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Trimmed(back->header.name), "Probe");
    ASSERT_GE(Nachweis_Get_Extremierung_Count(back), 1);
    // Rows of the shared set: gamma inf, gamma sup, psi accompanying, psi leading.
    const Extremierung* rule = Nachweis_Get_Extremierung(back, 0);
    const ExtremierungRow *g_row = nullptr, *w_row = nullptr;
    for (int i = 0; i < Extremierung_Get_Row_Count(rule); ++i) {
        const ExtremierungRow* row = Extremierung_Get_Row(rule, i);
        if (row->kind == 1 && row->object == g) g_row = row;
        if (row->kind == 1 && row->object == w) w_row = row;
    }
    ASSERT_TRUE(g_row && w_row);
    EXPECT_DOUBLE_EQ(g_row->f1, f.gamma[0][1]);
    EXPECT_DOUBLE_EQ(g_row->f2, f.gamma[0][0]);
    EXPECT_DOUBLE_EQ(w_row->f1, f.gamma[1][1]);
    EXPECT_DOUBLE_EQ(w_row->f2, f.gamma[1][0]);
    EXPECT_DOUBLE_EQ(w_row->f3, f.psi[0][0]);
    EXPECT_DOUBLE_EQ(w_row->f3, 0.5);
    EXPECT_DOUBLE_EQ(w_row->f4, 1.0);
}

// The round trip through both editors with another model installed: an equal set comes back,
// the caller's own; the shared model and set are the ones from before.
TEST_F(NachweiseLauncher, TheRoundTripGivesBackAnEqualSetAndRestoresTheSharedState) {
    ASSERT_EQ(New_Verification(), 1);
    Nachweisset* set = Nachweisset_Get_Current();
    Lastmodell* model = Lastmodell_Get_Current();
    ASSERT_NE(set, nullptr);
    const Nachweis* first = Nachweisset_Get_Nachweis(set, 0);
    ASSERT_NE(first, nullptr);
    // Another model with the same load cases.
    Lastmodell* other = Lastmodell_New();
    Einwirkung* g2 = Lastmodell_New_Einwirkung(other, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Einwirkung_New_Lastfall(g2, 1, 1, 1, "LF G", 0, nullptr, nullptr);
    Einwirkung* q2 = Lastmodell_New_Einwirkung(other, 1, 3, 2, 2, 2, "Nutzlast", 0, nullptr);
    Einwirkung_New_Lastfall(q2, 1, 2, 2, "LF Q1", 0, nullptr, nullptr);
    Einwirkung_New_Lastfall(q2, 1, 3, 3, "LF Q2", 0, nullptr, nullptr);
    Nachweisset* back = Roundtrip_Kwnt_Tmp(set, other);
    ASSERT_NE(back, nullptr);
    EXPECT_NE(back, set);
    EXPECT_EQ(Lastmodell_Get_Current(), model);
    EXPECT_EQ(Nachweisset_Get_Current(), set);
    EXPECT_FALSE(Transfer_File_Left());
    ASSERT_EQ(Nachweisset_Get_Count(back), Nachweisset_Get_Count(set));
    for (int i = 0; i < Nachweisset_Get_Count(set); ++i) {
        const Nachweis* a = Nachweisset_Get_Nachweis(set, i);
        const Nachweis* b = Nachweisset_Get_Nachweis(back, i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->header.id, b->header.id);
        EXPECT_EQ(Trimmed(a->header.name), Trimmed(b->header.name));
        EXPECT_EQ(a->header.type, b->header.type);
    }
    Free_Nachweisset(back);
    Free_Lastmodell(other);
}

} // namespace
