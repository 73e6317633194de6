// Switching the graphics mode on and off.
#include <cstdlib>
#include <string>

#include "vemowin/display.h"
#include "vemowin/gfx.h"
#include "vemowin/gfx_internal.h"

extern "C" {

int Init_Grafik_Mode(void) {
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    if (plat::gfx::Active()) return 1;
    // A program that ends without leaving the mode still shows (and writes) its last frame.
    static bool at_exit = false;
    if (!at_exit) {
        at_exit = true;
        std::atexit([] { plat::gfx::Stop(); });
    }
    plat::gfx::Start();
    plat::Display_Open(NPIXEL_X, NPIXEL_Y, "vemo");
    return 1;
}

void Exit_Grafik_Mode(void) {
    std::lock_guard<std::recursive_mutex> g(plat::gfx::Lock());
    plat::gfx::Stop();
}
}
