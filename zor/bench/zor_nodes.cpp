// The node merging of one area position of 100000 vertices (a grid of 50000 places, each met by
// two vertices of equal values): a number job with merged nodes, a vector job and an ALLPLAN
// CAD export, each gathering, merging and writing every node.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "qrnlib/workfile.h"
#include "talmurix/shell/tlx_shellpos.h"
#include "talmurix/shell/tlx_shellqlist.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "zor/tests/zor_vertex_fixture.h"
#include "zor/zor_cadexport.h"
#include "zor/zor_plotjobs.h"

namespace {

// Times three writers on one shared position, which Position() builds at its first call, before
// the timed loops start. Entry refers to quantity list 77, which Bench_Position answers with the
// nine ids, so the two numbers must agree. The plot jobs write to /dev/null, while the CAD export
// gets no stream and relies on the work folder and input file set up by Big_Position.
int32_t Ids[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
class Bench_Position : public FEShellPosition {
public:
    QuantityList list{Ids, 9};
    const QuantityList* quantityList(int32_t id) const override { return id == 77 ? &list : nullptr; }
};
// Two strings in one array: "as", and after its terminator "cm2/m".
const char Text[] = "as\0cm2/m";
ViewSelectionListRow Entry{Text, "Bewehrung", 1, 77, -1, nullptr, nullptr};

constexpr int32_t Places = 50000, Side = 250;

struct Big_Position {
    Bench_Position position;
    std::filesystem::path dir;
    Big_Position() {
        position.FEViewObjectDesc::number = 1;
        for (int32_t k = 0; k < 2 * Places; ++k) {
            // Vertices k and k + 50000 share a place and so coordinates and values. Place 251 lies
            // at (0.1, 0.1), belongs to vertices 252 and 50252, and has 251 % 7 = 6 added to each
            // of its nine values.
            const int32_t place = k % Places;
            auto* v = new Test_Vertex(k + 1, k, float(place % Side) * 0.1f, float(place / Side) * 0.1f);
            for (int q = 1; q <= 9; ++q) v->values[q] = float(q + place % 7);
            v->values[230] = 0.2f;
            position.addMember(v);
        }
        // The process id keeps runs at the same time in separate folders.
        dir = std::filesystem::temp_directory_path() / ("zor_bench_nodes_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        Set_Work_Folder((dir / "B").c_str());
        std::FILE* f = std::fopen((dir / "BXXQZ.EIN").c_str(), "w");
        if (f) {
            // The literal is split because a hex escape takes all hex digits that follow: the "be"
            // of "bench" would otherwise join \xAE.
            std::fputs("CAD-EXPORT\n 6 \xAE" "bench\xAF\n", f);
            std::fclose(f);
        }
    }
    ~Big_Position() { std::filesystem::remove_all(dir); }
};

Big_Position& Position() {
    static Big_Position p;
    return p;
}

void BM_NumberJobMergedNodes(benchmark::State& state) {
    Big_Position& p = Position();
    std::FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteNumberPlotJob(out, &p.position, "S", &Entry, 2 * Places,
                                                    1 | Number_Merge_Nodes, nullptr, nullptr));
    std::fclose(out);
    // Counts vertices before merging, 100000 per iteration, so the rate is not one of merged
    // nodes.
    state.SetItemsProcessed(state.iterations() * 2 * Places);
}
BENCHMARK(BM_NumberJobMergedNodes)->Unit(benchmark::kMillisecond);

void BM_VectorJob(benchmark::State& state) {
    Big_Position& p = Position();
    std::FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteVectorPlotJob(out, &p.position, "S", &Entry, 2 * Places, 2, nullptr));
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * 2 * Places);
}
BENCHMARK(BM_VectorJob)->Unit(benchmark::kMillisecond);

void BM_CadExportAllplan(benchmark::State& state) {
    Big_Position& p = Position();
    for (auto _ : state) benchmark::DoNotOptimize(ExportCadFile(&p.position, &Entry, 2 * Places, 0, nullptr));
    state.SetItemsProcessed(state.iterations() * 2 * Places);
}
BENCHMARK(BM_CadExportAllplan)->Unit(benchmark::kMillisecond);

}  // namespace
