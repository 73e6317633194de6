// Superposition of 10^5 design points of 18 components: an envelope merged into an envelope
// (CombineFactored, Combine_Factored_Strided with sources) and a load case's rows added into an
// envelope (Combine_Factored_Rows_2, Combine_Factored_Rows_Objects with sources). The kernels
// stream two blocks of 518 MB per call (with sources, two tables of 240 MB on top):
// BM_Stream_Floor gives the time of that traffic alone on the machine at hand, the yardstick for
// the kernels on a loaded machine.
#include "vemoextr/results/appextr.h"
#include "vemoextr/results/extrinfo.h"
#include "qrnparam.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int ROWS = 100000;
constexpr int N = 18;

// Values in [-100, 100) from a cheap generator, so that the set-up does not dominate the run.
void fill_random(double* v, size_t count, uint64_t seed) {
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (size_t i = 0; i < count; i++) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        v[i] = double(x >> 11) * (200.0 / 9007199254740992.0) - 100.0;
    }
}

// A block of doubles allocated as the result records of the engine allocate theirs.
struct Block {
    double* data = nullptr;
    size_t count = 0;
    explicit Block(size_t n) : data(static_cast<double*>(std::calloc(n, sizeof(double)))), count(n) {
        Advise_Streamed_Block(data, count * sizeof(double));
    }
    ~Block() { std::free(data); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};

struct Envelope {
    Block v;
    Envelope_Block b;
    explicit Envelope(unsigned seed) : v(size_t(ROWS) * 2 * N * N) {
        fill_random(v.data, v.count, seed);
        b = {v.data, ROWS, N, 2 * N * N, 0, N * N};
        // Leading values: the maximum side above the minimum side.
        for (int r = 0; r < ROWS; r++)
            for (int j = 0; j < N; j++) {
                double* lo = v.data + size_t(r) * 2 * N * N + j * N + j;
                double* hi = lo + N * N;
                if (*hi < *lo) std::swap(*hi, *lo);
            }
    }
};

QRNParamHeader cases[2 * N + 3];

// Every cell of the table (and the row cells) holds a list as the evaluation leaves them: the
// load cases of a collective with their factors, one to four of them, the lengths varying from
// cell to cell and from table to table (offset), so that a copy between cells meets lists of
// other lengths as in a real run.
void fill(Extr_Source_Table* t, int offset) {
    static const float factors[] = {1.35f, 1.5f, 1.05f, 0.9f};
    for (int r = 0; r < ROWS; r++) {
        for (int j = 0; j < N; j++)
            for (int s = 0; s < 2; s++) {
                Source_Cell* cell = Get_Source_Cell(t, r, j, s);
                Clear_Source_Cell(cell);
                const int length = 1 + (r * 7 + j * 3 + s + offset) % 4;
                for (int k = 0; k < length; k++) {
                    const Source_Entry e{SRC_LOAD_CASE, factors[k], 1.0f,
                                         Source_Ref(&cases[(offset + j + s + k) % (2 * N + 3)]),
                                         -1};
                    Add_Cell_Entry(&e, cell);
                }
            }
        if (t->extra > 0) {
            const Source_Entry e{SRC_LOAD_CASE, 1.5f, 1.0f,
                                 Source_Ref(&cases[offset % (2 * N + 3)]), -1};
            Set_Cell_Entry(&e, Get_Row_Source_Cell(t, r, 0));
        }
    }
}

// Argument 0 plain, 1 with sources: the target (and its table) is restored before every call,
// so that about half of its vectors are replaced (the worst case; the restored target's
// write-back falls into the timed call); 2 plain into a target that already holds the extremes
// (compare only, the common case late in a long evaluation); 3 factored with a factor that
// grows from call to call, so that the positive extremes are replaced every time without
// restoring.
void BM_CombineFactored(benchmark::State& state) {
    const bool sources = state.range(0) == 1;
    const bool restore = state.range(0) < 2;
    const bool growing = state.range(0) == 3;
    Envelope src(1), dst(2);
    Extr_Source_Table* st = sources ? New_Source_Table(ROWS, N, 0) : nullptr;
    Extr_Source_Table* tt = sources ? New_Source_Table(ROWS, N, 0) : nullptr;
    if (sources) fill(st, 0), fill(tt, 1);
    Block start(dst.v.count);
    std::memcpy(start.data, dst.v.data, start.count * sizeof(double));
    int k = 0;
    for (auto _ : state) {
        if (restore) {
            state.PauseTiming();
            std::memcpy(dst.v.data, start.data, start.count * sizeof(double));
            if (sources) fill(tt, 1);
            state.ResumeTiming();
        }
        double f1 = restore && k % 2 ? 1.35 : 1.0, f2 = 1.0;
        if (growing) f1 = f2 = 1.0 + 0.001 * (k + 1);
        k++;
        if (sources)
            Combine_Factored_Strided(&src.b, 0, N, &dst.b, 0, 0, f1, f2, st, tt);
        else
            CombineFactored(&src.b, 0, N, &dst.b, 0, 0, f1, f2);
        benchmark::DoNotOptimize(dst.v.data);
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

// The memory traffic no merge of two such envelopes can avoid, for comparison on a shared
// machine: argument 0 reads both blocks (a merge that replaces nothing), 1 reads both and writes
// the target (every value kept is the larger one, so that half of it changes, as in a merge
// into a restored target), 2 does the same and streams the two source tables of the merge with
// sources once as well: it reads the cells and the entries of both and writes the target's
// entries. The merge with sources needs the lists of about half of the cells, which lie in
// nearly every cache line of both pools.
void BM_Stream_Floor(benchmark::State& state) {
    const bool write = state.range(0) >= 1;
    const bool tables = state.range(0) == 2;
    Envelope src(1), dst(2);
    Extr_Source_Table* st = tables ? New_Source_Table(ROWS, N, 0) : nullptr;
    Extr_Source_Table* tt = tables ? New_Source_Table(ROWS, N, 0) : nullptr;
    size_t entries = 0;
    const size_t cells = size_t(ROWS) * 2 * N;
    if (tables) {
        // Filled once into empty pools, the lists take the first entries in order.
        fill(st, 0), fill(tt, 1);
        size_t in_st = 0, in_tt = 0;
        for (size_t i = 0; i < cells; i++)
            in_st += size_t(st->cells[i].count), in_tt += size_t(tt->cells[i].count);
        entries = std::min(in_st, in_tt);
    }
    const size_t count = src.v.count;
    for (auto _ : state) {
        if (write) {
            double* y = dst.v.data;
            const double* x = src.v.data;
            for (size_t i = 0; i < count; i++)
                y[i] = x[i] > y[i] ? x[i] : y[i];
            benchmark::DoNotOptimize(dst.v.data);
        } else {
            double a = 0, b = 0, c = 0, d = 0;
            for (size_t i = 0; i + 3 < count; i += 4) {
                a += src.v.data[i] + dst.v.data[i];
                b += src.v.data[i + 1] + dst.v.data[i + 1];
                c += src.v.data[i + 2] + dst.v.data[i + 2];
                d += src.v.data[i + 3] + dst.v.data[i + 3];
            }
            benchmark::DoNotOptimize(a + b + c + d);
        }
        if (tables) {
            long sum = 0;
            for (size_t i = 0; i < cells; i++)
                sum += st->cells[i].count + tt->cells[i].count;
            for (size_t i = 0; i < entries; i++) {
                Source_Entry& e = tt->pool[i];
                e.factor = std::max(e.factor, st->pool[i].factor);
            }
            benchmark::DoNotOptimize(sum);
        }
        benchmark::ClobberMemory();
    }
    Free_Source_Table(st);
    Free_Source_Table(tt);
}
BENCHMARK(BM_Stream_Floor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Combine_Factored_Rows_2(benchmark::State& state) {
    const bool sources = state.range(0) != 0;
    Block rows(size_t(ROWS) * N);
    fill_random(rows.data, rows.count, 3);
    const Value_Matrix m{rows.data, ROWS, N, N};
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
        benchmark::DoNotOptimize(dst.v.data);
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
