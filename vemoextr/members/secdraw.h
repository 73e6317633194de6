// Section drawings and the section polygon model: drawings of profile outlines, named profiles
// and the polygon model into the graphic blocks of output lists, and the process-wide polygon
// model of one section (groups of an outer ring with its holes; points with arc rises; signed
// areas), filled from a profile outline, as a circle, or ring by ring by the caller.
// State: the polygon model. Called by the imported-section print and the photo view.
#pragma once

#include <cstdio>

#include "vemoextr/members/profoutl.h"

extern "C" {
// Drawings into an output list's graphic block, in the box (x1, y1)-(x2, y2).
void Write_Profile_Drawing(FILE* out, const char* name, double x1, double y1, double x2, double y2);
// Answers the outline's line count, 0 when nothing was drawn.
int Write_Outline_Drawing(FILE* out, Profile_Outline* outline, double x1, double y1, double x2, double y2);
void Write_Polygon_Model_Drawing(FILE* out, double x1, double y1, double x2, double y2);

// The polygon model. Ring 0 of a group is its outer ring, rings 1, 2, ... its holes; point
// indexes run from 0 to the ring's size, the last being the closing copy of the first point.
int Polygon_Model_Extent(double* ymin, double* ymax, double* zmin, double* zmax);
int Polygon_Model_Group_Count(void);
int Polygon_Model_Hole_Count(int group);
int Polygon_Model_Ring_Size(int group, int ring);
int Polygon_Model_Point(int group, int ring, int index, double* y, double* z, double* s);
double Polygon_Model_Area(void);
double Polygon_Model_Group_Area(int group);
double Polygon_Model_Ring_Area(int group, int ring);
void Free_Polygon_Model(void);
int Polygon_Model_From_Outline(const Profile_Outline* outline, int arcMode);
void Polygon_Model_Circle(double diameter, int mode);
void Begin_Polygon_Model(int ringCount, int arcMode);
void Next_Polygon_Ring(void);
void Add_Polygon_Point(double y, double z, double s);
void Close_Polygon_Ring(int orientation);
int Finish_Polygon_Model(void);
}
