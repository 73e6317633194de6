#include "vemoextr/editors/nchwsheet.h"

#include "vemoextr/editors/nchwedit.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"

#include <gtest/gtest.h>

#include <iterator>

#include <string>

#include <fstream>

#include <filesystem>

namespace {

struct SettingsSheet : ::testing::Test {
    NchwGlobalSettings saved;
    void SetUp() override {
        saved = Nchw_Settings();
        Nchw_Settings() = NchwGlobalSettings{};
        Nchw_Free_All();
        plat::Input_Reset();
    }
    void TearDown() override {
        Nchw_Settings() = saved;
        plat::Input_Reset();
    }
};

TEST_F(SettingsSheet, EurocodeWithoutVerificationsPresetsTheMaskEvenOnCancel) {
    Nchw_Settings().families = 0x3F;
    EXPECT_EQ(Nchw_Global_Settings_Sheet(), 0); // nobody there: cancel
    EXPECT_EQ(Nchw_Settings().auto_rules, 11);
    NchwSettingsWork w;
    Nchw_Settings().auto_rules = 0;
    Nchw_New_Record();
    Nchw_Settings_Work_Begin(&w, 1);
    EXPECT_EQ(Nchw_Settings().auto_rules, 0); // a verification exists: no preset
    Nchw_Free_All();
}

TEST_F(SettingsSheet, StandardSwitchesForceTheirValues) {
    NchwSettingsWork w;
    Nchw_Settings_Work_Begin(&w, 0);
    w.s.service_class = 2; // class 3
    w.s.kmod[0] = 9;
    w.concrete_standard = 1;
    w.s.concrete[0] = 7;
    w.s.deflection[0] = 1;
    Nchw_Settings_Work_Standards(&w);
    const double kmod3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int i = 0; i < 5; i++)
        EXPECT_DOUBLE_EQ(w.s.kmod[i], kmod3[i]);
    EXPECT_DOUBLE_EQ(w.s.kdef, 2.0);
    EXPECT_DOUBLE_EQ(w.s.concrete[0], 1.5);
    EXPECT_DOUBLE_EQ(w.s.concrete[3], 1.0);
    EXPECT_DOUBLE_EQ(w.s.deflection[0], 300);
    w.rule_bits[0] = 1;
    w.rule_bits[3] = 1;
    Nchw_Settings_Work_Store(&w);
    EXPECT_EQ(Nchw_Settings().auto_rules, 9);
    EXPECT_DOUBLE_EQ(Nchw_Settings().kmod[4], 0.9);
}

TEST_F(SettingsSheet, OkStoresTheWorkingSetWithItsStandards) {
    Nchw_Settings().families = 0x1F; // no Eurocode: no preset
    Nchw_Settings().service_class = 2;
    Nchw_Settings().kmod[2] = 5.0;
    // A first run places the sheet; then OK is clicked.
    Nchw_Global_Settings_Sheet();
    int x0, y0, x1, y1;
    Nchw_Settings_Sheet_Ok_Button(&x0, &y0, &x1, &y1);
    ASSERT_GT(x1, x0);
    // On the 640 x 480 screen the sheet takes the screen's height: its OK button is on it.
    EXPECT_EQ(NPIXEL_Y, 480);
    EXPECT_LT(y1, NPIXEL_Y);
    int x = (x0 + x1) / 2, y = (y0 + y1) / 2;
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, x, y);
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, x, y);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, x, y);
    EXPECT_EQ(Nchw_Global_Settings_Sheet(), 1);
    EXPECT_DOUBLE_EQ(Nchw_Settings().kmod[2], 0.65);
    EXPECT_DOUBLE_EQ(Nchw_Settings().kdef, 2.0);
    EXPECT_EQ(Nchw_Settings().auto_rules, 0);
}

// The sheet's foot: cancel, help and OK with their faces, named for a script; the help button
// asks for the editor's help page XNCHW_GLOBAL, cancel leaves the settings.
TEST_F(SettingsSheet, TheFootHoldsCancelHelpAndOk) {
    const std::string dir = testing::TempDir() + "/nchwsheet_foot";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/script") << "click \"Hilfe\"\n"
                                      "sleep 50\nclick \"Abbrechen\"\n";
    std::filesystem::remove(dir + "/log");
    setenv("VEMO_INPUT_SCRIPT", (dir + "/script").c_str(), 1);
    setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
    plat::Input_Reset();
    Nchw_Settings().service_class = 2;
    EXPECT_EQ(Nchw_Global_Settings_Sheet(), 0);
    unsetenv("VEMO_INPUT_SCRIPT");
    unsetenv("VEMO_LOG");
    std::ifstream in(dir + "/log");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Hilfe: XNCHW_GLOBAL"), std::string::npos) << log;
    EXPECT_EQ(log.find("nicht gefunden"), std::string::npos) << log;
    EXPECT_EQ(Nchw_Settings().service_class, 2);
    std::filesystem::remove_all(dir);
}

} // namespace
