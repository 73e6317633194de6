// Building a thin-walled section of 5000 nodes and 10 000 lines (a grid of 50 x 100 nodes with
// diagonals in 150 of its cells), its winged-edge structure, cell search and outlines; the
// line-model analysis of a ladder of 120 boxes; a rolled I with roundings and a section of 100
// lines from the begin to the filled stress tables, the I also by its outline.
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbcell.h"
#include "vemoextr/thinwall/dwqbline.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/thinwall/dwqboutl.h"
#include "vemoextr/thinwall/dwqbwing.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int NY = 50, NZ = 100;

int node_number(int i, int j) {
    return 1 + i + NY * j;
}

void build_grid() {
    DWQB_Begin();
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) New_Thin_Wall_Node(node_number(i, j), 10.0 * i, 10.0 * j);
    int line = 1;
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i + 1 < NY; ++i) DWQB_Add_Line(line++, node_number(i, j), node_number(i + 1, j), 0.5);
    for (int j = 0; j + 1 < NZ; ++j)
        for (int i = 0; i < NY; ++i) DWQB_Add_Line(line++, node_number(i, j), node_number(i, j + 1), 0.5);
    for (int k = 0; k < 150; ++k) {
        const int i = k % (NY - 1), j = 2 * (k / (NY - 1));
        DWQB_Add_Line(line++, node_number(i, j), node_number(i + 1, j + 1), 0.5);
    }
}

void BM_BuildSection(benchmark::State& state) {
    for (auto _ : state) {
        build_grid();
        benchmark::DoNotOptimize(DWQB_Get_State()->lineTail);
    }
}
BENCHMARK(BM_BuildSection)->Unit(benchmark::kMillisecond);

void BM_WingedEdge(benchmark::State& state) {
    build_grid();
    int parts = 0;
    for (auto _ : state) {
        parts = _Winged_Edge_Structure();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = parts;
}
BENCHMARK(BM_WingedEdge)->Unit(benchmark::kMillisecond);

void BM_FindCells(benchmark::State& state) {
    build_grid();
    for (auto _ : state) {
        _Find_Cells();
        benchmark::DoNotOptimize(DWQB_Get_State()->cellStatus);
    }
    state.counters["cells"] = DWQB_Get_State()->cellStatus;
}
BENCHMARK(BM_FindCells)->Unit(benchmark::kMillisecond);

void BM_Outlines(benchmark::State& state) {
    build_grid();
    _Winged_Edge_Structure();
    for (auto _ : state) {
        _Set_Line_Outlines();
        benchmark::DoNotOptimize(DWQB_Get_State()->lineHead->outline[0].ya);
    }
}
BENCHMARK(BM_Outlines)->Unit(benchmark::kMillisecond);

void BM_LineModelLadder(benchmark::State& state) {
    DWQB_Begin();
    const int boxes = 120;
    for (int i = 0; i <= boxes; ++i) {
        New_Thin_Wall_Node(2 * i + 1, 10.0 * i, 0);
        New_Thin_Wall_Node(2 * i + 2, 10.0 * i, 10);
    }
    int number = 1;
    for (int i = 0; i <= boxes; ++i) DWQB_Add_Line(number++, 2 * i + 1, 2 * i + 2, 1);
    for (int i = 0; i < boxes; ++i) {
        DWQB_Add_Line(number++, 2 * i + 1, 2 * i + 3, 1);
        DWQB_Add_Line(number++, 2 * i + 2, 2 * i + 4, 1);
    }
    for (auto _ : state) {
        DWQB_Line_Model_Analysis();
        benchmark::DoNotOptimize(DWQB_Get_Profile_Record()->values[DWQB_IT]);
    }
}
BENCHMARK(BM_LineModelLadder)->Unit(benchmark::kMillisecond);

// An I of 30 cm depth, flanges 15 x 1.07, web 0.71, roundings of 1.5 at the four web corners.
void build_rolled_i(int options) {
    DWQB_Begin();
    New_Thin_Wall_Node(1, 0, 14.465);
    New_Thin_Wall_Node(2, 0, -14.465);
    New_Thin_Wall_Node(3, -7.5, 14.465);
    New_Thin_Wall_Node(4, 7.5, 14.465);
    New_Thin_Wall_Node(5, -7.5, -14.465);
    New_Thin_Wall_Node(6, 7.5, -14.465);
    const double flange[9] = {1.07, 1.07, 0, 0, 0, 1.5, 1.5, 0, 0};
    const double web[9] = {0.71, 0.71, 0, 0, 0, 1.5, 1.5, 1.5, 1.5};
    DWQB_New_Line(1, 0, 1, 3, flange);
    DWQB_New_Line(2, 0, 1, 4, flange);
    DWQB_New_Line(3, 0, 2, 5, flange);
    DWQB_New_Line(4, 0, 2, 6, flange);
    DWQB_New_Line(5, 0, 2, 1, web);
    DWQB_Get_Profile_Record()->options = options;
}

void BM_RolledIToStressTables(benchmark::State& state) {
    for (auto _ : state) {
        build_rolled_i(0);
        if (_Init_Result_Buffer() == 0 && DWQB_Fill_Stress_Points() == 0) DWQB_Fill_Plate_Data();
        benchmark::DoNotOptimize(DWQB_Get_Stress_Points()->sigmaN[0]);
    }
}
BENCHMARK(BM_RolledIToStressTables)->Unit(benchmark::kMicrosecond);

void BM_RolledIOutlineToStressTables(benchmark::State& state) {
    for (auto _ : state) {
        build_rolled_i(DWQB_OPT_OUTLINE);
        if (_Init_Result_Buffer() == 0 && DWQB_Fill_Stress_Points() == 0) DWQB_Fill_Plate_Data();
        benchmark::DoNotOptimize(DWQB_Get_Stress_Points()->tauV2[0]);
    }
}
BENCHMARK(BM_RolledIOutlineToStressTables)->Unit(benchmark::kMicrosecond);

// A comb of 100 lines: a spine of 50 walls with 49 teeth, the last two joined; as a line model
// (0) and by its outline (1).
void BM_HundredLinesToStressTables(benchmark::State& state) {
    for (auto _ : state) {
        DWQB_Begin();
        DWQB_Get_Profile_Record()->options = state.range(0) ? DWQB_OPT_OUTLINE : 0;
        for (int i = 0; i <= 50; ++i) New_Thin_Wall_Node(i + 1, 4.0 * i, 0);
        for (int i = 0; i < 49; ++i) New_Thin_Wall_Node(100 + i, 4.0 * i, 10);
        for (int i = 0; i < 50; ++i) DWQB_Add_Line(i + 1, i + 1, i + 2, 1.0);
        for (int i = 0; i < 49; ++i) DWQB_Add_Line(51 + i, i + 1, 100 + i, 0.5);
        DWQB_Add_Line(100, 147, 148, 0.5); // the last two teeth close a cell: 100 nodes, 100 lines
        if (_Init_Result_Buffer() != 0 || DWQB_Fill_Stress_Points() != 0 || DWQB_Fill_Plate_Data() != 0) {
            state.SkipWithError("section not analysed");
            break;
        }
        benchmark::DoNotOptimize(DWQB_Get_Stress_Points()->pointCount);
    }
}
BENCHMARK(BM_HundredLinesToStressTables)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
