#include "kwint/app/kwsheet.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {
const unsigned char check_bits[] = {0x00, 0x00, 0x00, 0x20, 0x00, 0x60, 0x00, 0xC0,
                                    0x41, 0x80, 0x63, 0x00, 0x36, 0x00, 0x1C, 0x00,
                                    0x08, 0x00, 0x00, 0x00, 0x00, 0x00};
const unsigned char dot_bits[] = {0x00, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x1F, 0x00,
                                  0x1F, 0x00, 0x1F, 0x00, 0x0E, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
const PSButtonImage check_picture{11, 11, 2, check_bits};
const PSButtonImage dot_picture{11, 11, 2, dot_bits};
} // namespace

int Open_Sheet_At(Sheet_Place& place, int width, int height, const char* title, int actions,
                  int* x0, int* y0, int first_x, int first_y) {
    if (place.cx < 0) {
        place.cx = first_x >= 0 ? first_x : NPIXEL_X / 2;
        place.cy = first_y >= 0 ? first_y : NPIXEL_Y / 2;
    }
    int l = place.cx - width / 2, t = place.cy - height / 2, r = l + width, b = t + height;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    *x0 = l, *y0 = t;
    return Define_Prop_Sheet(l, t, r, b, 1, 1, title, actions, 1);
}

void Keep_Sheet_Place(Sheet_Place& place, int x0, int y0, int width, int height) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    place.cx = x0 + dx + width / 2;
    place.cy = y0 + dy + height / 2;
}

int Next_Sheet_Code(int cancel) {
    const int code = Edit_Prop_Sheet();
    return code == 0 && plat::Input_Exhausted() ? cancel : code;
}

const PSButtonImage* Check_Mark_Picture(void) {
    return &check_picture;
}

const PSButtonImage* Radio_Dot_Picture(void) {
    return &dot_picture;
}
