// The global bridge options: the section in its versions (what an older one lacks, the values a
// version up to 6 gets replaced, the relaxation kept in 1 .. 4), a write and read back, the
// missing section, and the design module's factor file _BOP.EIN.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kwint/app/kwmain.h"
#include "kwint/btnkwint2/bridgeopt.h"
#include "vemoextr/loads/actfactors.h"
#include "vemowin/ui.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh directory of its own, because the code under test works on
// process-wide state: the current directory, environment variables and the one record behind
// Bridge_Options(). The copy in the combination-factor library is not reset here; a test that
// depends on its starting content sets it first.
class BridgeOptions : public ::testing::Test {
  protected:
    std::string dir;
    // Has to be taken before the change into dir, as TearDown goes back to it.
    fs::path previous;
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char templ[] = "/tmp/kwbopXXXXXX";
        dir = mkdtemp(templ);
        previous = fs::current_path();
        fs::current_path(dir);
        setenv("VEMO_HEADLESS", "1", 1);
        // The log lies in the test's own directory, so a message found there was written during
        // this test.
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("DRAM", dir.c_str(), 1);
        Set_Component_Identifier("BRUE");
        // The record outlives a test; without this reset the values of one test would be the
        // starting point of the next.
        Bridge_Options() = Bridge_Options_Defaults();
    }
    void TearDown() override {
        // Leave the directory before it is deleted, otherwise the process would stand in one that
        // no longer exists and relative paths would fail in whatever runs next.
        fs::current_path(previous);
        unsetenv("VEMO_LOG");
        fs::remove_all(dir);
    }
    // Reads the section from the text; answers the reader's result.
    int Read(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // fopen opens the file.
        std::ofstream("in.KWD", std::ios::binary) << text;
        FILE* f = std::fopen("in.KWD", "rb");
        const int r = Read_Bridge_Global_Options(f);
        std::fclose(f);
        return r;
    }
    // A file that cannot be opened gives an empty string, so a comparison with expected text or a
    // search for a message fails instead of passing unnoticed.
    std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

// Whether the combination-factor library holds the record, field by field as it reads them.
::testing::AssertionResult Library_Holds(const Bridge_Global_Options& o) {
    // The library keeps flat arrays where the record has nested or separate ones: gamma[1][8] is
    // Action_Safety_Factors[1][0][8] and gamma[1][20] is Action_Safety_Factors[1][1][8]. The
    // comparisons are exact, so a rounded copy counts as different. The stress section fields,
    // Reduction_Other, Stress_Strain_Line and the E modulus fields are not compared.
    const Bridge_Factor_Settings& s = Get_Bridge_Factor_Settings();
    if (s.bridge_type != o.Bridge_Type) return ::testing::AssertionFailure() << "bridge type";
    for (int t = 0; t < 3; ++t) {
        for (int c = 0; c < 12; ++c)
            if (s.gamma[t][c] != o.Action_Safety_Factors[t][0][c] ||
                s.gamma[t][12 + c] != o.Action_Safety_Factors[t][1][c])
                return ::testing::AssertionFailure() << "gamma " << t << " " << c;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 13; ++c)
                if (s.psi[t][r][c] != o.Combination_Factors[t][r][c])
                    return ::testing::AssertionFailure() << "psi " << t << " " << r << " " << c;
        if (s.psi0_T[t] != o.Psi0_Temperature[t] || s.psic_T[t] != o.Psi0_Temperature[3 + t] ||
            s.alpha[t] != o.Psi1_Tracks[t])
            return ::testing::AssertionFailure() << "temperature or tracks " << t;
    }
    // Eight material factors in one row: 0 to 3 are Gamma_C, 4 to 7 are Gamma_S, so index 6 is
    // Gamma_S[2].
    for (int k = 0; k < 4; ++k)
        if (s.scatter[k] != o.Prestress_Scatter[k] || s.material_factors[k] != o.Gamma_C[k] ||
            s.material_factors[4 + k] != o.Gamma_S[k])
            return ::testing::AssertionFailure() << "scatter or materials " << k;
    // spare_a and spare_b carry the loaded tracks and the relaxation approach.
    if (s.k_S != o.Reduction_Settlement || s.k_T != o.Reduction_Temperature ||
        s.spare_a != o.Loaded_Tracks || s.spare_b != o.Relaxation_Approach)
        return ::testing::AssertionFailure() << "reductions, tracks or relaxation";
    return ::testing::AssertionSuccess();
}

// The factor tables of a section: 72 and 156 values of 0.5.
std::string Tables() {
    // 72 is 3 x 2 x 12 for Action_Safety_Factors and 156 is 3 x 4 x 13 for Combination_Factors.
    // The tests expect replacements such as 1.35, 1.50 and 0.90, so a remaining 0.5 shows that the
    // value came from the text.
    std::string t;
    for (int k = 0; k < 72 + 156; ++k)
        t += " 0.500000";
    return t + "\n";
}

TEST_F(BridgeOptions, AVersionOneSectionTakesTheDefaultsOfWhatItLacks) {
    // The first line ends after the two reductions, the line of temperature values is absent, and
    // only three Gamma_C and three Gamma_S values follow the scatter values.
    ASSERT_EQ(Read("BRIDGE_GLOBAL_BRIDGE_OPTIONS 1\n1 1 0 3 0.500000 0.400000\n"
                   "1 2 3 4 5 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
                   "2 0.9 0.8 0.7 1.1 1.2 0.9 0.8 1.4 1.3 1.6 1.2 1.1 1.05\n" +
                   Tables()),
              1);
    const Bridge_Global_Options& o = Bridge_Options();
    EXPECT_EQ(o.Bridge_Type, 1);
    EXPECT_EQ(o.Relaxation_Approach, 3);
    // From here to E_Modulus_Value the section has no such number, so the defaults are expected.
    EXPECT_DOUBLE_EQ(o.Reduction_Other, 1.0);
    EXPECT_EQ(o.Stress_Strain_Line, 1);
    EXPECT_EQ(o.E_Modulus_Mode, 1);
    EXPECT_DOUBLE_EQ(o.E_Modulus_Value, 10.0);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[0], 0.8);
    // The text gives 5 for the fifth kind, yet 4 is expected: in this version the fifth kind
    // follows the fourth.
    EXPECT_EQ(o.Stress_Section_Kind[4], o.Stress_Section_Kind[3]);
    EXPECT_EQ(o.Stress_Section_Kind[4], 4);
    EXPECT_DOUBLE_EQ(o.Gamma_C[2], 1.6);
    // The fourth material pair is not in the text; 1.50 and 1.15 are the defaults.
    EXPECT_DOUBLE_EQ(o.Gamma_C[3], 1.50);
    EXPECT_DOUBLE_EQ(o.Gamma_S[3], 1.15);
    // Replaced by the present defaults in versions up to 6.
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][8], 1.35);
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][10], 1.50);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][0][11], 0.90);
    // The text says 0.5 here, so 0.60 can only come from the replacement.
    EXPECT_DOUBLE_EQ(o.Reduction_Settlement, 0.60);
    // The neighbouring column 7 keeps the 0.5 it was given: only certain columns are replaced, not
    // the whole table.
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][7], 0.5);
    // The copy of the combination-factor library.
    EXPECT_EQ(Get_Bridge_Factor_Settings().bridge_type, 1);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().gamma[1][8], 1.35);
}

TEST_F(BridgeOptions, TheRelaxationOutsideItsRangeAndTheReplacementsByVersion) {
    const struct {
        // Version 6 is the last with replacements: settlement 0.5 becomes 0.60 and column 8
        // becomes 1.35, while 7 and 8 keep 0.5. Relaxation 0 and 7 lie outside 1 to 4 and both
        // become 4; 2 stays.
        int version, relaxation, expected;
        double settlement, factor;
    } cases[] = {{6, 0, 4, 0.60, 1.35}, {7, 7, 4, 0.5, 0.5}, {8, 2, 2, 0.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // This is the full layout: ten numbers in the first line, six temperature values, 20
        // kinds, the loaded tracks with three track and four scatter values, then four Gamma_C and
        // four Gamma_S values.
        const std::string text = "BRIDGE_GLOBAL_BRIDGE_OPTIONS " + std::to_string(c.version) +
                                 "\n0 0 1 " + std::to_string(c.relaxation) +
                                 " 0.5 0.5 1.0 2 1 10.0\n 0.8 0.8 0.8 0 0 0\n" +
                                 "2 5 5 5 1 2 5 5 5 5 5 5 5 5 5 5 5 5 5 5 " +
                                 "1 0.8 0.7 0.6 1.05 1.1 0.95 0.9 1.5 1.3 1.5 1.5 1.15 1 1.15 1.15\n" +
                                 Tables();
        ASSERT_EQ(Read(text), 1);
        EXPECT_EQ(Bridge_Options().Relaxation_Approach, c.expected);
        EXPECT_DOUBLE_EQ(Bridge_Options().Reduction_Settlement, c.settlement);
        EXPECT_DOUBLE_EQ(Bridge_Options().Action_Safety_Factors[0][0][8], c.factor);
    }
}

// Every field written comes back within the six decimals of the section, the track values too.
TEST_F(BridgeOptions, AWrittenSectionReadsBackWhole) {
    // A reference to the shared record, so the assignments below change what the writer puts out.
    Bridge_Global_Options& o = Bridge_Options();
    o.Bridge_Type = 2, o.Loaded_Tracks = 3, o.Psi1_Tracks[0] = 0.65, o.Prestress_Scatter[2] = 0.97;
    o.Gamma_C[3] = 1.33, o.Gamma_S[1] = 1.02, o.Stress_Section_Kind[17] = 3;
    o.Combination_Factors[1][3][12] = 0.123456, o.E_Modulus_Mode = 2, o.E_Modulus_Value = 33.5;
    auto write = [](const char* path) {
        FILE* f = std::fopen(path, "wb");
        const int r = Write_Bridge_Global_Options(f);
        std::fclose(f);
        return r;
    };
    EXPECT_GT(write("out.KWD"), 0);
    // Without this reset the checks below would also pass if the reader stored nothing.
    Bridge_Options() = Bridge_Options_Defaults();
    ASSERT_EQ(Read(Text("out.KWD")), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Psi1_Tracks[0], 0.65);
    EXPECT_EQ(Bridge_Options().Loaded_Tracks, 3);
    EXPECT_DOUBLE_EQ(Bridge_Options().E_Modulus_Value, 33.5);
    write("again.KWD");
    // Comparing the two texts covers every number the writer puts out: one the reader lost or
    // misplaced would show as a difference wherever it had been set away from its default.
    EXPECT_EQ(Text("again.KWD"), Text("out.KWD"));
}

// Every field set apart from its default and from the others, written and read back: equal
// within the six decimals of the section.
TEST_F(BridgeOptions, EveryFieldReadsBackWithinSixDecimals) {
    Bridge_Global_Options& o = Bridge_Options();
    // The seventh decimal is deliberate: the first value, 0.1338567, is written as 0.133857, which
    // is 3e-7 off and within the 5e-7 allowed below. The step keeps all values distinct, so two
    // swapped fields are noticed.
    double next = 0.1234567;
    auto value = [&] { return next += 0.0104; };
    o.Bridge_Type = 1, o.Stress_Section_Normal_Force = 1, o.Stress_Section_Moment = 0;
    // Gives 1, 3, 5, 2, 4 and repeats, so neighbours differ; the fifth kind (4) would be noticed
    // if it were copied from the fourth (2), as for old versions.
    for (int k = 0; k < 20; ++k)
        o.Stress_Section_Kind[k] = 1 + (k * 7) % 5;
    for (int k = 0; k < 4; ++k)
        o.Gamma_C[k] = value(), o.Gamma_S[k] = value(), o.Prestress_Scatter[k] = value();
    for (auto& t : o.Action_Safety_Factors)
        for (auto& r : t)
            for (double& v : r)
                v = value();
    for (auto& t : o.Combination_Factors)
        for (auto& r : t)
            for (double& v : r)
                v = value();
    for (double& v : o.Psi0_Temperature)
        v = value();
    o.Loaded_Tracks = 2;
    for (double& v : o.Psi1_Tracks)
        v = value();
    o.Relaxation_Approach = 3, o.Reduction_Settlement = value(), o.Reduction_Temperature = value();
    o.Reduction_Other = value(), o.Stress_Strain_Line = 3, o.E_Modulus_Mode = 2;
    o.E_Modulus_Value = 31.25;
    // This must be a copy: o refers to the record itself, which is reset to its defaults before
    // the reading.
    const Bridge_Global_Options saved = o;
    FILE* f = std::fopen("out.KWD", "wb");
    EXPECT_GT(Write_Bridge_Global_Options(f), 0);
    std::fclose(f);
    Bridge_Options() = Bridge_Options_Defaults();
    ASSERT_EQ(Read(Text("out.KWD")), 1);
    const Bridge_Global_Options& r = Bridge_Options();
    EXPECT_EQ(r.Bridge_Type, 1);
    EXPECT_EQ(r.Stress_Section_Normal_Force, 1);
    EXPECT_EQ(r.Stress_Section_Moment, 0);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(r.Stress_Section_Kind[k], saved.Stress_Section_Kind[k]) << k;
    for (int k = 0; k < 4; ++k) {
        // 5e-7 is half a unit of the sixth decimal, the largest error that rounding to six
        // decimals can cause.
        EXPECT_NEAR(r.Gamma_C[k], saved.Gamma_C[k], 5e-7) << k;
        EXPECT_NEAR(r.Gamma_S[k], saved.Gamma_S[k], 5e-7) << k;
    }
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 12; ++c)
                EXPECT_NEAR(r.Action_Safety_Factors[t][k][c], saved.Action_Safety_Factors[t][k][c], 5e-7);
        for (int k = 0; k < 4; ++k)
            for (int c = 0; c < 13; ++c)
                EXPECT_NEAR(r.Combination_Factors[t][k][c], saved.Combination_Factors[t][k][c], 5e-7);
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(r.Psi0_Temperature[k], saved.Psi0_Temperature[k], 5e-7) << k;
    EXPECT_EQ(r.Loaded_Tracks, 2);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(r.Psi1_Tracks[k], saved.Psi1_Tracks[k], 5e-7) << k;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(r.Prestress_Scatter[k], saved.Prestress_Scatter[k], 5e-7) << k;
    EXPECT_EQ(r.Relaxation_Approach, 3);
    EXPECT_NEAR(r.Reduction_Settlement, saved.Reduction_Settlement, 5e-7);
    EXPECT_NEAR(r.Reduction_Temperature, saved.Reduction_Temperature, 5e-7);
    EXPECT_NEAR(r.Reduction_Other, saved.Reduction_Other, 5e-7);
    EXPECT_EQ(r.Stress_Strain_Line, 3);
    EXPECT_EQ(r.E_Modulus_Mode, 2);
    // 31.25 is exact both in binary and in its decimals, so it can be compared without the
    // rounding tolerance.
    EXPECT_DOUBLE_EQ(r.E_Modulus_Value, 31.25);
    // Nothing here hands the record to the library explicitly; the reading has to do it.
    EXPECT_TRUE(Library_Holds(r));
}

// Versions 2 to 5 as hand-written: what each holds is read, the rest keeps its default.
TEST_F(BridgeOptions, TheVersionsTwoToFive) {
    // The fourth kind is 3 and the fifth 1, so kind4 tells whether the fifth was read or taken
    // from the fourth.
    const std::string kinds = "2 5 5 3 1 2 5 5 5 5 5 5 5 5 5 5 5 5 5 5 ";
    // Fourteen numbers: the loaded tracks, three track values, four scatter values, three Gamma_C
    // and three Gamma_S.
    const std::string tail14 = "1 0.8 0.7 0.6 1.05 1.1 0.95 0.9 1.4 1.3 1.6 1.2 1.1 1.05\n";
    // Each version adds something: 2 has Reduction_Other, 3 the temperature line (0.70 instead of
    // the default 0.80), 4 a fifth kind of its own, and 5 the stress-strain line with the E
    // modulus mode and value.
    const struct {
        int version;
        std::string line2, line3;
        double other, psi0;
        int strain_line, kind4;
    } cases[] = {
        {2, "0 0 1 2 0.6 0.6 0.9\n", "", 0.9, 0.80, 1, 3},
        {3, "0 0 1 2 0.6 0.6 0.9\n", " 0.7 0.8 0.8 0 0 0\n", 0.9, 0.70, 1, 3},
        {4, "0 0 1 2 0.6 0.6 0.9\n", " 0.7 0.8 0.8 0 0 0\n", 0.9, 0.70, 1, 1},
        {5, "0 0 1 2 0.6 0.6 0.9 3 2 12.5\n", " 0.7 0.8 0.8 0 0 0\n", 0.9, 0.70, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Each case starts from the defaults, so that a value read for one version cannot pass for
        // the default of the next.
        Bridge_Options() = Bridge_Options_Defaults();
        ASSERT_EQ(Read("BRIDGE_GLOBAL_BRIDGE_OPTIONS " + std::to_string(c.version) + "\n" + c.line2 +
                       c.line3 + kinds + tail14 + Tables()),
                  1);
        const Bridge_Global_Options& o = Bridge_Options();
        EXPECT_DOUBLE_EQ(o.Reduction_Other, c.other);
        EXPECT_DOUBLE_EQ(o.Psi0_Temperature[0], c.psi0);
        EXPECT_EQ(o.Stress_Strain_Line, c.strain_line);
        EXPECT_EQ(o.Stress_Section_Kind[4], c.kind4);
        EXPECT_EQ(o.E_Modulus_Mode, c.version == 5 ? 2 : 1);
        EXPECT_DOUBLE_EQ(o.Gamma_C[2], 1.6);
        EXPECT_DOUBLE_EQ(o.Gamma_S[2], 1.05);
        EXPECT_DOUBLE_EQ(o.Gamma_C[3], 1.50); // three pairs only before version 6
        EXPECT_DOUBLE_EQ(o.Gamma_S[3], 1.15);
        EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[2][0][10], 1.50); // replaced up to version 6
        EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[2][0][11], 0.5);
    }
}

TEST_F(BridgeOptions, AMissingSectionKeepsTheRecordWithItsMessage) {
    // The default is 0, so a 1 afterwards proves that the record was kept and not reset.
    Bridge_Options().Bridge_Type = 1;
    EXPECT_EQ(Read("\nGLOBALS 5\n0.8\n"), 0);
    EXPECT_EQ(Bridge_Options().Bridge_Type, 1);
    EXPECT_NE(Text(dir + "/log").find("Fehler beim Einlesen der globalen Einstellungen!"),
              std::string::npos);
}

TEST_F(BridgeOptions, TheFactorFileOfTheDesignModule) {
    ASSERT_EQ(Write_BOP_File(), 1);
    // The name starts with the component identifier set in SetUp. The numbers are the default
    // material factors in two decimals, Gamma_C and Gamma_S in turn; the last pair, 1.50 and 1.15,
    // is Gamma_C[3] and Gamma_S[3].
    EXPECT_EQ(Text("BRUE_BOP.EIN"), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
}

// The library's own defaults differ from the record's; the start-up hands it the record's.
TEST_F(BridgeOptions, TheLibraryStartsWithTheRecordsDefaults) {
    Set_Bridge_Factor_Settings(Bridge_Factor_Defaults());
    // If the two sets of defaults were equal, the check after the start-up would prove nothing.
    ASSERT_FALSE(Library_Holds(Bridge_Options_Defaults()));
    // Set away from the default 0 to show that the start-up resets the record as well as filling
    // the library.
    Bridge_Options().Bridge_Type = 2;
    Start_Bridge_Global_Options();
    EXPECT_EQ(Bridge_Options().Bridge_Type, 0);
    EXPECT_TRUE(Library_Holds(Bridge_Options_Defaults()));
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().gamma[2][8], 1.35);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().psi[0][0][11], 0.50);
}

// Loaded tracks outside one to three read as one (they index the three track values).
TEST_F(BridgeOptions, LoadedTracksOutsideTheirRangeReadAsOne) {
    const struct {
        const char* tracks;
        int expected;
    } cases[] = {{"0", 1}, {"4", 1}, {"-2", 1}, {"3", 3}, {"2", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tracks);
        // Version 8 keeps the numbers as given, so only the track number under test can be
        // altered.
        ASSERT_EQ(Read(std::string("BRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n2 0 1 2 0.6 0.6 1.0 2 1 10.0\n"
                                   " 0.8 0.8 0.8 0 0 0\n"
                                   "2 5 5 5 1 2 5 5 5 5 5 5 5 5 5 5 5 5 5 5 ") +
                       c.tracks + " 0.8 0.7 0.6 1.05 1.1 0.95 0.9 1.5 1.3 1.5 1.5 1.15 1 1.15 1.15\n" +
                       Tables()),
                  1);
        EXPECT_EQ(Bridge_Options().Loaded_Tracks, c.expected);
        // The library has to get the corrected number, not the one in the text.
        EXPECT_TRUE(Library_Holds(Bridge_Options()));
    }
}

// A section broken inside: what was read stays, the rest holds its defaults, the message names
// the section, and the library gets the record all the same; a missing one keeps the record and
// hands it over too.
TEST_F(BridgeOptions, ABrokenOrMissingSectionIsReportedAndTheLibraryHoldsTheRecord) {
    // Puts the library out of step with the record, so that a match further down can only come
    // from the reading.
    Set_Bridge_Factor_Settings(Bridge_Factor_Defaults());
    Bridge_Options().Reduction_Settlement = 0.2;
    // Reading stops at the x, the sixth temperature value. The five before it are stored;
    // everything from the sixth on, Gamma_C included, is expected at its default.
    EXPECT_EQ(Read("BRIDGE_GLOBAL_BRIDGE_OPTIONS 8\n2 0 1 3 0.5 0.4 1.0 2 1 10.0\n"
                   " 0.7 0.8 0.8 0 0 x\n"),
              0);
    const Bridge_Global_Options& o = Bridge_Options();
    EXPECT_EQ(o.Bridge_Type, 2);
    EXPECT_EQ(o.Relaxation_Approach, 3);
    // The 0.2 set above is gone, replaced by the number in the text.
    EXPECT_DOUBLE_EQ(o.Reduction_Settlement, 0.5);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[0], 0.7);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[5], 0.0);
    EXPECT_DOUBLE_EQ(o.Gamma_C[0], 1.50);
    EXPECT_TRUE(Library_Holds(o));
    const std::string message = "Fehler beim Einlesen der globalen Einstellungen!";
    EXPECT_NE(Text(dir + "/log").find(message), std::string::npos);
    // Missing: the record as it was, in the library too.
    Set_Bridge_Factor_Settings(Bridge_Factor_Defaults());
    EXPECT_EQ(Read("\nGLOBALS 5\n0.8\n"), 0);
    // Type 2 is left from the broken section; a reset to the defaults would give 0.
    EXPECT_EQ(Bridge_Options().Bridge_Type, 2);
    EXPECT_TRUE(Library_Holds(Bridge_Options()));
}

// A factor file that cannot be created: the message names it and the answer is 0.
TEST_F(BridgeOptions, AFactorFileThatCannotBeCreatedIsReported) {
    fs::create_directory("BRUE_BOP.EIN"); // a folder of the name: the open for writing fails
    EXPECT_EQ(Write_BOP_File(), 0);
    const std::string log = Text(dir + "/log");
    EXPECT_NE(log.find("BRUE_BOP.EIN"), std::string::npos);
    EXPECT_NE(log.find("kann nicht geschrieben werden!"), std::string::npos);
    fs::remove("BRUE_BOP.EIN");
    // The same call succeeds once the folder is gone, so the failed attempt leaves nothing behind
    // that blocks a later one.
    EXPECT_EQ(Write_BOP_File(), 1);
    EXPECT_EQ(Text("BRUE_BOP.EIN"), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
}

// A factor file whose writing fails (no room for a single byte) leaves no older or cut file of
// that name for the design module; the answer is 0 after a message.
TEST_F(BridgeOptions, AFactorFileThatCannotBeWrittenIsRemoved) {
    // An older file with other factors; if it survived the failed writing, it could be taken for
    // the current one.
    std::ofstream("BRUE_BOP.EIN") << "V2\n 1.60  1.20  1.30  1.00  1.50  1.15  1.50  1.15\n";
    // Empties the stdio buffers before the fork, so the child does not inherit pending output that
    // could appear twice.
    std::fflush(nullptr);
    // The size limit and the ignored signal apply to a whole process, so they are set in a child
    // and the test runner keeps its own.
    const pid_t pid = fork();
    if (pid == 0) {
        // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that
        // the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Fetched first so that the hard limit stays as it is and only the soft one drops to 0.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The messages are counted because the log file cannot grow either under this limit.
        const int messages = plat::Message_Count();
        const int r = Write_BOP_File();
        // The result travels as the exit status, since a failed expectation in the child would not
        // reach the parent. _exit ends the child here, without exit handlers and without going on
        // to further tests.
        _exit(r == 0 && plat::Message_Count() == messages + 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The exit status has a meaning only after a normal end; a child killed by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Checked in the parent, which sees the same directory as the child.
    EXPECT_FALSE(fs::exists("BRUE_BOP.EIN"));
}

} // namespace
