// The take and give-back rules that the working copies of the surface and the member sheet
// share, written once over the record type R, the sheet type S (a working copy whose values
// are an R) and the block B of the twin DIN 1045-1 / EC 2 fields (member pointers with the
// same names in both records).
// State: none. Called by fwbemop and stbemsht.
#pragma once

#include <cmath>
#include <set>
#include <string>

namespace bemop_rules {

// The names of a blank-separated list into the set.
inline void Add_Field_Names(const char* list, std::set<std::string>& names) {
    const std::string all = list ? list : "";
    size_t at = 0;
    while (at < all.size()) {
        size_t end = all.find(' ', at);
        if (end == std::string::npos) end = all.size();
        if (end > at) names.insert(all.substr(at, end - at));
        at = end + 1;
    }
}

// The exposure triple: stored 0 is "none", else 1 + the list index; the lists end with their
// entry "none" (attack 10, concrete corrosion 4).
template <class B, class R, class S> void Take_Exposure(const B& b, const R* r, S* s, int& on) {
    on = r->*b.corrosion > 0;
    s->values.*b.corrosion = r->*b.corrosion < 1 ? 0 : r->*b.corrosion - 1;
    s->values.*b.attack = r->*b.attack < 1 ? 10 : r->*b.attack - 1;
    s->values.*b.concrete_corrosion =
        r->*b.concrete_corrosion < 1 ? 4 : r->*b.concrete_corrosion - 1;
}
template <class B, class R, class S> void Give_Exposure(const B& b, const S* s, int on, R* r) {
    if (!on) {
        r->*b.corrosion = 0;
        return;
    }
    r->*b.corrosion = s->values.*b.corrosion + 1;
    r->*b.attack = s->values.*b.attack == 10 ? 0 : s->values.*b.attack + 1;
    r->*b.concrete_corrosion =
        s->values.*b.concrete_corrosion == 4 ? 0 : s->values.*b.concrete_corrosion + 1;
}

// A first-crack choice 1 or 2 behind its switch; 3 stored means none.
template <class R, class S> void Take_First_Crack(int R::*field, const R* r, S* s, int& on) {
    on = r->*field < 3;
    s->values.*field = r->*field > 2 ? 2 : r->*field;
}
template <class R, class S> void Give_First_Crack(int R::*field, const S* s, int on, R* r) {
    r->*field = on ? s->values.*field : 3;
}

// DIN 1045 (7.88) full shear cover: stored 0 none, 1 all ranges, 2 range 2; the page's choice
// holds 1 for range 2 and 2 for all ranges.
template <class R, class S> void Take_Full_Shear_Cover(const R* r, S* s) {
    const int v = r->Din88_Full_Shear_Cover;
    s->Full_Shear_Cover_Switch = v == 1 || v == 2;
    s->values.Din88_Full_Shear_Cover = v == 2 ? 1 : 2;
}
template <class R, class S> void Give_Full_Shear_Cover(const S* s, R* r) {
    r->Din88_Full_Shear_Cover =
        !s->Full_Shear_Cover_Switch ? 0 : s->values.Din88_Full_Shear_Cover == 2 ? 1 : 2;
}

// The user class values, strains shown positive; given back only for the user class.
template <class B, class R, class S> void Take_User_Concrete(const B& b, const R* r, S* s) {
    s->values.*b.fck = r->*b.fck;
    s->values.*b.eps_c2 = -(r->*b.eps_c2);
    s->values.*b.eps_c2u = -(r->*b.eps_c2u);
    s->values.*b.n_exponent = r->*b.n_exponent;
    s->values.*b.ecm = r->*b.ecm;
    s->values.*b.fctm = r->*b.fctm;
}
template <class B, class R, class S>
void Give_User_Concrete(const B& b, const S* s, bool user_class, R* r) {
    if (!user_class) return;
    r->*b.fck = s->values.*b.fck;
    r->*b.eps_c2 = -(s->values.*b.eps_c2);
    r->*b.eps_c2u = -(s->values.*b.eps_c2u);
    r->*b.n_exponent = s->values.*b.n_exponent;
    r->*b.ecm = s->values.*b.ecm;
    r->*b.fctm = s->values.*b.fctm;
}
template <class B, class R, class S> void Take_User_Steel(const B& b, const R* r, S* s) {
    s->values.*b.fyk = r->*b.fyk, s->values.*b.ftk = r->*b.ftk;
    s->values.*b.eps_uk = r->*b.eps_uk, s->values.*b.es = r->*b.es;
}
template <class B, class R, class S>
void Give_User_Steel(const B& b, const S* s, bool user_steel, R* r) {
    if (!user_steel) return;
    r->*b.fyk = s->values.*b.fyk, r->*b.ftk = s->values.*b.ftk;
    r->*b.eps_uk = s->values.*b.eps_uk, r->*b.es = s->values.*b.es;
}

// The values of the shear steel as held, and the longitudinal steel's values taken for the
// entry "wie Längsbew.".
template <class B, class R, class S> void Take_Shear_Steel_Values(const B& b, const R* r, S* s) {
    s->values.*b.shear_fyk = r->*b.shear_fyk, s->values.*b.shear_ftk = r->*b.shear_ftk;
    s->values.*b.shear_eps_uk = r->*b.shear_eps_uk, s->values.*b.shear_es = r->*b.shear_es;
}
template <class B, class R> void Shear_Steel_As_Longitudinal(const B& b, R* r) {
    r->*b.shear_fyk = r->*b.fyk, r->*b.shear_ftk = r->*b.ftk;
    r->*b.shear_eps_uk = r->*b.eps_uk, r->*b.shear_es = r->*b.es;
}

// The strut angle behind its switch "simplified" (on: angle 0 and the simplified choice).
template <class B, class R, class S> void Take_Strut_Angle(const B& b, const R* r, S* s, int& on) {
    s->values.*b.strut_angle = r->*b.strut_angle;
    s->values.*b.strut_simplified = r->*b.strut_simplified;
    on = r->*b.strut_angle < 0.1;
}
template <class B, class R, class S> void Give_Strut_Angle(const B& b, const S* s, int on, R* r) {
    if (on) {
        r->*b.strut_angle = 0;
        r->*b.strut_simplified = s->values.*b.strut_simplified;
    } else {
        r->*b.strut_angle = s->values.*b.strut_angle;
        r->*b.strut_simplified = 0;
    }
}

// The age at loading of the fatigue check, edited as a double.
template <class B, class R, class S> void Take_Fatigue_T0(const B& b, const R* r, S* s, double& t0) {
    t0 = r->*b.fatigue_t0;
    s->values.*b.fatigue_t0 = r->*b.fatigue_t0;
}
template <class B, class R> void Give_Fatigue_T0(const B& b, double t0, R* r) {
    r->*b.fatigue_t0 = int(t0 + 0.1);
}

// A crack-method code held as a list index: 1 as 0, 4 as 1, others as they are.
template <class R, class S> void Take_Crack_Code(int R::*field, const R* r, S* s) {
    const int v = r->*field;
    s->values.*field = v == 1 ? 0 : v == 4 ? 1 : v;
}
template <class R, class S> void Give_Crack_Code(int R::*field, const S* s, R* r) {
    const int v = s->values.*field;
    r->*field = v == 0 ? 1 : v == 1 ? 4 : v;
}

// The other of a permissible stress and its factor from the independent one, with the class
// strength fc (negative) and the steel's yield strength fs. A strength of (nearly) 0, a user
// class without f_ck or f_yk, keeps the factor as it stands.
template <class B, class R> void Stress_Pair(const B& b, const R& from, R* to, double fc, double fs) {
    to->*b.stress_by_factor = from.*b.stress_by_factor;
    if (from.*b.stress_by_factor == 1) {
        to->*b.concrete_factor = from.*b.concrete_factor;
        to->*b.steel_factor = from.*b.steel_factor;
        to->*b.perm_concrete = fc * from.*b.concrete_factor;
        to->*b.perm_steel = fs * from.*b.steel_factor;
    } else {
        to->*b.perm_concrete = from.*b.perm_concrete;
        to->*b.perm_steel = from.*b.perm_steel;
        to->*b.concrete_factor =
            std::fabs(fc) >= 1e-6 ? from.*b.perm_concrete / fc : from.*b.concrete_factor;
        to->*b.steel_factor =
            std::fabs(fs) >= 1e-6 ? from.*b.perm_steel / fs : from.*b.steel_factor;
    }
}

// Crack preset of one block: 1 the standard of restraint inside, 2 of restraint outside.
template <class B, class R> int Crack_Preset(const B& b, const R& v) {
    const int choice = v.*b.first_crack, outside = v.*b.restraint_outside;
    const bool kzt_065 = std::fabs(v.*b.kzt - 0.65) <= 0.001;
    const bool kzt_1 = std::fabs(v.*b.kzt - 1.0) <= 0.001;
    const bool kzt0_1 = std::fabs(v.*b.kzt0 - 1.0) <= 0.001;
    if (choice == 1 && outside == 0 && kzt_065 && kzt0_1) return 1;
    if (choice == 2 && outside == 1 && kzt_1 && kzt0_1) return 2;
    return 0;
}

} // namespace bemop_rules
