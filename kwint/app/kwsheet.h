// Helpers of the frame's own small sheets: a sheet opened round the centre where the user left
// it last (the screen's centre, or a given point, the first time) and kept on the screen, the
// next code of the sheet being edited, and the check-mark and radio-dot pictures of their
// switches.
// State: none (each sheet keeps its own place). Called by the frame's sheets.
#pragma once

#include "vemowin/ui.h"

struct Sheet_Place {
    int cx = -1, cy = -1; // -1: not opened yet
};

// Defines the sheet of the size round the place (first time: round (first_x, first_y), or the
// screen's centre for -1); its top left corner into x0, y0. Answers Define_Prop_Sheet's answer
// (0 when no further sheet can be defined).
int Open_Sheet_At(Sheet_Place& place, int width, int height, const char* title, int actions,
                  int* x0, int* y0, int first_x = -1, int first_y = -1);
// Keeps where the user left the sheet opened at (x0, y0); before Undefine_Prop_Sheet.
void Keep_Sheet_Place(Sheet_Place& place, int x0, int y0, int width, int height);
// The next code of the top sheet (Edit_Prop_Sheet); the cancel code once a headless run's events
// have ended, as nobody is there to end the sheet.
int Next_Sheet_Code(int cancel);
const PSButtonImage* Check_Mark_Picture(void);
const PSButtonImage* Radio_Dot_Picture(void);
