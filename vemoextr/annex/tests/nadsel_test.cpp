// The older EN 1992 set list: which set becomes current, the load-factor block, a component's
// own set against the listed ones, the flag tiles and the take-over of the EN 1990 factors into
// the verification editor's Eurocode tables.
#include "vemoextr/annex/nadsel.h"

#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadec2blk.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwglob.h"
#include "vemoextr/editors/nchwval.h"

#include "qrnlib/tests/stream_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The EN 1992, EN 1993 and EN 1995 parts of a set in the list layout, then its load factors.
std::string parts(const NadEc2Params& ec2, const std::string& load_factors) {
    FILE* f = std::tmpfile();
    Write_EC2_Block(f, &ec2);
    EC3_Record ec3;
    Init_EC3_Record(&ec3);
    std::fputs(" EC3 Parameter\n 0\n", f);
    Write_EC3_Block(f, &ec3);
    EC5_Record ec5;
    Init_EC5_Record(&ec5);
    std::fputs(" EC5 Parameter\n", f);
    Write_EC5_Block(f, &ec5);
    std::fputs(load_factors.c_str(), f);
    std::string s = testutil::All_Of(f);
    std::fclose(f);
    return s;
}

std::string entry(int type_id, const char* name, const NadEc2Params& ec2,
                  const std::string& load_factors) {
    return "#NAD\n " + std::to_string(type_id) + " \xae" + name + "\xaf\n" + parts(ec2, load_factors);
}

// "Lastfaktoren" with n, the persistent pairs, with n > 0 the 21 further pairs, the psi triples.
std::string load_block(int n, double g_persistent, double psi0_first) {
    std::string s = " Lastfaktoren " + std::to_string(n) + "\n";
    for (int k = 0; k < 7; k++) s += k == 0 ? " " + std::to_string(g_persistent) + " 1.0\n" : " 1.5 0\n";
    if (n > 0)
        for (int k = 0; k < 21; k++) s += " 0.9 0.8\n";
    for (int j = 0; j < 12; j++) s += j == 0 ? " " + std::to_string(psi0_first) + " 0.5 0.3\n" : " 0.6 0.5 0.4\n";
    return s;
}

class NadSel : public ::testing::Test {
  protected:
    fs::path dram;
    NadEc2Params ec2{};
    void SetUp() override {
        dram = fs::temp_directory_path() / ("nadsel_" + std::to_string(::getpid()));
        fs::create_directories(dram);
        setenv("DRAM", dram.c_str(), 1);
        NAD_EC2_Standard_Defaults(&ec2);
        Nadsel_Reset();
        Nchw_Val_Defaults();
        Nchw_Fixed_Tables_Defaults();
    }
    void TearDown() override {
        Nadsel_Reset();
        Nchw_Val_Defaults();
        Nchw_Fixed_Tables_Defaults();
        Nchw_Settings() = NchwGlobalSettings{};
        unsetenv("DRAM");
        fs::remove_all(dram);
    }
    void list(const std::string& text) { std::ofstream(dram / "NADs-EC2.DEF", std::ios::binary) << text; }
};

TEST_F(NadSel, TheSetOfTypeId18BecomesCurrent) {
    list(entry(20, "Erste", ec2, load_block(1, 1.4, 0.7)) + entry(18, "Zweite", ec2, load_block(0, 1.3, 0.65)));
    EC2_Parameter_Set* chosen = Nadsel_Load_Set_List();
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen->name, "Zweite");
    EXPECT_EQ(Nadsel_Current_Set(), chosen);
    EXPECT_EQ(Nadsel_Set_Count(), 3);
    EXPECT_STREQ(Nadsel_Active_Set_Name(), "Zweite");
    // The first set's block with n = 1: all four situations read.
    EC2_Parameter_Set* a = Nadsel_Current_Set()->prev;
    EXPECT_STREQ(a->name, "Erste");
    EXPECT_EQ(a->origin, 1);
    EXPECT_DOUBLE_EQ(a->load_factors[0][0][0], 1.4);
    EXPECT_DOUBLE_EQ(a->load_factors[2][3][1], 0.8);
    EXPECT_DOUBLE_EQ(a->psi[0][0], 0.7);
    // n = 0: only the persistent pairs, then the psi triples; the others keep their defaults.
    EXPECT_DOUBLE_EQ(chosen->load_factors[0][0][0], 1.3);
    EXPECT_DOUBLE_EQ(chosen->load_factors[1][5][1], 1.0); // accidental "außergewöhnliche" inf
    EXPECT_DOUBLE_EQ(chosen->load_factors[2][6][0], 1.0);
    EXPECT_DOUBLE_EQ(chosen->psi[0][0], 0.65);
    EXPECT_DOUBLE_EQ(chosen->psi[11][2], 0.4);
}

TEST_F(NadSel, WithoutType18TheBuiltInSetStaysCurrent) {
    list(entry(20, "Erste", ec2, " Sonstiges 1\n 9 9\n"));
    EXPECT_EQ(Nadsel_Load_Set_List(), nullptr);
    EXPECT_STREQ(Nadsel_Active_Set_Name(), "EC-Standardparameter");
    EXPECT_EQ(Nadsel_Current_Set()->origin, 0);
    // A word other than "Lastfaktoren": the defaults stand (EN 1990 Table A1.1 / A1.2(B)).
    const EC2_Parameter_Set* s = Nadsel_Current_Set()->next;
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->load_factors[0][0][0], 1.35);
    EXPECT_DOUBLE_EQ(s->load_factors[0][1][0], 1.5);
    EXPECT_DOUBLE_EQ(s->psi[7][0], 0.7);
    EXPECT_DOUBLE_EQ(s->psi[8][1], 0.2);
    // No list file: only the built-in set.
    fs::remove(dram / "NADs-EC2.DEF");
    EXPECT_EQ(Nadsel_Load_Set_List(), nullptr);
    EXPECT_EQ(Nadsel_Set_Count(), 1);
}

TEST_F(NadSel, AComponentSetEqualToAListedOneSelectsIt) {
    list(entry(20, "Erste", ec2, load_block(1, 1.4, 0.7)) + entry(21, "Zweite", ec2, load_block(1, 1.3, 0.65)));
    Nadsel_Load_Set_List();
    ASSERT_EQ(Nadsel_Set_Count(), 3);
    // Equal to the second within 0.0001.
    std::string own = "ACTIV_NAD_EC2\n" + parts(ec2, load_block(1, 1.30005, 0.65));
    FILE* f = testutil::Stream_Of("Bauteil\n" + own);
    EXPECT_EQ(Nadsel_Read_Component_Set(f), 1);
    std::fclose(f);
    EXPECT_STREQ(Nadsel_Active_Set_Name(), "Zweite");
    EXPECT_EQ(Nadsel_Set_Count(), 3);
    // Differing by more: the component's own set stays, current, named "lokale Definitionen".
    own = "ACTIV_NAD_EC2\n" + parts(ec2, load_block(1, 1.3002, 0.65));
    f = testutil::Stream_Of(own);
    EXPECT_EQ(Nadsel_Read_Component_Set(f), 1);
    std::fclose(f);
    EXPECT_STREQ(Nadsel_Active_Set_Name(), "lokale Definitionen");
    EXPECT_EQ(Nadsel_Current_Set()->type_id, 17);
    EXPECT_EQ(Nadsel_Current_Set()->origin, 2);
    EXPECT_EQ(Nadsel_Set_Count(), 4);
    // A file without the key: 0, nothing changes.
    f = testutil::Stream_Of("Bauteil\n");
    EXPECT_EQ(Nadsel_Read_Component_Set(f), 0);
    std::fclose(f);
    EXPECT_EQ(Nadsel_Set_Count(), 4);
}

TEST_F(NadSel, FlagTiles) {
    const int cases[][2] = {{0, 0}, {1, 19}, {18, 342}, {19, 361}, {20, 323}, {25, 323}, {-1, 323},
                            {-40, 323}};
    for (const auto& c : cases) EXPECT_EQ(Nadsel_Flag_Row(c[0]), c[1]) << c[0];
}

TEST_F(NadSel, TakeOverOfTheEn1990Factors) {
    NadEc0Factors r;
    NAD_EC0_Defaults(&r);
    // A fixture record: every building real its own value.
    for (int n = 1; n <= 104; n++) r.factor[n - 1] = n / 100.0;
    auto real = [&](int n) { return n / 100.0; };
    Nadsel_Take_Over_EC0(&r);
    double* sup_norm = Nchw_Val_Table("Eurocode_gamma_sup1_norm:", nullptr);
    double* inf_norm = Nchw_Val_Table("Eurocode_gamma_inf1_norm:", nullptr);
    double* sup_spec = Nchw_Val_Table("Eurocode_gamma_sup1_spec:", nullptr);
    double* inf_spec = Nchw_Val_Table("Eurocode_gamma_inf1_spec:", nullptr);
    const NchwFixedTables& fx = Nchw_Fixed_Tables();
    for (int k = 0; k < 5; k++) {
        EXPECT_DOUBLE_EQ(sup_norm[k], real(1 + 2 * k));
        EXPECT_DOUBLE_EQ(inf_norm[k], real(2 + 2 * k));
        EXPECT_DOUBLE_EQ(sup_spec[k], real(15 + 2 * k));
        EXPECT_DOUBLE_EQ(inf_spec[k], real(16 + 2 * k));
        EXPECT_DOUBLE_EQ(fx.eq_sup[k], real(29 + 2 * k));
        EXPECT_DOUBLE_EQ(fx.eq_inf[k], real(30 + 2 * k));
        EXPECT_DOUBLE_EQ(fx.sls_sup[k], real(43 + 2 * k));
        EXPECT_DOUBLE_EQ(fx.sls_inf[k], real(44 + 2 * k));
    }
    EXPECT_DOUBLE_EQ(sup_norm[5], 0.0);
    EXPECT_DOUBLE_EQ(inf_norm[5], 0.0);
    EXPECT_DOUBLE_EQ(sup_spec[5], real(25)); // accidental row's sup, twice
    EXPECT_DOUBLE_EQ(inf_spec[5], real(25));
    EXPECT_DOUBLE_EQ(fx.eq_sup[5], real(41)); // earthquake row's sup, twice
    EXPECT_DOUBLE_EQ(fx.eq_inf[5], real(41));
    EXPECT_DOUBLE_EQ(fx.sls_sup[5], 0.0);
    double* psi0 = Nchw_Val_Table("Eurocode_psi_0:", nullptr);
    double* psi2 = Nchw_Val_Table("Eurocode_psi_2:", nullptr);
    // Category j: reals 57 + 4 j (psi0) to 60 + 4 j (psi2E); row 7 the snow category 6 below
    // 1000 m, rows 8 to 11 the categories 8 to 11.
    EXPECT_DOUBLE_EQ(psi0[0], real(57));
    EXPECT_DOUBLE_EQ(psi2[5], real(59 + 20));
    EXPECT_DOUBLE_EQ(psi0[6], real(57 + 24));
    EXPECT_DOUBLE_EQ(fx.eq_psi[6], real(60 + 24));
    EXPECT_DOUBLE_EQ(psi0[7], real(57 + 32));
    EXPECT_DOUBLE_EQ(psi2[10], real(59 + 44));
    Nchw_Settings().altitude = 1;
    Nadsel_Take_Over_EC0(&r);
    EXPECT_DOUBLE_EQ(psi0[6], real(57 + 28));
    // Without a record only the snow row: EN 1990 Table A1.1 above and below 1000 m.
    Nadsel_Take_Over_EC0(nullptr);
    double* psi1 = Nchw_Val_Table("Eurocode_psi_1:", nullptr);
    EXPECT_DOUBLE_EQ(psi0[6], 0.7);
    EXPECT_DOUBLE_EQ(psi1[6], 0.5);
    EXPECT_DOUBLE_EQ(psi2[6], 0.2);
    EXPECT_DOUBLE_EQ(fx.eq_psi[6], 0.5);
    EXPECT_DOUBLE_EQ(psi0[7], real(57 + 32)); // others untouched
    Nchw_Settings().altitude = 0;
    Nadsel_Take_Over_EC0(nullptr);
    EXPECT_DOUBLE_EQ(psi0[6], 0.5);
    EXPECT_DOUBLE_EQ(psi1[6], 0.2);
    EXPECT_DOUBLE_EQ(psi2[6], 0.0);
    // The entry point without an open editor: nothing selected, 0.
    EXPECT_EQ(Nadsel_Load_EC0_Factors(), 0);
}

} // namespace
