// Support conditions plot: bedded positions hatched and labelled, the bedding regions, the
// support lines with a symbol on every mesh edge, the point supports with their symbols and the
// legend of the symbols.
// State: the store of the fixity values of the point being drawn (process-wide).
// Called by the dispatcher of the system plots (code 8).
#pragma once

#include <cstdint>

// Fixity values of the supported point drawn next (0 free, > 0 spring, < 0 fixed).
extern float plot_fixity[6];

extern "C" {
void NETPL8(void);
// Symbols of one supported point (model coordinates) from the fixity store.
void SUPPORT_SYMBOLS(const int32_t* node, const float* x, const float* y, const float* z,
                     const float* angle, const float* size);
// One symbol at the page point: type +-1 translation, +-2 rotation; negative types are fixed
// and carry a point mark at their far end.
void SUPPORT_SYMBOL(const int32_t* type, const float* size, const float* x, const float* y,
                    const float* angle);
// Angle (degrees) of the node's support system in the plot, 0 without one.
void NODE_SYSTEM_ANGLE(const int32_t* node, float* angle);
}
