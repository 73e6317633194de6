// Work array of the mesh generator: its layout at start, the stack-like allocator and its release,
// the free-space query, the point-list searches and the strided list routines.
// State: the memory map in uv_mem (netcom.h); the point list is net.pt_num / net.np.
// Called by every routine of uvalgn3d that keeps a list.
#pragma once

#include <cstdint>

extern "C" {

// Lays out the work array (as large as the pool grants, minus 20000 words) and prints the map.
void UVALGN_MEMORY_MAP(void);
// Reserves n items of the item type at the allocation mark; the 1-based item index of the first.
// n <= 0 reserves nothing and returns the index of the next free item. A reservation beyond the
// work area ends the run with 9993.
int32_t I0060(const int32_t* n, const int32_t* type);
int32_t ITEM_WORD_SIZE(const int32_t* type);
int32_t ITEM_INDEX_CONVERT(const int32_t* i, const int32_t* type1, const int32_t* type2);
// Releases down to item n of the type (the mark becomes (n-1)*size): 9994 below the start,
// 9993 above the end.
void P0061(const int32_t* n, const int32_t* type);
void WORK_ARRAY_FREE_SPACE(int32_t* first, int32_t* last, int32_t* free_item, const int32_t* type);

// Point list: index (from 0) of the first entry equal to v, -1 when absent.
int32_t FIND_LIST_INDEX(const int32_t* v);
int32_t LIST_CONTAINS(const int32_t* v);
void LIST_ADD_UNIQUE(const int32_t* v);

void SORT_RECORDS(const int32_t* start, const int32_t* offset, const int32_t* stride,
                  const int32_t* count, const int32_t* mode);
void WORK_FIND_EXTREME(const int32_t* i, const int32_t* k, const int32_t* n, const int32_t* mode,
                       int32_t* offset);
void WORK_VECTOR_OP(const int32_t* i1, const int32_t* k1, const int32_t* i2, const int32_t* k2,
                    const int32_t* n, const float* s, const int32_t* mode);
int32_t SIGN_OF(const float* v);
void ADD_CONSTANT_STRIDED(const int32_t* start, const int32_t* stride, const int32_t* count,
                          const int32_t* addend);
// Sets count words (integers), stride apart from start, to value.
void FILL_WORDS(const int32_t* start, const int32_t* stride, const int32_t* count,
                const int32_t* value);
// Sets count reals, stride apart from start, to value.
void FILL_STRIDED(const int32_t* start, const int32_t* stride, const int32_t* count,
                  const float* value);
}

// Convenience forms for C++ callers.
int32_t Uv_Alloc(int32_t n, int32_t type = -1);
void Uv_Release(int32_t n, int32_t type = -1);
int32_t Uv_Next_Free(int32_t type = -1);
// Items of the type that still fit between the allocation mark and the end of the work area.
int64_t Uv_Free_Items(int32_t type = -1);
// A list of n more items of the type must fit into the free work area before it is built
// outside it: 9993 (the work area is full, fatal) otherwise.
void Uv_Require_Items(int64_t n, int32_t type = -1);
// A restored allocation mark must lie within the present work area: 2051 (fatal) otherwise.
void Uv_Check_Restore(int64_t saved_mark);
// Builds a work area over caller storage (tests): words 1..n.
void Uv_Memory_Over(void* storage, int32_t n_words);
// Drops the cached index of the point list (after the list was moved or rebuilt).
void Uv_Point_List_Changed();
