// Stress state and utilisation of 10^6 steel plate points of varied forces (membrane, bending,
// twisting and transverse shear), as the stress check of steel plates runs them per collective.
#include "vemoextr/members/steelplate.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

void BM_PlatePoints(benchmark::State& state)
{
    const int n = 1000000;
    std::vector<double> forces(8 * static_cast<size_t>(n));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> nf(-800, 800), qf(-200, 200), mf(-20, 20);
    for (int i = 0; i < n; ++i) {
        double* f = &forces[8 * static_cast<size_t>(i)];
        f[0] = nf(rng); f[1] = nf(rng); f[2] = nf(rng);
        f[3] = qf(rng); f[4] = qf(rng);
        f[5] = mf(rng); f[6] = mf(rng); f[7] = mf(rng);
    }
    const double limits[4] = {213.6, 213.6, 123.3, 213.6};
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            Plate_Stress_State s;
            Plate_Utilisation u;
            Calc_Plate_Stress_State(&forces[8 * static_cast<size_t>(i)], &s, 2.0);
            Calc_Plate_Utilisation(0x31c, limits, &s, &u);
            sum += u.U;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_PlatePoints)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
