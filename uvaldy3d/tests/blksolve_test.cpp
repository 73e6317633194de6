// Blocked skyline factorisation and substitution: against a dense solution, independent of the
// block cut and the thread count, through the scratch tapes, and the zero-pivot rules.
#include "duvidev/blksolve.h"
#include "fe_assembly.h"
#include "fe_test_util.h"
#include "hio.h"
#include "sky_plate.h"
#include "skyasm.h"
#include "xtapes.h"

#include <datnm1.h>
#include <vemolib.h>
#include <workfile.h>

#include <random>

#include <sched.h>

namespace {

// The small matrices of these tests spread over the threads as large ones do.
struct Spread_Every_Block {
    double before = Block_Solver_Least_Parallel_Work(0.0);
    ~Spread_Every_Block() { Block_Solver_Least_Parallel_Work(before); }
};

// A symmetric positive definite matrix with a ragged profile: column j reaches up h_j rows.
struct Problem {
    int n;
    std::vector<int32_t> height;
    std::vector<double> dense; // column major, n x n
    std::vector<double> b;
};

Problem Make_Problem(int n, int maxh, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> hd(1, maxh);
    std::uniform_real_distribution<double> vd(-1.0, 1.0);
    Problem p{n, std::vector<int32_t>(n), std::vector<double>(size_t(n) * n, 0.0),
              std::vector<double>(n)};
    for (int j = 0; j < n; ++j) {
        p.height[j] = std::min(j + 1, hd(rng));
        for (int i = j - p.height[j] + 1; i < j; ++i)
            p.dense[i + size_t(j) * n] = p.dense[j + size_t(i) * n] = vd(rng);
    }
    for (int j = 0; j < n; ++j) {
        double s = 0;
        for (int i = 0; i < n; ++i)
            s += std::fabs(p.dense[i + size_t(j) * n]);
        p.dense[j + size_t(j) * n] = s + 1.0 + (j % 7); // diagonally dominant
        p.b[j] = vd(rng);
    }
    return p;
}

Sky_Matrix Load(const Problem& p, int64_t cap) {
    Sky_Matrix m;
    EXPECT_TRUE(Sky_Layout(m, p.height, cap));
    for (int j = 1; j <= p.n; ++j) {
        for (int i = j - p.height[j - 1] + 1; i <= j; ++i) {
            const int32_t eq[2] = {i, j};
            if (i == j) {
                const double k = p.dense[(j - 1) + size_t(j - 1) * p.n];
                Sky_Add(m, &k, eq, 1);
            } else {
                const double k[3] = {0, p.dense[(i - 1) + size_t(j - 1) * p.n], 0};
                Sky_Add(m, k, eq, 2);
            }
        }
    }
    return m;
}

std::vector<double> Solve(const Problem& p, int64_t cap) {
    Sky_Matrix m = Load(p, cap);
    Sky_Factor(m);
    std::vector<std::vector<double>> rhs{p.b};
    Sky_Solve(m, rhs);
    return rhs[0];
}

TEST(BlockSolver, MatchesDenseSolution) {
    const Problem p = Make_Problem(300, 40, 7);
    fe_test::System sys(p.n);
    sys.K = p.dense;
    sys.f = p.b;
    const std::vector<double> ref = sys.Solve({});
    const std::vector<double> x = Solve(p, 0);
    for (int i = 0; i < p.n; ++i)
        EXPECT_NEAR(x[i], ref[i], 1e-12 * (1 + std::fabs(ref[i]))) << i;
}

// The solution of one right-hand side on several threads (the columns of the factor shared out
// in pieces) has the bits of the one-thread solve, in one block and in many: columns lower than
// a piece, and columns reaching back over several pieces.
TEST(BlockSolver, SameResultForAnyBlockCutAndThreadCount) {
    const Spread_Every_Block spread;
    const struct {
        int n, height, seed;
        int64_t caps[4]; // block lengths: the whole matrix, small blocks, larger blocks
    } problems[] = {{500, 60, 11, {0, 60, 200, 3000}}, {1100, 420, 13, {0, 450, 1200, 20000}}};
    for (const auto& pr : problems) {
        const Problem p = Make_Problem(pr.n, pr.height, pr.seed);
        Block_Solver_Threads(1);
        const std::vector<double> one = Solve(p, 0);
        for (int threads : {1, 3, 8})
            for (int64_t cap : pr.caps) {
                Block_Solver_Threads(threads);
                Sky_Matrix m = Load(p, cap);
                if (cap == pr.caps[2]) {
                    EXPECT_GT(m.values.size(), 50u);
                    EXPECT_LT(m.descriptor.back()[1], int32_t(m.values.size()) - 1);
                }
                const std::vector<double> x = Solve(p, cap);
                for (int i = 0; i < p.n; ++i)
                    ASSERT_EQ(x[i], one[i]) << "n " << p.n << " threads " << threads << " cap "
                                            << cap << " eq " << i;
            }
    }
    Block_Solver_Threads(0);
}

// A child made by fork() (a death test, a program started by the run) has none of the pool's
// workers: it solves with a pool of its own, gives the parent's bits and ends without waiting
// for the workers it does not have; the parent's pool still works afterwards.
TEST(BlockSolver, AForkedChildSolvesWithAPoolOfItsOwn) {
    const Spread_Every_Block spread;
    const Problem p = Make_Problem(500, 60, 11);
    Block_Solver_Threads(4);
    const std::vector<double> before = Solve(p, 0); // the pool's workers are running
    auto child = [&] {
        alarm(60); // a child that waits for the missing workers ends by the alarm, not never
        const std::vector<double> x = Solve(p, 0);
        std::exit(x == before && Block_Solver_Thread_Count() == 4 ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Solve(p, 0), before);
    Block_Solver_Threads(0);
}

TEST(BlockSolver, VectorAndScalarKernelsAgree) {
    const Problem p = Make_Problem(400, 70, 19);
    const bool vector = Block_Solver_Vector_Kernels(true);
    const std::vector<double> a = Solve(p, 500);
    Block_Solver_Vector_Kernels(false);
    const std::vector<double> b = Solve(p, 0);
    Block_Solver_Vector_Kernels(true);
    if (!vector) GTEST_SKIP() << "no vector kernels on this processor";
    for (int i = 0; i < p.n; ++i)
        ASSERT_EQ(a[i], b[i]) << i;
}

TEST(BlockSolver, ColumnOfHeightOneKeepsItsDiagonalAsPivot) {
    Problem p = Make_Problem(40, 8, 3);
    // Column 21 (index 20) starts at its diagonal: no coupling upwards.
    for (int i = 0; i < 20; ++i)
        p.dense[i + size_t(20) * p.n] = p.dense[20 + size_t(i) * p.n] = 0;
    p.height[20] = 1;
    Sky_Matrix m = Load(p, 50);
    Sky_Factor(m);
    EXPECT_EQ(m.pivots[20], p.dense[20 + size_t(20) * p.n]);
}

TEST(BlockSolver, ZeroPivotGivesZeroMultipliersAndZeroSolution) {
    // [[0, 0], [0, 4]] with a coupling column: pivot 1 is zero, equation 2 stays solvable.
    const std::vector<int32_t> h = {1, 2, 3};
    Sky_Matrix m;
    ASSERT_TRUE(Sky_Layout(m, h, 0));
    const int32_t eqs[3] = {1, 2, 3};
    const double K[6] = {0,    0.5, 4,
                         0.25, 1,   5}; // (1,1)=0 (1,2)=.5 (2,2)=4 (1,3)=.25 (2,3)=1 (3,3)=5
    Sky_Add(m, K, eqs, 3);
    Sky_Factor(m);
    EXPECT_EQ(m.pivots[0], 0.0);
    EXPECT_EQ(Sky_Entry(m, 1, 2), 0.0); // multiplier over the zero pivot
    EXPECT_EQ(Sky_Entry(m, 1, 3), 0.0);
    EXPECT_DOUBLE_EQ(m.pivots[1], 4.0);
    EXPECT_DOUBLE_EQ(m.pivots[2], 5.0 - 0.25);
    std::vector<std::vector<double>> rhs{{7.0, 8.0, 4.75 * 2 + 2.0}};
    Sky_Solve(m, rhs);
    EXPECT_EQ(rhs[0][0], 0.0);
    EXPECT_DOUBLE_EQ(rhs[0][2], 2.0);
    EXPECT_DOUBLE_EQ(rhs[0][1], 1.5);
}

TEST(BlockSolver, DotSumsInExtendedPrecision) {
    // 1e16 + 1 - 1e16 in double would lose the 1.
    const double x[9] = {1e16, 1, -1e16, 0, 0, 0, 0, 0, 1};
    const double y[9] = {1, 1, 1, 1, 1, 1, 1, 1, 2};
    const int32_t n = 9;
    double s = 0.5;
    BLOCK_DOT(x, y, &n, &s);
    EXPECT_EQ(s, 3.5);
}

// The tile kernel forms each entry exactly as BLOCK_DOT does, whatever the first rows of the
// entries in a tile (every lane phase, shared parts shorter and longer than eight rows) and
// however many entries share the partner column.
TEST(BlockSolver, TileKernelGivesTheBitsOfTheDotProduct) {
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> vd(-1.0, 1.0);
    const int rows = 200;
    // Large products that nearly cancel in neighbouring rows: the sum is small against them, so
    // its last bits depend on which lane took which product.
    std::vector<double> x(rows);
    std::vector<std::vector<double>> y(7, std::vector<double>(rows));
    for (int k = 0; k < rows; ++k)
        x[k] = 1.5 + vd(rng) / 2;
    for (auto& c : y)
        for (int k = 0; k < rows; ++k)
            c[k] = k % 2 == 0 ? vd(rng) + (vd(rng) < 0 ? -1 : 1) : -c[k - 1] * x[k - 1] / x[k];
    const bool vector = Block_Solver_Vector_Kernels(true);
    for (bool on : {true, false}) {
        Block_Solver_Vector_Kernels(on);
        for (int trial = 0; trial < 400; ++trial) {
            const int n = 1 + trial % 7;
            const int32_t k1 = 20 + (trial * 37) % 170;
            int32_t k0[7];
            const double* cols[7];
            double out[7], ref[7];
            for (int i = 0; i < n; ++i) {
                // Mostly near one another, now and then far apart or a single row.
                const int spread = trial % 5 == 0 ? k1 : 12;
                k0[i] = std::max(0, k1 - 30 - int(rng() % (spread + 1)));
                if (trial % 11 == 0 && i == 0) k0[i] = k1;
                cols[i] = y[i].data();
                out[i] = ref[i] = 0.0; // the sum itself, not hidden behind a larger value
                double d = 0;
                const int32_t len = k1 - k0[i] + 1;
                BLOCK_DOT(x.data() + k0[i], y[i].data() + k0[i], &len, &d);
                ref[i] -= d;
            }
            Block_Tile_Kernel(x.data(), cols, k0, n, k1, out);
            for (int i = 0; i < n; ++i)
                ASSERT_EQ(out[i], ref[i])
                    << "vector " << on << " trial " << trial << " entry " << i;
        }
    }
    Block_Solver_Vector_Kernels(vector);
}

// Several right-hand sides at once (several blocks of one, one block of several) give the bits
// of each solved alone, in one block or many, with one thread or several.
TEST(BlockSolver, SeveralRightHandSidesGiveTheBitsOfEachAlone) {
    const Spread_Every_Block spread;
    const Problem p = Make_Problem(300, 50, 29);
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> vd(-1.0, 1.0);
    std::vector<std::vector<double>> b(6, std::vector<double>(p.n));
    for (auto& v : b)
        for (double& x : v)
            x = vd(rng);
    for (int threads : {1, 4})
        for (int64_t cap : {int64_t(0), int64_t(300)}) {
            Block_Solver_Threads(threads);
            Sky_Matrix m = Load(p, cap);
            Sky_Factor(m);
            std::vector<std::vector<double>> all = b, alone;
            Sky_Solve(m, all);
            for (const auto& v : b) {
                std::vector<std::vector<double>> one{v};
                Sky_Solve(m, one);
                alone.push_back(one[0]);
            }
            for (size_t j = 0; j < b.size(); ++j)
                ASSERT_EQ(all[j], alone[j])
                    << "threads " << threads << " cap " << cap << " rhs " << j;
            if (cap != 0) continue;
            // One block of six right-hand sides against the factor of one block.
            const int32_t r = p.n, nrhs = 6, m4 = 4, m5 = 5;
            std::vector<double> A(size_t(r) * nrhs);
            for (int j = 0; j < nrhs; ++j)
                std::copy(b[j].begin(), b[j].end(), A.begin() + size_t(j) * r);
            std::vector<int32_t> IA(nrhs);
            int32_t descA[4] = {1, 1, 1, nrhs};
            const int32_t nreals = m.block_length, nints = nrhs;
            for (const int32_t* mode : {&m4, &m5})
                BLOCK_REDUCE(A.data(), m.values[0].data(), m.pivots.data(), IA.data(),
                             m.table[0].data(), descA, m.descriptor[0].data(), &r, &r, &nreals,
                             &nints, mode);
            for (int j = 0; j < nrhs; ++j)
                ASSERT_TRUE(std::equal(alone[j].begin(), alone[j].end(), A.begin() + size_t(j) * r))
                    << "threads " << threads << " rhs " << j;
        }
    Block_Solver_Threads(0);
}

// One right-hand-side block of k vectors (the load cases of one pass) through the driver over a
// factor of one block and of many: each vector gets the bits it gets alone, whatever k and the
// thread count, the vectors spread over the threads or not.
TEST(BlockSolver, OneBlockOfManyRightHandSidesGivesTheBitsOfEachAlone) {
    const Spread_Every_Block spread;
    const Problem p = Make_Problem(400, 60, 37);
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> vd(-1.0, 1.0);
    std::vector<std::vector<double>> b(20, std::vector<double>(p.n));
    for (auto& v : b)
        for (double& x : v)
            x = vd(rng);
    for (int64_t cap : {int64_t(0), int64_t(700)}) {
        Block_Solver_Threads(1);
        Sky_Matrix m = Load(p, cap);
        Sky_Factor(m);
        ASSERT_EQ(m.values.size() > 1, cap != 0);
        std::vector<std::vector<double>> alone;
        for (const auto& v : b) {
            std::vector<std::vector<double>> one{v};
            Sky_Solve(m, one);
            alone.push_back(one[0]);
        }
        const int32_t r = p.n, nreals = std::max<int32_t>(m.block_length, r),
                      nints = std::max<int32_t>(m.block_columns, 1),
                      nb = static_cast<int32_t>(m.values.size());
        for (int threads : {1, 3, 8})
            for (int k : {1, 2, 5, 20}) {
                Block_Solver_Threads(threads);
                std::vector<double> A(size_t(r) * k), B(nreals);
                for (int j = 0; j < k; ++j)
                    std::copy(b[j].begin(), b[j].end(), A.begin() + size_t(j) * r);
                std::vector<int32_t> IA(nints), IB(nints);
                int reads = 0;
                const Block_Io io = [&](bool write, bool rhs, int32_t, int32_t blk, double* values,
                                        int32_t* table, int32_t* desc) {
                    if (rhs) {
                        if (!write) desc[0] = 1, desc[1] = 1, desc[2] = 1, desc[3] = k;
                        return;
                    }
                    ASSERT_FALSE(write);
                    ++reads;
                    const auto& vals = m.values[blk - 1];
                    std::copy(vals.begin(), vals.end(), values);
                    std::copy(m.table[blk - 1].begin(), m.table[blk - 1].end(), table);
                    std::copy(m.descriptor[blk - 1].begin(), m.descriptor[blk - 1].end(), desc);
                };
                for (int32_t mode : {4, 5})
                    Block_Skyline_Solve(io, A.data(), B.data(), m.pivots.data(), IA.data(),
                                        IB.data(), 1, 1, r, r, nb, 1, nreals, nints, mode);
                EXPECT_EQ(reads, 2 * nb); // every factor block once per pass, for all k
                for (int j = 0; j < k; ++j)
                    ASSERT_TRUE(
                        std::equal(alone[j].begin(), alone[j].end(), A.begin() + size_t(j) * r))
                        << "blocks " << nb << " threads " << threads << " k " << k << " rhs " << j;
            }
    }
    Block_Solver_Threads(0);
}

// The plate with a shuffled node numbering (a ragged profile of tall and short columns): its
// factor and solution bit for bit those of the serial scalar order, in one block and many, with
// 1, 3, 8 and all threads and the vector kernels.
TEST(BlockSolver, ShuffledPlateGivesTheBitsOfTheSerialScalarOrder) {
    const Spread_Every_Block spread;
    auto factor = [](int64_t cap) {
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, 12, cap, 4711);
        Sky_Factor(p.K);
        std::vector<std::vector<double>> rhs{p.load};
        Sky_Solve(p.K, rhs);
        std::vector<double> all = p.K.pivots;
        for (const auto& b : p.K.values)
            all.insert(all.end(), b.begin(), b.end());
        all.insert(all.end(), rhs[0].begin(), rhs[0].end());
        return std::make_pair(all, p.K.values.size());
    };
    const bool vector = Block_Solver_Vector_Kernels(false);
    Block_Solver_Threads(1);
    const auto serial = factor(0);
    Block_Solver_Vector_Kernels(vector);
    for (int threads : {1, 3, 8, 0})
        for (int64_t cap : {int64_t(0), int64_t(3000)}) {
            Block_Solver_Threads(threads);
            const auto r = factor(cap);
            if (cap != 0) {
                EXPECT_GT(r.second, 3u);
            }
            // Block cuts add no entries: the values of all blocks follow the same order.
            ASSERT_EQ(r.first.size(), serial.first.size()) << "cap " << cap;
            for (size_t i = 0; i < r.first.size(); ++i)
                ASSERT_EQ(r.first[i], serial.first[i])
                    << "threads " << threads << " cap " << cap << " value " << i;
        }
    Block_Solver_Threads(0);
}

// The plain column-by-column order of the factorisation and the substitution, written out here
// with one BLOCK_DOT per entry: every multiplier, pivot and solution value of the blocked
// kernels must carry exactly these bits.
struct Plain_Factor {
    std::vector<std::vector<double>> col; // column J: rows top .. J, multipliers and pivot
    std::vector<int32_t> top;
    std::vector<double> pivots, solution;
};

Plain_Factor Plain_Order(const Sky_Matrix& m, const std::vector<double>& load) {
    const int32_t n = m.neq;
    Plain_Factor f;
    f.col.resize(n), f.top.resize(n), f.pivots.assign(n, 0.0);
    for (int32_t J = 1; J <= n; ++J) {
        f.top[J - 1] = J - m.height[J - 1] + 1;
        for (int32_t I = f.top[J - 1]; I <= J; ++I)
            f.col[J - 1].push_back(Sky_Entry(m, I, J));
    }
    auto at = [&](int32_t I, int32_t J) -> double& { return f.col[J - 1][I - f.top[J - 1]]; };
    for (int32_t J = 1; J <= n; ++J) {
        const int32_t tJ = f.top[J - 1];
        for (int32_t I = tJ; I < J; ++I) {
            const int32_t k0 = std::max(tJ, f.top[I - 1]), len = I - k0;
            double d = 0;
            if (len > 0) BLOCK_DOT(&at(k0, I), &at(k0, J), &len, &d);
            at(I, J) -= d;
        }
        long double sum = 0;
        for (int32_t k = tJ; k < J; ++k) {
            const double g = at(k, J), D = f.pivots[k - 1];
            if (D != 0) {
                const double q = g / D;
                sum += static_cast<long double>(g) * q;
                at(k, J) = q;
            } else {
                at(k, J) = 0;
            }
        }
        at(J, J) = static_cast<double>(at(J, J) - sum);
        f.pivots[J - 1] = at(J, J);
    }
    std::vector<double>& x = f.solution;
    x = load;
    for (int32_t J = 1; J <= n; ++J) {
        const int32_t k0 = f.top[J - 1], len = J - k0;
        double d = 0;
        if (len > 0) BLOCK_DOT(&at(k0, J), &x[k0 - 1], &len, &d);
        x[J - 1] -= d;
    }
    for (int32_t J = 1; J <= n; ++J)
        x[J - 1] = f.pivots[J - 1] != 0 ? x[J - 1] / f.pivots[J - 1] : 0.0;
    for (int32_t J = n; J >= 1; --J)
        for (int32_t k = f.top[J - 1]; k < J; ++k)
            x[k - 1] -= at(k, J) * x[J - 1];
    return f;
}

// Factor and solution of the plate (row by row and shuffled: even and ragged profiles) bit for
// bit those of the plain order, in one block and many, with 1, 3, 8 and all threads, the vector
// kernels on and off.
TEST(BlockSolver, PlateGivesTheBitsOfThePlainOrder) {
    const Spread_Every_Block spread;
    for (unsigned shuffle : {0u, 4711u}) {
        fe_test::Plate_Model p0;
        fe_test::Build_Plate(p0, 1.0, 10, 0, shuffle);
        const Plain_Factor ref = Plain_Order(p0.K, p0.load);
        const bool vector = Block_Solver_Vector_Kernels(true);
        for (bool on : {true, false})
            for (int threads : {1, 3, 8, 0})
                for (int64_t cap : {int64_t(0), int64_t(700), int64_t(5000)}) {
                    if (!on && threads != 1 && threads != 3) continue;
                    Block_Solver_Vector_Kernels(on);
                    Block_Solver_Threads(threads);
                    fe_test::Plate_Model p;
                    fe_test::Build_Plate(p, 1.0, 10, cap, shuffle);
                    if (cap != 0) {
                        EXPECT_GT(p.K.values.size(), 2u);
                    }
                    Sky_Factor(p.K);
                    std::vector<std::vector<double>> rhs{p.load};
                    Sky_Solve(p.K, rhs);
                    const std::string where = "shuffle " + std::to_string(shuffle) +
                                              " vector " + std::to_string(on) + " threads " +
                                              std::to_string(threads) + " cap " +
                                              std::to_string(cap);
                    ASSERT_EQ(p.K.pivots, ref.pivots) << where;
                    for (int32_t J = 1; J <= p.K.neq; ++J)
                        for (int32_t I = ref.top[J - 1]; I < J; ++I)
                            ASSERT_EQ(Sky_Entry(p.K, I, J),
                                      ref.col[J - 1][I - ref.top[J - 1]])
                                << where << " entry " << I << ", " << J;
                    ASSERT_EQ(rhs[0], ref.solution) << where;
                }
        Block_Solver_Vector_Kernels(vector);
    }
    Block_Solver_Threads(0);
}

// The worker threads follow the processors the process may run on, not the machine's count.
TEST(BlockSolver, ThreadsFollowTheProcessorAffinity) {
    cpu_set_t all, two;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 3) GTEST_SKIP() << "fewer than three processors";
    CPU_ZERO(&two);
    for (int c = 0, n = 0; c < CPU_SETSIZE && n < 2; ++c)
        if (CPU_ISSET(c, &all)) CPU_SET(c, &two), ++n;
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    Block_Solver_Threads(0);
    EXPECT_EQ(Block_Solver_Thread_Count(), 2);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    Block_Solver_Threads(0);
    EXPECT_EQ(Block_Solver_Thread_Count(), CPU_COUNT(&all));
}

// Eight threads on one processor: the chain of panel finishes shares it with the threads that
// reduce later panels, whose number then follows the chain's rate (some of them sleep); the
// factor of the plate (some 600 panels) keeps the bits of one thread, and no thread waits for
// good.
TEST(BlockSolver, MoreThreadsThanProcessorsGiveTheBitsOfOne) {
    const Spread_Every_Block spread;
    auto factor = [] {
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, 40, 0);
        Sky_Factor(p.K);
        std::vector<double> all = p.K.pivots;
        for (const auto& b : p.K.values)
            all.insert(all.end(), b.begin(), b.end());
        return all;
    };
    cpu_set_t all, one;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    CPU_ZERO(&one);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &one);
            break;
        }
    Block_Solver_Threads(1);
    const std::vector<double> serial = factor();
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    Block_Solver_Threads(8); // the workers start on the one processor
    const std::vector<double> shared = factor();
    EXPECT_EQ(Block_Solver_Thread_Count(), 8);
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    Block_Solver_Threads(0);
    ASSERT_EQ(shared.size(), serial.size());
    for (size_t i = 0; i < shared.size(); ++i)
        ASSERT_EQ(shared[i], serial[i]) << "value " << i;
}

int32_t U20 = 20;

struct TapeSolve : fetest::Component_Folder {
    void SetUp() override {
        Component_Folder::SetUp();
        DATNM1_RESET();
        DATNM1_SET(&U20, "ABCDXX20", 8);
        Set_Work_Folder("ABCD");
        int32_t mm = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U20, &mm, &c);
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U20, &r, &z, nullptr, &z, &t);
    }
    void TearDown() override {
        XTAPES_REMOVE_ALL();
        int32_t close = 1;
        if (HIO_IS_OPEN(&U20)) HIO_CLOSE(&U20, &close);
        Component_Folder::TearDown();
    }
};

TEST_F(TapeSolve, FactorAndSolveThroughTheTapes) {
    const Problem p = Make_Problem(200, 30, 5);
    const std::vector<double> ref = Solve(p, 0);
    Sky_Matrix m = Load(p, 400);
    const int32_t nb = static_cast<int32_t>(m.values.size());
    ASSERT_GT(nb, 5);
    const int32_t R = 16, S = R + 3 * nb, V = S + 3 * nb, ignored = 0, wr = 2;
    const int32_t nreals = std::max(m.block_length, p.n), nints = std::max(m.block_columns, p.n);
    for (int32_t k = 1; k <= nb; ++k) {
        std::vector<double> v(nreals, 0.0);
        std::copy(m.values[k - 1].begin(), m.values[k - 1].end(), v.begin());
        std::vector<int32_t> t(nints, 0);
        std::copy(m.table[k - 1].begin(), m.table[k - 1].end(), t.begin());
        TAPE_BLOCK_IO(&U20, &R, &k, v.data(), &ignored, t.data(), &nints,
                      m.descriptor[k - 1].data(), &wr, &nreals);
    }
    // Placeholders of the factor before the right-hand side, as the run lays them out.
    for (int32_t k = 1; k <= nb; ++k) {
        std::vector<double> v(nreals, 0.0);
        std::vector<int32_t> t(nints, 0);
        int32_t d[4] = {k, k, 1, 1};
        TAPE_BLOCK_IO(&U20, &S, &k, v.data(), &ignored, t.data(), &nints, d, &wr, &nreals);
    }
    {
        std::vector<double> v(p.b);
        v.resize(nints, 0.0);
        std::vector<int32_t> t(nints, 0);
        int32_t d[4] = {1, 1, 1, 1}, one = 1;
        TAPE_BLOCK_IO(&U20, &V, &one, v.data(), &ignored, t.data(), &nints, d, &wr, &nints);
    }
    std::vector<double> A(nreals), B(nreals), D(p.n);
    std::vector<int32_t> IA(nints), IB(nints);
    const int32_t r = p.n, one = 1, m3 = 3, m4 = 4, m5 = 5;
    BLOCK_SKYLINE_SOLVE(A.data(), B.data(), D.data(), IA.data(), IB.data(), &U20, &R, &S, &r, &r,
                        &nb, &one, &nreals, &nints, &m3);
    BLOCK_SKYLINE_SOLVE(A.data(), B.data(), D.data(), IA.data(), IB.data(), &U20, &V, &S, &r, &r,
                        &nb, &one, &nreals, &nints, &m4);
    BLOCK_SKYLINE_SOLVE(A.data(), B.data(), D.data(), IA.data(), IB.data(), &U20, &V, &S, &r, &r,
                        &nb, &one, &nreals, &nints, &m5);
    std::vector<double> x(nints);
    std::vector<int32_t> t(nints);
    int32_t d[4], rd = 1;
    TAPE_BLOCK_IO(&U20, &V, &one, x.data(), &ignored, t.data(), &nints, d, &rd, &nints);
    for (int i = 0; i < p.n; ++i)
        ASSERT_EQ(x[i], ref[i]) << i;
}

} // namespace
