// The three generation-21 check kinds on a four-layer 30 x 50 cm section over 20 combinations
// (N -300..300 kN, Mz 20..120 kNm, My 0..20 kNm), from given areas of 4 cm² per layer: one call
// per iteration (target below 20 ms).
#include "stbnch/gen21/tests/calc21set.h"
#include "stbnch/gen21/crack21.h"
#include "stbnch/gen21/fatigue21.h"
#include "stbnch/gen21/stress21.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void fill(Calc21Set& t) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> N(-300, 300), Mz(20, 120), My(0, 20);
    t.sets.clear();
    for (int c = 0; c < 20; c++) {
        Calc21_Force_Set s{};
        s.v[1] = N(random), s.v[2] = My(random), s.v[3] = Mz(random);
        t.sets.push_back(s);
    }
    t.list = Calc21_Force_List{0, 20, t.sets.data()};
}

void BM_StressKind21(benchmark::State& state) {
    Calc21Set t;
    fill(t);
    Calc21_Stress& o = t.rec->stress;
    o.mode = 2, o.tension_switch = o.compression_switch = 1, o.iterate = 1, o.steel_limit = 400, o.concrete_limit = 18;
    double areas[4];
    for (auto _ : state) {
        areas[0] = areas[1] = areas[2] = areas[3] = 4;
        benchmark::DoNotOptimize(Calc_Stress_Reinforcement_21(t.rec.get(), &t.list, 0, 0, t.table, areas, t.force,
                                                              t.result.data()));
    }
    state.counters["area0"] = areas[0];
}

void BM_CrackKind21(benchmark::State& state) {
    Calc21Set t;
    fill(t);
    Calc21_Crack& o = t.rec->crack;
    o.check = 1, o.list_mode = 2, o.method = 4, o.w_k = 0.3, o.fct_factor = 1, o.iterate = 1, o.restraint = 0;
    double minimum[4], crack[4];
    double areas[4];
    for (auto _ : state) {
        areas[0] = areas[1] = areas[2] = areas[3] = 4;
        benchmark::DoNotOptimize(Calc_Crack_Reinforcement_21(t.rec.get(), &t.list, 0, 0, t.table, areas, minimum,
                                                             crack, t.force, t.result.data()));
    }
    state.counters["area0"] = areas[0];
}

void BM_FatigueKind21(benchmark::State& state) {
    Calc21Set t;
    fill(t);
    Calc21_Fatigue& o = t.rec->fatigue;
    o.list_mode = 2, o.steel = o.concrete = 1, o.iterate = 1, o.gamma_s_fat = 1.15, o.gamma_c_fat = 1.5;
    o.delta_sigma_rsk = 175;
    double areas[4];
    for (auto _ : state) {
        areas[0] = areas[1] = areas[2] = areas[3] = 4;
        benchmark::DoNotOptimize(Calc_Fatigue_Reinforcement_21(t.rec.get(), &t.list, 0, 0, t.table, areas, t.force,
                                                               t.result.data()));
    }
    state.counters["area0"] = areas[0];
}

} // namespace

BENCHMARK(BM_StressKind21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrackKind21)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatigueKind21)->Unit(benchmark::kMillisecond);
