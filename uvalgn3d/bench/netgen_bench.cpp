// Speed of the generation: one plate position of about 1e4 elements, one position near the
// limit of points per position, and a system of many positions with about 1e5 elements; the
// nearest-point search by its grid index and by the scan; the number fields of the writers for
// the nodes of a net; the line points of the project information and its additional nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../tests/gen_model.h"
#include "netnum.h"
#include "netout.h"
#include "netutil.h"
#include "projinfo.h"
#include "units/units.h"
#include "vemolib.h"

namespace {

struct Bench_Folder {
    std::string path, old;
    Bench_Folder() {
        char buf[4096];
        old = getcwd(buf, sizeof buf) ? buf : ".";
        char tmpl[] = "/tmp/netgenbenchXXXXXX";
        path = mkdtemp(tmpl);
        if (chdir(path.c_str()) != 0) path.clear();
        Vemo_Set_Identifier("TEST");
        int32_t n = 99;
        FEHLE1(&n);
    }
    ~Bench_Folder() {
        int32_t end = -99;
        FEHLE1(&end);
        units::Close_All();
        if (chdir(old.c_str()) != 0) return;
        std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) return;
    }
};

// A square plate of side a with element size h.
void plate(Gen_Model& m, float a, float h) {
    m.elsize = h;
    m.add({Rect_Run(m, 0, 0, a, a)});
}

void run(benchmark::State& state, Gen_Model& m) {
    Bench_Folder f;
    int64_t elements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        m.build(16000000);
        state.ResumeTiming();
        m.generate();
        elements = gen.nele;
    }
    state.counters["elements"] = double(elements);
    // elements per second of generation time: constant when the generation grows linearly
    state.counters["elements_per_s"] =
        benchmark::Counter(double(elements), benchmark::Counter::kIsIterationInvariantRate);
}

// Plates of growing size: the time per element stays about the same.
void BM_Plate(benchmark::State& state) {
    Gen_Model m;
    plate(m, float(state.range(0)), 0.5f);
    run(state, m);
}
BENCHMARK(BM_Plate)->Arg(25)->Arg(50)->Arg(70)->Unit(benchmark::kMillisecond);

// About 22000 points in one position, just below the limit of the point addresses.
void BM_PlateNearPointLimit(benchmark::State& state) {
    Gen_Model m;
    plate(m, 74.0f, 0.5f);
    run(state, m);
}
BENCHMARK(BM_PlateNearPointLimit)->Unit(benchmark::kMillisecond);

// A strip of square positions sharing their edges; 10 x 10 m each with h = 0.2 m gives about
// 2500 elements per position.
void BM_ManyPositions(benchmark::State& state) {
    Gen_Model m;
    m.elsize = 0.2f;
    int n = static_cast<int>(state.range(0));
    for (int k = 0; k < n; ++k)
        m.add({Rect_Run(m, 10.0f * k, 0, 10.0f * (k + 1), 10.0f)});
    run(state, m);
}
BENCHMARK(BM_ManyPositions)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

// The nearest-point search over one fixed list of n points (a lattice of 0.25 m, every seventh
// number negative, as the input's point lists hold removed points; the examples' coordinate
// tolerance 0.015): the grid index against the scan of the whole list, 2000 places per
// iteration, every other one near a point, capture distances 0, 0.02 and 0.3. Arg: n, and 1
// for the index, 0 for the scan.
void BM_NearestPoint(benchmark::State& state) {
    const int32_t n = int32_t(state.range(0));
    const bool indexed = state.range(1) != 0;
    Gen_Model m;
    m.build(std::max<int64_t>(200000, 8 * int64_t(n)));
    uv_run.xyztol = 0.015f; // the examples' coordinate tolerance
    const int32_t nums = Uv_Alloc(n), coords = Uv_Alloc(3 * n);
    const int32_t side = std::max<int32_t>(1, int32_t(std::sqrt(double(n))));
    for (int32_t i = 0; i < n; ++i) {
        W(nums + i).i = i % 7 == 0 ? -(i + 1) : i + 1;
        W(coords + 3 * i).r = float(i % side) * 0.25f;
        W(coords + 3 * i + 1).r = float(i / side) * 0.25f;
        W(coords + 3 * i + 2).r = 0.0f;
    }
    const Uv_Point_Index index(nums, coords, n);
    const float extent = float(side) * 0.25f;
    uint32_t seed = 12345;
    auto rnd = [&]() {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 24);
    };
    int64_t searches = 0, found = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2000; ++k) {
            // every other place within the tolerance of a lattice point, the others anywhere
            float x = rnd() * (extent + 2) - 1, y = rnd() * (extent + 2) - 1, z = 0.0f;
            if (k % 2 == 0) {
                x = std::floor(rnd() * float(side)) * 0.25f + (rnd() - 0.5f) * 0.02f;
                y = std::floor(rnd() * float(side)) * 0.25f + (rnd() - 0.5f) * 0.02f;
            }
            float cap = k % 3 == 0 ? 0.0f : (k % 3 == 1 ? 0.02f : 0.3f);
            int32_t count = n;
            const int32_t p = indexed ? index.Find(x, y, z, cap)
                                      : FIND_POINT(&x, &y, &z, &nums, &coords, &count, &cap);
            found += p >= 0;
            benchmark::DoNotOptimize(p);
        }
        searches += 2000;
    }
    state.counters["found"] = double(found) / double(std::max<int64_t>(1, searches));
    state.counters["searches/s"] = benchmark::Counter(double(searches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NearestPoint)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The number fields of one node as the viewer file, the print list and the system data write
// them (E14.6, F7.2, I5 and the units' E15.7), for the nodes of a 256 x 256 grid of 4 m; the
// units' own formatted write of the E15.7 fields beside them.
void BM_NodeFields(benchmark::State& state) {
    const bool units_write = state.range(0) != 0;
    std::string row;
    int64_t fields = 0;
    for (auto _ : state) {
        for (int j = 0; j <= 256; ++j)
            for (int i = 0; i <= 256; ++i) {
                const float x = float(i) * (4.0f / 256), y = float(j) * (4.0f / 256);
                row.clear();
                if (units_write) {
                    std::string f;
                    units::Write_Internal(f, "(I7,3E15.7)", {units::val(int32_t(i)), units::val(x),
                                                             units::val(y), units::val(0.0f)});
                    row += f;
                } else {
                    Uv_I_Append(row, i, 7);
                    for (float v : {x, y, 0.0f})
                        Uv_Unit_E_Append(row, v, 15, 7);
                    for (double v : {double(x), double(y), 0.0, 0.2, 0.0})
                        Uv_E_Append(row, v, 14, 6);
                    for (double v : {double(x), double(y), 0.0})
                        Uv_Fx_Append(row, v, 7, 2);
                }
                benchmark::DoNotOptimize(row.data());
                fields += units_write ? 4 : 12;
            }
    }
    state.counters["fields/s"] = benchmark::Counter(double(fields), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NodeFields)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A square plate of n x n squares of 0.1 m, each two triangles, in eight strips of positions along
// x (the strips share their boundary nodes): a hinge line on each of the seven strip boundaries and
// a spring line along the edge y = 0 that a rigid line support holds, all of them joint lines.
Uv_Mesh Jointed_Plate(int n) {
    Uv_Mesh m;
    const float h = 0.1f, a = h * float(n);
    m.xyztol = 0.01f;
    m.elsize = h;
    m.nkno = (n + 1) * (n + 1);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            m.xyz.insert(m.xyz.end(), {h * float(i), h * float(j), 0.0f});
    for (int32_t k = 1; k <= m.nkno; ++k)
        m.map.push_back(k);
    m.node_thick.assign(size_t(m.nkno), 0.2f);
    const int strips = 8;
    for (int s = 0; s < strips; ++s) {
        const int i0 = n * s / strips, i1 = n * (s + 1) / strips;
        Uv_Mesh_Position p;
        p.name = "Streifen";
        p.plane[0] = p.plane[4] = p.plane[8] = 1;
        p.E = 3.0e7f;
        p.mu = 0.2f;
        const float x0 = h * float(i0), x1 = h * float(i1);
        const float corners[5][3] = {{x0, 0, 0}, {x1, 0, 0}, {x1, a, 0}, {x0, a, 0}, {x0, 0, 0}};
        for (const auto& c : corners) {
            p.chain_code.push_back(int32_t(p.chain_code.size()) + 1);
            p.chain_xyz.insert(p.chain_xyz.end(), c, c + 3);
        }
        p.chain_code.push_back(-2);
        p.chain_xyz.insert(p.chain_xyz.end(), {0, 0, 0});
        for (int j = 0; j < n; ++j)
            for (int i = i0; i < i1; ++i) {
                const int32_t k0 = j * (n + 1) + i + 1;
                const int32_t c[2][3] = {{k0, k0 + 1, k0 + n + 2}, {k0, k0 + n + 2, k0 + n + 1}};
                for (const auto& t : c) {
                    Uv_Mesh_Element e;
                    e.n = 3;
                    for (int k = 0; k < 3; ++k)
                        e.corner[k] = e.own[k] = t[k];
                    e.thick = 0.2f;
                    p.elems.push_back(e);
                }
            }
        m.pos.push_back(p);
    }
    auto joint = [&](float x0, float y0, float x1, float y1) {
        Uv_Mesh_Line l;
        l.name = "Gelenk";
        l.rec[0] = 1, l.rec[1] = 2, l.rec[10] = 999;
        l.a[0] = x0, l.a[1] = y0, l.b[0] = x1, l.b[1] = y1;
        m.lines.push_back(l);
    };
    for (int s = 1; s < strips; ++s) {
        const float x = h * float(n * s / strips);
        joint(x, 0, x, a);
    }
    joint(0, 0, a, 0);
    m.lag = m.lag2 = int32_t(m.lines.size());
    Uv_Line_Support edge;
    edge.p1 = 1, edge.p2 = 2;
    edge.b[0] = a;
    edge.k[2] = -1;
    m.line_supports.push_back(edge);
    return m;
}

// The system data of the jointed plate, without project information. Arg: n (2 n^2 elements).
void BM_JointedPlateSystemData(benchmark::State& state) {
    Bench_Folder f;
    const Uv_Mesh model = Jointed_Plate(int(state.range(0)));
    Project_Info_Release(Project_Info());
    Project_Info().read = 0;
    std::vector<int32_t> storage(size_t(1) << 20);
    int64_t elements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Uv_Mesh m = model;
        units::Close_All();
        Uv_Reset_State();
        std::memcpy(uv_run.base, "TESTXX", 6);
        std::memcpy(uv_run.ident, "TEST", 4);
        Uv_Memory_Over(storage.data(), int32_t(storage.size()));
        net.input_kind = 5;
        net.npos = int32_t(m.pos.size());
        net.nstab = int32_t(m.lines.size());
        net.lag = m.lag;
        net.lag2 = m.lag2;
        if (std::FILE* in = std::fopen("TESTXXUV.EIN", "w")) {
            std::fputs("ALLGEM\n1 1 1 5 0.5\n\n$STE\n12345.0\n", in);
            std::fclose(in);
        }
        units::Open_Spec in;
        in.file = "TESTXXUV.EIN";
        in.status = units::Status::Old;
        in.action = units::Action::Read;
        units::Open(UV_IN, in);
        for (auto [unit, name] : {std::pair<int, const char*>{UV_SYSDATA, "TESTXXUV.000"},
                                  std::pair<int, const char*>{UV_ERF, "TEST.ERF"},
                                  std::pair<int, const char*>{UV_SYSOLI, "TEST_SYS.OLI"}}) {
            units::Open_Spec s;
            s.file = name;
            s.status = units::Status::Replace;
            units::Open(unit, s);
        }
        state.ResumeTiming();
        Uv_Write_System_Data(m, UV_SYSDATA, UV_IN);
        state.PauseTiming();
        units::Close_All();
        elements = m.elements();
        state.ResumeTiming();
    }
    // the run writes no message: the protocol stays empty
    long protocol = -1;
    if (std::FILE* e = std::fopen("TEST.ERF", "r")) {
        std::fseek(e, 0, SEEK_END);
        protocol = std::ftell(e);
        std::fclose(e);
    }
    state.counters["protocol_bytes"] = double(protocol);
    state.counters["elements"] = double(elements);
    state.counters["elements_per_s"] =
        benchmark::Counter(double(elements), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JointedPlateSystemData)->Arg(71)->Arg(224)->Unit(benchmark::kMillisecond);

} // namespace

// The project information of n lines of 20 points each (a raster of points numbered by rows,
// every line a hinge side of one position): linking the lines to their points through the
// index of the running numbers, the ends and the additional node numbers (Arg 0), and the
// coordinates of every additional node asked one by one, as the writers of the net ask them
// (Arg 1). Arg: n.
void BM_LineNodes(benchmark::State& state) {
    const int32_t lines = int32_t(state.range(0));
    const bool coordinates = state.range(1) != 0;
    constexpr int32_t per_line = 20;
    ProjectInfo& pi = Project_Info();
    Project_Info_Release(pi);
    std::vector<std::unique_ptr<ProjectPoint>> points;
    std::vector<std::unique_ptr<ProjectLine>> owned_lines;
    ProjectPosition position;
    position.head = {1, 1, "P1"};
    pi.positions.push_back(&position);
    for (int32_t l = 0; l < lines; ++l) {
        auto line = std::make_unique<ProjectLine>();
        line->head = {l + 1, l + 1, "L"};
        for (int32_t k = 0; k < per_line; ++k) {
            auto p = std::make_unique<ProjectPoint>();
            const int32_t run = l * per_line + k + 1;
            p->head = {run, run, "P"};
            p->values.r = {double(k) * 0.5, double(l) * 0.5, 0.0};
            p->values.i = {0, 0, 0, 0};
            line->point_runs.push_back(run);
            pi.points.push_back(p.get());
            points.push_back(std::move(p));
        }
        LineSide side;
        side.values.i = {3, 1, 0, 0, 0};
        side.values.r.assign(7, 0.0);
        line->sides.push_back(side);
        pi.lines.push_back(line.get());
        owned_lines.push_back(std::move(line));
    }
    pi.read = 1;
    Project_Info_Relink(pi);
    const int32_t extra = Project_Extra_Node_Count();
    int64_t done = 0;
    for (auto _ : state) {
        if (coordinates) {
            double xyz[3];
            for (int32_t k = 1; k <= extra; ++k) {
                benchmark::DoNotOptimize(Project_Extra_Node_Point(pi.node_base + k, xyz));
                ++done;
            }
        } else {
            Project_Info_Relink(pi);
            done += int64_t(lines) * per_line;
        }
    }
    state.counters["extra nodes"] = double(extra);
    state.counters[coordinates ? "queries/s" : "line points/s"] =
        benchmark::Counter(double(done), benchmark::Counter::kIsRate);
    Project_Info_Release(pi);
}
BENCHMARK(BM_LineNodes)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);
