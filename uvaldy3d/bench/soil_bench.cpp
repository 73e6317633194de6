// Soil iteration of a 64 x 64 bedded plate on two layers: the kernel table, the start
// iteration and a pass on contact pressures, with the pairs beyond the kernel's cut-off skipped
// through the grid of the load points, and with every pair for comparison.
#include <benchmark/benchmark.h>

#include "soilbed.h"
#include "soilkern.h"

#include <cmath>
#include <vector>

namespace {

void Soil_Plate(benchmark::State& state) {
    const int n = 64;
    const double a = 0.5; // element size: a plate of 32 m on 4 m of soil
    const bool grid = state.range(0) != 0;
    long pairs = 0;
    for (auto _ : state) {
        Soil_Kernel_Clear();
        Soil_Bedding_Clear();
        Soil_Bedding_Use_Grid(grid);
        const int32_t layers = 2, one = 1, two = 2, count = n * n;
        const float top[3] = {30000.0f, 0.3f, 1.5f}, low[3] = {90000.0f, 0.3f, 2.5f};
        SOIL_INPUT_BEGIN(&layers);
        SOIL_INPUT_LAYER(&one, top);
        SOIL_INPUT_LAYER(&one, low);
        SOIL_INPUT_END();
        const double scale = 1;
        int32_t was = 0;
        SOIL_BEDDING_INIT(&two, &count, &scale, &was);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int32_t e = j * n + i + 1, four = 4;
                const double x = (i + 0.5) * a, y = (j + 0.5) * a, h = a / 2, A = a * a, c = 1000;
                const double xy[8] = {x - h, y - h, x + h, y - h, x + h, y + h, x - h, y + h};
                SOIL_BEDDING_ELEMENT(&e, &four, &x, &y, xy, &A, &c);
            }
        SOIL_BEDDING_ITERATE();
        // a pass on the contact pressures of a dish-shaped settlement
        for (int32_t e = 1; e <= count; ++e) {
            const double x = (e - 1) % n - n / 2.0, y = (e - 1) / n - n / 2.0;
            const double p = 40 + 0.01 * (x * x + y * y), w = 0;
            SOIL_BEDDING_PRESSURE(&e, &p, &w);
        }
        std::vector<double> moduli(static_cast<size_t>(count));
        const int32_t pass = 0;
        SOIL_BEDDING_VALUES(moduli.data(), &pass);
        benchmark::DoNotOptimize(moduli.data());
        pairs = Soil_Bedding_Pairs();
    }
    state.counters["pairs per pass"] = static_cast<double>(pairs);
    state.counters["cut-off m"] = SOIL_KERNEL_CUTOFF();
    Soil_Kernel_Clear();
    Soil_Bedding_Clear();
}

BENCHMARK(Soil_Plate)->Arg(1)->Arg(0)->ArgName("grid")->Unit(benchmark::kMillisecond);

} // namespace
