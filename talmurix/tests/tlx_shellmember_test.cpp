// Beams, support lines and joint lines with their chains and free groups.
#include "tlx_shellmember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tlx_shell_fixture.h"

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
                          MemberRecord::Beam(12, 1, 2, 1, 0, {2})}));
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
