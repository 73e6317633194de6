#include "stbnch/gen15/calc15min.h"

#include "stbnch/gen15/calc15ult.h"
#include "ctools.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadmode.h"

#include <algorithm>
#include <cmath>

namespace {

enum Rule { NONE, FLEXURAL, COLUMN, WALL };

double fyd_of(const Material_Set& m, int layer) {
    if (!m.steels || m.steelCount < 1) return 0;
    return m.steels[layer < m.steelCount ? layer : 0].fyd;
}

double fyk_of(const Material_Set& m) { return m.steels && m.steelCount > 0 ? m.steels[0].fyk : 0.0; }


// Mean width of the part of an I-beam below the centroid, and of a flanged top part above it.
double flange_width(double t, double web, double flange, double tf) {
    if (!(t > 0)) return web;
    if (t - tf < 0) return flange;
    return ((t - tf) * web + flange * tf) / t;
}

// The width of the flexural rule of a circle, or 0 when the section is no circle.
double circle_width(const Calc15_Record* d) {
    if (d->kind != 3) return 0;
    return d->hf < 0.001 ? d->h * 0.7853981633974483 : 2 * (d->h - d->hf);
}

Rule choose_rule(const Calc15_Record* d, int v, double N, double larger, const Force_Set_Result* r) {
    const int W = d->min_reinf_rule, kind = d->kind;
    const bool eccentric = r->i2[0] & C15_SECOND_ECCENTRICITY;
    const bool tension = r->i1[0] & C15_TENSION_SMALL_ECC;
    if (W == 3 || kind == 6) return WALL;
    if (kind == 7 && v == 3) return WALL;
    if (kind == 7 && v == 1) {
        if (eccentric || tension || (std::fabs(N) > 0.001 && larger < 0.005)) return WALL;
        return W == 2 ? COLUMN : FLEXURAL;
    }
    if (W == 2 || v == 3) return COLUMN;
    if (v == 1) {
        if (eccentric || (N < -0.001 && larger < 0.005)) return COLUMN;
        if (W == 1) return FLEXURAL;
        return tension ? NONE : FLEXURAL;
    }
    if (v == 2) {
        if (W == 1) return FLEXURAL;
        return eccentric || tension ? NONE : FLEXURAL;
    }
    return W == 1 ? FLEXURAL : NONE;
}

bool in_direction(const Calc15_Record* d, int direction) {
    return d->min_reinf_direction == 0 || d->min_reinf_direction == direction;
}

} // namespace

double Concrete_Class_Strength(int cls) {
    static const double table[30] = {15, 25, 35, 45, 55, 15, 20, 25, 30,  37,  45, 50, 55, 60, 67,
                                     75, 85, 95, 105, 115, 15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
    return cls >= 0 && cls < 30 ? table[cls] : 0.0;
}

double Austrian_Class_Factor(const Concrete_Material& c) {
    if (Concrete_Class_Strength(c.classIndex) <= 40) return 1.0;
    // The line through (40, 1.0) and (60, 1.3) is read at fck, which for C35/45 would give less
    // than for C30/37, so it never lowers the ratio.
    double factor = 1.0;
    Interpolate_Linear(40, 1.0, 60, 1.3, c.fck, &factor);
    return std::max(1.0, factor);
}

double En_Flexural_Minimum_Ratio(const NadEc2Params& a, double fctm, double fyk) {
    return std::max(fyk > 0 ? a.as_min_beam * fctm / fyk : 0.0, a.as_min_beam_bound);
}

double Calc15_Flexural_Minimum(const Calc15_Record* d, double depth, double Md) {
    const Material_Set& m = d->materials;
    if (!m.concretes) return 0;
    const Concrete_Material& c = m.concretes[0];
    const double h = Calc15_Section_Height(d), zs = d->centroid, fyd = fyd_of(m, 0);
    if (!(fyd > 0)) return 0;
    const double circle = circle_width(d);
    if (Calc15_En_Code(m) && !Calc15_German_Annex(m) && m.annex) {
        const NadEc2Params& a = *m.annex;
        if (a.as_min_beam_fn == 1) return a.as_min_beam;
        const double fyk = fyk_of(m);
        if (!(fyk > 0)) return 0;
        const double rho = En_Flexural_Minimum_Ratio(a, c.fctm, fyk);
        double bt = d->b;
        if (d->kind == 3) bt = circle;
        else if (d->kind == 2) bt = flange_width(h - zs, d->b, d->bu, d->hu);
        return rho * bt * depth;
    }
    if (!m.austrianCode) return 0;
    double rho = std::max(1.22 / fyd, 0.0028);
    const double tension = Md <= 0.001 ? zs : h - zs;
    double bt = d->b;
    if (d->kind == 3) bt = circle;
    else if (Md <= 0.001 && Md < -0.001 && (d->kind == 1 || d->kind == 2))
        bt = flange_width(zs, d->b, d->bf, d->hf);
    else if (d->kind == 2) bt = flange_width(h - zs, d->b, d->bu, d->hu);
    rho *= Austrian_Class_Factor(c);
    return rho * bt * tension;
}

double Calc15_Column_Minimum(const Calc15_Record* d, double N, double fyd) {
    const Material_Set& m = d->materials;
    const double Ac = Calc15_Concrete_Area(d);
    if (!(fyd > 0)) return 0;
    if ((m.en1992_1_1 || m.en1992_2) && m.annex) {
        const NadEc2Params& a = *m.annex;
        const bool one = m.en1992_1_1;
        const double p1 = one ? a.as_min_column : a.as_min_column_bridge;
        const double p2 = one ? a.as_min_column_bound : a.as_min_column_bound_bridge;
        const int fn = one ? a.as_min_column_fn : a.as_min_column_bridge_fn;
        return fn == 1 ? std::max(p2 * Ac * 1e4, p1) : std::max(p2 * Ac * 1e4, p1 * 10 * std::fabs(N) / fyd);
    }
    double A = 1.5 * std::fabs(N) / fyd;
    if (m.austrianCode) A = std::max(A, 28 * Ac);
    else if (m.bridgeCode) A = std::max(A, 30 * Ac);
    return A;
}

double Calc15_Wall_Minimum(const Calc15_Record* d, double N) {
    const Material_Set& m = d->materials;
    const double Ac = Calc15_Concrete_Area(d);
    if (Calc15_En_Code(m) && !Calc15_German_Annex(m) && m.annex) {
        // The annex value is an area with its switch at 1, else the factor of Ac.
        if (m.annex->as_vmin_wall_fn == 1) return m.annex->as_vmin_wall;
        return m.annex->as_vmin_wall * Ac * 1e4;
    }
    if (m.austrianCode) return 28 * Ac;
    double A = 15 * Ac;
    const double fcd = m.concretes ? m.concretes[0].fcd : 0;
    if (std::fabs(N) >= 300 * Ac * fcd) {
        if (Get_NAD_Mode() == 1) {
            if (!m.bridgeCode) A = 30 * Ac;
        } else {
            const double fyd = fyd_of(m, 0);
            if (fyd > 0) A = std::max(A, 1.5 * std::fabs(N) / fyd);
            if (!Calc15_En_Code(m)) A = std::min(A, 30 * Ac);
        }
    }
    return A;
}

double Calc15_Wall_Horizontal_Minimum(const Calc15_Record* d, double N) {
    const Material_Set& m = d->materials;
    if (!(Calc15_En_Code(m) && !Calc15_German_Annex(m) && m.annex)) return 0;
    // EN 1992-1-1 9.6.3(1): 25 % of the vertical reinforcement, at least 0.001 Ac.
    return std::max(0.001 * Calc15_Concrete_Area(d) * 1e4, 0.25 * Calc15_Wall_Minimum(d, N));
}

void Apply_Calc15_Minimum(const Calc15_Record* d, int variant, const Calc15_Set_Forces& f,
                          Force_Set_Result* r) {
    double* v = r->d1;
    double& A1 = v[R15_LAYER_1];
    double& A2 = v[R15_LAYER_2];
    const Material_Set& m = d->materials;
    if (Material_Code_Type(&m) == 0) {
        if (d->old_min_switch == 0 && f.ratioBound > 0.001) {
            for (double* a : {&A1, &A2})
                if (*a < d->min_reinf) *a = d->min_reinf, r->i1[0] |= C15_MIN_RAISED;
        }
        return;
    }
    if (variant > 0) {
        switch (choose_rule(d, variant, f.N, std::max(A1, A2), r)) {
        case FLEXURAL:
            if (in_direction(d, f.direction)) {
                const double A = Calc15_Flexural_Minimum(d, v[R15_DEPTH], f.Md);
                v[R15_MIN_1] = v[R15_MIN_2] = A;
                for (double* a : {&A1, &A2})
                    if (*a > 0.01 && *a < A) *a = A, r->i1[0] |= C15_MIN_RAISED;
            }
            break;
        case COLUMN: {
            const double Ac1 = Calc15_Column_Minimum(d, f.N, fyd_of(m, 0));
            const double Ac2 = Calc15_Column_Minimum(d, f.N, fyd_of(m, 1));
            if (d->kind == 3 && (d->hf < 0.001 || std::fabs(A2) < 0.001)) {
                v[R15_MIN_1] = Ac1;
                v[R15_MIN_2] = 0;
                if (A1 > -0.001 && A1 < Ac1) A1 = Ac1, r->i1[0] |= C15_COLUMN_WALL_RAISED;
                break;
            }
            v[R15_MIN_1] = Ac1 / 2;
            v[R15_MIN_2] = Ac2 / 2;
            if (A1 > -0.001 && A1 < Ac1 / 2) A1 = Ac1 / 2, r->i1[0] |= C15_COLUMN_WALL_RAISED;
            if (A2 > -0.001 && A2 < Ac2 / 2) A2 = Ac2 / 2, r->i1[0] |= C15_COLUMN_WALL_RAISED;
            break;
        }
        case WALL: {
            // The vertical minimum in its direction; the direction across it (a wall whose
            // minimum has a direction) takes the horizontal minimum where the code has one.
            const double A = in_direction(d, f.direction) ? Calc15_Wall_Minimum(d, f.N)
                                                           : Calc15_Wall_Horizontal_Minimum(d, f.N);
            if (A > 0) {
                v[R15_MIN_1] = v[R15_MIN_2] = A / 2;
                for (double* a : {&A1, &A2})
                    if (*a > -0.001 && *a < A / 2) *a = A / 2, r->i1[0] |= C15_COLUMN_WALL_RAISED;
            }
            break;
        }
        case NONE: break;
        }
    }
    if (f.cracking) v[R15_MIN_1] = A1, v[R15_MIN_2] = A2;
}

bool Apply_Calc15_Unloaded_Wall_Minimum(Calc15_Record* d, int variant, int direction,
                                        Force_Set_Result* r) {
    if (variant <= 0 || Material_Code_Type(&d->materials) == 0) return false;
    if (choose_rule(d, variant, 0, 0, r) != WALL) return false;
    const Calc15_Set_Forces f{0, 0, 0, 0, direction, 0, 0};
    r->d1[R15_LAYER_1] = r->d1[R15_LAYER_2] = 0;
    r->d1[R15_DESIGN_1] = r->d1[R15_DESIGN_2] = 0;
    Apply_Calc15_Minimum(d, variant, f, r);
    Calc15_Set_Envelope(d, f, 0, r);
    return true;
}

int Select_Calc15_Cracking_Sets(Calc15_Record* d, int variant, int n_a, int n_b, int first) {
    int count = d->sets.count;
    if (first < 0 || first >= count) return count;
    bool need[2][2] = {{false, false}, {false, false}}; // [direction][0 positive, 1 negative]
    const int half = std::max(1, n_b / 2), per = std::max(1, n_a / half);
    const bool areaForm = d->kind == 5 || d->kind == 7;
    for (int j = 0; j < first; ++j) {
        const Force_Set_Result& r = d->results[j];
        const double larger = std::max(r.d1[R15_LAYER_1], r.d1[R15_LAYER_2]);
        if (r.i1[0] & C15_COLUMN_WALL_RAISED || !(larger > 0.005)) continue;
        const bool member = r.i1[0] & (C15_COMPRESSION_MEMBER | C15_TENSION_SMALL_ECC);
        if (!(variant == 2 || (!member && r.d1[R15_BAR_MAX] > 0.001))) continue;
        const int dir = areaForm && (j % n_a) >= per ? 1 : 0;
        const double M = d->sets.items[j].v[FS_M];
        if (M <= -0.001) need[dir][1] = true;
        else {
            need[dir][0] = true;
            if (std::fabs(M) < 0.001) need[dir][1] = true;
        }
    }
    Force_Set* s = d->sets.items;
    if (areaForm) {
        for (int k = 0; k < 4 && first + k < count; ++k)
            if (first == 0 || !need[k / 2][k % 2]) s[first + k].v[FS_M] = 0;
        return count;
    }
    if (first == 0) return count - 2;
    if (!need[0][0]) {
        s[first].v[FS_M] = s[first + 1].v[FS_M];
        --count;
    }
    if (!need[0][1]) --count;
    return count;
}

void Calc15_Set_Envelope(Calc15_Record* d, const Calc15_Set_Forces& f, double ratio,
                         Force_Set_Result* r) {
    const double A1 = r->d1[R15_LAYER_1], A2 = r->d1[R15_LAYER_2];
    const int k = f.direction == 2 ? 1 : 0;
    double* face = d->out.ultimate;
    face[2 * k] = std::max(face[2 * k], A1);
    face[2 * k + 1] = std::max(face[2 * k + 1], A2);
    if (d->max_ratio > 0 && ratio > d->max_ratio - 0.001) r->i1[0] |= C15_RATIO_EXCEEDED;
    if (d->kind == 3) return;
    const double tension = r->i1[2] == 1 ? A2 : A1, other = r->i1[2] == 1 ? A1 : A2;
    if (tension + 0.001 < other) {
        r->i1[0] |= C15_COMPRESSION_LAYER;
    } else if (Material_Code_Type(&d->materials) == 0) {
        const double h = Calc15_Section_Height(d), b = d->kind == 1 ? std::min(d->b, d->bf) : d->b;
        if (other > h * b * 0.01 + 0.001 && std::fabs(f.Nd) > 0.001 &&
            std::fabs(f.Md / f.Nd) * 100 / h > 0.0035)
            r->i1[0] |= C15_COMPRESSION_LAYER;
    }
}

void Merge_Calc15_Envelope(Calc15_Record* d, int first, int count) {
    double* face = d->out.ultimate;
    const bool areaForm = d->kind == 5 || d->kind == 7;
    const double tf = d->transverse_fraction;
    if (first >= 0 && d->results) {
        for (int j = first; j < count; ++j) {
            const Force_Set_Result& r = d->results[j];
            if (r.i1[0] & C15_FAILED) continue;
            const double L[2] = {r.d1[R15_LAYER_1], r.d1[R15_LAYER_2]};
            if (!areaForm) {
                face[0] = std::max(face[0], L[0]);
                face[1] = std::max(face[1], L[1]);
                continue;
            }
            const int k = j - first < 2 ? 0 : 1;
            for (int l = 0; l < 2; ++l) {
                const int f = 2 * k + l, o = 2 * (1 - k) + l;
                if (L[l] > face[f] && (tf < 0.001 || face[f] > face[o] - 0.001)) face[f] = L[l];
            }
        }
    }
    if (d->kind >= 5 && d->kind <= 7 && tf > 0.001) {
        for (int l = 0; l < 2; ++l) {
            if (face[2 + l] < tf * face[l]) face[2 + l] = tf * face[l];
            else face[l] = std::max(face[l], tf * face[2 + l]);
        }
    }
}
