// The drawing view: mapping, full view, zoom, history, scroll area, status strip, viewports.
#include "zepral/view/zep_view.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/vemowin/gfx.h"
#include "platform/vemowin/input.h"
#include "platform/vemowin/ui.h"
#include "vemoextr/dialog/textinput.h"

// Holds one view as a zoom factor, a scale in pixels per unit and a world centre, and maps between
// world and pixels from these. Set_World_Window stores the limits and Fit_View_To_Window derives
// scale, centre and visible span from them, so they run in that order before a mapping or zoom
// makes sense. Zooming and scrolling change zoom or centre and then call the redraw routine that
// was set; Sync_View_Scroll_Area passes a zoom on to the sliders. The status strip lies below the
// drawing area, so its routines set their own viewport and rely on the viewport stack to go back.
DxfView Dxf_View;
ZoomHistory Zoom_History;
ViewportStack Viewport_Stack;

static int Layout_Area[4] = {4, 60, 1002, 726};
static void (*Redraw_Fct)() = nullptr;
static int Area_Handle = -1, VSlider = -1, HSlider = -1, Area_Created = 0;
static int Status_X = 0, Status_Y = 0, Status_Width = 0;
static void Dxf_Reset_Viewport_Top();

static void Redraw()
{
    if (Redraw_Fct) Redraw_Fct();
}

// Layout_Area is the master copy that Fit_View_To_Window and Create_View_Area read again. The
// scale and centre_px keep their old values until the next Fit_View_To_Window.
void Set_Dxf_Drawing_Area(int left, int top, int right, int bottom)
{
    Layout_Area[0] = left;
    Layout_Area[1] = top;
    Layout_Area[2] = right;
    Layout_Area[3] = bottom;
    std::memcpy(Dxf_View.area, Layout_Area, sizeof Layout_Area);
}

void Set_Dxf_Redraw(void (*redraw)()) { Redraw_Fct = redraw; }
int Dxf_View_Area_Handle() { return Area_Handle; }

void Set_World_Window(double min_x, double min_y, double max_x, double max_y)
{
    double sx = max_x - min_x, sy = max_y - min_y;
    // A drawing without width or height takes the other span, or 1, so that the view can fit.
    if (!(sx > 0) && !(sy > 0)) sx = sy = 1;
    else if (!(sx > 0)) sx = sy;
    else if (!(sy > 0)) sy = sx;
    double mx = (min_x + max_x) / 2, my = (min_y + max_y) / 2;
    // Both branches give 1.1 times the span. With x from 0 to 100 and y fixed at 5, sy becomes
    // 100: x runs from -5 to 105 and y from 5 - 55 = -50 to 60.
    if (max_x - min_x > 0) {
        Dxf_View.world[0] = min_x - 0.05 * sx;
        Dxf_View.world[2] = max_x + 0.05 * sx;
    } else {
        Dxf_View.world[0] = mx - 0.55 * sx;
        Dxf_View.world[2] = mx + 0.55 * sx;
    }
    if (max_y - min_y > 0) {
        Dxf_View.world[1] = min_y - 0.05 * sy;
        Dxf_View.world[3] = max_y + 0.05 * sy;
    } else {
        Dxf_View.world[1] = my - 0.55 * sy;
        Dxf_View.world[3] = my + 0.55 * sy;
    }
}

void Fit_View_To_Window()
{
    DxfView& v = Dxf_View;
    std::memcpy(v.area, Layout_Area, sizeof Layout_Area);
    v.zoom = 1;
    v.centre[0] = (v.world[0] + v.world[2]) / 2;
    v.centre[1] = (v.world[1] + v.world[3]) / 2;
    double W = v.area[2] - v.area[0] - 9, H = v.area[3] - v.area[1] - 9;
    double dx = v.world[2] - v.world[0], dy = v.world[3] - v.world[1];
    if (!(dx > 0)) dx = 1;
    if (!(dy > 0)) dy = 1;
    if (W < 1) W = 1;
    if (H < 1) H = 1;
    // The smaller scale is taken so that both spans fit. The area 4, 60, 1002, 726 gives W = 989
    // and H = 657; for a world of 110 by 55, dy / dx = 0.5 is below H / W = 0.66, so base = 989 /
    // 110 = 8.99.
    v.base = (dy / dx > H / W) ? H / dy : W / dx;
    v.centre_px[0] = (v.area[0] + v.area[2]) / 2;
    v.centre_px[1] = (v.area[1] + v.area[3]) / 2;
    double x0, y0, x1, y1;
    // The mapping reads zoom, base, centre and centre_px, so this has to come after all of them
    // are set.
    Screen_To_World(v.area[0], v.area[1], &x0, &y0);
    Screen_To_World(v.area[2], v.area[3], &x1, &y1);
    v.visible[0] = std::fabs(x1 - x0);
    v.visible[1] = std::fabs(y1 - y0);
}

// Casting a double outside the range of int is undefined, so the value is limited first. The
// negated comparison also catches NaN.
static int Clamp_Pixel(double p)
{
    if (!(p <= 1000000.0)) p = p != p ? 0 : 1000000.0;  // NaN maps to 0
    if (p < -1000000.0) p = -1000000.0;
    return (int)p;  // towards zero
}

int World_X_To_Pixel(double x)
{
    const DxfView& v = Dxf_View;
    return Clamp_Pixel(v.zoom * v.base * (x - v.centre[0]) + v.centre_px[0]);
}

// Rows grow downwards while y grows upwards, hence centre minus y.
int World_Y_To_Pixel(double y)
{
    const DxfView& v = Dxf_View;
    return Clamp_Pixel(v.zoom * v.base * (v.centre[1] - y) + v.centre_px[1]);
}

void World_To_Screen(double x, double y, int* col, int* row)
{
    *col = World_X_To_Pixel(x);
    *row = World_Y_To_Pixel(y);
}

// Divides by zoom times base, so neither may be 0. World_X_To_Pixel and World_Y_To_Pixel cut off
// fractions, so a round trip can miss by a part of a pixel.
void Screen_To_World(int col, int row, double* x, double* y)
{
    const DxfView& v = Dxf_View;
    *x = v.centre[0] + (col - v.centre_px[0]) / (v.zoom * v.base);
    *y = v.centre[1] + (v.centre_px[1] - row) / (v.zoom * v.base);
}

void Push_Zoom_History()
{
    ZoomHistory& h = Zoom_History;
    // Index 0 leads to slot 1, 49 to 50, and 50 back to 1. With 50 views stored, the next slot
    // holds the oldest one, which is overwritten.
    h.index = h.index % 50 + 1;
    h.slot[h.index] = {Dxf_View.zoom, Dxf_View.centre[0], Dxf_View.centre[1]};
    if (h.count < 50) ++h.count;
}

void Dxf_Zoom_Back()
{
    // The ring holds the last 50 views; once they are all restored it is empty.
    ZoomHistory& h = Zoom_History;
    if (h.count == 0) return;
    const ZoomView& z = h.slot[h.index];
    Dxf_View.zoom = z.zoom;
    Dxf_View.centre[0] = z.cx;
    Dxf_View.centre[1] = z.cy;
    h.index = h.index == 1 ? 50 : h.index - 1;
    --h.count;
    Sync_View_Scroll_Area();
    Redraw();
}

void Show_Max_Zoom_Message()
{
    Init_Message();
    Fill_Message("maximaler");
    Fill_Message("Zoom-Faktor");
    Fill_Message("erreicht.");
    Draw_Message();
}

void Zoom_To_Pixel_Rectangle(int px0, int py0, int px1, int py1)
{
    if (px0 == px1 || py0 == py1) return;
    double x0, y0, x1, y1;
    // Both corners must be converted before zoom and centre change, as the mapping uses the
    // current view.
    Screen_To_World(px0, py0, &x0, &y0);
    Screen_To_World(px1, py1, &x1, &y1);
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    // The visible span belongs to zoom 1, so the result is an absolute zoom, not a factor on the
    // present one. A span of 120 by 80 and a rectangle of 30 by 10 give 4 and 8; the smaller, 4,
    // keeps the whole rectangle in view.
    double zx = Dxf_View.visible[0] / (x1 - x0), zy = Dxf_View.visible[1] / (y1 - y0);
    Dxf_View.zoom = zx < zy ? zx : zy;
    if (Dxf_View.zoom > 100.0) {
        Dxf_View.zoom = 100.0;
        Show_Max_Zoom_Message();
    }
    Dxf_View.centre[0] = (x0 + x1) / 2;
    Dxf_View.centre[1] = (y0 + y1) / 2;
    Sync_View_Scroll_Area();
    Redraw();
    msStCu(Dxf_View.centre_px[0], Dxf_View.centre_px[1]);
}

void Dxf_Zoom_Rectangle()
{
    Show_Status_Text("Bitte Zoom-Rechteck aufspannen");
    Push_Zoom_History();
    const int* a = Dxf_View.area;
    SetCrossCursorRectangle(a[0], a[1], a[2], a[3]);
    SetCrossCursorActivity(1);
    Push_Mouse_Move_Restriction();
    Pop_Mouse_Move_Restriction(a[0], a[1], a[2], a[3]);
    QRNMessage msg;
    InitQRNMessage(&msg, 0);
    int got = 0;
    while (!M_LEFT) {
        got = GetQRNMessage(QRN_EV_LEFT_DOWN | QRN_EV_KEY, &msg);
        if (got == 0 || (got & QRN_EV_KEY)) break;  // no more events, or a key: no zoom
    }
    SetCrossCursorActivity(0);
    // Without a pressed button both corners stay equal, and Zoom_To_Pixel_Rectangle returns
    // without changing the view.
    int x0 = M_XPOS, y0 = M_YPOS, x1 = x0, y1 = y0;
    if (M_LEFT) Drag_Rubber_Rectangle(x0, y0, &x1, &y1);
    Push_Mouse_Move_Restriction();
    Clear_Status_Text();
    Zoom_To_Pixel_Rectangle(x0, y0, x1, y1);
}

void Zoom_Full_View()
{
    Fit_View_To_Window();
    Sync_View_Scroll_Area();
    Redraw();
}

void Create_View_Area()
{
    std::memcpy(Dxf_View.area, Layout_Area, sizeof Layout_Area);
    const int* a = Dxf_View.area;
    if (!Area_Created) {
        Area_Handle = Add_Scrollable_Area_to_PS(a[0], a[1], a[2], a[3], 0, 0, 1, 1,
                                                View_Scroll_Callback, 0, 0);
        Resize_Origin_of_Scrollable_Area_PS(Area_Handle, 10, 10);
        VSlider = Add_VSlider_to_Scrollable_Area(Area_Handle, 5, 1, -1, 99);
        HSlider = Add_HSlider_to_Scrollable_Area(Area_Handle, 5, 1, -1, 99);
        // Set last, because View_Scroll_Callback and Sync_View_Scroll_Area do nothing while it is
        // 0.
        Area_Created = 1;
        return;
    }
    Change_Activity_PS(VSlider, -1);
    Change_Activity_PS(HSlider, -1);
    Reshape_Scrollable_Area_PS(Area_Handle, a[0], a[1], a[2], a[3], 5, 1, 5, 1);
    Sync_View_Scroll_Area();
}

// Makes the next Create_View_Area add a new area and sliders instead of reshaping the old ones.
void Reset_View_Area() { Area_Created = 0; }

void Sync_View_Scroll_Area()
{
    if (!Area_Created || Area_Handle < 0) return;
    const int* a = Dxf_View.area;
    int l = World_X_To_Pixel(Dxf_View.world[0]), t = World_Y_To_Pixel(Dxf_View.world[3]);
    int r = World_X_To_Pixel(Dxf_View.world[2]), b = World_Y_To_Pixel(Dxf_View.world[1]);
    Resize_Origin_of_Scrollable_Area_PS(Area_Handle, r - l, b - t);
    // The scroll position is the distance from the drawing's left and top edge to the area's: with
    // l = -496 and a[0] = 4 it is 500.
    Set_Scrollable_Area_PS(Area_Handle, a[0] - l, a[1] - t);
    int beyond = l < a[0] || t < a[1] || r > a[2] || b > a[3];
    Change_Activity_PS(VSlider, beyond ? 1 : -1);
    Change_Activity_PS(HSlider, beyond ? 1 : -1);
}

void View_Scroll_Callback(int area, int scroll_x, int scroll_y, int, int, int, int, int)
{
    if (area != Area_Handle || !Area_Created) return;
    Dxf_Push_Viewport(2);
    int px = World_X_To_Pixel(Dxf_View.world[0]), py = World_Y_To_Pixel(Dxf_View.world[3]);
    double zb = Dxf_View.zoom * Dxf_View.base;
    // px - area[0] is the negative of the old scroll position, so the sum is the distance
    // scrolled: from 500 to 520 the centre moves by 20 pixels, divided by zb. For y the sign
    // turns, as rows grow downwards.
    Dxf_View.centre[0] += (px - Dxf_View.area[0] + scroll_x) / zb;
    Dxf_View.centre[1] -= (py - Dxf_View.area[1] + scroll_y) / zb;
    Redraw();
    Dxf_Pop_Viewport();
}

// Must run before Show_Status_Text, which takes its text position from here. The width returns to
// 0 because the repainted strip holds no text.
void Draw_Status_Line()
{
    const int* a = Dxf_View.area;
    Dxf_Push_Viewport(1);
    pxFgc(BUTTON_CI);
    pxRect(a[0] - 1, a[3] + 24, a[2] + 17, a[3] + 39);
    pxFgc(MENUE_LIN_CI);
    pxLine(a[0] - 1, a[3] + 24, a[2] + 17, a[3] + 24);
    pxFgc(MENUE_SHAD_CI);
    pxLine(a[0] - 1, a[3] + 25, a[2] + 17, a[3] + 25);
    pxFgc(MENUE_SUN_CI);
    pxLine(a[0] - 1, a[3] + 39, a[2] + 17, a[3] + 39);
    Dxf_Pop_Viewport();
    Status_X = a[0] + 4;
    Status_Y = a[3] + 35;
    Status_Width = 0;
}

static void Erase_Status_Box()
{
    pxFgc(BUTTON_CI);
    pxRect(Status_X, Status_Y - 9, Status_X + Status_Width, Status_Y + 3);
}

void Show_Status_Text(const char* text)
{
    const int* a = Dxf_View.area;
    // Sets the viewport directly without a push; Dxf_Reset_Viewport_Top at the end brings back the
    // one in force.
    pxView(a[0], a[3] + 25, a[2] + 16, a[3] + 38);
    if (Status_Width) Erase_Status_Box();
    int step = RFONT_WIDTH + RFONT_SPACE;
    int x = Status_X, shown = 0;
    bool light = false;
    for (const char* p = text; *p; ++p) {
        // Bytes 1 and 2 switch the light background on and off and take no cell, so they do not
        // count towards Status_Width.
        if (*p == 1) {
            light = true;
            continue;
        }
        if (*p == 2) {
            light = false;
            continue;
        }
        if (light) {
            pxFgc(MENUE_SUN_CI);
            pxRect(x, Status_Y - 9, x + step - 1, Status_Y + 3);
        }
        pxFgc(0);
        pxText(x, Status_Y, p, 1);
        x += step;
        ++shown;
    }
    Status_Width = shown * step;
    Dxf_Reset_Viewport_Top();
}

void Clear_Status_Text()
{
    if (!Status_Width) return;
    const int* a = Dxf_View.area;
    pxView(a[0], a[3] + 25, a[2] + 16, a[3] + 38);
    Erase_Status_Box();
    Status_Width = 0;
    Dxf_Reset_Viewport_Top();
}

int Dxf_Text_Width(const char* text) { return pxQTxX(text, (int)std::strlen(text)); }

// Kind 1 is the whole screen, kind 2 the drawing area as it is now, not as it was at the push.
// Other kinds leave the viewport unchanged.
static void Set_Viewport_Of(int kind)
{
    if (kind == 1) pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    else if (kind == 2) pxView(Dxf_View.area[0], Dxf_View.area[1], Dxf_View.area[2], Dxf_View.area[3]);
}

static void Dxf_Reset_Viewport_Top()
{
    if (Viewport_Stack.count > 0) Set_Viewport_Of(Viewport_Stack.kind[Viewport_Stack.count - 1]);
    else Set_Viewport_Of(1);
}

void Dxf_Reset_Viewports()
{
    // The entry of kind 1 at the bottom gives balanced pushes and pops a viewport to return to.
    Viewport_Stack.count = 1;
    Viewport_Stack.kind[0] = 1;
    Set_Viewport_Of(1);
}

void Dxf_Push_Viewport(int kind)
{
    // The limit equals the size of the kind array; a push beyond it changes neither stack nor
    // viewport.
    if (Viewport_Stack.count >= 33) {
        std::printf("ViewPort Stack-Overflow\n");
        std::fflush(stdout);
        return;
    }
    Set_Viewport_Of(kind);
    Viewport_Stack.kind[Viewport_Stack.count++] = kind;
}

void Dxf_Pop_Viewport()
{
    if (Viewport_Stack.count <= 0) {
        std::printf("ViewPort Stack-Underflow\n");
        std::fflush(stdout);
        return;
    }
    --Viewport_Stack.count;
    if (Viewport_Stack.count > 0) Set_Viewport_Of(Viewport_Stack.kind[Viewport_Stack.count - 1]);
}
