// Busy displays of long steps: the animated wait picture on a thread of its own, six progress
// bars, a covered screen area, a deadline timer, the sand clock that the working code advances,
// the zooming rectangle, and the last message before a stop for want of memory.
// State: the animation's place, run flag and thread; the progress slots, bar colours, cover
// area, deadline, sand clock and zoom settings (main thread, except the animation's frames,
// which are drawn under the pixel lock). Called by the wait box and the interactive programs.
#pragma once

extern "C" {

int Start_Wait_Animation(int x, int y);
void Stop_Wait_Animation(void);
// Whether the animation thread runs, and its area's corner (tests).
int Wait_Animation_Running(void);
void Wait_Animation_Place(int* x, int* y);

int Progress_Slot_Init(int x, int y, int width, int framed);
void Progress_Slot_Set(int slot, double fraction);
void Progress_Slot_Delay(int slot, double seconds);
void Progress_Slot_Close(int slot);
// Pixels of the bar drawn so far, -1 for a slot not in use (tests).
int Progress_Slot_Drawn(int slot);

void Cover_Screen_Rect(int x0, int y0, int x1, int y1);
void Uncover_Screen_Rect(void);
void Set_Timer(double seconds);
int Timer_Expired(void);
void Sand_Clock_Start(int x, int y, int colour);
void Sand_Clock_Animation(void);
void Set_Zoom_Animation(int steps, int pause_ms);
void Zoom_Rect_Animation(int sx0, int sy0, int sx1, int sy1, int ex0, int ey0, int ex1, int ey1);
[[noreturn]] void Memory_Exhausted_Stop(void);
}
