// Limit states and reinforcement factor designs of the reinforced 0.3 x 0.5 rectangle
// (C20/25, four bars BSt 500 S of 3.14 cm2, designable) for random force directions; the time
// per call is the time per item.
#include "vemoextr/sections/querschnitt.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

// Runs two solvers, the limit state search and the reinforcement factor design, over one list of
// 1000 random force sets, so their times can be compared. Each benchmark builds its section and
// forces before the timed loop and counts the calls that answer 0.
Querschnitt* make_section() {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[4] = {-0.1, 0.1, 0.1, -0.1}, bz[4] = {-0.2, -0.2, 0.2, 0.2};
    const double areas[4] = {3.14e-4, 3.14e-4, 3.14e-4, 3.14e-4};
    Querschnitt* q = Build_Polygon_Querschnitt(1, 4, y, z, 4, by, bz, areas, Find_Spannungsdehnungslinie("C20/25"),
                                               Find_Spannungsdehnungslinie("BSt 500 S"));
    // Starts at 1, so group 0 keeps its own switch word and only the groups after it are changed.
    for (int i = 1; i < Count_Querschnittsgruppen(q); i++) Get_Querschnittsgruppe(q, i)->parameters.switch_word = 1;
    return q;
}

// The generator is created anew with a fixed seed, so both benchmarks get identical lists.
std::vector<std::array<double, 4>> directions(int count) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> n(-3000.0, 500.0), m(-200.0, 200.0);
    std::vector<std::array<double, 4>> out;
    // The third component takes a fresh draw and halves it, so it spans -100 to 100 independently
    // of the second; the fourth stays 0.
    for (int i = 0; i < count; i++) out.push_back({n(rng), m(rng), 0.5 * m(rng), 0.0});
    return out;
}

void BM_LimitStates(benchmark::State& state) {
    Querschnitt* q = make_section();
    const auto forces = directions(1000);
    int failed = 0;
    for (auto _ : state) {
        for (const auto& f : forces) {
            LimitStateResult r{};
            // Failures add up over all iterations: 3 failing force sets in 10 iterations show as
            // 30.
            if (!Section_Limit_State(q, f.data(), 1.0, nullptr, &r, 0)) failed++;
            benchmark::DoNotOptimize(r.load_factor);
        }
    }
    state.SetItemsProcessed(state.iterations() * forces.size());
    state.counters["failed"] = failed;
    Release_Querschnitt(q);
}
// One iteration solves 1000 force sets, so a time of 12 ms means 12 microseconds per call.
BENCHMARK(BM_LimitStates)->Unit(benchmark::kMillisecond);

void BM_FactorDesigns(benchmark::State& state) {
    Querschnitt* q = make_section();
    const auto forces = directions(1000);
    const DesignLimits limits = {0.0, 10.0, 0.0, 1.75};
    int failed = 0;
    for (auto _ : state) {
        for (const auto& f : forces) {
            // The result is cleared for every call, so no design starts from the values of the one
            // before.
            ReinforcementDesignResult r{};
            if (!Design_Reinforcement_Factor(q, f.data(), &limits, nullptr, &r)) failed++;
            benchmark::DoNotOptimize(r.factor);
        }
    }
    state.SetItemsProcessed(state.iterations() * forces.size());
    state.counters["failed"] = failed;
    Release_Querschnitt(q);
}
BENCHMARK(BM_FactorDesigns)->Unit(benchmark::kMillisecond);

} // namespace

