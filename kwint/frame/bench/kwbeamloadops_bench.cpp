// 2 000 beams times 20 load cases filled through Get_Frame_Beam_Loads with one constant picture
// each, every group selected, then every group copied into a new load case with the factor 2
// (target under 0.1 s for the fill and the copy together).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "kwint/app/kwpick.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/frame/kwbeamloadops.h"
#include "kwint/frame/kwbeamloads.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointkern.h"
#include "kwint/positions/kwarea.h"
#include "vemowin/gfx.h"

namespace {

constexpr int Beams = 2000, Loadcases = 20, Target = 99;

void BM_FillAndCopyBeamLoads(benchmark::State& state) {
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    Init_Points();
    Init_Line_List();
    Init_Area_List();
    Init_Frame_Beam_Loads();
    Set_View_Mode(0);
    std::vector<Model_Line*> beams;
    Model_Point* prev = Create_Point(0, 0, 0);
    for (int i = 1; i <= Beams; ++i) {
        Model_Point* p = Create_Point(i * 2.0, 0, 0);
        beams.push_back(Create_Line_Between_Points(prev, p));
        prev = p;
    }
    double total = 0;
    int records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Free_All_Frame_Beam_Loads();
        Clear_Selection_List();
        state.ResumeTiming();
        for (int lc = 1; lc <= Loadcases; ++lc)
            for (Model_Line* b : beams) {
                Frame_Beam_Loads* r = Get_Frame_Beam_Loads(lc, b);
                Add_Load_Picture(r, 1)->qa = lc;
                Calc_Load_Segments(r, 2.0);
                Select_Beam_Loads(r, 0);
            }
        Copy_Selected_Beam_Loads(0, Target, 0, 2.0);
        state.PauseTiming();
        records = Count_Frame_Beam_Loads();
        total = 0;
        for (Model_Line* b : beams)
            for (const Load_Picture* p = Get_Frame_Beam_Loads(Target, b)->pictures; p; p = p->next)
                total += p->qa;
        state.ResumeTiming();
    }
    // Per beam 2 * (1 + ... + 20) = 420 in the target.
    if (records != Beams * (Loadcases + 1) || total != 420.0 * Beams)
        state.SkipWithError("the copies are not as expected");
    state.counters["records"] = records;
    Free_All_Frame_Beam_Loads();
    Clear_Selection_List();
}

} // namespace

BENCHMARK(BM_FillAndCopyBeamLoads)->Unit(benchmark::kMillisecond);
