// Strain state of the general cross-section for given forces.
#include "vemoextr/sections/xdarstrain.h"

#include "vemoextr/sections/nlsolve.h"
#include "vemoextr/sections/xdarlimit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const double PI = 3.14159265358979323846;

// Holds the scaled target that the analysis state points to during a solve; a second solve
// overwrites it.
double target_copy[4];

// Equilibrium residuals and, on request 2, their Jacobian in the solver variables.
void force_equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    // Callback of the nonlinear solver: request 1 asks for residuals, request 2 for the Jacobian.
    // It does nothing unless a solve has put its section into the analysis state.
    CapacityAnalysisState* st = Capacity_Analysis_State();
    if (!request || !x || !f || !st->section) return;
    double s[4];
    Strain_State_From_Vector(x, n, s);
    if (*request == 1) {
        if (st->counting) st->residual_evaluations++;
        double r[8], scaled[4];
        if (!Calc_Section_Kernel_At(st->section, s, st->reinforcement_factor, r)) {
            for (int i = 0; i < n; i++) f[i] = 0.0;
            return;
        }
        Scale_Resultants(r, scaled);
        double sum = 0.0;
        for (int i = 0; i < n; i++) {
            f[i] = scaled[i] - st->target[i];
            sum += f[i] * f[i];
        }
        // Request -1 ends the solve and comes back as info -1, the only outcome that
        // Solve_Strain_For_Forces counts as success. With tolerance 1e-4 the squared sum must not
        // exceed 1e-8.
        if (sum <= st->squared_tolerance) *request = -1;
    } else if (*request == 2) {
        if (!jacobian) return;
        if (st->counting) st->jacobian_evaluations++;
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) jacobian[j * ldfjac + i] = 0.0;
        double r[RESULTANT_SIZE];
        if (!Calc_Section_Full(st->section, s, st->reinforcement_factor, r)) return;
        const double scale[4] = {st->sN, st->sMy, st->sMz, st->sF4};
        for (int j = 0; j < n; j++) {
            // The derivatives follow the four resultants, four per variable. They get the same
            // shift and scale as in Scale_Resultants, or they would not match the residuals.
            const double* k = r + 4 + 4 * j;
            const double moved[4] = {k[0], k[1] - st->zR * k[0], k[2] + st->yR * k[0], k[3]};
            // The first solver variable is -e0, so its column changes sign.
            const double sign = j == 0 ? -1.0 : 1.0;
            for (int i = 0; i < n; i++) jacobian[j * ldfjac + i] = sign * scale[i] * moved[i];
        }
    }
}

} // namespace

// Without curvature the angle is undefined and set to 0. Vector (0.1, 0, -2) gives atan2 = -pi/2,
// hence theta = 3 pi/2, e0 = -0.1 and kappa = 2.
void Strain_State_From_Vector(const double* x, int n, double* s) {
    double theta = (x[1] == 0.0 && x[2] == 0.0) ? 0.0 : std::atan2(x[2], x[1]);
    theta = std::fmod(theta, 2.0 * PI);
    if (theta < 0.0) theta += 2.0 * PI;
    s[0] = theta;
    s[1] = -x[0];
    s[2] = std::sqrt(x[1] * x[1] + x[2] * x[2]);
    s[3] = n == 4 ? x[3] : 0.0;
}

void Strain_State_To_Vector(const double* s, int n, double* x) {
    x[0] = -s[1];
    x[1] = s[2] * std::cos(s[0]);
    x[2] = s[2] * std::sin(s[0]);
    if (n == 4) x[3] = s[3];
}

// Blending the angles themselves would fail at the wrap: halfway between 350 and 10 degrees with
// equal kappa, the vectors give 0 degrees and 0.985 kappa, not 180 degrees. Here theta comes
// straight from atan2 and can be negative.
void Interpolate_Strain_State(const double* a, const double* b, double t, double* out) {
    const double gy = (1.0 - t) * a[2] * std::cos(a[0]) + t * b[2] * std::cos(b[0]);
    const double gz = (1.0 - t) * a[2] * std::sin(a[0]) + t * b[2] * std::sin(b[0]);
    const double k = std::sqrt(gy * gy + gz * gz);
    out[0] = k == 0.0 ? 0.0 : std::atan2(gz, gy);
    out[1] = (1.0 - t) * a[1] + t * b[1];
    out[2] = k;
    out[3] = (1.0 - t) * a[3] + t * b[3];
}

// N = 100 and My = 50 with zR = 0.2 leave 50 - 20 = 30 before scaling. The two arrays must differ,
// because r[0] is read again after out[0] is written.
void Scale_Resultants(const double* r, double* out) {
    const CapacityAnalysisState* st = Capacity_Analysis_State();
    out[0] = st->sN * r[0];
    out[1] = st->sMy * (r[1] - st->zR * r[0]);
    out[2] = st->sMz * (r[2] + st->yR * r[0]);
    out[3] = st->sF4 * r[3];
}

// The reference point and the scales must be in place before the last call, which reads them; the
// residuals later use the same values.
void Prepare_Scaled_Target(Querschnitt* section, const double* forces, double* target) {
    CapacityAnalysisState* st = Capacity_Analysis_State();
    double v[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(section, SELECT_ALL_GROUPS, 1, v);
    st->yR = v[1];
    st->zR = v[2];
    Set_Elastic_Variable_Scales(forces);
    Scale_Resultants(forces, target);
}

void Force_Equations_3(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    force_equations(3, x, f, jacobian, ldfjac, request);
}

void Force_Equations_4(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    force_equations(4, x, f, jacobian, ldfjac, request);
}

// Without a section or forces, the result is a small uniform strain with no curvature.
void Elastic_Start_Strain_State(const double* forces, double* s) {
    if (!s) return;
    s[0] = 0.0;
    s[1] = -0.0001;
    s[2] = 0.0;
    s[3] = 0.0;
    Querschnitt* section = Capacity_Analysis_State()->section;
    if (!section || !forces) return;
    double v[SECTION_VALUE_SIZE] = {};
    Calc_Querschnitt_Values(section, SELECT_ALL_GROUPS, 2, v);
    const double A = v[0], yc = v[1], zc = v[2], I1 = v[6], I2 = v[7], alpha = v[8];
    Update_Querschnitt_State(section, 0);
    // Mean of the smallest and the largest pre-strain of the concrete and steel lines.
    bool any = false;
    double lo = 0.0, hi = 0.0;
    const int groups = Count_Querschnittsgruppen(section);
    for (int i = 0; i < groups; i++) {
        const Querschnittsgruppe* g = Get_Querschnittsgruppe(section, i);
        if (!g || !g->line) continue;
        const uint32_t kind = Line_Typ_Kind(g->line->typ);
        if (kind != 1 && kind != 2) continue;
        const double e = g->line->block[LP_EPS_V];
        if (!any) lo = hi = e;
        lo = std::min(lo, e);
        hi = std::max(hi, e);
        any = true;
    }
    // Starts near the middle of the pre-strains: 0 and 5 give m = 2.5 and an axial strain of
    // -2.5001.
    const double m = any ? 0.5 * (lo + hi) : 0.0;
    s[1] = -0.0001 - m;
    const double N = forces[0], My = forces[1], Mz = forces[2];
    // Moves the moments to the centroid, so that an eccentric normal force alone does not count as
    // bending.
    const double Myc = My - N * zc, Mzc = Mz + N * yc;
    const double hA = A > 0.0 ? 1.0 / A : 1.0, h1 = I1 > 0.0 ? 1.0 / I1 : 1.0, h2 = I2 > 0.0 ? 1.0 / I2 : 1.0;
    const double k1 = (Myc * std::cos(alpha) + Mzc * std::sin(alpha)) * h1;
    const double k2 = (Mzc * std::cos(alpha) - Myc * std::sin(alpha)) * h2;
    if (k1 == 0.0 && k2 == 0.0) return;
    // The curvature about principal axis 1 (at alpha) is a strain gradient across it.
    s[0] = std::atan2(k2, k1) + alpha + 0.5 * PI;
    // The forces set only the direction of the curvature; its size comes from the section's shape.
    // r = 0.01 gives kappa = 0.01 / 0.1 = 0.1.
    const double r = std::sqrt(I1 * I1 + I2 * I2) * hA;
    s[2] = r < 9.999999999999999e-05 ? 1.0 : 0.01 / std::sqrt(r);
    // Moves e0 to the origin so that the strain at the centroid keeps the uniform start value.
    s[1] -= s[2] * (yc * std::cos(s[0]) + zc * std::sin(s[0]));
}

int Solve_Strain_For_Forces(Querschnitt* section, const double* forces, double factor,
                            const CapacitySolverOptions* options, StrainSolution* result, int flags) {
    if (!section || !forces || !result) return 0;
    CapacityAnalysisState* st = Capacity_Analysis_State();
    const int n = Fourth_Variable_Active(section) ? 4 : 3;
    const double tolerance = options ? options->tolerance : 1e-4;
    int limit = options ? options->iteration_limit : 100;
    st->squared_tolerance = tolerance * tolerance;
    st->reinforcement_factor = factor;
    std::memcpy(target_copy, forces, sizeof(target_copy));
    st->target = target_copy;
    // Must be set before the start state is computed, because Elastic_Start_Strain_State takes its
    // section from here.
    st->section = section;
    Prepare_Scaled_Target(section, forces, target_copy);
    double s[4] = {result->theta, result->e0, result->kappa, result->omega};
    if (!(flags & 0x1)) Elastic_Start_Strain_State(forces, s);
    double x[4], f[4] = {}, jac[16] = {}, work[34];
    Strain_State_To_Vector(s, 4, x);
    int info = 0, iterations = 0;
    // The solver's own tolerance is 1000 times tighter, which leaves the stop to the residual test
    // in the callback.
    Solve_Nonlinear_System(n == 4 ? Force_Equations_4 : Force_Equations_3, n, x, f, jac, n, 0.001 * tolerance,
                           &limit, &info, work, 34, &iterations);
    Strain_State_From_Vector(x, n, s);
    result->theta = s[0];
    result->e0 = s[1];
    result->kappa = s[2];
    result->omega = s[3];
    double norm = 0.0;
    for (int i = 0; i < n; i++) norm += f[i] * f[i];
    result->residual = std::sqrt(norm);
    result->iterations = iterations;
    result->status = info + 1;
    // Clearing the section makes the force equations return at once outside a solve.
    st->section = nullptr;
    st->target = nullptr;
    return info == -1 ? 1 : 0;
}

int Solve_Strain_For_Forces_With_Retry(Querschnitt* section, const double* forces, double factor,
                                       const CapacitySolverOptions* options, StrainSolution* result, int flags) {
    if (!result) return 0;
    result->status = 1;
    if (!section || !forces) return 0;
    if (Solve_Strain_For_Forces(section, forces, factor, options, result, flags)) return 1;
    if (flags & 0x2) return 0;
    int count = result->iterations;
    LimitStateResult limit{};
    const int found = Section_Limit_State_Solver(section, forces, factor, options, &limit, 0, 1.0);
    count += limit.evaluations;
    int ok = 0;
    if (found && limit.load_factor != 0.0) {
        const double steps[4] = {8.0, 4.0, 2.0, 1.0};
        // Tries the most reduced pre-strains first: load factor 2 gives g = 1/16, 1/8, 1/4, 1/2.
        // The start is the limit state scaled by the same g, and an accepted result belongs to
        // pre-strains at that scale.
        for (double k : steps) {
            result->status = 1;
            const double g = 1.0 / (limit.load_factor * k);
            Set_Prestrain_Scale(g);
            result->theta = limit.theta;
            result->e0 = g * limit.e0;
            result->kappa = g * limit.kappa;
            result->omega = g * limit.omega;
            ok = Solve_Strain_For_Forces(section, forces, factor, options, result, 1);
            count += result->iterations;
            // Reset after each attempt, before the loop can end, so that the reduced scale does
            // not reach later calculations.
            Set_Prestrain_Scale(1.0);
            if (ok) break;
        }
    }
    result->iterations = count;
    return ok;
}
