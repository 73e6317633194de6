// Member plates of the thin-walled section.
#include "vemoextr/thinwall/dwqbmemb.h"

#include "vemoextr/thinwall/dwqbflow.h"
#include "vemoextr/thinwall/dwqbint.h"
#include "vemoextr/thinwall/dwqbpts.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbsec.h"

#include "qrnalloc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Integrates the shear, warping and torsion flows of each line into force components per plate,
// splits curved lines into sub-plates, then corrects the set until its shear components add up to
// unit forces. DWQB_Build_Member_Plates drives this: it frees old sub-plates, fills one plate per
// line, sums, and where needed shifts and sums again. A plate with sub-plates enters the sums
// through these alone, so parent and children must be changed together. A sub-plate list hangs on
// its plate and is released through DWQB_Free_Member_Plate.
constexpr const char* SOURCE = "dwqb";

// Resultant components over the parameters [a, b] of a line: the flows of a unit Vy, a unit Vz
// and the warping flow, each as (int q dy, int q dz).
void flow_components(const DWQB_Line* l, double a, double b, double F[6]) {
    struct Range {
        const DWQB_Line* l;
        double a, b;
        int k;
    } r{l, a, b, 0};
    auto f = [](double x, void* u) {
        const Range* r = static_cast<const Range*>(u);
        // Maps the Gauss coordinate x in -1..1 onto [a, b]; a = -1, b = 0 and x = 0 give s = -0.5.
        // The matching factor (b - a) / 2 is in the return value.
        const double s = r->a + (x + 1.0) * (r->b - r->a) / 2.0;
        double q[5] = {}, w = 0.0, dy, dz;
        _Line_Unit_Shear_Flows(r->l, s, 0.0, 0, q);
        _Line_Values_At(r->l, s, nullptr, &w);
        _Line_Tangent(s, 0.0, &r->l->geometry, &dy, &dz);
        // k selects the component: 0 and 1 take the Vy flow, 2 and 3 the Vz flow, 4 and 5 the
        // warping flow; even k goes with dy, odd k with dz.
        const double flow = r->k < 2 ? q[0] : (r->k < 4 ? q[1] : w);
        return flow * (r->k % 2 ? dz : dy) * (r->b - r->a) / 2.0;
    };
    const int m = std::clamp(static_cast<int>(l->geometry.segments), 1, 4);
    // The Gauss result is used as a mean over -1..1, so the factor 2 restores the interval's
    // width.
    for (r.k = 0; r.k < 6; ++r.k) F[r.k] = 2.0 * _Line_Gauss(m, f, &r);
}

// Averages the first value of _Line_Values_At over the line, weighted with the thickness running
// linearly from tStart to tEnd. A line without area gives 0 instead of a division by zero.
double sectorial_mean(const DWQB_Line* l) {
    struct Call {
        const DWQB_Line* l;
    } c{l};
    auto f = [](double s, void* u) {
        const DWQB_Line* l = static_cast<Call*>(u)->l;
        double w = 0.0;
        _Line_Values_At(l, s, &w, nullptr);
        return w * ((1.0 - s) * l->tStart + (1.0 + s) * l->tEnd) / 2.0;
    };
    double a, sy, sz;
    Line_Part_Integrals(1.0, l, &a, &sy, &sz, nullptr, nullptr, nullptr);
    const int m = std::clamp(static_cast<int>(l->geometry.segments), 1, 4);
    return a > 0.0 ? l->geometry.length * _Line_Gauss(m, f, &c) / a : 0.0;
}

// _Sum_Group_Tree only adds, so the sums are cleared first. yM and zM of the set must already be
// filled in, since the moments refer to them.
void sum_plates(DWQB_Member_Plates* p) {
    std::fill(p->sums, p->sums + DWQB_PLATE_SUMS, 0.0);
    double area = 0.0;
    for (int i = 0; i < p->count; ++i) _Sum_Group_Tree(p->sums, &area, &p->items[i], p->yM, p->zM);
    p->sums[DWQB_SUM_AREA] = area;
}

} // namespace

extern "C" {

// Clears the record without releasing an earlier sub-plate list, so the caller must free that list
// first. Without a line result, shear centre or current values it still returns 1, with just line
// and kind filled and no forces.
int DWQB_Member_Plate_From_Line(const DWQB_Line* l, DWQB_Member_Plate* p) {
    if (!l || !p) return 0;
    std::memset(p, 0, sizeof *p);
    p->line = l->number;
    p->kind = l->kind;
    const DWQB_State* st = DWQB_Get_State();
    if (!l->result || !st->shearCentre || !st->currentValues) return 1;
    const DWQB_Line_Result* r = l->result;
    double G[DWQB_GV_COUNT];
    DWQB_Fill_Values_Record(G, &r->values, nullptr);
    p->y = G[DWQB_GV_YS];
    p->z = G[DWQB_GV_ZS];
    p->angle = l->geometry.chordAngle;
    p->area = r->values.outline[0];
    p->length = l->geometry.length;
    p->thickness = p->length > 0.0 ? p->area / p->length : 0.0;
    flow_components(l, -1.0, 1.0, p->F);
    const double q = r->torsion[0];
    p->F[6] = p->length * l->geometry.cosChord * q;
    p->F[7] = p->length * l->geometry.sinChord * q;
    if (p->area > 0.0) {
        // d is the shorter side of a rectangle with the line's area and mean thickness. Area 20
        // and tm 2 give d = min(2, 10) = 2, f = (40 - 4) * 2 = 72 and a factor of 4 / 72.
        const double tm = l->tMean, d = std::min(tm, p->area / tm);
        p->invArea[0] = p->invArea[1] = 1.0 / p->area;
        const double f = (2.0 * p->area - d * d) * d;
        if (f > 0.0) p->torsionFactor = 4.0 / f;
    }
    const DWQB_Root_Values* R = st->root;
    if (R && R->T1 + R->T2 > 0.0) p->torsionShare = r->values.It / (R->T1 + R->T2);
    const double* S = st->currentValues;
    const DWQB_Shear_Centre* P = st->shearCentre;
    if (p->area > 0.0)
        p->moment = P->zM * (p->y - S[DWQB_GV_YS]) + P->yM * (S[DWQB_GV_ZS] - p->z) + sectorial_mean(l);
    // Arcs: sub-plates of about 11 degrees each.
    const int n = l->geometry.segments > 1 ? static_cast<int>(std::fabs(l->geometry.semiAngle) * 16.0 / M_PI + 0.5) : 0;
    // A quarter circle has a semiAngle of pi/4 and gets int(4.5) = 4 pieces. Below about 17
    // degrees of semiAngle n stays under 2 and the line remains one plate.
    if (n > 1) {
        auto* list = static_cast<DWQB_Member_Plate_List*>(
            QRN_Calloc(SOURCE, __LINE__, "member plates", 1, sizeof(DWQB_Member_Plate_List)));
        auto* items = list ? static_cast<DWQB_Member_Plate*>(
                                 QRN_Calloc(SOURCE, __LINE__, "member plates", n, sizeof(DWQB_Member_Plate)))
                           : nullptr;
        // If memory fails here the line is kept as a single undivided plate, which is already
        // complete, so the result is still 1.
        if (!items) {
            if (list) QRN_Free(SOURCE, __LINE__, "member plates", list);
            return 1;
        }
        list->items = items;
        list->count = n;
        p->subPlates = list;
        for (int k = 1; k <= n; ++k) {
            DWQB_Member_Plate& c = items[k - 1];
            const double a = -1.0 + 2.0 * (k - 1) / n, b = -1.0 + 2.0 * k / n, mid = (a + b) / 2.0;
            c.line = p->line;
            c.kind = p->kind;
            double A0, y0, z0, A1, y1, z1;
            // The integrals run from the line's start to the given parameter, so the difference of
            // two calls is the piece's own area and static moments.
            Line_Part_Integrals(a, l, &A0, &y0, &z0, nullptr, nullptr, nullptr);
            Line_Part_Integrals(b, l, &A1, &y1, &z1, nullptr, nullptr, nullptr);
            if (A1 - A0 > 0.0) {
                c.y = (y1 - y0) / (A1 - A0);
                c.z = (z1 - z0) / (A1 - A0);
            }
            c.angle = l->geometry.chordAngle - l->geometry.semiAngle * mid;
            double w = 0.0;
            _Line_Values_At(l, mid, &w, nullptr);
            c.moment = w;
            // Equal shares keep the sum of the pieces' areas equal to the parent's area, which
            // _Shift_Group_Tree relies on.
            c.area = p->area / n;
            c.length = p->length / n;
            c.thickness = p->thickness;
            // The shares of the unit flows over the piece itself.
            flow_components(l, a, b, c.F);
            c.F[6] = std::cos(c.angle) * c.length * q;
            c.F[7] = std::sin(c.angle) * c.length * q;
            c.invArea[0] = p->invArea[0] * n;
            c.invArea[1] = p->invArea[1] * n;
            c.torsionFactor = p->torsionFactor * n;
            c.torsionShare = p->torsionShare / n;
        }
    }
    return 1;
}

// Shifts the plate itself as well as its sub-plates. Because the pieces' areas add up to the
// parent's, the parent's F1..F4 stay in step with the sums of its pieces.
void _Shift_Group_Tree(DWQB_Member_Plate* p, double a, double b, double c, double d) {
    if (!p) return;
    if (p->subPlates)
        for (int i = 0; i < p->subPlates->count; ++i) _Shift_Group_Tree(&p->subPlates->items[i], a, b, c, d);
    p->F[0] += a * p->area;
    p->F[1] += b * p->area;
    p->F[2] += c * p->area;
    p->F[3] += d * p->area;
}

// A plate with sub-plates returns after visiting them; adding its own components too would count
// the line twice.
void _Sum_Group_Tree(double* out, double* area, const DWQB_Member_Plate* p, double ya, double za) {
    if (!p || !out) return;
    if (p->subPlates && p->subPlates->count > 0) {
        for (int i = 0; i < p->subPlates->count; ++i) _Sum_Group_Tree(out, area, &p->subPlates->items[i], ya, za);
        return;
    }
    const double dy = p->y - ya, dz = p->z - za;
    for (int k = 0; k < 8; ++k) out[k] += p->F[k];
    out[DWQB_SUM_MOMENTS + 0] += dy * p->F[2] - dz * p->F[0];
    out[DWQB_SUM_MOMENTS + 1] += dy * p->F[3] - dz * p->F[1];
    out[DWQB_SUM_MOMENTS + 2] += dy * p->F[5] - dz * p->F[4];
    out[DWQB_SUM_MOMENTS + 3] += p->moment + dy * p->F[7] - dz * p->F[6];
    if (area) *area += p->area;
}

int DWQB_Build_Member_Plates(DWQB_Member_Plates* plates, int minimum) {
    DWQB_Result_Node* all = DWQB_Line_Results_Head();
    const DWQB_State* st = DWQB_Get_State();
    if (!plates || !all || !st->shearCentre) return 0;
    int count = 0;
    for (int i = 0; i < all->head.count; ++i) Count_Present(all->children[i], &count);
    const int capacity = std::max(count, minimum);
    // Sub-plates go first, because DWQB_Member_Plate_From_Line overwrites the records and their
    // list pointers would be lost. The array itself is reused if it is large enough.
    for (int i = 0; i < plates->count; ++i) DWQB_Free_Member_Plate(&plates->items[i]);
    plates->count = 0;
    if (plates->capacity < capacity) {
        if (plates->items) QRN_Free(SOURCE, __LINE__, "member plates", plates->items);
        plates->items = static_cast<DWQB_Member_Plate*>(
            QRN_Calloc(SOURCE, __LINE__, "member plates", static_cast<size_t>(capacity), sizeof(DWQB_Member_Plate)));
        plates->capacity = plates->items ? capacity : 0;
        if (!plates->items) return 0;
    }
    for (int i = 0; i < all->head.count; ++i) {
        const DWQB_Line* l = all->children[i]->line;
        if (l && DWQB_Member_Plate_From_Line(l, &plates->items[plates->count])) ++plates->count;
    }
    plates->cells = st->root ? st->root->cells : 0;
    plates->yM = st->shearCentre->yM;
    plates->zM = st->shearCentre->zM;
    sum_plates(plates);
    // Plates that do not carry the unit forces exactly get the difference by their area share.
    const double W = plates->sums[DWQB_SUM_AREA];
    // The target sums are 1, 0, 0, 1. With F1 adding up to 0.98 over an area of 50, d1 = 0.02, so
    // each unit of area gains 0.0004 and a plate of area 10 gains 0.004. The sums are then rebuilt
    // from the shifted plates.
    const double d1 = 1.0 - plates->sums[0], d2 = plates->sums[1], d3 = plates->sums[2], d4 = 1.0 - plates->sums[3];
    if (W > 0.0 && std::max({std::fabs(d1), std::fabs(d2), std::fabs(d3), std::fabs(d4)}) > 1e-5) {
        for (int i = 0; i < plates->count; ++i) _Shift_Group_Tree(&plates->items[i], d1 / W, -d2 / W, -d3 / W, d4 / W);
        sum_plates(plates);
    }
    return 1;
}

// Plates with the same line number keep their order. Sub-plate lists move along with their plates,
// and the sums don't depend on the order.
int DWQB_Sort_Member_Plates(DWQB_Member_Plates* plates) {
    if (!plates || !plates->items) return 0;
    std::stable_sort(plates->items, plates->items + plates->count,
                     [](const DWQB_Member_Plate& a, const DWQB_Member_Plate& b) { return a.line < b.line; });
    return plates->count;
}

// Releases the sub-plates but not the plate record, which belongs to its array. The pointer is
// cleared, so a second call does nothing.
void DWQB_Free_Member_Plate(DWQB_Member_Plate* p) {
    if (!p || !p->subPlates) return;
    for (int i = 0; i < p->subPlates->count; ++i) DWQB_Free_Member_Plate(&p->subPlates->items[i]);
    QRN_Free(SOURCE, __LINE__, "member plates", p->subPlates->items);
    QRN_Free(SOURCE, __LINE__, "member plates", p->subPlates);
    p->subPlates = nullptr;
}

// Leaves the set empty with capacity 0, so DWQB_Build_Member_Plates can fill it again.
void DWQB_Free_Member_Plates(DWQB_Member_Plates* plates) {
    if (!plates) return;
    for (int i = 0; i < plates->count; ++i) DWQB_Free_Member_Plate(&plates->items[i]);
    if (plates->items) QRN_Free(SOURCE, __LINE__, "member plates", plates->items);
    plates->items = nullptr;
    plates->count = plates->capacity = 0;
}

} // extern "C"
