// Mean of node values over groups of coupled nodes. No state. Called by the nodal averaging of
// every load case.
#pragma once

#include <cstdint>

extern "C" {

// knot: n entries; an entry of 0 or more is the node's own (external) number and heads its
// group, an entry -g joins the node to the group headed by the node whose entry is g. Every
// value of a group is replaced by the mean over its members, in any order of the entries;
// a node joined to a number that heads no group keeps its value. w: work of 2n reals.
void NODE_GROUP_AVERAGE(const int32_t* knot, double* v, double* w, const int32_t* ignored,
                        const int32_t* n);
}
