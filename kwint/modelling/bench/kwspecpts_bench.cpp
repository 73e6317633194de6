// The detail-point blocks of the calculation input for 5 000 beam detail points along their
// chain: one Stabzug of 5 000 beam lines of 1 m, one point per line measured along the chain
// (the stations come from one pass over the chain). The target is under 0.2 s for the write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinegroup.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/memberdata/kwbeammat.h"
#include "kwint/modelling/kwgroups.h"
#include "kwint/modelling/kwspecpts.h"

namespace {

void BM_WriteNachweispunkteAlongAChain(benchmark::State& state) {
    const int n = 5000;
    Line_Group* chain = New_Group(3, n);
    Model_Point* last = Create_Point(0, 0, 0);
    std::vector<Detail_Point_Line>& points = Detail_Points_Line(2);
    for (int k = 0; k < n; ++k) {
        Model_Point* next = Create_Point(k + 1.0, 0, 0);
        Model_Line* l = Create_Line_Between_Points(last, next);
        l->beam = New_Beam_Material();
        Add_Group_Item(chain, l, 0);
        Set_Line_Group_Link(l, chain, 3);
        Detail_Point_Line p{};
        p.number = l->number, p.reference = 2, p.distance = k + 0.5, p.mode = 1;
        points.push_back(p);
        last = next;
    }
    Renumber_Lines();
    const std::string path = "kwspecpts_bench.EIN";
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        Write_Nachweispunkte(f);
        std::fclose(f);
    }
    // Every point half a metre into its line, at its station along the chain.
    FILE* f = std::fopen(path.c_str(), "rb");
    char line[256];
    std::string text;
    while (std::fgets(line, sizeof line, f))
        text += line;
    std::fclose(f);
    if (text.find("\n  5000 0.500000\n") == std::string::npos ||
        text.find("\n  5000 4999.500000 18 ") == std::string::npos)
        state.SkipWithError("the last point is not where it belongs");
    std::remove(path.c_str());
    Reset_Detail_Points();
    Free_All_Groups();
    Delete_All_Lines();
    Delete_All_Points();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_WriteNachweispunkteAlongAChain)->Unit(benchmark::kMillisecond);

} // namespace
