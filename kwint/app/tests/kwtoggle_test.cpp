// The toggle bar: which buttons are usable by the selection and the view mode, the reference
// choice without the construction coordinate system, the paging with the arrows, and every
// button's command with its kind, the duplicate switch and the reference choice.
#include "kwint/app/kwtoggle.h"

#include <gtest/gtest.h>

#include "kwint/app/kwkks.h"
#include "kwint/app/kwmenu.h"
#include "kwint/app/tests/kwint_fixture.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

class KwintToggleBar : public KwintTest {
  protected:
    void SetUp() override {
        KwintTest::SetUp();
        Toggle_Bar_State() = Toggle_Bar();
        if (Is_Construction_CS_Active()) {
            Set_View_Mode(2);
            Toggle_Construction_CS();
            Set_View_Mode(0);
        }
    }
    // The usable state of a button as laid out, -1 when it is not on the bar.
    static int Usable(int number) {
        for (const Toggle_Button_Place& b : Toggle_Bar_Layout())
            if (b.number == number) return b.active;
        return -1;
    }
    static bool Shown(int number) { return Usable(number) >= 0; }
};

TEST_F(KwintToggleBar, NothingSelectedLeavesOnlyTheCreationButtons) {
    for (int view_mode : {0, 2}) {
        SCOPED_TRACE(view_mode);
        Set_View_Mode(view_mode);
        Layout_Toggle_Bar(2000);
        for (int k = 10; k <= 36; ++k)
            EXPECT_EQ(Usable(k), 0) << k;
        EXPECT_EQ(Usable(1), 1);
        EXPECT_EQ(Usable(3), 1);
        EXPECT_EQ(Usable(2), view_mode != 0 ? 1 : 0);
        // The creation group: the grids and the import in the 3D view, polyline, rectangle and
        // circle in plane editing.
        for (int k : {4, 5, 6})
            EXPECT_EQ(Shown(k), view_mode == 2) << k;
        for (int k : {7, 8, 9})
            EXPECT_EQ(Shown(k), view_mode != 2) << k;
        EXPECT_FALSE(Shown(202)) << "a wide bar needs no more arrow";
    }
}

// One point: moving, rotating and aligning outside the 3D view; scaling and mirroring need a
// line or two points.
TEST_F(KwintToggleBar, OnePointSelected) {
    Services().points = 1;
    Set_View_Mode(2);
    Layout_Toggle_Bar(2000);
    for (int k : {10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28, 30, 31, 32, 33})
        EXPECT_EQ(Usable(k), 1) << k;
    for (int k : {17, 18, 19, 20, 21, 22, 23, 24, 29, 34, 35, 36})
        EXPECT_EQ(Usable(k), 0) << k;
    // In the 3D view only the numeric and point-to-point ones.
    Set_View_Mode(0);
    Layout_Toggle_Bar(2000);
    for (int k = 10; k <= 34; ++k)
        EXPECT_EQ(Usable(k), k == 13 || k == 14 || k == 16 ? 1 : 0) << k;
    // A line and a point: perpendiculars; two lines: intersections.
    Services().lines = 1;
    Layout_Toggle_Bar(2000);
    EXPECT_EQ(Usable(36), 1);
    EXPECT_EQ(Usable(35), 0);
    EXPECT_EQ(Usable(21), 1);
    Services().lines = 2, Services().points = 0;
    Layout_Toggle_Bar(2000);
    EXPECT_EQ(Usable(35), 1);
    EXPECT_EQ(Usable(36), 0);
}

// Reference 10 (the origin of the construction coordinate system) becomes 5 once the system is
// off; with it on, the KKS alignments and the origin choice are usable.
TEST_F(KwintToggleBar, TheReferenceChoiceFollowsTheConstructionSystem) {
    Set_View_Mode(2);
    Services().points = 2;
    Toggle_Construction_CS();
    ASSERT_EQ(Is_Construction_CS_Active(), 1);
    Toggle_Bar_State().reference = 10;
    Layout_Toggle_Bar(2000);
    EXPECT_EQ(Toggle_Bar_State().reference, 10);
    EXPECT_EQ(Usable(110), 1);
    EXPECT_EQ(Usable(29), 1);
    Toggle_Construction_CS();
    Layout_Toggle_Bar(2000);
    EXPECT_EQ(Toggle_Bar_State().reference, 5);
    EXPECT_EQ(Usable(110), 0);
    EXPECT_EQ(Usable(29), 0);
    // In the 3D view the system cannot be switched.
    Set_View_Mode(0);
    Toggle_Construction_CS();
    EXPECT_EQ(Is_Construction_CS_Active(), 0);
}

// A narrow bar ends with the more arrow; the arrow shows the groups from the next one on with
// a back arrow in front; back returns.
TEST_F(KwintToggleBar, TheMoreArrowPagesOnAndBackReturns) {
    Layout_Toggle_Bar(720);
    ASSERT_TRUE(Shown(202));
    EXPECT_FALSE(Shown(201));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(36));
    // From x 4: creation 6 × 37 = 222, the switch 100, the pad 140, move 5 × 31 = 155 and rotate
    // its header's 75, each with 4 after it, end at 716; scale needs 160 more.
    EXPECT_TRUE(Shown(16));
    EXPECT_FALSE(Shown(17));
    Toggle_Bar_State().arrow_request = 2;
    Layout_Toggle_Bar(720);
    EXPECT_EQ(Toggle_Bar_State().page, 1);
    EXPECT_TRUE(Shown(201));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(100));
    Toggle_Bar_State().arrow_request = 1;
    Layout_Toggle_Bar(720);
    EXPECT_EQ(Toggle_Bar_State().page, 0);
    EXPECT_FALSE(Shown(201));
    // A bar of 1400 pixels or more always starts with the first group.
    Toggle_Bar_State().page = 5;
    Layout_Toggle_Bar(1400);
    EXPECT_EQ(Toggle_Bar_State().page, 0);
    EXPECT_TRUE(Shown(36));
}

TEST_F(KwintToggleBar, EveryButtonReachesItsCommand) {
    Toggle_Bar& bar = Toggle_Bar_State();
    bar.duplicate = 1, bar.reference = 7;
    const struct {
        int number;
        const char* call;
    } cases[] = {
        {1, "Create_Points_Numerically()"},
        {2, "Create_Points_Manually()"},
        {3, "Create_Lines_Manually()"},
        {4, "Create_Polyline()"},
        {5, "Create_Rectangle()"},
        {6, "Create_Circle()"},
        {7, "Generate_Orthogonal_Grid()"},
        {8, "Generate_Rotational_Structure()"},
        {9, "Import_Lines_And_Points()"},
        {10, "Move_Selected_Objects(2, 1)"},
        {11, "Move_Selected_Objects(3, 1)"},
        {12, "Move_Selected_Objects(1, 1)"},
        {13, "Move_Selected_Objects(5, 1)"},
        {14, "Move_Selected_Objects(4, 1)"},
        {15, "Rotate_Selected_Objects_Entry(1, 1, 7)"},
        {16, "Rotate_Selected_Objects_Entry(2, 1, 7)"},
        {17, "Scale_Selected_Objects_Entry(1, 1, 7)"},
        {19, "Scale_Selected_Objects_Entry(3, 1, 7)"},
        {21, "Scale_Selected_Objects_Entry(5, 1, 7)"},
        {22, "Mirror_Selected_Objects(1, 1)"},
        {24, "Mirror_Selected_Objects(3, 1)"},
        {25, "Align_Points(1)"},
        {28, "Align_Points(4)"},
        {29, "Align_Points(9)"},
        {30, "Align_Points(5)"},
        {33, "Align_Points(8)"},
        {34, "Align_Points(10)"},
        {35, "Intersect_Lines()"},
        {36, "Create_Perpendicular_Points()"},
    };
    for (const auto& c : cases) {
        Reset_Services();
        EXPECT_EQ(Run_Toggle_Command(c.number), 1) << c.number;
        EXPECT_EQ(Service_Calls(), std::vector<std::string>{c.call}) << c.number;
    }
    Reset_Services();
    bar.duplicate = 0;
    Run_Toggle_Command(23);
    EXPECT_TRUE(Service_Called("Mirror_Selected_Objects(2, 0)"));
    EXPECT_EQ(Run_Toggle_Command(37), 0);
}

// In the main sheet the bar comes with the tool-bar switch and follows every status update.
TEST_F(KwintToggleBar, TheMainSheetOpensTheBarWithItsSwitch) {
    Read_User_Settings();
    Set_Main_Menu_Tool_Bar(1);
    // A click on the first button of the bar: "Punkte numerisch".
    Script(Click_At(231 + 4 + 4 + 18, 39 + 12 + 15));
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_TRUE(Service_Called("Create_Points_Numerically()"));
    EXPECT_EQ(Toggle_Bar_State().Palette_Command, 0);
    // The sheet is gone again; the bar was there meanwhile and is closed with it.
    EXPECT_EQ(Toggle_Bar_State().area, -1);
    EXPECT_FALSE(Toggle_Bar_Layout().empty());
    int l, t, r, b;
    Get_Toggle_Bar_Rect(&l, &t, &r, &b);
    EXPECT_EQ(t, 39);
    EXPECT_EQ(b, 89);
    // Without the shortcuts there is no bar.
    Application(4);
    Toggle_Bar_State() = Toggle_Bar();
    Set_Main_Menu_Tool_Bar(1);
    Script("");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events);
    EXPECT_EQ(Main_Menu_Tool_Bar(), 0);
    EXPECT_TRUE(Toggle_Bar_Layout().empty());
    Set_Main_Menu_Tool_Bar(0);
}

// The bar's pixels: a usable button in its usable look (the creation buttons on a light
// yellow), an unusable one greyed ("Punkte manuell" in the 3D view).
TEST_F(KwintToggleBar, TheButtonsAreDrawnInTheirLooks) {
    // The pictures of the program folder.
    setenv("VEMO_PROGRAMPATH", SUITE_BINARY_DIR "/exec", 1);
    plat::Reset_Current_Object();
    Read_User_Settings();
    Script("");
    ASSERT_EQ(Main_Menu(), Main_Menu_No_Events); // the drawing area and the button row
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 100, 1);
    Set_Main_Menu_Tool_Bar(1);
    Open_Toggle_Bar();
    Activate_Prop_Sheet();
    Draw_Toggle_Bar();
    int l, t, r, b;
    Get_Toggle_Bar_Rect(&l, &t, &r, &b);
    EXPECT_EQ(plat::Gfx_Pixel(l + 4 + 4, t + 12 + 4), 0xFFF0AFu); // button 1 usable
    EXPECT_EQ(plat::Gfx_Pixel(l + 41 + 4, t + 12 + 4), 0xE4E4E4u); // button 2 not
    Services().points = 1;
    Set_View_Mode(2);
    Draw_Toggle_Bar();
    EXPECT_EQ(plat::Gfx_Pixel(l + 41 + 4, t + 12 + 4), 0xFFF0AFu);
    Close_Toggle_Bar_Area();
    Undefine_Prop_Sheet();
    Set_Main_Menu_Tool_Bar(0);
}

} // namespace
