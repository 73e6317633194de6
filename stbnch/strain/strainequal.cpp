// Equal-area design.
#include "stbnch/strain/strainequal.h"

#include "stbnch/strain/rootfind.h"
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainstep.h"

#include <algorithm>
#include <cmath>

namespace {

struct Plane {
    double ec, et; // compressed edge, tension-side edge
    double g, area, rN, rM;
    double Nc, Mc; // the concrete's share
};

struct Walk {
    int n;
    double N, M, gammaFixed;
    int side;
    double zc, zt, zS, zC, epsSu;
};

void evaluate(const Walk& w, Plane* p) {
    const StrainSolverContext& c = workContext;
    p->g = Design_Safety_Factor(w.gammaFixed, Strain_On_Line(w.zS, w.zc, p->ec, w.zt, p->et));
    const double eT = w.side ? p->ec : p->et, eB = w.side ? p->et : p->ec;
    double s0, s1, s2, Mr;
    p->rN = Equal_Layer_Area_Work(workBarLaws, w.n, &s0, p->g * w.N, eT, eB, &s1, &s2, &p->Nc, &p->Mc, &Mr, &p->area);
    p->rM = Mr - p->g * w.M;
    (void)c;
}

// The concrete of the plane carries nearly the whole load, in its direction.
bool concrete_carries(const Walk& w, const Plane& p) {
    const StrainSolverContext& c = workContext;
    if (w.N == 0.0) return false;
    const double e = w.M / w.N + c.centroidDepth;
    const double gN = p.g * w.N, gM = p.g * w.M;
    if (!(e > 0.0 && e < c.height) || !(gN < 1e-5) || !(p.Nc < 1e-5)) return false;
    if (std::fabs(p.Nc) < 0.95 * std::fabs(gN) || std::fabs(p.Mc) < 0.95 * std::fabs(gM)) return false;
    const double angle = std::fabs(std::atan2(gM * p.Nc - gN * p.Mc, gM * p.Mc + p.Nc * gN)) * 180.0 / M_PI;
    return angle < 15.0;
}

void write_result(const Walk& w, const Plane& p, LayerDesignResult* r) {
    const StrainSolverContext& c = workContext;
    r->epsTop = w.side ? p.ec : p.et;
    r->epsBottom = w.side ? p.et : p.ec;
    r->epsUpperLayer = Strain_On_Line(c.upperLayerDepth, 0.0, r->epsTop, c.height, r->epsBottom);
    r->epsLowerLayer = Strain_On_Line(c.lowerLayerDepth, 0.0, r->epsTop, c.height, r->epsBottom);
    r->tensionForceDepth = -1.0;
    r->areaUpper = r->areaLower = p.area;
    r->areaTotal = p.area * w.n;
    r->safetyFactor = p.g;
}

void set_side(Walk* w, int side) {
    w->side = side;
    Design_Side(&workContext, side, &w->zc, &w->zt, &w->zS, &w->zC);
    w->epsSu = workContext.steelGeneral.epsUT;
}

// The concrete alone carries the load: the smallest of the trial areas whose capacity reaches
// the safety factor. 1 with the result written.
int concrete_alone(const Walk& w, LayerDesignResult* r) {
    const StrainSolverContext& c = workContext;
    for (int i = 0; i <= 100; i++) {
        double areas[STRAIN_SOLVER_MAX_LAYERS];
        const double each = i * 5e-7 / w.n;
        for (int k = 0; k < w.n; k++) areas[k] = each;
        double f, eT, eB;
        if (Solve_Strain_State(&c, areas, workBarDepths, w.n, w.N, w.M, 1, &f, &eT, &eB) != 0) continue;
        const double eS = Strain_On_Line(w.zS, 0.0, eT, c.height, eB);
        const double g = Design_Safety_Factor(w.gammaFixed, eS);
        if (f < g) continue;
        Plane p{w.side ? eT : eB, w.side ? eB : eT, f, each, 0.0, 0.0, 0.0, 0.0};
        write_result(w, p, r);
        return 1;
    }
    return 0;
}

// One walk of the search along the ultimate planes from p over range in k steps; an interval
// in which the moment residual changes sign is refined by the root finder and, failing that,
// walked again in ten times as many steps before the walk goes on.
struct Search {
    Walk w;
    double tolN, tolM;
    int steps;
    bool capped, triedConcrete;
    Plane last;
    LayerDesignResult* result;
};

bool accepted(const Search& s, const Plane& p) { return std::fabs(p.rN) < s.tolN && std::fabs(p.rM) < s.tolM; }

// 1 found (result written), 0 not found, -2 uniform compression reached.
int walk(Search& s, Plane p, double range, int k, int depth) {
    const Walk& w = s.w;
    const double epsCu = workContext.concrete.epsCu, epsC2 = workContext.concrete.epsC2;
    const double delta = range / k;
    for (int i = 0; i < k; i++) {
        if (++s.steps > 5002) {
            s.capped = true;
            return 0;
        }
        Plane q = p;
        const int code = Step_Ultimate_Plane(&q.ec, &q.et, w.zc, w.zS, w.zt, w.zC, w.epsSu, epsC2, epsCu, delta);
        if (code == 1) return 0;
        evaluate(w, &q);
        s.last = q;
        if (accepted(s, q)) {
            write_result(w, q, s.result);
            return 1;
        }
        if (!s.triedConcrete && concrete_carries(w, q)) {
            s.triedConcrete = true;
            if (concrete_alone(w, s.result)) return 1;
        }
        // The equal area grows without bound where the compression layer yields and is raised
        // to 0 beyond: a root of the moment residual can lie inside a step at whose ends the
        // residual has one sign, when one end has a valid area and the other not. Such a step
        // is walked again in ten times as many steps.
        if (depth < 3 && (std::fabs(p.rN) < s.tolN) != (std::fabs(q.rN) < s.tolN)) {
            const int found = walk(s, p, delta, 10, depth + 1);
            if (found == 1 || s.capped) return found;
        }
        if (std::fabs(p.rM) >= 1e-5 && std::fabs(q.rM) >= 1e-5 && (p.rM < 0.0) != (q.rM < 0.0)) {
            DesignResidualRecord rec{p.ec, p.et, &workContext, workBarLaws, w.n, workBarDepths,
                                     w.gammaFixed, w.N, w.M, w.side};
            int status = 0;
            const double t = Find_Root(0.0, delta, Design_Moment_Residual, 1000, 1e-20, 0.1 * s.tolM, &rec, &status);
            if (status != -3 && status != -2) {
                Plane r = p;
                Step_Ultimate_Plane(&r.ec, &r.et, w.zc, w.zS, w.zt, w.zC, w.epsSu, epsC2, epsCu, t);
                evaluate(w, &r);
                if (accepted(s, r)) {
                    write_result(w, r, s.result);
                    return 1;
                }
            }
            if (depth < 3) {
                const int found = walk(s, p, delta, 10, depth + 1);
                if (found == 1 || s.capped) return found;
            }
        }
        p = q;
        if (code == -2) return -2;
    }
    return 0;
}

} // namespace

int Design_Equal_Layers(int n, LayerDesignResult* result, double N, double M, double gammaFixed) {
    const StrainSolverContext& c = workContext;
    const double h = c.height;
    if (n < 1 || n > STRAIN_SOLVER_MAX_LAYERS) return 1;
    for (int i = 0; i < n; i++) workBarLaws[i] = c.steelGeneral;
    Search s{};
    s.tolN = std::max(0.003, std::min(0.005 * h, 0.001 * N));
    s.tolM = std::max(0.003, std::min(0.025 * h * h, 0.001 * M));
    s.result = result;
    const double epsCu = c.concrete.epsCu, epsC2 = c.concrete.epsC2;
    s.w = Walk{n, N, M, gammaFixed, 0, 0, 0, 0, 0, 0};
    set_side(&s.w, M >= 0.0 ? 1 : 0);
    int k = 5;
    for (int pass = 0;; pass++) {
        const Walk& w = s.w;
        // The walk starts at uniform tension so that the planes with the pivot steel at its limit
        // and the concrete short of its ultimate strain are met, then passes the plane with the
        // compressed edge at epsCu and the pivot at its limit and goes on towards compression.
        const double d = std::fabs(w.zc - w.zt), dS = std::fabs(w.zc - w.zS);
        const double etStart = Strain_On_Line(w.zt, w.zc, epsCu, w.zS, w.epsSu);
        double range = 1.1 * ((epsC2 + epsCu) - 2.0 * etStart);
        if (dS > 0.0) range -= (w.epsSu - epsCu) * d / dS;
        Plane p{w.epsSu, w.epsSu, 0, 0, 0, 0, 0, 0};
        evaluate(w, &p);
        s.last = p;
        if (accepted(s, p)) {
            write_result(w, p, result);
            return 0;
        }
        s.steps = 0;
        s.capped = false;
        if (walk(s, p, range, k, 0) == 1) return 0;
        // The pass ended: the other side (outlines of several strips), then finer steps.
        if (c.stripCount <= 1 || pass >= 2) break;
        k = pass == 1 ? 100 : 5;
        set_side(&s.w, 1 - s.w.side);
    }
    // No plane with a non-negative equal area: the bare section may carry a compressive load
    // inside the section on its own.
    if (!s.triedConcrete && N != 0.0) {
        const double e = M / N + c.centroidDepth;
        if (e > 0.0 && e < h && N < 0.0 && concrete_alone(s.w, result)) return 0;
    }
    write_result(s.w, s.last, result);
    return 1;
}

int Design_Two_Equal_Layers(LayerDesignResult* result, double N, double M, double gammaFixed) {
    workBarDepths[0] = workContext.upperLayerDepth;
    workBarDepths[1] = workContext.lowerLayerDepth;
    return Design_Equal_Layers(2, result, N, M, gammaFixed);
}
