/*
 * Checks a plate point by turning its eight internal forces into stresses over the thickness and
 * dividing the extremes by design strengths. The thickness coordinate zeta runs from -1 at face 1
 * to +1 at face 2, and each extreme is stored with the zeta where it occurs.
 * Check_Steel_Plate_Point runs the whole chain: stress state, strengths of the grade, utilisation.
 * The stress state must be filled before the utilisation is calculated from it.
 */
#include "vemoextr/members/steelplate.h"

#include "vemoextr/members/stguete.h"

#include <cmath>
#include <cstring>

namespace {

struct Thickness_Forces {
    double Nx, Ny, Nxy, Mx, My, Mxy, tx, ty;
};

// Squared von Mises stress at the thickness coordinate zeta (parabolic transverse shear).
double Mises_Squared(const Thickness_Forces& f, double zeta)
{
    const double a = f.Nx + f.Mx * zeta;
    const double b = f.Ny + f.My * zeta;
    const double c = f.Nxy + f.Mxy * zeta;
    const double p = 1.0 - zeta * zeta;
    const double qx = f.tx * p, qy = f.ty * p;
    return a * a + b * b - a * b + 3.0 * (c * c + qx * qx + qy * qy);
}

// R is the radius of Mohr's circle and so also the largest in-plane shear stress. For sx = 30, sy
// = -10, txy = 15 it is 25, giving s1 = 35, s2 = -15 and an angle of about 0.32 rad.
void Face_Principal(double sx, double sy, double txy, double& s1, double& s2, double& R, double& angle)
{
    const double delta = sx - sy;
    if (delta == 0.0 && txy == 0.0) {
        R = 0.0;
        angle = 0.0;
    } else {
        R = 0.5 * std::sqrt(delta * delta + 4.0 * txy * txy);
        angle = 0.5 * std::atan2(2.0 * txy, delta);
    }
    const double mid = 0.5 * (sx + sy);
    s1 = mid + R;
    s2 = mid - R;
}

void Take_Interior_Root(const Thickness_Forces& f, double zeta, double T6, double A, double& best, double& place)
{
    // Accepts only points strictly between the faces where the second derivative is negative, so a
    // minimum of the stress is never taken; the negated comparisons also reject NaN.
    if (!(std::fabs(zeta) < 1.0) || !(3.0 * T6 * zeta * zeta < A)) return;
    const double v = Mises_Squared(f, zeta);
    if (v > best) {
        best = v;
        place = zeta;
    }
}

} // namespace

extern "C" {

int Calc_Plate_Stress_State(const double* forces, Plate_Stress_State* out, double d)
{
    std::memset(out, 0, sizeof *out);
    double fN = 0.0, fM = 0.0, fQ = 0.0;
    if (d != 0.0) {
        // With d in cm, k is 1/d in 1/m, and the factors give N/d, 6M/d² and 1.5Q/d in MN/m². For
        // d = 2, k = 50: N = 200 kN/m gives 10 and M = 1 kNm/m gives 15. A zero thickness leaves
        // all stresses zero.
        const double k = 100.0 / d;
        fN = 0.001 * k;
        fM = 0.006 * k * k;
        fQ = 0.0015 * k;
    }
    Thickness_Forces f;
    f.Nx = fN * forces[0];
    f.Ny = fN * forces[1];
    f.Nxy = fN * forces[2];
    f.tx = fQ * forces[3];
    f.ty = fQ * forces[4];
    f.Mx = fM * forces[5];
    f.My = fM * forces[6];
    f.Mxy = fM * forces[7];

    out->sx1 = f.Nx - f.Mx;
    out->sy1 = f.Ny - f.My;
    out->txy1 = f.Nxy - f.Mxy;
    out->sx2 = f.Nx + f.Mx;
    out->sy2 = f.Ny + f.My;
    out->txy2 = f.Nxy + f.Mxy;
    out->txz = f.tx;
    out->tyz = f.ty;

    // Starts from the transverse shear peak at mid-plane; a face replaces it only when its
    // in-plane shear is strictly larger.
    out->tmax = std::sqrt(f.tx * f.tx + f.ty * f.ty);
    out->ztmax = 0.0;
    Face_Principal(out->sx2, out->sy2, out->txy2, out->s1_2, out->s2_2, out->R2, out->angle2);
    if (out->R2 > out->tmax) {
        out->tmax = out->R2;
        out->ztmax = 1.0;
    }
    Face_Principal(out->sx1, out->sy1, out->txy1, out->s1_1, out->s2_1, out->R1, out->angle1);
    if (out->R1 > out->tmax) {
        out->tmax = out->R1;
        out->ztmax = -1.0;
    }

    // In-plane stresses are linear in zeta, so the principal extremes lie on the faces and no
    // interior search is needed. Equal values go to face 2.
    if (out->s2_2 <= out->s2_1) {
        out->smin = out->s2_2;
        out->zsmin = 1.0;
    } else {
        out->smin = out->s2_1;
        out->zsmin = -1.0;
    }
    if (out->s1_2 >= out->s1_1) {
        out->smax = out->s1_2;
        out->zsmax = 1.0;
    } else {
        out->smax = out->s1_1;
        out->zsmax = -1.0;
    }

    // Comparison stress: faces first, then the maxima of the cubic stationarity condition
    // T6 zeta^3 - A zeta + B = 0 inside the thickness.
    const double fp = Mises_Squared(f, 1.0), fm = Mises_Squared(f, -1.0);
    double best = fp, place = 1.0;
    if (fm > fp) {
        best = fm;
        place = -1.0;
    }
    const double T6 = 6.0 * (f.tx * f.tx + f.ty * f.ty);
    const double A = T6 + f.Mx * f.My - 3.0 * f.Mxy * f.Mxy - f.Mx * f.Mx - f.My * f.My;
    const double B = f.Nx * f.Mx + f.Ny * f.My + 3.0 * f.Nxy * f.Mxy - 0.5 * (f.Mx * f.Ny + f.My * f.Nx);
    // If A is not positive, the squared stress is convex through the thickness and a face already
    // holds the maximum.
    if (A > 0.0) {
        if (T6 > 1e-6 * A || T6 > 1e-6 * std::fabs(B)) {
            // Dividing by T6 gives zeta^3 - 3p zeta + 2q = 0, solved by zeta = 2r cos(th) with
            // cos(3 th) = x. For tx = 10 alone, T6 = A = 600 and B = 0: the roots are about 1, 0
            // and -1, and only 0 is a maximum, so sv is about 17.3.
            const double p = A / (3.0 * T6), q = B / (2.0 * T6);
            const double r = std::sqrt(p);
            const double x = -q / (p * r);
            if (std::fabs(x) > 1.0) {
                double zeta = 2.0 * r * std::cosh(std::acosh(std::fabs(x)) / 3.0);
                if (q > 0.0) zeta = -zeta;
                Take_Interior_Root(f, zeta, T6, A, best, place);
            } else {
                const double th = std::acos(x) / 3.0;
                const double s3 = std::sqrt(3.0) * std::sin(th), c = std::cos(th);
                Take_Interior_Root(f, 2.0 * r * c, T6, A, best, place);
                Take_Interior_Root(f, r * (s3 - c), T6, A, best, place);
                Take_Interior_Root(f, -r * (s3 + c), T6, A, best, place);
            }
        } else if (A > 1e-6 * std::fabs(B)) {
            Take_Interior_Root(f, B / A, T6, A, best, place);
        }
    }
    out->sv = std::sqrt(best);
    out->zsv = place;

    out->sabs = std::fabs(out->smin);
    out->zsabs = out->zsmin;
    if (std::fabs(out->smax) > out->sabs) {
        out->sabs = std::fabs(out->smax);
        out->zsabs = out->zsmax;
    }
    return 1;
}

int Plate_Stress_State_At(const Steel_Plate_Params* params, const double* forces, Plate_Stress_State* out)
{
    if (!params || !forces || !out) return 0;
    return Calc_Plate_Stress_State(forces, out, params->d);
}

// The limits are ordered compression, tension, shear, comparison; one that is not positive skips
// its check and leaves that ratio 0. With smin = -100, smax = 150 and both limits 200, U and Us
// are 0.75 at zsmax, provided shear and comparison stay lower.
int Calc_Plate_Utilisation(int32_t flags, const double* limits, const Plate_Stress_State* s, Plate_Utilisation* out)
{
    if (!limits || !s || !out) return 0;
    std::memset(out, 0, sizeof *out);
    if ((flags & (PLATE_CHECK_NORMAL | PLATE_CHECK_COMPRESSION)) && limits[0] > 0.0 && s->smin < 0.0) {
        out->UD = -s->smin / limits[0];
        if (out->UD > 0.0) {
            out->U = out->UD;
            out->zeta = s->zsmin;
        }
    }
    auto take = [out](double u, double zeta) {
        if (u > out->U) {
            out->U = u;
            out->zeta = zeta;
        }
    };
    if ((flags & (PLATE_CHECK_NORMAL | PLATE_CHECK_TENSION)) && limits[1] > 0.0 && s->smax > 0.0) {
        out->UZ = s->smax / limits[1];
        take(out->UZ, s->zsmax);
    }
    if ((flags & PLATE_CHECK_SHEAR) && limits[2] > 0.0 && s->tmax > 0.0) {
        out->Ut = s->tmax / limits[2];
        take(out->Ut, s->ztmax);
    }
    if ((flags & PLATE_CHECK_COMPARISON) && limits[3] > 0.0 && s->sv > 0.0) {
        out->Uv = s->sv / limits[3];
        take(out->Uv, s->zsv);
    }
    out->Us = out->UD > out->UZ ? out->UD : out->UZ;
    return 1;
}

int Check_Steel_Plate_Point(const Steel_Plate_Params* params, const double* forces, Plate_Stress_State* state,
                            Plate_Utilisation* out)
{
    // The state is filled before the strengths are looked up, so it remains usable when that
    // lookup fails, while out is then untouched. The lookup takes the thickness in mm, hence the
    // factor 10.
    if (!Plate_Stress_State_At(params, forces, state)) return 0;
    double limits[4];
    if (!Get_Steel_Design_Strengths(params->grade, 10.0 * params->d, params->gammaM, limits)) return 0;
    return Calc_Plate_Utilisation(params->flags, limits, state, out);
}

} // extern "C"
