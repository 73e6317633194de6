// Settlement influence function of layered soil against the half-space of Boussinesq, layer
// identities and the table rules.
#include "soilkern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Soil_Layer {
    int32_t kind;
    float E, nu, h;
};

// The input phase of a run: the layers, then the end of the input.
void Input(const std::vector<Soil_Layer>& layers) {
    Soil_Kernel_Clear();
    const int32_t n = static_cast<int32_t>(layers.size());
    SOIL_INPUT_BEGIN(&n);
    for (const Soil_Layer& l : layers) {
        const float v[3] = {l.E, l.nu, l.h};
        EXPECT_EQ(SOIL_INPUT_LAYER(&l.kind, v), 1);
    }
    SOIL_INPUT_END();
}

// Kernel set-up for a point load and the direct settlement at r.
double Point_Settlement(double r) {
    const double zero = 0, tol = 1e-6;
    SOIL_KERNEL_SETUP(&zero, &tol);
    return Soil_Settlement(r);
}

struct Soil_Kernel : ::testing::Test {
    void TearDown() override { Soil_Kernel_Clear(); }
};

} // namespace

TEST_F(Soil_Kernel, BesselFunctionsOfTheRationalApproximations) {
    // independent values of the standard library; the approximations hold to about 1e-8
    for (double x : {0.0, 0.3, 1.0, 2.404825557695773, 5.0, 7.9, 8.1, 12.5, 30.0, 250.0}) {
        EXPECT_NEAR(Soil_J0(x), std::cyl_bessel_j(0.0, x), 2e-8) << x;
        EXPECT_NEAR(Soil_J1(x), std::cyl_bessel_j(1.0, x), 2e-8) << x;
        EXPECT_NEAR(Soil_J1(-x), -std::cyl_bessel_j(1.0, x), 2e-8) << x;
    }
}

TEST_F(Soil_Kernel, OneLayerTendsToTheHalfSpaceNearTheLoad) {
    const double E = 30000, nu = 0.3, H = 10;
    Input({{1, float(E), float(nu), float(H)}});
    const Soil_Kernel_Info k = Soil_Kernel_State();
    ASSERT_TRUE(k.finalised);
    EXPECT_EQ(k.layers, 1);
    EXPECT_DOUBLE_EQ(k.H, H);
    // the half-space limit before normalisation: (1 - nu^2) / (pi E)
    EXPECT_NEAR(k.c_inf * k.d, (1 - nu * nu) / (M_PI * E), 1e-6 * (1 - nu * nu) / E);
    EXPECT_LT(k.k_star, 1e29);
    // close to the load the layer acts as the half-space: 9.66e-6 / r per kN
    const double r = 0.001 * H;
    const double w = Point_Settlement(r), boussinesq = (1 - nu * nu) / (M_PI * E * r);
    EXPECT_NEAR(boussinesq * r, 9.66e-6, 0.005e-6);
    EXPECT_NEAR(w, boussinesq, 0.01 * boussinesq);
    // the rigid base takes settlement off further away, and far off there is next to none
    for (double x : {0.1, 0.5, 1.0}) {
        const double wx = Point_Settlement(x * H);
        EXPECT_LT(wx, (1 - nu * nu) / (M_PI * E * x * H)) << x;
        EXPECT_GT(wx, 0) << x;
    }
    for (double x : {2.0, 5.0})
        EXPECT_LT(std::fabs(Point_Settlement(x * H)), 0.05 * (1 - nu * nu) / (M_PI * E * x * H));
}

TEST_F(Soil_Kernel, TwoIdenticalLayersAreOneLayerOfTheirThickness) {
    const double E = 30000, nu = 0.3;
    Input({{1, float(E), float(nu), 8.0f}});
    std::vector<double> one;
    const std::vector<double> r = {0.05, 0.4, 2.0, 6.0, 12.0};
    for (double x : r)
        one.push_back(Point_Settlement(x));
    Input({{1, float(E), float(nu), 3.0f}, {1, float(E), float(nu), 5.0f}});
    for (size_t i = 0; i < r.size(); ++i) {
        const double w = Point_Settlement(r[i]);
        EXPECT_NEAR(w, one[i], 1e-4 * std::fabs(one[0])) << r[i];
    }
    // the same layer by its constrained modulus Es = E (1 - nu) / ((1 + nu)(1 - 2 nu))
    const double Es = E * (1 - nu) / ((1 + nu) * (1 - 2 * nu));
    Input({{2, float(Es), float(nu), 8.0f}});
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_NEAR(Point_Settlement(r[i]), one[i], 1e-4 * std::fabs(one[0])) << r[i];
}

TEST_F(Soil_Kernel, IncompressibleLayerKeepsFiniteSettlements) {
    const double E = 30000;
    Input({{1, float(E), 0.5f, 6.0f}});
    const Soil_Kernel_Info k = Soil_Kernel_State();
    EXPECT_NEAR(k.c_inf * k.d, 0.75 / (M_PI * E), 1e-9 / E);
    for (double r : {0.01, 0.5, 3.0}) {
        const double w = Point_Settlement(r);
        EXPECT_TRUE(std::isfinite(w)) << r;
        EXPECT_GT(w, 0) << r;
    }
    EXPECT_NEAR(Point_Settlement(0.006), 0.75 / (M_PI * E * 0.006),
                0.01 * 0.75 / (M_PI * E * 0.006));
}

TEST_F(Soil_Kernel, StifferLowerLayerLowersTheFarSettlement) {
    Input({{1, 20000.0f, 0.3f, 3.0f}, {1, 20000.0f, 0.3f, 7.0f}});
    const double soft_near = Point_Settlement(0.05), soft_far = Point_Settlement(4.0);
    Input({{1, 20000.0f, 0.3f, 3.0f}, {1, 200000.0f, 0.3f, 7.0f}});
    const double stiff_near = Point_Settlement(0.05), stiff_far = Point_Settlement(4.0);
    EXPECT_LT(stiff_far, 0.8 * soft_far);
    // near the load the top layer governs
    EXPECT_NEAR(stiff_near, soft_near, 0.05 * soft_near);
}

TEST_F(Soil_Kernel, TableInterpolatesClampsSmallDistancesAndEndsAtItsCutOff) {
    const double H = 10;
    Input({{1, 30000.0f, 0.3f, float(H)}});
    const double r0 = 0.5, tol = 1e-6, rmin = 0.05, rmax = 80, cut = 1e-4;
    const int32_t count = 500, flags = 0;
    SOIL_KERNEL_SETUP(&r0, &tol);
    SOIL_KERNEL_TABLE(&rmin, &rmax, &count, &cut, &flags);
    const Soil_Kernel_Info k = Soil_Kernel_State();
    ASSERT_TRUE(k.table);
    // between table points the value is the direct one within the interpolation error
    for (double r : {0.3, 1.7, 6.0}) {
        const double w = Soil_Settlement(r);
        EXPECT_NEAR(SOIL_KERNEL_VALUE(&r), w, 0.003 * std::fabs(w)) << r;
    }
    // a distance below 1e-5 H is evaluated there
    const double tiny = 1e-7, at = 1e-5 * H;
    EXPECT_DOUBLE_EQ(SOIL_KERNEL_VALUE(&tiny), SOIL_KERNEL_VALUE(&at));
    // beyond the cut-off exactly 0
    const double c = SOIL_KERNEL_CUTOFF();
    ASSERT_LT(c, 1e29);
    const double beyond = c * 1.001, far = 1e6;
    EXPECT_EQ(SOIL_KERNEL_VALUE(&beyond), 0.0);
    EXPECT_EQ(SOIL_KERNEL_VALUE(&far), 0.0);
    const double inside = c * 0.5;
    EXPECT_NE(SOIL_KERNEL_VALUE(&inside), 0.0);
}

TEST_F(Soil_Kernel, RefusedLayersAreNotAppended) {
    Soil_Kernel_Clear();
    const int32_t n = 4, one = 1, two = 2, three = 3;
    SOIL_INPUT_BEGIN(&n);
    const float badE[3] = {0, 0.3f, 2}, badNu[3] = {30000, -0.1f, 2}, good[3] = {30000, 0.3f, 2};
    EXPECT_EQ(SOIL_INPUT_LAYER(&one, badE), 0);
    EXPECT_EQ(SOIL_INPUT_LAYER(&two, badNu), 0);
    EXPECT_EQ(SOIL_INPUT_LAYER(&three, good), 0);
    EXPECT_EQ(SOIL_INPUT_LAYER(&one, good), 1);
    SOIL_INPUT_END();
    EXPECT_EQ(Soil_Kernel_State().layers, 1);
    EXPECT_DOUBLE_EQ(Soil_Kernel_State().input_sum, 2.0);
    // closed: nothing more is taken
    EXPECT_EQ(SOIL_INPUT_LAYER(&one, good), 0);
    EXPECT_EQ(Soil_Kernel_State().layers, 1);
}

TEST_F(Soil_Kernel, WithoutLayersEveryValueIsZero) {
    Soil_Kernel_Clear();
    const double r = 1, zero = 0, tol = 1e-6, rmin = 0.1, rmax = 10, cut = 1e-4;
    const int32_t count = 100, flags = 0;
    SOIL_KERNEL_SETUP(&zero, &tol);
    SOIL_KERNEL_TABLE(&rmin, &rmax, &count, &cut, &flags);
    EXPECT_EQ(SOIL_KERNEL_VALUE(&r), 0.0);
    EXPECT_EQ(SOIL_KERNEL_CUTOFF(), 0.0);
}

TEST_F(Soil_Kernel, CircleLoadOnADeepLayerIsTheHalfSpaceCircle) {
    // A load of unit resultant over a circle of radius a on a layer of 130 a: the half-space
    // values of the uniformly loaded circle (centre 2 (1 - nu^2) / (pi E a), edge 2 / pi of
    // it, outside towards the point load), and on a shallow stack no far-field remainder.
    const double E = 30000, nu = 0.3, a = 0.75;
    Input({{1, float(E), float(nu), 100.0f}});
    const double tol = 1e-6;
    SOIL_KERNEL_SETUP(&a, &tol);
    const double centre = 2 * (1 - nu * nu) / (M_PI * E * a);
    EXPECT_NEAR(Soil_Settlement(1e-4), centre, 0.01 * centre);
    EXPECT_NEAR(Soil_Settlement(a), 2 / M_PI * centre, 0.015 * centre);
    const double outside = Soil_Settlement(3.0), zero = 0;
    SOIL_KERNEL_SETUP(&zero, &tol);
    const double point = Soil_Settlement(3.0); // 4 a away: (1 + a^2 / (8 r^2)) of the point
    EXPECT_NEAR(outside, point * (1 + 1.0 / 128), 0.003 * point);
    Input({{1, 30000.0f, 0.3f, 1.0f}, {1, 80000.0f, 0.3f, 1.0f}});
    SOIL_KERNEL_SETUP(&a, &tol);
    const double near = Soil_Settlement(0.1);
    ASSERT_GT(near, 0);
    for (double r : {8.0, 12.0, 20.0, 40.0})
        EXPECT_LT(std::fabs(Soil_Settlement(r)), 1e-4 * near) << r;
}

TEST_F(Soil_Kernel, SettlementsOverTheWholeSurfaceAddUpToTheCompressedLayers) {
    // A unit pressure over the whole surface compresses the layers without lateral strain:
    // the integral of w(r) 2 pi r dr is sum h / Es, Es the constrained modulus
    // E (1 - nu) / ((1 + nu) (1 - 2 nu)) of each layer, or given directly (kind 2).
    struct Case {
        std::vector<Soil_Layer> layers;
        double expected;
    };
    const double nu = 0.3, f = (1 - nu) / ((1 + nu) * (1 - 2 * nu));
    const Case cases[] = {
        {{{1, 30000.0f, 0.3f, 2.0f}, {1, 80000.0f, 0.3f, 3.0f}}, 2 / (30000 * f) + 3 / (80000 * f)},
        {{{2, 50000.0f, 0.25f, 4.0f}}, 4 / 50000.0},
        {{{1, 20000.0f, 0.3f, 1.0f}, {2, 60000.0f, 0.2f, 1.5f}, {1, 90000.0f, 0.35f, 2.0f}},
         1 / (20000 * f) + 1.5 / 60000.0 + 2 / (90000 * (1 - 0.35) / ((1 + 0.35) * (1 - 0.7)))},
    };
    for (const Case& c : cases) {
        Input(c.layers);
        const double H = Soil_Kernel_State().H;
        const double zero = 0, tol = 1e-6;
        SOIL_KERNEL_SETUP(&zero, &tol);
        // trapezoids in log r from 1e-5 H (w r is finite at the load) to 30 H
        const int N = 1500;
        const double l0 = std::log(1e-5 * H), l1 = std::log(30 * H);
        double sum = 0, prev_r = std::exp(l0), prev_f = Soil_Settlement(prev_r) * 2 * M_PI * prev_r;
        sum += prev_f * prev_r; // the disc below 1e-5 H at the value of its rim
        for (int i = 1; i <= N; ++i) {
            const double r = std::exp(l0 + (l1 - l0) * i / N);
            const double fr = Soil_Settlement(r) * 2 * M_PI * r;
            sum += 0.5 * (fr + prev_f) * (r - prev_r);
            prev_r = r, prev_f = fr;
        }
        EXPECT_NEAR(sum, c.expected, 1e-3 * c.expected) << c.layers.size();
    }
}
