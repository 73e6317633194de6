// Numeric and geometric helpers of the mesh generator.
#include "netnum.h"
#include "netutil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "cellhash.h"
#include "h89xlib/h89xx.h"
#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netgeo.h"
#include "netinp.h"

Uv_Support_List uv_support;

namespace {

int32_t stride() {
    return net.flag3d ? 3 : 2;
}
const float* at(int32_t k) {
    return &W(k).r;
}

bool support_match(const float* p, const float* s) {
    float tol = uv_run.xyztol;
    float dx = p[0] - s[0], dy = p[1] - s[1], dz = p[2] - s[2];
    if (!net.flag3d) {
        if (s[2] != 0) return false;
        dz = 0;
    }
    return std::fabs(dx) <= tol && std::fabs(dy) <= tol && std::fabs(dz) <= tol &&
           dx * dx + dy * dy + dz * dz <= tol * tol;
}

void point_xyz(int32_t ref, float* p) {
    p[0] = W(ref).r;
    p[1] = W(ref + 1).r;
    p[2] = net.flag3d ? W(ref + 2).r : 0.0f;
}

} // namespace

// Point-in-polygon over two arrays of n vertices; the edges run n -> 1, 1 -> 2, ...
int32_t Uv_Point_In_Polygon(const float* xl, const float* yl, int32_t n, double X, double Y,
                   double capture2) {
    double dmin = 1e30;
    int crossings = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t a = (i == 0) ? n - 1 : i - 1, b = i;
        double xa = xl[a], ya = yl[a], xb = xl[b], yb = yl[b];
        dmin = std::min(dmin, (X - xa) * (X - xa) + (Y - ya) * (Y - ya));
        double L2 = (xb - xa) * (xb - xa) + (yb - ya) * (yb - ya);
        if (L2 > 0) {
            double t = ((X - xa) * (xb - xa) + (Y - ya) * (yb - ya)) / L2;
            if (t >= 0 && t <= 1) {
                double cr = (X - xa) * (yb - ya) - (Y - ya) * (xb - xa);
                dmin = std::min(dmin, cr * cr / L2);
            }
        }
        if (ya == yb) {
            if (Y == ya && X >= std::min(xa, xb) && X <= std::max(xa, xb)) return 1;
            continue;
        }
        double xlw = xa, ylw = ya, xu = xb, yu = yb;
        if (ya > yb) xlw = xb, ylw = yb, xu = xa, yu = ya;
        if (!(ylw <= Y && Y < yu)) continue;
        if (X < xlw && X < xu) {
            ++crossings;
            continue;
        }
        if (X > xlw && X > xu) continue;
        double c = (Y - ylw) * (xu - xlw) + (X - xlw) * (ylw - yu);
        if (c > 0) ++crossings;
        if (c == 0) return 1;
    }
    if (crossings % 2 == 1) return 1;
    return dmin < capture2 ? 1 : -1;
}

extern "C" {

void FIND_PLANE_OF_POINT(const float* x, const float* y, const float* z, const float* planes,
                         const int32_t* k, int32_t* found) {
    *found = FIND_POSITION_PLANE(x, y, z, planes, k);
}

float PLANE_Z_AT(const float* x, const float* y, const float* e) {
    if (std::fabs(e[2]) < 0.00001f) return e[3];
    return -(e[3] + e[0] * *x + e[1] * *y) / e[2];
}

void PLANE_VALUE_DISTRIBUTION(const int32_t* p, const float* vp, const int32_t* q, const float* vq,
                              const int32_t* r, const float* vr, const int32_t* b,
                              const int32_t* op, float* value) {
    float* blk = &W(*b).r;
    const float* t = &W(net.local_sys + 12 * int64_t(std::max(net.current_pos, 1) - 1)).r;
    auto plane_xy = [&](const float* g, float* xy) {
        if (net.flag3d) {
            int32_t one = 1, zero = 0;
            TRANSFORM_POINTS(&one, g, t, xy, &zero);
        } else {
            xy[0] = g[0], xy[1] = g[1];
        }
    };
    auto point_of = [&](int32_t num, float* g) {
        int32_t idx = FIND_LIST_INDEX(&num);
        g[0] = g[1] = g[2] = 0;
        if (idx >= 0) Uv_Point(idx, g);
    };
    auto node_of = [&](int32_t node, float* g) {
        int32_t n = node, number = 0, zero = 0;
        NODE_COORDINATES(&n, &number, &g[0], &g[1], &g[2], &zero);
    };
    switch (*op) {
    case 1: {
        float g[3], xy[2];
        node_of(*p, g);
        plane_xy(g, xy);
        *value = PLANE_Z_AT(&xy[0], &xy[1], blk + 9);
        return;
    }
    case 2:
    case 3: {
        int32_t c = W(*p).i;
        double sum = 0;
        for (int32_t i = 0; i < c; ++i) {
            float g[3], xy[2];
            node_of(W(*p + 1 + i).i, g);
            plane_xy(g, xy);
            blk[14 + 2 * i] = xy[0];
            blk[15 + 2 * i] = xy[1];
            sum += PLANE_Z_AT(&xy[0], &xy[1], blk + 9);
        }
        *value = c > 0 ? static_cast<float>(sum / c) : 0.0f;
        return;
    }
    case 4: {
        float g[3], xy[2];
        point_of(*p, g);
        plane_xy(g, xy);
        *value = PLANE_Z_AT(&xy[0], &xy[1], blk + 9);
        return;
    }
    default:
        break;
    }
    // define
    if (*p > 0) {
        const int32_t* nums[3] = {p, q, r};
        const float* vals[3] = {vp, vq, vr};
        for (int k = 0; k < 3; ++k) {
            float g[3], xy[2];
            point_of(*nums[k], g);
            plane_xy(g, xy);
            blk[3 * k] = xy[0];
            blk[3 * k + 1] = xy[1];
            blk[3 * k + 2] = *vals[k];
        }
    } else {
        const float base[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        for (int k = 0; k < 3; ++k) {
            blk[3 * k] = base[k][0];
            blk[3 * k + 1] = base[k][1];
            blk[3 * k + 2] = *vp;
        }
    }
    int32_t three = 3, st = 0;
    POLYGON_SUMS(blk, blk + 1, blk + 2, &three, &three, &st, blk + 9);
}

int32_t TRIANGLE_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                             float* w) {
    float det = (cx[0] - cx[2]) * (cy[1] - cy[2]) - (cy[0] - cy[2]) * (cx[1] - cx[2]);
    if (det == 0) return 0;
    float l1 = ((cy[1] - cy[2]) * (*px - cx[2]) - (cx[1] - cx[2]) * (*py - cy[2])) / det;
    float l2 = ((*py - cy[2]) * (cx[0] - cx[2]) - (*px - cx[2]) * (cy[0] - cy[2])) / det;
    w[0] = l1;
    w[1] = l2;
    w[2] = 1 - l1 - l2;
    float s = l1 + l2;
    return (l1 >= -0.005f && l1 <= 1.005f && l2 >= -0.005f && l2 <= 1.005f && s >= -0.004999995f &&
            s <= 1.005f)
               ? 1
               : 0;
}

int32_t QUAD_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                         float* w) {
    float mx = (cx[0] + cx[1] + cx[2] + cx[3]) / 4, my = (cy[0] + cy[1] + cy[2] + cy[3]) / 4;
    const int pairs[4][2] = {{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (const auto& pr : pairs) {
        float tx[3] = {mx, cx[pr[0]], cx[pr[1]]}, ty[3] = {my, cy[pr[0]], cy[pr[1]]}, l[3];
        if (!TRIANGLE_AREA_COORDS(px, py, tx, ty, l)) continue;
        for (int k = 0; k < 4; ++k)
            w[k] = l[0] / 4;
        w[pr[0]] += l[1];
        w[pr[1]] += l[2];
        return 1;
    }
    return 0;
}

int32_t ELEMENT_AREA_COORDS(const float* px, const float* py, const float* cx, const float* cy,
                            float* w, const int32_t* n) {
    if (*n == 3) return TRIANGLE_AREA_COORDS(px, py, cx, cy, w);
    if (*n == 4) return QUAD_AREA_COORDS(px, py, cx, cy, w);
    return 0;
}

void MAT_VEC_SP(const float* a, const float* x, float* y, const int32_t* m, const int32_t* n) {
    for (int32_t i = 0; i < *m; ++i) {
        double s = 0;
        for (int32_t j = 0; j < *n; ++j)
            s += double(a[i + *m * j]) * x[j];
        y[i] = static_cast<float>(s);
    }
}

} // extern "C"

float uvalgn3d::DOT_STRIDED(const float* x, const int32_t* sx, const float* y, const int32_t* sy,
                            const int32_t* n) {
    double s = 0;
    for (int32_t i = 0; i < *n; ++i)
        s += double(x[i * *sx]) * y[i * *sy];
    return static_cast<float>(s);
}

extern "C" {

void MAT_T_VEC_SP(const float* a, const float* x, float* y, const int32_t* n, const int32_t* m) {
    for (int32_t i = 0; i < *m; ++i) {
        double s = 0;
        for (int32_t j = 0; j < *n; ++j)
            s += double(a[j + *n * i]) * x[j];
        y[i] = static_cast<float>(s);
    }
}

int32_t LINEAR_INTERPOLATE(const float* y1, const float* x1, const float* y2, const float* x2,
                           float* x) {
    if (*x1 == *x2) return 0;
    float lo = std::min(*x1, *x2), hi = std::max(*x1, *x2);
    if (!(lo <= *x && *x < hi)) return 0;
    *x = *y1 + (*y2 - *y1) * (*x - *x1) / (*x2 - *x1);
    return 1;
}

int32_t STRING_SEARCH(const char* text, const char* pattern, const int32_t* mode,
                      const int32_t* text_len, const int32_t* pattern_len) {
    int32_t n = *text_len, m = *pattern_len;
    if (m <= 0 || m > n) return 0;
    auto eq = [&](int32_t i) { return std::memcmp(text + i, pattern, size_t(m)) == 0; };
    switch (*mode) {
    case 0:
        for (int32_t i = 0; i <= n - m; ++i)
            if (eq(i)) return i + 1;
        return 0;
    case 1:
        for (int32_t i = 0; i <= n - m; ++i)
            if (!eq(i)) return i + 1;
        return 0;
    case 2:
        for (int32_t i = n - m; i >= 0; --i)
            if (eq(i)) return i + 1;
        return 0;
    case 3:
        for (int32_t i = n - m; i >= 0; --i)
            if (!eq(i)) return i + 1;
        return 0;
    default:
        return 0;
    }
}

void NOOP(void) {}

void SPRING_SYMBOL_PLOT(const int32_t* kind, const float* size, const float* x0, const float* y0,
                        const float* angle) {
    static const float su[11] = {0, 0.25f, 0, -0.25f, 0, 0.25f, 0, -0.25f, 0, 0.25f, -0.25f};
    static const float sv[11] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.8f, 0.8f};
    static const float ru[11] = {0, 0, 0.1f, 0.17f, 0.2f, 0.17f, 0.1f, 0, 0, 0.25f, -0.25f};
    static const float rv[11] = {0, 0.2f, 0.26f, 0.3f, 0.4f, 0.5f, 0.57f, 0.6f, 0.8f, 0.8f, 0.8f};
    float phi = *angle * 0.017452f, c = *size * std::cos(phi), s = *size * std::sin(phi);
    bool rot = std::abs(*kind) == 2;
    float X[13], Y[13];
    for (int i = 0; i < 11; ++i) {
        float u = rot ? ru[i] : su[i], v = rot ? rv[i] : sv[i];
        X[i] = *x0 + v * c + u * s;
        Y[i] = *y0 + u * c - v * s;
    }
    int32_t n = 11, k = 1, z = 0;
    float f = 0, one = 1;
    PLOT_POLYLINE(X, Y, &n, &k, &z, &z, &f, &one, &f, &one);
    if (*kind <= 0) {
        float mx = *x0 + c + 0.25f * s, my = *y0 + 0.25f * c - s;
        float dx = *x0 + c - 0.25f * s, dy = *y0 - 0.25f * c - s;
        int32_t three = 3, two = 2;
        PLOT_MOVE_DRAW(&mx, &my, &three);
        PLOT_MOVE_DRAW(&dx, &dy, &two);
    }
}

// ------------------------------------------------------------ sorts and searches

void Sort_Index_By_Count(int32_t* index, const int32_t* records, const int32_t* count) {
    std::stable_sort(index, index + *count, [&](int32_t a, int32_t b) {
        return records[5 * (a - 1) + 3] > records[5 * (b - 1) + 3];
    });
}

void Sort_Index_By_YX(int32_t* index, const float* pairs, const int32_t* count) {
    std::stable_sort(index, index + *count, [&](int32_t a, int32_t b) {
        float ya = pairs[2 * a + 1], yb = pairs[2 * b + 1];
        return ya < yb || (ya == yb && pairs[2 * a] < pairs[2 * b]);
    });
}

void SORT_TRIPLES(int32_t* t, const int32_t* count) {
    std::vector<std::array<int32_t, 3>> v(size_t(std::max(*count, 0)));
    std::memcpy(v.data(), t, v.size() * 12);
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
        return a[0] < b[0] || (a[0] == b[0] && a[1] < b[1]);
    });
    std::memcpy(t, v.data(), v.size() * 12);
}

void SORT_PAIRS(int32_t* p, const int32_t* count) {
    std::vector<std::array<int32_t, 2>> v(size_t(std::max(*count, 0)));
    std::memcpy(v.data(), p, v.size() * 8);
    std::stable_sort(v.begin(), v.end());
    std::memcpy(p, v.data(), v.size() * 8);
}

int32_t Find_Triples(const int32_t* t, const int32_t* count, const int32_t* key, int32_t* offset) {
    int32_t lo = 0, hi = *count - 1, hit = -1;
    while (lo <= hi) {
        int32_t mid = lo + (hi - lo) / 2;
        if (t[3 * mid] == *key) {
            hit = mid;
            break;
        }
        if (t[3 * mid] < *key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    if (hit < 0) return -1;
    int32_t first = hit, last = hit;
    while (first > 0 && t[3 * (first - 1)] == *key)
        --first;
    while (last + 1 < *count && t[3 * (last + 1)] == *key)
        ++last;
    *offset = 3 * first;
    return last - first + 1;
}

int32_t Find_Pair(const int32_t* p, const int32_t* count, const int32_t* k1, const int32_t* k2) {
    int32_t lo = 0, hi = *count - 1;
    while (lo <= hi) {
        int32_t mid = lo + (hi - lo) / 2;
        int32_t a = p[2 * mid], b = p[2 * mid + 1];
        if (a == *k1 && b == *k2) return mid;
        if (a < *k1 || (a == *k1 && b < *k2))
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

int32_t FIND_PAIR(const int32_t* p, const int32_t* count, const int32_t* k1, const int32_t* k2) {
    return Find_Pair(p, count, k1, k2);
}

// ------------------------------------------------------------ point searches

int32_t FIND_POINT_IN_BOX(const float* x, const float* y, const float* z, const int32_t* nums,
                          const int32_t* coords, const int32_t* count, const float* tol) {
    int32_t s = stride();
    for (int32_t i = 0; i < *count; ++i) {
        const float* q = at(*coords + s * i);
        if (std::fabs(q[0] - *x) <= *tol && std::fabs(q[1] - *y) <= *tol &&
            (s == 2 || std::fabs(q[2] - *z) <= *tol))
            return std::abs(W(*nums + i).i);
    }
    return -1;
}

int32_t FIND_POINT_TOL(const float* x, const float* y, const float* z, const int32_t* nums,
                       const int32_t* coords, const int32_t* count) {
    return FIND_POINT_IN_BOX(x, y, z, nums, coords, count, &uv_run.xyztol);
}

// A found point counts only when it lies within the coordinate tolerance of the asked place:
// the nearest point of a list far from it is no answer.
static bool within_tolerance(const float* q, int32_t s, float x, float y, float z) {
    float tol = uv_run.xyztol;
    return std::fabs(q[0] - x) <= tol && std::fabs(q[1] - y) <= tol &&
           (s == 2 || std::fabs(q[2] - z) <= tol);
}

int32_t FIND_POINT(const float* x, const float* y, const float* z, const int32_t* nums,
                   const int32_t* coords, const int32_t* count, const float* capture) {
    if (*count < 1) return -1;
    int32_t s = stride(), best = 0;
    float dmin = 1e30f, c2 = *capture * *capture;
    for (int32_t i = 0; i < *count; ++i) {
        const float* q = at(*coords + s * i);
        float dx = q[0] - *x, dy = q[1] - *y, dz = s == 3 ? q[2] - *z : 0.0f;
        float d = dx * dx + dy * dy + dz * dz;
        if (d < dmin) {
            dmin = d;
            best = i;
            if (d < c2) break;
        }
    }
    if (!within_tolerance(at(*coords + s * best), s, *x, *y, *z)) return -1;
    return std::abs(W(*nums + best).i);
}

int32_t FIND_NODE_OF_POINT(const int32_t* point, const int32_t* nums, const int32_t* coords,
                           const int32_t* count) {
    int32_t idx = FIND_LIST_INDEX(point);
    if (idx < 0) return -1;
    float g[3];
    Uv_Point(idx, g);
    int32_t s = stride();
    float tol = uv_run.xyztol;
    for (int32_t i = 0; i < *count; ++i) {
        const float* q = at(*coords + s * i);
        if (std::fabs(q[0] - g[0]) <= tol && std::fabs(q[1] - g[1]) <= tol &&
            (s == 2 || std::fabs(q[2] - g[2]) <= tol))
            return *nums < 1 ? i : std::abs(W(*nums + i).i);
    }
    return -1;
}

int32_t FIND_POINT_AT(const float* x, const float* y, const float* z) {
    float tol = uv_run.xyztol;
    for (int32_t i = 0; i < net.np; ++i) {
        float g[3];
        Uv_Point(i, g);
        if (std::fabs(g[0] - *x) <= tol && std::fabs(g[1] - *y) <= tol &&
            (!net.flag3d || std::fabs(g[2] - *z) <= tol))
            return W(net.pt_num + i).i;
    }
    return -1;
}

// ------------------------------------------------------------ polygons and segments

void POINT_IN_POLYGON(const int32_t* xs, const int32_t* ys, const float* x, const float* y,
                      const int32_t* n, int32_t* result, const float* capture2) {
    *result = Uv_Point_In_Polygon(at(*xs), at(*ys), *n, *x, *y, *capture2);
}

void POINT_IN_POLYGON_TOL(const int32_t* xs, const int32_t* ys, const float* x, const float* y,
                          const int32_t* n, int32_t* result) {
    float c2 = uv_run.xyztol * uv_run.xyztol;
    POINT_IN_POLYGON(xs, ys, x, y, n, result, &c2);
}

void SEGMENT_CUT(const float* X, const float* Y, float* XS, float* YS, int32_t* count,
                 const float* tol, float* dist) {
    *count = 0;
    float dx = X[3] - X[2], dy = Y[3] - Y[2];
    float len = std::sqrt(dx * dx + dy * dy);
    float c = 1, s = 0;
    if (len > 0) c = dx / len, s = dy / len;
    auto xi = [&](float x, float y) { return (x - X[2]) * c + (y - Y[2]) * s; };
    auto eta = [&](float x, float y) { return (y - Y[2]) * c - (x - X[2]) * s; };
    float xa = xi(X[0], Y[0]), ea = eta(X[0], Y[0]), xb = xi(X[1], Y[1]), eb = eta(X[1], Y[1]);
    if (xa > xb) std::swap(xa, xb), std::swap(ea, eb);
    float t = *tol;
    if (xb < -t || xa > len + t || (ea < -t && eb < -t) || (ea > t && eb > t)) return;
    auto on = [&](float u, float& px, float& py) {
        px = X[2] + u * c;
        py = Y[2] + u * s;
    };
    if (std::fabs(ea) <= t && std::fabs(eb) <= t) {
        xa = std::max(xa, 0.0f);
        xb = std::min(xb, len);
        if (xb <= xa) return;
        *count = 2;
        on(xa, XS[0], YS[0]);
        on(xb, XS[1], YS[1]);
        dist[0] = std::fabs(ea);
        dist[1] = std::fabs(eb);
        return;
    }
    float x = xa + (xb - xa) * ea / (ea - eb);
    if (x < -t || x < xa - t || x > len + t || x > xb + t) return;
    *count = 1;
    on(x, XS[0], YS[0]);
    // distance of the point from the edge 1 -> 2
    float ex = X[1] - X[0], ey = Y[1] - Y[0], L2 = ex * ex + ey * ey;
    float qx = XS[0] - X[0], qy = YS[0] - Y[0];
    if (L2 <= 0) {
        dist[0] = std::sqrt(qx * qx + qy * qy);
        return;
    }
    float u = (qx * ex + qy * ey) / L2;
    if (u < 0) {
        dist[0] = std::sqrt(qx * qx + qy * qy);
    } else if (u > 1) {
        float rx = XS[0] - X[1], ry = YS[0] - Y[1];
        dist[0] = std::sqrt(rx * rx + ry * ry);
    } else {
        dist[0] = std::fabs(qx * ey - qy * ex) / std::sqrt(L2);
    }
}

void SEGMENT_PART_IN_POLYGON(const int32_t* xs, const int32_t* ys, const int32_t* n,
                             const int32_t* seg, const int32_t* /*nseg*/, const int32_t* out,
                             int32_t* nout, float* x, float* y, float* length) {
    const float* px = at(*xs);
    const float* py = at(*ys);
    float tol = uv_run.xyztol, eq = 0.1f * tol, ct = 0.05f * tol;
    float S[2] = {W(*seg).r, W(*seg + 1).r}, E[2] = {W(*seg + 2).r, W(*seg + 3).r};
    struct Q {
        float x, y, d;
    };
    std::vector<Q> q;
    auto add = [&](float qx, float qy, float d) {
        for (const Q& o : q)
            if (std::fabs(o.x - qx) <= eq && std::fabs(o.y - qy) <= eq) return;
        q.push_back(Q{qx, qy, d});
    };
    *nout = 0;
    for (const float* P : {S, E})
        if (Uv_Point_In_Polygon(px, py, *n, P[0], P[1], 0.0) == 1) add(P[0], P[1], 0);
    for (int32_t i = 0; i < *n; ++i) {
        int32_t j = (i + 1) % *n;
        float X[4] = {px[i], px[j], S[0], E[0]}, Y[4] = {py[i], py[j], S[1], E[1]};
        float XS[2], YS[2], D[2];
        int32_t cnt = 0;
        SEGMENT_CUT(X, Y, XS, YS, &cnt, &ct, D);
        if (cnt == 1) add(XS[0], YS[0], D[0]);
        if (cnt == 2) {
            q.clear();
            q.push_back(Q{XS[0], YS[0], D[0]});
            q.push_back(Q{XS[1], YS[1], D[1]});
        }
    }
    while (q.size() > 2) {
        size_t k = q.size() - 1;
        float best = 0;
        bool any = false;
        for (size_t i = 0; i < q.size(); ++i)
            if (q[i].d > 0 && (!any || q[i].d > best)) best = q[i].d, k = i, any = true;
        q[k] = q.back();
        q.pop_back();
    }
    if (q.empty()) return;
    float cx[4], cy[4], w[4];
    for (int32_t i = 0; i < *n && i < 4; ++i)
        cx[i] = px[i], cy[i] = py[i];
    if (q.size() == 1) {
        bool added = false;
        for (const float* P : {S, E}) {
            if (std::fabs(P[0] - q[0].x) <= eq && std::fabs(P[1] - q[0].y) <= eq) {
                *nout = 1;
                return;
            }
            if (ELEMENT_AREA_COORDS(&P[0], &P[1], cx, cy, w, n)) {
                q.push_back(Q{P[0], P[1], 0});
                added = true;
                break;
            }
        }
        if (!added) {
            *nout = 1;
            return;
        }
    }
    if (q[1].x < q[0].x || (q[1].x == q[0].x && q[1].y < q[0].y)) std::swap(q[0], q[1]);
    float L =
        std::sqrt((q[1].x - q[0].x) * (q[1].x - q[0].x) + (q[1].y - q[0].y) * (q[1].y - q[0].y));
    float mx = (q[0].x + q[1].x) / 2, my = (q[0].y + q[1].y) / 2;
    *length = L;
    *x = mx;
    *y = my;
    float dm = std::sqrt((mx - S[0]) * (mx - S[0]) + (my - S[1]) * (my - S[1]));
    float o[10] = {q[0].x,     q[0].y, q[1].x, q[1].y, dm - L / 2,
                   dm + L / 2, q[0].x, q[0].y, q[1].x, q[1].y};
    for (int k = 0; k < 10; ++k)
        W(*out + k).r = o[k];
    *nout = 2;
}

void POLYGON_CENTROID(const float* X, const float* Y, const int32_t* sx, const int32_t* sy,
                      const int32_t* n, float* xs, float* ys, float* area) {
    POLYGON_AREA_CENTROID(X, Y, sx, sy, n, xs, ys, area);
}

void POLYGON_SECTION_VALUES(const float* X, const float* Y, const int32_t* sx, const int32_t* sy,
                            const int32_t* n, float* area, float* xs, float* ys, float* myy,
                            float* mxx, float* mxy) {
    POLYGON_AREA_CENTROID(X, Y, sx, sy, n, xs, ys, area);
    *myy = *mxx = *mxy = 0;
    if (!(*area > 0)) return;
    double syy = 0, sxx = 0, sxy = 0;
    for (int32_t i = 0; i < *n; ++i) {
        int32_t j = (i + 1) % *n;
        double xi = X[i * *sx], yi = Y[i * *sy], xj = X[j * *sx], yj = Y[j * *sy];
        double a = (xi * yj - xj * yi) / 2;
        syy += a * (yi * yi + yi * yj + yj * yj) / 6;
        sxx += a * (xi * xi + xi * xj + xj * xj) / 6;
        sxy += a * (xi * yj + xj * yi + 2 * xi * yi + 2 * xj * yj) / 12;
    }
    double A = *area;
    *myy = static_cast<float>(syy / A - double(*ys) * *ys);
    *mxx = static_cast<float>(sxx / A - double(*xs) * *xs);
    *mxy = static_cast<float>(sxy / A - double(*xs) * *ys);
}

// ------------------------------------------------------------ supports of edges and corners

int32_t NODE_ON_POINT_SUPPORT(const int32_t* ref) {
    float p[3];
    point_xyz(*ref, p);
    for (int32_t k = 0; k < uv_support.points; ++k)
        if (support_match(p, at(uv_support.start + 6 * (uv_support.lines + k)))) return 1;
    return 0;
}

int32_t EDGE_ON_LINE_SUPPORT(const int32_t* a, const int32_t* b) {
    float pa[3], pb[3];
    point_xyz(*a, pa);
    point_xyz(*b, pb);
    for (int32_t k = 0; k < uv_support.lines; ++k) {
        const float* s = at(uv_support.start + 6 * k);
        if ((support_match(pa, s) && support_match(pb, s + 3)) ||
            (support_match(pa, s + 3) && support_match(pb, s)))
            return 1;
    }
    return 0;
}

void NODE_PLANE_COORDINATES(const int32_t* node, const float* x, const float* y, const float* z,
                            float* xo, float* yo) {
    *xo = *x;
    *yo = *y;
    if (!net.flag3d) return;
    int64_t sum = 0;
    for (int p = 1; p <= net.npos && p < int(gen.npts.size()); ++p) {
        sum += gen.npts[p];
        if (sum >= *node) {
            float g[3] = {*x, *y, *z}, xy[2];
            int32_t one = 1, zero = 0;
            TRANSFORM_POINTS(&one, g, &W(net.local_sys + 12 * int64_t(p - 1)).r, xy, &zero);
            *xo = xy[0];
            *yo = xy[1];
            return;
        }
    }
}

void ELEMENT_EDGE_FLAGS(const int32_t* corners, int32_t* F, const int32_t* n, const int32_t* pairs,
                        const int32_t* npairs) {
    int32_t N = *n, step = N > 4 ? 2 : 1;
    for (int32_t i = 0; i < N; ++i) {
        F[i] = 1;
        F[8 + i] = 0;
    }
    int32_t s = stride();
    auto ref = [&](int32_t node) { return gen.node_xyz + s * (node - 1); };
    for (int32_t i = 0; i < N; ++i) {
        int32_t a = corners[i], b = corners[(i + 1) % N];
        if (Find_Pair(pairs, npairs, &b, &a) < 0) {
            F[i] += 6;
        } else if (step == 1 || i % 2 == 0) {
            int32_t c = step == 1 ? b : corners[(i + 2) % N];
            int32_t ra = ref(a), rc = ref(c);
            if (EDGE_ON_LINE_SUPPORT(&ra, &rc)) F[i] += 2;
        }
        if (step == 1 || i % 2 == 0) {
            int32_t ra = ref(a);
            if (NODE_ON_POINT_SUPPORT(&ra)) F[8 + i] += 10;
        }
    }
}

void POINT_IN_RANGES(const float* x1, const float* y1, const float* x2, const float* y2,
                     const float* px, const float* py, int32_t* found, const float* tol) {
    *found = (*px >= std::min(*x1, *x2) - *tol && *px <= std::max(*x1, *x2) + *tol &&
              *py >= std::min(*y1, *y2) - *tol && *py <= std::max(*y1, *y2) + *tol)
                 ? 1
                 : 0;
}

void POINT_IN_RANGES_FINE(const float* x1, const float* y1, const float* x2, const float* y2,
                          const float* px, const float* py, int32_t* found) {
    float t = 0.01f * uv_run.xyztol;
    POINT_IN_RANGES(x1, y1, x2, y2, px, py, found, &t);
}

void SEGMENT_INTERSECTION(const float* X, const float* Y, float* xs, float* ys, int32_t* found,
                          const float* tol) {
    *found = 0;
    if (std::fabs(X[0] - X[1]) <= *tol && std::fabs(Y[0] - Y[1]) <= *tol) {
        *xs = X[0], *ys = Y[0], *found = 1;
        return;
    }
    if (std::fabs(X[2] - X[3]) <= *tol && std::fabs(Y[2] - Y[3]) <= *tol) {
        *xs = X[2], *ys = Y[2], *found = 1;
        return;
    }
    float det = (X[0] - X[1]) * (Y[3] - Y[2]) - (X[2] - X[3]) * (Y[1] - Y[0]);
    if (std::fabs(det) <= 1e-10f) return;
    float r = X[3] * Y[2] - X[2] * Y[3], t = X[1] * Y[0] - X[0] * Y[1];
    *ys = ((Y[1] - Y[0]) * r - (Y[3] - Y[2]) * t) / det;
    *xs = ((X[2] - X[3]) * t - (X[0] - X[1]) * r) / det;
    int32_t f1 = 0, f2 = 0;
    POINT_IN_RANGES(&X[0], &Y[0], &X[1], &Y[1], xs, ys, &f1, tol);
    POINT_IN_RANGES(&X[2], &Y[2], &X[3], &Y[3], xs, ys, &f2, tol);
    *found = f1 && f2;
}

void SEGMENT_INTERSECTION_FINE(const float* X, const float* Y, float* xs, float* ys,
                               int32_t* found) {
    float t = 0.01f * uv_run.xyztol;
    SEGMENT_INTERSECTION(X, Y, xs, ys, found, &t);
}

} // extern "C"

// ------------------------------------------------------------ nearest point with a grid

struct Uv_Point_Index::Impl {
    int32_t nums = 0, coords = 0, count = 0, s = 3;
    float cs = 1;
    Uv_Cell_Chains cells; // items are list positions + 1
    float lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    int64_t c(float v) const { return Uv_Grid_Cell(v, cs); }
};

Uv_Point_Index::Uv_Point_Index(int32_t nums, int32_t coords, int32_t count) : impl(new Impl) {
    Impl& m = *impl;
    m.nums = nums, m.coords = coords, m.count = count, m.s = stride();
    for (int k = 0; k < 3; ++k)
        m.lo[k] = 1e30f, m.hi[k] = -1e30f;
    for (int32_t i = 0; i < count; ++i)
        for (int k = 0; k < m.s; ++k) {
            m.lo[k] = std::min(m.lo[k], at(coords + m.s * i)[k]);
            m.hi[k] = std::max(m.hi[k], at(coords + m.s * i)[k]);
        }
    double vol = 1;
    for (int k = 0; k < m.s; ++k)
        vol *= std::max(double(m.hi[k] - m.lo[k]), 1e-3);
    m.cs = static_cast<float>(std::pow(vol / std::max(count, 1), 1.0 / m.s));
    if (!(m.cs > 0)) m.cs = 1;
    for (int32_t i = 0; i < count; ++i) {
        const float* q = at(coords + m.s * i);
        m.cells.add(Uv_Cell_Chains::key(m.c(q[0]), m.c(q[1]), m.s == 3 ? m.c(q[2]) : 0), i + 1);
    }
}

Uv_Point_Index::~Uv_Point_Index() {
    delete impl;
}

int32_t Uv_Point_Index::Find(float x, float y, float z, float capture) const {
    const Impl& m = *impl;
    if (m.count < 1) return -1;
    // The scan answers the first point in list order within the capture distance, else the
    // nearest (first of equals): collect the points within the capture distance and the nearest
    // one, then replay the scan over them in list order.
    float c2 = capture * capture;
    auto d2 = [&](int32_t i) {
        const float* q = at(m.coords + m.s * i);
        float dx = q[0] - x, dy = q[1] - y, dz = m.s == 3 ? q[2] - z : 0.0f;
        return dx * dx + dy * dy + dz * dz;
    };
    // a capture reaching over the whole list: the plain scan
    double ext = 0;
    for (int k = 0; k < m.s; ++k) {
        double q = k == 0 ? x : (k == 1 ? y : z);
        double d = std::max({double(m.hi[k]) - q, q - double(m.lo[k]), 0.0});
        ext += d * d;
    }
    if (double(c2) >= ext || m.count < 32) {
        float cap = capture;
        return FIND_POINT(&x, &y, &z, &m.nums, &m.coords, &m.count, &cap);
    }
    // Only a point within the tolerance box can be the answer, and a point within the capture
    // distance can stop the scan: collect the points of the cells within that reach (clamped
    // to the list's extent). When the nearest point lies beyond the reach, the answer is none.
    double reach = std::max(double(capture), double(uv_run.xyztol) * std::sqrt(3.0)) * 1.0001;
    float q0[3] = {x, y, z};
    int64_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    for (int k = 0; k < m.s; ++k) {
        lo[k] = m.c(float(std::max(double(q0[k]) - reach, double(m.lo[k]))));
        hi[k] = m.c(float(std::min(double(q0[k]) + reach, double(m.hi[k]))));
        if (lo[k] > hi[k]) return -1;
    }
    int32_t best = -1;
    float bd = 1e30f;
    std::vector<int32_t> near;
    for (int64_t i = lo[0]; i <= hi[0]; ++i)
        for (int64_t j = lo[1]; j <= hi[1]; ++j)
            for (int64_t k = lo[2]; k <= hi[2]; ++k)
                m.cells.each(Uv_Cell_Chains::key(i, j, k), [&](int32_t item) {
                    const int32_t p = item - 1;
                    float d = d2(p);
                    if (d < bd || (d == bd && p < best)) bd = d, best = p;
                    if (d < c2) near.push_back(p);
                });
    if (best < 0) return -1;
    // replay the scan in list order over the points that could stop it or win it
    near.push_back(best);
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    float dmin = 1e30f;
    int32_t pick = near.front();
    for (int32_t p : near) {
        float d = d2(p);
        if (d < dmin) {
            dmin = d;
            pick = p;
            if (d < c2) break;
        }
    }
    if (!within_tolerance(at(m.coords + m.s * pick), m.s, x, y, z)) return -1;
    return std::abs(W(m.nums + pick).i);
}
