// Ultimate design of the generation-21 member section over 20 force sets (N -1000..0 kN, My
// 0..150 kNm, Mz 0..60 kNm) on the prepared 30 x 50 with four corner bars: one run of the set
// loop per iteration.
#include "stbnch/gen21/tests/memberset.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_CheckForceSets21(benchmark::State& state) {
    Member m({{1.0, 0, 0, 0}}, 1);
    Calc21_Record& r = m.s.r;
    const int n = 20;
    Alloc_Calc21_Data(&r.main_list.sets, n);
    Alloc_Calc21_Results(&r.results, n);
    r.main_list.count = n;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> N(-1000, 0), My(0, 150), Mz(0, 60);
    for (int i = 0; i < n; i++) {
        Calc21_Force_Set& s = r.main_list.sets[i];
        s.v[0] = 1.0, s.v[1] = N(random), s.v[2] = My(random), s.v[3] = Mz(random);
    }
    if (m.Prepare() != 0) {
        state.SkipWithError("preparation failed");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(m.Run());
    double total = 0;
    for (int i = 0; i < r.layer_count; i++) total += r.summary[i][0];
    state.counters["area"] = total;
}
BENCHMARK(BM_CheckForceSets21)->Unit(benchmark::kMillisecond);

} // namespace
