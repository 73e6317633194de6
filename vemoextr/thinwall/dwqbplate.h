// Plate chains of the thin-walled section: runs of walls that continue each other in a straight
// line through nodes of only those two walls, with their length c, mean thickness t, support
// kind and end data for the width-to-thickness ratios of steel plates. Called by the result
// buffer at its end; the shear-flow tables read the data per line.
#pragma once

#include "vemoextr/thinwall/dwqb.h"

extern "C" {
// The first other line in list order at the node that continues the line within 0.1 rad.
DWQB_Line* Collinear_Neighbour(const DWQB_Line* line, const DWQB_Node* node);
// Number of chains. Outline mode: lines with a result of kind 2 are left out and the rounded
// corners come off (choice 0 the larger face zone, choice 1 the smaller, never below 0).
int DWQB_Plate_Chains(int outlineMode, int choice);
}
