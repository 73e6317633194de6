// Minimum reinforcement for crack control against hand calculations of the codes' formulas.
#include "stbnch/checks/riss.h"
#include "vemoextr/annex/nadmode.h"
#include "stbnch/checks/tests/shearset.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Slab strip 100 x 30 cm in bending, both faces phi 12 at d1 = 5 cm, crack width 0.3 mm.
struct Strip {
    double phi[2] = {12, 12};
    double cover[2] = {3, 3};
    double act[2] = {0, 0}, as[2] = {99, 99}, kc[2] = {0, 0}, aceff[2] = {0, 0}, mcr[2] = {0, 0},
           sig[2] = {0, 0};
    Riss_Record r{};

    explicit Strip(Material_Set* set, int method = RISS_LIMIT_DIAMETER) {
        Reset_Riss_Record(&r);
        r.layers = 2;
        r.method = method;
        r.crack_class = -1;
        r.bar_diameters = phi;
        r.covers = cover;
        r.w_a = r.w_b = 0.3;
        r.kzt = 1.0;
        r.d1_0 = r.d1_1 = r.d1_2 = r.d1_3 = 5.0;
        r.b = 100;
        r.h = 30;
        r.A = 3000;
        r.I = 100.0 * 30 * 30 * 30 / 12;
        r.zs = 15;
        r.h_total = 30;
        r.a_web = 15;
        r.norm = set;
        r.act_out = act;
        r.as_out = as;
        r.kc_out = kc;
        r.aceff_out = aceff;
        r.mcr_out = mcr;
        r.sigma_out = sig;
    }
};

TEST(CrackMinimumReinforcement, Eurocode732SlabInBending) {
    // kc = 0.4 (sigma_c = 0 at mid-depth), k = 1.0 (h = 30), Act = 100 x 15 = 1500 cm²,
    // phi* = 12 x 2.9/2.9 = 12 -> 280 MN/m² on the row w = 0.3.
    ShearSet s(Code::En1);
    Strip st(&s.set);
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(st.act[i], 1500, 1e-9);
        EXPECT_NEAR(st.kc[i], 0.4, 1e-12);
        EXPECT_NEAR(st.sig[i], 280, 1e-9);
        EXPECT_NEAR(st.as[i], 0.4 * 1.0 * 2.9 * 1500 / 280, 1e-9); // 6.21
        EXPECT_NEAR(st.aceff[i], 100 * 5.0, 1e-9);                 // hc = x/3
    }
    EXPECT_NEAR(st.as[0], 6.21, 0.005);
    EXPECT_NEAR(st.r.k_out, 1.0, 1e-12);
    EXPECT_NEAR(st.r.fct_out, 2.9, 1e-12);
    // Cracking moment 2.9 x 225000/15 cm³ = 43.5 kNm, negative for the top face.
    EXPECT_NEAR(st.mcr[0], 43.5, 1e-9);
    EXPECT_NEAR(st.mcr[1], -43.5, 1e-9);
}

TEST(CrackMinimumReinforcement, GermanAnnexSlabInBending) {
    // sigma_s = sqrt(3.48e6 x 0.3/12) = 295, k = 0.8 (min(b, h) = 30).
    ShearSet s(Code::En1, true);
    Strip st(&s.set);
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    double sigma = std::sqrt(3.48e6 * 0.3 / 12);
    EXPECT_NEAR(st.sig[0], sigma, 1e-9);
    EXPECT_NEAR(st.r.k_out, 0.8, 1e-12);
    EXPECT_NEAR(st.as[0], 0.4 * 0.8 * 2.9 * 1500 / sigma, 1e-9);
    EXPECT_NEAR(st.as[0], 4.72, 0.005);
}

TEST(CrackMinimumReinforcement, ThinBarBelowTheFirstTableDiameterTakesTheFirstStress) {
    // C50/60, phi 8, w = 0.4: phi* = 8 x 2.9/4.1 = 5.66 below 6 -> 450 MN/m².
    ShearSet s(Code::En1);
    s.concrete.fck = 50;
    s.concrete.fctm = 4.1;
    Strip st(&s.set);
    st.phi[0] = st.phi[1] = 8;
    st.r.w_a = st.r.w_b = 0.4;
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    EXPECT_NEAR(st.sig[0], 450, 1e-9);
    EXPECT_NEAR(st.as[0], 0.4 * 1.0 * 4.1 * 1500 / 450, 1e-9);
}

struct EnTableCase {
    double w, phiStar, sigma; // sigma < 0: error code
};

TEST(CrackMinimumReinforcement, EurocodeLimitDiameterTable) {
    const EnTableCase cases[] = {
        {0.3, 12, 280},                              // on a node
        {0.3, 14, 260},                              // halfway 12 .. 16 on w 0.3
        {0.35, 12, 0.5 * (280 + 320)},               // rows 0.3 (280) and 0.4 (320)
        {0.4, 5, 450},                               // below the first entry: first stress
        {0.2, 2, 450 - 50 * 2 / 4.0},                // 0 .. 4 on w 0.2: 425
        {0.05, 45, -6},                              // beyond 40 on w 0.1 (w below 0.1 -> 0.1)
        {0.4, 40, -6},                               // at the last entry
    };
    for (const EnTableCase& c : cases) {
        ShearSet s(Code::En1);
        Strip st(&s.set);
        st.r.layers = 1;
        st.phi[0] = c.phiStar; // fct = 2.9, so phi* = phi
        st.r.w_a = c.w;
        ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        if (c.sigma < 0) {
            EXPECT_EQ(st.as[0], c.sigma) << c.w << " " << c.phiStar;
        } else {
            EXPECT_NEAR(st.sig[0], c.sigma, 1e-9) << c.w << " " << c.phiStar;
            EXPECT_NEAR(st.as[0], 0.4 * 2.9 * 1500 / c.sigma, 1e-9);
        }
    }
}

struct OldCase {
    int crackClass, method;
    double phi, sigma; // sigma < 0: error code
};

TEST(CrackMinimumReinforcement, OldCodeRows) {
    // B 25: B23 = 25^(2/3) = 8.55, fct = 0.25 B23; h/d1 = 6 keeps phi' = phi.
    const double fct = 0.25 * std::pow(25.0, 2.0 / 3.0);
    const OldCase cases[] = {
        {0, 1, 7, 475},    {0, 4, 7, 475}, // method 4 reads the row of method 1
        {0, 1, 5, 500},    {0, 1, 36.01, -6}, {0, 1, 40, -6},
        {2, 1, 10, 350 - 70 * (10 - 8) / 4.0}, // row 1: 8 (350) .. 12 (280)
        {5, 1, 4, 350 - 70 * (4 - 3) / 2.0},   // row 3: 3 (350) .. 5 (280)
        {-1, 1, 10, -6},                        // no environment row
    };
    for (const OldCase& c : cases) {
        ShearSet s(Code::Old);
        s.concrete.classIndex = 1;
        Strip st(&s.set, c.method);
        st.r.layers = 1;
        st.r.crack_class = c.crackClass;
        st.phi[0] = c.phi;
        ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        if (c.sigma < 0)
            EXPECT_EQ(st.as[0], c.sigma) << c.crackClass << " " << c.phi;
        else
            EXPECT_NEAR(st.as[0], 1500 * 0.4 * fct / c.sigma, 1e-9) << c.crackClass << " " << c.phi;
        EXPECT_NEAR(st.r.k_out, 0.83, 1e-12);
    }
}

TEST(CrackMinimumReinforcement, AustrianHalfwayBetweenTheColumns) {
    // C30/37: cube strength 37 -> phi' = 12 x 37/30 = 14.8; g = max(0.2 x 15/5, 1) = 1.
    // Column 15: 0.51 + 0.03 x 0.4 = 0.522 %, column 30: 0.34 + 0.02 x 0.4 = 0.348 %.
    ShearSet s(Code::Austrian);
    Strip st(&s.set);
    st.r.layers = 1;
    st.r.w_a = 0.225;
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    double p = 0.5 * (0.522 + 0.348);
    EXPECT_NEAR(st.as[0], 1500 * p * 0.8 * 0.01, 1e-9);
    EXPECT_NEAR(st.r.k_out, 0.8, 1e-12);
    // w = 0.15 takes column 15 alone; beyond its end (24 mm) -6.
    st.r.w_a = 0.15;
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    EXPECT_NEAR(st.as[0], 1500 * 0.522 * 0.8 * 0.01, 1e-9);
    st.phi[0] = 20; // 24.67 mm reduced
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    EXPECT_EQ(st.as[0], -6.0);
}

TEST(CrackMinimumReinforcement, GuardsAndCounts) {
    // Glass fibre with limit diameters: -1 and result 0; Heft 400 computes.
    {
        ShearSet s(Code::En1);
        s.steel.classIndex = 5;
        Strip st(&s.set);
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 0);
        EXPECT_EQ(st.as[0], -1.0);
        EXPECT_EQ(st.act[0], 0);
        Strip h4(&s.set, RISS_HEFT_400);
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&h4.r), 1);
        EXPECT_GT(h4.as[0], 0);
    }
    // Load kind 2: arrays zeroed, as_out left alone.
    {
        ShearSet s(Code::En1);
        Strip st(&s.set);
        st.r.load_kind = 2;
        st.act[0] = st.kc[1] = 5;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_EQ(st.act[0], 0);
        EXPECT_EQ(st.kc[1], 0);
        EXPECT_EQ(st.as[0], 99);
        EXPECT_EQ(st.r.fct_out, 0);
    }
    // n = 0: only the strength and k.
    {
        ShearSet s(Code::En1);
        Strip st(&s.set);
        st.r.layers = 0;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_NEAR(st.r.fct_out, 2.9, 1e-12);
        EXPECT_NEAR(st.r.k_out, 1.0, 1e-12);
        EXPECT_EQ(st.as[0], 99);
        EXPECT_EQ(st.act[0], 0);
    }
    // A layer without a bar: As = Act = 0 while the other one is computed.
    {
        ShearSet s(Code::En1);
        Strip st(&s.set);
        st.phi[0] = 0;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_EQ(st.as[0], 0);
        EXPECT_EQ(st.act[0], 0);
        EXPECT_NEAR(st.as[1], 0.4 * 2.9 * 1500 / 280, 1e-9);
    }
    // Layer 1 failing after layer 0: the code in element 0, nothing new in element 1.
    {
        ShearSet s(Code::En1);
        Strip st(&s.set);
        st.phi[1] = 45;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_EQ(st.as[0], -6.0);
        EXPECT_EQ(st.as[1], 99);
    }
}

TEST(CrackMinimumReinforcement, MeaninglessInputEndsInACode) {
    ShearSet s(Code::En1);
    {
        Strip st(&s.set);
        st.r.norm = nullptr;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 0);
        EXPECT_EQ(st.as[0], -1.0);
    }
    {
        Strip st(&s.set);
        st.r.A = 0;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_EQ(st.as[0], -1.0);
    }
    {
        Strip st(&s.set);
        st.r.layers = 5;
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 0);
    }
    {
        Strip st(&s.set);
        st.r.N = std::nan("");
        EXPECT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
        EXPECT_EQ(st.as[0], -1.0);
    }
    EXPECT_EQ(Calc_Riss_Mindestbewehrung(nullptr), 0);
}

TEST(CrackMinimumReinforcement, NationalCodeInTensionTakesTheMeanStress) {
    // DIN 1045-1, centric tension N = 600 kN on 3000 cm²: sigma_N = 2.0 < fct = 2.9, so fct = 2.0;
    // kc = 1, k = 0.8, Act = 0.5 b h (sigma_N >= fct - 0.001), phi* = 12 x 3/2 = 18,
    // sigma_s = sqrt(18 x 200000 x 0.3/18). With the mode word 1 no tension bound.
    ShearSet s(Code::Din);
    Strip st(&s.set);
    st.r.layers = 1;
    st.r.load_kind = 1;
    st.r.N = 600;
    int mode = Get_NAD_Mode();
    Set_NAD_Mode(1);
    ASSERT_EQ(Calc_Riss_Mindestbewehrung(&st.r), 1);
    Set_NAD_Mode(mode);
    double sigma = std::sqrt(18 * 200000 * 0.3 / 18);
    EXPECT_NEAR(st.r.fct_out, 2.0, 1e-12);
    EXPECT_NEAR(st.act[0], 1500, 1e-9);
    EXPECT_NEAR(st.as[0], 1500 * 1.0 * 0.8 * 2.0 / sigma, 1e-9);
}

} // namespace
