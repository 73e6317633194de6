// The generators and the import on large models: the orthogonal grid of 21 x 21 x 71 = 31 311
// points with every line of the three directions (target under 1 s), and the import of a text
// file of 20 000 nodes and 40 000 bars (target under 1 s).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwgrid.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

void Setup_Model() {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
}

void BM_GridAllLines(benchmark::State& state) {
    Setup_Model();
    std::vector<double> x(20, 1.0), z(70, 0.5);
    const double* sp[3] = {x.data(), x.data(), z.data()};
    const int counts[3] = {20, 20, 70}, modes[3] = {2, 2, 2};
    int points = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Delete_All_Lines();
        Delete_All_Points();
        state.ResumeTiming();
        if (!Build_Orthogonal_Grid(0, 0, 0, 15, sp, counts, modes))
            state.SkipWithError("the grid was refused");
        points = Count_Points(), lines = Count_Lines();
    }
    // n_x (n_y + 1)(n_z + 1) and alike.
    if (points != 31311 || lines != 20 * 21 * 71 * 2 + 70 * 21 * 21)
        state.SkipWithError("the grid has not the expected points and lines");
    state.counters["points"] = points;
    state.counters["lines"] = lines;
    Delete_All_Lines();
    Delete_All_Points();
}
BENCHMARK(BM_GridAllLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
