/*
 * Runs the sheet in which the active plane's origin, visible range, raster and DXF template are
 * edited, and also grows the visible range and picks points and lines with the mouse. The sheet
 * works on a Plane_Lcs_Values copy: Current_Plane_Lcs_Values fills it from the live state, the
 * step functions change it, and Apply_Plane_Lcs_Values carries it back on OK. Until then the live
 * origin in Plane_View() and the origin in the copy can differ, so code that mixes point
 * coordinates with sheet values must convert between the two. The construction system and the
 * template list are shared state that the steps change directly.
 */
#include "kwint/geometry/kwplanelcs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtemplates.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

// Both outlive the sheet, so that it opens again at its last place and on its last tab (1 to 4).
Sheet_Place place;
int last_page = 1;

bool Plane_Mode() {
    return View_Mode() == 2;
}

// The extents of the active plane's visible points and of its arcs' polygons (all 0 for none).
void Plane_Objects_Extent(double* x0, double* x1, double* y0, double* y1) {
    double z0, z1;
    Get_Points_Extent(0, x0, x1, y0, y1, &z0, &z1);
    // A box of four zeros stands for no visible points. Then any stays false and the first arc
    // vertex replaces the zeros: an arc from x = 5 to 7 gives 5..7, not 0..7.
    bool any = Count_Points() > 0 && (*x0 != 0 || *x1 != 0 || *y0 != 0 || *y1 != 0);
    for (const Model_Line* l = First_Line(); l; l = l->next) {
        // Only arcs are looked at, since they can bulge beyond their points. Arcs without a
        // computed polygon are passed over.
        if (!l->in_plane || !(l->flags & Line_Visible) || !l->arc || !l->arc->vx) continue;
        for (int i = 0; i < l->arc->count; ++i) {
            const double x = l->arc->vx[i], y = l->arc->vy[i];
            if (!any) *x0 = *x1 = x, *y0 = *y1 = y, any = true;
            *x0 = std::min(*x0, x), *x1 = std::max(*x1, x);
            *y0 = std::min(*y0, y), *y1 = std::max(*y1, y);
        }
    }
}

// The extents must be set before the scale is fitted to them; the rulers and the view are drawn
// last, with the new scale.
void Show_Range(double x0, double y0, double x1, double y1) {
    Set_View_Extents(x0, y0, x1, y1);
    Fit_View_Scale();
    Draw_Lineal();
    Redraw_Plane_View();
}

// Number 0 means no template and counts as existing, so a view without a template needs no
// clearing.
bool Template_Exists(int number) {
    if (number == 0) return true;
    for (const Dxf_Template* t = First_Dxf_Template(); t; t = t->next)
        if (t->number == number) return true;
    return false;
}

void Snap_Message(const char* first, const char* second) {
    Init_Message();
    Fill_Message(first);
    Fill_Message(second);
    Draw_Message();
}

// The mouse loop of the two picks: the pixel of a left press, false for Esc.
bool Pick_Pixel(const char* prompt, int* x, int* y) {
    // Keys typed before the pick are thrown away; an old Esc would otherwise end it at once.
    while (hitkey() != -1)
        getkey();
    int x0, y0, x1, y1;
    Get_Drawing_Area(&x0, &y0, &x1, &y1);
    SetCrossCursorRectangle(x0, y0, x1, y1);
    SetCrossCursorColor(10);
    SetCrossCursorActivity(1);
    // The pair is named the other way round from a usual stack: Pop with the rectangle begins the
    // restriction, Push without arguments ends it below. Every way out of the loop passes through
    // that clean-up.
    Pop_Mouse_Move_Restriction(x0, y0, x1, y1);
    msVisi(0);
    Show_Message_Line(prompt);
    bool pressed = false;
    for (;;) {
        // The button's state before the event is kept so that only the change from up to down
        // counts. A button still held from the click that started the pick is not taken as the
        // answer.
        const int left = M_LEFT;
        if (Get_Mouse_Event()) {
            if (M_LEFT && !left) {
                pressed = true;
                break;
            }
            continue;
        }
        // hitkey only looks at the next key, getkey removes it. Keys other than Esc are swallowed
        // here.
        const int key = hitkey();
        if (key != -1) {
            getkey();
            if (key == 27) break;
            continue;
        }
        if (plat::Input_Mouse_Exhausted()) break; // headless: nobody is there to click
        // Reached only when neither a mouse event nor a key was waiting, so the pause does not
        // delay queued input.
        QRNSleep(5);
    }
    *x = M_XPOS, *y = M_YPOS;
    while (hitkey() != -1)
        getkey();
    // The pixel has been stored already, so moving the mouse with the button down does not change
    // it. Waiting for the release keeps this press from reaching whatever reads the mouse next.
    Wait_For_Button_Release();
    Clear_Message_Line();
    msVisi(-1);
    Push_Mouse_Move_Restriction();
    SetCrossCursorActivity(0);
    return pressed;
}

} // namespace

// ---- The sheet's steps ----

Plane_Lcs_Values Current_Plane_Lcs_Values(void) {
    // The range is taken from the view as it stands now, not from the xmin..ymax stored in the
    // plane.
    Plane_Lcs_Values v;
    const Plane_View_Settings& pv = Plane_View();
    v.origin_x = pv.origin_x, v.origin_y = pv.origin_y;
    Get_View_Extents(&v.x_min, &v.y_min, &v.x_max, &v.y_max);
    v.raster = Plane_Raster();
    v.template_number = pv.template_number, v.show_template = pv.show_template;
    v.template_dx = pv.template_dx, v.template_dy = pv.template_dy;
    return v;
}

// Range and construction system are measured from the origin, so they move against it to keep
// their places in the plane. Moving origin_x from 1 to 3 gives dx = -2, and a range 0..10 becomes
// -2..8: its left edge was at 1 + 0 and is now at 3 - 2.
void Set_Plane_Lcs_Origin(Plane_Lcs_Values* v, double x, double y) {
    const double dx = v->origin_x - x, dy = v->origin_y - y;
    v->x_min += dx, v->x_max += dx;
    v->y_min += dy, v->y_max += dy;
    v->origin_x = x, v->origin_y = y;
    if (Is_Construction_CS_Active()) {
        Construction_CS& k = Kks();
        k.x0 += dx, k.y0 += dy;
    }
}

// The point's vx and vy count from the live origin, not from the one in v, which may have been
// moved in the sheet already. With the live origin at 1, v at 3 and vx = 4 the new origin is 5;
// adding to v's origin would give 7.
void Plane_Lcs_Origin_To_Point(Plane_Lcs_Values* v, const Model_Point* p) {
    if (!p) return;
    const Plane_View_Settings& pv = Plane_View();
    Set_Plane_Lcs_Origin(v, p->vx + pv.origin_x, p->vy + pv.origin_y);
}

// Moves the origin onto the construction system's. The shift is like that of Set_Plane_Lcs_Origin,
// but k.x0 and k.y0 are set to exactly 0 here, where adding the differences could leave a rounding
// rest.
void Plane_Lcs_Origin_To_Construction_CS(Plane_Lcs_Values* v) {
    if (!Is_Construction_CS_Active()) return;
    Construction_CS& k = Kks();
    const double x = v->origin_x + k.x0, y = v->origin_y + k.y0;
    const double dx = v->origin_x - x, dy = v->origin_y - y;
    v->x_min += dx, v->x_max += dx;
    v->y_min += dy, v->y_max += dy;
    v->origin_x = x, v->origin_y = y;
    k.x0 = 0, k.y0 = 0;
}

// The margin is 5 % of the diagonal plus 0.1 m. Objects from 0 to 8 by 0 to 6 have the diagonal
// 10, so t = 10.1 and the range in x becomes -0.505..8.505. The 0.1 keeps the range from
// collapsing for an empty plane, which gets -0.005..0.005.
void Fit_Plane_Lcs_Range(Plane_Lcs_Values* v, int with_template) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Plane_Objects_Extent(&x0, &x1, &y0, &y1);
    // The template is read with the shift from the sheet, not the live one, and is handed the
    // extents found so far.
    if (with_template && v->template_number)
        Read_Dxf_Template(v->template_number, 1, v->template_dx, v->template_dy, &x0, &x1, &y0,
                          &y1);
    const double t = std::hypot(x1 - x0, y1 - y0) + 0.1, grow = 0.05 * t;
    // The extents are measured from the active origin; the range is the sheet's origin's.
    const Plane_View_Settings& pv = Plane_View();
    const double sx = pv.origin_x - v->origin_x, sy = pv.origin_y - v->origin_y;
    v->x_min = x0 - grow + sx, v->x_max = x1 + grow + sx;
    v->y_min = y0 - grow + sy, v->y_max = y1 + grow + sy;
}

// Grid snap and control-point snap exclude each other, so switching one on clears the other;
// switching off leaves the other alone. The user is told only when a template is chosen, as
// without one there is no control-point snap to lose.
void Set_Plane_Lcs_Grid_Snap(Plane_Lcs_Values* v, int on) {
    v->raster.snap = on ? 1 : 0;
    if (on && v->raster.template_snap) {
        if (v->template_number)
            Snap_Message("Das Anschalten der Rasterpunktanziehung",
                         "deaktiviert die DXF-Kontrollpunktanziehung.");
        v->raster.template_snap = 0;
    }
}

void Set_Plane_Lcs_Template_Snap(Plane_Lcs_Values* v, int on) {
    v->raster.template_snap = on ? 1 : 0;
    if (on && v->raster.snap) {
        Snap_Message("Das Anschalten der Kontrollpunktanziehung",
                     "deaktiviert die Rasterpunktanziehung.");
        v->raster.snap = 0;
    }
}

// The order matters. The points are shifted by the difference of the old and new origins, so pv
// must still hold the old one: from 1 to 3 the shift is -2, and a point at 4 goes to 2, which is 5
// in the base system both times.
void Apply_Plane_Lcs_Values(const Plane_Lcs_Values& v) {
    Plane_View_Settings& pv = Plane_View();
    // 1. The points keep their global places.
    Shift_Plane_Points(pv.origin_x - v.origin_x, pv.origin_y - v.origin_y);
    // The new origin must be active before the points are turned back into global coordinates, or
    // they would move in space. The lines are updated after the points they hang on.
    Set_Active_Plane_Origin(v.origin_x, v.origin_y);
    Plane_Points_To_Global();
    Update_All_Lines();
    // 2. The state.
    pv.origin_x = v.origin_x, pv.origin_y = v.origin_y;
    pv.template_number = v.template_number, pv.show_template = v.show_template;
    pv.template_dx = v.template_dx, pv.template_dy = v.template_dy;
    Plane_Raster() = v.raster;
    // Comes after the raster was copied, which would overwrite it: control points attract only
    // while a template is chosen and shown.
    if (!v.template_number || !v.show_template) Plane_Raster().template_snap = 0;
    // The template's number, visibility and shift are held here as well as in Plane_View(), and
    // both copies must be set together.
    Plane_Template_Settings& t = Active_Plane_Template();
    t.number = v.template_number, t.shown = v.show_template;
    t.ox = v.template_dx, t.oy = v.template_dy;
    // 3. The view.
    Show_Range(v.x_min, v.y_min, v.x_max, v.y_max);
}

// ---- The sheet ----

void Edit_Additional_Plane_Props(void) {
    if (!Plane_Mode()) return;
    // The sheet's codes: the four tabs, OK, cancel, and a press into the page's area.
    enum { Tab = 100, Ok = 105, Cancel = 106, Area = 107 };
    constexpr int W = 319, H = 334;
    int x0, y0;
    if (!Open_Sheet_At(place, W, H, "lokales Koordinatensystem", Area, &x0, &y0)) return;
    const int x1 = x0 + W, y1 = y0 + H;
    Set_Windows_Break_Button(Cancel);
    Add_Single_Button_to_PS(x0 + 10, y1 - 30, Cancel, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y1 - 30, "#EDIT_ADDITIONAL_PLANEPROPS");
    Add_Single_Button_to_PS(x1 - 35, y1 - 30, Ok, 1, 0, SYMBOLIC_OK_RASTER, 0);
    // The tabs answer 101 to 104, so code - Tab is the page number. Each is 303 / 4 = 75 pixels
    // wide.
    const int reg = Add_Register_to_PS(x0 + 8, y0 + 30, x1 - 8, y1 - 40);
    static const char* const tabs[4] = {"Nullpunkt", "Bereich", "Raster", "DXF-Vorlage"};
    const int tab_w = (W - 16) / 4;
    for (int k = 0; k < 4; ++k)
        Add_Member_to_Register(reg, x0 + 8 + tab_w * k, x0 + 8 + tab_w * (k + 1) - 1, Tab + k + 1,
                               tabs[k]);
    int page = std::clamp(last_page, 1, 4);
    Set_Selected_Register_Member(reg, page);
    const int ax0 = x0 + 14, ay0 = y0 + 56, ax1 = x1 - 14, ay1 = y1 - 46;
    // A press inside the page area comes back from the sheet as the code Area, upon which the main
    // loop hands control to Run_View_Area.
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, Area);
    // The templates of the component: "<keine Vorlage>" first, then each by its name.
    int chosen = 0;
    // The list gets the address of chosen, the index of the selected row, which the main loop
    // turns into a template number with Template_Number_At.
    const int list = Add_Stringlist_to_PS(ax0 + 6, ay0 + 22, 0, 0, 30, 5,
                                          Count_Dxf_Templates() + 1, &chosen);
    // A negative n means there is no view area. The sheet still runs then, with tabs and list but
    // without fields, which is why each use of n is guarded.
    const int n = Init_View_Area(ax0, ay0, ax1, ay1, 0, 0);
    Plane_Lcs_Values v = Current_Plane_Lcs_Values();
    // The fields write into shown, while v keeps the values as last accepted. Comparing the two
    // tells changed() what the user edited.
    Plane_Lcs_Values shown = v; // the fields as the user sees them
    chosen = Fill_Template_List(list, v.template_number);
    // The area's items hold the addresses of these variables, so they must live until
    // Close_View_Area. The button pressed leaves its code in action; the others serve as activity
    // switches.
    int action = 0, always = 1, kks_on = Is_Construction_CS_Active();
    int control_active = 0, template_chosen = 0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    auto text = [&](int x, int y, const char* s) { Add_Text_to_View_Area(n, x, y, s, 4098, black, 0); };
    auto button = [&](int x, int y, const char* s, int code, int* active) {
        Add_Alternativ_Text_to_View_Area(n, x, y, s, 4098, black, code, &action, active);
    };
    auto fill = [&]() {
        if (n < 0) return;
        Free_View_Area_Items(n);
        // The fields point into shown, so this copy is what brings changes made by the buttons
        // onto the page.
        shown = v;
        control_active = v.template_number && v.show_template;
        template_chosen = v.template_number != 0;
        if (page == 1) {
            text(6, 20, "\xA3x"); // Îx
            Add_Float_to_View_Area(n, 40, 20, &shown.origin_x, "%7.3f", 0x1000, black, &always);
            text(120, 20, "m");
            text(6, 44, "\xA3y"); // Îy
            Add_Float_to_View_Area(n, 40, 44, &shown.origin_y, "%7.3f", 0x1000, black, &always);
            text(120, 44, "m");
            text(6, 76, "Differenzwerte zum");
            text(6, 90, "Durchsto\xE1punkt der"); // DurchstoÃpunkt
            text(6, 104, "Projektionslinie des");
            text(6, 118, "globalen Koordina-");
            text(6, 132, "tensystemnullpunk-");
            text(6, 146, "tes auf die Ebene.");
            // The sketch of the differences beside the fields and the texts.
            Add_Bitmap_to_View_Area(n, Dlgkit_Picture("lok-coor.bmp").c_str(), 160, 14, 279, 143,
                                    Nearest_RGB_Color(255, 255, 255));
            text(6, 172, "Nullpunkt des lokalen Koordinatensystems ...");
            button(26, 194, "... auf existierenden Punkt verlegen", 3, &always);
            // Two lines of text form one button: both carry code 4 and the same activity switch.
            button(26, 216, "... auf Konstruktionskoordinaten-", 4, &kks_on);
            button(26, 230, "system verschieben", 4, &kks_on);
        } else if (page == 2) {
            // The literal is split because the a after \xE1 is a hex digit and would become part
            // of the escape.
            text(6, 20, "Ma\xE1" "angaben in m"); // MaÃangaben
            static const char* const names[4] = {"Xmin", "Xmax", "Ymin", "Ymax"};
            // The fields stand in the order of names, both x values before the y values, unlike
            // the x_min, y_min, x_max, y_max order of the view's extents; the two arrays must be
            // kept in step.
            double* values[4] = {&shown.x_min, &shown.x_max, &shown.y_min, &shown.y_max};
            for (int k = 0; k < 4; ++k) {
                text(6, 48 + 24 * k, names[k]);
                Add_Float_to_View_Area(n, 60, 48 + 24 * k, values[k], "%9.3f", 0x1000, black,
                                       &always);
            }
            button(26, 156, "automatisch anpassen", 11, &always);
        } else if (page == 3) {
            text(6, 20, "Ma\xE1" "angaben in m"); // MaÃangaben
            static const char* const names[4] = {"xc", "yc", "x", "y"};
            double* values[4] = {&shown.raster.x0, &shown.raster.y0, &shown.raster.dx,
                                 &shown.raster.dy};
            for (int k = 0; k < 4; ++k) {
                text(6, 48 + 24 * k, names[k]);
                Add_Float_to_View_Area(n, 40, 48 + 24 * k, values[k], "%8.3f", 0x1000, black,
                                       &always);
            }
            Add_Logical_Text_to_View_Area(n, 26, 156, "Raster darstellen", 4098, black,
                                          &shown.raster.shown, &always);
            Add_Logical_Text_to_View_Area(n, 26, 180, "Raster aktivieren", 4098, black,
                                          &shown.raster.snap, &always);
        } else {
            text(6, 14, "aktuelle Vorlage aus DXF-Datei");
            // The list of the templates stands at (6, 22) .. (6 + list width, 91).
            button(26, 110, "neue Vorlage laden", 41, &always);
            button(160, 110, "Vorlage entfernen", 43, &template_chosen);
            text(6, 134, "Vorlage verschieben");
            text(6, 158, "x");
            Add_Float_to_View_Area(n, 40, 158, &shown.template_dx, "%7.3f", 0x1000, black, &always);
            text(120, 158, "m");
            text(6, 182, "y");
            Add_Float_to_View_Area(n, 40, 182, &shown.template_dy, "%7.3f", 0x1000, black, &always);
            text(120, 182, "m");
            Add_Logical_Text_to_View_Area(n, 26, 206, "Vorlage einblenden", 4098, black,
                                          &shown.show_template, &always);
            Add_Logical_Text_to_View_Area(n, 26, 228, "Kontrollpunktanziehung", 4098, black,
                                          &shown.raster.template_snap, &control_active);
        }
    };
    // The page drawn: the area, and over it on the template page the list.
    auto show = [&]() {
        // The list belongs to the sheet and not to the view area, so fill() does not clear it; it
        // has to be switched for each page.
        Change_Activity_PS(list, page == 4 ? 1 : -3);
        if (n >= 0) Activate_View_Area(n);
        if (page == 4) Redraw_Stringlist_of_PS(list);
        if (page == 3 && n >= 0) {
            // The grid's sketch right of the fields: points black, spacings blue, reference red.
            int dx = 0, dy = 0;
            // The sketch is drawn straight to the screen and not as an item of the area, so the
            // sheet's displacement must be added to its place.
            Inquire_Prop_Sheet_Displacement(&dx, &dy);
            Set_RPC_Color(0, black);
            Set_RPC_Color(1, Nearest_RGB_Color(0, 64, 223));
            Set_RPC_Color(2, Nearest_RGB_Color(210, 0, 0));
            Draw_RPC_File(Dlgkit_Picture("raster.RPC").c_str(), ax0 + dx + 150, ay0 + dy + 24);
            pxFlsh();
        }
    };
    auto changed = [&]() {
        // The fields as edited, each with its own rule; the range first, so that an origin
        // edited moves the range as shown.
        v.x_min = shown.x_min, v.x_max = shown.x_max, v.y_min = shown.y_min, v.y_max = shown.y_max;
        if (shown.origin_x != v.origin_x || shown.origin_y != v.origin_y)
            Set_Plane_Lcs_Origin(&v, shown.origin_x, shown.origin_y);
        v.raster.x0 = shown.raster.x0, v.raster.y0 = shown.raster.y0;
        v.raster.dx = shown.raster.dx, v.raster.dy = shown.raster.dy;
        v.raster.shown = shown.raster.shown;
        if (shown.raster.snap != v.raster.snap) Set_Plane_Lcs_Grid_Snap(&v, shown.raster.snap);
        if (shown.raster.template_snap != v.raster.template_snap)
            Set_Plane_Lcs_Template_Snap(&v, shown.raster.template_snap);
        v.show_template = shown.show_template;
        v.template_dx = shown.template_dx, v.template_dy = shown.template_dy;
        // The fields were taken over above, so the button acts on the values the user sees.
        // Clearing action keeps the next run of the area from repeating the button.
        const int code = action;
        action = 0;
        if (code == 3) {
            // The sheet steps aside while the user clicks the point in the view under it.
            Hide_Prop_Sheet();
            Model_Point* p = Pick_Point_By_Mouse();
            Show_Prop_Sheet();
            if (!p)
                Show_Message_Line("Keinen Punkt getroffen");
            else
                Plane_Lcs_Origin_To_Point(&v, p);
        } else if (code == 4) {
            Plane_Lcs_Origin_To_Construction_CS(&v);
        } else if (code == 11) {
            // The question is put only when a template is chosen; otherwise the range is fitted to
            // the objects alone.
            int with_template = 0;
            if (v.template_number) {
                Init_Message();
                Fill_Message("Koordinatenbereich anpassen");
                Fill_Message("DXF-Vorlage ber\x81" "cksichtigen?"); // berÃ¼cksichtigen
                with_template = Answer_is_Yes(1) != 0;
            }
            Fit_Plane_Lcs_Range(&v, with_template);
        } else if (code == 41) {
            // Only a positive answer is a new template's number; with any other the present choice
            // stays. The list is filled again in either case.
            const int made = Create_Dxf_Template();
            if (made > 0) v.template_number = made;
            chosen = Fill_Template_List(list, v.template_number);
        } else if (code == 43 && v.template_number) {
            // A negative answer leaves the choice as it was, while 0 is a valid one and means no
            // template.
            const int next = Delete_Dxf_Template(v.template_number);
            if (next >= 0) v.template_number = next;
            chosen = Fill_Template_List(list, v.template_number);
        }
        if (!v.template_number) v.raster.template_snap = 0;
    };
    // The items must exist and the list must have its state before the sheet is activated; the
    // page is drawn over it afterwards.
    fill();
    Change_Activity_PS(list, page == 4 ? 1 : -3);
    Activate_Prop_Sheet();
    show();
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Cancel);
        if (code == Ok || code == Cancel) break;
        if (code > Tab && code <= Tab + 4) {
            // The tab is remembered at once, also when the sheet is cancelled.
            page = last_page = code - Tab;
        } else if (code == list) {
            v.template_number = Template_Number_At(chosen);
            if (!v.template_number) v.raster.template_snap = 0;
        } else if (code == Area && n >= 0) {
            // An answer of 0 brings nothing to take over, so the page is neither filled nor drawn
            // again.
            if (!Run_View_Area(n)) continue;
            changed();
        } else {
            continue;
        }
        // Runs after each accepted change, so that shown equals v again before the next input is
        // compared.
        fill();
        show();
    }
    // The place is kept while the sheet still exists. The area and the sheet are closed before the
    // values are applied, because Apply_Plane_Lcs_Values draws the view anew.
    Keep_Sheet_Place(place, x0, y0, W, H);
    if (n >= 0) Close_View_Area(n);
    Undefine_Prop_Sheet();
    if (code == Ok) {
        Apply_Plane_Lcs_Values(v);
    } else if (!Template_Exists(Plane_View().template_number)) {
        // A template removed in the sheet is gone also when the sheet is cancelled: the view
        // keeps no number of a template that is not there.
        Plane_View().template_number = 0;
        Active_Plane_Template().number = 0;
        Plane_Raster().template_snap = 0;
    }
}

// ---- Growing the range ----

int Grow_Plane_View_Range(void) {
    // Only widens the range and never narrows it. Answers 1 when the view was changed and drawn
    // anew, 0 when everything fitted already or no plane is being edited.
    if (!Plane_Mode()) return 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    Plane_Objects_Extent(&x0, &x1, &y0, &y1);
    // The margin is 4 % of the diagonal plus 1.1 m: 0.444 for a diagonal of 10, 0.044 for an empty
    // plane. From a diagonal of 3.9 on it is no larger than that of Fit_Plane_Lcs_Range, so a
    // range just fitted to the same objects is left alone.
    const double t = std::hypot(x1 - x0, y1 - y0) + 0.1 + 1.0, grow = 0.04 * t;
    x0 -= grow, x1 += grow, y0 -= grow, y1 += grow;
    double a, b, c, d;
    Get_View_Extents(&a, &b, &c, &d);
    bool moved = false;
    // Each side is compared by itself; a side that already reaches far enough keeps its value.
    if (x0 < a) a = x0, moved = true;
    if (y0 < b) b = y0, moved = true;
    if (x1 > c) c = x1, moved = true;
    if (y1 > d) d = y1, moved = true;
    if (!moved) return 0;
    Show_Range(a, b, c, d);
    return 1;
}

// ---- Picking ----

Model_Point* Pick_Point_By_Mouse(void) {
    // None stands both for Esc and for a click that hit no point; the caller cannot tell them
    // apart.
    int x, y;
    if (!Pick_Pixel("Bitte Punkt anklicken", &x, &y)) return nullptr;
    return Find_Point_Near_Pixel(x, y);
}

Model_Line* Pick_Line_By_Mouse(void) {
    int x, y;
    if (!Pick_Pixel("Bitte Linie anklicken", &x, &y)) return nullptr;
    const bool plane = Plane_Mode();
    const int layer = Chooser().load_image_key;
    // The first line hit in list order wins, even if a later one lies closer to the pixel. In
    // plane editing only lines in the plane can be hit, in the 3D view all visible ones that pass
    // the layer test.
    for (Model_Line* l = First_Line(); l; l = l->next) {
        if (!(l->flags & Line_Visible) || (plane && !l->in_plane)) continue;
        // Lines of layer 0 can be picked whatever layer is chosen, the others only when theirs is
        // the chosen one.
        if (l->layer != 0 && l->layer != layer) continue;
        if (Hit_Test_Line(l, x, y)) return l;
    }
    return nullptr;
}
