// Speed of the area point design: 10^4 plate points with four rows each (bending and shear,
// DIN 1045-1) through DesignAreaPoint, and the shear values of a group of rows sorted by a_sq
// against the plain scan.
#include "stbuvl.h"

#include "vemoextr/results/nchwdata.h"
#include "stbcode.h"
#include "vemoextr/results/vemoextr.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Both buffers have static storage because Read_Hook hands out pointers into them, not copies.
int32_t header[100];
float reals[260];

// Ignores the point number, so every point of the run gets the one record filled by Plate_Record.
int Read_Hook(int, int32_t** h, float** r, char** name) {
    static char text[4] = "P";
    *h = header, *r = reals, *name = text;
    return 1;
}

// Fills the shared record and installs the hook. BM_AreaPoints sets the hook back to nullptr when
// it is done.
void Plate_Record() {
    header[0] = 3, header[3] = 0, header[11] = 1;
    header[27] = 10, header[28] = 2, header[29] = 2, header[30] = 1; // C30/37, B500, shear on
    reals[0] = 20, reals[1] = 0, reals[2] = 90;
    reals[10] = reals[11] = reals[12] = reals[13] = 3;
    Hook_Table().Read_Point_Parameters = Read_Hook;
}

void BM_AreaPoints(benchmark::State& state) {
    Plate_Record();
    Reset_Area_Design_Run();
    double factors[10] = {1, 1.75, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.0, 1.0};
    int options[7] = {1, 0, 0, 1, 0, 0, 0};
    Nwdata data{};
    data.kind_id = 31;
    data.real_count = 10, data.reals = factors;
    data.int_count = 7, data.ints = options;
    const int points = 10000, rowsPerPoint = 4;
    // The fixed seed gives the same forces in each run of a build, so timings stay comparable.
    std::mt19937 gen(1);
    std::uniform_real_distribution<double> m(-60, 60), v(-80, 80);
    std::vector<std::array<double, 8>> forces(size_t(points) * rowsPerPoint);
    // Braced initialisers are evaluated left to right, so the order of the draws is fixed. The
    // factor 0.3 narrows the third moment to -18 .. 18.
    for (auto& f : forces) f = {0, 0, 0, m(gen), m(gen), 0.3 * m(gen), v(gen), v(gen)};
    std::vector<std::array<double, 34>> results(rowsPerPoint);
    std::vector<std::array<int32_t, 2>> status(rowsPerPoint);
    std::vector<Design_Row> rows(rowsPerPoint);
    int g[rowsPerPoint];
    long designed = 0;
    for (auto _ : state) {
        for (int p = 0; p < points; ++p) {
            for (int r = 0; r < rowsPerPoint; ++r) {
                // The four rows are reused for each point, so results and status go back to their
                // start values before every call.
                results[size_t(r)].fill(0);
                status[size_t(r)] = {1, 0};
                Design_Row& row = rows[size_t(r)];
                row = Design_Row{};
                row.kind = -1, row.number = r + 1;
                row.status = status[size_t(r)].data();
                row.result = results[size_t(r)].data();
                // Four consecutive entries belong to one point: point 2, row 3 reads forces[11].
                row.forces = forces[size_t(p) * rowsPerPoint + size_t(r)].data();
                row.group = &g[r];
            }
            Design_Row_List list{rowsPerPoint, rows.data()};
            benchmark::DoNotOptimize(DesignAreaPoint(&data, 1, &list));
            // Counts a point when both low bits are set in the second status word of its first
            // row; the other three rows are not looked at.
            designed += (status[0][1] & 0x3) == 0x3;
        }
    }
    state.counters["points/s"] = benchmark::Counter(double(points) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["designed"] = double(designed) / double(state.iterations());
    Reset_Area_Design_Run();
    Hook_Table().Read_Point_Parameters = nullptr;
}
// One iteration already covers 10000 points with 40000 rows.
BENCHMARK(BM_AreaPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

// One group of n rows with a_sq on a few levels: the sorted form and the scan.
void Shear_Group(benchmark::State& state, bool sorted) {
    const int n = int(state.range(0));
    std::mt19937 gen(7);
    // Levels 0 .. 50 times 0.5 give 51 possible values from 0 to 25, so 500 rows share each value
    // about ten times and ties are common.
    std::uniform_int_distribution<int> level(0, 50), ved(0, 1000);
    std::vector<std::array<double, 34>> base{size_t(n)};
    for (auto& b : base) {
        b.fill(0);
        b[21] = 0.5 * level(gen);
        b[23] = ved(gen);
    }
    std::vector<std::array<double, 34>> results{size_t(n)};
    std::vector<std::array<int32_t, 2>> status{size_t(n)};
    std::vector<Design_Row> rows{size_t(n)};
    int group = 0;
    for (auto _ : state) {
        // Each pass restores the same input, so nothing written through the row pointers carries
        // over to the next. The copy is part of the measured time in both variants.
        results = base;
        for (int i = 0; i < n; ++i) {
            status[size_t(i)] = {1, 3};
            rows[size_t(i)] = Design_Row{};
            rows[size_t(i)].kind = -1;
            rows[size_t(i)].status = status[size_t(i)].data();
            rows[size_t(i)].result = results[size_t(i)].data();
            // All rows point to the same integer, which makes them one group.
            rows[size_t(i)].group = &group;
        }
        Design_Row_List list{n, rows.data()};
        if (sorted) Unify_Group_Shear(&list);
        else Unify_Group_Shear_Scan(&list);
        benchmark::DoNotOptimize(results.data());
    }
}
void BM_ShearGroupSorted(benchmark::State& s) { Shear_Group(s, true); }
void BM_ShearGroupScan(benchmark::State& s) { Shear_Group(s, false); }
BENCHMARK(BM_ShearGroupSorted)->Arg(500)->Arg(5000);
BENCHMARK(BM_ShearGroupScan)->Arg(500)->Arg(5000);

} // namespace
