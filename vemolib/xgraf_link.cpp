// Link to the console-signal layer: the graphics-mode flag and the interrupt stop.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "xgraf_internal.h"

namespace xgraf {

static bool graphics_on = false;

bool Graphics_On() {
    return graphics_on;
}
void Set_Graphics_On(bool on) {
    graphics_on = on;
}
bool Interrupt_Pending() {
    return false;
}
void Interrupt_Stop() {
    std::printf("Signal_Handler %#x %#x\n", SIGINT, 0);
    std::fflush(stdout);
    std::exit(3);
}

} // namespace xgraf
