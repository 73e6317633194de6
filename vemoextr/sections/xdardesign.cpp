// Reinforcement factor design of the general cross-section.
#include "vemoextr/sections/xdardesign.h"

#include "vemoextr/sections/nlsolve.h"
#include "vemoextr/sections/xdarstrain.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

double design_target[4];
int design_evaluations = 0;

double clamp_log(double x3) {
    const double* b = Capacity_Analysis_State()->design_bounds;
    return std::min(std::max(x3, b[2]), b[3]);
}

// Safety factor of a strain state: the given one, or the steel-strain factor when that is 0
// or less.
double gamma_of(Querschnitt* section, const double* s, double gamma) {
    if (gamma > 0.0) return gamma;
    double g = gamma;
    Design_Safety_Factor(section, s, gamma, &g, nullptr);
    return g;
}

double ratio_of(Querschnitt* section, const LimitStateResult& r, double gamma) {
    const double s[4] = {r.theta, r.e0, r.kappa, r.omega};
    const double g = gamma_of(section, s, gamma);
    return r.load_factor / g - 1.0;
}

// Scaled and moved resultants of the state at factor a; false when they cannot be computed.
bool scaled_at(Querschnitt* section, const double* s, double a, double* out) {
    double r[8];
    if (!Calc_Section_Kernel_At(section, s, a, r)) return false;
    Scale_Resultants(r, out);
    return true;
}

struct SearchPoint {
    double a, g;
    ReinforcementDesignResult rec;
};

// The direct solve of the strain state and ln a from the start Sn at factor an.
bool direct_solve(Querschnitt* section, const double* forces, const DesignLimits* limits,
                  const CapacitySolverOptions* options, const double* Sn, double an,
                  ReinforcementDesignResult* result) {
    CapacityAnalysisState* st = Capacity_Analysis_State();
    result->limit.status = 1;
    result->factor = an;
    result->limit.theta = Sn[0];
    result->limit.e0 = Sn[1];
    result->limit.kappa = Sn[2];
    result->limit.omega = 0.0;
    std::memcpy(design_target, forces, sizeof(design_target));
    st->target = design_target;
    st->section = section;
    st->reinforcement_factor = 1.0;
    st->design_safety_factor = limits->gamma;
    const double tolerance = options ? options->tolerance : 1e-4;
    st->squared_tolerance = options ? tolerance * tolerance : 1e-8;
    int limit = options ? options->iteration_limit : 100;
    Prepare_Scaled_Target(section, forces, design_target);
    const double s0[4] = {Sn[0], Sn[1], Sn[2], 0.0};
    double x[4], f[4] = {}, jac[16] = {}, work[34];
    Strain_State_To_Vector(s0, 3, x);
    x[3] = std::log(std::max(std::min(std::max(an, st->design_bounds[0]), st->design_bounds[1]), 1e-10));
    int info = 0, iterations = 0;
    Solve_Nonlinear_System(Design_Equations, 4, x, f, jac, 4, options ? 0.001 * tolerance : 1e-7, &limit, &info,
                           work, 34, &iterations);
    result->limit.status = info + 1;
    result->limit.residual = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
    result->factor = std::exp(clamp_log(x[3]));
    result->design_status = DESIGN_FOUND;
    double s[4];
    Strain_State_From_Vector(x, 3, s);
    result->limit.theta = s[0];
    result->limit.e0 = s[1];
    result->limit.kappa = s[2];
    result->limit.omega = 0.0;
    result->limit.evaluations = iterations;
    double r[8] = {};
    Calc_Section_Kernel_At(section, s, result->factor, r);
    std::memcpy(result->limit.forces, r, sizeof(result->limit.forces));
    const double FF = forces[0] * forces[0] + forces[1] * forces[1] + forces[2] * forces[2];
    result->limit.load_factor =
        FF == 0.0 ? 0.0 : (forces[0] * r[0] + forces[1] * r[1] + forces[2] * r[2]) / FF;
    double u = 0.0;
    result->limit.utilisation = Strain_State_Utilisation(section, s, &u) ? u : 0.0;
    st->target = nullptr;
    st->section = nullptr;
    return info == -1;
}

// Limit state at factor a from the start state in rec (flags 1), else from its own start.
bool limit_state_at(Querschnitt* section, const double* forces, double a, const CapacitySolverOptions* options,
                    LimitStateResult* rec, int* count) {
    bool ok = Section_Limit_State_Solver(section, forces, a, options, rec, LIMIT_START_GIVEN, 1.0) != 0;
    *count += rec->evaluations;
    if (!ok) {
        ok = Section_Limit_State_Solver(section, forces, a, options, rec, 0, 1.0) != 0;
        *count += rec->evaluations;
    }
    return ok;
}

} // namespace

void Design_Equations(int n, double* x, double* f, double* jacobian, int ldfjac, int* request) {
    (void)n;
    CapacityAnalysisState* st = Capacity_Analysis_State();
    if (!request || !x || !f || !st->section) return;
    if (*request != 1 && *request != 2) return;
    Querschnitt* section = st->section;
    double s[4];
    Strain_State_From_Vector(x, 3, s);
    const double x3 = clamp_log(x[3]);
    const double a = std::exp(x3);
    const double gamma = gamma_of(section, s, st->design_safety_factor);
    design_evaluations++;
    if (st->counting) st->residual_evaluations++;
    auto one_minus_u = [&](const double* xv) {
        double sv[4], u = 0.0;
        Strain_State_From_Vector(xv, 3, sv);
        return Strain_State_Utilisation(section, sv, &u) ? 1.0 - u : 0.0;
    };
    if (*request == 1) {
        double R[4];
        if (!scaled_at(section, s, a, R)) R[0] = R[1] = R[2] = R[3] = 0.0;
        double sum = 0.0;
        for (int i = 0; i < 3; i++) {
            f[i] = R[i] - gamma * st->target[i];
            sum += f[i] * f[i];
        }
        f[3] = one_minus_u(x);
        sum += f[3] * f[3];
        if (sum <= st->squared_tolerance) *request = -1;
        return;
    }
    if (!jacobian) return;
    if (st->counting) st->jacobian_evaluations++;
    for (int j = 0; j < 4; j++)
        for (int i = 0; i < 4; i++) jacobian[j * ldfjac + i] = 0.0;
    double r[RESULTANT_SIZE];
    if (!Calc_Section_Full(section, s, a, r)) return;
    const double scale[3] = {st->sN, st->sMy, st->sMz};
    for (int j = 0; j < 3; j++) {
        const double* k = r + 4 + 4 * j;
        const double moved[3] = {k[0], k[1] - st->zR * k[0], k[2] + st->yR * k[0]};
        const double sign = j == 0 ? -1.0 : 1.0;
        for (int i = 0; i < 3; i++) jacobian[j * ldfjac + i] = sign * scale[i] * moved[i];
        double xm[4], xp[4];
        std::memcpy(xm, x, sizeof(xm));
        std::memcpy(xp, x, sizeof(xp));
        xm[j] -= 0.001;
        xp[j] += 0.001;
        jacobian[j * ldfjac + 3] = (one_minus_u(xp) - one_minus_u(xm)) * 500.0;
    }
    // d R / d ln a = a dR/da, from the difference between 1.1 a and a; 0 at a bound.
    const double* b = st->design_bounds;
    if (x[3] > b[2] && x[3] < b[3]) {
        double R0[4], R1[4];
        if (scaled_at(section, s, a, R0) && scaled_at(section, s, 1.1 * a, R1))
            for (int i = 0; i < 3; i++) jacobian[3 * ldfjac + i] = 10.0 * (R1[i] - R0[i]);
    }
}

int Design_Reinforcement_Factor(Querschnitt* section, const double* forces, const DesignLimits* limits,
                                const CapacitySolverOptions* options, ReinforcementDesignResult* result) {
    if (result) result->limit.status = 1;
    if (!section || !forces || !limits || !result) return 0;
    CapacityAnalysisState* st = Capacity_Analysis_State();
    const double aLo = std::max(limits->a_min, 0.0), aHi = std::max(aLo, limits->a_max);
    st->design_bounds[0] = aLo;
    st->design_bounds[1] = aHi;
    st->design_bounds[2] = std::log(std::max(aLo, 1e-10));
    st->design_bounds[3] = std::log(std::max(aHi, 1e-10));
    const double gamma = limits->gamma;
    int count = 0;
    auto finish = [&](int32_t status, double factor) {
        result->design_status = status;
        result->factor = factor;
        result->limit.evaluations = count;
        return result->limit.status == 0 ? 1 : 0;
    };
    // Limit state at the largest factor.
    if (!Section_Limit_State_Solver(section, forces, aHi, options, &result->limit, 0, 1.0)) {
        result->design_status = DESIGN_LIMIT_FAILED;
        result->factor = aHi;
        result->limit.evaluations = 0;
        return 0;
    }
    count += result->limit.evaluations;
    const double g = ratio_of(section, result->limit, gamma);
    if (g < 0.999 - 1.0) return finish(DESIGN_NOT_REACHED, aHi);
    if (g <= 1.001 - 1.0) return finish(DESIGN_FOUND, aHi);
    // Regula falsi on the ratio, bracketed by the unreinforced state (0, -1).
    SearchPoint c{aHi, g, *result};
    SearchPoint o{0.0, -1.0, *result};
    o.rec.limit.e0 = 0.0;
    o.rec.limit.kappa = 0.0;
    double gs = -1.0, threshold = 3.0;
    for (;;) {
        const double amax = std::max(c.a, o.a), amin = std::min(c.a, o.a);
        const double delta = (amin + 1.0) * 0.001;
        const SearchPoint& upper = c.a >= o.a ? c : o;
        if (amax - amin <= delta) {
            *result = upper.rec;
            return finish(DESIGN_FOUND, upper.a);
        }
        if (amax <= aLo + delta) {
            if (amax < aLo - delta) {
                const SearchPoint P = upper;
                result->limit = P.rec.limit;
                if (limit_state_at(section, forces, aLo, options, &result->limit, &count))
                    return finish(DESIGN_MINIMUM_GOVERNS, aLo);
                *result = P.rec;
                return finish(DESIGN_MINIMUM_GOVERNS, P.a);
            }
            *result = upper.rec;
            return finish(DESIGN_MINIMUM_GOVERNS, amax);
        }
        const double t = c.g / (c.g - o.g);
        const double an = t * o.a + (1.0 - t) * c.a;
        const double so[4] = {o.rec.limit.theta, o.rec.limit.e0, o.rec.limit.kappa, 0.0};
        const double sc[4] = {c.rec.limit.theta, c.rec.limit.e0, c.rec.limit.kappa, 0.0};
        double Sn[4];
        Interpolate_Strain_State(sc, so, t, Sn);
        Sn[3] = 0.0;
        if (std::fabs(c.g - gs) < threshold) {
            const bool ok = direct_solve(section, forces, limits, options, Sn, an, result);
            count += result->limit.evaluations;
            if (ok) return finish(DESIGN_FOUND, result->factor);
            threshold /= 2.0;
        }
        result->limit.theta = Sn[0];
        result->limit.e0 = Sn[1];
        result->limit.kappa = Sn[2];
        result->limit.omega = 0.0;
        if (!limit_state_at(section, forces, an, options, &result->limit, &count))
            return finish(DESIGN_LIMIT_FAILED, an);
        const double gn = ratio_of(section, result->limit, gamma);
        if (std::fabs(gn) <= 0.001) return finish(DESIGN_FOUND, an);
        if (c.g * gn < 0.0) {
            o = c;
            gs = c.g;
        } else {
            o.g *= gn / c.g >= 1.0 ? 0.5 : 1.0 - gn / c.g;
        }
        c.a = an;
        c.g = gn;
        c.rec = *result;
        c.rec.factor = an;
    }
}
