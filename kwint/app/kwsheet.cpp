// Helpers of the frame's own sheets.
#include "kwint/app/kwsheet.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

void Sheet_Centre::Place(int width, int height, int* x0, int* y0, int* x1, int* y1) {
    if (x < 0) x = NPIXEL_X / 2, y = NPIXEL_Y / 2;
    *x0 = x - width / 2, *y0 = y - height / 2, *x1 = *x0 + width, *y1 = *y0 + height;
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
}

void Sheet_Centre::Remember(int x0, int y0, int width, int height) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    x = x0 + dx + width / 2, y = y0 + dy + height / 2;
}

int Next_Sheet_Code(int cancel) {
    const int code = Edit_Prop_Sheet();
    return code == 0 && plat::Input_Exhausted() ? cancel : code;
}
