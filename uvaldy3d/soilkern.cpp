// Layered soil: layer constants, layer matrices, the surface compliance of the stack, its Hankel
// inversion into the settlement w(r) and the interpolation table of w.
#include "soilkern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Layer = std::array<double, 10>;

constexpr double kPi = 3.14159265358979323846;

// Layer list and kernel of the run.
struct Soil_State {
    std::vector<Layer> layers;
    double H = 0, sigma = 0;
    bool finalised = false;
    bool input_closed = false;
    double input_sum = 0;
    double d = 1;
    double c_inf = 1.0, k_star = 1.0e30, eps = 1.0e-6, a = 1.0, inv_H = 1.0;
    // table: distance, value (without d), and the reciprocal step to the next point
    std::vector<double> rho, w, inv_step;
    double cutoff = 1.0e30;
    bool table = false;
    double log_rho0 = 0, inv_log_step = 0; // of the geometric spacing
};

Soil_State S;

// tanh from exp(-2|y|), without overflow for large arguments.
double Tanh(double y) {
    const double e = std::exp(-2 * std::fabs(y));
    const double t = (1 - e) / (1 + e);
    return y < 0 ? -t : t;
}

void Roots(const Layer& L, double& s1, double& s2) {
    const double b11 = L[6], b13 = L[7], b33 = L[8], b44 = L[9];
    const double D = (2 * b13 - b44) * (2 * b13 - b44) - 4 * b11 * b33;
    const double r = D > 0 ? std::sqrt(D) : 0.0;
    const double u = b44 - 2 * b13;
    s1 = std::sqrt(std::max(0.0, (u + r) / (2 * b33)));
    s2 = std::sqrt(std::max(0.0, (u - r) / (2 * b33)));
}

double Half_Space(const Layer& L) {
    double s1, s2;
    Roots(L, s1, s2);
    return L[6] * s1 * s2 * (s1 + s2) / (2 * kPi);
}

// Layer matrix at the normalised wavenumber k: the upper triangle by rows of a symmetric 4 x 4
// matrix over (1, 2) of the lower face and (3, 4) of the upper face.
void Layer_Matrix(const Layer& L, double k, double M[10]) {
    double t = k * L[5];
    t = t < 2.0e-5 ? 1.0e-5 : t / 2;
    double s1, s2;
    Roots(L, s1, s2);
    const double b11 = L[6], b13 = L[7];
    double X1, X2, X3, X4, X5, X6;
    if (std::fabs(s1 - s2) > 1.0e-5 * (s1 + s2)) {
        const double T1 = Tanh(s1 * t), T2 = Tanh(s2 * t);
        const double D = s1 * s1 - s2 * s2, P = s1 * s2, Q = P * D;
        const double U = s1 * T2 - s2 * T1, V = s1 * T1 - s2 * T2;
        X1 = Q / (s1 / T2 - s2 / T1);
        X2 = P * U / V;
        X3 = D / V;
        X4 = Q / U;
        X5 = P * V / U;
        X6 = D / (s1 / T1 - s2 / T2);
    } else {
        const double s = (s1 + s2) / 2, x = s * t;
        double E, c, T;
        if (x > 50) {
            E = 0, c = 0, T = 1;
        } else {
            const double q = std::exp(-2 * x); // cosh(2x) = (1 + q^2) / (2q)
            c = 2 * q / (1 + q * q);
            E = 2 * x * c;
            T = (1 - q * q) / (1 + q * q);
        }
        const double s2_ = s * s, s3 = s2_ * s;
        X1 = 2 * s3 * (1 - c) / (E + T);
        X2 = (T - E) * s2_ / (E + T);
        X3 = 2 * s * (1 + c) / (E + T);
        X4 = 2 * s3 * (1 + c) / (T - E);
        X5 = (E + T) * s2_ / (T - E);
        X6 = 2 * s * (1 - c) / (T - E);
    }
    const double h0 = b11 / 2;
    M[0] = (X1 + X4) * h0;
    M[1] = (X2 + X5) * h0 - b13;
    M[2] = (X1 - X4) * h0;
    M[3] = (X5 - X2) * h0;
    M[4] = (X3 + X6) * h0;
    M[5] = -(X5 - X2) * h0;
    M[6] = (X6 - X3) * h0;
    M[7] = (X1 + X4) * h0;
    M[8] = b13 - (X2 + X5) * h0;
    M[9] = (X3 + X6) * h0;
}

using M2 = std::array<double, 4>; // 2 x 2 by rows

// Block (rows r0, r0 + 1; columns c0, c0 + 1) of the symmetric matrix M.
M2 Block(const double M[10], int r0, int c0) {
    static const int idx[4][4] = {{0, 1, 2, 3}, {1, 4, 5, 6}, {2, 5, 7, 8}, {3, 6, 8, 9}};
    return {M[idx[r0][c0]], M[idx[r0][c0 + 1]], M[idx[r0 + 1][c0]], M[idx[r0 + 1][c0 + 1]]};
}

M2 Mul(const M2& A, const M2& B) {
    return {A[0] * B[0] + A[1] * B[2], A[0] * B[1] + A[1] * B[3], A[2] * B[0] + A[3] * B[2],
            A[2] * B[1] + A[3] * B[3]};
}

M2 Sub(const M2& A, const M2& B) {
    return {A[0] - B[0], A[1] - B[1], A[2] - B[2], A[3] - B[3]};
}

M2 Transposed(const M2& A) {
    return {A[0], A[2], A[1], A[3]};
}

// Inverse of a 2 x 2 block; 0 when its determinant is 0.
M2 Inverse(const M2& A, bool* singular = nullptr) {
    const double det = A[0] * A[3] - A[1] * A[2];
    if (singular) *singular = det == 0;
    if (det == 0) return {0, 0, 0, 0};
    return {A[3] / det, -A[1] / det, -A[2] / det, A[0] / det};
}

// C(k) of the layers [first, last) of the list.
double Stack_Compliance(const std::vector<Layer>& layers, size_t first, size_t last, double k) {
    double M[10];
    Layer_Matrix(layers[first], k, M);
    // faces: L = freedoms (1, 2) of the open lower face, S = (3, 4) of the surface
    M2 GLL = Block(M, 0, 0), GLS = Block(M, 0, 2), GSS = Block(M, 2, 2);
    for (size_t i = first + 1; i < last; ++i) {
        double Mi[10];
        Layer_Matrix(layers[i], k, Mi);
        const M2 ll = Block(Mi, 0, 0), lu = Block(Mi, 0, 2), uu = Block(Mi, 2, 2);
        const M2 ul = Transposed(lu);
        const M2 K = {GLL[0] + uu[0], GLL[1] + uu[1], GLL[2] + uu[2], GLL[3] + uu[3]};
        const M2 Ki = Inverse(K);
        const M2 GSL = Transposed(GLS);
        GSS = Sub(GSS, Mul(GSL, Mul(Ki, GLS)));
        const M2 lu_Ki = Mul(lu, Ki);
        const M2 nGLS = Mul(lu_Ki, GLS);
        GLS = {-nGLS[0], -nGLS[1], -nGLS[2], -nGLS[3]};
        GLL = Sub(ll, Mul(lu_Ki, ul));
    }
    bool singular = false;
    const M2 Li = Inverse(GLL, &singular);
    double c = GSS[0];
    if (!singular) {
        const M2 corr = Mul(Transposed(GLS), Mul(Li, GLS));
        c -= corr[0];
    }
    return c / (2 * kPi);
}

// Starting wavenumber of one layer: where its own compliance meets its half-space value within
// the tolerance; false for a layer without thickness or roots.
bool Layer_Cutoff(const Layer& L, double eps, double& k) {
    double s1, s2;
    Roots(L, s1, s2);
    const double smin = std::min(s1, s2);
    if (!(L[5] > 0) || !(smin > 0)) return false;
    const double chs = L[6] * s1 * s2 * (s1 + s2) / (2 * kPi);
    const double e = std::clamp(eps, 1.0e-12, 0.5);
    double ep = e;
    const std::vector<Layer> one{L};
    for (int it = 0; it < 10; ++it) {
        k = std::atanh(1 - ep) / (L[5] * smin);
        const double dev = std::fabs(Stack_Compliance(one, 0, 1, k) - chs);
        if (dev <= e * chs || dev == 0) break;
        ep = ep * 0.8 * e * chs / dev;
        if (!(ep > 0)) break;
    }
    return std::isfinite(k);
}

double Delta(double k) {
    return std::fabs(Stack_Compliance(S.layers, 0, S.layers.size(), k) - S.c_inf) / S.c_inf;
}

void Find_K_Star() {
    double k0 = 0;
    bool any = false;
    for (const Layer& L : S.layers) {
        double k = 0;
        if (Layer_Cutoff(L, S.eps, k)) {
            k0 = any ? std::max(k0, k) : k;
            any = true;
        }
    }
    if (!any) {
        S.k_star = 1.0e30;
        return;
    }
    if (!(S.c_inf > 0)) {
        S.k_star = k0;
        return;
    }
    const double e = S.eps, lo = 0.1 * e;
    const double d0 = Delta(k0);
    S.k_star = k0;
    if (d0 >= lo && d0 <= e) return;
    if (d0 > e) {
        double k = k0;
        for (int i = 0; i < 20; ++i) {
            k *= 2;
            if (Delta(k) <= e) {
                S.k_star = k;
                return;
            }
        }
        return; // no doubling reached the tolerance: k0 stays
    }
    // Halve until the deviation is large enough, bisecting where it jumps past the window.
    double k_good = k0, k = k0, best_k = k0, best_d = d0;
    for (int i = 0; i < 20; ++i) {
        k /= 2;
        const double dk = Delta(k);
        if (dk >= lo && dk <= e) {
            S.k_star = k;
            return;
        }
        if (dk > e) {
            double a = k, b = k_good; // delta(a) > e, delta(b) < 0.1 e
            for (int j = 0; j < 20; ++j) {
                const double m = (a + b) / 2, dm = Delta(m);
                if (dm >= lo && dm <= e) {
                    S.k_star = m;
                    return;
                }
                if (dm > e)
                    a = m;
                else
                    b = m;
            }
            S.k_star = b;
            return;
        }
        if (dk > best_d) best_d = dk, best_k = k;
        k_good = k;
    }
    S.k_star = best_k;
}

// Bessel functions J0 and J1 by the rational approximations of Numerical Recipes.
double J0(double x) {
    const double ax = std::fabs(x);
    if (ax < 8.0) {
        const double y = x * x;
        const double a1 =
            57568490574.0 +
            y * (-13362590354.0 +
                 y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 + y * (-184.9052456)))));
        const double a2 =
            57568490411.0 +
            y * (1029532985.0 + y * (9494680.718 + y * (59272.64853 + y * (267.8532712 + y))));
        return a1 / a2;
    }
    const double z = 8.0 / ax, y = z * z, xx = ax - 0.785398164;
    const double a1 =
        1.0 + y * (-0.1098628627e-2 +
                   y * (0.2734510407e-4 + y * (-0.2073370639e-5 + y * 0.2093887211e-6)));
    const double a2 =
        -0.1562499995e-1 +
        y * (0.1430488765e-3 + y * (-0.6911147651e-5 + y * (0.7621095161e-6 - y * 0.934935152e-7)));
    return std::sqrt(0.636619772 / ax) * (std::cos(xx) * a1 - z * std::sin(xx) * a2);
}

double J1(double x) {
    const double ax = std::fabs(x);
    if (ax < 8.0) {
        const double y = x * x;
        const double a1 =
            x *
            (72362614232.0 +
             y * (-7895059235.0 +
                  y * (242396853.1 + y * (-2972611.439 + y * (15704.48260 + y * (-30.16036606))))));
        const double a2 =
            144725228442.0 +
            y * (2300535178.0 + y * (18583304.74 + y * (99447.43394 + y * (376.9991397 + y))));
        return a1 / a2;
    }
    const double z = 8.0 / ax, y = z * z, xx = ax - 2.356194491;
    const double a1 =
        1.0 +
        y * (0.183105e-2 + y * (-0.3516396496e-4 + y * (0.2457520174e-5 + y * (-0.240337019e-6))));
    const double a2 =
        0.04687499995 +
        y * (-0.2002690873e-3 + y * (0.8449199096e-5 + y * (-0.88228987e-6 + y * 0.105787412e-6)));
    const double v = std::sqrt(0.636619772 / ax) * (std::cos(xx) * a1 - z * std::sin(xx) * a2);
    return x < 0 ? -v : v;
}

const double kJ0Zeros[9] = {2.404825557695773, 5.520078110286311, 8.653727912911013,
                            11.79153443901428, 14.93091770848779, 18.07106396791092,
                            21.21163662987926, 24.35247153074930, 27.49347913204025};
const double kJ1Zeros[9] = {3.831705970207512, 7.015586669815619, 10.17346813506272,
                            13.32369193631422, 16.47063005087763, 19.61585851046824,
                            22.76008438059277, 25.90367208761838, 29.04682853491686};

// 7-point Gauss-Legendre rule on [-1, 1].
const double kGaussX[7] = {-0.9491079123427585, -0.7415311855993945, -0.4058451513773972, 0.0,
                           0.4058451513773972,  0.7415311855993945,  0.9491079123427585};
const double kGaussW[7] = {0.1294849661688697, 0.2797053914892766, 0.3818300505051189,
                           0.4179591836734694, 0.3818300505051189, 0.2797053914892766,
                           0.1294849661688697};

struct Integrand {
    double x;    // normalised distance
    bool circle; // uniform load over a circle of radius a
    // The deviation of the stack from the half-space, which ends at k*: for the circle it is
    // spread by 2 J1(y) / y as the load is, and the half-space part of the circle is added in
    // closed form (its transform reaches far beyond k*, and cutting it off there would leave
    // the oscillating tail of the J0 integral in every value).
    double operator()(double rho) const {
        const double C = Stack_Compliance(S.layers, 0, S.layers.size(), rho / x);
        double spread = 1;
        if (circle) {
            const double y = S.a * rho / x;
            spread = y > 0 ? 2 * J1(y) / y : 1.0;
        }
        return (C - S.c_inf) * spread * J0(rho);
    }
};

double Gauss7(const Integrand& f, double a, double b) {
    const double h = (b - a) / 2, m = (a + b) / 2;
    double s = 0;
    for (int i = 0; i < 7; ++i)
        s += kGaussW[i] * f(m + h * kGaussX[i]);
    return s * h;
}

// One piece: for the circle further cut at the zeros of J1(a rho / x).
double Piece(const Integrand& f, double a, double b) {
    if (!f.circle) return Gauss7(f, a, b);
    const double scale = f.x / S.a; // rho of a zero z is scale z
    double sum = 0, from = a;
    // the first zero beyond the start of the piece
    int j = 0;
    double z = kJ1Zeros[0];
    const double za = a / scale;
    if (za >= kJ1Zeros[8]) {
        const double m = std::floor((za - kJ1Zeros[8]) / kPi) + 1;
        j = 9;
        z = kJ1Zeros[8] + m * kPi;
    } else {
        while (j < 9 && kJ1Zeros[j] <= za)
            ++j;
        z = kJ1Zeros[j];
    }
    while (scale * z < b) {
        sum += Gauss7(f, from, scale * z);
        from = scale * z;
        ++j;
        z = j < 9 ? kJ1Zeros[j] : z + kPi;
    }
    return sum + Gauss7(f, from, b);
}

// One interval between zeros of J0, cut into pieces that are short near 0 and long near rho_max.
double Interval(const Integrand& f, double a, double b, double rho_max) {
    const double step = 0.05 * rho_max;
    const long n = std::min(100L, static_cast<long>((b - a) / step));
    if (n <= 1) return Piece(f, a, b);
    double sum = 0, rho = a;
    for (long i = 0; i < n && rho < b; ++i) {
        const double q = rho / rho_max;
        const double end = i == n - 1 ? b : std::min(b, rho + rho_max * (0.05 + 0.95 * q * q));
        sum += Piece(f, rho, end);
        rho = end;
    }
    if (rho < b) sum += Piece(f, rho, b);
    return sum;
}

// Settlement of the half-space at the normalised distance x from a uniform load of unit
// resultant over a circle of radius a, in units of C_inf (1/x for a point load): inside the
// circle 4 E(x/a) / (pi a), outside (4 x / (pi a^2)) (E(k) - (1 - k^2) K(k)) with k = a / x.
double Circle_Half_Space(double x, double a) {
    if (x <= a) return 4 * std::comp_ellint_2(x / a) / (kPi * a);
    const double k = a / x;
    if (k < 1e-3) return 1 / x; // the series of the bracket, pi k^2 / 4, to far below 1e-6
    return 4 * x / (kPi * a * a) * (std::comp_ellint_2(k) - (1 - k * k) * std::comp_ellint_1(k));
}

// w(r) without the scale d, in units of 1/H.
double Raw_Settlement(double r) {
    const double x = std::max(r * S.inv_H, 1.0e-5);
    const double rho_max = S.k_star * x;
    const Integrand f{x, S.a >= 0.001};
    double I = 0, lo = 0;
    int j = 0;
    while (lo < rho_max) {
        double hi = j < 9 ? kJ0Zeros[j] : lo + kPi;
        hi = std::min(hi, rho_max);
        const double part = Interval(f, lo, hi, rho_max);
        I += part;
        lo = hi;
        ++j;
        if (std::fabs(part) < S.eps) break;
    }
    if (!f.circle) return (S.c_inf + I) * S.inv_H / x;
    return (S.c_inf * Circle_Half_Space(x, S.a) + I / x) * S.inv_H;
}

bool Finite(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

} // namespace

extern "C" {

void SOIL_LAYERS_RESET(const int32_t* capacity) {
    S.layers.clear();
    S.layers.reserve(static_cast<size_t>(std::max(0, *capacity)));
    S.H = S.sigma = 0;
    S.finalised = false;
    S.table = false;
}

int32_t SOIL_LAYER_ISOTROPIC(const double* E, const double* nu, const double* h, double* rec) {
    const double e_ = *E, v = *nu;
    if (!(e_ > 0) || !(v >= 0)) return 0;
    Layer L{};
    const double e = (1 + v) * (1 - v - 2 * v * v);
    if (e != 0) {
        L[0] = L[3] = e_ * (1 - v * v) / e;
        L[1] = e_ * (v + v * v) / e;
        L[2] = (1 + v) * e_ * v / e;
    }
    L[4] = e_ / (2 * (1 + v));
    L[5] = *h;
    L[6] = L[8] = (1 - v * v) / e_;
    L[7] = v * (1 + v) / e_;
    L[9] = 1 / L[4];
    if (!Finite(L.data(), 10)) return 0;
    std::copy(L.begin(), L.end(), rec);
    return 1;
}

int32_t SOIL_LAYER_CONSTRAINED(const double* Es, const double* nu, const double* h, double* rec) {
    const double es = *Es, v = *nu;
    if (!(es > 0) || !(v >= 0)) return 0;
    Layer L{};
    const double lam = es * v / (1 - v);
    const double G = (1 - v - 2 * v * v) * (es / 2) / (1 - v * v);
    L[3] = es;
    L[1] = lam;
    L[4] = G;
    L[2] = 2 * v * (lam + G);
    L[0] = lam + 2 * G;
    L[5] = *h;
    const double D = L[0] * L[3] - L[2] * L[2];
    if (D != 0) {
        L[6] = L[3] / D, L[7] = L[2] / D, L[8] = L[0] / D;
    } else {
        L[6] = L[7] = L[8] = D;
    }
    L[9] = L[4] != 0 ? 1 / L[4] : L[4];
    if (!Finite(L.data(), 10)) return 0;
    std::copy(L.begin(), L.end(), rec);
    return 1;
}

int32_t SOIL_LAYER_APPEND(const double* rec) {
    if (S.finalised) return 0;
    Layer L;
    std::copy(rec, rec + 10, L.begin());
    S.layers.push_back(L);
    S.H += L[5];
    S.sigma += L[6] + L[8];
    return 1;
}

void SOIL_KERNEL_SETUP(const double* radius, const double* tolerance) {
    if (!S.finalised || S.layers.empty()) return;
    S.a = *radius * S.inv_H;
    S.c_inf = Half_Space(S.layers.front());
    S.eps = std::max(*tolerance, 1.0e-12);
    Find_K_Star();
}

void SOIL_LAYERS_FINALISE(const double* radius, const double* tolerance) {
    if (S.finalised || S.layers.empty() || !(S.H > 0)) return;
    const double n = static_cast<double>(S.layers.size());
    S.d = S.sigma / (2 * n);
    if (!(S.d > 0)) S.d = 1;
    for (Layer& L : S.layers) {
        L[5] /= S.H;
        for (int i = 0; i < 5; ++i)
            L[i] *= S.d;
        for (int i = 6; i < 10; ++i)
            L[i] /= S.d;
    }
    S.inv_H = 1 / S.H;
    S.finalised = true;
    SOIL_KERNEL_SETUP(radius, tolerance);
}

void SOIL_INPUT_BEGIN(const int32_t* count) {
    if (S.input_closed) return;
    SOIL_LAYERS_RESET(count);
    S.input_sum = 0;
}

int32_t SOIL_INPUT_LAYER(const int32_t* kind, const float* values) {
    if (S.input_closed) return 0;
    const double a = values[0], nu = values[1], h = values[2];
    double rec[10];
    int32_t ok = 0;
    if (*kind == 1) ok = SOIL_LAYER_ISOTROPIC(&a, &nu, &h, rec);
    if (*kind == 2) ok = SOIL_LAYER_CONSTRAINED(&a, &nu, &h, rec);
    if (!ok) return 0;
    SOIL_LAYER_APPEND(rec);
    S.input_sum += h;
    return 1;
}

void SOIL_INPUT_END(void) {
    if (S.input_closed) return;
    const double zero = 0, tol = 1.0e-6;
    SOIL_LAYERS_FINALISE(&zero, &tol);
    S.cutoff = 1.0e30;
    S.input_closed = true;
}

void SOIL_KERNEL_TABLE(const double* r_min, const double* r_max, const int32_t* count,
                       const double* cut, const int32_t* flags) {
    S.table = false;
    if (!S.finalised) return;
    const double rmin = std::max(*r_min * S.inv_H, 1.0e-5);
    const double rmax = std::max(10 * rmin, *r_max * S.inv_H);
    const int32_t N = *count >= 100 ? *count : 100;
    S.rho.assign(static_cast<size_t>(N), 0.0);
    S.w.assign(static_cast<size_t>(N), 0.0);
    S.inv_step.assign(static_cast<size_t>(N), 0.0);
    const double lr0 = std::log(rmin), lr1 = std::log(rmax);
    S.log_rho0 = lr0;
    S.inv_log_step = (N - 1) / (lr1 - lr0);
    for (int32_t j = 0; j < N; ++j) {
        const double f = static_cast<double>(j) / (N - 1);
        S.rho[j] = j == N - 1 ? rmax : std::exp(lr0 * (1 - f) + lr1 * f);
    }
    for (int32_t j = 0; j < N; ++j)
        S.w[j] = Raw_Settlement(S.rho[j] * S.H);
    int32_t keep = N;
    S.cutoff = 1.0e30;
    if (*cut > 0) {
        int32_t j = N - 1;
        while (j > 0 && std::fabs(S.w[j]) < *cut) {
            S.w[j] = 0;
            --j;
        }
        keep = j + 1;
        if (keep < N) S.cutoff = S.H * S.rho[j];
    }
    if (*flags & 1) {
        bool seen = false;
        for (int32_t j = 0; j < keep; ++j) {
            if (S.w[j] < 0) {
                if (!seen) {
                    S.w[j] = 0;
                } else {
                    keep = j;
                    break;
                }
            } else {
                seen = true;
            }
        }
    }
    S.rho.resize(static_cast<size_t>(std::max(1, keep)));
    S.w.resize(S.rho.size());
    S.inv_step.resize(S.rho.size());
    for (size_t j = 0; j + 1 < S.rho.size(); ++j)
        S.inv_step[j] = 1 / (S.rho[j + 1] - S.rho[j]);
    S.table = true;
}

double SOIL_KERNEL_VALUE(const double* r) {
    if (!S.table || *r >= S.cutoff || S.rho.empty()) return 0;
    const double rho = std::max(*r * S.inv_H, 1.0e-5);
    const size_t n = S.rho.size();
    if (n < 2 || rho >= S.rho[n - 1]) return 0;
    size_t j = 0;
    if (rho > S.rho[0]) {
        // The points are spaced geometrically: the interval follows from the logarithm, and a
        // step either way settles the rounding, so that rho_j <= rho < rho_(j+1) holds as a
        // search of the table would find it.
        const double f = (std::log(rho) - S.log_rho0) * S.inv_log_step;
        j = f > 0 ? std::min(static_cast<size_t>(f), n - 2) : 0;
        while (j + 1 < n - 1 && S.rho[j + 1] <= rho)
            ++j;
        while (j > 0 && S.rho[j] > rho)
            --j;
    }
    const double w = S.w[j] + (rho - S.rho[j]) * (S.w[j + 1] - S.w[j]) * S.inv_step[j];
    return S.d * w;
}

double SOIL_KERNEL_CUTOFF(void) {
    return S.finalised ? S.cutoff : 0.0;
}

} // extern "C"

Soil_Kernel_Info Soil_Kernel_State() {
    Soil_Kernel_Info i;
    i.layers = static_cast<int32_t>(S.layers.size());
    i.H = S.H;
    i.input_sum = S.input_sum;
    i.d = S.d;
    i.c_inf = S.c_inf;
    i.k_star = S.k_star;
    i.a = S.a;
    i.finalised = S.finalised;
    i.table = S.table;
    i.points = static_cast<int32_t>(S.rho.size());
    i.rho_max = S.rho.empty() ? 0.0 : S.rho.back();
    return i;
}

double Soil_Compliance(double k) {
    if (!S.finalised || S.layers.empty()) return 0;
    return Stack_Compliance(S.layers, 0, S.layers.size(), k);
}

double Soil_Settlement(double r) {
    if (!S.finalised || S.layers.empty()) return 0;
    return S.d * Raw_Settlement(r);
}

double Soil_J0(double x) {
    return J0(x);
}

double Soil_J1(double x) {
    return J1(x);
}

void Soil_Kernel_Clear() {
    S = Soil_State();
}
