// Section values of the current thin-walled section: the closed-form polygon integrals and
// principal axes, the elastic second moments and moduli, the plastic neutral axes and moduli,
// and the warping ordinates and warping constant. Works on the model of dwqb.h; the results go
// into the profile record's values. Called by the result-buffer computation and its tests.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

// The integrals block shared by the section, part and line result records.
struct DWQB_Integrals {
    double poleY, poleZ;
    double A, Sy, Sz;      // dA, y dA, z dA
    double Iyy, Iyz, Izz;  // y2, yz, z2
    double y3, y2z, yz2, z3;
    double w, yw, zw, ww, y2w, yzw, z2w; // sectorial coordinate omega
    double torsion[2];
};

// Edge accumulator: A, y, z, y2, yz, z2, y3, y2z, yz2, z3, then ymin, ymax, zmin, zmax.
enum { DWQB_EDGE_VALUES = 14 };

// A, ybar, zbar, y, z, z2, y2, yz (origin), Iy, Iz, Iyz (centroid), alpha, Ieta, Izeta.
struct DWQB_Principal_Values {
    double A, yc, zc, Sy, Sz, Izz0, Iyy0, Iyz0, Iy, Iz, Iyz, alpha, Ieta, Izeta;
};

struct DWQB_Shear_Centre {
    double yM, zM, poleY, poleZ, Iomega, total, Cz, Cy, wagner;
};

extern "C" {
// Contributions of the edge (y0, z0) -> (y1, z1) of a counter-clockwise boundary.
double _Edge_Int_Z(int a, double y0, double z0, double y1, double z1);
double _Edge_Int_YZ(int a, double y0, double z0, double y1, double z1);
double _Edge_Int_Y2Z(int a, double y0, double z0, double y1, double z1);
double _Edge_Int_Y3(double y0, double z0, double y1, double z1);
void _Add_Edge_Integrals(double* acc, int* initialised, double y0, double z0, double y1, double z1);
void _Principal_Values(const DWQB_Integrals* v, DWQB_Principal_Values* out);
void _Shear_Centre_Values(const DWQB_Integrals* v, DWQB_Shear_Centre* out);

// Elastic values (second moments, principal axes, moduli, Wagner integrals); may set status 5.
void DWQB_Calc_Moments(void);
// 12 x the second moments z2, y2, yz of the wall rectangle over the chord, t wide.
void Wall_Rect_Moments(double ya, double ye, double za, double ze, double t, double* iyy12, double* izz12,
                       double* iyz12);
// Result 1 when the tensor stays, 0 when its small principal value was raised.
int Regularise_Moments(double* Iy, double* Iz, double* Iyz, double* f);

// Integrals of the line from its start (s = -1) to s: area, first moments and, when asked for,
// y2, z2 and yz; all 0 for an absent line or a part without thickness.
void Line_Part_Integrals(double s, const DWQB_Line* line, double* A, double* Sy, double* Sz, double* Iyy,
                         double* Izz, double* Iyz);

// Plastic neutral axes through the area halves and the plastic moduli.
void DWQB_Calc_Plastic(double A, double y0, double z0);

// Warping ordinates of the lines and the warping constant.
void DWQB_Calc_Warping(void);
// Makes the warping ordinates of the line results of a part continuous at their shared nodes;
// the number of the part's lines, or the number reached after the message.
int _Calc_Part_Warping(DWQB_Result_Node* part);
}
