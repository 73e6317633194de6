// Ultimate design and safety check per force set of the generation-21 member section.
#include "stbnch/gen21/calc21loop.h"

#include "stbnch/gen21/calc21rule.h"
#include "stbnch/gen21/layerstep.h"
#include "stbnch/gen21/memberlaw.h"
#include "stbnch/gen21/tests/memberset.h"
#include "stbnch/gen21/qsbuild.h"
#include "vemoextr/sections/querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <initializer_list>


TEST(CheckForceSets21, BendingDesignByHandAndItsSafetyCheck) {
    // mu = 200 / (0.3 * 0.45² * 17000) = 0.194, xi 0.269, eps_s 9.49 per mille, z/d 0.888, with
    // the hardening to 525/1.15 at 25 per mille: As1 = 11.33 cm² in the two lower bars.
    Member m({{1.0, 0, 200, 0}, {1.0, 0, 0, 0}});
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& e = m.s.r.results[0];
    EXPECT_EQ(e.flags & 0x10, 0);
    EXPECT_NEAR(e.required[0] + e.required[1], 11.33, 0.005 * 11.33);
    EXPECT_NEAR(e.required[0], e.required[1], 1e-6);
    EXPECT_EQ(e.required[2], 0);
    EXPECT_EQ(e.required[3], 0);
    EXPECT_EQ(e.gamma, 1.0);
    EXPECT_TRUE(e.case_word & 4);
    // The strain state of the design: compressed upper edge at -3.5, bars in tension.
    EXPECT_NEAR(e.strains[0], -3.5, 0.05);
    EXPECT_GT(e.strains[2], 5);
    EXPECT_NEAR(m.s.r.summary[0][0], e.required[0], 1e-12);
    // A set without forces keeps its seeds (none).
    for (int i = 0; i < 4; i++) EXPECT_EQ(m.s.r.results[1].required[i], 0);
    // Mode 1 on those areas: safety factor 1.00.
    const double As = e.required[0];
    Member c({{1.0, 0, 200, 0}, {1.0, 0, 0, 0}}, 1, 1);
    for (int i = 0; i < 2; i++) c.s.r.layers[i].given_area = As;
    ASSERT_EQ(c.Prepare(), 0);
    ASSERT_EQ(c.Run(), 0);
    const Calc21_Set_Result& k = c.s.r.results[0];
    EXPECT_NEAR(k.safety, 1.0, 0.01);
    EXPECT_EQ(k.flags & 0x10, 0);
    // Lever arm about 0.888 d, effective depth 45 cm.
    EXPECT_NEAR(k.d, 45, 0.5);
    EXPECT_NEAR(k.z, 0.888 * 45, 1.0);
    // A set without forces is skipped and keeps its empty result.
    EXPECT_EQ(c.s.r.results[1].safety, 0);
    EXPECT_EQ(c.s.r.results[1].flags, 0);
}

namespace {

// The 30 x 50 of the member record by its own fibre integration (1 cm cells): parabola-rectangle
// concrete (f_cd 17, -2 / -3.5 per mille, n 2, no tension) and B500 with hardening (434.8 to
// 456.5 MN/m² at 25 per mille); bars at the corners 5 cm from the faces. Plane eps = e0 +
// kz (z - 25) + ky y in per mille with y, z in cm (z down from the upper face).
struct Fibres {
    double A[4];
    const double by[4] = {10, -10, -10, 10}, bz[4] = {45, 45, 5, 5};
    static double Concrete(double e) {
        if (e >= 0) return 0;
        if (e <= -2) return -17;
        return -17 * (1 - (1 + e / 2) * (1 + e / 2));
    }
    static double Steel(double e) {
        const double fy = 500 / 1.15, ft = 525 / 1.15, ey = fy / 200;
        const double a = std::fabs(e);
        const double s = a <= ey ? 200 * a : fy + (ft - fy) * (a - ey) / (25 - ey);
        return std::copysign(s, e);
    }
    // N, My, Mz in kN, kNm about the centroid (My: lower face in tension; Mz: +y compressed).
    void Forces(const double* p, double* F) const {
        F[0] = F[1] = F[2] = 0;
        for (int i = 0; i < 30; i++)
            for (int k = 0; k < 50; k++) {
                const double y = -15 + i + 0.5, z = k + 0.5;
                const double f = Concrete(p[0] + p[1] * (z - 25) + p[2] * y) * 0.1; // kN per cm²
                F[0] += f, F[1] += f * (z - 25) / 100, F[2] -= f * y / 100;
            }
        for (int j = 0; j < 4; j++) {
            const double f = Steel(p[0] + p[1] * (bz[j] - 25) + p[2] * by[j]) * 0.1 * A[j];
            F[0] += f, F[1] += f * (bz[j] - 25) / 100, F[2] -= f * by[j] / 100;
        }
    }
    // Utilisation of the strain limits: largest of the concrete strain over -3.5 and the steel
    // strain over 25.
    double Utilisation(const double* p) const {
        double u = 0;
        for (double y : {-15.0, 15.0})
            for (double z : {0.0, 50.0}) u = std::max(u, (p[0] + p[1] * (z - 25) + p[2] * y) / -3.5);
        for (int j = 0; j < 4; j++) u = std::max(u, std::fabs(p[0] + p[1] * (bz[j] - 25) + p[2] * by[j]) / 25);
        return u;
    }
    // Newton on the plane for the forces T, from p.
    bool Solve(const double* T, double* p) const {
        for (int it = 0; it < 60; it++) {
            double F[3];
            Forces(p, F);
            const double r[3] = {F[0] - T[0], F[1] - T[1], F[2] - T[2]};
            if (std::fabs(r[0]) < 1e-5 && std::fabs(r[1]) < 1e-5 && std::fabs(r[2]) < 1e-5) return true;
            double J[3][3];
            const double h[3] = {-1e-5, 1e-7, 1e-7};
            for (int c = 0; c < 3; c++) {
                double q[3] = {p[0], p[1], p[2]}, G[3];
                q[c] += h[c];
                Forces(q, G);
                for (int k = 0; k < 3; k++) J[k][c] = (G[k] - F[k]) / h[c];
            }
            // Cramer's rule.
            auto det = [](double M[3][3]) {
                return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                       M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
            };
            const double D = det(J);
            if (!(std::fabs(D) > 0)) return false;
            double step[3];
            for (int c = 0; c < 3; c++) {
                double M[3][3];
                for (int k = 0; k < 3; k++)
                    for (int l = 0; l < 3; l++) M[k][l] = l == c ? r[k] : J[k][l];
                step[c] = det(M) / D;
            }
            for (int c = 0; c < 3; c++) p[c] -= step[c];
        }
        return false;
    }
    // Load factor at the strain limits under the forces T.
    double Load_Factor(const double* T) const {
        double lo = 0.5, hi = 1.5;
        for (int it = 0; it < 30; it++) {
            const double l = (lo + hi) / 2, S[3] = {l * T[0], l * T[1], l * T[2]};
            double p[3] = {-0.5, 0, 0};
            if (Solve(S, p) && Utilisation(p) <= 1) lo = l;
            else hi = l;
        }
        return lo;
    }
};

} // namespace

TEST(CheckForceSets21, BiaxialCompressionCarriedByTheDesignedAreas) {
    Member m({{1.0, -500, 100, 60}}, 1);
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& e = m.s.r.results[0];
    ASSERT_EQ(e.flags & 0x10, 0);
    Fibres f{};
    double total = 0;
    for (int i = 0; i < 4; i++) f.A[i] = e.required[i], total += e.required[i];
    EXPECT_GT(total, 1.0);
    // Equal eccentricity ratios (0.2 m / 0.5 m = 0.12 m / 0.3 m): all layers together, equal.
    EXPECT_TRUE(e.flags & 0x100000);
    for (int i = 1; i < 4; i++) EXPECT_NEAR(e.required[i], e.required[0], 1e-9);
    // The hand check of the design: the designed bars carry exactly the set (load factor 1 at
    // the strain limits, within 1 %).
    const double T[3] = {-500, 100, 60};
    EXPECT_NEAR(f.Load_Factor(T), 1.0, 0.01);
    // Without the design the concrete alone would not carry it.
    Fibres plain{};
    EXPECT_LT(plain.Load_Factor(T), 0.99);
    EXPECT_TRUE(e.case_word & 4);
}

TEST(CheckForceSets21, RobustnessSetsThinnedByTheNeutralAxis) {
    // DIN 1045-1, minimum mode 1: four robustness sets, fctm 2.9: My +-36.25, Mz +-21.75 kNm.
    Member m({{1.0, 0, 200, 0}});
    m.s.r.min_reinforcement = 1.0;
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.s.r.main_list.count, 5);
    m.loop.min_mode = 1;
    m.loop.robust_first = Prepare_Robustness_Sets_21(&m.s.r, 1);
    ASSERT_EQ(m.loop.robust_first, 1);
    const double fctm = m.s.concrete.fctm;
    ASSERT_NEAR(fctm, 2.9, 0.01);
    EXPECT_NEAR(m.s.r.main_list.sets[1].v[2], 1000 * fctm * 0.3 * 0.125 / 12 / 0.25, 1e-9); // 36.2
    EXPECT_NEAR(std::fabs(m.s.r.main_list.sets[2].v[3]), 1000 * fctm * 0.5 * 0.027 / 12 / 0.15, 1e-9); // 21.7
    ASSERT_EQ(m.Run(), 0);
    // The bending set's neutral axis lies near 90 degrees: only the first robustness set stays.
    const double angle = m.s.r.results[0].axis_angle;
    EXPECT_GT(angle, 44);
    EXPECT_LE(angle, 136);
    ASSERT_EQ(m.s.r.main_list.count, 2);
    EXPECT_NEAR(m.s.r.main_list.sets[1].v[2], 1000 * fctm * 0.3 * 0.125 / 12 / 0.25, 1e-9);
    const Calc21_Set_Result& r = m.s.r.results[1];
    EXPECT_TRUE(r.flags & 0x1);
    EXPECT_GT(r.required[0], 0);
    EXPECT_EQ(r.required[2], 0);
    // The ideal-plastic steel of the robustness set is taken back: the bars' law is as before.
    double b[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(b, m.list.groups[1]);
    EXPECT_NEAR(b[LP_EPS_U], 25, 1e-9);
    // Under the Austrian code or the EN recommended values: no robustness sets.
    m.s.r.materials.austrianCode = 1;
    EXPECT_EQ(Prepare_Robustness_Sets_21(&m.s.r, 1), -1);
    m.s.r.materials.austrianCode = 0;
    EXPECT_EQ(Prepare_Robustness_Sets_21(&m.s.r, 3), -1);
}

TEST(CheckForceSets21, RulesOfTheDesignForces) {
    // Centric compression under DIN 1045-1: -2.2 per mille for the set, -2.0 afterwards.
    Member c({{1.0, -3000, 0, 0}}, 1);
    ASSERT_EQ(c.Prepare(), 0);
    double before[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(before, c.list.groups[0]);
    ASSERT_EQ(before[LP_EPS_D], -2.0);
    ASSERT_EQ(c.Run(), 0);
    const Calc21_Set_Result& e = c.s.r.results[0];
    EXPECT_TRUE(e.flags & 0x8000);
    EXPECT_TRUE(e.flags & 0x40000);
    EXPECT_TRUE(e.case_word & 2);
    EXPECT_NEAR(e.strains[0], -2.2, 0.01);
    double after[LINE_BLOCK_SIZE];
    Get_Group_Line_Parameters(after, c.list.groups[0]);
    EXPECT_EQ(after[LP_EPS_D], -2.0);
    // Concrete 0.15 m² x 17 MN/m² = 2550 kN; the other 450 kN by the bars at -2.2 per mille, just
    // beyond the yield strain 2.174: 434.8 + 21.7 x (2.2 - 2.174) / (25 - 2.174) MN/m², 10.3 cm².
    double total = 0;
    for (int i = 0; i < 4; i++) total += e.required[i];
    EXPECT_NEAR(total, 450 / (500 / 1.15 + (525 - 500) / 1.15 * (2.2 - 500 / 1.15 / 200) / (25 - 500 / 1.15 / 200)) * 10,
                0.02 * 10.3);
    // EN with the minimum eccentricity: e0 = 0.02 m (h 0.5 m), added in both directions.
    Member m({{1.0, -1000, 0, 0}, {1.0, -1000, 10, 0}}, 1);
    m.s.r.materials.en1992_1_1 = 1, m.s.r.min_eccentricity = 1;
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    EXPECT_NEAR(Additional_Moment_21(0, 0), 20, 1e-9);
    EXPECT_NEAR(Additional_Moment_21(0, 1), 20, 1e-9);
    // My 10 alone: raised to 20 in its direction, none for the direction without a moment.
    EXPECT_NEAR(Additional_Moment_21(1, 0), 10, 1e-9);
    EXPECT_EQ(Additional_Moment_21(1, 1), 0);
    EXPECT_TRUE(m.s.r.results[0].case_word & 4 || m.s.r.results[0].case_word & 2);
    EXPECT_EQ(Additional_Moment_21(7, 0), 0);
}

TEST(CheckForceSets21, MinimumReinforcementByHand) {
    // Compression member under EN, N -1500 kN: max(0.1 N / f_yd, 0.002 Ac) = 3.45 cm², over the
    // four active layers 0.8625 each; DIN 1045-1: 0.15 N / f_yd = 5.18 cm², 1.29 each.
    const double by[2] = {3.45, 5.175};
    for (int en = 1; en >= 0; en--) {
        Member m({{1.0, -1500, 0, 0}}, 1);
        m.s.r.materials.en1992_1_1 = en;
        ASSERT_EQ(m.Prepare(), 0);
        m.loop.min_mode = 3;
        ASSERT_EQ(m.Run(), 0);
        const Calc21_Set_Result& e = m.s.r.results[0];
        EXPECT_TRUE(e.flags & 0x10000) << en;
        for (int i = 0; i < 4; i++) EXPECT_NEAR(e.required[i], by[1 - en] / 4, 0.01) << en;
        EXPECT_NEAR(m.s.r.summary[0][0], by[1 - en] / 4, 0.01);
    }
    // Flexural minimum under EN (recommended values, 9.2.1.1(1) with f_yk): rho = 0.26 x 2.9 /
    // 500 = 0.001508, 0.001508 x 1/2 (50 (30 - 5) + (50 - 5) 30) = 1.96 cm² over the two lower
    // layers.
    Member f({{1.0, 0, 20, 0}}, 1);
    f.s.r.materials.en1992_1_1 = 1, f.s.r.member_type = 1;
    ASSERT_EQ(f.Prepare(), 0);
    f.loop.min_mode = 2;
    ASSERT_EQ(f.Run(), 0);
    const Calc21_Set_Result& e = f.s.r.results[0];
    EXPECT_TRUE(e.flags & 0x1);
    const double As = 0.26 * 2.9 / 500 * 0.5 * (50 * 25 + 45 * 30);
    EXPECT_NEAR(As, 1.96, 0.005);
    EXPECT_NEAR(e.required[0] + e.required[1], As, 0.005);
    EXPECT_EQ(e.required[2], 0);
}

TEST(CheckForceSets21, FailedSetsAndPlainConcrete) {
    // A set beyond every bound is marked 0x10 with -1.0 per layer and the loop goes on.
    Member m({{1.0, -20000, 0, 0}, {1.0, 0, 200, 0}}, 1);
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& bad = m.s.r.results[0];
    EXPECT_TRUE(bad.flags & 0x10);
    EXPECT_TRUE(bad.flags & 0x2); // designed up to the maximum ratio of 4 %
    for (int i = 0; i < 4; i++) EXPECT_EQ(bad.required[i], -1.0);
    EXPECT_NEAR(m.s.r.results[1].required[0] + m.s.r.results[1].required[1], 11.33, 0.06);
    EXPECT_EQ(m.s.r.results[1].flags & 0x10, 0);
    // Plain concrete under EN, check mode 1: admissible tension alpha_ct,pl f_ctk / gamma_c;
    // sigma = N / A + 6 M / (b h²) at the lower face: -0.67 + 0.40 with My 5 kNm, -0.67 + 2.4
    // with 30 kNm (MN/m²).
    Member p({{1.0, -100, 5, 0}, {1.0, -100, 30, 0}, {1.0, 50, 0, 0}}, 0, 1);
    p.s.r.materials.en1992_1_1 = 1;
    p.s.concrete.fctk = 2.0;
    ASSERT_EQ(p.Prepare(), 0);
    ASSERT_EQ(Unreinforced_Section_21, 1);
    const double admissible = p.s.annex.alpha_ct_pl * 2.0 / p.s.r.materials.gamma_c;
    auto sigma = [](double M) { return (-100 / 0.15 + 6 * M / (0.3 * 0.25)) / 1000; };
    ASSERT_GT(admissible, sigma(5));
    ASSERT_LT(admissible, sigma(30));
    ASSERT_EQ(p.Run(), 0);
    EXPECT_EQ(p.s.r.results[0].flags & 0x10, 0);
    EXPECT_GT(p.s.r.results[0].safety, 1.0);
    EXPECT_TRUE(p.s.r.results[1].flags & 0x10);
    EXPECT_EQ(p.s.r.results[1].safety, -1.0);
    EXPECT_TRUE(p.s.r.results[2].flags & 0x10); // tension
}

TEST(CheckForceSets21, OldCodeGlobalSafetyFactor) {
    // DIN 1045 (1988): without its own factor the set's gamma follows the steel strain; a bending
    // design yields (steel strain above 3 per mille): gamma 1.75.
    Member m({{0.0, 0, 80, 0}, {2.0, 0, 80, 0}}, 1);
    m.s.r.materials.newerCode = 0;
    // The member design sets the old code's values up (the preparation does so for the newer codes).
    Setup_Material_Set(&m.s.r.materials, 0);
    ASSERT_GT(m.s.r.materials.steels[0].fyd, 0);
    ASSERT_EQ(m.Prepare(), 0);
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& v = m.s.r.results[0];
    EXPECT_EQ(v.flags & (0x10 | 0x8), 0);
    EXPECT_NEAR(v.gamma, 1.75, 1e-9);
    EXPECT_GT(v.strains[2], 3);
    // Its own factor is kept and marked; the larger factor needs more steel.
    const Calc21_Set_Result& g = m.s.r.results[1];
    EXPECT_TRUE(g.flags & 0x4);
    EXPECT_EQ(g.gamma, 2.0);
    EXPECT_GT(g.required[0], v.required[0]);
    EXPECT_GT(v.required[0], 0);
}

TEST(CheckForceSets21, TeeBeamDesignAndCheck) {
    // T-beam h 60, flange 100 x 15, web 30, bar pairs, My 300 kNm: the compression zone stays in
    // the flange, so the lower bars need between M / (d f_t) = 300 / (0.55 x 45.65) = 11.9 cm²
    // (lever d, hardened steel) and M / ((d - hf/2) f_yd) = 300 / (0.475 x 43.48) = 14.5 cm².
    Member m({{1.0, 0, 300, 0}}, 1);
    Calc21_Record& r = m.s.r;
    r.kind = 1, r.arrangement = 0, r.h = 60, r.hf = 15, r.b = 30, r.bf = 100;
    ASSERT_EQ(m.Prepare(), 0);
    r.Ac = (30 * 60 + 70 * 15) * 1e-4;
    r.zs = (30 * 60 * 30 + 70 * 15 * 7.5) / (30 * 60 + 70 * 15.0);
    m.loop.h = 60, m.loop.b = 30;
    ASSERT_EQ(m.Run(), 0);
    const Calc21_Set_Result& e = m.s.r.results[0];
    ASSERT_EQ(e.flags & 0x10, 0);
    // Bar pairs of a T-beam by My >= 0: layer 1 (lower pair) first, the flange layers later.
    EXPECT_GT(e.required[0], 11.9);
    EXPECT_LT(e.required[0], 14.5);
    for (int i = 1; i < 4; i++) EXPECT_NEAR(e.required[i], 0, 1e-9) << i;
    // The safety check of the designed bars agrees: 1.00.
    Member c({{1.0, 0, 300, 0}}, 1, 1);
    Calc21_Record& k = c.s.r;
    k.kind = 1, k.arrangement = 0, k.h = 60, k.hf = 15, k.b = 30, k.bf = 100;
    k.layers[0].given_area = e.required[0];
    ASSERT_EQ(c.Prepare(), 0);
    c.loop.h = 60, c.loop.b = 30;
    ASSERT_EQ(c.Run(), 0);
    EXPECT_NEAR(c.s.r.results[0].safety, 1.0, 0.01);
}
