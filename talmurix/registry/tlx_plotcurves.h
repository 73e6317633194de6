// The curve lists of the registry's line-graphic rows. A row of a line-graphic node draws the
// curves its plot key names, each with the quantity number that the layers of the node carry:
// - members, support lines and joint lines: the limit-line rows of the presentation nodes
//   named for the same layers ("Grenzlinien") whose curve key the plot key names, each with
//   the curve record of its limit line (a composite keeps its minimum and maximum together);
//   the unnamed pairs ("_NULL": top and bottom on one axis) of a graphic of one quantity only
//   those whose title its title names;
// - cuts: the contour rows of the contour nodes named for the same layers ("Konturen") whose
//   number the curve key lists; a minimum/maximum pair by the place of its numbers in the
//   two side-by-side lists, among several by the label that names the key; the cut nodes of
//   the class tables take the contour list the layer change offers for their class's check
//   and a number only where every row of it there names the key.
// Equal lists share one record. A curve key that none of the rows names is left out.
// State: the records, made on first use and constant afterwards (never freed). Called by the
// registry's nodes, which store the addresses in their rows.
#pragma once

#include <cstdint>

#include "talmurix/registry/tlx_quantdesc.h"

// The line-graphic record of row `row` (index into the model kind's row table), a row naming
// plot key `key`: its slot, id -1, the key and its curves. Rows of
// nodes outside a line family, and rows whose keys find no curve, get the key's record with
// an empty list.
const PlotQuantityDesc* Plot_Row_Desc(int32_t model, int32_t row, int32_t key);

// How many line-graphic rows of all three model kinds have at least one curve, of how many.
void Plot_Row_Curve_Counts(int32_t* withCurves, int32_t* rows);
