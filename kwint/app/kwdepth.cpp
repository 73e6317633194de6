#include "kwint/app/kwdepth.h"

#include <algorithm>

#include "kwint/app/kwcamera.h"
#include "kwint/geometry/kwline.h"
#include "kwint/modelling/kwmodel.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Depth_Slider_Geometry slider;
int green = -1, red = -1;

constexpr int Handle_W = 10, Handle_H = 13; // faces; the buttons are 14 x 17

void Paint_Track() {
    if (slider.track_bottom <= slider.track_top) return;
    const int keep = pxQFgc();
    const int x0 = slider.x + 4, x1 = slider.x + 9;
    const int t = slider.track_top, b = slider.track_bottom;
    const int up = std::clamp(slider.upper_top, t, b), low = std::clamp(slider.lower_top, t, b);
    pxFgc(red);
    if (up > t) pxRect(x0, t, x1, up - 1);
    if (low < b) pxRect(x0, low + 1, x1, b);
    pxFgc(green);
    if (low >= up) pxRect(x0, up, x1, low);
    pxFgc(keep);
}

// Follows the mouse with one handle while the left button is held; answers the handle's top at
// the release.
int Follow_Handle(int code) {
    const bool upper = code == 25;
    int top = upper ? slider.upper_top : slider.lower_top;
    const int lo = upper ? slider.track_top + 8 : slider.upper_top + 27;
    const int hi = upper ? slider.lower_top - 10 : slider.track_bottom + 9;
    const int button = upper ? slider.upper_button : slider.lower_button;
    while (M_LEFT) {
        if (!Wait_For_Mouse_Event()) break;
        top = std::clamp(M_YPOS, lo, std::max(lo, hi)) - 8;
        (upper ? slider.upper_top : slider.lower_top) = top;
        Paint_Track();
        Move_Single_Button_PS(button, slider.x, top);
        pxFlsh();
    }
    return top;
}

} // namespace

Depth_Range& Depth_Slider(void) {
    static Depth_Range range;
    return range;
}

void Depth_Limits(double* far_limit, double* near_limit) {
    const Depth_Range& r = Depth_Slider();
    *far_limit = r.largest - (r.largest - r.smallest) * r.upper;
    *near_limit = r.largest - (r.largest - r.smallest) * r.lower;
}

const Depth_Slider_Geometry& Depth_Slider_Place(void) {
    return slider;
}

void Create_Depth_Slider(int x, int top, int bottom) {
    // 1.
    green = Nearest_RGB_Color(0, 255, 0);
    red = Nearest_RGB_Color(255, 70, 70);
    const Depth_Range& r = Depth_Slider();
    slider.x = x, slider.track_top = top, slider.track_bottom = bottom - 17;
    const int length = slider.track_bottom - slider.track_top;
    slider.upper_top = top + int(length * (1 - r.upper));
    slider.lower_top = slider.track_bottom - int(length * r.lower);
    // 2.
    Draw_Funny_Area_to_PS(2, x + 3, slider.track_top, x + 10, slider.track_bottom, 0);
    Paint_Track();
    // 3.
    static const PSButtonImage face{Handle_W, Handle_H, 0, nullptr};
    slider.upper_button = Add_Single_Button_to_PS(x, slider.upper_top, 25, 1, 0, &face, 0);
    slider.lower_button = Add_Single_Button_to_PS(x, slider.lower_top, 26, 1, 0, &face, 0);
    Add_FireFunction_to_Single_Button_PS(slider.upper_button, Drag_Far_Handle);
    Add_FireFunction_to_Single_Button_PS(slider.lower_button, Drag_Near_Handle);
}

void Redraw_Depth_Slider(void) {
    if (!slider.upper_button) return;
    Draw_Funny_Area_to_PS(2, slider.x + 3, slider.track_top, slider.x + 10, slider.track_bottom,
                          0);
    Paint_Track();
    Move_Single_Button_PS(slider.upper_button, slider.x, slider.upper_top);
    Move_Single_Button_PS(slider.lower_button, slider.x, slider.lower_top);
}

void Drag_Far_Handle(void) {
    Release_Depth_Handle(25, Follow_Handle(25));
}

void Drag_Near_Handle(void) {
    Release_Depth_Handle(26, Follow_Handle(26));
}

void Release_Depth_Handle(int code, int handle_top) {
    Depth_Range& r = Depth_Slider();
    const double length = slider.track_bottom - slider.track_top;
    // 2, 3.
    if (code == 25) {
        slider.upper_top = handle_top;
        r.upper = length > 0 ? std::min(1.0, 1 - (handle_top - slider.track_top) / length) : 1.0;
    } else {
        slider.lower_top = handle_top;
        r.lower = length > 0 ? std::max(0.0, (slider.track_bottom - handle_top) / length) : 0.0;
    }
    // 4.
    Camera_State& c = Camera();
    Depth_Limits(&c.far_limit, &c.near_limit);
    if (code == 25 && c.near_limit - c.far_limit < 0.0001) {
        c.far_limit -= 0.0001;
        c.near_limit += 0.0001;
    }
    // 5.
    Project_All_Lines(c.far_limit, c.near_limit);
    Project_Area_Items();
    Redraw_View();
}
