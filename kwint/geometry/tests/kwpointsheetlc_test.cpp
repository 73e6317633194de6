// The individual point sheet of the folded plate while a load case is current: its second
// button edits the point's loads, its third the point's support displacement, each one undo
// step; "verschieben" moves the point through the move sheet; the model tree's open click shows
// the sheet where a plain click toggles the selection.
#include <string>

#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwpointedit.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/loads/kwpload.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwdispl.h"
#include "kwint/positions/kwdisplpick.h"
#include "kwint/positions/tests/script_events.h"
#include "vemoextr/editors/einwedit.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

class PointSheetLoadCase : public LineTest {
  protected:
    int lc = 0;
    Model_Point* p = nullptr;
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Init_Support_Displacements();
        Clear_Undo_Files();
        Delete_All_Point_Loads();
        Einw_Free_Lists();
        lc = Einw_New_Host_Lastfall(0, "Verkehr", 1);
        Display() = Display_Defaults();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Reset_Viewport_Stack();
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        p = Create_Point(1, 2, 3);
        p->number = 4;
        p->px = 300, p->py = 200;
        Set_Point_Visible(p);
        Add_Points_To_Model_Tree(Tree_Point, nullptr, nullptr); // no tree of an earlier test
    }
    void TearDown() override {
        Clear_Selection_List();
        Delete_All_Point_Loads();
        Delete_All_Displacements();
        Einw_Free_Lists();
        Display() = Display_Defaults();
        Chooser() = Loadcase_Chooser();
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    void Current_Load_Case() {
        Chooser().display_mode = 1;
        Chooser().current_id = lc;
        Chooser().load_image_key = lc;
    }
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
};

} // namespace

// Button 2 opens the point-load sheet (not the mesh density), button 3 the displacement sheet;
// the values typed end in records of the current load case at the point, one undo step each.
TEST_F(PointSheetLoadCase, TheSecondAndThirdButtonsEditTheLoadsAndTheDisplacement) {
    ASSERT_EQ(Problem_Class(), Class_Faltwerk);
    Current_Load_Case();
    const int lw = 298, lh = 263; // the folded plate's point-load sheet, six fields
    const int dw = 304, dh = 283; // its displacement sheet
    Script("sheet Individueller Punkt\nclick \"Knotenlasten im aktuellen Lastfall\"\n"
           "sheet Punktlasten\n" +
           Type_Into(X0(lw) + 60, Y0(lh) + 49 + 26 * 2, "-12") + Click(X0(lw) + lw - 24, Y0(lh) + lh - 24) +
           "sleep 200\n" + Click(X0(272) + 8 + 36 * 2 + 14, Y0(355) + 55) + // the third button
           "sheet Auflagerzwangsverformungen\n" +
           Type_Into(X0(dw) + 60, Y0(dh) + 159, "2") + "click \"OK\"\nclick \"Ende\"\n");
    Edit_Individual_Point(p);
    ASSERT_EQ(Count_Point_Loads(), 1);
    const Point_Load* load = First_Point_Load();
    EXPECT_EQ(load->point, p);
    EXPECT_EQ(load->value[2], -12);
    EXPECT_EQ(load->value[0], 0);
    ASSERT_EQ(Count_All_Displacements(), 1);
    const Support_Displacement* d = First_Support_Displacement();
    EXPECT_EQ(d->point, p);
    EXPECT_EQ(d->loadcase_id, lc);
    EXPECT_EQ(d->vr, 2);
    EXPECT_EQ(d->vt, 0);
    // The mesh density was not edited.
    EXPECT_TRUE(!p->generation || (p->generation->fix_point == 0 && p->generation->fix_star == 0));
    EXPECT_EQ(Undo_State().stored, 2);
    EXPECT_STREQ(Undo_State().texts[0], "Belastung eines Punktes bearbeiten");
    EXPECT_STREQ(Undo_State().texts[1], "St\x81tzenverschiebung eines Punktes bearbeiten");
}

// "verschieben": the move sheet titled "Punkt verschieben", its numeric way with (4, 0, -1):
// the point only is moved, in one undo step under that title.
TEST_F(PointSheetLoadCase, TheMoveButtonMovesThePointByTheTypedVector) {
    Model_Point* other = Create_Point(7, 7, 7);
    const int x0 = X0(155), y0 = Y0(170);
    Script("sheet Individueller Punkt\nclick \"verschieben\"\nsheet Punkt verschieben\n"
           "click \"numerisch\"\nsheet verschieben\n" +
           Type_Into(x0 + 70, y0 + 43, "4") + Type_Into(x0 + 70, y0 + 73, "0") +
           Type_Into(x0 + 70, y0 + 103, "-1") + "click \"OK\"\n");
    Edit_Individual_Point(p);
    EXPECT_DOUBLE_EQ(p->X, 5);
    EXPECT_DOUBLE_EQ(p->Y, 2);
    EXPECT_DOUBLE_EQ(p->Z, 2);
    EXPECT_DOUBLE_EQ(other->X, 7);
    EXPECT_DOUBLE_EQ(other->Z, 7);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Punkt verschieben");
}

// The tree item's open click shows the individual sheet and keeps the selection; the plain click
// selects the point and shows no sheet.
TEST_F(PointSheetLoadCase, TheTreeOpensTheSheetOrTogglesTheSelection) {
    const int shown = plat::Sheet_Activation_Count("Individueller Punkt");
    Script("sheet Individueller Punkt\nclick \"Ende\"\n");
    Tree_Point_Action(p, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    EXPECT_EQ(p->selection, nullptr);
    Tree_Point_Action(p, 0);
    EXPECT_NE(p->selection, nullptr);
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    EXPECT_EQ(Undo_State().stored, 0);
}
