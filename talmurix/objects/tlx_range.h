// Value range lists: one ValueRange per result quantity asked for, in the order asked, as the
// value queries of several quantities answer them; united and intersected item by item and
// stored in the value cache. State: the static Empty_Range that every list without storage
// points to. Called by the geometric objects' value queries and the presentation.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "talmurix/objects/tlx_bounds.h"

// The items of every list without storage; never freed.
extern ValueRange Empty_Range;

enum { Range_List_Shared = 1 };  // storage flag: the items are not the list's own

struct Range_List {
    ValueRange* items;
    int32_t count;
    int32_t capacity;          // count ≤ capacity
    unsigned char all_empty;   // 1 when no item in use holds a value
    unsigned char storage;     // Range_List_Shared
};

void Range_List_Init_Reserve(Range_List& list, int count, int reserve);
void Range_List_Init_Values(Range_List& list, int count, const float* values, int reserve);
void Range_List_Init(Range_List& list, int count, const float* minima, const float* maxima,
                     int capacity);
void Range_List_Allocate(Range_List& list, const float* minima, const float* maxima);
void Range_List_Free(Range_List& list);
void Range_List_Copy(Range_List& list, const Range_List& other);
void Range_List_Assign(Range_List& list, const Range_List& other);
bool Range_List_Resize(Range_List& list, int count);
void Range_List_Update_Empty(Range_List& list);

void Range_List_Add_Ranges(Range_List& list, int n, const float* minima, const float* maxima);
void Range_List_Add_Ranges_If_Valued(Range_List& list, int n, const float* minima,
                                     const float* maxima);
void Range_List_Add_Ranges_Full(Range_List& list, const float* minima, const float* maxima);
void Range_List_Extend_Values(Range_List& list, int n, const float* minima, const float* maxima);
void Range_List_Extend_All(Range_List& list, const float* values);
void Range_List_Extend_All_Pairs(Range_List& list, const float* minima, const float* maxima);

void Range_List_Union_Ranges(Range_List& list, int n, const ValueRange* ranges);
void Range_List_Union_List(Range_List& list, const Range_List& other);
void Range_List_Union_At(Range_List& list, int i, const ValueRange& range);
void Range_List_Intersect_Ranges(Range_List& list, int n, const ValueRange* ranges);
void Range_List_Intersect_List(Range_List& list, const Range_List& other);
void Range_List_Intersect_At(Range_List& list, int i, const ValueRange& range);

void Range_List_Get_Minima(const Range_List& list, float* out, int n, int start);
void Range_List_Get_Maxima(const Range_List& list, float* out, int n, int start);
void Range_List_Get_Bounds(const Range_List& list, float* minima, float* maxima, int n,
                           int start);
bool Range_List_Equal(const Range_List& a, const Range_List& b);
// Whether two lists differ: the negation of Range_List_Equal (two all-empty lists, or two lists
// without items, do not differ).
bool Range_List_Differs(const Range_List& a, const Range_List& b);

// Stream forms. A stored count above the stored capacity, a negative count or capacity, or a
// capacity beyond Range_List_Max_Capacity is not a list: it is refused like a failed read (the
// list becomes the empty list without storage, the text stream gets its bad state, the binary
// channel's ok flag is cleared).
// A list holds one item per quantity asked for at once: a stored capacity beyond this bound is
// taken for a broken file rather than allocated.
inline constexpr int32_t Range_List_Max_Capacity = 1 << 16;
bool Range_List_Write_Text(std::ostream& out, const Range_List& list);
bool Range_List_Read_Text(std::istream& in, Range_List& list);
bool Range_List_Write_Binary(std::streambuf& channel, const Range_List& list);
bool Range_List_Read_Binary(std::streambuf& channel, Range_List& list);
// New lists; none when the read failed (see above) or the text stream is not good afterwards.
Range_List* Range_List_New_From_Text(std::istream& in);
Range_List* Range_List_New_From_Binary(std::streambuf& channel);
// Frees a list made by the two functions above.
void Range_List_Delete(Range_List* list);
