// Screen layout of the frame and the move-window slots.
#include "talmurix/app/tlx_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

struct Rect4 {
    int x0, y0, x1, y1;
};
Rect4 Of(const PixelRect& r) { return {r.x0, r.y0, r.x1, r.y1}; }
bool operator==(const Rect4& a, const Rect4& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}
std::ostream& operator<<(std::ostream& o, const Rect4& r) {
    return o << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
}

class ScreenTest : public testing::Test {
protected:
    void SetUp() override {
        NPIXEL_X = 1024;
        NPIXEL_Y = 768;
        Compute_Screen_Layout();
        Reset_Window_Slots();
    }
    void TearDown() override {
        Reset_Window_Slots();
        NPIXEL_X = 640;
        NPIXEL_Y = 480;
    }
};

TEST_F(ScreenTest, LayoutAt1024x768) {
    const Screen_Layout_Record& L = Screen_Layout;
    EXPECT_EQ(Of(L.View_Area), (Rect4{35, 48, 1003, 729}));
    EXPECT_EQ(Of(L.Move_Window_Area), (Rect4{3, 50, 985, 711}));
    EXPECT_EQ(Of(L.Top_Field_Area), (Rect4{753, 3, 1004, 45}));
    EXPECT_EQ(Of(L.Status_Line_Area), (Rect4{2, 752, 1005, 765}));
    EXPECT_EQ(Of(L.Screen_Area), (Rect4{0, 0, 1023, 767}));
    EXPECT_EQ(L.Busy_Wheel_Origin.x, 1008);
    EXPECT_EQ(L.Busy_Wheel_Origin.y, 752);
}

// Sheets are kept in the sheet area: the runtime gets it as its sheet base, and a sheet asked
// for at the screen's corner opens at the area's corner, one that would leave it at the bottom
// right ends at its edge.
TEST_F(ScreenTest, SheetsAreKeptInTheSheetArea) {
    EXPECT_EQ(Of(Screen_Layout.Sheet_Area), (Rect4{6, 6, 1007, 751}));
    int x0, y0, x1, y1;
    Inquire_Prop_Sheet_Screen_Base(&x0, &y0, &x1, &y1);
    EXPECT_EQ((Rect4{x0, y0, x1, y1}), (Rect4{6, 6, 1007, 751}));
    // The calculator is kept in the same area.
    Inquire_Calculator_Screen_Base(&x0, &y0, &x1, &y1);
    EXPECT_EQ((Rect4{x0, y0, x1, y1}), (Rect4{6, 6, 1007, 751}));
    const struct {
        Rect4 asked, placed;
    } cases[] = {{{0, 0, 199, 99}, {6, 6, 205, 105}},
                 {{900, 700, 1099, 799}, {808, 652, 1007, 751}},
                 {{100, 100, 299, 199}, {100, 100, 299, 199}}};
    for (const auto& c : cases) {
        Rect4 r = c.asked;
        Check_Prop_Sheet_Frames(&r.x0, &r.y0, &r.x1, &r.y1);
        EXPECT_EQ(r, c.placed) << c.asked;
    }
}

TEST_F(ScreenTest, TopFieldColumnsByWidth) {
    const struct {
        int width, columns;
    } cases[] = {{640, 10}, {1024, 30}, {700, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(Screen_Layout_For(c.width, 600).Top_Field_Columns, c.columns) << c.width;
}

TEST_F(ScreenTest, SlotsCascadeInTheOrderOfFirstUse) {
    const PixelRect& V = Screen_Layout.View_Area;
    const PixelRect& M = Screen_Layout.Move_Window_Area;
    PixelPoint p;
    Place_Move_Window(&p, 5, 100, 100);
    EXPECT_EQ(p.x, V.x0 - 2);
    EXPECT_EQ(p.y, M.y0 + 50);
    Place_Move_Window(&p, 0, 100, 100);
    EXPECT_EQ(p.y, M.y0);
    Place_Move_Window(&p, 2, 100, 100);
    EXPECT_EQ(p.y, M.y0 + 100);
    Place_Move_Window(&p, 12, 100, 100);  // slot 9, order 9
    EXPECT_EQ(p.y, M.y0 + 450);
}

TEST_F(ScreenTest, SavedPositions) {
    const PixelRect& V = Screen_Layout.View_Area;
    const PixelRect& M = Screen_Layout.Move_Window_Area;
    char block[200];
    std::snprintf(block, sizeof block, "0 1 400 300 0\n0 2 %d 300 1\n0 -1 -1 -1 0\n", M.x1 - 100);
    FILE* f = fmemopen(block, std::strlen(block), "r");
    ASSERT_EQ(Read_Window_Slots(f), 1);
    std::fclose(f);
    EXPECT_TRUE(Window_Positions_Loaded());
    PixelPoint p;
    // An open flag 0: the saved position is ignored.
    Place_Move_Window(&p, 1, 100, 100);
    EXPECT_EQ(p.x, V.x0 - 2);
    // A 300 px window saved 100 px before the right edge ends at the edge.
    Place_Move_Window(&p, 2, 300, 100);
    EXPECT_EQ(p.x, M.x1 - 299);
    EXPECT_EQ(p.y, 300);
    // A window taller than the area ends at its bottom.
    Place_Move_Window(&p, 2, 100, 1000);
    EXPECT_EQ(p.y, M.y1 - 999);
    EXPECT_EQ(Get_Move_Window_Open_Flag(2), 1);
    Forget_Loaded_Positions();
    EXPECT_EQ(Get_Move_Window_Open_Flag(2), 0);
}

struct Window {
    int x, y, open;
};
Window windows[20];
bool Query(int handle, int* x, int* y, int* open) {
    if (handle < 0 || handle >= 20) return false;
    *x = windows[handle].x;
    *y = windows[handle].y;
    *open = windows[handle].open;
    return true;
}

TEST_F(ScreenTest, SlotBlockRoundTripsAndSkipsSlotsAbove8) {
    Set_Move_Window_Query(Query);
    PixelPoint p;
    const int slots[] = {0, 3, 8, 9, 11};
    for (int i = 0; i < 5; ++i) {
        windows[i] = {100 + i, 200 + i, i % 2};
        Place_Move_Window(&p, slots[i], 50, 50);
        Set_Move_Window_Handle(slots[i], i);
    }
    char buffer[400] = {};
    FILE* out = fmemopen(buffer, sizeof buffer, "w");
    ASSERT_EQ(Write_Window_Slots(out), 1);
    std::fclose(out);
    EXPECT_STREQ(buffer, "0 0 100 200 0\n0 3 101 201 1\n0 8 102 202 0\n0 -1 -1 -1 0\n");

    Reset_Window_Slots();
    FILE* in = fmemopen(buffer, std::strlen(buffer), "r");
    ASSERT_EQ(Read_Window_Slots(in), 1);
    std::fclose(in);
    EXPECT_EQ(Get_Move_Window_Open_Flag(3), 1);
    Place_Move_Window(&p, 3, 50, 50);
    EXPECT_EQ(p.x, 101);
    EXPECT_EQ(p.y, 201);
    EXPECT_EQ(Read_Window_Slots(nullptr), 0);
    EXPECT_EQ(Write_Window_Slots(nullptr), 0);
}

TEST_F(ScreenTest, SavedRunPositionsDecideWhereWindowsReopen) {
    Set_Move_Window_Query(Query);
    windows[4] = {300, 400, 1};
    EXPECT_EQ(Save_Window_Position(4), 0);  // no window yet
    Set_Move_Window_Handle(4, 4);
    EXPECT_EQ(Save_Window_Position(4), 1);
    PixelPoint p;
    Place_Move_Window(&p, 4, 50, 50);
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 400);
}

TEST_F(ScreenTest, FrameSizeLimits) {
    int a, b, c, d;
    Allow_Frame_Resize();
    QRNGetMinMaxSize(&a, &b, &c, &d);
    EXPECT_EQ(a, 686);
    EXPECT_EQ(b, 420);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(d, -1);
    Freeze_Frame_Size();
    QRNGetMinMaxSize(&a, &b, &c, &d);
    EXPECT_EQ(a, 1024);
    EXPECT_EQ(d, 768);
    QRNSetMinMaxSize(-1, -1, -1, -1);
}

} // namespace
