// The controls of the graphic window's frame: the width the top bar reserves, the scroll area
// whose virtual size follows the picture of the current view, and the rotation that turns the
// view step by step while a rotation button is held.
// State: the scroll area's handle (positions: Scroll_Position of the graphic window).
// Called by the graphic window, the screen layout and the view refresh.
#pragma once

#include <cstdint>

#include "talmurix/objects/tlx_bounds.h"

// The frame sheet of the graphic window: a frameless sheet over the whole screen with the
// frame around the view, the six tool-bar buttons, the four rotation and four zoom buttons,
// the scroll area over the view with its two sliders, the pick toggle, the status line and
// the busy wheel; Close_Graphic_Window_Sheet removes it.
void Build_Graphic_Window_Sheet();
void Close_Graphic_Window_Sheet();
bool Graphic_Window_Sheet_Defined();

// 422 plus the window-kind symbol list.
int Top_Bar_Reserved_Width();

// The handles of the sheet's buttons, -1 while there are none: the tool-bar buttons 1 to 6,
// the zoom buttons 1 to 4 and the rotation buttons 0 to 3 (up, right, down, left).
int Tool_Bar_Button_Handle(int k);
int Zoom_Button_Handle(int k);
int Rotation_Button_Handle(int k);
// The pick toggle's handle, -1 while there is none.
int Pick_Toggle_Handle();
// The scroll area's handle, -1 while there is none.
int Scroll_Area_Handle();
void Set_Scroll_Area_Handle(int area);
// The scroll area's callback: type 1 sets reference and current position, 2 the current
// position, 0 paints the picture shifted when the position changed. Answers the type (type
// 0: 0).
int Scroll_Area_Callback(int type, int x, int y);

// The virtual size and origin for a picture over the pixel rectangle in a view area.
struct Scroll_Fit {
    int32_t width, height;  // virtual size (100 pixels more than the picture)
    int32_t x, y;           // origin
    int32_t margin;
};
Scroll_Fit Scroll_Area_Fit(const PixelRect& picture, const PixelRect& view);
// Adapts the scroll area to the current picture; nothing without a view or an area.
void Fit_Scroll_Area();

// Turns the current view while the left button is held: at once, then every 70 ms of script
// time, the elevation by a and the azimuth by b degrees (a negated when the mapping mirrors
// x, b when it mirrors y).
void Animate_Rotation(float a, float b);
