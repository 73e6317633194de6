// Shared inside the sheets and editors of ui only: drawing that keeps the caller's drawing
// state.
#pragma once

#include "vemowin/gfx.h"

namespace plat::ui {

// Keeps the caller's colour, view and buffer; draws on the frame buffer over the whole
// screen with solid lines meanwhile.
struct Keep {
    int fg, v0, v1, v2, v3, buf;
    Keep() {
        fg = pxQFgc();
        pxQVwp(&v0, &v1, &v2, &v3);
        buf = pxBuff(-1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSLn(0);
    }
    ~Keep() {
        pxBuff(buf);
        pxView(v0, v1, v2, v3);
        pxFgc(fg);
    }
};

} // namespace plat::ui
