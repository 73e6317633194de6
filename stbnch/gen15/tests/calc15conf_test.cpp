// The confinement term of a confined circular column of DIN 1045 (1988), 17.3.2, against the
// hand calculation of its formulas.
#include "stbnch/gen15/calc15conf.h"

#include "calc15sect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A solid circle r = 20 cm of B 25 (beta_R = 17.5 MN/m²) with a helix of BSt 420 at r_k = 16 cm
// (core diameter d_k = 0.32 m), bars 14 mm at a pitch of 4 cm, buckling length s_K = 1.5 m.
struct Confined_Circle : Calc15_Section {
    Confined_Circle() {
        Material_Set& m = d->materials;
        m.newerCode = 0;
        m.concretes[0].classIndex = 1; // B 25
        Setup_Material_Set(&m, 0);
        d->kind = 3;
        d->h = 20, d->hf = 0;
        d->area = std::numbers::pi * 0.2 * 0.2;
        d->confined = 1;
        d->b = 16, d->bf = 14, d->bu = 4, d->hu = 1.5;
        d->helix_steel = 1;
    }
};

// A_b = pi 0.20² = 0.12566 m², A_k = pi 0.16² = 0.080425 m²; the helix as longitudinal bars
// A_w = pi d_k A_sw / s_w = pi 0.32 (pi 0.014² / 4) / 0.04 = 3.8688e-3 m², A_w beta_sw = 1624.9 kN
// (beta_sw 420); lambda = s_K / i = 1.5 / 0.10 = 15, the helix factor (30 - 15) 1.6 0.05 = 1.2
// (B 25: 1.6); the condition's terms with delta = 0.42 (B 25): 0.42 (2.3 A_b - 1.4 A_k) beta_R
// = 1296.8 kN and 0.42 beta_S = 0.42 x 420 MN/m². Under N = -1500 kN, M = 5 kNm at working
// load: N' = 2.1 N = -3150 kN, e = 10.5 / 3150 = 3.33 mm, 8 e = 0.0267 m below d_k = 0.32 m;
// dN = ((A_k - A_b) beta_R + 1.2 A_w beta_sw) / 2.1 (1 - 8 e / d_k) = 505.6 kN.
TEST(Calc15Confinement, HandValuesOfDin1045) {
    Confined_Circle s;
    ASSERT_NEAR(s.d->materials.concretes[0].fcd, 17.5, 1e-9) << "beta_R of B 25";
    const Confinement_Values c = Confinement_Of_Section(s.d.get());
    ASSERT_TRUE(c.active);
    const double Ab = std::numbers::pi * 0.04, Ak = std::numbers::pi * 0.0256;
    const double Aw = std::numbers::pi * 0.32 * (std::numbers::pi * 0.014 * 0.014 / 4) / 0.04;
    EXPECT_NEAR(Aw, 3.8688e-3, 1e-7);
    EXPECT_NEAR(c.bound, 0.32, 1e-12);
    EXPECT_NEAR(c.core, Ak, 1e-12);
    EXPECT_NEAR(c.slenderness, 1.2, 1e-12);
    EXPECT_NEAR(c.spiral, Aw * 420e3, 1e-6);
    EXPECT_NEAR(c.spiral, 1624.9, 0.05);
    EXPECT_NEAR(c.concrete, 0.42 * (2.3 * Ab - 1.4 * Ak) * 17500, 1e-6);
    EXPECT_NEAR(c.concrete, 1296.8, 0.05);
    EXPECT_NEAR(c.steel, 0.42 * 420e3, 1e-9);
    const double e8 = 8 * (2.1 * 5) / 3150;
    const double dN = ((Ak - Ab) * 17500 + 1.2 * Aw * 420e3) / 2.1 * (1 - e8 / 0.32);
    EXPECT_NEAR(dN, 505.6, 0.05);
    EXPECT_NEAR(Confinement_Normal_Force(c, Ab, 17.5, -1500, 5, 0, 0, 0), dN, 1e-9);
}

// The edges: tension, an eccentricity at d_k / 8, a slender column (lambda above 20 counts as
// 20: factor 0.8) whose helix cannot make up for the cover (no raise below 0), and sections
// that are no confined circles of the old code.
TEST(Calc15Confinement, Edges) {
    Confined_Circle s;
    const double Ab = s.d->area;
    const Confinement_Values c = Confinement_Of_Section(s.d.get());
    EXPECT_DOUBLE_EQ(Confinement_Normal_Force(c, Ab, 17.5, 100, 0, 0, 0, 0), 0);
    // 8 |2.1 M| / |2.1 N| = 0.32 m: at the bound the helix counts no more.
    EXPECT_DOUBLE_EQ(Confinement_Normal_Force(c, Ab, 17.5, -1000, 40, 0, 0, 0), 0);
    EXPECT_GT(Confinement_Normal_Force(c, Ab, 17.5, -1000, 39, 0, 0, 0), 0);
    s.d->hu = 5.0; // lambda = 50
    s.d->bf = 8;   // A_w beta_sw = 530.6 kN: 0.8 x 530.6 < (A_b - A_k) beta_R = 791.7 kN
    const Confinement_Values slender = Confinement_Of_Section(s.d.get());
    EXPECT_NEAR(slender.slenderness, 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(Confinement_Normal_Force(slender, Ab, 17.5, -1500, 0, 0, 0, 0), 0);
    s.d->bf = 14, s.d->hu = 1.5;
    s.d->hf = 5; // a ring
    EXPECT_FALSE(Confinement_Of_Section(s.d.get()).active);
    s.d->hf = 0;
    s.d->confined = 0;
    EXPECT_FALSE(Confinement_Of_Section(s.d.get()).active);
    s.d->confined = 1;
    s.d->materials.newerCode = 1;
    EXPECT_FALSE(Confinement_Of_Section(s.d.get()).active);
}

} // namespace
