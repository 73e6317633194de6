// Cuts of one straight load segment with the element edges: which edge carries which stretch
// of the segment. Every element hands in its edges; over each stretch of the segment the edge
// nearest to it wins, and neighbouring stretches of the same edge are joined.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "netload.h"

namespace {

struct Stretch {
    double xs, es, xe, ee;     // start and end (xi, eta)
    double ex0, et0, ex1, et1; // the carrying edge in the frame
    int32_t id1, id2;
    int order;
};

struct Frame {
    double ax = 0, ay = 0, bx = 0, by = 0, L = 0, dx = 1, dy = 0, t = 0.01;
} g_f;

std::vector<Stretch> g_in;     // stretches handed in
std::vector<Stretch> g_pieces; // result of Cut_Finish
size_t g_next = 0;
int g_order = 0;

void to_frame(double x, double y, double* xi, double* eta) {
    double px = x - g_f.ax, py = y - g_f.ay;
    *xi = px * g_f.dx + py * g_f.dy;
    *eta = -px * g_f.dy + py * g_f.dx;
}

double eta_at(const Stretch& s, double xi) {
    if (s.xe - s.xs <= 0) return s.es;
    return s.es + (s.ee - s.es) * (xi - s.xs) / (s.xe - s.xs);
}

void edge_stretch(int32_t id1, int32_t id2, double x0, double e0, double x1, double e1) {
    // the edge must advance along the segment; take it from lower to higher xi
    if (x1 < x0) std::swap(x0, x1), std::swap(e0, e1);
    if (x1 - x0 <= 0.0001 || std::fabs(e1 - e0) > 1) return;
    double ex0 = x0, et0 = e0, ex1 = x1, et1 = e1;
    double t = g_f.t;
    if (std::fabs(e0) > t && std::fabs(e1) > t && (e0 > 0) == (e1 > 0)) return;
    auto cut = [&](double lim, double& x, double& e) {
        double s = (lim - e0) / (e1 - e0);
        x = x0 + s * (x1 - x0);
        e = lim;
    };
    double sx = x0, se = e0, fx = x1, fe = e1;
    if (std::fabs(e0) > t) cut(e0 > 0 ? t : -t, sx, se);
    if (std::fabs(e1) > t) cut(e1 > 0 ? t : -t, fx, fe);
    // limit to the segment
    Stretch s{sx, se, fx, fe, ex0, et0, ex1, et1, id1, id2, g_order++};
    if (s.xs < 0) s.es = eta_at(s, 0), s.xs = 0;
    if (s.xe > 1) s.ee = eta_at(s, 1), s.xe = 1;
    for (double v : {s.xs, s.xe})
        if (v < -0.0001 || v > 1.0001) std::printf("_CHECK_XSI: xsi = %f\n", v);
    if (s.xe - s.xs < 0.0001) return;
    g_in.push_back(s);
}

bool same_line(const Stretch& a, const Stretch& b) {
    double ux = a.ex1 - a.ex0, uy = a.et1 - a.et0;
    double c1 = ux * (b.et0 - a.et0) - uy * (b.ex0 - a.ex0);
    double c2 = ux * (b.et1 - a.et0) - uy * (b.ex1 - a.ex0);
    return std::fabs(c1) < 0.0001 && std::fabs(c2) < 0.0001;
}

} // namespace

extern "C" void Cut_Begin(const float* a, const float* b, const float* w) {
    g_in.clear();
    g_pieces.clear();
    g_next = 0;
    g_order = 0;
    g_f.ax = a[0], g_f.ay = a[1], g_f.bx = b[0], g_f.by = b[1];
    double vx = g_f.bx - g_f.ax, vy = g_f.by - g_f.ay;
    g_f.L = std::sqrt(vx * vx + vy * vy);
    if (g_f.L == 0) {
        g_f.dx = 1, g_f.dy = 0, g_f.t = 0.01;
        return;
    }
    g_f.dx = vx / (g_f.L * g_f.L);
    g_f.dy = vy / (g_f.L * g_f.L);
    g_f.t = std::fabs(*w) / g_f.L;
}

extern "C" void Line_Load_Element_Cuts(const float* x, const float* y, const int32_t* n,
                                       const int32_t* id1, const int32_t* id2) {
    int nc = std::min<int32_t>(*n, 8);
    if (nc < 2) return;
    double xi[8], eta[8];
    for (int i = 0; i < nc; ++i)
        to_frame(x[i], y[i], &xi[i], &eta[i]);
    double lo = *std::min_element(xi, xi + nc), hi = *std::max_element(xi, xi + nc);
    if (hi < 0 || lo > 1) return;
    for (int i = 0; i < nc; ++i) {
        int j = (i + 1) % nc;
        if (nc == 2 && i == 1) break;
        edge_stretch(*id1, *id2, xi[i], eta[i], xi[j], eta[j]);
    }
}

extern "C" void Cut_Finish(int32_t* count, float* covered, float* offset) {
    // elementary intervals between all stretch ends; on each the nearest stretch wins
    std::vector<double> br;
    for (const Stretch& s : g_in)
        br.push_back(s.xs), br.push_back(s.xe);
    std::sort(br.begin(), br.end());
    br.erase(std::unique(br.begin(), br.end()), br.end());
    std::vector<Stretch> out;
    for (size_t k = 0; k + 1 < br.size(); ++k) {
        double a = br[k], b = br[k + 1];
        if (b - a <= 1e-12) continue;
        const Stretch* best = nullptr;
        double bd = 0;
        for (const Stretch& s : g_in) {
            if (s.xs > a + 1e-12 || s.xe < b - 1e-12) continue;
            double d = std::fabs(eta_at(s, a)) + std::fabs(eta_at(s, b));
            if (!best || d < bd - 1e-12 || (std::fabs(d - bd) <= 1e-12 && s.order < best->order))
                best = &s, bd = d;
        }
        if (!best) continue;
        Stretch p = *best;
        p.xs = a, p.es = eta_at(*best, a), p.xe = b, p.ee = eta_at(*best, b);
        if (!out.empty()) {
            Stretch& q = out.back();
            if (q.id1 == p.id1 && q.id2 == p.id2 && std::fabs(q.xe - p.xs) < 0.0002 &&
                std::fabs(q.ee - p.es) < 0.0001 && same_line(q, p)) {
                q.xe = p.xe, q.ee = p.ee;
                continue;
            }
        }
        out.push_back(p);
    }
    g_pieces.clear();
    double cov = 0, off = 0;
    for (const Stretch& p : out) {
        if (p.xe - p.xs < 0.0002) continue;
        g_pieces.push_back(p);
        cov += p.xe - p.xs;
        off = std::max({off, std::fabs(p.es), std::fabs(p.ee)});
    }
    double L = g_f.L > 0 ? g_f.L : 1;
    *count = int32_t(g_pieces.size());
    *covered = float(cov * L);
    *offset = float(off * L);
    g_next = 0;
}

extern "C" void Cut_First(int32_t* more) {
    g_next = 0;
    *more = g_pieces.empty() ? 0 : 1;
}

extern "C" void Cut_Next(int32_t* more, int32_t* id1, int32_t* id2, float* x, float* y, float* t1,
                         float* t2, float* len) {
    if (g_next >= g_pieces.size()) {
        *more = 0;
        return;
    }
    const Stretch& p = g_pieces[g_next++];
    double vx = g_f.bx - g_f.ax, vy = g_f.by - g_f.ay, L = g_f.L;
    *id1 = p.id1;
    *id2 = p.id2;
    *x = float(g_f.ax + 0.5 * ((p.xs + p.xe) * vx - (p.es + p.ee) * vy));
    *y = float(g_f.ay + 0.5 * ((p.xs + p.xe) * vy + (p.es + p.ee) * vx));
    *t1 = float(L * p.xs);
    *t2 = float(L * p.xe);
    *len = float(L * (p.xe - p.xs));
    *more = 1;
}
