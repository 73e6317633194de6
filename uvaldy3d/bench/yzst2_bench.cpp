// Plate point responses per second of the cracked-state iteration: the membrane strains for
// zero membrane force of a cracked plate under curvature, with the strain solver and with its
// Newton fallback; the mean strains of a shell element; the set-up of an element state.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "vemoextr/cracked/tests/fdarize_fixture.h"
#include "feforce.h"
#include "nwfiles.h"
#include "vemoextr/results/nwstate.h"
#include "workfile.h"
#include "xzst2.h"
#include "yzst2.h"

namespace {

void Plate_Point_Response(benchmark::State& state) {
    Flaeche* f = fx::cracked_plate();
    Set_Zst2_Membrane_Solver(int(state.range(0)));
    const double e[6] = {0, 0, 0, 2.0, 0.5, 0.3};
    Flaeche_Schnittgroessen r{};
    double out[6];
    for (auto _ : state) {
        Calc_BTN_Flaeche_Schnittgroessen_DiffQuot_Platte_0(f, e, nullptr, &r, 1, out, nullptr, 0);
        benchmark::DoNotOptimize(r.f);
    }
    Set_Zst2_Membrane_Solver(1);
    Free_Flaeche(f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Plate_Point_Response)->Arg(1)->Arg(0);

void Mean_Strains(benchmark::State& state) {
    const double X[8] = {0.0, 0.0, 2.0, 0.2, 2.3, 1.5, -0.2, 1.2};
    const double E[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double U[24], out[8];
    for (int i = 0; i < 24; ++i) U[i] = 1e-4 * (i % 7 - 3);
    int a = int(state.range(0)), structure = 5, st;
    for (auto _ : state) {
        ELEMENT_MEAN_STRAINS(&a, X, E, U, &st, out, &structure);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Mean_Strains)->DenseRange(1, 5);

} // namespace

// Set-up of the element state of a quadrilateral from the check-point records of its nodes
// (four records, curves of the check point, layered section of five laws).

namespace {

// A component folder with four check-point records of reinforced concrete (5 cm2/m in every
// layer) and the design state; removed by the destructor.
struct Check_Points {
    std::string dir;
    char old[4096] = {};
    bool ok = false;
    Check_Points() {
        char tmpl[] = "/tmp/zst2bench_XXXXXX";
        dir = mkdtemp(tmpl);
        if (!getcwd(old, sizeof old) || chdir(dir.c_str()) != 0) return;
        Set_Work_Folder("BNCH");
        std::string b;
        auto put = [&](uint32_t v) {
            for (int k = 0; k < 4; ++k) b.push_back(char((v >> (8 * k)) & 0xff));
        };
        for (int n = 0; n < 4; ++n) {
            for (int i = 0; i < 100; ++i) put(i == 0 ? 3 : i == 11 ? 1 : i == 27 ? 11 : i == 28 ? 2 : 0);
            for (int i = 0; i < 130; ++i) {
                const float v = i == 2 || i == 4 ? 90.f : (i >= 10 && i <= 13) ? 3.f : (i >= 15 && i <= 18) ? 5.f : 0.f;
                uint32_t u;
                std::memcpy(&u, &v, 4);
                put(u);
            }
            b.append(20, '\0');
        }
        if (FILE* f = std::fopen(Work_Path("nwp1.xtr"), "wb")) {
            std::fwrite(b.data(), 1, b.size(), f);
            std::fclose(f);
        }
        Zst2_Open_Check_Points();
        ReadStateBlock(2048, 4, 14, 0);
        const int R[7] = {0, 1, 0, 0, 0, 0, 0};
        Refresh_Zst2_Schluessel(38, R, 5, 0);
        ok = true;
    }
    ~Check_Points() {
        Zst2_Close_Check_Points();
        Free_Point_State();
        if (chdir(old) == 0) std::system(("rm -rf " + dir).c_str());
    }
};

void Element_Setup(benchmark::State& state) {
    Check_Points points;
    if (!points.ok) {
        state.SkipWithError("no folder");
        return;
    }
    const int nodes[4] = {1, 2, 3, 4};
    const double xy[8] = {0, 0, 2, 0, 2, 2, 0, 2}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double mat[15] = {3e7, 0.2, 0.25};
    for (auto _ : state) {
        Zst2_Element* s = New_Zst2_Element(0, 1, 2, 4, 24, nodes, xy, axes, mat, nullptr);
        if (!s || !Set_Zst2_Zustand2(s) || Init_Zst2_Element(s, 0) != 0) {
            state.SkipWithError("set-up failed");
            Free_Zst2_Element(s);
            break;
        }
        Free_Zst2_Element(s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Element_Setup);

} // namespace

// One iteration of a 40 x 40 slab of cracked shell elements (0.25 m, folded-plate class): the
// element matrix and internal forces of every state, then its step to a new curvature field.
namespace {

void Slab_Iteration(benchmark::State& state) {
    Check_Points points;
    if (!points.ok) {
        state.SkipWithError("no folder");
        return;
    }
    const int n = 40, count = n * n, nodes[4] = {1, 2, 3, 4};
    const double h = 0.25, xy[8] = {0, 0, h, 0, h, h, 0, h}, axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double mat[15] = {3e7, 0.2, 0.25};
    std::vector<Zst2_Element*> slab;
    std::vector<std::vector<double>> u(count, std::vector<double>(24));
    for (int e = 0; e < count; ++e) {
        Zst2_Element* s = New_Zst2_Element(e, 5, 4, 4, 24, nodes, xy, axes, mat, nullptr);
        if (!s || !Set_Zst2_Zustand2(s) || Init_Zst2_Element(s, 0) != 0) {
            state.SkipWithError("set-up failed");
            Free_Zst2_Element(s);
            for (Zst2_Element* t : slab) Free_Zst2_Element(t);
            return;
        }
        slab.push_back(s);
        // Curvatures that crack the concrete, varying over the slab.
        const double k = 2e-3 * (1 + (e % n) / double(n));
        for (int j = 0; j < 4; ++j) {
            const double x = xy[2 * j], y = xy[2 * j + 1];
            u[e][6 * j + 2] = -k * (x * x + 0.5 * y * y) / 2;
            u[e][6 * j + 3] = -0.5 * k * y;
            u[e][6 * j + 4] = k * x;
        }
        Step_Zst2_Element(s, u[e].data(), 0);
    }
    std::vector<double> K(300), r(24);
    for (auto _ : state) {
        for (int e = 0; e < count; ++e) {
            Calc_Zst2_Element_Steifigkeit(slab[e], K.data(), u[e].data(), r.data());
            Step_Zst2_Element(slab[e], u[e].data(), 0);
        }
        benchmark::DoNotOptimize(K.data());
    }
    for (Zst2_Element* s : slab) Free_Zst2_Element(s);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(Slab_Iteration)->Unit(benchmark::kMillisecond);

} // namespace
