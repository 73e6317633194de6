// Window graphics of the numeric programs: windows, colours, busy buttons and scales, drawing
// primitives and plot scaling, checked on the pixels of the headless frame buffer.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "vemowin/core.h"
#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemolib.h"
#include "xgraf_internal.h"

namespace {

uint32_t Px(int x, int y) {
    return plat::Gfx_Pixel(x, y);
}
// Packs the channels as 0xRRGGBB, the form in which frame buffer pixels and palette entries are
// compared here. Nothing is masked, so each argument must lie in 0..255; Rgb(97, 76, 52) gives
// 0x614C34.
uint32_t Rgb(int r, int g, int b) {
    return uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Time returned by Fake_Clock. It outlives a single test, so a test that installs the fake clock
// sets its own starting value first and then advances it by hand.
int64_t fake_now = 0;
int64_t Fake_Clock() {
    return fake_now;
}

// Leaves the graphics mode the way the stop paths do.
void Leave() {
    XEXITS();
}

// Each test gets a freshly started graphics mode with default colours and an empty key queue.
// Tests that need another environment call Leave, set their variables and start again.
class XGraf : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMODBG");
        // SHADOW.CI replaces a screen colour at the start, so such values inherited from the
        // caller's environment are removed before XINITS; otherwise the expected default colours
        // would not hold.
        for (const char* k : {"SHADOW.CI", "BUTTON.CI", "MENUE.CI", "SUNNY.CI", "DARK.CI"})
            unsetenv(k);
        plat::Input_Reset();
        // XINITS on a running graphics mode changes nothing, so a mode left over from earlier must
        // be ended first to get a clean screen and palette.
        Leave();
        int w = 0, h = 0;
        XINITS(&w, &h);
        // The background is read from the palette after the start, so tests compare untouched
        // pixels with the real screen colour instead of a fixed number.
        screen = plat::Gfx_Rgb(-6);
        xgraf::Set_Clock(nullptr);
    }
    void TearDown() override {
        xgraf::Set_Clock(nullptr);
        Leave();
    }
    // XINITW takes all its arguments by address; the by-value parameters here give literals an
    // address to pass. Types used are 1 for a raised panel, 2 for a sunken one and 3 for a plain
    // clip area. Both corners belong to the window, and a non-zero save brings back the old
    // picture on closing.
    void Window(int n, int type, int xa, int ya, int xb, int yb, int colour, int save) {
        XINITW(&n, &type, &xa, &ya, &xb, &yb, &colour, &save);
    }
    uint32_t screen = 0;
};

TEST_F(XGraf, StartSetsScreenColoursAndRefusesASecondStart) {
    EXPECT_EQ(NPIXEL_X, 640);
    EXPECT_EQ(NPIXEL_Y, 480);
    struct {
        int index;
        uint32_t rgb;
    } colours[] = {{12, Rgb(97, 76, 52)},    {10, Rgb(177, 139, 95)}, {11, Rgb(148, 116, 79)},
                   {13, Rgb(229, 175, 113)}, {14, Rgb(46, 36, 24)},   {0, 0},
                   {15, Rgb(230, 230, 0)}};
    for (auto& c : colours)
        EXPECT_EQ(plat::Gfx_Rgb(c.index), c.rgb) << c.index;
    EXPECT_EQ(Px(0, 0), screen);
    EXPECT_EQ(Px(639, 479), screen);
    int n = 0, type = 0, x0, y0, x1, y1;
    // Window 0 exists from the start and covers the whole screen, so with inclusive corners 640 x
    // 480 ends at (639, 479).
    ASSERT_TRUE(xgraf::Window_Entry(0, &n, &type, &x0, &y0, &x1, &y1));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(x1, 639);
    EXPECT_EQ(y1, 479);
    // A second start changes nothing on the screen.
    int w = 0, h = 0, one = 1, red = 255, zero = 0;
    // Colour 1 becomes red and a small red square is drawn through window 0. If the second XINITS
    // cleared the screen or reset the palette, pixel (5, 5) would no longer be red; the size is
    // still reported to the caller.
    XCOLOR(&one, &red, &zero, &zero);
    int win = 0, c = 1, a = 5, b = 6;
    XRECTE(&win, &c, &a, &a, &b, &b);
    XINITS(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(Px(5, 5), Rgb(255, 0, 0));
}

TEST_F(XGraf, FrameTitleIsTheComponentName) {
    Leave();
    setenv("VEMO_BASICNAME", "PLAT\x8E", 1); // PLATÄ
    plat::Reset_Current_Object();
    int w, h;
    XINITS(&w, &h);
    // The component name arrives in a one-byte character set, where 8E is the umlaut, and the
    // title must carry it as UTF-8, the two bytes C3 84.
    EXPECT_EQ(plat::Display_Title(), "PLAT\xC3\x84");
    unsetenv("VEMO_BASICNAME");
    plat::Reset_Current_Object();
}

// A display key counts only if three numbers can be read from it; otherwise the default colour
// stays. Numbers outside 0..255 are clamped one by one, so "300 -4 7" gives (255, 0, 7).
TEST_F(XGraf, DisplayKeysNeedThreeNumbers) {
    struct {
        const char* value;
        uint32_t rgb;
    } cases[] = {{"1 2 3", Rgb(1, 2, 3)},
                 {"1 2", Rgb(97, 76, 52)},
                 {"a b c", Rgb(97, 76, 52)},
                 {"300 -4 7", Rgb(255, 0, 7)}};
    for (auto& c : cases) {
        // The mode is ended for each value because the key takes effect only at a real start, not
        // at a repeated XINITS.
        Leave();
        setenv("SHADOW.CI", c.value, 1);
        int w, h;
        XINITS(&w, &h);
        EXPECT_EQ(plat::Gfx_Rgb(MENUE_SHAD_CI), c.rgb) << c.value;
    }
    unsetenv("SHADOW.CI");
}

// XCOLOR clamps each channel to 0..255 but leaves index 10, one of the interface colours,
// untouched. XPALET then sets indices 1 to 9 and thereby also overwrites the colour just given to
// index 3.
TEST_F(XGraf, ProgramColoursAreClampedAndLimitedToTheirIndices) {
    int i = 3, r = 300, g = -5, b = 128;
    XCOLOR(&i, &r, &g, &b);
    EXPECT_EQ(plat::Gfx_Rgb(3), Rgb(255, 0, 128));
    int bad = 10;
    XCOLOR(&bad, &r, &g, &b);
    EXPECT_EQ(plat::Gfx_Rgb(10), Rgb(177, 139, 95));
    XPALET();
    uint32_t expect[9] = {Rgb(30, 30, 30), Rgb(255, 255, 0),   Rgb(0, 255, 255),
                          Rgb(60, 60, 60), Rgb(120, 120, 120), Rgb(255, 0, 0),
                          Rgb(0, 255, 0),  Rgb(0, 0, 255),     Rgb(255, 251, 240)};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(plat::Gfx_Rgb(k), expect[k - 1]) << k;
    int env = -1;
    EXPECT_EQ(XCOLIX(&env), MENUE_CI);
}

TEST_F(XGraf, WindowCornersAreClampedAndSorted) {
    // Input corners followed by the stored ones. Clamping goes to 1..638 and 1..478, one pixel
    // inside the screen, which leaves room for the frame drawn just outside a window. The third
    // case shows that a window one row high is accepted: y runs from 30 to 30.
    struct {
        int xa, ya, xb, yb, x0, y0, x1, y1;
    } cases[] = {{600, 400, 10, 20, 10, 20, 600, 400},
                 {0, 0, 700, 500, 1, 1, 638, 478},
                 {-50, 30, 5, 30, 1, 30, 5, 30}};
    for (auto& c : cases) {
        Window(4, 3, c.xa, c.ya, c.xb, c.yb, 1, 0);
        int d, t, x0, y0, x1, y1;
        xgraf::Window_Entry(4, &d, &t, &x0, &y0, &x1, &y1);
        EXPECT_EQ(d, 1);
        EXPECT_EQ(t, 3);
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(y0, c.y0);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        // The number has to be released, since XINITW refuses a window that is already defined and
        // the next case would then read the old corners.
        int n = 4;
        XEXITW(&n);
    }
}

// The frame is one pixel wide and lies outside the window. For 100..200 x 50..80 the upper line
// runs along y = 49 and the left one along x = 99 in one shade, the lower along y = 81 and the
// right one along x = 201 in the other. Two corners, (201, 49) and (99, 81), belong to neither and
// keep the background.
TEST_F(XGraf, RaisedAndSunkenPanelsHaveTheirFrames) {
    uint32_t panel = plat::Gfx_Rgb(-1), light = plat::Gfx_Rgb(-2), dark = plat::Gfx_Rgb(-3);
    XPALET();
    // A raised panel is filled with the panel colour even though colour 9 is passed; the sunken
    // window below does take colour 9, and its two frame shades are exchanged.
    Window(1, 1, 100, 50, 200, 80, 9, 0);
    EXPECT_EQ(Px(100, 50), panel);
    EXPECT_EQ(Px(200, 80), panel);
    EXPECT_EQ(Px(99, 49), light);  // top left corner of the frame
    EXPECT_EQ(Px(200, 49), light); // the top line ends above x1
    EXPECT_EQ(Px(201, 49), screen);
    EXPECT_EQ(Px(99, 80), light); // the left line ends beside y1
    EXPECT_EQ(Px(99, 81), screen);
    EXPECT_EQ(Px(100, 81), dark);
    EXPECT_EQ(Px(201, 81), dark);
    EXPECT_EQ(Px(201, 50), dark);
    Window(2, 2, 300, 300, 310, 305, 9, 0);
    EXPECT_EQ(Px(305, 302), Rgb(255, 251, 240));
    EXPECT_EQ(Px(299, 299), dark);
    EXPECT_EQ(Px(311, 306), light);
    // A plain clip area draws nothing.
    Window(3, 3, 400, 400, 410, 410, 9, 0);
    EXPECT_EQ(Px(405, 405), screen);
}

TEST_F(XGraf, RefusedWindowsDrawNothing) {
    Window(5, 2, 10, 10, 20, 20, 0, 0);
    // Taken after the first definition, so the comparison shows that the second definition of
    // window 5, with another type, did not repaint it.
    uint32_t inside = Px(15, 15);
    Window(5, 1, 10, 10, 20, 20, 0, 0); // already defined
    Window(21, 1, 30, 30, 40, 40, 0, 0);
    Window(6, 4, 30, 30, 40, 40, 0, 0); // no such type
    Window(0, 1, 30, 30, 40, 40, 0, 0);
    EXPECT_EQ(Px(15, 15), inside);
    EXPECT_EQ(Px(35, 35), screen);
    // Drawing into a window number that is out of range or undefined must not fall back to window
    // 0: a rectangle from 0 to 5 there would blacken (0, 0) and (3, 3).
    int win = 21, c = 0, a = 0, b = 5;
    XLINE(&win, &c, &a, &a, &b, &b);
    win = 7;
    XRECTE(&win, &c, &a, &a, &b, &b);
    win = -1;
    XRECTE(&win, &c, &a, &a, &b, &b);
    EXPECT_EQ(Px(0, 0), screen);
    EXPECT_EQ(Px(3, 3), screen);
}

// Outside the graphics mode the calls return without effect; XSAVE and XRSTO report it with -1.
// The last check makes sure that none of them switched the mode on.
TEST_F(XGraf, MisuseBeforeTheStartIsSilent) {
    Leave();
    int win = 0, c = 1, a = 0, b = 5, type = 1, s = 0;
    XLINE(&win, &c, &a, &a, &b, &b);
    XINITW(&c, &type, &a, &a, &b, &b, &c, &s);
    XCLW(&win, &a);
    XEXITW(&c);
    XDEFBB(&win, &a, &a, &a);
    XINIBB(&a, &b, &a);
    XSHWBB(&a, &b);
    XEXIBB(&a);
    XPRTXT("x", 1);
    XMSG("x", 1);
    EXPECT_EQ(XSAVE(&win), -1);
    EXPECT_EQ(XRSTO(&win), -1);
    EXPECT_EQ(Grafik_Mode_On(), 0);
}

TEST_F(XGraf, DebugSwitchShowsMisuseInTheMessageBand) {
    Leave();
    setenv("VEMODBG", "", 1);
    int w, h;
    XINITS(&w, &h);
    // A pixel in the middle of the screen is remembered to prove that the message band leaves the
    // picture as it found it.
    uint32_t before = Px(320, 240);
    struct {
        int window;
        const char* message;
    } cases[] = {{21, "XLINE: Window_Index (21) - Out of Range"},
                 {7, "XLINE: Uninitialized Window: 7"}};
    for (auto& c : cases) {
        testing::internal::CaptureStderr();
        int win = c.window, col = 1, a = 0, b = 5;
        XLINE(&win, &col, &a, &a, &b, &b);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.message), std::string::npos);
    }
    testing::internal::CaptureStderr();
    int one = 1, type = 9, a = 1;
    XINITW(&one, &type, &a, &a, &a, &a, &a, &a);
    int bb = 3, zero = 0, x = 40, y = 40;
    // In window 0 the reference point is 40 + 10 and the picture begins 8 before it, at 42. The
    // probe at column 2, row 5 hits the arrow's body, whose colour tells the state. XEXIBB accepts
    // only a running button, so state 1 and the body colour must both survive the call.
    XDEFBB(&zero, &bb, &x, &y); // defined but not started
    uint32_t body = Px(40 + 10 - 8 + 2, 40 + 10 - 8 + 5);
    XEXIBB(&bb);
    EXPECT_EQ(xgraf::Button_State(3), 1);
    EXPECT_EQ(Px(40 + 10 - 8 + 2, 40 + 10 - 8 + 5), body);
    // The status line belongs to window 2, which is not defined here, hence the window number in
    // the expected message.
    XPRTXT("x", 1);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("XINITW: nicht definierter Window-Typ"), std::string::npos);
    EXPECT_NE(out.find("XEXIBB: wrong Busy-Button Status"), std::string::npos);
    EXPECT_NE(out.find("XPRTXT: Uninitialized Window: 2"), std::string::npos);
    EXPECT_EQ(Px(320, 240), before); // the band is taken away again
    unsetenv("VEMODBG");
}

// With save set, closing brings back what lay under the window and its frame. Without it the area
// is filled with the screen colour, frame included: window 2 covers 100..120, so 99..121 is
// blanked and (122, 122) is still red.
TEST_F(XGraf, ClosingAWindowRestoresOrBlanksTheScreen) {
    int win = 0, c = 6, a = 50, b = 150;
    XPALET();
    XRECTE(&win, &c, &a, &a, &b, &b); // red square under the windows
    Window(1, 1, 60, 60, 80, 80, 9, 1);
    Window(2, 2, 100, 100, 120, 120, 9, 0);
    int one = 1, two = 2;
    XEXITW(&one);
    XEXITW(&two);
    EXPECT_EQ(Px(59, 59), Rgb(255, 0, 0));
    EXPECT_EQ(Px(70, 70), Rgb(255, 0, 0));
    EXPECT_EQ(Px(81, 81), Rgb(255, 0, 0));
    EXPECT_EQ(Px(99, 99), screen);
    EXPECT_EQ(Px(110, 110), screen);
    EXPECT_EQ(Px(121, 121), screen);
    EXPECT_EQ(Px(122, 122), Rgb(255, 0, 0));
    int d, t, x0, y0, x1, y1;
    xgraf::Window_Entry(1, &d, &t, &x0, &y0, &x1, &y1);
    EXPECT_EQ(d, 0);
    Window(1, 2, 10, 10, 20, 20, 9, 0); // may be defined again
    xgraf::Window_Entry(1, &d, &t, &x0, &y0, &x1, &y1);
    EXPECT_EQ(d, 1);
}

// A type 3 window paints nothing when it is defined, but keeps its colour for XCLW. Mode 0 fills
// at once, corners included; mode 1 wipes in steps that take 15 displayed frames and must end with
// the same complete fill.
TEST_F(XGraf, ClearingAndWipingFillTheWindowColour) {
    XPALET();
    Window(3, 3, 100, 100, 140, 130, 5, 0);
    int three = 3, mode = 0;
    XCLW(&three, &mode);
    EXPECT_EQ(Px(100, 100), Rgb(120, 120, 120));
    EXPECT_EQ(Px(140, 130), Rgb(120, 120, 120));
    EXPECT_EQ(Px(141, 130), screen);
    Window(4, 3, 200, 200, 260, 235, 8, 0);
    int four = 4, wipe = 1, frames = plat::Gfx_Frame_Count();
    XCLW(&four, &wipe);
    EXPECT_EQ(plat::Gfx_Frame_Count() - frames, 15);
    int n = 0;
    for (int y = 200; y <= 235; ++y)
        for (int x = 200; x <= 260; ++x)
            n += Px(x, y) == Rgb(0, 0, 255);
    // Inclusive corners give 260 - 200 + 1 = 61 columns and 235 - 200 + 1 = 36 rows, so one missed
    // line in the wipe would show up in the count.
    EXPECT_EQ(n, 61 * 36);
    EXPECT_EQ(Px(199, 200), screen);
}

// The saved picture is not tied to the window it came from: red window 1 is saved and put into
// green window 2 of the same size, which then shows red at its centre.
TEST_F(XGraf, SaveAndRestoreCopyTheWindow) {
    XPALET();
    Window(1, 2, 10, 10, 20, 20, 6, 0);
    Window(2, 2, 100, 100, 110, 110, 7, 0);
    int one = 1, two = 2;
    EXPECT_EQ(XSAVE(&one), 0);
    EXPECT_EQ(XRSTO(&two), 0);
    EXPECT_EQ(Px(105, 105), Rgb(255, 0, 0));
    int bad = 21;
    EXPECT_EQ(XSAVE(&bad), -1);
}

TEST_F(XGraf, BusyButtonColoursFollowItsState) {
    XPALET();
    Window(1, 2, 100, 100, 300, 200, 9, 0);
    int one = 1, b = 0, x = 20, y = 30;
    XDEFBB(&one, &b, &x, &y);
    // Reference point (100 + 20 + 10, 100 + 30 + 10); the picture's corner is 8 to the left
    // and above it. Row 5 of the body is 3ff8: columns 2 to 12.
    int left = 130 - 8, top = 140 - 8;
    // Each picture row is 16 bits with column 0 in the highest bit. 0100 has bit 8 set and so
    // means column 15 - 8 = 7; 0200 means column 6 and 0004 column 13.
    EXPECT_EQ(Px(left + 2, top + 5), plat::Gfx_Rgb(BUTTON_CI));
    EXPECT_EQ(Px(left + 12, top + 5), plat::Gfx_Rgb(BUTTON_CI));
    EXPECT_EQ(Px(left + 7, top + 1), plat::Gfx_Rgb(MENUE_SUN_CI));  // layer 1, row 1: 0100
    EXPECT_EQ(Px(left + 6, top + 0), plat::Gfx_Rgb(MENUE_LIN_CI));  // layer 2, row 0: 0200
    EXPECT_EQ(Px(left + 13, top + 5), plat::Gfx_Rgb(MENUE_SUN_CI)); // layer 1, row 5: 0004
    EXPECT_EQ(Px(left + 13, top + 0), Rgb(255, 251, 240));
    EXPECT_EQ(xgraf::Button_State(0), 1);
    int total = 0;
    // The third argument is the number of a scale. With a total of 0 no scale is touched, so the
    // button can run although none has been defined.
    XINIBB(&b, &total, &b);
    EXPECT_EQ(Px(left + 2, top + 5), Rgb(255, 0, 0));
    EXPECT_EQ(xgraf::Button_State(0), 2);
    // Ending frees the button (state 0) but leaves its picture on the screen in the ended colour.
    XEXIBB(&b);
    EXPECT_EQ(Px(left + 2, top + 5), plat::Gfx_Rgb(YELLOW_CI));
    EXPECT_EQ(xgraf::Button_State(0), 0);
    int step = 1;
    XSHWBB(&b, &step); // undefined now: nothing happens
    // Button numbers run from 0 to 19. Defining number 20 is refused, and asking for its state
    // gives -1, which differs from the 0 of a free button.
    int twenty = 20;
    XDEFBB(&one, &twenty, &x, &y);
    EXPECT_EQ(xgraf::Button_State(19), 0);
    EXPECT_EQ(xgraf::Button_State(20), -1);
}

// A program that sets the busy buttons' colours gets its picture in them: the light and line
// layers, and the arrow's body defined, running and ended; the runtime's reset gives the
// defaults back.
TEST_F(XGraf, BusyButtonsTakeTheColoursSetForThem) {
    // Nearest_RGB_Color yields palette indices, not RGB values, which is why the probes below go
    // through Gfx_Rgb before they are compared with pixels.
    const int light = Nearest_RGB_Color(10, 200, 30), line = Nearest_RGB_Color(90, 0, 90);
    const int defined = Nearest_RGB_Color(0, 0, 255), running = Nearest_RGB_Color(0, 255, 255);
    const int ended = Nearest_RGB_Color(255, 128, 0);
    Set_Busy_Button_Colours(3, light, line, defined, 4, running, ended);
    Window(1, 2, 100, 100, 300, 200, 9, 0);
    int one = 1, b = 0, x = 20, y = 30, total = 0;
    const int left = 130 - 8, top = 140 - 8;
    struct Probe {
        int dx, dy, colour;
    };
    // Compares pixels given relative to the picture's upper left corner with palette colours. The
    // state name and offset go into the failure text, because the same offsets are probed in
    // several states.
    auto Check = [&](const char* when, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(Px(left + p.dx, top + p.dy), plat::Gfx_Rgb(p.colour))
                << when << " at (" << p.dx << ", " << p.dy << ")";
    };
    XDEFBB(&one, &b, &x, &y);
    Check("defined", {{2, 5, defined}, {12, 5, defined}, {7, 1, light}, {13, 5, light},
                      {6, 0, line}});
    XINIBB(&b, &total, &b);
    Check("running", {{2, 5, running}, {7, 1, light}, {6, 0, line}});
    XEXIBB(&b);
    Check("ended", {{2, 5, ended}, {7, 1, light}});
    const Busy_Button_Colours c = Inquire_Busy_Button_Colours();
    EXPECT_EQ(c.face, 3);
    EXPECT_EQ(c.shadow, 4);
    plat::Sheet_Reset();
    // XEXIBB has freed the button, so it can be defined again; the new picture is the one that
    // must show the default colours.
    XDEFBB(&one, &b, &x, &y);
    Check("after the reset", {{2, 5, BUTTON_CI}, {7, 1, MENUE_SUN_CI}, {6, 0, MENUE_LIN_CI}});
}

// A step fills step / total of the bar's width, 3 of 10 on 100 pixels giving 30. The fill is
// limited to the full width and never goes back while the button runs.
TEST_F(XGraf, ScaleFillsWithStepsAndNeverShrinks) {
    xgraf::Set_Clock(Fake_Clock);
    fake_now = 1000;
    Window(1, 2, 100, 100, 400, 200, 9, 0);
    int one = 1, b = 2, s = 4, x = 0, y = 0;
    XDEFBB(&one, &b, &x, &y);
    int xa = 150, ya = 20, xb = 50, yb = 30; // given right to left; bar x0 = 150, x1 = 250
    XDEFBS(&one, &s, &xa, &ya, &xb, &yb);
    uint32_t bar = plat::Gfx_Rgb(-1), fill = plat::Gfx_Rgb(-6);
    EXPECT_EQ(Px(150, 120), bar);
    EXPECT_EQ(Px(250, 130), bar);
    EXPECT_EQ(Px(149, 119), plat::Gfx_Rgb(-3)); // sunken frame
    EXPECT_EQ(Px(251, 131), plat::Gfx_Rgb(-2));
    int total = 10;
    // Links scale 4 to button 2 and sets the total, so the XSHWBB calls that follow need only the
    // button and the step.
    XINIBB(&b, &total, &s);
    struct {
        int64_t advance;
        int step;
        int fill;
    } steps[] = {{250, 3, 30}, {50, 6, 30}, {250, 3, 30}, {250, 2, 30}, {250, 15, 100}};
    // Step 6 comes only 50 clock units after the last update and is skipped, leaving 30 instead of
    // 60. Step 2 would mean 20 but does not shrink the bar, and step 15 of 10 stops at 100.
    for (auto& st : steps) {
        fake_now += st.advance;
        int k = st.step;
        XSHWBB(&b, &k);
        EXPECT_EQ(xgraf::Scale_Fill(s), st.fill) << st.step;
    }
    EXPECT_EQ(Px(150, 125), fill);
    EXPECT_EQ(Px(250, 125), fill);
    // Restarting the button clears and frees the scale; total 0 leaves scales alone.
    int zero = 0;
    XINIBB(&b, &zero, &s);
    EXPECT_EQ(Px(200, 125), bar);
    // A newly defined scale does not move when its button steps, as the restart with total 0 has
    // linked none.
    int s3 = 3, xc = 10, yc = 50, xd = 60, yd = 55;
    XDEFBS(&one, &s3, &xc, &yc, &xd, &yd);
    fake_now += 300;
    int step = 5;
    XSHWBB(&b, &step);
    EXPECT_EQ(xgraf::Scale_Fill(3), 0);
    XEXIBB(&b);
    EXPECT_EQ(xgraf::Button_State(2), 0);
}

// The global record keeps the button, the total and the step count for programs that do not want
// to count themselves. The bar is 200 pixels wide and the total 4, so one step gives 50 and two
// more give 150.
TEST_F(XGraf, GlobalBusyButtonStepsItsScale) {
    xgraf::Set_Clock(Fake_Clock);
    fake_now = 0;
    Window(1, 2, 10, 10, 300, 100, 9, 0);
    int one = 1, x = 0, y = 0, s = 0, xa = 50, ya = 10, xb = 250, yb = 20;
    XBUSY.button = 5;
    XDEFBB(&one, &XBUSY.button, &x, &y);
    XDEFBS(&one, &s, &xa, &ya, &xb, &yb);
    int n = 4;
    XBUSY_Start(&n);
    // The clock is moved on before each step, because an update following too closely would be
    // skipped and the fill would stay behind.
    fake_now += 300;
    Step_Busy_Button();
    EXPECT_EQ(xgraf::Scale_Fill(0), 50);
    fake_now += 300;
    int two = 2;
    XBUSY_Add(&two);
    EXPECT_EQ(XBUSY.step, 3);
    EXPECT_EQ(xgraf::Scale_Fill(0), 150);
    XBUSY_Reset();
    EXPECT_EQ(XBUSY.total, 0);
    EXPECT_EQ(xgraf::Scale_Fill(0), 0);
}

TEST_F(XGraf, LinesRectanglesAndSymbolsAreWindowRelative) {
    XPALET();
    Window(1, 3, 100, 100, 200, 200, 9, 0);
    int one = 1, c = 6, a = 0, far = 500;
    XLINE(&one, &c, &a, &a, &far, &a); // clipped at the window's right edge
    EXPECT_EQ(Px(100, 100), Rgb(255, 0, 0));
    EXPECT_EQ(Px(200, 100), Rgb(255, 0, 0));
    EXPECT_EQ(Px(201, 100), screen);
    int g = 7, x1 = 20, y1 = 30, x2 = 25, y2 = 32;
    XRECTE(&one, &g, &x1, &y1, &x2, &y2);
    EXPECT_EQ(Px(120, 130), Rgb(0, 255, 0));
    EXPECT_EQ(Px(125, 132), Rgb(0, 255, 0));
    EXPECT_EQ(Px(126, 132), screen);
    // The symbol is 7 x 7 with its centre on the given point. Its first row 10 has only column 3
    // set, which is x itself, and lies at y - 3 = 147.
    int sym = 5, sx = 50, sy = 50, blue = 8; // 10 38 7c fe 7c 38 10
    XSYMB(&one, &blue, &sym, &sx, &sy);
    EXPECT_EQ(Px(150, 147), Rgb(0, 0, 255)); // top row: only the middle pixel
    EXPECT_EQ(Px(149, 147), screen);
    EXPECT_EQ(Px(147, 150), Rgb(0, 0, 255)); // middle row fe: x - 3 .. x + 3
    EXPECT_EQ(Px(153, 150), Rgb(0, 0, 255));
    EXPECT_EQ(Px(154, 150), screen);
    // Symbol number 32 is not available and must leave the screen alone.
    int s32 = 32, ox = 70;
    XSYMB(&one, &blue, &s32, &ox, &ox);
    EXPECT_EQ(Px(170, 170), screen);
    pxView(0, 0, 639, 479); // the dot draws in the clipping area it finds
    // Draw_Dot takes screen coordinates. The five rows start at (298, 298) with column 0 in the
    // highest bit: 70 leaves the corner free, and b8 leaves out column 1, the gap seen at (299,
    // 299).
    Draw_Dot(300, 300, 6);  // rows 70 b8 f8 f8 70 around the point
    EXPECT_EQ(Px(298, 298), screen);
    EXPECT_EQ(Px(299, 298), Rgb(255, 0, 0));
    EXPECT_EQ(Px(298, 299), Rgb(255, 0, 0));
    EXPECT_EQ(Px(299, 299), screen);
}

TEST_F(XGraf, PolygonsKeepAtMostFiveHundredPoints) {
    XPALET();
    Window(1, 3, 10, 10, 600, 400, 9, 0);
    int x = 5, y = 5;
    // XBGPLY starts a new list with its first point and XDFPLY appends. Drawing and filling leave
    // the list as it is, so the point already drawn alone serves as the triangle's first corner.
    XBGPLY(&x, &y);
    int one = 1, c = 6;
    XDRPLY(&one, &c); // one point: the degenerate closing edge
    EXPECT_EQ(Px(15, 15), Rgb(255, 0, 0));
    int x2 = 100, y2 = 5, x3 = 100, y3 = 80;
    XDFPLY(&x2, &y2);
    XDFPLY(&x3, &y3);
    int g = 7;
    XDRPLY(&one, &g);
    EXPECT_EQ(Px(60, 15), Rgb(0, 255, 0));  // first edge
    EXPECT_EQ(Px(110, 50), Rgb(0, 255, 0)); // second edge
    // On the closing edge x = 62 gives y = 5 + 75 * 57 / 95 = 50, which is (72, 60) on the screen
    // after adding the window's corner.
    EXPECT_EQ(Px(72, 60), Rgb(0, 255, 0));  // closing edge (5,5)-(100,80) at x = 62
    int b = 8;
    XFIPLY(&one, &b);
    // Relative to the window this is (90, 20), inside the triangle, while the next probe is (20,
    // 50), beyond the closing edge, which is at about y = 17 there.
    EXPECT_EQ(Px(100, 30), Rgb(0, 0, 255));
    EXPECT_EQ(Px(30, 60), screen);
    // Points beyond the 500th are dropped, so the count stops at the limit.
    for (int i = 0; i < 600; ++i)
        XDFPLY(&x, &y);
    EXPECT_EQ(xgraf::Polygon_Count(), 500);
}

TEST_F(XGraf, StatusLineErasesItsPreviousText) {
    XPALET();
    Window(2, 2, 10, 440, 400, 470, 9, 0);
    XPRTXT("WWWWWWWW", 8);
    int black = 0;
    // The text starts 5 pixels inside the window, at x = 15, and its eight characters of 8 pixels
    // each take 64 columns.
    for (int x = 15; x < 15 + 64; ++x)
        for (int y = 440; y <= 470; ++y)
            black += Px(x, y) == 0;
    EXPECT_GT(black, 0);
    XPRTXT("i", 1);
    // Only the new text is left in black, inside its first character cell.
    for (int y = 440; y <= 470; ++y)
        for (int x = 10; x <= 400; ++x)
            if (Px(x, y) == 0) {
                EXPECT_LT(x, 15 + 8) << x << "," << y;
            }
    EXPECT_EQ(Px(40, 452), Rgb(255, 251, 240));
}

// Font 3 is unknown, so its text leaves no black pixel; fonts 4096 and 2 are accepted. Pixels are
// only counted, so the test does not depend on exact glyph shapes.
TEST_F(XGraf, TextsAndNumbersNeedAKnownFont) {
    XPALET();
    Window(1, 2, 10, 10, 300, 60, 9, 0);
    int one = 1, c = 0, x = 5, y = 20, bad = 3;
    XTEXT(&one, &bad, &c, &x, &y, "NOPE", 4);
    int n = 0;
    for (int yy = 10; yy <= 60; ++yy)
        for (int xx = 10; xx <= 300; ++xx)
            n += Px(xx, yy) == 0;
    EXPECT_EQ(n, 0);
    int f = 4096, num = -1234;
    XNUMB(&one, &f, &c, &x, &y, &num);
    for (int yy = 10; yy <= 60; ++yy)
        for (int xx = 10; xx <= 300; ++xx)
            n += Px(xx, yy) == 0;
    EXPECT_GT(n, 0);
    int f2 = 2, x2 = 100;
    XTEXT_Shadowed(&one, &f2, &x2, &y, "Hallo", 5);
    int light = 0, dark = 0;
    // The scan stays within the window's corners, because the sunken frame one pixel outside uses
    // the same two shades and would be counted as text.
    for (int yy = 10; yy <= 60; ++yy)
        for (int xx = 105; xx <= 300; ++xx) {
            light += Px(xx, yy) == plat::Gfx_Rgb(-2);
            dark += Px(xx, yy) == plat::Gfx_Rgb(-3);
        }
    EXPECT_GT(light, 0); // the shadow shows beside the text
    EXPECT_GT(dark, light / 2);
}

// One row of the scaling table: the world box, the size and origin of the plot area, then the
// expected scale and offsets. px and py are a world point here, and tx and ty the pixel it must
// land on.
struct ScaleCase {
    float xmin, ymin, xmax, ymax;
    int w, h, xo, yo;
    float scale;
    int xoffset, ybase;
    float px, py;
    int tx, ty;
};

// Outline records of the system picture: code, two integers, x, y, z as float bits.
std::vector<int32_t> Outline(const std::vector<std::array<float, 5>>& rows) {
    std::vector<int32_t> r;
    for (const auto& row : rows) {
        r.push_back(int32_t(row[0]));
        r.push_back(int32_t(row[1]));
        r.push_back(0);
        for (int k = 2; k < 5; ++k) {
            int32_t bits;
            // The float's bits are copied, not its value converted, since the readers take these
            // words back as floats.
            std::memcpy(&bits, &row[size_t(k)], 4);
            r.push_back(bits);
        }
    }
    return r;
}

TEST(XOutline, RangeOfThePointsAndTheBandWidth) {
    // A square 0..4 x 0..4 closed by -1, an end -2, a beam from (-1, 2) to (5, 2), then the end
    // of the list before a point that does not count.
    const std::vector<int32_t> r = Outline({{1, 1, 0, 0, 0}, {2, 1, 4, 0, 0}, {3, 1, 4, 4, 0},
                                            {4, 1, 0, 4, 0}, {-1, 0, 9, 9, 0}, {-2, 0, 9, 9, 0},
                                            {5, -1, -1, 2, 0}, {6, -1, 5, 2, 0},
                                            {-100, 0, 0, 0, 0}, {7, 1, 50, 50, 0}});
    float range[4];
    Outline_Range(r.data(), int64_t(r.size()), 0, range);
    EXPECT_FLOAT_EQ(range[0], -1.0f);
    EXPECT_FLOAT_EQ(range[1], 0.0f);
    EXPECT_FLOAT_EQ(range[2], 5.0f);
    EXPECT_FLOAT_EQ(range[3], 4.0f);
    // a list cut inside a record counts only its whole records
    Outline_Range(r.data(), 8, 0, range);
    EXPECT_FLOAT_EQ(range[2], 0.0f);
    // bands: 0.3 % of the extent, 0.05 for an extent above 16.67
    const struct {
        // The extent is width plus height: 6 + 4 = 10 gives 0.03 and 16 + 0 gives 0.048, while 10
        // + 8 = 18 would give 0.054 and is held at 0.05. The second row has the same extent as the
        // first but does not start at 0.
        float range[4], band;
    } bands[] = {{{0, 0, 6, 4}, 0.03f}, {{-1, 0, 5, 4}, 0.03f}, {{0, 0, 10, 8}, 0.05f},
                 {{0, 0, 16, 0}, 0.048f}};
    for (const auto& b : bands) EXPECT_FLOAT_EQ(Outline_Band(b.range), b.band) << b.range[2];
}

TEST_F(XGraf, SystemOutlineDrawsItsPolylinesAndItsBeamsAsBands) {
    Window(2, 1, 100, 100, 500, 400, 0, 0);
    XPALET();
    // The frame arrays count from 0 and the windows from 1, so index 1 belongs to window 2, the
    // one passed to Draw_Outline.
    XPLOT_FRAME.width[1] = 200;
    XPLOT_FRAME.height[1] = 200;
    XPLOT_FRAME.xorigin[1] = 50;
    XPLOT_FRAME.yorigin[1] = 50;
    // the square 0..4, and a beam across it at y = 2 as a band of half width 0.25
    const std::vector<int32_t> r =
        Outline({{1, 1, 0, 0, 0}, {2, 1, 4, 0, 0}, {3, 1, 4, 4, 0}, {4, 1, 0, 4, 0},
                 {-1, 0, 0, 0, 0}, {5, -1, 0, 2, 0}, {6, -1, 4, 2, 0}, {-100, 0, 0, 0, 0}});
    const float range[4] = {0, 0, 4, 4};
    Draw_Outline(2, 6, 8, 0.25f, r.data(), int64_t(r.size()), 0, range);
    // scale 200 / 4 = 50 px per unit, x offset 50, y base 250, inside the window at (100, 100)
    EXPECT_EQ(Px(100 + 50 + 100, 100 + 250), plat::Gfx_Rgb(6)); // bottom edge, x = 2
    // The left edge has no record of its own; it appears only because code -1 closes the polyline
    // from (0, 4) back to (0, 0).
    EXPECT_EQ(Px(100 + 50, 100 + 250 - 50), plat::Gfx_Rgb(6));  // left edge, y = 1
    EXPECT_EQ(Px(100 + 50 + 100, 100 + 250 - 100), plat::Gfx_Rgb(8)); // the band at (2, 2)
    // The half width of 0.25 is 12.5 pixels at this scale, so 8 pixels off the beam's axis still
    // lies in the band, while 50 pixels off, at (2, 1), does not.
    EXPECT_EQ(Px(100 + 50 + 100, 100 + 250 - 100 + 8), plat::Gfx_Rgb(8)); // 0.16 below
    EXPECT_NE(Px(100 + 50 + 100, 100 + 250 - 50), plat::Gfx_Rgb(8));      // (2, 1): inside
}

TEST(XScale, FitsTheWorldBoxIntoThePlotArea) {
    // Worked by hand: scale = min(w / dx, h / dy); x offset = xo + (w - dx * scale) / 2;
    // y base = yo + h; px = scale (x - xmin) + x offset, py = scale (ymin - y) + y base.
    const ScaleCase cases[] = {
        {0, 0, 100, 50, 400, 300, 20, 10, 4.0f, 20, 310, 50, 25, 220, 210}, // width decides
        {5, 0, 5, 10, 400, 200, 0, 0, 20.0f, 200, 200, 5, 10, 200, 0},      // dx = 0
        {3, 4, 3, 4, 100, 60, 10, 20, 1.0f, 60, 80, 4, 4, 61, 80},          // both 0
        {0, 0, 10, 100, 400, 300, 0, 0, 3.0f, 185, 300, 10, 100, 215, 0},   // height decides
        {-2, 1, 2, 3, 80, 100, 5, 7, 20.0f, 5, 107, -1, 2, 25, 87},         // shifted box
        {0, 0, 0.0005f, 8, 50, 40, 0, 0, 5.0f, 24, 40, 0, 4, 24, 20},       // dx below 0.001
    };
    // First row: min(400 / 100, 300 / 50) = 4, so (50, 25) lands on 4 * 50 + 20 = 220 and 310 - 4
    // * 25 = 210. An extent below 0.001 does not take part in the choice, and if both are that
    // small the scale is 1. Offsets are cut to whole pixels: 24.99 becomes 24 in the last row.
    for (const auto& c : cases) {
        XPLOT_FRAME.xmin = c.xmin;
        XPLOT_FRAME.ymin = c.ymin;
        XPLOT_FRAME.xmax = c.xmax;
        XPLOT_FRAME.ymax = c.ymax;
        XPLOT_FRAME.width[2] = c.w;
        XPLOT_FRAME.height[2] = c.h;
        XPLOT_FRAME.xorigin[2] = c.xo;
        XPLOT_FRAME.yorigin[2] = c.yo;
        // XSCALE counts from 1, so 3 selects the entries at index 2 filled above.
        int n = 3;
        XSCALE(&n);
        xgraf::Mapping m = xgraf::Plot_Mapping();
        EXPECT_FLOAT_EQ(m.scale, c.scale) << c.xmax;
        EXPECT_EQ(m.xoffset, c.xoffset) << c.xmax;
        EXPECT_EQ(m.ybase, c.ybase) << c.xmax;
        EXPECT_FLOAT_EQ(XPLOT_FRAME.dx, c.xmax - c.xmin);
        // The box's lower left corner must land exactly on the offsets; world y grows upwards and
        // pixel y downwards, hence the base line at the bottom of the plot area.
        float x = c.xmin, y = c.ymin;
        int px, py;
        XTRANS(&x, &y, &px, &py);
        EXPECT_EQ(px, c.xoffset);
        EXPECT_EQ(py, c.ybase);
        x = c.px;
        y = c.py;
        XTRANS(&x, &y, &px, &py);
        EXPECT_EQ(px, c.tx) << c.xmax;
        EXPECT_EQ(py, c.ty) << c.xmax;
    }
    int bad = 11;
    // Number 11 is out of range and leaves the mapping alone, so the scale of the last table row
    // is still in force.
    XSCALE(&bad); // ignored
    EXPECT_FLOAT_EQ(xgraf::Plot_Mapping().scale, 5.0f);
}

// The point is rotated, then scaled and shifted to uw, vw, w. With f = w / (w - e) the result is u
// = uw + f * (cu - uw), and v likewise. In the first case 3 + (-0.25) * (0 - 3) = 3.75. When w
// equals e the division is impossible and (0, 0) is returned.
TEST(XProj, ProjectsThroughTheEye) {
    struct {
        float a, b, c, s1, s2, s3, t1, t2, t3, e, cu, cv;
        float p[3];
        float u, v;
    } cases[] = {
        // No rotation: u = p2, v = p3, w = p1; f = 2 / (2 - 10) = -0.25.
        {0, 0, 0, 1, 1, 1, 0, 0, 0, 10, 0, 0, {2, 3, 4}, 3.75f, 5.0f},
        // b = 90: u = p1, v = p3, w = -p2; uw = 3, vw = 10, w = -2, f = 2 / 102.
        {0, 90, 0, 2, 3, 1, 1, 1, 0, 100, 0, 0, {1, 2, 3}, 3 - 3 * 2 / 102.f, 10 - 10 * 2 / 102.f},
        // Centre of view pulls towards (cu, cv): uw = 1, vw = 1, w = 4, e = 8, f = -1.
        {0, 0, 0, 1, 1, 1, 0, 0, 0, 8, 5, 7, {4, 1, 1}, 1 + 4 * -1.f, 1 + 6 * -1.f},
        // The point in the eye plane gives (0, 0).
        {0, 0, 0, 1, 1, 1, 0, 0, 0, 10, 3, 3, {10, 1, 1}, 0, 0},
    };
    for (auto& c : cases) {
        XPROJ_RECORD =
            ProjectionRecord{c.cu, c.cv, c.e, c.a, c.b, c.c, c.s1, c.s2, c.s3, c.t1, c.t2, c.t3};
        int setup = 0, project = 1;
        float u = -1, v = -1;
        // The set-up call prepares the projection from XPROJ_RECORD, so it has to follow each
        // change of the record and precede the projecting call.
        XPROJ(&c.p[0], &c.p[1], &c.p[2], &u, &v, &setup);
        EXPECT_EQ(u, -1.0f); // set-up leaves the point alone
        XPROJ(&c.p[0], &c.p[1], &c.p[2], &u, &v, &project);
        EXPECT_NEAR(u, c.u, 1e-4) << c.b << " " << c.e;
        EXPECT_NEAR(v, c.v, 1e-4) << c.b << " " << c.e;
    }
}

} // namespace

TEST_F(XGraf, CtrlCReadByTheKeyCallStopsTheRun) {
    plat::Input_Push_Key('x');
    EXPECT_EQ(XGETKY(), 'x');
    plat::Input_Push_Key(3);
    // Without installed console handlers the stop ends the process at once with status 3.
    EXPECT_EXIT(XGETKY(), testing::ExitedWithCode(3), "");
    XPALET();
    Window(1, 2, 10, 10, 100, 100, 9, 0);
    int one = 1, b = 0, x = 0, y = 0;
    plat::Input_Push_Key(3);
    // Defining a busy button also looks at the keyboard, so a waiting Ctrl-C ends the run there
    // too.
    EXPECT_EXIT(XDEFBB(&one, &b, &x, &y), testing::ExitedWithCode(3), "");
}

TEST_F(XGraf, BitmapLogoIsDrawnWithItsTransparentGrey) {
    std::string dir = testing::TempDir() + "xgraf_logo_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    // 2 x 1 picture, 24 bits: a blue pixel and one of the transparent grey 192, 192, 192.
    unsigned char bmp[62] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  40,
                             0,   0,   0,  2, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24, 0};
    bmp[54] = 255; // blue, green, red of the first pixel
    bmp[57] = bmp[58] = bmp[59] = 192;
    FILE* f = std::fopen((dir + "/VEMOLOGO.BMP").c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bmp, 1, sizeof bmp, f);
    std::fclose(f);
    // The logo files are looked up in the directory named by EXEC.
    setenv("EXEC", dir.c_str(), 1);
    Window(1, 3, 100, 100, 120, 120, 9, 0); // the logo ignores the window's clipping
    int one = 1, kind = 0, x = 300, y = 200;
    // The logo's position is in screen coordinates: window 1 starts at (100, 100), yet the first
    // pixel is expected at (300, 200) itself.
    XLOGO(&one, &kind, &x, &y);
    EXPECT_EQ(Px(300, 200), Rgb(0, 0, 255));
    EXPECT_EQ(Px(301, 200), screen);
    int vector_logo = 3;
    XLOGO(&one, &vector_logo, &x, &y); // not present: nothing further, no failure
    unsetenv("EXEC");
    std::remove((dir + "/VEMOLOGO.BMP").c_str());
    rmdir(dir.c_str());
}

// The suite's vector logos, drawn from the logo files beside the programs in the four shades.
TEST_F(XGraf, VectorLogosOneToNineAreDrawnInTheirFourShades) {
    const std::string logos = std::string(SUITE_TEST_DATA) + "/../../logos";
    setenv("EXEC", logos.c_str(), 1);
    Window(1, 3, 100, 100, 120, 120, 9, 0);
    int one = 1;
    // The logo shades are mapped to the nearest palette entries, so the comparison uses the
    // palette's colours and not the requested RGB values.
    const uint32_t shades[4] = {plat::Gfx_Rgb(Nearest_Color_Index(33, 33, 40)),
                                plat::Gfx_Rgb(Nearest_Color_Index(80, 80, 95)),
                                plat::Gfx_Rgb(Nearest_Color_Index(145, 145, 170)),
                                plat::Gfx_Rgb(Nearest_Color_Index(190, 190, 220))};
    std::vector<int> marks;
    for (int kind = 1; kind <= 9; ++kind) {
        // Five logos to a row, with spacings of 90 and 70 that exceed the probed area of 80 x 57;
        // logo 6 starts the second row at (20, 320).
        int x = 20 + 90 * ((kind - 1) % 5), y = 250 + 70 * ((kind - 1) / 5);
        XLOGO(&one, &kind, &x, &y);
        // The probes go through the PNG the display would show.
        std::string png = testing::TempDir() + "xlogo_" + std::to_string(getpid()) + ".png";
        ASSERT_TRUE(plat::Gfx_Write_Png(png));
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        auto at = [&](int px, int py) {
            const unsigned char* d = cairo_image_surface_get_data(s);
            // Rows are found through cairo's stride, which may exceed four bytes per pixel times
            // the width. The mask drops the top byte and leaves 0xRRGGBB as in the palette.
            return *reinterpret_cast<const uint32_t*>(d + size_t(py) * cairo_image_surface_get_stride(s) + size_t(px) * 4) & 0xFFFFFFu;
        };
        int count[4] = {};
        int bars = 0;
        for (int py = y; py < y + 57; ++py)
            for (int px = x; px < x + 80; ++px)
                for (int k = 0; k < 4; ++k) count[k] += at(px, py) == shades[k];
        // The mark is counted along a single row, five below the logo's top, in the darkest shade
        // only; logo 4 must show 12 such pixels.
        for (int px = x; px < x + 80; ++px) bars += at(px, y + 5) == shades[0];
        cairo_surface_destroy(s);
        std::remove(png.c_str());
        for (int k = 0; k < 4; ++k) EXPECT_GT(count[k], 20) << "kind " << kind << " shade " << k;
        marks.push_back(bars);
    }
    // Each logo carries its own mark: one bar of three pixels more than the one before.
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(marks[kind - 1], 3 * kind) << kind;
    unsetenv("EXEC");
}

// Runs each pair of extreme, negative and ordinary values through the drawing calls. The limits of
// int are included because adding a window corner or taking a difference there can leave the
// range.
TEST_F(XGraf, WildArgumentsNeitherCrashNorHang) {
    XPALET();
    Window(1, 2, 10, 10, 630, 470, 9, 0);
    const int wild[] = {INT32_MIN, -100000, -1, 0, 5, 100000, INT32_MAX};
    int one = 1, c = 6;
    for (int a : wild)
        for (int b : wild) {
            int p = a, q = b, r = b, t = a;
            XLINE(&one, &c, &p, &q, &r, &t);
            XRECTE(&one, &c, &p, &q, &r, &t);
            XSYMB(&one, &c, &c, &p, &q);
            XTEXT(&one, &c, &c, &p, &q, "Text", 4);
            int zero = 0;
            XTEXT_Shadowed(&one, &zero, &p, &q, "Text", 4);
            XNUMB(&one, &zero, &c, &p, &q, &r);
            XBGPLY(&p, &q);
            XDFPLY(&r, &t);
            XDFPLY(&q, &p);
            XFIPLY(&one, &c);
            XDRPLY(&one, &c);
        }
    // The window's outside stays untouched by the drawing operations.
    EXPECT_EQ(Px(5, 5), screen);
    EXPECT_EQ(Px(635, 475), screen);
    for (int a : wild)
        for (int b : wild) {
            int p = a, q = b, r = b, t = a;
            Draw_Dot(a, b, c);
            int bb = 1, s = 1;
            // The whole life of a button and its scale is run for each pair, and XEXIBB frees the
            // button so that the next round can define it again.
            XDEFBB(&one, &bb, &p, &q);
            XDEFBS(&one, &s, &p, &q, &r, &t);
            int total = b, step = a;
            XINIBB(&bb, &total, &s);
            XSHWBB(&bb, &step);
            XEXIBB(&bb);
        }
    int bad_font = INT32_MIN, text_len = -5;
    XTEXT(&one, &bad_font, &c, &one, &one, "x", 1);
    XTEXT(&one, &c, &c, &one, &one, nullptr, 10);
    XPRTXT("x", text_len);
    // Non-finite and huge world coordinates give clamped pixels, not undefined values.
    XPLOT_FRAME = PlotFrame{};
    XPLOT_FRAME.xmax = 1e-30f;
    XPLOT_FRAME.ymax = 1e30f;
    XPLOT_FRAME.width[0] = 400;
    XPLOT_FRAME.height[0] = 300;
    int n = 1;
    XSCALE(&n);
    // The tiny width is ignored and the scale becomes 300 / 1e30. Even so 3e38 maps to about 9e10,
    // beyond a 32-bit integer, and must come out as the limit.
    const float values[] = {NAN, INFINITY, -INFINITY, 3e38f, -3e38f};
    for (float v : values) {
        float x = v, y = v;
        // The start value 7 is not among the accepted results, so an output that XTRANS left
        // unwritten would be noticed.
        int px = 7, py = 7;
        XTRANS(&x, &y, &px, &py);
        EXPECT_TRUE(px == 0 || px == INT32_MAX || px == INT32_MIN) << v << " " << px;
        EXPECT_TRUE(py == 0 || py == INT32_MAX || py == INT32_MIN) << v << " " << py;
    }
}
