// The split of the main window and the depth slider: the layout states of a released splitter,
// the drawing controls in the tree-only state, the ruler's room in plane editing, and the depth
// limits of the handles.
#include "kwint/app/kwlayout.h"

#include <gtest/gtest.h>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdepth.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/ui.h"

namespace {

class KwintLayout : public KwintTest {
  protected:
    int escape = 0;
    // A screen-wide sheet with the split and the drawing area's escape area.
    void SetUp() override {
        KwintTest::SetUp();
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1), 1);
        Set_Window_Split(200, 2);
        Init_Main_Layout(0);
        Main_Layout_State& L = Main_Layout();
        escape = Add_Escape_Area_to_PS(L.left, L.top, L.right - 18, L.bottom - 18, 1, 61);
        L.area_escape = escape;
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Main_Layout() = Main_Layout_State();
        Undefine_Prop_Sheet();
        Set_Window_Split(200, 2);
        Set_View_Mode(0);
        KwintTest::TearDown();
    }
};

TEST_F(KwintLayout, TheReleasedSplitterGivesTheLayoutState) {
    const Main_Layout_State& L = Main_Layout();
    EXPECT_EQ(L.right, NPIXEL_X - 148);
    const struct {
        int x, state, splitter, left;
    } cases[] = {
        {54, 1, 5, 14},     // left of the tree's left (-5) + 60: the tree collapses
        {55, 2, 55, 64},    // side by side, the drawing area 9 pixels right of the splitter
        {300, 2, 300, 309}, //
    };
    for (const auto& c : cases) {
        Release_Window_Splitter(c.x);
        EXPECT_EQ(Window_Layout(), c.state) << c.x;
        EXPECT_EQ(Splitter_Position(), c.splitter) << c.x;
        EXPECT_EQ(L.left, c.left) << c.x;
        EXPECT_EQ(ActivState_of_Button_PS(escape), 1) << c.x;
    }
    EXPECT_EQ(L.tree_right, 297);
    // Within 60 pixels of the drawing area's right edge: the tree over the whole width, the
    // drawing area's controls off.
    Release_Window_Splitter(L.right - 59);
    EXPECT_EQ(Window_Layout(), 3);
    EXPECT_EQ(Splitter_Position(), L.right + 18);
    EXPECT_EQ(L.tree_right, L.right + 15);
    EXPECT_EQ(ActivState_of_Button_PS(escape), 0);
    Release_Window_Splitter(L.right - 60);
    EXPECT_EQ(Window_Layout(), 2);
    EXPECT_EQ(ActivState_of_Button_PS(escape), 1);
}

TEST_F(KwintLayout, PlaneEditingStartsTheDrawingArea14PixelsFurtherRight) {
    for (int state_x : {30, 200}) {
        Set_View_Mode(0);
        Release_Window_Splitter(state_x);
        const int left_3d = Main_Layout().left;
        Set_View_Mode(2);
        Layout_Main_Window();
        EXPECT_EQ(Main_Layout().left, left_3d + 14) << state_x;
    }
}

TEST_F(KwintLayout, TheStoredSplitterGivesTheFirstState) {
    const int right = NPIXEL_X - 148;
    const struct {
        int splitter, state;
    } cases[] = {{54, 1}, {55, 2}, {right - 60, 2}, {right - 59, 3}};
    for (const auto& c : cases) {
        Set_Window_Split(c.splitter, 0);
        Init_Main_Layout(0);
        EXPECT_EQ(Window_Layout(), c.state) << c.splitter;
    }
}

class KwintDepthSlider : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Depth_Slider() = Depth_Range();
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1), 1);
        Create_Depth_Slider(500, 50, 250); // track 50 .. 233, 183 pixels
        Activate_Prop_Sheet();
    }
    void TearDown() override {
        Undefine_Prop_Sheet();
        Depth_Slider() = Depth_Range();
        KwintTest::TearDown();
    }
};

TEST_F(KwintDepthSlider, HandlesAtBothEndsHideNothing) {
    const Depth_Slider_Geometry& g = Depth_Slider_Place();
    EXPECT_EQ(g.track_top, 50);
    EXPECT_EQ(g.track_bottom, 233);
    EXPECT_EQ(g.upper_top, 50);
    EXPECT_EQ(g.lower_top, 233);
    Depth_Slider().smallest = -3, Depth_Slider().largest = 7;
    Release_Depth_Handle(25, 50);
    Release_Depth_Handle(26, 233);
    EXPECT_EQ(Depth_Slider().upper, 1.0);
    EXPECT_EQ(Depth_Slider().lower, 0.0);
    EXPECT_DOUBLE_EQ(Camera().far_limit, -3);
    EXPECT_DOUBLE_EQ(Camera().near_limit, 7);
    // Upper handle 61 pixels down: fraction 1 - 61/183 = 2/3, far limit 7 - 10 * 2/3.
    Release_Depth_Handle(25, 111);
    EXPECT_NEAR(Depth_Slider().upper, 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(Camera().far_limit, 7 - 20.0 / 3.0, 1e-12);
    // Lower handle 61 pixels up: fraction 1/3, near limit 7 - 10/3.
    Release_Depth_Handle(26, 172);
    EXPECT_NEAR(Depth_Slider().lower, 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(Camera().near_limit, 7 - 10.0 / 3.0, 1e-12);
    // Past the ends the fractions stay within 0 and 1.
    Release_Depth_Handle(26, 234);
    EXPECT_EQ(Depth_Slider().lower, 0.0);
}

TEST_F(KwintDepthSlider, EqualDepthKeysOpenToATenThousandth) {
    Depth_Slider().smallest = Depth_Slider().largest = 5;
    Release_Depth_Handle(25, 120);
    EXPECT_DOUBLE_EQ(Camera().far_limit, 5 - 0.0001);
    EXPECT_DOUBLE_EQ(Camera().near_limit, 5 + 0.0001);
    // After the lower handle the range stays closed.
    Release_Depth_Handle(26, 200);
    EXPECT_DOUBLE_EQ(Camera().far_limit, 5);
    EXPECT_DOUBLE_EQ(Camera().near_limit, 5);
}

TEST_F(KwintDepthSlider, TheUpperHandleFollowsTheMouseWithinItsLimits) {
    // Dragged far below the lower handle: it stops 10 pixels above it (mouse y 223, top 215).
    Script("mouse 505 60\npress 505 60\nmouse 505 400\nrelease 505 400\n");
    while (!M_LEFT && Get_Mouse_Event()) {
    }
    Drag_Far_Handle();
    EXPECT_EQ(Depth_Slider_Place().upper_top, 233 - 10 - 8);
    EXPECT_NEAR(Depth_Slider().upper, 1 - (215.0 - 50) / 183, 1e-12);
}

} // namespace
