// Vertices and edges of beams, support lines and joint lines.
#include "talmurix/shell/tlx_shellline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <istream>
#include <ostream>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/objects/tlx_textstream.h"

// Answers quantity requests for the vertices and edges along beams, support lines and joint lines,
// and reads and writes these objects. A request is a quantity number: a beam vertex looks it up in
// its value row, gated by the bit masks of the layer kind's layout, or derives it from other
// quantities. A line or joint vertex hands a number it does not know to its owning edge, and the
// edge hands it on to the member. The state argument reports the outcome, 1 with a value and 8
// where No_Value is returned. The layout tables are shared, built on first use and then only read.
ClassDesc FEShellBeamVertex::descriptor = {nullptr, nullptr, "FEShellBeamVertex", 654};
ClassDesc FEShellLineVertex::descriptor = {nullptr, nullptr, "FEShellLineVertex", 661};
ClassDesc FEShellJointVertex::descriptor = {nullptr, nullptr, "FEShellJointVertex", 675};
ClassDesc FEShellBeamEdge::descriptor = {nullptr, nullptr, "FEShellBeamEdge", 653};
ClassDesc FEShellLineEdge::descriptor = {nullptr, nullptr, "FEShellLineEdge", 660};
ClassDesc FEShellJointEdge::descriptor = {nullptr, nullptr, "FEShellJointEdge", 674};

namespace {

// A line vertex read from a system file: its numbers under the small-number rule.
void Zero_Small_Line_Vertex(FEViewLineVertex3D& v) {
    // Applied by the text constructors here; the binary constructors in this unit do not call it.
    v.x = Small_To_Zero(v.x);
    v.y = Small_To_Zero(v.y);
    v.z = Small_To_Zero(v.z);
    v.lineParameter = Small_To_Zero(v.lineParameter);
}

// Common part of the numbered constructors of the three vertex classes. It does not touch the
// value binding, which has to be set before row values can be asked for.
void Place_Line_Vertex(FEViewLineVertex3D& v, int32_t number, const Vec3& at, float along) {
    v.FEViewValueNodeDesc::number = number;
    v.x = at.x, v.y = at.y, v.z = at.z;
    v.lineParameter = along;
}

} // namespace

// Supplies the constructors of the two vertex classes that add nothing but a value binding. The
// beam vertex has its own below, because it also takes a member type and stores two dimensions.
#define TLX_SHELL_LINE_VERTEX_BODY(Class)                                                     \
    Class::Class(int32_t number, const Vec3& at, float along) {                              \
        Place_Line_Vertex(*this, number, at, along);                                         \
    }                                                                                        \
    Class::Class(std::istream& in) : FEViewLineVertex3D(in) { Zero_Small_Line_Vertex(*this); }
TLX_SHELL_LINE_VERTEX_BODY(FEShellLineVertex)
TLX_SHELL_LINE_VERTEX_BODY(FEShellJointVertex)

FEShellBeamVertex::FEShellBeamVertex(int32_t number, const Vec3& at, float along, int32_t type)
    : memberType(type) {
    Place_Line_Vertex(*this, number, at, along);
}

// Reads the base record first, then the two dimensions, in the order writeText puts them out.
// memberType and valueCode are not part of the record, so both stay 0 until they are set from
// outside, and until then scalarAt answers the design quantities with state 8.
FEShellBeamVertex::FEShellBeamVertex(std::istream& in) : FEViewLineVertex3D(in) {
    Zero_Small_Line_Vertex(*this);
    float d[2] = {0.1f, 0.1f};
    Read_Float_Array(in, d, 2);
    sectionDimension1 = d[0];
    sectionDimension2 = d[1];
}

// Same record order as writeBinary: base, dimension 1, dimension 2. As with text, memberType and
// valueCode are not stored and start at 0.
FEShellBeamVertex::FEShellBeamVertex(std::streambuf& channel) : FEViewLineVertex3D(channel) {
    Read_Binary_Float(channel, &sectionDimension1);
    Read_Binary_Float(channel, &sectionDimension2);
}

// A change in the order or number of fields here must be matched in the text constructor, which
// reads them by position.
void FEShellBeamVertex::writeText(std::ostream& out) const {
    FEViewLineVertex3D::writeText(out);
    out << sectionDimension1 << ' ' << sectionDimension2 << '\n';
}

void FEShellBeamVertex::writeBinary(std::streambuf& channel) const {
    FEViewLineVertex3D::writeBinary(channel);
    Write_Binary_Float(channel, &sectionDimension1);
    Write_Binary_Float(channel, &sectionDimension2);
}

// Stream code shared by the three edge classes. The orientation follows the base record in both
// formats, so the reading constructors and the two writers have to keep that same order.
#define TLX_SHELL_EDGE_BODY(Class)                                                            \
    Class::Class(std::istream& in) : FEViewLineEdge(in) { Quat_Read_Text(in, orientation); } \
    Class::Class(std::streambuf& channel) : FEViewLineEdge(channel) {                        \
        Quat_Read_Binary(channel, orientation);                                              \
    }                                                                                        \
    void Class::writeText(std::ostream& out) const {                                         \
        FEViewLineEdge::writeText(out);                                                      \
        Quat_Write_Text(out, orientation);                                                   \
    }                                                                                        \
    void Class::writeBinary(std::streambuf& channel) const {                                 \
        FEViewLineEdge::writeBinary(channel);                                                \
        Quat_Write_Binary(channel, orientation);                                             \
    }
TLX_SHELL_EDGE_BODY(FEShellBeamEdge)
TLX_SHELL_EDGE_BODY(FEShellLineEdge)
TLX_SHELL_EDGE_BODY(FEShellJointEdge)

void Init_Shell_Line_Unit() {
    // Each descriptor is registered together with a default-constructed object of its own class.
    // The objects come from new and are not freed here.
    Register_Class(&FEShellBeamVertex::descriptor, new FEShellBeamVertex());
    Register_Class(&FEShellLineVertex::descriptor, new FEShellLineVertex());
    Register_Class(&FEShellJointVertex::descriptor, new FEShellJointVertex());
    Register_Class(&FEShellBeamEdge::descriptor, new FEShellBeamEdge());
    Register_Class(&FEShellLineEdge::descriptor, new FEShellLineEdge());
    Register_Class(&FEShellJointEdge::descriptor, new FEShellJointEdge());
}

// ---- values of the current layer ----

namespace {

// Marks the answer as missing and gives 0, so that callers can leave with a single return
// expression.
float No_Value(int32_t& state) {
    state = 8;
    return 0;
}

// The mask words of one layer kind's layout: view A (quantities 650 to 684), view B (685 to
// 719); words beyond a layout's runs are 0 (no value).
struct BeamLayout {
    // Entry i of a belongs to quantity 650 + i and row place 12 + i, entry i of b to quantity 685
    // + i and row place 24 + i. A value is given out when its word shares at least one bit with
    // the row's mask.
    uint32_t a[35];
    uint32_t b[35];
};
struct MaskRun {
    int count;
    uint32_t word;
};
// Expands run lengths into single words and stops at 35. Runs {9, 7, 4} fill entries 0 to 19; the
// entries after them keep the 0 from value initialisation, which no mask can match.
void Fill(uint32_t* to, std::initializer_list<MaskRun> runs) {
    int at = 0;
    for (const MaskRun& r : runs)
        for (int k = 0; k < r.count && at < 35; ++k) to[at++] = r.word;
}

struct BeamLayouts {
    BeamLayout k15{}, m1{}, m2{}, m3{}, m31{}, m32{}, m33{}, m34{}, m35{};
    uint32_t c[16] = {};
    BeamLayouts() {
        // Kinds 1 and 5 have words for A indices 0 to 19 and B indices 0 to 23 only.
        Fill(k15.a, {{9, 0x40002D}, {7, 0x2}, {4, 0x40002D}});
        Fill(k15.b, {{9, 0x40002D}, {7, 0x2}, {4, 0x40002D}, {4, 0x0}});
        Fill(m1.a, {{17, 0x1}, {4, 0x40}, {9, 0x2}, {5, 0x0}});
        Fill(m2.a, {{5, 0x5}, {4, 0x4}, {4, 0x5}, {4, 0x200}, {18, 0x0}});
        Fill(m3.a, {{5, 0x9}, {4, 0x8}, {4, 0x9}, {4, 0x8}, {18, 0x0}});
        Fill(m31.a, {{17, 0x1}, {4, 0x40}, {13, 0x2}, {1, 0x2000}});
        Fill(m32.a, {{5, 0x5}, {4, 0x4}, {4, 0x5}, {4, 0x200}, {4, 0x400}, {14, 0x0}});
        Fill(m33.a, {{5, 0x9}, {4, 0x200}, {4, 0x9}, {4, 0x200}, {1, 0x400}, {4, 0x200},
                     {1, 0x400}, {4, 0x200}, {1, 0x400}, {4, 0x2}, {3, 0x0}});
        Fill(m34.a, {{5, 0x21}, {4, 0x20}, {4, 0x21}, {4, 0x200}, {1, 0x400}, {17, 0x0}});
        Fill(m34.b, {{5, 0x21}, {4, 0x20}, {4, 0x21}, {4, 0x200}, {1, 0x400}, {4, 0x200},
                     {1, 0x400}, {12, 0x0}});
        Fill(m35.a, {{5, 0x400001}, {4, 0x400000}, {4, 0x400001}, {1, 0x400000}, {21, 0x0}});
        // These layouts use the same words for both views. The copy has to come after their view A
        // is filled; k15 and m34 are left out because their view B is filled separately above.
        for (BeamLayout* l : {&m1, &m2, &m3, &m31, &m32, &m33, &m35})
            std::copy(l->a, l->a + 35, l->b);
        const MaskRun cRuns[] = {{5, 0x40002D}, {3, 0x2}, {1, 0x100100}, {2, 0x2}, {4, 0x1},
                                 {1, 0x2}};
        // Unlike Fill, this loop has no bound. The run counts must add up to exactly the 16
        // entries of c, as 5 + 3 + 1 + 2 + 4 + 1 do now; a larger sum would write past the array.
        int at = 0;
        for (const MaskRun& r : cRuns)
            for (int k = 0; k < r.count; ++k) c[at++] = r.word;
    }
    // The layout of a layer kind; none for kinds without one. With the fallback, every other
    // negative kind takes the layout of -1.
    const BeamLayout* of(int32_t kind, bool negativeFallback) const {
        switch (kind) {
        case 1: case 5: return &k15;
        case -1: return &m1;
        case -2: return &m2;
        case -3: return &m3;
        case -31: return &m31;
        case -32: return &m32;
        case -33: return &m33;
        case -34: return &m34;
        case -35: return &m35;
        // Kind -7, for example, gets m1 with the fallback and null without it. Kind 0 and positive
        // kinds other than 1 and 5 get null either way, so callers must test the result.
        default: return negativeFallback && kind < 0 ? &m1 : nullptr;
        }
    }
};

// The function-local static is built at the first call, so the tables do not depend on the
// initialisation order of other units.
const BeamLayouts& Layouts() {
    static const BeamLayouts layouts;
    return layouts;
}

// The vertex's member through its edge, when the edge is an E and its owner an M.
template <class E, class M>
const M* Member_Of(const Geometric* vertex, const E** edge = nullptr) {
    // Climbs two owner steps, vertex to edge to member. The edge is reported through the optional
    // argument even when its owner is not of the wanted member class.
    const E* e = Shell_As<E>(vertex ? vertex->ownerConst() : nullptr);
    if (edge) *edge = e;
    return e ? Shell_As<M>(e->ownerConst()) : nullptr;
}

// A point that is not a line vertex has no place along the member and counts as 0.
float Param_Of(const Point* p) {
    if (auto* v = Shell_As<FEViewLineVertex3D>(static_cast<const Geometric*>(p)))
        return v->lineParameter;
    return 0;
}

} // namespace

// Tries the plain sources first: number, row values, coordinates and dimensions. Only then come
// the design values, open to members of type 2, and last the derived quantities. state starts at
// 1, and the failing branches here overwrite it with 8.
float FEShellBeamVertex::scalarAt(int32_t& state, int32_t q, int32_t) const {
    state = 1;
    if (q == 2) return float(getNumber()) + 0.5f;
    // Quantity 550 + i reads row place i, for at most 24 places. A row of 6 values answers 550 to
    // 555; with an empty row the upper bound is 549 and nothing matches.
    if (q >= 550 && q <= 549 + std::min(values.valueCount, 24)) return values.at(state, q - 550);
    const float d1 = sectionDimension1, d2 = sectionDimension2;
    switch (q) {
    case 736: return x;
    case 737: return y;
    case 738: return z;
    case 739: return lineParameter;
    // Diagonal of the section: dimensions 0.3 and 0.4 give 0.5.
    case 740: return std::sqrt(d1 * d1 + d2 * d2);
    case 741: return d1;
    case 742: return d2;
    case 743: case 744: {
        const FEShellBeam* beam = Member_Of<FEShellBeamEdge, FEShellBeam>(this);
        // Places 1 and 2 are read straight from valueRow below, past the checks of at(), so the
        // row must hold at least three values.
        if (!beam || values.valueCount < 3) return No_Value(state);
        // The beam's angle is in degrees. The pair (u, w) is turned by it: at 90 degrees u = 1, w
        // = 0 gives about 0 for 743 and 1 for 744.
        const double a = beam->rotationAngle * M_PI / 180.0;
        const double u = values.valueRow[1], w = values.valueRow[2];
        return float(q == 743 ? u * std::cos(a) - w * std::sin(a) : u * std::sin(a) + w * std::cos(a));
    }
    default: break;
    }
    if (memberType != 2 || q < 650) return No_Value(state);
    const uint32_t mask = values.valueMask;
    if (q >= 720 && q <= 735) {
        const int i = q - 720;
        // One common bit is enough: the word 0x40002D accepts a mask of 0x4 but refuses 0x2.
        // Quantity 720 + i reads row place i.
        return (Layouts().c[i] & mask) ? values.at(state, i) : No_Value(state);
    }
    if (q >= 650 && q <= 719) {
        // No fallback here: a negative kind without a layout of its own has no single design
        // values, although the sums 761 to 770 and 779 to 788 treat it like kind -1.
        const BeamLayout* l = Layouts().of(valueCode, false);
        if (!l) return No_Value(state);
        const bool inA = q <= 684;
        const int i = inA ? q - 650 : q - 685;
        const uint32_t word = inA ? l->a[i] : l->b[i];
        // Quantity 652 is view A entry 2 and reads row place 14; quantity 687 is view B entry 2
        // and reads row place 26.
        return (word & mask) ? values.at(state, (inA ? 12 : 24) + i) : No_Value(state);
    }
    return derivedValue(state, q);
}

// Reached from scalarAt with state already 1 and for members of type 2. It calls scalarAt again
// for its operands; this ends because operands always have lower numbers, for example 819 asks
// 809, which asks 720 + 2 and 731 + 2.
float FEShellBeamVertex::derivedValue(int32_t& state, int32_t q) const {
    const uint32_t mask = values.valueMask;
    const BeamLayouts& L = Layouts();
    // Without a state pointer the operand's state is dropped, so an operand barred by its mask
    // simply counts as 0 and leaves the caller's state alone.
    auto value = [&](int32_t quantity, int32_t* s = nullptr) {
        int32_t own = 1;
        const float v = scalarAt(s ? *s : own, quantity, 0);
        return v;
    };
    // Two values of view A or B by the masks of a layout: their sum, min, max or the one of
    // larger magnitude.
    enum Op { Sum, Min, Max, Larger };
    auto pair = [&](const BeamLayout* l, bool viewA, int i, int j, Op op) -> float {
        if (!l) return No_Value(state);
        const uint32_t* w = viewA ? l->a : l->b;
        // The mask must hit a bit present in both words, so a pair is never built from values of
        // which just one is valid for this row.
        if (!(w[i] & w[j] & mask)) return No_Value(state);
        const int base = viewA ? 12 : 24;
        const float a = values.at(state, base + i), b = values.at(state, base + j);
        if (state != 1) return No_Value(state);
        switch (op) {
        case Sum: return a + b;
        case Min: return b < a ? b : a;
        case Max: return b > a ? b : a;
        // Compares magnitudes but keeps the sign: -5 and 3 give -5. With equal magnitudes the
        // second value wins.
        default: return std::fabs(a) > std::fabs(b) ? a : b;
        }
    };
    const int32_t kind = valueCode;
    // 757 to 760 take the row and the flags alone, whatever the layer kind.
    if (q >= 745 && q <= 806 && !(q >= 757 && q <= 760) && !(kind == 1 || kind == 5 || kind < 0))
        return No_Value(state);
    // Pairs of layout entries, in quantity order. The first pair (2, 3) makes 761 the sum of the
    // values behind 652 and 653, the second makes 762 that of 650 and 651.
    static const int8_t sums[10][2] = {{2, 3}, {0, 1}, {7, 8}, {5, 6}, {11, 12},
                                       {9, 10}, {15, 16}, {13, 14}, {19, 20}, {17, 18}};
    // The first four pairs equal those of sums; the last two follow the layout of kinds 1 and 5,
    // where entries 16 to 19 form the last run.
    static const int8_t firstSix[6][2] = {{2, 3}, {0, 1}, {7, 8}, {5, 6}, {18, 19}, {16, 17}};
    // Gated by the words of k15 even when the layer kind is negative, so the row's mask alone
    // decides there.
    if (q >= 745 && q <= 750) return pair(&L.k15, true, firstSix[q - 745][0], firstSix[q - 745][1], Sum);
    if (q >= 751 && q <= 756) return pair(&L.k15, false, firstSix[q - 751][0], firstSix[q - 751][1], Sum);
    // Adds row places 2 and 3 for 757, and 0 and 1 for 758; both places must be readable,
    // otherwise there is no value.
    if (q == 757 || q == 758) {
        if (!(mask & 0x40002D)) return No_Value(state);
        const int i = q == 757 ? 2 : 0;
        const float a = values.at(state, i), b = values.at(state, i + 1);
        return state == 1 ? a + b : No_Value(state);
    }
    if (q == 759 || q == 760) {
        if (!(mask & 0x2)) return No_Value(state);
        const float a = values.at(state, q == 759 ? 6 : 7);
        // Row place 6 or 7 is scaled by the first section dimension at this vertex, so the result
        // changes along a beam whose section varies.
        return state == 1 ? a * sectionDimension1 : No_Value(state);
    }
    if (q >= 761 && q <= 770)
        return pair(L.of(kind, true), true, sums[q - 761][0], sums[q - 761][1], Sum);
    if (q >= 779 && q <= 788)
        return pair(L.of(kind, true), false, sums[q - 779][0], sums[q - 779][1], Sum);
    // The named layouts of the special pairs: (first, view A, layout, op, i, j) per quantity.
    struct Special {
        int16_t q;
        bool viewA;
        const BeamLayout* layout;
        Op op;
        int8_t i, j;
    };
    // The layout is fixed by the quantity, not by the layer kind; rows whose mask does not fit get
    // no value from pair. Example: 775 takes the smaller of view A entries 19 and 20 of m32, which
    // are row places 31 and 32.
    const Special specials[] = {
        {771, true, &L.m2, Sum, 15, 16},    {772, true, &L.m2, Sum, 13, 14},
        {773, true, &L.m32, Sum, 15, 16},   {774, true, &L.m32, Sum, 13, 14},
        {775, true, &L.m32, Min, 19, 20},   {776, true, &L.m32, Min, 17, 18},
        {777, true, &L.m34, Larger, 15, 16}, {778, true, &L.m34, Larger, 13, 14},
        {789, false, &L.m2, Sum, 15, 16},   {790, false, &L.m2, Sum, 13, 14},
        {791, false, &L.m3, Max, 15, 16},   {792, false, &L.m3, Max, 13, 14},
        {793, false, &L.m32, Sum, 15, 16},  {794, false, &L.m32, Sum, 13, 14},
        {795, false, &L.m32, Min, 19, 20},  {796, false, &L.m32, Min, 17, 18},
        {797, false, &L.m33, Max, 15, 16},  {798, false, &L.m33, Max, 13, 14},
        {799, false, &L.m33, Min, 20, 21},  {800, false, &L.m33, Min, 18, 19},
        {801, false, &L.m33, Max, 25, 26},  {802, false, &L.m33, Max, 23, 24},
        {803, false, &L.m34, Min, 15, 16},  {804, false, &L.m34, Min, 13, 14},
        {805, false, &L.m34, Max, 20, 21},  {806, false, &L.m34, Max, 18, 19},
    };
    for (const Special& s : specials)
        if (s.q == q) return pair(s.layout, s.viewA, s.i, s.j, s.op);
    // Gives the part of x that exceeds y. x = 5, y = 3 gives 2; x = 3, y = 5 gives no value, as
    // does any excess below 1e-6. A negative x is passed through unchanged, with y ignored.
    auto additional = [&](int32_t xq, int32_t yq, bool allowed) {
        if (!allowed) return No_Value(state);
        const float xv = value(xq), yv = value(yq);
        if (xv < 0) return xv;
        const float d = std::max(xv - yv, 0.0f);
        return d < 1e-6f ? No_Value(state) : d;
    };
    // Only the first operand's mask is tested. If the row's mask bars the second one, it counts as
    // 0 and the full first operand is returned.
    if (q >= 807 && q <= 810) return additional(720 + q - 807, 731 + q - 807, L.c[q - 807] & mask);
    if (q == 811) return additional(726, 735, mask & 0x2);
    if (q >= 812 && q <= 816) {
        // Entry q - 801 of c guards quantity q - 81: 812 tests entry 11 and returns 731. Values
        // below 1e-6, negative ones included, are reported as missing.
        if (!(L.c[q - 801] & mask)) return No_Value(state);
        const float v = value(q - 81);
        return v >= 1e-6f ? v : No_Value(state);
    }
    if (q == 817 || q == 818) {
        // In the layers of the old code's bending design (class 1) 678/679 carry the shear stress
        // tau_0 and the torsion shear stress tau_T, not V_Rd,max and V_Ed: no ratio there.
        if (kind == -1) return No_Value(state);
        // Separate states, because the second call resets its state to 1 and would hide a failure
        // of the first.
        int32_t sx = 1, sy = 1;
        const float xv = value(q == 817 ? 678 : 713, &sx), yv = value(q == 817 ? 679 : 714, &sy);
        if (sx != 1 || sy != 1) return No_Value(state);
        // A utilisation: no action (y = 0) against a positive resistance is 0, as for areas.
        if (xv > 0 && yv >= 0) return yv / xv;
        // With x = 200 and y = 50 the ratio above is 0.25. Both zero gives 0; every other case,
        // such as y > 0 against x = 0, gives -1 with state still 1, so callers must expect -1 as
        // an answer.
        if (xv == 0 && yv == 0) return 0;
        return -1;
    }
    if (q >= 819 && q <= 822) {
        static const int16_t parts[4][2] = {{809, 810}, {807, 808}, {814, 815}, {812, 813}};
        int32_t sa = 1, sb = 1;
        const float a = value(parts[q - 819][0], &sa), b = value(parts[q - 819][1], &sb);
        // One missing part counts as 0, and only when both are missing is there no value. The
        // states are therefore kept apart until here.
        if (sa != 1 && sb != 1) return No_Value(state);
        return (sa == 1 ? a : 0) + (sb == 1 ? b : 0);
    }
    return No_Value(state);
}

Vec3 FEShellBeamVertex::vectorAt(int32_t& state, int32_t id, int32_t) const {
    if (id < Shell_Vector_First || id > Shell_Vector_Last) {
        state = 8;
        return {0, 0, 0};
    }
    // Ids up to 65588 use the deflections turned by the beam's angle (743, 744), later ones the
    // row values 551 and 552 as they are.
    const bool turned = id <= 65588;
    Vec3 v;
    v.x = scalarAt(state, 550, 0);
    v.y = scalarAt(state, turned ? 743 : 551, 0);
    v.z = scalarAt(state, turned ? 744 : 552, 0);
    // The rotation must come before Shell_View_Part, which picks its part from the rotated vector.
    // If the owner is not a beam edge, the vector stays in its local axes.
    if (auto* e = Shell_As<FEShellBeamEdge>(ownerConst())) Point_Rotate(v, e->orientation);
    return Shell_View_Part(state, id, v);
}

namespace {

template <class Edge, class Member>
float Line_Vertex_Value(const FEViewLineVertex3D& v, const ValueBinding& values, int32_t q0,
                        int32_t& state, int32_t q) {
    // Offsets from q0 decide the answer, so one body serves support lines and joint lines, which
    // differ in q0 and in their edge and member classes.
    state = 1;
    const Edge* edge = nullptr;
    const Member* member = Member_Of<Edge, Member>(&v, &edge);
    auto byEdge = [&]() {
        const Geometric* owner = v.ownerConst();
        return owner ? owner->scalarValue(state, q, 0) : No_Value(state);
    };
    if (q == 2) return float(v.getNumber()) + 0.5f;
    if (q < q0) return byEdge();
    // Row values are tested before the fixed offsets, so 24 to 27 reach the coordinates as long as
    // the row holds no more than 24 values.
    if (q < q0 + values.valueCount) return values.at(state, q - q0);
    const int32_t off = q - q0;
    if (off == 24) return v.x;
    if (off == 25) return v.y;
    if (off == 26) return v.z;
    if (off == 27) return v.lineParameter;
    if (off < 28 || off > 105) return byEdge();
    // d is the direction, 0 to 5, and what the kind of value. Offsets 28, 34 and 40 all mean
    // direction 0 of the row. From 52 on there are four offsets per direction: 57 gives direction
    // 1, trapezoid 1, and 78 gives direction 0, block 2.
    int d = 0;
    int what = 0;  // 0 row, 1 extreme, 2 block 1, 3 trapezoid 1, 4 block 2, 5 trapezoid 2, 6 C
    if (off < 46) d = (off - 28) % 6, what = 0;
    else if (off < 52) d = off - 46, what = 1;
    else if (off < 76) d = (off - 52) / 4, what = (off - 52) % 4 % 2 == 0 ? 2 : 3;
    else if (off < 100) d = (off - 76) / 4, what = 2 + (off - 76) % 4;
    else d = off - 100, what = 6;
    // A direction without a spring has no results at all. A vertex without a member ends here too,
    // since its constant is taken as 0.
    const float C = member ? member->springs[d] : 0.0f;
    if (C == 0) return No_Value(state);
    switch (what) {
    case 0: return values.at(state, 6 + d);
    case 1: return values.at(state, 18 + d);
    case 6: return C;
    default: break;
    }
    if (!member || !member->firstVertex || !member->lastVertex) return No_Value(state);
    // The member's 36 results are six-value blocks: start, end and block value of the first set at
    // 0, 6 and 12, the same for the second set at 18, 24 and 30.
    const float* r = member->resultValues;
    if (what == 2) return r[12 + d];
    if (what == 4) return r[30 + d];
    const float sa = Param_Of(member->firstVertex), sb = Param_Of(member->lastVertex);
    // Linear between the member's ends: ends at 2 and 6 and a vertex at 3 give t = 0.25, so 0.75
    // of the start value plus 0.25 of the end value. Coinciding ends give t = 0, the start value,
    // instead of a division by zero.
    const float t = sb != sa ? (v.lineParameter - sa) / (sb - sa) : 0.0f;
    const int set = what == 3 ? 0 : 18;
    return (1 - t) * r[set + d] + t * r[set + 6 + d];
}

template <class Edge>
Vec3 Line_Vertex_Vector(const Point& v, int32_t q0, int32_t& state, int32_t id) {
    if (id < Shell_Vector_First || id > Shell_Vector_Last) {
        state = 8;
        return {0, 0, 0};
    }
    Vec3 u;
    // The first three values of the kind's range form the vector, which the edge's orientation
    // then rotates before the view part is taken.
    u.x = v.scalarAt(state, q0, 0);
    u.y = v.scalarAt(state, q0 + 1, 0);
    u.z = v.scalarAt(state, q0 + 2, 0);
    if (auto* e = Shell_As<Edge>(v.ownerConst())) Point_Rotate(u, e->orientation);
    return Shell_View_Part(state, id, u);
}

} // namespace

float FEShellLineVertex::scalarAt(int32_t& state, int32_t q, int32_t) const {
    return Line_Vertex_Value<FEShellLineEdge, FEShellLine>(*this, values, Line_Vertex_First,
                                                           state, q);
}
float FEShellJointVertex::scalarAt(int32_t& state, int32_t q, int32_t) const {
    // Joint quantities are the line quantities moved by a constant shift, here and in vectorAt;
    // both must use the same base.
    return Line_Vertex_Value<FEShellJointEdge, FEShellJoint>(
        *this, values, Line_Vertex_First + Joint_Shift_Of_Line, state, q);
}
Vec3 FEShellLineVertex::vectorAt(int32_t& state, int32_t id, int32_t) const {
    return Line_Vertex_Vector<FEShellLineEdge>(*this, Line_Vertex_First, state, id);
}
Vec3 FEShellJointVertex::vectorAt(int32_t& state, int32_t id, int32_t) const {
    return Line_Vertex_Vector<FEShellJointEdge>(*this, Line_Vertex_First + Joint_Shift_Of_Line,
                                                state, id);
}

namespace {

float Edge_Length(const LineSegment& e) {
    auto* a = Shell_As<Point3D>(static_cast<const Geometric*>(e.start));
    auto* b = Shell_As<Point3D>(static_cast<const Geometric*>(e.end));
    // An end that is not a 3D point makes the length 0.
    if (!a || !b) return 0;
    const double dx = b->x - a->x, dy = b->y - a->y, dz = b->z - a->z;
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Edge_Value(const LineSegment& e, int32_t& state, int32_t q, int32_t options) {
    // The edge answers its own length. Passed on, the same number would return the length of the
    // whole member.
    if (q == 1) {
        state = 1;
        return Edge_Length(e);
    }
    if (const Geometric* owner = e.ownerConst()) return owner->scalarValue(state, q, options);
    // The qualified call skips virtual dispatch; a plain call would come back to the edge's
    // override and never end.
    return e.Geometric::scalarValue(state, q, options);
}

} // namespace

float FEShellBeamEdge::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    return Edge_Value(*this, state, q, options);
}
float FEShellLineEdge::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    return Edge_Value(*this, state, q, options);
}
float FEShellJointEdge::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    return Edge_Value(*this, state, q, options);
}
