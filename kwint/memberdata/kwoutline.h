// Outline of a cross-section: the section line model turned into closed boundaries, grouped into
// parts with their holes (each hole in the smallest part that holds it), through the outline
// rings of the profile library (vemoextr/members/profpoly); coordinates relative to the
// section's centroid. State: the one current outline (the library's) and its centroid. Called
// by the section solids and outline plots.
#pragma once

#include "kwint/memberdata/kwlinemodel.h"
#include "vemoextr/members/profpoly.h"

// mode 0 polylines with the pieces' own segments, 1 finer polylines, 2 arcs as sagittas.
// Number of parts; 0 (and an empty outline) for no model, a section the thin-walled library
// cannot build or no chain.
int Create_OverAll_Outline(const Section_Line_Model* model, int mode);
// Loads the model into the library and fills the chains; 2 per line, 0 on failure.
int Fill_Outline_Special(const Section_Line_Model* model, int mode);
void Clear_Outline(void);
int Outline_Part_Count(void);
double Outline_Total_Area(void);
double Outline_Part_Area(int part);
int Outline_Part_Hole_Count(int part);
// Vertices of edge j of part i (0 the outer boundary, 1.. the holes), the closing point not counted.
int Outline_Edge_Point_Count(int part, int edge);
int Outline_Get_Point(int part, int edge, int k, double* y, double* z, double* sagitta);
int Outline_Get_Extent(double* ymin, double* ymax, double* zmin, double* zmax);
// 1 when (y, z), relative to the centroid, lies inside the closed chain (points on the
// boundary within 0.001 count as outside).
int Point_In_Outline_Edge(double y, double z, const Outline_Point* first);
