// Section outlines against the geometry: the IPE300 outline and its turned form, circles and
// rings, sources without outline, and over random dimensions of every polygonal typified shape
// the shoelace area against the section area of the rectangle sums, the centroid at the
// origin and every bisector pointing out of the material (probed by winding numbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "kwint/frame/kwframeoutl.h"
#include "kwint/frame/kwframeval.h"
#include "kwint/frame/tests/frame_fixture.h"
#include "vemoextr/members/qimport.h"

using frametest::Typified;

namespace {

// The part along y and z of a unit bisector at a right-angled corner. The tests compare it with
// EXPECT_EQ, so more digits here would make them fail.
constexpr double Diag = 0.707106781;

// One outline corner as Get_Section_Vertex returns it: p[1] is y, p[2] is z, n the direction
// tested at the corner. turn is 1 at a convex corner, -1 at a re-entrant one and 0 on a circle.
struct Vertex {
    int turn;
    double p[3], n[3];
};
using Contour = std::vector<Vertex>;

// Reads the outline through the three getters, with end 0 for the start block and 1 for the end
// block. EXPECT_EQ is used because ASSERT macros need a void function; a failed read is reported
// and its vertex still enters the contour.
std::vector<Contour> Outline(const Frame_Section& s, int end = 0) {
    std::vector<Contour> out;
    const int contours = Get_Section_Contour_Count(&s);
    for (int c = 0; c < contours; ++c) {
        Contour contour;
        const int m = Get_Section_Vertex_Count(&s, c);
        for (int k = 0; k < m; ++k) {
            Vertex v{};
            EXPECT_EQ(Get_Section_Vertex(&s, c, k, end, &v.turn, v.p, v.n), 1) << c << " " << k;
            contour.push_back(v);
        }
        out.push_back(contour);
    }
    return out;
}

// The sign carries the direction of travel: a contour running from +y towards +z counts positive,
// a hole running the other way negative, so summing contours subtracts holes. (0,0), (10,0),
// (10,2), (0,2) gives (0 + 20 + 20 + 0) / 2 = 20.
double Signed_Area(const Contour& c) {
    double a = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const Vertex &p = c[i], &q = c[(i + 1) % c.size()];
        a += p.p[1] * q.p[2] - q.p[1] * p.p[2];
    }
    return a / 2;
}

// First moments about z (of y) and about y (of z).
void Moments(const Contour& c, double* sy, double* sz) {
    // Each edge forms a triangle with the origin, of area x / 2 and centroid (p + q) / 3, hence
    // the division by 6. The results are added to *sy and *sz, so the caller must start them at 0.
    for (size_t i = 0; i < c.size(); ++i) {
        const Vertex &p = c[i], &q = c[(i + 1) % c.size()];
        const double x = p.p[1] * q.p[2] - q.p[1] * p.p[2];
        *sy += (p.p[1] + q.p[1]) * x / 6;
        *sz += (p.p[2] + q.p[2]) * x / 6;
    }
}

// Winding number of all contours around (y, z): not 0 inside the material.
int Winding(const std::vector<Contour>& outline, double y, double z) {
    int w = 0;
    for (const Contour& c : outline)
        for (size_t i = 0; i < c.size(); ++i) {
            const double y0 = c[i].p[1], z0 = c[i].p[2];
            const double y1 = c[(i + 1) % c.size()].p[1], z1 = c[(i + 1) % c.size()].p[2];
            const double side = (y1 - y0) * (z - z0) - (y - y0) * (z1 - z0);
            // Counts the edges crossing the ray from the point towards +y, upward ones as +1 and
            // downward ones as -1. Taking one end of the z range with <= and the other with <
            // makes a corner exactly at height z count once.
            if (z0 <= z && z1 > z && side > 0) ++w;
            if (z0 > z && z1 <= z && side < 0) --w;
        }
    return w;
}

TEST(SectionOutline, Ipe300AndItsTurnedForm) {
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0, s.series = 'D';
    s.profile_h = 30, s.profile_b = 15, s.profile_s = 0.71, s.profile_t = 1.07;
    ASSERT_EQ(Get_Section_Contour_Count(&s), 1);
    std::vector<Contour> o = Outline(s);
    ASSERT_EQ(o[0].size(), 12u);
    // Half widths are 15 / 2 = 7.5 and 0.71 / 2 = 0.355, and the inner flange faces lie at 15 -
    // 1.07 = 13.93. The four corners where web meets flange are the re-entrant ones.
    const double y[12] = {7.5, 7.5, 0.355, 0.355, 7.5, 7.5, -7.5, -7.5, -0.355, -0.355, -7.5, -7.5};
    const double z[12] = {-15, -13.93, -13.93, 13.93, 13.93, 15, 15, 13.93, 13.93, -13.93, -13.93, -15};
    const int turn[12] = {1, 1, -1, -1, 1, 1, 1, 1, -1, -1, 1, 1};
    for (int k = 0; k < 12; ++k) {
        const Vertex& v = o[0][size_t(k)];
        EXPECT_EQ(v.p[0], 0);
        EXPECT_NEAR(v.p[1], y[k], 1e-12) << k;
        EXPECT_NEAR(v.p[2], z[k], 1e-12) << k;
        EXPECT_EQ(v.turn, turn[k]) << k;
        EXPECT_EQ(std::fabs(v.n[1]), Diag);
        EXPECT_EQ(std::fabs(v.n[2]), Diag);
    }
    // A + 0.707 step from a corner leaves the I, a step back enters it.
    for (const Vertex& v : o[0]) {
        EXPECT_EQ(Winding(o, v.p[1] + 0.01 * v.n[1], v.p[2] + 0.01 * v.n[2]), 0);
        EXPECT_EQ(Winding(o, v.p[1] - 0.01 * v.n[1], v.p[2] - 0.01 * v.n[2]), 1);
    }
    // The turn takes (y, z) to (-z, y). The extents alone would also fit a mirrored section or a
    // turn the other way; the check of vertex 0 fixes the sense.
    s.bending_axis = 2;
    o = Outline(s);
    double ymin = 1e9, ymax = -1e9, zmin = 1e9, zmax = -1e9;
    for (const Vertex& v : o[0]) {
        ymin = std::min(ymin, v.p[1]), ymax = std::max(ymax, v.p[1]);
        zmin = std::min(zmin, v.p[2]), zmax = std::max(zmax, v.p[2]);
        EXPECT_EQ(Winding(o, v.p[1] + 0.01 * v.n[1], v.p[2] + 0.01 * v.n[2]), 0);
    }
    EXPECT_NEAR(ymax - ymin, 30, 1e-12);
    EXPECT_NEAR(zmax - zmin, 15, 1e-12);
    // Vertex 0 (7.5, -15) lies on its side at (15, 7.5).
    EXPECT_NEAR(o[0][0].p[1], 15, 1e-12);
    EXPECT_NEAR(o[0][0].p[2], 7.5, 1e-12);
}

TEST(SectionOutline, CircularHollowSectionIsNotTurned) {
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0, s.series = 'K', s.bending_axis = 2;
    // Outer diameter 20 and wall 2 give the radii 10 and 8. Had bending_axis 2 turned the pipe,
    // vertex 0 would lie at (-10, 0) and not at (0, 10).
    s.profile_h = 20, s.profile_s = 2;
    ASSERT_EQ(Get_Section_Contour_Count(&s), 2);
    const std::vector<Contour> o = Outline(s);
    ASSERT_EQ(o[0].size(), 24u);
    ASSERT_EQ(o[1].size(), 24u);
    for (int k = 0; k < 24; ++k) {
        const double phi = k * 2 * 3.14159265358979 / 24;
        const Vertex &a = o[0][size_t(k)], &b = o[1][size_t(k)];
        EXPECT_NEAR(a.p[1], -10 * std::sin(phi), 1e-9) << k;
        EXPECT_NEAR(a.p[2], 10 * std::cos(phi), 1e-9);
        EXPECT_NEAR(b.p[1], 8 * std::sin(phi), 1e-9);
        EXPECT_NEAR(b.p[2], 8 * std::cos(phi), 1e-9);
        // On both circles the y part of the normal has the sign of the vertex's own y.
        EXPECT_NEAR(a.n[1], -std::sin(phi), 1e-9);
        EXPECT_NEAR(b.n[1], std::sin(phi), 1e-9);
        EXPECT_EQ(a.turn, 0);
        EXPECT_EQ(b.turn, 0);
    }
    // The ring's area: the outer circle counted forwards, the inner backwards.
    const double a24 = 0.5 * 24 * std::sin(2 * 3.14159265358979 / 24);
    // a24 is the area of a 24-sided polygon of radius 1, about 3.1058, so the outer contour gives
    // 310.58. The area of the true circle, 314.16, would fail.
    EXPECT_NEAR(Signed_Area(o[0]), a24 * 100, 1e-6);
    EXPECT_NEAR(Signed_Area(o[1]), -a24 * 64, 1e-6);
}

TEST(SectionOutline, WithoutOutline) {
    Frame_Section s;
    s.material_kind = 1, s.section_source = 0;
    for (char letter : {'F', 'O'}) {
        s.series = letter;
        // One contour without vertices differs from no contour at all: callers must cope with a
        // vertex count of 0.
        EXPECT_EQ(Get_Section_Contour_Count(&s), 1);
        EXPECT_EQ(Get_Section_Vertex_Count(&s, 0), 0);
    }
    // Vertex 12 of the steel I is no vertex: the outputs stay as they were.
    Frame_Section i = Typified(1, 0, {{0, 30}, {1, 15}, {3, 1}, {4, 1}});
    // The values 7 and 9 are markers that show whether a refused call wrote to its outputs.
    int turn = 7;
    double p[3] = {9, 9, 9}, n[3] = {9, 9, 9};
    EXPECT_EQ(Get_Section_Vertex(&i, 0, 12, 0, &turn, p, n), 0);
    EXPECT_EQ(turn, 7);
    EXPECT_EQ(p[1], 9);
    EXPECT_EQ(n[2], 9);
    EXPECT_EQ(Get_Section_Vertex(&i, 1, 0, 0, &turn, p, n), 0);
    // Values entered and other material: nothing to draw.
    Frame_Section v = i;
    v.section_source = 3;
    EXPECT_EQ(Get_Section_Contour_Count(&v), 0);
    // Starting again from i restores the section source, so that the material kind is the only
    // difference under test.
    v = i, v.material_kind = 3;
    EXPECT_EQ(Get_Section_Contour_Count(&v), 0);
    EXPECT_EQ(Get_Section_Vertex(&v, 0, 0, 0, &turn, p, n), 0);
    v = Typified(0, 0, {{0, 10}, {1, 5}}), v.section_source = 0;
    EXPECT_EQ(Get_Section_Contour_Count(&v), 0);
}

TEST(SectionOutline, ConcreteCircleAndRingAtBothEnds) {
    // For the concrete circle slot 1 is the radius itself, while the timber circle below takes its
    // diameter from slot 0.
    Frame_Section s = Typified(2, 3, {{1, 20}});
    ASSERT_EQ(Get_Section_Contour_Count(&s), 1);
    EXPECT_EQ(Get_Section_Vertex_Count(&s, 0), 24);
    std::vector<Contour> o = Outline(s);
    EXPECT_NEAR(o[0][0].p[2], 20, 1e-12);
    s.haunched = 1;
    s.start[6] = 5, s.end[1] = 30, s.end[6] = 10;
    ASSERT_EQ(Get_Section_Contour_Count(&s), 2);
    o = Outline(s, 1);
    EXPECT_NEAR(o[0][0].p[2], 30, 1e-12);
    EXPECT_NEAR(o[1][0].p[2], 10, 1e-12);
    EXPECT_NEAR(o[1][6].p[1], 10, 1e-9); // a quarter forward on the hole
    EXPECT_NEAR(o[0][6].p[1], -30, 1e-9);
    // Reading the start after the end shows that each call takes its own block: the hole has
    // radius 5 again.
    o = Outline(s, 0);
    EXPECT_NEAR(o[1][0].p[2], 5, 1e-12);
    // Timber circle: radius d0 / 2, one contour.
    Frame_Section t = Typified(0, 3, {{0, 12}, {6, 3}});
    // Slot 6 is filled here but makes no hole, unlike in the concrete circle.
    EXPECT_EQ(Get_Section_Contour_Count(&t), 1);
    EXPECT_NEAR(Outline(t)[0][0].p[2], 6, 1e-12);
}

// Random dimensions of a shape that make a sound section (flanges wider than webs, webs inside
// the plates, bottom flanges reaching under their webs).
struct Shape {
    int kind, shape;
};

Frame_Section Random_Section(Shape sh, std::mt19937& rng) {
    auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    Frame_Section s = Typified(sh.kind, sh.shape, {});
    // Only the start block is filled; the caller derives the end block from it. Every U call
    // advances rng, so adding or reordering draws changes all the sections that follow.
    double* d = s.start;
    const double h = U(10, 80), b = U(8, 60);
    if (sh.kind != 1) {
        d[0] = h, d[1] = b;
        if (sh.shape >= 1) d[6] = U(0.1, 0.4) * h, d[2] = U(0.1, 0.9) * b;
        // Slot 8 stays below both slot 1 and slot 2, and slot 7 takes at most half of the height
        // left under slot 6. With h = 50 and d[6] = 10, d[7] lies between 4 and 20, which leaves
        // at least 20 between the plates.
        if (sh.shape == 2) d[8] = U(0.1, 0.9) * std::min(b, d[2]), d[7] = U(0.1, 0.5) * (h - d[6]);
        return s;
    }
    d[0] = h, d[1] = b, d[4] = U(0.02, 0.2) * h, d[3] = U(0.05, 0.3) * b;
    switch (sh.shape) {
    case 2:
        // Slot 2 exceeds the web thickness by at least a fifth, so the bottom flange projects on
        // both sides. Slots 4 and 5 together take at most half the height.
        d[2] = U(d[3] * 1.2, 2 * b), d[5] = U(0.02, 0.3) * h;
        break;
    case 3:
        // Webs at d8 from the edges, bottom flanges of width d7 reaching d6 beyond the web axis.
        d[8] = U(d[3] / 2 + 0.05 * b, 0.35 * b), d[5] = U(0.02, 0.3) * h;
        d[6] = U(d[3] / 2 + 0.01 * b, d[3] / 2 + 0.1 * b);
        d[7] = U(d[6] + d[3] / 2 + 0.01 * b, d[6] + b / 2 - d[8] - 0.01 * b);
        break;
    case 4:
        d[6] = U(d[3] / 2 + 0.02 * b, 0.3 * b), d[5] = U(0.02, 0.15) * h;
        d[7] = U(d[5] / 2 + 0.01 * h, 0.4 * h);
        break;
    case 5:
        d[6] = U(d[3] / 2 + 0.02 * b, 0.3 * b);
        break;
    case 6:
        // Replaces the general draws, because in this shape slot 4 is scaled by the width and slot
        // 3 by the height.
        d[4] = U(0.02, 0.3) * b, d[3] = U(0.05, 0.5) * h;
        break;
    case 8:
        d[3] = U(0.5, 10);
        break;
    default:
        break;
    }
    return s;
}

TEST(SectionOutline, AreaCentroidAndBisectorsOverRandomShapes) {
    // Circles, shape 3 of kinds 0 and 2, cannot join this list: their normals do not have the
    // equal parts that the loop below demands.
    const Shape shapes[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 8},
                            {0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}};
    // The fixed seed repeats the same sections on each run with one standard library; the
    // distribution's results may differ between libraries.
    std::mt19937 rng(1201);
    for (Shape sh : shapes)
        for (int run = 0; run < 40; ++run) {
            Frame_Section s = Random_Section(sh, rng);
            // Scaling all 15 slots alike keeps the proportions sound and makes the end area 2.25
            // times the start area, so an outline taken from the wrong block fails.
            for (int i = 0; i < 15; ++i) s.end[i] = 1.5 * s.start[i];
            s.haunched = 1;
            // The comma operator runs the computation first and then reads the area it left in
            // slot 9. For the end block this also replaces the scaled copy made above.
            const double A0 = (Compute_Typified_Block(&s, s.start), s.start[9]);
            const double A1 = (Compute_Typified_Block(&s, s.end), s.end[9]);
            const std::string what =
                "kind " + std::to_string(sh.kind) + " shape " + std::to_string(sh.shape);
            for (int end = 0; end < 2; ++end) {
                const std::vector<Contour> o = Outline(s, end);
                double area = 0, sy = 0, sz = 0;
                for (const Contour& c : o) area += Signed_Area(c), Moments(c, &sy, &sz);
                const double A = end ? A1 : A0;
                // Must be fatal, since the centroid checks divide by A.
                ASSERT_GT(A, 0) << what;
                EXPECT_NEAR(area, A, 1e-9 * A) << what;
                EXPECT_NEAR(sy / A, 0, 1e-9 * s.start[0]) << what;
                EXPECT_NEAR(sz / A, 0, 1e-9 * s.start[0]) << what;
                // Far smaller than the drawn walls (slot 5 of shape 2 is at least 0.02 * 10 =
                // 0.2), so a probe stays beside its own corner.
                const double eps = 1e-4;
                for (size_t c = 0; c < o.size(); ++c)
                    for (size_t k = 0; k < o[c].size(); ++k) {
                        const Vertex& v = o[c][k];
                        EXPECT_EQ(std::fabs(v.n[1]), Diag) << what;
                        EXPECT_EQ(std::fabs(v.n[2]), Diag) << what;
                        EXPECT_EQ(Winding(o, v.p[1] + eps * v.n[1], v.p[2] + eps * v.n[2]), 0)
                            << what << " contour " << c << " vertex " << k;
                        // The outward probe alone would also pass for a vertex lying away from the
                        // material; this one rules that out.
                        EXPECT_NE(Winding(o, v.p[1] - eps * v.n[1], v.p[2] - eps * v.n[2]), 0)
                            << what << " contour " << c << " vertex " << k;
                    }
            }
        }
}

// A section whose text the caches read; it is never put into the list.
struct Held {
    // q.text points into this string, so a Held must not be copied or moved and has to outlive the
    // section whose imported field points to q.
    std::string text;
    QImport q{};
    explicit Held(std::string t) : text(std::move(t)) {
        // The length includes the terminating null character.
        q.kind = 1, q.text = text.data(), q.text_length = int(text.size()) + 1;
    }
};

TEST(SectionOutline, ImportedSectionsFromTheirGeometry) {
    // Steel: two wall lines about the centroid (1, 2).
    Held thin("VALUES\n.EY_ 1\n.EZ_ 2\nNODES 3\n1 1 2\n2 11 2\n3 1 12\nLINES 2\n1 1 2 2\n2 1 3 1\n");
    Frame_Section s;
    s.material_kind = 1, s.section_source = 2, s.imported = &thin.q;
    ASSERT_EQ(Get_Section_Contour_Count(&s), 2);
    EXPECT_EQ(Get_Section_Vertex_Count(&s, 0), 4);
    const std::vector<Contour> o = Outline(s);
    // Line 1 runs along +y from (0, 0) to (10, 0), 2 thick: its side n = (0, -1).
    const double y[4] = {0, 10, 10, 0}, z[4] = {-1, -1, 1, 1};
    // The centroid is subtracted from the nodes: (1, 2) becomes (0, 0) and (11, 2) becomes (10,
    // 0).
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(o[0][size_t(k)].p[1], y[k], 1e-12);
        EXPECT_NEAR(o[0][size_t(k)].p[2], z[k], 1e-12);
        EXPECT_EQ(o[0][size_t(k)].turn, 1);
    }
    EXPECT_NEAR(Signed_Area(o[0]), 20, 1e-12);
    EXPECT_NEAR(Signed_Area(o[1]), 10, 1e-12);
    for (const Vertex& v : o[0]) {
        EXPECT_NEAR(std::hypot(v.n[1], v.n[2]), 1, 1e-12);
        EXPECT_EQ(Winding({o[0]}, v.p[1] + 1e-3 * v.n[1], v.p[2] + 1e-3 * v.n[2]), 0);
        EXPECT_EQ(Winding({o[0]}, v.p[1] - 1e-3 * v.n[1], v.p[2] - 1e-3 * v.n[2]), 1);
    }
    // Timber: a square with a square hole, about the centroid (5, 5).
    Held thick("VALUES\n.EY_ 5\n.EZ_ 5\nPOLYS 1\n4\n1 10 0 0\n2 10 10 0\n3 0 10 0\n4 0 0 0\n"
               "4\n1 3 3 0\n2 3 7 0\n3 7 7 0\n4 7 3 0\n");
    Frame_Section t;
    t.material_kind = 0, t.section_source = 2, t.imported = &thick.q;
    ASSERT_EQ(Get_Section_Contour_Count(&t), 2);
    const std::vector<Contour> p = Outline(t);
    // The outer square runs forwards and counts +100, the hole runs backwards and counts -16.
    EXPECT_NEAR(Signed_Area(p[0]) + Signed_Area(p[1]), 100 - 16, 1e-12);
    EXPECT_NEAR(p[0][0].p[1], 5, 1e-12);
    EXPECT_NEAR(p[0][0].p[2], -5, 1e-12);
    for (const Contour& c : p)
        for (const Vertex& v : c) {
            EXPECT_NE(v.turn, 0);
            EXPECT_EQ(Winding(p, v.p[1] + 1e-3 * v.n[1], v.p[2] + 1e-3 * v.n[2]), 0);
            EXPECT_NE(Winding(p, v.p[1] - 1e-3 * v.n[1], v.p[2] - 1e-3 * v.n[2]), 0);
        }
    // Other material: no outline even with an imported section.
    t.material_kind = 3;
    EXPECT_EQ(Get_Section_Contour_Count(&t), 0);
}

} // namespace
