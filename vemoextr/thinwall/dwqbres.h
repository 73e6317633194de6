// Result buffer of the thin-walled section: the one call that checks the current section and
// analyses it as a line model or by its outline (tree of parts and line results, shear groups,
// outline integrals and their sums), the section values record and its publication into the
// profile record. Owns the buffer, the given-values snapshot and the working value records.
// Called by the profile library, the section drawings and the input module's outline tools.
#pragma once

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbwing.h"

struct DWQB_Shear_Centre;

// Root record of the result buffer.
struct DWQB_Root_Values {
    int32_t parts, cells;
    double ymin, ymax, zmin, zmax; // outline extents
    double tmin, tmax;             // least and largest wall thickness
    double kyy, kyz, kzz;          // shear-deformation coefficients
    double T1, T2;                 // torsion terms
    double Uf, Uc;                 // outline length facing outside, facing closed cells
};

extern "C" {
// 0 after a complete analysis, else the status that stops it (kept until the next begin).
int _Init_Result_Buffer(void);
// The same for the section drawings; the profile library forgets its remembered profile.
int DWQB_Finish(void);
// The torsion constant of a line with the strips of its node regions.
void DWQB_Line_Torsion(const DWQB_Line* line, double* value);
// Sums of the children's values into a part (children of kind 3 first, recursively).
void Sum_Part_Values(DWQB_Result_Node* part);
// The part's seven sectorial integrals: the sum of its children's (parts summed first).
void Sum_Part_Terms(DWQB_Result_Node* part);
// The section head (children: the parts) and the head of all line results; none before a
// buffer has been built for the current section.
DWQB_Result_Node* DWQB_Section_Head(void);
DWQB_Result_Node* DWQB_Line_Results_Head(void);
// Forgets the buffer and the current value records (at the reset of the section).
void DWQB_Clear_Result_Buffer(void);
// Frees the blocks of the result buffer, as at the start of a new run: the next analysis
// allocates them afresh.
void DWQB_Free_Result_Buffer(void);
// The profile values as the caller gave them when the buffer was set up.
const double* DWQB_Given_Values(void);

// Start of a shear group of the part: the first line not yet placed with an end at a node of one
// unplaced line (node index 1, the reference counts less the placed lines), and that node; none
// when only closed circuits are left.
DWQB_Node* Find_Walk_Start(DWQB_Result_Node* part, DWQB_Line** line);
// Section walker: section-before, then per part before, children, shear entries, after; then
// section-after. 0 at the first callback that answers 0 or when there is no section head.
int _Walk_Section(const DWQB_Walk_Hooks* hooks);
// Position code of a line in the shear groups; 0 when the line does not exist or is not placed.
int _Line_Code(int32_t number, int* sign);
int _Line_Kind(const DWQB_Line* line);

int DWQB_Fill_Section_Values(DWQB_Section_Values* out, const DWQB_Root_Values* R, const double* G,
                             const DWQB_Shear_Centre* P);
void DWQB_Publish_Section_Values(void);
}
