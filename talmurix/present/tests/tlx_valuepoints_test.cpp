#include "talmurix/present/tlx_valuepoints.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "talmurix/present/tests/tlx_paint_fixture.h"
#include "talmurix/viewmodel/tlx_vertex.h"
#include "talmurix/present/tlx_vgridprops.h"

namespace {

std::vector<std::pair<Geometric*, std::vector<float>>> Served;
void Record_Screen(VertexGridProps*, Geometric* o1, Geometric*, Geometric*, const int16_t* px,
                   const float* w) {
    Served.push_back({o1, {float(px[0]), float(px[1]), w[0], w[1]}});
}

// Triangles over plane coordinates; view and model positions follow u, v one to one.
struct Mesh : Setup_Area {
    VertexGridProps props{"Zahlen", 0, 1, 1};
    std::vector<SceneVertex> vertices;
    Mesh() {
        Screen_Value_Hook = Record_Screen;
        Served.clear();
        vertices.reserve(64);
    }
    ~Mesh() { Screen_Value_Hook = nullptr; }
    SceneVertex* vertex(float u, float v) {
        SceneVertex x{};
        x.u = u, x.v = v;
        x.position = x.viewPosition = Vec3{u, v, 0};
        PixelPoint q = Mapping_World_To_Pixel(view.picture->mapping, Vec2{u, v});
        x.pixel[0] = q.x, x.pixel[1] = q.y;
        vertices.push_back(x);
        return &vertices.back();
    }
    void triangle(SceneVertex* a, SceneVertex* b, SceneVertex* c) {
        tri.vertices[0] = a, tri.vertices[1] = b, tri.vertices[2] = c;
        Screen_Value_Points(&props, &tri);
    }
};

} // namespace

TEST(ValuePoints, RasterPointsOnSharedEdgesAreServedOnce) {
    // A 4 x 4 square of 2 x 2 cells split along their diagonals, counter-clockwise and then
    // clockwise; raster of spacing 1 from the origin: every point strictly inside the square
    // (on cell edges, diagonals and corners too) is served exactly once.
    for (bool clockwise : {false, true}) {
        Mesh m;
        SceneVertex* grid[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) grid[i][j] = m.vertex(float(2 * i), float(2 * j));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                SceneVertex *a = grid[i][j], *b = grid[i + 1][j], *c = grid[i + 1][j + 1],
                            *d = grid[i][j + 1];
                if (clockwise) {
                    m.triangle(a, c, b);
                    m.triangle(a, d, c);
                } else {
                    m.triangle(a, b, c);
                    m.triangle(a, c, d);
                }
            }
        std::map<std::pair<int, int>, int> count;
        for (auto& s : Served) ++count[{int(s.second[0]), int(s.second[1])}];
        for (int u = 1; u <= 3; ++u)
            for (int v = 1; v <= 3; ++v) {
                PixelPoint q = Mapping_World_To_Pixel(m.view.picture->mapping,
                                                      Vec2{float(u), float(v)});
                EXPECT_EQ((count[{q.x, q.y}]), 1) << u << ' ' << v << ' ' << clockwise;
            }
        for (auto& c : count) EXPECT_LE(c.second, 1);
    }
}

TEST(ValuePoints, InsideTestWeightsAndDegenerateTriangles) {
    float w[2];
    ASSERT_TRUE(Raster_Point_Inside({0, 0}, {4, 0}, {0, 4}, {1, 2}, w));
    EXPECT_FLOAT_EQ(w[0], 0.25f);
    EXPECT_FLOAT_EQ(w[1], 0.5f);
    EXPECT_FALSE(Raster_Point_Inside({0, 0}, {4, 0}, {0, 4}, {3, 3}, w));
    // All three on a line: weights (0, 0) for an accepted point.
    ASSERT_TRUE(Raster_Point_Inside({0, 0}, {2, 0}, {4, 0}, {1, 0}, w));
    EXPECT_EQ(w[0], 0);
    EXPECT_EQ(w[1], 0);
}

TEST(ValuePoints, SpacingVerticesAndCentres) {
    Mesh m;
    SceneVertex *a = m.vertex(0, 0), *b = m.vertex(2, 0), *c = m.vertex(0, 2);
    m.props.gridStep[0] = 0;
    m.triangle(a, b, c);
    EXPECT_TRUE(Served.empty());
    m.props.mode = Value_At_Vertices;
    m.triangle(a, b, c);
    EXPECT_TRUE(Served.empty());  // spacing 0 stops the vertex placement too

    // A vertex of six triangles is served by the one that brings its count to 0; the centre of
    // a split quadrilateral (no view vertex) never.
    m.props.gridStep[0] = 1;
    FEViewVertex2D node;
    a->owner = &node;
    b->owner = c->owner = nullptr;
    b->remaining = c->remaining = 0;
    for (int k = 5; k >= 0; --k) {
        a->remaining = uint16_t(k);
        m.triangle(a, b, c);
    }
    ASSERT_EQ(Served.size(), 1u);
    EXPECT_EQ(Served[0].first, &node);

    // Centre numbers of a line: the midpoint of its ends.
    Served.clear();
    m.props.mode = Value_At_Centres;
    m.props.flags = Number_At_Centres;
    m.tri.vertices[0] = a, m.tri.vertices[1] = b, m.tri.vertices[2] = b;
    VertexGridProps* const saved = View_Current.numbers;
    View_Current.numbers = &m.props;
    Screen_Centre_Number(&m.tri, nullptr);
    Screen_Number_Points(&m.tri, nullptr);  // centre placement: the areas serve none
    View_Current.numbers = saved;
    ASSERT_EQ(Served.size(), 1u);
    EXPECT_EQ(int(Served[0].second[0]), (a->pixel[0] + b->pixel[0]) / 2);
}
