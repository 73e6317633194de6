// Plots of the generated mesh: element net, node labels and node systems.
#include "netplm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netcom.h"
#include "netgen.h"
#include "netgeo.h"
#include "netinp.h"
#include "netout.h"
#include "netpl1.h"
#include "netplb.h"
#include "netutil.h"
#include "rtl.h"

namespace {

// Draws the generated net in three plots: the elements shrunk towards their centroids with their
// numbers, the nodes with number and thickness, and the axes of the node systems. The routines
// read uv_mesh, fetch a node's global coordinates by its number from 1 and turn them into page
// coordinates with Uv_Plot_Map. Pen and text attributes stay set from one call to the next, so a
// plot chooses its pen before it draws, and the two plots that change the text attributes set them
// back to zero at the end.
void pen(int32_t p) {
    PLOT_SELECT_PEN(&p);
}
void attr(float a1, float a2) {
    PLOT_TEXT_ATTR(&a1, &a2);
}
void number(float x, float y, float v, int32_t ndec) {
    float h = 0.2f, a = 0;
    PLOT_RECORD_16(&x, &y, &h, &v, &a, &ndec);
}
void text(float x, float y, float h, const std::string& s) {
    int32_t n = int32_t(s.size());
    float a = 0;
    PLOT_TEXT(&x, &y, &h, s.data(), &a, &n, int(s.size()));
}

// Node numbers start at 1 and the coordinates lie in triples, so node 3 begins at index 6. The
// number is not checked here; callers pass one between 1 and nkno.
const float* node_xyz(int32_t k) {
    return &uv_mesh.xyz[3 * size_t(k - 1)];
}

// A node counts when its map entry is its own number. With the map 1, 2, 1 nodes 1 and 2 pass and
// node 3, which refers to node 1, gets no label.
bool surviving(int32_t k) {
    return k >= 1 && k <= uv_mesh.nkno && size_t(k) <= uv_mesh.map.size() &&
           uv_mesh.map[size_t(k - 1)] == k;
}

} // namespace

float Element_Number_Offset(int32_t e) {
    int digits = e < 10 ? 1 : e < 100 ? 2 : e < 1000 ? 3 : 4;
    return -0.5f * float(digits);
}

extern "C" {

void ELEMENT_ANGLE_CHECK(const float* x, const float* y, const int32_t* n, int32_t* ok,
                         float* angle) {
    *ok = 1;
    *angle = 0;
    int N = *n;
    if (N < 3) return;
    std::vector<int> corners;
    // From five points on only every second one is a corner: six points give the corners 0, 2, 4,
    // so points on the edges between them are not tested.
    int step = N <= 4 ? 1 : 2;
    for (int i = 0; i < N; i += step)
        corners.push_back(i);
    int m = int(corners.size());
    for (int k = 0; k < m; ++k) {
        int a = corners[size_t((k + m - 1) % m)], b = corners[size_t(k)],
            c = corners[size_t((k + 1) % m)];
        // The angle is the turn from one edge direction to the next, not the interior angle: a
        // square gives 90, an equilateral triangle 120, a straight run 0. The arc cosine drops the
        // sign, so the sense of rotation does not matter.
        double ix = x[b] - x[a], iy = y[b] - y[a], ox = x[c] - x[b], oy = y[c] - y[b];
        double li = std::hypot(ix, iy), lo = std::hypot(ox, oy);
        // An edge of length zero has no direction; the value 2 lies outside the cosine range and
        // makes the corner fail below.
        double cs = (li > 0 && lo > 0) ? (ix * ox + iy * oy) / (li * lo) : 2.0;
        double deg;
        if (cs < -1.0)
            deg = 179.74359;
        else if (cs > 1.0)
            deg = 0.0815647;
        else
            deg = std::acos(cs) * 180.0 / M_PI;
        if (cs < -1.0 || cs > 1.0 || deg < 17.5 || deg > 162.5) {
            *ok = 0;
            *angle = float(deg);
            // The test ends at the first offending corner, so the angle returned is not
            // necessarily the worst one.
            return;
        }
    }
}

void NETPL4(void) {
    pen(4);
    struct Shrunk {
        std::vector<float> x, y;
        float cx, cy;
    };
    std::vector<Shrunk> all;
    int32_t e = 0;
    for (size_t p = 0; p < uv_mesh.pos.size(); ++p) {
        const Uv_Mesh_Position& P = uv_mesh.pos[p];
        for (const Uv_Mesh_Element& el : P.elems) {
            ++e;
            int n = el.n;
            if (n < 3) continue;
            Shrunk s;
            s.x.resize(size_t(n) + 3);
            s.y.resize(size_t(n) + 3);
            std::vector<float> g(size_t(3 * n)), loc(size_t(2 * n));
            for (int i = 0; i < n; ++i) {
                const float* q = node_xyz(el.corner[i]);
                std::copy(q, q + 3, &g[size_t(3 * i)]);
                Uv_Plot_Map(q, &s.x[size_t(i)], &s.y[size_t(i)]);
            }
            int32_t nn = n, stride = 0;
            // The angles are tested in the plane of the position, because the projected page
            // coordinates would distort them in a spatial view.
            TRANSFORM_POINTS(&nn, g.data(), P.plane, loc.data(), &stride);
            std::vector<float> lx(static_cast<size_t>(n)), ly(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i)
                lx[size_t(i)] = loc[size_t(2 * i)], ly[size_t(i)] = loc[size_t(2 * i + 1)];
            int32_t ok = 1;
            float ang = 0;
            ELEMENT_ANGLE_CHECK(lx.data(), ly.data(), &nn, &ok, &ang);
            int32_t one = 1;
            float area = 0;
            POLYGON_AREA_CENTROID(s.x.data(), s.y.data(), &one, &one, &nn, &s.cx, &s.cy, &area);
            for (int i = 0; i < n; ++i) {
                // Each corner keeps 0.8 of its distance from the centroid, which leaves a gap
                // between neighbouring elements so that shared edges appear twice.
                s.x[size_t(i)] = s.cx + 0.8f * (s.x[size_t(i)] - s.cx);
                s.y[size_t(i)] = s.cy + 0.8f * (s.y[size_t(i)] - s.cy);
            }
            // The first corner is repeated after shrinking to close the line; a quadrilateral is
            // drawn with five points.
            s.x[size_t(n)] = s.x[0];
            s.y[size_t(n)] = s.y[0];
            if (!ok) {
                pen(5);
                int32_t k = int32_t(p) + 1;
                Uv_Message_Line(-2034, "#NO" + Uv_I(-2034, 7) + Uv_I(NODE_NUMBER_LOOKUP(&k), 7) +
                                           Uv_I(e, 7) + Uv_Fx(ang, 7, 1));
            }
            int32_t np1 = n + 1, k1 = 1, z = 0;
            float f0 = 0, f1 = 1;
            PLOT_POLYLINE(s.x.data(), s.y.data(), &np1, &k1, &z, &z, &f0, &f1, &f0, &f1);
            // Only the offending element is drawn with pen 5; the next one needs pen 4 again.
            if (!ok) pen(4);
            all.push_back(std::move(s));
        }
    }
    // The numbers follow in a second run over the stored centroids, so the pen changes once and
    // not at every element.
    pen(3);
    for (size_t i = 0; i < all.size(); ++i) {
        int32_t en = int32_t(i) + 1;
        attr(Element_Number_Offset(en), -0.5f);
        number(all[i].cx, all[i].cy, float(en), 0);
    }
    attr(0, 0);
    int32_t one = 1;
    BEAM_LINES(&one);
    REGION_LINES(&one);
}

void NODE_LABELS(void) {
    // Pass 1 draws the marks and node numbers, pass 2 the thicknesses, each with its own pen and
    // with the legend cursor 0.24 lower in the second pass. The differing y attributes keep both
    // values apart at the same node.
    for (int pass = 1; pass <= 2; ++pass) {
        plot_legend_cursor[0] = plot_legend_anchor[0];
        plot_legend_cursor[1] = plot_legend_anchor[1] - 0.24f * float(pass - 1);
        pen(pass == 1 ? 2 : 10);
        for (int32_t k = 1; k <= uv_mesh.nkno; ++k) {
            if (!surviving(k)) continue;
            float u, v;
            Uv_Plot_Map(node_xyz(k), &u, &v);
            if (pass == 1) {
                float h = 0.2f;
                int32_t m0 = 0, upright = 2;
                POINT_MARK(&u, &v, &h, &m0, &upright);
                attr(0.2f, 0.2f);
                number(u, v, float(k), 0);
            } else {
                attr(0.2f, -1.1f);
                float t = size_t(k) <= uv_mesh.node_thick.size() ? uv_mesh.node_thick[size_t(k - 1)]
                                                                 : 0.0f;
                number(u, v, t, 2);
            }
        }
    }
    attr(0, 0);
}

void NODE_SYSTEM_TRIAD(const float* r) {
    // The node index is stored as a real; adding 0.1 before truncation keeps a value such as
    // 6.99999 at 7, which is node 8.
    int32_t k = int32_t(r[0] + 0.1f) + 1;
    if (k < 1 || k > uv_mesh.nkno) return;
    const float* o = node_xyz(k);
    float axis[3][3] = {{r[1], r[4], r[7]}, {r[2], r[5], r[8]}, {r[3], r[6], r[9]}};
    float uo, vo, u[3], v[3];
    Uv_Plot_Map(o, &uo, &vo);
    for (int i = 0; i < 3; ++i) {
        // The axis tips are formed in global coordinates and projected afterwards, so the axes
        // appear foreshortened like the rest of the view.
        float q[3] = {o[0] + axis[i][0], o[1] + axis[i][1], o[2] + axis[i][2]};
        Uv_Plot_Map(q, &u[i], &v[i]);
    }
    // Code 3 moves and code 2 draws: one stroke runs from the first tip through the origin to the
    // second tip, back to the origin and on to the third.
    int32_t m3 = 3, d2 = 2;
    PLOT_MOVE_DRAW(&u[0], &v[0], &m3);
    PLOT_MOVE_DRAW(&uo, &vo, &d2);
    PLOT_MOVE_DRAW(&u[1], &v[1], &d2);
    PLOT_MOVE_DRAW(&uo, &vo, &d2);
    PLOT_MOVE_DRAW(&u[2], &v[2], &d2);
    const char* lab[3] = {"e", "f", "g"};
    for (int i = 0; i < 3; ++i)
        text(u[i], v[i], 0.3f, lab[i]);
}

void NODE_SYSTEMS(void) {
    pen(11);
    size_t ns = uv_mesh.nsys.size() / 10;
    for (size_t s = 0; s < ns; ++s)
        NODE_SYSTEM_TRIAD(&uv_mesh.nsys[10 * s]);
}

} // extern "C"
