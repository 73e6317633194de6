// Point stresses of the thin-walled section: the values record that every part computation
// starts from (section values of an integrals block in the principal system), the reference
// points and angles of the given forces, and the unit stresses at a point of a wall and their
// combination with a force vector. Reads the current value records of the module state; called
// by the result buffer, the stress tables and the outline triangulation.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

// Places in the values record (38 doubles).
enum {
    DWQB_GV_A = 0, DWQB_GV_YS, DWQB_GV_ZS, DWQB_GV_SY, DWQB_GV_SZ, DWQB_GV_IZZ0, DWQB_GV_IYY0, DWQB_GV_IYZ0,
    DWQB_GV_IY, DWQB_GV_IZ, DWQB_GV_IYZ, DWQB_GV_ALPHA, DWQB_GV_IETA, DWQB_GV_IZETA, DWQB_GV_WAGNER_ETA,
    DWQB_GV_WAGNER_ZETA, DWQB_GV_YMIN, DWQB_GV_YMAX, DWQB_GV_ZMIN, DWQB_GV_ZMAX, DWQB_GV_T1, DWQB_GV_T2,
    DWQB_GV_WY_ZMIN, DWQB_GV_WY_ZMAX, DWQB_GV_WZ_YMIN, DWQB_GV_WZ_YMAX, DWQB_GV_INV_ETAMIN,
    DWQB_GV_INV_ETAMAX, DWQB_GV_INV_ZETAMIN, DWQB_GV_INV_ZETAMAX, DWQB_GV_ETAMIN, DWQB_GV_ETAMAX,
    DWQB_GV_ZETAMIN, DWQB_GV_ZETAMAX, DWQB_GV_WETA_ZMIN, DWQB_GV_WETA_ZMAX, DWQB_GV_WZETA_EMIN,
    DWQB_GV_WZETA_EMAX, DWQB_GV_COUNT
};

// Flag bits of a point-stress request: the stresses left out.
enum { DWQB_PS_NO_NORMAL = 1, DWQB_PS_NO_SHEAR = 2, DWQB_PS_NO_WARPING = 4 };

struct DWQB_Point_Stress {
    int32_t flags;
    int32_t line;
    double y, z;
    double s, o;
    int32_t loadRef, loadRef2, shearRef;
    double loadY, loadZ;
    double shearY, shearZ, angle;
    double loadAbsY, loadAbsZ, shearAbsY, shearAbsZ;
    double t, tInv;
    double omega;
    double sN, sMy, sMz;
    double tVy, tVz, tMx;
    double sB;
    double tMw;
};

extern "C" {
// Fills the values record from the values of a result node; with a part also the extents of its
// outline in the principal system and the principal moduli.
void DWQB_Fill_Values_Record(double* record, const DWQB_Result_Values* v, const DWQB_Result_Node* part);

// A, centroid, principal angle and moments of the current values (outline analysis, else the
// profile record).
void DWQB_Current_Principal(double out[6]);
// (1/A, zeta/Ieta, -eta/Izeta) at the point: the normal stresses of unit N, M_eta, M_zeta.
void _Unit_Stress_Coefficients(double y, double z, double out[3]);
int Point_To_Reference(int code, double y, double z, double* ya, double* za);
int Angle_To_Reference(int code, double angle, double* out);
// Normal stresses for unit N (acting at the load point), My and Mz at the point (y, z).
int Unit_Normal_Stresses(double y, double z, double loadY, double loadZ, int loadRef, double angle, int angleRef,
                         double out[3]);
// The unit stresses at a point of a line. Shear and warping stresses need the shear flows of the
// outline analysis: while they are not computed such a request answers 0.
int DWQB_Point_Stresses(int32_t line, int32_t flags, double y, double z, double loadY, double loadZ, int loadRef,
                        int loadRef2, double shearY, double shearZ, int shearRef, double angle,
                        DWQB_Point_Stress* out);
// Least and largest over the outline points of every line of the section: sigma of the forces
// N (at the centroid), My and Mz (about the y and z axes), the three unit stresses of
// Unit_Normal_Stresses, and y and z. 0 without a result buffer or values.
int Sample_Outline_Stresses(const double forces[3], double least[6], double largest[6]);
// Least and largest y at which the closed outline polygon of the line numbered number meets the
// level z = level (a corner on the level counted as its point); 1 when it meets it, else 0.
int Outline_Level_Crossings(int32_t number, double level, double out[2]);
// sigma, tau and the comparison stress for the forces N, My, Mz, Vy, Vz, Mx, B, Mw.
int Point_Stress(const DWQB_Point_Stress* p, const double forces[8], double out[3]);
}
