// Stress check of a section with reinforcement increase.
#include "stbnch/checks/spann.h"

#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/shapeval.h"
#include "stbmat.h"
#include "stbnch/strain/strainiter.h"
#include "stbnch/strain/strainlaw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

const int MAX_PASSES = 1000;

int Shape_Of(int kind) { return kind >= 5 && kind <= 7 ? 0 : kind; }

int Fail(StressCheckRecord* r, StrainSolverContext* c) {
    Free_Section_Check_Context("spann", c);
    r->A_s1 = r->A_s2 = -1;
    r->sig_s1 = r->sig_s2 = r->sig_c_min = r->sig_c_max = 0;
    return 1;
}

struct Check {
    StressCheckRecord* r;
    StrainSolverContext* c = nullptr;
    int shape = 0;
    double Ac = 0, I = 0, zc = 0, depth = 0, step = 0.1;
    double fy1 = 0, fy2 = 0;
    bool initial = false, glass1 = false, glass2 = false;

    // Solver areas of state I: bonded bars displace concrete, ducts are holes.
    double Solver_Area(double A) const {
        if (r->uncracked != 1) return A;
        const Material_Set* m = r->design_section;
        double ratio = m->steels[0].Es > 0 ? m->concretes[0].Ecm / m->steels[0].Es : 0;
        if (r->layer_mode == 2) return A * (1 - ratio);
        if (r->layer_mode == 1) return -A * ratio;
        return 0;
    }
    bool Solve(double N, double M, double* top, double* bottom) const {
        double areas[64], depths[64];
        int layerOf[64];
        int n = Section_Check_Bars(c, shape, r->h, shape == 3 ? r->t_top : 0, r->d1_top, r->d1_bot, r->A_s1, r->A_s2, areas,
                                   depths, layerOf);
        if (r->uncracked == 1) {
            double s1 = r->A_s1 > 0 ? Solver_Area(r->A_s1) / r->A_s1 : 0;
            double s2 = r->A_s2 > 0 ? Solver_Area(r->A_s2) / r->A_s2 : 0;
            for (int i = 0; i < n; ++i) areas[i] *= layerOf[i] == 1 ? s1 : s2;
        }
        return Strain_Solver_Iteration(c, areas, depths, n, N, M, 0, top, bottom) <= 0;
    }
    // Governing strain of each layer: the level strain, or the largest bar strain of a ring.
    void Layer_Strains(double top, double bottom, double* e1, double* e2) const {
        double areas[64], depths[64];
        int layerOf[64];
        int n = Section_Check_Bars(c, shape, r->h, shape == 3 ? r->t_top : 0, r->d1_top, r->d1_bot, r->A_s1, r->A_s2, areas,
                                   depths, layerOf);
        *e1 = *e2 = -DBL_MAX;
        for (int i = 0; i < n; ++i) {
            double e = top + (bottom - top) * depths[i] / depth;
            double* t = layerOf[i] == 1 ? e1 : e2;
            *t = std::max(*t, e);
        }
        if (*e2 == -DBL_MAX) *e2 = 0;
    }
};

} // namespace

StressCheckRecord* Reset_Stress_Record(StressCheckRecord* record) {
    *record = StressCheckRecord{};
    return record;
}

int StressCheck(StressCheckRecord* r) {
    if (!r) return 1;
    r->sig_s1 = r->sig_s2 = r->sig_c_min = r->sig_c_max = 0;
    r->eps_bot_1 = r->eps_top_1 = r->eps_bot_2 = r->eps_top_2 = 0;
    if (r->sig_s1_lim < 0.001 && r->sig_s2_lim < 0.001 && r->sig_c_lim < 0.001) return 0;
    const Material_Set* m = r->design_section;
    if (!m || !m->concretes || !m->steels || m->concreteCount < 1 || m->steelCount < 2)
        return Fail(r, nullptr);
    for (double v : {r->N_1, r->M_1, r->N_2, r->M_2, r->bw, r->h, r->b_top, r->t_top, r->b_bot,
                     r->t_bot, r->d1_top, r->d1_bot, r->A_s1, r->A_s2, r->sig_s1_lim,
                     r->sig_s2_lim, r->sig_c_lim})
        if (!std::isfinite(v)) return Fail(r, nullptr);
    if (r->kind < 0 || r->kind == 4 || r->kind > 7) return Fail(r, nullptr);
    Check k{r};
    k.shape = Shape_Of(r->kind);
    double Iz = 0, spare = 0;
    if (k.shape == 3)
        Shape_Section_Values(3, r->h, 0, r->t_top, 0, 0, 0, &k.Ac, &k.I, &k.zc, &Iz, &spare);
    else
        Shape_Section_Values(k.shape, r->h, r->bw, r->t_top, r->b_top, r->t_bot, r->b_bot, &k.Ac,
                             &k.I, &k.zc, &Iz, &spare);
    if (!(k.Ac > 0) || !(k.I > 0)) return Fail(r, nullptr);
    k.depth = 0.01 * (k.shape == 3 ? 2 * r->h : r->h);
    k.step = Section_Check_Area_Step(k.shape);
    k.c = New_Section_Check_Context("spann", k.shape, r->bw, r->h, r->b_top, r->t_top, r->b_bot,
                                    r->t_bot, r->d1_top, r->d1_bot, k.zc, m);
    if (!k.c) return Fail(r, nullptr);
    StrainSolverContext* c = k.c;
    k.initial = std::fabs(c->concrete.epsOffset) > 1e-12;
    if (!k.initial && std::fabs(r->N_1) < 0.001 && std::fabs(r->M_1) < 0.001) {
        Free_Section_Check_Context("spann", c);
        return 0;
    }
    if (r->uncracked == 1) {
        // State I: the concrete carries tension on a straight line with its modulus.
        c->concrete.fct = m->concretes[0].Ecm * 1000.0;
        c->concrete.epsCtPeak = 1.0;
        c->concrete.epsCtLimit = 2.0;
    }
    k.fy1 = m->steels[0].fyk;
    k.fy2 = (r->kind >= 5 && r->kind <= 7) ? m->steels[1].fyk : m->steels[0].fyk;
    k.glass1 = m->steels[0].classIndex == 5;
    k.glass2 = m->steels[1].classIndex == 5;
    const bool steelCheck = r->sig_s1_lim >= 0.001 || r->sig_s2_lim >= 0.001;
    const bool circle = k.shape == 3;
    const double hs = r->h * (circle ? 2 : 1); // depth of the edge stresses

    bool first = true;
    for (int pass = 0;; ++pass) {
        if (pass >= MAX_PASSES) return Fail(r, c);
        if (r->A_s1 + r->A_s2 >= k.Ac) return Fail(r, c);
        const bool bare = r->A_s1 < 0.001 && r->A_s2 < 0.001;
        if (bare && !k.initial) {
            const double top = 10 * r->N_1 / k.Ac - 1000 * r->M_1 / k.I * k.zc;
            const double bottom = 10 * r->N_1 / k.Ac + 1000 * r->M_1 / k.I * (hs - k.zc);
            if (top <= 0 && bottom <= 0) {
                // Fully compressed without reinforcement: the steel needs nothing.
                if (r->sig_c_lim < 0.001) break;
            } else if (circle) {
                r->A_s1 = k.step;
            } else {
                if (top > 0) r->A_s2 = k.step;
                if (bottom > 0) r->A_s1 = k.step;
            }
        }
        bool raisedSteel = false;
        if (steelCheck && !(bare && !k.initial && r->A_s1 < 0.001 && r->A_s2 < 0.001)) {
            r->sig_s1 = r->sig_s2 = -3.4028234663852886e+38;
            double top = 0, bottom = 0;
            bool found = k.Solve(r->N_1, r->M_1, &top, &bottom);
            if (found && !(k.initial && bare && (top > 0 || bottom > 0))) {
                double e1, e2;
                k.Layer_Strains(top, bottom, &e1, &e2);
                const SteelLaw* l1 = circle ? &c->steelGeneral : &c->steelLower;
                const SteelLaw* l2 = circle ? &c->steelGeneral : &c->steelUpper;
                r->sig_s1 = std::clamp(0.001 * SteelLawStress(l1, &c->concrete, e1), -k.fy1, k.fy1);
                r->sig_s2 = r->A_s2 > 0 || !circle
                                ? std::clamp(0.001 * SteelLawStress(l2, &c->concrete, e2), -k.fy2, k.fy2)
                                : 0;
                r->eps_top_1 = 1000 * top;
                r->eps_bot_1 = 1000 * bottom;
            } else {
                if (r->design == 0) return Fail(r, c);
                if (k.initial && top == 0 && bottom == 0) {
                    r->A_s1 += k.step;
                    if (!circle) r->A_s2 += k.step;
                } else if (top > 0 || bottom > 0) {
                    if (circle) {
                        r->A_s1 += k.step;
                    } else {
                        if (top > 0) r->A_s2 += k.step;
                        if (bottom > 0) r->A_s1 += k.step;
                    }
                } else {
                    return Fail(r, c);
                }
                continue;
            }
            if (r->design != 0) {
                struct {
                    double sig, lim;
                    double* A;
                } layers[2] = {{r->sig_s1, r->sig_s1_lim, &r->A_s1}, {r->sig_s2, r->sig_s2_lim, &r->A_s2}};
                for (auto& l : layers) {
                    if (l.lim < 0.001 || l.sig < 0.001) continue;
                    const double q = l.sig / l.lim;
                    if (q <= 1.0000001) continue;
                    if (r->uncracked == 1) return Fail(r, c);
                    *l.A = *l.A < 0.001 ? k.step : *l.A * Section_Check_Growth(*l.A, q, k.step, k.Ac, first);
                    raisedSteel = true;
                }
                if (raisedSteel && r->symmetric) r->A_s1 = r->A_s2 = std::max(r->A_s1, r->A_s2);
            }
            if ((k.glass1 && r->sig_s1 < -0.1) || (k.glass2 && r->sig_s2 < -0.1)) return Fail(r, c);
        }
        first = false;
        if (raisedSteel && r->design == 1) continue;
        bool raisedConcrete = false;
        if (r->sig_c_lim >= 0.001) {
            r->sig_c_min = 3.4028234663852886e+38;
            if (r->uncracked == 1) r->sig_c_max = -3.4028234663852886e+38;
            double top = 0, bottom = 0;
            if (!k.Solve(r->N_2, r->M_2, &top, &bottom)) return Fail(r, c);
            const double off = c->concrete.epsOffset;
            r->sig_c_min = std::min(r->sig_c_min,
                                    0.001 * ConcreteLawStress(&c->concrete, std::min(top, bottom) - off));
            if (r->uncracked == 1)
                r->sig_c_max = std::max(r->sig_c_max, 0.001 * ConcreteLawStress(&c->concrete, std::max(top, bottom) - off));
            r->eps_top_2 = 1000 * top;
            r->eps_bot_2 = 1000 * bottom;
            if (std::fabs(r->sig_c_min) > r->sig_c_lim * 1.0000001 && r->design != 0) {
                if (r->uncracked == 1) return Fail(r, c);
                const double g = std::clamp(std::fabs(r->sig_c_min) / r->sig_c_lim, 1.1, 1.5);
                auto grow = [&](double* A) { *A = *A < 0.001 ? k.step : *A * g; };
                double e1, e2;
                k.Layer_Strains(top, bottom, &e1, &e2);
                if (circle) {
                    grow(&r->A_s1);
                } else if (r->symmetric || (top < 0) == (bottom < 0)) {
                    grow(&r->A_s1);
                    grow(&r->A_s2);
                    if (r->symmetric) r->A_s1 = r->A_s2 = std::max(r->A_s1, r->A_s2);
                } else if (e2 < e1) {
                    grow(&r->A_s2);
                } else {
                    grow(&r->A_s1);
                }
                raisedConcrete = true;
            }
        }
        if (r->design == 2 || r->design == 0) break;
        if (!raisedConcrete) break;
    }
    Free_Section_Check_Context("spann", c);
    if (r->A_s1 < -0.1) return Fail(r, nullptr);
    return 0;
}
