// Cut commands: the end of a drawn cut, cuts that meet the model or not, the numeric sheet
// keeping its values, drawing with the mouse through the event script, deleting all cuts.
#include "talmurix/app/tlx_cutcmd.h"

#include <gtest/gtest.h>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_labelpoints.h"
#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/present/tlx_view.h"
#include "talmurix/present/tests/tlx_view_fixture.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "talmurix/present/tlx_viewsync.h"
#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/objects/tlx_point.h"
#include "workfile.h"

namespace {

struct DrawnCase {
    int mode, x, y, x2, y2;
    bool made;
    int ex, ey;
};

TEST(CutCommands, TheEndOfADrawnCut) {
    const DrawnCase cases[] = {
        {Cut_Horizontal, 10, 20, 10, 40, false, 0, 0},  // no length across: nothing
        {Cut_Horizontal, 10, 20, 60, 45, true, 60, 20},  // keeps the press point's y
        {Cut_Vertical, 10, 20, 50, 20, false, 0, 0},
        {Cut_Vertical, 10, 20, 50, 70, true, 10, 70},
        {Cut_Free, 10, 20, 10, 20, false, 0, 0},  // a click without moving
        {Cut_Free, 10, 20, 10, 21, true, 10, 21},
    };
    for (const DrawnCase& c : cases) {
        int ex = 0, ey = 0;
        EXPECT_EQ(Drawn_Cut_End(c.mode, c.x, c.y, c.x2, c.y2, &ex, &ey), c.made) << c.mode;
        if (c.made) {
            EXPECT_EQ(ex, c.ex) << c.mode;
            EXPECT_EQ(ey, c.ey) << c.mode;
        }
    }
}

// A square plate element from (10, 10) to (90, 90) in a view whose world 0..100 maps onto the
// pixels 0..100.
class CutCommandTest : public SheetTest {
protected:
    Setup_Area area;
    Owning_Group world;
    Point3D c[4] = {{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}};
    void SetUp() override {
        SheetTest::SetUp();
        Reset_Viewer_Frame();
        Set_Work_Folder((dir + "/QUAD").c_str());
        auto* q = new FEViewAreaQuad3D;
        for (int i = 0; i < 4; ++i) q->corners[i] = &c[i];
        world.addMember(q);
        area.view.setWorld(&world);
        Set_Cut_Builder(Build_Cut_Area_Segments);
        Current_Graphic_View = &area.view;
    }
    void TearDown() override {
        delete Viewer_Frame.freeCut;  // the main loop's after the window
        Viewer_Frame.freeCut = nullptr;
        Current_Graphic_View = nullptr;
        Set_Cut_Builder(nullptr);
        Reset_Viewer_Frame();
        SheetTest::TearDown();
    }
    FEViewLineCut* Free_Cut() { return dynamic_cast<FEViewLineCut*>(Viewer_Frame.freeCut); }
};

TEST_F(CutCommandTest, ACutThroughTheModelBecomesTheFreeCutTrimmedToIt) {
    Create_Cut(&area.view, true, 0, 50, 100, 50);
    ASSERT_NE(Free_Cut(), nullptr);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Free_Cut);
    EXPECT_GT(Free_Cut()->size(), 0);
    EXPECT_NEAR(Free_Cut()->start.x, 10, 1e-4);
    EXPECT_NEAR(Free_Cut()->end.x, 90, 1e-4);
    EXPECT_EQ(Count_Of(Log(), "Der gew"), 0);
}

TEST_F(CutCommandTest, ANumericCutMissingTheModelIsEmptyAndTheSheetKeepsItsValues) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x = cx - 156, y = cy - 70;
    // Start (200, 0), end (300, 0): beside the plate; then OK.
    Script(Script_Click(x + 19, y + 87) + Script_Type("200") + Script_Click(x + 167, y + 87) +
           Script_Type("300") + Script_Click(x + 280, y + 118));
    Numeric_Cut_Command();
    EXPECT_EQ(Viewer_Frame.freeCut, nullptr);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_EQ(Count_Of(Log(), "Der gew\xC3\xA4hlte Schnitt ist leer.") +
                  Count_Of(Log(), "Der gew\x84hlte Schnitt ist leer."),
              1)
        << Log();
    float s[2], e[2];
    Numeric_Cut_Points(s, e);
    EXPECT_FLOAT_EQ(s[0], 200);
    EXPECT_FLOAT_EQ(e[0], 300);
    // The next opening shows them: OK at once gives the same empty cut again; cancel keeps them.
    Script(Script_Click(x + 20, y + 118));
    Numeric_Cut_Command();
    Numeric_Cut_Points(s, e);
    EXPECT_FLOAT_EQ(s[0], 200);
    EXPECT_FLOAT_EQ(e[0], 300);
}

TEST_F(CutCommandTest, AHorizontalCutDrawnWithTheMouseKeepsThePressPointsRow) {
    // Press at (5, 50), the mouse ends at (95, 70): the cut runs along row 50.
    Script("press 5 50\nmouse 40 60\nmouse 95 70\nrelease 95 70\n");
    Horizontal_Cut_Command();
    ASSERT_NE(Free_Cut(), nullptr) << Log();
    const Vec2 a = area.view.pixelToWorld(5, 50);
    EXPECT_FLOAT_EQ(Free_Cut()->start.y, a.y);
    EXPECT_FLOAT_EQ(Free_Cut()->end.y, a.y);
    EXPECT_FALSE(plat::Input_Mouse_Restriction(nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(plat::Input_Cross_Cursor().on, 0);
}

TEST_F(CutCommandTest, AClickWithoutMovingMakesNoCutAndNoMessage) {
    Script("press 50 50\nrelease 50 50\n");
    const int before = plat::Message_Count();
    Free_Cut_Command();
    EXPECT_EQ(Viewer_Frame.freeCut, nullptr);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_EQ(plat::Message_Count(), before);
}

TEST_F(CutCommandTest, DeletingAllCutsOnlyOnYes) {
    Viewer_Frame.userWorld = new FEViewWorld(1, "Schnitte");
    ASSERT_EQ(Add_User_Cut(1, "a", {0, 50, 0}, {100, 50, 0}, nullptr), 1);
    plat::Message_Push_Answer(0);
    Delete_All_Cuts_Command();
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 1);
    EXPECT_NE(Count_Of(Log(), "Sollen alle Schnitte gel"), 0) << Log();
    plat::Message_Push_Answer(1);
    Delete_All_Cuts_Command();
    EXPECT_EQ(Viewer_Frame.userWorld->size(), 0);
    delete Viewer_Frame.userWorld;
    Viewer_Frame.userWorld = nullptr;
}

} // namespace
