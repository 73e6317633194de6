// The timber record " 31 81" of the frame calculation input: the whole text of a rectangle with
// every value worked by hand, the layout of 31 integers and 81 reals, haunched, T and D18
// sections, camber ordinates along a member chain, burnt sections and the annex's limits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbset.h"
#include "kwint/memberdata/kwtimbwrite.h"
#include "kwint/memberdata/tests/timber_fixture.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"

using timbertest::Rect;
using timbertest::Written;

namespace {

std::string Record(Frame_Section& s) {
    return Written([&](FILE* f) { Write_Timber_Record(f, &s); });
}

// The numbers after the header: 31 integers, then 81 reals.
std::vector<double> Numbers(const std::string& text) {
    std::istringstream in(text.substr(text.find('\n') + 1));
    std::vector<double> v;
    for (std::string t; in >> t;) v.push_back(std::atof(t.c_str()));
    return v;
}
double Int(const std::vector<double>& v, int item) {
    return v.at(size_t(item - 1));
}
double Real(const std::vector<double>& v, int item) {
    return v.at(size_t(31 + item - 1));
}

class TimberRecord : public ::testing::Test {
  protected:
    EC5_Record keep{};
    Ec5_Deflection_Limits limits;
    void SetUp() override {
        keep = *Get_NAD_EC5();
        limits = Ec5_Limits();
        Set_Frame_Member_Lengths(4, 0, 0);
    }
    void TearDown() override {
        *Get_NAD_EC5() = keep;
        Ec5_Limits() = limits;
    }
};

// C24 20 x 10 with the defaults, a member of 4 m alone. DIN: k_red 0.7 (within 4:1), l_c = 4 m,
// the limits 300, 200, 200 of the global settings, the fire factors 1 (no stability check).
// EC5: k_h 1.0 from the depth 200 mm, (150/100)^0.2 = 1.084472 from the width, k_cr 0.67 of
// the annex's rule 1, k_shape 1 + 0.15 x 2 = 1.3, limits 300, 200, 300 of the annex. Fire after
// 30 min: residual 15.2 x 5.2, p/A_r = 51.619; fm,d = 24 x (1 - 51.619/200) x 1.25 = 22.257085,
// fc,0,d = 21 x (1 - 51.619/125) x 1.25 = 15.409919, ft,0,d = 14 x (1 - 51.619/330) x 1.25 =
// 14.762606 (C24 ft,0,k 14); reduced cross-section 13.8 x 3.8 with k_mod,fi 1: 30, 26.25, 17.5.
TEST_F(TimberRecord, WholeTextOfARectangle) {
    Frame_Section s = Rect(20, 10);
    const std::string want =
        " 31 81\n"
        "   1 1 1 0 0 0 1 1 1 0 0 0 0 1 0 5 0 0\n"
        " 0 0 1 1 0 0 0 0 1 4 5 0 1\n"
        "   1.000000 0.700000 24.000000 14.000000 21.000000 2.000000 0.000000 0.000000 1.000000 1.000000 1.000000\n"
        "   1.000000 1.300000 4.000000 300.000000 200.000000 200.000000 4.000000 300.000000 200.000000 200.000000\n"
        "   0.000000 0.000000 0.000000 2.400000 1.000000 1.000000 1.000000 1.000000\n"
        " 0.700000 24.000000 14.000000 21.000000 4.000000 1.000000 1.084472 1.000000 0.670000 0.670000 1.300000"
        " 0.000000 0.000000 1.000000 1.000000 1.000000\n"
        "   1.000000 1.300000 4.000000 300.000000 200.000000 300.000000 4.000000 300.000000 200.000000 300.000000\n"
        "   0.000000 0.000000 0.000000 2.400000\n"
        " 1.000000 1.000000 1.000000 1.000000 15.200000 5.200000 22.257085 15.409919 14.762606\n"
        " 1.000000 1.000000 1.000000 1.000000 13.800000 3.800000 30.000000 26.250000 17.500000\n"
        " 0.000000 0.000000 0.000000 0.000000\n";
    EXPECT_EQ(Record(s), want);
    EXPECT_EQ(Numbers(want).size(), 112u);
}

TEST_F(TimberRecord, HaunchedRectangleUsesTheMeans) {
    Frame_Section s = Rect(20, 10);
    s.haunched = 1, s.end[0] = 30;
    s.ec5.fire_exposure = 1; // top protected
    const auto v = Numbers(Record(s));
    ASSERT_EQ(v.size(), 112u);
    EXPECT_EQ(Real(v, 2), 0.7);   // both ends within 4:1
    EXPECT_EQ(Real(v, 35), 1.0);  // k_h from the larger depth, 300 mm
    EXPECT_EQ(Real(v, 40), 1.3);  // k_shape the smaller of 1.3 and 1.45
    // Fire of the mean depth 25, top protected: h_r = 25 - 2.4, b_r = 10 - 4.8; h_i = 22.6 - 0.7.
    EXPECT_NEAR(Real(v, 64), 22.6, 1e-6);
    EXPECT_NEAR(Real(v, 65), 5.2, 1e-6);
    EXPECT_NEAR(Real(v, 73), 21.9, 1e-6);
    EXPECT_NEAR(Real(v, 79), (22.6 - 25) / 2, 1e-6);
    EXPECT_NEAR(Real(v, 81), (21.9 - 25) / 2, 1e-6);
}

// A T of timber: notches and fire written as off, the record keeps them for a later rectangle,
// and the Eurocode 5 fire part is 22 zeros.
TEST_F(TimberRecord, ATSectionWritesNoNotchesNoFireAndTwentyTwoZeros) {
    Frame_Section s = Rect(30, 20);
    s.timber_shape = 1, s.start[2] = 10, s.start[6] = 5;
    s.din.notch_start = 2, s.din.notch_end = 1, s.din.fire_check = 1, s.ec5.fire_check = 1;
    const std::string text = Record(s);
    const auto v = Numbers(text);
    ASSERT_EQ(v.size(), 112u);
    for (int item : {5, 6, 10, 17, 19, 20, 23}) EXPECT_EQ(Int(v, item), 0) << item;
    EXPECT_EQ(Real(v, 7), 0.0);
    EXPECT_EQ(Real(v, 41), 0.0);
    EXPECT_EQ(Real(v, 30), 1.0); // k_m of a section that is not a plain rectangle
    const std::string tail = " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n 0.0 0.0 0.0 0.0\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(s.din.notch_start, 2);
    EXPECT_EQ(s.din.fire_check, 1);
    EXPECT_EQ(s.ec5.fire_check, 1);
    // As a rectangle again it writes them.
    s.timber_shape = 0;
    const auto r = Numbers(Record(s));
    EXPECT_EQ(Int(r, 5), 2);
    EXPECT_EQ(Int(r, 10), 1);
    EXPECT_EQ(Int(r, 23), 1);
    EXPECT_EQ(Real(r, 7), 3.0);
}

TEST_F(TimberRecord, MaterialAndClassCodes) {
    Frame_Section s = Rect(20, 10, 1, 0); // D18
    auto v = Numbers(Record(s));
    EXPECT_EQ(Int(v, 15), 1);
    EXPECT_EQ(Int(v, 16), 6);
    EXPECT_EQ(Int(v, 28), 5);
    EXPECT_EQ(Int(v, 29), 6);
    s.timber_class = 2; // D30 becomes 0
    v = Numbers(Record(s));
    EXPECT_EQ(Int(v, 16), 0);
    EXPECT_EQ(Int(v, 29), 0);
    s = Rect(20, 10, 4, 3);
    v = Numbers(Record(s));
    EXPECT_EQ(Int(v, 15), 8);
    EXPECT_EQ(Int(v, 28), 8);
    EXPECT_NEAR(Real(v, 47), Get_NAD_EC5()->gamma_m_glulam, 1e-6);
    // A DIN 1052:88 material: 3 in both parts, the first integer 0.
    s.timber_generation = 1;
    v = Numbers(Record(s));
    EXPECT_EQ(Int(v, 1), 0);
    EXPECT_EQ(Int(v, 15), 3);
    EXPECT_EQ(Int(v, 28), 3);
}

// Camber w_c on the parabola 4 w_c x (L - x)/L² over the chain.
TEST_F(TimberRecord, CamberOrdinatesAlongTheChain) {
    Frame_Section s = Rect(20, 10);
    s.din.camber = 2, s.ec5.camber = 2;
    struct Case {
        double member, chain, start, a, b, c;
    } cases[] = {{4, 4, 0, 0, 2, 0}, {4, 8, 0, 0, 1.5, 2}, {4, 8, 4, 2, 1.5, 0}, {0, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        Set_Frame_Member_Lengths(c.member, c.chain, c.start);
        const auto v = Numbers(Record(s));
        for (int base : {22, 56}) {
            EXPECT_NEAR(Real(v, base), c.a, 1e-6) << c.chain << " " << c.start;
            EXPECT_NEAR(Real(v, base + 1), c.b, 1e-6) << c.chain << " " << c.start;
            EXPECT_NEAR(Real(v, base + 2), c.c, 1e-6) << c.chain << " " << c.start;
        }
    }
}

TEST_F(TimberRecord, BurntSectionGivesTinyFireFactors) {
    Frame_Section s = Rect(20, 10);
    s.din.buckling_n = 1, s.din.ltb_check = 1, s.din.charring_depth = 6;
    s.din.l_ef_ltb = 12; // lambda_rel,m about 1.0
    const auto v = Numbers(Record(s));
    EXPECT_NEAR(Real(v, 26), 0.0001, 1e-9);
    EXPECT_NEAR(Real(v, 27), 1.0, 1e-9); // buckling about m not checked
    EXPECT_NEAR(Real(v, 28), 0.0001, 1e-9);
    EXPECT_NEAR(Real(v, 29), 0.0001, 1e-9);
    // The cold factors: k_c,z of l_ef 1 x 4 m about the n-axis (b = 10), LTB about axis 1 (I1 > I2).
    EXPECT_LT(Real(v, 9), 1.0);
    EXPECT_LT(Real(v, 11), 1.0);
    EXPECT_EQ(Real(v, 12), 1.0);
}

TEST_F(TimberRecord, LimitsFollowTheAnnexWhenFlagged) {
    EC5_Record* nad = Get_NAD_EC5();
    const double mine[6] = {400, 180, 250, 120, 350, 175};
    for (int i = 0; i < 6; ++i) nad->deflection[i] = mine[i];
    Ec5_Limits().limits_from_nad = 1;
    for (double& w : Ec5_Limits().w) w = 999;
    Frame_Section s = Rect(20, 10);
    s.ec5.cantilever_m = 1;
    auto v = Numbers(Record(s));
    EXPECT_EQ(Real(v, 49), 400);
    EXPECT_EQ(Real(v, 50), 250);
    EXPECT_EQ(Real(v, 51), 350);
    EXPECT_EQ(Real(v, 53), 180);
    EXPECT_EQ(Real(v, 54), 120);
    EXPECT_EQ(Real(v, 55), 175);
    Ec5_Limits().limits_from_nad = 0;
    for (double& w : Ec5_Limits().w) w = 999;
    v = Numbers(Record(s));
    EXPECT_EQ(Real(v, 49), 999);
}

} // namespace
