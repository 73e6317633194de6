// Group operations on large groups: removing every second of 10^6 members in one pass, and
// identity lookups through the index of first depth-first hits.
#include <benchmark/benchmark.h>

#include <istream>
#include <memory>
#include <sstream>
#include <vector>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_library.h"

namespace {

// Times two operations on a group of minimal geometric objects that carry just a number. Both
// benchmarks create the objects in a vector of fixed size, so the pointers given to the group stay
// valid, and declare the group after it, so the group is destroyed first. The number decides which
// members a removal takes and which member an identity line names. Results are fitted against the
// member count.
class Numbered : public Geometric {
    THING_CLASS_TYPE_TESTS(Numbered, Geometric)

public:
    int32_t n = 0;
    Numbered() = default;
    explicit Numbered(int32_t k) : n(k) {}
    Thing* newInstance() const override { return new Numbered(); }
    Thing* copy() const override { return new Numbered(*this); }
    TextFactory textFactory() const override { return nullptr; }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream&) const override {}
    void readText(std::istream&) override {}
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
    int32_t paramDimension() const override { return 0; }
    int32_t getNumber() const override { return n; }
};
ClassDesc Numbered::descriptor = {nullptr, nullptr, "BenchNumbered", 9501};

void RemoveEverySecond(benchmark::State& state) {
    Init_Object_Library();
    const int n = int(state.range(0));
    std::vector<Numbered> items(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) items[size_t(i)].n = i;
    for (auto _ : state) {
        // Filling the group stays out of the measured time. Each pass needs a full group again,
        // because removal takes the odd numbers: of 10000 members 5000 are left.
        state.PauseTiming();
        GeoGroup g;
        for (auto& m : items) g.addMember(&m);
        state.ResumeTiming();
        g.removeDeep([](void*, Geometric* m) { return m->getNumber() % 2 == 1; }, nullptr, true,
                     false);
        benchmark::DoNotOptimize(g.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(RemoveEverySecond)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity();

void FindByIdentity(benchmark::State& state) {
    Register_Class(&Numbered::descriptor, new Numbered());
    const int n = int(state.range(0));
    std::vector<Numbered> items(static_cast<size_t>(n));
    GeoGroup g;
    for (int i = 0; i < n; ++i) items[size_t(i)].n = i, g.addMember(&items[size_t(i)]);
    std::ostringstream ids;
    // 7919 shares no factor with the powers of ten used for n, so the 1000 numbers are distinct
    // and scattered: for n = 10000 they start 0, 7919, 5838, 3757.
    for (int i = 0; i < 1000; ++i) ids << "BenchNumbered " << (i * 7919) % n << '\n';
    const std::string text = ids.str();
    for (auto _ : state) {
        // The lookups consume the text, so each pass starts a new stream.
        std::istringstream in(text);
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(g.findByIdentityText(in));
    }
    state.SetComplexityN(n);
}
BENCHMARK(FindByIdentity)->RangeMultiplier(10)->Range(10000, 1000000)->Complexity();

} // namespace
