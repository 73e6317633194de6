/*
 * Hands the work on section line models to the profile library's outline functions, and the ruler
 * conversions to the last drawing's scale. A model is created with its node and line counts,
 * filled by index, given to the polygon step and at the end released through Free_Outline_Data.
 */
#include "kwint/memberdata/kwlinemodel.h"

#include "vemoextr/members/profdraw.h"

Section_Line_Model* New_Section_Line_Model(int nodes, int lines) {
    return New_Profile_Outline(nodes, lines);
}

int Set_Section_Node(Section_Line_Model* model, int i, double y, double z) {
    return Set_Outline_Node(model, i, y, z);
}

int Set_Section_Line(Section_Line_Model* model, int i, int start, int end, double sagitta, double tStart,
                     double tEnd, double cutStart, double cutEnd, double rStartLeft, double rEndLeft,
                     double rStartRight, double rEndRight) {
    return Set_Outline_Line(model, i, start, end, sagitta, tStart, tEnd, cutStart, cutEnd, rStartLeft, rEndLeft,
                            rStartRight, rEndRight);
}

void Free_Outline_Data(Section_Line_Model* model) {
    Free_Profile_Outline(model);
}

// A null model ends here with 0 and does not reach the library.
int Build_Line_Outline_Polygons(Section_Line_Model* model) {
    return model ? Calc_Outline_Polygons(model) : 0;
}

Section_Line_Model* Create_Thin_Walled_Section(const Profile_Record* profile) {
    return Create_Manager_Outline(profile);
}

double Ruler_Column_To_Y(int column) {
    return Screen_To_Outline_Y(column);
}

double Ruler_Row_To_Z(int row) {
    return Screen_To_Outline_Z(row);
}

// The section's y runs along the screen's X.
int Ruler_Y_To_Column(double y) {
    return Outline_To_Screen_X(y);
}

int Ruler_Z_To_Row(double z) {
    return Outline_To_Screen_Y(z);
}
