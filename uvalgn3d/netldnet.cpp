// The net as the load routines see it, taken over from the generation (node coordinates, node
// map, element list with areas, volumes and thicknesses, position planes, beams, node systems
// and the input points), and the load step of the driver.
#include <cstring>

#include "netcom.h"
#include "netload.h"
#include "units/units.h"
#if __has_include("netgen.h")
#include "netgen.h"
#define UV_HAVE_GENERATION 1
#endif

namespace {

bool take_over_generation(Uv_Load_Net& m) {
#ifdef UV_HAVE_GENERATION
    if (gen.nkno <= 0 || gen.node_xyz == 0 || gen.elem == 0) return false;
    m = Uv_Load_Net();
    m.nfree = net.nfree;
    m.d3 = net.flag3d != 0;
    m.program = net.sys_kind;
    m.tol = uv_run.xyztol;
    m.elsize = net.elsize > 0 ? net.elsize : 1.0f;
    m.plot_scale[0] = net.scl[0];
    m.plot_scale[1] = net.scl[1];
    m.xyz.resize(size_t(3) * size_t(gen.nkno));
    m.alive.resize(size_t(gen.nkno));
    for (int32_t k = 1; k <= gen.nkno; ++k) {
        for (int c = 0; c < 3; ++c)
            m.xyz[size_t(3 * (k - 1) + c)] = W(gen.node_xyz + 3 * (k - 1) + c).r;
        m.alive[size_t(k - 1)] = gen.node_map == 0 || W(gen.node_map + k - 1).i == k;
    }
    m.elem.resize(size_t(gen.nele));
    for (int32_t e = 0; e < gen.nele; ++e) {
        Uv_Load_Element& E = m.elem[size_t(e)];
        int64_t w = gen.elem + int64_t(e) * UV_ELEM_W;
        E.n = W(w).i;
        for (int i = 0; i < 4; ++i)
            E.c[i] = W(w + 1 + i).i;
        if (gen.elem_area) E.area = W(gen.elem_area + e).r;
        if (gen.elem_vol) E.vol = W(gen.elem_vol + e).r;
        if (gen.elem_thick) E.thick = W(gen.elem_thick + e).r;
    }
    m.pos.resize(size_t(net.npos));
    for (int32_t p = 1; p <= net.npos; ++p) {
        Uv_Load_Position& P = m.pos[size_t(p - 1)];
        for (int i = 0; i < 12 && net.local_sys; ++i)
            P.sys[i] = W(net.local_sys + 12 * (p - 1) + i).r;
        for (int i = 0; i < 4 && net.plane_eq; ++i)
            P.plane[i] = W(net.plane_eq + 4 * (p - 1) + i).r;
        P.nel = size_t(p) < gen.nel.size() ? gen.nel[size_t(p)] : 0;
        if (size_t(p) < gen.pos_area_sum.size()) P.area = gen.pos_area_sum[size_t(p)];
        if (size_t(p) < gen.pos_vol_sum.size()) P.vol = gen.pos_vol_sum[size_t(p)];
        P.E = net.mat[1][p];
    }
    int32_t nbeam = net.nstab - net.lag;
    for (int32_t b = 0; b < nbeam && size_t(2 * b + 1) < gen.beam_nodes.size(); ++b) {
        Uv_Load_Beam B;
        B.a = gen.beam_nodes[size_t(2 * b)];
        B.b = gen.beam_nodes[size_t(2 * b + 1)];
        for (int i = 0; i < 12 && net.local_sys; ++i)
            B.axes[i] = W(net.local_sys + 12 * (net.npos + b) + i).r;
        m.beam.push_back(B);
    }
    for (int32_t s = 0; s < gen.nsys_count && gen.nsys; ++s)
        for (int i = 0; i < 10; ++i)
            m.nsys.push_back(W(gen.nsys + 10 * s + i).r);
    for (int32_t i = 0; i < net.np; ++i) {
        m.pt_num.push_back(W(net.pt_num + i).i);
        m.pt_xyz.push_back(W(net.pt_x + i).r);
        m.pt_xyz.push_back(W(net.pt_y + i).r);
        m.pt_xyz.push_back(W(net.pt_z + i).r);
    }
    m.chains = gen.chain_start.size() > size_t(net.npos);
    Uv_Load_Net_Index(m);
    return true;
#else
    (void)m;
    return false;
#endif
}

} // namespace

bool Uv_Load_Net_Ready() {
    if (uv_load_net.ready) return true;
    return take_over_generation(uv_load_net);
}

void Uv_Load_Step() {
    // Loads need the net and the open system data they are appended to.
    if (!units::Is_Open(UV_SYSDATA) || !Uv_Load_Net_Ready()) return;
    uv_load.unit = UV_SYSDATA;
    if (net.dynamic) {
        NETLDY();
        return;
    }
    int32_t found = 0;
    NETLEF(&found);
    if (!found) NETLIN();
}
