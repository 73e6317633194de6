// A plate through the mesh generator, the FE calculation and the design module under six load
// cases: the envelope of an extremisation against a brute force over every combination its rule
// allows (EN 1990 6.10 and 6.10a/b, DIN 1055-100 with DIN 1045-1), the design alike at the nodes
// that the loads make alike, and the gap between the design of the envelope and the design of
// every combination, which load collectives close.
#include "combinations.h"
#include "design_run.h"

#include "../../stbem/tests/handbend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using combinations::Collectives;
using combinations::Combination;
using combinations::Verification;

// An area load of a load case (kN/m2, +Z: downwards) on the whole plate or on the rectangle
// x0 .. x1, y0 .. y1 of it.
struct Area_Load {
    double q;
    bool whole;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The example plate of the design tests (4 m x 4 m, h = 0.20 m, E = 3e7 kN/m2, nu = 0.2) on its
// four edges, held in z along them (the corners held down), meshed at 0.25 m (289 nodes).
struct PlateChain : designtest::Example_Chain {
    PlateChain() : Example_Chain("nwquad", "uvnwplate") {}

    // The calculation input: the net at 0.25 m, the load cases and, in place of the example's
    // actions, the given actions block and verifications.
    void input(const std::vector<std::vector<Area_Load>>& cases, const std::string& actions,
               const std::string& verifications) {
        std::string in = fetest::replaced(file("NWQDXXUV.EIN"), "ELSIZE\n1\n1.000000", "ELSIZE\n1\n0.500000");
        // Per load case: the loads on the whole position (type 6, in Z), then the partial areas
        // (polygons of their corners, each closed by a record 0).
        std::string loads = "LASTEINGABE\n";
        char buf[200];
        for (size_t i = 0; i < cases.size(); ++i) {
            std::snprintf(buf, sizeof buf, "%5zu%5zu%5zu%40s\n", i + 1, i + 1, i + 1, "");
            loads += buf;
            for (const Area_Load& a : cases[i])
                if (a.whole) {
                    std::snprintf(buf, sizeof buf, "    1    6%10.4f\n", a.q);
                    loads += buf;
                }
            loads += "0\n";
            for (const Area_Load& a : cases[i]) {
                if (a.whole) continue;
                const double corners[4][2] = {{a.x0, a.y0}, {a.x1, a.y0}, {a.x1, a.y1}, {a.x0, a.y1}};
                for (int k = 0; k < 4; ++k) {
                    // A corner at the origin is given as the plate's point 1 (a corner record
                    // of x = y = z = 0 names a point of the input).
                    const bool origin = corners[k][0] == 0 && corners[k][1] == 0;
                    std::snprintf(buf, sizeof buf, "%5d%10.4f%10.4f%5d%10.4f%5d%10.4f%5d%10.4f%5d%10.4f\n",
                                  origin ? 1 : 101 + k, corners[k][0], corners[k][1], 6, a.q, 0, 0.0, 0, 0.0, 0, 0.0);
                    loads += buf;
                }
                loads += "    0\n";
            }
            loads += "   -1\n-1 /\n-1\n-1\n";
        }
        loads += "-1\n\n";
        put("NWQDXXUV.EIN", designtest::With_Loads_And_Actions(in, loads, actions, verifications));
    }
    // The position as the reinforced-concrete plate of the design tests (C30/37, B500, d = 17 cm
    // in direction 1 and 16 cm in direction 2) in the option layout of the verifications' code,
    // and for EN 1992-1-1 the national annex of the component; the detail point at x = 2.00,
    // y = 1.25.
    void options(int layout, const char* annex) {
        put("NWQDXXQZ.EIN",
            designtest::With_Detail_Point(areainputs::With_Concrete_Plate(file("NWQDXXQZ.EIN"), false, layout), 2.0, 1.25));
        if (annex) designtest::Copy_Annex(dir, "NWQD", annex);
    }
    void chain() {
        designtest::Run_Chain(dir, "NWQD");
        if (HasFatalFailure()) return;
        ASSERT_NE(file("NWQD.RTI").find("STAT 1"), std::string::npos) << file("NWQDnw.erf");
    }
    // The nodes of sys1.xtr: their x and y.
    struct Node {
        double x, y;
    };
    std::vector<Node> nodes() {
        const std::string sys = file("NWQDsys1.xtr");
        int32_t head[4];
        std::memcpy(head, sys.data(), 16);
        std::vector<Node> out;
        for (int k = 0; k < head[1]; ++k) {
            float x, y;
            std::memcpy(&x, sys.data() + 16 + 12 * k + 4, 4);
            std::memcpy(&y, sys.data() + 16 + 12 * k + 8, 4);
            out.push_back({x, y});
        }
        return out;
    }
    // The summary layer of a verification (0-based): per node the 36 FE values of both sides,
    // then the design values (0 to 3 the totals a_s1o, a_s2o, a_s1u, a_s2u).
    std::vector<std::vector<double>> summary(int verification) {
        char name[32];
        std::snprintf(name, sizeof name, "NWQDT%03d.TLX", verification);
        return designtest::layer_rows(file(name), 69);
    }
};

// The actions: G, the imposed load Q with its two load cases Q1a and Q1b as alternatives, snow
// S, wind W with W+ and W- as alternatives.
const char* const kActions = "EINWIRK\n 4 /\n 1 0 0 1 'G' /\n 2 1 0 2 'Q' /\n 3 1 0 3 'S' /\n 4 1 0 4 'W' /\n\n"
                             "LOADCASES\n 6 /\n 1 0 1 0 'G' 0 /\n 2 1 2 1 'Q1a' 0 /\n 3 1 2 1 'Q1b' 0 /\n"
                             " 4 0 3 1 'S' 0 /\n 5 2 4 1 'W+' 0 /\n 6 2 4 1 'W-' 0 /\n\n"
                             "LOADBOXES\n 0 /\n\nALTGROUPS\n 2 /\n 1 'Nutzlast'\n 2 'Wind'\n -1\n";

// The rules by actions (file order psi_dom, psi_sub, gamma_sup, gamma_inf): psi_0 of the imposed
// load 0.7, of snow 0.5, of wind 0.6.
const char* const kRule610 = "    1 1 4 'EN 1990 (6.10)' /\n"
                             "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                             "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                             "        3 1.000000 0.500000 1.500000 0.000000 /\n"
                             "        4 1.000000 0.600000 1.500000 0.000000 /\n";
const char* const kRule610ab = "    2 1 0 'EN 1990 (6.10a/b)' 2 /\n 2 /\n"
                               "    21 1 4 '6.10a' 0 /\n"
                               "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                               "        2 0.700000 0.700000 1.500000 0.000000 /\n"
                               "        3 0.500000 0.500000 1.500000 0.000000 /\n"
                               "        4 0.600000 0.600000 1.500000 0.000000 /\n"
                               "    22 1 4 '6.10b' 0 /\n"
                               "        1 1.000000 1.000000 1.150000 1.000000 /\n"
                               "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                               "        3 1.000000 0.500000 1.500000 0.000000 /\n"
                               "        4 1.000000 0.600000 1.500000 0.000000 /\n /\n";
const char* const kRuleDin = "    1 1 4 'DIN 1055-100' /\n"
                             "        1 1.000000 1.000000 1.350000 1.000000 /\n"
                             "        2 1.000000 0.700000 1.500000 0.000000 /\n"
                             "        3 1.000000 0.500000 1.500000 0.000000 /\n"
                             "        4 1.000000 0.600000 1.500000 0.000000 /\n";

const std::vector<combinations::Variable> kVariables = {{{1, 2}, 0.7}, {{3}, 0.5}, {{4, 5}, 0.6}};

// The loads: G 7 kN/m2, Q1a and Q1b 5 kN/m2 on the left (x < 2) and the right half (mirror
// images about x = 2), S 1 kN/m2, W+ 0.8 kN/m2 of pressure and W- 1.2 kN/m2 of suction. Every
// load case is symmetric about y = 2, G, S and W also about x = 2: on the line x = 2 their m_xy
// is the FE's round-off, Q1a's and Q1b's are equal and opposite.
const std::vector<std::vector<Area_Load>> kLoads = {
    {{7.0, true}},
    {{5.0, false, 0, 0, 2, 4}},
    {{5.0, false, 2, 0, 4, 4}},
    {{1.0, true}},
    {{0.8, true}},
    {{-1.2, true}},
};

// Orthogonal reinforcement in x and y of a plate (the system's transformation of the moments to
// its faces, Wood-Armer): per face the moment the bars of a direction carry, both directions
// m + |m_xy| while neither takes less than -|m_xy|, else the other m + m_xy^2 / |m| and that
// direction none. The bottom face from (m_xx, m_yy, m_xy), the top from their opposites. In the
// order 1o, 2o, 1u, 2u of the design values.
std::vector<double> Face_Moments(double mx, double my, double mxy) {
    const double t = std::fabs(mxy);
    auto face = [t](double m1, double m2, double* a1, double* a2) {
        if (m1 >= -t && m2 >= -t) *a1 = m1 + t, *a2 = m2 + t;
        else if (m1 < -t) *a1 = 0, *a2 = std::max(0.0, m2 + t * t / -m1);
        else *a2 = 0, *a1 = std::max(0.0, m1 + t * t / -m2);
    };
    std::vector<double> m(4);
    face(-mx, -my, &m[0], &m[1]);
    face(mx, my, &m[2], &m[3]);
    return m;
}

// One code of the chain: its verification kind and option layout, its annex, f_cd and its rules
// (extremisation and the combinations it allows).
struct Code_Case {
    const char* name;
    int kind, layout;
    const char* annex;
    double fcd; // alpha_cc f_ck / 1.5: EN with the recommended alpha_cc = 1.0, DIN 1045-1 0.85
    std::vector<std::pair<const char*, std::vector<Combination>>> rules;
};

// The plate under every rule of a code: per rule one verification by extremisation and one of
// every combination as a load collective (C30/37, B500, no minimum reinforcement, so that the
// steel is the statics'). Checked at every node:
// (1) the envelope layer of the extremisation: min and max of u_z, m_xx, m_yy, m_xy equal a
//     brute force over every combination the rule allows, from the load-case results the FE
//     calculation wrote;
// (2) the design of the envelope is the same at the nodes the loads make alike (mirror images
//     about x = 2 with Q1a and Q1b exchanged, about y = 2), among them (2.00, 1.25) and
//     (2.00, 2.75) on G's symmetry line, where G's m_xy is round-off of opposite signs;
// (3) the collectives reach the governing steel of every face within 1 %: the largest over every
//     combination of the face moment by Wood-Armer designed by hand as a rectangular block
//     (parabola-rectangle, the steel on its hardening line up to 25 per mille, d = 17 cm in
//     direction 1, 16 cm in direction 2); the envelope's design never exceeds it (its rows are
//     combinations), and its gap is measured. The bottom faces: 6.10 and DIN 0.6 % at most,
//     6.10a/b 2.0 ((1.50, 0.50): 0.982 against 1.002 cm2/m of 1.35 G + 1.05 Q1b + 0.75 S +
//     0.9 W+). The top faces of the corner regions: where the imposed load of the far half (Q1b
//     for a node left of x = 2) raises |m_xy| more than m_xx, a combination puts the top face in tension
//     that no component extreme does (the extremes of m_xy take the near half's load with its
//     larger m_xx): at (0.75, 0.75) 0.028 against 0.180 cm2/m of 1.35 G + 1.5 Q1b + 0.75 S +
//     0.9 W+ under 6.10 (0.172 under 6.10a/b, DIN as 6.10); 84 of the 578 top faces (6.10a/b
//     100) short by more than 1 %, by up to 0.15 cm2/m.
TEST_F(PlateChain, TheEnvelopeHoldsEveryCombinationsExtremesAndTheCollectivesTheirGoverningSteel) {
    const std::vector<Combination> c610 = combinations::Rule_610(6, 0, kVariables),
                                   c610ab = combinations::Rule_610ab(6, 0, kVariables);
    ASSERT_EQ(c610.size(), 68u);
    ASSERT_EQ(c610ab.size(), 104u);
    const Code_Case codes[] = {
        {"EN 1992-1-1", 41, 4, "Standard", 30 / 1.5, {{kRule610, c610}, {kRule610ab, c610ab}}},
        {"DIN 1045-1", 31, 1, nullptr, 0.85 * 30 / 1.5, {{kRuleDin, c610}}},
    };
    const double fyd = 500 / 1.15, ftd = 525 / 1.15;
    for (const Code_Case& code : codes) {
        SCOPED_TRACE(code.name);
        TearDown();
        SetUp();
        std::string verifications = "#NACHWEISE\n";
        int number = 0;
        for (const auto& [rule, all] : code.rules) {
            verifications += Verification(++number, code.kind, "Extremierung", 1, 0, "0 0 0", rule);
            verifications += Verification(++number, code.kind, "Kollektive", 0, int(all.size()), "0 0 0", Collectives(all));
        }
        verifications += " 0 /\n";
        input(kLoads, kActions, verifications);
        options(code.layout, code.annex);
        chain();
        if (HasFatalFailure()) return;
        const std::vector<Node> at = nodes();
        ASSERT_EQ(at.size(), 289u);
        const int n = int(at.size());
        std::map<std::pair<int, int>, int> grid; // node by its place in quarters of a metre
        for (int p = 0; p < n; ++p) grid[{int(std::lround(4 * at[size_t(p)].x)), int(std::lround(4 * at[size_t(p)].y))}] = p;
        ASSERT_EQ(grid.size(), 289u);
        const std::string results = file("NWQDlfr1.xtr");
        std::vector<std::vector<double>> lc(6);
        for (int l = 0; l < 6; ++l)
            for (int p = 0; p < n; ++p)
                for (int j = 0; j < 18; ++j) lc[size_t(l)].push_back(designtest::raw_value(results, l + 1, p, j));
        auto value = [&](const Combination& k, int p, int j) {
            double v = 0;
            for (int l = 0; l < 6; ++l) v += k[size_t(l)] * lc[size_t(l)][size_t(18 * p + j)];
            return v;
        };
        for (size_t r = 0; r < code.rules.size(); ++r) {
            const std::vector<Combination>& all = code.rules[r].second;
            SCOPED_TRACE(code.rules[r].first);
            // (1) The envelope layer (per node the minimum side of 16 components, then the
            // maximum side) against the brute force.
            char name[32];
            std::snprintf(name, sizeof name, "NWQDX%03zu.TLX", r);
            const auto envelope = designtest::layer_rows(file(name), 69);
            ASSERT_EQ(int(envelope.size()), n);
            for (int j : {2, 9, 10, 11}) {
                double largest = 0;
                for (int p = 0; p < n; ++p)
                    for (const Combination& k : all) largest = std::max(largest, std::fabs(value(k, p, j)));
                for (int p = 0; p < n; ++p) {
                    double low = 1e300, high = -1e300;
                    for (const Combination& k : all) low = std::min(low, value(k, p, j)), high = std::max(high, value(k, p, j));
                    EXPECT_NEAR(envelope[size_t(p)][size_t(j)], low, 1e-5 * std::fabs(low) + 1e-6 * largest) << j << " " << p;
                    EXPECT_NEAR(envelope[size_t(p)][size_t(16 + j)], high, 1e-5 * std::fabs(high) + 1e-6 * largest)
                        << j << " " << p;
                }
            }
            const auto designed = summary(int(2 * r)), collected = summary(int(2 * r + 1));
            ASSERT_EQ(int(designed.size()), n);
            ASSERT_EQ(int(collected.size()), n);
            // (3, first) The governing steel of every face and node by hand.
            std::vector<std::vector<double>> governing(size_t(n), std::vector<double>(4, 0.0));
            for (int p = 0; p < n; ++p)
                for (const Combination& k : all) {
                    const std::vector<double> m = Face_Moments(value(k, p, 9), value(k, p, 10), value(k, p, 11));
                    for (int f = 0; f < 4; ++f)
                        if (m[size_t(f)] > 0.001)
                            governing[size_t(p)][size_t(f)] =
                                std::max(governing[size_t(p)][size_t(f)],
                                         Hand_As(1.0, f % 2 ? 0.16 : 0.17, m[size_t(f)], code.fcd, fyd, ftd, 200000, 25));
                }
            // (2) Alike at the mirror nodes. On G's symmetry line its m_xy is round-off, of
            // opposite signs at (2.00, 1.25) and (2.00, 2.75), Q1a's is not; there the envelope
            // designs the governing steel of the bottom faces.
            for (int p = 0; p < n; ++p) {
                const int gx = int(std::lround(4 * at[size_t(p)].x)), gy = int(std::lround(4 * at[size_t(p)].y));
                for (int q : {grid.at({16 - gx, gy}), grid.at({gx, 16 - gy})})
                    for (int f = 0; f < 4; ++f)
                        EXPECT_NEAR(designed[size_t(p)][size_t(36 + f)], designed[size_t(q)][size_t(36 + f)], 1e-9)
                            << "face " << f << " at " << at[size_t(p)].x << " " << at[size_t(p)].y;
            }
            const int low = grid.at({8, 5}), high = grid.at({8, 11});
            const double g_low = lc[0][size_t(18 * low + 11)], g_high = lc[0][size_t(18 * high + 11)];
            EXPECT_LT(std::fabs(g_low), 1e-9);
            EXPECT_LT(std::fabs(g_high), 1e-9);
            EXPECT_GT(std::fabs(lc[1][size_t(18 * low + 11)]), 0.1);
            for (int p : {low, high})
                for (int f : {2, 3}) {
                    const double g = governing[size_t(p)][size_t(f)];
                    EXPECT_GT(g, 1.0);
                    EXPECT_NEAR(designed[size_t(p)][size_t(36 + f)], g, 0.01 * g) << "face " << f << ", node " << p;
                }
            // (3) The collectives reach the governing steel, the envelope stays below it: the
            // bottom faces within 2.5 %, the top faces short by up to 0.2 cm2/m.
            double bottom_gap = 0, top_short = 0;
            int top_faces = 0;
            for (int p = 0; p < n; ++p)
                for (int f = 0; f < 4; ++f) {
                    const double g = governing[size_t(p)][size_t(f)], c = collected[size_t(p)][size_t(36 + f)],
                                 e = designed[size_t(p)][size_t(36 + f)];
                    // The layer holds three decimals.
                    EXPECT_NEAR(c, g, 0.01 * g + 0.0015) << "collectives, face " << f << " at " << at[size_t(p)].x << " "
                                                         << at[size_t(p)].y;
                    EXPECT_LE(e, g + 0.01 * g + 0.0015) << "envelope, face " << f << " at " << at[size_t(p)].x << " "
                                                        << at[size_t(p)].y;
                    if (f >= 2 && g > 0.05) bottom_gap = std::max(bottom_gap, 1 - e / g);
                    if (f < 2 && g - e > 0.01 * g + 0.0015) ++top_faces, top_short = std::max(top_short, g - e);
                }
            EXPECT_LT(bottom_gap, 0.025);
            EXPECT_GT(top_faces, 0);
            EXPECT_LT(top_short, 0.2);
            // The corner region's top face, (0.75, 0.75): by hand 0.18 cm2/m under 6.10 (0.17
            // under 6.10a/b), the envelope 0.028.
            const int corner = grid.at({3, 3});
            EXPECT_GT(governing[size_t(corner)][0], 0.15);
            EXPECT_LT(designed[size_t(corner)][36], 0.05);
        }
    }
}

// The design on G's line of symmetry does not hang on the sign of G's round-off there. The
// loads of the plate above with Q1b a uniform 3 kN/m2 on the whole plate in place of the right
// half: on the line x = 2 the m_xx of Q1b is then the larger (the half's 5 kN/m2 act there as
// 2.5 on the whole), its m_xy 0, so that the extreme rows of m_xy, which take Q1a with its m_xy,
// govern where |m_xy| is large against m_xx, near the edges y = 0 and y = 4: at (2.00, 0.25) by
// hand the bottom face of direction 1 needs 1.35 G + 1.5 Q1a + 0.75 S + 0.9 W+, which the maximum
// of m_xy is. G's m_xy there is round-off (1e-13). Turned to the opposite sign at every node of
// the line in the load-case results the FE calculation wrote, the design module run once more
// designs every node as before. (Where the minimum of m_xy governs, at (2.00, 3.75), the tie of
// G's zero share gives it its favourable factor, as the minimum takes it: 1.0 G, below the 1.35 G
// of the governing combination.)
TEST_F(PlateChain, TheDesignOnGsLineOfSymmetryDoesNotHangOnTheSignOfGsRoundOff) {
    std::vector<std::vector<Area_Load>> loads = kLoads;
    loads[2] = {{3.0, true}};
    const std::vector<Combination> c610 = combinations::Rule_610(6, 0, kVariables);
    input(loads, kActions,
          "#NACHWEISE\n" + Verification(1, 41, "Extremierung", 1, 0, "0 0 0", kRule610) +
              Verification(2, 41, "Kollektive", 0, int(c610.size()), "0 0 0", Collectives(c610)) + " 0 /\n");
    options(4, "Standard");
    chain();
    if (HasFatalFailure()) return;
    const std::vector<Node> at = nodes();
    ASSERT_EQ(at.size(), 289u);
    const auto before = summary(0), collected = summary(1);
    ASSERT_EQ(before.size(), 289u);
    ASSERT_EQ(collected.size(), 289u);
    std::string results = file("NWQDlfr1.xtr");
    int32_t head[6];
    std::memcpy(head, results.data(), sizeof head);
    int line = 0, edge = -1, far = -1;
    for (int p = 0; p < 289; ++p) {
        if (std::fabs(at[size_t(p)].x - 2) > 1e-4) continue;
        if (std::fabs(at[size_t(p)].y - 0.25) < 1e-4) edge = p;
        if (std::fabs(at[size_t(p)].y - 3.75) < 1e-4) far = p;
        const size_t off = size_t(head[5]) + 8 * (size_t(p) * size_t(head[3]) + 11); // G, m_xy
        double v;
        std::memcpy(&v, results.data() + off, 8);
        ASSERT_LT(std::fabs(v), 1e-9) << at[size_t(p)].y;
        v = -v;
        std::memcpy(results.data() + off, &v, 8);
        ++line;
    }
    ASSERT_EQ(line, 17);
    ASSERT_GE(edge, 0);
    ASSERT_GE(far, 0);
    // The maximum of m_xy governs at (2.00, 0.25) and reaches the collectives; the minimum at
    // (2.00, 3.75) takes G at 1.0.
    EXPECT_NEAR(before[size_t(edge)][38], collected[size_t(edge)][38], 0.0015);
    EXPECT_LT(before[size_t(far)][38], 0.9 * collected[size_t(far)][38]);
    put("NWQDlfr1.xtr", results);
    ASSERT_EQ(designtest::run(dir, {"NWQDXXUV.000"}), 0) << file("NWQDnw.erf");
    const auto after = summary(0);
    ASSERT_EQ(after.size(), 289u);
    for (int p = 0; p < 289; ++p)
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(after[size_t(p)][size_t(36 + f)], before[size_t(p)][size_t(36 + f)])
                << "face " << f << " at " << at[size_t(p)].x << " " << at[size_t(p)].y;
}

} // namespace
