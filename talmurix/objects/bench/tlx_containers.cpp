// Adding, finding and removing a million keys in a hash table and in a sorted tree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "talmurix/objects/tlx_hash.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_tree.h"

namespace {

// Random keys (never 0), or ascending ones, which take the tree's append path.
std::vector<Element> Keys(size_t n, bool ascending) {
    std::mt19937_64 rng(76);
    std::vector<Element> keys(n);
    for (size_t i = 0; i < n; ++i)
        keys[i] = ascending ? Element(i + 1) : (Element(rng()) & 0x7FFFFFFFFFFFull) | 1;
    return keys;
}

template <class Container, bool Ascending>
void Add_Find_Remove(benchmark::State& state) {
    Init_Object_Library();
    const std::vector<Element> keys = Keys(size_t(state.range(0)), Ascending);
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
        if (found != added || removed != added || c.size() != 0) state.SkipWithError("lost keys");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0) * 3);
}

} // namespace

// The same passes through std::set: the node-per-element memory traffic a tree cannot avoid,
// as a yardstick for the machine the benchmark runs on.
void Std_Set_Reference(benchmark::State& state) {
    const std::vector<Element> keys = Keys(size_t(state.range(0)), false);
    for (auto _ : state) {
        std::set<Element> c;
        size_t n = 0;
        for (Element k : keys)
            n += c.insert(k).second;
        for (Element k : keys)
            n += c.find(k) != c.end();
        for (Element k : keys)
            n += c.erase(k);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0) * 3);
}

BENCHMARK(Add_Find_Remove<HashBase, false>)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Add_Find_Remove<TreeBase, false>)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Add_Find_Remove<TreeBase, true>)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(Std_Set_Reference)->Arg(1000000)->Unit(benchmark::kMillisecond);
