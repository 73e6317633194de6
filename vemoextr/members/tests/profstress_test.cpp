#include "vemoextr/members/profstress.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbtab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(ProfileStress, TransformsByKind) {
    struct Row {
        int32_t kind;
        double in[8], out[8];
    } const rows[] = {
        {5, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 0, 5, 2, 5, 6, 7, 8}},
        {7, {1, 3, 4, -2, 3, -4, 7, 8}, {1, 0, 5, 2, 5, 0, 7, 8}},
        {1, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 3, 4, -2, 5, 6, 7, 8}},
        {4, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 3, 4, -2, 5, 6, 7, 8}},
        {0, {1, 3, 4, -2, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {8, {1, 3, 4, -2, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // A quarter turn: the components along the turned axes.
        {2, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 4, -3, -2, 6, -5, 7, 8}},
        {6, {1, 3, 4, -2, 5, 6, 7, 8}, {1, 0, 5, 2, 6, -5, 7, 8}},
    };
    for (const Row& r : rows) {
        double f[8];
        std::copy(r.in, r.in + 8, f);
        const double phi = (r.kind == 2 || r.kind == 6) ? M_PI / 2 : 0.3;
        EXPECT_EQ(Transform_Forces_For_Kind(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], phi, r.kind), 1);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], r.out[i], 1e-12) << "kind " << r.kind << " force " << i;
    }
}

// Moving to centroid and shear centre and back again gives the forces back.
TEST(ProfileStress, ShiftToSectionAndBackIsTheIdentity) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    for (int k = 0; k < 200; ++k) {
        const double g[8] = {u(rng), u(rng), u(rng), u(rng), u(rng), u(rng), u(rng), u(rng)};
        double f[8], f0[8];
        for (int i = 0; i < 8; ++i) f[i] = f0[i] = u(rng);
        const double phi = g[3] * 0.3;
        Shift_Forces_To_Section(g[0], g[1], g[2], phi, g[4], g[5], g[6], g[7], &f[0], &f[1], &f[2], &f[3], &f[4], &f[5],
                                &f[6], &f[7]);
        Shift_Forces_To_Reference(g[0], g[1], g[2], phi, g[4], g[5], g[6], g[7], &f[0], &f[1], &f[2], &f[3], &f[4],
                                  &f[5], &f[6], &f[7]);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], f0[i], 1e-9) << k << " " << i;
    }
    // N at a reference point 2 above the centroid: My about the centroid grows by N * 2.
    double f[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Shift_Forces_To_Section(0, 0, 0, 0, 0, -2, 0, 0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
    EXPECT_EQ(f[4], 20.0);
}

TEST(ProfileStress, ExtremesAndPartStresses) {
    Reset_Stress_Points();
    DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    EXPECT_EQ(T->cosAlpha, 1.0);
    T->pointCount = 1;
    T->sigmaN[0] = 2.0;
    T->tauV2[0] = 1.0;
    Set_Stress_Point_Kind(1);
    Calc_Point_Stresses(3, 0, 4, 0, 0, 0, 0, 0);
    const Point_Stress_Extremes* e = Point_Stress_Extremes_Of_Last();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(e->minimum[k], e->maximum[k]);
        EXPECT_EQ(e->minIndex[k], 0);
        EXPECT_EQ(e->maxIndex[k], 0);
    }
    EXPECT_EQ(e->maximum[0], 6.0);
    EXPECT_EQ(e->maximum[1], 4.0);
    EXPECT_NEAR(e->maximum[2], std::sqrt(36.0 + 48.0), 1e-12);
    // Two points -5 and +5: the largest magnitude is the maximum's.
    T->pointCount = 2;
    T->sigmaN[0] = -1.0, T->sigmaN[1] = 1.0;
    T->tauV2[0] = T->tauV2[1] = 0.0;
    Calc_Point_Stresses(5, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e->largest[0], 5.0);
    EXPECT_EQ(e->largestIndex[0], 1);
    EXPECT_EQ(e->minIndex[0], 0);
    // Parts: c/t below 1 reports 1; fractions move the ends inwards; stresses in N/mm2.
    DWQB_Plate_Data* P = DWQB_Get_Plate_Data();
    P->plateType[0] = 2;
    P->plateRatio[0] = 0.4;
    P->plateEndCode[0][0] = 0, P->plateEndCode[0][1] = 1;
    P->plateEndValue[0][0] = 0.25, P->plateEndValue[0][1] = 0.0;
    Set_Stress_Point_Part_Count(1);
    double ct, a, b;
    EXPECT_EQ(Get_Part_Stresses(0, &ct, &a, &b), 2);
    EXPECT_EQ(ct, 1.0);
    EXPECT_NEAR(a, -50 * 0.75 + 50 * 0.25, 1e-12);
    EXPECT_NEAR(b, 50.0, 1e-12);
    EXPECT_EQ(Get_Part_Stresses(-1, &ct, &a, &b), -2);
    EXPECT_EQ(ct, 0.0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(Get_Part_Stresses(1, nullptr, nullptr, nullptr), -2);
    // Kind 4 with a turn of at most 0.001 leaves the forces.
    T->principalAngle = 0.0005;
    Set_Stress_Point_Kind(4);
    Calc_Point_Stresses(5, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e->maximum[0], 5.0);
    // No points: all zero.
    T->pointCount = 0;
    Calc_Point_Stresses(5, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(e->maximum[0], 0.0);
    Reset_Stress_Points();
    EXPECT_EQ(Stress_Point_Kind(), 0);
    EXPECT_EQ(Stress_Point_Part_Count(), 0);
}

} // namespace

namespace {

// Kind 4 with a turn above 0.001: with k = -Iyz / Iy, Mz' = c k My - s My, My' = s k My + c My,
// Vy' = s Vz - c k Vz, Vz' = c Vz + s k Vz; a point with sigma = My' + 10 Mz' and tau = Vy' + 10 Vz'.
TEST(ProfileStress, KindFourTurnsByTheProductMoment) {
    Reset_Stress_Points();
    DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
    T->pointCount = 1;
    T->sigmaM1[0] = 1.0, T->sigmaM2[0] = 10.0;
    T->tauV1[0] = 1.0, T->tauV2[0] = 10.0;
    const double phi = 0.3, c = std::cos(phi), s = std::sin(phi);
    T->principalAngle = phi, T->cosAlpha = c, T->sinAlpha = s;
    double* v = DWQB_Get_Profile_Record()->values;
    const double Iy = v[DWQB_IY], Iyz = v[DWQB_IYZ];
    v[DWQB_IY] = 200.0, v[DWQB_IYZ] = -50.0;
    const double k = 0.25;
    Set_Stress_Point_Kind(4);
    const double My = 7.0, Vz = 3.0;
    Calc_Point_Stresses(0, 99, Vz, 0, My, 99, 0, 0);
    EXPECT_NEAR(Point_Sigma()[0], (s * k * My + c * My) + 10 * (c * k * My - s * My), 1e-12);
    EXPECT_NEAR(Point_Tau()[0], (s * Vz - c * k * Vz) + 10 * (c * Vz + s * k * Vz), 1e-12);
    v[DWQB_IY] = Iy, v[DWQB_IYZ] = Iyz;
    Reset_Stress_Points();
}

} // namespace
