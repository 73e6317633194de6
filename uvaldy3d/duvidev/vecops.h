// Vector routines of the numeric library over the work array (FE_R reals and FE_I integers,
// both indexed from 1): strided fill, the paired vector operations, table-addressed transfer,
// the packed symmetric product and the integer selection sort. No state.
#pragma once

#include <cstdint>

extern "C" {

// count reals from first in steps of stride (negative: backwards) set to value.
void BLOCK_ROW_FILL(const int32_t* first, const int32_t* stride, const int32_t* count,
                    const double* value);
// For count pairs x (from ix, stride sx) and y (from iy, stride sy): operation 0 y = c x;
// 1 y = c x and x takes the old y; 2 y += c x; 4 y -= c x; 8 y = c x - y; 16 y = c / x; other
// values change nothing. Overlapping ranges give the result of the original values.
void VECTOR_OP(const int32_t* ix, const int32_t* sx, const int32_t* iy, const int32_t* sy,
               const int32_t* count, const double* c, const int32_t* op);
// For count entries of the integer table from i: the real at b + table - 1 and the real at
// v (advancing with i): operation 0 copies the addressed real into the vector; any other
// applies VECTOR_OP with c = 1 to the addressed real (2 adds the vector value to it).
void INDEXED_TRANSFER(const int32_t* i, const int32_t* v, const int32_t* count, const int32_t* b,
                      const int32_t* op);
// y += S x for the symmetric n x n matrix S packed by columns at iS, x read with stride sx.
void PACKED_SYM_MULT_ADD(const int32_t* iS, const int32_t* ix, const int32_t* sx, const int32_t* iy,
                         const int32_t* n);
// Sorts count integers from first in ascending order by selection.
void INT_SELECTION_SORT(const int32_t* first, const int32_t* count);
}
