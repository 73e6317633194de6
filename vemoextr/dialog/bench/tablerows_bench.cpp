// Column sort of a table of 10^4 rows with ties, both directions, as the column menu runs it.
#include "vemoextr/dialog/tablerows.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Times a column sort of freshly filled rows, switching direction on each pass; the sort calls act
// on the column made current beforehand.
struct Row {
    double value;
    int id;
    char rest[40];
};

void BM_SortColumn(benchmark::State& state) {
    const int n = int(state.range(0));
    const int t = Create_Table(-1, 0, 0, 100, 20, sizeof(Row), nullptr);
    TableColumn* c = Add_Table_Column(t, 0, 0, 0, 1, "%6.1f", 0);
    Set_Current_Table_Column(t, c);
    std::mt19937 rng(11);
    // For 10000 rows the values run from 0 to 2500, so ties are certain.
    std::uniform_int_distribution<int> v(0, n / 4);
    bool ascending = false;
    for (auto _ : state) {
        // Refilling is kept out of the measured time, and without it later passes would sort rows
        // already in order.
        state.PauseTiming();
        Clear_Table_Rows(t);
        for (int i = 0; i < n; ++i) {
            Row r{double(v(rng)), i, {}};
            Append_Table_Row(t, &r);
        }
        state.ResumeTiming();
        if (ascending) Sort_Table_Column_Ascending();
        else Sort_Table_Column_Descending();
        ascending = !ascending;
    }
    Delete_Table(t);
}
BENCHMARK(BM_SortColumn)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
