// Planes: the three-point constructor, projection, normals, distances and bounds.
#include "talmurix/objects/tlx_plane.h"

#include <gtest/gtest.h>

#include "talmurix/objects/tests/tlx_geo_fixture.h"

namespace {

TEST(PlaneGeometry, ProjectOntoTheParameters) {
    const Plane3D plane({0, 0, 0}, {2, 0, 0}, {1, 1, 0});
    Expect_Near(plane.uAxis, {2, 0, 0});
    Expect_Near(plane.vAxis, {0, 1, 0});  // made perpendicular to U
    Vec2 uv;
    EXPECT_FLOAT_EQ(plane.project({1, 0.5f, 3}, uv), 3);
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 0.5f);
    Expect_Near(plane.normalAt(0, 0), {0, 0, 1});

    // Three equal points: zero axes, normal X, parameters 0, the distance from the origin.
    const Plane3D flat({1, 1, 1}, {1, 1, 1}, {1, 1, 1});
    Expect_Near(flat.normalAt(0, 0), {1, 0, 0});
    EXPECT_FLOAT_EQ(flat.project({1, 1, 4}, uv), 3);
    EXPECT_EQ(uv.x, 0);
    EXPECT_EQ(uv.y, 0);

    EXPECT_FLOAT_EQ(Default_Area.project({1, 2, 5}, uv), 5);
    EXPECT_FLOAT_EQ(uv.x, 1);
    EXPECT_FLOAT_EQ(uv.y, 2);
    const Box3 b = Default_Area.bounds();
    EXPECT_EQ(b.xmin, 0);
    EXPECT_EQ(b.xmax, 1);
    EXPECT_EQ(b.ymax, 1);
    EXPECT_EQ(b.zmax, 0);

    Plane3D wide;
    wide.uAxis = {3, 0, 0};
    wide.vAxis = {0, 4, 0};
    EXPECT_FLOAT_EQ(wide.distanceBetween({0, 0}, {1, 1}), 5);
    // A tilted plane: its frame and the point at its parameters.
    const Plane3D tilted({0, 0, 0}, {0, 2, 0}, {0, 0, 3});
    Vec3 f[3];
    tilted.frameAt(0, 0, f);
    Expect_Near(f[2], {1, 0, 0});
    Expect_Near(tilted.pointAt(0.5f, 1), {0, 1, 3});
}

} // namespace
