// Check cross-sections: outlines, bars, face reinforcement and hot values against the section
// geometry by hand.
#include "stbnch/gen21/qsbuild.h"

#include "stbnch/fire/brand.h"
#include "stbnch/gen15/calc15rec.h"
#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/memberlaw.h"
#include "stbnch/gen21/qsgraphic.h"
#include "vemoextr/sections/querschnitt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Holds one section for a test and releases it in the destructor, which also runs when an ASSERT
// leaves the test early. Group 0 is the concrete, so Bar only suits the point groups behind it:
// Bar(1, 0) is the first bar of the first layer.
struct Made {
    Querschnitt* q;
    explicit Made(Querschnitt* s) : q(s) {}
    ~Made() { Release_Querschnitt(q); }
    const Querschnittsgruppe* G(int i) const { return Get_Querschnittsgruppe(q, i); }
    const Querschnittsknoten* Bar(int g, int i) const { return Get_Point_Group_Item(G(g), i)->node; }
};

// All lengths are in cm, with the one axis distance c for every side. Kind 0 is the rectangle; the
// tests overwrite kind, hf and bf for other shapes. For the circle h carries the radius and b
// stays 0.
std::unique_ptr<Calc15_Record> Rectangle15(double b, double h, double c) {
    auto r = std::make_unique<Calc15_Record>();
    r->kind = 0, r->b = b, r->h = h;
    r->d_top = r->d_bottom = r->d_side = c;
    return r;
}

} // namespace

TEST(CheckSection15, RectangleBarsAndReductions) {
    SectSet s;
    auto r = Rectangle15(30, 50, 5);
    int n = 0;
    Made m(Build_Check_Querschnitt(r.get(), &s.set, 0, 0, 0, 0, 0, &n, 0));
    ASSERT_NE(m.q, nullptr);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(Count_Querschnittsgruppen(m.q), 3);
    const Querschnittsgruppe* c = m.G(0);
    ASSERT_EQ(Count_Area_Group_Edges(c), 4);
    const Querschnittsknoten* k = Get_Area_Group_Edge(c, 0)->start;
    // The built section is in metres and centred on the origin, so 30 x 50 cm puts this corner at
    // (0.15, 0.25).
    EXPECT_DOUBLE_EQ(k->y, 0.15);
    EXPECT_DOUBLE_EQ(k->z, 0.25);
    // Layer 1 at (B - cs, H - cl), layer 2 diagonally opposite at (-(B - cs), cu - H).
    ASSERT_EQ(Count_Point_Group_Items(m.G(1)), 1);
    EXPECT_NEAR(m.Bar(1, 0)->y, 0.10, 1e-12);
    EXPECT_NEAR(m.Bar(1, 0)->z, 0.20, 1e-12);
    EXPECT_NEAR(m.Bar(2, 0)->y, -0.10, 1e-12);
    EXPECT_NEAR(m.Bar(2, 0)->z, -0.20, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Point_Group_Item(m.G(1), 0)->area, 1e-4);
    EXPECT_DOUBLE_EQ(Check_Bar_Shares[0], 1.0);
    // A top reduction of 0.002 cm gives every layer a second, mirrored bar and lowers the top.
    Made t(Build_Check_Querschnitt(r.get(), &s.set, 0, 0.002, 0, 1, 0, &n, 0));
    ASSERT_NE(t.q, nullptr);
    EXPECT_EQ(Count_Point_Group_Items(t.G(1)), 2);
    EXPECT_NEAR(t.Bar(1, 1)->y, -0.10, 1e-12);
    EXPECT_NEAR(Get_Area_Group_Edge(t.G(0), 2)->start->z, 0.00002 - 0.25, 1e-12);
    // The side reduction of 1 cm moves the corner from 15 to 14 cm, while the mirrored bar above
    // stays at 10 cm: reductions cut the concrete and leave the steel in place.
    EXPECT_NEAR(Get_Area_Group_Edge(t.G(0), 0)->start->y, 0.14, 1e-12);
}

TEST(CheckSection15, WideWebTBeamAndCircles) {
    SectSet s;
    auto r = Rectangle15(40, 60, 5);
    r->kind = 1, r->hf = 15, r->bf = 30; // web 40 wider than the flange 30
    int n = 0;
    Made t(Build_Check_Querschnitt(r.get(), &s.set, 0, 0, 0, 1, 0, &n, 0));
    ASSERT_NE(t.q, nullptr);
    ASSERT_EQ(Count_Area_Group_Edges(t.G(0)), 8);
    const Querschnittsknoten* k = Get_Area_Group_Edge(t.G(0), 2)->start; // (a, hf + rs)
    EXPECT_NEAR(k->y, 0.20, 1e-12);
    // The flange ends at 15 cm and the reduction of 1 cm adds to it, giving 16 cm.
    EXPECT_NEAR(k->z, 0.16, 1e-12);
    EXPECT_NEAR(t.Bar(1, 0)->y, 0.10, 1e-12); // the flange half-width 15 - cs
    // For this shape z counts from the top edge, 60 - 5 = 55 cm, whereas the rectangle measures it
    // from mid-height.
    EXPECT_NEAR(t.Bar(1, 0)->z, 0.55, 1e-12);

    auto c = Rectangle15(0, 20, 3);
    // Here hf is the inner radius. Even 0.05 cm makes a hole group, whose negative radius marks
    // the void, but it is too small to carry bars of its own.
    c->kind = 3, c->hf = 0.05;
    Made m(Build_Check_Querschnitt(c.get(), &s.set, 0, 0, 0, 0, 0, &n, 0));
    ASSERT_NE(m.q, nullptr);
    EXPECT_EQ(n, Circle_Bar_Count); // no inner ring below 0.1 cm
    EXPECT_DOUBLE_EQ(m.G(1)->radius, -0.0005);
    EXPECT_DOUBLE_EQ(m.G(0)->radius, 0.20);
    // The hole takes group 1, so the bars, one group each, start at group 2. The ring lies at 20 -
    // 3 = 17 cm.
    EXPECT_NEAR(m.Bar(2, 0)->y, 0.17, 1e-12);
    EXPECT_DOUBLE_EQ(Check_Bar_Shares[0], 1.0 / 32);
    c->hf = 10;
    Made ring(Build_Check_Querschnitt(c.get(), &s.set, 0, 0, 0, 0, 0, &n, 0));
    ASSERT_NE(ring.q, nullptr);
    EXPECT_EQ(n, 64);
    EXPECT_NEAR(ring.Bar(2 + 32, 0)->y, 0.13, 1e-12); // inner ring on Ri + cu
    // The count is a global, so it must be put back for the tests that follow. Two rings of 64
    // would need 128 bars, which the build refuses. EXPECT goes on after a failure, so the
    // restoring line is still reached; ASSERT would skip it.
    const int saved = Circle_Bar_Count;
    Circle_Bar_Count = 64;
    EXPECT_EQ(Build_Check_Querschnitt(c.get(), &s.set, 0, 0, 0, 0, 0, &n, 0), nullptr);
    Circle_Bar_Count = saved;
    c->kind = 4;
    EXPECT_EQ(Build_Check_Querschnitt(c.get(), &s.set, 0, 0, 0, 0, 0, &n, 0), nullptr);
}

namespace {

// Takes the concrete law and one steel law per layer from the record's own materials. The builder
// reports its groups in list, concrete at index 0 and steel from index 1, and may write completed
// layer areas back into r, so a later call starts from the changed record.
Querschnitt* Member(Calc21_Record* r, Member_Group_List* list) {
    Spannungsdehnungslinie* st[4];
    for (int i = 0; i < 4; i++) st[i] = Member_Steel_Law(&r->materials, i);
    return Build_Member_Querschnitt(r, Member_Concrete_Law(&r->materials), st, 4, list);
}

} // namespace

TEST(CheckSection21, ArrangementsOfTheColdSection) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    r.a[0] = 4, r.a[1] = 6, r.a[2] = 3, r.a[3] = 5; // cu, cl, c1 (+y), c2 (-y)
    // Each build refills this list, so its groups belong to the latest section and have to be
    // checked before the next call of Member.
    Member_Group_List list{};
    r.arrangement = 1;
    Made m(Member(&r, &list));
    ASSERT_NE(m.q, nullptr);
    ASSERT_EQ(list.count, 4);
    // z counts from the top edge: P1 = (15 - 3, 50 - 6) = (12, 44) cm and P3 = (5 - 15, 4) = (-10,
    // 4) cm. The points run round the section, so two neighbours bound a face.
    const double P[4][2] = {{0.12, 0.44}, {-0.10, 0.44}, {-0.10, 0.04}, {0.12, 0.04}};
    for (int k = 1; k <= 4; k++) {
        const Querschnittsknoten* n = Get_Point_Group_Item(list.groups[k], 0)->node;
        EXPECT_NEAR(n->y, P[k - 1][0], 1e-12) << k;
        EXPECT_NEAR(n->z, P[k - 1][1], 1e-12) << k;
        // The four concrete corners come first, so the bar nodes are numbered from 5.
        EXPECT_EQ(Get_Object_Number(n), k + 4);
    }
    // Faces: edge P_k to P_k+1 with 1 cm² over its length.
    r.arrangement = 2;
    Made f(Member(&r, &list));
    ASSERT_NE(f.q, nullptr);
    EXPECT_EQ(list.groups[1]->kind, GROUP_LINE);
    // The steel area is smeared over the face length: P1 to P2 measures 12 + 10 = 22 cm, P2 to P3
    // 44 - 4 = 40 cm.
    EXPECT_NEAR(Get_Line_Group_Item(list.groups[1], 0)->thickness, 1e-4 / 0.22, 1e-15);
    EXPECT_NEAR(Get_Line_Group_Item(list.groups[2], 0)->thickness, 1e-4 / 0.40, 1e-15);
    // Free bars shifted by h/2; layer areas completed from cm².
    r.arrangement = 3;
    r.layer_count = 2;
    r.free_bar_count = 3;
    // The first entry is the layer, the third and fourth are y and z in cm from mid-height. Layer
    // 1 receives two bars and layer 2 one.
    r.free_bars[0] = {1, 0, 10, 20, 0, 0};
    r.free_bars[1] = {2, 0, -10, -20, 0, 0};
    r.free_bars[2] = {1, 0, -10, 20, 0, 0};
    // A negative area_m2 stands for a value still to be derived: the build converts area_cm2 and
    // stores the result in the record. A positive one, as in the second layer, is kept.
    r.layers[0].area_m2 = -1, r.layers[0].area_cm2 = 3.0;
    r.layers[1].area_m2 = 0.0002;
    Made b(Member(&r, &list));
    ASSERT_NE(b.q, nullptr);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(Count_Point_Group_Items(list.groups[1]), 2);
    EXPECT_NEAR(Get_Point_Group_Item(list.groups[2], 0)->node->z, 0.05, 1e-12);
    EXPECT_NEAR(r.layers[0].area_m2, 0.0003, 1e-15); // free bars: the layer's own area
    EXPECT_DOUBLE_EQ(r.layers[1].area_m2, 0.0002);
    // Faces of a T-beam do not exist.
    r.kind = 1, r.arrangement = 2, r.hf = 15, r.bf = 80;
    EXPECT_EQ(Member(&r, &list), nullptr);
    r.kind = 3;
    // Arrangement 2 is still set, so this asks for faces on a circle.
    EXPECT_EQ(Member(&r, &list), nullptr);
}

TEST(CheckSection21, BarPairsOfAnIBeam) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    r.kind = 2, r.arrangement = 0;
    r.h = 80, r.hf = 15, r.hu = 20, r.b = 20, r.bf = 60, r.bu = 40;
    // Here area_cm2 counts per bar, so four bars give 4 x 2.5 = 10 cm² and a pair 5 cm². With free
    // bars it stands for the whole layer.
    for (int k = 0; k < 4; k++) r.layers[k].area_m2 = -1, r.layers[k].area_cm2 = 2.5;
    Member_Group_List list{};
    Made m(Member(&r, &list));
    ASSERT_NE(m.q, nullptr);
    EXPECT_EQ(Count_Area_Group_Edges(list.groups[0]), 12);
    EXPECT_NEAR(r.layers[2].area_m2, 0.001, 1e-15);  // four bars
    EXPECT_NEAR(r.layers[0].area_m2, 0.0005, 1e-15); // a pair
    ASSERT_EQ(Count_Point_Group_Items(list.groups[3]), 4);
    const Querschnittsknoten* n = Get_Point_Group_Item(list.groups[3], 2)->node; // bar 23
    EXPECT_EQ(Get_Object_Number(n), 23);
    // The bar sits in the lower flange: 40 / 2 - 5 = 15 cm sideways and 80 - 20 + 5 = 65 cm down,
    // 5 cm below the flange's upper face.
    EXPECT_NEAR(n->y, 0.15, 1e-12);
    EXPECT_NEAR(n->z, 0.65, 1e-12);
}

TEST(CheckSection21, HotSection) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    for (int k = 0; k < 4; k++) r.layers[k].area_m2 = 0.0001 * (k + 1);
    int n = 0;
    r.arrangement = 1;
    Made m(Build_Hot_Querschnitt(&r, r.layers, &r.materials, 1, 2, 3, 4, 0, 0, 0, nullptr, 0, 0, &n, 0));
    ASSERT_NE(m.q, nullptr);
    EXPECT_EQ(n, 4);
    const Querschnittsknoten* k = Get_Area_Group_Edge(m.G(0), 0)->start; // (B - r+y, H - rl)
    // 15 - 1 = 14 cm and 25 - 4 = 21 cm. Unlike the cold section, the hot one is centred in z.
    EXPECT_NEAR(k->y, 0.14, 1e-12);
    EXPECT_NEAR(k->z, 0.21, 1e-12);
    EXPECT_NEAR(m.Bar(3, 0)->y, -0.10, 1e-12); // P3 (c2 - B, cu - H)
    EXPECT_NEAR(m.Bar(3, 0)->z, -0.20, 1e-12);
    EXPECT_DOUBLE_EQ(Get_Point_Group_Item(m.G(3), 0)->area, 0.0003);
    EXPECT_DOUBLE_EQ(Hot_Bar_Areas[2], 3.0);
    EXPECT_EQ(Build_Hot_Querschnitt(&r, r.layers, &r.materials, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 1, &n, 0), nullptr);
    r.kind = 1;
    // The switch before &n is back to 0, so kind 1 alone causes this refusal.
    EXPECT_EQ(Build_Hot_Querschnitt(&r, r.layers, &r.materials, 0, 0, 0, 0, 0, 0, 0, nullptr, 0, 0, &n, 0), nullptr);
}

TEST(CheckSection21, HotFacesRewriteTheSteels) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    r.arrangement = 2;
    for (int k = 0; k < 4; k++) r.layers[k].area_m2 = 0.0004;
    // A uniform 500 degC grid over the section.
    std::vector<Grid_Node> grid(4);
    const double xy[4][2] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
    // Entries are 0-based indices into grid, with -1 for no neighbour: node 0 at (0, 0) has node 1
    // to its right and node 2 above. Grid_Node takes upper before lower, hence the swapped last
    // two indices below.
    const int nb[4][4] = {{-1, 1, -1, 2}, {0, -1, -1, 3}, {-1, 3, 0, -1}, {2, -1, 1, -1}}; // left right lower upper
    for (int i = 0; i < 4; i++)
        grid[i] = Grid_Node{i + 1, 0, 1, xy[i][0], xy[i][1], 500, nb[i][0], nb[i][1], nb[i][3], nb[i][2]};
    double ks, kp, ke, th;
    // The expected factors come from the library itself, so the checks below cover how the build
    // applies them and not their size.
    Hot_Steel_Values(500, 0, 0, 0, 0, &ks, &kp, &ke, &th);
    int n = 0;
    Made m(Build_Hot_Querschnitt(&r, r.layers, &r.materials, 0, 0, 0, 0, 0, 0, 4, grid.data(), 0, 0, &n, 0));
    ASSERT_NE(m.q, nullptr);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(m.G(1)->kind, GROUP_LINE);
    EXPECT_NEAR(Get_Line_Group_Item(m.G(1), 0)->thickness, 0.0004 / 0.20, 1e-15);
    // With all nodes at 500 degC the interpolated value does not depend on where the bar lies.
    EXPECT_NEAR(Hot_Bar_Temperatures[2], 500, 1e-9);
    EXPECT_NEAR(s.steels[0].fyk, 500 * ks, 1e-9);
    // The design strength equals the characteristic one here: no partial factor is divided out.
    EXPECT_NEAR(s.steels[0].fyd, 500 * ks, 1e-9);
    EXPECT_NEAR(s.steels[0].fyLower, 500 * kp, 1e-9);
    EXPECT_NEAR(s.steels[3].prestrain, -th, 1e-12);
}

TEST(CheckSection21, TooFewSteelLinesRefuseTheSection) {
    Calc21Set s;
    Calc21_Record& r = *s.rec;
    r.arrangement = 1;
    Spannungsdehnungslinie* st[2] = {Member_Steel_Law(&r.materials, 0), Member_Steel_Law(&r.materials, 1)};
    Member_Group_List list{};
    // Arrangement 1 has four layers but only two laws are passed. The build returns null and
    // leaves the list empty, so no caller finds half a section in it.
    EXPECT_EQ(Build_Member_Querschnitt(&r, Member_Concrete_Law(&r.materials), st, 2, &list), nullptr);
    EXPECT_EQ(list.count, 0);
}
