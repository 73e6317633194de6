// The geometry caches of imported sections: arcs divided on their circle, the polygon count
// limit, the wrap of the vertex index, the wall rectangles and inconsistent blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "vemoextr/members/qimport.h"

namespace {

struct Held {
    std::string text;
    QImport q{};
    explicit Held(std::string t) : text(std::move(t)) {
        q.kind = 2, q.text = text.data(), q.text_length = int(text.size()) + 1;
    }
};

struct Point {
    int turn = 9;
    double p[3] = {}, n[3] = {};
};

Point Vertex(const QImport* q, int i, int j) {
    Point v;
    EXPECT_EQ(Get_QImport_Polygon_Vertex(q, i, j, &v.turn, v.p, v.n), 1) << i << " " << j;
    return v;
}

// A polygon (0, 0) -> (10, 0) -> (10, -10) with the arc value a on its first edge.
std::string Arc_Text(const std::string& a) {
    return "POLYS 0\n3\n1 0 0 " + a + "\n2 10 0 0\n3 10 -10 0\n";
}

TEST(ImportedPolygons, ArcsLieOnTheirCircle) {
    struct Case {
        const char* arc;
        int inserted;
        int side; // sign of z of the inner points
        double rise;
    };
    const Case cases[] = {{"0.5", 15, +1, 5}, {"1e-8", 3, +1, 1e-4}, {"-1e-8", 3, +1, 1e-4},
                          {"-0.1", 3, -1, 1}};
    for (const Case& c : cases) {
        Held h(Arc_Text(c.arc));
        ASSERT_EQ(Prepare_QImport_Polygons(&h.q), 1) << c.arc;
        ASSERT_EQ(Get_QImport_Polygon_Size(&h.q, 0), 3 + c.inserted) << c.arc;
        // The circle through (0, 0), (10, 0) and the apex (5, s rise): radius R, centre
        // (5, s (rise - R)).
        const double R = (25 + c.rise * c.rise) / (2 * c.rise);
        const double zc = c.side * (c.rise - R);
        double deepest = 0, last_y = 0;
        for (int j = 1; j <= c.inserted; ++j) {
            const Point v = Vertex(&h.q, 0, j);
            EXPECT_NEAR(std::hypot(v.p[1] - 5, v.p[2] - zc), R, 1e-9 * R) << c.arc << " " << j;
            EXPECT_GT(v.p[2] * c.side, 0) << c.arc << " " << j;
            EXPECT_GT(v.p[1], last_y) << c.arc; // walking from P towards Q
            last_y = v.p[1];
            deepest = std::max(deepest, std::fabs(v.p[2]));
        }
        EXPECT_LE(deepest, c.rise + 1e-9 * R) << c.arc;
        EXPECT_NEAR(Vertex(&h.q, 0, c.inserted + 1).p[1], 10, 1e-12) << c.arc;
    }
}

TEST(ImportedPolygons, CountLimitWrapAndBadBlocks) {
    std::string many = "VALUES\n.EY_ 1\nPOLYS 150\n";
    for (int i = 0; i < 151; ++i) many += "3\n1 0 0 0\n2 4 0 0\n3 0 3 0\n";
    Held h(many);
    EXPECT_EQ(Prepare_QImport_Polygons(&h.q), 100);
    EXPECT_EQ(Get_QImport_Polygon_Size(&h.q, 99), 3);
    EXPECT_EQ(Get_QImport_Polygon_Size(&h.q, 100), 0);
    // The vertex after the last is vertex 0; centroid .EY_ taken off.
    const Point first = Vertex(&h.q, 5, 3);
    EXPECT_EQ(first.p[1], -1);
    EXPECT_EQ(first.p[2], 0);
    Point none;
    EXPECT_EQ(Get_QImport_Polygon_Vertex(&h.q, 5, 4, &none.turn, none.p, none.n), 0);
    EXPECT_EQ(none.turn, 9);
    // A vertex line with three values empties the cache.
    Held bad("POLYS 0\n3\n1 0 0 0\n2 4 0\n3 0 3 0\n");
    EXPECT_EQ(Prepare_QImport_Polygons(&bad.q), 0);
    EXPECT_EQ(Get_QImport_Polygon_Size(&bad.q, 0), 0);
    EXPECT_EQ(Get_QImport_Polygon_Size(&h.q, 0), 0); // the cache no longer holds the other
    Held without("VALUES\n.A__ 3\n");
    EXPECT_EQ(Prepare_QImport_Polygons(&without.q), 0);
    EXPECT_EQ(Prepare_QImport_Polygons(nullptr), 0);
}

TEST(ImportedWalls, RectanglesAndMissingNodes) {
    // A wall from (0, 0) to (0, 10) (along +z), 4 thick: its side n = (1, 0).
    Held h("NODES 2\n7 0 0\n8 0 10\nLINES 1\n1 7 8 4\n");
    ASSERT_EQ(Prepare_QImport_Wall_Lines(&h.q), 1);
    EXPECT_EQ(Get_QImport_Wall_Corner_Count(&h.q, 0), 4);
    EXPECT_EQ(Get_QImport_Wall_Corner_Count(&h.q, 1), 0);
    const double y[5] = {2, 2, -2, -2, 2}, z[5] = {0, 10, 10, 0, 0};
    const double ny[5] = {1, 1, -1, -1, 1}, nz[5] = {-1, 1, 1, -1, -1};
    for (int k = 0; k <= 4; ++k) {
        int flag = 0;
        double p[3], n[3];
        ASSERT_EQ(Get_QImport_Wall_Corner(&h.q, 0, k, &flag, p, n), 1);
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(p[1], y[k], 1e-12) << k;
        EXPECT_NEAR(p[2], z[k], 1e-12) << k;
        EXPECT_NEAR(n[1], ny[k] / std::sqrt(2.0), 1e-12) << k;
        EXPECT_NEAR(n[2], nz[k] / std::sqrt(2.0), 1e-12) << k;
    }
    int flag = 0;
    double p[3], n[3];
    EXPECT_EQ(Get_QImport_Wall_Corner(&h.q, 0, 5, &flag, p, n), 0);
    // The last node of a number counts; a line of zero length has no corners.
    Held twice("NODES 3\n1 0 0\n2 5 0\n2 0 0\nLINES 1\n1 1 2 1\n");
    ASSERT_EQ(Prepare_QImport_Wall_Lines(&twice.q), 1);
    EXPECT_EQ(Get_QImport_Wall_Corner(&twice.q, 0, 0, &flag, p, n), 0);
    Held missing("NODES 1\n1 0 0\nLINES 1\n1 1 2 1\n");
    EXPECT_EQ(Prepare_QImport_Wall_Lines(&missing.q), 0);
    EXPECT_EQ(Get_QImport_Wall_Corner_Count(&missing.q, 0), 0);
}

} // namespace
