// Selection list sheets, scripted on the headless screen: the pop-up sheet's size and place,
// its string list, separators and sub-lists, probed in the presented frames (PNG); the chosen
// row and the cancelled sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"

namespace fs = std::filesystem;

namespace {

struct Rows {
    std::vector<ViewSelectionListRow> rows;
    ViewSelectionList list{};
    Rows(const char* title, std::vector<ViewSelectionListRow> r) : rows(std::move(r)) {
        Menu_Node_Init(&list, title, nullptr, 20, 100, 50);
        for (ViewSelectionListRow& row : rows) Menu_List_Add(&list, &row);
    }
};

ViewSelectionListRow Row(const char* text, const char* text2 = nullptr, int32_t state = 1) {
    return {text, text2, state, -1, -1, nullptr, nullptr};
}

int opened = 0;
void Count_Open(ViewSelectionListRow*, ViewSelectionList*) { ++opened; }

constexpr uint32_t Blue = 0x0000FFu, Title = 0x003C82u, White = 0xFFFFFFu;

uint32_t Rgb(int code) { return plat::Gfx_Rgb(GetQRNColor(code)); }

// A pop-up sheet over (left, top)-(right, bottom) in the frame: its corners drawn, the blue
// screen just outside each edge (where the screen goes on).
bool Sheet_At(const Png_File& f, int left, int top, int right, int bottom) {
    auto drawn = [&](int x, int y) { return f.At(x, y) != Blue; };
    auto blue = [&](int x, int y) {
        return x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y || f.At(x, y) == Blue;
    };
    return drawn(left, top) && drawn(right, top) && drawn(left, bottom) && drawn(right, bottom) &&
           blue(left - 1, top + 30) && blue(right + 1, top + 30) && blue(left + 5, top - 1) &&
           blue(left + 5, bottom + 1);
}

}  // namespace

class ListSheets : public ScreenTest {
protected:
    std::string frames;

    void SetUp() override {
        ScreenTest::SetUp();
        frames = dir + "/frames";
        fs::create_directories(frames);
        setenv("VEMO_PNG_DIR", frames.c_str(), 1);
        setenv("VEMO_PNG_EVERY", "1", 1);
        pxFgc(Nearest_RGB_Color(0, 0, 255));
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Menu_Sheet_Screen(PixelRect{0, 0, int16_t(NPIXEL_X - 1), int16_t(NPIXEL_Y - 1), 0});
        opened = 0;
    }
    void TearDown() override {
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMO_PNG_EVERY");
        ScreenTest::TearDown();
    }
    // Runs the check on every presented frame that shows the sheet; answers their number.
    int Frames_With_Sheet(int left, int top, int right, int bottom,
                          const std::function<void(const Png_File&)>& check = nullptr) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(frames)) names.push_back(e.path().string());
        std::sort(names.begin(), names.end());
        int n = 0;
        for (const std::string& name : names) {
            Png_File f(name);
            if (!f.Ok() || !Sheet_At(f, left, top, right, bottom)) continue;
            ++n;
            if (check) check(f);
        }
        return n;
    }
    void Clear_Frames() {
        fs::remove_all(frames);
        fs::create_directories(frames);
    }
    // No sheet is left defined: a string list has nowhere to go.
    static bool No_Sheet_Left() { return Add_Stringlist_to_PS(0, 0, 1, 0, 5, 5, 1, nullptr) == 0; }
};

TEST_F(ListSheets, ATitleWiderThanTheListSetsTheWidth) {
    std::string title(30, 'T');
    Rows r(title.c_str(), {Row("abcdefghij"), Row("b"), Row("c")});
    r.list.current = 1;
    Script("mouse 100 100\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&r.list, 0x1001));
    EXPECT_EQ(r.list.current, 1);
    EXPECT_EQ(r.list.x, 100);
    EXPECT_EQ(r.list.y, 100);
    // W = 8 * 10 + 42 = 122 < T = 9 * 30 + 20 = 290: 290 wide, the list (89 + 100, 38 + 100);
    // five lines are the least: 13 * 3 + 75 high for three rows.
    const int left = 100, top = 100;
    const uint32_t dark = Rgb(-3), panel = Rgb(-1);
    int n = Frames_With_Sheet(left, top, left + 289, top + 13 * 3 + 75, [&](const Png_File& f) {
        EXPECT_EQ(f.At(left + 88, top + 45), panel);
        EXPECT_EQ(f.At(left + 89, top + 45), dark);
        EXPECT_EQ(f.At(left + 90, top + 45), White);
        EXPECT_EQ(f.At(left + 95, top + 37), panel);
        EXPECT_EQ(f.At(left + 95, top + 38), dark);
    });
    EXPECT_GT(n, 0);
    EXPECT_TRUE(No_Sheet_Left());
    EXPECT_EQ(plat::Gfx_Pixel(left + 5, top + 5), Blue);
}

// A list longer than the screen area is tall shows as many lines as fit: the sheet stays
// inside the area, at the mouse as far as it can.
TEST_F(ListSheets, AListTallerThanTheAreaShowsTheLinesThatFit) {
    Set_Menu_Sheet_Screen(PixelRect{0, 0, 500, 300, 0});
    std::vector<ViewSelectionListRow> many;
    for (int i = 0; i < 30; ++i) many.push_back(Row("abcd"));
    Rows r(nullptr, many);
    r.list.lines = 20;
    Script("mouse 100 250\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&r.list, 0x1001));
    // (301 - 75) / 13 = 17 lines: 13 * 17 + 75 = 296 pixels from the area's bottom up.
    EXPECT_GT(Frames_With_Sheet(100, 300 - 13 * 17 - 75, 100 + 73, 300), 0);
}

TEST_F(ListSheets, NearTheLowerRightCornerTheSheetEndsThere) {
    Set_Menu_Sheet_Screen(PixelRect{0, 0, 500, 400, 0});
    Rows r(nullptr, {Row("abcd"), Row("efgh")});
    Script("mouse 480 390\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&r.list, 0x1001));
    // W = 8 * 4 + 42 = 74, height 13 * 2 + 75.
    EXPECT_GT(Frames_With_Sheet(500 - 73, 400 - 13 * 2 - 75, 500, 400), 0);
    EXPECT_EQ(r.list.x, 480);
}

TEST_F(ListSheets, ColumnsWithoutTextsAreLeftOut) {
    // Rows without long texts: 0x3001 and 0x2001 both show the short column alone (w = S = 4).
    for (uint32_t flags : {0x3001u, 0x2001u, 0x1001u}) {
        SCOPED_TRACE(flags);
        Clear_Frames();
        Rows r(nullptr, {Row("abcd"), Row("ef")});
        Script("mouse 50 50\nkey 27\n");
        EXPECT_FALSE(Menu_List_Sheet(&r.list, flags));
        EXPECT_GT(Frames_With_Sheet(50, 50, 50 + 73, 50 + 13 * 2 + 75), 0);
    }
    // With long texts both columns: S + L + 3 = 4 + 6 + 3.
    Clear_Frames();
    Rows both(nullptr, {Row("abcd", "Dicken"), Row("ef")});
    Script("mouse 50 50\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&both.list, 0x3001));
    EXPECT_GT(Frames_With_Sheet(50, 50, 50 + 8 * 13 + 41, 50 + 13 * 2 + 75), 0);
}

TEST_F(ListSheets, ASeparatorRowShowsAsALineAndAClickChooses) {
    Rows r(nullptr, {Row("eins"), Menu_Separator_Row, Row("zwei"), Row("drei", nullptr, 0)});
    // The list stands at (50 + 5, 50 + 38); its rows are 13 pixels from 2 pixels below that.
    const int lx = 55, ly = 88;
    Script("mouse 50 50\npress 70 " + std::to_string(ly + 2 + 26 + 5) + "\nrelease 70 " +
           std::to_string(ly + 2 + 26 + 5) + "\n");
    EXPECT_TRUE(Menu_List_Sheet(&r.list, 0x1001));
    EXPECT_EQ(r.list.current, 2);
    const uint32_t line = Rgb(BUTTON_CI);
    // The separator's text widens the short column to 5; three rows shown.
    int n = Frames_With_Sheet(50, 50, 50 + 8 * 5 + 41, 50 + 13 * 3 + 75, [&](const Png_File& f) {
        // Row 1: one grey line across the middle, no text; rows 0 and 2 have text.
        int grey = 0, other = 0;
        for (int y = ly + 2 + 13; y < ly + 2 + 26; ++y)
            for (int x = lx + 3; x < lx + 8 * 5 + 4; ++x) {
                uint32_t p = f.At(x, y);
                grey += p == line;
                other += p != line && p != White;
            }
        EXPECT_EQ(grey, 8 * 5 + 1);
        EXPECT_EQ(other, 0);
    });
    EXPECT_GT(n, 0);
    EXPECT_TRUE(No_Sheet_Left());
    // A click on the separator chooses nothing; Esc then cancels.
    Script("mouse 50 50\npress 70 " + std::to_string(ly + 2 + 13 + 5) + "\nrelease 70 " +
           std::to_string(ly + 2 + 13 + 5) + "\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&r.list, 0x1001));
    EXPECT_EQ(r.list.current, 2);
}

TEST_F(ListSheets, SubListsOpenBesideAndEscKeepsTheOuterRow) {
    Rows inner("Innen", {Row("x"), Row("y")});
    ViewSelectionListRow sub = {"Unterliste", nullptr, 1, Menu_Id_Sublist, -1, Count_Open,
                                &inner.list};
    Rows outer("Aussen", {Row("eins"), sub});
    // Down to the sub-list row, Enter; Esc on the sub-list: nothing chosen anywhere.
    Script("mouse 100 100\nkey 336\nkey 13\nkey 27\n");
    EXPECT_FALSE(Menu_List_Sheet(&outer.list, 0x1001));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(outer.list.current, 0);
    EXPECT_EQ(inner.list.current, 0);
    EXPECT_TRUE(No_Sheet_Left());
    int offset_x = -1, offset_y = -1;
    Menu_Sheet_Offsets(&offset_x, &offset_y);
    EXPECT_EQ(offset_x, 0);
    EXPECT_EQ(offset_y, 0);
    // The outer sheet: 8 * 10 + 42 wide. The sub-list's sheet 30 and 71 pixels further over
    // it (its title "Innen" sets its width, 9 * 5 + 20), while the outer one is still shown.
    EXPECT_GT(Frames_With_Sheet(100, 100, 100 + 121, 100 + 13 * 2 + 75), 0);
    int both = 0;
    for (const auto& e : fs::directory_iterator(frames)) {
        Png_File f(e.path().string());
        if (!f.Ok()) continue;
        const int l = 130, t = 171, r = 130 + 64;
        if (f.At(l + 3, t + 3) == Title && f.At(r - 3, t + 3) == Title &&
            f.At(l + 3, t + 2) != Title && f.At(r - 2, t + 3) != Title && f.At(l + 2, t + 3) != Title &&
            f.At(105, 105) == Title)
            ++both;
    }
    EXPECT_GT(both, 0);
    // Chosen inside: both rows current, true.
    Script("mouse 100 100\nkey 336\nkey 13\nkey 336\nkey 13\n");
    EXPECT_TRUE(Menu_List_Sheet(&outer.list, 0x1001));
    EXPECT_EQ(outer.list.current, 1);
    EXPECT_EQ(inner.list.current, 1);
    EXPECT_EQ(Menu_List_Current_Item(&outer.list), &inner.rows[1]);
    // A sub-list row without its list: false, and the outer row stays.
    outer.rows[1].data = nullptr;
    outer.list.current = 0;
    Script("mouse 100 100\nkey 336\nkey 13\n");
    EXPECT_FALSE(Menu_List_Sheet(&outer.list, 0x1001));
    EXPECT_EQ(outer.list.current, 0);
    EXPECT_TRUE(No_Sheet_Left());
}

TEST_F(ListSheets, ManyCancelledSheetsLeaveNoSheetBehind) {
    Rows r("Liste", {Row("a"), Row("b")});
    for (int i = 0; i < 20; ++i) {
        Script("mouse 100 100\nkey 27\n");
        EXPECT_FALSE(Menu_List_Sheet(&r.list, 0x1001));
    }
    Script("mouse 100 100\nkey 336\nkey 13\n");
    EXPECT_TRUE(Menu_List_Sheet(&r.list, 0x1001));
    EXPECT_EQ(r.list.current, 1);
    // Nothing shown: false without a sheet.
    Rows hidden("Liste", {Row("a", nullptr, 0)});
    EXPECT_FALSE(Menu_List_Sheet(&hidden.list, 0x1001));
    ViewSelectionList empty{};
    Menu_Node_Init(&empty, nullptr, nullptr, 20, 0, 0);
    EXPECT_FALSE(Menu_List_Sheet(&empty, 0x1001));
}

TEST_F(ListSheets, FillingACallersStringList) {
    ASSERT_TRUE(Define_Prop_Sheet(10, 10, 300, 300, 1, 0, "Eigenschaften", 1, 0));
    int sel = -1;
    int handle = Add_Stringlist_to_PS(20, 40, 1, 0, 10, 5, 5, &sel);
    Rows r(nullptr, {Row("a"), Row("b", "Zwei"), Row("c", nullptr, -1), Row("d"), Row("e")});
    r.list.current = 7;
    char* block = Menu_List_Fill_Stringlist(&r.list, handle, &sel, 0x3000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(sel, 4);
    EXPECT_EQ(Stringlist_Entry_Count(handle), 5);
    EXPECT_EQ(std::string(block + 1 * (1 + 4 + 3 + 1), 8), std::string("b \x10 Zwei", 8));
    delete[] block;
    r.rows[4].state = 0;
    block = Menu_List_Fill_Stringlist(&r.list, handle, &sel, 0x3000);
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(Stringlist_Entry_Count(handle), 4);
    delete[] block;
    for (auto& row : r.rows) row.state = 0;
    EXPECT_EQ(Menu_List_Fill_Stringlist(&r.list, handle, &sel, 0x3000), nullptr);
    EXPECT_EQ(Stringlist_Entry_Count(handle), 0);
    Undefine_Prop_Sheet();
}
