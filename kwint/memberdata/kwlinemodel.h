// Section line models: nodes and lines with thicknesses, end cuts, corner radii and arc shape
// (the outline model of the profile library, vemoextr/members/profoutl), the model of a profile
// of the table, each line's outline polygon with the model's extent, and the ruler of the
// section drawing. No state of its own (the ruler is the drawing's). Called by the outline
// construction, the photo view and the frame class's imported sections.
#pragma once

#include "kwint/memberdata/kwprofile.h"
#include "vemoextr/members/profoutl.h"

typedef Profile_Outline Section_Line_Model;
typedef Outline_Node Section_Node;
typedef Outline_Line Section_Line;

Section_Line_Model* New_Section_Line_Model(int nodes, int lines);
// 0 for no model or an index out of range.
int Set_Section_Node(Section_Line_Model* model, int i, double y, double z);
int Set_Section_Line(Section_Line_Model* model, int i, int start, int end, double sagitta, double tStart,
                     double tEnd, double cutStart, double cutEnd, double rStartLeft, double rEndLeft,
                     double rStartRight, double rEndRight);
void Free_Outline_Data(Section_Line_Model* model);
// Every line's closed outline polygon and the model's extent; 0 when the thin-walled library
// could not build the section.
int Build_Line_Outline_Polygons(Section_Line_Model* model);
// The line model of a profile: D I, U channel, T, L angle, R and K hollow, Z, E elliptical
// hollow, F flat bar; none for O, any other kind and no record.
Section_Line_Model* Create_Thin_Walled_Section(const Profile_Record* profile);

// The ruler beside the last section drawing.
double Ruler_Column_To_Y(int column);
double Ruler_Row_To_Z(int row);
int Ruler_Y_To_Column(double y);
int Ruler_Z_To_Row(double z);
