// Polylines: the segment from increments or from length and angle turned by A, the refusal of
// small segments, taking lines back, the whole command by script with its one undo step, and
// the panel's place at the right edge of the screen (PNG probe).
#include "kwint/geometry/kwpolyline.h"

#include <cmath>
#include <string>

#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwundo.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/app/kwglobopt.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareasheet.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "vemowin/gfx.h"

namespace {

class Polylines : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        if (Point_Pick_Kind() == 0) Init_Points();
        Clear_Undo_Files();
        Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_View_Mode(2);
        Pixel_Scale(100, 100);
        Polyline() = Polyline_State();
    }
    void TearDown() override {
        Set_View_Mode(0);
        Clear_Undo_Files();
        LineTest::TearDown();
    }
    // The loop's state at a start point, as Run_Polyline_Mode sets it.
    Model_Point* Start(double x, double y) {
        Model_Point* p = Create_Plane_Point(x, y);
        Polyline_State& s = Polyline();
        s.start = s.end = p;
        s.lines = 0;
        return p;
    }
    static std::string Typed(const std::string& value) {
        std::string s;
        for (int k = 0; k < 10; ++k)
            s += "key 8\n";
        for (char c : value)
            s += std::string("key '") + c + "'\n";
        return s + "key 13\n";
    }
};

TEST_F(Polylines, SmallIncrementsAreRefusedTwoCentimetresMakeALine) {
    Model_Point* a = Start(1, 1);
    EXPECT_EQ(Add_Polyline_Segment(0.01, 0.015), 0);
    EXPECT_NE(Log().find("Die eingegebene Linie ist zu klein"), std::string::npos);
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Add_Polyline_Segment(0.02, 0), 1);
    ASSERT_EQ(Count_Lines(), 1);
    EXPECT_EQ(First_Line()->start, a);
    EXPECT_NEAR(Polyline().end->vx, 1.02, 1e-12);
    EXPECT_NEAR(Polyline().end->vy, 1, 1e-12);
}

// Length 5 at 90 degrees: dx = 5 cos 90, dy = 5 sin 90 along +y; turned by A = 90 (dx' = -dy,
// dy' = dx) along -x.
TEST_F(Polylines, LengthAndAngleTurnedByTheInputSystem) {
    Polyline_State& s = Polyline();
    s.mode = 1;
    double dx, dy;
    Polyline_Segment(5, 90, &dx, &dy);
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 5, 1e-12);
    s.angle = 90, s.cos_a = std::cos(90 * 0.017453292519), s.sin_a = std::sin(90 * 0.017453292519);
    Polyline_Segment(5, 90, &dx, &dy);
    EXPECT_NEAR(dx, -5, 1e-9);
    EXPECT_NEAR(dy, 0, 1e-9);
    // Increments turned by 90: (1, 0) runs along +y.
    s.mode = 0;
    Polyline_Segment(1, 0, &dx, &dy);
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 1, 1e-12);
}

TEST_F(Polylines, TakingBackTwoOfThreeLeavesTheEndOfTheFirst) {
    Model_Point* a = Start(0, 0);
    ASSERT_EQ(Add_Polyline_Segment(1, 0), 1);
    Model_Point* first_end = Polyline().end;
    ASSERT_EQ(Add_Polyline_Segment(0, 1), 1);
    ASSERT_EQ(Add_Polyline_Segment(-1, 0), 1);
    Undo_Last_Polyline_Line(0, 0);
    Undo_Last_Polyline_Line(0, 0);
    EXPECT_EQ(Polyline().lines, 1);
    EXPECT_EQ(Polyline().end, first_end);
    EXPECT_EQ(Count_Lines(), 1);
    EXPECT_EQ(Count_Points(), 2);
    Undo_Last_Polyline_Line(0, 0);
    EXPECT_EQ(Polyline().end, a);
    EXPECT_TRUE(Is_Point_In_List(a));
    Undo_Last_Polyline_Line(0, 0);
    EXPECT_NE(Log().find("Es existiert keine | Linie im Linienzug!"), std::string::npos);
    EXPECT_EQ(Count_Points(), 1);
}

// The start sheet's OK makes the start point; two fields confirmed make a line; the end
// button ends; one undo step.
TEST_F(Polylines, TheCommandByScriptIsOneUndoStep) {
    // The panel's fields take the keys once it is shown (keys typed before are dropped).
    Script("sheet Linienzug\nfield \"xa\" 1\nclick \"OK\"\nsheet\n" + Typed("2") + Typed("0.5") +
           "click \"Linienzugmodus beenden\"\n");
    Create_Polyline();
    ASSERT_EQ(Count_Lines(), 1) << Log() << Count_Points() << " " << Polyline().start << " "
                                << Polyline().value[0] << " " << Polyline().value[1];
    EXPECT_NEAR(First_Line()->start->vx, 1, 1e-12);
    EXPECT_NEAR(First_Line()->end->vx, 3, 1e-12);
    EXPECT_NEAR(First_Line()->end->vy, 0.5, 1e-12);
    EXPECT_EQ(Undo_State().stored, 1);
    EXPECT_STREQ(Undo_State().texts[0], "Linienzug erzeugen");
    EXPECT_EQ(Polyline().panel, 0);
}

// The fields confirmed twice without a change make two equal consecutive lines.
TEST_F(Polylines, ConfirmingTheFieldsAgainRepeatsTheLine) {
    Script("sheet Linienzug\nclick \"OK\"\nsheet\n" + Typed("1") + Typed("2") +
           "key 13\nkey 13\nclick \"Linienzugmodus beenden\"\n");
    Create_Polyline();
    ASSERT_EQ(Count_Lines(), 2) << Log();
    const Model_Line* second = First_Line()->next;
    EXPECT_EQ(second->start, First_Line()->end);
    EXPECT_NEAR(second->end->vx, 2, 1e-12);
    EXPECT_NEAR(second->end->vy, 4, 1e-12);
    EXPECT_EQ(Undo_State().stored, 1);
}

TEST_F(Polylines, PickingTheStartAndEndingAtOnceLeavesNoUndoStep) {
    Model_Point* a = Create_Plane_Point(1, 1);
    const std::string at = std::to_string(a->px) + " " + std::to_string(a->py) + "\n";
    Script("sheet Linienzug\nclick \"manuell ausw\xC3\xA4hlen\"\nmouse " + at + "press " + at +
           "release " + at + "click \"Linienzugmodus beenden\"\n");
    Create_Polyline();
    EXPECT_EQ(Count_Lines(), 0);
    EXPECT_EQ(Count_Points(), 1);
    EXPECT_EQ(Undo_State().stored, 0);
    EXPECT_EQ(Polyline().start, a);
}

// The panel covers x = width - 106 .. width - 2 from y = 44; the screen comes back at the close.
TEST_F(Polylines, ThePanelLiesAtTheRightEdge) {
    pxFgc(Nearest_RGB_Color(0, 200, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Open_Polyline_Panel();
    {
        Snapshot png(dir + "/panel.png");
        ASSERT_TRUE(png.Ok());
        const uint32_t green = png.At(10, 10);
        const int y = 200;
        EXPECT_EQ(png.At(NPIXEL_X - 107, y), green);
        EXPECT_NE(png.At(NPIXEL_X - 106, y), green);
        EXPECT_NE(png.At(NPIXEL_X - 2, y), green);
        EXPECT_EQ(png.At(NPIXEL_X - 1, y), green);
        EXPECT_EQ(png.At(NPIXEL_X - 50, 43), green);
        EXPECT_NE(png.At(NPIXEL_X - 50, 44), green);
        const int bottom = std::min(523, NPIXEL_Y - 28);
        EXPECT_NE(png.At(NPIXEL_X - 50, bottom), green);
        EXPECT_EQ(png.At(NPIXEL_X - 50, bottom + 1), green);
    }
    Close_Polyline_Panel();
    Snapshot after(dir + "/after.png");
    EXPECT_EQ(after.At(NPIXEL_X - 50, 200), after.At(10, 10));
}

// A chain of 4 x 3 m typed segment by segment comes back to its start: the last segment, 1 cm
// short of the start (the typed values rounded), ends on the start point within the clean-up's
// point tolerance (3 cm): four lines, four points, one closed chain that makes a position. Taking
// the closing line back leaves the three lines and their four points; a segment that ends 5 cm
// from the start (beyond the tolerance) makes a point of its own.
TEST_F(Polylines, AChainBackToItsStartClosesOntoIt) {
    Init_Area_List();
    Globals().cleanup_snap = 3.0;
    EXPECT_DOUBLE_EQ(Polyline_Close_Tolerance(), 0.03);
    Model_Point* a = Start(0, 0);
    struct Step {
        double dx, dy;
        int made;
    };
    for (const Step& s : {Step{4, 0, 1}, Step{0, 3, 1}, Step{-4, 0, 1}, Step{0.01, -2.995, 2}})
        EXPECT_EQ(Add_Polyline_Segment(s.dx, s.dy), s.made) << s.dx << " " << s.dy;
    EXPECT_EQ(Count_Lines(), 4);
    EXPECT_EQ(Count_Points(), 4);
    EXPECT_EQ(Last_Line()->end, a);
    EXPECT_EQ(Polyline().end, a);
    for (Model_Line* l = First_Line(); l; l = l->next)
        Select_Line(l);
    ASSERT_EQ(Create_Area_Object(Area_Position), 1) << Log();
    const Model_Area* area = First_Area();
    ASSERT_NE(area, nullptr);
    int entries = 0;
    for (const Area_Boundary_Node* e = area->boundary; e; e = e->next)
        ++entries;
    EXPECT_EQ(entries, 4);
    Delete_All_Areas();
    Undo_Last_Polyline_Line(0, 0);
    EXPECT_EQ(Count_Lines(), 3);
    EXPECT_EQ(Count_Points(), 4);
    EXPECT_EQ(Polyline().end, Last_Line()->end);
    EXPECT_EQ(Add_Polyline_Segment(0.05, -3), 1);
    EXPECT_EQ(Count_Points(), 5);
    EXPECT_NE(Polyline().end, a);
    EXPECT_NEAR(Polyline().end->vx, 0.05, 1e-12);
}

} // namespace
