// Probes on the layers of the icon mask: one pixel by its row (row 0 the top of the icon) and the
// count of the pixels set in a layer. A layer that is not there has no pixels.
#pragma once

#include <cstdint>

#include "kwint/app/kwiconmask.h"

// The pixel x of the row (four 16-bit words a row, the leftmost pixel the highest bit).
inline bool Mask_Pixel(int layer, int x, int row) {
    const uint16_t* w = Icon_Mask_Layer(layer);
    return w && (w[4 * row + x / 16] >> (15 - x % 16)) & 1;
}

inline int Mask_Pixels(int layer) {
    const uint16_t* w = Icon_Mask_Layer(layer);
    int n = 0;
    for (int k = 0; w && k < Mask_Words; ++k)
        for (int b = 0; b < 16; ++b)
            n += (w[k] >> b) & 1;
    return n;
}
