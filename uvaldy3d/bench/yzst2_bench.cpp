// Plate point responses per second of the cracked-state iteration: the membrane strains for
// zero membrane force of a cracked plate under curvature, with the strain solver and with its
// Newton fallback, and the mean strains of a shell element.
#include <benchmark/benchmark.h>

#include "../../vemoextr/tests/fdarize_fixture.h"
#include "feforce.h"
#include "yzst2.h"

namespace {

void Plate_Point_Response(benchmark::State& state) {
    Flaeche* f = fx::cracked_plate();
    Set_Zst2_Membrane_Solver(int(state.range(0)));
    const double e[6] = {0, 0, 0, 2.0, 0.5, 0.3};
    Flaeche_Schnittgroessen r{};
    double out[6];
    for (auto _ : state) {
        Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(f, e, nullptr, &r, 1, out, nullptr, 0);
        benchmark::DoNotOptimize(r.f);
    }
    Set_Zst2_Membrane_Solver(1);
    Free_Flaeche(f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Plate_Point_Response)->Arg(1)->Arg(0);

void Mean_Strains(benchmark::State& state) {
    const double X[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.5, -0.2, 1.2};
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double U[24], out[8];
    for (int i = 0; i < 24; ++i) U[i] = 1e-4 * (i % 7 - 3);
    int a = int(state.range(0)), structure = 5, st;
    for (auto _ : state) {
        ELEMENT_MEAN_STRAINS(&a, X, E, U, &st, out, &structure);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Mean_Strains)->DenseRange(1, 5);

} // namespace
