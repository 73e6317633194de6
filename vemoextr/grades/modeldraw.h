// Model-to-pixel drawing in view areas: one process-wide similarity transformation from model
// to view-area pixel coordinates and the line and rectangle items drawn through it into the
// dialog kit's current view area. State: the transformation and the draw flag (main thread).
// Called by the sheet fields and the hint box's check text.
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
}
