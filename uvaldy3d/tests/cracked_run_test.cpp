// Requests of the cracked-state iteration: a request whose iterations only repeat the linear
// solution runs the linear calculation; a shell system runs the iteration (its element states
// need the check points of "nwp1.xtr"); a system of other elements ends the run with message
// 2138 before anything is computed.
#include "fe_test_util.h"
#include "system_data.h"

#include <string>

namespace {

using CrackedRun = fetest::Component_Folder;

const char* kAllg = "      0      1      4      6      1      0      0      0      0      0      0      4";
const char* kLftx = "LFTX\n 1 'Einzellast' 1\n";

std::string with(std::string text, const std::string& old, const std::string& now) {
    const size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos) << old;
    if (at != std::string::npos) text.replace(at, old.size(), now);
    return text;
}

// The fixture with the NIT code in the first word of "ALLG" and another load-case line.
std::string fixture(int nit, const std::string& load_case) {
    std::string text = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    char allg[100];
    std::snprintf(allg, sizeof allg, "%7d%s", nit, kAllg + 7);
    text = with(text, kAllg, allg);
    return with(text, kLftx, "LFTX\n" + load_case);
}

TEST_F(CrackedRun, IterationThatOnlyRepeatsTheLinearSolutionRunsLinear) {
    // The mesh generator's +20 with a load case of an ordinary type: the same results as the
    // linear calculation, and a normal end.
    const std::string normal = fetest::slurp(fetest::data_dir() + "/normal_run.rti");
    fetest::spit(dir + "/ABCDXXUV.000", fixture(0, " 1 'Einzellast' 1 0 0 0\n"));
    ASSERT_EQ(run({"ABCDXXUV.000"}), 0);
    ASSERT_EQ(file("ABCD.RTI"), normal) << file("ABCD.ERF");
    const std::string linear = file("ABCDXX.ERG");
    ASSERT_FALSE(linear.empty());
    for (const char* line : {" 1 'Einzellast' 1 0 0 0\n", " 1 'Einzellast' 1\n"}) {
        fetest::spit(dir + "/ABCDXXUV.000", fixture(20, line));
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), normal) << file("ABCD.ERF");
        EXPECT_EQ(file("ABCDXX.ERG"), linear) << line;
    }
}

TEST_F(CrackedRun, ShellSystemsIterate) {
    // The run variants of the cracked-state launcher on the shell fixture: without a load case
    // of the cracked types the iteration repeats the linear results and the run ends normally;
    // a load case of type 48 or 98 needs the check points of its elements, which are missing
    // here: message 2181 with the external and the internal number of the first element.
    struct Case {
        int nit;
        const char* load_case;
        bool second_pass;
        bool states;
    } cases[] = {
        {20, " 1 'Einzellast' 1 0 48 0\n", false, true},
        {20, " 1 'Einzellast' 1 0 98 0\n", false, true},
        // Load case 2 has no loads: it is calculated as a load case of zero, and being of type
        // 48 it needs the check points as every cracked-state case does.
        {20, " 1 'Einzellast' 1 0 0 0\n 2 'Gerissen' 2 0 48 0\n", false, true},
        {1105, " 1 'Einzellast' 1 0 0 0\n", false, false},
        {100, " 1 'Einzellast' 1 0 0 0\n", true, false},
        {20, " 1 'Einzellast' 1 0 0 0\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nit);
        std::string text = fixture(c.nit, c.load_case);
        // The first pass of the launcher reads its own load-case, sum and load blocks.
        if (c.nit == 1105) {
            const size_t at = text.find("LAST\n");
            text.insert(at, "LFT1\n" + std::string(c.load_case) + " -1 /\nSMV1\n 1 0.0 0.0 -10.0\n-1 /\n" +
                                "LST1\n     0     3     1    10     0.000     0.000   -10.000\n"
                                "    -1     0     0     0\n");
        }
        fetest::spit(dir + "/ABCDXXUV.000", text);
        std::remove((dir + "/ABCDXX.ERG").c_str());
        std::vector<std::string> args{"ABCDXXUV.000"};
        if (c.second_pass) args.push_back("2");
        const int rc = run(args);
        const std::string erf = file("ABCD.ERF");
        if (c.states) {
            EXPECT_NE(rc, 0);
            EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos);
            EXPECT_NE(erf.find("#NO 2181         1         1"), std::string::npos) << erf;
        } else {
            // The fixture is a plate component ("XELTYP" 1): in the second pass its in-plane
            // freedoms are switched off for the elements, not held by them; they are unused
            // freedoms and no zero pivots (a normal end).
            EXPECT_EQ(rc, 0) << erf;
            EXPECT_EQ(erf.find("-3858"), std::string::npos) << erf;
            EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << erf;
            EXPECT_EQ(file("ABCD.RTI").find("STAT 3"), std::string::npos) << erf;
            EXPECT_EQ(erf.find("2138"), std::string::npos) << erf;
            EXPECT_TRUE(has("ABCDXX.ERG"));
        }
    }
}

TEST_F(CrackedRun, PlateSystemsAreRefused) {
    // A plate system (three freedoms per node) has no element states: the second pass ends
    // with 2138 before anything is computed.
    fetest::Model m = fetest::Simply_Supported_Square(4, 4, 3e7, 0.2, 0.2, 0);
    m.load(0, 13, 1, 10, {0, 0, -10, 0, 0, 0});
    m.sums = {{0, 0, -10}};
    fetest::spit(dir + "/ABCDXXUV.000", fetest::With_Nit(m, 100));
    EXPECT_NE(run({"ABCDXXUV.000", "2"}), 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos);
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO 2138       100         2         0"), std::string::npos) << erf;
    EXPECT_NE(erf.find("Zustand II"), std::string::npos) << erf;
    EXPECT_FALSE(has("ABCDXX.ERG"));
}

} // namespace
