/*
 * Checks the text a table cell gets for the different column kinds, the search for the row with
 * the extreme value, and the register of footnote keys. Most cell cases go through one helper that
 * passes no footnote key and returns the bytes with their markup, so the comparisons cover blanks
 * and markup alike. The footnote register outlives a single call, so its test empties it before
 * and after use.
 */
#include "olicell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The visible result is width + 1 characters, markup not counted: width 7 gives four blanks and
// "0.00". The meaning of number depends on the type: decimals for a value, the start for a running
// number.
std::string Cell(const char* type, const void* data, int row, int width, int record, int number,
                 int underline = 0, int bold = 0) {
    char buf[2048];
    Oli_Table_Cell_Text(type, data, row, width, record, number, 1.0, underline, bold, buf, nullptr);
    return buf;
}

TEST(OliCell, CellTexts) {
    // The special values are the products k * 1e100 (3 * 1e100 lies one step above 3e100).
    const double v[] = {2e100, 0.0, -1e100, 3 * 1e100, -2e100, -3 * 1e100, 12.345, 1e100};
    struct Case {
        const char* type;
        int row, width, decimals, underline;
        const char* expected;
    };
    // The type decides how zero looks: 0.0 is "0.00" under kN but a lone '-' under the cm type.
    const Case cases[] = {
        {"kN", 0, 8, 2, 1, "    n.e. "},  // special values are never underlined
        {"cm\xCE/2\xCEr", 1, 7, 2, 0, "    -   "}, // a blank field with '-' at its fourth position
        {"kN", 1, 7, 2, 0, "    0.00"},
        {"kN", 2, 6, 2, 0, "   -\xEC  "},
        {"kN", 3, 6, 2, 0, "   auto"},
        {"kN", 4, 6, 2, 0, "    ---"},
        {"kN", 5, 6, 2, 0, "       "},
        {"kN", 6, 7, 2, 1, " \xCEu  12.35\xCEr"}, // formatNumber rounds for the field
        {"kN", 7, 5, 0, 0, "   \xEC  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell(c.type, v, c.row, c.width, 0, c.decimals, c.underline), c.expected) << c.row;
    // Row 2 counts as 3 without a start number and as 10 + 2 = 12 with start 10.
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 3, 0, 0), "   3");
    EXPECT_EQ(Cell("ZZ", nullptr, 2, 3, 0, 10, 0, 1), " \xCE" "b 12\xCEr");
    const char chars[] = {'a', 'b'};
    EXPECT_EQ(Cell("CHAR", chars, 1, 5, 0, 0), "   b  ");
    char texts[2][8] = {"Platte", "W\xCE" "bx\xCEr"};
    // The fifth argument is the byte distance between two texts, here the 8 of texts[2][8].
    EXPECT_EQ(Cell("TXT", texts, 0, 8, 8, 8), "  Platte ");
    EXPECT_EQ(Cell("TXT", texts, 1, 4, 8, 4), "  W\xCE" "b  "); // cut to 3 bytes, markup made up with blanks
    std::string longtext(1200, 'x');
    EXPECT_EQ(Cell("TXT", longtext.c_str(), 0, 6, 1200, 6), "  ?????");
    // A bar is its count, its bundle size and a diameter index: {3, 2, 9} reads 3 bars, 32, in
    // bundles of two. That text is longer than the field of 10 and is still written in full.
    const OliRebar bars[] = {{4, 1, 5}, {3, 2, 9}, {-1, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(Cell("GEW", bars, 0, 10, 0, 0), "     \xCE" "b\xCEu4 \x8C 16\xCEr");
    EXPECT_EQ(Cell("GEW", bars, 1, 10, 0, 0), " \xCE" "b\xCEu3 \x8C 32 2er Bnd.\xCEr");
    EXPECT_EQ(Cell("GEW", bars, 2, 6, 0, 0), "  ---  ");
    EXPECT_EQ(Cell("GEW", bars, 3, 3, 0, 0), "    ");
}

TEST(OliCell, ExtremeRow) {
    const double v[] = {3, 5, 5, -9, 2e100};
    const int on[] = {1, 1, 1, 1, 1}, off[] = {0, 0, 0, 0, 0};
    // Mode 0 finds the largest value, 1 the smallest, 2 the largest magnitude and 3 the smallest
    // magnitude. Of the two equal 5s the earlier row wins.
    EXPECT_EQ(Oli_Table_Extreme_Row(0, 3, v, on), 1);
    EXPECT_EQ(Oli_Table_Extreme_Row(0, 5, v, on), 1); // n.e. takes no part
    EXPECT_EQ(Oli_Table_Extreme_Row(1, 5, v, on), 3);
    EXPECT_EQ(Oli_Table_Extreme_Row(2, 5, v, on), 3);
    EXPECT_EQ(Oli_Table_Extreme_Row(3, 5, v, on), 0);
    EXPECT_EQ(Oli_Table_Extreme_Row(0, 5, v, off), -1);
    EXPECT_EQ(Oli_Table_Extreme_Row(0, 0, v, on), -1);
    EXPECT_EQ(Oli_Table_Extreme_Row(7, 5, v, on), -1);
}

TEST(OliCell, NoteRegister) {
    Table_Notes_Clear();
    // An accepted note answers the new count; a key or a number already registered answers 0 and
    // adds nothing.
    EXPECT_EQ(Table_Note_Add(1, "a)", "eins"), 1);
    EXPECT_EQ(Table_Note_Add(2, "a)", "zwei"), 0);
    EXPECT_EQ(Table_Note_Add(1, "b)", "drei"), 0);
    EXPECT_EQ(Table_Note_Add(3, "bb)", "vier"), 2);
    const double v[] = {1.0};
    const int key = 1;
    char buf[256];
    Oli_Table_Cell_Text("m", v, 0, 6, 0, 1, 1.0, 0, 0, buf, &key);
    // The number moves left by the widest key (3); the key and one blank follow.
    EXPECT_STREQ(buf, " 1.0\xCE/a)\xCEr ");
    EXPECT_EQ(Table_Note_Uses(0), 1);
    Table_Notes_Clear();
    EXPECT_EQ(Table_Note_Count(), 0);
}

} // namespace

namespace {

// The bar diameters of the weight cells, by their index.
TEST(OliCell, BarDiameterTableOfTheWeightCells) {
    // The order is not ascending: 18 and 22 follow 32 at indices 10 and 11.
    const int expected[12] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 18, 22};
    for (int i = 0; i < 12; ++i) {
        const OliRebar bar[] = {{1, 1, i}};
        std::string cell = Cell("GEW", bar, 0, 10, 0, 0);
        EXPECT_NE(cell.find("\x8C " + std::to_string(expected[i]) + "\xCEr"), std::string::npos)
            << i << ": " << cell;
    }
}

} // namespace
