#include "stbnch/checks/shearzone.h"

#include "ctools.h"
#include "stbnch/checks/shapeval.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shear-stress limits (MN/m²) of the classes B 15 to B 55.
struct ZoneLimits {
    double tau012;  // beams: end of zone 1
    double tau02;   // end of zone 2
    double tau03;   // end of zone 3
    double tau011b; // slabs, line b
    double tau02s;  // slabs: end of zone 2
    double tau011a; // slabs, line a
};

constexpr ZoneLimits kZoneLimits[5] = {
    {0.5, 1.2, 2.0, 0.35, 1.2, 0.25},  {0.75, 1.8, 3.0, 0.5, 1.8, 0.35},
    {1.0, 2.4, 4.0, 0.6, 2.4, 0.4},    {1.1, 2.7, 4.5, 0.7, 2.7, 0.5},
    {1.25, 3.0, 5.0, 0.8, 3.0, 0.55},
};

constexpr double kRatio[8] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
constexpr double kAlpha[8] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
constexpr double kBeta[8] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};

// A rectangle part of the torsion design.
struct TorsionPart {
    double height, width; // cm
    double W_t, I_t;
    double tau_T;
    double A_k, u_k;
};

void core_of(TorsionPart& p, double d1_top, double d1_bot, double t) {
    const double s1 = p.height - d1_top - d1_bot, s2 = p.width - t;
    p.A_k = s1 * s2;
    p.u_k = 2.0 * (s1 + s2);
}

void rectangle_constants(TorsionPart& p) {
    Torsion_Constants_Rectangle(std::min(p.height, p.width), std::max(p.height, p.width), &p.W_t,
                                &p.I_t);
}

} // namespace

void Torsion_Constants_Rectangle(double a, double b, double* W_t, double* I_t) {
    double alpha = 0.14, beta = 0.208;
    const double ratio = a > 0.0 ? b / a : 0.0;
    if (ratio >= 10.0) {
        alpha = beta = 0.333;
    } else if (ratio > 1.0) {
        for (int i = 1; i < 8; ++i)
            if (ratio <= kRatio[i]) {
                Interpolate_Linear(kRatio[i - 1], kAlpha[i - 1], kRatio[i], kAlpha[i], ratio, &alpha);
                Interpolate_Linear(kRatio[i - 1], kBeta[i - 1], kRatio[i], kBeta[i], ratio, &beta);
                break;
            }
    }
    if (I_t) *I_t = alpha * b * a * a * a;
    if (W_t) *W_t = beta * b * a * a;
}

int ShearZoneDesign(ShearSectionRecord* r) {
    if (!r || !r->design || r->design->concreteCount < 1 || !r->design->concretes) return 1;
    const Material_Set* m = r->design;
    if (m->concretes[0].classIndex < 0 || m->concretes[0].classIndex > 4 || !(r->h > 0.0) ||
        !(r->bw > 0.0) || !(r->d > 0.0))
        return 1;
    const Concrete_Material& concrete = m->concretes[0];
    int32_t st = 0;
    // Steel of the stirrups.
    const int g = r->stirrup_grade;
    if (g < 0 || g > 13) return SHEAR_INVALID_INPUT;
    double betaS;
    if (g == 13) {
        if (m->steelCount < 1 || !m->steels) return SHEAR_INVALID_INPUT;
        betaS = m->steels[0].fyk;
    } else {
        betaS = g == 0 ? 220.0 : g == 1 ? 420.0 : 500.0;
    }
    if (!(betaS > 0.0)) return SHEAR_INVALID_INPUT;
    const double f = r->A_sl;
    const double Vp = f * std::fabs(r->V_z), Tp = f * std::fabs(r->T_Ed);
    const double Ts = Tp * 1000.0 / 1.75;
    // The limits of the class; the joint rule lowers them on this copy only.
    ZoneLimits lim = kZoneLimits[concrete.classIndex];
    const bool joint = r->joint_check != 0;
    const bool slab = r->member_type >= 1 && r->kind == SHEAR_RECTANGLE;
    double kappa = 1.0;
    if (joint) {
        lim.tau03 = lim.tau02;
        lim.tau02 = 0.7 * lim.tau012;
        lim.tau012 = 0.0;
        lim.tau02s = 0.7 * lim.tau011b;
        lim.tau011a = lim.tau011b = 0.0;
    } else if (slab) {
        if (static_cast<int>(r->theta_user + 0.1) == 0) {
            const double q = 20.0 / r->h;
            kappa = q <= 0.17 ? 0.5 : q > 0.67 ? 1.0 : q + 0.33;
        } else {
            const double q = 12.0 / r->h;
            kappa = q <= 0.1 ? 0.7 : q > 0.4 ? 1.0 : q + 0.6;
        }
    }
    // Box or trapezoid: the web width.
    double bw = r->bw;
    bool widthOk = true;
    if (r->kind == SHEAR_BOX) {
        bool walls = true;
        for (double t : r->t_w) walls = walls && t > 0.001;
        if (walls) {
            bw = r->t_w[0] + r->t_w[1];
        } else {
            const double lo = std::min(r->bw, r->b_top), hi = std::max(r->bw, r->b_top);
            bw = std::clamp(r->bw + (r->b_top - r->bw) * (1.0 - r->xi), lo, hi);
            for (double& t : r->t_w) t = 0.0;
        }
        if (bw < 0.001) {
            st |= SHEAR_STRUT_EXCEEDED;
            widthOk = false;
        }
    }
    // Lever arm (cm).
    const double x = r->xi * r->d;
    const double hp = r->x_from_d ? r->h - r->d1_bot : r->h;
    const bool inside = x > 0.0 && x < hp;
    const double R = r->t_top, ri = r->t_bot;
    bool tension = false;
    double z;
    if (!inside && r->N_Ed > 0.001) {
        tension = true;
        st |= SHEAR_TENSION_MEMBER;
        z = r->kind == SHEAR_CIRCLE ? R : r->h - r->d1_top - r->d1_bot;
    } else if (!inside && r->N_Ed < -0.001) {
        if (r->kind != SHEAR_CIRCLE)
            z = 2.0 / 3.0 * r->h;
        else if (ri < 0.001)
            z = 3.0 * std::numbers::pi / 8.0 * R;
        else
            z = 3.0 * std::numbers::pi / 8.0 * (std::pow(R, 4) - std::pow(ri, 4)) /
                (std::pow(R, 3) - std::pow(ri, 3));
    } else {
        z = (r->zeta > 0.999 || r->zeta < 0.001 ? 0.875 : r->zeta) * r->d;
    }
    r->z = z;
    r->A_sl = z;
    if (!(z > 0.0)) return SHEAR_INVALID_INPUT;
    // Principal stresses of the section for the working shear.
    const int shape = r->kind <= SHEAR_CIRCLE ? r->kind : 4;
    const bool noShear = Vp < 0.00175 || f < 0.001 || !widthOk;
    const double Vs = noShear ? 0.0 : Vp / 1.75;
    double s1 = 0, s2 = 0, taumax = 0, sum = 0;
    bool principalValues;
    if (shape == SHEAR_CIRCLE)
        principalValues = Shape_Principal_Stresses(3, R, ri, ri, 0, 0, 0, r->N_Ed, r->M_Ed, Vs, &s1,
                                                   &s2, &taumax, &sum);
    else
        principalValues = Shape_Principal_Stresses(shape, r->h, bw, r->t_top, r->b_top, r->t_bot,
                                                   r->b_bot, r->N_Ed, r->M_Ed, Vs, &s1, &s2,
                                                   &taumax, &sum);
    double tau0 = 0.0, tauTop = 0.0, tauBot = 0.0;
    if (noShear) {
        r->V_Rdc = r->rho_l = r->a_sw = r->a_sf_top = r->a_sf_bot = 0.0;
        r->v_Rd_top = r->v_Rd_bot = r->cot_f_top = r->cot_f_bot = 0.0;
        r->dF_td = r->V_Rdmax = r->theta = 0.0;
        r->level = r->level_top = r->level_bot = 1;
    } else {
        const double r2 = f * std::fabs(r->V_red) > 0.00175 ? (f * std::fabs(r->V_red) / 1.75) / Vs
                                                             : 1.0;
        tau0 = 10.0 * Vs / (bw * z);
        // Flange shear stresses of T- and I-sections: the compression flange from the share
        // of the compression zone it carries, the tension flange from its share of the chord.
        if (r->kind == SHEAR_T_SECTION || r->kind == SHEAR_I_SECTION) {
            for (int bottom = 0; bottom < 2; ++bottom) {
                if (bottom && r->kind != SHEAR_I_SECTION) break;
                const double t = bottom ? r->t_bot : r->t_top, width = bottom ? r->b_bot : r->b_top;
                double& share = bottom ? r->share_bot : r->share_top;
                const double overhang = std::max(0.0, (width - bw) / 2.0);
                const bool compressionSide = bottom ? r->M_Ed < 0.0 : r->M_Ed >= 0.0;
                double tf = 0.0;
                if (t > 0.001 && width > 0.001) {
                    if (compressionSide) {
                        tf = x <= t ? tau0 * bw / t * overhang / width
                                    : tau0 * bw / t * overhang * t / (width * t + (x - t) * bw);
                    } else {
                        if (share < 0.0) share = overhang > 0.0 ? 0.3 : 0.0;
                        tf = tau0 * bw / t * share;
                    }
                }
                (bottom ? tauBot : tauTop) = tf;
            }
        }
        if (tension && slab && r->check_min) tau0 = s1;
        r->V_Rdc = tau0;
        const bool compressed = r->N_Ed < 0.0;
        double tauCompressed = 0.0;
        if (compressed) {
            tauCompressed = std::max(s1, 0.4 * tau0);
            const double line = r->member_type == 2 ? lim.tau011a : lim.tau011b;
            if (slab && tau0 < kappa * line) tauCompressed = 0.0;
        }
        // Coverage rule of zone 2.
        auto zone2 = [&](double t0, double limit02) {
            if (r->check_min == 1 && !tension) return std::max(t0 * t0 / limit02, 0.4 * t0);
            return t0;
        };
        auto zone1 = [&](double t0) { return r->check_min ? 0.4 * t0 : t0; };
        int zone;
        double tau, zoneLimit;
        if (!slab) {
            if (tau0 < lim.tau012) {
                zone = 1, tau = zone1(tau0), zoneLimit = lim.tau012;
            } else if (tau0 < lim.tau02) {
                zone = 2, tau = zone2(tau0, lim.tau02), zoneLimit = lim.tau02;
            } else if (tau0 < lim.tau03) {
                zoneLimit = lim.tau03;
                if (r->h >= 30.0 && st == 0) {
                    zone = 3, tau = tau0;
                } else {
                    zone = 2, tau = tau0;
                    st |= SHEAR_STRUT_EXCEEDED;
                }
            } else {
                zone = 3, tau = tau0, zoneLimit = lim.tau03;
                st |= SHEAR_STRUT_EXCEEDED;
            }
        } else {
            const double line = r->member_type == 2 ? lim.tau011a : lim.tau011b;
            if (tau0 < kappa * line) {
                zone = joint ? 0 : 1;
                tau = r->check_min ? 0.0 : tau0;
                zoneLimit = kappa * line;
            } else if (tau0 >= lim.tau02s) {
                if (joint && tau0 <= lim.tau03 + 0.001) {
                    zone = 2, tau = tau0, zoneLimit = lim.tau03;
                } else {
                    zone = 2, tau = tau0, zoneLimit = lim.tau02s;
                    st |= SHEAR_STRUT_EXCEEDED;
                }
            } else {
                zone = 2, tau = zone2(tau0, lim.tau02s), zoneLimit = lim.tau02s;
            }
        }
        if (joint && zone > 0) --zone;
        if (compressed) tau = tauCompressed;
        r->V_Rdmax = zoneLimit;
        r->level = zone;
        const double tauDesign = tau * r2;
        r->rho_l = tauDesign;
        // Flanges.
        for (int bottom = 0; bottom < 2; ++bottom) {
            const double tf = bottom ? tauBot : tauTop;
            int32_t& level = bottom ? r->level_bot : r->level_top;
            double tfd;
            if (tf < lim.tau012) {
                level = 1, tfd = r->check_min ? 0.4 * tf : tf;
            } else if (tf < lim.tau02) {
                level = 2, tfd = zone2(tf, lim.tau02);
            } else {
                level = 2, tfd = tf;
                st |= SHEAR_FLANGE_STRUT_EXCEEDED;
            }
            (bottom ? r->v_Rd_bot : r->v_Rd_top) = tf;
            (bottom ? r->cot_f_bot : r->cot_f_top) = tfd * r2;
        }
        // Reinforcement.
        if (!(st & SHEAR_STRUT_EXCEEDED)) {
            r->a_sw = 175.0 * bw * tauDesign / betaS;
            if (st & SHEAR_FLANGE_STRUT_EXCEEDED) {
                r->a_sf_top = r->a_sf_bot = -1.0;
            } else {
                r->a_sf_top = 175.0 * r->cot_f_top * r->t_top / betaS;
                r->a_sf_bot = r->kind == SHEAR_I_SECTION ? 175.0 * r->cot_f_bot * r->t_bot / betaS : 0.0;
            }
        }
        // Strut.
        double strut, strutLimit;
        if (r->principal_only == 1) {
            double sc = 0.3448275862068965, theta = 21.80140948635181;
            if (taumax > 0.001) {
                double tanT = (s1 / taumax) * (1.0 - 0.6 * lim.tau02 / taumax);
                if (tanT < 0.4) {
                    const double q = s1 / taumax;
                    tanT = (q > 0.001 && q < 0.4) ? q : -1.0;
                }
                if (tanT > 0.0) {
                    theta = std::atan(tanT) * 180.0 / std::numbers::pi;
                    sc = std::sin(std::atan(tanT)) * std::cos(std::atan(tanT));
                }
            }
            r->theta = theta;
            strut = r2 * tau / sc;
            strutLimit = 0.25 * concrete.fcd;
        } else {
            strut = r2 * (principalValues && sum > 0.0 ? std::min(2.9 * tau0, sum) : 2.9 * tau0);
            strutLimit = 2.0 * lim.tau03;
            r->theta = 0.0;
        }
        if (strut > strutLimit) {
            if (strut - strutLimit < 0.01)
                strut = strutLimit;
            else
                st |= SHEAR_STRUT_EXCEEDED;
        }
        r->dF_td = strut;
        r->V_Rdmax = strutLimit;
    }
    // Torsion.
    const bool hasTorsion = Tp >= 1.75e-6 && f >= 0.001;
    if (hasTorsion) {
        const double t = r->t_ef > 0.001 ? r->t_ef : 2.0 * std::min(r->d1_top, r->d1_bot);
        TorsionPart p[3] = {};
        int n = 1;
        double tauT[3] = {0, 0, 0};
        bool coreOk = true;
        switch (r->kind) {
        case SHEAR_RECTANGLE:
            p[0] = {r->h, bw, 0, 0, 0, 0, 0};
            rectangle_constants(p[0]);
            core_of(p[0], r->d1_top, r->d1_bot, t);
            tauT[0] = p[0].W_t > 0.0 ? Ts / p[0].W_t : 1e300;
            break;
        case SHEAR_T_SECTION:
        case SHEAR_I_SECTION: {
            n = r->kind == SHEAR_T_SECTION ? 2 : 3;
            const double web = r->kind == SHEAR_T_SECTION ? r->h - r->t_top / 2.0
                                                          : r->h - (r->t_top + r->t_bot) / 2.0;
            p[0] = {web, bw, 0, 0, 0, 0, 0};
            p[1] = {r->t_top, r->b_top, 0, 0, 0, 0, 0};
            if (n == 3) p[2] = {r->t_bot, r->b_bot, 0, 0, 0, 0, 0};
            double sumI = 0.0;
            for (int i = 0; i < n; ++i) {
                rectangle_constants(p[i]);
                core_of(p[i], r->d1_top, r->d1_bot, t);
                sumI += p[i].I_t;
            }
            for (int i = 0; i < n; ++i)
                tauT[i] = (sumI > 0.0 && p[i].W_t > 0.0) ? Ts * p[i].I_t / sumI / p[i].W_t : 1e300;
            break;
        }
        case SHEAR_CIRCLE:
            tauT[0] = (std::pow(R, 4) - std::pow(ri, 4)) > 0.0
                          ? Ts * R / (std::numbers::pi / 2.0 * (std::pow(R, 4) - std::pow(ri, 4)))
                          : 1e300;
            p[0].A_k = std::numbers::pi * (R - r->d1_bot) * (R - r->d1_bot);
            p[0].u_k = 2.0 * std::numbers::pi * (R - r->d1_bot);
            break;
        default: {
            const double bm = (r->bw + r->b_top) / 2.0;
            p[0] = {r->h, bm, 0, 0, 0, 0, 0};
            core_of(p[0], r->d1_top, r->d1_bot, t);
            bool walls = true;
            double tmin = 1e300;
            for (double w : r->t_w) walls = walls && w > 0.001, tmin = std::min(tmin, w);
            if (!walls) {
                rectangle_constants(p[0]);
                tauT[0] = p[0].W_t > 0.0 ? Ts / p[0].W_t : 1e300;
            } else {
                tmin = std::min(tmin, 2.0 * std::min({r->d1_top, r->d1_bot, t / 2.0}));
                tauT[0] = p[0].A_k > 0.0 && tmin > 0.0 ? Ts / (2.0 * p[0].A_k * tmin) : 1e300;
            }
            break;
        }
        }
        bool allLow = true;
        for (int i = 0; i < n; ++i) {
            if (p[i].A_k < 0.001 || p[i].u_k < 0.001 || tauT[i] > lim.tau02) coreOk = false;
            if (tauT[i] > 0.25 * lim.tau02) allLow = false;
        }
        r->V_Ed = tauT[0];
        r->v_Ed_top = tauT[1];
        r->v_Ed_bot = tauT[2];
        if (!coreOk) {
            st |= SHEAR_NOT_DESIGNABLE;
            if (!noShear) st |= SHEAR_INTERACTION_EXCEEDED;
        } else {
            if (allLow) st |= SHEAR_NO_DESIGN_NEEDED;
            double sumI = 0.0;
            for (int i = 0; i < n; ++i) sumI += p[i].I_t;
            for (int i = 0; i < n; ++i) {
                if (tauT[i] <= 0.25 * lim.tau02) continue;
                const double share = n > 1 ? Ts * p[i].I_t / sumI : Ts;
                r->a_swT[i] = 100.0 * 0.875 * share / (p[i].A_k * betaS);
                r->A_slT[i] = r->a_swT[i] * p[i].u_k / 100.0;
            }
            // Interaction of shear and torsion per part.
            if (!noShear && !(st & (SHEAR_STRUT_EXCEEDED | SHEAR_NOT_DESIGNABLE))) {
                const double tauShear[3] = {tau0, tauTop, tauBot};
                for (int i = 0; i < n; ++i) {
                    double u = r->h < 30.0 ? (tauShear[i] + tauT[i]) / lim.tau02
                                           : tauShear[i] / lim.tau03 + tauT[i] / lim.tau02;
                    if (u > 1.3 && u < 1.31) u = 1.3;
                    if (u >= 1.31) st |= SHEAR_INTERACTION_EXCEEDED;
                    r->u_VT[i] = u;
                }
            }
        }
    }
    if (st & (SHEAR_STRUT_EXCEEDED | SHEAR_NOT_DESIGNABLE | SHEAR_INTERACTION_EXCEEDED))
        st |= SHEAR_NOT_FULFILLED;
    return st;
}
