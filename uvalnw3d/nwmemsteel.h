// Steel section kinds of member points: the member check of the steel library on each
// combination of a member point whose check-point record carries a steel section (member kind 2,
// a profile or typed shape) or a general section (member kinds 5 and 6, A, W_o, W_u), the values
// kept per combination, the merge of the combinations by the larger utilisation, and the
// stresses and utilisations of a combination in the detail print. No state of its own beyond the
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
// larger of the check's U and, when the check ran its b/t limits, the two b/t values).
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

// Merge of a combination into the point's envelope: the first collective is taken whole, a
// further one whole when its utilisation is larger, or not determined (negative: a section that
// could not be built, which wins as in the member design); the taken utilisation marks its
// source in slot MSTEEL_U. 1, 0 without rows.
int Member_Steel_Extremes(int first, Nwdata* data, int point, double* next, double* envelope, Source_Cell* cell,
                          Extr_Source_Table* table);

// The stresses of a combination and, with the result word's ratio or b/t bits, its
// utilisations ("Spannungen:", "Ausnutzungen:").
void Print_Member_Steel_Values(FILE* f, const char* indent, const double* values);
