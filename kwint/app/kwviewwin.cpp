#include "kwint/app/kwviewwin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwloadcase.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmsgline.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwsheet.h"
#include "kwint/app/kwtemplates.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpoint.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/lineal.h"
#include "vemowin/ui.h"

namespace {

View_Window view;

constexpr int Ring_Size = 50;
struct Ring_Entry {
    double Z, cx, cy;
};
Ring_Entry ring[Ring_Size];
int ring_index = 0, ring_wrapped = 0;

int scroll_area = 0, scroll_h = 0, scroll_v = 0;
int scroll_x = 0, scroll_y = 0; // the origin given to the area last

Sheet_Place memory_place; // where the user left the view memory

constexpr double Pixel_Limit = 1000000.0;

double Clip(double v) {
    return std::clamp(v, -Pixel_Limit, Pixel_Limit);
}

bool Plane_Editing() {
    return View_Mode() == 2;
}

bool Inside_Area(int x, int y) {
    return x >= view.left && x <= view.right && y >= view.top && y <= view.bottom;
}

// The frame for the scroll preview and the camera preview: the lines in exclusive-or.
void Draw_Wire_Frame() {
    Queue_Draw_Points(0);
    Draw_All_Lines(3);
}

} // namespace

View_Window& View_Win(void) {
    return view;
}

void World_To_Pixel_Exact(double x, double y, double* px, double* py) {
    const double k = view.Z * view.S;
    *px = k * (x - view.cx) + view.ox;
    *py = Plane_Editing() ? k * (y - view.cy) + view.oy : k * (-(y - view.cy)) + view.oy;
}

void World_To_Pixel(double x, double y, int* px, int* py) {
    double fx, fy;
    World_To_Pixel_Exact(x, y, &fx, &fy);
    *px = static_cast<int>(Clip(fx));
    *py = static_cast<int>(Clip(fy));
}

double Snap_To_Raster(double x, double x0, double dx) {
    return x0 + dx * std::round((x - x0) / dx);
}

void Pixel_To_World(int px, int py, double* x, double* y, int snap) {
    const double k = view.S * view.Z;
    *x = (px - view.ox) / k + view.cx;
    *y = Plane_Editing() ? (py - view.oy) / k + view.cy : -(py - view.oy) / k + view.cy;
    if (!snap) return;
    const Plane_Raster_Settings& r = Plane_Raster();
    // The nearest raster line on either side of the origin: a half step chosen by the sign of
    // the coordinate itself would send a point just right of a negative origin to the wrong line.
    if (r.snap && r.dx > 0) *x = Snap_To_Raster(*x, r.x0, r.dx);
    if (r.snap && r.dy > 0) *y = Snap_To_Raster(*y, r.y0, r.dy);
    if (r.template_snap) Snap_To_Template_Point(x, y);
}

double Pixel_To_Length(double pixels) {
    return pixels / (view.S * view.Z);
}

double Length_To_Pixel(double metres) {
    return view.Z * view.S * metres;
}

void Set_View_Extents(double x_min, double y_min, double x_max, double y_max) {
    view.x_min = x_min, view.y_min = y_min, view.x_max = x_max, view.y_max = y_max;
}

void Get_View_Extents(double* x_min, double* y_min, double* x_max, double* y_max) {
    *x_min = view.x_min, *y_min = view.y_min, *x_max = view.x_max, *y_max = view.y_max;
}

void Set_Drawing_Area_Rect(int left, int top, int right, int bottom) {
    view.left = left, view.top = top, view.right = right, view.bottom = bottom;
    Set_Drawing_Area(left, top, right, bottom);
}

void Fit_View_Scale(void) {
    view.Z = 1.0;
    view.cx = (view.x_min + view.x_max) * 0.5;
    view.cy = (view.y_min + view.y_max) * 0.5;
    const double H = view.bottom - view.top - 9, W = view.right - view.left - 9;
    const double dx = view.x_max - view.x_min, dy = view.y_max - view.y_min;
    view.S = dy / dx > H / W ? H / dy : W / dx;
    view.ox = (view.left + view.right) / 2;
    view.oy = (view.top + view.bottom) / 2;
    double xl, yt, xr, yb;
    Pixel_To_World(view.left, view.top, &xl, &yt, 0);
    Pixel_To_World(view.right, view.bottom, &xr, &yb, 0);
    view.visible_width = std::fabs(xr - xl);
    view.visible_height = std::fabs(yb - yt);
}

void Refit_If_Unzoomed(void) {
    if (view.Z == 1.0) Fit_View_Scale();
}

void Push_View(void) {
    if (ring_index == Ring_Size) {
        ring_index = 0;
        ring_wrapped = 1;
    }
    ring[ring_index++] = {view.Z, view.cx, view.cy};
}

void Zoom_Back(void) {
    if (ring_index == 0 && !ring_wrapped) return;
    if (ring_index == 0) {
        ring_index = Ring_Size;
        ring_wrapped = 0;
    }
    --ring_index;
    view.Z = ring[ring_index].Z, view.cx = ring[ring_index].cx, view.cy = ring[ring_index].cy;
    Update_View_Scrollbars();
    Redraw_View();
}

void Zoom_Fit(void) {
    Fit_View_Scale();
    Update_View_Scrollbars();
    Redraw_View();
}

static void Show_Max_Zoom_Message(void) {
    Init_Message();
    Fill_Message("maximaler");
    Fill_Message("Zoom-Faktor");
    Fill_Message("erreicht.");
    Draw_Message();
}

int kwint::Zoom_To_Pixel_Rectangle(int xa, int ya, int xb, int yb) {
    if (xa == xb || ya == yb) return 0;
    double x1, y1, x2, y2;
    Pixel_To_World(xa, ya, &x1, &y1, 0);
    Pixel_To_World(xb, yb, &x2, &y2, 0);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    view.Z = std::min(view.visible_width / (x2 - x1), view.visible_height / (y2 - y1));
    if (view.Z > 100.0) {
        view.Z = 100.0;
        Show_Max_Zoom_Message();
    }
    view.cx = (x1 + x2) * 0.5;
    view.cy = (y1 + y2) * 0.5;
    Update_View_Scrollbars();
    Redraw_View();
    return 1;
}

void Zoom_Rectangle(void) {
    Show_Message_Line("Bitte Zoom-Rechteck aufspannen");
    Push_View();
    SetCrossCursorColor(1);
    SetCrossCursorRectangle(view.left, view.top, view.right, view.bottom);
    SetCrossCursorActivity(1);
    Pop_Mouse_Move_Restriction(view.left, view.top, view.right, view.bottom);
    while (!M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            QRNSleep(5);
        }
    }
    SetCrossCursorActivity(0);
    const int xa = M_XPOS, ya = M_YPOS;
    int xb = xa, yb = ya;
    if (M_LEFT) Drag_Rubber_Rectangle(xa, ya, &xb, &yb);
    Push_Mouse_Move_Restriction();
    Clear_Message_Line();
    if (!kwint::Zoom_To_Pixel_Rectangle(xa, ya, xb, yb)) return;
    int px, py;
    World_To_Pixel(view.cx, view.cy, &px, &py);
    msStCu(px, py);
}

void Zoom_In_Step(void) {
    msStCu((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    Wheel_Zoom(1);
}

void Zoom_Out_Step(void) {
    msStCu((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    Wheel_Zoom(-1);
}

void Set_View_Scroll_Area(int area, int hslider, int vslider) {
    scroll_area = area;
    scroll_h = hslider, scroll_v = vslider;
}

void View_Scroll_Origin(int* x, int* y) {
    *x = scroll_x, *y = scroll_y;
}

void Update_View_Scrollbars(void) {
    int p1x, p1y, p2x, p2y;
    World_To_Pixel(view.x_min, view.y_min, &p1x, &p1y);
    World_To_Pixel(view.x_max, view.y_max, &p2x, &p2y);
    int width = p2x - p1x, height = p1y - p2y;
    if (Plane_Editing()) height = -height;
    scroll_x = view.left - p1x;
    scroll_y = Plane_Editing() ? view.top - p1y : view.top - p2y;
    if (!scroll_area) return;
    // The content box in pixels: the sliders are of use when it reaches beyond the area.
    const int cx0 = p1x, cx1 = p1x + width, cy0 = view.top - scroll_y, cy1 = cy0 + height;
    const bool beyond = cx0 < view.left || cx1 > view.right || cy0 < view.top || cy1 > view.bottom;
    Resize_Origin_of_Scrollable_Area_PS(scroll_area, std::max(width, 1), std::max(height, 1));
    Set_Scrollable_Area_PS(scroll_area, std::max(0, scroll_x), std::max(0, scroll_y));
    for (int slider : {scroll_h, scroll_v})
        if (slider) Change_Activity_PS(slider, beyond ? 1 : -1);
}

void Scroll_View_Preview(int origin_x, int origin_y) {
    Push_Viewport(Viewport_Drawing_Area);
    if (!view.scroll_preview) {
        Clear_Message_Line();
        Fill_Drawing_Area_Background();
        pxFgc(1);
        pxSBop(3);
        view.scroll_preview = 1;
    } else {
        pxSBop(3);
        Draw_Wire_Frame(); // erases the previous frame
    }
    const double k = view.S * view.Z;
    view.cx += (origin_x - scroll_x) / k;
    if (Plane_Editing())
        view.cy += (origin_y - scroll_y) / k;
    else
        view.cy -= (origin_y - scroll_y) / k;
    scroll_x = origin_x, scroll_y = origin_y;
    Draw_Wire_Frame();
    pxFlsh();
    Pop_Viewport();
    pxSBop(0);
}

void Pan_View_By_Drag(void) {
    if (!Inside_Area(M_XPOS, M_YPOS)) return;
    double px, py;
    Pixel_To_World(M_XPOS, M_YPOS, &px, &py, 0);
    const int cursor = plat::Input_Mouse_Cursor();
    setMouseCursor(12);
    while (M_LEFT) {
        if (!Get_Mouse_Event()) {
            if (plat::Input_Mouse_Exhausted()) break;
            QRNSleep(5);
            continue;
        }
        double qx, qy;
        Pixel_To_World(M_XPOS, M_YPOS, &qx, &qy, 0);
        view.cx -= qx - px;
        view.cy -= qy - py;
        Update_View_Scrollbars();
        Redraw_View();
        Pixel_To_World(M_XPOS, M_YPOS, &px, &py, 0);
    }
    setMouseCursor(cursor);
}

int Wheel_Zoom(int delta) {
    if (delta == 0 || !Inside_Area(M_XPOS, M_YPOS)) return 0;
    double mx, my;
    Pixel_To_World(M_XPOS, M_YPOS, &mx, &my, 0);
    const double f = delta > 0 ? 0.625 : 1.6;
    view.Z *= delta > 0 ? 1.6 : 0.625;
    view.cx = mx + (view.cx - mx) * f;
    view.cy = my + (view.cy - my) * f;
    if (view.Z < 1.0) Fit_View_Scale();
    Update_View_Scrollbars();
    Redraw_View();
    return 1;
}

int Wheel_Accept_Only(int delta) {
    return delta != 0 && Inside_Area(M_XPOS, M_YPOS) ? 1 : 0;
}

void Install_Wheel_Handler(void) {
    if (Problem_Class() == Class_Rotationsschale || Feature_Shortcuts())
        Set_MouseWheelFunction_to_PS(Wheel_Zoom);
    else
        Set_MouseWheelFunction_to_PS(Wheel_Accept_Only);
}

int Ruler_X_To_Pixel(double x) {
    return static_cast<int>(Clip(view.Z * view.S * (x - view.cx) + view.ox));
}
int Ruler_Y_To_Pixel(double y) {
    return static_cast<int>(Clip(view.Z * view.S * (y - view.cy) + view.oy));
}
static double Ruler_Pixel_To_X(int column) {
    return static_cast<float>((column - view.ox) / (view.S * view.Z) + view.cx);
}
static double Ruler_Pixel_To_Y(int row) {
    return static_cast<float>((row - view.oy) / (view.S * view.Z) + view.cy);
}

void Install_Ruler_Transform(void) {
    Set_Lineal_Transform(Ruler_X_To_Pixel, Ruler_Y_To_Pixel, Ruler_Pixel_To_X, Ruler_Pixel_To_Y);
}

View_Slot* Current_View_Slot(int create) {
    const int mode = Load_Display_Mode(), id = Chooser().current_id;
    if (mode != 1 && mode != 2) return nullptr;
    void* record = Einw_Record_Of_Id(mode, id);
    if (!record) return nullptr;
    void** attachment = mode == 1 ? &static_cast<EditorLastfall*>(record)->attachment
                                  : &static_cast<EditorImperfektion*>(record)->attachment;
    if (!*attachment && create) {
        // The editor releases the attachment with free().
        View_Slot* slot = static_cast<View_Slot*>(std::calloc(1, sizeof(View_Slot)));
        *attachment = slot;
    }
    return static_cast<View_Slot*>(*attachment);
}

void Apply_View_Memory_Choice(int choice) {
    Camera_State& c = Camera();
    Standard_View& sv = Standard_View_State();
    switch (choice) {
    case 1:
        std::copy(c.E, c.E + 3, sv.S);
        sv.set = 1;
        return;
    case 2:
        if (View_Slot* slot = Current_View_Slot(1)) {
            slot->valid = 1;
            std::copy(c.E, c.E + 3, slot->eye);
        }
        return;
    case 3:
        Reset_Default_Camera();
        break;
    case 4: {
        View_Slot* slot = Current_View_Slot(0);
        if (!slot || !slot->valid) return;
        std::copy(slot->eye, slot->eye + 3, c.E);
        break;
    }
    case 5:
        if (View_Slot* slot = Current_View_Slot(0)) slot->valid = 0;
        return;
    default:
        return;
    }
    Setup_3D_Camera();
    Fit_View_Scale();
    Update_View_Scrollbars();
    Redraw_View();
}

void Edit_View_Memory(void) {
    constexpr int W = 311, H = 235;
    const View_Slot* slot = Current_View_Slot(0);
    const bool loadcase = Current_View_Slot(0) != nullptr ||
                          ((Load_Display_Mode() == 1 || Load_Display_Mode() == 2) &&
                           Einw_Record_Of_Id(Load_Display_Mode(), Chooser().current_id));
    const bool valid = slot && slot->valid;
    const int enabled[5] = {1, loadcase ? 1 : -1, Standard_View_State().set ? 1 : -1,
                            valid ? 1 : -1, valid ? 1 : -1};
    static const char* const labels[5] = {"systembezogen speichern", "lastfallbezogen speichern",
                                          "systembezogen aktivieren", "lastfallbezogen aktivieren",
                                          "lastfallbezogen aufgeben"};
    static const PSButtonImage radio_face{11, 11, 0, nullptr};
    int x0, y0;
    Open_Sheet_At(memory_place, W, H, "Blickwinkelspeicher", 10, &x0, &y0);
    Set_Windows_Break_Button(2);
    Draw_Funny_Text_to_PS(x0 + 110, y0 + 44, "aktuellen Blickwinkel", 1, 0);
    Draw_Funny_Text_to_PS(x0 + 110, y0 + 112, "gespeicherte Blickwinkel", 1, 0);
    int radios[5];
    static const int rows[5] = {52, 72, 120, 140, 160};
    // The texts right of their buttons, in the face in which the longest ends inside the sheet.
    const int font = Fitting_RFont(0, labels[3], W - 110 - 20 - 6);
    for (int k = 0; k < 5; ++k) {
        radios[k] = Add_Single_Button_to_PS(x0 + 110, y0 + rows[k], 3 + k, enabled[k], 0,
                                            &radio_face, 0);
        Add_Aligned_Connected_Text_to_Button_of_PS(radios[k], labels[k], 20, 12, font);
    }
    Add_Single_Button_to_PS(x0 + 15, y0 + H - 30, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + W - 35, y0 + H - 30, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Help_to_PS(x0 + W / 2 - 10, y0 + H - 30, "#VIEWSTORAGE");
    Activate_Prop_Sheet();
    pxDrawTransparentDIB(Dlgkit_Picture("viewsave.bmp").c_str(), x0 + 10, y0 + 40, x0 + 100,
                         y0 + 190, 201, -1, 192, 192, 192);
    int choice = 1, code = 0;
    for (;;) {
        for (int k = 0; k < 5; ++k)
            Set_Button_Picture_PS(radios[k], k + 1 == choice ? Radio_Dot_Picture() : nullptr, BLACK_CI);
        code = Edit_Prop_Sheet();
        if (code >= 3 && code <= 7 && enabled[code - 3] == 1) {
            choice = code - 2;
        } else if (code == 1 || code == 2) {
            break;
        } else if (code == 0 && plat::Input_Exhausted()) {
            code = 2;
            break;
        }
    }
    Keep_Sheet_Place(memory_place, x0, y0, W, H);
    Undefine_Prop_Sheet();
    if (code == 1) Apply_View_Memory_Choice(choice);
}

void Apply_Loadcase_View(void) {
    const View_Slot* slot = Current_View_Slot(0);
    if (slot && slot->valid)
        std::copy(slot->eye, slot->eye + 3, Camera().E);
    else
        Reset_Default_Camera();
}
