// Requests of the cracked-state iteration: a request whose iterations only repeat the linear
// solution runs the linear calculation; a shell system runs the iteration (its element states
// need the check points of "nwp1.xtr"); a wall or a plate of three freedoms per node iterates
// without element states and converges on its linear solution.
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

TEST_F(CrackedRun, WallsAndHandWrittenPlatesIterateToTheLinearResult) {
    // Neither a wall (two freedoms per node) nor a plate of kind 2 (three) has element states:
    // every iteration assembles the linear stiffness, the second one finds the change 0 and
    // the load case converges there on its linear solution, with the protocol lines of both
    // iterations and a normal end.
    //
    // The wall is a strip 4 x 1 m (E = 3e7, nu = 0.2, t = 0.2) held in x along its left edge
    // (and in y at one corner) and pulled by p = 100 kN/m along its right edge: a uniform
    // stress, which the elements represent exactly, u(L) = p L / (E t) = 100 * 4 / (3e7 * 0.2)
    // = 6.667e-5 m = 0.06667 mm. The plate is the simply supported square 4 x 4 m (t = 0.2)
    // with 10 kN at its centre; its linear centre deflection comes from the run without the
    // request.
    struct Case {
        const char* name;
        int nit;
        bool second_pass;
    } cases[] = {
        // (A load-case line of a wall or a plate has no type code, hence no load case of the
        // cracked-stiffness types.)
        {"second pass", 100, true},
        {"first pass of the launcher", 105, false},
    };
    for (int ndof : {2, 3}) {
        fetest::Model m;
        double x = 0, y = 0;
        int k = 0; // the slot value checked: u of the wall, w of the plate (mm)
        if (ndof == 2) {
            m.ndof = 2;
            fetest::Rectangle_Mesh(m, 3, 4, 1, 4, 1, 3e7, 0.2, 0.2, 0);
            m.supports = {{1, {-1, -1}}, {6, {-1, 0}}};
            m.load(0, 4, 1, 3, {4, 0, 4, 1, 0, -100, 0, -100});
            m.sums = {{100, 0, 0}};
            x = 4, y = 0, k = 2;
        } else {
            m = fetest::Simply_Supported_Square(4, 4, 3e7, 0.2, 0.2, 0);
            m.load(0, 13, 1, 10, {0, 0, -10, 0, 0, 0});
            m.sums = {{0, 0, -10}};
            x = 2, y = 2, k = 3;
        }
        SCOPED_TRACE(ndof);
        fetest::spit(dir + "/ABCDXXUV.000", m.text());
        ASSERT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF");
        fetest::Results linear = fetest::Read_Results(dir + "/ABCDXX.ERG");
        const int node = linear.node_at(x, y);
        ASSERT_NE(node, 0);
        const float expected = linear.slot(node, 1, k);
        if (ndof == 2) {
            EXPECT_NEAR(expected, 0.06667, 1e-4);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string text = fetest::With_Nit(m, c.nit);
            // The first pass of the launcher reads its own load-case, sum and load blocks.
            if (c.nit == 105) {
                for (const char* kw : {"LAST\n", "SUMV\n"}) {
                    const size_t at = text.find(kw);
                    ASSERT_NE(at, std::string::npos);
                    text.replace(at, 5, std::string(kw[0] == 'L' ? "LST1" : "SMV1") + "\n");
                }
            }
            fetest::spit(dir + "/ABCDXXUV.000", text);
            std::remove((dir + "/ABCDXX.ERG").c_str());
            std::vector<std::string> args{"ABCDXXUV.000"};
            if (c.second_pass) args.push_back("2");
            ASSERT_EQ(run(args, dir + "/out.txt"), 0) << file("ABCD.ERF");
            // Converged: no message (the status file's SAVE lines stand before its STAT).
            EXPECT_NE(file("ABCD.RTI").find("STAT 1"), std::string::npos) << file("ABCD.RTI");
            EXPECT_FALSE(has("ABCD.ERF")) << file("ABCD.ERF");
            // The protocol of the iteration: the changes of both freedom kinds from iteration
            // 1 on (none from iteration 2), the work quotient from iteration 2, and an end
            // before the largest number of iterations.
            const std::string out = file("out.txt");
            for (const char* line : {"NW0/LK1/IT1/1: DV=", "NW0/LK1/IT1/2: DV=", "NW0/LK1/IT2/1: DV=0.000",
                                     "NW0/LK1/IT2/2: DV=0.000", "NW0/LK1/IT2: DWork="})
                EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
            EXPECT_EQ(out.find("/IT20/"), std::string::npos) << out;
            fetest::Results r = fetest::Read_Results(dir + "/ABCDXX.ERG");
            const int e = r.node_at(x, y);
            ASSERT_NE(e, 0);
            EXPECT_NEAR(r.slot(e, 1, k), expected, 1e-6 * std::fabs(expected));
        }
    }
}

} // namespace
