// Element matrices per second for every element family.
#include <benchmark/benchmark.h>

#include <vector>

#include "eltypes.h"
#include "isomemb.h"
#include "lineel.h"
#include "plate.h"
#include "sm4m.h"

namespace {

const double TRI[12] = {0.1, 0.0, 2.2, 0.3, 0.7, 1.6, 0, 0, 0, 0, 0, 0};
const double QUAD[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.5, -0.2, 1.2};
const double TRI6[12] = {0.1, 0.0, 1.15, 0.15, 2.2, 0.3, 1.45, 0.95, 0.7, 1.6, 0.4, 0.8};
const double QUAD8[16] = {0.0, 0.0, 1.0,  0.1,  2.0,  0.2, 2.15, 0.85,
                          2.3, 1.5, 1.05, 1.35, -0.2, 1.2, -0.1, 0.6};
const double MAT[3] = {30000.0, 0.2, 0.2};
const double AXES[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

void Iso_Membrane(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0)), plane = 1;
    const int n = ELEMENT_SHAPES[shape - 1][0];
    const double* X = n == 3 ? TRI : n == 4 ? QUAD : n == 6 ? TRI6 : QUAD8;
    std::vector<double> K(2 * n * (2 * n + 1) / 2);
    int st;
    for (auto _ : state) {
        ISO_MEMBRANE_STIFFNESS(&shape, X, &plane, MAT, &st, K.data());
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Iso_Membrane)->DenseRange(1, 8);

void Membrane_Drilling(benchmark::State& state) {
    const int code = static_cast<int>(state.range(0));
    std::vector<double> K(78);
    int st;
    for (auto _ : state) {
        MEMBRANE_STIFFNESS(&code, code == 1 ? TRI : QUAD, MAT, &st, K.data());
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Membrane_Drilling)->DenseRange(1, 2);

void Plate(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    const bool tri = ELEMENT_TYPES[type - 1][0] == 3;
    std::vector<double> K(78);
    int st;
    for (auto _ : state) {
        PLATE_STIFFNESS(&type, tri ? TRI : QUAD, MAT, &st, K.data());
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Plate)->DenseRange(1, 10);

void Shell(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0)), mode = 0;
    const bool tri = SHELL_KINDS[kind - 1][0] == 1;
    std::vector<double> K(300);
    int st;
    for (auto _ : state) {
        SHELL_STIFFNESS(&kind, tri ? TRI : QUAD, AXES, MAT, &st, K.data(), &mode);
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Shell)->DenseRange(1, 5);

void Bedding(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0)), mode = 0, part = 0;
    const bool tri = SHELL_KINDS[kind - 1][0] == 1;
    const double bedding[4] = {5000, 100, 100, 0};
    std::vector<double> K(300), U(24, 0.0);
    int st;
    for (auto _ : state) {
        ELEMENT_BEDDING(&kind, tri ? TRI : QUAD, AXES, bedding, U.data(), &mode, &st, K.data(),
                        &part);
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Bedding)->DenseRange(1, 5);

void Line(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0)), element = 1, it = 0;
    const double rec[10] = {30000, 0.02, 0, 12000, 3e-4, 2e-4, 10, 1e-4, 10, 0};
    const double geom[13] = {1.0 / 3,  2.0 / 3, 2.0 / 3, -2.0 / 3, -1.0 / 3, 2.0 / 3, 2.0 / 3,
                             -2.0 / 3, 1.0 / 3, 0,       0,        0,        2};
    std::vector<double> K(300);
    int st;
    for (auto _ : state) {
        LINE_ELEMENT_STIFFNESS(&element, &kind, rec, geom, &st, K.data(), nullptr, &it);
        benchmark::DoNotOptimize(K.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Line)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(14);

} // namespace
