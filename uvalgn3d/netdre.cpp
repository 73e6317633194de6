// Advancing-front triangulation of the current position and the element list it leaves.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <cmath>
#include <string>
#include <vector>

#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"
#include "xgraf.h"
#include "xgraft.h"

namespace {

float* P(int32_t addr) {
    return &W(addr).r;
}

// Candidate list of the running triangulation: the list itself (order matters for ties), the
// slots at which each point stands, and a grid of the points for the nearest-point search.
struct Cand {
    std::vector<int32_t> list;
    std::vector<std::vector<int32_t>> slots; // per point index
    int32_t base = 0;                        // address of point 0
    // grid
    float x0 = 0, y0 = 0, cs = 1;
    int32_t nx = 1, ny = 1;
    // point indices by cell, fixed during the triangulation: cell c holds
    // cell_pts[cell_start[c] .. cell_start[c + 1]) in index order
    std::vector<int32_t> cell_start, cell_pts;
    // the coordinates of cell_pts (x, y), and per point index whether it stands in the list:
    // the search runs through them in memory order and skips the points gone
    std::vector<float> cell_xy;
    std::vector<unsigned char> alive;
    int32_t n_alive = 0; // points that stand in the list
    bool active = false;

    int32_t index(int32_t addr) const { return (addr - base) / 2; }

    void build(int32_t start, int32_t npt, float h) {
        base = start;
        list.clear();
        slots.assign(size_t(npt), {});
        alive.assign(size_t(npt), 1);
        n_alive = npt;
        for (int32_t i = 0; i < npt; ++i) {
            slots[i].push_back(i);
            list.push_back(start + 2 * i);
        }
        float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
        for (int32_t i = 0; i < npt; ++i) {
            float* q = P(start + 2 * i);
            xmin = std::min(xmin, q[0]);
            xmax = std::max(xmax, q[0]);
            ymin = std::min(ymin, q[1]);
            ymax = std::max(ymax, q[1]);
        }
        if (npt == 0) xmin = xmax = ymin = ymax = 0;
        cs = h > 0 ? h : 1.0f;
        float span = std::max(xmax - xmin, ymax - ymin);
        if (span / cs > 2048) cs = span / 2048;
        if (cs <= 0) cs = 1;
        x0 = xmin;
        y0 = ymin;
        nx = static_cast<int32_t>((xmax - xmin) / cs) + 1;
        ny = static_cast<int32_t>((ymax - ymin) / cs) + 1;
        std::vector<int32_t> cell_of(static_cast<size_t>(npt));
        cell_start.assign(size_t(nx) * size_t(ny) + 1, 0);
        for (int32_t i = 0; i < npt; ++i) {
            float* q = P(start + 2 * i);
            cell_of[size_t(i)] = int32_t(size_t(cy(q[1])) * size_t(nx) + size_t(cx(q[0])));
            ++cell_start[size_t(cell_of[size_t(i)]) + 1];
        }
        for (size_t c = 1; c < cell_start.size(); ++c)
            cell_start[c] += cell_start[c - 1];
        cell_pts.resize(size_t(npt));
        std::vector<int32_t> fill(cell_start.begin(), cell_start.end() - 1);
        for (int32_t i = 0; i < npt; ++i)
            cell_pts[size_t(fill[size_t(cell_of[size_t(i)])]++)] = i;
        cell_xy.resize(2 * size_t(npt));
        for (size_t p = 0; p < size_t(npt); ++p) {
            const float* q = P(start + 2 * cell_pts[p]);
            cell_xy[2 * p] = q[0];
            cell_xy[2 * p + 1] = q[1];
        }
        active = true;
    }
    int32_t cx(float x) const {
        return static_cast<int32_t>(std::clamp<int64_t>(Uv_Grid_Cell(double(x) - x0, cs), 0, nx - 1));
    }
    int32_t cy(float y) const {
        return static_cast<int32_t>(std::clamp<int64_t>(Uv_Grid_Cell(double(y) - y0, cs), 0, ny - 1));
    }
    int32_t remove(int32_t addr) {
        int32_t i = index(addr);
        if (i < 0 || size_t(i) >= slots.size() || slots[i].empty()) return 0;
        auto it = std::min_element(slots[i].begin(), slots[i].end());
        int32_t slot = *it;
        slots[i].erase(it);
        if (slots[i].empty()) {
            alive[size_t(i)] = 0;
            --n_alive;
        }
        int32_t last = static_cast<int32_t>(list.size()) - 1;
        if (slot != last) {
            int32_t moved = list[last];
            list[slot] = moved;
            for (int32_t& s : slots[index(moved)])
                if (s == last) {
                    s = slot;
                    break;
                }
        }
        list.pop_back();
        return 1;
    }
    void append(int32_t addr) {
        slots[index(addr)].push_back(static_cast<int32_t>(list.size()));
        if (!alive[size_t(index(addr))]) ++n_alive;
        alive[size_t(index(addr))] = 1;
        list.push_back(addr);
    }
};

Cand cand;

struct Entry {
    float d = 1e33f;
    int32_t slot = -1;
    int32_t addr = 0;
};

bool before(const Entry& u, const Entry& v) {
    if (v.slot < 0) return u.slot >= 0;
    if (u.slot < 0) return false;
    return u.d < v.d || (u.d == v.d && u.slot < v.slot);
}

void offer(Entry e, Entry& b1, Entry& b2) {
    if (before(e, b1)) {
        b2 = b1;
        b1 = e;
    } else if (before(e, b2)) {
        b2 = e;
    }
}

// The front's measures, inlined into the searches (the extern "C" forms below give the same).
inline float dist2(const float* p, const float* q) {
    float dx = q[0] - p[0], dy = q[1] - p[1];
    return dx * dx + dy * dy;
}
inline float area_signed(const float* a, const float* b, const float* c) {
    return 0.5f * ((b[0] - a[0]) * (c[1] - a[1]) + (b[1] - a[1]) * (a[0] - c[0]));
}
inline float front_measure(const float* a, const float* b, const float* c) {
    return dist2(a, c) + dist2(b, c);
}

// The choice between the best and the second best by the quality of their triangles.
int32_t choose(const float* A, const float* B, int32_t best, int32_t second) {
    if (best == 0) return 0;
    if (second == 0) return best;
    const float *Pp = P(best), *Q = P(second);
    float e1 = DIST2(A, B), e2 = DIST2(A, Pp), e3 = DIST2(A, Q), e4 = DIST2(B, Pp),
          e5 = DIST2(B, Q), e6 = DIST2(Pp, Q);
    float q1 = TRIANGLE_AREA_SIGNED(A, B, Pp) / (e1 + e4 + e2);
    float q2 = TRIANGLE_AREA_SIGNED(A, B, Q) / (e1 + e5 + e3);
    float q3 = TRIANGLE_AREA_SIGNED(Pp, B, Q) / (e4 + e5 + e6);
    float q4 = TRIANGLE_AREA_SIGNED(A, Pp, Q) / (e2 + e3 + e6);
    return (-std::min(q3, q4) * q2 > std::max(q3, q4) * q1) ? second : best;
}

int32_t best_linear(int32_t a, int32_t b) {
    const float *A = P(a), *B = P(b);
    float d1 = 1e33f, d2 = 1e33f;
    int32_t best = 0, second = 0;
    for (int32_t c : cand.list) {
        if (c == a || c == b) continue;
        const float* C = P(c);
        if (!(area_signed(A, B, C) > 0)) continue;
        float d = front_measure(A, B, C);
        if (d < d1) {
            second = best;
            d2 = d1;
            best = c;
            d1 = d;
        } else if (d < d2) {
            second = c;
            d2 = d;
        }
    }
    return choose(A, B, best, second);
}

// The same choice with the grid: rings of cells around the edge's midpoint until no point
// outside can come before the two found (the measure is 2|MC|^2 + |AB|^2/2), or until every
// point of the list has been seen (an edge with one point or none on its left side would
// otherwise walk the whole grid).
int32_t best_grid(int32_t a, int32_t b) {
    const float *A = P(a), *B = P(b);
    Entry b1, b2;
    double mx = 0.5 * (double(A[0]) + B[0]), my = 0.5 * (double(A[1]) + B[1]);
    double ab2 = (double(B[0]) - A[0]) * (double(B[0]) - A[0]) +
                 (double(B[1]) - A[1]) * (double(B[1]) - A[1]);
    int32_t ci = cand.cx(float(mx)), cj = cand.cy(float(my));
    int32_t rmax = std::max({ci, cand.nx - 1 - ci, cj, cand.ny - 1 - cj});
    int32_t seen = 0; // points of the list met
    auto visit = [&](int32_t i, int32_t j) {
        size_t cell = size_t(j) * size_t(cand.nx) + size_t(i);
        for (int32_t p = cand.cell_start[cell]; p < cand.cell_start[cell + 1]; ++p) {
            int32_t k = cand.cell_pts[size_t(p)];
            if (!cand.alive[size_t(k)]) continue;
            ++seen;
            int32_t c = cand.base + 2 * k;
            if (c == a || c == b) continue;
            const float* C = &cand.cell_xy[2 * size_t(p)];
            if (!(area_signed(A, B, C) > 0)) continue;
            float d = front_measure(A, B, C);
            for (int32_t s : cand.slots[size_t(k)])
                offer(Entry{d, s, c}, b1, b2);
        }
    };
    for (int32_t r = 0; r <= rmax; ++r) {
        int32_t i0 = ci - r, i1 = ci + r, j0 = cj - r, j1 = cj + r;
        for (int32_t i = std::max(i0, 0); i <= std::min(i1, cand.nx - 1); ++i) {
            if (j0 >= 0) visit(i, j0);
            if (j1 != j0 && j1 < cand.ny) visit(i, j1);
        }
        for (int32_t j = std::max(j0 + 1, 0); j <= std::min(j1 - 1, cand.ny - 1); ++j) {
            if (i0 >= 0) visit(i0, j);
            if (i1 != i0 && i1 < cand.nx) visit(i1, j);
        }
        if (b2.slot >= 0) {
            // points not yet seen lie at least r cells from the midpoint
            double rr = double(r) * cand.cs;
            double lb = (2.0 * rr * rr + 0.5 * ab2) * (1.0 - 1e-5);
            if (double(b2.d) < lb) break;
        }
        if (seen >= cand.n_alive) break;
        // The cells left beyond this ring outnumber the list by far: all of the list once
        // instead (the same two, for the order is by measure, then slot).
        const int64_t left = 4 * int64_t(rmax - r) * int64_t(rmax + r + 1);
        if (r >= 2 && left > 2 * int64_t(cand.list.size())) {
            b1 = b2 = Entry{};
            for (size_t s = 0; s < cand.list.size(); ++s) {
                int32_t c = cand.list[s];
                if (c == a || c == b) continue;
                const float* C = P(c);
                if (!(area_signed(A, B, C) > 0)) continue;
                offer(Entry{front_measure(A, B, C), int32_t(s), c}, b1, b2);
            }
            break;
        }
    }
    return choose(A, B, b1.slot >= 0 ? b1.addr : 0, b2.slot >= 0 ? b2.addr : 0);
}

int32_t pos_user() {
    int32_t p = net.current_pos;
    return NODE_NUMBER_LOOKUP(&p);
}

void trace(const std::string& line) {
    if (units::Is_Open(UV_TRACE)) units::Write_Line(UV_TRACE, line);
}

struct Edge {
    int32_t a, b;
};

// Pixel point of a point of the current position's plane in the progress window.
void to_pixel(int32_t addr, int* px, int* py) {
    const float* t = &W(net.local_sys + 12 * int64_t(net.current_pos - 1)).r;
    float g[3], u = 0, v = 0;
    PLANE_POINT_TO_GLOBAL(t, P(addr), g);
    int one = 1;
    XPROJ(&g[0], &g[1], &g[2], &u, &v, &one);
    XTRANS(&u, &v, px, py);
}

void draw_front_triangle(const int32_t* t, int colour) {
    int window = 2;
    for (int k = 0; k < 3; ++k) {
        int x, y;
        to_pixel(t[k], &x, &y);
        if (k == 0)
            XBGPLY(&x, &y);
        else
            XDFPLY(&x, &y);
    }
    XFIPLY(&window, &colour);
}

} // namespace

bool gen_linear_search = false;

extern "C" float DIST2(const float* p, const float* q) {
    return dist2(p, q);
}

extern "C" float TRIANGLE_AREA_SIGNED(const float* a, const float* b, const float* c) {
    return area_signed(a, b, c);
}

extern "C" float FRONT_MEASURE(const float* a, const float* b, const float* c) {
    return front_measure(a, b, c);
}

extern "C" int32_t FRONT_BEST_POINT(const int32_t* a, const int32_t* b) {
    if (gen_linear_search || !cand.active) return best_linear(*a, *b);
    return best_grid(*a, *b);
}

extern "C" int32_t FRONT_REMOVE_NODE(const int32_t* n) {
    return cand.active ? cand.remove(*n) : 0;
}

extern "C" int32_t REMOVE_CANDIDATE(const int32_t* n) {
    return FRONT_REMOVE_NODE(n);
}

extern "C" void NET013(int32_t* a, int32_t* b, int32_t* c) {
    const float *A = P(*a), *B = P(*b), *C = P(*c);
    const float pi = 3.1415927f, two_pi = 6.2831855f;
    float al =
        std::fabs(std::atan2(C[1] - A[1], C[0] - A[0]) - std::atan2(B[1] - A[1], B[0] - A[0]));
    float be =
        std::fabs(std::atan2(C[1] - B[1], C[0] - B[0]) - std::atan2(A[1] - B[1], A[0] - B[0]));
    if (al > pi) al = two_pi - al;
    if (be > pi) be = two_pi - be;
    float ga = pi - al - be;
    float mx = std::max({al, be, ga});
    int32_t o[3];
    if (al == mx) {
        o[0] = *a, o[1] = *c, o[2] = *b;
    } else if (be == mx) {
        o[0] = *b, o[1] = *a, o[2] = *c;
    } else {
        o[0] = *c, o[1] = *b, o[2] = *a;
    }
    float s = TRIANGLE_AREA_SIGNED(P(o[0]), P(o[1]), P(o[2]));
    if (s == 0) {
        std::string line = "#NO" + Uv_I(2001, 5) + Uv_I(pos_user(), 10);
        for (int k = 0; k < 3; ++k)
            line += Uv_Fx(P(o[k])[0], 10, 3) + Uv_Fx(P(o[k])[1], 10, 3);
        Uv_Message_Line(2001, line);
        return;
    }
    if (s < 0) std::swap(o[1], o[2]);
    *a = o[0];
    *b = o[1];
    *c = o[2];
}

extern "C" void ELEMENT_LIST_RESERVE(void) {
    gen.pos_elem_list = Uv_Alloc(UV_ELEM_W * gen.nel_cur);
}

extern "C" void NETDRE(void) {
    int p = net.current_pos;
    trace(" NETDRE: Position " + std::to_string(pos_user()));
    float h = (net.size_factor[p] == 0 ? 1.0f : net.size_factor[p]) * net.elsize;
    // front: one run per boundary run of the chain
    std::vector<Edge> F;
    {
        int32_t cs = gen.chain_start[p], len = gen.chain_len[p];
        int32_t addr = gen.pts_bnd;
        std::vector<int32_t> run;
        for (int32_t i = 0; i < len; ++i) {
            int32_t n = W(cs + i).i;
            if (n >= 0) {
                run.push_back(addr);
                addr += 2;
                continue;
            }
            // the closing repeat of the run is not a point of its own
            run.pop_back();
            addr -= 2;
            if (!F.empty()) F.push_back(Edge{-1, -1});
            for (size_t k = 0; k < run.size(); ++k)
                F.push_back(Edge{run[k], run[(k + 1) % run.size()]});
            run.clear();
            if (n == -2) break;
        }
    }
    int32_t START = 0, TOP = static_cast<int32_t>(F.size()) - 1;
    int32_t RUNSEP = 0;
    for (int32_t k = TOP; k >= 0; --k)
        if (F[k].a == -1) {
            RUNSEP = k + 1;
            break;
        }
    bool one_run = RUNSEP <= START;
    cand.build(gen.pts_start, gen.npt, h);
    std::vector<int32_t> tri;
    int64_t ntri = 0;
    int32_t dropped = 0;
    // Per point address the number of front edges that leave it and the sum of their
    // ends: a point with one such edge names its end, so that the search for an edge u-v of
    // the top run can answer "none" at once, or look from the top down for the only one there
    // is. An address outside the range of the position's points turns this off (the plain search).
    int32_t lo = std::min(gen.pts_start, gen.pts_bnd), hi = gen.pts_start + 2 * (gen.npt - 1);
    for (const Edge& e : F)
        if (e.a != -1) {
            lo = std::min({lo, e.a, e.b});
            hi = std::max({hi, e.a, e.b});
        }
    std::vector<int32_t> out_count(size_t(std::max<int64_t>(0, int64_t(hi) - lo + 1)), 0);
    std::vector<int64_t> out_sum(out_count.size(), 0);
    bool counted = true;
    auto slot_of = [&](int32_t addr) {
        return addr >= lo && addr <= hi ? size_t(addr - lo) : SIZE_MAX;
    };
    auto count_edge = [&](const Edge& e, int add) {
        if (e.a == -1 || !counted) return;
        size_t i = slot_of(e.a);
        if (i == SIZE_MAX) {
            counted = false;
            return;
        }
        out_count[i] += add;
        out_sum[i] += add * int64_t(e.b);
    };
    for (const Edge& e : F)
        count_edge(e, 1);
    auto find_in_top_run = [&](int32_t u, int32_t v, int32_t upto) {
        size_t i = counted ? slot_of(u) : SIZE_MAX;
        if (i != SIZE_MAX && out_count[i] == 0) return -1;
        if (i != SIZE_MAX && out_count[i] == 1) {
            if (out_sum[i] != v) return -1;
            for (int32_t k = upto; k >= RUNSEP; --k)
                if (F[k].a == u && F[k].b == v) return k;
            return -1;
        }
        for (int32_t k = RUNSEP; k <= upto; ++k)
            if (F[k].a == u && F[k].b == v) return k;
        return -1;
    };
    while (TOP > START) {
        if (ntri > 6 * int64_t(gen.npt)) {
            Uv_Message(2061, {pos_user()});
            return;
        }
        if (ntri % 10 == 0) Step_Busy_Button();
        int32_t a = F[TOP].a, b = F[TOP].b;
        int32_t c = FRONT_BEST_POINT(&a, &b);
        if (c <= 0) {
            count_edge(F.back(), -1);
            F.pop_back();
            --TOP;
            ++dropped;
            continue;
        }
        count_edge(F[TOP], -1);
        F[TOP] = Edge{a, c};
        F.push_back(Edge{c, b});
        count_edge(F[TOP], 1);
        count_edge(F.back(), 1);
        ++TOP;
        tri.push_back(a);
        tri.push_back(c);
        tri.push_back(b);
        draw_front_triangle(&tri[tri.size() - 3], 5);
        ++ntri;
        if (!one_run) {
            // join every earlier run that has an edge leaving c into the top run
            int32_t k = RUNSEP - 2;
            while (k >= START) {
                if (F[k].a != c) {
                    --k;
                    continue;
                }
                int32_t rs = k, re = k;
                while (rs - 1 >= START && F[rs - 1].a != -1)
                    --rs;
                while (F[re + 1].a != -1)
                    ++re;
                std::vector<Edge> moved(F.begin() + k, F.begin() + re + 1);
                moved.insert(moved.end(), F.begin() + rs, F.begin() + k);
                int32_t L = re - rs + 1;
                Edge top = F[TOP];
                F.pop_back();
                F.insert(F.end(), moved.begin(), moved.end());
                F.push_back(top);
                F.erase(F.begin() + rs, F.begin() + re + 2);
                RUNSEP -= L + 1;
                TOP = static_cast<int32_t>(F.size()) - 1;
                cand.append(c);
                k = rs - 2;
            }
            one_run = RUNSEP == START;
        }
        bool a_removed = false;
        int32_t k1 = find_in_top_run(c, a, TOP - 2);
        if (k1 >= 0) {
            count_edge(F[TOP - 1], -1);
            count_edge(F[k1], -1);
            F.erase(F.begin() + (TOP - 1));
            F.erase(F.begin() + k1);
            TOP -= 2;
            a_removed = cand.remove(a) == 1;
        }
        int32_t k2 = find_in_top_run(b, c, TOP - 1);
        if (k2 >= 0) {
            count_edge(F[TOP], -1);
            count_edge(F[k2], -1);
            F.erase(F.begin() + TOP);
            F.erase(F.begin() + k2);
            TOP -= 2;
            cand.remove(b);
            if (k1 >= 0 && a_removed) cand.remove(c);
        }
    }
    cand.active = false;
    // normalise the triangles: largest angle first, counter-clockwise
    int32_t base = 999999999;
    for (int64_t t = 0; t < ntri; ++t) {
        NET013(&tri[3 * t], &tri[3 * t + 1], &tri[3 * t + 2]);
        for (int k = 0; k < 3; ++k)
            base = std::min(base, tri[3 * t + k]);
    }
    if (ntri > 0) base -= 1;
    for (int32_t& v : tri)
        v -= base;
    std::vector<int32_t> rec;
    Gen_Smooth(tri, base, rec);
    int32_t nel = 0;
    for (size_t r = 0; r + UV_ELEM_W <= rec.size(); r += UV_ELEM_W)
        if (rec[r] >= 0) ++nel;
    gen.nel_cur = nel;
    ELEMENT_LIST_RESERVE();
    int64_t w = gen.pos_elem_list;
    double area = 0;
    for (size_t r = 0; r + UV_ELEM_W <= rec.size(); r += UV_ELEM_W) {
        if (rec[r] < 0) continue;
        for (int k = 0; k < UV_ELEM_W; ++k)
            W(w + k).i = rec[r + k];
        w += UV_ELEM_W;
        int32_t n = rec[r];
        for (int k = 0; k < n; ++k) {
            const float* u = P(rec[r + 1 + k]);
            const float* v = P(rec[r + 1 + (k + 1) % n]);
            area += 0.5 * (double(u[0]) * v[1] - double(v[0]) * u[1]);
        }
    }
    // A front edge without a point to its left leaves a hole: compare the meshed area with the
    // area of the position and report the missing part. Elements that cover more than the
    // position (a front that ran over itself) are reported the same way with the surplus.
    double want = gen.pos_area[p];
    double miss = want - area;
    double tol = 1e-4 * std::fabs(want) + 1e-6 * double(h) * h;
    if (miss > tol || (dropped > 0 && nel == 0)) {
        ++gen.area_warnings;
        Uv_Message_Line(-2066, "#NO" + Uv_I(-2066, 5) + " Position" + Uv_I(pos_user(), 6) +
                                   ": Fl\x84"
                                   "che nicht vollst\x84"
                                   "ndig vernetzt, Fehlfl\x84"
                                   "che" +
                                   Uv_F("%12.4f", miss) +
                                   " m\xFD"); // Fläche nicht vollständig vernetzt, Fehlfläche m²
    } else if (-miss > tol) {
        ++gen.overlap_traces;
        Uv_Message_Line(-2067, "#NO" + Uv_I(-2067, 5) + " Position" + Uv_I(pos_user(), 6) +
                                   ": Elemente \x81"
                                   "berdecken sich," +
                                   Uv_F("%12.4f", -miss) +
                                   " m\xFD mehr als die Positionsfl\x84"
                                   "che"); // überdecken, m², Positionsfläche
    }
}
