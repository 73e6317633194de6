// Capacity search along the ultimate strain planes.
#include "stbnch/strain/straincap.h"

#include "numtools.h"
#include "stbnch/strain/rootfind.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainstep.h"

#include <cmath>
#include <limits>

namespace {

const double NOT_FOUND = 1e100;

struct Bracket {
    double angle, epsTop, epsBottom, factor, delta;
    bool top; // walked with the compressed edge at the top
};

// Bracket store of the angle search and the previous plane of the walk.
struct BracketStore {
    Bracket entry[5];
    int count;
    Bracket previous;
    bool first;
    bool walkTop; // side of the running walk
} store;

void clear_store() {
    for (Bracket& b : store.entry) b = Bracket{NOT_FOUND, 0, 0, 0, 0, true};
    store.count = 0;
    store.previous = Bracket{NOT_FOUND, 0, 0, 0, 0, true};
    store.first = true;
}

// Signed angle from (N, M) to (Nc, Mc) and the factor along the ray; a zero force has no angle.
void angle_and_factor(double N, double M, double Nc, double Mc, double* angle, double* factor) {
    *factor = (Nc * N + Mc * M) / (N * N + M * M);
    *angle = (Nc == 0.0 && Mc == 0.0) ? std::numeric_limits<double>::quiet_NaN()
                                       : std::atan2(N * Mc - M * Nc, N * Nc + M * Mc);
}

// The ultimate-plane geometry of one side of the section.
struct Side {
    bool top; // compressed edge at the top
    double zc, zt, zS, zC, epsSu;
};

Side make_side(const StrainSolverContext* c, const double* depths, int layerCount, int generalLaw, bool top) {
    Side s;
    s.top = top;
    const double h = c->height;
    const double ratio = c->concrete.epsC2 / c->concrete.epsCu;
    s.zc = top ? 0.0 : h;
    s.zt = top ? h : 0.0;
    if (layerCount > 0) {
        s.zS = depths[0];
        for (int i = 1; i < layerCount; i++)
            if (top ? depths[i] > s.zS : depths[i] < s.zS) s.zS = depths[i];
    } else {
        s.zS = top ? c->lowerLayerDepth : c->upperLayerDepth;
    }
    s.zC = top ? (1.0 - ratio) * h : ratio * h;
    s.epsSu = generalLaw ? c->steelGeneral.epsUT : (top ? c->steelLower.epsUT : c->steelUpper.epsUT);
    return s;
}

void to_top_bottom(const Side& s, double ec, double et, double* top, double* bottom) {
    *top = s.top ? ec : et;
    *bottom = s.top ? et : ec;
}

// The general case: walk the ultimate planes, keep the sign changes of the angle, refine them.
int general_case(const StrainSolverContext* c, const double* areas, const double* depths, int layerCount, double N,
                 double M, int generalLaw, bool noLayers, double* factor, double* epsTop, double* epsBottom) {
    const double angleTolerance = noLayers ? 0.0004 : 0.0001;
    const double minStep = noLayers ? 1e-7 : 1e-6;
    const ConcreteLaw& k = c->concrete;
    const double epsSu = generalLaw ? c->steelGeneral.epsUT
                                    : (c->steelUpper.epsUT < c->steelLower.epsUT ? c->steelUpper.epsUT
                                                                                 : c->steelLower.epsUT);
    double delta = -(epsSu - k.epsCu) / 2.0;
    bool top = M >= 0.0;
    int sidesAtThisStep = 0;
    for (;;) {
        clear_store();
        const Side s = make_side(c, depths, layerCount, generalLaw, top);
        double ec, et;
        bool started = true;
        if (!noLayers) {
            ec = et = s.epsSu;
        } else {
            // A plane on pivot A with a small compression at the edge, deepened until its angle
            // is defined and settles.
            double step = std::copysign(std::fmax(0.01 * std::fabs(delta), 1e-7), delta);
            ec = step;
            et = Strain_On_Line(s.zt, s.zc, ec, s.zS, s.epsSu);
            double previous = std::numeric_limits<double>::quiet_NaN();
            started = false;
            for (int tries = 0; tries < 1002; tries++) {
                double tp, bt, nc, mc, angle, lambda;
                to_top_bottom(s, ec, et, &tp, &bt);
                Section_Forces_For_Strains(c, areas, depths, layerCount, tp, bt, generalLaw, &nc, &mc);
                angle_and_factor(N, M, nc, mc, &angle, &lambda);
                if (std::isfinite(angle) && std::isfinite(previous)) {
                    const double q = previous != 0.0 ? angle / previous : (angle == 0.0 ? 1.0 : 0.0);
                    if (q >= 0.95 && q <= 1.05) {
                        started = true;
                        break;
                    }
                    step *= 0.5;
                }
                previous = angle;
                if (ec + step < k.epsCu) break;
                ec += step;
                et = Strain_On_Line(s.zt, s.zc, ec, s.zS, s.epsSu);
            }
            if (!started) return 1;
        }
        // Walk.
        {
            double tp, bt;
            to_top_bottom(s, ec, et, &tp, &bt);
            store.first = true;
            store.walkTop = s.top;
            Track_Angle_Sign_Change(c, areas, depths, layerCount, N, M, generalLaw, tp, bt, delta);
            for (long steps = 0; steps < 10000000L; steps++) {
                const int code = Step_Ultimate_Plane(&ec, &et, s.zc, s.zS, s.zt, s.zC, s.epsSu, k.epsC2, k.epsCu, delta);
                if (code == 1) break;
                to_top_bottom(s, ec, et, &tp, &bt);
                Track_Angle_Sign_Change(c, areas, depths, layerCount, N, M, generalLaw, tp, bt, delta);
                if (code == -2 || code == -1) break;
            }
        }
        // Refine every bracket that is not yet within the tolerance.
        int best = -1;
        for (int i = 0; i < store.count; i++) {
            Bracket& b = store.entry[i];
            if (std::isfinite(b.angle) && std::fabs(b.angle) > angleTolerance && std::fabs(b.angle) < NOT_FOUND) {
                // A uniform plane (start or end of a walk) keeps the side it was walked on.
                const bool bottomCompressed = b.epsBottom < b.epsTop || (b.epsBottom == b.epsTop && !b.top);
                const Side r = make_side(c, depths, layerCount, generalLaw, !bottomCompressed);
                AngleStepRecord rec;
                rec.compressedTop = r.top;
                rec.epsC = r.top ? b.epsTop : b.epsBottom;
                rec.epsT = r.top ? b.epsBottom : b.epsTop;
                rec.zc = r.zc;
                rec.zS = r.zS;
                rec.zt = r.zt;
                rec.zC = r.zC;
                rec.epsSu = r.epsSu;
                rec.epsC2 = k.epsC2;
                rec.epsCu = k.epsCu;
                rec.context = c;
                rec.areas = areas;
                rec.depths = depths;
                rec.layerCount = layerCount;
                rec.N = N;
                rec.M = M;
                rec.generalLaw = generalLaw;
                int status = 0;
                const double t = Find_Root(0.0, b.delta, Angle_After_Step, 1000, 1e-15, angleTolerance, &rec, &status);
                if (status == -3 || status == -2) {
                    b.angle = NOT_FOUND;
                    continue;
                }
                double e1 = rec.epsC, e2 = rec.epsT;
                Step_Ultimate_Plane(&e1, &e2, r.zc, r.zS, r.zt, r.zC, r.epsSu, k.epsC2, k.epsCu, t);
                to_top_bottom(r, e1, e2, &b.epsTop, &b.epsBottom);
                double nc, mc;
                Section_Forces_For_Strains(c, areas, depths, layerCount, b.epsTop, b.epsBottom, generalLaw, &nc, &mc);
                angle_and_factor(N, M, nc, mc, &b.angle, &b.factor);
                if (!std::isfinite(b.angle) || std::fabs(b.factor) < 1e-5) b.angle = NOT_FOUND;
            }
        }
        for (int i = 0; i < store.count; i++) {
            const Bracket& b = store.entry[i];
            if (std::isfinite(b.angle) && std::fabs(b.angle) < angleTolerance &&
                (best < 0 || b.factor < store.entry[best].factor))
                best = i;
        }
        if (best >= 0) {
            *factor = store.entry[best].factor;
            *epsTop = store.entry[best].epsTop;
            *epsBottom = store.entry[best].epsBottom;
            return 0;
        }
        // Nothing on this side: the other side, with a finer step once both were tried.
        sidesAtThisStep++;
        if (sidesAtThisStep >= 2 || noLayers) {
            delta *= 0.1;
            sidesAtThisStep = 0;
            if (std::fabs(delta) < minStep) return 2;
        }
        top = !top;
    }
}

// Pure bending or pure axial force: walk the ultimate planes of one side in fixed strain steps
// until the resultant that must vanish does. The planes are laid on one parameter p from uniform
// tension (p = 0) over pivot A, pivot B and pivot C to uniform compression at epsC2.
struct Boundary {
    Side s;
    double epsCu, epsC2, lengthA, lengthB, lengthC;
    double epsS0; // pivot-steel strain of the plane through (zc, epsCu) and (zt, 0)

    double total() const { return lengthA + lengthB + lengthC; }

    void plane(double p, double* top, double* bottom) const {
        double ec, et;
        if (p <= lengthA) {
            ec = s.epsSu - p;
            et = Strain_On_Line(s.zt, s.zc, ec, s.zS, s.epsSu);
        } else if (p <= lengthA + lengthB) {
            ec = epsCu;
            const double es = s.epsSu - (p - lengthA);
            et = Strain_On_Line(s.zt, s.zc, ec, s.zS, es);
        } else {
            et = -(p - lengthA - lengthB);
            ec = Strain_On_Line(s.zc, s.zt, et, s.zC, epsC2);
        }
        to_top_bottom(s, ec, et, top, bottom);
    }
};

Boundary make_boundary(const StrainSolverContext* c, const Side& s) {
    Boundary b;
    b.s = s;
    b.epsCu = c->concrete.epsCu;
    b.epsC2 = c->concrete.epsC2;
    b.lengthA = s.epsSu - b.epsCu;
    b.epsS0 = Strain_On_Line(s.zS, s.zc, b.epsCu, s.zt, 0.0);
    b.lengthB = s.epsSu - b.epsS0;
    if (b.lengthB < 0.0) b.lengthB = 0.0;
    b.lengthC = -b.epsC2;
    return b;
}

int pure_case(const StrainSolverContext* c, const double* areas, const double* depths, int layerCount, double N,
              double M, int generalLaw, double* factor, double* epsTop, double* epsBottom) {
    const bool bending = std::fabs(N) < 1e-5;
    const double e = N != 0.0 ? M / N + c->centroidDepth : 1e100;
    const int last = c->stripCount > 0 ? c->stripCount - 1 : 0;
    const bool outside = e < c->stripTop[0] || e > c->stripBottom[last];
    bool top = M >= 0.0;
    for (int pass = 1; pass <= 4; pass++, top = !top) {
        const Side s = make_side(c, depths, layerCount, generalLaw, top);
        const Boundary b = make_boundary(c, s);
        const double pA = b.lengthA, pB = b.lengthA + b.lengthB, pEnd = b.total();
        const double region2 = s.epsSu - b.epsCu / 2.0; // pivot steel at its limit, edge at epsCu / 2
        double p;
        if (outside) {
            p = region2;
        } else if (N <= 0.0) {
            const double r = std::fabs(M / N);
            const SteelLaw& law = generalLaw ? c->steelGeneral : (top ? c->steelLower : c->steelUpper);
            if (M == 0.0) {
                p = pEnd;
            } else if (r >= 1.0 || (r >= 0.001 && pass == 3)) {
                p = pA + (s.epsSu - law.fyT / law.esT); // edge at epsCu, pivot steel at its yield strain
            } else if (r < 0.001 && pass <= 2) {
                p = pEnd;
            } else {
                p = pB; // edge at epsCu, the other edge at 0
            }
        } else {
            p = (pass == 3 && std::fabs(M) < 1e-5) ? region2 : 0.0;
        }
        if (p < 0.0) p = 0.0;
        if (p > pEnd) p = pEnd;
        double step = pass == 1 ? 1e-4 : 1e-5;
        const int iterations = pass == 1 ? 2000 : 20000;
        double previousRatio = 0.0, previousChange = 0.0;
        bool havePrevious = false;
        // Direction in p that lowers the vanishing resultant: N falls as p deepens the
        // compression; the moment of one side grows from both ends of the walk towards its middle.
        const double momentSense = (top ? 1.0 : -1.0) * (N < 0.0 ? 1.0 : -1.0);
        for (int it = 0; it < iterations; it++) {
            double tp, bt, nc, mc;
            b.plane(p, &tp, &bt);
            Section_Forces_For_Strains(c, areas, depths, layerCount, tp, bt, generalLaw, &nc, &mc);
            const double vanishing = bending ? nc : mc;
            const double ratio = bending ? mc / M : nc / N;
            const double change = havePrevious ? ratio - previousRatio : 0.0;
            if (std::fabs(vanishing) < 1e-5 && ratio >= -1e-4 && std::fabs(change) <= 1e-4) {
                if (std::fabs(ratio) >= 1e-5) {
                    *factor = Round_Decimals(ratio, 5);
                    *epsTop = Round_Decimals(tp, 10);
                    *epsBottom = Round_Decimals(bt, 10);
                    return 0;
                }
                break;
            }
            if (havePrevious && ((change > 0.0 && previousChange < 0.0) || (change < 0.0 && previousChange > 0.0)))
                step *= 0.5;
            if (havePrevious) previousChange = change;
            previousRatio = ratio;
            havePrevious = true;
            // On the root with a negative ratio, or pressed against an end of the walk: this side
            // has no answer. On the root with a ratio that still changed by more than the
            // tolerance the walk goes on: its steps halve about the root until the ratio holds
            // (a section with next to no bars, whose moment changes fast with the plane, would
            // otherwise stop without a state).
            if (std::fabs(vanishing) < 1e-5 && ratio < -1e-4) break;
            double dir;
            if (bending) dir = nc > 0.0 ? 1.0 : -1.0;
            else dir = mc > 0.0 ? momentSense : -momentSense;
            const double before = p;
            p += dir * step;
            if (p < 0.0) p = 0.0;
            if (p > pEnd) p = pEnd;
            if (p == before && (p == 0.0 || p == pEnd)) break;
        }
    }
    return 1;
}

} // namespace

double Track_Angle_Sign_Change(const StrainSolverContext* c, const double* areas, const double* depths,
                               int layerCount, double N, double M, int generalLaw, double epsTop, double epsBottom,
                               double delta) {
    double nc, mc, angle, lambda;
    Section_Forces_For_Strains(c, areas, depths, layerCount, epsTop, epsBottom, generalLaw, &nc, &mc);
    angle_and_factor(N, M, nc, mc, &angle, &lambda);
    const Bracket& prev = store.previous;
    if (std::isfinite(angle) && !store.first && std::isfinite(prev.angle)) {
        const bool change = (prev.angle < 0.0 && angle >= 0.0) || (prev.angle >= 0.0 && angle < 0.0);
        const bool allZero = prev.angle == 0.0 && angle == 0.0 && prev.factor == 0.0 && lambda == 0.0;
        if (change && !allZero && prev.factor >= 0.0 && lambda >= 0.0) {
            // The previous plane joins the store, which keeps the five smallest |angle|.
            Bracket candidate[6];
            const int n = store.count;
            for (int i = 0; i < n; i++) candidate[i] = store.entry[i];
            candidate[n] = Bracket{prev.angle, prev.epsTop, prev.epsBottom, prev.factor, delta, prev.top};
            double key[6];
            for (int i = 0; i <= n; i++) key[i] = std::fabs(candidate[i].angle);
            int order[6];
            Sort_Index_By_Values(key, order, n + 1);
            const int keep = n + 1 < 5 ? n + 1 : 5;
            for (int i = 0; i < keep; i++) store.entry[i] = candidate[order[i]];
            store.count = keep;
        }
    }
    store.previous = Bracket{angle, epsTop, epsBottom, lambda, delta, store.walkTop};
    store.first = false;
    return angle;
}

long double Angle_After_Step(double t, void* record) {
    const AngleStepRecord* r = static_cast<const AngleStepRecord*>(record);
    double ec = r->epsC, et = r->epsT;
    Step_Ultimate_Plane(&ec, &et, r->zc, r->zS, r->zt, r->zC, r->epsSu, r->epsC2, r->epsCu, t);
    const double top = r->compressedTop ? ec : et, bottom = r->compressedTop ? et : ec;
    double nc, mc, angle, lambda;
    Section_Forces_For_Strains(r->context, r->areas, r->depths, r->layerCount, top, bottom, r->generalLaw, &nc, &mc);
    angle_and_factor(r->N, r->M, nc, mc, &angle, &lambda);
    return std::isfinite(angle) ? angle : 0.0L;
}

int Solve_Strain_State(const StrainSolverContext* c, const double* areas, const double* depths, int layerCount,
                       double N, double M, int generalLaw, double* factor, double* epsTop, double* epsBottom) {
    *factor = 0.0;
    *epsTop = 0.0;
    *epsBottom = 0.0;
    if (!std::isfinite(N) || !std::isfinite(M)) return 1;
    if (std::fabs(N) < 1e-5 && std::fabs(M) < 1e-5) {
        *factor = 1e100;
        return 0;
    }
    if (!Strain_Context_Usable(c, areas, depths, layerCount)) return 1;
    double areaSum = 0.0;
    for (int i = 0; i < layerCount; i++) areaSum += areas[i];
    const bool noLayers = Round_Decimals(areaSum, 7) == 0.0;
    int code;
    if (std::fabs(N) < 1e-5 || std::fabs(M) < 1e-5)
        code = pure_case(c, areas, depths, layerCount, N, M, generalLaw, factor, epsTop, epsBottom);
    else
        code = general_case(c, areas, depths, layerCount, N, M, generalLaw, noLayers, factor, epsTop, epsBottom);
    if (code != 0) *factor = *epsTop = *epsBottom = 0.0;
    return code;
}
