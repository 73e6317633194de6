// Generation-21 section check engine: one member section of the second code family checked for
// all its force sets in one call: extents and gross section values, robustness sets, the given
// strain state (mode 3), the ultimate design or safety check of every set, shear and torsion,
// the further check chain with its per-layer summary, and the fire part.
// State: the work records of the section evaluation (file level, cleared per call; not
// reentrant) and the process-wide section-analysis kind. Called by the member check driver.
#pragma once

#include "stbnch/gen21/calc21.h"

#include <cstdio>

struct Member_Group_List;
struct Querschnitt;

// Section analysis of the gross values: 1 the three evaluations on a linear law, otherwise the
// section values of the kernels directly. 0 at start; the member design sets it.
extern int Section_Analysis_Kind;

// Strains (per mille) and stresses (kN/m²) of the group items of the last mode-3 evaluation, in
// group order (concrete outline items, then the steel items; an edge-bar group one value per
// edge end point).
extern double Mode3_Strains_21[256];
extern double Mode3_Stresses_21[256];

// Checks the section in the record's check mode (0 design, 1 safety check, 3 given strain
// state, 4 verification pass). Returns 0 done, 1 general failure, 3 set design ended in its code
// 7, 4 no strain state, 5 gross values failed, 6 design evaluation failed, or the code of a
// check kind (10 an abort by the user). messages and option are the driver's, not used here.
int CheckSectionGen21(Calc21_Record* record, Querschnitt* section, Member_Group_List* groups, FILE* messages,
                      int option);
