// Element formation of a position: edge table, fixed edges, merge of triangle pairs into
// quadrilaterals by quality, smoothing of the raster points, split of flat quadrilaterals and
// the order of the elements by their centroids.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netutil.h"
#include "rtl.h"
#include "units/units.h"
#include "xgraf.h"
#include "xgraft.h"

namespace {

// Sides of the triangles of one position: their references 3 t + k fit a 32-bit word.
constexpr int64_t kMaxSides = INT32_MAX - 3;

// The key of the edge between the relative addresses a and b: the larger address in the upper
// 32 bits, the smaller in the lower, so that a position of any size has distinct keys.
int64_t edge_key(int32_t a, int32_t b) {
    // Both orders of a and b give one key: (4, 7) and (7, 4) become 7 * 2^32 + 4. Addresses from 0
    // up keep the key from 0 up, which Key_Index needs for its two negative marks.
    return int64_t(uint64_t(uint32_t(std::max(a, b))) << 32 | uint32_t(std::min(a, b)));
}
int32_t key_high(int64_t key) {
    return int32_t(uint64_t(key) >> 32);
}
int32_t key_low(int64_t key) {
    return int32_t(uint32_t(uint64_t(key)));
}

// The corners opposite the edge: other1 in the triangle of r1, other2 in that of r2.
struct Edge_Rec {
    int64_t key;
    // r1 refers to the triangle that runs the edge from the larger to the smaller address, r2 to
    // the one that runs it back; 0 means none. state is -1 for an edge held or done with, -2 for
    // one with a single triangle, and from 0 up the merge quality in thousandths.
    int32_t r1, r2, state, other1, other2;
};

// Edge numbers by edge key (keys >= 0): open addressing with linear probing in a table of a
// power of two at most half full. The edge table asks it two or three times per triangle side,
// which a node-based map answers with an allocation per edge.
class Key_Index {
  public:
    void reserve(size_t n) {
        size_t cap = 16;
        while (cap < 2 * n)
            cap *= 2;
        if (cap > slots_.size()) rehash(cap);
    }
    int32_t find(int64_t key) const {
        if (slots_.empty()) return -1;
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            const Slot& sl = slots_[i];
            if (sl.key == key) return sl.value;
            if (sl.key == kEmpty) return -1;
        }
    }
    // The probe goes past a gone slot until the key or an empty slot turns up; filling the gone
    // slot at once could store the key twice. A reused slot is already counted in used_.
    void set(int64_t key, int32_t value) {
        if (2 * (used_ + 1) > slots_.size()) rehash(std::max<size_t>(16, 2 * slots_.size()));
        size_t grave = SIZE_MAX;
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            Slot& sl = slots_[i];
            if (sl.key == key) {
                sl.value = value;
                return;
            }
            if (sl.key == kGone && grave == SIZE_MAX) grave = i;
            if (sl.key == kEmpty) {
                if (grave != SIZE_MAX) {
                    slots_[grave] = Slot{key, value};
                } else {
                    sl = Slot{key, value};
                    ++used_;
                }
                return;
            }
        }
    }
    void erase(int64_t key) {
        if (slots_.empty()) return;
        for (size_t i = home(key);; i = (i + 1) & mask_) {
            Slot& sl = slots_[i];
            if (sl.key == key) {
                sl.key = kGone; // stays used: the probe chains through it hold
                return;
            }
            if (sl.key == kEmpty) return;
        }
    }

  private:
    static constexpr int64_t kEmpty = -1, kGone = -2;
    struct Slot {
        int64_t key = kEmpty;
        int32_t value = 0;
    };
    std::vector<Slot> slots_;
    size_t mask_ = 0, used_ = 0; // used_: slots not empty (live or gone)
    // The low 32 bits of the product depend on the smaller address alone. Folding in the upper
    // half brings the larger one into the slot number; without it, edges with the same smaller
    // address would start at the same slot.
    size_t home(int64_t key) const {
        uint64_t h = uint64_t(key) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 32)) & mask_;
    }
    // Gone slots are left behind here. mask_ and used_ are set before the refill because set works
    // with them and counts used_ up again.
    void rehash(size_t cap) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(cap, Slot{});
        mask_ = cap - 1;
        used_ = 0;
        for (const Slot& sl : old)
            if (sl.key >= 0) set(sl.key, sl.value);
    }
};

// Triangle and edge tables of one position, filled in a fixed order: add_side, the states,
// flip_to_fixed, merge_quality, then emit_elements, which appends to out. Slot s of triangle t in
// side is the side from corner s to the next corner in tri. Corners are relative to base, while
// out holds full addresses.
struct Smooth {
    int32_t base = 0;
    std::vector<int32_t> tri;  // relative addresses, 3 per triangle
    std::vector<int32_t> side; // 3 edge numbers per triangle
    std::vector<Edge_Rec> edges;
    Key_Index by_key;
    std::vector<float> seg; // fixed segments, 6 reals each
    // True while the fixed segments are loaded: an edge between two unmovable points is then held
    // only if it matches a segment. Otherwise such edges are held without a test.
    bool fixed_mode = false;
    std::vector<int32_t> out;

    float* pt(int32_t rel) const { return &W(rel + base).r; }
    bool movable(int32_t rel) const { return rel + base < gen.pts_fix; }

    int32_t find_key(int64_t key) const {
        if (gen_linear_search) {
            for (size_t e = 0; e < edges.size(); ++e)
                if (edges[e].key == key) return static_cast<int32_t>(e);
            return -1;
        }
        return by_key.find(key);
    }

    // k is the corner opposite the side, so triangle 2 has references 9, 7 and 8 for its sides
    // a-b, b-c and c-a. The triangles have to turn the same way: two neighbours then run their
    // common edge in opposite directions and fill r1 and r2, whereas equal directions would
    // overwrite one reference.
    void add_side(int32_t t, int32_t slot, int32_t c1, int32_t c2, int32_t k) {
        const int64_t key = edge_key(c1, c2);
        int32_t e = find_key(key);
        if (e < 0) {
            e = static_cast<int32_t>(edges.size());
            edges.push_back(Edge_Rec{key, 0, 0, 0, 0, 0});
            by_key.set(key, e);
        }
        int32_t ref = 3 * t + k;
        if (c1 > c2)
            edges[e].r1 = ref;
        else
            edges[e].r2 = ref;
        side[3 * t + slot] = e;
    }

    int32_t opposite(int32_t ref) const { // corner opposite the edge in the referenced triangle
        // The - 1 keeps k = 3 in its own triangle: reference 9 gives t = 2 and k = 3, whereas 9 /
        // 3 would give triangle 3. Zero is no reference, so callers test for it first.
        int32_t t = (ref - 1) / 3, k = ref - 3 * t;
        return tri[3 * t + k - 1];
    }

    bool fixed_segment_match(int32_t p, int32_t q) const {
        const float* plane = &W(net.local_sys + 12 * int64_t(net.current_pos - 1)).r;
        float g1[3], g2[3];
        PLANE_POINT_TO_GLOBAL(plane, pt(p), g1);
        PLANE_POINT_TO_GLOBAL(plane, pt(q), g2);
        float tol = uv_run.xyztol;
        auto same = [&](const float* u, const float* v) {
            float dx = u[0] - v[0], dy = u[1] - v[1], dz = u[2] - v[2];
            return std::fabs(dx) <= tol && std::fabs(dy) <= tol && std::fabs(dz) <= tol &&
                   dx * dx + dy * dy + dz * dz <= tol * tol;
        };
        for (size_t s = 0; s + 6 <= seg.size(); s += 6) {
            const float* u = &seg[s];
            const float* v = &seg[s + 3];
            if ((same(g1, u) && same(g2, v)) || (same(g1, v) && same(g2, u))) return true;
        }
        return false;
    }

    void set_ref(int32_t e, int32_t t, int32_t k, int32_t c1, int32_t c2) {
        int32_t ref = 3 * t + k;
        if (c1 > c2)
            edges[e].r1 = ref;
        else
            edges[e].r2 = ref;
    }

    // Replaces the edge A-B of the triangles A B C1 and B A C2 by C1-C2, which leaves C2 C1 A and
    // C1 C2 B. The edge number and both triangle numbers are reused, so the other entries in side
    // stay valid.
    void flip_to_fixed(int32_t e) {
        Edge_Rec& E = edges[e];
        if (E.state < 0 || E.r1 == 0 || E.r2 == 0) return;
        int32_t A = key_high(E.key), B = key_low(E.key);
        int32_t C1 = opposite(E.r1), C2 = opposite(E.r2);
        if (movable(C1) || movable(C2) || !fixed_segment_match(C1, C2)) return;
        // Only where the fixed segment crosses the edge: the two new triangles are turned as the
        // old ones, each with an area. A fixed segment between the far corners of a
        // quadrilateral that is not convex (a star's ring chord with a raster point between it
        // and the outer ring) would give two triangles over each other, one through a node of
        // the edge (a star's spoke along a boundary over its intermediate node) a triangle
        // without area.
        auto turned = [&](int32_t a, int32_t b, int32_t c) {
            const float *P = pt(a), *Q = pt(b), *R = pt(c);
            // cross is the length of PQ times the height of R over it, so the test asks for a
            // height above 0.002 of PQ: more than 0.02 over a side of 10.
            const float cross = (Q[0] - P[0]) * (R[1] - P[1]) - (Q[1] - P[1]) * (R[0] - P[0]);
            return cross > 2e-3f * ((Q[0] - P[0]) * (Q[0] - P[0]) + (Q[1] - P[1]) * (Q[1] - P[1]));
        };
        if (!turned(C2, C1, A) || !turned(C1, C2, B)) return;
        int32_t t1 = (E.r1 - 1) / 3, t2 = (E.r2 - 1) / 3;
        // sides kept from the old triangles
        auto side_of = [&](int32_t t, int32_t u, int32_t v) {
            for (int s = 0; s < 3; ++s) {
                int32_t x = tri[3 * t + s], y = tri[3 * t + (s + 1) % 3];
                if (x == u && y == v) return side[3 * t + s];
            }
            return -1;
        };
        // The four outer sides have to be looked up before tri is overwritten below.
        int32_t eC1A = side_of(t1, C1, A), eBC1 = side_of(t1, B, C1);
        int32_t eAC2 = side_of(t2, A, C2), eC2B = side_of(t2, C2, B);
        by_key.erase(E.key);
        tri[3 * t1] = C2, tri[3 * t1 + 1] = C1, tri[3 * t1 + 2] = A;
        tri[3 * t2] = C1, tri[3 * t2 + 1] = C2, tri[3 * t2 + 2] = B;
        E.key = edge_key(C1, C2);
        // Which of r1 and r2 a triangle takes depends on the addresses of C1 and C2, so both are
        // emptied before set_ref fills them.
        E.r1 = E.r2 = 0;
        E.state = -1;
        by_key.set(E.key, e);
        set_ref(e, t1, 3, C2, C1);
        set_ref(e, t2, 3, C1, C2);
        side[3 * t1] = e, side[3 * t1 + 1] = eC1A, side[3 * t1 + 2] = eAC2;
        side[3 * t2] = e, side[3 * t2 + 1] = eC2B, side[3 * t2 + 2] = eBC1;
        // A-C2 moves from t2 to t1 and B-C1 from t1 to t2. The opposite corner changes for all
        // four outer sides, so all four are referred anew.
        if (eC1A >= 0) set_ref(eC1A, t1, 1, C1, A);
        if (eAC2 >= 0) set_ref(eAC2, t1, 2, A, C2);
        if (eC2B >= 0) set_ref(eC2B, t2, 1, C2, B);
        if (eBC1 >= 0) set_ref(eBC1, t2, 2, B, C1);
    }

    void merge_quality(int32_t e) {
        Edge_Rec& E = edges[e];
        int32_t A = key_high(E.key), B = key_low(E.key);
        int32_t C1 = E.r1 ? opposite(E.r1) : 0, C2 = E.r2 ? opposite(E.r2) : 0;
        // Stored ahead of the early returns, because emit_elements needs them for held and
        // boundary edges too. The flips have to be over by now, since they change the opposite
        // corners.
        E.other1 = C1;
        E.other2 = C2;
        if (E.r2 == 0) {
            if (E.state >= 0) E.state = -2;
            return;
        }
        if (E.state < 0) return;
        if (C1 == 0 || C2 == 0) {
            E.state = -2;
            return;
        }
        // Each squared side length enters the corner products twice, so num / (L * L) is the
        // product of sin^2 of the four corner angles. A rectangle gives 1000, two equilateral
        // triangles 0.75^4, that is 316, a rhombus of 45 degrees 62 and one of 44 degrees 54.
        const float* q[4] = {pt(A), pt(C2), pt(B), pt(C1)};
        float num = 1, L = 1;
        for (int i = 0; i < 4; ++i) {
            const float* c = q[i];
            const float* n = q[(i + 1) % 4];
            const float* pv = q[(i + 3) % 4];
            float ux = n[0] - c[0], uy = n[1] - c[1], vx = pv[0] - c[0], vy = pv[1] - c[1];
            float uu = ux * ux + uy * uy, vv = vx * vx + vy * vy, uv = ux * vx + uy * vy;
            num *= uu * vv - uv * uv;
            L *= uu;
        }
        if (!(L > 0)) {
            E.state = 0;
            return;
        }
        E.state = static_cast<int32_t>(1000.0f * num / (L * L));
    }

    // Takes the triangle out of its other two edges and bars these from merging. The neighbour
    // across such an edge keeps its own reference there, so it can still go out alone or merge
    // over another edge.
    void mark_used(int32_t ref, int32_t e_self) {
        int32_t t = (ref - 1) / 3;
        for (int s = 0; s < 3; ++s) {
            int32_t e = side[3 * t + s];
            if (e < 0 || e == e_self) continue;
            Edge_Rec& E = edges[e];
            if (E.r1 && (E.r1 - 1) / 3 == t) E.r1 = 0;
            if (E.r2 && (E.r2 - 1) / 3 == t) E.r2 = 0;
            E.state = -1;
        }
    }

    void emit(int n, int32_t a, int32_t b, int32_t c, int32_t d) {
        out.push_back(n);
        out.push_back(a + base);
        out.push_back(b + base);
        out.push_back(c + base);
        out.push_back(n == 4 ? d + base : 0);
    }

    void emit_elements(int32_t e) {
        Edge_Rec& E = edges[e];
        int32_t A = key_high(E.key), B = key_low(E.key);
        int32_t C1 = E.other1, C2 = E.other2;
        if (E.r1 == 0 && E.r2 == 0) {
            E.state = -1;
            return;
        }
        // Below 61 the pair stays two triangles: a 45 degree rhombus is merged, one of 44 degrees
        // is not. Held edges with -1 fall under this too and so remain element sides.
        if (E.r1 && (E.state < 61 || E.r2 == 0)) {
            emit(3, B, C1, A, 0);
            mark_used(E.r1, e);
            if (E.r2) {
                emit(3, A, C2, B, 0);
                mark_used(E.r2, e);
            }
        } else if (E.r1 && E.r2) {
            emit(4, A, C2, B, C1);
            mark_used(E.r1, e);
            mark_used(E.r2, e);
        } else {
            emit(3, A, C2, B, 0);
            mark_used(E.r2, e);
        }
        E.r1 = E.r2 = 0;
        E.state = -1;
    }
};

void rot(float ang_c, float ang_s, float x, float y, float& rx, float& ry) {
    rx = ang_c * x - ang_s * y;
    ry = ang_s * x + ang_c * y;
}

constexpr float C60 = 0.5f, S60 = 0.8660254f;

// In a pass the elements add the shifts they want to dx and dy, and n counts them so that
// Gen_Smooth can take the mean. x and y stay unchanged meanwhile, so an element does not see the
// shifts of those before it.
struct Relax {
    std::vector<float> x, y, dx, dy;
    std::vector<int32_t> n;
    std::vector<char> mov;
    float h = 0;

    // Pulls i halfway to the tip of the equilateral triangle over j-k, on its left for s > 0. With
    // j (0, 0), k (10, 0) and i (5, 6) the tip is (5, 8.66) and dy grows by 1.33.
    void apex(int32_t i, int32_t j, int32_t k, float c, float s) { // i towards j + R(k - j)
        float rx, ry;
        rot(c, s, x[k] - x[j], y[k] - y[j], rx, ry);
        float tx = x[j] + rx, ty = y[j] + ry;
        dx[i] += 0.5f * (tx - x[i]);
        dy[i] += 0.5f * (ty - y[i]);
        n[i] += 1;
    }

    void star(const int32_t* c, int m, float rad) {
        float gx = 0, gy = 0;
        for (int i = 0; i < m; ++i) {
            gx += x[c[i]];
            gy += y[c[i]];
        }
        gx /= float(m);
        gy /= float(m);
        float ux[4], uy[4], rmin = 1e30f, rmax = 0;
        for (int i = 0; i < m; ++i) {
            float ax = x[c[i]] - gx, ay = y[c[i]] - gy;
            float l = std::sqrt(ax * ax + ay * ay);
            rmin = std::min(rmin, l);
            rmax = std::max(rmax, l);
            ux[i] = l > 0 ? ax / l : 0;
            uy[i] = l > 0 ? ay / l : 0;
        }
        float wx[4], wy[4]; // w(i) bisects u(i) and u(i+1)
        for (int i = 0; i < m; ++i) {
            int j = (i + 1) % m;
            // The length of the sum of two unit vectors, sqrt(2 + 2 cos). It is 0 for opposite
            // directions, which then get a zero bisector instead of a division by zero.
            float d = std::sqrt(std::fabs(2.0f * (ux[i] * ux[j] + uy[i] * uy[j] + 1.0f)));
            wx[i] = d > 0 ? (ux[i] + ux[j]) / d : 0;
            wy[i] = d > 0 ? (uy[i] + uy[j]) / d : 0;
        }
        float tx[4], ty[4];
        for (int i = 0; i < m; ++i) {
            int pw = (i + m - 1) % m;
            float sx = wx[i] + wx[pw], sy = wy[i] + wy[pw];
            float l = std::sqrt(sx * sx + sy * sy);
            tx[i] = l > 0 ? sx / l : 0;
            ty[i] = l > 0 ? sy / l : 0;
        }
        // rad is the circumradius of the regular figure with side 1, so rad * h is the wanted
        // radius, averaged with the present one. A triangle with h = 10, rmin 4 and rmax 6 gets
        // (5.77 + 5) / 2 = 5.39.
        float r = (rad * h + (rmin + rmax) / 2) / 2;
        float cx = 0, cy = 0;
        // The first unmovable corner has to stay put, so the whole figure is shifted back by what
        // that corner would move.
        for (int i = 0; i < m; ++i)
            if (!mov[c[i]]) {
                cx = r * (ux[i] - tx[i]);
                cy = r * (uy[i] - ty[i]);
                break;
            }
        for (int i = 0; i < m; ++i) {
            dx[c[i]] += r * (tx[i] - ux[i]) + cx;
            dy[c[i]] += r * (ty[i] - uy[i]) + cy;
            // Unmovable corners collect shifts as well, but with n left at 0 Gen_Smooth sets these
            // to zero.
            if (mov[c[i]]) n[c[i]] += 1;
        }
    }

    void triangle(const int32_t* c) {
        int m = mov[c[0]] + mov[c[1]] + mov[c[2]];
        if (m == 0) return;
        if (m == 1) {
            for (int i = 0; i < 3; ++i)
                if (mov[c[i]]) apex(c[i], c[(i + 1) % 3], c[(i + 2) % 3], C60, S60);
            return;
        }
        star(c, 3, 0.57735026f);
    }

    // Expects counterclockwise corners. One free corner is pulled to the tip over the diagonal of
    // its neighbours, two opposite ones to both sides of that diagonal, two adjacent ones to the
    // square on the fixed side: A (0, 0) and B (10, 0) give (0, 10) and (10, 10). Three or four
    // free corners go to star.
    void quad(const int32_t* c) {
        int m = mov[c[0]] + mov[c[1]] + mov[c[2]] + mov[c[3]];
        if (m == 0) return;
        if (m == 1) {
            for (int i = 0; i < 4; ++i)
                if (mov[c[i]]) apex(c[i], c[(i + 1) % 4], c[(i + 3) % 4], C60, S60);
            return;
        }
        if (m == 2) {
            for (int i = 0; i < 4; ++i) {
                int j = (i + 1) % 4;
                if (mov[c[i]] && mov[c[(i + 2) % 4]]) { // opposite corners
                    int32_t a = c[i], b = c[j], cc = c[(i + 2) % 4], d = c[(i + 3) % 4];
                    // a: apex over the diagonal b -> d on its side; cc: on the other side
                    apex(a, b, d, C60, S60);
                    apex(cc, b, d, C60, -S60);
                    return;
                }
                if (!mov[c[i]] && !mov[c[j]]) { // fixed side c[i] -> c[j]
                    int32_t A = c[i], B = c[j], after = c[(i + 2) % 4], before = c[(i + 3) % 4];
                    float rx = -(y[B] - y[A]), ry = x[B] - x[A];
                    float tx = x[B] + rx, ty = y[B] + ry;
                    dx[after] += 0.5f * (tx - x[after]);
                    dy[after] += 0.5f * (ty - y[after]);
                    n[after] += 1;
                    tx = x[A] + rx;
                    ty = y[A] + ry;
                    dx[before] += 0.5f * (tx - x[before]);
                    dy[before] += 0.5f * (ty - y[before]);
                    n[before] += 1;
                    return;
                }
            }
            return;
        }
        star(c, 4, 0.70710677f);
    }
};

// Positive for counterclockwise corners; an element that is turned over comes out negative and so
// fails the lower limit in Gen_Smooth.
float shoelace(const float* px, const float* py, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        a += px[i] * py[j] - px[j] * py[i];
    }
    return 0.5f * a;
}

void trace(const std::string& line) {
    if (units::Is_Open(UV_TRACE)) units::Write_Line(UV_TRACE, line);
}

} // namespace

// Turns a plane point back into space: the offset t[9] to t[11] is taken off in plane coordinates,
// then the three axes are summed with the remainders as weights. With unit axes and the offset 0,
// 0, -5 the point (1, 2) becomes (1, 2, 5).
extern "C" void PLANE_POINT_TO_GLOBAL(const float* t, const float* point, float* g) {
    float lx = point[0] - t[9], ly = point[1] - t[10], lz = 0.0f - t[11];
    for (int c = 0; c < 3; ++c)
        g[c] = t[c] * lx + t[3 + c] * ly + t[6 + c] * lz;
}

// Turns the triangles of the current position into the element records rec. The steps build on
// each other: states before flips, flips before qualities, finished elements before smoothing.
// After message 2062 rec is left as it was.
void Gen_Smooth(const std::vector<int32_t>& tri_in, int32_t base, std::vector<int32_t>& rec) {
    int p = net.current_pos;
    float h = (net.size_factor[p] == 0 ? 1.0f : net.size_factor[p]) * net.elsize;
    Smooth S;
    S.base = base;
    S.tri = tri_in;
    int32_t ntri = static_cast<int32_t>(S.tri.size() / 3);
    // 1. fixed segments
    if (net.fixseg_open > 0) {
        S.fixed_mode = true;
        for (int32_t r = 1; r <= net.fixseg_n1; ++r) {
            float v[6];
            // One failed read drops the segments read so far, so no partial set is used, and the
            // -1 switches this step off for later calls while it stands.
            if (units::Read_Direct(UV_FIXSEG, r, "", {units::ref(v, 6)}) != units::Ok) {
                net.fixseg_open = -1;
                S.fixed_mode = false;
                S.seg.clear();
                break;
            }
            S.seg.insert(S.seg.end(), v, v + 6);
        }
    }
    // 2. edge table. The side references 3 t + k are 32-bit words: a position with more sides,
    // or one whose table the memory cannot hold, ends with 2062 (sides, at most the sides held).
    const int64_t sides = int64_t(S.tri.size());
    int64_t held = kMaxSides, entered = 0;
    if (sides <= kMaxSides) {
        try {
            S.side.assign(S.tri.size(), -1);
            S.by_key.reserve(size_t(ntri) * 2);
            S.edges.reserve(size_t(ntri) * 2); // about 3/2 edges per triangle and the boundary's
            for (int32_t t = 0; t < ntri; ++t) {
                Step_Busy_Button();
                int32_t a = S.tri[3 * t], b = S.tri[3 * t + 1], c = S.tri[3 * t + 2];
                S.add_side(t, 0, a, b, 3);
                S.add_side(t, 1, b, c, 1);
                S.add_side(t, 2, c, a, 2);
                entered += 3;
            }
        } catch (const std::bad_alloc&) {
            held = entered;
            S = Smooth{};
        }
    }
    // held stays at kMaxSides unless memory ran out, so this one test covers both cases: more
    // sides than a reference can number, or a table that stopped at entered.
    if (held < sides) {
        int32_t user = NODE_NUMBER_LOOKUP(&p);
        Uv_Message(2062, {user, sides, held});
        return;
    }
    // 3. states
    for (Edge_Rec& E : S.edges) {
        if (E.r1 == 0 || E.r2 == 0) {
            E.state = -2;
            continue;
        }
        int32_t A = key_high(E.key), B = key_low(E.key);
        if (!S.movable(A) && !S.movable(B)) {
            if (!S.fixed_mode || S.fixed_segment_match(A, B)) E.state = -1;
        }
    }
    // 4. flips onto fixed segments
    if (S.fixed_mode)
        for (size_t e = 0; e < S.edges.size(); ++e)
            S.flip_to_fixed(static_cast<int32_t>(e));
    // 5. merge qualities
    for (size_t e = 0; e < S.edges.size(); ++e)
        S.merge_quality(static_cast<int32_t>(e));
    // 6., 7. merge in the order of quality (ties in edge-table order), then the rest
    std::vector<int32_t> order(S.edges.size());
    for (size_t e = 0; e < order.size(); ++e)
        order[e] = static_cast<int32_t>(e);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t u, int32_t v) { return S.edges[u].state > S.edges[v].state; });
    // Best pairs first. Once an edge below 61 comes up, those still to come are no better, so
    // sending its pair out as triangles spoils no merge. The test skips edges that lost a triangle
    // to a better one.
    for (int32_t e : order)
        if (S.edges[e].r1 && S.edges[e].r2) S.emit_elements(e);
    // No edge has two triangles left by now, so what goes out here are single triangles, found
    // through the first of their sides in the table.
    for (size_t e = 0; e < S.edges.size(); ++e)
        S.emit_elements(static_cast<int32_t>(e));
    // 8. smoothing
    Relax R;
    R.h = h;
    int32_t npt = gen.npt;
    R.x.resize(npt);
    R.y.resize(npt);
    R.mov.resize(npt);
    for (int32_t i = 0; i < npt; ++i) {
        R.x[i] = W(gen.pts_start + 2 * i).r;
        R.y[i] = W(gen.pts_start + 2 * i + 1).r;
        R.mov[i] = i < gen.nras;
    }
    auto idx = [&](int32_t addr) { return (addr - gen.pts_start) / 2; };
    std::vector<int32_t>& out = S.out;
    size_t nrec = out.size() / UV_ELEM_W;
    for (int pass = 1; pass <= 5; ++pass) {
        R.dx.assign(npt, 0);
        R.dy.assign(npt, 0);
        R.n.assign(npt, 0);
        for (size_t r = 0; r < nrec; ++r) {
            Step_Busy_Button();
            int32_t c[4];
            int m = out[r * UV_ELEM_W];
            for (int k = 0; k < m; ++k)
                c[k] = idx(out[r * UV_ELEM_W + 1 + k]);
            if (m == 4)
                R.quad(c);
            else
                R.triangle(c);
        }
        float mx = 0;
        for (int32_t i = 0; i < npt; ++i) {
            if (R.n[i] > 0) {
                R.dx[i] /= float(R.n[i]);
                R.dy[i] /= float(R.n[i]);
            } else {
                R.dx[i] = R.dy[i] = 0;
            }
            if (R.mov[i]) mx = std::max({mx, std::fabs(R.dx[i]), std::fabs(R.dy[i])});
        }
        trace(Uv_F(" %d : max. Verschiebung = %g %g", pass, mx, 0.05f * h));
        // Ends before the shifts are applied once none exceeds a twentieth of h, for example 5 at
        // h = 100.
        if (mx <= 0.05f * h) break;
        for (size_t r = 0; r < nrec; ++r) {
            int m = out[r * UV_ELEM_W];
            int32_t c[4];
            float px[4], py[4];
            for (int k = 0; k < m; ++k) {
                c[k] = idx(out[r * UV_ELEM_W + 1 + k]);
                px[k] = R.x[c[k]] + R.dx[c[k]];
                py[k] = R.y[c[k]] + R.dy[c[k]];
            }
            // With h = 100 a quadrilateral needs an area of 1000, a tenth of the full square, and
            // a triangle 500. If the shifted element falls below, its corners are held for this
            // pass, and the elements after it are tested with them held.
            float lim = m == 4 ? 0.1f * h * h : 0.05f * h * h;
            if (shoelace(px, py, m) < lim)
                for (int k = 0; k < m; ++k)
                    R.dx[c[k]] = R.dy[c[k]] = 0;
        }
        for (int32_t i = 0; i < npt; ++i)
            if (R.mov[i]) {
                R.x[i] += R.dx[i];
                R.y[i] += R.dy[i];
            }
    }
    // 9. smoothed coordinates back
    for (int32_t i = 0; i < gen.nras; ++i) {
        W(gen.pts_start + 2 * i).r = R.x[i];
        W(gen.pts_start + 2 * i + 1).r = R.y[i];
    }
    // 10. split flat quadrilaterals
    for (size_t r = 0; r < nrec; ++r) {
        if (out[r * UV_ELEM_W] != 4) continue;
        int32_t c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = out[r * UV_ELEM_W + 1 + k];
        float sx[4], sy[4];
        for (int k = 0; k < 4; ++k) { // s(k) = N(k) - N(k-1)
            int32_t i = idx(c[k]), j = idx(c[(k + 3) % 4]);
            float ax = R.x[i] - R.x[j], ay = R.y[i] - R.y[j];
            float l = std::sqrt(ax * ax + ay * ay);
            sx[k] = l > 0 ? ax / l : 0;
            sy[k] = l > 0 ? ay / l : 0;
        }
        for (int k = 0; k < 4; ++k) {
            int k2 = (k + 1) % 4;
            // s(k) enters corner k and s(k + 1) leaves it, so the product is the cosine of the
            // turn there. Above 0.7 the inner angle is over about 134 degrees: 150 degrees gives
            // 0.87 and is cut, 120 gives 0.5 and stays. The cut runs from the flat corner to the
            // opposite one and so divides the flat angle.
            if (sx[k] * sx[k2] + sy[k] * sy[k2] > 0.7f) {
                int32_t n1 = c[k], n2 = c[(k + 1) % 4], n3 = c[(k + 2) % 4], n4 = c[(k + 3) % 4];
                // o points into out and has to be done with before push_back, which may move the
                // storage.
                int32_t* o = &out[r * UV_ELEM_W];
                o[0] = 3, o[1] = n1, o[2] = n2, o[3] = n3, o[4] = 0;
                out.push_back(3);
                out.push_back(n3);
                out.push_back(n4);
                out.push_back(n1);
                out.push_back(0);
                break;
            }
        }
    }
    nrec = out.size() / UV_ELEM_W;
    // 11. order by centroid y, then x
    std::vector<float> cx(nrec), cy(nrec);
    std::vector<int32_t> ord(nrec);
    for (size_t r = 0; r < nrec; ++r) {
        int m = out[r * UV_ELEM_W];
        float sxv = 0, syv = 0;
        for (int k = 0; k < m; ++k) {
            int32_t i = idx(out[r * UV_ELEM_W + 1 + k]);
            sxv += R.x[i];
            syv += R.y[i];
        }
        float f = m == 4 ? 0.25f : 1.0f / 3.0f;
        cx[r] = sxv * f;
        cy[r] = syv * f;
        ord[r] = static_cast<int32_t>(r);
    }
    std::stable_sort(ord.begin(), ord.end(), [&](int32_t u, int32_t v) {
        return cy[u] < cy[v] || (cy[u] == cy[v] && cx[u] < cx[v]);
    });
    rec.clear();
    rec.reserve(out.size());
    const int colours[4] = {2, 7, 3, 8};
    int colour = colours[p % 4], window = 2;
    const float* plane = &W(net.local_sys + 12 * int64_t(p - 1)).r;
    for (int32_t r : ord) {
        rec.insert(rec.end(), out.begin() + r * UV_ELEM_W, out.begin() + (r + 1) * UV_ELEM_W);
        // the element's sides in the progress window
        int m = out[r * UV_ELEM_W], px[4], py[4];
        for (int k = 0; k < m; ++k) {
            float g[3], u = 0, v = 0;
            // Reads the coordinates from W, not from R, so step 9 has to have written them back
            // before the drawing.
            PLANE_POINT_TO_GLOBAL(plane, &W(out[r * UV_ELEM_W + 1 + k]).r, g);
            int one = 1;
            XPROJ(&g[0], &g[1], &g[2], &u, &v, &one);
            XTRANS(&u, &v, &px[k], &py[k]);
        }
        for (int k = 0; k < m; ++k)
            XLINE(&window, &colour, &px[k], &py[k], &px[(k + 1) % m], &py[(k + 1) % m]);
    }
    XFLUSH();
}
