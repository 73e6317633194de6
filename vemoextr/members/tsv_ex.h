// Partial-internal-forces method of steel sections of up to three plates (upper flange, web,
// lower flange): the member forces are split into the plates' partial forces; shear and torsion
// use up part of each plate's yield strength, the flanges carry their own bending, and the
// remaining strengths must carry the normal force and the main moment with plastic
// redistribution between the plates. A search over a load factor gives the utilisation from load
// increase. Called by the steel member check when its flags ask for the method.
#pragma once

#include <cstdint>
#include <cstdio>

enum : int32_t {
    TSV_SHEAR = 0x1,
    TSV_FLANGE_BENDING = 0x2,
    TSV_NORMAL = 0x4,
    TSV_MOMENT = 0x8,
    TSV_CHECKABLE = 0x10,
    TSV_ROUND = 0x80000,
    TSV_FLAT = 0x800000,
    TSV_UPPER = 0x100000,
    TSV_LOWER = 0x200000,
    TSV_WEB = 0x400000,
    TSV_U_VALID = 0x1000000
};

enum { TSV_O = 0, TSV_S = 1, TSV_U = 2 }; // upper flange, web, lower flange

// Section record of the core (cm); the web's width is its height h_s.
struct Partial_Forces_Section {
    int32_t cls;            // 1 tube, 2 two plates, 3 three plates, 14 round, 15 flat
    int32_t redistribution; // 0 without, 1 with
    double phi;             // angle of the principal axes
    double yc, zc;          // centroid
    double yM, zM;          // shear centre
    double yr, zr;          // reference point
    double b[3], t[3], y[3], z[3];
};

// N, V (kN), moments kNcm, B kNcm². A compact part (classes 1, 14, 15) keeps its resultant
// shear force and its torsion in V[0] and Mxp[0], its reduction factor in rho[0], the
// utilisation of its bending moments (with shear, without N) in UMS, the range of N with those
// moments in NRange and the range of the main moment M_y (flat part) or of the resultant moment
// (round part) with N in MycRange.
struct Partial_Forces_Result {
    int32_t status;
    double V[3], Mxp[3], MSa[2]; // per plate o, s, u; flange moments o, u
    double N, My_r, My_c;
    double Nmin[3], Nmax[3];     // plate ranges
    double NRange[2], MyrRange[2], MycRange[2];
    double rho[3];
    double Ut_i[3], Ut, UMS_i[2], UMS, UN, UMy, U;
    double Upl, lambda;
    double Mz;    // compact part: M_z
    double UMyz;  // round part: utilisation of the resultant moment with N
    double Ucore; // the core's U before the load-increase search
};

// Forces N, V_y, V_z, M_x, M_y, M_z, T_w, B; strengths f_y, f_y,d (kN/cm²); the core uses f_y,d.
// Plate sections (classes 2, 3) in the principal axes; compact parts in the member's axes: the
// flat bar (class 15: b[0] its extent along z, t[0] along y) and the round bar, ring or tube
// (classes 14 and 1: b[0] the outer diameter, t[0] the wall) with the stages shear (0x1), bending
// moments (0x2), normal force (0x4) and main moment (0x8).
extern "C" {
int Partial_Forces_Core(Partial_Forces_Result* result, const double* forces, const Partial_Forces_Section* section,
                        const double* strengths);
// The console line of an implausible utilisation goes to the given stream (stdout when none).
int Partial_Forces_Load_Increase(const double* forces, const double* strengths, const Partial_Forces_Section* section,
                                 Partial_Forces_Result* result);
// A library profile (profile parameters present) goes by its family (1 I, 2 T, 3 U, 4 R, 5 L, 6 Z,
// 7 K, 11 flat, 12 round), another section by its type; 99 (user-defined) never. rotated: a "-"
// profile; secondAxis: the second-axis flag.
int Partial_Forces_Applicable(int32_t sectionType, int32_t profileParams, int32_t family, int rotated,
                              int secondAxis);
int Extended_Method_Applicable(int32_t sectionType, int32_t profileParams, int32_t family);
// The partial forces, utilisations and limit ranges of a plate section into the print list;
// 1 after printing, 0 without target or result or for a section that could not be checked.
int Print_Partial_Forces(FILE* f, int unused, const char* indent, const Partial_Forces_Result* result);
// Plastic limit forces of the plates (classes 2, 3) or of the compact part (1 and 14 from the outer
// diameter and wall thickness, 15 from width and thickness, cm) for the method's description;
// f_y,d in MN/m². 1 after printing.
int Print_Partial_Forces_Limits(FILE* f, const char* indent, const Partial_Forces_Section* section, double dim1,
                                double dim2, double fyd);
// The model the method checks (plates relative to the web centre, or the compact part with its
// two dimensions in cm) and the plastic shape factors.
int Print_Partial_Forces_Model(FILE* f, const char* indent, const Partial_Forces_Section* section, double dim1,
                               double dim2, double alphaY, double alphaZ, int threeD);
// The section class the preparation gives the section block, 0 when it refuses the section.
int32_t Partial_Forces_Section_Class(int32_t sectionType, int32_t profileParams, int32_t family, int rotated,
                                     int secondAxis);
}

struct Member_Point;

extern "C" {
// The core's section record of a member point: class, redistribution, the plates of its block
// (reference point the web centre) and, from the current profile section, the principal-axis
// angle and the shear centre moved into the block's frame by the two outlines' extents; 0
// without a valid block.
int Partial_Forces_Section_Of(const Member_Point* point, Partial_Forces_Section* section);
// forces N, V_y, V_z, M_x, M_y, M_z, T_w (kN, kNcm) and B (kNcm²); strengths f_y, f_y,d
// (kN/cm²). The core with the load-increase search on the point's block.
int Partial_Forces_Check(const double* forces, const double* strengths, const Member_Point* point,
                         Partial_Forces_Result* result);
// Fills the point's section block and section-info word (flags: bit 0 the second-axis flag,
// bits 4 to 23 the redistribution mode), builds its section and finds the plastic shape
// factors; 3 when built, 2 when the method cannot model the section.
int Prepare_Partial_Forces(Member_Point* point, int threeD, int32_t flags);
int Prepare_Partial_Forces_Default(Member_Point* point, int threeD);
}
