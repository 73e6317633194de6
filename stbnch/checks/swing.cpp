// Fatigue check.
#include "stbnch/checks/swing.h"

#include "vemoextr/annex/nadec2.h"
#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/shapeval.h"
#include "stbnch/checks/shear.h"
#include "stbnch/checks/shearrec.h"
#include "stbmat.h"
#include "stbnch/strain/strainiter.h"
#include "stbnch/strain/strainlaw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

const int MAX_PASSES = 1000;
const double BIG = 3.4028234663852886e+38;
const double kPi = 3.14159265358979323846;
const double kDeg = kPi / 180.0;

// Upper bound of a fatigue limit 0.5 + 0.45 x: 0.9, 0.8 from fck 55 on.
double Limit_Cap(double fck) { return fck >= 54.9 ? 0.8 : 0.9; }

double Written_Ratio(double r) { return r > 1 && r < 1.001 ? 1.0 : r; }

int Shape_Of(int kind) { return kind >= 5 && kind <= 7 ? 0 : kind; }

struct Extremes {
    double max = -BIG, min = BIG;
    void Take(double v) { max = std::max(max, v), min = std::min(min, v); }
    void Zero() { max = std::max(max, 0.0), min = std::min(min, 0.0); }
};

} // namespace

double Fatigue_Concrete_Ratio(int din, double s_lo, double s_hi, double f, double fck, double* value,
                              double* limit) {
    if (!din) {
        double q = s_hi < 0.001 ? 1.0 : s_lo / s_hi;
        *value = s_hi / f + 0.42857142857142855 * std::sqrt(std::max(0.0, 1 - q));
        *limit = 1.0;
        return *value;
    }
    *value = s_hi / f;
    // The limit grows with the lower stress only up to its cap; beyond it the check goes on
    // against the cap instead of being given up.
    *limit = std::min(0.5 + 0.45 * s_lo / f, Limit_Cap(fck));
    return *value / *limit;
}

double Fatigue_Shear_Without_Links(double Va, double Ra, double Vb, double Rb, double fck,
                                   double* value, double* limit) {
    *value = *limit = 0;
    if (std::fabs(Va - Vb) < 0.001 || !(Ra > 0 || Rb > 0)) return 0;
    double Vhi = Va, Rhi = Ra, Vlo = Vb, Rlo = Rb;
    if (std::fabs(Vb) > std::fabs(Va)) std::swap(Vhi, Vlo), std::swap(Rhi, Rlo);
    if (!(Rhi > 0) || !(Rlo > 0)) return -1;
    if (Vhi * Vlo < 0) {
        *value = std::fabs(Vhi) / Rhi;
        if (std::fabs(Vlo) / Rlo > 0.499) return -1;
        *limit = 0.5 - std::fabs(Vlo) / Rlo;
        return *value / *limit;
    }
    if (Vlo / Vhi >= 0.999) return 0;
    *value = std::fabs(Vhi) / Rhi;
    *limit = std::min(0.5 + 0.45 * std::fabs(Vlo) / Rlo, Limit_Cap(fck));
    return *value / *limit;
}

double Fatigue_Truss_Factor(double theta, double alpha, double z) {
    double tanT = std::tan(theta * kDeg);
    tanT = tanT >= 1 ? tanT : (tanT > 1e-6 ? std::sqrt(tanT) : 0);
    if (alpha < 0.057295779513082325) alpha = 90;
    double cotT = tanT > 0 ? 1 / tanT : 0;
    double cotA = std::fabs(alpha - 90) < 1e-9 ? 0 : 1 / std::tan(alpha * kDeg);
    // The stirrup force of the truss carries sin alpha: (cot theta + cot alpha) sin alpha z.
    return (cotT + cotA) * std::sin(alpha * kDeg) * z;
}

FatigueRecord* Reset_Fatigue_Record(FatigueRecord* record) {
    *record = FatigueRecord{};
    return record;
}

namespace {

bool Fail_Longitudinal(FatigueRecord* r, double code) {
    r->A_s1 = code;
    if (code < -0.1 && code > -1.5) r->A_s2 = -1;
    r->s1_max = r->s2_max = r->s1_min = r->s2_min = 0;
    return true;
}

struct Fatigue {
    FatigueRecord* r;
    const Material_Set* m;
    StrainSolverContext* c = nullptr;
    int shape = 0;
    double Ac = 0, I = 0, zc = 0, depth = 0, step = 0.1, gamma = 1, fy1 = 0, fy2 = 0;
    bool initial = false;
    std::vector<int> active; // states that act

    Fatigue(FatigueRecord* record, const Material_Set* set) : r(record), m(set) {}
    Fatigue(const Fatigue&) = delete;
    Fatigue& operator=(const Fatigue&) = delete;
    ~Fatigue() { Free_Section_Check_Context("swing", c); }

    bool Solve(int i, double* top, double* bottom, double* areas, double* depths, int* layerOf, int* n) {
        *n = Section_Check_Bars(c, shape, r->h, shape == 3 ? r->t_top : 0, r->d1_top, r->d1_bot,
                                r->A_s1, r->A_s2, areas, depths, layerOf);
        return Strain_Solver_Iteration(c, areas, depths, *n, r->N[i], r->M[i], 0, top, bottom) <= 0;
    }

    // One pass over the states: the layer extremes and the concrete extremes at both edges.
    // false: the check ends (failure code set).
    bool Pass(Extremes layer[2], Extremes edge[2]) {
        const bool circle = shape == 3;
        const double hs = r->h * (circle ? 2 : 1);
        std::vector<Extremes> bars;
        for (int i = 0; i < r->n; ++i) {
            bool acts = std::find(active.begin(), active.end(), i) != active.end();
            if (!acts) {
                layer[0].Zero(), layer[1].Zero(), edge[0].Zero(), edge[1].Zero();
                for (Extremes& b : bars) b.Zero();
                continue;
            }
            if (std::fabs(r->N[i]) < 0.001 && std::fabs(r->M[i]) < 0.001 && !initial) continue;
            for (int attempt = 0;; ++attempt) {
                if (attempt >= MAX_PASSES || r->A_s1 + r->A_s2 >= Ac) return Fail_Longitudinal(r, -2), false;
                if (r->A_s1 < 0.001 && r->A_s2 < 0.001 && !initial) {
                    double top = 10 * r->N[i] / Ac - 1000 * r->M[i] / I * zc;
                    double bottom = 10 * r->N[i] / Ac + 1000 * r->M[i] / I * (hs - zc);
                    if (circle && (top > 0 || bottom > 0)) r->A_s1 = step;
                    else {
                        if (top > 0) r->A_s2 = step;
                        if (bottom > 0) r->A_s1 = step;
                    }
                }
                double areas[64], depths[64], top = 0, bottom = 0;
                int layerOf[64], n = 0;
                if (Solve(i, &top, &bottom, areas, depths, layerOf, &n)) {
                    if (bars.size() < static_cast<size_t>(n)) bars.resize(n);
                    for (int k = 0; k < n; ++k) {
                        double e = top + (bottom - top) * depths[k] / depth;
                        const SteelLaw* law = circle ? &c->steelGeneral : layerOf[k] == 1 ? &c->steelLower : &c->steelUpper;
                        bars[k].Take(0.001 * SteelLawStress(law, &c->concrete, e));
                    }
                    const double off = c->concrete.epsOffset;
                    edge[0].Take(0.001 * ConcreteLawStress(&c->concrete, top - off));
                    edge[1].Take(0.001 * ConcreteLawStress(&c->concrete, bottom - off));
                    break;
                }
                if (r->design == 0) return Fail_Longitudinal(r, -1), false;
                bool raised = false;
                if (top > 0 && !circle) r->A_s2 += step, raised = true;
                if (bottom > 0 || (circle && top > 0)) r->A_s1 += step, raised = true;
                if (!raised) return Fail_Longitudinal(r, -1), false;
            }
        }
        // Per layer the bar with the largest range (for two layers there is one bar each).
        int n = static_cast<int>(bars.size());
        double areas[64], depths[64];
        int layerOf[64];
        if (n > 0) Section_Check_Bars(c, shape, r->h, shape == 3 ? r->t_top : 0, r->d1_top, r->d1_bot, r->A_s1, r->A_s2, areas, depths, layerOf);
        for (int L = 0; L < 2; ++L) {
            double bestRange = -1;
            Extremes best;
            for (int k = 0; k < n; ++k) {
                if (layerOf[k] != L + 1 || bars[k].max < -BIG / 2) continue;
                if (bars[k].max - bars[k].min > bestRange) bestRange = bars[k].max - bars[k].min, best = bars[k];
            }
            double A = L == 0 ? r->A_s1 : r->A_s2;
            if (bestRange < 0 || A < 0.001) {
                layer[L].max = layer[L].min = 0;
                continue;
            }
            double fy = L == 0 ? fy1 : fy2;
            layer[L].max = std::clamp(std::max(layer[L].max, best.max), -fy, fy);
            layer[L].min = std::clamp(std::min(layer[L].min, best.min), -fy, fy);
            if (layer[L].max < layer[L].min) layer[L].max = layer[L].min = 0;
        }
        return true;
    }
};

} // namespace

bool FatigueCheck(int mode, FatigueRecord* r) {
    if (!r) return true;
    r->s1_max = r->s2_max = r->s1_min = r->s2_min = 0;
    r->s1_max0 = r->s2_max0 = r->s1_min0 = r->s2_min0 = 0;
    r->c_gov_lo = r->c_gov_hi = r->c_lo = r->c_hi = r->c_ratio = r->c_value = r->c_limit = 0;
    r->sw_max = r->sw_min = r->v_lo = r->v_hi = r->r_lo = r->r_hi = 0;
    r->v_ratio = r->v_value = r->v_limit = 0;
    const Material_Set* m = r->design_section;
    if (!m || !m->concretes || !m->steels || m->concreteCount < 1 || m->steelCount < 2 || r->n < 0 ||
        r->n > 100000) {
        r->A_s1 = r->A_s2 = -1;
        return true;
    }
    if (r->n < 1 || !r->N || !r->M) return false;
    for (int i = 0; i < r->n; ++i)
        if (!std::isfinite(r->N[i]) || !std::isfinite(r->M[i]) || (r->V && !std::isfinite(r->V[i]))) {
            r->A_s1 = r->A_s2 = -1;
            return true;
        }
    const bool shear = r->check_shear && r->V;
    bool differ = false;
    for (int i = 0; i < r->n; ++i) {
        int j = (i + 1) % r->n;
        if (std::fabs(r->N[i] - r->N[j]) > 0.001 || std::fabs(r->M[i] - r->M[j]) > 0.001 ||
            (shear && std::fabs(r->V[i] - r->V[j]) > 0.001))
            differ = true;
    }
    if (!differ) return false;
    if (mode != 0 && !r->check_steel && !r->check_concrete) return false;
    if (m->steels[0].classIndex == 5 || m->steels[1].classIndex == 5) {
        r->A_s1 = r->A_s2 = -1;
        return true;
    }
    if (r->kind < 0 || r->kind == 4 || r->kind > 7) {
        r->A_s1 = -1;
        return true;
    }
    Fatigue f(r, m);
    f.gamma = r->din_rules ? 1.0 : (m->annex ? m->annex->gamma_f_fat : 1.0);
    f.fy1 = m->steels[0].fyk;
    f.fy2 = r->kind >= 5 && r->kind <= 7 ? m->steels[1].fyk : f.fy1;
    f.shape = Shape_Of(r->kind);
    double Iz = 0, spare = 0;
    if (f.shape == 3)
        Shape_Section_Values(3, r->h, 0, r->t_top, 0, 0, 0, &f.Ac, &f.I, &f.zc, &Iz, &spare);
    else
        Shape_Section_Values(f.shape, r->h, r->bw, r->t_top, r->b_top, r->t_bot, r->b_bot, &f.Ac, &f.I, &f.zc, &Iz, &spare);
    if (!(f.Ac > 0) || !(f.I > 0)) {
        r->A_s1 = r->A_s2 = -1;
        return true;
    }
    f.depth = 0.01 * (f.shape == 3 ? 2 * r->h : r->h);
    f.step = Section_Check_Area_Step(f.shape);
    f.c = New_Section_Check_Context("swing", f.shape, r->bw, r->h, r->b_top, r->t_top, r->b_bot,
                                    r->t_bot, r->d1_top, r->d1_bot, f.zc, m);
    if (!f.c) {
        r->A_s1 = r->A_s2 = -1;
        return true;
    }
    f.initial = std::fabs(f.c->concrete.epsOffset) > 1e-12;
    for (int i = 0; i < r->n; ++i)
        if (f.initial || std::fabs(r->N[i]) >= 0.001 || std::fabs(r->M[i]) >= 0.001 ||
            (shear && std::fabs(r->V[i]) >= 0.001))
            f.active.push_back(i);
    if (f.active.empty()) return false;

    // Longitudinal steel and the concrete extremes.
    Extremes edge0[2];
    bool steelPart = mode == 0 || r->check_steel;
    for (int pass = 0;; ++pass) {
        if (pass >= MAX_PASSES) return Fail_Longitudinal(r, -2);
        Extremes layer[2], edge[2];
        if (!f.Pass(layer, edge)) return true;
        const double g = f.gamma;
        if (pass == 0) {
            r->s1_max0 = g * layer[0].max, r->s1_min0 = g * layer[0].min;
            r->s2_max0 = g * layer[1].max, r->s2_min0 = g * layer[1].min;
            edge0[0] = edge[0], edge0[1] = edge[1];
        }
        if (!steelPart) break;
        r->s1_max = g * layer[0].max, r->s1_min = g * layer[0].min;
        r->s2_max = g * layer[1].max, r->s2_min = g * layer[1].min;
        if (r->design == 0 || !(r->dsig_s_lim > 0)) break;
        bool raised = false;
        double* A[2] = {&r->A_s1, &r->A_s2};
        for (int L = 0; L < 2; ++L) {
            double q = g * (layer[L].max - layer[L].min) / r->dsig_s_lim;
            if (q <= 1.0000001) continue;
            *A[L] = *A[L] < 0.001 ? f.step : *A[L] * Section_Check_Growth(*A[L], q, f.step, f.Ac, pass == 0);
            raised = true;
        }
        if (raised && r->symmetric && f.shape != 3) r->A_s1 = r->A_s2 = std::max(r->A_s1, r->A_s2);
        if (!raised || r->design == 2) break;
    }
    if (mode == 0) return r->A_s1 < -0.1;

    // Concrete: the larger and the smaller compressive magnitude at each edge.
    const double fck = m->concretes[0].fck;
    for (int e = 0; e < 2; ++e) {
        double a = std::max(0.0, -edge0[e].max), b = std::max(0.0, -edge0[e].min);
        double lo = std::min(a, b), hi = std::max(a, b);
        r->c_lo = std::max(r->c_lo, lo), r->c_hi = std::max(r->c_hi, hi);
    }
    if (r->check_concrete && r->f_cd_fat > 0) {
        bool any = false;
        for (int e = 0; e < 2; ++e) {
            double a = std::max(0.0, -edge0[e].max), b = std::max(0.0, -edge0[e].min);
            double lo = std::min(a, b), hi = std::max(a, b), value, limit;
            if (hi < 0.001) continue;
            double ratio = Fatigue_Concrete_Ratio(r->din_rules, lo, hi, r->f_cd_fat, fck, &value, &limit);
            if (!any || ratio > r->c_ratio) {
                r->c_ratio = ratio, r->c_value = value, r->c_limit = limit;
                r->c_gov_lo = lo, r->c_gov_hi = hi;
                any = true;
            }
        }
        r->c_ratio = Written_Ratio(r->c_ratio);
    }

    // Shear.
    if (r->kind == 6 || !shear || r->A_s1 < -0.001 || r->a_sw < -0.001) return r->A_s1 < -0.1;
    const Concrete_Material& conc = m->concretes[0];
    std::vector<double> k(r->n, 0), Vrdc(r->n, 0), Vrdmax(r->n, 0);
    for (int i = 0; i < r->n; ++i) {
        ShearSectionRecord s;
        Reset_Section_Record(&s);
        s.design = const_cast<Material_Set*>(m);
        bool rect = r->kind == 3 || (r->kind >= 5 && r->kind <= 7);
        s.kind = rect ? SHEAR_RECTANGLE : r->kind;
        double h = r->h, d1t = r->d1_top, d1b = r->d1_bot;
        s.bw = r->bw;
        if (r->kind == 3) {
            h = std::sqrt(kPi) * r->h;
            s.bw = r->t_top > 0 ? std::min(h, 2 * r->h - 2 * r->t_top) : h;
            d1t = d1b = std::sqrt(kPi) * r->d1_bot;
        } else if (r->kind == 1 || r->kind == 2) {
            s.b_top = r->b_top, s.t_top = r->t_top, s.b_bot = r->b_bot, s.t_bot = r->t_bot;
        }
        s.h = h;
        s.d1_top = d1t, s.d1_bot = d1b;
        s.member_type = rect ? 2 : r->member_type;
        s.stirrup_grade = r->stirrup_grade;
        s.theta_user = r->theta_user;
        s.theta_fixed = r->theta_fixed;
        s.alpha = r->alpha > 0 ? r->alpha : 90;
        s.cot_limit = r->cot_limit;
        s.check_min = 0;
        s.joint_check = 0;
        s.x_from_d = 1;
        s.use_vmin = 1;
        s.V_z = s.V_red = std::fabs(r->V[i]);
        s.N_Ed = r->N[i];
        s.M_Ed = r->M[i];
        if (s.M_Ed > 0.001) {
            s.A_sl = r->A_s1, s.d = h - d1b;
        } else if (s.M_Ed < -0.001) {
            s.A_sl = r->A_s2, s.d = h - d1t;
        } else if (s.N_Ed > 0.001) {
            s.M_Ed = 0, s.A_sl = r->A_s1 + r->A_s2, s.d = h - d1t - d1b;
        } else {
            s.M_Ed = 0, s.A_sl = 0, s.d = h;
        }
        if (r->kind == 3) {
            s.A_c = h * s.bw, s.I_c = s.bw * h * h * h / 12, s.y_s = h / 2;
        } else {
            s.A_c = f.Ac, s.I_c = f.I, s.y_s = f.zc;
        }
        if (std::fabs(r->V[i]) < 0.001) continue;
        int status = ShearTorsionDesign(mode, &s);
        if (status & SHEAR_NOT_FULFILLED || status == SHEAR_INVALID_INPUT) {
            r->a_sw = -1;
            r->sw_max = r->sw_min = 0;
            return true;
        }
        k[i] = Fatigue_Truss_Factor(s.theta, s.alpha, s.z);
        Vrdc[i] = s.V_Rdc;
        Vrdmax[i] = s.V_Rdmax;
    }
    if (r->a_sw <= 0.001) {
        if (!r->check_concrete) return r->A_s1 < -0.1;
        if (!r->din_rules) {
            r->v_ratio = r->v_value = r->v_limit = -1;
            return r->A_s1 < -0.1;
        }
        int iMax = 0, iMin = 0;
        for (int i = 1; i < r->n; ++i) {
            if (r->V[i] > r->V[iMax]) iMax = i;
            if (r->V[i] < r->V[iMin]) iMin = i;
        }
        r->v_hi = r->V[iMax], r->v_lo = r->V[iMin], r->r_hi = Vrdc[iMax], r->r_lo = Vrdc[iMin];
        if (std::fabs(r->v_lo) > std::fabs(r->v_hi)) std::swap(r->v_hi, r->v_lo), std::swap(r->r_hi, r->r_lo);
        double value, limit;
        double ratio = Fatigue_Shear_Without_Links(r->v_hi, r->r_hi, r->v_lo, r->r_lo, fck, &value, &limit);
        r->v_ratio = Written_Ratio(ratio), r->v_value = value, r->v_limit = limit;
        return r->A_s1 < -0.1;
    }
    double nu = 0.75;
    if (m->en1992_1_1 || m->en1992_2) {
        const NadEc2Params* a = m->annex;
        double v = 0.6;
        int fn = 0;
        if (a && !a->annex_kind) v = a->nu_v, fn = a->nu_v_fn;
        else if (a && m->en1992_1_1) v = a->nu_1, fn = a->nu_1_fn;
        else if (a) v = a->nu_1_bridge, fn = a->nu_1_bridge_fn;
        nu = fn == 1 ? v : v * (1 - fck / 250);
    }
    nu *= conc.eta1 > 0 ? conc.eta1 : 1.0;
    double swMax = -BIG, swMin = BIG, scMax = -BIG, scMin = BIG;
    for (int i = 0; i < r->n; ++i) {
        double V = std::fabs(r->V[i]);
        double sw = V >= 0.001 && k[i] > 0 ? 1000 * V / (k[i] * r->a_sw) : 0;
        double sc = V >= 0.001 && Vrdmax[i] > 0 ? V / Vrdmax[i] * conc.fcd * nu : 0;
        swMax = std::max(swMax, sw), swMin = std::min(swMin, sw);
        scMax = std::max(scMax, sc), scMin = std::min(scMin, sc);
    }
    if (r->check_steel) {
        r->sw_max = f.gamma * swMax, r->sw_min = f.gamma * swMin;
        if (r->design != 0 && r->dsig_sw_lim > 0) {
            double q = (r->sw_max - r->sw_min) / r->dsig_sw_lim;
            if (q > 1) r->a_sw *= q, r->sw_max /= q, r->sw_min /= q;
        }
    }
    if (r->check_concrete && r->f_cd_fat > 0) {
        double ref = nu * r->f_cd_fat;
        r->v_lo = scMin, r->v_hi = scMax;
        r->v_value = scMax / ref;
        r->v_limit = std::min(0.5 + 0.45 * scMin / ref, Limit_Cap(fck));
        r->v_ratio = Written_Ratio(r->v_value / r->v_limit);
    }
    return r->A_s1 < -0.1 || r->a_sw < -0.1;
}
