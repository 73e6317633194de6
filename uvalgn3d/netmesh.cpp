// The connected net of the generation, taken from the work array into the record the output
// writers read.
#include <cstring>
#include <string>

#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netout.h"
#include "units/units.h"

namespace {

void point_xyz(int32_t number, float* x) {
    int32_t i = FIND_LIST_INDEX(&number);
    x[0] = x[1] = x[2] = 0;
    if (i >= 0) Uv_Point(i, x);
}

} // namespace

void Uv_Mesh_From_Gen(Uv_Mesh& m) {
    m = Uv_Mesh();
    m.xyztol = uv_run.xyztol;
    m.elsize = net.elsize;
    m.nkno = gen.nkno;
    m.extent[0] = gen.sys_xmin;
    m.extent[1] = gen.sys_xmax;
    m.extent[2] = gen.sys_ymin;
    m.extent[3] = gen.sys_ymax;
    m.xyz.resize(3 * size_t(m.nkno));
    m.map.resize(size_t(m.nkno));
    m.node_thick.assign(size_t(m.nkno), 0.0f);
    m.node_regions.assign(4 * size_t(m.nkno), 0.0f);
    for (int32_t k = 0; k < m.nkno; ++k) {
        for (int i = 0; i < 3; ++i)
            m.xyz[3 * size_t(k) + i] = W(gen.node_xyz + 3 * int64_t(k) + i).r;
        m.map[size_t(k)] = W(gen.node_map + k).i;
        if (gen.node_thick > 0) m.node_thick[size_t(k)] = W(gen.node_thick + k).r;
        if (gen.node_bew > 0)
            for (int v = 0; v < 4; ++v)
                m.node_regions[4 * size_t(k) + v] = W(gen.node_bew + 4 * int64_t(k) + v).r;
    }
    // the element list before the merge: the positions' own corner nodes
    int32_t W5 = UV_ELEM_W;
    int32_t mark = Uv_Next_Free();
    int32_t own = 0;
    if (gen.nele > 0) {
        own = Uv_Alloc(W5 * gen.nele);
        int32_t back = -1;
        ELEREA(&own, &back);
    }
    // the element scratch copies have served their purpose once the writers hold the net
    int32_t drop = 3;
    ELEREA(&own, &drop);
    m.pos.resize(size_t(net.npos));
    for (int p = 1; p <= net.npos; ++p) {
        Uv_Mesh_Position& P = m.pos[size_t(p - 1)];
        P.name = net.obj_name[p];
        std::memcpy(P.plane, &W(net.local_sys + 12 * int64_t(p - 1)).r, sizeof P.plane);
        P.E = net.mat[1][p];
        P.mu = net.mat[2][p];
        P.alpha = net.mat[3][p];
        if (size_t(p) < gen.chain_start.size()) {
            int32_t cs = gen.chain_start[size_t(p)], len = gen.chain_len[size_t(p)];
            for (int32_t i = 0; i < len; ++i) {
                P.chain_code.push_back(W(cs + i).i);
                for (int c = 1; c <= 3; ++c)
                    P.chain_xyz.push_back(W(cs + c * len + i).r);
            }
        }
        P.first_node = gen.first_node[size_t(p)];
        P.node_count = gen.npts[size_t(p)];
        int32_t fe = gen.first_elem[size_t(p)];
        for (int32_t e = fe - 1; e < fe - 1 + gen.nel[size_t(p)]; ++e) {
            Uv_Mesh_Element el;
            int64_t w = gen.elem + int64_t(e) * W5;
            el.n = W(w).i;
            for (int k = 0; k < el.n && k < 4; ++k) {
                el.corner[k] = W(w + 1 + k).i;
                el.own[k] = own > 0 ? W(own + int64_t(e) * W5 + 1 + k).i : el.corner[k];
            }
            el.thick = gen.elem_thick > 0 ? W(gen.elem_thick + e).r : 0.0f;
            el.bed = gen.elem_bed > 0 ? W(gen.elem_bed + e).r : 0.0f;
            P.elems.push_back(el);
        }
    }
    Uv_Release(mark);
    m.lag = net.lag;
    m.lag2 = net.lag2;
    m.lines.resize(size_t(net.nstab));
    for (int32_t s = 0; s < net.nstab; ++s) {
        Uv_Mesh_Line& L = m.lines[size_t(s)];
        L.name = net.obj_name[net.npos + 1 + s];
        for (int i = 0; i < 17; ++i)
            L.rec[i] = W(net.beam_start + 17 * int64_t(s) + i).r;
        std::memcpy(L.plane, &W(net.local_sys + 12 * int64_t(net.npos + s)).r, sizeof L.plane);
        point_xyz(int32_t(L.rec[0] + 0.1f), L.a);
        point_xyz(int32_t(L.rec[1] + 0.1f), L.b);
    }
    // the fixed segments of the drawing scratch file (records 1 .. N1)
    if (net.fixseg_open == 1)
        for (int32_t r = 1; r <= net.fixseg_n1; ++r) {
            float rec[6];
            if (units::Read_Direct(UV_FIXSEG, r, "", {units::ref(rec, 6)}) != units::Ok) break;
            m.fixseg.insert(m.fixseg.end(), rec, rec + 6);
        }
    for (int32_t i = 0; i < 10 * gen.nsys_count; ++i)
        m.nsys.push_back(W(gen.nsys + i).r);
    for (int32_t r = 0; r < net.randbe_count; ++r) {
        int64_t w = net.randbe_start + 8 * int64_t(r);
        Uv_Line_Support s;
        s.p1 = W(w).i;
        s.p2 = W(w + 1).i;
        point_xyz(s.p1, s.a);
        point_xyz(s.p2, s.b);
        for (int c = 0; c < 6; ++c)
            s.k[c] = W(w + 2 + c).r;
        m.line_supports.push_back(s);
    }
    for (int32_t r = 0; r < net.lageru_count; ++r) {
        int64_t w = net.lageru_start + 7 * int64_t(r);
        Uv_Point_Support s;
        s.p = W(w).i;
        point_xyz(s.p, s.x);
        for (int c = 0; c < 6; ++c)
            s.k[c] = W(w + 1 + c).r;
        m.point_supports.push_back(s);
    }
}
