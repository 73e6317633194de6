// The number sort of the editors' lists on 5000 load cases in reversed order.
#include "vemoextr/editors/einwedit.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SortReversedLoadCases(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Einw_Free_Lists();
        for (int i = 0; i < n; i++) {
            EditorLastfall* l = Einw_New_Lastfall();
            l->id = i + 1;
            l->number = n - i;
        }
        state.ResumeTiming();
        Einw_Sort_Lastfaelle();
        benchmark::DoNotOptimize(Einw_Lastfaelle().head);
    }
    Einw_Free_Lists();
}
BENCHMARK(BM_SortReversedLoadCases)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
