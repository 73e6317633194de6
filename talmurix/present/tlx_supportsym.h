// Support, hinge and shear symbols on the screen: fixed supports, translational and
// rotational springs (with a halo), the hinge mark and the shear mark (two multi-colour
// masks), rows of them along a segment or a polyline, and a dashed line beside a segment.
// A symbol is laid out in its own frame (a across, b along its axis) and placed at an anchor
// pixel with a size and a unit direction (c, d): the lateral axis runs along (c, d), the
// symbol's axis along (-d, c). State: the two masks with their colour tables, filled at the
// first mark drawn with each (the shear mark's background colour taken then). Called by the
// edge drawing of support lines and the screen drivers of the symbol rows.
#pragma once

// The supports of one point: v along the angle a (degrees), w across it, m about it; negative
// fixed, positive a spring, 0 nothing. Springs get four copies in the halo colour first.
void Draw_Point_Springs(int x, int y, float S, float a, float w, float m, float v, int colour,
                        int halo);
void Draw_Point_Springs_Unscaled(int x, int y, float w, float m, float v, int colour, int halo);
void Draw_Fixed_Symbol(int x, int y, int outline, double size, double c, double d, int fill);
void Draw_Spring_Symbol(int x, int y, double size, double c, double d);            // current colour
void Draw_Rotational_Spring_Symbol(int x, int y, double size, double c, double d);  // current colour
// Springs (v > 0) or fixed supports along the segment, centred, 15.4 S pixels apart, standing
// across it (turned by a degrees; a < -999.9: upright whatever the segment's direction).
void Draw_Spring_Row(int x1, int y1, int x2, int y2, float S, float a, float v, int colour,
                     int fill);
void Draw_Spring_Row_If(int x1, int y1, int x2, int y2, float S, float a, float v, int colour,
                        int fill);
void Draw_Spring_Row_Default(int x1, int y1, int x2, int y2, float v, int colour, int fill);
// Springs every 15.4 pixels along the polyline of n points, oriented by (x1, y1)-(x2, y2).
void Draw_Spring_Polyline(int x1, int y1, int x2, int y2, const int* xs, const int* ys, int n,
                          float v, int colour);

void Draw_Hinge_Mark(int x, int y, int kind);  // kind 1: highlighted in red and yellow
void Draw_Shear_Mark(int x, int y);
// A hinge mark at each fraction of the segment, kept 8 pixels inside its ends.
void Draw_Hinge_Row(int x1, int y1, int x2, int y2, int count, const float* fractions, int kind);
// Shear marks every 40 pixels, the row centred on the segment.
void Draw_Shear_Row(int x1, int y1, int x2, int y2);
// The same along a polyline of n points.
void Draw_Hinge_Polyline(const int* xs, const int* ys, int n, int count, const float* fractions,
                         int kind);
void Draw_Shear_Polyline(const int* xs, const int* ys, int n);
// The segment shifted by e pixels to its left-hand normal (-dy, dx), dashed.
void Draw_Offset_Dash_Line(int x1, int y1, int x2, int y2, int colour, int e);
