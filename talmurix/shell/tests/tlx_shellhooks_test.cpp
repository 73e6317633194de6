// The shell model's hooks: paint passes, pick candidates, orientation map, menu states.
#include "talmurix/shell/tlx_shellhooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/shell/tlx_shellelem.h"
#include "talmurix/shell/tlx_shellline.h"
#include "talmurix/shell/tlx_shellmember.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/present/tlx_frameprops.h"
#include "talmurix/present/tlx_planeprops.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"

namespace {

// Each answer is fed back as the previous pass, starting from 0, until the hook answers 0. The
// limit of 20 ends the loop if the hook runs in a circle, so such an error shows as a wrong list
// and not as a hang.
std::vector<int32_t> Passes(const ViewProps& view) {
    std::vector<int32_t> passes;
    for (int32_t k = Next_Paint_Pass_Shell(&view, 0); k && passes.size() < 20;
         k = Next_Paint_Pass_Shell(&view, k))
        passes.push_back(k);
    return passes;
}

TEST(ShellHooks, PaintPassesInTheirOrder) {
    PlaneProps plane;
    FrameProps frame("", 0, 0);
    SystemColours colours{};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    const int16_t greys[5] = {1, 2, 3, 4, 5};
    PaletteProps grey{5, greys, 3};
    SystemProps system{"System", "", &colours, &light, &grey, 1, 0, 1, 0, 0, 0, nullptr, 0};
    int layout = 0;  // stands for the print layout: only its presence is checked
    ViewProps view{&system, reinterpret_cast<PrintLayout*>(&layout), 0, 0};
    // The current property pointers are global and point at locals here, so both are set back to
    // null before the test ends.
    Current_Plane_Props = &plane;
    Current_Frame_Props = nullptr;
    // The order is not numeric: pass 7 comes after 8 and 9.
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{1, 8, 9, 7}));
    system.displayFlags2 = 0x800000;
    system.displayKinds = 2;
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{1, 3, 4, 8, 9, 7}));
    // The view flag and the current frame change together; passes 5 and 6 then stand where 3 and 4
    // stood.
    view.viewFlags = 0x40000;
    Current_Frame_Props = &frame;
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{1, 5, 6, 8, 9, 7}));
    system.displayKinds = 3;  // members as lines skip pass 3 as well
    view.viewFlags = 0;
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{1, 4, 8, 9, 7}));
    // The display flags are still set, yet the whole chain shrinks to pass 10; the same holds when
    // no plane properties are current.
    plane.flags = PlaneProps::wholeSystem;
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{10}));
    Current_Plane_Props = nullptr;
    EXPECT_EQ(Passes(view), (std::vector<int32_t>{10}));
    EXPECT_EQ(Next_Paint_Pass_Shell(&view, 2), 0);
    Current_Frame_Props = nullptr;
}

TEST(ShellHooks, PickCandidatesRunFromTheNearestCornerOutward) {
    Init_Object_Library();
    FEShellPosition outer;
    auto* inner = new FEShellPositionGroup();
    outer.addMember(inner);
    inner->setOwner(&outer);
    auto* plain = new FEViewPart();  // passed over
    inner->addMember(plain);
    plain->setOwner(inner);
    FEShellVertex v[3];
    auto* tri = new FEShellTriangle();
    plain->addMember(tri);
    tri->setOwner(plain);
    // Each corner gives its screen position and its object. From (8, 1) the squared distances are
    // 65, 5 and 145, so the second corner is nearest and leads the list, followed by the element
    // and its owners from the inside out.
    PickRecord pick = {tri, {{0, 0, &v[0]}, {10, 0, &v[1]}, {0, 10, &v[2]}}};
    Geometric* out[10];
    ASSERT_EQ(Collect_Pick_Candidates(8, 1, &pick, out, 10), 4);
    EXPECT_EQ(out[0], &v[1]);
    EXPECT_EQ(out[1], tri);
    EXPECT_EQ(out[2], inner);
    EXPECT_EQ(out[3], &outer);
    // A tie goes to the later corner.
    ASSERT_EQ(Collect_Pick_Candidates(5, 5, &pick, out, 10), 4);
    // From (5, 5) all three corners have the squared distance 50.
    EXPECT_EQ(out[0], &v[2]);
    // Corners that are no shell vertices: the element alone.
    Point3D p;
    // At (1, 1) the nearest corner holds a plain point, so no vertex is put before the element and
    // the count drops from 4 to 3.
    PickRecord bare = {tri, {{0, 0, &p}, {10, 0, nullptr}, {0, 10, &p}}};
    ASSERT_EQ(Collect_Pick_Candidates(1, 1, &bare, out, 10), 3);
    EXPECT_EQ(out[0], tri);
}

TEST(ShellHooks, PickCandidatesStopAtTheCapacity) {
    Init_Object_Library();
    // Eleven nested positions: ten stored, the walk still ends at the outermost.
    FEShellPosition root;
    FEShellPosition* at = &root;
    for (int i = 0; i < 10; ++i) {
        auto* child = new FEShellPosition();
        at->addMember(child);
        child->setOwner(at);
        at = child;
    }
    // The empty corners give no vertex, so the innermost position comes first and, of the eleven,
    // the outermost is the one left out.
    PickRecord pick = {at, {}};
    Geometric* out[10];
    EXPECT_EQ(Collect_Pick_Candidates(0, 0, &pick, out, 10), 10);
    EXPECT_EQ(out[0], at);
    EXPECT_EQ(Collect_Pick_Candidates(0, 0, nullptr, out, 10), 0);
}

TEST(ShellHooks, FiltersAndOrientation) {
    Init_Object_Library();
    FEShellVertex v;
    FEShellPositionGroup g;
    FEShellConstraintNode c;
    FEShellLine line;
    EXPECT_TRUE(Is_Grid_Value_Object(&v));
    EXPECT_TRUE(Is_Grid_Value_Object(&g));
    // A constraint node counts as a shell node below but does not pass as a grid value object.
    EXPECT_FALSE(Is_Grid_Value_Object(&c));
    EXPECT_TRUE(Is_Shell_Node(&c));
    EXPECT_TRUE(Is_Shell_Constraint_Node(&c));
    EXPECT_TRUE(Is_Shell_Line(&line));
    EXPECT_FALSE(Is_Shell_Joint(&line));
    EXPECT_FALSE(Is_Shell_Beam(nullptr));
    // The low part 5 becomes 3 while the upper bits 0x1000 stay; with 0 as first argument nothing
    // changes.
    EXPECT_EQ(Shell_Orientation_Map(1, 0x1005), 0x1003);
    EXPECT_EQ(Shell_Orientation_Map(0, 0x1005), 0x1005);
    EXPECT_EQ(Shell_Orientation_Map(7, 0x0005), 3);
}

TEST(ShellHooks, MenuStatesWithoutAFileReadNothing) {
    EXPECT_EQ(Read_Menu_States_Shell(nullptr), 0);
}

} // namespace
