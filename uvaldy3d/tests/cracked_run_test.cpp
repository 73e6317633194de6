// A request of the cracked-state iteration, which this calculation cannot do: a request whose
// iterations only repeat the linear solution runs the linear calculation; any other request
// ends the run with message 2138 before anything is computed.
#include "fe_test_util.h"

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

TEST_F(CrackedRun, CrackedResultsAreRefused) {
    struct Case {
        int nit;
        const char* load_case;
        bool second_pass;
        const char* line; // the message line
    } cases[] = {
        {20, " 1 'Einzellast' 1 0 48 0\n", false, "#NO 2138        20         0         1"},
        {20, " 1 'Einzellast' 1 0 98 0\n", false, "#NO 2138        20         0         1"},
        {20, " 1 'Einzellast' 1 0 0 0\n 2 'Gerissen' 2 0 48 0\n", false,
         "#NO 2138        20         0         2"},
        // The run variants of the cracked-state launcher.
        {1105, " 1 'Einzellast' 1 0 0 0\n", false, "#NO 2138      1105         1         0"},
        {100, " 1 'Einzellast' 1 0 0 0\n", true, "#NO 2138       100         2         0"},
        {20, " 1 'Einzellast' 1 0 0 0\n", true, "#NO 2138        20         2         0"},
    };
    for (const Case& c : cases) {
        std::string text = fixture(c.nit, c.load_case);
        fetest::spit(dir + "/ABCDXXUV.000", text);
        std::remove((dir + "/ABCDXX.ERG").c_str());
        std::vector<std::string> args{"ABCDXXUV.000"};
        if (c.second_pass) args.push_back("2");
        EXPECT_NE(run(args), 0) << c.nit;
        EXPECT_NE(file("ABCD.RTI").find("STAT 3"), std::string::npos) << c.nit;
        const std::string erf = file("ABCD.ERF");
        EXPECT_NE(erf.find(c.line), std::string::npos) << erf;
        EXPECT_NE(erf.find("Zustand II"), std::string::npos) << erf;
        EXPECT_FALSE(has("ABCDXX.ERG")) << c.nit;
    }
}

} // namespace
