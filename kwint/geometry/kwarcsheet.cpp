/*
 * Runs the dialog in which a line's arc is defined by centre, radius, sagitta, angle or dragging,
 * and offers the change into the arc's plane. Edit_Arc_Definition holds the loop: a code from the
 * sheet changes one value of the arc, Calc_Arc works out the rest, and the sheet is closed and
 * built anew with the results. Arc_Sheet carries the field values and the arc-or-straight state
 * from one build to the next. The arc keeps its last geometry even while the line is shown
 * straight. The undo state is saved before the first change and discarded again unless the user
 * confirms.
 */
#include "kwint/geometry/kwarcsheet.h"

#include <cmath>
#include <cstdio>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwarc.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/waitanim.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Codes 1 .. 4 also give a button's place and its picture in the strip, and 11 .. 15 follow the
// order of Arc_Sheet::values, so neither run may be reordered alone.
enum {
    Code_Toggle = 1,
    Code_Drag = 2,
    Code_Mirror_Arc = 3,
    Code_Mirror_Chord = 4,
    Code_X = 11,
    Code_Y = 12,
    Code_R = 13,
    Code_S = 14,
    Code_Angle = 15,
    Code_Confirm = 21,
    Code_Cancel = 22,
};

constexpr int W = 392, H = 207;
// Outlives the single edit, so a rebuilt or newly opened sheet comes up where the last one stood.
Sheet_Place place;

// Defined in the second unnamed namespace below; within one file both blocks are the same
// namespace.
void Draw_Arc_Preview(Model_Line* line, Line_Arc* a, int x0, int y0, int x1, int y1);

bool Plane_Editing() {
    return View_Mode() == 2;
}

// The sheet's fields and buttons, with the values shown.
struct Arc_Sheet {
    int x0 = 0, y0 = 0;
    int fields[5] = {};
    int buttons[5] = {}; // by code 1 .. 4
    // In the order x, y, radius, sagitta, degrees. The sheet's fields are given the addresses of
    // these values, so the Arc_Sheet must live as long as the sheet is open.
    double values[5] = {};
    // 1 while the line is an arc, 0 while it is straight. On confirming, this decides whether the
    // arc is kept or freed.
    int arc_state = 0;
    int x_state = 1, y_state = 1;
};

void Fill_Fields(Arc_Sheet& s, const Line_Arc* a) {
    s.values[0] = a->xc, s.values[1] = a->yc, s.values[2] = a->radius;
    s.values[3] = a->sagitta, s.values[4] = a->degrees;
}

// The centre fields and buttons 2 .. 4 need both an arc and plane editing; radius, sagitta and
// angle need only an arc. The toggle button is left out, because it leads back from a straight
// line to the arc.
void Apply_States(Arc_Sheet& s) {
    const bool plane = Plane_Editing();
    const int on = s.arc_state ? 1 : -1;
    Change_Activity_PS(s.fields[0], s.arc_state && plane ? s.x_state : -1);
    Change_Activity_PS(s.fields[1], s.arc_state && plane ? s.y_state : -1);
    for (int k = 2; k < 5; ++k)
        Change_Activity_PS(s.fields[k], on);
    for (int code = Code_Drag; code <= Code_Mirror_Chord; ++code)
        Change_Activity_PS(s.buttons[code], s.arc_state && plane ? 1 : -1);
}

// A straight line is passed on as no line, which makes the preview show its text although the arc
// data still exist.
void Redraw_Preview(const Arc_Sheet& s, Model_Line* line, Line_Arc* a) {
    Draw_Arc_Definition_Picture(s.arc_state ? line : nullptr, a, s.x0 + 11, s.y0 + 74, s.x0 + 131,
                                s.y0 + 194);
}

void Show_Chord(const Arc_Sheet& s, const Line_Arc* a) {
    static char text[40];
    std::snprintf(text, sizeof text, "l = %.3f m", a->chord);
    Draw_Funny_Text_to_PS(s.x0 + 143, s.y0 + 60, text, 0, 0);
}

bool Build(Arc_Sheet& s, Model_Line* line, Line_Arc* a) {
    char title[64];
    std::snprintf(title, sizeof title, "Kreisbogendefinition [Linie %d]", line ? line->number : 0);
    // On failure nothing has been added yet, and the callers treat it as a cancelled edit.
    if (!Open_Sheet_At(place, W, H, title, 30, &s.x0, &s.y0)) return false;
    const int l = s.x0, t = s.y0;
    static const char* const tips[5] = {"", "umschalten", "Bogen manuell definieren",
                                        "Bogen spiegeln", "Sehne spiegeln"};
    static const PSButtonImage face{28, 24, 0, nullptr};
    for (int code = Code_Toggle; code <= Code_Mirror_Chord; ++code) {
        s.buttons[code] = Add_Single_Button_to_PS(l + 11 + 34 * (code - 1), t + 36, code, 1, 0,
                                                  &face, 0);
        Set_Comment_to_Button_PS(s.buttons[code], tips[code]);
    }
    static const char* const labels[5] = {"x", "y", "r", "s", "\xF8"}; // the angle sign
    static const char* const units[5] = {"m", "m", "m", "m", "\xF8"};
    for (int k = 0; k < 5; ++k) {
        const int y = t + 74 + 24 * k;
        Draw_Funny_Text_to_PS(l + 143, y + 14, labels[k], 0, 0);
        // The code Code_X + k ties the field to values[k]: k = 3 gives 14, the sagitta, which the
        // edit loop reads from values[3].
        s.fields[k] = Add_Float_to_PS(l + 160, y, 9, "%9.4f", 1, Code_X + k, &s.values[k]);
        Draw_Funny_Text_to_PS(l + 253, y + 14, units[k], 0, 0);
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(Code_Cancel);
    const int cancel = Add_Single_Button_to_PS(l + 290, t + H - 34, Code_Cancel, 1, 0,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int help = Add_Help_to_PS(l + 322, t + H - 34, "CIRCLEDEF");
    Set_Comment_to_Button_PS(help, "Hilfe");
    const int ok = Add_Single_Button_to_PS(l + 354, t + H - 34, Code_Confirm, 1, 0,
                                           SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "best\x84tigen"); // bestätigen
    Set_ShortKeyOK_Returnvalue(Code_Confirm);
    Show_Chord(s, a);
    Apply_States(s);
    Activate_Prop_Sheet();
    // The sketch right of the fields and the buttons' faces.
    const int buffer = pxBuff(-1);
    Push_Viewport(Viewport_Screen);
    pxDrawTransparentDIB(Dlgkit_Picture("circdef.bmp").c_str(), l + 272, t + 74, l + 381, t + 193, 0,
                         0, 192, 192, 192);
    Pop_Viewport();
    pxBuff(buffer);
    Picture_Face faces[4];
    for (int code = Code_Toggle; code <= Code_Mirror_Chord; ++code) {
        // The same condition as in Apply_States, so that a button's face and its activity agree.
        const int on = code == Code_Toggle || (s.arc_state && Plane_Editing()) ? 1 : -1;
        faces[code - 1] = {s.buttons[code], l + 11 + 34 * (code - 1), t + 36, code - 1, on};
    }
    Faces_From_Picture("circbuts.bmp", 34, 28, 24, faces, 4);
    Redraw_Preview(s, line, a);
    return true;
}

} // namespace

// Gives the other arc of the same circle, on the far side of the chord. With s = 1 and R = 5 the
// result is -9: the centre lies 4 beyond the chord and the opposite apex another 5 further.
// Applied again, -9 + 10 gives 1.
double Mirrored_Arc_Sagitta(double s, double R) {
    return s >= 0 ? s - 2 * R : s + 2 * R;
}

// Mirrors the circle's centre at the chord while the apex stays on its side: s = 1 and R = 5 give
// 9, s = -1 gives -9. Half the chord squared is s (2R - s), 9 in both cases, so chord and radius
// are kept.
double Mirrored_Chord_Sagitta(double s, double R) {
    return s >= 0 ? 2 * R - s : -2 * R - s;
}

// The centre lies on the perpendicular through the chord's middle. For a chord almost along x its
// x hardly varies and cannot determine the arc, so that field is locked. With dx = 10 and dy =
// 0.1, 10 > 5 locks x while y stays open. Both are never locked together, and a zero chord locks
// neither.
void Arc_Centre_Field_States(double dx, double dy, int* x_state, int* y_state) {
    if (x_state) *x_state = std::fabs(dx) > 50 * std::fabs(dy) ? -1 : 1;
    if (y_state) *y_state = std::fabs(dy) > 50 * std::fabs(dx) ? -1 : 1;
}

// The answer replaces the caller's pointer: confirming a straight line frees the arc passed in and
// returns none. Without a line or one of its end points the arc comes back untouched, and outside
// plane editing no new arc is started.
Line_Arc* Edit_Arc_Definition(Model_Line* line, Line_Arc* arc) {
    if (!line || !line->start || !line->end) return arc;
    if (!Plane_Editing() && !arc) return nullptr;
    Save_Current_Data_to_Undo("Kreisbogendefinition");
    Arc_Sheet s;
    Line_Arc* a = arc;
    if (a) {
        Backup_Arc(a);
        Update_Arc(line, a);
        s.arc_state = 1;
    } else {
        // A new arc in the active plane with the relative sagitta 0.3, ready for "umschalten".
        a = Alloc_Arc();
        // Without an active plane the plane values from Alloc_Arc stay. The axes are calculated
        // from them next, and Update_Arc comes after that, once axes, relative sagitta and side
        // are set.
        if (const Model_Plane* p = Active_Plane()) {
            a->axis_value = p->sign < 0 ? -1 : 1;
            a->nx = p->a, a->ny = p->b, a->nz = p->c, a->d = p->d;
        }
        Calc_Arc_Plane_Axes(a->axis_value, a->nx, a->ny, a->nz, a->d, a->axes, a->origin);
        a->relative = 0.3;
        a->side = 1;
        Update_Arc(line, a);
        s.arc_state = 0;
    }
    Arc_Centre_Field_States(a->xe - a->xs, a->ye - a->ys, &s.x_state, &s.y_state);
    Fill_Fields(s, a);
    if (!Build(s, line, a)) {
        Discard_Undo_State();
        if (!arc) Free_Arc(a);
        return arc;
    }
    int code = 0;
    for (;;) {
        code = Next_Sheet_Code(Code_Cancel);
        if (code == Code_Confirm || code == Code_Cancel) break;
        // Unless a case says otherwise, the code has changed the arc and the line counts as curved
        // afterwards.
        bool changed = true;
        bool straight = false;
        switch (code) {
        case Code_X:
            a->xc = s.values[0];
            Calc_Arc(Arc_From_Centre_X, line, a);
            break;
        case Code_Y:
            a->yc = s.values[1];
            Calc_Arc(Arc_From_Centre_Y, line, a);
            break;
        case Code_R:
            a->radius = s.values[2];
            Calc_Arc(Arc_From_Radius, line, a);
            break;
        case Code_S:
            // A zero sagitta means a straight line and is not stored in the arc. If it was 0.5
            // before, Fill_Fields puts 0.5 back into the locked field, and the toggle later
            // restores that arc.
            if (s.values[3] == 0) {
                straight = true;
                break;
            }
            a->sagitta = s.values[3];
            Calc_Arc(Arc_From_Sagitta, line, a);
            break;
        case Code_Angle:
            if (s.values[4] == 0) {
                straight = true;
                break;
            }
            a->degrees = s.values[4];
            Calc_Arc(Arc_From_Angle, line, a);
            break;
        case Code_Toggle:
            straight = s.arc_state != 0;
            break;
        case Code_Mirror_Arc:
            a->sagitta = Mirrored_Arc_Sagitta(a->sagitta, a->radius);
            Calc_Arc(Arc_From_Sagitta, line, a);
            break;
        case Code_Mirror_Chord:
            a->sagitta = Mirrored_Chord_Sagitta(a->sagitta, a->radius);
            Calc_Arc(Arc_From_Sagitta, line, a);
            break;
        case Code_Drag: {
            // The sheet goes while the user drags, and comes back where it was.
            const int x0 = s.x0, y0 = s.y0;
            Keep_Sheet_Place(place, x0, y0, W, H);
            Undefine_Prop_Sheet();
            Zoom_Rect_Animation(x0, y0, x0 + W - 1, y0 + H - 1, x0 + W / 2, y0 + H / 2,
                                x0 + W / 2, y0 + H / 2);
            Drag_Arc_Interactively(line, a);
            Fill_Fields(s, a);
            s.arc_state = 1;
            if (!Build(s, line, a)) {
                code = Code_Cancel;
                goto closed;
            }
            // The sheet has already been rebuilt, so the common rebuild below is skipped.
            continue;
        }
        default:
            changed = false;
            break;
        }
        if (!changed) continue;
        if (straight) {
            s.arc_state = 0;
            Fill_Fields(s, a);
        } else {
            s.arc_state = 1;
            Fill_Fields(s, a);
        }
        // Fields, states and the preview anew.
        Keep_Sheet_Place(place, s.x0, s.y0, W, H);
        Undefine_Prop_Sheet();
        if (!Build(s, line, a)) {
            code = Code_Cancel;
            goto closed;
        }
    }
    Keep_Sheet_Place(place, s.x0, s.y0, W, H);
    Undefine_Prop_Sheet();
// A failed rebuild jumps here with the cancel code, past the lines that keep the place and close
// the sheet, as no sheet is open then.
closed:
    if (code == Code_Confirm) {
        if (s.arc_state) return a;
        Free_Arc(a);
        return nullptr;
    }
    Discard_Undo_State();
    // The arc of the caller goes back to the state Backup_Arc took at the start; one created here
    // has no other owner and is freed.
    if (arc) {
        Restore_Arc(arc);
        return arc;
    }
    Free_Arc(a);
    return nullptr;
}

void Drag_Arc_Interactively(Model_Line* line, Line_Arc* a) {
    if (!line || !a) return;
    Redraw_View();
    // Drawing the same outline a second time removes it, so the calls have to come in pairs with
    // the arc unchanged between the two.
    auto draw = [&]() {
        Update_Plane_Line_Pixels(0);
        pxSBop(3);
        Draw_Arc_Polygon(a, 3, Nearest_RGB_Color(255, 0, 0), Nearest_RGB_Color(255, 0, 0));
        pxSBop(0);
        pxFlsh();
    };
    // The pointer onto the apex: the chord middle plus s along the chord normal.
    int px = 0, py = 0;
    World_To_Pixel(a->xm + a->sagitta * a->nx_chord, a->ym + a->sagitta * a->ny_chord, &px, &py);
    msStCu(px, py);
    draw();
    for (;;) {
        QRNMessage m;
        InitQRNMessage(&m, 100);
        const int ev = GetQRNMessage(QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOWN | QRN_EV_TIMEOUT, &m);
        if (ev == QRN_EV_LEFT_DOWN || M_LEFT) break;
        if (ev == 0 && plat::Input_Mouse_Exhausted()) break;
        if (ev != QRN_EV_MOUSE_MOVE) continue;
        // Must come before the sagitta changes; afterwards the old polygon is gone and its outline
        // would stay on the screen.
        draw(); // erased
        double x = 0, y = 0;
        Pixel_To_World(M_XPOS, M_YPOS, &x, &y, 0);
        // The pointer's distance from the chord along its normal. The start point serves as well
        // as the middle, since moving along the chord adds nothing: for a chord from (0, 0) to (4,
        // 0) with normal (0, 1), the pointer at (3, 1.5) gives 1.5.
        const double s = (x - a->xs) * a->nx_chord + (y - a->ys) * a->ny_chord;
        // On the chord itself no arc exists, so the last one stays.
        if (s != 0) {
            a->sagitta = s;
            Calc_Arc(Arc_From_Sagitta, line, a);
        }
        draw();
    }
    Wait_For_Button_Release();
    draw(); // the last outline erased
}

void Draw_Arc_Definition_Picture(Model_Line* line, Line_Arc* a, int x0, int y0, int x1, int y1) {
    const int buffer = pxBuff(-1); // on the sheet: in the frame buffer, unclipped
    Push_Viewport(Viewport_Screen);
    Draw_Arc_Preview(line, a, x0, y0, x1, y1);
    Pop_Viewport();
    pxBuff(buffer);
    pxFlsh();
}

namespace {

void Draw_Arc_Preview(Model_Line* line, Line_Arc* a, int x0, int y0, int x1, int y1) {
    pxSBop(0);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
    if (line && View_Mode() == 0) { // the 3D view shows no plane picture
        return;
    }
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    if (!line || !a || a->radius <= 0) {
        pxSFnt(0);
        static const char l1[] = "Die Linie ist", l2[] = "eine Gerade";
        pxText(cx - pxQTxX(l1, -1) / 2, cy - 4, l1, -1);
        pxText(cx - pxQTxX(l2, -1) / 2, cy + 12, l2, -1);
        return;
    }
    // The circle has the same size for any real radius, so only the opening and the position of
    // the arc show. The sheet's box is 120 wide, which gives 48 and leaves 12 to the frame.
    const double r = 0.4 * (x1 - x0);
    // The end points at the radius about the picture's centre, in the directions they have
    // from the arc's centre (y upwards in the plane, downwards on the screen).
    auto place = [&](double x, double y, int* qx, int* qy) {
        const double dx = x - a->xc, dy = y - a->yc, len = std::hypot(dx, dy);
        *qx = cx + int(std::lround(len > 0 ? r * dx / len : 0));
        *qy = cy - int(std::lround(len > 0 ? r * dy / len : 0));
    };
    int sx, sy, ex, ey;
    place(a->xs, a->ys, &sx, &sy);
    place(a->xe, a->ye, &ex, &ey);
    const int ir = int(r);
    pxFgc(Line_System_Colour());
    pxArc(ir, ir, cx, cy, cx + ir, cy, cx + ir, cy, 0);
    pxFgc(MENUE_CI);
    pxLine(cx, cy, sx, sy), pxLine(cx, cy, ex, ey);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxLine(sx, sy, ex, ey);
    // The arc: the polygon of the opening angle from the start, turning by the sagitta's sign.
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    const double a0 = std::atan2(a->ys - a->yc, a->xs - a->xc);
    // The angle is in radians and split into 36 chords. A quarter circle turns 2.5 degrees per
    // step, clockwise for a positive sagitta.
    const double step = (a->sagitta > 0 ? -1 : 1) * a->angle / 36;
    int qx = sx, qy = sy;
    for (int k = 1; k <= 36; ++k) {
        const double phi = a0 + step * k;
        const int nx = cx + int(std::lround(r * std::cos(phi)));
        const int ny = cy - int(std::lround(r * std::sin(phi)));
        pxTkLn(qx, qy, nx, ny, 3);
        qx = nx, qy = ny;
    }
    pxRect(sx - 2, sy - 2, sx + 2, sy + 2);
    pxRect(ex - 2, ey - 2, ex + 2, ey + 2);
}

} // namespace

// Only asks; the change itself is made by Switch_To_Arc_Plane. Outside the 3D view, or when no
// plane with the arc's values is found, it answers 0 without a message.
int Ask_Switch_To_Arc_Plane(const Line_Arc* arc) {
    if (!arc || View_Mode() != 0) return 0;
    if (!Find_Plane(arc->nx, arc->ny, arc->nz, arc->d)) return 0;
    Init_Message();
    Set_Message_Title("In Ebene wechseln?");
    // The literal is cut after \x81 because a hex escape takes in all hex digits that follow, here
    // the b and the e of the word.
    Fill_Message("Kreisb\x94gen k\x94nnen am \x81" "bersichtlichsten"); // Kreisbögen können am übersichtlichsten
    Fill_Message("in der Ebene bearbeitet werden, in der");
    Fill_Message("sie definiert wurden!");
    Fill_Message("");
    Fill_Message("Soll die Bearbeitung der Ebene aktiviert werden?");
    return Answer_is_Yes(1) ? 1 : 0;
}

// Looks the plane up again instead of relying on an earlier question, and answers 1 only when it
// has switched.
int Switch_To_Arc_Plane(const Line_Arc* arc) {
    if (!arc || View_Mode() != 0) return 0;
    Model_Plane* plane = Find_Plane(arc->nx, arc->ny, arc->nz, arc->d);
    if (!plane) return 0;
    Switch_To_Plane(plane);
    return 1;
}
