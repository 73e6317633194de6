// Move windows: icons and panels, their callbacks, the clicks they take, hiding, showing,
// repairing and moving them; drop-down and single-step string lists; sheet texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

class MoveWin : public ::testing::Test {
  protected:
    std::string script;
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_INPUT_SCRIPT");
        Exit_Grafik_Mode();
        Init_Grafik_Mode();
        plat::Sheet_Reset();
        Init_Move_Wins();
        plat::Input_Reset();
        script = "/tmp/movewin_test_" + std::to_string(getpid());
        pxFgc(Nearest_RGB_Color(0, 128, 0));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override {
        Init_Move_Wins();
        plat::Sheet_Reset();
        Exit_Grafik_Mode();
        unsetenv("VEMO_INPUT_SCRIPT");
        unlink(script.c_str());
    }
    void Script(const std::string& text) {
        std::ofstream(script) << text;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    }
    // The script's next press, taken as the frame's loop takes it before Check_Move_Wins.
    void Press(int x, int y, int rx, int ry) {
        Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
               std::to_string(rx) + " " + std::to_string(ry) + "\n");
        ASSERT_EQ(Get_Mouse_Event(), 1);
        ASSERT_TRUE(M_LEFT);
    }
};

constexpr uint32_t kGreen = 0x008000;

// A 20 x 20 icon: the outline a frame, the filling a square inside it.
unsigned char outline_bits[60], fill_bits[60];
const PSButtonImage outline_image{20, 20, 3, outline_bits};
const PSButtonImage fill_image{20, 20, 3, fill_bits};
void Make_Icon() {
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            auto set = [&](unsigned char* b) { b[y * 3 + x / 8] |= (unsigned char)(0x80 >> (x % 8)); };
            if (x == 0 || y == 0 || x == 19 || y == 19) set(outline_bits);
            if (x >= 5 && x < 15 && y >= 5 && y < 15) set(fill_bits);
        }
}

int window = 0;
int builds = 0, redraws = 0, events = 0, last_event = 0;
int button = 0, list = 0, selection = 0;
const char* entries[] = {"eins", "zwei", "drei"};

int On_Event(int event) {
    ++events;
    last_event = event;
    return 0;
}

// The panel 120 x 80 at (300, 200): a button (action 5) and a single-step list of three entries.
void Build() {
    ++builds;
    Set_Move_Win_Start_Position(window, 300, 200, 419, 279);
    Set_Move_Win_to_Prop_Sheet(window, 4, On_Event);
    Draw_Funny_Text_to_PS(310, 270, "TITEL", 0, 2);
    button = Add_Single_Button_to_PS(390, 240, 5, 1, 0, SYMBOLIC_MORE_RASTER, 0);
    list = Add_Stringlist_to_PS(310, 215, 1, 0, 6, 3, 3, &selection);
    Add_SingleStep_to_Stringlist(list);
    for (const char* e : entries) Fill_Stringlist_of_PS(list, BLACK_CI, e);
    Activate_Move_Win(window);
}

void Redraw() { ++redraws; }

void Define() {
    Make_Icon();
    builds = redraws = events = last_event = 0;
    selection = 0;
    window = Define_Move_Win(0, &outline_image, &fill_image);
    Set_Move_Win_Panel_Control(window, 10, 100, Build, Redraw);
}

TEST_F(MoveWin, AnIconExpandsIntoItsPanelAndBack) {
    Define();
    ASSERT_GT(window, 0);
    EXPECT_EQ(plat::Move_Win_Count(), 1);
    EXPECT_EQ(Move_Win_Is_Icon(window), 1);
    EXPECT_EQ(Move_Win_Is_Visible(window), 1);
    // The icon's filling in the middle of its 20 x 20 picture inside a two-pixel frame.
    EXPECT_EQ(plat::Gfx_Pixel(10 + 2 + 10, 100 + 2 + 10), 0x0080C0u);
    EXPECT_EQ(plat::Gfx_Pixel(10 + 2, 100 + 2), 0x000000u);  // outline
    int x, y;
    Inquire_Move_Win_Position(window, &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 100);

    // A click on the icon builds the panel; the icon's place shows the screen again.
    Press(15, 105, 15, 105);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Move_Win_Is_Icon(window), 0);
    EXPECT_EQ(plat::Gfx_Pixel(10 + 12, 100 + 12), kGreen);
    Inquire_Move_Win_Position(window, &x, &y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 200);
    EXPECT_NE(plat::Gfx_Pixel(350, 250), kGreen);  // the panel

    // A click beside everything is not a window's.
    Press(600, 20, 600, 20);
    EXPECT_EQ(Check_Move_Wins(), 0);

    // The iconise box in the top right corner.
    int x0, y0, x1, y1;
    ASSERT_TRUE(plat::Move_Win_Rectangle(window, &x0, &y0, &x1, &y1));
    Press(x1 - 6, y0 + 6, x1 - 6, y0 + 6);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(Move_Win_Is_Icon(window), 1);
    EXPECT_EQ(plat::Gfx_Pixel(350, 250), kGreen);  // the screen under the panel is back

    // Show_Move_Win expands it again; Undefined_Move_Win takes it away whole.
    Show_Move_Win(window);
    EXPECT_EQ(builds, 2);
    Undefined_Move_Win(window);
    EXPECT_EQ(plat::Gfx_Pixel(350, 250), kGreen);
    EXPECT_EQ(plat::Move_Win_Count(), 0);
    EXPECT_EQ(Move_Win_Is_Icon(window), 1);
    EXPECT_EQ(Move_Win_Is_Visible(window), 0);
}

// A window by its name: the click presses its icon; a window line waits for its panel, so
// that the key after it comes once the panel shows.
TEST_F(MoveWin, AWindowIsExpandedAndAwaitedByItsName) {
    Define();
    plat::Name_Move_Win(window, "Legende");
    Script("window Legende\nkey 'k'\n");
    EXPECT_EQ(hitkey(), -1); // an icon is no window shown
    Script("click \"legende\"\nwindow Legende\nkey 'k'\n");
    while (!M_LEFT && Get_Mouse_Event()) {
    }
    ASSERT_TRUE(M_LEFT);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(Move_Win_Is_Icon(window), 0);
    EXPECT_EQ(hitkey(), 'k');
    getkey();
}

TEST_F(MoveWin, ControlsOfThePanelReachTheEventCallback) {
    Define();
    Show_Move_Win(window);
    // The button: its action.
    Press(395, 245, 395, 245);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(last_event, 5);
    // Released beside it: nothing.
    Press(395, 245, 600, 400);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(events, 1);
    // The lower step arrow of the list (right of its six characters): the next entry.
    const int arrow_x = 310 + 8 * 6 + 6 + 6, lower_y = 215 + 14;
    Press(arrow_x, lower_y, arrow_x, lower_y);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(last_event, list);
    EXPECT_EQ(selection, 1);
    Press(arrow_x, lower_y, arrow_x, lower_y);
    Check_Move_Wins();
    Press(arrow_x, lower_y, arrow_x, lower_y);
    Check_Move_Wins();
    EXPECT_EQ(selection, 2);  // no wrapping past the last
    Press(arrow_x, 216, arrow_x, 216);
    Check_Move_Wins();
    EXPECT_EQ(selection, 1);
    // The row opens the drop-down below it; a click on its first row chooses it.
    const int row_y = 215 + 17 + 2 + 5;
    const uint32_t before = plat::Gfx_Pixel(320, row_y);
    Script("press 320 220\nrelease 320 220\npress 320 " + std::to_string(row_y) + "\nrelease 320 " +
           std::to_string(row_y) + "\n");
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(plat::Gfx_Pixel(320, row_y), before);  // the drop-down is gone again
    // The panel's sheet is off the stack between the callbacks.
    EXPECT_EQ(Add_Single_Button_to_PS(0, 0, 1, 1, 0, nullptr, 0), 0);
}

TEST_F(MoveWin, ADragBesideTheControlsMovesThePanel) {
    Define();
    Show_Move_Win(window);
    const uint32_t title = plat::Gfx_Pixel(311, 268);
    Script("press 305 275\nmouse 325 285\nrelease 345 295\n");
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(Check_Move_Wins(), 1);
    int x, y;
    Inquire_Move_Win_Position(window, &x, &y);
    EXPECT_EQ(x, 340);
    EXPECT_EQ(y, 220);
    EXPECT_EQ(plat::Gfx_Pixel(302, 202), kGreen);  // the old place shows the screen
    EXPECT_EQ(plat::Gfx_Pixel(311 + 40, 268 + 20), title);  // the panel moved whole
    EXPECT_EQ(builds, 1);
    // Its controls moved with it.
    Press(395 + 40, 245 + 20, 395 + 40, 245 + 20);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(last_event, 5);
    // The move-window area keeps it in.
    Set_Move_Win_Screen_Base(0, 0, 400, 400);
    Script("press 345 225\nrelease 645 225\n");
    ASSERT_EQ(Get_Mouse_Event(), 1);
    Check_Move_Wins();
    Inquire_Move_Win_Position(window, &x, &y);
    EXPECT_EQ(x, 400 - 119);
    Set_Move_Win_Screen_Base(0, 0, -1, -1);
}

TEST_F(MoveWin, HiddenWindowsComeBackAsTheyWere) {
    Define();
    Show_Move_Win(window);
    // Drawing into the panel from outside its callbacks, between Pop and Push.
    Pop_Move_Win_Prop_Sheet(window);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxRect(305, 255, 315, 265);
    Push_Move_Win_Prop_Sheet(window);
    Hide_Really_All_Move_Wins();
    EXPECT_EQ(Move_Win_Is_Visible(window), 0);
    EXPECT_EQ(Move_Win_Is_Icon(window), 0);  // still expanded
    EXPECT_EQ(plat::Gfx_Pixel(310, 260), kGreen);
    EXPECT_EQ(Check_Move_Wins(), 0);
    Show_All_Move_Wins();
    EXPECT_EQ(Move_Win_Is_Visible(window), 1);
    EXPECT_EQ(plat::Gfx_Pixel(310, 260), 0xFF0000u);
    EXPECT_EQ(builds, 1);  // shown from what it showed, not built again

    // Hidden by a rectangle, drawn over, repaired on top.
    Hide_Move_Wins_by_Rectangle(0, 0, 305, 205);
    EXPECT_EQ(Move_Win_Is_Visible(window), 0);
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Repair_Destroyed_Move_Wins();
    EXPECT_EQ(Move_Win_Is_Visible(window), 1);
    EXPECT_EQ(plat::Gfx_Pixel(310, 260), 0xFF0000u);
    Hide_Really_All_Move_Wins();
    EXPECT_EQ(plat::Gfx_Pixel(310, 260), 0x0000FFu);  // what was drawn meanwhile
    // A rectangle that misses it leaves it alone.
    Show_All_Move_Wins();
    Hide_Move_Wins_by_Rectangle(0, 0, 100, 100);
    EXPECT_EQ(Move_Win_Is_Visible(window), 1);
}

TEST_F(MoveWin, RefreshTakesWhatThePanelShowsNow) {
    Define();
    Show_Move_Win(window);
    selection = 2;
    Refresh_Move_Win(window);  // the list drawn with its new selection
    Hide_Really_All_Move_Wins();
    Show_All_Move_Wins();
    // The single row shows "drei" now: a black pixel of its text where "eins" had none.
    bool ink = false;
    for (int x = 312; x < 360; ++x)
        for (int y = 218; y < 229; ++y) ink = ink || plat::Gfx_Pixel(x, y) == 0;
    EXPECT_TRUE(ink);
    EXPECT_EQ(Get_Move_Win_Style(), 0);
}

// Texts drawn while a sheet is being defined come back with it; drawn on a shown sheet they
// are drawn at once.
TEST_F(MoveWin, SheetTextsAreKeptWhileTheSheetIsDefined) {
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, nullptr, 1, 0), 1);
    Draw_Funny_Text_to_PS(120, 150, "MMMM", 0, 2);
    EXPECT_EQ(plat::Gfx_Pixel(125, 145), kGreen);  // not drawn yet
    Activate_Prop_Sheet();
    bool ink = false;
    for (int x = 120; x < 152; ++x)
        for (int y = 140; y < 152; ++y) ink = ink || plat::Gfx_Pixel(x, y) == 0;
    EXPECT_TRUE(ink);
    Undefine_Prop_Sheet();
    EXPECT_EQ(plat::Gfx_Pixel(125, 145), kGreen);
}

// Quick_Check_Prop_Sheet takes a press on a string list of the top sheet as a pick.
TEST_F(MoveWin, AQuickCheckPicksFromAList) {
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 300, 300, 1, 0, nullptr, 1, 0), 1);
    int sel = 0;
    const int h = Add_Stringlist_to_PS(110, 140, 1, 0, 6, 3, 3, &sel);
    for (const char* e : entries) Fill_Stringlist_of_PS(h, BLACK_CI, e);
    Activate_Prop_Sheet();
    Press(120, 140 + 2 + 13 + 5, 120, 140 + 2 + 13 + 5);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), h);
    EXPECT_EQ(sel, 1);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// Text columns of a table: filled, typed into, a new row from a text, read back.
TEST_F(MoveWin, TextColumnsOfATable) {
    ASSERT_EQ(Define_Prop_Sheet(50, 50, 450, 350, 1, 0, nullptr, 1, 0), 1);
    const int t = Add_Tabel_to_PS(60, 60, 5, 0);
    const int number = Add_Doub_Column_to_Tabel(-1, t, 3, "%3.0f", 0);
    const int name = Add_Text_Column_to_Tabel(-1, t, 10);
    Set_Tabel_Column_ReturnCode(t, name, 4);
    Fill_Doub_Column_of_Tabel(t, number, 7);
    Fill_Text_Column_of_Tabel(t, name, "Schnitt");
    EXPECT_EQ(Inquire_Tabel_Length(t), 1);
    EXPECT_STREQ(Get_Text_Column_of_Tabel(t, name, 0), "Schnitt");
    EXPECT_STREQ(Get_Text_Column_of_Tabel(t, name, 3), "");
    EXPECT_STREQ(Get_Text_Column_of_Tabel(t, number, 0), "");  // no text column
    Activate_Prop_Sheet();
    // The name cell of the second row (after the last): a new row with that name.
    const int nx = 60 + 32 + 10, row2 = 60 + 16 + 8;
    Script("press " + std::to_string(nx) + " " + std::to_string(row2) + "\nrelease " +
           std::to_string(nx) + " " + std::to_string(row2) + "\nkey 'A'\nkey 13\n");
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(Inquire_Tabel_Length(t), 2);
    EXPECT_STREQ(Get_Text_Column_of_Tabel(t, name, 1), "A");
    EXPECT_EQ(Get_Doub_Column_of_Tabel(t, number, 1), 0);
    Clear_Tabel(t);
    EXPECT_EQ(Inquire_Tabel_Length(t), 0);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// Style 1: a header bar of 15 pixels above the panel with the title and the iconise box.
TEST_F(MoveWin, HeaderStyleOneAddsABarAboveThePanel) {
    plat::Set_Move_Win_Style(1);
    EXPECT_EQ(Get_Move_Win_Style(), 1);
    Define();
    Show_Move_Win(window);
    Set_Move_Win_Header_String(window, "KONTUREN");
    int x0, y0, x1, y1, x, y;
    ASSERT_TRUE(plat::Move_Win_Rectangle(window, &x0, &y0, &x1, &y1));
    Inquire_Move_Win_Position(window, &x, &y);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(y0, 185);
    EXPECT_EQ(y1, 279);
    EXPECT_EQ(plat::Gfx_Pixel(302, 186), 0x003C82u);  // the bar
    // Its iconise box sits in the bar.
    Press(x1 - 6, y0 + 5, x1 - 6, y0 + 5);
    EXPECT_EQ(Check_Move_Wins(), 1);
    EXPECT_EQ(Move_Win_Is_Icon(window), 1);
    EXPECT_EQ(plat::Gfx_Pixel(302, 186), kGreen);
    plat::Set_Move_Win_Style(0);
    // Init_Move_Wins takes the style from the environment.
    setenv("VEMO_MOVEWIN_STYLE", "1", 1);
    Init_Move_Wins();
    EXPECT_EQ(Get_Move_Win_Style(), 1);
    unsetenv("VEMO_MOVEWIN_STYLE");
    Init_Move_Wins();
    EXPECT_EQ(Get_Move_Win_Style(), 0);
}

}  // namespace
