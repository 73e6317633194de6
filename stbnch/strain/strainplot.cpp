// Stress-strain line plot of a solver law.
#include "stbnch/strain/strainplot.h"

#include <algorithm>

// The legend: sigma (0xCC) in MN/m with the exponent 2 in output-list markup (0xCE), epsilon
// (0xBE) in per mille (0x89), then the smallest and largest stress.
void Write_Stress_Strain_Legend(FILE* f, double lo_stress, double hi_stress) {
    std::fprintf(f, "%d %d\n", 64, 1);
    std::fprintf(f, "0 2 2\n \xCC in MN/m\xCE/2\xCEr\n \xBE in \x89\n min \xCC = %.1lf\n max \xCC = %.1lf\n",
                 lo_stress, hi_stress);
    std::fprintf(f, "%d %d %lf %lf\n", 61, 1, lo_stress, hi_stress);
    std::fputs("0 0 0\n0\n", f);
}

void Plot_Stress_Strain_Lines(FILE* file, double a, double b, double /*unused*/,
                              const ConcreteLaw* concreteLaw, const SteelLaw* steelLaw,
                              const char* name, double epsMin, double epsMax) {
    if (!file) return;
    const ConcreteLaw* concrete = concreteLaw;
    const SteelLaw* steel = concrete ? nullptr : steelLaw;
    const auto stress = [&](double x) {
        if (concrete) return ConcreteLawStress(concrete, x);
        if (steel) return SteelLawStress(steel, nullptr, x);
        return 0.0;
    };
    std::fprintf(file, "#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie %s\n", name ? name : "");
    std::fprintf(file, "0 %.2f %.2f %.2f\n", 2.0, a, b);
    if (epsMax < epsMin) {
        std::fprintf(file, "%d %lf %lf\n", -1, epsMin * 1000.0, epsMax * 1000.0);
        Write_Stress_Strain_Legend(file, 0.0, 0.0);
        return;
    }
    double lo = -0.02, hi = 0.02;
    if (concrete) {
        lo = concrete->epsCu - concrete->epsOffset;
        hi = concrete->epsCtLimit - concrete->epsOffset;
    } else if (steel) {
        lo = -steel->epsUT;
        hi = steel->epsUT;
    }
    lo = std::max(lo, epsMin);
    hi = std::min(hi, epsMax);
    double s = hi - lo > 0.5 ? 0.005 : (hi - lo) * 0.01;
    // A law range outside the plotted range gives no step of its own: the plotted range is
    // sampled in a hundred steps instead, so that the walk always ends.
    if (!(s > 0.0)) s = (epsMax - epsMin) * 0.01;
    int points = 1;
    if (s > 0.0) points = int((epsMax - epsMin) / s * (1.0 + 1e-12)) + 1;
    const auto x_at = [&](int j) { return epsMin + j * s; };

    double smin = 0.0, smax = 0.0;
    if (concrete || steel) {
        for (int j = 0; j < points; j++) {
            const double x = x_at(j);
            // Sample points are formed as epsMin + j s: a rounding off the range ends still counts.
            const double slack = 1e-9 * s;
            if (x < lo - slack || x > hi + slack) continue;
            const double v = stress(x);
            if (x < lo + s) {
                smin = v;
                smax = v;
            } else if (v < smin) {
                smin = v;
            } else if (v > smax) {
                smax = v;
            }
        }
    }
    const int n = points - 1;
    std::fprintf(file, "%d %lf %lf\n", n, epsMin * 1000.0, epsMax * 1000.0);
    for (int j = 0; j < n; j++)
        std::fprintf(file, "-1 %lf -1 %lf\n", x_at(j) * 1000.0, (x_at(j) + s) * 1000.0);
    Write_Stress_Strain_Legend(file, smin * 0.001, smax * 0.001);
    const auto shown = [&](double x) { return x < lo - s || x > hi + s ? 0.0 : stress(x) * 0.001; };
    for (int j = 0; j < n; j++) std::fprintf(file, "%lf %lf\n", shown(x_at(j)), shown(x_at(j) + s));
}
