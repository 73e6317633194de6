// Assembly and factorisation as a run shows them: a singular system and a broken element are
// reported in the error file and the run ends with warnings; a supported one ends normally.
#include "fe_test_util.h"

#include <string>

namespace {

using AssemblyRun = fetest::Component_Folder;

const char* kWarned = "STAT 2\nHIST Berechnung bedingt durchgef\x81hrt\n";

std::string with(std::string text, const std::string& old, const std::string& now) {
    size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos) << old;
    if (at != std::string::npos) text.replace(at, old.size(), now);
    return text;
}

// The supports of the fixture hold the shell against all six rigid-body motions.
const char* kSupports = " 1 1.0 1.0 1.0 0.0 0.0 0.0\n 2 0.0 1.0 1.0 0.0 0.0 0.0\n"
                        " 4 0.0 0.0 1.0 0.0 0.0 0.0\n";

TEST_F(AssemblyRun, ShellHeldByOneNodeIsAMechanism) {
    std::string text = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    // Only node 1 fixed: the shell can rotate about it.
    fetest::spit(dir + "/ABCDXXUV.000", with(text, kSupports, " 1 1.0 1.0 1.0 0.0 0.0 0.0\n"));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI"), kWarned);
    std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -37"), std::string::npos) << erf; // pivot warnings
}

TEST_F(AssemblyRun, DegenerateElementIsReportedNotAssembled) {
    std::string text = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    // All four corners on one line: the element has no area.
    text = with(text, "      3  0.4000000E+01  0.3000000E+01  0.0000000E+00\n",
                "      3  0.8000000E+01  0.0000000E+00  0.0000000E+00\n");
    text = with(text, "      4  0.0000000E+00  0.3000000E+01  0.0000000E+00\n",
                "      4  0.1200000E+02  0.0000000E+00  0.0000000E+00\n");
    fetest::spit(dir + "/ABCDXXUV.000", text);
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
    EXPECT_EQ(file("ABCD.RTI"), kWarned);
    std::string erf = file("ABCD.ERF");
    // The element message of element 1 with the text "20" and its four nodes.
    EXPECT_NE(erf.find("#NO 2132"), std::string::npos) << erf;
    EXPECT_NE(erf.find(" 20 "), std::string::npos) << erf;
}

} // namespace
