#include "vemoextr/members/tsv_ex.h"

#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/members/profil.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/stmpoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const double SQRT3 = 1.7320508075688772;

bool Plate_Exists(const Partial_Forces_Section* s, int i) { return s->b[i] > 0.0 && s->t[i] > 0.0; }

// Side-wise utilisation of a value within [lo, hi]; 1000 when the side's limit does not lie beyond
// the middle.
double Range_Utilisation(double value, double lo, double hi)
{
    const double mid = 0.5 * (lo + hi);
    if (value == mid) return 0.0;
    const double limit = value > mid ? hi : lo;
    if (value > mid ? !(limit > mid) : !(limit < mid)) return 1000.0;
    return (value - mid) / (limit - mid);
}

// Side-wise utilisation of a magnitude m against its limit; 1000 when a nonzero magnitude meets
// no capacity.
double Capacity_Utilisation(double m, double limit)
{
    if (m == 0.0) return 0.0;
    return limit > 0.0 ? m / limit : 1000.0;
}

// Shear and torsion of a compact part: U_tau, then rho = sqrt(1 - U_tau²) of the yield strength.
bool Compact_Shear(Partial_Forces_Result* r, double Ut)
{
    r->Ut_i[TSV_O] = r->Ut = Ut;
    if (Ut > 1.0) return false;
    r->rho[TSV_O] = std::sqrt(1.0 - Ut * Ut);
    r->status |= TSV_SHEAR;
    return true;
}

// Flat bar h x w (h along z, w along y) under N, M_y, M_z with the yield strength reduced by
// shear: N_pl = f h w, M_y,pl = N_pl h/4, M_z,pl = N_pl w/4. Each axis alone follows the exact
// interaction of the rectangle (N/N_pl)² + M/M_pl <= 1; the two moments add linearly,
// (N/N_pl)² + M_y/M_y,pl + M_z/M_z,pl <= 1, which is exact on either axis and, the plastic
// interaction surface being convex, on the safe side between them. Shear and torsion by the
// plate rule of the method (the torsion's outer ring, the shear force on the rest).
int Flat_Core(Partial_Forces_Result* r, const double* forces, const Partial_Forces_Section* s, double fyd)
{
    const double h = s->b[TSV_O], w = s->t[TSV_O];
    if (!(h > 0.0) || !(w > 0.0)) return 0;
    r->status |= TSV_CHECKABLE | TSV_FLAT;
    const double N = forces[0], My = forces[4], Mz = forces[5];
    const double V = std::hypot(forces[1], forces[2]), Mx = forces[3] + forces[6];
    r->V[TSV_O] = V, r->Mxp[TSV_O] = Mx;
    r->N = N, r->My_r = r->My_c = My, r->Mz = Mz;
    double Ut = 0.0;
    if (fyd != 0.0) {
        const double L = std::max(h, w), T = std::min(h, w);
        const double tT = 2.0 * std::fabs(Mx) / ((2.0 * L - T) * T * T);
        const double tV = V / (h * w);
        Ut = (tT + std::sqrt(tT * tT + tV * tV)) * SQRT3 / fyd;
    }
    if (!Compact_Shear(r, Ut)) return 0;

    const double Npl = r->rho[TSV_O] * fyd * h * w, Mypl = Npl * h / 4.0, Mzpl = Npl * w / 4.0;
    const double my = Capacity_Utilisation(std::fabs(My), Mypl), mz = Capacity_Utilisation(std::fabs(Mz), Mzpl);
    r->UMS_i[0] = r->UMS = my + mz;
    if (r->UMS > 1.0) return 0;
    r->status |= TSV_FLANGE_BENDING;
    const double Nlim = Npl * std::sqrt(1.0 - r->UMS);
    r->NRange[0] = -Nlim, r->NRange[1] = Nlim;
    r->UN = Capacity_Utilisation(std::fabs(N), Nlim);
    if (r->UN > 1.0) return 0;
    r->status |= TSV_NORMAL;
    const double n = Npl > 0.0 ? N / Npl : 0.0;
    const double Mlim = std::max(0.0, Mypl * (1.0 - n * n - mz));
    r->MycRange[0] = r->MyrRange[0] = -Mlim, r->MycRange[1] = r->MyrRange[1] = Mlim;
    r->UMy = Capacity_Utilisation(std::fabs(My), Mlim);
    r->status |= TSV_MOMENT | TSV_U_VALID;
    r->U = r->Ucore = std::max(std::max(r->Ut, r->UMS), std::max(r->UN, r->UMy));
    return 1;
}

// Area and first moment about the centre of the part of a disc of radius R beyond the line at
// distance c >= 0 from its centre.
void Disc_Segment(double R, double c, double* A, double* S)
{
    *A = *S = 0.0;
    if (!(R > 0.0) || c >= R) return;
    const double a = std::acos(c / R), sa = std::sin(a);
    *A = R * R * (a - sa * std::cos(a));
    *S = 2.0 / 3.0 * R * R * R * sa * sa * sa;
}

// The fully plastic stress block of a ring (outer radius R, inner r, r = 0 a solid bar) with its
// neutral axis at distance c from the centre: |N| = f (A - 2 A_c), M = 2 f S_c, with A_c and S_c
// the area and first moment of the ring beyond the axis.
void Ring_Block(double R, double r, double c, double f, double* N, double* M)
{
    double Ao, So, Ai, Si;
    Disc_Segment(R, c, &Ao, &So);
    Disc_Segment(r, c, &Ai, &Si);
    const double A = 3.14159265358979323846 * (R * R - r * r);
    *N = f * (A - 2.0 * (Ao - Ai));
    *M = 2.0 * f * (So - Si);
}

// The neutral-axis distance in [0, R] at which the block's |N| (which = 0) or M (which = 1)
// takes the value v: |N| grows and M falls with the distance, both monotonic, so by bisection.
double Ring_Axis(double R, double r, double f, int which, double v)
{
    double lo = 0.0, hi = R;
    for (int it = 0; it < 200 && hi - lo > 1e-15 * R; ++it) {
        const double c = 0.5 * (lo + hi);
        double N, M;
        Ring_Block(R, r, c, f, &N, &M);
        const bool below = which == 0 ? N < v : M > v;
        (below ? lo : hi) = c;
    }
    return 0.5 * (lo + hi);
}

// Round bar, ring or tube (outer diameter D, wall t; 2t >= D a solid bar): the resultant moment
// M = sqrt(M_y² + M_z²) against the exact plastic N-M interaction of the ring, found from the
// neutral axis of the fully plastic block; shear by the shear area 2 (R² - r²), torsion by
// M_pl,xp = 2 pi/3 tau_R (R³ - r³), added linearly (safe for every convex interaction; the thin
// tube's exact curve U_V = cos(pi U_T/2) lies above it).
int Round_Core(Partial_Forces_Result* res, const double* forces, const Partial_Forces_Section* s, double fyd)
{
    const double D = s->b[TSV_O], t = s->t[TSV_O];
    if (!(D > 0.0) || !(t > 0.0)) return 0;
    res->status |= TSV_CHECKABLE | TSV_ROUND;
    const double R = 0.5 * D, r = 2.0 * t >= D ? 0.0 : R - t;
    const double N = forces[0], My = forces[4], Mz = forces[5];
    const double V = std::hypot(forces[1], forces[2]), Mx = forces[3] + forces[6];
    res->V[TSV_O] = V, res->Mxp[TSV_O] = Mx;
    res->N = N, res->My_r = res->My_c = My, res->Mz = Mz;
    const double A2 = R * R - r * r, A3 = R * R * R - r * r * r;
    double Ut = 0.0;
    if (fyd != 0.0) {
        const double tRd = fyd / SQRT3;
        Ut = Capacity_Utilisation(V, 2.0 * tRd * A2) + Capacity_Utilisation(std::fabs(Mx), 2.0943951023931953 * tRd * A3);
    }
    if (!Compact_Shear(res, Ut)) return 0;

    const double f = res->rho[TSV_O] * fyd;
    const double Npl = 3.14159265358979323846 * f * A2, Mpl = 4.0 / 3.0 * f * A3;
    const double M = std::hypot(My, Mz);
    res->UMS_i[0] = res->UMS = Capacity_Utilisation(M, Mpl);
    if (res->UMS > 1.0) return 0;
    res->status |= TSV_FLANGE_BENDING;
    double Nlim = Npl, Mlim = Mpl, x;
    if (M > 0.0) Ring_Block(R, r, Ring_Axis(R, r, f, 1, M), f, &Nlim, &x);
    res->NRange[0] = -Nlim, res->NRange[1] = Nlim;
    res->UN = Capacity_Utilisation(std::fabs(N), Nlim);
    if (res->UN > 1.0) return 0;
    res->status |= TSV_NORMAL;
    if (N != 0.0) Ring_Block(R, r, Ring_Axis(R, r, f, 0, std::fabs(N)), f, &x, &Mlim);
    res->MycRange[0] = res->MyrRange[0] = -Mlim, res->MycRange[1] = res->MyrRange[1] = Mlim;
    res->UMy = Capacity_Utilisation(std::fabs(My), Mlim);
    res->UMyz = Capacity_Utilisation(M, Mlim);
    res->status |= TSV_MOMENT | TSV_U_VALID;
    res->U = res->Ucore = std::max(std::max(res->Ut, res->UMS), std::max(res->UN, res->UMyz));
    return 1;
}

} // namespace

extern "C" {

int Partial_Forces_Core(Partial_Forces_Result* r, const double* forces, const Partial_Forces_Section* s,
                        const double* strengths)
{
    if (!r) return 0;
    std::memset(r, 0, sizeof *r);
    r->rho[0] = r->rho[1] = r->rho[2] = 1.0;
    if (!forces || !s || !strengths) return 0;
    if (s->cls == 15) return Flat_Core(r, forces, s, strengths[1]);
    if (s->cls == 1 || s->cls == 14) return Round_Core(r, forces, s, strengths[1]);
    if (s->cls != 2 && s->cls != 3) return 0;

    const bool hasO = Plate_Exists(s, TSV_O), hasS = Plate_Exists(s, TSV_S), hasU = Plate_Exists(s, TSV_U);
    if (hasO) r->status |= TSV_UPPER;
    if (hasU) r->status |= TSV_LOWER;
    if (hasS) r->status |= TSV_WEB;
    if (!hasS || !(hasO || hasU)) return 0;
    r->status |= TSV_CHECKABLE;
    const bool has[3] = {hasO, hasS, hasU};

    const double N = forces[0], Mx = forces[3], Tw = forces[6], B = forces[7];
    const double c = std::cos(s->phi), sn = std::sin(s->phi);
    const double Vy = forces[1] * c - forces[2] * sn;
    const double Vz = forces[2] * c + forces[1] * sn;
    const double My = forces[4] * c - forces[5] * sn;
    const double Mz = forces[4] * sn + forces[5] * c;

    double A[3], sumA = 0.0, ys = 0.0, zs = 0.0;
    for (int i = 0; i < 3; ++i) {
        A[i] = has[i] ? s->b[i] * s->t[i] : 0.0;
        sumA += A[i];
        ys += A[i] * (s->y[i] - s->yr);
        zs += A[i] * (s->z[i] - s->zr);
    }
    ys /= sumA;
    zs /= sumA;
    const double Myr = My + zs * N, Mzr = Mz - ys * N;
    const double eN = (A[TSV_O] * (s->y[TSV_O] - s->yr) * (s->zr - s->z[TSV_O]) -
                       A[TSV_U] * (s->y[TSV_U] - s->yr) * (s->z[TSV_U] - s->zr)) /
                      sumA;
    r->N = N;
    r->My_r = Myr;

    // Torsion by the plates' torsion constants, shear forces onto web and flanges.
    double IT[3], sumIT = 0.0;
    for (int i = 0; i < 3; ++i) {
        IT[i] = A[i] * s->t[i] * s->t[i] / 3.0;
        sumIT += IT[i];
    }
    for (int i = 0; i < 3; ++i) r->Mxp[i] = sumIT > 0.0 ? Mx * IT[i] / sumIT : 0.0;
    r->V[TSV_S] = Vz;
    if (hasO != hasU) {
        const int f = hasO ? TSV_O : TSV_U;
        r->V[f] = Vy;
        r->MSa[f == TSV_O ? 0 : 1] = Mzr;
    } else {
        const double d = s->z[TSV_U] - s->z[TSV_O];
        if (d != 0.0) {
            const double T = Tw + Vz * (s->yM - s->yr) - Vy * (s->zM - s->zr);
            const double Bp = B + eN * N + My * (s->yM - s->yr) + Mz * (s->zM - s->zr);
            const double ao = s->z[TSV_O] - s->zr, au = s->z[TSV_U] - s->zr;
            r->V[TSV_O] = (au * Vy + T) / d;
            r->V[TSV_U] = -(ao * Vy + T) / d + 0.0; // no "-0.00" in the print
            r->MSa[0] = (au * Mzr - Bp) / d;
            r->MSa[1] = (Bp - ao * Mzr) / d;
        }
    }

    // Shear per plate.
    const double fyd = strengths[1];
    r->Ut = 0.0;
    for (int i = 0; i < 3; ++i) {
        if (!has[i] || fyd == 0.0) continue;
        const double b = s->b[i], t = s->t[i];
        const double tT = 2.0 * std::fabs(r->Mxp[i]) / ((2.0 * b - t) * t * t);
        const double tV = std::fabs(r->V[i]) / (b * t);
        r->Ut_i[i] = (tT + std::sqrt(tT * tT + tV * tV)) * SQRT3 / fyd;
        r->Ut = std::max(r->Ut, r->Ut_i[i]);
    }
    if (r->Ut > 1.0) return 0;
    for (int i = 0; i < 3; ++i) r->rho[i] = std::sqrt(1.0 - r->Ut_i[i] * r->Ut_i[i]);
    r->status |= TSV_SHEAR | TSV_CHECKABLE;

    // Flange bending and the flanges' normal force ranges.
    r->UMS = 0.0;
    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? TSV_O : TSV_U;
        if (!has[i]) continue;
        const double Npl = r->rho[i] * fyd * A[i];
        const double Mpl = s->b[i] * Npl / 4.0;
        const double cc = 2.0 * (s->y[i] - s->yr) / s->b[i];
        const double kk = 1.0 + cc * cc;
        const double m = Mpl != 0.0 ? r->MSa[k] / Mpl : 0.0;
        r->UMS_i[k] = std::fabs(m) / kk;
        if (r->UMS_i[k] <= 1.0) {
            r->Nmin[i] = m < 2.0 * cc ? (cc - std::sqrt(kk + m)) * Npl : -(std::sqrt(kk - m) + cc) * Npl;
            r->Nmax[i] = -m < 2.0 * cc ? (std::sqrt(kk - m) - cc) * Npl : (std::sqrt(kk + m) + cc) * Npl;
        }
        r->UMS = std::max(r->UMS, r->UMS_i[k]);
    }
    if (r->UMS > 1.0) return 0;
    r->status |= TSV_FLANGE_BENDING;

    // Normal force.
    const double Ns = r->rho[TSV_S] * fyd * A[TSV_S];
    r->Nmin[TSV_S] = -Ns;
    r->Nmax[TSV_S] = Ns;
    r->NRange[0] = r->Nmin[TSV_O] + r->Nmin[TSV_U] - Ns;
    r->NRange[1] = Ns + r->Nmax[TSV_O] + r->Nmax[TSV_U];
    r->UN = Range_Utilisation(N, r->NRange[0], r->NRange[1]);
    if (r->UN > 1.0) return 0;
    r->status |= TSV_NORMAL;

    // Main moment about the reference point, with the web's plastic block.
    const double ao = s->z[TSV_O] - s->zr, au = s->z[TSV_U] - s->zr, h = s->b[TSV_S];
    auto w = [Ns, h](double x) { return Ns > 0.0 ? h / 4.0 * (x * x - Ns * Ns) / Ns : 0.0; };
    const double Nomin = r->Nmin[TSV_O], Nomax = r->Nmax[TSV_O], Numin = r->Nmin[TSV_U], Numax = r->Nmax[TSV_U];
    double Mmin, Mmax;
    if (N >= Nomax + Numin + Ns)
        Mmin = ao * Nomax + au * (N - Ns - Nomax);
    else if (std::fabs(N - Nomax - Numin) <= Ns)
        Mmin = ao * Nomax + au * Numin + w(N - Nomax - Numin);
    else
        Mmin = au * Numin + ao * (N + Ns - Numin);
    if (N >= Nomin + Numax + Ns)
        Mmax = au * Numax + ao * (N - Ns - Numax);
    else if (std::fabs(N - Nomin - Numax) <= Ns)
        Mmax = ao * Nomin + au * Numax - w(N - Nomin - Numax);
    else
        Mmax = ao * Nomin + au * (N + Ns - Nomin);

    const double a[3] = {ao, 0.0, au};
    for (int k = 0; k < 2; ++k) {
        const int i = k == 0 ? TSV_O : TSV_U, j = k == 0 ? TSV_U : TSV_O;
        if (!(2.0 * std::fabs(a[i]) < 0.99999 * h) || Ns <= 0.0) continue;
        const double x = 2.0 * a[i] * Ns / h;
        for (double Nj : {r->Nmin[j], r->Nmax[j]}) {
            const double Ni1 = N - x - Nj;
            if (Ni1 >= r->Nmin[i] && Ni1 <= r->Nmax[i]) Mmin = std::min(Mmin, a[i] * Ni1 + a[j] * Nj + w(x));
            const double Ni2 = N + x - Nj;
            if (Ni2 >= r->Nmin[i] && Ni2 <= r->Nmax[i]) Mmax = std::max(Mmax, a[i] * Ni2 + a[j] * Nj - w(x));
        }
    }
    for (double No : {Nomin, Nomax})
        for (double Nu : {Numin, Numax}) {
            const double y = N - No - Nu;
            if (std::fabs(y) > Ns) continue;
            Mmin = std::min(Mmin, ao * No + au * Nu + w(y));
            Mmax = std::max(Mmax, ao * No + au * Nu - w(y));
        }
    r->MyrRange[0] = Mmin;
    r->MyrRange[1] = Mmax;
    r->MycRange[0] = Mmin - zs * N;
    r->MycRange[1] = Mmax - zs * N;
    r->My_c = My;
    r->UMy = Range_Utilisation(My, r->MycRange[0], r->MycRange[1]);
    r->status |= TSV_NORMAL | TSV_MOMENT | TSV_U_VALID;
    r->U = r->Ucore = std::max(std::max(r->Ut, r->UMS), std::max(r->UN, r->UMy));
    return 1;
}

} // extern "C"

namespace {

struct Scaled_Core {
    const double* forces;
    const double* strengths;
    const Partial_Forces_Section* section;
    Partial_Forces_Result work;
    int ok;

    // Utilisation of the forces scaled by lambda: the core's U when valid, else the largest of the
    // stages it reached (0 when negative).
    double operator()(double lambda)
    {
        double f[8];
        for (int i = 0; i < 8; ++i) f[i] = forces[i] * lambda;
        ok = Partial_Forces_Core(&work, f, section, strengths);
        return Effective(work);
    }

    static double Effective(const Partial_Forces_Result& r)
    {
        if (r.status & TSV_U_VALID) return r.U;
        const double e = std::max(std::max(r.Ut, r.UMS), std::max(r.UN, r.UMy));
        return e > 0.0 ? e : 0.0;
    }
};

bool Accepted(double u) { return u >= 0.995 && u <= 1.0; }

const double TARGET = 0.9975;

// Root of U(lambda) - target between a (U <= 1) and b (U > 1): Brent's secant and bisection steps;
// where they stall, false-position steps with the step fraction within [0.02, 0.98].
double Refine(Scaled_Core& core, double a, double fa, double b, double fb)
{
    fa -= TARGET;
    fb -= TARGET;
    double c = a, fc = fa, d = b - a, e = d;
    for (int it = 0; it < 100; ++it) {
        if ((fb > 0.0) == (fc > 0.0)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b; b = c; c = a;
            fa = fb; fb = fc; fc = fa;
        }
        const double tol = 2e-12 * std::fabs(b) + 5e-13;
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0) break;
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            double p, q, s = fb / fa;
            if (a == c) {
                p = 2.0 * m * s;
                q = 1.0 - s;
            } else {
                const double qq = fa / fc, r = fb / fc;
                p = s * (2.0 * m * qq * (qq - r) - (b - a) * (r - 1.0));
                q = (qq - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q; else p = -p;
            if (2.0 * p < std::min(3.0 * m * q - std::fabs(tol * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = e = m;
            }
        } else {
            d = e = m;
        }
        a = b;
        fa = fb;
        b += std::fabs(d) > tol ? d : (m > 0.0 ? tol : -tol);
        const double u = core(b);
        if (Accepted(u)) return b;
        fb = u - TARGET;
    }
    if (Accepted(fb + TARGET)) return b;
    // False position between the two sides the Brent steps left.
    double lo = b, flo = fb, hi = c, fhi = fc;
    if (flo > 0.0) {
        std::swap(lo, hi);
        std::swap(flo, fhi);
    }
    for (int it = 0; it < 100 && flo <= 0.0 && fhi > 0.0; ++it) {
        double frac = -flo / (fhi - flo);
        frac = std::min(0.98, std::max(0.02, frac));
        const double x = lo + frac * (hi - lo);
        const double u = core(x);
        if (Accepted(u)) return x;
        if (u - TARGET > 0.0) {
            hi = x;
            fhi = u - TARGET;
        } else {
            lo = x;
            flo = u - TARGET;
        }
    }
    return std::fabs(flo) <= std::fabs(fhi) ? lo : hi;
}

} // namespace

extern "C" {

int Partial_Forces_Load_Increase(const double* forces, const double* strengths, const Partial_Forces_Section* section,
                                 Partial_Forces_Result* result)
{
    if (!result) return 0;
    const int ok = Partial_Forces_Core(result, forces, section, strengths);
    result->lambda = 1.0;
    result->Upl = 0.0;
    result->Ucore = result->U;
    if (!forces || !section || !strengths) return ok;
    const double e = Scaled_Core::Effective(*result);
    if (!ok || !(e > 0.005) || Accepted(e)) return ok;

    Scaled_Core core{forces, strengths, section, {}, 0};
    double lambda = 1.0, u = e;
    double below = 0.0, uBelow = 0.0, above = 0.0, uAbove = 0.0;
    bool haveBelow = false, haveAbove = false, done = false;
    for (int it = 0; it < 100; ++it) {
        if (Accepted(u)) {
            done = true;
            break;
        }
        if (u <= 1.0) {
            if (!haveBelow || lambda > below) {
                below = lambda;
                uBelow = u;
            }
            haveBelow = true;
        } else {
            if (!haveAbove || lambda < above) {
                above = lambda;
                uAbove = u;
            }
            haveAbove = true;
        }
        if (haveBelow && haveAbove) break;
        // First towards the factor the first utilisation suggests, then by halving or doubling.
        if (u > 1.0)
            lambda = lambda > 1.0 / e ? 0.9 / e : 0.5 * lambda;
        else
            lambda = e > 0.0 && lambda < 1.0 / e ? 1.1 / e : 2.0 * lambda;
        u = core(lambda);
    }
    if (!done && haveBelow && haveAbove) {
        lambda = Refine(core, below, uBelow, above, uAbove);
        done = true;
    }
    if (!done) return ok;

    core(lambda);
    const double Upl = 1.0 / lambda;
    result->lambda = lambda;
    result->Upl = Upl;
    if (result->status & TSV_U_VALID) {
        if (result->U <= 1.0 ? Upl > result->U : Upl > 1.0) result->U = Upl;
    } else if (Upl > 1.0) {
        result->U = Upl;
        result->status |= TSV_U_VALID;
    }
    if (result->U > 0.99e6) std::fputs("tsv: result->U > 0.99e6\n", stdout);
    return ok;
}

int32_t Partial_Forces_Section_Class(int32_t type, int32_t profileParams, int32_t family, int rotated, int second)
{
    if (type == 99) return 0;
    if (profileParams > 0) {
        switch (family) {
        case 1: return rotated && second ? 2 : 3;
        case 2: return rotated && second ? 0 : 2;
        case 3: return !rotated && second ? 0 : (rotated && second ? 2 : 3);
        case 4: return second ? 3 : 0;
        case 5: return second ? 0 : 2;
        case 6: return second ? 0 : 3;
        case 7: return 1;
        case 11: return 15;
        case 12: return 14;
        default: return 0;
        }
    }
    switch (type) {
    case 1: case 3: case 13: return 3;
    case 2: return 2;
    case 4: return second ? 3 : 0;
    case 5: return second ? 0 : 2;
    case 6: return second ? 0 : 3;
    case 7: return 1;
    case 8: case 9: case 10: return second ? 3 : 0;
    case 11: return 15;
    case 12: return 14;
    case 14: return second ? 2 : 0;
    default: return 0;
    }
}

int Partial_Forces_Applicable(int32_t type, int32_t profileParams, int32_t family, int rotated, int second)
{
    if (type == 99) return 0;
    if (profileParams > 0) {
        switch (family) {
        case 1: case 7: case 11: case 12: return 1;
        case 2: return !(rotated && second);
        case 3: return !(!rotated && second);
        case 4: return second ? 1 : 0;
        case 5: case 6: return second ? 0 : 1;
        default: return 0;
        }
    }
    switch (type) {
    case 1: case 3: case 6: case 7: case 11: case 12: case 13: return 1;
    case 4: case 8: case 9: case 10: case 14: return second ? 1 : 0;
    case 2: case 5: return second ? 0 : 1;
    default: return 0;
    }
}

int Extended_Method_Applicable(int32_t type, int32_t profileParams, int32_t family)
{
    if (type == 99) return 0;
    const int32_t k = profileParams > 0 ? family : type;
    switch (k) {
    case 1: case 2: case 3: case 5: case 6: case 7: case 11: case 12: return 1;
    case 13: return profileParams > 0 ? 0 : 1;
    default: return 0;
    }
}

} // extern "C"

namespace {

#define TSV_SYM_RHO "\xCB"
#define TSV_SYM_LE "\xF3"

} // namespace

extern "C" {

int Print_Partial_Forces(FILE* f, int, const char* indent, const Partial_Forces_Result* r)
{
    if (!f || !r || !(r->status & TSV_CHECKABLE)) return 0;
    const char* ind = indent ? indent : "  ";
    if (r->status & (TSV_FLAT | TSV_ROUND)) {
        std::fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M\xCE\\xp\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n", ind,
                     r->V[TSV_O], 0.01 * r->Mxp[TSV_O], STM_SYM_ARROW, STM_SYM_TAU, r->Ut);
        if (r->status & TSV_ROUND) {
            if (r->status & TSV_MOMENT) {
                std::fprintf(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M\xCE\\y\xCEr = %.2f kNm  %s  U\xCE\\My\xCEr = %.3f\n",
                             ind, r->N, 0.01 * r->My_c, STM_SYM_ARROW, r->UMy);
                std::fprintf(f,
                             "%sAusnutzung aus y/z-Biegung:  M\xCE\\z\xCEr = %.2f kNm,  U\xCE\\My\xCEr = %.3f  %s  "
                             "U\xCE\\Myz\xCEr = %.3f\n",
                             ind, 0.01 * r->Mz, r->UMy, STM_SYM_ARROW, r->UMyz);
            }
            if (r->status & TSV_U_VALID)
                std::fprintf(f, "%sAusnutzung aus Schub und Biegung:  U\xCE\\%s\xCEr = %.3f\n", ind, STM_SYM_SIGMA, r->U);
            return 1;
        }
        if (r->status & TSV_SHEAR)
            std::fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s\xCE\\y,%s\xCEr = %.3f\n", ind, TSV_SYM_RHO,
                         STM_SYM_TAU, r->rho[TSV_O]);
        if (r->status & TSV_FLANGE_BENDING)
            std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U\xCE\\N\xCEr = %.3f\n",
                         ind, r->NRange[0], TSV_SYM_LE, TSV_SYM_LE, r->NRange[1], r->N, STM_SYM_ARROW, r->UN);
        if (r->status & TSV_NORMAL)
            std::fprintf(f,
                         "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U\xCE\\My\xCEr = %.3f\n",
                         ind, 0.01 * r->MycRange[0], TSV_SYM_LE, TSV_SYM_LE, 0.01 * r->MycRange[1], 0.01 * r->My_c,
                         STM_SYM_ARROW, r->UMy);
        if ((r->status & TSV_MOMENT) && (r->status & TSV_U_VALID))
            std::fprintf(f, "%sAusnutzung aus Teilschnittgr\x94\xE1" "enverfahren:  U\xCE\\%s\xCEr = %.3f\n", ind,
                         STM_SYM_SIGMA, r->Ucore);
        if (r->status & TSV_U_VALID)
            std::fprintf(f, "%sAusnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\%s,pl\xCEr = %.3f\n",
                         ind, STM_SYM_SIGMA, r->U);
        return 1;
    }
    const bool has[3] = {(r->status & TSV_UPPER) != 0, (r->status & TSV_WEB) != 0, (r->status & TSV_LOWER) != 0};
    const char* head = "%sTeilschnittgr\x94\xE1" "en"; // Teilschnittgrößen
    if (has[TSV_O]) {
        std::fprintf(f, head, ind);
        std::fprintf(f, " Gurt oben:  V\xCE\\o\xCEr = %.2f kN,  M\xCE\\xp,o\xCEr = %.2f kNm,  M\xCE\\Sa,o\xCEr = %.2f kNm\n",
                     r->V[TSV_O], 0.01 * r->Mxp[TSV_O], 0.01 * r->MSa[0]);
    }
    if (has[TSV_U]) {
        std::fprintf(f, head, ind);
        std::fprintf(f, " Gurt unten:  V\xCE\\u\xCEr = %.2f kN,  M\xCE\\xp,u\xCEr = %.2f kNm,  M\xCE\\Sa,u\xCEr = %.2f kNm\n",
                     r->V[TSV_U], 0.01 * r->Mxp[TSV_U], 0.01 * r->MSa[1]);
    }
    if (has[TSV_S]) {
        std::fprintf(f, head, ind);
        std::fprintf(f, " Steg:  V\xCE\\s\xCEr = %.2f kN,  M\xCE\\xp,s\xCEr = %.2f kNm\n", r->V[TSV_S], 0.01 * r->Mxp[TSV_S]);
    }
    std::fprintf(f, head, ind);
    std::fprintf(f, " Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M\xCE\\y,s\xCEr = %.2f kNm\n", r->N, 0.01 * r->My_c);

    static const char* const tag[3] = {"o", "s", "u"};
    static const int order[3] = {TSV_O, TSV_U, TSV_S};
    std::fprintf(f, "%sAusnutzung aus Schub:", ind);
    const char* sep = "";
    for (int i : order) {
        if (!has[i]) continue;
        std::fprintf(f, "%s  U\xCE\\%s,%s\xCEr = %.3f", sep, STM_SYM_TAU, tag[i], r->Ut_i[i]);
        sep = ",";
    }
    std::fprintf(f, "  %s  U\xCE\\%s\xCEr = %.3f\n", STM_SYM_ARROW, STM_SYM_TAU, r->Ut);
    if (!(r->status & TSV_SHEAR)) return 1;
    std::fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", ind);
    sep = "";
    for (int i : order) {
        if (!has[i]) continue;
        std::fprintf(f, "%s  %s\xCE\\y,%s,%s\xCEr = %.3f", sep, TSV_SYM_RHO, STM_SYM_TAU, tag[i], r->rho[i]);
        sep = ",";
    }
    std::fputc('\n', f);
    std::fprintf(f, "%sAusnutzung aus Gurtbiegung M\xCE\\Sa\xCEr: ", ind);
    sep = "";
    if (has[TSV_O]) {
        std::fprintf(f, "%s  U\xCE\\MS,o\xCEr = %.3f", sep, r->UMS_i[0]);
        sep = ",";
    }
    if (has[TSV_U]) std::fprintf(f, "%s  U\xCE\\MS,u\xCEr = %.3f", sep, r->UMS_i[1]);
    std::fprintf(f, "  %s  U\xCE\\MS\xCEr = %.3f\n", STM_SYM_ARROW, r->UMS);
    if (!(r->status & TSV_FLANGE_BENDING)) return 1;
    const char* limits = "%sGrenznormalkr\x84" "fte"; // Grenznormalkräfte
    if (has[TSV_O]) {
        std::fprintf(f, limits, ind);
        std::fprintf(f, " Gurt oben:  %.2f kN %s N\xCE\\o\xCEr %s %.2f kN\n", r->Nmin[TSV_O], TSV_SYM_LE, TSV_SYM_LE,
                     r->Nmax[TSV_O]);
    }
    if (has[TSV_U]) {
        std::fprintf(f, limits, ind);
        std::fprintf(f, " Gurt unten:  %.2f kN %s N\xCE\\u\xCEr %s %.2f kN\n", r->Nmin[TSV_U], TSV_SYM_LE, TSV_SYM_LE,
                     r->Nmax[TSV_U]);
    }
    std::fprintf(f, limits, ind);
    std::fprintf(f, " Steg:  %.2f kN %s N\xCE\\s\xCEr %s %.2f kN\n", r->Nmin[TSV_S], TSV_SYM_LE, TSV_SYM_LE, r->Nmax[TSV_S]);
    std::fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U\xCE\\N\xCEr = %.3f\n", ind, r->NRange[0],
                 TSV_SYM_LE, TSV_SYM_LE, r->NRange[1], STM_SYM_ARROW, r->UN);
    if (r->status & TSV_NORMAL)
        std::fprintf(f,
                     "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M\xCE\\y,s\xCEr %s %.2f kNm  %s  "
                     "U\xCE\\My\xCEr = %.3f\n",
                     ind, 0.01 * r->MycRange[0], TSV_SYM_LE, TSV_SYM_LE, 0.01 * r->MycRange[1], STM_SYM_ARROW, r->UMy);
    if ((r->status & TSV_U_VALID) && !(r->status & TSV_ROUND))
        std::fprintf(f, "%sAusnutzung aus Laststeigerung der Teilschnittgr\x94\xE1" "en:  U\xCE\\%s,pl\xCEr = %.3f\n", ind,
                     STM_SYM_SIGMA, r->U);
    return 1;
}

} // extern "C"

extern "C" {

int Print_Partial_Forces_Limits(FILE* f, const char* indent, const Partial_Forces_Section* s, double dim1,
                                double dim2, double fydMN)
{
    if (!f || !s) return 0;
    const char* ind = indent ? indent : "  ";
    const double fyd = 1000.0 * fydMN, tRd = fyd / SQRT3; // kN/m²
    switch (s->cls) {
    case 1: case 14: {
        const double R = 0.5 * 0.01 * dim1, r = R - 0.01 * dim2;
        const double A2 = R * R - r * r, A3 = R * R * R - r * r * r;
        std::fprintf(f,
                     " %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                     "M\xCE\\pl\xCEr = %.2f kNm\n",
                     ind, 2.0 * tRd * A2, 2.0943951023931953 * tRd * A3, 3.14159265358979323846 * fyd * A2,
                     1.3333333333333333 * fyd * A3);
        return 1;
    }
    case 15: {
        // b along z, t along y; the plastic torsion by the longer and the shorter side.
        const double b = 0.01 * dim1, t = 0.01 * dim2, Npl = fyd * b * t;
        const double L = std::max(b, t), T = std::min(b, t);
        std::fprintf(f,
                     " %s V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
                     "M\xCE\\y,pl\xCEr = %.2f kNm,  M\xCE\\z,pl\xCEr = %.2f kNm\n",
                     ind, tRd * b * t, tRd * (2.0 * L - T) * T * T / 4.0, Npl, Npl * b / 4.0, Npl * t / 4.0);
        return 1;
    }
    case 2: case 3: break;
    default: return 0;
    }
    std::fprintf(f, " %s plastische Grenzschnittgr\x94\xE1" "en der Querschnittsteile in KN,m:\n", ind);
    double sumIT = 0.0;
    for (int i = 0; i < 3; ++i)
        if (Plate_Exists(s, i)) sumIT += 0.01 * s->b[i] * std::pow(0.01 * s->t[i], 3);
    static const char* const tag[3] = {"o", "s", "u"};
    for (int i : {TSV_O, TSV_S, TSV_U}) {
        if (!Plate_Exists(s, i)) continue;
        const double b = 0.01 * s->b[i], t = 0.01 * s->t[i], Npl = fyd * b * t;
        const double ratio = sumIT > 0.0 ? b * t * t * t / sumIT : 0.0;
        std::fprintf(f,
                     " %s  V\xCE\\pl,%s\xCEr = %.1f,  M\xCE\\pl,xp,%s\xCEr = %.2f,  N\xCE\\pl,%s\xCEr = %.1f,  "
                     "M\xCE\\pl,%s\xCEr = %.2f,  I\xCE\\T,%s\xCEr/I\xCE\\T\xCEr = %.2f",
                     ind, tag[i], tRd * b * t, tag[i], tRd * (2.0 * b - t) * t * t / 4.0, tag[i], Npl, tag[i],
                     b * Npl / 4.0, tag[i], ratio);
        if (i != TSV_S) std::fprintf(f, ",  c\xCE\\%s\xCEr = %.2f", tag[i], 2.0 * (s->y[i] - s->yr) / s->b[i]);
        std::fputc('\n', f);
    }
    return 1;
}

} // extern "C"

extern "C" {

int Print_Partial_Forces_Model(FILE* f, const char* indent, const Partial_Forces_Section* s, double dim1,
                               double dim2, double alphaY, double alphaZ, int threeD)
{
    if (!f || !s) return 0;
    const char* ind = indent ? indent : "  ";
    switch (s->cls) {
    case 2: case 3: {
        std::fprintf(f,
                     " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f "
                     "\xF8:\n", // °
                     ind, s->cls, STM_SYM_ALPHA, s->phi * 57.29577951308232);
        const double yw = s->y[TSV_S], zw = s->z[TSV_S];
        if (Plate_Exists(s, TSV_O))
            std::fprintf(f,
                         " %s b\xCE\\o\xCEr = %.2f cm,  t\xCE\\o\xCEr = %.2f cm,  y\xCE\\o\xCEr = %.2f cm,  "
                         "z\xCE\\o\xCEr = %.2f cm\n",
                         ind, s->b[TSV_O], s->t[TSV_O], s->y[TSV_O] - yw + 0.0, s->z[TSV_O] - zw + 0.0);
        if (Plate_Exists(s, TSV_S))
            std::fprintf(f, " %s h\xCE\\s\xCEr = %.2f cm,  t\xCE\\s\xCEr = %.2f cm\n", ind, s->b[TSV_S], s->t[TSV_S]);
        if (Plate_Exists(s, TSV_U))
            std::fprintf(f,
                         " %s b\xCE\\u\xCEr = %.2f cm,  t\xCE\\u\xCEr = %.2f cm,  y\xCE\\u\xCEr = %.2f cm,  "
                         "z\xCE\\u\xCEr = %.2f cm\n",
                         ind, s->b[TSV_U], s->t[TSV_U], s->y[TSV_U] - yw + 0.0, s->z[TSV_U] - zw + 0.0);
        break;
    }
    case 14:
        if (dim1 * 1e-5 > dim1 - 2.0 * dim2)
            std::fprintf(f, " %sRundstahl-Querschnitt:  d = %.2f cm\n", ind, dim1);
        else
            std::fprintf(f, " %sKreisring-Querschnitt:  d\xCE\\a\xCEr = %.2f cm,  d\xCE\\i\xCEr = %.2f cm\n", ind, dim1,
                         dim1 - 2.0 * dim2);
        break;
    case 15: std::fprintf(f, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", ind, dim1, dim2); break;
    case 1: std::fprintf(f, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", ind, dim1, dim2); break;
    default: break;
    }
    if (threeD)
        std::fprintf(f, " %sPlastische Formbeiwerte:  %s\xCE\\pl,%s\xCEr = %.3f,  %s\xCE\\pl,%s\xCEr = %.3f\n", ind,
                     STM_SYM_ALPHA, STM_SYM_AXIS1, alphaY, STM_SYM_ALPHA, STM_SYM_AXIS2, alphaZ);
    else
        std::fprintf(f, " %sPlastischer Formbeiwert:  %s\xCE\\pl\xCEr = %.3f\n", ind, STM_SYM_ALPHA, alphaY);
    return 1;
}

} // extern "C"

namespace {

constexpr double HALF_PI = 1.57079632679489661923;

// The block of a model about the web centre: upper flange b_o x t_o at y_o, web h_s x t_s,
// lower flange b_u x t_u at y_u; a flange lies beyond the web's end by default, or at a given
// height z (the flange inside the web's height).
struct Plates {
    double bo = 0, to = 0, yo = 0, hs = 0, ts = 0, bu = 0, tu = 0, yu = 0;
    bool innerU = false;
    double zu = 0;
};

bool Set_Block(const Plates& m, double* block)
{
    if (!(m.hs > 0.0) || !(m.ts > 0.0)) return false;
    if (m.bo < 0.0 || m.to < 0.0 || m.bu < 0.0 || m.tu < 0.0) return false;
    if (!(m.bo * m.to > 0.0) && !(m.bu * m.tu > 0.0)) return false;
    block[TWB_YR] = block[TWB_ZR] = 0.0;
    block[TWB_YS] = block[TWB_ZS] = 0.0;
    block[TWB_YO] = m.yo, block[TWB_ZO] = -(m.hs + m.to) / 2.0;
    block[TWB_YU] = m.yu, block[TWB_ZU] = m.innerU ? m.zu : (m.hs + m.tu) / 2.0;
    block[TWB_BO] = m.bo, block[TWB_TO] = m.to;
    block[TWB_HS] = m.hs, block[TWB_TS] = m.ts;
    block[TWB_BU] = m.bu, block[TWB_TU] = m.tu;
    return true;
}

// The plates of a section of family or type kind (1 I, 2 T, 3 U, 5 L, 6 Z, 13 general I) about
// the web centre, as the profile section lies upright: the upper flange at negative z, the
// channel's flanges and the angle's leg towards -y, the Z's upper flange towards +y. d: h, b, s,
// t, or for the general I h, t_o, t_u, s, b_o, b_u.
bool Place_Plates(int32_t kind, const float* d, double* block)
{
    const double h = d[0];
    Plates m;
    switch (kind) {
    case 1: m.bo = m.bu = d[1], m.ts = d[2], m.to = m.tu = d[3]; break;
    case 2: m.bo = d[1], m.ts = d[2], m.to = d[3]; break;
    case 3: m.bo = m.bu = d[1], m.ts = d[2], m.to = m.tu = d[3], m.yo = m.yu = -(d[1] - d[2]) / 2.0; break;
    case 5: m.bu = d[1], m.ts = d[2], m.tu = d[3], m.yu = (d[2] - d[1]) / 2.0; break;
    case 6:
        m.bo = m.bu = (d[1] + d[2]) / 2.0, m.ts = d[2], m.to = m.tu = d[3];
        m.yo = (d[1] - d[2]) / 4.0, m.yu = -m.yo;
        break;
    case 13: m.to = d[1], m.tu = d[2], m.ts = d[3], m.bo = d[4], m.bu = d[5]; break;
    default: return false;
    }
    if (!(h > 0.0)) return false;
    m.hs = h - m.to - m.tu;
    return Set_Block(m, block);
}

// The two-web models asked for by the second-axis flag, about the web centre as the section
// lies in the member: two parallel standing plates become one web of their summed thickness,
// the plates across them the flanges.
// - 1: the I turned by a quarter (flanges standing, web lying at mid-height; h, b, s, t): the
//   flanges form the web b x 2t, the I's web the one flange (h - 2t) x s through its middle;
// - 3: the channel turned by a quarter (h, b, s, t), open upwards: the legs form the web
//   (b - s) x 2t, the channel's web the lower flange h x s;
// - 4: the box (h, b, s, t; library R and the M section): the webs form (h - 2t) x 2s, the
//   flanges b x t;
// - 8: the closed box with overhangs (Q31: t_1, e, b, t_2, s_w, h in places 1, 2, 4 to 7): web
//   (h - t_1 - t_2) x s_w, the t_2 plate above, the t_1 plate below, both b wide;
// - 9: the Pi (Q23: strips w_d in place 0): the t_2 plate b wide above, the two t_1 strips as one
//   lower flange 2 w_d wide;
// - 10: the box with an inset plate (Q24: its depth d from the webs' free ends in place 3): web
//   (h - t_2) x s_w from the free ends to the t_2 plate above, the t_1 plate between the webs
//   (b - 2e - s_w/2 wide) as the lower flange at its depth inside the web.
// The areas are the section's own; each model bounds the section's plastic resistance from below.
bool Place_Combined_Plates(int32_t kind, const float* d, double* block)
{
    Plates m;
    switch (kind) {
    case 1: m.hs = d[1], m.ts = 2.0 * d[3], m.bo = d[0] - 2.0 * d[3], m.to = d[2]; break;
    case 3: m.hs = d[1] - d[2], m.ts = 2.0 * d[3], m.bu = d[0], m.tu = d[2]; break;
    case 4: m.hs = d[0] - 2.0 * d[3], m.ts = 2.0 * d[2], m.bo = m.bu = d[1], m.to = m.tu = d[3]; break;
    case 8: case 9:
        m.hs = d[7] - d[1] - d[5], m.ts = d[6];
        m.bo = d[4], m.to = d[5];
        m.bu = kind == 8 ? d[4] : 2.0 * d[0], m.tu = d[1];
        break;
    case 10: {
        const double e = d[2] == 0.0f ? 0.001 : d[2];
        m.hs = d[7] - d[5], m.ts = d[6];
        m.bo = d[4], m.to = d[5];
        m.bu = d[4] - 2.0 * e - d[6] / 2.0, m.tu = d[1];
        m.innerU = true, m.zu = m.hs / 2.0 - d[3];
        if (!(d[3] > 0.0) || !(d[3] < m.hs)) return false;
        break;
    }
    default: return false;
    }
    if (kind == 1) {
        // The lying web crosses the standing pair at its middle.
        if (!Set_Block(m, block)) return false;
        block[TWB_ZO] = 0.0;
        return true;
    }
    return Set_Block(m, block);
}

} // namespace

extern "C" {

int Partial_Forces_Section_Of(const Member_Point* p, Partial_Forces_Section* s)
{
    if (!s) return 0;
    std::memset(s, 0, sizeof *s);
    if (!p || !(p->sectionInfo & SECTION_INFO_VALID)) return 0;
    const double* k = p->block;
    s->cls = p->sectionInfo & SECTION_INFO_CLASS_MASK;
    s->redistribution = (p->sectionInfo >> 4) & 0xfffff;
    s->yr = k[TWB_YR], s->zr = k[TWB_ZR];
    s->b[TSV_O] = k[TWB_BO], s->t[TSV_O] = k[TWB_TO], s->y[TSV_O] = k[TWB_YO], s->z[TSV_O] = k[TWB_ZO];
    s->b[TSV_S] = k[TWB_HS], s->t[TSV_S] = k[TWB_TS], s->y[TSV_S] = k[TWB_YS], s->z[TSV_S] = k[TWB_ZS];
    s->b[TSV_U] = k[TWB_BU], s->t[TSV_U] = k[TWB_TU], s->y[TSV_U] = k[TWB_YU], s->z[TSV_U] = k[TWB_ZU];
    double A = 0.0, yc = 0.0, zc = 0.0;
    double box[4] = {1e30, -1e30, 1e30, -1e30}; // y and z extents of the plates
    for (int i = 0; i < 3; ++i) {
        if (!Plate_Exists(s, i)) continue;
        const double a = s->b[i] * s->t[i];
        A += a, yc += a * s->y[i], zc += a * s->z[i];
        // The web stands (its width is its height), the flanges lie.
        const double hy = (i == TSV_S ? s->t[i] : s->b[i]) / 2.0, hz = (i == TSV_S ? s->b[i] : s->t[i]) / 2.0;
        box[0] = std::min(box[0], s->y[i] - hy), box[1] = std::max(box[1], s->y[i] + hy);
        box[2] = std::min(box[2], s->z[i] - hz), box[3] = std::max(box[3], s->z[i] + hz);
    }
    if (A > 0.0) yc /= A, zc /= A;
    s->yc = yc, s->zc = zc;
    // The profile section has its own origin: the two outlines' extents give the shift. A block
    // in the profile's own axes (y0, z0) = (z, -y) turns the forces by a further quarter and
    // reads the section's values in those axes.
    const bool turned = (p->sectionInfo & SECTION_INFO_TURNED) != 0;
    s->phi = Profile_Section_Value(DWQB_ALPHA) - (turned ? HALF_PI : 0.0);
    if (A > 0.0) {
        double ymin = Profile_Section_Value(DWQB_YMIN), ymax = Profile_Section_Value(DWQB_YMAX);
        double zmin = Profile_Section_Value(DWQB_ZMIN), zmax = Profile_Section_Value(DWQB_ZMAX);
        double yM = Profile_Section_Value(DWQB_YM), zM = Profile_Section_Value(DWQB_ZM);
        if (turned) {
            const double y0min = zmin, y0max = zmax, z0min = -ymax, z0max = -ymin, y0M = zM, z0M = -yM;
            ymin = y0min, ymax = y0max, zmin = z0min, zmax = z0max, yM = y0M, zM = z0M;
        }
        s->yM = yM - 0.5 * (ymin + ymax - box[0] - box[1]);
        s->zM = zM - 0.5 * (zmin + zmax - box[2] - box[3]);
    }
    return 1;
}

int Partial_Forces_Check(const double* forces, const double* strengths, const Member_Point* p,
                         Partial_Forces_Result* result)
{
    Partial_Forces_Section s;
    if (!result) return 0;
    if (!Partial_Forces_Section_Of(p, &s)) {
        std::memset(result, 0, sizeof *result);
        return 0;
    }
    return Partial_Forces_Load_Increase(forces, strengths, &s, result);
}

int Prepare_Partial_Forces(Member_Point* p, int threeD, int32_t flags)
{
    if (!p) return 2;
    std::memset(p->block, 0, sizeof p->block);
    p->sectionInfo = 0;
    if (p->sectionType == 99 || p->sectionType < 0) return 2;
    const int rotated = Member_Point_Rotated(p), second = flags & 1;
    const int32_t family = p->profileParams > 0 ? Get_Profile_Shape(p->profile + (rotated ? 1 : 0)) : 0;
    const int32_t cls = Partial_Forces_Section_Class(p->sectionType, p->profileParams, family, rotated, second);
    if (cls == 0) return 2;
    const float* d = p->dims;
    Profile_Values pv{};
    if (p->profileParams > 0) {
        char code[5];
        if (Get_Profile_Values(p->profile + (rotated ? 1 : 0), &pv, code) <= 0) return 2;
        d = pv.v;
    }
    const int32_t kind = p->profileParams > 0 ? family : p->sectionType;
    int32_t turned = 0;
    if (cls == 2 || cls == 3) {
        // With the second-axis flag the sections with two parallel standing plates (a rotated I
        // or channel, the turned I, boxes, R, M) get their two-web model as they lie; a rotated
        // profile without it is modelled upright in its own axes, a quarter turn from the
        // member's.
        bool placed;
        if (second && (rotated || kind == 14 || kind == 4 || (kind >= 8 && kind <= 10))) {
            // A rotated box stands on its former flanges.
            const float box[4] = {d[1], d[0], d[3], d[2]};
            placed = Place_Combined_Plates(kind == 14 ? 1 : kind, kind == 4 && rotated ? box : d, p->block);
        }
        else if (rotated)
            placed = Place_Plates(kind, d, p->block), turned = SECTION_INFO_TURNED;
        else
            placed = Place_Plates(kind, d, p->block);
        if (!placed) {
            std::memset(p->block, 0, sizeof p->block);
            return 2;
        }
    } else if (cls == 15) {
        // The flat bar as it lies in the member: which of its two dimensions lies along z is
        // read from the built section below.
    } else {
        // Outer diameter and wall: a library tube's wall, a library round bar solid, a typed
        // round bar's inner diameter (0 for a solid bar) or a typed tube's wall.
        p->block[TWB_BO] = d[0];
        p->block[TWB_TO] = cls == 1 ? d[2] : (p->profileParams > 0 ? d[0] / 2.0 : (d[0] - d[1]) / 2.0);
        if (!(p->block[TWB_BO] > 0.0) || !(p->block[TWB_TO] > 0.0) || 2.0 * p->block[TWB_TO] > p->block[TWB_BO]) {
            std::memset(p->block, 0, sizeof p->block);
            return 2;
        }
    }
    p->sectionInfo = cls | (flags & 0xfffff0) | SECTION_INFO_VALID | turned;
    p->block[TWB_ALPHA_Y] = p->block[TWB_ALPHA_Z] = 1.0;
    if (Build_Member_Section(p, threeD) > 0) {
        if (cls == 15) {
            std::memset(p->block, 0, sizeof p->block);
            p->sectionInfo = 0;
            return 2;
        }
        return 3;
    }
    if (cls == 15) {
        // Of the bar's two dimensions the one nearer the built section's height lies along z.
        const double a = d[0], b = d[1];
        const double hz = Profile_Section_Value(DWQB_ZMAX) - Profile_Section_Value(DWQB_ZMIN);
        const bool aAlongZ = std::fabs(hz - a) <= std::fabs(hz - b);
        p->block[TWB_BO] = aAlongZ ? a : b;
        p->block[TWB_TO] = aAlongZ ? b : a;
        if (!(p->block[TWB_BO] > 0.0) || !(p->block[TWB_TO] > 0.0) || !(hz > 0.0)) {
            std::memset(p->block, 0, sizeof p->block);
            p->sectionInfo = 0;
            return 2;
        }
    }
    const double fy = Material_Fy(nullptr, 0, 0.0) * 0.1; // the shape factors do not depend on f_y
    const double strengths[2] = {fy, fy};
    const double Wy = std::min(std::fabs(Profile_Section_Value(DWQB_WETA_POS)),
                               std::fabs(Profile_Section_Value(DWQB_WETA_NEG)));
    const double Wz = std::min(std::fabs(Profile_Section_Value(DWQB_WZETA_POS)),
                               std::fabs(Profile_Section_Value(DWQB_WZETA_NEG)));
    Partial_Forces_Section s;
    Partial_Forces_Section_Of(p, &s);
    // Unit moments about the member's principal axes give alpha_pl = 1/U (for a compact part
    // W_pl/W_el).
    s.phi = turned ? -HALF_PI : 0.0;
    for (int axis = 0; axis < 2; ++axis) {
        const double M = fy * (axis == 0 ? Wy : Wz);
        if (!(M > 0.0)) continue;
        double forces[8] = {};
        forces[axis == 0 ? 4 : 5] = M;
        Partial_Forces_Result r;
        if (Partial_Forces_Core(&r, forces, &s, strengths) && r.U > 0.0)
            p->block[axis == 0 ? TWB_ALPHA_Y : TWB_ALPHA_Z] = 1.0 / r.U;
    }
    return 3;
}

int Prepare_Partial_Forces_Default(Member_Point* p, int threeD) { return Prepare_Partial_Forces(p, threeD, 0); }

} // extern "C"
