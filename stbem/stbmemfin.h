// Post-processing of a member point's result rows after the design generations: reinforcement
// rounded to steps of 0.001 cm², interaction utilisations kept within their bounds, the maximum
// reinforcement ratio checked per load-collective group, the shear and torsion values made
// consistent within each group; and the mark of the rows that no design generation handled.
// State: none. Called by the member design driver after the generation runs.
#pragma once

#include "stbrows.h"

#include <cstdint>

struct Nwdata;

// Maximum total reinforcement ratio of a member point (%): real 105 above 0.1, else 8 for the
// decoded codes; for DIN 1045 9, or 5 when real 25 (its concrete class) truncates to 0.
double Member_Max_Ratio(const float* reals, int decoded);

// The post-processing of the point's rows for the verification: 1 when done, 0 when the point has
// no check parameters, no section (negative shape) or a concrete area below 0.00001 m².
int Finish_Member_Rows(const Nwdata* data, int point, Design_Row_List* rows);

// The ratio check of the rows of one base kind (1, 2, 3, 4; others count no row) at a member
// point of the structure kind, with the concrete area A_c (m²) and the maximum ratio (%):
// consecutive counted rows of one group form a group; a counted row whose own ratio rises over
// its ratio component, or a group whose maxima together reach the maximum less 0.001 %, get the
// mark of the maximum ratio.
void Check_Member_Group_Ratios(Design_Row_List* rows, int base_kind, int structure_kind,
                               double area, double max_ratio);

// Shear and torsion values of the groups of the rows designed with shear: walked in list order,
// a row R hands its a_sbQ to the rows of its group with the same a_sbQ (within 0.001; all rows
// of the group when R's is not determinable) together with the shear force, V_Rdct and V_Rdmax
// of the row with the largest shear force among them, when that is another row; the same for
// a_sbT with the torsion moment and the torsion resistance. The rows of a group are kept
// sorted by a_sbQ and by a_sbT, so the work grows as n log² n.
void Unify_Member_Group_Shear(Design_Row_List* rows, int structure_kind);

// Rows that no design generation handled: every row that takes part in a kind the generations
// design (1 to 4, 9, 11) at a point whose design (real 16) and, for the checks 2 to 4, whose
// check (reals 21 to 23) is switched on, that carries neither the done bit of the kind nor a
// failure mark, gets the mark of a failure without reason (in a fire verification of DIN 1045-1
// or EN 1992-1-2 at a member that asks for no fire design: with that cause, ROW_FIRE_NO_REQUEST).
// Answers the number of rows marked.
int Mark_Undesigned_Member_Rows(const Nwdata* data, int point, Design_Row_List* rows);
