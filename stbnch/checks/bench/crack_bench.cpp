// Crack-width designs of a slab strip 100 x 30 cm from no reinforcement (direct method, EN 1992-1-1
// recommended values) for moments between 20 and 80 kNm: 10^4 designs per run.
#include "stbnch/tests/sectset.h"
#include "stbnch/checks/riss.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void crack_designs(benchmark::State& state) {
    SectSet s;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> moment(20.0, 80.0);
    std::vector<double> M(10000);
    for (double& m : M) m = moment(random);
    size_t failed = 0;
    for (auto _ : state) {
        for (double m : M) {
            Crack_Record r;
            Reset_Crack_Record(&r);
            r.M = m;
            r.b = 100, r.h = 30, r.d1_a = r.d1_b = 5, r.c_a = r.c_b = 3;
            r.norm = &s.set;
            r.method = RISS_DIRECT;
            r.min_load_kind = 2;
            r.kzt = r.kzt0 = 1;
            r.w_a = r.w_b = 0.3;
            r.ds_a = r.ds_b = 12;
            if (CrackWidthCheck(&r) != 0) ++failed;
            benchmark::DoNotOptimize(r.As_a);
        }
    }
    state.counters["failed"] = static_cast<double>(failed);
}

} // namespace

BENCHMARK(crack_designs)->Unit(benchmark::kMillisecond);
