// The member check driver on the 30 x 50 cm rectangle (four corner bars, DIN 1045-1, C30/37,
// B500B) with 20 force sets (My 40..200 kNm, N -200..100 kN, Vz 40..200 kN): design, shear and
// stress limitation per call; the counter gives sections per second.
#include "stbnch/gen21/tests/memberset.h"
#include "stbnch/gen21/driver21.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void BM_CheckMemberGen21(benchmark::State& state) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> M(40, 200), N(-200, 100), V(40, 200);
    std::vector<Calc21_Force_Set> sets(20);
    for (Calc21_Force_Set& s : sets) {
        s = Calc21_Force_Set{};
        s.v[0] = 1.0, s.v[1] = N(random), s.v[2] = M(random), s.v[10] = V(random);
    }
    for (auto _ : state) {
        state.PauseTiming();
        PrepSet p;
        Calc21_Record& r = p.r;
        Alloc_Calc21_Data(&r.main_list.sets, 20);
        Alloc_Calc21_Results(&r.results, 20);
        r.main_list.count = 20;
        std::copy(sets.begin(), sets.end(), r.main_list.sets);
        r.arrangement_choice = 1;
        r.shear.check = 1, r.shear.stirrup_grade = 2;
        r.stress.mode = 1, r.stress.steel_limit = 400, r.stress.tension_switch = 1, r.stress.iterate = 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CheckMemberGen21(&r, nullptr, 0));
    }
    state.counters["sections/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckMemberGen21)->Unit(benchmark::kMillisecond);

} // namespace
