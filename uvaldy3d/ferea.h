// Element records: fixed-length records of the elements, paged in blocks of consecutive
// records between the block buffer of the work array and the data-base file (unit 10).
// State: the current block and the sub-array starts of the current record (FE_RECPTR, one per
// thread: a worker that forms element matrices points at its own record of the block in
// memory). Called by every phase that walks the elements.
#pragma once

#include <cstdint>

// Sub-array starts of the current element record: integer indices for the integer
// sub-arrays, real indices for the real ones.
struct Fe_Record_Pointers {
    int32_t ind0, inda, kefg, lm;
    int32_t koor, mpar, dick, indv, indz, closing, indm, w4, axes, w5, frot, ind2;
};

extern thread_local Fe_Record_Pointers FE_RECPTR;

// The sub-array starts of record n, which must lie in the block in memory (the current record
// stays as it is).
Fe_Record_Pointers Ferea_Pointers_Of(int32_t n);

// Initialises the paging like FEREA(-2, -2, 1) with block 1 as the buffer holds it: for a
// caller that has just written the record of block 1 from the buffer (a read would bring back
// the same words).
void Ferea_Start_From_Buffer();

extern "C" {
// (-2, -2, 1) initialises the paging (reads block 1); otherwise makes record n current,
// bringing its block into the buffer (the block in memory is written back first).
void FEREA(const int32_t* mode1, const int32_t* mode2, const int32_t* n);
// Makes record n current; n must lie in the block in memory.
void FEWRI(const int32_t* mode1, const int32_t* mode2, const int32_t* n);
// Writes the block in memory back into its record.
void FEREA_FLUSH(void);
}

// The block currently in memory (1-based; 0 before the initialisation).
int32_t Ferea_Current_Block();

// Plane corner coordinates (x, y pairs) of the current area element: the in-plane pairs of a
// shell (class 4) of a spatial system, the x, y coordinates of the coordinate copy otherwise.
void Fe_Element_Plane_Coordinates(int32_t cls, int32_t nkn, double* X);
