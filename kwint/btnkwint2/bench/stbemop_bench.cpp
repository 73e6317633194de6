// Writing the design options of a large model: the model-file blocks and the design-module
// records of N surface positions and of N members with their owning beam lines (each member's
// check finds its line for the material class). Run for N = 1 000 and 10 000: the target is
// well under 2 s for 10 000 of each, and the time grows linearly with N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwbeammat.h"

namespace {

void BM_Write_Design_Options(benchmark::State& state) {
    const int n = int(state.range(0));
    Set_Beam_BemeOps_Level(2);
    std::vector<Faltwerk_BemeOps*> positions;
    for (int k = 0; k < n; ++k)
        positions.push_back(Make_Faltwerk_BemeOps());
    Model_Point* a = Create_Point(0, 0, 0);
    Model_Point* b = Create_Point(1, 0, 0);
    for (int k = 0; k < n; ++k) {
        Model_Line* l = Create_Line_Between_Points(a, b);
        l->beam = New_Beam_Material();
        l->member_options = Make_Stab_BemeOps();
    }
    FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        int number = 0;
        for (Faltwerk_BemeOps* p : positions) {
            Write_Faltwerk_BemeOps(p, ++number, sink);
            Write_Faltwerk_BemeOps_Record(sink, p);
        }
        number = 0;
        for (Model_Line* l = First_Line(); l; l = l->next) {
            Write_Stab_BemeOps(l->member_options, ++number, sink);
            Write_Stab_BemeOps_Record(sink, l->member_options, 1, 100, 100, 0);
        }
    }
    std::fclose(sink);
    state.SetComplexityN(n);
    Delete_All_Lines();
    Delete_All_Points();
    for (Faltwerk_BemeOps* p : positions)
        Free_Faltwerk_BemeOps(p);
}
BENCHMARK(BM_Write_Design_Options)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
