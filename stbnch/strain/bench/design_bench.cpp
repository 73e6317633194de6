// Ultimate-limit designs of a slab strip (unsymmetric and symmetric layers) and of a circle with
// rings of bars for random design forces.
#include "stbnch/strain/strainlimit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Times the limit-state solver on a fixed set of 256 random force pairs. design prepares one
// solver context and the loads before the timed loop, then cycles through the pairs, one design
// per iteration. The three registered benchmarks differ in section and design mode.
struct Loads {
    std::vector<double> N, M;
};

// Draws points in an ellipse around zero. The fixed seed repeats the same loads in each run, and
// the smallest size of 0.1 keeps pairs away from zero force.
Loads loads(double nScale, double mScale) {
    Loads l;
    std::mt19937 random(23);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI), size(0.1, 1.0);
    for (int i = 0; i < 256; i++) {
        const double a = angle(random), s = size(random);
        l.N.push_back(nScale * s * std::cos(a));
        l.M.push_back(mScale * s * std::sin(a));
    }
    return l;
}

void design(benchmark::State& state, bool circle, int mode) {
    StrainSolverContext c{};
    Init_Strain_Solver(&c);
    if (circle) {
        Set_Circle_Section(&c, 0.3, 0.0);
        // The ring values are set after the circle section, on the same initialised context.
        c.ringRadius = 0.25;
        c.innerRingRadius = 0.15;
        c.innerRingShare = 0.5;
    }
    const Loads l = circle ? loads(2000.0, 200.0) : loads(1000.0, 60.0);
    size_t i = 0, failed = 0;
    for (auto _ : state) {
        LayerDesignResult r{};
        const int code = Solve_Limit_Strain_State(&c, l.N[i], l.M[i], 0.0, mode, &r);
        if (code > 0) failed++;
        // Keeps the compiler from dropping a design whose result is not used.
        benchmark::DoNotOptimize(r.areaTotal);
        i = (i + 1) % l.N.size();
    }
    state.counters["designs/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // Share of iterations with a positive return code; a change here means the timings cover
    // different work.
    state.counters["failed"] = double(failed) / double(state.iterations());
}

void BM_StripUnsymmetric(benchmark::State& state) { design(state, false, 0); }
void BM_StripSymmetric(benchmark::State& state) { design(state, false, 1); }
void BM_CircleRings(benchmark::State& state) { design(state, true, 3); }

BENCHMARK(BM_StripUnsymmetric);
BENCHMARK(BM_StripSymmetric);
BENCHMARK(BM_CircleRings);

} // namespace
