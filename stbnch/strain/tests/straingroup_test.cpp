// Layer-group design: the plane and areas against the equilibrium of the section forces.
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/straingroup.h"
#include "stbnch/strain/strainstep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GroupSection {
    StrainSolverContext c{};
    StripOutline o{};
    LayerGroup upper{}, lower{};
    GroupStrainLimits limits{};
    GroupSection() {
        Init_Strain_Solver(&c);
        o.stripCount = 1;
        o.height = 0.2;
        o.fc = 17500.0;
        o.fct = 0.0;
        for (int i = 0; i < 64; i++) {
            o.stripTop[i] = c.stripTop[i];
            o.stripBottom[i] = c.stripBottom[i];
            o.stripWidthTop[i] = c.stripWidthTop[i];
            o.stripWidthBottom[i] = c.stripWidthBottom[i];
            o.stripWidthSlope[i] = c.stripWidthSlope[i];
            o.stripWidthAtZero[i] = c.stripWidthAtZero[i];
        }
        o.referenceDepth = 0.1;
        for (LayerGroup* g : {&upper, &lower}) {
            g->layerCount = 1;
            g->fyT = g->fyC = 500000.0;
            g->esT = g->esC = 210000.0;
            g->kT = g->kC = 1.0;
            g->capacity[0] = 7853980.0;
        }
        upper.depth[0] = 0.03;
        lower.depth[0] = 0.16;
        limits = GroupStrainLimits{0.0, 0.0, -3.5, -2.0, 5.0, 5.0, 3.0, 2.0};
    }
    int design(double N, double M, GroupDesignResult* r, int tensionBelow = 1) {
        return Design_Layer_Groups(&o, &upper, &lower, &limits, &c.concrete, &c.steelUpper, &c.steelLower,
                                   tensionBelow, N, M, 1.75, 0, nullptr, nullptr, r);
    }
};

TEST(LayerGroups, PlanesCarryTheFactoredLoad) {
    struct Case {
        double N, M;
        int code;
    } cases[] = {{0.0, 50.0, 1}, {0.0, 80.0, 1}, {0.0, 150.0, -1}, {-300.0, 40.0, 1}, {0.0, -50.0, 1}, {-300.0, 5.0, 1}, {-800.0, 40.0, -1}};
    for (const Case& k : cases) {
        GroupSection s;
        GroupDesignResult r{};
        ASSERT_EQ(s.design(k.N, k.M, &r), k.code) << k.M;
        double top, bottom;
        if (k.M > 0.0) { // eps1 at the top, eps2 at the lower layer
            top = r.eps1 * 0.001;
            bottom = Strain_On_Line(0.2, 0.0, top, 0.16, r.eps2 * 0.001);
        } else { // eps1 at the bottom, eps2 at the upper layer
            bottom = r.eps1 * 0.001;
            top = Strain_On_Line(0.0, 0.2, bottom, 0.03, r.eps2 * 0.001);
        }
        double N, M;
        ASSERT_EQ(Section_Forces_Two_Layers(&s.c, r.areaUpper[0], r.areaLower[0], top, bottom, 0, &N, &M), 1);
        if (k.code == -1) {
            // The couple's compression layer is taken at its elastic stress on the plane.
            EXPECT_GT(r.areaUpper[0], 0.0);
        }
        EXPECT_NEAR(N, 1.75 * k.N, 0.01 + 1e-4 * std::fabs(k.N)) << k.M;
        EXPECT_NEAR(M, 1.75 * k.M, 0.01) << k.M;
    }
}

TEST(LayerGroups, EdgeCases) {
    GroupSection s;
    GroupDesignResult r{};
    // A practically zero load designs nothing.
    EXPECT_EQ(s.design(0.0004, 0.00009, &r), 1);
    EXPECT_EQ(r.areaLower[0], 0.0);
    EXPECT_EQ(r.areaUpper[0], 0.0);
    // A required area beyond every capacity ends on the last layer with no design.
    s.lower.capacity[0] = 1e-4;
    EXPECT_EQ(s.design(0.0, 50.0, &r, 1), 0);
    EXPECT_GT(r.areaLower[0], 1e-4);
    // Two layers: the first is filled to its capacity, the rest goes to the second.
    GroupSection t;
    t.lower.layerCount = 2;
    t.lower.depth[1] = 0.15;
    t.lower.capacity[0] = 5e-4;
    t.lower.capacity[1] = 1.0;
    ASSERT_EQ(t.design(0.0, 50.0, &r), 1);
    EXPECT_NEAR(r.areaLower[0], 5e-4, 1e-15);
    EXPECT_GT(r.areaLower[1], 0.0);
    // The concrete alone overbalances a compressive force inside the section: negative area.
    GroupSection u;
    EXPECT_EQ(u.design(-300.0, 5.0, &r), 1);
    EXPECT_LT(r.areaLower[0], 0.0);
}

} // namespace
