// Result tables and object lists: the node table of 10^5 nodes with six quantities written into
// a file, and selection lists of 10^5 object rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/viewmodel/tlx_restable.h"
#include "talmurix/viewmodel/tlx_sellist.h"

namespace {

// Times the writing of a node table and the building of a selection list over the same kind of
// model. A minimal node class supplies a number, a position and a computed value, and a group
// creates and owns as many of them as the benchmark argument asks for. Both benchmarks build the
// model before the timed loop, so the loop measures the table or the list alone.
class Node : public Geometric {
public:
    int32_t num;
    float x, y;
    Node(int32_t n, float px, float py) : num(n), x(px), y(py) {}
    Thing* newInstance() const override { return new Node(0, 0, 0); }
    Thing* copy() const override { return new Node(*this); }
    TextFactory textFactory() const override { return nullptr; }
    BinaryFactory binaryFactory() const override { return nullptr; }
    void storeText(std::ostream&) const override {}
    void readText(std::istream&) override {}
    void storeBinary(std::streambuf&) const override {}
    void readBinary(std::streambuf&) override {}
    int32_t paramDimension() const override { return 0; }
    int32_t getNumber() const override { return num; }
    Box3 bounds() const override { return Box3{x, y, 0, x, y, 0, 0}; }
    float scalarValue(int32_t& state, int32_t q, int32_t) const override {
        state = 1;
        // Depends on node and quantity without any stored table: quantity 3 on node 1002, at x 1
        // and y 1, gives 3 * 1 - 1 = 2.
        return x * float(q) - y;
    }
};

struct Model : GeoGroup {
    explicit Model(int n) {
        // Lays the nodes out in rows of 1000: index 2005 becomes number 2006 at (5, 2).
        for (int i = 0; i < n; ++i) addMember(new Node(i + 1, float(i % 1000), float(i / 1000)));
    }
    ~Model() override { deleteMembers(); }
};

void BM_NodeTable(benchmark::State& state) {
    Init_Object_Library();
    Model model(int(state.range(0)));
    TableFormat format;
    format.key = "BENCH";
    format.head[0] = -1;
    format.columns.push_back(
        TableCell{"%6d%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f", "", false, {}, ""});
    int32_t ids[6] = {1, 2, 3, 4, 5, 6};
    NodeTableArgs args = {nullptr, nullptr, 0, 0};
    for (auto _ : state) {
        // A new temporary file per iteration keeps the output from growing over the run; closing
        // it also removes it.
        std::FILE* f = std::tmpfile();
        benchmark::DoNotOptimize(Write_Grid_Values(f, &format, ids, 6, &model, args));
        std::fclose(f);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NodeTable)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ObjectList(benchmark::State& state) {
    Init_Object_Library();
    Model model(int(state.range(0)));
    std::vector<Geometric*> objects;
    // The array borrows the pointers; the model keeps ownership and outlives the lists made from
    // them.
    for (int i = 0; i < model.size(); ++i) objects.push_back(model.memberAt(i));
    for (auto _ : state) {
        ViewSelectionList* list =
            Object_List_New("Objekte", nullptr, 20, 0, 0, objects.data(), int32_t(objects.size()));
        benchmark::DoNotOptimize(list);
        // Freed inside the loop, so the measured time covers building and releasing a list.
        Object_List_Free(list);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ObjectList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
