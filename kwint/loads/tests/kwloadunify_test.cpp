// "vereinheitlichen" of line and point loads by script: the selected lines' and points' loads of
// the current load case edited as one through the first one's sheet, handed to the others, one
// undo step, nothing selected afterwards; cancel leaves no new record and no step.
#include <gtest/gtest.h>

#include <string>

#include "kwint/app/kwundo.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/geometry/kwpointsheet.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/loads/tests/view_fixture.h"
#include "kwint/positions/tests/script_events.h"

namespace {

class LoadUnify : public LoadViewTest {
  protected:
    void SetUp() override {
        LoadViewTest::SetUp();
        static const bool once = (Init_Points(), true); // the points' pick kind
        (void)once;
        Undo_State() = Undo_Ring();
        Clear_Undo_Files();
    }
    void TearDown() override {
        Free_Selection();
        Clear_Undo_Files();
        LoadViewTest::TearDown();
    }
    static int X0(int w) { return NPIXEL_X / 2 - w / 2; }
    static int Y0(int h) { return NPIXEL_Y / 2 - h / 2; }
    static std::string Ok(int w, int h) { return Click(X0(w) + w - 24, Y0(h) + h - 24); }
    static std::string Cancel(int w, int h) { return Click(X0(w) + 20, Y0(h) + h - 24); }
    int Steps() const { return Undo_State().stored; }
};

} // namespace

TEST_F(LoadUnify, TheSelectedLinesLoadsTakeTheFirstOnesValues) {
    Model_Line* a = Line(0, 0, 4, 0);
    Model_Line* b = Line(0, 1, 4, 1);
    Line_Load* la = New_Line_Load();
    la->line = a;
    la->start[2] = la->end[2] = -3;
    Set_Line_Load_Flags(la);
    Select_Object(Line_Pick_Kind(), a);
    Select_Object(Line_Pick_Kind(), b);
    const int steps = Steps();
    // The plate's sheet (465 x 293): qz typed -7 at the start, constant.
    Script("sheet Linienlasten\n" + Type_Into(X0(465) + 50 + 10, Y0(293) + 126 + 9, "-7") +
           Ok(465, 293));
    Edit_Selected_Line_Loads();
    ASSERT_EQ(Count_Line_Loads(), 2);
    EXPECT_EQ(la->start[2], -7);
    Line_Load* lb = Find_Line_Load(b, lc->id);
    ASSERT_NE(lb, nullptr);
    EXPECT_EQ(lb->start[2], -7);
    EXPECT_EQ(lb->end[2], -7);
    EXPECT_EQ(lb->present[2], 1);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
    EXPECT_EQ(Steps(), steps + 1);
    // Cancelled on a line without load: no new record, no step.
    Model_Line* c = Line(0, 2, 4, 2);
    Free_Selection();
    Select_Object(Line_Pick_Kind(), c);
    Script("sheet Linienlasten\n" + Cancel(465, 293));
    Edit_Selected_Line_Loads();
    EXPECT_EQ(Count_Line_Loads(), 2);
    EXPECT_EQ(Find_Line_Load(c, lc->id), nullptr);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Count_Selected_Line_Loads(), 0);
}

TEST_F(LoadUnify, TheSelectedPointsLoadsTakeTheFirstOnesValues) {
    Model_Point* p = Point_At(0, 0);
    Model_Point* q = Point_At(4, 0);
    Point_Load* lp = New_Point_Load();
    lp->point = p;
    lp->value[3] = 2; // Mx, kept: the sheet shows it
    Set_Point_Load_Flags(lp);
    Select_Point(p);
    Select_Point(q);
    const int steps = Steps();
    // The plate's sheet (294 x 246): Pz in its first row typed 12.
    Script("sheet Punktlasten\n" + Type_Into(X0(294) + 60, Y0(246) + 49, "12") + Ok(294, 246));
    Edit_Selected_Point_Loads();
    ASSERT_EQ(Count_Point_Loads(), 2);
    EXPECT_EQ(lp->value[2], 12);
    EXPECT_EQ(lp->value[3], 2);
    Point_Load* lq = Find_Point_Load(q, lc->id);
    ASSERT_NE(lq, nullptr);
    EXPECT_EQ(lq->point, q);
    EXPECT_EQ(lq->value[2], 12);
    EXPECT_EQ(lq->value[3], 2);
    EXPECT_EQ(Count_Selected_Point_Loads(), 0);
    EXPECT_EQ(Steps(), steps + 1);
}
