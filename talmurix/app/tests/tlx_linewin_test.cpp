// Line-graphic window state: pictures per page, the state line, a free cut keeping the saved
// state, the free-cut menu of a new cut and the normal one of a stored cut, and the third
// button of the sheet "Drucken" for a free cut.
#include "talmurix/app/tlx_linewin.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tests/tlx_sheet_script.h"
#include "talmurix/present/tlx_usercuts.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"
#include "workfile.h"

namespace {

TEST(LineWindow, PicturesThatFitTheWorkArea) {
    const int32_t cases[][2] = {{-1, 1}, {0, 1}, {149, 1}, {150, 2}, {1000, 7}, {1199, 8},
                                {1200, 8}, {5000, 8}};
    for (const auto& c : cases) EXPECT_EQ(Pictures_That_Fit(c[0]), c[1]) << c[0];
}

TEST(LineWindow, TheChoiceFollowsTheOfferAndTheControlsLimit) {
    Pictures_Per_Page p;
    Offer_Pictures_Per_Page(p, 1000);  // first opening: as many as fit
    EXPECT_EQ(p.offered, 7);
    EXPECT_EQ(p.index + 1, 7);
    Pictures_Per_Page big;
    Offer_Pictures_Per_Page(big, 1250);
    EXPECT_EQ(big.index + 1, 8);
    // 5 chosen (index 4), the area shrinks to 4 offered: the index moves by -3.
    p.index = 4;
    Offer_Pictures_Per_Page(p, 450);
    EXPECT_EQ(p.offered, 4);
    EXPECT_EQ(p.index, 1);
    EXPECT_EQ(p.index + 1, 2);
    // Far smaller: limited to the first choice.
    Offer_Pictures_Per_Page(p, 0);
    EXPECT_EQ(p.index, 0);
    // The control allows fewer than chosen.
    Pictures_Per_Page q;
    Offer_Pictures_Per_Page(q, 1000);
    Limit_Pictures_Per_Page(q, 5);
    EXPECT_EQ(q.index, 4);
    Limit_Pictures_Per_Page(q, 8);
    EXPECT_EQ(q.index, 4);
}

TEST(LineWindow, StateLinesRoundTripAndAShortLineChangesNothing) {
    Window_State& s = Line_Window_State();
    s = {1, {3, 7}, 4711, 566};
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(Write_Line_Window_State(f));
    std::rewind(f);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "1 3 7 4711 566\n");
    s = {};
    std::rewind(f);
    ASSERT_TRUE(Read_Line_Window_State(f));
    EXPECT_EQ(s.valid, 1);
    EXPECT_EQ(s.position[0], 3);
    EXPECT_EQ(s.position[1], 7);
    EXPECT_EQ(s.command, 4711);
    EXPECT_EQ(s.classNumber, 566);
    std::fclose(f);
    f = std::tmpfile();
    std::fputs("0 1 2 3\n", f);
    std::rewind(f);
    EXPECT_FALSE(Read_Line_Window_State(f));
    EXPECT_EQ(s.command, 4711);
    std::fclose(f);
    EXPECT_FALSE(Write_Line_Window_State(nullptr));
    EXPECT_FALSE(Read_Line_Window_State(nullptr));
    // A free cut's window between keeping and restoring leaves the saved state as it was.
    const Window_State kept = Keep_Line_Window_State();
    s = {1, {9, 9}, 1, 1};
    Restore_Line_Window_State(kept);
    EXPECT_EQ(Line_Window_State().command, 4711);
    EXPECT_EQ(Line_Window_State().position[1], 7);
}

class LineWindowCut : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        Reset_Viewer_Frame();
        Set_Work_Folder((dir + "/QUAD").c_str());
        Viewer_Frame.userWorld = new FEViewWorld(1, "Schnitte");
    }
    void TearDown() override {
        Line_Window_Set_Object(nullptr);
        delete Viewer_Frame.userWorld;
        Viewer_Frame.userWorld = nullptr;
        Reset_Viewer_Frame();
        SheetTest::TearDown();
    }
};

TEST_F(LineWindowCut, ANewCutGetsTheFreeCutMenuAndAStoredOneTheNormalMenu) {
    FEViewLineCut cut;
    cut.start = {0, 2.5f, 0};
    cut.end = {5, 2.5f, 0};
    EXPECT_TRUE(Line_Window_Set_Object(&cut));
    EXPECT_EQ(Line_Window_Proposed_Number(), 1);
    // The third button of "Drucken": the message, nothing stored.
    EXPECT_FALSE(Line_Window_Print_File_Button());
    EXPECT_EQ(Count_Of(Log(), "Grafiken frei definierter Schnitte"), 1) << Log();
    // Once an equal user cut exists the window shows the normal menu.
    ASSERT_EQ(Add_User_Cut(1, "Mitte", cut.start, cut.end, nullptr), 1);
    EXPECT_FALSE(Line_Window_Set_Object(&cut));
    EXPECT_EQ(Line_Window_Proposed_Number(), 0);
    FEViewPosition position;
    EXPECT_FALSE(Line_Window_Set_Object(&position));
    EXPECT_EQ(Line_Window_Object(), &position);
}

} // namespace

