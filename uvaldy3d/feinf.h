// Influence volumes of a run with influence surfaces ("EINF"): the positive and the negative
// volume under the deflection surface of a load case, summed over the plate and shell
// elements, kept in the load-case value table. No state of its own. Called by the result
// phase of each load case in place of the internal forces.
#pragma once

#include <cstdint>
#include <vector>

// Volumes of load case lf from its displacements u: words 19 + 2 lf (positive) and 20 + 2 lf
// (negative) of the load-case value table, in m3 x 1000 per unit load.
void Fe_Influence_Volumes(int32_t lf, const std::vector<double>& u);
