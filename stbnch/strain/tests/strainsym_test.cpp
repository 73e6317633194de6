// Symmetric search over the strain domains: the equal areas and plane carry the factored load.
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainlimit.h"
#include "stbnch/strain/strainsym.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void slab_work() {
    workContext = StrainSolverContext{};
    Init_Strain_Solver(&workContext);
    workBarDepths[0] = 0.03;
    workBarDepths[1] = 0.16;
}

// The plane lies within the ultimate strains and the two equal areas give (gN, gM).
void expect_carries(const LayerDesignResult& r, double N, double M, const char* what) {
    double Nr, Mr;
    ASSERT_EQ(Section_Forces_Two_Layers(&workContext, r.areaUpper, r.areaLower, r.epsTop, r.epsBottom, 1, &Nr, &Mr), 1);
    const double g = r.safetyFactor;
    EXPECT_NEAR(Nr, g * N, 0.01 + 0.0025 * std::fabs(g * N)) << what;
    EXPECT_NEAR(Mr, g * M, 0.01 + 0.0025 * std::fabs(g * M)) << what;
    EXPECT_EQ(r.areaUpper, r.areaLower) << what;
    EXPECT_GE(r.areaUpper, 0.0) << what;
    EXPECT_GE(std::min(r.epsTop, r.epsBottom), -0.0035 - 1e-9) << what;
    EXPECT_LE(std::max(r.epsUpperLayer, r.epsLowerLayer), 0.005 + 1e-9) << what;
}

TEST(EqualLayerSearch, PlanesCarryTheFactoredLoad) {
    struct Case {
        double N, M;
    } cases[] = {{-6000.0, -40.0}, {-6000.0, 60.0}, {-3000.0, 20.0}, {-3000.0, -40.0}, {-500.0, 60.0},
                 {-500.0, -40.0}, {0.0, 20.0}, {0.0, -40.0}, {300.0, 20.0}, {1000.0, -40.0}, {1000.0, 60.0}};
    for (const Case& k : cases) {
        slab_work();
        LayerDesignResult r{};
        ASSERT_EQ(Search_Equal_Layers(2, &r, k.N, k.M, 1.75), 0) << k.N << " " << k.M;
        EXPECT_EQ(r.safetyFactor, 1.75);
        EXPECT_EQ(r.tensionForceDepth, 0.0);
        EXPECT_EQ(r.areaTotal, 2.0 * r.areaUpper);
        expect_carries(r, k.N, k.M, "search");
    }
}

TEST(EqualLayerSearch, AxialCases) {
    slab_work();
    LayerDesignResult r{};
    EXPECT_EQ(Search_Equal_Layers(2, &r, 0.0, 0.0, 0.0), 0);
    EXPECT_EQ(r.safetyFactor, 1e100);
    EXPECT_EQ(r.areaTotal, 0.0);
    // The concrete alone carries a centric compression at epsC2: no steel, the factor Nc / N.
    EXPECT_EQ(Search_Equal_Layers(2, &r, -500.0, 0.0, 0.0), 0);
    EXPECT_EQ(r.areaUpper, 0.0);
    EXPECT_NEAR(r.safetyFactor, 3500.0 / 500.0, 1e-9);
    EXPECT_EQ(r.epsTop, -0.002);
    EXPECT_EQ(r.epsBottom, -0.002);
}

TEST(EqualLayerSearch, SymmetricModeUsesTheSearchWhereTheWalkFails) {
    // Strong compression with a small moment: the failure plane is not on the walk of the
    // equal-layer design; the search finds it and the areas stay equal.
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    LayerDesignResult r{};
    ASSERT_EQ(Solve_Limit_Strain_State(&c, -6000.0, 60.0, 1.75, 1, &r), 0);
    EXPECT_EQ(r.flags & 2, 0);
    expect_carries(r, -6000.0, 60.0, "mode 1");
}

} // namespace
