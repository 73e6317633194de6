#include "olicell.h"
#include "olipage.h"
#include "olitable.h"
#include "olitext.h"
#include "plotstate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <sstream>
#include <vector>
#include <string>

#include "oli_capture.h"

namespace {

struct Columns {
    OliTableColumn* c = nullptr;
    explicit Columns(int n) { Oli_Table_Alloc_Columns(n, &c); }
    ~Columns() { Oli_Table_Alloc_Columns(0, &c); }
};

void Numeric(OliTableColumn& c, const char* head, const char* unit, const double* v, int dec) {
    std::snprintf(c.heading, sizeof c.heading, "%s", head);
    std::snprintf(c.kind, sizeof c.kind, "%s", unit);
    c.values = v;
    c.decimals = dec;
}

class OliTable : public ::testing::Test {
  protected:
    void SetUp() override {
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
        Table_Notes_Clear();
    }
};

TEST_F(OliTable, ThreeNumericColumnsWithoutUnitRowAndANotGivenSum) {
    const double a[] = {1, 2, 3}, b[] = {0, -1, 2e100}, d[] = {-1, 5, 2};
    Columns t(3);
    Numeric(t.c[0], "a", "m", a, 0);
    Numeric(t.c[1], "b", "kN", b, 2);
    Numeric(t.c[2], "c", "-", d, 1);
    t.c[0].sum = 1;
    t.c[1].sum = 1;
    Capture cap;
    OliTabelle(cap.f, 3, 3, t.c, nullptr, nullptr, 0, 0x1, nullptr, nullptr, 0, nullptr);
    std::string s = cap.Text();
    // Stops after 4 + 1 and 4 + 1 + 4 + 1 characters; the 2e100 cell and its sum print n.e.
    EXPECT_EQ(s, "\n#SETYPOS\n256 0.1\n#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 5.000000 10.000000\n"
                 "   \xCEra    \xCErb    \xCErc  \n"
                 "     1 0.00 -1.0\n"
                 "     2 -1.00  5.0\n"
                 "     3 n.e.   2.0\n"
                 "     6 n.e.  \xB2   \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"
                 "#END_OF_TEXT\n\n#SETYPOS\n256 -0.4\n");
    Expect_Renders(s, "table");
}

TEST_F(OliTable, ReducedSelectionKeepsFirstLastAndTurningRows) {
    double rising[10], turning[7] = {1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 10; ++i) rising[i] = 1 + i;
    struct Case {
        const double* v;
        int n;
        const char* rows; // printed row numbers
    };
    const Case cases[] = {{rising, 10, "1 10"}, {turning, 7, "1 3 5 7"}};
    for (const Case& c : cases) {
        Columns t(2);
        Numeric(t.c[1], "v", "m", c.v, 0);
        Capture cap;
        OliTabelle(cap.f, 2, c.n, t.c, nullptr, nullptr, 0, 0x1 | 0x4 | 0x10, nullptr, nullptr, 0, nullptr);
        std::string s = cap.Text();
        std::string rows;
        size_t at = s.find(" 1 0 -1 -1 1\n");
        ASSERT_NE(at, std::string::npos);
        std::istringstream in(s.substr(at));
        std::string line;
        std::getline(in, line);
        std::getline(in, line); // stops
        std::getline(in, line); // heading
        while (std::getline(in, line) && line != "#END_OF_TEXT") {
            int nr = std::atoi(line.c_str());
            rows += (rows.empty() ? "" : " ") + std::to_string(nr);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(OliTable, FootnoteKeysWidenTheirColumn) {
    const double v[] = {1.5, 2.5};
    const int notes[] = {1, 0};
    Table_Note_Add(1, "1)", "Wert gemittelt");
    Columns t(2);
    Numeric(t.c[1], "v", "m", v, 1);
    t.c[1].note_numbers = notes;
    Capture cap;
    OliTabelle(cap.f, 2, 2, t.c, nullptr, nullptr, 0, 0x4, nullptr, nullptr, 0, nullptr);
    std::string s = cap.Text();
    // 4 wide plus the key of 2 characters: the rows are 1 + 5 + 7 characters wide,
    // the keyed cell carries the raised key, the other keeps the width with blanks.
    EXPECT_NE(s.find(" 1 1 -1 -1 1\n 5.000000\n"), std::string::npos);
    EXPECT_NE(s.find("     1  1.5\xCE/1)\xCEr\n"), std::string::npos);
    EXPECT_NE(s.find("     2  2.5\xCE/\xCEr  \n"), std::string::npos);
    EXPECT_NE(s.find(" \xCE/1)\xCEr Wert gemittelt"), std::string::npos);
    EXPECT_EQ(Table_Note_Uses(0), 1);
    Expect_Renders(s, "notes");
    int widths[2];
    for (int k = 0; k < 2; ++k) {
        Table_Notes_Clear();
        if (k) Table_Note_Add(1, "12)", "x");
        Columns u(2);
        Numeric(u.c[1], "v", "m", v, 1);
        u.c[1].stop = 1;
        u.c[0].width = 3;
        u.c[1].note_numbers = notes;
        Capture c2;
        OliTabelle(c2.f, 2, 2, u.c, nullptr, nullptr, 0, 0x4, nullptr, nullptr, 0, nullptr);
        widths[k] = static_cast<int>(c2.Text().find("#END_OF_TEXT"));
    }
    EXPECT_GT(widths[1], widths[0]);
}

TEST_F(OliTable, ExtremesAreMarked) {
    const double v[] = {3, -7, 5};
    Columns t(2);
    Numeric(t.c[1], "v", "m", v, 0);
    t.c[1].first_mark = 1;  // largest: bold
    t.c[1].second_mark = -1; // smallest: underlined
    Capture cap;
    OliTabelle(cap.f, 2, 3, t.c, nullptr, nullptr, 0, 0x4, nullptr, nullptr, 0, nullptr);
    std::string s = cap.Text();
    EXPECT_NE(s.find("\xCE" "b   5\xCEr"), std::string::npos);
    EXPECT_NE(s.find("\xCEu  -7\xCEr"), std::string::npos);
}

TEST(OliTableDeath, TooFewAllocatedColumnsEndWithAFailure) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Columns t(1);
            Capture cap;
            OliTabelle(cap.f, 2, 1, t.c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        },
        testing::ExitedWithCode(1), "zu wenig Spalten allociert! -> Programmabbruch");
}

TEST(OliTableRows, InlineCommands) {
    Capture cap;
    Oli_Row_Line(cap.f, 1, 5, -0.5, 2);
    Oli_Row_Shade(cap.f, 1, 70, 0, 3, 0.8, 0.2);
    Oli_Row_Shade_All(cap.f, 0, 12);
    EXPECT_EQ(cap.Text(), " \xCE{\xCEL 0 1.000000 5.000000 0.000000 1.000000 } "
                          " \xCE{\xCER 3840 0.000000 3.000000 0.200000 0.800000 } "
                          " \xCE{\xCER 12 -1 -1 -1 -1 } ");
    EXPECT_EQ(Display_Length("ab\xCE/cdefgh\xCEr"), 7); // 8 shown, one fifth of 6 raised less
}

} // namespace

namespace {

std::string Row_Numbers(const std::string& s) {
    std::string rows;
    std::istringstream in(s.substr(s.find("#SHOWTABLE")));
    std::string line;
    for (int k = 0; k < 5; ++k) std::getline(in, line); // keyword, titles, table line, stops, heading
    while (std::getline(in, line) && line != "#END_OF_TEXT")
        rows += (rows.empty() ? "" : " ") + std::to_string(std::atoi(line.c_str()));
    return rows;
}

// The reference column marks jumps: rows whose reference values are equal while the other
// column's values differ; the options' filter, separators and note lines are used.
TEST_F(OliTable, TableWithOptions) {
    const double x[] = {0, 1, 2, 2, 3, 4, 5, 6};        // a jump at x = 2
    const double m[] = {1, 2, 3, 13, 14, 15, 16, 17};   // rising on both sides
    Columns t(3);
    Numeric(t.c[1], "x", "m", x, 2);
    Numeric(t.c[2], "M", "kNm", m, 1);
    OliTableOptions o;
    Oli_Table_Options_Init(&o, 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(o.row_filter[i], 1);
    EXPECT_EQ(o.reference_column, -1);
    o.flags = 0x1 | 0x4 | 0x10;
    Capture plain;
    Oli_Table_With_Options(plain.f, 8, 3, t.c, &o);
    EXPECT_EQ(Row_Numbers(plain.Text()), "1 8");
    o.reference_column = 1;
    const int separators[] = {0, 1, 0, 0};
    o.separators = separators;
    const char* notes[] = {"Spr\x81nge im Verlauf"}; // Sprünge
    o.note_count = 1;
    o.note_lines = notes;
    Capture jump;
    Oli_Table_With_Options(jump.f, 8, 3, t.c, &o);
    std::string s = jump.Text();
    EXPECT_EQ(Row_Numbers(s), "1 3 0 4 8"); // the separator row has no number
    // the half-height rule below the second printed row only
    size_t rule = s.find("\xCE{\xCEL 0 -1 -1 0.500000 0.500000 }");
    ASSERT_NE(rule, std::string::npos);
    EXPECT_EQ(s.find("0.500000 0.500000", rule + 30), std::string::npos);
    // on a row of its own behind the second printed row
    EXPECT_EQ(s.substr(s.rfind('\n', rule) + 1, 2), " \xCE");
    size_t row = s.rfind('\n', s.rfind('\n', rule) - 1);
    EXPECT_EQ(std::atoi(s.c_str() + row + 1), 3);
    EXPECT_EQ(Row_Numbers(s.substr(0, s.rfind('\n', rule)) + "\n#END_OF_TEXT\n"), "1 3");
    EXPECT_NE(s.find("Spr\x81nge im Verlauf"), std::string::npos);
    Expect_Renders(s, "options");
    o.row_filter[2] = 0;
    Capture filtered;
    Oli_Table_With_Options(filtered.f, 8, 3, t.c, &o);
    EXPECT_EQ(Row_Numbers(filtered.Text()), "1 4 0 8"); // the separator at its output position
    // The reference column belongs to the call: a plain table afterwards marks no jump.
    Capture after;
    OliTabelle(after.f, 3, 8, t.c, nullptr, nullptr, 0, 0x1 | 0x4 | 0x10, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Row_Numbers(after.Text()), "1 8");
    Oli_Table_Options_Free(&o);
    EXPECT_EQ(o.row_filter, nullptr);
    Capture fresh;
    Oli_Table_With_Options(fresh.f, 8, 3, t.c, nullptr);
    // default options: the unit row (no number), then every row
    EXPECT_EQ(Row_Numbers(fresh.Text()), "0 1 2 3 4 5 6 7 8");
}

TEST_F(OliTable, QuantityTable) {
    const double n[] = {-120.5, 80}, m[] = {12.25, 2e100};
    OliRebar bars[] = {{4, 1, 3}, {0, 1, 0}};
    OliQuantity q[3] = {};
    std::snprintf(q[0].name, sizeof q[0].name, "N");
    std::snprintf(q[0].kind, sizeof q[0].kind, "kN");
    q[0] = OliQuantity{"N", "kN", 6, 1, n, 1.0};
    q[1] = OliQuantity{"M", "kNm", 6, 2, m, 1.0};
    q[2] = OliQuantity{"As", "GEW", 8, 0, bars, 1.0};
    Capture cap;
    Oli_Quantity_Table(cap.f, 3, 2, q);
    std::string s = cap.Text();
    std::istringstream in(s.substr(s.find("#SHOWTABLE")));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], " 0 0 0");
    EXPECT_EQ(lines[2], " 0 0 -1 -1 3");
    // name width 2 + 1, kind width 3 + 2, then one value column further
    std::vector<double> stops;
    std::istringstream st(lines[3]);
    for (double d; st >> d;) stops.push_back(d);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[1], 8);
    EXPECT_GT(stops[2], stops[1]);
    EXPECT_EQ(lines[4].rfind(" \xCE" "bN\xCEr   kN\xCEr", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find("-120.5"), std::string::npos);
    EXPECT_NE(lines[4].find("\xCE{\xCEL 0 -1 -1 1.000000 1.000000 }"), std::string::npos);
    EXPECT_NE(lines[5].find("n.e."), std::string::npos);
    EXPECT_EQ(lines[6].rfind(" \xCEu\xCE" "bAs\xCEr\xCEu", 0), 0u) << lines[6];
    EXPECT_EQ(lines[6].find("\xCE{\xCEL"), std::string::npos); // no rule below the last row
    EXPECT_EQ(lines[7], "#END_OF_TEXT");
    Expect_Renders(s, "quantities");
    Capture none;
    Oli_Quantity_Table(none.f, 0, 2, q);
    Oli_Quantity_Table(nullptr, 3, 2, q);
    EXPECT_EQ(none.Text(), "");
}

TEST(OliCurveTable, Defaults) {
    OliCurveTable r;
    Oli_Curve_Table_Init(3, 2, &r);
    EXPECT_EQ(r.head[1], 1);
    EXPECT_EQ(r.points, 3);
    EXPECT_EQ(r.point_switch[2], 1);
    EXPECT_EQ(r.curve[1].first[2], 1.0);
    EXPECT_EQ(r.curve[1].second[0], 1.0);
    EXPECT_EQ(r.tail[1], 0);
    Oli_Curve_Table_Free(&r);
    EXPECT_EQ(r.curve, nullptr);
}

} // namespace

namespace {

// Slot of 11 characters, numbers right-aligned with the point at 7: the centred heading would
// stand at 3..8 and is moved to end at the point; a right-aligned heading stays.
TEST_F(OliTable, CentredHeadingsEndAtTheDecimalPoint) {
    const double v[] = {1.5, -20.25};
    struct Case {
        const char* heading;
        const char* head_row;
    } cases[] = {
        {"Moment", "   \xCErNr   \xCErMoment   \n"},
        {"+Moment", "   \xCErNr      \xCErMoment\n"},
        {"Mo", "   \xCErNr      \xCErMo    \n"}, // ends before the point: centred
    };
    for (const Case& c : cases) {
        Columns t(2);
        Numeric(t.c[1], c.heading, "kNm", v, 3);
        t.c[1].width = 10;
        Capture cap;
        OliTabelle(cap.f, 2, 2, t.c, nullptr, nullptr, 0, 0x1 | 0x4, nullptr, nullptr, 0, nullptr);
        std::string s = cap.Text();
        EXPECT_NE(s.find(c.head_row), std::string::npos) << c.heading << "\n" << s;
        EXPECT_NE(s.find("\n     1      1.500\n"), std::string::npos) << s;
    }
}

} // namespace
