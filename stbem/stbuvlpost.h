// Post-processing of the result rows of an area design point, run at the end of every design
// call: the totals rounded, the total reinforcement ratio of each load-collective group checked
// against the point's maximum, and, for the bending design of the newer codes, the rows of one
// group with the same shear reinforcement given the shear values of the row with the largest
// design shear force. State: none. Called by the area point design.
#pragma once

#include "stbrows.h"

struct Nwdata;

// Components of the area result vector (layout 1).
enum {
    AR_AS1O = 0, AR_AS2O = 1, AR_AS1U = 2, AR_AS2U = 3, AR_RHO = 4,
    AR_INC = 5,   // 5 to 8: increments (same order)
    AR_BASE = 9,  // 9 to 12: base reinforcement
    AR_REQ = 13,  // 13 to 16: statically required (bending); crack: restraint minimum; ...
    AR_COMP = 17, // 17 to 20: compression reinforcement; crack: limit diameters
    AR_ASQ = 21, AR_SHEAR_ANGLE = 22, AR_VED = 23, AR_VRDCT = 24, AR_VRDMAX = 25, AR_AB = 26,
    AR_ASQ1 = 27, AR_ASQ2 = 28, AR_STRUT = 29, AR_ASQ0 = 31, AR_ASQ_INC = 32, AR_ASQF = 33,
};

// A total rounded up to a multiple of 0.002 (above 0.001: |v| × 500 + 5/9 truncated, / 500, the
// sign kept), 0 between -0.1 and 0.001, a value not determinable kept.
double Round_To_Step(double v);

// Maximum total reinforcement ratio of a point (%): real 55 above 0.1, else 8 for the newer
// codes, and for the old DIN 1045 9 (5 when its concrete class, integer 13, is 0).
double Area_Max_Ratio(const float* reals, const int32_t* words, int newer);

// Whether a row in use takes part in the kind of check: kinds 2 to 5 the plain collectives (-1)
// and the extremisations 6 to 11; every other kind -1 and 6 to 13, kind 1 also 15 on its
// maximum side.
int Row_Applies_To_Kind(const Design_Row* row, int kind);

// The group ratio check: consecutive counted rows with one collective form a group whose layer
// maxima, summed and divided by h, must stay below the maximum ratio; each counted row's ratio
// too. Rows of a kind's check that exceed it get the kind's error mark.
void Check_Group_Ratios(Design_Row_List* rows, int kind, double h, double max_ratio);

// Shear values of a group: rows carrying bending and shear with the same a_sq (within 0.001)
// take the values of the one with the largest v_Ed (the first of equal ones). Rows are sorted by
// a_sq per group, so the work grows as n log n.
void Unify_Group_Shear(Design_Row_List* rows);
// The same by the plain scan of every pair of rows (kept for the tests of the sorted one).
void Unify_Group_Shear_Scan(Design_Row_List* rows);

// The whole post-processing for the verification's kind id; reads h and the maximum ratio from
// the point's check parameters. Answers 0 (its high word is what the design hands back).
int Post_Process_Area_Rows(const Nwdata* data, int point, Design_Row_List* rows);
