// PtrArr: the growable array of untyped pointers that holds every list of records in the
// library and model code. It owns its slot array, never the records. The only process-wide
// state is the comparator of a running PtrArr_Sort.
// Called by the load model, verification definitions, parameter collections and drawings.
#pragma once

#include <cstdint>

struct PtrArr {
    void** items;     // capacity slots, null while capacity is 0
    int32_t count;    // slots 0 .. count-1 in use
    int32_t capacity; // slots allocated; slots from count on are null
};

// Sort comparator: the two item pointers themselves.
typedef int (*PtrArr_Compare)(const void* a, const void* b);
// Search comparator: address of (a copy of) the item pointer and address of the key.
typedef int (*PtrArr_Search_Compare)(const void* item_ref, const void* key_ref);
// Find predicate: item and key themselves, non-zero for a match.
typedef int (*PtrArr_Predicate)(const void* item, const void* key);

PtrArr* PtrArr_New(int32_t capacity);
int PtrArr_Init(PtrArr* array, int32_t capacity);
void PtrArr_Release(PtrArr* array);
void PtrArr_Delete(PtrArr* array);
int PtrArr_Set_Capacity(PtrArr* array, int32_t n);
int32_t PtrArr_Count(const PtrArr* array);
int32_t PtrArr_Capacity(const PtrArr* array);
void* PtrArr_Get(const PtrArr* array, int32_t i);
void* PtrArr_Set(PtrArr* array, int32_t i, void* item);
void* PtrArr_Insert(PtrArr* array, int32_t i, void* item);
void* PtrArr_Remove(PtrArr* array, int32_t i);
PtrArr* PtrArr_Sort(PtrArr* array, PtrArr_Compare compare);
void* PtrArr_Find(const PtrArr* array, const void* key, PtrArr_Predicate predicate, int32_t* index);
void* PtrArr_Search(const PtrArr* array, const void* key, PtrArr_Search_Compare compare,
                    int32_t* index);
void* PtrArr_Bsearch(const PtrArr* array, const void* key, PtrArr_Search_Compare compare,
                     int32_t* index);
