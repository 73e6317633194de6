// View-area creation on the sheet, the slot limit, the short-key settings and scrolling.
#include <chrono>

#include "vemoextr/dialog/tests/sheet_fixture.h"

namespace {

class ViewCreate : public SheetTest {
  protected:
    void SetUp() override {
        SheetTest::SetUp();
        ASSERT_EQ(Define_Prop_Sheet(10, 10, 630, 470, 1, 0, "Ansicht", 10, 1), 1);
    }
};

TEST_F(ViewCreate, TwentyFirstAreaIsRefusedAndTheLowestFreeNumberComesBack) {
    for (int k = 0; k < 20; ++k)
        ASSERT_EQ(Init_View_Area(20, 20, 100, 100, 0, 0), k);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_View_Area(20, 20, 100, 100, 0, 0), -1);
    EXPECT_EQ(Reserve_View_Area(), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "maximale Anzahl Scrollable_View_Areas erreicht\n"
                   "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Close_View_Area(12);
    Close_View_Area(7);
    Close_View_Area(7); // a closed area: nothing happens
    EXPECT_EQ(Init_View_Area(20, 20, 100, 100, 0, 0), 7);
    EXPECT_EQ(Reserve_View_Area(), 12);
    EXPECT_EQ(View_Area_Slot(12)->handle, 9999);
    EXPECT_EQ(View_Area_Slot(12)->activity, 0);
    Create_Reserved_View_Area(12, 30, 30, 130, 130, 1, 1);
    EXPECT_EQ(View_Area_Slot(12)->activity, 1);
    EXPECT_EQ(View_Area_Slot(12)->right, 113);
    EXPECT_EQ(View_Area_Slot(12)->bottom, 113);
    EXPECT_NE(View_Area_Slot(12)->vslider, 0);
}

TEST_F(ViewCreate, SlidersTakeTheirRoomAndFollowTheContent) {
    int n = Init_View_Area(20, 30, 220, 130, 1, 1);
    ViewAreaSlot* s = View_Area_Slot(n);
    EXPECT_EQ(s->right, 203);
    EXPECT_EQ(s->bottom, 113);
    EXPECT_EQ(s->frame, 1);
    EXPECT_EQ(s->activity, 1);
    EXPECT_EQ(Get_View_Area_Colour(n), Nearest_Color_Index(255, 251, 240));
    Add_Text_to_View_Area(n, 10, 400, "unten", 0, 0, 0); // taller than the area, not wider
    Activate_View_Area(n);
    EXPECT_EQ(ActivState_of_Button_PS(s->vslider), 1);
    EXPECT_EQ(ActivState_of_Button_PS(s->hslider), -1);

    Set_View_Area_Scroll(n, 2.0, -1.0); // horizontal: the end of its range; vertical stays
    int w, h;
    Get_View_Area_Content_Size(n, &w, &h);
    EXPECT_EQ(s->scroll_x, std::max(0, w - 183));
    EXPECT_EQ(s->scroll_y, 0);
    Set_View_Area_Scroll(n, -1.0, 0.5);
    EXPECT_EQ(s->scroll_y, (410 - 83) / 2);
    int dx = 0, dy = 1000;
    Scroll_View_Area_By(n, &dx, &dy);
    // From the library's position (still 0): the move is cut at the end of the range.
    EXPECT_EQ(s->scroll_y, 410 - 83);
    EXPECT_EQ(dy, 410 - 83);
    double fx, fy;
    Get_View_Area_Scroll(n, &fx, &fy);
    EXPECT_DOUBLE_EQ(fy, 1.0);
}

TEST_F(ViewCreate, ScrollToAVisibleRectangleTakesNoStep) {
    int n = Init_View_Area(20, 30, 220, 130, 1, 1);
    for (int y = 10; y <= 600; y += 20)
        Add_Text_to_View_Area(n, 10, y, "Zeile", 0, 0, 0);
    Activate_View_Area(n);
    auto t0 = std::chrono::steady_clock::now();
    Scroll_View_Area_To(n, 10, 10, 60, 50);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(30));
    EXPECT_EQ(View_Area_Slot(n)->scroll_y, 0);

    // One below the visible part: ten steps of 30 ms, ending with its bottom at the bottom.
    t0 = std::chrono::steady_clock::now();
    Scroll_View_Area_To(n, 10, 300, 60, 320);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(300));
    EXPECT_EQ(View_Area_Slot(n)->scroll_y, 320 - 83);
    int x, y;
    Inquire_View_Area(n, &x, &y);
    EXPECT_EQ(y, 320 - 83);
}

TEST_F(ViewCreate, ShortKeysAreReadOnceFromTheUserSettings) {
    setenv("VEMO_USER_UseSheetBreakShortKey", "1", 1);
    setenv("VEMO_USER_UseSheetOkShortKey", "ja", 1);
    setenv("VEMO_USER_UseSheetHelpShortKey", "2 3", 1);
    Init_View_Area(20, 30, 220, 130, 0, 0);
    EXPECT_EQ(View_Area_Short_Key(0), 1);
    EXPECT_EQ(View_Area_Short_Key(1), 0); // not a number: off
    EXPECT_EQ(View_Area_Short_Key(2), 2);
    EXPECT_EQ(View_Area_Short_Key(3), 0);
    setenv("VEMO_USER_UseSheetOkShortKey", "1", 1);
    Init_View_Area(20, 30, 220, 130, 0, 0);
    EXPECT_EQ(View_Area_Short_Key(1), 0); // read once per run
}

TEST_F(ViewCreate, OriginSizeAndReshapeFollowTheDisplacement) {
    int n = Init_View_Area(20, 30, 220, 130, 0, 0);
    plat::Sheet_Move(5, 7);
    int x, y, w, h;
    Get_View_Area_Origin(n, &x, &y);
    EXPECT_EQ(x, 25);
    EXPECT_EQ(y, 37);
    Reshape_View_Area(n, 105, 107, 305, 207);
    EXPECT_EQ(View_Area_Slot(n)->left, 100);
    EXPECT_EQ(View_Area_Slot(n)->top, 100);
    Get_View_Area_Size(n, &w, &h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 100);
}

} // namespace
