/*
 * Places, draws, picks and edits control points, which are flags tied to a node or line by its
 * number. Place_Control_Point works out pixel, depth and visibility from the record, and both
 * drawing passes call it before they use those fields and renew the pick box. A double click on
 * such a box leads to the sheet for one point, while the table sheet handles them all. Both sheets
 * work on copies that reach the records on OK, the table by deleting every control point and
 * making new ones from its rows. Print options are edited unpacked and kept as a packed mask.
 */
#include "kwint/modelling/kwctrledit.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/btnkwint2/edtyped.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwctrlpt.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Both members are colour indices from Nearest_RGB_Color, ready for pxFgc, not RGB values.
struct Symbol_Colours {
    int fill, border;
};

const Symbol_Colours* Colours(int symbol) {
    static Symbol_Colours table[4];
    static bool taken = false;
    if (!taken) {
        // The first three numbers of a row are the fill, the last three the border. The indices
        // are looked up at the first call and kept. A symbol outside 0 to 3 gets no entry, and
        // Draw_Control_Point_Symbol then draws nothing.
        static const int rgb[4][6] = {{255, 255, 0, 128, 128, 0},
                                      {255, 157, 157, 147, 87, 87},
                                      {0, 255, 255, 51, 132, 114},
                                      {0, 255, 0, 0, 128, 0}};
        for (int k = 0; k < 4; ++k)
            table[k] = {Nearest_RGB_Color(rgb[k][0], rgb[k][1], rgb[k][2]),
                        Nearest_RGB_Color(rgb[k][3], rgb[k][4], rgb[k][5])};
        taken = true;
    }
    return symbol >= 0 && symbol <= 3 ? &table[symbol] : nullptr;
}

bool Flags_Shown() {
    return Display().s[Disp_Control_Point_Flags] != 0;
}

// View coordinates of a global point: in plane editing those of the active plane.
void To_View(double X, double Y, double Z, double* u, double* v, double* w) {
    if (View_Mode() == 2)
        Global_To_Plane_Coords(X, Y, Z, u, v, w);
    else
        Project_Model_Point(X, Y, Z, u, v, w);
}

// Drawn in the depth-sorted pass when the flag's box reaches into the drawing area.
void Draw_If_Visible(void* argument) {
    // Runs when the queue is flushed, with the position of the last Place_Control_Point, so the
    // record has to live until then.
    const Control_Point* c = static_cast<const Control_Point*>(argument);
    int left, top, right, bottom;
    Get_Drawing_Area(&left, &top, &right, &bottom);
    const int x = c->screen_x, y = c->screen_y;
    // The box reaches from x to x + 18 and from y - 22 to y. A flag at x = left - 18 is still
    // drawn, one at left - 19 is not.
    if (x + 18 < left || x > right || y < top || y - 22 > bottom) return;
    Draw_Control_Point_Symbol(x, y, c->symbol);
}

Sheet_Place print_options_place, point_place;

// The texts of control points hold at most 90 characters.
constexpr int Control_Text_Size = 90;

// A symbol of the choice: the flag with its foot at the bottom left of the item.
void Draw_Symbol_Choice(int left, int, int, int bottom, void* data) {
    // The pointer carries the symbol number itself and must not be dereferenced.
    Draw_Control_Point_Symbol(left + 1, bottom - 1, int(reinterpret_cast<intptr_t>(data)));
}

// The face of the print-options button: inactive and active side by side, its background
// colour transparent.
const char* Buttons_Picture() {
    // Static, because the caller gets a pointer into this string after the function has returned.
    static std::string path;
    path = Dlgkit_Picture("CtrlPntButs.bmp");
    return path.c_str();
}
int Button_Background() {
    return Nearest_RGB_Color(228, 228, 228);
}

// The text typed in the sheet as the record keeps it: line breaks as blanks, without the blanks
// around it; none when nothing is left.
void Set_Control_Point_Text(Control_Point* c, const char* typed) {
    // For example "  ab", a line break and "cd " become "ab cd". The padding of the table rows and
    // the line break added by the sheet for one point disappear here too.
    std::string t(typed ? typed : "");
    std::replace(t.begin(), t.end(), '\n', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    const size_t first = t.find_first_not_of(' '), last = t.find_last_not_of(' ');
    t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);
    // The record owns its text as malloc memory, hence free and strdup. The typed text was copied
    // before this, so it may even be the record's own.
    std::free(c->text);
    c->text = t.empty() ? nullptr : strdup(t.c_str());
}

} // namespace


// Lets the user edit the output switches of one control point of kind 1 to 4. Answers 1 with
// *scope replaced on OK; otherwise 0, and *scope keeps its contents.
int Edit_Control_Point_Print_Options(int kind, Output_Scope* scope) {
    if (kind < 1 || kind > 4 || !scope) return 0;
    const int W = 336, H = 400;
    int x0, y0;
    const int n = Open_Area_Sheet(print_options_place, W, H, "Druckoptionen", "CTRLPNTS", 1, &x0, &y0);
    if (n == -2) return 0;
    Output_Scope w = *scope;
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 127, 207);
    // The items receive the addresses of this flag and of the switches in w, so both must live
    // until the sheet is closed.
    int always = 1;
    auto fill = [&]() {
        // The list is built from nothing on every call, so fill can be run again after a change.
        Free_View_Area_Items(n);
        int y = 20;
        auto head = [&](int s, const char* text) {
            Add_Logical_Text_to_View_Area(n, 24, y, text, 0x10000, black, &w.s[s], &always);
        };
        // A member line depends on the switch numbered by: while w.s[by] is 0 the line is
        // inactive, though its own value is kept.
        auto member = [&](int s, const char* text, int by) {
            Add_Logical_Text_to_View_Area(n, 44, y, text, 0, black, &w.s[s], &w.s[by]);
        };
        const char* forces = "Schnittgr\x94\xE1" "en";
        const char* reactions = "Lagerreaktionen";
        if (kind == 2) {
            Add_Logical_Text_to_View_Area(n, 24, y, "Querschnittsinformationen", 0, black, &w.s[0],
                                          &always);
            y += 20;
        }
        head(1, "Lastfallergebnisse");
        y += 18;
        member(2, "Verformungen", 1);
        y += 16;
        member(3, kind == 1 ? reactions : forces, 1);
        y += 16;
        member(4, "Bezeichnungen", 1);
        y += 20;
        head(5, "Lastkombinationen (zugeh\x94rige Gr\x94\xE1" "en)");
        y += 18;
        member(6, "Verformungen", 5);
        y += 16;
        member(7, kind == 1 || kind == 3 ? reactions : forces, 5);
        y += 16;
        member(8, "Faktorisierung der Kombinationen", 5);
        y += 17;
        // The two texts share one switch and act as alternatives: s[9] is 1 for the first and 2
        // for the second. Further down s[13] works the same way with 1 to 3.
        Add_Alternativ_Text_to_View_Area(n, 44, y, "ausf\x81hrlich", 0, blue, 1, &w.s[9], &w.s[5]);
        Add_Alternativ_Text_to_View_Area(n, 164, y, "zusammenfassend", 0, blue, 2, &w.s[9], &w.s[5]);
        // Nodes and lines end here, with the last entry at y = 157 for kind 1. Kinds 2 and 4 go on
        // with the verification part, which for kind 2 ends at y = 284.
        if (kind != 2 && kind != 4) return;
        y += 20;
        head(10, "Nachweisprotokoll");
        y += 18;
        member(11, "lastkombinationsweise", 10);
        y += 16;
        member(12, "zusammenfassend", 10);
        y += 16;
        member(17, "Faktorisierung der Nachweisergebnisse", 5);
        y += 17;
        Add_Alternativ_Text_to_View_Area(n, 44, y, "lang", 0, blue, 1, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 124, y, "mittel", 0, blue, 2, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 204, y, "kurz", 0, blue, 3, &w.s[13], &w.s[10]);
        y += 20;
        head(14, "Zusammenfassung");
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(print_options_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    *scope = w;
    return 1;
}

// The point (x, y) is the foot of the pole; the cloth covers 18 x 12 pixels from y - 21 to y - 10.
// Later strokes cover earlier ones, so the order of the parts matters. The foreground colour found
// at the start is put back at the end.
void Draw_Control_Point_Symbol(int x, int y, int symbol) {
    const Symbol_Colours* colours = Colours(symbol);
    if (!colours || !Flags_Shown()) return;
    const int keep = pxQFgc();
    const int black = Nearest_RGB_Color(0, 0, 0);
    pxFgc(colours->fill);
    pxRect(x, y - 21, x + 17, y - 10);
    // The chequer: black 3 x 3 squares, the top left one black.
    pxFgc(black);
    // Four rows of six squares fill the cloth exactly: the last one, row 3 and column 5, is black
    // and covers x + 15 to x + 17 and y - 12 to y - 10.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            if ((row + column) % 2 == 0)
                pxRect(x + 3 * column, y - 21 + 3 * row, x + 3 * column + 2, y - 21 + 3 * row + 2);
    pxFgc(colours->border);
    pxLine(x, y - 21, x + 17, y - 21);
    pxLine(x + 17, y - 21, x + 17, y - 10);
    pxLine(x, y - 10, x + 17, y - 10);
    pxLine(x, y - 21, x, y - 10);
    pxFgc(black);
    // The pole runs over the left border of the cloth down to the foot.
    pxLine(x, y - 21, x, y);
    pxFgc(Nearest_RGB_Color(255, 255, 0));
    pxRect(x - 1, y - 1, x + 1, y + 1);
    // The ring of 5 x 5 pixels round the foot, and its centre dot.
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxLine(x - 1, y - 2, x + 1, y - 2);
    pxLine(x - 1, y + 2, x + 1, y + 2);
    pxLine(x - 2, y - 1, x - 2, y + 1);
    pxLine(x + 2, y - 1, x + 2, y + 1);
    pxRect(x, y, x, y);
    pxFgc(keep);
}

// Computes the view position, depth, pixel and visibility that drawing and picking rely on.
// Answers 0 with valid cleared when the numbered node or line does not exist, and for kind 4,
// which has no placement here. The element is looked up by number at each call, so renumbering or
// deleting it takes effect at the next drawing.
int Place_Control_Point(Control_Point* c) {
    if (!c) return 0;
    c->valid = 0;
    double u = 0, v = 0, w = 0;
    if (c->kind == 1) {
        Model_Point* p = Find_Point_By_Ext_Number(c->number);
        if (!p) return 0;
        if (View_Mode() == 2)
            u = p->vx, v = p->vy, w = p->vz;
        else
            Project_Model_Point(p->X, p->Y, p->Z, &u, &v, &w);
        c->visible = (p->flags & 0x10000) != 0;
    } else if (c->kind == 2 || c->kind == 3) {
        Model_Line* l = Find_Line_By_Ext_Number(c->number);
        if (!l) return 0;
        const double length = Get_Line_Length(l);
        // Five pixels expressed as a length, so the gap to the line's ends looks the same at any
        // scale.
        const double m = Pixel_To_Length(5);
        double s = c->s;
        // A line without length has no room for a gap; the flag goes to its start.
        if (length <= 0) {
            s = 0;
        } else {
            // With a length of 4 and m = 0.1, a distance of 0 becomes 0.1 and one of 5 becomes
            // 3.9. Measuring from the end comes after the limits: a distance of 1 then gives 3.
            // The record keeps the distance as typed, since s is a local copy.
            s = std::max(m, std::min(s, length - m));
            if (c->from_end) s = length - s;
        }
        double X, Y, Z;
        Get_Point_On_Line(l, s, &X, &Y, &Z);
        To_View(X, Y, Z, &u, &v, &w);
        // Shifts the flag away from the depth of its own line, as the depth decides the order in
        // the draw queue.
        w += 0.05;
        c->visible = (l->flags & Line_Visible) != 0;
    } else {
        return 0;
    }
    c->view_x = u, c->view_y = v, c->depth = w;
    World_To_Pixel(u, v, &c->screen_x, &c->screen_y);
    c->valid = 1;
    return 1;
}

// Queues the flags for the depth-sorted drawing and, in mode 1, renews their pick boxes as well.
// In other modes the boxes of the last mode 1 pass stay in place.
void Draw_Control_Points(int mode) {
    if (!Control_Points_On()) return;
    for (Control_Point* c = First_Control_Point(); c; c = c->next) {
        // Place_Control_Point has to come first in this condition, because it sets the visible
        // flag tested at its end.
        const bool shown = Place_Control_Point(c) && Flags_Shown() && c->visible;
        if (shown) Queue_Draw_Item(c->depth, c, Draw_If_Visible);
        if (mode != 1) continue;
        // The old box goes even when the flag is no longer shown; otherwise a hidden flag could
        // still be picked.
        if (c->pick) Remove_Pick_Object(static_cast<Pick_Object*>(c->pick));
        c->pick = nullptr;
        if (shown)
            Add_Pick_Object(Control_Point_Pick_Kind(), c, c->screen_x, c->screen_y - 22,
                            c->screen_x + 18, c->screen_y - 10);
    }
}

// Counterpart of Draw_Control_Points for plane editing: flags are drawn at once instead of being
// queued, and those off the active plane are left out.
void Draw_Plane_Control_Points(void) {
    if (!Control_Points_On() || View_Mode() != 2) return;
    for (Control_Point* c = First_Control_Point(); c; c = c->next) {
        // Removed before any of the tests below, so a point that is skipped keeps no box from an
        // earlier drawing.
        if (c->pick) Remove_Pick_Object(static_cast<Pick_Object*>(c->pick));
        c->pick = nullptr;
        if (!Place_Control_Point(c) || !Flags_Shown() || !c->visible) continue;
        const Model_Point* p = c->kind == 1 ? Find_Point_By_Ext_Number(c->number) : nullptr;
        const Model_Line* l = c->kind != 1 ? Find_Line_By_Ext_Number(c->number) : nullptr;
        // A node must lie in the plane, a line must exist and lie in it. Kind 4 does not get this
        // far, since Place_Control_Point answers 0 for it.
        if (p ? !p->in_plane : !l || !Is_Line_In_Active_Plane(l)) continue;
        Draw_Control_Point_Symbol(c->screen_x, c->screen_y, c->symbol);
        // The box covers the cloth but not the pole, which leaves the node or line at the foot
        // free for picking.
        Add_Pick_Object(Control_Point_Pick_Kind(), c, c->screen_x, c->screen_y - 22,
                        c->screen_x + 18, c->screen_y - 10);
    }
}

// Answers 1 for a flag it accepts, whether or not the sheet was opened; a single click does
// nothing more.
int Pick_Control_Point(void* object, int mode, int x, int) {
    Control_Point* c = static_cast<Control_Point*>(object);
    if (!c || mode != 1 || !Flags_Shown()) return 0;
    if (x >= 0 && DOUBLE_CLICK) {
        // Cleared before the sheet opens, so that the same double click is not taken a second
        // time.
        DOUBLE_CLICK = 0;
        Push_Viewport(Viewport_Screen);
        // The sheet may delete the control point, so c must not be used after this call. The sheet
        // runs in the screen viewport, and the view's own is restored before the redraw.
        const int changed = Edit_Control_Point(c);
        Pop_Viewport();
        if (changed) Redraw_View();
    }
    return 1;
}

// Answers 1 after OK and also after deletion, so a caller must treat the pointer as gone once it
// gets 1. On 0 the record is unchanged.
int Edit_Control_Point(Control_Point* c) {
    if (!c) return 0;
    const int W = 440, H = 250;
    int x0, y0;
    if (!Open_Sheet_At(point_place, W, H, "Kontrollpunkt", 10, &x0, &y0)) return 0;
    const int x1 = x0 + W, y1 = y0 + H;
    enum { Cancel = 1, Ok = 3, Remove = 4, Event = 5 };
    Set_Windows_Break_Button(Cancel);
    static const PSButtonImage face{10, 8, 0, nullptr};
    const int remove = Add_Single_Button_to_PS(x0 + 60, y1 - 30, Remove, 1, 0, &face, 0);
    Add_Connected_Text_to_Button_of_PS(remove, "Kontrollpunkt l\x94schen");
    const int cancel = Add_Single_Button_to_PS(x0 + 10, y1 - 30, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 + 40, y1 - 30, "CTRLPNTS");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    const int ax0 = x0 + 10, ay0 = y0 + 36, ax1 = x1 - 10, ay1 = y1 - 40;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Event);
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    // The working copies: the record's fields and its text with a line break after it.
    Control_Point w = *c;
    // Room for 90 characters, the line break and the closing zero, 92 bytes in all.
    char text[Control_Text_Size + 2] = {};
    std::snprintf(text, sizeof text, "%.*s\n", Control_Text_Size, c->text ? c->text : "");
    // These flags and the fields of w are handed to the view area by address, so they stay outside
    // fill and live as long as the area.
    int request = 0, always = 1, print_active = 0;
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(100, 100, 100);
    const int white = Nearest_RGB_Color(255, 255, 255);
    static const TextListEntry scopes[3] = {{0, "maximal"}, {0, "standard"}, {0, "individuell"}};
    static const TextListEntry ends[2] = {{0, "Anfangsknoten"}, {0, "Endknoten"}};
    auto heading = [&](int x, int y, const char* title, int right) {
        Add_Text_to_View_Area(n, x, y, title, 0x10000, grey, 0);
        Add_Line_to_View_Area(n, x, y + 3, right, y + 3, grey);
    };
    auto fill = [&]() {
        Free_View_Area_Items(n);
        // The print options asked for by the button: edited on the mask of the copy.
        if (request) {
            // The button merely sets request; the options sheet opens during the rebuild that
            // follows. Clearing the flag first makes one press open it once. The result goes into
            // the copy and is lost if this sheet is cancelled.
            request = 0;
            Output_Scope scope;
            Unpack_Output_Scope(w.scope_mask, &scope);
            if (Edit_Control_Point_Print_Options(w.kind, &scope)) w.scope_mask = Pack_Output_Scope(&scope);
        }
        heading(8, 12, "TYP", 200);
        static const char* const types[4] = {"Lagerknoten %d", "Punkt auf Stab %d",
                                             "Lagerpunkt auf Linie %d", "Punkt in Position %d"};
        char line[64];
        // Each entry of types takes the number as its single argument; a kind outside 1 to 4 shows
        // the bare number.
        std::snprintf(line, sizeof line, w.kind >= 1 && w.kind <= 4 ? types[w.kind - 1] : "%d",
                      w.number);
        Add_Text_to_View_Area(n, 8, 28, line, 0, black, 0);
        for (int k = 0; k < 4; ++k) {
            const int fx = 100 + 24 * k;
            Add_Drawn_Item_to_View_Area(n, fx, 16, fx + 20, 40, reinterpret_cast<void*>(intptr_t(k)),
                                        Draw_Symbol_Choice);
            // A click stores k in w.symbol, and the frame moves to the new choice when the area is
            // rebuilt.
            Add_Click_Area_to_View_Area(n, fx, 16, fx + 20, 40, k, &w.symbol);
            if (k == w.symbol) Add_Rectangle_to_View_Area(n, fx - 2, 14, fx + 22, 42, grey);
        }
        heading(8, 56, "LAGE", 200);
        if (w.kind == 1) {
            Add_Text_to_View_Area(n, 8, 72, "am Knoten", 0, black, 0);
        } else if (w.kind == 2 || w.kind == 3) {
            Add_Text_to_View_Area(n, 8, 72, "Abstand", 0, black, 0);
            Add_Float_to_View_Area(n, 8, 88, &w.s, "%6.3f", 0, black, &always);
            Add_Text_to_View_Area(n, 80, 72, "gemessen von", 0, black, 0);
            Add_Text_List_to_View_Area(n, 80, 88, ends, 0, 12, 2, &w.from_end, &always);
        }
        heading(8, 108, "ANFORDERUNGEN", 200);
        Add_Logical_Text_to_View_Area(n, 28, 124, "Schnittgr\x94\xE1" "enexport", 0, black,
                                      &w.export_forces, &always);
        Add_Logical_Text_to_View_Area(n, 28, 140, "Detailnachweis", 0, black, &w.detail, &always);
        heading(8, 150, "UMFANG", 200);
        Add_Text_List_to_View_Area(n, 8, 166, scopes, 0, 9, 3, &w.scope_mode, &w.detail);
        // The options button is usable with "Detailnachweis" switched on and the third scope,
        // "individuell", chosen. The value is renewed at each rebuild, so it follows both
        // settings.
        print_active = w.detail && w.scope_mode == 2;
        Add_Bitmap_Button_to_View_Area(n, 110, 151, 27, 21, Buttons_Picture(), 0, Button_Background(),
                                       0, "Druckoptionen", 1, &request, &print_active);
        heading(220, 12, "TEXT", 410);
        Add_Text_Field_to_View_Area(n, 220, 20, 410, 170, text, Control_Text_Size + 1, black, white,
                                    1, &always);
    };
    fill();
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Cancel);
        if (code == Cancel || code == Ok) break;
        if (code == Remove) {
            Init_Message();
            Fill_Message("Kontrollpunkt");
            Fill_Message("wirklich l\x94schen?");
            // A yes leaves the loop with code still at Remove, which is acted on after the sheet
            // is closed. A no returns to the sheet with all entries kept.
            if (Answer_is_Yes(0)) break;
            continue;
        }
        // An event that Run_View_Area answers with 0 changes nothing; any other answer rebuilds
        // the items from the copies.
        if (code != Event || !Run_View_Area(n)) continue;
        fill();
        Activate_View_Area(n);
    }
    Keep_Sheet_Place(point_place, x0, y0, W, H);
    Close_View_Area(n);
    Undefine_Prop_Sheet();
    if (code == Cancel) return 0;
    if (code == Remove) {
        Delete_Control_Point(c);
        return 1;
    }
    // Copied field by field, because w still holds the old text pointer and the old pick and
    // screen data. The text comes from its own buffer, and Set_Control_Point_Text replaces the old
    // one.
    c->s = w.s, c->from_end = w.from_end, c->symbol = w.symbol;
    c->export_forces = w.export_forces, c->detail = w.detail;
    c->scope_mode = w.scope_mode, c->scope_mask = w.scope_mask;
    Set_Control_Point_Text(c, text);
    return 1;
}

// ---- The table sheet "Kontrollpunkte" ----

namespace {

// One row of the table: a control point of the list's kind while the sheet is open.
struct Control_Row {
    // The typed lists take a row as a block of sizeof(Control_Row) bytes, so it must stay plain
    // data without pointers or strings that own memory.
    int32_t from_end = 0, export_forces = 1, detail = 1, scope_mode = 1, symbol = 0, scope_mask = 0;
    int32_t request = 0; // the row's "Druckoptionen" was pressed
    // The number is a double because the table edits it through a float field with the format
    // "%5.0f"; it is cut back to int when the records are made.
    double number = 1, s = 0, x = 0, y = 0;
    char text[Control_Text_Size + 1] = {};
};
// Of the texts the table edits this many characters.
constexpr int Row_Text_Length = 69;

// What the strip, the table and the row callback share while the sheet is open. An index of -1
// means that nothing was created, and lists[0] is unused since kinds count from 1.
struct Table_Sheet {
    int strip = -1, area = -1;
    int lists[5] = {-1, -1, -1, -1, -1};
    int kind = 0;   // the list shown
    int button = 0; // the strip's buttons: 1 cancel, 2 help, 3 confirm; 11, 12 the tabs
    // The activity of each shown row's "Druckoptionen", kept while its items exist.
    std::deque<int> print_active;
};
// The row callback receives nothing but its record and reaches the sheet through this pointer,
// which is null while no table is open.
Table_Sheet* table_sheet = nullptr;
Sheet_Place table_place;
int table_kind = 2; // the register of the last time

const char* const Kind_Captions[5] = {"", "Knoten", "Stab", "Linie", "Position"};

// The row of a control point, its text padded with blanks to the edited length.
Control_Row Row_Of(const Control_Point* c) {
    Control_Row r;
    r.from_end = c->from_end, r.export_forces = c->export_forces, r.detail = c->detail;
    r.scope_mode = c->scope_mode, r.symbol = c->symbol, r.scope_mask = c->scope_mask;
    r.number = c->number, r.s = c->s, r.x = c->x, r.y = c->y;
    // Pads short texts to 69 characters and cuts at 90, not at 69: a text of 10 characters gets 59
    // blanks, one of 80 is kept whole.
    std::snprintf(r.text, sizeof r.text, "%-*.*s", Row_Text_Length, Control_Text_Size,
                  c->text ? c->text : "");
    return r;
}

// The new row of a kind: its symbol and the packed standard scope of its kind.
Control_Row Default_Row(int kind) {
    Control_Row r;
    // Indexed by kind, which must lie between 1 and 4: nodes start with symbol 2, beams with 0,
    // lines with 3 and positions with 1.
    static const int symbols[5] = {0, 2, 0, 3, 1};
    r.symbol = symbols[kind];
    r.scope_mask = Control_Point_Standard_Mask(kind);
    std::snprintf(r.text, sizeof r.text, "%-*s", Row_Text_Length, "");
    return r;
}

// Builds the items of one table row at (x, y). The items point straight into the record, so input
// changes the row itself and nothing has to be copied back.
void Draw_Control_Point_Row(int, int n, int x, int y, void* record) {
    auto* r = static_cast<Control_Row*>(record);
    Table_Sheet* t = table_sheet;
    const int kind = t ? t->kind : 2;
    // The print options asked for by the row's button, on its mask.
    if (r->request) {
        r->request = 0;
        Output_Scope scope;
        Unpack_Output_Scope(r->scope_mask, &scope);
        if (Edit_Control_Point_Print_Options(kind, &scope)) r->scope_mask = Pack_Output_Scope(&scope);
        // The options sheet had its own area in front; the table's area is made active again once
        // it is closed.
        if (t) Activate_View_Area(t->area);
    }
    const int black = Nearest_RGB_Color(0, 0, 0);
    static const TextListEntry scopes[3] = {{0, "maximal"}, {0, "standard"}, {0, "individuell"}};
    static const TextListEntry ends[2] = {{0, "Anfangsknoten"}, {0, "Endknoten"}};
    Add_Text_to_View_Area(n, x + 85, y + 14, Kind_Captions[kind], 4096, black, 0);
    Add_Float_to_View_Area(n, x + 85, y + 30, &r->number, "%5.0f", 0, black, nullptr);
    if (kind == 2 || kind == 3) {
        Add_Text_to_View_Area(n, x + 145, y + 14, "Abstand", 4096, black, 0);
        Add_Float_to_View_Area(n, x + 145, y + 30, &r->s, "%6.3f", 0, black, nullptr);
        Add_Text_to_View_Area(n, x + 215, y + 14, "gemessen vom", 4096, black, 0);
        Add_Text_List_to_View_Area(n, x + 215, y + 30, ends, 0, 12, 2, &r->from_end, nullptr);
    } else if (kind == 4) {
        Add_Text_to_View_Area(n, x + 145, y + 14, "x-Koord.", 4096, black, 0);
        Add_Float_to_View_Area(n, x + 145, y + 30, &r->x, "%8.3f", 0, black, nullptr);
        Add_Text_to_View_Area(n, x + 235, y + 14, "y-Koord.", 4096, black, 0);
        Add_Float_to_View_Area(n, x + 235, y + 30, &r->y, "%8.3f", 0, black, nullptr);
    }
    Add_Logical_Text_to_View_Area(n, x + 370, y + 30, "Schnittgr\x94\xE1" "enexport", 0, black,
                                  &r->export_forces, nullptr);
    Add_Logical_Text_to_View_Area(n, x + 510, y + 30, "Detailnachweis", 0, black, &r->detail, nullptr);
    Add_Text_List_to_View_Area(n, x + 620, y + 30, scopes, 0, 9, 3, &r->scope_mode, &r->detail);
    static int never = 0; // without the sheet's store the button is not active
    int* active = &never;
    if (t) {
        // The button keeps the address of this entry. A deque leaves earlier elements where they
        // are when it grows at the end; a vector could move them and leave the buttons of the rows
        // above pointing at freed memory.
        t->print_active.push_back(r->detail && r->scope_mode == 2);
        active = &t->print_active.back();
    }
    Add_Bitmap_Button_to_View_Area(n, x + 705, y + 16, 27, 21, Buttons_Picture(), 0,
                                   Button_Background(), 0, "Druckoptionen", 1, &r->request, active);
    for (int k = 0; k < 4; ++k) {
        const int fx = x + 85 + 24 * k;
        Add_Drawn_Item_to_View_Area(n, fx, y + 38, fx + 20, y + 62,
                                    reinterpret_cast<void*>(intptr_t(k)), Draw_Symbol_Choice);
        Add_Click_Area_to_View_Area(n, fx, y + 38, fx + 20, y + 62, k, &r->symbol);
        if (k == r->symbol)
            Add_Rectangle_to_View_Area(n, fx - 2, y + 36, fx + 22, y + 63, Nearest_RGB_Color(100, 100, 100));
    }
    Add_Text_to_View_Area(n, x + 200, y + 56, "Text", 4096, black, 0);
    Add_Edit_Text_to_View_Area(n, x + 240, y + 56, r->text, 0, black, nullptr);
}

// One typed list per kind, filled with the control points of that kind in list order.
void Fill_Control_Point_Lists(Table_Sheet& t) {
    // All four kinds get a list although the strip offers tabs for two. On OK every control point
    // is deleted and made anew from the lists, so lines and positions survive only because they
    // are here as well.
    for (int k = 1; k <= 4; ++k) {
        const int list = t.lists[k] = Register_Typed_List(t.area, 14, 0, 740, 65,
                                                          int(sizeof(Control_Row)),
                                                          Draw_Control_Point_Row);
        if (list < 0) continue;
        const Control_Row blank = Default_Row(k);
        // The template supplies the contents of a new row, with the symbol and standard scope of
        // this list's kind.
        Set_Table_Template_Row(list, &blank);
        Set_Table_Option(list, 1, 4, 6);   // delete
        Set_Table_Option(list, 2, 22, 6);  // duplicate
        Set_Table_Option(list, 3, 4, 6);   // append
        Set_Table_Option(list, 4, 60, 30); // the row number
        for (const Control_Point* c = First_Control_Point(); c; c = c->next)
            if (c->kind == k) {
                const Control_Row r = Row_Of(c);
                Append_Typed_Record(list, &r);
            }
    }
}

// The items go before print_active is cleared, since they hold addresses of its entries; drawing
// the rows fills it again.
void Show_Control_Point_List(Table_Sheet& t) {
    Free_View_Area_Items(t.area);
    t.print_active.clear();
    if (t.lists[t.kind] >= 0) Add_Table_Items(t.lists[t.kind]);
    Activate_View_Area(t.area);
}

// The register strip: the tabs of nodes and beams (the current one white), the buttons.
void Draw_Control_Point_Registers(Table_Sheet& t) {
    const int n = t.strip;
    Free_View_Area_Items(n);
    Set_View_Area_Colour(n, Nearest_RGB_Color(255, 255, 255));
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(196, 194, 196);
    for (int k = 1; k <= 2; ++k) {
        const int tx = 8 + 110 * (k - 1);
        Add_Rectangle_to_View_Area(n, tx, 6, tx + 100, 32, k == t.kind ? Nearest_RGB_Color(255, 255, 255) : grey);
        Add_Line_to_View_Area(n, tx, 6, tx + 100, 6, black);
        Add_Line_to_View_Area(n, tx, 6, tx, 32, black);
        Add_Line_to_View_Area(n, tx + 100, 6, tx + 100, 32, black);
        Add_Text_to_View_Area(n, tx + 12, 24, k == 1 ? "Knoten" : "St\x84" "be", 0, black, 0);
        // The tabs write 11 or 12 into t.button, clear of the codes 1 to 3 that the picture
        // buttons use.
        Add_Click_Area_to_View_Area(n, tx, 6, tx + 100, 32, 10 + k, &t.button);
    }
    // The three buttons are placed from the right edge: a width of 700 puts them at x = 601, 634
    // and 667.
    int w = 0, h = 0;
    Get_View_Area_Size(n, &w, &h);
    const std::string buttons = Dlgkit_Picture("KORBIX.bmp");
    const char* const hints[3] = {"abbrechen", "Hilfe", "best\x84tigen"};
    for (int k = 0; k < 3; ++k)
        Add_Bitmap_Button_to_View_Area(n, w - 3 * 33 + 33 * k, 3, 29, 29, buttons.c_str(),
                                       29 * (k + 1), Nearest_RGB_Color(192, 192, 192), 0,
                                       hints[k], k + 1, &t.button, nullptr);
    Activate_View_Area(n);
}

// The control points made anew from the lists, kinds 1 to 4, row by row.
void Control_Points_From_Lists(const Table_Sheet& t) {
    // All pointers to control points held elsewhere are invalid after this. The new list is
    // ordered by kind and then by row, whatever the order was before.
    Delete_All_Control_Points();
    for (int k = 1; k <= 4; ++k) {
        if (t.lists[k] < 0) continue;
        for (void* p = First_Typed_Record(t.lists[k]); p; p = Next_Typed_Record(t.lists[k])) {
            const Control_Row& r = *static_cast<const Control_Row*>(p);
            Control_Point* c = New_Control_Point(k);
            c->number = int(r.number);
            c->from_end = r.from_end, c->symbol = r.symbol;
            c->export_forces = r.export_forces, c->detail = r.detail;
            c->scope_mode = r.scope_mode, c->scope_mask = r.scope_mask;
            c->s = r.s, c->x = r.x, c->y = r.y;
            // The row is read-only here, so the closing zero is set in a copy; it guards against a
            // text that fills the field to its last byte. The blanks from the padding are removed
            // in the next call.
            char text[sizeof r.text];
            std::memcpy(text, r.text, sizeof text);
            text[sizeof text - 1] = 0;
            Set_Control_Point_Text(c, text);
        }
    }
}

} // namespace

// Runs the table sheet: the lists are filled once, tabs switch between them, and edits stay in the
// rows until OK. Leaving in any other way releases the lists and keeps the records as they were.
void Edit_Control_Points(void) {
    if (!Control_Points_On()) return;
    const int W = 780, H = 470;
    enum { Cancel = 1, Help = 2, Ok = 3, Strip_Event = 300, List_Event = 301 };
    // Opened from another sheet than the main window's (the verification administration), the
    // view is left to be redrawn when that one closes.
    const bool over_sheet = Inquire_Prop_Sheet_Stack() > 1;
    int x0, y0;
    if (!Open_Sheet_At(table_place, W, H, "Kontrollpunkte", 3, &x0, &y0)) return;
    Table_Sheet t;
    t.kind = table_kind >= 1 && table_kind <= 2 ? table_kind : 2;
    table_sheet = &t;
    Set_Windows_Break_Button(Cancel);
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(x0 + 6, y0 + 36, x0 + W - 6, y0 + 71, 1, Strip_Event));
    Set_Escape_Area_to_MouseMoveEvent(
        Add_Escape_Area_to_PS(x0 + 6, y0 + 73, x0 + W - 6, y0 + H - 6, 1, List_Event));
    Draw_Funny_Area_to_PS(3, x0 + 4, y0 + 34, x0 + W - 4, y0 + H - 4, 0);
    t.strip = Init_View_Area(x0 + 6, y0 + 36, x0 + W - 6, y0 + 71, 0, 0);
    t.area = Init_View_Area(x0 + 6, y0 + 73, x0 + W - 6 - 17, y0 + H - 6, 0, 1);
    Activate_Prop_Sheet();
    int code = Cancel;
    // If one of the two areas could not be created, code stays at Cancel and the control points
    // are not touched.
    if (t.strip >= 0 && t.area >= 0) {
        Fill_Control_Point_Lists(t);
        Draw_Control_Point_Registers(t);
        Show_Control_Point_List(t);
        for (bool done = false; !done;) {
            code = Next_Sheet_Code(Cancel);
            if (code == Cancel) break;
            if (code == List_Event) {
                const int list = t.lists[t.kind];
                // A click the table has dealt with is not passed on to Run_View_Area. Either way
                // the list is rebuilt, which also opens the options sheet for a row whose button
                // was pressed.
                if ((list >= 0 && Handle_Table_Click(list) != 0) || Run_View_Area(t.area))
                    Show_Control_Point_List(t);
                continue;
            }
            if (code != Strip_Event) continue;
            // Reset first, so that a click beside the buttons does not repeat the previous one.
            t.button = 0;
            Run_View_Area(t.strip);
            switch (t.button) {
            case 1:
                code = Cancel, done = true;
                break;
            case 2:
                Helpview("CTRLPNTS");
                break;
            case 3:
                code = Ok, done = true;
                break;
            case 11:
            case 12:
                // Remembered for the next opening too. The rows of the list being left stay in it,
                // so switching tabs loses no input.
                t.kind = table_kind = t.button - 10;
                Draw_Control_Point_Registers(t);
                Show_Control_Point_List(t);
                break;
            default:
                break;
            }
        }
        // The rows have to be read back before the lists are released.
        if (code == Ok) Control_Points_From_Lists(t);
        Release_Typed_List(t.area);
    }
    Keep_Sheet_Place(table_place, x0, y0, W, H);
    if (t.strip >= 0) Close_View_Area(t.strip);
    if (t.area >= 0) Close_View_Area(t.area);
    Undefine_Prop_Sheet();
    // t is local to this function, so the pointer must not outlive it.
    table_sheet = nullptr;
    // A cancelled sheet changed nothing in the model and needs no redraw.
    if (code == Ok && !over_sheet) Redraw_View();
}
