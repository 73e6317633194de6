// The entry lookups of a print run: every table id of the shell map's area positions and cuts
// for layers of the result kinds 2, 6 and 10 (sub-kinds 0, 1 and 5), resolved once before.
#include <benchmark/benchmark.h>

#include "zor/zor_rows.h"

namespace {

void BM_ShellMapLookups(benchmark::State& state) {
    Check_Entry_Tables();  // resolved before the timing
    const int32_t ids[] = {2101, 2103, 2108, 2117, 6104, 6131, 1006131, 31006135, 6700, 6736,
                           10108, 10131, 10700, 2808, 2119};
    const int32_t codes[] = {2, 6, 106, 506, 10, 510};
    int64_t found = 0;
    for (auto _ : state) {
        for (int32_t code : codes)
            for (int32_t type : {1, 7})
                for (int32_t id : ids) {
                    const Entry_Found f = Find_Table_Entry(Shell_Map_Rows, Entry_Shell, type, code % 100,
                                                           code / 100 % 100, 0, id);
                    found += f.entry != nullptr;
                }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 6 * 2 * 15);
}
BENCHMARK(BM_ShellMapLookups);

}  // namespace
