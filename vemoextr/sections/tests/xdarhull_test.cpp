// Convex hull of the limit strains against hand-built chains.
#include "vemoextr/sections/xdarhull.h"
#include "qrnalloc.h"
#include "vemoextr/sections/xdarstate.h"
#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double BIG = 3.4028234663852886e38;

// The shared test section with laws given by kind and limits.
struct Section : Test_Section {
    Spannungsdehnungslinie* law(uint32_t kind, double eu, double eD) {
        double block[LINE_BLOCK_SIZE] = {};
        block[LP_EPS_U] = eu;
        block[LP_EPS_D] = eD;
        Spannungsdehnungslinie* l = New_Spannungsdehnungslinie(0, kind, "L", block);
        Add_Spannungsdehnungslinie(q, l);
        return l;
    }
    void rectangle(Spannungsdehnungslinie* l, double h, double b) { polygon(l, test_rectangle(0, 0, h, b)); }
    void bars(Spannungsdehnungslinie* l, double d) { Test_Section::bars(l, {{d, 0.05}, {d, 0.25}}, 3e-4); }
};

} // namespace

TEST(Xdarhull, RectangleWithBars) {
    const double h = 0.5, d = 0.45;
    Section s;
    s.rectangle(s.line("C30/37"), h, 0.3);
    s.bars(s.law(2, 25, 2.5), d);
    ASSERT_EQ(Transform_Querschnitt_Nodes(s.q), 1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Convex_Hull(s.q), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(s.q->state & XSECTION_HULL_VALID);
    const Convex_Hull_Record* hull = Get_Convex_Hull(s.q);
    ASSERT_EQ(hull->compression_count, 3);
    const double cx[3] = {0, 3 * h / 7, h}, cv[3] = {-3.5, -2, -3.5};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(hull->compression[i].x, cx[i], 1e-12) << i;
        EXPECT_DOUBLE_EQ(hull->compression[i].value, cv[i]) << i;
    }
    EXPECT_EQ(hull->compression[1].node, nullptr);
    EXPECT_EQ(hull->compression[1].group, nullptr);
    ASSERT_EQ(hull->tension_count, 1);
    EXPECT_DOUBLE_EQ(hull->tension[0].x, d);
    EXPECT_DOUBLE_EQ(hull->tension[0].value, 25);
    EXPECT_EQ(hull->compression_slopes[0], BIG);
    EXPECT_NEAR(hull->compression_slopes[1], 1.5 / (3 * h / 7), 1e-9);
    EXPECT_NEAR(hull->compression_slopes[2], -1.5 / (4 * h / 7), 1e-9);
    EXPECT_EQ(hull->compression_slopes[3], -BIG);
    EXPECT_EQ(hull->tension_slopes[0], -BIG);
    EXPECT_EQ(hull->tension_slopes[1], BIG);
    EXPECT_EQ(hull->compression_top, 1);
    EXPECT_EQ(hull->tension_top, 0);
    // The line from (0, -3.5) to (d, 25) passes above the pivot: the diagonal leaves vertex 0.
    EXPECT_EQ(hull->diagonal_compression, 0);
    EXPECT_EQ(hull->diagonal_tension, 0);
    EXPECT_NEAR(hull->diagonal_slope, 28.5 / d, 1e-9);

    // The same angle: the record is kept; a new angle rebuilds it.
    Convex_Hull_Record* before = Get_Convex_Hull(s.q);
    before->compression_count = 99;
    EXPECT_EQ(Convex_Hull_If_Needed(s.q), 1);
    EXPECT_EQ(Get_Convex_Hull(s.q)->compression_count, 99);
    s.q->reference.phi = 3.14159265358979;
    ASSERT_EQ(Transform_Querschnitt_Nodes(s.q), 1);
    EXPECT_EQ(Convex_Hull_If_Needed(s.q), 1);
    EXPECT_EQ(Get_Convex_Hull(s.q)->compression_count, 3);
    EXPECT_NEAR(Get_Convex_Hull(s.q)->compression[0].x, -h, 1e-9);
}

// A concrete rectangle of height h (C30/37) with a steel line of a two-sided law (epsu 25) as a
// line group from (0.40, 0.05) to (0.45, 0.25): compression chain (0, -3.5), the pivot
// (3h/7, -2), (h, -3.5) (the line's compression points at -25 lie below); tension chain the
// line's two end nodes (0.40, 25) and (0.45, 25), the top the last of the equal values. The
// diagonal: from compression vertex 0, d = (3h/7)(-3.5 - 25) + 0.45 x 1.5 < 0 keeps it, and the
// tension top is reached at once: slope 28.5 / 0.45. The same hull from an open collection that
// takes the line group's edge items alone.
TEST(Xdarhull, LineGroupBringsTheEndNodesOfItsEdges) {
    const double h = 0.5;
    Section s;
    Querschnittsgruppe* concrete = s.polygon(s.line("C30/37"), test_rectangle(0, 0, h, 0.3));
    Querschnittsgruppe* steel = New_Line_Group(0, s.law(2, 25, 2.5));
    Querschnittsknoten* a = s.node(0.40, 0.05);
    Querschnittsknoten* b = s.node(0.45, 0.25);
    Querschnittskante* edge = New_Querschnittskante(0, a, b, 0.0);
    Add_Querschnittskante(s.q, edge);
    ASSERT_NE(Add_To_Line_Group(steel, edge, 0.01), nullptr);
    Add_Querschnittsgruppe(s.q, steel);
    ASSERT_EQ(Transform_Querschnitt_Nodes(s.q), 1);
    auto expect_hull = [&](const Convex_Hull_Record* hull) {
        ASSERT_EQ(hull->compression_count, 3);
        const double cx[3] = {0, 3 * h / 7, h}, cv[3] = {-3.5, -2, -3.5};
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(hull->compression[i].x, cx[i], 1e-12) << i;
            EXPECT_DOUBLE_EQ(hull->compression[i].value, cv[i]) << i;
        }
        ASSERT_EQ(hull->tension_count, 2);
        EXPECT_EQ(hull->tension[0].node, a);
        EXPECT_EQ(hull->tension[1].node, b);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(hull->tension[i].group, steel);
            EXPECT_DOUBLE_EQ(hull->tension[i].value, 25);
        }
        EXPECT_EQ(hull->tension_slopes[1], 0.0);
        EXPECT_EQ(hull->tension_top, 1);
        EXPECT_EQ(hull->diagonal_compression, 0);
        EXPECT_EQ(hull->diagonal_tension, 1);
        EXPECT_NEAR(hull->diagonal_slope, 28.5 / 0.45, 1e-9);
    };
    ASSERT_EQ(Convex_Hull(s.q), 1);
    expect_hull(Get_Convex_Hull(s.q));

    s.q->state &= ~XSECTION_HULL_VALID;
    Convex_Hull_Collection c;
    ASSERT_EQ(Convex_Hull_Open(s.q, &c), 1);
    EXPECT_EQ(c.hull->compression_count + c.hull->tension_count, 0);
    ASSERT_EQ(Convex_Hull_Collect_Group(&c, concrete), 1);
    EXPECT_EQ(c.hull->compression_count, 4);
    EXPECT_EQ(c.hull->tension_count, 0);
    ASSERT_EQ(Convex_Hull_Collect_Edge_Items(&c, steel), 1);
    EXPECT_EQ(c.hull->compression_count, 6);
    EXPECT_EQ(c.hull->tension_count, 2);
    ASSERT_EQ(Convex_Hull_Close(&c), 1);
    EXPECT_TRUE(s.q->state & XSECTION_HULL_VALID);
    expect_hull(Get_Convex_Hull(s.q));

    // A point group has no edge items; a line item without its edge ends the collection with 0.
    Querschnittsgruppe* bars = s.Test_Section::bars(s.law(2, 25, 2.5), {{0.45, 0.1}}, 1e-4);
    ASSERT_EQ(Convex_Hull_Open(s.q, &c), 1);
    EXPECT_EQ(Convex_Hull_Collect_Edge_Items(&c, bars), 1);
    EXPECT_EQ(c.hull->compression_count + c.hull->tension_count, 0);
    Get_Line_Group_Item(steel, 0)->edge = nullptr;
    EXPECT_EQ(Convex_Hull_Collect_Edge_Items(&c, steel), 0);
    Get_Line_Group_Item(steel, 0)->edge = edge;
    EXPECT_EQ(Convex_Hull_Collect_Edge_Items(nullptr, steel), 0);
}

TEST(Xdarhull, CirclesOnlyAndEqualX) {
    Section s;
    Spannungsdehnungslinie* l = s.law(1, -3.5, -2);
    Add_Querschnittsgruppe(s.q, New_Circle_Group(0, l, s.node(0, 0), 0.2));
    Transform_Querschnitt_Nodes(s.q);
    ASSERT_EQ(Convex_Hull(s.q), 1);
    const Convex_Hull_Record* hull = Get_Convex_Hull(s.q);
    EXPECT_EQ(hull->compression_count, 0);
    EXPECT_EQ(hull->tension_count, 0);
    EXPECT_EQ(hull->compression_top, -1);
    EXPECT_EQ(hull->tension_top, -1);
    EXPECT_EQ(hull->diagonal_compression, -1);
    EXPECT_EQ(hull->diagonal_tension, -1);

    // Two laws at one x: the larger compressive value stays, the smaller tensile one.
    Section t;
    Querschnittsgruppe* a = New_Point_Group(0, t.law(1, -3.5, -3.5));
    Querschnittsgruppe* b = New_Point_Group(0, t.law(3, -2, -2));
    Querschnittsgruppe* c = New_Point_Group(0, t.law(2, 25, 2.5));
    Querschnittsgruppe* e = New_Point_Group(0, t.law(2, 10, 2));
    Querschnittsknoten* n = t.node(0.1, 0);
    for (Querschnittsgruppe* g : {a, b, c, e}) {
        Add_To_Point_Group(g, n, 1e-4);
        Add_Querschnittsgruppe(t.q, g);
    }
    Transform_Querschnitt_Nodes(t.q);
    ASSERT_EQ(Convex_Hull(t.q), 1);
    hull = Get_Convex_Hull(t.q);
    ASSERT_EQ(hull->compression_count, 1);
    EXPECT_DOUBLE_EQ(hull->compression[0].value, -2);
    ASSERT_EQ(hull->tension_count, 1);
    EXPECT_DOUBLE_EQ(hull->tension[0].value, 10);
}

TEST(Xdarhull, ChainsStayConvex) {
    // Bars of a two-sided law along a bulging outline: the compression chain is the upper
    // hull of -eu at every x, the tension chain the lower hull of +eu.
    Section s;
    Spannungsdehnungslinie* laws[5] = {s.law(2, 10, 2), s.law(2, 2, 2), s.law(2, 1, 2), s.law(2, 2.5, 2),
                                       s.law(2, 10, 2)};
    const double xs[5] = {0, 1, 2, 2.5, 3};
    for (int i = 0; i < 5; i++) {
        Querschnittsgruppe* g = New_Point_Group(0, laws[i]);
        Add_To_Point_Group(g, s.node(xs[i], 0), 1e-4);
        Add_Querschnittsgruppe(s.q, g);
    }
    Transform_Querschnitt_Nodes(s.q);
    ASSERT_EQ(Convex_Hull(s.q), 1);
    const Convex_Hull_Record* hull = Get_Convex_Hull(s.q);
    // Upper hull of (0,-10) (1,-2) (2,-1) (2.5,-2.5) (3,-10): every point lies above the line
    // between its neighbours (e.g. -2.5 against -5.5 at 2.5), so all five are vertices; the
    // lower hull of the mirrored tension points likewise.
    ASSERT_EQ(hull->compression_count, 5);
    ASSERT_EQ(hull->tension_count, 5);
    for (int i = 1; i + 1 < hull->compression_count; i++)
        EXPECT_GT(hull->compression_slopes[i], hull->compression_slopes[i + 1]) << i;
    for (int i = 1; i + 1 < hull->tension_count; i++)
        EXPECT_LT(hull->tension_slopes[i], hull->tension_slopes[i + 1]) << i;
}

TEST(Xdarhull, ConcaveVertexIsDropped) {
    Section s;
    // Upper hull of (0,-3) (1,-1) (2,-0.9) (2.5,-0.5): (2,-0.9) lies below the line from
    // (1,-1) to (2.5,-0.5) (-0.667 at 2) and must go.
    const double xs[4] = {0, 1, 2, 2.5}, eu[4] = {3, 1, 0.9, 0.5};
    for (int i = 0; i < 4; i++) {
        Querschnittsgruppe* g = New_Point_Group(0, s.law(2, eu[i], 0));
        Add_To_Point_Group(g, s.node(xs[i], 0), 1e-4);
        Add_Querschnittsgruppe(s.q, g);
    }
    Transform_Querschnitt_Nodes(s.q);
    ASSERT_EQ(Convex_Hull(s.q), 1);
    const Convex_Hull_Record* hull = Get_Convex_Hull(s.q);
    ASSERT_EQ(hull->compression_count, 3);
    EXPECT_DOUBLE_EQ(hull->compression[1].x, 1);
    EXPECT_DOUBLE_EQ(hull->compression[2].x, 2.5);
}

TEST(Xdarhull, WarningAndFailures) {
    // A one-sided law whose epsD lies above every tensile limit.
    Section s;
    Spannungsdehnungslinie* c = s.law(1, -3.5, 30);
    s.rectangle(c, 0.5, 0.3);
    s.bars(s.law(2, 25, 2.5), 0.45);
    Transform_Querschnitt_Nodes(s.q);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Convex_Hull(s.q), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Convex_Hull: Druck > Zug !!!\n");

    // A missing item ends the build with 0 and leaves the state bit as it was.
    Section t;
    Querschnittsgruppe* g = New_Point_Group(0, t.law(2, 25, 2.5));
    Add_To_Point_Group(g, t.node(0, 0), 1e-4);
    Add_Querschnittsgruppe(t.q, g);
    PtrArr_Set(g->items, 1, nullptr);
    Transform_Querschnitt_Nodes(t.q);
    EXPECT_EQ(Convex_Hull(t.q), 0);
    EXPECT_FALSE(t.q->state & XSECTION_HULL_VALID);
    EXPECT_EQ(Convex_Hull(nullptr), 0);

    // No memory for the record: no hull and 0.
    Section u;
    Querschnittsgruppe* p = New_Point_Group(0, u.law(2, 25, 2.5));
    Add_To_Point_Group(p, u.node(0, 0), 1e-4);
    Add_Querschnittsgruppe(u.q, p);
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Convex_Hull(u.q), 0);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(u.q->hull, nullptr);
    EXPECT_EQ(Convex_Hull(u.q), 1);
}
