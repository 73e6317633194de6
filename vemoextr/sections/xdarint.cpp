// Stress integration over the groups of a general cross-section.
#include "vemoextr/sections/xdarint.h"

#include <algorithm>
#include <cmath>

namespace {

const double PI = 3.14159265358979323846;

Compiled_Law make_constant_law(double e0, double kappa, int kind) {
    Compiled_Law law{};
    law.plane[0] = 0.0;
    law.plane[1] = e0;
    law.plane[2] = kappa;
    law.plane[3] = 0.0;
    law.count = 1;
    Law_Segment& s = law.segments[0];
    s.eps_ref = 0.0;
    s.eps_to = XSECTION_UNBOUNDED;
    s.b = 1.0;
    s.kind = kind;
    if (kind == 0) {
        s.c = 1.0;
    } else {
        s.a = 1.0;
        s.p = 1.0;
    }
    return law;
}

Compiled_Law unit_stress_law = make_constant_law(1.0, 0.0, 0);
Compiled_Law linear_law = make_constant_law(0.0, 1.0, 1);
Compiled_Law group_plane_law = [] {
    Compiled_Law law = make_constant_law(0.0, 0.0, 1);
    law.plane[3] = -1.0;
    return law;
}();

// Three-point Gauss-Legendre on [0, 1].
const double GAUSS3_X[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double GAUSS3_W[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};

// Five-point Gauss-Legendre on [0, 1].
const double GAUSS5_X[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                            0.9530899229693319};
const double GAUSS5_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                            0.239314335249683, 0.1184634425280945};

// Widest theta piece of a circle that one five-point rule integrates: the integrands are
// trigonometric in theta, so one rule over a half disc is not exact even for a linear stress
// (the second moment of a disc came out 1.7 % low); pieces of at most pi/16 are exact to
// rounding for every stress polynomial of the laws.
const double CIRCLE_MAX_PIECE = PI / 16.0;

// Walks the strain interval between eps_a and eps_b along the law's segments and calls
// piece(lo, hi, segment) for every part of it in a segment that carries stress, in rising
// strain; equal strains give one call with lo = hi.
template <class Piece>
void walk_law(const Compiled_Law* law, double eps_a, double eps_b, Piece piece) {
    const double lo = std::min(eps_a, eps_b), hi = std::max(eps_a, eps_b);
    int k = Law_Find_Segment(law, lo);
    if (k < 0) return;
    double cur = lo;
    for (;;) {
        const Law_Segment* seg = &law->segments[k];
        const double end = std::min(hi, seg->eps_to);
        if (seg->kind != -1 && (end > cur || lo == hi)) piece(cur, end, seg);
        if (seg->eps_to >= hi) return;
        cur = seg->eps_to;
        if (++k >= law->count) return;
    }
}

// Parameter t in [0, 1] of a strain along an item whose strain runs linearly from ea to eb.
double item_parameter(double eps, double ea, double eb) {
    if (ea == eb) return eps == ea ? 0.0 : 1.0;
    const double t = (eps - ea) / (eb - ea);
    return std::clamp(t, 0.0, 1.0);
}

// Walks a straight item from (ua, va) to (ub, vb) under the law's strain plane and calls
// piece(pu, pv, qu, qv, segment) for every part of it in a segment that carries stress.
template <class Piece>
void walk_straight_item(const Compiled_Law* law, double ua, double va, double ub, double vb, Piece piece) {
    const double e0 = law->plane[1], kappa = law->plane[2];
    const double ea = e0 + kappa * ua, eb = e0 + kappa * ub;
    walk_law(law, ea, eb, [&](double lo, double hi, const Law_Segment* seg) {
        double t0 = item_parameter(lo, ea, eb), t1 = item_parameter(hi, ea, eb);
        if (lo == hi) t0 = 0.0, t1 = 1.0;
        if (t1 < t0) std::swap(t0, t1);
        piece(ua + t0 * (ub - ua), va + t0 * (vb - va), ua + t1 * (ub - ua), va + t1 * (vb - va), seg);
    });
}

// Integrals over an area (or its pieces) that build the resultant and its tangent.
struct Area_Sums {
    double s = 0, su = 0, sv = 0;                            // sigma, sigma u, sigma v
    double d = 0, du = 0, dv = 0, duv = 0, dvv = 0, duu = 0; // D, D u, D v, D u v, D v^2, D u^2
    void scale(double f) {
        s *= f, su *= f, sv *= f;
        d *= f, du *= f, dv *= f, duv *= f, dvv *= f, duu *= f;
    }
};

// Adds the sums to the resultant record; the fourth column and row only with a group plane.
void add_sums(const Area_Sums& a, const Group_Strain_Plane* gp, bool tangent, double* r) {
    const bool plane = gp && Group_Plane_Active(gp);
    r[0] += a.s;
    r[1] += a.sv;
    r[2] -= a.su;
    double e0 = 0, ky = 0, kz = 0;
    if (plane) {
        e0 = gp->e0, ky = gp->ky, kz = gp->kz;
        r[3] += e0 * a.s + ky * a.su + kz * a.sv;
    }
    if (!tangent) return;
    r[4] += a.d;
    r[5] += a.dv;
    r[6] -= a.du;
    r[8] += a.du;
    r[9] += a.duv;
    r[10] -= a.duu;
    r[12] += a.dv;
    r[13] += a.dvv;
    r[14] -= a.duv;
    if (!plane) return;
    const double d_g = e0 * a.d + ky * a.du + kz * a.dv;     // int D eps_G
    const double du_g = e0 * a.du + ky * a.duu + kz * a.duv; // int D u eps_G
    const double dv_g = e0 * a.dv + ky * a.duv + kz * a.dvv; // int D v eps_G
    const double d_gg = e0 * d_g + ky * du_g + kz * dv_g;    // int D eps_G^2
    r[7] += d_g;
    r[11] += du_g;
    r[15] += dv_g;
    r[16] -= d_g;
    r[17] -= dv_g;
    r[18] += du_g;
    r[19] -= d_gg;
}

const Querschnittsknoten* edge_node(const Querschnittskante* edge, bool end) {
    return edge ? (end ? edge->end : edge->start) : nullptr;
}

} // namespace

Compiled_Law* Unit_Stress_Law(void) { return &unit_stress_law; }
Compiled_Law* Linear_Law(void) { return &linear_law; }
Compiled_Law* Group_Plane_Law(void) { return &group_plane_law; }

// ---------------------------------------------------------------- extent

int Group_U_Extent(const Querschnittsgruppe* group, double* min, double* max) {
    if (!group || !min || !max) return 0;
    double lo = 1e300, hi = -1e300;
    auto take = [&](const Querschnittsknoten* node) {
        if (!node) return;
        lo = std::min(lo, node->yt);
        hi = std::max(hi, node->yt);
    };
    const int n = group->items ? PtrArr_Count(group->items) : 0;
    switch (group->kind) {
    case GROUP_POINT:
        for (int i = 0; i < n; i++) {
            auto* item = static_cast<const Point_Group_Item*>(PtrArr_Get(group->items, i));
            if (item) take(item->node);
        }
        break;
    case GROUP_AREA:
        for (int i = 0; i < n; i++) {
            auto* edge = static_cast<const Querschnittskante*>(PtrArr_Get(group->items, i));
            take(edge_node(edge, false));
            take(edge_node(edge, true));
        }
        break;
    case GROUP_LINE:
        for (int i = 0; i < n; i++) {
            auto* item = static_cast<const Line_Group_Item*>(PtrArr_Get(group->items, i));
            if (!item) continue;
            take(edge_node(item->edge, false));
            take(edge_node(item->edge, true));
        }
        break;
    case GROUP_CIRCLE:
        if (!group->centre) return 0;
        lo = group->centre->yt - group->radius;
        hi = group->centre->yt + group->radius;
        break;
    default:
        return 0;
    }
    if (lo > hi) return 0;
    *min = lo;
    *max = hi;
    return 1;
}

// ---------------------------------------------------------------- point group

int Integrate_Point_Group(const Group_Strain_Plane* group_plane, const Compiled_Law* law,
                          const PtrArr* items, double s, double* result, int mode) {
    if (!law || !result) return 0;
    if (!items) return 1;
    const double e0 = law->plane[1], kappa = law->plane[2];
    const bool plane = group_plane && Group_Plane_Active(group_plane);
    const bool tangent = (mode & INTEGRATE_TANGENT) != 0;
    const int n = PtrArr_Count(items);
    for (int i = 0; i < n; i++) {
        auto* item = static_cast<const Point_Group_Item*>(PtrArr_Get(items, i));
        if (!item || !item->node) continue;
        const double u = item->node->yt, v = item->node->zt;
        const double eps = e0 + kappa * u;
        const int k = Law_Find_Segment(law, eps);
        if (k < 0 || law->segments[k].kind == -1) continue;
        const Law_Segment* seg = &law->segments[k];
        const double w = s * item->area;
        const double sw = Law_Segment_Stress(seg, eps) * w;
        const double eg =
            plane ? group_plane->e0 + u * group_plane->ky + v * group_plane->kz : 0.0;
        result[0] += sw;
        result[1] += sw * v;
        result[2] -= sw * u;
        if (plane) result[3] += sw * eg;
        if (!tangent || seg->kind == 0) continue;
        const double D = Law_Segment_Slope(seg, eps) * w;
        const double col[4] = {1.0, v, -u, eg};
        const double row[4] = {D, D * u, D * v, -D * eg};
        for (int r = 0; r < 4; r++) {
            if (r == 3 && !plane) break;
            for (int c = 0; c < 4; c++) {
                if (c == 3 && !plane) break;
                result[4 + 4 * r + c] += row[r] * col[c];
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------- line group

int Integrate_Line_Group(const Compiled_Law* law, const PtrArr* items, double* result, double s, int mode) {
    if (!law || !result) return 0;
    if (!items) return 1;
    const bool tangent = (mode & INTEGRATE_TANGENT) != 0;
    const double e0 = law->plane[1], kappa = law->plane[2];
    const int n = PtrArr_Count(items);
    for (int i = 0; i < n; i++) {
        auto* item = static_cast<const Line_Group_Item*>(PtrArr_Get(items, i));
        if (!item || !item->edge || !item->edge->start || !item->edge->end) continue;
        const Querschnittsknoten* a = item->edge->start;
        const Querschnittsknoten* b = item->edge->end;
        if (b->yt < a->yt) std::swap(a, b);
        double N = 0, Mv = 0, Mu = 0;
        double D = 0, Du = 0, Dv = 0, Duu = 0, Duv = 0, Dvv = 0;
        walk_straight_item(law, a->yt, a->zt, b->yt, b->zt, [&](double pu, double pv, double qu, double qv,
                                                               const Law_Segment* seg) {
            const double L = std::hypot(qu - pu, qv - pv);
            if (seg->kind == 0) {
                N += L * seg->c;
                Mv += L * seg->c * 0.5 * (pv + qv);
                Mu += L * seg->c * 0.5 * (pu + qu);
                return;
            }
            for (int g = 0; g < 3; g++) {
                const double u = pu + GAUSS3_X[g] * (qu - pu), v = pv + GAUSS3_X[g] * (qv - pv);
                const double eps = e0 + kappa * u;
                const double sigma = Law_Segment_Stress(seg, eps) * GAUSS3_W[g] * L;
                N += sigma;
                Mv += sigma * v;
                Mu += sigma * u;
                if (!tangent) continue;
                const double d = Law_Segment_Slope(seg, eps) * GAUSS3_W[g] * L;
                D += d, Du += d * u, Dv += d * v;
                Duu += d * u * u, Duv += d * u * v, Dvv += d * v * v;
            }
        });
        const double f = s * item->thickness;
        result[0] += f * N;
        result[1] += f * Mv;
        result[2] -= f * Mu;
        if (!tangent) continue;
        result[4] += f * D;
        result[5] += f * Dv;
        result[6] -= f * Du;
        result[8] += f * Du;
        result[9] += f * Duv;
        result[10] -= f * Duu;
        result[12] += f * Dv;
        result[13] += f * Dvv;
        result[14] -= f * Duv;
    }
    return 1;
}

// ---------------------------------------------------------------- area edge

int Integrate_Area_Edge(const Group_Strain_Plane* group_plane, const Compiled_Law* law,
                        const Querschnittsknoten* start, const Querschnittsknoten* end, double s,
                        double* result, int mode) {
    if (!law || !start || !end || !result) return 0;
    if (start->yt == end->yt) return 1;
    const bool tangent = (mode & INTEGRATE_TANGENT) != 0;
    // Walked from the end of smaller u; against the edge's direction the sign changes.
    const Querschnittsknoten* a = start;
    const Querschnittsknoten* b = end;
    double sign = 1.0;
    if (b->yt < a->yt) {
        std::swap(a, b);
        sign = -1.0;
    }
    const double e0 = law->plane[1], kappa = law->plane[2];
    Area_Sums sums;
    walk_straight_item(law, a->yt, a->zt, b->yt, b->zt, [&](double pu, double pv, double qu, double qv,
                                                           const Law_Segment* seg) {
        const double du = qu - pu;
        if (seg->kind == 0) {
            // Exact contour integrals of a straight piece under constant stress.
            const double vs = pv + qv;
            const double c = seg->c;
            sums.s -= c * du * vs / 2.0;
            sums.sv -= c * du * (vs * vs - pv * qv) / 6.0;
            sums.su -= c * du * ((pu + qu) * vs + pu * pv + qu * qv) / 6.0;
            return;
        }
        for (int g = 0; g < 3; g++) {
            const double u = pu + GAUSS3_X[g] * du, v = pv + GAUSS3_X[g] * (qv - pv);
            const double eps = e0 + kappa * u;
            const double w = -GAUSS3_W[g] * du;
            const double sigma = Law_Segment_Stress(seg, eps);
            sums.s += w * sigma * v;
            sums.sv += w * sigma * v * v / 2.0;
            sums.su += w * sigma * u * v;
            if (!tangent) continue;
            const double D = Law_Segment_Slope(seg, eps);
            sums.d += w * D * v;
            sums.dv += w * D * v * v / 2.0;
            sums.du += w * D * u * v;
            sums.duv += w * D * u * v * v / 2.0;
            sums.dvv += w * D * v * v * v / 3.0;
            sums.duu += w * D * u * u * v;
        }
    });
    sums.scale(sign * s);
    add_sums(sums, group_plane, tangent, result);
    return 1;
}

// ---------------------------------------------------------------- circle

int Integrate_Circle_Group(const Compiled_Law* law, const Querschnittsgruppe* group, double* result,
                           double s, int mode) {
    if (!law || !group || !result || group->kind != GROUP_CIRCLE || !group->centre) return 0;
    double r = group->radius;
    if (r == 0.0) return 1;
    if (r < 0.0) {
        r = -r;
        s = -s;
    }
    const bool tangent = (mode & INTEGRATE_TANGENT) != 0;
    const double uc = group->centre->yt, vc = group->centre->zt;
    const double e0 = law->plane[1], kappa = law->plane[2];
    const double e_first = e0 + kappa * (uc - r), e_last = e0 + kappa * (uc + r);
    // theta of a strain, u = uc - r cos theta.
    auto theta_of = [&](double eps) {
        if (eps == e_first) return 0.0;
        if (eps == e_last) return PI;
        const double u = (eps - e0) / kappa;
        return std::acos(std::clamp((uc - u) / r, -1.0, 1.0));
    };
    double F = 0, Fu = 0;                       // int sigma, int sigma u
    double D = 0, Du = 0, Duu = 0, Dvv = 0;     // int D, D u, D u^2, D v^2
    walk_law(law, e_first, e_last, [&](double lo, double hi, const Law_Segment* seg) {
        double ta = 0.0, tb = PI;
        if (lo != hi) {
            ta = theta_of(lo);
            tb = theta_of(hi);
            if (tb < ta) std::swap(ta, tb);
        }
        const double d = tb - ta;
        if (seg->kind == 0) {
            const double area = r * r * (d - std::cos(ta + tb) * std::sin(d));
            const double sa = std::sin(ta), sb = std::sin(tb);
            const double iu = uc * area + 2.0 / 3.0 * r * r * r * (sa * sa * sa - sb * sb * sb);
            F += seg->c * area;
            Fu += seg->c * iu;
            return;
        }
        const int pieces = std::max(1, int(std::ceil(d / CIRCLE_MAX_PIECE)));
        const double h = d / pieces;
        for (int p = 0; p < pieces; p++) {
            const double t0 = ta + p * h;
            for (int g = 0; g < 5; g++) {
                const double t = t0 + GAUSS5_X[g] * h;
                const double sn = std::sin(t);
                const double w = GAUSS5_W[g] * h * 2.0 * r * r * sn * sn; // area of the strip
                const double u = uc - r * std::cos(t);
                const double eps = e0 + kappa * u;
                const double sigma = Law_Segment_Stress(seg, eps);
                F += w * sigma;
                Fu += w * sigma * u;
                if (!tangent) continue;
                const double slope = Law_Segment_Slope(seg, eps);
                // v^2 over the chord: 2 h vc^2 + 2/3 h^3 with h = r sin theta.
                const double wvv = GAUSS5_W[g] * h * (2.0 * r * r * sn * sn * vc * vc +
                                                      2.0 / 3.0 * r * r * r * r * sn * sn * sn * sn);
                D += w * slope;
                Du += w * slope * u;
                Duu += w * slope * u * u;
                Dvv += wvv * slope;
            }
        }
    });
    result[0] += s * F;
    result[1] += s * vc * F;
    result[2] -= s * Fu;
    if (!tangent) return 1;
    result[4] += s * D;
    result[5] += s * vc * D;
    result[6] -= s * Du;
    result[8] += s * Du;
    result[9] += s * vc * Du;
    result[10] -= s * Duu;
    result[12] += s * vc * D;
    result[13] += s * Dvv;
    result[14] -= s * vc * Du;
    return 1;
}

// ---------------------------------------------------------------- one group

int Integrate_Group_Kernel(Querschnittsgruppe* group, const Compiled_Law* law,
                           const Group_Strain_Plane* group_plane, double s, double* result, int mode) {
    if (!group || !law || !result) return 0;
    switch (group->kind) {
    case GROUP_POINT:
        return Integrate_Point_Group(group_plane, law, group->items, s, result, mode);
    case GROUP_AREA: {
        int ok = 1;
        const int n = group->items ? PtrArr_Count(group->items) : 0;
        for (int i = 0; i < n; i++) {
            auto* edge = static_cast<const Querschnittskante*>(PtrArr_Get(group->items, i));
            if (!edge) continue;
            if (!Integrate_Area_Edge(group_plane, law, edge->start, edge->end, s, result, mode)) ok = 0;
        }
        return ok;
    }
    case GROUP_CIRCLE:
        return Integrate_Circle_Group(law, group, result, s, mode);
    case GROUP_LINE:
        return Integrate_Line_Group(law, group->items, result, s, mode);
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- section values of a group

namespace {

void set_reference_angle(Querschnitt* section, double phi) {
    section->reference.phi = phi;
    Update_Querschnitt_State(section, 0);
}

} // namespace

int Calc_Group_Values(Querschnitt* section, Querschnittsgruppe* group, int mode, double* values) {
    if (!section || !group || !values) return 0;
    if (group->kind < GROUP_POINT || group->kind > GROUP_LINE) return 0;
    const double s = group->parameters.factor;
    if (s == 0.0) return 1;
    int ok = 1;
    double r[RESULTANT_SIZE];

    // Pass 1: unit stress, area and first moments.
    std::fill(r, r + RESULTANT_SIZE, 0.0);
    if (!Integrate_Group_Kernel(group, &unit_stress_law, nullptr, s, r, 0)) ok = 0;
    values[0] += r[0];
    values[1] -= r[2];
    values[2] += r[1];
    if (mode == 1) return ok;

    // Pass 2: sigma = u gives int u^2 and int u v.
    linear_law.plane[0] = 0.0;
    std::fill(r, r + RESULTANT_SIZE, 0.0);
    if (!Integrate_Group_Kernel(group, &linear_law, nullptr, s, r, 0)) ok = 0;
    values[4] -= r[2];
    values[5] += r[1];

    // Pass 3: the axes turned by pi/2, so that u is the former v: int v^2.
    const Querschnitt_Reference saved = section->reference;
    set_reference_angle(section, saved.phi + PI / 2.0);
    linear_law.plane[0] = PI / 2.0;
    std::fill(r, r + RESULTANT_SIZE, 0.0);
    if (!Integrate_Group_Kernel(group, &linear_law, nullptr, s, r, 0)) ok = 0;
    values[3] -= r[2];
    section->reference = saved;
    Update_Querschnitt_State(section, 0);
    if (mode == 2) return ok;

    // Pass 4: the group's own strain plane, sigma = eps_G, gives int eps_G^2.
    const Group_Strain_Plane* gp = &group->plane;
    if (!(Get_Xsection_Option() & XSECTION_USE_GROUP_PLANES) || !(gp->flags & GROUP_PLANE_ACTIVE) ||
        (gp->e0 == 0.0 && gp->ky == 0.0 && gp->kz == 0.0))
        return ok;
    const double cart[4] = {gp->e0, gp->ky, gp->kz, 0.0};
    double local[4];
    Transform_Strain_Plane(cart, saved.y0, saved.z0, saved.phi, local);
    const double kappa = std::hypot(local[1], local[2]);
    double alpha = kappa != 0.0 ? std::atan2(local[2], local[1]) : 0.0;
    if (alpha < 0.0) alpha += 2.0 * PI;
    const bool turned = std::fabs(alpha) > 1e-10;
    if (turned) {
        set_reference_angle(section, saved.phi + alpha);
        Transform_Strain_Plane(cart, saved.y0, saved.z0, saved.phi + alpha, local);
    }
    group_plane_law.plane[0] = 0.0;
    group_plane_law.plane[1] = local[0];
    group_plane_law.plane[2] = kappa;
    group_plane_law.plane[3] = 0.0;
    Group_Strain_Plane in_reference = *gp;
    in_reference.e0 = local[0];
    in_reference.ky = local[1];
    in_reference.kz = local[2];
    std::fill(r, r + RESULTANT_SIZE, 0.0);
    if (!Integrate_Group_Kernel(group, &group_plane_law, &in_reference, s, r, 0)) ok = 0;
    values[9] += r[3];
    if (turned) {
        section->reference = saved;
        Update_Querschnitt_State(section, 0);
    }
    return ok;
}
