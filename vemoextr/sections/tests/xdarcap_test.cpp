// Capacity analysis state, target basis, safety factor and the limit state on the
// ultimate-strain surface, against hand calculations.
#include "vemoextr/sections/xdarcap.h"

#include "vemoextr/sections/tests/xdarsection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const double PI = 3.14159265358979323846;
const double STEEL_AREA = 4 * 3.14e-4;
const double STEEL_E = 500000.0 / 2.381; // kN/m2 per mm/m

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

TEST(Xdarcap, ElasticVariableScales) {
    Test_Section t;
    reinforced_rectangle(t);
    CapacityAnalysisState* st = Capacity_Analysis_State();
    st->section = t.q;
    const double zero[4] = {0, 0, 0, 0};
    Set_Elastic_Variable_Scales(zero);
    EXPECT_EQ(st->sN, 1.0);
    EXPECT_EQ(st->sMy, 1.0);
    EXPECT_EQ(st->sMz, 1.0);
    EXPECT_EQ(st->sF4, 1.0);
    // N alone: v = N^2 / A, so sN = 1 / |N| and sMy = sMz = sqrt(A / |I|) / |N| with A and the
    // principal moments of concrete and bars: I1 = 0.003125 + 12.56e-4 0.04,
    // I2 = 0.001125 + 12.56e-4 0.01.
    const double f[4] = {-200.0, 0.0, 0.0, 0.0};
    Set_Elastic_Variable_Scales(f);
    const double A = 0.15 + STEEL_AREA, I1 = 0.003125 + STEEL_AREA * 0.04, I2 = 0.001125 + STEEL_AREA * 0.01;
    EXPECT_NEAR(st->sN, 1.0 / 200.0, 1e-15);
    EXPECT_NEAR(st->sMy, std::sqrt(A / std::hypot(I1, I2)) / 200.0, 1e-12);
    EXPECT_EQ(st->sMy, st->sMz);
    st->section = nullptr;
}

TEST(Xdarcap, CapacityScalesAndTheAxialReferencePoint) {
    // Bars only at the top: under uniform -2 the concrete gives -3000 at z = 0 and the two
    // bars 2 x 3.14e-4 x 2 x 210 000 at z = 0.2, so the axial capacity acts at
    // z = 0.2 x 263.755 / 3263.755.
    Test_Section t;
    t.polygon(t.line("C20/25"), test_rectangle(-0.15, -0.25, 0.15, 0.25));
    t.bars(t.line("BSt 500 S"), {{-0.1, 0.2}, {0.1, 0.2}}, 3.14e-4);
    CapacityAnalysisState* st = Capacity_Analysis_State();
    st->yR = 5.0;
    st->zR = 6.0;
    const double forces[4] = {-10.0, 20.0, 0.0, 0.0};
    double S[4], yR = 9, zR = 9;
    ASSERT_EQ(Section_Capacity_Scales(t.q, forces, 1.0, S, &yR, &zR), 1);
    const double bars = 2 * 3.14e-4 * 2.0 * STEEL_E, N1 = -(3000.0 + bars);
    EXPECT_NEAR(zR, -bars * 0.2 / N1, 1e-12);
    EXPECT_NEAR(yR, 0.0, 1e-12);
    EXPECT_NEAR(S[0], -N1, 1e-9);
    EXPECT_GE(S[1], std::fabs(20.0 + 10.0 * zR));
    EXPECT_GT(S[1], 100.0); // the bending capacity, far above the load
    EXPECT_EQ(S[3], 0.0);
    EXPECT_EQ(st->yR, 5.0); // the state's reference point is put back
    EXPECT_EQ(st->zR, 6.0);
    // Tension: the axial end is uniform eps_su = 5, only the bars: 628 kN at the bars.
    const double pull[4] = {10.0, 0.0, 0.0, 0.0};
    ASSERT_EQ(Section_Capacity_Scales(t.q, pull, 1.0, S, &yR, &zR), 1);
    EXPECT_NEAR(S[0], 2 * 3.14e-4 * 500000.0, 1e-9);
    EXPECT_NEAR(zR, 0.2, 1e-12);
    st->yR = st->zR = 0.0;
}

TEST(Xdarcap, TargetBasis) {
    CapacityAnalysisState* st = Capacity_Analysis_State();
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> any(-1000.0, 1000.0);
    for (int k = 0; k < 200; k++) {
        double t[4] = {any(rng), any(rng), any(rng), k % 3 == 0 ? 0.0 : any(rng)};
        Build_Target_Basis(t);
        const double* v[4] = {st->u0, st->b1, st->b2, st->b3};
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++) EXPECT_NEAR(dot(v[i], v[j]), i == j ? 1.0 : 0.0, 1e-12);
        EXPECT_EQ(st->basis_built, 1);
    }
    // Zero target: u0 = e1, excluded axis 1, b = e2, e3, e4.
    const double zero[4] = {0, 0, 0, 0};
    Build_Target_Basis(zero);
    const double e[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(st->u0[i], e[0][i]);
        EXPECT_EQ(st->b1[i], e[1][i]);
        EXPECT_EQ(st->b2[i], e[2][i]);
        EXPECT_EQ(st->b3[i], e[3][i]);
    }
    // (1, 1, 0, 0) ties axes 1 and 2: axis 2 is excluded, b from the axes 1, 3, 4.
    const double tie[4] = {1, 1, 0, 0};
    Build_Target_Basis(tie);
    EXPECT_NEAR(st->b1[0], std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(st->b1[1], -std::sqrt(0.5), 1e-15);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(st->b2[i], e[2][i]);
        EXPECT_EQ(st->b3[i], e[3][i]);
    }
    // Along axis 3: b from the axes 1, 2, 4; with F4 = 0 the last vector is e4.
    const double my[4] = {0, 0, 5, 0};
    Build_Target_Basis(my);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(st->b1[i], e[0][i]);
        EXPECT_EQ(st->b2[i], e[1][i]);
        EXPECT_EQ(st->b3[i], e[3][i]);
    }
    // Without an argument the state's target is taken.
    double target[4] = {0, 3, 0, 0};
    st->target = target;
    Build_Target_Basis(nullptr);
    EXPECT_EQ(st->u0[1], 1.0);
    st->target = nullptr;
}

TEST(Xdarcap, DirectionResidual) {
    CapacityAnalysisState* st = Capacity_Analysis_State();
    const double t[4] = {-3, 1, 2, 0};
    Build_Target_Basis(t);
    st->yR = 0.0;
    st->zR = 0.1;
    // Forces along the target about (0, 0.1): My' = My - 0.1 N.
    double f[3] = {-3.0, 1.0 - 0.3, 2.0}, r[2];
    const double point[2] = {0.0, 5.0};
    Direction_Residual(point, f, r);
    EXPECT_NEAR(r[0], 0.0, 1e-15);
    EXPECT_NEAR(r[1], 0.0, 1e-15);
    EXPECT_NEAR(f[0] * f[0] + f[1] * f[1] + f[2] * f[2], 1.0, 1e-15);
    // Vanishing forces: (1, 0, 0) at d >= 16, (-1, 0, 0) below.
    double z1[3] = {0, 0, 0}, z2[3] = {0, 0, 0}, r1[2], r2[2];
    const double high[2] = {0.0, 16.0}, low[2] = {0.0, 15.9};
    Direction_Residual(high, z1, r1);
    Direction_Residual(low, z2, r2);
    EXPECT_EQ(r1[0], st->b1[0]);
    EXPECT_EQ(r1[1], st->b2[0]);
    EXPECT_EQ(r2[0], -r1[0]);
    EXPECT_EQ(r2[1], -r1[1]);
    st->zR = 0.0;
}

TEST(Xdarcap, DesignSafetyFactor) {
    Test_Section t;
    reinforced_rectangle(t);
    struct Case {
        double steel, gamma;
    };
    const Case cases[] = {{5.0, 1.75}, {3.0, 1.75}, {1.0, 2.1 - 0.11666666666666665}, {-1.0, 2.1}, {0.0, 2.1}};
    for (const Case& c : cases) {
        const double plane[4] = {0.0, c.steel, 0.0, 0.0};
        double g = 0.0, e[STRAIN_EXTREMES_SIZE];
        ASSERT_EQ(Design_Safety_Factor(t.q, plane, 0.0, &g, e), 1);
        EXPECT_NEAR(g, c.gamma, 1e-15) << c.steel;
        EXPECT_NEAR(e[4], c.steel, 1e-15);
    }
    EXPECT_NEAR(2.1 - 0.11666666666666665, 1.98333, 1e-5);
    const double plane[4] = {0.0, 5.0, 0.0, 0.0};
    double g = 0.0;
    ASSERT_EQ(Design_Safety_Factor(t.q, plane, 1.3, &g, nullptr), 1);
    EXPECT_EQ(g, 1.3);
    EXPECT_EQ(Design_Safety_Factor(nullptr, plane, 1.4, &g, nullptr), 0);
    EXPECT_EQ(g, 1.4);
}

TEST(Xdarcap, EvaluationCounters) {
    Reset_Evaluation_Counters();
    EXPECT_EQ(Set_Evaluation_Counting(1), 0);
    Test_Section t;
    reinforced_rectangle(t);
    const double forces[4] = {-300.0, 50.0, 0.0, 0.0};
    SurfacePointResult r{};
    Limit_State_On_Surface(t.q, forces, nullptr, 1.0, 0.0, 0.0, &r, 0);
    int res = 0, jac = 0;
    Get_Evaluation_Counters(&res, &jac);
    EXPECT_EQ(Set_Evaluation_Counting(0), 1);
    EXPECT_GE(res, r.evaluations);
    EXPECT_GT(jac, 0);
    Reset_Evaluation_Counters();
    Get_Evaluation_Counters(&res, &jac);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(jac, 0);
}

TEST(Xdarcap, StartValues) {
    Test_Section t;
    reinforced_rectangle(t);
    double s[2];
    const double push[4] = {-1000, 0, 0, 0}, pull[4] = {1000, 0, 0, 0}, none[4] = {0, 0, 0, 0};
    ASSERT_EQ(Limit_Surface_Start_Value(t.q, push, s, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(s[1], 1.0);
    ASSERT_EQ(Limit_Surface_Start_Value(t.q, pull, s, 1.0, 0.0, 0.0), 1);
    EXPECT_GE(s[1], 20.0); // the estimate, walked towards uniform tension while the cosine rises
    ASSERT_EQ(Limit_Surface_Start_Value(t.q, none, s, 1.0, 0.0, 0.0), 1);
    EXPECT_EQ(s[0], 0.0);
    EXPECT_EQ(s[1], 16.0);
    // Pure bending about y: the start direction puts the compression on the side of the moment.
    const double bend[4] = {0, 100, 0, 0};
    ASSERT_EQ(Limit_Surface_Start_Value(t.q, bend, s, 1.0, 0.0, 0.0), 1);
    EXPECT_NEAR(std::cos(s[0]), 0.0, 1e-9);
    EXPECT_GT(std::sin(s[0]), 0.0);
    EXPECT_GE(s[1], 16.0); // walked from 16 while the agreement rises
    EXPECT_LE(s[1], 33.0);
}

TEST(Xdarcap, StepLimits) {
    struct Case {
        double d, pd, ptheta, want_d, want_theta;
    };
    const Case cases[] = {
        {0.5, 3.0, 0.0, 0.5, 0.0},   // |d'| < 1: at most 0.5
        {32.5, 3.0, 0.0, 0.5, 0.0},  // the same at the tension end
        {2.0, 3.0, 0.0, 1.0, 0.0},   // s = d / 2
        {16.0, 3.0, 0.0, 2.0, 0.0},  // s = 2 in the middle
        {16.0, 1.0, 0.175, 1.0, 0.175}, // q = 0.25 + 0.25: unchanged
        {16.0, 0.0, 0.7, 0.0, 0.35},
    };
    for (const Case& c : cases) {
        double x[2] = {c.d, 1.0}, f[2] = {c.pd, c.ptheta}, j[4];
        int request = 3;
        Limit_Surface_Equations(2, x, f, j, 2, &request);
        EXPECT_NEAR(f[0], c.want_d, 1e-12) << c.d << " " << c.pd;
        EXPECT_NEAR(f[1], c.want_theta, 1e-12) << c.d << " " << c.pd;
        EXPECT_EQ(request, 3);
    }
}

TEST(Xdarcap, LimitStateInCompression) {
    Test_Section t;
    reinforced_rectangle(t);
    const double forces[4] = {-1000.0, 0.0, 0.0, 0.0};
    // Uniform -2: 20000 x 0.15 of concrete and 12.56 cm2 at 2 x 500000 / 2.381.
    const double want = (20000.0 * 0.15 + 2.0 * STEEL_E * STEEL_AREA) / 1000.0;
    EXPECT_NEAR(want, 3.5275, 1e-4);
    // With the default tolerance the direction is met to 1e-4, and so is the factor.
    SurfacePointResult r{};
    ASSERT_EQ(Limit_State_On_Surface(t.q, forces, nullptr, 1.0, 0.0, 0.0, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_NEAR(r.load_factor, want, 1e-4 * want);
    const CapacitySolverOptions tight = {1e-9, 100};
    ASSERT_EQ(Limit_State_On_Surface(t.q, forces, &tight, 1.0, 0.0, 0.0, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, want, 1e-6 * want);
    double plane[4];
    const double point[2] = {r.theta, r.d};
    Ultimate_Strain_Plane(t.q, point, plane);
    EXPECT_NEAR(plane[1], -2.0, 1e-6);
    EXPECT_NEAR(plane[2], 0.0, 1e-5);
    EXPECT_GE(r.theta, 0.0);
    EXPECT_LT(r.theta, 2.0 * PI);
    EXPECT_GT(r.evaluations, 0);
    // The analysis state lets go of section and target.
    EXPECT_EQ(Capacity_Analysis_State()->section, nullptr);
    EXPECT_EQ(Capacity_Analysis_State()->target, nullptr);
}

TEST(Xdarcap, LimitStateInTension) {
    Test_Section t;
    reinforced_rectangle(t);
    // Every bar yields long before uniform 5 per mille: 12.56 cm2 x 500000 = 628 kN.
    const double forces[4] = {1000.0, 0.0, 0.0, 0.0};
    SurfacePointResult r{};
    ASSERT_EQ(Limit_State_On_Surface(t.q, forces, nullptr, 1.0, 0.0, 0.0, &r, 0), 1);
    EXPECT_NEAR(r.load_factor, STEEL_AREA * 500000.0 / 1000.0, 1e-9);
    EXPECT_GE(r.d, 20.0);
    EXPECT_LE(r.d, 33.0);
}

TEST(Xdarcap, LimitResultantIsParallelToTheForces) {
    Test_Section t;
    reinforced_rectangle(t);
    const double cases[][4] = {
        {200.0, -50.0, 0.0, 0.0}, {0.0, 100.0, 0.0, 0.0},    {0.0, 0.0, -40.0, 0.0},
        {-2000.0, 0.0, 60.0, 0.0}, {-100.0, -90.0, 70.0, 0.0}, {-500.0, 80.0, 30.0, 0.0},
    };
    const double start_d[] = {-1.0, -1.0, -1.0, -1.0, -1.0, 4.0}; // -1: the section's own start
    for (int k = 0; k < 6; k++) {
        const double* f = cases[k];
        double S[4], yR, zR;
        Section_Capacity_Scales(t.q, f, 1.0, S, &yR, &zR);
        SurfacePointResult r{};
        r.theta = 2.0;
        r.d = start_d[k];
        const CapacitySolverOptions o = {1e-8, 100};
        ASSERT_EQ(Limit_State_On_Surface(t.q, f, &o, 1.0, yR, zR, &r, start_d[k] < 0.0 ? 0 : 1), 1)
            << f[0] << " " << f[1];
        const double* R = r.forces;
        const double cx = R[1] * f[2] - R[2] * f[1], cy = R[2] * f[0] - R[0] * f[2], cz = R[0] * f[1] - R[1] * f[0];
        const double nr = std::sqrt(dot(R, R)), nf = std::sqrt(dot(f, f));
        EXPECT_LT(std::sqrt(cx * cx + cy * cy + cz * cz) / (nr * nf), 1e-6) << f[0] << " " << f[1];
        EXPECT_GT(r.load_factor, 0.0);
        EXPECT_NEAR(r.load_factor, nr / nf, 1e-6 * nr / nf);
        // The limit state lies on the ultimate-strain surface: utilisation 1.
        double plane[4], u[3];
        const double point[2] = {r.theta, r.d};
        Ultimate_Strain_Plane(t.q, point, plane);
        Querschnitt_Strain_Utilisation(t.q, plane, u);
        EXPECT_NEAR(u[2], 1.0, 1e-9);
        // The scaled variant gives the same load factor for forces a million times smaller.
        double tiny[4];
        for (int i = 0; i < 4; i++) tiny[i] = f[i] * 1e-9;
        SurfacePointResult s{};
        s.theta = 2.0;
        s.d = start_d[k];
        ASSERT_EQ(Limit_State_On_Surface_Scaled(t.q, tiny, 1.0, &o, &s, start_d[k] < 0.0 ? 0 : 1), 1);
        EXPECT_NEAR(s.load_factor * 1e-9, r.load_factor, 1e-5 * r.load_factor);
    }
}

TEST(Xdarcap, AStalledSolveIsReportedAsSuch) {
    // Biaxial bending with compression from the section's own start (d 2.6) runs into the kink
    // of the path at theta = pi/2, where the compressed corner changes; the solve starts again
    // from the grid and ends solved. With one iteration allowed no start can end solved: the
    // solver says so and keeps its best point.
    Test_Section t;
    reinforced_rectangle(t);
    const double f[4] = {-500.0, 80.0, 30.0, 0.0};
    SurfacePointResult r{};
    ASSERT_EQ(Limit_State_On_Surface(t.q, f, nullptr, 1.0, 0.0, 0.0, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_LT(r.residual, 1e-4);
    const CapacitySolverOptions one = {1e-12, 1};
    SurfacePointResult s{};
    EXPECT_EQ(Limit_State_On_Surface(t.q, f, &one, 1.0, 0.0, 0.0, &s, 0), 0);
    EXPECT_NE(s.status, 0);
    EXPECT_GT(s.residual, 1e-12);
    EXPECT_GT(s.load_factor, 0.0);
    EXPECT_EQ(Capacity_Analysis_State()->section, nullptr);
}

TEST(Xdarcap, AngleIsStoredInItsFullTurn) {
    Test_Section t;
    reinforced_rectangle(t);
    // Forces of the ultimate state (-0.1, 10) itself: the solve ends at its start point.
    const double point[2] = {-0.1, 10.0};
    double f[8];
    ASSERT_EQ(Calc_Section_At_Domain(t.q, point, 1.0, f), 1);
    SurfacePointResult r{};
    r.theta = -0.1;
    r.d = 10.0;
    ASSERT_EQ(Limit_State_On_Surface(t.q, f, nullptr, 1.0, 0.0, 0.0, &r, 1), 1);
    EXPECT_NEAR(r.theta, 2.0 * PI - 0.1, 1e-12);
    EXPECT_NEAR(r.d, 10.0, 1e-12);
    EXPECT_NEAR(r.load_factor, 1.0, 1e-12);
    EXPECT_LT(r.residual, 1e-7);
}

TEST(Xdarcap, ZeroForcesAndBadInput) {
    Test_Section t;
    reinforced_rectangle(t);
    const double zero[4] = {0, 0, 0, 0};
    SurfacePointResult r{};
    Limit_State_On_Surface(t.q, zero, nullptr, 1.0, 0.0, 0.0, &r, 0);
    EXPECT_EQ(r.load_factor, 1e10);
    SurfacePointResult untouched{};
    untouched.status = 42;
    const double f[4] = {-1000, 0, 0, 0};
    EXPECT_EQ(Limit_State_On_Surface(nullptr, f, nullptr, 1.0, 0, 0, &untouched, 0), 0);
    EXPECT_EQ(Limit_State_On_Surface(t.q, nullptr, nullptr, 1.0, 0, 0, &untouched, 0), 0);
    EXPECT_EQ(Limit_State_On_Surface(t.q, f, nullptr, 1.0, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(Limit_State_On_Surface_Scaled(nullptr, f, 1.0, nullptr, &untouched, 0), 0);
    EXPECT_EQ(untouched.status, 42);
    double s[2] = {7, 7}, S[4] = {7, 7, 7, 7};
    EXPECT_EQ(Limit_Surface_Start_Value(nullptr, f, s, 1.0, 0, 0), 0);
    EXPECT_EQ(Section_Capacity_Scales(nullptr, f, 1.0, S, nullptr, nullptr), 0);
    EXPECT_EQ(s[0], 7.0);
    EXPECT_EQ(S[0], 7.0);
    // A section without groups carries nothing: load factor 0.
    Test_Section empty;
    SurfacePointResult e{};
    Limit_State_On_Surface(empty.q, f, nullptr, 1.0, 0, 0, &e, 0);
    EXPECT_EQ(e.forces[0], 0.0);
    EXPECT_EQ(e.load_factor, 0.0);
}

} // namespace
