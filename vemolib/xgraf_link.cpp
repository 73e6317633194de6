// Link to the console-signal layer: the graphics-mode flag and the interrupt stop.
#include "vemolib.h"
#include "xgraf_internal.h"

namespace xgraf {

bool Graphics_On() {
    return ::Graphics_On() != 0;
}
void Set_Graphics_On(bool on) {
    ::Set_Graphics_On(on ? 1 : 0);
}
bool Interrupt_Pending() {
    return ::Interrupt_Pending() != 0;
}
// Ends the run through the error protocol with stop number -3 (exit status 3 when the console
// handlers were never installed).
void Interrupt_Stop() {
    int32_t sig = 2, code = 0;
    ::Signal_Handler(&sig, &code);
}

} // namespace xgraf
