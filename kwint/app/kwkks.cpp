/*
 * Keeps one movable, turnable coordinate system over the drawing, converts points between it and
 * the world, and lets the user place it by mouse or by numbers. Origin, direction, symbol pixels
 * and the saved screen background all live in the one record kks. A mouse drag first takes the
 * symbol off the screen, follows the pointer with an exclusive-or figure, and stores the result
 * only at the end, snapped to a model point if one lies there. Changes by mouse or sheet end in
 * Show_Construction_CS, which restores the old background, recomputes the pixels, saves the new
 * background and then draws.
 */
#include "kwint/app/kwkks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// The only instance. Kks() hands out a reference to it, so code outside can change it without the
// symbol being redrawn.
Construction_CS kks;

// Pixels along an axis from the origin: the tip at 30, the arrow head starting at 30 - 11 = 19
// with 3 to each side, and the blue grip from 21 to 25, which lies on the head. Being pixels, they
// do not grow with the zoom.
constexpr int Axis_Length = 30, Head_Back = 11, Head_Side = 3, Grip_From = 21, Grip_To = 25;
constexpr double Rad_To_Deg = 57.295779512896175, Deg_To_Rad = 0.01745329252;

const char* const Title = "Konstruktionskoordinatensystem";

int Round(double v) {
    return int(std::lround(v));
}

// The pixel directions of the two axes (in plane editing the pixel axes run parallel to the
// plane's).
void Axis_Direction(int axis, double* dx, double* dy) {
    if (axis == 0)
        *dx = kks.cos_phi, *dy = kks.sin_phi;
    else
        *dx = -kks.sin_phi, *dy = kks.cos_phi;
}

// The symbol's pixels from the origin and the direction.
void Compute_Symbol() {
    World_To_Pixel(kks.x0, kks.y0, &kks.ox, &kks.oy);
    // The box starts 3 pixels around the origin, which covers the origin mark, and grows by tips
    // and head corners. The grips lie inside that span. With the origin at (100, 100) and no
    // rotation it becomes (97, 97) to (130, 130).
    int x0 = kks.ox - 3, y0 = kks.oy - 3, x1 = kks.ox + 3, y1 = kks.oy + 3;
    auto take = [&](int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (int a = 0; a < 2; ++a) {
        double dx, dy;
        Axis_Direction(a, &dx, &dy);
        kks.tip[a][0] = kks.ox + Round(dx * Axis_Length), kks.tip[a][1] = kks.oy + Round(dy * Axis_Length);
        for (int e = 0; e < 2; ++e) {
            const int r = e == 0 ? Grip_From : Grip_To;
            kks.grip[a][e][0] = kks.ox + Round(dx * r), kks.grip[a][e][1] = kks.oy + Round(dy * r);
        }
        take(kks.tip[a][0], kks.tip[a][1]);
        const double bx = kks.ox + dx * (Axis_Length - Head_Back), by = kks.oy + dy * (Axis_Length - Head_Back);
        take(Round(bx - dy * Head_Side), Round(by + dx * Head_Side));
        take(Round(bx + dy * Head_Side), Round(by - dx * Head_Side));
    }
    kks.box[0] = x0, kks.box[1] = y0, kks.box[2] = x1, kks.box[3] = y1;
}

// Uses the pixels of the last Compute_Symbol and puts the caller's foreground colour back at the
// end. The grips come after the heads, which would otherwise cover them.
void Draw_Symbol() {
    const int keep = pxQFgc();
    const int axis_colour = Nearest_RGB_Color(200, 0, 0), grip_colour = Nearest_RGB_Color(0, 0, 255);
    for (int a = 0; a < 2; ++a) {
        double dx, dy;
        Axis_Direction(a, &dx, &dy);
        pxFgc(axis_colour);
        pxLine(kks.ox, kks.oy, kks.tip[a][0], kks.tip[a][1]);
        const double bx = kks.ox + dx * (Axis_Length - Head_Back), by = kks.oy + dy * (Axis_Length - Head_Back);
        pxTri(kks.tip[a][0], kks.tip[a][1], Round(bx - dy * Head_Side), Round(by + dx * Head_Side),
              Round(bx + dy * Head_Side), Round(by - dx * Head_Side));
        pxFgc(grip_colour);
        pxTkLn(kks.grip[a][0][0], kks.grip[a][0][1], kks.grip[a][1][0], kks.grip[a][1][1], 3);
    }
    pxFgc(BLACK_CI);
    pxRect(kks.ox - 2, kks.oy - 2, kks.ox + 2, kks.oy + 2);
    pxFgc(WHITE_CI);
    pxDot(kks.ox, kks.oy);
    pxFgc(keep);
}

// The exclusive-or cross of two half axes through (x, y) along the direction (dx, dy) of the
// x axis, with the origin mark; drawn twice it is gone.
void Xor_Cross(int x, int y, double dx, double dy) {
    pxLine(x, y, x + Round(dx * Axis_Length), y + Round(dy * Axis_Length));
    pxLine(x, y, x - Round(dy * Axis_Length), y + Round(dx * Axis_Length));
    pxLine(x - 2, y - 2, x + 2, y + 2);
    pxLine(x - 2, y + 2, x + 2, y - 2);
}

// Hits up to 3 pixels away in each direction, a square of 7 x 7 pixels around p.
bool Near(int x, int y, const int p[2]) {
    return std::abs(x - p[0]) < 4 && std::abs(y - p[1]) < 4;
}

// Waits with the left button held: true once the mouse moved more than 8 pixels from (x, y);
// false at the release.
bool Dragged_Beyond_8(int x, int y) {
    // Each direction is tested by itself, so a shaky click within 8 pixels does not count as a
    // drag. A wait that answers 0 ends the loop like a release.
    while (M_LEFT) {
        if (std::abs(M_XPOS - x) > 8 || std::abs(M_YPOS - y) > 8) return true;
        if (!Wait_For_Mouse_Event()) return false;
    }
    return false;
}

void Wait_For_Release() {
    while (M_LEFT && Wait_For_Mouse_Event()) {
    }
}

// The drawing area in pixels.
void Area(int* x0, int* y0, int* x1, int* y1) {
    Get_Drawing_Area(x0, y0, x1, y1);
}

// The origin follows the mouse as an exclusive-or cross while the left button's state equals
// the mode (0: until pressed, 1: until released); then it drops there.
void Move_Construction_CS(int mode) {
    // The symbol has to go before the exclusive-or drawing starts; restoring its background later
    // would paint over the cross and spoil the erasing.
    Restore_Construction_CS_Background();
    int ax0, ay0, ax1, ay1;
    Area(&ax0, &ay0, &ax1, &ay1);
    const int keep = pxQFgc();
    pxSBop(3);
    pxFgc(WHITE_CI);
    int x = std::clamp(M_XPOS, ax0, ax1), y = std::clamp(M_YPOS, ay0, ay1);
    Xor_Cross(x, y, kks.cos_phi, kks.sin_phi);
    pxFlsh();
    // Each pass erases the cross at the old position, reads the mouse, and draws at the new one.
    // The clamp keeps the origin inside the drawing area even when the pointer leaves it.
    while ((M_LEFT ? 1 : 0) == mode) {
        if (!Wait_For_Mouse_Event()) break;
        Xor_Cross(x, y, kks.cos_phi, kks.sin_phi);
        x = std::clamp(M_XPOS, ax0, ax1), y = std::clamp(M_YPOS, ay0, ay1);
        Xor_Cross(x, y, kks.cos_phi, kks.sin_phi);
        pxFlsh();
    }
    // Erases the last cross while exclusive-or is still set. Only then do the normal mode and
    // colour return, which the symbol drawn by the drop needs.
    Xor_Cross(x, y, kks.cos_phi, kks.sin_phi);
    pxSBop(0);
    pxFgc(keep);
    Drop_Construction_CS_Origin(x, y);
    // In mode 0 the loop ends at the press, so the button is still down here.
    Wait_For_Release();
}

// An axis turns with the mouse until the release; then it points there.
void Turn_Construction_CS(int axis) {
    Restore_Construction_CS_Background();
    const int keep = pxQFgc();
    pxSBop(3);
    pxFgc(WHITE_CI);
    int mx = M_XPOS, my = M_YPOS;
    // Draws and erases alike, from mx and my, so every call must be paired with a second one
    // before they change. kks stays untouched during the drag, or the second call would miss the
    // pixels of the first.
    auto draw = [&] {
        double dx = mx - kks.ox, dy = my - kks.oy;
        const double l = std::hypot(dx, dy);
        if (l > 0) {
            dx /= l, dy /= l;
            // The cross is drawn by its x axis: for the y axis turn the drag back by 90 degrees.
            if (axis == 1) std::swap(dx, dy), dy = -dy;
            Xor_Cross(kks.ox, kks.oy, dx, dy);
        }
        double ex, ey;
        Axis_Direction(axis, &ex, &ey);
        if (l > 0) {
            ex = (mx - kks.ox) / l, ey = (my - kks.oy) / l;
        }
        // A guide line from the tip of the turned axis to the mouse. With the mouse exactly on the
        // origin there is no direction, so the axis keeps its present one and the cross is left
        // out.
        pxLine(kks.ox + Round(ex * Axis_Length), kks.oy + Round(ey * Axis_Length), mx, my);
    };
    draw();
    pxFlsh();
    while (M_LEFT) {
        if (!Wait_For_Mouse_Event()) break;
        draw();
        mx = M_XPOS, my = M_YPOS;
        draw();
        pxFlsh();
    }
    draw();
    pxSBop(0);
    pxFgc(keep);
    Turn_Construction_CS_Axis(axis, mx, my);
}

std::string Point_Text(const char* before, int number, const char* after) {
    return std::string(before) + "\x01" + std::to_string(number) + "\x02" + after;
}

} // namespace

Construction_CS& Kks(void) {
    return kks;
}

int Is_Construction_CS_Active(void) {
    return kks.active;
}

// Mode 1 converts from the world into the system, other modes convert back, and an inactive system
// leaves the values as they are. With the origin at (2, 1) and a turn of 90 degrees, the world
// point (2, 4) becomes (3, 0), and mode 0 turns that into (2, 4) again.
void Transform_Construction_CS(int mode, double* x, double* y) {
    if (!kks.active) return;
    const double c = kks.cos_phi, s = kks.sin_phi;
    if (mode == 1) {
        const double dx = *x - kks.x0, dy = *y - kks.y0;
        *x = c * dx + s * dy;
        *y = -s * dx + c * dy;
    } else {
        // Both values are copied first, because the result overwrites the input and the second
        // line still needs the old x.
        const double u = *x, v = *y;
        *x = kks.x0 + c * u - s * v;
        *y = kks.y0 + s * u + c * v;
    }
}

// Null pointers are skipped. The stored values are answered even when the system is inactive.
void Get_Construction_CS(double* x0, double* y0, double* cos_phi, double* sin_phi) {
    if (x0) *x0 = kks.x0;
    if (y0) *y0 = kks.y0;
    if (cos_phi) *cos_phi = kks.cos_phi;
    if (sin_phi) *sin_phi = kks.sin_phi;
}

// Changes the numbers only; the symbol stays at its old pixels until the next
// Show_Construction_CS.
void Set_Construction_CS_Origin(double x0, double y0) {
    kks.x0 = x0, kks.y0 = y0;
}

void Toggle_Construction_CS(void) {
    if (View_Mode() == 0) return;
    if (kks.active) {
        Show_Message_Line("Konstruktionskoordinatensystem deaktiviert");
        Deactivate_Construction_CS();
        pxFlsh();
        return;
    }
    // Must be set before the move, since the drop at its end shows the symbol and
    // Show_Construction_CS does nothing while inactive. The direction starts unturned at each
    // activation.
    kks.active = 1;
    kks.cos_phi = 1, kks.sin_phi = 0;
    Show_Message_Line("Konstruktionskoordinatensystem aktiviert");
    int x0, y0, x1, y1;
    Area(&x0, &y0, &x1, &y1);
    msStCu((x0 + x1) / 2, (y0 + y1) / 2);
    Move_Construction_CS(0);
}

void Deactivate_Construction_CS(void) {
    Restore_Construction_CS_Background();
    kks.active = 0;
}

// Answers 1 when the click belonged to the symbol and 0 when the caller may use it otherwise,
// which includes clicks inside the box that hit neither the origin nor a grip.
int Edit_Construction_CS_Interactive(void) {
    const int mx = M_XPOS, my = M_YPOS;
    // 1.
    if (!kks.active || mx < kks.box[0] || mx > kks.box[2] || my < kks.box[1] || my > kks.box[3]) {
        DOUBLE_CLICK = 0;
        return 0;
    }
    // 2. The origin: moved by a drag, the numeric sheet by a double click.
    const int origin[2] = {kks.ox, kks.oy};
    if (Near(mx, my, origin)) {
        Show_Message_Line(Title);
        if (DOUBLE_CLICK) {
            DOUBLE_CLICK = 0;
            Wait_For_Release();
            Edit_Construction_CS_Numeric();
            return 1;
        }
        // A plain click on the origin is taken but moves nothing; only a real drag starts the
        // move.
        if (Dragged_Beyond_8(mx, my)) {
            int x0, y0, x1, y1;
            Area(&x0, &y0, &x1, &y1);
            Pop_Mouse_Move_Restriction(x0 + 4, y0 + 4, x1 - 3, y1 - 3);
            Move_Construction_CS(1);
            Push_Mouse_Move_Restriction();
        }
        return 1;
    }
    DOUBLE_CLICK = 0;
    // 3, 4. The grips of the axes.
    for (int axis = 0; axis < 2; ++axis) {
        // The squares around the two grip ends overlap, so along the axis the grip reacts from 18
        // to 28 pixels, clear of the origin's square.
        if (!Near(mx, my, kks.grip[axis][0]) && !Near(mx, my, kks.grip[axis][1])) continue;
        Show_Message_Line(Title);
        if (Dragged_Beyond_8(mx, my)) Turn_Construction_CS(axis);
        return 1;
    }
    return 0;
}

void Drop_Construction_CS_Origin(int px, int py) {
    double x = 0, y = 0;
    int number = 0;
    // A hit takes the point's own coordinates, so the origin sits exactly on it instead of on the
    // rounded pixel position.
    if (Find_Point_At_Pixel(px, py, &x, &y, &number)) {
        kks.x0 = x, kks.y0 = y;
        Show_Message_Line(Point_Text("Konstruktionskoordinatensystem auf Knoten ", number, " verlagert").c_str());
    } else {
        Pixel_To_World(px, py, &kks.x0, &kks.y0, 0);
        Show_Message_Line("Konstruktionskoordinatensystem frei verschoben");
    }
    Show_Construction_CS();
}

void Turn_Construction_CS_Axis(int axis, int px, int py) {
    const double ddx = px - kks.ox, ddy = py - kks.oy, drag = std::hypot(ddx, ddy);
    // Without a drag there is no direction and the division below would be by zero, so the symbol
    // is only drawn again.
    if (drag == 0) {
        Show_Construction_CS();
        return;
    }
    double x = 0, y = 0;
    int number = 0;
    if (Find_Point_At_Pixel(px, py, &x, &y, &number)) {
        const double dx = x - kks.x0, dy = y - kks.y0, L = std::hypot(dx, dy);
        // A point lying on the origin gives no direction; the old one stays. For the y axis the x
        // axis follows by turning back 90 degrees: dx = -3, dy = 4 gives cos 0.8 and sin 0.6, and
        // (-sin, cos) is again (-0.6, 0.8).
        if (L > 0) {
            if (axis == 0)
                kks.cos_phi = dx / L, kks.sin_phi = dy / L;
            else
                kks.cos_phi = dy / L, kks.sin_phi = -dx / L;
        }
        Show_Message_Line(Point_Text(axis == 0 ? "Konstruktionskoordinatensystem: X-ACHSE auf Knoten "
                                               : "Konstruktionskoordinatensystem: Y-ACHSE auf Knoten ",
                                     number, " gedreht")
                              .c_str());
    } else {
        // The pixel direction serves directly as the world direction, as the pixel axes run
        // parallel to the plane's.
        const double ux = ddx / drag, uy = ddy / drag;
        if (axis == 0)
            kks.cos_phi = ux, kks.sin_phi = uy;
        else
            kks.cos_phi = uy, kks.sin_phi = -ux;
        Show_Message_Line(axis == 0 ? "Konstruktionskoordinatensystem: X-Achse frei verdreht"
                                    : "Konstruktionskoordinatensystem: Y-Achse frei verdreht");
    }
    Show_Construction_CS();
}

// The angle is in degrees. An offset counts only while its row is switched on: x = 2 with an
// offset of 0.5 puts the origin at 2.5. Offsets and switches are left as they are, so they apply
// again at the next call.
void Apply_Construction_CS_Entry(double x, double y, double angle) {
    kks.x0 = x + (kks.relative_on[0] ? kks.relative[0] : 0);
    kks.y0 = y + (kks.relative_on[1] ? kks.relative[1] : 0);
    const double a = (angle + (kks.relative_on[2] ? kks.relative[2] : 0)) * Deg_To_Rad;
    kks.cos_phi = std::cos(a), kks.sin_phi = std::sin(a);
    Restore_Construction_CS_Background();
    Show_Construction_CS();
}

void Edit_Construction_CS_Numeric(void) {
    constexpr int W = 237, H = 177;
    Sheet_Place place{kks.sheet_cx, kks.sheet_cy};
    int x0 = 0, y0 = 0;
    Wait_For_Release();
    // The previous state is remembered and put back on both ways out, also when the sheet cannot
    // be opened.
    const int always = Call_Allways_Function_Active();
    Activate_Call_Allways_Function(0);
    if (!Open_Sheet_At(place, W, H, "KKS", 10, &x0, &y0)) {
        Activate_Call_Allways_Function(always);
        return;
    }
    // Working copies, which reach kks only through the OK button. The offsets and their switches
    // are edited in kks itself and therefore outlast a break. The angle comes out between -180 and
    // 180 degrees.
    double absolute[3] = {kks.x0, kks.y0, std::atan2(kks.sin_phi, kks.cos_phi) * Rad_To_Deg};
    const int rows[3] = {50, 80, 110};
    static const char* const labels[3] = {"x=", "y=", "\xF8="}; // ° for the angle
    static const PSButtonImage switch_face{12, 12, 0, nullptr};
    static const PSButtonImage off_face{16, 14, 0, nullptr};
    Draw_Funny_Text_to_PS(x0 + 50, y0 + 40, "absolut", 0, 0);
    Draw_Funny_Text_to_PS(x0 + 150, y0 + 40, "relativ", 0, 0);
    for (int k = 0; k < 3; ++k) {
        Draw_Funny_Text_to_PS(x0 + 12, y0 + rows[k] + 14, labels[k], 0, 0);
        Add_Escape_Area_to_PS(x0 + 40, y0 + rows[k], x0 + 110, y0 + rows[k] + 18, 0, 10 + k);
        Add_Escape_Area_to_PS(x0 + 150, y0 + rows[k], x0 + 220, y0 + rows[k] + 18, 0, 20 + k);
        // The switches of rows 0, 1 and 2 carry the codes 7, 6 and 5, so the row is found again as
        // 7 - code. The fields answer 10 + row for absolute and 20 + row for relative values.
        Add_Single_Button_to_PS(x0 + 128, y0 + rows[k] + 1, 7 - k, 1, 1, &switch_face, 0);
    }
    Add_Single_Button_to_PS(x0 + 15, y0 + H - 30, 4, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 70, y0 + H - 30, 1, 1, 0, &off_face, 0);
    const int ok = Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 2, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 + 20, y0 + H - 30, "#EDIT_KKS");
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    int code = 0;
    for (;;) {
        int dx = 0, dy = 0;
        // Asked anew in each pass, since the fields are painted at absolute screen positions and
        // have to follow a sheet that was moved.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        for (int k = 0; k < 6; ++k) {
            const int row = k % 3, fx = x0 + dx + (k < 3 ? 40 : 150), fy = y0 + dy + rows[row];
            const bool usable = k < 3 || kks.relative_on[row];
            pxFgc(usable ? GetQRNColor(-9) : MENUE_CI);
            pxRect(fx, fy, fx + 70, fy + 18);
            char text[32];
            std::snprintf(text, sizeof text, "%8.3f", k < 3 ? absolute[row] : kks.relative[row]);
            pxFgc(usable ? BLACK_CI : Nearest_RGB_Color(128, 128, 128));
            Pop_RFont(0);
            pxText(fx + 4, fy + 14, text, 8);
            Push_RFont();
        }
        pxFlsh();
        code = Next_Sheet_Code(4);
        if (code >= 10 && code <= 12) {
            Short_Edit_Float(x0 + dx + 36, y0 + dy + rows[code - 10] - 4, "%8.3f", &absolute[code - 10]);
        } else if (code >= 20 && code <= 22 && kks.relative_on[code - 20]) {
            // Reached only with the row's switch on; clicks on a greyed offset fall through and
            // merely repaint the fields.
            Short_Edit_Float(x0 + dx + 146, y0 + dy + rows[code - 20] - 4, "%8.3f", &kks.relative[code - 20]);
        } else if (code >= 5 && code <= 7) {
            int& on = kks.relative_on[7 - code];
            on = !on;
        } else if (code == 1 || code == 2 || code == 4) {
            break;
        }
    }
    Keep_Sheet_Place(place, x0, y0, W, H);
    kks.sheet_cx = place.cx, kks.sheet_cy = place.cy;
    Undefine_Prop_Sheet();
    Activate_Call_Allways_Function(always);
    // Applied only after the sheet is gone, because showing the symbol saves the pixels beneath
    // it, and an open sheet would be saved along with them. Code 4 leaves origin and direction
    // unchanged.
    if (code == 2)
        Apply_Construction_CS_Entry(absolute[0], absolute[1], absolute[2]);
    else if (code == 1)
        Deactivate_Construction_CS();
}

void Show_Construction_CS(void) {
    if (!kks.active) return;
    // The order matters: the old background goes back before the box is recomputed, and the new
    // one is saved before drawing, or the symbol itself would become part of it.
    Restore_Construction_CS_Background();
    Compute_Symbol();
    Save_Construction_CS_Background();
    Draw_Symbol();
    pxFlsh();
}

// The system stays active, so the next Show_Construction_CS brings the symbol back.
void Hide_Construction_CS(void) {
    Restore_Construction_CS_Background();
}

void Save_Construction_CS_Background(void) {
    // One background is held at a time. Saving again while the symbol stands would replace the
    // clean picture with one that contains it.
    if (kks.background) return;
    // An inverted box covers no pixels, so there is nothing to save.
    if (kks.box[2] < kks.box[0]) return;
    kks.background = Save_Screen_Rectangle(kks.box[0], kks.box[1], kks.box[2], kks.box[3]);
}

void Restore_Construction_CS_Background(void) {
    if (!kks.background) return;
    Restore_Screen_Rectangle(kks.background);
    // Clearing the handle makes a repeated restore harmless and lets the next save take place.
    kks.background = 0;
}
