// A fresh headless screen for the control tests: the graphics mode opened anew without an event
// script, with empty sheet and input state; and its tear-down.
#pragma once

#include <cstdlib>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

inline void Open_Headless_Screen() {
    setenv("VEMO_HEADLESS", "1", 1);
    unsetenv("VEMO_INPUT_SCRIPT");
    Exit_Grafik_Mode();
    Init_Grafik_Mode();
    plat::Sheet_Reset();
    plat::Input_Reset();
}

inline void Close_Headless_Screen() {
    plat::Sheet_Reset();
    Exit_Grafik_Mode();
}
