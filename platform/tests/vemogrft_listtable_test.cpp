// The list-table control and search bar: rows of a read table, view position, refused tables,
// the search forwards and backwards, the edit list, the font flag and the drawing.
#include "vemogrft/listtable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include "headless_screen.h"

namespace {

class ListTable : public ::testing::Test {
protected:
    void SetUp() override {
        Open_Headless_Screen();
        Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 50, -2);
    }
    void TearDown() override {
        Close_Headless_Screen();
    }
};

OLITable* Table_Of(int rows) {
    std::FILE* f = std::tmpfile();
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", f);
    for (int k = 0; k < rows; ++k) std::fprintf(f, " Knoten %d \xCE" "bfett\n", k);
    std::fputs("#END_OF_TEXT\n", f);
    std::rewind(f);
    OLITable* t = readOLITableFromFILE(f);
    std::fclose(f);
    return t;
}

TEST_F(ListTable, RowsPositionAndRefusedTables) {
    OLIListTable* c = newOLIListTable(0xE00, 10, 10, 300, 200, 29);
    ASSERT_NE(c, nullptr);
    int items = 0;
    EXPECT_EQ(getOLITableInfo(c, &items), 1);
    EXPECT_EQ(items, 1);
    EXPECT_TRUE(isEmptyOLITable(getAssignedOLITable(c)));
    EXPECT_EQ(assignOLITable(c, nullptr), 0);  // none is refused
    ASSERT_EQ(assignOLITable(c, Table_Of(20)), 1);
    EXPECT_EQ(OLIListTable_Row_Count(c), 20);
    EXPECT_STREQ(OLIListTable_Row_Text(c, 3), "Knoten 3 fett");  // the markup taken out
    const int32_t at[2] = {3, 7};
    setOLITablePosition(c, at);
    int32_t p[2];
    getOLITablePosition(c, p);
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 7);
    // A shorter table keeps the position inside its rows.
    ASSERT_EQ(assignOLITable(c, Table_Of(2)), 1);
    getOLITablePosition(c, p);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(getOLITableButton(c, 29), 29);
    EXPECT_EQ(getOLITableButton(c, 28), -1);
    EXPECT_EQ(newOLIListTable(0, 10, 10, 10, 200, 1), nullptr);  // no width
    deleteOLIListTable(c);
}

TEST_F(ListTable, SearchForwardsAndBackwardsFromTheFirstRowShown) {
    OLIListTable* c = newOLIListTable(0, 10, 10, 300, 200, 29);
    ASSERT_EQ(assignOLITable(c, Table_Of(30)), 1);
    EditList* l = newEditList(15, 10);
    EXPECT_EQ(selectOLITableString(l, c, 0), 0);  // no text
    EditList_Set_Text(l, "Knoten 2");
    ASSERT_EQ(selectOLITableString(l, c, 0), 1);  // rows 2, 20..29 hold it
    int32_t p[2];
    getOLITablePosition(c, p);
    EXPECT_EQ(p[0], 2);
    ASSERT_EQ(selectOLITableString(l, c, 0), 1);
    getOLITablePosition(c, p);
    EXPECT_EQ(p[0], 20);
    ASSERT_EQ(selectOLITableString(l, c, 2), 1);  // backwards
    getOLITablePosition(c, p);
    EXPECT_EQ(p[0], 2);
    EXPECT_EQ(selectOLITableString(l, c, 2), 0);  // nothing before
    // The edit list keeps the newest text first, once, cut to its width.
    EditList_Set_Text(l, "Knoten 12345678901234");
    EXPECT_STREQ(EditList_Text(l), "Knoten 12345678");
    EditList_Set_Text(l, "Knoten 2");
    EXPECT_STREQ(EditList_Text(l), "Knoten 2");
    deleteEditList(l);
    deleteOLIListTable(c);
}

TEST_F(ListTable, TheSearchBarsSevenItemsAndTheLargeFont) {
    EditList* l = newEditList(15, 10);
    SearchButtons* b = newSearchButtons(l, 15, 10);
    setSearchButtonsFont(b, 1);
    EXPECT_EQ(getSearchButtonsFont(b), 1);
    const intptr_t record[5] = {36, 10, 10, 0, 21};
    int h = 0, n = 0;
    ASSERT_EQ(getSearchButtonsInfo(b, record, &h, &n), 1);
    EXPECT_EQ(n, 7);
    EXPECT_GT(h, 0);
    for (int i = 21; i < 28; ++i) EXPECT_EQ(getSearchButtonsButton(b, i), i);
    EXPECT_EQ(getSearchButtonsButton(b, 28), -1);
    EXPECT_EQ(getSearchButtonsButton(b, 20), -1);
    // The large font draws the rows 16 pixels apart instead of 13: the third row's text lies
    // lower.
    OLIListTable* c = newOLIListTable(0, 10, 60, 300, 300, 29);
    ASSERT_EQ(assignOLITable(c, Table_Of(5)), 1);
    Activate_Prop_Sheet();
    // The lowest pixel row of text among the first three rows.
    auto Row_Of_Text = [](int x0, int y0, int y1) {
        const uint32_t background = plat::Gfx_Pixel(250, 250);
        for (int y = y1; y >= y0; --y)
            for (int x = x0; x < x0 + 80; ++x)
                if (plat::Gfx_Pixel(x, y) != background) return y;
        return -1;
    };
    redrawOLITable(c, 0);
    const int small = Row_Of_Text(16, 63, 62 + 3 * 13);
    redrawOLITable(c, OLITABLE_LARGE_FONT);
    const int large = Row_Of_Text(16, 63, 62 + 3 * 16);
    EXPECT_GT(small, 0);
    EXPECT_GT(large, small);
    EXPECT_EQ(getOLITableFlags(c), OLITABLE_LARGE_FONT);
    deleteOLIListTable(c);
    deleteSearchButtons(b);
    deleteEditList(l);
}

} // namespace
