// Ultimate-limit design search.
#include "stbnch/strain/strainlimit.h"

#include "numtools.h"
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainequal.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainlayer.h"
#include "stbnch/strain/strainmin.h"
#include "stbnch/strain/strainstep.h"
#include "stbnch/strain/strainsym.h"

#include <algorithm>
#include <cmath>

LayerDesignResult retryResult;

namespace {

int workBarCount = 2;
double ringShareCache = 0.0;
int ringBarCount = 32;
double ringDepths[STRAIN_SOLVER_MAX_LAYERS];
SteelLaw ringLaws[STRAIN_SOLVER_MAX_LAYERS];

const int RINGS_BUILT = 4;

void clear_result(LayerDesignResult* r) {
    r->extraBarCount = 0;
    r->flags = 0;
    r->epsTop = r->epsBottom = r->epsUpperLayer = r->epsLowerLayer = 0.0;
    r->concreteForceDepth = r->tensionForceDepth = 0.0;
    r->areaUpper = r->areaLower = r->areaTotal = r->safetyFactor = r->innerRingShare = 0.0;
}

int failure(LayerDesignResult* r, int code) {
    r->epsTop = r->epsBottom = r->epsUpperLayer = r->epsLowerLayer = 0.0;
    r->concreteForceDepth = r->tensionForceDepth = -1.0;
    r->safetyFactor = 0.0;
    r->areaUpper = r->areaLower = r->areaTotal = -1.0;
    return code;
}

// Depth of the concrete resultant of the result's plane, the concrete without tension.
double concrete_depth(const LayerDesignResult* r) {
    const StrainSolverContext& c = workContext;
    ConcreteLaw law = c.concrete;
    law.fct = law.epsCtLimit = law.epsCtPeak = 0.0;
    double F, Mz;
    ConcreteZoneIntegral(&law, c.stripCount, c.stripTop, c.stripBottom, c.stripWidthSlope, c.stripWidthAtZero,
                         r->epsTop, r->epsBottom, 0.0, c.height, &F, &Mz);
    return std::fabs(F) >= 1e-5 ? Mz / F : 0.0;
}

// Code 3 keeps the design with its concrete depth; other positive codes the failure pattern.
int end_failed(LayerDesignResult* r, int code) {
    if (code == 3) {
        r->concreteForceDepth = concrete_depth(r);
        return 3;
    }
    return failure(r, code);
}

// The finish of every mode: minimum reinforcement and the depths of the resultants.
int finish(LayerDesignResult* r, int code, double N, double M, int mode, double gamma) {
    if (code > 0) return end_failed(r, code);
    const StrainSolverContext& c = workContext;
    const bool rings = mode == 2 || mode == 3;
    const int n = workBarCount;
    const double x = concrete_depth(r);
    if (Round_Decimals(x, 5) > 0.0 && Round_Decimals(c.minReinforcementPercent, 6) > 0.0 &&
        !(std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5)) {
        if (rings) {
            for (int i = 0; i < n; i++) workAreas[i] = r->areaTotal / n;
        } else {
            workAreas[0] = r->areaUpper;
            workAreas[1] = r->areaLower;
        }
        const int m = Apply_Minimum_Reinforcement(&c, workAreas, workBarDepths, 0, 1, n, N, M, mode, gamma, r);
        if (rings) {
            r->areaTotal = 0.0;
            for (int i = 0; i < n; i++) r->areaTotal += workAreas[i];
        } else {
            r->areaUpper = workAreas[0];
            r->areaLower = workAreas[1];
            r->areaTotal = workAreas[0] + workAreas[1];
        }
        if (m != 0) code = -4;
    }
    double F = 0.0, Fz = 0.0;
    for (int i = 0; i < n; i++) {
        const double z = workBarDepths[i];
        const double a = rings ? r->areaTotal / n : (i == 0 ? r->areaUpper : r->areaLower);
        const double eps = Strain_On_Line(z, 0.0, r->epsTop, c.height, r->epsBottom);
        const double f = SteelLawStress(&workBarLaws[i], &c.concrete, eps) * a;
        if (f > 0.0) {
            F += f;
            Fz += f * z;
        }
    }
    // Depths of a circle are measured on the enlarged polygon: its increase is taken off.
    if (-1.0000000000000002e-10 < F && F < 1.0000000000000002e-10) r->tensionForceDepth = -1.0;
    else r->tensionForceDepth = Fz / F - c.radiusIncrease;
    r->concreteForceDepth = concrete_depth(r);
    return code;
}

void copy_extra_bars(const StrainSolverContext* c, LayerDesignResult* r, bool zeroAreas) {
    r->extraBarCount = c->extraBarCount;
    for (int j = 0; j < c->extraBarCount; j++) {
        r->extraBarArea[j] = zeroAreas ? 0.0 : c->extraBarArea[j];
        r->extraBarDepth[j] = c->extraBarDepth[j];
    }
}

void set_two_layers(const StrainSolverContext* context, bool general) {
    workContext = *context;
    workContext.workCopyFlags &= ~3;
    workBarCount = 2;
    workBarDepths[0] = context->upperLayerDepth;
    workBarDepths[1] = context->lowerLayerDepth;
    workBarLaws[0] = general ? context->steelGeneral : context->steelUpper;
    workBarLaws[1] = general ? context->steelGeneral : context->steelLower;
}

int mode_unsymmetric(const StrainSolverContext* context, double N, double M, double gamma, LayerDesignResult* result) {
    set_two_layers(context, false);
    const bool extra = workContext.extraBarCount > 0;
    int r = Design_Layer_Reinforcement(result, N, M, gamma);
    int code = r;
    bool retry = extra;
    if (r <= 0) {
        const double A1 = result->areaUpper, A2 = result->areaLower;
        if (A1 < -1e-6 || A2 < -1e-6) {
            double t1, t2;
            Negative_Area_Trial(A1, A2, &t1, &t2);
            workAreas[0] = t1;
            workAreas[1] = t2;
            double g1 = 0.0, eT, eB;
            Solve_Strain_State(&workContext, workAreas, workBarDepths, 2, N, M, 0, &g1, &eT, &eB);
            if (!(result->safetyFactor <= g1)) return failure(result, 1);
            r = Design_Layer_Reinforcement(result, N, M, g1);
            const bool oneLayer = !(result->areaUpper < -1e-6 || result->areaLower < -1e-6) &&
                                  !(result->areaUpper > 1e-6 && result->areaLower > 1e-6);
            if (!(r > 0 || oneLayer)) return failure(result, 1);
            code = r;
            if (Required_Safety_Factor(gamma, result->epsLowerLayer) > result->safetyFactor) {
                code = 3;
                if (!extra) return end_failed(result, 3);
            }
        }
    }
    if (!retry) return finish(result, code, N, M, 0, gamma);
    // Retry without the extra bars.
    workContext.extraBarCount = 0;
    workContext.workCopyFlags &= ~3;
    clear_result(&retryResult);
    const int r2 = Design_Layer_Reinforcement(&retryResult, N, M, gamma);
    if (r2 > 0) {
        copy_extra_bars(context, result, false);
        return finish(result, code, N, M, 0, gamma);
    }
    if (code > 0 || result->areaTotal > retryResult.areaTotal) {
        const int first = code;
        *result = retryResult;
        code = r2 != 0 ? r2 : (first > 0 ? -3 : 0);
        copy_extra_bars(context, result, true);
    } else {
        copy_extra_bars(context, result, false);
    }
    return finish(result, code, N, M, 0, gamma);
}

int mode_symmetric(const StrainSolverContext* context, double N, double M, double gamma, LayerDesignResult* result) {
    set_two_layers(context, true);
    workContext.extraBarCount = 0;
    int r = Design_Two_Equal_Layers(result, N, M, gamma);
    if (r == 0) return finish(result, 0, N, M, 1, gamma);
    LayerDesignResult a = *result, b = *result;
    if (Design_Equal_Layers(2, &a, 0.99 * N, 0.99 * M, gamma) == 0 &&
        Design_Equal_Layers(2, &b, 1.01 * N, 1.01 * M, gamma) == 0) {
        double* out = &result->epsTop;
        const double* pa = &a.epsTop;
        const double* pb = &b.epsTop;
        for (int i = 0; i < 10; i++) out[i] = 0.5 * (pa[i] + pb[i]);
        return finish(result, 0, N, M, 1, gamma);
    }
    r = Search_Equal_Layers(2, result, N, M, gamma);
    if (r == 0) return finish(result, 0, N, M, 1, gamma);
    const LayerDesignResult kept = *result;
    const double T1 = kept.areaTotal;
    StrainSolverContext local = workContext;
    local.minReinforcementPercent = 0.0;
    const int r0 = Solve_Limit_Strain_State(&local, N, M, gamma, 0, result);
    result->areaTotal = result->areaUpper + result->areaLower;
    result->flags |= 2;
    if (r0 <= 0) {
        if (r < 0 && result->areaTotal > T1) {
            *result = kept;
            return finish(result, r, N, M, 1, gamma);
        }
        return finish(result, -1, N, M, 1, gamma);
    }
    if (r < 0) {
        *result = kept;
        return finish(result, r, N, M, 1, gamma);
    }
    return end_failed(result, r0);
}

void build_rings(StrainSolverContext* c, int mode) {
    const double share = c->innerRingShare;
    int m = 0;
    if (mode == 3 && share > 0.0) {
        m = std::min(static_cast<int>(32.0 * share), 32);
        ringShareCache = m / 32.0;
    } else {
        ringShareCache = 0.0;
    }
    ringBarCount = m + 32;
    if (c->innerRingRadius > c->ringRadius) std::swap(c->innerRingRadius, c->ringRadius);
    const double R = c->ringRadius, r = c->innerRingRadius, zc = c->centroidDepth;
    for (int k = 0; k < m; k++) {
        ringDepths[k] = zc + r * std::sin(2.0 * M_PI * k / m);
        ringLaws[k] = c->steelUpper;
    }
    for (int k = 0; k < 32; k++) {
        ringDepths[m + k] = zc + R * std::sin(k * M_PI / 16.0);
        ringLaws[m + k] = c->steelLower;
    }
    c->upperLayerDepth = zc - R;
    c->lowerLayerDepth = zc + R;
    c->workCopyFlags |= RINGS_BUILT;
}

int mode_rings(StrainSolverContext* context, double N, double M, double gamma, int mode, LayerDesignResult* result) {
    for (;;) {
        if (!(context->workCopyFlags & RINGS_BUILT)) build_rings(context, mode);
        result->innerRingShare = ringShareCache;
        workContext = *context;
        workContext.workCopyFlags &= ~3;
        workContext.extraBarCount = 0;
        workBarCount = ringBarCount;
        for (int i = 0; i < ringBarCount; i++) {
            workBarDepths[i] = ringDepths[i];
            workBarLaws[i] = ringLaws[i];
        }
        const int r = Design_Equal_Layers(ringBarCount, result, N, M, gamma);
        const double T = result->areaTotal, s = ringShareCache;
        const double outer = s > 0.0 ? T - T / (1.0 / s + 1.0) : T;
        const double L = context->outerRingAreaLimit;
        if (mode == 3 && L > 0.0 && outer > L && context->innerRingShare <= 1.0) {
            const double raised = std::max((T - L) / L, context->innerRingShare + 0.005);
            context->workCopyFlags &= ~RINGS_BUILT;
            if (raised > 1.0) return failure(result, 2);
            context->innerRingShare = raised;
            continue;
        }
        result->areaUpper = result->areaLower = 0.0;
        if (r > 0) return end_failed(result, r);
        return finish(result, r, N, M, mode, gamma);
    }
}

} // namespace

int Ring_Bars(const double** depths) {
    if (depths) *depths = ringDepths;
    return ringBarCount;
}

void Negative_Area_Trial(double A1, double A2, double* t1, double* t2) {
    if (A1 < -1e-6) {
        if (A2 > A1) {
            *t1 = 0.0;
            *t2 = A2 - A1;
        } else {
            *t1 = A1 - A2;
            *t2 = 0.0;
        }
    } else {
        *t1 = A1 - A2;
        *t2 = 0.0;
    }
}

double Required_Safety_Factor(double gamma, double e) {
    if (std::fabs(gamma) >= 1e-5) return gamma - 0.005;
    if (e >= 0.003) return 1.745;
    if (e < 0.0) return 2.095;
    return 1.745 + (0.003 - e) * 116.66666666666666;
}

int Solve_Limit_Strain_State(StrainSolverContext* context, double N, double M, double gamma, int mode,
                             LayerDesignResult* result) {
    clear_result(result);
    if (!context || !std::isfinite(N) || !std::isfinite(M) || !std::isfinite(gamma) ||
        !Strain_Context_Usable(context, nullptr, nullptr, 0))
        return failure(result, 1);
    if (std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) {
        // No load: nothing to design, and no minimum reinforcement either.
        result->tensionForceDepth = -1.0;
        result->safetyFactor = 1e100;
        return 0;
    }
    int code = 1;
    switch (mode) {
    case 0: code = mode_unsymmetric(context, N, M, gamma, result); break;
    case 1: code = mode_symmetric(context, N, M, gamma, result); break;
    case 2:
    case 3: code = mode_rings(context, N, M, gamma, mode, result); break;
    default: return failure(result, 1);
    }
    // The design found is returned whatever its steel: the caller compares its ratio with the
    // section's maximum and marks it.
    return code;
}
