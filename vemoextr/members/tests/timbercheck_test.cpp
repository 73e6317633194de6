#include "vemoextr/members/timbercheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// k_mod = 0.8, gamma_M = 1.3, C24-like strengths.
Timber_Design_Record design(int32_t flags) {
    Timber_Design_Record d;
    Timber_Design_Defaults(&d);
    d.flags = flags;
    d.kmod = 0.8;
    d.gammaM = 1.3;
    d.fmyk = d.fmzk = 24.0;
    d.ft0k = 14.0;
    d.fc0k = 21.0;
    d.fvk = 2.7;
    return d;
}

struct Section {
    float dims[13] = {};
    Section(float b, float h) {
        dims[0] = b;
        dims[1] = h;
    }
};

constexpr double K = 0.8 / 1.3;

Timber_Check_Result check(const Timber_Design_Record& d, const Section& s, double N, double V1, double V2, double T,
                          double M1, double M2, const Timber_Fire_Record* fire = nullptr) {
    const double f[6] = {N, V1, V2, T, M1, M2};
    Timber_Check_Result r;
    EXPECT_EQ(Timber_Member_Check(f, &d, fire, 1, s.dims, &r), 1);
    return r;
}

} // namespace

// f_m,d = k_mod f_m,k / gamma_M = 14.77; sigma = M / W with W = b h² / 6.
TEST(TimberCheck, BendingOfARectangle) {
    const Section s(10.0f, 20.0f);
    const double W = 10.0 * 400.0 / 6.0, sigma = 5.0 * 1000.0 / W;
    ASSERT_NEAR(sigma, 7.5, 1e-9);
    Timber_Check_Result r = check(design(0), s, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0);
    EXPECT_NEAR(r.fmyd, 14.769, 5e-4);
    EXPECT_NEAR(r.fmyd, 24.0 * K, 1e-12);
    EXPECT_NEAR(r.sm[0], -sigma, 1e-9);  // the -z fibre
    EXPECT_NEAR(r.sm[1], sigma, 1e-9);
    EXPECT_NEAR(r.U, sigma / (24.0 * K), 1e-9);
    EXPECT_NEAR(r.U, 0.508, 5e-4);
    EXPECT_NEAR(r.Ut, r.U, 1e-12);  // N = 0 takes the tension pass
    EXPECT_EQ(r.Uc, 0.0);
    EXPECT_EQ(r.code, 0x20 | 0x500 | 1 | 0x40);
    EXPECT_NEAR(r.smax, sigma, 1e-9);
    EXPECT_NEAR(r.smin, -sigma, 1e-9);

    // EN 1995: the size factor k_h,y on f_m,y,d.
    Timber_Design_Record en = design(TIMBER_EN1995);
    en.khy = 1.1;
    en.kht = 1.05;
    r = check(en, s, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0);
    EXPECT_NEAR(r.fmyd, 24.0 * K * 1.1, 1e-12);
    EXPECT_NEAR(r.ft0d, 14.0 * K * 1.05, 1e-12);
    EXPECT_NEAR(r.U, sigma / (24.0 * K * 1.1), 1e-9);
}

// EN 1995-1-1 (6.19): (sigma_c / f_c,0,d)² + sigma_m / f_m,d without stability factors;
// A_tau = 2A/3 = 266.7 cm² and U_v = tau / f_v,d without torsion.
TEST(TimberCheck, CompressionAndShear) {
    const Section s(20.0f, 20.0f);
    Timber_Check_Result r = check(design(TIMBER_EN1995), s, -100.0, 0.0, 10.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(r.sN, -2.5, 1e-12);
    EXPECT_NEAR(r.fc0d, 12.92, 5e-3);
    EXPECT_NEAR(r.Uc, std::pow(2.5 / (21.0 * K), 2), 1e-12);
    EXPECT_NEAR(r.Uc, 0.037, 5e-4);
    EXPECT_EQ(r.Ut, 0.0);
    const double tau = 10.0 * 10.0 / (2.0 * 400.0 / 3.0);
    EXPECT_NEAR(r.tv, tau, 1e-12);
    EXPECT_NEAR(r.Uv, tau / (2.7 * K), 1e-12);
    EXPECT_NEAR(r.U, std::max(r.Uc, r.Uv), 1e-15);
    EXPECT_EQ(r.code, 0x10 | 0x500 | 1 | 0x40);

    // The crack factor k_cr on the shear area (EN 1995 only).
    Timber_Design_Record en = design(TIMBER_EN1995);
    en.kcr2 = 0.67;
    r = check(en, s, -100.0, 0.0, 10.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(r.tv, tau / 0.67, 1e-12);
    Timber_Design_Record din = design(0);
    din.kcr2 = 0.67;
    EXPECT_NEAR(check(din, s, -100.0, 0.0, 10.0, 0.0, 0.0, 0.0).tv, tau, 1e-12);

    // Given section values: bit 0 replaces A.
    const double given[1] = {200.0};
    din.given = given;
    din.givenCount = 1;
    din.givenMask = 1;
    EXPECT_NEAR(check(din, s, -100.0, 0.0, 0.0, 0.0, 0.0, 0.0).sN, -5.0, 1e-12);

    // Without a shear strength no shear check.
    Timber_Design_Record nov = design(0);
    nov.fvk = 0.0;
    r = check(nov, s, -100.0, 0.0, 10.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(r.Uv, 0.0);
    EXPECT_EQ(r.code & 0x40, 0);
}

// a/U + (b/U)² = 1 with a = tau_tor / f_tor,d, b = tau_v / f_v,d.
TEST(TimberCheck, ShearWithTorsion) {
    const Section s(20.0f, 20.0f);
    Timber_Check_Result r = check(design(0), s, 0.0, 0.0, 20.0, 1.0, 0.0, 0.0);
    // Saint-Venant: W_t of a square = 0.208 b³.
    EXPECT_NEAR(r.ttor, 1000.0 / (0.208 * 8000.0), 0.01 * r.ttor);
    const double a = r.ttor / (2.7 * K), b = r.tv / (2.7 * K);
    EXPECT_NEAR(r.Uv, (a + std::sqrt(a * a + 4.0 * b * b)) / 2.0, 1e-12);
    EXPECT_NEAR(a / r.Uv + std::pow(b / r.Uv, 2), 1.0, 1e-12);
    // EN 1995 with k_shape = 0: f_tor,d = 0 and the stresses over f_v,d.
    Timber_Design_Record en = design(TIMBER_EN1995);
    en.kshape = 0.0;
    r = check(en, s, 0.0, 0.0, 20.0, 1.0, 0.0, 0.0);
    EXPECT_EQ(r.ftord, 0.0);
    EXPECT_NEAR(r.Uv, (r.ttor + std::sqrt(r.ttor * r.ttor + 4.0 * r.tv * r.tv)) / (2.0 * 2.7 * K), 1e-12);
    en.kshape = 1.3;
    EXPECT_NEAR(check(en, s, 0.0, 0.0, 20.0, 1.0, 0.0, 0.0).ftord, 2.7 * K * 1.3, 1e-12);
}

// Buckling about the first axis with biaxial bending: the linear form
// sigma_c / (k_c,y f_c,0,d) + sigma_m,y / f_m,d + k_m sigma_m,z / f_m,d governs at the top-left fibre.
TEST(TimberCheck, BucklingCodeOfTheGoverningCorner) {
    const Section s(20.0f, 20.0f);
    Timber_Design_Record d = design(TIMBER_BUCKLING_Y);
    d.kcy = 0.6;
    const Timber_Check_Result r = check(d, s, -100.0, 0.0, 0.0, 0.0, 2.0, 1.0);
    const double W = 20.0 * 400.0 / 6.0;
    const double a1 = -2.5 / (0.6 * 21.0 * K), b1 = -2000.0 / W / (24.0 * K), b3 = -1000.0 / W / (24.0 * K);
    EXPECT_NEAR(r.Uc, std::fabs(a1 + b1 + b3), 1e-12);
    EXPECT_EQ(r.code, 0x2511 | 0x40);
    // Flag 0x400: the axial stress over the bending strength and the axial-only values.
    d.flags |= TIMBER_AXIAL_BENDING;
    const Timber_Check_Result q = check(d, s, -100.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(q.Uc, 2.5 / (0.6 * 21.0 * K), 1e-12);  // axial-only, larger than over f_m
    EXPECT_EQ(q.code, 0x10 | 0x1001 | 0x40);
}

// EN 1995 with lateral buckling makes a second pass whose k_m-weighted terms are squared when
// both bending axes count; DIN 1052-2008 marks lateral buckling in its one pass.
TEST(TimberCheck, SecondPassOfLateralBuckling) {
    const Section s(10.0f, 20.0f);
    const double Wy = 10.0 * 400.0 / 6.0, Wz = 20.0 * 100.0 / 6.0, fmd = 24.0 * K;
    Timber_Design_Record en = design(TIMBER_EN1995 | TIMBER_LATERAL);
    en.km = 0.7;
    // One axis: the repeated pass gives the same value, the first keeps the code.
    Timber_Check_Result r = check(en, s, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0);
    EXPECT_NEAR(r.U, 7.5 / fmd, 1e-12);
    EXPECT_EQ(r.code & 0x4000, 0);
    // Both axes, b_1 = -0.1 and b_3 = -4: |b_1 + (0.7 b_3)²| = 7.94 beats the linear forms.
    const double M1 = 0.1 * fmd * Wy / 1000.0, M2 = 4.0 * fmd * Wz / 1000.0;
    r = check(en, s, 0.0, 0.0, 0.0, 0.0, M1, M2);
    EXPECT_NEAR(r.Ut, 0.1 + 0.7 * 4.0 * 0.7 * 4.0, 1e-9);
    EXPECT_EQ(r.code, 0x20 | 0x500 | 1 | 0x4000 | 0x40);
    Timber_Design_Record din = design(TIMBER_LATERAL);
    din.km = 0.7;
    r = check(din, s, 0.0, 0.0, 0.0, 0.0, M1, M2);
    EXPECT_NEAR(r.Ut, 4.0 + 0.7 * 0.1, 1e-9);
    EXPECT_EQ(r.code, 0x20 | 0x500 | 2 | 0x4000 | 0x40);
}

// Fire: with a fire record its section, shifts and strengths; without one the check reduces
// the section and the strengths itself.
TEST(TimberCheck, FireWithAndWithoutRecord) {
    const Section s(24.0f, 44.0f);
    Timber_Design_Record d = design(TIMBER_FIRE | TIMBER_EN1995);
    d.exposure = 0;
    d.depth = 2.0;
    d.khy = 0.5;  // applied only without a fire record
    // Residual 20 x 40 cm, p/A_r = 15 1/m, k_fi = 1.25; N e is 0 without a shift.
    Timber_Check_Result r = check(d, s, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0);
    const double fm = 24.0 * 1.25 * (1.0 - 15.0 / 200.0) * 0.5;
    EXPECT_NEAR(r.fmyd, fm, 1e-12);
    EXPECT_NEAR(r.sm[1], 10000.0 / (20.0 * 1600.0 / 6.0), 1e-9);
    EXPECT_NEAR(r.fvd, 2.7 * K, 1e-12);

    Timber_Fire_Record f{};
    f.ez = 1.0;
    f.fmy = f.fmz = 20.0;
    f.fc = 18.0;
    f.ft = 12.0;
    f.fv = 0.0;
    f.kcy = f.kcz = f.kcrity = f.kcritz = 1.0;
    f.sectionType = 1;
    f.dims[0] = 20.0;
    f.dims[1] = 40.0;
    r = check(d, s, -100.0, 0.0, 10.0, 0.0, 0.0, 0.0, &f);
    EXPECT_EQ(r.fmyd, 20.0);
    EXPECT_EQ(r.fc0d, 18.0);
    EXPECT_NEAR(r.sN, -100.0 * 10.0 / 800.0, 1e-12);
    // M1 + N e_z = -100 kN x 0.01 m on the +z fibre.
    EXPECT_NEAR(r.sm[1], -1000.0 / (20.0 * 1600.0 / 6.0), 1e-9);
    EXPECT_EQ(r.code & 0x40, 0);  // no shear strength in fire
    EXPECT_EQ(r.Uv, 0.0);
}

TEST(TimberCheck, MissingArguments) {
    const Section s(10.0f, 20.0f);
    const Timber_Design_Record d = design(0);
    const double f[6] = {};
    EXPECT_EQ(Timber_Member_Check(f, &d, nullptr, 1, s.dims, nullptr), 0);
    Timber_Check_Result r;
    r.U = 5.0;
    EXPECT_EQ(Timber_Member_Check(nullptr, &d, nullptr, 1, s.dims, &r), 0);
    EXPECT_EQ(r.U, 0.0);
    EXPECT_EQ(Timber_Member_Check_Cold(f, &d, 1, s.dims, &r), 1);
    EXPECT_EQ(r.U, 0.0);
}
