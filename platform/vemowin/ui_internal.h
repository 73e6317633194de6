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

// The top sheet: its id, its rectangle on the screen (displacement added) and the
// displacement; false when no sheet is defined.
bool Top_Sheet(int* id, int* x0, int* y0, int* x1, int* y1, int* dx, int* dy);
// The string lists of a sheet, drawn with it; dropped when it goes (id 0: every list).
void Draw_Sheet_String_Lists(int id, int dx, int dy);
void Drop_Sheet_String_Lists(int id);
// Sets a string list's activity (Change_Activity_PS on a list's handle) and draws it when it is
// shown; false for a handle that is no list. A hidden list's place is painted by its owner.
bool Set_String_List_Activity(int handle, int activity);
// A left press at (mx, my) on an entry of a string list of the sheet: waits for the release,
// selects the entry and draws the list; answers the list's handle, 0 when the press was on
// no entry (or a separator).
int Press_Sheet_String_List(int id, int dx, int dy, int mx, int my);

} // namespace plat::ui
