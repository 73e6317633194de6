#include "vemoextr/editors/nchwsel.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/dialog/textinput.h"

#include "vemowin/gfx.h"
#include "vemowin/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Selection : ::testing::Test {
    void SetUp() override {
        Einw_Free_Lists();
        Nchw_Selection() = NchwSelectionState{};
        plat::Input_Reset();
    }
    void TearDown() override {
        Einw_Free_Lists();
        Nchw_Selection() = NchwSelectionState{};
        plat::Input_Reset();
    }
    // Load cases 1..n; the first of a permanent action, the others variable.
    void load_cases(int n) {
        EditorEinwirkung* g = Einw_New_Einwirkung();
        g->id = g->number = 1, g->kind = 1, g->subkind = 1;
        EditorEinwirkung* q = Einw_New_Einwirkung();
        q->id = q->number = 2, q->kind = 2, q->subkind = 1;
        for (int i = 1; i <= n; i++) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->id = l->number = i;
            l->action = i == 1 ? g : q;
            Einw_Copy_Name(l->name, "LF", 24);
        }
        Einw_Transfer_Model(0);
    }
    static LastfallEntry& lc(int i) { return Einw_Tables().load_cases.entries[static_cast<size_t>(i)]; }
    // The text position of an entry of the list drawn at (0, 0).
    static void position(int index, int* tx, int* ty) {
        const NchwSelectionState& s = Nchw_Selection();
        *tx = 30 + (index / s.rows_per_column) * s.column_width;
        *ty = 21 + (index % s.rows_per_column) * 16;
    }
    static int width(int i) { return Text_Pixel_Width_in_Font(lc(i).label, 4096); }
};

TEST_F(Selection, SymbolClickChangesOnlyTheUnfavourableFlag) {
    load_cases(2);
    Nchw_Selection().symbols = 1;
    lc(0).take_part = 1;
    int tx, ty;
    position(0, &tx, &ty);
    int x = tx + width(0) + 10;
    Nchw_Draw_Selection(0, 0, x, ty, x, ty);
    EXPECT_EQ(lc(0).take_part, 1);
    EXPECT_EQ(lc(0).unfavourable, 0);
    // A click on the label toggles the entry and leaves the symbol.
    Nchw_Draw_Selection(0, 0, tx + 2, ty, tx + 2, ty);
    EXPECT_EQ(lc(0).take_part, 0);
    EXPECT_EQ(lc(0).unfavourable, 0);
    EXPECT_EQ(lc(1).take_part, 0);
    // Rule index 3: no symbols, a click there changes nothing.
    Nchw_Selection().rule_index = 3;
    Nchw_Draw_Selection(0, 0, x, ty, x, ty);
    EXPECT_EQ(lc(0).unfavourable, 0);
    EXPECT_EQ(lc(0).take_part, 0);
}

TEST_F(Selection, DragAcrossTwoColumnsTogglesWhatItTouches) {
    load_cases(4);
    Nchw_Selection().rows_per_column = 2;
    Nchw_Selection().column_width = 120;
    int tx1, ty1, tx3, ty3;
    position(1, &tx1, &ty1);
    position(3, &tx3, &ty3);
    Nchw_Draw_Selection(0, 0, tx1, ty1, tx3 + 5, ty3);
    std::vector<int> got;
    for (int i = 0; i < 4; i++)
        got.push_back(lc(i).take_part);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(Selection, InvertAllAndNone) {
    load_cases(5);
    lc(0).take_part = lc(2).take_part = lc(4).take_part = 1;
    Nchw_Invert_Selection();
    std::vector<int> got;
    for (int i = 0; i < 5; i++)
        got.push_back(lc(i).take_part);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 0, 1, 0}));
    Nchw_Select_All();
    EXPECT_EQ(lc(0).take_part + lc(4).take_part, 2);
    Nchw_Deselect_All();
    EXPECT_EQ(lc(1).take_part, 0);
}

TEST_F(Selection, AShortPressCountsAsAClick) {
    load_cases(3);
    int tx, ty;
    position(1, &tx, &ty);
    plat::Input_Push_Mouse(QRN_EV_LEFT_DOWN, tx + 1, ty);
    plat::Input_Push_Mouse(QRN_EV_MOUSE_MOVE, tx + 6, ty + 5);
    plat::Input_Push_Mouse(QRN_EV_LEFT_UP, tx + 6, ty + 5);
    Get_Mouse_Event(); // the press, as the sheet reads it
    Nchw_Editor_Drag(0, 0, 400, 300);
    EXPECT_EQ(lc(1).take_part, 1);
    EXPECT_EQ(lc(0).take_part + lc(2).take_part, 0);
}

TEST_F(Selection, PixelProbesOfSelectedAndUnselectedEntries) {
    Init_Grafik_Mode();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    load_cases(2);
    lc(0).take_part = 1;
    Nchw_Draw_Selection(100, 100, -1, -1, -1, -1);
    int tx, ty;
    position(0, &tx, &ty);
    // The selected entry's box in its colour, the unselected one's in the background colour.
    EXPECT_EQ(plat::Gfx_Pixel(100 + tx - 18, 100 + ty - 10), 0xA0E080u);
    position(1, &tx, &ty);
    EXPECT_EQ(plat::Gfx_Pixel(100 + tx - 18, 100 + ty - 10), 0xFFFBF0u);
}

} // namespace
