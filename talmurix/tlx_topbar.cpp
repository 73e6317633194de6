// Top bar and print sheet of the table and line-graphic windows.
#include "tlx_topbar.h"

#include <string>

#include "tlx_frame.h"
#include "tlx_screen.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// The array size repeats the 4 and 28 given to Button_Face, so the two must change together.
const unsigned char Blank_Bits[4 * 28] = {};
const PSButtonImage Button_Face{28, 28, 4, Blank_Bits};
const unsigned char Print_Bits[4 * 26] = {};
const PSButtonImage Print_Face{32, 26, 4, Print_Bits};

// The handle of the latest list and the variable its choice is read from. The list gets the
// address of kind_choice, so it has to outlive the call that builds the list.
int kind_list = 0;
int kind_choice = 0;
// Short enough for the list to stay within the symbol-list width (81 pixels: 9 columns).
const char* const Kind_Texts[3] = {"Grafik", "Linien", "Tabellen"};

} // namespace

int Add_Window_Symbol_List(int) {
    const PixelPoint& p = Screen_Layout.Symbol_List_Origin;
    // A window kind outside 0 to 2 becomes -1, which Window_Symbol_List_Chosen does not write
    // back.
    kind_choice = Viewer_Frame.windowKind >= 0 && Viewer_Frame.windowKind <= 2
                      ? Viewer_Frame.windowKind
                      : -1;
    kind_list = Add_Stringlist_to_PS(p.x, p.y, 0, 0, 9, 3, 3, &kind_choice);
    for (const char* t : Kind_Texts) Fill_Stringlist_of_PS(kind_list, -7, t);
    return kind_list;
}

void Take_Picture_Faces(const char* picture, int x0, int y0, int x1, int y1, const int* handles,
                        int count) {
    const std::string file = Viewer_Frame.programFolder + "/" + picture;
    // A nonzero result ends the work here and leaves the buttons' layouts as they were. The
    // picture must be drawn before the snaps, which take the buttons' look from the screen.
    if (pxDrawTransparentDIB(file.c_str(), x0, y0, x1, y1, 210, -1, 192, 192, 192) != 0) return;
    for (int i = 0; i < count; ++i)
        if (handles[i] > 0) Snap_Colored_Layout_of_Single_Button(handles[i]);
}

bool Window_Symbol_List_Chosen(int code) {
    // kind_list is 0 until a list is added, so the test for positive codes keeps code 0 from
    // matching it.
    if (code <= 0 || code != kind_list) return false;
    if (kind_choice >= 0 && kind_choice <= 2) Viewer_Frame.windowKind = kind_choice;
    return true;
}

// Buttons are created from left to right, but the records use their own order: in[w + 1] and out[w
// + 1] belong to button Order[w]. Thus in[2] is the state of button 6 and out[2] its handle. in[0]
// is not read, out needs room for seven values, and without in every state is 1.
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
    // The list is added even when no out record is wanted.
    const int list = Add_Window_Symbol_List(0);
    if (!out) return;
    out[0] = list;
    for (int w = 0; w < 6; ++w) out[w + 1] = handles[Order[w]];
}

int Print_Choice_Sheet(int* last) {
    PixelPoint o;
    Top_Bar_Button_Origin(&o, 0);
    int x0 = o.x, y0 = o.y + 35, x1 = o.x + 151, y1 = o.y + 71;
    // The corners go in by address and may come back changed, so everything below is placed from
    // x0 and y0, no longer from o.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "Drucken", 100, 0);
    // The hex escape ends at the g because that is no hex digit; a letter from a to f there would
    // be swallowed.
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
    // The previous choice is preselected, or 4 if there is none in range. For 6 the position is x0
    // + 95, inside the button spanning x0 + 76 to x0 + 108.
    const int b = last && *last >= 4 && *last <= 7 ? *last : 4;
    msStCu(x0 + 23 + 36 * (b - 4), y0 + 17);
    Activate_Prop_Sheet();
    int code = 0;
    // Other codes keep the sheet open; 0 ends it only once the input is exhausted, and then counts
    // as cancelling.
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
