// Timber record of the frame calculation input.
#include "kwint/memberdata/kwtimbwrite.h"

#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbfac.h"
#include "kwint/memberdata/kwtimbfire.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/memberdata/kwtimbset.h"
#include "vemoextr/annex/nadec5.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/loads/lktimber.h"

#include <algorithm>

namespace {

// Only kind 1 is renumbered: its classes turn round by two, so that 2 gives 0 and 3 gives 1, while
// 0 and 1 go to the end as 6 and 7. Classes of other kinds pass unchanged.
int class_code(int kind, int cls) {
    if (kind != 1) return cls;
    return cls - 2 < 0 ? cls + 6 : cls - 2;
}

// Notches and fire only for a plain rectangle; the record keeps its own values for the time the
// section is a rectangle again.
struct Effective {
    int notch_start, notch_end, din_fire, ec5_fire;
};
// Both writers take the notch flags from the DIN record, also for the Eurocode 5 lines; each
// standard has its own fire flag.
Effective effective(const Frame_Section* s) {
    if (!Is_Timber_Rectangle(s)) return {0, 0, 0, 0};
    return {s->din.notch_start, s->din.notch_end, s->din.fire_check, s->ec5.fire_check};
}

// LTB factors for bending about axis 1 and axis 2.
void ltb_pair(const Frame_Section* s, int on, double k, double* a1, double* a2) {
    // The factor goes to one axis only and the other gets 1.0. Equal properties count as axis 2,
    // and with the check off both are 1.0.
    const bool axis1 = Get_Timber_Section_Property(s, 1) > Get_Timber_Section_Property(s, 2);
    *a1 = on && axis1 ? k : 1.0;
    *a2 = on && !axis1 ? k : 1.0;
}

// The slot array is static because the pointer to it outlives the call. Each call refills the same
// array, and the settings themselves are read only when a slot is dereferenced.
double* const* timber_settings() {
    static void* slots[15];
    Lkassist_Timber_Settings(slots);
    return reinterpret_cast<double* const*>(slots);
}

} // namespace

// Generation 1 gives material 3 whatever the kind. Otherwise kinds 0 to 5 go through the table
// (kind 3 gives 7) and a kind outside it is written as it stands. Either output pointer may be
// null.
void Timber_Material_Code_Din(const Frame_Section* s, int* material, int* cls) {
    static const int CODES[] = {0, 1, 2, 7, 8, 9};
    const int k = s->din.timber_kind;
    if (material) *material = s->timber_generation == 1 ? 3 : k >= 0 && k <= 5 ? CODES[k] : k;
    if (cls) *cls = class_code(k, s->din.timber_class);
}

// Differs from the DIN codes only for kinds 0 to 2, which give 4 to 6 here; kinds 3 to 5 share 7
// to 9.
void Timber_Material_Code_Ec5(const Frame_Section* s, int* material, int* cls) {
    static const int CODES[] = {4, 5, 6, 7, 8, 9};
    const int k = s->ec5.timber_kind;
    if (material) *material = s->timber_generation == 1 ? 3 : k >= 0 && k <= 5 ? CODES[k] : k;
    if (cls) *cls = class_code(k, s->ec5.timber_class);
}

void Timber_Camber_Ordinates(double camber, double out[3]) {
    const Frame_Member_Lengths& m = Get_Frame_Member_Lengths();
    const double L = m.chain, x0 = m.start, l = m.member;
    // Without a length there is no parabola.
    if (L <= 0) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    // Scaled so that the parabola reaches the camber at half the chain. With camber 0.02, chain
    // 10, start 0 and member 5, c is 0.0008 and the ordinates are 0, 0.015 and 0.02.
    const double c = 4 * camber / (L * L);
    const double x[3] = {x0, x0 + l / 2, x0 + l};
    for (int i = 0; i < 3; ++i) out[i] = c * x[i] * (L - x[i]);
}

void Write_Timber_Ec5_Record_Values(FILE* f, Frame_Section* s, int mode) {
    if (!f || !s) return;
    const EC5_Record* nad = Get_NAD_EC5();
    // Has to come before anything is read from the record, in both modes.
    Refresh_Timber_Ec5_Record(s);
    Timber_Ec5_Record& r = s->ec5;
    const Effective eff = effective(s);
    // The integer part returns here, so the automatic factors and lengths below are stored in the
    // section only by mode 2.
    if (mode != 2) {
        int material = 0, cls = 0;
        Timber_Material_Code_Ec5(s, &material, &cls);
        std::fprintf(f, " %d %d %d %d %d %d %d %d %d %d %d %d %d\n", eff.notch_start, eff.notch_end, r.uls_check,
                     r.sls_rare, eff.ec5_fire, r.buckling_n, r.buckling_m, r.ltb_check, r.camber_direction + 1,
                     material, cls, r.fire_exposure, 1);
        return;
    }
    // The effective length comes first because k_c is worked out from it. Without the automatic
    // flag the stored factor stays; without the buckling check it stays too, but 1.0 is written.
    if (r.buckling_n && r.kcz_auto) {
        r.l_ef_n = Timber_Lef_Ec5(r.beta_n, r.length_kind_n, r.s_n);
        r.k_c_z = Timber_Kc_Ec5(s, 2, r.timber_kind, r.l_ef_n, r.f_c_0_k, r.e_0_05);
    }
    if (r.buckling_m && r.kcy_auto) {
        r.l_ef_m = Timber_Lef_Ec5(r.beta_m, r.length_kind_m, r.s_m);
        r.k_c_y = Timber_Kc_Ec5(s, 1, r.timber_kind, r.l_ef_m, r.f_c_0_k, r.e_0_05);
    }
    if (Is_Timber_Rectangle(s) && r.ltb_check && r.km_auto)
        r.k_crit = Timber_Kcrit_Ec5(s, r.timber_kind, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05);
    // Kept ahead of the reading of Ec5_Limits() further down, which supplies the deflection
    // limits.
    Ec5_Limits_From_NAD();
    double shape = 1, khd = 1, khw = 1, kcr = 1;
    Timber_Kh_Factors_Ec5(s, -1, -1, &shape, &khd, &khw, &kcr);
    const double member = Get_Frame_Member_Lengths().member;
    if (r.lc_n_is_length) r.l_c_n = member;
    if (r.lc_m_is_length) r.l_c_m = member;
    const Timber_Din_Record& d = s->din;
    std::fprintf(f, " %f %f %f %f %f", r.k_m, r.f_m_k, r.f_t_0_k, r.f_c_0_k, r.f_v_k);
    // The third value is the smaller of the two size factors. Switching k_h off sets the first and
    // third to 1.0, but the second is still written.
    std::fprintf(f, " %f %f %f", r.apply_k_h ? khd : 1.0, khw, r.apply_k_h ? std::min(khd, khw) : 1.0);
    std::fprintf(f, " %f %f %f", kcr, kcr, r.apply_k_shape ? shape : 1.0);
    std::fprintf(f, " %f %f", eff.notch_start ? d.notch_depth_start : 0.0, eff.notch_end ? d.notch_depth_end : 0.0);
    double k1 = 1, k2 = 1;
    ltb_pair(s, r.ltb_check, r.k_crit, &k1, &k2);
    std::fprintf(f, " %f %f %f\n", r.buckling_n ? r.k_c_z : 1.0, r.buckling_m ? r.k_c_y : 1.0, k1);
    const double gamma = r.timber_kind >= 2 && r.timber_kind <= 5 ? nad->gamma_m_glulam : nad->gamma_m_solid;
    std::fprintf(f, "   %f %f %f", k2, gamma, r.l_c_n);
    const double* w = Ec5_Limits().w;
    // The limits lie in pairs, the cantilever value second: a cantilever for n takes w[1], w[3]
    // and w[5], otherwise w[0], w[2] and w[4].
    const int n0 = r.cantilever_n ? 1 : 0, m0 = r.cantilever_m ? 1 : 0;
    std::fprintf(f, " %f %f %f %f", w[n0], w[2 + n0], w[4 + n0], r.l_c_m);
    std::fprintf(f, " %f %f %f\n", w[m0], w[2 + m0], w[4 + m0]);
    double c[3];
    Timber_Camber_Ordinates(r.camber, c);
    std::fprintf(f, "   %f %f %f %f\n", c[0], c[1], c[2], r.charring_depth);
    // Other sections get 22 zeros, as many values on the same three lines as the rectangle writes
    // below, so the record keeps its length.
    if (!Is_Timber_Rectangle(s)) {
        std::fprintf(f, " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n");
        std::fprintf(f, " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n");
        std::fprintf(f, " 0.0 0.0 0.0 0.0\n");
        return;
    }
    double h = 0, b = 0;
    Timber_Section_Hb(s, &h, &b);
    Timber_Fire_Values rp, rc;
    Timber_Fire_Ec5(s, 1, h, b, &rp);
    Timber_Fire_Ec5(s, 0, h, b, &rc);
    std::fprintf(f, " %f %f %f %f %f %f", rp.k_c_n, rp.k_c_m, rp.k_ltb, r.k_crit, rp.h_r, rp.b_r);
    std::fprintf(f, " %f %f %f\n", rp.f_m_d, rp.f_c_0_d, rp.f_t_0_d);
    std::fprintf(f, " %f %f %f %f %f %f", rc.k_c_n, rc.k_c_m, rc.k_ltb, r.k_crit, rc.h_i, rc.b_i);
    std::fprintf(f, " %f %f %f\n", rc.f_m_d, rc.f_c_0_d, rc.f_t_0_d);
    double o[4] = {0, 0, 0, 0};
    // Half the lost height or width, signed by the exposed side; even entries belong to the width,
    // odd ones to the height. With h 200 and h_r 160, exposure 1 gives o[1] = -20 and exposure 3
    // gives +20. Any other exposure leaves four zeros.
    switch (r.fire_exposure) {
    case 1: o[1] = (rp.h_r - h) / 2, o[3] = (rc.h_i - h) / 2; break;
    case 3: o[1] = (h - rp.h_r) / 2, o[3] = (h - rc.h_i) / 2; break;
    case 2: o[0] = (b - rp.b_r) / 2, o[2] = (b - rc.b_i) / 2; break;
    case 4: o[0] = (rp.b_r - b) / 2, o[2] = (rc.b_i - b) / 2; break;
    }
    std::fprintf(f, " %f %f %f %f\n", o[0], o[1], o[2], o[3]);
}

// The order is fixed: DIN integers, Eurocode 5 integers, DIN reals, Eurocode 5 reals. Besides
// writing, it stores refreshed lengths and factors in the section, and the member lengths must
// already be set.
void Write_Timber_Record(FILE* f, Frame_Section* s) {
    if (!f || !s) return;
    double* const* g = timber_settings();
    Refresh_Timber_Din_Record(s);
    Timber_Din_Record& r = s->din;
    if (r.buckling_n && r.kcz_auto) {
        r.l_ef_n = Timber_Lef_Din2008(r.beta_n, r.length_kind_n, r.s_n);
        r.k_c_z = Timber_Kc_Din2008(s, 2, r.timber_kind, r.l_ef_n, r.f_c_0_k, r.e_0_05);
    }
    if (r.buckling_m && r.kcy_auto) {
        r.l_ef_m = Timber_Lef_Din2008(r.beta_m, r.length_kind_m, r.s_m);
        r.k_c_y = Timber_Kc_Din2008(s, 1, r.timber_kind, r.l_ef_m, r.f_c_0_k, r.e_0_05);
    }
    const bool rect = Is_Timber_Rectangle(s);
    if (rect && r.ltb_check && r.km_auto) r.k_m = Timber_Km_Din2008(s, r.l_ef_ltb, r.f_m_k, r.e_0_05, r.g_05);
    double gamma[3] = {1.3, 1.3, 1.0};
    Nchw_Get_Timber_Gamma_M(&gamma[0], &gamma[1], &gamma[2]);
    const Effective eff = effective(s);
    int material = 0, cls = 0;
    Timber_Material_Code_Din(s, &material, &cls);
    std::fprintf(f, " 31 81\n");
    // The three low bits of din88_checks are written as separate 0/1 switches; 5 gives 1 0 1.
    std::fprintf(f, "   %d %d %d %d", s->timber_generation == 2 ? 1 : 0, s->din88_checks & 1, s->din88_checks >> 1 & 1,
                 s->din88_checks >> 2 & 1);
    std::fprintf(f, " %d %d %d %d %d %d", eff.notch_start, eff.notch_end, r.uls_check, r.sls_rare,
                 r.sls_quasi_permanent, eff.din_fire);
    std::fprintf(f, " %d %d %d %d %d %d %d %d\n", r.buckling_n, r.buckling_m, r.ltb_check, r.camber_direction + 1,
                 material, cls, eff.din_fire, r.fire_exposure);
    Write_Timber_Ec5_Record_Values(f, s, 1);
    std::fprintf(f, "   %f %f %f %f %f %f", s->din88_omega, r.k_red, r.f_m_k, r.f_t_0_k, r.f_c_0_k, r.f_v_k);
    std::fprintf(f, " %f %f", eff.notch_start ? r.notch_depth_start : 0.0, eff.notch_end ? r.notch_depth_end : 0.0);
    double k1 = 1, k2 = 1;
    ltb_pair(s, r.ltb_check, r.k_m, &k1, &k2);
    std::fprintf(f, " %f %f %f\n", r.buckling_n ? r.k_c_z : 1.0, r.buckling_m ? r.k_c_y : 1.0, k1);
    const double member = Get_Frame_Member_Lengths().member;
    if (r.lc_n_is_length) r.l_c_n = member;
    if (r.lc_m_is_length) r.l_c_m = member;
    // The six limits: instantaneous, final minus permanent, quasi-permanent; cantilever after each.
    const int n0 = r.cantilever_n ? 1 : 0, m0 = r.cantilever_m ? 1 : 0;
    std::fprintf(f, "   %f %f %f", k2, gamma[0], r.l_c_n);
    // Slots 9 to 14 hold the limits in pairs as well, so a cantilever reads 10, 12 and 14.
    std::fprintf(f, " %f %f %f %f", *g[9 + n0], *g[11 + n0], *g[13 + n0], r.l_c_m);
    std::fprintf(f, " %f %f %f\n", *g[9 + m0], *g[11 + m0], *g[13 + m0]);
    double c[3];
    Timber_Camber_Ordinates(r.camber, c);
    // Starts with the factors of the normal design, which are what a section other than a
    // rectangle writes.
    double fire[4] = {r.k_c_z, r.k_c_y, r.k_m, r.k_m};
    if (rect) {
        double h = 0, b = 0;
        Timber_Section_Hb(s, &h, &b);
        // A result other than 0 replaces the factors of the active checks by 0.0001, almost no
        // resistance left; those of inactive checks stay as they are.
        if (Timber_Fire_Factors_Din(r.timber_kind, r.fire_exposure, r.buckling_n, r.buckling_m, r.ltb_check, h, b,
                                    r.charring_depth, r.f_c_0_k, r.f_m_k, r.e_0_05, r.g_05, r.l_ef_n, r.l_ef_m,
                                    r.l_ef_ltb, &fire[0], &fire[1], &fire[2], &fire[3]) != 0) {
            if (r.buckling_n) fire[0] = 0.0001;
            if (r.buckling_m) fire[1] = 0.0001;
            if (r.ltb_check) fire[2] = fire[3] = 0.0001;
        }
    }
    std::fprintf(f, "   %f %f %f %f", c[0], c[1], c[2], r.charring_depth);
    std::fprintf(f, " %f %f %f %f\n", fire[0], fire[1], fire[2], fire[3]);
    Write_Timber_Ec5_Record_Values(f, s, 2);
}
