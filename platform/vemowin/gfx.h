// Graphics mode of the runtime stand-in: entering and leaving the pixel-graphics mode.
// State: whether the mode is on (process-wide). Headless for now: the mode only records its
// state; the window and pixel graphics extend this header.
// Called by the window graphics of the numeric programs and by the interactive programs.
#pragma once

extern "C" {

// Enters the graphics mode; 1 on success (also when it is on already).
int Init_Grafik_Mode(void);
// Leaves the graphics mode; nothing when it is off.
void Exit_Grafik_Mode(void);
// 1 while the graphics mode is on.
int Grafik_Mode_Active(void);
}
