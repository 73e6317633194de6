// Support conditions plot.
#include "netpl8.h"

#include <cmath>
#include <string>
#include <vector>

#include "h89xlib/h89xx.h"
#include "h89xlib/o89xx.h"
#include "netcom.h"
#include "netout.h"
#include "netpl1.h"
#include "netplb.h"
#include "numlib.h"
#include "xgraf.h"

// Draws the supports of the mesh as symbols on the page, together with hatched bedded positions
// and a legend. NETPL8 runs the passes in order; the line and node passes copy six values into
// plot_fixity and then call SUPPORT_SYMBOLS, which reads them from there, so the array must be
// filled before that call. SUPPORT_SYMBOLS maps the model point to the page and chooses the
// shapes, and SUPPORT_SYMBOL turns, scales and strokes one of them.
float plot_fixity[6] = {0, 0, 0, 0, 0, 0};

namespace {

void pen(int32_t p) {
    PLOT_SELECT_PEN(&p);
}
void text(float x, float y, float h, const std::string& s) {
    int32_t n = int32_t(s.size());
    float a = 0;
    PLOT_TEXT(&x, &y, &h, s.data(), &a, &n, int(s.size()));
}
// NUMBER_TO_TEXT returns the length written; a negative result is cut to 0 and gives an empty
// string.
std::string fixed(float v, int32_t ndec) {
    char f[24];
    int32_t n = NUMBER_TO_TEXT(f, &v, &ndec, 24);
    return std::string(f, size_t(std::max(n, 0)));
}
void symbol(int32_t type, float s, float x, float y, float a) {
    SUPPORT_SYMBOL(&type, &s, &x, &y, &a);
}

// Support lines of the beam list: the entries behind the beams and before the joint lines.
void support_lines() {
    const Uv_Mesh& m = uv_mesh;
    int32_t n = int32_t(m.lines.size());
    // Both counts are taken from the end of the list: with 10 lines, lag 4 and lag2 1 the support
    // lines are entries 6 to 8.
    int32_t first = n - m.lag, last = n - m.lag2;
    if (first >= last) return;
    pen(5);
    int d = Plot_Legend_Dof();
    for (int32_t i = std::max(first, 0); i < last; ++i) {
        const Uv_Mesh_Line& L = m.lines[size_t(i)];
        std::vector<int32_t> nodes = Uv_Line_Nodes(m, L.a, L.b, m.xyztol);
        // Without a chain of at least two nodes the line becomes one edge between the nodes at its
        // ends. If either end has no node, the list stays empty and nothing is drawn.
        if (nodes.size() < 2) {
            nodes.clear();
            int32_t a = Uv_Node_At(m, L.a, m.xyztol), b = Uv_Node_At(m, L.b, m.xyztol);
            if (a > 0 && b > 0) nodes = {a, b};
        }
        // fixity values of the line behind its two end points
        for (int k = 0; k < 6; ++k)
            plot_fixity[k] = 0;
        if (d == 2) {
            plot_fixity[0] = L.rec[2], plot_fixity[1] = L.rec[3];
        } else if (d == 3) {
            // The three values go to the front of the store because SUPPORT_SYMBOLS starts reading
            // at index 0 when the count is 3.
            for (int k = 0; k < 3; ++k)
                plot_fixity[k] = L.rec[4 + k];
        } else {
            for (int k = 0; k < 6; ++k)
                plot_fixity[k] = L.rec[2 + k];
        }
        for (size_t k = 0; k + 1 < nodes.size(); ++k) {
            const float* p = &m.xyz[3 * size_t(nodes[k] - 1)];
            const float* q = &m.xyz[3 * size_t(nodes[k + 1] - 1)];
            // The symbol sits at the midpoint of the mesh edge, so a line over four nodes gets
            // three symbols.
            float c[3] = {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
            float a = 0, s = 0.65f;
            SUPPORT_SYMBOLS(&nodes[k], &c[0], &c[1], &c[2], &a, &s);
        }
    }
}

// Point supports: the supported nodes with their fixity values (as the block "FEST" of the
// system data holds them).
void point_supports() {
    const Uv_Mesh& m = uv_mesh;
    // The list needs six values per node; a shorter one means no point supports are drawn.
    if (m.springs.size() < 6 * size_t(m.nkno)) return;
    pen(3);
    for (int32_t k = 1; k <= m.nkno; ++k) {
        const float* s = &m.springs[6 * size_t(k - 1)];
        if (s[0] + s[1] + s[2] + s[3] + s[4] + s[5] == 0) continue;
        for (int i = 0; i < 6; ++i)
            plot_fixity[i] = s[i];
        float a = 0, size = 1.0f;
        NODE_SYSTEM_ANGLE(&k, &a);
        const float* x = &m.xyz[3 * size_t(k - 1)];
        SUPPORT_SYMBOLS(&k, &x[0], &x[1], &x[2], &a, &size);
    }
}

} // namespace

extern "C" {

// The tables hold a unit shape, p across and q along its axis, ending in a cross bar at q = 0.8.
// At angle 0 the axis runs towards +x, at 90 towards -y. With size 1.2 and angle 0 the bar stands
// 0.96 to the right of the point.
void SUPPORT_SYMBOL(const int32_t* type, const float* size, const float* x, const float* y,
                    const float* angle) {
    static const float tp[11] = {0, 0.25f, 0, -0.25f, 0, 0.25f, 0, -0.25f, 0, 0.25f, -0.25f};
    static const float tq[11] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f, 0.8f};
    static const float rp[11] = {0, 0, 0.1f, 0.17f, 0.2f, 0.17f, 0.1f, 0, 0, 0.25f, -0.25f};
    static const float rq[11] = {0, 0.2f, 0.26f, 0.3f, 0.4f, 0.5f, 0.57f, 0.6f, 0.8f, 0.8f, 0.8f};
    double a = *angle * M_PI / 180.0;
    float c = float(std::cos(a)), s = float(std::sin(a)), S = *size;
    bool rot = std::abs(*type) == 2;
    auto at = [&](float p, float q, float& X, float& Y) {
        X = *x + S * (q * c + p * s);
        Y = *y + S * (p * c - q * s);
    };
    // Eleven points plus the two places behind them that the polyline uses for its scaling.
    float X[13], Y[13];
    for (int i = 0; i < 11; ++i)
        at(rot ? rp[i] : tp[i], rot ? rq[i] : tq[i], X[i], Y[i]);
    int32_t n = 11, k = 1, z = 0;
    float f0 = 0, f1 = 1;
    PLOT_POLYLINE(X, Y, &n, &k, &z, &z, &f0, &f1, &f0, &f1);
    // The mark lies beyond the bar, at p = 0.25 and q = 1.0; moving and then drawing to the same
    // place leaves a dot.
    if (*type <= 0) {
        float mx, my;
        at(0.25f, 1.0f, mx, my);
        int32_t three = 3, two = 2;
        PLOT_MOVE_DRAW(&mx, &my, &three);
        PLOT_MOVE_DRAW(&mx, &my, &two);
    }
}

void SUPPORT_SYMBOLS(const int32_t* /*node*/, const float* x, const float* y, const float* z,
                     const float* angle, const float* size) {
    float g[3] = {*x, *y, *z}, u, v;
    Uv_Plot_Map(g, &u, &v);
    const float* c = plot_fixity;
    int d = Plot_Legend_Dof();
    float a = *angle, s = *size;
    // Meant for nonzero values: a positive one gives the spring type, a negative one the fixed
    // type.
    auto sign = [](float f, int t) { return f > 0 ? t : -t; };
    int k = 1;
    if (d == 2 || d >= 5) {
        if (c[0] != 0) {
            symbol(sign(c[0], 1), s, u, v, a);
            return;
        }
        if (c[1] != 0) symbol(sign(c[1], 1), s, u, v, a + 90);
        if (d == 2) return;
        k = 3;
    }
    // k is the place, counted from 1, of the value across the plot plane. With 5 or more degrees
    // of freedom it is 3, so c[2] is tested here and c[3] and c[4] below; with 3 it stays 1, which
    // gives c[0], c[1] and c[2].
    float ck = c[k - 1];
    if (ck < 0) {
        float dia = 0.2f;
        int32_t page_coords = 0;
        PLOT_CIRCLE(&u, &v, &dia, &page_coords);
    } else if (ck > 0) {
        float dot = 0.2f;
        int32_t page_coords = 0;
        POINT_DOT(&u, &v, &dot, &page_coords);
    }
    // One rotation symbol at most: the second value is looked at when the first is zero, and its
    // symbol is turned by 90 degrees.
    if (c[k] != 0)
        symbol(sign(c[k], 2), s, u, v, a);
    else if (c[k + 1] != 0)
        symbol(sign(c[k + 1], 2), s, u, v, a + 90);
}

void NODE_SYSTEM_ANGLE(const int32_t* node, float* angle) {
    // the direction of the system's e axis in the plot
    *angle = 0;
    const std::vector<float>& ns = uv_mesh.nsys;
    // Records of ten values; the bound leaves out an incomplete one at the end, and the first
    // record of the node decides.
    for (size_t r = 0; r + 10 <= ns.size(); r += 10) {
        // The record counts nodes from 0 and stores the number as a float, so 4.0 belongs to node
        // 5.
        if (int32_t(std::lround(ns[r] + 1.0f)) != *node) continue;
        if (*node < 1 || *node > uv_mesh.nkno) return;
        const float* o = &uv_mesh.xyz[3 * size_t(*node - 1)];
        // The tip of the axis, set off from the node in model coordinates; mapping both points
        // gives the direction after projection.
        float e[3] = {o[0] + ns[r + 1], o[1] + ns[r + 4], o[2] + ns[r + 7]};
        float u0, v0, u1, v1;
        Uv_Plot_Map(o, &u0, &v0);
        Uv_Plot_Map(e, &u1, &v1);
        // An axis along the line of sight falls on one page point and has no direction, so the
        // angle stays 0.
        if (u1 == u0 && v1 == v0) return;
        // Negative results are brought into the range up to 360, so -90 becomes 270.
        double deg = std::atan2(v1 - v0, u1 - u0) * 180.0 / M_PI;
        *angle = float(deg < 0 ? deg + 360.0 : deg);
        return;
    }
}

void NETPL8(void) {
    pen(6);
    // bedded positions, hatched and labelled, with their legend lines
    float c = 6.0f;
    for (int p = 1; p <= net.npos; ++p) {
        if (net.mat[4][p] == 0) continue;
        int32_t pp = p, two = 2;
        char dg[2];
        INT_TO_DIGITS(&pp, dg, &two, 2);
        std::string label = std::string("BE") + dg[0] + dg[1];
        std::vector<float> x, y;
        Uv_Outline_Page(p, x, y);
        int32_t n = int32_t(x.size());
        if (n < 2) continue;
        float lx = 0, ly = 0;
        // The mean leaves out the closing point, which would count the first corner once more; n
        // is at least 2 here, so the divisor is not zero.
        for (int32_t i = 0; i + 1 < n; ++i)
            lx += x[size_t(i)], ly += y[size_t(i)];
        lx /= float(n - 1), ly /= float(n - 1);
        text(lx - 0.2f, ly, 0.3f, label);
        int32_t nh = n - 1, cap = 1000;
        // The size follows from cap and n, so a larger cap needs the larger buffer with it.
        std::vector<float> work(2 * size_t(cap) + size_t(n) + 2);
        // The direction turns by 5 degrees per position, 45 for the first and 50 for the second,
        // so neighbours can be told apart.
        float ang = 5.0f * float(p) + 40.0f, spacing = 0.25f;
        PLOT_HATCH(x.data(), y.data(), &ang, &spacing, &nh, work.data(), &cap);
        // Adds the two scaling places behind the points; n keeps the point count.
        x.resize(size_t(n) + 2);
        y.resize(size_t(n) + 2);
        int32_t k1 = 1, z = 0;
        float f0 = 0, f1 = 1;
        PLOT_POLYLINE(x.data(), y.data(), &n, &k1, &z, &z, &f0, &f1, &f0, &f1);
        // These rows start 6.0 from the anchor and go up by 0.5, clear of the symbol legend drawn
        // below, which reaches about 5.1.
        text(plot_legend_anchor[0], plot_legend_anchor[1] + c, 0.3f, label);
        text(plot_legend_anchor[0] + 2.0f, plot_legend_anchor[1] + c, 0.3f, fixed(net.mat[4][p], 1));
        c += 0.5f;
    }
    int32_t eight = 8;
    REGION_LINES(&eight);
    support_lines();
    point_supports();
    // legend of the symbols
    float x = plot_legend_anchor[0], y = plot_legend_anchor[1], s = 1.2f;
    // The legend sets no pen of its own and takes the one left selected by the passes above.
    symbol(1, s, x + 0.1f, y, 0);
    text(x + 2.0f, y, 0.3f, "VERS.-FEDER");
    symbol(-1, s, x, y + 1.1f, 0);
    text(x + 2.0f, y + 1.0f, 0.3f, "FEST");
    symbol(2, s, x, y + 2.1f, 0);
    text(x + 2.0f, y + 2.0f, 0.3f, "VERD.-FEDER");
    symbol(-2, s, x, y + 3.1f, 0);
    text(x + 2.0f, y + 3.0f, 0.3f, "VOLLEINSP.");
    float cx = x + 0.6f, cy = y + 4.1f, dia = 0.5f;
    int32_t page_coords = 0;
    PLOT_CIRCLE(&cx, &cy, &dia, &page_coords);
    text(x + 2.0f, y + 4.0f, 0.3f, "FEST-Z");
    float dx = x + 0.6f, dy = y + 5.1f, dot = 0.5f;
    POINT_DOT(&dx, &dy, &dot, &page_coords);
    text(x + 2.0f, y + 5.0f, 0.3f, "FEDER-Z");
}

} // extern "C"
