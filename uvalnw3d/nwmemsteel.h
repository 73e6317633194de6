// Steel section kinds of member points: the member check of the steel library on each
// combination of a member point whose check-point record carries a steel section (member kind 2,
// a profile or typed shape) or a general section (member kinds 5 and 6, A, W_o, W_u), the
// stress check of a tension or compression member (member kind 1, sigma = N/A), the values
// kept per combination, the merge of the combinations by the larger utilisation, and the
// stresses and utilisations of a combination, the summary columns of a point and the governing
// combination in the detail print. No state of its own beyond the
// detail target handed to the member check for the duration of a point. Called by the member
// check type and its tests.
#pragma once

#include <cstdint>
#include <cstdio>

struct Nwdata;
struct Node_Record;
struct Source_Cell;
struct Extr_Source_Table;

// Values of a combination of a steel member point: the larger and the smaller normal stress,
// shear and comparison stress (MN/m²), the normal-stress utilisation, the two b/t utilisations
// (internal parts o-o, outstands --o), the member check's result word, the utilisation U (the
// larger of the check's U and, when the check ran its b/t limits, the two b/t values, and, when
// it ran the flexural buckling check, the buckling utilisation).
enum {
    MSTEEL_SMAX = 0,
    MSTEEL_SMIN,
    MSTEEL_TAU,
    MSTEEL_SV,
    MSTEEL_US,
    MSTEEL_BT_INTERNAL,
    MSTEEL_BT_OUTSTAND,
    MSTEEL_RESULT,
    MSTEEL_U,
    MSTEEL_VALUES
};

// The result word's bits that the detail lines read.
enum : int32_t {
    MSTEEL_HAS_TAU = 0x200,
    MSTEEL_HAS_SV = 0x400,
    MSTEEL_HAS_RATIOS = 0x800,
    MSTEEL_HAS_BT = 0x1000,
};

// Values of a combination of a tension or compression member in the slots of the steel values:
// the tensile stress sigma_Z = N/A when N > 0 and the compressive stress sigma_D = -N/A when
// N < 0 (both as magnitudes, the other 0), the mean shear stress tau = |Q|/A (Q the resultant
// of both shear forces for shells, Q_par for plates and walls), MN/m²; the result word in
// MSTEEL_RESULT and U in MSTEEL_U.
enum { MTENS_SZ = 0, MTENS_SD = 1, MTENS_TAU = 2 };
enum : int32_t {
    MTENS_CHECKED = 0x800,       // the stresses were compared with the design strength
    MTENS_HAS_TAU = 0x200000,    // a shear stress was formed
    MTENS_NOT_CHECKED = 0x1f008000 // no positive area or no positive design strength: U = -1
};

// The family of a check-point record's member kind: 1 steel section (kind 2), 2 general
// section (kinds 5, 6), 3 tension and compression (kind 1), 0 none of them.
int Member_Steel_Family(int32_t member_kind);

// gamma_M0 and gamma_M1 of a steel verification: EN 1993 (kinds 211 to 214) the national
// annex's factors (the accidental pair for the fire verification 214), DIN 18800 and EN 1999
// 1.1 both.
void Member_Steel_Factors(const Nwdata* data, double* gammaM0, double* gammaM1);

// The member check on every combination of the point (collective rows and the force
// components 6 to 11) whose record has the member kind of the family: the six forces N, Q_perp,
// Q_par, T, M_perp, M_par of the row (values 6 to 11, kN and kNm) go to the check as N, V_y,
// V_z, T_t, M_y, M_z, plane for the plate and wall structures and 3D for shells; the values
// above into the row's design values (at least MSTEEL_VALUES), the row's status word the
// check's result word, the utilisation line into the point's detail print; a section that
// cannot be built gets U = -1 (not determined) and no utilisation line. 0 for a record of
// another member kind or none, else the number of combinations checked.
int Member_Steel_Section_Compute(Nwdata* data, int point, Node_Record* record, int threeD);
int Member_General_Section_Compute(Nwdata* data, int point, Node_Record* record, int threeD);

// The tension and compression check on every combination of a point whose record has member
// kind 1: A (m²) is the record's first section value, the design strength f_y/gamma_M0 of the
// record's grade under the verification's material (gamma_M0 as for the steel sections);
// U = max(sigma_Z, sigma_D, sqrt(3) tau)/(f_y/gamma_M0). Bending moments are no part of this
// check. A record without a positive area or strength gets U = -1 (not determined) and a line
// saying why. 0 for another member kind or no record, else the combinations checked.
int Member_Tension_Compute(Nwdata* data, int point, Node_Record* record, int threeD);

// Merge of a combination into the point's envelope: the first collective is taken whole, a
// further one whole when its utilisation is larger, or not determined (negative: a section that
// could not be built, which wins as in the member design); the taken utilisation marks its
// source in slot MSTEEL_U. 1, 0 without rows.
int Member_Steel_Extremes(int first, Nwdata* data, int point, double* next, double* envelope, Source_Cell* cell,
                          Extr_Source_Table* table);

// The stresses of a combination and, with the result word's ratio or b/t bits, its
// utilisations ("Spannungen:", "Ausnutzungen:").
void Print_Member_Steel_Values(FILE* f, const char* indent, const double* values);
// "Spannungen:" of a tension or compression combination (tau with MTENS_HAS_TAU).
void Print_Member_Tension_Values(FILE* f, const char* indent, const double* values);

// The summary columns of a point of a family (the values of its governing combination on the
// maximum side at index × stride, each with its source where one is marked) and the point's
// utilisation line; 1, 0 without a stream, values or family.
int Print_Member_Steel_Summary(FILE* f, int point, int family, const double* maximum, int stride,
                               const Extr_Source_Table* sources);
// The summary of all checks of a point of a family: the governing combination's source label
// ("Lastkombination Ausnutzung: ") and the utilisation line of the row's MSTEEL_U.
int Print_Member_Steel_Summary_All(FILE* f, int point, const double* row, const Extr_Source_Table* sources);
