// Block layout of a skyline matrix: blocks of whole columns that fit twice into the free
// memory, written zeroed to the scratch tapes with their descriptors (block number, first
// coupled block, first and last column) and column-address tables.
// State: none. Called twice in the band-matrix phase (node-level and system matrix).
#pragma once

#include <cstdint>

extern "C" {
// ends: block-end table; heights/maxa: N entries; H profile length; I free memory (reals);
// unit/base: tape unit and first block record; results block length, columns, blocks;
// buffer: block buffer; order/stride/coords/ncoord: node marks in the progress window
// (order may be null: no marks).
void H6304A(int32_t* ends, const int32_t* heights, int32_t* maxa, const int64_t* H,
            const int32_t* N, const int64_t* I, const int32_t* unit, const int32_t* base,
            int64_t* block_length, int32_t* columns, int32_t* blocks, double* buffer,
            const int32_t* order, const int32_t* unused, const int32_t* stride,
            const double* coords, const int32_t* ncoord);
// 1 when one of the n freedoms lies in block b (block numbers outside 1..count give 1; a
// single block gives 0).
int32_t BLOCK_TOUCHES(const int32_t* ends, const int32_t* freedoms, const int32_t* n,
                      const int32_t* count, const int32_t* b);
// Ends the run with 6305 when the two block counts together reach 999.
void H6304A_CHECK_TOTAL(const int32_t* node_blocks, const int32_t* system_blocks);
}
