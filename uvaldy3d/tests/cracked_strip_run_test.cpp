// The cracked-state iteration through the program: a simply supported one-way strip of
// reinforced concrete (5.0 x 1.0 m, h = 0.20 m, nu = 0, C30/37, 5 cm2/m at d = 0.17 m in x)
// as a shell system with check-point records of its nodes, in the second pass. Midspan
// deflections against the closed forms of the uncracked and the fully cracked section,
// equilibrium of the load with the support reactions, the convergence lines and the warnings.
#include "fe_test_util.h"
#include "system_data.h"
#include "zst2_records.h"

#include "stbcode.h"
#include "workfile.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double L = 5.0, B = 1.0, H = 0.20, D = 0.17, AS = 5e-4, EC = 33e6, ES = 2e8;
constexpr int NX = 20;

struct CrackedStrip : fetest::Component_Folder {
    // The strip under q (kN/m2) in each load case: lumped node forces on the 2 x (NX + 1) nodes.
    fetest::Model strip(const std::vector<double>& q) {
        fetest::Model m;
        m.ndof = 6;
        fetest::Rectangle_Mesh(m, 4, L, B, NX, 1, EC, 0.0, H, 0.0);
        for (const auto& n : m.nodes) {
            if (n.x == 0) m.supports.push_back({n.id, {-1, n.y == 0 ? -1.0 : 0.0, -1, 0, 0, 0}});
            if (std::fabs(n.x - L) < 1e-9) m.supports.push_back({n.id, {0, 0, -1, 0, 0, 0}});
        }
        for (size_t c = 0; c < q.size(); ++c) {
            const int lc = int(c) + 1;
            for (const auto& n : m.nodes) {
                const bool end = n.x == 0 || std::fabs(n.x - L) < 1e-9;
                const double P = q[c] * (L / NX) * (B / 2) * (end ? 0.5 : 1.0);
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
        status = run({"ABCDXXUV.000", "2"});
        midspan = 0;
        fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        midspan = r.node_at(L / 2, 0);
        return r;
    }
    int status = -1, midspan = 0;
    bool linear = false;
    double area = 5.0; // cm2/m
    std::string last_text;
};

// Midspan deflection 5 q L^4 / (384 EI), mm.
double Beam(double q, double EI) { return 5 * q * std::pow(L, 4) / (384 * EI) * 1000; }

// The transformed sections by hand (alpha_e = Es / Ec; the concrete of the section runs through
// the bars).
double EI_Uncracked() {
    const double a = ES / EC, A = B * H + a * AS;
    const double z = (B * H * H / 2 + a * AS * D) / A; // from the top
    return EC * (B * H * H * H / 12 + B * H * std::pow(H / 2 - z, 2) + a * AS * std::pow(D - z, 2));
}
double X_Cracked() {
    const double a = ES / EC; // b x^2 / 2 = a As (d - x)
    return (-a * AS + std::sqrt(a * a * AS * AS + 2 * B * a * AS * D)) / B;
}
double EI_Cracked() {
    const double a = ES / EC, x = X_Cracked();
    return EC * (B * x * x * x / 3 + a * AS * std::pow(D - x, 2));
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

TEST_F(CrackedStrip, IterationBeyondItsLimitWarns) {
    // Tolerances that no iteration meets: the iteration ends at the largest count (8, twice
    // the minimum of the ramp 3 + 1) with -2141 and -2142, each with its change, tolerance,
    // largest value and limit; the results of the last iteration are written (STAT 2).
    const fetest::Results r = run_strip({4}, " 1 'Ohne Zug' 1 1 48 11010000\n", "$ITER\n 3 1e-12 1e-12\n");
    EXPECT_EQ(status, 0) << file("ABCD.ERF");
    EXPECT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << file("ABCD.ERF");
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -2141     1     1     8"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -2142     1     1     8"), std::string::npos) << erf;
    ASSERT_NE(midspan, 0);
    EXPECT_NEAR(-r.slot(midspan, 1, 8), Beam(4, EI_Cracked()), 0.03 * Beam(4, EI_Cracked()));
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
