// Return file UV.RET: the working state at the end of a generation, and its restore by a later
// run that takes over the saved net instead of meshing again.
//
// Eleven unformatted records. Records 1 to 6 hold the load-case tables, the working reals, the
// plot and view parameters with the allocation mark, the texts and the file name; records 7 to
// 10 the general data, the nodes, the positions with their elements and the line objects with
// supports and node systems; record 11 the used part of the work array.
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "h89xlib/o89xx.h"
#include "i0060.h"
#include "netcom.h"
#include "netgen.h"
#include "netinp.h"
#include "netout.h"
#include "netutil.h"
#include "projinfo.h"
#include "rtl.h"
#include "runfiles.h"
#include "units/units.h"
#include "vemowin/core.h"
#include "xgrsys.h"

namespace {

// 32-bit words as little-endian bytes at p.
void put_words(char* p, const void* words, size_t n) {
    if (n == 0) return; // an empty list may have no storage
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, words, 4 * n);
    } else {
        const unsigned char* w = static_cast<const unsigned char*>(words);
        for (size_t k = 0; k < n; ++k)
            for (int j = 0; j < 4; ++j)
                p[4 * k + size_t(j)] = char(w[4 * k + 3 - size_t(j)]);
    }
}

struct Pack {
    std::string b;
    void i(int32_t v) {
        char c[4];
        for (int k = 0; k < 4; ++k)
            c[k] = char(uint32_t(v) >> (8 * k));
        b.append(c, 4);
    }
    void r(float v) {
        int32_t w;
        std::memcpy(&w, &v, 4);
        i(w);
    }
    void t(std::string_view s, size_t n) { b += Uv_Pad(s, n); }
    // n words at once (the node and element lists of the large nets)
    void words(const void* v, size_t n) {
        const size_t at = b.size();
        b.resize(at + 4 * n);
        put_words(b.data() + at, v, n);
    }
    void rs(const float* v, size_t n) {
        static_assert(sizeof(float) == 4);
        words(v, n);
    }
    void is(const int32_t* v, size_t n) { words(v, n); }
};

// Reading back: every value is taken only when the record still holds it; a short or damaged
// record ends the run with a message instead of restoring a half state.
struct Unpack {
    std::string b;
    size_t at = 0;
    int record = 0;
    void need(size_t n) {
        if (at + n > b.size())
            Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                                  "digt, Satz " +
                                      std::to_string(record)); // beschädigt
    }
    int32_t i() {
        need(4);
        uint32_t u = 0;
        for (int k = 0; k < 4; ++k)
            u |= uint32_t(uint8_t(b[at + k])) << (8 * k);
        at += 4;
        return int32_t(u);
    }
    float r() {
        int32_t w = i();
        float v;
        std::memcpy(&v, &w, 4);
        return v;
    }
    std::string t(size_t n) {
        need(n);
        std::string s = b.substr(at, n);
        at += n;
        return s;
    }
    void rs(float* v, size_t n) {
        for (size_t k = 0; k < n; ++k)
            v[k] = r();
    }
    void is(int32_t* v, size_t n) {
        for (size_t k = 0; k < n; ++k)
            v[k] = i();
    }
    // a count that must fit the rest of the record at the given bytes per entry
    size_t count(size_t bytes_each) {
        int32_t n = i();
        if (n < 0 || size_t(n) * bytes_each > b.size() - at)
            Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                                  "digt, Satz " +
                                      std::to_string(record));
        return size_t(n);
    }
};

FILE* ret_file = nullptr;

// The plot state that the pages of the load step start from: the page parameters as the
// system plots left them (the scales second and third) and the window of the model extent.
constexpr int kPlotReals = 30, kPlotInts = 20;
void plot_reals(float* v, bool write) {
    Plot_Params& q = plot_params;
    Uv_Plot_Window& w = uv_plot_window;
    float* f[] = {&q.xmax,   &q.xscale,  &q.yscale,  &q.ymax,    &q.margin[0], &q.margin[1],
                  &q.margin[2], &q.left, &q.xmin,    &q.ymin,    &q.xextent,   &q.yextent,
                  &q.xcm,    &q.ycm,     &q.width,   &q.height,  &q.xoffset,   &q.yoffset,
                  &q.xdiv,   &q.ydiv,    &w.x0,      &w.y0,      &w.x1,        &w.y1,
                  &w.sx,     &w.sy};
    static_assert(sizeof f / sizeof f[0] <= kPlotReals);
    for (size_t k = 0; k < sizeof f / sizeof f[0]; ++k) {
        if (write) v[k] = *f[k];
        else *f[k] = v[k];
    }
}

void put(const Pack& p) {
    unsigned char len[4];
    uint32_t n = uint32_t(p.b.size());
    for (int k = 0; k < 4; ++k)
        len[k] = static_cast<unsigned char>(n >> (8 * k));
    bool ok = std::fwrite(len, 1, 4, ret_file) == 4 &&
              std::fwrite(p.b.data(), 1, p.b.size(), ret_file) == p.b.size() &&
              std::fwrite(len, 1, 4, ret_file) == 4;
    if (!ok) Uv_Message(2050, {6});
}

// One record, its two length marks checked against each other and the file.
void get(Unpack& u, int record, int64_t file_size) {
    u = Unpack();
    u.record = record;
    unsigned char len[4], len2[4];
    auto fail = [&] {
        Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                              "digt, Satz " +
                                  std::to_string(record)); // beschädigt
    };
    if (std::fread(len, 1, 4, ret_file) != 4) fail();
    uint32_t n = 0;
    for (int k = 0; k < 4; ++k)
        n |= uint32_t(len[k]) << (8 * k);
    long at = std::ftell(ret_file);
    if (at < 0 || int64_t(n) > file_size - at - 4) fail();
    u.b.resize(n);
    if (n > 0 && std::fread(u.b.data(), 1, n, ret_file) != n) fail();
    if (std::fread(len2, 1, 4, ret_file) != 4 || std::memcmp(len, len2, 4) != 0) fail();
}

} // namespace

extern "C" void NETRET1(void) {
    Uv_Mesh& m = uv_mesh;
    const std::string name = Run_Result_Path(Uv_Base_File("UV.RET").c_str(), Run_Check_None);
    ret_file = plat::Fopen(name, "wb");
    if (!ret_file) Uv_Message(2050, {2});
    Uv_Bulk_Buffer(ret_file, name);
    const ProjectInfo& pi = Project_Info();
    Pack p;
    // 1., 2. load cases
    p.is(net.lc_num + 1, 1000);
    p.is(net.lc_flag + 1, 1000);
    p.i(0);
    put(p);
    p = Pack();
    for (int k = 1; k <= 1000; ++k)
        p.t(net.lc_name[k][0] ? net.lc_name[k] : "xx", 20);
    put(p);
    // 3. working values of the drawings and load tables
    p = Pack();
    for (int k = 0; k < 1021; ++k)
        p.r(0);
    put(p);
    // 4. plot parameters, view, allocation mark
    p = Pack();
    {
        float v[kPlotReals] = {};
        plot_reals(v, true);
        p.rs(v, kPlotReals);
        // the page's last field, 30, the work-array lists that the plots of the load step
        // read (position systems, plane equations, variable thicknesses, the input points, the
        // beam list) and the plot options of the input (axes of the pages)
        const int32_t c[kPlotInts] = {plot_params.last, 30,          net.local_sys,
                                      net.plane_eq,     net.var_thick, net.plot_opt[0],
                                      net.plot_opt[1],  net.np,        net.pt_num,
                                      net.pt_x,         net.pt_y,      net.pt_z,
                                      net.beam_start};
        p.is(c, kPlotInts);
    }
    p.rs(net.eye, 3);
    p.rs(net.ang, 3);
    p.rs(net.scl, 3);
    p.rs(net.off, 3);
    p.i(int32_t(uv_mem.ifrei));
    p.i(2);
    p.rs(net.view_angles, 2);
    put(p);
    // 5., 6. texts and the file name
    p = Pack();
    p.t(pi.text2, 80);
    p.t(net.current_title, 30);
    p.t(pi.text1, 48);
    put(p);
    p = Pack();
    p.t(name, 32);
    put(p);
    // 7. general data of the system
    p = Pack();
    for (int32_t v : {net.calc_mode, net.input_kind, net.input_kind5, net.dynamic,
                      net.dyn_values[0], net.dyn_values[1], net.lc_word, net.plot_device, net.npos,
                      net.nstab, net.lag, net.lag2, net.bauzu})
        p.i(v);
    p.rs(net.bauzu_p, 3);
    p.rs(net.bauzu_n, 3);
    p.r(m.xyztol);
    p.r(m.elsize);
    p.r(net.subgrade);
    put(p);
    // 8. nodes
    p = Pack();
    p.i(m.nkno);
    p.rs(m.xyz.data(), m.xyz.size());
    p.is(m.map.data(), m.map.size());
    p.rs(m.node_thick.data(), m.node_thick.size());
    // the four region values of every node slot (zeros when the net has none)
    std::vector<float> regions(m.node_regions);
    regions.resize(4 * size_t(m.nkno), 0.0f);
    p.rs(regions.data(), regions.size());
    put(p);
    // 9. positions with their boundary chains and elements
    p = Pack();
    p.i(int32_t(m.pos.size()));
    for (const Uv_Mesh_Position& P : m.pos) {
        p.t(P.name, 20);
        p.rs(P.plane, 12);
        p.r(P.E);
        p.r(P.mu);
        p.r(P.alpha);
        p.i(P.first_node);
        p.i(P.node_count);
        p.i(int32_t(P.chain_code.size()));
        p.is(P.chain_code.data(), P.chain_code.size());
        p.rs(P.chain_xyz.data(), P.chain_xyz.size());
        p.i(int32_t(P.elems.size()));
        for (const Uv_Mesh_Element& e : P.elems) {
            p.i(e.n);
            p.is(e.corner, 4);
            p.is(e.own, 4);
            p.r(e.thick);
            p.r(e.bed);
        }
    }
    // the boundary chains of the positions in the work array (record 11), which the outlines
    // of the plots walk
    p.i(int32_t(gen.chain_start.size()));
    for (size_t k = 0; k < gen.chain_start.size(); ++k) {
        p.i(gen.chain_start[k]);
        p.i(k < gen.chain_len.size() ? gen.chain_len[k] : 0);
    }
    put(p);
    // 10. line objects, supports and node systems
    p = Pack();
    p.i(int32_t(m.lines.size()));
    p.i(m.lag);
    p.i(m.lag2);
    for (const Uv_Mesh_Line& L : m.lines) {
        p.t(L.name, 20);
        p.rs(L.rec, 17);
        p.rs(L.plane, 12);
        p.rs(L.a, 3);
        p.rs(L.b, 3);
    }
    p.i(int32_t(m.line_supports.size()));
    for (const Uv_Line_Support& s : m.line_supports) {
        p.i(s.p1);
        p.i(s.p2);
        p.rs(s.a, 3);
        p.rs(s.b, 3);
        p.rs(s.k, 6);
    }
    p.i(int32_t(m.point_supports.size()));
    for (const Uv_Point_Support& s : m.point_supports) {
        p.i(s.p);
        p.rs(s.x, 3);
        p.rs(s.k, 6);
    }
    p.i(int32_t(m.nsys.size() / 10));
    p.rs(m.nsys.data(), m.nsys.size());
    p.i(int32_t(m.fixseg.size() / 6));
    p.rs(m.fixseg.data(), m.fixseg.size());
    put(p);
    // 11. the used part of the work array
    int64_t first = uv_mem.ianf / 4 + 1, last = (uv_mem.ifrei + 3) / 4;
    Uv_Console(Uv_F(" NETRET: ranf,rend %lld %lld", (long long)first, (long long)last));
    p = Pack();
    static_assert(sizeof(Uv_Word) == 4);
    if (last >= first) p.words(&W(first), size_t(last - first + 1));
    put(p);
    if (Uv_Bulk_Close(ret_file) != 0) Uv_Message(2050, {6});
    ret_file = nullptr;
}

extern "C" void NETIIN1(void) {
    Uv_Mesh& m = uv_mesh;
    std::string name = Uv_Base_File("UV.RET");
    if (!plat::File_Exists(name)) Uv_Message(1450);
    ret_file = plat::Fopen(name, "rb");
    if (!ret_file) Uv_Message(1450);
    std::fseek(ret_file, 0, SEEK_END);
    int64_t size = std::ftell(ret_file);
    std::fseek(ret_file, 0, SEEK_SET);
    Unpack u;
    get(u, 1, size);
    u.is(net.lc_num + 1, 1000);
    u.is(net.lc_flag + 1, 1000);
    u.i();
    get(u, 2, size);
    for (int k = 1; k <= 1000; ++k) {
        std::string t = Uv_Trim(u.t(20));
        if (t == "xx") t.clear();
        std::memset(net.lc_name[k], 0, sizeof net.lc_name[k]);
        std::memcpy(net.lc_name[k], t.data(), std::min<size_t>(t.size(), 20));
    }
    get(u, 3, size);
    get(u, 4, size);
    float plot_v[kPlotReals];
    u.rs(plot_v, kPlotReals);
    int32_t plot_c[kPlotInts];
    u.is(plot_c, kPlotInts);
    u.rs(net.eye, 3);
    u.rs(net.ang, 3);
    u.rs(net.scl, 3);
    u.rs(net.off, 3);
    int64_t ifrei = u.i();
    u.i();
    u.rs(net.view_angles, 2);
    Uv_View_Changed(); // the plots of the load step project with the saved view
    get(u, 5, size);
    get(u, 6, size);
    get(u, 7, size);
    for (int* v : {&net.calc_mode, &net.input_kind, &net.input_kind5, &net.dynamic,
                   &net.dyn_values[0], &net.dyn_values[1], &net.lc_word, &net.plot_device,
                   &net.npos, &net.nstab, &net.lag, &net.lag2, &net.bauzu})
        *v = u.i();
    if (net.npos < 0 || net.npos > UV_MAXPOS || net.nstab < 0 || net.lag < 0 || net.lag2 < 0 ||
        net.lag > net.nstab || net.lag2 > net.lag)
        Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                              "digt, Satz 7");
    u.rs(net.bauzu_p, 3);
    u.rs(net.bauzu_n, 3);
    m = Uv_Mesh();
    m.xyztol = u.r();
    m.elsize = u.r();
    net.subgrade = u.r();
    uv_run.xyztol = m.xyztol;
    net.elsize = m.elsize;
    get(u, 8, size);
    m.nkno = int32_t(u.count(12));
    m.xyz.resize(3 * size_t(m.nkno));
    u.rs(m.xyz.data(), m.xyz.size());
    m.map.resize(size_t(m.nkno));
    u.is(m.map.data(), m.map.size());
    m.node_thick.resize(size_t(m.nkno));
    u.rs(m.node_thick.data(), m.node_thick.size());
    // the region values; a file saved without them gives zeros
    m.node_regions.assign(4 * size_t(m.nkno), 0.0f);
    if (u.b.size() - u.at >= 16 * size_t(m.nkno)) u.rs(m.node_regions.data(), m.node_regions.size());
    auto bad_node = [&](int32_t k) { return k < -m.nkno || k > m.nkno || k == 0; };
    for (int32_t k : m.map)
        if (bad_node(k))
            Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                                  "digt, Satz 8");
    get(u, 9, size);
    m.pos.resize(u.count(4));
    for (Uv_Mesh_Position& P : m.pos) {
        P.name = Uv_Trim(u.t(20));
        u.rs(P.plane, 12);
        P.E = u.r();
        P.mu = u.r();
        P.alpha = u.r();
        P.first_node = u.i();
        P.node_count = u.i();
        P.chain_code.resize(u.count(16));
        u.is(P.chain_code.data(), P.chain_code.size());
        P.chain_xyz.resize(3 * P.chain_code.size());
        u.rs(P.chain_xyz.data(), P.chain_xyz.size());
        P.elems.resize(u.count(44));
        for (Uv_Mesh_Element& e : P.elems) {
            e.n = u.i();
            u.is(e.corner, 4);
            u.is(e.own, 4);
            e.thick = u.r();
            e.bed = u.r();
            bool ok = e.n >= 3 && e.n <= 4;
            for (int c = 0; c < e.n && ok; ++c)
                ok = e.corner[c] >= 1 && e.corner[c] <= m.nkno;
            if (!ok)
                Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                                      "digt, Satz 9");
        }
        if (P.first_node < 1 || P.node_count < 0 ||
            P.first_node - 1 + int64_t(P.node_count) > m.nkno)
            Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                                  "digt, Satz 9");
    }
    // the chain table; a file saved without it gives none
    std::vector<int32_t> chain_start(u.at < u.b.size() ? u.count(8) : 0),
        chain_len(chain_start.size());
    for (size_t k = 0; k < chain_start.size(); ++k) {
        chain_start[k] = u.i();
        chain_len[k] = u.i();
    }
    get(u, 10, size);
    m.lines.resize(u.count(4));
    m.lag = u.i();
    m.lag2 = u.i();
    for (Uv_Mesh_Line& L : m.lines) {
        L.name = Uv_Trim(u.t(20));
        u.rs(L.rec, 17);
        u.rs(L.plane, 12);
        u.rs(L.a, 3);
        u.rs(L.b, 3);
    }
    m.line_supports.resize(u.count(4));
    for (Uv_Line_Support& s : m.line_supports) {
        s.p1 = u.i();
        s.p2 = u.i();
        u.rs(s.a, 3);
        u.rs(s.b, 3);
        u.rs(s.k, 6);
    }
    m.point_supports.resize(u.count(4));
    for (Uv_Point_Support& s : m.point_supports) {
        s.p = u.i();
        u.rs(s.x, 3);
        u.rs(s.k, 6);
    }
    m.nsys.resize(10 * u.count(40));
    u.rs(m.nsys.data(), m.nsys.size());
    m.fixseg.resize(6 * u.count(24));
    u.rs(m.fixseg.data(), m.fixseg.size());
    // 11. the work array up to the restored mark
    get(u, 11, size);
    Uv_Check_Restore(ifrei);
    int64_t first = uv_mem.ianf / 4 + 1, last = (ifrei + 3) / 4;
    if (int64_t(u.b.size()) != 4 * std::max<int64_t>(0, last - first + 1))
        Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                              "digt, Satz 11");
    for (int64_t w = first; w <= last; ++w)
        W(w).i = u.i();
    uv_mem.ifrei = ifrei;
    // Lists in the work array must lie in its restored part.
    auto inside = [&](int64_t start, int64_t words) {
        return words <= 0 || start == 0 || (start >= first && start + words - 1 <= last);
    };
    const int64_t np = plot_c[7];
    bool lists = inside(plot_c[2], 12 * (int64_t(net.npos) + net.nstab)) &&
                 inside(plot_c[3], 4 * int64_t(net.npos)) &&
                 inside(plot_c[4], 6 * int64_t(net.npos)) && np >= 0 && inside(plot_c[8], np) &&
                 inside(plot_c[9], np) && inside(plot_c[10], np) && inside(plot_c[11], np) &&
                 inside(plot_c[12], 17 * std::max<int64_t>(0, int64_t(net.nstab) - net.lag));
    for (size_t k = 0; k < chain_start.size() && lists; ++k)
        lists = chain_len[k] >= 0 && inside(chain_start[k], 4 * int64_t(chain_len[k]));
    if (!lists)
        Uv_Message_Text(2051, "Sicherungsdatei UV.RET besch\x84"
                              "digt, Satz 9");
    plot_reals(plot_v, false);
    plot_params.last = plot_c[0];
    net.local_sys = plot_c[2];
    net.plane_eq = plot_c[3];
    net.var_thick = plot_c[4];
    net.plot_opt[0] = plot_c[5];
    net.plot_opt[1] = plot_c[6];
    net.np = plot_c[7];
    net.pt_num = plot_c[8];
    net.pt_x = plot_c[9];
    net.pt_y = plot_c[10];
    net.pt_z = plot_c[11];
    net.beam_start = plot_c[12];
    Uv_Point_List_Changed();
    gen.chain_start = std::move(chain_start);
    gen.chain_len = std::move(chain_len);
    Uv_Bulk_Close(ret_file);
    ret_file = nullptr;
}
