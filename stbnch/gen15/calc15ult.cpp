#include "stbnch/gen15/calc15ult.h"
#include "stbnch/gen15/calc15conf.h"

#include "stbnch/gen15/calc15min.h"
#include "vemoextr/annex/nadec2.h"
#include "stbnch/checks/shapeval.h"
#include "stbnch/strain/strainarea.h"
#include "stbnch/strain/straincap.h"
#include "stbnch/strain/strainforce.h"
#include "stbnch/strain/strainiter.h"
#include "stbnch/strain/strainlimit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

Calc15_Statics statics;

constexpr double kTiny = 1.19e-7;

bool area_kind(int kind) { return kind >= 5 && kind <= 7; }

// Axis distances of the set's direction: c2 of the upper, c1 of the lower layer (cm).
void axis_distances(const Calc15_Record* d, int dir, double* c2, double* c1) {
    *c2 = dir == 2 ? d->d_top_2 : d->d_top;
    *c1 = dir == 2 ? d->d_bottom_2 : d->d_bottom;
}

// Width of the compressed segment of a circle at depth y: 2 sqrt(y (D - y)).
double circle_width(double D, double y) {
    y = std::clamp(y, 0.0, D);
    return D * std::sin(2 * std::asin(std::sqrt(y / D)));
}

// Lever of a fully compressed section, in units of d, with its flag.
double compressed_lever(const Calc15_Record* d, double depth, Force_Set_Result* r) {
    const double h = Calc15_Section_Height(d);
    if (d->kind == 3) {
        const double R = d->h, ri = d->hf;
        r->i1[0] |= C15_COMPRESSED_LEVER;
        if (ri < 0.001) return R * 1.1780972450961724 / depth;
        return (R * R * R * R - ri * ri * ri * ri) * 1.1780972450961724 /
               ((R * R * R - ri * ri * ri) * depth);
    }
    if (d->kind != 6) r->i1[0] |= C15_COMPRESSED_LEVER;
    return 2.0 / 3.0 * h / depth;
}

// Width of the compression zone of a circle (method 0 and 1 forms).
void circle_zone_width(const Calc15_Record* d, bool newer, double leverY, Force_Set_Result* r) {
    const double D = 2 * d->h, c = d->d_bottom;
    const double depth = r->d1[R15_DEPTH], a = r->d1[R15_LEVER_DISTANCE];
    const double x = r->d1[R15_RATIO] * depth;
    double w;
    if (x > D - c) {
        w = circle_width(D, a);
    } else if (x >= c) {
        w = newer ? std::min(circle_width(D, a), circle_width(D, leverY)) : circle_width(D, x);
    } else {
        const double y = r->d1[R15_LEVER] * depth + a;
        if (y < c || y > D - c) {
            r->i1[0] |= C15_CIRCLE_ZONE;
            w = circle_width(D, c);
        } else {
            w = circle_width(D, y);
        }
    }
    if (d->hf > 0.001) w = std::min(w, D - 2 * d->hf);
    r->d1[R15_ZONE_WIDTH] = w;
}

void fail_set(Force_Set_Result* r, double factor) {
    r->i1[0] |= C15_FAILED;
    r->d1[R15_FACTOR] = factor;
    for (int p : {R15_EDGE_MIN, R15_BAR_MAX, R15_BAR_MIN, R15_EDGE_MAX}) r->d1[p] = 0;
    r->d1[R15_LAYER_1] = r->d1[R15_LAYER_2] = -1;
    r->d1[R15_RATIO] = -1;
    r->d1[R15_LEVER] = -1;
    r->d1[R15_DEPTH] = 0;
}

// Depth field within its bounds.
double bounded_depth(const Calc15_Record* d, double depth, double c1, double c2) {
    const double h = Calc15_Section_Height(d);
    if (depth < 0.001) depth = d->kind == 3 ? h - c1 : h - (c1 + c2) / 2;
    return std::min(depth, h);
}

// Results of the limit design of method 0.
void limit_design_results(const Calc15_Record* d, const LayerDesignResult& L, double c1, double c2,
                          Force_Set_Result* r) {
    const double h = Calc15_Section_Height(d), R = d->h;
    const bool circle = d->kind == 3;
    const double e1 = L.epsTop, e2 = L.epsBottom, s2 = L.epsUpperLayer, s1 = L.epsLowerLayer;
    const double yc = L.concreteForceDepth, yt = L.tensionForceDepth;
    double* v = r->d1;
    double depth, a;
    if (e1 == 0 && e2 == 0) {
        v[R15_EDGE_MIN] = v[R15_EDGE_MAX] = v[R15_BAR_MAX] = v[R15_BAR_MIN] = v[R15_AXIS_SIDE] = 0;
        depth = circle ? R : h - std::max(c1, c2);
        a = 0;
        r->i1[2] = 0;
    } else if (e1 > 0 && e2 > 0) {
        v[R15_EDGE_MIN] = 1000 * std::min(e1, e2);
        v[R15_EDGE_MAX] = 1000 * std::max(e1, e2);
        v[R15_BAR_MAX] = 1000 * std::max(s1, s2);
        v[R15_BAR_MIN] = 1000 * std::min(s1, s2);
        v[R15_AXIS_SIDE] = e1 > e2 ? 270 : 90;
        depth = circle ? R : h - (c1 + c2);
        a = 0;
        r->i1[2] = L.areaUpper > L.areaLower ? 1 : 0;
    } else if (e2 < e1) {
        // The lower edge is compressed.
        v[R15_EDGE_MIN] = 1000 * e2;
        v[R15_EDGE_MAX] = 1000 * e1;
        v[R15_BAR_MAX] = 1000 * s2;
        v[R15_BAR_MIN] = 1000 * s1;
        v[R15_AXIS_SIDE] = 270;
        r->i1[2] = 1;
        a = float(h - 100 * yc);
        const double zone = e2 / (e2 - e1) * h;
        if (yt < 0) depth = s2 < 1.19e-10 ? zone : h - c2;
        else depth = s2 >= 1.19e-10 ? h - 100 * yt : zone;
    } else {
        v[R15_EDGE_MIN] = 1000 * e1;
        v[R15_EDGE_MAX] = 1000 * e2;
        v[R15_BAR_MAX] = 1000 * s1;
        v[R15_BAR_MIN] = 1000 * s2;
        v[R15_AXIS_SIDE] = 90;
        r->i1[2] = 0;
        a = float(100 * yc);
        const double zone = e1 < e2 ? e1 / (e1 - e2) * h : h;
        if (yt < 0) depth = s1 < 1.19e-10 ? zone : h - c1;
        else depth = s1 >= 1.19e-10 ? 100 * yt : zone;
    }
    v[R15_DEPTH] = bounded_depth(d, depth, c1, c2);
    v[R15_LEVER_DISTANCE] = a;
}

// Ratio, lever and width of method 0.
void ratio_lever_width(const Calc15_Record* d, bool newer, Force_Set_Result* r) {
    double* v = r->d1;
    const double h = Calc15_Section_Height(d), depth = v[R15_DEPTH], a = v[R15_LEVER_DISTANCE];
    const double emin = v[R15_EDGE_MIN], emax = v[R15_EDGE_MAX], smax = v[R15_BAR_MAX];
    double lever = (depth - a) / depth;
    double ratio = 0;
    if (emin == 0 && emax == 0) {
        ratio = 0;
    } else if (emin == emax) {
        if (smax >= kTiny) ratio = 0;
        else {
            ratio = h / depth;
            if (emin < 0) lever = compressed_lever(d, depth, r);
        }
    } else {
        ratio = emin / (emin - emax) * h / depth;
        const double xd = d->materials.xdLimit;
        if (newer && d->xd_limit > 0.001 && d->xd_limit < 1 && std::fabs(ratio - xd) < 0.001)
            r->i1[0] |= C15_XD_LIMIT;
        ratio = std::clamp(ratio, 0.0, 99.0);
        if (!(emin >= 0 || smax >= kTiny)) lever = compressed_lever(d, depth, r);
    }
    if (lever < 0.001) lever = 0;
    v[R15_RATIO] = ratio;
    v[R15_LEVER] = lever;
    if (d->kind == 3) circle_zone_width(d, newer, lever * depth, r);
}

// Results of methods 1 and 2 from the edge strains of the strain state found.
void strain_state_results(Calc15_Record* d, const StrainSolverContext* ctx, const Calc15_Statics* st,
                          double e1, double e2, double c1, double c2, int method, Force_Set_Result* r) {
    double* v = r->d1;
    const double h = Calc15_Section_Height(d), H = ctx->height;
    const bool circle = d->kind == 3;
    double smax = -1e300, smin = 1e300;
    for (int i = 0; i < st->barCount; ++i) {
        const double s = e1 + (e2 - e1) * st->barDepth[i] / H;
        smax = std::max(smax, s), smin = std::min(smin, s);
    }
    if (st->barCount == 0) smax = smin = 0;
    const double emin = std::min(e1, e2), emax = std::max(e1, e2);
    v[R15_EDGE_MIN] = 1000 * emin;
    v[R15_EDGE_MAX] = 1000 * emax;
    v[R15_BAR_MAX] = 1000 * smax;
    v[R15_BAR_MIN] = 1000 * smin;
    v[R15_AXIS_SIDE] = e2 < e1 ? 270 : 90;
    d->out.lastStrains[0] = 1000 * e1;
    d->out.lastStrains[1] = 1000 * (e2 <= e1 ? smax : smin);
    d->out.lastStrains[2] = 1000 * (e2 <= e1 ? smin : smax);
    d->out.lastStrains[3] = 1000 * e2;
    // Depth of the concrete resultant from the compressed edge: the bare concrete's forces.
    StrainSolverContext bare = *ctx;
    bare.extraBarCount = 0;
    double Nc = 0, Mc = 0;
    Section_Forces_For_Strains(&bare, nullptr, nullptr, 0, e1, e2, 0, &Nc, &Mc);
    double a = Nc != 0 ? (Mc / Nc + ctx->centroidDepth) * 100 : 0;
    if (e2 < e1 && Nc != 0) a = h - a;
    double depth;
    if (e1 == 0 && e2 == 0) {
        depth = circle ? d->h : h - std::max(c1, c2);
        a = 0;
    } else if (emin >= 0) {
        depth = circle ? d->h : h - (c1 + c2);
        a = 0;
    } else if (!(emax > 0)) {
        depth = h;
    } else if (!(smax >= kTiny)) {
        depth = emin / (emin - emax) * h;
    } else if (circle) {
        double sum = 0;
        int n = 0;
        for (int i = st->outerFirst; i < st->barCount; ++i) {
            const double s = e1 + (e2 - e1) * st->barDepth[i] / H;
            if (s > 0) sum += st->barDepth[i] * 100, ++n;
        }
        depth = n ? sum / n : std::nan("");
    } else {
        depth = h - (e2 <= e1 ? c2 : c1);
        const double most = (smax - emin) / (emax - emin) * h;
        if (std::fabs(e1 - e2) > 1e-6 && (method != 2 || most > 0.001)) depth = most;
    }
    if (!std::isnan(depth)) depth = bounded_depth(d, depth, c1, c2);
    v[R15_DEPTH] = depth;
    v[R15_LEVER_DISTANCE] = a;
    if (e1 != e2) v[R15_RATIO] = std::clamp(emin / (emin - emax) * h / depth, 0.0, 99.0);
    else if (emax < kTiny) v[R15_RATIO] = 1.0;
}

// Only the unsymmetric design carried the set where equal layers were asked for: both layers
// take the larger area, and the strain state of the set under its factor is sought again with
// them. False when none exists.
bool Equalise_Layers(const StrainSolverContext* ctx, double N, double M, double gamma,
                     LayerDesignResult* L) {
    const double A = std::max(L->areaUpper, L->areaLower);
    L->areaUpper = L->areaLower = A;
    L->areaTotal = 2 * A;
    const double areas[2] = {A, A}, depths[2] = {ctx->lowerLayerDepth, ctx->upperLayerDepth};
    double e1 = 0, e2 = 0;
    return Strain_Solver_Iteration(ctx, areas, depths, 2, gamma * N, gamma * M, 0, &e1, &e2) == 0;
}

// Strength slots of the solver's steel laws: the lower, general and extra laws take the first
// steel, the upper law the second. The minimum reinforcement that carries the cracking moment
// is found with the steel at its characteristic yield strength, fyk = gamma_s fyd, and without
// hardening; every other set with the design strength rising to ftd as the set-up gives it.
// The solver's work copy is built again on its next use (the rings keep the laws they were
// built with).
void Set_Steel_Strengths(StrainSolverContext* ctx, const Material_Set& m, bool cracking) {
    if (!m.steels || m.steelCount < 2) return;
    const double factor = cracking && m.gamma_s > 0 ? m.gamma_s : 1.0;
    auto set = [&](SteelLaw& law, const Steel_Material& s) {
        law.fyT = law.fyC = 1000 * factor * s.fyd;
        law.kT = law.kC = cracking || !(s.fyd > 0) ? 1.0 : s.ftd / s.fyd;
    };
    set(ctx->steelLower, m.steels[0]);
    set(ctx->steelGeneral, m.steels[0]);
    set(ctx->steelExtra, m.steels[0]);
    set(ctx->steelUpper, m.steels[1]);
    ctx->workCopyFlags = 0;
}

} // namespace

Calc15_Statics& Calc15_Statics_Record(void) { return statics; }

double Minimum_Eccentricity_Moment(double h, double N, double M) {
    if (!(N < -0.001)) return 0;
    const double emin = h >= 60 ? 0.0003333333333333333 * h : 0.02; // m
    if (std::fabs(M / N) * 100 >= 100 * emin - 0.001) return 0;
    // Against the set's own moment, never against it: the moment's sign (positive for M = 0).
    return (M < 0 ? -1.0 : 1.0) * std::fabs(N) * emin;
}

void Place_Circle_Bars(const Calc15_Record* d, const StrainSolverContext* ctx, Calc15_Statics* st, double A1,
                       double A2) {
    const double centre = d->h * 0.01, r1 = ctx->ringRadius, r2 = ctx->innerRingRadius;
    int n = 0;
    if (A2 > 1e-5 && A1 > A2 - 0.001) {
        const int nIn = std::min(32, int(32 * A2 / A1));
        for (int k = 0; k < nIn; ++k) {
            const double angle = k * 2 * std::numbers::pi / nIn;
            st->barDepth[n] = centre + r2 * std::sin(angle);
            st->barArea[n++] = A2 / nIn;
        }
    }
    st->outerFirst = n;
    for (int k = 0; k < 32; ++k) {
        st->barDepth[n] = centre + r1 * std::sin(k * std::numbers::pi / 16);
        st->barArea[n++] = A1 / 32;
    }
    st->barCount = n;
}

int Idealise_Calc15_Section(Calc15_Record* d, StrainSolverContext* ctx, Calc15_Statics* st,
                            int variant, int n_b) {
    if (d->kind < 0 || d->kind > 7) return -1;
    const double h = d->h, b = d->b;
    double zs = d->centroid, I = d->secondMoment;
    switch (d->kind) {
    case 0: case 5: case 6: case 7:
        zs = h / 2;
        I = b * h * h * h * 8.333333333333334e-6;
        break;
    case 1: {
        const double hf = d->hf, Aw = (h - hf) * b, zw = (h - hf) / 2, Af = hf * d->bf,
                     zf = (h - hf) + hf / 2;
        if (Aw > 0 && Af > 0) {
            const double zb = (Aw * zw + Af * zf) / (Aw + Af);
            I = ((Aw * (h - hf) * (h - hf) + Af * hf * hf) / 12 + Aw * (zb - zw) * (zb - zw) +
                 Af * (zb - zf) * (zb - zf)) * 1e-4;
            zs = h - zb;
        } else {
            zs = I = 0;
        }
        break;
    }
    case 2: {
        const double t1 = d->hf, t2 = d->hu, web = h - t1 - t2;
        const double A[3] = {t2 * d->bu, web * b, t1 * d->bf};
        const double z[3] = {t2 / 2, t2 + web / 2, h - t1 / 2};
        const double t[3] = {t2, web, t1};
        if (A[0] > 0 && A[1] > 0 && A[2] > 0) {
            const double zb = (A[0] * z[0] + A[1] * z[1] + A[2] * z[2]) / (A[0] + A[1] + A[2]);
            I = 0;
            for (int i = 0; i < 3; ++i) I += A[i] * t[i] * t[i] / 12 + A[i] * (zb - z[i]) * (zb - z[i]);
            I *= 1e-4;
            zs = h - zb;
        } else {
            zs = I = 0;
        }
        break;
    }
    case 3: {
        const double r = h, ri = d->hf;
        zs = r;
        I = ri < 0.001 ? 0.00007853981633974483 * r * r * r * r
                       : 4.908738521234052e-6 * (16 * r * r * r * r - 16 * ri * ri * ri * ri);
        break;
    }
    default: break;
    }
    d->secondMoment = I;
    d->centroid = zs;
    ctx->centroidDepth = zs * 0.01;

    const double A1 = d->layer_area[0], A2 = d->layer_area[1];
    if (d->kind == 3) {
        Place_Circle_Bars(d, ctx, st, A1, A2);
        const double centre = d->h * 0.01;
        ctx->upperLayerDepth = centre - ctx->ringRadius;
        ctx->lowerLayerDepth = centre + ctx->ringRadius;
        st->outerFactor = 1.0 / 32;
        st->innerDivisor = 32;
    } else {
        if (d->kind != 4) {
            ctx->upperLayerDepth = d->d_top * 0.01;
            ctx->lowerLayerDepth = (d->h - d->d_bottom) * 0.01;
        }
        st->barCount = 2;
        st->outerFirst = 0;
        st->barDepth[0] = ctx->lowerLayerDepth;
        st->barArea[0] = A1;
        st->barDepth[1] = ctx->upperLayerDepth;
        st->barArea[1] = A2;
        st->outerFactor = st->innerDivisor = 1.0;
    }
    for (int i = 0; i < 3; ++i) st->strainLimits[i] = d->strain_limits[i];
    st->strainLimits[3] = 2.0;
    st->forces[2] = 0;

    // Cracking-moment sets over the last n_b sets.
    const Material_Set& m = d->materials;
    const bool codeAllows = (!Calc15_En_Code(m) || Calc15_German_Annex(m)) && !m.austrianCode;
    if (!(variant == 1 || variant == 2) || !codeAllows) return -1;
    const int count = d->sets.count;
    if (n_b < 2 || count < n_b || !d->sets.items || !m.concretes) return -1;
    const double H = Calc15_Section_Height(d), fctm = m.concretes[0].fctm;
    const double mPos = H - zs > 0 ? fctm * I / (H - zs) * 10 : 0;
    const double mNeg = zs > 0 ? -fctm * I / zs * 10 : 0;
    const int first = count - n_b;
    const int pairs = (d->kind == 5 || d->kind == 7) && n_b >= 4 ? 2 : 1;
    for (int p = 0; p < pairs; ++p) {
        Force_Set& s1 = d->sets.items[first + 2 * p];
        Force_Set& s2 = d->sets.items[first + 2 * p + 1];
        s1.v[FS_N] = 0, s1.v[FS_M] = mPos;
        s2.v[FS_N] = 0, s2.v[FS_M] = mNeg;
    }
    return first;
}

int Design_Calc15_Sets(Calc15_Record* d, StrainSolverContext* ctx, Calc15_Statics* st,
                       int variant, int n_a, int n_b, int crackingFirst) {
    const Material_Set& m = d->materials;
    const int codeType = Material_Code_Type(&m);
    const bool newer = codeType != 0;
    const bool en = Calc15_En_Code(m);
    const bool area = area_kind(d->kind), circle = d->kind == 3;
    const double h = Calc15_Section_Height(d), Ac = Calc15_Concrete_Area(d);
    const double savedCentric = ctx->concrete.epsC2;
    const bool lightweight = m.concretes && m.concretes[0].lightweight;
    int count = d->sets.count;
    if (count > 0 && !d->results && Alloc_Calc15_Results(&d->results, count) > 0) return 1;
    if (n_a < 1) n_a = 1;
    const int half = std::max(1, n_b / 2);
    bool selected = false;
    double minSafety = 1e300;
    // The confined circle of DIN 1045 (1988): its helix raises the normal force it carries.
    const Confinement_Values confinement = Confinement_Of_Section(d);
    d->out.confinement[0] = confinement.active ? confinement.spiral : 0.0;
    d->out.confinement[1] = confinement.active ? confinement.steel : 0.0;
    d->out.confinement[2] = confinement.active ? confinement.concrete : 0.0;
    if (d->kind < 0 || d->kind > 7) {
        // No section of that kind exists: every set is marked as not designable.
        for (int i = 0; i < count; ++i) {
            d->results[i].i1[0] = 0;
            fail_set(&d->results[i], d->sets.items[i].v[FS_FACTOR]);
        }
        return d->mode == 1 || count == 0 ? 1 : 0;
    }

    for (int i = 0; i < count; ++i) {
        if (crackingFirst >= 0 && i == crackingFirst && !selected && newer) {
            selected = true;
            count = Select_Calc15_Cracking_Sets(d, variant, n_a, n_b, crackingFirst);
            d->sets.count = count;
            if (count <= i) break;
        }
        const double* fs = d->sets.items[i].v;
        Force_Set_Result& r = d->results[i];
        double* v = r.d1;
        r.i1[0] = 0;
        r.i2[0] = 0;
        const double f = fs[FS_FACTOR], f2 = codeType == 0 ? fs[FS_FACTOR_2] : 0.0;
        const double N1 = fs[FS_N], M1 = fs[FS_M];
        const double N2 = f2 != 0 ? fs[4] : 0.0, M2 = f2 != 0 ? fs[5] : 0.0;
        const bool cracking = crackingFirst >= 0 && i >= crackingFirst;

        // Direction of the set and its layers.
        int dir = 1;
        if (area) {
            if (cracking) dir = i - crackingFirst < 2 ? 1 : 2;
            else dir = (i % n_a) < n_a / half ? 1 : 2;
            const double top = dir == 2 ? d->d_top_2 : d->d_top;
            const double bottom = dir == 2 ? d->d_bottom_2 : d->d_bottom;
            ctx->upperLayerDepth = top * 0.01;
            ctx->lowerLayerDepth = (d->h - bottom) * 0.01;
            st->barDepth[0] = ctx->lowerLayerDepth;
            st->barDepth[1] = ctx->upperLayerDepth;
            st->barArea[0] = d->layer_area[2 * (dir - 1)];
            st->barArea[1] = d->layer_area[2 * (dir - 1) + 1];
        }
        double c2, c1;
        axis_distances(d, dir, &c2, &c1);

        if (std::fabs(N1) < kTiny && std::fabs(M1) < kTiny && std::fabs(f2 * N2) < kTiny &&
            std::fabs(f2 * M2) < kTiny) {
            // No strain state to seek; a wall's direction without force still has its minimum.
            if (!cracking) Apply_Calc15_Unloaded_Wall_Minimum(d, variant, dir, &r);
            continue;
        }

        // Centric compression of the newer codes: the reduced strain limit.
        if (newer && (!en || Calc15_German_Annex(m)) && !m.austrianCode && !lightweight) {
            if (N1 < -0.001 && std::fabs(M1 / N1) * 100 / h < 0.001) {
                if (std::fabs(ctx->concrete.epsC2 + 0.002) < 1e-6) ctx->concrete.epsC2 = -0.0022;
                r.i1[0] |= C15_CENTRIC_LIMIT;
            } else {
                ctx->concrete.epsC2 = savedCentric;
            }
        }
        ctx->minReinforcementPercent = codeType == 0 ? d->min_ratio_control : 0.0;
        if (codeType == 0 && f > 0.001) r.i1[0] |= C15_OWN_FACTOR;

        int method = 0;
        double dM = 0;
        if (d->mode == 1) {
            method = 1;
        } else if (!area && en) {
            if (N1 < -0.001) method = d->ultimate_method;
            dM = Minimum_Eccentricity_Moment(h, N1, M1);
            if (dM != 0) r.i2[0] |= C15_SECOND_MIN_ECC;
        }

        if (method == 1) {
            double gamma = f > 0.001 ? f : 1.75;
            if (st->unreinforced && N1 <= 0.001) {
                double s1 = 0, s2, tau, sum;
                const int shape = d->kind <= 4 ? d->kind : 0;
                const int ok = Shape_Principal_Stresses(shape, d->h, d->b, d->hf, d->bf, d->hu,
                                                        d->bu, gamma * N1, gamma * M1, 0, &s1,
                                                        &s2, &tau, &sum);
                double limit = 0.3;
                if (en && m.annex && m.concretes && m.gamma_c > 0)
                    limit = m.annex->alpha_ct_pl * m.concretes[0].fctk / m.gamma_c;
                if (!ok || s1 > limit + 0.001) {
                    fail_set(&r, f);
                    v[R15_SAFETY] = -1;
                    continue;
                }
            }
            double sf = 0, e1 = 0, e2 = 0;
            bool failed = false, done = false;
            for (int pass = 0; pass < 10 && !done; ++pass) {
                const double N = gamma * N1 + f2 * N2, M = gamma * M1 + f2 * M2;
                const int code = Solve_Strain_State(ctx, st->barArea, st->barDepth, st->barCount,
                                                    N, M, 0, &sf, &e1, &e2);
                if (code != 0 || !(sf > 0.001)) {
                    failed = true;
                    break;
                }
                sf = std::min(sf, 1000.0);
                double smax = -1e300;
                for (int k = 0; k < st->barCount; ++k)
                    smax = std::max(smax, e1 + (e2 - e1) * st->barDepth[k] / ctx->height);
                const double next = Variable_Safety_Factor(smax);
                if (f > 0.001 || std::fabs(next - gamma) < 0.009) done = true;
                else gamma = next;
            }
            if (failed) {
                fail_set(&r, f);
                v[R15_SAFETY] = -1;
                continue;
            }
            v[R15_FACTOR] = gamma;
            if (!done) {
                r.i1[0] |= C15_NOT_CONVERGED;
                v[R15_SAFETY] = -1;
            } else {
                v[R15_SAFETY] = sf;
                if (sf < 0.995) r.i1[0] |= C15_SAFETY_LOW;
                if (sf > 0.001) minSafety = std::min(minSafety, sf);
            }
            strain_state_results(d, ctx, st, e1, e2, c1, c2, 1, &r);
            if (circle) circle_zone_width(d, newer, v[R15_LEVER] * v[R15_DEPTH] + v[R15_LEVER_DISTANCE], &r);
            if (st->unreinforced) {
                const double x0 = std::fabs(e1 - e2) > kTiny ? e1 / (e1 - e2) * h : h;
                if ((e2 <= 0 && 0 < e1 && x0 > d->centroid) || (e2 > 0 && x0 < d->centroid))
                    r.i1[0] |= C15_NEUTRAL_BEYOND_CENTROID;
            }
            continue;
        }

        if (method == 2) {
            const double N = f * N1 + f2 * N2, M = f * M1 + f2 * M2;
            double e1 = 0, e2 = 0;
            bool found = false;
            for (int attempt = 0; attempt < 100; ++attempt) {
                if (Strain_Solver_Iteration(ctx, st->barArea, st->barDepth, st->barCount, N, M, 0,
                                            &e1, &e2) == 0) {
                    found = true;
                    break;
                }
                if (circle) {
                    const int outer = st->barCount - st->outerFirst;
                    for (int k = st->outerFirst; k < st->barCount; ++k) st->barArea[k] += 1e-5 / outer;
                } else {
                    const bool top = e1 > 0.001, bottom = e2 > 0.001;
                    if (top) st->barArea[1] += 1e-5;
                    if (bottom) st->barArea[0] += 1e-5;
                    if (!top && !bottom) st->barArea[0] += 1e-5, st->barArea[1] += 1e-5;
                }
            }
            if (!found) {
                fail_set(&r, f);
                continue;
            }
            double A1 = st->barArea[0], A2 = st->barArea[1];
            if (circle) {
                A1 = 0;
                for (int k = st->outerFirst; k < st->barCount; ++k) A1 += st->barArea[k];
                A2 = d->layer_area[1];
            }
            if (!area) {
                d->layer_area[0] = A1, d->layer_area[1] = A2;
                v[R15_LAYER_1] = A1 * 1e4, v[R15_LAYER_2] = A2 * 1e4;
            }
            v[R15_FACTOR] = f;
            strain_state_results(d, ctx, st, e1, e2, c1, c2, 2, &r);
            continue;
        }

        // Method 0: limit design with an iterated safety factor. The old code designs a set once
        // more without the ratio bound when its minimum raised it: a set without compression
        // from the start, a compressed one for the shear design only (straight to the lever).
        const double gammaArg0 = codeType == 0 && !(f > 0.001) ? 0.0 : 1.0;
        const double dN = Confinement_Normal_Force(confinement, Ac, m.concretes ? m.concretes[0].fcd : 0.0, N1, M1,
                                                   f2, N2, M2);
        const int limitMode = d->design_mode == 3 ? 1 : circle ? 3 : 0;
        // Design mode 2: the given reinforcement of faces 1 and 2 stands in the section as the
        // solver's two extra bars at the layers, and the design adds to it.
        const bool onGiven = d->design_mode == 2 && ctx->extraBarCount == 2;
        const bool crackingSteel = newer && cracking;
        enum { FIRST, AGAIN, LEVER_ONLY } stage = FIRST;
        bool failed = false;
        for (;;) {
            double gamma = f > 0.001 ? f : 1.75;
            // The code's variable factor is the solver's own when the set brings none.
            const double gammaArg = gammaArg0 == 0.0 ? 0.0 : gamma;
            r.i1[2] = -1;
            for (int p : {R15_EDGE_MIN, R15_BAR_MAX, R15_BAR_MIN, R15_EDGE_MAX}) v[p] = 0;
            v[R15_RATIO] = 0;
            v[R15_LEVER] = 1.0;
            LayerDesignResult L{};
            bool accepted = false;
            double ratio = 0, Np = 0, Mp = 0;
            for (int pass = 0; pass < 10 && !accepted; ++pass) {
                Np = (gamma * (dN + N1) + f2 * N2) / gamma;
                Mp = (gamma * (dM + M1) + f2 * M2) / gamma;
                L = LayerDesignResult{};
                if (onGiven) {
                    ctx->extraBarArea[0] = st->minFace[0] * 1e-4; // face 1, the lower layer
                    ctx->extraBarArea[1] = st->minFace[1] * 1e-4; // face 2, the upper layer
                }
                if (crackingSteel) Set_Steel_Strengths(ctx, m, true);
                const int code = Solve_Limit_Strain_State(ctx, Np, Mp, gammaArg, limitMode, &L);
                if (onGiven && code >= 1) r.i1[0] |= C15_NO_LIMIT_DESIGN;
                failed = code >= 1 || code == -4 || (st->unreinforced && L.areaTotal > 0);
                // Equal layers are verified with the steel they were designed with.
                const double gammaL = gammaArg != 0.0 ? gammaArg : L.safetyFactor;
                if (!failed && code == -1) failed = !Equalise_Layers(ctx, Np, Mp, gammaL, &L);
                // Back to the design laws, walls included: the later checks on the context (the
                // compression-zone depth of a water-tight wall) work with the design steel.
                if (crackingSteel) Set_Steel_Strengths(ctx, m, false);
                // The given bars count in the layers from here on: the later checks on the
                // context see the layers alone.
                if (onGiven) ctx->extraBarArea[0] = ctx->extraBarArea[1] = 0;
                if (failed) break;
                if (code == -1) r.i1[0] |= C15_EQUAL_LAYERS;
                if (L.extraBarCount == 2) {
                    // The design beside the extra bars: they belong to the layers.
                    L.areaLower += L.extraBarArea[0];
                    L.areaUpper += L.extraBarArea[1];
                    L.areaTotal += L.extraBarArea[0] + L.extraBarArea[1];
                }
                if ((L.flags & 1) && stage != LEVER_ONLY) r.i1[0] |= C15_MIN_RAISED;
                ratio = Ac > 0 ? (circle ? L.areaTotal : L.areaUpper + L.areaLower) / Ac * 100 : 0.0;
                if (ratio > d->max_ratio - 0.001 && d->max_ratio > 0) accepted = true;
                else if (ratio < ctx->minReinforcementPercent + 0.001) accepted = true;
                else if (std::fabs(L.safetyFactor - gamma) >= 0.001) gamma = L.safetyFactor;
                else accepted = true;
            }
            if (failed) break;
            if (!accepted && stage != LEVER_ONLY) r.i1[0] |= C15_NOT_CONVERGED;
            v[R15_FACTOR] = f > 0.001 ? f : gamma;
            if (newer && cracking && f > 0.001) r.i1[0] |= C15_MIN_RAISED;
            auto cm2 = [](double a) { return a > kTiny ? a * 1e4 : a; };
            if (circle) {
                const double q = L.innerRingShare;
                v[R15_LAYER_1] = cm2(L.areaTotal) / (1 + q);
                v[R15_LAYER_2] = q * v[R15_LAYER_1];
            } else {
                v[R15_LAYER_1] = cm2(L.areaLower);
                v[R15_LAYER_2] = cm2(L.areaUpper);
            }
            limit_design_results(d, L, c1, c2, &r);
            d->out.lastStrains[0] = 1000 * L.epsTop;
            d->out.lastStrains[1] = 1000 * L.epsUpperLayer;
            d->out.lastStrains[2] = 1000 * L.epsLowerLayer;
            d->out.lastStrains[3] = 1000 * L.epsBottom;
            if (stage == LEVER_ONLY) break;

            // Classification by the relative eccentricity of the design forces.
            const double Nd = Np * gamma, Md = Mp * gamma;
            if (std::fabs(Nd) > 0.001) {
                const double e = std::fabs(Md / Nd) * 100 / h;
                if (Nd < -0.001) {
                    const double lim = Compression_Eccentricity_Limit();
                    if (e < lim) r.i1[0] |= C15_COMPRESSION_MEMBER, r.i2[0] |= C15_SECOND_ECCENTRICITY;
                    else if (e < 10 * lim) r.i2[0] |= C15_SECOND_ECCENTRICITY;
                } else if (Nd > 0.001 && e < Tension_Eccentricity_Limit()) {
                    r.i1[0] |= C15_TENSION_SMALL_ECC;
                }
            }
            Calc15_Set_Forces sf{N1, M1, Nd, Md, dir, cracking ? 1 : 0, ctx->minReinforcementPercent};
            v[R15_DESIGN_1] = v[R15_LAYER_1];
            v[R15_DESIGN_2] = v[R15_LAYER_2];
            Apply_Calc15_Minimum(d, variant, sf, &r);
            if (!cracking) Calc15_Set_Envelope(d, sf, ratio, &r);
            if (codeType == 0 && stage == FIRST && (r.i1[0] & C15_MIN_RAISED)) {
                if (v[R15_EDGE_MIN] >= 0) {
                    r.i1[0] &= ~C15_MIN_RAISED;
                    ctx->minReinforcementPercent = 0;
                    stage = AGAIN;
                    continue;
                }
                if (d->shear) {
                    ctx->minReinforcementPercent = 0;
                    stage = LEVER_ONLY;
                    continue;
                }
            }
            break;
        }
        if (failed) {
            fail_set(&r, f);
            continue;
        }
        ratio_lever_width(d, newer, &r);
    }
    ctx->concrete.epsC2 = savedCentric;
    if (d->mode != 1) {
        if (crackingFirst >= 0 && newer) Merge_Calc15_Envelope(d, crackingFirst, count);
        else Merge_Calc15_Envelope(d, -1, count);
        return 0;
    }
    if (minSafety > 1e299) minSafety = 1000000;
    else if (minSafety >= 0.999 && minSafety < 1) minSafety = 1.0;
    d->out.minSafety = minSafety;
    return count > 0 ? 0 : 1;
}
