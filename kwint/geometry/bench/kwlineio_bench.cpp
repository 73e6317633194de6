// Reading the lines of a large model: 20 000 points on a grid and 40 000 lines between
// neighbours from the model file's sections POINTS and LINES (the lines find their points by
// running number through an index). The target is well under a second for the whole read.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlineio.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointio.h"

namespace {

// 200 x 100 points; each point joined to its right and its upper neighbour, wrapping at the
// edges, gives 40 000 lines.
std::string Model_Text() {
    const int nx = 200, ny = 100;
    std::string t = "\nPOINTS " + std::to_string(nx * ny) + "\n";
    char line[128];
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n = j * nx + i + 1;
            std::snprintf(line, sizeof line, "%d %d 0 %f %f 0.000000 \xAE \xAF\n", n, n, 0.5 * i,
                          0.5 * j);
            t += line;
        }
    t += "\nLINES " + std::to_string(2 * nx * ny) + "\n";
    int k = 0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int n = j * nx + i + 1;
            const int right = j * nx + (i + 1) % nx + 1, up = ((j + 1) % ny) * nx + i + 1;
            for (int other : {right, up}) {
                ++k;
                std::snprintf(line, sizeof line, "%d %d 0 %d %d \xAE                    \xAF\n", k,
                              k, n, other);
                t += line;
            }
        }
    return t;
}

void BM_ReadPointsAndLines(benchmark::State& state) {
    const std::string text = Model_Text();
    const std::string path = "kwlineio_bench.KWD";
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "rb");
        Read_Points_from_Input_File(f);
        const int lines = Read_Lines_from_Input_File(f);
        std::fclose(f);
        benchmark::DoNotOptimize(lines);
        state.PauseTiming();
        if (lines != 40000) state.SkipWithError("not every line was read");
        Delete_All_Lines();
        Delete_All_Points();
        state.ResumeTiming();
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * 60000);
}
BENCHMARK(BM_ReadPointsAndLines)->Unit(benchmark::kMillisecond);

} // namespace

