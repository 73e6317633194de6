// Member plates of the thin-walled section: one plate per line (arcs split into sub-plates) with
// its centre, direction, area and the shares of the unit shear forces, the warping flow and the
// torsion that the line carries, for the partial-internal-forces method; sums of a plate set and
// the correction that makes the plates carry the unit forces exactly. Needs the outline solution
// of the result buffer; the caller owns the arrays.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

struct DWQB_Member_Plate_List;

struct DWQB_Member_Plate {
    int32_t line;
    int32_t kind;
    double y, z;
    double angle;
    double F[8]; // F1..F6: y, z components of the flows of a unit Vy, a unit Vz and the warping
                 // flow; F7, F8: y, z components of the torsion flow
    double torsionShare;
    double area;
    double invArea[2];
    double torsionFactor;
    double moment;
    double thickness;
    double length;
    DWQB_Member_Plate_List* subPlates;
};

struct DWQB_Member_Plate_List {
    DWQB_Member_Plate* items;
    int count;
};

// Sums of a plate set: F1..F8, the moments F3 dy - F1 dz, F4 dy - F2 dz, F6 dy - F5 dz and
// moment + F8 dy - F7 dz about the shear centre, and the area.
enum { DWQB_PLATE_SUMS = 16, DWQB_SUM_MOMENTS = 8, DWQB_SUM_AREA = 12 };

struct DWQB_Member_Plates {
    DWQB_Member_Plate* items;
    int count;
    int capacity;
    int cells;
    double yM, zM;
    double sums[DWQB_PLATE_SUMS];
};

extern "C" {
int DWQB_Member_Plate_From_Line(const DWQB_Line* line, DWQB_Member_Plate* plate);
// Fills the array for the current section (grown to at least the given capacity); 0 when
// memory fails (the array is then empty) or there is no outline solution.
int DWQB_Build_Member_Plates(DWQB_Member_Plates* plates, int minimum);
int DWQB_Sort_Member_Plates(DWQB_Member_Plates* plates);
void DWQB_Free_Member_Plate(DWQB_Member_Plate* plate);
void DWQB_Free_Member_Plates(DWQB_Member_Plates* plates);
// Adds (a, b, c, d) times each plate's area to its F1..F4, through its sub-plates.
void _Shift_Group_Tree(DWQB_Member_Plate* plate, double a, double b, double c, double d);
// Adds the plate's (or its sub-plates') components and moments about (ya, za) to out (the
// first twelve sums) and its area to *area.
void _Sum_Group_Tree(double* out, double* area, const DWQB_Member_Plate* plate, double ya, double za);
}
