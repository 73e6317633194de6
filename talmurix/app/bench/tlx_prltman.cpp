// Saving the print selection manager's list: 500 to 2000 headings, the last one moved to the
// top so that every element gets a new position and its key a new name.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltman.h"
#include "workfile.h"

namespace {

void Fresh_Selection(const std::filesystem::path& dir, int n) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Close_Print_List();
    Print_List_Header_Record() = PrintListHeader();
    Set_Work_Folder((dir / "BENCH").c_str());
    Load_Manager_List();
    for (int i = 0; i < n; ++i) Manager_Add_Heading_Node();
    Save_Manager_List();
    Free_Manager_List();
}

void BM_SaveManagerList(benchmark::State& state) {
    const int n = int(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tlx_prltman_bench_" + std::to_string(n));
    Fresh_Selection(dir, n);
    for (auto _ : state) {
        state.PauseTiming();
        Load_Manager_List();
        Manager_Selected() = Manager_Main_List().tail;
        Manager_Move_Selected(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Save_Manager_List());
        state.PauseTiming();
        Free_Manager_List();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    Close_Print_List();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveManagerList)->Arg(500)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
