/*
 * Hands out 1-based item indices from one block of memory by moving a byte mark, and runs
 * searches, sorts and vector operations on the words of that block. UVALGN_MEMORY_MAP or
 * Uv_Memory_Over must set the limits before anything is reserved. The marks ianf, ifrei and iend
 * count bytes, while callers count in items whose size follows from the type. I0060 raises the
 * mark and P0061 sets it back, so lists have to be given up in the reverse order of their
 * reservation. Point lookups go through a cached hash index that follows appended entries by
 * itself.
 */
#include "i0060.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "netcom.h"
#include "netutil.h"
#include "rtl.h"

namespace {

Uv_Word one_word[1];

// Index of the point list: number -> first index. Rebuilt when the list moved or shrank; the
// entries are only ever appended, so a hit is checked against the word itself.
struct Point_Index {
    // The value -1 is no valid list start, so it forces a rebuild at the next synchronisation;
    // count is the number of leading entries already entered in the map.
    int32_t start = -1;
    int32_t count = 0;
    std::unordered_map<int32_t, int32_t> first;
} pidx;

// While the list keeps its start and has not become shorter, only the entries from count onwards
// are added. emplace leaves an existing key alone, so a duplicate number keeps its lowest index:
// the list 7, 9, 7 gives 7 -> 0 and 9 -> 1.
void point_index_sync() {
    if (pidx.start == net.pt_num && pidx.count <= net.np) {
        for (int32_t i = pidx.count; i < net.np; ++i)
            pidx.first.emplace(W(net.pt_num + i).i, i);
        pidx.count = net.np;
        return;
    }
    pidx.first.clear();
    pidx.start = net.pt_num;
    pidx.count = 0;
    for (int32_t i = 0; i < net.np; ++i)
        pidx.first.emplace(W(net.pt_num + i).i, i);
    pidx.count = net.np;
}

// A positive type is itself the item size in bytes; zero and negative types mean a 4-byte word.
// The 64-bit result keeps products with item counts from overflowing.
int64_t size_of(int32_t type) {
    return type > 0 ? type : 4;
}

} // namespace

void Uv_Point_List_Changed() {
    pidx.start = -1;
    pidx.first.clear();
    pidx.count = 0;
}

extern "C" {

int32_t ITEM_WORD_SIZE(const int32_t* type) {
    return static_cast<int32_t>(size_of(*type));
}

// Goes through the byte offset of item i and rounds up to a whole item of type2, so the result
// never starts before item i. Item 4 of 4-byte items starts at byte 12; with 8-byte items (12 + 7)
// / 8 + 1 = 3, which starts at byte 16.
int32_t ITEM_INDEX_CONVERT(const int32_t* i, const int32_t* type1, const int32_t* type2) {
    int64_t a = size_of(*type1), b = size_of(*type2);
    return static_cast<int32_t>(((int64_t(*i) - 1) * a + b - 1) / b + 1);
}

void UVALGN_MEMORY_MAP(void) {
    uv_mem.word_sizes[0] = 4;
    uv_mem.word_sizes[1] = 4;
    uv_mem.word_size_count = 2;
    Uv_Console("BEGIN MEM00...");
    int64_t n = Rtl_Pool_Max_Words() - 20000;
    // Word indices are 32-bit integers throughout the generator: the area cannot be larger.
    if (n > INT32_MAX - 1) n = INT32_MAX - 1;
    Uv_Console("  length ======================> " + std::to_string(n));
    if (n > 1) {
        void* block = nullptr;
        int slot = Rtl_Pool_Alloc_Words(static_cast<int32_t>(n), &block);
        if (slot < 0 || block == nullptr) Uv_Message(9901, {slot});
        uv_mem.words = static_cast<Uv_Word*>(block);
        uv_mem.ianf = 0;
        // The byte limit needs 64 bits: from 2^29 words on, 4 * n no longer fits a 32-bit integer.
        uv_mem.iend = 4 * n;
    } else {
        // With no usable pool the area shrinks to one static word, so that words still points at
        // real storage and the limits agree with it.
        n = 1;
        uv_mem.words = one_word;
        uv_mem.ianf = 0;
        uv_mem.iend = 4;
    }
    uv_mem.ifrei = uv_mem.ianf;
    uv_mem.iend2 = uv_mem.iend;
    Uv_Console("  ianf,iend,ifrei " + std::to_string(uv_mem.ianf) + " " +
               std::to_string(uv_mem.iend) + " " + std::to_string(uv_mem.ifrei));
    uv_mem.first = 1;
    uv_mem.last = static_cast<int32_t>(n);
    uv_mem.rlast = static_cast<float>(uv_mem.last) + 0.1f;
    uv_mem.rword1 = 4.1f;
    uv_mem.rword2 = 4.1f;
    uv_mem.rfirst = static_cast<float>(uv_mem.first) + 0.1f;
    Uv_Console("  first =======================> " + std::to_string(uv_mem.first));
    Uv_Console("  last ========================> " + std::to_string(uv_mem.last));
    Uv_Console("...END MEM00");
    std::snprintf(uv_mem.release, sizeof uv_mem.release, "%-8s", "3/2008");
    std::snprintf(uv_mem.platform, sizeof uv_mem.platform, "%8s", "WC-WIN");
}

// The mark is first rounded up to a multiple of the item size, which may leave a gap. With ifrei =
// 10, three items of 8 bytes give k = 2, a new mark of 40 and the returned index 3.
int32_t I0060(const int32_t* n, const int32_t* type) {
    int64_t w = size_of(*type);
    int64_t k = (uv_mem.ifrei + w - 1) / w;
    if (*n > 0) {
        int64_t nw = (k + *n) * w;
        // Both the byte limit and the 32-bit range of item indices are tested before the mark
        // moves, so a refused reservation leaves it unchanged.
        if (nw > uv_mem.iend || k + *n > INT32_MAX) {
            Uv_Message(9993, {nw, uv_mem.iend});
            return 0;
        }
        uv_mem.ifrei = nw;
    }
    return static_cast<int32_t>(k + 1);
}

// Pass the index that I0060 returned, with the same type; that item and everything above it become
// free. An alignment gap below it stays in use: index 3 of 8-byte items sets the mark to 16 even
// if it stood at 10 before. The mark is compared with the area limits, not with its present value.
void P0061(const int32_t* n, const int32_t* type) {
    int64_t mark = (int64_t(*n) - 1) * size_of(*type);
    if (mark < uv_mem.ianf) {
        Uv_Message(9994, {mark, uv_mem.ianf});
        return;
    }
    if (mark > uv_mem.iend) {
        Uv_Message(9993, {mark, uv_mem.iend});
        return;
    }
    uv_mem.ifrei = mark;
}

void WORK_ARRAY_FREE_SPACE(int32_t* first, int32_t* last, int32_t* free_item, const int32_t* type) {
    int64_t s = size_of(*type);
    *first = static_cast<int32_t>((uv_mem.ianf + s - 1) / s + 1);
    *last = static_cast<int32_t>((uv_mem.iend - 1) / s + 1);
    *free_item = static_cast<int32_t>((uv_mem.ifrei + s - 1) / s + 1);
}

int32_t FIND_LIST_INDEX(const int32_t* v) {
    if (net.np <= 0) return -1;
    point_index_sync();
    auto it = pidx.first.find(*v);
    if (it == pidx.first.end()) return -1;
    int32_t i = it->second;
    // Entries can be stale when the list shrank and grew again between two calls, which the count
    // alone does not reveal.
    if (i < net.np && W(net.pt_num + i).i == *v) return i;
    // The list was changed in place: fall back to the scan and rebuild the index next time.
    Uv_Point_List_Changed();
    for (int32_t j = 0; j < net.np; ++j)
        if (W(net.pt_num + j).i == *v) return j;
    return -1;
}

int32_t LIST_CONTAINS(const int32_t* v) {
    return FIND_LIST_INDEX(v) >= 0 ? 1 : 0;
}

// Reserves nothing: the caller must already own the word behind the last entry. The index picks up
// the new entry at the next search.
void LIST_ADD_UNIQUE(const int32_t* v) {
    if (LIST_CONTAINS(v)) return;
    W(net.pt_num + net.np).i = *v;
    ++net.np;
}

// Mode 0 or below looks for the largest magnitude, 1 for the smallest magnitude, 4 for the
// smallest signed value, and other modes for the largest signed value. The result is a distance in
// words from i, not an element number. For 3, -5, 2 with stride 1, modes 0, 1, 2 and 4 give 1, 2,
// 0 and 1.
void WORK_FIND_EXTREME(const int32_t* i, const int32_t* k, const int32_t* n, const int32_t* mode,
                       int32_t* offset) {
    *offset = 0;
    if (*n <= 1) return;
    int m = *mode;
    bool absval = (m == 0 || m == 1 || m < 0);
    bool smallest = (m == 1 || m == 4);
    auto key = [&](int64_t idx) {
        float x = W(idx).r;
        return absval ? std::fabs(x) : x;
    };
    float best = key(*i);
    int64_t best_off = 0;
    for (int32_t j = 1; j < *n; ++j) {
        int64_t off = int64_t(j) * *k;
        float x = key(*i + off);
        // Among equal values the smallest search settles on the last one and the largest search on
        // the first.
        if (smallest ? (x <= best) : (x > best)) {
            best = x;
            best_off = off;
        }
    }
    *offset = static_cast<int32_t>(best_off);
}

void WORK_VECTOR_OP(const int32_t* i1, const int32_t* k1, const int32_t* i2, const int32_t* k2,
                    const int32_t* n, const float* s, const int32_t* mode) {
    if (*n <= 0) return;
    int64_t a = *i1, b = *i2, ka = *k1, kb = *k2;
    // When the target lies ahead of the source in the direction of travel, the loop runs from the
    // far end, so overlapping source words are read before they are overwritten. Shifting words
    // 1..3 to 2..4 copies 3, then 2, then 1.
    if (ka * ((a + ka) - (b + kb)) < 0) {
        a += (int64_t(*n) - 1) * ka;
        b += (int64_t(*n) - 1) * kb;
        ka = -ka;
        kb = -kb;
    }
    for (int32_t j = 0; j < *n; ++j, a += ka, b += kb) {
        // Both operands are loaded before any store, which the exchange in mode 1 depends on.
        // Positive modes without a case of their own change nothing.
        float x = W(a).r, y = W(b).r, m = *s * x;
        switch (*mode) {
        case 1:
            W(b).r = m;
            W(a).r = y;
            break;
        case 2:
            W(b).r = y + m;
            break;
        case 4:
            W(b).r = y - m;
            break;
        case 8:
            W(b).r = m - y;
            break;
        case 16:
            W(b).r = x != 0.0f ? *s / x : 0.0f;
            break;
        default:
            if (*mode <= 0) W(b).r = m;
            break;
        }
    }
}

// Selection sort on the real word at offset within each record; mode 1 sorts ascending, other
// modes descending. The key search steps by whole records, so the distance it returns also leads
// from record start to record start. With start 10, stride 3 and offset 1, the keys sit in words
// 11, 14 and 17.
void SORT_RECORDS(const int32_t* start, const int32_t* offset, const int32_t* stride,
                  const int32_t* count, const int32_t* mode) {
    int32_t search_mode = *mode == 1 ? 4 : 2;
    int32_t n = *count;
    for (int64_t i = *start; n > 1; i += *stride, --n) {
        int32_t first = static_cast<int32_t>(i + *offset), off = 0;
        WORK_FIND_EXTREME(&first, stride, &n, &search_mode, &off);
        if (off != 0) {
            // Exchange the records word by word, as integers, so that no bit pattern changes.
            int64_t a = i, b = i + off;
            for (int32_t w = 0; w < *stride; ++w)
                std::swap(W(a + w).i, W(b + w).i);
        }
    }
}

int32_t SIGN_OF(const float* v) {
    return *v > 0 ? 1 : (*v < 0 ? -1 : 0);
}

void ADD_CONSTANT_STRIDED(const int32_t* start, const int32_t* stride, const int32_t* count,
                          const int32_t* addend) {
    for (int32_t j = 0; j < *count; ++j)
        W(*start + int64_t(j) * *stride).i += *addend;
}

void FILL_WORDS(const int32_t* start, const int32_t* stride, const int32_t* count,
                const int32_t* value) {
    for (int32_t j = 0; j < *count; ++j)
        W(*start + int64_t(j) * *stride).i = *value;
}

void FILL_STRIDED(const int32_t* start, const int32_t* stride, const int32_t* count,
                  const float* value) {
    for (int32_t j = 0; j < *count; ++j)
        W(*start + int64_t(j) * *stride).r = *value;
}

} // extern "C"

int32_t Uv_Alloc(int32_t n, int32_t type) {
    return I0060(&n, &type);
}
void Uv_Release(int32_t n, int32_t type) {
    P0061(&n, &type);
}
int32_t Uv_Next_Free(int32_t type) {
    int32_t zero = 0;
    return I0060(&zero, &type);
}

// Rounds the mark up as I0060 does and the end down to whole items, so the result is what I0060
// would still grant: mark 10, end 40 and 8-byte items leave 5 - 2 = 3.
int64_t Uv_Free_Items(int32_t type) {
    const int64_t w = size_of(type);
    const int64_t k = (uv_mem.ifrei + w - 1) / w;
    return std::max<int64_t>(0, uv_mem.iend / w - k);
}

void Uv_Require_Items(int64_t n, int32_t type) {
    if (n > Uv_Free_Items(type))
        Uv_Message(9993, {(int64_t((uv_mem.ifrei + size_of(type) - 1) / size_of(type)) + n) *
                              size_of(type),
                          uv_mem.iend});
}

// Only tests the mark, both limits included; setting it is left to the caller.
void Uv_Check_Restore(int64_t saved_mark) {
    if (saved_mark < uv_mem.ianf || saved_mark > uv_mem.iend)
        Uv_Message(2051, {saved_mark, uv_mem.iend});
}

void Uv_Memory_Over(void* storage, int32_t n_words) {
    uv_mem.words = static_cast<Uv_Word*>(storage);
    uv_mem.ianf = 0;
    uv_mem.iend = 4 * int64_t(n_words);
    uv_mem.ifrei = 0;
    uv_mem.iend2 = uv_mem.iend;
    uv_mem.first = 1;
    uv_mem.last = n_words;
    // New storage may hold another list at the same start index, which the index could not tell
    // apart from the old one.
    Uv_Point_List_Changed();
}
