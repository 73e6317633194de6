// A request of the iteration (NIT value above 1) on bedded elements, whose bedding would then
// lift off where the deflection is negative: the calculation cannot iterate and refuses the
// run with message 2138 rather than give the result of bedding that takes tension. Where
// nothing could lift off, the linear calculation runs.
#include "system_data.h"

#include <clcfile.h>
#include <workfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

struct LiftOff : fetest::Component_Folder {
    // The system data of m with the NIT code nit in the first word of the general data.
    static std::string with_nit(const fetest::Model& m, int nit) {
        std::string text = m.text();
        const std::string head = "ALLGemeine Angaben\n Testsystem\n 0 ";
        const size_t at = text.find(head);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at + head.size() - 2, 1, std::to_string(nit));
        return text;
    }
    // The element data file with a friction record (horizontal moduli k, k, 0) and the codes
    // word (code 3 in bits 8..11) for each of the n area elements.
    static void friction(int n, double k, int codes) {
        ClcGroupEntry t[6];
        const int fixed[6] = {12, 4, 4, 4, 0, 16};
        for (int i = 0; i < 6; ++i)
            t[i] = {i + 1, i == 0 ? n : 0, fixed[i], 0};
        ASSERT_TRUE(Set_Work_Folder("ABCD"));
        ASSERT_EQ(Clc_Create(6, t), 1);
        unsigned char var[40] = {};
        const int32_t kind = 2;
        const double zero = 0.0;
        std::memcpy(var, &kind, 4);
        std::memcpy(var + 8, &k, 8);
        std::memcpy(var + 16, &k, 8);
        std::memcpy(var + 32, &zero, 8);
        for (int e = 1; e <= n; ++e) {
            int32_t words[3] = {(1 << 25) | codes, 0, 0};
            ClcItem it{1, e, words, var, 12, 40};
            ASSERT_EQ(Clc_Write(3, &it), 1);
        }
        Clc_Close();
    }
};

// A free slab a x b on bedding k under a uniform load q; bedded = the elements that have the
// bedding (all when empty).
fetest::Model Bedded_Slab(int ndof, double k, double q, std::vector<int> bedded = {}) {
    fetest::Model m;
    m.ndof = ndof;
    fetest::Rectangle_Mesh(m, ndof == 3 ? 2 : 4, 4, 3, 4, 3, 3e7, 0.2, 0.2, 0);
    for (size_t e = 0; e < m.elements.size(); ++e)
        m.elements[e].R[4] = bedded.empty() ? k : 0;
    for (int e : bedded)
        m.elements.at(e - 1).R[4] = k;
    if (ndof == 3)
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    else
        m.load(1, -1, 1, 1, {0, 0, q, 0, 0, q, 0, 0, q, 0, 0, q});
    m.sums = {{0, 0, q * 4 * 3}};
    return m;
}

TEST_F(LiftOff, IterationOnBeddedElementsIsRefused) {
    const double k = 10000, q = -10;
    struct Case {
        const char* what;
        int ndof, nit;
        int codes;               // -1: no element records
        std::vector<int> bedded; // empty: all elements
    } cases[] = {
        {"bedded plate", 3, 20, -1, {}},
        {"plate with one bedded element", 3, 20, -1, {12}},
        {"plate with two bedded elements", 3, 20, -1, {7, 9}},
        {"plate, five iterations", 3, 5, -1, {}},
        {"bedded shell without element data", 6, 20, -1, {}},
        {"bedded shell of lift-off code 1", 6, 20, 1 << 8, {}},
        {"bedded shell of lift-off code 2", 6, 20, 2 << 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fetest::Model m = Bedded_Slab(c.ndof, k, q, c.bedded);
        fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, c.nit));
        std::remove((dir + "/ABCDXX.ERG").c_str());
        friction(c.codes >= 0 ? int(m.elements.size()) : 0, 500, std::max(c.codes, 0));
        EXPECT_NE(run({"ABCDXXUV.000"}), 0);
        EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << file("ABCD.RTI");
        const std::string erf = file("ABCD.ERF");
        EXPECT_NE(erf.find("Abheben der Bettung"), std::string::npos) << erf;
        char line[64];
        // The message names the first element that would lift off.
        std::snprintf(line, sizeof line, "#NO 2138%10d%10d%10d%10d", c.nit, 0, 0,
                      c.bedded.empty() ? 1 : c.bedded.front());
        EXPECT_NE(erf.find(line), std::string::npos) << erf;
        EXPECT_FALSE(has("ABCDXX.ERG"));
    }
}

TEST_F(LiftOff, WithoutLiftOffTheLinearBeddingRuns) {
    // The slab sinks by w = q / k where the iteration could not lift anything off: one
    // iteration only (NIT value 1), or shells whose element data switch lift-off off.
    const double k = 10000, q = -10;
    struct Case {
        const char* what;
        int ndof, nit, codes;
    } cases[] = {
        {"plate, one iteration", 3, 1, -1},
        {"shell of lift-off code 0", 6, 20, 0},
        {"shell of lift-off code 0, one iteration", 6, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fetest::Model m = Bedded_Slab(c.ndof, k, q);
        fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, c.nit));
        friction(c.codes >= 0 ? int(m.elements.size()) : 0, 500, std::max(c.codes, 0));
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        const std::string erf = file("ABCD.ERF");
        EXPECT_EQ(erf.find("2138"), std::string::npos) << erf;
        EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.RTI");
        const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
        const int w = c.ndof == 3 ? 3 : 8;
        for (const auto& nd : m.nodes) {
            const int e = r.node_at(nd.x, nd.y);
            ASSERT_NE(e, 0);
            EXPECT_NEAR(r.slot(e, 1, w), 1000 * q / k, 1e-4) << nd.id;
        }
    }
}

// A spatial cantilever along x of n beams, clamped at node 1; bedding k on the beams (input
// value 8 of the element record).
fetest::Model Cantilever(double k, double L, double E, double I) {
    const int n = 4;
    fetest::Model m;
    m.ndof = 6;
    for (int j = 0; j <= n; ++j)
        m.nodes.push_back({j + 1, j * L / n, 0, 0});
    for (int j = 0; j < n; ++j)
        m.elements.push_back({1, 2, {E, 8e7, 0.01, 2e-4, I, I, 0, k, 0, 0, 0}, {j + 1, j + 2}});
    m.supports = {{1, {-1, -1, -1, -1, -1, -1}}};
    return m;
}

TEST_F(LiftOff, IterationOnBeddedBeamsIsRefused) {
    const double L = 4, E = 2.1e8, I = 1e-4, Q = -20;
    for (double k : {0.0, 5000.0}) {
        SCOPED_TRACE(k);
        fetest::Model m = Cantilever(k, L, E, I);
        m.load(0, 5, 1, 10, {0, 0, Q, 0, 0, 0});
        m.sums = {{0, 0, Q}};
        fetest::spit(dir + "/ABCDXXUV.000", with_nit(m, 20));
        std::remove((dir + "/ABCDXX.ERG").c_str());
        const int status = run({"ABCDXXUV.000"});
        const std::string erf = file("ABCD.ERF");
        if (k != 0) {
            EXPECT_NE(status, 0);
            EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << file("ABCD.RTI");
            EXPECT_NE(erf.find("Abheben der Bettung"), std::string::npos) << erf;
            EXPECT_NE(erf.find("#NO 2138"), std::string::npos) << erf;
            EXPECT_FALSE(has("ABCDXX.ERG"));
        } else {
            // Nothing to lift off: the cantilever Q L^3 / (3 E I) of the linear calculation.
            EXPECT_EQ(status, 0) << erf;
            EXPECT_EQ(erf.find("2138"), std::string::npos) << erf;
            const fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
            const int tip = r.node_at(L, 0);
            ASSERT_NE(tip, 0);
            const double w = 1000 * Q * L * L * L / (3 * E * I);
            EXPECT_NEAR(r.slot(tip, 1, 8), w, 1e-3 * std::fabs(w));
        }
    }
}

} // namespace
