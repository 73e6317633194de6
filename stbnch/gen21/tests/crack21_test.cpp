#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/crack21.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A centric tie on four layers of 2.5 cm² (10 cm²): sigma_s = N / 10 cm².
struct CrackSet : Calc21Set {
    double minimum[4] = {}, crack[4] = {};
    CrackSet() {
        Calc21_Crack& o = rec->crack;
        o.check = 1, o.list_mode = 2, o.method = 1, o.w_k = 0.3, o.fct_factor = 1.0;
        o.restraint = 2; // no minimum reinforcement unless a test asks for it
        annex.annex_kind = 0;
    }
    int Run(double N, double* areas, double My = 0, double Mz = 0) {
        return Calc_Crack_Reinforcement_21(rec.get(), List({{N, My, Mz}}), 0, 0, table, areas, minimum, crack, force,
                                           result.data());
    }
    // Steel lines and materials with f_yd = f_td = 550 MN/m², for stresses above 450.
    void StrongSteel() {
        for (int k = 0; k < 4; k++) {
            double* blk = table[1 + k]->line->block;
            blk[LP_BETA_D] = blk[LP_BETA_Z] = 550000;
            blk[LP_EPS_D] = -2.75, blk[LP_EPS_Z] = 2.75;
            steels[k].fyd = steels[k].ftd = 550;
        }
    }
};

TEST(CrackKind21, EurocodeLimitDiameters) {
    struct Row {
        double w, N, phi;
    } rows[] = {{0.3, 240, 16}, {0.25, 240, 14}, {0.4, 240, 20}, {0.1, 240, 8}};
    for (const Row& row : rows) {
        CrackSet t;
        t.rec->crack.w_k = row.w;
        t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(row.N, areas));
        // rho (1 - k_t) sigma = 2.5 / 300 x 0.6 x 240 = 1.2 < f_ct 2.9: phi_s = phi*_s.
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(Layer_Value(t.rec.get(), i, 1), 240, 1e-3);
            EXPECT_NEAR(Layer_Value(t.rec.get(), i, 2), row.phi, 1e-3) << row.w;
            // The faces of a1 and a2 are 30 wide, their depth is bounded by half the height 50:
            // min(2.4 x 5, 25) x 30 / 2.
            EXPECT_NEAR(Layer_Value(t.rec.get(), i, 8), 180, 1e-9);
        }
    }
}

TEST(CrackKind21, AboveTheTableTheLayerGrowsByTheStressRatio) {
    CrackSet t;
    t.StrongSteel();
    t.rec->crack.iterate = 0;
    double areas[4] = {2.5, 2.5, 2.5, 2.5};
    ASSERT_EQ(0, t.Run(470, areas));
    // 470 / 450, then 450 in the next pass (a hair above it takes at least the factor 1.001).
    for (int i = 0; i < 4; i++) {
        EXPECT_GE(areas[i], 2.5 * 470 / 450 * (1 - 1e-9));
        EXPECT_LE(areas[i], 2.5 * 470 / 450 * 1.001 * (1 + 1e-9));
        EXPECT_NEAR(t.crack[i], areas[i], 1e-12);
    }
    // At its maximum the layer cannot grow: -4.
    CrackSet u;
    u.StrongSteel();
    for (int i = 0; i < 4; i++) u.rec->layers[i].current_area = 2.5;
    double full[4] = {2.5, 2.5, 2.5, 2.5};
    EXPECT_EQ(1, u.Run(470, full));
    EXPECT_EQ(-4, full[0]);
}

TEST(CrackKind21, GermanAnnexLimitDiameter) {
    CrackSet t;
    t.annex.annex_kind = 1;
    t.rec->crack.w_k = 0.4;
    double areas[4] = {2.5, 2.5, 2.5, 2.5};
    ASSERT_EQ(0, t.Run(200, areas));
    // 0.174 x 100 w_k E_s / sigma² = 0.174 x 40 x 200000 / 200² = 34.8 mm.
    EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 2), 34.8, 1e-9);
}

TEST(CrackKind21, PermittedSteelStrain) {
    CrackSet t;
    t.rec->crack.method = 0, t.rec->crack.eps_permitted = 0.6, t.rec->crack.iterate = 1;
    double areas[4] = {2.5, 2.5, 2.5, 2.5};
    // 160 kN on 10 cm²: 0.8 per mille, r = 0.8 / 0.6 = 1.333; the layers grow until
    // 160 / (sum A_s x 200000) <= 0.6 per mille: 13.33 cm², 3.33 per layer.
    ASSERT_EQ(0, t.Run(160, areas));
    for (double a : areas) {
        EXPECT_GE(a, 160 / (0.6 * 200) * 10 / 4 * (1 - 1e-6));
        EXPECT_LE(a, 160 / (0.6 * 200) * 10 / 4 * 1.05);
    }
    EXPECT_LE(Layer_Value(t.rec.get(), 0, 1), 0.6 + 1e-6);
    EXPECT_EQ(0, t.minimum[0]); // method 0: no minimum reinforcement
}

TEST(CrackKind21, DirectCalculationOfATie) {
    for (int duration : {0, 1}) {
        CrackSet t;
        t.rec->crack.method = 4, t.rec->crack.duration = duration, t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(200, areas));
        // sigma 200, rho 2.5 / 300: the stress term 200 - k_t (2.9 / rho)(alpha_e rho + 1) is
        // negative, so 0.6 sigma_s / E_s = 0.600 per mille governs for both load durations.
        for (int i = 0; i < 4; i++) EXPECT_NEAR(Layer_Value(t.rec.get(), i, 11), 0.6 * 200 / 200000 * 1000, 1e-9);
    }
}

TEST(CrackKind21, PureCompressionOnlyTheMinimumReinforcement) {
    CrackSet t;
    t.rec->crack.restraint = 0; // bending restraint
    t.rec->crack.cracking_force = 0;
    t.rec->crack.age_factor = 1.0;
    double areas[4] = {0.5, 0.5, 0.5, 0.5};
    ASSERT_EQ(0, t.Run(-500, areas));
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(0.5, t.crack[i]);
        EXPECT_GT(t.minimum[i], 0.5);
        EXPECT_EQ(t.minimum[i], areas[i]);
        EXPECT_EQ(0, t.rec->row_index[i][0]);
    }
}

TEST(CrackKind21, CentricRestraintCrackingForce) {
    for (double given : {0.0, 300.0, 600.0}) {
        CrackSet t;
        t.rec->crack.restraint = 1, t.rec->crack.age_factor = 1.0, t.rec->crack.cracking_force = given;
        double areas[4] = {0.5, 0.5, 0.5, 0.5};
        ASSERT_EQ(0, t.Run(-500, areas));
        // 1000 A_c f_ct = 1000 x 0.15 x 2.9 = 435 kN, a smaller given force replaces it.
        EXPECT_NEAR(t.rec->crack.results[2], given > 0.001 && given <= 435 ? given : 435, 1e-9);
        EXPECT_GT(t.rec->crack.results[0], 0);
    }
}

TEST(CrackKind21, NothingForPolygonalSectionsAndFiveLayers) {
    for (int variant : {0, 1, 2}) {
        CrackSet t;
        if (variant == 0) t.rec->kind = 4;
        if (variant == 1) t.rec->layer_count = 5;
        if (variant == 2) t.rec->member_kind = 3;
        double areas[5] = {7, 7, 7, 7, 7};
        EXPECT_EQ(0, t.Run(200, areas));
        EXPECT_EQ(7, areas[0]);
        EXPECT_EQ(0, t.crack[0]);
    }
}

TEST(CrackKind21, HeftFourHundredRaisesOnce) {
    CrackSet t;
    t.rec->crack.method = 2, t.rec->crack.iterate = 1, t.rec->crack.w_k = 0.2;
    double areas[4] = {2.5, 2.5, 2.5, 2.5};
    ASSERT_EQ(0, t.Run(300, areas));
    for (int i = 0; i < 4; i++) {
        EXPECT_GT(areas[i], 2.5);
        EXPECT_NEAR(Layer_Value(t.rec.get(), i, 1), 300, 1e-3); // the stress of the first evaluation
    }
}

TEST(CrackKind21, OldAndAustrianLimitDiameters) {
    {
        // Old code, class 0: row 0 at 240 N/mm² gives 28 mm; f = 2.5/10 (50/5 + 30/5) = 4 < 10
        // keeps it; the spacing of 28 mm in the row is 25 cm.
        CrackSet t;
        t.rec->materials.newerCode = 0, t.rec->materials.en1992_1_1 = 0;
        t.rec->crack.crack_class = 0, t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(240, areas));
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 2), 28, 1e-9);
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 4), 25, 1e-9);
    }
    {
        // Austrian code, w_k 0.3: A_c,eff = h b / n = 375 cm², rho 0.667 %: 20 + 4 x 0.1667 / 0.5
        // = 21.33 mm between the rows 0.5 % and 1.0 % at 240 N/mm², times
        // max(0.5, 0.8 x 375 / (5 x 30 + 5 x 50)) = 0.75: 16.0 mm.
        CrackSet t;
        t.rec->materials.en1992_1_1 = 0, t.rec->materials.austrianCode = 1;
        t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(240, areas));
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 2), (20 + 4 * (2.5 / 375 * 100 - 0.5) / 0.5) * 0.75, 1e-9);
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 8), 375, 1e-9);
    }
}

TEST(CrackKind21, NationalCodeAndPowerLawBond) {
    {
        // DIN 1045-1: phi* = 18 w E_s / sigma² = 18 x 0.3 x 200000 / 240² = 18.75 mm, times
        // max(rho (1 - k_t) sigma, f_ct) / 3 = 2.9 / 3.
        CrackSet t;
        t.rec->materials.en1992_1_1 = 0;
        t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(240, areas));
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 2), 18.75 * 2.9 / 3, 1e-9);
    }
    {
        // Power-law bond in tension: t = 0.6, f_ct = (0.85 - 0.002 x 50) 0.46 t (37 + 5)^(2/3)
        // (cube strength of C30/37), rho* = 4 x 2.5 x 0.00005 / 0.15, sigma_sr = 0.5 f_ct / rho* =
        // 375 > sigma 200: beta 1, Delta = 200 (1 - 0.56), E' = E_s / 4.65,
        // phi_s = 200^-0.88 (E' w / Delta)^1.12 (42)^(2/3).
        CrackSet t;
        t.rec->crack.method = 3, t.rec->crack.iterate = 0;
        double areas[4] = {2.5, 2.5, 2.5, 2.5};
        ASSERT_EQ(0, t.Run(200, areas));
        const double g = std::pow(42.0, 2.0 / 3.0);
        const double fct = (0.85 - 0.002 * 50) * 0.46 * 0.6 * g; // the member's height 50
        EXPECT_NEAR(t.rec->crack.results[1], fct, 1e-9);
        const double phis = std::pow(200.0, -0.88) * std::pow(200000 / 4.65 * 0.3 / (200 * 0.44), 1.12) * g;
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 2), std::min(phis, 60.0), 1e-6);
        EXPECT_NEAR(Layer_Value(t.rec.get(), 0, 3), 200, 1e-6);
    }
}

TEST(CrackKind21, MinimumReinforcementFailureMarksTheLayer) {
    CrackSet t;
    t.rec->crack.restraint = 1;
    t.rec->crack.age_factor = 1.0;
    t.rec->crack.w_k = 0.3;
    for (Steel_Material& s : t.steels) s.classIndex = 5; // glass fibre with limit diameters
    t.rec->crack.iterate = 0;
    double areas[4] = {2.5, 2.5, 2.5, 2.5};
    // Limit diameters do not serve glass-fibre bars: the minimum reinforcement fails and every
    // layer carries -3.
    EXPECT_EQ(1, t.Run(-100, areas));
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(-3, areas[i]);
        EXPECT_EQ(-3, t.minimum[i]);
    }
}

} // namespace
