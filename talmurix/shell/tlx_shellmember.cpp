// Beams, support lines and joint lines with their chains and free groups.
#include "tlx_shellmember.h"

#include <cmath>
#include <unordered_set>

#include "tlx_point.h"
#include "tlx_shellview.h"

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
    for (int i = 0; i < 12; ++i) placement[i] = o.placement[i];
}

ShellMemberFields::~ShellMemberFields() { freeLinksAndVertices(); }

void ShellMemberFields::freeLinksAndVertices() {
    delete startLink;
    delete endLink;
    startLink = endLink = nullptr;
    for (Geometric* v : ownedVertices) delete v;
    ownedVertices.clear();
}

void ShellMemberFields::updateOrientation() {
    orientation = {1, 0, 0, 0};
    referenceVector = {0, 0, 0};
    Axes_To_Quaternion(placement, &orientation, &referenceVector);
}

void ShellMemberFields::resetTo(const float* p) {
    static const float identity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    if (!p) p = identity;
    for (int i = 0; i < 12; ++i) placement[i] = p[i];
    startNodeNumber = endNodeNumber = 0;
    firstCode = secondCode = startOffsetFlag = endOffsetFlag = 0;
    delete startLink;
    delete endLink;
    startLink = endLink = nullptr;
    startNode = endNode = nullptr;
    updateOrientation();
}

void ShellMemberFields::adoptEdgeVertices(const GeoGroup& edges) {
    std::unordered_set<const Point*> seen;
    for (int32_t i = 0; i < edges.size(); ++i) {
        Geometric* m = edges.memberAt(i);
        if (!m || !m->isKindOf(&LineSegment::descriptor)) continue;
        auto* e = static_cast<LineSegment*>(m->castTo(&LineSegment::descriptor));
        for (const Point* p : {e->start, e->end})
            if (p && p != &Default_Point && seen.insert(p).second)
                ownedVertices.push_back(const_cast<Point*>(p));
    }
}

namespace {

// The member's label point: half the length along its edges, or the centre of its bounds.
Geometric* Member_Label_Point(const GeoGroup& edges, float length) {
    float total = 0;
    for (int32_t i = 0; i < edges.size(); ++i)
        if (auto* m = edges.memberAt(i); m && m->isKindOf(&LineSegment::descriptor))
            total += static_cast<LineSegment*>(m->castTo(&LineSegment::descriptor))->length();
    const float half = 0.5f * (length > 0 ? length : total);
    float run = 0;
    for (int32_t i = 0; i < edges.size(); ++i) {
        Geometric* m = edges.memberAt(i);
        if (!m || !m->isKindOf(&LineSegment::descriptor)) continue;
        auto* e = static_cast<LineSegment*>(m->castTo(&LineSegment::descriptor));
        const float l = e->length();
        if (run + l >= half && l > 0) return new PointOnCurve(e, (half - run) / l);
        run += l;
    }
    const Box3 b = edges.bounds();
    if (b.empty) return new Point3D(0, 0, 0);
    return new Point3D((b.xmin + b.xmax) * 0.5f, (b.ymin + b.ymax) * 0.5f,
                       (b.zmin + b.zmax) * 0.5f);
}

} // namespace

#define TLX_SHELL_MEMBER_OPS(Class, TypeName)                                                 \
    char* Class::typeNameInto(char* buffer, int size) const {                                \
        return Format_Type_Name_Number(*this, buffer, size, TypeName);                       \
    }                                                                                        \
    void Class::updateLabelPoint() { attach(Member_Label_Point(*this, length)); }
TLX_SHELL_MEMBER_OPS(FEShellBeam, "Stab")
TLX_SHELL_MEMBER_OPS(FEShellLine, "Linie")
TLX_SHELL_MEMBER_OPS(FEShellJoint, "Gelenklinie")

// ---- chains ----

namespace {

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
    const uint32_t unknown = uint32_t(-1);
    if (!seen || t == common) return t;
    if (t == unknown) return common;
    if (common == unknown) return t;
    return 3;
}

bool Count_Chain_Member(Geometric* object, void* data) {
    auto* c = static_cast<ChainCount*>(data);
    if (!object->isKindOf(c->kind)) return true;
    if (c->beams) {
        auto* beam = static_cast<FEShellBeam*>(object->castTo(&FEShellBeam::descriptor));
        c->counts->commonTypeCode = Common_Type(c->seen, c->counts->commonTypeCode, beam->typeCode);
        c->counts->codeUnion |= beam->eighthCode;
    }
    c->seen = true;
    ++c->counts->memberCount;
    return true;
}

void Count_Chain(FEViewPosition* chain, ShellChainCounts& counts, const ClassDesc* kind,
                 bool beams) {
    counts.memberCount = 0;
    counts.commonTypeCode = 4;
    counts.codeUnion = 0;
    ChainCount c = {&counts, kind, beams, false};
    chain->forEach(Count_Chain_Member, &c, true, true);
    counts.savedCodeUnion = counts.codeUnion;
}

} // namespace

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
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double pi = 3.14159265358979323846;
    double azimuth = 0, tilt;
    if (vertical == 1 || !(dx * dx + dy * dy > 0)) {
        tilt = dz >= 0 ? -pi / 2 : pi / 2;
    } else {
        azimuth = std::atan2(dy, dx);
        tilt = -std::atan2(dz, std::sqrt(dx * dx + dy * dy));
    }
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
