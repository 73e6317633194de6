// The point sheets: the numeric rows and their end, the points of plane mode at local z = 0,
// creation by mouse (right clicks go on), the number, name and coordinates of a point, and the
// frame node table's round trip with the points that members hold.
#include "kwint/geometry/kwpointsheet.h"

#include <cmath>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwtree.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwpointedit.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

namespace {

class PointSheets : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Add_Points_To_Model_Tree(Tree_Point, nullptr, nullptr); // no tree of an earlier test
    }
    void TearDown() override {
        Set_View_Mode(0);
        Set_Active_Plane_Origin(0, 0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // Plane editing of the wall plane X = 3 (normal +X, local z along -X).
    void Enter_Wall_Plane() {
        Model_Plane* p = New_Plane();
        p->a = 1, p->b = 0, p->c = 0, p->d = 3, p->sign = 1;
        Activate_Plane(p, 0);
        Set_View_Mode(2);
        Pixel_Scale(100, 100);
    }
    static std::string Click(int x, int y, bool right = false) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + (right ? "rpress " : "press ") + at +
               (right ? "rrelease " : "release ") + at;
    }
    // A number typed into a cell of the table (its editor opens with the press).
    static std::string Cell(int x, int y, const std::string& value) {
        std::string s = "press " + std::to_string(x) + " " + std::to_string(y) + "\nrelease " +
                        std::to_string(x) + " " + std::to_string(y) + "\nsleep 250\n";
        for (int k = 0; k < 10; ++k)
            s += "key 8\n";
        for (char c : value)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\n";
    }
};

// The last row ends the list when its number is 0; a 0 before another row is a point's number.
TEST_F(PointSheets, NumericRowsStopAtALastRowNumberedZero) {
    New_Point_Row rows[3];
    rows[0].number = 0;
    EXPECT_EQ(Create_Points_From_Rows(rows, 1), 0);
    EXPECT_EQ(Count_Points(), 0);
    rows[0].c[0] = 1, rows[0].c[1] = 2, rows[0].c[2] = 3, rows[0].name = "Ecke";
    rows[1].number = 7;
    rows[2].number = 0;
    EXPECT_EQ(Create_Points_From_Rows(rows, 3), 2);
    ASSERT_EQ(Count_Points(), 2);
    const Model_Point* first = First_Point();
    EXPECT_EQ(first->number, 0);
    EXPECT_EQ(first->X, 1);
    EXPECT_EQ(first->Y, 2);
    EXPECT_EQ(first->Z, 3);
    EXPECT_EQ(std::string(first->name), "Ecke                ");
    EXPECT_EQ(first->next->number, 7);
}

// In plane mode the rows are plane coordinates: the points lie in the plane (X = 3), at local
// z = 0, whatever the plane's position.
TEST_F(PointSheets, InPlaneModeThePointsLieInTheActivePlane) {
    Enter_Wall_Plane();
    New_Point_Row rows[2];
    rows[0].number = 1, rows[0].c[0] = 2, rows[0].c[1] = 5, rows[0].c[2] = 9;
    rows[1].number = 2, rows[1].c[0] = -1, rows[1].c[1] = 0.5;
    ASSERT_EQ(Create_Points_From_Rows(rows, 2), 2);
    for (const Model_Point* p = First_Point(); p; p = p->next) {
        EXPECT_NEAR(p->X, 3, 1e-12);
        EXPECT_EQ(p->vz, 0);
        EXPECT_EQ(p->in_plane, 1);
        double x, y, z;
        Global_To_Plane_Coords(p->X, p->Y, p->Z, &x, &y, &z);
        EXPECT_NEAR(x, p->vx, 1e-9);
        EXPECT_NEAR(y, p->vy, 1e-9);
        EXPECT_NEAR(z, 0, 1e-9);
    }
    // The wall's local y is the global Z upwards: y = 5 is Z = 5.
    EXPECT_NEAR(First_Point()->Z, 5, 1e-9);
}

TEST_F(PointSheets, TheNumericSheetByScriptIsOneUndoStepCancelNone) {
    // The sheet's table 10, 60 from its corner, the first time round the screen's centre.
    const int x0 = NPIXEL_X / 2 - 264, y0 = NPIXEL_Y / 2 - 137;
    const int tx = x0 + 10, ty = y0 + 60;
    // Column edges: number 5 characters (56 pixels), then 8 (80 pixels) each.
    Script("sheet Neue Punkte erzeugen\n" + Cell(tx + 80, ty + 8, "4") + "click \"OK\"\n");
    Create_Points_Numerically();
    ASSERT_EQ(Count_Points(), 1) << Log();
    EXPECT_EQ(First_Point()->number, 1); // the next free number
    EXPECT_DOUBLE_EQ(First_Point()->X, 4);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Punkte numerisch erzeugen");
    Script("sheet Neue Punkte erzeugen\n" + Cell(tx + 80, ty + 8, "6") + "click \"Abbrechen\"\n");
    Create_Points_Numerically();
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(Undo_State().stored, 1);
}

// A point typed onto a point that is there is made, and the box names both (the data-state
// check's "gleiche Koordinaten"); one beside it is made without a word.
TEST_F(PointSheets, APointTypedOntoAnotherIsNamed) {
    const int x0 = NPIXEL_X / 2 - 264, y0 = NPIXEL_Y / 2 - 137;
    const int tx = x0 + 10, ty = y0 + 60;
    Model_Point* there = Create_Point(4, 0, 0);
    there->number = 7;
    Script("sheet Neue Punkte erzeugen\n" + Cell(tx + 80, ty + 8, "4.2") + "click \"OK\"\n");
    Create_Points_Numerically();
    ASSERT_EQ(Count_Points(), 2) << Log();
    EXPECT_EQ(Log().find("Hinweis 1403"), std::string::npos) << Log();
    Script("sheet Neue Punkte erzeugen\n" + Cell(tx + 80, ty + 8, "4") + "click \"OK\"\n");
    Create_Points_Numerically();
    ASSERT_EQ(Count_Points(), 3) << Log();
    EXPECT_NE(Log().find("Hinweis 1403"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Die Punkte 7 und 9 haben die gleichen Koordinaten"), std::string::npos) << Log();
}

// Right clicks go on, the left click makes its point and ends; a click on a point asks.
TEST_F(PointSheets, RightClicksKeepCreatingPoints) {
    Set_View_Mode(2);
    Pixel_Scale(100, 100); // plane (0, 0) at pixel (100, 100), 100 pixels per metre
    int x, y;
    World_To_Pixel(1, 1, &x, &y);
    Script(Click(x, y, true) + Click(x + 100, y, true) + Click(x + 200, y));
    Create_Points_Manually();
    ASSERT_EQ(Count_Points(), 3) << Log();
    EXPECT_NEAR(Get_Point_By_Index(2)->vx, 3, 1e-9);
    EXPECT_EQ(Undo_State().stored, 1);
    // On an existing point: the question, "no" ends; Esc at once leaves no step.
    plat::Message_Push_Answer(0);
    Script(Click(x, y));
    Create_Points_Manually();
    EXPECT_EQ(Count_Points(), 3);
    EXPECT_NE(Log().find("bereits ein Punkt!"), std::string::npos);
    EXPECT_EQ(Undo_State().stored, 1);
    Script("key 27\n");
    Create_Points_Manually();
    EXPECT_EQ(Undo_State().stored, 1);
    // Outside plane mode nothing happens.
    Set_View_Mode(0);
    Script(Click(x, y));
    Create_Points_Manually();
    EXPECT_EQ(Count_Points(), 3);
}

// A number another point has is taken, with the message; cancel keeps the point.
TEST_F(PointSheets, ATakenNumberIsAcceptedWithItsMessage) {
    Model_Point* a = Create_Point(1, 2, 3);
    Model_Point* b = Create_Point(4, 5, 6);
    a->number = 1, b->number = 2;
    Script("sheet Punkteigenschaften\nfield \"Punktnummer\" 1\nfield \"X\" 7.5\nclick \"OK\"\n");
    EXPECT_EQ(Edit_Point_Attributes(b, "Punkteigenschaften"), 1);
    EXPECT_EQ(b->number, 1);
    EXPECT_DOUBLE_EQ(b->X, 7.5);
    EXPECT_NE(Log().find("bereits einem anderen Punkt zugeordnet!"), std::string::npos);
    Script("sheet Punkteigenschaften\nfield \"Punktnummer\" 9\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Point_Attributes(b, "Punkteigenschaften"), 0);
    EXPECT_EQ(b->number, 1);
}

// A name holding a record byte is refused at OK: the sheet stays until cancel.
TEST_F(PointSheets, ANameWithTheRecordBytesIsNotTaken) {
    Model_Point* a = Create_Point(1, 2, 3);
    std::snprintf(a->name, sizeof a->name, "%-20s", "St\xFCtze \xAF" "1");
    Script("sheet Punkteigenschaften\nfield \"Punktnummer\" 5\nclick \"OK\"\nclick \"Abbrechen\"\n");
    EXPECT_EQ(Edit_Point_Attributes(a, "Punkteigenschaften"), 0);
    EXPECT_NE(Log().find("nicht enthalten!"), std::string::npos);
    EXPECT_NE(a->number, 5);
}

// A locked point's coordinates are display-only: typed values do not reach it.
TEST_F(PointSheets, ALockedPointIsNotMoved) {
    Model_Point* a = Create_Point(1, 2, 3);
    a->lock_count = 1;
    // The X field 114, 110 from the sheet's corner, the first time round the screen's centre.
    const int x = NPIXEL_X / 2 - 107 + 130, y = NPIXEL_Y / 2 - 152 + 118;
    Script("sheet Punkteigenschaften\n" + Cell(x, y, "7.5") + "click \"OK\"\n");
    EXPECT_EQ(Edit_Point_Attributes(a, "Punkteigenschaften"), 1);
    EXPECT_DOUBLE_EQ(a->X, 1);
    a->lock_count = 0; // free again: the same input moves it
    Script("sheet Punkteigenschaften\n" + Cell(x, y, "7.5") + "click \"OK\"\n");
    EXPECT_EQ(Edit_Point_Attributes(a, "Punkteigenschaften"), 1);
    EXPECT_DOUBLE_EQ(a->X, 7.5);
}

// The individual sheet: deleting needs a point without lines, moving one no area locks; "Ende"
// alone and a cancelled sub-sheet leave no undo step.
TEST_F(PointSheets, APointWithLinesCannotBeDeletedALockedOneNotMoved) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(5, 0, 0);
    Model_Point* c = Create_Point(9, 0, 0);
    Line(a, b);
    b->lock_count = 1;
    EXPECT_EQ(Individual_Point_Button_Activity(a, 6), -1);
    EXPECT_EQ(Individual_Point_Button_Activity(c, 6), 1);
    EXPECT_EQ(Individual_Point_Button_Activity(b, 5), -1);
    EXPECT_EQ(Individual_Point_Button_Activity(a, 5), 1);
    // The buttons 41 pixels below the top, 36 apart; "verschieben" the fourth, "Punkt löschen"
    // the fifth; the sheet the first time round the screen's centre.
    const int x0 = NPIXEL_X / 2 - 136, y0 = NPIXEL_Y / 2 - 177;
    auto press = [&](int k) {
        const std::string at = std::to_string(x0 + 8 + 36 * k + 14) + " " + std::to_string(y0 + 55) + "\n";
        return "press " + at + "release " + at;
    };
    plat::Message_Push_Answer(1);
    Script("sheet Individueller Punkt\n" + press(4) + "click \"Ende\"\n");
    Edit_Individual_Point(a);
    EXPECT_TRUE(Is_Point_In_List(a));
    EXPECT_EQ(Undo_State().stored, 0);
    Script("sheet Individueller Punkt\n" + press(3) + "click \"Ende\"\n");
    Edit_Individual_Point(b);
    EXPECT_DOUBLE_EQ(b->X, 5);
    EXPECT_EQ(Undo_State().stored, 0);
    Script("sheet Individueller Punkt\nclick \"individuelle Eigenschaften\"\nsheet Punkteigenschaften\n"
           "click \"Abbrechen\"\nclick \"Ende\"\n");
    Edit_Individual_Point(c);
    EXPECT_EQ(Undo_State().stored, 0);
    // A point without lines: the question, yes deletes it in one undo step.
    plat::Message_Push_Answer(1);
    Script("sheet Individueller Punkt\n" + press(4));
    Edit_Individual_Point(c);
    EXPECT_FALSE(Is_Point_In_List(c));
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Punkt l\x94schen");
}

// A confirmed edit from the individual sheet is one undo step with its text.
TEST_F(PointSheets, TheConfirmedAttributesAreOneUndoStep) {
    Model_Point* a = Create_Point(1, 1, 0);
    Script("sheet Individueller Punkt\nclick \"individuelle Eigenschaften\"\nsheet Punkteigenschaften\n"
           "field \"Punktnummer\" 8\nclick \"OK\"\nclick \"Ende\"\n");
    Edit_Individual_Point(a);
    EXPECT_EQ(a->number, 8);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "indiv. Eigenschaften eines Punktes bearbeiten");
}

// A double click on a point opens its individual sheet instead of toggling its selection.
TEST_F(PointSheets, ADoubleClickOpensTheIndividualSheet) {
    Model_Point* a = Create_Point(1, 1, 0);
    a->in_view = 1;
    const int shown = plat::Sheet_Activation_Count("Individueller Punkt");
    Script("sheet Individueller Punkt\nclick \"Ende\"\n");
    DOUBLE_CLICK = 1;
    EXPECT_EQ(Handle_Point_Pick(a, 1, 0, 0), 1);
    DOUBLE_CLICK = 0;
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    EXPECT_EQ(a->selection, nullptr);
}

// The model tree's open request opens the point's own sheet on the whole screen; the selection
// stays as it was, a plain tree click toggles it.
TEST_F(PointSheets, TheTreesOpenRequestOpensTheIndividualSheet) {
    Model_Point* a = Create_Point(1, 1, 0);
    a->in_view = 1;
    const int shown = plat::Sheet_Activation_Count("Individueller Punkt");
    const int depth = Viewport_Depth();
    Script("sheet Individueller Punkt\nclick \"Ende\"\n");
    Toggle_Point_Selection(a, 1);
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    EXPECT_EQ(a->selection, nullptr);
    EXPECT_EQ(Viewport_Depth(), depth);
    Toggle_Point_Selection(a, 0);
    EXPECT_NE(a->selection, nullptr);
    EXPECT_EQ(plat::Sheet_Activation_Count("Individueller Punkt"), shown + 1);
    Toggle_Point_Selection(a, 0);
    EXPECT_EQ(a->selection, nullptr);
}

// The property panel's texts: a blank name as "- keine -", the lines ending at the point, the
// fix star of the mesh-density record.
TEST_F(PointSheets, ThePropertyPanelTexts) {
    Model_Point* a = Create_Point(1.5, 2, 3);
    Model_Point* b = Create_Point(4, 2, 3);
    a->number = 12;
    Line(a, b);
    ASSERT_NE(a->generation, nullptr);
    a->generation->fix_point = a->generation->fix_star = 1;
    ASSERT_EQ(Define_Prop_Sheet(100, 100, 400, 500, 1, 0, "Panel", 1, 1), 1);
    const int n = Init_View_Area(110, 130, 380, 480, 0, 1);
    ASSERT_GE(n, 0);
    Show_Point_Properties(n, a);
    std::string texts;
    for (const ViewAreaItem* it = View_Area_Slot(n)->first; it; it = it->next)
        if (it->text) texts += std::string(it->text) + "|";
    Close_View_Area(n);
    Undefine_Prop_Sheet();
    for (const char* want : {"Punktnummer:|12|", "Bezeichnung:|- keine -|", "X =   1.500 m|",
                             "Systemfolie|", "1 Linien|", "Fixstern mit: ri = 0.40m, ra = 0.80m|"})
        EXPECT_NE(texts.find(want), std::string::npos) << want << "\n" << texts;
}

// Fill and take back give the same points; a point left out of the table goes, unless lines
// (members) end at it.
TEST_F(PointSheets, TheFrameNodeTableRoundTrip) {
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(5, 0, 0);
    Model_Point* c = Create_Point(5, 0, 3);
    a->number = 1, b->number = 2, c->number = 3;
    Line(b, c); // a member from b to c
    Frame_Node_Row rows[8];
    ASSERT_EQ(Fill_Frame_Node_Table(rows, 8), 3);
    EXPECT_EQ(rows[2].id, 3);
    EXPECT_EQ(rows[2].Z, 3);
    rows[0].disp_r = -1; // a rigid support in X at point 1
    // Only point 1 stays in the table, and a new point 4.
    Frame_Node_Row kept[3] = {rows[0], Frame_Node_Row(), Frame_Node_Row()};
    kept[1].id = 0, kept[1].number = 4, kept[1].X = 2, kept[1].Z = 1;
    kept[2].number = 0; // the closing empty row
    EXPECT_EQ(Take_Frame_Node_Table(kept, 3), 2);
    // The member table links the member from 2 to 3: both nodes are held by it.
    Line_Table_Row member;
    member.id = 1, member.number = 1, member.start_node = 2, member.end_node = 3;
    EXPECT_EQ(Apply_System_Table_To_Lines(&member, 1), 0);
    EXPECT_EQ(b->work, 1);
    EXPECT_EQ(c->work, 1);
    Delete_Points_Not_In_Table();
    // Point 1 and 4 from the table, 2 and 3 held by their member.
    ASSERT_EQ(Count_Points(), 4);
    EXPECT_EQ(a->support->disp_r, -1);
    EXPECT_TRUE(Is_Point_In_List(b));
    EXPECT_TRUE(Is_Point_In_List(c));
    EXPECT_EQ(Last_Line()->start, b);
    const Model_Point* d = Get_Point_By_Index(3);
    EXPECT_EQ(d->number, 4);
    EXPECT_EQ(d->X, 2);
    EXPECT_EQ(d->Z, 1);
    // A point without lines left out of the table goes.
    Frame_Node_Row again[8];
    const int n = Fill_Frame_Node_Table(again, 8);
    ASSERT_EQ(n, 4);
    Frame_Node_Row without_a[3] = {again[1], again[2], again[3]};
    EXPECT_EQ(Take_Frame_Node_Table(without_a, 3), 3);
    Delete_Points_Not_In_Table();
    EXPECT_EQ(Count_Points(), 3);
    EXPECT_FALSE(Is_Point_In_List(a));
}

} // namespace
