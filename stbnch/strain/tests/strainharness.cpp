// Developer's harness of the strain-state searches.
#include "stbnch/strain/tests/strainharness.h"

#include "stbnch/strain/strainalt.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainiter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
int variant = 2;
} // namespace

void Set_GetEps1A_Variant(int v) { variant = v; }

int GetEps1A(const StrainSolverContext* context, const double* areas, const double* depths, int barCount,
             double N, double M, int lawFlag, double* topStrain, double* bottomStrain) {
    std::printf("GetEps1A, v = %d\n", variant);
    std::fflush(stdout);
    int r;
    switch (variant) {
    case 2: r = Strain_Search_Bracketing(context, areas, depths, barCount, N, M, lawFlag, topStrain, bottomStrain); break;
    case 3: r = Strain_Search_Secant(context, areas, depths, barCount, N, M, lawFlag, topStrain, bottomStrain); break;
    case 4: r = Strain_Search_Compass(context, areas, depths, barCount, N, M, lawFlag, topStrain, bottomStrain); break;
    default: r = Strain_Solver_Iteration(context, areas, depths, barCount, N, M, lawFlag, topStrain, bottomStrain); break;
    }
    variant = variant >= 5 ? 2 : variant + 1;
    return r;
}

int Dump_Strain_Residual_Grid(const StrainSolverContext* context, const double* areas, const double* depths,
                              int barCount, double N, double M, int lawFlag) {
    if (!context || !(context->height > 0.0)) return -1;
    const double h = context->height;
    const double es = lawFlag ? context->steelGeneral.epsUT
                              : std::max(context->steelLower.epsUT, context->steelUpper.epsUT);
    const double ecu = context->concrete.epsCu;
    double deep = context->lowerLayerDepth, shallow = context->upperLayerDepth;
    if (barCount > 0 && depths) {
        deep = *std::max_element(depths, depths + barCount);
        shallow = *std::min_element(depths, depths + barCount);
    }
    // Degenerate governing depths or limits give no grid.
    if (!(deep > 0.0) || !(shallow < h) || !(es > ecu)) return -1;
    const double b_end = ecu + (es - ecu) * h / deep;
    const double t_end = ecu + (es - ecu) * h / (h - shallow);
    const double step = 0.01 * (b_end - ecu);
    if (!(step > 0.0)) return -1;
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    FILE* f1 = std::fopen((dir / "f2.dat").string().c_str(), "w");
    FILE* f2 = std::fopen((dir / "f2b.dat").string().c_str(), "w");
    if (!f1 || !f2) {
        if (f1) std::fclose(f1);
        if (f2) std::fclose(f2);
        return -1;
    }
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    const int nb = int((b_end - ecu) / step * (1 + 1e-12)) + 1;
    const int nt = std::min(100000, int((t_end - ecu) / step * (1 + 1e-12)) + 1);
    for (int i = 0; i < nb; i++) {
        const double b = ecu + i * step;
        for (int j = 0; j < nt; j++) {
            const double t = ecu + j * step;
            double n = 0.0, m = 0.0;
            Section_Forces_For_Strains(context, areas, depths, barCount, t, b, lawFlag, &n, &m);
            const double v[3] = {(t + b) * 500.0, (b - t) * 1000.0,
                                 std::sqrt((M - m) * (M - m) + (N - n) * (N - n))};
            std::fprintf(f1, "%f %f %f\n", v[0], v[1], v[2]);
            std::fprintf(f2, "%f %f %f\n", t * 1000.0, b * 1000.0, v[2]);
            for (int k = 0; k < 3; k++) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        }
    }
    std::fclose(f1);
    std::fclose(f2);
    std::printf("epsm (min/max)    %f   %f\n", lo[0], hi[0]);
    std::printf("kappa (min/max)   %f   %f\n", lo[1], hi[1]);
    std::printf("f2 (min/max)      %f   %f\n", lo[2], hi[2]);
    return std::fflush(nullptr);
}
