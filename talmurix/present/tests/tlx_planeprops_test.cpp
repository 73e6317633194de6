// Plane properties: membership of points and line segments within the tolerance, the tree
// filtering with its folders and subtree restriction, the whole system, the automatic
// tolerance, when an update or an apply filters again, and the chain's square plate.
#include "talmurix/present/tlx_planeprops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_line.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/shell/tlx_planes.h"
#include "talmurix/objects/tlx_point.h"
#include "talmurix/viewmodel/tlx_sellist.h"

namespace {

int Every_Object(ObjectTree*, Geometric* object, void* datum, int previous,
                 TreeBuildContext* out) {
    auto* labels = static_cast<std::map<const Geometric*, std::string>*>(datum);
    if (previous == -1) {
        auto it = labels->find(object);
        out->outText = it != labels->end() ? it->second.c_str() : "";
        out->outData = object;
        out->outBits = object->asGroup() && object->asGroup()->size() ? Tree_Bit_Folder
                                                                      : Tree_Bit_Leaf | Tree_Bit_Selected;
        return 1;
    }
    return previous == 1 && object->asGroup() ? 0 : -1;
}

// Which labelled items are shown.
std::map<std::string, bool> Shown(ObjectTree* tree) {
    std::map<std::string, bool> out;
    Tree_Apply_To_Elements(
        tree, -1, nullptr,
        [](ObjectTreeNode* n, void* d) {
            (*static_cast<std::map<std::string, bool>*>(d))[n->text()] = !(n->bits() & 0x8);
            return 1;
        },
        &out);
    return out;
}

// A world of two folders: A holds points at z = 0 and 0.004 and a segment from the first to a
// point at z = 5; B holds a point at z = 5, a point at z = 0 and an empty group (neither point
// nor segment).
struct PlaneWorld : ::testing::Test {
    GeoGroup world, a, b, other;
    Point3D p0{0, 0, 0}, p1{4, 2, 0.004f}, high{0, 0, 5}, q{1, 1, 5}, r{3, 3, 0};
    LineSegment up{&p0, &high};
    std::map<const Geometric*, std::string> labels{
        {&world, "world"}, {&a, "A"}, {&b, "B"},   {&p0, "p0"},      {&p1, "p1"},
        {&up, "up"},       {&q, "q"}, {&r, "r"},   {&other, "other"}};
    TreeSelection selection{};
    // The plane list: the whole system, z = 0 with an automatic tolerance through p0, the
    // same restricted to the subtree of A, and x = 0 (rotated) with tolerance 0.5.
    Quaternion toX{};
    PlaneDesc whole{nullptr, -1, nullptr, nullptr, 0, Plane_3D, nullptr, nullptr, {}, {}, "", "3D"};
    Vec3 zero{0, 0, 0};
    PlaneDesc flat{nullptr, -1, nullptr, &zero, 0, 0x4, nullptr, nullptr, {}, {}, "", "z0"};
    PlaneDesc inA{nullptr, -1, nullptr, &zero, 0, 0x1004, nullptr, &a, {}, {}, "", "A"};
    PlaneDesc side{nullptr, -1, &toX, nullptr, 0.5f, 0x2, nullptr, nullptr, {}, {}, "", "x0"};
    ViewSelectionList list{};
    ViewSelectionListRow rows[4];

    void SetUp() override {
        a.addMember(&p0);
        a.addMember(&p1);
        a.addMember(&up);
        b.addMember(&q);
        b.addMember(&r);
        b.addMember(&other);
        world.addMember(&a);
        world.addMember(&b);
        // x becomes w: a quarter turn about y.
        Quat_From_Axis_Angle(toX, Vec3{0, 1, 0}, float(M_PI / 2));
        Tree_Selection_Create(&selection, "Objekte", nullptr, &world, Every_Object, &labels);
        Menu_Node_Init(&list, "Ebenen", nullptr, 5, 0, 0);
        PlaneDesc* ds[4] = {&whole, &flat, &inA, &side};
        for (int k = 0; k < 4; ++k)
            Menu_Entry_Init(&rows[k], &list, ds[k]->name.c_str(), nullptr, k, 1, nullptr, ds[k], -1);
        list.current = 1;
    }
    void TearDown() override {
        Tree_Selection_End(&selection);
        a.clear();
        b.clear();
        world.clear();
    }
};

TEST(PlaneProps, ConstructionCopyAndStamps) {
    PlaneProps p("", 0x1010);
    EXPECT_EQ(p.flags, 0x10u);
    EXPECT_EQ(p.boundsEmpty, 1);
    EXPECT_EQ(p.rotation.w, 1.0f);
    EXPECT_EQ(p.plane, nullptr);
    const int32_t s = p.stamp;
    PlaneProps c(p);
    EXPECT_GT(c.stamp, s);
    c.setName("E");
    EXPECT_EQ(c.name, "E");
    const int32_t cs = c.stamp;
    c = c;
    EXPECT_EQ(c.stamp, cs);
    c = p;
    EXPECT_EQ(c.name, "");
    EXPECT_GT(c.stamp, cs);
}

// A point at exactly the tolerance is a member; a segment only with both ends inside; other
// objects are members of every plane without widening the bounds.
TEST(PlaneProps, DefaultMembership) {
    Point3D on{1, 2, 0.5f}, off{1, 2, 0.5001f}, below{3, -1, -0.5f};
    LineSegment inside{&on, &below}, half{&on, &off};
    GeoGroup other;
    struct Case {
        Geometric* object;
        bool member;
        bool widens;
    } cases[] = {{&on, true, true},       {&off, false, false}, {&below, true, true},
                 {&inside, true, true},   {&half, false, false}, {&other, true, false}};
    for (const Case& c : cases) {
        PlaneProps p;
        p.tolerance = 0.5f;
        EXPECT_EQ(Default_Plane_Member(c.object, &p), c.member);
        EXPECT_EQ(p.boundsEmpty == 0, c.widens);
    }
    PlaneProps p;
    p.tolerance = 0.5f;
    Default_Plane_Member(&inside, &p);
    EXPECT_FLOAT_EQ(p.bounds[0], 1);
    EXPECT_FLOAT_EQ(p.bounds[1], -1);
    EXPECT_FLOAT_EQ(p.bounds[2], -0.5f);
    EXPECT_FLOAT_EQ(p.bounds[3], 3);
    EXPECT_FLOAT_EQ(p.bounds[4], 2);
    EXPECT_FLOAT_EQ(p.bounds[5], 0.5f);
    EXPECT_FALSE(Plane_Props_Sheet(&p));
}

// z = 0, automatic tolerance 0.001 × diagonal of the world (0, 0, 0)-(4, 3, 5): 0.00707: p1 at 0.004 is in,
// the segment up to z = 5 and q are out; B stays shown through r, the empty group is a
// member of every plane.
TEST_F(PlaneWorld, FilteringShowsTheMembersAndTheirFolders) {
    PlaneProps p("", 0x10);
    p.update(&selection, &list);
    EXPECT_NEAR(p.tolerance, 0.001f * std::sqrt(50.0f), 1e-7);
    EXPECT_EQ(p.plane, &flat);
    EXPECT_EQ(p.flags & (PlaneProps::wholeSystem | PlaneProps::planePending), 0u);
    auto shown = Shown(selection.tree);
    EXPECT_TRUE(shown["p0"]);
    EXPECT_TRUE(shown["p1"]);
    EXPECT_FALSE(shown["up"]);
    EXPECT_FALSE(shown["q"]);
    EXPECT_TRUE(shown["r"]);
    EXPECT_TRUE(shown["other"]);
    EXPECT_TRUE(shown["A"]);
    EXPECT_TRUE(shown["B"]);
    // Only the points widened the bounds: (0, 0) to (4, 3).
    EXPECT_FLOAT_EQ(p.bounds[3], 4);
    EXPECT_FLOAT_EQ(p.bounds[4], 3);
    // Restricted to A: r lies in the plane but outside A, so it and B are hidden; the plane
    // names its object.
    list.current = 2;
    p.apply(48);
    shown = Shown(selection.tree);
    EXPECT_TRUE(shown["p0"]);
    EXPECT_FALSE(shown["r"]);
    EXPECT_FALSE(shown["other"]);
    EXPECT_FALSE(shown["B"]);
    EXPECT_EQ(p.subtreeObject, &a);
    EXPECT_TRUE(p.flags & PlaneProps::subtreeRestricted);
    // The whole system shows everything again in the spatial frame.
    list.current = 0;
    p.apply(48);
    shown = Shown(selection.tree);
    for (const auto& [text, on] : shown) EXPECT_TRUE(on) << text;
    EXPECT_TRUE(p.flags & PlaneProps::wholeSystem);
    EXPECT_EQ(p.rotation.w, 1.0f);
    EXPECT_EQ(p.origin.x, 0.0f);
    // The automatic tolerance is computed again after the whole system was read.
    EXPECT_NEAR(p.tolerance, 0.001f * std::sqrt(50.0f), 1e-7);
}

// A given tolerance is kept; x = 0 rotated takes p0 and the segment (both ends at x = 0)
// and drops p1 (x = 4), q (x = 1) and r (x = 3).
TEST_F(PlaneWorld, AGivenToleranceAndARotatedPlane) {
    PlaneProps p("", 0x10);
    list.current = 3;
    p.update(&selection, &list);
    EXPECT_FLOAT_EQ(p.tolerance, 0.5f);
    EXPECT_TRUE(p.flags & PlaneProps::fixedTolerance);
    auto shown = Shown(selection.tree);
    EXPECT_TRUE(shown["p0"]);
    EXPECT_TRUE(shown["up"]);
    EXPECT_FALSE(shown["q"]);
    EXPECT_FALSE(shown["p1"]);
    EXPECT_FALSE(shown["r"]);
}

// The same update again reads the plane but does not filter; apply 16 neither, 48 does.
TEST_F(PlaneWorld, WhenTheTreeIsFilteredAgain) {
    PlaneProps p("", 0x10);
    p.update(&selection, &list);
    ObjectTreeNode* first = Tree_First_Element(selection.tree);  // "world"
    auto mark = [&] { Tree_Node_Set_Bits(first, 0x8, 0x8); };
    auto marked = [&] { return (first->bits() & 0x8) != 0; };
    mark();
    int32_t s = p.stamp;
    p.update(&selection, &list);
    EXPECT_TRUE(marked());
    EXPECT_GT(p.stamp, s);
    s = p.stamp;
    p.apply(16);
    EXPECT_TRUE(marked());
    EXPECT_GT(p.stamp, s);
    p.apply(48);
    EXPECT_FALSE(marked());
    // A dropped selection leaves the filtering pending; apply without a selection does
    // nothing, with it again the pending filtering runs even for 16.
    p.dropSelection();
    EXPECT_TRUE(p.flags & PlaneProps::selectionPending);
    s = p.stamp;
    p.apply(16);
    EXPECT_EQ(p.stamp, s);
    p.selection = &selection;
    mark();
    p.apply(16);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(p.flags & PlaneProps::selectionPending);
}

// Automatic tolerance: 0.1 without a group, 0 for a group without extent (then only points
// exactly in the plane count).
TEST_F(PlaneWorld, AutomaticToleranceEdges) {
    PlaneProps p;
    p.computeTolerance();
    EXPECT_FLOAT_EQ(p.tolerance, 0.1f);
    GeoGroup single;
    Point3D only{2, 2, 0};
    single.addMember(&only);
    TreeSelection s{};
    s.group = &single;
    p.selection = &s;
    p.computeTolerance();
    EXPECT_EQ(p.tolerance, 0.0f);
    single.clear();
    // Without a usable entry the plane is none and rotation and origin stay.
    PlaneProps q("", 0x10);
    q.origin = Vec3{1, 2, 3};
    list.current = 7;
    q.update(&selection, &list);
    EXPECT_EQ(q.plane, nullptr);
    EXPECT_EQ(q.origin.y, 2.0f);
}

}  // namespace
