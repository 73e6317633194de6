// The rotational shell rotated into a folded plate: the kind of a generatrix line, per line and
// segment the plane of the segment (shared by segments that lie in one plane within 1e-6), the
// supports of the rings and of the axis points with their blocks PLANES, LINE_LAG and POINT_LAG
// of the folded plate's model file, and the AREA_MAT records and selection list of a line's
// positions.
// State: the export lists of one export (planes, supports, the plane lookup grid), emptied by
// Free_Export_Lists. Called by the export of the shell as a folded-plate component.
#pragma once

#include <cstdio>
#include <string>

struct Model_Line;
struct Shell_Material;

// Kinds of a generatrix line: 1 both ends off the axis (quadrilaterals), 2 and 3 a flat ring from
// the axis at its start or end (one position), 4 and 5 a cone from the axis at its start or end
// (triangles; also a haunched flat ring). An end lies on the axis below a radius of 0.02.
enum {
    Export_General = 1,
    Export_Ring_From_Start = 2,
    Export_Ring_From_End = 3,
    Export_Cone_From_Start = 4,
    Export_Cone_From_End = 5
};
// The end decides when both ends lie on the axis.
int Export_Line_Kind(double rs, double zs, double re, double ze, int haunched);

struct Export_Plane {
    int number = 0;     // 0-based, in order of creation
    std::string name;   // 21 characters
    double d = 0, nx = 0, ny = 0, nz = 0;
};

struct Export_Support {
    int number = 0;     // ring line or axis point
    int type = 0;       // 1 ring line, 2 axis point
    double alpha = 0;   // generatrix angle, degrees
    double v[3] = {};   // translations in X, Z and the rotation about Y
    int plane = 0;
};

// The planes and supports of the n segments of one generatrix line from (rs, zs) to (re, ze)
// with position number P, the start's and end's support values (translation X, Z, rotation Y)
// and ring bases S and E. A line of no extent off the axis gives no plane.
void Collect_Export_Segment_Planes(int position, double rs, double zs, double re, double ze,
                                   const double start_support[3], const double end_support[3],
                                   int start_base, int end_base, int segments);
// Notes one support: nothing for three zero values, for an axis support whose number does not
// end in 01, or for a number already noted (the first line decides angle and plane).
void Collect_Export_Support(int number, int type, double alpha, const double values[3],
                            int plane);
// PLANES with its records and an empty line; the plane list is emptied.
void Write_Export_Planes(FILE* file);
// LINE_LAG and POINT_LAG, each only with records.
void Write_Export_Supports(FILE* file);
void Free_Export_Lists(void);

// The AREA_MAT records of the positions 100 P + i + 1 of a line of the kind (one record 100 P + 1
// for a flat ring), with the ring bases S and E of its start and end point; a material of the
// kind other is written with the number 0. 1 when written.
int Write_Export_Area_Material(FILE* piece, int kind, const Shell_Material* record, int position,
                               int start_base, int end_base, int segments);
// The points of generatrix point k (running number) at radius r and height z: 100 k + i + 1 for
// the n segments, one point 100 k + 1 on the axis (radius below 0.02). Answers the count.
int Write_Export_Ring_Points(FILE* piece, int k, double r, double z, int segments);
// The ring lines 100 k + i + 1 of a point off the axis (none on the axis). Answers the count.
int Write_Export_Ring_Lines(FILE* piece, int k, double r, int segments);
// The meridian lines m + i + 1 of a line of the kind between the ring bases S and E (none for a
// flat ring). Answers the count.
int Write_Export_Meridian_Lines(FILE* piece, int kind, int meridian_base, int start_base,
                                int end_base, int segments);
// The AREAS records of a line's positions: quadrilaterals or triangles 100 P + i + 1 bounded by
// meridians and rings, or one flat ring 100 P + 1 bounded by the n ring lines. Answers the
// number of positions.
int Write_Export_Position_Areas(FILE* piece, int kind, int position, int meridian_base,
                                int start_base, int end_base, int segments);

// The positions of a generatrix line: their AREAS records (as Write_Export_Position_Areas) and
// per position its design options as an AREA_BEM block, radially symmetric about the cone's apex
// for a line inclined less than 60 degrees to the horizontal. Answers the number of positions,
// 0 when the line has no design options or a piece refused a write.
int Write_Export_Positions(FILE* areas, FILE* design, const Model_Line* line, int kind,
                           int position, int meridian_base, int start_base, int end_base,
                           int segments);

// The selection list "Schalenposition P" of the line's positions. 1 when written.
int Write_Export_Selection_List(FILE* piece, int kind, int position, int segments);

int Count_Export_Planes(void);
const Export_Plane* Get_Export_Plane(int number);
int Count_Export_Supports(void);
const Export_Support* Get_Export_Support(int index);
