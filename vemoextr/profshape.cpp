// Torsion of a solid rectangle by the Saint-Venant series over the odd terms.
#include "profshape.h"

#include <algorithm>
#include <cmath>

extern "C" double Rectangle_Torsion(double a, double b, double* It) {
    if (It) *It = 0.0;
    if (!(a > 0.0) || !(b > 0.0)) return 0.0;
    const double L = std::max(a, b), t = std::min(a, b);
    const double pi = 3.14159265358979323846;
    const double c = pi * L / (2.0 * t);
    double s1 = 0.0, s2 = 0.0;
    for (int n = 1; n <= 29; n += 2) {
        const double n2 = double(n) * n;
        const double term1 = std::tanh(n * c) / (n2 * n2 * n);
        const double term2 = 1.0 / (n2 * std::cosh(n * c)); // cosh overflows to inf: term 0
        s1 += term1;
        s2 += term2;
        if (term1 < 1e-5 && term2 < 1e-5) break;
    }
    const double it = (1.0 - (192.0 / std::pow(pi, 5)) * (t / L) * s1) * L * t * t * t / 3.0;
    if (It) *It = it;
    return (it / t) / (1.0 - (8.0 / (pi * pi)) * s2);
}
