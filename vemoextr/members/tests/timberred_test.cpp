#include "vemoextr/members/timberred.h"

#include "vemoextr/members/timbercheck.h"

#include <gtest/gtest.h>

namespace {

struct Reduced {
    double dw = 9, dh = 9, sy = 9, sz = 9;
    int32_t mask = -1;
    int result = -1;
};

Reduced reduce(int notchSide, double notch, int exposure, int method, double t, double top = 0, double left = 0,
               double bottom = 0, double right = 0, int on = 1) {
    Reduced r;
    r.result = Timber_Residual_Section(on, notchSide, notch, exposure, method, t, top, left, bottom, right, &r.dw,
                                       &r.dh, &r.sy, &r.sz, &r.mask);
    return r;
}

} // namespace

// Residual rectangles by hand: each charred or notched side takes its depth off the width or
// height and moves the centroid by half of it away from that side.
TEST(TimberReduction, ResidualSections) {
    const struct {
        int side;
        double notch;
        int exposure, method;
        double t, top, left, bottom, right;
        double dw, dh, sy, sz;
        int32_t mask;
        int result;
    } rows[] = {
        {2, 4.0, 0, 1, 2.0, 0, 0, 0, 0, -8.0, -4.0, 2.0, 0.0, 15, 1},      // notch left, four sides
        {0, 0.0, 1, 2, 1.8, 0, 0, 0, 0, -5.0, -2.5, 0.0, 1.25, 14, 1},     // +0.7, top protected
        {0, 0.0, 2, 1, 1.0, 0, 0, 0, 0, -1.0, -2.0, -0.5, 0.0, 13, 1},     // left protected
        {0, 0.0, 3, 1, 1.0, 0, 0, 0, 0, -2.0, -1.0, 0.0, -0.5, 11, 1},     // bottom protected
        {0, 0.0, 4, 1, 1.0, 0, 0, 0, 0, -1.0, -2.0, 0.5, 0.0, 7, 1},       // right protected
        {1, 3.0, -1, 1, 0.0, 0, 0, 0, 0, 0.0, -3.0, 0.0, -1.5, 0, 1},      // notch on top only
        {3, 3.0, 0, 1, 0.0, 0, 0, 0, 0, 0.0, -3.0, 0.0, 1.5, 0, 1},        // no charring depth
        {5, 3.0, 0, 1, 0.0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0, 0},         // no such side
        {4, -1.0, 7, 1, 2.0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0, 0},        // no depth, unknown kind
        {0, 0.0, 1000, 1, 0.0, 2.0, 0, 0, 0, 0.0, -2.0, 0.0, -1.0, 1, 1},  // top alone
        {0, 0.0, 1000, 2, 0.0, 0, 1.3, 0, 0.3, -3.0, 0.0, 0.5, 0.0, 10, 1},
        {0, 0.0, 1000, 1, 5.0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0, 0},      // uniform depth not read
    };
    for (const auto& w : rows) {
        const Reduced r = reduce(w.side, w.notch, w.exposure, w.method, w.t, w.top, w.left, w.bottom, w.right);
        SCOPED_TRACE(testing::Message() << "side " << w.side << " kind " << w.exposure);
        EXPECT_NEAR(r.dw, w.dw, 1e-12);
        EXPECT_NEAR(r.dh, w.dh, 1e-12);
        EXPECT_NEAR(r.sy, w.sy, 1e-12);
        EXPECT_NEAR(r.sz, w.sz, 1e-12);
        EXPECT_EQ(r.mask, w.mask);
        EXPECT_EQ(r.result, w.result);
    }
    const Reduced off = reduce(2, 4.0, 0, 1, 2.0, 0, 0, 0, 0, 0);
    EXPECT_EQ(off.result, 0);
    EXPECT_EQ(off.dw, 0.0);
    EXPECT_EQ(off.mask, 0);
    // Every output is optional.
    EXPECT_EQ(Timber_Residual_Section(1, 2, 4.0, 0, 1, 2.0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr), 1);

    double dw = 0, dh = 0, sy = 0, sz = 0;
    EXPECT_EQ(Timber_Residual_Section_Uniform(1, 2, 4.0, 0, 1, 2.0, &dw, &dh, &sy, &sz), 1);
    EXPECT_DOUBLE_EQ(dw, -8.0);
    EXPECT_DOUBLE_EQ(sy, 2.0);
    EXPECT_EQ(Timber_Residual_Section_Uniform(1, 0, 0.0, 1000, 1, 2.0, &dw, &dh, &sy, &sz), 0);
    EXPECT_DOUBLE_EQ(dw, 0.0);
}

// EN 1995-1-2 4.2.3: k_mod,fi = 1 - (p/A_r)/200 (bending), /125 (compression), /330 (tension),
// p/A_r in 1/m; DIN 1052-2008 with 225, 125, 333. b = 20, h = 40 cm on three sides: p = 1.0 m,
// A_r = 0.08 m², p/A_r = 12.5 1/m.
TEST(TimberReduction, FireStrengthsByReducedProperties) {
    double fm = 0, fc = 0, ft = 0;
    ASSERT_EQ(Timber_Fire_Strengths_EC5(1, 3, 1, 0, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fm / 24.0, 1.0 - 12.5 / 200.0, 1e-12);
    EXPECT_NEAR(fm / 24.0, 0.9375, 1e-12);
    EXPECT_NEAR(fc / 21.0, 0.9, 1e-12);
    EXPECT_NEAR(ft / 14.0, 0.9621, 5e-5);
    ASSERT_EQ(Timber_Fire_Strengths_2008(1, 3, 3, 0, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fm / 24.0, 0.9444, 5e-5);
    EXPECT_NEAR(fc / 21.0, 0.9, 1e-12);
    EXPECT_NEAR(ft / 14.0, 0.9625, 5e-5);
    // k_fi: solid timber 1.25, glulam 1.15 (kind 0: p = 2(b + h) = 120 cm, 15 1/m).
    ASSERT_EQ(Timber_Fire_Strengths_EC5(1, 0, 0, 0, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fm, 24.0 * 1.25 * (1.0 - 15.0 / 200.0), 1e-12);
    ASSERT_EQ(Timber_Fire_Strengths_2008(1, 2, 2, 0, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fm, 24.0 * 1.15 * (1.0 - 100.0 * 80.0 / 800.0 / 225.0), 1e-12);
    ASSERT_EQ(Timber_Fire_Strengths_EC5(1, 4, 1000, 1 | 8, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fc, 21.0 * 1.1 * (1.0 - 100.0 * 60.0 / 800.0 / 125.0), 1e-12);
    // Method 2: k_fi alone.
    ASSERT_EQ(Timber_Fire_Strengths_EC5(2, 2, 0, 0, 0.0, 0.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(fm, 24.0 * 1.15, 1e-12);
    ASSERT_EQ(Timber_Fire_Strengths_2008(2, 4, 0, 0, 40.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 0);
    EXPECT_NEAR(ft, 14.0, 1e-12);
    // A negative factor (1 x 1 cm on four sides: p/A_r = 400 1/m) and a missing dimension.
    EXPECT_EQ(Timber_Fire_Strengths_EC5(1, 0, 0, 0, 1.0, 1.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 2);
    EXPECT_DOUBLE_EQ(fm, 24.0 * 0.0001);
    EXPECT_DOUBLE_EQ(fc, 21.0 * 0.0001);
    EXPECT_DOUBLE_EQ(ft, 14.0 * 0.0001);
    EXPECT_EQ(Timber_Fire_Strengths_2008(1, 0, 0, 0, 0.0, 20.0, 24.0, 21.0, 14.0, &fm, &fc, &ft), 1);
    EXPECT_DOUBLE_EQ(fm, 24.0 * 0.0001);
}

TEST(TimberReduction, FireRecordOfADesignRecord) {
    Timber_Design_Record d;
    Timber_Design_Defaults(&d);
    d.flags = TIMBER_EN1995;
    d.exposure = 1;
    d.depth = 2.0;
    d.fmzk = 24.0;
    d.fc0k = 21.0;
    d.ft0k = 14.0;
    d.kcy = 0.8;
    Timber_Fire_Record r;
    ASSERT_EQ(Build_Timber_Fire_Record(&d, 1, 24.0f, 42.0f, &r), 1);
    // Residual 20 x 40 cm as above, k_fi 1.25.
    EXPECT_DOUBLE_EQ(r.dims[0], 20.0);
    EXPECT_DOUBLE_EQ(r.dims[1], 40.0);
    EXPECT_DOUBLE_EQ(r.ez, 1.0);
    EXPECT_NEAR(r.fmy, 24.0 * 1.25 * 0.9375, 1e-12);
    EXPECT_EQ(r.fmy, r.fmz);
    EXPECT_NEAR(r.fc, 21.0 * 1.25 * 0.9, 1e-12);
    EXPECT_EQ(r.fv, 0.0);
    EXPECT_EQ(r.kcy, 0.8);
    EXPECT_EQ(r.mask, 14);
    EXPECT_EQ(r.sectionType, 1);
    EXPECT_EQ(Build_Timber_Fire_Record(&d, 0, 24.0f, 42.0f, &r), 0);
    EXPECT_EQ(Build_Timber_Fire_Record(&d, 1, 24.0f, 42.0f, nullptr), 0);
    d.depth = 12.0;  // nothing left of the width
    EXPECT_EQ(Build_Timber_Fire_Record(&d, 1, 24.0f, 42.0f, &r), 0);
}
