// Loading a result layer of 10^5 entries × 18 values: from its text file and from the value
// cache.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "talmurix/objects/tlx_binary.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/objects/tlx_textstream.h"

namespace {

constexpr int Entries = 100000, Values = 18;

// Table 0: row numbers, 18 values of which the last 3 from the rest of the line.
struct Bench_World : FEViewWorld {
    void readValues(std::istream& in, void*) override {
        readValueTableText(0, in, Entries, Values, 0, VT_ROW_NUMBERS, 3);
    }
    void writeValuesBinary(std::streambuf& channel) const override {
        writeValueTablesBinary(channel);
    }
    // Table, counts and row-number flag must match readValues, since the cache holds what was
    // loaded through it.
    void readValuesBinary(std::streambuf& channel, void*) override {
        readValueTableBinary(0, channel, Entries, Values, 0, VT_ROW_NUMBERS);
    }
};

// Writes the text file, loads it once and fills the value cache, so that both benchmarks find
// their input ready. The directory is removed when the fixture is destroyed.
struct Fixture {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tlx_layer_bench";
    std::string path = (dir / "L001.TLX").string();
    std::filebuf cache;
    FEViewLayerType type{nullptr, 1, "Lastfall"};
    FEViewLayer* layer = nullptr;
    Bench_World world;

    Fixture() {
        Init_Object_Library();
        std::filesystem::create_directories(dir);
        {
            // The inner block closes the stream, so the text is flushed to disk before
            // loadFromFile opens it.
            std::ofstream out(path, std::ios::binary);
            out << "TALMURIX  200\n\xAELF  1\xAF\n\xAENutzlast\xAF\n";
            // A row needs at most 6 + 18 × 13 = 240 characters plus the terminator.
            char line[400];
            for (int i = 0; i < Entries; ++i) {
                int n = std::snprintf(line, sizeof line, "%5d", i + 1);
                // The values vary by row and column: i = 978 and c = 2 give 0.001 - 0.74 = -0.739.
                for (int c = 0; c < Values; ++c)
                    n += std::snprintf(line + n, sizeof line - size_t(n), " %12.5E",
                                       0.001 * (i % 977) - 0.37 * c);
                out << line << '\n';
            }
        }
        // One buffer serves for writing and reading, and truncation makes the cache start empty.
        cache.open(dir / "TLQZ.TMP",
                   std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
        layer = new FEViewLayer(&type, path.c_str(), 0, &cache);
        type.addMember(layer);
        layer->loadFromFile(&world);
        // This has to follow the text load, which supplies the values to be cached;
        // BM_LayerFromCache depends on it.
        layer->cacheValues(&world);
    }
    ~Fixture() { std::filesystem::remove_all(dir); }
};

// Built on the first call and kept until the program ends. Both benchmarks fetch it before their
// timed loop, so the set-up is not measured, and they load into the same layer and world.
Fixture& Shared() {
    static Fixture f;
    return f;
}

void BM_LayerFromText(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        bool ok = f.layer->loadFromFile(&f.world);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("text load failed");
    }
    // An item is one entry, so the reported rate counts rows of 18 values, not single values.
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_LayerFromText)->Unit(benchmark::kMillisecond);

void BM_LayerFromCache(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        // Reads back what the fixture cached, without parsing text; the item count equals that of
        // the text benchmark, so the rates compare directly.
        bool ok = f.layer->loadFromCache(&f.world);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("cache load failed");
    }
    state.SetItemsProcessed(state.iterations() * Entries);
}
BENCHMARK(BM_LayerFromCache)->Unit(benchmark::kMillisecond);

} // namespace


