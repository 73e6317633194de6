// Reading a large drawing: 200 000 lines of DXF text with 500 layers, the entities spread
// over all of them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "zepral/reader/zep_dxfread.h"

static std::string Big_Drawing()
{
    std::string s = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n500\n";
    for (int i = 0; i < 500; ++i)
        s += "0\nLAYER\n2\nGeschoss " + std::to_string(i) + " Wand\n70\n0\n62\n" +
             std::to_string(1 + i % 7) + "\n6\nCONTINUOUS\n";
    s += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    long lines = 4000 + 8;
    for (int k = 0; lines < 200000 - 4; ++k) {
        char b[256];
        std::snprintf(b, sizeof b,
                      "0\nLINE\n8\nGeschoss %d Wand\n10\n%.3f\n20\n%.3f\n30\n0.0\n11\n%.3f\n21\n%.3f\n31\n0.0\n",
                      k % 500, 5e6 + 0.5 * k, 5.5e6 + 0.25 * k, 5e6 + 0.5 * k + 3, 5.5e6 + 0.25 * k + 1);
        s += b;
        lines += 16;
    }
    s += "0\nENDSEC\n0\nEOF\n";
    return s;
}

static void BM_Read_Dxf_File(benchmark::State& state)
{
    std::string text = Big_Drawing();
    std::string path = "/tmp/zep_bench_" + std::to_string(::getpid()) + ".dxf";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    long n = 0;
    for (char c : text) n += c == '\n';
    for (auto _ : state) {
        Free_Dxf_Drawing();
        Set_Dxf_Input(std::fopen(path.c_str(), "rb"), path);
        Set_Dxf_Log_Name("");
        Read_Dxf_File();
        benchmark::DoNotOptimize(Dxf_Model.blocks.front()->entities.size());
    }
    state.counters["lines"] = (double)n;
    state.counters["layers"] = (double)Dxf_Model.layers.size();
    std::remove(path.c_str());
}
BENCHMARK(BM_Read_Dxf_File)->Unit(benchmark::kMillisecond);
