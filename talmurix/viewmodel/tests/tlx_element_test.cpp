// Triangles and quadrilaterals of the view model.
#include "talmurix/viewmodel/tlx_element.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "talmurix/viewmodel/tlx_vertex.h"

namespace {

// Checks that triangles and quadrilaterals survive storing and reading, and that they keep the
// ownership rules for corners and centre points. The helpers work on a plain object pointer and
// use the class descriptors to find out which element they hold, so one loop can serve six
// classes. Two elements count as equal when their text forms are equal. Store and read tables, as
// well as the binary status, are global, so the tests set them just around a call and clear them
// again.
const Point* const* Corners_Of(Thing* t, int* n) {
    if (auto* q = static_cast<Quadrilateral3D*>(t->castTo(&Quadrilateral3D::descriptor))) {
        *n = 4;
        return q->corners;
    }
    // Reached when the cast to a quadrilateral gave null; the object must then be a triangle,
    // since this result is used unchecked.
    auto* tri = static_cast<Triangle3D*>(t->castTo(&Triangle3D::descriptor));
    *n = 3;
    return tri->corners;
}

// Corners read as whole objects belong to nobody: the test deletes them.
void Delete_Read_Corners(Thing* t) {
    int n = 0;
    const Point* const* c = Corners_Of(t, &n);
    for (int i = 0; i < n; ++i)
        if (c[i] != &Default_Point) {
            // One point may stand at several corners, so it is deleted at its first place only:
            // for corners A, B, A the third finds A at index 0 and is skipped.
            bool seen = false;
            for (int j = 0; j < i; ++j) seen = seen || c[j] == c[i];
            if (!seen) delete c[i];
        }
}

void Fill(Thing* t) {
    auto* d = reinterpret_cast<FEViewObjectDesc*>(t->castTo(&FEViewTri3D::descriptor));
    // The tests below are not exclusive. An area triangle also passes the cast to FEViewTri3D, so
    // it gets its number and flags there and its plane points further down.
    if (auto* e = static_cast<FEViewTri2D*>(t->castTo(&FEViewTri2D::descriptor)))
        e->FEViewObjectDesc::number = 31, e->edgeFlags = 0x110;
    if (auto* e = static_cast<FEViewTri3D*>(t->castTo(&FEViewTri3D::descriptor)))
        e->FEViewObjectDesc::number = 31, e->edgeFlags = 0x110;
    if (auto* e = static_cast<FEViewQuad2D*>(t->castTo(&FEViewQuad2D::descriptor)))
        e->FEViewObjectDesc::number = 31, e->edgeFlags = 0x880;
    if (auto* e = static_cast<FEViewQuad3D*>(t->castTo(&FEViewQuad3D::descriptor)))
        e->FEViewObjectDesc::number = 31, e->edgeFlags = 0x880;
    // Different values per corner make a swapped or lost point show up in the text: corner 2 gets
    // (2.5, -2).
    if (auto* a = static_cast<FEViewAreaTri3D*>(t->castTo(&FEViewAreaTri3D::descriptor)))
        for (int i = 0; i < 3; ++i) a->cornerPlanePoints[i] = {float(i) + 0.5f, -float(i)};
    if (auto* a = static_cast<FEViewAreaQuad3D*>(t->castTo(&FEViewAreaQuad3D::descriptor)))
        for (int i = 0; i < 4; ++i) a->cornerPlanePoints[i] = {float(i) + 0.5f, -float(i)};
    (void)d;
}

std::string Text_Of(const Thing* t) {
    std::ostringstream out;
    t->storeText(out);
    return out.str();
}

const ClassDesc* const element_classes[] = {
    &FEViewTri2D::descriptor,  &FEViewTri3D::descriptor,  &FEViewAreaTri3D::descriptor,
    &FEViewQuad2D::descriptor, &FEViewQuad3D::descriptor, &FEViewAreaQuad3D::descriptor,
};

TEST(Elements, EveryClassRoundTripsInTextAndBinaryAlsoUnderAReadTable) {
    Init_Object_Library();
    FEViewVertex3D a, b, c, d;
    a.x = 1, b.y = 2, c.z = 3, d.x = d.y = 4;
    int number = 1;
    // Distinct numbers 1 to 4 let the corners be told apart when they are stored as references.
    for (FEViewVertex3D* v : {&a, &b, &c, &d}) v->FEViewValueNodeDesc::number = number++;
    for (bool table : {false, true}) {
        for (const ClassDesc* k : element_classes) {
            std::unique_ptr<Thing> e(k->prototype->newInstance());
            Fill(e.get());
            int n = 0;
            auto** corners = const_cast<const Point**>(Corners_Of(e.get(), &n));
            const Point* pts[4] = {&a, &b, &c, &d};
            // The elements do not own their corners, so they can point at vertices on the stack. A
            // triangle takes the first three and leaves d out.
            for (int i = 0; i < n; ++i) corners[i] = pts[i];
            // Taken while no store table is set; the comparisons below run under the same
            // condition, as otherwise references would be compared with whole objects.
            const std::string text = Text_Of(e.get());
            // Under tables the corners are numbered references.
            StoreTable st;
            ReadTable rt;
            Current_Store_Table = table ? &st : nullptr;
            std::ostringstream out;
            Write_Object_Text(out, e.get());
            // Has to be cleared before the next Text_Of, which would otherwise write through this
            // table.
            Current_Store_Table = nullptr;
            Current_Read_Table = table ? &rt : nullptr;
            // The extra word shows whether the reader stops exactly at the end of the object: one
            // token too many would swallow it.
            std::istringstream in(out.str() + "rest");
            std::unique_ptr<Thing> back(Read_Object_Text(in));
            Current_Read_Table = nullptr;
            ASSERT_TRUE(back) << k->name << out.str();
            EXPECT_EQ(Text_Of(back.get()), text) << k->name;
            std::string rest;
            in >> rest;
            EXPECT_EQ(rest, "rest") << k->name;
            // Must run while the element still lives, because the corner pointers are taken from
            // it.
            Delete_Read_Corners(back.get());

            StoreTable sb;
            ReadTable rb;
            std::stringbuf channel;
            // The flag is global and may still be down from earlier work, so it is raised here to
            // make the later check speak for this round alone.
            Binary_Ok = true;
            Current_Store_Table = table ? &sb : nullptr;
            Write_Object_Binary(channel, e.get());
            Current_Store_Table = nullptr;
            Current_Read_Table = table ? &rb : nullptr;
            std::unique_ptr<Thing> bin(Read_Object_Binary(channel));
            Current_Read_Table = nullptr;
            ASSERT_TRUE(bin) << k->name;
            EXPECT_TRUE(Binary_Ok);
            EXPECT_EQ(Text_Of(bin.get()), text) << k->name;
            // Zero characters left means the reader took as many bytes as the writer produced.
            EXPECT_EQ(channel.in_avail(), 0);
            Delete_Read_Corners(bin.get());
            Current_Read_Table = nullptr;
        }
    }
}

TEST(Elements, TextFormsEndWithTheFlagsOrThePlanePoints) {
    Init_Object_Library();
    FEViewTri3D t;
    t.edgeFlags = 0x440;
    const std::string plain = Text_Of(&t);
    // Flags are written in decimal: 0x440 is 1024 + 64 = 1088, which makes five characters with
    // the line end.
    EXPECT_EQ(plain.substr(plain.size() - 5), "1088\n");
    FEViewAreaTri3D a;
    a.edgeFlags = 0x440;
    a.cornerPlanePoints[2] = {7.5f, 8};
    const std::string area = Text_Of(&a);
    // The tail is 5 + 4 + 4 + 6 = 19 characters: the flags, two untouched points at zero and the
    // one set above.
    EXPECT_EQ(area.substr(area.size() - 19), "1088\n0 0\n0 0\n7.5 8\n");
    // A missing corner becomes the shared default point.
    std::istringstream in("\xAE" "3\xAF\n" "*NULL*\nPoint3D\n1 2 3\nPoint3D\n4 5 6\n16\n");
    FEViewTri3D r(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(r.corners[0], &Default_Point);
    EXPECT_EQ(r.edgeFlags, 16u);
    // Deletes the two points that were read and passes over the shared default point at corner 0.
    Delete_Read_Corners(&r);
}

TEST(Elements, EdgeFlagsMarkOutlineEdges) {
    struct Case {
        uint32_t flags;
        bool edges[4];
    };
    // The expected values follow one rule: edge i is on the outline when bit 4 + i or bit 8 + i is
    // set. 0x240 has bits 6 and 9, hence edges 2 and 1; the lowest four bits mark nothing.
    const Case cases[] = {
        {0x110, {true, false, false, false}}, {0x100, {true, false, false, false}},
        {0x010, {true, false, false, false}}, {0x00F, {false, false, false, false}},
        {0x880, {false, false, false, true}}, {0x240, {false, true, true, false}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Edge_On_Outline(c.flags, i), c.edges[i]) << std::hex << c.flags << " " << i;
}

TEST(Elements, TypeTests) {
    Init_Object_Library();
    // Each row asks whether the first class counts as the second. The 2D and 3D forms are siblings
    // under a common base, so neither passes for the other.
    const TypeTestCase cases[] = {
        {&FEViewAreaTri3D::descriptor, &FEViewTri3D::descriptor, true},
        {&FEViewAreaTri3D::descriptor, &Triangle3D::descriptor, true},
        {&FEViewTri2D::descriptor, &FEViewTri3D::descriptor, false},
        {&FEViewTri2D::descriptor, &Triangle3D::descriptor, true},
        {&FEViewQuad2D::descriptor, &FEViewQuad3D::descriptor, false},
        {&FEViewAreaQuad3D::descriptor, &FEViewQuad3D::descriptor, true},
        {&FEViewAreaQuad3D::descriptor, &FEViewAreaTri3D::descriptor, false},
        {&FEViewQuad3D::descriptor, &Quadrilateral3D::descriptor, true},
    };
    Expect_Type_Tests(cases);
}

TEST(Elements, QuadrilateralsOwnTheirCentrePoints) {
    Init_Object_Library();
    FEViewQuad3D q;
    EXPECT_EQ(q.getNumber(), -1);
    EXPECT_EQ(q.edgeFlags, 0u);
    EXPECT_EQ(q.corners[3], &Default_Point);
    ASSERT_NE(q.centrePoint, nullptr);
    EXPECT_EQ(q.centrePoint->area, &q);
    EXPECT_FLOAT_EQ(q.centrePoint->u, 0.5f);
    EXPECT_FLOAT_EQ(q.centrePoint->v, 0.5f);
    {
        std::unique_ptr<Thing> copy(q.copy());
        auto* c = static_cast<FEViewQuad3D*>(copy.get());
        // A shared centre point would be deleted twice, once with the copy and once with the
        // original.
        EXPECT_NE(c->centrePoint, q.centrePoint);
        EXPECT_EQ(c->centrePoint->area, c);
    }  // deleting the copy leaves the original's point (sanitizer build)
    EXPECT_EQ(q.centrePoint->area, &q);
    std::istringstream in(Text_Of(&q));
    // Reading into an existing element must leave it with a centre point that still refers back to
    // it.
    q.readText(in);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(q.centrePoint->area, &q);
    Delete_Read_Corners(&q);
    // The corners just deleted would otherwise stay behind as dangling pointers in q.
    for (auto*& c : q.corners) c = &Default_Point;
    FEViewQuad2D v(4, &Default_Point, &Default_Point, &Default_Point, &Default_Point, 0x220);
    EXPECT_EQ(v.getNumber(), 4);
    EXPECT_EQ(v.edgeFlags, 0x220u);
    EXPECT_EQ(v.centrePoint->area, &v);
    // The shared default point on an area is never deleted.
    auto* shared = new FEViewAreaQuad3D();
    // The constructor made a point of its own; it has to go before the pointer is overwritten, or
    // it would leak.
    Delete_Centre_Point(shared->centrePoint);
    shared->centrePoint = &Default_Point_On_Area;
    delete shared;
    EXPECT_FLOAT_EQ(Default_Point_On_Area.u, 0);
}

} // namespace
