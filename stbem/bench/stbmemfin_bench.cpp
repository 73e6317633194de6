// Speed of the post-processing of a member point: one load-collective group of n rows designed
// with shear and torsion (links on a few levels, forces with ties) through Finish_Member_Rows.
#include "stbmemfin.h"

#include "vemoextr/results/nchwdata.h"
#include "vemoextr/results/vemoextr.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

int32_t header[100];
float reals[260];

int Read_Hook(int, int32_t** h, float** r, char** name) {
    static char text[4] = "P";
    *h = header, *r = reals, *name = text;
    return 1;
}

void BM_MemberRowsOfOneGroup(benchmark::State& state) {
    header[0] = 3, header[5] = 1, header[7] = 2;  // rectangle, biaxial member
    reals[0] = 30, reals[1] = 50;
    Hook_Table().Read_Point_Parameters = Read_Hook;
    const int n = int(state.range(0));
    const size_t count = size_t(n);
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> level(0, 40), force(0, 300);
    std::vector<std::array<double, 36>> base(count);
    for (auto& b : base) {
        b.fill(0);
        b[0] = b[1] = b[2] = b[3] = 2.0;
        b[16] = 0.0005 * level(gen);
        b[17] = 0.0005 * level(gen);
        b[29] = force(gen), b[20] = 1000;
        b[31] = force(gen) / 10.0, b[14] = 100;
        b[32] = 0.5;
    }
    std::vector<std::array<double, 36>> results(count);
    std::vector<std::array<int32_t, 2>> status(count);
    std::vector<Design_Row> rows(count);
    int group = 0;
    Nwdata data{};
    data.kind_id = 41;
    for (auto _ : state) {
        results = base;
        for (int i = 0; i < n; ++i) {
            status[size_t(i)] = {1, 3};
            rows[size_t(i)] = Design_Row{};
            rows[size_t(i)].kind = -1;
            rows[size_t(i)].status = status[size_t(i)].data();
            rows[size_t(i)].result = results[size_t(i)].data();
            rows[size_t(i)].group = &group;
        }
        Design_Row_List list{n, rows.data()};
        benchmark::DoNotOptimize(Finish_Member_Rows(&data, 0, &list));
    }
    state.SetComplexityN(n);
    Hook_Table().Read_Point_Parameters = nullptr;
}
BENCHMARK(BM_MemberRowsOfOneGroup)->Arg(500)->Arg(5000)->Arg(50000)->Complexity();

} // namespace
