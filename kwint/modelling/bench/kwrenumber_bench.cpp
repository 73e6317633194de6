// Renumbering 20 000 points and 40 000 lines with 2 000 detail points and 2 000 control points
// on them (half on points, half on lines), X descending then Y (target under 1 s for both
// lists together).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/modelling/kwctrlpt.h"
#include "kwint/modelling/kwspecpts.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

// The model is built once, outside the timing loop, so the second and third iterations start from
// the numbering that the one before them left.
void BM_RenumberPointsAndLines(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
    // 200 x 100 points 0.5 m apart and 40 000 lines between neighbours and along diagonals.
    Model_Point* grid[100][200];
    for (int j = 0; j < 100; ++j)
        for (int i = 0; i < 200; ++i)
            grid[j][i] = Create_Point(0.5 * i, 0.5 * j, 0);
    int lines = 0;
    for (int j = 0; j < 100 && lines < 40000; ++j)
        for (int i = 0; i < 200 && lines < 40000; ++i) {
            if (i + 1 < 200) Create_Line_Between_Points(grid[j][i], grid[j][i + 1]), ++lines;
            if (j + 1 < 100 && lines < 40000)
                Create_Line_Between_Points(grid[j][i], grid[j + 1][i]), ++lines;
        }
    // The loops above give 100 x 199 horizontal and 99 x 200 vertical lines, 39 700 in all, so 300
    // diagonals make up the 40 000. k / 199 and k % 199 stop one short of the last column, so the
    // + 1 stays in the array: k = 299 joins grid[1][100] to grid[2][101].
    for (int k = 0; lines < 40000; ++k, ++lines)
        Create_Line_Between_Points(grid[k / 199][k % 199], grid[k / 199 + 1][k % 199 + 1]);
    Output_Scope own{};
    for (int k = 0; k < 1000; ++k) {
        Detail_Points_Point().push_back({1 + 20 * k, 1, own});
        Detail_Points_Line(2).push_back({1 + 40 * k, 0, 1, 0.1, own});
        New_Control_Point(1)->number = 7 + 20 * k;
        New_Control_Point(2)->number = 9 + 40 * k;
    }
    const int axis[3] = {0, 1, 2}, descending[3] = {1, 0, 0};
    for (auto _ : state) {
        if (!Sort_And_Renumber_Points(axis, descending, 1, 1))
            state.SkipWithError("the points were not renumbered");
        if (!Renumber_Lines_By_Location(0, 1, 1, 0, 2, 0, 1, 1))
            state.SkipWithError("the lines were not renumbered");
    }
    state.counters["points"] = Count_Points();
    state.counters["lines"] = Count_Lines();
    // The detail and control points refer to points and lines by number, so they are cleared
    // together with the model.
    Reset_Detail_Points();
    Delete_All_Control_Points();
    Delete_All_Lines();
    Delete_All_Points();
}
BENCHMARK(BM_RenumberPointsAndLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
