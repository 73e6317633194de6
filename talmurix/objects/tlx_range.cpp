// Value range lists.
#include "talmurix/objects/tlx_range.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <vector>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_objtext.h"

ValueRange Empty_Range = {0, 0, 1};

namespace {

void Make_Empty(Range_List& list) {
    list = {&Empty_Range, 0, 0, 1, Range_List_Shared};
}

// capacity fresh items (0, 0, empty), or the empty list for capacity ≤ 0.
void Fresh_Items(Range_List& list, int count, int capacity) {
    if (capacity <= 0) {
        Make_Empty(list);
        return;
    }
    list.items = new ValueRange[size_t(capacity)];
    std::fill_n(list.items, capacity, Empty_Value_Range);
    list.count = count;
    list.capacity = capacity;
    list.all_empty = 1;
    list.storage = 0;
}

ValueRange Ordered(float a, float b) { return {std::min(a, b), std::max(a, b), 0}; }

void Extend(ValueRange& r, float x) { Range_Add_Point(r, x); }

} // namespace

void Range_List_Init_Reserve(Range_List& list, int count, int reserve) {
    Fresh_Items(list, count, std::max(count, reserve));
}

void Range_List_Init_Values(Range_List& list, int count, const float* values, int reserve) {
    Range_List_Init_Reserve(list, count, reserve);
    if (count <= 0 || !values || list.capacity == 0) return;
    for (int i = 0; i < count; ++i) list.items[i] = {values[i], values[i], 0};
    list.all_empty = 0;
}

void Range_List_Init(Range_List& list, int count, const float* minima, const float* maxima,
                     int capacity) {
    list = {nullptr, count, capacity, 1, 0};
    Range_List_Allocate(list, minima, maxima);
}

void Range_List_Allocate(Range_List& list, const float* minima, const float* maxima) {
    int count = list.count;
    Fresh_Items(list, count, std::max(list.capacity, count));
    if (count <= 0 || !minima || list.capacity == 0) return;
    for (int i = 0; i < count; ++i) list.items[i] = Ordered(minima[i], maxima ? maxima[i] : minima[i]);
    list.all_empty = 0;
}

void Range_List_Free(Range_List& list) {
    if (!(list.storage & Range_List_Shared) && list.items != &Empty_Range) delete[] list.items;
    Make_Empty(list);
}

void Range_List_Copy(Range_List& list, const Range_List& other) {
    Fresh_Items(list, other.count, other.capacity);
    if (list.capacity > 0) std::copy_n(other.items, other.count, list.items);
    list.all_empty = other.all_empty;
}

void Range_List_Assign(Range_List& list, const Range_List& other) {
    if (&list == &other) return;
    Range_List_Free(list);
    Range_List_Copy(list, other);
}

bool Range_List_Resize(Range_List& list, int count) {
    if (list.capacity < count) return false;
    list.count = std::max(count, 0);
    for (int i = list.count; i < list.capacity; ++i) list.items[i] = Empty_Value_Range;
    Range_List_Update_Empty(list);
    return true;
}

void Range_List_Update_Empty(Range_List& list) {
    list.all_empty = 1;
    for (int i = 0; i < list.count; ++i)
        if (!list.items[i].empty) list.all_empty = 0;
}

void Range_List_Add_Ranges(Range_List& list, int n, const float* minima, const float* maxima) {
    int m = std::min(n, list.count);
    for (int i = 0; i < m; ++i) {
        if (maxima)
            Range_Unite(list.items[i], Ordered(minima[i], maxima[i]));
        else
            Extend(list.items[i], minima[i]);
    }
    Range_List_Update_Empty(list);
}

void Range_List_Add_Ranges_If_Valued(Range_List& list, int n, const float* minima,
                                     const float* maxima) {
    if (minima && !list.all_empty) Range_List_Add_Ranges(list, n, minima, maxima);
}

void Range_List_Add_Ranges_Full(Range_List& list, const float* minima, const float* maxima) {
    Range_List_Add_Ranges_If_Valued(list, list.count, minima, maxima);
}

void Range_List_Extend_Values(Range_List& list, int n, const float* minima, const float* maxima) {
    if (n <= 0 || !minima) return;
    int m = std::min(n, list.count);
    for (int i = 0; i < m; ++i) {
        Extend(list.items[i], minima[i]);
        if (maxima) Extend(list.items[i], maxima[i]);
    }
    list.all_empty = 0;
}

void Range_List_Extend_All(Range_List& list, const float* values) {
    if (list.count <= 0 || !values) return;
    Range_List_Extend_Values(list, list.count, values, nullptr);
}

void Range_List_Extend_All_Pairs(Range_List& list, const float* minima, const float* maxima) {
    if (list.count <= 0 || !minima) return;
    Range_List_Extend_Values(list, list.count, minima, maxima);
}

void Range_List_Union_Ranges(Range_List& list, int n, const ValueRange* ranges) {
    if (n <= 0 || !ranges) return;
    int m = std::min(n, list.count);
    for (int i = 0; i < m; ++i) Range_Unite(list.items[i], ranges[i]);
    Range_List_Update_Empty(list);
}

void Range_List_Union_List(Range_List& list, const Range_List& other) {
    if (other.all_empty || other.count <= 0) return;
    Range_List_Union_Ranges(list, other.count, other.items);
}

void Range_List_Union_At(Range_List& list, int i, const ValueRange& range) {
    if (i < 0 || i >= list.count) return;
    Range_Unite(list.items[i], range);
    if (list.all_empty && !range.empty) list.all_empty = 0;
}

void Range_List_Intersect_Ranges(Range_List& list, int n, const ValueRange* ranges) {
    if (list.all_empty || !ranges) return;
    int m = std::min(n, list.count);
    for (int i = 0; i < m; ++i) Range_Intersect(list.items[i], ranges[i]);
    Range_List_Update_Empty(list);
}

void Range_List_Intersect_List(Range_List& list, const Range_List& other) {
    if (list.all_empty || (other.storage & Range_List_Shared)) return;
    Range_List_Intersect_Ranges(list, other.count, other.items);
}

void Range_List_Intersect_At(Range_List& list, int i, const ValueRange& range) {
    if (list.all_empty || i < 0 || i >= list.count) return;
    Range_Intersect(list.items[i], range);
    Range_List_Update_Empty(list);
}

namespace {
template <class Get>
void Read_Out(const Range_List& list, float* out, int n, int start, Get get) {
    if (!out) return;
    for (int j = 0; j < n; ++j) {
        int k = start + j;
        out[j] = k >= 0 && k < list.count ? get(list.items[k]) : 0.0f;
    }
}
} // namespace

void Range_List_Get_Minima(const Range_List& list, float* out, int n, int start) {
    Read_Out(list, out, n, start, [](const ValueRange& r) { return r.min; });
}

void Range_List_Get_Maxima(const Range_List& list, float* out, int n, int start) {
    Read_Out(list, out, n, start, [](const ValueRange& r) { return r.max; });
}

void Range_List_Get_Bounds(const Range_List& list, float* minima, float* maxima, int n,
                           int start) {
    Range_List_Get_Minima(list, minima, n, start);
    Range_List_Get_Maxima(list, maxima, n, start);
}

bool Range_List_Equal(const Range_List& a, const Range_List& b) {
    if (a.all_empty != b.all_empty || a.count != b.count) return false;
    if (a.all_empty || a.count == 0) return true;
    for (int i = 0; i < a.count; ++i) {
        const ValueRange &x = a.items[i], &y = b.items[i];
        if (x.empty != y.empty || !(x.min == y.min) || !(x.max == y.max)) return false;
    }
    return true;
}

bool Range_List_Differs(const Range_List& a, const Range_List& b) { return !Range_List_Equal(a, b); }

bool Range_List_Write_Text(std::ostream& out, const Range_List& list) {
    out << int(list.all_empty) << ' ' << list.count << ' ' << list.capacity << '\n';
    for (int i = 0; i < list.count; ++i) {
        const ValueRange& r = list.items[i];
        out << double(r.min) << '\n' << double(r.max) << '\n' << int(r.empty) << '\n';
    }
    return out.good();
}

namespace {

// The items read, in capacity fresh storage (the items are read first, so that a broken count
// allocates no more than the stream holds).
void Take_Items(Range_List& list, const std::vector<ValueRange>& items, int32_t capacity,
                unsigned char flag) {
    Fresh_Items(list, int(items.size()), capacity);
    if (list.capacity > 0) std::copy(items.begin(), items.end(), list.items);
    list.all_empty = flag != 0;
}

bool Header_Fits(int32_t count, int32_t capacity) {
    return count >= 0 && capacity >= 0 && count <= capacity &&
           capacity <= Range_List_Max_Capacity;
}

} // namespace

bool Range_List_Read_Text(std::istream& in, Range_List& list) {
    Make_Empty(list);
    int flag = 0;
    int32_t count = 0, capacity = 0;
    if (!(in >> flag >> count >> capacity)) return false;
    if (!Header_Fits(count, capacity)) {
        Set_Bad_State(in);
        return false;
    }
    std::vector<ValueRange> items;
    for (int i = 0; i < count && in; ++i) {
        double lo = 0, hi = 0;
        int empty = 0;
        in >> lo >> hi >> empty;
        items.push_back({float(lo), float(hi), empty != 0});
    }
    if (!in.good()) return false;
    Take_Items(list, items, capacity, flag);
    return true;
}

bool Range_List_Write_Binary(std::streambuf& channel, const Range_List& list) {
    unsigned char flag = list.all_empty;
    Write_Binary_Char(channel, &flag);
    Write_Binary_Int(channel, &list.count);
    Write_Binary_Int(channel, &list.capacity);
    for (int i = 0; i < list.count; ++i) {
        const ValueRange& r = list.items[i];
        Write_Float_Words(channel, &r.min, 1);
        Write_Float_Words(channel, &r.max, 1);
        Write_Binary_Char(channel, &r.empty);
    }
    return Binary_Ok;
}

bool Range_List_Read_Binary(std::streambuf& channel, Range_List& list) {
    Make_Empty(list);
    unsigned char flag = 0;
    int32_t count = 0, capacity = 0;
    Read_Binary_Char(channel, &flag);
    Read_Binary_Int(channel, &count);
    Read_Binary_Int(channel, &capacity);
    if (!Binary_Ok) return false;
    if (!Header_Fits(count, capacity)) {
        Binary_Ok = false;
        return false;
    }
    std::vector<ValueRange> items;
    for (int i = 0; i < count && Binary_Ok; ++i) {
        ValueRange r = Empty_Value_Range;
        Read_Float_Words(channel, &r.min, 1);
        Read_Float_Words(channel, &r.max, 1);
        Read_Binary_Char(channel, &r.empty);
        r.empty = r.empty != 0;
        items.push_back(r);
    }
    if (!Binary_Ok) return false;
    Take_Items(list, items, capacity, flag);
    return true;
}

namespace {
template <class Source, class Read>
Range_List* New_List(Source& source, Read read) {
    auto* list = new Range_List;
    if (read(source, *list)) return list;
    Range_List_Free(*list);
    delete list;
    return nullptr;
}
} // namespace

Range_List* Range_List_New_From_Text(std::istream& in) {
    return New_List(in, Range_List_Read_Text);
}

Range_List* Range_List_New_From_Binary(std::streambuf& channel) {
    return New_List(channel, Range_List_Read_Binary);
}

void Range_List_Delete(Range_List* list) {
    if (!list) return;
    Range_List_Free(*list);
    delete list;
}
