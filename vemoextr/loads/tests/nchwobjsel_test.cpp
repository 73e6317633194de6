// The object tables and the sheet "Auswahl der %s" run headless from event scripts: the
// columns of 20, all / none / invert, a dragged rectangle, OK without a selection, cancel
// keeping the caller's array, and the selection kept valid against the tables.
#include "vemoextr/loads/nchwobjsel.h"

#include "vemoextr/editors/nchwout.h"
#include "vemoextr/dialog/tests/sheet_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ObjectSelection : public SheetTest {
  protected:
    int L = 0, T = 0; // the sheet's corner: 606 x 429 centred on the screen
    void SetUp() override {
        SheetTest::SetUp();
        Nchw_Free_Objects();
        Nchw_Forget_Object_Sheet_Centre();
        L = NPIXEL_X / 2 - 303, T = NPIXEL_Y / 2 - 214;
    }
    void TearDown() override {
        Nchw_Free_Objects();
        Nchw_Set_Object_Tables({});
        SheetTest::TearDown();
    }
    static void Fill(int kind, int n) {
        Nchw_Alloc_Objects(kind, n);
        for (int i = 1; i <= n; i++) Nchw_Add_Object(kind, i, "  Position  ");
    }
    static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }
    static std::string Click(int x, int y) { return "press " + At(x, y) + "release " + At(x, y); }
    std::string Ok() const { return Click(L + 461 + 8, T + 39 + 8); }
    std::string Cancel() const { return Click(L + 399 + 8, T + 39 + 8); }
    std::string Button(int x) const { return Click(L + x + 20, T + 39 + 8); }
    // The baseline point of the list entry of index i (list at 11, 71; columns of 20).
    int Tx(int i) const { return L + 11 + 30 + (i / 20) * Nchw_Object_Column_Width(); }
    int Ty(int i) const { return T + 71 + 16 + (i % 20) * 16; }
    static std::vector<int> Numbers(const int* a) {
        std::vector<int> v;
        if (a) v.assign(a + 1, a + 1 + a[0]);
        return v;
    }
    static int* Array(const std::vector<int>& v) {
        int* a = static_cast<int*>(std::malloc(sizeof(int) * (v.size() + 1)));
        a[0] = int(v.size());
        for (size_t i = 0; i < v.size(); i++) a[i + 1] = v[i];
        return a;
    }
};

TEST_F(ObjectSelection, TablesTextsAndLookUp) {
    Fill(3, 2);
    Nchw_Add_Object(3, 7, "too many"); // full
    ASSERT_EQ(Nchw_Object_Count(3), 2);
    EXPECT_STREQ(Nchw_Object_Entries(3)[0].text, "1: Position");
    Nchw_Alloc_Objects(4, 1);
    Nchw_Add_Object(4, 12345, "a name far longer than thirty characters");
    EXPECT_STREQ(Nchw_Object_Entries(4)[0].text, "12345: a name far longer than ");
    int index = -1;
    EXPECT_EQ(Nchw_Find_Object(2, 3, &index), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(Nchw_Find_Object(5, 3, &index), 0);
    EXPECT_EQ(Nchw_Find_Object(1, 10, &index), 0);
    // Kind 9 has a table too; kind 10 is out of range.
    Fill(9, 3);
    EXPECT_EQ(Nchw_Object_Count(9), 3);
    Nchw_Alloc_Objects(10, 5);
    Nchw_Add_Object(10, 1, "x");
    EXPECT_EQ(Nchw_Object_Count(10), 0);
    // The tables are the editor's host object tables.
    EXPECT_EQ(Nchw_Object_Tables().count(9), 3);
    EXPECT_EQ(Nchw_Object_Tables().number_at(3, 1), 2);
}

TEST_F(ObjectSelection, ApplyDropsUnknownNumbersAndKeepsASelectionWhileTheTableIsEmpty) {
    Fill(2, 5);
    int* s = Nchw_Apply_Object_Selection(Array({4, 99, 2}), 2);
    EXPECT_EQ(Numbers(s), (std::vector<int>{2, 4})); // table order, 99 dropped
    std::free(s);
    EXPECT_EQ(Nchw_Apply_Object_Selection(Array({99}), 2), nullptr);
    // Kind 9, and every kind whose table is empty, keeps what it holds.
    int* keep = Array({3, 8});
    EXPECT_EQ(Nchw_Apply_Object_Selection(keep, 9), keep);
    EXPECT_EQ(Numbers(keep), (std::vector<int>{3, 8}));
    Nchw_Alloc_Objects(6, 10);
    EXPECT_EQ(Nchw_Apply_Object_Selection(keep, 6), keep);
    EXPECT_EQ(Numbers(keep), (std::vector<int>{3, 8}));
    std::free(keep);
}

TEST_F(ObjectSelection, NoObjectsGiveTheMessageAndNone) {
    int before = plat::Message_Count();
    int* current = Array({1});
    EXPECT_EQ(Nchw_Object_Selection(1, "Positionen", current), nullptr);
    EXPECT_EQ(plat::Message_Count(), before + 1);
    EXPECT_EQ(Nchw_Object_Selection(10, "x", current), nullptr);
    std::free(current);
}

TEST_F(ObjectSelection, FortyFiveObjectsStandInThreeColumnsOfTwentyTwentyAndFive) {
    Fill(1, 45);
    bool probed = false;
    uint32_t ticked = 0, plain = 0, beyond = 0, col3 = 0;
    int idx40 = 40, idx44 = 44, idx45 = 45;
    static std::function<void()> probe;
    probe = [&] {
        if (probed) return;
        probed = true;
        // 45 objects, one selected: the 41st (index 40) opens the third column, index 44 is
        // its last; no entry below it.
        ticked = plat::Gfx_Pixel(Tx(0) - 17, Ty(0) + 2);
        plain = plat::Gfx_Pixel(Tx(1) - 17, Ty(1) + 2);
        col3 = plat::Gfx_Pixel(Tx(idx44) - 17, Ty(idx44) + 2);
        beyond = plat::Gfx_Pixel(Tx(idx45) - 17, Ty(idx45) + 2);
        (void)idx40;
    };
    Set_CallSometimesFunc_to_PS([] { probe(); });
    Script("sleep 300\n" + Cancel());
    int* current = Array({1});
    int* r = Nchw_Object_Selection(1, "Positionen", current);
    EXPECT_EQ(r, current); // cancel: the caller's array
    EXPECT_EQ(Nchw_Object_Columns(), 3);
    ASSERT_TRUE(probed);
    EXPECT_EQ(ticked, uint32_t(0xA0E080));  // 160, 224, 128
    EXPECT_EQ(plain, uint32_t(0xFFFBF0));   // 255, 251, 240
    EXPECT_EQ(col3, uint32_t(0xFFFBF0));    // the fifth of the third column is there
    EXPECT_NE(beyond, uint32_t(0xA0E080));
    // The text widths: the column is the widest text + 30.
    EXPECT_EQ(Nchw_Object_Column_Width(), Nchw_Object_Text_Width(1) + 30);
    std::free(r);
    Set_CallSometimesFunc_to_PS(nullptr);
    probe = nullptr;
}

TEST_F(ObjectSelection, AllNoneInvertAndOk) {
    struct Case {
        std::vector<int> buttons;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        {{9}, {1, 2, 3, 4, 5}},            // alle auswählen
        {{9, 143}, {}},                    // alle abwählen: OK gives none
        {{269}, {1, 3, 5}},                // invertieren of {2, 4}
        {{143, 269}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        Fill(0, 5);
        std::string s = "sleep 100\n";
        for (int b : c.buttons) s += Button(b) + "sleep 100\n";
        Script(s + Ok());
        int* r = Nchw_Object_Selection(0, "Positionen", Array({2, 4}));
        EXPECT_EQ(Numbers(r), c.want);
        if (c.want.empty()) { EXPECT_EQ(r, nullptr); }
        std::free(r);
    }
}

TEST_F(ObjectSelection, ADraggedRectangleTogglesWhatItCoversAndAClickOneEntry) {
    Fill(0, 30);
    // Open once to learn the column width (cancel).
    Script("");
    std::free(Nchw_Object_Selection(0, "Positionen", nullptr));
    // A rectangle over the entries 0 to 2 of the first column and 20 to 22 of the second.
    int x0 = Tx(0) - 10, y0 = Ty(0) - 6, x1 = Tx(20) + 5, y1 = Ty(2) - 2;
    Script("sleep 100\ndrag " + std::to_string(x0) + " " + std::to_string(y0) + " " +
           std::to_string(x1) + " " + std::to_string(y1) + " 6\nsleep 100\n" +
           // a click on entry 5 toggles it alone
           Click(Tx(5) + 3, Ty(5) - 3) + "sleep 100\n" + Ok());
    int* r = Nchw_Object_Selection(0, "Positionen", Array({1}));
    // 1 (index 0) was selected and is toggled off.
    EXPECT_EQ(Numbers(r), (std::vector<int>{2, 3, 6, 21, 22, 23}));
    std::free(r);
}

TEST_F(ObjectSelection, CancelKeepsTheCallersArrayButTheTableKeepsItsFlags) {
    Fill(0, 4);
    int* current = Array({1, 3});
    Script("sleep 100\n" + Button(9) + "sleep 100\n" + Cancel());
    int* r = Nchw_Object_Selection(0, "Positionen", current);
    EXPECT_EQ(r, current);
    EXPECT_EQ(Numbers(r), (std::vector<int>{1, 3}));
    for (int i = 0; i < 4; i++) EXPECT_EQ(Nchw_Object_Entries(0)[i].selected, 1);
    std::free(r);
    // The centre is remembered.
    int cx, cy;
    Nchw_Object_Sheet_Centre(&cx, &cy);
    EXPECT_EQ(cx, L + 303);
    EXPECT_EQ(cy, T + 214);
}

} // namespace
