// Check kinds of the generation-15 section: the water-tightness kind run through the check
// routine on a slab strip (hand value of the cracked section), its guards and failure codes, and
// the fatigue strength of the concrete by hand.
#include "stbnch/gen15/nwcalc15.h"

#include "anamat.h"
#include "creep.h"
#include "stbnch/checks/riss.h"
#include "stbnch/checks/spann.h"
#include "stbnch/tests/sectset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "qrnalloc.h"
#include "stbnch/checks/swing.h"

namespace {

// Slab strip 100 x 30, axis distances 5 cm, C30/37 and B500 of the check tests.
struct Strip {
    SectSet s;
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    Force_Set items[8]{};
    Strip(int count, double M) {
        *d = Calc15_Record{};
        d->kind = 0;
        d->b = 100;
        d->h = 30;
        d->d_top = d->d_bottom = 5;
        d->materials = s.set;
        d->water = 1;
        d->water_option_2 = 1;
        d->water_value_2 = 50;
        for (int i = 0; i < count; ++i) items[i].v[FS_M] = M;
        d->sets.count = count;
        d->sets.items = items;
    }
};

TEST(WaterTightnessKind, MinimumCompressionZoneOnly) {
    Strip st(1, 60);
    HandRectangle hand{100, 30, 5, 5, 10, 5};
    const double x0 = hand.Zone_mm(0, 60); // 62.5 mm
    double reinf[2] = {10, 5};
    EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
    EXPECT_EQ(reinf[0], 10);
    EXPECT_EQ(reinf[1], 5);
    const Calc15_Result_Part& o = st.d->out;
    EXPECT_NEAR(o.waterFaceDepth[0], x0, 0.05);
    EXPECT_EQ(o.waterFaceDepth[1], -1.0); // a positive moment gives the top face no zone
    EXPECT_NEAR(o.waterMinDepth, x0, 0.05);
    EXPECT_NEAR(o.waterMaxDepth, x0, 0.05);
    EXPECT_EQ(o.waterSet[0], -1); // not raised
    EXPECT_EQ(o.waterSet[1], -1);
}

// Full check against 80 mm: the bottom face is raised by the check and set 1 (with a tensile
// force beside the moment) governs it; the top face is not raised.
TEST(WaterTightnessKind, FullCheckRaisesTheStretchedFace) {
    Strip st(2, 60);
    st.items[1].v[FS_N] = 100;
    st.d->water_kind = 1;
    st.d->water_value_2 = 80;
    double reinf[2] = {10, 5};
    EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
    EXPECT_GT(reinf[0], 10.001);
    EXPECT_EQ(reinf[1], 5);
    EXPECT_EQ(st.d->out.waterSet[0], 1);
    EXPECT_EQ(st.d->out.waterSet[1], -1);
    EXPECT_GE(st.d->out.waterFaceDepth[0], 80 - 0.05);
    // With the bottom area reached both sets keep x >= 80 in the hand iteration.
    HandRectangle hand{100, 30, 5, 5, reinf[0], 5};
    EXPECT_GE(hand.Zone_mm(0, 60), 80 - 0.5);
    EXPECT_GE(hand.Zone_mm(100, 60), 80 - 0.5);
}

TEST(WaterTightnessKind, NothingUnderOldCodeAustrianCodeOrForBeams) {
    const struct { int newer, austrian, kind; } rows[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}};
    for (const auto& c : rows) {
        Strip st(1, 60);
        st.d->materials.newerCode = c.newer;
        st.d->materials.austrianCode = c.austrian;
        st.d->kind = c.kind;
        st.d->out.waterSet[0] = 7;
        st.d->out.waterMinDepth = 12;
        double reinf[2] = {10, 5};
        EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
        EXPECT_EQ(reinf[0], 10);
        EXPECT_EQ(st.d->out.waterSet[0], 7);
        EXPECT_EQ(st.d->out.waterMinDepth, 12);
    }
}

TEST(WaterTightnessKind, ListsAndFailures) {
    {
        // Without sets, and an area point with fewer sets than a group: -3.0.
        Strip st(0, 0);
        double reinf[4] = {10, 5, 0, 0};
        EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
        EXPECT_EQ(reinf[0], -3.0);
        Strip area(1, 60);
        area.d->kind = 5;
        double r4[4] = {10, 5, 10, 5};
        EXPECT_EQ(Water_Tightness_Kind(area.d.get(), &area.d->water_sets, 2, 4, r4), 0);
        EXPECT_EQ(r4[0], -3.0);
        // Another list switch: no list, nothing done.
        Strip off(1, 60);
        off.d->water = 3;
        double r2[2] = {10, 5};
        EXPECT_EQ(Water_Tightness_Kind(off.d.get(), &off.d->water_sets, 1, 2, r2), 0);
        EXPECT_EQ(r2[0], 10);
    }
    {
        // Glass-fibre bars: the check's failure code is passed on.
        Strip st(1, 60);
        st.s.steels[0].classIndex = 5;
        st.d->water_kind = 1;
        double reinf[2] = {10, 5};
        EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 1);
        EXPECT_EQ(reinf[0], -1);
        EXPECT_EQ(st.d->out.waterSet[0], -1);
    }
    {
        // Own list of the kind (water 2).
        Strip st(0, 0);
        Force_Set own[1]{};
        own[0].v[FS_M] = 60;
        st.d->water = 2;
        st.d->water_sets.count = 1;
        st.d->water_sets.items = own;
        double reinf[2] = {10, 5};
        EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
        EXPECT_NEAR(st.d->out.waterFaceDepth[0], 62.5, 0.5);
    }
}

// A set that fails the full check fails face 0 and governs nothing: face 0 carries the code,
// no governing set (-1), no compression-zone depth (-1.0), whether the failing set comes first
// or after a set that raised the face. Pure tension of 2000 kN on the strip 100 x 30 stretches
// both edges, so no compression zone (x = 0 < 80 mm) is reached: -1; glass-fibre bars: -1; an
// entry reinforcement of 3000 cm² reaches the concrete area 100 x 30: -2.
TEST(WaterTightnessKind, FailingSetGovernsNothing) {
    struct Case {
        int failing; // index of the failing set (the other: M 60, raised)
        bool glass;
        double entry;
        double code;
    };
    const Case cases[] = {
        {1, false, 10, -1.0}, {0, false, 10, -1.0}, {0, true, 10, -1.0}, {0, false, 3000, -2.0}};
    for (const Case& c : cases) {
        Strip st(2, 60);
        st.items[c.failing].v[FS_M] = 0;
        st.items[c.failing].v[FS_N] = 2000;
        if (c.glass) st.s.steels[0].classIndex = 5;
        st.d->water_kind = 1;
        st.d->water_value_2 = 80;
        double reinf[2] = {c.entry, 5};
        EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 1) << c.failing;
        EXPECT_EQ(reinf[0], c.code) << c.failing << " " << c.entry;
        const Calc15_Result_Part& o = st.d->out;
        EXPECT_EQ(o.waterSet[0], -1) << c.failing;
        EXPECT_EQ(o.waterFaceDepth[0], -1.0) << c.failing;
        EXPECT_EQ(o.waterMinDepth, -1.0) << c.failing;
    }
    // The passing set alone raises face 0 and governs it (the contrast).
    Strip st(1, 60);
    st.d->water_kind = 1;
    st.d->water_value_2 = 80;
    double reinf[2] = {10, 5};
    EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 1, 2, reinf), 0);
    EXPECT_GT(reinf[0], 10.001);
    EXPECT_EQ(st.d->out.waterSet[0], 0);
}

// Area point, n_a = 2: set 0 is direction 1 (faces 0, 1), set 1 direction 2 (faces 2, 3, with
// the second axis distances).
TEST(WaterTightnessKind, DirectionsOfAnAreaPoint) {
    Strip st(2, 60);
    st.d->kind = 5;
    st.d->d_top_2 = st.d->d_bottom_2 = 7;
    double reinf[4] = {10, 5, 10, 5};
    EXPECT_EQ(Water_Tightness_Kind(st.d.get(), &st.d->water_sets, 2, 4, reinf), 0);
    HandRectangle first{100, 30, 5, 5, 10, 5}, second{100, 30, 7, 7, 10, 5};
    EXPECT_NEAR(st.d->out.waterFaceDepth[0], first.Zone_mm(0, 60), 0.05);
    EXPECT_NEAR(st.d->out.waterFaceDepth[2], second.Zone_mm(0, 60), 0.05);
    EXPECT_EQ(st.d->out.waterFaceDepth[3], -1.0);
}

// fcd,fat = k1 beta_cc fcd (1 - fck/250) = 0.85 1.0 17.0 0.88 = 12.72 (C30/37, gamma_c,fat 1.5,
// alpha 0.85, t0 28 d); t0 = 7 d under EN with cement class 0: beta_cc = e^(0.38 (1 - 2)), 8.70.
TEST(FatigueStrength, ByHand) {
    Strip st(1, 0);
    st.s.concrete.alpha_cc = 0.85;
    st.s.annex.k1_fatigue = 0.85;
    st.d->fatigue_gamma_c = 1.5;
    double alpha = 0;
    EXPECT_NEAR(Fatigue_Concrete_Strength(st.d.get(), &alpha), 12.72, 0.005);
    EXPECT_EQ(alpha, 0.85);
    st.d->fatigue_age = 7;
    EXPECT_NEAR(Fatigue_Concrete_Strength(st.d.get(), nullptr), 8.70, 0.005);
    // The process-wide creep code type (set by an earlier section's creep computation) does not
    // change it.
    const int saved = Get_Creep_Code_Type();
    for (int type : {1, 4, 0}) {
        Set_Creep_Code_Type(type);
        EXPECT_NEAR(Fatigue_Concrete_Strength(st.d.get(), nullptr), 8.70, 0.005) << type;
    }
    // DIN 1045-1 (no EN flag): s = 0.20 for every cement.
    st.d->materials.en1992_1_1 = 0;
    EXPECT_NEAR(Fatigue_Concrete_Strength(st.d.get(), nullptr), 12.716 * std::exp(-0.2), 0.005);
    Set_Creep_Code_Type(saved);
    // An analysis law takes the annex's alpha (EN 1992-1-1), 0.85 without a record.
    st.d->materials.en1992_1_1 = 1;
    st.d->fatigue_age = 0;
    st.d->materials.analysisLawKind = 3;
    st.s.annex.alpha_cc = 1.0;
    EXPECT_NEAR(Fatigue_Concrete_Strength(st.d.get(), &alpha), 12.716 / 0.85, 0.005);
    EXPECT_EQ(alpha, 1.0);
    st.d->materials.annex = nullptr;
    Fatigue_Concrete_Strength(st.d.get(), &alpha);
    EXPECT_EQ(alpha, 0.85);
    // Old code: 1.0.
    st.d->materials.newerCode = 0;
    EXPECT_EQ(Fatigue_Concrete_Strength(st.d.get(), nullptr), 1.0);
}

// Fatigue of a strip: sets alternating between M = 0 and M = 30 kNm, check of the steel range.
void Fatigue_Inputs(Strip& st) {
    st.d->fatigue = 1;
    st.d->fatigue_range_required = 1;
    st.d->fatigue_range = 175;
    st.d->fatigue_gamma_s = 1.15;
    st.d->fatigue_gamma_c = 1.5;
    st.s.concrete.alpha_cc = 0.85;
}

// The set's partial factors and alpha_cc as they were before the kind.
void Expect_Factors_Back(const Strip& st) {
    EXPECT_EQ(st.d->materials.gamma_c, 1.5);
    EXPECT_EQ(st.d->materials.gamma_s, 1.15);
    EXPECT_EQ(st.s.concrete.alpha_cc, 0.85);
}

// The check called directly on the states 0 and M with 10 and 5 cm² (steel range only).
FatigueRecord Direct_Check(Strip& st, int kind, const double* N, const double* M) {
    FatigueRecord r;
    Reset_Fatigue_Record(&r);
    r.n = 2, r.N = N, r.M = M, r.kind = kind, r.bw = 100, r.h = 30, r.d1_top = r.d1_bot = 5;
    r.design_section = &st.d->materials;
    r.dsig_s_lim = 175 / 1.15, r.check_steel = 1, r.A_s1 = 10, r.A_s2 = 5;
    FatigueCheck(1, &r);
    return r;
}

TEST(FatigueKind, NotEnoughSetsAndTheFactorsBack) {
    Strip st(1, 30);
    Fatigue_Inputs(st);
    double reinf[2] = {10, 5};
    EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 1, 2, reinf), 0);
    EXPECT_EQ(reinf[0], -3.0);
    Expect_Factors_Back(st);
    EXPECT_NEAR(st.d->out.fatigue_fcd_fat, 12.72, 0.005);
    // An area point needs two sets per position: 3 sets with n_a 2 are too few.
    Strip area(3, 30);
    Fatigue_Inputs(area);
    area.d->kind = 5;
    double r4[4] = {10, 5, 10, 5};
    EXPECT_EQ(Fatigue_Kind(area.d.get(), &area.d->fatigue_sets, 2, 4, r4), 0);
    EXPECT_EQ(r4[0], -3.0);
}

// A member: the steel range of the two states equals that of the check called directly; the
// given area is enough (check only), so the reinforcement is unchanged.
// The fatigue list by its switch: 1 the section's list, 2 the kind's own; any other value gives
// no list, which counts as too few sets (-3.0, return 0), with the factors back.
TEST(FatigueKind, ListBySwitch) {
    const struct {
        int fatigue;
        bool own;
        double face0;
    } rows[] = {{0, false, -3.0}, {3, false, -3.0}, {-1, false, -3.0},
                {1, false, 10},   {2, true, 10},    {2, false, -3.0}};
    for (const auto& c : rows) {
        Strip st(2, 0);
        Fatigue_Inputs(st);
        st.items[1].v[FS_M] = 30;
        st.d->fatigue = c.fatigue;
        Force_Set own[2]{};
        own[1].v[FS_M] = 30;
        if (c.own) {
            st.d->sets.count = 0;
            st.d->fatigue_sets.count = 2;
            st.d->fatigue_sets.items = own;
        }
        double reinf[2] = {10, 5};
        EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 1, 2, reinf), 0) << c.fatigue;
        if (c.face0 < 0)
            EXPECT_EQ(reinf[0], c.face0) << c.fatigue;
        else
            EXPECT_GE(reinf[0], 10) << c.fatigue;
        Expect_Factors_Back(st);
    }
}

TEST(FatigueKind, MemberRangeAsTheCheck) {
    Strip st(2, 0);
    Fatigue_Inputs(st);
    st.items[1].v[FS_M] = 30;
    double reinf[2] = {10, 5};
    EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 1, 2, reinf), 0);
    EXPECT_EQ(reinf[0], 10);
    const double N[2] = {0, 0}, M[2] = {0, 30};
    const FatigueRecord r = Direct_Check(st, 0, N, M);
    EXPECT_GT(r.s1_max0, 50);
    EXPECT_NEAR(st.d->out.fatigueSteelMaxGiven[0], 1000 * r.s1_max0, 1e-6);
    EXPECT_NEAR(st.d->out.fatigueSteelMaxRequired[0], 1000 * r.s1_max, 1e-6);
    // Cracked linear section by hand: sigma_s = M/(A_s z), z = d - x/3 with x from the
    // modular ratio 200000/33000 (the concrete stays far below f_cd): within 3 %.
    const double n = 200000 / 33000.0, rho = 10.0 / (100 * 25);
    const double xi = -n * rho + std::sqrt(n * rho * (n * rho + 2)), z = 25 * (1 - xi / 3);
    EXPECT_NEAR(st.d->out.fatigueSteelMaxGiven[0] / 1000, 30 * 100 / (10 * z) * 10, 0.03 * 120);
}

// n_a = 4: four positions, the first two for direction 1, the last two for direction 2 (faces
// 2, 3); the larger range of each direction stays.
TEST(FatigueKind, FourPositionsOfAnAreaPoint) {
    Strip st(8, 0);
    Fatigue_Inputs(st);
    st.d->kind = 5;
    st.d->d_top_2 = st.d->d_bottom_2 = 5;
    const double moments[4] = {10, 20, 15, 30}; // second state of each position
    for (int p = 0; p < 4; ++p) st.items[4 + p].v[FS_M] = moments[p];
    double reinf[4] = {10, 5, 10, 5};
    EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 4, 4, reinf), 0);
    const auto steel = [&](double M) {
        const double N[2] = {0, 0}, Ms[2] = {0, M};
        return 1000 * Direct_Check(st, 5, N, Ms).s1_max0;
    };
    EXPECT_NEAR(st.d->out.fatigueSteelMaxGiven[0], steel(20), 1e-6);
    EXPECT_NEAR(st.d->out.fatigueSteelMaxGiven[2], steel(30), 1e-6);
    EXPECT_GT(steel(30), steel(20) + 1000);
}

TEST(FatigueKind, FailedAllocationRunsWithoutSets) {
    Strip st(2, 0);
    Fatigue_Inputs(st);
    st.items[1].v[FS_M] = 30;
    double reinf[2] = {10, 5};
    qrn::Alloc_Fail_At(1);
    EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 1, 2, reinf), 0);
    EXPECT_TRUE(qrn::Alloc_Fail_Hit());
    qrn::Alloc_Fail_At(-1);
    EXPECT_EQ(reinf[0], 10);
    EXPECT_EQ(st.d->out.fatigueSteelMaxGiven[0], 0);
    EXPECT_EQ(st.d->out.fatigueSteelMinGiven[0], 0);
    Expect_Factors_Back(st);
}

TEST(FatigueKind, FailureCodeIsPassedOn) {
    Strip st(2, 0);
    Fatigue_Inputs(st);
    st.items[1].v[FS_M] = 30;
    st.s.steels[0].classIndex = 5; // glass-fibre bars
    double reinf[2] = {10, 5};
    EXPECT_EQ(Fatigue_Kind(st.d.get(), &st.d->fatigue_sets, 1, 2, reinf), 1);
    EXPECT_EQ(reinf[0], -1);
    Expect_Factors_Back(st);
    // Newer code without a range requirement: nothing is checked.
    Strip off(2, 30);
    Fatigue_Inputs(off);
    off.d->fatigue_range_required = 0;
    double r2[2] = {10, 5};
    EXPECT_EQ(Fatigue_Kind(off.d.get(), &off.d->fatigue_sets, 1, 2, r2), 0);
    EXPECT_EQ(r2[0], 10);
}

// Plate strip 100 x 20, d 17 cm (axis distance 3), 5.0 cm²/m at the bottom, m = 30 kNm/m, the
// analysis law of kind 3 with modular ratio 15 (C30/37 and B500B set up under EN 1992-1-1).
struct Stress_Strip {
    Material_Set set{};
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    Force_Set item{};
    Stress_Strip() {
        Clear_Material_Set(&set);
        Reset_Section_Materials(&set, 1, 2);
        Init_Section_Record(&set);
        set.newerCode = 1;
        set.en1992_1_1 = 1;
        set.concretes[0].classIndex = 9;
        set.concretes[0].density = 2200;
        set.steels[0].classIndex = set.steels[1].classIndex = 4;
        set.gamma_c = 1.5, set.gamma_s = 1.15;
        Setup_Material_Set(&set, 0);
        set.analysisLawKind = 3;
        set.modularRatio = 15;
        Set_Analysis_Materials(&set, 1.0, 1.0, 0);
        *d = Calc15_Record{};
        d->kind = 0;
        d->b = 100;
        d->h = 20;
        d->d_top = d->d_bottom = 3;
        d->materials = set;
        d->stress = 1;
        d->stress_option = 1;
        item.v[FS_M] = 30;
        d->sets.count = 1;
        d->sets.items = &item;
    }
    ~Stress_Strip() {
        Restore_Section_Materials(&set);
        Free_Material_Record(&set);
    }
};

// Cracked linear-elastic closed form: n rho = 15 5/(100 17), xi = -n rho + sqrt(n rho (n rho + 2))
// = 0.2562, x = 4.36 cm, z = d - x/3 = 15.55 cm, sigma_s = m/(A_s z) = 386, sigma_c = 2 m/(x z) = 8.86.
TEST(StressKind, CrackedStripAsTheClosedForm) {
    Stress_Strip st;
    const double nrho = 15 * 5.0 / (100 * 17);
    const double x = 17 * (-nrho + std::sqrt(nrho * (nrho + 2))), z = 17 - x / 3;
    ASSERT_NEAR(x, 4.36, 0.005);
    const double sigma_s = 0.030 / (5e-4 * z / 100), sigma_c = 2 * 0.030 / (x / 100 * z / 100);
    ASSERT_NEAR(sigma_s, 386, 0.5);
    ASSERT_NEAR(sigma_c, 8.86, 0.005);
    double reinf[2] = {5.0, 0.0};
    EXPECT_EQ(Stress_Kind(st.d.get(), &st.d->stress_sets, 1, 2, reinf), 0);
    const Calc15_Result_Part& o = st.d->out;
    EXPECT_NEAR(o.stressSteelMaxGiven[0] / 1000, sigma_s, 0.01 * sigma_s);
    EXPECT_NEAR(o.stressConcreteGiven[0] / 1000, -sigma_c, 0.01 * sigma_c);
    EXPECT_EQ(o.stressSteelMaxRequired[0], o.stressSteelMaxGiven[0]); // no limit exceeded
    EXPECT_EQ(reinf[0], 5.0);
    EXPECT_EQ(o.stressSet[0], -1);
    // The single-set evaluation gives the same and leaves the section as it was.
    double c[2] = {0, 0}, s[2] = {0, 0}, second[2] = {0, 0};
    const double entry[2] = {5.0, 0.0};
    const int32_t stressSwitch = st.d->stress;
    EXPECT_EQ(Single_Set_Stresses(st.d.get(), 0, 30, 0, entry, 1, 2, c, s, second), 0);
    EXPECT_NEAR(s[0] / 1000, sigma_s, 0.01 * sigma_s);
    EXPECT_NEAR(c[0] / 1000, -sigma_c, 0.01 * sigma_c);
    EXPECT_EQ(st.d->stress, stressSwitch);
    EXPECT_EQ(st.d->stress_sets.count, 0);
    // A failure code in face k is no state.
    const double failed[2] = {-1.0, 0.0};
    EXPECT_EQ(Single_Set_Stresses(st.d.get(), 0, 30, 0, failed, 1, 2, c, s, second), 1);
}

// A steel limit of 300 MN/m²: the reinforcement pass raises the bottom face until 300 holds.
TEST(StressKind, SteelLimitRaisesTheFace) {
    Stress_Strip st;
    st.d->stress_steel_switch = 1;
    st.d->stress_steel_limit_1 = st.d->stress_steel_limit_2 = 300;
    double reinf[2] = {5.0, 0.0};
    EXPECT_EQ(Stress_Kind(st.d.get(), &st.d->stress_sets, 1, 2, reinf), 0);
    EXPECT_GT(reinf[0], 5.5);
    EXPECT_EQ(st.d->out.stressSet[0], 0);
    EXPECT_LE(st.d->out.stressSteelMaxRequired[0] / 1000, 300.0 + 0.5);
    EXPECT_NEAR(st.d->out.stressSteelMaxGiven[0] / 1000, 386, 4);
}

// Limits that stay exceeded: with one raising step per call the kind ends after 11
// reinforcement passes, with the areas of 11 chained single steps of the check.
TEST(StressKind, ElevenPassesAtMost) {
    Stress_Strip st;
    st.d->stress_steel_switch = 1;
    st.d->stress_steel_limit_1 = st.d->stress_steel_limit_2 = 5;
    st.d->stress_option = 2;
    double reinf[2] = {5.0, 0.0};
    EXPECT_EQ(Stress_Kind(st.d.get(), &st.d->stress_sets, 1, 2, reinf), 0);
    StressCheckRecord r;
    double chained = 5.0, twelve = 0;
    for (int pass = 0; pass < 12; ++pass) {
        Reset_Stress_Record(&r);
        r.M_1 = r.M_2 = 30;
        r.design = 2;
        r.bw = 100, r.h = 20, r.d1_top = r.d1_bot = 3;
        r.design_section = &st.d->materials;
        r.sig_s1_lim = r.sig_s2_lim = 5;
        r.A_s1 = chained;
        r.A_s2 = 0;
        ASSERT_EQ(StressCheck(&r), 0);
        (pass < 11 ? chained : twelve) = r.A_s1;
    }
    EXPECT_GT(chained, 5.0);
    EXPECT_DOUBLE_EQ(reinf[0], chained);
    EXPECT_GT(twelve, chained);
}

TEST(StressKind, ListsAndSwitches) {
    Stress_Strip st;
    double reinf[2] = {5.0, 0.0};
    st.d->stress = 0;
    EXPECT_EQ(Stress_Kind(st.d.get(), &st.d->stress_sets, 1, 2, reinf), 0);
    EXPECT_EQ(st.d->out.stressSteelMaxGiven[0], 0);
    st.d->stress = 2; // own list, empty
    EXPECT_EQ(Stress_Kind(st.d.get(), &st.d->stress_sets, 1, 2, reinf), 0);
    EXPECT_EQ(reinf[0], 5.0);
}

// Cover 5 - 20/20 = 4 cm as it is (no bound at 3 cm), 3.5 - 16/20 = 2.7 cm, an axis distance
// within the bar gives 0; slab flag for b 100, h 20 (b > 4 h) but not h 25.
TEST(CrackPieces, CoverAndSlabFlag) {
    EXPECT_DOUBLE_EQ(Crack_Cover(5, 20), 4.0);
    EXPECT_DOUBLE_EQ(Crack_Cover(5, 16), 4.2);
    EXPECT_DOUBLE_EQ(Crack_Cover(3.5, 16), 2.7);
    EXPECT_EQ(Crack_Cover(0.5, 20), 0.0);
    Strip st(1, 0);
    st.d->h = 20;
    EXPECT_EQ(Crack_Slab_Flag(st.d.get()), 1);
    st.d->h = 25;
    EXPECT_EQ(Crack_Slab_Flag(st.d.get()), 0);
    st.d->crack_slab = 1;
    EXPECT_EQ(Crack_Slab_Flag(st.d.get()), 1);
    st.d->crack_slab = 0;
    st.d->kind = 6;
    EXPECT_EQ(Crack_Slab_Flag(st.d.get()), 1);
    st.d->kind = 1;
    st.d->h = 20;
    EXPECT_EQ(Crack_Slab_Flag(st.d.get()), 0);
}

// Restraint force 1000 Ac max(factor fctm, 3.0) with the minimum-tensile-strength switch: strip
// 100 x 30 (Ac 0.30 m²), fctm 2.9.
TEST(CrackPieces, RestraintForce) {
    Strip st(1, 0);
    st.d->crack_restraint_force = 500;
    EXPECT_EQ(Crack_Restraint_Force(st.d.get()), 500); // crack_min_reinf 0: the given force
    st.d->crack_min_reinf = 1;
    st.d->crack_restraint_force = 0;
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 2.9, 1e-9);
    st.d->crack_min_tensile = 1;
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 3.0, 1e-9);
    st.d->crack_tensile_factor = 0.5; // a reduced factor keeps its value
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 1.45, 1e-9);
    st.d->crack_tensile_factor = 1.2;
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 3.48, 1e-9);
    st.d->crack_restraint_force = 800; // a given force bounds it
    EXPECT_EQ(Crack_Restraint_Force(st.d.get()), 800);
    st.d->crack_restraint_force = 0;
    st.d->crack_tensile_factor = 0;
    st.s.concrete.lightweight = 1;
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 2.9, 1e-9); // 2.5 < 2.9
    st.s.concrete.lightweight = 0;
    st.d->materials.austrianCode = 1;
    EXPECT_NEAR(Crack_Restraint_Force(st.d.get()), 1000 * 0.30 * 2.9, 1e-9);
}

// Crack kind on a tie 80 x 20 (b = 4 h: no slab flag), axis distances 5, 16 mm bars (cover
// c = 5 - 0.8 = 4.2 cm), 10 cm² per face, N 400 from the kind's own list, direct method, check
// only. By hand (EN 1992-1-1 7.3.4): sigma_s = 400/20 = 200 MN/m², A_c,eff = 80 x min(12.5, 10) =
// 800, rho = 0.0125, s_r,max = 3.4 x 42 + 0.8 x 0.425 x 16/0.0125 = 142.8 + 435.2 = 578.0 mm,
// eps_sm - eps_cm = max(200 - 0.4 x 2.9 (80 + 6.06), 0.6 x 200)/200000 = 0.0006, w_k = 0.3468 mm.
struct Crack_Tie {
    Strip st{0, 0};
    Force_Set items[2]{};
    Crack_Tie(double N, double M, int count) {
        Calc15_Record& d = *st.d;
        d.b = 80, d.h = 20, d.d_top = d.d_bottom = 5;
        d.crack = 2, d.crack_width_limit = 1;
        d.crack_criterion = 4, d.crack_min_reinf = 2, d.crack_option = 0;
        d.crack_width_1 = d.crack_width_2 = 0.3;
        d.crack_values[0] = d.crack_values[1] = 16;
        for (int i = 0; i < count; ++i) items[i].v[FS_N] = N, items[i].v[FS_M] = M;
        d.crack_sets.count = count;
        d.crack_sets.items = items;
    }
    int Run(double* reinf, double* forces = nullptr) {
        return Crack_Width_Kind(st.d.get(), &st.d->crack_sets, 1, 2, reinf, ds, minimum, crackReinf, forces);
    }
    double ds[2]{}, minimum[2]{}, crackReinf[2]{};
};

TEST(CrackKind, TieCrackWidthByHand) {
    Crack_Tie t(400, 0, 1);
    double reinf[2] = {10, 10};
    double forces[2] = {0, 0};
    EXPECT_EQ(t.Run(reinf, forces), 0);
    EXPECT_EQ(forces[0], 400);
    const Calc15_Result_Part& o = t.st.d->out;
    const double sr = 3.4 * 42 + 0.8 * 0.425 * 16 / 0.0125;
    EXPECT_NEAR(o.crackSteelStress[0], 200, 0.01);
    EXPECT_NEAR(o.crackFaceValues[0][3], sr, 0.01);         // s_r,max
    EXPECT_NEAR(o.crackFaceValues[0][2], 0.6, 1e-6);        // strain difference, per mille
    EXPECT_NEAR(o.crackFaceValues[0][1], sr * 0.0006, 1e-5); // w_k
    EXPECT_NEAR(o.crackFaceValues[0][1], 0.3468, 0.0005);
    // Check only: nothing raised, governing sets -1, the entry values kept.
    EXPECT_EQ(reinf[0], 10);
    EXPECT_EQ(reinf[1], 10);
    EXPECT_EQ(o.crackSet[0], -1);
    EXPECT_EQ(o.crackSet[1], -1);
    EXPECT_EQ(t.crackReinf[0], 10);
}

// A load duration with a user k_t (2 and above) but no k_t in the section record (below 0.001):
// the kind fails on face 0 instead of checking with k_t = 0; durations 0 and 1 run.
TEST(CrackKind, UserDurationWithoutItsFactorIsRefused) {
    for (int duration : {0, 1, 2, 5}) {
        Crack_Tie t(400, 0, 1);
        t.st.d->crack_option_c = duration;
        double reinf[2] = {10, 10};
        const int rc = t.Run(reinf);
        if (duration >= 2) {
            EXPECT_EQ(rc, 1) << duration;
            EXPECT_EQ(reinf[0], -1.0) << duration;
            EXPECT_EQ(t.st.d->out.crackSet[0], -1) << duration;
        } else {
            EXPECT_EQ(rc, 0) << duration;
            EXPECT_NEAR(t.st.d->out.crackSteelStress[0], 200, 0.01) << duration;
        }
    }
}

// A load duration of 2 and above checks with the section's own k_t. By hand (EN 1992-1-1 (7.9)
// and (7.8)) on the tie with N 600: sigma_s = 300 MN/m², rho_p,eff = 10/800, alpha_e = Es/Ecm =
// 200000/33000, f_ct,eff = 1.0 x 2.9: eps_sm - eps_cm = max(300 - k_t 2.9 (80 + alpha_e),
// 0.6 x 300)/Es, w_k = s_r,max (eps_sm - eps_cm) with s_r,max = 578.0 mm as above. Durations 0
// and 1 keep 0.4 and 0.6 whatever k_t the section gives.
TEST(CrackKind, UserKtIsChecked) {
    struct Case {
        int duration;
        double kt_user, kt; // the section's k_t, the k_t the check must take
    };
    const Case cases[] = {
        {0, 0.0, 0.4}, {1, 0.0, 0.6}, {2, 0.2, 0.2}, {3, 0.1, 0.1}, {2, 0.4, 0.4}, {2, 0.6, 0.6},
        {0, 0.2, 0.4}, {1, 0.1, 0.6},
    };
    const double sr = 3.4 * 42 + 0.8 * 0.425 * 16 / 0.0125;
    const double alpha_e = 200000.0 / 33000.0;
    for (const Case& c : cases) {
        Crack_Tie t(600, 0, 1);
        t.st.d->crack_option_c = c.duration;
        t.st.d->crack_kt_user = c.kt_user;
        double reinf[2] = {10, 10};
        ASSERT_EQ(t.Run(reinf), 0) << c.duration << " " << c.kt_user;
        const Calc15_Result_Part& o = t.st.d->out;
        const double dsigma = std::max(300 - c.kt * 2.9 * (1 / 0.0125 + alpha_e), 0.6 * 300);
        const double eps = dsigma / 200000 * 1000; // per mille
        EXPECT_NEAR(o.crackSteelStress[0], 300, 0.01);
        EXPECT_NEAR(o.crackFaceValues[0][2], eps, 1e-6) << c.duration << " " << c.kt_user;
        EXPECT_NEAR(o.crackFaceValues[0][1], sr * eps * 0.001, 1e-5) << c.duration << " " << c.kt_user;
        EXPECT_NEAR(o.crackFaceValues[0][3], sr, 0.01);
    }
    // The user k_t 0.2 by hand: 300 - 0.2 x 2.9 x 86.06 = 250.085, 1.2504 per mille, 578.0 x
    // 1.2504e-3 = 0.7227 mm.
    Crack_Tie t(600, 0, 1);
    t.st.d->crack_option_c = 2;
    t.st.d->crack_kt_user = 0.2;
    double reinf[2] = {10, 10};
    ASSERT_EQ(t.Run(reinf), 0);
    EXPECT_NEAR(t.st.d->out.crackFaceValues[0][2], 1.2504, 0.0001);
    EXPECT_NEAR(t.st.d->out.crackFaceValues[0][1], 0.7227, 0.0005);
}

// The further per-face values of the crack run: effective tension area of the tie in tension
// 80 x min(2.5 x 5, 20/2) = 800 cm² per face; old code (DIN 1045, 17.6, method 1, class 0): at
// sigma_s 200 the limit diameter 36 mm (times max(0.1 x 20/5, 1) = 1) and the limit spacing
// 25 cm of the same table position.
TEST(CrackKind, FurtherFaceValuesOfTheCrackRun) {
    {
        Crack_Tie t(400, 0, 1);
        double reinf[2] = {10, 10};
        ASSERT_EQ(t.Run(reinf), 0);
        const Calc15_Result_Part& o = t.st.d->out;
        EXPECT_NEAR(o.crackAceff[0], 800, 1e-9);
        EXPECT_NEAR(o.crackAceff[1], 800, 1e-9);
        EXPECT_EQ(o.crackLimitSpacing[0], 0); // the Eurocode gives no limit spacing
    }
    Crack_Tie t(400, 0, 1);
    t.st.d->materials.newerCode = 0;
    t.st.d->materials.en1992_1_1 = 0;
    t.st.d->crack_criterion = 1;
    t.st.d->crack_class = 0;
    double reinf[2] = {10, 10};
    ASSERT_EQ(t.Run(reinf), 0);
    const Calc15_Result_Part& o = t.st.d->out;
    EXPECT_NEAR(o.crackSteelStress[0], 200, 0.01);
    EXPECT_NEAR(o.crackLimitDiameter[0], 36, 1e-9);
    EXPECT_NEAR(o.crackLimitSpacing[0], 25, 1e-9);
    EXPECT_NEAR(o.crackLimitSpacing[1], 25, 1e-9);
}

// The restraint run's values per face. By hand (EN 1992-1-1 7.3.2, recommended values) on the
// tie 80 x 20 with N = 1000 x 0.16 x 2.9 = 464 kN: sigma_N = 2.9 = f_ct,eff, centric tension:
// k_c = 1.0, k = 1.0 (h 20 cm), A_ct = 80 x 20 / 2 = 800 per face, h_c,ef = min(2.5 x 5, 20/2) =
// 10, A_c,eff = 800; bar diameter 16 mm at w 0.3 mm (Table 7.2N, phi* = 16 x 2.9/2.9): sigma_s =
// 240; A_s,min = k_c k f_ct,eff A_ct / sigma_s = 800 x 2.9/240 = 9.667 cm²; cracking moment 0.
TEST(CrackKind, RestraintValuesPerFace) {
    Crack_Tie t(0, 0, 0);
    t.st.d->crack_min_reinf = 1;
    double reinf[2] = {0.5, 0.5};
    ASSERT_EQ(t.Run(reinf), 0);
    const Calc15_Result_Part& o = t.st.d->out;
    for (int f = 0; f < 2; ++f) {
        EXPECT_NEAR(t.minimum[f], 800 * 2.9 / 240, 1e-6) << f;
        EXPECT_NEAR(o.crackMinAct[f], 800, 1e-9) << f;
        EXPECT_NEAR(o.crackMinAceff[f], 800, 1e-9) << f;
        EXPECT_NEAR(o.crackMinKc[f], 1.0, 1e-12) << f;
        EXPECT_NEAR(o.crackMinSigma[f], 240, 1e-9) << f;
        EXPECT_NEAR(o.crackMinMcr[f], 0, 1e-9) << f;
        EXPECT_EQ(o.crackSet[f], 0) << f;
    }
    EXPECT_NEAR(o.crackSectionValues[0], 1.0, 1e-12); // k
    EXPECT_NEAR(o.crackSectionValues[1], 2.9, 1e-12); // f_ct,eff
    // A second call without the restraint run clears them.
    t.st.d->crack_min_reinf = 2;
    ASSERT_EQ(t.Run(reinf), 0);
    EXPECT_EQ(o.crackMinAct[0], 0);
    EXPECT_EQ(o.crackMinSigma[1], 0);
}

// A crack run that fails (the reinforcement reaches the concrete area, -2.0) fails face 0: the
// code becomes its required and crack-width value, and like every face the check did not raise
// it has no governing set (-1).
TEST(CrackKind, FailedFaceHasNoGoverningSet) {
    Crack_Tie t(400, 0, 1);
    double reinf[2] = {1000, 1000};
    EXPECT_EQ(t.Run(reinf), 1);
    EXPECT_EQ(reinf[0], -2.0);
    EXPECT_EQ(t.crackReinf[0], -2.0);
    EXPECT_EQ(t.st.d->out.crackReinforcement[0], -2.0);
    EXPECT_EQ(t.st.d->out.crackSet[0], -1);
    EXPECT_EQ(t.st.d->out.crackSet[1], -1);
}

// A minimum reinforcement the restraint run cannot determine fails the kind, never reads as "no
// minimum": its code -6.0 (a 50 mm bar lies beyond EN 1992-1-1 Table 7.2N, which ends at 32 mm
// for w_k 0.3) stands, -1.0 (glass-fibre bars with the limit-diameter method of the minimum)
// becomes -3.0. So it does when the crack run passes (the merge) and when the crack run fails
// too (-2.0 at 1000 cm²: the minimum's code wins, the crack-width value stays 0). The 16 mm
// bar of normal steel is the contrast: minimum 800 x 2.9/240 = 9.667 cm² per face.
TEST(CrackKind, FailedMinimumIsReported) {
    struct Case {
        double diameter;
        int steelClass;
        double entry;
        double face0;    // required value of face 0
        double minimum0; // stored minimum of face 0
        double crack0;   // crack-width reinforcement of face 0
    };
    const double m16 = 800 * 2.9 / 240;
    const Case cases[] = {
        {50, 4, 10, -6.0, -6.0, 10},  {50, 4, 1000, -6.0, -6.0, 0}, {16, 5, 10, -3.0, -1.0, 10},
        {16, 5, 1000, -3.0, -1.0, 0}, {16, 4, 5, m16, m16, 5},
    };
    for (const Case& c : cases) {
        Crack_Tie t(400, 0, 1);
        t.st.s.steels[0].classIndex = c.steelClass;
        t.st.d->crack_min_reinf = 1;
        t.st.d->crack_values[0] = t.st.d->crack_values[1] = c.diameter;
        double reinf[2] = {c.entry, c.entry};
        const bool fails = c.face0 < 0;
        EXPECT_EQ(t.Run(reinf), fails ? 1 : 0)
            << c.diameter << " " << c.steelClass << " " << c.entry;
        EXPECT_NEAR(reinf[0], c.face0, 1e-6) << c.diameter << " " << c.steelClass << " " << c.entry;
        EXPECT_NEAR(t.minimum[0], c.minimum0, 1e-6);
        EXPECT_NEAR(t.st.d->out.crackRestraintMin[0], c.minimum0, 1e-6);
        EXPECT_NEAR(t.crackReinf[0], c.crack0, 1e-6)
            << c.diameter << " " << c.steelClass << " " << c.entry;
        if (fails) {
            EXPECT_EQ(t.minimum[1], 0);
            EXPECT_EQ(t.st.d->out.crackSet[0], -1);
            EXPECT_EQ(t.st.d->out.crackSectionValues[1], 0); // no f_ct,eff of a minimum
        } else {
            EXPECT_EQ(t.st.d->out.crackSet[0], 0);
            EXPECT_NEAR(t.st.d->out.crackSectionValues[1], 2.9, 1e-12);
        }
    }
}

// An area point (kind 5, n_a 2, four faces): the restraint run of direction 2 with 50 mm bars
// fails (-6.0) while direction 1 with 16 mm bars gets its minimum. The code stands in face 2, the
// first face of its direction, and becomes face 2's required value; face 0 keeps its merged
// minimum, so the kind itself returns 0 and the code travels in face 2 (the engine takes a
// failure code from any face).
TEST(CrackKind, FailedMinimumOfTheSecondDirection) {
    Crack_Tie t(0, 0, 0);
    Calc15_Record& d = *t.st.d;
    d.kind = 5;
    d.crack_min_reinf = 1;
    d.d_top_2 = d.d_bottom_2 = 5;
    d.crack_values[2] = d.crack_values[3] = 50;
    double reinf[4] = {0.5, 0.5, 0.5, 0.5}, ds[4]{}, minimum[4]{}, crack[4]{};
    EXPECT_EQ(Crack_Width_Kind(&d, &d.crack_sets, 2, 4, reinf, ds, minimum, crack, nullptr), 0);
    EXPECT_GT(minimum[0], 0.5);
    EXPECT_EQ(reinf[0], minimum[0]);
    EXPECT_EQ(minimum[2], -6.0);
    EXPECT_EQ(reinf[2], -6.0);
    EXPECT_EQ(d.out.crackRestraintMin[2], -6.0);
    EXPECT_EQ(d.out.crackSet[2], -1);
}

// Raising until the width holds: the face goes above its entry value and set 0 governs it.
TEST(CrackKind, RaisedFaceKeepsItsGoverningSet) {
    Crack_Tie t(400, 0, 2);
    t.items[1].v[FS_N] = 300; // the smaller set does not replace the first
    t.st.d->crack_option = 1;
    double reinf[2] = {10, 10};
    EXPECT_EQ(t.Run(reinf), 0);
    EXPECT_GT(reinf[0], 10.001);
    EXPECT_EQ(t.st.d->out.crackSet[0], 0);
    EXPECT_EQ(t.crackReinf[0], reinf[0]);
    EXPECT_LT(t.st.d->out.crackFaceValues[0][1], 0.3 + 1e-6);
}

// A ring (kind 3) takes the moment by its magnitude: -M and +M give the same results.
TEST(CrackKind, RingTakesTheMagnitudeOfTheMoment) {
    double w[2], s[2], f[2];
    for (int sign = 0; sign < 2; ++sign) {
        Crack_Tie t(0, sign ? 80 : -80, 1);
        t.st.d->kind = 3;
        t.st.d->h = 30; // radius
        double reinf[2] = {20, 0};
        double forces[2] = {0, 0};
        EXPECT_EQ(t.Run(reinf, forces), 0);
        EXPECT_EQ(forces[1], 80);
        w[sign] = t.st.d->out.crackFaceValues[0][1];
        s[sign] = t.st.d->out.crackSteelStress[0];
        f[sign] = reinf[0];
    }
    EXPECT_GT(s[0], 1.0);
    EXPECT_EQ(s[0], s[1]);
    EXPECT_EQ(w[0], w[1]);
    EXPECT_EQ(f[0], f[1]);
}

// A crack mode other than 1 or 2 gives no list: nothing evaluated, the entry values kept.
TEST(CrackKind, NoListNothingEvaluated) {
    Crack_Tie t(400, 0, 1);
    t.st.d->crack = 3;
    double reinf[2] = {10, 10};
    EXPECT_EQ(t.Run(reinf), 0);
    EXPECT_EQ(reinf[0], 10);
    EXPECT_EQ(t.st.d->out.crackSteelStress[0], 0);
    EXPECT_EQ(t.crackReinf[0], 0);
}

// Restraint run: the minimum reinforcement of both faces comes from the check's restraint run
// with the restraint force 1000 Ac fctm; where it exceeds the crack-width value it becomes the
// required value and set 0 governs the face.
TEST(CrackKind, MinimumFromTheRestraintRunIsMerged) {
    Crack_Tie t(0, 0, 0);
    t.st.d->crack_min_reinf = 1;
    double reinf[2] = {0.5, 0.5};
    EXPECT_EQ(t.Run(reinf), 0);
    const Calc15_Result_Part& o = t.st.d->out;
    EXPECT_NEAR(o.crackRestraintForce, 1000 * 0.16 * 2.9, 1e-9);
    EXPECT_GT(t.minimum[0], 0.5);
    EXPECT_EQ(reinf[0], t.minimum[0]);
    EXPECT_EQ(reinf[1], t.minimum[1]);
    EXPECT_EQ(o.crackRestraintMin[0], t.minimum[0]);
    EXPECT_EQ(o.crackSet[0], 0);
    EXPECT_EQ(t.crackReinf[0], 0); // no crack run
}

} // namespace
