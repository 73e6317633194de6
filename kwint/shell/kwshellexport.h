// The planes and supports of the rotational shell rotated into a folded plate: per generatrix
// line and segment the plane of the segment (shared by segments that lie in one plane within
// 1e-6), the supports of the rings and of the axis points, and their blocks PLANES, LINE_LAG and
// POINT_LAG of the folded plate's model file.
// State: the export lists of one export (planes, supports, the plane lookup grid), emptied by
// Free_Export_Lists. Called by the export of the shell as a folded-plate component.
#pragma once

#include <cstdio>
#include <string>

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

int Count_Export_Planes(void);
const Export_Plane* Get_Export_Plane(int number);
int Count_Export_Supports(void);
const Export_Support* Get_Export_Support(int index);
