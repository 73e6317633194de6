// Limit state by strain-plane search and the section limit-state solver.
#include "vemoextr/sections/xdarlimit.h"

#include "vemoextr/sections/nlsolve.h"
#include "vemoextr/sections/xdarstrain.h"

#include <cmath>
#include <cstring>

namespace {

double plane_target[4];
int plane_evaluations = 0;

double dot4(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3]; }

// Direction residuals of the strain state s: R' (moved to the reference point), its unit
// vector and its length; the utilisation residual u* - u.
struct PlaneEval {
    double unit[4];
    double length; // |R'|, 1 when R' is 0
    double f[4];
};

bool utilisation_at(const double* x, int n, double* u) {
    double s[4];
    Strain_State_From_Vector(x, n, s);
    return Strain_State_Utilisation(Capacity_Analysis_State()->section, s, u);
}

void plane_residuals(const double* x, int n, const double* r, PlaneEval* e) {
    const CapacityAnalysisState* st = Capacity_Analysis_State();
    const double moved[4] = {r[0], r[1] - st->zR * r[0], r[2] + st->yR * r[0], n == 4 ? r[3] : 0.0};
    double len = std::sqrt(dot4(moved, moved));
    if (len > 0.0) {
        for (int i = 0; i < 4; i++) e->unit[i] = moved[i] / len;
    } else {
        e->unit[0] = -x[0] < 0.0 ? -1.0 : 1.0;
        e->unit[1] = e->unit[2] = e->unit[3] = 0.0;
        len = 1.0;
    }
    e->length = len;
    const double* b[3] = {st->b1, st->b2, st->b3};
    for (int i = 0; i < n - 1; i++) {
        double v = 0.0;
        for (int k = 0; k < n; k++) v += b[i][k] * e->unit[k];
        e->f[i] = v;
    }
    double u = 0.0;
    if (!utilisation_at(x, n, &u)) u = st->target_utilisation;
    e->f[n - 1] = st->target_utilisation - u;
}

void limit_plane_equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    CapacityAnalysisState* st = Capacity_Analysis_State();
    if (!request || !x || !f || !st->section) return;
    if (*request != 1 && *request != 2) return; // the dogleg step stays as it is
    if (!st->basis_built) Build_Target_Basis(st->target);
    double s[4];
    Strain_State_From_Vector(x, n, s);
    plane_evaluations++;
    if (st->counting) st->residual_evaluations++;
    if (*request == 1) {
        double r[8] = {};
        Calc_Section_Kernel_At(st->section, s, st->reinforcement_factor, r);
        PlaneEval e;
        plane_residuals(x, n, r, &e);
        double sum = 0.0;
        for (int i = 0; i < n; i++) {
            f[i] = e.f[i];
            sum += f[i] * f[i];
        }
        if (sum <= st->squared_tolerance) *request = -1;
        return;
    }
    if (!jacobian) return;
    if (st->counting) st->jacobian_evaluations++;
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) jacobian[j * ldfjac + i] = 0.0;
    double r[RESULTANT_SIZE];
    if (!Calc_Section_Full(st->section, s, st->reinforcement_factor, r)) return;
    PlaneEval e;
    plane_residuals(x, n, r, &e);
    const double* b[3] = {st->b1, st->b2, st->b3};
    for (int j = 0; j < n; j++) {
        const double* t = r + 4 + 4 * j;
        const double k[4] = {t[0], t[1] - st->zR * t[0], t[2] + st->yR * t[0], n == 4 ? t[3] : 0.0};
        const double sign = j == 0 ? -1.0 : 1.0;
        double uk = 0.0;
        for (int c = 0; c < n; c++) uk += e.unit[c] * k[c];
        for (int i = 0; i < n - 1; i++) {
            double bk = 0.0;
            for (int c = 0; c < n; c++) bk += b[i][c] * k[c];
            jacobian[j * ldfjac + i] = sign * (bk - e.f[i] * uk) / e.length;
        }
        double xm[4], xp[4];
        std::memcpy(xm, x, sizeof(double) * n);
        std::memcpy(xp, x, sizeof(double) * n);
        xm[j] -= 0.001;
        xp[j] += 0.001;
        double um = 0.0, up = 0.0;
        if (!utilisation_at(xm, n, &um)) um = st->target_utilisation;
        if (!utilisation_at(xp, n, &up)) up = st->target_utilisation;
        jacobian[j * ldfjac + n - 1] = (um - up) * 500.0;
    }
}

void scale_state(const double* s, double g, double* out) {
    out[0] = s[0];
    out[1] = g * s[1];
    out[2] = g * s[2];
    out[3] = g * s[3];
}

// Start value of omega for four variables: the least-squares combination of a pure group-plane
// state and the current state, scaled to the target utilisation, closest to the forces.
void adjust_omega(Querschnitt* section, const double* F, double factor, double ut, double* state) {
    double W[4] = {0.0, 0.0, 0.0, F[3] > 0.0 ? -10.0 : 10.0};
    double uW = 0.0;
    if (Strain_State_Utilisation(section, W, &uW) && uW > 0.0) W[3] *= ut / uW;
    double GW[8] = {};
    Calc_Section_Kernel_At(section, W, factor, GW);
    for (int pass = 0; pass < 10; pass++) {
        double u = 0.0;
        if (!Strain_State_Utilisation(section, state, &u) || u <= 0.0) break;
        double P[4], GP[8] = {};
        scale_state(state, ut / u, P);
        Calc_Section_Kernel_At(section, P, factor, GP);
        const double a = dot4(GW, GW), b = dot4(GW, GP), c = dot4(GP, GP), p = dot4(F, GW), q = dot4(F, GP);
        const double D = a * c - b * b;
        if (D == 0.0) break;
        const double aW = (c * p - b * q) / D, aP = (a * q - b * p) / D;
        double sw[4], sp[4];
        scale_state(W, aW, sw);
        scale_state(P, aP, sp);
        Add_Polar_Planes(sw, sp, state);
        std::memcpy(W, P, sizeof(W));
        std::memcpy(GW, GP, sizeof(GW));
    }
}

void set_state(LimitStateResult* r, const double* s) {
    r->theta = s[0];
    r->e0 = s[1];
    r->kappa = s[2];
    r->omega = s[3];
}

void get_state(const LimitStateResult* r, double* s) {
    s[0] = r->theta;
    s[1] = r->e0;
    s[2] = r->kappa;
    s[3] = r->omega;
}

// One point of the bracketing: multiplier, utilisation and strain state; zeta -1 when unknown.
struct BracketPoint {
    double zeta = -1.0, u = -1.0;
    double state[4] = {0, 0, 0, 0};
    double residual = 0.0;
    int iterations = 0;
};

} // namespace

double Load_Factor_Of(const double* F, const double* R) {
    const double FF = dot4(F, F), FR = dot4(F, R);
    if (std::fabs(FR) >= 1e10 * FF) return FF == 0.0 && FR == 0.0 ? 0.0 : 1e10;
    return FR / FF;
}

bool Strain_State_Utilisation(Querschnitt* section, const double* s, double* u) {
    double out[3];
    if (!Querschnitt_Strain_Utilisation(section, s, out)) return false;
    *u = out[2];
    return true;
}

void Limit_Plane_Equations_3(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    limit_plane_equations(3, x, f, jacobian, ldfjac, request);
}

void Limit_Plane_Equations_4(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    limit_plane_equations(4, x, f, jacobian, ldfjac, request);
}

int Limit_State_By_Strain_Plane(Querschnitt* section, const double* forces, const CapacitySolverOptions* options,
                                double factor, double yR, double zR, LimitStateResult* result, int flags,
                                double target_utilisation) {
    if (!result) return 0;
    result->status = 1;
    if (!section || !forces) return 0;
    CapacityAnalysisState* st = Capacity_Analysis_State();
    const double kept_utilisation = st->target_utilisation;
    st->target_utilisation = target_utilisation;
    const int n = Fourth_Variable_Active(section) ? 4 : 3;
    const double tolerance = options ? options->tolerance : 1e-4;
    int limit = options ? options->iteration_limit : 100;
    st->squared_tolerance = tolerance * tolerance;
    std::memcpy(plane_target, forces, sizeof(plane_target));
    st->target = plane_target;
    st->section = section;
    st->basis_built = 0;
    st->reinforcement_factor = factor;
    st->yR = yR;
    st->zR = zR;
    double s[4];
    if (!(flags & LIMIT_START_GIVEN)) {
        s[0] = s[1] = s[2] = s[3] = 0.0;
        double start[2];
        Limit_Surface_Start_Value(section, forces, start, factor, yR, zR);
        double plane[4];
        if (Ultimate_Strain_Plane(section, start, plane)) {
            s[0] = plane[0];
            s[1] = plane[1];
            s[2] = plane[2];
        }
        if (n == 4 && forces[3] != 0.0) adjust_omega(section, forces, factor, target_utilisation, s);
        // The surface start value works on the analysis state's reference point as well.
        st->yR = yR;
        st->zR = zR;
    } else {
        get_state(result, s);
    }
    plane_target[1] -= zR * plane_target[0];
    plane_target[2] += yR * plane_target[0];
    double x[4], f[4] = {}, jac[16] = {}, work[34];
    Strain_State_To_Vector(s, 4, x);
    int info = 0, iterations = 0;
    plane_evaluations = 0;
    Solve_Nonlinear_System(n == 4 ? Limit_Plane_Equations_4 : Limit_Plane_Equations_3, n, x, f, jac, n,
                           0.001 * tolerance, &limit, &info, work, n == 4 ? 34 : 24, &iterations);
    result->status = info + 1;
    Strain_State_From_Vector(x, n, s);
    set_state(result, s);
    double r[8] = {};
    Calc_Section_Kernel_At(section, s, factor, r);
    std::memcpy(result->forces, r, sizeof(result->forces));
    result->load_factor = Load_Factor_Of(forces, r);
    double norm = 0.0;
    for (int i = 0; i < n; i++) norm += f[i] * f[i];
    result->residual = std::sqrt(norm);
    result->evaluations = iterations;
    result->utilisation = target_utilisation;
    st->target = nullptr;
    st->section = nullptr;
    st->target_utilisation = kept_utilisation;
    return info == -1 ? 1 : 0;
}

int Section_Limit_State_Solver(Querschnitt* section, const double* forces, double factor,
                               const CapacitySolverOptions* options, LimitStateResult* result, int flags,
                               double ut) {
    if (!section || !forces || !result) return 0;
    CapacityAnalysisState* st = Capacity_Analysis_State();
    result->load_factor = -1.0;
    double S[4] = {}, yR = 0.0, zR = 0.0;
    Section_Capacity_Scales(section, forces, factor, S, &yR, &zR);
    // Forces far below the capacity are scaled up so that the solvers' tolerances fit.
    double F[4];
    std::memcpy(F, forces, sizeof(F));
    const double t = 0.001 * std::sqrt(dot4(S, S)), nF = std::sqrt(dot4(F, F));
    double mu = 1.0;
    if (t > nF) {
        mu = nF * 1e6 <= t ? 1e6 : t / nF;
        if (mu != 1.0)
            for (double& v : F) v *= mu;
    }
    // Strategy 1: the strain-plane search.
    const int ok1 = Limit_State_By_Strain_Plane(section, F, options, factor, yR, zR, result, flags, ut);
    int count = result->evaluations;
    if (ok1 && result->load_factor >= 0.0) {
        result->load_factor *= mu;
        result->evaluations = count;
        return 1;
    }
    double zeta = 1.0, rbound = 0.1;
    if (!ok1 && result->load_factor > 0.0 && result->residual < 0.1) {
        zeta = result->load_factor / 2.0;
        rbound = result->residual;
    }
    if (flags & LIMIT_NO_FALLBACK) {
        // A state opposite to the forces (negative lambda) is no limit state of them.
        result->evaluations = count;
        result->load_factor *= mu;
        return 0;
    }
    // A state of the surface search that carries the forces within the strain limits without
    // reaching them: kept in case the bracketing finds none (a law whose resultant does not
    // change with the plane, such as the rigid-plastic block under compression, has no unique
    // limit plane, and its strain states for given forces cannot be solved).
    bool inside = false;
    LimitStateResult inside_state{};
    if (!(flags & LIMIT_SKIP_SURFACE)) {
        // Strategy 2: the search on the ultimate-strain surface.
        const double kept = st->target_utilisation;
        st->target_utilisation = ut;
        SurfacePointResult surface{};
        surface.status = 1;
        const int ok2 = Limit_State_On_Surface(section, F, options, factor, yR, zR, &surface, flags & ~0x1);
        st->target_utilisation = kept;
        count += surface.evaluations;
        if (ok2 && surface.load_factor >= 0.0) {
            const double point[2] = {surface.theta, surface.d};
            double plane[4], u2 = 0.0;
            if (Ultimate_Strain_Plane(section, point, plane) && Strain_State_Utilisation(section, plane, &u2) &&
                std::fabs(u2 - ut) <= 0.001) {
                set_state(result, plane);
                std::memcpy(result->forces, surface.forces, sizeof(result->forces));
                result->residual = surface.residual;
                result->load_factor = mu * surface.load_factor;
                result->utilisation = u2;
                result->status = surface.status;
                result->evaluations = count;
                return 1;
            }
            if (u2 > 0.0 && u2 < ut && surface.load_factor > 0.0 && surface.residual <= 0.001) {
                inside = true;
                set_state(&inside_state, plane);
                std::memcpy(inside_state.forces, surface.forces, sizeof(inside_state.forces));
                inside_state.residual = surface.residual;
                inside_state.load_factor = mu * surface.load_factor;
                inside_state.utilisation = u2;
                inside_state.status = 0;
            }
        } else if (!ok2 && surface.load_factor > 0.0 && surface.residual < rbound) {
            zeta = surface.load_factor / 2.0;
        }
    }
    // Strategy 3: bracketing of the load multiplier with the strain state for given forces.
    BracketPoint lo, hi;
    bool close = false;
    for (int pass = 0; pass < 100; pass++) {
        double trial[4];
        for (int i = 0; i < 4; i++) trial[i] = zeta * F[i];
        StrainSolution sol{};
        sol.status = 1;
        int sflags = 0;
        if (lo.zeta >= 0.0 && hi.zeta >= 0.0) {
            const double tt = (zeta - lo.zeta) / (hi.zeta - lo.zeta);
            double s[4];
            Interpolate_Strain_State(lo.state, hi.state, tt, s);
            sol.theta = s[0], sol.e0 = s[1], sol.kappa = s[2], sol.omega = s[3];
            sflags = 1;
        } else if (lo.zeta > 0.0 || hi.zeta > 0.0) {
            const BracketPoint& p = lo.zeta > 0.0 ? lo : hi;
            double s[4];
            scale_state(p.state, zeta / p.zeta, s);
            sol.theta = s[0], sol.e0 = s[1], sol.kappa = s[2], sol.omega = s[3];
            sflags = 1;
        }
        const int solved = Solve_Strain_For_Forces(section, trial, factor, options, &sol, sflags);
        count += sol.iterations;
        if (!solved) {
            zeta = lo.zeta >= 0.0 ? 0.25 * zeta + 0.75 * lo.zeta : 0.25 * zeta;
            continue;
        }
        const double s[4] = {sol.theta, sol.e0, sol.kappa, sol.omega};
        double u = 0.0;
        if (Strain_State_Utilisation(section, s, &u)) {
            close = close || std::fabs(ut - u) <= 3.0 * ut;
            BracketPoint& p = u <= ut ? lo : hi;
            p.zeta = zeta;
            p.u = u;
            std::memcpy(p.state, s, sizeof(p.state));
            p.residual = sol.residual;
            p.iterations = sol.iterations;
        }
        if (close) {
            set_state(result, s);
            const int again =
                Limit_State_By_Strain_Plane(section, F, options, factor, yR, zR, result, flags | LIMIT_START_GIVEN, ut);
            if (again && result->load_factor >= 0.0) {
                result->evaluations += count;
                result->load_factor *= mu;
                return 1;
            }
        }
        const double zp = zeta;
        if (hi.zeta < 0.0) {
            if (lo.zeta < 0.0) zeta = 2.0 * zp;
            else {
                zeta = lo.zeta * ut / lo.u;
                if (!(zeta > zp)) zeta = 1.25 * zp;
            }
        } else if (lo.zeta < 0.0) {
            zeta = hi.zeta * ut / hi.u;
            if (!(zeta < zp)) zeta = 0.75 * zp;
        } else {
            if (hi.zeta - lo.zeta < 0.01 * lo.zeta || ut - lo.u < 0.01 * ut) break;
            const double tt = (ut - lo.u) / (hi.u - lo.u);
            zeta = tt * hi.zeta + (1.0 - tt) * lo.zeta;
        }
    }
    if (lo.zeta < 0.0) {
        if (inside) {
            *result = inside_state;
            result->evaluations = count;
            return 1;
        }
        result->evaluations = count;
        result->load_factor *= mu;
        return 0;
    }
    set_state(result, lo.state);
    double r[8] = {};
    Calc_Section_Kernel_At(section, lo.state, factor, r);
    std::memcpy(result->forces, r, sizeof(result->forces));
    result->load_factor = mu * (dot4(F, F) == 0.0 ? 0.0 : Load_Factor_Of(F, r));
    result->residual = lo.residual;
    result->utilisation = lo.u;
    result->status = 0;
    result->evaluations = count;
    return 1;
}

int Section_Limit_State(Querschnitt* section, const double* forces, double factor,
                        const CapacitySolverOptions* options, LimitStateResult* result, int flags) {
    return Section_Limit_State_Solver(section, forces, factor, options, result, flags, 1.0);
}

int Section_Limit_State_At_Normal_Force(Querschnitt* section, const double* forces, double factor,
                                        const CapacitySolverOptions* options, LimitStateResult* result) {
    if (!section || !forces || !result) return 0;
    result->load_factor = -1.0;
    const double moments = forces[1] * forces[1] + forces[2] * forces[2] + forces[3] * forces[3];
    if (!(moments > 0.0) || !std::isfinite(forces[0])) return 0;
    int count = 0;
    // The strain state that carries N with the other forces times lambda, and its utilisation;
    // false when none exists within the strain limits.
    auto carries = [&](double lambda, StrainSolution* sol, double* u, int flags) {
        const double F[4] = {forces[0], lambda * forces[1], lambda * forces[2], lambda * forces[3]};
        sol->status = 1;
        const int solved = Solve_Strain_For_Forces(section, F, factor, options, sol, flags);
        count += sol->iterations;
        const double s[4] = {sol->theta, sol->e0, sol->kappa, sol->omega};
        return solved && Strain_State_Utilisation(section, s, u) && *u <= 1.0;
    };
    StrainSolution lo{}, trial{};
    double ulo = 0.0, u = 0.0;
    if (!carries(0.0, &lo, &ulo, 0)) return 0; // the normal force alone exceeds the section
    // Bracket the multiplier by doubling, then halve the bracket: the utilisation grows with
    // the moment at the given normal force.
    double a = 0.0, b = 1.0;
    for (int pass = 0; pass < 80; pass++, b *= 2.0) {
        trial = lo;
        if (!carries(b, &trial, &u, 1)) break;
        a = b, lo = trial, ulo = u;
    }
    if (b > 1e24) return 0;
    for (int pass = 0; pass < 200 && b - a > 1e-6 * b; pass++) {
        const double m = 0.5 * (a + b);
        trial = lo;
        if (carries(m, &trial, &u, 1)) a = m, lo = trial, ulo = u;
        else b = m;
    }
    const double s[4] = {lo.theta, lo.e0, lo.kappa, lo.omega};
    set_state(result, s);
    double r[8] = {};
    Calc_Section_Kernel_At(section, s, factor, r);
    std::memcpy(result->forces, r, sizeof(result->forces));
    result->load_factor = a;
    result->residual = lo.residual;
    result->utilisation = ulo;
    result->status = 0;
    result->evaluations = count;
    return a > 0.0 ? 1 : 0;
}
