#include "vemoextr/members/steelplate.h"
#include "vemoextr/members/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double Sampled_Mises(const double* forces, double d, double* at)
{
    const double k = 100.0 / d;
    const double fN = 0.001 * k, fM = 0.006 * k * k, fQ = 0.0015 * k;
    double best = -1.0;
    const int n = 100000;
    for (int i = 0; i <= n; ++i) {
        const double z = -1.0 + 2.0 * i / n;
        const double a = fN * forces[0] + fM * forces[5] * z;
        const double b = fN * forces[1] + fM * forces[6] * z;
        const double c = fN * forces[2] + fM * forces[7] * z;
        const double p = 1.0 - z * z;
        const double qx = fQ * forces[3] * p, qy = fQ * forces[4] * p;
        const double v = a * a + b * b - a * b + 3.0 * (c * c + qx * qx + qy * qy);
        if (v > best) {
            best = v;
            *at = z;
        }
    }
    return std::sqrt(best);
}

} // namespace

TEST(SteelPlate, StressesOverTheThicknessByHand)
{
    // d = 1 cm: n/t, 6 m/t², 1.5 q/t in MN/m².
    struct Case {
        double f[8];
        double sx1, sx2, txz, sv, zsv;
    } cases[] = {
        {{100, 0, 0, 0, 0, 0, 0, 0}, 10, 10, 0, 10, 1},
        {{0, 0, 0, 0, 0, 1, 0, 0}, -60, 60, 0, 60, 1},
        {{0, 0, 0, 100, 0, 0, 0, 0}, 0, 0, 15, std::sqrt(3.0) * 15, 0},
        {{100, 0, 0, 100, 0, 0, 0, 0}, 10, 10, 15, std::sqrt(100.0 + 3 * 225.0), 0},
        {{0, 0, 0, 0, 0, -1, 0, 0}, 60, -60, 0, 60, 1},
    };
    for (const Case& c : cases) {
        Plate_Stress_State s;
        ASSERT_EQ(Calc_Plate_Stress_State(c.f, &s, 1.0), 1);
        EXPECT_NEAR(s.sx1, c.sx1, 1e-12);
        EXPECT_NEAR(s.sx2, c.sx2, 1e-12);
        EXPECT_NEAR(s.txz, c.txz, 1e-12);
        EXPECT_NEAR(s.sv, c.sv, 1e-9);
        EXPECT_NEAR(s.zsv, c.zsv, 1e-12);
    }
    Plate_Stress_State s;
    const double nq[8] = {100, 0, 0, 100, 0, 0, 0, 0};
    Calc_Plate_Stress_State(nq, &s, 1.0);
    EXPECT_NEAR(s.sv, 27.839, 1e-3); // over the faces' 10
    EXPECT_EQ(s.ztmax, 0.0);         // transverse shear governs
    EXPECT_NEAR(s.tmax, 15.0, 1e-12);
}

TEST(SteelPlate, PrincipalStressesAndPlaces)
{
    Plate_Stress_State s;
    // Pure in-plane shear 50 kN/m over 1 cm: R = 5 at both faces, equal sigma_II: place +1.
    const double f[8] = {0, 0, 50, 0, 0, 0, 0, 0};
    Calc_Plate_Stress_State(f, &s, 1.0);
    EXPECT_NEAR(s.s1_1, 5.0, 1e-12);
    EXPECT_NEAR(s.s2_2, -5.0, 1e-12);
    EXPECT_NEAR(s.R1, 5.0, 1e-12);
    EXPECT_EQ(s.zsmin, 1.0);
    EXPECT_EQ(s.zsmax, 1.0);
    EXPECT_NEAR(s.tmax, 5.0, 1e-12);
    EXPECT_EQ(s.ztmax, 1.0);
    EXPECT_NEAR(s.sabs, 5.0, 1e-12);
    // Bending: compression at face 2 under negative m_x.
    const double m[8] = {0, 0, 0, 0, 0, -1, 0, 0};
    Calc_Plate_Stress_State(m, &s, 2.0); // 6 * 1e4/4 * 0.001... = 15
    EXPECT_NEAR(s.smin, -15.0, 1e-12);
    EXPECT_EQ(s.zsmin, 1.0);
    EXPECT_NEAR(s.smax, 15.0, 1e-12);
    EXPECT_EQ(s.zsmax, -1.0);
}

TEST(SteelPlate, ZeroThicknessGivesZeros)
{
    Plate_Stress_State s;
    const double f[8] = {100, 20, 30, 40, 50, 1, 2, 3};
    ASSERT_EQ(Calc_Plate_Stress_State(f, &s, 0.0), 1);
    EXPECT_EQ(s.sv, 0.0);
    EXPECT_EQ(s.smax, 0.0);
    EXPECT_EQ(s.tmax, 0.0);
    Plate_Utilisation u;
    const double lim[4] = {213.6, 213.6, 123.3, 213.6};
    ASSERT_EQ(Calc_Plate_Utilisation(0x31c, lim, &s, &u), 1);
    EXPECT_EQ(u.U, 0.0);
}

TEST(SteelPlate, CardanoMaximumEqualsSampling)
{
    std::mt19937 rng(72);
    std::uniform_real_distribution<double> n(-500, 500), q(-300, 300), m(-3, 3);
    for (int k = 0; k < 40; ++k) {
        double f[8] = {n(rng), n(rng), n(rng), q(rng), q(rng), m(rng), m(rng), m(rng)};
        if (k % 4 == 0) f[5] = f[6] = f[7] = m(rng) * 0.01; // shear-dominated sets
        Plate_Stress_State s;
        Calc_Plate_Stress_State(f, &s, 1.5);
        double at = 0;
        const double sampled = Sampled_Mises(f, 1.5, &at);
        // the sampling misses the maximum by O(h²) of the curvature; 1e-9 relative on the square
        EXPECT_NEAR(s.sv, sampled, 1e-9 * sampled + 1e-9) << "set " << k;
        EXPECT_GE(s.sv, sampled - 1e-12);
    }
}

TEST(SteelPlate, UtilisationTable)
{
    // state: faces sigma_min -100 at face 2, sigma_max 50 at face 1, tau 30, sv 120 at 0.3
    Plate_Stress_State s = {};
    s.smin = -100;
    s.zsmin = 1;
    s.smax = 50;
    s.zsmax = -1;
    s.tmax = 30;
    s.ztmax = 0;
    s.sv = 120;
    s.zsv = 0.3;
    const double lim[4] = {200, 100, 50, 150};
    struct Case {
        int32_t flags;
        double lim0;
        double UD, UZ, Ut, Uv, U, Us, zeta;
    } cases[] = {
        {0x4, 200, 0.5, 0.5, 0, 0, 0.5, 0.5, 1},           // equal: compression keeps its place
        {0x100, 200, 0.5, 0, 0, 0, 0.5, 0.5, 1},
        {0x200, 200, 0, 0.5, 0, 0, 0.5, 0.5, -1},
        {0x8, 200, 0, 0, 0.6, 0, 0.6, 0, 0},
        {0x10, 200, 0, 0, 0, 0.8, 0.8, 0, 0.3},
        {0x31c, 200, 0.5, 0.5, 0.6, 0.8, 0.8, 0.5, 0.3},
        {0x4, 0, 0, 0.5, 0, 0, 0.5, 0.5, -1},             // limit 0: compression off
        {0, 200, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        double l[4] = {c.lim0, lim[1], lim[2], lim[3]};
        Plate_Utilisation u;
        ASSERT_EQ(Calc_Plate_Utilisation(c.flags, l, &s, &u), 1);
        EXPECT_NEAR(u.UD, c.UD, 1e-12) << c.flags;
        EXPECT_NEAR(u.UZ, c.UZ, 1e-12) << c.flags;
        EXPECT_NEAR(u.Ut, c.Ut, 1e-12) << c.flags;
        EXPECT_NEAR(u.Uv, c.Uv, 1e-12) << c.flags;
        EXPECT_NEAR(u.U, c.U, 1e-12) << c.flags;
        EXPECT_NEAR(u.Us, c.Us, 1e-12) << c.flags;
        EXPECT_EQ(u.zeta, c.zeta) << c.flags;
    }
    // a positive sigma_min has no compression ratio
    s.smin = 10;
    Plate_Utilisation u;
    Calc_Plate_Utilisation(0x4, lim, &s, &u);
    EXPECT_EQ(u.UD, 0.0);
    EXPECT_EQ(Calc_Plate_Utilisation(0x4, nullptr, &s, &u), 0);
    EXPECT_EQ(Calc_Plate_Utilisation(0x4, lim, nullptr, &u), 0);
}

TEST(SteelPlate, PointCheckWithTheGradeStrengths)
{
    // S235 of EN 1993 (code 0x10001), d = 1 cm: f_y = 235, gamma 1.1, limits 213.6 / 123.4.
    Steel_Plate_Params p = {1.0, 0x31c, 0x10001, 1.1};
    const double f[8] = {1000, 0, 0, 0, 0, 0, 0, 0}; // 100 MN/m²
    Plate_Stress_State s;
    Plate_Utilisation u;
    ASSERT_EQ(Check_Steel_Plate_Point(&p, f, &s, &u), 1);
    const double fy = Get_Steel_Grade_Value(0x10001, 10.0);
    EXPECT_NEAR(u.UZ, 100.0 / (fy / 1.1), 1e-12);
    EXPECT_NEAR(u.Uv, 100.0 / (fy / 1.1), 1e-12);
    EXPECT_EQ(Check_Steel_Plate_Point(nullptr, f, &s, &u), 0);
    Steel_Plate_Params unknown = {1.0, 0x31c, 0x10000 | 999, 1.1};
    EXPECT_EQ(Check_Steel_Plate_Point(&unknown, f, &s, &u), 0);
}
