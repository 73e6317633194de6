// Evaluation of a general section with its tangent: a 32-edge concrete polygon with 20 bars at
// random strain planes.
#include "vemoextr/sections/querschnitt.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Times Calc_Section_Full on two kinds of section: a polygon with bars, evaluated over a ring of
// prepared strain planes, and a growing number of bar groups under one fixed plane. Sections and
// planes are built before the timed loop and the section is released after it, so only the
// evaluation is measured. The fixed random seed gives each run the same planes.
const double PI = 3.14159265358979323846;

// The caller owns the section and releases it. Corners lie on an ellipse with half axes 0.4 and
// 0.3, the bars on one with 0.34 and 0.24, which leaves 0.06 between them along both axes.
Querschnitt* make_section() {
    Querschnitt* q = New_Querschnitt(1, 0);
    Spannungsdehnungslinie* concrete = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("C30/37"));
    Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
    Add_Spannungsdehnungslinie(q, concrete);
    Add_Spannungsdehnungslinie(q, steel);
    Querschnittsgruppe* area = New_Area_Group(0, concrete);
    std::vector<Querschnittsknoten*> nodes;
    for (int i = 0; i < 32; i++) {
        const double a = 2.0 * PI * i / 32.0;
        Querschnittsknoten* n = New_Querschnittsknoten(0, 0.4 * std::cos(a), 0.3 * std::sin(a));
        Add_Querschnittsknoten(q, n);
        nodes.push_back(n);
    }
    for (int i = 0; i < 32; i++) {
        // The modulo closes the outline: edge 31 runs from node 31 back to node 0.
        Querschnittskante* e = New_Querschnittskante(0, nodes[i], nodes[(i + 1) % 32], 0.0);
        Add_Querschnittskante(q, e);
        Add_Edge_To_Area_Group(area, e);
    }
    Add_Querschnittsgruppe(q, area);
    Querschnittsgruppe* bars = New_Point_Group(0, steel);
    for (int i = 0; i < 20; i++) {
        const double a = 2.0 * PI * i / 20.0;
        Querschnittsknoten* n = New_Querschnittsknoten(0, 0.34 * std::cos(a), 0.24 * std::sin(a));
        Add_Querschnittsknoten(q, n);
        // Twenty bars of 2.01e-4 give a steel area of 40.2e-4 in total.
        Add_To_Point_Group(bars, n, 2.01e-4);
    }
    Add_Querschnittsgruppe(q, bars);
    return q;
}

void BM_SectionWithTangent(benchmark::State& state) {
    Querschnitt* q = make_section();
    std::mt19937 random(5);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * PI), d(0.0, 33.0);
    std::vector<std::vector<double>> planes;
    for (int i = 0; i < 256; i++) {
        // Braced initialisers are evaluated from left to right, so the angle is drawn before the
        // second value and the sequence stays reproducible.
        const double request[2] = {angle(random), d(random)};
        std::vector<double> p(4);
        Ultimate_Strain_Plane(q, request, p.data());
        planes.push_back(p);
    }
    double r[RESULTANT_SIZE];
    size_t k = 0;
    for (auto _ : state) {
        // The mask wraps the index, 256 & 255 being 0 again, and works only while the number of
        // planes is a power of two equal to the mask plus one.
        Calc_Section_Full(q, planes[k++ & 255].data(), 1.0, r);
        benchmark::DoNotOptimize(r);
    }
    // As a rate counter, the iteration count is divided by the elapsed time.
    state.counters["evaluations/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Release_Querschnitt(q);
}
BENCHMARK(BM_SectionWithTangent);

// One group per bar, each bar's line with a pre-strain gradient of its own direction, so that
// every group turns its own system: the time grows with the number of bars, not its square.
void BM_PrestressedBarGroups(benchmark::State& state) {
    Querschnitt* q = New_Querschnitt(1, 0);
    const int bars = int(state.range(0));
    for (int i = 0; i < bars; i++) {
        // Every bar needs a line object of its own, because the direction written into its block
        // below differs from bar to bar; a shared line would hold only the last one.
        Spannungsdehnungslinie* steel = New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie("BSt 500 S"));
        steel->block[LP_EPS_V] = 0.5;
        steel->block[LP_PRE_GRADIENT] = 1.0;
        steel->block[LP_PRE_DIRECTION] = 0.01 * i;
        Add_Spannungsdehnungslinie(q, steel);
        const double a = 2.0 * PI * i / bars;
        Querschnittsknoten* n = New_Querschnittsknoten(0, 0.3 * std::cos(a), 0.3 * std::sin(a));
        Add_Querschnittsknoten(q, n);
        Querschnittsgruppe* g = New_Point_Group(0, steel);
        Add_To_Point_Group(g, n, 1e-4);
        Add_Querschnittsgruppe(q, g);
    }
    // The same plane serves all sizes, so the bar count is what changes between the runs.
    const double plane[4] = {0.3, -0.5, 4.0, 0.0};
    double r[RESULTANT_SIZE];
    for (auto _ : state) {
        Calc_Section_Full(q, plane, 1.0, r);
        benchmark::DoNotOptimize(r);
    }
    // Hands the bar count to the complexity fit, which sets the measured times against linear
    // growth.
    state.SetComplexityN(bars);
    Release_Querschnitt(q);
}
// The sizes run 64, 256, 1024 and 4096, a factor of 4 apart.
BENCHMARK(BM_PrestressedBarGroups)->RangeMultiplier(4)->Range(64, 4096)->Complexity(benchmark::oN);

} // namespace
