// Curve point thinning.
#include "talmurix/viewmodel/tlx_thin.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The abscissa of the chords: the station's position along the line. Where a span has no
// length (coincident stations) the station index stands in for it, so that the chord is still
// the straight line between the two ends.
double Abscissa(const StationTable& t, int32_t k, bool byIndex) {
    return byIndex ? double(k) : double(t.stations[size_t(k)].along);
}

}  // namespace

void Thin_Stations(StationTable& table, int32_t a, int32_t e, const ValueRange* ranges,
                   int32_t m, const float* tolerances, const ThinOptions& options) {
    const int32_t n = table.quantities;
    if (n <= 0 || m <= 0 || !ranges || e <= a + 1) return;
    const double r = std::fabs(double(options.percent)) * 0.01;
    double g = std::fabs(double(options.absolute));
    if (g < 0.001) g = 0.001;
    std::vector<double> tol(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const ValueRange& q = ranges[i % m];
        double t = tolerances ? double(tolerances[i]) : 0.0;
        tol[size_t(i)] = std::max({t, g, (double(q.max) - double(q.min)) * r});
    }
    // Left parts wait on the stack, right parts are taken in the loop: no recursion as deep as
    // the stations.
    std::vector<std::pair<int32_t, int32_t>> pending = {{a, e}};
    while (!pending.empty()) {
        auto [lo, hi] = pending.back();
        pending.pop_back();
        while (hi > lo + 1) {
            const bool byIndex = table.stations[size_t(hi)].along == table.stations[size_t(lo)].along;
            const double xa = Abscissa(table, lo, byIndex), xe = Abscissa(table, hi, byIndex);
            const double h = 1.0 / (xe - xa);
            double best = 0;
            int32_t candidate = -1;
            for (int32_t i = 0; i < n; ++i) {
                const double va = table.value(lo, i), ve = table.value(hi, i);
                for (int32_t k = lo + 1; k < hi; ++k) {
                    if (!(table.status(k, i) & 1)) continue;
                    const double xk = Abscissa(table, k, byIndex);
                    const double d =
                        std::fabs(double(table.value(k, i)) - h * (ve * (xk - xa) + va * (xe - xk)));
                    if (d > best * tol[size_t(i)]) {
                        best = d / tol[size_t(i)];
                        candidate = k;
                    }
                }
            }
            if (best <= 1 || candidate < 0) break;
            table.stations[size_t(candidate)].flags |= Station_Kept;
            if (candidate > lo + 1) pending.push_back({lo, candidate});
            if (candidate >= hi - 1) break;
            lo = candidate;
        }
    }
}
