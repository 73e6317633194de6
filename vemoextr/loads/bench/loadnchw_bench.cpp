// Evaluation of one extremisation rule of 50 load cases (a permanent action of 10, five
// variable actions as leading candidates, two alternative folders and one exclusive kind) on a
// chunk of 10^4 design points with 12 components.
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int ROWS = 10000;
constexpr int N = 12;

struct Chunk {
    std::vector<std::pair<Lastfall*, std::vector<double>>> results;
};

// Finds the load case by a linear search and points the matrix at the chunk's own values without
// copying, so the chunk must outlive the evaluation. A load case it does not hold gives 0 and
// leaves out untouched.
int get_results(Lastfall* lc, void* user, Value_Matrix* out) {
    auto* c = static_cast<Chunk*>(user);
    for (auto& r : c->results)
        if (r.first == lc) {
            *out = Value_Matrix{r.second.data(), ROWS, N, N};
            return 1;
        }
    return 0;
}

void BM_EvalExtremierung(benchmark::State& state) {
    Lastmodell* m = Lastmodell_New();
    Nachweis* v = New_Nachweis(0, 1, 1, "N", 0, nullptr);
    Extremierung* e = Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    Chunk chunk;
    // The fixed seed gives every run the same values; the xorshift below needs a state other than
    // zero.
    uint64_t x = 88172645463325252ull;
    auto add = [&](Einwirkung* a, int kind, Lastfallgruppe* folder, double f1, double f2,
                   double f3, double f4) {
        // Numbers follow the load cases stored so far, running from 1 to 50.
        const int n = int(chunk.results.size()) + 1;
        Lastfall* lc = Einwirkung_New_Lastfall(a, kind, n, n, "L", 0, nullptr, folder);
        std::vector<double> values(size_t(ROWS) * N);
        for (double& y : values) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            // The top 53 bits divided by 2^53 and scaled by 200 give values from -100 to just
            // under 100; for example, x >> 11 equal to 2^52 gives 0.
            y = double(x >> 11) * (200.0 / 9007199254740992.0) - 100.0;
        }
        chunk.results.push_back({lc, std::move(values)});
        Extremierung_Add_Row(e, 2, lc, f1, f2, f3, f4);
    };
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    for (int i = 0; i < 10; i++) add(g, 1, nullptr, 1.0, 1.35, 1, 1);
    for (int a = 0; a < 5; a++) {
        Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, a + 2, a + 2, "Q", 0, nullptr);
        Lastfallgruppe* alt =
            a < 2 ? Einwirkung_New_Lastfallgruppe(q, 30, 0, a + 1, a + 1, "F", 0, nullptr, nullptr)
                  : nullptr;
        for (int i = 0; i < 8; i++)
            add(q, a == 4 && i >= 4 ? 56 : 1, alt, 0, 1.5, 0.7, 1.0);
    }
    // One envelope serves all iterations and is released once, after the timed loop.
    Extremierung_Envelope t{};
    t.load_case_getter = get_results;
    t.user = &chunk;
    t.values.rows = ROWS;
    t.values.cols = N;
    for (auto _ : state) {
        if (!Eval_Extremierung(e, &t)) state.SkipWithError("evaluation failed");
        benchmark::DoNotOptimize(t.values.data);
    }
    // Counts 10000 per iteration, so the reported rate is design points per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * ROWS);
    Release_Extremierung_Envelope(&t);
    Free_Nachweis(v);
    Free_Lastmodell(m);
}
BENCHMARK(BM_EvalExtremierung)->Unit(benchmark::kMillisecond);

} // namespace
