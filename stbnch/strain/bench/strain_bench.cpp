// Strain states and capacity factors of a slab strip and a 64-strip circle for random forces
// inside the capacity.
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainiter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Times two solver calls, the strain state for given forces and the search for the capacity
// factor. make builds a rectangle or circle with its bars and uses the capacity solver itself to
// find 64 load cases that the section can carry. Both benchmarks build their section before the
// timed loop and then walk through these cases in turn.
struct Section {
    StrainSolverContext context{};
    std::vector<double> areas, depths;
    std::vector<double> N, M; // load cases inside the capacity
};

Section make(bool circle) {
    Section s;
    Init_Strain_Solver(&s.context);
    if (circle) {
        Set_Circle_Section(&s.context, 0.3, 0.0);
        // Twelve equal bars in steps of 30 degrees on a radius of 0.25; the first lies nearest the
        // top.
        for (int i = 0; i < 12; i++) {
            s.areas.push_back(2.01e-4);
            s.depths.push_back(s.context.centroidDepth - 0.25 * std::cos(i * M_PI / 6.0));
        }
    } else {
        s.areas = {5e-4, 5e-4};
        s.depths = {0.03, 0.16};
    }
    std::mt19937 random(17);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * M_PI), share(0.2, 0.9);
    // Runs until 64 cases are accepted; a failed solve, a factor that is not positive or a huge
    // one leads to a new draw.
    while (s.N.size() < 64) {
        const double a = angle(random);
        const double n = 1000.0 * std::cos(a), m = 100.0 * std::sin(a);
        double factor, top, bottom;
        if (Solve_Strain_State(&s.context, s.areas.data(), s.depths.data(), int(s.areas.size()), n, m, 0, &factor, &top,
                               &bottom) != 0 || !(factor > 0.0) || factor > 1e50)
            continue;
        // The factor scales the pair up to the capacity, and the share keeps it at 20 to 90
        // percent of that. With factor 0.5 and share 0.4, a force of 1000 becomes 200.
        const double k = factor * share(random);
        s.N.push_back(n * k);
        s.M.push_back(m * k);
    }
    return s;
}

void strain_state(benchmark::State& state, bool circle) {
    const Section s = make(circle);
    size_t i = 0;
    for (auto _ : state) {
        double top, bottom;
        benchmark::DoNotOptimize(Strain_Solver_Iteration(&s.context, s.areas.data(), s.depths.data(),
                                                         int(s.areas.size()), s.N[i], s.M[i], 0, &top, &bottom));
        // Cycling through the cases averages over easy and hard ones.
        i = (i + 1) % s.N.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void capacity(benchmark::State& state, bool circle) {
    const Section s = make(circle);
    size_t i = 0;
    for (auto _ : state) {
        double factor, top, bottom;
        // The stored loads are already scaled, so the factors found here should lie between about
        // 1.1 and 5.
        benchmark::DoNotOptimize(Solve_Strain_State(&s.context, s.areas.data(), s.depths.data(), int(s.areas.size()),
                                                    s.N[i], s.M[i], 0, &factor, &top, &bottom));
        i = (i + 1) % s.N.size();
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK_CAPTURE(strain_state, rectangle, false);
BENCHMARK_CAPTURE(strain_state, circle, true);
BENCHMARK_CAPTURE(capacity, rectangle, false);
BENCHMARK_CAPTURE(capacity, circle, true);
