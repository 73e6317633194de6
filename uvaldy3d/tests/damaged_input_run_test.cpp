// Damaged input through the chain as a user meets it: the example square with a broken value
// in its calculation input (mesh generator) or in the system data it wrote (calculation). Each
// ends the program with its numbered message and STAT 3, in seconds, without a result and
// without a file larger than the undamaged run's; a system whose stiffness vanishes under its
// elements, and a load on a node that no element holds, end with the pivot warnings (STAT 2).
#include "fe_test_util.h"
#include "system_data.h"

#include <chrono>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

std::string replaced_all(std::string text, const std::string& old, const std::string& now) {
    size_t n = 0;
    for (size_t at = text.find(old); at != std::string::npos; at = text.find(old, at + now.size())) {
        text.replace(at, old.size(), now);
        ++n;
    }
    EXPECT_GT(n, 0u) << old;
    return text;
}

long long largest_file(const std::string& dir) {
    long long most = 0;
    for (const std::string& f : fetest::listing(dir)) {
        struct stat st {};
        if (stat((dir + "/" + f).c_str(), &st) == 0) most = std::max<long long>(most, st.st_size);
    }
    return most;
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

const std::string kExample = "/../../../examples/square/";

struct Damaged : fetest::Component_Folder {
    std::string input, system;
    void SetUp() override {
        Component_Folder::SetUp();
        input = fetest::slurp(fetest::data_dir() + kExample + "QUADXXUV.EIN");
        fetest::spit(dir + "/QUADXXQZ.EIN",
                     fetest::slurp(fetest::data_dir() + kExample + "QUADXXQZ.EIN"));
    }
    // The generator on the (damaged) calculation input; answers its exit status.
    int generate(const std::string& text) {
        fetest::spit(dir + "/QUADXXUV.EIN", text);
        return fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN");
    }
    void expect_fatal(const std::string& message) const {
        EXPECT_EQ(file("QUAD.RTI").find("STAT 3"), 0u) << file("QUAD.RTI");
        EXPECT_NE(file("QUAD.ERF").find(message), std::string::npos) << file("QUAD.ERF");
    }
};

// One damage: the text replaced in the input, what stands there now, the message expected.
struct Damage_Case {
    const char* what;
    const char* old;
    const char* now;
    const char* message;
};

// The material record of the example is "d E nu alpha_T k_s"; the first boundary line of the
// position is "GERAD 1 60001 0" (0: divided by the element size).
const Damage_Case kGeneratorCases[] = {
    {"modulus 0", "0.200000 30000000.000000", "0.200000 0.000000", "#NO 2080         1         2"},
    {"modulus negative", "0.200000 30000000.000000", "0.200000 -3.0e7",
     "#NO 2080         1         2"},
    {"Poisson's ratio 1", "30000000.000000 0.200000", "30000000.000000 1.0",
     "#NO 2080         1         3"},
    {"Poisson's ratio -1", "30000000.000000 0.200000", "30000000.000000 -1.0",
     "#NO 2080         1         3"},
    {"modulus NaN", "0.200000 30000000.000000", "0.200000 NaN", "#NO 1449         4"},
    {"modulus a word", "0.200000 30000000.000000", "0.200000 E-Modul", "#NO 1449         4"},
    {"modulus beyond the real range", "0.200000 30000000.000000", "0.200000 1.0e40",
     "#NO 1449         4"},
    // thickness 0 asks for thicknesses at points, where the next block's words stand
    {"thickness 0", "0.200000 30000000.000000", "0.000000 30000000.000000",
     "#NO 1449         4"},
    {"coordinate a word", "60001  5.000000000e-01", "60001  x5", "#NO 1449         4"},
    {"division count 2^31", "GERAD 1 60001 0", "GERAD 1 60001 2147483648", "#NO 1449         4"},
    {"division count 2^31 - 1", "GERAD 1 60001 0", "GERAD 1 60001 2147483647",
     "#NO 2062         1"},
    {"division count 10^8", "GERAD 1 60001 0", "GERAD 1 60001 100000000",
     "#NO 2062         1 100000000     46340"},
    // the local systems without their end record would take the next block for theirs
    {"end record of the local systems dropped", "33 60052 1 60060\n-1\n", "33 60052 1 60060\n",
     "#NO 9998 GLSY"},
    {"a local system cut short", "33 60052 1 60060\n", "33 60052\n", "#NO 9998 GLSY"},
};

// A calculation input cut short: the text up to (and with) the given text, then the first n
// characters of what follows. The blocks behind the cut are missing, a record or a name is cut
// in two; the generator names the block.
struct Cut_Case {
    const char* what;
    const char* after;
    size_t more;
    const char* message;
};

const Cut_Case kCuts[] = {
    {"inside the local systems", "\n2 1 60001 60008\n", 3, "#NO 9998 EINWIRK"},
    {"behind the loads", "\nLASTEINGABE\n", 200, "#NO 9998 EINWIRK"},
    {"inside an action's name", "\n 1 0 0 1 'Nutzl", 0, "#NO 9998 EINWIRK"},
    {"between the load cases and the folders", "\nLOADCASES\n 1 /\n", 0, "#NO 9998 LOADCASES"},
    {"before the end record of the groups", "\nALTGROUPS\n 0 /\n", 0, "#NO 9998 ALTGROUPS"},
};

TEST_F(Damaged, ACutInputEndsWithTheBlockNamed) {
    for (const Cut_Case& c : kCuts) {
        SCOPED_TRACE(c.what);
        const size_t at = input.find(c.after);
        ASSERT_NE(at, std::string::npos) << c.after;
        EXPECT_EQ(generate(input.substr(0, at + std::strlen(c.after) + c.more)), 3);
        expect_fatal(c.message);
        EXPECT_FALSE(has("QUADXXUV.000"));
        EXPECT_FALSE(has("QUADsyst.tlx"));
    }
    // A name whose closing quote is lost is no name.
    EXPECT_EQ(generate(fetest::replaced(input, "'Nutzlast' /\n\nLOADCASES", "'Nutzlast /\n\nLOADCASES")), 3);
    expect_fatal("#NO 9998 EINWIRK");
}

TEST_F(Damaged, GeneratorEndsWithItsMessageAndNoSystemData) {
    for (const Damage_Case& c : kGeneratorCases) {
        SCOPED_TRACE(c.what);
        std::remove((dir + "/QUADXXUV.000").c_str());
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(generate(fetest::replaced(input, c.old, c.now)), 3);
        EXPECT_LT(seconds_since(t0), 10.0);
        expect_fatal(c.message);
        EXPECT_FALSE(has("QUADXXUV.000"));
    }
}

// The element records of the generated square: "kind nodes E nu t alpha_T k_s /".
const Damage_Case kCalculationCases[] = {
    {"modulus 0", "  0.30000E+08  0.20000E+00  0.20000E+00", "  0.00000E+00  0.20000E+00  0.20000E+00",
     "#NO 2160         1         1    1"},
    {"Poisson's ratio 1", "  0.30000E+08  0.20000E+00  0.20000E+00",
     "  0.30000E+08  0.10000E+01  0.20000E+00", "#NO 2160         1         1    2"},
    {"Poisson's ratio 0.5", "  0.30000E+08  0.20000E+00  0.20000E+00",
     "  0.30000E+08  0.50000E+00  0.20000E+00", "#NO 2160         1         1    2"},
    {"thickness 0", "  0.30000E+08  0.20000E+00  0.20000E+00",
     "  0.30000E+08  0.20000E+00  0.00000E+00", "#NO 2160         1         1    3"},
    {"modulus NaN", "  0.30000E+08  0.20000E+00  0.20000E+00", "  NaN  0.20000E+00  0.20000E+00",
     "#NO 9998 SYST"},
    {"modulus infinite", "  0.30000E+08  0.20000E+00  0.20000E+00",
     "  1.0E+400  0.20000E+00  0.20000E+00", "#NO 9998 SYST"},
    // the sixth integer of the general data sizes the result file: 10^8 slots would be 70 GB
    {"result slots 10^8", "      0      1     81      6      1      0",
     "      0      1     81      6      1 100000000", "#NO 9998 ALLG"},
    {"result slots negative", "      0      1     81      6      1      0",
     "      0      1     81      6      1     -5", "#NO 9998 ALLG"},
    {"node count 2^31", "      0      1     81      6      1      0",
     "      0      1 2147483648      6      1      0", "#NO 9998 ALLG"},
    // values beyond the single-precision reals the generator writes
    {"thickness 1e308", "      1      1  0.20000E+00", "      1      1  0.10000E+309",
     "#NO 9998 DICK"},
    {"thickness 1e39", "      1      1  0.20000E+00", "      1      1  0.10000E+40",
     "#NO 9998 DICK"},
    {"bedding 1e308", "      1      1  0.20000E+00  0.00000E+00", "      1      1  0.20000E+00  0.10000E+309",
     "#NO 9998 DICK"},
    {"coordinate 1e308", "      1  0.5000010E+00", "      1  0.1000000E+309", "#NO 9998 KOOR"},
    // one node's record twice: every value behind it would belong to the next node
    {"node record repeated", "     80     80  0.20000E+00  0.00000E+00  0.00000E+00\n",
     "     80     80  0.20000E+00  0.00000E+00  0.00000E+00\n"
     "     80     80  0.20000E+00  0.00000E+00  0.00000E+00\n",
     "#NO 9998 DICK"},
};

TEST_F(Damaged, CalculationEndsWithItsMessageAndNoResult) {
    ASSERT_EQ(generate(input), 0);
    system = file("QUADXXUV.000");
    ASSERT_EQ(fetest::Run_Program(dir, "uvaldy3d", "QUADXXUV.000"), 0);
    ASSERT_EQ(file("QUAD.RTI").find("STAT 1"), file("QUAD.RTI").find("STAT"));
    const long long undamaged = largest_file(dir);
    for (const Damage_Case& c : kCalculationCases) {
        SCOPED_TRACE(c.what);
        std::remove((dir + "/QUADXX.ERG").c_str());
        fetest::spit(dir + "/QUADXXUV.000", fetest::replaced(system, c.old, c.now));
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_EQ(fetest::Run_Program(dir, "uvaldy3d", "QUADXXUV.000"), 3);
        EXPECT_LT(seconds_since(t0), 10.0);
        expect_fatal(c.message);
        EXPECT_FALSE(has("QUADXX.ERG"));
        EXPECT_LE(largest_file(dir), undamaged);
    }
}

// A modulus and thickness that pass the checks but whose bending stiffness E t^3 / 12 is 0 in
// double precision: every rotation under the elements has a zero diagonal. Before, the
// assembly set them to 1e12 unseen and the run ended "STAT 1" with deflections of 1e-9; now
// the pivot check lists them and the run ends "STAT 2".
TEST_F(Damaged, ZeroStiffnessUnderTheElementsIsReportedAsZeroPivots) {
    ASSERT_EQ(generate(input), 0);
    system = file("QUADXXUV.000");
    fetest::spit(dir + "/QUADXXUV.000",
                 replaced_all(system, "  0.30000E+08  0.20000E+00  0.20000E+00",
                              "  0.10000E-299  0.20000E+00  0.10000E-09"));
    EXPECT_EQ(fetest::Run_Program(dir, "uvaldy3d", "QUADXXUV.000"), 0);
    EXPECT_EQ(file("QUAD.RTI").find("STAT 1"), std::string::npos) << file("QUAD.RTI");
    EXPECT_NE(file("QUAD.RTI").find("STAT 2"), std::string::npos) << file("QUAD.RTI");
    const std::string erf = file("QUAD.ERF");
    ASSERT_NE(erf.find("#NO-3858"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -3859     4"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO-3861"), std::string::npos) << erf; // more than 49 of them
    EXPECT_NE(erf.find("#NO-3860"), std::string::npos) << erf;
    // The lines name the nodes of the equations, not one node for all.
    EXPECT_NE(erf.find("#NO -3859     4", erf.find("#NO -3859     5")), std::string::npos);
    int n1 = 0, n2 = 0, d = 0;
    const size_t first = erf.find("#NO -3859");
    ASSERT_EQ(std::sscanf(erf.c_str() + first, "#NO -3859 %d %d", &d, &n1), 2);
    const size_t third = erf.find("#NO -3859", erf.find("#NO -3859", first + 1) + 1);
    ASSERT_EQ(std::sscanf(erf.c_str() + third, "#NO -3859 %d %d", &d, &n2), 2);
    EXPECT_NE(n1, n2);
}

using FreeNode = fetest::Component_Folder;

// A plate of 2 x 2 elements on its corners and a node 99 that no element holds: its freedoms
// have no stiffness and stand aside (the band optimisation warns of the lone node, -2111),
// unless a load acts on it, which would vanish into the stand-in stiffness; that load is
// reported like a zero pivot.
TEST_F(FreeNode, LoadOnANodeWithoutElementsIsReported) {
    fetest::Model m;
    fetest::Rectangle_Mesh(m, 2, 2.0, 2.0, 2, 2, 3.0e7, 0.2, 0.2, 0.0);
    for (int id : {1, 3, 7, 9})
        m.supports.push_back({id, {-1, 0, 0, 0, 0, 0}});
    m.nodes.push_back({99, 5.0, 5.0, 0.0});
    m.load(0, 5, 1, 10, {0.0, 0.0, -10.0});
    m.sums.push_back({0.0, 0.0, -10.0});
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_NE(file("ABCD.ERF").find("#NO-2111"), std::string::npos) << file("ABCD.ERF");
    EXPECT_EQ(file("ABCD.ERF").find("3859"), std::string::npos) << file("ABCD.ERF");

    m.loads.clear();
    m.load(0, 99, 1, 10, {0.0, 0.0, -10.0});
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_NE(file("ABCD.RTI").find("STAT 2"), std::string::npos) << file("ABCD.RTI");
    const std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO-3858"), std::string::npos) << erf;
    EXPECT_NE(erf.find("#NO -3859     1        99 -0.1000E+02"), std::string::npos) << erf;
}

} // namespace
