// Arcs of lines: the arc record that makes a line a circular arc, the axes of the arc plane, the
// arc computation in its six modes with its point polygon, the queries (length, stations,
// centre, tangent frame), the arc plane under the modelling operations, and the drawing.
// State: one backup copy of an arc for the arc definition sheet. Called by the line list, the
// line sections, the line sheets and operations, the writers and the clean-up.
#pragma once

#include <cstdio>

struct Model_Line;
struct Model_Point;

// Arc of a line in its plane n . x = d; the chord runs between the line's end points in the
// plane's own coordinates.
struct Line_Arc {
    int side = 0;        // 1 when the sagitta is positive (bulge to the left of the chord)
    int count = 0;       // polygon points with both ends
    int axis_value = 1;  // orientation value of the arc plane (+1 / -1)
    int* px = nullptr;   // pixel polygon
    int* py = nullptr;
    double xs = 0, ys = 0, xe = 0, ye = 0; // chord ends in plane coordinates
    double xm = 0, ym = 0;                 // chord middle
    double nx_chord = 0, ny_chord = 0;     // chord direction turned 90 degrees to the left
    double chord = 0;                      // chord length (m)
    double xc = 0, yc = 0;                 // centre in plane coordinates
    double sagitta = 0;                    // m, signed: positive along the chord normal
    double radius = 0;                     // m
    double angle = 0;                      // opening angle, radians 0 .. 2 pi
    double relative = 0;                   // sagitta / chord: the stored defining value
    double degrees = 0;                    // opening angle in degrees
    double* X = nullptr;                   // global polygon
    double* Y = nullptr;
    double* Z = nullptr;
    double* vx = nullptr; // view polygon (plane mode: plane coordinates and 0)
    double* vy = nullptr;
    double* vz = nullptr;
    double nx = 0, ny = 0, nz = 1, d = 0; // Hesse form of the arc plane
    double axes[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // axes[i][k]: i-th global comp. of axis k
    double origin[3] = {0, 0, 0};
};

// Modes of Calc_Arc: the value the arc is computed from.
enum Arc_Mode {
    Arc_From_Relative = 1,
    Arc_From_Sagitta = 2,
    Arc_From_Radius = 3,
    Arc_From_Centre_X = 4,
    Arc_From_Centre_Y = 5,
    Arc_From_Angle = 6
};

// ---- Records ----
// A new arc in the active plane with the opening angle (degrees) over the line's chord.
Line_Arc* New_Arc(Model_Line* line, double degrees);
// A zeroed arc (axis value 1, X-Y plane); memory exhausted ends the program.
Line_Arc* Alloc_Arc(void);
// The CIRCLES record of the model file; reading builds the axes. Read answers none for a short
// or unreadable record, Write 0 for a failed write.
Line_Arc* Read_Arc(FILE* file);
int Write_Arc(FILE* file, const Line_Arc* arc);
Line_Arc* Copy_Arc(const Line_Arc* arc);
void Free_Arc(Line_Arc* arc);
// The definition sheet's backup of one arc: kept, put back into an arc.
void Backup_Arc(const Line_Arc* arc);
void Restore_Arc(Line_Arc* arc);

// ---- Plane axes and transforms ----
// Axes (columns local x, y, z in global coordinates) and origin of the plane n . x = d.
void Calc_Arc_Plane_Axes(int axis_value, double nx, double ny, double nz, double d,
                         double axes[3][3], double origin[3]);
void Arc_Local_To_Global(const Line_Arc* arc, double x, double y, double z, double* X, double* Y,
                         double* Z);
void Arc_Global_To_Local(const Line_Arc* arc, double X, double Y, double Z, double* x, double* y,
                         double* z);

// ---- Computation ----
// The arc anew from the value of the mode (Arc_Mode) over the line's chord (a null line keeps
// the chord stored in the arc).
void Calc_Arc(int mode, Model_Line* line, Line_Arc* arc);
// Mode 1 (relative sagitta); nothing for none.
void Update_Arc(Model_Line* line, Line_Arc* arc);
// Mode 4 (centre x).
void Update_Arc_From_Centre_X(Model_Line* line, Line_Arc* arc);

// ---- Queries (0 for none) ----
double Get_Arc_Length(Model_Line* line, Line_Arc* arc);
double Get_Arc_Length_By_Degrees(const Line_Arc* arc);
double Get_Arc_Angle(const Line_Arc* arc);
double Get_Arc_Sagitta(Model_Line* line, Line_Arc* arc);
void Get_Arc_Centre(Model_Line* line, Line_Arc* arc, double* X, double* Y, double* Z);
// Middle of the view polygon.
void Get_Arc_Middle_Point(Model_Line* line, Line_Arc* arc, double* x, double* y, double* depth);
// 1 and the global point at the arc length from the start, 0 outside.
int Get_Arc_Point_At_Station(Model_Line* line, Line_Arc* arc, double station, double* X, double* Y,
                             double* Z);
// Tangent direction (radians) in plane coordinates at the station, 0 outside.
double Get_Arc_Tangent_Angle(Model_Line* line, Line_Arc* arc, double station);
// Global unit tangent, in-plane normal and plane normal at the station; 0 for none.
int Get_Arc_Station_Frame(Model_Line* line, Line_Arc* arc, double station, double tangent[3],
                          double normal[3], double plane_normal[3]);
// Widens min/max of view x, y and depth by the polygon.
void Extend_Box_By_Arc(const Line_Arc* arc, double* x_min, double* x_max, double* y_min,
                       double* y_max, double* z_min, double* z_max);
// The relative sagitta negated (the line was reversed).
void Negate_Arc_Sagitta(Line_Arc* arc);
// 0 when the plane differs from the arc's by more than 0.0001 in a value; else 1, taking a new
// axis value (sagitta negated, axes and the owning line's arc anew).
int Set_Arc_Plane(Model_Line* line, Line_Arc* arc, int axis_value, double nx, double ny,
                  double nz, double d);
// Same plane and shape: f != 0 compares the relative sagittas (a with f times b), f = 0 radius
// and centre.
int Arcs_Equal(const Line_Arc* a, const Line_Arc* b, double f);

// ---- The arc plane under modelling operations (the points moved first) ----
// The old normal freed of its part along the new chord; 0 when parallel.
int Align_Arc_Plane_With_Chord(Line_Arc* arc, const double p1[3], const double p2[3]);
// p' = c + f (p - c) per coordinate. These three answer 0 after freeing the arc when the plane
// has no three points (the line is straight then).
int Scale_Arc_Plane(Line_Arc* arc, const double centre[3], double fx, double fy, double fz);
// Each point in M's axes about the pivot, its first two components turned, mapped back.
int Rotate_Arc_Plane(Line_Arc* arc, const double pivot[3], double cos_a, double sin_a,
                     const double frame[3][3]);
int Move_Arc_Plane(Line_Arc* arc, double dx, double dy, double dz);
// 0 for collinear points; else the unit normal with d >= 0.
int Plane_Through_Three_Points(const double p1[3], const double p2[3], const double p3[3],
                               double* nx, double* ny, double* nz, double* d);
// 0 for nz = 0 when nz is the largest component.
int Three_Points_Of_Plane(double nx, double ny, double nz, double d, double p1[3], double p2[3],
                          double p3[3]);

// ---- Pixels and drawing ----
void Get_Arc_Pixel_Box(const Line_Arc* arc, int* x0, int* y0, int* x1, int* y1);
// The polygon points after the first in the direction (0 forwards, 1 backwards); count - 1.
int Get_Arc_Trace_Coords(const Line_Arc* arc, int direction, double* x, double* y);
int Get_Arc_Trace_Pixels(const Line_Arc* arc, int direction, int* x, int* y);
int Get_Arc_Trace_Count(const Line_Arc* arc);
// 1 when a polygon segment lies within 3.0 pixels of the click.
int Hit_Test_Arc(const Line_Arc* arc, int x, int y);
// Mode 3 plainly; else width 3 in the outline colour over width 2 in the fill colour.
void Draw_Arc_Polygon(const Line_Arc* arc, int mode, int outline_colour, int fill_colour);
void Draw_Arc_Highlight(const Line_Arc* arc);
// The arc's shape scaled onto a pixel segment, in red.
void Draw_Arc_Symbol(const Line_Arc* arc, int x1, int y1, int x2, int y2);
// Arcs of at least 6 points: each polygon point marked in turn; a double click stops it and
// sets the flag.
void Animate_Arc_Points(int* stopped, const Line_Arc* arc);
