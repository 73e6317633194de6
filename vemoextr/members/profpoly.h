// Outline polygons of a section for drawings: the wall faces of a profile outline, taken from the
// thin-walled model, chained per face, joined at the nodes into closed rings, with their areas and
// holes assigned to the smallest outer ring that holds them; the signed area of a circular
// segment and the junction of a two-arc quarter ellipse. State: the chain table between the two
// steps and the rings and groups of the last section. Called by the profile drawings, the
// section drawings and the outline builders.
#pragma once

#include "vemoextr/members/profoutl.h"

#include <cstdint>

struct Outline_Point {
    double x, y, s; // s: arc rise of the edge to the next point (mode 2)
    Outline_Point* prev;
    Outline_Point* next;
};

struct Outline_Ring {
    int32_t count; // points without the closing one
    double area;   // positive: outer boundary, negative: hole
    Outline_Point* first;
    Outline_Ring* nextHole;
};

struct Outline_Group {
    int32_t holes;
    double area; // net: outer plus the holes' negative areas
    Outline_Ring* outer;
    Outline_Group* next;
};

struct Outline_Totals {
    int32_t rings, groups;
    double area;
    double xmin, xmax, ymin, ymax;
};

extern "C" {
int Build_Outline_Chains(const Profile_Outline* section, int mode);
int Close_Outline_Rings(const Profile_Outline* section, int mode);
void Get_Outline_Point(int group, int ring, double* x, double* y, double* s);
void Print_Outline_Chains(void);
const Outline_Group* Outline_Groups(void);
const Outline_Totals* Outline_Polygon_Totals(void);
double Arc_Segment_Area(double x1, double y1, double x2, double y2, double h);
// Replaces the process-wide thin-walled model by the outline's (node i as number i, line j as
// number j, wall outlines on) and finishes it; the finishing status.
int Outline_Thin_Wall_Model(const Profile_Outline* section);
// Draws a flat bar ("F") or a round bar ("O", a 60-gon) of the record into the screen box with
// the colours of the profile drawings, the ruler first when it is switched on; nothing for other shapes or a non-positive extent.
void Draw_Bar_Preview(const Manager_Profile* record, int x0, int y0, int x1, int y1);
// The mapping of the last bar drawing, as the ruler converts: the horizontal model coordinate
// runs from right to left.
int Bar_To_Screen_X(double u);
int Bar_To_Screen_Y(double v);
double Screen_To_Bar_X(int x);
double Screen_To_Bar_Y(int y);
// Junction (x, y) of the arc through (0, a) centred on the y axis and the arc through (b, 0)
// centred on the x axis with a common tangent; the remainders b - x and a - y.
void Ellipse_Arc_Junction(double a, double b, double* x, double* y, double* restB, double* restA);
}
