// Speed of the generation: one plate position of about 1e4 elements, one position near the
// limit of points per position, and a system of many positions with about 1e5 elements; the
// number fields of the writers for the nodes of a net.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "../tests/gen_model.h"
#include "netutil.h"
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

} // namespace
