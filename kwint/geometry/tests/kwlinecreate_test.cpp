// Lines made by mouse in plane editing, driven by the event script: the clicks on points and
// beside them, the right click that goes on, the refusal of an existing straight line, the
// same point twice, and the one undo step only when a line came.
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwlinecreate.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemowin/gfx.h"

namespace {

class LinesByMouse : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_View_Mode(2);
        Pixel_Scale(100, 100); // plane (0, 0) at pixel (100, 100), 100 pixels per metre
    }
    void TearDown() override {
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    static Model_Point* Plane_Point(double x, double y) { return Create_Plane_Point(x, y); }
    // A press and release of the left or right button at the point's pixel (or a pixel).
    static std::string Left(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "press " + at + "release " + at;
    }
    static std::string Right(int x, int y) {
        const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
        return "mouse " + at + "rpress " + at + "rrelease " + at;
    }
    static std::string Left(const Model_Point* p) { return Left(p->px, p->py); }
    static std::string Right(const Model_Point* p) { return Right(p->px, p->py); }
    static std::string Esc() { return "key 27\n"; }
};

TEST_F(LinesByMouse, ALeftClickOnTheEndPointMakesOneLineUnderOneUndoStep) {
    Model_Point* a = Plane_Point(1, 1);
    Model_Point* b = Plane_Point(3, 1);
    // Three pixels beside the end point still takes it.
    Script(Left(a) + Left(b->px + 3, b->py - 3));
    Create_Lines_Manually();
    ASSERT_EQ(Count_Lines(), 1) << Log();
    EXPECT_EQ(First_Line()->start, a);
    EXPECT_EQ(First_Line()->end, b);
    EXPECT_EQ(Count_Points(), 2);
    EXPECT_EQ(a->line_count, 1);
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LinesByMouse, AnExistingStraightLineIsRefusedAnArcIsNot) {
    Model_Point* a = Plane_Point(1, 1);
    Model_Point* b = Plane_Point(3, 1);
    Model_Line* existing = Line(b, a);
    Script(Left(a) + Left(b));
    Create_Lines_Manually();
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_NE(Log().find("Die Linie existiert bereits"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Linie " + std::to_string(existing->number) + " miteinander"),
              std::string::npos);
    EXPECT_EQ(Undo_State().stored, 0); // nothing made: the step given back
    // An arc between them, or a line of another load case's layer, does not count.
    existing->arc = Alloc_Arc();
    Script(Left(a) + Left(b));
    Create_Lines_Manually();
    ASSERT_EQ(Count_Lines(), 2);
    EXPECT_EQ(Last_Line()->arc, nullptr);
    EXPECT_EQ(Find_Line_Between_Points(a, b), existing);
    EXPECT_EQ(Find_Line_Between_Points(a, nullptr), nullptr);
}

TEST_F(LinesByMouse, TheSamePointTwiceMakesNoLine) {
    Model_Point* a = Plane_Point(1, 1);
    Script(Left(a) + Left(a));
    Create_Lines_Manually();
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(Undo_State().stored, 0);
}

TEST_F(LinesByMouse, ClicksBesidePointsMakePointsARightClickGoesOnEscEnds) {
    int x, y;
    World_To_Pixel(1, 2, &x, &y);
    // (1, 2) to (2, 2) by a right click, then from (2, 2) to (2, 3) by a right click, then Esc
    // while the next start is awaited.
    Script(Left(x, y) + Right(x + 100, y) + Left(x + 100, y) + Right(x + 100, y + 100) + Esc());
    Create_Lines_Manually();
    ASSERT_EQ(Count_Lines(), 2) << Log();
    ASSERT_EQ(Count_Points(), 3);
    const Model_Line* first = First_Line();
    const Model_Line* second = first->next;
    EXPECT_NEAR(first->start->vx, 1, 1e-9);
    EXPECT_NEAR(first->start->vy, 2, 1e-9);
    EXPECT_NEAR(first->end->vx, 2, 1e-9);
    EXPECT_EQ(second->start, first->end); // the clicked point was taken, not a second one
    EXPECT_NEAR(second->end->vy, 3, 1e-9);
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LinesByMouse, EscBeforeAnyLineLeavesNoUndoStepButKeepsTheNewPoint) {
    int x, y;
    World_To_Pixel(1, 2, &x, &y);
    Script(Left(x, y) + Esc());
    Create_Lines_Manually();
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(Undo_State().stored, 0);
    Script(Esc());
    Create_Lines_Manually();
    EXPECT_EQ(Undo_State().stored, 0);
}

TEST_F(LinesByMouse, InTheThreeDViewAClickBesideEveryPointAsksToTryAgain) {
    Set_View_Mode(0);
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(1, 0, 0);
    a->px = 200, a->py = 200, b->px = 300, b->py = 200;
    // Beside every point: "yes" (try again), then the two points.
    plat::Message_Push_Answer(1);
    Script(Left(50, 50) + Left(a) + Left(b));
    Create_Lines_Manually();
    EXPECT_EQ(Count_Lines(), 1) << Log();
    EXPECT_NE(Log().find("Kein Punkt getroffen!"), std::string::npos);
    EXPECT_EQ(Count_Points(), 2); // no point made in the 3D view
    // "no" ends the command: nothing made, the undo step given back.
    plat::Message_Push_Answer(-1);
    plat::Message_Push_Answer(0);
    Script(Left(a) + Left(50, 50) + Left(b));
    Create_Lines_Manually();
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LinesByMouse, TheLastLineAndTheArcOfALine) {
    Model_Point* a = Plane_Point(0, 0);
    Model_Point* b = Plane_Point(2, 0);
    Model_Line* first = Line(a, b);
    Line(b, a);
    Delete_Last_Line();
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Last_Line(), first);
    EXPECT_EQ(b->line_count, 1);
    // A half circle over the chord of 2 m: sagitta 1 m.
    Set_View_Mode(0);
    Attach_Arc_To_Line(first, 180);
    ASSERT_NE(first->arc, nullptr);
    EXPECT_NEAR(std::fabs(first->arc->radius), 1.0, 1e-6);
}

} // namespace

namespace {

class LineEditing : public LinesByMouse {};

TEST_F(LineEditing, TheLengthSheetOffersAFixedPointOnlyWhereTheMovedEndsAreFree) {
    struct Case {
        int start_lock, end_lock, line_lock, layer, offered;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 7}, // all three
        {0, 1, 0, 0, 4}, // only the start moves: "Endpunkt E" fixed
        {1, 0, 0, 0, 1}, // only the end moves: "Anfangspunkt A" fixed
        {1, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 5, 0}};
    for (const Case& c : cases) {
        Model_Line* l = Line(Point(0, 0, 0), Point(4, 0, 0));
        l->start->lock_count = c.start_lock, l->end->lock_count = c.end_lock;
        l->lock_count = c.line_lock, l->layer = c.layer;
        EXPECT_EQ(Line_Length_Fixed_Points(l), c.offered);
    }
    EXPECT_EQ(Line_Length_Fixed_Points(nullptr), 0);
}

TEST_F(LineEditing, ANewLengthMovesTheEndsAboutTheFixedPointAndTheirLinesFollow) {
    Set_View_Mode(0);
    const struct {
        int fixed;
        double start_x, end_x;
    } cases[] = {{1, 0, 2}, {2, 1, 3}, {3, 2, 4}};
    for (const auto& c : cases) {
        Model_Point* a = Point(0, 0, 0);
        Model_Point* b = Point(4, 0, 0);
        Model_Line* l = Line(a, b);
        Model_Line* other = Line(b, Point(4, 3, 0));
        ASSERT_EQ(Set_Line_Length(l, 2, c.fixed), 1);
        EXPECT_NEAR(a->X, c.start_x, 1e-12);
        EXPECT_NEAR(b->X, c.end_x, 1e-12);
        EXPECT_NEAR(l->X2 - l->X1, 2, 1e-12);
        EXPECT_NEAR(other->X1, c.end_x, 1e-12);
        EXPECT_EQ(Set_Line_Length(l, 0, c.fixed), 0);
        EXPECT_EQ(Set_Line_Length(l, -1, c.fixed), 0);
    }
}

TEST_F(LineEditing, TheLengthSheetByScript) {
    Set_View_Mode(0);
    Model_Line* l = Line(Point(0, 0, 0), Point(0, 4, 0));
    Script("sheet\nfield \"Linienl\xC3\xA4nge\" 6\nclick \"Endpunkt E\"\nclick \"OK\"\n");
    Change_Line_Length(l);
    EXPECT_NEAR(l->start->Y, -2, 1e-9) << Log();
    EXPECT_NEAR(l->end->Y, 4, 1e-9);
    EXPECT_EQ(Undo_State().stored, 1);
    // Cancelled: nothing.
    Script("sheet\nfield \"Linienl\xC3\xA4nge\" 1\nclick \"Abbrechen\"\n");
    Change_Line_Length(l);
    EXPECT_NEAR(l->start->Y, -2, 1e-9);
    EXPECT_EQ(Undo_State().stored, 1);
    // A locked line: the message, no sheet.
    l->lock_count = 1;
    Script("");
    Change_Line_Length(l);
    EXPECT_NE(Log().find("gesperrt"), std::string::npos);
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(LineEditing, DisconnectingMovesTheChosenEndAndAClickOnTheFixedEndDoesNothing) {
    Model_Point* a = Plane_Point(1, 1);
    Model_Point* e = Plane_Point(3, 1);
    Model_Point* p = Plane_Point(3, 3);
    Model_Line* l = Line(a, e);
    // The fixed end A clicked, then Esc: nothing changes, no undo step.
    Script("sheet\nclick \"Punkt E\"\nclick \"OK\"\n" + Left(a) + Esc());
    Disconnect_Line_From_Point(l);
    EXPECT_EQ(l->start, a);
    EXPECT_EQ(l->end, e);
    EXPECT_EQ(Undo_State().stored, 0);
    // End E onto P.
    Script("sheet\nclick \"Punkt E\"\nclick \"OK\"\n" + Left(p));
    Disconnect_Line_From_Point(l);
    EXPECT_EQ(l->start, a);
    ASSERT_EQ(l->end, p) << Log();
    EXPECT_EQ(l->end_number, p->number);
    EXPECT_EQ(e->line_count, 0);
    EXPECT_EQ(p->line_count, 1);
    EXPECT_NEAR(l->y2, 3, 1e-12);
    EXPECT_EQ(Undo_State().stored, 1);
    // End A onto a new point beside every point.
    int x, y;
    World_To_Pixel(5, 5, &x, &y);
    Script("sheet\nclick \"OK\"\n" + Left(x, y));
    Disconnect_Line_From_Point(l);
    ASSERT_NE(l->start, a);
    EXPECT_NEAR(l->start->vx, 5, 1e-9);
    EXPECT_EQ(a->line_count, 0);
    EXPECT_EQ(Count_Points(), 4);
    // The marks of the edit are gone.
    EXPECT_EQ(l->modelling, 0);
    EXPECT_EQ(p->modelling, 0);
}

} // namespace
