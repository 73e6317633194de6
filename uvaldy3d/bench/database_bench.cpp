// Data base and renumbering of a large plate mesh: the band optimisation and the node and
// element tables of 10^5 nodes must take seconds, not minutes.
#include <benchmark/benchmark.h>

#include "feba05.h"
#include "febahp.h"
#include "feop.h"
#include "ferea.h"
#include "fevor.h"
#include "hinges.h"
#include "hio.h"
#include "renumber.h"

#include <datnm1.h>
#include <vemolib.h>
#include <workfile.h>

#include <units/units.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A plate of m x m quadrilaterals whose node numbers are shuffled.
std::string plate_mesh(int m) {
    const int n = (m + 1) * (m + 1);
    std::vector<int> label(n);
    std::iota(label.begin(), label.end(), 1);
    std::shuffle(label.begin(), label.end(), std::mt19937(7));
    std::string s = "RAND\n 1 1 1 0.0 0.0 0.0\n -1 /\n -100 /\nALLG\n Platte\n";
    char line[200];
    std::snprintf(line, sizeof line, " 0 1 %d 3 1 0 0 0 0 0 0 %d\n", n, n);
    s += line;
    s += "KNOT\n";
    for (int i = 1; i <= n; ++i)
        s += " " + std::to_string(i) + (i % 10 == 0 ? "\n" : "");
    s += "\n-9999 /\nKOOR\n";
    for (int r = 0; r <= m; ++r)
        for (int c = 0; c <= m; ++c) {
            std::snprintf(line, sizeof line, " %d %d.0 %d.0 0.0\n", label[r * (m + 1) + c], c, r);
            s += line;
        }
    s += " -1 /\nDICK\n";
    for (int i = 1; i <= n; ++i) {
        std::snprintf(line, sizeof line, " %d %d 0.2 0.0 0.0\n", i, i);
        s += line;
    }
    s += "SYST\n 1 0 'Platte              '\n";
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            auto id = [&](int rr, int cc) { return label[rr * (m + 1) + cc]; };
            int a = id(r, c), b = id(r, c + 1), d = id(r + 1, c + 1), e = id(r + 1, c);
            std::snprintf(line, sizeof line,
                          " 2 4 3.0E7 0.2 0.2 1.0E-5 0.0 /\n %d %d %d %d %d %d %d %d\n", a, b, d, e,
                          a, b, d, e);
            s += line;
        }
    s += " -1 /\n -1 0 'Ende                '\n$ELE\n " + std::to_string(m * m) + " /\nSCHLUSS\n";
    return s;
}

void Renumber_Grid(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    int32_t n = (m + 1) * (m + 1);
    std::vector<int32_t> label(n);
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin(), label.end(), std::mt19937(1));
    std::vector<std::vector<int32_t>> nb(n);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            int32_t q[4] = {label[r * (m + 1) + c], label[r * (m + 1) + c + 1],
                            label[(r + 1) * (m + 1) + c + 1], label[(r + 1) * (m + 1) + c]};
            for (int32_t a : q)
                for (int32_t b : q)
                    if (a != b && std::find(nb[a].begin(), nb[a].end(), b) == nb[a].end())
                        nb[a].push_back(b);
        }
    std::vector<int32_t> start{1}, adj;
    for (auto& v : nb) {
        adj.insert(adj.end(), v.begin(), v.end());
        start.push_back(static_cast<int32_t>(adj.size()) + 1);
    }
    std::vector<int32_t> num(n), inv(n);
    for (auto _ : state) {
        int32_t flag = 0, comps = 0, iso = 0, choice = 0;
        RENUMBER(adj.data(), start.data(), num.data(), inv.data(), &n, &flag, &comps, &iso, &choice,
                 nullptr);
        benchmark::DoNotOptimize(num.data());
    }
    state.counters["nodes"] = n;
}
BENCHMARK(Renumber_Grid)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);

// Input phase of the data base: general data with the band optimisation, then the tables.
void Database_Plate(benchmark::State& state) {
    const int m = static_cast<int>(state.range(0));
    char tmpl[] = "/tmp/febase_bench_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    char old[4096];
    if (!getcwd(old, sizeof old)) return;
    if (chdir(dir.c_str()) != 0) return;
    std::ofstream("ABCDXXUV.000") << plate_mesh(m);
    setenv("VEMOMEM", "1024", 1);
    static char a0[] = "uvaldy3d", a1[] = "ABCDXXUV.000";
    static char* argv[] = {a0, a1, nullptr};
    Vemo_Set_Args(2, argv);
    Vemo_Set_Identifier("ABCD");
    int32_t open = 99;
    FEHLE1(&open);
    int32_t U10 = 10;
    for (auto _ : state) {
        int32_t total = 0;
        FEBAHP_MEMORY_MAP(&total);
        DATNM1_RESET();
        DATNM1_SET(&U10, "ABCDXX10", 8);
        units::Open_Spec s;
        s.file = "ABCDXXUV.000";
        s.status = units::Status::Old;
        units::Open(5, s);
        FEVOR();
        int32_t md = 0, c = 0, z = 0, t = 0;
        HIO_OPEN(&U10, &md, &c);
        for (int r = 1; r <= 15; ++r)
            HIO_WRITE_INTS(&U10, &r, &z, nullptr, &z, &t);
        const Fe_General& g = FE_GEN;
        for (int32_t b = 1; b <= g.nblocks; ++b) {
            int32_t rec = 15 + b, tag = 9988, nb = g.block_len;
            HIO_SEEK(&U10, &rec);
            HIO_WRITE_INTS(&U10, &rec, &z, &FE_I[g.block_start], &nb, &tag);
        }
        int32_t m2 = -2, one = 1;
        FEREA(&m2, &m2, &one);
        FEBA05();
        benchmark::DoNotOptimize(FE_I[g.mht]);
        int32_t close = 2;
        HIO_CLOSE(&U10, &close);
        units::Close(5);
        Fe_Memory_Release();
    }
    state.counters["nodes"] = (m + 1) * (m + 1);
    if (chdir(old) != 0) return;
    std::string cmd = "rm -rf " + dir;
    if (std::system(cmd.c_str()) != 0) return;
}
BENCHMARK(Database_Plate)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
