// Section values of simple shapes in closed form; solid rectangles twist by the series of the
// rectangle torsion routine.
#include "vemoextr/thinwall/dwqbshape.h"

#include "vemoextr/members/profshape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double PI = 3.14159265358979323846;

// A quotient whose divisor vanishes is 0: only shapes of zero area or height get there.
double quotient(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

enum { V_A, V_WT, V_WZP, V_WZN, V_WYP, V_WYN, V_ATZ, V_ATY, V_IY, V_IZ, V_IT, V_IYZ, V_C, V_BL, V_BR, V_0, V_H, V_COUNT };

// The moduli from the second moments and the four signed fibre distances.
void moduli(double* v, double ezp, double ezn, double eyp, double eyn) {
    v[V_WZP] = quotient(v[V_IY], ezp);
    v[V_WZN] = quotient(v[V_IY], ezn);
    v[V_WYP] = quotient(v[V_IZ], eyp);
    v[V_WYN] = quotient(v[V_IZ], eyn);
}

// Torsion of the solid rectangle a x b into v.
void rectangle_torsion(double* v, double a, double b) {
    double it = 0.0;
    v[V_WT] = Rectangle_Torsion(a, b, &it);
    v[V_IT] = it;
}

void width_and_height(double* v, double b, double h) {
    v[V_BL] = -b / 2.0;
    v[V_BR] = b / 2.0;
    v[V_H] = h;
}

} // namespace

extern "C" int Thin_Wall_Section_Values(int32_t type, const float* d, double* out, int n) {
    double v[V_COUNT] = {};
    bool shape = true;
    if (type == 1) {
        const double b = d[0], h = d[1];
        v[V_A] = b * h;
        v[V_IY] = h * h * v[V_A] / 12.0;
        v[V_IZ] = b * b * v[V_A] / 12.0;
        rectangle_torsion(v, b, h);
        moduli(v, h / 2.0, -h / 2.0, b / 2.0, -b / 2.0);
        v[V_ATZ] = v[V_ATY] = 2.0 * v[V_A] / 3.0;
        v[V_C] = h / 2.0;
        width_and_height(v, b, h);
    } else if (type == 2) {
        const double b1 = d[0], h1 = d[3], h2 = d[1], b2 = d[2];
        const double A1 = b1 * h1, A2 = h2 * b2, H = h1 + h2;
        v[V_A] = A1 + A2;
        const double c = quotient(A2 * (h1 + h2 / 2.0) + A1 * h1 / 2.0, v[V_A]);
        v[V_IY] = A2 * (std::pow(c - h1 - h2 / 2.0, 2) + h2 * h2 / 12.0) + A1 * (std::pow(c - h1 / 2.0, 2) + h1 * h1 / 12.0);
        v[V_IZ] = (A1 * b1 * b1 + A2 * b2 * b2) / 12.0;
        // Both plates twist as thin strips, It = sum of b t^3 / 3 (b the longer, t the shorter
        // side of each), with the largest shear stress in the thicker plate: Wt = It / t_max.
        // The rectangle H x b1 would be a solid block as wide as the flange.
        const double t1 = std::min(b1, h1), t2 = std::min(b2, h2);
        v[V_IT] = (std::max(b1, h1) * t1 * t1 * t1 + std::max(b2, h2) * t2 * t2 * t2) / 3.0;
        v[V_WT] = quotient(v[V_IT], std::max(t1, t2));
        const double b = std::max(b1, b2);
        moduli(v, H - c, -c, b / 2.0, -b / 2.0);
        const double dd = H - c;
        v[V_ATZ] = quotient(2.0 * v[V_IY], dd * dd);
        v[V_ATY] = 2.0 * v[V_A] / 3.0;
        v[V_C] = c;
        width_and_height(v, b, H);
    } else if (type == 3) {
        const double h1 = d[0], b1 = d[1], h2 = d[2], b2 = d[3], h3 = d[4], b3 = d[5];
        const double A1 = h1 * b1, A2 = h2 * b2, A3 = h3 * b3, H = h1 + h2 + h3;
        v[V_A] = A1 + A2 + A3;
        const double z3 = h3 / 2.0, z2 = h3 + h2 / 2.0, z1 = h3 + h2 + h1 / 2.0;
        const double c = quotient(A3 * z3 + A2 * z2 + A1 * z1, v[V_A]);
        v[V_IY] = A1 * (std::pow(c - z1, 2) + h1 * h1 / 12.0) + A2 * (std::pow(c - z2, 2) + h2 * h2 / 12.0) +
                  A3 * (std::pow(c - z3, 2) + h3 * h3 / 12.0);
        v[V_IZ] = (A1 * b1 * b1 + A2 * b2 * b2 + A3 * b3 * b3) / 12.0;
        rectangle_torsion(v, b2, H);
        const double b = std::max({b1, b2, b3});
        moduli(v, c, c - H, b / 2.0, -b / 2.0);
        const double dd = c - h3;
        v[V_ATZ] = quotient(2.0 * v[V_IY], dd * dd + quotient(A3, b2) * (2.0 * dd + h3));
        v[V_ATY] = 2.0 * v[V_A] / 3.0;
        v[V_C] = c;
        width_and_height(v, b, H);
    } else if (type == 4) {
        const double D = d[0], r = D / 2.0, ri = d[1] > 0.0f ? d[1] / 2.0 : 0.0;
        v[V_IY] = v[V_IZ] = (std::pow(r, 4) - std::pow(ri, 4)) * PI / 4.0;
        v[V_IT] = 2.0 * v[V_IY];
        v[V_A] = (r * r - ri * ri) * PI;
        v[V_WT] = quotient(v[V_IT], r);
        moduli(v, r, -r, r, -r);
        v[V_ATZ] = v[V_ATY] = (d[1] > 0.0f ? 0.5 : 0.75) * v[V_A];
        v[V_C] = r;
        width_and_height(v, D, D);
    } else if (type == 99) {
        shape = false;
        v[V_A] = d[0] * 1e4;
        v[V_IY] = d[1] * 1e8;
        v[V_IZ] = d[2] * 1e8;
        v[V_IT] = d[3] * 1e8;
        const double b = d[4] * 100.0, h = d[5] * 100.0;
        // A modulus in m3 and a second moment in cm4: I * 1e-6 / W is the fibre distance in cm.
        auto fibre = [](double I, float W, double fallback) {
            return W != 0.0f ? std::fabs(I * 1e-6 / W) : fallback;
        };
        const double ezp = fibre(v[V_IY], d[9], h / 2.0), ezn = -fibre(v[V_IY], d[10], h / 2.0);
        const double eyp = fibre(v[V_IZ], d[11], b / 2.0), eyn = -fibre(v[V_IZ], d[12], b / 2.0);
        moduli(v, ezp, ezn, eyp, eyn);
        v[V_ATZ] = v[V_ATY] = 2.0 * v[V_A] / 3.0;
        v[V_C] = h / 2.0;
        width_and_height(v, b, h);
    } else {
        shape = false;
        v[V_A] = d[0] * 1e4;
        v[V_WZP] = d[3] * 1e6;
        v[V_WZN] = d[2] * 1e6;
    }
    for (int i = 0; i < n; ++i) out[i] = i < V_COUNT ? v[i] : 0.0;
    return shape && v[V_A] == 0.0 ? 1 : 0;
}
