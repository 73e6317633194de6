// Display, plane, zoom and preset commands of the graphic window: the quantity command with
// its sheet, the zoom commands on a box of 100 x 40 (inside and outside a menu), the presets of
// the settings files and of the user's key file, and the switch.
#include "talmurix/app/tlx_viewcmds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/registry/tlx_registry.h"
#include "talmurix/present/tlx_iniblock.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/registry/tlx_viewmenus.h"
#include "talmurix/app/tlx_namedsets.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/core.h"
#include "vemowin/store.h"
#include "vemowin/ui.h"
#include "workfile.h"

namespace fs = std::filesystem;

namespace {

struct Sheet_Calls {
    bool open = false;
    int opens = 0, refreshes = 0;
} calls;

const Quantity_Sheet Test_Sheet = {[] { return calls.open ? 1 : 0; },
                                   [] {
                                       ++calls.opens;
                                       calls.open = true;
                                   },
                                   [] { ++calls.refreshes; }};

ViewSelectionListRow Row(const char* text) {
    return {text, nullptr, 1, -1, -1, nullptr, nullptr};
}

struct CommandTest : GraphicWindowTest {
    std::vector<ViewSelectionListRow> rows{Row("nx"), Row("ny"), Row("nxy")};
    ViewSelectionList list{};
    void SetUp() override {
        GraphicWindowTest::SetUp();
        Menu_Node_Init(&list, "Konturen", nullptr, 20, 100, 50);
        for (ViewSelectionListRow& r : rows)
            Menu_List_Add(&list, &r);
        Set_Menu_Sheet_Screen(PixelRect{0, 0, int16_t(NPIXEL_X - 1), int16_t(NPIXEL_Y - 1), 0});
        calls = Sheet_Calls();
        Switch_Off_Command();
    }
    void TearDown() override {
        CurrentQuantityLists[QL_Contours] = nullptr;
        Set_Quantity_Sheet(QL_Contours, nullptr);
        GraphicWindowTest::TearDown();
    }
    // The pop-up list at the mouse (100, 100): a click on row k.
    static std::string Choose(int k) {
        const int y = 100 + 38 + 2 + 13 * k + 5;
        return "mouse 100 100\n" + Script_Click(120, y);
    }
    void Rect(float r[4]) { view->getWorldRect(&r[0], &r[1], &r[2], &r[3]); }
};

} // namespace

TEST_F(CommandTest, TheQuantityCommandOpensOrRefreshesItsSheet) {
    CurrentQuantityLists[QL_Contours] = &list;
    Set_Quantity_Sheet(QL_Contours, &Test_Sheet);
    list.current = 0;
    // The current quantity again with the sheet closed: the sheet opens.
    Script(Choose(0));
    Contour_Command();
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(calls.opens, 1);
    // The same quantity with the sheet open: nothing.
    Script(Choose(0));
    Contour_Command();
    EXPECT_EQ(calls.opens, 1);
    EXPECT_EQ(calls.refreshes, 0);
    // Another quantity with the sheet open: it is refreshed.
    Script(Choose(2));
    Contour_Command();
    EXPECT_EQ(list.current, 2);
    EXPECT_EQ(calls.refreshes, 1);
    EXPECT_EQ(calls.opens, 1);
    // Cancel: the list and the sheet stay as they are.
    Script("mouse 100 100\nkey 27\n");
    Contour_Command();
    EXPECT_EQ(list.current, 2);
    EXPECT_EQ(calls.refreshes, 1);
    EXPECT_EQ(calls.opens, 1);
    // Without a list, or without a view, nothing happens.
    CurrentQuantityLists[QL_Contours] = nullptr;
    Contour_Command();
    CurrentQuantityLists[QL_Contours] = &list;
    Current_Graphic_View = nullptr;
    Script(Choose(1));
    Contour_Command();
    EXPECT_EQ(list.current, 2);
    Current_Graphic_View = view;
}

TEST_F(CommandTest, LargerTwiceLeavesAQuarterAroundTheMouse) {
    float r[4];
    Rect(r);
    const float w = r[2] - r[0], h = r[3] - r[1];
    ASSERT_GT(w, 0);
    // The mouse over the view: its world point becomes the centre.
    const PixelRect& V = Screen_Layout.View_Area;
    const int mx = V.x0 + (V.x1 - V.x0) / 3, my = V.y0 + (V.y1 - V.y0) / 3;
    const Vec2 at = view->pixelToWorld(mx - view->pixelOffsetX, my - view->pixelOffsetY);
    Script("mouse " + std::to_string(mx) + " " + std::to_string(my) + "\n");
    Zoom_In_Command();
    Zoom_In_Command();
    Rect(r);
    EXPECT_NEAR(r[2] - r[0], w / 4, 1e-3 * w);
    EXPECT_NEAR(r[3] - r[1], h / 4, 1e-3 * h);
    EXPECT_NEAR(0.5f * (r[0] + r[2]), at.x, 1e-3 * w);
    EXPECT_NEAR(0.5f * (r[1] + r[3]), at.y, 1e-3 * h);
    EXPECT_EQ(view->autoFitOn, 0);
    // "kleiner" doubles them again.
    Zoom_Out_Command();
    Rect(r);
    EXPECT_NEAR(r[2] - r[0], w / 2, 1e-3 * w);
    EXPECT_NEAR(r[3] - r[1], h / 2, 1e-3 * h);
    // "anpassen" and "automatisch" give the whole extent back.
    Zoom_Fit_Command();
    float f[4];
    Rect(f);
    view->fitOnce();
    float whole[4];
    Rect(whole);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(f[k], whole[k], 1e-3 * w) << k;
    Zoom_In_Command();
    Zoom_Automatic_Command();
    EXPECT_EQ(view->autoFitOn, 1);
    Rect(f);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(f[k], whole[k], 1e-3 * w) << k;
}

TEST_F(CommandTest, FromTheMenuTheZoomKeepsTheCentre) {
    float r[4];
    Rect(r);
    const float cx = 0.5f * (r[0] + r[2]), cy = 0.5f * (r[1] + r[3]), w = r[2] - r[0];
    QRNMenuEntry entry{"gr\x94\xe1"
                       "er",
                       0,
                       0,
                       "in",
                       0,
                       [](int, int) {
                           Zoom_In_Command();
                           return 0;
                       }};
    QRNMenu menu{1, 0, 0, 0, 0, &entry};
    Script("mouse 300 300\nkey 336\nkey 13\n");
    EXPECT_EQ(Menue_Manager(&menu), 1);
    EXPECT_EQ(IsInsideQRNExecMenu(), 0);
    Rect(r);
    EXPECT_NEAR(r[2] - r[0], w / 2, 1e-3 * w);
    EXPECT_NEAR(0.5f * (r[0] + r[2]), cx, 1e-3 * w);
    EXPECT_NEAR(0.5f * (r[1] + r[3]), cy, 1e-3 * w);
}

TEST_F(CommandTest, PresetsLoadAndStore) {
    const std::string prefix = dir + "/C";
    ASSERT_TRUE(Set_Work_Folder(prefix.c_str()));
    setenv("DRAM", dir.c_str(), 1);
    Close_Dram_Key_File();
    SystemProps& s = display.system;
    // "letzte gespeicherte Einstellungen": the component's TLX.INI.
    s.azimuth = 40;
    ASSERT_TRUE(view->writeIniFile(1, 0xffffff));
    s.azimuth = 1;
    Load_Last_Settings_Command();
    EXPECT_FLOAT_EQ(s.azimuth, 40);
    // The desktop entry of the key file: stored, then loaded.
    s.azimuth = 55;
    Store_Desktop_Settings_Command();
    s.azimuth = 2;
    Load_Desktop_Settings_Command();
    EXPECT_FLOAT_EQ(s.azimuth, 55);
    EXPECT_FALSE(fs::exists(prefix + "ITLX.TMP"));
    Close_Dram_Key_File();
    unsetenv("DRAM");
    // "globale Voreinstellungen": the installation's file of the application number, even with
    // the component's TLX.INI there; once TLX.INI is gone the last settings fall back to it.
    const fs::path program = plat::Map_Path(CurOb_Programpath());
    char numbered[32];
    std::snprintf(numbered, sizeof numbered, "TLX%5.5d.INI", CurOb_Application_Number());
    const fs::path installed = program / numbered;
    ASSERT_FALSE(fs::exists(installed));
    s.azimuth = 65;
    ASSERT_TRUE(view->writeIniFile(2, 0xffffff));
    fs::copy_file(prefix + "ITLX.TMP", installed);
    fs::remove(prefix + "ITLX.TMP");
    s.azimuth = 3;
    Load_Global_Defaults_Command();
    EXPECT_FLOAT_EQ(s.azimuth, 65);
    s.azimuth = 3;
    Load_Last_Settings_Command();
    EXPECT_FLOAT_EQ(s.azimuth, 40);
    fs::remove(prefix + "TLX.INI");
    Load_Last_Settings_Command();
    EXPECT_FLOAT_EQ(s.azimuth, 65);
    fs::remove(installed);
}

TEST(SwitchCommands, OnOffToggle) {
    Switch_Off_Command();
    EXPECT_EQ(Switch_State(), 0);
    Switch_Toggle_Command();
    EXPECT_EQ(Switch_State(), 1);
    Switch_On_Command();
    EXPECT_EQ(Switch_State(), 1);
    Switch_Toggle_Command();
    EXPECT_EQ(Switch_State(), 0);
}

TEST(ForwardToCallback, OneWithoutACallback) {
    int seen = 0;
    EXPECT_EQ(Forward_To_Callback(&seen, nullptr), 1);
    Member_Callback_Record none{nullptr, nullptr};
    EXPECT_EQ(Forward_To_Callback(&seen, &none), 1);
    Member_Callback_Record record{[](void* member, void* data) {
                                      *static_cast<int*>(member) = *static_cast<int*>(data);
                                      return 7;
                                  },
                                  nullptr};
    int value = 42;
    record.data = &value;
    EXPECT_EQ(Forward_To_Callback(&seen, &record), 7);
    EXPECT_EQ(seen, 42);
}

// The zoom menu of the graphic window runs the commands: "grÃ¶ÃŸer" chosen in the menu halves the
// window about its centre (the mouse stands on the menu).
TEST_F(CommandTest, TheZoomMenuRunsTheCommands) {
    float r[4];
    Rect(r);
    const float cx = 0.5f * (r[0] + r[2]), w = r[2] - r[0];
    Script("mouse 300 300\nkey 336\nkey 13\n");
    EXPECT_EQ(Run_Menu_Manager(View_Zoom_Menu()), 1);
    Rect(r);
    EXPECT_NEAR(r[2] - r[0], w / 2, 1e-3 * w);
    EXPECT_NEAR(0.5f * (r[0] + r[2]), cx, 1e-3 * w);
    // The switch under "automatisch": "umschalten".
    Switch_Off_Command();
    Script("mouse 300 300\nkey 336\nkey 336\nkey 336\nkey 13\n");
    EXPECT_EQ(Run_Menu_Manager(View_Switch_Menu()), 3);
    EXPECT_EQ(Switch_State(), 1);
}

// The menu bar's title "Ausschnitt" runs the manual zoom itself: a rectangle dragged over the
// middle third of the view becomes the window; asked for on its arrow, the title opens the zoom
// group instead, whose "größer" halves the window about its centre.
TEST_F(CommandTest, TheZoomTitleZoomsByHandAndItsArrowOpensTheZoomGroup) {
    Frame_Menus_On = 1;
    Set_Frame_Menu_Bar(View_Bar_Group(Bar_Menu_Bar));
    auto run = [this](const std::string& script) {
        Script(script);
        QRNMessage m;
        InitQRNMessage(&m, 0);
        EXPECT_EQ(GetQRNMessage(QRN_EV_MENU | QRN_EV_TIMEOUT, &m), QRN_EV_MENU) << script;
        Run_Frame_Menu_Event();
    };
    float r[4];
    Rect(r);
    const float w = r[2] - r[0], cx = 0.5f * (r[0] + r[2]), cy = 0.5f * (r[1] + r[3]);
    const PixelRect& V = Screen_Layout.View_Area;
    const int x0 = V.x0 + (V.x1 - V.x0) / 3, x1 = V.x0 + 2 * (V.x1 - V.x0) / 3;
    const int y0 = V.y0 + (V.y1 - V.y0) / 3, y1 = V.y0 + 2 * (V.y1 - V.y0) / 3;
    const Vec2 a = view->pixelToWorld(x0 - view->pixelOffsetX, y0 - view->pixelOffsetY);
    const Vec2 b = view->pixelToWorld(x1 - view->pixelOffsetX, y1 - view->pixelOffsetY);
    run("menu Ausschnitt\ndrag " + std::to_string(x0) + " " + std::to_string(y0) + " " +
        std::to_string(x1) + " " + std::to_string(y1) + "\n");
    Rect(r);
    EXPECT_NEAR(r[0], std::min(a.x, b.x), 0.01f * w);
    EXPECT_NEAR(r[2], std::max(a.x, b.x), 0.01f * w);
    EXPECT_NEAR(0.5f * (r[0] + r[2]), cx, 0.02f * w);
    EXPECT_NEAR(0.5f * (r[1] + r[3]), cy, 0.02f * w);
    const float zoomed = r[2] - r[0];
    EXPECT_LT(zoomed, 0.4f * w);
    // The arrow: the zoom group at the title, its first row "größer".
    run("pull Ausschnitt\nkey 336\nkey 13\n");
    Rect(r);
    EXPECT_NEAR(r[2] - r[0], zoomed / 2, 1e-3 * w);
    Set_Frame_Menu_Bar(nullptr);
    Frame_Menus_On = 0;
}

// "auswÃ¤hlen": the dialog of named settings (300 x 200 in the middle of the screen: name field
// at (16, 130), cancel at (16, 166), "speichern" at (110, 166), "laden" at (210, 166)) stores
// the view's settings under the name typed and loads them back by it; cancelled, nothing
// changes.
TEST_F(CommandTest, ChoosingStoredSettingsStoresAndLoadsANamedEntry) {
    const std::string prefix = dir + "/C";
    ASSERT_TRUE(Set_Work_Folder(prefix.c_str()));
    setenv("DRAM", dir.c_str(), 1);
    Close_Dram_Key_File();
    SystemProps& s = display.system;
    const int left = NPIXEL_X / 2 - 150, top = NPIXEL_Y / 2 - 100;
    // The name "A1" typed into the name field.
    const std::string name = Script_Click(left + 40, top + 139) + "key 65\nkey 49\nkey 13\n";
    const struct {
        const char* what;
        std::string script;
        float before, after;
    } steps[] = {
        {"store", name + Script_Click(left + 118, top + 174), 25, 25},
        {"load", name + Script_Click(left + 218, top + 174), 7, 25},
        {"cancel", name + Script_Click(left + 24, top + 174), 8, 8},
    };
    for (const auto& step : steps) {
        s.azimuth = step.before;
        Script(step.script);
        Choose_Stored_View_Settings();
        EXPECT_FLOAT_EQ(s.azimuth, step.after) << step.what;
    }
    // One entry of the settings' key type, under the name typed.
    QRNKeyData cursor{};
    ASSERT_EQ(QRNKeyFileFirst(Open_Dram_Key_File(), Settings_Key_Record_Type, &cursor), 0);
    EXPECT_STREQ(QRNKeyDataKey(&cursor), "A1");
    EXPECT_NE(QRNKeyFileNext(&cursor), 0);
    EXPECT_FALSE(fs::exists(prefix + "ITLX.TMP"));
    Close_Dram_Key_File();
    unsetenv("DRAM");
}
