// The frame's busy phase: around long work the GUI runtime's busy function (IsBusyFct) counts
// the ticks and, every period, steps the busy wheel; the pixel viewport is kept and restored.
// Phases do not nest.
// State: the busy flag, period, countdown, the kept viewport and the tick and step counts.
// Called by the paint scene's sort, the layer reading, the tables and the print commands.
#pragma once

#include <cstdint>

// Starts the phase (nothing while one runs); the text is for the caller's record only.
void Begin_Busy_View(const char* text, int period);
void End_Busy_View();
// The busy function of the phase.
void Busy_Tick();
bool Busy_View_Active();
// Ticks seen and wheel steps made since the start of the run.
int64_t Busy_Tick_Count();
int64_t Busy_Step_Count();
// The wheel's step, once the frame's busy wheel is there (none: only counted).
void Set_Busy_Wheel_Step(void (*step)(int slot));
