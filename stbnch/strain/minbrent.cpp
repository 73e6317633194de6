// One-dimensional minimiser: golden-section search with parabolic interpolation.
#include "stbnch/strain/minbrent.h"

#include <cmath>
#include <utility>

namespace {

constexpr double GOLDEN = 0.3819660112501051; // (3 - sqrt 5) / 2
constexpr double SQRT_EPS = 1.4901161193847656e-08;

struct Point {
    double x, f;
};

} // namespace

int32_t Minimize_Brent(Brent_Function f, void* data, double a, double b, double tol,
                       int32_t maxIterations, double* xMin, double* fMin, double* width,
                       int32_t* iterations, int32_t* status) {
    const auto finish = [&](double x, double fx, double w, int32_t count, int32_t code) {
        if (xMin) *xMin = x;
        if (fMin) *fMin = fx;
        if (width) *width = w;
        if (iterations) *iterations = count;
        if (status) *status = code;
        return code == BRENT_CONVERGED ? 1 : 0;
    };
    if (!f) return finish((a + b) / 2.0, 0.0, std::fabs(b - a), 0, BRENT_NO_FUNCTION);

    const double m = (a + b) / 2.0;
    const double fm = f(m, data);
    double lo = a < b ? a : b, hi = a < b ? b : a;
    double span = hi - lo;
    if (tol <= 0.0) tol = 1e-6;

    // Starting triple from the midpoint and the ends: x the best point, w the second, v the third.
    Point x{}, w{}, v{};
    const Point pm{m, fm};
    const Point plo{lo, f(lo, data)};
    if (fm > plo.f) {
        const Point pu{m + GOLDEN * (lo - m), f(m + GOLDEN * (lo - m), data)};
        hi = m;
        if (plo.f < pu.f) x = plo, w = pu, v = pm;
        else x = pu, w = plo, v = pm;
    } else {
        const Point phi{hi, f(hi, data)};
        if (fm <= phi.f) {
            x = pm, w = phi, v = plo;
        } else {
            const Point pu{m + GOLDEN * (hi - m), f(m + GOLDEN * (hi - m), data)};
            lo = m;
            if (pu.f < phi.f) x = pu, w = phi, v = pm;
            else x = phi, w = pm, v = pu;
        }
    }
    if (v.f < w.f) std::swap(v, w);
    double e = w.x - v.x;
    double d = v.x - x.x;

    int32_t count = 0;
    while (count < maxIterations) {
        const double xm = (lo + hi) / 2.0;
        const double tol1 = SQRT_EPS * std::fabs(x.x) + tol / 3.0;
        span = hi - lo;
        if (2.0 * std::fabs(x.x - xm) + (hi - lo) <= 4.0 * tol1)
            return finish(x.x, x.f, span, count, BRENT_CONVERGED);
        count++;
        const double previous_d = d;
        double e_next = (x.x >= xm ? lo : hi) - x.x;
        d = GOLDEN * e_next;
        if (std::fabs(e) >= tol1) {
            const double r = (x.x - w.x) * (x.f - v.f);
            double q = (x.x - v.x) * (x.f - w.f);
            double p = (x.x - v.x) * q - (x.x - w.x) * r;
            q = 2.0 * (q - r);
            if (q > 0.0) p = -p;
            else q = -q;
            if (std::fabs(p) < std::fabs(0.5 * e * q) && q * (lo - x.x) < p && p < q * (hi - x.x)) {
                d = p / q;
                e_next = previous_d;
                if (x.x + d < lo + 2.0 * tol1) d = lo - x.x + 2.0 * tol1;
                else if (x.x + d > hi - 2.0 * tol1) d = hi - x.x - 2.0 * tol1;
            }
        }
        e = e_next;
        if (std::fabs(d) < tol1) d = d > 0.0 ? tol1 : -tol1;
        const Point u{x.x + d, f(x.x + d, data)};
        if (u.f <= x.f) {
            if (u.x >= x.x) lo = x.x;
            else hi = x.x;
            v = w;
            w = x;
            x = u;
        } else {
            if (u.x >= x.x) hi = u.x;
            else lo = u.x;
            if (u.f <= w.f || w.x == x.x) {
                v = w;
                w = u;
            } else if (v.x == x.x || v.x == w.x || u.f <= v.f) {
                v = u;
            }
        }
    }
    return finish(x.x, x.f, span, count, BRENT_ITERATION_LIMIT);
}
