// Simply supported square plate of n x n quadrilaterals: assembly, blocked factorisation and
// solution, with all worker threads and with one.
#include <benchmark/benchmark.h>

#include "../tests/sky_plate.h"

namespace {

void Plate_Solve(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Block_Solver_Threads(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, n, 0);
        state.ResumeTiming();
        Sky_Factor(p.K);
        std::vector<std::vector<double>> rhs{p.load};
        Sky_Solve(p.K, rhs);
        benchmark::DoNotOptimize(rhs[0].data());
        state.counters["equations"] = p.K.neq;
        state.counters["profile"] = static_cast<double>(p.K.values[0].size());
    }
    Block_Solver_Threads(0);
}
BENCHMARK(Plate_Solve)
    ->Args({64, 0})
    ->Args({128, 0})
    ->Args({256, 0})
    ->Args({64, 1})
    ->Args({128, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same factorisation cut into blocks of about 4 million reals.
void Plate_Solve_Blocks(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, n, 4000000);
        state.ResumeTiming();
        Sky_Factor(p.K);
        std::vector<std::vector<double>> rhs{p.load};
        Sky_Solve(p.K, rhs);
        benchmark::DoNotOptimize(rhs[0].data());
        state.counters["blocks"] = static_cast<double>(p.K.values.size());
    }
}
BENCHMARK(Plate_Solve_Blocks)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
