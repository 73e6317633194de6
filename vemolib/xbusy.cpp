// Busy buttons (an arrow picture whose colour tells the state) and busy scales (sunken bars
// filled from left to right as steps are reported) of the numeric programs.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "xgraf.h"
#include "xgraf_internal.h"

extern "C" {
// Shared counter record behind XBUSY_Start, Step_Busy_Button, XBUSY_Add and XBUSY_Reset. The
// button number in it must be set, and that button defined, before XBUSY_Start. The bar works with
// the total that XINIBB copies into the Button, so changing total here alone moves nothing.
XBusyButton XBUSY = {0, 0, 0};
}

namespace xgraf {
namespace {

// Corners are screen pixels, sorted by XDEFBS. fill is the width already painted, in pixels and
// not in steps; it only grows until Clear_Scale sets it back to 0.
struct Scale {
    int x0, y0, x1, y1;
    int fill;
    int state; // 0 undefined, 1 free, 2 attached
};

// x and y are screen pixels. scale points into the scales table and is null while no bar is
// attached; total is the step count of a full bar, 0 for a button without one. next_refresh is a
// time of Now() in milliseconds.
struct Button {
    int x, y;
    int state; // 0 undefined, 1 defined, 2 running
    int total;
    int64_t next_refresh;
    Scale* scale;
};

Button buttons[20];
Scale scales[10];
constexpr int kRefreshMs = 200;
int64_t (*clock_fn)() = nullptr;

// Milliseconds from an arbitrary start, so only differences between two answers mean anything. A
// clock given to Set_Clock goes before the system clocks.
int64_t Now() {
    if (clock_fn) return clock_fn();
#if defined(CLOCK_MONOTONIC_COARSE)
    // Asked at every step of a long loop: the coarse clock (a few milliseconds apart, ample
    // for a refresh every 200) is read without the cost of the exact one.
    timespec t;
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
        return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Busy picture, 14 x 12 pixels, two bytes per row, in three layers.
const unsigned char kLayer1[24] = {0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00,
                                   0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x04,
                                   0x01, 0xfc, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00};
const unsigned char kLayer2[24] = {0x02, 0x00, 0x04, 0x00, 0x08, 0x00, 0x10, 0x00,
                                   0x21, 0xf8, 0x40, 0x00, 0x80, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char kLayer3[24] = {0x00, 0x00, 0x02, 0x00, 0x06, 0x00, 0x0e, 0x00,
                                   0x1e, 0x00, 0x3f, 0xf8, 0x7f, 0xf8, 0x3f, 0xf8,
                                   0x1e, 0x00, 0x0e, 0x00, 0x06, 0x00, 0x02, 0x00};

// Buttons and scales keep absolute screen coordinates, so the view must cover the whole screen
// before they are painted.
void Whole_Screen() {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

// Setting fill to 0 belongs to the painting: the next Refresh then fills again from the left edge.
// The caller sets the view first.
void Clear_Scale(Scale& s) {
    pxFgc(-1);
    pxRect(s.x0, s.y0, s.x1, s.y1);
    s.fill = 0;
}

// Running buttons whose refresh time has passed move their scale to the step.
void Refresh(Button& b, int step) {
    int64_t now = Now();
    // Steps reported too early are dropped, not queued. Nothing is lost by it, because a step is
    // an absolute position and the next call that gets through catches up.
    if (now < b.next_refresh) return;
    Whole_Screen();
    pxFlsh();
    if (b.total != 0 && b.scale) {
        Scale& s = *b.scale;
        // A bar from x0 = 100 to x1 = 300 with total 50 stands at 200 * 20 / 50 = 80 pixels for
        // step 20; step 70 counts as 50 and fills it. The 64-bit product keeps long bars with
        // large steps from overflowing.
        int64_t width = int64_t(s.x1) - s.x0;
        // Held within the bar: a negative step or total must neither wrap nor run past it.
        int fill = int(std::clamp<int64_t>(width * std::min(step, b.total) / b.total, 0, width));
        // Only the newly gained part is painted. A smaller step leaves the bar as it is, which
        // lets Animate_Busy_Wait pass step 0 without emptying it.
        if (fill > s.fill) {
            pxFgc(-6);
            pxRect(s.x0 + s.fill, s.y0, s.x0 + fill, s.y1);
            s.fill = fill;
        }
    }
    b.next_refresh = now + kRefreshMs;
    pxFlsh();
}

bool Check_On(const char* name) {
    if (Graphics_On()) return true;
    Report("%s: Grafic-System ist nicht initialisiert", name);
    return false;
}

} // namespace

// Both tables are cleared together, since buttons point into the scales. Nothing is painted.
void Reset_Busy() {
    for (auto& b : buttons)
        b = Button{};
    for (auto& s : scales)
        s = Scale{};
}

// Null brings the system clock back. Refresh times already stored in the buttons are not
// converted, and the end of Animate_Busy_Wait does not follow this clock.
void Set_Clock(int64_t (*clock)()) {
    clock_fn = clock;
}

// Painted width in pixels; -1 for a number out of range or an undefined scale.
int Scale_Fill(int scale) {
    if (scale < 0 || scale > 9) return -1;
    return scales[scale].state ? scales[scale].fill : -1;
}

int Button_State(int button) {
    if (button < 0 || button > 19) return -1;
    return buttons[button].state;
}

} // namespace xgraf

using namespace xgraf;

extern "C" {

// The picture starts 8 pixels left of and above the point. With a window at x0 = 100 and x = 50,
// XDEFBB passes 160, so the picture covers columns 152 to 165. The foreground colour is put back
// afterwards; the view is left to the caller.
void Draw_Busy_Picture(int x, int y, int state) {
    const Busy_Button_Colours c = Inquire_Busy_Button_Colours();
    int colour = state == -1 ? c.ended : state == 1 ? c.running : c.defined;
    int fg = pxQFgc();
    int left = Add(x, -8), top = Add(y, -8);
    pxFgc(c.light);
    pxMask(left, top, left + 13, top + 11, kLayer1, 2);
    pxFgc(c.line);
    pxMask(left, top, left + 13, top + 11, kLayer2, 2);
    pxFgc(colour);
    pxMask(left, top, left + 13, top + 11, kLayer3, 2);
    pxFgc(fg);
    // A Ctrl-C typed into the window while the program works stops it here.
    bool stop = false;
    // The queue is emptied completely before a stop, so other keys typed ahead are discarded here.
    while (hitkey() != -1)
        if (getkey() == 3) stop = true;
    if (stop || Interrupt_Pending()) Interrupt_Stop();
}

void XDEFBB(int* window, int* button, int* x, int* y) {
    Check_Interrupt();
    if (!window || !button || !x || !y || !Check_On("XDEFBB")) return;
    if (!Check_Graphics_Window("XDEFBB", *window)) return;
    if (*button < 0 || *button > 19) {
        Report("XDEFBB: Busy_Button_Number out of Range (<0 or >19)");
        return;
    }
    Window* w = Begin("XDEFBB", *window);
    if (!w) return;
    Button& b = buttons[*button];
    // Redefining a running button frees its scale for others, but the painted bar stays until the
    // scale is cleared.
    if (b.state == 2 && b.scale) b.scale->state = 1;
    b = Button{Add(Add(w->x0, *x), 10), Add(Add(w->y0, *y), 10), 1, 0, 0, nullptr};
    Draw_Busy_Picture(b.x, b.y, 0);
    pxFlsh();
}

void XDEFBS(int* window, int* scale, int* xa, int* ya, int* xb, int* yb) {
    Check_Interrupt();
    if (!window || !scale || !xa || !ya || !xb || !yb || !Check_On("XDEFBS")) return;
    if (!Check_Graphics_Window("XDEFBS", *window)) return;
    if (*scale < 0 || *scale > 9) {
        Report("XDEFBS: Busy_Scale_Number out of Range (<0 or >9)");
        return;
    }
    const Window& w = Windows()[*window];
    // The corners are sorted, so that a bar given right to left still fills.
    int x0 = Add(w.x0, std::min(*xa, *xb)), x1 = Add(w.x0, std::max(*xa, *xb));
    int y0 = Add(w.y0, std::min(*ya, *yb)), y1 = Add(w.y0, std::max(*ya, *yb));
    Scale& s = scales[*scale];
    // The button that used this scale keeps running without a bar; otherwise it would go on
    // filling the newly placed one.
    if (s.state == 2)
        for (auto& b : buttons)
            if (b.scale == &s) b.scale = nullptr, b.total = 0;
    s = Scale{x0, y0, x1, y1, 0, 1};
    Whole_Screen();
    pxFlsh();
    Clear_Scale(s);
    pxFgc(-3);
    // The frame lies one pixel outside the bar on every side, so neither clearing nor filling
    // paints over it.
    pxLine(x0 - 1, y0 - 1, x1, y0 - 1);
    pxLine(x0 - 1, y0 - 1, x0 - 1, y1);
    pxFgc(-2);
    pxLine(x0, y1 + 1, x1 + 1, y1 + 1);
    pxLine(x1 + 1, y0, x1 + 1, y1 + 1);
    pxFlsh();
}

// Starts a defined button, or restarts a running one. Total 0 means no bar, and the scale number
// is then not looked at. A bad or undefined scale is reported, yet the button still runs, with
// total 0.
void XINIBB(int* button, int* total, int* scale) {
    Check_Interrupt();
    if (!button || !total || !scale || !Check_On("XINIBB")) return;
    if (*button < 0 || *button > 19) {
        Report("XINIBB: Busy-Button-Number out of Range (<0 or >19)");
        return;
    }
    Button& b = buttons[*button];
    if (b.state == 0) {
        Report("XINIBB: Busy-Button nicht definiert");
        return;
    }
    Whole_Screen();
    // The old bar is cleared and freed before the new scale is attached, so a restart may name the
    // same scale or another one.
    if (b.state == 2 && b.scale) {
        Clear_Scale(*b.scale);
        b.scale->state = 1;
    }
    b.state = 2;
    b.next_refresh = Now() + kRefreshMs;
    b.scale = nullptr;
    b.total = *total;
    Draw_Busy_Picture(b.x, b.y, 1);
    if (b.total != 0) {
        if (*scale < 0 || *scale > 9) {
            Report("XINIBB: Scale-Number out of Range (<0 or >9)");
            b.total = 0;
        } else if (scales[*scale].state == 0) {
            Report("XINIBB: Scale-Area nicht definiert");
            b.total = 0;
        } else {
            Scale& s = scales[*scale];
            // A scale serves one button at a time: the former owner loses its bar but stays
            // running.
            for (auto& o : buttons)
                if (&o != &b && o.scale == &s) o.scale = nullptr, o.total = 0;
            s.state = 2;
            s.fill = 0;
            b.scale = &s;
            Whole_Screen();
            Clear_Scale(s);
        }
    }
    pxFlsh();
}

// step is the absolute position, not an increment. The button must have been through XDEFBB and
// XINIBB.
void XSHWBB(int* button, int* step) {
    Check_Interrupt();
    if (!button || !step || !Check_On("XSHWBB")) return;
    if (*button < 0 || *button > 19) {
        Report("XSHWBB: Busy-Button-Number out of Range (<0 or >19)");
        return;
    }
    Button& b = buttons[*button];
    if (b.state == 0) {
        Report("XSHWBB: Busy-Button (%d) ist nicht definiert", *button);
        return;
    }
    if (b.state == 1) {
        Report("XSHWBB: Busy-Button (%d) ist nicht initialisiert", *button);
        return;
    }
    Refresh(b, *step);
}

// The picture stays on the screen in the ended colour and the scale stays defined, but the button
// becomes undefined: it needs XDEFBB again before XINIBB.
void XEXIBB(int* button) {
    Check_Interrupt();
    if (!button || !Check_On("XEXIBB")) return;
    if (*button < 0 || *button > 19) {
        Report("XEXIBB: Busy-Button-Number out of Range (<0 or >19)");
        return;
    }
    Button& b = buttons[*button];
    if (b.state != 2) {
        Report("XEXIBB: wrong Busy-Button Status");
        return;
    }
    Whole_Screen();
    Draw_Busy_Picture(b.x, b.y, -1);
    if (b.scale) {
        Clear_Scale(*b.scale);
        b.scale->state = 1;
    }
    b = Button{};
    pxFlsh();
}

// t counts hundredths of a second: 50 waits 500 ms. The short sleeps let an interrupt through
// quickly and keep the running buttons refreshed.
void Animate_Busy_Wait(int t) {
    if (t <= 0) return;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(int64_t(t) * 10);
    for (;;) {
        Check_Interrupt();
        if (Graphics_On())
            for (auto& b : buttons)
                if (b.state == 2) Refresh(b, 0);
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Always uses scale 0, so XDEFBS must have defined that scale when n is not 0.
void XBUSY_Start(int* n) {
    if (!n) return;
    XBUSY.step = 0;
    XBUSY.total = *n;
    int zero = 0;
    XINIBB(&XBUSY.button, n, &zero);
}

void Step_Busy_Button(void) {
    XBUSY.step += 1;
    XSHWBB(&XBUSY.button, &XBUSY.step);
}

void XBUSY_Add(int* n) {
    if (!n) return;
    XBUSY.step += *n;
    XSHWBB(&XBUSY.button, &XBUSY.step);
}

// Restarts the button with total 0: its bar is cleared and freed, while the button itself goes on
// running.
void XBUSY_Reset(void) {
    XBUSY.step = 0;
    XBUSY.total = 0;
    int zero = 0;
    XINIBB(&XBUSY.button, &zero, &zero);
}
}
