#include "kwint/modelling/kwctrledit.h"

#include <algorithm>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwctrlpt.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

struct Symbol_Colours {
    int fill, border;
};

const Symbol_Colours* Colours(int symbol) {
    static Symbol_Colours table[4];
    static bool taken = false;
    if (!taken) {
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
    const Control_Point* c = static_cast<const Control_Point*>(argument);
    int left, top, right, bottom;
    Get_Drawing_Area(&left, &top, &right, &bottom);
    const int x = c->screen_x, y = c->screen_y;
    if (x + 18 < left || x > right || y < top || y - 22 > bottom) return;
    Draw_Control_Point_Symbol(x, y, c->symbol);
}

Sheet_Place print_options_place;

} // namespace

void Edit_Control_Points(void) {}

int Edit_Control_Point_Print_Options(int kind, Output_Scope* scope) {
    if (kind < 1 || kind > 4 || !scope) return 0;
    const int W = 336, H = 400;
    int x0, y0;
    const int n = Open_Area_Sheet(print_options_place, W, H, "Druckoptionen", "CTRLPNTS", 1, &x0, &y0);
    if (n == -2) return 0;
    Output_Scope w = *scope;
    const int black = Nearest_RGB_Color(0, 0, 0), blue = Nearest_RGB_Color(0, 127, 207);
    int always = 1;
    auto fill = [&]() {
        Free_View_Area_Items(n);
        int y = 20;
        auto head = [&](int s, const char* text) {
            Add_Logical_Text_to_View_Area(n, 16, y, text, 0x10000, black, &w.s[s], &always);
        };
        auto member = [&](int s, const char* text, int by) {
            Add_Logical_Text_to_View_Area(n, 36, y, text, 0, black, &w.s[s], &w.s[by]);
        };
        const char* forces = "Schnittgr\x94\xE1" "en";
        const char* reactions = "Lagerreaktionen";
        if (kind == 2) {
            Add_Logical_Text_to_View_Area(n, 16, y, "Querschnittsinformationen", 0, black, &w.s[0],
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
        Add_Alternativ_Text_to_View_Area(n, 36, y, "ausf\x81hrlich", 0, blue, 1, &w.s[9], &w.s[5]);
        Add_Alternativ_Text_to_View_Area(n, 156, y, "zusammenfassend", 0, blue, 2, &w.s[9], &w.s[5]);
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
        Add_Alternativ_Text_to_View_Area(n, 36, y, "lang", 0, blue, 1, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 116, y, "mittel", 0, blue, 2, &w.s[13], &w.s[10]);
        Add_Alternativ_Text_to_View_Area(n, 196, y, "kurz", 0, blue, 3, &w.s[13], &w.s[10]);
        y += 20;
        head(14, "Zusammenfassung");
    };
    const int code = Run_Area_Sheet(n, fill, nullptr, nullptr);
    Close_Area_Sheet(print_options_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    *scope = w;
    return 1;
}

void Draw_Control_Point_Symbol(int x, int y, int symbol) {
    const Symbol_Colours* colours = Colours(symbol);
    if (!colours || !Flags_Shown()) return;
    const int keep = pxQFgc();
    const int black = Nearest_RGB_Color(0, 0, 0);
    pxFgc(colours->fill);
    pxRect(x, y - 21, x + 17, y - 10);
    // The chequer: black 3 x 3 squares, the top left one black.
    pxFgc(black);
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
        const double m = Pixel_To_Length(5);
        double s = c->s;
        if (length <= 0) {
            s = 0;
        } else {
            s = std::max(m, std::min(s, length - m));
            if (c->from_end) s = length - s;
        }
        double X, Y, Z;
        Get_Point_On_Line(l, s, &X, &Y, &Z);
        To_View(X, Y, Z, &u, &v, &w);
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

void Draw_Control_Points(int) {
    if (!Control_Points_On()) return;
    for (Control_Point* c = First_Control_Point(); c; c = c->next) {
        if (!Place_Control_Point(c)) continue;
        if (Flags_Shown() && c->visible) Queue_Draw_Item(c->depth, c, Draw_If_Visible);
    }
}
