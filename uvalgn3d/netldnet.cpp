// The net as the load routines see it, taken over from the net of the output side (node
// coordinates, node map, elements with areas, volumes and thicknesses, position planes, beams,
// node systems and the input points), and the load step of the driver.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "netcom.h"
#include "netload.h"
#include "units/units.h"
#include "netgen.h"
#include "netout.h"

namespace {

double polygon_area(const float (*c)[2], int n) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        a += double(c[i][0]) * c[j][1] - double(c[j][0]) * c[i][1];
    }
    return 0.5 * std::fabs(a);
}

// The net of the output side (filled after the generation and after restoring a saved net).
bool take_over_mesh(Uv_Load_Net& m, const Uv_Mesh& src) {
    if (src.nkno <= 0 || src.pos.empty()) return false;
    m = Uv_Load_Net();
    m.nfree = net.nfree;
    m.d3 = net.flag3d != 0;
    m.program = net.sys_kind;
    m.tol = src.xyztol > 0 ? src.xyztol : uv_run.xyztol;
    m.elsize = src.elsize > 0 ? src.elsize : 1.0f;
    m.plot_scale[0] = net.scl[0];
    m.plot_scale[1] = net.scl[1];
    m.xyz = src.xyz;
    m.xyz.resize(size_t(3) * size_t(src.nkno));
    m.alive.assign(size_t(src.nkno), 1);
    for (int32_t k = 1; k <= src.nkno && size_t(k) <= src.map.size(); ++k)
        m.alive[size_t(k - 1)] = src.map[size_t(k - 1)] == k;
    for (const Uv_Mesh_Position& P : src.pos) {
        Uv_Load_Position Q;
        std::memcpy(Q.sys, P.plane, sizeof Q.sys);
        // the position's plane is local z = 0: R3 . X + o3 = 0
        Q.plane[0] = P.plane[6], Q.plane[1] = P.plane[7], Q.plane[2] = P.plane[8],
        Q.plane[3] = P.plane[11];
        Q.E = P.E;
        Q.nel = int32_t(P.elems.size());
        int32_t p = int32_t(m.pos.size()) + 1;
        m.pos.push_back(Q);
        for (const Uv_Mesh_Element& e : P.elems) {
            Uv_Load_Element E;
            E.n = e.n;
            float c[4][2];
            for (int i = 0; i < 4; ++i)
                E.c[i] = e.corner[i];
            for (int i = 0; i < e.n && i < 4; ++i)
                Uv_Load_To_Plane(m, p, &m.xyz[size_t(3 * (e.corner[i] - 1))], c[i]);
            E.area = e.n >= 3 ? float(polygon_area(c, std::min(e.n, 4))) : 0;
            E.thick = e.thick;
            E.vol = E.area * e.thick;
            m.pos.back().area += E.area;
            m.pos.back().vol += E.vol;
            m.elem.push_back(E);
        }
    }
    m.nsys = src.nsys;
    for (int32_t i = 0; i < net.np; ++i) {
        m.pt_num.push_back(W(net.pt_num + i).i);
        m.pt_xyz.push_back(W(net.pt_x + i).r);
        m.pt_xyz.push_back(W(net.pt_y + i).r);
        m.pt_xyz.push_back(W(net.pt_z + i).r);
    }
    // the chains of this run's generation with its node lists (a run on the saved net restores
    // the chains but not the generation's node lists; its line loads take the nodes of the net)
    m.chains = gen.chain_start.size() > size_t(net.npos) && gen.nkno == src.nkno && gen.nkno > 0 &&
               gen.node_xyz > 0;
    Uv_Load_Net_Index(m);
    // beams: the nodes at their two end points
    int32_t nbeam = int32_t(src.lines.size()) - src.lag;
    for (int32_t b = 0; b < nbeam; ++b) {
        const Uv_Mesh_Line& L = src.lines[size_t(b)];
        Uv_Load_Beam B;
        B.a = Uv_Load_Node_At(m, L.a);
        B.b = Uv_Load_Node_At(m, L.b);
        std::memcpy(B.axes, L.plane, sizeof B.axes);
        m.beam.push_back(B);
    }
    return true;
}

// The net of a run without generation ("TESTEN"): the input points as its nodes, the positions
// in their planes without elements, the beams between their end points. A load reaches what
// of it lands on these nodes and beams; an area load finds no element.
void take_over_input(Uv_Load_Net& m) {
    m = Uv_Load_Net();
    m.nfree = net.nfree;
    m.d3 = net.flag3d != 0;
    m.program = net.sys_kind;
    m.tol = uv_run.xyztol;
    m.elsize = net.elsize > 0 ? net.elsize : 1.0f;
    m.plot_scale[0] = net.scl[0];
    m.plot_scale[1] = net.scl[1];
    for (int32_t i = 0; i < net.np; ++i) {
        m.pt_num.push_back(W(net.pt_num + i).i);
        for (int64_t c : {net.pt_x, net.pt_y, net.pt_z}) {
            m.pt_xyz.push_back(W(c + i).r);
            m.xyz.push_back(W(c + i).r);
        }
    }
    for (int32_t p = 1; p <= net.npos; ++p) {
        Uv_Load_Position Q;
        const float* P = &W(net.local_sys + 12 * int64_t(p - 1)).r;
        std::memcpy(Q.sys, P, sizeof Q.sys);
        Q.plane[0] = P[6], Q.plane[1] = P[7], Q.plane[2] = P[8], Q.plane[3] = P[11];
        Q.E = net.mat[1][p];
        m.pos.push_back(Q);
    }
    Uv_Load_Net_Index(m);
    for (int32_t s = 0; s < net.nstab - net.lag; ++s) {
        Uv_Load_Beam B;
        const int32_t a = int32_t(W(net.beam_start + 17 * int64_t(s)).r + 0.1f);
        const int32_t b = int32_t(W(net.beam_start + 17 * int64_t(s) + 1).r + 0.1f);
        B.a = Uv_Load_Point_Index(m, a) + 1;
        B.b = Uv_Load_Point_Index(m, b) + 1;
        std::memcpy(B.axes, &W(net.local_sys + 12 * int64_t(net.npos + s)).r, sizeof B.axes);
        m.beam.push_back(B);
    }
}

} // namespace

bool Uv_Load_Net_Ready() {
    if (uv_load_net.ready) return true;
    if (uv_run.test_run) {
        take_over_input(uv_load_net);
        return true;
    }
    return take_over_mesh(uv_load_net, uv_mesh);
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
