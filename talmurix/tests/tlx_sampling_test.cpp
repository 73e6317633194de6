// Element sampling callbacks of the view model.
#include "tlx_sampling.h"

#include <gtest/gtest.h>

#include <memory>

#include "tlx_element.h"
#include "tlx_library.h"
#include "tlx_vertex.h"

namespace {

// Gives each test four fresh vertices at the corners of a 4 by 2 rectangle, counter-clockwise from
// the origin, with the object library initialized first.
struct Sampling : ::testing::Test {
    FEViewVertex2D p[4];
    void SetUp() override {
        Init_Object_Library();
        const float xy[4][2] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
        for (int i = 0; i < 4; ++i) p[i].x = xy[i][0], p[i].y = xy[i][1];
    }
};

// Takes the expected answers from the containment functions on the 2D elements, so it pins
// agreement with them, edges and corners included, rather than fixed coordinates. The area
// elements get the same corners as plane points and must answer alike.
TEST_F(Sampling, PointsAreLocatedAsTheContainmentTestsAnswer) {
    FEViewTri2D tri;
    // The triangle takes the first three corners, the half below the diagonal y = x/2. So (1, 1.5)
    // lies outside it but inside the quad, while (3, 0.5) lies inside both.
    for (int i = 0; i < 3; ++i) tri.corners[i] = &p[i];
    FEViewQuad2D quad(1, &p[0], &p[1], &p[2], &p[3], 0);
    FEViewAreaTri3D atri;
    FEViewAreaQuad3D aquad;
    for (int i = 0; i < 3; ++i) atri.cornerPlanePoints[i] = {p[i].x, p[i].y};
    for (int i = 0; i < 4; ++i) aquad.cornerPlanePoints[i] = {p[i].x, p[i].y};
    struct Case {
        float x, y;
    };
    // Inside, on an edge, on a corner, outside.
    const Case points[] = {{3, 0.5f}, {2, 0}, {4, 0}, {1, 1.5f}, {5, 1}, {2, -0.01f}};
    for (const Case& c : points) {
        Vec2 expect{};
        const bool inTri = Tri_Local_Coords(tri, {c.x, c.y}, &expect);
        for (Thing* t : {static_cast<Thing*>(&tri), static_cast<Thing*>(&atri)}) {
            // The located point belongs to the caller, and the unique_ptr frees it on each pass.
            std::unique_ptr<PointOnArea> at(Element_Point_Locate(t, c.x, c.y));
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
                // The cast finds the element's Area part, whose address need not equal that of the
                // Thing pointer.
                EXPECT_EQ(at->area, dynamic_cast<Area*>(t));
                EXPECT_NEAR(at->u, expect.x, 1e-6);
            }
        }
    }
    // A vertex has no area to locate a point on, so the answer is null even at its own position.
    EXPECT_EQ(Element_Point_Locate(&p[0], 0, 0), nullptr);
}

TEST_F(Sampling, BoxesOfTheFourClasses) {
    FEViewTri2D tri;
    // Corners in reverse order, (0, 2), (4, 2), (4, 0): the box must not depend on the winding.
    for (int i = 0; i < 3; ++i) tri.corners[i] = &p[3 - i];
    FEViewQuad2D quad(1, &p[0], &p[1], &p[2], &p[3], 0);
    FEViewAreaTri3D atri;
    FEViewAreaQuad3D aquad;
    atri.cornerPlanePoints[0] = {5, -1};
    atri.cornerPlanePoints[1] = {-2, 3};
    atri.cornerPlanePoints[2] = {1, 1};
    // The points (0, 0), (1, -1), (2, -2), (3, -3) lie on a falling line, so xmax comes from the
    // last point and ymax from the first.
    for (int i = 0; i < 4; ++i) aquad.cornerPlanePoints[i] = {float(i), float(-i)};
    struct Case {
        Thing* object;
        Box2 box;
    };
    // Boxes read xmin, ymin, xmax, ymax, empty. The third takes -2 and 3 from its second point, 5
    // and -1 from its first. A vertex yields the empty box, told from a real box at the origin by
    // the flag alone.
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
    EXPECT_EQ(Line_Edge_Of(&edge), nullptr);
    EXPECT_EQ(Line_Edge_Of(&a), nullptr);
    EXPECT_FLOAT_EQ(Area_Vertex_Local(&a).x, 1.5f);
    // Nothing set the plane coordinates of this vertex, so it reads as zero.
    EXPECT_FLOAT_EQ(Area_Vertex_Local(&a2).y, 0);
    FEViewVertex3D c[4];
    // A rectangle tilted so that z = y, which makes the interpolated height easy to check.
    const float xyz[4][3] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 2}, {0, 2, 2}};
    for (int i = 0; i < 4; ++i) c[i].x = xyz[i][0], c[i].y = xyz[i][1], c[i].z = xyz[i][2];
    FEViewAreaQuad3D q;
    FEViewAreaTri3D t;
    for (int i = 0; i < 4; ++i) q.corners[i] = &c[i];
    for (int i = 0; i < 3; ++i) t.corners[i] = &c[i];
    Vec3 at{};
    // Local coordinates run from 0 to 1, so (0.5, 0.5) is the mean of the four corners: x = (0 + 4
    // + 4 + 0) / 4 = 2 and z = (0 + 0 + 2 + 2) / 4 = 1.
    ASSERT_TRUE(Quad_Point(at, &q, {0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.z, 1);
    ASSERT_TRUE(Tri_Point(at, &t, {0.5f, 0.5f}));  // P1 + ½(P2 − P1) + ½(P3 − P1)
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 1);
    // Each function refuses the other's element class, even at a valid corner coordinate.
    EXPECT_FALSE(Quad_Point(at, &t, {0, 0}));
    EXPECT_FALSE(Tri_Point(at, &q, {0, 0}));
}

} // namespace
