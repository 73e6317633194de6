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
#include "kwint/modelling/kwimport.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpointpick.h"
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

// 200 x 100 nodes 0.5 m apart and 40 000 bars between neighbours (the last row's 100
// vertical ones left out), numbered "automatisch" after a model of one point and one line.
void BM_ImportNodesAndBars(benchmark::State& state) {
    Setup_Model();
    const char* name = "kwgenerate_bench_import.txt";
    FILE* out = std::fopen(name, "w");
    std::fprintf(out, "KNOTENVERZEICHNIS\n");
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 200; ++i)
            std::fprintf(out, "%d %.3f %.3f 0.0\n", 1 + i + 200 * j, 0.5 * i, 0.5 * j);
    std::fprintf(out, "STABVERZEICHNIS\n");
    int bar = 0;
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 200; ++i) {
            const int n = 1 + i + 200 * j;
            if (i + 1 < 200) std::fprintf(out, "%d %d %d\n", ++bar, n, n + 1);
            if (j + 1 < 100 && bar < 40000) std::fprintf(out, "%d %d %d\n", ++bar, n, n + 200);
        }
    for (int i = 0; bar < 40000; ++i) // the rest along the diagonals
        std::fprintf(out, "%d %d %d\n", ++bar, 1 + i, 1 + i + 201);
    std::fclose(out);
    int points = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Deselect_All_Points();
        Deselect_All_Lines();
        Delete_All_Lines();
        Delete_All_Points();
        Model_Point* p = Create_Point(-1, -1, 0);
        Create_Line_Between_Points(p, p);
        FILE* in = std::fopen(name, "r");
        state.ResumeTiming();
        if (Read_Import_File(in, 2, 2) != 1) state.SkipWithError("the node list was not read");
        state.PauseTiming();
        std::fclose(in);
        points = Count_Points(), lines = Count_Lines();
        state.ResumeTiming();
    }
    std::remove(name);
    if (points != 20001 || lines != 40001)
        state.SkipWithError("the import has not the expected points and lines");
    state.counters["points"] = points;
    state.counters["lines"] = lines;
    Deselect_All_Points();
    Deselect_All_Lines();
    Delete_All_Lines();
    Delete_All_Points();
}
BENCHMARK(BM_ImportNodesAndBars)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
