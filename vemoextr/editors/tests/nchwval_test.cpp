#include "vemoextr/editors/nchwval.h"

#include "vemowin/core.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<double> table(const char* key) {
    int n = 0;
    double* t = Nchw_Val_Table(key, &n);
    return t ? std::vector<double>(t, t + n) : std::vector<double>{};
}

struct ValFile : ::testing::Test {
    void SetUp() override { Nchw_Val_Defaults(); }
    void TearDown() override {
        Nchw_Val_Defaults();
        Set_Nachweis_Val_Name(nullptr);
    }
};

TEST_F(ValFile, BuiltInValuesAgainstEn1990) {
    // EN 1990 Table A1.2(B): gamma G 1.35 / 1.0, gamma Q 1.5 / 0; Table A1.1 category A:
    // psi 0.7 / 0.5 / 0.3, wind 0.6 / 0.2 / 0, snow below 1000 m 0.5 / 0.2 / 0.
    EXPECT_EQ(table("Eurocode_gamma_sup1_norm:"), (std::vector<double>{1.35, 1.5, 1.35, 1.0, 1.0, 0.0}));
    EXPECT_EQ(table("Eurocode_gamma_inf1_norm:"), (std::vector<double>{1.0, 0.0, 0.0, 0.0, 1.0, 0.0}));
    std::vector<double> psi0 = table("Eurocode_psi_0:"), psi1 = table("Eurocode_psi_1:"),
                        psi2 = table("Eurocode_psi_2:");
    ASSERT_EQ(psi0.size(), 11u);
    EXPECT_EQ(psi0[0], 0.7);
    EXPECT_EQ(psi1[0], 0.5);
    EXPECT_EQ(psi2[0], 0.3);
    EXPECT_EQ(psi0[7], 0.6);
    EXPECT_EQ(psi1[7], 0.2);
    EXPECT_EQ(psi2[7], 0.0);
    // DIN 1055-100: wind psi1 0.5; snow psi0 0.7 above NN + 1000 m.
    EXPECT_EQ(table("DIN1045_psi_1:")[7], 0.5);
    EXPECT_EQ(table("DIN1045_psi_0snow:")[6], 0.7);
    EXPECT_EQ(table("DIN1045_psi_0:")[6], 0.5);
    EXPECT_TRUE(table("unknown:").empty());
}

TEST_F(ValFile, LinesAreTakenByTheirKeyOnly) {
    struct Case {
        const char* line;
        int taken;
        const char* key;
        int index;
        double value;
    } cases[] = {
        // ten values: rejected, the built-in value stays
        {"Eurocode_psi_1: 1 1 1 1 1 1 1 9 1 1", 1, "Eurocode_psi_1:", 7, 0.2},
        // a leading blank: not a key line
        {" Eurocode_psi_1: 1 1 1 1 1 1 1 9 1 1 1", 0, "Eurocode_psi_1:", 7, 0.2},
        // the colon belongs to the key: the snow table, not the plain one
        {"DIN1045_psi_0snow: 1 1 1 1 1 1 0.9 1 1 1 1", 1, "DIN1045_psi_0:", 6, 0.5},
        {"DIN1045_psi_0snow: 1 1 1 1 1 1 0.9 1 1 1 1", 1, "DIN1045_psi_0snow:", 6, 0.9},
        // further numbers are ignored
        {"DIN18800_gamma_sup1_norm: 1 2 3 4 5 6 7 8", 1, "DIN18800_gamma_sup1_norm:", 5, 6.0},
        {"# Eurocode_psi_0: comment", 0, "Eurocode_psi_0:", 0, 0.7},
    };
    for (const Case& c : cases) {
        Nchw_Val_Defaults();
        EXPECT_EQ(Read_Val_Line(c.line), c.taken) << c.line;
        EXPECT_EQ(table(c.key)[c.index], c.value) << c.line;
    }
    double t[11] = {};
    EXPECT_EQ(Read_Val_Psi_Line("X: 1 2 3", "X:", t, 3), 1); // any other count: rejected
    EXPECT_EQ(t[0], 0.0);
}

TEST_F(ValFile, TheFileOverridesLaterLinesLast) {
    std::string folder = CurOb_Privat_Datapath();
    std::string name = "editrec_nchwval_test.val";
    std::string path = folder + "/" + name;
    {
        std::ofstream out(path);
        out << "Eurocode_psi_0: 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1 0.1\n"
               "irrelevant text\n"
               "Eurocode_psi_0: 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2 0.2\n"
               "Eurocode_gamma_sup1_norm: 1.4 1.6\n";
    }
    Set_Nachweis_Val_Name(name.c_str());
    testing::internal::CaptureStdout();
    Read_Nachweis_Val();
    std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::remove(path);
    EXPECT_EQ(table("Eurocode_psi_0:")[4], 0.2);
    EXPECT_EQ(table("Eurocode_gamma_sup1_norm:")[0], 1.35);
    EXPECT_EQ(out, "Formatfehler in NACHWEIS.VAL bei Steuerwort Eurocode_gamma_sup1_norm:\n");
    Set_Nachweis_Val_Name("does-not-exist.val");
    Read_Nachweis_Val(); // a missing file leaves the values
    EXPECT_EQ(table("Eurocode_psi_0:")[4], 0.2);
    Set_Nachweis_Val_Name(nullptr);
    EXPECT_STREQ(Nachweis_Val_Name(), "nachweis.val");
}

} // namespace
