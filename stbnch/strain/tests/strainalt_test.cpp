// Compass and secant searches against the strain-state iteration, and the harness.
#include "stbnch/strain/strainalt.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/tests/strainharness.h"
#include "stbnch/strain/strainiter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

StrainSolverContext slab() {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    return c;
}

struct Load_Case {
    int bars;
    double areas[2], depths[2];
    double N, M;
};

const Load_Case CASES[] = {
    {1, {5e-4, 0}, {0.16, 0}, 0.0, 20.0},        // bending of the slab
    {2, {5e-4, 5e-4}, {0.03, 0.16}, 100.0, 0.0},  // pure tension, elastic
    {2, {5e-4, 5e-4}, {0.03, 0.16}, -300.0, 25.0},
    {2, {5e-4, 5e-4}, {0.03, 0.16}, 50.0, -15.0},
};

using Search = int (*)(const StrainSolverContext*, const double*, const double*, int, double, double, int,
                       double*, double*);

} // namespace

TEST(StrainAlt, SearchesEndWithinTheirResidualAndAgreeWithTheIteration) {
    const StrainSolverContext c = slab();
    const Search searches[2] = {Strain_Search_Compass, Strain_Search_Secant};
    for (const Load_Case& lc : CASES) {
        double t0 = 0, b0 = 0;
        ASSERT_EQ(Strain_Solver_Iteration(&c, lc.areas, lc.depths, lc.bars, lc.N, lc.M, 0, &t0, &b0), 0);
        for (int s = 0; s < 2; s++) {
            double t = 9, b = 9, n = 0, m = 0;
            EXPECT_EQ(searches[s](&c, lc.areas, lc.depths, lc.bars, lc.N, lc.M, 0, &t, &b), 0)
                << s << " " << lc.N << " " << lc.M;
            Section_Forces_For_Strains(&c, lc.areas, lc.depths, lc.bars, t, b, 0, &n, &m);
            EXPECT_LE(std::hypot(lc.N - n, lc.M - m), s == 0 ? 0.0025 : 0.0025 * std::sqrt(2.0))
                << s << " " << lc.N << " " << lc.M;
            // The same plane to the accuracy the force residual allows.
            EXPECT_NEAR(t, t0, 2e-6) << s << " " << lc.N << " " << lc.M;
            EXPECT_NEAR(b, b0, 2e-6) << s << " " << lc.N << " " << lc.M;
        }
    }
}

TEST(StrainAlt, DispatcherCyclesThroughTheSearches) {
    const StrainSolverContext c = slab();
    const Load_Case& lc = CASES[0];
    Set_GetEps1A_Variant(2);
    testing::internal::CaptureStdout();
    double t = 0, b = 0, first_t = 0;
    for (int i = 0; i < 5; i++) {
        GetEps1A(&c, lc.areas, lc.depths, lc.bars, lc.N, lc.M, 0, &t, &b);
        if (i == 0) first_t = t;
        EXPECT_NEAR(t, first_t, 2e-6) << i;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "GetEps1A, v = 2\nGetEps1A, v = 3\nGetEps1A, v = 4\nGetEps1A, v = 5\nGetEps1A, v = 2\n");
}

TEST(StrainAlt, DumpWritesItsTwoFiles) {
    const StrainSolverContext c = slab();
    const Load_Case& lc = CASES[0];
    // The dump writes into the temporary folder: a folder of this process's own, so that two
    // runs of the suite on one machine do not share its files.
    const char* old_tmp = std::getenv("TMPDIR");
    const std::string saved_tmp = old_tmp ? old_tmp : "";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("strainalt_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    setenv("TMPDIR", dir.c_str(), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Dump_Strain_Residual_Grid(&c, lc.areas, lc.depths, lc.bars, lc.N, lc.M, 0), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("epsm (min/max)    "), std::string::npos) << out;
    EXPECT_NE(out.find("f2 (min/max)      "), std::string::npos) << out;
    std::ifstream f1(dir / "f2.dat"), f2(dir / "f2b.dat");
    double a, b, r, ta, tb, tr;
    int rows = 0;
    while (f1 >> a >> b >> r && f2 >> ta >> tb >> tr) {
        // Mean strain and difference against top and bottom, same residual.
        EXPECT_NEAR(a, (ta + tb) / 2, 2e-6);
        EXPECT_NEAR(b, tb - ta, 2e-6);
        EXPECT_EQ(r, tr);
        rows++;
    }
    EXPECT_GT(rows, 100 * 100);
    f1.close();
    f2.close();
    std::filesystem::remove_all(dir);
    if (old_tmp) setenv("TMPDIR", saved_tmp.c_str(), 1);
    else unsetenv("TMPDIR");
    StrainSolverContext flat = c;
    flat.height = 0;
    EXPECT_EQ(Dump_Strain_Residual_Grid(&flat, lc.areas, lc.depths, lc.bars, lc.N, lc.M, 0), -1);
}
