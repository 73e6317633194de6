#include "kwint/classes/kwframedisp.h"

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawsvc.h"
#include "vemowin/gfx.h"

namespace {

// The clamp: a 16 x 6 hatched bar across the node, two bytes a row.
const unsigned char clamp_picture[12] = {0xFF, 0xFF, 0x88, 0x88, 0x44, 0x44,
                                         0x22, 0x22, 0x11, 0x11, 0x88, 0x88};

// A spring symbol first in white at the four diagonal neighbours, then in black.
template <class Draw> void Outlined(Draw draw) {
    const int keep = pxQFgc();
    pxFgc(WHITE_CI);
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            draw(dx, dy);
    pxFgc(BLACK_CI);
    draw(0, 0);
    pxFgc(keep);
}

} // namespace

// The frame and shell classes hold no members yet: their display sheet has nothing to set.
void Edit_Frame_Display_Props(void) {}

void Draw_Frame_Point_Supports(int x, int y, double disp_x, double disp_z, double rot_y) {
    if (!Display().s[Disp_Mark_Point_Supports]) return;
    if (disp_z < 0) Draw_Pinned_Support_Symbol(x, y, 20, 1, 0);
    if (disp_x < 0) Draw_Pinned_Support_Symbol(x, y, 20, 0, 1);
    if (disp_z > 0) Outlined([&](int dx, int dy) { Draw_Spring_Symbol(x + dx, y + dy, 25, 1, 0); });
    if (disp_x > 0) Outlined([&](int dx, int dy) { Draw_Spring_Symbol(x + dx, y + dy, 25, 0, 1); });
    if (rot_y != 0) {
        Outlined([&](int dx, int dy) { Draw_Rotational_Spring_Symbol(x + dx, y + dy, 25, 1, 0); });
        if (rot_y < 0) {
            const int keep = pxQFgc();
            pxFgc(BLACK_CI);
            pxMask(x - 8, y - 3, x + 7, y + 2, clamp_picture, 2);
            pxFgc(keep);
        }
    }
}
