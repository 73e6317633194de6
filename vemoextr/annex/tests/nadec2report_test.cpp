/*
 * Checks the printed lists of the EN 1992 parameters, from single rows up to the rendered PDF.
 * Each case sets up an ExecTree, which decides the groups to be shown, and a StandardSetTree,
 * whose loaded record is changed through Get_NAD_EC2 where needed. The report is then captured as
 * text and searched for rows byte by byte, including the control codes of the list format. Since
 * the printing functions work on the current record and application, every call of reports() shows
 * the state at that moment.
 */
#include "vemoextr/annex/nadec2report.h"

#include "vemoextr/annex/tests/nadtree.h"
#include "vemogrft/pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nadtest::ExecTree;
using nadtest::Tree;

// Prints anew at each call and keeps nothing, so a change to the record is seen by the next call.
std::string reports() {
    return nadtest::text_of([](FILE* f) { Print_NAD_EC2_Reports(f); });
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// An application with the EN 1992 rule word (the third of ten), current.
void ec2_rule(ExecTree& t, const std::string& rule) {
    // The file name and the number given to application() must agree, 77 with APP0077.DEF. The
    // rule is one of ten words separated by blanks and must not contain a blank itself.
    t.write("Prog", "APP0077.DEF", "#NADS -1\n 0 0 " + rule + " 0 0 0 0 0 0 0\n");
    t.application(77);
}

TEST(NadEc2Report, EveryRowOfTheStandardSetAgainstTheGoldenText) {
    ExecTree e; // no application: every group
    nadtest::StandardSetTree t;
    // If the set was not loaded, comparing the text further down would say nothing about the rows,
    // so the test stops here.
    ASSERT_EQ(t.loaded, 1);
    std::string text = reports();
    EXPECT_EQ(text, t.read(fs::path(SUITE_TEST_DATA) / "EC2Report.txt"));

    // Lines composed by hand from the formats and the standard set.
    for (const std::string& line : {
             // Literals such as the one for "Betonbr\x81" are split before "cken" because "c" is a
             // hex digit and would be read as part of the escape.
             std::string(" Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"
                         " EC-Standardparameter\n"),
             std::string(" EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n"),
             std::string(" EN 1992-1-2 (EC 2, Brandfall)\n"),
             std::string(" EN 1992-2 (EC 2, Betonbr\x81" "cken)\n"),
             std::string(" 6.2.2(1)     C\xCE\\Rd,c\xCEr =  0.18 / \xC0\xCE\\" "c\xCEr            "
                         "Beiwerte zur Ermittlung des Querkraftwiderstandes\n"),
             std::string("              \xC7\xCE\\min\xCEr = 0.0525/\xC0\xCE\\" "c\xCEr "
                         "k\xCE/3/2\xCEr f\xCE\\" "ck\xCEr\xCE/1/2\xCEr  \n"),
             std::string(" 6.2.2(6)     \xC7\xCE\\V\xCEr = 0.600(1 - f\xCE\\" "ck\xCEr/250)       "
                         "Festigkeitsabminderungsbeiwert f\x81r Querkraft\n"
                         " 6.3.2(4)     \xC7\xCE\\T\xCEr = "),
             std::string(" 5.5(4)       k\xCE\\" "1\xCEr = 0.44                     Umlagerung:"),
             std::string(" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr           "
                         "Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n"),
             std::string(" 9.2.1.4(1)   \xBB\xCE\\" "2\xCEr = "),
             std::string(" 9.2.1.2(1)   \xBB\xCE\\" "1\xCEr = "),
         })
        EXPECT_TRUE(has(text, line)) << line;
    // Torsion of lightweight concrete right behind 11.6.1(2).
    size_t shear = text.find(" 11.6.1(2)    ");
    // The position is used for the searches that follow, so a missing row has to end the test
    // here.
    ASSERT_NE(shear, std::string::npos);
    size_t next = text.find('\n', shear);
    const std::string torsion = "              \xC7\xCE\\l\xCEr = ";
    // Comparing from the character behind the line end proves that the torsion row comes directly
    // next, which a plain search in the text would not.
    EXPECT_EQ(text.substr(next + 1, torsion.size()), torsion);
    EXPECT_TRUE(has(text.substr(next, 200), "f\x81r Torsion\n"));
    // The three tables in their order.
    EXPECT_LT(text.find("(EC 2, Hochbau)"), text.find("(EC 2, Brandfall)"));
    // A title that is not found gives npos, the largest position, and would pass as the last one;
    // the list of lines above has already looked for all three titles.
    EXPECT_LT(text.find("(EC 2, Brandfall)"), text.find("(EC 2, Betonbr"));
}

TEST(NadEc2Report, BeamAndColumnMinimaFollowTheRecord) {
    ExecTree e;
    nadtest::StandardSetTree t;
    // Points to the record that the reports print, so the assignments in the loop take effect
    // without loading anything again.
    NadEc2Params* p = Get_NAD_EC2();
    const std::string beam = " 9.2.1.1(1)   A\xCE\\s,min\xCEr ";
    const std::string bound = "\n                     \xF2 ";
    struct Case {
        int variant, fn;
        // value is printed as an area when fn is 1, as in "= 1.23", and as the factor of the
        // formula otherwise. beam_bound adds a second line to the formula, and column_bound
        // decides about the line with 0.002 in the column row.
        double value, beam_bound, column_bound;
        std::string beam_row;
        bool column_line;
    } cases[] = {
        {1, 2, 0.26, 0.0013, 0, beam + "s. NA-DE               Mindest", false},
        {1, 1, 1.23, 0.0013, 0.002, beam + "= 1.23  cm\xFD            Mindest", true},
        {0, 2, 0.26, 0.0013, 0.002,
         beam + "=  0.26 f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d" + bound +
             "0.0013 b\xCE\\t\xCEr d          Mindest",
         true},
        // The record's bound, not a fixed 0.0013; none for 0.0001 or less.
        {0, 2, 0.26, 0.0020, 0, beam + "=  0.26 f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d" +
                                     bound + "0.0020 b\xCE\\t\xCEr d          Mindest",
         false},
        {0, 2, 0.26, 0, 0,
         beam + "=  0.26 f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d          Mindest", false},
        {0, 5, 0.26, 0.0001, 0, // a switch other than 1: the formula
         beam + "=  0.26 f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr b\xCE\\t\xCEr d          Mindest", false},
    };
    for (const Case& c : cases) {
        // The record keeps its values from one case to the next, so each case has to set all the
        // fields it depends on.
        p->variant = c.variant;
        p->as_min_beam_fn = c.fn;
        p->as_min_beam = c.value;
        p->as_min_beam_bound = c.beam_bound;
        p->as_min_column_bound = c.column_bound;
        // Two different values, so that exchanged rows for beta_1 and beta_2 would be noticed.
        p->beta_1 = 0.25;
        p->beta_2 = 0.33;
        std::string text = reports();
        EXPECT_TRUE(has(text, c.beam_row)) << c.beam_row;
        size_t column = text.find(" 9.5.2(2)     A");
        ASSERT_NE(column, std::string::npos);
        // Cut off at the end of the column row, because the same bound sign also stands in the
        // beam rows and would otherwise be found there.
        std::string column_rows = text.substr(column, text.find("[cm\xFD]\n", column) - column);
        EXPECT_EQ(has(column_rows, bound + "0.002 A\xCE\\" "c\xCEr     "), c.column_line)
            << column_rows;
        EXPECT_TRUE(has(text, " 9.2.1.2(1)   \xBB\xCE\\" "1\xCEr = 0.25 "));
        EXPECT_TRUE(has(text, " 9.2.1.4(1)   \xBB\xCE\\" "2\xCEr = 0.33 "));
    }
}

TEST(NadEc2Report, OnlyTheGroupsOfTheApplication) {
    ExecTree e;
    // Group 10 off, 11 and 16 on, buildings: of the shear rows only the torsion row.
    std::string rule(33, '0');
    // The character at index p switches group p, so three groups are on in this word of 33
    // characters.
    rule[11] = rule[16] = rule[30] = '1';
    ec2_rule(e, rule);
    nadtest::StandardSetTree t;
    std::string text = reports();
    EXPECT_TRUE(has(text, " 6.3.2(4)     \xC7\xCE\\T\xCEr = "));
    for (const char* absent : {" 6.2.2(1)", " 6.2.2(6)", " 6.2.3(2)", " 6.2.5(1)", " 6.2.4(4)",
                               " 2.4.2.4(1)", "(EC 2, Brandfall)", "(EC 2, Betonbr"})
        EXPECT_FALSE(has(text, absent)) << absent;
    EXPECT_TRUE(has(text, " EN 1992-1-1 (EC 2, Hochbau), NA EC-Standardparameter\n"));
}

TEST(NadEc2Report, BridgeSetsShowTheirRows) {
    ExecTree e;
    nadtest::StandardSetTree t;
    NadEc2Params* p = Get_NAD_EC2();
    // Variant 1 alone makes the rows for lambda_lim and k_p show the note in place of their
    // values; the standard set would print 10.78 / n^1/2 for the first.
    p->variant = 1;
    p->lambda_lim_fn = 2;
    std::string text = reports();
    EXPECT_TRUE(has(text, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 Grenzwert"));
    EXPECT_TRUE(has(text, " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE "));
    EXPECT_TRUE(has(text, " 5.10.9(1)P "));
    EXPECT_TRUE(has(text, " 6.2.2(101)   C\xCE\\Rd,c\xCEr = "));
}

TEST(NadEc2Report, PartReportsInTheirOrder) {
    ExecTree e;
    nadtest::StandardSetTree t;
    // The first member decides whether the EN 1992 part is printed. With 0 there, the text is
    // still not empty, because the second member asks for another part.
    NadVerificationUses none{0, 1, 0, 0, 0}, both{2, 1, 0, 0, 1};
    std::string ec3 = nadtest::text_of([&](FILE* f) { Print_NAD_Part_Reports(f, &none); });
    EXPECT_FALSE(has(ec3, "Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n EC-"
                          "Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n\n#SETYPOS\n256 -0.5\n"
                          "\n#SETFLAGS"));
    EXPECT_FALSE(has(ec3, "(EC 2, Hochbau)"));
    EXPECT_FALSE(ec3.empty());
    std::string all = nadtest::text_of([&](FILE* f) { Print_NAD_Part_Reports(f, &both); });
    // The EN 1992 part must stand at the very beginning and be identical to what
    // Print_NAD_EC2_Reports prints alone.
    EXPECT_EQ(all.substr(0, reports().size()), reports());
    EXPECT_TRUE(has(all, ec3));
    // Strictly greater: the text must hold more than these two parts together.
    EXPECT_GT(all.size(), reports().size() + ec3.size());
    Print_NAD_EC2_Reports(nullptr); // nothing, no crash
}

TEST(NadEc2Report, RendersToPdfWithEveryGreekLetter) {
    ExecTree e;
    nadtest::StandardSetTree t;
    grft::Render_Report r = nadtest::render_list(t.root, "EC2", reports());
    EXPECT_GE(r.pages, 1);
    // The condition in the message guards the access to problems[0] when the list is empty.
    EXPECT_TRUE(r.problems.empty()) << (r.problems.empty() ? "" : r.problems[0]);
    // Thirteen list codes must give thirteen characters in the same order, among them the signs
    // used above for lower bounds and for square centimetres.
    EXPECT_EQ(grft::List_Text_To_Utf8("\xC0\xE0\xC7\xC6\xC5\xCB\xB0\xBB\xA3\xBE\xC1\xF2\xFD"),
              "γανμλρθβΔεη≥²");
}

} // namespace
