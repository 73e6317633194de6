// The program as the launcher runs it: a component folder, the name of the system data.
#include "fe_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

namespace {

using ProgramRun = fetest::Component_Folder;

const char* kAborted = "STAT 3\nHIST Berechnung abgebrochen\n";

// Files of a run that must not outlive it; the table file stays after a normal end only.
void expect_no_scratch(const ProgramRun& t) {
    for (const char* f : {"ABCDU022.TMP", "ABCDXX11.DAT"})
        EXPECT_FALSE(t.has(f)) << f;
    EXPECT_EQ(t.has("ABCDdy3d.tmp"), t.file("ABCD.RTI").find("STAT 3") == std::string::npos);
    for (const auto& f : fetest::listing(t.dir))
        EXPECT_EQ(f.find(".XDT"), std::string::npos) << f;
}

TEST_F(ProgramRun, PhaseTimesInTheStatusHistoryWhenAsked) {
    // UVALDY3D_PHASE_TIMES=1: after the normal status lines one history line per phase of the
    // progress window that ran, in the window's order, then the whole run; the phases are
    // disjoint parts of the run, so their seconds add up to at most the run's.
    copy_fixture("ABCDXXUV.000", "ABCDXXUV.000");
    setenv("UVALDY3D_PHASE_TIMES", "1", 1);
    const int rc = run({"ABCDXXUV.000"});
    unsetenv("UVALDY3D_PHASE_TIMES");
    ASSERT_EQ(rc, 0) << file("ABCD.ERF");
    const std::string normal = fetest::slurp(fetest::data_dir() + "/normal_run.rti");
    const std::string rti = file("ABCD.RTI");
    ASSERT_EQ(rti.compare(0, normal.size(), normal), 0) << rti;
    const char* order[] = {"Eingabe",   "Datenbasis", "Bandmatrix", "Einspeichern", "Staffeln",
                           "Belastung", "Schnittgr\x94\xe1" "en", "Lauf"}; // Schnittgrößen
    std::istringstream in(rti.substr(normal.size()));
    double wall_sum = 0, cpu_sum = 0;
    for (const char* label : order) {
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << rti;
        const bool whole = std::string(label) == "Lauf";
        const std::string head = std::string("HIST ") + (whole ? "" : "Phase ") + label + ": ";
        ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
        double wall = -1, cpu = -1;
        ASSERT_EQ(std::sscanf(line.c_str() + head.size(), "%lf s, CPU %lf s", &wall, &cpu), 2) << line;
        EXPECT_GE(wall, 0) << line;
        EXPECT_GE(cpu, 0) << line;
        if (!whole) {
            wall_sum += wall, cpu_sum += cpu;
        } else {
            EXPECT_LE(wall_sum, wall + 0.01) << rti;
            EXPECT_LE(cpu_sum, cpu + 0.01) << rti;
        }
    }
    std::string rest;
    EXPECT_FALSE(std::getline(in, rest)) << rti;
}

TEST_F(ProgramRun, MissingElementDataFileEndsTheRun) {
    // Without its element data file the calculation would miss the hinges of the system.
    copy_fixture("ABCDXXUV.000", "ABCDXXUV.000");
    ASSERT_EQ(std::remove((dir + "/ABCDXELE.CLC").c_str()), 0);
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI"), kAborted);
    EXPECT_NE(file("ABCD.ERF").find("5102"), std::string::npos) << file("ABCD.ERF");
    expect_no_scratch(*this);
}

TEST_F(ProgramRun, NormalEndWithSaveMarks) {
    copy_fixture("ABCDXXUV.000", "ABCDXXUV.000");
    EXPECT_EQ(run({"ABCDXXUV.000"}), 0) << file("ABCD.ERF") << file("ABCDXXUV.DRU");
    EXPECT_EQ(file("ABCD.RTI"), fetest::slurp(fetest::data_dir() + "/normal_run.rti"));
    EXPECT_FALSE(has("ABCD.ERF"));     // no message: no error file
    EXPECT_FALSE(has("ABCDXXUV.DRU")); // a normal end leaves no print protocol
    EXPECT_TRUE(has("ABCDXX10.DAT"));  // the data-base file is kept
    EXPECT_TRUE(has("ABCDXX10.DIR"));
    expect_no_scratch(*this);
    // The data base holds the fifteen state records and the element block (tag 9988), then
    // the index tables and the matrix blocks.
    std::string dir = file("ABCDXX10.DIR");
    ASSERT_GE(dir.size(), 16u + 17 * 8 + 4);
    EXPECT_EQ(dir.substr(0, 4), "BSQF");
    EXPECT_GT(fetest::word(dir, 4), 16);
    const int32_t words[15] = {83, 83, 83, 73, 2, 20, 6, 27, 16, 20, 90000, 50000, 50, 1021, 40};
    int32_t start = 4;
    for (int r = 0; r < 15; ++r) {
        EXPECT_EQ(fetest::word(dir, 16 + 8 * r), start) << r;
        EXPECT_EQ(fetest::word(dir, 20 + 8 * r), r + 1) << r; // tagged with its number
        start += 4 * words[r];
    }
    EXPECT_EQ(fetest::word(dir, 20 + 8 * 15), 9988);
    // One element record of the shell in one block: 56 integers and 137 reals take 332 or 334
    // words by the alignment of the record start.
    int32_t block = fetest::word(dir, 16 + 8 * 16) - fetest::word(dir, 16 + 8 * 15);
    EXPECT_TRUE(block == 4 * 332 || block == 4 * 334) << block;
    EXPECT_EQ(file("ABCDXX10.DAT").size(), size_t(fetest::word(dir, 8)));
}

// The second argument "2" is the second pass of a cracked-state run: with NIT code 100 the
// pass keeps one iteration in result mode 1, as the state records of the data base show.
TEST_F(ProgramRun, SecondPassArgument) {
    std::string text = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    text = std::regex_replace(text, std::regex("\n +0( +1 +4 +6 +1 +0)"), "\n    100$1",
                              std::regex_constants::format_first_only);
    // The first pass reads its loads from the block "LABI": an empty one.
    text =
        std::regex_replace(text, std::regex("\nLAST\n"), "\nLABI\n    -1     0     0     0\nLAST\n",
                           std::regex_constants::format_first_only);
    fetest::spit(dir + "/ABCDXXUV.000", text);
    for (const char* pass : {"2", "1"}) {
        SCOPED_TRACE(pass);
        // The second pass runs the cracked-state iteration of its load cases (here none with
        // element states).
        const bool second = std::string(pass) == "2";
        EXPECT_EQ(run({"ABCDXXUV.000", pass}), 0) << file("ABCD.ERF");
        std::string d = file("ABCDXX10.DIR"), data = file("ABCDXX10.DAT");
        int32_t rec7 = fetest::word(d, 16 + 8 * 6);
        ASSERT_EQ(fetest::word(d, 16 + 8 * 7) - rec7, 4 * 6);
        EXPECT_EQ(data.substr(size_t(rec7), 12), second ? "LFTXSUMVLAST" : "LFTYSUMYLABI");
        EXPECT_EQ(fetest::word(data, size_t(rec7) + 12), second ? 2 : 1); // pass code
        EXPECT_EQ(fetest::word(data, size_t(rec7) + 16), second ? 1 : 0); // result mode
        EXPECT_EQ(fetest::word(data, size_t(rec7) + 20), second ? 1 : 0); // iterations
    }
}

TEST_F(ProgramRun, NoArgument) {
    setenv("VEMO_BASICNAME", "ABCD", 1);
    EXPECT_EQ(run({}), 3);
    unsetenv("VEMO_BASICNAME");
    EXPECT_EQ(file("ABCD.RTI"), kAborted);
    EXPECT_NE(file("ABCD.ERF").find("#NO 2100 q7-UVAL"), std::string::npos) << file("ABCD.ERF");
}

TEST_F(ProgramRun, ArgumentTooLongForTheInputName) {
    EXPECT_EQ(run({"ABCDXXUV.000.with.a.very.long.name"}), 3);
    EXPECT_EQ(file("ABCD.RTI"), kAborted);
    EXPECT_NE(file("ABCD.ERF").find("#NO 2100 q7-UVAL"), std::string::npos);
}

TEST_F(ProgramRun, MissingSystemData) {
    EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
    EXPECT_EQ(file("ABCD.RTI"), kAborted);
    EXPECT_NE(file("ABCD.ERF").find("#NO 9903 ABCDXXUV.000"), std::string::npos);
    // An aborted run keeps its print protocol with the abort line.
    EXPECT_NE(file("ABCDXXUV.DRU").find("Abbruch wegen FEHLER"), std::string::npos);
    expect_no_scratch(*this);
}

TEST_F(ProgramRun, BrokenGeneralData) {
    struct Case {
        const char* what;
        const char* from; // regular expression on the fixture
        const char* to;
        const char* message;
    } cases[] = {
        {"ALLG line cut", "(\n +0 +1 +4 +6 +1) .*\n", "$1\n", "#NO 9998 ALLG"},
        {"ALLG missing", "ALLGemeine Angaben", "Allgemeine Angaben", "#NO 9998 ALLG"},
        {"ALLG not numeric", "\n +0 +1 +4 +6 +1 +0 .*\n", "\n 0 1 vier 6 1 0 0 0 0 0 0 4\n",
         "#NO 9998 ALLG"},
        {"freedoms 4", "\n( +0 +1 +4) +6", "\n$1      4", "#NO 9998 ALLG"},
        {"no nodes", "\n( +0 +1) +4( +6 +1 +0 +0 +0 +0 +0 +0) +4\n", "\n$1      0$2      0\n",
         "#NO 9998 ALLG"},
        {"more coordinate nodes than node numbers", "\n( +0 +1) +4( +6 +1 +0 +0 +0 +0 +0 +0) +4\n",
         "\n$1      5$2      4\n", "#NO 9998 ALLG"},
        {"RAND missing", "\nRAND\n", "\nRANX\n", "#NO 9998 RAND"},
        {"RAND open", " -100 /\n", "", "#NO 9998 RAND"},
    };
    std::string fixture = fetest::slurp(fetest::data_dir() + "/ABCDXXUV.000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string broken = std::regex_replace(fixture, std::regex(c.from), c.to,
                                                std::regex_constants::format_first_only);
        ASSERT_NE(broken, fixture);
        fetest::spit(dir + "/ABCDXXUV.000", broken);
        EXPECT_EQ(run({"ABCDXXUV.000"}), 3);
        EXPECT_EQ(file("ABCD.RTI"), kAborted);
        EXPECT_NE(file("ABCD.ERF").find(c.message), std::string::npos) << file("ABCD.ERF");
        expect_no_scratch(*this);
    }
}

} // namespace
