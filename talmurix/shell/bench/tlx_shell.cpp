// Reading a component's system file and the values of its layers: the 256 x 256 plate of scripts/bench-chain (66049 element
// vertices, 65536 quadrilaterals in 4 x 4 positions of 64 x 64 elements, four support lines).
// The file is the one named by TLX_BENCH_SYSTEM_FILE (a QUADsyst.tlx that bench-chain kept), else
// one written here in the mesh generator's record layout.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "talmurix/present/tlx_contour.h"
#include "talmurix/viewmodel/tlx_layer.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/shell/tlx_shellhooks.h"
#include "talmurix/shell/tlx_shellscene.h"
#include "talmurix/present/tlx_sysprops.h"
#include "talmurix/present/tlx_view.h"
#include "vemowin/gfx.h"
#include "talmurix/objects/tlx_library.h"
#include "talmurix/shell/tlx_shellnode.h"
#include "talmurix/objects/tlx_objtext.h"
#include "talmurix/shell/tlx_shellview.h"
#include "talmurix/objects/tlx_textstream.h"

namespace {

std::string E(double v) {
    char b[32];
    std::snprintf(b, sizeof b, " %14.6E", v);
    return b;
}

// k x k positions of m x m quadrilaterals over the 4 m square, then the four edge lines.
std::string Plate_System_File(int k, int m) {
    std::string s = "TALMURIX  300\n\xAE" "FEPlate3DView\xAF\n\xAE \xAF\n\xAE \xAF\n";
    s += std::to_string(k * k + 4) + "\n";
    const double h = 4.0 / (k * m);
    int node = 0;
    char line[256];
    for (int py = 0; py < k; ++py)
        for (int px = 0; px < k; ++px) {
            s += "\xAE" "FEShellPosition\xAF\n\xAE" + std::to_string(py * k + px + 1) + "\xAF\n\xAE" "P\xAF\n";
            s += "           0           0\n    1.000000    0.000000    0.000000    0.000000    1.000000    0.000000\n"
                 "    0.000000    0.000000    1.000000    0.000000    0.000000    0.000000\n";
            s += " " + std::to_string((m + 1) * (m + 1)) + " " + std::to_string(m * m) + "\n";
            for (int j = 0; j <= m; ++j)
                for (int i = 0; i <= m; ++i) {
                    const double x = (px * m + i) * h, y = (py * m + j) * h;
                    ++node;
                    std::snprintf(line, sizeof line, "%5d %5d", node, node - 1);
                    s += line + E(x) + E(y) + E(0) + E(x) + E(y) + E(0.2) + E(0) + E(0) + E(0) +
                         E(-90) + E(0) + E(-90) + E(0) + E(0) + E(0) + "\n";
                }
            for (int j = 0; j < m; ++j)
                for (int i = 0; i < m; ++i) {
                    const int a = j * (m + 1) + i;
                    std::snprintf(line, sizeof line, "%5d%6d%6d%6d%6d%6d%6d%6d%6d%6d%6d%6d%6d\n",
                                  2, a, a + 1, a + m + 2, a + m + 1, j == 0 ? 7 : 1,
                                  i == m - 1 ? 7 : 1, j == m - 1 ? 7 : 1, i == 0 ? 7 : 1, 0, 0, 0, 0);
                    s += line;
                }
        }
    int slot = 0;
    for (int l = 0; l < 4; ++l) {
        s += "\xAE" "FEShellLine\xAF\n\xAE" + std::to_string(l + 1) + "\xAF\n\xAE" "L\xAF\n";
        s += "  -1  -1 0 0 0 0\n" + E(4) + E(0) + E(0) + E(0) + E(0) + E(0) + E(0) + E(-1) + E(-1) +
             E(-1) + E(0) + E(0) + E(0) + E(0) + "\n";
        const int n = k * m;
        s += "1\n1\n 1 0 0 0 1 0 0 0 1 0 0 0\n" + std::to_string(n) + "\n";
        for (int e = 0; e < n; ++e)
            for (int end = 0; end < 2; ++end) {
                std::snprintf(line, sizeof line, "%5d %5d", slot, slot);
                s += line + E((e + end) * h) + E(0) + E(0) + E((e + end) * h) + " -1\n";
                ++slot;
            }
    }
    return s + " 5 " + std::to_string(node) + " 0 " + std::to_string(slot) + " 0 0\n";
}

// The root object of a system file's text, read as the frame reads it; none when the stream
// did not stay good.
Geometric* Read_System(const std::string& text) {
    std::istringstream in(text, std::ios::binary);
    std::string word;
    int version = 0;
    in >> word >> version;
    Set_System_File_Version(version);
    ReadTable table;
    Current_Read_Table = &table;
    Geometric* world = Read_Tagged_Object(in);
    Current_Read_Table = nullptr;
    if (world && !in.good()) {
        delete world;
        world = nullptr;
    }
    return world;
}

void BM_ReadPlateSystemFile(benchmark::State& state) {
    Init_Object_Library();
    std::string text;
    if (const char* path = std::getenv("TLX_BENCH_SYSTEM_FILE")) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        text = s.str();
    }
    if (text.empty()) text = Plate_System_File(4, 64);
    for (auto _ : state) {
        Geometric* world = Read_System(text);
        if (!world) state.SkipWithError("the system file did not read");
        delete world;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadPlateSystemFile)->Unit(benchmark::kMillisecond);

// The plate read once for the value benchmarks.
FEShellView* Plate() {
    static FEShellView* world = [] {
        Init_Object_Library();
        Geometric* g = Read_System(Plate_System_File(4, 64));
        return g ? static_cast<FEShellView*>(g->castTo(&FEShellView::descriptor)) : nullptr;
    }();
    return world;
}

// A load case of the plate as uvaldy3d writes it: the element vertices' 18 values, the line
// vertices' 12, the nine sums.
std::string Plate_Layer(const FEShellView& w) {
    std::string s = "\xAE \xAF\n";
    char number[16];
    for (int t : {0, 1, 2, 4, 3})
        for (int i = 0; i < w.counts[t]; ++i) {
            std::snprintf(number, sizeof number, "%5d", i + 1);
            s += number;
            for (int k = 0; k < (t == 0 ? 18 : 12); ++k) s += E(0.001 * (i % 97) + k);
            s += "\n";
        }
    for (int k = 0; k < 9; ++k) s += E(k);
    return s + "\n";
}

void BM_ReadPlateLayerText(benchmark::State& state) {
    FEShellView* world = Plate();
    if (!world) return state.SkipWithError("no plate");
    const std::string text = Plate_Layer(*world);
    LayerReadContext ctx = {nullptr, 2};
    for (auto _ : state) {
        std::istringstream in(text, std::ios::binary);
        world->readValues(in, &ctx);
        if (!in.good()) state.SkipWithError("the layer did not read");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadPlateLayerText)->Unit(benchmark::kMillisecond);

// The plate with its load case read.
FEShellView* Loaded_Plate() {
    FEShellView* world = Plate();
    if (!world) return nullptr;
    LayerReadContext ctx = {nullptr, 2};
    std::istringstream in(Plate_Layer(*world), std::ios::binary);
    world->readValues(in, &ctx);
    return in.good() ? world : nullptr;
}

void BM_ReadPlateLayerCache(benchmark::State& state) {
    FEShellView* world = Loaded_Plate();
    if (!world) return state.SkipWithError("no plate");
    LayerReadContext ctx = {nullptr, 2};
    std::stringbuf cache;
    Binary_Ok = true;
    world->writeValuesBinary(cache);
    for (auto _ : state) {
        cache.pubseekpos(0, std::ios::in);
        world->readValuesBinary(cache, &ctx);
        if (!Binary_Ok) state.SkipWithError("the cache did not read");
    }
}
BENCHMARK(BM_ReadPlateLayerCache)->Unit(benchmark::kMillisecond);

// The 128 x 128 plate of scripts/bench-chain with its load case, painted as the main view
// shows the deflection: contours over the isometric view, the full paint with its
// preparation (projection, values, depth order) per iteration.
void BM_PaintPlateContours(benchmark::State& state) {
    Init_Object_Library();
    static Geometric* g = Read_System(Plate_System_File(2, 64));
    FEShellView* world = g ? static_cast<FEShellView*>(g->castTo(&FEShellView::descriptor)) : nullptr;
    if (!world) return state.SkipWithError("no plate");
    LayerReadContext ctx = {nullptr, 2};
    std::istringstream in(Plate_Layer(*world), std::ios::binary);
    world->readValues(in, &ctx);
    setenv("VEMO_HEADLESS", "1", 1);
    Init_Grafik_Mode();
    static const int16_t greys[5] = {1, 2, 3, 4, 5}, bands[6] = {80, 81, 82, 83, 84, 85};
    SystemColours colours{{70, 71, 72, 73, 74, 74, 74, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 79}};
    LightSource light{{0.5f, 0.8f, -1}, 0.4f, 0.6f};
    PaletteProps grey{5, greys, 3}, six{6, bands, 0};
    const int32_t entries[1] = {1};
    SystemProps system{"System", "Systembeschreibung", &colours, &light, &grey, 1, 0x60840423, 1,
                       0, 3, 1, entries, 0x800000};
    PrintLayout layout{0x20000};
    ViewProps view{&system, &layout, 0x20088, 0};
    ContourProps contour{"Konturen", &six, 0, 12, 7};
    PictureQuantity deflection{52, 0};
    ViewSelectionListRow row{"uz", "Durchbiegung", 1, 52, -1, nullptr, &deflection};
    ViewSelectionListRow* rows[1] = {&row};
    ViewSelectionList list{};
    Menu_List_Init_Rows(&list, "Konturen", "", 1, 0, 0, rows, 1);
    list.current = 0;
    contour.levelCount = 6;
    contour.update(world, &list);
    View_Current = {nullptr, nullptr, nullptr, nullptr, &contour};
    view.bindSceneSource(world, Build_Group_Picture, 0);
    view.setPassIterator(Next_Paint_Pass_Shell);
    view.contourItem = &row;
    for (auto _ : state) {
        Picture_Set_Scalar_Quantity(view.picture, &deflection);
        Picture_Set_Flags(view.picture, Picture_View_Stale | Picture_Pixels_Stale);
        view.paint();
    }
    View_Current = {nullptr, nullptr, nullptr, nullptr, nullptr};
    Exit_Grafik_Mode();
}
BENCHMARK(BM_PaintPlateContours)->Unit(benchmark::kMillisecond);

std::atomic<int64_t> allocations{0};

// Every quantity of every element vertex: the display loop of a contour or a table. The counter
// "allocations" must stay 0.
void BM_VertexValues(benchmark::State& state) {
    FEShellView* world = Loaded_Plate();
    if (!world) return state.SkipWithError("no plate");
    std::vector<const FEShellVertex*> vertices;
    world->forEach(
        [](Geometric* o, void* d) {
            if (o->isKindOf(&FEShellVertex::descriptor))
                static_cast<std::vector<const FEShellVertex*>*>(d)->push_back(
                    static_cast<const FEShellVertex*>(o->castTo(&FEShellVertex::descriptor)));
            return true;
        },
        &vertices, true, false);
    const int64_t before = allocations.load();
    double sum = 0;
    for (auto _ : state)
        for (const FEShellVertex* v : vertices)
            for (int32_t q = 50; q <= 305; ++q) {
                int32_t s = 0;
                sum += v->pointValue(s, q, nullptr);
            }
    benchmark::DoNotOptimize(sum);
    state.counters["allocations"] = double(allocations.load() - before);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(vertices.size()) * 256);
}
BENCHMARK(BM_VertexValues)->Unit(benchmark::kMillisecond);

} // namespace

// Counting replacements of the global allocation functions (malloc underneath both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
