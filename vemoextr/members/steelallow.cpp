// Allowable-stress checks of steel plates and members.
#include "vemoextr/members/steelallow.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqbshape.h"
#include "vemoextr/members/profstress.h"
#include "vemoextr/members/steelflags.h"
#include "vemoextr/members/steeltext.h"
#include "vemoextr/members/timbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Index into on and stress for compression, tension, shear and comparison stress. The bit table
// and the printed names below follow the same order.
enum { S_D, S_Z, S_TAU, S_V };

const char GAMMA[] = "\xC0";
const char SIGMA[] = "\xCC";
const char TAU[] = "\xD6";

// A limit of zero or less switches its check off. The ratios later divide by the limit, so this
// must run after the limits have been set.
void clear_off(Allowable_Stresses* a) {
    for (int i = 0; i < 4; ++i)
        if (a->stress[i] <= 0.0) a->on[i] = 0;
}

// m / |W|, a term of a zero modulus left out.
double over(double m, double w) {
    // The sign of the result comes from the moment alone, so the callers add or subtract the term
    // according to the edge they mean.
    return w != 0.0 ? m / std::fabs(w) : 0.0;
}

// The heading of a point: gamma_M and the load case of the verification, the point's allowable
// stresses.
template <class Fill> void heading(const Steel_Verification* v, Fill fill) {
    // Both values cope with a missing verification, which gives the factor 1.0 and load case H.
    // fill is the member's or the plate's way of setting the limits, so both print the same
    // heading.
    const double g = Allowable_Gamma(v);
    const int hz = Is_Steel_Kind_902(v);
    Allowable_Stresses a;
    fill(g, hz, &a);
    Print_Allowable_Stress_Check(&a, hz, g);
}

} // namespace

extern "C" {

int Is_Steel_Kind_902(const Steel_Verification* v) {
    // Kind 904 counts as well as 902; both select the HZ limits.
    return v && (v->kind == 902 || v->kind == 904) ? 1 : 0;
}

double Allowable_Gamma(const Steel_Verification* v) {
    // A missing verification or a factor that is not positive gives 1.0, so the result can be
    // divided by.
    return v && v->gammaM > 0.0 ? v->gammaM : 1.0;
}

void Member_Allowable_Stresses(const Steel_Allowable_Member* m, double gammaM, int hz, Allowable_Stresses* out) {
    const double g = gammaM > 0.0 ? gammaM : 1.0;
    for (int i = 0; i < 4; ++i) {
        out->on[i] = m->switches[i] != 0.0f;
        // With a limit of 160 and a factor of 1.1 the allowable stress is 145.5. The load case
        // decides between the two tables before the division.
        out->stress[i] = (hz ? m->allowHZ[i] : m->allowH[i]) / g;
    }
    clear_off(out);
}

void Plate_Allowable_Stresses(const Steel_Allowable_Plate* p, double gammaM, int hz, Allowable_Stresses* out) {
    const double g = gammaM > 0.0 ? gammaM : 1.0;
    // The bits stand in the order of the stress index, not by size: flags 0x108 switch on
    // compression and shear.
    static const int32_t BITS[4] = {0x100, 0x200, 0x8, 0x10};
    for (int i = 0; i < 4; ++i) {
        out->on[i] = (p->flags & BITS[i]) != 0;
        out->stress[i] = p->allow[i][hz ? 1 : 0] / g;
    }
    clear_off(out);
}

void Print_Allowable_Stress_Check(const Allowable_Stresses* a, int hz, double gammaM) {
    FILE* f = Check_Text_Output();
    if (!f || !a) return;
    const char* in = Check_Indent();
    const double g = gammaM > 0.0 ? gammaM : 1.0;
    // The first name has no placeholder because nothing can precede it; the others take a slash
    // once a name has been printed. Compression, tension and comparison together give
    // "Druck/Zug/Vergleichs", completed by "spannung" below.
    static const char* const NAMES[4] = {"Druck", "%sZug", "%sSchub", "%sVergleichs"};
    std::fprintf(f, " %sNachweis der ", in);
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        if (!a->on[i]) continue;
        if (i == 0) std::fprintf(f, "%s", NAMES[0]);
        else std::fprintf(f, NAMES[i], any ? "/" : "");
        any = true;
    }
    std::fprintf(f, "%s:  %s\xCE\\M\xCEr = %.2f\n", "spannung", GAMMA, g);
    // Here the load case only chooses the label; the stresses were already picked for it by the
    // caller.
    std::fprintf(f, " %sZul\x84ssige Spannungen LF %s:  ", in, hz ? "HZ" : "H");  // Zulässige
    any = false;
    const char* sep = "";
    if (a->on[S_D]) {
        std::fprintf(f, "zul %s\xCE\\" "D\xCEr = %.1f", SIGMA, a->stress[S_D]);
        any = true;
    }
    if (a->on[S_Z]) {
        // The comma depends on whether an earlier limit was printed, so a list starting with any
        // of the four has no leading separator.
        sep = any ? ", " : "";
        std::fprintf(f, "%szul %s\xCE\\Z\xCEr = %.1f", sep, SIGMA, a->stress[S_Z]);
        any = true;
    }
    if (a->on[S_TAU]) {
        sep = any ? ", " : "";
        std::fprintf(f, "%szul %s = %.1f", sep, TAU, a->stress[S_TAU]);
        any = true;
    }
    if (a->on[S_V]) {
        sep = any ? ", " : "";
        std::fprintf(f, "%szul %s\xCE\\V\xCEr = %.1f", sep, SIGMA, a->stress[S_V]);
    }
    std::fprintf(f, " MN/m\xCE/2\xCEr\n");
}

int32_t Steel_Member_Point_Values(const Steel_Allowable_Member* m, const Steel_Verification* v) {
    if (!m) return 0;
    // Only kinds 5 and 6 are handled; any other kind is handed back unchanged with nothing
    // printed, while 0 stands for done or no member.
    if (m->sectionKind != 5 && m->sectionKind != 6) return m->sectionKind;
    heading(v, [m](double g, int hz, Allowable_Stresses* a) { Member_Allowable_Stresses(m, g, hz, a); });
    return 0;
}

int32_t Steel_Plate_Point_Check(const Steel_Allowable_Plate* p, const Steel_Verification* v) {
    if (!p) return 0;
    heading(v, [p](double g, int hz, Allowable_Stresses* a) { Plate_Allowable_Stresses(p, g, hz, a); });
    return 0;
}

void Steel_Plate_Material_Text(double dCm) {
    FILE* f = Check_Text_Output();
    // The thickness comes in cm and is printed in mm: 1.2 becomes 12.0.
    if (f) std::fprintf(f, " %sMaterial: Platte mit Spannungsnachweis:  d = %.1f mm\n", Check_Indent(), 10.0 * dCm);
}

int32_t Member_Section_Text(const Steel_Allowable_Member* m, int threeD) {
    if (!m) return 0;
    if (m->sectionKind == 6) {
        Timber_Section_Text(m->sectionType, m->values, threeD, 0, 0.0, -1, 1, 0.0);
        return 0;
    }
    if (m->sectionKind != 5) return m->sectionKind;
    FILE* f = Check_Text_Output();
    if (!f) return 0;
    // The name starts after the first four characters of the field, so a field that is given must
    // be at least that long.
    const char* name = m->nameField ? m->nameField + 4 : "";
    // A negative type is a general section described by its area and moduli, 99 a user section,
    // and all others are named profiles.
    if (m->sectionType < 0) Steel_General_Section_Text(f, Check_Indent(), m->A, m->Wo, m->Wu);
    else if (m->sectionType == 99) Steel_User_Section_Line(f, Check_Indent(), name);
    else Steel_Profile_Section_Line(f, Check_Indent(), name, threeD);
    return 0;
}

// Works in stages: stresses by kind of section, limits, ratios, then the optional text. The answer
// combines a base value for the kind of result with bits for the checks made; 0 means missing
// arguments or a kind not handled.
int32_t Steel_Member_Stress_Text(const double* fo, const Steel_Allowable_Member* m, double gammaM, int hz,
                                 Steel_Member_Stresses* out, int threeD) {
    if (!fo || !m || !out) return 0;
    *out = Steel_Member_Stresses{};
    const double N = fo[0], Qy = fo[1], Qz = fo[2], T = fo[3], My = fo[4], Mz = fo[5];
    int32_t result = 0;
    double s1 = 0.0, s2 = 0.0;
    if (m->sectionKind == 5 && m->sectionType < 0) {
        // 1. General section: A m², W m³, kN/m² to MN/m².
        const double sN = m->A != 0.0 ? N / m->A : 0.0;
        // With N = 100, A = 0.01, My = 50 and both moduli 0.001, the axial part is 10 and the
        // bending part 50 MN/m², giving 60 here and -40 for the other edge.
        s1 = (sN + over(My, m->Wu)) * 0.001;
        s2 = (sN - over(My, m->Wo)) * 0.001;
        result = 0x100000;
    } else if (m->sectionKind == 5) {
        // 2. Library profile through the thin-walled model, kN and cm.
        const int32_t mode = Get_Section_Build_Mode(m->sectionType, threeD);
        // An answer above 0 from the model build counts as failure. The caller then gets the
        // special code, with all stresses still at the zeros set above.
        if (!m->section || Build_Named_Profile_Model(m->section, m->nameField ? m->nameField : "    ", m->values, mode,
                                                     Section_Build_Target(0), Section_Build_Target(1)) > 0)
            return 0x1f100000;
        // Moments go in as kNcm, hence the factor 100. The stresses come back in kN/cm², so 16
        // becomes 160 MN/m² by the factor 10 below.
        Calc_Point_Stresses_No_Mw(N, Qy, Qz, 100.0 * T, 100.0 * My, 100.0 * Mz, 0.0);
        const Point_Stress_Extremes* e = Point_Stress_Extremes_Of_Last();
        s1 = 10.0 * e->maximum[0];
        s2 = 10.0 * e->minimum[0];
        // The larger size of the two extremes is taken, as the direction of a shear stress does
        // not matter for the check.
        out->tau = 10.0 * std::max(std::fabs(e->minimum[1]), std::fabs(e->maximum[1]));
        out->sV = 10.0 * std::max(std::fabs(e->minimum[2]), std::fabs(e->maximum[2]));
        result = 0x300000;
    } else if (m->sectionKind == 6) {
        // 3. Simple shape.
        double v[SHAPE_VALUES_10];
        Thin_Wall_Section_Values(m->sectionType, m->values, v, SHAPE_VALUES_10);
        // The shape values are in cm², so 100 kN on 100 cm² gives 10 MN/m².
        const double sN = v[SHAPE_A] != 0.0 ? N * 10000.0 / v[SHAPE_A] * 0.001 : 0.0;
        if (threeD) {
            // Moments in kNm over moduli in cm³ need the factor 1e6 to reach kN/m²: 1 over 100
            // gives 10000, which is 10 MN/m² after the final 0.001.
            const double tT = v[SHAPE_WT] != 0.0 ? std::fabs(T) * 1e6 / v[SHAPE_WT] : 0.0;
            const double up = over(My, v[SHAPE_WZP]) * 1e6, low = -over(My, v[SHAPE_WZN]) * 1e6;
            const double side1 = -over(Mz, v[SHAPE_WYP]) * 1e6, side2 = over(Mz, v[SHAPE_WYN]) * 1e6;
            // The extremes of bending about two axes lie at the corners, so all four combinations
            // of upper or lower edge with either side are formed.
            const double c[4] = {(up + side1) * 0.001, (up + side2) * 0.001, (low + side1) * 0.001,
                                 (low + side2) * 0.001};
            s1 = sN + *std::max_element(c, c + 4);
            s2 = sN + *std::min_element(c, c + 4);
            // Uses 1.5 times the mean shear stress, the peak value of a rectangle, with the
            // resultant of both forces: 30 and 40 kN give 50 kN, and on 100 cm² that makes 7.5
            // MN/m². Torsion is added in full.
            out->tau = v[SHAPE_A] != 0.0 ? (1.5 * std::sqrt(Qy * Qy + Qz * Qz) * 10000.0 / v[SHAPE_A] + tT) * 0.001 : tT * 0.001;
        } else {
            s1 = sN + over(My, v[SHAPE_WZP]) * 1e6 * 0.001;
            s2 = sN - over(My, v[SHAPE_WZN]) * 1e6 * 0.001;
            // In the plane case only Qz counts, over the shear area; Qy, T and Mz are not used.
            out->tau = v[SHAPE_ATZ] != 0.0 ? std::fabs(Qz) * 10000.0 / v[SHAPE_ATZ] * 0.001 : 0.0;
        }
        // Combines the largest normal stress with the largest shear stress as if both met at one
        // point: 100 and 50 give the root of 10000 + 7500, about 132.3.
        out->sV = std::sqrt(std::pow(std::max(std::fabs(s1), std::fabs(s2)), 2) + 3.0 * out->tau * out->tau);
        result = 0x300000;
    } else {
        return 0;
    }
    // A moment of the opposite sign swaps the two edges, so the larger value is sought anew here.
    out->smax = std::max(s1, s2);
    out->smin = std::min(s1, s2);

    // 4. Allowable stresses; a general section has no shear or comparison stress.
    Allowable_Stresses a;
    Member_Allowable_Stresses(m, gammaM, hz, &a);
    const bool shearStresses = result == 0x300000;
    // Without this the two checks would run against the zeros left in the shear and comparison
    // stress and be reported as made.
    if (!shearStresses) a.on[S_TAU] = a.on[S_V] = 0;

    // 5. Ratios.
    const bool compression = a.on[S_D] && out->smin <= 0.0, tension = a.on[S_Z] && out->smax >= 0.0;
    // Tension and compression are both kept as positive sizes. If the whole section is under one
    // sign, the other value stays 0 and its check does not take part.
    if (out->smax >= 0.0) out->sZ = out->smax;
    if (out->smin <= 0.0) out->sD = -out->smin;
    double U = 0.0;
    // U ends as the largest ratio of the checks made, and 0x800 records that at least one was.
    // Each limit is above 0 here, because checks without a limit were switched off.
    if (compression) U = std::max(U, out->sD / a.stress[S_D]), result |= 0x800;
    if (tension) U = std::max(U, out->sZ / a.stress[S_Z]), result |= 0x800;
    if (a.on[S_TAU]) U = std::max(U, out->tau / a.stress[S_TAU]), result |= 0x800;
    // The comparison stress sets 0x400 in addition to the common bit.
    if (a.on[S_V]) U = std::max(U, out->sV / a.stress[S_V]), result |= 0xc00;
    out->U = U;

    FILE* f = Detail_Output();
    // All results are already stored at this point, so without a detail output only the text is
    // left out.
    if (!f) return result;
    const char* in = Detail_Indent();
    if (threeD)
        std::fprintf(f,
                     "%sSchnittkr\x84" "fte:  N = %.2f kN,  Q\xCE\\\xC1\xCEr = %.2f kN,  Q\xCE\\\xD3\xCEr = %.2f kN\n"
                     "%sMomente:  T = %.2f kNm,  M\xCE\\\xC1\xCEr = %.2f kNm,  M\xCE\\\xD3\xCEr = %.2f kNm\n",
                     in, N, Qy, Qz, in, T, My, Mz);
    else
        std::fprintf(f, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  Q = %.2f kN,  M = %.2f kNm\n", in, N, Qz, My);
    std::fprintf(f, "%sNormalspannungen:  %s\xCE\\max\xCEr = %.2f MN/m\xCE/2\xCEr,  %s\xCE\\min\xCEr = %.2f MN/m\xCE/2\xCEr\n", in,
                 SIGMA, out->smax, SIGMA, out->smin);
    if (a.on[S_V]) {
        std::fprintf(f, "%s", in);
        if (shearStresses) std::fprintf(f, "Schub/");
        std::fprintf(f, "Vergleichsspannung:  ");
        if (shearStresses) std::fprintf(f, "%s = %.2f MN/m\xCE/2\xCEr,  ", TAU, out->tau);
        std::fprintf(f, "%s\xCE\\V\xCEr = %.2f MN/m\xCE/2\xCEr\n", SIGMA, out->sV);
    } else if (shearStresses) {
        std::fprintf(f, "%sSchubspannung:  %s = %.2f MN/m\xCE/2\xCEr\n", in, TAU, out->tau);
    }
    if (!(compression || tension || a.on[S_TAU] || a.on[S_V])) return result;
    std::fprintf(f, "%s", in);
    bool first = true;
    // Gives the separator for the next ratio: nothing for the first on a line, a comma afterwards.
    auto lead = [&]() {
        const char* s = first ? "" : ",  ";
        first = false;
        return s;
    };
    if (compression)
        std::fprintf(f, "%s%s\xCE\\" "D\xCEr/zul %s\xCE\\" "D\xCEr = %.2f/%.2f = %.3f", lead(), SIGMA, SIGMA, out->sD,
                     a.stress[S_D], out->sD / a.stress[S_D]);
    if (tension)
        std::fprintf(f, "%s%s\xCE\\Z\xCEr/zul %s\xCE\\Z\xCEr = %.2f/%.2f = %.3f", lead(), SIGMA, SIGMA, out->sZ, a.stress[S_Z],
                     out->sZ / a.stress[S_Z]);
    if (a.on[S_TAU]) {
        // With compression and comparison stress both present the line would get long, so shear
        // starts a new one; resetting first keeps a comma from leading it.
        if (compression && a.on[S_V]) {
            std::fprintf(f, "\n%s", in);
            first = true;
        }
        std::fprintf(f, "%s%s/zul %s = %.2f/%.2f = %.3f", lead(), TAU, TAU, out->tau, a.stress[S_TAU],
                     out->tau / a.stress[S_TAU]);
    }
    if (a.on[S_V])
        std::fprintf(f, "%s%s\xCE\\V\xCEr/zul %s\xCE\\V\xCEr = %.2f/%.2f = %.3f", lead(), SIGMA, SIGMA, out->sV, a.stress[S_V],
                     out->sV / a.stress[S_V]);
    std::fprintf(f, "\n");
    return result;
}

} // extern "C"
