// Creep and shrinkage of concrete after EN 1992-1-1 and DIN 1045-1.
#include "creep.h"

#include "olitext.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the whole process: shrinkage and creep take no code argument and read it on each call,
// so the code has to be set before they run.
int creepCodeType = 1;
constexpr double kFinalAge = 25550.0; // 70 years count as final

// The codes stay in literals of their own because a hex escape swallows any hex digits that
// follow: "\xBA" "ds2" joined by hand would be read as \xBAd and then s2. The arguments must be
// string literals, since the pieces are joined at compile time.
#define C_SUB(x) "\xCE\\" x "\xCE" "r"
#define C_SUP(x) "\xCE/" x "\xCE" "r"
#define C_UNDER "\xCE_"
#define C_DOT "\xCE/.\xCE" "r" // raised dot
#define C_EPS "\xBE"
#define C_BETA "\xBB"
#define C_ALPHA "\xBA"
#define C_PHI "\xDA"
#define C_DELTA "\xA3"
#define C_INF "\xEC"
#define C_PERMILLE "\x89"
#define C_GE "\xF2"

// The _en and _din columns feed the two branches of ShrinkageStrain and differ only for group R.
// alpha_as is used outside the European codes only, alpha is the exponent that shifts the loading
// age in CreepCoefficient, and s steers the European strength curve.
struct Cement_Group {
    const char* name;
    double alpha_ds1, alpha_ds2_en, alpha_ds2_din, alpha_as, alpha, s;
};
const Cement_Group kGroups[3] = {
    {"S", 3, 0.13, 0.13, 800, -1, 0.38},
    {"N", 4, 0.12, 0.12, 700, 0, 0.25},
    {"R", 6, 0.11, 0.12, 600, 1, 0.20},
};

// No number is rejected: 0 and below give S, 1 and 2 give N, 3 and above give R.
const Cement_Group& Group_Of(int cement) {
    if (cement <= 0) return kGroups[0];
    if (cement <= 2) return kGroups[1];
    return kGroups[2];
}

// Every other code type, the initial 1 included, takes the DIN 1045-1 formulas.
bool European_Code(int codeType) { return codeType == 4 || codeType == 21; }
bool European() { return European_Code(creepCodeType); }

// h0 is in mm. The pieces meet at their ends, so the factor has no jumps: 150 gives 0.925, 300
// gives 0.75, 400 gives 0.725 and 500 gives 0.70.
double Kh(double h0) {
    if (h0 <= 100) return 1.0;
    if (h0 <= 200) return 1.0 - 0.0015 * (h0 - 100);
    if (h0 <= 300) return 0.85 - 0.001 * (h0 - 200);
    if (h0 < 500) return 0.75 - 0.00025 * (h0 - 300);
    return 0.70;
}

double Beta_As(double t) { return 1.0 - std::exp(-0.2 * std::sqrt(t)); }

// The age part of a heading: a colon for a final value, else the age in hours.
void Heading(FILE* list, const char* title, double t, const char* finalSymbol, const char* ageSymbol) {
    // Callers cap the age at kFinalAge beforehand, so equality has to count as final.
    if (t >= kFinalAge)
        Write_Oli_Text(list, " " C_UNDER "%s" "\xCE" "r: %s\n", title, finalSymbol);
    else
        Write_Oli_Text(list, " " C_UNDER "%s" "\xCE" "r zum Zeitpunkt t = %.0lf h: %s\n", title, t * 24, ageSymbol);
}

// Short periods keep two decimals: 3.5 prints as 3.50 d, 28 as 28 d.
void Days(FILE* list, double d) { Write_Oli_Text(list, d < 10 ? "%.2lf d" : "%.0lf d", d); }

} // namespace

void Set_Creep_Code_Type(int codeType) { creepCodeType = codeType; }
int Get_Creep_Code_Type(void) { return creepCodeType; }

double Get_Strength_Development(int cement, double t) {
    return Get_Strength_Development_For_Code(creepCodeType, cement, t);
}

double Get_Strength_Development_For_Code(int codeType, int cement, double t) {
    // Written as a negation so that NaN also returns 0; it keeps zero out of the division and
    // negative ages out of the root below.
    if (!(t > 0)) return 0.0;
    t = std::min(t, kFinalAge);
    // The curve passes through 1.0 at 28 days whatever s is. At 7 days the root is 2, so group N
    // gives exp(-0.25) = 0.779 by the European codes and any cement exp(-0.20) = 0.819 otherwise.
    const double s = European_Code(codeType) ? Group_Of(cement).s : 0.20;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

// Returns the strain in per mille, shortening negative. Ages are in days, h0 in mm, strengths in
// N/mm². Outside the European codes fck has no influence and nothing is written to list.
double ShrinkageStrain(double RH, int cement, double h0, double ts, double t, double fcm,
                       double fck, FILE* list) {
    const Cement_Group& g = Group_Of(cement);
    t = std::min(t, kFinalAge);
    // ts is capped at t, so a section whose drying has not begun gets dt = 0 and no drying part,
    // never a negative period.
    const double dt = t - std::min(ts, t);
    const double beta_as = Beta_As(t);
    double eps_cas = 0, eps_cds = 0;
    if (European()) {
        // A plain strain, not per mille: fck 20 gives 25e-6, printed as 0.025. Below fck 10 it
        // turns negative and the threshold in the total drops it.
        const double eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;
        eps_cas = eps_ca_inf * beta_as;
        const double beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3));
        // beta_RH is already contained here, so it must not be applied again below; the other
        // branch keeps it as a separate factor.
        const double eps_cd0 = 0.85 * (220.0 + 110.0 * g.alpha_ds1) * std::exp(-g.alpha_ds2_en * fcm / 10.0) * 1e-6 * beta_RH;
        const double beta_ds = dt > 0 ? dt / (dt + 0.04 * std::pow(h0, 1.5)) : 0.0;
        const double kh = Kh(h0);
        // With h0 = 0 the time factor would be 1 and kh 1, that is full drying; the check leaves
        // only the autogenous part.
        if (h0 >= 0.001) eps_cds = eps_cd0 * beta_ds * kh;
        // Each part counts only above 1e-6, which also removes negative ones. The listing shows
        // the parts before this cut, so they need not add up exactly to the printed total.
        const double total = -1000.0 * ((eps_cas > 1e-6 ? eps_cas : 0) + (eps_cds > 1e-6 ? eps_cds : 0));
        if (list) {
            Heading(list, "Schwindma\xE1", t, C_EPS C_SUB("cs"), C_EPS C_SUB("cs,t"));
            Write_Oli_Text(list, " " C_EPS C_SUB("cs") " = -(" C_EPS C_SUB("cas") " + " C_EPS C_SUB("cds") ") = %.3lf" C_PERMILLE ", wobei\n", total);
            Write_Oli_Text(list, " autogenes Schwinden: " C_EPS C_SUB("cas") " = " C_EPS C_SUB("cas,0") C_DOT C_BETA C_SUB("as") " = %.3lf" C_PERMILLE
                           ", " C_EPS C_SUB("cas,0") " = 2.5" C_DOT "(f" C_SUB("ck") " - 10) = %.3lf" C_PERMILLE ", " C_BETA C_SUB("as") " = 1 - e" C_SUP("-0.2 t^0.5") " = %.3lf\n",
                           eps_cas * 1000, eps_ca_inf * 1000, beta_as);
            Write_Oli_Text(list, " Trocknungsschwinden: " C_EPS C_SUB("cds") " = " C_EPS C_SUB("cds,0") C_DOT C_BETA C_SUB("ds") C_DOT "k" C_SUB("h") " = %.3lf" C_PERMILLE
                           ", " C_EPS C_SUB("cds,0") " = 0.85" C_DOT "((220 + 110" C_DOT C_ALPHA C_SUB("ds1") ")" C_DOT "e" C_SUP("-" C_ALPHA "ds2 fcm/10") ")" C_DOT C_BETA C_SUB("RH") " = %.3lf" C_PERMILLE "\n",
                           eps_cds * 1000, eps_cd0 * 1000);
            Write_Oli_Text(list, " k" C_SUB("h") " = %.2lf f" "\x81" "r h" C_SUB("0") " = %.1lf cm, " C_ALPHA C_SUB("ds1") " = %.1lf, " C_ALPHA C_SUB("ds2") " = %.2lf f" "\x81" "r Zementgruppe %s\n",
                           kh, h0 / 10.0, g.alpha_ds1, g.alpha_ds2_en, g.name);
            Write_Oli_Text(list, " " C_BETA C_SUB("RH") " = 1.55" C_DOT "(1 - (RH/100)" C_SUP("3") ") = %.3lf f" "\x81" "r RH = %.0lf%%, " C_BETA C_SUB("ds") " = " C_DELTA "t/(" C_DELTA "t + 0.04" C_DOT "(h" C_SUB("0") C_SUP("3") ")" C_SUP("1/2") ") = %.3lf mit " C_DELTA "t = t - t" C_SUB("s") " = ",
                           beta_RH, RH, beta_ds);
            Days(list, dt);
            Write_Oli_Text(list, "\n");
        }
        return total;
    }
    if (fcm > 0.001) eps_cas = g.alpha_as * std::pow(fcm / (60.0 + fcm), 2.5) * 1e-6 * beta_as;
    const double eps_cd0 = (220.0 + 110.0 * g.alpha_ds1) * 1e-6 * std::exp(-g.alpha_ds2_din * fcm / 10.0);
    double beta_RH = 0.25;
    if (fcm > 0.001) {
        const double beta_s1 = std::min(std::pow(35.0 / fcm, 0.1), 1.0);
        if (RH < 99.0 * beta_s1) beta_RH = 1.55 * (1.0 - std::pow(RH / 100.0, 3));
    }
    const double beta_ds = dt > 0 ? std::sqrt(dt / (dt + 350.0 * (h0 / 100.0) * (h0 / 100.0))) : 0.0;
    eps_cds = eps_cd0 * beta_RH * beta_ds;
    return -1000.0 * ((eps_cas > 1e-6 ? eps_cas : 0) + (eps_cds > 1e-6 ? eps_cds : 0));
}

// Unlike ShrinkageStrain, which still returns the autogenous part, a section without a notional
// size gets no shrinkage at all. NaN is caught as well.
double Shrinkage_For_Section(double RH, int cement, double h0, double ts, double t, double fcm,
                             double fck, FILE* list) {
    if (!(h0 > 0.001)) return 0.0;
    return ShrinkageStrain(RH, cement, h0, ts, t, fcm, fck, list);
}

double CreepCoefficient(double RH, int cement, double h0, double t0, double t, double fcm,
                        FILE* list) {
    if (!(h0 > 0.001) || !(fcm > 0.001)) return 0.0;
    const Cement_Group& g = Group_Of(cement);
    // With t0 capped at the age considered, loading at or after it gives dt = 0 and a coefficient
    // of 0.
    const double tt = std::min(t, kFinalAge), t00 = std::min(t0, tt), dt = tt - t00;
    double a1 = 1, a2 = 1, a3 = 1;
    // The European codes apply the strength factors from fcm 35 upwards, where they start at 1;
    // the other codes apply them below 35 too, where they exceed 1 and raise the result.
    if (!(European() && fcm < 35.0)) {
        a1 = std::pow(35.0 / fcm, 0.7);
        a2 = std::pow(35.0 / fcm, 0.2);
        a3 = std::pow(35.0 / fcm, 0.5);
    }
    const double beta_fcm = 16.76 / std::sqrt(fcm);
    // cbrt(h0/1000) equals 0.1 times the cube root of h0 in mm. RH 50 and h0 125 give 1 + 0.5/0.5
    // = 2 when both factors are 1.
    const double phi_RH = (1.0 + (1.0 - RH / 100.0) * a1 / std::cbrt(h0 / 1000.0)) * a2;
    // Loading at 28 days counts as about 24.2 days for S, 28 for N and 32.5 for R. The floor of
    // 0.5 days also covers t0 = 0.
    const double t0eff = std::max(t00 * std::pow(9.0 / (2.0 + std::pow(t00, 1.2)) + 1.0, g.alpha), 0.5);
    const double beta_t0 = 1.0 / (0.1 + std::pow(t0eff, 0.2));
    // RH 80 and h0 200 with a3 = 1 give 1.5 * 1.48 * 200 + 250, about 694, well under the cap of
    // 1500 that thick sections reach.
    const double beta_H = std::min(1.5 * (1.0 + std::pow(0.012 * RH, 18)) * h0 + 250.0 * a3, 1500.0 * a3);
    const double beta_c = dt > 0 ? std::pow(dt / (beta_H + dt), 0.3) : 0.0;
    const double phi0 = phi_RH * beta_fcm * beta_t0;
    const double phi = phi0 * beta_c;
    if (list) {
        Heading(list, "Kriechzahl", tt, C_PHI "(" C_INF ",t" C_SUB("0") ")", C_PHI "(t,t" C_SUB("0") ")");
        Write_Oli_Text(list, " " C_PHI " = " C_PHI C_SUB("0") C_DOT C_BETA C_SUB("c") " = %.3lf, " C_PHI C_SUB("0") " = " C_PHI C_SUB("RH") C_DOT C_BETA "(f" C_SUB("cm") ")" C_DOT C_BETA "(t" C_SUB("0") ") = %.3lf, "
                       C_PHI C_SUB("RH") " = (1 + (1 - RH/100)/(0.1" C_DOT "h" C_SUB("0") "/100)" C_SUP("1/3") C_DOT C_ALPHA C_SUB("1") ")" C_DOT C_ALPHA C_SUB("2") " = %.3lf\n",
                       phi, phi0, phi_RH);
        Write_Oli_Text(list, " " C_BETA "(f" C_SUB("cm") ") = 16.76/f" C_SUB("cm") C_SUP("1/2") " = %.3lf, " C_BETA "(t" C_SUB("0") ") = 1/(0.1 + t" C_SUB("0,eff") C_SUP("0.2") ") = %.3lf, t" C_SUB("0,eff") " = t" C_SUB("0") C_DOT "(9/(2 + t" C_SUB("0") C_SUP("1.2") ") + 1)" C_SUP(C_ALPHA) " = %.1lf d " C_GE " 0.5 d\n",
                       beta_fcm, beta_t0, t0eff);
        Write_Oli_Text(list, " " C_ALPHA " = %.0lf f" "\x81" "r Zementgruppe %s, " C_ALPHA C_SUB("1") " = %.2lf, " C_ALPHA C_SUB("2") " = %.2lf\n", g.alpha, g.name, a1, a2);
        Write_Oli_Text(list, " " C_BETA C_SUB("c") " = (" C_DELTA "t/(" C_BETA C_SUB("H") " + " C_DELTA "t))" C_SUP("0.3") " = %.3lf mit " C_DELTA "t = t - t" C_SUB("0") " = ", beta_c);
        Days(list, dt);
        Write_Oli_Text(list, ", " C_BETA C_SUB("H") " = 150" C_DOT "(1 + (1.2" C_DOT "RH/100)" C_SUP("18") ")" C_DOT "h" C_SUB("0") "/100 + 250" C_DOT C_ALPHA C_SUB("3") " = %.0lf " "\xF3" " 1500" C_DOT C_ALPHA C_SUB("3") ", " C_ALPHA C_SUB("3") " = %.2lf\n",
                       beta_H, a3);
    }
    return phi;
}
