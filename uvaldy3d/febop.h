// Band optimisation: the internal node numbering KONN (and its inverse behind it) with the
// smallest profile, from the node numbers of "KOOR" and the element node lists of "SYST".
// State: none of its own (the tables live in the work array). Called once by the general data.
#pragma once

#include <cstdint>

extern "C" {
void FEBOP(void);
}

// The compressed adjacency of the table built by P6660 (N nodes, width entries per node
// column): start table of N + 1 offsets from 1 at start, neighbour list behind it.
void Febop_Compress(const int32_t* table, int32_t n, int32_t* start);
