// Point grids and box grids: sizing, cell ranges, deposits, segments on grid lines, the
// sampling of points and triangles, and the typed arrays' errors.
#include "talmurix/objects/tlx_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "talmurix/objects/tests/tlx_geo_fixture.h"
#include "talmurix/objects/tests/tlx_geo_values.h"
#include "talmurix/objects/tlx_triangle.h"

namespace {

Box2 Box2_Of(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y1, 0}; }

TEST(PointGrids, SizeAndFill) {
    PointGrid2D g;
    PointGrid2D_Init(g);
    PointGrid2D_Build(g, Box2_Of(0, 0, 10, 10), {0, 0}, {2.5f, 2.5f}, nullptr, nullptr,
                      nullptr);
    EXPECT_EQ(g.nx, 5);
    EXPECT_EQ(g.ny, 5);
    EXPECT_EQ(PointGrid2D_Point(g, 4, 4).x, 10);
    EXPECT_EQ(PointGrid2D_Point(g, 5, 0).x, 0);  // outside
    PointGrid2D_Build(g, Box2_Of(0, 0, 10, 10), {0, 0}, {0.001f, 1}, nullptr, nullptr, nullptr);
    EXPECT_EQ(g.nx, 999);
    // Centred: the middle column lies at the box's centre.
    EXPECT_NEAR(PointGrid2D_Point(g, g.i0 + 499, 0).x, 5, 0.002);
    PointGrid2D_Free(g);

    // The first object that claims a grid point keeps it.
    auto create = [](Geometric* object, const Vec2&, void*) -> Thing* {
        return new Probe(static_cast<Probe*>(object)->num, Empty_Box3);
    };
    PointGrid2D_Build(g, Box2_Of(0, 0, 4, 4), {0, 0}, {1, 1}, create, nullptr, nullptr);
    Probe first(1, Box_Of(0, 0, 0, 2, 2, 0)), second(2, Box_Of(1, 1, 0, 4, 4, 0));
    EXPECT_TRUE(PointGrid2D_Fill(g, &first));
    EXPECT_TRUE(PointGrid2D_Fill(g, &second));
    EXPECT_EQ(static_cast<Probe*>(PointGrid2D_Item(g, 2, 2))->num, 1);
    EXPECT_EQ(static_cast<Probe*>(PointGrid2D_Item(g, 3, 3))->num, 2);
    EXPECT_EQ(PointGrid2D_Item(g, 0, 4), nullptr);
    PointGrid2D_Free(g);
    PointGrid2D_Build(g, Box2_Of(0, 0, 4, 4), {0, 0}, {1, 1}, nullptr, nullptr, nullptr);
    EXPECT_FALSE(PointGrid2D_Fill(g, &first));  // no callback
    PointGrid2D_Free(g);
}

struct Box_Grid_Fixture : testing::Test {
    BoxGrid2D g;
    const int32_t quantities[1] = {7};
    void SetUp() override { BoxGrid2D_Init(g); }
    void TearDown() override { BoxGrid2D_Free(g); }
    void Build(const Box2& b) {
        BoxGrid2D_Build(g, b, {0, 0}, {1, 1}, quantities, 1, nullptr, nullptr, nullptr);
    }
    // The range of cell (i, j), or an empty one.
    ValueRange At(int32_t i, int32_t j) {
        Range_List* c = BoxGrid2D_Cell(g, i, j);
        return c ? c->items[0] : Empty_Value_Range;
    }
};

TEST_F(Box_Grid_Fixture, SizeAndCellRanges) {
    Build(Box2_Of(0.5f, 0.5f, 9.5f, 3));
    EXPECT_EQ(g.i0, 0);
    EXPECT_EQ(g.nx, 10);
    EXPECT_EQ(g.j0, 0);
    EXPECT_EQ(g.ny, 3);
    EXPECT_EQ(g.gridBox.xmax, 10);
    EXPECT_EQ(g.gridBox.ymax, 3);
    const CellRange r = BoxGrid2D_Cell_Range(g, Box2_Of(4, 1.5f, 5.5f, 2));
    EXPECT_EQ(r.i0, 3);  // an edge on line 4 touches column 3 too
    EXPECT_EQ(r.i1, 5);
    EXPECT_EQ(r.j0, 1);
    EXPECT_EQ(r.j1, 2);
    const CellRange none = BoxGrid2D_Cell_Range(g, Box2_Of(20, 20, 30, 30));
    EXPECT_GT(none.i0, none.i1);
    int32_t i, j, edges;
    ASSERT_TRUE(BoxGrid2D_Cell_Of(g, {3, 2}, i, j, edges));
    EXPECT_EQ(edges, 18);
    EXPECT_FALSE(BoxGrid2D_Cell_Of(g, {11, 2}, i, j, edges));
    Build(Box2_Of(0, 0, 5000, 1));  // cut to 998 cells, centred
    EXPECT_EQ(g.nx, 998);
    EXPECT_NEAR(g.i0 + g.nx / 2.0, 2500, 1);
}

TEST_F(Box_Grid_Fixture, SampledPointOnACrossingFillsThreeCells) {
    Build(Box2_Of(0, 0, 10, 10));
    Valued_Point p(3, 2, 0, 5);
    EXPECT_EQ(Sample_Point(g, &p, 0, nullptr), 0);
    EXPECT_EQ(At(3, 2).max, 5);
    EXPECT_EQ(At(2, 2).max, 5);
    EXPECT_EQ(At(3, 1).max, 5);
    EXPECT_TRUE(At(2, 1).empty);
    Valued_Point unanswerable(5.5f, 5.5f, 0, 1, Value_Unanswerable);
    EXPECT_EQ(Sample_Point(g, &unanswerable, 0, nullptr), 1);
    EXPECT_EQ(BoxGrid2D_Cell(g, 5, 5), nullptr);
}

TEST_F(Box_Grid_Fixture, SegmentOnAGridLine) {
    Build(Box2_Of(0, 0, 10, 10));
    const float start = 10, end = 30;
    BoxGrid2D_Add_Row_Segment(g, 2, {1.5f, 3.5f, 0}, &start, &end);
    for (int row : {1, 2}) {
        EXPECT_EQ(At(1, row).min, 10) << row;
        EXPECT_EQ(At(1, row).max, 15) << row;
        EXPECT_EQ(At(2, row).min, 15) << row;
        EXPECT_EQ(At(2, row).max, 25) << row;  // the value at its right edge
        EXPECT_EQ(At(3, row).min, 25) << row;
        EXPECT_EQ(At(3, row).max, 30) << row;
    }
    EXPECT_EQ(BoxGrid2D_Cell(g, 4, 2), nullptr);
    EXPECT_EQ(BoxGrid2D_Cell(g, 1, 3), nullptr);
}

// A linear field sampled over a triangle: every cell's range lies inside the field's range
// over that cell, and the cells the triangle covers get the field's extremes there.
TEST_F(Box_Grid_Fixture, TriangleSamplingFollowsALinearField) {
    Build(Box2_Of(0, 0, 8, 8));
    // Field f = x + 10·y at the corners.
    Valued_Point a(0.5f, 0.5f, 0, 0.5f + 5), b(7.5f, 0.5f, 0, 7.5f + 5),
        c(0.5f, 7.5f, 0, 0.5f + 75);
    const Triangle3D tri(&a, &b, &c);
    const CellRange r = BoxGrid2D_Cell_Range_Of(g, const_cast<Triangle3D*>(&tri));
    EXPECT_EQ(Sample_Triangle(g, &tri, r, 0, {0, 0}, {1, 0}, {0, 1}, nullptr), 0);
    int filled = 0;
    for (int32_t i = g.i0; i < g.i0 + g.nx; ++i)
        for (int32_t j = g.j0; j < g.j0 + g.ny; ++j) {
            const ValueRange v = At(i, j);
            if (v.empty) continue;
            ++filled;
            EXPECT_GE(v.min, i + 10.0f * j - 1e-3f) << i << " " << j;
            EXPECT_LE(v.max, (i + 1) + 10.0f * (j + 1) + 1e-3f) << i << " " << j;
        }
    EXPECT_GE(filled, 36);  // every cell the triangle reaches
    // Cell (2, 2) lies inside: its range spans the field from its lower left to its upper
    // right corner along the grid lines.
    EXPECT_FLOAT_EQ(At(2, 2).min, 22);
    EXPECT_FLOAT_EQ(At(2, 2).max, 33);
}

TEST(GridTools, StepFillAndArrays) {
    const Vec3 extent[2] = {{0, 0, 0}, {300, 400, 0}};
    const Vec2 s = Default_Grid_Step(extent);
    EXPECT_EQ(s.x, s.y);
    EXPECT_GT(s.x, 0);
    EXPECT_LE(std::fabs(s.x - 15.0f) / 15.0f, 0.5f);  // a nice number near 3 % of 500
    EXPECT_EQ(Default_Grid_Step(nullptr).x, 0);
    float f[3] = {1, 2, 3};
    EXPECT_TRUE(Fill_Floats(f, 3, 9));
    EXPECT_EQ(f[2], 9);
    EXPECT_FALSE(Fill_Floats(nullptr, 2, 0));
    EXPECT_TRUE(Fill_Floats(nullptr, 0, 0));

    // The grids' arrays are the viewer's generic arrays under their own names.
    BoxGrid2DBoxArray boxes(BoxGrid2D_Array_Name, 3);
    EXPECT_EQ(boxes.size, 3);
    EXPECT_STREQ(boxes.instance, "GArray(BoxGrid2DBoxPtr)");
    EXPECT_DEATH({ (void)boxes[5]; }, "GArray\\(BoxGrid2DBoxPtr\\); Unzulaessiger Index");
}

} // namespace
