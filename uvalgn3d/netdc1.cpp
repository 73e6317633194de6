// Thicknesses, bedding moduli, areas, volumes and region values of the elements and nodes, and
// the node systems of the connected net.
#include <algorithm>
#include <cmath>
#include <vector>

#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netgeo.h"
#include "netinp.h"
#include "netnum.h"
#include "netutil.h"
#include "rtl.h"

namespace {

// Each position p, counted from 1, owns 12 consecutive words in the local systems, so position 3
// starts 24 words after the first.
float* plane_of(int p) {
    return &W(net.local_sys + 12 * int64_t(p - 1)).r;
}

// Brings one global point into the plane coordinates of position p. Thickness planes, region
// polygons and element corners all pass through here, so their coordinates are comparable only for
// the same p.
void local_xy(int p, const float* g, float* xy) {
    int32_t one = 1, zero = 0;
    TRANSFORM_POINTS(&one, g, plane_of(p), xy, &zero);
}

// Linear field t = plane through (x, y, value) of three points in the local system of p.
struct Field {
    float plane[4] = {0, 0, 1, 0};
    bool constant = true;
    float value = 0;
    // Solves a*x + b*y + c*t + d = 0 for t. With the plane 0, 0, 1, -0.2 the result is 0.2
    // everywhere.
    float at(float x, float y) const {
        if (constant) return value;
        // A plane that stands upright on the local plane has no single value at (x, y); returning
        // the constant term avoids the division by almost zero.
        if (std::fabs(plane[2]) < 0.00001f) return plane[3];
        return -(plane[3] + plane[0] * x + plane[1] * y) / plane[2];
    }
};

// The six words per position are three pairs of value and point number. A first point number of
// zero or less means that the first value holds for the whole position, and the other pairs are
// not read.
Field variable_field(int p) {
    Field f;
    const Uv_Word* v = &W(net.var_thick + 6 * int64_t(p - 1));
    if (v[1].i <= 0) {
        f.value = v[0].r;
        return f;
    }
    float x[3], y[3], z[3];
    for (int k = 0; k < 3; ++k) {
        int32_t num = v[2 * k + 1].i;
        int32_t idx = FIND_LIST_INDEX(&num);
        // A point number that is not in the list leaves the global origin as the support point.
        float g[3] = {0, 0, 0}, xy[2];
        if (idx >= 0) Uv_Point(idx, g);
        local_xy(p, g, xy);
        x[k] = xy[0];
        y[k] = xy[1];
        z[k] = v[2 * k].r;
    }
    int32_t one = 1, three = 3, st = 0;
    POLYGON_SUMS(x, y, z, &one, &three, &st, f.plane);
    // Field starts as constant, so this flag must be cleared or at() would ignore the plane just
    // computed.
    f.constant = false;
    return f;
}

float* node_xyz(int32_t n) {
    return &W(gen.node_xyz + 3 * int64_t(n - 1)).r;
}

// One area with changed values. With add set, the values are added to what is there; otherwise
// they replace it.
struct Region {
    int32_t n = 0; // vertices tested
    bool add = false;
    float value[4] = {0, 0, 0, 0};
    std::vector<float> g; // global vertices
};

// Reads the packed records of kind k: a header float, nval values, then three coordinates per
// vertex. The header's sign selects adding and its size gives the vertex count. With nval 1, a
// header of -5 means add, 5 vertices, 4 of them tested, and the next record 1 + 1 + 15 = 17 words
// further on.
std::vector<Region> read_regions(int k, int nval) {
    std::vector<Region> out;
    int64_t w = net.region_start[k];
    for (int32_t r = 0; r < net.region_count[k]; ++r) {
        float first = W(w).r;
        int32_t n = static_cast<int32_t>(first);
        Region R;
        R.add = n < 0;
        n = std::abs(n);
        // Reading stops at an oversized record, but the regions read before it are still returned
        // and applied.
        if (n > 1000) {
            Uv_Message_Line(254, "#NO" + Uv_I(254, 5) + Uv_I(n, 10) + Uv_I(1000, 10));
            return out;
        }
        for (int v = 0; v < nval; ++v)
            R.value[v] = W(w + 1 + v).r;
        for (int32_t i = 0; i < 3 * n; ++i)
            R.g.push_back(W(w + 1 + nval + i).r);
        // The last stored vertex stays in g but is left out of the tests. A header of 0 gives -1
        // here, which region_in turns down.
        R.n = n - 1;
        w += 1 + nval + 3 * int64_t(n);
        out.push_back(R);
    }
    return out;
}

// Local polygon of the region in position p, or false when a vertex lies off its plane.
bool region_in(const Region& R, int p, std::vector<float>& x, std::vector<float>& y) {
    x.clear();
    y.clear();
    // A negative count makes FIND_POSITION_PLANE test that one plane instead of searching from the
    // first, so a position sharing its plane with an earlier one is still recognised.
    int32_t only = -p;
    for (int32_t i = 0; i < R.n; ++i) {
        const float* g = &R.g[3 * i];
        if (FIND_POSITION_PLANE(&g[0], &g[1], &g[2], &W(net.plane_eq).r, &only) != p) return false;
        float xy[2];
        local_xy(p, g, xy);
        x.push_back(xy[0]);
        y.push_back(xy[1]);
    }
    return R.n > 0;
}

} // namespace

// A positive count searches planes 1 to count and returns the first match, a negative count tests
// only the plane of that number, and zero gives -1 like a failed search. The tolerance is a true
// distance only for plane equations with unit normals.
extern "C" int32_t FIND_POSITION_PLANE(const float* x, const float* y, const float* z,
                                       const float* planes, const int32_t* count) {
    if (*count == 0) return -1;
    int32_t lo = *count > 0 ? 1 : -*count, hi = *count > 0 ? *count : -*count;
    for (int32_t p = lo; p <= hi; ++p) {
        const float* e = planes + 4 * (p - 1);
        if (std::fabs(e[0] * *x + e[1] * *y + e[2] * *z + e[3]) < uv_run.xyztol) return p;
    }
    return -1;
}

extern "C" void FIND_NEAR_POINT(const float* xl, const float* yl, const float* px, const float* py,
                                const int32_t* n, int32_t* result) {
    // Uv_Point_In_Polygon is handed the square of the length tolerance, not the tolerance itself.
    // NETDC1 takes only the result 1 as a hit.
    double tol = uv_run.xyztol;
    *result = Uv_Point_In_Polygon(xl, yl, *n, *px, *py, tol * tol);
}

// Sums signed triangles between the origin and each edge, so counter-clockwise polygons give a
// positive area. The strides allow x and y to be read from interleaved arrays. For the square
// (0,0), (2,0), (2,2), (0,2) the area is 4 and mx is 12, so cx is 12 / 3 / 4 = 1.
extern "C" void POLYGON_AREA_CENTROID(const float* x, const float* y, const int32_t* sx,
                                      const int32_t* sy, const int32_t* n, float* cx, float* cy,
                                      float* area) {
    int32_t N = *n;
    if (N < 1) {
        *cx = *cy = *area = 0;
        return;
    }
    double A = 0, mx = 0, my = 0;
    float xmin = 1e30f, xmax = -1e30f, ymin = 1e30f, ymax = -1e30f;
    for (int32_t i = 0; i < N; ++i) {
        // The modulo closes the polygon, so the first vertex need not be repeated.
        int32_t j = (i + 1) % N;
        double xi = x[i * *sx], yi = y[i * *sy], xj = x[j * *sx], yj = y[j * *sy];
        double a = (xi * yj - yi * xj) / 2;
        A += a;
        mx += a * (xi + xj);
        my += a * (yi + yj);
        xmin = std::min(xmin, float(xi));
        xmax = std::max(xmax, float(xi));
        ymin = std::min(ymin, float(yi));
        ymax = std::max(ymax, float(yi));
    }
    *area = static_cast<float>(A);
    // A clockwise or degenerate polygon gets the middle of its bounding box as centre, while the
    // area keeps its sign or zero.
    if (A > 0) {
        *cx = static_cast<float>(mx / 3 / A);
        *cy = static_cast<float>(my / 3 / A);
    } else {
        *cx = (xmin + xmax) / 2;
        *cy = (ymin + ymax) / 2;
    }
}

// Works in two steps for net.current_pos: op 0 stores the thickness plane in slot and leaves
// result alone, and any other op evaluates that slot at a node. The position must be the same in
// both calls, because the plane is in its local coordinates.
extern "C" void VARIABLE_THICKNESS(const float* t1, const int32_t* p1, const float* t2,
                                   const int32_t* p2, const float* t3, const int32_t* p3,
                                   float* slot, const int32_t* op, float* result) {
    int p = net.current_pos;
    if (*op == 0) {
        if (*p1 <= 0) {
            // Constant thickness is stored as a level plane, so the evaluation needs no special
            // case: -(-t1) / 1 gives t1 back.
            slot[0] = 0, slot[1] = 0, slot[2] = 1, slot[3] = -*t1;
            return;
        }
        float x[3], y[3], z[3] = {*t1, *t2, *t3};
        const int32_t* pp[3] = {p1, p2, p3};
        for (int k = 0; k < 3; ++k) {
            int32_t idx = FIND_LIST_INDEX(pp[k]);
            float g[3] = {0, 0, 0}, xy[2];
            if (idx >= 0) Uv_Point(idx, g);
            local_xy(p, g, xy);
            x[k] = xy[0];
            y[k] = xy[1];
        }
        int32_t one = 1, three = 3, st = 0;
        POLYGON_SUMS(x, y, z, &one, &three, &st, slot);
        return;
    }
    // In this mode p1 carries a node number, not a point number.
    int32_t n = *p1, num = 0, zero = 0;
    float g[3], xy[2];
    NODE_COORDINATES(&n, &num, &g[0], &g[1], &g[2], &zero);
    local_xy(p, g, xy);
    if (std::fabs(slot[2]) < 0.00001f)
        *result = slot[3];
    else
        *result = -(slot[3] + slot[0] * xy[0] + slot[1] * xy[1]) / slot[2];
}

// Sets base values from the material table, then lets the regions change them, and only then forms
// volumes, sums and checks, since these depend on the final thicknesses. The result arrays stay
// allocated; work storage taken after them is given back at the end.
extern "C" void NETDC1(void) {
    int32_t ne = std::max(gen.nele, 1), nk = std::max(gen.nkno, 1);
    gen.elem_thick = Uv_Alloc(ne);
    gen.node_thick = Uv_Alloc(nk);
    gen.elem_area = Uv_Alloc(ne);
    gen.elem_vol = Uv_Alloc(ne);
    gen.elem_bed = Uv_Alloc(ne);
    gen.elem_bew = Uv_Alloc(4 * ne);
    gen.node_bew = Uv_Alloc(4 * nk);
    float zero = 0;
    int32_t one = 1;
    // One fill clears all seven arrays, which relies on their being allocated back to back in the
    // order above: 8 * ne + 5 * nk words, or 36 for 2 elements and 4 nodes.
    int32_t total = gen.elem_bew + 4 * ne + 4 * nk - gen.elem_thick;
    FILL_STRIDED(&gen.elem_thick, &one, &total, &zero);
    // Taken after the result arrays, so the release at the end cannot touch them.
    int32_t mark = Uv_Next_Free();
    // Copy of the element records as ELEREA delivers them. Node results are indexed with the node
    // numbers of this copy, while areas and centroids use the corners in gen.elem; the two must
    // not be mixed.
    std::vector<int32_t> before(size_t(gen.nele) * UV_ELEM_W);
    {
        int32_t start = Uv_Alloc(static_cast<int32_t>(before.size()) + 1), m1 = -1;
        ELEREA(&start, &m1);
        for (size_t i = 0; i < before.size(); ++i)
            before[i] = W(start + int64_t(i)).i;
        Uv_Release(start);
    }
    // Elements are counted from 0 here, but nodes in the next accessor from 1.
    auto et = [&](int32_t e) -> float& { return W(gen.elem_thick + e).r; };
    auto nt = [&](int32_t n) -> float& { return W(gen.node_thick + n - 1).r; };
    auto corner_local = [&](int p, int32_t node, float* xy) { local_xy(p, node_xyz(node), xy); };
    // Thickness per element corner, because elements meeting at one node can differ there. The
    // node value is settled from these after the regions are applied.
    std::vector<float> corner_t(size_t(gen.nele) * 4, 0);
    std::vector<float> cen_x(gen.nele), cen_y(gen.nele);
    std::vector<int> pos_of(gen.nele);
    // 2., 3. element and corner pass
    for (int p = 1; p <= net.npos; ++p) {
        net.current_pos = p;
        // The signs in the table are dropped, and a thickness of exactly 0 selects the variable
        // field.
        float T = std::fabs(net.mat[0][p]), B = std::fabs(net.mat[4][p]);
        Field f;
        bool var = net.mat[0][p] == 0;
        if (var) f = variable_field(p);
        // first_elem counts from 1: with first_elem 5 and nel 3 the loop runs over e = 4, 5 and 6.
        for (int32_t e = gen.first_elem[p] - 1; e < gen.first_elem[p] - 1 + gen.nel[p]; ++e) {
            pos_of[e] = p;
            int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
            int n = W(w).i;
            float x[4], y[4], sum = 0;
            for (int k = 0; k < n; ++k) {
                float xy[2];
                corner_local(p, W(w + 1 + k).i, xy);
                x[k] = xy[0];
                y[k] = xy[1];
                sum += std::fabs(f.at(xy[0], xy[1]));
            }
            W(gen.elem_bed + e).r = B;
            // A variable thickness becomes the mean of the corner magnitudes, so 0.2, 0.2, 0.3 and
            // 0.3 give 0.25.
            et(e) = var ? sum / float(n) : T;
            int32_t nn = n;
            // The centroid is kept in the local system of p, as the region tests below need it.
            POLYGON_AREA_CENTROID(x, y, &one, &one, &nn, &cen_x[e], &cen_y[e],
                                  &W(gen.elem_area + e).r);
            for (int k = 0; k < n; ++k) {
                int32_t node = before[size_t(e) * UV_ELEM_W + 1 + k];
                float xy[2];
                corner_local(p, node, xy);
                float v = var ? std::fabs(f.at(xy[0], xy[1])) : T;
                corner_t[size_t(e) * 4 + k] = v;
                // The last element visited decides for a shared node; this value stands if there
                // are no thickness regions.
                nt(node) = v;
            }
        }
    }
    // 4. local thickening
    std::vector<float> rx, ry;
    // Kind 0 changes thicknesses, kind 1 bedding moduli and kind 2 the four region values. Regions
    // act in input order, each on the result of the one before.
    for (int k = 0; k < 3; ++k) {
        if (net.region_count[k] < 1) continue;
        std::vector<Region> regs = read_regions(k, k == 2 ? 4 : 1);
        for (const Region& R : regs)
            for (int p = 1; p <= net.npos; ++p) {
                // A region applies to every position in whose plane all its tested vertices lie,
                // so coplanar positions are both examined.
                if (!region_in(R, p, rx, ry)) continue;
                int32_t rn = R.n;
                for (int32_t e = gen.first_elem[p] - 1; e < gen.first_elem[p] - 1 + gen.nel[p];
                     ++e) {
                    int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
                    int n = W(w).i;
                    if (k == 0)
                        for (int c = 0; c < n; ++c) {
                            int32_t node = before[size_t(e) * UV_ELEM_W + 1 + c];
                            float xy[2];
                            corner_local(p, node, xy);
                            int32_t in = -1;
                            FIND_NEAR_POINT(rx.data(), ry.data(), &xy[0], &xy[1], &rn, &in);
                            if (in != 1) continue;
                            float& ct = corner_t[size_t(e) * 4 + c];
                            // The node value is provisional: a node shared by four elements would
                            // receive an addition four times. The corner value gets it once per
                            // region and element, and the rebuild below uses only the corners.
                            nt(node) = R.add ? nt(node) + R.value[0] : R.value[0];
                            ct = R.add ? ct + R.value[0] : R.value[0];
                        }
                    int32_t in = -1;
                    // The element follows its centroid, independently of its corners, so a corner
                    // can be thickened while the element is not.
                    FIND_NEAR_POINT(rx.data(), ry.data(), &cen_x[e], &cen_y[e], &rn, &in);
                    if (in != 1) continue;
                    // With 0.2 present and a region value of 0.1, adding gives 0.3 and replacing
                    // gives 0.1.
                    if (k == 0) et(e) = R.add ? et(e) + R.value[0] : R.value[0];
                    if (k == 1) {
                        float& b = W(gen.elem_bed + e).r;
                        b = R.add ? b + R.value[0] : R.value[0];
                    }
                    if (k == 2)
                        for (int v = 0; v < 4; ++v) {
                            float& b = W(gen.elem_bew + 4 * int64_t(e) + v).r;
                            b = R.add ? b + R.value[v] : R.value[v];
                        }
                }
            }
        if (k == 0) { // node thicknesses from the corners: the smallest positive value
            // The provisional node values must go first, or they would take part in the search for
            // the minimum.
            for (int32_t n = 1; n <= gen.nkno; ++n)
                nt(n) = 0;
            for (int32_t e = 0; e < gen.nele; ++e) {
                int n = before[size_t(e) * UV_ELEM_W];
                for (int c = 0; c < n; ++c) {
                    int32_t node = before[size_t(e) * UV_ELEM_W + 1 + c];
                    float v = corner_t[size_t(e) * 4 + c];
                    // Zero stands for not yet set, so the first corner is taken as it is. Corners
                    // of 0.3, 0.2 and 0.25 leave 0.2.
                    if (!(nt(node) > 0) || v < nt(node)) nt(node) = v;
                }
            }
        }
        if (k == 2) {
            for (int32_t i = 0; i < 4 * gen.nkno; ++i)
                W(gen.node_bew + i).r = 0;
            for (int32_t e = 0; e < gen.nele; ++e) {
                int n = before[size_t(e) * UV_ELEM_W];
                for (int c = 0; c < n; ++c) {
                    int32_t node = before[size_t(e) * UV_ELEM_W + 1 + c];
                    for (int v = 0; v < 4; ++v) {
                        float& d = W(gen.node_bew + 4 * int64_t(node - 1) + v).r;
                        // Each node takes the largest value of its adjoining elements, separately
                        // for each of the four components. Starting from zero, a negative element
                        // value never reaches the node.
                        d = std::max(d, W(gen.elem_bew + 4 * int64_t(e) + v).r);
                    }
                }
            }
        }
    }
    // 7. volumes and sums
    for (int p = 1; p <= net.npos; ++p) {
        gen.pos_area_sum[p] = gen.pos_vol_sum[p] = 0;
        for (int32_t e = gen.first_elem[p] - 1; e < gen.first_elem[p] - 1 + gen.nel[p]; ++e) {
            // The area keeps the sign given by the corner order, and so does the volume for a
            // positive thickness.
            W(gen.elem_vol + e).r = et(e) * W(gen.elem_area + e).r;
            gen.pos_area_sum[p] += W(gen.elem_area + e).r;
            gen.pos_vol_sum[p] += W(gen.elem_vol + e).r;
        }
    }
    // 8. checks
    for (int32_t e = 0; e < gen.nele; ++e)
        if (et(e) < 0)
            Uv_Message_Line(-255, "#NO" + Uv_I(-255, 5) + Uv_I(e + 1, 10) + Uv_F("%10.3G", et(e)));
    for (int32_t e = 0; e < gen.nele; ++e)
        if (W(gen.elem_bed + e).r < 0)
            Uv_Message_Line(-257, "#NO" + Uv_I(-257, 5) + Uv_I(e + 1, 10) +
                                      Uv_F("%10.3G", W(gen.elem_bed + e).r));
    for (int32_t n = 1; n <= gen.nkno; ++n)
        if (nt(n) < 0) {
            Uv_Message_Line(256, "#NO" + Uv_I(256, 5) + Uv_I(n, 10) + Uv_F("%10.3G", nt(n)));
            break;
        }
    Uv_Release(mark);
}

// Builds a list of ten-word records, a node key followed by nine axis components. One slot per
// node is filled first, so a later input record overwrites an earlier one for the same node, and
// the used slots are then packed together.
extern "C" void NETRAE(void) {
    int32_t nk = std::max(gen.nkno, 1);
    gen.nsys = Uv_Alloc(10 * nk);
    // A negative key marks a node without its own system; the packing below looks only at this.
    for (int32_t i = 0; i < gen.nkno; ++i)
        W(gen.nsys + 10 * int64_t(i)).r = -2.0f;
    auto fill = [&](int32_t index, int32_t pa, int32_t pb, int32_t pc) {
        int64_t o = gen.nsys + 10 * int64_t(index);
        // The added 0.1 lets truncation return the index reliably: node 8 has index 7 and key 7.1.
        W(o).r = float(index) + 0.1f;
        float P[3][3];
        int32_t nums[3] = {pa, pb, pc};
        for (int k = 0; k < 3; ++k) {
            int32_t idx = FIND_LIST_INDEX(&nums[k]);
            P[k][0] = P[k][1] = P[k][2] = 0;
            if (idx >= 0) Uv_Point(idx, P[k]);
        }
        float t[12];
        int32_t mode = 1, st = 0;
        LOCAL_AXES(P[0], P[1], P[2], &mode, &st, t);
        const float unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        // Transposes the 3 by 3 part of t: its elements 0, 3 and 6 become the first three stored
        // components.
        const int order[9] = {0, 3, 6, 1, 4, 7, 2, 5, 8};
        // If LOCAL_AXES reports a failure, the node still gets a record, with the global axes.
        for (int k = 0; k < 9; ++k)
            W(o + 1 + k).r = st == 0 ? t[order[k]] : unit[k];
    };
    int32_t zero_start = 0;
    for (int32_t s = 0; s < net.efgsys_count; ++s) {
        int64_t w = net.efgsys_start + int64_t(net.efgsys_stride) * s;
        int32_t kind = W(w).i, knoa = W(w + 1).i, p3 = W(w + 2).i, p4 = W(w + 3).i;
        // Kind 0 names the node at a single point, kind 1 the nodes that NETGOP_ARGS lists for the
        // pair knoa and p3. Kind 2 goes to NETRS1 and does not call fill.
        if (kind == 0) {
            int32_t node = FIND_NODE_AT_POINT(&knoa, &gen.node_map, &gen.node_xyz, &gen.nkno);
            if (node < 1) {
                // no node at the point: the entry would write before the list
                Uv_Message_Line(-2013, "#NO" + Uv_I(-2013, 5) + " Knotensystem am Punkt" +
                                           Uv_I(knoa, 6) +
                                           " ohne Knoten, \x81"
                                           "bergangen"); // übergangen
                continue;
            }
            fill(node - 1, knoa, p3, p4);
        } else if (kind == 1) {
            int32_t list = 0, count = 0;
            float angle = 0;
            NETGOP_ARGS(&knoa, &p3, &list, &count, &angle);
            std::vector<int32_t> nodes;
            for (int32_t i = 0; i < count; ++i)
                nodes.push_back(static_cast<int32_t>(W(list + 5 * int64_t(i) + 4).r));
            for (int32_t n : nodes)
                fill(n - 1, knoa, p3, p4);
        } else if (kind == 2) {
            int32_t start = 0, count = 0;
            NETRS1(&knoa, &p3, &gen.nkno, &start, &count, &zero_start);
            if (count > 2) Uv_Message(2014, {knoa, p3});
        }
    }
    int32_t kept = 0;
    // Packs from the front. The target never lies beyond the source, so no unread record is
    // overwritten. With systems at indices 1 and 4, they move to slots 0 and 1 but keep the keys
    // 1.1 and 4.1.
    for (int32_t i = 0; i < gen.nkno; ++i) {
        int64_t o = gen.nsys + 10 * int64_t(i);
        if (W(o).r < 0) continue;
        int64_t d = gen.nsys + 10 * int64_t(kept);
        if (d != o)
            for (int k = 0; k < 10; ++k)
                W(d + k) = W(o + k);
        ++kept;
    }
    gen.nsys_count = kept;
    // Gives back the unused tail, so the list has to be the last block still allocated at this
    // point.
    Uv_Release(gen.nsys + 10 * kept);
}
