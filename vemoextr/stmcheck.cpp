/*
 * Calculates member checks for steel and aluminium: flexural buckling, stresses of general
 * sections, corner stresses and elastic utilisation ratios, together with German result and
 * failure texts. The checks that fill a result structure clear it first and report by return value
 * what was done; a null detail stream suppresses only the text, not the calculation. For buckling,
 * each direction runs through curve, imperfection factor and reduction factor in turn. Forces are
 * in kN and moments in kNm, and stresses come out in MN/m², whereas section values are in cm or m
 * depending on the function. The two list streams are merely kept here for others to fetch.
 */
#include "stmcheck.h"

#include "steelflags.h"
#include "steeltext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Borrowed streams, null until set and never closed here. The functions below write to the detail
// stream they are given, not to these.
FILE* memberList = nullptr;
FILE* detailList = nullptr;

const double PI = 3.14159265358979323846;
const double SQRT3 = 1.7320508075688772;

// The order from best to worst curve matters: the welded case adds steps to CURVE_B, and
// Buckling_Curve_Name uses the value as an index.
enum { CURVE_A0 = 0, CURVE_A, CURVE_B, CURVE_C, CURVE_D };

bool Is_S460(int32_t grade) { return grade == 12 || grade == 13; }

const char* Indent(const char* indent) { return indent ? indent : "  "; }

// Second moment of a buckling direction (0 in, 1 out of the plane).
double Direction_Moment(const Member_Buckling_Input* in, int dir)
{
    if (in->threeD) return dir == 0 ? in->I1 : in->I2;
    // In the plane case the section's own axes count only while it is practically unrotated. With
    // a larger angle both directions take the smaller principal moment, the unfavourable choice.
    if (std::fabs(in->phi) <= 0.001) return dir == 0 ? in->Iy : in->Iz;
    return std::min(in->I1, in->I2);
}

} // namespace

extern "C" {

void Set_Member_List_File(FILE* f) { memberList = f; }
FILE* Member_List_File(void) { return memberList; }
void Set_Detail_List_File(FILE* f) { detailList = f; }
FILE* Detail_List_File(void) { return detailList; }

// Returns the buckling curve for a section type, or -1 where none is assigned. Axis 0 is the
// strong axis, anything else the weak one, and tf is in millimetres. A profileParams value of zero
// or less selects the welded rules, which ignore the grade.
int32_t Buckling_Curve(int axis, int32_t grade, int32_t type, double hb, double tf, int32_t profileParams)
{
    // The extra 0.001 keeps a value sitting exactly on a limit, such as 40 mm, on the lower side
    // despite rounding.
    const bool thick40 = tf > 40.001, thick100 = tf > 100.001, slender = hb > 1.201;
    const bool weak = axis != 0;
    if (profileParams <= 0) {
        // welded sections
        switch (type) {
        // Each unfavourable condition moves one curve down: weak axis with a 50 mm flange goes
        // from b over c to d.
        case 1: case 2: return CURVE_B + (weak ? 1 : 0) + (thick40 ? 1 : 0);
        case 3: case 4: case 7: case 11: case 12: return CURVE_C;
        case 5: return CURVE_B;
        default: return -1;
        }
    }
    const bool s460 = Is_S460(grade);
    switch (type) {
    case 1:
        if (slender) {
            // Rolled I-sections with h/b above 1.2 and flanges up to 40 mm use a for the strong
            // and b for the weak axis; the S460 codes get a0 for both.
            if (!thick40) return weak ? (s460 ? CURVE_A0 : CURVE_B) : (s460 ? CURVE_A0 : CURVE_A);
            if (!thick100) return weak ? (s460 ? CURVE_A : CURVE_C) : (s460 ? CURVE_A : CURVE_B);
            return -1;
        }
        if (!thick100) return weak ? (s460 ? CURVE_A : CURVE_C) : (s460 ? CURVE_A : CURVE_B);
        // Stocky sections with flanges above 100 mm no longer distinguish the axes.
        return s460 ? CURVE_C : CURVE_D;
    case 0: case 8: case 9: case 10: return -1;
    case 5: return CURVE_B;
    default: return CURVE_C;
    }
}

double Buckling_Curve_Alpha(int32_t curve)
{
    switch (curve) {
    case CURVE_A0: return 0.13;
    case CURVE_A: return 0.21;
    case CURVE_B: return 0.34;
    case CURVE_C: return 0.49;
    // Covers curve d and also -1, so a section without an assigned curve is calculated with the
    // largest factor, while its printed name is "?".
    default: return 0.76;
    }
}

const char* Buckling_Curve_Name(int32_t curve)
{
    static const char* const names[] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve <= 4 ? names[curve] : "?";
}

// Reduction factor for flexural buckling, at most 1. For lambda = 1.0 and alpha = 0.34, phi is
// 1.136 and the result 1 / (1.136 + 0.539) = 0.597. Phi may be null if the intermediate value is
// not wanted.
double Buckling_Chi(double lambda, double alpha, double* Phi)
{
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    if (Phi) *Phi = phi;
    // Keeps the root below from getting a negative argument.
    if (phi < lambda) return 1.0;
    // Below lambda = 0.2 the formula exceeds 1, for example 1.036 at 0.1 with alpha 0.34, hence
    // the cap.
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// Returns the bits of the directions dealt with. A utilisation Ub of -1 means nothing was checked,
// 0 means that no check is needed; callers must tell these apart.
int32_t Member_Flexural_Buckling(const Member_Buckling_Input* in, Member_Buckling_Result* out, FILE* detail,
                                 const char* indent)
{
    if (!in || !out) return 0;
    std::memset(out, 0, sizeof *out);
    out->curve[0] = out->curve[1] = -1;
    out->Ub = -1.0;
    const int32_t asked = in->flags & (STM_BUCKLING_IN | STM_BUCKLING_OUT);
    if (!asked) return 0;
    const char* ind = Indent(indent);
    // Tension is positive. Without compression the requested directions all count as settled.
    if (in->N >= 0.0) {
        if (detail)
            std::fprintf(detail, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", ind, in->N);
        out->Ub = 0.0;
        return asked;
    }
    if (in->general) {
        // A general section carries no second moments: its buckling is not checked rather than
        // taken from a section built for another point.
        if (detail)
            std::fprintf(detail,
                         "%sKnicken:  allgemeiner Querschnitt ohne Tr\x84gheitsmomente,  kein Knicknachweis "
                         "!!!\n", // Trägheitsmomente
                         ind);
        return 0;
    }
    // Written as negated comparisons so that NaN is rejected as well. Each of these values is
    // later a divisor or stands under a root.
    if (!(in->A > 0.0) || !(in->fy > 0.0) || !(in->E > 0.0) || !(in->gammaM1 > 0.0)) return 0;
    // The factor 0.1 turns MN/m² into kN/cm², matching A in cm²: 235 * 0.1 / 1.1 * 53.8 gives 1149
    // kN.
    out->Npl = in->fy * 0.1 / in->gammaM1 * in->A;
    // Slenderness at which the elastic buckling stress equals the yield strength, about 93.9 for E
    // = 210000 and fy = 235.
    const double lambda1 = PI * std::sqrt(in->E / in->fy);
    // A rotated profile swaps height and width. A missing divisor gives 0, which Buckling_Curve
    // treats as a stocky section.
    const double hb = in->rotated ? (in->hz > 0.0 ? in->by / in->hz : 0.0) : (in->by > 0.0 ? in->hz / in->by : 0.0);
    int32_t done = 0;
    for (int dir = 0; dir < 2; ++dir) {
        const int32_t bit = dir == 0 ? STM_BUCKLING_IN : STM_BUCKLING_OUT;
        if (!(asked & bit)) continue;
        const double I = Direction_Moment(in, dir);
        // A direction without a usable second moment is skipped and its bit stays out of the
        // result, while the other direction can still be checked.
        if (I <= 1e-8) continue;
        const double Lcr = in->beta[dir] * 100.0 * in->L[dir];
        const double lambda = Lcr / (std::sqrt(I / in->A) * lambda1);
        // The thickness is converted from cm to the millimetres Buckling_Curve expects, and the
        // direction index doubles as the axis.
        const int32_t curve = Buckling_Curve(dir, in->grade, in->sectionType, hb, 10.0 * in->tmax, in->profileParams);
        const double alpha = Buckling_Curve_Alpha(curve);
        double Phi;
        const double chi = Buckling_Chi(lambda, alpha, &Phi);
        const double NbRd = chi * out->Npl;
        // N is negative here, so the sign change makes the utilisation positive.
        const double U = -in->N / NbRd;
        out->Lcr[dir] = Lcr;
        out->lambda[dir] = lambda;
        out->alpha[dir] = alpha;
        out->Phi[dir] = Phi;
        out->chi[dir] = chi;
        out->NbRd[dir] = NbRd;
        out->curve[dir] = curve;
        // The initial -1 gives way to the first calculated value; after that the worse direction
        // governs.
        out->Ub = std::max(out->Ub, U);
        done |= bit;
        if (!detail) continue;
        if (!in->threeD)
            std::fprintf(detail, dir == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", ind);
        else
            std::fprintf(detail, "%sKnicken um die %s-Achse", ind, dir == 0 ? STM_SYM_AXIS1 : STM_SYM_AXIS2);
        std::fprintf(detail,
                     ":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm,  %s\xCE\\quer\xCEr = %.3f, %s[%s] = %.2f\n",
                     STM_SYM_BETA, in->beta[dir], 100.0 * in->L[dir], Lcr, STM_SYM_LAMBDA, lambda, STM_SYM_ALPHA,
                     Buckling_Curve_Name(curve), alpha);
        std::fprintf(detail,
                     "%s    %s = %.3f,  N\xCE\\b,Rd\xCEr = %s * N\xCE\\pl,d\xCEr = %.3f * %.2f kN = %.2f kN  %s  "
                     "U\xCE\\b,Rd\xCEr = %.3f\n",
                     ind, STM_SYM_PHI, Phi, STM_SYM_CHI, chi, out->Npl, NbRd, STM_SYM_ARROW, U);
    }
    if (!done) out->Ub = -1.0;
    out->done = done;
    return done;
}

// Edge stresses of a general section from N and My, with A in m² and the moduli in m³. The return
// value tells whether only the stresses or also the utilisation is valid.
int32_t Member_General_Section_Check(double N, double My, double A, double Wo, double Wu, double fy, double gammaM0,
                                     int32_t flags, Member_General_Result* out, FILE* detail, const char* indent)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    const double sN = A != 0.0 ? N / A : 0.0;
    // A positive My compresses the upper edge and stretches the lower one. With N = -100, A =
    // 0.01, My = 50 and both moduli 0.0005, so is -110 and su is 90 MN/m². A zero area or modulus
    // drops its term instead of dividing.
    out->so = (sN - (Wo != 0.0 ? My / std::fabs(Wo) : 0.0)) * 0.001;
    out->su = (sN + (Wu != 0.0 ? My / std::fabs(Wu) : 0.0)) * 0.001;
    out->result = STM_GENERAL_STRESSES;
    if (!(flags & SCF_ELASTIC_DIN)) return out->result;
    if (!(gammaM0 > 0.0) || !(fy > 0.0)) return out->result;
    out->fyd = fy / gammaM0;
    // The edge with the larger magnitude governs, whether compressed or stretched: 110 against 235
    // / 1.1 = 213.6 gives U = 0.515.
    const double s = std::max(std::fabs(out->so), std::fabs(out->su));
    out->U = s / out->fyd;
    out->result = STM_GENERAL_CHECKED;
    if (detail)
        std::fprintf(detail,
                     "%sSpannungen (elast.):  %s\xCE\\o\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\u\xCEr = %.2f MN/m\xCE/2\xCEr"
                     ",  %s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f\n",
                     Indent(indent), STM_SYM_SIGMA, out->so, STM_SYM_SIGMA, out->su, STM_SYM_SIGMA, STM_SYM_SIGMA, s,
                     out->fyd, out->U);
    return out->result;
}

void Member_Forces_Text(FILE* detail, const char* indent, const double* F, int threeD, int fire, double gammaM0,
                        const Steel_Symbol_Table* sym)
{
    if (!detail || !F || !sym) return;
    const char* ind = Indent(indent);
    if (fire)
        std::fprintf(detail, "%sau\xE1" "ergew\x94hnliche Kombination:  %s\xCE\\M\xCEr = %.2f\n", ind, STM_SYM_GAMMA,
                     gammaM0); // außergewöhnliche
    // The plane case reads only entries 0, 2 and 4 of F; the spatial one needs all eight.
    if (!threeD) {
        std::fprintf(detail, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", ind, F[0],
                     sym->shear, F[2], F[4]); // Schnittgrößen
        return;
    }
    // The torsion printed is the sum of entries 3 and 6; the next line splits it into these parts
    // when entry 6 or 7 is non-zero. The axis symbols must be macros for string literals, since
    // they are joined into the format.
    std::fprintf(detail,
                 "%sSchnittkr\x84" "fte:  N = %.2f kN,  %s\xCE\\" STM_SYM_AXIS1 "\xCEr = %.2f kN,  %s\xCE\\" STM_SYM_AXIS2
                 "\xCEr = %.2f kN\n%sMomente:  T = %.3f kNm,  M\xCE\\" STM_SYM_AXIS1 "\xCEr = %.2f kNm,  M\xCE\\"
                 STM_SYM_AXIS2 "\xCEr = %.2f kNm\n", // Schnittkräfte
                 ind, F[0], sym->shear, F[1], sym->shear, F[2], ind, F[3] + F[6], F[4], F[5]);
    if (F[6] != 0.0 || F[7] != 0.0)
        std::fprintf(detail, "%sW\x94lbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm\xCE/2\xCEr\n", ind,
                     sym->torsion, F[3], sym->warping, F[6], sym->bimoment, F[7]); // Wölbkrafttorsion
}

void Member_Interaction_Failure(FILE* detail, const char* indent, int32_t reason, double value, double limit,
                                const char* shear)
{
    // The shear symbol is supplied by the caller because it depends on the symbol table; V stands
    // in for null.
    if (!detail) return;
    if (!shear) shear = "V";
    std::fprintf(detail, "%s\xCE" "bFehler\xCEr in Interaktion:  ", Indent(indent));
    switch (reason) {
    case 1: std::fprintf(detail, "N / N\xCE\\pl\xCEr = %.2f > %.2f", value, limit); break;
    case 2: std::fprintf(detail, "%s / %s\xCE\\pl\xCEr = %.2f > %.2f", shear, shear, value, limit); break;
    case 3: std::fprintf(detail, "N\xCE\\0\xCEr / N\xCE\\pl\xCEr = %.2f > %.2f", value, limit); break;
    case 4: std::fprintf(detail, "M / M\xCE\\pl\xCEr = %.2f > %.2f", value, limit); break;
    default: std::fputs("unbekannter Fehler !!!", detail); break;
    }
    std::fputc('\n', detail);
}

void Member_Partial_Forces_Failure(FILE* detail, const char* indent, int32_t status, int32_t sectionClass)
{
    if (!detail) return;
    const char* ind = Indent(indent);
    const char* why;
    // The bits are tested in a fixed order and the first one missing names the cause. Status 0x13
    // has 0x10, 0x1 and 0x2 but lacks 0x4, so the normal force is reported; with all five set only
    // the unknown error remains.
    if (!(status & 0x10))
        why = "%s\xCE" "bDer Querschnitt kann nicht nachgewiesen werden !!!\xCEr\n";
    else if (!(status & 0x1))
        why = "%s\xCE" "bDie Schubspannungen k\x94nnen vom Querschnitt nicht aufgenommen werden !!!\xCEr\n"; // können
    else if (!(status & 0x2))
        why = sectionClass == 1 || sectionClass == 14 || sectionClass == 15
                  ? "%s\xCE" "bDie Biegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden !!!\xCEr\n"
                  : "%s\xCE" "bDie Gurtbiegemomente k\x94nnen vom Querschnitt (mit Schub) nicht aufgenommen werden "
                    "!!!\xCEr\n";
    else if (!(status & 0x4))
        why = "%s\xCE" "bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
              "!!!\xCEr\n";
    else if (!(status & 0x8))
        why = "%s\xCE" "bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
              "werden !!!\xCEr\n";
    else
        why = "%s\xCE" "bUnbekannter Fehler\xCEr in Teilschnittgr\x94\xE1" "enverfahren !!!\n"; // Teilschnittgrößenverfahren
    // The chosen text is itself the format, so each variant must contain exactly one %s for the
    // indent.
    std::fprintf(detail, why, ind);
    // Only announces the elastic fallback; carrying it out is up to the caller.
    std::fprintf(detail, "%s\xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n", ind); // geführt
}

// Fills four corner stresses in the order upper side 1, upper side 2, lower side 1, lower side 2.
// Returns 1 only if they were calculated.
int Member_Corner_Stresses(double N, double My, double Mz, const Member_Corner_Input* in, double* corners,
                           int threeD)
{
    if (!corners) return 0;
    // Cleared before the other tests, so a refused section leaves zeros rather than old values.
    for (int i = 0; i < 4; ++i) corners[i] = 0.0;
    if (!in) return 0;
    if (in->sectionKind != 2 && in->sectionKind != 5 && in->sectionKind != 8) return 0;
    // Both sections in metres: the general values are, the profile's cm² and cm³ are converted.
    double A, Wo, Wu, Wz1 = 0.0, Wz2 = 0.0;
    // A negative type marks a general section. It has no side moduli here, so Mz adds nothing to
    // its corners.
    if (in->sectionType < 0) {
        A = in->A, Wo = in->Wo, Wu = in->Wu;
    } else {
        if (!in->built) return 0;
        A = in->profileA * 1e-4, Wo = in->Wy[0] * 1e-6, Wu = in->Wy[1] * 1e-6;
        Wz1 = in->Wz[0] * 1e-6, Wz2 = in->Wz[1] * 1e-6;
    }
    // Moduli are used by magnitude and the signs are set below; a zero modulus contributes
    // nothing.
    auto term = [](double M, double W) { return W != 0.0 ? M / std::fabs(W) : 0.0; };
    const double sN = A != 0.0 ? N / A : 0.0;
    const double upper = -term(My, Wo), lower = term(My, Wu);
    const double side1 = threeD ? -term(Mz, Wz1) : 0.0, side2 = threeD ? term(Mz, Wz2) : 0.0;
    // From kN/m² to MN/m². My = 50 alone with a modulus of 500 cm³ gives -100 at the upper and 100
    // at the lower corners.
    corners[0] = (sN + upper + side1) * 0.001;
    corners[1] = (sN + upper + side2) * 0.001;
    corners[2] = (sN + lower + side1) * 0.001;
    corners[3] = (sN + lower + side2) * 0.001;
    return 1;
}

// Forms the ratios for normal, shear and equivalent stress, applies the reliefs allowed by the
// flags and returns the largest as U. Returns 0 without a positive design strength. The order
// matters: the El. 750 values are prepared first but may replace a ratio only once the ordinary
// one is known.
int Member_Elastic_Ratios(const Member_Elastic_Input* in, Member_Elastic_Result* out, FILE* detail,
                          const char* indent)
{
    if (!in || !out) return 0;
    std::memset(out, 0, sizeof *out);
    int32_t flags = in->flags;
    const double fyd = in->fyd;
    if (!(fyd > 0.0)) return 0;
    const double tRd = fyd / SQRT3;
    const double sigma = std::fabs(in->sigma), tau = std::fabs(in->tau);
    // The printed stresses are kept apart from the inputs, since a relief may replace them and the
    // text must match the ratio shown.
    double sShown = sigma, svShown = in->sv, limitShown = 0.0;

    if (flags & SCF_SIGMA) out->Us = sigma / fyd;
    if ((flags & SCF_EL750) && in->have750) {
        // Stress from the separate factors for My, Mz, N and B, all added by magnitude so that no
        // part offsets another.
        out->s750 = (std::fabs(in->My) * in->k750[0] + (in->threeD ? std::fabs(in->Mz) * in->k750[1] : 0.0) +
                     std::fabs(in->N) * in->k750[2]) * 0.001 +
                    std::fabs(in->B) * in->k750[3] * 0.001;
        out->U750 = out->s750 / fyd;
        out->Uv750 = std::sqrt(out->s750 * out->s750 + 3.0 * tau * tau) / fyd;
    }
    if (flags & SCF_TAU) out->Ut = tau / tRd;
    out->limit = fyd;
    if (flags & SCF_MISES) {
        // The equivalent stress check is dropped unless both stresses exceed half their limits.
        // For fyd = 235 these are 117.5 and 67.8, so sigma 150 with tau 50 is relieved. El. 749
        // then has no effect and its flag goes.
        if ((flags & SCF_EL747) && !(sigma > 0.5 * fyd && tau > 0.5 * tRd)) {
            out->Uv = 0.0;
            out->relieved747 = 1;
            flags &= ~SCF_EL749;
        } else {
            if (flags & SCF_EL749) {
                bool raise;
                if (!in->threeD) {
                    raise = sigma <= 0.8 * fyd;
                } else if (in->Wy[0] != 0.0 && in->Wy[1] != 0.0 && in->Wz[0] != 0.0 && in->Wz[1] != 0.0 &&
                           in->A != 0.0) {
                    // Converts kN/cm² and kNm/cm³ to MN/m². The moduli keep their signs here,
                    // unlike in Member_Corner_Stresses.
                    const double n = 10.0 * in->N / in->A;
                    const double c[4] = {std::fabs(n + 1000.0 * in->My / in->Wy[0]),
                                         std::fabs(n + 1000.0 * in->My / in->Wy[1]),
                                         std::fabs(n - 1000.0 * in->Mz / in->Wz[0]),
                                         std::fabs(n - 1000.0 * in->Mz / in->Wz[1])};
                    // Each of the four stresses combines N with one moment only, and the largest
                    // must stay within 80 percent of fyd.
                    raise = *std::max_element(c, c + 4) <= 0.8 * fyd;
                } else {
                    raise = true;
                }
                if (raise) {
                    // The limit for the equivalent stress rises by ten percent: 258.5 instead of
                    // 235. Us and Ut keep their own limits.
                    out->limit = 1.1 * fyd;
                    out->raised749 = 1;
                } else {
                    flags &= ~SCF_EL749;
                }
            }
            // Applied after a possible increase, so for aluminium both factors multiply.
            if (in->aluminium) out->limit *= std::sqrt(Get_Alu_C());
            out->Uv = in->sv / out->limit;
        }
    }
    if ((flags & SCF_EL750) && in->have750) {
        // El. 750 steps in only when the ordinary ratio fails and the alternative is smaller; it
        // need not bring the ratio below 1.
        if ((flags & SCF_SIGMA) && out->Us > 1.0 && out->U750 < out->Us) {
            out->Us = out->U750;
            sShown = out->s750;
            out->used750 = 1;
        }
        if ((flags & SCF_MISES) && !out->relieved747 && out->Uv > 1.0 && out->Uv750 < out->Uv) {
            out->Uv = out->Uv750;
            svShown = std::sqrt(out->s750 * out->s750 + 3.0 * tau * tau);
            limitShown = fyd;
            out->used750 = 1;
        }
    }
    // The returned flags keep El. 750 only if it actually replaced a ratio.
    if (!out->used750) flags &= ~SCF_EL750;
    // The plastic utilisation handed in takes part in the maximum and can govern.
    out->U = std::max(std::max(out->Us, out->Ut), std::max(out->Uv, in->plasticU));
    out->flags = flags;

    if (detail && (flags & (SCF_SIGMA | SCF_TAU | SCF_MISES))) {
        const char* ind = Indent(indent);
        // The indent serves as the first separator, so whichever ratio is printed first starts the
        // line correctly.
        const char* sep = ind;
        if (flags & SCF_SIGMA) {
            std::fprintf(detail, "%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", sep, STM_SYM_SIGMA, STM_SYM_SIGMA, sShown,
                         fyd, out->Us);
            sep = ",  ";
        }
        if (flags & SCF_TAU) {
            std::fprintf(detail, "%s%s/%s\xCE\\R,d\xCEr = %.1f/%.1f = %.3f", sep, STM_SYM_TAU, STM_SYM_TAU, tau, tRd,
                         out->Ut);
            sep = ",  ";
        }
        if (flags & SCF_MISES) {
            if (out->relieved747) {
                // Comparing pointers tells that nothing has been printed yet, in which case the
                // indent is still due.
                if (sep == ind) std::fputs(ind, detail);
                std::fputs("  (El. 747)", detail);
            } else
                std::fprintf(detail, "%s%s\xCE\\v\xCEr/%s\xCE\\vR,d\xCEr = %.1f/%.1f = %.3f", sep, STM_SYM_SIGMA,
                             STM_SYM_SIGMA, svShown, limitShown > 0.0 ? limitShown : out->limit, out->Uv);
        }
        if (out->raised749) std::fputs("  (El. 749)", detail);
        if (out->used750) std::fputs("  (El. 750)", detail);
        std::fputc('\n', detail);
    }
    return 1;
}

} // extern "C"
