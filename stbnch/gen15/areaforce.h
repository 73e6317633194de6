// Strip force sets of area design points: the internal forces of each load combination of a
// plate, wall or shell point become force sets of the two reinforcement directions and faces,
// through the skew-mesh, orthogonal-mesh or Thuerlimann forces, the unchanged components or the
// resultants. No state. Called by the generation-15 entry, once per force-set list.
#pragma once

#include "stbnch/gen15/calc15rec.h"

// n_a sets per source set (plate 4, wall 2, shell 8, by the record's kind 5, 6, 7); list kind 0
// the section's own list (with shear, replaces the record's results), 1 and 3 the crack,
// stress, water-tightness and fire lists (no shear), 2 the fatigue list (with shear).
// -1 an allocation failed; 0 no source sets (list unchanged), a kind that is no area kind or an
// n_a that does not belong to it (list unchanged), or no design value reached 0.001; 1 built.
int Build_Area_Force_Sets(Calc15_Record* data, Force_Set_List* list, int n_a, int list_kind);
