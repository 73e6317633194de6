// The global bridge options: the section in its versions (what an older one lacks, the values a
// version up to 6 gets replaced, the relaxation kept in 1 .. 4), a write and read back, the
// missing section, and the design module's factor file _BOP.EIN.
#include <gtest/gtest.h>
#include <unistd.h>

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

class BridgeOptions : public ::testing::Test {
  protected:
    std::string dir;
    fs::path previous;
    void SetUp() override {
        char templ[] = "/tmp/kwbopXXXXXX";
        dir = mkdtemp(templ);
        previous = fs::current_path();
        fs::current_path(dir);
        setenv("VEMO_HEADLESS", "1", 1);
        setenv("VEMO_LOG", (dir + "/log").c_str(), 1);
        setenv("DRAM", dir.c_str(), 1);
        Set_Component_Identifier("BRUE");
        Bridge_Options() = Bridge_Options_Defaults();
    }
    void TearDown() override {
        fs::current_path(previous);
        unsetenv("VEMO_LOG");
        fs::remove_all(dir);
    }
    // Reads the section from the text; answers the reader's result.
    int Read(const std::string& text) {
        std::ofstream("in.KWD", std::ios::binary) << text;
        FILE* f = std::fopen("in.KWD", "rb");
        const int r = Read_Bridge_Global_Options(f);
        std::fclose(f);
        return r;
    }
    std::string Text(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
};

// The factor tables of a section: 72 and 156 values of 0.5.
std::string Tables() {
    std::string t;
    for (int k = 0; k < 72 + 156; ++k)
        t += " 0.500000";
    return t + "\n";
}

TEST_F(BridgeOptions, AVersionOneSectionTakesTheDefaultsOfWhatItLacks) {
    ASSERT_EQ(Read("BRIDGE_GLOBAL_BRIDGE_OPTIONS 1\n1 1 0 3 0.500000 0.400000\n"
                   "1 2 3 4 5 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 "
                   "2 0.9 0.8 0.7 1.1 1.2 0.9 0.8 1.4 1.3 1.6 1.2 1.1 1.05\n" +
                   Tables()),
              1);
    const Bridge_Global_Options& o = Bridge_Options();
    EXPECT_EQ(o.Bridge_Type, 1);
    EXPECT_EQ(o.Relaxation_Approach, 3);
    EXPECT_DOUBLE_EQ(o.Reduction_Other, 1.0);
    EXPECT_EQ(o.Stress_Strain_Line, 1);
    EXPECT_EQ(o.E_Modulus_Mode, 1);
    EXPECT_DOUBLE_EQ(o.E_Modulus_Value, 10.0);
    EXPECT_DOUBLE_EQ(o.Psi0_Temperature[0], 0.8);
    EXPECT_EQ(o.Stress_Section_Kind[4], o.Stress_Section_Kind[3]);
    EXPECT_EQ(o.Stress_Section_Kind[4], 4);
    EXPECT_DOUBLE_EQ(o.Gamma_C[2], 1.6);
    EXPECT_DOUBLE_EQ(o.Gamma_C[3], 1.50);
    EXPECT_DOUBLE_EQ(o.Gamma_S[3], 1.15);
    // Replaced by the present defaults in versions up to 6.
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][8], 1.35);
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][10], 1.50);
    EXPECT_DOUBLE_EQ(o.Combination_Factors[2][0][11], 0.90);
    EXPECT_DOUBLE_EQ(o.Reduction_Settlement, 0.60);
    EXPECT_DOUBLE_EQ(o.Action_Safety_Factors[1][0][7], 0.5);
    // The copy of the combination-factor library.
    EXPECT_EQ(Get_Bridge_Factor_Settings().bridge_type, 1);
    EXPECT_DOUBLE_EQ(Get_Bridge_Factor_Settings().gamma[1][8], 1.35);
}

TEST_F(BridgeOptions, TheRelaxationOutsideItsRangeAndTheReplacementsByVersion) {
    const struct {
        int version, relaxation, expected;
        double settlement, factor;
    } cases[] = {{6, 0, 4, 0.60, 1.35}, {7, 7, 4, 0.5, 0.5}, {8, 2, 2, 0.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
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
    Bridge_Options() = Bridge_Options_Defaults();
    ASSERT_EQ(Read(Text("out.KWD")), 1);
    EXPECT_DOUBLE_EQ(Bridge_Options().Psi1_Tracks[0], 0.65);
    EXPECT_EQ(Bridge_Options().Loaded_Tracks, 3);
    EXPECT_DOUBLE_EQ(Bridge_Options().E_Modulus_Value, 33.5);
    write("again.KWD");
    EXPECT_EQ(Text("again.KWD"), Text("out.KWD"));
}

TEST_F(BridgeOptions, AMissingSectionKeepsTheRecordWithItsMessage) {
    Bridge_Options().Bridge_Type = 1;
    EXPECT_EQ(Read("\nGLOBALS 5\n0.8\n"), 0);
    EXPECT_EQ(Bridge_Options().Bridge_Type, 1);
    EXPECT_NE(Text(dir + "/log").find("Fehler beim Einlesen der globalen Einstellungen!"),
              std::string::npos);
}

TEST_F(BridgeOptions, TheFactorFileOfTheDesignModule) {
    ASSERT_EQ(Write_BOP_File(), 1);
    EXPECT_EQ(Text("BRUE_BOP.EIN"), "V2\n 1.50  1.15  1.30  1.00  1.50  1.15  1.50  1.15\n");
}

} // namespace
