// The rubber band: a line dragged from a fixed point to the mouse.
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
int band_colour = 2;
} // namespace

void Set_Rubber_Band_Color(int colour) { band_colour = colour; }

void Rubber_Band(int x, int y, int* end_x, int* end_y) {
    Get_Mouse_Event();
    int ex = M_XPOS, ey = M_YPOS;
    const int keep = pxQFgc();
    pxFgc(band_colour);
    msVisi(-1);
    pxSBop(3);
    pxLine(x, y, ex, ey);
    pxFlsh();
    while (M_LEFT) {
        pxSBop(0);
        const bool got = Get_Mouse_Event();
        pxSBop(3);
        if (!got) {
            if (plat::Input_Exhausted()) break;
            QRNSleep(2);
            continue;
        }
        if (M_XPOS != ex || M_YPOS != ey) {
            pxLine(x, y, ex, ey);  // the old line goes away
            ex = M_XPOS, ey = M_YPOS;
            pxLine(x, y, ex, ey);
            pxFlsh();
        }
    }
    pxLine(x, y, ex, ey);
    pxSBop(0);
    pxFgc(keep);
    msVisi(0);
    pxFlsh();
    if (end_x) *end_x = ex;
    if (end_y) *end_y = ey;
}
