// Top bar and print sheet of the table and line-graphic windows.
#include "talmurix/app/tlx_topbar.h"

#include <string>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_screen.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

const unsigned char Blank_Bits[4 * 28] = {};
const PSButtonImage Button_Face{28, 28, 4, Blank_Bits};
const unsigned char Print_Bits[4 * 26] = {};
const PSButtonImage Print_Face{32, 26, 4, Print_Bits};

int kind_list = 0;
int kind_choice = 0;

// The symbols of the window kinds: 48 x 32 pixels, 6 bytes a row, high bit first.
constexpr int Symbol_W = 48, Symbol_H = 32, Symbol_Row = Symbol_W / 8;
using Symbol_Mask = unsigned char[Symbol_Row * Symbol_H];

void Set_Bit(Symbol_Mask& m, int x, int y) {
    if (x >= 0 && x < Symbol_W && y >= 0 && y < Symbol_H)
        m[Symbol_Row * y + x / 8] |= (unsigned char)(0x80 >> (x % 8));
}

void Fill_Box(Symbol_Mask& m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Set_Bit(m, x, y);
}

// Graphic: a grey plate with a contour band (colour index 9) and a white mesh.
void Add_Graphic_Symbol(int list) {
    const bool coloured = CurOb_Application_Number() >= 20;
    Fill_Symbollist_of_PS(list, 4, 1, Symbol_W, Symbol_H, 6, BLACK_CI);
    if (!coloured) return;
    Symbol_Mask plate = {}, band = {}, mesh = {};
    Fill_Box(plate, 4, 4, 43, 27);
    Fill_Box(band, 14, 10, 33, 21);
    for (int x = 4; x <= 43; x += 8) Fill_Box(mesh, x, 4, x, 27);
    for (int y = 4; y <= 27; y += 8) Fill_Box(mesh, 4, y, 43, y);
    Fill_Box(mesh, 4, 27, 43, 27);
    Fill_Box(mesh, 43, 4, 43, 27);
    Add_Colored_Mask_to_Symbollist_of_PS(list, plate, Nearest_RGB_Color(128, 128, 128));
    Add_Colored_Mask_to_Symbollist_of_PS(list, band, 9);
    Add_Colored_Mask_to_Symbollist_of_PS(list, mesh, Nearest_RGB_Color(255, 255, 255));
}

// Line graphics: a dark grey frame round a white plot with a red and a blue curve, a white
// zero line through the frame's left side.
void Add_Line_Symbol(int list) {
    Fill_Symbollist_of_PS(list, 4, 1, Symbol_W, Symbol_H, 6, BLACK_CI);
    Symbol_Mask frame = {}, plot = {}, red = {}, zero = {}, blue = {};
    Fill_Box(frame, 2, 2, 45, 29);
    Fill_Box(plot, 5, 5, 42, 26);
    Fill_Box(zero, 0, 16, 4, 16);
    for (int x = 6; x <= 41; ++x) {
        // A parabola through (6, 24), (23.5, 8), (41, 24) and a falling straight line.
        const int d = x - 23;
        Fill_Box(red, x, 8 + d * d * 16 / 306, x, 9 + d * d * 16 / 306);
        Fill_Box(blue, x, 10 + (x - 6) * 14 / 35, x, 11 + (x - 6) * 14 / 35);
    }
    Add_Colored_Mask_to_Symbollist_of_PS(list, frame, Nearest_RGB_Color(64, 64, 64));
    Add_Colored_Mask_to_Symbollist_of_PS(list, plot, Nearest_RGB_Color(255, 255, 255));
    Add_Colored_Mask_to_Symbollist_of_PS(list, red, Nearest_RGB_Color(255, 0, 0));
    Add_Colored_Mask_to_Symbollist_of_PS(list, zero, Nearest_RGB_Color(255, 255, 255));
    Add_Colored_Mask_to_Symbollist_of_PS(list, blue, Nearest_RGB_Color(0, 0, 255));
}

// Tables: grey cells in four rows of three columns (black rules between them), the head red.
void Add_Table_Symbol(int list) {
    Fill_Symbollist_of_PS(list, 4, 1, Symbol_W, Symbol_H, 6, BLACK_CI);
    Symbol_Mask cells = {}, head = {};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const int x0 = 3 + 14 * c, y0 = 3 + 7 * r;
            Fill_Box(r == 0 ? head : cells, x0, y0, x0 + 12, y0 + 5);
        }
    Add_Colored_Mask_to_Symbollist_of_PS(list, cells, Nearest_RGB_Color(128, 128, 128));
    Add_Colored_Mask_to_Symbollist_of_PS(list, head, Nearest_RGB_Color(255, 0, 0));
}

} // namespace

int Add_Window_Symbol_List(int value) {
    const PixelPoint& p = Screen_Layout.Symbol_List_Origin;
    kind_choice = Viewer_Frame.windowKind >= 0 && Viewer_Frame.windowKind <= 2
                      ? Viewer_Frame.windowKind
                      : -1;
    // The chosen kind in a 54 x 34 cell with the drop arrow (64 of the 81 pixels); a press
    // opens the three kinds below it.
    kind_list = Add_Symbollist_to_PS(p.x, p.y, 1, value, 54, 34, 3, 34, 10, &kind_choice);
    Add_Graphic_Symbol(kind_list);
    Add_Line_Symbol(kind_list);
    Add_Table_Symbol(kind_list);
    return kind_list;
}

void Take_Picture_Faces(const char* picture, int x0, int y0, int x1, int y1, const int* handles,
                        int count) {
    const std::string file = Viewer_Frame.programFolder + "/" + picture;
    if (pxDrawTransparentDIB(file.c_str(), x0, y0, x1, y1, 210, -1, 192, 192, 192) != 0) return;
    for (int i = 0; i < count; ++i)
        if (handles[i] > 0) Snap_Colored_Layout_of_Single_Button(handles[i]);
}

bool Window_Symbol_List_Chosen(int code) {
    if (code <= 0 || code != kind_list) return false;
    if (kind_choice >= 0 && kind_choice <= 2) Viewer_Frame.windowKind = kind_choice;
    return true;
}

void Build_Top_Bar(const int32_t* in, int32_t* out) {
    PixelPoint origin;
    Top_Bar_Button_Origin(&origin, 0);
    // The record's order of the buttons: 1, 6, 5, 2, 3, 4.
    static const int Order[6] = {1, 6, 5, 2, 3, 4};
    int handles[7] = {};
    for (int k = 0; k < 6; ++k) {
        int state = 1;
        for (int w = 0; w < 6; ++w)
            if (in && Order[w] == k + 1) state = in[w + 1];
        const int h = Add_Single_Button_to_PS(origin.x + 37 * k, origin.y + 2, k + 1, state, 0,
                                              &Button_Face, 0);
        if (h > 0) {
            Change_Action_State_PS(h, 0);
            Reset_Button_Frame(h);
        }
        handles[k + 1] = h;
    }
    Take_Picture_Faces("tlxbuts2.bmp", origin.x, origin.y + 2, origin.x + 220, origin.y + 37,
                       handles + 1, 6);
    const int list = Add_Window_Symbol_List(0);
    if (!out) return;
    out[0] = list;
    for (int w = 0; w < 6; ++w) out[w + 1] = handles[Order[w]];
}

int Print_Choice_Sheet(int* last) {
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    int x0 = o.x, y0 = o.y + 35, x1 = o.x + 151, y1 = o.y + 71;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "Drucken", 100, 0);
    static const char* const Comments[4] = {"zum Drucker\nsenden", "im Viewer\neinsehen",
                                            "in Druckdatei\neinf\x81gen",  // einfügen
                                            "Drucken\nabbrechen"};
    for (int j = 0; j < 4; ++j) {
        const int h = Add_Single_Button_to_PS(x0 + 4 + 36 * j, y0 + 4, 4 + j, 1, 0, &Print_Face, 0);
        if (h <= 0) continue;
        Change_Action_State_PS(h, 0);
        Reset_Button_Frame(h);
        Set_Comment_to_Button_PS(h, Comments[j]);
    }
    const int b = last && *last >= 4 && *last <= 7 ? *last : 4;
    msStCu(x0 + 23 + 36 * (b - 4), y0 + 17);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code >= 4 && code <= 7) break;
        if (code == 0 && plat::Input_Exhausted()) {
            code = 7;  // nobody is there to choose
            break;
        }
    }
    if (last) *last = code;
    Undefine_Prop_Sheet();
    pxFlsh();
    return code;
}
