// The system checks of the plane frame: simple beam and fixed portal without a message, a
// bedded free beam (horizontal and counting messages), an empty model, the rotation of a node
// between hinged ends, a point without beams, spring supports; the messages bold and black in
// the check sheet's list, 15 pixels apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwint/frame/kwframesys.h"
#include "kwint/geometry/tests/line_fixture.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/positions/kwpsupport.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

const std::string Horizontal = "Das System ist horizontal verschieblich gelagert";
const std::string Vertical = "Das System ist vertikal verschieblich gelagert";
const std::string Counting = "Das System ist nach dem Abz\x84hlkriterium verschieblich";

class FrameSystem : public LineTest {
  protected:
    int area = -1;
    void SetUp() override {
        LineTest::SetUp();
        Application(220);
        area = Sheet_With_Area();
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Close_View_Area(area);
        Undefine_Prop_Sheet();
        LineTest::TearDown();
    }
    // Held directions of a point: X, Z, rotation about Y (0 free, else a spring or fixed).
    static void Hold(Model_Point* p, double x, double z, double rot) {
        if (!p->support) p->support = New_Point_Support();
        p->support->disp_r = x, p->support->disp_t = z, p->support->rot_s = rot;
    }
    // The messages of the check, each checked bold, black, at x 10 and 15 below the one before.
    std::vector<std::string> Messages() {
        Clear_View_Area(area);
        int y = 100;
        const int n = Check_Frame_System(area, &y);
        std::vector<std::string> out;
        int at = 100;
        for (const ViewAreaItem* it = View_Area_Slot(area)->first; it; it = it->next) {
            if (it->kind != 1) continue;
            out.push_back(it->text);
            EXPECT_EQ(it->x1, 10);
            EXPECT_EQ(it->y1, at);
            EXPECT_EQ(it->colour, Nearest_RGB_Color(0, 0, 0));
            at += 15;
        }
        EXPECT_EQ(int(out.size()), n);
        EXPECT_EQ(y, 100 + 15 * n);
        return out;
    }
};

TEST_F(FrameSystem, ASimpleBeamAndAFixedPortalAreSilent) {
    // Pin and roller: 3 x (1 - 2) + 3 - 0 = 0.
    Model_Point* a = Point(0, 0, 0);
    Model_Point* b = Point(6, 0, 0);
    Line(a, b);
    Hold(a, 1, 1, 0), Hold(b, 0, 1, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // A portal fixed at both column feet, rigid corners: 3 x (3 - 4) + 6 - 0 = 3.
    Delete_All_Lines();
    Delete_All_Points();
    Model_Point* f1 = Point(0, 0, 0);
    Model_Point* c1 = Point(0, 0, -4);
    Model_Point* c2 = Point(6, 0, -4);
    Model_Point* f2 = Point(6, 0, 0);
    Line(f1, c1), Line(c1, c2), Line(c2, f2);
    Hold(f1, -1, -1, -1), Hold(f2, -1, -1, -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Hinged at both ends of the girder: 3 x (3 - 4) + 6 - 2 = 1, still silent; the corners keep
    // a rigid column end each.
    First_Line()->next->section->hinges = 3;
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Both feet pinned as well: 3 x (3 - 4) + 4 - 2 = -1.
    Hold(f1, -1, -1, 0), Hold(f2, -1, -1, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{Counting});
}

TEST_F(FrameSystem, ABeddedFreeBeam) {
    // The bedding holds it vertically (its ends 6 m apart in X), not horizontally, and gives two
    // support conditions: 3 x (1 - 2) + 2 - 0 = -1.
    Model_Line* l = Line(Point(0, 0, 0), Point(6, 0, 0));
    l->section->bedding = 10000;
    EXPECT_EQ(Messages(), (std::vector<std::string>{Horizontal, Counting}));
    // A slope of 5 mm in Z is within the tolerance of 0.01; 2 cm holds it horizontally too.
    l->end->Z = 0.005;
    EXPECT_EQ(Messages(), (std::vector<std::string>{Horizontal, Counting}));
    l->end->Z = 0.02;
    EXPECT_EQ(Messages(), std::vector<std::string>{Counting});
}

TEST_F(FrameSystem, AnEmptyModel) {
    // 3 x (0 - 0) + 0 - 0 = 0: no counting message.
    EXPECT_EQ(Messages(), (std::vector<std::string>{Horizontal, Vertical}));
    EXPECT_EQ(Check_Frame_System(-1, nullptr), 2); // nothing drawn without an area
}

TEST_F(FrameSystem, NodesBetweenHingesAndNodesWithoutBeams) {
    // Two beams meeting at node 2, both hinged there; the outer ends fixed.
    Model_Point* a = Point(0, 0, 0, 1);
    Model_Point* m = Point(4, 0, 0, 2);
    Model_Point* b = Point(8, 0, 0, 3);
    Model_Line* left = Line(a, m);
    Model_Line* right = Line(m, b);
    Hold(a, -1, -1, -1), Hold(b, -1, -1, -1);
    left->section->hinges = 2, right->section->hinges = 1;
    EXPECT_EQ(Messages(), std::vector<std::string>{"Der Knoten 2 ist durch die Gelenksituation verdrehbar"});
    // A rotational spring at the node holds it; it counts as a support condition like a fixing.
    Hold(m, 0, 0, 5000);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // One hinged and one rigid end: no message.
    Hold(m, 0, 0, 0);
    right->section->hinges = 0;
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Both ends of the right beam hinged, the left one rigid: node 2 has one hinged end of two,
    // node 3 its only one but is fixed against rotation.
    left->section->hinges = 0, right->section->hinges = 3;
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // A point that no beam reaches: its own message, never the rotation one; springs in X and Z
    // of it count as support conditions (3 x (2 - 4) + 8 - 2 = 0).
    Model_Point* lone = Point(2, 0, -3, 9);
    Hold(lone, 100, 100, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Der Knoten 9 ist mit keinem Stab verbunden"});
    // Spring supports alone hold the system like fixed ones.
    Hold(a, 2000, 3000, 4000), Hold(b, 2000, 3000, 4000);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Der Knoten 9 ist mit keinem Stab verbunden"});
}

} // namespace
