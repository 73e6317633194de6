// The busy wheel of the frame.
#include "talmurix/app/tlx_busywheel.h"

#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// Draws a small button with a circling dot straight to the screen, for independent slots that
// share one set of colours and one period. Raised drawing stores a slot's centre and starting does
// not, so a start without it turns around 0, 0. Each due step erases the dot at the old phase and
// paints it at the next.
constexpr int Slot_Count = 7;
constexpr int Positions = 12;
constexpr int Circle[Positions][2] = {{0, -6}, {3, -5},  {5, -3},  {6, 0},   {5, 3},   {3, 5},
                                      {0, 6},  {-3, 5},  {-5, 3},  {-6, 0},  {-5, -3}, {-3, -5}};
constexpr unsigned char Dot_Mask[5] = {0x70, 0xB8, 0xF8, 0xF8, 0x70};

struct Wheel_State {
    Busy_Wheel_Slot slots[Slot_Count];
    double period = 0.2;
    int64_t periodMs = 200;
    int background = 0, pressedFace = 0, light = 0, dark = 0;
    int runningDot = 0, centreDot = 0;
} wheel;

Busy_Wheel_Slot* Slot_Of(int slot) {
    return slot >= 0 && slot < Slot_Count ? &wheel.slots[slot] : nullptr;
}

void Dot(int x, int y, int colour) {
    pxFgc(colour);
    pxMask(x - 2, y - 2, x + 2, y + 2, Dot_Mask, 1);
}

void Running_Dot(const Busy_Wheel_Slot& s, int colour) {
    int x, y;
    // The slot number comes from pointer subtraction, so s must be an element of wheel.slots and
    // not a copy.
    Busy_Wheel_Dot(int(&s - wheel.slots), s.phase, &x, &y);
    Dot(x, y, colour);
}

// Edges of the button: the top and left edge in one colour, the bottom and right in the other.
void Edges(const Busy_Wheel_Slot& s, int topLeft, int bottomRight) {
    const int x0 = s.x - s.d, y0 = s.y - s.d, x1 = s.x + s.d, y1 = s.y + s.d;
    pxFgc(topLeft);
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(bottomRight);
    pxLine(x0, y1, x1, y1);
    pxLine(x1, y0, x1, y1);
}

void Face(const Busy_Wheel_Slot& s, int colour) {
    pxFgc(colour);
    pxRect(s.x - s.d + 1, s.y - s.d + 1, s.x + s.d - 1, s.y + s.d - 1);
}

} // namespace

void Set_Busy_Wheel_Colors(int, int, int, int, int, int runningDot, int centreDot) {
    wheel.background = GetQRNColor(-4);
    wheel.pressedFace = GetQRNColor(-6);
    wheel.light = GetQRNColor(-2);
    wheel.dark = GetQRNColor(-3);
    (void)GetQRNColor(-1);
    wheel.runningDot = runningDot;
    wheel.centreDot = centreDot;
}

void Set_Busy_Wheel_Period(double seconds) { wheel.period = seconds; }

void Set_Busy_Wheel_Stopped(int slot, int flag) {
    if (Busy_Wheel_Slot* s = Slot_Of(slot)) s->stopped = flag != 0;
}

void Draw_Busy_Wheel_Raised(int slot, int left, int top, int size) {
    Busy_Wheel_Slot* s = Slot_Of(slot);
    if (!s || s->stopped) return;
    s->x = left + size / 2;
    s->y = top + size / 2;
    s->d = size / 2;
    Edges(*s, wheel.light, wheel.dark);
    s->state = 0;
    s->value = 0;
    s->word = 0;
}

void Start_Busy_Wheel(int slot, int value, int size) {
    Busy_Wheel_Slot* s = Slot_Of(slot);
    if (!s) return;
    // Steps read only periodMs, so a newly set period takes effect at the next start of a wheel,
    // and then for all slots.
    wheel.periodMs = int64_t(wheel.period * 1000.0);
    s->state = 1;
    s->phase = 0;
    s->value = value;
    s->word = 0;
    s->stopped = false;
    s->nextStep = QRNMilliseconds() + wheel.periodMs;
    if (size <= 3) {
        s->scale = 0.001f;
        s->d = 2;
    } else {
        s->d = size / 2;
        // Size 20 gives d 10 and scale 1.001. With the centre at 50, offset 6 lands on pixel 56
        // and offset -6 on 43, because the conversion cuts off 43.994.
        s->scale = float((s->d - 2) * 0.125 + 0.001);
    }
    Face(*s, wheel.background);
    Dot(s->x, s->y, wheel.centreDot);
    Running_Dot(*s, wheel.runningDot);
    pxFlsh();
}

void Step_Busy_Wheel(int slot) {
    Busy_Wheel_Slot* s = Slot_Of(slot);
    if (!s || s->stopped) return;
    const int64_t now = QRNMilliseconds();
    if (now <= s->nextStep) return;
    // The erase needs the old phase, so it comes before the advance. The centre dot is painted
    // again because on a small wheel the two dots overlap.
    Running_Dot(*s, wheel.background);
    s->phase = (s->phase + 1) % Positions;
    Dot(s->x, s->y, wheel.centreDot);
    Running_Dot(*s, wheel.runningDot);
    // Counted from now, not from the missed due time: a step due at 1000 but called at 1350 moves
    // one position, and with a period of 200 the next comes after 1550.
    s->nextStep = now + wheel.periodMs;
    pxFlsh();
}

void Draw_Busy_Wheel_Pressed(int slot) {
    Busy_Wheel_Slot* s = Slot_Of(slot);
    if (!s || s->stopped) return;
    Face(*s, wheel.pressedFace);
    Edges(*s, wheel.dark, wheel.light);
    s->state = 2;
}

const Busy_Wheel_Slot* Busy_Wheel(int slot) { return Slot_Of(slot); }

void Busy_Wheel_Dot(int slot, int phase, int* x, int* y) {
    const Busy_Wheel_Slot* s = Slot_Of(slot);
    if (!s || !x || !y) return;
    // The second modulo brings negative phases into range: -1 becomes 11, and 12 becomes 0.
    const int p = ((phase % Positions) + Positions) % Positions;
    *x = int(float(s->x) + s->scale * float(Circle[p][0]));
    *y = int(float(s->y) + s->scale * float(Circle[p][1]));
}
