// scripts/run-example as a newcomer runs it: the whole chain of examples/nwquad ends with a
// summary whose support force and largest reinforcement are those of the result file and of
// the design layer; a decimal comma in a thickness ends the mesh generation with the message's
// text and the input line in the summary.
#include "../../uvaldy3d/tests/fe_test_util.h"
#include "area_inputs.h"
#include "design_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Chain_Run {
    int status = -1;
    std::string out;
};

// scripts/run-example on the example (a name or a folder) into dir/c, its output as text.
Chain_Run Run_Example(const std::string& dir, const std::string& example) {
    const std::string cmd = "RUN_EXAMPLE_NO_BUILD=1 RUN_EXAMPLE_BUILD=" + std::string(SUITE_BINARY_DIR) +
                            " RUN_EXAMPLE_DIR=" + dir + "/c " + SUITE_SOURCE_DIR + "/scripts/run-example " +
                            example + " > " + dir + "/out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, fetest::slurp(dir + "/out.txt")};
}

// The summary part of the output.
std::string Summary(const std::string& out) {
    const size_t at = out.find("== summary:");
    return at == std::string::npos ? std::string() : out.substr(at);
}

struct RunExample : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/runexampleXXXXXX";
        dir = mkdtemp(t);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

TEST_F(RunExample, TheSummaryOfTheDesignedPlateIsThatOfItsResultAndDesignFiles) {
    const Chain_Run r = Run_Example(dir, "nwquad");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string s = Summary(r.out);
    ASSERT_FALSE(s.empty()) << r.out;
    for (const char* p : {"uvalgn3d    STAT 1", "uvaldy3d    STAT 1", "uvalnw3d    STAT 1"})
        EXPECT_NE(s.find(p), std::string::npos) << p << "\n" << s;

    // The support force Z of load case 1 against the line supports' results of the calculation:
    // their force g (value 8 of the line supports' result file) integrated along each line,
    // piecewise linear between the check points; the supports' force on the plate, against the
    // load of 5 kN/m² on 16 m².
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(load case 1: support forces +X +\S+ +Y +\S+ +Z +(\S+) kN)")))
        << s;
    const double printed = std::stod(m[1]);
    const std::vector<designtest::Line_Point> points = designtest::line_points(fetest::slurp(dir + "/c/NWQDsys3.xtr"));
    ASSERT_EQ(points.size(), 64u);
    const std::string lfr = fetest::slurp(dir + "/c/NWQDlfr3.xtr");
    double z = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].line == points[i - 1].line)
            z += 0.5 * (points[i].s - points[i - 1].s) *
                 (designtest::raw_value(lfr, 1, int(i - 1), 8) + designtest::raw_value(lfr, 1, int(i), 8));
    EXPECT_NEAR(printed, z, 0.01 + 1e-3 * std::fabs(z));
    EXPECT_NEAR(printed, -80.0, 0.01);
    ASSERT_TRUE(std::regex_search(s, m, std::regex(R"(load case 1: loads +X +\S+ +Y +\S+ +Z +(\S+) kN)"))) << s;
    EXPECT_NEAR(std::stod(m[1]), 80.0, 0.01);

    // The largest reinforcement of each layer against the verification's summary layer: the
    // four totals 1o, 2o, 1u, 2u behind the 36 values of both sides' forces.
    ASSERT_TRUE(std::regex_search(
        s, m,
        std::regex(R"(upper face a_s1o (\S+), a_s2o (\S+); lower face a_s1u (\S+), a_s2u (\S+) cm2/m)")))
        << s;
    const std::vector<std::vector<double>> rows = areainputs::layer_rows(fetest::slurp(dir + "/c/NWQDT000.TLX"), 69);
    ASSERT_FALSE(rows.empty());
    for (int k = 0; k < 4; ++k) {
        double largest = 0;
        for (const std::vector<double>& v : rows) largest = std::max(largest, v[size_t(36 + k)]);
        EXPECT_NEAR(std::stod(m[size_t(k + 1)]), largest, 0.006) << k;
    }
    // The plate sags: the lower face carries the larger reinforcement.
    EXPECT_GT(std::stod(m[3]), std::stod(m[1]));

    // The largest deflection with its node: the centre.
    EXPECT_NE(s.find("NWQDL001.tlx (LF  1 Ausbau): largest displacement uz = 0.255 mm at node 25 "
                     "(x 2.00, y 2.00, z 0.00 m)"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("print list: " + dir + "/c/NWQD_SYS.pdf"), std::string::npos) << s;
    // zor's plot jobs, counted in their file, and the CAD export of the section CAD-EXPORT.
    const std::string jobs = fetest::slurp(dir + "/c.env/TEMP/KELDOPAR.JOB");
    int count = 0;
    for (size_t at = jobs.find("#JOB\n"); at != std::string::npos; at = jobs.find("#JOB\n", at + 1))
        count += at == 0 || jobs[at - 1] == '\n';
    EXPECT_GT(count, 0);
    EXPECT_NE(s.find("plot jobs: " + std::to_string(count) + " in " + dir +
                     "/c.env/TEMP/KELDOPAR.JOB (the plot program KELDOPAR is not part of this installation)\n"),
              std::string::npos)
        << s;
    for (const char* face : {"AO", "AU"})
        EXPECT_NE(s.find("CAD export: " + dir + "/c/NWQD" + face + ".DXF\n"), std::string::npos) << face << s;
}

TEST_F(RunExample, ADecimalCommaInAThicknessShowsTheMessageAndItsInputLine) {
    std::filesystem::create_directory(dir + "/in");
    const std::string ex = std::string(SUITE_SOURCE_DIR) + "/examples/square/";
    fetest::spit(dir + "/in/QUADXXQZ.EIN", fetest::slurp(ex + "QUADXXQZ.EIN"));
    fetest::spit(dir + "/in/QUADXXUV.EIN",
                 fetest::replaced(fetest::slurp(ex + "QUADXXUV.EIN"), "\nMATERIAL\n0.200000 ", "\nMATERIAL\n0,200000 "));
    const Chain_Run r = Run_Example(dir, dir + "/in");
    EXPECT_EQ(r.status, 1) << r.out;
    const std::string s = Summary(r.out);
    EXPECT_NE(s.find("uvalgn3d    STAT 3"), std::string::npos) << s;
    // The comma splits the thickness in two: the modulus stands where Poisson's ratio belongs.
    EXPECT_NE(s.find("Unzulässiger Materialwert in Position 1: Wert Nr. 3 des MATERIAL-Satzes ist 0.3000E+08"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("Eingabezeile: 0,200000 30000000.000000 0.200000"), std::string::npos) << s;
}
