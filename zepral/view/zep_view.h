// The drawing view of the DXF filter: drawing coordinates to pixels and back, the full view,
// zoom to a dragged rectangle with a history of the last 50 views, the scrollable drawing area
// with its sliders, the status strip under the drawing and the stack of viewports.
// The rubber rectangle of the zoom is the dialog kit's Drag_Rubber_Rectangle.
// State: the one view of the program.
#pragma once

#include <cstdint>

struct DxfView {
    double world[4] = {0, 0, 1, 1};  // min x, min y, max x, max y
    int area[4] = {0, 0, 0, 0};      // left, top, right, bottom pixel of the drawing area
    int centre_px[2] = {0, 0};
    double base = 1;
    double zoom = 1;
    double centre[2] = {0, 0};
    double visible[2] = {0, 0};      // width and height at zoom 1
};
extern DxfView Dxf_View;

struct ZoomView {
    double zoom, cx, cy;
};
struct ZoomHistory {
    ZoomView slot[51];  // slots 1 to 50
    int index = 0;  // slot of the newest view (0 before the first)
    int count = 0;  // views stored, at most 50
};
extern ZoomHistory Zoom_History;

struct ViewportStack {
    int kind[33];
    int count = 0;
};
extern ViewportStack Viewport_Stack;

// The rectangle of the drawing area as the main window lays it out (left, top, right, bottom).
void Set_Dxf_Drawing_Area(int left, int top, int right, int bottom);
// The routine that redraws the drawing (the main window's).
void Set_Dxf_Redraw(void (*redraw)());

void Set_World_Window(double min_x, double min_y, double max_x, double max_y);
void Fit_View_To_Window();
int World_X_To_Pixel(double x);
int World_Y_To_Pixel(double y);
void World_To_Screen(double x, double y, int* col, int* row);
void Screen_To_World(int col, int row, double* x, double* y);
void Dxf_Zoom_Rectangle();
// The zoom to the rectangle between two pixels, after the rectangle was dragged.
void Zoom_To_Pixel_Rectangle(int x0, int y0, int x1, int y1);
void Dxf_Zoom_Back();
void Zoom_Full_View();
void Push_Zoom_History();
void Create_View_Area();
void Reset_View_Area();
void Sync_View_Scroll_Area();
void View_Scroll_Callback(int area, int scroll_x, int scroll_y, int left, int top, int right,
                          int bottom, int data);
void Draw_Status_Line();
void Show_Status_Text(const char* text);
void Clear_Status_Text();
void Show_Max_Zoom_Message();
int Dxf_Text_Width(const char* text);
void Dxf_Push_Viewport(int kind);
void Dxf_Pop_Viewport();
void Dxf_Reset_Viewports();
// The handles of the scrollable area and its sliders (-1 before the area exists).
int Dxf_View_Area_Handle();
