#include "vemoextr/members/stmcheck.h"

#include "vemoextr/members/alguete.h"
#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqb.h"
#include "vemoextr/thinwall/dwqbtab.h"
#include "vemoextr/members/plastint.h"
#include "vemoextr/members/platecls.h"
#include "vemoextr/members/plomethod.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/steeltext.h"
#include "vemoextr/members/stmpoint.h"
#include "vemoextr/members/tsv_ex.h"
#include "vemoextr/members/tsvmethod.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

FILE* memberList = nullptr;
FILE* detailList = nullptr;

const double PI = 3.14159265358979323846;
const double SQRT3 = 1.7320508075688772;

enum { CURVE_A0 = 0, CURVE_A, CURVE_B, CURVE_C, CURVE_D };

bool Is_S460(int32_t grade) { return grade == 12 || grade == 13; }

const char* Indent(const char* indent) { return indent ? indent : "  "; }

// Second moment of a buckling direction (0 in, 1 out of the plane).
double Direction_Moment(const Member_Buckling_Input* in, int dir)
{
    if (in->threeD) return dir == 0 ? in->I1 : in->I2;
    if (std::fabs(in->phi) <= 0.001) return dir == 0 ? in->Iy : in->Iz;
    return std::min(in->I1, in->I2);
}

} // namespace

extern "C" {

void Set_Member_List_File(FILE* f) { memberList = f; }
FILE* Member_List_File(void) { return memberList; }
void Set_Detail_List_File(FILE* f) { detailList = f; }
FILE* Detail_List_File(void) { return detailList; }

int32_t Buckling_Curve(int axis, int32_t grade, int32_t type, double hb, double tf, int32_t profileParams)
{
    const bool thick40 = tf > 40.001, thick100 = tf > 100.001, slender = hb > 1.201;
    const bool weak = axis != 0;
    if (profileParams <= 0) {
        // welded sections
        switch (type) {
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
            if (!thick40) return weak ? (s460 ? CURVE_A0 : CURVE_B) : (s460 ? CURVE_A0 : CURVE_A);
            if (!thick100) return weak ? (s460 ? CURVE_A : CURVE_C) : (s460 ? CURVE_A : CURVE_B);
            return -1;
        }
        if (!thick100) return weak ? (s460 ? CURVE_A : CURVE_C) : (s460 ? CURVE_A : CURVE_B);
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
    default: return 0.76;
    }
}

const char* Buckling_Curve_Name(int32_t curve)
{
    static const char* const names[] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve <= 4 ? names[curve] : "?";
}

double Buckling_Chi(double lambda, double alpha, double* Phi)
{
    const double phi = 0.5 * (1.0 + alpha * (lambda - 0.2) + lambda * lambda);
    if (Phi) *Phi = phi;
    if (phi < lambda) return 1.0;
    return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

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
    if (in->N >= 0.0) {
        // No compression: the relation that holds for the value as printed (a force printed as
        // 0.00 is not above 0).
        if (detail)
            std::fprintf(detail, "%sKnicken:  N = %.2f kN %s 0,  Nachweis nicht erforderlich !!!\n", ind, in->N,
                         in->N >= 0.005 ? ">" : "\xF2"); // greater or equal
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
    if (!(in->A > 0.0) || !(in->fy > 0.0) || !(in->E > 0.0) || !(in->gammaM1 > 0.0)) return 0;
    out->Npl = in->fy * 0.1 / in->gammaM1 * in->A;
    const double lambda1 = PI * std::sqrt(in->E / in->fy);
    const double hb = in->rotated ? (in->hz > 0.0 ? in->by / in->hz : 0.0) : (in->by > 0.0 ? in->hz / in->by : 0.0);
    int32_t done = 0;
    for (int dir = 0; dir < 2; ++dir) {
        const int32_t bit = dir == 0 ? STM_BUCKLING_IN : STM_BUCKLING_OUT;
        if (!(asked & bit)) continue;
        const double I = Direction_Moment(in, dir);
        if (I <= 1e-8) continue;
        const double Lcr = in->beta[dir] * 100.0 * in->L[dir];
        const double lambda = Lcr / (std::sqrt(I / in->A) * lambda1);
        const int32_t curve = Buckling_Curve(dir, in->grade, in->sectionType, hb, 10.0 * in->tmax, in->profileParams);
        const double alpha = Buckling_Curve_Alpha(curve);
        double Phi;
        const double chi = Buckling_Chi(lambda, alpha, &Phi);
        const double NbRd = chi * out->Npl;
        const double U = -in->N / NbRd;
        out->Lcr[dir] = Lcr;
        out->lambda[dir] = lambda;
        out->alpha[dir] = alpha;
        out->Phi[dir] = Phi;
        out->chi[dir] = chi;
        out->NbRd[dir] = NbRd;
        out->curve[dir] = curve;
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

int32_t Member_General_Section_Check(double N, double My, double A, double Wo, double Wu, double fy, double gammaM0,
                                     int32_t flags, Member_General_Result* out, FILE* detail, const char* indent)
{
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    const double sN = A != 0.0 ? N / A : 0.0;
    out->so = (sN - (Wo != 0.0 ? My / std::fabs(Wo) : 0.0)) * 0.001;
    out->su = (sN + (Wu != 0.0 ? My / std::fabs(Wu) : 0.0)) * 0.001;
    out->result = STM_GENERAL_STRESSES;
    if (!(flags & SCF_ELASTIC_DIN)) return out->result;
    if (!(gammaM0 > 0.0) || !(fy > 0.0)) return out->result;
    out->fyd = fy / gammaM0;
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
    if (!threeD) {
        std::fprintf(detail, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", ind, F[0],
                     sym->shear, F[2], F[4]); // Schnittgrößen
        return;
    }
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
    std::fprintf(detail, why, ind);
    std::fprintf(detail, "%s\xCE" "bDer Nachweis wird elastisch gef\x81hrt !!!\n", ind); // geführt
}

int Member_Corner_Stresses(double N, double My, double Mz, const Member_Corner_Input* in, double* corners,
                           int threeD)
{
    if (!corners) return 0;
    for (int i = 0; i < 4; ++i) corners[i] = 0.0;
    if (!in) return 0;
    if (in->sectionKind != 2 && in->sectionKind != 5 && in->sectionKind != 8) return 0;
    // Both sections in metres: the general values are, the profile's cm² and cm³ are converted.
    double A, Wo, Wu, Wz1 = 0.0, Wz2 = 0.0;
    if (in->sectionType < 0) {
        A = in->A, Wo = in->Wo, Wu = in->Wu;
    } else {
        if (!in->built) return 0;
        A = in->profileA * 1e-4, Wo = in->Wy[0] * 1e-6, Wu = in->Wy[1] * 1e-6;
        Wz1 = in->Wz[0] * 1e-6, Wz2 = in->Wz[1] * 1e-6;
    }
    auto term = [](double M, double W) { return W != 0.0 ? M / std::fabs(W) : 0.0; };
    const double sN = A != 0.0 ? N / A : 0.0;
    const double upper = -term(My, Wo), lower = term(My, Wu);
    const double side1 = threeD ? -term(Mz, Wz1) : 0.0, side2 = threeD ? term(Mz, Wz2) : 0.0;
    corners[0] = (sN + upper + side1) * 0.001;
    corners[1] = (sN + upper + side2) * 0.001;
    corners[2] = (sN + lower + side1) * 0.001;
    corners[3] = (sN + lower + side2) * 0.001;
    return 1;
}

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
    double sShown = sigma, svShown = in->sv, limitShown = 0.0;

    if (flags & SCF_SIGMA) out->Us = sigma / fyd;
    if ((flags & SCF_EL750) && in->have750) {
        out->s750 = (std::fabs(in->My) * in->k750[0] + (in->threeD ? std::fabs(in->Mz) * in->k750[1] : 0.0) +
                     std::fabs(in->N) * in->k750[2]) * 0.001 +
                    std::fabs(in->B) * in->k750[3] * 0.001;
        out->U750 = out->s750 / fyd;
        out->Uv750 = std::sqrt(out->s750 * out->s750 + 3.0 * tau * tau) / fyd;
    }
    if (flags & SCF_TAU) out->Ut = tau / tRd;
    out->limit = fyd;
    if (flags & SCF_MISES) {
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
                    const double n = 10.0 * in->N / in->A;
                    const double c[4] = {std::fabs(n + 1000.0 * in->My / in->Wy[0]),
                                         std::fabs(n + 1000.0 * in->My / in->Wy[1]),
                                         std::fabs(n - 1000.0 * in->Mz / in->Wz[0]),
                                         std::fabs(n - 1000.0 * in->Mz / in->Wz[1])};
                    raise = *std::max_element(c, c + 4) <= 0.8 * fyd;
                } else {
                    raise = true;
                }
                if (raise) {
                    out->limit = 1.1 * fyd;
                    out->raised749 = 1;
                } else {
                    flags &= ~SCF_EL749;
                }
            }
            if (in->aluminium) out->limit *= std::sqrt(Get_Alu_C());
            out->Uv = in->sv / out->limit;
        }
    }
    if ((flags & SCF_EL750) && in->have750) {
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
    if (!out->used750) flags &= ~SCF_EL750;
    out->U = std::max(std::max(out->Us, out->Ut), std::max(out->Uv, in->plasticU));
    out->flags = flags;

    if (detail && (flags & (SCF_SIGMA | SCF_TAU | SCF_MISES))) {
        const char* ind = Indent(indent);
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

namespace {

const int32_t PLASTIC_METHODS = SCF_PLASTIC | SCF_TSV | SCF_STRAIN | SCF_TSV_EXT | SCF_NO_LIMIT;

// The elastic set a failed plastic method falls back to: all elastic checks for DIN 18800 and
// aluminium, the comparison stress for EN 1993.
int32_t Elastic_Fallback(int32_t flags, int32_t type)
{
    return (flags & ~PLASTIC_METHODS) | (type == STEEL_MAT_EN1993 ? SCF_ELASTIC_EN : SCF_ELASTIC_DIN);
}

double Value(int which) { return Profile_Section_Value(which); }

// Class level after a successful plastic method: 2 plastic-plastic when the caller allows it for
// a utilisation above 0.999, else 1; 1 when the elastic comparison stress exceeds 1.001 f_y,d.
int32_t Plastic_Level(int32_t level, double U, double sv, double fyd, int32_t callerFlags)
{
    int32_t l = 0;
    if (U > 0.999) l = (callerFlags & 4) ? 2 : 1;
    else if (sv > 1.001 * fyd) l = 1;
    return std::max(level, l);
}

void Plastic_Failure_Line(FILE* detail, const char* ind, const char* method)
{
    if (detail) std::fprintf(detail, "%s\xCE" "bUnbekannter Fehler\xCEr im %s !!!\n", ind, method);
}

} // namespace

extern "C" {

int32_t Steel_Member_Check(const Steel_Material_Words* words, const double* forces, const Member_Point* p,
                           double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                           Steel_Member_Outputs* out, Steel_Member_Record* rec)
{
    Steel_Member_Outputs o{};
    Steel_Member_Record r{};
    r.level = 0;
    if (out) *out = o;
    if (rec) *rec = r;
    if (!forces || !p) return 0;
    const int32_t* material = words ? &words->material : nullptr;
    const int32_t type = words ? (words->material & STEEL_MAT_TYPE_MASK) : STEEL_MAT_DIN;
    const bool aluminium = type == STEEL_MAT_EN1999;
    const bool fireCase = words && (words->second & STEEL_MAT_FIRE);
    // 1. Symbols, collected slots, the check flags.
    const Steel_Symbol_Table* sym = Choose_Steel_Symbols(type);
    if (Collect_Results()) Clear_Collected_Results();
    const Steel_Check_Point scp = Member_Check_Point(p);
    int32_t flags = Compose_Steel_Check_Flags(words, &scp, threeD);
    r.flagsBefore = flags;
    if (words) r.material[0] = words->material, r.material[1] = words->second;
    FILE* detail = Detail_Output();
    const char* ind = Detail_Indent();
    const double N = forces[0], Vz = forces[2], My = forces[4], Mz = forces[5], B = forces[7];
    // 2. The forces.
    Member_Forces_Text(detail, ind, forces, threeD, fireCase, gammaM0, sym);
    const int32_t code = Material_Grade_Code(material, p->grade);
    const bool fire = (flags & SCF_FIRE) != 0;
    const double ky = fire && p->kyFire > 0.0 ? p->kyFire : 1.0;
    const double kE = fire && p->kEFire > 0.0 ? p->kEFire : 1.0;
    int32_t result = 0;
    double U = 0.0, Ub = -1.0;

    Member_Buckling_Input bi{};
    bi.N = N, bi.gammaM1 = gammaM1, bi.grade = p->grade, bi.sectionType = p->sectionType;
    bi.profileParams = p->profileParams, bi.rotated = Member_Point_Rotated(p), bi.threeD = threeD;
    bi.beta[0] = p->beta[0], bi.beta[1] = p->beta[1], bi.L[0] = p->L[0], bi.L[1] = p->L[1];
    bi.flags = flags & (SCF_BUCKLE_IN | SCF_BUCKLE_OUT);

    if (p->sectionType < 0) {
        // 3. General section: A, W_o, W_u.
        const double fy = Material_Fy(material, code, 0.0) * ky;
        Member_General_Result g;
        result = Member_General_Section_Check(N, My, p->dims[0], p->dims[2], p->dims[3], fy, gammaM0, flags, &g,
                                              detail, ind);
        o.s1 = g.so, o.s2 = g.su, o.U = U = g.U;
        r.fyd = g.fyd * 0.1;
        bi.general = 1;
    } else {
        // 4. The profile section and its stresses.
        if (Build_Member_Section(p, threeD) > 0) {
            r.result = STM_NOT_BUILT, r.flags = flags;
            if (rec) *rec = r;
            return STM_NOT_BUILT;
        }
        // The yield strength of the product thickness (a round bar's diameter): beyond the largest
        // thickness of the grade's table it holds none, and the point is not checked.
        const double thickness = Member_Section_Thickness(p), largest = Material_Largest_Thickness(material, code);
        if (largest > 0.0 && thickness > largest + 0.001) {
            if (detail)
                std::fprintf(detail,
                             "%sStreckgrenze:  t = %.0f mm > %.0f mm,  f\xCE\\y,k\xCEr der Stahlg\x81te %s f\x81r "
                             "diese Erzeugnisdicke nicht festgelegt !\n", // Stahlgüte, für
                             ind, thickness, largest, Material_Grade_Name(material, code));
            r.result = STM_NOT_BUILT, r.flags = flags;
            if (rec) *rec = r;
            return STM_NOT_BUILT;
        }
        Calc_Point_Stresses(N, forces[1], Vz, 100.0 * forces[3], 100.0 * My, 100.0 * Mz, 100.0 * forces[6],
                            10000.0 * B);
        const Point_Stress_Extremes* e = Point_Stress_Extremes_Of_Last();
        const double smin = e->minimum[0] * 10.0, smax = e->maximum[0] * 10.0;
        const double sigma = e->largest[0] * 10.0, tau = e->largest[1] * 10.0, sv = e->largest[2] * 10.0;
        const DWQB_Stress_Points* T = DWQB_Get_Stress_Points();
        const int32_t at[7] = {e->minIndex[0], e->maxIndex[0], e->largestIndex[0], e->minIndex[1],
                               e->maxIndex[1], e->largestIndex[1], e->largestIndex[2]};
        for (int k = 0; k < 7; ++k) {
            const int i = at[k];
            if (i < 0 || i >= T->pointCount) continue;
            r.points[k] = {T->pointY[i] - T->centroidY, T->pointZ[i] - T->centroidZ, Point_Sigma()[i] * 10.0,
                           Point_Tau()[i] * 10.0, Point_Sigma_V()[i] * 10.0};
        }
        result = STM_PROFILE_STRESSES;
        if (detail) {
            std::fprintf(detail,
                         "%sNormalspannungen (elast.):  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = "
                         "%.2f MN/m\xCE/2\xCEr\n",
                         ind, STM_SYM_SIGMA, smax, STM_SYM_SIGMA, smin);
            std::fprintf(detail,
                         "%sextr. Spannungen (elast.):  %s = %.2f MN/m\xCE/2\xCEr,  %s = %.2f MN/m\xCE/2\xCEr,  "
                         "%s\xCE\\v\xCEr = %.2f MN/m\xCE/2\xCEr\n",
                         ind, STM_SYM_SIGMA, sigma, STM_SYM_TAU, tau, STM_SYM_SIGMA, sv);
        }
        // 5. Strengths.
        const double tmax = 0.1 * thickness; // cm
        double G = 81000.0;
        const double fy = Material_Fy(material, code, thickness) * ky;
        const double E = Material_Moduli(material, code, &G);
        const double btFactor = fire ? 0.85 : 1.0;
        const double fyd = fy / gammaM0;
        r.fyd = fyd * 0.1, r.tauRd = fyd / SQRT3 * 0.1;
        // 6. Outputs and the plastic interaction.
        if (p->profileParams <= 0) flags &= ~SCF_EL750;
        o.s1 = My > 0.0 ? smin : smax;
        o.s2 = My > 0.0 ? smax : smin;
        o.tau = tau, o.sv = sv;
        double plasticU = 0.0;
        bool plastic = false;
        if (flags & SCF_PLASTIC) {
            double iv[6];
            for (int k = 0; k < 6; ++k) iv[k] = p->interaction[k];
            iv[4] = gammaM0 > 0.0 ? iv[4] / gammaM0 : iv[4];
            int32_t flag = 0;
            double Mgr = 0.0, Ui = 0.0, pair[2] = {0.0, 0.0};
            const int why = Plastic_Interaction(iv, N, My, Vz, p->interactionType, &flag, &Mgr, &Ui, pair);
            if (why == PLASTIC_OK) {
                if (detail)
                    std::fprintf(detail, "%sAusnutzung aus Interaktion:  M\xCE\\gr\xCEr = %.2f kNm  %s  U\xCE\\%s\xCEr = %.3f\n",
                                 ind, Mgr, STM_SYM_ARROW, STM_SYM_SIGMA, Ui);
                result |= STM_INTERACTION_DONE;
                o.Mgr = Mgr, plasticU = Ui, plastic = true;
                r.level = Plastic_Level(r.level, Ui, sv, fyd, callerFlags);
            } else {
                Member_Interaction_Failure(detail, ind, why, pair[0], pair[1], sym->shear);
                flags = Elastic_Fallback(flags, type);
                result |= STM_INTERACTION_FAILED;
            }
        }
        // 7. Factors of El. 750.
        Member_Elastic_Input ei{};
        if (p->profileParams > 0 && (flags & SCF_ELASTIC_DIN)) {
            double Wy = Value(DWQB_WPL_Y), Wz = threeD ? Value(DWQB_WPL_Z) : 0.0;
            if (type == STEEL_MAT_DIN) {
                Wy = std::min(Wy, 1.25 * std::min(std::fabs(Value(DWQB_WETA_POS)), std::fabs(Value(DWQB_WETA_NEG))));
                Wz = std::min(Wz, 1.25 * std::min(std::fabs(Value(DWQB_WZETA_POS)), std::fabs(Value(DWQB_WZETA_NEG))));
            }
            const double A = Value(DWQB_A);
            const double w = std::max(std::fabs(Value(DWQB_OMEGA_MIN)), std::fabs(Value(DWQB_OMEGA_MAX)));
            const double Iw = Value(DWQB_IOMEGA);
            ei.k750[0] = Wy > 0.0 ? 1e6 / Wy : 0.0;
            ei.k750[1] = Wz > 0.0 ? 1e6 / Wz : 0.0;
            ei.k750[2] = A > 0.0 ? 1e4 / A : 0.0;
            ei.k750[3] = w > 0.0 && Iw > 0.0 ? 1e8 * w / Iw : 0.0;
            ei.have750 = 1;
        }
        // 8, 9. Strain iteration and the extended partial-internal-forces method.
        double sectionForces[8] = {N, forces[1], Vz, 100.0 * forces[3], 100.0 * My, 100.0 * Mz, 100.0 * forces[6],
                                   10000.0 * B};
        const double mat[7] = {fy * 0.1, fyd * 0.1, E * 0.1, 0.0, 0.0, 0.0, 0.0};
        // A plastic method's outcome: its utilisation taken, or its failure text and the elastic set.
        auto settle = [&](bool ok, double Upl, const char* method) {
            if (ok) {
                result |= STM_PLASTIC_DONE;
                plasticU = std::max(plasticU, Upl), plastic = true;
                r.level = Plastic_Level(r.level, Upl, sv, fyd, callerFlags);
            } else {
                if (method) Plastic_Failure_Line(detail, ind, method);
                flags = Elastic_Fallback(flags, type);
                result |= STM_PLASTIC_FAILED;
            }
        };
        // While collecting, the line results stay in the shared slots for the caller.
        Steel_Collected_Results* slots = Collected_Results();
        if (flags & SCF_STRAIN) {
            PLO_Result& pr = r.strainResult;
            PLO_Line_List* own = nullptr;
            PLO_Line_List** lines = slots ? &slots->strain : &own;
            const bool ok = Calc_PLO(sectionForces, mat, nullptr, &pr, lines) && (pr.flags & PLO_VALID);
            r.strainStatus = pr.flags, r.strainU = pr.Upl;
            if (ok && detail) Print_PLO_Results(detail, 0, ind, sectionForces, &pr, *lines);
            if (ok && pr.Upl > 990000.0) std::printf("  pl: U > 0.99e6\n");
            settle(ok, pr.Upl, "Verfahren der Dehnungsiteration");
            Free_PLO_Line_List(own);
        }
        if (flags & SCF_TSV_EXT) {
            TSV_Result& tr = r.extendedResult;
            TSV_Line_List* own = nullptr;
            TSV_Line_List** lines = slots ? &slots->extended : &own;
            const bool ok = Calc_TSV(sectionForces, mat, nullptr, &tr, lines) && (tr.flags & TSV_VALID);
            r.extendedStatus = tr.flags, r.extendedU = tr.Upl;
            if (ok && detail) Print_TSV_Results(detail, 0, ind, sectionForces, &tr, *lines);
            settle(ok, tr.Upl, "Teilschnittgr\x94\xE1" "en-Verfahren"); // Teilschnittgrößen
            Free_TSV_Line_List(own);
        }
        // 10. The partial-internal-forces method, with the moment limitation of El. 755.
        if (flags & SCF_TSV) {
            double f[8];
            std::memcpy(f, sectionForces, sizeof f);
            if (!(flags & SCF_NO_LIMIT)) {
                const double ay = p->block[TWB_ALPHA_Y], az = p->block[TWB_ALPHA_Z];
                if (ay > 1.25) f[4] *= 0.8 * ay;
                if (az > 1.25) f[5] *= 0.8 * az, f[7] *= 0.8 * az;
            }
            const double strengths[2] = {fy * 0.1, fyd * 0.1};
            Partial_Forces_Result& pf = r.partialResult;
            const int ok = Partial_Forces_Check(f, strengths, p, &pf);
            r.partialStatus = pf.status, r.partialU = pf.U;
            if (detail) Print_Partial_Forces(detail, 0, ind, &pf);
            const bool usable = ok && (pf.status & TSV_U_VALID);
            if (usable) o.Mgr = std::fabs(f[4]) * 0.01;
            else Member_Partial_Forces_Failure(detail, ind, pf.status, p->sectionInfo & SECTION_INFO_CLASS_MASK);
            settle(usable, pf.U, nullptr);
        }
        // 12. Elastic ratios.
        U = plasticU;
        if (flags & SCF_ELASTIC_DIN) {
            ei.flags = flags, ei.threeD = threeD, ei.aluminium = aluminium;
            ei.sigma = sigma, ei.tau = tau, ei.sv = sv, ei.fyd = fyd;
            ei.N = N, ei.My = My, ei.Mz = Mz, ei.B = B;
            ei.A = Value(DWQB_A);
            ei.Wy[0] = Value(DWQB_WETA_POS), ei.Wy[1] = Value(DWQB_WETA_NEG);
            ei.Wz[0] = Value(DWQB_WZETA_NEG), ei.Wz[1] = Value(DWQB_WZETA_POS);
            ei.plasticU = plasticU;
            Member_Elastic_Result er;
            if (Member_Elastic_Ratios(&ei, &er, detail, ind)) {
                flags = er.flags | (flags & ~(SCF_EL749 | SCF_EL750));
                U = er.U;
                r.Us = er.Us, r.Ut = er.Ut, r.Uv = er.Uv, r.Ue = er.U, r.limit = er.limit * 0.1;
                result |= STM_ELASTIC_RATIOS;
            }
        }
        // 13. Governing stress.
        if (!plastic && !(flags & (SCF_PLASTIC | SCF_STRAIN | SCF_TSV | SCF_TSV_EXT))) {
            o.governing = U * fyd;
            result |= STM_GOVERNING;
        }
        // 14. b/t limits.
        if (flags & SCF_BT) {
            Class_Check_Params cp{};
            cp.code = type == STEEL_MAT_EN1999 ? PLATE_CODE_EN1999 : type == STEEL_MAT_EN1993 ? PLATE_CODE_EN1993
                                                                                               : PLATE_CODE_DIN;
            cp.options = 1;
            if (aluminium && Is_Alu_Grade_Class_B(code)) cp.options |= PLATE_OPT_ALU_CLASS_B;
            if (aluminium && p->profileParams <= 0) cp.options |= PLATE_OPT_ALU_WELDED;
            if (fire) cp.options |= PLATE_OPT_EPS_FACTOR;
            cp.fy = fy, cp.E = E, cp.fyd = fyd, cp.epsFactor = btFactor;
            Section_Class_Ratios cr;
            if (Classify_Profile_Parts(&cp, &cr)) {
                // The classifier keeps the outstands first and the internal parts second.
                const int k = 2 - r.level;
                o.bt[0] = cr.value[3 + k], o.bt[1] = cr.value[k];
                r.bt[0] = o.bt[0], r.bt[1] = o.bt[1], r.btMax = std::max(o.bt[0], o.bt[1]);
                result |= STM_BT_DONE;
                if (detail) {
                    const double eps = cr.value[12 + k];
                    if (type == STEEL_MAT_DIN) {
                        static const char* const tables[3] = {"12-14", "15", "18"};
                        std::fprintf(detail,
                                     "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s\xCE\\o-o\xCEr = %.3f,  "
                                     "%s\xCE\\--o\xCEr = %.3f\n",
                                     ind, sym->ratio, tables[r.level], STM_SYM_EPS, eps, sym->ratio, o.bt[0],
                                     sym->ratio, o.bt[1]);
                    } else {
                        std::fprintf(detail,
                                     "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s\xCE\\o-o\xCEr = %.3f,  %s\xCE\\--o\xCEr "
                                     "= %.3f\n",
                                     ind, sym->ratio, aluminium ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
                                     3 - r.level, STM_SYM_EPS, eps, sym->ratio, o.bt[0], sym->ratio, o.bt[1]);
                    }
                }
            }
        }
        o.U = U;
        // 15. Buckling data of the section.
        bi.A = Value(DWQB_A), bi.Iy = Value(DWQB_IY), bi.Iz = Value(DWQB_IZ);
        bi.I1 = Value(DWQB_IETA), bi.I2 = Value(DWQB_IZETA), bi.phi = Value(DWQB_ALPHA);
        bi.hz = Value(DWQB_ZMAX) - Value(DWQB_ZMIN), bi.by = Value(DWQB_YMAX) - Value(DWQB_YMIN);
        bi.tmax = tmax;
        bi.fy = fy, bi.E = E * kE;
    }
    if (bi.general) {
        bi.fy = Material_Fy(material, code, 0.0) * ky;
        bi.E = Material_Moduli(material, code, nullptr) * kE;
    }
    // 15. Flexural buckling.
    if (bi.flags) {
        Member_Buckling_Result br;
        result |= Member_Flexural_Buckling(&bi, &br, detail, ind);
        Ub = br.Ub;
    }
    // 16. The record.
    r.flags = flags, r.result = result;
    r.Usection = U, r.Ub = Ub;
    r.Umax = std::max(U, Ub);
    if (out) *out = o;
    if (rec) *rec = r;
    return result;
}

int32_t Steel_Plastic_Check_Core(const Steel_Material_Words* words, const double* f7, const Member_Point* point,
                                 double gammaM0, int32_t callerFlags, int threeD, Steel_Member_Outputs* out)
{
    if (!f7) return Steel_Member_Check(words, nullptr, point, gammaM0, gammaM0, callerFlags, threeD, out, nullptr);
    const double forces[8] = {f7[0], f7[1], f7[2], f7[3], f7[4], f7[5], 0.0, f7[6]};
    return Steel_Member_Check(words, forces, point, gammaM0, gammaM0, callerFlags, threeD, out, nullptr);
}

int32_t Steel_Member_Check_Warping(const Steel_Material_Words* words, const double* forces, const Member_Point* point,
                                   double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                                   Steel_Member_Outputs* out)
{
    return Steel_Member_Check(words, forces, point, gammaM0, gammaM1, callerFlags, threeD, out, nullptr);
}

int32_t Steel_Member_Check_Rec(const Steel_Material_Words* words, const double* forces, const Member_Point* point,
                               double gammaM0, double gammaM1, int32_t callerFlags, int threeD,
                               Steel_Member_Outputs* out, Steel_Member_Record* record)
{
    return Steel_Member_Check(words, forces, point, gammaM0, gammaM1, callerFlags, threeD, out, record);
}

} // extern "C"
