// Line integrals: a 5-point Gauss-Legendre rule per sub-interval, exact for polynomials of
// degree 9 in s.
#include "vemoextr/thinwall/dwqbint.h"

#include "vemoextr/thinwall/dwqbsec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664};
constexpr double W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                         0.1184634425280945};

double half_thickness(const DWQB_Line_Geometry& g, double s) {
    return g.halfThickMean + s * g.halfThickSlope;
}

double start_ordinate(const DWQB_Line* l) {
    return l->result ? l->result->omegaStart : l->values[DWQB_LV_OMEGA_START];
}
double end_ordinate(const DWQB_Line* l) {
    return l->result ? l->result->omegaEnd : l->values[DWQB_LV_OMEGA_END];
}

// The integral of (y dz - z dy) along the axis from the start to s.
double swept(const DWQB_Line_Geometry& g, double s) {
    if (g.segments <= 0 || g.radius == 0.0) return (s + 1.0) / 2.0 * (g.ya * (g.ze - g.za) - g.za * (g.ye - g.ya));
    // Around the centre C: yc (z - za) - zc (y - ya) + r^2 times the angle swept.
    double y, z, ym, zm;
    _Line_Axis_Point(s, &g, &y, &z);
    _Line_Axis_Point(0.0, &g, &ym, &zm);
    const double cross = (g.ya - g.ym) * (zm - g.zm) - (g.za - g.zm) * (ym - g.ym);
    const double angle = (s + 1.0) * std::fabs(g.semiAngle) * (cross < 0.0 ? -1.0 : 1.0);
    return g.ym * (z - g.za) - g.zm * (y - g.ya) + g.radius * g.radius * angle;
}

struct Products {
    const DWQB_Line* line;
    int k;
};

double product(double s, void* user) {
    const Products* p = static_cast<const Products*>(user);
    const DWQB_Line_Geometry& g = p->line->geometry;
    double y, z;
    _Line_Axis_Point(s, &g, &y, &z);
    const double w = ((1.0 - s) * start_ordinate(p->line) + (1.0 + s) * end_ordinate(p->line)) / 2.0;
    // t ds along the line: 2 h (L / 2) ds, twice over for the halved weights.
    const double f = 2.0 * half_thickness(g, s) * g.length;
    switch (p->k) {
    case 0: return f * w;
    case 1: return f * y * w;
    case 2: return f * z * w;
    case 3: return f * w * w;
    case 4: return f * y * y * w;
    case 5: return f * y * z * w;
    default: return f * z * z * w;
    }
}

} // namespace

extern "C" {

int _Line_Gauss_Intervals(const DWQB_Line* line) {
    return line ? std::clamp<int>(line->geometry.segments, 1, 4) : 1;
}

double _Line_Gauss(int m, DWQB_Line_Integrand f, void* user) {
    m = std::clamp(m, 1, 4);
    double sum = 0.0;
    for (int j = 0; j < m; ++j) {
        const double mid = -1.0 + (2.0 * j + 1.0) / m;
        for (int i = 0; i < 5; ++i) sum += W[i] / m * f(mid + X[i] / m, user);
    }
    return sum;
}

double _Sectorial_Coordinate(const DWQB_Line* line, double s) {
    if (!line) return 0.0;
    const DWQB_Line_Geometry& g = line->geometry;
    double w = swept(g, s) + start_ordinate(line);
    const double k = line->result ? line->result->cellCorrection : 0.0;
    if (k != 0.0) {
        // Integral of 1/t from the start to s: (s + 1) L / 2 times the mean of 1/(2h).
        double sum = 0.0;
        for (int i = 0; i < 5; ++i) {
            const double h = half_thickness(g, -1.0 + (s + 1.0) * (X[i] + 1.0) / 2.0);
            if (h != 0.0) sum += W[i] / 2.0 / h;
        }
        w -= k * (s + 1.0) * g.length / 2.0 * sum;
    }
    return w;
}

void Line_Sectorial_Integrals_Gauss(const DWQB_Line* line, double out[7]) {
    for (int k = 0; k < 7; ++k) {
        Products p{line, k};
        out[k] = line ? _Line_Gauss(_Line_Gauss_Intervals(line), product, &p) : 0.0;
    }
}

void Line_Sectorial_Integrals(const DWQB_Line* line, double out[7]) {
    if (!line) {
        std::fill(out, out + 7, 0.0);
        return;
    }
    const DWQB_Line_Geometry& g = line->geometry;
    if (g.segments > 0 || std::fabs(g.halfThickSlope) > 0.0001 * std::fabs(g.halfThickMean)) {
        Line_Sectorial_Integrals_Gauss(line, out);
        return;
    }
    // Every factor is linear, a + d v with v in [-1/2, 1/2] along the line; the integral of v^2
    // is 1/12, the odd powers vanish (the products are at most cubic).
    const double tA = 2.0 * g.halfThickMean * g.length;
    const double ym = (g.ya + g.ye) / 2.0, yd = g.ye - g.ya;
    const double zm = (g.za + g.ze) / 2.0, zd = g.ze - g.za;
    const double w1 = start_ordinate(line), w2 = end_ordinate(line);
    const double wm = (w1 + w2) / 2.0, wd = w2 - w1;
    constexpr double V2 = 0.08333333333333333;
    auto two = [&](double a, double b, double c, double d) { return a * c + V2 * b * d; };
    auto three = [&](double a, double b, double c, double d, double e, double f) {
        return a * c * e + V2 * (a * d * f + b * c * f + b * d * e);
    };
    out[0] = tA * wm;
    out[1] = tA * two(ym, yd, wm, wd);
    out[2] = tA * two(zm, zd, wm, wd);
    out[3] = tA * two(wm, wd, wm, wd);
    out[4] = tA * three(ym, yd, ym, yd, wm, wd);
    out[5] = tA * three(ym, yd, zm, zd, wm, wd);
    out[6] = tA * three(zm, zd, zm, zd, wm, wd);
}

int Apply_Init_Line_Shear_Constants(double y0, double z0, double y1, double z1, double s0, double s1,
                                    void* user) {
    DWQB_Chord_Sums* a = static_cast<DWQB_Chord_Sums*>(user);
    if (!a) return 0;
    // Edge terms of dA, y dA and z dA of the triangle origin - P0 - P1.
    a->A += _Edge_Int_Z(0, y0, z0, y1, z1);
    a->Sy += _Edge_Int_YZ(0, y0, z0, y1, z1);
    a->Sz += _Edge_Int_Z(1, y0, z0, y1, z1);
    if (!a->first) {
        const double jump = std::fabs(y0 - a->y1) + std::fabs(z0 - a->z1);
        if (jump > 1e-6)
            std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n"
                        "    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                        a->line ? a->line->number : 0, a->value, jump, s0, y0, z0, s1, y1, z1);
    }
    a->first = 0;
    a->y1 = y1;
    a->z1 = z1;
    return 1;
}

} // extern "C"
