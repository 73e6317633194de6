/*
 * Derives from the run mode word and a verification's kind what runs in a pass and under which
 * code its layers are filed, and splits a check type's points into chunks. The hooks look up the
 * kind of a verification and pass it to the plain rule functions, which work on numbers alone.
 * Separately, tables of rows are narrowed into one shared buffer and later written back; both
 * steps must use the same map, with no other narrowing between them.
 */
#include "nwframe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/vemonwfc.h"

namespace {
int run_mode = 0;

// Class of a verification kind: 1 plain, 2 and 3 area groups, 4 the 90x kinds, 5 supports,
// hinge lines and members; 0 every other kind.
int kind_class(int k) {
    switch (k) {
    case 1: case 2: case 3: case 9: return 1;
    case 11: case 12: case 211: case 212: return 2;
    case 901: case 902: case 903: case 904: return 4;
    case 31: case 32: case 33: case 34: case 35: case 39: case 41: case 42: case 43: case 44:
    case 45: case 48: case 49: case 51: case 52: case 61: case 62: case 63: case 64: case 69:
    case 91: case 92: case 93: case 94: case 98: case 99: return 5;
    default: return (k >= 21 && k <= 25) ? 3 : 0;
    }
}
} // namespace

int Run_Mode_Pass(int mode) {
    if (mode >= 2048 && mode <= 3071) return 2;
    if (mode >= 1024 && mode <= 2047) return 1;
    return 0;
}

int Pass_Filter_Kind(int mode, int kind) {
    const int pass = Run_Mode_Pass(mode);
    if (kind < 0) return pass != 2;
    // Kinds 48 and 98 are held back for the second pass, which runs nothing else; an ordinary run
    // takes every kind.
    const bool cracked = kind == 48 || kind == 98;
    if (pass == 1) return !cracked;
    if (pass == 2) return cracked;
    return 1;
}

void Set_Frame_Run_Mode(int mode) { run_mode = mode; }
int Frame_Run_Mode(void) { return run_mode; }

int PassFilter(Nachweis* verification) {
    const Nwdata* d = verification ? Nachweis_Get_Nwdata(verification) : nullptr;
    return Pass_Filter_Kind(run_mode, d ? Nachweis_Get_Kind(verification) : -1);
}

int Display_Kind(int k) {
    // The cases cover the kinds of classes 1 and 5. 91 to 94 and 99 share the display of 41 to 44
    // and 49, while 98 keeps its own.
    switch (k) {
    case 91: return 41;
    case 92: return 42;
    case 93: return 43;
    case 94: return 44;
    case 99: return 49;
    case 1: case 2: case 3: case 9: case 31: case 32: case 33: case 34: case 35: case 39:
    case 41: case 42: case 43: case 44: case 45: case 48: case 49: case 51: case 52: case 61:
    case 62: case 63: case 64: case 69: case 98: return k;
    default: return 0;
    }
}

int Layer_Code_Of_Kind(int layer_kind, int kind) {
    static const int base[5] = {5, 6, 10, 14, 20};
    if (layer_kind < 0 || layer_kind > 4) return 0;
    if (layer_kind == 0) return 5;
    const int c = kind_class(kind);
    if (c == 0) return base[layer_kind];
    const bool summary_only = kind == 3 || kind == 33 || kind == 43 || kind == 63 || kind == 93;
    // These kinds get a full code only for the summary: 33 gives 330514 for layer kind 3 but plain
    // 6 for layer kind 1.
    if (summary_only && layer_kind != 3) return base[layer_kind];
    const int d = (c == 1 || c == 5) ? Display_Kind(kind) : 0;
    // Kind 91 with layer kind 2 gives 41 * 10000 + 5 * 100 + 10 = 410510; kind 11 has no display
    // kind and gives 210.
    return d * 10000 + c * 100 + base[layer_kind];
}

int LayerCode(int layer_kind, Nachweis* verification) {
    return Layer_Code_Of_Kind(layer_kind, verification ? Nachweis_Get_Kind(verification) : 0);
}

Chunk_Plan Plan_Check_Type_Chunks(double F, long collective_terms, long loadcase_terms,
                                  long extra_per_point, int points, long batch) {
    Chunk_Plan p{};
    p.per_point = collective_terms + loadcase_terms + extra_per_point;
    // Only half of F is planned for. Without any terms per point memory sets no limit, and the
    // point count stands in.
    p.by_memory = p.per_point > 0 ? long(std::floor(F * 0.5 / double(p.per_point))) : points;
    long c = std::min(batch / 2, p.by_memory);
    if (c < 1) c = 1;
    const long P = std::max(points, 0);
    // Rounds up to the number of chunks, then spreads the points over them: 100 points with a
    // limit of 60 need 2 chunks, which become 50 and 50 instead of 60 and 40. With 0 points the
    // size is 1 and the count 0.
    long q = (P + c - 1) / c;
    if (q < 1) q = 1;
    c = (P + q - 1) / q;
    if (c < 1) c = 1;
    p.size = int(c);
    p.count = int((P + c - 1) / c);
    return p;
}

int Layer_Code_Hook(int layer_kind, void* object) {
    Nachweis* v = nullptr;
    // The casts are unchecked, so layer_kind must match the real type of the object. A null object
    // or another layer kind leads to kind 0 and thus the bare base code.
    if (object) switch (layer_kind) {
        case 1: v = static_cast<Extremierung*>(object)->owner; break;
        case 2: v = static_cast<Lastkollektiv*>(object)->owner; break;
        case 3: v = static_cast<Nachweis*>(object); break;
        case 4: v = static_cast<Lastkollektivgruppe*>(object)->owner; break;
        default: break;
        }
    return LayerCode(layer_kind, v);
}

namespace {
constexpr int kRowWords = 9;
int32_t* row_buffer = nullptr;
size_t row_buffer_bytes = 0;

// The component of a table row i that the map keeps (its new index), or -1.
int kept_index(int32_t component, const int32_t* map, int length) {
    if (component < 0 || component >= length) return -1;
    return map[2 * component] >= 0 ? map[2 * component] : -1;
}
} // namespace

int Grow_Row_Buffer(size_t bytes) {
    // The buffer only grows. Growing may move it, which invalidates a copy handed out earlier; if
    // it fails, the old buffer and its size stay valid.
    if (bytes <= row_buffer_bytes) return 1;
    void* p = std::realloc(row_buffer, bytes);
    if (!p) {
        Write_Verification_Error(0, 3, "Zu wenig Speicher.");
        return 0;
    }
    row_buffer = static_cast<int32_t*>(p);
    row_buffer_bytes = bytes;
    return 1;
}

void Free_Row_Buffer(void) {
    std::free(row_buffer);
    row_buffer = nullptr;
    row_buffer_bytes = 0;
}

int32_t* Select_Component_Rows(int32_t* table, const int32_t* map, int length) {
    if (!table || !map || length <= 0) return table;
    const int rows = std::max(table[1], 0);
    // Nine words of 4 bytes per row, plus 40 bytes that cover the two leading words: 10 rows
    // reserve 400 bytes and use 368. If memory fails, the caller gets the full table back.
    if (!Grow_Row_Buffer(size_t(rows) * kRowWords * 4 + 40)) return table;
    int32_t* copy = row_buffer;
    copy[0] = table[0];
    int kept = 0;
    for (int r = 0; r < rows; ++r) {
        const int32_t* row = table + 2 + r * kRowWords;
        const int index = row[0] < 0 ? row[0] : kept_index(row[0], map, length);
        if (row[0] >= 0 && index < 0) continue;
        int32_t* to = copy + 2 + kept * kRowWords;
        std::copy(row, row + kRowWords, to);
        to[0] = index;
        ++kept;
    }
    copy[1] = kept;
    return copy;
}

void Restore_Component_Rows(const int32_t* copy, int32_t* table, const int32_t* map, int length) {
    // copy == table means that nothing was narrowed, so there is nothing to write back.
    if (!copy || !table || copy == table || !map || length <= 0) return;
    const int rows = std::max(table[1], 0);
    int next = 0;
    for (int r = 0; r < rows && next < copy[1]; ++r) {
        int32_t* row = table + 2 + r * kRowWords;
        // Repeats the selection rule, so the next kept row meets the next row of the copy. This
        // holds only while the first words of the table are unchanged since the selection.
        if (row[0] >= 0 && kept_index(row[0], map, length) < 0) continue;
        // Saved before the copy overwrites it, as it is the key into the map: with map[4] = 0 and
        // map[5] = 2, component 2 is row index 0 in the copy and becomes 2 again here.
        const int32_t original = row[0];
        const int32_t* from = copy + 2 + next * kRowWords;
        std::copy(from, from + kRowWords, row);
        if (original >= 0) row[0] = map[2 * original + 1];
        ++next;
    }
}
