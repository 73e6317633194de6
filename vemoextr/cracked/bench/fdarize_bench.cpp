// Section forces and tangent of a layered plate section: the cost per plate point of the
// cracked-state iteration, with the default trapezoid and with the concrete-in-tension
// accumulator.
#include "vemoextr/cracked/fdarize.h"

#include "vemoextr/cracked/tests/fdarize_fixture.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

void tangent_of_cracked_plate(benchmark::State& state, Layer_Accumulator accumulator, double nu = 0.0) {
    Flaeche* f = fx::cracked_plate(int32_t(state.range(0)));
    Get_Flaechenstoffgesetz(f, 0)->data->value = nu;
    Set_Layer_Accumulator(accumulator, accumulator ? 1 : 0);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<std::array<double, 6>> planes(256);
    for (auto& p : planes) p = {0.2 * u(rng), 0.2 * u(rng), 0.1 * u(rng), 3 * u(rng), 3 * u(rng), u(rng)};
    size_t i = 0;
    Flaeche_Schnittgroessen s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_Flaeche_Tangente(f, planes[i++ % planes.size()].data(), 1.0, &s));
        benchmark::ClobberMemory();
    }
    Set_Layer_Accumulator(nullptr, 0);
    Free_Flaeche(f);
}

void BM_TangentDefault(benchmark::State& state) { tangent_of_cracked_plate(state, nullptr); }
void BM_TangentBetonZug(benchmark::State& state) { tangent_of_cracked_plate(state, Accumulate_Layer_BetonZug); }
// With Poisson's ratio the equivalent strains are integrated step by step.
void BM_TangentDefaultNu(benchmark::State& state) { tangent_of_cracked_plate(state, nullptr, 0.2); }
void BM_TangentBetonZugNu(benchmark::State& state) {
    tangent_of_cracked_plate(state, Accumulate_Layer_BetonZug, 0.2);
}

} // namespace

BENCHMARK(BM_TangentDefault)->Arg(5)->Arg(10);
BENCHMARK(BM_TangentBetonZug)->Arg(5)->Arg(10);
BENCHMARK(BM_TangentDefaultNu)->Arg(5);
BENCHMARK(BM_TangentBetonZugNu)->Arg(5);
BENCHMARK_MAIN();
