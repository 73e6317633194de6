// Model-to-pixel drawing in view areas: one process-wide similarity transformation from model
// to view-area pixel coordinates and the lines, rectangles, circles, arcs, polygons, filled
// discs and dimension lines drawn through it into the dialog kit's current view area.
// State: the transformation, the draw flag and the polygon buffer (main thread).
// Called by the sheet fields, the factor tables and the hint box's check text.
#pragma once

extern "C" {

void Set_Model_Transform(double x0, double y0, double angle, double scale);
double Get_Model_Scale(void);
void Model_To_Pixel(double* x, double* y);
void Pixel_To_Model(double* x, double* y);
// Lines are drawn only while the flag is 1.
void Set_Model_Draw_Flag(int flag);
// A line item between the images of the points, in the kit's text colour.
void Model_Draw_Line(double x1, double y1, double x2, double y2);
// The four sides (x1, y1)-(x2, y1)-(x2, y2)-(x1, y2) as lines.
void Model_Rectangle(double x1, double y1, double x2, double y2);
// A rectangle item between the images of the corners, in the kit's fill colour (drawn
// whatever the draw flag).
void Model_Filled_Rectangle(double x1, double y1, double x2, double y2);
// Length in pixels of the segment between the images of the two model points.
double Pixel_Distance(double x1, double y1, double x2, double y2);
// A 72-gon of 5 degree steps starting at (cx + r, cy).
void Model_Circle(double cx, double cy, double r);
// A polyline of 5 degree steps from a1 while the angle is below a2 (radians); nothing for
// a2 <= a1, at most 360 degrees.
void Model_Arc(double cx, double cy, double r, double a1, double a2);
// The closed outline 0-1-...-(n-1)-0 as lines; nothing for n < 1.
void Model_Polygon(int n, const double* x, const double* y);
// A disc of filled rectangles in the fill colour (angle step pi/32 below r 10, pi/64 below
// 100, else pi/128).
void Model_Filled_Disc(double cx, double cy, double r);
// The polygon filled in the fill colour by a drawn item at the view area's origin; the pixel
// polygon lives in one buffer that the polygon drawn last owns.
void Model_Filled_Polygon(int n, const double* x, const double* y);
// A dimension line 5 pixels beyond both ends and two ticks (5 pixels on one side, h on the
// other). kind 0: y1, y2 given in pixels, 1: x1, x2 in pixels, 3: both, otherwise model values.
void Model_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double h);
}
