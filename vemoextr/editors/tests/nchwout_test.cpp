#include "vemoextr/editors/nchwout.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/tests/nchw_fixture.h"
#include "vemoextr/editors/nchwfact.h"
#include "vemoextr/editors/nchwval.h"
#include "vemoextr/annex/nadec0.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwglob.h"
#include "qrnalloc.h"
#include "txb.h"

#include "vemogrft/doc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using testutil::All_Of;
using testutil::Stream_Of;

std::string padded(const char* s, int w) {
    std::string t(s);
    t.resize(static_cast<size_t>(w), ' ');
    return t;
}

// A fake generation: two collectives for every rule, recorded.
std::vector<int> generated_for;
EditorLastkollektiv* fake_collective(int number, int load_case, double psi, double gamma) {
    auto* c = static_cast<EditorLastkollektiv*>(std::calloc(1, sizeof(EditorLastkollektiv)));
    c->number = number;
    std::snprintf(c->name, sizeof c->name, "%-30s", ("LK " + std::to_string(number) + " (auto)").c_str());
    c->row_count = 1;
    c->rows = static_cast<EditorLastkollektivRow*>(std::calloc(1, sizeof(EditorLastkollektivRow)));
    c->rows[0] = {load_case, 0, psi, gamma, psi * gamma};
    return c;
}
NchwGenerated fake_generation(EditorNachweis*, Lkgen_Rule* rule) {
    generated_for.push_back(rule->number);
    EditorLastkollektiv* a = fake_collective(1, 1, 1.0, 1.35);
    EditorLastkollektiv* b = fake_collective(2, 2, 0.7, 1.5);
    a->next = b;
    return {2, a};
}
NchwGenerated no_generation(EditorNachweis*, Lkgen_Rule*) { return {0, nullptr}; }

int kind_count(int kind) { return kind == 1 ? 3 : 0; }
int kind_number(int, int i) { return 10 + i; }

struct OutBlock : ::testing::Test {
    void SetUp() override {
        nchwtest::Load_Types();
        Einw_Free_Lists();
        // Actions 1 permanent, 2 special (accidental), 3 earthquake; load case n of action n.
        int kinds[] = {1, 6, 7};
        for (int i = 0; i < 3; i++) {
            EditorEinwirkung* a = Einw_New_Einwirkung();
            a->id = a->number = i + 1;
            a->kind = kinds[i];
            a->subkind = 1;
            EditorLastfall* l = Einw_New_Lastfall();
            l->id = i + 1;
            l->number = i == 2 ? 1 : i == 0 ? 3 : 2;
            l->action = a;
        }
        Einw_Transfer_Model(0);
        Nchw_Switches().extremisation_mode = 1;
        Nchw_Set_Object_Tables({kind_count, kind_number});
        generated_for.clear();
        FILE* f = Stream_Of(nchwtest::Data("nachweise2003_v5.txt"));
        ASSERT_EQ(Read_Nachweise(f), 1);
        std::fclose(f);
    }
    void TearDown() override {
        Nchw_Set_Generation(nullptr);
        Nchw_Set_Object_Tables({nullptr, nullptr});
        Nchw_Free_All();
        Nchw_Free_Types();
        Einw_Free_Lists();
    }
    static std::string block(int linear = 1, int nonlinear = 1) {
        FILE* f = std::tmpfile();
        testing::internal::CaptureStdout();
        Nchw_Write_Nachweise(f, linear, nonlinear);
        testing::internal::GetCapturedStdout();
        std::string s = All_Of(f);
        std::fclose(f);
        return s;
    }
};

TEST_F(OutBlock, GoldenBlockWithGeneratedCollectives) {
    Nchw_Set_Generation(fake_generation);
    std::string expect = "\n#NACHWEISE\n";
    expect += " 1 101 1 1 65 '" + padded("Biegung Decke", 50) + "' 1 /\n";
    expect += " /\n";
    expect += " 1 0 2 /\n"; // ids 1, 3, 3: three positions
    expect += "    1 257 2 '" + padded("Grundkombination", 30) + "' /\n";
    expect += "        1 1.000000 1.000000 1.350000 1.000000 /\n";
    expect += "        2 1.000000 0.700000 1.500000 0.000000 /\n";
    expect += "    1 512 2 '" + padded("LK 1", 30) + "' /\n";
    expect += "        1 1.000000 1.350000 /\n";
    expect += "        -1 1.000000 1.000000 /\n";
    expect += "    1 0 0 '" + padded("Generierungsvorschrift 1", 30) + "' /\n";
    expect += " 2 /\n";
    expect += "    1 512 1 '" + padded("LK 1 (auto)", 30) + "' /\n";
    expect += "        1 1.000000 1.350000 /\n";
    expect += "    2 256 1 '" + padded("LK 2 (auto)", 30) + "' /\n";
    expect += "        2 0.700000 1.500000 /\n";
    for (int i = 1; i <= 65; i++)
        expect += "    " + std::to_string(i) + " 1 /\n";
    expect += " 0 /\n";
    EXPECT_EQ(block(), expect);
    EXPECT_EQ(generated_for, std::vector<int>{1});
}

TEST_F(OutBlock, RuleWithoutCollectivesWritesOnlyItsLine) {
    Nchw_Set_Generation(no_generation);
    std::string s = block();
    size_t at = s.find("'" + padded("Generierungsvorschrift 1", 30) + "' /\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(s.compare(at + 35, 8, "    1 1 "), 0); // the objects follow at once
}

// The collectives of a generation rule by the positions of its verification and of the rule:
// the count line and the collective records the block writes behind the rule's line, without
// that line; nothing for a position that is not there, a negative one or no file.
TEST_F(OutBlock, TheCollectivesOfARuleByItsPositions) {
    Nchw_Set_Generation(fake_generation);
    auto written = [](int verification, int rule, int* result) {
        FILE* f = std::tmpfile();
        *result = Nchw_Write_Rule_Collectives(verification, rule, f);
        std::string s = All_Of(f);
        std::fclose(f);
        return s;
    };
    int r = -1;
    std::string expect = " 2 /\n";
    expect += "    1 512 1 '" + padded("LK 1 (auto)", 30) + "' /\n";
    expect += "        1 1.000000 1.350000 /\n";
    expect += "    2 256 1 '" + padded("LK 2 (auto)", 30) + "' /\n";
    expect += "        2 0.700000 1.500000 /\n";
    EXPECT_EQ(written(0, 0, &r), expect);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(generated_for, std::vector<int>{1});
    // The same text as the block holds behind the rule's line.
    const std::string b = block();
    EXPECT_NE(b.find("'" + padded("Generierungsvorschrift 1", 30) + "' /\n" + expect), std::string::npos);
    generated_for.clear();
    for (auto [v, g] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{0, 1}, std::pair{Nchw_Count(), 0}}) {
        EXPECT_EQ(written(v, g, &r), "") << v << " " << g;
        EXPECT_EQ(r, 0) << v << " " << g;
    }
    EXPECT_EQ(Nchw_Write_Rule_Collectives(0, 0, nullptr), 0);
    EXPECT_TRUE(generated_for.empty());
    // A rule that yields nothing writes nothing.
    Nchw_Set_Generation(no_generation);
    EXPECT_EQ(written(0, 0, &r), "");
    EXPECT_EQ(r, 1);
}

// The active annex's EN 1990 factors reach the editor's Eurocode tables when the verifications
// are written (the model file's block is written before the calculation input's), and with them
// the automatic rule of the persistent situation: an annex whose gamma G,sup is 1.40 (EN 1990
// Table A1.2(B), 1.35 recommended) gives the permanent action's row gamma sup 1.40 and gamma inf
// 1.00 in the #NACHWEISE block.
TEST_F(OutBlock, TheAnnexsFactorsReachTheAutomaticRuleOfTheBlock) {
    NadEc0Factors* ec0 = Get_NAD_EC0();
    ASSERT_NE(ec0, nullptr);
    const NadEc0Factors kept = *ec0;
    const NchwGlobalSettings settings = Nchw_Settings();
    NAD_EC0_Defaults(ec0);
    ec0->factor[0] = 1.4;
    Nchw_Settings().families = 0x3F;
    Nchw_Settings().auto_rules = 1;
    FILE* f = std::tmpfile();
    Nchw_Write_Nachweise2003(f);
    std::fclose(f);
    const std::string b = block();
    const size_t rule = b.find("'" + padded("automatisch (suv Bs)", 30) + "' /\n");
    ASSERT_NE(rule, std::string::npos) << b;
    EXPECT_NE(b.find("        1 1.000000 1.000000 1.400000 1.000000 /\n", rule), std::string::npos) << b;
    *ec0 = kept;
    Nchw_Settings() = settings;
    Nchw_Val_Defaults();
    Nchw_Fixed_Tables_Defaults();
}

TEST_F(OutBlock, PassesModesAndObjectSlots) {
    EditorNachweis* n = Nchw_Editor().head;
    // Linear type: left out of a nonlinear pass.
    EXPECT_EQ(block(0, 1), "\n#NACHWEISE\n 0 /\n");
    // Extremisation mode 0: rules do not count; a verification with rules only is dropped.
    Nchw_Switches().extremisation_mode = 0;
    while (n->lkom_head)
        Nchw_Free_Item(n->lkom_head);
    while (n->rule_head)
        Nchw_Free_Rule(n->rule_head);
    EXPECT_EQ(block(), "\n#NACHWEISE\n 0 /\n");
    Nchw_Switches().extremisation_mode = 1;
    // Slot 1 for all objects of kind 1 (three in the table), slot 2 selected without a list.
    n->modes[0] = 0;
    n->modes[1] = 2;
    std::string s = block();
    EXPECT_NE(s.find(" 1 101 1 0 3 '"), std::string::npos);
    EXPECT_NE(s.find("    10 1 /\n    11 1 /\n    12 1 /\n 0 /\n"), std::string::npos);
}

TEST_F(OutBlock, FlagsOfRecordLines) {
    EditorExtremierung e{};
    EditorExtremierungRow rows[1] = {{3, 1, 1, 1, 1}}; // action 3: earthquake
    e.rows = rows;
    e.row_count = 1;
    e.s.rule = 4;
    EXPECT_EQ(Nchw_Extremierung_Flags(&e), 1 + 16 + 512);
    e.s.second = 1; // on load cases: load case 3 of action 1
    EXPECT_EQ(Nchw_Extremierung_Flags(&e), 16);
}

TEST_F(OutBlock, ClassCounts) {
    int l = -1, nl = -1;
    Nchw_Count_By_Class(&l, &nl);
    EXPECT_EQ(l, 2); // types 101 and 43 are linear; the unknown type is not counted
    EXPECT_EQ(nl, 0);
}

std::string output_list() {
    FILE* f = std::tmpfile();
    EXPECT_EQ(Nchw_Output_List(f), 1);
    std::string s = All_Of(f);
    std::fclose(f);
    return s;
}

size_t count_of(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1))
        n++;
    return n;
}

TEST_F(OutBlock, OutputListRendersWithoutProblems) {
    Nchw_Set_Generation(fake_generation);
    Nchw_Set_Lkom_Print_Mode(0); // the table per collective
    for (int bookmarks = 0; bookmarks < 2; bookmarks++) {
        Nchw_Set_Output_Chapter(bookmarks, "3.");
        std::string s = output_list();
        grft::Document doc;
        EXPECT_TRUE(grft::Parse_Oli(s, doc, "nachweise")) << s;
        for (const std::string& p : doc.problems)
            ADD_FAILURE() << p;
        EXPECT_NE(s.find("Nachweis 1: Biegung Decke"), std::string::npos);
        EXPECT_EQ(s.find("Nachweis 2:"), std::string::npos); // unknown type
        EXPECT_EQ(s.find("Nachweis 3:"), std::string::npos); // inactive
        // Options: the check box on, the alternative of the group's value ticked.
        size_t okay = s.find("Okay_Box"), empty = s.find("Empty_Box");
        ASSERT_NE(okay, std::string::npos);
        ASSERT_NE(empty, std::string::npos);
        EXPECT_LT(okay, empty);
        EXPECT_EQ(count_of(s, "Okay_Box"), 2u);
        EXPECT_EQ(count_of(s, "Empty_Box"), 1u);
        EXPECT_NE(s.find("   1    1.00  1.00   1.35  1.00\n"), std::string::npos);
        EXPECT_NE(s.find("   2    0.70  1.50  1.05\n"), std::string::npos); // generated collective
        EXPECT_NE(s.find("\x9a" "berlagerungsregel: Eurocode"), std::string::npos);
    }
    Nchw_Set_Output_Chapter(0, nullptr);
    Nchw_Set_Lkom_Print_Mode(1);
}

// With the collective printer (the default) the collectives, also a rule's generated ones,
// are printed as a matrix per verification and per rule.
TEST_F(OutBlock, OutputListPrintsTheCollectivesThroughTheCollectivePrinter) {
    Nchw_Set_Generation(fake_generation);
    Nchw_Set_Lkom_Print_Mode(1);
    std::string s = output_list();
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(s, doc, "nachweise")) << s;
    for (const std::string& p : doc.problems) ADD_FAILURE() << p;
    EXPECT_NE(s.find(" \xCEHLastkollektive zum Nachweis 1\xCEr\n"), std::string::npos) << s;
    EXPECT_NE(s.find("Lastkollektive der Generierungsvorschrift"), std::string::npos) << s;
    EXPECT_EQ(s.find("   2    0.70  1.50  1.05\n"), std::string::npos); // not the table form
}

// A verification's user comment follows its heading, with the comment logo, before its
// options and rules.
TEST_F(OutBlock, OutputListCarriesTheUserComment) {
    Nchw_Set_Generation(fake_generation);
    EditorNachweis* n = Nchw_Editor().head;
    ASSERT_NE(n, nullptr);
    Free_If_Set(n->annotation); // the comment the block brought
    n->annotation = QRN_STRDUP("Bemessung der Decke \x81" "ber dem Keller, Achse 3 bis 5");
    std::string s = output_list();
    const size_t heading = s.find("Nachweis 1: Biegung Decke");
    const size_t logo = s.find("UserCommentLogo.ocm");
    const size_t text = s.find("Achse 3 bis 5");
    const size_t options = s.find("Okay_Box");
    ASSERT_NE(logo, std::string::npos);
    ASSERT_NE(text, std::string::npos);
    EXPECT_LT(heading, logo);
    EXPECT_LT(logo, text);
    EXPECT_LT(text, options);
    EXPECT_EQ(count_of(s, "UserCommentLogo.ocm"), 1u);
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(s, doc, "nachweise")) << s;
    for (const std::string& p : doc.problems) ADD_FAILURE() << p;
    n->annotation = static_cast<char*>(Free_If_Set(n->annotation));
    EXPECT_EQ(output_list().find("UserCommentLogo.ocm"), std::string::npos);
}

TEST_F(OutBlock, OutputListRemarkWithoutRulesInNonlinearMode) {
    Nchw_Switches().extremisation_mode = 0;
    EditorNachweis* n = Nchw_Editor().head;
    while (n->lkom_head)
        Nchw_Free_Item(n->lkom_head);
    while (n->rule_head)
        Nchw_Free_Rule(n->rule_head);
    std::string s = output_list();
    EXPECT_NE(s.find(" der Nachweis wird nicht gef\x81hrt, da ihm keine Lastkollektive zugeordnet sind."),
              std::string::npos);
    grft::Document doc;
    EXPECT_TRUE(grft::Parse_Oli(s, doc, "nachweise"));
    Nchw_Switches().extremisation_mode = 1;
    Nchw_Set_Output_Options(0, 0, 0);
    FILE* f = std::tmpfile();
    EXPECT_EQ(Nchw_Output_List(f), 0);
    std::fclose(f);
    Nchw_Set_Output_Options(1, 1, 1);
}

} // namespace
