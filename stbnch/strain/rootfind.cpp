// Brent's root finder.
#include "stbnch/strain/rootfind.h"

#include <cmath>

double Find_Root(double a, double b, RootFunction f, int maxIterations, double xTolerance, double fTolerance,
                 void* userData, int* status) {
    const long double fa = f(a, userData);
    const long double fb = f(b, userData);
    return Find_Root_Bracketed(a, fa, b, fb, f, maxIterations, xTolerance, fTolerance, userData, status);
}

static bool same_sign(long double p, long double q) { return (p > 0 && q > 0) || (p < 0 && q < 0); }

double Find_Root_Bracketed(double a, long double fa, double b, long double fb, RootFunction f, int maxIterations,
                           double xTolerance, double fTolerance, void* userData, int* status) {
    if (same_sign(fa, fb)) {
        *status = -3;
        return 0.0;
    }
    double c = b, d = b - a, e = d;
    long double fc = fb;
    for (int iter = 1; iter <= maxIterations; iter++) {
        if (same_sign(fb, fc)) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        if (std::fabs(double(fc)) < std::fabs(double(fb))) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        if (std::fabs(double(fb)) <= fTolerance) {
            *status = iter;
            return b;
        }
        const double tol1 = 2e-12 * std::fabs(b) + 0.5 * xTolerance;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1) {
            *status = -1;
            return b;
        }
        if (std::fabs(e) >= tol1 && std::fabs(double(fa)) > std::fabs(double(fb))) {
            const double s = double(fb / fa);
            double p, q;
            if (a == c) {
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {
                const double qq = double(fa / fc), r = double(fb / fc);
                p = s * (2.0 * xm * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            const double min1 = 3.0 * xm * q - std::fabs(tol1 * q);
            const double min2 = std::fabs(e * q);
            if (2.0 * p < (min1 < min2 ? min1 : min2)) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
        fb = f(b, userData);
    }
    *status = -2;
    return 0.0;
}
