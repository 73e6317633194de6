// Tables of records: row buttons by scripted clicks, the row limit, sorting and filling a column.
#include "vemoextr/dialog/tablerows.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "vemoextr/dialog/tests/sheet_fixture.h"
#include "vemoextr/dialog/viewloop.h"

namespace {

struct Rec {
    double value;
    int id;
};

class Tables : public SheetTest {
  protected:
    int n = -1, t = -1;
    void SetUp() override {
        SheetTest::SetUp();
        n = Sheet_With_Area();
        ASSERT_GE(n, 0);
        Add_Escape_Area_to_PS(40, 40, 600, 440, 1, 5);
        Activate_Prop_Sheet();
        t = Create_Table(n, 20, 10, 300, 20, sizeof(Rec), nullptr);
        ASSERT_GE(t, 0);
    }
    void TearDown() override {
        Delete_Tables_of_View_Area(n);
        SheetTest::TearDown();
    }
    void Rows(std::initializer_list<double> values) {
        Clear_Table_Rows(t);
        int id = 1;
        for (double v : values) {
            Rec r{v, id++};
            Append_Table_Row(t, &r);
        }
    }
    std::vector<int> Ids() {
        std::vector<int> out;
        for (void* p = First_Table_Row(t); p; p = Next_Table_Row(t))
            out.push_back(static_cast<Rec*>(p)->id);
        return out;
    }
    std::vector<double> Values() {
        std::vector<double> out;
        for (void* p = First_Table_Row(t); p; p = Next_Table_Row(t))
            out.push_back(static_cast<Rec*>(p)->value);
        return out;
    }
    void Rebuild() {
        Clear_View_Area(n);
        Add_Table_Items(t);
        Activate_View_Area(n);
    }
    // A scripted click on the screen: the sheet reports it, the table handles it.
    int Click(int x, int y, const std::string& more = "") {
        Script("press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
               std::to_string(x) + " " + std::to_string(y) + "\n" + more);
        EXPECT_EQ(Edit_Prop_Sheet(), 5);
        return Handle_Table_Click(t);
    }
};

TEST_F(Tables, AtTheRowLimitNeitherDuplicateNorAppendButtonsAppear) {
    Set_Table_Option(t, 1, 5, 2);  // delete
    Set_Table_Option(t, 2, 25, 2); // duplicate
    Set_Table_Option(t, 3, 5, 2);  // append
    Set_Table_Row_Limit(t, 3);
    Rows({1, 2, 3});
    Rebuild();
    // Click areas: the three delete buttons only.
    EXPECT_EQ(Items_Of_Kind(n, 12).size(), 3u);
    // The disabled duplicate picture is drawn (grey) beside each row, no append picture below.
    const uint32_t grey = plat::Gfx_Rgb(Nearest_RGB_Color(176, 176, 176));
    for (int k = 0; k < 3; ++k) EXPECT_GT(Count(grey, 40 + 35, 40 + 22 + 20 * k, 40 + 52, 40 + 37 + 20 * k), 10) << k;
    EXPECT_EQ(Count(plat::Gfx_Rgb(BLACK_CI), 40 + 15, 40 + 82, 40 + 50, 40 + 97), 0);
    // Below the limit both are offered again.
    Set_Table_Row_Limit(t, 4);
    Rebuild();
    EXPECT_EQ(Items_Of_Kind(n, 12).size(), 3u + 3u + 1u);
}

TEST_F(Tables, DeleteDuplicateAndAppendByScriptedClicks) {
    Set_Table_Option(t, 1, 5, 2);
    Set_Table_Option(t, 2, 25, 2);
    Set_Table_Option(t, 3, 5, 2);
    Set_Table_Option(t, 4, 0, 14);
    Rec tmpl{-1, 99};
    Set_Table_Template_Row(t, &tmpl);
    Rows({1, 2, 3});
    Rebuild();
    // Row numbers end at the table's left edge.
    auto texts = Items_Of_Kind(n, 1);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_STREQ(texts[1]->text, "2:");
    EXPECT_LT(texts[1]->x1, 10);
    // Delete the second row: its button at (15, 42) in the area.
    EXPECT_EQ(Click(40 + 20, 40 + 20 + 20 + 8), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3}));
    Rebuild();
    // Duplicate the first row: the copy follows it.
    EXPECT_EQ(Click(40 + 10 + 25 + 8, 40 + 20 + 8), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 1, 3}));
    Rebuild();
    // Append under the last row: a copy of the template.
    EXPECT_EQ(Click(40 + 10 + 5 + 10, 40 + 20 + 60 + 8), 2);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 1, 3, 99}));
    EXPECT_EQ(Table_Row_Count(t), 4);
    Rebuild();
    // A click into a row beside the buttons changes nothing; one beside the table is not its.
    EXPECT_EQ(Click(40 + 200, 40 + 30), 1);
    EXPECT_EQ(Click(40 + 400, 40 + 30), 0);
    EXPECT_EQ(Table_Row_Count(t), 4);
}

TEST_F(Tables, FillAndSortTheColumn) {
    TableColumn* c = Add_Table_Column(t, 100, 10, 7, 3, nullptr, offsetof(Rec, value));
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->format, "%14.8f");
    EXPECT_EQ(c->sortable + c->fillable, 2);
    Rows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set_Current_Table_Column(t, c);
    Fill_Table_Column_Values(2, 3, 5, 10, 2);
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 10, 12, 14, 0, 0, 0, 0, 0}));
    Fill_Table_Column_Values(2, 20, 30, 5, 1); // a first row beyond the end
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 10, 12, 14, 0, 0, 0, 0, 0}));
    Fill_Table_Column_Values(2, 9, 1000, 5, -1); // stops at the end of the list
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 10, 12, 14, 0, 0, 0, 5, 4}));
    Fill_Table_Column_Values(1, 0, 0, 1, 0.5);
    EXPECT_EQ(Values(), (std::vector<double>{1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5}));

    Rows({3, 1, 2});
    Sort_Table_Column_Ascending();
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1})); // whole records move
    Sort_Table_Column_Descending();
    EXPECT_EQ(Values(), (std::vector<double>{3, 2, 1}));
    // The column button's menu: "Spalte sortieren", then "aufsteigend".
    Rebuild();
    EXPECT_EQ(Click(40 + 100, 40 + 10, "key 336\nkey 13\nkey 336\nkey 13\n"), 1);
    EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
}

// The exchange sort as it runs on the rows themselves, for comparison.
std::vector<Rec> Exchange_Sort(std::vector<Rec> rows, bool ascending) {
    for (size_t i = 0; i < rows.size(); ++i) {
        double a = rows[i].value;
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (ascending ? rows[j].value < a : rows[j].value > a) {
                std::swap(rows[i], rows[j]);
                a = rows[i].value;
            }
    }
    return rows;
}

TEST_F(Tables, SortOrdersOfTiesAndUnorderedValues) {
    TableColumn* c = Add_Table_Column(t, 100, 10, 7, 3, nullptr, offsetof(Rec, value));
    Set_Current_Table_Column(t, c);
    // 1, 1, 2 (x, y, z) descending: 2 (z), 1 (y), 1 (x); 2, 2, 1 ascending: 1 (z), 2 (y), 2 (x).
    Rows({1, 1, 2});
    Sort_Table_Column_Descending();
    EXPECT_EQ(Values(), (std::vector<double>{2, 1, 1}));
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    Rows({2, 2, 1});
    Sort_Table_Column_Ascending();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 1}));
    // A row that is not a number keeps its place and contents.
    const double nan = std::nan("");
    Rows({3, nan, 1, 2});
    Sort_Table_Column_Ascending();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 2, 4, 1}));
    Sort_Table_Column_Descending();
    EXPECT_EQ(Ids()[1], 2);
    // Empty table and one row.
    Rows({});
    Sort_Table_Column_Ascending();
    EXPECT_TRUE(Ids().empty());
    Rows({5});
    Sort_Table_Column_Descending();
    EXPECT_EQ(Ids(), (std::vector<int>{1}));
    // No scratch block: nothing changes.
    Rows({3, 1, 2});
    Fail_Next_Table_Sort_Allocation();
    Sort_Table_Column_Ascending();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(Tables, SortMovesBytesAndMatchesTheExchangeSort) {
    TableColumn* c = Add_Table_Column(t, 100, 10, 7, 3, nullptr, offsetof(Rec, value));
    Set_Current_Table_Column(t, c);
    std::srand(7);
    for (int round = 0; round < 20; ++round) {
        const int n = 1 + std::rand() % 60;
        std::vector<Rec> rows;
        Clear_Table_Rows(t);
        for (int i = 0; i < n; ++i) {
            rows.push_back({double(std::rand() % 8), i + 1}); // many ties
            Append_Table_Row(t, &rows.back());
        }
        std::vector<void*> blocks;
        for (void* p = First_Table_Row(t); p; p = Next_Table_Row(t)) blocks.push_back(p);
        const bool ascending = round % 2 == 0;
        if (ascending) Sort_Table_Column_Ascending();
        else Sort_Table_Column_Descending();
        const std::vector<Rec> expected = Exchange_Sort(rows, ascending);
        size_t k = 0;
        for (void* p = First_Table_Row(t); p; p = Next_Table_Row(t), ++k) {
            EXPECT_EQ(p, blocks[k]); // the rows keep their blocks
            EXPECT_EQ(static_cast<Rec*>(p)->id, expected[k].id) << round << " " << k;
            EXPECT_EQ(static_cast<Rec*>(p)->value, expected[k].value);
        }
        EXPECT_EQ(k, size_t(n));
    }
}

TEST_F(Tables, TheFillSheetTakesScriptedValues) {
    TableColumn* c = Add_Table_Column(t, 100, 10, 0, 2, "%6.1f", offsetof(Rec, value));
    Rows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set_Current_Table_Column(t, c);
    // The sheet is centred on the screen: its corner at (157, 121).
    const int x0 = 157, y0 = 121;
    auto click = [](int x, int y) {
        return "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
               std::to_string(x) + " " + std::to_string(y) + "\nsleep 30\n";
    };
    auto type = [](const char* s) {
        std::string k;
        for (int i = 0; i < 8; ++i) k += "key 8\n";
        for (; *s; ++s) k += std::string("key '") + *s + "'\n";
        return k + "press 457 181\nrelease 457 181\nsleep 30\n"; // a click beside takes the edit
    };
    Script(click(x0 + 128 - 15, y0 + 78 - 4) +                 // "Zeilenausschnitt"
           click(x0 + 90 + 8, y0 + 104 - 4) + type("3") +       // first row
           click(x0 + 237 + 8, y0 + 104 - 4) + type("5") +      // last row
           click(x0 + 197 + 8, y0 + 146 - 4) + type("10") +     // start value
           click(x0 + 197 + 8, y0 + 178 - 4) + type("2") +      // increment
           click(x0 + 285 + 10, y0 + 210 + 10));                 // OK
    Fill_Table_Column();
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 10, 12, 14, 0, 0, 0, 0, 0}));
    // Cancelled (the script's end): nothing changes.
    Script("");
    Fill_Table_Column();
    EXPECT_EQ(Values(), (std::vector<double>{0, 0, 10, 12, 14, 0, 0, 0, 0, 0}));
}

TEST_F(Tables, SlotsRowNumbersAndFreeTables) {
    Rows({1, 2});
    void* first = First_Table_Row(t);
    EXPECT_EQ(Table_Row_Number(t, first), 1);
    Rec other{};
    EXPECT_EQ(Table_Row_Number(t, &other), 0);
    std::vector<int> made;
    for (int i = 0; i < TABLE_COUNT; ++i) made.push_back(Create_Table(n, 0, 0, 10, 20, 8, nullptr));
    EXPECT_EQ(made.back(), -1); // 55 slots, one was in use already
    for (int m : made) Delete_Table(m);
    EXPECT_EQ(Table_Row_Count(-1), 0);
    EXPECT_EQ(Table_Row_Count(TABLE_COUNT), 0);
    Append_Table_Row(TABLE_COUNT, &other); // ignored
    EXPECT_EQ(Table_Colour('D', 2), Nearest_Color_Index(255, 0, 0));
    EXPECT_EQ(Table_Colour('B', 3), Nearest_RGB_Color(255, 138, 138));
    EXPECT_EQ(Table_Colour('E', 7), -1);
}

// The rows' value fields: one float field per row, 100 pixels right of the row's left edge.
void Value_Field_Row(int, int area, int x, int y, void* row) {
    Add_Float_to_View_Area(area, x + 100, y + 15, &static_cast<Rec*>(row)->value, "%.0f", 0, 0,
                           nullptr);
}

// The script of one field edit: the old text erased, the new typed, the ending key; the sleep
// keeps these keys back until the field they are meant for has opened.
std::string Typed(const char* value, int ending_key) {
    std::string k = "sleep 250\n";
    for (int i = 0; i < 4; ++i) k += "key 8\n";
    for (; *value; ++value) k += std::string("key '") + *value + "'\n";
    return k + "key " + std::to_string(ending_key) + "\n";
}

// Up and Down ending an edit open the same field one row up or down; near the area's edges
// the area scrolls a row instead and the mouse stays. Every other ending ends the table's turn.
TEST_F(Tables, UpAndDownKeysOfAnEditMoveBetweenTheRows) {
    const int up = 328, down = 336;
    struct Case {
        const char* what;
        int area_bottom;  // screen bottom of the area (a vertical slider when it is small)
        int scroll_first; // content pixels scrolled before the click
        int clicked_row;  // counted from 1
        std::vector<std::pair<const char*, int>> edits;
        std::vector<double> values;
        int scroll_after;
        int last_key; // what the last edit leaves recorded
    };
    const Case cases[] = {
        {"rows of an area that shows them all", 440, 0, 2,
         {{"7", up}, {"8", down}, {"9", down}, {"6", 27}}, // Esc drops the last edit
         {8, 9, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 27},
        {"Up from the first row leaves the table", 440, 0, 1, {{"5", up}},
         {5, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0},
        {"near the top the area scrolls up a row; near the bottom down", 140, 60, 3,
         {{"33", up}, {"22", down}, {"30", down}, {"44", down}, {"55", down}, {"66", down},
          {"77", 27}},
         {1, 22, 30, 44, 55, 66, 7, 8, 9, 10}, 60, 27},
        {"Enter moves on to the next field as in every view area", 440, 0, 4, {{"40", 13}},
         {1, 2, 3, 40, 5, 6, 7, 8, 9, 10}, 0, 0}, // the next field ends with the script
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Delete_Tables_of_View_Area(n);
        Close_All_View_Areas();
        n = Init_View_Area(40, 40, 600, c.area_bottom, 0, c.area_bottom < 440 ? 1 : 0);
        ASSERT_GE(n, 0);
        t = Create_Table(n, 20, 10, 300, 20, sizeof(Rec), Value_Field_Row);
        ASSERT_GE(t, 0);
        Rows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        Rebuild();
        if (c.scroll_first) {
            int dy = c.scroll_first;
            Scroll_View_Area_By(n, nullptr, &dy);
            ASSERT_EQ(dy, c.scroll_first);
            Activate_View_Area(n);
        }
        // The clicked row's field: its base line at content y 20 k + 15, x 110.
        const int x = 40 + 110 + 4, y = 40 + 20 * c.clicked_row + 15 - 4 - c.scroll_first;
        std::string script = "press " + std::to_string(x) + " " + std::to_string(y) +
                             "\nrelease " + std::to_string(x) + " " + std::to_string(y) + "\n";
        for (const auto& [value, key] : c.edits) script += Typed(value, key);
        Script(script);
        ASSERT_EQ(Edit_Prop_Sheet(), 5);
        EXPECT_EQ(Handle_Table_Click(t), 1);
        EXPECT_EQ(Values(), c.values);
        int sx = -1, sy = -1;
        Inquire_View_Area(n, &sx, &sy);
        EXPECT_EQ(sy, c.scroll_after);
        EXPECT_EQ(Last_Edit_Key(), c.last_key);
    }
}

} // namespace
