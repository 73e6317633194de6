// NWLB.OLI of 500 detail points from a 50 MB NWDP.TMP: the final copy indexes the tagged file
// once instead of rescanning it per key.
#include "vemoextr/results/nwfinal.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_DetailList500Points50MB(benchmark::State& state) {
    char tmpl[] = "/tmp/nwfinalbench_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    Set_Work_Folder((dir + "/B").c_str());
    const int n = 500;
    std::vector<int> ids(n);
    for (int i = 0; i < n; ++i) ids[size_t(i)] = (i * 7919) % n + 1;  // not in point order
    const std::string line(99, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        FILE* f = Open_Nwdp_File("w+");
        // 500 points, each in four blocks spread over the file: 50 MB in all.
        for (int round = 0; round < 4; ++round)
            for (int i = 0; i < n; ++i) {
                Open_Nwdp_Block(ids[size_t(i)], 0, 100);
                for (int k = 0; k < 250; ++k) std::fprintf(f, "%s\n", line.c_str());
            }
        Build_Block_Index(&Engine_State().detail_points, ids.data(), n, 1);
        state.ResumeTiming();
        Write_Detail_List();
        state.PauseTiming();
        Free_Block_Index(&Engine_State().detail_points);
        state.ResumeTiming();
    }
    Set_Work_Folder("");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DetailList500Points50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
