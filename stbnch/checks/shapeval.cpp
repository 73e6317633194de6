#include "stbnch/checks/shapeval.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Part {
    double w, h, z;
};

// The rectangles of a polygonal shape; the count, 0 for shapes without parts.
int shape_parts(int shape, double a, double b, double c, double d, double e, double f, Part p[3]) {
    switch (shape) {
    case 0: p[0] = {b, a, a / 2}; return 1;
    case 1:
        p[0] = {d, c, c / 2};
        p[1] = {b, a - c, c + (a - c) / 2};
        return 2;
    case 2:
        p[0] = {d, c, c / 2};
        p[1] = {b, a - e - c, c + (a - e - c) / 2};
        p[2] = {f, e, (a - e) + e / 2};
        return 3;
    default: return 0;
    }
}

void zero(double* x) {
    if (x) *x = 0.0;
}

} // namespace

int Shape_Section_Values(int shape, double a, double b, double c, double d, double e, double f,
                         double* A, double* I, double* zc, double* Iz, double* spare) {
    double vA = 0, vI = 0, vz = 0, vIz = 0;
    int answer = 1;
    if (shape == 3) {
        vA = std::numbers::pi * (a * a - c * c);
        vI = vIz = std::numbers::pi / 4 * (a * a * a * a - c * c * c * c);
        vz = a;
        if (!(vA > 0)) vA = vI = vIz = vz = 0;
    } else if (shape == 4) {
        answer = 0;
    } else {
        Part p[3];
        const int n = shape_parts(shape, a, b, c, d, e, f, p);
        double sum = 0, moment = 0;
        for (int i = 0; i < n; ++i) {
            const double ai = p[i].w * p[i].h;
            if (ai > 0) sum += ai, moment += ai * p[i].z;
        }
        if (sum > 0) {
            vA = sum;
            vz = moment / sum;
            for (int i = 0; i < n; ++i) {
                const double ai = p[i].w * p[i].h;
                if (!(ai > 0)) continue;
                vI += ai * p[i].h * p[i].h / 12 + ai * (vz - p[i].z) * (vz - p[i].z);
                vIz += ai * p[i].w * p[i].w / 12;
            }
        }
    }
    if (A) *A = vA;
    if (I) *I = vI;
    if (zc) *zc = vz;
    if (Iz) *Iz = vIz;
    zero(spare);
    return answer;
}

int Shape_Fibre_Stress(int shape, double a, double b, double c, double d, double e, double f,
                       double N, double M1, double M2, double y, double z, double* sigma) {
    double A, I, zc, Iz, s;
    zero(sigma);
    if (!Shape_Section_Values(shape, a, b, c, d, e, f, &A, &I, &zc, &Iz, &s)) return 0;
    // The moment about the vertical axis bends over the width: its stiffness is Iz, not I (with
    // I a narrow section would look several times too safe against M2).
    if (sigma && A > 0 && I > 0 && (M2 == 0 || Iz > 0))
        *sigma = 10 * N / A + 1000 * M1 * (z - zc) / I - (M2 == 0 ? 0.0 : 1000 * M2 * y / Iz);
    return 1;
}

int Shape_Principal_Stresses(int shape, double a, double b, double c, double d, double e, double f,
                             double N, double M, double V, double* s1max, double* s2min,
                             double* taumax, double* summax) {
    zero(s1max), zero(s2min), zero(taumax), zero(summax);
    double A, I, zc, Iz, spare;
    if (!Shape_Section_Values(shape, a, b, c, d, e, f, &A, &I, &zc, &Iz, &spare)) return 0;
    if (!(A > 0) || !(I > 0)) return 1;
    const double sN = 10 * N / A, kappa = 1000 * M / I;
    double r1 = 0, r2 = 0, rt = 0, rs = 0;
    // Circles are scanned over the whole diameter (a is the radius there), so that the face
    // below the centre, in tension under a positive moment, is checked too.
    const double step = shape == 3 ? 2 * a / 10 : a / 10;
    for (int k = 0; k <= 10; ++k) {
        const double z = -zc + k * step, t = zc + z;
        double tau = 0;
        if (shape == 3) {
            // Shear over the height of a full circle (parabolic) and of a thin ring on its mean
            // radius (a half-sine), both vanishing at the faces.
            if (b <= 0.0002) {
                const double x = std::clamp(z / a, -1.0, 1.0);
                tau = 15 * V / A * (1 - x * x);
            } else {
                const double x = std::clamp(2 * z / (a + b), -1.0, 1.0);
                tau = 20 * V / A * std::sqrt(1 - x * x);
            }
        } else {
            double S = 0, w = b;
            if (shape == 0) {
                S = b * t * (zc - t / 2);
            } else {
                const double tf = std::min(t, c);
                S = d * tf * (zc - tf / 2);
                w = t > c ? b : d;
                const double webEnd = shape == 2 ? a - e : a;
                if (t > c + 0.0001) {
                    const double tw = std::min(t, webEnd) - c;
                    S += b * tw * ((zc - c) - tw / 2);
                }
                if (shape == 2 && t > webEnd + 0.0001) {
                    S += f * (t - webEnd) * ((zc - webEnd) - (t - webEnd) / 2);
                    w = f;
                }
            }
            tau = w > 0 ? 10 * V * S / (I * w) : 0;
        }
        const double s = sN + kappa * z, root = std::sqrt(s * s + 4 * tau * tau);
        const double p1 = (s + root) / 2, p2 = (s - root) / 2;
        r1 = std::max(r1, p1);
        r2 = std::min(r2, p2);
        rt = std::max(rt, tau);
        rs = std::max(rs, std::fabs(p1) + std::fabs(p2));
    }
    if (s1max) *s1max = r1;
    if (s2min) *s2min = r2;
    if (taumax) *taumax = rt;
    if (summax) *summax = rs;
    return 1;
}
