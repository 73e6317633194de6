// Graphics mode switch. Without a display the mode is a flag, so that the numeric programs run
// their progress windows headless.
#include "vemowin/gfx.h"

#include <atomic>

namespace {
std::atomic<int> g_mode_on{0};
}

extern "C" {

int Init_Grafik_Mode(void) {
    g_mode_on = 1;
    return 1;
}

void Exit_Grafik_Mode(void) {
    g_mode_on = 0;
}

int Grafik_Mode_Active(void) {
    return g_mode_on.load();
}
}
