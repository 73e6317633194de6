// The data-base and band-matrix phases of the main program: the result file and the index
// tables (phase 3), then the block layout of the node-level and the system matrix (phase 4).
// State: FE_BAND, the block layout kept for the assembly and the solution.
#pragma once

#include <cstdint>
#include <vector>

struct Fe_Band_Layout {
    int32_t db_end = 0; // real index behind the data-base area
    int64_t length1 = 0, length2 = 0;
    double S1 = 0, S2 = 0;
    int32_t node_base = 0, system_base = 0; // first block records of the two matrices
    int32_t node_blocks = 0, system_blocks = 0;
    int64_t node_block_length = 0, system_block_length = 0;
    std::vector<int32_t> node_ends, system_ends;
};

extern Fe_Band_Layout FE_BAND;

// Phase 3 ("Datenbasis").
void Fe_Database_Phase();
// Phase 4 ("Bandmatrix"): ends the run with 2116 for a profile beyond 2e9 and with 6305 for
// 999 or more blocks.
void Fe_Band_Matrix_Phase();
