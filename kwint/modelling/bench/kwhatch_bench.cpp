// The redraw of 40 000 hatch lines of fine spacing in the 3D view, headless: one position of
// 10 m x 10 m hatched every 0.5 mm in both directions, its lines projected and clipped, given
// pixels and pick boxes, queued and drawn. The target is under 0.3 s per redraw.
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
#include "kwint/modelling/kwareaitem.h"
#include "kwint/modelling/kwhatch.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Per_Direction = 20000;
constexpr double Side = 10.0, Spacing = Side / Per_Direction;

Model_Area* Build_Position() {
    for (double x : {0.0, Side})
        for (double y : {0.0, Side})
            Create_Point(x, y, 0);
    Model_Area* a = New_Area(Area_Position);
    const int colour = Nearest_Color_Index(192, 199, 160);
    for (int k = 0; k < Per_Direction; ++k) {
        const double at = (k + 0.5) * Spacing;
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            Area_Item* it = horizontal ? New_Area_Item(colour, 0, at, Side, at, a)
                                       : New_Area_Item(colour, at, 0, at, Side, a);
            // In the plane z = 0 the plane coordinates are the global ones.
            for (int c = 0; c < 3; ++c)
                it->global_start[c] = it->start[c], it->global_end[c] = it->end[c];
            it->needs_global = 0;
            if (!a->items) a->items = it;
            ++a->item_count;
        }
    }
    return a;
}

void BM_RedrawHatchLines(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Init_Area_Items();
    Set_View_Mode(0);
    Display() = Display_Defaults();
    Display().s[Disp_Area_Hatching] = 1;
    Build_Position();
    Set_Drawing_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Setup_3D_Camera();
    Fit_View_Scale();
    int drawn = 0;
    for (auto _ : state) {
        Reset_Pick_Objects(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Free_Draw_Queue();
        Project_Area_Items();
        Draw_Area_Item_List(1);
        drawn = Draw_Queue_Size();
        Flush_Draw_Queue(nullptr);
        pxFlsh();
    }
    if (drawn != 2 * Per_Direction) state.SkipWithError("not every hatch line was queued");
    Free_Draw_Queue();
    Free_All_Area_Items();
    Delete_All_Areas();
    Delete_All_Points();
    state.SetItemsProcessed(state.iterations() * 2 * Per_Direction);
}
BENCHMARK(BM_RedrawHatchLines)->Unit(benchmark::kMillisecond);

} // namespace

