// Crossings of arcs with straight lines, with other arcs and with planes, and the splitting of
// arc lines at a point or into pieces. Points found are created as model points in the layer
// the caller passes and marked as used. Called by the line splitting and crossing operations,
// the line clean-up and the position clean-up.
#pragma once

struct Model_Line;
struct Model_Point;
struct Line_Arc;

// The arc's centre in global coordinates (in plane mode through the active plane, in which
// the arc's plane values are kept there).
void Arc_Centre_To_Global(const Line_Arc* arc, double* X, double* Y, double* Z);
// Crossings of the arc with the line through (px, py) in the unit direction (dx, dy), both in
// the arc's plane coordinates; those passing the arc's wedge and lying at least the snap
// distance from its ends, in P1 then P2 (plane coordinates). Answers 0 .. 2.
int Intersect_Arc_With_Line_Local(const Line_Arc* arc, double px, double py, double dx, double dy,
                                  double P1[2], double P2[2]);
// The same for a line given globally; the crossings in global coordinates.
int Intersect_Arc_With_Global_Line(const Line_Arc* arc, const double point[3],
                                   const double direction[3], double P1[3], double P2[3]);
// The line common to the planes n . x = d (a and b as nx, ny, nz, d): a point and the unit
// direction; 0 for parallel planes.
int Intersect_Planes(const double a[4], const double b[4], double point[3], double direction[3]);
// New points where the straight line crosses the arc (of another line), in the layer; the
// first and second created in *p1, *p2 (either may stay none). Answers their number 0 .. 2.
int Intersect_Arc_With_Line(const Line_Arc* arc, const Model_Line* line, int layer,
                            Model_Point** p1, Model_Point** p2);
// New points where two arcs cross, in the layer. Answers their number 0 .. 2.
int Intersect_Arc_With_Arc(const Line_Arc* a, const Line_Arc* b, int layer, Model_Point** p1,
                           Model_Point** p2);
// The arc line split at the point when it lies on the arc (a new arc line from the point to the
// old end takes over the line's data); 1 when split, else 0.
int Split_Arc_At_Point(Model_Line* line, Line_Arc* arc, Model_Point* point);
// 1 when the point lies on the arc (in its plane, on its circle within the snap distance and
// inside its wedge), where Split_Arc_At_Point splits it.
int Arc_Passes_Through(const Line_Arc* arc, const Model_Point* point);
// The arc line split into count + 1 arc lines whose first count pieces have the arc lengths of
// the array (m, each measured from the start of the remaining arc); the array gets the pieces'
// angles in degrees. Answers the number of new lines.
int Split_Arc_Into_Pieces(Model_Line* line, Line_Arc* arc, double* lengths, int count);
