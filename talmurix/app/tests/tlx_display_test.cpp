// Display set-up from the display keys, the start-up sheet's face and its busy wheel, probed
// in the frame buffer at 1024 x 768.
#include "talmurix/app/tlx_display.h"
#include "talmurix/present/tlx_pick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/present/tlx_contour.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_screen.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

const char* const Keys[] = {"MENUE.CI", "MENUE.CLKT", "SCREENSAVE.FUNC", "SCREENSAVE.DELAY",
                            "MOUSE.DCDT", "BUTTON.CI", "MENUE.SPACE"};

class DisplayTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* k : Keys) unsetenv(k);
    }
    void TearDown() override {
        for (const char* k : Keys) unsetenv(k);
    }
};

TEST_F(DisplayTest, Keys) {
    struct Case {
        const char* key;
        const char* value;  // none: unset
        double clickTime;
        bool saver;
        int delay;
        int menu[3];
    };
    const Case cases[] = {
        {"MENUE.CLKT", "5", 0.5, true, 120, {148, 116, 79}},
        {"MENUE.CLKT", nullptr, 0.3, true, 120, {148, 116, 79}},
        {"MENUE.CLKT", "x", 0.3, true, 120, {148, 116, 79}},
        {"SCREENSAVE.FUNC", "0", 0.3, false, 120, {148, 116, 79}},
        {"SCREENSAVE.DELAY", "30", 0.3, true, 30, {148, 116, 79}},
        {"MENUE.CI", "10 20 30", 0.3, true, 120, {10, 20, 30}},
        {"MENUE.CI", "10 20", 0.3, true, 120, {148, 116, 79}},
    };
    for (const Case& c : cases) {
        for (const char* k : Keys) unsetenv(k);
        if (c.value) setenv(c.key, c.value, 1);
        const Display_Keys k = Read_Display_Keys();
        const std::string what = std::string(c.key) + "=" + (c.value ? c.value : "(none)");
        EXPECT_DOUBLE_EQ(k.clickTime, c.clickTime) << what;
        EXPECT_EQ(k.screenSaver, c.saver) << what;
        EXPECT_EQ(k.screenSaverDelay, c.delay) << what;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(k.menuColour[i], c.menu[i]) << what;
    }
}

namespace {
int Choose(int first, int) { return first; }
} // namespace

// The menu spacing and the double-click time of the keys take effect: a click 53 pixels below
// the menu's top chooses the third entry at spacing 9 (22 pixels an entry) and the second at
// spacing 30 (43 pixels); a second press 500 ms after the first is a double click only with a
// double-click time of 0.8 s.
TEST_F(DisplayTest, MenuSpacingAndDoubleClickTimeTakeEffect) {
    const std::string script = (std::filesystem::temp_directory_path() / "tlx_display_events.txt").string();
    auto run = [&](const std::string& events) {
        std::ofstream(script) << events;
        setenv("VEMO_INPUT_SCRIPT", script.c_str(), 1);
        plat::Input_Reset();
    };
    QRNMenuEntry entries[3] = {{"eins", 1, 0, "a", 0, Choose}, {"zwei", 2, 0, "b", 0, Choose},
                               {"drei", 3, 0, "c", 0, Choose}};
    QRNMenu menu = {3, 13, 0, 0, 0, entries};
    const struct {
        const char* space;
        const char* dcdt;
        int entry;
        int doubled;
    } cases[] = {{nullptr, nullptr, 3, 0}, {"30", "8", 2, 1}};
    for (const auto& c : cases) {
        for (auto [key, value] : {std::pair{"MENUE.SPACE", c.space}, std::pair{"MOUSE.DCDT", c.dcdt}})
            value ? setenv(key, value, 1) : unsetenv(key);
        Setup_Display();
        run("press 120 153\nrelease 120 153\n");
        M_XPOS = 100, M_YPOS = 100;
        EXPECT_EQ(Menue_Manager(&menu), c.entry) << (c.space ? c.space : "9");
        // (The script's reset takes the mouse settings back: the set-up follows it.)
        run("press 10 10\nrelease 10 10\nsleep 500\ndpress 10 10\nrelease 10 10\n");
        Setup_Display();
        int doubled = 0;
        DOUBLE_CLICK = 0;
        for (int k = 0; k < 8 && Wait_For_Mouse_Event(); ++k) {
            doubled += M_LEFT && DOUBLE_CLICK;
            DOUBLE_CLICK = 0;
        }
        EXPECT_EQ(doubled, c.doubled) << (c.dcdt ? c.dcdt : "3");
    }
    unsetenv("VEMO_INPUT_SCRIPT");
    plat::Input_Reset();
    std::filesystem::remove(script);
    for (const char* k : Keys) unsetenv(k);
    Setup_Display();
}

// The set-up gives the sheets the menu colour of its key and their shadow of 7 pixels in dark
// grey (50, 50, 42) to the right and below; the screen under both comes back with the sheet.
TEST_F(DisplayTest, SheetsTakeTheMenuColourAndCastTheirShadow) {
    setenv("MENUE.CI", "10 20 30", 1);
    Init_Grafik_Mode();
    Setup_Display();
    const int ground = Nearest_RGB_Color(0, 128, 0);
    pxFgc(ground);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_GT(Define_Prop_Sheet(100, 100, 300, 200, 1, 0, "Schatten", 3, 1), 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(plat::Gfx_Pixel(200, 150), 0x0A141Eu);  // the face: 10, 20, 30
    EXPECT_EQ(plat::Gfx_Pixel(305, 150), 0x32322Au);  // the shadow right of the sheet
    EXPECT_EQ(plat::Gfx_Pixel(200, 205), 0x32322Au);  // and below it
    EXPECT_EQ(plat::Gfx_Pixel(305, 103), plat::Gfx_Rgb(ground));
    Undefine_Prop_Sheet();
    EXPECT_EQ(plat::Gfx_Pixel(305, 150), plat::Gfx_Rgb(ground));
    EXPECT_EQ(plat::Gfx_Pixel(200, 150), plat::Gfx_Rgb(ground));
    // The busy buttons: menu, sun, line, button, shadow, line while running, yellow at the end.
    const Busy_Button_Colours b = Inquire_Busy_Button_Colours();
    EXPECT_EQ((std::vector<int>{b.face, b.light, b.line, b.defined, b.shadow, b.running, b.ended}),
              (std::vector<int>{3, 5, 6, 2, 4, 6, 12}));
    unsetenv("MENUE.CI");
    plat::Sheet_Reset();
    Exit_Grafik_Mode();
}

TEST_F(DisplayTest, ScreenSaverOffStillActivates) {
    setenv("SCREENSAVE.FUNC", "0", 1);
    setenv("SCREENSAVE.DELAY", "30", 1);
    Activate_Screen_Care_Function(0);
    Setup_Display();
    EXPECT_EQ(Screen_Care_Function(), nullptr);
    EXPECT_EQ(Screen_Care_Delay(), 0);
    EXPECT_EQ(Screen_Care_Active(), 1);
    unsetenv("SCREENSAVE.FUNC");
    Setup_Display();
    EXPECT_EQ(Screen_Care_Function(), &Screen_Care_Balls);  // the ball animation
    EXPECT_EQ(Screen_Care_Delay(), 30);
}

namespace {
// Writes over the stack below its caller.
__attribute__((noinline)) int Churn_Stack(int seed) {
    volatile int16_t junk[4096];
    for (int i = 0; i < 4096; ++i) junk[i] = int16_t(seed + i);
    return junk[seed & 4095];
}
} // namespace

// The palettes keep their colour lists after the set-up returned: black to pale grey for the
// system display (and reversed), the colour scale reversed.
TEST_F(DisplayTest, PalettesKeepTheirColourLists) {
    Setup_Display();
    Churn_Stack(77);
    ASSERT_TRUE(Display_Setup.greyUp && Display_Setup.greyDown && Display_Setup.colourScale &&
                Display_Setup.colourScaleReversed);
    const std::vector<int16_t> up(Display_Setup.greyUp->colours, Display_Setup.greyUp->colours + 5);
    const std::vector<int16_t> down(Display_Setup.greyDown->colours,
                                    Display_Setup.greyDown->colours + 5);
    EXPECT_EQ(up, (std::vector<int16_t>{0, 6, 7, 8, 9}));
    EXPECT_EQ(down, (std::vector<int16_t>{9, 8, 7, 6, 0}));
    const PaletteProps& r = *Display_Setup.colourScaleReversed;
    ASSERT_EQ(size_t(r.count), Display_Setup.scale.size());
    for (int i = 0; i < r.count; ++i)
        EXPECT_EQ(r.colours[i], Display_Setup.scale[Display_Setup.scale.size() - 1 - size_t(i)]) << i;
}

TEST_F(DisplayTest, ColourScaleSteps) {
    uint32_t mode = 9;
    EXPECT_EQ(Colour_Scale_Steps(256, &mode),
              (std::vector<int16_t>{10, 99, 11, 98, 12, 97, 13, 96, 14, 95, 15}));
    EXPECT_EQ(mode, 0u);
    EXPECT_EQ(Colour_Scale_Steps(100, &mode).size(), 11u);
    EXPECT_EQ(Colour_Scale_Steps(99, &mode), (std::vector<int16_t>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(mode, 1u);
}

uint32_t Rgb(int r, int g, int b) { return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }

// The start-up sheet at 1024 x 768: its face in the menu colour, the busy wheel's centre dot
// blue and its running dot red at phase 0.
TEST_F(DisplayTest, StartSheetProbes) {
    struct Case {
        const char* menu;  // none: unset
        uint32_t face;
    };
    const Case cases[] = {{"10 20 30", Rgb(10, 20, 30)},
                          {"10 20", Rgb(148, 116, 79)},
                          {nullptr, Rgb(148, 116, 79)}};
    for (const Case& c : cases) {
        if (c.menu)
            setenv("MENUE.CI", c.menu, 1);
        else
            unsetenv("MENUE.CI");
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Init_Grafik_Mode();
        Setup_Display();
        Open_Start_Sheet();
        EXPECT_EQ(plat::Gfx_Pixel(950, 60), c.face) << (c.menu ? c.menu : "(none)");
        EXPECT_EQ(plat::Gfx_Pixel(954, 89), Rgb(0, 64, 223));
        EXPECT_EQ(plat::Gfx_Pixel(954, 82), Rgb(239, 0, 0));
        // The six empty status fields, in the edit-field colour (200, 200, 170), at (X1 - 489 .. X1 - 85, Y0 + 56 ..
        // Y0 + 123) with X1 = 1023, Y0 = 0: the middles of fields 0 to 5; the face in the gap
        // between fields 0 and 1 (x 735 to 737).
        const std::pair<int, int> middles[6] = {{634, 62}, {838, 62}, {634, 78},
                                                {838, 78}, {736, 96}, {736, 115}};
        for (auto [x, y] : middles)
            EXPECT_EQ(plat::Gfx_Pixel(x, y), Rgb(200, 200, 170)) << x << " " << y;
        EXPECT_EQ(plat::Gfx_Pixel(736, 62), c.face);
        Close_Start_Sheet();
        Exit_Grafik_Mode();
    }
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
}

TEST(BusyWheel, SizeGivesHalfSizeAndScale) {
    const struct {
        int size, d;
        float scale;
    } cases[] = {{14, 7, 0.626f}, {21, 10, 1.001f}, {3, 2, 0.001f}};
    for (const auto& c : cases) {
        Draw_Busy_Wheel_Raised(1, 100, 100, c.size);
        Start_Busy_Wheel(1, 0, c.size);
        EXPECT_EQ(Busy_Wheel(1)->d, c.d) << c.size;
        EXPECT_FLOAT_EQ(Busy_Wheel(1)->scale, c.scale) << c.size;
        EXPECT_EQ(Busy_Wheel(1)->state, 1);
    }
    EXPECT_EQ(Busy_Wheel(7), nullptr);
}

TEST(BusyWheel, StepsFollowThePeriodAndAStoppedSlotDrawsNothing) {
    NPIXEL_X = 640;
    NPIXEL_Y = 480;
    Init_Grafik_Mode();
    Set_Busy_Wheel_Colors(0, 0, 0, 0, 0, 10, 15);
    Set_Busy_Wheel_Period(10.0);  // far longer than the test
    Draw_Busy_Wheel_Raised(2, 50, 50, 21);
    Start_Busy_Wheel(2, 0, 21);
    for (int i = 0; i < 50; ++i) Step_Busy_Wheel(2);
    EXPECT_EQ(Busy_Wheel(2)->phase, 0);
    Set_Busy_Wheel_Period(0.0);
    Start_Busy_Wheel(2, 0, 21);
    QRNSleep(5);
    Step_Busy_Wheel(2);
    EXPECT_EQ(Busy_Wheel(2)->phase, 1);

    // A stopped slot leaves the screen alone.
    Set_Busy_Wheel_Stopped(3, 1);
    const uint32_t before = plat::Gfx_Pixel(310, 310);
    Draw_Busy_Wheel_Raised(3, 300, 300, 21);
    Draw_Busy_Wheel_Pressed(3);
    Step_Busy_Wheel(3);
    EXPECT_EQ(plat::Gfx_Pixel(310, 310), before);
    EXPECT_EQ(Busy_Wheel(3)->state, 0);
    Set_Busy_Wheel_Stopped(3, 0);
    Set_Busy_Wheel_Period(0.2);
    Exit_Grafik_Mode();
}

} // namespace
