// One verification with one extremisation over 20 load cases (a permanent action of 10 and a
// variable action of 10) on a chunk of 10^5 points with 18 components, evaluated by the engine
// into the chunk's run result through the check type's get function.
#include "vemoextr/loads/loadcase.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/nchweval.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int ROWS = 100000;
constexpr int N = 18;
constexpr int CASES = 20;

// Ordered by load case, then point, then component: 36 million doubles, with load case 3 starting
// at 3,600,000.
std::vector<double> values;

int calls = 0;
// Hands out a view into the table without copying, so the table must not be resized while the
// engine runs. Load case numbers count from 1.
int get_rows(int number, int, void*, Value_Matrix* view) {
    calls++;
    if (number < 1 || number > CASES) return 0;
    *view = Value_Matrix{values.data() + size_t(number - 1) * ROWS * N, ROWS, N, N};
    return 1;
}

Result_Descriptor descriptor{N, get_rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
Kind_Parameter_Record kind{ROWS, nullptr, 0, nullptr, nullptr, &descriptor, nullptr, nullptr, 0,
                           nullptr};
Kind_Parameter_Record* kind_of(int) { return &kind; }

void BM_OneExtremisation(benchmark::State& state) {
    values.resize(size_t(CASES) * ROWS * N);
    // A fixed seed gives the same values in every run. It must not be zero, because the shifts and
    // XORs would then yield zero forever.
    uint64_t x = 88172645463325252ull;
    for (double& y : values) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        // The upper 53 bits fit a double exactly and are scaled to the range from -100 up to, but
        // not including, 100.
        y = double(x >> 11) * (200.0 / 9007199254740992.0) - 100.0;
    }
    Lastmodell* m = Lastmodell_New();
    Nachweisset* set = New_Nachweisset();
    Nachweis* v = Nachweisset_New_Nachweis(set, 1, 1, 1, "N", 31, New_Nwdata(31, 10, 10, kind_of));
    Extremierung* e = Nachweis_New_Extremierung(v, 2, 1, 1, "E");
    Einwirkung* g = Lastmodell_New_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Lastmodell_New_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
    for (int i = 1; i <= CASES; i++) {
        Lastfall* lc = Einwirkung_New_Lastfall(i <= 10 ? g : q, 1, i, i, "L", 0, nullptr, nullptr);
        if (i <= 10)
            Extremierung_Add_Row(e, NCHW_ROW_LOAD_CASE, lc, 1.0, 1.35, 1.0, 1.0);
        else
            Extremierung_Add_Row(e, NCHW_ROW_LOAD_CASE, lc, 0.0, 1.5, 0.7, 1.0);
    }
    Extr_Result* run = New_Extr_Result(ROWS, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Calc_NachweisGruppe_Result(set, run, -1, nullptr, nullptr));
        // One result serves all iterations, so its flag goes back to 0 before the next call.
        run->has_data = 0;
    }
    // Points of all iterations divided by the measured time, which is CPU time here as UseRealTime
    // is not set.
    state.counters["points/s"] =
        benchmark::Counter(double(ROWS) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["gets"] = double(calls) / double(state.iterations());
    Free_Extr_Result(run);
    Free_Nwdata(Nachweis_Get_Nwdata(v));
    // The data was freed just above; clearing the pointer keeps the set from holding a dangling
    // one when it is freed itself.
    v->kind_data = nullptr;
    Free_Nachweisset(set);
    Free_Lastmodell(m);
}
BENCHMARK(BM_OneExtremisation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
