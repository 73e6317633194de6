// Table window state: the state line and the group shown for a tree element's object.
#include "talmurix/app/tlx_tablewin.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

TEST(TableWindow, StateLineRoundTripAndFewerThanFiveNumbersChangeNothing) {
    Window_State& s = Table_Window_State();
    s = {1, {3, 7}, 32883, 570};
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(Write_Table_Window_State(f));
    s = {};
    std::rewind(f);
    ASSERT_TRUE(Read_Table_Window_State(f));
    EXPECT_EQ(s.valid, 1);
    EXPECT_EQ(s.position[0], 3);
    EXPECT_EQ(s.position[1], 7);
    EXPECT_EQ(s.command, 32883);
    EXPECT_EQ(s.classNumber, 570);
    std::fclose(f);
    const char* shortLines[] = {"", "1 2 3 4\n", "1 2 x 4 5\n"};
    for (const char* text : shortLines) {
        f = std::tmpfile();
        std::fputs(text, f);
        std::rewind(f);
        EXPECT_FALSE(Read_Table_Window_State(f)) << text;
        EXPECT_EQ(s.command, 32883) << text;
        std::fclose(f);
    }
}

TEST(TableWindow, GroupsWorldsAndObjectsThatAreNoGroup) {
    Geometric* second = reinterpret_cast<Geometric*>(1);
    EXPECT_EQ(Table_Window_Group_For(nullptr, &second), nullptr);
    EXPECT_EQ(second, nullptr);
    FEViewWorld world(1, "Welt");
    EXPECT_EQ(Table_Window_Group_For(&world, &second), &world);
    EXPECT_EQ(second, nullptr);  // a world has no second object
    FEViewPosition position;
    EXPECT_EQ(Table_Window_Group_For(&position, &second), &position);
    EXPECT_EQ(second, &position);
    // A node is no group: shown through a one-member group, itself the second object.
    FEViewLineEdge edge;
    GeoGroup* g = Table_Window_Group_For(&edge, &second);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g, static_cast<Geometric*>(&edge));
    ASSERT_EQ(g->size(), 1);
    EXPECT_EQ(g->memberAt(0), &edge);
    EXPECT_EQ(second, &edge);
    Table_Window_Drop_Wrapping();
}

} // namespace

// A window whose tree cannot be had tells the user and hands over to the graphic window, so
// that the main loop does not open it again and again.
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_linewin.h"
#include "talmurix/app/tests/tlx_screen_fixture.h"

namespace {

class WindowsThatCannotOpen : public ScreenTest {};

TEST_F(WindowsThatCannotOpen, GiveAMessageAndWindowKindZero) {
    const std::string log = dir + "/log";
    setenv("VEMO_LOG", log.c_str(), 1);
    const int before = plat::Message_Count();
    Viewer_Frame.windowKind = Window_Table;
    Run_Table_Window(nullptr, nullptr, nullptr);
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    Viewer_Frame.windowKind = Window_Free_Cut;
    Run_Line_Graphic_Window(nullptr, nullptr, nullptr);  // no free cut
    EXPECT_EQ(Viewer_Frame.windowKind, Window_Graphic);
    EXPECT_EQ(plat::Message_Count(), before + 2);
    unsetenv("VEMO_LOG");
}

} // namespace
