// The graphic window's scroll area and rotation buttons.
#include "talmurix/app/tlx_toolbar.h"

#include <algorithm>
#include <cmath>

#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/present/tlx_legends.h"
#include "talmurix/present/tlx_picture.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/app/tlx_topbar.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {
// Builds and closes the sheet of the graphic window, with its scroll area, tool, zoom and rotation
// buttons and pick toggle, and keeps their handles here, where -1 stands for none. Scrolling
// reaches Scroll_Area_Callback, which redraws the picture shifted by the distance from the
// reference position in Scroll_Position; Fit_Scroll_Area sets that reference from the picture's
// extent. A held rotation button runs Animate_Rotation until it is released.
// Build_Graphic_Window_Sheet must come before the handles are of use, and
// Close_Graphic_Window_Sheet resets them.
int scroll_area = -1;
int pick_toggle = -1;
// Lets Close_Graphic_Window_Sheet be called without a sheet, or twice, with no effect.
bool sheet_defined = false;
constexpr int Pick_Toggle_Action = 30;
// Entry 0 stays unused, because tool and zoom buttons are numbered from 1; the rotation buttons
// are numbered from 0.
int tool_buttons[7] = {-1, -1, -1, -1, -1, -1, -1};
int zoom_buttons[5] = {-1, -1, -1, -1, -1};
int rotation_buttons[4] = {-1, -1, -1, -1};

// The 32 x 32 faces of the tool-bar and zoom buttons: plain, 28 x 28 inside the frame.
const unsigned char Plain_Face_Bits[4 * 28] = {};
const PSButtonImage Plain_Face{28, 28, 4, Plain_Face_Bits};
// The 11 x 11 rotation buttons: an arrow of 7 x 7 pixels inside the frame.
const unsigned char Arrow_Up[7] = {0x10, 0x38, 0x7C, 0xFE, 0x38, 0x38, 0x38};
const unsigned char Arrow_Down[7] = {0x38, 0x38, 0x38, 0xFE, 0x7C, 0x38, 0x10};
const unsigned char Arrow_Left[7] = {0x10, 0x30, 0x7E, 0xFE, 0x7E, 0x30, 0x10};
const unsigned char Arrow_Right[7] = {0x10, 0x18, 0xFC, 0xFE, 0xFC, 0x18, 0x10};
// The order up, right, down, left is shared with the positions and fire functions in
// Build_Graphic_Window_Sheet, which use one index for all of them.
const PSButtonImage Arrows[4] = {
    {7, 7, 1, Arrow_Up}, {7, 7, 1, Arrow_Right}, {7, 7, 1, Arrow_Down}, {7, 7, 1, Arrow_Left}};

void Rotate_Up() { Animate_Rotation(-5, 0); }
void Rotate_Right() { Animate_Rotation(0, -5); }
void Rotate_Down() { Animate_Rotation(5, 0); }
void Rotate_Left() { Animate_Rotation(0, 5); }

int Plain_Button(int x, int y, int action, const PSButtonImage* face) {
    const int h = Add_Single_Button_to_PS(x, y, action, 1, 0, face, 0);
    // Failed handles of 0 or less become -1, so callers need only one test.
    if (h <= 0) return -1;
    Change_Action_State_PS(h, 0);
    Reset_Button_Frame(h);
    return h;
}
// The toggle's face: 22 x 22 inside its frame, left plain; its picture is drawn over it.
const unsigned char Pick_Face_Bits[3 * 22] = {};
const PSButtonImage Pick_Face{22, 22, 3, Pick_Face_Bits};
constexpr int Rotation_Period = 70;  // milliseconds between two steps
constexpr int View_Inset = 2;
constexpr int Busy_Wheel_Size = 14;

// The area's drawing: a position the user scrolled to shows the picture shifted.
void Draw_Scroll_Area(int, int x, int y, int, int, int, int, int) {
    Scroll_Area_Callback(0, x, y);
}
} // namespace

void Build_Graphic_Window_Sheet() {
    const PixelRect& S = Screen_Layout.Screen_Area;
    const PixelRect& V = Screen_Layout.View_Area;
    pxView(S.x0, S.y0, S.x1, S.y1);
    const int buffer = pxBuff(-1);
    pxFgc(GetQRNColor(-1));
    pxRect(S.x0, S.y0, S.x1, S.y1);
    Define_Prop_Sheet(S.x0, S.y0, S.x1, S.y1, 0, 0, "", 40, -2);
    Draw_Funny_Area_to_PS(4, V.x0 - View_Inset, V.y0 - View_Inset, V.x1 + View_Inset,
                          V.y1 + View_Inset, 0);
    // The scroll range starts out as large as the view itself: a view from 0 to 799 gives 800.
    // Fit_Scroll_Area enlarges it once a picture is there.
    scroll_area = Add_Scrollable_Area_to_PS(V.x0, V.y0, V.x1, V.y1, 1, 0, V.x1 - V.x0 + 1,
                                            V.y1 - V.y0 + 1, Draw_Scroll_Area, 0, 1);
    if (scroll_area > 0) {
        Add_VSlider_to_Scrollable_Area(scroll_area, 5, 1, 1, 0);
        Add_HSlider_to_Scrollable_Area(scroll_area, 5, 1, 1, 0);
    } else {
        // Fit_Scroll_Area tests for a negative handle, so a 0 must not be kept.
        scroll_area = -1;
    }
    // The tool bar: six buttons from the top-left button origin.
    PixelPoint origin;
    Top_Bar_Button_Origin(&origin, 0);
    // Buttons stand 37 pixels apart and carry the action codes 1 to 6. The sixth starts at
    // origin.x + 185, so the strip of faces taken below ends at origin.x + 220.
    for (int k = 0; k < 6; ++k)
        tool_buttons[k + 1] = Plain_Button(origin.x + 37 * k, origin.y + 2, k + 1, &Plain_Face);
    Take_Picture_Faces("tlxbuts2.bmp", origin.x, origin.y + 2, origin.x + 220, origin.y + 37,
                       tool_buttons + 1, 6);
    // Rotation and zoom buttons left of the window-kind symbol list.
    const int E = origin.y, F = Screen_Layout.Symbol_List_Origin.x;
    // A cross of four around the globe. With F = 500 and E = 10, up is at 465, 8, right at 481,
    // 23, down at 465, 38 and left at 450, 23.
    const int rx[4] = {F - 35, F - 19, F - 35, F - 50}, ry[4] = {E - 2, E + 13, E + 28, E + 13};
    void (*fires[4])() = {Rotate_Up, Rotate_Right, Rotate_Down, Rotate_Left};
    for (int k = 0; k < 4; ++k) {
        rotation_buttons[k] = Plain_Button(rx[k], ry[k], 11 + k, &Arrows[k]);
        if (rotation_buttons[k] > 0) Add_FireFunction_to_Single_Button_PS(rotation_buttons[k], fires[k]);
    }
    // Placed from right to left: button 1 starts at F - 89 and button 4 at F - 200, the left edge
    // of the strip that supplies their faces.
    for (int k = 1; k <= 4; ++k)
        zoom_buttons[k] = Plain_Button(F - 52 - 37 * k, E + 2, 20 + k, &Plain_Face);
    Take_Picture_Faces("tlxzoom.bmp", F - 200, E + 2, F - 54, E + 37, zoom_buttons + 1, 4);
    // The window kinds: a choice ends the window, and the main loop runs the chosen one.
    Add_Window_Symbol_List(0);
    const PixelPoint& p = Screen_Layout.Pick_Button_Origin;
    pick_toggle = Add_Single_Button_to_PS(p.x - 1, p.y, Pick_Toggle_Action, Pick_Toggle_State(),
                                          1, &Pick_Face, 0);
    if (pick_toggle <= 0) pick_toggle = -1;
    if (pick_toggle > 0) {
        Change_Action_State_PS(pick_toggle, 0);
        Reset_Button_Frame(pick_toggle);
    }
    // The result-set choice in the top field.
    const PixelRect& field = Screen_Layout.Top_Field_Area;
    Layer_Panel_Build(field.x0, field.y0, field.x1, field.y1);
    sheet_defined = true;
    Activate_Prop_Sheet();
    // The globe between the rotation buttons (its red transparent), the buttons drawn over it.
    if (pxDrawTransparentDIB((Viewer_Frame.programFolder + "/tlxrot3d.bmp").c_str(), F - 47, E,
                             F - 8, E + 39, 210, -1, 255, 0, 0) == 0)
        for (int h : rotation_buttons)
            if (h > 0) Change_Activity_PS(h, ActivState_of_Button_PS(h));
    // Drawn after the sheet is activated, since the toggle's own face is plain.
    Draw_Pick_Toggle();
    Place_Status_Line();
    Show_Group_Status_Line(nullptr);
    const PixelPoint& b = Screen_Layout.Busy_Wheel_Origin;
    Draw_Busy_Wheel_Raised(0, b.x, b.y, Busy_Wheel_Size);
    Start_Busy_Wheel(0, 0, Busy_Wheel_Size);
    // Drops the position and size remembered for an earlier sheet's scroll area.
    Scroll_Position = Scroll_State();
    // The floating windows of the current display properties are made, and shown by the
    // window's first pass.
    Open_All_Legend_Windows();
    // Makes the view draw itself into the new sheet.
    if (Current_Graphic_View) Current_Graphic_View->dirty = 1;
    pxBuff(buffer);
}

void Close_Graphic_Window_Sheet() {
    if (!sheet_defined) return;
    Reset_Layer_Menu();
    Draw_Busy_Wheel_Pressed(0);
    Undefine_Prop_Sheet();
    scroll_area = -1;
    pick_toggle = -1;
    for (int& h : tool_buttons) h = -1;
    for (int& h : zoom_buttons) h = -1;
    for (int& h : rotation_buttons) h = -1;
    sheet_defined = false;
}

bool Graphic_Window_Sheet_Defined() { return sheet_defined; }

int Top_Bar_Reserved_Width() { return 422 + Symbol_List_Width(); }

int Pick_Toggle_Handle() { return pick_toggle; }
int Tool_Bar_Button_Handle(int k) { return k >= 1 && k <= 6 ? tool_buttons[k] : -1; }
int Zoom_Button_Handle(int k) { return k >= 1 && k <= 4 ? zoom_buttons[k] : -1; }
int Rotation_Button_Handle(int k) { return k >= 0 && k <= 3 ? rotation_buttons[k] : -1; }
int Scroll_Area_Handle() { return scroll_area; }
void Set_Scroll_Area_Handle(int area) { scroll_area = area; }

// Type 1 sets position and reference, type 2 the position alone, and type 0 draws the picture at a
// new position.
int Scroll_Area_Callback(int type, int x, int y) {
    Scroll_State& s = Scroll_Position;
    switch (type) {
    case 1:
        s.refX = s.x = x;
        s.refY = s.y = y;
        return type;
    case 2:
        s.x = x;
        s.y = y;
        return type;
    case 0:
        // An unchanged position draws nothing, so a mere refresh of the area costs no redraw.
        if (x == s.x && y == s.y) return 0;
        s.x = x;
        s.y = y;
        if (ViewProps* view = Current_Graphic_View) {
            const int16_t ox = view->pixelOffsetX, oy = view->pixelOffsetY;
            // The shift is measured from the reference, not from the last position. With offset 5,
            // refX 100 and x 130 the picture is drawn at -25, and the offset goes back to 5
            // afterwards, so shifts never add up.
            view->pixelOffsetX = int16_t(ox + s.refX - x);
            view->pixelOffsetY = int16_t(oy + s.refY - y);
            Quick_Redraw_View(view, false);
            view->pixelOffsetX = ox;
            view->pixelOffsetY = oy;
        }
        return 0;
    default:
        return type;
    }
}

// Pads a picture smaller than the view to the view's size, centred, then adds a margin. For a
// picture 300 to 500 by 250 to 350 in a view 0 to 799 by 0 to 599, the padding is 300 and 250 per
// side, giving 801 by 601. The margin is 100, the result 901 by 701 at position 100, 100.
Scroll_Fit Scroll_Area_Fit(const PixelRect& p, const PixelRect& v) {
    const int w = p.x1 - p.x0, h = p.y1 - p.y0;
    const int W = v.x1 - v.x0, H = v.y1 - v.y0;
    int width = w + 1, left = p.x0, height = h + 1, top = p.y0;
    if (w < W) {
        // Rounded up, so that the padded width never falls short of the view's.
        const int s = (W - w + 1) / 2;
        left -= s;
        width += 2 * s;
    }
    if (h < H) {
        const int s = (H - h + 1) / 2;
        top -= s;
        height += 2 * s;
    }
    const int margin = std::max(int(0.1 * std::max(width, height)), 100);
    return {width + 100, height + 100, std::max(0, v.x0 - (left - margin)),
            std::max(0, v.y0 - (top - margin)), margin};
}

void Fit_Scroll_Area() {
    ViewProps* view = Current_Graphic_View;
    if (!view || scroll_area < 0 || !view->picture) return;
    // The extent is that of the picture brought up to date.
    Picture_Update(view->picture);
    Vec3 lo, hi;
    view->getExtent(lo, hi, 0);
    const PixelMapping& m = view->picture->mapping;
    const PixelPoint a = Mapping_World_To_Pixel(m, Vec2{lo.x, lo.y});
    const PixelPoint b = Mapping_World_To_Pixel(m, Vec2{hi.x, hi.y});
    // The corners are sorted, because the mapping may turn an axis round and swap low and high.
    const PixelRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y), 0};
    const Scroll_Fit fit = Scroll_Area_Fit(r, Screen_Layout.View_Area);
    Scroll_State& s = Scroll_Position;
    // Compared with the reference, so a position the user merely scrolled to does not cause a new
    // fit.
    if (fit.width == s.width && fit.height == s.height && fit.x == s.refX && fit.y == s.refY)
        return;
    s.width = fit.width;
    s.height = fit.height;
    // The size goes first, because the position is limited to the area's range.
    Resize_Origin_of_Scrollable_Area_PS(scroll_area, fit.width, fit.height);
    Set_Scrollable_Area_PS(scroll_area, fit.x, fit.y);
    // The area keeps its position within its range: the world window corresponds to the
    // position it took, so that fitting never shifts the picture.
    int x = fit.x, y = fit.y;
    Inquire_Scrollable_Area_PS(scroll_area, &x, &y);
    s.refX = s.x = x;
    s.refY = s.y = y;
    // Comes after the position is stored, so a drawing call for that same position returns at
    // once.
    Refresh_Scrollable_Area_PS(scroll_area);
}

// Runs inside the button's fire function for as long as the left mouse button is held. The angles
// are kept in local copies and written to the system properties at each step, followed by a quick
// redraw.
void Animate_Rotation(float a, float b) {
    ViewProps* view = Current_Graphic_View;
    if (!view || !view->picture || !view->systemProps) return;
    const int32_t flags = view->picture->mapping.flags;
    // A mirrored axis reverses the sense of the turn, so the sign is changed to match what is
    // seen.
    if (flags & Mapping_Flip_X) a = -a;
    if (flags & Mapping_Flip_Y) b = -b;
    SystemProps& s = *view->systemProps;
    float azimuth = s.azimuth, elevation = s.inclination;
    // The first step comes at once.
    int64_t t = plat::Script_Clock() - Rotation_Period;
    for (;;) {
        Get_Mouse_Event();
        if (!M_LEFT) break;
        if (plat::Script_Clock() - t < Rotation_Period) {
            plat::Script_Wait(5);
            continue;
        }
        Turn_View_Angles(&azimuth, &elevation, b, a);
        s.azimuth = azimuth;
        s.inclination = elevation;
        view->updateTransforms();
        Quick_Redraw_View(view, true);
        // Taken after the drawing, so the 70 milliseconds are a pause between steps: a redraw of
        // 30 gives a step about every 100.
        t = plat::Script_Clock();
    }
    // The steps used the quick redraw; this asks for a regular one after release.
    view->dirty = 1;
}
