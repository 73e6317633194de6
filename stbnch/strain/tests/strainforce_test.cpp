// Section forces against closed-form stress blocks and a brute-force integration.
#include "stbnch/strain/strainforce.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

StrainSolverContext slab() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

// Midpoint sum of the concrete law over the strips: an independent integration.
void brute_force(const StrainSolverContext& c, double et, double eb, double* n, double* m) {
    *n = *m = 0.0;
    const int parts = 200000;
    for (int i = 0; i < c.stripCount; i++) {
        const double dz = (c.stripBottom[i] - c.stripTop[i]) / parts;
        for (int k = 0; k < parts; k++) {
            const double z = c.stripTop[i] + (k + 0.5) * dz;
            const double w = c.stripWidthAtZero[i] + c.stripWidthSlope[i] * z;
            const double f = ConcreteLawStress(&c.concrete, et + (eb - et) * z / c.height) * w * dz;
            *n += f;
            *m += f * (z - c.centroidDepth);
        }
    }
}

TEST(SectionForces, StressBlocksOfTheSlabStrip) {
    struct Case {
        const char* what;
        double top, bottom, n, depth; // depth of the resultant below the top
    } cases[] = {
        // parabola over the whole compression zone x = 0.1: 2/3 fc b x at 3/8 x
        {"to epsC2", -0.002, 0.002, -(2.0 / 3.0) * 17500.0 * 0.1, 0.0375},
        // parabola-rectangle to epsCu: 17/21 fc b x at 99/238 x
        {"to epsCu", -0.0035, 0.0035, -(17.0 / 21.0) * 17500.0 * 0.1, 99.0 / 238.0 * 0.1},
        {"uniform", -0.003, -0.003, -3500.0, 0.1},
    };
    StrainSolverContext c = slab();
    for (const Case& k : cases) {
        double n, m;
        ASSERT_EQ(Section_Forces_For_Strains(&c, nullptr, nullptr, 0, k.top, k.bottom, 0, &n, &m), 1);
        EXPECT_NEAR(n, k.n, 1e-9) << k.what;
        EXPECT_NEAR(m, k.n * (k.depth - 0.1), 1e-9) << k.what;
    }
    double n, m;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.0035, 0.0035, 0, &n, &m);
    EXPECT_NEAR(n, -1416.667, 5e-4);
    EXPECT_NEAR(m, 82.738, 5e-4);
}

TEST(SectionForces, UniformCompressionOfTheCircle) {
    StrainSolverContext c = slab();
    Set_Circle_Section(&c, 0.5, 0.0);
    double n, m;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.003, -0.003, 0, &n, &m);
    EXPECT_NEAR(n, -17500.0 * M_PI * 0.25, 1e-9);
    EXPECT_NEAR(m, 0.0, 1e-9);
}

TEST(SectionForces, ConcreteTensionBothWays) {
    StrainSolverContext c = slab();
    c.concrete.fct = 2000.0;
    c.concrete.epsCtPeak = 0.0001;
    c.concrete.epsCtLimit = 0.0003;
    // -0.2 / +0.2 per mille: zero line at 0.1; tension rises to fct at 0.15 and stays to the
    // bottom: 0.5 2000 0.05 + 2000 0.05 = 150. Compression on the parabola up to eta 0.1:
    // 17500 0.1 (0.1^2 - 0.1^3 / 3) / 0.1 = 169.1667.
    const double expected = 150.0 - 17500.0 * (0.01 - 0.001 / 3.0);
    double n, m, n2, m2;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.0002, 0.0002, 0, &n, &m);
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, 0.0002, -0.0002, 0, &n2, &m2);
    EXPECT_NEAR(n, expected, 1e-9);
    EXPECT_NEAR(n2, expected, 1e-9);
    EXPECT_NEAR(m2, -m, 1e-9);
    double bn, bm;
    brute_force(c, -0.0002, 0.0002, &bn, &bm);
    EXPECT_NEAR(m, bm, 1e-6);
    // A tension limit at or below 1e-8 counts no tension.
    c.concrete.epsCtLimit = 1e-8;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.0002, 0.0002, 0, &n, &m);
    EXPECT_NEAR(n, -17500.0 * (0.01 - 0.001 / 3.0), 1e-9);
}

TEST(SectionForces, SlopedStripsAgainstBruteForce) {
    StrainSolverContext c = slab();
    c.stripCount = 2;
    c.height = 0.5;
    c.centroidDepth = 0.2;
    Set_Strip(&c, 0, 0.0, 0.15, 1.2, 0.8); // tapering flange
    Set_Strip(&c, 1, 0.15, 0.5, 0.3, 0.2); // tapering web
    struct Plane {
        double top, bottom;
        int lawKind;
        double n;
    } planes[] = {{-0.0035, 0.004, 0, 2.0}, {-0.001, 0.003, 0, 2.0}, {0.002, -0.0035, 0, 2.0},
                  {-0.0035, 0.002, 1, 2.5}, {-0.0025, -0.0005, 0, 3.0}};
    for (const Plane& p : planes) {
        c.concrete.lawKind = p.lawKind;
        c.concrete.n = p.n;
        double n, m, bn, bm;
        Section_Forces_For_Strains(&c, nullptr, nullptr, 0, p.top, p.bottom, 0, &n, &m);
        brute_force(c, p.top, p.bottom, &bn, &bm);
        EXPECT_NEAR(n, bn, 1e-3 * std::fabs(bn) + 1e-6) << p.top << " " << p.bottom;
        EXPECT_NEAR(m, bm, 1e-3 * std::fabs(bm) + 1e-6) << p.top << " " << p.bottom;
    }
}

TEST(SectionForces, ConcreteTensionZonesAgainstBruteForce) {
    StrainSolverContext c = slab();
    c.stripCount = 2;
    c.height = 0.5;
    c.centroidDepth = 0.2;
    Set_Strip(&c, 0, 0.0, 0.15, 1.2, 0.8);
    Set_Strip(&c, 1, 0.15, 0.5, 0.3, 0.2);
    c.concrete.fct = 2500.0;
    struct Case {
        double peak, limit, top, bottom;
    } cases[] = {
        {0.0001, 0.0002, -0.001, 0.0005},   // line, plateau and cut-off below the zero line
        {0.0001, 0.0002, 0.0005, -0.001},   // the same mirrored
        {0.0002, 0.0003, -0.001, 0.00015},  // the web wholly on the rising line
        {0.0002, 0.0003, 0.00015, -0.001},
        {0.00001, 0.004, -0.0003, 0.002},   // the web wholly on the plateau
        {0.00001, 0.004, 0.002, -0.0003},
    };
    for (const Case& k : cases) {
        c.concrete.epsCtPeak = k.peak;
        c.concrete.epsCtLimit = k.limit;
        double n, m, bn, bm;
        Section_Forces_For_Strains(&c, nullptr, nullptr, 0, k.top, k.bottom, 0, &n, &m);
        brute_force(c, k.top, k.bottom, &bn, &bm);
        EXPECT_NEAR(n, bn, 1e-4 * std::fabs(bn) + 1e-6) << k.top << " " << k.bottom;
        EXPECT_NEAR(m, bm, 1e-4 * std::fabs(bm) + 1e-6) << k.top << " " << k.bottom;
    }
}

TEST(SectionForces, BarsAndTheirLaws) {
    StrainSolverContext c = slab();
    c.steelUpper.fyT = 400000.0;
    const double areas[2] = {1e-4, 2e-4};
    const double equal[2] = {0.16, 0.16};
    double n, m;
    // Uniform 1 %: no concrete; at equal depths the second layer follows the upper law.
    Section_Forces_For_Strains(&c, areas, equal, 2, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 1e-4 * 500000.0 + 2e-4 * 400000.0, 1e-9);
    EXPECT_NEAR(m, n * 0.06, 1e-9);
    // Shallower first: it follows the upper law.
    const double depths[2] = {0.03, 0.16};
    Section_Forces_For_Strains(&c, areas, depths, 2, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 1e-4 * 400000.0 + 2e-4 * 500000.0, 1e-9);
    // The general law for all.
    Section_Forces_For_Strains(&c, areas, depths, 2, 0.01, 0.01, 1, &n, &m);
    EXPECT_NEAR(n, 3e-4 * 500000.0, 1e-9);
    // Extra bars count with their own law.
    c.extraBarCount = 1;
    c.extraBarArea[0] = 1e-4;
    c.extraBarDepth[0] = 0.1;
    c.steelExtra.fyT = 300000.0;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 30.0, 1e-9);
    EXPECT_NEAR(m, 0.0, 1e-9);
    Section_Forces_Two_Layers(&c, 1e-4, 2e-4, 0.01, 0.01, 0, &n, &m);
    EXPECT_NEAR(n, 30.0 + 40.0 + 100.0, 1e-9);
}

TEST(SectionForces, RefusesWhatWouldRunPastTheArrays) {
    StrainSolverContext c = slab();
    double areas[65] = {}, depths[65] = {};
    double n = 7, m = 7;
    EXPECT_EQ(Section_Forces_For_Strains(&c, areas, depths, 65, 0.001, 0.001, 0, &n, &m), 0);
    EXPECT_EQ(n, 0.0);
    EXPECT_EQ(Section_Forces_For_Strains(&c, areas, depths, 64, 0.001, 0.001, 0, &n, &m), 1);
    c.extraBarCount = 51;
    EXPECT_EQ(Section_Forces_For_Strains(&c, nullptr, nullptr, 0, 0.001, 0.001, 0, &n, &m), 0);
    c.extraBarCount = 0;
    c.height = 0.0;
    EXPECT_EQ(Section_Forces_For_Strains(&c, nullptr, nullptr, 0, 0.001, 0.001, 0, &n, &m), 0);
}

TEST(SectionForces, ResidualStopsBelowItsThreshold) {
    StrainSolverContext c = slab();
    double n, m;
    Section_Forces_For_Strains(&c, nullptr, nullptr, 0, -0.002, 0.002, 0, &n, &m);
    Set_Force_Residual_Data(ForceResidualData{&c, nullptr, nullptr, 0, 0, n + 0.001, m, 6.25e-6});
    double x[2] = {0.0, 0.002}, r[2];
    int stop = 1;
    Force_Residual(2, x, r, &stop);
    EXPECT_NEAR(r[0], -0.001, 1e-9);
    EXPECT_EQ(stop, -1);
    Set_Force_Residual_Data(ForceResidualData{&c, nullptr, nullptr, 0, 0, n + 0.003, m, 6.25e-6});
    stop = 1;
    Force_Residual(2, x, r, &stop);
    EXPECT_EQ(stop, 1);
}

} // namespace
