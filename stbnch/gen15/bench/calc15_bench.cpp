// Generation-15 ultimate design of plate strips: 10^5 strip force sets of a plate point (25 000
// load combinations, four strips each) designed in one call, beside the strip design of the
// strain solver alone on the same forces.
#include "stbnch/tests/sectset.h"
#include "stbnch/gen15/areaforce.h"
#include "stbnch/gen15/calc15ult.h"
#include "stbnch/strain/strainlimit.h"
#include "stbnch/strain/strainsetup.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

struct Plate {
    SectSet s;
    std::unique_ptr<Calc15_Record> d = std::make_unique<Calc15_Record>();
    StrainSolverContext ctx{};
    Calc15_Statics st{};

    explicit Plate(int combinations) {
        s.concrete.fcd = 17.0;
        for (Steel_Material& k : s.steels) k.eps_lim = 2.174;
        s.set.en1992_1_1 = 0;
        Init_Calc15_Record_2(d.get());
        d->materials = s.set;
        d->kind = 5, d->h = 20, d->b = 100, d->area = 0.2;
        d->d_top = d->d_bottom = d->d_top_2 = d->d_bottom_2 = 3;
        d->transformation = 1;
        d->angle_between = 90;
        d->max_ratio = 8;
        Alloc_Calc15_Sources(&d->sets.sources, combinations);
        d->sets.sourceCount = combinations;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> m(-80, 80), n(-200, 200);
        for (int i = 0; i < combinations; ++i) {
            double* v = d->sets.sources[i].v;
            v[AS_FACTOR] = 1.0;
            v[AS_MX] = m(random), v[AS_MY] = m(random), v[AS_MXY] = 0.2 * m(random);
            v[AS_VX] = n(random), v[AS_VY] = n(random);
        }
        Build_Area_Force_Sets(d.get(), &d->sets, 4, 0);
        Init_Strain_Solver(&ctx);
        Set_Strain_Limits(&ctx, 0, 20, 100, 0, 0, 0, 0, 3, 3, 10, &d->materials);
    }
    ~Plate() {
        Free_Force_Set_List(&d->sets);
        Free_Calc15_Results(&d->results);
    }
};

void BM_Calc15PlateStrips(benchmark::State& state) {
    Plate p(25000);
    const int count = p.d->sets.count;
    for (auto _ : state) {
        p.d->out = Calc15_Result_Part{};
        const int first = Idealise_Calc15_Section(p.d.get(), &p.ctx, &p.st, 0, 4);
        benchmark::DoNotOptimize(Design_Calc15_Sets(p.d.get(), &p.ctx, &p.st, 0, 4, 4, first));
    }
    state.counters["sets/s"] =
        benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate);
}

void BM_StripDesignsOfTheSolver(benchmark::State& state) {
    Plate p(25000);
    const int count = p.d->sets.count;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const double* v = p.d->sets.items[i].v;
            if (v[FS_M] == 0) continue;
            LayerDesignResult r{};
            benchmark::DoNotOptimize(Solve_Limit_Strain_State(&p.ctx, v[FS_N], v[FS_M], 1.0, 0, &r));
        }
    }
    state.counters["strip designs/s"] =
        benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Calc15PlateStrips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripDesignsOfTheSolver)->Unit(benchmark::kMillisecond);

} // namespace
