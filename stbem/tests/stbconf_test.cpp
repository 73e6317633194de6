// The confined circular column of DIN 1045 (1988) in the member design: the helix of the point
// record taken into the design, the normal force raised by the confinement term of 17.3.2 and
// the report's helix condition, against the hand values of the code's formulas.
#include "stbfr15run.h"

#include "beamchain.h"
#include "membercase.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A solid circular column r = 20 cm (member kind 6, axis distance 4 cm) of B 25 and BSt 500,
// with the helix of the mesh generator's record when asked: reinforcement kind 2 (real 15), the
// helix radius r_k = 16 cm (real 9), bars d_sw = 14 mm (real 11) at s_w = 4 cm (real 13) of
// BSt 420 (real 27), the buckling length s_K = 1.5 m (real 14).
void Column(Member_Case& t, bool helix) {
    t.R(0, 20), t.R(1, 0);
    t.R(41, 0), t.R(42, 4);
    t.R(25, 1), t.R(26, 2), t.R(27, 1);
    t.R(15, helix ? 2 : 1);
    t.R(9, 16), t.R(11, 14), t.R(13, 4), t.R(14, 1.5);
}

// The design of N = -3500 kN, M = 5 kNm with the helix is that of the column without it under
// N + dN: dN = ((A_k - A_b) beta_R + 1.2 A_w beta_sw) / 2.1 (1 - 8 e / d_k) =
// ((0.080425 - 0.125664) 17500 + 1.2 x 1624.9) / 2.1 x (1 - 0.01143 / 0.32) = 531.8 kN (8 e =
// 8 x 2.1 x 5 / 7350 = 0.01143 m)
// (A_w = pi d_k A_sw / s_w = 3.8688e-3 m², beta_sw = 420, lambda = 1.5 / 0.1 = 15: helix factor
// (30 - 15) 1.6 0.05 = 1.2). The report compares A_w beta_sw = 1624.9 kN with
// 0.42 [(2.3 A_b - 1.4 A_k) beta_R + A_s beta_S] = 1296.8 kN + 0.42 x 420e3 x A_s.
TEST(MemberConfinement, HelixRaisesTheNormalForceByHand) {
    const double dN = ((std::numbers::pi * 0.0256 - std::numbers::pi * 0.04) * 17500 + 1.2 * 1624.9) / 2.1 *
                      (1 - 8 * 10.5 / 7350 / 0.32);
    ASSERT_NEAR(dN, 531.8, 0.1);
    Member_Case confined(1, 6, 4);
    Column(confined, true);
    confined.Load({-3500, 0, 0, 0, 5, 0});
    ASSERT_EQ(confined.Design(), 0) << confined.aborts;
    ASSERT_TRUE(confined.D().confined) << confined.aborts;
    Member_Case plain(1, 6, 4);
    Column(plain, false);
    plain.Load({-3500 + dN, 0, 0, 0, 5, 0});
    ASSERT_EQ(plain.Design(), 0) << plain.aborts;
    EXPECT_FALSE(plain.D().confined);
    const double As = confined.V(0, MR_REQ), want = plain.V(0, MR_REQ);
    ASSERT_GT(want, 1) << plain.report;
    EXPECT_NEAR(As, want, 0.01 * want) << confined.report;
    // Without the helix the same load needs more.
    Member_Case without(1, 6, 4);
    Column(without, false);
    without.Load({-3500, 0, 0, 0, 5, 0});
    ASSERT_EQ(without.Design(), 0) << without.aborts;
    EXPECT_GT(without.V(0, MR_REQ), As + 1);
    // The helix condition of the report.
    const double capacity = 1296.8 + 0.42 * 420e3 * As * 1e-4;
    const size_t at = confined.report.find("umschn\x81rtes Druckglied:");
    ASSERT_NE(at, std::string::npos) << confined.report;
    double spiral = 0, cap = 0;
    ASSERT_EQ(std::sscanf(confined.report.c_str() + at, "umschn\x81rtes Druckglied:  A\xCE\\w\xCEr\xBB\xCE\\sw\xCEr = %lf kN %*s %lf kN",
                          &spiral, &cap),
              2)
        << confined.report.substr(at, 200);
    EXPECT_NEAR(spiral, 1624.9, 0.1);
    EXPECT_NEAR(cap, capacity, 0.01 * capacity);
    EXPECT_TRUE(Contains(confined.report, spiral > cap ? "Sicherheit \xCE" "bnicht\xCEr gew\x84hrleistet !"
                                                       : "Sicherheit gew\x84hrleistet !"))
        << confined.report;
}

// A column too slender for its helix (s_K / r = 0.26 m per cm, lambda 52): the section checks
// refuse the confinement and the report says the helix is not taken.
TEST(MemberConfinement, SlenderColumnLosesItsHelix) {
    Member_Case t(1, 6, 4);
    Column(t, true);
    t.R(14, 5.2);
    t.Load({-1500, 0, 0, 0, 5, 0});
    ASSERT_EQ(t.Design(), 0) << t.aborts;
    EXPECT_FALSE(t.D().confined);
    EXPECT_TRUE(Contains(t.report, "umschn\x81rtes Druckglied:  Wendelbewehrung kann nicht ber\x81" "cksichtigt werden !"))
        << t.report;
}

// The newer codes know no confinement: the helix words of the record are not read.
TEST(MemberConfinement, NewerCodesTakeNoHelix) {
    Member_Case t(31, 6, 4);
    Column(t, true);
    t.Load({-1500, 0, 0, 0, 5, 0});
    ASSERT_EQ(t.Design(), 0) << t.aborts;
    EXPECT_FALSE(t.D().confined);
    EXPECT_FALSE(Contains(t.report, "umschn\x81rtes")) << t.report;
}

// The example's beam as a solid circular member 40 cm across with its helix in its design
// options (DIN 1045 (1988) page: transverse reinforcement as a helix, design integer 3; helix
// diameter 32 cm, bars 14 mm, pitch 4 cm, buckling length 1.5 m, design reals 11 to 14; B 25,
// BSt 500, helix of BSt 420), through the mesh generator: the point record carries the helix
// where the design reads it, and the design under N = -3500 kN, M = 5 kNm is the one by hand
// above (the column without the helix under N + dN, dN = 531.8 kN).
TEST(MemberConfinement, HelixOfTheExampleBeamThroughTheChain) {
    Member_Case c(1);
    std::array<double, 6> f{};
    Beam_Section_Block circle;
    circle.kind = 4, circle.h = 0.40, circle.b = 0;
    Example_Beam_Point(c, f, circle, {}, 4,
                       {{true, 3, 1}, {true, 4, 1}, {true, 5, 2}, {true, 6, 1}, {false, 1, 4}, {false, 2, 4},
                        {false, 3, 4}, {false, 4, 4}, {false, 11, 32}, {false, 12, 14}, {false, 13, 4}, {false, 14, 1.5}});
    if (::testing::Test::HasFatalFailure()) return;
    const float* r = c.run.point.reals;
    EXPECT_EQ(c.run.point.header[5], 4) << "a circle";
    EXPECT_FLOAT_EQ(r[0], 20);
    EXPECT_EQ(int(r[15]), 2) << "the helix";
    EXPECT_FLOAT_EQ(r[9], 16);
    EXPECT_FLOAT_EQ(r[11], 14);
    EXPECT_FLOAT_EQ(r[13], 4);
    EXPECT_FLOAT_EQ(r[14], 1.5);
    EXPECT_EQ(int(r[25]), 1);
    EXPECT_EQ(int(r[27]), 1);
    c.Load({-3500, 0, 0, 0, 5, 0});
    ASSERT_EQ(c.Design(), 0) << c.aborts;
    ASSERT_TRUE(c.D().confined) << c.aborts << c.report;
    const double dN = ((std::numbers::pi * 0.0256 - std::numbers::pi * 0.04) * 17500 + 1.2 * 1624.9) / 2.1 *
                      (1 - 8 * 10.5 / 7350 / 0.32);
    Member_Case plain(1, c.run.point.header[7], 4);
    for (int i = 0; i < 230; ++i) plain.run.point.reals[i] = r[i];
    plain.R(15, 1);
    plain.Load({-3500 + dN, 0, 0, 0, 5, 0});
    ASSERT_EQ(plain.Design(), 0) << plain.aborts;
    EXPECT_FALSE(plain.D().confined);
    ASSERT_GT(plain.V(0, MR_REQ), 1) << plain.report;
    EXPECT_NEAR(c.V(0, MR_REQ), plain.V(0, MR_REQ), 0.01 * plain.V(0, MR_REQ)) << c.report;
    EXPECT_TRUE(Contains(c.report, "umschn\x81rtes Druckglied:  A\xCE\\w\xCEr\xBB\xCE\\sw\xCEr = 1624.9 kN")) << c.report;
}

} // namespace
