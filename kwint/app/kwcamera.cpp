#include "kwint/app/kwcamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwdepth.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwkks.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtemplates.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwvec.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwaloadview.h"
#include "kwint/loads/kwwheelprint.h"
#include "kwint/loads/kwximport.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/loads/kwwheel.h"
#include "kwint/modelling/kwctrledit.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwgroupedit.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

Camera_State camera;
Standard_View standard;

void Difference(const double a[3], const double b[3], double d[3]) {
    for (int k = 0; k < 3; ++k)
        d[k] = a[k] - b[k];
}

// An eye exactly above or below the target has no horizontal axis and shows the model as a
// line: such an eye is moved off the vertical as the standard view is when it is read.
void Nudge_Off_Vertical(double eye[3], const double target[3]) {
    const double dx = eye[0] - target[0], dy = eye[1] - target[1];
    if (std::sqrt(dx * dx + dy * dy) < 0.05) eye[1] -= 0.1;
}

// The frame timer of the previews: the deadline in script time.
int64_t deadline = 0;
void Start_Frame_Timer(double seconds) {
    deadline = plat::Script_Clock() + static_cast<int64_t>(seconds * 1000.0 + 0.5);
}

// Waits until the timer expired or, when asked, the left button is up (headless: also when no
// mouse event can come any more). Only a held camera button reads the mouse: a click during a
// flight stays for the program.
void Wait_Frame(bool for_button) {
    while (plat::Script_Clock() < deadline) {
        if (for_button) {
            if (!M_LEFT) return;
            if (Get_Mouse_Event()) continue;
            if (plat::Input_Mouse_Exhausted()) return;
        }
        plat::Script_Wait(5);
    }
}

void Begin_Camera_Preview() {
    Fit_View_Scale();
    Update_View_Scrollbars();
    Clear_Message_Line();
    Push_Viewport(Viewport_Drawing_Area);
    Fill_Drawing_Area_Background();
    pxFgc(1);
    pxSBop(3);
    pxFlsh();
}

void End_Camera_Preview() {
    pxSBop(0);
    Pop_Viewport();
}

void Camera_Preview_Step(bool erase_previous, bool wait_for_button) {
    if (erase_previous) {
        Draw_All_Lines(3);
        Draw_Axis_Symbol(3);
    }
    camera.preview = 1;
    Setup_3D_Camera();
    camera.preview = 0;
    Fit_View_Scale();
    Queue_Draw_Points(0);
    Draw_All_Lines(3);
    Draw_Axis_Symbol(3);
    pxFlsh();
    Wait_Frame(wait_for_button);
    if (!M_LEFT) Setup_3D_Camera();
}

// The loop of a camera button held down: a step per frame, each shown as a wire frame.
void Run_Camera_Button(void (*step)()) {
    Begin_Camera_Preview();
    bool first = true;
    while (M_LEFT) {
        Start_Frame_Timer(first ? 0.35 : 0.01);
        step();
        Camera_Preview_Step(!first, true);
        first = false;
    }
    End_Camera_Preview();
    Show_Camera_Status();
    Redraw_View();
}

void Apply_Elevation(double theta) {
    double d[3];
    Difference(camera.E, camera.T, d);
    const double D = Norm(d), rho = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    const double f = rho > 0 ? D * std::cos(theta) / rho : 0.0;
    camera.E[0] = camera.T[0] + d[0] * f;
    camera.E[1] = camera.T[1] + d[1] * f;
    camera.E[2] = camera.T[2] + D * std::sin(theta);
}

double Elevation() {
    double d[3];
    Difference(camera.E, camera.T, d);
    const double D = Norm(d);
    return D > 0 ? std::asin(d[2] / D) : 0.0;
}

void Turn_Azimuth(double degrees) {
    double d[3];
    Difference(camera.E, camera.T, d);
    const double rho = std::sqrt(d[0] * d[0] + d[1] * d[1]);
    const double phi = std::atan2(d[1], d[0]) + degrees * Degree;
    camera.E[0] = camera.T[0] + rho * std::cos(phi);
    camera.E[1] = camera.T[1] + rho * std::sin(phi);
}

std::string status_text;

// The 13 corners of the axis symbol: offsets in tenths of a metre in the plane Z = Tz.
const int axis_dx[13] = {-3, -3, -8, 0, 8, 3, 3, 30, 30, 47, 30, 30, 0};
const int axis_dy[13] = {-3, 30, 30, 47, 30, 30, 3, 3, 8, 0, -8, -3, 0};

void Draw_Plane_Raster() {
    const Plane_Raster_Settings& r = Plane_Raster();
    if (!r.shown) return;
    static int colour = -1;
    if (colour < 0) colour = Nearest_Color_Index(180, 150, 150);
    const View_Window& v = View_Win();
    const int keep = pxQFgc();
    pxSULn(0x55555555u);
    pxFgc(colour);
    if (r.dx > 0) {
        double left_x, dummy;
        Pixel_To_World(v.left, v.top, &left_x, &dummy, 0);
        const double k = std::trunc((r.x0 - left_x) / r.dx);
        for (double x = r.x0 - k * r.dx;; x += r.dx) {
            int px, py;
            World_To_Pixel(x, 0, &px, &py);
            if (px > v.right) break;
            if (px >= v.left) pxLine(px, v.top, px, v.bottom);
        }
    }
    if (r.dy > 0) {
        double dummy, top_y;
        Pixel_To_World(v.left, v.top, &dummy, &top_y, 0);
        const double k = std::trunc((r.y0 - top_y) / r.dy);
        for (double y = r.y0 - k * r.dy;; y += r.dy) {
            int px, py;
            World_To_Pixel(0, y, &px, &py);
            if (py > v.bottom) break;
            if (py >= v.top) pxLine(v.left, py, v.right, py);
        }
    }
    pxSLn(0);
    pxFgc(keep);
}

void Draw_Plane_Axis_Labels() {
    const View_Window& v = View_Win();
    const int keep = pxQFgc();
    pxFgc(MENUE_CI);
    pxRect(v.left, v.bottom - 20, v.left + 20, v.bottom);
    pxRect(v.right - 20, v.top, v.right, v.top + 20);
    pxFgc(BLUE_CI);
    Pop_RFont(0);
    pxText(v.right - 14, v.top + 14, "x", -1);
    pxText(v.left + 6, v.bottom - 6, "y", -1);
    Push_RFont();
    pxLine(v.right - 18, v.top + 17, v.right - 3, v.top + 17);
    pxLine(v.right - 6, v.top + 14, v.right - 3, v.top + 17);
    pxLine(v.left + 3, v.bottom - 18, v.left + 3, v.bottom - 3);
    pxLine(v.left, v.bottom - 6, v.left + 3, v.bottom - 3);
    pxFgc(keep);
    pxFlsh();
}

} // namespace

Camera_State& Camera(void) {
    return camera;
}

Standard_View& Standard_View_State(void) {
    return standard;
}

void Setup_Camera_Axes(void) {
    Camera_State& c = camera;
    const double dx = c.E[0] - c.T[0], dy = c.E[1] - c.T[1], dz = c.E[2] - c.T[2];
    double rho = std::sqrt(dx * dx + dy * dy);
    if (rho == 0) rho = 0.0001;
    const double t = std::sqrt(rho * rho + dz * dz);
    c.D = std::sqrt(dx * dx + dy * dy + dz * dz);
    c.h[0] = dy / rho, c.h[1] = -dx / rho, c.h[2] = 0;
    c.n[0] = dx / t, c.n[1] = dy / t, c.n[2] = dz / t;
    c.w[0] = -(dx / rho) * (dz / t), c.w[1] = -(dy / rho) * (dz / t), c.w[2] = rho / t;
}

void Project_Model_Point(double X, double Y, double Z, double* u, double* v, double* depth) {
    const Camera_State& c = camera;
    const double p[3] = {X - c.T[0], Y - c.T[1], Z - c.T[2]};
    const double x = p[0] * c.h[0] + p[1] * c.h[1] + p[2] * c.h[2];
    const double y = p[0] * c.w[0] + p[1] * c.w[1] + p[2] * c.w[2];
    const double z = p[0] * c.n[0] + p[1] * c.n[1] + p[2] * c.n[2];
    double q = c.D - z;
    if (q == 0) q = 0.0001;
    const double s = c.D / q;
    *u = x * s;
    *v = -y * s;
    *depth = z;
}

void Setup_3D_Camera(void) {
    Camera_State& c = camera;
    Setup_Camera_Axes();
    Project_All_Points();
    double u0, u1, v0, v1, d0, d1;
    Get_Points_Extent(0, &u0, &u1, &v0, &v1, &d0, &d1);
    Widen_Extent_By_Arcs(&u0, &u1, &v0, &v1, &d0, &d1);
    c.u_min = u0, c.u_max = u1, c.v_min = v0, c.v_max = v1, c.depth_min = d0, c.depth_max = d1;
    Depth_Range& range = Depth_Slider();
    range.smallest = d0, range.largest = d1;
    Depth_Limits(&c.far_limit, &c.near_limit);
    u0 -= 2.0, u1 += 2.0, v0 -= 2.0, v1 += 2.0;
    if (u0 >= u1 || v0 >= v1) {
        const double um = (u0 + u1) * 0.5, vm = (v0 + v1) * 0.5;
        u0 = um - 1.0, u1 = um + 1.0, v0 = vm - 1.0, v1 = vm + 1.0;
    }
    Set_View_Extents(u0, v0, u1, v1);
    if (c.preview) return;
    Update_All_Lines();
    Project_All_Lines(c.far_limit, c.near_limit);
    Project_Area_Items();
    Project_Group_Items();
}

void Get_Camera_Target(double* X, double* Y, double* Z) {
    *X = camera.T[0], *Y = camera.T[1], *Z = camera.T[2];
}

void Center_Camera_Target(void) {
    double box[6];
    Calc_Points_Bounding_Box(box);
    for (int k = 0; k < 3; ++k)
        camera.T[k] = (box[2 * k] + box[2 * k + 1]) * 0.5;
}

void Ensure_Camera_Distance(void) {
    double box[6];
    Calc_Points_Bounding_Box(box);
    const double diagonal[3] = {box[1] - box[0], box[3] - box[2], box[5] - box[4]};
    double L = Norm(diagonal);
    if (L == 0) L = 0.1;
    double d[3];
    Difference(camera.E, camera.T, d);
    const double D = Norm(d);
    if (D >= L) return;
    static const double away[3] = {-0.8, -0.6, -0.4};
    for (int k = 0; k < 3; ++k)
        camera.E[k] = D > 0 ? camera.T[k] + d[k] * L / D : camera.T[k] + L * away[k];
}

void Refit_View_To_Model(void) {
    Center_Camera_Target();
    Ensure_Camera_Distance();
    Setup_3D_Camera();
    Fit_View_Scale();
    Redraw_View();
}

void Reset_Default_Camera(void) {
    if (standard.set) {
        std::copy(standard.S, standard.S + 3, camera.E);
        return;
    }
    switch (Problem_Class()) {
    case Class_Platte:
        camera.E[0] = -5, camera.E[1] = 20, camera.E[2] = -30;
        break;
    case Class_Scheibe:
    case Class_Ebener_Rahmen:
    case Class_Rotationsschale:
        camera.E[0] = 50, camera.E[1] = 999999, camera.E[2] = 50;
        break;
    default:
        break;
    }
}

void Save_Camera(void) {
    std::copy(camera.E, camera.E + 3, camera.store_E);
    std::copy(camera.T, camera.T + 3, camera.store_T);
    camera.store_set = 1;
}

void Restore_Camera(void) {
    std::copy(camera.store_E, camera.store_E + 3, camera.E);
    std::copy(camera.store_T, camera.store_T + 3, camera.T);
    Setup_3D_Camera();
    Fit_View_Scale();
}

void Step_Camera_Distance(int larger) {
    for (int k = 0; k < 3; ++k) {
        const double d = camera.E[k] - camera.T[k];
        camera.E[k] = camera.T[k] + (larger ? d * Camera_Zoom_Factor : d / Camera_Zoom_Factor);
    }
}

int Step_Camera_Elevation(int up) {
    const double theta = Elevation() + (up ? Camera_Rotation_Step : -Camera_Rotation_Step) * Degree;
    if (up ? !(theta < Elevation_Limit) : !(theta > -Elevation_Limit)) return 0;
    Apply_Elevation(theta);
    return 1;
}

void Step_Camera_Azimuth(int right) {
    Turn_Azimuth(right ? Camera_Rotation_Step : -Camera_Rotation_Step);
}

void Camera_Distance_Larger(void) {
    Run_Camera_Button([] { Step_Camera_Distance(1); });
}
void Camera_Distance_Smaller(void) {
    Run_Camera_Button([] { Step_Camera_Distance(0); });
}
void Rotate_Camera_Up(void) {
    Run_Camera_Button([] { Step_Camera_Elevation(1); });
}
void Rotate_Camera_Down(void) {
    Run_Camera_Button([] { Step_Camera_Elevation(0); });
}
void Rotate_Camera_Left(void) {
    Run_Camera_Button([] { Step_Camera_Azimuth(0); });
}
void Rotate_Camera_Right(void) {
    Run_Camera_Button([] { Step_Camera_Azimuth(1); });
}

void Drag_Rotate_View(void) {
    const View_Window& v = View_Win();
    if (M_XPOS < v.left || M_XPOS > v.right || M_YPOS < v.top || M_YPOS > v.bottom) return;
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(12);
    const double k = 150.0 / (v.right - v.left);
    int last_x = M_XPOS, last_y = M_YPOS;
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            QRNSleep(5);
            continue;
        }
        const int dx = M_XPOS - last_x, dy = M_YPOS - last_y;
        last_x = M_XPOS, last_y = M_YPOS;
        if (dx == 0 && dy == 0) continue;
        Turn_Azimuth(dx * k);
        const double theta = Elevation() - dy * k * Degree;
        if ((dy > 0 && theta > -Elevation_Limit) || (dy < 0 && theta < Elevation_Limit))
            Apply_Elevation(theta);
        Setup_3D_Camera();
        Redraw_View();
    }
    setMouseCursor(cursor);
}

void Animate_Camera_Move(int frames, double X, double Y, double Z, int keep) {
    Begin_Camera_Preview();
    double P[3] = {X, Y, Z}, d[3];
    Difference(P, camera.T, d);
    const double dp = Norm(d);
    double e[3];
    Difference(camera.E, camera.T, e);
    const double D0 = Norm(e);
    if (keep && dp > 0)
        for (int k = 0; k < 3; ++k)
            P[k] = camera.T[k] + d[k] * D0 / dp;
    const int N = std::max(frames, 1);
    double E0[3];
    std::copy(camera.E, camera.E + 3, E0);
    Difference(P, camera.T, d);
    const double D1 = Norm(d);
    for (int i = 1; i <= N; ++i) {
        Start_Frame_Timer(0.01);
        double Q[3], q[3];
        for (int k = 0; k < 3; ++k)
            Q[k] = E0[k] + (P[k] - E0[k]) * i / N;
        const double r = D0 + (D1 - D0) * i / N;
        Difference(Q, camera.T, q);
        const double lq = Norm(q);
        for (int k = 0; k < 3; ++k)
            camera.E[k] = lq == 0 ? Q[k] : camera.T[k] + q[k] * r / lq;
        if (i == N) std::copy(P, P + 3, camera.E); // the last frame exactly on P
        Nudge_Off_Vertical(camera.E, camera.T);
        Camera_Preview_Step(i > 1, false);
    }
    End_Camera_Preview();
}

void Camera_Eye_At_Distance(const double T[3], double E[3], double* distance) {
    double d[3];
    Difference(E, T, d);
    const double D = Norm(d);
    if (*distance <= 0 || D == 0) {
        *distance = D;
        return;
    }
    for (int k = 0; k < 3; ++k)
        E[k] = T[k] + d[k] * *distance / D;
}

void Edit_Camera_Numeric(void) {
    constexpr int W = 330, H = 250;
    int x0 = (NPIXEL_X - W) / 2, y0 = (NPIXEL_Y - H) / 2, x1 = x0 + W, y1 = y0 + H;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    double E[3] = {camera.E[0], camera.E[1], camera.E[2]};
    double distance;
    {
        double d[3];
        Difference(E, camera.T, d);
        distance = Norm(d);
    }
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Blickrichtung", 20, 1);
    Set_Windows_Break_Button(3);
    Draw_Funny_Text_to_PS(x0 + 150, y0 + 44, "KAMERAPOSITION", 1, 0);
    static const char* const names[4] = {"X", "Y", "Z", "ABSTAND"};
    // The two step buttons of a field one above the other beside it, 10 pixels high each.
    static const PSButtonImage step_face{14, 6, 0, nullptr};
    const int rows[4] = {64, 90, 116, 160};
    for (int k = 0; k < 4; ++k) {
        Draw_Funny_Text_to_PS(x0 + 150, y0 + rows[k] + 14, names[k], 0, 0);
        Add_Escape_Area_to_PS(x0 + 220, y0 + rows[k], x0 + 290, y0 + rows[k] + 18, 0, 10 + k);
        Add_Single_Button_to_PS(x0 + 294, y0 + rows[k] - 1, 14 + 2 * k, 1, 0, &step_face, 0);
        Add_Single_Button_to_PS(x0 + 294, y0 + rows[k] + 9, 15 + 2 * k, 1, 0, &step_face, 0);
    }
    Add_Single_Button_to_PS(x0 + 15, y0 + H - 30, 3, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#EDIT_TRANS3D_NUM");
    Activate_Prop_Sheet();
    Draw_RPC_File(Dlgkit_Picture("FR3DVIEW.RPC").c_str(), x0 + 10, y0 + 40);
    int code = 0;
    for (;;) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        double* fields[4] = {&E[0], &E[1], &E[2], &distance};
        for (int k = 0; k < 4; ++k) {
            const int fx = x0 + dx + 220, fy = y0 + dy + rows[k];
            pxFgc(GetQRNColor(-9));
            pxRect(fx, fy, fx + 70, fy + 18);
            char text[32];
            std::snprintf(text, sizeof text, "%7.2f", *fields[k]);
            Pop_RFont(0);
            pxFgc(BLACK_CI);
            pxText(fx + 4, fy + 14, text, -1);
            Push_RFont();
        }
        pxFlsh();
        code = Edit_Prop_Sheet();
        int field = -1;
        double step = 0;
        if (code >= 10 && code <= 13) {
            field = code - 10;
            double v = *fields[field];
            Short_Edit_Float(x0 + dx + 216, y0 + dy + rows[field] - 4, "%7.2f", &v);
            *fields[field] = v;
        } else if (code >= 14 && code <= 21) {
            field = (code - 14) / 2;
            step = (code - 14) % 2 ? -0.5 : 0.5;
            *fields[field] += step;
        } else if (code == 1 || code == 3) {
            break;
        } else if (code == 0 && plat::Input_Exhausted()) {
            code = 3;
            break;
        }
        if (field < 0) continue;
        const double low = field == 3 ? 5 : -10000;
        // A typed value outside the range is said with the field's name; a step is only held.
        if (field < 3 || *fields[field] > 0)
            *fields[field] = code <= 13
                                 ? Value_In_Range(names[field], *fields[field], low, 10000.0, "m")
                                 : std::clamp(*fields[field], low, 10000.0);
        if (field < 3) {
            double d[3];
            Difference(E, camera.T, d);
            distance = Norm(d);
        } else {
            Camera_Eye_At_Distance(camera.T, E, &distance);
        }
    }
    Undefine_Prop_Sheet();
    if (code != 1) return;
    std::copy(E, E + 3, camera.E);
    Center_Camera_Target();
    Nudge_Off_Vertical(camera.E, camera.T);
    Setup_3D_Camera();
    Fit_View_Scale();
    Redraw_View();
}

const char* Camera_Status_Text(void) {
    double d[3];
    Difference(camera.E, camera.T, d);
    char text[256];
    std::snprintf(text, sizeof text,
                  "Kamera: X=\x01%.2f\x02, Y=\x01%.2f\x02, Z=\x01%.2f\x02,  Abstand=\x01%.2f\x02",
                  camera.E[0], camera.E[1], camera.E[2], Norm(d));
    status_text = text;
    return status_text.c_str();
}

void Show_Camera_Status(void) {
    Show_Message_Line(Camera_Status_Text());
}

void Read_Default_View(FILE* file) {
    if (file && Find_Key_Line("DEFAULTVIEW", file, nullptr)) {
        double a[3] = {0, 0, 0}, s[3] = {0, 0, 0};
        char line[256];
        if (Read_Line(line, sizeof line, file) && std::sscanf(line, "%lf%lf%lf", &a[0], &a[1], &a[2]) == 3 &&
            Read_Line(line, sizeof line, file) && std::sscanf(line, "%lf%lf%lf", &s[0], &s[1], &s[2]) == 3) {
            std::copy(a, a + 3, standard.reserved);
            std::copy(s, s + 3, standard.S);
            standard.set = 1;
        }
    }
    double d[3];
    Difference(camera.T, standard.S, d);
    const double distance = Norm(d);
    Nudge_Off_Vertical(standard.S, camera.T);
    if (distance < 1.0) {
        Ensure_Camera_Distance();
        std::copy(camera.E, camera.E + 3, standard.S);
    }
}

void Write_Default_View(int slash, FILE* file) {
    if (!standard.set) std::copy(camera.E, camera.E + 3, standard.S);
    const char* format = slash ? "   %f %f %f /\n" : "   %f %f %f\n";
    std::fprintf(file, "\nDEFAULTVIEW\n");
    std::fprintf(file, format, standard.reserved[0], standard.reserved[1], standard.reserved[2]);
    std::fprintf(file, format, standard.S[0], standard.S[1], standard.S[2]);
}

void Write_3D_View_Block(FILE* file) {
    const Camera_State& c = camera;
    std::fprintf(file, "\n3DVIEW\n");
    std::fprintf(file, " %f %f %f\n", c.T[0], c.T[1], c.T[2]);
    std::fprintf(file, " %f %f %f\n", c.h[0], c.h[1], c.D);
    std::fprintf(file, " %f %f %f\n", c.n[0], c.n[1], c.n[2]);
    std::fprintf(file, " %f %f %f\n", c.w[0], c.w[1], c.w[2]);
    std::fprintf(file, " %f %f %f %f\n", c.u_min, c.v_min, c.u_max, c.v_max);
}

void Set_Redraw_Suppressed(int flag) {
    camera.redraw_suppressed = flag;
}

int Show_Imperfection_Note(void) {
    if (Problem_Class() != Class_Ebener_Rahmen || Load_Display_Mode() != 2) return 0;
    int number = 0, type = 0;
    char label[256] = "";
    if (!Einw_Imperfektion_Label(Chooser().current_id, label, &number, &type)) return 0;
    return type == 2 ? 1 : 0;
}

void Fill_Drawing_Area_Background(void) {
    int l, t, r, b;
    Get_Drawing_Area(&l, &t, &r, &b);
    const int keep = pxQFgc();
    pxFgc(Background_CI());
    pxRect(l, t, r, b);
    pxFgc(keep);
}

void Draw_Axis_Symbol(int mode) {
    if (!Display().s[Disp_Space_Axes]) return;
    double u[13], v[13], depth;
    double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
    for (int k = 0; k < 13; ++k) {
        Project_Model_Point(camera.T[0] + axis_dx[k] * 0.1, camera.T[1] + axis_dy[k] * 0.1,
                            camera.T[2], &u[k], &v[k], &depth);
        u0 = std::min(u0, u[k]), u1 = std::max(u1, u[k]);
        v0 = std::min(v0, v[k]), v1 = std::max(v1, v[k]);
    }
    const double d = std::hypot(u1 - u0, v1 - v0);
    if (d == 0) return;
    // Scaled to a diagonal of 99 pixels; the vertical pixel axis points down.
    int xy[26];
    int left = 1 << 30, lowest = -(1 << 30);
    for (int k = 0; k < 13; ++k) {
        xy[2 * k] = static_cast<int>(u[k] * 99.0 / d);
        xy[2 * k + 1] = static_cast<int>(-v[k] * 99.0 / d);
        left = std::min(left, xy[2 * k]), lowest = std::max(lowest, xy[2 * k + 1]);
    }
    int al, at, ar, ab;
    Get_Drawing_Area(&al, &at, &ar, &ab);
    const int sx = al + 18 - left, sy = ab - 18 - lowest;
    for (int k = 0; k < 13; ++k)
        xy[2 * k] += sx, xy[2 * k + 1] += sy;
    const int keep = pxQFgc();
    if (mode != 3) {
        pxFgc(MENUE_SUN_CI);
        pxFill(13, xy);
    }
    pxFgc(mode == 5 ? Nearest_RGB_Color(255, 0, 0) : mode == 3 ? 1 : MENUE_CI);
    for (int k = 0; k + 1 < 13; ++k)
        pxLine(xy[2 * k], xy[2 * k + 1], xy[2 * k + 2], xy[2 * k + 3]);
    // The letters 9 pixels beyond the arrow tips, along the arrows.
    auto letter = [&](int tip, const char* text) {
        const double ax = xy[2 * tip] - xy[24], ay = xy[2 * tip + 1] - xy[25];
        const double l = std::hypot(ax, ay);
        if (l == 0) return;
        Pop_RFont(0);
        pxText(static_cast<int>(xy[2 * tip] + 9 * ax / l) - 3,
               static_cast<int>(xy[2 * tip + 1] + 9 * ay / l) + 4, text, -1);
        Push_RFont();
    };
    letter(9, "X");
    letter(3, "Y");
    if (mode == 0) pxFgc(MENUE_SHAD_CI);
    else pxFgc(keep);
}

namespace {
// The note picture over the whole drawing area instead of the model, when it applies.
bool Draw_Imperfection_Note() {
    if (!Show_Imperfection_Note()) return false;
    Push_Viewport(Viewport_Drawing_Area);
    Fill_Drawing_Area_Background();
    int l, t, r, b;
    Get_Drawing_Area(&l, &t, &r, &b);
    pxDrawTransparentDIB(Dlgkit_Picture("Imper_Message.bmp").c_str(), l, t, r, b, 201, -1, 255, 255,
                         255);
    pxFlsh();
    Pop_Viewport();
    return true;
}
} // namespace

void Redraw_View(void) {
    if (camera.redraw_suppressed) return;
    if (Draw_Imperfection_Note()) return;
    if (View_Mode() == 2) {
        Redraw_Plane_View();
        return;
    }
    View_Win().scroll_preview = 0;
    if (Window_Layout() == 3) return;
    Push_Viewport(Viewport_Drawing_Area);
    Fill_Drawing_Area_Background();
    Show_Import_Note();
    Draw_Axis_Symbol(0);
    Free_Draw_Queue();
    const int cls = Problem_Class();
    Queue_Draw_Points(1);
    Queue_Draw_Line_Objects(1);
    Draw_Area_Items(1);
    Queue_Draw_Areas(0);
    Queue_Draw_Area_Loads(1);
    Queue_Draw_Point_Loads(1);
    Draw_Control_Points(1);
    if (cls <= Class_Platte) {
        Queue_Draw_Line_Loads(1);
        // The wheels are generated anew and drawn in every redraw (a zero flag only generates).
        Queue_Draw_Wheel_Loads(1);
    } else if (cls == Class_Ebener_Rahmen) {
        Queue_Draw_Beam_Loads(1);
        Queue_Draw_Imperfections(1);
    } else if (cls == Class_Rotationsschale) {
        Queue_Draw_Beam_Loads(1);
    }
    Queue_Draw_Support_Displacements(Display().s[Disp_Show_Displacements] != 0 ? 1 : 0);
    Flush_Draw_Queue(nullptr);
    pxFlsh();
    Pop_Viewport();
}

void Redraw_Plane_View(void) {
    if (View_Mode() != 2) return;
    if (Draw_Imperfection_Note()) return;
    Hide_Construction_CS();
    Push_Viewport(Viewport_Drawing_Area);
    Fill_Drawing_Area_Background();
    Show_Import_Note();
    const View_Window& v = View_Win();
    if (Problem_Class() == Class_Rotationsschale) {
        int px, py;
        World_To_Pixel(0, 0, &px, &py);
        const int keep = pxQFgc();
        if (px > v.left) {
            pxFgc(Nearest_RGB_Color(220, 220, 220));
            pxRect(v.left, v.top, std::min(px - 1, v.right), v.bottom);
        }
        pxFgc(BLACK_CI);
        pxLine(px, v.top, px, v.bottom);
        Pop_RFont(0);
        pxBTxt(px - 10, v.bottom - 10, px - 10, v.bottom - 10, "Rotationsachse", -1, 0x100 | 0x01);
        pxBTxt(px - 10, v.top + 120, px - 10, v.top + 120, "Rotationsachse", -1, 0x100 | 0x01);
        Push_RFont();
        pxFgc(keep);
    }
    Update_Plane_Line_Pixels(1);
    Update_Plane_Point_Pixels(1);
    Register_Area_Pick_Boxes(1);
    Draw_Plane_Areas(0);
    Draw_Plane_Lines(0);
    Highlight_Selected_Area_Lines();
    Draw_Plane_Points();
    Draw_Plane_Control_Points();
    Draw_Plane_Support_Displacements();
    Draw_Area_Loads_Plane_Mode();
    Draw_Plane_Point_Loads();
    Draw_Plane_Line_Loads();
    if (Problem_Class() == Class_Ebener_Rahmen || Problem_Class() == Class_Rotationsschale) {
        if (Problem_Class() == Class_Rotationsschale) Recalc_All_Load_Segments();
        Queue_Draw_Beam_Loads(1);
        const bool imperfections = Problem_Class() == Class_Ebener_Rahmen &&
                                   (Chooser().load_image_key & Imperfection_Key_Bit) != 0;
        if (!imperfections) Draw_Current_Beam_Loads();
    }
    if (Problem_Class() == Class_Ebener_Rahmen) {
        Queue_Draw_Imperfections(1);
        if (Chooser().load_image_key & Imperfection_Key_Bit) Draw_Current_Imperfections();
    }
    Draw_Plane_Wheel_Loads();
    Draw_Plane_Areas(1);
    Draw_Dxf_Template();
    // The rulers lie outside the drawing area.
    Push_Viewport(Viewport_Screen);
    Draw_Lineal();
    Pop_Viewport();
    Draw_Plane_Raster();
    pxFlsh();
    Pop_Viewport();
    Draw_Plane_Axis_Labels();
    Show_Construction_CS();
    Rebuild_Tree_Object_Items();
}
