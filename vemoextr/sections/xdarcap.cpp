// Capacity analysis state, shared routines and the limit state on the ultimate-strain surface.
#include "vemoextr/sections/xdarcap.h"

#include "vemoextr/sections/nlsolve.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const double PI = 3.14159265358979323846;

// Zeroes everything first, then sets the two factors whose neutral value is 1. This one object is
// shared by all solves, so two of them cannot run at the same time.
CapacityAnalysisState state = [] {
    CapacityAnalysisState s{};
    s.target_utilisation = 1.0;
    s.design_safety_factor = 1.0;
    return s;
}();

// Residual evaluations of the running surface solve, for its result.
int surface_evaluations = 0;

double norm3(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// These counters run only while counting is switched on, unlike surface_evaluations, which a
// surface solve needs for its result in any case.
void count_residual() {
    if (state.counting) state.residual_evaluations++;
}

// Resultants of the ultimate state (theta, d) at the state's factor, turned into the direction
// residual; false when the section cannot be evaluated.
bool surface_residual(double d, double theta, double* f) {
    // Counted before the evaluation, so points that cannot be evaluated are included.
    surface_evaluations++;
    count_residual();
    // The solver's unknowns are ordered (d, theta), the section evaluation takes (theta, d); the
    // swap happens here.
    const double point[2] = {theta, d};
    double r[8];
    if (!Calc_Section_At_Domain(state.section, point, state.reinforcement_factor, r)) return false;
    // Overwrites r with the unit vector about the reference point. Callers that need the
    // resultants themselves have to evaluate the section again.
    Direction_Residual(point, r, f);
    return true;
}

// Cosine between the forces and the resultants of (theta, d), both about the origin; -2 when
// the state cannot be evaluated.
double agreement(Querschnitt* section, const double* forces, double theta, double d, double factor) {
    const double point[2] = {theta, d};
    double r[8];
    // A cosine lies between -1 and 1, so -2 ranks below every point that can be evaluated.
    if (!Calc_Section_At_Domain(section, point, factor, r)) return -2.0;
    const double nf = norm3(forces), nr = norm3(r);
    if (nf == 0.0 || nr == 0.0) return 0.0;
    return dot3(forces, r) / (nf * nr);
}

// Moment pair per unit curvature of the ultimate state (theta, d) about the reference point,
// divided by the given projection of the direction; false without curvature.
bool probe(Querschnitt* section, double theta, double d, double factor, double along, double* m1, double* m2) {
    const double point[2] = {theta, d};
    double r[8], plane[4];
    if (!Calc_Section_At_Domain(section, point, factor, r) || !Ultimate_Strain_Plane(section, point, plane)) return false;
    // The product is tested as well because it is the divisor: it is zero when the direction has
    // no projection on the axis. On failure m1 and m2 are left unwritten and the caller puts in
    // its own values.
    if (plane[2] == 0.0 || along * plane[2] == 0.0) return false;
    // The moments are moved to the reference point of the shared state, so the caller has to set
    // yR and zR before it probes.
    const double my = r[1] - state.zR * r[0], mz = r[2] + state.yR * r[0];
    *m1 = my / (along * plane[2]);
    *m2 = mz / (along * plane[2]);
    return true;
}

} // namespace

CapacityAnalysisState* Capacity_Analysis_State(void) { return &state; }

int Fourth_Variable_Active(const Querschnitt* section) {
    if (!section) return 0;
    Querschnitt* s = const_cast<Querschnitt*>(section);
    // The examination is run when its flag is not yet set on the section. It needs a writable
    // section, which is why the const is cast away.
    if (!(s->state & XSECTION_PLANES_EXAMINED)) Check_Group_Strain_Planes(s);
    return Querschnitt_Group_Planes_Active(s);
}

// ---------------------------------------------------------------- scales

void Set_Elastic_Variable_Scales(const double* forces) {
    // Every early return leaves scales of 1, so dividing or multiplying by them changes nothing.
    // The section comes from the shared state and must have been set before.
    state.sN = state.sMy = state.sMz = state.sF4 = 1.0;
    if (!forces || !state.section) return;
    double v[SECTION_VALUE_SIZE];
    Calc_Querschnitt_Values(state.section, SELECT_ALL_GROUPS, 3, v);
    const double A = v[0], yc = v[1], zc = v[2], I1 = v[6], I2 = v[7], W = v[9];
    const double hA = A > 0.0 ? 1.0 / A : 1.0;
    const double I = I1 * I1 + I2 * I2;
    const double hI = I > 0.0 ? 1.0 / std::sqrt(I) : 1.0;
    const double hW = W > 0.0 ? 1.0 / W : 1.0;
    const double N = forces[0], My = forces[1], Mz = forces[2], F4 = forces[3];
    // Moments about the centroid, so that an axial force acting there adds no bending to the sum
    // below.
    const double my = My - N * zc, mz = Mz + N * yc;
    const double val = N * N * hA + (my * my + mz * mz) * hI + F4 * F4 * hW;
    if (val > 0.0) {
        // The scaled forces, with moments about the centroid, have a square sum of 1. For N = -400
        // alone at the centroid and A = 0.15, val is 160000 / 0.15 and sN becomes 1/400 = 0.0025,
        // so N * sN = -1.
        state.sN = std::sqrt(hA / val);
        state.sMy = state.sMz = std::sqrt(hI / val);
        state.sF4 = std::sqrt(hW / val);
    }
}

int Section_Capacity_Scales(Querschnitt* section, const double* forces, double factor, double* scales,
                            double* yR, double* zR) {
    if (!section || !forces || !scales) return 0;
    // The shared reference point is set aside and put back before the return; the one found here
    // goes out through yR and zR alone.
    const double keep_y = state.yR, keep_z = state.zR;
    state.yR = state.zR = 0.0;
    const double N = forces[0], My = forces[1], Mz = forces[2], F4 = forces[3];
    double SN = std::fabs(N), SF4 = std::fabs(F4), yr = 0.0, zr = 0.0;
    double r[8];
    // The path of limit strains ends in pure compression at d = 0 and in pure tension at d = 33.
    // Without an axial force the compression end is used.
    const double axial[2] = {0.0, N > 0.0 ? 33.0 : 0.0};
    if (Calc_Section_At_Domain(section, axial, factor, r)) {
        // Finds the point about which the axial capacity has no moment. For r = (-1000, 20, -50),
        // yr is -0.05 and zr is -0.02: 20 - 0.02 * 1000 = 0 and -50 + 0.05 * 1000 = 0. When the
        // axial force is negligible beside the moments the quotient would be meaningless, and the
        // origin stays.
        if (std::fabs(r[0]) > 1e-6 * std::hypot(r[1], r[2])) {
            yr = -r[2] / r[0];
            zr = r[1] / r[0];
        }
        SN = std::max(SN, std::fabs(r[0]));
        SF4 = std::max(SF4, std::fabs(r[3]));
    }
    if (Fourth_Variable_Active(section)) {
        double plane[4] = {0.0, 0.0, 0.0, F4 >= 0.0 ? -10.0 : 10.0};
        double u[3];
        // Brings the trial value 10 to the limit: a utilisation of 4 turns -10 into -2.5. Without
        // a usable utilisation the trial value stays.
        if (Querschnitt_Strain_Utilisation(section, plane, u) && u[2] > 0.0) plane[3] /= u[2];
        if (Calc_Section_Kernel_At(section, plane, factor, r)) SF4 = std::max(SF4, std::fabs(r[3]));
    }
    const double myp = My - zr * N, mzp = Mz + yr * N;
    double SMy = std::fabs(myp), SMz = std::fabs(mzp);
    // The sign of the moment picks the direction that produces it: a positive My belongs to theta
    // = pi/2, a negative Mz to theta = 0. Limit_Surface_Start_Value uses the same assignment.
    const double bend_y[2] = {myp < 0.0 ? -PI / 2.0 : PI / 2.0, 12.0};
    if (Calc_Section_At_Domain(section, bend_y, factor, r)) SMy = std::max(SMy, std::fabs(r[1] - zr * r[0]));
    const double bend_z[2] = {mzp < 0.0 ? 0.0 : PI, 12.0};
    if (Calc_Section_At_Domain(section, bend_z, factor, r)) SMz = std::max(SMz, std::fabs(r[2] + yr * r[0]));
    // Each scale is at least the size of the given force, moments taken about the new point. Where
    // an evaluation failed, the force alone remains, which may be 0.
    scales[0] = SN;
    scales[1] = SMy;
    scales[2] = SMz;
    scales[3] = SF4;
    if (yR) *yR = yr;
    if (zR) *zR = zr;
    state.yR = keep_y;
    state.zR = keep_z;
    return 1;
}

// ---------------------------------------------------------------- basis and residual

void Build_Target_Basis(const double* target) {
    const double zero[4] = {0, 0, 0, 0};
    const double* t = target ? target : (state.target ? state.target : zero);
    const double len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2] + t[3] * t[3]);
    double* u0 = state.u0;
    // A zero target has no direction, so the first axis stands in and the basis stays well
    // defined.
    for (int k = 0; k < 4; k++) u0[k] = len > 0.0 ? t[k] / len : (k == 0 ? 1.0 : 0.0);
    double c[4];
    // The squared length that axis k keeps once its part along u0 is removed. The axis with the
    // smallest rest is left out, since it is closest to u0 and would give the worst basis vector.
    for (int k = 0; k < 4; k++) c[k] = std::fabs(1.0 - u0[k] * u0[k]);
    int excluded = 2;
    if (c[3] <= c[excluded]) excluded = 3;
    if (c[1] < c[excluded]) excluded = 1;
    if (c[0] < c[excluded]) excluded = 0;
    double* basis[3] = {state.b1, state.b2, state.b3};
    int built = 0;
    for (int k = 0; k < 4; k++) {
        if (k == excluded) continue;
        double* b = basis[built];
        // Removes the part along u0, then the parts along the vectors already built. For the
        // target (0, 3, 4, 0), u0 is (0, 0.6, 0.8, 0) and axis 2 is left out: b1 is axis 0, b2 is
        // (0, 0.8, -0.6, 0) and b3 is axis 3. With no fourth force, b1 and b2 thus span the plane
        // across (N, My, Mz), which Direction_Residual relies on.
        for (int i = 0; i < 4; i++) b[i] = (i == k ? 1.0 : 0.0) - u0[k] * u0[i];
        for (int j = 0; j < built; j++) {
            const double* p = basis[j];
            double proj = 0.0;
            for (int i = 0; i < 4; i++) proj += b[i] * p[i];
            for (int i = 0; i < 4; i++) b[i] -= proj * p[i];
        }
        double n = 0.0;
        for (int i = 0; i < 4; i++) n += b[i] * b[i];
        n = std::sqrt(n);
        for (int i = 0; i < 4; i++) b[i] = n > 0.0 ? b[i] / n : (i == k ? 1.0 : 0.0);
        built++;
    }
    state.basis_built = 1;
}

void Direction_Residual(const double* limit_point, double* forces, double* residual) {
    if (!forces || !residual) return;
    const double N = forces[0];
    forces[1] -= state.zR * N;
    forces[2] += state.yR * N;
    const double n2 = forces[0] * forces[0] + forces[1] * forces[1] + forces[2] * forces[2];
    if (n2 > 0.0) {
        const double n = std::sqrt(n2);
        for (int i = 0; i < 3; i++) forces[i] /= n;
    } else {
        // Without any resultant the side of the path decides: tension from d = 16 upwards,
        // otherwise compression. Without a limit point d counts as 0, so compression is taken.
        const double d = limit_point ? limit_point[1] : 0.0;
        forces[0] = d >= 16.0 ? 1.0 : -1.0;
        forces[1] = forces[2] = 0.0;
    }
    // Both components vanish when the forces are parallel to the target, but also when they point
    // the opposite way; the sign has to be checked elsewhere.
    residual[0] = dot3(state.b1, forces);
    residual[1] = dot3(state.b2, forces);
}

// ---------------------------------------------------------------- counters

int Set_Evaluation_Counting(int on) {
    const int previous = state.counting;
    state.counting = on;
    // The old setting is returned so that a caller can put it back after its own use.
    return previous;
}

void Get_Evaluation_Counters(int* residuals, int* jacobians) {
    if (residuals) *residuals = state.residual_evaluations;
    if (jacobians) *jacobians = state.jacobian_evaluations;
}

void Reset_Evaluation_Counters(void) { state.residual_evaluations = state.jacobian_evaluations = 0; }

// ---------------------------------------------------------------- safety factor

int Design_Safety_Factor(Querschnitt* section, const double* strain_state, double gamma, double* gamma_out,
                         double* extremes) {
    if (!section || !strain_state) {
        if (gamma_out) *gamma_out = gamma;
        return 0;
    }
    int ok = 1;
    double g = gamma;
    // A positive gamma is fixed and passed on; the strains are then computed only if the caller
    // wants them. Zero or a negative gamma asks for the factor to be derived from the steel
    // strain.
    if (gamma > 0.0) {
        if (extremes) ok = Querschnitt_Strain_Extremes(section, strain_state, extremes);
    } else {
        double local[STRAIN_EXTREMES_SIZE];
        double* e = extremes ? extremes : local;
        ok = Querschnitt_Strain_Extremes(section, strain_state, e);
        const double steel = e[4];
        // The factor falls in a straight line from 2.1 at strain 0 to 1.75 at strain 3 and is
        // constant outside: 1.5 gives 2.1 - 0.175 = 1.925, and a negative strain gives 2.1.
        const double product = 0.11666666666666665 * steel;
        if (steel > 3.000000000000001) g = 1.75;
        else g = product < 0.0 ? 2.1 : 2.1 - product;
    }
    if (gamma_out) *gamma_out = g;
    return ok;
}

// ---------------------------------------------------------------- limit state on the surface

void Limit_Surface_Equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    if (!request || !x || !f) return;
    const double d = x[0], theta = x[1];
    // Built on first use in a solve, because surface_solve clears the flag and the target may have
    // changed since the last one.
    if ((*request == 1 || *request == 2) && !state.basis_built) Build_Target_Basis(nullptr);
    if (*request == 1) {
        if (!surface_residual(d, theta, f)) {
            f[0] = f[1] = 0.0;
            return;
        }
        // Setting the request to -1 ends the solve as successful; Limit_State_On_Surface looks for
        // this value in the solver's status.
        if (f[0] * f[0] + f[1] * f[1] <= state.squared_tolerance) *request = -1;
    } else if (*request == 2) {
        if (!jacobian) return;
        if (state.counting) state.jacobian_evaluations++;
        // Stored by columns: the first holds the derivatives by d, the second, from ldfjac on,
        // those by theta. Columns not reached because an evaluation failed stay zero.
        jacobian[0] = jacobian[1] = jacobian[ldfjac] = jacobian[ldfjac + 1] = 0.0;
        double a[2], b[2];
        if (!surface_residual(d, theta, a) || !surface_residual(d - 0.001, theta, b)) return;
        // A backward difference over 0.001, hence the factor 1000; at d = 33 it stays on the path.
        // The one by theta is central over 0.002, hence 500.
        jacobian[0] = (a[0] - b[0]) * 1000.0;
        jacobian[1] = (a[1] - b[1]) * 1000.0;
        if (!surface_residual(d, theta + 0.001, a) || !surface_residual(d, theta - 0.001, b)) return;
        jacobian[ldfjac] = (a[0] - b[0]) * 500.0;
        jacobian[ldfjac + 1] = (a[1] - b[1]) * 500.0;
    } else if (*request == 3) {
        // At most 0.35 rad in theta and 2 in d, less near the two ends of the path.
        double s = 2.0;
        // Here f holds the step the solver proposes. Within 3 of either end the limit for d
        // shrinks to half the distance, but not below 0.5 on the path: at d = 31 the distance is 2
        // and the limit 1.
        if (d >= 30.0 || d <= 3.0) {
            const double dd = d >= 30.0 ? 33.0 - d : d;
            if (std::fabs(dd) < 1.0) s = 0.5;
            else if (std::fabs(dd) < 4.0) s = dd / 2.0;
        }
        // Both parts are measured against their limits together and shortened by one factor, so
        // the direction of the step is kept. At d = 16 a step (4, 0) gives q = 4 and becomes (2,
        // 0).
        const double q = (f[0] / s) * (f[0] / s) + (2.857142857142857 * f[1]) * (2.857142857142857 * f[1]);
        if (q > 1.0000000000000002) {
            const double r = std::sqrt(q);
            f[0] /= r;
            f[1] /= r;
        }
    }
}

int Limit_Surface_Start_Value(Querschnitt* section, const double* forces, double* start, double factor, double yR,
                              double zR) {
    if (!section || !forces || !start) return 0;
    const double keep_y = state.yR, keep_z = state.zR;
    // probe reads the reference point from the shared state, so the arguments are put there for
    // the duration of the call.
    state.yR = yR;
    state.zR = zR;
    const double N = forces[0], My = forces[1], Mz = forces[2];
    const double myp = My - zR * N, mzp = Mz + yR * N, m = std::hypot(myp, mzp);
    double d0 = 16.0, theta0 = 0.0;
    if (N != 0.0 || m != 0.0) {
        const double phi = std::atan2(N, m);
        // Maps the angle between axial force and moment onto the path: pure compression gives 16 -
        // 15 = 1, pure bending 16. From 0.4189 rad on the tension side the line has reached 20 and
        // is held there.
        d0 = 16.0 + 9.549296585513721 * phi;
        if (phi > 0.41887902047863906) d0 = 20.0;
        if (phi < -1.5707963267948966) d0 = 1.0;
        const double ta = mzp < 0.0 ? 0.0 : PI, tb = myp < 0.0 ? -PI / 2.0 : PI / 2.0;
        double a1 = 1.0, a2 = 0.0, b1 = 0.0, b2 = 1.0;
        // The two probes give the moment pairs per unit curvature about the two axes. One that
        // fails is replaced by a unit column, so the system below can usually still be solved.
        if (!probe(section, ta, d0, factor, std::cos(ta), &a1, &a2)) a1 = 1.0, a2 = 0.0;
        if (!probe(section, tb, d0, factor, std::sin(tb), &b1, &b2)) b1 = 0.0, b2 = 1.0;
        const double D = a1 * b2 - a2 * b1;
        if (D == 0.0) {
            if (m != 0.0) theta0 = std::atan2(mzp, myp) + PI / 2.0;
        } else {
            // Solves c1 * a + c2 * b = (myp, mzp); the curvature parts give the direction. With a
            // = (0, -50), b = (80, 0) and moments (40, -25), D is 4000, c1 and c2 are both 0.5 and
            // theta0 is pi/4.
            const double c1 = (b2 * myp - b1 * mzp) / D, c2 = (a1 * mzp - a2 * myp) / D;
            theta0 = (c1 == 0.0 && c2 == 0.0) ? 0.0 : std::atan2(c2, c1);
        }
    }
    const double c0 = agreement(section, forces, theta0, d0, factor);
    // A cosine below 0.5 means more than 60 degrees between forces and resultants. The position is
    // then moved in steps of 0.5, at the same theta, towards the better neighbour.
    if (c0 < 0.5) {
        const double s = N > 0.0 ? 0.5 : -0.5;
        // -3 marks a neighbour outside the path and ranks below the -2 of a failed evaluation.
        double cp = -3.0, cm = -3.0;
        if (d0 + s >= 0.0 && d0 + s <= 33.0) cp = agreement(section, forces, theta0, d0 + s, factor);
        if (d0 - s >= 0.0 && d0 - s <= 33.0) cm = agreement(section, forces, theta0, d0 - s, factor);
        const double step = cp >= cm ? s : -s;
        double best = std::max(cp, cm);
        if (best > c0) {
            double d = d0 + step;
            for (;;) {
                const double next = d + step;
                if (next < 0.0 || next > 33.0) break;
                const double c = agreement(section, forces, theta0, next, factor);
                // Written as a negation so that a cosine that is not a number also ends the
                // search.
                if (!(c > best)) break;
                best = c;
                d = next;
            }
            d0 = d;
        }
    }
    start[0] = theta0;
    start[1] = d0;
    state.yR = keep_y;
    state.zR = keep_z;
    return 1;
}

namespace {

// One Powell solve of the surface equations from (d, theta) in x; the solver's status.
int surface_solve(double* x, double* f, double tolerance, int limit, int* iterations) {
    double jac[4] = {0, 0, 0, 0}, work[15];
    int info = 0, it = 0;
    // Forces a new basis for the current target; an old one would measure the residual against
    // another direction.
    state.basis_built = 0;
    // The solver's own tolerance is a thousandth of the residual tolerance, so the test in
    // Limit_Surface_Equations can end the solve first.
    Solve_Nonlinear_System(Limit_Surface_Equations, 2, x, f, jac, 2, 0.001 * tolerance, &limit, &info, work, 15, &it);
    *iterations += it;
    return info;
}

// Restart points of a solve that stalled: the points of a grid over the surface (24 directions,
// positions 1 to 31) whose resultants point closest to the forces, best first. The grid costs
// 384 evaluations, a few solver iterations, and is made only after a stall.
int surface_restarts(double* starts, int most) {
    struct Candidate {
        double residual, d, theta;
    } best[16];
    int count = 0;
    // The loops cover 48 directions 7.5 degrees apart and 32 positions from 0.5 to 31.5.
    for (int k = 0; k < 48; k++) {
        const double theta = PI * k / 24.0;
        for (int j = 0; j < 32; j++) {
            const double d = 0.5 + 1.0 * j;
            double f[2];
            if (!surface_residual(d, theta, f)) continue;
            // The residual's components along b1 and b2 are 0 also for the opposite direction:
            // only points on the forces' side count.
            const double point[2] = {theta, d};
            double r[8];
            // Evaluated a second time because surface_residual has reduced its resultants to a
            // residual, from which the side can no longer be told.
            if (!Calc_Section_At_Domain(state.section, point, state.reinforcement_factor, r)) continue;
            const double my = r[1] - state.zR * r[0], mz = r[2] + state.yR * r[0];
            if (state.target[0] * r[0] + state.target[1] * my + state.target[2] * mz <= 0.0) continue;
            const Candidate c{std::hypot(f[0], f[1]), d, theta};
            // Sorted insertion into a list of at most most entries, which must not exceed the 16
            // of the array. In a full list of two with 0.1 and 0.4, a new 0.2 pushes out the 0.4
            // and takes its place.
            int at = count < most ? count++ : most;
            while (at > 0 && best[at - 1].residual > c.residual) {
                if (at < most) best[at] = best[at - 1];
                at--;
            }
            if (at < most) best[at] = c;
        }
    }
    for (int i = 0; i < count; i++) starts[2 * i] = best[i].d, starts[2 * i + 1] = best[i].theta;
    return count;
}

} // namespace

int Limit_State_On_Surface(Querschnitt* section, const double* forces, const CapacitySolverOptions* options,
                           double factor, double yR, double zR, SurfacePointResult* result, int flags) {
    if (!section || !forces || !result) return 0;
    const double tolerance = options ? options->tolerance : 1e-4;
    const int limit = options ? options->iteration_limit : 100;
    // Static because the shared state points to it while the solver calls back; this is one more
    // reason why solves cannot overlap.
    static double target[4];
    std::memcpy(target, forces, sizeof(target));
    state.squared_tolerance = tolerance * tolerance;
    state.target = target;
    state.reinforcement_factor = factor;
    state.yR = yR;
    state.zR = zR;
    state.section = section;
    // The start value takes the forces about the origin and shifts them itself, so it has to come
    // before the target is shifted below.
    if (!(flags & 0x1)) {
        double start[2];
        Limit_Surface_Start_Value(section, forces, start, factor, yR, zR);
        result->theta = start[0];
        result->d = start[1];
    }
    target[1] -= zR * target[0];
    target[2] += yR * target[0];
    surface_evaluations = 0;
    double x[2] = {result->d, result->theta}, f[2] = {0, 0};
    int iterations = 0;
    int info = surface_solve(x, f, tolerance, limit, &iterations);
    if (info != -1) {
        // The path of the ultimate states has kinks where the extreme fibre of the section
        // changes (the corners of a polygon) and flat stretches where every bar has yielded; a
        // solve that stalls there starts again from the grid points closest to the forces.
        double starts[2 * 16];
        const int n = surface_restarts(starts, 16);
        for (int i = 0; i < n && info != -1; i++) {
            double y[2] = {starts[2 * i], starts[2 * i + 1]}, g[2] = {0, 0};
            const int again = surface_solve(y, g, tolerance, limit, &iterations);
            // A restart replaces the result if it solved the equations or came closer, so without
            // a solution the best attempt is reported.
            if (again == -1 || std::hypot(g[0], g[1]) < std::hypot(f[0], f[1])) {
                info = again;
                x[0] = y[0], x[1] = y[1], f[0] = g[0], f[1] = g[1];
            }
        }
    }
    result->status = info + 1;
    result->d = x[0];
    double theta = std::fmod(x[1], 2.0 * PI);
    if (theta < 0.0) theta += 2.0 * PI;
    result->theta = theta;
    const double point[2] = {theta, x[0]};
    // Evaluated afresh because the solve leaves only residuals behind. If this fails, the zeros
    // remain as forces.
    double r[8] = {};
    Calc_Section_At_Domain(section, point, factor, r);
    std::memcpy(result->forces, r, sizeof(result->forces));
    const double FF = dot3(forces, forces), FR = dot3(forces, r);
    // The limit forces projected onto the given ones, both about the origin: -250 against -100
    // gives 25000 / 10000 = 2.5. Zero forces meet the condition with 0 >= 0 and give 1e10 instead
    // of a division by zero.
    result->load_factor = std::fabs(FR) >= 1e10 * FF ? 1e10 : FR / FF;
    result->residual = std::hypot(f[0], f[1]);
    result->evaluations = surface_evaluations;
    // The section belongs to the caller, so no pointer to it is kept after the solve.
    state.target = nullptr;
    state.section = nullptr;
    return info == -1 ? 1 : 0;
}

int Limit_State_On_Surface_Scaled(Querschnitt* section, const double* forces, double factor,
                                  const CapacitySolverOptions* options, SurfacePointResult* result, int flags) {
    if (!section || !forces || !result) return 0;
    double S[4], yR = 0.0, zR = 0.0;
    Section_Capacity_Scales(section, forces, factor, S, &yR, &zR);
    const double t = 0.001 * std::sqrt(S[0] * S[0] + S[1] * S[1] + S[2] * S[2] + S[3] * S[3]);
    const double F = std::sqrt(forces[0] * forces[0] + forces[1] * forces[1] + forces[2] * forces[2] +
                               forces[3] * forces[3]);
    double mu = 1.0;
    // Forces below a thousandth of the capacity are raised to that size: with a capacity norm of
    // 2000, t is 2 and a force norm of 0.5 gives mu = 4. The cap of 1e6 also covers zero forces,
    // where the quotient would divide by zero.
    if (t > F) mu = F * 1e6 <= t ? 1e6 : t / F;
    double scaled[4];
    for (int i = 0; i < 4; i++) scaled[i] = forces[i] * mu;
    result->status = 1;
    const int ok = Limit_State_On_Surface(section, scaled, options, factor, yR, zR, result, flags);
    // The solve saw forces mu times larger, so its factor is mu times too small for the given
    // ones. The limit forces need no such change.
    result->load_factor *= mu;
    return ok;
}
