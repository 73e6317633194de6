// The cracked-state iteration through the program: a simply supported one-way strip of
// reinforced concrete (5.0 x 1.0 m, h = 0.20 m, nu = 0, C30/37, 5 cm2/m at d = 0.17 m in x)
// as a shell system with check-point records of its nodes, in the second pass. Midspan
// deflections against the closed forms of the uncracked and the fully cracked section,
// equilibrium of the load with the support reactions, the convergence lines and the warnings.
#include "fe_test_util.h"
#include "system_data.h"
#include "zst2_records.h"

#include "cracked_options.h"

#include "stbcode.h"
#include "workfile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sched.h>
#include <string>
#include <vector>

namespace {

constexpr double L = 5.0, B = 1.0, H = 0.20, D = 0.17, AS = 5e-4, EC = 33e6, ES = 2e8;
constexpr int NX = 20;

struct CrackedStrip : fetest::Component_Folder {
    // The strip under q (kN/m2) in each load case: lumped node forces on the (rows + 1) x (NX + 1)
    // nodes.
    fetest::Model strip(const std::vector<double>& q) {
        fetest::Model m;
        m.ndof = 6;
        fetest::Rectangle_Mesh(m, 4, L, B, NX, rows, EC, 0.0, H, 0.0);
        for (const auto& n : m.nodes) {
            if (n.x == 0) m.supports.push_back({n.id, {-1, n.y == 0 ? -1.0 : 0.0, -1, 0, 0, 0}});
            if (std::fabs(n.x - L) < 1e-9) m.supports.push_back({n.id, {0, 0, -1, 0, 0, 0}});
        }
        for (size_t c = 0; c < q.size(); ++c) {
            const int lc = int(c) + 1;
            for (const auto& n : m.nodes) {
                const bool end = n.x == 0 || std::fabs(n.x - L) < 1e-9;
                const bool side = n.y == 0 || std::fabs(n.y - B) < 1e-9;
                const double P = q[c] * (L / NX) * (B / rows) * (end ? 0.5 : 1.0) * (side ? 0.5 : 1.0);
                m.load(0, n.id, lc, 10, {0, 0, -P, 0, 0, 0});
            }
            m.sums.push_back({0, 0, -q[c] * L * B});
        }
        return m;
    }
    // The check-point record of every node: reinforced concrete with cracked-state data under
    // the Eurocode layout, C30/37, B 500 (E_s = 200 000), 5 cm2/m at 3 cm cover along x in the
    // lower layer, deflection limit 20 mm.
    void records(int nodes) {
        const int layout = Design_Code_Of_Check_Number(48).codeId;
        Record r;
        r.I[0] = 3;
        r.I[11] = 1;
        int c30 = -1;
        for (int p = 0; p < 60 && c30 < 0; ++p) {
            int32_t light = 0;
            if (Get_Unified_Concrete_Class(p, 1, &light) == 9) c30 = p;
        }
        ASSERT_GE(c30, 0);
        Set_Int(r, layout, 27, c30);
        // A B 500 steel of E_s = 200 000 in the catalogue of the check kind.
        const int catalogue = Design_Code_Of_Check_Number(48).catalogue;
        int steel = -1;
        for (int p = 0; p < 60 && steel < 0; ++p)
            if (Get_Unified_Steel_Grade(p, catalogue) == 3) steel = p;
        ASSERT_GE(steel, 0);
        Set_Int(r, layout, 28, steel);
        r.F[1] = 0, r.F[2] = 90, r.F[3] = 0, r.F[4] = 90;
        r.F[15] = float(area);
        for (int k = 0; k < 4; ++k) r.F[10 + k] = 3.0f;
        r.I[73] = linear ? 1 : 0;
        r.F[90] = 20.0f;
        ASSERT_TRUE(Set_Work_Folder("ABCD"));
        fetest::spit(Work_Path("nwp1.xtr"), Bytes(std::vector<Record>(size_t(nodes), r)));
    }
    // Runs the second pass on the strip with the load-case lines; the results file.
    fetest::Results run_strip(const std::vector<double>& q, const std::string& cases,
                              const std::string& blocks = "") {
        fetest::Model m = strip(q);
        records(int(m.nodes.size()));
        std::string text = fetest::With_Nit(m, 100);
        const size_t at = text.find("LAST\n");
        text.insert(at, "LFTX\n" + cases + " -1 /\n" + blocks);
        fetest::spit(dir + "/ABCDXXUV.000", text);
        last_text = text;
        status = run({"ABCDXXUV.000", "2"}, "stdout.txt");
        midspan = 0;
        fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        midspan = r.node_at(L / 2, 0);
        return r;
    }
    int status = -1, midspan = 0, rows = 1;
    bool linear = false;
    double area = 5.0; // cm2/m
    std::string last_text;
};

// The set of the first processor of all.
const cpu_set_t& First_Processor(const cpu_set_t& all) {
    static cpu_set_t first;
    CPU_ZERO(&first);
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) {
            CPU_SET(c, &first);
            break;
        }
    return first;
}

// Midspan deflection 5 q L^4 / (384 EI), mm.
double Beam(double q, double EI) { return 5 * q * std::pow(L, 4) / (384 * EI) * 1000; }

// The transformed sections by hand (alpha_e = Es / Ec; the concrete of the section runs through
// the bars).
double EI_Uncracked(double E = EC) {
    const double a = ES / E, A = B * H + a * AS;
    const double z = (B * H * H / 2 + a * AS * D) / A; // from the top
    return E * (B * H * H * H / 12 + B * H * std::pow(H / 2 - z, 2) + a * AS * std::pow(D - z, 2));
}
double X_Cracked(double E = EC) {
    const double a = ES / E; // b x^2 / 2 = a As (d - x)
    return (-a * AS + std::sqrt(a * a * AS * AS + 2 * B * a * AS * D)) / B;
}
double EI_Cracked(double E = EC) {
    const double a = ES / E, x = X_Cracked(E);
    return E * (B * x * x * x / 3 + a * AS * std::pow(D - x, 2));
}

} // namespace

TEST_F(CrackedStrip, HandValuesOfTheSections) {
    EXPECT_NEAR(EI_Uncracked() / 1000, 22.48, 0.02);
    EXPECT_NEAR(EI_Cracked() / 1000, 2.256, 0.005);
    EXPECT_NEAR(X_Cracked(), 0.0292, 0.0001);
}

TEST_F(CrackedStrip, LinearCheckPointsGiveTheUncrackedPlate) {
    // Linear-elastic check points without reinforcement: the iteration ends at the elastic
    // strip of E_cm (C30/37: 33 000 MN/m2, EN 1992-1-1 Table 3.1), 5 q L^4 / (384 E I).
    linear = true, area = 0;
    const fetest::Results r = run_strip({4}, " 1 'Gleichlast' 1 1 48 1010000\n");
    EXPECT_EQ(status, 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    ASSERT_NE(midspan, 0);
    const double w = Beam(4, EC * B * H * H * H / 12);
    EXPECT_NEAR(-r.slot(midspan, 1, 8), w, 0.015 * w);
}

TEST_F(CrackedStrip, FullyCrackedSectionsConvergeInEquilibrium) {
    // Concrete without tension (key digit 5): q = 4 gives the fully cracked deflection
    // 5 q L^4 / (384 EI_II); the vertical reactions carry the load, the run ends with STAT 1.
    // q = 10 with a deflection limit of 20 mm: the ratio w / 20 mm above 1.001 warns -2146
    // with the ratio (steel below yield: still the cracked stiffness), STAT 2.
    const fetest::Results r = run_strip({4}, " 1 'Ohne Zug' 1 1 48 11010000\n");
    EXPECT_EQ(status, 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    ASSERT_NE(midspan, 0);
    const double w = -r.slot(midspan, 1, 8);
    EXPECT_NEAR(w, Beam(4, EI_Cracked()), 0.03 * Beam(4, EI_Cracked()));
    EXPECT_GT(w, 5 * Beam(4, EI_Uncracked()));
    double Rz = 0;
    for (int e = 1; e <= r.nodes; ++e) Rz += r.slot(e, 1, 2);
    EXPECT_NEAR(std::fabs(Rz), 4 * L * B, 1e-3 * 4 * L * B);

    const fetest::Results s = run_strip({10}, " 1 'Ohne Zug' 1 1 48 11010000\n");
    EXPECT_EQ(status, 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << file("ABCD.ERF");
    const double w10 = -s.slot(midspan, 1, 8);
    EXPECT_NEAR(w10, Beam(10, EI_Cracked()), 0.05 * Beam(10, EI_Cracked()));
    const std::string erf = file("ABCD.ERF");
    const size_t at = erf.find("#NO -2146");
    ASSERT_NE(at, std::string::npos) << erf;
    // ('#NO',4i6,4f13.4): number, NW, LK, IT, then the ratio 1000 |w| / 20 mm.
    const double ratio = std::stod(erf.substr(at + 3 + 24, 13));
    EXPECT_NEAR(ratio, w10 / 20, 0.01 * w10 / 20);
    Rz = 0;
    for (int e = 1; e <= s.nodes; ++e) Rz += s.slot(e, 1, 2);
    EXPECT_NEAR(std::fabs(Rz), 10 * L * B, 1e-3 * 10 * L * B);
}

TEST_F(CrackedStrip, ElementStatesOnAllProcessorsGiveTheResultsOfOne) {
    // The element states form their matrices on all processors the run may use, each state on
    // one thread: the result file and the protocol of the iteration are those of a run limited
    // to one processor, byte for byte (a strip of 20 x 4 elements, cracked over most of its
    // span, in some ten iterations).
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one processor";
    rows = 4;
    std::string erg[2], erf[2];
    for (int one = 0; one < 2; ++one) {
        ASSERT_EQ(sched_setaffinity(0, sizeof(cpu_set_t), one ? &First_Processor(all) : &all), 0);
        std::remove((dir + "/ABCDXX.ERG").c_str());
        run_strip({10}, " 1 'Ohne Zug' 1 1 48 11010000\n");
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        EXPECT_EQ(status, 0) << file("ABCD.ERF");
        erg[one] = file("ABCDXX.ERG");
        erf[one] = file("ABCD.ERF");
    }
    ASSERT_GT(erg[0].size(), 1000u);
    EXPECT_TRUE(erg[0] == erg[1]);
    EXPECT_EQ(erf[0], erf[1]);
    // The iteration did crack the strip: the midspan deflection is that of the cracked section.
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    ASSERT_NE(midspan, 0);
    EXPECT_GT(-r.slot(midspan, 1, 8), 3 * Beam(10, EI_Uncracked()));
}

TEST_F(CrackedStrip, IterationBeyondItsToleranceHasNoResult) {
    // Tolerances that no iteration meets: the iteration ends at the largest count (8, twice
    // the minimum of the ramp 3 + 1) with -2141 and -2142, each with its change (mm, mrad), 100
    // TOL, the largest value and the change TOL allows; the collective did not settle within
    // its tolerances (-2148: the last two changes of the displacements and the allowed one), so
    // it has no result, and as it is the only collective of the run nothing of the run can be
    // used: 2149 with 1 of 1, STAT 3, no result file.
    run_strip({4}, " 1 'Ohne Zug' 1 1 48 11010000\n", "$ITER\n 3 1e-12 1e-12\n");
    EXPECT_NE(status, 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << file("ABCD.ERF");
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -2141     1     1     8"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -2142     1     1     8"), std::string::npos) << erf;
    const size_t at = erf.find("#NO -2148     1     1     8");
    ASSERT_NE(at, std::string::npos) << erf;
    // ('#NO',4i6,4f13.4): the last change, the one before (the protocol's "DV=" of
    // iterations 8 and 7) and the allowed change, 0 to four places.
    const double last = std::stod(erf.substr(at + 27, 13)), before = std::stod(erf.substr(at + 40, 13));
    const double allowed = std::stod(erf.substr(at + 53, 13));
    const std::string out = file("stdout.txt");
    const auto dv = [&](int it) {
        char head[40];
        std::snprintf(head, sizeof head, "NW1/LK1/IT%d/1: DV=", it);
        const size_t p = out.find(head);
        return p == std::string::npos ? -1.0 : std::atof(out.c_str() + p + std::strlen(head));
    };
    EXPECT_NEAR(last, dv(8), 6e-4) << out;
    EXPECT_NEAR(before, dv(7), 6e-4) << out;
    EXPECT_EQ(allowed, 0.0);
    EXPECT_NE(erf.find("#NO 2149     1     1"), std::string::npos) << erf;
    EXPECT_EQ(erf.find("#NO -2146"), std::string::npos) << erf;
    EXPECT_FALSE(has("ABCDXX.ERG"));
}

TEST_F(CrackedStrip, IterationStopsAtTheFirstChangeWithinItsTolerances) {
    // q = 10 cracks the strip over its middle. With the iteration's own tolerances TOL(1),
    // TOL(2) and a count of 40 it stops at the first iteration after the minimum (2) in which
    // the changes of both kinds are at most TOL(k) max(VMX(k), 0.00001), as its protocol lines
    // "NW1/LK1/IT<i>/<k>: DV=.., VMX=.." print them (x 1000); no iteration before it meets
    // both, and it ends as converged (no -2141/-2142). Tighter tolerances take more iterations.
    struct Case {
        const char* record;
        double tol[2];
    };
    const Case cases[] = {{"$ITER\n 40 0.004 0.04\n", {0.004, 0.04}},
                          {"$ITER\n 40 0.0005 0.005\n", {0.0005, 0.005}}};
    int stops[2] = {};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(cases[c].record);
        run_strip({10}, " 1 'Ohne Zug' 1 1 48 11010000\n", cases[c].record);
        EXPECT_EQ(status, 0) << file("ABCD.ERF");
        const std::string out = file("stdout.txt");
        std::map<int, std::array<bool, 2>> within, beyond; // per iteration and kind
        int last = 0;
        for (size_t at = out.find("NW1/LK1/IT"); at != std::string::npos;
             at = out.find("NW1/LK1/IT", at + 1)) {
            int it = 0, kind = 0;
            double dv = 0, vmx = 0, q = 0;
            if (std::sscanf(out.c_str() + at, "NW1/LK1/IT%d/%d: DV=%lf, VMX=%lf --> DV/VMX=%lf",
                            &it, &kind, &dv, &vmx, &q) != 5 ||
                kind < 1 || kind > 2)
                continue; // the work lines
            // The values are printed to 0.0005: a change that close to its limit is not judged.
            const double limit = cases[c].tol[kind - 1] * std::max(vmx, 0.01);
            within[it][kind - 1] = dv <= limit - 0.0005;
            beyond[it][kind - 1] = dv > limit + 0.0005;
            last = std::max(last, it);
        }
        ASSERT_GT(last, 2) << out;
        EXPECT_LT(last, 40) << out;
        EXPECT_TRUE(within[last][0] && within[last][1]) << out;
        for (int it = 3; it < last; ++it)
            EXPECT_TRUE(beyond[it][0] || beyond[it][1]) << it << "\n" << out;
        const std::string erf = file("ABCD.ERF");
        EXPECT_EQ(erf.find("#NO -2141"), std::string::npos) << erf;
        EXPECT_EQ(erf.find("#NO -2142"), std::string::npos) << erf;
        stops[c] = last;
    }
    EXPECT_GT(stops[1], stops[0]);
}

TEST_F(CrackedStrip, LimitsOfTheExtendedIterationRecord) {
    // "$XITER" mode 1 sets the utilisation limit L2 and the deflection-ratio limit L1 (at least
    // 1.0). A step within the tolerances ends the iteration as converged whatever its deflection:
    // at q = 10 (fully cracked, 5 q L^4 / (384 EI_II) = 36.1 mm) the iteration converges at step
    // 5 even with L1 = 1, and only -2146 says that w / w_lim = 1.80 (w = 36.0 mm, w_lim = 20 mm).
    // Beyond the section's capacity (M_u about 42 kNm/m, M = q L^2 / 8 = 50 at q = 16 and 94 at
    // q = 30) the changes grow from step to step: after the ramp the deflection beyond L1 times
    // its limit (-2144: the ratio, L1, w and w_lim) and at q = 30 also the strain utilisation
    // beyond L2 (-2143: the utilisation and L2) stop the iteration, the collective has no result
    // (-2147: the load exceeds the capacity, with the strain utilisation of the last state above
    // 1) and the run, whose only collective it is, none either (2149, STAT 3, no result file).
    // With tolerances ten times tighter ("$ITER" 20, 0.0002, 0.002) the step 5 at q = 10 is
    // not yet within them, but its change shrinks (2.0 mm, then 0.05 mm): the deflection beyond
    // L1 = 1 does not stop it, and it converges a step or two later.
    struct Case {
        double q;
        const char* xiter;
        double l2, l1;
        bool result, w2143, w2144;
        const char* iter = "";
    } cases[] = {
        {10, " 1 0 1.0 1.0 0\n", 1, 1, true, false, false},
        {10, " 1 0 1.0 1.0 0\n", 1, 1, true, false, false, "$ITER\n 20 0.0002 0.002\n"},
        {10, " 1 0 3.0 5.0 0\n", 3, 5, true, false, false},
        {16, " 1 0 1.0 1.0 0\n", 1, 1, false, false, true},
        {16, " 1 0 3.0 5.0 0\n", 3, 5, false, false, true},
        {30, " 1 0 1.0 1.0 0\n", 1, 1, false, true, true},
        {30, " 1 0 3.0 5.0 0\n", 3, 5, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        SCOPED_TRACE(c.xiter);
        SCOPED_TRACE(c.iter);
        std::remove((dir + "/ABCDXX.ERG").c_str());
        const fetest::Results r =
            run_strip({c.q}, " 1 'Ohne Zug' 1 1 48 11010000\n", std::string(c.iter) + "$XITER\n" + c.xiter);
        const std::string erf = file("ABCD.ERF");
        // ('#NO',4i6,4f13.4): number, NW, LK, IT, then the values.
        const auto value = [&](const char* head, int k) {
            const size_t at = erf.find(head);
            return at == std::string::npos ? std::nan("") : std::stod(erf.substr(at + 27 + 13 * size_t(k), 13));
        };
        EXPECT_EQ(erf.find("#NO -2143") != std::string::npos, c.w2143) << erf;
        EXPECT_EQ(erf.find("#NO -2144") != std::string::npos, c.w2144) << erf;
        if (c.w2143) {
            EXPECT_GT(value("#NO -2143", 0), c.l2) << erf;
            EXPECT_EQ(value("#NO -2143", 1), c.l2) << erf;
        }
        if (c.w2144) {
            // The stop at the first test after the minimum of 3 + 1 iterations.
            EXPECT_NE(erf.find("#NO -2144     1     1     5"), std::string::npos) << erf;
            const double ratio = value("#NO -2144", 0), w = value("#NO -2144", 2);
            EXPECT_GT(ratio, c.l1) << erf;
            EXPECT_EQ(value("#NO -2144", 1), c.l1) << erf;
            EXPECT_EQ(value("#NO -2144", 3), 20.0) << erf;
            EXPECT_NEAR(w, 20 * ratio, 1e-3 * w) << erf;
        }
        if (c.result) {
            EXPECT_EQ(status, 0) << erf;
            EXPECT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << erf;
            ASSERT_NE(midspan, 0);
            const double w = -r.slot(midspan, 1, 8);
            EXPECT_NEAR(w, Beam(c.q, EI_Cracked()), 0.05 * Beam(c.q, EI_Cracked()));
            // The deflection ratio with what it compares: the largest deflection and its limit.
            EXPECT_NEAR(value("#NO -2146", 0), w / 20, 0.01 * w / 20) << erf;
            EXPECT_NEAR(value("#NO -2146", 1), w, 0.01 * w) << erf;
            EXPECT_EQ(value("#NO -2146", 2), 20.0) << erf;
            // The step it converged at: 5 with the defaults, later with the tighter tolerances.
            const size_t at = erf.find("#NO -2146");
            if (at != std::string::npos) {
                EXPECT_EQ(std::stoi(erf.substr(at + 21, 6)) > 5, *c.iter != 0) << erf;
            }
            EXPECT_EQ(erf.find("#NO -2141"), std::string::npos) << erf;
            EXPECT_EQ(erf.find("#NO -2147"), std::string::npos) << erf;
        } else {
            EXPECT_NE(status, 0) << erf;
            EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << erf;
            EXPECT_GT(value("#NO -2147", 0), 1.0) << erf;
            EXPECT_EQ(erf.find("#NO -2148"), std::string::npos) << erf;
            EXPECT_EQ(erf.find("#NO -2146"), std::string::npos) << erf;
            EXPECT_NE(erf.find("#NO 2149     1     1"), std::string::npos) << erf;
            EXPECT_FALSE(has("ABCDXX.ERG"));
        }
    }
}

TEST_F(CrackedStrip, WithoutTheDesignStateTheRequiredReinforcementIsZero) {
    // Key digit 4 = 0 takes the larger of the provided and the required reinforcement; without
    // the design's state block the driver says so on the console and the required areas are
    // zero: the strip carries with its provided 5 cm2/m as the fully cracked section.
    run_strip({4}, " 1 'Ohne Zug' 1 1 48 10010000\n");
    ASSERT_FALSE(has("ABCDXXUV.002"));
    std::remove((dir + "/ABCDXX.ERG").c_str());
    const std::string cmd = "cd " + dir + " && " + SUITE_BINARY_DIR + "/uvaldy3d/uvaldy3d ABCDXXUV.000 2 > console.txt 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.ERF");
    const std::string console = file("console.txt");
    char line[96];
    std::snprintf(line, sizeof line, "Fehler in XZST2R, UVAL3D_INIT_NACHWEIS_STATE_VALUES: nnodes = %d\n", 2 * (NX + 1));
    EXPECT_NE(console.find(line), std::string::npos) << console;
    const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
    const int e = r.node_at(L / 2, 0);
    ASSERT_NE(e, 0);
    EXPECT_NEAR(-r.slot(e, 1, 8), Beam(4, EI_Cracked()), 0.03 * Beam(4, EI_Cracked()));
}

TEST_F(CrackedStrip, MissingCheckPointsEndTheRun) {
    // Without "nwp1.xtr" no element state can be set up: message 2181 with the external and
    // the internal element number, STAT 3, no results.
    run_strip({4}, " 1 'Ohne Zug' 1 1 48 11010000\n");
    ASSERT_EQ(status, 0);
    std::remove(Work_Path("nwp1.xtr"));
    std::remove((dir + "/ABCDXX.ERG").c_str());
    fetest::spit(dir + "/ABCDXXUV.000", last_text);
    status = run({"ABCDXXUV.000", "2"});
    EXPECT_NE(status, 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos);
    EXPECT_NE(file("ABCD.ERF").find("#NO 2181         1         1"), std::string::npos) << file("ABCD.ERF");
}

namespace {

// The example square plate (4 m x 4 m, h = 0.20 m, 5 kN/m2 in load case 1) as a one-way strip:
// Poisson's ratio 0 and only its edges x = 0 and x = 4 supported. Its position's design options
// are filled in the project input (design on, C30/37, B 500, 5 cm2/m along x and along y in the
// lower layers and 2 cm2/m along y in the upper one, all at 3 cm cover, deflection limit 20 mm),
// the calculation input asks for the cracked state with one verification of check kind 48. The
// mesh generator writes the check-point records and the state-II system data, the calculation
// runs its first and its second pass.
struct CrackedPlateChain : fetest::Component_Folder {
    const std::string id = "NWQD";
    bool linear = false;
    double area = 5.0;
    fetest::Results r;
    int status = -1;

    // The support bars of the calculation input along y = 0 and y = 4 lose their support.
    static void Free_Long_Edges(std::string& uv) {
        std::string out;
        size_t at = 0;
        std::vector<std::string> lines;
        while (at < uv.size()) {
            size_t end = uv.find('\n', at);
            if (end == std::string::npos) end = uv.size();
            lines.push_back(uv.substr(at, end - at));
            at = end + 1;
        }
        // The node coordinates of the input.
        std::map<long, std::pair<double, double>> xy;
        bool nodes = false;
        for (const std::string& l : lines) {
            if (l.rfind("KOORDI", 0) == 0) {
                nodes = true;
                continue;
            }
            if (nodes && l.empty()) nodes = false;
            long n;
            double x, y, z;
            if (nodes && std::sscanf(l.c_str(), "%ld %lf %lf %lf", &n, &x, &y, &z) == 4) xy[n] = {x, y};
        }
        bool bars = false;
        for (std::string& l : lines) {
            if (l.rfind("STAEBE", 0) == 0) bars = true;
            long a, b;
            if (bars && std::sscanf(l.c_str(), "%ld %ld", &a, &b) == 2 && xy.count(a) && xy.count(b) &&
                l.find(',') == std::string::npos) {
                const double ya = xy[a].second, yb = xy[b].second;
                const size_t fixed = l.find("-1.000000e+03");
                if (((ya == 0 && yb == 0) || (ya == 4 && yb == 4)) && fixed != std::string::npos)
                    l.replace(fixed, 13, " 0.000000e+00");
            }
            out += l + "\n";
        }
        uv = out;
        const size_t m = uv.find("MATERIAL\n");
        ASSERT_NE(m, std::string::npos);
        const size_t line = m + 9, end = uv.find('\n', line);
        uv.replace(line, end - line, "0.200000 30000000.000000 0.000000 0.000010 0.000000");
    }
    // The position's options: reinforced concrete with cracked-state data (check_options.h).
    void Fill_Options(std::string& qz) { Fill_Cracked_Position_Options(qz, linear, area); }
    // The calculation input of a state-II run: calculation mode 10 (linear, with the cracked
    // state) and, in place of the example's verifications, one of check kind 48 with the key
    // digits d1 .. d5 whose load collective 1 is load case 1 (5 kN/m2) alone.
    static void State_II_Input(std::string& uv, const std::string& digits) {
        const std::string mode = "\n1 1 1 1 0.500 1 50.00 50.00 \n";
        const size_t at = uv.find(mode);
        ASSERT_NE(at, std::string::npos);
        uv.replace(at, mode.size(), "\n1 10 1 1 0.500 1 50.00 50.00 \n");
        const size_t from = uv.find("#NACHWEISE\n");
        ASSERT_NE(from, std::string::npos);
        const size_t to = uv.find("\n 0 /", from);
        ASSERT_NE(to, std::string::npos);
        uv.replace(from, to - from,
                   "#NACHWEISE\n 2 48 0 1 0 'Durchbiegung' 0 /\n /\n " + digits +
                       " /\n    1 0 1 'q' /\n        1 1.000000 1.000000 /");
    }
    // The chain of a state-II run: the mesh generator, the first and the second pass.
    void Run(const std::string& digits) {
        const std::string ex = fetest::data_dir() + "/../../../examples/nwquad/";
        std::string uv = fetest::slurp(ex + id + "XXUV.EIN"), qz = fetest::slurp(ex + id + "XXQZ.EIN");
        Free_Long_Edges(uv);
        State_II_Input(uv, digits);
        Fill_Options(qz);
        fetest::spit(dir + "/" + id + "XXUV.EIN", uv);
        fetest::spit(dir + "/" + id + "XXQZ.EIN", qz);
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", id + "XXUV.EIN"), 0) << file(id + ".ERF");
        ASSERT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
        // The system data carry the cracked-state run code and the kind of the collective.
        const std::string sys = file(id + "XXUV.000");
        ASSERT_NE(sys.find("\n   1100      1"), std::string::npos);
        int d[5] = {};
        ASSERT_EQ(std::sscanf(digits.c_str(), "%d %d %d %d %d", &d[0], &d[1], &d[2], &d[3], &d[4]), 5);
        char line[80];
        std::snprintf(line, sizeof line, "'q'     1     2    48%10d /",
                      1000 * (d[0] + 10 * d[1] + 100 * d[2] + 1000 * d[3] + 10000 * d[4]));
        ASSERT_NE(sys.find(line), std::string::npos) << line << "\n" << sys.substr(sys.find("LFTX"), 80);
        ASSERT_EQ(run({id + "XXUV.000"}), 0) << file(id + ".ERF");
        ASSERT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
        std::remove((dir + "/" + id + ".ERF").c_str());
        status = run({id + "XXUV.000", "2"});
        r = fetest::Read_Results(dir + "/" + id + "XX.ERG");
    }
    // Deflection (mm, downwards: +Z) of load case lc at the middle of the span.
    double Midspan(int lc) const {
        double w = 0;
        for (double y : {0.0, 2.0, 4.0}) {
            const int e = r.node_at(2.0, y);
            EXPECT_NE(e, 0) << y;
            if (e) w += r.slot(e, lc, 8) / 3;
        }
        return w;
    }
};

} // namespace

// The load collective (5 kN/m2, check kind 48) iterates with the element states of the one-way
// strip: 5 q L^4 / (384 EI) at midspan.
TEST_F(CrackedPlateChain, LinearCheckPointsGiveTheElasticStrip) {
    // Linear-elastic laws of C30/37: E_cm = 33 000 MN/m2. The system is the plate part alone:
    // its in-plane freedoms, which no element carries, leave no zero pivots (STAT 1).
    linear = true;
    Run("0 1 0 1 0");
    EXPECT_EQ(status, 0) << file(id + ".ERF");
    EXPECT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
    const double w = 5 * 5.0 * 256 / (384 * EC * 0.2 * 0.2 * 0.2 / 12) * 1000;
    EXPECT_NEAR(Midspan(1), w, 0.02 * w);
}

TEST_F(CrackedPlateChain, ElementStatesOnAllProcessorsGiveTheResultsOfOne) {
    // The plate states solve their sections for zero membrane force on all processors at once:
    // the result file and the protocol are those of a chain limited to one processor.
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one processor";
    std::string erg[2], erf[2];
    for (int one = 0; one < 2; ++one) {
        ASSERT_EQ(sched_setaffinity(0, sizeof(cpu_set_t), one ? &First_Processor(all) : &all), 0);
        Run("0 1 0 1 1");
        ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        EXPECT_EQ(status, 0) << file(id + ".ERF");
        erg[one] = file(id + "XX.ERG");
        erf[one] = file(id + ".ERF");
    }
    ASSERT_GT(erg[0].size(), 1000u);
    EXPECT_TRUE(erg[0] == erg[1]);
    EXPECT_EQ(erf[0], erf[1]);
}

TEST_F(CrackedPlateChain, FullyCrackedStripFollowsTheCrackedSection) {
    // Concrete without tension: the cracked transformed section along x (EI_II = 2.256 MNm2/m)
    // carries the strip, the iteration converges, the supports carry the load.
    Run("0 1 0 1 1");
    EXPECT_EQ(status, 0) << file(id + ".ERF");
    EXPECT_NE(file(id + ".RTI").find("STAT 1"), std::string::npos) << file(id + ".ERF");
    const double w = 5 * 5.0 * 256 / (384 * EI_Cracked()) * 1000;
    EXPECT_NEAR(Midspan(1), w, 0.03 * w);
    // The equilibrium table of load case 1: the load and the forces of the line supports.
    const std::string t = file(id + "dy3d.tmp");
    const auto z_of = [&](const char* head) {
        const size_t at = t.find(head);
        EXPECT_NE(at, std::string::npos) << head << "\n" << t;
        double v[3] = {};
        if (at != std::string::npos) std::sscanf(t.c_str() + t.find(':', at) + 1, "%lf %lf %lf", &v[0], &v[1], &v[2]);
        return v[2];
    };
    const double load = z_of("Summe der Belastung"), supports = z_of("Summe der Lagerkr");
    EXPECT_NEAR(std::fabs(load), 5.0 * 16, 1e-3 * 5.0 * 16);
    EXPECT_NEAR(load + supports, 0.0, 1e-3 * 5.0 * 16) << t;
    // The state values of the second-pass file at the middle check point (x = y = 2): its row
    // in sys1.xtr (-position, x, y from byte 16, 12 bytes each), then in "lzr1.xtr" the 18 result
    // values and the 22 state values of load case 1 (from byte 4024, 8 bytes each). The
    // curvature along x is M / EI_II (per mille per metre, M = q L^2 / 8), the areas are the
    // provided ones.
    const std::string sys = file(id + "sys1.xtr"), lzr = file(id + "lzr1.xtr");
    ASSERT_GE(lzr.size(), 4024u);
    const int np = fetest::word(lzr, 8), nv = fetest::word(lzr, 12);
    ASSERT_EQ(nv, 40);
    ASSERT_GE(lzr.size(), 4024u + 8u * size_t(np) * size_t(nv));
    ASSERT_GE(sys.size(), 16u + 12u * size_t(np));
    auto real4 = [](const std::string& b, size_t at) {
        const int32_t u = fetest::word(b, at);
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    };
    int centre = -1;
    for (int k = 0; k < np; ++k)
        if (std::fabs(real4(sys, 16 + 12 * size_t(k) + 4) - 2) < 1e-4 && std::fabs(real4(sys, 16 + 12 * size_t(k) + 8) - 2) < 1e-4)
            centre = k;
    ASSERT_GE(centre, 0);
    double v[40];
    std::memcpy(v, lzr.data() + 4024 + 8 * size_t(centre) * size_t(nv), sizeof v);
    // The corner forces of the plate's states, averaged at the node: no membrane forces (the
    // section's membrane strains make them vanish), m_x = q L^2 / 8, m_y = 0.
    for (int j : {6, 7, 8}) EXPECT_NEAR(v[j], 0.0, 0.05) << j;
    EXPECT_NEAR(std::fabs(v[9]), 5.0 * 16 / 8, 0.03 * 5.0 * 16 / 8);
    EXPECT_NEAR(v[10], 0.0, 0.05 * 5.0 * 16 / 8);
    const double kx = 5.0 * 16 / 8 / EI_Cracked() * 1000; // per mille per metre
    EXPECT_NEAR(std::fabs(v[18 + 3]), kx, 0.03 * kx);
    EXPECT_NEAR(v[18 + 4], 0.0, 0.05 * kx);
    // a_s1o, a_s2o, a_s1u, a_s2u
    EXPECT_NEAR(v[18 + 18], 0.0, 1e-5);
    EXPECT_NEAR(v[18 + 19], 2.0, 1e-5);
    EXPECT_NEAR(v[18 + 20], 5.0, 1e-5);
    EXPECT_NEAR(v[18 + 21], 5.0, 1e-5);
}

namespace {

// The example examples/crackstrip run as the engineer runs it (scripts/run-example): the mesh
// generator, the calculation, the design module (an EC 2 bending design and the cracked-state
// deflection verification of check kind 48, w_req = 20 mm), the calculation's second pass with
// the provided reinforcement (key digit 4) and the design module's second pass. The strip is
// 5.0 x 1.0 m, h = 0.20 m, nu = 0, C30/37 with 5 cm2/m at d = 0.17 m along x, f_ct,R = 2.9 and
// E_ct,R = 33 000 MN/m2 without softening, under q in load case 1.
struct CrackStripExample : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/crackstripXXXXXX";
        dir = mkdtemp(t);
        std::filesystem::create_directory(dir + "/in");
        const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/crackstrip/";
        // The component as the input module leaves it: its inputs and its national-annex snapshot.
        for (const char* f : {"STRPXXUV.EIN", "STRPXXQZ.EIN", "STRP_EC2.NAD"})
            fetest::spit(dir + "/in/" + f, fetest::slurp(ex + f));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) const { return fetest::slurp(dir + "/c/" + name); }
    void Edit(const std::string& what, const std::string& by) {
        std::string uv = fetest::slurp(dir + "/in/STRPXXUV.EIN");
        const size_t at = uv.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        uv.replace(at, what.size(), by);
        fetest::spit(dir + "/in/STRPXXUV.EIN", uv);
    }
    // The chain on the (edited) example; the exit status of scripts/run-example.
    int Run(double q, bool tension) {
        char line[64];
        std::snprintf(line, sizeof line, "    1    6 %9.2f\n", q);
        Edit("    1    6      4.00\n", line);
        if (!tension) Edit("\n 0 1 0 1 0 /\n", "\n 0 1 0 1 1 /\n");
        const std::string cmd = "RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=" + std::string(SUITE_BINARY_DIR) +
                                " RUN_EXAMPLE_DIR=" + dir + "/c " + SUITE_SOURCE_DIR + "/scripts/run-example " + dir +
                                "/in > " + dir + "/run.log 2>&1";
        const int rc = std::system(cmd.c_str());
        r = fetest::Read_Results(dir + "/c/STRPXX.ERG");
        return rc;
    }
    // Deflection (mm, downwards: +Z) of load case 1 at midspan: the mean over the width.
    double Midspan() const {
        double w = 0;
        for (double y : {0.0, 0.5, 1.0}) {
            const int e = r.node_at(2.5, y);
            EXPECT_NE(e, 0) << y;
            if (e) w += r.slot(e, 1, 8) / 3;
        }
        return w;
    }
    std::string Status(const std::string& program) const { return file(program + ".RTI"); }
    std::string log() const { return fetest::slurp(dir + "/run.log"); }
    fetest::Results r;
};

constexpr double FCT = 2.9; // MN/m2

// The initial modulus of the C30/37 line of mean values, EN 1992-1-1 (3.14): k f_cm / eps_c1 =
// 1.05 E_cm with E_cm = 22 (f_cm / 10)^0.3 GPa, f_cm = 38 (kN/m2); the example's E_ct,R.
double E_Line() { return 1.05 * 22e6 * std::pow(3.8, 0.3); }

// The cracking moment of the uncracked transformed section, kNm/m.
double M_Cracking(double E = EC) {
    const double a = ES / E, A = B * H + a * AS;
    const double z = (B * H * H / 2 + a * AS * D) / A;
    return FCT * 1000 * EI_Uncracked(E) / E / (H - z);
}

// Midspan deflection (mm) of the simply supported strip under q by the curvature integral
// w = integral of m1(x) kappa(x) dx (m1: moment of a unit force at midspan), the curvature
// between the states: kappa = zeta M / EI_II + (1 - zeta) M / EI_I, zeta = 0 below M_cr;
// above it EN 1992-1-1 (7.19) with beta = 1, zeta = 1 - (M_cr / M)^2, or zeta = 1.
double Curvature_Integral(double q, bool en1992, double E = EC) {
    const int n = 20000;
    const double Mcr = M_Cracking(E), EI1 = EI_Uncracked(E), EI2 = EI_Cracked(E);
    double w = 0;
    for (int k = 0; k < n; ++k) {
        const double x = (k + 0.5) * L / n;
        const double M = q * x * (L - x) / 2, m1 = (x < L / 2 ? x : L - x) / 2;
        double zeta = 0;
        if (M > Mcr) zeta = en1992 ? 1 - (Mcr / M) * (Mcr / M) : 1.0;
        w += m1 * (zeta * M / EI2 + (1 - zeta) * M / EI1) * (L / n);
    }
    return w * 1000;
}

double Number_After(const std::string& text, const std::string& key) {
    const size_t at = text.find(key);
    return at == std::string::npos ? std::nan("") : std::atof(text.c_str() + at + key.size());
}

} // namespace

TEST(CrackStripHandValues, CrackingMomentAndCurvatureIntegrals) {
    EXPECT_NEAR(M_Cracking(), 19.97, 0.02);
    EXPECT_NEAR(Beam(4, EI_Uncracked()), 1.448, 0.002);
    EXPECT_NEAR(Beam(4, EI_Cracked()), 14.43, 0.02);
    // Below M_cr everywhere the integral is the uncracked closed form.
    EXPECT_NEAR(Curvature_Integral(4, true), Beam(4, EI_Uncracked()), 1e-6);
    EXPECT_NEAR(Curvature_Integral(10, true), 18.3, 0.1);
    EXPECT_NEAR(Curvature_Integral(10, false), 33.3, 0.1);
    EXPECT_NEAR(E_Line() / 1000, 34478, 1);
    EXPECT_NEAR(Beam(4, EI_Uncracked(E_Line())), 1.387, 0.002);
}

TEST_F(CrackStripExample, UncrackedUnderTheCrackingMoment) {
    // q = 4: M = 12.5 kNm/m below M_cr, the concrete in tension keeps the strip uncracked.
    ASSERT_EQ(Run(4, true), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvaldy3d.2", "uvalnw3d.2"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    const double w = Midspan(), hand = Beam(4, EI_Uncracked(E_Line()));
    EXPECT_NEAR(w, hand, 0.02 * hand) << log();
}

TEST_F(CrackStripExample, WithoutConcreteInTensionFullyCracked) {
    ASSERT_EQ(Run(4, false), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvaldy3d.2", "uvalnw3d.2"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    const double w = Midspan(), hand = Beam(4, EI_Cracked(E_Line()));
    EXPECT_NEAR(w, hand, 0.03 * hand) << log();
    // The design module's second pass: the deflection line of the midspan detail point with the
    // calculation's deflection and U_w = w / 20 mm.
    const std::string oli = file("STRPNWLB.OLI");
    const double printed = Number_After(oli, "Durchbiegung:  w = u\xCE\\z\xCEr = ");
    EXPECT_NEAR(std::fabs(printed), w, 0.01 * w) << oli;
    EXPECT_NE(oli.find("w\xCE\\req\xCEr = 20.000 mm"), std::string::npos) << oli;
    EXPECT_NEAR(Number_After(oli, "U\xCE\\w\xCEr = w/w\xCE\\req\xCEr = "), std::fabs(printed) / 20, 0.0015) << oli;
    // Its extremes of the cracked section at M = q L^2 / 8 = 12.5 kNm/m: the steel at d - x_II
    // from the neutral axis, sigma_s = M (d - x) E_s / EI_II, the top fibre at x_II
    // (eps_c = -M x / EI_II; the concrete's curve softens its stress a little below E_c eps_c).
    const double E = E_Line(), M = 12.5, x = X_Cracked(E), EI = EI_Cracked(E) / 1000; // MNm2/m
    const auto after = [&](const char* line, const char* key) {
        const size_t at = oli.find(line);
        return at == std::string::npos ? std::nan("") : Number_After(oli.substr(at), key);
    };
    const double ss = M / 1000 * (D - x) * ES / 1000 / EI, es = M / 1000 * (D - x) / EI * 1000;
    const double ec = -M / 1000 * x / EI * 1000, sc = ec / 1000 * E / 1000;
    EXPECT_NEAR(after("Stahlspannungen:", "max \xE5\xCE\\s\xCEr = "), ss, 0.01 * ss) << oli;
    EXPECT_NEAR(after("Stahldehnungen:", "max \xBE\xCE\\s\xCEr = "), es, 0.01 * es) << oli;
    EXPECT_NEAR(after("Betondehnungen:", "min \xBE\xCE\\c\xCEr = "), ec, 0.03 * std::fabs(ec)) << oli;
    EXPECT_NEAR(after("Betonspannungen:", "min \xE5\xCE\\c\xCEr = "), sc, 0.03 * std::fabs(sc)) << oli;
}

TEST_F(CrackStripExample, LinearInputWithTheDeflectionVerificationRunsTheCrackedState) {
    // The input asks for a linear calculation (mode 1); its deflection verification (kind 48)
    // needs the cracked state: the mesh generator switches to the split collectives (mode
    // 1011, the iteration's code 1100 in "ALLG"), leaves the empty marker STRPXXUV.001, and the
    // chain runs the second passes. Without concrete in tension the strip deflects as the
    // cracked section, not as the elastic plate.
    Edit("\n1 10 1 1 0.500", "\n1 1 1 1 0.500");
    ASSERT_EQ(Run(4, false), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvaldy3d.2", "uvalnw3d.2"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    EXPECT_TRUE(std::filesystem::exists(dir + "/c/STRPXXUV.001"));
    EXPECT_EQ(file("STRPXXUV.001"), "");
    const std::string sys = file("STRPXXUV.000");
    const size_t allg = sys.find("ALLGemeine Angaben");
    ASSERT_NE(allg, std::string::npos) << sys;
    int code = 0;
    const size_t values = sys.find('\n', sys.find('\n', allg) + 1) + 1;
    ASSERT_EQ(std::sscanf(sys.c_str() + values, "%d", &code), 1);
    EXPECT_EQ(code, 1100);
    EXPECT_NE(file("STRP_SYS.OLI").find(" Berechnung der Lastkollektive"), std::string::npos);
    const double w = Midspan(), hand = Beam(4, EI_Cracked(E_Line()));
    EXPECT_NEAR(w, hand, 0.03 * hand) << log();
}

TEST_F(CrackStripExample, CrackedOverTheMiddleBeyondTheLimit) {
    // q = 10: M = 31.25 kNm/m cracks the strip between x = 1 and 4 m; without softening the
    // cracked parts carry as the cracked section: between the curvature integral of (7.18),
    // (7.19) and the one with zeta = 1, near the latter. w / 20 mm above 1 warns -2146 with the
    // ratio and ends the second pass with STAT 2; the design module's second pass prints the
    // deflection and U_w.
    ASSERT_EQ(Run(10, true), 0) << log();
    EXPECT_NE(Status("uvaldy3d.2").find("STAT 2"), std::string::npos) << log();
    const double w = Midspan(), low = Curvature_Integral(10, true, E_Line());
    const double high = Curvature_Integral(10, false, E_Line());
    EXPECT_GT(w, low) << log();
    EXPECT_NEAR(w, high, 0.08 * high) << log();
    const std::string erf = file("uvaldy3d.2.ERF");
    const size_t at = erf.find("#NO -2146");
    ASSERT_NE(at, std::string::npos) << erf;
    const double ratio = std::stod(erf.substr(at + 3 + 24, 13));
    EXPECT_NEAR(ratio, w / 20, 0.01 * w / 20);
    const std::string oli = file("STRPNWLB.OLI");
    const double printed = Number_After(oli, "Durchbiegung:  w = u\xCE\\z\xCEr = ");
    EXPECT_NEAR(std::fabs(printed), w, 0.01 * w) << oli;
    EXPECT_NEAR(Number_After(oli, "U\xCE\\w\xCEr = w/w\xCE\\req\xCEr = "), std::fabs(printed) / 20, 0.0015) << oli;
    EXPECT_NE(oli.find("nicht erf\x81llt"), std::string::npos) << oli;
}

TEST_F(CrackStripExample, IterationControlsOfTheInputReachTheIteration) {
    // q = 10 cracks the strip; with its own controls, 40 iterations and zero tolerances, the
    // input's "$ITER" record (count, tolerances in per mille) reaches the system data as count
    // and tolerances / 1000, and the iteration of the second pass, which with the defaults (20,
    // 2 and 20 per mille) stops after 7, runs its 40 iterations: the protocol lines
    // "NW2/LK1/IT<i>/<kind>: DV=.. --> DV/VMX=.." of iterations 1 to 40, then -2141 and -2142 at
    // iteration 40 with the change, 100 TOL (0), the largest value and the limit (0). A
    // tolerance of 0 is never met: the collective has no result (-2148), nor has the run
    // (2149, STAT 3); no layer of the collective, no second pass of the design.
    Edit("$ITER\n20 1.000000 10.000000\n", "$ITER\n40 0.000000 0.000000\n");
    EXPECT_NE(Run(10, true), 0) << log();
    const std::string sys = file("STRPXXUV.000");
    EXPECT_NE(sys.find("\n$ITER\n    40  0.0000E+00  0.0000E+00 /\n"), std::string::npos) << sys;
    const std::string out = file("uvaldy3d.2.log");
    int last = 0;
    for (size_t at = out.find("NW2/LK1/IT"); at != std::string::npos; at = out.find("NW2/LK1/IT", at + 1)) {
        int it = 0, kind = 0;
        double dv = 0, vmx = 0, q = 0;
        if (std::sscanf(out.c_str() + at, "NW2/LK1/IT%d/%d: DV=%lf, VMX=%lf --> DV/VMX=%lf", &it, &kind, &dv, &vmx,
                        &q) != 5)
            continue; // the work lines
        EXPECT_TRUE(it == last || it == last + 1) << out;
        last = it;
    }
    EXPECT_EQ(last, 40) << out;
    const std::string erf = file("uvaldy3d.2.ERF");
    for (int k = 0; k < 2; ++k) {
        char head[64];
        std::snprintf(head, sizeof head, "#NO%6d     2     1    40", -2141 - k);
        const size_t at = erf.find(head);
        ASSERT_NE(at, std::string::npos) << head << "\n" << erf;
        // ('#NO',4i6,4f13.4): 1000 DV, 100 TOL, 1000 VMX, limit.
        EXPECT_EQ(erf.substr(at + 27 + 13, 13), "       0.0000") << erf;
    }
    EXPECT_NE(erf.find("#NO -2148     2     1    40"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO 2149     1     1"), std::string::npos) << erf;
    EXPECT_NE(Status("uvaldy3d.2").find("STAT 3"), std::string::npos) << log();
    // The messages as the user reads them: the quantities with their units.
    const std::string text = file("uvaldy3d.2.ERF.txt");
    EXPECT_NE(text.find("Die Iteration hat sich nach 40 Schritten nicht"), std::string::npos) << text;
    EXPECT_NE(text.find("gr\x94\xe1te \x8enderung der Verschiebungen"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(dir + "/c/STRPK001.tlx"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/c/uvalnw3d.2.RTI"));
}

namespace {

// The example examples/crackplate as the engineer runs it (scripts/run-example): the plate of
// 4 x 4 m, h = 0.20 m, nu = 0, supported on its edges x = 0 and x = 4 only (the line supports
// of the other two edges are free), so that it spans 4 m along x as a one-way strip: C30/37,
// 5 cm2/m at 3 cm along x below (d = 0.17 m), none above along x, the cracked state without
// concrete in tension (key digit 5), w_lim = 20 mm; load case 1 with q in place of 5 kN/m2.
struct CrackPlateExample : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/crackplateXXXXXX";
        dir = mkdtemp(t);
        std::filesystem::create_directory(dir + "/in");
        const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/crackplate/";
        for (const auto& f : std::filesystem::directory_iterator(ex))
            std::filesystem::copy_file(f.path(), dir + "/in/" + f.path().filename().string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string file(const std::string& name) const { return fetest::slurp(dir + "/c/" + name); }
    bool has(const std::string& name) const { return std::filesystem::exists(dir + "/c/" + name); }
    // The chain under q (kN/m2); the exit status of scripts/run-example.
    int Run(double q) {
        std::string uv = fetest::slurp(dir + "/in/RISSXXUV.EIN");
        const std::string old = "    1    6      5.00\n";
        const size_t at = uv.find(old);
        EXPECT_NE(at, std::string::npos);
        if (at == std::string::npos) return -1;
        char line[64];
        std::snprintf(line, sizeof line, "    1    6 %9.2f\n", q);
        uv.replace(at, old.size(), line);
        fetest::spit(dir + "/in/RISSXXUV.EIN", uv);
        const std::string cmd = "RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=" + std::string(SUITE_BINARY_DIR) +
                                " RUN_EXAMPLE_DIR=" + dir + "/c " + SUITE_SOURCE_DIR + "/scripts/run-example " + dir +
                                "/in > " + dir + "/run.log 2>&1";
        return std::system(cmd.c_str());
    }
    std::string Status(const std::string& program) const { return file(program + ".RTI"); }
    std::string log() const { return fetest::slurp(dir + "/run.log"); }
};

constexpr double LP = 4.0; // the span of the plate, m

// The yield-line load of the one-way plate: one line at midspan, q_u = 8 m_u / L^2, with
// m_u = A_s f_s z, z = d - 0.4 x and 0.8 x 0.85 f_cm = A_s f_s (f_cm = 38 MN/m2, the mean
// strength of C30/37 that the cracked state takes, the partial factors 1): f_s = 500 MN/m2
// at yield gives x = 9.7 mm, m_u = 41.5 kNm/m, q_u = 20.8 kN/m2; the steel hardened to
// 1.08 f_y, 44.8 kNm/m and 22.4 kN/m2.
double Yield_Line_Load(double fs) {
    const double Fs = AS * fs * 1000, x = Fs / (0.8 * 0.85 * 38000), mu = Fs * (D - 0.4 * x);
    return 8 * mu / (LP * LP);
}

} // namespace

TEST(CrackPlateHandValues, YieldLineLoadAndCrackedDeflection) {
    EXPECT_NEAR(Yield_Line_Load(500), 20.77, 0.01);
    EXPECT_NEAR(Yield_Line_Load(540), 22.39, 0.01);
    // The cracked strip at q = 20: 5 q L^4 / (384 EI_II) with E = 1.05 E_cm of the concrete's
    // line, the steel at M (d - x) E_s / EI_II = 499 MN/m2 at midspan, just below its yield.
    const double E = E_Line(), EI = EI_Cracked(E);
    EXPECT_NEAR(5 * 20 * std::pow(LP, 4) / (384 * EI) * 1000, 29.39, 0.01);
    EXPECT_NEAR(40 * (D - X_Cracked(E)) * ES / EI / 1000, 498.6, 0.1);
}

// Below the yield-line load (q = 20 < 20.8) the cracked state converges to the cracked strip
// (29.4 mm by hand) and hands it on: the collective's layer, the design's second pass; the
// deflection ratio -2146 names w, w_lim and w / w_lim.
TEST_F(CrackPlateExample, BelowTheCapacityTheCrackedStateHasItsResult) {
    ASSERT_LT(20, Yield_Line_Load(500));
    ASSERT_EQ(Run(20), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvalnw3d.2"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    EXPECT_NE(Status("uvaldy3d.2").find("STAT 2"), std::string::npos) << log();
    const fetest::Results r = fetest::Read_Results(dir + "/c/RISSXX.ERG");
    const int centre = r.node_at(2.0, 2.0);
    ASSERT_NE(centre, 0);
    const double w = r.slot(centre, 1, 8), hand = 5 * 20 * std::pow(LP, 4) / (384 * EI_Cracked(E_Line())) * 1000;
    EXPECT_NEAR(w, hand, 0.03 * hand) << log();
    EXPECT_TRUE(has("RISSK001.tlx"));
    const std::string erf = file("uvaldy3d.2.ERF");
    const size_t at = erf.find("#NO -2146     2     1");
    ASSERT_NE(at, std::string::npos) << erf;
    EXPECT_NEAR(std::stod(erf.substr(at + 27, 13)), w / 20, 0.01 * w / 20) << erf;
    EXPECT_NEAR(std::stod(erf.substr(at + 40, 13)), w, 0.01 * w) << erf;
    EXPECT_EQ(std::stod(erf.substr(at + 53, 13)), 20.0) << erf;
    for (const char* no : {"#NO -2141", "#NO -2144", "#NO -2147", "#NO -2148", "#NO 2149"})
        EXPECT_EQ(erf.find(no), std::string::npos) << no << "\n" << erf;
}

// Beyond it (q = 30, 1.3 to 1.4 times the yield-line load) no state carries the load: the
// changes grow from step to step, the strain utilisation and the deflection pass their limits
// after the ramp (-2143, -2144), the collective has no result because the load exceeds the
// capacity (-2147 with the strain utilisation of the last state), and as it is the only one,
// the run ends without results (2149, STAT 3): no result file, no layer of the collective, no
// second pass of the design.
TEST_F(CrackPlateExample, BeyondTheCapacityTheCrackedStateEndsWithoutResults) {
    ASSERT_GT(30, Yield_Line_Load(540));
    EXPECT_NE(Run(30), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    EXPECT_NE(Status("uvaldy3d.2").find("STAT 3"), std::string::npos) << log();
    const std::string erf = file("uvaldy3d.2.ERF");
    for (const char* no : {"#NO -2143     2     1     5", "#NO -2144     2     1     5", "#NO -2141     2     1     5",
                           "#NO 2149     1     1"})
        EXPECT_NE(erf.find(no), std::string::npos) << no << "\n" << erf;
    const size_t at = erf.find("#NO -2147     2     1     5");
    ASSERT_NE(at, std::string::npos) << erf;
    EXPECT_GT(std::stod(erf.substr(at + 27, 13)), 1.0) << erf;
    EXPECT_EQ(erf.find("#NO -2146"), std::string::npos) << erf;
    const std::string text = file("uvaldy3d.2.ERF.txt");
    EXPECT_NE(text.find("Die Last \x81" "bersteigt die Tragf\x84higkeit"), std::string::npos) << text;
    EXPECT_FALSE(has("RISSXX.ERG"));
    EXPECT_FALSE(has("RISSK001.tlx"));
    EXPECT_FALSE(has("uvalnw3d.2.RTI"));
    // The linear pass keeps its results.
    EXPECT_TRUE(has("RISSL001.tlx"));
}

namespace {

// The calculation input with the rows of the example's collective "q" (verification 2) in
// place of its one row on load case 1.
void Set_Collective_Rows(const std::string& path, const std::string& rows, int count) {
    const std::string one = "    1 0 1 'q' /\n        1 1.000000 1.000000 /\n";
    fetest::spit(path, fetest::replaced(fetest::slurp(path), one,
                                        "    1 0 " + std::to_string(count) + " 'q' /\n" + rows));
}

// The sums (X, Y, Z, kN) of the first collective in the block "SUMV" of the system data.
std::array<double, 3> First_Collective_Sums(const std::string& system) {
    std::array<double, 3> s{NAN, NAN, NAN};
    const size_t at = system.find("\nSUMV\n");
    int n = 0;
    if (at != std::string::npos)
        std::sscanf(system.c_str() + at + 6, " %d %lf %lf %lf", &n, &s[0], &s[1], &s[2]);
    return n == 1 ? s : std::array<double, 3>{NAN, NAN, NAN};
}

} // namespace

// A collective of both load cases (q = 5 + 2.5 kN/m2, both listed in the project information
// as kwint lists them): the mesh generator copies both into the cracked pass's collective, whose
// sum is (5 + 2.5) 4 x 4 = 120 kN, and the cracked state deflects as the cracked strip under
// 7.5 kN/m2: 5 q L^4 / (384 EI_II) = 11.02 mm (29.39 mm at q = 20, times 7.5 / 20; the steel at
// 15 kNm/m far below its yield).
TEST_F(CrackPlateExample, ACollectiveOfBothLoadCasesCarriesBoth) {
    Set_Collective_Rows(dir + "/in/RISSXXUV.EIN",
                        "        1 1.000000 1.000000 /\n        2 1.000000 1.000000 /\n", 2);
    ASSERT_EQ(Run(5), 0) << log();
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d", "uvaldy3d.2", "uvalnw3d.2"})
        EXPECT_NE(Status(p).find("STAT 1"), std::string::npos) << p << "\n" << log();
    const std::array<double, 3> s = First_Collective_Sums(file("RISSXXUV.000"));
    EXPECT_NEAR(s[0], 0.0, 1e-6);
    EXPECT_NEAR(s[1], 0.0, 1e-6);
    EXPECT_NEAR(s[2], 120.0, 0.01) << file("RISSXXUV.000");
    const fetest::Results r = fetest::Read_Results(dir + "/c/RISSXX.ERG");
    const int centre = r.node_at(2.0, 2.0);
    ASSERT_NE(centre, 0);
    const double hand = 5 * 7.5 * std::pow(LP, 4) / (384 * EI_Cracked(E_Line())) * 1000;
    EXPECT_NEAR(hand, 11.02, 0.01);
    EXPECT_NEAR(r.slot(centre, 1, 8), hand, 0.03 * hand) << log();
}

// A row of a collective that names a load case the component does not have is bad input: the
// mesh generator names the collective, its verification and the load case (-1455 for a load
// case the project information does not list, -1456 for one it lists whose load case has no
// line in the calculation input) and ends the run (1455 with the count of such rows), so that
// no collective is calculated and designed on less load than the input gives. A row whose
// factor is 0 carries no load and passes the mesh generator unnoticed.
TEST_F(CrackPlateExample, ACollectiveRowOnALoadCaseTheComponentLacksEndsTheMeshGeneration) {
    const std::string both = "        1 1.000000 1.000000 /\n        3 1.000000 1.000000 /\n";
    const struct Case {
        const char* what;
        std::string rows;
        bool listed; // load case 3 in the project information (without a load-case line)
        const char* message;
        const char* text;
    } cases[] = {
        {"not listed", both, false, "#NO-1455         1         2         3\n",
         "Lastkollektiv 1 des Nachweises 2: Der Lastfall 3 steht nicht in der Lastfallliste"},
        {"listed without its load-case line", both, true,
         "#NO-1456         1         2         3         3\n",
         "Lastkollektiv 1 des Nachweises 2: Der Lastfall 3 (lfd. Nr. 3 der Lastfallliste) hat "
         "keine\nLastfallzeile"},
        {"factor 0", "        1 1.000000 1.000000 /\n        3 0.000000 1.000000 /\n", false, nullptr,
         nullptr},
    };
    const std::string example = std::string(SUITE_SOURCE_DIR) + "/examples/crackplate/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir + "/c");
        std::filesystem::remove_all(dir + "/c.env");
        fetest::spit(dir + "/in/RISSXXUV.EIN", fetest::slurp(example + "RISSXXUV.EIN"));
        Set_Collective_Rows(dir + "/in/RISSXXUV.EIN", c.rows, 2);
        std::string qz = fetest::slurp(example + "RISSXXQZ.EIN");
        if (c.listed)
            qz = fetest::replaced(qz, "\n2\n  1 1 \xAE" "Ausbau\xAF\n   0 0\n  2 2 \xAENutzlast\xAF\n   0 0\n",
                                  "\n3\n  1 1 \xAE" "Ausbau\xAF\n   0 0\n  2 2 \xAENutzlast\xAF\n   0 0\n"
                                  "  3 3 \xAEWind\xAF\n   0 0\n");
        fetest::spit(dir + "/in/RISSXXQZ.EIN", qz);
        const int status = Run(5);
        if (!c.message) {
            // (The design module, which reads the verifications itself, refuses the row.)
            EXPECT_NE(Status("uvalgn3d").find("STAT 1"), std::string::npos) << log();
            EXPECT_NEAR(First_Collective_Sums(file("RISSXXUV.000"))[2], 80.0, 0.01);
            continue;
        }
        EXPECT_NE(status, 0) << log();
        EXPECT_NE(Status("uvalgn3d").find("STAT 3"), std::string::npos) << log();
        const std::string erf = file("uvalgn3d.ERF");
        EXPECT_NE(erf.find(c.message), std::string::npos) << erf;
        EXPECT_NE(erf.find("#NO 1455         1\n"), std::string::npos) << erf;
        const std::string text = file("uvalgn3d.ERF.txt");
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        EXPECT_NE(text.find("Diese Lastkollektive h\x84tten nicht die ganze Last der Eingabe"),
                  std::string::npos)
            << text;
        // No system data: nothing after the mesh generator runs on it.
        EXPECT_FALSE(has("RISSXXUV.000"));
        EXPECT_FALSE(has("uvaldy3d.RTI"));
    }
}

namespace {

// The example with a first-pass verification beside its verification 2 of check kind 48: the
// bending design of check kind 41 on 1.35 LF 1, with its entries in the print selection's
// results list and the national annex file of the cracked strip, so that both passes of the
// design write layers: the first A000, N000 and T000, the second A001, N001 and T001 behind
// them (the state file's counters 1 0 1 0 1), and the second the design summary.
struct CrackPlateRerun : CrackPlateExample {
    const std::vector<std::string> second_pass = {"RISSA001.TLX", "RISSN001.TLX", "RISST001.TLX",
                                                  "RISSBEMS.TLX", "RISSK001.tlx", "RISSXX.ERG"};
    const std::vector<std::string> first_pass = {"RISSA000.TLX", "RISSN000.TLX", "RISST000.TLX",
                                                 "RISSL001.tlx", "RISSL002.tlx"};
    void SetUp() override {
        CrackPlateExample::SetUp();
        const std::string in = dir + "/in/", strip = std::string(SUITE_SOURCE_DIR) + "/examples/crackstrip/";
        fetest::spit(in + "RISSXXUV.EIN",
                     fetest::replaced(fetest::slurp(in + "RISSXXUV.EIN"), "#NACHWEISE\n",
                                      "#NACHWEISE\n 1 41 0 1 0 'Biegung' 0 /\n /\n 0 0 0 /\n"
                                      "    1 0 1 '1.35 LF 1' /\n        1 1.000000 1.350000 /\n"));
        // The results list: two verifications, the entries of the first as the cracked strip's.
        std::string list = fetest::slurp(strip + "STRPL000.PSL");
        const size_t from = list.find('\n') + 1, to = list.find("0 2 33 0 2 ");
        ASSERT_NE(to, std::string::npos);
        fetest::spit(in + "RISSL000.PSL", fetest::replaced(fetest::slurp(in + "RISSL000.PSL"), "2 1\n",
                                                           "2 2\n" + list.substr(from, to - from)));
        fetest::spit(in + "RISS_EC2.NAD", fetest::slurp(strip + "STRP_EC2.NAD"));
    }
    // One program of the chain in the component folder, as a launcher starts it after the run of
    // scripts/run-example: in the environment that run-example gave the chain, under a file-size
    // limit (KB) when limit > 0; its status file and error file are those of this run.
    void Program(const std::string& program, const std::string& pass = "", int limit = 0) {
        const std::string c = dir + "/c", bin = SUITE_BINARY_DIR;
        const std::string input = program == "uvalgn3d" ? "RISSXXUV.EIN" : "RISSXXUV.000";
        const std::string cmd = "cd " + c + " && rm -f RISS.RTI RISS.ERF && DATA=" + bin + "/data EXEC=" +
                                bin + "/exec DRAM=" + c + ".env/DRAM TEMP=" + c + ".env/TEMP VEMO_APPNR=104 " +
                                "bash -c '" + (limit > 0 ? "ulimit -f " + std::to_string(limit) + "; " : "") +
                                "exec \"$EXEC/" + program + "\" " + input + " " + pass + "' > run." + program +
                                pass + ".log 2>&1";
        std::system(cmd.c_str());
    }
    // The print lists that zor writes on the folder now (those of an earlier zor removed first).
    void Zor() {
        for (const char* l : {"RISS_ERG.OLI", "RISS_BNW.OLI", "RISS_BEM.OLI", "RISS.RQZ"})
            std::filesystem::remove(dir + "/c/" + l);
        const std::string c = dir + "/c", bin = SUITE_BINARY_DIR;
        const std::string cmd = "cd " + c + " && DATA=" + bin + "/data EXEC=" + bin + "/exec DRAM=" + c +
                                ".env/DRAM TEMP=" + c + ".env/TEMP VEMO_APPNR=104 VEMO_PROGRAMNAME=MOBRANTEL " +
                                "VEMO_HEADLESS=1 " + bin + "/exec/zor " + c + "/RISS > zor.rerun.log 2>&1";
        std::system(cmd.c_str());
    }
    // Whether the viewer, opened headless on the component, offers the result kind in its
    // result-set field (its event script finds the entry); it opens on the load cases.
    bool Viewer_Offers(const std::string& kind) {
        const std::string v = dir + "/view", c = dir + "/c", bin = SUITE_BINARY_DIR;
        std::filesystem::remove_all(v);
        std::filesystem::create_directory(v);
        fetest::spit(v + "/s.script", "wait \"Lastfall\"\nchoose \"" + kind + "\"\nsleep 100\n");
        const std::string cmd = "cd " + c + " && DATA=" + bin + "/data EXEC=" + bin + "/exec DRAM=" + c +
                                ".env/DRAM TEMP=" + c + ".env/TEMP VEMO_APPNR=104 VEMO_HEADLESS=1 VEMO_PNG_DIR=" +
                                v + " VEMO_INPUT_SCRIPT=" + v + "/s.script VEMO_LOG=" + v +
                                "/log timeout 120 " + bin + "/exec/talmurix " + c + "/RISS > " + v +
                                "/console 2>&1";
        std::system(cmd.c_str());
        const std::string log = fetest::slurp(v + "/log");
        EXPECT_EQ(log.find("\"Lastfall\" nicht gefunden"), std::string::npos) << log;
        EXPECT_TRUE(std::filesystem::exists(v + "/frame.png")) << log;
        return log.find("\"" + kind + "\" nicht gefunden") == std::string::npos;
    }
    std::map<std::string, std::string> Files(const std::vector<std::string>& names) const {
        std::map<std::string, std::string> out;
        for (const std::string& n : names) out[n] = file(n);
        return out;
    }
    // After a second pass that failed: no file of the earlier run's second pass, and what the
    // print lists and the viewer show of the design is the first pass's: verification 1 alone,
    // no collective of the cracked state, no design summary.
    void Expect_No_Second_Pass() {
        for (const std::string& n : second_pass) EXPECT_FALSE(has(n)) << n;
        Zor();
        const std::string bnw = file("RISS_BNW.OLI"), erg = file("RISS_ERG.OLI");
        EXPECT_NE(bnw.find("Nachweis 1: Zusammenfassung"), std::string::npos) << bnw;
        EXPECT_EQ(bnw.find("Nachweis 2:"), std::string::npos) << bnw;
        EXPECT_NE(erg.find("Lastfall 1: Ausbau"), std::string::npos) << erg;
        EXPECT_EQ(erg.find("Lastkollektiv"), std::string::npos) << erg;
        EXPECT_FALSE(has("RISS_BEM.OLI"));
        EXPECT_FALSE(Viewer_Offers("Lastkollektiv"));
        EXPECT_FALSE(Viewer_Offers("Bemessung"));
    }
};

// The largest deflection u_z (mm) of a load-case layer: the third value of its node rows.
double Largest_Uz(const std::string& layer) {
    double w = 0;
    size_t at = 0;
    for (int line = 0; at < layer.size(); ++line) {
        const size_t end = std::min(layer.find('\n', at), layer.size());
        int node = 0;
        double u[3];
        if (line >= 4 && std::sscanf(layer.c_str() + at, " %d %lf %lf %lf", &node, &u[0], &u[1], &u[2]) == 4)
            w = std::max(w, std::fabs(u[2]));
        at = end + 1;
    }
    return w;
}

// The system data with the cracked collective's load (its one element-load record of the
// second pass, 5 kN/m2) raised to 30 kN/m2.
void Raise_Cracked_Load(const std::string& path) {
    std::string s = fetest::slurp(path);
    const size_t at = s.find("\nLAST\n");
    ASSERT_NE(at, std::string::npos);
    const size_t from = at + 6, to = s.find('\n', from);
    std::string record = s.substr(from, to - from);
    const std::string six = "  0.000000  0.000000  5.000000  0.000000     0.000     5.000     0.000"
                            "     0.000     5.000     0.000     0.000     5.000";
    ASSERT_NE(record.find(six), std::string::npos) << record;
    record.replace(record.find(six), six.size(),
                   "  0.000000  0.000000 30.000000  0.000000     0.000    30.000     0.000"
                   "     0.000    30.000     0.000     0.000    30.000");
    fetest::spit(path, s.substr(0, from) + record + s.substr(to));
}

} // namespace

// The complete chain at q = 5 kN/m2; then the calculation's cracked pass alone, on the system
// data whose cracked collective carries 30 kN/m2, beyond the capacity: it ends without results
// (2149, STAT 3) and takes with it what the earlier run's second passes made (the collective's
// layer, the result file, the design's layers of verification 2 and the design summary), while
// the first pass's layers stay as they were; the design's second pass then finds no results.
// zor prints, and the viewer offers, the first pass's alone.
TEST_F(CrackPlateRerun, TheCrackedPassThatFailsLeavesNoSecondPassOfTheEarlierRun) {
    ASSERT_EQ(Run(5), 0) << log();
    for (const std::string& n : second_pass) ASSERT_TRUE(has(n)) << n << "\n" << log();
    EXPECT_NE(file("RISSXXUV.002").find("\nIX_TLX\n5 1 0 1 0 1\n"), std::string::npos);
    EXPECT_TRUE(Viewer_Offers("Lastkollektiv"));
    EXPECT_TRUE(Viewer_Offers("Bemessung"));
    const std::map<std::string, std::string> first = Files(first_pass);
    Raise_Cracked_Load(dir + "/c/RISSXXUV.000");
    Program("uvaldy3d", "2");
    EXPECT_EQ(file("RISS.RTI").rfind("STAT 3", 0), 0u) << file("RISS.RTI");
    EXPECT_NE(file("RISS.ERF").find("#NO 2149     1     1"), std::string::npos) << file("RISS.ERF");
    EXPECT_EQ(Files(first_pass), first);
    Program("uvalnw3d", "2");
    EXPECT_EQ(file("RISS.RTI").rfind("STAT 3", 0), 0u) << file("RISS.RTI");
    EXPECT_NE(file("RISS.ERF").find("#NO 9903 RISSXX.ERG"), std::string::npos) << file("RISS.ERF");
    EXPECT_EQ(Files(first_pass), first);
    Expect_No_Second_Pass();
}

// The design's second pass alone in the folder of the complete chain, failing on a full disk (a
// file-size limit of 40 KB, below its collective layer): no layer of the earlier second pass
// stays, nor the design summary; the first pass's layers and the calculation's second pass (its
// collective layer and result file, which are valid) stay.
TEST_F(CrackPlateRerun, TheDesignSecondPassThatFailsLeavesNoSecondPassOfTheEarlierRun) {
    ASSERT_EQ(Run(5), 0) << log();
    for (const std::string& n : second_pass) ASSERT_TRUE(has(n)) << n << "\n" << log();
    const std::map<std::string, std::string> first = Files(first_pass);
    const std::map<std::string, std::string> cracked = Files({"RISSK001.tlx", "RISSXX.ERG"});
    Program("uvalnw3d", "2", 40);
    EXPECT_EQ(file("RISS.RTI").rfind("STAT 3", 0), 0u) << file("RISS.RTI");
    EXPECT_NE(file("RISS.ERF").find("#NO 9997"), std::string::npos) << file("RISS.ERF");
    for (const char* n : {"RISSA001.TLX", "RISSN001.TLX", "RISST001.TLX", "RISSBEMS.TLX"})
        EXPECT_FALSE(has(n)) << n;
    EXPECT_EQ(Files(first_pass), first);
    EXPECT_EQ(Files({"RISSK001.tlx", "RISSXX.ERG"}), cracked);
    // Run again without the limit, the second pass gives what it gave before.
    Program("uvalnw3d", "2");
    EXPECT_NE(file("RISS.RTI").find("STAT 1"), std::string::npos) << file("RISS.RTI");
    for (const char* n : {"RISSA001.TLX", "RISSN001.TLX", "RISST001.TLX", "RISSBEMS.TLX"})
        EXPECT_TRUE(has(n)) << n;
}

// The engineer's way: the complete chain at q = 5 kN/m2, then the load raised to 30 kN/m2 in the
// calculation input and the chain run again in the same folder (mesh, calculation, design, the
// cracked pass): the cracked pass ends without results (2149, STAT 3); no file of the first run's
// second passes stays, the first pass's layers are this run's (the load case's deflection six
// times the first run's), and zor and the viewer show nothing else.
TEST_F(CrackPlateRerun, TheChainRunAgainBeyondTheCapacityShowsOnlyWhatItMade) {
    ASSERT_EQ(Run(5), 0) << log();
    for (const std::string& n : second_pass) ASSERT_TRUE(has(n)) << n << "\n" << log();
    const std::string before = file("RISSL001.tlx");
    fetest::spit(dir + "/c/RISSXXUV.EIN",
                 fetest::replaced(file("RISSXXUV.EIN"), "    1    6      5.00\n", "    1    6     30.00\n"));
    for (const char* p : {"uvalgn3d", "uvaldy3d", "uvalnw3d"}) {
        Program(p);
        EXPECT_NE(file("RISS.RTI").find("STAT "), std::string::npos) << p;
        EXPECT_EQ(file("RISS.RTI").find("STAT 3"), std::string::npos) << p << "\n" << file("RISS.ERF");
    }
    Program("uvaldy3d", "2");
    EXPECT_EQ(file("RISS.RTI").rfind("STAT 3", 0), 0u) << file("RISS.RTI");
    EXPECT_NE(file("RISS.ERF").find("#NO 2149     1     1"), std::string::npos) << file("RISS.ERF");
    for (const std::string& n : first_pass) EXPECT_TRUE(has(n)) << n;
    EXPECT_NEAR(Largest_Uz(file("RISSL001.tlx")), 6 * Largest_Uz(before), 1e-3 * Largest_Uz(before));
    Expect_No_Second_Pass();
}

namespace {

// The example folded plate (examples/folded: a slab of 4 m, t = 0.25 m, cantilevering from the
// lower edge of a wall 3 m high, t = 0.30 m, that hangs from its clamped upper edge, both 5 m
// along the fold, nu = 0) as a cracked-state run: both positions design reinforced concrete
// (C30/37, B 500), the calculation input asks for the cracked state with one verification of
// check kind 48 on load case 1 (q on the slab). The second pass is the one whose elements mix
// the constant-strain membranes of the linear elements with the states.
struct CrackedFoldedPlate : fetest::Component_Folder {
    static constexpr double Ls = 4.0, Hw = 3.0, Ts = 0.25, Tw = 0.30;
    std::string uv, qz;
    fetest::Results r;
    int status = -1;
    void SetUp() override {
        Component_Folder::SetUp();
        const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/folded/";
        uv = fetest::slurp(ex + "FALTXXUV.EIN");
        qz = fetest::slurp(ex + "FALTXXQZ.EIN");
    }
    // The chain under q (kN/m2) with the laws and areas (cm2/m, in all four layers) of the
    // positions and the key digits of the verification; net: the element size of both
    // positions (m), 0 for the example's (1.0 m in the slab, 0.5 m in the wall).
    void Run(double q, bool linear, bool tension, double area, const std::string& digits, double net = 0) {
        if (net > 0) {
            const std::string sizes = "ELSIZE\n2\n1.000000\n0.500000\n";
            ASSERT_NE(uv.find(sizes), std::string::npos);
            char by[64];
            std::snprintf(by, sizeof by, "ELSIZE\n2\n%f\n%f\n", net, net);
            uv.replace(uv.find(sizes), sizes.size(), by);
        }
        char load[40];
        std::snprintf(load, sizeof load, "    1    6 %9.2f\n", q);
        const std::string old = "    1    6      5.00\n";
        ASSERT_NE(uv.find(old), std::string::npos);
        uv.replace(uv.find(old), old.size(), load);
        const std::string mode = "\n2 1 1 5 0.500 1 50.00 50.00 \n";
        const size_t at = uv.find(mode);
        ASSERT_NE(at, std::string::npos);
        uv.replace(at, mode.size(), "\n2 10 1 5 0.500 1 50.00 50.00 \n");
        uv += "\n#NACHWEISE\n 2 48 0 1 0 'Durchbiegung' 0 /\n /\n " + digits +
              " /\n    1 0 1 'q' /\n        1 1.000000 1.000000 /\n 0 /\n";
        Fill_Cracked_Position_Options(qz, linear, area, tension, true);
        fetest::spit(dir + "/FALTXXUV.EIN", uv);
        fetest::spit(dir + "/FALTXXQZ.EIN", qz);
        ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "FALTXXUV.EIN"), 0) << file("FALT.ERF");
        ASSERT_NE(file("FALT.RTI").find("STAT 1"), std::string::npos) << file("FALT.ERF");
        ASSERT_EQ(run({"FALTXXUV.000"}), 0) << file("FALT.ERF");
        std::remove((dir + "/FALT.ERF").c_str());
        status = run({"FALTXXUV.000", "2"}, dir + "/pass2.txt");
        r = fetest::Read_Results(dir + "/FALTXX.ERG");
    }
    // Displacement k (0 along x, 1 along y, 2 along Z, mm) of load case 1 at (x, y) of the
    // slab's plane (the fold at y = 0 is the wall's lower edge).
    double At(double x, double y, int k) const {
        const int e = r.node_at(x, y);
        EXPECT_NE(e, 0) << x << " " << y;
        return e ? r.slot(e, 1, 6 + k) : 0.0;
    }
};

// Curvature (1 / m) of a cracked section 1 m wide and t deep with equal layers A (m2/m) at c
// from both faces under M about its middle and N (kN, tension positive): concrete linear in
// compression (E_cm) and without tension, the bars linear (E_s) with the concrete running through
// them. The depth x of the compression zone balances N, by halving its interval.
double Cracked_Curvature(double t, double A, double c, double M, double N) {
    auto per_curvature = [&](double x, double* n, double* m) {
        const double Fc = EC * x * x / 2, F1 = ES * A * (t - c - x), F2 = ES * A * (c - x);
        *n = F1 + F2 - Fc;
        *m = Fc * (t / 2 - x / 3) + F1 * (t / 2 - c) + F2 * (c - t / 2);
    };
    auto excess = [&](double x) {
        double n, m;
        per_curvature(x, &n, &m);
        return n * M / m - N;
    };
    double lo = 1e-4, hi = t;
    for (int k = 0; k < 200; ++k) {
        const double x = 0.5 * (lo + hi);
        ((excess(x) > 0) == (excess(lo) > 0) ? lo : hi) = x;
    }
    double n, m;
    per_curvature(lo, &n, &m);
    return M / m;
}

// Uncracked bending stiffness (kNm2/m) of a section 1 m wide and t deep with equal layers A at c
// from both faces, the bars transformed with E_s / E_cm.
double EI_Uncracked_Both(double t, double A, double c) {
    return EC * (t * t * t / 12 + 2 * (ES / EC - 1) * A * std::pow(t / 2 - c, 2));
}

// Tip deflection (mm) of the example folded plate under q whose slab cracks where its moment
// passes the cracking moment and whose wall stays uncracked, by the principle of virtual work:
// the wall, clamped at its top, turns the fold by M h / EI_w,I (M = q L^2 / 2, constant over
// the wall), which the slab carries to its tip times L; the slab adds the integral of
// M(s) m1(s) / EI(s) with M(s) = q (L - s)^2 / 2, m1(s) = L - s and EI = EI_II over the cracked
// length a from the root (M > M_cr = f_ct EI_I / E_cm / (t / 2)), EI_I beyond it.
double Partly_Cracked_Tip(double q, double A, double c, double fct, double* cracked = nullptr) {
    const double EIs = EI_Uncracked_Both(0.25, A, c), EIw = EI_Uncracked_Both(0.30, A, c);
    const double EI2 = 1 / Cracked_Curvature(0.25, A, c, 1.0, 0.0);
    const double Mcr = fct * EIs / EC / 0.125, a = std::max(0.0, 4.0 - std::sqrt(2 * Mcr / q));
    if (cracked) *cracked = a;
    const double M = q * 16 / 2, wall = M * 3.0 / EIw * 4.0;
    // q (L - s)^3 / 2 integrated: q / 8 ((L - s0)^4 - (L - s1)^4).
    const auto part = [&](double s0, double s1, double EI) {
        return q / 8 * (std::pow(4.0 - s0, 4) - std::pow(4.0 - s1, 4)) / EI;
    };
    return 1000 * (wall + part(0, a, EI2) + part(a, 4.0, EIs));
}

} // namespace

// Uncracked, the states iterate to the linear folded plate: the slab as a cantilever on the
// wall, whose end turns by M h / EI_w (M = q L^2 / 2) and sways by M h^2 / (2 EI_w), with E_cm =
// 33 000 MN/m2 and EI = E_cm t^3 / 12: tip w = q L^4 / (8 EI_s) + M h / EI_w L. Linear-elastic
// laws at q = 5 kN/m2 (10.19 mm, sway 2.42 mm), and the laws of the section (concrete in
// tension, plain) at q = 2 kN/m2, where the root of the slab reaches 1.5 of its f_ct 2.9 MN/m2
// (4.08 mm, sway 0.97 mm; the compressed concrete's law runs a little stiffer than E_cm). The
// rotations about the normal of the wall and the slab hold by their membranes: no pivot of the
// factor is practically zero, no message, STAT 1.
TEST_F(CrackedFoldedPlate, UncrackedFoldedPlateIteratesToItsLinearResult) {
    struct Case {
        double q;
        bool linear;
        double tolerance;
    } cases[] = {{5, true, 0.01}, {2, false, 0.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.linear);
        if (&c != cases) {
            // A folder of its own for the next run.
            TearDown();
            SetUp();
        }
        Run(c.q, c.linear, true, 0.0, "0 1 0 1 0");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(file("FALT.ERF").find("#NO"), std::string::npos) << file("FALT.ERF");
        EXPECT_NE(file("FALT.RTI").find("STAT 1"), std::string::npos) << file("FALT.RTI");
        const double EIs = EC * Ts * Ts * Ts / 12, EIw = EC * Tw * Tw * Tw / 12, M = c.q * Ls * Ls / 2;
        const double tip = 1000 * (c.q * std::pow(Ls, 4) / (8 * EIs) + M * Hw / EIw * Ls);
        const double sway = 1000 * M * Hw * Hw / (2 * EIw);
        EXPECT_NEAR(At(2.5, Ls, 2), tip, c.tolerance * tip);
        EXPECT_NEAR(-At(2.5, 0, 1), sway, c.tolerance * sway);
    }
}

// Cracked throughout (concrete without tension, 10 cm2/m in all four layers at 3 cm), q = 5
// kN/m2: the slab bends with its cracked section (x = 4.42 cm, EI_II = 7171 kNm2/m) and the wall
// with its own under M = q L^2 / 2 = 40 kNm/m and the tension N = q L = 20 kN/m that it hangs by
// (x = 4.67 cm, curvature 3.773e-3 / m). Tip w = q L^4 / (8 EI_II) + kappa_w h L = 22.31 + 45.28
// = 67.59 mm, sway kappa_w h^2 / 2 = 16.98 mm. The iteration converges, no pivot of the factor
// is practically zero; the only message is the deflection ratio w / 20 mm above 1 (-2146).
TEST_F(CrackedFoldedPlate, CrackedFoldedPlateBendsWithItsCrackedSections) {
    const double q = 5, A = 10e-4, c = 0.03;
    const double ks = Cracked_Curvature(Ts, A, c, 1.0, 0.0), kw = Cracked_Curvature(Tw, A, c, q * Ls * Ls / 2, q * Ls);
    EXPECT_NEAR(1 / ks, 7171, 1);
    EXPECT_NEAR(kw, 3.773e-3, 1e-6);
    const double tip = 1000 * (q * std::pow(Ls, 4) / 8 * ks + kw * Hw * Ls), sway = 1000 * kw * Hw * Hw / 2;
    EXPECT_NEAR(tip, 67.59, 0.01);
    Run(q, false, false, 10.0, "0 1 0 1 1");
    EXPECT_EQ(status, 0);
    EXPECT_NEAR(At(2.5, Ls, 2), tip, 0.03 * tip);
    EXPECT_NEAR(-At(2.5, 0, 1), sway, 0.02 * sway);
    const std::string erf = file("FALT.ERF");
    for (size_t at = erf.find("#NO"); at != std::string::npos; at = erf.find("#NO", at + 3))
        EXPECT_EQ(erf.compare(at, 9, "#NO -2146"), 0) << erf.substr(at, erf.find('\n', at) - at);
    EXPECT_NE(erf.find("#NO -2146"), std::string::npos) << erf;
}

// Partly cracked: 5 cm2/m in all four layers at 3 cm, concrete in tension (f_ct 2.9 MN/m2,
// E_ct = E_cm), q = 5 kN/m2. The slab's root moment 40 kNm/m passes its cracking moment
// (31.3 kNm/m with the bars) over a = 0.46 m, the wall carries 40 kNm/m and the 20 kN/m it hangs
// by at 2.65 of its 2.9 MN/m2 and stays uncracked. By virtual work (EI_II = 3893, EI_I = 44 476
// for the slab, EI_I = 76 655 kNm2/m for the wall): tip 6.26 + 18.18 = 24.45 mm, sway
// M h^2 / (2 EI_w) = 2.35 mm. On nets of 0.5 m and 0.25 m that resolve the cracked length the
// iteration settles (no -2141, -2148) near it; the only message is w / w_lim above 1 (-2146).
TEST_F(CrackedFoldedPlate, PartlyCrackedFoldedPlateSettlesAtItsHandValue) {
    double a = 0;
    const double tip = Partly_Cracked_Tip(5, 5e-4, 0.03, 2900, &a);
    EXPECT_NEAR(tip, 24.45, 0.01);
    EXPECT_NEAR(a, 0.463, 0.001);
    const double EIw = EI_Uncracked_Both(Tw, 5e-4, 0.03), sway = 1000 * 40 * Hw * Hw / (2 * EIw);
    EXPECT_NEAR(2650, 40 / (EIw / EC / 0.15) + 20 / (Tw + 2 * (ES / EC - 1) * 5e-4), 2);
    for (double net : {0.5, 0.25}) {
        SCOPED_TRACE(net);
        if (net != 0.5) {
            TearDown();
            SetUp();
        }
        Run(5, false, true, 5.0, "0 1 0 1 0", net);
        EXPECT_EQ(status, 0) << file("FALT.ERF");
        EXPECT_NE(file("FALT.RTI").find("STAT 2"), std::string::npos) << file("FALT.ERF");
        const std::string erf = file("FALT.ERF");
        for (size_t at = erf.find("#NO"); at != std::string::npos; at = erf.find("#NO", at + 3))
            EXPECT_EQ(erf.compare(at, 9, "#NO -2146"), 0) << erf.substr(at, erf.find('\n', at) - at);
        EXPECT_NEAR(At(2.5, Ls, 2), tip, 0.04 * tip);
        EXPECT_NEAR(-At(2.5, 0, 1), sway, 0.03 * sway);
    }
}

// The same plate on the example's own net, whose slab elements of 1 m are twice the cracked
// length: the cracked root elements move the root moment toward the free edges, the wall,
// 9 % below its cracking stress in the strip, cracks at the corners of the fold, and the cracks
// run on along the wall from step to step (the tip creeps past 35 mm). The collective did not
// settle (-2148 with its last two changes, above the allowed one): it has no result, nor has
// the run (2149, STAT 3), instead of a creeping deflection handed on.
TEST_F(CrackedFoldedPlate, PartlyCrackedOnTooCoarseANetEndsWithoutResults) {
    Run(5, false, true, 5.0, "0 1 0 1 0");
    EXPECT_NE(status, 0);
    EXPECT_NE(file("FALT.RTI").find("STAT 3"), std::string::npos) << file("FALT.ERF");
    const std::string erf = file("FALT.ERF");
    const size_t at = erf.find("#NO -2148     2     1    20");
    ASSERT_NE(at, std::string::npos) << erf;
    const double last = std::stod(erf.substr(at + 27, 13)), allowed = std::stod(erf.substr(at + 53, 13));
    EXPECT_GT(last, 10 * allowed) << erf;
    EXPECT_NE(erf.find("#NO 2149     1     1"), std::string::npos) << erf;
    EXPECT_EQ(erf.find("#NO -2146"), std::string::npos) << erf;
    EXPECT_FALSE(has("FALTXX.ERG"));
}
