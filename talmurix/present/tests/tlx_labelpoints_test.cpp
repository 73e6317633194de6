// Label points of area and line positions, the segments of a cut over the area elements, and
// point references by member index.
#include "talmurix/present/tlx_labelpoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// Unit-square quadrilaterals along x, starting at the given x positions (3D area elements, or
// the plane elements FEViewQuad2D).
struct Strip {
    std::vector<std::unique_ptr<Point3D>> points;
    Owning_Group group;
    explicit Strip(std::initializer_list<float> starts, bool plane = false) {
        for (float x : starts) {
            Quadrilateral3D* q = plane ? static_cast<Quadrilateral3D*>(new FEViewQuad2D)
                                       : static_cast<Quadrilateral3D*>(new FEViewAreaQuad3D);
            const float c[4][2] = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
            for (int i = 0; i < 4; ++i) {
                points.push_back(std::make_unique<Point3D>(c[i][0], c[i][1], 0.0f));
                q->corners[i] = points.back().get();
            }
            group.addMember(q);
        }
    }
    const Area* element(int i) { return static_cast<Area*>(group.memberAt(i)->castTo(&Area::descriptor)); }
};

TEST(LabelPoints, AreaPositionsByElement) {
    Strip s({0, 1, 3});
    struct Case {
        float x, y;
        int element;
        float u, v;
    } cases[] = {
        {0.25f, 0.5f, 0, 0.25f, 0.5f},  // inside the first
        {1.75f, 0.2f, 1, 0.75f, 0.2f},  // inside the second
        {2.4f, 0.5f, 1, 0.5f, 0.5f},    // in the hole: the nearest centre (1.5 against 3.5)
        {2.5f, 0.5f, 1, 0.5f, 0.5f},    // equally near: the one visited first
    };
    for (const Case& c : cases) {
        std::unique_ptr<Point> p(Area_Label_Point(&s.group, c.x, c.y));
        auto* on = dynamic_cast<PointOnArea*>(p.get());
        ASSERT_NE(on, nullptr) << c.x;
        EXPECT_EQ(on->area, s.element(c.element)) << c.x;
        EXPECT_NEAR(on->u, c.u, 1e-5) << c.x;
        EXPECT_NEAR(on->v, c.v, 1e-5) << c.x;
    }
    // A triangle holding the point, with its local coordinates.
    Owning_Group g;
    Point3D a(0, 0, 0), b(2, 0, 0), c(0, 2, 0);
    auto* t = new FEViewAreaTri3D;
    t->corners[0] = &a, t->corners[1] = &b, t->corners[2] = &c;
    g.addMember(t);
    std::unique_ptr<Point> p(Area_Label_Point(&g, 0.5f, 0.5f));
    auto* on = dynamic_cast<PointOnArea*>(p.get());
    ASSERT_NE(on, nullptr);
    EXPECT_NEAR(on->position().x, 0.5f, 1e-5);
    EXPECT_NEAR(on->position().y, 0.5f, 1e-5);
    // Outside it: its centre (1/3, 1/3).
    p.reset(Area_Label_Point(&g, 5, 5));
    on = dynamic_cast<PointOnArea*>(p.get());
    ASSERT_NE(on, nullptr);
    EXPECT_NEAR(on->u, 1.0f / 3, 1e-6);
    // No elements: the point itself.
    Owning_Group empty;
    p.reset(Area_Label_Point(&empty, 3, 4));
    auto* own = dynamic_cast<Point3D*>(p.get());
    ASSERT_NE(own, nullptr);
    EXPECT_FLOAT_EQ(own->x, 3);
    EXPECT_FLOAT_EQ(own->y, 4);
    EXPECT_FLOAT_EQ(own->z, 0);
}

TEST(LabelPoints, LinePositionsAtHalfTheirLength) {
    struct Case {
        std::vector<std::pair<float, float>> edges;
        float length;
        int edge;
        float fraction;
    } cases[] = {
        {{{0, 1}, {1, 2}, {2, 3}}, 3, 1, 0.5f},
        {{{0, 1}, {1, 1.2f}}, 4, 1, 0},        // the edges stop short: the last one's start
        {{{10, 11}, {11, 12}}, 2, 0, 1},       // counted from the first edge's start
        {{{0, 2}, {2, 2}, {2, 4}}, 4, 0, 1},   // the first edge reaching half the length
        {{{0, 0}}, 0, 0, 0},                   // no length
    };
    for (const Case& c : cases) {
        Owning_Group g;
        std::vector<FEViewLineEdge*> edges;
        for (auto [a, b] : c.edges) {
            auto* e = new FEViewLineEdge;
            e->startParameter = a, e->endParameter = b;
            g.addMember(e);
            edges.push_back(e);
        }
        std::unique_ptr<Point> p(Position_Label_Point(&g, c.length));
        auto* on = dynamic_cast<PointOnCurve*>(p.get());
        ASSERT_NE(on, nullptr) << c.length;
        EXPECT_EQ(on->curve, edges[size_t(c.edge)]) << c.length;
        EXPECT_NEAR(on->t, c.fraction, 1e-6) << c.length;
    }
    // Without line edges: the centre of the bounds.
    Strip s({0, 1});
    std::unique_ptr<Point> p(Position_Label_Point(&s.group, 5));
    auto* centre = dynamic_cast<Point3D*>(p.get());
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->x, 1);
    EXPECT_FLOAT_EQ(centre->y, 0.5f);
}

TEST(LabelPoints, ACutGetsOneSegmentPerElementItCrossesInOrder) {
    Strip s({2, 0, 5});
    FEViewLineCut cut;
    cut.start = {-1, 0.5f, 0};
    cut.end = {4, 0.5f, 0};
    ASSERT_TRUE(Build_Cut_Area_Segments(&cut, &s.group));
    ASSERT_EQ(cut.size(), 2);
    float last = -1;
    for (int i = 0; i < cut.size(); ++i) {
        auto* seg = dynamic_cast<FEViewLineCutAreaSegment*>(cut.memberAt(i));
        ASSERT_NE(seg, nullptr);
        EXPECT_EQ(seg->FEViewObjectDesc::number, -1);
        EXPECT_GT(seg->startParam(), last);
        EXPECT_NEAR(seg->endParam() - seg->startParam(), 1, 1e-5);
        last = seg->startParam();
    }
    // The first one lies on the element at x 0 .. 1, one unit along the cut.
    auto* first = dynamic_cast<FEViewLineCutAreaSegment*>(cut.memberAt(0));
    EXPECT_EQ(first->startOnArea.area, s.element(1));
    EXPECT_NEAR(first->startParam(), 1, 1e-5);
    cut.deleteMembers();
    EXPECT_FALSE(Build_Cut_Area_Segments(nullptr, &s.group));
    EXPECT_FALSE(Build_Cut_Area_Segments(&cut, nullptr));
}

TEST(LabelPoints, PointsByMemberIndex) {
    Strip s({0});
    auto* point = new Point3D(1, 2, 3);
    s.group.addMember(point);
    struct Case {
        const char* text;
        bool good;
    } cases[] = {{"1", true}, {"0", false}, {"7", false}, {"-1", false}, {"x", false}};
    Error_Recorder errors;
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        errors.codes.clear();
        Point* p = Read_Group_Point(in, &s.group);
        // A member that is no point: the wrong-class error.
        EXPECT_EQ(errors.codes.size(), std::string(c.text) == "0" ? 1u : 0u) << c.text;
        ASSERT_NE(p, nullptr) << c.text;
        EXPECT_EQ(p == point, c.good) << c.text;
        EXPECT_EQ(p == &Default_Point, !c.good) << c.text;
        EXPECT_EQ(in.bad(), !c.good) << c.text;
    }
}

// The plane-element twins: the same label point and cut segments over FEViewQuad2D, which the
// 3D routines leave alone; without elements the label stands at the centre of the bounds.
TEST(LabelPoints, ThePlaneElementTwins) {
    Strip s({0, 1, 3}, true);
    std::unique_ptr<Point> p(Area_Label_Point_2D(&s.group, 2.4f, 0.5f));
    auto* on = dynamic_cast<PointOnArea*>(p.get());
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->area, s.element(1));  // in the hole: the nearest centre
    p.reset(Area_Label_Point(&s.group, 0.25f, 0.5f));
    EXPECT_NE(dynamic_cast<Point3D*>(p.get()), nullptr);  // no 3D area element: the point
    Owning_Group empty;
    empty.addMember(new Point3D(2, 4, 6));
    empty.addMember(new Point3D(4, 8, 10));
    p.reset(Area_Label_Point_2D(&empty, 100, 100));
    auto* centre = dynamic_cast<Point3D*>(p.get());
    ASSERT_NE(centre, nullptr);
    EXPECT_FLOAT_EQ(centre->x, 3);
    EXPECT_FLOAT_EQ(centre->y, 6);
    EXPECT_FLOAT_EQ(centre->z, 8);

    FEViewLineCut cut;
    cut.start = {-1, 0.5f, 0};
    cut.end = {4, 0.5f, 0};
    ASSERT_TRUE(Build_Cut_Area_Segments(&cut, &s.group));
    EXPECT_EQ(cut.size(), 0);
    ASSERT_TRUE(Build_Cut_Area_Segments_2D(&cut, &s.group));
    ASSERT_EQ(cut.size(), 3);  // x 0..1, 1..2, 3..4, in order along the cut
    const float starts[3] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        auto* seg = dynamic_cast<FEViewLineCutAreaSegment*>(cut.memberAt(i));
        ASSERT_NE(seg, nullptr);
        EXPECT_NEAR(seg->startParam(), starts[i], 1e-5) << i;
    }
    cut.deleteMembers();
    EXPECT_FALSE(Build_Cut_Area_Segments_2D(nullptr, &s.group));

    // One segment added by hand to a group: number -1, on the element, with the crossing.
    Owning_Group segments;
    CutRecord crossing{};
    crossing.t0 = 0.25f, crossing.t1 = 0.75f;
    Add_Cut_Area_Segment(s.element(0), crossing, &segments);
    ASSERT_EQ(segments.size(), 1);
    auto* seg = dynamic_cast<FEViewLineCutAreaSegment*>(segments.memberAt(0));
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->FEViewObjectDesc::number, -1);
    EXPECT_EQ(seg->startOnArea.area, s.element(0));
    Add_Cut_Area_Segment(nullptr, crossing, &segments);
    EXPECT_EQ(segments.size(), 1);
}

// Members by number and class, and the first and last point of a walk.
TEST(LabelPoints, MembersByNumberAndTheFirstAndLastPoint) {
    Owning_Group g;
    Point* first = nullptr;
    Point* last = nullptr;
    EXPECT_FALSE(First_Last_Points(&g, &first, &last));
    auto* a = new FEViewLineEdge;
    a->FEViewObjectDesc::number = 7;
    g.addMember(a);
    auto* p1 = new Point3D(1, 0, 0);
    auto* p2 = new Point3D(2, 0, 0);
    auto* p3 = new Point3D(3, 0, 0);
    g.addMember(p1), g.addMember(p2), g.addMember(p3);
    auto* b = new FEViewLineEdge;
    b->FEViewObjectDesc::number = 8;
    g.addMember(b);
    EXPECT_EQ(Find_Member_By_Number(&g, 8, &FEViewLineEdge::descriptor), b);
    EXPECT_EQ(Find_Member_By_Number(&g, 7, &FEViewLineEdge::descriptor), a);
    EXPECT_EQ(Find_Member_By_Number(&g, 7, &Point::descriptor), nullptr);  // of another class
    EXPECT_EQ(Find_Member_By_Number(&g, 9, &FEViewLineEdge::descriptor), nullptr);
    EXPECT_EQ(Find_Member_By_Number(nullptr, 7, &FEViewLineEdge::descriptor), nullptr);
    ASSERT_TRUE(First_Last_Points(&g, &first, &last));
    EXPECT_EQ(first, p1);
    EXPECT_EQ(last, p3);
}

}  // namespace
