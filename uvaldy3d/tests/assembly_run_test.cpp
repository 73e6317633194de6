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
    // Only node 1 fixed: the shell can rotate about it. The load turns it about the node: the
    // pivot check warns, the reactions miss the load, and the run ends without results (2162).
    fetest::spit(dir + "/ABCDXXUV.000", with(text, kSupports, " 1 1.0 1.0 1.0 0.0 0.0 0.0\n"));
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI"), "STAT 3\nHIST Berechnung abgebrochen\n");
    std::string erf = file("ABCD.ERF");
    EXPECT_NE(erf.find("#NO -37"), std::string::npos) << erf; // pivot warnings
    EXPECT_NE(erf.find("#NO 2162         1"), std::string::npos) << erf;
    EXPECT_FALSE(has("ABCDXX.ERG"));
}

// The fixture as a shell with all six freedoms of its membrane and plate parts (no element-type
// selection that fixes the in-plane freedoms), with other supports.
std::string full_shell(const std::string& supports) {
    std::string text = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    text = with(text, "XELTYP\n    1\n", "");
    return with(text, kSupports, supports);
}

// The fixture's panel folded with a second, vertical panel along its edge x = 4 (nodes 2 and 3).
std::string folded_plate(const std::string& supports) {
    std::string text = full_shell(supports);
    text = with(text, "      0      1      4      6      1      0      0      0      0      0      0      4",
                "      0      2      6      6      1      0      0      0      0      0      0      6");
    text = with(text, "EXTPOS\n 1\n 1\n", "EXTPOS\n 2\n 1\n 2\n");
    text = with(text, "      1      2      3      4\n\n-9999", "      1      2      3      4      5      6\n\n-9999");
    text = with(text, "      4  0.0000000E+00  0.3000000E+01  0.0000000E+00\n",
                "      4  0.0000000E+00  0.3000000E+01  0.0000000E+00\n"
                "      5  0.4000000E+01  0.0000000E+00 -0.3000000E+01\n"
                "      6  0.4000000E+01  0.3000000E+01 -0.3000000E+01\n");
    text = with(text, "     1     2     3     4     1     2     3     4\n   -1 /\n",
                "     1     2     3     4     1     2     3     4\n   -1 /\n"
                "    2    0 'Wand                '\n"
                "  0.0000000E+00  0.0000000E+00 -0.1000000E+01\n"
                "  0.0000000E+00  0.1000000E+01  0.0000000E+00\n"
                "  0.1000000E+01  0.0000000E+00  0.0000000E+00\n"
                "  0.0000000E+00  0.0000000E+00  0.0000000E+00\n"
                "    4    4  0.30000E+08  0.20000E+00  0.20000E+00  0.10000E-04  0.00000E+00  /\n"
                "     2     5     6     3     2     5     6     3\n"
                "   -1 /\n");
    text = with(text, "$ELE\n    1 /", "$ELE\n    2 /");
    return with(text, "      4      4  0.20000E+00  0.00000E+00  0.00000E+00\n",
                "      4      4  0.20000E+00  0.00000E+00  0.00000E+00\n"
                "      5      5  0.20000E+00  0.00000E+00  0.00000E+00\n"
                "      6      6  0.20000E+00  0.00000E+00  0.00000E+00\n");
}

TEST_F(AssemblyRun, ShellClampedAtOneNodeTurnsInItsPlane) {
    // Node 1 clamped, node 2 held vertically: the shell still turns about node 1 in its plane,
    // held by nothing but the drilling stiffness at the clamped rotation about the normal.
    // The folded plate clamped at a node away from its fold turns as well.
    const std::string cases[] = {
        full_shell(" 1 1.0 1.0 1.0 1.0 1.0 1.0\n 2 0.0 0.0 1.0 0.0 0.0 0.0\n"),
        full_shell(" 1 1.0 1.0 1.0 0.0 0.0 1.0\n 2 0.0 0.0 1.0 0.0 0.0 0.0\n"
                   " 4 0.0 0.0 1.0 0.0 0.0 0.0\n"),
        folded_plate(" 1 1.0 1.0 1.0 1.0 1.0 1.0\n 4 0.0 0.0 1.0 0.0 0.0 0.0\n"),
    };
    for (const std::string& text : cases) {
        fetest::spit(dir + "/ABCDXXUV.000", text);
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), kWarned);
        const std::string erf = file("ABCD.ERF");
        EXPECT_NE(erf.find("#NO -3759     6         1  0.0000E+00"), std::string::npos) << erf;
    }
}

TEST_F(AssemblyRun, SoundShellsRunWithoutPivotMessages) {
    // The flat shell on three translation supports, the same clamped at an edge, and the folded
    // plate clamped at a node of its fold and held vertically at a second: every rotation of
    // the clamped fold node bends one of the panels.
    const std::string cases[] = {
        full_shell(kSupports),
        full_shell(" 1 1.0 1.0 1.0 1.0 1.0 1.0\n 4 1.0 1.0 1.0 1.0 1.0 1.0\n"),
        folded_plate(" 2 1.0 1.0 1.0 1.0 1.0 1.0\n 1 0.0 0.0 1.0 0.0 0.0 0.0\n"),
        folded_plate(kSupports),
    };
    const std::string normal = fetest::slurp(fetest::data_dir() + "/normal_run.rti");
    for (const std::string& text : cases) {
        fetest::spit(dir + "/ABCDXXUV.000", text);
        EXPECT_EQ(run({"ABCDXXUV.000"}), 0);
        EXPECT_EQ(file("ABCD.RTI"), normal) << file("ABCD.ERF");
    }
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
