#include "vemoextr/members/platecls.h"

#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/members/profstress.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Plate_Part part(int32_t code, int32_t type, double fy, double E, double sStart, double sEnd, int32_t options = 0) {
    Plate_Part p = Default_Plate_Part();
    p.code = code, p.type = type, p.fy = fy, p.E = E, p.fyd = fy, p.options = options;
    p.sigmaStart = sStart, p.sigmaEnd = sEnd;
    return p;
}

// c/t limits by the code formulas: EN 1993-1-1 Table 5.2 (internal 33/38/42 eps at psi = 1,
// 72/83 eps and 42 eps/(0.67 + 0.33 psi) at psi = -1; outstands 9/10 eps and 21 eps sqrt(k) with
// k = 0.43 of EN 1993-1-5 Table 4.2; tubes 50/70/90 eps^2), DIN 18800-1 Table 12 (420.4
// sqrt(k / sigma) (1 - 0.278 psi - 0.025 psi^2) = 37.8 at psi = 1, sigma = 240; 132.6 at
// psi = -1), EN 1999-1-1 Table 6.2 (class B welded internal beta 10, 13.5, 15, over
// eta = 0.7 + 0.3 psi).
TEST(PlateClass, LimitsByTheCodeFormulas) {
    const double e355 = std::sqrt(235.0 / 355.0);
    const int32_t aluBW = PLATE_OPT_ALU_CLASS_B | PLATE_OPT_ALU_WELDED;
    struct Row {
        const char* what;
        Plate_Part p;
        double psi, alpha, k, l1, l2, l3;
    } const rows[] = {
        {"EN internal psi 1", part(1, 2, 235, 210000, -100, -100), 1, 1, 4.0, 33, 38, 42},
        {"EN internal psi -1", part(1, 2, 235, 210000, -100, 100), -1, 0.5, 23.88, 72, 83, 42 / 0.34},
        {"EN outstand psi 1", part(1, 0, 235, 210000, -100, -100), 1, 1, 0.43, 9, 10, 21 * std::sqrt(0.43)},
        {"EN S355 internal", part(1, 2, 355, 210000, -100, -100), 1, 1, 4.0, 33 * e355, 38 * e355, 42 * e355},
        {"EN tube", part(1, -1, 235, 210000, -100, -100), 1, 1, 1, 50, 70, 90},
        {"EN S355 tube", part(1, -1, 355, 210000, -100, -100), 1, 1, 1, 50 * e355 * e355, 70 * e355 * e355,
         90 * e355 * e355},
        {"DIN internal psi 1", part(0, 2, 240, 210000, -240, -240), 1, 1, 4.0, 32, 37,
         420.4 * std::sqrt(4.0 / 240.0) * (1 - 0.278 - 0.025)},
        {"DIN internal psi -1", part(0, 2, 240, 210000, -240, 240), -1, 0.5, 23.88, 64, 74,
         420.4 * std::sqrt(23.88 / 240.0)},
        {"EN1999 B welded psi 1", part(2, 2, 250, 70000, -100, -100, aluBW), 1, 1, 4.0, 10, 13.5, 15},
        {"EN1999 B welded psi 0", part(2, 2, 250, 70000, -100, 0, aluBW), 0, 1, 7.81, 10 / 0.7, 13.5 / 0.7,
         15 / 0.7},
        {"EN1999 B welded E 210000", part(2, 2, 250, 210000, -100, -100, aluBW), 1, 1, 4.0, 10 * std::sqrt(3.0),
         13.5 * std::sqrt(3.0), 15 * std::sqrt(3.0)},
    };
    for (const Row& r : rows) {
        Part_Class_Limits L;
        ASSERT_EQ(Classify_Part(&r.p, &L), 1) << r.what;
        EXPECT_NEAR(L.psi, r.psi, 1e-12) << r.what;
        EXPECT_NEAR(L.alpha, r.alpha, 1e-12) << r.what;
        EXPECT_NEAR(L.ksigma, r.k, 1e-9) << r.what;
        EXPECT_NEAR(L.limit[0], r.l1, 1e-3 * r.l1) << r.what;
        EXPECT_NEAR(L.limit[1], r.l2, 1e-3 * r.l2) << r.what;
        EXPECT_NEAR(L.limit[2], r.l3, 1e-3 * r.l3) << r.what;
    }
    // The printed numbers of the S355 row.
    Plate_Part p = part(1, 2, 355, 210000, -100, -100);
    Part_Class_Limits L;
    Classify_Part(&p, &L);
    EXPECT_NEAR(L.eps, 0.8136, 1e-4);
    EXPECT_NEAR(L.limit[0], 26.85, 0.005);
    EXPECT_NEAR(L.limit[1], 30.92, 0.005);
    EXPECT_NEAR(L.limit[2], 34.17, 0.005);
}

TEST(PlateClass, TensionSkippedAndMissingPart) {
    Plate_Part p = part(1, 2, 235, 210000, 50, 10);
    Part_Class_Limits L;
    ASSERT_EQ(Classify_Part(&p, &L), 1);
    EXPECT_EQ(L.psi, -1000.0);
    EXPECT_EQ(L.alpha, 0.0);
    EXPECT_EQ(L.limit[0], 0.0);
    EXPECT_EQ(L.limit[2], 0.0);
    p.type = -2;
    Classify_Part(&p, &L);
    EXPECT_EQ(L.ksigma, 1.0);
    EXPECT_EQ(L.limit[0], 0.0);
    EXPECT_EQ(Classify_Part(nullptr, &L), 0);
    EXPECT_EQ(L.eps, 1.0);
    EXPECT_EQ(L.ksigma, 0.0);
}

// A part with its stresses exchanged is the mirrored part: type 0 with (s1, s2) equals type 1
// with (s2, s1) (for unequal stresses; equal ones keep the type they are given).
TEST(PlateClass, ExchangedStressesMirrorTheOutstand) {
    for (double s2 : {-40.0, 0.0, 60.0}) {
        Plate_Part a = part(1, 0, 235, 210000, -100, s2), b = part(1, 1, 235, 210000, s2, -100);
        Part_Class_Limits La, Lb;
        Classify_Part(&a, &La);
        Classify_Part(&b, &Lb);
        EXPECT_DOUBLE_EQ(La.ksigma, Lb.ksigma);
        EXPECT_DOUBLE_EQ(La.limit[2], Lb.limit[2]);
        EXPECT_DOUBLE_EQ(La.psi, Lb.psi);
    }
}

// The stress-dependent eps' of the class-3 limit: sqrt(fyd / sigma) with option bit 0.
TEST(PlateClass, StressDependentEpsilon) {
    Plate_Part p = part(1, 2, 235, 210000, -100, -100, PLATE_OPT_EPS_STRESS);
    Part_Class_Limits L;
    Classify_Part(&p, &L);
    EXPECT_NEAR(L.epsStress, std::sqrt(2.35), 1e-12);
    EXPECT_NEAR(L.limit[2], 42 * std::sqrt(2.35), 1e-9);
    EXPECT_NEAR(L.limit[0], 33, 1e-9);
    p.options = 0;
    Classify_Part(&p, &L);
    EXPECT_EQ(L.epsStress, 1.0);
}

// Over a section: an I of two flange parts (outstand, c/t 9.9) and a web (internal, c/t 40)
// under uniform compression of 235 N/mm2: ratios c/t over the limits, per group and overall.
TEST(PlateClass, SectionRatiosPerGroup) {
    Reset_Stress_Points();
    DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    T->pointCount = 6;
    for (int i = 0; i < 6; ++i) T->sigmaN[i] = 1.0;
    const int32_t types[3] = {0, 1, 2};
    const double ratios[3] = {9.9, 9.9, 40.0};
    for (int j = 0; j < 3; ++j) {
        P->plateType[j] = types[j];
        P->plateRatio[j] = ratios[j];
        P->plateEndCode[j][0] = 2 * j;
        P->plateEndCode[j][1] = 2 * j + 1;
    }
    Set_Stress_Point_Part_Count(3);
    Set_Stress_Point_Kind(1);
    Calc_Point_Stresses(-23.5, 0, 0, 0, 0, 0, 0, 0); // -235 N/mm2
    Class_Check_Params cp{1, 0, 235, 210000, 235, 1};
    Section_Class_Ratios R;
    ASSERT_EQ(Classify_Profile_Parts(&cp, &R), 1);
    EXPECT_NEAR(R.value[0], 9.9 / 9, 1e-12);
    EXPECT_NEAR(R.value[1], 9.9 / 10, 1e-12);
    EXPECT_NEAR(R.value[2], 9.9 / (21 * std::sqrt(0.43)), 1e-12);
    EXPECT_NEAR(R.value[3], 40.0 / 33, 1e-12);
    EXPECT_NEAR(R.value[4], 40.0 / 38, 1e-12);
    EXPECT_NEAR(R.value[5], 40.0 / 42, 1e-12);
    EXPECT_NEAR(R.value[6], 40.0 / 33, 1e-12);
    EXPECT_NEAR(R.value[8], 40.0 / 42, 1e-12);
    EXPECT_EQ(R.value[12], 1.0);
    // In tension nothing counts.
    Calc_Point_Stresses(23.5, 0, 0, 0, 0, 0, 0, 0);
    Classify_Profile_Parts(&cp, &R);
    for (double v : R.value) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Classify_Profile_Parts(nullptr, &R), 0);
    Reset_Stress_Points();
}

} // namespace
