// The object lookups of a print run: 2 000 objects, 20 tables of them per entry, 100 layers
// (entries), every object looked up in every table of every layer (4 million lookups), with the
// index by object number that the table items are built with.
#include <benchmark/benchmark.h>

#include <vector>

#include "zor/zor_select.h"

namespace {

constexpr int Objects = 2000, Tables = 20, Layers = 100;

struct Model {
    std::vector<SelObject> objects;
    std::vector<SelEntryTable> items;  // one per table and layer
    Model() : objects(Objects) {
        for (int i = 0; i < Objects; ++i) objects[size_t(i)].number = i + 1;
        items.resize(size_t(Tables) * Layers);
        int k = 0;
        for (SelEntryTable& item : items) {
            for (int i = 0; i < Objects; ++i)
                item.choices.push_back({&objects[size_t(i)], int32_t((i + k) % 3 != 0)});
            for (size_t i = 0; i < item.choices.size(); ++i)
                item.byNumber.emplace(item.choices[i].object->number, int32_t(i));
            ++k;
        }
    }
};

void BM_ChoiceLookups(benchmark::State& state) {
    static Model m;
    for (auto _ : state) {
        int64_t selected = 0;
        for (const SelEntryTable& item : m.items)
            for (int n = 1; n <= Objects; ++n) selected += Find_Object_Choice_Number(n, &item);
        benchmark::DoNotOptimize(selected);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(Objects) * Tables * Layers);
}
BENCHMARK(BM_ChoiceLookups)->Unit(benchmark::kMillisecond);

} // namespace
