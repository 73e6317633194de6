// Detail print of the area point design: the bending block of each designed row (design
// forces, principal forces, partial factors and strengths, the cases per layer with their
// strains, the required and total reinforcement) and the shear block after it. State: none.
// Called by the area point design for every pass whose rows were designed.
#pragma once

#include "stbuvl.h"

#include <cstdio>
#include <vector>

// Prints the rows of the pass (indices into the point's rows, in the order of the load records)
// into the point's print stream; nothing when the point is not printed.
void Area_Print_Bending(const Area_Point& c, const std::vector<int>& taken, int pass);
// The forces of a serviceability row after "Nachweisschnittgrößen:".
void Area_Print_Service_Forces(const Area_Point& c, const Design_Row& row);
// The block of a serviceability group after its input reinforcement (the last row of the group
// gives the values).
void Area_Print_Service_Block(const Area_Point& c, const Calc15_Record* d, const Design_Row* row);
// The fatigue block of the point (the last row gives the values).
void Area_Print_Fatigue_Block(const Area_Point& c, const Calc15_Record* d, const Design_Row* row);
// One stress difference of the fatigue prints into the open line: the range symbol with the
// subscript, then "= max - min = range"; negative stresses stand in parentheses. MN/m².
void Print_Stress_Difference(FILE* f, const char* sub, double max, double min);
// Fatigue of the concrete: the heading, fcd,fat, and per direction (one for members, two for
// area points, each named) the upper and lower compressive stress with the utilisation against
// its limit; variant: the fatigue kind (0 the equivalent values); the headings after their indent.
void Print_Fatigue_Concrete(FILE* f, const Calc15_Result_Part& o, double fck, int variant, int directions,
                            const char* headingIndent);
