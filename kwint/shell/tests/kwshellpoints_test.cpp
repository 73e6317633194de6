// The detail points of the rotational shell in its calculation input: after the groups and
// before the actions, the positions on a segment and along a chain of segments ("Positionszug")
// and a node, numbered by their stored external numbers, worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/shell/kwshellinput.h"
#include "vemoextr/editors/nchwmain.h"

namespace {

class ShellDetailPoints : public LineTest {
  protected:
    void SetUp() override {
        LineTest::SetUp();
        Application(121);
        Nchw_Free_All();
        Reset_Detail_Points();
        Free_All_Groups();
    }
    void TearDown() override {
        Reset_Detail_Points();
        Free_All_Groups();
        Nchw_Free_All();
        LineTest::TearDown();
    }
    std::string Input() {
        EXPECT_EQ(Write_Shell_Calc_Input("SHEL"), 1);
        return Geo_Read_Text("SHELXXKE.EIN");
    }
    static Detail_Point_Line On_Segment(int number, int reference, double distance) {
        Detail_Point_Line p{};
        p.number = number, p.reference = reference, p.distance = distance, p.mode = 1;
        p.own = *Standard_Output_Scope(2);
        return p;
    }
};

const std::string Standard_2 = "1 1 1 1 1 1 0 1 1 1 1 1 1 1 1 0 0 1";
const std::string Standard_4 = "1 1 1 1 1 1 0 1 1 1 1 0 1 1 1 0 0 1";

// A cylinder of 10 m (segment 21, nodes 11 -> 12) under a cone to the axis (segment 22, 12 -> 13),
// the two a chain. By hand:
// - segment 21, from its end point at 3 m: d' = 10 - 3 = 7 m, along the chain 0 + 7 = 7 m;
// - segment 22 along the chain at 12 m: the cone starts at station 10, d' = 12 - 10 = 2 m;
// - node 12 at X 5, Z 10, with the standard switches of kind 4.
// The shell writes the stored numbers where the plate classes write running ones (here 1, 2
// for the segments and 1 to 3 for the nodes).
TEST_F(ShellDetailPoints, SegmentAndNodePointsAfterTheGroups) {
    Model_Point* a = Point(5, 0, 0, 11);
    Model_Point* b = Point(5, 0, 10, 12);
    Model_Point* c = Point(0, 0, 13, 13);
    Model_Line* wall = Line(a, b);
    Model_Line* cone = Line(b, c);
    wall->number = 21, cone->number = 22;
    Line_Group* chain = New_Group(3, 2);
    ASSERT_NE(chain, nullptr);
    for (Model_Line* l : {wall, cone}) {
        Add_Group_Item(chain, l, 0);
        Set_Line_Group_Link(l, chain, 3);
    }
    Detail_Points_Line(2) = {On_Segment(21, 1, 3.0), On_Segment(22, 2, 12.0)};
    Detail_Point_Point node{};
    node.number = 12, node.mode = 1, node.own = *Standard_Output_Scope(4);
    Detail_Points_Point() = {node};
    const std::string t = Input();
    const size_t groups = t.find("\nGROUPS\n"), points = t.find("\nNACHWEISPUNKTE\n"),
                 einwirk = t.find("\nEINWIRK\n");
    ASSERT_NE(groups, std::string::npos) << t;
    ASSERT_NE(points, std::string::npos) << t;
    ASSERT_NE(einwirk, std::string::npos) << t;
    EXPECT_LT(groups, points);
    EXPECT_LT(points, einwirk);
    EXPECT_NE(t.find("\nGROUPS\n1 /\n1 2 2 '"), std::string::npos) << t;
    EXPECT_EQ(Geo_Block_Rows(t, "NACHWEISPUNKTE"),
              (std::vector<std::string>{"0", "2", "  21 7.000000", "  22 2.000000", "0", "1",
                                        "  12"}));
    EXPECT_EQ(Geo_Block_Rows(t, "1DETAILPOINTS"), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(Geo_Block_Rows(t, "2DETAILPOINTS"),
              (std::vector<std::string>{"0", "2", "  21 7.000000 18 " + Standard_2 + " ",
                                        "  22 12.000000 18 " + Standard_2 + " "}));
    EXPECT_EQ(Geo_Block_Rows(t, "3DETAILPOINTS"), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(Geo_Block_Rows(t, "4DETAILPOINTS"),
              (std::vector<std::string>{
                  "0", "1", "  12 5.000000 0.000000 10.000000 18 " + Standard_4 + " "}));
}

// A segment that is gone and a node that is gone: number 0 and distance 0 in the positions
// block, their stored numbers in the detail blocks; the rest of the input is written.
TEST_F(ShellDetailPoints, PointsOfGoneObjectsAreWrittenWithZero) {
    Model_Line* wall = Line(Point(5, 0, 0, 1), Point(5, 0, 10, 2));
    wall->number = 1;
    Detail_Points_Line(2) = {On_Segment(9, 0, 1.0)};
    Detail_Point_Point node{};
    node.number = 7, node.mode = 0, node.own = *Standard_Output_Scope(4);
    Detail_Points_Point() = {node};
    const std::string t = Input();
    EXPECT_EQ(Geo_Block_Rows(t, "NACHWEISPUNKTE"),
              (std::vector<std::string>{"0", "1", "  0 0.000000", "0", "1", "  0"}));
    EXPECT_EQ(Geo_Block_Rows(t, "2DETAILPOINTS")[2], "  9 0.000000 18 " + Standard_2 + " ");
    EXPECT_EQ(Geo_Block_Rows(t, "4DETAILPOINTS")[2],
              "  7 0.000000 0.000000 0.000000 18 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ");
    EXPECT_NE(t.find("\nBEAMBEM_PROPS\n1\n"), std::string::npos);
}

} // namespace
