// The area check type over 100,000 plate points with four rows each: one load case, one
// verification of DIN 1045-1 bending (kind 31) with four collectives of it; the system file,
// the load-case results, the check-point records and the calculation input written into a work
// folder, then the whole driver (system file, verifications, result block, engine run with the
// design of every point and its layers) as the design module runs it.
#include "bench_files.h"
#include "nwarea.h"
#include "nwfiles.h"
#include "nwframe.h"

#include "stbcode.h"
#include "vemowin/gfx.h"
#include "workfile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using benchfiles::put;
using benchfiles::put32;
using benchfiles::write;

constexpr int POINTS = 100000, VALUES = 18;

struct Component {
    std::string dir;
    Component() {
        char t[] = "/tmp/nwareabenchXXXXXX";
        dir = mkdtemp(t);
        setenv("VEMO_HEADLESS", "1", 1);
        Init_Grafik_Mode();
        Set_Work_Folder((dir + "/BE").c_str());
        // sys1.xtr: per node its position (negated), x and y; no details.
        std::vector<unsigned char> sys;
        for (int32_t w : {1, POINTS, 0, 0}) put32(sys, w);
        for (int i = 0; i < POINTS; ++i) {
            put32(sys, -1);
            const float r[2] = {float(i % 400) * 0.01f, float(i / 400) * 0.01f};
            put(sys, r, sizeof r);
        }
        put32(sys, 0);
        write("sys1.xtr", sys);
        // lfr1.xtr: one load case, the moments of a plate varying over the points.
        std::vector<unsigned char> lfr;
        const int32_t offset = 4024;
        for (int32_t w : {1, 0, POINTS, VALUES, POINTS * VALUES, offset}) put32(lfr, w);
        put32(lfr, 1);
        lfr.resize(size_t(offset), 0);
        std::vector<double> row(size_t(POINTS) * VALUES, 0.0);
        for (int i = 0; i < POINTS; ++i) {
            double* r = row.data() + size_t(i) * VALUES;
            r[9] = -5.0 - 0.001 * double(i % 997);
            r[10] = -4.0 - 0.001 * double(i % 991);
            r[11] = 0.5;
            r[12] = 3.0, r[13] = 2.0;
        }
        put(lfr, row.data(), row.size() * sizeof(double));
        write("lfr1.xtr", lfr);
        std::vector<unsigned char> lkr;
        for (int32_t w : {0, 0, POINTS, VALUES, POINTS * VALUES, offset}) put32(lkr, w);
        write("lkr1.xtr", lkr);
        // nwp1.xtr: the plate's design record at every point (C30/37, B500, h 20 cm, axis
        // distances 3 cm).
        int32_t h[100];
        for (int k = 0; k < 100; ++k) h[k] = 1000 + k;
        std::vector<unsigned char> one(940, 0);
        auto word = [&](int k, int32_t v) { std::memcpy(one.data() + 4 * k, &v, 4); };
        auto real = [&](int k, float v) { std::memcpy(one.data() + 400 + 4 * k, &v, 4); };
        word(0, 3), word(3, 0), word(11, 1);
        word(Decode_Option_Value(h, 1, 27) - 1000, 10);
        word(Decode_Option_Value(h, 1, 28) - 1000, 2);
        real(0, 20);
        for (int k = 10; k <= 13; ++k) real(k, 3);
        std::vector<unsigned char> nwp;
        nwp.reserve(size_t(POINTS) * 940);
        for (int i = 0; i < POINTS; ++i) nwp.insert(nwp.end(), one.begin(), one.end());
        write("nwp1.xtr", nwp);
        std::string in = "EINWIRK\n 1 /\n 1 0 0 1 'G' /\n\nLOADCASES\n 1 /\n 1 0 1 0 'LF1' 0 /\n";
        in += "\nLOADBOXES\n 0 /\n\nALTGROUPS\n 0 /\n -1\n\n#NACHWEISE\n 1 31 0 4 0 'Biegung' 0 /\n /\n 0 0 0 /\n";
        for (int k = 1; k <= 4; ++k)
            in += "    " + std::to_string(k) + " 0 1 'K" + std::to_string(k) + "' /\n        1 1.0 " +
                  std::to_string(1.0 + 0.15 * k) + " /\n";
        in += " 0 /\n";
        write("XXUV.EIN", std::vector<unsigned char>(in.begin(), in.end()));
        if (!ReadActions(0)) std::abort();
    }
    ~Component() {
        Exit_Grafik_Mode();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
};

void BM_AreaPoints(benchmark::State& state) {
    Component c;
    for (auto _ : state) {
        Set_Frame_Run_Mode(0);
        CheckTypeEntry_Area_Plate(0);
    }
    state.counters["points/s"] =
        benchmark::Counter(double(POINTS) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_AreaPoints)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

} // namespace
