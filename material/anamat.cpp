// Analysis materials: switch of a material set to the law of an analysis and its restore.
#include "anamat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "vemoextr/annex/nadec2.h"
#include "qrnalloc.h"
#include "stbmat.h"

namespace {

// One pending switch: the set it belongs to, its first concrete, its steels (as many as the set
// had at the switch) and its partial factors.
struct Saved_State {
    Material_Set* set;
    Concrete_Material concrete;
    Steel_Material* steels; // QRN block of steelCount records
    int steelCount;
    double gamma_c, gamma_s;
};

std::vector<Saved_State> pending;

bool En_Flag(const Material_Set* s) { return s->en1992_1_1 || s->en1992_2; }

// Plasticity number of the nonlinear law with the factor c = k0 of the code type.
double Plasticity_Number(int code, double fcd, double fcm, double Ecm, double eps_c1) {
    double k0 = 1.0;
    if (code == 1) {
        const double alpha_i = fcd > 88 ? 1.0 : std::clamp(0.8 + fcd / 440, 0.8, 1.0);
        k0 = 1.0 / alpha_i;
    } else if (code == 4) {
        k0 = 1.05;
    }
    return std::max(k0, k0 * Ecm * std::fabs(eps_c1) / (1000 * fcm));
}

void Switch_Concrete(Concrete_Material& k, int code, int kind, double gc, double Es0, double ratio) {
    k.fctm /= gc;
    if (kind == 2 || kind == 3) {
        k.fcd = k.alpha_cc * k.fck / gc;
        bool modulus = false;
        if (kind == 2 && k.Ecm > 0.001) {
            k.Ecm /= gc;
            modulus = true;
        } else if (kind == 3 && ratio > 0.001) {
            k.Ecm = Es0 / (ratio * gc);
            modulus = true;
        }
        if (modulus && k.Ecm > 0.001) {
            k.eps_c2 = std::max(-1000 * k.fcd / k.Ecm, k.eps_cu);
        } else {
            k.eps_c2 = Get_Bilinear_Strains(code, k.classIndex, k.fck, k.density, &k.eps_cu);
            k.Ecm = 1000 * k.fcd / std::fabs(k.eps_c2);
        }
        k.n = 1.0;
        k.lawMarker = 0;
    } else if (kind == 1) {
        k.fcd = k.fcm / gc;
        k.Ecm /= gc;
        if (k.classIndex <= 29) {
            k.eps_c2 = Get_Nonlinear_Law_Strains(code, k.classIndex, k.fck, k.density, &k.eps_cu);
            k.n = Plasticity_Number(code, k.fcd, k.fcm, k.Ecm, k.eps_c2);
        }
        k.lawMarker = 1;
    } else {
        k.fcd = k.alpha_cc * k.fck / gc;
        k.Ecm /= gc;
        k.lawMarker = 0;
    }
    k.classIndex = 30;
}

void Free_State(Saved_State& s) {
    if (s.steels) QRN_Free("stbmat", __LINE__, "analysis steels", s.steels);
    s.steels = nullptr;
}

} // namespace

int Set_Analysis_Materials(Material_Set* set, double gamma_c, double gamma_s, int mode) {
    if (!set) return 0;
    const int code = Material_Code_Type(set);
    Saved_State s{set, {}, nullptr, set->steelCount > 0 ? set->steelCount : 0, set->gamma_c, set->gamma_s};
    if (s.steelCount > 0) {
        s.steels = static_cast<Steel_Material*>(
            QRN_Calloc("stbmat", __LINE__, "analysis steels", s.steelCount, sizeof(Steel_Material)));
        if (!s.steels) return 0;
        for (int i = 0; i < s.steelCount; ++i) s.steels[i] = set->steels[i];
    }
    const bool concrete = set->concreteCount > 0 && set->concretes;
    if (concrete) s.concrete = set->concretes[0];
    pending.push_back(s);

    double gc = gamma_c, gs = gamma_s;
    if (mode == 1) {
        gc = gs = 1.0;
        if (set->newerCode == 1 && En_Flag(set) && set->annex) {
            gc = set->annex->gamma_c_sls;
            gs = set->annex->gamma_s_sls;
        }
        if (concrete) set->concretes[0].alpha_cc = 1.0;
    }
    const int kind = set->analysisLawKind;
    if (kind != 4) {
        for (int i = 0; i < s.steelCount; ++i) {
            Steel_Material& t = set->steels[i];
            t.fyd = t.fyk / gs;
            if (t.classIndex == 4) { // B500B
                t.eps_su = 50;
                t.ftk = 1.08 * t.fyk;
            }
            t.ftd = t.ftk / gs;
            if (t.Es > 0) t.eps_lim = 1000 * t.fyd / t.Es;
        }
        if (concrete) {
            Concrete_Material& k = set->concretes[0];
            const double Es0 = s.steelCount > 0 ? set->steels[0].Es : 0.0;
            Switch_Concrete(k, code, kind, gc, Es0, set->modularRatio);
            const double phi = k.creepCoefficient;
            if (phi > 0.001) {
                k.eps_c2 *= 1 + phi;
                k.eps_cu *= 1 + phi;
                k.Ecm /= 1 + phi;
            }
            k.shrinkageMagnitude = k.shrinkageStrain < -0.001 ? -k.shrinkageStrain : 0.0;
        }
    }
    set->gamma_c = gc;
    set->gamma_s = gs;
    return 1;
}

int Restore_Section_Materials(Material_Set* set) {
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        if (it->set != set) continue;
        Saved_State s = *it;
        pending.erase(std::next(it).base());
        if (set->concreteCount > 0 && set->concretes) set->concretes[0] = s.concrete;
        set->gamma_c = s.gamma_c;
        set->gamma_s = s.gamma_s;
        const int n = std::min(s.steelCount, set->steelCount);
        for (int i = 0; i < n; ++i) set->steels[i] = s.steels[i];
        // The set-up recomputes what derives from the restored values; the saved records then go
        // back once more, so that its rounding leaves no trace (the limit strain of a steel makes
        // a round trip through x/d).
        Setup_Material_Set(set, 0);
        if (set->concreteCount > 0 && set->concretes) set->concretes[0] = s.concrete;
        for (int i = 0; i < n; ++i) set->steels[i] = s.steels[i];
        Free_State(s);
        return 1;
    }
    return 0;
}

int Pending_Analysis_Switches(void) { return static_cast<int>(pending.size()); }
