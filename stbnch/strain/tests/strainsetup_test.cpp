// Set-up of the strain solver from the section dimensions and the material set.
#include "stbnch/strain/strainsetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Builds a material set in MN/m2, per mille and centimetres-based sections, passes it to the
// set-up of the strain solver and checks the context it fills in metres, kN/m2 and plain strains.
// Materials owns one concrete and two steels, and its set points into the same object, so a test
// can alter a material after construction and the set sees the change; a copied object would still
// point at the original's materials. The tests go from a rectangle through flanged and circular
// outlines to input that must be refused with the context unchanged.
struct Materials {
    Concrete_Material concrete{};
    Steel_Material steel[2]{};
    Material_Set set{};

    Materials() {
        concrete.fcd = 17.0;
        concrete.eps_cu = -3.5;
        concrete.eps_c2 = -2.0;
        concrete.n = 2.0;
        concrete.fctm = 2.9;
        concrete.tensionLimitStrain = 0.15;
        concrete.tensionPeakStrain = 0.1;
        concrete.offsetStrain = -0.2;
        concrete.lawMarker = 1;
        steel[0] = Steel_Material{};
        steel[0].fyd = 435.0;
        // 456.75 / 435 = 1.05 is the hardening factor expected in the solver's steel law.
        steel[0].ftd = 456.75;
        steel[0].eps_su = 25.0;
        steel[0].eps_lim = 2.17;
        steel[0].Es = 200000.0;
        // The second steel differs only in its strengths, which lets a test tell which steel ended
        // up in which layer. Equal yield and ultimate strength leave it without hardening.
        steel[1] = steel[0];
        steel[1].fyd = 400.0;
        steel[1].ftd = 400.0;
        set.concreteDeduction = 1;
        set.concreteCount = 1;
        set.steelCount = 2;
        set.concretes = &concrete;
        set.steels = steel;
    }
};

// Zeroing before the initialisation gives fields that the initialisation does not set a known
// value.
StrainSolverContext fresh() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

TEST(StrainSetup, RectangleInMetresKilonewtonsAndPlainStrains) {
    Materials m;
    StrainSolverContext c = fresh();
    // Lengths are in centimetres: height 40, width 30, layer distances 5 and 6 from the upper and
    // lower edge, and centroid at 20. The lower layer therefore lies at 40 - 6 = 34 cm, or 0.34 m.
    ASSERT_EQ(Set_Strain_Limits(&c, 0, 40, 30, 0, 0, 0, 0, 5, 6, 20, &m.set), 1);
    EXPECT_EQ(c.stripCount, 1);
    EXPECT_NEAR(c.height, 0.4, 1e-15);
    EXPECT_NEAR(c.stripWidthAtZero[0], 0.3, 1e-15);
    EXPECT_EQ(c.stripWidthSlope[0], 0.0);
    EXPECT_NEAR(c.centroidDepth, 0.2, 1e-15);
    EXPECT_NEAR(c.upperLayerDepth, 0.05, 1e-15);
    EXPECT_NEAR(c.lowerLayerDepth, 0.34, 1e-15);
    EXPECT_NEAR(c.concrete.fc, 17000.0, 1e-9);
    EXPECT_NEAR(c.concrete.epsCu, -0.0035, 1e-15);
    EXPECT_NEAR(c.concrete.epsC2, -0.002, 1e-15);
    EXPECT_NEAR(c.concrete.epsOffset, -0.0002, 1e-15);
    EXPECT_NEAR(c.concrete.fct, 2900.0, 1e-9);
    EXPECT_NEAR(c.concrete.epsCtLimit, 0.00015, 1e-15);
    EXPECT_NEAR(c.concrete.epsCtPeak, 0.0001, 1e-15);
    EXPECT_EQ(c.concrete.lawKind, 1);
    EXPECT_NEAR(c.steelLower.fyT, 435000.0, 1e-9);
    EXPECT_NEAR(c.steelLower.kC, 1.05, 1e-12);
    EXPECT_NEAR(c.steelLower.epsUT, 0.025, 1e-15);
    EXPECT_NEAR(c.steelLower.esC, 200000000.0, 1e-6);
    EXPECT_NEAR(c.steelLower.epsAuxT, 0.00217, 1e-15);
    EXPECT_EQ(c.steelLower.netOfConcrete, 1);
    EXPECT_NEAR(c.steelUpper.fyT, 400000.0, 1e-9); // the second steel
    EXPECT_NEAR(c.steelGeneral.fyT, 435000.0, 1e-9);
    EXPECT_NEAR(c.steelExtra.fyT, 435000.0, 1e-9);
    // Two extra bars are placed without area, the first at the lower layer and the second at the
    // upper one, the reverse of the upper-lower order.
    EXPECT_EQ(c.extraBarCount, 2);
    EXPECT_NEAR(c.extraBarDepth[0], 0.34, 1e-15);
    EXPECT_NEAR(c.extraBarDepth[1], 0.05, 1e-15);
    EXPECT_EQ(c.extraBarArea[0], 0.0);
    EXPECT_EQ(c.outerRingAreaLimit, 0.0);
}

TEST(StrainSetup, TIAndCircleOutlines) {
    Materials m;
    StrainSolverContext c = fresh();
    // The -1 is taken as a length like other values and gives a centroid depth of -0.01 m; it does
    // not mean a default.
    ASSERT_EQ(Set_Strain_Limits(&c, 1, 60, 30, 0, 100, 0, 0, 5, 5, -1, &m.set), 1);
    EXPECT_EQ(c.stripCount, 2); // a flange of zero depth is still a strip
    EXPECT_EQ(c.stripBottom[0], 0.0);
    EXPECT_NEAR(c.stripWidthAtZero[0], 1.0, 1e-15);
    EXPECT_NEAR(c.stripWidthAtZero[1], 0.3, 1e-15);
    EXPECT_NEAR(c.centroidDepth, -0.01, 1e-15);
    ASSERT_EQ(Set_Strain_Limits(&c, 2, 80, 20, 15, 100, 10, 50, 5, 5, 40, &m.set), 1);
    EXPECT_EQ(c.stripCount, 3);
    // The bottom flange is 10 cm deep in a height of 80, so its strip starts at 0.7 m.
    EXPECT_NEAR(c.stripTop[2], 0.7, 1e-15);
    EXPECT_NEAR(c.stripWidthTop[2], 0.5, 1e-15);
    // For the circle the first length is the outer radius and the third the inner one. The bar
    // rings follow from the layer distances: 50 - 6 = 44 cm and 20 + 4 = 24 cm.
    ASSERT_EQ(Set_Strain_Limits(&c, 3, 50, 0, 20, 0, 0, 0, 4, 6, 99, &m.set), 1);
    EXPECT_EQ(c.stripCount, 64);
    EXPECT_NEAR(c.centroidDepth, 0.50010041695517635, 1e-15); // l has no effect
    EXPECT_NEAR(c.ringRadius, 0.44, 1e-15);
    EXPECT_NEAR(c.innerRingRadius, 0.24, 1e-15);
    EXPECT_EQ(c.outerRingAreaLimit, -1.0);
    // The context was last used for the flanged section with real layer depths, so these zeros
    // show that the circle clears them.
    EXPECT_EQ(c.upperLayerDepth, 0.0);
    EXPECT_EQ(c.extraBarDepth[0], 0.0);
    EXPECT_EQ(c.extraBarDepth[1], 0.0);
}

TEST(StrainSetup, LowTensileStrengthKeepsTheTensionFields) {
    Materials m;
    m.concrete.fctm = 0.001;
    StrainSolverContext c = fresh();
    // A marker value: 123 surviving the call shows that the field was not written at all, neither
    // with the converted 1.0 nor with zero.
    c.concrete.fct = 123.0;
    ASSERT_EQ(Set_Strain_Limits(&c, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m.set), 1);
    EXPECT_EQ(c.concrete.fct, 123.0);
    EXPECT_EQ(c.concrete.epsCtLimit, 0.0);
    // Both layers at one depth are both set.
    ASSERT_EQ(Set_Strain_Limits(&c, 0, 20, 100, 0, 0, 0, 0, 10, 10, 10, &m.set), 1);
    EXPECT_EQ(c.upperLayerDepth, c.lowerLayerDepth);
}

TEST(StrainSetup, RefusesWhatTheLawsCannotEvaluate) {
    struct Case {
        const char* what;
        int kind;
        double a, b, d, f;
        double fyd, epsSu, ftd;
    } cases[] = {
        {"unknown kind", 4, 20, 100, 0, 0, 435, 25, 456.75},
        {"negative kind", -1, 20, 100, 0, 0, 435, 25, 456.75},
        {"zero height", 0, 0, 100, 0, 0, 435, 25, 456.75},
        {"zero width", 0, 20, 0, 0, 0, 435, 25, 456.75},
        {"negative flange width", 1, 20, 30, -5, 0, 435, 25, 456.75},
        {"zero bottom flange width", 2, 20, 30, 50, 0, 435, 25, 456.75},
        {"zero radius", 3, 0, 0, 0, 0, 435, 25, 456.75},
        {"yield strength 0", 0, 20, 100, 0, 0, 0, 25, 456.75},
        // 435 / 200000 = 2.175 per mille: the hardening would be a vertical line
        {"ultimate strain at the yield strain", 0, 20, 100, 0, 0, 435, 2.175, 456.75},
    };
    // Each row starts from valid materials and changes only the first steel. The second steel
    // stays valid, so the refusal comes from the row's own values.
    for (const Case& k : cases) {
        Materials m;
        m.steel[0].fyd = k.fyd;
        m.steel[0].eps_su = k.epsSu;
        m.steel[0].ftd = k.ftd;
        StrainSolverContext c = fresh();
        const StrainSolverContext before = c;
        EXPECT_EQ(Set_Strain_Limits(&c, k.kind, k.a, k.b, 10, k.d, 5, k.f, 3, 4, 10, &m.set), 0) << k.what;
        // A refused call must leave the context byte for byte as it was, so the checks have to be
        // finished before anything is stored in it.
        EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0) << k.what;
    }
    // The same strain without hardening is a plain plateau and is taken.
    Materials m;
    // This strain was refused in the table with a strength of 456.75; only the missing rise from
    // 435 makes it acceptable here.
    m.steel[0].eps_su = 2.175;
    m.steel[0].ftd = 435.0;
    StrainSolverContext c = fresh();
    EXPECT_EQ(Set_Strain_Limits(&c, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, &m.set), 1);
    EXPECT_EQ(Set_Strain_Limits(&c, 0, 20, 100, 0, 0, 0, 0, 3, 4, 10, nullptr), 0);
}

} // namespace
