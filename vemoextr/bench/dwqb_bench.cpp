// Building a thin-walled section of 5000 nodes and 10 000 lines (a grid of 50 x 100 nodes with
// diagonals in 150 of its cells), and its winged-edge structure.
#include "dwqb.h"
#include "dwqbwing.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int NY = 50, NZ = 100;

int node_number(int i, int j) {
    // Numbers start at 1 and run along i first: node (49, 99) is 1 + 49 + 50 * 99 = 5000.
    return 1 + i + NY * j;
}

void build_grid() {
    DWQB_Begin();
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i < NY; ++i) New_Thin_Wall_Node(node_number(i, j), 10.0 * i, 10.0 * j);
    // One counter numbers all lines: 100 * 49 = 4900 along i, 99 * 50 = 4950 along j and 150
    // diagonals, together 10 000.
    int line = 1;
    for (int j = 0; j < NZ; ++j)
        for (int i = 0; i + 1 < NY; ++i) DWQB_Add_Line(line++, node_number(i, j), node_number(i + 1, j), 0.5);
    for (int j = 0; j + 1 < NZ; ++j)
        for (int i = 0; i < NY; ++i) DWQB_Add_Line(line++, node_number(i, j), node_number(i, j + 1), 0.5);
    for (int k = 0; k < 150; ++k) {
        // Diagonals fill every second strip of cells: k = 149 gives i = 2 and j = 6.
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
    // Built once outside the timed loop, so the time is that of the winged-edge structure alone,
    // called repeatedly on the same section.
    build_grid();
    int parts = 0;
    for (auto _ : state) {
        parts = _Winged_Edge_Structure();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = parts;
}
BENCHMARK(BM_WingedEdge)->Unit(benchmark::kMillisecond);

} // namespace
