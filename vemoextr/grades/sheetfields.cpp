// Composite fields of the library's sheets.
#include "vemoextr/grades/sheetfields.h"

#include <cstring>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

int last_left = 0, last_right = 0, last_top = 0, last_bottom = 0, last_state = 0;

// Activity flags handed to the kit's items: one always on, one always off.
int always_on = 1;
int always_off = 0;

void Fill_Box(double x1, double y1, double x2, double y2, int colour) {
    int kept = Dlgkit_Fill();
    Set_Dlgkit_Fill(colour);
    Model_Filled_Rectangle(x1, y1, x2, y2);
    Set_Dlgkit_Fill(kept);
}

} // namespace

extern "C" {

int Check_Text(int x, int y, const char* text, int32_t* variable, const int32_t* state) {
    int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    int s = state ? *state : 1;
    int font = Dlgkit_Font();
    bool empty = !text || !*text;
    int advance = 13;
    if (!empty) {
        Pop_RFont(font & ~DLGKIT_STYLE_BITS);
        advance = Markup_Text_Width(text) + 25 - (font & 0x10000 ? 0 : 2);
        Push_RFont();
    }
    if (s == -1) Fill_Box(x, y + 5, x + advance, y - 13, Nearest_Color_Index(220, 220, 220));
    if (Dlgkit_Fill() == Nearest_Color_Index(255, 251, 240))
        Fill_Box(x, y, x + 10, y - 10, Nearest_Color_Index(255, 255, 255));
    int flags = font;
    if (variable && *variable && s != 0) flags |= 0x10000;
    // Grey when inactive; shown but not editable (-1) the text colour 40 % lighter.
    int colour = s == 0    ? Nearest_Color_Index(198, 195, 198)
                 : s == -1 ? Shade_Colour(Dlgkit_Highlight(), 40)
                           : Dlgkit_Highlight();
    Add_Logical_Text_to_View_Area(n, x + 20, y, text ? text : "", flags, colour,
                                  reinterpret_cast<int*>(variable),
                                  s == 1 ? &always_on : &always_off);
    if (s == -1 && !empty) Add_Text_to_View_Area(n, x + 20, y, text, flags, colour, 0);
    last_left = x, last_right = x + advance, last_top = y - 13, last_bottom = y + 5;
    last_state = s;
    return advance;
}

void Sheet_Last_Item(int* left, int* right, int* top, int* bottom, int* state) {
    if (left) *left = last_left;
    if (right) *right = last_right;
    if (top) *top = last_top;
    if (bottom) *bottom = last_bottom;
    if (state) *state = last_state;
}
}
