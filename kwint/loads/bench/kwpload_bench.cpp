// Merging points that carry point loads: 2 000 points with 10 000 point loads over 10 load
// cases (five per point, every second one in the point's r, s, t), and 1 000 of the points
// merged into the other 1 000, the loads of one point and load case added up. The target is
// well under a second for the 1 000 merges.
#include <benchmark/benchmark.h>

#include <vector>

#include "kwint/geometry/kwpoint.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwpsupport.h"

namespace {

void BM_MergePointsWithLoads(benchmark::State& state) {
    const int pairs = 1000, per_point = 5;
    for (auto _ : state) {
        state.PauseTiming();
        Delete_All_Point_Loads();
        Delete_All_Points();
        std::vector<Model_Point*> kept, merged;
        for (int i = 0; i < pairs; ++i) {
            kept.push_back(Create_Point(i, 0, 0));
            merged.push_back(Create_Point(i, 0, 0));
            merged.back()->support->angle_z = 30;
        }
        int n = 0;
        for (int k = 0; k < per_point; ++k)
            for (int i = 0; i < pairs; ++i)
                for (Model_Point* p : {kept[size_t(i)], merged[size_t(i)]}) {
                    Point_Load* q = New_Point_Load();
                    q->point = p;
                    q->loadcase = 1 + (n++ % 10);
                    q->axes = n % 2;
                    q->value[2] = -1;
                    q->value[0] = 0.5;
                    Set_Point_Load_Flags(q);
                }
        state.ResumeTiming();
        for (int i = 0; i < pairs; ++i)
            Merge_Point_Loads_Of_Points(kept[size_t(i)], merged[size_t(i)]);
        benchmark::DoNotOptimize(Count_Point_Loads());
    }
    state.counters["loads_after"] = Count_Point_Loads();
}
BENCHMARK(BM_MergePointsWithLoads)->Unit(benchmark::kMillisecond);

} // namespace
