// Profile outlines from manager records and from dimensions.
#include "vemoextr/members/profoutl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

Manager_Profile record(char shape, int series, float h, float b, float tw, float tf) {
    Manager_Profile m;
    std::memset(&m, 0, sizeof m);
    m.shape = shape;
    m.series = series;
    m.values[0] = h, m.values[1] = b, m.values[2] = tw, m.values[3] = tf;
    m.values[26] = 12, m.values[27] = 6, m.values[28] = 3; // radii A, B, C
    return m;
}

TEST(ProfileOutline, SetLineRefusesNodesOutsideTheOutline) {
    Profile_Outline* o = New_Profile_Outline(2, 1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Set_Outline_Line(o, 0, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(o->nodes[0]->lineCount, 0);
    EXPECT_EQ(o->nodes[1]->lineCount, 0);
    EXPECT_EQ(Set_Outline_Line(o, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Outline_Line(o, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(o->nodes[0]->lineCount, 1);
    EXPECT_EQ(Set_Outline_Node(o, 2, 0, 0), 0);
    EXPECT_EQ(Set_Outline_Node(nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Free_Profile_Outline(o), 0);
    EXPECT_EQ(Free_Profile_Outline(nullptr), 0);
}

// Sloped flange of an I: the centre line is inclined by half the slope angle and the flange
// has its given thickness (measured across z) a quarter of the width from the tip.
TEST(ProfileOutline, SlopedIFlangeReachesItsThicknessAtAQuarterWidth) {
    Manager_Profile m = record('D', 1, 200, 100, 5.6f, 8.5f);
    m.values[37] = 14;
    Profile_Outline* o = Create_Manager_Outline(&m);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->n, 6);
    ASSERT_EQ(o->m, 5);
    const double alpha = std::atan(0.14) / 2;
    const Outline_Line* f = o->lines[0];
    EXPECT_LT(f->tStart, f->tEnd);
    const double at = f->tStart + (f->tEnd - f->tStart) * 0.5; // 25 of 50 from the tip
    EXPECT_NEAR(at * std::cos(alpha), 8.5, 1e-4);
    EXPECT_NEAR(f->cutStart, alpha * 180 / 3.14159265358979323846, 1e-9);
    EXPECT_NEAR(o->lines[1]->cutStart, -f->cutStart, 1e-12);
    // Inner faces: radius B at the tip, A at the web; the web carries A all round.
    EXPECT_EQ(f->rRightStart, 6);
    EXPECT_EQ(f->rRightEnd, 12);
    EXPECT_EQ(f->rLeftStart, 0);
    EXPECT_EQ(o->lines[2]->rLeftStart, 12);
    EXPECT_EQ(o->lines[2]->rRightEnd, 12);
    EXPECT_EQ(o->nodes[1]->lineCount, 3);
    Free_Profile_Outline(o);
}

TEST(ProfileOutline, ChannelFlangeThicknessPlaceByHeight) {
    for (float h : {300.0f, 320.0f}) {
        SCOPED_TRACE(h);
        Manager_Profile m = record('U', 15, h, 100, 10, 16);
        m.values[37] = 8;
        Profile_Outline* o = Create_Manager_Outline(&m);
        ASSERT_NE(o, nullptr);
        const double alpha = std::atan(0.08) / 2, L = 100 - 5;
        const double c = h > 300 ? L / 2 : 100 / 2.0;
        EXPECT_NEAR(o->nodes[0]->z, 8 - c * std::tan(alpha), 1e-9);
        EXPECT_NEAR(o->nodes[1]->z, 8 + (L - c) * std::tan(alpha), 1e-9);
        EXPECT_NEAR(o->lines[0]->cutStart, -alpha * 180 / 3.14159265358979323846, 1e-9);
        EXPECT_NEAR(o->lines[2]->cutEnd, alpha * 180 / 3.14159265358979323846, 1e-9);
        Free_Profile_Outline(o);
    }
}

TEST(ProfileOutline, AngleOfSeriesSixtyCarriesRadiusCOutside) {
    for (int series : {60, 61}) {
        Manager_Profile m = record('L', series, 100, 100, 10, 10);
        Profile_Outline* o = Create_Manager_Outline(&m);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->lines[0]->rLeftStart, 6);
        EXPECT_EQ(o->lines[0]->rLeftEnd, 12);
        EXPECT_EQ(o->lines[0]->rRightEnd, series == 60 ? 3 : 0);
        EXPECT_EQ(o->lines[1]->rRightStart, series == 60 ? 3 : 0);
        EXPECT_EQ(o->lines[1]->rRightEnd, series == 60 ? 6 : 0);
        Free_Profile_Outline(o);
    }
    Manager_Profile x = record('X', 1, 1, 1, 1, 1);
    EXPECT_EQ(Create_Manager_Outline(&x), nullptr);
    EXPECT_EQ(Create_Manager_Outline(nullptr), nullptr);
}

TEST(ProfileOutline, BuildersFromDimensions) {
    Profile_Outline* r = Create_Round_Outline(10, 10, 1);
    ASSERT_EQ(r->m, 2);
    EXPECT_EQ(r->lines[0]->rise, -4.5);
    EXPECT_EQ(r->lines[1]->rise, -4.5);
    EXPECT_EQ(r->lines[1]->start, 1);
    Free_Profile_Outline(r);
    Profile_Outline* e = Create_Round_Outline(10, 6, 1);
    ASSERT_EQ(e->n, 4);
    EXPECT_LT(e->lines[0]->rise, 0);
    Free_Profile_Outline(e);
    Profile_Outline* b = Create_Box_Outline(20, 10, 1, 2, 1);
    EXPECT_EQ(b->n, 4);
    Free_Profile_Outline(b);
    b = Create_Box_Outline(20, 10, 1, 2, 1.000001);
    EXPECT_EQ(b->n, 8);
    EXPECT_EQ(b->m, 8);
    Free_Profile_Outline(b);
    const struct {
        Profile_Outline* o;
        int n, m;
    } sizes[] = {
        {Create_Flat_Outline(10, 1), 2, 1},
        {Create_Angle_Outline(10, 8, 1, 1), 3, 2},
        {Create_Channel_Outline(10, 5, 1, 1), 4, 3},
        {Create_Z_Outline(10, 5, 1, 1), 4, 3},
        {Create_Mono_I_Outline(30, 20, 10, 2, 1, 1), 6, 5},
        {Create_Plated_Box_Outline(30, 20, 2, 2, 1, 0.4, 0.5), 4, 4},
        {Create_Plated_Box_Outline(30, 20, 2, 2, 1, 3, 0.5), 6, 6},
        {Create_Plated_Box_Outline(30, 20, 2, 2, 1, 0.4, 4), 6, 6},
        {Create_Plated_Box_Outline(30, 20, 2, 2, 1, 3, 4), 8, 8},
        {Create_Trough_Outline(30, 20, 2, 2, 1, 0.4, 0.4, 0.5), 4, 3},  // no overhang, no flange
        {Create_Trough_Outline(30, 20, 2, 2, 1, 3, 4, 10), 10, 9},      // overhang, both pieces
        {Create_Trough_Outline(30, 20, 2, 2, 1, 3, 4, 2), 8, 7},        // overhang, outward only
        {Create_Trough_Outline(30, 20, 2, 2, 1, 0.4, 0.4, 3), 6, 5},    // inward pieces only
    };
    for (const auto& s : sizes) {
        ASSERT_NE(s.o, nullptr);
        EXPECT_EQ(s.o->n, s.n);
        EXPECT_EQ(s.o->m, s.m);
        int ends = 0;
        for (int i = 0; i < s.o->n; ++i) ends += s.o->nodes[i]->lineCount;
        EXPECT_EQ(ends, 2 * s.m);
        Free_Profile_Outline(s.o);
    }
    // Trough with overhang and both pieces: inner tips at Wr + g - w and Wl - g + w.
    Profile_Outline* t = Create_Trough_Outline(30, 20, 2, 2, 1, 3, 4, 10);
    EXPECT_EQ(t->nodes[4]->y, 21);     // right outer tip: Wr + g
    EXPECT_EQ(t->nodes[6]->y, 11);     // right inner tip
    EXPECT_EQ(t->nodes[7]->y, 9);      // left inner tip
    EXPECT_EQ(t->nodes[9]->y, -1);     // left outer tip
    EXPECT_EQ(t->nodes[5]->z, 29);     // feet on the flange centre line
    Free_Profile_Outline(t);
    t = Create_Trough_Outline(30, 20, 2, 2, 1, 0.4, 0.4, 0.5);
    EXPECT_EQ(t->nodes[2]->z, 30);     // webs end at H without flanges
    Free_Profile_Outline(t);
    // The mono-symmetric I stands on its web at half the wider flange.
    Profile_Outline* m = Create_Mono_I_Outline(30, 20, 10, 2, 1, 1);
    EXPECT_EQ(m->nodes[1]->y, 10);
    EXPECT_EQ(m->nodes[3]->y, 15);
    EXPECT_EQ(m->nodes[5]->y, 5);
    Free_Profile_Outline(m);
}

} // namespace
