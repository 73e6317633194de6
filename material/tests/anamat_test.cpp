// Analysis materials: the switched laws against hand values of the codes' formulas, the restore
// field by field, nested switches and a failed allocation.
#include "anamat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbmat.h"

namespace {

// C30/37 with alpha_cc 0.85 and two steels of one class, set up for the ultimate limit state.
struct Analysis_Set : testing::Test {
    Material_Set set{};
    void SetUp() override {
        Clear_Material_Set(&set);
        ASSERT_EQ(Reset_Section_Materials(&set, 1, 2), 0);
    }
    void TearDown() override {
        while (Restore_Section_Materials(&set)) {
        }
        Free_Material_Record(&set);
    }
    Concrete_Material& concrete() { return set.concretes[0]; }
    void Fill(int kind, int steelClass = 3, int austrian = 0, int en = 0) {
        Init_Section_Record(&set);
        set.newerCode = 1;
        set.austrianCode = austrian;
        set.en1992_1_1 = en;
        concrete().classIndex = 9;
        concrete().density = 2200;
        concrete().alphaInput = concrete().alpha_cc = 0.85;
        set.steels[0].classIndex = set.steels[1].classIndex = steelClass;
        set.gamma_c = 1.5, set.gamma_s = 1.15;
        Setup_Material_Set(&set, 0);
        set.analysisLawKind = kind;
    }
};

#define F(x) \
    if (!(a.x == b.x)) return testing::AssertionFailure() << #x << ": " << a.x << " against " << b.x;
testing::AssertionResult Same(const Concrete_Material& a, const Concrete_Material& b) {
    F(classIndex) F(lightweight) F(fck) F(alphaInput) F(eps_c2) F(eps_cu) F(n) F(Ecm) F(density)
    F(fctm) F(fcm) F(shrinkageMagnitude) F(lineCreepCoefficient) F(lineShrinkageStrain)
    F(creepCoefficient) F(shrinkageStrain) F(creepSwitch) F(shrinkageSwitch) F(cementClass) F(RH)
    F(Ac) F(u) F(h0) F(t0) F(creepFactor) F(fcd) F(eta1) F(fctk) F(spareValue) F(alpha_cc)
    F(lawMarker) F(offsetStrain) F(tensionLimitStrain) F(tensionPeakStrain)
    if (std::strcmp(a.name, b.name) != 0) return testing::AssertionFailure() << "name";
    return testing::AssertionSuccess();
}
testing::AssertionResult Same(const Steel_Material& a, const Steel_Material& b) {
    F(classIndex) F(fyLower) F(fyk) F(ftk) F(prestrain) F(eps_su) F(eps_lim) F(Es) F(fyd) F(ftd)
    if (std::strcmp(a.name, b.name) != 0) return testing::AssertionFailure() << "name";
    return testing::AssertionSuccess();
}
#undef F

// Kind 2, C30/37 under the Austrian code (table Ecm 28300), gamma_c' 1.5:
// fcd = 0.85 30/1.5 = 17.0, Ecm = 28300/1.5, eps_c2 = -1000 17 1.5/28300 = -0.90.
TEST_F(Analysis_Set, LinearElasticLaw) {
    Fill(2, 3, 1);
    concrete().alpha_cc = 0.85;
    ASSERT_EQ(concrete().Ecm, 28300);
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.5, 1.15, 0), 1);
    EXPECT_NEAR(concrete().fcd, 17.0, 1e-12);
    EXPECT_NEAR(concrete().Ecm, 28300 / 1.5, 1e-9);
    EXPECT_NEAR(concrete().eps_c2, -0.90, 0.005);
    EXPECT_NEAR(concrete().eps_c2, -1000 * 17.0 * 1.5 / 28300, 1e-12);
    EXPECT_EQ(concrete().eps_cu, -3.5);
    EXPECT_EQ(concrete().n, 1.0);
    EXPECT_EQ(concrete().classIndex, 30);
    EXPECT_EQ(concrete().lawMarker, 0);
}

// Kind 3, modular ratio 15, Es 200000, gamma_c' 1.0: Ecm = 200000/15; fcd 25.5 gives
// eps_c2 = -1000 25.5 15/200000 = -1.9125.
TEST_F(Analysis_Set, ModularRatioLaw) {
    Fill(3);
    set.modularRatio = 15;
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 1);
    EXPECT_NEAR(concrete().Ecm, 200000 / 15.0, 1e-9);
    EXPECT_NEAR(concrete().eps_c2, -1.9125, 1e-12);
    EXPECT_NEAR(set.steels[0].fyd, 500, 1e-12);
    EXPECT_NEAR(set.steels[0].eps_lim, 2.5, 1e-12);
    // Without a modular ratio: the bilinear law of DIN 1045-1 C30/37 (-1.35, -3.5).
    ASSERT_EQ(Restore_Section_Materials(&set), 1);
    set.modularRatio = 0;
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 1);
    EXPECT_EQ(concrete().eps_c2, -1.35);
    EXPECT_EQ(concrete().eps_cu, -3.5);
    EXPECT_NEAR(concrete().Ecm, 1000 * 25.5 / 1.35, 1e-9);
}

// Kind 1 under EN 1992 with gamma_c' 1.0: fcd = fcm = 38, Ecm = 22000 3.8^0.3,
// eps_c1 = -0.7 38^0.31 = -2.162, n = max(1.05, 1.05 32836 2.162/38000) = 1.962.
TEST_F(Analysis_Set, NonlinearLawWithMeanValues) {
    Fill(1, 3, 0, 1);
    const double Ecm = 22000 * std::pow(3.8, 0.3);
    ASSERT_NEAR(concrete().Ecm, Ecm, 1e-6);
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 1);
    const double eps_c1 = -0.7 * std::pow(38.0, 0.31);
    EXPECT_NEAR(concrete().fcd, 38, 1e-12);
    EXPECT_NEAR(concrete().eps_c2, eps_c1, 1e-9);
    EXPECT_NEAR(concrete().n, std::max(1.05, 1.05 * Ecm * -eps_c1 / 38000), 1e-9);
    EXPECT_NEAR(concrete().n, 1.962, 0.0005);
    EXPECT_EQ(concrete().lawMarker, 1);
}

// Creep 2.0 triples the strains and divides the modulus by three; shrinkage magnitudes.
TEST_F(Analysis_Set, LongTermEffects) {
    const struct { double shrinkage, magnitude; } rows[] = {{-0.4, 0.4}, {-0.0005, 0.0}, {0.2, 0.0}};
    for (const auto& r : rows) {
        Fill(0);
        concrete().creepCoefficient = 2.0;
        concrete().shrinkageStrain = r.shrinkage;
        const double eps_c2 = concrete().eps_c2, eps_cu = concrete().eps_cu, Ecm = concrete().Ecm;
        ASSERT_EQ(Set_Analysis_Materials(&set, 1.5, 1.15, 0), 1);
        EXPECT_NEAR(concrete().eps_c2, 3 * eps_c2, 1e-12);
        EXPECT_NEAR(concrete().eps_cu, 3 * eps_cu, 1e-12);
        EXPECT_NEAR(concrete().Ecm, Ecm / 1.5 / 3, 1e-9);
        EXPECT_DOUBLE_EQ(concrete().shrinkageMagnitude, r.magnitude) << r.shrinkage;
        ASSERT_EQ(Restore_Section_Materials(&set), 1);
    }
}

// B500B: eps_su 50 and ftk 540 during the switch, 25 and 525 after it; the whole set is back
// field by field.
TEST_F(Analysis_Set, RestoreGivesTheSetBack) {
    for (int kind = 0; kind <= 4; ++kind) {
        Fill(kind, 4);
        set.modularRatio = 10;
        concrete().creepCoefficient = 1.5;
        concrete().shrinkageStrain = -0.3;
        ASSERT_EQ(set.steels[0].eps_su, 25);
        ASSERT_NEAR(set.steels[0].ftk, 525, 1e-9);
        const Concrete_Material k = concrete();
        const Steel_Material s0 = set.steels[0], s1 = set.steels[1];
        const double gc = set.gamma_c, gs = set.gamma_s;
        ASSERT_EQ(Set_Analysis_Materials(&set, 1.2, 1.1, 0), 1);
        EXPECT_EQ(set.gamma_c, 1.2);
        EXPECT_EQ(set.gamma_s, 1.1);
        if (kind == 4) {
            // Only the factors change.
            EXPECT_TRUE(Same(concrete(), k));
            EXPECT_TRUE(Same(set.steels[0], s0));
        } else {
            EXPECT_EQ(set.steels[0].eps_su, 50);
            EXPECT_NEAR(set.steels[0].ftk, 540, 1e-9);
            EXPECT_NEAR(set.steels[1].ftd, 540 / 1.1, 1e-9);
        }
        ASSERT_EQ(Restore_Section_Materials(&set), 1) << kind;
        EXPECT_TRUE(Same(concrete(), k)) << kind;
        EXPECT_TRUE(Same(set.steels[0], s0)) << kind;
        EXPECT_TRUE(Same(set.steels[1], s1)) << kind;
        EXPECT_EQ(set.gamma_c, gc);
        EXPECT_EQ(set.gamma_s, gs);
        EXPECT_EQ(set.steels[0].eps_su, 25);
        EXPECT_EQ(Restore_Section_Materials(&set), 0);
    }
    EXPECT_EQ(Pending_Analysis_Switches(), 0);
}

// Mode 1: the annex's serviceability factors under EN 1992 and alpha_cc 1.0; without an EN flag
// 1.0 and 1.0.
TEST_F(Analysis_Set, CharacteristicValues) {
    Fill(0, 3, 0, 1);
    set.annex->gamma_c_sls = 1.01;
    set.annex->gamma_s_sls = 1.02;
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.5, 1.15, 1), 1);
    EXPECT_EQ(set.gamma_c, 1.01);
    EXPECT_EQ(set.gamma_s, 1.02);
    EXPECT_EQ(concrete().alpha_cc, 1.0);
    EXPECT_NEAR(concrete().fcd, 30 / 1.01, 1e-12);
    ASSERT_EQ(Restore_Section_Materials(&set), 1);
    EXPECT_EQ(concrete().alpha_cc, 0.85);
    Fill(0);
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.5, 1.15, 1), 1);
    EXPECT_EQ(set.gamma_c, 1.0);
    EXPECT_EQ(set.gamma_s, 1.0);
}

// Two switches pending at once (the engine's chain and a check kind): each restore undoes its
// own, so that the set ends in its design law.
TEST_F(Analysis_Set, NestedSwitchesRestoreInTurn) {
    Fill(3);
    set.modularRatio = 15;
    const Concrete_Material k = concrete();
    const Steel_Material s0 = set.steels[0];
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 1);
    const Concrete_Material first = concrete();
    set.analysisLawKind = 2;
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 1), 1);
    EXPECT_EQ(Pending_Analysis_Switches(), 2);
    ASSERT_EQ(Restore_Section_Materials(&set), 1);
    EXPECT_TRUE(Same(concrete(), first) || concrete().classIndex == 30);
    EXPECT_EQ(concrete().Ecm, first.Ecm);
    ASSERT_EQ(Restore_Section_Materials(&set), 1);
    EXPECT_TRUE(Same(concrete(), k));
    EXPECT_TRUE(Same(set.steels[0], s0));
    EXPECT_EQ(set.gamma_c, 1.5);
    EXPECT_EQ(Restore_Section_Materials(&set), 0);
}

// A steel count that grew after the switch: only the saved steels are restored, the new one
// (a free steel) keeps its values.
TEST_F(Analysis_Set, RestoresAtMostTheSavedSteels) {
    Fill(0);
    set.steelCount = 1;
    ASSERT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 1);
    const double steel[7] = {777, 800, 0, 20, 200000, 0, 0};
    set.steelCount = 2;
    set.steels[1].classIndex = 13;
    Set_Free_Material_Values(&set, 1, 1, steel);
    ASSERT_EQ(Restore_Section_Materials(&set), 1);
    EXPECT_EQ(set.steels[1].fyk, 777);
    EXPECT_NEAR(set.steels[0].fyd, 500 / 1.15, 1e-12);
}

TEST_F(Analysis_Set, FailedAllocationLeavesTheSet) {
    Fill(2);
    const Concrete_Material k = concrete();
    qrn::Alloc_Fail_At(0);
    EXPECT_EQ(Set_Analysis_Materials(&set, 1.0, 1.0, 0), 0);
    qrn::Alloc_Fail_At(-1);
    EXPECT_TRUE(Same(concrete(), k));
    EXPECT_EQ(set.gamma_c, 1.5);
    EXPECT_EQ(Pending_Analysis_Switches(), 0);
    EXPECT_EQ(Restore_Section_Materials(&set), 0);
}

} // namespace
