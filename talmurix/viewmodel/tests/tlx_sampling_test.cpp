// Element sampling callbacks of the view model.
#include "talmurix/viewmodel/tlx_sampling.h"

#include <gtest/gtest.h>

#include <memory>

#include "talmurix/viewmodel/tlx_element.h"
#include "talmurix/objects/tests/tlx_geo_values.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/present/tlx_scene.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/viewmodel/tlx_viewpos.h"

namespace {

// Fixture with the corners of a 4 by 2 rectangle, listed counter-clockwise from the origin. The
// elements built in the tests store pointers into p, so p has to outlive them; as a fixture member
// it does.
struct Sampling : ::testing::Test {
    FEViewVertex2D p[4];
    void SetUp() override {
        // Runs again for each test of the fixture, so the call has to tolerate repetition within
        // one process.
        Init_Object_Library();
        const float xy[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
        for (int i = 0; i < 4; ++i) p[i].x = xy[i][0], p[i].y = xy[i][1];
    }
};

// The expected answers come from Tri_Local_Coords and Quad_Local_Coords rather than from fixed
// numbers, so this checks that Element_Point_Locate agrees with them, including on edges and
// corners.
TEST_F(Sampling, PointsAreLocatedAsTheContainmentTestsAnswer) {
    FEViewTri2D tri;
    for (int i = 0; i < 3; ++i) tri.corners[i] = &p[i];
    FEViewQuad2D quad(1, &p[0], &p[1], &p[2], &p[3], 0);
    FEViewAreaTri3D atri;
    FEViewAreaQuad3D aquad;
    // The two 3D elements get plane points but no corner vertices: locating must work from
    // cornerPlanePoints alone.
    for (int i = 0; i < 3; ++i) atri.cornerPlanePoints[i] = {p[i].x, p[i].y};
    for (int i = 0; i < 4; ++i) aquad.cornerPlanePoints[i] = {p[i].x, p[i].y};
    struct Case {
        float x, y;
    };
    // Inside, on an edge, on a corner, outside.
    const Case points[] = {{3, 0.5f}, {2, 0}, {4, 0}, {1, 1.5f}, {5, 1}, {2, -0.01f}};
    // The triangle is bounded by the diagonal y = x/2. Point (1, 1.5) lies above it (1.5 > 0.5),
    // hence outside the triangle but inside the quadrilateral, so the two halves of the loop give
    // different answers for the same point.
    for (const Case& c : points) {
        Vec2 expect{};
        const bool inTri = Tri_Local_Coords(tri, {c.x, c.y}, &expect);
        for (Thing* t : {static_cast<Thing*>(&tri), static_cast<Thing*>(&atri)}) {
            // The caller owns the located point, so the unique_ptr deletes it at the end of the
            // pass.
            std::unique_ptr<PointOnArea> at(Element_Point_Locate(t, c.x, c.y));
            // Stops the test on disagreement, because a point found without a matching reference
            // hit would be compared with coordinates the reference never confirmed.
            ASSERT_EQ(at != nullptr, inTri) << c.x << " " << c.y;
            if (at) {
                EXPECT_NEAR(at->u, expect.x, 1e-6);
                EXPECT_NEAR(at->v, expect.y, 1e-6);
            }
        }
        const bool inQuad = Quad_Local_Coords(quad, {c.x, c.y}, &expect);
        for (Thing* t : {static_cast<Thing*>(&quad), static_cast<Thing*>(&aquad)}) {
            std::unique_ptr<PointOnArea> at(Element_Point_Locate(t, c.x, c.y));
            ASSERT_EQ(at != nullptr, inQuad) << c.x << " " << c.y;
            if (at) {
                // The located point refers back to the element it was found on. The cast goes
                // through Area because t is held as a Thing.
                EXPECT_EQ(at->area, dynamic_cast<Area*>(t));
                EXPECT_NEAR(at->u, expect.x, 1e-6);
            }
        }
    }
    // A vertex has no area to locate a point in, so even its own position gives null.
    EXPECT_EQ(Element_Point_Locate(&p[0], 0, 0), nullptr);
}

TEST_F(Sampling, BoxesOfTheFourClasses) {
    FEViewTri2D tri;
    // Takes corners (0, 2), (4, 2), (4, 0), the reverse of the usual order; the box must not
    // depend on orientation.
    for (int i = 0; i < 3; ++i) tri.corners[i] = &p[3 - i];
    FEViewQuad2D quad(1, &p[0], &p[1], &p[2], &p[3], 0);
    FEViewAreaTri3D atri;
    FEViewAreaQuad3D aquad;
    atri.cornerPlanePoints[0] = {5, -1};
    atri.cornerPlanePoints[1] = {-2, 3};
    atri.cornerPlanePoints[2] = {1, 1};
    // The points (0, 0), (1, -1), (2, -2), (3, -3) lie on one line. The box is still formed from
    // the extremes: x 0..3, y -3..0.
    for (int i = 0; i < 4; ++i) aquad.cornerPlanePoints[i] = {float(i), float(-i)};
    struct Case {
        Thing* object;
        Box2 box;
    };
    // Boxes read xmin, ymin, xmax, ymax, empty. The vertex in the last row has no box: empty is 1
    // and the limits stay 0.
    const Case cases[] = {
        {&tri, {0, 0, 4, 2, 0}},
        {&quad, {0, 0, 4, 2, 0}},
        {&atri, {-2, -1, 5, 3, 0}},
        {&aquad, {0, -3, 3, 0, 0}},
        {&p[0], {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Box2 b = Element_Box(c.object);
        EXPECT_EQ(b.empty, c.box.empty);
        EXPECT_FLOAT_EQ(b.xmin, c.box.xmin);
        EXPECT_FLOAT_EQ(b.ymin, c.box.ymin);
        EXPECT_FLOAT_EQ(b.xmax, c.box.xmax);
        EXPECT_FLOAT_EQ(b.ymax, c.box.ymax);
    }
}

TEST_F(Sampling, VerticesEdgesAndPointsAtLocalCoordinates) {
    FEViewAreaVertex3D a;
    a.planeU = 1.5f;
    a.planeV = -2;
    FEViewAreaVertex2D a2;
    FEViewLineEdge edge;
    EXPECT_EQ(Vertex_Point_Of(&a), &a);
    EXPECT_EQ(Vertex_Point_Of(&a2), &a2);
    EXPECT_EQ(Vertex_Point_Of(&p[0]), nullptr);
    EXPECT_EQ(Point_Of(&p[1]), &p[1]);
    EXPECT_EQ(Point_Of(&edge), nullptr);
    // A default-built edge gives null just as an object of another class does in the next check,
    // so a null result does not tell the two cases apart.
    EXPECT_EQ(Line_Edge_Of(&edge), nullptr);
    EXPECT_EQ(Line_Edge_Of(&a), nullptr);
    EXPECT_FLOAT_EQ(Area_Vertex_Local(&a).x, 1.5f);
    EXPECT_FLOAT_EQ(Area_Vertex_Local(&a2).y, 0);
    FEViewVertex3D c[4];
    // A rectangle tilted out of the plane, y and z rising together, so that an interpolated z can
    // be checked as well.
    const float xyz[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 2}, {0, 2, 2}};
    for (int i = 0; i < 4; ++i) c[i].x = xyz[i][0], c[i].y = xyz[i][1], c[i].z = xyz[i][2];
    FEViewAreaQuad3D q;
    FEViewAreaTri3D t;
    for (int i = 0; i < 4; ++i) q.corners[i] = &c[i];
    for (int i = 0; i < 3; ++i) t.corners[i] = &c[i];
    Vec3 at{};
    // Local (0.5, 0.5) is the centre of the quadrilateral, the mean of its corners: (2, 1, 1).
    ASSERT_TRUE(Quad_Point(at, &q, {0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.z, 1);
    // With these corners: (0, 0, 0) + ½(4, 0, 0) + ½(4, 2, 2) = (4, 1, 1).
    ASSERT_TRUE(Tri_Point(at, &t, {0.5f, 0.5f}));  // P1 + ½(P2 − P1) + ½(P3 − P1)
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 1);
    // Each function accepts its own element class and reports false for the other, even at a
    // corner.
    EXPECT_FALSE(Quad_Point(at, &t, {0, 0}));
    EXPECT_FALSE(Tri_Point(at, &q, {0, 0}));
}

// A vertex of each sampled kind that answers one value for every quantity.
template <class V>
struct Valued : V {
    float value = 0;
    float scalarAt(int32_t& state, int32_t, int32_t) const override {
        // The value counts as present through state, so it has to be set along with the return
        // value.
        state = Value_Delivered;
        return value;
    }
};

// Expected content of one grid cell; min and max are read only when filled is true.
struct Cell_Expect {
    int32_t i, j;
    bool filled;
    float min, max;
};

void Expect_Cells(const BoxGrid2D& g, const Cell_Expect* cells, size_t n, const char* what) {
    for (size_t k = 0; k < n; ++k) {
        const Cell_Expect& c = cells[k];
        const Range_List* r = BoxGrid2D_Cell(g, c.i, c.j);
        // Filled means exactly one range, matching the single quantity Value_Grid builds with, and
        // that range not empty. A missing list counts as unfilled.
        const bool filled = r && r->count == 1 && !r->items[0].empty;
        // The assertion leaves this helper only; the calling test carries on after it.
        ASSERT_EQ(filled, c.filled) << what << " cell " << c.i << " " << c.j;
        if (!filled) continue;
        EXPECT_NEAR(r->items[0].min, c.min, 1e-5) << what << " cell " << c.i << " " << c.j;
        EXPECT_NEAR(r->items[0].max, c.max, 1e-5) << what << " cell " << c.i << " " << c.j;
    }
}

// Owns a grid of 4 by 2 unit cells with its origin at (0, 0), so cell (i, j) covers x i..i+1 and y
// j..j+1. The destructor releases it, which gives each loop pass in the tests a fresh grid.
struct Value_Grid {
    BoxGrid2D g;
    explicit Value_Grid(BoxGridObject fn, GridBounds bounds = nullptr) {
        // Static, so the list stays valid after the constructor returns, should the grid hold on
        // to the pointer.
        static const int32_t quantity[1] = {52};
        BoxGrid2D_Init(g);
        BoxGrid2D_Build(g, {0, 0, 4, 2, 0}, {0, 0}, {1, 1}, quantity, 1, fn, nullptr, bounds);
    }
    ~Value_Grid() { BoxGrid2D_Free(g); }
};

// The triangle (0, 0), (4, 0), (0, 2) in the plane carries the field "plane x" (corner values
// 0, 4, 0): every cell it touches holds the x-interval of its part of the cell. The 3D area
// element stands far away in space (x = 100), so only its plane corners can place it.
TEST(ElementSampling, TrianglesDepositTheirValuesInThePlaneOfTheirCorners) {
    Init_Object_Library();
    Valued_Point far[3] = {{100, 50, 7, 0}, {100, 54, 7, 4}, {100, 50, 9, 0}};
    Valued_Point flat[3] = {{0, 0, 0, 0}, {4, 0, 0, 4}, {0, 2, 0, 0}};
    FEViewAreaTri3D atri;
    FEViewTri2D tri;
    const Vec2 plane[3] = {{0, 0}, {4, 0}, {0, 2}};
    for (int i = 0; i < 3; ++i) {
        // The corners supply the values, the plane points the position.
        atri.corners[i] = &far[i];
        atri.cornerPlanePoints[i] = plane[i];
        tri.corners[i] = &flat[i];
    }
    // Hypotenuse x = 4 − 2y: cell (1, 1) holds x 1..2 (y up to 1.5), cell (3, 0) x 3..4,
    // cells (2, 1) and (3, 1) lie beyond it except for their corner on the line.
    const Cell_Expect cells[] = {{0, 0, true, 0, 1}, {1, 0, true, 1, 2}, {3, 0, true, 3, 4},
                                 {0, 1, true, 0, 1}, {1, 1, true, 1, 2}, {3, 1, false, 0, 0}};
    for (Geometric* element : {static_cast<Geometric*>(&atri), static_cast<Geometric*>(&tri)}) {
        // A new grid per element, otherwise the second would be checked against cells the first
        // had already filled.
        Value_Grid v(Element_Sample_Points);
        Element_Sample_Points(element, &v.g, {1, 0, 1, 0}, nullptr);
        Expect_Cells(v.g, cells, std::size(cells), element == &tri ? "2D" : "3D");
    }
}

// The rectangle (0, 0)–(4, 2) with the field 10 y (corner values 0, 0, 20, 20): each row of
// cells holds 0..10 and 10..20, in space it stands upright in the x–z plane.
TEST(ElementSampling, QuadrilateralsAndVerticesDepositTheirValues) {
    Init_Object_Library();
    // All y are 0 here, so the rows can only come from the plane points; the value rises with z
    // instead.
    Valued_Point upright[4] = {{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 0, 2, 20}, {0, 0, 2, 20}};
    Valued_Point flat[4] = {{0, 0, 0, 0}, {4, 0, 0, 0}, {4, 2, 0, 20}, {0, 2, 0, 20}};
    FEViewAreaQuad3D aquad;
    FEViewQuad2D quad(1, &flat[0], &flat[1], &flat[2], &flat[3], 0);
    const Vec2 plane[4] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        aquad.corners[i] = &upright[i];
        aquad.cornerPlanePoints[i] = plane[i];
    }
    const Cell_Expect cells[] = {{0, 0, true, 0, 10}, {3, 0, true, 0, 10}, {2, 1, true, 10, 20}};
    for (Geometric* element : {static_cast<Geometric*>(&aquad), static_cast<Geometric*>(&quad)}) {
        Value_Grid v(Element_Sample_Points);
        Element_Sample_Points(element, &v.g, {1, 0, 1, 0}, nullptr);
        Expect_Cells(v.g, cells, std::size(cells), element == &quad ? "2D" : "3D");
    }
    // An area vertex deposits at its place: the 3D one at its plane coordinates.
    Valued<FEViewAreaVertex3D> a3;
    // Plane position (2.5, 0.5) falls in cell (2, 0), whereas x = 100 would miss the grid.
    a3.x = 100, a3.planeU = 2.5f, a3.planeV = 0.5f, a3.value = 7;
    Valued<FEViewAreaVertex2D> a2;
    a2.x = 1.5f, a2.y = 1.5f, a2.value = -3;
    // Both vertices share one grid, and neither deposit may disturb the other's cell. A single
    // value gives a range with min equal to max.
    Value_Grid v(Element_Sample_Points);
    Element_Sample_Points(&a3, &v.g, {1, 0, 1, 0}, nullptr);
    Element_Sample_Points(&a2, &v.g, {1, 0, 1, 0}, nullptr);
    const Cell_Expect at[] = {{2, 0, true, 7, 7}, {1, 1, true, -3, -3}, {0, 0, false, 0, 0}};
    Expect_Cells(v.g, at, std::size(at), "vertices");
}

TEST(ElementSampling, LineModelsSampleTheirVerticesOnlyAndOtherObjectsNothing) {
    Init_Object_Library();
    Valued<FEViewLineVertex2D> lv;
    lv.x = 3.5f, lv.y = 0.5f, lv.value = 4;
    Valued<FEViewAreaVertex2D> av;
    av.x = 0.5f, av.y = 0.5f, av.value = 1;
    FEViewLineEdge edge;
    Value_Grid v(Edge_Sample_Points);
    Edge_Sample_Points(&lv, &v.g, {1, 0, 1, 0}, nullptr);
    Edge_Sample_Points(&edge, &v.g, {1, 0, 1, 0}, nullptr);
    // The area vertex would land in cell (0, 0); that cell staying unfilled shows the edge
    // callback ignores it.
    Edge_Sample_Points(&av, &v.g, {1, 0, 1, 0}, nullptr);
    Element_Sample_Points(&lv, &v.g, {1, 0, 1, 0}, nullptr);
    Element_Sample_Points(&edge, &v.g, {1, 0, 1, 0}, nullptr);
    const Cell_Expect cells[] = {{3, 0, true, 4, 4}, {0, 0, false, 0, 0}};
    Expect_Cells(v.g, cells, std::size(cells), "line");
    // A null object or null grid must simply return; there is nothing to compare afterwards.
    Element_Sample_Points(nullptr, &v.g, {1, 0, 1, 0}, nullptr);
    Element_Sample_Points(&lv, nullptr, {1, 0, 1, 0}, nullptr);
    Edge_Sample_Points(&lv, nullptr, {1, 0, 1, 0}, nullptr);
}

// The table region is the union of the member boxes; a vertex (no box) must not pull the
// origin into it.
TEST(ElementSampling, BoxRecordIsTheElementBoxAndStaysEmptyForOtherObjects) {
    Init_Object_Library();
    FEViewAreaTri3D atri;
    const Vec2 plane[3] = {{5, -1}, {-2, 3}, {1, 1}};
    for (int i = 0; i < 3; ++i) atri.cornerPlanePoints[i] = plane[i];
    FEViewAreaVertex3D vertex;
    // Starts with nines and the empty flag set, so a field the call failed to write would show up.
    Box3 b{9, 9, 9, 9, 9, 9, 1};
    Element_Box_Record(b, &atri, 0);
    EXPECT_EQ(b.empty, 0);
    EXPECT_FLOAT_EQ(b.xmin, -2);
    EXPECT_FLOAT_EQ(b.ymin, -1);
    EXPECT_FLOAT_EQ(b.xmax, 5);
    EXPECT_FLOAT_EQ(b.ymax, 3);
    EXPECT_FLOAT_EQ(b.zmin, 0);
    EXPECT_FLOAT_EQ(b.zmax, 0);
    // Reuses the filled record: xmax has to drop from 5 back to 0, not just the flag change.
    Element_Box_Record(b, &vertex, 0);
    EXPECT_EQ(b.empty, 1);
    EXPECT_FLOAT_EQ(b.xmax, 0);
}

// A global counter, since the busy hook is a plain function without arguments and cannot carry
// state.
int Busy_Calls = 0;
void Count_Busy() { ++Busy_Calls; }

// Adapts Element_Point_Locate to the callback form of PointGrid2D_Build; null means the object
// does not cover the point.
Thing* Locate_At(Geometric* object, const Vec2& point, void*) {
    return Element_Point_Locate(object, point.x, point.y);
}

// Both fill steps visit every member once, call the busy function after each and go on.
TEST(ElementSampling, GridFillStepsCallTheBusyFunctionPerMember) {
    Init_Object_Library();
    Valued_Point flat[3] = {{0, 0, 0, 0}, {4, 0, 0, 4}, {0, 2, 0, 0}};
    FEViewTri2D tri;
    for (int i = 0; i < 3; ++i) tri.corners[i] = &flat[i];
    FEViewAreaVertex2D loose;
    GeoGroup group;
    group.addMember(&tri);
    group.addMember(&loose);
    // The hook is global, so it is put back at the end to keep later tests from counting.
    void (*saved)() = IsBusyFct;
    IsBusyFct = Count_Busy;

    Busy_Calls = 0;
    // Element_Box takes a Thing, so the lambda converts from the Geometric the grid passes.
    Value_Grid v(Element_Sample_Points, [](Geometric* g) { return Element_Box(g); });
    group.forEachMember(Grid_Cell_Values_Busy, &v.g);
    EXPECT_EQ(Busy_Calls, 2);
    const Cell_Expect cells[] = {{1, 0, true, 1, 2}, {3, 1, false, 0, 0}};
    Expect_Cells(v.g, cells, std::size(cells), "cell step");
    // Without a grid the step still returns true, which lets the iteration go on.
    EXPECT_TRUE(Grid_Cell_Values_Busy(&tri, nullptr));

    // Reset after the extra direct call above, so the next count covers the group members alone.
    Busy_Calls = 0;
    PointGrid2D points;
    PointGrid2D_Init(points);
    PointGrid2D_Build(points, {0, 0, 4, 2, 0}, {0, 0}, {1, 1}, Locate_At, nullptr, nullptr);
    group.forEachMember(Grid_Values_Busy, &points);
    EXPECT_EQ(Busy_Calls, 2);
    // Grid points of x/4 + y/2 ≤ 1: (0..4, 0), (0..2, 1), (0, 2).
    int claimed = 0;
    // Walks the grid's own index range, starting at i0 and j0 rather than assuming zero.
    for (int32_t j = points.j0; j < points.j0 + points.ny; ++j)
        for (int32_t i = points.i0; i < points.i0 + points.nx; ++i)
            if (PointGrid2D_Item(points, i, j)) ++claimed;
    // Rows y = 0, 1, 2 contribute 5 + 3 + 1 points. The vertex member claims none.
    EXPECT_EQ(claimed, 9);
    // Point (2, 1) gives 0.5 + 0.5 = 1, exactly on the hypotenuse, and is claimed; (3, 1) gives
    // 1.25 and is not.
    EXPECT_NE(PointGrid2D_Item(points, 2, 1), nullptr);
    EXPECT_EQ(PointGrid2D_Item(points, 3, 1), nullptr);
    PointGrid2D_Free(points);
    IsBusyFct = saved;
}

} // namespace
