// Superposition of 10^5 design points of 18 components: an envelope merged into an envelope
// (CombineFactored, Combine_Factored_Strided with sources) and a load case's rows added into an
// envelope (Combine_Factored_Rows_2, Combine_Factored_Rows_Objects with sources).
#include "appextr.h"
#include "extrinfo.h"
#include "qrnparam.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int ROWS = 100000;
constexpr int N = 18;

// Values in [-100, 100) from a cheap generator, so that the set-up does not dominate the run.
void fill_random(std::vector<double>& v, uint64_t seed) {
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (double& y : v) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        y = double(x >> 11) * (200.0 / 9007199254740992.0) - 100.0;
    }
}

struct Envelope {
    std::vector<double> v;
    Envelope_Block b;
    explicit Envelope(unsigned seed) : v(size_t(ROWS) * 2 * N * N) {
        fill_random(v, seed);
        b = {v.data(), ROWS, N, 2 * N * N, 0, N * N};
        // Leading values: the maximum side above the minimum side.
        for (int r = 0; r < ROWS; r++)
            for (int j = 0; j < N; j++) {
                double* lo = v.data() + size_t(r) * 2 * N * N + j * N + j;
                double* hi = lo + N * N;
                if (*hi < *lo) std::swap(*hi, *lo);
            }
    }
};

QRNParamHeader cases[2 * N + 3];

// One entry in every cell of the table (and in the row cells), as the evaluation leaves them.
void fill(Extr_Source_Table* t, int offset) {
    for (int r = 0; r < ROWS; r++) {
        for (int j = 0; j < N; j++)
            for (int s = 0; s < 2; s++) {
                const Source_Entry e{SRC_LOAD_CASE, 1.35f, 1.0f,
                                     Source_Ref(&cases[(offset + j + s) % (2 * N + 3)]), -1};
                Set_Cell_Entry(&e, Get_Source_Cell(t, r, j, s));
            }
        if (t->extra > 0) {
            const Source_Entry e{SRC_LOAD_CASE, 1.5f, 1.0f,
                                 Source_Ref(&cases[offset % (2 * N + 3)]), -1};
            Set_Cell_Entry(&e, Get_Row_Source_Cell(t, r, 0));
        }
    }
}

// Argument 0 plain, 1 with sources: the target is restored before every call, so that about
// half of its vectors are replaced (the worst case; the restored target's write-back falls into
// the timed call); 2 plain into a target that already holds the extremes (compare only, the
// common case late in a long evaluation); 3 factored with a factor that grows from call to call,
// so that the positive extremes are replaced every time without restoring.
void BM_CombineFactored(benchmark::State& state) {
    const bool sources = state.range(0) == 1;
    const bool restore = state.range(0) < 2;
    const bool growing = state.range(0) == 3;
    Envelope src(1), dst(2);
    Extr_Source_Table* st = sources ? New_Source_Table(ROWS, N, 0) : nullptr;
    Extr_Source_Table* tt = sources ? New_Source_Table(ROWS, N, 0) : nullptr;
    if (sources) fill(st, 0), fill(tt, 1);
    const std::vector<double> start = dst.v;
    int k = 0;
    for (auto _ : state) {
        if (restore) {
            state.PauseTiming();
            dst.v = start;
            state.ResumeTiming();
        }
        double f1 = restore && k % 2 ? 1.35 : 1.0, f2 = 1.0;
        if (growing) f1 = f2 = 1.0 + 0.001 * (k + 1);
        k++;
        if (sources)
            Combine_Factored_Strided(&src.b, 0, N, &dst.b, 0, 0, f1, f2, st, tt);
        else
            CombineFactored(&src.b, 0, N, &dst.b, 0, 0, f1, f2);
        benchmark::DoNotOptimize(dst.v.data());
    }
    Free_Source_Table(st);
    Free_Source_Table(tt);
}
BENCHMARK(BM_CombineFactored)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Combine_Factored_Rows_2(benchmark::State& state) {
    const bool sources = state.range(0) != 0;
    std::vector<double> rows(size_t(ROWS) * N);
    fill_random(rows, 3);
    const Value_Matrix m{rows.data(), ROWS, N, N};
    Envelope dst(4);
    Extr_Source_Table* tt = sources ? New_Source_Table(ROWS, N, 0) : nullptr;
    if (sources) fill(tt, 1);
    const Source_Entry sup{SRC_LOAD_CASE + 1, 1.5f, 1.0f, Source_Ref(&cases[0]), -1};
    const Source_Entry inf{SRC_LOAD_CASE, 0.0f, 1.0f, Source_Ref(&cases[0]), -1};
    int k = 0;
    for (auto _ : state) {
        // Alternately a variable load case (1.5, 0) and a permanent one (1.35, 1.0).
        const bool variable = k++ % 2 == 0;
        const double f1 = variable ? 1.5 : 1.35, f2 = variable ? 0.0 : 1.0;
        if (sources)
            Combine_Factored_Rows_Objects(&m, 0, N, &dst.b, 0, 0, f1, f2, &sup, &inf, tt);
        else
            Combine_Factored_Rows_2(&m, 0, N, &dst.b, 0, 0, f1, f2);
        benchmark::DoNotOptimize(dst.v.data());
        if (sources) {
            // The evaluation resets the table before every verification run; the pool stays.
            state.PauseTiming();
            Reset_Source_Table(tt);
            state.ResumeTiming();
        }
    }
    Free_Source_Table(tt);
}
BENCHMARK(BM_Combine_Factored_Rows_2)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
