// Shear and torsion design of one section for random shear forces and torsional moments, for
// EN 1992-1-1 and for the shear zones of DIN 1045 (1988).
#include "stbnch/checks/shear.h"

#include "vemoextr/annex/nadec2.h"
#include "stbmat.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// Times one ShearTorsionDesign call per iteration on a fixed rectangle, with mode 0 for DIN 1045
// and mode 1 for EN 1992-1-1. Materials, annex and 256 load pairs are prepared outside the timed
// loop, the pairs from a fixed seed so that runs see the same loads. The material set points to
// locals, which must therefore live as long as the loop.
void design(benchmark::State& state, int mode) {
    Concrete_Material concrete{};
    concrete.classIndex = mode == 0 ? 1 : 9;
    concrete.fck = mode == 0 ? 25 : 30;
    concrete.fctm = 2.9;
    concrete.fcd = mode == 0 ? 17.5 : 20;
    concrete.eta1 = 1;
    Steel_Material steel{};
    steel.fyk = 500, steel.fyd = 500 / 1.15;
    NadEc2Params annex{};
    NAD_EC2_Defaults(4, &annex);
    Material_Set set{};
    set.newerCode = mode != 0;
    set.en1992_1_1 = mode != 0;
    set.gamma_c = 1.5, set.gamma_s = 1.15;
    set.concreteCount = set.steelCount = 1;
    set.concretes = &concrete, set.steels = &steel, set.annex = &annex;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> shear(0, 500), torsion(0, 40);
    std::vector<std::pair<double, double>> loads(256);
    for (auto& l : loads) l = {shear(random), torsion(random)};
    size_t i = 0;
    for (auto _ : state) {
        // A fresh record per iteration keeps the results of one load pair out of the next design.
        ShearSectionRecord r;
        Reset_Section_Record(&r);
        r.kind = SHEAR_RECTANGLE;
        r.bw = 30, r.h = 55, r.d = 50, r.d1_top = r.d1_bot = 5;
        // These follow from bw and h and must change with them: 30 * 55 = 1650, 30 * 55^3 / 12 =
        // 415937.5, 55 / 2 = 27.5.
        r.A_c = 1650, r.I_c = 415937.5, r.y_s = 27.5, r.A_sl = mode == 0 ? 1.0 : 15.0;
        r.stirrup_grade = 2, r.check_min = 1, r.design = &set;
        r.V_z = r.V_red = loads[i].first;
        r.T_Ed = loads[i].second;
        i = (i + 1) % loads.size();
        benchmark::DoNotOptimize(ShearTorsionDesign(mode, &r));
        benchmark::DoNotOptimize(r.a_sw);
    }
}

void BM_ShearTorsionEn(benchmark::State& state) { design(state, 1); }
void BM_ShearZonesDin1045(benchmark::State& state) { design(state, 0); }

} // namespace

BENCHMARK(BM_ShearTorsionEn);
BENCHMARK(BM_ShearZonesDin1045);
