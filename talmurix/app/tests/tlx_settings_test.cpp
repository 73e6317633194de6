// The settings sheet "Einstellungen" and the program commands: cancel keeps both settings
// files, the choices write or delete them, the presets of the exit command and the close box,
// the print file brought up to date, the remembered centre, and the memory report.
#include "talmurix/app/tlx_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/app/tlx_viewdesc.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

struct SettingsTest : GraphicWindowTest {
    std::string prefix;
    int x0 = 0, y0 = 0;
    void SetUp() override {
        GraphicWindowTest::SetUp();
        prefix = dir + "/C";
        ASSERT_TRUE(Set_Work_Folder(prefix.c_str()));
        Reset_Settings_Sheet();
        x0 = NPIXEL_X / 2 - 115, y0 = NPIXEL_Y / 2 - 141;
    }
    void TearDown() override {
        Set_CallSometimesFunc_to_PS(nullptr);
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        Reset_Settings_Sheet();
        GraphicWindowTest::TearDown();
    }
    fs::path File(const char* name) const { return prefix + name; }
    std::string Radio(int group, int k) const {
        return Script_Click(x0 + 36 + 6, y0 + (group == 1 ? 73 : 176) + 22 * k + 6);
    }
    std::string Ok() const { return Script_Click(x0 + 187 + 10, y0 + 254 + 9); }
    std::string Cancel() const { return Script_Click(x0 + 18 + 10, y0 + 254 + 9); }
    // Both files as a run leaves them.
    void Write_Both() {
        ASSERT_TRUE(view->writeIniFile(1, 0xffffff));
        ASSERT_TRUE(Write_Settings_File(&layer));
    }
};

} // namespace

TEST_F(SettingsTest, CancelKeepsBothFilesByteForByte) {
    Write_Both();
    const std::string ini = Read_Whole_File(File("TLX.INI"));
    const std::string desc = Read_Whole_File(File("TLXS.INI"));
    ASSERT_FALSE(ini.empty());
    ASSERT_FALSE(desc.empty());
    display.system.azimuth = 77;
    // Changed choices, then cancel.
    Script(Radio(1, 2) + Radio(2, 0) + Cancel());
    EXPECT_EQ(Settings_Sheet(0x22), 0);
    // From the exit command: cancelled, the program goes on.
    Script(Cancel());
    Exit_Command();
    EXPECT_EQ(Read_Whole_File(File("TLX.INI")), ini);
    EXPECT_EQ(Read_Whole_File(File("TLXS.INI")), desc);
}

TEST_F(SettingsTest, SaveWritesBothAndAFreshStartReadsThemBack) {
    SystemProps& s = display.system;
    s.azimuth = 77, s.inclination = 12;
    Script(Radio(1, 0) + Radio(2, 0) + Ok());
    EXPECT_EQ(Settings_Sheet(0), 1);
    ASSERT_TRUE(fs::exists(File("TLX.INI")));
    ASSERT_TRUE(fs::exists(File("TLXS.INI")));
    // The layer lies in no layer list: the description has no layer records and no window
    // positions.
    const std::string desc = Read_Whole_File(File("TLXS.INI"));
    EXPECT_EQ(desc.find("0x100001"), std::string::npos) << desc;
    EXPECT_EQ(desc.find("0x100004"), std::string::npos) << desc;
    EXPECT_NE(desc.find("0x10000b"), std::string::npos) << desc;
    // The next run's view reads the display properties back.
    s.azimuth = 10, s.inclination = 5;
    ASSERT_TRUE(Read_View_Ini_File(view, 0xffff, 0xffffff));
    EXPECT_FLOAT_EQ(s.azimuth, 77);
    EXPECT_FLOAT_EQ(s.inclination, 12);
}

TEST_F(SettingsTest, DefaultsForBothDeleteBoth) {
    Write_Both();
    Script(Radio(1, 2) + Radio(2, 2) + Ok());
    EXPECT_EQ(Settings_Sheet(0x11), 1);
    EXPECT_FALSE(fs::exists(File("TLX.INI")));
    EXPECT_FALSE(fs::exists(File("TLXS.INI")));
    // The next start finds no settings of the component: without an installation default the
    // view keeps what it has.
    display.system.azimuth = 33;
    EXPECT_FALSE(Read_View_Ini_File(view, 3, 0xffffff));
    EXPECT_FLOAT_EQ(display.system.azimuth, 33);
}

TEST_F(SettingsTest, PresetsOfTheCloseBoxAndOfTheExitButton) {
    // The close box: "unverändert lassen" for both; OK writes nothing and lets the frame close.
    Script(Ok());
    EXPECT_EQ(Handle_Frame_Close(), 0x8000);
    EXPECT_FALSE(fs::exists(File("TLX.INI")));
    EXPECT_FALSE(fs::exists(File("TLXS.INI")));
    Script(Cancel());
    EXPECT_EQ(Handle_Frame_Close(), 0);
    // With both bits of a pair "speichern" wins.
    Script(Ok());
    EXPECT_EQ(Settings_Sheet(0x55), 1);
    EXPECT_TRUE(fs::exists(File("TLX.INI")));
    EXPECT_TRUE(fs::exists(File("TLXS.INI")));
    fs::remove(File("TLX.INI"));
    fs::remove(File("TLXS.INI"));
    // The exit button: "speichern" for both, and the run ends with 0 after OK.
    const std::string ok = Ok();
    EXPECT_EXIT(
        {
            Script(ok);
            Exit_Command();
            std::exit(5);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(File("TLX.INI")));
    EXPECT_TRUE(fs::exists(File("TLXS.INI")));
}

TEST_F(SettingsTest, ThePrintFileFollowsAChangedSelectionBeforeTheEnd) {
    Set_Print_List_Changed(true);
    Script(Cancel());
    Settings_Sheet(0x22);
    EXPECT_TRUE(Print_List_Changed());
    Script(Ok());
    Settings_Sheet(0x22);
    EXPECT_FALSE(Print_List_Changed());
}

TEST_F(SettingsTest, TheCentreFollowsAMoveAlsoOnCancel) {
    int cx = 0, cy = 0;
    Settings_Sheet_Centre(&cx, &cy);
    EXPECT_EQ(cx, -1);
    static bool moved;
    moved = false;
    // The move comes on the sheet's first pass of its event wait, before the click.
    Define_Call_Allways_Function([] {
        if (!moved) plat::Sheet_Move(30, 20), moved = true;
    });
    Activate_Call_Allways_Function(1);
    Script(Script_Click(x0 + 30 + 18 + 10, y0 + 20 + 254 + 9));
    EXPECT_EQ(Settings_Sheet(0x22), 0);
    ASSERT_TRUE(moved);
    Settings_Sheet_Centre(&cx, &cy);
    EXPECT_EQ(cx, NPIXEL_X / 2 + 30);
    EXPECT_EQ(cy, NPIXEL_Y / 2 + 20);
    // The next opening stands there: its cancel button is 30, 20 further.
    Activate_Call_Allways_Function(0);
    Define_Call_Allways_Function(nullptr);
    Script(Script_Click(x0 + 30 + 18 + 10, y0 + 20 + 254 + 9));
    EXPECT_EQ(Settings_Sheet(0x22), 0);
}

TEST(MemoryReport, TheThreeLines) {
    struct Case {
        double start, now;
        const char* share;
    } cases[] = {
        {2000000, 1500000, "ist zu 25.0% belegt"},
        {3000, 2999, "ist zu 0.0% belegt"},
        {1000, 333, "ist zu 66.7% belegt"},
        {0, 0, "ist zu 0.0% belegt"}, // no start figure: 0 %
    };
    for (const Case& c : cases) {
        const Memory_Report_Lines r = Memory_Usage_Lines(c.start, c.now);
        EXPECT_STREQ(r.line[0], "Der verf\x81gbare Hauptspeicher");
        char figure[64];
        std::snprintf(figure, sizeof figure, "(%.3f Byte)", c.start);
        EXPECT_STREQ(r.line[1], figure);
        EXPECT_STREQ(r.line[2], c.share) << c.start << " " << c.now;
    }
    const Memory_Report_Lines r = Memory_Usage_Lines(2000000, 1500000);
    EXPECT_STREQ(r.line[1], "(2000000.000 Byte)");
}

// The memory report and the help viewer as message boxes in the program's log.
TEST_F(SettingsTest, TheMemoryReportAndTheHelpInTheLog) {
    const std::string log = dir + "/log.txt";
    setenv("VEMO_LOG", log.c_str(), 1);
    Note_Start_Memory();
    Show_Memory_Usage();
    Help_Command();
    unsetenv("VEMO_LOG");
    const std::string text = Read_Whole_File(log);
    EXPECT_NE(text.find("Hauptspeicher"), std::string::npos) << text;
    EXPECT_NE(text.find(" Byte)"), std::string::npos) << text;
    EXPECT_NE(text.find("% belegt"), std::string::npos) << text;
    EXPECT_NE(text.find("Hilfe"), std::string::npos) << text;
}

// The program on the chain's square plate, closed through its close box: "speichern" for the
// view description writes TLXS.INI with the result layer's records; a cancelled sheet keeps it
// byte for byte (and the frame stays until the script ends); "auf Standardwerte setzen" deletes
// it.
TEST(SettingsProgram, TheCloseBoxDecidesTheSettingsFiles) {
    const fs::path chain = Run_Square_Chain("tlx_settings_chain");
    const fs::path d = Fresh_Test_Dir("tlx_settings_run");
    for (const auto& e : fs::directory_iterator(chain))
        if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename());
    // The sheet in the middle of the 640 x 480 frame.
    const int x0 = 320 - 115, y0 = 240 - 141;
    auto click = [](int x, int y) { return Script_Click(x, y); };
    auto run = [&](const std::string& answer) {
        // (The start-up sheet presents its frame and its six status fields first.)
        Write_Whole_File(d / "script", "frame 9\nclose\n" + answer);
        const std::string command =
            "cd " + d.string() + " && VEMO_HEADLESS=1 VEMO_PNG_DIR=" + d.string() +
            " VEMO_INPUT_SCRIPT=" + (d / "script").string() + " timeout 120 " + SUITE_BINARY_DIR +
            "/talmurix/talmurix " + (d / "QUAD").string() + " > /dev/null 2>&1";
        return std::system(command.c_str());
    };
    const std::string ok = click(x0 + 187 + 10, y0 + 254 + 9);
    const std::string cancel = click(x0 + 18 + 10, y0 + 254 + 9);
    EXPECT_EQ(run(click(x0 + 42, y0 + 176 + 6) + ok), 0);
    const fs::path desc = d / "QUADTLXS.INI";
    ASSERT_TRUE(fs::exists(desc));
    const std::string written = Read_Whole_File(desc);
    EXPECT_NE(written.find("0x100001"), std::string::npos) << written;
    EXPECT_EQ(run(click(x0 + 42, y0 + 176 + 44 + 6) + cancel), 0);
    EXPECT_EQ(Read_Whole_File(desc), written);
    EXPECT_EQ(run(click(x0 + 42, y0 + 176 + 44 + 6) + ok), 0);
    EXPECT_FALSE(fs::exists(desc));
    EXPECT_FALSE(fs::exists(d / "QUADTLQZ.TMP"));
}
