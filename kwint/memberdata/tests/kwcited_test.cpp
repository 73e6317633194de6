// The cited standards of the system print list: nothing but the reserve and the final space
// without checks; DIN 1045-1 by its editions (2001 before 2008, neither edition: only DIN
// 1055-100) with the NAD mode word given back; DIN 1052 (2008) alone; type 45 alone; EC 2
// with its extra codes; EC 5 with its national-annex lines only for "Deutschland"; the block
// rendered by the print program.
#include "kwint/memberdata/kwcited.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"
#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwedit.h"
#include "vemogrft/doc.h"

namespace {

// The first words of each code's first citation line.
const char* const Din1045_88 = "DIN 1045 Beton und Stahlbeton";
const char* const Din1055 = "DIN 1055-100 Einwirkungen auf Tragwerke";
const char* const Din1045_1 = "DIN 1045-1 Tragwerke aus Beton";
const char* const Din1052_08 = "DIN 1052 Entwurf, Berechnung und Bemessung";
const char* const En1990 = "EN 1990, Eurocode";
const char* const En1992 = "EN 1992-1-1, Eurocode 2";
const char* const En1992_2 = "EN 1992-2, Eurocode 2";
const char* const En1992_12 = "EN 1992-1-2, Eurocode 2";
const char* const DAfStb = "DAfStb-Richtlinie";
const char* const En1995 = "EN 1995-1-1, Eurocode 5";
const char* const En1995_12 = "EN 1995-1-2, Eurocode 5";

class CitedStandards : public GeoTest {
  protected:
    std::string set_before;
    int mode_before = 1;
    void SetUp() override {
        GeoTest::SetUp();
        Nchw_Free_All();
        set_before = Get_Active_NAD_Name();
        mode_before = Get_NAD_Mode();
        Set_Active_NAD_Name("Deutschland");
    }
    void TearDown() override {
        Nchw_Free_All();
        Set_Active_NAD_Name(set_before.c_str());
        Set_NAD_Mode(mode_before);
        GeoTest::TearDown();
    }
    // An active check of the type; the option at index `at` holds `value`.
    static EditorNachweis* Check(int type, int at = -1, int value = 0) {
        EditorNachweis* n = Nchw_New_Record();
        n->type_id = type, n->flags = 1;
        if (at >= 0) {
            n->option_count = at + 1;
            n->options[at] = value;
        }
        return n;
    }
    std::string Block() {
        return Written([](FILE* f) {
            Print_Cited_Standards(f);
            return 1;
        });
    }
    // The place of every marker in the block (npos for one missing).
    static std::vector<size_t> Places(const std::string& text, std::vector<const char*> marks) {
        std::vector<size_t> at;
        for (const char* m : marks)
            at.push_back(text.find(m));
        return at;
    }
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

TEST_F(CitedStandards, WithoutChecksOnlyTheReserveAndTheSpace) {
    Check(41)->flags = 0; // defined but not switched on
    const std::string text = Block();
    EXPECT_NE(text.find("#RESERVESPACE"), std::string::npos) << text;
    for (const char* m : {Din1045_88, Din1055, En1990, En1992, "Ausgabe"})
        EXPECT_EQ(text.find(m), std::string::npos) << m << "\n" << text;
}

// Under application 105 the edition of a type-31 check is option 10 and of a type-32 check
// option 11: both editions cite DIN 1045-1 twice, 2001 first; the mode word is as before.
TEST_F(CitedStandards, BothEditionsOfDin1045_1) {
    Application(105);
    Check(32, 11, 2);
    Check(31, 10, 1);
    for (int mode : {0, 1}) {
        Set_NAD_Mode(mode);
        const std::string text = Block();
        EXPECT_EQ(Count(text, Din1045_1), 2) << text;
        const std::vector<size_t> at =
            Places(text, {Din1055, "Ausgabe Juli 2001", "Ausgabe August 2008"});
        ASSERT_NE(at[0], std::string::npos) << text;
        EXPECT_LT(at[0], at[1]);
        EXPECT_LT(at[1], at[2]);
        EXPECT_EQ(text.find(En1990), std::string::npos);
        EXPECT_EQ(Get_NAD_Mode(), mode);
        EXPECT_STREQ(Get_Design_Code_Name(1, 1, 1), mode ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (8.08)");
    }
}

// The option positions by the running program; an edition neither 1 nor 2 cites only DIN
// 1055-100.
TEST_F(CitedStandards, TheEditionOptionByApplication) {
    struct Case {
        int application, type, at;
    } cases[] = {{33, 31, 10}, {104, 33, 8}, {103, 31, 9},  {103, 33, 8},
                 {121, 31, 7}, {220, 33, 7}, {242, 32, 11}, {100, 31, 5}, {100, 33, 3}};
    for (const Case& c : cases) {
        Nchw_Free_All();
        Application(c.application);
        Check(c.type, c.at, 2);
        // The same value one place further on is not the edition.
        Check(c.type, c.at + 1, 1)->options[c.at] = 0;
        const std::string text = Block();
        EXPECT_EQ(Count(text, Din1045_1), 1) << c.application << " " << c.type << "\n" << text;
        EXPECT_NE(text.find("Ausgabe August 2008"), std::string::npos) << c.application;
        EXPECT_EQ(text.find("Ausgabe Juli 2001"), std::string::npos) << c.application;
    }
    Nchw_Free_All();
    Application(105);
    Check(31, 10, 3);
    const std::string text = Block();
    EXPECT_NE(text.find(Din1055), std::string::npos);
    EXPECT_EQ(text.find(Din1045_1), std::string::npos) << text;
}

TEST_F(CitedStandards, Din1052Of2008Alone) {
    Check(121);
    Check(124);
    const std::string text = Block();
    const std::vector<size_t> at = Places(text, {Din1055, Din1052_08});
    ASSERT_NE(at[0], std::string::npos) << text;
    EXPECT_LT(at[0], at[1]);
    EXPECT_EQ(Count(text, "Ausgabe"), 2) << text; // one line with an edition each
    EXPECT_EQ(text.find(En1990), std::string::npos);
}

// Type 45 alone cites nothing; with an EC 2 check it adds the guideline after EN 1992-1-1,
// as fire (81) and bridge checks (91) add their parts.
TEST_F(CitedStandards, Ec2AndItsExtraCodes) {
    Check(45);
    EXPECT_EQ(Count(Block(), "Eurocode"), 0);
    EXPECT_EQ(Block().find(DAfStb), std::string::npos);
    Check(41);
    std::string text = Block();
    std::vector<size_t> at = Places(text, {En1990, En1992, DAfStb});
    ASSERT_NE(at[0], std::string::npos) << text;
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    EXPECT_EQ(text.find(En1992_12), std::string::npos);
    Check(81);
    Check(97);
    text = Block();
    at = Places(text, {En1990, En1992, En1992_12, En1992_2, DAfStb});
    for (size_t k = 1; k < at.size(); ++k)
        EXPECT_LT(at[k - 1], at[k]) << k << "\n" << text;
}

// EC 5: EN 1990, EN 1995-1-1 and with a fire check EN 1995-1-2; the national-annex lines and
// the supplementary DIN 1052-10 only for "Deutschland".
TEST_F(CitedStandards, Ec5WithItsNationalAnnexOnlyForGermany) {
    Check(221);
    Check(224);
    std::string text = Block();
    std::vector<size_t> at = Places(text, {En1990, En1995, "EN 1995-1-1/NA", "DIN 1052-10",
                                           En1995_12, "EN 1995-1-2/NA"});
    for (size_t k = 0; k < at.size(); ++k)
        ASSERT_NE(at[k], std::string::npos) << k << "\n" << text;
    for (size_t k = 1; k < at.size(); ++k)
        EXPECT_LT(at[k - 1], at[k]) << k;
    Set_Active_NAD_Name("\x99sterreich");
    text = Block();
    EXPECT_NE(text.find(En1995), std::string::npos);
    EXPECT_NE(text.find(En1995_12), std::string::npos);
    EXPECT_EQ(text.find("/NA"), std::string::npos) << text;
    EXPECT_EQ(text.find("DIN 1052-10"), std::string::npos);
}

// The print program takes the block: its text lines are the citation lines, one each.
TEST_F(CitedStandards, RenderedByThePrintProgram) {
    Check(121);
    const std::string text = Block();
    const std::string list = dir + "/CITED.OLI";
    Geo_Write_Text(list, text);
    const std::string prog = std::string(SUITE_BINARY_DIR) + "/platform/oliprint";
    EXPECT_EQ(std::system((prog + " " + list + " " + dir + "/CITED.pdf >/dev/null 2>&1").c_str()),
              0);
    grft::Document doc;
    ASSERT_TRUE(grft::Parse_Oli_File(list, doc));
    for (const std::string& p : doc.problems)
        ADD_FAILURE() << p;
    std::vector<std::string> lines;
    for (const grft::Block& b : doc.blocks)
        for (const std::string& l : b.lines)
            lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(lines[0].rfind(Din1055, 0), 0u) << lines[0];
    EXPECT_EQ(lines[2].rfind(Din1052_08, 0), 0u) << lines[2];
    EXPECT_GT(std::filesystem::file_size(dir + "/CITED.pdf"), 0u);
}

} // namespace
