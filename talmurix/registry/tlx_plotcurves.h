// The curve lists of the registry's line-graphic rows. A row of a line-graphic node draws the
// curves its plot key's key set names, in the set's order, each with the quantity number that
// the layers of the node carry:
// - members, support lines and joint lines: the limit-line rows of the presentation nodes
//   named for the same layers ("Grenzlinien") whose curve key the plot key names, each with
//   the curve record of its limit line (a composite keeps its minimum and maximum together);
//   the unnamed pairs ("_NULL": top and bottom on one axis) of a graphic of one quantity only
//   those whose title its title names;
// - cuts: the contour rows of the contour nodes named for the same layers ("Konturen") whose
//   number the curve key lists and whose every row of that number names the key; a
//   minimum/maximum pair by the place of its numbers in the two side-by-side lists, among
//   several by the label that names the key. The nodes of the class tables take the list the
//   layer change offers for their class's checks.
// A row that these lists give nothing takes the vocabulary's rows of the numbers its layers'
// value rows hold (by result kind), each by its own key (members, lines) or by the label that
// names the key (cuts). A list never holds more curves than the key's longest list, nor one
// number under two keys (the first of the key set keeps it). Equal lists share one record.
// State: the records, made on first use and constant afterwards (never freed). Called by the
// registry's nodes, which store the addresses in their rows.
#pragma once

#include <cstdint>

#include "talmurix/registry/tlx_quantdesc.h"

// The line-graphic record of row `row` (index into the model kind's row table), a row naming
// plot key `key`: its slot, id -1, the key and its curves. Rows of nodes outside a line
// family get the key's record with an empty list.
const PlotQuantityDesc* Plot_Row_Desc(int32_t model, int32_t row, int32_t key);

// How many line-graphic rows of all three model kinds have at least one curve, of how many.
void Plot_Row_Curve_Counts(int32_t* withCurves, int32_t* rows);
