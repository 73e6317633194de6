// Minimum reinforcement for crack control.
#include "riss.h"

#include "ctools.h"
#include "nadec2.h"
#include "nadmode.h"
#include "stbmat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Computes, layer by layer, the reinforcement area that keeps cracks within a given width when the
// concrete first cracks. Calc_Riss_Mindestbewehrung checks the record, picks the code family and
// hands over to one method function. That function writes fct_out, k_out and the intermediate
// arrays straight into the record, but leaves tension areas and steel ratios in a Results buffer.
// The entry point then multiplies the two into as_out. A diameter that a table cannot serve
// travels the same way as the negative ratio -6 and ends up as an error code in as_out[0].
enum Family { OLD_CODE, NATIONAL, AUSTRIAN, EUROCODE };

// Ratios below this count as zero, which also keeps rounding noise from being read as a negative
// error code.
const double TINY = 1.1920928955078125e-07; // 2^-23

// The order of the tests settles sets with several flags: newerCode 0 wins over everything, and
// either EN 1992 flag wins over the Austrian one.
Family Code_Family(const Material_Set* set) {
    if (set->newerCode == 0) return OLD_CODE;
    if (set->en1992_1_1 || set->en1992_2) return EUROCODE;
    if (set->austrianCode) return AUSTRIAN;
    return NATIONAL;
}

// Cube strength of the concrete class (methods 2 and 3, old code and ÖNORM).
double Class_Strength(const Riss_Record* r, Family family) {
    // Both tables start at class index 5. Index 7 gives 25 for normal and 22 for lightweight
    // concrete.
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
    // The counterpart of Least_Tensile_Strength for methods that derive the tensile strength from
    // the class. The floor of 35 applies when kzt does not reduce the strength; a class of 20 is
    // then calculated as 35.
    if (family != AUSTRIAN && r->min_fct && r->kzt > 0.999) fc = std::max(fc, 35.0);
    return fc;
}

// Inputs of one layer, with the units of the record: phi and w in mm, c and d1 in cm.
struct Layer {
    double phi, c, w, d1, Es, fyk;
};

// Collects what belongs to layer i, which must lie in 0..3. Without a diameter array phi stays 0,
// and the method loops take that as a layer without bars and skip it.
Layer Layer_Input(const Riss_Record* r, int i) {
    Layer l{};
    if (r->bar_diameters) l.phi = r->bar_diameters[i];
    if (r->covers) l.c = r->covers[i];
    l.w = i % 2 == 0 ? r->w_a : r->w_b;
    // The record stores these four in the order 1, 0, 3, 2, so they are put in layer order by
    // name.
    const double d1[4] = {r->d1_0, r->d1_1, r->d1_2, r->d1_3};
    l.d1 = d1[i];
    // The top layers take the second steel for kinds 5 to 7, and fall back to the first when the
    // set holds a single one.
    int steel = (r->kind >= 5 && r->kind <= 7 && i % 2 == 1 && r->norm->steelCount > 1) ? 1 : 0;
    l.Es = r->norm->steels[steel].Es;
    l.fyk = r->norm->steels[steel].fyk;
    return l;
}

// Old-code limit diameters by row (stresses 500 ... 160).
const double OLD_SIGMA[8] = {500, 450, 400, 350, 280, 240, 200, 160};
// Leading zeros mark stresses the row does not offer; the strict comparison in Old_Code_Stress
// steps over the empty intervals between them. The 36.01 closes row 0 just above 36, so that a 36
// mm bar still gets 200 instead of -6.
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
            // Row 1 at phi 10 lies between 8 (350) and 12 (280) and gives 315.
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
    // Stops at the first entry above phi, so the repeated 40s at the row end do not form an
    // interval. Row 0 at phi 18 lies between 16 (280) and 20 (240) and gives 260.
    int c = 1;
    while (c < 11 && !(e[c] > phi)) ++c;
    // A phi that is not a number passes both range tests and runs the loop to its end; it is
    // turned away here.
    if (!(e[c] > phi)) return 0;
    Interpolate_Linear(e[c - 1], EN_SIGMA[c - 1], e[c], EN_SIGMA[c], phi, sigma);
    return 1;
}

// sigma_s of Table 7.2N for the crack width w (mm) and phi*; -6 outside the table.
double En_Table_Stress(double w, double phi) {
    double v = 100.0 * w;
    v = std::clamp(v, 10.0, 40.0);
    // Snaps v onto a row, because the choice of a below compares for exact equality and 100 * w
    // may carry a rounding error.
    for (double rv : EN_W)
        if (std::fabs(v - rv) < 0.01) v = rv;
    // The rows descend, so b is the first row not above v and a is the next wider one. For w =
    // 0.25 and phi 16 the rows 30 and 20 give 240 and 200, hence 220.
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
    // n is the number of breakpoints in use; phi must ascend, since Column_Value searches upward.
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
    // Needs no bound on c: phi is known to lie below the last breakpoint. In AUSTRIAN_15 a phi of
    // 9 lies between 0.40 and 0.44 and gives 0.42.
    int c = 1;
    while (phi > col.phi[c]) ++c;
    Interpolate_Linear(col.phi[c - 1], col.p[c - 1], col.phi[c], col.p[c], phi, p);
    return true;
}

// Height factor of the effective tension area from r = h/d1 (2h/d1 in tension).
double Effective_Height_Factor(const Riss_Record* r, double d1) {
    // Keeps a missing edge distance from dividing.
    if (d1 <= 0.001) return 2.5;
    // The three branches meet at 2.5 and 5.0 without a jump. For h = 60 and d1 = 5, bending gives
    // q = 12 and a factor of 2.6, tension q = 24 and 3.2.
    double q = (r->load_kind == 1 ? 2.0 : 1.0) * r->h / d1;
    if (q <= 10) return 0.25 * q;
    if (q <= 60) return 2.5 + 0.05 * (q - 10);
    return 5.0;
}

// Height of the tension zone, concrete stress at the kc point and kc (national and Eurocode).
struct Zone {
    // x is measured from the tension edge in cm, sigc is in N/mm², act is the tension area in cm².
    double x, sigc, kc, act;
};

// Assumes a straight stress line with fct at the edge and sigN at the centroid, which lies e away
// from that edge; a is the distance from the same edge to the point where sigc is read.
Zone Tension_Zone(const Riss_Record* r, double fct, double sigN, double e, double a) {
    Zone z{};
    // Where the axial stress alone reaches fct the line has no zero inside the section, so the
    // full height counts. The branch also avoids dividing by zero.
    z.x = sigN >= fct ? r->h_total : e * fct / (fct - sigN);
    z.x = std::min(z.x, r->h);
    z.sigc = fct - (fct - sigN) * a / e;
    if (r->load_kind == 0) {
        // Tension at the kc point raises kc and compression lowers it. With sigc = 0 kc is 0.4;
        // with sigc = fct it becomes 0.4 * (1 + 1.5) = 1.0.
        double k1 = z.sigc < 0 ? 1.5 * r->h / std::min(r->h, 100.0) : 2.0 / 3.0;
        z.kc = 0.4 * (1 + z.sigc / (k1 * fct));
    } else {
        z.kc = 1.0;
    }
    z.kc = std::min(z.kc, 1.0);
    z.act = r->b * z.x;
    // With the whole section in tension, each face is given half of the area.
    if (sigN > fct - 0.001) z.act *= 0.5;
    return z;
}

// Starts at zero, so a layer that a method skips comes out with no area and no reinforcement.
struct Results {
    double ratio[4] = {0, 0, 0, 0};
    double act[4] = {0, 0, 0, 0};
};

// Leaves as_out alone; the error paths write its first element themselves.
void Zero_Arrays(Riss_Record* r, int n) {
    for (int i = 0; i < n; ++i) {
        r->act_out[i] = r->kc_out[i] = r->aceff_out[i] = r->mcr_out[i] = r->sigma_out[i] = 0;
    }
    r->fct_out = r->k_out = 0;
}

// Gets the ratio from a closed power law, without a table or an iteration. kc_out carries the
// factor f here, and fct_out carries W.
void Bond_Power_Method(Riss_Record* r, double fc, int n, Results* out) {
    bool good = r->bond == 0;
    // Both bond cases add up to s = 2, so the outer exponent below is one half and the bond
    // changes the influence of w * Es through t1.
    double t1 = good ? 1.12 : 1.02, t2 = good ? 0.88 : 0.98, s = t1 + t2;
    double C = std::pow(fc + 5, 2.0 / 3.0);
    // The height formula reaches 0.65 at 100 cm, where the constant takes over; h = 50 gives 0.75.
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
        // Width and modulus stand in a denominator, so a layer lacking either is passed over and
        // keeps ratio 0.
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
    // Meets both limits without a jump: x = 50 gives 0.72.
    return 0.8 - 0.004 * (x - 30);
}

// Solves a quadratic equation for the steel ratio of each layer, with B and C as the coefficients
// common to the layers. The old code additionally caps the steel stress.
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
        // Placed after act and kc_out are set, so a layer without a crack width still reports its
        // area and factor, with zero reinforcement.
        if (l.w <= 0 || l.Es <= 0) continue;
        // For a positive k both B and C are negative, so C adds to B * B and the larger root below
        // is positive.
        double D = B * B - hc * r->b * l.phi * C * l.w * l.Es / (r->b * r->h);
        if (D < 0) continue;
        double ratio = 0.85 * (std::sqrt(D) - B) / (l.w * l.Es);
        // Limits the steel stress t * fct / ratio to 0.8 * fyk by raising the ratio. With t = 0.5,
        // fct = 2 and fyk = 500 the ratio is at least 1 / 400 = 0.0025.
        if (family == OLD_CODE && ratio > TINY && 0.8 * l.fyk / t < fct / ratio)
            ratio = t * fct / (0.8 * l.fyk);
        out->ratio[i] = ratio;
    }
    r->fct_out = fct;
    r->k_out = k;
}

// Reads the ratio in percent from the two width columns at a reduced diameter, then scales it by
// kzt and k. kc_out reports the height divisor g here, not a kc value.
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
        // The column choice below tests v for exactly 15 or 30, so near values are snapped first.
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
        // A concrete strength above 30 enlarges the table diameter and so raises the ratio; fc =
        // 40 turns phi 12 into 16.
        if (fc > 30) phi *= fc / 30;
        double p15 = 0, p30 = 0, p;
        // A column is looked up just when its width is needed. A reduced diameter of 28 therefore
        // passes at w = 0.30, although the 0.15 column ends at 24.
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

// Turns phi into an equivalent table diameter, reads the permitted steel stress from the row of
// the crack class and divides the cracking stress by it. The record's k settings are not used;
// k_out is a fixed value.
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
        // Weak concrete counts as a thicker bar: for fc = 20, B23 is 7.37 and phi 10 becomes 11.4.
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

// Raises fct to the floor of the code when min_fct asks for it and kzt does not reduce the
// strength.
double Least_Tensile_Strength(const Riss_Record* r, double fct) {
    const Concrete_Material& c = r->norm->concretes[0];
    if (r->min_fct && r->kzt > 0.999)
        fct = std::max(fct, Get_Code_Factor(r->norm->newerCode, c.lightweight));
    return fct;
}

// Works from the tension zone of each face. The limit-diameter branch goes through a steel stress,
// the direct branch solves for the steel area itself; both end as a ratio to the tension area.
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
    // The factor 10 turns kN/cm² into N/mm²: 300 kN on 3000 cm² is 1.0.
    double sigN = 10 * r->N / r->A;
    // Under pure tension the concrete cannot be stressed beyond the axial stress present.
    // Afterwards sigN is at least fct, so Tension_Zone takes the full height and halves the area.
    if (r->load_kind == 1) fct = std::min(fct, sigN);
    int mode = Get_NAD_Mode();
    for (int i = 0; i < n; ++i) {
        Layer l = Layer_Input(r, i);
        if (l.phi < 0.001) continue;
        bool faceB = i % 2;
        double e = faceB ? r->zs : r->h_total - r->zs;
        double a = faceB ? r->a_web : r->h_total - r->a_web;
        Zone z = Tension_Zone(r, fct, sigN, e, a);
        double F = Effective_Height_Factor(r, l.d1);
        double aceff = 0, ratio = 0;
        if (r->method == RISS_LIMIT_DIAMETER) {
            double phis = l.phi * 3.0 / fct;
            if (r->b * l.d1 > 0.001) {
                double hc = F * l.d1;
                // The effective height may not exceed half of the tension zone.
                if (z.x > 0.002 && hc > z.x / 2) hc = z.x / 2;
                aceff = r->b * hc;
            }
            // With phis put in, the 3.0 cancels and the squared stress is 6 * fct * Es * w / phi.
            // For Es = 200000, w = 0.3 and phis = 16 the result is about 260.
            double sigma = std::sqrt(18 * l.Es * l.w / phis);
            ratio = z.kc * k * fct / sigma;
            // Compares steel areas, hence the multiplication and later division by act. With fct
            // 3, k 0.8, act 1500, aceff 500, sigma 250 and fyk 500, the areas are 14.4 against the
            // larger of 7.2 and 6, so 7.2 cm² remain.
            if (mode == 0 && r->load_kind == 1 && z.act > 0)
                ratio = std::min(ratio * z.act,
                                 std::max(k * fct * z.act / l.fyk, fct * aceff / sigma)) / z.act;
        } else {
            double hc = F * l.d1;
            if (z.x > 0.002 && hc > z.x / 2) hc = z.x / 2;
            aceff = r->b * hc;
            if (r->load_kind == 0) aceff = std::min(aceff, z.act / 2);
            double Fk = k * fct * z.kc * z.act;
            // Capping Fc at Fk keeps the bracket in D at 0.4 * Fk or more for a positive force.
            double Fc = std::min(fct * aceff, Fk);
            double D = l.phi * (1 / 3.6) * Fc * (Fk - 0.6 * Fc) / (l.w * fct * l.Es);
            double As = D > 0 ? std::sqrt(D) : 0;
            ratio = z.act > 0 ? As / z.act : 0;
        }
        if (mode == 0 && r->reduce_085) ratio *= 0.85;
        // Strong compression can make kc, and with it the ratio, negative; without this the caller
        // would read it as an error code.
        if (ratio < TINY) ratio = 0;
        out->ratio[i] = ratio;
        out->act[i] = z.act;
        r->kc_out[i] = z.kc;
        r->aceff_out[i] = aceff;
    }
    r->fct_out = fct;
    r->k_out = k;
}

// Follows the same path as National_Method, but an annex with a nonzero annex_kind switches k, the
// effective height, the steel stress and the bond factors. It also reports the cracking moment and
// the steel stress.
void Eurocode_Method(Riss_Record* r, int n, Results* out) {
    const Concrete_Material& conc = r->norm->concretes[0];
    const NadEc2Params* annex = r->norm->annex;
    bool german = annex && annex->annex_kind != 0;
    double fct = Least_Tensile_Strength(r, r->kzt * conc.fctm);
    double k;
    if (!german) {
        // Without such an annex k_mode 0 and 1 both take k from the height: h = 50 gives 0.86.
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
        double e = faceB ? r->zs : r->h_total - r->zs;
        double a = faceB ? r->a_web : r->h_total - r->a_web;
        Zone z = Tension_Zone(r, fct, sigN, e, a);
        // The moment that brings the edge to fct, negative for the top face. Stress times cm³
        // becomes kNm with the factor 0.001 applied at the end: 2.9 * 60000 gives 174 kNm.
        double M = (fct - sigN) * r->I / e;
        if (faceB) M = -M;
        // A face that gets no tension at the kc point, or no cracking moment of its own sign,
        // needs nothing and keeps its zeros.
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
                // When the bars lie deeper than L, the height grows again to half the tension
                // zone. In bending with x = 12 and d1 = 5, L is 4 and hc becomes 6.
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
                    // Compares the cracking force with the effective area; at R = 5 the table
                    // diameter is halved.
                    double R = k * z.kc * z.act / aceff;
                    if (R >= 2.5) phis *= 2.5 / R;
                }
                sigma = En_Table_Stress(l.w, phis);
            } else {
                sigma = std::sqrt(0.174 * l.Es * 100 * l.w / phis);
            }
            if (sigma < 0) {
                // Passes the table's -6 on as the ratio instead of dividing by it.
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
            // A positive S makes p negative, so subtracting p adds to the root and the denominator
            // stays above zero. Otherwise the ratio stays 0.
            if (S > 0 && p * p + q >= 0 && z.act > 0)
                ratio = 0.02 / ((std::sqrt(p * p + q) - p) * z.act);
        }
        // Applied to positive ratios alone, so that the code -6 is not scaled.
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
    // Layer_Input and Results hold four entries; a higher count would run past them.
    if (r->layers > 4) return false;
    if (r->layers >= 1 && (!r->act_out || !r->as_out || !r->kc_out || !r->aceff_out ||
                           !r->mcr_out || !r->sigma_out))
        return false;
    return true;
}

} // namespace

Riss_Record* Reset_Riss_Record(Riss_Record* record) {
    *record = Riss_Record{};
    return record;
}

int Calc_Riss_Mindestbewehrung(Riss_Record* r) {
    if (!Usable(r)) {
        // The error code goes into the first layer, so it is written just when the caller has one.
        if (r && r->as_out && r->layers >= 1) r->as_out[0] = -1.0;
        return 0;
    }
    int n = std::max(r->layers, 0);
    // An unknown method returns before any output is touched.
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
    // Written as negated comparisons so that a value that is not a number fails too.
    if (!(r->A > 0) || !(r->b > 0) || !(r->h > 0) || !(r->kzt > 0) || !std::isfinite(r->N) ||
        ((family == NATIONAL || family == EUROCODE || family == AUSTRIAN) && !(c.fctm > 0)) ||
        (family == EUROCODE && r->method == RISS_DIRECT && !(c.Ecm > 0))) {
        Zero_Arrays(r, n);
        if (n > 0) r->as_out[0] = -1.0;
        return 1;
    }
    // The methods skip layers with continue, so old values must be cleared beforehand.
    for (int i = 0; i < n; ++i) r->act_out[i] = r->kc_out[i] = r->aceff_out[i] = r->mcr_out[i] =
        r->sigma_out[i] = 0;
    Results res;
    // Methods 3 and 2 run for every code family. Below them the family decides, and the old code
    // and ÖNORM treat method 4 like method 1.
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
        // The first failing layer ends the loop. Its code replaces the area of layer 0 even if
        // that one was already found, so as_out[0] must be tested before the other elements are
        // used.
        if (res.ratio[i] < -TINY) {
            r->as_out[0] = res.ratio[i];
            return 1;
        }
        r->act_out[i] = res.act[i];
        r->as_out[i] = res.act[i] > 0.001 ? res.act[i] * res.ratio[i] : 0;
    }
    return 1;
}
