// Beams, support lines and joint lines with their chains and free groups.
#include "talmurix/shell/tlx_shellmember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellline.h"

namespace {

void Expect_Turn(const Quaternion& q, const Vec3& from, const Vec3& to) {
    Vec3 v = from;
    Quat_Rotate_Point(q, v);
    EXPECT_NEAR(v.x, to.x, 1e-5);
    EXPECT_NEAR(v.y, to.y, 1e-5);
    EXPECT_NEAR(v.z, to.z, 1e-5);
}

TEST(ShellMembers, ANewBeamAndItsPlacement) {
    FEShellBeam b;
    EXPECT_EQ(b.startNodeNumber, 0);
    EXPECT_EQ(b.typeCode, 0u);
    EXPECT_EQ(b.startLink, nullptr);
    EXPECT_EQ(b.attached(), nullptr);
    EXPECT_EQ(b.orientation.w, 1.0f);
    // Rows (1 0 0), (0 0 -1), (0 1 0) and the vector (5 6 7): the orientation of the axes
    // (1, 0, 0), (0, 0, 1), (0, -1, 0), which it turns onto x, y and z.
    const float p[12] = {1, 0, 0, 0, 0, -1, 0, 1, 0, 5, 6, 7};
    b.startNodeNumber = 4;
    b.setPlacement(p);
    EXPECT_EQ(b.startNodeNumber, 0);
    EXPECT_EQ(b.referenceVector.x, 5);
    EXPECT_EQ(b.referenceVector.z, 7);
    Quaternion back;
    Quat_Inverse(back, b.orientation);
    Expect_Turn(back, {1, 0, 0}, {1, 0, 0});
    Expect_Turn(back, {0, 1, 0}, {0, 0, 1});
    Expect_Turn(back, {0, 0, 1}, {0, -1, 0});
    b.setPlacement(nullptr);
    Expect_Turn(b.orientation, {0, 1, 0}, {0, 1, 0});
}

TEST(ShellMembers, OrientationFromEndPoints) {
    const double pi = 3.14159265358979323846;
    Quaternion up, down, axis;
    Quat_From_Axis_Angle(up, YAxis3, float(-pi / 2));
    Quat_From_Axis_Angle(down, YAxis3, float(pi / 2));
    for (const Vec3& v : {Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0.3f, 0.4f, 0.5f}}) {
        Vec3 a = v, b = v;
        Quat_Rotate_Point(up, a);
        Quat_Rotate_Point(down, b);
        Expect_Turn(Orientation_From_End_Points({0, 0, 0}, {0, 0, 3}, 0, 0), v, a);
        Expect_Turn(Orientation_From_End_Points({0, 0, 3}, {0, 0, 0}, 0, 0), v, b);
        // The vertical flag ignores a horizontal run.
        Expect_Turn(Orientation_From_End_Points({0, 0, 0}, {4, 0, 3}, 0, 1), v, a);
    }
    // A horizontal beam along y turns its axis x onto y; the angle turns about that axis first.
    Expect_Turn(Orientation_From_End_Points({0, 0, 0}, {0, 2, 0}, 0, 0), {1, 0, 0}, {0, 1, 0});
    Expect_Turn(Orientation_From_End_Points({0, 0, 0}, {0, 2, 0}, 90, 0), {0, 1, 0}, {0, 0, 1});
    // Rising at 45 degrees along x: the axis turns onto (1, 0, 1)/sqrt 2.
    const float r = float(std::sqrt(0.5));
    Expect_Turn(Orientation_From_End_Points({0, 0, 0}, {1, 0, 1}, 0, 0), {1, 0, 0}, {r, 0, r});
    (void)axis;
}

FEShellBeam* Beam_Of(unsigned type, unsigned eighth) {
    auto* b = new FEShellBeam();
    b->typeCode = type;
    b->eighthCode = eighth;
    return b;
}

TEST(ShellMembers, ChainsCountTheirMembersAtAnyDepth) {
    const uint32_t unknown = uint32_t(-1);
    const struct {
        uint32_t types[3];
        int n;
        uint32_t common;
    } cases[] = {
        {{1, 1}, 2, 1},       {{2, 5}, 2, 3},        {{5, 2}, 2, 3},  // a later different type: 3
        {{4, 2}, 2, 3},       {{4, 4}, 2, 4},        {{unknown, 1}, 2, 1},
        {{1, unknown}, 2, 1}, {{unknown, unknown}, 2, unknown},        {{2, 2, 5}, 3, 3},
        {{0}, 1, 0},          {{}, 0, 4},
    };
    for (auto& c : cases) {
        FEShellBeamGroup chain;
        for (int i = 0; i < c.n; ++i) chain.addMember(Beam_Of(c.types[i], 1u << i));
        chain.countMembers();
        EXPECT_EQ(chain.memberCount, c.n);
        EXPECT_EQ(chain.commonTypeCode, c.common) << c.types[0] << " " << c.types[1];
    }
    // Two beams with eighth codes 1 and 4: union 5, saved 5.
    FEShellBeamGroup chain;
    chain.addMember(Beam_Of(1, 1));
    chain.addMember(Beam_Of(1, 4));
    chain.countMembers();
    EXPECT_EQ(chain.codeUnion, 5u);
    EXPECT_EQ(chain.savedCodeUnion, 5u);
    // A chain holding a chain of three beams counts 3.
    FEShellBeamGroup outer;
    auto* inner = new FEShellBeamGroup();
    for (int i = 0; i < 3; ++i) inner->addMember(Beam_Of(2, 0));
    outer.addMember(inner);
    outer.countMembers();
    EXPECT_EQ(outer.memberCount, 3);
    EXPECT_EQ(outer.commonTypeCode, 2u);
    // A line chain of two lines and a beam counts the lines.
    FEShellLineGroup lines;
    lines.addMember(new FEShellLine());
    lines.addMember(new FEShellLine());
    lines.addMember(Beam_Of(1, 0));
    lines.countMembers();
    EXPECT_EQ(lines.memberCount, 2);
    std::unique_ptr<Thing> copy(chain.copy());
    EXPECT_EQ(static_cast<FEShellBeamGroup*>(copy->castTo(&FEShellBeamGroup::descriptor))->codeUnion, 5u);
}

TEST(ShellMembers, Captions) {
    FEShellBeam beam;
    beam.FEViewObjectDesc::number = 12;
    FEShellBeamFreeGroup free;
    free.FEViewObjectDesc::number = 3;
    FEShellJointGroup joints;
    joints.FEViewObjectDesc::number = 2;
    char buffer[40];
    EXPECT_STREQ(beam.typeNameInto(buffer, 40), "Stab 12");
    EXPECT_STREQ(free.typeNameInto(buffer, 40), "Stabgruppe 3");
    EXPECT_STREQ(joints.typeNameInto(buffer, 40), "Gelenklinienzug 2");
    EXPECT_STREQ(free.typeNameInto(buffer, 6), "Stabg");
}

TEST(ShellMembers, CopiesOwnNothingOfTheirSource) {
    GraphRead r(World_Of({MemberRecord::Node("FEShellNode", 1, 0),
                          MemberRecord::Node("FEShellNode", 2, 5),
                          MemberRecord::Beam(12, 1, 2, 1, 0, {2})},
                         "5 0 4 0 1 0"));
    ASSERT_TRUE(r.good);
    FEShellBeam* b = nullptr;
    Walk(r.object.get(), [&](Geometric* o) { b = b ? b : As<FEShellBeam>(o); });
    ASSERT_NE(b->endLink, nullptr);
    std::unique_ptr<Thing> copy(b->copy());
    auto* c = static_cast<FEShellBeam*>(copy->castTo(&FEShellBeam::descriptor));
    EXPECT_EQ(c->endLink, nullptr);
    EXPECT_TRUE(c->ownedVertices.empty());
    EXPECT_EQ(c->size(), 2);
    EXPECT_EQ(c->typeCode, 1u);
    EXPECT_EQ(c->endNode, b->endNode);
    copy.reset();  // the source's vertices and links stay whole (the sanitizer build checks)
    EXPECT_EQ(b->endLink->end, b->lastVertex);
}

} // namespace

namespace {

// A member of n equal edges along x over the length, each edge with two vertices of its own
// bound to rows of the width: row[k] = value(k, position along the member).
template <class Member, class Edge, class Vertex>
struct BuiltMember {
    Member member;
    std::vector<std::vector<float>> rows;
    std::vector<Vertex*> vertices;
    static Vertex* Make(int32_t number, float along) {
        if constexpr (std::is_same_v<Vertex, FEShellBeamVertex>)
            return new Vertex(number, {along, 0, 0}, along, 2);
        else
            return new Vertex(number, {along, 0, 0}, along);
    }
    BuiltMember(float length, int n, int width, float (*value)(int k, float s)) {
        rows.reserve(size_t(2 * n));
        for (int i = 0; i < n; ++i) {
            const float a = length * float(i) / float(n), b = length * float(i + 1) / float(n);
            auto* e = new Edge();
            Vertex* ends[2] = {Make(2 * i + 1, a), Make(2 * i + 2, b)};
            for (Vertex* v : ends) {
                rows.emplace_back(size_t(width), 0.0f);
                for (int k = 0; k < width; ++k) rows.back()[size_t(k)] = value(k, v->lineParameter);
                v->values.valueRow = rows.back().data();
                v->values.valueCount = width;
                v->setOwner(e);
                member.ownedVertices.push_back(v);
                vertices.push_back(v);
            }
            e->start = ends[0], e->end = ends[1];
            e->startParameter = a, e->endParameter = b;
            e->setOwner(&member);
            member.addMember(e);
        }
        member.length = length;
        member.firstVertex = vertices.front();
        member.lastVertex = vertices.back();
    }
};
using BuiltLine = BuiltMember<FEShellLine, FEShellLineEdge, FEShellLineVertex>;
using BuiltJoint = BuiltMember<FEShellJoint, FEShellJointEdge, FEShellJointVertex>;
using BuiltBeam = BuiltMember<FEShellBeam, FEShellBeamEdge, FEShellBeamVertex>;

float Ask(const Geometric* o, int32_t q, int32_t* status = nullptr) {
    int32_t s = 0;
    const float v = o->scalarValue(s, q, 0);
    if (status) *status = s;
    return v;
}

} // namespace

TEST(ShellLineValues, BlockAndTrapezoidSupportForces) {
    int32_t s = 0;
    // A constant support force 10 in e over L = 4: block 10, both ordinates 10, resultant 40.
    BuiltLine constant(4, 4, 12, [](int k, float) { return k == 6 ? 10.0f : 0.0f; });
    constant.member.springs[0] = 1e6f;
    Derive_Line_Values(&constant.member, 2);
    EXPECT_NEAR(Ask(&constant.member, 1412), 10, 1e-5);
    EXPECT_NEAR(Ask(&constant.member, 1400), 10, 1e-5);
    EXPECT_NEAR(Ask(&constant.member, 1406), 10, 1e-5);
    EXPECT_NEAR(Ask(&constant.member, 1436, &s), 40, 1e-4);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(Ask(&constant.member, 1460), 1e6f);  // C_e
    // Directions without a spring have no value: g here.
    Ask(&constant.member, 1438, &s);
    EXPECT_EQ(s, 8);
    // A rise from 0 to 20 over L = 2: block 10, ordinates 0 and 20, 10 in the middle.
    BuiltLine rise(2, 2, 12, [](int k, float x) { return k == 6 ? 10 * x : 0.0f; });
    rise.member.springs[0] = 1;
    Derive_Line_Values(&rise.member, 3);
    EXPECT_NEAR(Ask(&rise.member, 1412), 10, 1e-5);
    EXPECT_NEAR(Ask(&rise.member, 1400), 0, 1e-5);
    EXPECT_NEAR(Ask(&rise.member, 1406), 20, 1e-5);
    const FEShellLineVertex* middle = rise.vertices[1];
    ASSERT_NEAR(middle->lineParameter, 1, 1e-6);
    EXPECT_NEAR(middle->scalarAt(s, 1253, 0), 10, 1e-5);  // first-set trapezoid of e
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(middle->scalarAt(s, 1252, 0), 10, 1e-5);  // block of e
    EXPECT_NEAR(middle->scalarAt(s, 1228, 0), 10, 1e-5);  // the support force itself
    // A vertex with C_g = 0 has no support force in g (q0 + 30) while e is answered.
    middle->scalarAt(s, 1230, 0);
    EXPECT_EQ(s, 8);
    EXPECT_EQ(middle->scalarAt(s, 1300, 0), 1.0f);  // C_e
    // Layers without support forces leave the member values 0.
    Derive_Line_Values(&rise.member, 5);
    EXPECT_EQ(Ask(&rise.member, 1412), 0.0f);
    // The edge answers its length and passes the rest to its member.
    auto* edge = static_cast<FEShellLineEdge*>(rise.member.memberAt(0));
    EXPECT_NEAR(Ask(edge, 1), 1, 1e-6);
    EXPECT_NEAR(Ask(edge, 1466), 2, 1e-6);  // the member's first header number
    FEShellLineEdge loose;
    Ask(&loose, 1466, &s);
    EXPECT_EQ(s, 4);
    // Joint lines: the same 400 higher.
    BuiltJoint joint(4, 2, 12, [](int k, float) { return k == 8 ? 3.0f : 0.0f; });
    joint.member.springs[2] = 5;
    Derive_Joint_Values(&joint.member, 2);
    EXPECT_NEAR(Ask(&joint.member, 1814), 3, 1e-5);
    EXPECT_NEAR(Ask(&joint.member, 1838), 12, 1e-5);
    EXPECT_EQ(joint.vertices[0]->scalarAt(s, 1608, 0), 3.0f);
    // The vertex's displacement vector in global axes: the edge's orientation is the identity.
    Vec3 v = joint.vertices[0]->vectorAt(s, 65586, 0);
    EXPECT_EQ(v.x, 0.0f);
    joint.vertices[0]->vectorAt(s, 65588, 0);
    EXPECT_EQ(s, 8);
}

TEST(ShellBeamValues, MemberResultsDimensionsAndTurnedDeflections) {
    BuiltBeam beam(3, 1, 30, [](int k, float) { return float(k); });
    FEShellBeamVertex* v = beam.vertices[0];
    int32_t s = 0;
    EXPECT_EQ(v->scalarAt(s, 573, 0), 23.0f);
    EXPECT_EQ(s, 1);
    v->scalarAt(s, 574, 0);
    EXPECT_EQ(s, 8);
    v->sectionDimension1 = 0.3f, v->sectionDimension2 = 0.4f;
    EXPECT_NEAR(v->scalarAt(s, 740, 0), 0.5, 1e-6);
    EXPECT_EQ(v->scalarAt(s, 2, 0), 1.5f);
    // α = 90°, u = 1, w = 2: 743 = −2, 744 = 1.
    beam.member.rotationAngle = 90;
    EXPECT_NEAR(v->scalarAt(s, 743, 0), -2, 1e-6);
    EXPECT_NEAR(v->scalarAt(s, 744, 0), 1, 1e-6);
    // The vector (550, 743, 744) with the identity orientation of its edge.
    Vec3 u = v->vectorAt(s, 65586, 0);
    EXPECT_NEAR(u.x, 0, 1e-6);
    EXPECT_NEAR(u.y, -2, 1e-6);
    EXPECT_NEAR(u.z, 1, 1e-6);
    v->vectorAt(s, 65587, 0);
    EXPECT_EQ(s, 8);
    // A row of 12 answers 550 to 561 only; members of type code 0 have no design values.
    v->values.valueCount = 12;
    v->scalarAt(s, 562, 0);
    EXPECT_EQ(s, 8);
    v->values.valueCount = 30;
    v->memberType = 1;
    v->values.valueMask = 0xFFFFFFFF;
    v->valueCode = -1;
    for (int32_t q : {650, 720, 761, 807, 817}) {
        v->scalarAt(s, q, 0);
        EXPECT_EQ(s, 8) << q;
    }
    EXPECT_EQ(v->scalarAt(s, 550, 0), 0.0f);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(Ask(&beam.member, 823), 3, 1e-6);
}

TEST(ShellBeamValues, DesignValuesRatiosAndAdditionalReinforcement) {
    BuiltBeam beam(2, 1, 59, [](int, float) { return 0.0f; });
    FEShellBeamVertex* v = beam.vertices[0];
    float* row = beam.rows[0].data();
    v->memberType = 2;
    int32_t s = 0;
    // 807: x = 720 (row 0), y = 731 (row 11); view C masks 0x40002D and 0x1.
    v->values.valueMask = 0x1;
    const struct {
        float x, y, value;
        int32_t status;
    } extra[] = {{5, 3, 2, 1}, {3, 5, 0, 8}, {-1, 3, -1, 1}};
    for (const auto& c : extra) {
        row[0] = c.x, row[11] = c.y;
        EXPECT_EQ(v->scalarAt(s, 807, 0), c.value) << c.x;
        EXPECT_EQ(s, c.status) << c.x;
    }
    // 817: 679 over 678 (A28, A29 = rows 40, 41) in the layout of −31 (mask 0x2 there).
    v->valueCode = -31;
    v->values.valueMask = 0x2;
    const struct {
        float x678, y679, value;
    } ratios[] = {{200, 50, 0.25f}, {0, 0, 0}, {0, 5, -1}, {200, 0, 0}, {-3, 1, -1}};
    for (const auto& c : ratios) {
        row[40] = c.x678, row[41] = c.y679;
        EXPECT_EQ(v->scalarAt(s, 817, 0), c.value) << c.x678 << " " << c.y679;
        EXPECT_EQ(s, 1);
    }
    // In the old code's bending layers (−1) the same places hold tau_0 (design value 20) and
    // tau_T (14): both answer, the shear-force ratio has no value.
    v->valueCode = -1;
    row[40] = 1.2f, row[41] = 0.4f;
    EXPECT_EQ(v->scalarAt(s, 678, 0), 1.2f);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(v->scalarAt(s, 679, 0), 0.4f);
    EXPECT_EQ(s, 1);
    v->scalarAt(s, 817, 0);
    EXPECT_EQ(s, 8);
    v->valueCode = -31;
    // Pair sums under the current layout; kinds without one of their own use that of −1.
    row[14] = 1, row[15] = 2;  // A2, A3
    EXPECT_EQ(v->scalarAt(s, 761, 0), 0.0f);
    EXPECT_EQ(s, 8);  // −31 gives indices 2 and 3 the word 0x1
    v->values.valueMask = 0x1;
    EXPECT_EQ(v->scalarAt(s, 761, 0), 3.0f);
    v->valueCode = -7;
    EXPECT_EQ(v->scalarAt(s, 761, 0), 3.0f);
    v->scalarAt(s, 650, 0);
    EXPECT_EQ(s, 8);  // the direct values have no fallback layout
    // Kinds 1 and 5: view A has words for indices 0 to 19 only.
    v->valueCode = 1;
    v->values.valueMask = 0x40002D;
    row[12 + 19] = 7, row[12 + 20] = 8;
    EXPECT_EQ(v->scalarAt(s, 669, 0), 7.0f);
    EXPECT_EQ(s, 1);
    v->scalarAt(s, 670, 0);
    EXPECT_EQ(s, 8);
    v->scalarAt(s, 769, 0);  // A19 + A20
    EXPECT_EQ(s, 8);
    // Masses: 0.000785 × the member integral of 720 over its length 2.
    row[0] = 10;
    beam.rows[1][0] = 10;
    v->valueCode = -1, beam.vertices[1]->memberType = 2;
    beam.vertices[1]->values.valueMask = v->values.valueMask = 0x1;
    EXPECT_NEAR(Ask(&beam.member, 832, &s), 0.000785 * 20, 1e-7);
    EXPECT_EQ(s, 1);
    ValueRange r = beam.member.valueRange(s, 832, 0);
    EXPECT_NEAR(r.max, 0.000785 * 20, 1e-7);
    // The pair sums of the row and the links times the first dimension look at the flags only:
    // the design summary's layer kind 0 answers them (and the masses over them), other derived
    // values of the layouts not.
    v->valueCode = beam.vertices[1]->valueCode = 0;
    v->sectionDimension1 = 0.5f;
    row[0] = 1, row[1] = 2, row[2] = 3, row[3] = 4, row[6] = 6, row[7] = 8;
    const struct {
        int32_t q;
        uint32_t mask;
        float value;
        int32_t status;
    } own[] = {{757, 0x1, 7, 1}, {758, 0x1, 3, 1}, {757, 0x2, 0, 8}, {759, 0x2, 3, 1},
               {760, 0x2, 4, 1}, {759, 0x1, 0, 8}, {761, 0x1, 0, 8}, {745, 0x40002D, 0, 8}};
    for (const auto& c : own) {
        v->values.valueMask = c.mask;
        EXPECT_EQ(v->scalarAt(s, c.q, 0), c.value) << c.q;
        EXPECT_EQ(s, c.status) << c.q;
    }
    beam.rows[1][2] = 3, beam.rows[1][3] = 4;
    v->values.valueMask = beam.vertices[1]->values.valueMask = 0x1;
    EXPECT_NEAR(Ask(&beam.member, 839, &s), 0.000785 * 2 * 7, 1e-7);
    EXPECT_EQ(s, 1);
}
