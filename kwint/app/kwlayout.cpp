#include "kwint/app/kwlayout.h"

#include <algorithm>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdepth.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwviewwin.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

Main_Layout_State layout;

// The splitter bar at x over the work area: its strip cleared, the raised bar, its escape area
// and its resize-cursor area.
void Draw_Splitter(int x) {
    const int keep = pxQFgc();
    pxFgc(MENUE_CI);
    pxRect(x - 6, layout.work_top, x + 5, layout.work_bottom);
    pxFgc(keep);
    Draw_Funny_Area_to_PS(1, x - 2, layout.work_top, x + 2, layout.work_bottom, 1);
    Reshape_Escape_Area_PS(layout.splitter_escape, x - 3, layout.work_top, x + 3,
                           layout.work_bottom);
    Reshape_Cursor_Area_PS(layout.splitter_cursor, x - 3, layout.work_top, x + 3,
                           layout.work_bottom);
}

// The rectangle the view draws in: the drawing area less its scroll bars.
void Fit_Drawing_Controls() {
    const Main_Layout_State& L = layout;
    Reshape_Escape_Area_PS(L.area_escape, L.left, L.top, L.right - 18, L.bottom - 18);
    if (L.scroll_area)
        Reshape_Scrollable_Area_PS(L.scroll_area, L.left, L.top, L.right - 18, L.bottom - 18, 0, 0,
                                   0, 0);
}

} // namespace

Main_Layout_State& Main_Layout(void) {
    return layout;
}

int Columns_Left(void) {
    return layout.columns_left > 0 ? layout.columns_left : NPIXEL_X - 124;
}

int Work_Area_Right(void) {
    return std::min(NPIXEL_X - 127, Columns_Left() - 1);
}

int Splitter_Limit(void) {
    return std::min(layout.right + 18, Columns_Left() - 6);
}

void Clear_Main_Work_Area(void) {
    const int keep = pxQFgc();
    pxFgc(MENUE_CI);
    pxRect(0, 40, Work_Area_Right(), NPIXEL_Y - 28);
    pxFgc(BLACK_CI);
    pxLine(0, 38, Work_Area_Right(), 38);
    pxFgc(keep);
}

int Layout_State_Of(int splitter) {
    if (splitter < layout.tree_left + 60) return Layout_Drawing_Only;
    if (splitter > layout.right - 60) return Layout_Tree_Only;
    return Layout_Side_By_Side;
}

void Init_Main_Layout(int button_bar) {
    const int W = NPIXEL_X, H = NPIXEL_Y;
    // 1.
    // The bar itself is drawn by the layout at the stored position (a bar kept with the sheet
    // would come back at 222 whenever the sheet is drawn anew).
    layout.work_top = 39, layout.work_bottom = H - 28;
    layout.splitter_escape = Add_Escape_Area_to_PS(219, layout.work_top, 225, layout.work_bottom,
                                                   1, 60);
    layout.splitter_cursor = Add_Cursor_Area_to_PS(219, layout.work_top, 225, layout.work_bottom,
                                                   Splitter_Cursor);
    // 2.
    layout.left = 231, layout.top = 45 + button_bar, layout.right = W - 148, layout.bottom = H - 50;
    layout.columns_left = 0; // the main menu gives its columns' place after this
    Set_Drawing_Area(layout.left, layout.top, layout.right - 18, layout.bottom - 18);
    // 3.
    layout.tree_left = -5, layout.tree_right = 219, layout.tree_top = 36,
    layout.tree_bottom = H - 28;
    // 4.
    Set_Window_Split(Splitter_Position(), Layout_State_Of(Splitter_Position()));
}

void Layout_Main_Window(void) {
    Main_Layout_State& L = layout;
    const int H = NPIXEL_Y, state = Window_Layout();
    const int ruler = View_Mode() == 2 ? 14 : 0;
    int x = Splitter_Position();
    // 1.
    if (state == Layout_Drawing_Only) {
        x = 5;
        L.left = x + 9 + ruler;
        Deactivate_Model_Tree();
    } else if (state == Layout_Side_By_Side) {
        L.left = x + 9 + ruler;
        L.tree_right = x - 3;
    } else {
        x = Splitter_Limit();
        L.tree_right = x - 3;
    }
    Set_Window_Split(x, state);
    // 2. The part of the work area the layout owns: tree, splitter and drawing area, up to the
    // button columns.
    Clear_Main_Work_Area();
    if (state == Layout_Tree_Only) {
        const int keep = pxQFgc();
        pxFgc(BLACK_CI);
        const int line = std::min(NPIXEL_X - 125, Columns_Left() - 1);
        pxLine(line, 40, line, H - 28);
        pxFgc(keep);
    }
    if (state != Layout_Tree_Only) {
        Draw_Funny_Area_to_PS(2, L.left - 2, L.top - 2, L.right + 2, L.bottom + 2, 0);
        Fit_Drawing_Controls();
        Set_Work_Area_Activity(1);
    } else {
        Set_Work_Area_Activity(0);
    }
    if (state != Layout_Drawing_Only) {
        Set_Model_Tree_Panel(L.tree_left, L.tree_top, L.tree_right, L.tree_bottom);
        Activate_Model_Tree();
    }
    // 3.
    Draw_Splitter(x);
    // 4.
    if (state != Layout_Tree_Only && View_Mode() == 2) {
        Draw_Plane_Header();
        Set_Plane_Ruler_Viewport();
    }
    // 5.
    Set_Drawing_Area_Rect(L.left, L.top, L.right - 18, L.bottom - 18);
    Reset_Pick_Objects(L.left, L.top, L.right - 18, L.bottom - 18);
    Fit_View_Scale();
    Update_View_Scrollbars();
    Redraw_View();
}

void Drag_Window_Splitter(void) {
    int x = Splitter_Position();
    const int keep = pxQFgc();
    while (M_LEFT) {
        if (!Wait_For_Mouse_Event()) break;
        const int next = std::clamp(M_XPOS, 5, Splitter_Limit());
        if (next == x) continue;
        // The moving bar, with its shading, over what it passes.
        pxFgc(MENUE_CI);
        pxRect(x - 2, layout.work_top, x + 2, layout.work_bottom);
        x = next;
        pxFgc(Nearest_RGB_Color(128, 128, 128));
        pxRect(x - 2, layout.work_top, x + 2, layout.work_bottom);
        pxFlsh();
    }
    pxFgc(keep);
    Release_Window_Splitter(x);
}

void Release_Window_Splitter(int x) {
    Set_Window_Split(x, Layout_State_Of(x));
    Layout_Main_Window();
}

void Set_Work_Area_Activity(int on) {
    const Main_Layout_State& L = layout;
    for (int handle : {L.area_escape, L.scroll_area, L.hslider, L.vslider})
        if (handle) Change_Activity_PS(handle, on ? 1 : 0);
    if (Window_Layout() == Layout_Tree_Only) Redraw_Depth_Slider();
    const int activity = on ? 1 : -1;
    for (int code : {11, 12, 13})
        Set_Button_Activity(code, activity);
    if (View_Mode() != 2)
        for (int code : {25, 26, 27, 28, 29, 30, 31, 32, 33, 34})
            Set_Button_Activity(code, activity);
}
