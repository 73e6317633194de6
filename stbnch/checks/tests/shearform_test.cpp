// Single shear formulas against hand calculations of EN 1992-1-1 and the German annex.
#include "stbnch/checks/shearform.h"
#include "stbnch/checks/tests/shearset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

TEST(ShearFormulas, MinimumShearReinforcementRatio) {
    ShearSet en(Code::En1), de(Code::En1, true);
    struct Case {
        int kind;
        const NadEc2Params* annex;
        double fyk, expected;
    } cases[] = {
        {4, &en.annex, 500, 0.08 * std::sqrt(30.0) / 500}, // 0.000876
        {21, &en.annex, 500, 0.08 * std::sqrt(30.0) / 500},
        {4, &de.annex, 500, 0.16 * 2.9 / 500},             // 0.000928
        {3, &en.annex, 500, 0.15 * 2.9 / 500},
        {0, &en.annex, 500, 0},
        {4, &en.annex, 0.0005, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Min_Shear_Reinforcement_Ratio(c.kind, 30, 2.9, c.fyk, c.annex), c.expected, 1e-12)
            << c.kind;
    EXPECT_NEAR(Min_Shear_Reinforcement_Ratio(4, 30, 2.9, 500, &en.annex), 0.000876, 5e-7);
    EXPECT_NEAR(Min_Shear_Reinforcement_Ratio(4, 30, 2.9, 500, &de.annex), 0.000928, 5e-7);
}

TEST(ShearFormulas, LinksCarryTheShearForce) {
    // 6.13 cm²/m of B500 links at cot theta = 2.5 and z = 45 cm: 2.5 x 6.13 x 0.1 x 434.8 x 0.45.
    ShearSet s(Code::En1);
    ShearSectionRecord r = Shear_Rectangle(&s.set, 30, 50, 45);
    r.theta = std::atan(1 / 2.5) / kPi * 180;
    r.z = 45;
    const double fyd = 500 / 1.15;
    EXPECT_NEAR(Shear_Reinforcement_Resistance(&r, 6.13, 0), 300, 0.5);
    struct Case {
        double alpha, written, cot, sin;
    } cases[] = {
        {0, 90, 0, 1}, {30, 45, 1, std::sqrt(0.5)}, {60, 60, 1 / std::sqrt(3.0), std::sqrt(0.75)},
        {89.5, 89.5, 0, 1},
    };
    for (const Case& c : cases) {
        r.alpha = c.alpha;
        double V = Shear_Reinforcement_Resistance(&r, 6.13, 0);
        EXPECT_EQ(r.alpha, c.written);
        EXPECT_NEAR(V, c.sin * (2.5 + c.cot) * 6.13 * 0.001 * fyd * 45, 1e-9) << c.alpha;
    }
    // Joint reinforcement ratio 0.2 % (rough joint, mu of the annex), vertical.
    r.alpha = 90;
    double mu = s.annex.mu_joint[r.joint_kind];
    EXPECT_NEAR(Shear_Reinforcement_Resistance(&r, 0.2, 1), mu * 0.2 * 0.1 * fyd, 1e-9);
    EXPECT_EQ(Shear_Reinforcement_Resistance(&r, 0.0005, 0), 0.0);
    r.stirrup_grade = 99;
    EXPECT_EQ(Shear_Reinforcement_Resistance(&r, 6.13, 0), -1.0);
    ShearSet old(Code::Old), au(Code::Austrian);
    ShearSectionRecord ro = Shear_Rectangle(&old.set, 30, 50, 45), ra = Shear_Rectangle(&au.set, 30, 50, 45);
    EXPECT_EQ(Shear_Reinforcement_Resistance(&ro, 6.13, 0), -1.0);
    EXPECT_EQ(Shear_Reinforcement_Resistance(&ra, 6.13, 0), -1.0);
}

TEST(ShearFormulas, ResistanceWithoutLinks) {
    ShearSet s(Code::En1);
    // d 500, bw 300, rho 1 %: k = 1 + sqrt(0.4), v = 0.12 k (30)^(1/3).
    double k = 1 + std::sqrt(0.4);
    double expect = 0.12 * k * std::cbrt(30.0) * 300 * 500 / 1000;
    EXPECT_NEAR(Calc_Shear_Resistance_Without_Links(&s.set, 1, 500, 300, 1500, 0, 1, nullptr), expect, 1e-9);
    EXPECT_NEAR(expect, 91.3, 0.05);
    // d 150: k = 2; rho 3 % counts as 2 %.
    double v2 = 0.12 * 2 * std::cbrt(100 * 0.02 * 30.0) * 300 * 150 / 1000;
    EXPECT_NEAR(Calc_Shear_Resistance_Without_Links(&s.set, 0, 150, 300, 0.03 * 300 * 150, 0, 1, nullptr), v2, 1e-9);
    // rho 0.1 %: v_min = 0.035 k^1.5 fck^0.5 governs and is flagged.
    int flags = 0;
    double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    EXPECT_NEAR(Calc_Shear_Resistance_Without_Links(&s.set, 1, 500, 300, 150, 0, 1, &flags),
                vmin * 300 * 500 / 1000, 1e-9);
    EXPECT_EQ(flags, SHEAR_VMIN_GOVERNS);
    // Compression adds k1 sigma_cp: sigma_cd = -2 N/mm² gives + 0.15 x 2 x bw d.
    EXPECT_NEAR(Calc_Shear_Resistance_Without_Links(&s.set, 1, 500, 300, 1500, -2, 1, nullptr),
                expect + 0.15 * 2 * 300 * 500 / 1000, 1e-9);
    EXPECT_EQ(Calc_Shear_Resistance_Without_Links(&s.set, 1, 0, 300, 1500, 0, 1, nullptr), -1.0);
    EXPECT_EQ(Calc_Shear_Resistance_Without_Links(nullptr, 1, 500, 300, 1500, 0, 1, nullptr), -1.0);
}

TEST(ShearFormulas, UncrackedResistanceUnderHighCompression) {
    // EN 12.6.3, rectangle 30 x 50 under sigma_cp = 15 N/mm² (N = -2250 kN), V = 100 kN:
    // f_ctd = 0.85 x 0.7 x 2.9/1.5, sigma_c,lim = fcd - 2 sqrt(f_ctd (f_ctd + fcd)) = 10.13 < 15,
    // so f_cvd = sqrt(f_ctd² + sigma_cp f_ctd - ((sigma_cp - sigma_c,lim)/2)²), V = A f_cvd / 1.5.
    ShearSet s(Code::En1);
    ShearSectionRecord r = Shear_Rectangle(&s.set, 30, 50, 45);
    r.N_Ed = -2250;
    r.V_z = 100;
    r.A_sl = 0;
    const double fctd = 0.85 * 0.7 * 2.9 / 1.5, fcd = 20, scp = 15;
    const double lim = fcd - 2 * std::sqrt(fctd * (fctd + fcd));
    ASSERT_LT(lim, scp);
    const double fcvd = std::sqrt(fctd * fctd + scp * fctd - std::pow((scp - lim) / 2, 2));
    EXPECT_EQ(Calc_Uncracked_Shear_Resistance(&r), 0);
    EXPECT_NEAR(r.V_Rdc, 1500 * fcvd * 0.1 / 1.5, 1e-9);
    // Below the limit no reduction: sigma_cp = 5.
    r.N_Ed = -750;
    EXPECT_EQ(Calc_Uncracked_Shear_Resistance(&r), 0);
    EXPECT_NEAR(r.V_Rdc, 1500 * std::sqrt(fctd * fctd + 5 * fctd) * 0.1 / 1.5, 1e-9);
    // Tension reinforcement or a cracking principal stress: not applicable.
    r.A_sl = 5;
    EXPECT_EQ(Calc_Uncracked_Shear_Resistance(&r), 9);
    r.A_sl = 0;
    r.N_Ed = 0;
    r.V_z = 1000; // tau = 1.5 x 1000/1500 x 10 = 10 N/mm²
    EXPECT_EQ(Calc_Uncracked_Shear_Resistance(&r), 9);
    EXPECT_EQ(Calc_Uncracked_Shear_Resistance(nullptr), 9);
}

TEST(ShearFormulas, BarAreaPerSpacing) {
    const double g12 = 56.5486677646163; // the 24 mm bar counts at least
    struct Case {
        double ds;
        int large;
        double b, c;
        int kind;
        double e, expected;
    } cases[] = {
        {10, 0, 0, 0, 0, 1, g12 / 30},
        {32, 0, 0, 0, 0, 1, 157.07963267948966 * 0.64 / (1.2 * 32)},
        {32, 1, 0, 0, 0, 1, 226.1946710584652 / (1.2 * 32)},
        {12, 0, 50, 60, 0, 1, g12 / 50},
        {12, 0, 50, 60, 0, 0.1, g12 / (0.6 * 50)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Calc_Bar_Area_Per_Spacing(c.ds, c.large, c.b, c.c, c.kind, c.e), c.expected, 1e-9)
            << c.ds;
}

} // namespace
