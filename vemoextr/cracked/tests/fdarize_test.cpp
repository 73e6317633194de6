// The biaxial layer law, the section forces of a layered section with their tangent, layer
// states, the section strain status, the accumulators and the strain-plane solvers.
#include "vemoextr/cracked/fdarize.h"

#include "vemoextr/cracked/tests/fdarize_fixture.h"
#include "vemoextr/sections/nlsolve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using fx::Guard;

struct Settings_Guard {
    double saved[2];
    explicit Settings_Guard(double r1, double r2) {
        Get_Stoffgesetz_Settings(saved);
        const double s[2] = {r1, r2};
        Set_Stoffgesetz_Settings(s);
    }
    ~Settings_Guard() { Set_Stoffgesetz_Settings(saved); }
};

// Plane-stress stiffness E / (1 - nu^2) [1 nu 0; nu 1 0; 0 0 (1 - nu) / 2].
void plane_stress(double E, double nu, double D[9]) {
    const double c = E / (1.0 - nu * nu);
    const double v[9] = {c, c * nu, 0, c * nu, c, 0, 0, 0, c * (1.0 - nu) / 2.0};
    for (int i = 0; i < 9; i++) D[i] = v[i];
}

TEST(Fdarize, BiaxialLinearLawInAnyRotation) {
    const double E = 30.0;
    double v[LINE_BLOCK_SIZE];
    fx::linear_values(E, v);
    Guard g(New_Flaeche(1, 0));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    for (double nu : {0.0, 0.2, 0.35}) {
        Flaechenstoffgesetz* law = fx::biaxial(g.f, 0, v, nu, 0, fx::TYP_STEEL);
        double D[9];
        plane_stress(E, nu, D);
        for (int k = 0; k < 20; k++) {
            const double e[3] = {u(rng), u(rng), u(rng)};
            double r[LAW_RESPONSE_SIZE];
            ASSERT_EQ(Eval_Zweiachsig_Law_At_Strain(law->data, e, 3, r), 1);
            for (int i = 0; i < 9; i++) EXPECT_NEAR(r[3 + i], D[i], 1e-9 * E) << nu << " " << i;
            for (int i = 0; i < 3; i++)
                EXPECT_NEAR(r[i], D[3 * i] * e[0] + D[3 * i + 1] * e[1] + D[3 * i + 2] * e[2], 1e-9 * E);
            // Equivalent strains and the law in the principal axes.
            double p[3], eu1, eu2;
            Principal_Strain(e, p);
            Calc_Equivalent_Uniaxial_Strains(law->data, nu, p[1], p[2], &eu1, &eu2, nullptr, nullptr);
            EXPECT_NEAR(eu1, (p[1] + nu * p[2]) / (1 - nu * nu), 1e-12);
            EXPECT_NEAR(eu2, (p[2] + nu * p[1]) / (1 - nu * nu), 1e-12);
            Principal_Law_Values lv;
            Eval_Zweiachsig_Law(law->data, eu1, eu2, &lv);
            EXPECT_NEAR(lv.dtau, E / (2 * (1 + nu)), 1e-12);
            EXPECT_NEAR(lv.nue12, nu, 1e-15);
            EXPECT_NEAR(lv.dsig12, nu * E / (1 - nu * nu), 1e-12);
        }
        // Zero strain: no rotation, the same matrix.
        double r[LAW_RESPONSE_SIZE];
        Eval_Zweiachsig_Law_At_Strain(law->data, nullptr, 3, r);
        EXPECT_NEAR(r[3 + 8], D[8], 1e-12);
    }
}

TEST(Fdarize, BiaxialLawCases) {
    double c[LINE_BLOCK_SIZE];
    fx::concrete_values(30.0, -2.0, c);
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, c, 0.2);
    Principal_Law_Values v;
    // Cracked in direction 1: no coupling, dtau a quarter of the compression modulus.
    Eval_Zweiachsig_Law(law->data, 0.5, -1.0, &v);
    EXPECT_EQ(v.nue12, 0.0);
    EXPECT_EQ(v.dsig12, 0.0);
    EXPECT_EQ(v.dsig1, 0.0);
    EXPECT_DOUBLE_EQ(v.dsig2, 15.0);
    EXPECT_DOUBLE_EQ(v.dtau, 15.0 / 4);
    EXPECT_DOUBLE_EQ(v.sig2, -15.0);
    // Cracked strains give equivalent strains without coupling.
    double eu1, eu2, ds1, ds2;
    Calc_Equivalent_Uniaxial_Strains(law->data, 0.2, 0.5, -1.0, &eu1, &eu2, &ds1, &ds2);
    EXPECT_DOUBLE_EQ(eu1, 0.5);
    EXPECT_DOUBLE_EQ(eu2, -1.0);
    EXPECT_DOUBLE_EQ(ds2, -15.0);
    // Equal moduli: both ratios nu.
    Eval_Zweiachsig_Law(law->data, -0.5, -1.0, &v);
    EXPECT_DOUBLE_EQ(v.nue12, 0.2);
    EXPECT_DOUBLE_EQ(v.nue21, 0.2);
    // One branch at the constant -fc: its modulus is 0, the other 15.
    Eval_Zweiachsig_Law(law->data, -3.0, -1.0, &v);
    EXPECT_DOUBLE_EQ(v.dtau, 15.0 / 4);
    // Segments given: a missing one gives stress and modulus 0.
    const Law_Segment* seg = &law->data->line->law.segments[Law_Find_Segment(&law->data->line->law, -1.0)];
    Eval_Zweiachsig_Law_Segments(0.2, seg, -1.0, nullptr, -1.0, &v);
    EXPECT_DOUBLE_EQ(v.sig1, -15.0);
    EXPECT_EQ(v.sig2, 0.0);
    EXPECT_DOUBLE_EQ(v.dtau, 15.0 / 4);
}

TEST(Fdarize, EquivalentStrainsOfACurvedLine) {
    // A parabola: the equivalent strains follow the tangent ratio step by step; against a fine
    // integration of du = (de1 + n12 de2) / f with the ratios of the moduli at the middle.
    double c[LINE_BLOCK_SIZE];
    fx::concrete_values(30.0, -2.0, c);
    c[LP_EXPONENT] = 2.0;
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, c, 0.2);
    const double e1 = -0.4, e2 = -1.2, nu = 0.2;
    double u1 = 0, u2 = 0;
    const int n = 200000;
    for (int i = 0; i < n; i++) {
        double E1, E2;
        const double d1 = e1 / n, d2 = e2 / n;
        Line_Response(law->data->line, u1 + 0.5 * d1, nullptr, &E1);
        Line_Response(law->data->line, u2 + 0.5 * d2, nullptr, &E2);
        const double n12 = nu * std::sqrt(E2 / E1), n21 = nu * std::sqrt(E1 / E2);
        const double f = 1 - n12 * n21;
        u1 += (d1 + n12 * d2) / f;
        u2 += (d2 + n21 * d1) / f;
    }
    double eu1, eu2;
    Calc_Equivalent_Uniaxial_Strains(law->data, nu, e1, e2, &eu1, &eu2, nullptr, nullptr);
    // Accepted at a tolerance of 1 % of |e1| + |e2|.
    EXPECT_NEAR(eu1, u1, 0.016);
    EXPECT_NEAR(eu2, u2, 0.016);
}

TEST(Fdarize, MinimumStiffnessBound) {
    struct Case {
        double m0, d1, d2, d12, dt;
        double e1, e2, e12, et;
    };
    const Case cases[] = {
        {0.1, 0.05, 2.0, 0.0, 0.5, 0.1, 2.0, 0.0, 0.5},                  // sum 2.55 < 3: bound 0.1
        {0.1, 0.0, 0.0, 0.0, 0.0, 0.1, 0.1, 0.0, 0.1},                   // both raised, dtau too
        {0.1, 0.1, 600.0, 0.0, 0.0, 20.0 + 0.1 / 30, 600.0, 0.0, 20.0 + 0.1 / 30}, // sum 600.1: bound 0.1 S / 3
        {0.1, 10.0, 0.02, 3.0, 5.0, 10.0, 0.1 * 15.02 / 3, std::sqrt(10.0 * 0.1 * 15.02 / 3), 5.0},     // sum 15.02: bound 0.50067; d12 cut
        {0.0, -2.0, 5.0, 3.0, 1.0, 0.0, 5.0, 0.0, 1.0},                  // ratio 0: negative to 0, d12 cut to 0
        {0.0, 4.0, 5.0, 3.0, -1.0, 4.0, 5.0, 3.0, 0.0},                  // nothing raised, dtau to 0
    };
    for (const Case& c : cases) {
        Settings_Guard s(0.0, c.m0);
        double d1 = c.d1, d2 = c.d2, d12 = c.d12, dt = c.dt;
        Apply_Minimum_Stiffness(&d1, &d2, &d12, &dt);
        const double S = std::fabs(c.d1) + std::fabs(c.d2) + std::fabs(c.dt);
        const double m = c.m0 <= 0 ? 0 : (S >= 3 ? c.m0 * S / 3 : c.m0);
        EXPECT_NEAR(d1, std::max(c.d1, m), 1e-12) << c.d1;
        EXPECT_NEAR(d1, c.e1, 1e-12) << c.d1;
        EXPECT_NEAR(d2, std::max(c.d2, m), 1e-12) << c.d2;
        EXPECT_NEAR(d2, c.e2, 1e-12) << c.d2;
        EXPECT_NEAR(d12, c.e12, 1e-12) << c.d12;
        EXPECT_NEAR(dt, std::max(c.dt, m), 1e-12);
        EXPECT_NEAR(dt, c.et, 1e-12);
    }
    Apply_Minimum_Stiffness(nullptr, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------- section forces

TEST(Fdarize, HomogeneousPlateStiffness) {
    const double E = 30.0, nu = 0.2, t = 0.25;
    for (int layers : {1, 3}) {
        Guard g(fx::homogeneous(E, nu, t, layers));
        const double plane[6] = {0.1, -0.05, 0.02, 0.3, 0.1, -0.2};
        Flaeche_Schnittgroessen s;
        ASSERT_EQ(Calc_Flaeche_Tangente(g.f, plane, 1.0, &s), 1);
        double D[9];
        plane_stress(E, nu, D);
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                EXPECT_NEAR(s.k[6 * i + j], D[3 * i + j] * t, 1e-12);
                EXPECT_NEAR(s.k[6 * (3 + i) + 3 + j], D[3 * i + j] * t * t * t / 12, 1e-13);
                EXPECT_NEAR(s.k[6 * i + 3 + j], 0.0, 1e-13);
                EXPECT_NEAR(s.k[6 * (3 + i) + j], 0.0, 1e-13);
            }
        // Forces = K plane, linear law.
        for (int i = 0; i < 6; i++) {
            double expected = 0.0;
            for (int j = 0; j < 6; j++) expected += s.k[6 * i + j] * plane[j];
            EXPECT_NEAR(s.f[i], expected, 1e-12);
        }
        double forces[6];
        ASSERT_EQ(Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, forces), 1);
        for (int i = 0; i < 6; i++) EXPECT_NEAR(forces[i], s.f[i], 1e-14);
    }
}

TEST(Fdarize, SteelPointAddsItsShare) {
    double v[LINE_BLOCK_SIZE];
    fx::linear_values(200.0, v);
    Guard g(New_Flaeche(1, 0));
    Flaechenknoten* n = fx::node(g.f, 1, 0.17);
    Add_To_Flaechenpunktgruppe(fx::point_group(g.f, 1, fx::uniaxial(g.f, 1, v, 0.0)), n, 5e-4);
    const double plane[6] = {0.2, 0.1, 0.0, 3.0, 1.0, 0.5};
    Flaeche_Schnittgroessen s;
    ASSERT_EQ(Calc_Flaeche_Tangente(g.f, plane, 1.0, &s), 1);
    const double eps = 0.2 + 0.17 * 3.0, sig = 200.0 * eps, As = 5e-4, z = 0.17;
    EXPECT_NEAR(s.f[0], As * sig, 1e-15);
    EXPECT_NEAR(s.f[3], As * z * sig, 1e-15);
    EXPECT_NEAR(s.k[0], As * 200.0, 1e-15);
    EXPECT_NEAR(s.k[3], As * z * 200.0, 1e-15);
    EXPECT_NEAR(s.k[18], As * z * 200.0, 1e-15);
    EXPECT_NEAR(s.k[21], As * z * z * 200.0, 1e-15);
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(s.f[i], 0.0);
}

TEST(Fdarize, ShiftedRecordAndPairs) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    double ra[LAW_RESPONSE_SIZE], rb[LAW_RESPONSE_SIZE];
    for (int i = 0; i < LAW_RESPONSE_SIZE; i++) {
        ra[i] = u(rng);
        rb[i] = u(rng);
    }
    // A point at z + d equals the point at z moved by d.
    const double z = 0.07, d = -0.23, c = 0.4;
    Flaeche_Schnittgroessen direct{}, local{}, moved{};
    Add_Layer_Point(ra, 255, &direct, c, z + d);
    Add_Layer_Point(ra, 255, &local, 1.0, z);
    Add_Shifted_Schnittgroessen(&local, 255, &moved, c, d);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(moved.f[i], direct.f[i], 1e-15);
    for (int i = 0; i < 36; i++) EXPECT_NEAR(moved.k[i], direct.k[i], 1e-15);
    // A pair is the exact integral of linearly varying stresses: against 2000 midpoint strips.
    const double a = 0.3, b = -0.1;
    Flaeche_Schnittgroessen pair{}, strips{};
    Add_Layer_Pair(ra, rb, 255, a, b, a - b, &pair, 0.05);
    const int n = 2000;
    for (int k = 0; k < n; k++) {
        const double t = (k + 0.5) / n, zz = b + t * (a - b);
        double r[LAW_RESPONSE_SIZE];
        for (int i = 0; i < LAW_RESPONSE_SIZE; i++) r[i] = rb[i] + t * (ra[i] - rb[i]);
        Add_Layer_Point(r, 255, &strips, (a - b) / n, zz - 0.05);
    }
    for (int i = 0; i < 6; i++) EXPECT_NEAR(pair.f[i], strips.f[i], 1e-7);
    for (int i = 0; i < 36; i++) EXPECT_NEAR(pair.k[i], strips.k[i], 1e-7);
    // Weight 0 adds nothing.
    Flaeche_Schnittgroessen none{};
    Add_Layer_Pair(ra, rb, 255, a, a, 0.0, &none, 0.0);
    for (double x : none.f) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Add_Layer_Pair_Guarded(ra, a, rb, b, 1.0, 255, nullptr, 0.0), 0);
    double target[LAW_RESPONSE_SIZE] = {};
    Add_Scaled_Response(ra, 2.0, LAW_MODE_STRESS, target);
    EXPECT_EQ(target[0], 2.0 * ra[0]);
    EXPECT_EQ(target[3], 0.0);
}

TEST(Fdarize, CrackedPlateAtTheHandNeutralDepth) {
    Guard g(fx::cracked_plate());
    const double x = fx::cracked_x();
    ASSERT_NEAR(x, 0.041407, 1e-6);
    const double kappa = 1.0; // per mille per m
    const double plane[6] = {-kappa * x, -kappa * x, 0.0, kappa, kappa, 0.0};
    Flaeche_Schnittgroessen s;
    ASSERT_EQ(Calc_Flaeche_Tangente(g.f, plane, 1.0, &s), 1);
    const double compression = 1000.0 * fx::CR_EC * kappa * x * x / 2.0;
    EXPECT_NEAR(s.f[0], 0.0, 1e-9 * compression);
    EXPECT_NEAR(s.f[1], 0.0, 1e-9 * compression);
    EXPECT_NEAR(s.f[2], 0.0, 1e-12);
    // Moments about the top: the same as about the neutral axis, because n = 0.
    const double EI = fx::cracked_stiffness();
    EXPECT_NEAR(EI, 2.008586, 1e-6);
    EXPECT_NEAR(s.f[3] / kappa, EI, 1e-6);
    EXPECT_NEAR(s.f[4] / kappa, EI, 1e-6);
    // Extremes of the same plane: concrete -Ec x at the top, steel Es (d - x) (per mille).
    Extremwerte e;
    double forces[6];
    ASSERT_EQ(Calc_Flaeche_Schnittgroessen_Extrema(g.f, plane, 1.0, forces, &e), 1);
    EXPECT_EQ(e.flags, 3);
    EXPECT_NEAR(e.v[EXT_EPS_MIN], -x, 1e-12);
    EXPECT_NEAR(e.v[EXT_SIG_MIN], -15000.0 * x, 1e-9);
    EXPECT_NEAR(e.v[EXT_SIG_MAX + 2], 200000.0 * (fx::CR_D - x), 1e-9);
}

TEST(Fdarize, GroupFactorsSecondLawsAndWeights) {
    Guard g(fx::homogeneous(30.0, 0.0, 0.2));
    Flaechenstoffgesetz* law = Get_Flaechenstoffgesetz(g.f, 0);
    Flaechengruppe* group = Get_Flaechengruppe(g.f, 0);
    const double plane[6] = {0.5, 0, 0, 0, 0, 0};
    double f0[6], f[6];
    Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, f0);
    EXPECT_NEAR(f0[0], 30.0 * 0.2 * 0.5, 1e-12);
    struct Case {
        double weight;
        int32_t scale_switch;
        double load;
        Flaechenstoffgesetz* second;
        double second_factor;
        double expected;
    };
    double v[LINE_BLOCK_SIZE];
    fx::linear_values(10.0, v);
    Flaechenstoffgesetz* other = fx::biaxial(g.f, 2, v, 0.0, 0, fx::TYP_STEEL);
    const Case cases[] = {
        {2.0, 0, 3.0, nullptr, 0.0, 2.0},                 // weight only
        {2.0, 1, 3.0, nullptr, 0.0, 6.0},                 // typ 2 with the switch: load factor too
        {1.0, 0, 1.0, law, 0.5, 1.0},                     // second law = itself: once
        {1.0, 0, 1.0, other, 0.0, 1.0},                   // factor 0: once
        {1.0, 0, 1.0, other, 0.5, 1.0 + 0.5 * 10.0 / 30}, // the other law over the same group
    };
    for (const Case& c : cases) {
        group->weight = c.weight;
        group->scale_switch = c.scale_switch;
        Set_Flaechenstoffgesetz_Second(law, c.second, c.second_factor);
        Calc_Flaeche_Schnittgroessen(g.f, plane, c.load, f);
        EXPECT_NEAR(f[0], c.expected * f0[0], 1e-12) << c.weight << " " << c.second_factor;
    }
    Set_Flaechenstoffgesetz_Second(law, nullptr, 0.0);
    group->weight = 1.0;
    group->scale_switch = 0;
    // Component weights: 0 clears a force and its row and column, 1e-6 on the diagonal.
    const double w[6] = {1, 0, 1, 1, 1, 2};
    Set_Component_Weights(w);
    Flaeche_Schnittgroessen s;
    const double bent[6] = {0.5, 0.2, 0.1, 1.0, 0.5, 0.3};
    Calc_Flaeche_Tangente(g.f, bent, 1.0, &s);
    Set_Component_Weights(nullptr);
    Flaeche_Schnittgroessen plain;
    Calc_Flaeche_Tangente(g.f, bent, 1.0, &plain);
    EXPECT_EQ(s.f[1], 0.0);
    EXPECT_NEAR(s.f[5], 2.0 * plain.f[5], 1e-15);
    for (int j = 0; j < 6; j++) {
        if (j == 1) continue;
        EXPECT_EQ(s.k[6 * 1 + j], 0.0);
        EXPECT_EQ(s.k[6 * j + 1], 0.0);
    }
    EXPECT_EQ(s.k[7], 1e-6);
    EXPECT_NEAR(s.k[35], 4.0 * plain.k[35], 1e-15);
    EXPECT_EQ(Get_Component_Weights(), nullptr);
}

TEST(Fdarize, EmptyAndBrokenSections) {
    Guard g(New_Flaeche(1, 0));
    double f[6] = {1, 1, 1, 1, 1, 1};
    const double plane[6] = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, f), 1);
    for (double x : f) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, nullptr), 0);
    EXPECT_EQ(Calc_Flaeche_Schnittgroessen(nullptr, plane, 1.0, f), 0);
    EXPECT_EQ(Calc_Flaeche_Tangente(g.f, nullptr, 1.0, nullptr), 0);
    // A group whose interval rule has one point fails the integration.
    Guard h(fx::homogeneous(30.0, 0.2, 0.2));
    Get_Flaechenstoffgesetz(h.f, 0)->rule = Get_Integrationsregel(1);
    EXPECT_EQ(Calc_Flaeche_Schnittgroessen(h.f, plane, 1.0, f), 0);
}

int counted_calls = 0, counted_value = 0;
int counting_accumulator(Flaechenstoffgesetz* law, const double* pc, double* rc, double zc, const double* pp,
                         double* rp, double zp, double w, int mode, Accumulator_Target* t, int32_t* flags) {
    counted_calls++;
    counted_value = t ? t->value : -1;
    return Accumulate_Layer_Default(law, pc, rc, zc, pp, rp, zp, w, mode, t, flags);
}

TEST(Fdarize, InstalledAccumulatorIsUsedAndKept) {
    Guard g(fx::homogeneous(30.0, 0.2, 0.2));
    Set_Layer_Accumulator(counting_accumulator, 7);
    double f[6];
    const double plane[6] = {0.5, 0, 0, 0, 0, 0};
    Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, f);
    int32_t value = -1;
    EXPECT_EQ(Get_Layer_Accumulator(&value), &counting_accumulator);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(counted_calls, 4); // the four sub-intervals of the 5-point rule
    EXPECT_EQ(counted_value, 7);
    Set_Layer_Accumulator(nullptr, 0);
    EXPECT_NEAR(f[0], 30.0 / (1 - 0.04) * 0.2 * 0.5, 1e-12);
}

} // namespace

namespace {

struct Accumulator_Guard {
    Layer_Accumulator saved;
    int32_t value;
    Accumulator_Guard(Layer_Accumulator a, int32_t v) {
        saved = Get_Layer_Accumulator(&value);
        Set_Layer_Accumulator(a, v);
    }
    ~Accumulator_Guard() { Set_Layer_Accumulator(saved, value); }
};

TEST(FdarizeSolvers, UniaxialBendingOfTheCrackedPlate) {
    Guard g(fx::cracked_plate());
    Accumulator_Guard acc(Accumulate_Layer_BetonZug, 1);
    const double kappa = 1.0;
    const double plane[6] = {0, 0, 0, kappa, 0, 0};
    Strain_Solver_Options o = {1e-9, 0};
    Strain_Solver_Result r{};
    ASSERT_EQ(Solve_Membrane_Strains(g.f, plane, &o, 1.0, &r, 0), 1) << r.status;
    const double x = -r.strain[0] / kappa;
    EXPECT_NEAR(x, fx::cracked_x(), 1e-6);
    EXPECT_NEAR(r.strain[1], 0.0, 1e-7);
    double f[6];
    ASSERT_EQ(Calc_Flaeche_Schnittgroessen(g.f, r.strain, 1.0, f), 1);
    EXPECT_NEAR(f[3] / kappa, fx::cracked_stiffness(), 1e-6);
    EXPECT_NEAR(f[3] / kappa, 2.008586, 1e-6);
}

} // namespace

namespace {

// The layer states keep only the rule points: in uniaxial bending the neutral axis lies inside
// a pair of points whose principal axes are labelled the other way round (0 and pi / 2). With
// the concrete-in-tension accumulator the status integrates across it exactly.
TEST(FdarizeSolvers, StrainStatusInUniaxialBending) {
    Guard g(fx::cracked_plate());
    const double x = fx::cracked_x();
    for (int installed = 1; installed >= 0; installed--) {
        Accumulator_Guard acc(installed ? Accumulate_Layer_BetonZug : nullptr, installed);
        BTN_Flaeche_Dehnung_Status* s = New_BTN_Flaeche_Dehnung_Status(g.f);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(Reset_BTN_Flaeche_Dehnung_Status(s, 1.0), 1);
        const double bend[6] = {-x, 0.0, 0.0, 1.0, 0.0, 0.0};
        ASSERT_EQ(Add_BTN_Flaeche_Dehnung(s, bend), 1);
        double f[6];
        ASSERT_EQ(Calc_Status_Schnittgroessen(s, f), 1);
        const double compression = 1000.0 * fx::CR_EC * x * x / 2.0;
        if (installed) {
            EXPECT_NEAR(f[0], 0.0, 1e-9 * compression);
            EXPECT_NEAR(f[3], 2.008586, 1e-6);
            EXPECT_NEAR(f[1], 0.0, 1e-12);
            // Free of membrane force again after a further curvature, by the Newton solve.
            const double more[6] = {0.0, 0.0, 0.0, 0.5, 0.0, 0.0};
            Add_BTN_Flaeche_Dehnung(s, more);
            Calc_Status_Schnittgroessen(s, f);
            const double dF[6] = {-f[0], -f[1], -f[2], 0.0, 0.0, 0.0};
            EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, dF), 1);
            const double* e = Get_BTN_Flaeche_Dehnung(s);
            EXPECT_NEAR(-e[0] / e[3], x, 1e-6);
            Calc_Status_Schnittgroessen(s, f);
            EXPECT_NEAR(f[3] / e[3], 2.008586, 1e-6);
        } else {
            // The trapezoid between the rule points smears the crack.
            EXPECT_GT(std::fabs(f[0]), 1e-3 * compression);
        }
        Free_BTN_Flaeche_Dehnung_Status(s);
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------- layer states

Zweiachsig_State_Point* points_of(Flaechen_Layer_State* s) { return static_cast<Zweiachsig_State_Point*>(s->points); }

TEST(FdarizeStates, PointsOfJoinedAndGappedSections) {
    double v[LINE_BLOCK_SIZE];
    fx::linear_values(30.0, v);
    Guard g(New_Flaeche(1, 0));
    Flaechenknoten* a = fx::node(g.f, 1, 0.0);
    Flaechenknoten* b = fx::node(g.f, 2, 0.1);
    Flaechenknoten* c = fx::node(g.f, 3, 0.2);
    Flaechenknoten* d = fx::node(g.f, 4, 0.25);
    Flaechenknoten* e = fx::node(g.f, 5, 0.3);
    Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, v, 0.2, 3, fx::TYP_STEEL);
    Flaechengruppe* grp = fx::interval_group(g.f, 1, law);
    Add_To_Flaechenabschnittsgruppe(grp, fx::interval(g.f, 1, a, b));
    Add_To_Flaechenabschnittsgruppe(grp, fx::interval(g.f, 2, b, c)); // joined at b
    Add_To_Flaechenabschnittsgruppe(grp, fx::interval(g.f, 3, d, e)); // gap c..d
    Update_Flaeche_State(g.f, 0);
    Flaechen_Layer_State* s = nullptr;
    ASSERT_EQ(Create_Zweiachsig_States(grp, &s, 0), 1);
    ASSERT_EQ(s->count, 9);
    const double z[9] = {0, 0.05, 0.1, 0.1, 0.15, 0.2, 0.25, 0.275, 0.3};
    const double dz[9] = {0, 0.05, 0.05, 0, 0.05, 0.05, 0.05, 0.025, 0.025};
    Zweiachsig_State_Point* p = points_of(s);
    for (int i = 0; i < 9; i++) {
        EXPECT_NEAR(p[i].z, z[i], 1e-15) << i;
        EXPECT_NEAR(p[i].dz, dz[i], 1e-15) << i;
        EXPECT_EQ(p[i].data, law->data);
        EXPECT_NEAR(p[i].dsig1, 30.0 / (1 - 0.04), 1e-12);
    }
    // Integrated by the default accumulator: the joint adds nothing, the gap counts with its
    // width: a membrane strain of 1 gives n = D (0.2 + 0.05 + 0.05).
    const double width = 0.3;
    const double one[6] = {1.0, 0, 0, 0, 0, 0};
    Add_Zweiachsig_State_Strain(grp, s, one, 0);
    Flaeche_Schnittgroessen out{};
    Accumulator_Target t = {&out, nullptr, 0, 0};
    ASSERT_EQ(Evaluate_Zweiachsig_States(grp, s, 1.0, 255, Accumulate_Layer_Default, &t, 0), 1);
    EXPECT_NEAR(out.f[0], 30.0 / (1 - 0.04) * width, 1e-12);
    EXPECT_NEAR(out.f[1], 0.2 * 30.0 / (1 - 0.04) * width, 1e-12);
    Beschreibung_Free_State(grp, s, 0);

    // A point group: one point per item with its area; one point cannot be evaluated.
    Flaechengruppe* pg = fx::point_group(g.f, 2, law);
    Add_To_Flaechenpunktgruppe(pg, c, 5e-4);
    ASSERT_EQ(Create_Zweiachsig_States(pg, &s, 0), 1);
    ASSERT_EQ(s->count, 1);
    EXPECT_DOUBLE_EQ(points_of(s)->z, 0.2);
    EXPECT_DOUBLE_EQ(points_of(s)->dz, 5e-4);
    EXPECT_EQ(Evaluate_Zweiachsig_States(pg, s, 1.0, 255, Accumulate_Layer_Default, &t, 0), 0);
    Beschreibung_Free_State(pg, s, 0);
    EXPECT_EQ(Create_Zweiachsig_States(nullptr, &s, 0), 0);
    EXPECT_EQ(s, nullptr);
}

TEST(FdarizeStates, IncrementsOfALinearLaw) {
    const double E = 30.0, nu = 0.2;
    Guard g(fx::homogeneous(E, nu, 0.2, 2));
    Update_Flaeche_State(g.f, 0);
    Flaechengruppe* grp = Get_Flaechengruppe(g.f, 0);
    Flaechen_Layer_State* s = nullptr;
    ASSERT_EQ(Create_Zweiachsig_States(grp, &s, 0), 1);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-0.2, 0.2);
    double sum[6] = {};
    for (int k = 0; k < 20; k++) {
        double d[6];
        for (double& x : d) x = u(rng);
        for (int i = 0; i < 6; i++) sum[i] += d[i];
        ASSERT_EQ(Add_Zweiachsig_State_Strain(grp, s, d, 0), 1);
    }
    double D[9];
    plane_stress(E, nu, D);
    Zweiachsig_State_Point* p = points_of(s);
    for (int i = 0; i < s->count; i++) {
        double e[3], r[LAW_RESPONSE_SIZE];
        Strain_At_Depth(sum, p[i].z, e);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(p[i].eps[k], e[k], 1e-12);
        Rotate_Principal_Law_Angle(p[i].alpha, p[i].sig1, p[i].dsig1, p[i].sig2, p[i].dsig2, p[i].dsig12, p[i].dtau,
                                   3, r);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(r[k], D[3 * k] * e[0] + D[3 * k + 1] * e[1] + D[3 * k + 2] * e[2], 1e-9);
    }
    Beschreibung_Free_State(grp, s, 0);
}

TEST(FdarizeStates, ZeroIncrementAndZeroModulus) {
    double c[LINE_BLOCK_SIZE];
    fx::concrete_values(30.0, -2.0, c);
    Guard g(New_Flaeche(1, 0));
    Flaechenknoten* n = fx::node(g.f, 1, 0.0);
    Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, c, 0.0);
    Flaechengruppe* pg = fx::point_group(g.f, 1, law);
    Add_To_Flaechenpunktgruppe(pg, n, 1.0);
    Update_Flaeche_State(g.f, 0);
    Flaechen_Layer_State* s = nullptr;
    Create_Zweiachsig_States(pg, &s, 0);
    Zweiachsig_State_Point& p = *points_of(s);
    // A compression along y only: direction 1 is x (the larger principal stress, 0).
    const double dy[6] = {0.0, -1.0, 0.0, 0, 0, 0};
    Add_Zweiachsig_State_Strain(pg, s, dy, 0);
    EXPECT_NEAR(p.sig2, -15.0, 1e-12);
    EXPECT_NEAR(p.epsc2, -1.0, 1e-12);
    EXPECT_NEAR(p.alpha, 0.0, 1e-15);
    // Stored law values turned by hand: a zero increment turns nothing here and re-evaluates.
    p.sig1 = -20.0; // stale stress: the law at epsc1 = 0 says 0
    const double zero[6] = {};
    Add_Zweiachsig_State_Strain(pg, s, zero, 0);
    EXPECT_NEAR(p.alpha, M_PI / 2, 1e-12); // the larger principal stress now lies along y
    EXPECT_NEAR(p.epsc1, (-15.0 - -20.0) / 15.0, 1e-12);
    // dsig1 = 0: epsc1 stays in that increment.
    p.dsig1 = 0.0;
    const double e1 = p.epsc1;
    const double dx[6] = {0.5, 0.0, 0.0, 0, 0, 0};
    Add_Zweiachsig_State_Strain(pg, s, dx, 0);
    EXPECT_EQ(p.epsc1, e1);
    Beschreibung_Free_State(pg, s, 0);
    // Reset: strains, equivalent strains and direction 0; law values at strain 0.
    Create_Zweiachsig_States(pg, &s, 0);
    Add_Zweiachsig_State_Strain(pg, s, dy, 0);
    ASSERT_EQ(BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig.reset_state(pg, s, 0), 1);
    EXPECT_EQ(points_of(s)->epsc2, 0.0);
    EXPECT_EQ(points_of(s)->eps[1], 0.0);
    EXPECT_DOUBLE_EQ(points_of(s)->dsig2, 15.0);
    EXPECT_DOUBLE_EQ(points_of(s)->dtau, 7.5);
    fx::Temp_Stream out;
    BTN_Flaechenstoffgesetz_Beschreibung_Zweiachsig.print_state(out.f, 0, pg, s, 0);
    EXPECT_EQ(out.text(), "1: 1/1: z = 0.000, epsc1 = 0.00000, epsc2 = 0.00000, sig1 = 0.00000, sig2 = 0.00000, "
                          "alfa = 0.000\n    dsig1 = 15.00000, dsig2 = 15.00000, dtau = 7.50000, nue12 = 0.00000, "
                          "nue21 = 0.00000\n");
    Beschreibung_Free_State(pg, s, 0);
}

// ---------------------------------------------------------------- strain status

TEST(FdarizeStatus, PivotingQrOfAThreeByThree) {
    // Columns (1, 0, 0), (0, 3, 4), (0, 0, 2): the column of norm 5 first, then the remainder of
    // (0, 0, 2) below row 1, (-0.96, 0.72) of norm 1.2, then the last: |det| / (5 1.2) = 1.
    double a[9] = {1, 0, 0, 0, 3, 4, 0, 0, 2};
    const double A[9] = {1, 0, 0, 0, 3, 4, 0, 0, 2};
    int ipvt[3];
    double rdiag[3], acnorm[3], wa[3];
    Minimizer_Step(3, 3, a, 3, 1, ipvt, 3, rdiag, acnorm, wa);
    EXPECT_EQ(ipvt[0], 1);
    EXPECT_EQ(ipvt[1], 2);
    EXPECT_EQ(ipvt[2], 0);
    EXPECT_NEAR(std::fabs(rdiag[0]), 5.0, 1e-14);
    EXPECT_NEAR(std::fabs(rdiag[1]), 1.2, 1e-14);
    EXPECT_NEAR(std::fabs(rdiag[2]), 1.0, 1e-14);
    EXPECT_NEAR(acnorm[1], 5.0, 1e-15);
    EXPECT_NEAR(a[0 + 3 * 1], -1.6, 1e-14); // R01: q1 . (0, 0, 2) with q1 = -(0, 0.6, 0.8)
    // Q R = A P: apply the reflections to R column by column.
    for (int j = 0; j < 3; j++) {
        double col[3] = {0, 0, 0};
        for (int i = 0; i < j; i++) col[i] = a[i + 3 * j];
        col[j] = rdiag[j];
        for (int k = 2; k >= 0; k--) {
            const double vk = a[k + 3 * k];
            if (vk == 0.0) continue;
            double sum = 0.0;
            for (int i = k; i < 3; i++) sum += a[i + 3 * k] * col[i];
            for (int i = k; i < 3; i++) col[i] -= sum / vk * a[i + 3 * k];
        }
        for (int i = 0; i < 3; i++) EXPECT_NEAR(col[i], A[i + 3 * ipvt[j]], 1e-14) << i << " " << j;
    }
    // A solve with it; a singular matrix gives 0 in the component of the vanishing pivot.
    double K[9] = {2, 1, 0, 1, 3, 0, 0, 0, 0};
    const double r[3] = {3, 4, 5};
    double x[3];
    Solve_QR_Pivoted(3, K, r, x);
    EXPECT_NEAR(2 * x[0] + x[1], 3, 1e-12);
    EXPECT_NEAR(x[0] + 3 * x[1], 4, 1e-12);
    EXPECT_EQ(x[2], 0.0);
}

TEST(FdarizeStatus, NewtonOnALinearPlate) {
    Guard g(fx::homogeneous(30.0, 0.2, 0.2, 2));
    BTN_Flaeche_Dehnung_Status* s = New_BTN_Flaeche_Dehnung_Status(g.f);
    ASSERT_EQ(Reset_BTN_Flaeche_Dehnung_Status(s, 1.0), 1);
    // Forces for a chosen plane, then solved back.
    const double plane[6] = {0.3, -0.1, 0.05, 0.4, 0.2, -0.1};
    double F[6];
    Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, F);
    EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, F), 1);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(Get_BTN_Flaeche_Dehnung(s)[i], plane[i], 1e-9);
    double Fs[6];
    Calc_Status_Schnittgroessen(s, Fs);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(Fs[i], F[i], 1e-9);
    // Zero increments in equilibrium: answered in pass 1, nothing added.
    const double zero[6] = {};
    double before[6];
    std::memcpy(before, Get_BTN_Flaeche_Dehnung(s), sizeof(before));
    EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, zero), 1);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(Get_BTN_Flaeche_Dehnung(s)[i], before[i], 1e-15);
    fx::Temp_Stream out;
    ASSERT_EQ(Print_BTN_Flaeche_Dehnung_Status(out.f, s), 1);
    EXPECT_EQ(out.text().rfind("BTN_Flaeche_Dehnung_Status: 1 Gruppen\n1: 1/10: z = -0.100", 0), 0u);
    Free_BTN_Flaeche_Dehnung_Status(s);
}

TEST(FdarizeStatus, UnreachableTargetIsReportedAsSuch) {
    // Plain concrete cannot carry tension: the Newton passes never meet the tolerance.
    double c[LINE_BLOCK_SIZE];
    fx::concrete_values(30000.0, -2.0, c);
    Guard g(New_Flaeche(1, 0));
    Add_To_Flaechenabschnittsgruppe(fx::interval_group(g.f, 1, fx::biaxial(g.f, 1, c, 0.2)),
                                    fx::interval(g.f, 1, fx::node(g.f, 1, -0.1), fx::node(g.f, 2, 0.1)));
    BTN_Flaeche_Dehnung_Status* s = New_BTN_Flaeche_Dehnung_Status(g.f);
    Reset_BTN_Flaeche_Dehnung_Status(s, 1.0);
    const double pull[6] = {100.0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, pull), 2);
    // A reachable compression converges.
    Reset_BTN_Flaeche_Dehnung_Status(s, 1.0);
    const double push[6] = {-1000.0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, push), 1);
    double f[6];
    Calc_Status_Schnittgroessen(s, f);
    EXPECT_NEAR(f[0], -1000.0, 1e-6);
    Free_BTN_Flaeche_Dehnung_Status(s);
}

TEST(FdarizeStatus, GroupsWithoutDescriptions) {
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* bare = New_Flaechenstoffgesetz(1, 1, "x", nullptr, nullptr, nullptr, nullptr);
    Add_Flaechenstoffgesetz(g.f, bare);
    Add_To_Flaechenabschnittsgruppe(fx::interval_group(g.f, 1, bare),
                                    fx::interval(g.f, 1, fx::node(g.f, 1, 0.0), fx::node(g.f, 2, 0.2)));
    BTN_Flaeche_Dehnung_Status* s = New_BTN_Flaeche_Dehnung_Status(g.f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Get_BTN_Flaeche_Group_State(s, 0), nullptr);
    EXPECT_EQ(Reset_BTN_Flaeche_Dehnung_Status(s, 2.0), 1);
    const double d[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Add_BTN_Flaeche_Dehnung(s, d), 1);
    double f[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Calc_Status_Schnittgroessen(s, f), 1);
    for (double x : f) EXPECT_EQ(x, 0.0);
    EXPECT_EQ(Get_BTN_Flaeche_Dehnung(s)[4], 1.0);
    // A singular tangent: every component of the increment 0, answered 2.
    EXPECT_EQ(Solve_BTN_Flaeche_Dehnung_Status(s, d), 2);
    EXPECT_EQ(Get_BTN_Flaeche_Dehnung(s)[0], 1.0);
    Free_BTN_Flaeche_Dehnung_Status(s);
    EXPECT_EQ(New_BTN_Flaeche_Dehnung_Status(nullptr), nullptr);
    EXPECT_EQ(Reset_BTN_Flaeche_Dehnung_Status(nullptr, 1.0), 0);
}

} // namespace

namespace {

// ---------------------------------------------------------------- concrete in tension

// Concrete with tension (kN/m2, per mille): linear to fct = 3000 at 0.1, then (fkt 8 with
// residual 0 and length l) linear back to 0 at (1 + l) 0.1, or (l = 0) straight to 0.
void tension_values(double l, double* v) {
    fx::concrete_values(30000.0, -2.0, v);
    v[LP_BETA_Z] = 3000.0;
    v[LP_EPS_Z] = 0.1;
    v[LP_RESIDUAL] = 0.0;
    v[LP_LENGTH] = l;
}

struct Pair_Result {
    Flaeche_Schnittgroessen forces{};
    int answer = 0;
};

Pair_Result pair_of(Layer_Accumulator acc, Flaechenstoffgesetz* law, const double* ep, double zp, const double* ec,
                    double zc, int mode = 1) {
    Pair_Result r;
    Accumulator_Target t = {&r.forces, nullptr, 1, 0};
    double rp[LAW_RESPONSE_SIZE] = {}, rc[LAW_RESPONSE_SIZE] = {};
    // The default accumulator evaluates both ends itself without point flags; the
    // concrete-in-tension accumulator ignores and clears them.
    const bool own = acc == Accumulate_Layer_BetonZug;
    int32_t flags = own ? 3 : 0;
    r.answer = acc(law, ec, rc, zc, ep, rp, zp, zc - zp, mode, &t, &flags);
    if (own) {
        EXPECT_EQ(flags, 0);
    }
    return r;
}

// n and m of the pair by 1e5 midpoint strips of the law at the total strain.
void strips(Flaechenstoffgesetz* law, const double* ep, double zp, const double* ec, double zc, double* n, double* m) {
    const int N = 100000;
    *n = *m = 0.0;
    for (int k = 0; k < N; k++) {
        const double t = (k + 0.5) / N, z = zp + t * (zc - zp);
        double e[3], r[LAW_RESPONSE_SIZE];
        Blend_Vector3(ep, ec, t, e);
        Eval_Zweiachsig_Law_At_Strain(law->data, e, 1, r);
        *n += r[0] * (zc - zp) / N;
        *m += r[0] * z * (zc - zp) / N;
    }
}

TEST(FdarizeBetonZug, SplitOfAStrainRange) {
    double v[LINE_BLOCK_SIZE];
    tension_values(0.0, v);
    Guard g(New_Flaeche(1, 0));
    Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, v, 0.0);
    const Spannungsdehnungslinie* line = law->data->line;
    Strain_Range_Piece p[LAW_MAX_SEGMENTS];
    int desc = -1;
    // 0.05 .. 0.2 straddles the cracking strain 0.1 (a stress jump): cut at 1/3.
    ASSERT_EQ(Split_Strain_Range(line, p, &desc, 0.05, 0.2), 2);
    EXPECT_EQ(desc, 0);
    EXPECT_NEAR(p[0].t1, 1.0 / 3, 1e-12);
    EXPECT_NEAR(p[1].t0, 1.0 / 3, 1e-12);
    EXPECT_EQ(p[0].flags, 0x2);
    EXPECT_EQ(p[1].flags, 0x1);
    EXPECT_NE(p[0].segment, nullptr);
    EXPECT_EQ(p[1].segment, nullptr); // cracked: no stress
    // The same range walked downwards: reversed, fractions from the start, flags kept.
    ASSERT_EQ(Split_Strain_Range(line, p, &desc, 0.2, 0.05), 2);
    EXPECT_EQ(desc, 1);
    EXPECT_EQ(p[0].segment, nullptr);
    EXPECT_DOUBLE_EQ(p[0].e0, 0.2);
    EXPECT_NEAR(p[0].t1, 2.0 / 3, 1e-12);
    EXPECT_EQ(p[0].flags, 0x2);
    EXPECT_EQ(p[1].flags, 0x1);
    // From compression over the peak -2, 0 and the crack: four pieces.
    EXPECT_EQ(Split_Strain_Range(line, p, &desc, -3.0, 0.5), 4);
    // Inside one segment, and a range of no length: one piece over the whole walk.
    EXPECT_EQ(Split_Strain_Range(line, p, &desc, -1.5, -0.5), 1);
    EXPECT_EQ(p[0].flags, 0);
    ASSERT_EQ(Split_Strain_Range(line, p, &desc, 0.03, 0.03), 1);
    EXPECT_EQ(p[0].t0, 0.0);
    EXPECT_EQ(p[0].t1, 1.0);
    const double plane[6] = {0.1, 0.3, 0.2, 1.0, 2.0, 0.5};
    EXPECT_DOUBLE_EQ(Calc_Principal_Rotation_Rate(plane), 0.5 * ((0.1 - 0.3) * 0.5 + (2.0 - 1.0) * 0.2));
    EXPECT_EQ(Calc_Principal_Rotation_Rate(nullptr), 0.0);
}

TEST(FdarizeBetonZug, AccumulatorCases) {
    Guard g(New_Flaeche(1, 0));
    double v[LINE_BLOCK_SIZE], soft[LINE_BLOCK_SIZE], steel[LINE_BLOCK_SIZE];
    tension_values(0.0, v);
    tension_values(2.0, soft);
    v[0] = soft[0];
    fx::linear_values(200000.0, steel);
    const Stoffgesetz_Optionen none = {0, 0, 0.0};
    Flaechenstoffgesetz* crack = fx::biaxial(g.f, 1, v, 0.2);
    Flaechenstoffgesetz* crack0 = fx::biaxial(g.f, 2, v, 0.0);
    Flaechenstoffgesetz* softening = New_Flaechenstoffgesetz_Zweiachsig(
        3, 0x8000001, "BETON", Get_Integrationsregel(0), soft, &none, 0.0);
    Add_Flaechenstoffgesetz(g.f, softening);
    Flaechenstoffgesetz* steel_like = fx::biaxial(g.f, 4, steel, 0.2, 0, fx::TYP_STEEL);

    // One segment, directions agreeing: the trapezoid of the total-strain responses.
    {
        const double ep[3] = {-1.0, -0.4, 0.1}, ec[3] = {-1.2, -0.5, 0.12};
        const Pair_Result a = pair_of(Accumulate_Layer_BetonZug, crack, ep, 0.02, ec, 0.06, 255);
        const Pair_Result b = pair_of(Accumulate_Layer_Default, crack, ep, 0.02, ec, 0.06, 255);
        ASSERT_EQ(a.answer, 1);
        for (int i = 0; i < 6; i++) EXPECT_NEAR(a.forces.f[i], b.forces.f[i], 1e-9 * std::fabs(b.forces.f[0]));
        for (int i = 0; i < 36; i++) EXPECT_NEAR(a.forces.k[i], b.forces.k[i], 1e-6 * std::fabs(b.forces.k[0]));
    }
    // Across the crack (uniaxial 0.05 .. 0.2 over [0, 0.15]): the stress 30000 e up to 0.1 at
    // a third of the pair, 0 beyond: n = 0.05 (1500 + 3000) / 2, m about the top by hand.
    {
        const double ep[3] = {0.05, 0.0, 0.0}, ec[3] = {0.2, 0.0, 0.0};
        const Pair_Result a = pair_of(Accumulate_Layer_BetonZug, crack0, ep, 0.0, ec, 0.15);
        ASSERT_EQ(a.answer, 1);
        EXPECT_NEAR(a.forces.f[0], 0.05 * (1500.0 + 3000.0) / 2, 1e-9);
        // m = int_0^0.05 (1500 + 30000 z) z dz
        EXPECT_NEAR(a.forces.f[3], 1500.0 * 0.05 * 0.05 / 2 + 30000.0 * 0.05 * 0.05 * 0.05 / 3, 1e-9);
        const Pair_Result b = pair_of(Accumulate_Layer_Default, crack0, ep, 0.0, ec, 0.15);
        EXPECT_NEAR(b.forces.f[0], 0.15 * 1500.0 / 2, 1e-9); // the smeared trapezoid
    }
    // Softening over a pair against 1e5 strips.
    {
        const double ep[3] = {-0.3, 0.0, 0.0}, ec[3] = {0.35, 0.0, 0.0};
        const Pair_Result a = pair_of(Accumulate_Layer_BetonZug, softening, ep, 0.1, ec, 0.18);
        ASSERT_EQ(a.answer, 1);
        double n, m;
        strips(softening, ep, 0.1, ec, 0.18, &n, &m);
        EXPECT_NEAR(a.forces.f[0], n, 1e-6);
        EXPECT_NEAR(a.forces.f[3], m, 1e-6);
    }
    // Biaxial tension above 1e-5 at the mean: no Poisson coupling for the pair.
    {
        const double ep[3] = {0.02, 0.03, 0.0}, ec[3] = {0.04, 0.05, 0.0};
        const Pair_Result a = pair_of(Accumulate_Layer_BetonZug, crack, ep, 0.0, ec, 0.1);
        const Pair_Result b = pair_of(Accumulate_Layer_BetonZug, crack0, ep, 0.0, ec, 0.1);
        EXPECT_NEAR(a.forces.f[0], b.forces.f[0], 1e-12);
        EXPECT_NEAR(a.forces.f[0], 0.1 * 30000.0 * 0.03, 1e-9);
    }
    // A line limited in tension too goes to the default accumulator.
    {
        const double ep[3] = {1.0, -0.5, 0.3}, ec[3] = {-1.0, 0.5, 1.3};
        const Pair_Result a = pair_of(Accumulate_Layer_BetonZug, steel_like, ep, 0.0, ec, 0.1, 255);
        const Pair_Result b = pair_of(Accumulate_Layer_Default, steel_like, ep, 0.0, ec, 0.1, 255);
        for (int i = 0; i < 6; i++) EXPECT_EQ(a.forces.f[i], b.forces.f[i]);
    }
    // Weight 0 and no previous point.
    {
        const double e[3] = {-1.0, 0.0, 0.0};
        double r[LAW_RESPONSE_SIZE];
        Flaeche_Schnittgroessen out{};
        Accumulator_Target t = {&out, nullptr, 1, 0};
        EXPECT_EQ(Accumulate_Layer_BetonZug(crack0, e, r, 0.1, e, r, 0.1, 0.0, 1, &t, nullptr), 1);
        EXPECT_EQ(Accumulate_Layer_BetonZug(crack0, e, r, 0.1, nullptr, nullptr, 0.1, 2.0, 1, &t, nullptr), 1);
        EXPECT_NEAR(out.f[0], -2.0 * 15000.0, 1e-9);
        EXPECT_EQ(Accumulate_Layer_BetonZug(nullptr, e, r, 0.1, e, r, 0.0, 1.0, 1, &t, nullptr), 0);
    }
}

TEST(FdarizeBetonZug, CutPointsOfATurningDirection) {
    // Small turn: no cut.
    {
        const double ep[3] = {1.0, 0.0, 0.2}, ec[3] = {1.0, 0.0, 0.6};
        double p[3], c[3], t[12], d[12];
        Principal_Strain(ep, p);
        Principal_Strain(ec, c);
        ASSERT_LE(std::fabs(c[0] - p[0]), 0.3);
        double ap = p[0], ac = c[0];
        EXPECT_EQ(BetonZug_Cut_Points(ep, 0.0, ec, 0.1, &ap, &ac, t, d), 0);
    }
    // A turn of 1.2 rad: the cuts lie where the principal direction of the strain between the
    // points has reached the listed direction (tan 2 phi = t dz N / (D_R + t dz M)).
    {
        const double ep[3] = {1.0, 0.0, 0.0};
        const double phi = 1.2;
        const double ec[3] = {0.5 + 0.5 * std::cos(2 * phi), 0.5 - 0.5 * std::cos(2 * phi), std::sin(2 * phi)};
        double p[3], c[3], t[12], d[12];
        Principal_Strain(ep, p);
        Principal_Strain(ec, c);
        double ap = p[0], ac = c[0];
        const int n = BetonZug_Cut_Points(ep, 0.0, ec, 0.2, &ap, &ac, t, d);
        ASSERT_GE(n, 2);
        const double dz = 0.2;
        const double k[3] = {(ec[0] - ep[0]) / dz, (ec[1] - ep[1]) / dz, (ec[2] - ep[2]) / dz};
        const double N = (ep[0] - ep[1]) * k[2] - ep[2] * (k[0] - k[1]);
        const double M = (ep[0] - ep[1]) * (k[0] - k[1]) + ep[2] * k[2];
        const double DR = 1.0;
        double last = 0.0;
        for (int i = 0; i < n; i++) {
            EXPECT_GT(t[i], last);
            EXPECT_LT(t[i], 1.0);
            last = t[i];
            const double turned = d[i] - ap;
            EXPECT_NEAR(std::tan(2 * turned), t[i] * dz * N / (DR + t[i] * dz * M), 1e-9) << i;
            double e[3], q[3];
            Blend_Vector3(ep, ec, t[i], e);
            Principal_Strain(e, q);
            EXPECT_NEAR(std::sin(2 * (q[0] - d[i])), 0.0, 1e-9) << i;
        }
        // And the pair integrates its parts: against 1e5 strips of a plain compression law.
        double v[LINE_BLOCK_SIZE];
        fx::concrete_values(30000.0, -2.0, v);
        Guard g(New_Flaeche(1, 0));
        Flaechenstoffgesetz* law = fx::biaxial(g.f, 1, v, 0.0);
        const double sp[3] = {-1.0, -2.0 + 0.0, 0.0};
        double sc[3] = {ec[0] - 2.5, ec[1] - 2.5, ec[2]};
        double dummy[12], dd[12];
        double a1 = 0, a2 = 0;
        Principal_Strain(sp, p);
        Principal_Strain(sc, c);
        a1 = p[0];
        a2 = c[0];
        ASSERT_GT(BetonZug_Cut_Points(sp, 0.0, sc, 0.2, &a1, &a2, dummy, dd), 0);
        const Pair_Result r = pair_of(Accumulate_Layer_BetonZug, law, sp, 0.0, sc, 0.2);
        ASSERT_EQ(r.answer, 1);
        double nn, mm;
        strips(law, sp, 0.0, sc, 0.2, &nn, &mm);
        // Within a part of at most 0.3 rad the turn of the stresses is taken linear: an error
        // of the order 0.3^2 / 12, well below that of the whole pair in one trapezoid.
        EXPECT_NEAR(r.forces.f[0], nn, 1e-2 * std::fabs(nn));
        const Pair_Result whole = pair_of(Accumulate_Layer_Default, law, sp, 0.0, sc, 0.2);
        EXPECT_GT(std::fabs(whole.forces.f[0] - nn), 2.0 * std::fabs(r.forces.f[0] - nn));
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------- strain-plane solvers

TEST(FdarizeSolvers, SettingsAndImmediateStop) {
    double th, tol;
    int limit;
    Get_Strain_Solver_Settings(nullptr, &th, &tol, &limit);
    EXPECT_EQ(th, 1e-8);
    EXPECT_EQ(tol, 1e-7);
    EXPECT_EQ(limit, 100);
    const Strain_Solver_Options o = {0.001, 0};
    Get_Strain_Solver_Settings(&o, &th, &tol, &limit);
    EXPECT_NEAR(th, 1e-6, 1e-20);
    EXPECT_NEAR(tol, 1e-6, 1e-20);
    EXPECT_EQ(limit, 0); // the solver takes 200 for it
    // Free of membrane force at zero strain: stopped at the first residual.
    Guard g(fx::homogeneous(30.0, 0.2, 0.2));
    const double plane[6] = {0, 0, 0, 1.0, -0.5, 0.2};
    Strain_Solver_Result r{};
    r.strain[0] = 7.0;
    Reset_Membrane_Counters();
    Set_Membrane_Counting(1);
    ASSERT_EQ(Solve_Membrane_Strains(g.f, plane, &o, 1.0, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.iterations, 1);
    for (int i = 0; i < 3; i++) EXPECT_EQ(r.strain[i], 0.0);
    EXPECT_EQ(r.strain[3], 1.0);
    int32_t nr = 0, nj = 0;
    Get_Membrane_Counters(&nr, &nj);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(nj, 0);
    EXPECT_EQ(Set_Membrane_Counting(0), 1);
    Solve_Membrane_Strains(g.f, plane, &o, 1.0, &r, 0);
    Get_Membrane_Counters(&nr, &nj);
    EXPECT_EQ(nr, 1); // off: no growth
}

TEST(FdarizeSolvers, StrainPlaneOfALinearPlate) {
    Guard g(fx::homogeneous(30.0, 0.2, 0.2, 2));
    const double plane[6] = {0.3, -0.1, 0.05, 0.4, 0.2, -0.1};
    double F[6];
    Calc_Flaeche_Schnittgroessen(g.f, plane, 1.0, F);
    Strain_Solver_Result r{};
    const Strain_Solver_Options o = {1e-9, 50};
    Reset_Strain_Plane_Counters();
    Set_Strain_Plane_Counting(1);
    ASSERT_EQ(Solve_Strain_Plane(g.f, F, &o, 1.0, &r, 0), 1);
    Set_Strain_Plane_Counting(0);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(r.strain[i], plane[i], 1e-9);
    EXPECT_LE(r.residual_norm, 1e-9);
    int32_t nr = 0, nj = 0;
    Get_Strain_Plane_Counters(&nr, &nj);
    EXPECT_GE(nr, 2);
    EXPECT_GE(nj, 1);
    // Given start: from the solution it stops at once.
    ASSERT_EQ(Solve_Strain_Plane(g.f, F, &o, 1.0, &r, STRAIN_SOLVE_START_GIVEN), 1);
    EXPECT_EQ(r.iterations, 1);
    // Membrane strains for zero membrane force under a curvature: Knm = 0 keeps them 0 for the
    // symmetric plate; a plate with steel below the middle gets n = 0 with a shifted plane.
    const double k[6] = {0, 0, 0, 2.0, 0, 0};
    ASSERT_EQ(Solve_Membrane_Strains(g.f, k, &o, 1.0, &r, 0), 1);
    EXPECT_NEAR(r.strain[0], 0.0, 1e-12);
}

TEST(FdarizeSolvers, SectionsSolvedOnSeveralThreadsAtOnceGiveTheSerialBits) {
    // Each thread solves its own cracked plate for the strain plane of a target and for the
    // membrane strains under a curvature, many times over: every result has the bits of the
    // serial solve (the running solve and the solver's scalars are the thread's own), and the
    // counters count the residuals of all threads.
    constexpr int threads = 8, rounds = 40;
    const double target[6] = {0.0, 0.0, 0.0, 0.02, 0.005, 0.0};
    const double curvature[6] = {0, 0, 0, 3.0, -1.0, 0.5};
    const Strain_Solver_Options o = {1e-9, 50};
    Strain_Solver_Result plane{}, membrane{};
    int32_t serial_residuals = 0;
    {
        Guard g(fx::cracked_plate());
        Reset_Strain_Plane_Counters();
        Set_Strain_Plane_Counting(1);
        ASSERT_EQ(Solve_Strain_Plane(g.f, target, &o, 1.0, &plane, 0), 1);
        Set_Strain_Plane_Counting(0);
        Get_Strain_Plane_Counters(&serial_residuals, nullptr);
        ASSERT_EQ(Solve_Membrane_Strains(g.f, curvature, &o, 1.0, &membrane, 0), 1);
    }
    ASSERT_GT(serial_residuals, 1);
    std::vector<int> mismatches(threads, 0);
    Reset_Strain_Plane_Counters();
    Set_Strain_Plane_Counting(1);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            Guard g(fx::cracked_plate());
            for (int k = 0; k < rounds; ++k) {
                Strain_Solver_Result a{}, b{};
                if (Solve_Strain_Plane(g.f, target, &o, 1.0, &a, 0) != 1 ||
                    std::memcmp(a.strain, plane.strain, sizeof a.strain) != 0 || a.iterations != plane.iterations)
                    ++mismatches[size_t(t)];
                if (Solve_Membrane_Strains(g.f, curvature, &o, 1.0, &b, 0) != 1 ||
                    std::memcmp(b.strain, membrane.strain, sizeof b.strain) != 0)
                    ++mismatches[size_t(t)];
            }
        });
    for (std::thread& t : pool) t.join();
    Set_Strain_Plane_Counting(0);
    for (int t = 0; t < threads; ++t) EXPECT_EQ(mismatches[size_t(t)], 0) << t;
    int32_t residuals = 0;
    Get_Strain_Plane_Counters(&residuals, nullptr);
    EXPECT_EQ(residuals, threads * rounds * serial_residuals);
}

TEST(FdarizeSolvers, DiagnosticLinesGoToTheTextOfTheirThread) {
    // Without a text the lines go to standard output; a thread's text takes that thread's lines
    // only, and the text installed before comes back.
    testing::internal::CaptureStdout();
    Darize_Note("frei %d\n", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "frei 1\n");
    std::string mine, other;
    EXPECT_EQ(Set_Darize_Notes(&mine), nullptr);
    std::thread t([&] {
        std::string* before = Set_Darize_Notes(&other);
        Darize_Note("t = %e\n", 0.5);
        Set_Darize_Notes(before);
    });
    Darize_Note("Fehler in %s !!!\n", "X");
    t.join();
    EXPECT_EQ(Set_Darize_Notes(nullptr), &mine);
    EXPECT_EQ(mine, "Fehler in X !!!\n");
    EXPECT_EQ(other, "t = 5.000000e-01\n");
}

TEST(FdarizeSolvers, RetriesAndFailures) {
    // Plain concrete pulled: no strain plane carries it.
    double c[LINE_BLOCK_SIZE];
    fx::concrete_values(30000.0, -2.0, c);
    Guard g(New_Flaeche(1, 0));
    Add_To_Flaechenabschnittsgruppe(fx::interval_group(g.f, 1, fx::biaxial(g.f, 1, c, 0.2)),
                                    fx::interval(g.f, 1, fx::node(g.f, 1, -0.1), fx::node(g.f, 2, 0.1)));
    const double pull[6] = {100.0, 0, 0, 0, 0, 0};
    const Strain_Solver_Options o = {1e-6, 30};
    Strain_Solver_Result r{};
    Reset_Strain_Plane_Counters();
    Set_Strain_Plane_Counting(1);
    EXPECT_EQ(Solve_Strain_Plane(g.f, pull, &o, 1.0, &r, 0), 0);
    EXPECT_NE(r.status, 0);
    int32_t plain = 0, with_flag = 0, retried = 0;
    Get_Strain_Plane_Counters(&plain, nullptr);
    const int32_t first_iterations = r.iterations;
    Reset_Strain_Plane_Counters();
    EXPECT_EQ(Solve_Strain_Plane_Retry(g.f, pull, 1.0, &o, &r, STRAIN_SOLVE_NO_RETRY), 0);
    Get_Strain_Plane_Counters(&with_flag, nullptr);
    EXPECT_EQ(with_flag, plain);
    Reset_Strain_Plane_Counters();
    EXPECT_EQ(Solve_Strain_Plane_Retry(g.f, pull, 1.0, &o, &r, 0), 0);
    Get_Strain_Plane_Counters(&retried, nullptr);
    Set_Strain_Plane_Counting(0);
    EXPECT_GT(retried, plain);
    EXPECT_EQ(r.iterations, first_iterations);
    const double push[6] = {-3000.0, 0, 0, 0, 0, 0};
    // A section whose forces cannot be evaluated: no solution from either solver.
    Get_Flaechenstoffgesetz(g.f, 0)->rule = Get_Integrationsregel(1);
    EXPECT_EQ(Solve_Strain_Plane(g.f, push, nullptr, 1.0, &r, 0), 0);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(Solve_Strain_Plane_Retry(g.f, push, 1.0, nullptr, &r, 0), 0);
    const double k[6] = {0, 0, 0, 1.0, 0, 0};
    EXPECT_EQ(Solve_Membrane_Strains(g.f, k, nullptr, 1.0, &r, 0), 0);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(Solve_Membrane_Strains_Retry(g.f, k, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(Solve_Membrane_Strains(nullptr, k, nullptr, 1.0, &r, 0), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Solve_Membrane_Strains(g.f, k, nullptr, 1.0, nullptr, 0), 0);
}

} // namespace

namespace {

TEST(FdarizeSolvers, MembraneRetryReachesWhatThePlainSolveMisses) {
    // Parabolic concrete: five iterations do not reach the threshold from zero, but do from the
    // solution of a quarter of the curvature scaled back by four.
    Guard g(fx::cracked_plate());
    Get_Flaechenstoffgesetz(g.f, 0)->data->line->block[LP_EXPONENT] = 2.0;
    Update_Flaeche_State(g.f, FLAECHE_LAWS_PREPARED);
    Accumulator_Guard acc(Accumulate_Layer_BetonZug, 1);
    const double k[6] = {0, 0, 0, 5.0, 0, 0};
    const Strain_Solver_Options five = {1e-6, 5}, many = {1e-6, 200};
    Strain_Solver_Result plain{}, retried{}, reference{};
    ASSERT_EQ(Solve_Membrane_Strains(g.f, k, &five, 1.0, &plain, 0), 0);
    EXPECT_EQ(plain.status, 3); // iteration limit
    ASSERT_EQ(Solve_Membrane_Strains_Retry(g.f, k, 1.0, &five, &retried, 0), 1);
    EXPECT_EQ(retried.iterations, plain.iterations);
    ASSERT_EQ(Solve_Membrane_Strains(g.f, k, &many, 1.0, &reference, 0), 1);
    for (int i = 0; i < 6; i++) EXPECT_NEAR(retried.strain[i], reference.strain[i], 1e-5);
    double f[6];
    Calc_Flaeche_Schnittgroessen(g.f, retried.strain, 1.0, f);
    EXPECT_LE(std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]), 1e-6);
}

} // namespace
