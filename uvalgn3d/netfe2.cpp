// Connection of the meshed positions into one node list with merged coincident nodes and one
// element list; nodes on a segment; the generation steps as the driver runs them.
#include <algorithm>
#include <cstring>
#include <string>
#include <cmath>
#include <numeric>
#include <vector>

#include "cellhash.h"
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

float* xyz(int32_t node) { // node number from 1
    return &W(gen.node_xyz + 3 * int64_t(node - 1)).r;
}
int32_t& map(int32_t node) {
    return W(gen.node_map + node - 1).i;
}

void status(const char* t) {
    Uv_Status_Text(t);
}

bool in_box(const float* a, const float* b, float tol) {
    return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol &&
           std::fabs(a[2] - b[2]) <= tol;
}

// Spatial hash of node slots by cells of the tolerance: every node within the box of a point
// lies in the 27 cells around it.
struct Node_Grid {
    float cs = 1;
    Uv_Cell_Chains chains;
    int64_t c(float v) const { return Uv_Grid_Cell(v, cs); }
    void add(int32_t node) {
        const float* q = xyz(node);
        chains.add(Uv_Cell_Chains::key(c(q[0]), c(q[1]), c(q[2])), node);
    }
    template <class F> void around(const float* q, F f) const {
        chains.around(c(q[0]), c(q[1]), c(q[2]), f);
    }
};

int32_t find(std::vector<int32_t>& parent, int32_t i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

} // namespace

extern "C" void POSITION_TO_GLOBAL(const float* plane, const float* source, float* target) {
    float g[3];
    PLANE_POINT_TO_GLOBAL(plane, source, g);
    target[0] = g[0];
    target[1] = g[1];
    target[2] = g[2];
}

extern "C" void NODE_COORDINATES(int32_t* n, int32_t* number, float* x, float* y, float* z,
                                 const int32_t* flag) {
    *n = std::abs(*n);
    const float* q = xyz(*n);
    *x = q[0];
    *y = q[1];
    *z = q[2];
    *number = *flag == 0 ? std::abs(map(*n)) : *n - 1;
}

extern "C" int32_t FIND_NODE_AT_POINT(const int32_t* point, const int32_t* map_start,
                                      const int32_t* coord_start, const int32_t* nkno) {
    int32_t idx = FIND_LIST_INDEX(point);
    if (idx < 0) return -1;
    float p[3];
    Uv_Point(idx, p);
    for (int32_t s = 0; s < *nkno; ++s) {
        const float* q = &W(*coord_start + 3 * int64_t(s)).r;
        if (in_box(p, q, uv_run.xyztol)) return *map_start < 1 ? s : std::abs(W(*map_start + s).i);
    }
    return -1;
}

extern "C" void NETFE2(void) {
    int32_t W5 = UV_ELEM_W;
    // 1. counts
    gen.nkno = gen.nele = 0;
    for (int p = 1; p <= net.npos; ++p) {
        gen.nkno += gen.npts[p];
        gen.nele += gen.nel[p];
    }
    gen.ngen = gen.nkno;
    // 2. lists
    int32_t cap = gen.nkno + UV_EXTRA_NODES;
    gen.elem = Uv_Alloc(W5 * std::max(gen.nele, 1));
    gen.surv = Uv_Alloc(cap);
    gen.node_xyz = Uv_Alloc(3 * cap);
    gen.node_map = Uv_Alloc(cap);
    for (int32_t k = 1; k <= cap; ++k)
        map(k) = k;
    // 3. first node and element of every position
    int32_t fn = 1, fe = 1;
    for (int p = 1; p <= net.npos; ++p) {
        gen.first_node[p] = fn;
        gen.first_elem[p] = fe;
        fn += gen.npts[p];
        fe += gen.nel[p];
    }
    // 4., 5. positions back from the scratch file
    units::Rewind(19);
    status("Positionen");
    for (int p = 1; p <= net.npos; ++p) {
        Step_Busy_Button();
        int32_t head[3] = {0, 0, 0};
        if (units::Read_Raw(19, head, sizeof head) != units::Ok)
            Uv_Message_Text(9997, "E/A-Fehler auf Kanal 19");
        int32_t b = head[0], m = head[1], e = head[2];
        if (e < 1) {
            int32_t user = NODE_NUMBER_LOOKUP(&p);
            Uv_Message(2011, {user});
            return;
        }
        std::vector<float> pts(size_t(2) * m);
        std::vector<int32_t> rec(size_t(e) * W5);
        if (units::Read_Raw(19, pts.data(), int64_t(pts.size()) * 4) != units::Ok ||
            units::Read_Raw(19, rec.data(), int64_t(rec.size()) * 4) != units::Ok)
            Uv_Message_Text(9997, "E/A-Fehler auf Kanal 19");
        const float* plane = &W(net.local_sys + 12 * int64_t(p - 1)).r;
        for (int32_t i = 0; i < m; ++i)
            POSITION_TO_GLOBAL(plane, &pts[2 * i], xyz(gen.first_node[p] + i));
        int64_t w = gen.elem + int64_t(gen.first_elem[p] - 1) * W5;
        for (int32_t r = 0; r < e; ++r) {
            W(w + r * W5).i = rec[r * W5];
            for (int k = 1; k < W5; ++k)
                W(w + r * W5 + k).i = gen.first_node[p] + (rec[r * W5 + k] - b) / 2;
        }
    }
    // grid of the generated nodes (the beam ends and the merge look up their neighbours)
    float tol = uv_run.xyztol;
    Node_Grid grid;
    grid.cs = tol > 0 ? 2 * tol : 1e-3f;
    grid.chains.reserve(size_t(std::max<int32_t>(gen.nkno, 0)));
    for (int32_t k = 1; k <= gen.nkno; ++k)
        grid.add(k);
    // 6. beam ends
    gen.beam_nodes.assign(size_t(2) * net.nstab, 0);
    int32_t L = gen.nkno;
    if (net.nstab > 0) {
        status("Staebe");
        for (int32_t s = 0; s < net.nstab; ++s)
            for (int end = 0; end < 2; ++end) {
                int32_t num =
                    static_cast<int32_t>(W(net.beam_start + 17 * int64_t(s) + end).r + 0.1f);
                int32_t idx = FIND_LIST_INDEX(&num);
                float p[3] = {0, 0, 0};
                if (idx >= 0) Uv_Point(idx, p);
                int32_t found = -1;
                if (idx >= 0) {
                    if (gen_linear_search) {
                        for (int32_t k = 1; k <= gen.nkno && found < 0; ++k)
                            if (in_box(p, xyz(k), tol)) found = k;
                    } else {
                        grid.around(p, [&](int32_t k) {
                            if ((found < 0 || k < found) && in_box(p, xyz(k), tol)) found = k;
                        });
                    }
                }
                int32_t node;
                if (found > 0) {
                    node = std::abs(map(found));
                } else {
                    if (gen.nkno - L >= UV_EXTRA_NODES) Uv_Message(2012, {UV_EXTRA_NODES});
                    node = ++gen.nkno;
                    float* q = xyz(node);
                    q[0] = p[0], q[1] = p[1], q[2] = p[2];
                    grid.add(node);
                }
                gen.beam_nodes[2 * s + end] = node;
            }
        // 7. free beams
        int nfree = 0;
        for (int32_t s = 0; s < net.nstab; ++s) {
            int32_t e1 = gen.beam_nodes[2 * s], e2 = gen.beam_nodes[2 * s + 1];
            if (e1 <= L || e2 <= L) continue;
            int shared = 0;
            for (int32_t t = 0; t < net.nstab; ++t) {
                if (t == s) continue;
                int32_t f1 = gen.beam_nodes[2 * t], f2 = gen.beam_nodes[2 * t + 1];
                if (f1 == e1 || f1 == e2 || f2 == e1 || f2 == e2) ++shared;
            }
            if (shared == 0) {
                int32_t k = net.npos + s + 1;
                Uv_Message(-3011,
                           {NODE_NUMBER_LOOKUP(&k), TABLE_LOOKUP_ID(&e1), TABLE_LOOKUP_ID(&e2)});
                ++nfree;
            }
        }
        if (nfree > 0) {
            Uv_Message(3011, {nfree});
            return;
        }
    }
    // 8. merge: nodes within the tolerance box of each other form one cluster, named by its
    // lowest node (so three coincident nodes become one even when the test is not transitive)
    status("Koordinaten");
    {
        std::vector<int32_t> parent(size_t(gen.nkno) + 1);
        std::iota(parent.begin(), parent.end(), 0);
        auto unite = [&](int32_t i, int32_t j) {
            int32_t a = find(parent, i), b = find(parent, j);
            if (a == b) return;
            if (a < b)
                parent[b] = a;
            else
                parent[a] = b;
        };
        if (gen_linear_search) {
            for (int32_t i = 1; i < gen.nkno; ++i)
                for (int32_t j = i + 1; j <= gen.nkno; ++j)
                    if (in_box(xyz(i), xyz(j), tol)) unite(i, j);
        } else {
            for (int32_t i = 1; i <= gen.nkno; ++i)
                grid.around(xyz(i), [&](int32_t j) {
                    if (j > i && in_box(xyz(i), xyz(j), tol)) unite(i, j);
                });
        }
        for (int32_t i = 1; i <= gen.nkno; ++i) {
            int32_t r = find(parent, i);
            map(i) = r == i ? i : -r;
        }
    }
    // 9. element list before the merge
    int32_t one = 1, two = 2;
    ELEREA(&gen.elem, &one);
    // 10. corners to the surviving nodes
    status("Elemente");
    for (int32_t e = 0; e < gen.nele; ++e) {
        int64_t w = gen.elem + int64_t(e) * W5;
        int32_t n = W(w).i;
        for (int k = 1; k <= n && k < W5; ++k)
            W(w + k).i = std::abs(map(W(w + k).i));
    }
    ELEREA(&gen.elem, &two);
    // 11. surviving nodes
    gen.surv_count = 0;
    for (int32_t k = 1; k <= gen.nkno; ++k)
        if (map(k) > 0) W(gen.surv + gen.surv_count++).i = k;
}

extern "C" void NETGOP_ARGS(const int32_t* a, const int32_t* b, int32_t* list, int32_t* count,
                            float* /*angle*/) {
    *list = Uv_Next_Free();
    *count = 0;
    int32_t ia = FIND_LIST_INDEX(a), ib = FIND_LIST_INDEX(b);
    if (ia < 0 || ib < 0) return;
    float A[3], B[3];
    Uv_Point(ia, A);
    Uv_Point(ib, B);
    float d[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    float L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    float tol = uv_run.xyztol;
    float e = 0.005f;
    if (tol > 0.005f * L) e = std::min(L > 0 ? tol / L : 0.4f, 0.4f);
    int k = 0;
    if (std::fabs(d[1]) > std::fabs(d[k])) k = 1;
    if (std::fabs(d[2]) > std::fabs(d[0]) && std::fabs(d[2]) > std::fabs(d[1])) k = 2;
    if (d[k] == 0) return;
    for (int32_t j = 1; j <= gen.nkno; ++j) {
        if (map(j) <= 0) continue;
        const float* q = xyz(j);
        float t = (B[k] - q[k]) / d[k];
        if (std::fabs((B[0] - q[0]) - t * d[0]) <= tol &&
            std::fabs((B[1] - q[1]) - t * d[1]) <= tol &&
            std::fabs((B[2] - q[2]) - t * d[2]) <= tol && t >= -e && t <= 1 + e) {
            int64_t o = *list + 5 * int64_t(*count);
            if (o + 5 > uv_mem.last) Uv_Message(9993, {o + 5});
            W(o).r = t;
            W(o + 1).r = q[0];
            W(o + 2).r = q[1];
            W(o + 3).r = q[2];
            W(o + 4).r = float(map(j)) + 0.01f;
            ++*count;
        }
    }
    if (*count >= 2) {
        int32_t zero = 0, five = 5, minus = -1;
        SORT_RECORDS(list, &zero, &five, count, &minus);
    }
}

// ---------------------------------------------------------------- the generation steps

void Gen_Boundaries(void) {
    Gen_Reset();
    RASTER_BOUNDARIES();
    NETSCW();
    SYSTEM_EXTENT();
}

void Gen_Positions(void) {
    int32_t zero = 0, one = 1, two = 2, three = 3;
    NETRAF(&zero);
    int32_t mark = Uv_Next_Free();
    for (int p = 1; p <= net.npos; ++p) {
        net.current_pos = p;
        int32_t user = NODE_NUMBER_LOOKUP(&p);
        std::string t = "Pos" + Uv_I(user, 4) + ": " + Uv_Pad(net.obj_name[p], 20);
        Uv_Status_Text(t);
        NETRAF(&one);
        POSITION_RESET();
        mark = Uv_Next_Free();
        NETHIL();
        NETLEF_RASTER_POINTS();
        NETDRE();
        XFLUSH();
        gen.nel[p] = gen.nel_cur;
        gen.npts[p] = gen.npt;
        gen.nbnd[p] = gen.npt - gen.nras - net.nfix[p];
        NETSCO();
        Uv_Release(mark);
        NETRAF(&two);
    }
    NETRAF(&three);
    Uv_Release(mark);
}

void Gen_Connect(void) {
    NETFE2();
    NETDC1();
    NETRAE();
}
