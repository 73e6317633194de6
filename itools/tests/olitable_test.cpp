#include "olicell.h"
#include "olipage.h"
#include "olitable.h"
#include "olitext.h"
#include "plotstate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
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
