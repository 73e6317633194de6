// Allowable-stress check of timber members to DIN 1052 (1988).
#include "vemoextr/members/timberdin.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqbshape.h"
#include "vemoextr/members/stmcheck.h"

#include <algorithm>
#include <cmath>

namespace {


// Indexed by the timber type. The last name has no row in ALLOWED, so Timber_Allowable_Stresses
// treats that type as unknown.
const char* const TYPES[16] = {"NH S7",    "NH S10",   "NH S13",   "NH MS7",   "NH MS10",  "NH MS13",
                               "NH MS17",  "BSH BS11", "BSH BS14", "BSH BS16", "BSH BS18", "LH Gr. A",
                               "LH Gr. B", "LH Gr. C", "Kerto",    "frei"};
const char* const MOISTURE[3] = {"trocken", "allseitig bewittert", "dauernd durchfeuchtet"};

// sigma_D, sigma_Z, sigma_B, tau_Q, tau_T, m of the state "trocken".
const double ALLOWED[15][6] = {
    {6, 0.001, 7, 0.9, 0.001, 2},  {8.5, 7, 10, 0.9, 1, 2},      {11, 9, 13, 0.9, 1, 2},
    {6, 4, 7, 0.9, 0.001, 2},      {8.5, 7, 10, 0.9, 1, 2},      {11, 10, 15, 1, 1, 2},
    {12, 12, 17, 1, 1, 2},         {8.5, 8.5, 11, 1.2, 1.6, 2},  {11, 10.5, 14, 1.2, 1.6, 2},
    {11.5, 11, 16, 1.3, 1.6, 2},   {13, 13, 18, 1.3, 1.6, 2},    {10, 10, 11, 1, 1.6, 1},
    {13, 10, 17, 1.4, 1.6, 1},     {20, 15, 25, 2, 2, 1},        {20, 15, 25, 2, 2, 1},
};

const char SIGMA[] = "\xCC";
const char TAU[] = "\xD6";
const char OMEGA[] = "\xD0";
const char GAMMA[] = "\xC0";
const char ARROW[] = "\x88";
const char AXIS_1[] = "\xC1";
const char AXIS_2[] = "\xD3";

// Stress from a moment and a section modulus of either sign. The sign of the moment survives and
// the caller adds the sign of the fibre; a missing modulus gives 0 instead of a division by zero.
double over(double a, double w) {
    return w != 0.0 ? a / std::fabs(w) : 0.0;
}

void section_values(const Timber_Member* m, const Timber_Options* o, double* v) {
    Thin_Wall_Section_Values(m->sectionType, o->dims, v, SHAPE_VALUES_10);
}

// One ratio "stress/allowable = ratio" of the ratio line.
void ratio(FILE* f, bool& first, const char* fmt, double s, double zul) {
    // The format must take a separator, two symbols and three numbers, in this order. The flag
    // first suppresses the separator before the first ratio and is cleared for the next one.
    std::fprintf(f, fmt, first ? "" : ",  ", SIGMA, SIGMA, s, zul, zul != 0.0 ? s / zul : 0.0);
    first = false;
}

} // namespace

extern "C" {

const char* Timber_Type_Name(int32_t type) {
    return type >= 0 && type < 16 ? TYPES[type] : "?????";
}

const char* Timber_Moisture_Name(int32_t state) {
    return state >= 0 && state < 3 ? MOISTURE[state] : "?????";
}

// The table holds dry values, which the moisture state scales: type 1 allows 10 in bending when
// dry, 8.33 in state 1 and 6.67 in state 2. Type 13 keeps its full values in each state.
int Timber_Allowable_Stresses(int32_t type, int32_t moisture, double* out) {
    const bool known = type >= 0 && type <= 14;
    double factor = 1.0;
    if (type != 13) {
        if (moisture == 1) factor = 5.0 / 6.0;
        else if (moisture == 2) factor = 2.0 / 3.0;
    }
    // An unknown type gets tiny stresses instead of zero, so later divisions stay finite and the
    // utilisation becomes very large. The exponent m is no stress and is therefore not scaled.
    for (int i = 0; i < 5; ++i) out[i] = (known ? ALLOWED[type][i] : 0.001) * factor;
    out[5] = known ? ALLOWED[type][5] : 1.0;
    return known ? 1 : 0;
}

// Finds the U by which both utilisations must be divided to lie on the interaction curve. A
// negligible part or an exponent near 1 makes the sum exact or close enough.
double Timber_Shear_Torsion_Interaction(double UT, double UQ, double m) {
    if (UT < 0.0001 || UQ < 0.0001 || m < 1.0001) return UT + UQ;
    // For m = 2 the condition becomes U² - UT·U - UQ² = 0, solved directly: UT = 0.3 and UQ = 0.4
    // give (0.3 + 0.854) / 2 = 0.577.
    if (std::fabs(m - 2.0) < 0.0001) return (UT + std::sqrt(UT * UT + 4.0 * UQ * UQ)) / 2.0;
    const double UQm = std::pow(UQ, m);
    // Upper limit of the root, kept in case the iteration fails. The sum satisfies the condition
    // for m > 1; if U = 1 satisfies it too, the limit can drop to 1.
    double bound = UT + UQm <= 1.0 ? std::min(UT + UQ, 1.0) : UT + UQ;
    // Newton start at or below the root, since one term alone already reaches 1 there.
    double U = std::max(UT, UQ);
    for (int step = 0; step < 50; ++step) {
        // The condition multiplied by U^m, which removes the fractions; fp is its derivative. The
        // loop ends once the next step would be smaller than 0.0001.
        const double f = std::pow(U, m - 1.0) * (U - UT) - UQm;
        const double fp = std::pow(U, m - 2.0) * (m * U + (1.0 - m) * UT);
        if (std::fabs(f) < 0.0001 * std::fabs(fp)) return U;
        // An iterate that fulfils the condition lies on or above the root and so tightens the
        // upper limit.
        if (UT / U + std::pow(UQ / U, m) <= 1.0) bound = std::min(bound, U);
        if (fp == 0.0) break;
        U -= f / fp;
        if (!(U > 0.0)) break;
    }
    // Reached without convergence: the result is then too high rather than too low.
    return bound;
}

// Forms the stresses from the forces, compares them with the allowable values and fills out before
// any text is written, so the results do not depend on an open detail list. Tension is positive.
// Without biaxial bending V1, T and M2 do not enter.
int32_t Timber_Stress_Check(const double* fo, const Timber_Member* member, const Timber_Options* o, double K,
                            Timber_Stress_Result* out, int biaxial, int32_t flags) {
    if (!fo || !member || !o || !out) return 0;
    *out = Timber_Stress_Result{};
    const double N = fo[0], V1 = fo[1], V2 = fo[2], T = fo[3], M1 = fo[4], M2 = fo[5];
    double v[SHAPE_VALUES_10];
    section_values(member, o, v);

    // 1. Switches and the omega method.
    const bool bending = o->bending != 0.0f && !(flags & TIMBER_NO_NORMAL);
    bool shear = o->shear != 0.0f && !(flags & TIMBER_NO_SHEAR);
    // Torsion has no switch of its own in the options: it follows the shear switch, and only the
    // flags separate the two.
    bool torsion = o->shear != 0.0f && !(flags & TIMBER_NO_TORSION);
    const bool omega = o->omegaSwitch != 0.0f && N <= 0.0 && !(flags & TIMBER_NO_OMEGA);
    // The omega method enlarges a compressive force, with a factor of at least 1. The enlarged
    // force feeds the utilisation, while smax and smin below use the true N.
    const double Nw = omega ? N * std::max(1.0, double(o->omega)) : N;
    // Forces in kN and areas in cm² give MN/m² by the factor 10: -60 kN on 200 cm² is -3.0.
    // Moments in kNm over moduli in cm³ need the factor 1000.
    const double sN = v[SHAPE_A] != 0.0 ? 10.0 * N / v[SHAPE_A] : 0.0;
    const double sNw = v[SHAPE_A] != 0.0 ? 10.0 * Nw / v[SHAPE_A] : 0.0;

    // 2. Allowable stresses.
    double z[6];
    Timber_Allowable_Stresses(member->timberType, member->moisture, z);
    // K scales the five stresses and leaves out the exponent m at index 5.
    for (int i = 0; i < 5; ++i) z[i] *= K;
    const double zD = z[0], zZ = z[1], zB = z[2], zQ = z[3], zT = z[4], m = z[5];

    // 3./4. Stresses.
    int32_t result = 0;
    // In the biaxial case s1 is the larger value. Otherwise s1 belongs to the -z fibre and may be
    // the smaller one, so code using the pair must not rely on their order.
    double s1, s2;   // the two extreme bending values
    double tauQ = 0.0, tauT = 0.0;
    bool haveQ = false, haveT = false;
    if (biaxial) {
        haveT = v[SHAPE_WT] != 0.0;
        tauT = haveT ? 1000.0 * std::fabs(T) / v[SHAPE_WT] : 0.0;
        haveQ = v[SHAPE_A] > 0.0;
        // Resultant shear force with the peak factor 1.5 of a rectangle: V1 = 3 kN and V2 = 4 kN
        // on 200 cm² give 1.5 · 10 · 5 / 200 = 0.375 MN/m².
        tauQ = haveQ ? 1.5 * 10.0 * std::sqrt(V1 * V1 + V2 * V2) / v[SHAPE_A] : 0.0;
        if (member->sectionType == 4) {
            // Section type 4 uses the resultant moment: 3 and 4 kNm act as 5 kNm, where adding the
            // two axes would give 7.
            const double M = std::sqrt(M1 * M1 + M2 * M2);
            s1 = 1000.0 * over(M, v[SHAPE_WZP]);
            s2 = -1000.0 * over(M, v[SHAPE_WZN]);
        } else {
            // The four corners in turn, each combining one fibre of both axes. The largest and
            // smallest value are enough for the checks below.
            const double c[4] = {1000.0 * (-over(M1, v[SHAPE_WZN]) - over(M2, v[SHAPE_WYP])),
                                 1000.0 * (over(M1, v[SHAPE_WZP]) - over(M2, v[SHAPE_WYP])),
                                 1000.0 * (over(M1, v[SHAPE_WZP]) + over(M2, v[SHAPE_WYN])),
                                 1000.0 * (over(M2, v[SHAPE_WYN]) - over(M1, v[SHAPE_WZN]))};
            s1 = *std::max_element(c, c + 4);
            s2 = *std::min_element(c, c + 4);
        }
        // These bits report that a stress exists for the section, even if its check is switched
        // off.
        if (haveQ) result |= 0x200000;
        if (haveT) result |= 0x400000;
    } else {
        s1 = -1000.0 * over(M1, v[SHAPE_WZN]);  // the -z fibre
        s2 = 1000.0 * over(M1, v[SHAPE_WZP]);
        haveQ = v[SHAPE_ATZ] > 0.0;
        if (haveQ) {
            // Uses the shear area ATZ, so no factor 1.5 is applied here as in the biaxial case.
            tauQ = 10.0 * std::fabs(V2) / v[SHAPE_ATZ];
            result |= 0x200000;
        }
    }
    // A check needs both its switch and a section value; otherwise its utilisation stays 0 and its
    // ratio is not printed.
    shear = shear && haveQ;
    torsion = torsion && haveT;

    // 5. Combined normal stresses.
    const bool alone = (flags & TIMBER_NORMAL_ALONE) != 0;
    // The limits overlap around zero, so a member in pure bending is checked against the tension
    // and the compression allowable.
    const bool tension = Nw > -1e-6, compression = Nw < 1e-6;
    double sZ = 0.0, sD = 0.0;
    for (double s : {s1, s2}) {
        // Bending is scaled to the allowable of the normal force, so one division later yields the
        // sum of both ratios. With zZ = 7, zB = 10, normal stress 2 and bending 5: (2 + 3.5) / 7 =
        // 0.786 = 2/7 + 5/10. With TIMBER_NORMAL_ALONE the stresses are added unscaled.
        if (tension) sZ = std::max(sZ, std::fabs(sNw + (alone ? s : s * zZ / zB)));
        if (compression) sD = std::max(sD, std::fabs(sNw + (alone ? s : s * zD / zB)));
    }

    // 6. Normal-stress utilisation.
    double UN = 0.0;
    if (bending) {
        if (!alone) {
            if (tension) UN = std::max(UN, sZ / zZ);
            if (compression) UN = std::max(UN, sD / zD);
        } else {
            // In this variant the normal stress is compared by itself with its own allowable and
            // the unscaled sum with the bending allowable; the larger ratio counts.
            if (tension) UN = std::max({UN, std::fabs(sNw) / zZ, sZ / zB});
            if (compression) UN = std::max({UN, std::fabs(sNw) / zD, sD / zB});
        }
    }
    if (bending || (shear && haveQ)) result |= 0x100000;

    // 7. Shear and torsion.
    const double UQ = shear ? tauQ / zQ : 0.0, UT = torsion ? tauT / zT : 0.0;
    // The interaction is needed when both parts are checked; m comes from the table, so this uses
    // the sum or the closed solution for m = 2.
    const double UI = shear && torsion ? Timber_Shear_Torsion_Interaction(UT, UQ, m) : 0.0;

    // 8. Outputs.
    out->smax = s1 + sN;
    out->smin = s2 + sN;
    out->tauQ = tauQ;
    out->sD = sD;
    out->sZ = sZ;
    out->tauT = tauT;
    // The largest ratio governs. Parts switched off contribute 0.
    out->U = std::max({UN, UQ, UT, UI});

    FILE* f = Detail_List_File();
    if (!f) return result;
    const char* in = Detail_Indent();
    if (biaxial) {
        std::fprintf(f, "%sSchnittkr\x84" "fte:  N = %.2f kN,  Q\xCE\\%s\xCEr = %.2f kN,  Q\xCE\\%s\xCEr = %.2f kN", in, N,
                     AXIS_1, V1, AXIS_2, V2);  // Schnittkräfte
        if (omega) std::fprintf(f, ",  N * %s = %.2f kN", OMEGA, Nw);
        std::fprintf(f, "\n%sMomente:  T = %.2f kNm,  M\xCE\\%s\xCEr = %.2f kNm,  M\xCE\\%s\xCEr = %.2f kNm\n", in, T, AXIS_1,
                     M1, AXIS_2, M2);
    } else {
        std::fprintf(f, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  Q = %.2f kN,  M = %.2f kNm", in, N, V2, M1);  // Schnittgrößen
        if (omega) std::fprintf(f, ",  N * %s = %.2f kN", OMEGA, Nw);
        std::fprintf(f, "\n");
    }
    if (alone) std::fprintf(f, "%sSpannung aus Normalkraft:  %s\xCE\\N\xCEr = %.2f MN/m\xCE/2\xCEr\n", in, SIGMA, sNw);
    if (biaxial) {
        std::fprintf(f, "%sNormalspannungen:  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr\n", in,
                     SIGMA, out->smax, SIGMA, out->smin);
        if (haveQ && haveT)
            std::fprintf(f, "%sSchubspannungen:  %s\xCE\\Q\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\T\xCEr = %.2f MN/m\xCE/2\xCEr\n", in,
                         TAU, tauQ, TAU, tauT);
        else if (haveQ)
            std::fprintf(f, "%sSchubspannung:  %s\xCE\\Q\xCEr = %.2f MN/m\xCE/2\xCEr\n", in, TAU, tauQ);
        else if (haveT)
            std::fprintf(f, "%sSchubspannung:  %s\xCE\\T\xCEr = %.2f MN/m\xCE/2\xCEr\n", in, TAU, tauT);
    } else {
        std::fprintf(f, "%sSpannungen:  %s\xCE\\o\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\u\xCEr = %.2f MN/m\xCE/2\xCEr", in, SIGMA,
                     out->smax, SIGMA, out->smin);
        if (haveQ) std::fprintf(f, ",  %s\xCE\\Q\xCEr = %.2f MN/m\xCE/2\xCEr", TAU, tauQ);
        std::fprintf(f, "\n");
    }
    // Without an active check there is no ratio to show, but the stresses above have been printed.
    if (!(bending || shear || torsion)) return result;
    bool first = true;
    // Shear and torsion together get lines of their own below. This shared line is opened for
    // bending or for exactly one of the two, which avoids an empty line.
    const bool normalLine = bending || shear != torsion;
    if (normalLine) std::fprintf(f, "%s", in);
    if (bending) {
        if (tension) {
            if (alone) ratio(f, first, "%s%s\xCE\\N\xCEr/zul %s\xCE\\Z\xCEr = %.2f/%.2f = %.3f", std::fabs(sNw), zZ);
            // The divisor must follow the choice made for UN, so that the printed ratio equals the
            // one in U.
            ratio(f, first, "%s%s\xCE\\Z\xCEr/zul %s\xCE\\Z\xCEr = %.2f/%.2f = %.3f", sZ, alone ? zB : zZ);
        }
        if (compression) {
            if (alone) ratio(f, first, "%s%s\xCE\\N\xCEr/zul %s\xCE\\D\xCEr = %.2f/%.2f = %.3f", std::fabs(sNw), zD);
            ratio(f, first, "%s%s\xCE\\D\xCEr/zul %s\xCE\\D\xCEr = %.2f/%.2f = %.3f", sD, alone ? zB : zD);
        }
    }
    if (torsion && !shear) {
        std::fprintf(f, "%s%s\xCE\\T\xCEr/zul %s\xCE\\T\xCEr = %.2f/%.2f = %.3f", first ? "" : ",  ", TAU, TAU, tauT, zT, UT);
    }
    if (shear && !torsion) {
        std::fprintf(f, "%s%s\xCE\\Q\xCEr/zul %s\xCE\\Q\xCEr = %.2f/%.2f = %.3f", first ? "" : ",  ", TAU, TAU, tauQ, zQ, UQ);
    }
    if (normalLine) std::fprintf(f, "\n");
    if (shear && torsion) {
        std::fprintf(f, "%s%s\xCE\\T\xCEr/zul %s\xCE\\T\xCEr = %.2f/%.2f = %.3f%s%s\xCE\\Q\xCEr/zul %s\xCE\\Q\xCEr = %.2f/%.2f = %.3f\n",
                     in, TAU, TAU, tauT, zT, UT, ",  ", TAU, TAU, tauQ, zQ, UQ);
        // Shows the equation whose root is UI, so the printed U can be checked by inserting it.
        std::fprintf(f,
                     "%s(%s\xCE\\T\xCEr/U\xCE\\%s\xCEr)/zul %s\xCE\\T\xCEr + ((%s\xCE\\Q\xCEr/U\xCE\\%s\xCEr)/zul %s\xCE\\Q\xCEr)\xCE/m\xCEr = 1"
                     "  %s  U\xCE\\%s\xCEr = %.3f\n",
                     in, TAU, TAU, TAU, TAU, TAU, TAU, ARROW, TAU, UI);
    }
    return result;
}

int32_t Timber_Check_Forward(const double* forces, const Timber_Member* member, const Timber_Options* options,
                             double K, Timber_Stress_Result* out, int biaxial) {
    // Suppresses just the omega method; the remaining checks still follow the options.
    return Timber_Stress_Check(forces, member, options, K, out, biaxial, TIMBER_NO_OMEGA);
}

// Corner stresses from the true normal force, without omega. The corners are zeroed before the
// section is tested, so another section type returns defined values.
int Timber_Corner_Stresses(double N, double M1, double M2, const Timber_Member* member, const Timber_Options* o,
                           double* corners) {
    if (!corners) return 0;
    for (int i = 0; i < 4; ++i) corners[i] = 0.0;
    if (!member || !o || member->sectionType != 1) return 0;
    double v[SHAPE_VALUES_10];
    section_values(member, o, v);
    const double sN = v[SHAPE_A] != 0.0 ? 10.0 * N / v[SHAPE_A] : 0.0;
    const double a = 1000.0 * over(M1, v[SHAPE_WZP]), b = -1000.0 * over(M1, v[SHAPE_WZN]);
    const double c = 1000.0 * over(M2, v[SHAPE_WYP]), d = 1000.0 * over(M2, v[SHAPE_WYN]);
    // Same corners as in the biaxial check, starting one corner later. With normal stress -3 and
    // bending parts of 5 and 2 on a symmetric section the results are 0, 4, -6 and -10.
    corners[0] = sN + a - c;
    corners[1] = sN + a + d;
    corners[2] = sN + b + d;
    corners[3] = sN + b - c;
    return 1;
}

// The suppression bits 1, 2, 4 and 8 have the values of TIMBER_NO_NORMAL to TIMBER_NO_OMEGA. It
// returns 0 and prints nothing when the member list is closed or the design follows a newer code.
int Timber_Design_Text_Of(const Timber_Member* member, const Timber_Options* o, double gammaM, int torsionAsked,
                          int32_t suppress) {
    FILE* f = Member_List_File();
    if (!f || !member || !o || o->newer != 0.0f) return 0;
    const char* in = Check_Indent();
    double v[SHAPE_VALUES_10];
    section_values(member, o, v);
    const bool normal = o->bending != 0.0f && !(suppress & 1);
    // Shear and torsion are announced only where the section has the matching value, in addition
    // to the switch.
    const bool shear = o->shear != 0.0f && v[SHAPE_ATZ] > 0.0 && !(suppress & 2);
    const bool torsion = o->shear != 0.0f && torsionAsked && v[SHAPE_WT] > 0.0 && !(suppress & 4);
    double z[6];
    Timber_Allowable_Stresses(member->timberType, member->moisture, z);
    std::fprintf(f, " %sBemessung f\x81r ", in);  // für
    // Each title writes the slash only if another one follows, so any combination ends cleanly at
    // the colon.
    if (normal) std::fprintf(f, "Zug/Druck/Biegung%s", shear || torsion ? "/" : "");
    if (shear) std::fprintf(f, "Querkraft%s", torsion ? "/" : "");
    if (torsion) std::fprintf(f, "Torsion (m=%.0f)", z[5]);
    std::fprintf(f, ":  %s\xCE\\M\xCEr = %.2f\n", GAMMA, gammaM);
    if (o->omegaSwitch != 0.0f && !(suppress & 8))
        std::fprintf(f, " %sFaktor f\x81r die Drucknormalkr\x84" "fte nach dem %s-Verfahren:  %s = %.2f\n", in, OMEGA, OMEGA,
                     std::max(1.0, double(o->omega)));  // für, Drucknormalkräfte
    std::fprintf(f, " %sZul\x84ssige Spannungen:  ", in);  // Zulässige
    // The factor gammaM multiplies the printed stresses, but not the exponent in the title: an
    // allowable of 10 with gammaM = 1.25 appears as 12.5.
    if (normal)
        std::fprintf(f, "zul %s\xCE\\Z\xCEr = %.1f, zul %s\xCE\\D\xCEr = %.1f, zul %s\xCE\\B\xCEr = %.1f%s", SIGMA, z[1] * gammaM,
                     SIGMA, z[0] * gammaM, SIGMA, z[2] * gammaM, shear || torsion ? ", " : "");
    if (shear) std::fprintf(f, "zul %s\xCE\\Q\xCEr = %.1f%s", TAU, z[3] * gammaM, torsion ? ", " : "");
    if (torsion) std::fprintf(f, "zul %s\xCE\\T\xCEr = %.1f", TAU, z[4] * gammaM);
    std::fprintf(f, " MN/m\xCE/2\xCEr\n");
    return 1;
}

int Timber_Design_Text(int point, const double* gammaM, int torsion) {
    Timber_Member m;
    Timber_Options o;
    // A point that cannot be read gives 0 and no text. A missing gammaM counts as 1.
    if (!Read_Timber_Point(point, &m, &o)) return 0;
    // The plain header shows no omega line: the suppression 8 of the options variant.
    return Timber_Design_Text_Of(&m, &o, gammaM ? *gammaM : 1.0, torsion, 8);
}

// Same path as Timber_Design_Text, but the caller decides what is suppressed, including the omega
// line.
int Timber_Design_Text_Options(int point, const double* gammaM, int torsion, int32_t suppress) {
    Timber_Member m;
    Timber_Options o;
    if (!Read_Timber_Point(point, &m, &o)) return 0;
    return Timber_Design_Text_Of(&m, &o, gammaM ? *gammaM : 1.0, torsion, suppress);
}

} // extern "C"
