// Adding, finding and removing a million keys in a hash table and in a sorted tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "tlx_hash.h"
#include "tlx_library.h"
#include "tlx_tree.h"

namespace {

// Times adding, finding and removing the same keys, once in a hash table and once in a tree. The
// generator has a fixed seed, so both containers and every run get the same sequence, and the keys
// are made before the timed loop.
std::vector<Element> Keys(size_t n) {
    std::mt19937_64 rng(76);
    std::vector<Element> keys(n);
    for (size_t i = 0; i < n; ++i)
        keys[i] = (Element(rng()) & 0x7FFFFFFFFFFFull) | 1;  // never 0
    return keys;
}

template <class Container>
void Add_Find_Remove(benchmark::State& state) {
    Init_Object_Library();
    const std::vector<Element> keys = Keys(size_t(state.range(0)));
    for (auto _ : state) {
        Container c;
        size_t added = 0, found = 0, removed = 0;
        for (Element k : keys)
            added += c.add(k) != 0;
        for (Element k : keys)
            found += c.find(k) != 0;
        for (Element k : keys)
            removed += c.remove(k) != 0;
        benchmark::DoNotOptimize(added + found + removed);
        // The counts must agree and the container must end empty, or the run is reported as an
        // error.
        if (found != added || removed != added || c.size() != 0) state.SkipWithError("lost keys");
    }
    // Three operations per key: one million keys count as three million items.
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0) * 3);
}

} // namespace

BENCHMARK(Add_Find_Remove<HashBase>)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Add_Find_Remove<TreeBase>)->Arg(1000000)->Unit(benchmark::kMillisecond);
