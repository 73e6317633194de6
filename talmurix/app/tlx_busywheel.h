// The busy wheel: a small square button with a dot that circles its centre while the viewer
// works. It is stepped from the busy function of long operations and moves only once its
// period has passed, so callers may step it as often as they like.
// State: seven wheel slots (the viewer uses slot 0), the period and the colours.
// Called by the start-up sheet, the tool bar and the busy phase.
#pragma once

#include <cstdint>

struct Busy_Wheel_Slot {
    int32_t x = 0, y = 0;   // centre
    int32_t state = 0;      // 0 raised, 1 turning, 2 pressed
    int32_t phase = 0;      // position of the running dot, 0 .. 11
    int32_t value = 0, word = 0;
    bool stopped = false;
    int32_t d = 0;          // half size
    int64_t nextStep = 0;   // clock milliseconds
    float scale = 0.0f;
};

// Five values the wheel ignores, then the running-dot and the centre-dot colour; the face and
// edge colours come from the environment colours.
void Set_Busy_Wheel_Colors(int, int, int, int, int, int runningDot, int centreDot);
void Set_Busy_Wheel_Period(double seconds);
void Set_Busy_Wheel_Stopped(int slot, int flag);
void Draw_Busy_Wheel_Raised(int slot, int left, int top, int size);
void Start_Busy_Wheel(int slot, int value, int size);
void Step_Busy_Wheel(int slot);
void Draw_Busy_Wheel_Pressed(int slot);
// The slot's record (none outside 0 .. 6).
const Busy_Wheel_Slot* Busy_Wheel(int slot);
// The running dot's pixel at a phase of the slot.
void Busy_Wheel_Dot(int slot, int phase, int* x, int* y);
