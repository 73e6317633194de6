// Minimum reinforcement for crack control.
#include "stbnch/checks/riss.h"

#include "ctools.h"
#include "vemoextr/annex/nadec2.h"
#include "vemoextr/annex/nadmode.h"
#include "stbnch/checks/sectsolve.h"
#include "stbnch/checks/shapeval.h"
#include "stbmat.h"
#include "stbnch/strain/strainlaw.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

enum Family { OLD_CODE, NATIONAL, AUSTRIAN, EUROCODE };

const double TINY = 1.1920928955078125e-07; // 2^-23

Family Code_Family(const Material_Set* set) {
    if (set->newerCode == 0) return OLD_CODE;
    if (set->en1992_1_1 || set->en1992_2) return EUROCODE;
    if (set->austrianCode) return AUSTRIAN;
    return NATIONAL;
}

// Cube strength of the concrete class (methods 2 and 3, old code and ÖNORM).
double Class_Strength(const Riss_Record* r, Family family) {
    static const double normal[25] = {15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95,
                                      105, 115, 15, 20, 25, 30, 37, 40, 45, 50, 55, 60};
    static const double light[13] = {13, 18, 22, 28, 33, 38, 44, 50, 55, 60, 66, 77, 88};
    const Concrete_Material& c = r->norm->concretes[0];
    double fc;
    if (c.classIndex < 5)
        fc = Get_Concrete_Strength(r->norm->newerCode ? 1 : 0, c.classIndex);
    else if (c.classIndex <= 29)
        // A lightweight class beyond the lightweight table takes the normal-concrete strength:
        // the larger tensile strength asks for more reinforcement, never less.
        fc = c.lightweight && c.classIndex <= 17 ? light[c.classIndex - 5] : normal[c.classIndex - 5];
    else
        fc = c.fck;
    if (family != AUSTRIAN && r->min_fct && r->kzt > 0.999) fc = std::max(fc, 35.0);
    return fc;
}

struct Layer {
    double phi, c, w, d1, Es, fyk;
};

Layer Layer_Input(const Riss_Record* r, int i) {
    Layer l{};
    if (r->bar_diameters) l.phi = r->bar_diameters[i];
    if (r->covers) l.c = r->covers[i];
    l.w = i % 2 == 0 ? r->w_a : r->w_b;
    const double d1[4] = {r->d1_0, r->d1_1, r->d1_2, r->d1_3};
    l.d1 = d1[i];
    int steel = (r->kind >= 5 && r->kind <= 7 && i % 2 == 1 && r->norm->steelCount > 1) ? 1 : 0;
    l.Es = r->norm->steels[steel].Es;
    l.fyk = r->norm->steels[steel].fyk;
    return l;
}

// Old-code limit diameters by row (stresses 500 ... 160).
const double OLD_SIGMA[8] = {500, 450, 400, 350, 280, 240, 200, 160};
const double OLD_PHI[4][8] = {{6, 8, 10, 16, 25, 28, 36, 36.01},
                              {0, 3, 5, 8, 12, 16, 20, 28},
                              {0, 0, 4, 5, 8, 12, 16, 25},
                              {0, 0, 0, 3, 5, 8, 12, 16}};

// Steel stress of the old-code row at phi; -6 beyond the row.
double Old_Code_Stress(int row, double phi) {
    const double* e = OLD_PHI[row];
    if (phi < e[0]) return 500.0;
    if (phi >= e[7]) return -6.0;
    for (int c = 1; c < 8; ++c)
        if (phi < e[c]) {
            double s;
            Interpolate_Linear(e[c - 1], OLD_SIGMA[c - 1], e[c], OLD_SIGMA[c], phi, &s);
            return s;
        }
    return -6.0;
}

// EN 1992-1-1 Table 7.2N (rows 100 w = 40, 30, 20, 10).
const double EN_SIGMA[12] = {450, 400, 360, 320, 280, 240, 200, 160, 120, 90, 60, 30};
const double EN_W[4] = {40, 30, 20, 10};
const double EN_PHI[4][12] = {{6, 8, 10, 12, 16, 20, 32, 40, 40, 40, 40, 40},
                              {5, 6, 8, 10, 12, 16, 25, 32, 40, 40, 40, 40},
                              {0, 4, 5, 6, 8, 12, 16, 25, 32, 40, 40, 40},
                              {0, 0, 4, 5, 6, 8, 10, 12, 16, 25, 32, 40}};

// Stress on one row at phi; 0 when phi lies at or beyond the last entry. A phi below the row's
// first diameter takes the first column's stress: the table allows at least that stress there
// (otherwise a thin bar would fail where the thicker one passes).
int En_Row_Stress(int row, double phi, double* sigma) {
    const double* e = EN_PHI[row];
    if (phi >= e[11]) return 0;
    if (phi < e[0]) {
        *sigma = EN_SIGMA[0];
        return 1;
    }
    int c = 1;
    while (c < 11 && !(e[c] > phi)) ++c;
    if (!(e[c] > phi)) return 0;
    Interpolate_Linear(e[c - 1], EN_SIGMA[c - 1], e[c], EN_SIGMA[c], phi, sigma);
    return 1;
}

// sigma_s of Table 7.2N for the crack width w (mm) and phi*; -6 outside the table.
double En_Table_Stress(double w, double phi) {
    double v = 100.0 * w;
    v = std::clamp(v, 10.0, 40.0);
    for (double rv : EN_W)
        if (std::fabs(v - rv) < 0.01) v = rv;
    int b = 0;
    while (b < 3 && EN_W[b] > v) ++b;
    int a = (v == EN_W[b] || b == 0) ? b : b - 1;
    double sa, sb;
    if (!En_Row_Stress(a, phi, &sa) || !En_Row_Stress(b, phi, &sb)) return -6.0;
    if (a == b) return sb;
    double s;
    Interpolate_Linear(EN_W[a], sa, EN_W[b], sb, v, &s);
    return s;
}

// ÖNORM B 4700 ratio columns (percent) by reduced diameter.
struct Column {
    int n;
    double phi[10];
    double p[10];
};
const Column AUSTRIAN_15 = {10, {2, 4, 6, 8, 10, 12, 14, 16, 20, 24},
                            {0.25, 0.31, 0.36, 0.40, 0.44, 0.48, 0.51, 0.54, 0.59, 0.64}};
const Column AUSTRIAN_30 = {10, {3, 6, 8, 10, 12, 14, 16, 20, 24, 32},
                            {0.18, 0.24, 0.27, 0.30, 0.32, 0.34, 0.36, 0.40, 0.44, 0.50}};

// Ratio of a column at phi; false at or beyond its last breakpoint.
bool Column_Value(const Column& col, double phi, double* p) {
    if (phi >= col.phi[col.n - 1]) return false;
    if (phi <= col.phi[0]) {
        *p = col.p[0];
        return true;
    }
    int c = 1;
    while (phi > col.phi[c]) ++c;
    Interpolate_Linear(col.phi[c - 1], col.p[c - 1], col.phi[c], col.p[c], phi, p);
    return true;
}

// Height factor of the effective tension area from r = h/d1 (2h/d1 in tension).
double Effective_Height_Factor(const Riss_Record* r, double d1) {
    if (d1 <= 0.001) return 2.5;
    double q = (r->load_kind == 1 ? 2.0 : 1.0) * r->h / d1;
    if (q <= 10) return 0.25 * q;
    if (q <= 60) return 2.5 + 0.05 * (q - 10);
    return 5.0;
}

// Height of the tension zone, concrete stress at the kc point and kc (national and Eurocode).
struct Zone {
    double x, sigc, kc, act;
};

Zone Tension_Zone(const Riss_Record* r, double fct, double sigN, double e, double a) {
    Zone z{};
    z.x = sigN >= fct ? r->h_total : e * fct / (fct - sigN);
    z.x = std::min(z.x, r->h);
    z.sigc = fct - (fct - sigN) * a / e;
    if (r->load_kind == 0) {
        double k1 = z.sigc < 0 ? 1.5 * r->h / std::min(r->h, 100.0) : 2.0 / 3.0;
        z.kc = 0.4 * (1 + z.sigc / (k1 * fct));
    } else {
        z.kc = 1.0;
    }
    z.kc = std::min(z.kc, 1.0);
    z.act = r->b * z.x;
    if (sigN > fct - 0.001) z.act *= 0.5;
    return z;
}

// The zone of layer i: face B (odd layers) measured from the top, face A from the bottom; e is
// the distance of the face from the centroid.
Zone Layer_Zone(const Riss_Record* r, double fct, double sigN, int i, double* e) {
    bool faceB = i % 2;
    *e = faceB ? r->zs : r->h_total - r->zs;
    double a = faceB ? r->a_web : r->h_total - r->a_web;
    return Tension_Zone(r, fct, sigN, *e, a);
}

struct Results {
    double ratio[4] = {0, 0, 0, 0};
    double act[4] = {0, 0, 0, 0};
};

void Zero_Arrays(Riss_Record* r, int n) {
    for (int i = 0; i < n; ++i) {
        r->act_out[i] = r->kc_out[i] = r->aceff_out[i] = r->mcr_out[i] = r->sigma_out[i] = 0;
    }
    r->fct_out = r->k_out = 0;
}

void Bond_Power_Method(Riss_Record* r, double fc, int n, Results* out) {
    bool good = r->bond == 0;
    double t1 = good ? 1.12 : 1.02, t2 = good ? 0.88 : 0.98, s = t1 + t2;
    double C = std::pow(fc + 5, 2.0 / 3.0);
    double k = r->k_mode == 0 ? (r->h > 99.99999999999997 ? 0.65 : 0.85 - 0.002 * r->h)
               : r->k_mode == 1 ? 1.0 : r->k_user;
    double W, f;
    if (r->load_kind == 0) {
        W = ((0.24 * r->h + 2.6) / (0.4 * r->h + 1)) * 0.46 * r->kzt * k * C;
        f = 0.22;
    } else {
        W = 0.46 * r->kzt * k * C * 0.6;
        f = 0.5;
    }
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001 || l.w <= 0 || l.Es <= 0) continue;
        out->act[i] = r->b * r->h;
        out->ratio[i] = f * W * std::pow(l.phi * std::pow(2.046 / (l.w * l.Es), t1) / C, 1 / s);
        r->kc_out[i] = f;
    }
    r->fct_out = W;
    r->k_out = k;
}

// k of Heft 400 and of ÖNORM from the length x: 0.8 up to 30, 0.6 from 80.
double K_08_06(double x) {
    if (x <= 30) return 0.8;
    if (x >= 80) return 0.6;
    return 0.8 - 0.004 * (x - 30);
}

void Heft400_Method(Riss_Record* r, Family family, double fc, int n, Results* out) {
    double k = r->k_mode == 0 ? K_08_06(std::min(r->b, r->h)) : r->k_mode == 1 ? 1.0 : r->k_user;
    double fct = k * 0.3 * r->kzt * std::pow(fc, 2.0 / 3.0);
    bool bending = r->load_kind == 0;
    double t = bending ? 0.2 : 0.5, kt = bending ? 0.5 : 1.0, kb = r->bond == 0 ? 0.8 : 1.6;
    double B = -25 * t * fct;
    double C = k * fct * kt * (-5.0 / 17.0) * kb * t;
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        double hc = std::min(0.5 * r->h, 2.5 * l.d1);
        out->act[i] = r->b * r->h;
        r->kc_out[i] = kt;
        if (l.w <= 0 || l.Es <= 0) continue;
        double D = B * B - hc * r->b * l.phi * C * l.w * l.Es / (r->b * r->h);
        if (D < 0) continue;
        double ratio = 0.85 * (std::sqrt(D) - B) / (l.w * l.Es);
        if (family == OLD_CODE && ratio > TINY && 0.8 * l.fyk / t < fct / ratio)
            ratio = t * fct / (0.8 * l.fyk);
        out->ratio[i] = ratio;
    }
    r->fct_out = fct;
    r->k_out = k;
}

void Austrian_Method(Riss_Record* r, int n, Results* out) {
    const Concrete_Material& conc = r->norm->concretes[0];
    double fct = r->kzt * conc.fctm;
    double fc = Class_Strength(r, AUSTRIAN);
    double k = r->k_mode == 0 ? K_08_06(r->h) : r->k_mode == 1 ? 1.0 : r->k_user;
    double sigN = 10 * r->N / r->A;
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        double v = static_cast<float>(100.0 * l.w);
        if (std::fabs(v - 15) < 0.01) v = 15;
        if (std::fabs(v - 30) < 0.01) v = 30;
        double e = i % 2 ? r->zs : r->h_total - r->zs;
        double g = 1;
        if (r->load_kind == 0) {
            double x = std::clamp(e * fct / (fct - sigN), 0.0, r->h);
            out->act[i] = r->b * x;
            if (l.d1 > 0.001) g = std::max(0.2 * x / l.d1, 1.0);
        } else {
            out->act[i] = 0.5 * r->b * r->h;
            if (l.d1 > 0.001) g = std::max(0.1 * r->h / l.d1, 0.5);
        }
        double phi = l.phi / g;
        if (fc > 30) phi *= fc / 30;
        double p15 = 0, p30 = 0, p;
        bool ok15 = v == 30 || Column_Value(AUSTRIAN_15, phi, &p15);
        bool ok30 = v == 15 || Column_Value(AUSTRIAN_30, phi, &p30);
        if (!ok15 || !ok30) {
            out->ratio[i] = -6.0;
            continue;
        }
        if (v == 15)
            p = p15;
        else if (v == 30)
            p = p30;
        else
            p = p15 + (p30 - p15) * (v - 15) / 15;
        p *= std::sqrt(r->kzt);
        if (r->load_kind == 1) p *= 2;
        out->ratio[i] = p * k * 0.01;
        r->kc_out[i] = g;
    }
    r->fct_out = fct;
    r->k_out = k;
}

void Old_Code_Method(Riss_Record* r, double fc, int n, Results* out) {
    double B23 = r->kzt * std::pow(fc, 2.0 / 3.0);
    double fct = 0.25 * B23;
    double sigN = 10 * r->N / r->A;
    // Method 4 takes the row of method 1; a negative class has no row and fails the layer.
    int row = r->crack_class == 0 ? 0 : r->crack_class <= 3 ? 1 : r->crack_class == 4 ? 2 : 3;
    double k0 = r->load_kind == 0 ? 0.4 : 1.0;
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        double e = i % 2 ? r->zs : r->h_total - r->zs;
        out->act[i] = r->load_kind == 0 ? r->b * std::clamp(e * fct / (fct - sigN), 0.0, r->h)
                                        : 0.5 * r->b * r->h;
        if (r->crack_class < 0) {
            out->ratio[i] = -6.0;
            continue;
        }
        double phi = l.phi;
        if (B23 < 8.4) phi *= 8.4 / B23;
        if (l.d1 > 0.001) phi /= std::max(0.1 * r->h / l.d1, 1.0);
        double sigma = Old_Code_Stress(row, phi);
        if (sigma < 0) {
            out->ratio[i] = sigma;
            continue;
        }
        out->ratio[i] = k0 * fct / sigma;
        r->kc_out[i] = k0;
    }
    r->fct_out = fct;
    r->k_out = 0.83;
}

double Least_Tensile_Strength(const Riss_Record* r, double fct) {
    const Concrete_Material& c = r->norm->concretes[0];
    if (r->min_fct && r->kzt > 0.999)
        fct = std::max(fct, Get_Code_Factor(r->norm->newerCode, c.lightweight));
    return fct;
}

void National_Method(Riss_Record* r, int n, Results* out) {
    const Concrete_Material& conc = r->norm->concretes[0];
    double fct = Least_Tensile_Strength(r, r->kzt * conc.fctm);
    double k;
    if (r->k_mode == 0) {
        double x = r->k_height_only ? r->h : std::min(r->b, r->h);
        k = x <= 30 ? 0.8 : x >= 80 ? 0.5 : 0.8 - 0.006 * (x - 30);
    } else {
        k = r->k_mode == 1 ? 1.0 : r->k_user;
    }
    double sigN = 10 * r->N / r->A;
    if (r->load_kind == 1) fct = std::min(fct, sigN);
    int mode = Get_NAD_Mode();
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        double e = 0;
        Zone z = Layer_Zone(r, fct, sigN, i, &e);
        double F = Effective_Height_Factor(r, l.d1);
        double aceff = 0, ratio = 0;
        if (r->method == RISS_LIMIT_DIAMETER) {
            double phis = l.phi * 3.0 / fct;
            if (r->b * l.d1 > 0.001) {
                double hc = F * l.d1;
                if (z.x > 0.002 && hc > z.x / 2) hc = z.x / 2;
                aceff = r->b * hc;
            }
            double sigma = std::sqrt(18 * l.Es * l.w / phis);
            ratio = z.kc * k * fct / sigma;
            if (mode == 0 && r->load_kind == 1 && z.act > 0)
                ratio = std::min(ratio * z.act,
                                 std::max(k * fct * z.act / l.fyk, fct * aceff / sigma)) / z.act;
        } else {
            double hc = F * l.d1;
            if (z.x > 0.002 && hc > z.x / 2) hc = z.x / 2;
            aceff = r->b * hc;
            if (r->load_kind == 0) aceff = std::min(aceff, z.act / 2);
            double Fk = k * fct * z.kc * z.act;
            double Fc = std::min(fct * aceff, Fk);
            double D = l.phi * (1 / 3.6) * Fc * (Fk - 0.6 * Fc) / (l.w * fct * l.Es);
            double As = D > 0 ? std::sqrt(D) : 0;
            ratio = z.act > 0 ? As / z.act : 0;
        }
        if (mode == 0 && r->reduce_085) ratio *= 0.85;
        if (ratio < TINY) ratio = 0;
        out->ratio[i] = ratio;
        out->act[i] = z.act;
        r->kc_out[i] = z.kc;
        r->aceff_out[i] = aceff;
    }
    r->fct_out = fct;
    r->k_out = k;
}

void Eurocode_Method(Riss_Record* r, int n, Results* out) {
    const Concrete_Material& conc = r->norm->concretes[0];
    const NadEc2Params* annex = r->norm->annex;
    bool german = annex && annex->annex_kind != 0;
    double fct = Least_Tensile_Strength(r, r->kzt * conc.fctm);
    double k;
    if (!german) {
        if (r->k_mode == 0 || r->k_mode == 1)
            k = r->h <= 30 ? 1.0 : r->h >= 80 ? 0.65 : 1 + 0.007 * (30 - r->h);
        else
            k = r->k_user;
    } else if (r->k_mode == 0) {
        double x = r->k_height_only ? r->h : std::min(r->b, r->h);
        k = x <= 30 ? 0.8 : x >= 80 ? 0.52 : 0.8 * (1 + 0.007 * (30 - x));
    } else {
        k = r->k_mode == 1 ? 1.0 : r->k_user;
    }
    double sigN = 10 * r->N / r->A;
    bool bending = r->load_kind == 0;
    if (!bending) fct = std::min(fct, sigN);
    double k3 = annex ? annex->k3_crack : 3.4, k4 = annex ? annex->k4_crack : 0.425;
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        bool faceB = i % 2;
        double e = 0;
        Zone z = Layer_Zone(r, fct, sigN, i, &e);
        double M = (fct - sigN) * r->I / e;
        if (faceB) M = -M;
        if ((!bending && z.sigc < 0.001) || (bending && (faceB ? M > -1.0 : M < 1.0))) continue;
        double L = bending ? z.x / 3 : z.x / 2;
        double hc;
        if (german && l.d1 <= 0.001) {
            hc = 2.5 * l.d1;
            if (hc <= L || z.x <= (bending ? 0.003 : 0.002)) {
                if (L + 0.001 < l.d1 && hc < z.x / 2) hc = z.x / 2;
            } else {
                hc = L;
            }
        } else {
            double F = german ? Effective_Height_Factor(r, l.d1) : 2.5;
            hc = F * l.d1;
            if (L > 0.001) {
                hc = std::min(hc, L);
                if (L + 0.001 < l.d1 && hc < z.x / 2) hc = z.x / 2;
            }
        }
        double aceff = r->b * hc;
        if (bending) aceff = std::min(aceff, z.act / 2);
        double ratio = 0, sigma = 0;
        if (r->method == RISS_LIMIT_DIAMETER) {
            double phis = l.phi * 2.9 / fct;
            if (!(r->b * l.d1 > 0.001)) aceff = 0;
            if (!german) {
                if (aceff > 0) {
                    double R = k * z.kc * z.act / aceff;
                    if (R >= 2.5) phis *= 2.5 / R;
                }
                sigma = En_Table_Stress(l.w, phis);
            } else {
                sigma = std::sqrt(0.174 * l.Es * 100 * l.w / phis);
            }
            if (sigma < 0) {
                ratio = sigma;
            } else {
                ratio = z.kc * k * fct / sigma;
                if (german && !bending && z.act > 0)
                    ratio = std::min(ratio * z.act,
                                     std::max(k * fct * z.act / l.fyk, fct * aceff / sigma)) /
                            z.act;
            }
        } else {
            double k1 = german ? 1.0 : (r->bond == 0 ? 0.8 : 1.6);
            double k2 = german ? 1.0 : (bending ? 0.5 : 1.0);
            double S = 10000 * (z.kc * k * fct * z.act - 0.6 * fct * aceff);
            double p = -60 * (l.Es / conc.Ecm) * fct / S;
            double q = 4 * l.Es * l.w / ((k3 * l.c + k1 * k2 * k4 * l.phi * aceff) * S);
            if (S > 0 && p * p + q >= 0 && z.act > 0)
                ratio = 0.02 / ((std::sqrt(p * p + q) - p) * z.act);
        }
        if (ratio > 0 && r->reduce_085) ratio *= 0.85;
        if (ratio >= 0 && ratio < TINY) ratio = 0;
        out->ratio[i] = ratio;
        out->act[i] = z.act;
        r->kc_out[i] = z.kc;
        r->aceff_out[i] = aceff;
        r->mcr_out[i] = 0.001 * M;
        r->sigma_out[i] = sigma;
    }
    r->fct_out = fct;
    r->k_out = k;
}

bool Usable(const Riss_Record* r) {
    if (!r || !r->norm || !r->norm->concretes || !r->norm->steels || r->norm->concreteCount < 1 ||
        r->norm->steelCount < 1)
        return false;
    if (r->layers > 4) return false;
    if (r->layers >= 1 && (!r->act_out || !r->as_out || !r->kc_out || !r->aceff_out ||
                           !r->mcr_out || !r->sigma_out))
        return false;
    return true;
}

} // namespace

double Crack_Cover(double axisDistance, double diameter) { return std::max(axisDistance - diameter / 20, 0.0); }

Riss_Record* Reset_Riss_Record(Riss_Record* record) {
    *record = Riss_Record{};
    return record;
}

int Calc_Riss_Mindestbewehrung(Riss_Record* r) {
    if (!Usable(r)) {
        if (r && r->as_out && r->layers >= 1) r->as_out[0] = -1.0;
        return 0;
    }
    int n = std::max(r->layers, 0);
    if (r->method < 0 || r->method > 4) return 1;
    Family family = Code_Family(r->norm);
    if (r->norm->steels[0].classIndex == 5 && r->method == RISS_LIMIT_DIAMETER) {
        Zero_Arrays(r, n);
        if (n > 0) r->as_out[0] = -1.0;
        return 0;
    }
    if (r->load_kind > 1 || r->method == RISS_NONE) {
        Zero_Arrays(r, n);
        return 1;
    }
    // A section without area, a crack width or a strength that divides would give no number.
    const Concrete_Material& c = r->norm->concretes[0];
    if (!(r->A > 0) || !(r->b > 0) || !(r->h > 0) || !(r->kzt > 0) || !std::isfinite(r->N) ||
        ((family == NATIONAL || family == EUROCODE || family == AUSTRIAN) && !(c.fctm > 0)) ||
        (family == EUROCODE && r->method == RISS_DIRECT && !(c.Ecm > 0))) {
        Zero_Arrays(r, n);
        if (n > 0) r->as_out[0] = -1.0;
        return 1;
    }
    for (int i = 0; i < n; ++i) r->act_out[i] = r->kc_out[i] = r->aceff_out[i] = r->mcr_out[i] =
        r->sigma_out[i] = 0;
    Results res;
    if (r->method == RISS_BOND_POWER) {
        Bond_Power_Method(r, Class_Strength(r, family), n, &res);
    } else if (r->method == RISS_HEFT_400) {
        Heft400_Method(r, family, Class_Strength(r, family), n, &res);
    } else if (family == AUSTRIAN) {
        Austrian_Method(r, n, &res);
    } else if (family == OLD_CODE) {
        Old_Code_Method(r, Class_Strength(r, family), n, &res);
    } else if (family == NATIONAL) {
        National_Method(r, n, &res);
    } else {
        Eurocode_Method(r, n, &res);
    }
    for (int i = 0; i < n; ++i) {
        if (res.ratio[i] < -TINY) {
            r->as_out[0] = res.ratio[i];
            return 1;
        }
        r->act_out[i] = res.act[i];
        r->as_out[i] = res.act[i] > 0.001 ? res.act[i] * res.ratio[i] : 0;
    }
    return 1;
}

// Crack-width check of a section.
namespace {

const double DMAX = 60.0;
const int MAX_ITERATIONS = 999;

const double OLD_SPACING[4][8] = {{0, 0, 0, 15, 20, 25, 25, 25.01},
                                  {0, 0, 0, 7, 10, 15, 20, 25},
                                  {0, 0, 0, 0, 5, 10, 15, 20},
                                  {0, 0, 0, 0, 0, 5, 10, 15}};

// ÖNORM limit diameters: rows by rho (%), columns by sigma_s (380 ... 0), for w 0.15 and 0.30.
const double AT_RHO[7] = {0.25, 0.5, 1.0, 1.5, 2.0, 2.5, 1e9};
const double AT_SIGMA[8] = {380, 340, 300, 260, 240, 220, 180, 0};
const double AT_PHI[2][7][8] = {{{0, 0, 3, 4, 5, 6, 8, 8},
                                 {0, 0, 3, 5, 7, 9, 14, 14},
                                 {0, 0, 3, 5, 7, 9, 16, 16},
                                 {0, 0, 3, 6, 8, 11, 18, 18},
                                 {0, 0, 4, 8, 10, 13, 22, 22},
                                 {0, 0, 5, 10, 13, 16, 26, 26},
                                 {0, 0, 5, 10, 13, 16, 26, 26}},
                                {{6, 7, 8, 10, 12, 14, 16, 16},
                                 {7, 8, 12, 16, 20, 26, 34, 34},
                                 {10, 12, 16, 20, 24, 28, 42, 42},
                                 {14, 16, 22, 28, 32, 36, 50, 50},
                                 {18, 22, 28, 36, 40, 48, 64, 64},
                                 {22, 28, 36, 44, 50, 56, 64, 64},
                                 {22, 28, 36, 44, 50, 56, 64, 64}}};

// Limit diameter of one ÖNORM table at sigma_s and rho (%): linear in sigma, then in rho.
double Austrian_Table(int t, double sigma, double rho) {
    auto row = [&](int i) {
        int c = 1;
        while (c < 7 && sigma < AT_SIGMA[c]) ++c;
        double v;
        Interpolate_Linear(AT_SIGMA[c - 1], AT_PHI[t][i][c - 1], AT_SIGMA[c], AT_PHI[t][i][c], sigma, &v);
        return v;
    };
    if (rho <= AT_RHO[0]) return row(0);
    if (rho >= AT_RHO[5]) return row(5);
    int i = 1;
    while (rho > AT_RHO[i]) ++i;
    double v;
    Interpolate_Linear(AT_RHO[i - 1], row(i - 1), AT_RHO[i], row(i), rho, &v);
    return v;
}

// Table 7.2N read backwards: the limit diameter phi* of sigma_s at the crack width w (mm).
// 1 found; 0 the table has no entry there (factor: the raising of As that reaches it); -1 none.
int En_Table_Diameter(double w, double sigma, double* phi, double* factor) {
    double v = std::clamp(100.0 * w, 10.0, 40.0);
    for (double rv : EN_W)
        if (std::fabs(v - rv) < 0.01) v = rv;
    int b = 0;
    while (b < 3 && EN_W[b] > v) ++b;
    int a = (v == EN_W[b] || b == 0) ? b : b - 1;
    double at[2];
    for (int k = 0; k < 2; ++k) {
        const int row = k == 0 ? a : b;
        const double* e = EN_PHI[row];
        int first = 0;
        while (first < 11 && e[first] <= 0) ++first;
        if (sigma > EN_SIGMA[first]) {
            *factor = std::max(sigma / EN_SIGMA[first], 1.001);
            return 0;
        }
        if (sigma <= EN_SIGMA[11]) {
            at[k] = e[11];
            continue;
        }
        int c = 1;
        while (c < 12 && sigma < EN_SIGMA[c]) ++c;
        if (!Interpolate_Linear(EN_SIGMA[c - 1], e[c - 1], EN_SIGMA[c], e[c], sigma, &at[k]) && c >= 12)
            return -1;
    }
    if (a == b) {
        *phi = at[1];
    } else {
        Interpolate_Linear(EN_W[a], at[0], EN_W[b], at[1], v, phi);
    }
    return 1;
}

struct Face {
    double As, phi, w, d1, c, Es, fyk, sigma, aceff, k2, width;
};

struct CrackRun {
    Crack_Record* r;
    Family family;
    StrainSolverContext* ctx = nullptr;
    int shape = 0;
    double A = 0, I = 0, zs = 0, h = 0, widthMin = 0;
    double step = 0.1, fc = 0, sigN = 0;
    // Circles: h is the diameter, hEq the width of the square of equal area, delta the ratio
    // of the bar radius to the radius, c0 the cracking-stress factor of the ring.
    bool circle = false;
    double hEq = 0, delta = 0, c0 = 1.0;
    double dsIn[2] = {0, 0};
    bool tensionLaw = false;

    double Kt() const { return r->duration == 0 ? 0.4 : r->duration == 1 ? 0.6 : r->kt_user; }

    // Depth of the tensile zone of the uncracked section (cm): x is the depth of its zero stress
    // from the top edge; a sagging moment stretches the part below it, a hogging one the part
    // above it.
    double Tension_Depth() const {
        const double sa = zs * 1000 * r->M / I, D = h * 1000 * r->M / I;
        if (std::fabs(D) <= TINY) return 0.75 * h;
        const double x = (sa - sigN) / D * h;
        return std::clamp(D > 0 ? h - x : x, 0.0, h);
    }

    // Effective tension areas and k2 of both faces from the edge strains (step 8.5).
    void Effective_Areas(double e1, double e2, double epsA, double epsB, Face f[2]) {
        const bool tension = e1 > 0 && e2 > 0;
        const bool crackedA = !tension && e1 <= 0 && epsA > 0;
        const bool crackedB = !tension && e2 <= 0 && epsB > 0;
        f[0].aceff = f[1].aceff = 0;
        f[0].k2 = f[1].k2 = 0;
        if (circle) {
            Circle_Areas(tension, epsA > 0, f);
            return;
        }
        if (family == AUSTRIAN && r->method == RISS_LIMIT_DIAMETER) {
            if (tension || (!crackedA && !crackedB)) {
                f[0].aceff = f[1].aceff = A;
            } else if (shape == 0) {
                f[0].aceff = f[1].aceff = r->b * h / 2;
            } else {
                f[1].aceff = r->b * zs;
                f[0].aceff = r->b * (h - zs);
            }
        } else {
            double bound = h / 2;
            if (!tension) {
                bool reduced = r->method == RISS_HEFT_400 || (r->method == RISS_DIRECT && r->k_height_only);
                if (reduced) {
                    bool half = r->method == RISS_DIRECT &&
                                (family == NATIONAL || (family == EUROCODE && r->norm->annex && r->norm->annex->annex_kind));
                    bound = Tension_Depth() / (half ? 2 : 3);
                } else {
                    bound = h;
                }
            }
            double a, b;
            if (shape == 1) {
                a = r->b * std::min({h - r->t2, 2.5 * r->d1_a, bound});
                b = r->b2 * std::min({r->t2, 2.5 * r->d1_b, bound});
            } else if (shape == 2) {
                a = r->b3 * std::min({r->t3, 2.5 * r->d1_a, bound});
                b = r->b2 * std::min({r->t2, 2.5 * r->d1_b, bound});
            } else {
                a = r->b * std::min(2.5 * r->d1_a, bound);
                b = r->b * std::min(2.5 * r->d1_b, bound);
            }
            if (tension || crackedA) f[0].aceff = std::max(a, 0.0);
            if (tension || crackedB) f[1].aceff = std::max(b, 0.0);
        }
        if (tension) {
            f[0].k2 = f[1].k2 = 1.0;
        } else {
            double ka = 0.5;
            f[1].k2 = e1 > 0 ? ka : 0;
            f[0].k2 = e2 > 0 ? ka : 0;
        }
    }

    // Effective area and k2 of the ring (face A only) in tension or bent with a stretched
    // ring; c0 follows the same case.
    void Circle_Areas(bool tension, bool cracked, Face f[2]) {
        f[0].aceff = f[1].aceff = f[0].k2 = f[1].k2 = 0;
        if (!tension && !cracked) return;
        const double radius = r->h;
        const double M = std::fabs(r->M);
        const double u = 2.5 * (1 - delta);
        double part = std::min(r->method == RISS_HEFT_400 ? 8.0 / 9.0 : 1.0, (2 - u) * u);
        double k2 = 1.0;
        if (tension) {
            c0 = 2.2;
            if (M >= 0.001 && r->N > 0.001) {
                double v = (delta - 1) / (delta * delta * (0.01 * r->N * radius / M) + 2);
                k2 = 2.5 * v > 0 ? 1.0 : v >= -0.3996 ? 2.5 * v + 1 : 0.5;
            }
        } else {
            c0 = 2.0;
            if (M >= 0.001) {
                if (r->N <= 0.001) {
                    k2 = 0.5;
                } else {
                    double v = -2.5 * (1 - delta) / (delta * delta * (0.01 * r->N * radius / M) + 2);
                    k2 = v > 0 ? 1.0 : v < -0.999 ? 0.5 : v + 1;
                }
            }
            if (r->method == RISS_HEFT_400 || (r->method == RISS_DIRECT && r->k_height_only)) {
                const bool half = r->method == RISS_DIRECT &&
                                  (family == NATIONAL || (family == EUROCODE && r->norm->annex && r->norm->annex->annex_kind));
                double v = r->method == RISS_HEFT_400 ? 3 * Tension_Depth() / (half ? 2 : 3) / radius : 1.0;
                part *= (2 - v) * (v + 4) / 9;
            }
        }
        if (family == AUSTRIAN && r->method == RISS_LIMIT_DIAMETER) part = tension ? 1.0 : 0.5;
        f[0].aceff = std::max(A * part, 0.0);
        f[0].k2 = k2;
    }

    // The recommended modification of the table's diameter for the face (EN 1992-1-1 7.3.3 (2)):
    // with part of the section compressed k_c h_cr / (2 (h - d)) (7.6N), in tension h_cr / (8 (h -
    // d)) with h_cr = h (7.7N); h_cr the tensile zone of the uncracked section, h - d the face's
    // axis distance, k_c of (7.2) from the mean stress of the section.
    double Eurocode_Diameter_Factor(const Face& f, bool tension, double fct) const {
        if (!(f.d1 > 0.001)) return 1.0;
        if (tension) return h / (8 * f.d1);
        const double hStar = std::min(h, 100.0), compression = -sigN;
        const double k1 = compression > 0 ? 1.5 : 2 * hStar / (3 * h);
        const double kc = std::clamp(0.4 * (1 - compression / (k1 * (h / hStar) * fct)), 0.0, 1.0);
        return kc * Tension_Depth() / (2 * f.d1);
    }

    // Criterion of the method for one face: writes ds (and the other results), or asks for a
    // raising of As by *raise. Returns false when the check fails with the code in As_a.
    bool Criterion(int i, Face& f, double e1, double e2, double* ds, double* raise) {
        double* sigma_r = i == 0 ? &r->sigma_r_a : &r->sigma_r_b;
        double* w_calc = i == 0 ? &r->w_calc_a : &r->w_calc_b;
        double* srmax = i == 0 ? &r->srmax_a : &r->srmax_b;
        double* eps_diff = i == 0 ? &r->eps_diff_a : &r->eps_diff_b;
        double* spacing = i == 0 ? &r->s_a : &r->s_b;
        const Concrete_Material& conc = r->norm->concretes[0];
        const double s = f.sigma;
        *ds = 0;
        *raise = 0;
        if (s < 0.001) return true;
        const double phi = dsIn[i];
        const bool german = r->norm->annex && r->norm->annex->annex_kind;
        const bool bondGood = r->bond == 0;
        const double k1 = bondGood ? 0.8 : 1.6;
        switch (r->method) {
        case CRACK_STEEL_STRAIN:
            *ds = s / f.Es * 1000;
            return true;
        case RISS_HEFT_400: {
            if (f.aceff < 0.001 || f.k2 < 0.001) return true;
            double fct = 0.24 * r->kzt0 * std::pow(fc, 2.0 / 3.0);
            r->fct_eff = fct;
            double rho = f.As / A;
            if (!(rho > TINY)) return true;
            double beta2 = r->duration == 0 ? 0.5 : r->duration == 1 ? 1.0 : r->kt_user;
            double beta1 = bondGood ? 1.0 : 0.5;
            double ssr = (f.k2 <= 0.99 ? 0.2 : 0.5) * c0 * fct;
            double sig, rhoeff;
            if (ssr / rho <= s && ssr / rho >= 0.001) sig = ssr / rho, rhoeff = rho * A / f.aceff;
            else if (ssr / rho < 0.001) sig = s, rhoeff = rho;
            else sig = s, rhoeff = (ssr / s) * A / f.aceff;
            *sigma_r = sig;
            double x = std::min(sig * sig * beta2 * beta1 / (s * s), 0.6);
            double E = f.Es / (1.7 * (1 - x) * s);
            *ds = std::clamp(rhoeff * 4 * (f.w * E - 50) / (k1 * f.k2), 1.0, DMAX);
            *w_calc = ((f.k2 * phi * k1 * 0.25) / rhoeff + 50) / E;
            return true;
        }
        case RISS_BOND_POWER: {
            double alpha = std::fabs(r->M) < 0.001 ? 0
                           : r->N == 0             ? 3.4028234663852886e+38
                                                   : (i == 0 ? 1 : -1) * r->M / (0.01 * h * r->N);
            double m = 6 * std::min(alpha, 1e30);
            if (std::fabs(m + 1) <= 0.001) return true;
            double C = std::pow(fc + 5, 2.0 / 3.0);
            const double hp = circle ? hEq : h;
            double k = hp > 99.99999999999997 ? 0.65 : 0.85 - 0.002 * hp;
            double fct = ((((0.24 * hp + 2.6) / (0.4 * hp + 1)) * m + 0.6) / (m + 1)) * C * r->kzt0 * 0.46 * k;
            if (i == 1 && r->fct_eff > 0) fct = std::min(fct, r->fct_eff);
            r->fct_eff = fct;
            double rho = f.As / A;
            if (!(rho > TINY)) return true;
            double ff = alpha >= 0.01 ? 0.22 : 0.5;
            double ssr = ff * c0 * fct / rho;
            double sr, sp, beta;
            if (ssr > s) sr = s, sp = s, beta = 1.0;
            else beta = 0.75, sr = ssr < 0.001 ? s : ssr, sp = 0.75 * sr;
            *sigma_r = sr;
            double D = s - 0.56 * sp;
            if (D <= 0.001) return true;
            bool good = bondGood;
            double t1 = good ? 1.12 : 1.02, t2 = good ? 0.88 : 0.98;
            double E = f.Es * 0.2150537634408602 / beta;
            *ds = std::clamp(std::pow(f.w * E / D, t1) * std::pow(sr, -t2) * C, 1.0, DMAX);
            *w_calc = (D / E) * std::pow(std::pow(sr, t2) * phi / C, 1 / t1);
            return true;
        }
        case RISS_DIRECT: {
            if (f.aceff < 0.001) return true;
            double fct = r->kzt0 * conc.fctm;
            r->fct_eff = fct;
            double kt = Kt();
            double rhoeff = f.As / f.aceff;
            double ae = f.Es / conc.Ecm;
            bool enRecommended = family == EUROCODE && !german;
            if (!enRecommended && rhoeff * s < fct) rhoeff = fct / s;
            double ds_ = 0, sr = 0;
            double dsig = std::max(s - kt * fct * (1 / rhoeff + ae), 0.6 * s);
            const NadEc2Params* an = r->norm->annex;
            double k3 = an ? an->k3_crack : 3.4, k4 = an ? an->k4_crack : 0.425;
            if (r->norm->steels[0].classIndex == 5) {
                double c2 = phi < 31.9 ? 2.8 : 2.1;
                ds_ = (f.w * f.Es / dsig) * rhoeff * c2;
                sr = phi / (c2 * rhoeff);
            } else if (enRecommended) {
                double k2p = (e1 <= 0 || e2 <= 0) ? 0.5 : (e1 + e2) / (2 * std::max(e1, e2));
                double cp = 10 * k3 * f.c;
                ds_ = (f.w * f.Es / dsig - cp) * rhoeff / (k4 * k1 * k2p);
                sr = k4 * k1 * k2p * phi / rhoeff + cp;
            } else if (family == EUROCODE) {
                ds_ = (f.w * f.Es / dsig - 10 * k3 * f.c) * rhoeff / k4;
                sr = phi / (3.6 * rhoeff);
            } else {
                ds_ = 3.6 * rhoeff * f.w * f.Es / dsig;
                sr = phi / (3.6 * rhoeff);
            }
            *ds = std::clamp(ds_, 1.0, DMAX);
            *srmax = sr;
            *eps_diff = dsig / f.Es * 1000;
            *sigma_r = conc.Ecm * (s - dsig) / f.Es;
            *w_calc = sr * 0.001 * *eps_diff;
            return true;
        }
        default:
            break;
        }
        // Limit diameters of the codes.
        const double kt = Kt();
        double limit = 0;
        if (family == EUROCODE) {
            if (f.aceff < 0.001) return true;
            double fct = r->kzt0 * conc.fctm;
            r->fct_eff = fct;
            double phis;
            if (german) {
                phis = 0.174 * f.Es * 100 * f.w / (s * s);
            } else {
                double factor = 1;
                int got = En_Table_Diameter(f.w, s, &phis, &factor);
                if (got == 0) {
                    *raise = factor;
                    return true;
                }
                if (got < 0) {
                    r->As_a = -6.0;
                    return false;
                }
            }
            limit = phis * fct / 2.9;
            if (!german) {
                // A compression that leaves k_c = 0 admits no diameter: no reinforcement helps.
                const double factor = Eurocode_Diameter_Factor(f, e1 > 0 && e2 > 0, fct);
                if (!(factor > 0)) {
                    r->As_a = -6.0;
                    return false;
                }
                limit *= factor;
            }
        } else if (family == NATIONAL) {
            if (f.aceff < 0.001) return true;
            double fct = r->kzt0 * conc.fctm;
            r->fct_eff = fct;
            double phis = 18 * f.Es * f.w / (s * s);
            limit = phis * std::max((1 - kt) * (f.As / f.aceff) * s, fct) / 3;
        } else if (family == OLD_CODE) {
            double sig = std::min(s, 0.8 * f.fyk);
            (i == 0 ? r->sigma_a : r->sigma_b) = sig;
            if (sig > 500) {
                *raise = std::max(0.002 * sig, 1.001);
                return true;
            }
            if (r->crack_class < 0) {
                r->As_a = -6.0;
                return false;
            }
            int row = r->crack_class == 0 ? 0 : r->crack_class <= 3 ? 1 : r->crack_class == 4 ? 2 : 3;
            if (sig <= 160) {
                limit = OLD_PHI[row][7];
            } else {
                int c = 1;
                while (c < 7 && sig < OLD_SIGMA[c]) ++c;
                Interpolate_Linear(OLD_SIGMA[c - 1], OLD_PHI[row][c - 1], OLD_SIGMA[c], OLD_PHI[row][c], sig, &limit);
            }
            // The spacing at the position of the limit diameter in its diameter row.
            const double* e = OLD_PHI[row];
            if (limit < e[0]) *spacing = OLD_SPACING[row][0];
            else if (limit >= e[7]) *spacing = OLD_SPACING[row][7];
            else {
                int c = 1;
                while (c < 7 && limit >= e[c]) ++c;
                Interpolate_Linear(e[c - 1], OLD_SPACING[row][c - 1], e[c], OLD_SPACING[row][c], limit, spacing);
            }
            limit *= std::sqrt(r->kzt0);
            if (circle) limit *= std::max(0.1 / ((1 - delta) * delta), 1.0);
            else if (f.d1 > 0.001) limit *= std::max(0.1 * h / f.d1, 1.0);
            if (sig <= 160 && limit < phi) {
                r->As_a = -6.0;
                return false;
            }
        } else {
            if (s > 380) {
                *raise = std::max(s / 380, 1.001);
                return true;
            }
            if (f.aceff < 0.001) return true;
            double rho = (f.As / f.aceff) * 100 / std::sqrt(r->kzt0);
            double v = std::clamp(100 * f.w, 15.0, 30.0);
            double p15 = Austrian_Table(0, s, rho), p30 = Austrian_Table(1, s, rho);
            limit = p15 + (p30 - p15) * (v - 15) / 15;
            if (f.aceff >= A - 0.001) limit *= std::max(0.1 * A / (f.d1 * f.width), 0.5);
            else limit *= std::max(0.2 * f.aceff / (f.d1 * f.width), 1.0);
        }
        *ds = std::clamp(limit, 1.0, DMAX);
        return true;
    }
};

void Zero_Crack_Results(Crack_Record* r) {
    r->ds_a = r->ds_b = r->s_a = r->s_b = r->sigma_a = r->sigma_b = 0;
    r->sigma_r_a = r->sigma_r_b = r->w_calc_a = r->w_calc_b = 0;
    r->eps_diff_a = r->eps_diff_b = r->srmax_a = r->srmax_b = 0;
}

// A failed minimum reinforcement: every minimum value is cleared but the failure code, which
// stays in face A so that the caller can report it instead of reading "no minimum".
void Zero_Minimum_Results(Crack_Record* r) {
    const double code = r->min_As[0];
    for (int i = 0; i < 2; ++i)
        r->min_As[i] = r->min_Act[i] = r->min_Aceff[i] = r->min_kc[i] = r->min_Mcr[i] = r->min_sigma[i] = 0;
    r->min_k_out = r->min_fct_out = 0;
    r->min_As[0] = code;
}

} // namespace

Crack_Record* Reset_Crack_Record(Crack_Record* record) {
    *record = Crack_Record{};
    record->iterate = 1;
    return record;
}

int CrackWidthCheck(Crack_Record* r) {
    if (!r) return 1;
    CrackRun run{r, OLD_CODE};
    run.dsIn[0] = r->ds_a, run.dsIn[1] = r->ds_b;
    Zero_Crack_Results(r);
    Zero_Minimum_Results(r);
    r->fct_eff = r->Aceff_a = r->Aceff_b = r->eps_1 = r->eps_2 = 0;
    const Material_Set* m = r->norm;
    bool bad = !m || !m->concretes || !m->steels || m->concreteCount < 1 || m->steelCount < 2;
    for (double v : {r->N, r->M, r->N_restraint, r->b, r->h, r->b2, r->t2, r->b3, r->t3, r->d1_a,
                     r->d1_b, r->c_a, r->c_b, r->w_a, r->w_b, r->As_a, r->As_b, r->kzt, r->kzt0})
        if (!std::isfinite(v)) bad = true;
    const bool circle = r->kind == 3;
    if (circle && !(r->h > 0 && r->d1_a > 0 && r->d1_a < r->h)) bad = true;
    if (bad || r->kind == 4 || r->kind < 0 || r->kind > 7 || r->method < 0 || r->method > 4) {
        r->As_a = -1.0;
        return 1;
    }
    run.family = Code_Family(m);
    if ((run.family == OLD_CODE || run.family == AUSTRIAN) && r->method > 3) r->method = 1;
    run.shape = r->kind >= 5 ? 0 : r->kind;
    run.h = circle ? 2 * r->h : r->h;
    run.circle = circle;
    run.step = Section_Check_Area_Step(run.shape);
    if (circle) run.hEq = std::sqrt(M_PI) * r->h, run.delta = (r->h - r->d1_a) / r->h;
    double Iz = 0, spare = 0;
    if (run.shape == 1 || run.shape == 2) {
        // Flanges count up to three edge distances beyond the web.
        if (r->b2 > 3 * r->d1_b + r->b) r->b2 = 3 * r->d1_b + r->b;
        else if (3 * r->d1_a + r->b2 < r->b) r->b = 3 * r->d1_a + r->b2;
        if (run.shape == 2 && 3 * r->d1_a + r->b < r->b3) r->b3 = 3 * r->d1_a + r->b;
    }
    // A second ring is no hole: the circle is solid.
    Shape_Section_Values(run.shape, r->h, r->b, circle ? 0 : r->t2, r->b2, r->t3, r->b3, &run.A, &run.I, &run.zs, &Iz,
                         &spare);
    run.widthMin = circle ? run.hEq : run.shape == 1 ? std::min(r->b, r->b2) : r->b;
    if (!(run.A > 0) || !(run.I > 0) || !(r->w_a > 0 || r->w_b > 0) || !(r->kzt0 > 0 || r->method == 0)) {
        r->As_a = -1.0;
        return 1;
    }
    run.sigN = 10 * r->N / run.A;
    const bool acts = std::fabs(r->N) >= 0.001 || std::fabs(r->M) >= 0.001;
    if (!acts && r->min_load_kind >= 2) return r->As_a < -0.1;
    if (m->steels[0].classIndex == 5 && r->method == RISS_LIMIT_DIAMETER) {
        r->As_a = -1.0;
        return 1;
    }
    Riss_Record dummy{};
    dummy.norm = m;
    dummy.min_fct = 0;
    run.fc = Class_Strength(&dummy, AUSTRIAN); // the class strength without the floor of 35
    Face face[2] = {};
    face[0].Es = m->steels[0].Es, face[0].fyk = m->steels[0].fyk;
    int steelB = r->kind >= 5 ? 1 : 0;
    face[1].Es = m->steels[steelB].Es, face[1].fyk = m->steels[steelB].fyk;
    face[0].w = r->w_a, face[1].w = r->w_b;
    face[0].d1 = r->d1_a, face[1].d1 = r->d1_b;
    face[0].c = r->c_a, face[1].c = r->c_b;
    face[0].phi = run.dsIn[0], face[1].phi = run.dsIn[1];
    face[0].width = run.shape == 2 ? r->b3 : r->b;
    face[1].width = run.shape == 0 ? r->b : r->b2;

    if (acts) {
        run.ctx = New_Section_Check_Context("riss", run.shape, r->b, r->h, r->b2, circle ? 0 : r->t2, r->b3, r->t3,
                                            r->d1_b, r->d1_a, run.zs, m);
        if (!run.ctx) {
            r->As_a = -1.0;
            return 1;
        }
        StrainSolverContext* c = run.ctx;
        run.tensionLaw = c->concrete.fct > 0 && c->concrete.epsCtLimit > 0;
        const double H = 0.01 * run.h;
        const double rInner = circle ? r->t2 : 0;
        bool first = true;
        for (int it = 1;; ++it) {
            r->sigma_a = r->sigma_b = r->ds_a = r->ds_b = r->fct_eff = 0;
            if (run.A <= r->As_a + r->As_b) {
                r->As_a = -2.0;
                break;
            }
            if (it > MAX_ITERATIONS) {
                r->As_a = -2.0;
                break;
            }
            if (!run.tensionLaw && r->As_a + r->As_b < 0.001) {
                double s1 = run.sigN - run.zs * 1000 * r->M / run.I;
                double s2 = run.sigN + (run.h - run.zs) * 1000 * r->M / run.I;
                if (circle) {
                    if (s1 > 0 || s2 > 0) r->As_a += run.step;
                } else {
                    if (s1 > 0) r->As_b += run.step;
                    if (s2 > 0) r->As_a += run.step;
                }
            }
            double e1 = 0, e2 = 0;
            bool found = Section_Check_Strains(c, run.shape, r->h, rInner, r->d1_b, r->d1_a, r->As_a, r->As_b,
                                               r->N, r->M, &e1, &e2);
            if (!found) {
                if (r->iterate == 0) {
                    r->As_a = -1.0;
                    break;
                }
                if (e1 > TINY || e2 > TINY) {
                    // One step at a time until a state exists: the smallest number of steps is
                    // found by doubling and halving on the capacity, as long as the failure
                    // planes keep the same stretched edges (then every single step would agree).
                    // The ring takes every step of a circle.
                    const bool b1 = e1 > TINY && !circle, b2 = e2 > TINY || (circle && e1 > TINY);
                    auto carries = [&](int n, bool* same) {
                        double t = 0, u = 0;
                        double f = Section_Check_Capacity(c, run.shape, r->h, rInner, r->d1_b, r->d1_a,
                                                          r->As_a + (b2 ? n * run.step : 0),
                                                          r->As_b + (b1 ? n * run.step : 0), r->N, r->M, &t, &u);
                        *same = (t > TINY && !circle) == b1 && (u > TINY || (circle && t > TINY)) == b2;
                        return f >= 0.999;
                    };
                    int lo = 0, hi = 1;
                    bool same = true;
                    while (!carries(hi, &same) && same && r->As_a + r->As_b + 2 * hi * run.step < run.A) lo = hi, hi *= 2;
                    while (same && hi - lo > 1) {
                        int mid = (lo + hi) / 2;
                        if (carries(mid, &same)) hi = mid;
                        else if (same) lo = mid;
                    }
                    const int n = same ? hi : std::max(lo, 1);
                    if (b1) r->As_b += n * run.step;
                    if (b2) r->As_a += n * run.step;
                    it += n - 1;
                    continue;
                }
                if (e1 == 0 && e2 == 0 && run.tensionLaw) {
                    r->As_a += run.step;
                    if (!circle) r->As_b += run.step;
                    continue;
                }
                r->As_a = -1.0;
                break;
            }
            if (r->As_a + r->As_b < 0.001 && run.tensionLaw && (e1 > TINY || e2 > TINY)) {
                if (e1 > TINY && !circle) r->As_b += run.step;
                if (e2 > TINY || (circle && e1 > TINY)) r->As_a += run.step;
                continue;
            }
            face[0].As = r->As_a, face[1].As = r->As_b;
            double epsA = 0, epsB = 0;
            if (circle) {
                // The ring's strain: the mean of its stretched bars weighted by their distance
                // from the less stretched edge, at most the largest bar strain.
                double areas[64], depths[64];
                int layerOf[64];
                int n = Section_Check_Bars(c, 3, r->h, rInner, r->d1_b, r->d1_a, r->As_a, r->As_b, areas, depths, layerOf);
                double top = -DBL_MAX, sum = 0, weights = 0;
                for (int k = 0; k < n; ++k) {
                    if (layerOf[k] != 1) continue;
                    double e = e1 + (e2 - e1) * depths[k] / H;
                    top = std::max(top, e);
                    if (e > 0) {
                        double wk = e2 >= e1 ? depths[k] : H - depths[k];
                        sum += wk * e, weights += wk;
                    }
                }
                epsA = top;
                double used = top > TINY && weights > 0 ? std::min(sum / weights, top) : top;
                face[0].sigma = face[0].phi < 0.001 ? 0 : 0.001 * SteelLawStress(&c->steelGeneral, &c->concrete, used);
                face[1].sigma = 0;
            } else {
                const double zA = 0.01 * (r->h - r->d1_a), zB = 0.01 * r->d1_b;
                epsA = e1 + (e2 - e1) * zA / H, epsB = e1 + (e2 - e1) * zB / H;
                face[0].sigma = face[0].phi < 0.001 ? 0 : 0.001 * SteelLawStress(&c->steelLower, &c->concrete, epsA);
                face[1].sigma = face[1].phi < 0.001 ? 0 : 0.001 * SteelLawStress(&c->steelUpper, &c->concrete, epsB);
            }
            r->sigma_a = face[0].sigma, r->sigma_b = face[1].sigma;
            r->eps_1 = std::fabs(e1) < TINY ? 0 : 1000 * e1;
            r->eps_2 = std::fabs(e2) < TINY ? 0 : 1000 * e2;
            if (face[0].sigma < 0.001 && face[1].sigma < 0.001) break;
            run.Effective_Areas(e1, e2, epsA, epsB, face);
            r->Aceff_a = face[0].aceff, r->Aceff_b = face[1].aceff;
            double ds[2] = {0, 0}, raise[2] = {0, 0};
            bool ok = true;
            for (int i = 0; i < 2 && ok; ++i) ok = run.Criterion(i, face[i], e1, e2, &ds[i], &raise[i]);
            if (!ok) break;
            r->ds_a = ds[0], r->ds_b = ds[1];
            if (raise[0] > 0 || raise[1] > 0) {
                // A stress beyond the top of a table: more reinforcement whatever iterate is.
                if (raise[0] > 0) r->As_a = r->As_a < 0.001 ? run.step : r->As_a * raise[0];
                if (raise[1] > 0) r->As_b = r->As_b < 0.001 ? run.step : r->As_b * raise[1];
                if (r->symmetric && !circle) r->As_a = r->As_b = std::max(r->As_a, r->As_b);
                continue;
            }
            if (r->iterate == 0) break;
            bool raised = false;
            double* As[2] = {&r->As_a, &r->As_b};
            for (int i = 0; i < 2; ++i) {
                if (ds[i] <= 0.001) continue;
                double q;
                if (r->method == CRACK_STEEL_STRAIN) {
                    q = run.dsIn[i] > 0 ? ds[i] / run.dsIn[i] : 0;
                } else {
                    if (ds[i] < 1.0) {
                        r->As_a = -1.0;
                        break;
                    }
                    q = run.dsIn[i] / ds[i];
                }
                if (q <= 1.0000001192092896) continue;
                *As[i] = *As[i] < 0.001 ? run.step
                                        : *As[i] * Section_Check_Growth(*As[i], q, run.step, run.A, first);
                raised = true;
            }
            if (r->As_a < -0.1) break;
            if (r->symmetric && !circle && r->As_a > -0.1) r->As_a = r->As_b = std::max(r->As_a, r->As_b);
            first = false;
            if (!raised || r->iterate == 2) break;
        }
        Free_Section_Check_Context("riss", c);
    }

    if (r->min_load_kind < 2) {
        Riss_Record q;
        Reset_Riss_Record(&q);
        q.kind = r->kind >= 5 ? 0 : r->kind;
        q.layers = 2;
        q.method = r->min_method;
        q.crack_class = r->crack_class;
        q.k_mode = r->k_mode;
        q.load_kind = r->min_load_kind;
        q.bond = r->bond;
        q.k_height_only = r->k_height_only;
        q.min_fct = r->min_fct;
        q.reduce_085 = r->reduce_085;
        q.N = r->N_restraint;
        q.bar_diameters = run.dsIn;
        double covers[2] = {r->c_a, r->c_b};
        q.covers = covers;
        q.w_a = r->w_a, q.w_b = r->w_b;
        q.kzt = r->kzt;
        q.d1_0 = q.d1_2 = r->d1_a;
        q.d1_1 = q.d1_3 = circle ? r->d1_a : r->d1_b;
        q.b = run.widthMin;
        // A circle enters as the square of equal area.
        const double hq = circle ? run.hEq : r->h;
        q.h = hq;
        q.A = circle ? hq * hq : run.A;
        q.I = circle ? hq * hq * hq * hq / 12 : run.I;
        q.zs = circle ? hq / 2 : run.zs;
        q.h_total = hq;
        q.a_web = r->h / 2;
        q.norm = m;
        q.act_out = r->min_Act, q.as_out = r->min_As, q.kc_out = r->min_kc;
        q.aceff_out = r->min_Aceff, q.mcr_out = r->min_Mcr, q.sigma_out = r->min_sigma;
        Calc_Riss_Mindestbewehrung(&q);
        r->min_k_out = q.k_out, r->min_fct_out = q.fct_out;
        if (circle) {
            // The ring carries both faces' minimum reinforcement.
            double a = r->min_As[0], b = r->min_As[1];
            r->min_As[0] = a < -0.001 || b < -0.001 ? -1.0 : a + b;
            r->min_As[1] = 0;
        } else if (r->symmetric && r->min_As[0] > -0.1) {
            r->min_As[0] = r->min_As[1] = std::max(r->min_As[0], r->min_As[1]);
        }
    }
    if (r->As_a < -0.1) {
        Zero_Crack_Results(r);
        if (r->min_As[0] < -0.1) Zero_Minimum_Results(r);
        return 1;
    }
    if (r->min_As[0] < -0.1) Zero_Minimum_Results(r);
    return 0;
}
