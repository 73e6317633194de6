// Section records of beams, support lines and joint lines.
#include "talmurix/shell/tlx_shellsect.h"

#include <cstdio>

#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/objects/tlx_textstream.h"

namespace {

bool Fail(std::istream& in) {
    in.setstate(std::ios::failbit);
    return false;
}

Vec3 Vec3_Of(const float* v) { return {v[0], v[1], v[2]}; }

// The beam's header: node numbers, codes (an ignored integer before the type code), then
// length, both offsets and the two angles.
void Read_Beam_Header(std::istream& in, ShellBeamFields& f) {
    int32_t ignored = 0;
    in >> f.startNodeNumber >> f.endNodeNumber >> f.firstCode >> f.secondCode >>
        f.startOffsetFlag >> f.endOffsetFlag >> f.fifthCode >> ignored >> f.typeCode >>
        f.seventhCode >> f.eighthCode;
    float r[9] = {};
    Read_Float_Array(in, r, 9);
    f.length = r[0];
    f.startOffset = Vec3_Of(r + 1);
    f.endOffset = Vec3_Of(r + 4);
    f.referenceAngle = r[7];
    f.rotationAngle = r[8];
    const uint32_t t = f.typeCode;
    if (t == 3 || t > 5) f.typeCode = uint32_t(-1);
}

// A line's or joint line's header: node numbers, offset flags, two codes, then length, both
// offsets, the six springs and the further value.
void Read_Line_Header(std::istream& in, ShellLineFields& f) {
    in >> f.startNodeNumber >> f.endNodeNumber >> f.startOffsetFlag >> f.endOffsetFlag >>
        f.firstCode >> f.secondCode;
    float r[14] = {};
    Read_Float_Array(in, r, 14);
    f.length = r[0];
    f.startOffset = Vec3_Of(r + 1);
    f.endOffset = Vec3_Of(r + 4);
    for (int i = 0; i < 6; ++i) f.springs[i] = r[7 + i];
    f.furtherValue = r[13];
}

template <class Vertex>
void Set_Member_Type(Vertex*, int32_t) {}
template <>
void Set_Member_Type<FEShellBeamVertex>(FEShellBeamVertex* v, int32_t type) {
    v->memberType = type;
}

// One end of the member linked to the node of that number, when the read table names an
// FEShellNode: an offset edge from the node when the vertex lies more than 1e-5 away.
void Link_End(int32_t number, Point* vertex, Geometric*& node, uint32_t& flag, Vec3& offset,
              FEViewLineEdge*& link) {
    Thing* found = Current_Read_Table->objectOf(number);
    if (!found || !found->isKindOf(&FEShellNode::descriptor) || !vertex) return;
    auto* n = static_cast<FEShellNode*>(found->castTo(&FEShellNode::descriptor));
    node = n;
    const Vec3 d = Vec3_Sub(vertex->position(), n->position());
    if (Vec3_Norm(d) > 1e-5f) {
        offset = d;
        flag = 1;
        link = new FEViewLineEdge();
        link->FEViewObjectDesc::number = 0;
        link->start = n;
        link->end = vertex;
        link->startParameter = 0;
        link->endParameter = 1;
    } else {
        flag = 0;
    }
}

// The sections of a member of the vertex and edge classes given.
template <class Vertex, class Edge>
bool Read_Sections(GeoGroup* group, std::istream& in, Geometric* owner, ShellMemberFields& f,
                   int32_t memberType, uint32_t* ninth, const uint32_t* eighth) {
    int32_t n = 0;
    if (!(in >> n) || n < 1) return Fail(in);
    int32_t running = 0;
    Point* first = nullptr;
    Point* last = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        int32_t s = 0, m = 0;
        float p[12] = {};
        in >> s;
        Read_Float_Array(in, p, 12);
        in >> m;
        if (!in || s < 1 || m < 1) return Fail(in);
        if (i == 0)
            for (int k = 0; k < 12; ++k) f.placement[k] = p[k];
        Quaternion q;
        Quat_From_Axes(q, {p[0], p[3], p[6]}, {p[1], p[4], p[7]}, {p[2], p[5], p[8]});
        for (int32_t j = 0; j < m; ++j) {
            Vertex* a = New_Checked_Text<Vertex>(in);
            if (!a) return Fail(in);
            Vertex* b = New_Checked_Text<Vertex>(in);
            if (!b) {
                delete a;
                return Fail(in);
            }
            Set_Member_Type(a, memberType);
            Set_Member_Type(b, memberType);
            auto* e = new Edge();
            e->FEViewObjectDesc::number = ++running;
            e->start = a;
            e->end = b;
            e->orientation = q;
            e->startParameter = a->lineParameter;
            e->endParameter = b->lineParameter;
            if (!group->addMember(e)) {
                std::printf("FEHLER bei Abschnitt %d\n", s);
                delete e;
                delete a;
                delete b;
                return Fail(in);
            }
            f.ownedVertices.push_back(a);
            f.ownedVertices.push_back(b);
            if (i == 0 && j == 0) first = a;
            if (i == n - 1 && j == m - 1) last = b;
            a->setOwner(e);
            b->setOwner(e);
            e->setOwner(owner);
            if (IsBusyFct) IsBusyFct();
        }
    }
    if (ninth) *ninth = *eighth;
    f.firstVertex = first;
    f.lastVertex = last;
    f.startNode = f.endNode = nullptr;
    if (!Current_Read_Table) return true;
    Link_End(f.startNodeNumber, first, f.startNode, f.startOffsetFlag, f.startOffset, f.startLink);
    Link_End(f.endNodeNumber, last, f.endNode, f.endOffsetFlag, f.endOffset, f.endLink);
    return true;
}

void Clear_Links(ShellMemberFields& f) {
    delete f.startLink;
    delete f.endLink;
    f.startLink = f.endLink = nullptr;
}

} // namespace

bool Read_Beam_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* data) {
    auto& f = *static_cast<ShellBeamFields*>(data);
    Clear_Links(f);
    Read_Beam_Header(in, f);
    const uint32_t t = f.typeCode;
    const int32_t memberType = t == uint32_t(-1) ? 0 : int32_t(t) + 1;
    return Read_Sections<FEShellBeamVertex, FEShellBeamEdge>(group, in, owner, f, memberType,
                                                            &f.ninthCode, &f.eighthCode);
}

bool Read_Line_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* data) {
    auto& f = *static_cast<ShellLineFields*>(data);
    Clear_Links(f);
    Read_Line_Header(in, f);
    return Read_Sections<FEShellLineVertex, FEShellLineEdge>(group, in, owner, f, 0, nullptr,
                                                            nullptr);
}

bool Read_Joint_Sections(GeoGroup* group, std::istream& in, Geometric* owner, void* data) {
    auto& f = *static_cast<ShellLineFields*>(data);
    Clear_Links(f);
    Read_Line_Header(in, f);
    return Read_Sections<FEShellJointVertex, FEShellJointEdge>(group, in, owner, f, 0, nullptr,
                                                              nullptr);
}
