// The draw queue at the size of a large model: 100 000 items queued and flushed, all with one
// key (a wall seen face-on) and with keys in rising and in scattered order.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "kwint/app/kwdrawq.h"

namespace {

void Count(void* argument) {
    ++*static_cast<int64_t*>(argument);
}

void Queue_And_Flush(benchmark::State& state, int pattern) {
    const int n = static_cast<int>(state.range(0));
    std::vector<double> keys(static_cast<size_t>(n));
    uint32_t r = 12345;
    for (int k = 0; k < n; ++k) {
        r = r * 1103515245u + 12345u;
        keys[size_t(k)] = pattern == 0 ? 1.0 : pattern == 1 ? double(k) : double(r % 100000u);
    }
    int64_t drawn = 0;
    for (auto _ : state) {
        Free_Draw_Queue();
        for (int k = 0; k < n; ++k)
            Queue_Draw_Item(keys[size_t(k)], &drawn, Count);
        Flush_Draw_Queue(nullptr);
    }
    Free_Draw_Queue();
    benchmark::DoNotOptimize(drawn);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_OneKey(benchmark::State& state) {
    Queue_And_Flush(state, 0);
}
void BM_RisingKeys(benchmark::State& state) {
    Queue_And_Flush(state, 1);
}
void BM_ScatteredKeys(benchmark::State& state) {
    Queue_And_Flush(state, 2);
}

BENCHMARK(BM_OneKey)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RisingKeys)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatteredKeys)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
