// The turn of the member rows into the section axes over one chunk of 100,000 member points with
// four load cases, as the result-block reader calls it (load case by load case, point by point):
// each point's check-point record is read once for all four rows.
#include "bench_files.h"
#include "nwmember.h"

#include "vemoextr/results/vemoextr.h"
#include "workfile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int POINTS = 100000, LOADCASES = 4;

void BM_Member_Row_Turns(benchmark::State& state) {
    char t[] = "/tmp/nwmemberbenchXXXXXX";
    const std::string dir = mkdtemp(t);
    Set_Work_Folder((dir + "/BE").c_str());
    std::vector<unsigned char> b;
    b.reserve(size_t(POINTS) * MEMBER_RECORD_BYTES);
    for (int p = 0; p < POINTS; ++p) {
        const int32_t words[MEMBER_RECORD_WORDS] = {3, 0, 0, 0, 0, 1, 100, 0, 0, 0};
        for (int32_t w : words) benchfiles::put32(b, w);
        for (int i = 0; i < MEMBER_RECORD_REALS; ++i) {
            float v = i == 0 ? 50.0f : i == 1 ? 30.0f : i == MEMBER_ANGLE_REAL ? 0.3f : 0.0f;
            if (i >= 100 && i < 118) v = (i - 100) % 4 == 0 ? 1.0f : 0.0f; // identity matrices
            benchfiles::put(b, &v, 4);
        }
        b.insert(b.end(), MEMBER_NAME_BYTES, 0);
    }
    benchfiles::write("nwp2.xtr", b);
    std::vector<double> rows(size_t(LOADCASES) * POINTS * MEMBER_ROW_WIDTH, 1.0);
    Set_Engine_Window(0, POINTS);
    for (auto _ : state) {
        Open_Member_Record_File();
        Reset_Member_Turns();
        for (int k = 0; k < LOADCASES; ++k)
            for (int p = 0; p < POINTS; ++p)
                Member_Row_Callback(k, p, rows.data() + (size_t(k) * POINTS + size_t(p)) * MEMBER_ROW_WIDTH);
        if (Member_Records_Read() != POINTS) state.SkipWithError("records read more than once");
        Close_Member_Record_File();
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * LOADCASES * POINTS);
    Set_Engine_Window(0, 0);
    Set_Work_Folder("");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Member_Row_Turns)->Unit(benchmark::kMillisecond);

} // namespace
