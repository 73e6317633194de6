#include "vemoextr/members/plastint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kPi = 3.14159265358979323846;

int fail(int code, double ratio, double limit, double* utilisation, double* pair) {
    if (utilisation) *utilisation = ratio / limit;
    if (pair) pair[0] = ratio, pair[1] = limit;
    return code;
}

} // namespace

extern "C" {

double Copy_Sign(double a, double b) {
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}

int Plastic_Interaction(const double* p, double N, double M, double V, int32_t kind, int32_t* flag,
                        double* reduced, double* utilisation, double* pair) {
    if (flag) *flag = 0;
    if (reduced) *reduced = M;
    if (utilisation) *utilisation = -1.0;
    if (!p || kind < 1 || kind > 5) {
        if (utilisation) *utilisation = 0.0;
        return PLASTIC_UNKNOWN_KIND;
    }
    const double f = p[4], Mcap = 1.25e-6 * f * p[5];
    double r = 0.0, n = 0.0, Mr = 0.0;
    switch (kind) {
    case 1: {
        const double Mpl = p[3] * f;
        n = std::fabs(N) / (p[0] * f);
        r = std::fabs(V) * kSqrt3 / (p[1] * p[2] * f);
        if (n > 0.1 && n > 1.0) return fail(PLASTIC_N_TOO_LARGE, n, 1.0, utilisation, pair);
        // The I section carries V/Vpl up to 0.9 only: a shear ratio between 0.9 and 1 fails.
        if (r > 0.9) return fail(PLASTIC_V_TOO_LARGE, r, 0.9, utilisation, pair);
        if (n <= 0.1)
            Mr = r > 0.33 ? 1.1364 * Mpl * (1.0 - 0.37 * r) : Mpl;
        else
            Mr = r <= 0.33 ? Mpl * (1.0 - n) / 0.9 : 1.25 * Mpl * (1.0 - 0.89 * n - 0.33 * r);
        break;
    }
    case 2: {
        const double u = M >= 0.0 ? p[0] : p[1], w = M >= 0.0 ? p[1] : p[0];
        double c = p[2];
        r = std::fabs(V) * kSqrt3 / (c * f);
        if (r > 1.0) return fail(PLASTIC_V_TOO_LARGE, r, 1.0, utilisation, pair);
        if (r > 0.33333) c *= std::sqrt(1.0 - r * r);
        const double S = u + w + c;
        n = -N / (f * S);
        if (std::fabs(n) > 1.0) return fail(PLASTIC_N0_TOO_LARGE, std::fabs(n), 1.0, utilisation, pair);
        const double k1 = u / S, k2 = w / S, e = 1.0 - 2.0 * k2, h = c / (2.0 * S), P = p[3] * f * S;
        if (n >= e)
            Mr = P * (1.0 - n) * (h + k1);
        else if (n > 2.0 * k1 - 1.0)
            Mr = P * ((e - n) * (n - 1.0 + 2.0 * k2) * 0.25 / (c / S) + (h + k1) * (1.0 - n));
        else
            Mr = P * (k2 + h) * (1.0 + n);
        break;
    }
    case 3: {
        double A0 = p[0], w = p[1];
        r = std::fabs(V) * kSqrt3 / (w * f);
        if (r > 0.33333) {
            if (r > 1.0) return fail(PLASTIC_V_TOO_LARGE, r, 1.0, utilisation, pair);
            const double c = std::sqrt(1.0 - r * r);
            A0 += (c - 1.0) * w;
            w *= c;
        }
        const double Npl = f * A0;
        n = std::fabs(N) / Npl;
        if (n > 1.0) return fail(PLASTIC_N_TOO_LARGE, n, 1.0, utilisation, pair);
        const double k = w / A0;
        const double m = n > k ? (1.0 - n) / (1.0 - k / 2.0) : 1.0 + n * n / ((1.0 - k) * (1.0 - k) - 1.0);
        Mr = m * p[2] * 0.25 * (2.0 - k) * Npl;
        break;
    }
    case 4: {
        r = std::fabs(V) * (kSqrt3 / 2.0) / (p[0] * f);
        if (r > 1.0) return fail(PLASTIC_V_TOO_LARGE, r, 1.0, utilisation, pair);
        const double c = r > 0.25 ? std::sqrt(1.0 - r * r) : 1.0;
        const double w = 2.0 * p[0] * c + p[1], Npl = f * w;
        n = std::fabs(N) / Npl;
        if (n > 0.999) return fail(PLASTIC_N_TOO_LARGE, n, 0.999, utilisation, pair);
        const double k = p[1] / w;
        double M0 = p[2] * 0.25 * (1.0 - k) * Npl;
        if (n > k) {
            const double q = 1.0 + (1.0 - n) / (k - 1.0);
            M0 *= 1.0 - q * q;
        }
        Mr = std::min(M0, Mcap);
        break;
    }
    case 5: {
        r = std::fabs(V) * (kSqrt3 / 2.0) / (p[0] * p[1] * f);
        if (r > 1.0) return fail(PLASTIC_V_TOO_LARGE, r, 1.0, utilisation, pair);
        const double c = r > 0.25 ? std::sqrt(1.0 - r * r) : 1.0;
        const double Npl = kPi * f * c * p[0] * p[1];
        n = std::fabs(N) / Npl;
        if (n > 1.0) return fail(PLASTIC_N_TOO_LARGE, n, 1.0, utilisation, pair);
        const double Mpl = p[0] * Npl / kPi;
        if (std::fabs(M) / Mpl > 1.0) return fail(PLASTIC_M_TOO_LARGE, std::fabs(M) / Mpl, 1.0, utilisation, pair);
        Mr = std::min(Mpl * std::cos(n * kPi / 2.0), Mcap);
        break;
    }
    }
    int32_t over = std::fabs(M) > Mr ? 1 : 0;
    const double mr = Mr != 0.0 ? std::fabs(M / Mr) : (M != 0.0 ? 1e6 : 0.0);
    const double u = std::max({std::fabs(r), std::fabs(n), mr});
    if (u >= 1.0) over = 1;
    if (flag) *flag = over;
    if (reduced) *reduced = Copy_Sign(Mr, M);
    if (utilisation) *utilisation = u;
    return PLASTIC_OK;
}

} // extern "C"
