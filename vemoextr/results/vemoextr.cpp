// Plug-in record, run state, point table of the system file and the window accessors.
#include "vemoextr/results/vemoextr.h"

#include "vemoextr/results/nchwinput.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/vemonchw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

Extr_Hook_Table hooks;
Engine_Run_State state;
Verification_Point_Table table;

constexpr int32_t kFlagBit = 0x10000000;
int64_t memory_budget = -1;

bool read_i32(FILE* f, int32_t* v) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    *v = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                 uint32_t(b[3]) << 24);
    return true;
}

bool read_f32(FILE* f, float* v) {
    int32_t w;
    if (!read_i32(f, &w)) return false;
    std::memcpy(v, &w, 4);
    return true;
}

template <typename T> T* alloc(size_t n) {
    return n ? static_cast<T*>(std::calloc(n, sizeof(T))) : nullptr;
}

void free_part(Point_Part& p) {
    if (p.extra)
        for (int i = 0; i < p.count; ++i) std::free(p.extra[i]);
    for (void* a : {(void*)p.stored, (void*)p.number_index, (void*)p.detail_id,
                    (void*)p.control_id, (void*)p.values, (void*)p.extra, (void*)p.extra_size,
                    (void*)p.numbers, (void*)p.ordinals})
        std::free(a);
    p = Point_Part{};
}

// Arrays of n entries, ids -1.
bool alloc_part(Point_Part& p, int n, int value_count) {
    p.count = n;
    p.value_count = value_count;
    if (n < 1) return true;
    p.stored = alloc<int>(size_t(n));
    p.number_index = alloc<int>(size_t(n));
    p.detail_id = alloc<int>(size_t(n));
    p.control_id = alloc<int>(size_t(n));
    p.values = alloc<float>(size_t(n) * size_t(std::max(value_count, 0)));
    p.extra = alloc<unsigned char*>(size_t(n));
    p.extra_size = alloc<int>(size_t(n));
    if (!p.stored || !p.number_index || !p.detail_id || !p.control_id || !p.extra ||
        !p.extra_size || (value_count > 0 && !p.values))
        return false;
    for (int i = 0; i < n; ++i) p.detail_id[i] = p.control_id[i] = p.number_index[i] = -1;
    return true;
}

bool alloc_numbers(Point_Part& p, int capacity) {
    p.number_capacity = std::max(capacity, 0);
    if (p.number_capacity < 1) return true;
    p.numbers = alloc<int>(size_t(p.number_capacity));
    p.ordinals = alloc<int>(size_t(p.number_capacity));
    return p.numbers && p.ordinals;
}

// Registers |s| unless it repeats the previous entry's number or the table is full.
void register_number(Point_Part& p, int i) {
    int n = std::abs(p.stored[i]);
    if (i > 0 && std::abs(p.stored[i - 1]) == n) return;
    if (p.number_count >= p.number_capacity) return;
    p.numbers[p.number_count] = n;
    p.ordinals[p.number_count] = p.number_count;
    ++p.number_count;
}

// Sorts the registered numbers with their ordinals and indexes every entry's number.
void index_numbers(Point_Part& p) {
    std::vector<std::pair<int, int>> v(size_t(p.number_count));
    for (int k = 0; k < p.number_count; ++k) v[size_t(k)] = {p.numbers[k], p.ordinals[k]};
    std::stable_sort(v.begin(), v.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (int k = 0; k < p.number_count; ++k) {
        p.numbers[k] = v[size_t(k)].first;
        p.ordinals[k] = v[size_t(k)].second;
    }
    for (int i = 0; i < p.count; ++i)
        p.number_index[i] =
            p.number_count ? Find_Object_Index(std::abs(p.stored[i]), p.numbers, p.number_count)
                           : -1;
}

void take_map_entry(Point_Part& p, int row, int id) {
    if (row < 0 || row >= p.count) return;
    if (id & kFlagBit) {
        p.control_id[row] = id & ~kFlagBit;
        ++p.control_entries;
    } else {
        p.detail_id[row] = id;
        ++p.detail_entries;
    }
}

// Records, then the map count and the map. A missing map count leaves the map empty.
bool read_part(FILE* f, Point_Part& p, int flag) {
    for (int i = 0; i < p.count; ++i) {
        if (!read_i32(f, &p.stored[i])) return false;
        register_number(p, i);
        for (int k = 0; k < p.value_count; ++k)
            if (!read_f32(f, &p.values[size_t(i) * size_t(p.value_count) + size_t(k)]))
                return false;
        if (flag >= 1) {
            int32_t size;
            if (!read_i32(f, &size)) return false;
            if (size >= 1) {
                p.extra[i] = alloc<unsigned char>(size_t(size));
                if (!p.extra[i] || std::fread(p.extra[i], 1, size_t(size), f) != size_t(size))
                    return false;
                p.extra_size[i] = size;
            }
        }
    }
    int32_t n = 0;
    if (p.count >= 1 && read_i32(f, &n)) {
        for (int32_t e = 0; e < n; ++e) {
            int32_t row, id;
            if (!read_i32(f, &row) || !read_i32(f, &id)) return false;
            take_map_entry(p, row, id);
        }
    }
    index_numbers(p);
    return true;
}

void window_all(void) {
    table.points.first = table.nodes.first = 0;
    table.points.window_count = table.points.count;
    table.nodes.window_count = table.nodes.count;
}

void clamp_window(Point_Part& p, int first, int count) {
    count = std::max(count, 0);
    int64_t end = int64_t(first) + count;
    if (first >= p.count) {
        p.first = p.count;
        p.window_count = 0;
    } else if (first < 0) {
        p.first = 0;
        p.window_count = int(std::min<int64_t>(p.count, std::max<int64_t>(end, 0)));
    } else {
        p.first = first;
        p.window_count = int(std::min<int64_t>(p.count, end) - first);
    }
}

// Whole-table index of a window position, -1 outside the window.
int at(const Point_Part& p, int position) {
    if (position < 0 || position >= p.window_count) return -1;
    return p.first + position;
}

int ordinal(const Engine_Block_Index& index, int id) {
    if (!index.ids || index.count < 1) return -1;
    const int* begin = index.ids;
    const int* end = begin + index.count;
    const int* it = std::lower_bound(begin, end, id);
    return it != end && *it == id ? index.sequence[it - index.ids] : -1;
}

int result_row(const Point_Part& p, int position, int* number, const float** coordinates) {
    int i = at(p, position);
    if (i < 0 || p.number_index[i] < 0 || p.number_index[i] >= p.number_count) return 0;
    if (number) *number = p.numbers[p.number_index[i]];
    if (coordinates) *coordinates = p.values ? p.values + size_t(i) * size_t(p.value_count) : nullptr;
    return 1;
}

const float* coords(const Point_Part& p, int position) {
    int i = at(p, position);
    return i < 0 || !p.values ? nullptr : p.values + size_t(i) * size_t(p.value_count);
}

bool build_part(Point_Part& p, int capacity, int n, int value_count,
                int (*record)(int, int*, int*, float*, void*), int detail_n,
                int (*detail)(int, int*, int*, void*), int control_n,
                int (*control)(int, int*, int*, void*), void* user) {
    if (!alloc_numbers(p, capacity) || !alloc_part(p, n, value_count)) return false;
    for (int i = 0; i < n; ++i) {
        int number = 0, flags = 0;
        float* v = p.values ? p.values + size_t(i) * size_t(value_count) : nullptr;
        if (!record || !record(i, &number, &flags, v, user)) return false;
        p.stored[i] = (flags & 1) ? std::abs(number) : -std::abs(number);
        register_number(p, i);
    }
    for (int e = 0; e < detail_n; ++e) {
        int id = -1, row = -1;
        if (!detail || !detail(e, &id, &row, user)) return false;
        if (row >= 0 && row < n) {
            p.detail_id[row] = id;
            ++p.detail_entries;
        }
    }
    for (int e = 0; e < control_n; ++e) {
        int id = -1, row = -1;
        if (!control || !control(e, &id, &row, user)) return false;
        if (row >= 0 && row < n) {
            p.control_id[row] = id;
            ++p.control_entries;
        }
    }
    index_numbers(p);
    return true;
}

} // namespace

Extr_Hook_Table& Hook_Table(void) { return hooks; }

void Clear_Hook_Table(void) {
    Extr_Hook_Table fresh;
    fresh.Result_Width = hooks.Result_Width;
    fresh.Point_Value_Count = hooks.Point_Value_Count;
    fresh.Detail_Coord_Count = hooks.Detail_Coord_Count;
    fresh.Node_Value_Count = hooks.Node_Value_Count;
    fresh.Node_Coord_Print = hooks.Node_Coord_Print;
    fresh.Summary_All = hooks.Summary_All;
    fresh.Control_Summary_All = hooks.Control_Summary_All;
    hooks = fresh;
}

Chunk_Hooks_Saved Save_Chunk_Hooks(void) { return {hooks.Begin_Chunk, hooks.End_Chunk}; }

void Restore_Chunk_Hooks(Chunk_Hooks_Saved saved) {
    hooks.Begin_Chunk = saved.begin;
    hooks.End_Chunk = saved.end;
}

int Call_Nwp_Read_Hook(int point, int32_t** header, float** reals, char** name) {
    if (!hooks.Read_Point_Parameters) return 0;
    return hooks.Read_Point_Parameters(point, header, reals, name);
}

Engine_Run_State& Engine_State(void) { return state; }

void Set_Engine_Detail_Flags(int flags) {
    state.detail_flags = flags;
    Set_Tagged_Detail_Flags(flags);
}

void Set_Engine_Window(int first, int count) { clamp_window(table.points, first, count); }
void Set_Node_Window(int first, int count) { clamp_window(table.nodes, first, count); }
int Global_Point_Index(int point) { return table.points.first + point + 1; }
int Global_Node_Index(int node) { return table.nodes.first + node + 1; }

void Set_Control_Block_Recording(int flags) {
    state.control_block_count = 0;
    state.control_blocks_enabled = flags & 1;
}

static int grow_control_blocks(int n) {
    void* p = std::realloc(state.control_blocks, size_t(n) * sizeof(Control_Block_Entry));
    if (!p) return 0;
    state.control_blocks = static_cast<Control_Block_Entry*>(p);
    state.control_block_capacity = n;
    return 1;
}

int Reserve_Control_Block_Recording(int n) {
    if (state.control_blocks_enabled && state.control_block_capacity < n)
        return grow_control_blocks(n);
    return 1;
}

int Record_Control_Block(int id, int verification, int kind, int unique) {
    if (!state.control_blocks_enabled) return 0;
    if (unique)
        for (int i = 0; i < state.control_block_count; ++i) {
            const Control_Block_Entry& e = state.control_blocks[i];
            if (e.id == id && e.verification == verification && e.kind == kind) return 1;
        }
    if (state.control_block_count >= state.control_block_capacity &&
        !grow_control_blocks(state.control_block_capacity + 10))
        return 0;
    state.control_blocks[state.control_block_count++] = {id, verification, kind};
    return 1;
}

Verification_Point_Table& Point_Table(void) { return table; }

void Set_Engine_Memory_Budget(int64_t bytes) { memory_budget = bytes; }

namespace {

// Bytes of the file behind its current position (-1 when it cannot be told).
int64_t bytes_left(FILE* f) {
    const long at = std::ftell(f);
    if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(f);
    if (std::fseek(f, at, SEEK_SET) != 0 || end < at) return -1;
    return int64_t(end - at);
}

// The counts of the header against what the file and the memory can hold: every point and node
// is a record of at least one word and its values, every registered number one of them. A
// damaged word (a count read as 0x7f800000) would otherwise claim gigabytes that the records
// never fill.
bool counts_possible(int64_t rest, int32_t capacity, int32_t p, int32_t node_capacity, int32_t d,
                     int flag) {
    if (rest < 0 || p < 0 || d < 0) return false;
    capacity = std::clamp(capacity, 0, p);
    node_capacity = std::clamp(node_capacity, 0, d);
    const int64_t point_record = 4 * (1 + int64_t(std::max(hooks.Point_Value_Count, 0)) + (flag ? 1 : 0));
    const int64_t node_record = 4 * (1 + int64_t(std::max(hooks.Node_Value_Count, 0)) + (flag ? 1 : 0));
    if (int64_t(p) * point_record + int64_t(d) * node_record > rest) return false;
    const int64_t bytes = 8 * (int64_t(capacity) + node_capacity) +
                          (int64_t(p) + d) * 40 + int64_t(p) * (point_record - 4) +
                          int64_t(d) * (node_record - 4);
    return memory_budget < 0 || bytes <= memory_budget;
}

} // namespace

int Read_System_Data(FILE* f) {
    if (!f) return 0;
    ++table.generation;
    int32_t first, capacity, p, node_capacity, d;
    if (!read_i32(f, &first)) return 0;
    int flag = 0;
    if (first & kFlagBit) {
        flag = first & ~kFlagBit;
        if (!read_i32(f, &capacity)) return 0;
    } else {
        capacity = first;
    }
    if (!read_i32(f, &p) || !read_i32(f, &node_capacity) || !read_i32(f, &d)) return 0;
    if (!counts_possible(bytes_left(f), capacity, p, node_capacity, d, flag)) return 0;
    // A number table holds at most one number per record of its part.
    if (!alloc_numbers(table.points, std::min(capacity, p))) return 0;
    if (!alloc_numbers(table.nodes, std::min(node_capacity, d))) return 0;
    if (!alloc_part(table.points, p, hooks.Point_Value_Count)) return 0;
    if (p >= 1 && !read_part(f, table.points, flag)) return 0;
    if (!alloc_part(table.nodes, d, hooks.Node_Value_Count)) return 0;
    if (d >= 1 && !read_part(f, table.nodes, flag)) return 0;
    window_all();
    return 1;
}

int Build_System_Data(const System_Data_Descriptor* d) {
    if (!d) return 0;
    ++table.generation;
    hooks.Point_Value_Count = d->point_value_count;
    hooks.Detail_Coord_Count = d->detail_coord_count;
    hooks.Node_Value_Count = d->node_value_count;
    hooks.Node_Coord_Print = d->node_coord_print;
    if (!build_part(table.points, d->number_capacity, d->point_count, d->point_value_count,
                    d->point, d->point_detail_entries, d->point_detail,
                    d->point_control_entries, d->point_control, d->user))
        return 0;
    if (!build_part(table.nodes, d->node_number_capacity, d->node_count, d->node_value_count,
                    d->node, d->node_detail_entries, d->node_detail, d->node_control_entries,
                    d->node_control, d->user))
        return 0;
    window_all();
    return 1;
}

void Free_System_Data(void) {
    ++table.generation;
    free_part(table.points);
    free_part(table.nodes);
}

int Get_Point_Result_Row(int position, int* number, const float** coordinates) {
    return result_row(table.points, position, number, coordinates);
}
int Get_Node_Result_Row(int position, int* number, const float** coordinates) {
    return result_row(table.nodes, position, number, coordinates);
}
int Get_Point_Number(int position) {
    int i = at(table.points, position);
    return i < 0 ? -1 : table.points.detail_id[i];
}
int Get_Node_Number(int position) {
    int i = at(table.nodes, position);
    return i < 0 ? -1 : table.nodes.detail_id[i];
}
int Get_Control_Point_Number(int position) {
    int i = at(table.points, position);
    return i < 0 ? -1 : table.points.control_id[i];
}
int Get_Control_Node_Number(int position) {
    int i = at(table.nodes, position);
    return i < 0 ? -1 : table.nodes.control_id[i];
}
int Get_Detail_Point_Ordinal(int position) {
    return ordinal(state.detail_points, Get_Point_Number(position));
}
int Get_Detail_Node_Ordinal(int position) {
    return ordinal(state.detail_nodes, Get_Node_Number(position));
}
int Get_Control_Point_Ordinal(int position) {
    return ordinal(state.control_points, Get_Control_Point_Number(position));
}
int Get_Control_Node_Ordinal(int position) {
    return ordinal(state.control_nodes, Get_Control_Node_Number(position));
}
const float* Get_Point_Coordinates(int position) { return coords(table.points, position); }
const float* Get_Node_Coordinates(int position) { return coords(table.nodes, position); }
const unsigned char* Get_Point_Data(int position) {
    int i = at(table.points, position);
    return i < 0 ? nullptr : table.points.extra[i];
}
const unsigned char* Get_Node_Data(int position) {
    int i = at(table.nodes, position);
    return i < 0 ? nullptr : table.nodes.extra[i];
}
int Get_Chunk_Point_Count(void) { return table.points.count; }

Lastfall* Find_Print_Loadcase(int load_case) {
    const Lastmodell* model = state.lastmodell ? state.lastmodell : Lastmodell_Get_Current();
    return model ? Lastmodell_Find_Lastfall(model, load_case) : nullptr;
}

const char* Loadcase_Action_Text(int load_case) {
    static char text[4];
    const Lastfall* lf = Find_Print_Loadcase(load_case);
    const int action = lf && lf->action ? lf->action->header.id : -1;
    if (action >= 0 && action <= 999)
        std::snprintf(text, sizeof text, "%3d", action);
    else
        std::snprintf(text, sizeof text, " --");
    return text;
}

int Build_Block_Index(Engine_Block_Index* index, const int* ids, int count, int first_ordinal) {
    if (!index) return 0;
    Free_Block_Index(index);
    std::vector<int> v;
    for (int i = 0; i < count; ++i)
        if (ids[i] >= 0) v.push_back(ids[i]);
    std::sort(v.begin(), v.end());
    if (v.empty()) return 1;
    index->ids = alloc<int>(v.size());
    index->sequence = alloc<int>(v.size());
    if (!index->ids || !index->sequence) {
        Free_Block_Index(index);
        return 0;
    }
    for (size_t k = 0; k < v.size(); ++k) {
        index->ids[k] = v[k];
        index->sequence[k] = first_ordinal + int(k);
    }
    index->count = int(v.size());
    return 1;
}

void Free_Block_Index(Engine_Block_Index* index) {
    if (!index) return;
    std::free(index->ids);
    std::free(index->sequence);
    *index = Engine_Block_Index{};
}

double Clean_Result_Value(double v) {
    if (std::fabs(v) < 1e-30) return 0.0;
    return std::clamp(v, -1e30, 1e30);
}

int Gather_Result_Values(double* out, const Value_Item* items, int count, const double* a,
                         const double* b) {
    for (int i = 0; i < count; ++i) {
        const Value_Item& it = items[i];
        if (it.index < 0) continue;
        double v = 0.0;
        if (it.kind == 0 && a) v = a[it.index];
        else if (it.kind == 1 && b) v = b[it.index];
        out[i] = Clean_Result_Value(v);
    }
    return 1;
}

int Gather_Result_Values_Scaled(double* out, const Value_Item* items, int count, int stride1,
                                const double* block1, int stride2, const double* block2,
                                int stride3, const double* block3, int stride4,
                                const double* block4) {
    const double* blocks[4] = {block1, block2, block3, block4};
    const int strides[4] = {stride1, stride2, stride3, stride4};
    for (int i = 0; i < count; ++i) {
        const Value_Item& it = items[i];
        if (it.index < 0) continue;
        double v = 0.0;
        if (it.kind >= 2 && it.kind <= 5) {
            int k = it.kind - 2;
            if (blocks[k]) v = blocks[k][int64_t(it.index) * strides[k]];
        } else if (it.kind >= 9 && it.kind <= 12) {
            int k = it.kind - 9;
            if (blocks[k])
                v = blocks[k][int64_t(it.index >> 16) + int64_t(it.index & 0xFFFF) * (strides[k] - 1)];
        }
        out[i] = Clean_Result_Value(v);
    }
    return 1;
}

int Nachweisgruppe_Result_Callback(Nachweis* v, int argument) {
    return hooks.Accept_Nachweis ? hooks.Accept_Nachweis(v, argument) : 1;
}

int Compare_Ints(const void* a, const void* b) {
    int x = *static_cast<const int*>(a), y = *static_cast<const int*>(b);
    return (x > y) - (x < y);
}

namespace {

// One part of a check-point parameter record: at most `size` words of the source, zeros behind.
void fill_words(unsigned char* at, int32_t size, const int32_t* src, int32_t count) {
    const int32_t n = src ? std::clamp(count, 0, size) : 0;
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t u = uint32_t(src[i]);
        at[4 * i] = uint8_t(u), at[4 * i + 1] = uint8_t(u >> 8);
        at[4 * i + 2] = uint8_t(u >> 16), at[4 * i + 3] = uint8_t(u >> 24);
    }
    std::memset(at + 4 * n, 0, size_t(4 * (size - n)));
}

void fill_text(unsigned char* at, int32_t size, const char* text, int32_t length) {
    const int32_t n = text ? std::clamp(length, 0, size) : 0;
    if (n > 0) std::memcpy(at, text, size_t(n));
    std::memset(at + n, 0, size_t(size - n));
}

int fill_point_params(unsigned char* record, int32_t first, int32_t second, int32_t text_size,
                      const int32_t* ints, int32_t int_count, const int32_t* words,
                      int32_t word_count, const char* text, int32_t text_length) {
    if (!record) return 0;
    fill_words(record, first, ints, int_count);
    fill_words(record + 4 * first, second, words, word_count);
    fill_text(record + 4 * (first + second), text_size, text, text_length);
    return 1;
}

} // namespace

int Fill_Point_Params_940(unsigned char* record, const int32_t* ints, int32_t int_count,
                          const int32_t* words, int32_t word_count, const char* text,
                          int32_t text_length) {
    return fill_point_params(record, 100, 130, 20, ints, int_count, words, word_count, text,
                             text_length);
}

int Fill_Point_Params_1000(unsigned char* record, const int32_t* ints, int32_t int_count,
                           const int32_t* words, int32_t word_count, const char* text,
                           int32_t text_length) {
    return fill_point_params(record, 10, 230, 40, ints, int_count, words, word_count, text,
                             text_length);
}
