/*
 * Builds, edits, orders, deletes and lists the planes of the model through modal sheets, on top of
 * a few small rules that do the arithmetic without a dialog. Planes are kept as a X + b Y + c Z =
 * d with a unit normal and d not below zero, plus a sign that turns the local z-axis.
 * Define_New_Plane first tries the selected points and falls back to the creation sheet;
 * Manage_Planes is the hub from which the properties, order and deletion sheets are opened. The
 * sheets work on local copies and write to the plane after OK, except the order sheet, which
 * applies a drop at once. Changes that affect the drawn areas are collected in planes_changed and
 * carried out when Manage_Planes ends.
 */
#include "kwint/geometry/kwplanesheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgbox.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/modelling/kwhatch.h"
#include "kwint/positions/kwarea.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// One place per kind of sheet, handed over on opening and again on closing, so that the sheets do
// not share a position.
Sheet_Place order_place, props_place, create_place;
// Set by Edit_Plane_Props when the hatching differs and by Manage_Planes after a deletion; cleared
// at the end of Manage_Planes. Several edits in one session therefore cost one rebuild.
int planes_changed = 0; // areas of planes to be rebuilt and the view redrawn

// The name blank-padded to 21 characters.
void Pad_Name(char* name) {
    // The buffer needs room for 22 characters. A name of 21 or more skips the loop and is cut at
    // 21, the width of the name fields.
    const size_t n = std::strlen(name);
    for (size_t k = n; k < 21; ++k)
        name[k] = ' ';
    name[21] = 0;
}

} // namespace

// ---- The rules of the sheets ----

void Axis_Plane_Values(int axis, double k, int minus, double* a, double* b, double* c, double* d,
                       int* sign) {
    // The form keeps d at zero or above, so a negative k turns the normal instead. Example: axis
    // 1, k = -3, minus 0 gives n = (0, -1, 0), d = 3 and sign 1; local z = -1 * (0, -1, 0) is +Y,
    // as chosen. k = 0 counts as positive, which agrees with Plane_Through_Points for planes
    // through the origin.
    double n[3] = {0, 0, 0};
    n[2 - axis] = k >= 0 ? 1 : -1; // axis 0 Z, 1 Y, 2 X
    *a = n[0], *b = n[1], *c = n[2], *d = std::fabs(k);
    // Local z = -s n points along the signed axis chosen.
    const int plus_sign = k >= 0 ? -1 : 1;
    *sign = minus ? -plus_sign : plus_sign;
}

// Takes the directions from Calc_Plane_Axes on a temporary plane instead of deriving them here, so
// the text cannot drift from the axes that function yields. The plane is not entered in the model.
std::string Axis_Plane_Directions(int axis, double k, int minus) {
    Model_Plane plane;
    int sign = 0;
    // Axis 0 ignores minus, just as Create_Plane_Sheet does when it makes the plane; both calls
    // must treat it alike or the preview would differ from the result.
    Axis_Plane_Values(axis, k, axis == 0 ? 0 : minus, &plane.a, &plane.b, &plane.c, &plane.d, &sign);
    plane.sign = sign;
    Plane_Axes axes;
    Calc_Plane_Axes(&plane, &axes);
    static const char letters[3] = {'X', 'Y', 'Z'};
    std::string text;
    for (int j = 0; j < 3; ++j) {
        // The global axis that the local axis j runs along (the axis-parallel planes have one).
        int best = 0;
        // Column j of M holds local axis j in global components. The one largest in size names the
        // letter, its sign gives + or -, which tolerates small rounding in the other two.
        for (int i = 1; i < 3; ++i)
            if (std::fabs(axes.M[i][j]) > std::fabs(axes.M[best][j])) best = i;
        text += std::string(j ? ", " : "") + "xyz"[j] + " = " + (axes.M[best][j] < 0 ? '-' : '+') +
                letters[best];
    }
    return text;
}

// The normal is the cross product of the two edges from P0. Returns 0 and leaves a, b, c and d
// untouched when the points lie on a line or coincide. The signs are normalised so that the order
// of the points does not change the result.
int Plane_Through_Points(const double P0[3], const double P1[3], const double Pk[3], double* a,
                         double* b, double* c, double* d) {
    const double u[3] = {P1[0] - P0[0], P1[1] - P0[1], P1[2] - P0[2]};
    const double v[3] = {Pk[0] - P0[0], Pk[1] - P0[1], Pk[2] - P0[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                         u[0] * v[1] - u[1] * v[0]};
    double e = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // The length of n is twice the area of the triangle, so this refuses nearly collinear points
    // as well as exact ones, and it keeps the divisions below away from zero.
    if (e < 0.0001) return 0;
    const double q = n[0] * P0[0] + n[1] * P0[1] + n[2] * P0[2];
    // A negative e flips the normal and d together. Example: (0, 0, -2), (1, 0, -2), (0, 1, -2)
    // give n = (0, 0, 1) and q = -2, so e becomes -1 and the plane is c = -1, d = 2.
    if (std::fabs(q) >= 1e-6) {
        if (q < 0) e = -e;
    } else {
        // Through the origin d cannot decide the direction, so the first component that is clearly
        // not zero is made positive. Components below 0.0001 are passed over because their sign
        // may be mere rounding.
        for (double comp : n)
            if (std::fabs(comp) >= 0.0001) {
                if (comp < 0) e = -e;
                break;
            }
    }
    *a = n[0] / e, *b = n[1] / e, *c = n[2] / e, *d = q / e;
    return 1;
}

// The limit itself is refused: 1.99 passes unchanged, 2.0 brings the message and is replaced by
// 1.9. The caller has to take over the returned value.
double Checked_Plane_Snap_Field(double cm) {
    if (std::fabs(cm) < 2.0) return cm;
    Message_Box({"Der Fangabstand muss", "kleiner als 2 cm sein!"});
    return 1.9;
}

// Turns a pixel offset from the top of the list into an insertion slot, 0 to planes, where slot 2
// means behind the second name. Example: offset 30 gives 20 / 17 + 1 = 2. The clamp lets the
// pointer be released outside the list. The 17 has to stay equal to kOrderRow.
int Plane_Drop_Row(int offset, int planes) {
    return std::clamp((offset - 10) / 17 + 1, 0, planes);
}

// t is a slot counted while the moved plane is still in the list, as Plane_Drop_Row delivers it. A
// row without a plane leaves the order as it is.
void Move_Plane_To_Row(int row, int t) {
    std::vector<Model_Plane*> order;
    for (int k = 0; Model_Plane* p = Get_Plane_By_Index(k); ++k)
        order.push_back(p);
    if (row < 0 || row >= int(order.size())) return;
    Model_Plane* moved = order[size_t(row)];
    order.erase(order.begin() + row);
    // Taking the plane out moves the later ones up by one, so a slot behind it has to follow.
    // Example: A, B, C with row 0 and t = 2 becomes B, C with t = 1, and the insertion gives B, A,
    // C.
    if (t >= row) --t;
    t = std::max(t, 0);
    // A slot past the remaining planes means the end; begin() + t would be out of bounds there.
    order.insert(t < int(order.size()) ? order.begin() + t : order.end(), moved);
    Set_Plane_Order(order.data(), int(order.size()));
}

// Both results point to string constants, so they stay valid and must not be freed. The axis tests
// want a component of +1: Y = -3 is stored with b = -1 and gets one of the sentences about the
// origin. In those, sign < 0 means that local z runs with the normal, which points from the origin
// towards the plane.
void Plane_Z_Axis_Sentence(const Model_Plane* p, const char** first, const char** second) {
    static const char along[] = "Die lokale z-Achse zeigt in Richtung";
    static const char against[] = "Die lokale z-Achse zeigt entgegengesetzt";
    if (p->c > 0.999999) {
        *first = p->sign >= 1 ? along : against, *second = "der globalen Z-Achse.";
    } else if (p->a > 0.999999) {
        *first = p->sign < 0 ? along : against, *second = "der globalen X-Achse.";
    } else if (p->b > 0.999999) {
        *first = p->sign < 0 ? along : against, *second = "der globalen Y-Achse.";
    } else if (p->sign < 0) {
        *first = "Die lokale z-Achse zeigt vom", *second = "globalen Ursprung weg.";
    } else {
        *first = "Die lokale z-Achse zeigt zum ", *second = "globalen Ursprung hin.";
    }
}

// Walks the whole area list and sorts by kind: 1 to 4 go to counts[0] to counts[3], other kinds
// are left out. The label tables of the deletion and info views rely on this order.
void Count_Plane_Areas(const Model_Plane* plane, int counts[4]) {
    counts[0] = counts[1] = counts[2] = counts[3] = 0;
    for (Model_Area* a = First_Area(); a; a = a->next) {
        const int kind = Get_Area_Kind(a);
        if (Get_Area_Plane(a) == plane && kind >= 1 && kind <= 4) ++counts[kind - 1];
    }
}

// ---- The creation sheet ----

Model_Plane* Create_Plane_Sheet(void) {
    // Returns a new plane, or the existing one when the values describe a plane already defined,
    // or null on cancel or when the sheet could not be opened. Activating the plane is left to the
    // caller.
    constexpr int W = 469, H = 344;
    int x0, y0;
    const int n = Open_Area_Sheet(create_place, W, H, "Ebenenerzeugung", "#CREATE_SIMPLEPLANE", 0,
                                  &x0, &y0);
    if (n == -2) return nullptr;
    int axis = 0, direction = 0, always = 1;
    double k = 0, snap = 0.5;
    char name[64];
    std::snprintf(name, sizeof name, "Ebene %d", Count_Planes() + 1);
    // 21 is also the width given to the edit field and the number of bytes copied into the plane
    // after OK, so the padding gives all of them defined characters.
    Pad_Name(name);
    const int black = Nearest_RGB_Color(0, 0, 0);
    static const char letters[3] = {'Z', 'Y', 'X'};
    // Builds all items anew from the current values, so a changed axis also changes the label, the
    // +/- choices and the preview. The items write into the locals of this function through the
    // pointers passed, hence those locals are declared outside the lambda.
    auto fill = [&]() {
        Free_View_Area_Items(n);
        if (axis == 0) direction = 0; // the Z plane's local z-axis runs along +Z
        Add_Text_to_View_Area(n, 6, 14, "Ebene erzeugen", 0x10000 | 4098, black, 0);
        static const char* const choices[3] = {"Z = konst.", "Y = konst.", "X = konst."};
        for (int c = 0; c < 3; ++c)
            Add_Alternativ_Text_to_View_Area(n, 26 + 90 * c, 40, choices[c], 4098, black, c, &axis,
                                             &always);
        char label[8];
        std::snprintf(label, sizeof label, "%c0 =", letters[axis]);
        Add_Text_to_View_Area(n, 6, 72, label, 0x10000 | 4098, black, 0);
        Add_Float_to_View_Area(n, 60, 72, &k, "%8.3f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 150, 72, "m (=const.)", 4098, black, 0);
        Add_Text_to_View_Area(n, 6, 100, "Die lokale z-Achse", 4098, black, 0);
        Add_Text_to_View_Area(n, 6, 114, "zeigt in Richtung", 4098, black, 0);
        // Static because its address is handed to the area and is still used after fill has
        // returned. For the Z plane it is 0, which locks the minus choice.
        static int minus_active = 1;
        minus_active = axis != 0;
        char plus[4], minus[4];
        std::snprintf(plus, sizeof plus, "+%c", letters[axis]);
        std::snprintf(minus, sizeof minus, "-%c", letters[axis]);
        Add_Alternativ_Text_to_View_Area(n, 150, 114, plus, 4098, black, 0, &direction, &always);
        Add_Alternativ_Text_to_View_Area(n, 200, 114, minus, 4098, black, 1, &direction,
                                         &minus_active);
        // Where the local axes of the plane so made point, as plane editing will draw it.
        static char axes_text[64];
        // k takes part here too: when it turns negative the normal flips, and the local axes must
        // be worked out again even though the axis and direction choices are the same.
        std::snprintf(axes_text, sizeof axes_text, "lokal: %s", Axis_Plane_Directions(axis, k, direction).c_str());
        Add_Text_to_View_Area(n, 6, 134, axes_text, 4098, Nearest_RGB_Color(0, 0, 160), 0);
        Add_Text_to_View_Area(n, 6, 148, "Ebenenbezeichnung", 4098, black, 0);
        Add_Edit_Text_to_View_Area(n, 6, 170, name, 0x1000, black, &always);
        Set_Last_Edit_Text_Width(n, 21);
        Add_Text_to_View_Area(n, 6, 198, "Fangabstand", 4098, black, 0);
        Add_Float_to_View_Area(n, 110, 198, &snap, "%4.1f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 160, 198, "cm", 4098, black, 0);
        // Literals are split after a code such as \x84 when the next letter is a hex digit, since
        // the c of "chst" would otherwise be read as part of the escape. The loop below counts 14
        // lines, so its bound has to change with this table.
        static const char* const hint[] = {
            "Ebenen lassen sich sehr viel", "einfacher erzeugen, in dem zun\x84" "chst",
            "3 Punkte, die nicht auf einer Geraden", "liegen, ausgew\x84hlt werden und sodann",
            "der 'Ebenen erzeugen'-Button ange-", "klickt wird. Hierdurch erfolgt die auto-",
            "matische Erzeugung der Ebene, in der", "alle drei Punkte liegen.",
            "Auf diese Art k\x94nnen auch nicht-", "achsenparallele Ebenen erzeugt werden.",
            "Da die berechnete Ebene immer auf", "dem k\x81rzesten Weg in die Bidschirm-",
            "ebene verdreht wird, wird hierdurch", "auch die Ebenenorientierung festgelegt."};
        for (int l = 0; l < 14; ++l)
            Add_Text_to_View_Area(n, 240, 40 + 14 * l, hint[l], 4098, black, 0);
        Add_Bitmap_to_View_Area(n, Dlgkit_Picture("infospot.bmp").c_str(), 200, 2, 231, 33,
                                Nearest_RGB_Color(255, 255, 255));
    };
    auto changed = [&]() { snap = Value_In_Range("Fangabstand", snap, 0.05, 3.0, "cm"); };
    auto confirm = [&]() { return !Name_Field_Refused(name, 21); };
    const int code = Run_Area_Sheet(n, fill, changed, confirm);
    Close_Area_Sheet(create_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return nullptr;
    double a, b, c, d;
    int sign;
    Axis_Plane_Values(axis, k, axis == 0 ? 0 : direction, &a, &b, &c, &d, &sign);
    // Checked before New_Plane so that no second plane with the same equation enters the list. The
    // name and snap distance just typed are dropped in that case; the existing plane keeps its
    // own.
    if (Model_Plane* equal = Find_Plane(a, b, c, d)) {
        Message_Box({"Die ausgew\x84hlte Ebene", "ist bereits definiert!"});
        return equal;
    }
    Model_Plane* p = New_Plane();
    p->d = d, p->a = a, p->b = b, p->c = c;
    // Typed in cm, stored in m: 0.5 in the field becomes 0.005.
    p->snap = snap * 0.01;
    std::memcpy(p->name, name, 21);
    p->name[21] = 0;
    p->sign = sign;
    Rebuild_Plane_Tree_Items();
    return p;
}

// ---- The properties sheet ----

int Edit_Plane_Props(Model_Plane* plane) {
    // Edits copies of the plane's values and writes them back after OK only. Returns 1 for OK and
    // 0 otherwise; Define_New_Plane depends on this to remove a plane whose sheet was cancelled.
    if (!plane) return 0;
    constexpr int W = 467, H = 334;
    int x0, y0;
    const int n = Open_Area_Sheet(props_place, W, H, "Ebeneneigenschaften", "#EDIT_PLANEPROPS", 0,
                                  &x0, &y0);
    if (n == -2) return 0;
    char name[64];
    std::snprintf(name, sizeof name, "%.21s", plane->name);
    Pad_Name(name);
    double snap = plane->snap * 100;
    int hatch = plane->hatch_flag, always = 1, never = 0;
    // The sign of a spacing carries the on/off state and its size the distance, so a direction
    // switched off still remembers its value. Example: -0.4 shows an unticked box with 40 cm
    // beside it.
    int horizontal = plane->hatch.spacing_x > 0, vertical = plane->hatch.spacing_y > 0;
    // At least one direction has to be on, the same rule that changed() keeps during editing.
    if (!horizontal && !vertical) horizontal = 1;
    double sx = std::fabs(plane->hatch.spacing_x) * 100, sy = std::fabs(plane->hatch.spacing_y) * 100;
    int colour = plane->hatch.colour;
    // The spacings as last seen: a typed value outside 5 .. 200 cm is said when it is brought in.
    double sx_seen = sx, sy_seen = sy;
    int was_horizontal = horizontal;
    int grid_choice = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto fill = [&]() {
        Free_View_Area_Items(n);
        Add_Text_to_View_Area(n, 6, 14, "Basisinformationen", 0x10000 | 4098, black, 0);
        Add_Text_to_View_Area(n, 6, 40, "Ebenenbezeichnung", 4098, black, 0);
        Add_Edit_Text_to_View_Area(n, 6, 62, name, 0x1000, black, &always);
        Set_Last_Edit_Text_Width(n, 21);
        Add_Text_to_View_Area(n, 6, 90, "Fangabstand", 4098, black, 0);
        Add_Float_to_View_Area(n, 110, 90, &snap, "%5.2f", 0x1000, black, &always);
        Add_Text_to_View_Area(n, 170, 90, "cm", 4098, black, 0);
        Add_Text_to_View_Area(n, 6, 130, "Fl\x84" "chenpositionen dieser Ebene", 4098, black, 0);
        Add_Text_to_View_Area(n, 6, 144, "im Raum darstellen als", 4098, black, 0);
        Add_Logical_Text_to_View_Area(n, 26, 168, "schraffiert", 4098, black, &hatch, &always);
        Add_Alternativ_Text_to_View_Area(n, 26, 192, "Gitternetzschraffur", 4098, black, 0,
                                         &grid_choice, &hatch);
        Add_Alternativ_Text_to_View_Area(n, 26, 216, "gef\x81llt (solid)", 4098, black, 1,
                                         &grid_choice, &never);
        // Without hatching the spacing fields are not even created; panel() and in_palette() test
        // the same flag, so the palette is neither drawn nor clickable then.
        if (!hatch) return;
        // Static for the same reason as in the creation sheet: the area keeps using the addresses
        // after fill returns. They are copied from the ticks on each fill, so a spacing can be
        // typed only while its direction is on.
        static int h_active = 1, v_active = 1;
        h_active = horizontal, v_active = vertical;
        // Below the palette of the hatching panel (drawn over the area, see panel()).
        Add_Text_to_View_Area(n, 230, 180, "Gitterlinienabst\x84nde", 0x10000 | 4098, black, 0);
        Add_Logical_Text_to_View_Area(n, 230, 204, "horizontal", 4098, black, &horizontal, &always);
        Add_Float_to_View_Area(n, 330, 204, &sx, "%5.1f", 0x1000, black, &h_active);
        Add_Text_to_View_Area(n, 385, 204, "cm", 4098, black, 0);
        Add_Logical_Text_to_View_Area(n, 230, 228, "vertikal", 4098, black, &vertical, &always);
        Add_Float_to_View_Area(n, 330, 228, &sy, "%5.1f", 0x1000, black, &v_active);
        Add_Text_to_View_Area(n, 385, 228, "cm", 4098, black, 0);
    };
    // The hatching panel while the positions are shown hatched in space.
    auto panel = [&]() {
        if (!hatch) return;
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        Draw_Hatching_Panel(x0 + dx, y0 + dy, colour);
    };
    // Compares the mouse with the palette in sheet coordinates, after subtracting the distance the
    // sheet has been dragged. The fields are 8 by 5 with 25 pixels each, from (251, 68), plus 5
    // pixels at the left and top: px 246 to 450, py 63 to 192. These numbers have to fit what
    // Draw_Hatching_Panel draws.
    auto in_palette = [&]() {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        const int px = M_XPOS - x0 - dx, py = M_YPOS - y0 - dy;
        return hatch && px >= 246 && px < 251 + 25 * 8 && py >= 63 && py < 68 + 25 * 5;
    };
    auto changed = [&]() {
        snap = Checked_Plane_Snap_Field(snap);
        // One hatch direction stays on.
        if (!horizontal && !vertical) {
            // Both ticks are off, so the user has just cleared the last one. The state before the
            // click tells which it was, and the other direction is switched on: clearing
            // "horizontal" brings "vertikal".
            if (was_horizontal)
                vertical = 1;
            else
                horizontal = 1;
        }
        was_horizontal = horizontal;
        sx = Held_In_Range("Gitterlinienabstand horizontal", sx, &sx_seen, 5.0, 200.0, "cm");
        sy = Held_In_Range("Gitterlinienabstand vertikal", sy, &sy_seen, 5.0, 200.0, "cm");
    };
    auto confirm = [&]() { return !Name_Field_Refused(name, 21); };
    // The area sheet's loop, with the panel drawn over its area and the palette's clicks taken.
    fill();
    // The panel lies on top of the view area and must be drawn after the area has been activated;
    // the other way round the area would cover it. The same order is repeated after each refill in
    // the loop.
    Activate_Prop_Sheet();
    Activate_View_Area(n);
    panel();
    int code = Area_Sheet_Cancel;
    for (;;) {
        // OK ends the loop only when the name is accepted; a refused name leaves the sheet open
        // with all entries kept.
        code = Next_Sheet_Code(Area_Sheet_Cancel);
        if (code == Area_Sheet_Cancel) break;
        if (code == Area_Sheet_Ok) {
            if (confirm()) break;
            continue;
        }
        if (code != Area_Sheet_Event) continue;
        // Asked before Run_View_Area, because the palette lies over the area and the click would
        // otherwise go to the items beneath. Waiting for the release keeps one press from counting
        // several times.
        if (in_palette()) {
            int dx = 0, dy = 0;
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Click_Hatch_Colour(x0 + dx, y0 + dy, &colour);
            Wait_For_Button_Release();
            continue;
        }
        if (!Run_View_Area(n)) continue;
        changed();
        fill();
        Activate_View_Area(n);
        panel();
    }
    Close_Area_Sheet(props_place, x0, y0, W, H, n);
    if (code != Area_Sheet_Ok) return 0;
    // Back to metres, with the minus sign for a direction that is off: 40 cm unticked is stored as
    // -0.4.
    const double spacing_x = horizontal ? sx * 0.01 : -sx * 0.01;
    const double spacing_y = vertical ? sy * 0.01 : -sy * 0.01;
    // Has to stand before the assignments below, which wipe out the old values. A new name or snap
    // distance alone does not alter the drawn areas and does not set the flag.
    if (hatch != plane->hatch_flag || spacing_x != plane->hatch.spacing_x ||
        spacing_y != plane->hatch.spacing_y || colour != plane->hatch.colour)
        planes_changed = 1;
    std::memcpy(plane->name, name, 21);
    plane->name[21] = 0;
    plane->hatch_flag = hatch;
    plane->snap = snap * 0.01;
    plane->hatch.spacing_x = spacing_x, plane->hatch.spacing_y = spacing_y;
    plane->hatch.colour = colour;
    return 1;
}

// ---- The order sheet ----

namespace {
// Height of a list row in pixels. The name of row k is written at 17 k + 13, and a click is turned
// back into a row by dividing by the same number.
constexpr int kOrderRow = 17;
// Renewed by draw() on each call, including the distance the sheet was dragged; the mouse
// calculations read them and therefore need a draw() first.
int order_list_x = 0, order_list_y = 0; // screen corner of the list while the sheet is open
} // namespace

// Lets the user drag names in a hand-drawn list. A drop changes the order of the model's planes
// immediately, so closing the sheet just ends it and takes nothing back. With fewer than two
// planes there is nothing to arrange and no sheet opens.
void Edit_Plane_Order(void) {
    const int planes = Count_Planes();
    if (planes < 1) return;
    if (planes == 1) {
        Message_Box({"Es existiert aktuell nur eine Ebene"});
        return;
    }
    constexpr int W = 344, H = 380;
    int x0, y0;
    if (!Open_Sheet_At(order_place, W, H, "Reihenfolge der Ebenen", 3, &x0, &y0)) return;
    const int lx0 = x0 + 10, ly0 = y0 + 30, lx1 = x0 + 230, ly1 = y0 + H - 10;
    // The list area reports code 1 and the OK button code 2; the loop below tells clicks from
    // closing by these codes.
    Add_Escape_Area_to_PS(lx0, ly0, lx1, ly1, 1, 1);
    Add_Single_Button_to_PS(x0 + W - 45, y0 + H - 40, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    static const char* const hint[4] = {"Verschieben Sie", "die Ebenen an", "die gew\x84hlte",
                                        "Position."};
    for (int k = 0; k < 4; ++k)
        Draw_Funny_Text_to_PS(x0 + 240, y0 + 50 + 14 * k, hint[k], 0, 0);
    Activate_Prop_Sheet();
    auto draw = [&]() {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        order_list_x = lx0 + dx, order_list_y = ly0 + dy;
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(order_list_x, order_list_y, lx1 + dx, ly1 + dy);
        Pop_RFont(0);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        for (int k = 0; Model_Plane* p = Get_Plane_By_Index(k); ++k)
            pxText(order_list_x + 4, order_list_y + kOrderRow * k + 13, p->name, -1);
        Push_RFont();
        pxFlsh();
    };
    draw();
    for (;;) {
        const int code = Next_Sheet_Code(2);
        if (code == 2) break;
        if (code != 1 || !M_LEFT) continue;
        const int offset = M_YPOS - order_list_y;
        const int row = offset / kOrderRow;
        Model_Plane* p = Get_Plane_By_Index(row);
        std::string shown = p ? p->name : "";
        // Removes the blanks of the padding so that the width measured below is that of the
        // visible name. For a name of blanks only, npos + 1 is 0 and the whole string goes.
        shown.erase(shown.find_last_not_of(' ') + 1);
        Pop_RFont(0);
        // Measured between the same font calls that draw() uses, as the width would otherwise
        // belong to another font.
        const int text_width = pxQTxX(shown.c_str(), -1);
        Push_RFont();
        // A press below the last name or to the right of the text lifts nothing.
        if (!p || M_XPOS - order_list_x > 4 + text_width) {
            Wait_For_Button_Release();
            continue;
        }
        // The name lifted: it follows the pointer inside the list while the button is held.
        while (M_LEFT) {
            // No event means a short sleep instead of a busy loop. The exhausted test is the way
            // out when no more mouse input will come while M_LEFT is still set.
            if (!Get_Mouse_Event()) {
                if (plat::Input_Mouse_Exhausted()) break;
                QRNSleep(5);
                continue;
            }
            draw();
            // Keeps the lifted name within the white list, which is 340 pixels high: from 13, the
            // line of the first name, to 338 below its top.
            const int y = std::clamp(M_YPOS, order_list_y + 13, ly1 + order_list_y - ly0 - 2);
            Pop_RFont(0);
            pxFgc(Nearest_RGB_Color(200, 0, 0));
            pxText(order_list_x + 4, y, shown.c_str(), -1);
            Push_RFont();
            pxFlsh();
        }
        Wait_For_Button_Release();
        // Uses the pointer itself, not the clamped drawing height, so a release above or below the
        // list still counts; Plane_Drop_Row limits the slot.
        Move_Plane_To_Row(row, Plane_Drop_Row(M_YPOS - order_list_y, Count_Planes()));
        draw();
    }
    Keep_Sheet_Place(order_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
}

// ---- A new plane ----

void Define_New_Plane(void) {
    // The first two selected points stay fixed and the later ones are tried in turn as the third.
    // Example: with four points of which the first three lie on a line, the fourth decides. If the
    // first two coincide, no third point helps and the creation sheet opens.
    const std::vector<Model_Point*> sel = Get_Selected_Points_Array();
    double a = 0, b = 0, c = 0, d = 0;
    bool found = false;
    if (sel.size() >= 3) {
        double P0[3], P1[3];
        Get_Point_Coords(sel[0], &P0[0], &P0[1], &P0[2]);
        Get_Point_Coords(sel[1], &P1[0], &P1[1], &P1[2]);
        for (size_t k = 2; k < sel.size() && !found; ++k) {
            double Pk[3];
            Get_Point_Coords(sel[k], &Pk[0], &Pk[1], &Pk[2]);
            found = Plane_Through_Points(P0, P1, Pk, &a, &b, &c, &d) != 0;
        }
    }
    if (!found) {
        if (Model_Plane* p = Create_Plane_Sheet()) Switch_To_Plane(p);
        return;
    }
    // A plane that already exists is simply activated; its properties are not asked for again.
    if (Model_Plane* equal = Find_Plane(a, b, c, d)) {
        Switch_To_Plane(equal);
        Rebuild_Plane_Tree_Items();
        return;
    }
    Model_Plane* p = New_Plane(); // sign 0: activation chooses it from the eye position
    p->d = d, p->a = a, p->b = b, p->c = c;
    // The plane is already in the model while its properties are edited, so a cancel has to delete
    // it. Switching comes afterwards, so a plane about to vanish is never made the active one
    // here.
    if (!Edit_Plane_Props(p)) {
        Delete_Plane(p);
        return;
    }
    Switch_To_Plane(p);
    Rebuild_Plane_Tree_Items();
}

// ---- The deletion question ----

namespace {
Sheet_Place delete_place, manage_place;
// An index, not a pointer, so it survives deletions; Manage_Planes clamps it before use.
int selected_plane = 0; // the management list's entry, kept between openings

std::string Trimmed_Name(const Model_Plane* p) {
    std::string s(p->name);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
} // namespace

int Confirm_Plane_Deletion(Model_Plane* plane) {
    // Only asks; the caller does the deleting. An empty plane gets a short question, one with
    // areas or lanes a sheet that lists what would go with it. Null, or a sheet that cannot be
    // opened, counts as no.
    if (!plane) return 0;
    int counts[4];
    Count_Plane_Areas(plane, counts);
    const int lanes = Count_Plane_Lanes(plane);
    if (!counts[0] && !counts[1] && !counts[2] && !counts[3] && !lanes) {
        const std::string name = Trimmed_Name(plane);
        Init_Message();
        for (const char* l : {"Die Ebene", name.c_str(), "soll aus der", "Ebenenverwaltung",
                              "entfernt werden?"})
            Fill_Message(l);
        return Answer_is_Yes(0) ? 1 : 0;
    }
    constexpr int W = 254, H = 300;
    int x0, y0;
    if (!Open_Sheet_At(delete_place, W, H, "Ebene l\x94schen", 2, &x0, &y0)) return 0;
    // 2 is the code of "nein", so breaking off the sheet gives the same answer as refusing.
    Set_Windows_Break_Button(2);
    static const PSButtonImage face{40, 16, 0, nullptr};
    const int yes = Add_Single_Button_to_PS(x0 + 30, y0 + H - 36, 1, 1, 0, &face, 0);
    const int no = Add_Single_Button_to_PS(x0 + W - 80, y0 + H - 36, 2, 1, 0, &face, 0);
    plat::Name_Button_PS(yes, " ja ");
    plat::Name_Button_PS(no, "nein");
    int y = y0 + 40;
    Draw_Funny_Text_to_PS(x0 + 16, y, "Die Ebene enth\x84lt", 0, 0);
    static const char* const formats[5] = {"%d Fl\x84" "chenpositionen", "%d Ausparungen",
                                           "%d Verst\x84rkungen", "%d Lastfl\x84" "chen",
                                           "%d SLW-Spuren"};
    const int values[5] = {counts[0], counts[1], counts[2], counts[3], lanes};
    for (int k = 0; k < 5; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, formats[k], values[k]);
        y += 16;
        // Kinds that occur are written a second time one pixel to the right, which makes them look
        // bold against the zero lines.
        Draw_Funny_Text_to_PS(x0 + 30, y, line, values[k] ? 1 : 0, 0);
        if (values[k]) Draw_Funny_Text_to_PS(x0 + 31, y, line, 1, 0);
    }
    y += 30;
    Draw_Funny_Text_to_PS(x0 + 16, y, "Wird die Ebene gel\x94scht, so werden", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 16, y + 14, "auch die o. a. Objekte gel\x94scht!", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 16, y + 40, "Wollen Sie das wirklich?", 0, 0);
    Activate_Prop_Sheet();
    {
        // The picture right of the question, above the buttons.
        const int buffer = pxBuff(-1);
        Push_Viewport(Viewport_Screen);
        pxDrawTransparentDIB(Dlgkit_Picture("delplane.bmp").c_str(), x0 + W - 70, y0 + 198, x0 + W - 15,
                             y0 + 253, 0, 0, 192, 192, 192);
        Pop_Viewport();
        pxBuff(buffer);
        pxFlsh();
    }
    int code = 0;
    // Any other code is ignored; the sheet stays until one of the two answers is given.
    do
        code = Next_Sheet_Code(2);
    while (code != 1 && code != 2);
    Keep_Sheet_Place(delete_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    return code == 1 ? 1 : 0;
}

// ---- The management sheet ----

void Show_Plane_Info(int n, const Model_Plane* p) {
    Free_View_Area_Items(n);
    const int red = Nearest_RGB_Color(200, 0, 0), black = Nearest_RGB_Color(0, 0, 0),
              grey = Nearest_RGB_Color(110, 110, 110);
    // Running height shared by the two lambdas below: a heading moves it by 18 pixels, a line by
    // 14. Text added without them would have to advance it itself.
    int y = 14;
    auto heading = [&](const char* t) {
        Add_Text_to_View_Area(n, 6, y, t, 0x10000 | 4098, red, 0);
        Add_Line_to_View_Area(n, 6, y + 2, 6 + 8 * int(std::strlen(t)), y + 2, red);
        y += 18;
    };
    auto line = [&](const char* t, int colour) {
        Add_Text_to_View_Area(n, 6, y, t, 4098, colour, 0);
        y += 14;
    };
    char text[128];
    heading("H E S S E S C H E   N O R M A L F O R M");
    // The signs of b and c are printed as operators in front of their absolute values, while a
    // keeps its own. The plane Y = -3 reads "0.0000 X - 1.0000 Y + 0.0000 Z = 3.0000".
    std::snprintf(text, sizeof text, "%.4f X %c %.4f Y %c %.4f Z = %.4f", p->a, p->b < 0 ? '-' : '+',
                  std::fabs(p->b), p->c < 0 ? '-' : '+', std::fabs(p->c), p->d);
    line(text, black);
    line("Alle r\x84umlichen Punkte P[X,Y,Z], die der o.a. Gleichung", grey);
    line("gen\x81gen, geh\x94ren zur aktuell ausgew\x84hlten Ebene.", grey);
    y += 8;
    heading("L O K A L E S   K O O R D I N A T E N S Y S T E M");
    const char *first, *second;
    Plane_Z_Axis_Sentence(p, &first, &second);
    line(first, black);
    line(second, black);
    std::snprintf(text, sizeof text, "x         = %.3f m   Offset", p->origin_x);
    line(text, black);
    std::snprintf(text, sizeof text, "y         = %.3f m   Offset", p->origin_y);
    line(text, black);
    for (const char* l : {"Die Offset-Werte beschreiben die Lage des lokalen",
                          "Koordinatensystemursprungs bzgl. des Projektions-",
                          "punktes des globalen Ursprungs in der betrachteten",
                          "Ebene. Die lokale x-Achse liegt immer parallel zur",
                          "globalen X-Y-Ebene."})
        line(l, grey);
    y += 8;
    heading("K O O R D I N A T E N B E R E I C H");
    std::snprintf(text, sizeof text, "x     = %.3f m min   %.3f m max", p->xmin, p->xmax);
    line(text, black);
    std::snprintf(text, sizeof text, "y     = %.3f m min   %.3f m max", p->ymin, p->ymax);
    line(text, black);
    y += 8;
    heading("O B J E K T E");
    line("Die Ebene enth\x84lt", black);
    int counts[4];
    Count_Plane_Areas(p, counts);
    static const char* const formats[4] = {"%6d Fl\x84" "chenpositionen", "%6d Aussparungen",
                                           "%6d Verst\x84rkungen", "%6d Lastfl\x84" "chen"};
    int any = 0;
    // Only kinds that occur get a line; any stays 0 when all four counts are zero, and the closing
    // sentence takes their place. Lanes are not part of these counts.
    for (int k = 0; k < 4; ++k)
        if (counts[k]) {
            std::snprintf(text, sizeof text, formats[k], counts[k]);
            line(text, black);
            any = 1;
        }
    if (!any) line("keine Fl\x84" "chenobjekte", black);
}

void Manage_Planes(void) {
    if (Count_Planes() == 0) {
        Init_Message();
        Set_Message_Position(NPIXEL_X - 260, 120);
        Fill_Message("Es sind zur Zeit");
        Fill_Message("keine Ebenen definiert.");
        Draw_Message();
        return;
    }
    constexpr int W = 303, H = 319;
    // Changing the order and deleting get activity 1 for Class_Faltwerk only; otherwise they carry
    // the -1 that the copy button has in every case.
    const int frame = Problem_Class() == Class_Faltwerk ? 1 : -1;
    int code = 0;
    // One pass shows the sheet once. It is closed before an action runs, since the actions open
    // sheets of their own, and built anew afterwards with the current planes. Codes 3 (activate)
    // and 4 (end) leave the loop, as does deleting the last plane.
    while (code != 3 && code != 4 && Count_Planes() > 0) {
        // The number of planes may have fallen since the index was stored, by a deletion here or
        // elsewhere between two openings.
        selected_plane = std::clamp(selected_plane, 0, Count_Planes() - 1);
        int x0, y0;
        if (!Open_Sheet_At(manage_place, W, H, "Ebenenverwaltung", 8, &x0, &y0)) return;
        Set_Windows_Break_Button(4);
        static const PSButtonImage face{24, 22, 0, nullptr};
        struct Button {
            int code, activity;
            const char* tip;
        } const buttons[7] = {
            {6, frame, "Reihenfolge\nder Ebenen\nvertauschen"},
            {2, 1, "Eigenschaften der\nausgew\x84hlten Ebene\nbearbeiten"},
            {1, frame, "ausgew\x84hlte\nEbene\nl\x94schen"},
            {7, -1, "ausgew\x84hlte Ebene\nkopieren"},
            {3, 1, "ausgew\x84hlte Ebene\naktivieren, bearbeiten"},
            {5, 1, "Hilfe"},
            {4, 1, "Ende Ebenenverwaltung"}};
        for (int k = 0; k < 7; ++k) {
            const int h = Add_Single_Button_to_PS(x0 + 8 + 40 * k, y0 + 28, buttons[k].code,
                                                  buttons[k].activity, 0, &face, 0);
            Set_Comment_to_Button_PS(h, buttons[k].tip);
            std::string words = buttons[k].tip; // the tip's lines as one name for scripts
            std::replace(words.begin(), words.end(), '\n', ' ');
            plat::Name_Button_PS(h, words.c_str());
        }
        int sel = selected_plane;
        const int list = Add_Stringlist_to_PS(x0 + 8, y0 + 80, 1, 0, 30, 10, Count_Planes(), &sel);
        // Filled completely before the first c_str() is handed over, because a growing vector
        // moves its strings. It lives until the end of the pass, past the closing of the sheet.
        std::vector<std::string> names;
        for (int k = 0; Model_Plane* p = Get_Plane_By_Index(k); ++k)
            names.push_back(p->name);
        for (const auto& name : names)
            Fill_Stringlist_of_PS(list, Nearest_RGB_Color(0, 0, 0), name.c_str());
        // Both sliders: the plane's description has lines wider than the sheet.
        const int area = Init_View_Area(x0 + 8, y0 + 224, x0 + W - 26, y0 + H - 8, 1, 1);
        Activate_Prop_Sheet();
        auto info = [&]() {
            // A negative handle means there is no view area; the list and the buttons then work
            // without the description.
            if (area < 0) return;
            Show_Plane_Info(area, Get_Plane_By_Index(sel));
            Activate_View_Area(area);
        };
        info();
        // A click in the list reports the list's own handle and merely refreshes the description;
        // help (5) and 0 also keep the sheet open. Every other code ends this loop and is acted on
        // below.
        for (code = 0; code == 0 || code == list || code == 5;) {
            code = Next_Sheet_Code(4);
            if (code == list) info();
        }
        selected_plane = sel;
        Keep_Sheet_Place(manage_place, x0, y0, W, H);
        if (area >= 0) Close_View_Area(area);
        Undefine_Prop_Sheet();
        Model_Plane* p = Get_Plane_By_Index(selected_plane);
        if (code == 6) {
            Edit_Plane_Order();
        } else if (code == 2) {
            Edit_Plane_Props(p);
        } else if (code == 1 && Confirm_Plane_Deletion(p)) {
            // The undo state is saved first, while everything still exists. Areas and lanes are
            // found through the plane's pointer, so they have to go before the plane itself.
            Save_Current_Data_to_Undo("Ebene l\x94schen");
            Delete_Areas_Of_Plane(p);
            Delete_Plane_Lanes(p);
            Delete_Plane(p);
            planes_changed = 1;
            // After deleting the last entry the selection moves up: of three planes with index 2
            // selected, two remain and the index becomes 1.
            if (selected_plane >= Count_Planes()) selected_plane = std::max(0, selected_plane - 1);
        }
    }
    if (planes_changed) Rebuild_All_Plane_Area_Items();
    // Activating a plane switches the view; in the other case the space view is set up and
    // redrawn, but only when something changed. Both follow the rebuild above, so they show the
    // new area items.
    if (code == 3 && Count_Planes() > 0) {
        Switch_To_Plane(Get_Plane_By_Index(selected_plane));
    } else if (planes_changed) {
        Setup_3D_Camera();
        Redraw_View();
    }
    planes_changed = 0;
    Rebuild_Plane_Tree_Items();
}
