// The busy phase.
#include "talmurix/app/tlx_busy.h"

#include <algorithm>

#include "talmurix/present/tlx_scene.h"
#include "vemowin/gfx.h"

namespace {
// Runs one busy phase at a time by swapping the runtime's busy function for a counting tick, then
// puts the old function and viewport back at the end.
bool busy = false;
int period = 1, countdown = 1;
int view[4] = {0, 0, 0, 0};
void (*previous)() = nullptr;
void (*wheel_step)(int) = nullptr;
int64_t ticks = 0, steps = 0;
}  // namespace

void Begin_Busy_View(const char*, int p) {
    if (busy) return;
    busy = true;
    period = std::max(p, 1);
    countdown = period;
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    previous = IsBusyFct;
    IsBusyFct = Busy_Tick;
}

void End_Busy_View() {
    if (!busy) return;
    busy = false;
    IsBusyFct = previous;
    previous = nullptr;
    pxView(view[0], view[1], view[2], view[3]);
}

void Busy_Tick() {
    ++ticks;
    // With period 3 the countdown falls 3, 2, 1, 0, so the third, sixth and ninth ticks make a
    // step; period 1 steps on every tick.
    if (--countdown > 0) return;
    countdown = period;
    ++steps;
    if (wheel_step) wheel_step(0);
}

bool Busy_View_Active() { return busy; }
int64_t Busy_Tick_Count() { return ticks; }
int64_t Busy_Step_Count() { return steps; }
void Set_Busy_Wheel_Step(void (*step)(int)) { wheel_step = step; }
