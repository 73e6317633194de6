// The redraw of a large model in the 3D view, headless: 20 000 points on a grid and 40 000
// lines between neighbours queued with their pick boxes and drawn (markers, labels, thick
// lines). The target is well under half a second per redraw.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kwint/app/kwcamera.h"
#include "kwint/app/kwdisplay.h"
#include "kwint/app/kwdrawq.h"
#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/kwviewwin.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "vemowin/gfx.h"

namespace {

// 200 x 100 points 0.5 m apart; each joined to its right and its upper neighbour, wrapping
// at the edges: 40 000 lines.
void Build_Model() {
    const int nx = 200, ny = 100;
    static Model_Point* grid[100][200];
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            grid[j][i] = Create_Point(0.5 * i, 0.5 * j, 0.0);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            Create_Line_Between_Points(grid[j][i], grid[j][(i + 1) % nx]);
            Create_Line_Between_Points(grid[j][i], grid[(j + 1) % ny][i]);
        }
}

void BM_RedrawPointsAndLines(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Set_View_Mode(0);
    Display() = Display_Defaults();
    Build_Model();
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Setup_3D_Camera();
    Fit_View_Scale();
    for (auto _ : state) {
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Free_Draw_Queue();
        Queue_Draw_Points(1);
        Queue_Draw_Line_Objects(1);
        Flush_Draw_Queue(nullptr);
    }
    if (Draw_Queue_Size() != 60000) state.SkipWithError("not every object was queued");
    Free_Draw_Queue();
    Delete_All_Lines();
    Delete_All_Points();
    state.SetItemsProcessed(state.iterations() * 60000);
}
BENCHMARK(BM_RedrawPointsAndLines)->Unit(benchmark::kMillisecond);

} // namespace
