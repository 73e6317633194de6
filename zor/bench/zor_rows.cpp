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

// The beam positions' lookups of the plate and the plate's and wall's maps for layers of the
// result kinds 2, 6, 10 and 14 (sub-kinds 0, 1 and 5, classes 0 to 2): rows of like nodes and
// rows that follow them.
void BM_BeamAndMapLookups(benchmark::State& state) {
    Check_Entry_Tables();
    struct Ask {
        const Entry_Table* table;
        int32_t model, type;
        int32_t ids[6];
    } asks[] = {
        {&Beam_Rows_Plate, Entry_Plate, -1, {2405, 6300, 6303, 10300, 10305, 1006330}},
        {&Plate_Map_Rows, Entry_Plate, 7, {2700, 6700, 6703, 10700, 10703, 1006721}},
        {&Membrane_Map_Rows, Entry_Membrane, 1, {2101, 2105, 6105, 10105, 3006131, 6131}},
    };
    const int32_t codes[] = {2, 6, 10106, 20106, 506, 10, 10110, 14, 10114};
    int64_t found = 0;
    for (auto _ : state)
        for (const Ask& a : asks)
            for (int32_t code : codes)
                for (int32_t id : a.ids) {
                    const Entry_Found f = Find_Table_Entry(*a.table, a.model, a.type, code % 100,
                                                           code / 100 % 100, code / 10000, id);
                    found += f.entry != nullptr;
                }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * 3 * 9 * 6);
}
BENCHMARK(BM_BeamAndMapLookups);

}  // namespace
