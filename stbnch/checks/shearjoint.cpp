#include "stbnch/checks/shearjoint.h"

#include "vemoextr/annex/nadec2.h"
#include "stbnch/checks/shearrec.h"
#include "stbmat.h"
#include "vemowin/core.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Level of the stirrup spacing from the ratio of the acting value to its strut limit.
int32_t spacing_level(double acting, double limit, double level1, double level2) {
    if (limit < 0.0) return -1;
    if (acting > level2 * limit + 0.001) return 3;
    if (acting >= level1 * limit + 0.001) return 2;
    return 1;
}

void austrian_joint(ShearSectionRecord* r, const ShearDesignState& s, double b_i, double V_i) {
    static const double kMu[3] = {1.0, 0.7, 0.5};
    static const double kDowel[3] = {1.0, 1.1, 1.5};
    static const double kSteel[3] = {0.5, 0.5, 0.0};
    static const double kStrut[3] = {0.4, 0.3, 0.2};
    const int k = std::clamp<int>(r->joint_kind, 0, 2);
    r->joint_kind = k;
    const double v = V_i / (b_i * s.z);
    r->v_Edi = v;
    r->z_i = s.z / 10.0;
    if (!(v > 0.001)) return;
    const Concrete_Material& c = r->design->concretes[0];
    const double cube = Shear_Cube_Strength(c.classIndex, c.lightweight, c.fck);
    if (cube < 19.999) {
        r->theta_i = r->a_si = -1.0;
        return;
    }
    double mu = kMu[k];
    if (k == 0 && cube < 39.999) mu = 0.8;
    r->theta_i = mu;
    const double cohesion = (k == 0 && !(r->n_joint > 0.001)) ? 2.0 * s.tau_Rd : 0.0;
    r->v_Rdi0 = cohesion + mu * r->n_joint / b_i;
    if (v <= r->v_Rdi0 + 0.001) {
        r->level_i = 1;
        r->a_si = r->v_Rdimax = 0.0;
        return;
    }
    r->v_Rdimax = s.nu_s * s.fcd * kStrut[k];
    const double rho = (v - r->v_Rdi0) / (kDowel[k] * s.sinA * std::sqrt(s.fcd * s.fyd) +
                                        (mu * s.sinA + s.cosA) * kSteel[k] * s.fyd);
    const double resistance = r->v_Rdi0 + rho * (kDowel[k] * s.sinA * std::sqrt(s.fcd * s.fyd) +
                                                 (mu * s.sinA + s.cosA) * kSteel[k] * s.fyd);
    if (v >= r->v_Rdimax - 0.001 || resistance > r->v_Rdimax)
        r->a_si = -1.0;
    else
        r->a_si = 10.0 * b_i * rho;
    r->level_i = spacing_level(v, r->v_Rdimax, s.level1, s.level2);
}

} // namespace

double Shear_Cube_Strength(int classIndex, int lightweight, double fck) {
    static const double kNormal[15] = {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105, 115};
    static const double kLight[13] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};
    // The Austrian classes carry their cube strength in their names.
    static const double kAustrian[10] = {15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
    if (classIndex < 0) return 0.0;
    if (classIndex < 5) return Get_Concrete_Strength(0, classIndex);
    if (classIndex >= 30) return fck;
    if (lightweight) return classIndex - 5 < 13 ? kLight[classIndex - 5] : 0.0;
    if (classIndex < 20) return kNormal[classIndex - 5];
    return kAustrian[classIndex - 20];
}

void Shear_Joint_Check(ShearSectionRecord* r, const ShearDesignState& s, int32_t* status) {
    double b_i = r->b_joint > 0.001 ? std::min(10.0 * r->b_joint, s.b_eff) : s.b_eff;
    r->beta_joint = std::clamp(r->beta_joint, 0.0, 1.0);
    const double V_i = r->beta_joint * s.V;
    if (s.austrian) {
        austrian_joint(r, s, b_i, V_i);
        return;
    }
    const NadEc2Params& a = *s.annex;
    const int k = std::clamp<int>(r->joint_kind, 0, 3);
    const double theta_i = r->theta_joint > 0.001 ? r->theta_joint : std::atan(1.0 / s.cot) * 180.0 / std::numbers::pi;
    const double mu = a.mu_joint[k], nu = a.nu_joint[k];
    const double c = a.c_joint[(k > 0 && r->n_joint > 0.001) ? 3 : std::min(k, 3)];
    const double z = s.zLimitedByCover ? 0.9 * s.d : s.z;
    const double v = V_i / z; // shear flow, N/mm
    r->v_Edi = v;
    r->z_i = z / 10.0;
    if (!(v >= 0.001)) return;
    const bool din = s.rules == SHEAR_RULES_DIN;
    double sigma_n = -r->n_joint / b_i;
    if (sigma_n < 0.0) {
        const int app = CurOb_Application_Number();
        if (app != 50 && app != 125) {
            sigma_n = 0.0;
            *status |= SHEAR_JOINT_TENSION_ZEROED;
        }
    } else {
        sigma_n = std::min(sigma_n, 0.6 * s.fcd);
    }
    const double friction = mu * b_i * sigma_n;
    double cohesion = 0.0;
    const double cube_root = std::cbrt(s.fck);
    if (din && s.nadMode == 0) {
        if (!r->joint_no_cohesion) cohesion = c * s.f_ctd * s.eta1 * b_i;
    } else if (din) {
        cohesion = 0.042 * s.eta1 * b_i * c * cube_root;
    } else if (!(r->n_joint > 0.001)) {
        cohesion = c * s.f_ctd * s.eta1 * b_i;
        if (r->joint_no_cohesion) cohesion = (!s.germanAnnex && !s.en2) ? 0.5 * cohesion : 0.0;
    }
    r->v_Rdi0 = cohesion + friction;
    if (v < r->v_Rdi0 + 0.001) {
        r->level_i = 1;
        r->a_si = r->v_Rdimax = r->theta_i = 0.0;
        return;
    }
    double cot_i = 1.0 / std::tan(theta_i * std::numbers::pi / 180.0);
    double k_f = 1.0;
    if (din && s.nadMode == 1) {
        k_f = 1.2 * mu / (1.0 - 0.042 * s.eta1 * b_i * c * cube_root / v);
        if (k_f < 0.995) *status |= SHEAR_JOINT_FRICTION_LOW;
    }
    if (r->stirrup_grade != 6) cot_i = std::min({cot_i, s.cotMax, k_f});
    r->theta_i = std::atan(1.0 / cot_i) * 180.0 / std::numbers::pi;
    double vmax;
    if ((din && s.nadMode == 0) || (!din && s.germanAnnex)) {
        vmax = 0.5 * nu * s.eta * s.fcd * s.eta1 * b_i;
        if (din && s.z > 0.0 && vmax > s.V_Rdmax / s.z) {
            vmax = s.V_Rdmax / s.z;
            *status |= SHEAR_JOINT_STRUT_LIMITED;
        }
    } else if (din) {
        vmax = s.nu_s * s.fcd * s.eta1 * (cot_i + s.cotA) / (1.0 + cot_i * cot_i) * b_i;
    } else {
        vmax = 0.5 * s.nu_s * s.fcd * s.eta1 * b_i;
    }
    r->v_Rdimax = vmax;
    if (v > vmax + 0.001) {
        r->a_si = -1.0;
    } else if (din && s.nadMode == 1) {
        r->a_si = 10.0 * (v - friction) / (s.fyd * s.sinA * (cot_i + s.cotA));
    } else {
        const double muEff = (s.germanAnnex || din) ? 1.2 * mu : mu;
        r->a_si = 10.0 * (v - r->v_Rdi0) / ((muEff * s.sinA + s.cosA) * s.fyd);
    }
    r->level_i = spacing_level(v, vmax, s.level1, s.level2);
    if (r->a_sw < 0.001) *status |= SHEAR_NO_STIRRUPS;
}

void Shear_Flange_Check(ShearSectionRecord* r, const ShearDesignState& s, int32_t* status) {
    if (r->kind != SHEAR_T_SECTION && r->kind != SHEAR_I_SECTION) return;
    if (!(r->dx_flange > 0.001)) return;
    // A flange the check passes over (no change of the chord force over the segment, neither a
    // tension nor a compression flange, a tension flange without a share) needs no connection
    // reinforcement: 0, not the -1 of a result not determined. A failed connection is told by
    // its status bit.
    for (int bottom = 0; bottom < 2; ++bottom) {
        if (bottom && r->kind != SHEAR_I_SECTION) break;
        (bottom ? r->a_sf_bot : r->a_sf_top) = 0.0;
        (bottom ? r->v_Ed_bot : r->v_Ed_top) = 0.0;
    }
    if (!(std::fabs(r->M_flange) > 0.001)) return;
    const NadEc2Params& a = *s.annex;
    const bool inside = !s.tension && !s.compressed;
    const double dx = 1000.0 * r->dx_flange, dM = 1e6 * std::fabs(r->M_flange);
    const bool din = s.rules == SHEAR_RULES_DIN;
    for (int bottom = 0; bottom < 2; ++bottom) {
        if (bottom && r->kind != SHEAR_I_SECTION) break;
        const double t = bottom ? r->t_bot : r->t_top, width = bottom ? r->b_bot : r->b_top;
        double& share = bottom ? r->share_bot : r->share_top;
        double& a_sf = bottom ? r->a_sf_bot : r->a_sf_top;
        double& v_Rd = bottom ? r->v_Rd_bot : r->v_Rd_top;
        double& v_Ed = bottom ? r->v_Ed_bot : r->v_Ed_top;
        double& cot_f = bottom ? r->cot_f_bot : r->cot_f_top;
        const double hf = 10.0 * t, overhang = std::max(0.0, 10.0 * (width - r->bw) / 2.0);
        // The top flange is in tension under a hogging moment, the bottom one under sagging.
        const double sign = bottom ? -1.0 : 1.0;
        const bool tensionFlange = s.tension || (inside && sign * r->M_Ed < -0.001);
        const bool compressionFlange = s.compressed || (inside && sign * r->M_Ed > 0.001);
        double dF;
        if (tensionFlange) {
            if (share < -0.001) share = overhang > 0.0 ? 0.3 : 0.0;
            if (std::fabs(share) < 0.001) continue;
            dF = dM / s.z * share;
        } else if (compressionFlange) {
            dF = dM / s.z * overhang / (2.0 * overhang + s.b_eff);
        } else {
            continue;
        }
        const double A_f = hf * dx;
        const double vct = a.k_flange * A_f * s.f_ctd;
        double vrd;
        if (dF <= vct) {
            a_sf = 0.0;
            vrd = vct;
        } else {
            cot_f = r->theta_user > 0.001 ? s.cot
                    : tensionFlange       ? a.cot_theta_f_tension
                                          : a.cot_theta_f_compression;
            vrd = s.nu_s * A_f * s.eta1 * s.fcd / (1.0 / cot_f + cot_f);
            if (dF <= vrd + 0.001) {
                a_sf = 10.0 * dF / (s.fyd * dx * cot_f);
            } else {
                a_sf = -1.0;
                *status |= SHEAR_FLANGE_STRUT_EXCEEDED;
            }
        }
        // Forces in kN under the codes of the DIN 1045-1 family (ÖNORM included), stresses
        // under EN.
        const bool forces = din || s.austrian;
        v_Rd = forces ? vrd / 1000.0 : vrd / A_f;
        v_Ed = forces ? dF / 1000.0 : dF / A_f;
    }
}
