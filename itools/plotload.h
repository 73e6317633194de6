// Arrows and load drawings of the output-list drawings: arrows at a point (open, closed or
// filled head) with an optional text beyond the tail, arrows between two points and along an
// arc, point loads, uniform and linearly varying line loads with a value text, and rows of load
// arrows along a member (tangential, in x, in y, normal). Coordinates in drawing units, angles
// in radians. State: none of its own (the drawing state). Called by the output-list writers.
#pragma once

// style 0 open, 1 closed head, 2 filled head (pattern 55), other values draw no lines.
void Plot_Arrow_At(double x, double y, double angle, double length, double head_length,
                   double head_width, int style);
void Plot_Arrow_Labelled(double x, double y, double angle, double length, double head_length,
                         double head_width, int style, double text_height, const char* text);
void Plot_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                        double head_width, int style);
void Plot_Arc_Arrow(double cx, double cy, double radius, double start, double end,
                    double head_length, double head_width, int style, double text_height,
                    const char* text);
void Plot_Point_Load_Y(double x, double y, double length, const char* text);
void Plot_Point_Load_X(double x, double y, double length, const char* text);
void Plot_Line_Load(double x1, double y1, double x2, double y2, double value,
                    double text_height, const char* text);
// The arrows stand at the stations of the member whatever its orientation; in a downward
// window the values are mirrored once, like those of the point loads.
void Plot_Line_Load_Linear(double x1, double y1, double x2, double y2, double q1, double q2,
                           double text_height, const char* text);
void Plot_Load_Row_Tangential(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Load_Row_X(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Load_Row_Y(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Load_Row_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
