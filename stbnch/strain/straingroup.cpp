// Layer-group design.
#include "stbnch/strain/straingroup.h"

#include "numtools.h"
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainstep.h"

#include <algorithm>
#include <cmath>

// The extra bars act first with their full areas; the group then takes what is left for
// equilibrium, layer by layer in stored order. A layer works up to its capacity before the next
// one is used.
double Layer_Group_Response_Two_Points(const LayerGroup* g, const ConcreteLaw* concrete, const SteelLaw* steel,
                                       double residualForce, double eps0, double d0, double eps1, double d1,
                                       double* area, int extraBarCount, const double* extraBarAreas,
                                       const double* extraBarDepths) {
    *area = 0.0;
    double Fx = 0.0, moment = 0.0;
    for (int j = 0; j < extraBarCount; j++) {
        // Strains arrive in per mille, while the steel law takes plain strains, hence the factor
        // 0.001.
        const double s = SteelLawStress(steel, concrete, 0.001 * Strain_On_Line(extraBarDepths[j], d0, eps0, d1, eps1));
        Fx += s * extraBarAreas[j];
        moment += s * extraBarAreas[j] * extraBarDepths[j];
    }
    // Force the group must supply. With a concrete force of -500, a design force of -100 and no
    // extra bars, residualForce is -400 and R is 400; layers that can carry 250 each then take 250
    // and 150.
    double R = -(residualForce + Fx);
    const int n = g->layerCount;
    for (int i = 0; i < n; i++) {
        const double s = SteelLawStress(steel, concrete, 0.001 * Strain_On_Line(g->depth[i], d0, eps0, d1, eps1));
        const double Ci = s * g->capacity[i];
        // Near zero stress the area would grow without bound, so none is added, although the force
        // still counts in the moment.
        const bool small = std::fabs(s) < 1e-5;
        // The last layer takes the whole rest even beyond its capacity, which spread detects
        // later. A negative R ends at the first layer whose force is not below it and can give a
        // negative area.
        if (Ci >= R || i == n - 1) {
            if (!small) *area += R / s;
            moment += R * g->depth[i];
            return moment;
        }
        if (!small) *area += Ci / s;
        moment += Ci * g->depth[i];
        R -= Ci;
    }
    return moment;
}

double Layer_Group_Response(const LayerGroup* g, const ConcreteLaw* concrete, const SteelLaw* steel,
                            double residualForce, double eps0, double eps1, double d, double* area,
                            int extraBarCount, const double* extraBarAreas, const double* extraBarDepths) {
    return Layer_Group_Response_Two_Points(g, concrete, steel, residualForce, eps0, 0.0, eps1, d, area,
                                           extraBarCount, extraBarAreas, extraBarDepths);
}

namespace {

// One bending direction, seen with the compressed edge at the top: the tension group below.
struct Case {
    // The pointers are borrowed: in the mirrored case they lead to local copies in
    // Design_Layer_Groups, so a Case must not outlive the run that built it.
    const StripOutline* outline;
    const LayerGroup* tension;
    const LayerGroup* compression;
    ConcreteLaw concrete;
    const SteelLaw* steel; // law of the tension group
    const GroupStrainLimits* limits;
    int extraCount;
    const double* extraAreas;
    const double* extraDepths;
    double Nd, Md;
};

// Moment about the top edge of the plane eps0 at the top, eps1 at the tension group's first layer.
double plane_moment(const Case& k, double eps0, double eps1, double* area, double* Nc, double* Mc) {
    // Since the group always closes the force balance, each plane tried here already meets Nd, and
    // the searches have only the moment left to satisfy.
    const StripOutline& o = *k.outline;
    const double d = k.tension->depth[0];
    ConcreteZoneIntegral(&k.concrete, o.stripCount, o.stripTop, o.stripBottom, o.stripWidthSlope, o.stripWidthAtZero,
                         0.001 * eps0, 0.001 * eps1, 0.0, d, Nc, Mc);
    return *Mc + Layer_Group_Response(k.tension, &k.concrete, k.steel, *Nc - k.Nd, eps0, eps1, d, area, k.extraCount,
                                      k.extraAreas, k.extraDepths);
}

// Regula falsi on one strain of the plane (the other held) for the moment Md; 1 converged.
int solve_strain(const Case& k, bool first, double a, double ma, double b, double mb, double tau, double* x,
                 double* area, double* Nc, double* Mc) {
    // When the top strain is sought the steel stays at epsSu; when the steel strain is sought the
    // top stays at epsCu.
    const double held = first ? k.limits->epsSu : k.limits->epsCu;
    double fa = ma - k.Md, fb = mb - k.Md;
    for (int it = 0; it < 10000; it++) {
        // Equal residuals at both ends leave the chord without a crossing, so the search fails
        // instead of dividing by nearly zero.
        if (std::fabs(fb - fa) < 1e-15) return 0;
        // Zero of the chord: a = 0 with residual -40 and b = -3.5 with residual 60 give t = -1.4.
        const double t = a - fa * (b - a) / (fb - fa);
        if (std::fabs(t) > 5e99) return 0;
        // Area, Nc and Mc are overwritten at each trial, so after success they belong to the
        // returned strain.
        const double m = first ? plane_moment(k, t, held, area, Nc, Mc) : plane_moment(k, held, t, area, Nc, Mc);
        const double f = m - k.Md;
        *x = t;
        if (std::fabs(f) < tau) return 1;
        // The new point replaces the end with the same sign, which keeps a root enclosed if the
        // two starting residuals differ in sign.
        if ((f < 0.0) == (fa < 0.0)) {
            a = t;
            fa = f;
        } else {
            b = t;
            fb = f;
        }
    }
    return 0;
}

// Spreads the area over the layers of a group up to their capacities; false when the area
// exceeds them all (the rest then lies on the last layer).
bool spread(const LayerGroup* g, double area, double* out) {
    const int n = g->layerCount;
    for (int i = 0; i < n; i++) {
        // Capacities 5 and 5 take an area of 7 as 5 and 2. An area of 12 becomes 5 and 7 and is
        // reported as too much. Values are added to out, so the caller has to clear it first.
        const double a = (i == n - 1) ? area : std::min(area, g->capacity[i]);
        out[i] += a;
        area -= a;
        if (area <= 0.0) return !(i == n - 1 && out[i] > g->capacity[i]);
    }
    return true;
}

// The compressed edge at the top: 1, -1 or 0 as Design_Layer_Groups.
int top_compression(const Case& k, double* areaT, double* areaC, GroupDesignResult* r) {
    const GroupStrainLimits& L = *k.limits;
    double tau = 0.001, area = 0.0, Nc = 0.0, Mc = 0.0;
    // Both materials at their ultimate strain divide the cases: a moment above Md calls for less
    // strain in the concrete, a smaller one for less strain in the steel.
    double m1 = plane_moment(k, L.epsCu, L.epsSu, &area, &Nc, &Mc);
    int found = 0;
    if (m1 > k.Md) {
        // The tolerance grows with the distance to the target, between 0.001 and 1: a gap of 200
        // gives 0.02, a gap of 5 stays at 0.001.
        const double wide = std::min(1e-4 * std::fabs(k.Md - m1), 1000.0 * tau);
        if (wide > tau) tau = wide;
        double a0, n0, mc0;
        double m0 = plane_moment(k, 0.0, L.epsSu, &a0, &n0, &mc0);
        // If the plane with an unstrained top edge already reaches Md, both residuals would have
        // the same sign. A start moment of zero gives the chord a negative residual for a positive
        // Md.
        if (m0 >= k.Md) m0 = 0.0;
        double x = 0.0;
        if (solve_strain(k, true, 0.0, m0, L.epsCu, m1, tau, &x, &area, &Nc, &Mc)) {
            r->eps1 = x;
            r->eps2 = L.epsSu;
            found = 1;
        } else {
            return 0;
        }
    } else {
        // The concrete stays at epsCu while the steel strain goes from epsSu to epsAux; Md between
        // the two moments means a plane in that range.
        double m2 = plane_moment(k, L.epsCu, L.epsAux, &area, &Nc, &Mc);
        if (m2 > k.Md) {
            double x = 0.0;
            if (!solve_strain(k, false, L.epsSu, m1, L.epsAux, m2, tau, &x, &area, &Nc, &Mc)) return 0;
            r->eps1 = L.epsCu;
            r->eps2 = x;
            found = 1;
        } else {
            // Tension steel of the plane (epsCu, epsAux), the rest of the moment by couples.
            if (!spread(k.tension, area, areaT)) return 0;
            double dM = k.Md - m2;
            const double d = k.tension->depth[0];
            double spareT[LAYER_GROUP_MAX_LAYERS], spareC[LAYER_GROUP_MAX_LAYERS];
            // Room left in each layer after the steel for the auxiliary plane; the couples may use
            // no more than this.
            for (int i = 0; i < k.tension->layerCount; i++) spareT[i] = k.tension->capacity[i] - areaT[i];
            for (int i = 0; i < k.compression->layerCount; i++) spareC[i] = k.compression->capacity[i] - areaC[i];
            // A pass that does not finish uses up the weaker of its two layers, so the next pass
            // moves on to another one; the bound also ends the loop if rounding leaves tiny rests.
            for (int couple = 0; couple < 10002; couple++) {
                int it = -1, ic = -1;
                for (int i = 0; i < k.tension->layerCount && it < 0; i++)
                    if (spareT[i] > 0.0) it = i;
                for (int i = 0; i < k.compression->layerCount && ic < 0; i++)
                    if (spareC[i] != 0.0) ic = i;
                if (it < 0 || ic < 0) return 0;
                const double zt = k.tension->depth[it], zc = k.compression->depth[ic];
                const double et = Strain_On_Line(zt, 0.0, L.epsCu, d, L.epsAux);
                // The sign is turned so that compression counts as positive and the stress below
                // can be capped like tension.
                const double ec = -Strain_On_Line(zc, 0.0, L.epsCu, d, L.epsAux);
                // Elastic up to yield, without hardening. With esT 200 and fyT 435, a strain of 2
                // per mille gives 400 and one of 2.5 gives 435.
                const double st = std::min(k.tension->esT * et, k.tension->fyT);
                const double sc = std::min(k.compression->esT * ec, k.compression->fyT);
                const double lever = zt - zc;
                // A couple needs stressed steel on both sides and the tension layer below the
                // compression layer; otherwise it could not add to the moment.
                if (!(st > 0.0) || !(sc > 0.0) || !(lever > 0.0)) return 0;
                // The weaker layer limits the force: 300 against 200 gives 200, which at a lever
                // of 0.4 covers 80 of the missing moment. If only 60 were missing, the force would
                // be 150.
                double force = std::min(spareT[it] * st, spareC[ic] * sc);
                if (force * lever >= dM) {
                    force = dM / lever;
                    areaT[it] += force / st;
                    areaC[ic] += force / sc;
                    r->eps1 = L.epsCu;
                    r->eps2 = L.epsAux;
                    r->ratio = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
                    return -1;
                }
                // Both layers receive the same force with opposite sense, so the normal force
                // already balanced by the plane does not change.
                areaT[it] += force / st;
                areaC[ic] += force / sc;
                spareT[it] -= force / st;
                spareC[ic] -= force / sc;
                dM -= force * lever;
            }
            return 0;
        }
    }
    r->ratio = std::fabs(Nc) < 1e-5 ? 0.0 : std::fabs(Mc / Nc);
    // The plane alone is not enough: the design fails as well when its steel does not fit into the
    // tension layers.
    return (found && spread(k.tension, area, areaT)) ? 1 : 0;
}

// The outline, groups and bars turned upside down.
void mirror(const StripOutline& o, StripOutline* m) {
    *m = o;
    // The copy above keeps count, height and strengths; the strip geometry is replaced here,
    // including the width lines that the integration reads.
    Mirror_Strips(o.stripCount, o.height, o.stripTop, o.stripBottom, o.stripWidthTop, o.stripWidthBottom, m->stripTop,
                  m->stripBottom, m->stripWidthTop, m->stripWidthBottom, m->stripWidthSlope, m->stripWidthAtZero);
    m->referenceDepth = o.height - o.referenceDepth;
}

void mirror(const LayerGroup& g, double h, LayerGroup* m) {
    *m = g;
    // Layers keep their index while their depth is reversed, 0.05 becoming 0.45 for a height of
    // 0.5. Areas found for the mirrored group therefore need no reordering.
    for (int i = 0; i < g.layerCount; i++) m->depth[i] = h - g.depth[i];
}

} // namespace

int Design_Layer_Groups(const StripOutline* outline, const LayerGroup* upperGroup, const LayerGroup* lowerGroup,
                        const GroupStrainLimits* limits, const ConcreteLaw* concreteLaw,
                        const SteelLaw* upperSteelLaw, const SteelLaw* lowerSteelLaw, int tensionBelow, double N,
                        double M, double gamma, int extraBarCount, const double* extraBarAreas,
                        const double* extraBarDepths, GroupDesignResult* result) {
    const double Mp = std::fabs(M) < 0.0001 ? 0.0 : M;
    // The moment is moved to the top edge: N -100 at depth 0.25 with M 50 and gamma 1.5 gives
    // 37.5.
    const double Md = gamma * (N * outline->referenceDepth + Mp);
    for (int i = 0; i < LAYER_GROUP_MAX_LAYERS; i++) result->areaLower[i] = result->areaUpper[i] = 0.0;
    result->eps1 = result->eps2 = result->ratio = 0.0;
    if (upperGroup->layerCount < 1 || lowerGroup->layerCount < 1 || upperGroup->layerCount > LAYER_GROUP_MAX_LAYERS ||
        lowerGroup->layerCount > LAYER_GROUP_MAX_LAYERS || extraBarCount < 0 || extraBarCount > 50)
        return 0;
    // Works on a copy, so the caller's law keeps its values; strengths come from the outline and
    // strain limits from the per mille values.
    ConcreteLaw law = *concreteLaw;
    law.fc = outline->fc;
    law.fct = outline->fct;
    law.epsCtLimit = 0.001 * limits->epsCtLimit;
    law.epsCtPeak = 0.001 * limits->epsCtPeak;
    law.epsCu = 0.001 * limits->epsCu;
    law.epsC2 = 0.001 * limits->epsC2;
    law.n = limits->n;

    // Each run clears the areas, because a failed first attempt may have left part of its steel in
    // them.
    auto run = [&](bool top) -> int {
        for (int i = 0; i < LAYER_GROUP_MAX_LAYERS; i++) result->areaLower[i] = result->areaUpper[i] = 0.0;
        if (top) {
            Case k{outline, lowerGroup, upperGroup, law, lowerSteelLaw, limits, extraBarCount, extraBarAreas,
                   extraBarDepths, gamma * N, Md};
            return top_compression(k, result->areaLower, result->areaUpper, result);
        }
        const double h = outline->height;
        StripOutline mo;
        LayerGroup mu, ml;
        // Turned over, the upper group lies below and becomes the tension group, with the lower
        // group in compression.
        mirror(*outline, &mo);
        mirror(*upperGroup, h, &mu);
        mirror(*lowerGroup, h, &ml);
        double depths[50];
        for (int j = 0; j < extraBarCount; j++) depths[j] = h - extraBarDepths[j];
        // Turning the section over reverses the moment and measures the reference depth from the
        // other edge, while N keeps its sign.
        const double MdMirror = gamma * (N * mo.referenceDepth - Mp);
        Case k{&mo, &mu, &ml, law, upperSteelLaw, limits, extraBarCount, extraBarAreas, depths, gamma * N, MdMirror};
        return top_compression(k, result->areaUpper, result->areaLower, result);
    };

    int code = 0;
    // A positive moment compresses the top. Without moment the side is left to tensionBelow, and
    // without a normal force either the result is 1 with zero areas.
    if (Mp > 0.0) code = run(true);
    else if (Mp < 0.0) code = run(false);
    else if (Round_Decimals(std::fabs(N), 3) == 0.0) return 1;
    if (code != 0) return code;
    // Reached without a moment or after a failed run; the side now comes from tensionBelow, which
    // may differ from the side the moment chose.
    return run(tensionBelow != 0);
}
