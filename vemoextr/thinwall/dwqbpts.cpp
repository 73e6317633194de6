// Point stresses and the values record of the thin-walled section.
#include "vemoextr/thinwall/dwqbpts.h"

#include "vemoextr/thinwall/dwqbflow.h"
#include "vemoextr/thinwall/dwqbres.h"
#include "vemoextr/thinwall/dwqbsec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

const double* current_values() {
    return DWQB_Get_State()->currentValues;
}

double quotient(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// The points of every used outline piece of a line, as the outline is walked: a straight piece
// by its ends, an arc by 2 x segments chords.
template <class F>
void outline_points(const DWQB_Line* l, F f) {
    for (const DWQB_Outline_Segment& seg : l->outline) {
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_VOID)) continue;
        int n = 1;
        if (seg.flags & DWQB_SEG_ARC) n = std::max(1, 2 * seg.segments);
        for (int i = 0; i <= n; ++i) {
            double y, z;
            DWQB_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y, &z);
            f(y, z);
        }
    }
}

// Extremes of the outline sampler.
struct Outline_Sampling {
    double forces[3];
    int first;
    double least[6], largest[6];
};

int sample_outline_points(DWQB_Shear_Entry* e, void* user) {
    Outline_Sampling* smp = static_cast<Outline_Sampling*>(user);
    if (!e || !e->line) return 1;
    outline_points(e->line, [smp](double y, double z) {
        double v[6] = {0.0, 0.0, 0.0, 0.0, y, z};
        Unit_Normal_Stresses(y, z, 0.0, 0.0, 1, 0.0, 0, v + 1);
        v[0] = smp->forces[0] * v[1] + smp->forces[1] * v[2] + smp->forces[2] * v[3];
        for (int c = 0; c < 6; ++c) {
            smp->least[c] = smp->first ? v[c] : std::min(smp->least[c], v[c]);
            smp->largest[c] = smp->first ? v[c] : std::max(smp->largest[c], v[c]);
        }
        smp->first = 0;
    });
    return 1;
}

} // namespace

extern "C" {

int Sample_Outline_Stresses(const double forces[3], double least[6], double largest[6]) {
    if (!forces || !least || !largest || !DWQB_Section_Head() || !current_values()) return 0;
    Outline_Sampling smp{};
    std::memcpy(smp.forces, forces, sizeof smp.forces);
    smp.first = 1;
    DWQB_Walk_Hooks h{};
    h.entry = sample_outline_points;
    h.entryUser = &smp;
    if (!_Walk_Section(&h) || smp.first) return 0;
    std::memcpy(least, smp.least, sizeof smp.least);
    std::memcpy(largest, smp.largest, sizeof smp.largest);
    return 1;
}

int Outline_Level_Crossings(int32_t number, double level, double out[2]) {
    const DWQB_Line* l = DWQB_Get_Line(number);
    if (!l || !out) return 0;
    std::vector<double> y, z;
    outline_points(l, [&](double py, double pz) {
        y.push_back(py);
        z.push_back(pz);
    });
    // A corner on the level is taken as the start of its edge; an edge that passes the level
    // between its ends gives the point where it crosses it.
    bool found = false;
    double lo = 0.0, hi = 0.0;
    auto take = [&](double at) {
        lo = found ? std::min(lo, at) : at;
        hi = found ? std::max(hi, at) : at;
        found = true;
    };
    const size_t n = y.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double z0 = z[i] - level, z1 = z[j] - level;
        if (z0 == 0.0) take(y[i]);
        if ((z0 < 0.0 && z1 > 0.0) || (z0 > 0.0 && z1 < 0.0)) take(y[i] + (y[j] - y[i]) * z0 / (z0 - z1));
    }
    if (!found) return 0;
    out[0] = lo;
    out[1] = hi;
    return 1;
}

void DWQB_Fill_Values_Record(double* G, const DWQB_Result_Values* v, const DWQB_Result_Node* part) {
    if (!G) return;
    std::memset(G, 0, sizeof(double) * DWQB_GV_COUNT);
    if (!v) return;
    const double A = v->outline[0], Sy = v->outline[1], Sz = v->outline[2];
    const double yy = v->outline[3], yz = v->outline[4], zz = v->outline[5];
    G[DWQB_GV_A] = A;
    G[DWQB_GV_SY] = Sy;
    G[DWQB_GV_SZ] = Sz;
    G[DWQB_GV_IZZ0] = zz;
    G[DWQB_GV_IYY0] = yy;
    G[DWQB_GV_IYZ0] = yz;
    double a = 0.0, b = 0.0, Y3 = 0.0, Y2Z = 0.0, YZ2 = 0.0, Z3 = 0.0;
    if (A > 0.0) {
        a = Sy / A;
        b = Sz / A;
        G[DWQB_GV_YS] = a;
        G[DWQB_GV_ZS] = b;
        G[DWQB_GV_IY] = zz - A * b * b;
        G[DWQB_GV_IZ] = yy - A * a * a;
        G[DWQB_GV_IYZ] = yz - A * a * b;
        // Third-order integrals about the centroid.
        const double y3 = v->outline[6], y2z = v->outline[7], yz2 = v->outline[8], z3 = v->outline[9];
        Y3 = y3 - 3 * a * yy + 3 * a * a * Sy - a * a * a * A;
        Z3 = z3 - 3 * b * zz + 3 * b * b * Sz - b * b * b * A;
        Y2Z = y2z - b * yy - 2 * a * yz + 2 * a * b * Sy + a * a * Sz - a * a * b * A;
        YZ2 = yz2 - a * zz - 2 * b * yz + 2 * a * b * Sz + b * b * Sy - a * b * b * A;
    }
    const double Iy = G[DWQB_GV_IY], Iz = G[DWQB_GV_IZ], Iyz = G[DWQB_GV_IYZ];
    double alpha = 0.0, Ieta = Iy, Izeta = Iz;
    if (std::fabs(Iyz) > 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        DWQB_Integrals in{};
        in.A = A;
        in.Sy = Sy;
        in.Sz = Sz;
        in.Iyy = yy;
        in.Iyz = yz;
        in.Izz = zz;
        DWQB_Principal_Values p;
        _Principal_Values(&in, &p);
        alpha = p.alpha;
        Ieta = p.Ieta;
        Izeta = p.Izeta;
    }
    G[DWQB_GV_ALPHA] = alpha;
    G[DWQB_GV_IETA] = Ieta;
    G[DWQB_GV_IZETA] = Izeta;
    const double c = std::cos(alpha), s = std::sin(alpha);
    // Wagner integrals: int eta r2 dA / Izeta and int zeta r2 dA / Ieta about the centroid.
    const double yr2 = Y3 + YZ2, zr2 = Y2Z + Z3;
    if (Izeta > 0.0) G[DWQB_GV_WAGNER_ETA] = (c * yr2 + s * zr2) / Izeta;
    if (Ieta > 0.0) G[DWQB_GV_WAGNER_ZETA] = (c * zr2 - s * yr2) / Ieta;
    G[DWQB_GV_YMIN] = v->ymin - a;
    G[DWQB_GV_YMAX] = v->ymax - a;
    G[DWQB_GV_ZMIN] = v->zmin - b;
    G[DWQB_GV_ZMAX] = v->zmax - b;
    G[DWQB_GV_T1] = v->It;
    G[DWQB_GV_T2] = v->ItNode;
    G[DWQB_GV_WY_ZMIN] = quotient(Iy, G[DWQB_GV_ZMIN]);
    G[DWQB_GV_WY_ZMAX] = quotient(Iy, G[DWQB_GV_ZMAX]);
    G[DWQB_GV_WZ_YMIN] = quotient(Iz, G[DWQB_GV_YMIN]);
    G[DWQB_GV_WZ_YMAX] = quotient(Iz, G[DWQB_GV_YMAX]);
    if (!part) return;
    // Extents of the part's outline in the principal system.
    bool first = true;
    double e[4] = {};
    auto widen = [&](double y, double z) {
        const double eta = (y - a) * c + (z - b) * s, zeta = (z - b) * c - (y - a) * s;
        if (first) {
            e[0] = e[1] = eta;
            e[2] = e[3] = zeta;
            first = false;
        }
        e[0] = std::min(e[0], eta);
        e[1] = std::max(e[1], eta);
        e[2] = std::min(e[2], zeta);
        e[3] = std::max(e[3], zeta);
    };
    // The line items of the part, or of the parts of a section head.
    for (int i = 0; i < part->head.count; ++i) {
        const DWQB_Result_Item* item = part->children ? part->children[i] : nullptr;
        if (!item) continue;
        if (item->kind == 3) {
            const DWQB_Result_Node* sub = reinterpret_cast<const DWQB_Result_Node*>(item);
            for (int k = 0; k < sub->head.count; ++k)
                if (sub->children[k] && sub->children[k]->line) outline_points(sub->children[k]->line, widen);
        } else if (item->line) {
            outline_points(item->line, widen);
        }
    }
    for (int k = 0; k < 4; ++k) {
        G[DWQB_GV_ETAMIN + k] = e[k];
        G[DWQB_GV_INV_ETAMIN + k] = quotient(1.0, e[k]);
    }
    G[DWQB_GV_WETA_ZMIN] = quotient(Ieta, e[2]);
    G[DWQB_GV_WETA_ZMAX] = quotient(Ieta, e[3]);
    G[DWQB_GV_WZETA_EMIN] = quotient(Izeta, e[0]);
    G[DWQB_GV_WZETA_EMAX] = quotient(Izeta, e[1]);
}

int Point_To_Reference(int code, double y, double z, double* ya, double* za) {
    const double* G = current_values();
    const DWQB_Profile_Record* p = DWQB_Get_Profile_Record();
    double dy = 0.0, dz = 0.0;
    int known = 1;
    if (code == 1) {
        if (G) dy = G[DWQB_GV_YS], dz = G[DWQB_GV_ZS];
        else dy = p->values[DWQB_YS], dz = p->values[DWQB_ZS];
    } else if (code == 2) {
        dy = p->values[DWQB_YM];
        dz = p->values[DWQB_ZM];
    } else if (code != 0) {
        known = 0;
    }
    if (ya) *ya = y + dy;
    if (za) *za = z + dz;
    return known;
}

int Angle_To_Reference(int code, double angle, double* out) {
    const double* G = current_values();
    const double alpha = G ? G[DWQB_GV_ALPHA] : DWQB_Get_Profile_Record()->values[DWQB_ALPHA];
    if (out) *out = code == 1 ? angle + alpha : angle;
    return code == 0 || code == 1;
}

void DWQB_Current_Principal(double out[6]) {
    // The values of the outline analysis when there are any, else those of the profile record.
    const double* G = current_values();
    const double* P = DWQB_Get_Profile_Record()->values;
    out[0] = G ? G[DWQB_GV_A] : P[DWQB_A];
    out[1] = G ? G[DWQB_GV_YS] : P[DWQB_YS];
    out[2] = G ? G[DWQB_GV_ZS] : P[DWQB_ZS];
    out[3] = G ? G[DWQB_GV_ALPHA] : P[DWQB_ALPHA];
    out[4] = G ? G[DWQB_GV_IETA] : P[DWQB_IETA];
    out[5] = G ? G[DWQB_GV_IZETA] : P[DWQB_IZETA];
}

void _Unit_Stress_Coefficients(double y, double z, double out[3]) {
    if (!out) return;
    double c[6];
    DWQB_Current_Principal(c);
    double eta = y - c[1], zeta = z - c[2];
    if (c[3] != 0.0) {
        const double ca = std::cos(c[3]), sa = std::sin(c[3]);
        eta = (y - c[1]) * ca + (z - c[2]) * sa;
        zeta = (z - c[2]) * ca - (y - c[1]) * sa;
    }
    out[0] = quotient(1.0, c[0]);
    out[1] = quotient(zeta, c[4]);
    out[2] = -quotient(eta, c[5]);
}

int Unit_Normal_Stresses(double y, double z, double loadY, double loadZ, int loadRef, double angle, int angleRef,
                         double out[3]) {
    if (!out) return 0;
    double c[6];
    DWQB_Current_Principal(c);
    const double ys = c[1], zs = c[2], alpha = c[3];
    const double* P = DWQB_Get_Profile_Record()->values;
    // The load point as an absolute point, so that its coefficients give its principal place.
    double ly, lz;
    if (loadRef == 1) ly = loadY + ys, lz = loadZ + zs;
    else if (loadRef == 2) ly = P[DWQB_YM] + loadY, lz = P[DWQB_ZM] + loadZ;
    else ly = loadY, lz = loadZ;
    double u[3], l[3];
    _Unit_Stress_Coefficients(y, z, u);
    _Unit_Stress_Coefficients(ly, lz, l);
    // sMy = zeta / Ieta, sMz = -eta / Izeta. The normal force at the load point adds its two
    // moments, N zetaL about eta and -N etaL about zeta, so that the stress is largest at the
    // load point: 1/A + zetaL zeta / Ieta + etaL eta / Izeta.
    double sMy = u[1], sMz = u[2];
    const double zetaL = l[1] * c[4], etaL = -l[2] * c[5];
    out[0] = u[0] + zetaL * sMy - etaL * sMz;
    const double relative = angleRef == 1 ? angle : angle - alpha;
    if (relative != 0.0) {
        const double b = -relative, cb = std::cos(b), sb = std::sin(b);
        const double my = sMy * cb - sMz * sb, mz = sMz * cb + sMy * sb;
        sMy = my;
        sMz = mz;
    }
    out[1] = sMy;
    out[2] = sMz;
    return 1;
}

int DWQB_Point_Stresses(int32_t number, int32_t flags, double y, double z, double loadY, double loadZ, int loadRef,
                        int loadRef2, double shearY, double shearZ, int shearRef, double angle,
                        DWQB_Point_Stress* out) {
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    out->flags = flags;
    out->line = number;
    out->y = y;
    out->z = z;
    out->loadRef = loadRef;
    out->loadRef2 = loadRef2;
    out->shearRef = shearRef;
    out->loadY = loadY;
    out->loadZ = loadZ;
    out->shearY = shearY;
    out->shearZ = shearZ;
    out->angle = angle;
    Point_To_Reference(loadRef, loadY, loadZ, &out->loadAbsY, &out->loadAbsZ);
    Point_To_Reference(shearRef, shearY, shearZ, &out->shearAbsY, &out->shearAbsZ);
    const DWQB_Line* line = DWQB_Get_Line(number);
    const int all = DWQB_PS_NO_NORMAL | DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING;
    if (!line && (flags & all) != all) return 0;
    if (!(flags & DWQB_PS_NO_NORMAL) && !(line->result && line->result->head.kind == 2)) {
        double u[3];
        Unit_Normal_Stresses(y, z, loadY, loadZ, loadRef, angle, loadRef2, u);
        out->sN = u[0];
        out->sMy = u[1];
        out->sMz = u[2];
    }
    if (line && (flags & (DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING)) != (DWQB_PS_NO_SHEAR | DWQB_PS_NO_WARPING)) {
        double s, o;
        _Line_Parameter(y, z, &line->geometry, &s, &o);
        out->s = s;
        out->o = std::fmax(-1.0, std::fmin(1.0, o));
        out->t = ((s + 1.0) * line->tEnd + (1.0 - s) * line->tStart) / 2.0;
        out->tInv = quotient(1.0, out->t);
        // Shear and warping stresses rest on the shear flows of the outline solution: without
        // them a zero would read as "no stress", so the request fails.
        if (!line->result || !DWQB_Get_State()->shearCentre) return 0;
        const DWQB_Profile_Record* profile = DWQB_Get_Profile_Record();
        const double* given = DWQB_Given_Values();
        if (!(flags & DWQB_PS_NO_SHEAR)) {
            double f[5];
            _Line_Unit_Shear_Flows(line, s, angle, DWQB_FLOW_STRESS, f);
            out->tVy = f[0];
            out->tVz = f[1];
            double slope = f[4];
            if ((profile->options & DWQB_OPT_GIVEN_IT) && given[DWQB_IT] > 0.0) slope = out->t / given[DWQB_IT];
            out->tMx = f[2] - slope * out->o;
        }
        if (!(flags & DWQB_PS_NO_WARPING)) {
            double w = 0.0, q = 0.0;
            _Line_Values_At(line, s, &w, &q);
            out->omega = w;
            out->tMw = q * out->tInv;
            double Iw = DWQB_Flow_Iomega();
            if ((profile->options & DWQB_OPT_GIVEN_IOMEGA) && given[DWQB_IOMEGA] > 0.0) Iw = given[DWQB_IOMEGA];
            out->sB = Iw > 0.0 ? w / Iw : 0.0;
        }
    }
    return 1;
}

int Point_Stress(const DWQB_Point_Stress* p, const double f[8], double out[3]) {
    if (!p || !f || !out) return 0;
    double sigma = 0.0, tau = 0.0;
    if (!(p->flags & DWQB_PS_NO_NORMAL)) sigma = p->sN * f[0] + p->sMy * f[1] + p->sMz * f[2];
    if (!(p->flags & DWQB_PS_NO_SHEAR)) tau = p->tVy * f[3] + p->tVz * f[4] + p->tMx * f[5];
    if (!(p->flags & DWQB_PS_NO_WARPING)) {
        sigma += p->sB * f[6];
        tau += p->tMw * f[7];
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    return 1;
}

} // extern "C"
