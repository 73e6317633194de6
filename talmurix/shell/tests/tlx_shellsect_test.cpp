// Section records of beams, support lines and joint lines.
#include "talmurix/shell/tlx_shellsect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "talmurix/shell/tests/tlx_shell_fixture.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"

namespace {

TEST(ShellSections, SectionsBecomeEdgesNumberedAcrossSections) {
    GraphRead one(MemberRecord::Beam(12, 0, 0, 1, 0, {1}));
    ASSERT_TRUE(one.good);
    auto* b = As<FEShellBeam>(one.object.get());
    ASSERT_EQ(b->size(), 1);
    auto* e = As<FEShellBeamEdge>(b->memberAt(0));
    EXPECT_EQ(e->FEViewObjectDesc::number, 1);
    EXPECT_EQ(b->firstVertex, e->start);
    EXPECT_EQ(b->lastVertex, e->end);
    EXPECT_EQ(e->owner(), b);
    EXPECT_EQ(As<FEShellBeamVertex>(const_cast<Point*>(e->start))->owner(), e);
    // Three and two elements: edges 1 to 5, each section's axes on its edges, only the first
    // section's placement kept by the member.
    GraphRead r(MemberRecord::Beam(12, 0, 0, 1, 0, {3, 2}, "0 -1 0 1 0 0 0 0 1 9 9 9"));
    ASSERT_TRUE(r.good) << r.printed;
    b = As<FEShellBeam>(r.object.get());
    ASSERT_EQ(b->size(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* edge = As<FEShellBeamEdge>(b->memberAt(i));
        EXPECT_EQ(edge->FEViewObjectDesc::number, i + 1);
        EXPECT_FLOAT_EQ(edge->startParameter, float(i));
        EXPECT_FLOAT_EQ(edge->endParameter, float(i + 1));
        const bool second = i >= 3;
        EXPECT_NEAR(edge->orientation.w, second ? std::sqrt(0.5) : 1.0, 1e-6) << i;
    }
    EXPECT_EQ(b->placement[9], 0.0f);
    EXPECT_EQ(b->placement[1], 0.0f);
    EXPECT_EQ(b->ownedVertices.size(), 10u);
    EXPECT_EQ(b->lastVertex, As<FEShellBeamEdge>(b->memberAt(4))->end);
}

TEST(ShellSections, EmptyOrMisnumberedSectionsFailTheMember) {
    const std::string good = MemberRecord::Beam(12, 0, 0, 1, 0, {1});
    struct {
        const char* from;
        const char* to;
    } cases[] = {{"\n1\n1 0 0", "\n0\n1 0 0"},            // no section
                 {"\n1\n1 0 0", "\n1\n-1 1 0 0"},         // section number -1 ...
                 {"0 0 0\n1\n0 0", "0 0 0\n0\n0 0"}};     // element count 0
    for (auto& c : cases) {
        std::string text = good;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::strlen(c.from), c.to);
        GraphRead r(text);
        EXPECT_FALSE(r.good) << c.to;
        EXPECT_EQ(r.printed, "Lesefehler: FEShellBeam 12\n") << c.to;
    }
    // A stream ending inside the sections keeps the elements read so far.
    std::string cut = MemberRecord::Beam(12, 0, 0, 1, 0, {3});
    cut.resize(cut.size() - 20);
    GraphRead r(cut);
    EXPECT_FALSE(r.good);
    EXPECT_EQ(r.printed, "Lesefehler: FEShellBeam 12\n");
    EXPECT_EQ(As<FEShellBeam>(r.object.get())->size(), 2);
    // A beam vertex needs its two section dimensions.
    std::string dims = MemberRecord::Beam(12, 0, 0, 1, 0, {1});
    dims.resize(dims.rfind("0.3 0.5"));
    GraphRead d(dims);
    EXPECT_FALSE(d.good);
}

TEST(ShellSections, TypeCodesAndTheVerticesMemberType) {
    const struct {
        unsigned code, stored;
        int32_t memberType;
    } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, uint32_t(-1), 0}, {4, 4, 5}, {5, 5, 6},
                 {7, uint32_t(-1), 0}};
    for (auto c : cases) {
        GraphRead r(MemberRecord::Beam(1, 0, 0, c.code, 6, {1}));
        auto* b = As<FEShellBeam>(r.object.get());
        EXPECT_EQ(b->typeCode, c.stored) << c.code;
        EXPECT_EQ(As<FEShellBeamVertex>(b->firstVertex)->memberType, c.memberType) << c.code;
        EXPECT_EQ(b->ninthCode, 6u);
        EXPECT_EQ(b->seventhCode, 7u);
    }
}

TEST(ShellSections, EndsLinkToTheirNodesWithAnOffsetEdgeOnlyBeyondTheTolerance) {
    // The beam runs from x = 0 to x = 2; node 1 at x = 0, node 2 at x = 2.5 (0.5 away), 3 is a
    // position, not a node.
    GraphRead r(World_Of({MemberRecord::Node("FEShellNode", 1, 0.000001f),
                          MemberRecord::Node("FEShellConstraintNode", 2, 2.5f),
                          MemberRecord::Beam(12, 1, 2, 1, 0, {2}), MemberRecord::Beam(13, 2, 9, 1, 0, {2})},
                         "5 0 4 0 1 0"));
    ASSERT_TRUE(r.good) << r.printed;
    std::vector<FEShellBeam*> beams;
    Walk(r.object.get(), [&](Geometric* o) {
        if (auto* b = As<FEShellBeam>(o)) beams.push_back(b);
    });
    ASSERT_EQ(beams.size(), 2u);
    FEShellBeam* b = beams[0];
    ASSERT_NE(b->startNode, nullptr);
    EXPECT_EQ(b->startNode->getNumber(), 1);
    EXPECT_EQ(b->startOffsetFlag, 0u);  // 1e-6 away: no offset, whatever the record held
    EXPECT_EQ(b->startLink, nullptr);
    ASSERT_NE(b->endNode, nullptr);
    EXPECT_EQ(b->endOffsetFlag, 1u);
    EXPECT_NEAR(b->endOffset.x, -0.5, 1e-6);
    ASSERT_NE(b->endLink, nullptr);
    EXPECT_EQ(b->endLink->start, b->endNode);
    EXPECT_EQ(b->endLink->end, b->lastVertex);
    EXPECT_EQ(b->endLink->FEViewObjectDesc::number, 0);
    EXPECT_EQ(b->endLink->endParameter, 1.0f);
    // Node 9 does not exist: that end stays unlinked with its flag as read.
    EXPECT_EQ(beams[1]->endNode, nullptr);
    EXPECT_EQ(beams[1]->endOffsetFlag, 1u);
    // Without a read table nothing is linked.
    GraphRead alone(MemberRecord::Beam(12, 1, 2, 1, 0, {2}), false);
    EXPECT_TRUE(alone.good);
    EXPECT_EQ(As<FEShellBeam>(alone.object.get())->startNode, nullptr);
    EXPECT_EQ(As<FEShellBeam>(alone.object.get())->startOffsetFlag, 1u);
}

TEST(ShellSections, LinesAndJointsReadTheirSpringsAndTheirOwnClasses) {
    for (const char* cls : {"FEShellLine", "FEShellJoint"}) {
        GraphRead r(MemberRecord::Line(cls, 4, 0, 0, 3));
        ASSERT_TRUE(r.good) << cls;
        auto* f = dynamic_cast<ShellLineFields*>(r.object.get());
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->length, 4);
        EXPECT_FLOAT_EQ(f->springs[0], -1);
        EXPECT_FLOAT_EQ(f->springs[2], 5);
        EXPECT_FLOAT_EQ(f->furtherValue, 2.5f);
        auto* g = r.object->asGroup();
        ASSERT_EQ(g->size(), 3);
        const bool line = std::string(cls) == "FEShellLine";
        EXPECT_EQ(g->memberAt(0)->isKindOf(&FEShellLineEdge::descriptor), line);
        EXPECT_EQ(g->memberAt(0)->isKindOf(&FEShellJointEdge::descriptor), !line);
    }
}

} // namespace
