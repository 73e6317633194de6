// Line loads picked and selected: one force arrow's component by a click in the 3D view, the
// whole load in plane mode, the rubber band's redraw start, the double click's sheets, the
// deletion per component and per load, the tree items and texts, and the entries made anew
// after plane editing.
#include "kwint/loads/kwlloadpick.h"

#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwtree.h"
#include "kwint/geometry/kwlinegeo.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwlloadview.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/kwploadview.h"
#include "kwint/loads/tests/view_fixture.h"
#include "kwint/positions/tests/script_events.h"
#include "vemogrft/treeview.h"

namespace {

class LineLoadPick : public LoadViewTest {
  protected:
    void SetUp() override {
        LoadViewTest::SetUp();
        // Looking along +Y onto the X-Z plane: the Z arrows stand upright on the screen.
        const double E[3] = {2, -40, 0}, T[3] = {2, 0, 0};
        const double lo[3] = {-0.5, 0, -1.5}, hi[3] = {4.5, 0, 1.5};
        Look(E, T, lo, hi);
    }
    // qX = 2 and qZ = -10 kN/m on a new 4 m line along X.
    Line_Load* Two_Forces() {
        Line_Load* l = New_Line_Load();
        l->line = Line(0, 0, 4, 0);
        l->start[0] = l->end[0] = 2;
        l->start[2] = l->end[2] = -10;
        Set_Line_Load_Flags(l);
        return l;
    }
    // The middle pixel of the qZ arrow at station j (the base 0.1, the tail 1.1 m along +Z).
    void Z_Arrow_Middle(Line_Load* l, int j, int* x, int* y) {
        const double* p = Line_Load_Station(l, 3, j);
        *x = int((p[Force_Pix_Base] + p[Force_Pix_Tail]) / 2);
        *y = int((p[Force_Pix_Base + 1] + p[Force_Pix_Tail + 1]) / 2);
    }
};

} // namespace

TEST_F(LineLoadPick, AClickOnAForceArrowSelectsThatComponentOnly) {
    Line_Load* l = Two_Forces();
    Build_Model_Tree();
    ASSERT_NE(l->tree_item, nullptr);
    Draw_3D(Queue_Draw_Line_Loads);
    ASSERT_GT(l->stations, 0);
    int x, y;
    Z_Arrow_Middle(l, 5, &x, &y);
    // Independently: the arrow runs between the projections of (x, 0, 0.1) and (x, 0, 1.1).
    int bx, by, tx, ty;
    Pixel_Of(4.0 * 5 / l->stations, 0, 0.1, &bx, &by);
    Pixel_Of(4.0 * 5 / l->stations, 0, 1.1, &tx, &ty);
    EXPECT_NEAR(x, (bx + tx) / 2, 1);
    EXPECT_NEAR(y, (by + ty) / 2, 1);
    EXPECT_EQ(Pick_Object_At(x, y), 1);
    EXPECT_NE(l->selection[2], nullptr);
    EXPECT_EQ(l->selection[0], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 1);
    EXPECT_NE(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(Line_Load_Pick_Kind(3), l->selection[2]->kind);
    // The partial redraw drew the arrow red.
    EXPECT_EQ(plat::Gfx_Pixel(x, y), 0xFF0000u);
    // A second click: deselected, the item unchecked.
    EXPECT_EQ(Pick_Object_At(x, y), 1);
    EXPECT_EQ(l->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    EXPECT_EQ(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), 0x0000FFu);
    // Line loads not selectable: the click is not taken.
    Display().s[Disp_Select_Load_Images] = 0;
    EXPECT_EQ(Pick_Object_At(x, y), 0);
    Display().s[Disp_Select_Load_Images] = 1;
    Deactivate_Model_Tree();
}

TEST_F(LineLoadPick, InPlaneModeOneClickSelectsTheWholeLoad) {
    Line_Load* l = Two_Forces();
    l->line->in_plane = 1;
    Set_View_Mode(2);
    Set_View_Extents(-1, -1, 5, 5);
    Fit_View_Scale();
    Clear_Screen();
    Draw_Plane_Line_Loads();
    double c[3];
    Get_Line_Centre(l->line, &c[0], &c[1], &c[2]);
    int x, y;
    World_To_Pixel(c[0], c[1], &x, &y);
    EXPECT_EQ(Pick_Object_At(x + 8, y + 3), 1);
    EXPECT_NE(l->selection[4], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 1); // one entry, not one per component
    // Deselect all in plane mode: the plane view is redrawn, nothing stays selected.
    Deselect_All_Line_Loads();
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    // Delete in plane mode: the whole record goes.
    Select_All_Line_Loads();
    EXPECT_EQ(Count_Selected_Line_Loads(), 1);
    Delete_Selected_Line_Loads(0);
    EXPECT_EQ(Count_Line_Loads(), 0);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
}

TEST_F(LineLoadPick, ADeletedRecordsQueuedDrawingIsNotRun) {
    Line_Load* l = Two_Forces();
    Draw_3D(Queue_Draw_Line_Loads);
    Delete_Line_Load(l);
    Clear_Screen();
    Flush_Draw_Queue(nullptr);
    EXPECT_EQ(Count_Colour(0x0000FFu), 0);
}

TEST_F(LineLoadPick, DeletingASelectedMomentIn3DLeavesTheForces) {
    Line_Load* l = Two_Forces();
    l->start[3] = l->end[3] = 3;
    Set_Line_Load_Flags(l);
    Draw_3D(Queue_Draw_Line_Loads);
    Set_Pick_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    EXPECT_EQ(Count_Selected_Line_Loads(), 3);
    // The redraw starts at a component of smallest depth.
    double least = 1e30;
    for (int k = 0; k < 4; ++k)
        if (l->present[k] && l->depth[k] < least) least = l->depth[k];
    ASSERT_NE(Line_Load_Redraw_Start(), nullptr);
    EXPECT_EQ(Draw_Queue_Key(Line_Load_Redraw_Start()), least);
    // Only the moment stays selected, then goes.
    Deselect_All_Line_Loads();
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    Select_Object(Line_Load_Pick_Kind(4), l);
    Add_Selected_Line_Load_Entries(1);
    Delete_Selected_Line_Loads(0);
    ASSERT_EQ(Count_Line_Loads(), 1);
    EXPECT_EQ(l->present[3], 0);
    EXPECT_EQ(l->start[3], 0);
    EXPECT_EQ(l->present[0], 1);
    EXPECT_EQ(l->present[2], 1);
    EXPECT_EQ(l->start[2], -10);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
}

TEST_F(LineLoadPick, DeselectAllWithNothingSelectedDrawsNothing) {
    Line_Load* l = Two_Forces();
    Draw_3D(Queue_Draw_Line_Loads);
    // A mark where the diagram is: a redraw would paint over it.
    int x, y;
    Z_Arrow_Middle(l, 5, &x, &y);
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Deselect_All_Line_Loads();
    EXPECT_EQ(Count_Colour(0x00FF00u), NPIXEL_X * NPIXEL_Y);
    // With one selected the region is redrawn.
    Select_All_Line_Loads();
    EXPECT_EQ(Count_Selected_Line_Loads(), 2);
    pxFgc(Nearest_RGB_Color(0, 255, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Deselect_All_Line_Loads();
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    EXPECT_EQ(plat::Gfx_Pixel(x, y), 0x0000FFu);
}

TEST_F(LineLoadPick, DoubleClicksOpenTheSheetTheSpecialSymbolsWithStabsonderlasten) {
    Application(104);
    Line_Load* l = New_Line_Load();
    l->line = Line(0, 0, 4, 0);
    l->start[2] = l->end[2] = -10;
    l->gamma = 25;
    Set_Line_Load_Flags(l);
    ASSERT_EQ(l->present[4], 1);
    Draw_3D(Queue_Draw_Line_Loads);
    // The symbol at the line's middle (2, 0, 0).
    int x, y;
    Pixel_Of(2, 0, 0, &x, &y);
    const int lx = NPIXEL_X / 2 - 465 / 2, ly = NPIXEL_Y / 2 - 293 / 2;
    const int sx = NPIXEL_X / 2 - 584 / 2, sy = NPIXEL_Y / 2 - 324 / 2;
    auto ok = [](int x0, int y0, int w, int h) { return Click(x0 + w - 24, y0 + h - 24); };
    // The special symbol: "Stabsonderlasten" comes at once; gamma 30 typed there.
    Script("sheet Stabsonderlasten\n" + Type_Into(sx + 80 + 10, sy + 50 + 9, "30") +
           ok(sx, sy, 584, 324) + ok(lx, ly, 465, 293));
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(x, y), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(l->gamma, 30);
    // A force arrow: the line-load sheet alone (confirmed unchanged).
    Draw_3D(Queue_Draw_Line_Loads);
    int ax, ay;
    Z_Arrow_Middle(l, 1, &ax, &ay);
    Script("sheet Linienlasten\n" + ok(lx, ly, 465, 293));
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Pick_Object_At(ax, ay), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(l->gamma, 30);
    EXPECT_EQ(l->start[2], -10);
}

TEST_F(LineLoadPick, TreeTextsAndItemsOfTheCurrentLoadCase) {
    Line_Load* l = Two_Forces();
    char text[320];
    Line_Load_Tree_Text(l, text, sizeof text);
    const std::string head = "... auf Linie " + std::to_string(Get_Line_Ext_Number(l->line)) + ": ";
    EXPECT_EQ(std::string(text), head + " qX=2.00 kN/m  qZ=-10.00 kN/m ");
    l->constant = 0;
    l->end[2] = -4;
    l->start[3] = 1, l->end[3] = 2;
    Set_Line_Load_Flags(l);
    Line_Load_Tree_Text(l, text, sizeof text);
    EXPECT_EQ(std::string(text), head + " qXa=2.00 kN/m  qXe=2.00 kN/m  qZa=-10.00 kN/m "
                                        " qZe=-4.00 kN/m  mla=1.00 kNm/m  mle=2.00 kNm/m ");
    Build_Model_Tree();
    TreeViewItem* folder = Model_Tree_Folder(Tree_Line_Loads);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    Line_Load* other = New_Line_Load();
    other->line = Line(0, 1, 4, 1);
    other->start[2] = other->end[2] = 1;
    other->loadcase = lc->id + 1;
    Set_Line_Load_Flags(other);
    Rebuild_Line_Load_Tree();
    EXPECT_EQ(noOfTreeViewElementChildren(folder), 1);
    // The item's action: every present component selected, then all deselected.
    Edit_Line_Load_Image(l, 0);
    EXPECT_EQ(Count_Selected_Line_Loads(), 3);
    EXPECT_NE(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    int count = 0;
    Line_Load** selected = Get_Selected_Line_Loads(&count);
    ASSERT_EQ(count, 1); // one record, however many components
    EXPECT_EQ(selected[0], l);
    delete[] selected;
    Edit_Line_Load_Image(l, 0);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    EXPECT_EQ(getTreeViewItemData(l->tree_item)->flags & Tree_Checked, 0);
    Deactivate_Model_Tree();
}

TEST_F(LineLoadPick, AfterPlaneEditingTheWholeLoadsAreSelectedPerComponent) {
    Line_Load* l = Two_Forces();
    Point_Load* p = New_Point_Load();
    p->point = Point_At(0, 0);
    p->value[2] = 5, p->value[0] = 1;
    Set_Point_Load_Flags(p);
    // Whole-load entries of plane mode.
    Set_View_Mode(2);
    Select_Object(Line_Load_Pick_Kind(5), l);
    Add_Selected_Line_Load_Entries(1);
    Select_Object(Point_Load_Pick_Kind(0), p);
    Add_Selected_Point_Load_Entries(1);
    Set_View_Mode(0);
    Reselect_Line_Loads();
    EXPECT_EQ(l->selection[4], nullptr);
    EXPECT_NE(l->selection[0], nullptr);
    EXPECT_NE(l->selection[2], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 2);
    EXPECT_NE(p->selection[0], nullptr);
    EXPECT_NE(p->selection[2], nullptr);
    EXPECT_EQ(p->selection[1], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 2);
    // Split: the same per component from whole-load entries.
    Deselect_All_Line_Loads();
    Select_Object(Line_Load_Pick_Kind(5), l);
    Add_Selected_Line_Load_Entries(1);
    Split_Whole_Line_Load_Selections();
    EXPECT_EQ(l->selection[4], nullptr);
    EXPECT_EQ(Count_Selected_Line_Loads(), 2);
    Deselect_All_Line_Loads();
    Deselect_All_Point_Loads();
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    // The plane frame selects per component in plane editing: its My entry stays.
    Application(220);
    p->value[4] = 3;
    Set_Point_Load_Flags(p);
    Select_Object(Point_Load_Pick_Kind(4), p);
    Add_Selected_Point_Load_Entries(1);
    Reselect_Line_Loads();
    EXPECT_NE(p->selection[4], nullptr);
    EXPECT_EQ(p->selection[0], nullptr);
    EXPECT_EQ(Count_Selected_Point_Loads(), 1);
    Free_Selection();
}
