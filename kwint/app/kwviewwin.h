// The view window of the drawing area: the one transform from view coordinates (metres: the
// camera's projected u, v in 3D, the plane's local x, y in plane editing) to pixels, its inverse
// with raster snapping, fitting, zooming by rectangle, by wheel and back through a ring of 50
// views, panning by drag and by the scroll bars, the rulers' transforms, and the view memory
// (the standard view and one view per load case and imperfection).
// State: the view window record, the view ring, the scrollable area and sheet centre of the
// view memory. Called by the camera, the main menu, plane editing and every drawing routine.
#pragma once

struct View_Window {
    double Z = 1.0; // zoom factor; 1 fits the model
    double S = 1.0; // pixels per metre at Z = 1
    int ox = 0, oy = 0;
    double cx = 0, cy = 0;
    double x_min = -1, y_min = -1, x_max = 1, y_max = 1;
    double visible_width = 0, visible_height = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int scroll_preview = 0;
};

View_Window& View_Win(void);

// Pixels of a view point, cut to +-1 000 000 and truncated; the same unclipped as doubles.
void World_To_Pixel(double x, double y, int* px, int* py);
void World_To_Pixel_Exact(double x, double y, double* px, double* py);
// The view point of a pixel; with snap, on the raster of the active plane when it snaps.
void Pixel_To_World(int px, int py, double* x, double* y, int snap);
// The raster point nearest to x: x0 + dx * round((x - x0) / dx).
double Snap_To_Raster(double x, double x0, double dx);
double Pixel_To_Length(double pixels);
double Length_To_Pixel(double metres);

void Set_View_Extents(double x_min, double y_min, double x_max, double y_max);
void Get_View_Extents(double* x_min, double* y_min, double* x_max, double* y_max);
void Set_Drawing_Area_Rect(int left, int top, int right, int bottom);
void Fit_View_Scale(void);
void Refit_If_Unzoomed(void);

// The view ring and the zoom commands.
void Push_View(void);
void Zoom_Back(void);
void Zoom_Fit(void);
void Zoom_Rectangle(void);
namespace kwint {
// The zoom of the rectangle between two pixel corners (no mouse): 0 for an empty rectangle.
int Zoom_To_Pixel_Rectangle(int xa, int ya, int xb, int yb);
} // namespace kwint
// "Zoom größer" and "Zoom kleiner" of the frame menu: one wheel step about the area's middle.
void Zoom_In_Step(void);
void Zoom_Out_Step(void);

// The scrollable area of the drawing area with its two sliders (0: none) and the scroll bars
// from the view.
void Set_View_Scroll_Area(int area, int hslider, int vslider);
void Update_View_Scrollbars(void);
// The scroll origin the view window gave the area last.
void View_Scroll_Origin(int* x, int* y);
// A scroll bar was dragged to the new content origin: the wire-frame preview.
void Scroll_View_Preview(int origin_x, int origin_y);
void Pan_View_By_Drag(void);
// The wheel functions of the main sheet; 1 when they took the event.
int Wheel_Zoom(int delta);
int Wheel_Accept_Only(int delta);
void Install_Wheel_Handler(void);

// The rulers of plane editing.
void Install_Ruler_Transform(void);
int Ruler_X_To_Pixel(double x);
int Ruler_Y_To_Pixel(double y);

// The sheet "Blickwinkelspeicher" and the eye point of the current load case's view.
void Edit_View_Memory(void);
// Choice 1 .. 5 of the view memory applied as its OK does (tests and the sheet).
void Apply_View_Memory_Choice(int choice);
// The view slot of the current load case or imperfection; none in the system display or when
// it has none (create: make it, invalid, when the load case exists).
struct View_Slot* Current_View_Slot(int create);
void Apply_Loadcase_View(void);
