#include "creep.h"

#include "olitext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../itools/tests/oli_capture.h"

namespace {

struct Code_Type {
    int saved = Get_Creep_Code_Type();
    explicit Code_Type(int type) { Set_Creep_Code_Type(type); }
    ~Code_Type() { Set_Creep_Code_Type(saved); }
};

// EN 1992-1-1 by hand: 42.5 N (group N: alpha_ds1 4, alpha_ds2 0.12, alpha 0), RH 50 %,
// u 160 cm, A 1500 cm² (h0 = 2 A/u = 18.75 cm = 187.5 mm), t0 28 d, fcm 38, fck 30, final values.
//   eps_cas = 2.5 (30 - 10) 1e-6 (1 - e^(-0.2 sqrt 25550)) = 50.0e-6
//   beta_RH = 1.55 (1 - 0.5^3) = 1.35625; eps_cd0 = 0.85 (220 + 440) e^(-0.456) 1e-6 beta_RH
//           = 482.3e-6; beta_ds = 25550 / (25550 + 0.04 187.5^1.5) = 0.99600;
//   kh = 1 - 0.0015 87.5 = 0.86875: eps_cds = 417.3e-6, eps_cs = -0.467 per mille.
//   alpha_1,2,3 = (35/38)^0.7, ^0.2, ^0.5 = 0.9440, 0.9837, 0.9597
//   phi_RH = (1 + 0.5 alpha_1 / (0.1 187.5^(1/3))) alpha_2 = 1.7949; beta(fcm) = 2.7188;
//   beta(t0) = 1/(0.1 + 28^0.2) = 0.48838; beta_H = 1.5 187.5 + 250 alpha_3 = 521.2;
//   beta_c = (25522 / (521.2 + 25522))^0.3 = 0.99396; phi = 2.369.
TEST(Creep, EuropeanFinalValuesByHand) {
    Code_Type en(4);
    EXPECT_NEAR(ShrinkageStrain(50, 2, 187.5, 0, 25550, 38, 30, nullptr), -0.467, 0.0005);
    EXPECT_NEAR(CreepCoefficient(50, 2, 187.5, 28, 25550, 38, nullptr), 2.369, 0.0005);
    // Ages beyond 70 years count as 70 years.
    EXPECT_DOUBLE_EQ(CreepCoefficient(50, 2, 187.5, 28, 40000, 38, nullptr),
                     CreepCoefficient(50, 2, 187.5, 28, 25550, 38, nullptr));
}

TEST(Creep, AutogenousPartAndTheNotionalSize) {
    Code_Type en(4);
    // h0 200, ts 7: kh = 0.85; t below ts: no drying, the autogenous part only.
    const double auto_only = -2.5 * 20 * 1e-3 * (1 - std::exp(-0.2 * std::sqrt(5.0)));
    EXPECT_NEAR(ShrinkageStrain(50, 2, 200, 7, 5, 38, 30, nullptr), auto_only, 1e-9);
    const double eps_cd0 = 0.85 * 660 * std::exp(-0.456) * 1e-6 * 1.35625;
    const double dt = 25550 - 7, beta_ds = dt / (dt + 0.04 * std::pow(200.0, 1.5));
    const double total = -1000 * (50e-6 * (1 - std::exp(-0.2 * std::sqrt(25550.0))) + eps_cd0 * beta_ds * 0.85);
    EXPECT_NEAR(ShrinkageStrain(50, 2, 200, 7, 25550, 38, 30, nullptr), total, 1e-9);
    EXPECT_EQ(Shrinkage_For_Section(50, 2, 0.0005, 7, 25550, 38, 30, nullptr), 0.0);
    EXPECT_EQ(CreepCoefficient(50, 2, 0.0, 28, 25550, 38, nullptr), 0.0);
    EXPECT_EQ(CreepCoefficient(50, 2, 200, 28, 25550, 0.0, nullptr), 0.0);
}

TEST(Creep, StrengthFactorsByCode) {
    const double h0 = 200, RH = 60, fcm = 28;
    auto phi = [&](double a1, double a2, double a3) {
        const double phiRH = (1 + (1 - RH / 100) * a1 / (0.1 * std::cbrt(h0))) * a2;
        const double bt0 = 1 / (0.1 + std::pow(28.0, 0.2));
        const double bH = std::min(1.5 * (1 + std::pow(0.012 * RH, 18)) * h0 + 250 * a3, 1500 * a3);
        const double dt = 25550 - 28;
        return phiRH * 16.76 / std::sqrt(fcm) * bt0 * std::pow(dt / (bH + dt), 0.3);
    };
    {
        Code_Type en(21);
        EXPECT_NEAR(CreepCoefficient(RH, 1, h0, 28, 25550, fcm, nullptr), phi(1, 1, 1), 1e-12);
    }
    {
        Code_Type din(1);
        const double r = 35.0 / 28.0;
        EXPECT_NEAR(CreepCoefficient(RH, 1, h0, 28, 25550, fcm, nullptr),
                    phi(std::pow(r, 0.7), std::pow(r, 0.2), std::pow(r, 0.5)), 1e-12);
    }
}

TEST(Creep, DinShrinkageAtFullHumidity) {
    Code_Type din(1);
    // RH 100 is not below 99 beta_s1 (beta_s1 = 1 for fcm 30): beta_RH = 0.25.
    const double fcm = 30, h0 = 150, t = 25550;
    const double eps_cas = 700 * std::pow(fcm / (60 + fcm), 2.5) * 1e-6 * (1 - std::exp(-0.2 * std::sqrt(t)));
    const double eps_cd0 = (220 + 440) * 1e-6 * std::exp(-0.12 * 3.0);
    const double beta_ds = std::sqrt(t / (t + 350 * 1.5 * 1.5));
    EXPECT_NEAR(ShrinkageStrain(100, 1, h0, 0, t, fcm, 25, nullptr),
                -1000 * (eps_cas + eps_cd0 * 0.25 * beta_ds), 1e-12);
}

TEST(Creep, StrengthDevelopment) {
    for (int type : {1, 4}) {
        Code_Type c(type);
        for (int cement = 0; cement < 6; ++cement) EXPECT_DOUBLE_EQ(Get_Strength_Development(cement, 28), 1.0);
    }
    Code_Type en(4);
    EXPECT_NEAR(Get_Strength_Development(0, 7), std::exp(0.38 * (1 - 2.0)), 1e-12); // group S
    Code_Type din(1);
    EXPECT_NEAR(Get_Strength_Development(0, 7), std::exp(0.20 * (1 - 2.0)), 1e-12);
}

// EN 1992-1-1 3.1.4 / Annex B by hand, 42.5 N, RH 50 %, h0 200 mm, ts 7 d, t = 70 years,
// fcm 38, fck 30: eps_cas 0.050, beta_RH 1.356, kh 0.85, beta_ds 0.9956, eps_cds 0.408,
// eps_cs -0.458 per mille; phi_RH 1.778, beta(fcm) 16.76/sqrt 38 = 2.719, beta(t0) 0.488,
// beta_H 540, beta_c 0.994: phi(inf, 28) 2.346. fcm 28: EN (alpha 1) 2.85, DIN 1045-1 3.21.
TEST(Creep, HandValuesForTwoHundredMillimetres) {
    {
        Code_Type en(4);
        EXPECT_NEAR(ShrinkageStrain(50, 2, 200, 7, 25550, 38, 30, nullptr), -0.458, 0.0005);
        EXPECT_NEAR(CreepCoefficient(50, 2, 200, 28, 25550, 38, nullptr), 2.346, 0.0005);
        EXPECT_NEAR(CreepCoefficient(50, 2, 200, 28, 25550, 28, nullptr), 2.852, 0.001);
    }
    Code_Type din(1);
    EXPECT_NEAR(CreepCoefficient(50, 2, 200, 28, 25550, 28, nullptr), 3.213, 0.001);
}

// beta_cc(7 d) = 0.684, 0.779, 0.819 for S, N, R under EN; 0.819 for all under DIN. The
// code-given form does not follow the process-wide creep code type.
TEST(Creep, StrengthDevelopmentByCementGroupAndCode) {
    const struct { int cement; double en; } rows[] = {
        {0, 0.684}, {1, 0.779}, {2, 0.779}, {3, 0.819}, {4, 0.819}, {5, 0.819}};
    Code_Type din(1);
    for (const auto& r : rows) {
        EXPECT_NEAR(Get_Strength_Development_For_Code(4, r.cement, 7), r.en, 0.0005) << r.cement;
        EXPECT_NEAR(Get_Strength_Development_For_Code(21, r.cement, 7), r.en, 0.0005) << r.cement;
        EXPECT_NEAR(Get_Strength_Development_For_Code(1, r.cement, 7), 0.819, 0.0005) << r.cement;
        EXPECT_NEAR(Get_Strength_Development(r.cement, 7), 0.819, 0.0005) << r.cement;
        EXPECT_DOUBLE_EQ(Get_Strength_Development_For_Code(4, r.cement, 28), 1.0);
    }
    EXPECT_EQ(Get_Creep_Code_Type(), 1);
}

TEST(Creep, DerivationIsPrinted) {
    Code_Type en(4);
    Capture cap;
    Oli_Writer_End(nullptr);
    Oli_Writer_Begin();
    const double eps = ShrinkageStrain(50, 2, 187.5, 0, 25550, 38, 30, cap.f);
    CreepCoefficient(50, 2, 187.5, 28, 100, 38, cap.f);
    Oli_Writer_End(cap.f);
    const std::string text = cap.Text();
    char total[64];
    std::snprintf(total, sizeof total, ") = %.3lf\x89, wobei", eps);
    EXPECT_NE(text.find(total), std::string::npos) << text;
    EXPECT_NE(text.find("Zementgruppe N"), std::string::npos);
    EXPECT_NE(text.find("Kriechzahl\xCEr zum Zeitpunkt t = 2400 h:"), std::string::npos) << text;
    Expect_Renders(text, "derivation");
}

// The derivation of the EN case above (42.5 N, RH 50 %, h0 200 mm, ts 7 d, t0 28 d, final
// values, fcm 38, fck 30) as the output list stores it. Every number in it is a hand value:
// eps_cs -0.458, eps_cas = eps_cas,0 = 2.5 x 20 = 0.050 per mille with beta_as = 1 -
// e^(-0.2 sqrt 25550) = 1.000; eps_cds 0.408, eps_cds,0 = 0.85 x 660 x e^(-0.456) x 1.35625 =
// 0.482; kh 0.85 at h0 20.0 cm, alpha_ds1 4.0, alpha_ds2 0.12, group N; beta_RH 1.356, beta_ds
// 25543/(25543 + 0.04 x 200^1.5) = 0.996, dt 25543 d; phi 2.346, phi0 = 1.7783 x 2.7188 x
// 0.48838 = 2.361, phi_RH 1.778, beta(fcm) 2.719, beta(t0) 0.488 at t0,eff 28.0 d (alpha 0),
// alpha_1 (35/38)^0.7 = 0.94, alpha_2 (35/38)^0.2 = 0.98, beta_c 0.994 with dt 25522 d, beta_H =
// 1.5 x (1 + 0.6^18) x 200 + 250 x 0.96 = 540, alpha_3 (35/38)^0.5 = 0.96.
TEST(Creep, DerivationOfTheEuropeanCaseAsStored) {
    Code_Type en(4);
    Capture cap;
    Oli_Writer_End(nullptr);
    Oli_Writer_Begin();
    ShrinkageStrain(50, 2, 200, 7, 25550, 38, 30, cap.f);
    CreepCoefficient(50, 2, 200, 28, 25550, 38, cap.f);
    Oli_Writer_End(cap.f);
    const std::string text = cap.Text();
    const std::string golden = Read_All(std::string(SUITE_TEST_DATA) + "/creep_derivation.oli");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(text, golden);
    // The hand values, formatted as the list prints them.
    char v[32];
    const double beta_RH = 1.55 * (1 - 0.125);
    const double beta_ds = 25543 / (25543 + 0.04 * std::pow(200.0, 1.5));
    const double beta_fcm = 16.76 / std::sqrt(38.0);
    const double beta_t0 = 1 / (0.1 + std::pow(28.0, 0.2));
    const double a1 = std::pow(35 / 38.0, 0.7), a2 = std::pow(35 / 38.0, 0.2),
                 a3 = std::sqrt(35 / 38.0);
    const double phi_RH = (1 + 0.5 * a1 / (0.1 * std::cbrt(200.0))) * a2;
    const double beta_H = 1.5 * (1 + std::pow(0.6, 18)) * 200 + 250 * a3;
    const double beta_c = std::pow(25522 / (beta_H + 25522), 0.3);
    const double hand[] = {
        beta_RH, beta_ds, beta_fcm, beta_t0, phi_RH, beta_c, phi_RH * beta_fcm * beta_t0 * beta_c};
    for (double h : hand) {
        std::snprintf(v, sizeof v, " = %.3lf", h);
        EXPECT_NE(text.find(v), std::string::npos) << v;
    }
    std::snprintf(v, sizeof v, " = %.0lf ", beta_H);
    EXPECT_NE(text.find(v), std::string::npos) << v;
    EXPECT_NE(text.find(" = -0.458"), std::string::npos);
    EXPECT_NE(text.find(" = 2.346,"), std::string::npos);
    Expect_Renders(text, "derivation");
}

} // namespace
