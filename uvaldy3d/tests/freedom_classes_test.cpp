// Classes of freedoms in the blocked factorisation: a plane shell system keeps its in-plane and
// its bending freedoms apart, a folded plate and a tilted plane do not; skipping the entries
// between classes leaves every bit of the factor and of the solution as forming them does, for
// any block cut, thread count and kernel form.
#include "duvidev/blksolve.h"
#include "shell_plane.h"
#include "skyasm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

using fe_test::kFlat;
using fe_test::kTilted;
using fe_test::kUpright;
using fe_test::Shell_Model;

// The classes of a matrix of one block.
std::vector<int> Classes(const Sky_Matrix& K, int* count) {
    EXPECT_EQ(K.values.size(), 1u);
    int8_t cls[6];
    *count = Block_Freedom_Classes(K.values[0].data(), K.table[0].data(), 1, K.neq, 6, cls);
    return std::vector<int>(cls, cls + 6);
}

TEST(FreedomClasses, PlaneShellSystemSplitsIntoInPlaneAndBendingFreedoms) {
    Shell_Model m;
    m.Add(kFlat, 2.0, 1.5, 4, 3);
    int n = 0;
    const std::vector<int> cls = Classes(m.Assemble(0), &n);
    EXPECT_FALSE(m.failed);
    EXPECT_EQ(n, 2);
    // u, v and r_z in the class of u; w, r_x and r_y in that of w.
    EXPECT_EQ(cls, (std::vector<int>{0, 0, 2, 2, 2, 0}));
}

TEST(FreedomClasses, FoldedPlateAndTiltedPlaneCoupleAllFreedoms) {
    Shell_Model folded;
    folded.Add(kFlat, 2.0, 1.5, 4, 3);
    folded.Add(kUpright, 1.0, 1.5, 2, 3); // the second leg stands on the edge x = 0
    int n = 0;
    EXPECT_EQ(Classes(folded.Assemble(0), &n), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(folded.failed);
    Shell_Model tilted;
    tilted.Add(kTilted, 2.0, 1.5, 4, 3);
    EXPECT_EQ(Classes(tilted.Assemble(0), &n), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n, 1);
}

TEST(FreedomClasses, OtherPeriodsAndEmptyBlocksGiveOneClass) {
    const double v[3] = {1, 0, 1};
    const int32_t table[2] = {1, 3};
    int8_t cls[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Block_Freedom_Classes(v, table, 1, 2, 1, cls), 1);
    EXPECT_EQ(Block_Freedom_Classes(v, table, 1, 2, 9, cls), 1);
    // Two columns whose entry between them is zero: two classes of a period of two.
    EXPECT_EQ(Block_Freedom_Classes(v, table, 1, 2, 2, cls), 2);
    EXPECT_EQ(cls[0], 0);
    EXPECT_EQ(cls[1], 1);
    // A value that is not finite couples everything (zero times it is no zero).
    const double w[3] = {1, 0, INFINITY};
    EXPECT_EQ(Block_Freedom_Classes(w, table, 1, 2, 2, cls), 1);
}

// Factor (values of every block, pivots) and the solution of one load vector.
struct Result {
    std::vector<std::vector<double>> values;
    std::vector<double> pivots, u;
};

Result Factor_And_Solve(Sky_Matrix K, int period) {
    const int before = Block_Solver_Freedom_Classes(period);
    Sky_Factor(K);
    std::vector<std::vector<double>> rhs{std::vector<double>(K.neq)};
    for (int32_t i = 0; i < K.neq; ++i)
        rhs[0][i] = std::sin(0.37 * i) + (i % 6 == 2 ? 1.0 : 0.0);
    Sky_Solve(K, rhs);
    Block_Solver_Freedom_Classes(before);
    return Result{K.values, K.pivots, rhs[0]};
}

bool Same_Bits(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

void Expect_Same_Bits(const Result& a, const Result& b) {
    ASSERT_EQ(a.values.size(), b.values.size());
    for (size_t k = 0; k < a.values.size(); ++k)
        EXPECT_TRUE(Same_Bits(a.values[k], b.values[k])) << "block " << k + 1;
    EXPECT_TRUE(Same_Bits(a.pivots, b.pivots));
    EXPECT_TRUE(Same_Bits(a.u, b.u));
}

// The plane shell system factorised with its classes and without, for blocks of the whole
// matrix, of about a third and a sixth of it, on one and on four threads, with the vector
// kernels and the scalar ones. Skipping must happen where the classes split, and the bits agree.
TEST(FreedomClasses, SkippingBetweenClassesKeepsEveryBit) {
    Shell_Model m;
    m.Add(kFlat, 2.0, 1.5, 8, 6);
    const Sky_Matrix whole = m.Assemble(0);
    const int64_t profile = whole.values[0].size();
    const bool vector = Block_Solver_Vector_Kernels(true);
    for (const bool vec : {true, false}) {
        if (vec && !vector) continue;
        Block_Solver_Vector_Kernels(vec);
        for (const int threads : {1, 4}) {
            Block_Solver_Threads(threads);
            for (const int64_t cap : {int64_t(0), profile / 3, profile / 6}) {
                SCOPED_TRACE(testing::Message() << "vector " << vec << " threads " << threads
                                                << " cap " << cap);
                const Sky_Matrix K = m.Assemble(cap);
                ASSERT_FALSE(m.failed);
                if (cap > 0) {
                    EXPECT_GE(K.values.size(), cap == profile / 3 ? 3u : 6u);
                }
                const Result full = Factor_And_Solve(K, 0);
                const int64_t skipped = Block_Solver_Entries_Skipped();
                const Result split = Factor_And_Solve(K, 6);
                EXPECT_GT(Block_Solver_Entries_Skipped(), skipped);
                Expect_Same_Bits(full, split);
            }
        }
    }
    Block_Solver_Vector_Kernels(vector);
    Block_Solver_Threads(0);
}

// A folded plate skips nothing (one class) and keeps its bits as well.
TEST(FreedomClasses, FoldedPlateSkipsNothing) {
    Shell_Model m;
    m.Add(kFlat, 2.0, 1.5, 4, 3);
    m.Add(kUpright, 1.0, 1.5, 2, 3);
    const Sky_Matrix K = m.Assemble(0);
    const Result full = Factor_And_Solve(K, 0);
    const int64_t skipped = Block_Solver_Entries_Skipped();
    const Result split = Factor_And_Solve(K, 6);
    EXPECT_EQ(Block_Solver_Entries_Skipped(), skipped);
    Expect_Same_Bits(full, split);
}

// A random ragged matrix whose freedoms (period 6) fall into the classes {0, 3}, {1, 4, 5}, {2}:
// entries between classes are zeros of either sign, those within classes random, the diagonal
// dominant; one column of a class reaches above the others. The factor with the classes has
// the bits of the one without, and the solution solves the system.
TEST(FreedomClasses, RandomClassesKeepEveryBitAndSolve) {
    const int n = 360, period = 6;
    const int cls[period] = {0, 1, 2, 0, 1, 1};
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> hd(1, 70);
    std::uniform_real_distribution<double> vd(-1.0, 1.0);
    std::vector<int32_t> height(n);
    for (int j = 0; j < n; ++j)
        height[j] = std::min(j + 1, j == 200 ? 190 : hd(rng));
    std::vector<double> dense(size_t(n) * n, 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = j - height[j] + 1; i < j; ++i)
            dense[i + size_t(j) * n] = dense[j + size_t(i) * n] =
                cls[i % period] == cls[j % period] ? vd(rng) : 0.0;
    for (int j = 0; j < n; ++j) {
        double s = 1.0;
        for (int i = 0; i < n; ++i)
            s += std::fabs(dense[i + size_t(j) * n]);
        dense[j + size_t(j) * n] = s;
    }
    auto load = [&](int64_t cap) {
        Sky_Matrix K;
        EXPECT_TRUE(Sky_Layout(K, height, cap));
        for (int j = 1; j <= n; ++j)
            for (int i = j - height[j - 1] + 1; i <= j; ++i) {
                const int32_t eq[2] = {i, j};
                const double v = dense[(i - 1) + size_t(j - 1) * n];
                if (i == j) {
                    Sky_Add(K, &v, eq, 1);
                } else {
                    const double k[3] = {0, v, 0};
                    Sky_Add(K, k, eq, 2);
                }
            }
        // Every third zero between classes a negative zero.
        int32_t F = 1;
        for (size_t b = 0; b < K.values.size(); ++b) {
            const int32_t L = K.block_end[b];
            for (int32_t j = F; j <= L; ++j) {
                const int32_t diag = K.table[b][j - F] - 1;
                for (int32_t i = j - height[j - 1] + 1; i < j; ++i)
                    if (cls[(i - 1) % period] != cls[(j - 1) % period] && (i + j) % 3 == 0)
                        K.values[b][diag - (j - i)] = -0.0;
            }
            F = L + 1;
        }
        return K;
    };
    int8_t found[period];
    {
        const Sky_Matrix K = load(0);
        EXPECT_EQ(Block_Freedom_Classes(K.values[0].data(), K.table[0].data(), 1, n, period, found),
                  3);
        EXPECT_EQ(std::vector<int>(found, found + period), (std::vector<int>{0, 1, 2, 0, 1, 1}));
    }
    for (const int64_t cap : {int64_t(0), int64_t(2500)}) {
        const Sky_Matrix K = load(cap);
        const Result full = Factor_And_Solve(K, 0);
        const Result split = Factor_And_Solve(K, period);
        Expect_Same_Bits(full, split);
        // K u = b, checked on the dense matrix.
        for (int i = 0; i < n; ++i) {
            double r = -(std::sin(0.37 * i) + (i % 6 == 2 ? 1.0 : 0.0));
            for (int j = 0; j < n; ++j)
                r += dense[i + size_t(j) * n] * split.u[j];
            EXPECT_NEAR(r, 0.0, 1e-10) << "row " << i;
        }
    }
}

} // namespace
