/*
 * Renders a line's beam record as a text block in a view area and as marks in the model view: an
 * icon, a grade label and a symbol of the local axes. The record is only read. The text block
 * works with a cursor *y that moves down before each line is written, so the order of the steps is
 * the layout. The model marks turn a point of the line into pixel coordinates first and then draw
 * at fixed pixel sizes, independent of zoom. Shared state is the icon colour maps and static text
 * buffers, which the next use overwrites.
 */
#include "kwint/memberdata/kwbeamview.h"

#include <cmath>
#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/memberdata/kwbeammat.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemogrft/treeview.h"
#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"

namespace {

// Bold is a flag that gets OR-ed onto a font number, so it must not overlap the bits of Font.
constexpr int Font = 4096, Heading_Font = 4098, Bold = 0x10000;

// Per icon of the kinds 1..4: black, grey, dark grey, none.
int icon_colours[4][4];
// A row of icon_colours is valid only once its flag here is set. Nothing in this code clears a
// flag, so the colour indices stay as first looked up.
bool icon_colours_taken[4] = {false, false, false, false};

// The icons, 16 x 16 pixels: the section's fill (grey) and its outline (black).
constexpr unsigned char Downstand_Fill[32] = {
    0, 0, 0x7F, 0xFE, 0x7F, 0xFE, 0x7F, 0xFE, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0,
    0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0, 0, 0, 0};
constexpr unsigned char Downstand_Outline[32] = {
    0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0xF8, 0x1F, 0x08, 0x10, 0x08, 0x10,
    0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10,
    0x0F, 0xF0, 0, 0};
constexpr unsigned char Upstand_Fill[32] = {
    0, 0, 0, 0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0,
    0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x7F, 0xFE, 0x7F, 0xFE, 0x7F, 0xFE, 0, 0};
constexpr unsigned char Upstand_Outline[32] = {
    0, 0, 0x0F, 0xF0, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0x08, 0x10,
    0x08, 0x10, 0x08, 0x10, 0x08, 0x10, 0xF8, 0x1F, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
    0xFF, 0xFF};
constexpr unsigned char Rectangle_Fill[32] = {
    0, 0, 0, 0, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8,
    0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0x1F, 0xF8, 0, 0, 0, 0};
constexpr unsigned char Rectangle_Outline[32] = {
    0, 0, 0x3F, 0xFC, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04,
    0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x20, 0x04, 0x3F, 0xFC, 0, 0};
constexpr unsigned char Circle_Fill[32] = {
    0, 0, 0, 0, 0x07, 0xE0, 0x0F, 0xF0, 0x1C, 0x38, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18,
    0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x1C, 0x38, 0x0F, 0xF0, 0x07, 0xE0, 0, 0, 0, 0};
constexpr unsigned char Circle_Outline[32] = {
    0, 0, 0x07, 0xE0, 0x18, 0x18, 0x20, 0x04, 0x23, 0xC4, 0x44, 0x22, 0x44, 0x22, 0x44, 0x22,
    0x44, 0x22, 0x44, 0x22, 0x44, 0x22, 0x23, 0xC4, 0x20, 0x04, 0x18, 0x18, 0x07, 0xE0, 0, 0};

// Fills and Outlines are both indexed by kind - 1. Their order must match each other and the
// numbering Beam_Kind returns; swapping entries in one table alone would pair a fill with another
// section's outline.
const unsigned char* const Fills[4] = {Downstand_Fill, Upstand_Fill, Rectangle_Fill, Circle_Fill};
const unsigned char* const Outlines[4] = {Downstand_Outline, Upstand_Outline, Rectangle_Outline,
                                          Circle_Outline};

// The format must hold exactly one conversion for a double. The result lives in a static buffer
// until the next call of this overload and is cut at 63 characters, so pass it on before
// formatting another value.
const char* Format(const char* format, double a) {
    static char text[64];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// This overload has a buffer of its own, so a call here leaves the text of the one-value overload
// intact.
const char* Format(const char* format, double a, double b) {
    static char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

// The pointer returned refers to static storage and must not be freed. Draw_Beam_Tree_Image relies
// on the null answer for kinds outside 1..4, as it indexes the icon tables with the same kind.
const int* Init_Beam_Icon_Colours(int kind) {
    if (kind < 1 || kind > 4) return nullptr;
    int* map = icon_colours[kind - 1];
    if (!icon_colours_taken[kind - 1]) {
        map[0] = Nearest_Color_Index(0, 0, 0);
        map[1] = Nearest_Color_Index(192, 192, 192);
        map[2] = Nearest_Color_Index(128, 128, 128);
        map[3] = -1;
        icon_colours_taken[kind - 1] = true;
    }
    return map;
}

// A negative area or a null y leaves everything untouched. Without a record, *y ends 46 further
// down (25 before the heading, 21 after it), on the line of the "- keine -" text.
void Draw_Line_Beam_Properties(int area, int* y, const Beam_Material* r) {
    if (area < 0 || !y) return;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto label = [&](const char* text) { Add_Text_to_View_Area(area, 10, *y, text, Font, black, 0); };
    auto value = [&](const char* text, int flags = 0) {
        Add_Text_to_View_Area(area, 100, *y, text, Font | flags, black, 0);
    };
    // 1.
    *y += 25;
    Add_Text_to_View_Area(area, 10, *y, "S T A B E I G E N S C H A F T E N", Heading_Font, RED_CI, 0);
    Add_Line_to_View_Area(area, 10, *y + 6, 290, *y + 6, RED_CI);
    *y += 21;
    // 2.
    if (!r) {
        label("- keine -");
        return;
    }
    const int cls = Problem_Class();
    const bool folded = cls == Class_Faltwerk;
    const bool haunched = Beam_Is_Haunched(r) != 0;
    // 3.
    label("Stabtyp:");
    // The meaning of sub_kind depends on linked: for a linked beam it tells upstand from
    // downstand, for an unlinked one circle from rectangle.
    if (r->linked) {
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, "b" and "e" would become part of \x9A. The other split literals below have the
        // same reason.
        value(r->sub_kind ? "\x9A" "berzug" : "Unterzug", Bold);
        if (folded) {
            *y += 14;
            // The plane's name is fetched only if the record has a plane and its index is not
            // negative; otherwise the text says the plane is unknown.
            const int index = Get_Plane_Index(r->plane);
            static char plane[80];
            std::snprintf(plane, sizeof plane, "in Ebene: %s",
                          r->plane && index >= 0 ? Get_Plane_Name_At(index) : "?? unbekannt ??");
            value(plane);
            *y += 14;
            label("Exzentrizit\x84t:");
            // A haunched beam shows the start value with the end value in brackets: e1 = 12.5 and
            // e2 = 20 give "12.50 (20.00) cm".
            value(haunched ? Format("%.2f (%.2f) cm", r->e1, r->e2) : Format("%.2f cm", r->e1));
        }
    } else {
        value(r->sub_kind ? "Kreis(ring)" : "Rechteck", Bold);
        *y += 14;
        value("ohne Fl\x84" "chenverkn\x81pfung");
    }
    // 4.
    *y += 17;
    label("Material:");
    static char grade[64];
    std::snprintf(grade, sizeof grade, "%s", Trim_Blanks(Get_Concrete_Grade_Name(r->material)));
    value(grade);
    *y += 14;
    label("E-Modul:");
    value(Format("%.0f MN/m2", r->E));
    *y += 14;
    label("Querdehnzahl:");
    value(Format("%.2f -", r->nu));
    *y += 14;
    label("Temp.Koeff.:");
    // alpha_t is held in units of 1e-5 per kelvin, so a stored 1.0 is shown as 0.000010 1/K.
    value(Format("%.6f 1/K", r->alpha_t * 1e-5));
    // 5.
    *y += 17;
    Add_Text_to_View_Area(area, 10, *y,
                          haunched ? "QUERSCHNITTSWERTE (GEVOUTET)" : "QUERSCHNITTSWERTE (UNGEVOUTET)",
                          Heading_Font, black, 0);
    // The problem class decides which rows appear: Class_Faltwerk shows all four, Class_Scheibe A
    // and Im, Class_Platte It and Im, and any other class Im alone.
    struct Row {
        const char* label;
        double start, end;
        const char* unit;
        bool shown;
    } rows[] = {
        {"Fl\x84" "che A:", r->A1, r->A2, "cm\xFD", folded || cls == Class_Scheibe},
        {"Torsion Il:", r->It1, r->It2, "cm\xF9", folded || cls == Class_Platte},
        {"Biegung Im:", r->Im1, r->Im2, "cm\xF9", true},
        {"Biegung In:", r->In1, r->In2, "cm\xF9", folded},
    };
    for (const Row& row : rows) {
        // Skipping comes before the cursor moves, so a hidden row leaves no gap.
        if (!row.shown) continue;
        *y += 14;
        label(row.label);
        static char text[80];
        if (haunched)
            std::snprintf(text, sizeof text, "%.1f (%.1f) %s", row.start, row.end, row.unit);
        else
            std::snprintf(text, sizeof text, "%.1f %s", row.start, row.unit);
        value(text);
    }
    // 6.
    *y += 17;
    // Rotation and shift are listed only for unlinked beams in Class_Faltwerk. In the other cases
    // *y has already moved 17 past the last row.
    if (r->linked || !folded) return;
    label("Drehwinkel:");
    value(Format("\xBA=%.1f \xF8", r->rotation));
    *y += 14;
    label("Exzentrizit\x84t:");
    if (!r->shifted) {
        value("keine");
        return;
    }
    static const char* const global[3] = {"\xA3X=%.3f m", "\xA3Y=%.3f m", "\xA3Z=%.3f m"};
    static const char* const local[3] = {"\xA3l=%.3f m", "\xA3m=%.3f m", "\xA3n=%.3f m"};
    // The first component shares the line of its label, so only the second and third move the
    // cursor. A shift_system of 1 picks the global names, any other value the local ones.
    for (int k = 0; k < 3; ++k) {
        if (k) *y += 14;
        value(Format(r->shift_system == 1 ? global[k] : local[k], r->shift[k]));
    }
}

void Draw_Beam_Tree_Image(Model_Line* line, const Beam_Material* r) {
    if (!line || !r) return;
    const int kind = Beam_Kind(r);
    const int* colours = Init_Beam_Icon_Colours(kind);
    if (!colours) return;
    double u, v, depth;
    Get_Line_Centre(line, &u, &v, &depth); // in view coordinates
    int px, py;
    World_To_Pixel(u, v, &px, &py);
    const TreeViewImage fill = {16, 16, 2, Fills[kind - 1], colours[1]};
    const TreeViewImage outline = {16, 16, 2, Outlines[kind - 1], colours[0]};
    // The selection's box goes under the fill only, the outline is drawn over both.
    const int view = Tree_Image_Parameter();
    Draw_TreeViewImage_(&fill, px, py, colours[1], view);
    // Only the selected bit is cleared; the other bits of the view parameter reach both images
    // alike.
    Draw_TreeViewImage_(&outline, px, py, colours[0], view & ~TREEVIEW_IMAGE_SELECTED);
}

namespace {

// The pixel of a global point in the current view (the plane's coordinates in plane editing).
void Global_Pixel(const double P[3], double* px, double* py) {
    double x, y, z;
    // Both branches give planar coordinates for the same pixel mapping. The depth z is dropped, so
    // points one behind the other fall on one pixel.
    if (View_Mode() == 2)
        Global_To_Plane_Coords(P[0], P[1], P[2], &x, &y, &z);
    else
        Project_Model_Point(P[0], P[1], P[2], &x, &y, &z);
    World_To_Pixel_Exact(x, y, px, py);
}

} // namespace

void Draw_Beam_Label(Model_Line* line, const Beam_Material* r) {
    if (!line || !Is_Valid_Beam_Data(r)) return;
    static char text[64];
    std::snprintf(text, sizeof text, "%s", Trim_Blanks(Get_Concrete_Grade_Name(r->material)));
    Draw_Line_Label(line, text);
}

void Draw_Beam_Axes_Symbol(Model_Line* line, const Beam_Material* r) {
    if (!line || !Is_Valid_Beam_Data(r)) return;
    const double L = Get_Line_Length(line);
    // Written as a negated comparison so that a NaN length is turned away along with zero and
    // negative ones.
    if (!(L > 0)) return;
    double axes[3][3];
    Calc_Beam_Axes(line, r, 0, L, axes[0], axes[1], axes[2]);
    double c[3] = {0, 0, 0};
    Get_Point_On_Line(line, 0.5 * L, &c[0], &c[1], &c[2]);
    double cx, cy;
    Global_Pixel(c, &cx, &cy);
    static const char* const names[3] = {"l", "m", "n"};
    // Colours, names and the rows of axes share the index k, so their order l, m, n must stay the
    // same in all three.
    const int colours[3] = {Nearest_RGB_Color(255, 0, 0), Nearest_RGB_Color(0, 160, 0),
                            Nearest_RGB_Color(0, 0, 255)};
    // The drawing colour is shared state; it is restored after the loop, which has no early
    // return.
    const int keep = pxQFgc();
    for (int k = 0; k < 3; ++k) {
        // The axis drawn 30 pixels long in its projected direction; one seen end-on is a dot.
        const double tip[3] = {c[0] + 0.1 * L * axes[k][0], c[1] + 0.1 * L * axes[k][1], c[2] + 0.1 * L * axes[k][2]};
        double tx, ty;
        Global_Pixel(tip, &tx, &ty);
        const double dx = tx - cx, dy = ty - cy, d = std::hypot(dx, dy);
        pxFgc(colours[k]);
        // This also keeps the division below away from zero. The test is on a tenth of the line's
        // length, so short lines on screen get dots too: with a unit axis across the view, L = 2
        // and 4 pixels per unit, d is 0.8.
        if (d < 1) {
            pxRect(int(cx) - 2, int(cy) - 2, int(cx) + 2, int(cy) + 2);
            continue;
        }
        const double ux = dx / d, uy = dy / d;
        const int x0 = int(std::lround(cx)), y0 = int(std::lround(cy));
        const int x1 = int(std::lround(cx + 30 * ux)), y1 = int(std::lround(cy + 30 * uy));
        pxTkLn(x0, y0, x1, y1, 2);
        // The head: two strokes back from the tip.
        pxLine(x1, y1, int(std::lround(x1 - 6 * ux + 4 * uy)), int(std::lround(y1 - 6 * uy - 4 * ux)));
        // The strokes end 6 pixels back and 4 to either side. For an axis pointing right (ux = 1,
        // uy = 0) the ends are (x1 - 6, y1 - 4) and (x1 - 6, y1 + 4).
        pxLine(x1, y1, int(std::lround(x1 - 6 * ux - 4 * uy)), int(std::lround(y1 - 6 * uy + 4 * ux)));
        // The letter is placed 6 pixels beyond the tip along the axis, then moved by a fixed (-3,
        // +4).
        pxText(int(std::lround(x1 + 6 * ux)) - 3, int(std::lround(y1 + 6 * uy)) + 4, names[k], -1);
    }
    pxFgc(keep);
}
