// The line-support check type over 100,000 check points on 100 support lines with 20 load cases:
// the system file, the load-case results and the calculation input written into a work
// folder, then the whole driver (system file, verifications, result block, engine run with its
// layers and the export of the lines) as the design module runs it.
#include "bench_files.h"
#include "nwexport.h"
#include "nwfiles.h"
#include "nwframe.h"
#include "nwsupport.h"

#include "vemoextr/results/vemoextr.h"
#include "vemowin/gfx.h"
#include "workfile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int LINES = 100, PER_LINE = 1000, POINTS = LINES * PER_LINE, CASES = 20, VALUES = 12;

using benchfiles::put;
using benchfiles::put32;
using benchfiles::write;

struct Component {
    std::string dir;
    Component() {
        char t[] = "/tmp/nwsupbenchXXXXXX";
        dir = mkdtemp(t);
        setenv("VEMO_HEADLESS", "1", 1);
        Init_Grafik_Mode();
        Set_Work_Folder((dir + "/BE").c_str());
        // sys3.xtr: per point the line (negated), s and six springs (fixed in g), no details.
        std::vector<unsigned char> sys;
        for (int32_t w : {LINES, POINTS, 0, 0}) put32(sys, w);
        for (int l = 0; l < LINES; ++l)
            for (int k = 0; k < PER_LINE; ++k) {
                put32(sys, -(l + 1));
                const float r[7] = {float(k) * 0.01f, 0, 0, -1, 0, 0, 0};
                put(sys, r, sizeof r);
            }
        put32(sys, 0);
        write("sys3.xtr", sys);
        // lfr3.xtr: 20 load cases of 12 values per point.
        std::vector<unsigned char> lfr;
        const int32_t offset = 4024;
        for (int32_t w : {CASES, 0, POINTS, VALUES, POINTS * VALUES, offset}) put32(lfr, w);
        for (int32_t c = 1; c <= CASES; ++c) put32(lfr, c);
        lfr.resize(size_t(offset), 0);
        std::vector<double> row(size_t(POINTS) * VALUES);
        for (int c = 1; c <= CASES; ++c) {
            for (int i = 0; i < POINTS; ++i)
                for (int j = 0; j < VALUES; ++j)
                    row[size_t(i) * VALUES + size_t(j)] = double(c) + 0.001 * double(i % 997) + j;
            put(lfr, row.data(), row.size() * sizeof(double));
        }
        write("lfr3.xtr", lfr);
        std::vector<unsigned char> lkr;
        for (int32_t w : {0, 0, POINTS, VALUES, POINTS * VALUES, offset}) put32(lkr, w);
        write("lkr3.xtr", lkr);
        // The load model: twenty variable actions of one load case each; one verification with
        // an extremisation over all of them and one export collective.
        std::string in = "EINWIRK\n " + std::to_string(CASES) + " /\n";
        for (int c = 1; c <= CASES; ++c)
            in += " " + std::to_string(c) + " 1 0 " + std::to_string(c) + " 'Q" + std::to_string(c) + "' /\n";
        in += "\nLOADCASES\n " + std::to_string(CASES) + " /\n";
        for (int c = 1; c <= CASES; ++c)
            in += " " + std::to_string(c) + " 0 " + std::to_string(c) + " 0 'LF" + std::to_string(c) + "' 0 /\n";
        in += "\nLOADBOXES\n 0 /\n\nALTGROUPS\n 0 /\n -1\n\n#NACHWEISE\n";
        in += " 1 988 1 1 0 'Lager' 0 /\n /\n /\n";
        in += "    1 1 " + std::to_string(CASES) + " 'EN 1990 (6.10)' /\n";
        for (int c = 1; c <= CASES; ++c) in += "        " + std::to_string(c) + " 1.0 0.7 1.5 0.0 /\n";
        in += "    1 0 " + std::to_string(CASES) + " 'K' /\n";
        for (int c = 1; c <= CASES; ++c) in += "        " + std::to_string(c) + " 1.0 1.35 /\n";
        in += " 0 /\n";
        write("XXUV.EIN", std::vector<unsigned char>(in.begin(), in.end()));
        std::string qz = "XIMPORTLINES\n" + std::to_string(LINES) + "\n";
        for (int l = 1; l <= LINES; ++l) qz += "   " + std::to_string(l) + " 2 0   1 2\n";
        write("XXQZ.EIN", std::vector<unsigned char>(qz.begin(), qz.end()));
        if (!ReadActions(0) || !ReadExportSelection(0)) std::abort();
    }
    ~Component() {
        Export_Free();
        Exit_Grafik_Mode();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
};

void BM_LineSupports(benchmark::State& state) {
    Component c;
    for (auto _ : state) {
        Set_Frame_Run_Mode(0);
        CheckTypeEntry_LineSupport_Plate(0);
        PrepareExport(2); // the stored line results of the run start anew
    }
    state.counters["points/s"] =
        benchmark::Counter(double(POINTS) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_LineSupports)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

} // namespace
