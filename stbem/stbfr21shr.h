// Shear and torsion design of a generation-21 member point: the shear block of the check record,
// the moment rule at zero crossings of the old code, the run over all loads of a situation, the
// governing direction per row, the write-back of the shear and torsion values into the rows,
// the control run at the governing strut angle and the shear report.
// State: the check record and per-call record of stbfr21 (main thread only).
#pragma once

#include "stbfr21.h"

// Shear values of one direction of a load's result.
struct Member21_Shear_Direction {
    double V;       // |V| of the direction
    double VRdct, theta, VRdmax;
    int index;      // shear-area index
};
// The governing values of a row.
struct Member21_Shear_Choice {
    double V, VRdct, theta, VRdmax;
    int index;
};
// The direction whose utilisation |V| / V_Rdmax (0 for a resistance of 0.001 or less) is larger
// by more than 0.001 governs (the second with the resultant force when resultant is set); on a
// tie the larger resistances, shear force and index and the smaller strut angle are taken.
Member21_Shear_Choice Member21_Governing_Direction(const Member21_Shear_Direction& first,
                                                    const Member21_Shear_Direction& second, double resultant);
// Moment of the old code at a zero crossing: at least 0.005 x size (cm) x |V| with the moment's
// sign (positive for 0); raised tells whether it was raised.
double Member21_Zero_Crossing_Moment(double M, double V, double size, bool* raised);
// The exponent text of the shear-torsion interaction: "2", none for the EN families.
const char* Member21_Interaction_Exponent(const Member21_Point& c);
// The construction joint of a load governs its links (newer codes with the joint switch): its
// reinforcement exceeds the links or cannot be determined.
bool Member21_Joint_Governs(const Member21_Point& c, const Calc21_Set_Result& e, double links);

// The shear block of the record (before the bending runs).
void Member21_Fill_Shear_Block(Member21_Point& c);
// The shear pass of situation s after its bending rows; 0, or a negative engine result.
int Member21_Shear_Pass(Member21_Point& c, int s);
