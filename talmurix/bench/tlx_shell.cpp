// Reading a component's system file: the 256 x 256 plate of scripts/bench-chain (66049 element
// vertices, 65536 quadrilaterals in 4 x 4 positions of 64 x 64 elements, four support lines).
// The file is the one named by TLX_BENCH_SYSTEM_FILE (a QUADsyst.tlx that bench-chain kept), else
// one written here in the mesh generator's record layout.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tlx_library.h"
#include "tlx_objtext.h"
#include "tlx_shellview.h"
#include "tlx_textstream.h"

namespace {

// Times the reading of a plate system from text held in memory. The text is fetched or built once
// before the timed loop; each iteration then parses it from the start and deletes the resulting
// object. The version from the head of the text and the current read table are set before the
// object is read.
std::string E(double v) {
    char b[32];
    std::snprintf(b, sizeof b, " %14.6E", v);
    return b;
}

// k x k positions of m x m quadrilaterals over the 4 m square, then the four edge lines.
std::string Plate_System_File(int k, int m) {
    // The literals are split after \xAE because a hex escape takes in every hex digit that follows
    // and would swallow the F and E of the name.
    std::string s = "TALMURIX  300\n\xAE" "FEPlate3DView\xAF\n\xAE \xAF\n\xAE \xAF\n";
    // The number of objects that follow: 16 positions and 4 lines give 20 for k = 4.
    s += std::to_string(k * k + 4) + "\n";
    const double h = 4.0 / (k * m);
    // Runs on through all positions. Each one writes its own rim vertices, so neighbours repeat
    // them: 16 times 65 x 65 makes 67600 records for 257 x 257 = 66049 different points.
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
                    // Index of the lower left corner within the position, not within the plate.
                    // The corners go round the element: for m = 64 the first one has 0, 1, 66, 65.
                    const int a = j * (m + 1) + i;
                    // After the corners comes one number per side, 7 on the position's rim and 1
                    // inside, in the order bottom, right, top, left.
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
    // The closing totals must match the records written above, here 67600 and 2048 for k = 4 and m
    // = 64.
    return s + " 5 " + std::to_string(node) + " 0 " + std::to_string(slot) + " 0 0\n";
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
    // Also covers a named file that is empty or cannot be opened.
    if (text.empty()) text = Plate_System_File(4, 64);
    for (auto _ : state) {
        std::istringstream in(text, std::ios::binary);
        std::string word;
        int version = 0;
        in >> word >> version;
        Set_System_File_Version(version);
        ReadTable table;
        Current_Read_Table = &table;
        Geometric* world = Read_Tagged_Object(in);
        // The table lives only for this iteration, so the global pointer must not outlast it.
        Current_Read_Table = nullptr;
        if (!world || !in.good()) state.SkipWithError("the system file did not read");
        delete world;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadPlateSystemFile)->Unit(benchmark::kMillisecond);

} // namespace
