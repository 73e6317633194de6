// Beams, support lines and joint lines with their chains and free groups.
#include "talmurix/shell/tlx_shellmember.h"

#include <cmath>
#include <unordered_set>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/present/tlx_labelpoints.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/shell/tlx_shellview.h"

// Holds what beams, support lines and joint lines have in common, counts the members of their
// chains, and works out member-level results from the vertices. Vertex values are read through
// scalarAt and condensed by Derive into the 36 result values of a line or joint; the vertices
// later read these back for their block and trapezoid quantities. The vertices' rows, the edges
// and the first and last vertex must therefore be in place before the derivation runs. Quantities
// a member does not know itself go to the base class FEViewPosition.
ClassDesc FEShellBeam::descriptor = {nullptr, nullptr, "FEShellBeam", 652};
ClassDesc FEShellLine::descriptor = {nullptr, nullptr, "FEShellLine", 659};
ClassDesc FEShellJoint::descriptor = {nullptr, nullptr, "FEShellJoint", 673};
ClassDesc FEShellBeamGroup::descriptor = {nullptr, nullptr, "FEShellBeamGroup", 657};
ClassDesc FEShellLineGroup::descriptor = {nullptr, nullptr, "FEShellLineGroup", 662};
ClassDesc FEShellJointGroup::descriptor = {nullptr, nullptr, "FEShellJointGroup", 676};
ClassDesc FEShellBeamFreeGroup::descriptor = {nullptr, nullptr, "FEShellBeamFreeGroup", 658};
ClassDesc FEShellLineFreeGroup::descriptor = {nullptr, nullptr, "FEShellLineFreeGroup", 663};
ClassDesc FEShellJointFreeGroup::descriptor = {nullptr, nullptr, "FEShellJointFreeGroup", 677};

// ---- the shared member fields ----

ShellMemberFields::ShellMemberFields(const ShellMemberFields& o)
    : orientation(o.orientation), referenceVector(o.referenceVector),
      startNodeNumber(o.startNodeNumber), endNodeNumber(o.endNodeNumber),
      firstCode(o.firstCode), secondCode(o.secondCode), startOffsetFlag(o.startOffsetFlag),
      endOffsetFlag(o.endOffsetFlag), length(o.length), startOffset(o.startOffset),
      endOffset(o.endOffset), firstVertex(o.firstVertex), lastVertex(o.lastVertex),
      startNode(o.startNode), endNode(o.endNode) {
    // The links and the owned vertices are missing from the list above because the destructor
    // deletes them; two objects holding them would free them twice. The vertex and node pointers
    // are copied as they are, so the copy points to the same objects as the original.
    for (int i = 0; i < 12; ++i) placement[i] = o.placement[i];
}

ShellMemberFields::~ShellMemberFields() { freeLinksAndVertices(); }

// Pointers are nulled and the list emptied after deletion, so a later call, such as the
// destructor's, finds nothing left to free.
void ShellMemberFields::freeLinksAndVertices() {
    delete startLink;
    delete endLink;
    startLink = endLink = nullptr;
    for (Geometric* v : ownedVertices) delete v;
    ownedVertices.clear();
}

// Derives the orientation and the reference vector from the twelve placement numbers. It has to be
// called again whenever placement changes, because neither result is updated by itself.
void ShellMemberFields::updateOrientation() {
    orientation = {1, 0, 0, 0};
    referenceVector = {0, 0, 0};
    Axes_To_Quaternion(placement, &orientation, &referenceVector);
}

void ShellMemberFields::resetTo(const float* p) {
    static const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    // A null argument stands for unit axes with zero as the last three numbers.
    if (!p) p = identity;
    for (int i = 0; i < 12; ++i) placement[i] = p[i];
    startNodeNumber = endNodeNumber = 0;
    firstCode = secondCode = startOffsetFlag = endOffsetFlag = 0;
    // Links are owned and are deleted; the nodes below are merely forgotten. Owned vertices,
    // lengths and offsets are not touched by a reset.
    delete startLink;
    delete endLink;
    startLink = endLink = nullptr;
    startNode = endNode = nullptr;
    // Must come last, as it reads the placement copied above.
    updateOrientation();
}

// Takes over ownership of the edges' end points, so that freeLinksAndVertices deletes them later.
// The edge group itself is not changed.
void ShellMemberFields::adoptEdgeVertices(const GeoGroup& edges) {
    // Neighbouring edges share a vertex, and a vertex listed twice would be deleted twice: three
    // edges in a row have six ends but yield four entries. The set covers one call only, so the
    // same edges must not be adopted again while their vertices are still listed.
    std::unordered_set<const Point*> seen;
    for (int32_t i = 0; i < edges.size(); ++i) {
        Geometric* m = edges.memberAt(i);
        if (!m || !m->isKindOf(&LineSegment::descriptor)) continue;
        auto* e = static_cast<LineSegment*>(m->castTo(&LineSegment::descriptor));
        // Default_Point is a shared object that no member may delete, so it is never adopted.
        for (const Point* p : {e->start, e->end})
            if (p && p != &Default_Point && seen.insert(p).second)
                ownedVertices.push_back(const_cast<Point*>(p));
    }
}


// The label point is placed from the member's length, so length has to be set before
// updateLabelPoint is called.
#define TLX_SHELL_MEMBER_OPS(Class, TypeName)                                                 \
    char* Class::typeNameInto(char* buffer, int size) const {                                \
        return Format_Type_Name_Number(*this, buffer, size, TypeName);                       \
    }                                                                                        \
    void Class::updateLabelPoint() { attach(Position_Label_Point(this, length)); }
TLX_SHELL_MEMBER_OPS(FEShellBeam, "Stab")
TLX_SHELL_MEMBER_OPS(FEShellLine, "Linie")
TLX_SHELL_MEMBER_OPS(FEShellJoint, "Gelenklinie")

// ---- chains ----

namespace {

// Carries the running count through the void pointer of forEach. It lives on the stack of
// Count_Chain and points to the chain's own counts.
struct ChainCount {
    ShellChainCounts* counts;
    const ClassDesc* kind;
    bool beams;
    bool seen;  // a beam has been counted (4 is also a beam type of its own)
};

// The common type of the beams so far and the type t of the next: the first beam's type; then
// an equal type keeps it, an unknown type (-1) yields to a known one either way, and two
// different known types give 3.
uint32_t Common_Type(bool seen, uint32_t common, uint32_t t) {
    // Types 1, unknown, 1 give 1, and an unknown first beam followed by type 2 gives 2. Types 1
    // and 2 give 3, and the 3 stays whatever follows.
    const uint32_t unknown = uint32_t(-1);
    if (!seen || t == common) return t;
    if (t == unknown) return common;
    if (common == unknown) return t;
    return 3;
}

bool Count_Chain_Member(Geometric* object, void* data) {
    auto* c = static_cast<ChainCount*>(data);
    // Objects of other kinds are passed over without being counted.
    if (!object->isKindOf(c->kind)) return true;
    if (c->beams) {
        auto* beam = static_cast<FEShellBeam*>(object->castTo(&FEShellBeam::descriptor));
        // seen must still describe the beams before this one, which is why it is set only
        // afterwards.
        c->counts->commonTypeCode = Common_Type(c->seen, c->counts->commonTypeCode, beam->typeCode);
        c->counts->codeUnion |= beam->eighthCode;
    }
    c->seen = true;
    ++c->counts->memberCount;
    return true;
}

void Count_Chain(FEViewPosition* chain, ShellChainCounts& counts, const ClassDesc* kind,
                 bool beams) {
    // Everything is reset first, so a recount does not add to the old one. An empty chain ends
    // with 0 members, type 4 and no code bits.
    counts.memberCount = 0;
    counts.commonTypeCode = 4;
    counts.codeUnion = 0;
    ChainCount c = {&counts, kind, beams, false};
    chain->forEach(Count_Chain_Member, &c, true, true);
    // Keeps a second copy of the code bits as they were counted.
    counts.savedCodeUnion = counts.codeUnion;
}

} // namespace

// *this is passed twice, once as the chain to walk and once as the place for the counts. For line
// and joint chains Beams is false, so their type stays 4 and their code bits 0.
#define TLX_SHELL_CHAIN_OPS(Class, TypeName, Kind, Beams)                                     \
    char* Class::typeNameInto(char* buffer, int size) const {                                \
        return Format_Type_Name_Number(*this, buffer, size, TypeName);                       \
    }                                                                                        \
    void Class::countMembers() { Count_Chain(this, *this, &Kind::descriptor, Beams); }
TLX_SHELL_CHAIN_OPS(FEShellBeamGroup, "Stabzug", FEShellBeam, true)
TLX_SHELL_CHAIN_OPS(FEShellLineGroup, "Linienzug", FEShellLine, false)
TLX_SHELL_CHAIN_OPS(FEShellJointGroup, "Gelenklinienzug", FEShellJoint, false)

#define TLX_SHELL_FREE_GROUP_OPS(Class, TypeName)                                             \
    char* Class::typeNameInto(char* buffer, int size) const {                                \
        return Format_Type_Name_Number(*this, buffer, size, TypeName);                       \
    }
TLX_SHELL_FREE_GROUP_OPS(FEShellBeamFreeGroup, "Stabgruppe")
TLX_SHELL_FREE_GROUP_OPS(FEShellLineFreeGroup, "Liniengruppe")
TLX_SHELL_FREE_GROUP_OPS(FEShellJointFreeGroup, "Gelenkliniengruppe")

// ---- orientation of a straight beam ----

Quaternion Orientation_From_End_Points(const Vec3& a, const Vec3& b, float angle, int vertical) {
    // Builds the rotation from three turns: the beam's own angle, the tilt out of the horizontal
    // plane and the azimuth within it.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double pi = 3.14159265358979323846;
    double azimuth = 0, tilt;
    // Without a horizontal extent there is no azimuth; it stays 0 and the tilt is a quarter turn,
    // its sign taken from dz. The negated comparison also catches coordinates that are not
    // numbers. Coinciding end points have dz = 0 and are treated like an upward beam.
    if (vertical == 1 || !(dx * dx + dy * dy > 0)) {
        tilt = dz >= 0 ? -pi / 2 : pi / 2;
    } else {
        // A beam from (0, 0, 0) to (1, 1, 0) has azimuth 45 degrees and tilt 0; one to (1, 0, 1)
        // has azimuth 0 and tilt -45 degrees.
        azimuth = std::atan2(dy, dx);
        tilt = -std::atan2(dz, std::sqrt(dx * dx + dy * dy));
    }
    // Rotations do not commute, so the order X, Y, Z must stay. The beam's angle comes in degrees
    // and is converted; tilt and azimuth are already in radians.
    Quaternion q = {1, 0, 0, 0}, r;
    Quat_From_Axis_Angle(r, XAxis3, float(angle * pi / 180.0));
    Quat_Multiply_By(q, r);
    Quat_From_Axis_Angle(r, YAxis3, float(tilt));
    Quat_Multiply_By(q, r);
    Quat_From_Axis_Angle(r, ZAxis3, float(azimuth));
    Quat_Multiply_By(q, r);
    return q;
}

void Init_Shell_Member_Unit() {
    // Registers each class with a default-constructed object of its own, in the same way as the
    // vertex and edge classes.
    Register_Class(&FEShellBeam::descriptor, new FEShellBeam());
    Register_Class(&FEShellLine::descriptor, new FEShellLine());
    Register_Class(&FEShellJoint::descriptor, new FEShellJoint());
    Register_Class(&FEShellBeamGroup::descriptor, new FEShellBeamGroup());
    Register_Class(&FEShellLineGroup::descriptor, new FEShellLineGroup());
    Register_Class(&FEShellJointGroup::descriptor, new FEShellJointGroup());
    Register_Class(&FEShellBeamFreeGroup::descriptor, new FEShellBeamFreeGroup());
    Register_Class(&FEShellLineFreeGroup::descriptor, new FEShellLineFreeGroup());
    Register_Class(&FEShellJointFreeGroup::descriptor, new FEShellJointFreeGroup());
}

// ---- values of the current layer ----

namespace {

float No_Value(int32_t& state) {
    state = 8;
    return 0;
}

float Param_Of(const Point* p) {
    if (auto* v = Shell_As<FEViewLineVertex3D>(static_cast<const Geometric*>(p)))
        return v->lineParameter;
    return 0;
}

// The member integral of a vertex quantity: over the member's edges, length × the mean of the
// values at its two ends; state 1 when some edge had both values.
template <class Edge>
float Member_Integral(const GeoGroup& member, int32_t& state, int32_t q) {
    // Trapezoidal rule: an edge of length 2 with end values 3 and 5 adds 8. An edge lacking a
    // value at either end is left out, so the result covers just the part of the member that has
    // values.
    double sum = 0;
    bool any = false;
    for (int32_t i = 0; i < member.size(); ++i) {
        const Edge* e = Shell_As<Edge>(member.memberAt(i));
        if (!e || !e->start || !e->end) continue;
        int32_t sa = 1, sb = 1, sl = 1;
        const float a = e->start->scalarAt(sa, q, 0), b = e->end->scalarAt(sb, q, 0);
        const float length = e->scalarValue(sl, 1, 0);
        if (sa != 1 || sb != 1) continue;
        sum += length * 0.5 * (double(a) + b);
        any = true;
    }
    state = any ? 1 : 8;
    return float(sum);
}

// The beam's reinforcement masses: 832 to 840 over these vertex quantities, × 0.000785.
const int16_t Beam_Mass_Quantities[9] = {720, 721, 722, 723, 725, 759, 760, 757, 758};

float Beam_Own_Value(const FEShellBeam& b, int32_t& state, int32_t q, bool* own) {
    *own = true;
    state = 1;
    if (q == 1) return b.length;
    if (q >= 823 && q <= 831) {
        // Indexed by q - 823, so the order is fixed: 823 is the length, 830 the reference angle
        // and 831 the rotation angle.
        const float header[9] = {b.length,      b.startOffset.x, b.startOffset.y,
                                 b.startOffset.z, b.endOffset.x,  b.endOffset.y,
                                 b.endOffset.z,  b.referenceAngle, b.rotationAngle};
        return header[q - 823];
    }
    // Member_Integral sets state itself. If no edge has values, the answer is 0 with state 8, and
    // own stays true, so the base class is not asked.
    if (q >= 832 && q <= 840)
        return 0.000785f * Member_Integral<FEShellBeamEdge>(b, state, Beam_Mass_Quantities[q - 832]);
    *own = false;
    return 0;
}

template <class Member>
float Line_Member_Value(const Member& m, int32_t m0, int32_t& state, int32_t q, bool* own) {
    *own = true;
    state = 1;
    if (q == 1) return m.length;
    const int32_t off = q - m0;
    if (off >= 66 && off <= 79) {
        // Offsets 66 to 79 by position: the length, both offsets, the six springs from 73 on and
        // furtherValue at 79.
        const float header[14] = {m.length,     m.startOffset.x, m.startOffset.y, m.startOffset.z,
                                  m.endOffset.x, m.endOffset.y,  m.endOffset.z,   m.springs[0],
                                  m.springs[1],  m.springs[2],   m.springs[3],    m.springs[4],
                                  m.springs[5],  m.furtherValue};
        return header[off - 66];
    }
    // Each block has six directions, so off % 6 finds the spring: offset 14 is the first block
    // value in direction 2 and exists only if spring 2 is not 0.
    if (off >= 0 && off <= 35) return m.springs[off % 6] != 0 ? m.resultValues[off] : No_Value(state);
    if (off >= 36 && off <= 65) {
        const int d = (off - 36) % 6;
        if (m.springs[d] == 0) return No_Value(state);
        if (off >= 60) return m.springs[d];
        // Block value times member length, which is the total over the member. Offset 43 is
        // direction 1 and uses result 13; offset 55 is also direction 1 but uses result 31 of the
        // second set.
        return m.length * (off < 54 ? m.resultValues[12 + d] : m.resultValues[30 + d]);
    }
    *own = false;
    return 0;
}

// Replaces the course of six vertex quantities, starting at p, by a constant value and by a
// straight line over the member. The line keeps both the total and the first moment about the
// middle.
template <class Member, class Edge>
void Block_Trapezoid(Member* m, int32_t p, int start, int end, int block) {
    float* r = m->resultValues;
    // Cleared first, so the early return below leaves zeros rather than old results.
    for (int i = 0; i < 6; ++i) r[start + i] = r[end + i] = r[block + i] = 0;
    const float sa = Param_Of(m->firstVertex), sb = Param_Of(m->lastVertex);
    const double L = double(sb) - sa, s0 = 0.5 * (double(sa) + sb);
    double R[6] = {}, M[6] = {}, total = 0;
    for (int32_t k = 0; k < m->size(); ++k) {
        const Edge* e = Shell_As<Edge>(m->memberAt(k));
        if (!e || !e->start || !e->end) continue;
        const double a = e->startParameter, b = e->endParameter, l = b - a;
        const double a1 = a - s0, b1 = b - s0;
        for (int i = 0; i < 6; ++i) {
            int32_t s = 1;
            const double va = e->start->scalarAt(s, p + i, 0), vb = e->end->scalarAt(s, p + i, 0);
            R[i] += (va + vb) * l / 2;
            // Exact first moment about s0 of a value running linearly along the edge. One edge
            // from 0 to 2 with values 1 and 3 gives R = 4 and M = 2/3.
            M[i] += l / 6 * (va * (2 * a1 + b1) + vb * (a1 + 2 * b1));
        }
        total += l;
    }
    // Without usable edges, or with first and last vertex at the same place, the divisions by L
    // below make no sense.
    if (!(total > 0) || L == 0) return;
    for (int i = 0; i < 6; ++i) {
        // Continuing the example with L = 2: the block value is 4 / 2 = 2 and the line runs from 2
        // - 1 = 1 to 2 + 1 = 3, the original ends. The divisor is the span of the whole member, so
        // a stretch without edges counts as zero.
        r[block + i] = float(R[i] / L);
        r[start + i] = float(R[i] / L - 6 * M[i] / (L * L));
        r[end + i] = float(R[i] / L + 6 * M[i] / (L * L));
    }
}

template <class Member, class Edge>
void Derive(Member* m, int32_t code, int32_t q0) {
    for (float& v : m->resultValues) v = 0;
    // Only the last two digits of the code count: 106 is handled like 6. Codes that are not listed
    // leave all 36 values at 0.
    const int32_t k = code % 100;
    if (k == 2 || k == 3 || k == 4 || k == 10 || k == 6 || k == 14 || k == 20)
        Block_Trapezoid<Member, Edge>(m, q0 + 6, 0, 6, 12);
    // These codes have a second set, taken from row places 18 to 23 and stored from result 18 on;
    // the first set comes from places 6 to 11.
    if (k == 6 || k == 14 || k == 20) Block_Trapezoid<Member, Edge>(m, q0 + 18, 18, 24, 30);
}

// Field order and the count of 36 are the file format; Read_Line_Values must mirror any change.
void Write_Line_Values(const ShellLineFields& f, std::streambuf& channel) {
    Write_Binary_Int(channel, reinterpret_cast<const int32_t*>(&f.reservedWord));
    Write_Binary_Floats(channel, f.resultValues, 36);
}

void Read_Line_Values(ShellLineFields& f, std::streambuf& channel) {
    Read_Binary_Int(channel, reinterpret_cast<int32_t*>(&f.reservedWord));
    Read_Binary_Floats(channel, f.resultValues, 36);
}

} // namespace

void Line_Block_Trapezoid(FEShellLine* line, int32_t p, int start, int end, int block) {
    if (line) Block_Trapezoid<FEShellLine, FEShellLineEdge>(line, p, start, end, block);
}
void Joint_Block_Trapezoid(FEShellJoint* joint, int32_t p, int start, int end, int block) {
    if (joint) Block_Trapezoid<FEShellJoint, FEShellJointEdge>(joint, p, start, end, block);
}
// Reads the vertices' current rows, so it has to run again after the rows are bound to another
// layer.
void Derive_Line_Values(FEShellLine* line, int32_t code) {
    if (line) Derive<FEShellLine, FEShellLineEdge>(line, code, Line_Vertex_First);
}
void Derive_Joint_Values(FEShellJoint* joint, int32_t code) {
    if (joint)
        Derive<FEShellJoint, FEShellJointEdge>(joint, code, Line_Vertex_First + Joint_Shift_Of_Line);
}

// own tells whether the number belongs to the beam, since 0 with state 8 can also be a final
// answer of its own.
float FEShellBeam::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    bool own = false;
    const float v = Beam_Own_Value(*this, state, q, &own);
    return own ? v : FEViewPosition::scalarValue(state, q, options);
}
float FEShellLine::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    bool own = false;
    const float v = Line_Member_Value(*this, Line_Member_First, state, q, &own);
    return own ? v : FEViewPosition::scalarValue(state, q, options);
}
float FEShellJoint::scalarValue(int32_t& state, int32_t q, int32_t options) const {
    bool own = false;
    const float v =
        Line_Member_Value(*this, Line_Member_First + Joint_Shift_Of_Line, state, q, &own);
    return own ? v : FEViewPosition::scalarValue(state, q, options);
}

ValueRange FEShellBeam::valueRange(int32_t& state, int32_t q, int32_t options) const {
    // These quantities have one value for the whole beam, so minimum and maximum are the same.
    // Quantity 1 is not in this range and goes to the base class.
    if (q >= 823 && q <= 840) {
        bool own = false;
        const float v = Beam_Own_Value(*this, state, q, &own);
        return {v, v, 0};
    }
    return FEViewPosition::valueRange(state, q, options);
}
ValueRange FEShellLine::valueRange(int32_t& state, int32_t q, int32_t options) const {
    return FEViewPosition::valueRange(state, q, options);
}
ValueRange FEShellJoint::valueRange(int32_t& state, int32_t q, int32_t options) const {
    return FEViewPosition::valueRange(state, q, options);
}

// A beam adds no values of its own to the record, unlike the line and joint members below.
void FEShellBeam::writeValuesBinary(std::streambuf& channel) const {
    FEViewPosition::writeValuesBinary(channel);
}
void FEShellBeam::readValuesBinary(std::streambuf& channel, void* context) {
    FEViewPosition::readValuesBinary(channel, context);
}
void FEShellLine::writeValuesBinary(std::streambuf& channel) const {
    // The member's own values come before the base record; readValuesBinary has to take them in
    // this order.
    Write_Line_Values(*this, channel);
    FEViewPosition::writeValuesBinary(channel);
}
void FEShellLine::readValuesBinary(std::streambuf& channel, void* context) {
    Read_Line_Values(*this, channel);
    FEViewPosition::readValuesBinary(channel, context);
}
void FEShellJoint::writeValuesBinary(std::streambuf& channel) const {
    Write_Line_Values(*this, channel);
    FEViewPosition::writeValuesBinary(channel);
}
void FEShellJoint::readValuesBinary(std::streambuf& channel, void* context) {
    Read_Line_Values(*this, channel);
    FEViewPosition::readValuesBinary(channel, context);
}
