// Reading the nodes of a large system part: 10^5 nodes with four (group, vertex node) pairs
// each, resolved in the part being read that holds 100 groups of 4000 vertex nodes.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_vertex.h"

namespace {

// Times the parsing of node records whose vertex pairs are looked up in a part built beforehand.
// The groups and the input text are made once, outside the timed loop; each iteration then wraps
// the text in a new stream and constructs the nodes from it one after the other.
void BM_ReadNodesWithPairs(benchmark::State& state) {
    Init_Object_Library();
    const int nodes = int(state.range(0));
    const int groups = 100, perGroup = 4 * nodes / groups;
    FEViewPart part;
    for (int g = 0; g < groups; ++g) {
        auto* group = new FEViewPart(g + 1, "");
        part.addMember(group);
        for (int k = 0; k < perGroup; ++k) {
            auto* v = new FEViewVertexNode3D();
            v->FEViewValueNodeDesc::number = k;
            group->addMember(v);
            v->setOwner(group);
        }
    }
    std::string text;
    for (int n = 0; n < nodes; ++n) {
        text += "\xAE" + std::to_string(n) + "\xAF\n0\n1 2 3\n4\n";
        for (int j = 0; j < 4; ++j) {
            // Spreads the pairs so that each vertex node is named once: node 30 with j 2 gives
            // flat 122, written as group 23 and vertex number 1.
            const int flat = 4 * n + j;
            text += std::to_string(flat % groups + 1) + ' ' + std::to_string(flat / groups) + '\n';
        }
    }
    for (auto _ : state) {
        // The node constructor receives just the stream, so the part to search has to be set here
        // before the first node is read.
        FEViewPart::partBeingRead = &part;
        std::istringstream in(text);
        std::vector<std::unique_ptr<FEViewNode3D>> read;
        read.reserve(size_t(nodes));
        for (int n = 0; n < nodes; ++n) read.push_back(std::make_unique<FEViewNode3D>(in));
        FEViewPart::partBeingRead = nullptr;
        if (read.back()->linkCount() != 4) state.SkipWithError("pairs not resolved");
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(BM_ReadNodesWithPairs)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

