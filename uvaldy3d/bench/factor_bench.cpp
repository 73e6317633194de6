// Blocked factorisation of the simply supported plate in memory: its time, its multiply-adds
// and their rate, next to the rate of the same tile kernel on columns that stay in the
// first-level cache, measured in the same run with as many threads (one, and all the
// processors the process may run on).
#include <benchmark/benchmark.h>

#include "../tests/sky_plate.h"

#include <atomic>
#include <chrono>
#include <thread>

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

// Multiply-adds per second of the tile kernel (one partner column against four columns of 512
// rows, 20 KB) on each of the given number of threads at once, summed over the threads.
double Kernel_Rate(int threads) {
    constexpr int kRows = 512, kRepeat = 40000; // some 20 ms a thread
    std::atomic<double> total{0.0};
    auto one = [&] {
        std::vector<double> x(kRows), y(4 * kRows);
        for (int k = 0; k < kRows; ++k) {
            x[k] = 1.0 + k * 1e-7;
            for (int j = 0; j < 4; ++j)
                y[j * kRows + k] = 0.5 - (j + k) * 1e-9;
        }
        const double* cols[4] = {&y[0], &y[kRows], &y[2 * kRows], &y[3 * kRows]};
        const int32_t k0[4] = {0, 0, 0, 0};
        double out[4] = {0, 0, 0, 0};
        const auto t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRepeat; ++r) {
            Block_Tile_Kernel(x.data(), cols, k0, 4, kRows - 1, out);
            benchmark::DoNotOptimize(out);
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        double expected = total.load();
        while (!total.compare_exchange_weak(expected, expected + 4.0 * kRows * kRepeat / s)) {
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

// Arguments: n (elements per side), threads (0: all the process may use).
void Plate_Factorisation(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Block_Solver_Threads(static_cast<int>(state.range(1)));
    const int threads = Block_Solver_Thread_Count();
    double madds = 0, seconds = 0, equations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fe_test::Plate_Model p;
        fe_test::Build_Plate(p, 1.0, n, 0);
        madds = Multiply_Adds(p.K);
        equations = p.K.neq;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Sky_Factor(p.K);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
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
