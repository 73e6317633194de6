/*
 * Evaluates the linear coefficients of section parts for given section forces and sums the results
 * to check them against those forces. Calc_Partial_Forces drives this: Count_Set_Parts fixes the
 * number of results, Get_Set_Part turns a position into a part, and Part_Stress_Resultant computes
 * it. Mode 0 takes the top-level parts, another mode the leaves of their trees, and counting and
 * lookup must use the same mode and leaf rule or positions would not match. The caller keeps the
 * result block between calls, so that it can be reused, and ends with Free_Partial_Forces.
 */
#include "vemoextr/members/partforce.h"

#include "vemoextr/members/qimport.h"
#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A list with one entry also makes its owner a leaf, so that single sub-part is not visited and
// the owner's own coefficients count.
bool is_leaf(const Section_Part_List* list) {
    return !list || !list->items || list->count <= 1;
}

} // namespace

extern "C" {

int Part_Stress_Resultant(const double* f, const Section_Part* part, double gamma, Partial_Force* out) {
    if (!f || !part || !out) return 0;
    std::memset(out, 0, sizeof *out);
    out->number = part->number;
    out->y = part->y, out->z = part->z, out->position = part->position;
    const double* c = part->c;
    const double Vy = f[1], Vz = f[2], Mx = f[3], Mw = f[6];
    out->Vy = Vy * c[0] + Vz * c[1] + Mw * c[2] + Mx * c[3];
    out->Vz = Vy * c[4] + Vz * c[5] + Mw * c[6] + Mx * c[7];
    out->Mx = Mx * c[8];
    const double t = 0.5 * part->k3 * std::fabs(out->Mx);
    const double a = part->k1 * out->Vy, b = part->k2 * out->Vz;
    // Without torsion this is the root of a² + b², so a = 3 and b = 4 give 5. With torsion alone
    // it is 2t, that is k3 times |Mx|.
    out->tau = t + std::sqrt(a * a + b * b + t * t);
    if (gamma != 0.0) out->utilisation = out->tau * 1.7320508075688772 / gamma;
    return 1;
}

int Calc_Part_Force_Core(const double* forces, const Section_Part* part, double strength, Partial_Force* out) {
    return Part_Stress_Resultant(forces, part, strength, out);
}

int32_t Count_Leaf_Parts(const Section_Part_List* list) {
    if (is_leaf(list)) return 1;
    int32_t n = 0;
    for (int32_t i = 0; i < list->count; ++i) n += Count_Leaf_Parts(&list->items[i].sub);
    return n;
}

int32_t Count_Set_Parts(const Section_Part_Set* set, int32_t mode) {
    if (!set || !set->items || set->count <= 0) return 0;
    if (mode == 0) return set->count;
    int32_t n = 0;
    for (int32_t i = 0; i < set->count; ++i) n += Count_Leaf_Parts(&set->items[i].sub);
    return n;
}

// Counts leaves depth first. If the children have 1, 3 and 1 leaves, index 2 leads into the second
// child with a rest of 1. The deepest call sets the final offset; an index past the end returns
// the part itself.
const Section_Part* Find_Leaf_Part(const Section_Part* part, int32_t index, int32_t* offset) {
    if (offset) *offset = index;
    if (!part || is_leaf(&part->sub)) return part;
    int32_t first = 0;
    for (int32_t i = 0; i < part->sub.count; ++i) {
        const Section_Part* child = &part->sub.items[i];
        const int32_t n = Count_Leaf_Parts(&child->sub);
        if (index < first + n) return Find_Leaf_Part(child, index - first, offset);
        first += n;
    }
    return part;
}

const Section_Part* Get_Set_Part(const Section_Part_Set* set, int32_t index, int32_t mode, int32_t* top,
                                 int32_t* sub) {
    if (top) *top = -1;
    if (sub) *sub = -1;
    if (!set || !set->items || index < 0) return nullptr;
    if (mode == 0) {
        if (index >= set->count) return nullptr;
        if (top) *top = index;
        return &set->items[index];
    }
    int32_t first = 0;
    for (int32_t i = 0; i < set->count; ++i) {
        const Section_Part* part = &set->items[i];
        const int32_t n = Count_Leaf_Parts(&part->sub);
        // For a top part that is itself a leaf, sub stays -1; otherwise it is the leaf's position
        // within that part.
        if (index < first + n) {
            if (top) *top = i;
            if (is_leaf(&part->sub)) return part;
            if (sub) *sub = index - first;
            return Find_Leaf_Part(part, index - first, nullptr);
        }
        first += n;
    }
    return nullptr;
}

int Calc_Part_Forces(const double* forces, const Section_Part* part, double strength, Partial_Force* out) {
    return Calc_Part_Force_Core(forces, part, strength, out);
}

int Calc_Partial_Forces(const double* forces, const Section_Part_Set* set, double strength,
                        Partial_Force_Block** block, int32_t minimum, int32_t mode) {
    if (!block || !set || !forces) return 0;
    const int32_t n = Count_Set_Parts(set, mode);
    const int32_t a = std::max(n, minimum);
    // A block with enough room is reused. A smaller one is freed without copying, since the
    // results are computed anew, and the caller's pointer is cleared before the allocation that
    // may fail.
    if (!*block || (*block)->capacity < a) {
        Free_Partial_Forces(*block);
        *block = nullptr;
        const size_t size = sizeof(Partial_Force_Block) + sizeof(Partial_Force) * static_cast<size_t>(std::max(a, 1));
        void* memory = QRN_Malloc(__FILE__, __LINE__, "Partial_Force_Block", size);
        if (!memory) return 0;
        std::memset(memory, 0, size);
        Partial_Force_Block* b = static_cast<Partial_Force_Block*>(memory);
        // Header and items share one allocation, so a single free releases both.
        b->items = reinterpret_cast<Partial_Force*>(b + 1);
        b->capacity = a;
        *block = b;
    }
    Partial_Force_Block* b = *block;
    b->count = n;
    b->flags = set->flags;
    b->largest = 0.0;
    const double Vy = forces[1], Vz = forces[2], Mx = forces[3], Mw = forces[6];
    if (n == 0) {
        b->residual[0] = -Vy, b->residual[1] = -Vz, b->residual[2] = 0.0, b->residual[3] = -(Mx + Mw);
        return 1;
    }
    double sy = 0.0, sz = 0.0, st = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const Section_Part* part = Get_Set_Part(set, i, mode, nullptr, nullptr);
        if (!part) return 0;
        Partial_Force& p = b->items[i];
        Calc_Part_Forces(forces, part, strength, &p);
        b->largest = std::max(b->largest, p.utilisation);
        sy += p.Vy, sz += p.Vz;
        // Moment of the part's shear forces about (yR, zR) plus its own torsion; the sum should
        // match Mx + Mw.
        st += p.Vz * (p.y - set->yR) - p.Vy * (p.z - set->zR) + p.Mx;
    }
    b->residual[0] = sy - Vy, b->residual[1] = sz - Vz, b->residual[2] = 0.0, b->residual[3] = st - (Mx + Mw);
    return 1;
}

void Free_Partial_Forces(Partial_Force_Block* block) {
    if (block) QRN_Free(__FILE__, __LINE__, "Partial_Force_Block", block);
}

int Copy_Extra_Values(QImport_Extra_Values* out, const QImport_Section_Arrays* section) {
    if (!out) return 0;
    *out = QImport_Extra_Values{};
    if (!section) return 1;
    // Limits the count to the range 0 to 10; a missing value array gives zeros for that count.
    out->count = std::clamp(section->extraCount, 0, 10);
    for (int i = 0; i < out->count; ++i) out->values[i] = section->extraValues ? section->extraValues[i] : 0;
    return 1;
}

} // extern "C"
