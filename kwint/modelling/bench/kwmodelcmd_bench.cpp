// Duplicating and moving 10 000 selected lines (a chain of 10 001 points) in the 3D view: the
// selection duplicated with its end points and the duplicates moved with their arcs, as the
// modelling protocol does it after its snapshot (target under 0.5 s).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "kwint/app/kwplanemode.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinesel.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/modelling/kwmodel.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Lines = 10000;

void Build_Chain() {
    Delete_All_Lines();
    Delete_All_Points();
    Model_Point* prev = Create_Point(0, 0, 0);
    for (int i = 1; i <= Lines; ++i) {
        Model_Point* p = Create_Point(i * 0.5, 0, 0);
        Select_Line(Create_Line_Between_Points(prev, p));
        prev = p;
    }
}

void BM_DuplicateAndMoveLines(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Set_View_Mode(0);
    int points = 0, lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Build_Chain();
        state.ResumeTiming();
        Count_Modellable_Objects(nullptr, nullptr);
        Duplicate_Selected_Points();
        Duplicate_Selected_Lines();
        Mark_Lines_At_Marked_Points();
        Move_Marked_Objects(0, 0, 3);
        points = Count_Points(), lines = Count_Lines();
    }
    double moved = 0;
    for (const Model_Point* p = First_Point(); p; p = p->next)
        moved += p->Z;
    if (points != 2 * (Lines + 1) || lines != 2 * Lines || moved != 3.0 * (Lines + 1))
        state.SkipWithError("the duplicates are not as expected");
    state.counters["points"] = points;
    state.counters["lines"] = lines;
    Delete_All_Lines();
    Delete_All_Points();
}
BENCHMARK(BM_DuplicateAndMoveLines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
