/*
 * Runs the Eurocode 3, 5, 6 and 9 parameter reports and compares the text they write byte for
 * byte. A report test creates an ExecTree, may register applications and make one current, fills a
 * record with its Init function and passes it to a report writing to a FILE*; text_of returns what
 * was written. The current application decides through the applicability flags which rules appear,
 * and with none set every rule does. Later tests print the records of the active set, render the
 * texts to PDF, or rebuild a complete report as the expected string.
 */
#include "vemoextr/annex/nadreport.h"

#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/annex/tests/nadtree.h"
#include "vemogrft/pdf.h"
#include "vemogrft/writer.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

namespace {

using nadtest::ExecTree;
using nadtest::text_of;

// Applications registered without rule strings, and one with them.
void register_apps(ExecTree& t, int current) {
    // Adding 10000 and dropping the first digit pads the number to four places: 7 becomes 10007
    // and then "0007", so the entry A7 gets the file APP0007.DEF.
    for (int n : {7, 34, 73, 100, 150, 151, 154, 220, 242})
        t.write("A" + std::to_string(n), "APP" + std::to_string(10000 + n).substr(1) + ".DEF",
                "#NADS 1\n");
    // Application 500 carries its flags as digit strings, one digit per flag. 10010000001 has ones
    // at positions 0, 3 and 10, the EC3 set expected for 500 below; 100000011, 01 and 011 are its
    // EC5, EC6 and EC9 rows. A changed digit here needs the same change in those tables.
    t.write("R", "APP0500.DEF", "#NADS -2\n 0 0 0 10010000001 0 100000011 01 0 0 011\n");
    t.application(current);
    // Runs last, so that the files are written and the current application is set when the
    // registry is scanned.
    ScanApplicationRegistry();
}

// Copies n flags into a vector so that a whole row can be compared, and printed on failure, in one
// EXPECT_EQ. f must point to at least n ints.
std::vector<int> flags(const int* f, int n) {
    return std::vector<int>(f, f + n);
}

// Each case lists the indices of the flags that must be 1; the others must be 0. Application 7 is
// registered and gets no EC3 flag at all, while 999, which register_apps doesn't register, gets
// all of them, just as a report without any application prints every rule.
TEST(NadReport, Ec3Applicability) {
    struct Case {
        int application;
        std::vector<int> set;
    } cases[] = {
        {34, {0, 4}}, {150, {0, 1, 2, 3}}, {151, {0, 1, 4, 5}}, {154, {0, 1, 2, 6}},
        {7, {}},      {500, {0, 3, 10}},   {999, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so that the registry of one application doesn't carry over
        // into the next.
        ExecTree t;
        register_apps(t, c.application);
        // Turns the index list into a full row: {0, 4} for application 34 becomes 1 0 0 0 1
        // followed by zeros.
        std::vector<int> expected(EC3_FLAGS, 0);
        for (int k : c.set)
            expected[k] = 1;
        EXPECT_EQ(flags(EC3_Applicability(), EC3_FLAGS), expected) << c.application;
    }
}

// Here the rows are written out in full instead of as indices. Application 73 is the one case with
// EC5 flag 0 clear and has only flag 7 set; the test of its EC5 report below builds on this.
// Application 500 again follows its digit strings, and 999 gets every flag.
TEST(NadReport, Ec5Ec6Ec9Applicability) {
    struct Case {
        int application;
        std::vector<int> ec5, ec6, ec9;
    } cases[] = {
        {73, {0, 0, 0, 0, 0, 0, 0, 1, 0}, {1, 0}, {1, 1, 1}},
        {220, {1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 0}, {1, 1, 1}},
        {242, {1, 1, 1, 1, 1, 1, 1, 0, 1}, {1, 0}, {1, 1, 1}},
        {100, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1}, {1, 1, 1}},
        {7, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0}, {1, 1, 1}},
        {500, {1, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 1}, {0, 1, 1}},
        {999, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        ExecTree t;
        register_apps(t, c.application);
        // Vectors of different length are unequal, so the table rows must hold exactly EC5_FLAGS,
        // 2 and 3 entries. A new flag means a new column in every case.
        EXPECT_EQ(flags(EC5_Applicability(), EC5_FLAGS), c.ec5) << c.application;
        EXPECT_EQ(flags(EC6_Applicability(), 2), c.ec6) << c.application;
        EXPECT_EQ(flags(EC9_Applicability(), 3), c.ec9) << c.application;
    }
}

// A plain substring search, not tied to line starts or ends. A test that needs a whole line, or
// has to tell a leading blank from none, must put the "\n" into the searched text itself.
bool has(const std::string& text, const std::string& line) {
    return text.find(line) != std::string::npos;
}

// The doubled backslash is one byte, which makes seven in all: \xC0, \xCE, backslash, M, 0, \xCE,
// r. Column padding in the reports counts these bytes, not the visible characters.
const std::string kGammaM0 = "\xC0\xCE\\M0\xCEr"; // gamma with the subscript M0

TEST(NadReport, Ec3ReportOfAllRules) {
    ExecTree t; // no application: every rule
    EC3_Record r;
    Init_EC3_Record(&r);
    r.ec3_1.f_given = 1;
    r.ec3_1.f = 0.95;
    r.ec3_1.kc_from_table = 0;
    r.ec3_8.shear_lag_note = 2;
    std::string text = text_of([&](FILE* f) { Report_EC3_Of_Set(f, f ? "Deutschland" : "", &r); });
    EXPECT_TRUE(has(text, " Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n Deutschland\n"));
    EXPECT_TRUE(has(text, "#SHOWTABLE\n0 0 1\n EN 1993-1-1 (EC 3, Hochbau), NA Deutschland\n"));
    // "%-11.11s = %-5.2lf": the symbol of seven bytes padded to eleven, the value to five.
    EXPECT_TRUE(has(text, "              " + kGammaM0 + "     = 1.00                " +
                              "Querschnittsversagen                    \n"));
    EXPECT_TRUE(has(text, "              e\xCE\\" "0\xCEr/L = 1/350  e\xCE\\" "0\xCEr/L = 1/300    "
                          "Knicklinie a0"));
    // f given: the factor line whatever kc says.
    EXPECT_TRUE(has(text, " 6.3.2.3(2)   Faktor f = 0.95 "));
    EXPECT_FALSE(has(text, "Beiwert k\xCE\\" "c"));
    EXPECT_TRUE(has(text, " EN 1993-1-2 (EC 3, Brandfall), NA Deutschland\n"));
    // The number printed is shear_lag_note as set above; the default record prints Anmerkung 3, as
    // the whole-text test shows.
    EXPECT_TRUE(has(text, " 3.1(1)       Anmerkung 2 "));
    EXPECT_TRUE(has(text, "              \xC0\xCE\\Mf\xCEr = 1.00     \xC0\xCE\\Mf\xCEr = 1.15     "
                          "Schadenstoleranz\n"));
    // Six joint rows, gamma Mu not among them.
    size_t joints = text.find(" 2.2(2) ");
    // Has to stop the test on failure: with joints at npos the substr call below would throw
    // std::out_of_range.
    ASSERT_NE(joints, std::string::npos);
    // Cuts out the joint table, from its heading to the next end mark, so that gamma rows of other
    // tables aren't counted.
    std::string block = text.substr(joints, text.find("#END_OF_TEXT", joints) - joints);
    int rows = 0;
    // A row counts only if its line starts with 14 blanks and then the gamma byte, so a gamma
    // further along a line is ignored. The six rows are those for 3, 3,ser, 4, 6,ser, 7 and 5 in
    // the whole-text test.
    for (size_t at = block.find("\n              \xC0"); at != std::string::npos;
         at = block.find("\n              \xC0", at + 1))
        rows++;
    EXPECT_EQ(rows, 6);
}

// Application 34 has only the EC3 flags 0 and 4, so most of the report must be missing: the checks
// look for two texts that stay and four that must not be printed.
TEST(NadReport, Ec3ReportOfAnApplication) {
    ExecTree t;
    register_apps(t, 34); // accidental and partial factors only
    EC3_Record r;
    Init_EC3_Record(&r);
    std::string text = text_of([&](FILE* f) { Report_EC3_Of_Set(f, "S", &r); });
    // The literal is split after \x81 because a hex escape takes in every hex digit that follows,
    // and the b of "berg" would be one. The same holds for \xE1 before "er" and for \x81 before c
    // or d further down.
    EXPECT_TRUE(has(text, " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  Teilsicherheitsbeiwerte"));
    EXPECT_TRUE(has(text, "au\xE1" "ergew\x94hnliche Situation"));
    EXPECT_FALSE(has(text, "\xCE\\M2")); // no gamma M2 rows
    EXPECT_FALSE(has(text, "EN 1993-1-2"));
    EXPECT_FALSE(has(text, "EN 1993-1-8"));
    EXPECT_FALSE(has(text, "5.3.2(3)b)"));
}

TEST(NadReport, Ec5ReportPrintsTheStoredCrackFactors) {
    ExecTree t;
    EC5_Record r;
    Init_EC5_Record(&r);
    // Values other than the 0.67 searched for below, so a report that printed a fixed number
    // instead of the record's own would fail.
    r.kcr_solid = 0.5;
    r.kcr_other = 0.8;
    std::string text = text_of([&](FILE* f) { Report_EC5_Of_Set(f, "S", &r); });
    // Step "Rissfaktor" (no leading blank) and the end of the main group (leading blank).
    EXPECT_TRUE(has(text, "\nk\xCE\\" "cr\xCEr = 0.50   f\x81r Voll- und Brettschichtholz\n"));
    EXPECT_TRUE(has(text, "\nk\xCE\\" "cr\xCEr = 0.80   sonst"));
    EXPECT_TRUE(has(text, "\n k\xCE\\" "cr\xCEr = 0.50   f\x81r Voll- und Brettschichtholz\n"));
    EXPECT_FALSE(has(text, "0.67   f\x81r Voll"));
    EXPECT_TRUE(has(text, " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n"));
    EXPECT_TRUE(has(text, " st\x84ndig    0.60  0.60  0.50\n"));
    EXPECT_TRUE(has(text, " w\xCE\\" "fin\xCEr          l/200    l/100\n"));
    EXPECT_FALSE(has(text, "Stahl in Verbindungen")); // variant word 0
    // With the German formula chosen the four formula lines are printed.
    r.kcr_choice = 2;
    // Same tree and record with only kcr_choice changed, so the formula line comes from that
    // choice.
    text = text_of([&](FILE* f) { Report_EC5_Of_Set(f, "S", &r); });
    EXPECT_TRUE(has(text, " k\xCE\\" "cr\xCEr = 2.0/fv,k   f\x81r Nadelholz\n"));
}

// With only EC5 flag 7 set, the report shrinks to the main group: its title is there and the table
// of material factors is not. variant and na21 are set to 1 to bring in the lines on steel in
// connections and on NA.21.
TEST(NadReport, Ec5ReportOfApplication73IsTheMainGroup) {
    ExecTree t;
    register_apps(t, 73);
    EC5_Record r;
    Init_EC5_Record(&r);
    r.variant = 1;
    r.na21 = 1;
    std::string text = text_of([&](FILE* f) { Report_EC5_Of_Set(f, "S", &r); });
    EXPECT_TRUE(has(text, " Ausgew\x84hlte Nachweisparameter"));
    EXPECT_FALSE(has(text, " Materialsicherheitsbeiwerte\n"));
    EXPECT_TRUE(has(text, "Stahl in Verbindungen\n"));
    EXPECT_TRUE(has(text, " 9.2.4.2      Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%\n (NA.21)  \n"));
    // kcr_choice keeps its initial value here, unlike in the test above, which sets it to 2 before
    // looking for this formula.
    EXPECT_TRUE(has(text, " k\xCE\\" "cr\xCEr = 2.0/fv,k")); // the formula ends the main group
}

TEST(NadReport, Ec6AndEc9Reports) {
    ExecTree t;
    register_apps(t, 7);
    EC6_Record r6;
    Init_EC6_Record(&r6);
    std::string text = text_of([&](FILE* f) { Report_EC6_Of_Set(f, "S", &r6); });
    EXPECT_TRUE(has(text, "\n EN 1996-1-1 (EC 6)\n"));
    EXPECT_TRUE(has(text, "              \xC0\xCE\\M\xCEr = 1.50                     - st\x84ndige"));
    // Application 7 has the EC6 flags 1 and 0, and the cleared second flag keeps the earthquake
    // row out. With application 100, whose flags are 1 and 1, the whole-text test below expects
    // that row.
    EXPECT_FALSE(has(text, "Erdbeben"));
    EXPECT_TRUE(has(text, " 2.4.4        \xC0\xCE\\M\xCEr = 1.00 "));

    EC9_Record r9;
    Init_EC9_Record(&r9);
    text = text_of([&](FILE* f) { Report_EC9_Of_Set(f, "S", &r9); });
    EXPECT_TRUE(has(text, "\n EN 1999-1-1 (EC 9)\n"));
    EXPECT_TRUE(has(text, "              C       = 1.20                Konstante, ANMERKUNG 2"));
    EXPECT_TRUE(has(text, "              \xC0\xCE\\Ma\xCEr     = 3.00                Geklebte"));
}

// The reports of the active set take its name and parts from the set registry.
TEST(NadReport, ActiveSetReportsTakeTheRegisteredSet) {
    ExecTree e;
    nadtest::StandardSetTree t;
    ASSERT_EQ(t.loaded, 1);
    const char* name = Get_Active_NAD_Name();
    ASSERT_STREQ(name, "EC-Standardparameter");
    // Must come before the four captures, since the reports read the active record at the time
    // they are called.
    Get_NAD_EC6()->gamma_m_persistent = 1.7; // an edit of the active record is what is printed
    std::string ec3 = text_of([](FILE* f) { Report_EC3(f); });
    std::string ec5 = text_of([](FILE* f) { Report_EC5(f); });
    std::string ec6 = text_of([](FILE* f) { Report_EC6(f); });
    std::string ec9 = text_of([](FILE* f) { Report_EC9(f); });
    // The short form must write exactly what the _Of_Set form writes for the active name and
    // record. EC6 isn't compared this way; its set name and the edited 1.70 are checked further
    // down.
    EXPECT_EQ(ec3, text_of([&](FILE* f) { Report_EC3_Of_Set(f, name, Get_NAD_EC3()); }));
    EXPECT_EQ(ec5, text_of([&](FILE* f) { Report_EC5_Of_Set(f, name, Get_NAD_EC5()); }));
    EXPECT_EQ(ec9, text_of([&](FILE* f) { Report_EC9_Of_Set(f, name, Get_NAD_EC9()); }));
    EXPECT_TRUE(has(ec3, " EN 1993-1-1 (EC 3, Hochbau), NA EC-Standardparameter\n"));
    EXPECT_TRUE(has(ec5, "\n EC-Standardparameter\n"));
    EXPECT_TRUE(has(ec6, "\n EC-Standardparameter\n"));
    EXPECT_TRUE(has(ec6, "              \xC0\xCE\\M\xCEr = 1.70 "));
    EXPECT_TRUE(has(ec9, "\n EN 1999-1-1 (EC 9)\n"));
    Report_EC3(nullptr); // nothing, no crash
    Report_EC9(nullptr);
}

// The four part reports as the print list renders them: pages, no problems, Greek glyphs.
TEST(NadReport, PartReportsRenderToPdfWithGreekLetters) {
    ExecTree e;
    nadtest::StandardSetTree t;
    ASSERT_EQ(t.loaded, 1);
    // The name is also the PDF's file name, so the second EC5 run needs its own, "EC5-NA";
    // otherwise the check for its file could be met by the first run's.
    struct Part {
        const char* name;
        void (*report)(FILE*);
        int ec5_variant;
    } parts[] = {{"EC3", Report_EC3, 0}, {"EC5", Report_EC5, 0}, {"EC5-NA", Report_EC5, 1},
                 {"EC6", Report_EC6, 0}, {"EC9", Report_EC9, 0}};
    for (const Part& p : parts) {
        // Set in every round, because the record is shared by all of them: the 1 of the "EC5-NA"
        // round would otherwise stay in place.
        Get_NAD_EC5()->variant = p.ec5_variant; // 1: the national options of the main group
        std::string text = text_of(p.report);
        ASSERT_FALSE(text.empty()) << p.name;
        grft::Render_Report r = nadtest::render_list(t.root, p.name, text);
        EXPECT_GE(r.pages, 1) << p.name;
        EXPECT_TRUE(r.problems.empty()) << p.name << ": " << (r.problems.empty() ? "" : r.problems[0]);
        EXPECT_TRUE(std::filesystem::exists(t.root / (std::string(p.name) + ".pdf"))) << p.name;
    }
    // The Greek bytes of these reports: gamma, eta, chi, beta, lambda (of lambda-bar).
    EXPECT_EQ(grft::List_Text_To_Utf8("\xC0\xC1\xBC\xBB\xC5"), "γηχβλ");
}

// The whole EN 1996 and EN 1999 reports of every rule, composed from the report's literals and
// the EN 1996-1-1 / EN 1999-1-1 values of the set (layout codes from the list writer).
TEST(NadReport, Ec6AndEc9ReportsAreTheWholeText) {
    ExecTree t;
    register_apps(t, 100); // EN 1996: the limit state and both further situations
    // The layout codes in the expected texts come from the list writer itself, captured by
    // text_of, so these tests fix which codes are written and in what order, not how they are
    // spelled.
    auto y_back = [](FILE* f) { OLI_setYPositionCM(f, 1, -0.5f); };
    // Column heading that both reports below place before their first row; the EC3 test repeats it
    // in its frame.
    const std::string head = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                             " Kapitel      Wert                          Bedeutung\n";
    const std::string gm = "\xC0\xCE\\M\xCEr"; // gamma with the subscript M
    EC6_Record r6;
    Init_EC6_Record(&r6);
    // Pieces stand in the order in which the report must write them: page codes, title table with
    // the set name, heading of the standard, then the margins and the rows. The match is exact, so
    // a single blank more or less fails.
    std::string ec6 =
        text_of([](FILE* f) { OLI_setFlags(f, 896); OLI_reserveSpaceCM(f, 6.0f); }) +
        "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n S\n"
        "0 0 -1 -1\n#END_OF_TEXT\n" +
        text_of(y_back) + "#SHOWTABLE\n0 0 1\n EN 1996-1-1 (EC 6)\n0 0 -1 -1\n#END_OF_TEXT\n" +
        text_of([](FILE* f) { OLI_setYPositionCM(f, 1, -0.5f); OLI_setMarginsCM(f, 1, 0, 0); }) +
        head +
        " 2.4.3                                      Teilsicherheitsbeiwerte f\x81r Mauerwerk\n"
        "                                            im Grenzzustand der Tragf\x84higkeit f\x81r die\n"
        "              " + gm + " = 1.50 " "                    - st\x84ndige und vor\x81" "bergehende Bemessungssituation\n"
        "              " + gm + " = 1.50 " "                    - au\xE1" "ergew\x94hnliche Bemessungssituation\n"
        "              " + gm + " = 1.50 " "                    - Erdbeben-Bemessungssituation\n"
        " 2.4.4        " + gm + " = 1.00 " "                    im Grenzzustand der Gebrauchstauglichkeit\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(text_of([&](FILE* f) { Report_EC6_Of_Set(f, "S", &r6); }), ec6);

    EC9_Record r9;
    Init_EC9_Record(&r9);
    // "%-11.11s = %-5.2lf" and "%-40s": symbols of 7 to 11 bytes padded to 11.
    auto row = [](const std::string& sub, const char* value, const std::string& meaning) {
        // The symbol is sub plus six bytes: "0" gives 7 and is padded with 4 blanks, "s,ser" gives
        // 11 and gets none. sub may therefore have at most five characters and meaning at most 40,
        // since both differences are unsigned. value must already be five wide, as in "1.10 ".
        std::string symbol = "\xC0\xCE\\M" + sub + "\xCEr";
        return "              " + symbol + std::string(11 - symbol.size(), ' ') + " = " + value +
               "               " + meaning + std::string(40 - meaning.size(), ' ') + "\n";
    };
    // Unlike the EC6 text, this one has no title table and no margin codes, so the set name "S"
    // passed to the report appears nowhere in it.
    std::string ec9 =
        text_of([](FILE* f) { OLI_setFlags(f, 896); OLI_reserveSpaceCM(f, 6.0f); }) +
        "#SHOWTABLE\n0 0 1\n EN 1999-1-1 (EC 9)\n0 0 -1 -1\n#END_OF_TEXT\n" + text_of(y_back) +
        head + " 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n" +
        row("0", "1.10 ", "Querschnittsversagen") + row("1", "1.10 ", "Stabilit\x84tsversagen") +
        row("2", "1.25 ", "Bruchversagen infolge Zug") +
        " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
        "              C       = 1.20                Konstante, ANMERKUNG 2                  \n"
        " 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n" +
        row("p", "1.25 ", "Bolzenverbindungen") + row("w", "1.25 ", "Schwei\xE1verbindungen") +
        row("s,ser", "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
        row("s,ult", "1.25 ", "Gleitwiderstand im GZ d. Tragf.") +
        row("a", "3.00 ", "Geklebte Verbindungen") +
        row("p,ser", "1.00 ", "Bolzen im GZ d. Gebrauchst.") + "\n#END_OF_TEXT\n";
    EXPECT_EQ(text_of([&](FILE* f) { Report_EC9_Of_Set(f, "S", &r9); }), ec9);
}

// One line from a format of the report.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The separate declaration above carries the format attribute, which lets the compiler check
// arguments against a literal format. A result is cut at 255 characters, so longer text has to be
// put together from several calls.
std::string fmt(const char* format, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    return buf;
}

// The whole EN 1993 report of every rule for the EN 1993 default values, composed from the
// report's literals and formats (layout codes from the list writer, designations from the
// design-code table).
TEST(NadReport, Ec3ReportIsTheWholeText) {
    ExecTree e; // no application: every rule
    nadtest::StandardSetTree t;
    ASSERT_EQ(t.loaded, 1);
    EC3_Record* r = Get_NAD_EC3();
    // Puts the EN 1993 defaults into the active record itself, the one Report_EC3 prints at the
    // end; the expected numbers below are these defaults and not the values loaded with the set.
    Init_EC3_Record(r);
    const std::string set = Get_Active_NAD_Name();
    auto y_back = text_of([](FILE* f) { OLI_setYPositionCM(f, 1, -0.5f); });
    // Opens the table of one part of the standard: heading from the design-code table with the set
    // name after it, the step back up the page, then the column heading. The caller adds the rows
    // and the closing #END_OF_TEXT.
    auto frame = [&](int id) {
        return "#SHOWTABLE\n0 0 1\n" + fmt(" %s", Get_Design_Code_Name(id, 0, 0)) +
               fmt(", NA %s", set.c_str()) + "\n0 0 -1 -1\n#END_OF_TEXT\n" + y_back +
               "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
               " Kapitel      Wert                          Bedeutung\n";
    };
    // Both widths are minimum widths padded on the right, so 1.25 prints as "1.25 ". The precision
    // 11 also cuts longer symbols; the longest used here, such as the one for "3,ser", has exactly
    // 11 bytes.
    const char* row = "              %-11.11s = %-5.2lf               %-40s\n";
    auto gm = [](const char* sub) { return std::string("\xC0\xCE\\M") + sub + "\xCEr"; };
    // The margins are set between the flags and the reserved space, whereas the EC6 report sets
    // them only before its rows.
    std::string x = text_of([](FILE* f) {
        OLI_setFlags(f, 896);
        OLI_setMarginsCM(f, 1, 0, 0);
        OLI_reserveSpaceCM(f, 6.0f);
    });
    x += "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n" +
         fmt(" %s\n", set.c_str()) + "0 0 -1 -1\n#END_OF_TEXT\n" + y_back;
    // The parts follow in the order 12, 31, 13, 24, 26, 27, which is the order of printing and not
    // that of the ids.
    x += frame(12);
    x += " 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von Bauteilen\n";
    // Denominators of the bow imperfection e0/L, one pair for each buckling curve. The first pair
    // gives 1/350 elastic and 1/300 plastic; the plastic denominator is 50 smaller in every row,
    // which means a larger imperfection.
    const double elastic[5] = {350, 300, 250, 200, 150}, plastic[5] = {300, 250, 200, 150, 100};
    const char* curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                             "Knicklinie d"};
    for (int k = 0; k < 5; k++)
        x += fmt("              e\xCE\\" "0\xCEr/L = 1/%-3.0lf  e\xCE\\" "0\xCEr/L = 1/%-3.0lf    %-40s\n",
                 elastic[k], plastic[k], curves[k]);
    x += " 6.1(1)                                     Teilsicherheitsbeiwerte f\x81r Baustahl\n";
    // The string made by gm lives until the end of the statement, so the pointer from c_str() is
    // still valid while fmt runs.
    x += fmt(row, gm("0").c_str(), 1.0, "Querschnittsversagen");
    x += fmt(row, gm("1").c_str(), 1.0, "Stabilit\x84tsversagen");
    x += fmt(row, gm("2").c_str(), 1.25, "Bruchversagen infolge Zug");
    const std::string bolts = "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
                              "                                            Schwei\xE1n\x84hten, Blechen auf Lochleibung\n";
    x += bolts;
    // The accidental situation repeats the rows for M0, M1 and M2 with the same default values,
    // but without the two extra lines about bolts and welds.
    x += "              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte f\x81r Baustahl\n";
    x += fmt(row, gm("0").c_str(), 1.0, "Querschnittsversagen");
    x += fmt(row, gm("1").c_str(), 1.0, "Stabilit\x84tsversagen");
    x += fmt(row, gm("2").c_str(), 1.25, "Bruchversagen infolge Zug");
    x += " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
         "              von \xBC\xCE\\LT\xCEr nicht ansetzen        Allgemeiner Fall\n";
    x += fmt(" 6.3.2.3(1)   \xC5\xCE\\LT,0\xCEr = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n", 0.4);
    x += fmt("              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n", 0.75);
    x += " 6.3.2.3(2)   Beiwert k\xCE\\" "c\xCEr aus Tabelle 6.6    Berechnung des Abminderungsfaktors \xBC\xCE\\LT\xCEr\n";
    x += "#END_OF_TEXT\n";
    x += frame(31) + " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n" +
         fmt(row, gm(",fi").c_str(), 1.0, "mechanisches Versagen") + "#END_OF_TEXT\n";
    x += frame(13) + " 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r Anschl\x81sse\n";
    x += fmt(row, gm("3").c_str(), 1.25, "Gleitfestigkeit (Kat.C, GZT)");
    x += fmt(row, gm("3,ser").c_str(), 1.1, "Gleitfestigkeit (Kat.B, GZG)");
    x += fmt(row, gm("4").c_str(), 1.0, "Injektionsschrauben");
    x += fmt(row, gm("6,ser").c_str(), 1.0, "Bolzen (GZG)");
    x += fmt(row, gm("7").c_str(), 1.1, "Vorspannung hochfester Schrauben");
    // The row for 5 comes after the one for 7, so the rows aren't in order of their subscripts.
    x += fmt(row, gm("5").c_str(), 1.0, "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n";
    x += frame(24) + fmt(" 3.1(1)       Anmerkung %d                   zur Ber\x81" "cksichtigung der Schubverzerrungen\n", 3) +
         fmt(" 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n", 1.2) +
         "#END_OF_TEXT\n";
    // Each row has two factors, for low and for high consequences of damage: 1.00 and 1.15 if
    // damage is tolerated, 1.15 and 1.35 if failure comes without warning.
    x += frame(26) + " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
                     "              niedrig        hoch           \n" +
         fmt("              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Schadenstoleranz\n", 1.0, 1.15) +
         fmt("              \xC0\xCE\\Mf\xCEr = %-5.2lf    \xC0\xCE\\Mf\xCEr = %-5.2lf    Versagen ohne Vorank\x81ndigung\n", 1.15, 1.35) +
         "#END_OF_TEXT\n";
    // This symbol is 10 bytes long and is written out together with its padding: one blank to
    // reach 11 and one before the equals sign make the two blanks here.
    x += frame(27) + fmt(" 7.5(1)       \xC0\xCE\\M,ser\xCEr  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n", 1.0) +
         "#END_OF_TEXT\n";
    std::string got = text_of([](FILE* f) { Report_EC3(f); });
    EXPECT_EQ(got, x);
}

} // namespace
