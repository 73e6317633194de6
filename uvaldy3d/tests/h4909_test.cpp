// The eigen solver on small problems: the packed generalised Jacobi against an independent
// solution (Cholesky reduction and the classical symmetric Jacobi written here), and the
// subspace iteration on a fixed-fixed spring chain against its closed-form eigenvalues.
#include "calc_fixture.h"
#include "dense_reference.h"
#include "duvidev/h4909.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fetest::Matrix;
using fetest::packed;
using fetest::pair_matrix;
using fetest::reference_eigenvalues;

TEST(H4801, AgreesWithIndependentSolutionAndNormalisesVectors) {
    for (int n : {1, 2, 3, 5, 8}) {
        const Matrix A = pair_matrix(n, 1, 4.0), B = pair_matrix(n, 2, 6.0);
        std::vector<double> a = packed(A), b = packed(B), x(n * n), l(n), d(n);
        int32_t sweeps = 0;
        double info[3];
        ASSERT_EQ(H4801(a.data(), b.data(), x.data(), l.data(), d.data(), n, 1e-12, 30, &sweeps,
                        info),
                  0)
            << n;
        std::vector<double> sorted = l;
        std::sort(sorted.begin(), sorted.end());
        const std::vector<double> ref = reference_eigenvalues(A, B);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(sorted[i], ref[i], 1e-9 * std::fabs(ref[i])) << n << " " << i;
        if (n == 1) continue;
        // Each column: A x = l B x and x^T B x = 1 on the original matrices.
        for (int j = 0; j < n; ++j) {
            double xBx = 0.0;
            for (int r = 0; r < n; ++r) {
                double Ax = 0.0, Bx = 0.0;
                for (int c = 0; c < n; ++c) {
                    Ax += A[r][c] * x[j * n + c];
                    Bx += B[r][c] * x[j * n + c];
                }
                EXPECT_NEAR(Ax, l[j] * Bx, 1e-8) << n << " " << j;
                xBx += x[j * n + r] * Bx;
            }
            EXPECT_NEAR(xBx, 1.0, 1e-9);
        }
    }
}

TEST(H4801, ReportsSweepsThatRunOutAndNonPositiveDiagonals) {
    const int n = 6;
    const Matrix A = pair_matrix(n, 3, 3.0), B = pair_matrix(n, 4, 5.0);
    std::vector<double> a = packed(A), b = packed(B), x(n * n), l(n), d(n);
    int32_t sweeps = 0;
    double info[3];
    EXPECT_EQ(H4801(a.data(), b.data(), x.data(), l.data(), d.data(), n, 1e-6, 1, &sweeps, info),
              1);
    EXPECT_EQ(sweeps, 1);
    Matrix Z = A;
    Z[2][2] = -1.0;
    a = packed(Z), b = packed(B);
    EXPECT_EQ(H4801(a.data(), b.data(), x.data(), l.data(), d.data(), n, 1e-6, 12, &sweeps, info),
              509);
    EXPECT_EQ(info[0], 3.0);
    EXPECT_EQ(info[1], -1.0);
}

// Chain of n masses m between two fixed ends, springs k: lambda_j = 4 k / m sin^2(j pi / (2(n+1))).
struct Chain {
    explicit Chain(int count) : n(count) {}
    int n;
    double k = 1000.0, m = 2.0;
    std::map<int32_t, std::vector<double>> slots;
    int solves = 0;
    Eigen_Store store() {
        Eigen_Store s;
        s.read_mass = [this](std::vector<double>& v) { v.assign(n, m); };
        s.read_diag = [this](std::vector<double>& v) { v.assign(n, k); }; // any non-zero pivots
        s.read_slot = [this](int32_t i, std::vector<double>& v) { v = slots.at(i); };
        s.write_slot = [this](int32_t i, const std::vector<double>& v) { slots[i] = v; };
        s.solve = [this](std::vector<double>& v) { // tridiagonal 2k, -k
            ++solves;
            std::vector<double> c(n), d(v);
            double b = 2 * k;
            c[0] = -k / b;
            d[0] /= b;
            for (int i = 1; i < n; ++i) {
                b = 2 * k + k * c[i - 1];
                c[i] = -k / b;
                d[i] = (d[i] + k * d[i - 1]) / b;
            }
            for (int i = n - 2; i >= 0; --i)
                d[i] -= c[i] * d[i + 1];
            v = d;
        };
        return s;
    }
    double exact(int j) const {
        const double s = std::sin(j * std::numbers::pi / (2.0 * (n + 1)));
        return 4 * k / m * s * s;
    }
};

TEST(SubspaceEigen, ChainEigenpairsInBothScalings) {
    Chain c(40);
    const Eigen_Outcome out = Subspace_Eigen(c.store(), c.n, 3, 0);
    ASSERT_EQ(out.status, 0);
    ASSERT_EQ(out.eigv.size(), 6u); // q = min(3 + 8, 6)
    EXPECT_TRUE(out.converged);
    for (int j = 1; j <= 3; ++j)
        EXPECT_NEAR(out.eigv[j - 1], c.exact(j), 1e-6 * c.exact(j)) << j;
    for (int j = 1; j < 6; ++j)
        EXPECT_LE(out.eigv[j - 1], out.eigv[j]);
    for (int i = 1; i <= 6; ++i) {
        const std::vector<double>& x = c.slots.at(i);
        const std::vector<double>& y = c.slots.at(6 + i);
        double G = 0.0;
        for (int k = 0; k < c.n; ++k) {
            G += c.m * x[k] * x[k];
            EXPECT_NEAR(y[k], out.eigv[i - 1] * x[k], 1e-12 * std::fabs(y[k]) + 1e-15);
        }
        EXPECT_NEAR(G, 1.0 / out.eigv[i - 1], 1e-9 / out.eigv[i - 1]) << i;
    }
}

TEST(SubspaceEigen, CountsAndLimits) {
    struct Row {
        int32_t p, q, want_p, want_q;
    } rows[] = {{0, 0, 1, 2}, {1, 0, 1, 2}, {10, 0, 10, 18}, {2, 5, 2, 5}};
    for (const Row& r : rows) {
        int32_t p = r.p, q = r.q;
        Eigen_Counts(&p, &q);
        EXPECT_EQ(p, r.want_p);
        EXPECT_EQ(q, r.want_q);
    }
    // Fewer freedoms with mass than iteration vectors.
    Chain c(5);
    Eigen_Store s = c.store();
    s.read_mass = [](std::vector<double>& v) { v.assign(5, 0.0), v[2] = 1.0; };
    const Eigen_Outcome out = Subspace_Eigen(s, 5, 1, 2);
    EXPECT_EQ(out.status, 508);
    EXPECT_EQ(out.info[0], 1.0);
    EXPECT_EQ(c.solves, 0);
}

TEST(SubspaceEigen, MaxitrReachedReturnsOneMoreIterationFlagged) {
    // Diagonal stiffness 1 + 0.001 i, unit masses, p = q = 2: the second value converges at
    // the rate 1.001 / 1.002 per iteration and cannot reach EIGTOL within MAXITR = 10.
    const int32_t n = 50;
    std::map<int32_t, std::vector<double>> slots;
    Eigen_Store s;
    s.read_mass = [](std::vector<double>& v) { v.assign(n, 1.0); };
    s.read_diag = [](std::vector<double>& v) {
        v.resize(n);
        for (int32_t i = 0; i < n; ++i)
            v[i] = 1.0 + 0.001 * i;
    };
    s.read_slot = [&](int32_t i, std::vector<double>& v) { v = slots.at(i); };
    s.write_slot = [&](int32_t i, const std::vector<double>& v) { slots[i] = v; };
    s.solve = [](std::vector<double>& v) {
        for (int32_t i = 0; i < n; ++i)
            v[i] /= 1.0 + 0.001 * i;
    };
    const Eigen_Outcome out = Subspace_Eigen(s, n, 2, 2);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.maxitr, 10);
    EXPECT_FALSE(out.converged);
    EXPECT_EQ(out.iterations, 11);
    EXPECT_GT(out.rmax, EIGTOL);
    EXPECT_NEAR(out.eigv[0], 1.0, 1e-12); // the unit start vector at the softest freedom is exact
    EXPECT_LE(out.eigv[0], out.eigv[1]);
    EXPECT_GT(out.eigv[1], 1.001);
}

using EigenTrace = fetest::Calc_Run;

// Numbers of a protocol line after its first n characters.
std::vector<double> numbers(const std::string& line, size_t n) {
    std::istringstream in(line.substr(std::min(n, line.size())));
    std::vector<double> v;
    for (double x; in >> x;)
        v.push_back(x);
    return v;
}

TEST_F(EigenTrace, TheTraceNamesTheCallersPlacesAndTheSolversValues) {
    // The chain of four masses m = 2 between springs k = 1000, one value to converge with two
    // vectors. Start: x1 = K^-1 M 1 = m/k (2, 3, 3, 2) (the chain's K^-1 1 = i (5 - i) / 2 / k),
    // so the first projected pair is A(1,1) = (M 1) . x1 = 0.04, B(1,1) = m x1 . x1 = 2.08e-4;
    // equal ratios of mass to pivot choose freedom 2 for the second vector (the later equal
    // value in the first window of NEQ - NEQ / q = 2 freedoms).
    Chain c(4);
    Eigen_Store s = c.store();
    s.trace = true;
    for (int k = 0; k < 23; ++k)
        s.trace_args[k] = 101 + k;
    Eigen_Outcome out;
    const std::string text = protocol_of("trace.txt", [&] { out = Subspace_Eigen(s, 4, 1, 2); });
    ASSERT_EQ(out.status, 0);
    const std::vector<std::string> l = lines(text);
    ASSERT_GT(l.size(), 20u);
    // the head: four texts, each with the caller's values in its order
    const char* heads[4] = {"ABAND,BBAND,MASSE,DIAG,MAXA,MHT,ITAPE",
                            "SABAND,SZMASS,SBBAND,SZDIAG,SZMAXA,SZMHT",
                            "NEQ,NBLK,MAXT,MAXC,LRFA,RFA,NFREQ,NITER", "SZEIGW,SZKNOT"};
    const int counts[4] = {7, 6, 8, 2};
    for (int h = 0, at = 101; h < 4; at += counts[h], ++h) {
        EXPECT_NE(l[2 * h].find(heads[h]), std::string::npos) << l[2 * h];
        const std::vector<double> v = numbers(l[2 * h + 1], 0);
        ASSERT_EQ(v.size(), size_t(counts[h])) << l[2 * h + 1];
        for (int k = 0; k < counts[h]; ++k)
            EXPECT_EQ(v[k], at + k);
    }
    // the pivots under the caller's DIAG (104), read from SZDIAG (111)
    EXPECT_EQ(numbers(l[8], 16), (std::vector<double>{104, 111})) << l[8];
    EXPECT_EQ(l[10], " diag Index     104 Zeilen       4 Spalten       1");
    auto find = [&](const std::string& key, size_t from = 0) {
        for (size_t i = from; i < l.size(); ++i)
            if (l[i].find(key) != std::string::npos) return i;
        return l.size();
    };
    const size_t t = find(" TTTT Index");
    ASSERT_LT(t + 1, l.size());
    EXPECT_EQ(numbers(l[t + 1], 0), (std::vector<double>{0, 2}));
    // iteration 1 with SABAND and SBBAND, then the Jacobi's first pair and its quotient
    const size_t it = find("h4906,iteration===>");
    ASSERT_LT(it, l.size());
    EXPECT_EQ(numbers(l[it], 20), (std::vector<double>{1, 108, 110}));
    const size_t j = find(" h4801:", it);
    ASSERT_LT(j + 1, l.size());
    const std::vector<double> first = numbers(l[j], 7), ratio = numbers(l[j + 1], 7);
    ASSERT_EQ(first.size(), 3u) << l[j];
    EXPECT_EQ(first[0], 1);
    EXPECT_NEAR(first[1], 0.04, 1e-12);
    EXPECT_NEAR(first[2], 2.08e-4, 1e-15);
    ASSERT_EQ(ratio.size(), 2u) << l[j + 1];
    EXPECT_NEAR(ratio[1], 0.04 / 2.08e-4, 1e-7);
    // the second iteration names the records of slot 1 of both sets
    const size_t sz = find("iszr,jszr......");
    ASSERT_LT(sz, l.size());
    EXPECT_EQ(numbers(l[sz], 16), (std::vector<double>{1, 110, 116}));
    // at the end every eigenvalue, as the solver answers them
    size_t om = find("omqu.....");
    for (int i = 1; i <= 2; ++i, om = find("omqu.....", om + 1)) {
        ASSERT_LT(om, l.size());
        const std::vector<double> v = numbers(l[om], 10);
        ASSERT_EQ(v.size(), 2u) << l[om];
        EXPECT_EQ(v[0], i);
        EXPECT_NEAR(v[1], out.eigv[i - 1], 1e-9 * out.eigv[i - 1]);
    }
    EXPECT_NEAR(out.eigv[0], c.exact(1), 1e-6 * c.exact(1));
    // without the switch nothing is written, and the answers are the same
    s.trace = false;
    Chain d(4);
    Eigen_Store quiet = d.store();
    Eigen_Outcome again;
    EXPECT_EQ(protocol_of("quiet.txt", [&] { again = Subspace_Eigen(quiet, 4, 1, 2); }), "");
    EXPECT_EQ(again.eigv, out.eigv);
}

} // namespace
