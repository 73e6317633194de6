// The zoom window "AUSSCHNITT" on the box view of the graphic window tests: back with an empty
// history, the switch "automat." on and off, zoom all, the update after zoom commands.
#include <gtest/gtest.h>

#include "talmurix/app/tests/tlx_graphwin_fixture.h"
#include "talmurix/present/tests/tlx_props_fixture.h"
#include "talmurix/present/tlx_zoomwin.h"
#include "vemowin/ui.h"

namespace {

class ZoomWindow : public GraphicWindowTest {
protected:
    int x = 0, y = 0;
    void SetUp() override {
        GraphicWindowTest::SetUp();
        Init_Move_Wins();
        Zoom_Window_Open();
        Show_Move_Win(Zoom_Window_Handle());
        Inquire_Move_Win_Position(Zoom_Window_Handle(), &x, &y);
    }
    void TearDown() override {
        Zoom_Window_Close();
        Init_Move_Wins();
        GraphicWindowTest::TearDown();
    }
    // A click on the window's control at (dx, dy) from its corner, taken as the frame takes it.
    void Click(int dx, int dy) {
        Script(Script_Click(x + dx, y + dy));
        ASSERT_EQ(Get_Mouse_Event(), 1);
        ASSERT_EQ(Check_Move_Wins(), 1);
    }
    static bool Same(const float a[4], const float b[4]) {
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
    }
};

TEST_F(ZoomWindow, ItsPanelAndSwitch) {
    ASSERT_TRUE(Zoom_Window_Is_Open());
    int x0, y0, x1, y1;
    ASSERT_TRUE(plat::Move_Win_Rectangle(Zoom_Window_Handle(), &x0, &y0, &x1, &y1));
    EXPECT_EQ(x1 - x0 + 1, 96);
    EXPECT_EQ(y1 - y0 + 1, 115);
    EXPECT_EQ(Zoom_Window_Switch(), view->autoFitOn);
    // Closing saves its slot; reopened it comes back expanded.
    Zoom_Window_Close();
    EXPECT_FALSE(Zoom_Window_Is_Open());
    EXPECT_EQ(Zoom_Window_Handle(), -1);
    Zoom_Window_Open();
    EXPECT_EQ(Move_Win_Is_Icon(Zoom_Window_Handle()), 0);
}

TEST_F(ZoomWindow, BackWithAnEmptyHistoryMovesNothingButSwitchesFittingOff) {
    view->autoFit();
    Zoom_Window_Update(0);
    ASSERT_EQ(Zoom_Window_Switch(), 1);
    ASSERT_EQ(view->historyCount, 0);
    float before[4], after[4];
    World(before);
    Click(49 + 10, 23 + 10);
    World(after);
    EXPECT_TRUE(Same(before, after));
    EXPECT_EQ(view->autoFitOn, 0);
    EXPECT_EQ(Zoom_Window_Switch(), 0);
}

TEST_F(ZoomWindow, AutomaticOnFitsAndClearsTheHistoryOffKeepsTheRectangle) {
    float fitted[4], zoomed[4], now[4];
    World(fitted);
    view->pushZoom(fitted[0], fitted[1], fitted[2], fitted[3]);
    view->setWorldRect(10, 10, 30, 20);
    World(zoomed);
    ASSERT_FALSE(Same(fitted, zoomed));
    ASSERT_EQ(view->historyCount, 1);
    Click(12 + 8, 87 + 8);  // the switch on
    EXPECT_EQ(Zoom_Window_Switch(), 1);
    EXPECT_EQ(view->autoFitOn, 1);
    EXPECT_EQ(view->historyCount, 0);
    World(now);
    EXPECT_TRUE(Same(now, fitted));
    Click(12 + 8, 87 + 8);  // off again: the rectangle stays
    EXPECT_EQ(Zoom_Window_Switch(), 0);
    EXPECT_EQ(view->autoFitOn, 0);
    World(now);
    EXPECT_TRUE(Same(now, fitted));
}

TEST_F(ZoomWindow, ZoomAllFitsOnceAndTheFourthButtonDoesNothing) {
    float fitted[4], now[4];
    World(fitted);
    view->pushZoom(fitted[0], fitted[1], fitted[2], fitted[3]);
    view->setWorldRect(10, 10, 30, 20);
    Click(12 + 10, 53 + 10);  // the fourth button
    World(now);
    EXPECT_FLOAT_EQ(now[0], 10);
    EXPECT_EQ(view->historyCount, 1);
    Click(49 + 10, 53 + 10);  // zoom all
    World(now);
    EXPECT_TRUE(Same(now, fitted));
    EXPECT_EQ(view->historyCount, 0);
    EXPECT_EQ(view->autoFitOn, 0);
}

// The frame's update after a zoom command: the switch follows the view's automatic fitting,
// and the value passes through.
TEST_F(ZoomWindow, TheUpdateMakesTheSwitchFollowTheView) {
    view->setAutoFit(0);
    Zoom_Window_Update(0);
    ASSERT_EQ(Zoom_Window_Switch(), 0);
    view->autoFit();
    EXPECT_EQ(Zoom_Window_Update(7), 7);
    EXPECT_EQ(Zoom_Window_Switch(), 1);
    // An iconised window is left alone.
    int x0, y0, x1, y1;
    plat::Move_Win_Rectangle(Zoom_Window_Handle(), &x0, &y0, &x1, &y1);
    Script(Script_Click(x1 - 6, y0 + 6));
    ASSERT_EQ(Get_Mouse_Event(), 1);
    ASSERT_EQ(Check_Move_Wins(), 1);
    ASSERT_EQ(Move_Win_Is_Icon(Zoom_Window_Handle()), 1);
    view->setAutoFit(0);
    EXPECT_EQ(Zoom_Window_Update(3), 3);
    EXPECT_EQ(Zoom_Window_Switch(), 1);
}

}  // namespace
