#include "vemoextr/thinwall/dwqbtri.h"

#include "vemoextr/thinwall/tests/dwqb_fixture.h"
#include "vemoextr/thinwall/dwqbpts.h"
#include "vemoextr/thinwall/dwqbres.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using dwqbtest::Line;
using dwqbtest::Node;

const DWQB_Tri_Load NORMAL_ONLY{DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING, 0, 0, 1, 0, 0, 0, 0, 0};

void analyse_outline() {
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    testing::internal::CaptureStdout();
    _Init_Result_Buffer();
    testing::internal::GetCapturedStdout();
}

DWQB_Outline_Segment piece(double ya, double za, double ye, double ze, double sa, double se, double oa, double oe) {
    DWQB_Outline_Segment s{};
    s.flags = DWQB_SEG_USED;
    s.ya = ya, s.za = za, s.ye = ye, s.ze = ze;
    s.sa = sa, s.se = se, s.oa = oa, s.oe = oe;
    return s;
}

// A wall from (0, 0) to (10, 0), 2 thick, with all ten outline pieces straight: caps, end zones
// of one unit and the long faces.
void ten_piece_wall() {
    const Node nodes[] = {{1, 0, 0}, {2, 10, 0}};
    const Line lines[] = {{3, 1, 2, 2}};
    dwqbtest::build(nodes, lines, false);
    analyse_outline();
    DWQB_Outline_Segment* o = DWQB_Get_Line(3)->outline;
    o[0] = piece(0, 0, 0, -1, -1, -1, 0, -1);
    o[1] = piece(0, -1, 1, -1, -1, -0.8, -1, -1);
    o[2] = piece(1, -1, 9, -1, -0.8, 0.8, -1, -1);
    o[3] = piece(9, -1, 10, -1, 0.8, 1, -1, -1);
    o[4] = piece(10, -1, 10, 0, 1, 1, -1, 0);
    o[5] = piece(10, 0, 10, 1, 1, 1, 0, 1);
    o[6] = piece(10, 1, 9, 1, 1, 0.8, 1, 1);
    o[7] = piece(9, 1, 1, 1, 0.8, -0.8, 1, 1);
    o[8] = piece(1, 1, 0, 1, -0.8, -1, 1, 1);
    o[9] = piece(0, 1, 0, 0, -1, -1, 1, 0);
}

TEST(DwqbTriangulation, StepsAndSubdivisionsOfAStraightWall) {
    struct Case {
        int subdivision;
        int triangles;
    };
    for (const Case c : {Case{1, 48}, Case{3, 432}, Case{2, 192}}) {
        SCOPED_TRACE(c.subdivision);
        ten_piece_wall();
        DWQB_Tri_Options o{10, 20, 1, 10, c.subdivision, 0};
        DWQB_Triangulation* tri = DWQB_Tri_Node_Stresses(&NORMAL_ONLY, c.subdivision == 1 ? nullptr : &o);
        ASSERT_NE(tri, nullptr);
        EXPECT_EQ(tri->triangleCount, c.triangles);
        // Every triangle lies in the wall and has positive area when undivided.
        double area = 0.0;
        for (int i = 0; i < tri->triangleCount; ++i) {
            const DWQB_Tri_Triangle& t = tri->triangles[i];
            const DWQB_Tri_Node &a = tri->nodes[t.node[0]], &b = tri->nodes[t.node[1]], &d = tri->nodes[t.node[2]];
            area += ((b.y - a.y) * (d.z - a.z) - (d.y - a.y) * (b.z - a.z)) / 2.0;
            for (const DWQB_Tri_Node* n : {&a, &b, &d}) {
                EXPECT_GE(n->y, -1e-12);
                EXPECT_LE(n->y, 10 + 1e-12);
                EXPECT_LE(std::fabs(n->z), 1 + 1e-12);
            }
            EXPECT_EQ(t.lineNumber, 3);
        }
        // The triangles tile the wall 10 x 2, each counted once.
        EXPECT_NEAR(std::fabs(area), 20.0, 1e-9);
        DWQB_Free_Triangulation(tri);
    }
}

TEST(DwqbTriangulation, NodeStressesOfAnI) {
    const Node nodes[] = {{1, 0, 19}, {2, 0, -19}, {3, -10, 19}, {4, 10, 19}, {5, -10, -19}, {6, 10, -19}};
    const Line lines[] = {{1, 1, 3, 2}, {2, 1, 4, 2}, {3, 2, 5, 2}, {4, 2, 6, 2}, {5, 2, 1, 1}};
    dwqbtest::build(nodes, lines, false);
    // Outline mode off: nothing.
    EXPECT_EQ(DWQB_Tri_Node_Stresses(&NORMAL_ONLY, nullptr), nullptr);
    analyse_outline();
    DWQB_Triangulation* tri = DWQB_Tri_Node_Stresses(&NORMAL_ONLY, nullptr);
    ASSERT_NE(tri, nullptr);
    ASSERT_GT(tri->nodeCount, 0);
    // Only force 1: sigma = N / A at every node, tau = 0, sigma_v = |sigma|.
    const double A = 116.0, Iy = 2 * (20 * 8.0 / 12 + 40 * 19 * 19) + 36.0 * 36 * 36 / 12;
    const double N[8] = {-5, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < tri->nodeCount; ++i) {
        double s, t, v;
        ASSERT_EQ(DWQB_Tri_Node_Stress(&tri->nodes[i], N, &s, &t, &v), 1);
        EXPECT_NEAR(s, -5 / A, 1e-12);
        EXPECT_EQ(t, 0.0);
        EXPECT_NEAR(v, std::fabs(s), 1e-15);
    }
    // A unit moment about y: the extreme fibres at z = +-20 of the outline, M c / Iy.
    const double M[8] = {0, 1, 0, 0, 0, 0, 0, 0};
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(tri, M, lo, hi), 1);
    EXPECT_NEAR(hi[0], 20.0 / Iy, 1e-9);
    EXPECT_NEAR(lo[0], -20.0 / Iy, 1e-9);
    EXPECT_NEAR(hi[2], 20.0 / Iy, 1e-9);
    // The web alone reaches the flanges' inner faces at most: z = 18 ... 19 at the node region.
    ASSERT_EQ(DWQB_Tri_Line_Extremes(tri, 5, M, lo, hi), 1);
    EXPECT_LE(hi[0], 19.0 / Iy + 1e-12);
    EXPECT_GE(hi[0], 18.0 / Iy - 1e-12);
    ASSERT_EQ(DWQB_Tri_Line_Position_Extremes(tri, 4, M, lo, hi), 1);
    EXPECT_LE(hi[0], 19.0 / Iy + 1e-12);
    // A line without nodes gives zero extremes.
    ASSERT_EQ(DWQB_Tri_Line_Extremes(tri, 77, M, lo, hi), 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lo[k] + hi[k], 0.0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, M, lo, hi), 0);
    EXPECT_EQ(lo[0], 0.0);
    EXPECT_EQ(DWQB_Tri_Node_Stress(nullptr, M, lo, lo + 1, lo + 2), 0);
    DWQB_Free_Triangulation(tri);
    DWQB_Free_Triangulation(nullptr);
    // All stresses: a unit Vz has its largest shear stress S / (Iy t) on the web's axis at the
    // centroid (the flows are those of the axis model, Iy of the wall axes).
    const DWQB_Tri_Load all{0, 0, 0, 1, 0, 0, 0, 0, 0};
    tri = DWQB_Tri_Node_Stresses(&all, nullptr);
    ASSERT_NE(tri, nullptr);
    const double V[8] = {0, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(tri, V, lo, hi), 1);
    const double IyAxis = 4 * 10 * 2 * 19.0 * 19 + 38.0 * 38 * 38 / 12;
    EXPECT_NEAR(std::max(hi[1], -lo[1]), 940.5 / IyAxis, 1e-9);
    EXPECT_NEAR(hi[2], std::sqrt(3.0) * 940.5 / IyAxis, 1e-9);
    EXPECT_EQ(hi[0], 0.0);
    DWQB_Free_Triangulation(tri);
}

TEST(DwqbTriangulation, LinePointAndParameter) {
    ten_piece_wall();
    const DWQB_Line* l = DWQB_Get_Line(3);
    double y, z, s, o;
    DWQB_Line_Point(l, 0.5, -1.0, &y, &z);
    EXPECT_NEAR(y, 7.5, 1e-12);
    EXPECT_NEAR(z, -1.0, 1e-12);
    DWQB_Line_Point(l, -0.5, 0.5, &y, &z);
    EXPECT_NEAR(y, 2.5, 1e-12);
    EXPECT_NEAR(z, 0.5, 1e-12);
    DWQB_Line_Parameter(l, 2.5, 0.5, &s, &o);
    EXPECT_NEAR(s, -0.5, 1e-12);
    EXPECT_NEAR(o, 0.5, 1e-12);
    DWQB_Line_Axis_Point(l, 1.0, &y, &z);
    EXPECT_NEAR(y, 10.0, 1e-12);
    DWQB_Line_Point(nullptr, 0.0, 0.0, &y, &z);
    EXPECT_EQ(y, 0.0);
}

} // namespace

namespace {

TEST(DwqbTriangulation, RolledIWithRoundingsTilesItsOutline) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 14.465);
    New_Thin_Wall_Node(2, 0, -14.465);
    New_Thin_Wall_Node(3, -7.5, 14.465);
    New_Thin_Wall_Node(4, 7.5, 14.465);
    New_Thin_Wall_Node(5, -7.5, -14.465);
    New_Thin_Wall_Node(6, 7.5, -14.465);
    const double flange[9] = {1.07, 1.07, 0, 0, 0, 1.5, 1.5, 0, 0};
    const double web[9] = {0.71, 0.71, 0, 0, 0, 1.5, 1.5, 1.5, 1.5};
    DWQB_New_Line(1, 0, 1, 3, flange);
    DWQB_New_Line(2, 0, 1, 4, flange);
    DWQB_New_Line(3, 0, 2, 5, flange);
    DWQB_New_Line(4, 0, 2, 6, flange);
    DWQB_New_Line(5, 0, 2, 1, web);
    DWQB_Get_Profile_Record()->options = DWQB_OPT_OUTLINE;
    ASSERT_EQ(_Init_Result_Buffer(), DWQB_OK);
    const double A = DWQB_Get_State()->currentValues[DWQB_GV_A];
    // Rectangles plus the four corner fillets r^2 (1 - pi/4).
    const double rect = 2 * 15 * 1.07 + (28.93 - 1.07) * 0.71;
    EXPECT_NEAR(A, rect + 4 * 1.5 * 1.5 * (1 - M_PI / 4), 0.02);
    DWQB_Triangulation* tri = DWQB_Tri_Node_Stresses(&NORMAL_ONLY, nullptr);
    ASSERT_NE(tri, nullptr);
    double area = 0.0;
    for (int i = 0; i < tri->triangleCount; ++i) {
        const DWQB_Tri_Triangle& t = tri->triangles[i];
        const DWQB_Tri_Node &a = tri->nodes[t.node[0]], &b = tri->nodes[t.node[1]], &c = tri->nodes[t.node[2]];
        area += std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2.0;
    }
    // The triangles cover the outline polygons of the walls (chords of the fillets).
    EXPECT_NEAR(area, A, 1e-3 * A);
    DWQB_Free_Triangulation(tri);
}

} // namespace
