// The data clean-up of a large model in the order of the save: 200 x 100 points 0.5 m apart
// (20 000), 39 160 lines between neighbours, 800 of them doubled (2 %, drawn the other way),
// 40 lines across the grid that cross 1 000 grid lines between their ends, and 400 points 1 mm
// beside grid points (2 %). Every object is in the scope of the clean-up. The target is under
// 5 s per clean-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "kwint/app/kwglobopt.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwclean.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwlinesplit.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Nx = 200, Ny = 100;

void Build_Model() {
    static Model_Point* grid[Ny][Nx];
    for (int j = 0; j < Ny; ++j)
        for (int i = 0; i < Nx; ++i) grid[j][i] = Create_Point(0.5 * i, 0.5 * j, 0.0);
    std::vector<Model_Line*> lines;
    for (int j = 0; j < Ny; ++j)
        for (int i = 0; i + 1 < Nx; ++i) lines.push_back(Create_Line_Between_Points(grid[j][i], grid[j][i + 1]));
    for (int j = 0; j + 1 < Ny && lines.size() < 39160; ++j)
        for (int i = 0; i < Nx && lines.size() < 39160; ++i)
            lines.push_back(Create_Line_Between_Points(grid[j][i], grid[j + 1][i]));
    // Every 49th line doubled the other way round.
    for (int k = 0; k < 800; ++k) {
        const Model_Line* l = lines[size_t(k) * 49];
        Create_Line_Between_Points(l->end, l->start);
    }
    // 40 horizontal lines half way between grid rows, each over 25 vertical grid lines.
    for (int k = 0; k < 40; ++k) {
        const double y = 0.5 * (2 * k) + 0.25, x = 0.1 + 9.0 * (k % 10);
        Create_Line_Between_Points(Create_Point(x, y, 0), Create_Point(x + 12.5, y, 0));
    }
    for (int k = 0; k < 400; ++k) Create_Point(0.5 * (k % Nx) + 0.001, 0.5 * (1 + 2 * (k / Nx)), 0);
    for (Model_Line* l = First_Line(); l; l = l->next) Update_Line_End_Coords(l);
}

void BM_CleanAtSave(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
    Globals().cleanup_snap = 0.8;
    int points = 0, lines = 0, total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Delete_All_Lines();
        Delete_All_Points();
        Build_Model();
        state.ResumeTiming();
        Set_Cleanup_Snap_Distance(Globals().cleanup_snap * 0.01);
        Set_Cleanup_Running(1);
        Mark_Lines_For_Cleanup(0);
        const Cleanup_Steps steps = Data_Cleanup_Steps();
        total = Run_Cleanup_Steps(&steps, Globals().cleanup_switches, Cleanup_At_Save, -1, nullptr);
        total += Run_Cleanup_Geometry_Repeats(&steps, Globals().cleanup_switches);
        Set_Cleanup_Running(0);
        points = Count_Points(), lines = Count_Lines();
    }
    // 400 points go, 1 000 crossings come; 800 lines go, each crossing splits two lines.
    if (points != 20480 - 400 + 1000 || lines != 40000 - 800 + 2000)
        state.SkipWithError(("the clean-up did not give the expected model: " + std::to_string(points) + " points, " + std::to_string(lines) + " lines").c_str());
    state.counters["points"] = points;
    state.counters["lines"] = lines;
    state.counters["changes"] = total;
    Delete_All_Lines();
    Delete_All_Points();
}
BENCHMARK(BM_CleanAtSave)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
