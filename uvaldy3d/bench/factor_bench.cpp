// Blocked factorisation of the simply supported plate in memory: its time, its multiply-adds
// and their rate, next to the rate of the same tile kernel on columns that stay in the
// first-level cache, measured in the same run with as many threads (one, and all the
// processors the process may run on).
#include <benchmark/benchmark.h>

#include "../tests/shell_plane.h"
#include "../tests/sky_plate.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/resource.h>

namespace {

// Multiply-adds of the factorisation: for every entry (I, J) above the diagonal of the profile
// the rows max(top I, top J) .. I - 1.
double Multiply_Adds(const Sky_Matrix& m) {
    double n = 0;
    for (int32_t J = 1; J <= m.neq; ++J) {
        const int32_t tJ = J - m.height[J - 1] + 1;
        for (int32_t I = tJ; I < J; ++I) {
            const int32_t tI = I - m.height[I - 1] + 1;
            n += I - std::max(tI, tJ);
        }
    }
    return n;
}

// Multiply-adds per second of the tile kernel (one partner column against eight columns of 512
// rows, 36 KB: one tile of the kernel) on each of the given number of threads at once, summed
// over the threads.
double Kernel_Rate(int threads) {
    constexpr int kRows = 512, kCols = 8, kRepeat = 20000; // some 20 ms a thread
    std::atomic<double> total{0.0};
    auto one = [&] {
        std::vector<double> x(kRows), y(kCols * kRows);
        const double* cols[kCols];
        int32_t k0[kCols];
        double out[kCols] = {};
        for (int k = 0; k < kRows; ++k) {
            x[k] = 1.0 + k * 1e-7;
            for (int j = 0; j < kCols; ++j)
                y[j * kRows + k] = 0.5 - (j + k) * 1e-9;
        }
        for (int j = 0; j < kCols; ++j)
            cols[j] = &y[j * kRows], k0[j] = 0;
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRepeat; ++r) {
            Block_Tile_Kernel(x.data(), cols, k0, kCols, kRows - 1, out);
            benchmark::DoNotOptimize(out);
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double expected = total.load();
        while (!total.compare_exchange_weak(expected,
                                            expected + double(kCols) * kRows * kRepeat / s)) {
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(one);
    one();
    for (auto& t : pool)
        t.join();
    return total.load();
}

// User and system seconds the process has used so far.
void Process_Times(double& user, double& sys) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    user = double(u.ru_utime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec);
    sys = double(u.ru_stime.tv_sec) + 1e-6 * double(u.ru_stime.tv_usec);
}

// Arguments: n (elements per side), threads (0: all the process may use). Besides the rates it
// prints the CPU seconds of the factorisation over its wall seconds (how many processors were
// busy on the average) and the system share of those CPU seconds.
void Plate_Factorisation(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Block_Solver_Threads(static_cast<int>(state.range(1)));
    const int threads = Block_Solver_Thread_Count();
    double madds = 0, seconds = 0, equations = 0, user = 0, sys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, n, 0);
        madds = Multiply_Adds(p.K);
        equations = p.K.neq;
        state.ResumeTiming();
        double u0, s0, u1, s1;
        Process_Times(u0, s0);
        const auto t0 = std::chrono::steady_clock::now();
        Sky_Factor(p.K);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        Process_Times(u1, s1);
        user += u1 - u0, sys += s1 - s0;
        benchmark::DoNotOptimize(p.K.pivots.data());
    }
    const double rate = madds * static_cast<double>(state.iterations()) / seconds;
    const double kernel = Kernel_Rate(threads);
    state.counters["threads"] = threads;
    state.counters["equations"] = equations;
    state.counters["madds"] = madds;
    state.counters["madd/s"] = rate;
    state.counters["kernel madd/s"] = kernel;
    state.counters["of kernel"] = rate / kernel;
    state.counters["cpu/wall"] = (user + sys) / seconds;
    state.counters["sys share"] = user + sys > 0 ? sys / (user + sys) : 0.0;
    Block_Solver_Threads(0);
}
BENCHMARK(Plate_Factorisation)
    ->Args({128, 1})
    ->Args({128, 4})
    ->Args({128, 0})
    ->Args({256, 1})
    ->Args({256, 4})
    ->Args({256, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

namespace {

// The tile kernel alone on eight columns of the given number of rows in the first-level cache
// (first rows apart by the second argument): its multiply-adds per second on one thread.
void Tile_Kernel(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)), spread = static_cast<int>(state.range(1));
    std::vector<double> x(rows + spread * 8), y(8 * x.size());
    const size_t len = x.size();
    for (size_t k = 0; k < len; ++k) {
        x[k] = 1.0 + double(k) * 1e-7;
        for (size_t j = 0; j < 8; ++j)
            y[j * len + k] = 0.5 - double(j + k) * 1e-9;
    }
    const double* cols[8];
    int32_t k0[8];
    double out[8] = {};
    const int32_t k1 = static_cast<int32_t>(len) - 1;
    double madds = 0;
    for (int j = 0; j < 8; ++j) {
        cols[j] = &y[size_t(j) * len];
        k0[j] = k1 - rows + 1 - spread * j;
        madds += k1 - k0[j] + 1;
    }
    for (auto _ : state) {
        Block_Tile_Kernel(x.data(), cols, k0, 8, k1, out);
        benchmark::DoNotOptimize(out);
    }
    state.counters["madd/s"] =
        benchmark::Counter(madds * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(Tile_Kernel)->Args({512, 0})->Args({195, 0})->Args({195, 3})->Args({64, 0})->Args({390, 3});

} // namespace

namespace {

// A plane of shell elements (six freedoms per node, n x n quadrilaterals, one block), its
// in-plane and bending freedoms two classes: the factorisation with the entries between the
// classes skipped and with every entry formed, in turns, on the given threads (0: all). Both
// rates count the multiply-adds of the whole profile, so that their ratio is that of the times;
// "formed" is the share of the entries above the diagonal that the split factorisation forms.
void Plane_Shell_Classes(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Block_Solver_Threads(static_cast<int>(state.range(1)));
    fe_test::Shell_Model m;
    m.Add(fe_test::kFlat, 4.0, 4.0, n, n);
    const Sky_Matrix K0 = m.Assemble(0);
    const double madds = Multiply_Adds(K0);
    double entries = 0;
    for (int32_t J = 1; J <= K0.neq; ++J)
        entries += K0.height[J - 1] - 1;
    double full = 0, split = 0, skipped = 0;
    for (auto _ : state) {
        for (const int period : {0, 6}) {
            state.PauseTiming();
            Sky_Matrix K = K0;
            const int before = Block_Solver_Freedom_Classes(period);
            const int64_t s0 = Block_Solver_Entries_Skipped();
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            Sky_Factor(K);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            (period ? split : full) += s;
            if (period) skipped += double(Block_Solver_Entries_Skipped() - s0);
            Block_Solver_Freedom_Classes(before);
            benchmark::DoNotOptimize(K.pivots.data());
        }
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["threads"] = Block_Solver_Thread_Count();
    state.counters["equations"] = K0.neq;
    state.counters["full madd/s"] = madds * it / full;
    state.counters["split madd/s"] = madds * it / split;
    state.counters["full/split"] = full / split;
    state.counters["formed"] = 1.0 - skipped / (it * entries);
    Block_Solver_Threads(0);
}
BENCHMARK(Plane_Shell_Classes)
    ->Args({48, 1})
    ->Args({96, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
