// Two-layer design.
#include "stbnch/strain/strainlayer.h"

#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/straingroup.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>

namespace {

StripOutline groupOutline;
LayerGroup groupUpper, groupLower;
GroupStrainLimits groupLimits;

const int MIRRORED_CURRENT = 1;
const int GROUPS_CURRENT = 2;

void build_groups(double M) {
    const StrainSolverContext& c = workContext;
    StripOutline& o = groupOutline;
    o.stripCount = c.stripCount;
    o.height = c.height;
    o.fc = c.concrete.fc;
    o.fct = c.concrete.fct;
    for (int i = 0; i < STRAIN_SOLVER_MAX_STRIPS; i++) {
        o.stripTop[i] = c.stripTop[i];
        o.stripBottom[i] = c.stripBottom[i];
        o.stripWidthTop[i] = c.stripWidthTop[i];
        o.stripWidthBottom[i] = c.stripWidthBottom[i];
        o.stripWidthSlope[i] = c.stripWidthSlope[i];
        o.stripWidthAtZero[i] = c.stripWidthAtZero[i];
    }
    o.referenceDepth = c.centroidDepth;
    auto group = [](LayerGroup* g, double depth, const SteelLaw& s) {
        *g = LayerGroup{};
        g->layerCount = 1;
        g->fyT = s.fyT;
        g->esT = s.esT * 0.001;
        g->kT = s.kT;
        g->fyC = s.fyC;
        g->esC = s.esC * 0.001;
        g->kC = s.kC;
        g->depth[0] = depth;
        g->capacity[0] = 7853980.0;
        g->reserved = 1000000000;
        g->reservedStep = 0.1;
    };
    group(&groupUpper, c.upperLayerDepth, c.steelUpper);
    group(&groupLower, c.lowerLayerDepth, c.steelLower);
    const SteelLaw& t = M >= 0.0 ? c.steelLower : c.steelUpper;
    const SteelLaw& k = M >= 0.0 ? c.steelUpper : c.steelLower;
    groupLimits = GroupStrainLimits{c.concrete.epsCtLimit * 1000.0, c.concrete.epsCtPeak * 1000.0,
                                    c.concrete.epsCu * 1000.0, c.concrete.epsC2 * 1000.0, t.epsUT * 1000.0,
                                    k.epsUC * 1000.0, t.epsAuxT * 1000.0, c.concrete.n};
}

void set_planes(const StrainSolverContext* c, LayerDesignResult* r, double eTop, double eBottom) {
    r->epsTop = eTop;
    r->epsBottom = eBottom;
    r->epsUpperLayer = Strain_On_Line(c->upperLayerDepth, 0.0, eTop, c->height, eBottom);
    r->epsLowerLayer = Strain_On_Line(c->lowerLayerDepth, 0.0, eTop, c->height, eBottom);
}

// Exchanges top and bottom, upper and lower: the design of the mirrored copy turned back.
void turn_back(LayerDesignResult* r) {
    std::swap(r->epsTop, r->epsBottom);
    std::swap(r->epsUpperLayer, r->epsLowerLayer);
    std::swap(r->areaUpper, r->areaLower);
}

struct Trial {
    double eTop, eBottom, eUpper, eLower, f, Au, Al;
    bool valid;
    double total() const { return Au + Al; }
};

// Outcome of the scans: 0 designed, 1 failed, 2 go on with the layer-group design.
const int SCAN_DONE = 0, SCAN_FAILED = 1, SCAN_GROUPS = 2;

int scans(const StrainSolverContext* c, double N, double M, double gamma, bool fallback, LayerDesignResult* r) {
    const bool fixed = std::fabs(gamma) >= 1e-5;
    const double gHigh = fixed ? gamma : 2.1;
    const double h = c->height, zu = c->upperLayerDepth, zl = c->lowerLayerDepth, zr = c->centroidDepth;
    const double epsCu = c->concrete.epsCu, epsC2 = c->concrete.epsC2;
    const double e = N != 0.0 ? zr + M / N : std::copysign(1e100, M);
    if (std::fabs(M) < 1e-5) {
        double Nc, Mc, Au, Al;
        Layer_Areas_Two(c, &Nc, &Mc, &Au, gHigh * M, gHigh * N, epsC2, epsC2, &Al);
        set_planes(c, r, epsC2, epsC2);
        if (Au >= 0.0 && Al >= 0.0) {
            r->areaUpper = Au;
            r->areaLower = Al;
            r->areaTotal = Au + Al;
            r->safetyFactor = gHigh;
        } else {
            r->areaUpper = r->areaLower = r->areaTotal = 0.0;
            r->safetyFactor = N != 0.0 ? Nc / N : 0.0;
        }
        return SCAN_DONE;
    }
    // Plane of a family for its parameter, the bottom strain.
    auto plane = [&](int family, double eB) {
        Trial t;
        t.eBottom = eB;
        if (family == 0) {
            t.eTop = epsCu;
        } else {
            const double zC = (1.0 - epsC2 / epsCu) * h;
            t.eTop = std::max(Strain_On_Line(0.0, zC, epsC2, h, eB), epsCu);
        }
        t.eUpper = Strain_On_Line(zu, 0.0, t.eTop, h, eB);
        t.eLower = Strain_On_Line(zl, 0.0, t.eTop, h, eB);
        t.f = family == 0 ? Design_Safety_Factor(gamma, t.eLower) : gHigh;
        double Nc, Mc;
        Layer_Areas_Two(c, &Nc, &Mc, &t.Au, t.f * M, t.f * N, t.eUpper, t.eLower, &t.Al);
        t.valid = t.Au > -1e-6 && t.Al > -1e-6;
        // The bare section may carry the load: tried once, where the areas are not valid.
        return std::make_pair(t, std::make_pair(Nc, Mc));
    };
    bool shortcutTaken = false;
    int best = -1;
    double bestParam = 0.0, bestTotal = 1e10;
    auto consider = [&](int family, double eB, int* outcome) -> bool {
        auto [t, conc] = plane(family, eB);
        if (t.valid) {
            if (t.total() < bestTotal) {
                bestTotal = t.total();
                best = family;
                bestParam = eB;
            }
            return false;
        }
        if (shortcutTaken || !(e > 0.0 && e < h) || !(conc.first <= t.f * N) || !(t.f * M <= conc.second))
            return false;
        shortcutTaken = true;
        double lambda = 0.0, eT = 0.0, eBt = 0.0;
        const int code = Solve_Strain_State(c, nullptr, nullptr, 0, N, M, 0, &lambda, &eT, &eBt);
        if (code != 0) {
            *outcome = fallback ? SCAN_FAILED : SCAN_GROUPS;
            return true;
        }
        const double f = Design_Safety_Factor(gamma, Strain_On_Line(zl, 0.0, eT, h, eBt));
        if (lambda < f) return false;
        set_planes(c, r, eT, eBt);
        r->areaUpper = r->areaLower = r->areaTotal = 0.0;
        r->safetyFactor = lambda;
        *outcome = SCAN_DONE;
        return true;
    };
    int outcome = SCAN_DONE;
    // Family A: the concrete crushes at the top, the lower layer from its limit downwards.
    for (double eL = c->steelLower.epsUT;; eL -= 1e-4) {
        const double eB = Strain_On_Line(h, 0.0, epsCu, zl, eL);
        if (consider(0, eB, &outcome)) return outcome;
        if (!(eB > 0.0)) break;
    }
    // Family C: the planes through the point C.
    if (epsC2 < 5e-5)
        for (double eB = 0.0; eB > epsC2 - 5e-5; eB -= 1e-4)
            if (consider(1, eB, &outcome)) return outcome;
    if (best < 0) return fallback ? SCAN_FAILED : SCAN_GROUPS;
    // Refinement in the family of the best plane.
    auto total_of = [&](double eB) {
        const Trial t = plane(best, eB).first;
        return t.valid ? t.total() : bestTotal + 999.0;
    };
    const double up = total_of(bestParam + 1e-5), down = total_of(bestParam - 1e-5);
    const double dir = up < down ? 1e-5 : -1e-5;
    double cur = bestTotal;
    for (int i = 0; i < 100; i++) {
        const double next = total_of(bestParam + dir);
        if (!(next < cur)) break;
        cur = next;
        bestParam += dir;
    }
    const Trial t = plane(best, bestParam).first;
    set_planes(c, r, t.eTop, t.eBottom);
    r->areaUpper = t.Au;
    r->areaLower = t.Al;
    r->areaTotal = t.Au + t.Al;
    r->safetyFactor = t.f;
    return SCAN_DONE;
}

// Scans on the work copy, on the mirrored copy for negative moments.
int scans_work(double N, double M, double gamma, bool fallback, LayerDesignResult* r) {
    if (M >= 0.0) return scans(&workContext, N, M, gamma, fallback, r);
    if (!(workContext.workCopyFlags & MIRRORED_CURRENT)) {
        Build_Mirrored_Context();
        workContext.workCopyFlags |= MIRRORED_CURRENT;
    }
    const int code = scans(&mirroredContext, N, -M, gamma, fallback, r);
    if (code == SCAN_DONE) turn_back(r);
    return code;
}

// Layer-group design: 0 designed, 1 failed, 2 go on with the scans.
int groups(double N, double M, double gamma, bool fallback, LayerDesignResult* r) {
    const StrainSolverContext& c = workContext;
    const bool fixed = std::fabs(gamma) >= 1e-5;
    const double gLow = fixed ? gamma : 1.75;
    const double h = c.height, z1 = c.upperLayerDepth, z2 = c.lowerLayerDepth, zr = c.centroidDepth;
    const double e = N != 0.0 ? zr + M / N : std::copysign(1e100, M);
    if (!(c.workCopyFlags & GROUPS_CURRENT)) {
        build_groups(M);
        workContext.workCopyFlags |= GROUPS_CURRENT;
    }
    r->safetyFactor = gLow;
    GroupDesignResult g;
    const int code = Design_Layer_Groups(&groupOutline, &groupUpper, &groupLower, &groupLimits, &c.concrete,
                                         &c.steelUpper, &c.steelLower, z1 < e, N, M, gLow, c.extraBarCount,
                                         c.extraBarArea, c.extraBarDepth, &g);
    const int otherwise = fallback ? 1 : 2;
    if (code == 0) return otherwise;
    double Au = g.areaUpper[0], Al = g.areaLower[0];
    if (Au > -1e-6 && Au < 0.0) Au = 0.0;
    if (Al > -1e-6 && Al < 0.0) Al = 0.0;
    if (Au + Al >= 0.0) {
        const double e1 = g.eps1 * 0.001, e2 = g.eps2 * 0.001;
        if (M > 0.0) set_planes(&c, r, e1, Strain_On_Line(h, 0.0, e1, z2, e2));
        else set_planes(&c, r, Strain_On_Line(0.0, h, e1, z1, e2), e1);
        // The group design works at 1.75: a plane whose tension layer is short of 0.003 needs a
        // higher factor, which the scans apply plane by plane.
        if (!fixed) {
            const double eT = M > 0.0 ? r->epsLowerLayer : r->epsUpperLayer;
            if (Variable_Safety_Factor(eT) > gLow + 1e-12) return otherwise;
        }
        r->areaUpper = Au;
        r->areaLower = Al;
        r->areaTotal = Au + Al;
        return 0;
    }
    double lambda = 0.0, eT = 0.0, eB = 0.0;
    int s = Solve_Strain_State(&c, nullptr, nullptr, 0, N, M, 0, &lambda, &eT, &eB);
    if (s != 0) {
        const double areas[2] = {std::max(Au, 1e-6), std::max(Al, 1e-6)};
        const double depths[2] = {z1, z2};
        s = Solve_Strain_State(&c, areas, depths, 2, N, M, 0, &lambda, &eT, &eB);
        if (s != 0) return 1;
    }
    set_planes(&c, r, eT, eB);
    r->areaUpper = r->areaLower = r->areaTotal = 0.0;
    return fallback ? 1 : 0;
}

} // namespace

int Design_Layer_Reinforcement(LayerDesignResult* r, double N, double M, double gamma) {
    const StrainSolverContext& c = workContext;
    const bool fixed = std::fabs(gamma) >= 1e-5;
    const double gLow = fixed ? gamma : 1.75;
    const double z1 = c.upperLayerDepth, z2 = c.lowerLayerDepth, zr = c.centroidDepth;
    const double e = N != 0.0 ? zr + M / N : std::copysign(1e100, M);
    if (N > 0.0 && z1 <= e && e <= z2) {
        // Tension between the layers: both at their limits, the force split by the lever rule.
        const double eu = c.steelUpper.epsUT, el = c.steelLower.epsUT;
        double F = 0.0, Mx = 0.0;
        for (int j = 0; j < c.extraBarCount; j++) {
            const double s = SteelLawStress(&c.steelExtra, &c.concrete, c.steelExtra.epsUT);
            F += s * c.extraBarArea[j];
            Mx += s * c.extraBarArea[j] * (c.extraBarDepth[j] - zr);
        }
        const double Nr = gLow * N - F;
        const double ep = Nr != 0.0 ? (gLow * M - Mx) / Nr + zr : 99999999.0;
        const double s1 = SteelLawStress(&c.steelUpper, &c.concrete, eu);
        const double s2 = SteelLawStress(&c.steelLower, &c.concrete, el);
        r->epsUpperLayer = eu;
        r->epsLowerLayer = el;
        r->epsTop = eu;
        r->epsBottom = el;
        r->areaUpper = Nr / s1 * (z2 - ep) / (z2 - z1);
        r->areaLower = Nr / s2 * (ep - z1) / (z2 - z1);
        r->areaTotal = r->areaUpper + r->areaLower;
        r->safetyFactor = gLow;
        return 0;
    }
    const bool scansFirst = N < 0.0 && z1 <= e && e <= z2;
    if (scansFirst) {
        const int s = scans_work(N, M, gamma, false, r);
        if (s != SCAN_GROUPS) return s;
        return groups(N, M, gamma, true, r) == 0 ? 0 : 1;
    }
    const int g = groups(N, M, gamma, false, r);
    if (g != 2) return g;
    return scans_work(N, M, gamma, true, r) == SCAN_DONE ? 0 : 1;
}

int Design_Layer_Reinforcement_Ctx(const StrainSolverContext* context, double N, double M, double gamma,
                                   LayerDesignResult* result) {
    return scans(context, N, M, gamma, true, result) == SCAN_DONE ? 0 : 1;
}
