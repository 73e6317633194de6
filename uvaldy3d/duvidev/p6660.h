// Integer-table routines of the numeric library: backward search, strided fill, skyline
// column-height update and the node adjacency table built from element node lists (P6660).
// Tables are passed by their first entry; entries count from 0 at that start.
// State: the absolute position of the last backward search. Called by the band optimisation,
// the data base, the block layout and the load input.
#pragma once

#include <cstdint>

extern "C" {
// Offset k x d of the last entry equal to value (searching from the last entry); -d when none.
int32_t TABLE_SEARCH_BACK(const int32_t* table, const int32_t* stride, const int32_t* n,
                          const int32_t* value);
// Sets n strided entries to value; returns the offset behind the last one (n x d).
int32_t TABLE_FILL(int32_t* table, const int32_t* stride, const int32_t* n, const int32_t* value);
// Skyline height update for the columns of one element (column e is entry e - 1).
void COLUMN_HEIGHTS_ADD(int32_t* heights, const int32_t* n, const int32_t* columns);
// Adds the node pairs of L lists of g nodes (counted from 0) to the adjacency table of N
// nodes: count of node i at entry i, its k-th neighbour at entry i + k x N.
void P6660(const int32_t* N, const int32_t* lists, const int32_t* L, const int32_t* g,
           int32_t* adjacency, int32_t* largest);
}

// Entry reached by the last TABLE_SEARCH_BACK (offset from its table start; -stride for none).
int32_t Table_Search_Position();
