// The generation-15 entry on 10^4 plate points of four load combinations each (bending and
// shear, DIN 1045-1 C30/37, B500): points per second through the entry (validation, force sets,
// ultimate design, shear design, totals), beside the strip designs of the strain solver alone on
// the same strip forces, whose ratio is the share of the solver.
#include "stbnch/gen15/tests/calc15sect.h"
#include "stbnch/gen15/calc15entry.h"
#include "stbnch/strain/strainlimit.h"
#include "stbnch/strain/strainsetup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int kPoints = 10000;

struct Point_Loads {
    double v[4][6];
};

std::vector<Point_Loads> Loads() {
    std::mt19937 rng(59);
    std::uniform_real_distribution<double> m(-60, 60), v(-120, 120), f(1.0, 1.5);
    std::vector<Point_Loads> out(kPoints);
    for (auto& p : out)
        for (auto& c : p.v) c[0] = f(rng), c[1] = m(rng), c[2] = m(rng), c[3] = 0.3 * m(rng), c[4] = v(rng), c[5] = v(rng);
    return out;
}

void Fill(Calc15_Section& sec, const Point_Loads& p) {
    Free_Calc15_Sources(&sec.d->sets.sources);
    sec.Sources({{p.v[0][0], p.v[0][1], p.v[0][2], p.v[0][3], p.v[0][4], p.v[0][5]},
                 {p.v[1][0], p.v[1][1], p.v[1][2], p.v[1][3], p.v[1][4], p.v[1][5]},
                 {p.v[2][0], p.v[2][1], p.v[2][2], p.v[2][3], p.v[2][4], p.v[2][5]},
                 {p.v[3][0], p.v[3][1], p.v[3][2], p.v[3][3], p.v[3][4], p.v[3][5]}});
}

// The strip forces of every point as the entry builds them.
void Strip_Forces(const std::vector<Point_Loads>& loads, std::vector<double>* N, std::vector<double>* M) {
    Calc15_Section sec(5);
    for (const Point_Loads& p : loads) {
        Fill(sec, p);
        CheckEntryGen15(sec.d.get(), nullptr);
        for (int i = 0; i < sec.d->sets.count; ++i) {
            const double* v = sec.d->sets.items[i].v;
            N->push_back(v[FS_FACTOR] * v[FS_N]);
            M->push_back(v[FS_FACTOR] * v[FS_M]);
        }
    }
}

// Seconds the strain solver alone needs for the strip designs.
double Solver_Seconds(const std::vector<double>& N, const std::vector<double>& M, const Material_Set* m) {
    StrainSolverContext ctx{};
    Init_Strain_Solver(&ctx);
    Set_Strain_Limits(&ctx, 0, 20, 100, 0, 0, 0, 0, 3, 3, 10, m);
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < N.size(); ++i) {
        if (M[i] == 0 && N[i] == 0) continue;
        LayerDesignResult r{};
        benchmark::DoNotOptimize(Solve_Limit_Strain_State(&ctx, N[i], M[i], 1.0, 0, &r));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Argument: the shear switch. Counters: points per second through the entry, and the share of
// the entry's time that the strain solver alone needs for the same strips.
void BM_EntryPlatePoints(benchmark::State& state) {
    const std::vector<Point_Loads> loads = Loads();
    std::vector<double> N, M;
    Strip_Forces(loads, &N, &M);
    Calc15_Section sec(5);
    sec.d->shear = int(state.range(0));
    sec.d->stirrup_steel = 4;
    const double solver = Solver_Seconds(N, M, &sec.d->materials);
    int failed = 0;
    double entry = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const Point_Loads& p : loads) {
            Fill(sec, p);
            failed += CheckEntryGen15(sec.d.get(), nullptr) != 0;
        }
        entry += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["points/s"] = benchmark::Counter(double(state.iterations()) * kPoints, benchmark::Counter::kIsRate);
    state.counters["solver share"] = entry > 0 ? solver * double(state.iterations()) / entry : 0.0;
    state.counters["failed"] = failed;
}

// The strip designs of the strain solver alone on the same forces.
void BM_SolverOfThePlatePoints(benchmark::State& state) {
    const std::vector<Point_Loads> loads = Loads();
    std::vector<double> N, M;
    Strip_Forces(loads, &N, &M);
    Calc15_Section sec(5);
    for (auto _ : state) benchmark::DoNotOptimize(Solver_Seconds(N, M, &sec.d->materials));
    state.counters["points/s"] = benchmark::Counter(double(state.iterations()) * kPoints, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EntryPlatePoints)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolverOfThePlatePoints)->Unit(benchmark::kMillisecond);

} // namespace
