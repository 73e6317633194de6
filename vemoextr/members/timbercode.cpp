// Design texts of timber members to DIN 1052-2008 and EN 1995.
#include "vemoextr/members/timbercode.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/timbercls.h"
#include "vemoextr/members/timberdin.h"
#include "vemoextr/members/timberred.h"

#include <algorithm>
#include <cstdio>

namespace {

// These symbols and the escapes in the texts below are single bytes of the list's character set.
// Typing the letters directly in a UTF-8 source would write other bytes.
const char GAMMA[] = "\xC0";
const char SIGMA[] = "\xCC";
const char TAU[] = "\xD6";
const char ARROW[] = "\x88";
const char LEQ[] = "\xF3";
const char* const TRAGF = " %sNachweis der Tragf\x84higkeit";  // Tragfähigkeit
const char* const NOT_DONE = " wird nicht gef\x81hrt\n";        // geführt
// The literal is split after the escape because a hex escape takes in every hex digit that
// follows, and the b would become part of it. The other split literals have the same reason.
const char* const PRECAMBERS = " %s\x9A" "berh\x94hungen:  ";    // Überhöhungen

// 0 and 1 are the axes of the bending and shear terms, 2 and 3 the directions of the deflections.
// Several calls stand in one fprintf, so the returned texts must stay valid side by side.
const char* ax(int i) {
    return Timber_Axis_Symbol(i);
}

bool on(float v) {
    return v != 0.0f;
}

// Bending strengths, one value when both are equal ("k" or "d" as the index).
void bending_strengths(FILE* f, const char* lead, const char* index, double fy, double fz) {
    // The comparison is exact, so two values that differ only beyond the printed decimals still
    // appear separately.
    if (fy != fz)
        std::fprintf(f, "%sf\xCE\\m,%s,%s\xCEr = %.2f, f\xCE\\m,%s,%s\xCEr = %.2f", lead, ax(0), index, fy, ax(1), index, fz);
    else
        std::fprintf(f, "%sf\xCE\\m,%s,%s\xCEr = f\xCE\\m,%s,%s\xCEr = %.2f", lead, ax(0), index, ax(1), index, fy);
}

// The stability factors of the set bits (the lateral factor of both axes by its name).
void stability_line(FILE* f, const char* in, int32_t bits, const float* k, const char* lateralName) {
    // Without a stability bit not even the heading is written.
    if (!(bits & (TIMBER_BUCKLING_Y | TIMBER_BUCKLING_Z | TIMBER_LATERAL))) return;
    std::fprintf(f, " %sBeiwerte f\x81r Stabilit\x84t: ", in);  // für Stabilität
    bool first = true;
    // Writes one factor and puts a comma before each but the first, so any combination of bits
    // gives a well-formed list.
    auto value = [&](const char* name, int axis, double v) {
        std::fprintf(f, "%s k\xCE\\%s,%s\xCEr = %.3f", first ? "" : ",", name, ax(axis), v);
        first = false;
    };
    if (bits & TIMBER_BUCKLING_Y) value("c", 0, k[0]);
    if (bits & TIMBER_BUCKLING_Z) value("c", 1, k[1]);
    if (bits & TIMBER_LATERAL) {
        value(lateralName, 0, k[2]);
        value(lateralName, 1, k[3]);
    }
    std::fprintf(f, "\n");
}

// "k_m = ...,  k_h..." of EN 1995, without the line end.
void size_factors(FILE* f, const char* in, const Timber_Options* o) {
    // The weight km comes from the EN block; kh holds the size factors for bending about the two
    // axes and, at index 2, for tension. The caller ends the line.
    std::fprintf(f, " %sReduktionsfaktoren f\x81r Normalspannungsnachweis:  k\xCE\\m\xCEr = %.3f,  ", in, double(o->en.km));
    if (o->kh[0] != o->kh[1])
        std::fprintf(f, "k\xCE\\h,%s\xCEr = %.3f, k\xCE\\h,%s\xCEr = %.3f", ax(0), double(o->kh[0]), ax(1), double(o->kh[1]));
    else
        std::fprintf(f, "k\xCE\\h\xCEr = %.3f", double(o->kh[0]));
    std::fprintf(f, ",  k\xCE\\h,t\xCEr = %.3f", double(o->kh[2]));
}

// From m to mm: 6 m with a divisor of 300 give 20 mm. A divisor of 0 gives 0 instead of an
// infinite limit.
double limit(float L, float divisor) {
    return divisor != 0.0f ? 1000.0 * L / divisor : 0.0;
}

// The limit lines of one part for m and then n: the part's heading, its deflection and limit
// names (each with the direction filled in by the format) and the divisors.
void limit_lines(FILE* f, const char* in, const char* heading, const char* relation, const Timber_Code_Block& b,
                 int part, int names) {
    // The first round takes the reference length and divisor of m, the second those of n, both
    // from the same part index.
    for (int d = 0; d < 2; ++d) {
        const char* dir = ax(2 + d);
        const float L = d == 0 ? b.Lvm : b.Lvn;
        const float div = d == 0 ? b.divM[part] : b.divN[part];
        std::fprintf(f, heading, in, dir);
        std::fprintf(f, "  u\xCE\\%s\xCEr/%s\xCE\\M,EMod\xCEr = ", d == 0 ? "m" : "n", GAMMA);
        // The format arrives as a parameter, so names must match it: 2 when the direction stands
        // twice before the relation sign, otherwise 1. A wrong count would make fprintf read
        // arguments that do not fit.
        if (names == 2) std::fprintf(f, relation, dir, dir, LEQ, dir);
        else std::fprintf(f, relation, dir, LEQ, dir);
        std::fprintf(f, " = L\xCE\\v,%s\xCEr/%.0f = %.1f mm\n", dir, double(div), limit(L, div));
    }
}

void precambers(const Timber_Code_Block& b, double* w0m, double* w0n) {
    // The mode picks direction and sign together: 2 and 4 are minus and plus in m, 1 and 3 minus
    // and plus in n, and others give no precamber.
    const int mode = int(b.precamberMode);
    // From cm to mm: in mode 2 a value of 1.5 gives w0m = -15 mm and w0n = 0.
    const double p = 10.0 * b.precamber;
    *w0m = mode == 2 ? -p : mode == 4 ? p : 0.0;
    *w0n = mode == 1 ? -p : mode == 3 ? p : 0.0;
}

// Picks switch, heading and limits by kind; kinds other than 122 and 123 take the three-part form
// at the end. The result is 1 even when the check is switched off, because a line has been
// written.
int deflection_header(FILE* f, const char* in, const Timber_Code_Block& b, int32_t kind) {
    bool switchOn;
    if (kind == 122) {
        std::fprintf(f, " %sNachweis der Verformungen (seltene BS):", in);
        switchOn = on(b.deflection[0]);
    } else if (kind == 123) {
        std::fprintf(f, " %sNachweis der Verformungen (quasist\x84ndige BS):", in);  // quasiständige
        switchOn = on(b.deflection[1]);
    } else {
        std::fprintf(f, " %sNachweis der Verformungen:", in);
        switchOn = on(b.deflection[0]);
    }
    if (!switchOn) {
        // NOT_DONE brings its own leading space and line end, so it completes the heading already
        // written.
        std::fprintf(f, "%s%s", kind == 123 ? "" : " ", NOT_DONE);
        return 1;
    }
    std::fprintf(f, "  %s\xCE\\M,EMod\xCEr = %.2f\n", GAMMA, double(b.gammaEMod));
    std::fprintf(f, " %sVergleichsl\x84ngen:", in);  // Vergleichslängen
    if (b.Lvm != b.Lvn)
        std::fprintf(f, "  L\xCE\\v,%s\xCEr = %.3f m,  L\xCE\\v,%s\xCEr = %.3f m\n", ax(2), double(b.Lvm), ax(3), double(b.Lvn));
    else
        std::fprintf(f, "  L\xCE\\v,%s\xCEr = L\xCE\\v,%s\xCEr = %.3f m\n", ax(2), ax(3), double(b.Lvm));
    double w0m, w0n;
    precambers(b, &w0m, &w0n);
    // The kinds share three divisors per direction: 122 prints parts 0 and 1, 123 only part 2, and
    // the remaining form all three.
    if (kind == 122) {
        limit_lines(f, in, " %sGrenzwert Teil A in %s-Richtung:", "w\xCE\\Q,inst,%s\xCEr %s w\xCE\\A,%s,req\xCEr", b, 0, 1);
        limit_lines(f, in, " %sGrenzwert Teil B in %s-Richtung:", "w\xCE\\" "fin,%s\xCEr-w\xCE\\G,inst,%s\xCEr %s w\xCE\\" "B,%s,req\xCEr",
                    b, 1, 2);
    } else if (kind == 123) {
        std::fprintf(f, PRECAMBERS, in);
        std::fprintf(f, "w\xCE\\0,%s\xCEr = %.2f mm,  w\xCE\\0,%s\xCEr = %.2f mm\n", ax(2), w0m, ax(3), w0n);
        limit_lines(f, in, " %sGrenzwert in %s-Richtung:", "w\xCE\\" "fin,%s\xCEr-w\xCE\\0,%s\xCEr %s w\xCE\\%s,req\xCEr", b, 2, 2);
    } else {
        limit_lines(f, in, " %sGrenzwert Teil A in %s-Richtung:", "w\xCE\\%s,inst\xCEr %s w\xCE\\%s,inst,req\xCEr", b, 0, 1);
        limit_lines(f, in, " %sGrenzwert Teil B in %s-Richtung:", "w\xCE\\%s,fin\xCEr %s w\xCE\\%s,fin,req\xCEr", b, 1, 1);
        limit_lines(f, in, " %sGrenzwert Teil C in %s-Richtung:", "w\xCE\\%s,net,fin\xCEr %s w\xCE\\%s,net,fin,req\xCEr", b, 2, 1);
        std::fprintf(f, PRECAMBERS, in);
        std::fprintf(f, "w\xCE\\%s,0\xCEr = %.2f mm,  w\xCE\\%s,0\xCEr = %.2f mm\n", ax(2), w0m, ax(3), w0n);
    }
    return 1;
}

int fire_variant(const Timber_Options* o) {
    // The variant is stored as a float and the cast cuts off; the added 0.1 keeps a 1 stored
    // slightly too low from becoming 0.
    return int(o->fireVariant + 0.1f);
}

} // namespace

extern "C" {

// Prints the prepared fire section of one method in place of the general section and strength
// texts. Returns 0 only when nothing could be written; an unsupported type still gives its message
// and 1.
int Timber_Fire_Section_Text(int32_t bits, int32_t type, const float* dims, int method, int biaxial, int notchSide,
                             double notchDepth, const Timber_Options* o) {
    FILE* f = Member_List_File();
    if (!f || !o || (method != 1 && method != 2)) return 0;
    const char* in = Check_Indent();
    // The two prepared sections lie in the order of the methods, so the test for 1 or 2 above also
    // guards this index.
    const Timber_Fire_Section& s = o->fire[method - 1];
    (void)dims;
    // The call serves only as a question whether the notch has an effect: no exposure, no charring
    // depths and null for each output. The remark appears for rectangles only.
    if (type == 1 && Timber_Residual_Section(1, notchSide, notchDepth, -1, 1, 0.0, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                             nullptr, nullptr))
        std::fprintf(f, " %sKerben werden beim Brandnachweis nicht ber\x81" "cksichtigt.\n", in);  // berücksichtigt
    // Filled in the layout of the type, width and depth for the rectangle and the diameter alone
    // for the circle; the other dimensions stay 0 for the section value text.
    float sec[13] = {};
    if (type == 1) {
        std::fprintf(f, " %sRechteck:  b = %.1f cm,  d = %.1f cm\n", in, double(s.b), double(s.d));
        sec[0] = s.b;
        sec[1] = s.d;
    } else if (type == 4) {
        std::fprintf(f, " %sKreis:  d = %.1f cm\n", in, double(s.d));
        sec[0] = s.d;
    } else {
        std::fprintf(f, " %sUnzul\x84ssiger Querschnittstyp %d !!!\n", in, int(type));  // Unzulässiger
        return 1;
    }
    if (s.ey != 0.0f || s.ez != 0.0f) {
        std::fprintf(f, " %sExzentrizit\x84t der Normalkraft:", in);
        if (s.ey != 0.0f) std::fprintf(f, "  e\xCE\\%s\xCEr = %.2f cm", ax(0), double(s.ey));
        // The separator depends on whether the first eccentricity was printed, so the second one
        // alone does not start with a comma.
        if (s.ez != 0.0f) std::fprintf(f, "%s e\xCE\\%s\xCEr = %.2f cm", s.ey != 0.0f ? "," : " ", ax(1), double(s.ez));
        std::fprintf(f, "\n");
    }
    Timber_Section_Values_Text(type, sec, biaxial);
    // Method 1 keeps the fire factors of the EN block, method 2 uses those belonging to the
    // reduced section. Timber_Code_Check makes the same choice, and the two must stay alike for
    // the text to show the factors used.
    stability_line(f, in, bits, method == 1 ? o->en.kcFire : s.kc, "crit");
    size_factors(f, in, o);
    std::fprintf(f, "\n");
    std::fprintf(f, " %sFestigkeitskennwerte in MN/m\xCE/2\xCEr:", in);
    // These are design values already, hence the index d, whereas Timber_Code_Text_Of lists
    // characteristic ones.
    bending_strengths(f, "  ", "d", s.fmyd, s.fmzd);
    std::fprintf(f, ", f\xCE\\t,0,d\xCEr = %.2f, f\xCE\\" "c,0,d\xCEr = %.2f", double(s.ft0d), double(s.fc0d));
    std::fprintf(f, "\n %sEine Schubbeanspruchung darf vernachl\x84ssigt werden. \n", in);  // vernachlässigt
    return 1;
}

// Writes the heading, then the stability factors, reduction factors and strengths, and leaves
// early for deflections, switched-off checks and prepared fire sections. The caller must hand in
// flags that fit the kind, because the block of values is chosen by the flags alone.
int Timber_Code_Text_Of(const Timber_Member* member, const Timber_Options* o, int32_t kind, int biaxial,
                        int32_t flags) {
    FILE* f = Member_List_File();
    // With the newer switch off nothing is written and 0 tells the caller so.
    if (!f || !member || !o || !on(o->newer)) return 0;
    const char* in = Check_Indent();
    const bool en = (flags & TIMBER_CODE_EN1995) != 0;
    const Timber_Code_Block& b = en ? o->en : o->din;
    Reset_Timber_Axis_Symbols();
    // Deflections need neither stability bits nor strengths and are finished before the kinds are
    // sorted.
    if (kind == 122 || kind == 123 || kind == 222) return deflection_header(f, in, b, kind);
    // The last digit sorts the kinds: 1 and 4 may show buckling, 4 is the fire check, and 5 goes
    // on without buckling. Kinds outside the list write nothing.
    const bool fireKind = kind == 124 || kind == 224;
    const bool stabilityKind = kind == 121 || kind == 221 || fireKind;
    if (!stabilityKind && kind != 125 && kind != 225) return 0;
    int32_t bits = 0;
    if (fireKind && (flags & TIMBER_CODE_FIRE)) bits |= TIMBER_FIRE;
    if (stabilityKind) {
        // Buckling needs both the switch in the options and the absence of the suppressing flag.
        if (!(flags & TIMBER_CODE_NO_BUCKLING_Y) && on(b.bucklingY)) bits |= TIMBER_BUCKLING_Y;
        if (!(flags & TIMBER_CODE_NO_BUCKLING_Z) && on(b.bucklingZ)) bits |= TIMBER_BUCKLING_Z;
    }
    if (on(b.lateral)) bits |= TIMBER_LATERAL;

    std::fprintf(f, TRAGF, in);
    // The heading is already out and is completed as not carried out. For a fire kind the general
    // switch and the fire switch must both be on.
    if (!on(b.check) || (fireKind && !on(b.fire))) {
        if (bits & TIMBER_FIRE) std::fprintf(f, " (Brandschutz)");
        std::fprintf(f, "%s", NOT_DONE);
        return 1;
    }
    // Without stability the heading just ends; otherwise the effects follow it on the same line,
    // for example buckling about both axes and lateral buckling.
    if (!(bits & (TIMBER_BUCKLING_Y | TIMBER_BUCKLING_Z | TIMBER_LATERAL))) {
        std::fprintf(f, "\n");
    } else {
        std::fprintf(f, ": ");
        const bool buckling = (bits & (TIMBER_BUCKLING_Y | TIMBER_BUCKLING_Z)) != 0;
        if (buckling) {
            std::fprintf(f, " mit Knicken um ");
            if (bits & TIMBER_BUCKLING_Y) std::fprintf(f, "%s", ax(0));
            if ((bits & TIMBER_BUCKLING_Y) && (bits & TIMBER_BUCKLING_Z)) std::fprintf(f, "/");
            if (bits & TIMBER_BUCKLING_Z) std::fprintf(f, "%s", ax(1));
        }
        // The linking word depends on whether buckling was named before.
        if (bits & TIMBER_LATERAL) std::fprintf(f, " %s Kippen", buckling ? "und" : "mit");
        std::fprintf(f, "\n");
    }
    const int method = flags & TIMBER_CODE_REDUCED_SECTION ? 2 : 1;
    if (bits & TIMBER_FIRE) {
        std::fprintf(f, " %sBrandschutznachweis:  Methode mit %s\n", in,
                     method == 2 ? "reduziertem Querschnitt" : "reduzierten Eigenschaften");
        // A prepared fire section brings its own factors and strengths, so its text replaces
        // everything below. The axis symbols are reset before this early return.
        if (en && fire_variant(o) >= 1) {
            Timber_Fire_Section_Text(bits, member->sectionType, o->dims, method, biaxial, int(o->notchSide),
                                     o->notchDepth, o);
            Reset_Timber_Axis_Symbols();
            return 1;
        }
        // Without a prepared section the general text shows the member with notch, exposure and
        // charring depth.
        Timber_Section_Text(member->sectionType, o->dims, biaxial, int(o->notchSide), o->notchDepth, int(b.exposure),
                            method, b.depth);
    }
    // In a fire check the factors of the fire case are shown, as Timber_Code_Check uses them
    // there.
    stability_line(f, in, bits, bits & TIMBER_FIRE ? b.kcFire : b.kc, en ? "crit" : "m");
    if (!en) {
        std::fprintf(f, " %sReduktionsfaktor f\x81r Normalspannungsnachweis:  k\xCE\\red\xCEr = %.3f\n", in, double(b.km));
    } else {
        size_factors(f, in, o);
        // size_factors leaves its line open, so the line end comes first here.
        std::fprintf(f, "\n %sReduktionsfaktoren f\x81r Schubspannungsnachweis:  ", in);
        if (o->kcr[0] != o->kcr[1])
            std::fprintf(f, "k\xCE\\" "cr,%s\xCEr = %.3f, k\xCE\\" "cr,%s\xCEr = %.3f", ax(0), double(o->kcr[0]), ax(1),
                         double(o->kcr[1]));
        else
            std::fprintf(f, "k\xCE\\" "cr\xCEr = %.3f", double(o->kcr[0]));
        std::fprintf(f, ",  k\xCE\\shape\xCEr = %.3f\n", double(o->kshape));
    }
    std::fprintf(f, " %sFestigkeitskennwerte in MN/m\xCE/2\xCEr:", in);
    bending_strengths(f, "  ", "k", b.fmyk, b.fmzk);
    std::fprintf(f, ", f\xCE\\t,0,k\xCEr = %.2f, f\xCE\\" "c,0,k\xCEr = %.2f, f\xCE\\v,k\xCEr = %.2f\n", double(b.ft0k),
                 double(b.fc0k), double(b.fvk));
    return 1;
}

int Timber_Code_Text(int point, const Timber_Printer* printer, int biaxial, int32_t flags) {
    Timber_Member m;
    Timber_Options o;
    // Stops before any output when the point cannot be read, so m and o are used only once they
    // are filled.
    if (!printer || !Read_Timber_Point(point, &m, &o)) return 0;
    return Timber_Code_Text_Of(&m, &o, printer->kind, biaxial, flags);
}

// Maps the kind of a printer to a text function and its flags. An unknown kind gives 0, the same
// as a text that wrote nothing.
int Timber_Report_Dispatch(int point, const Timber_Printer* printer, int biaxial) {
    if (!printer) return 0;
    const int32_t kind = printer->kind;
    // Without a value in the printer the factor is 1, which leaves the strengths unreduced.
    const double gammaM = printer->gammaM ? *printer->gammaM : 1.0;
    // Only an explicit 2 selects the reduced cross-section; a missing method means reduced
    // properties.
    const int32_t method2 = printer->method && *printer->method == 2 ? TIMBER_CODE_REDUCED_SECTION : 0;
    switch (kind) {
    // The two-digit kinds go to the text function that takes the safety factor; the three-digit
    // ones take their values from the options.
    case 21: case 22: case 23: return Timber_Design_Text_Options(point, &gammaM, 0, 0);
    case 24: case 25: return Timber_Design_Text_Options(point, &gammaM, 0, 8);
    case 121: case 122: case 123: return Timber_Code_Text(point, printer, biaxial, 0);
    case 124: return Timber_Code_Text(point, printer, biaxial, TIMBER_CODE_FIRE | method2);
    // Decimal 40 is 0x28, so this kind passes the same low bits as kind 225 below, which adds
    // 0x200000.
    case 125: return Timber_Code_Text(point, printer, biaxial, biaxial ? 40 : 8);
    case 221: case 222: return Timber_Code_Text(point, printer, biaxial, TIMBER_CODE_EN1995);
    case 224: return Timber_Code_Text(point, printer, biaxial, TIMBER_CODE_EN1995 | TIMBER_CODE_FIRE | method2);
    case 225: return Timber_Code_Text(point, printer, biaxial, biaxial ? 0x200028 : 0x200008);
    default: return 0;
    }
}

// Turns the options into a design record, runs Timber_Member_Check and writes the detail around
// it. A return of 0 means that no check was run, and out is then zeroed if it was given.
int Timber_Code_Check(const Timber_Member* member, const Timber_Options* o, const double* forces, double gammaM,
                      double kmod, Timber_Code_Outputs* out, int biaxial, int32_t flags, int fireVariant) {
    if (out) *out = Timber_Code_Outputs{};
    if (!member || !o || !forces || !out) return 0;
    const bool en = (flags & TIMBER_CODE_EN1995) != 0;
    const Timber_Code_Block& b = en ? o->en : o->din;
    // 1. Switches.
    if (!on(b.check) || ((flags & TIMBER_CODE_FIRE) && !on(b.fire))) return 0;
    // 2. The record and its flags.
    Reset_Timber_Axis_Symbols();
    // The defaults must come first: the lines below set only what the options really provide and
    // rely on neutral values elsewhere.
    Timber_Design_Record d;
    Timber_Design_Defaults(&d);
    if (!biaxial) d.flags |= TIMBER_NOT_BIAXIAL;
    // Each stability effect needs its switch in the options and no flag against it. The bits set
    // here later decide which factors are read.
    if (!(flags & TIMBER_CODE_NO_BUCKLING_Y) && on(b.bucklingY)) d.flags |= TIMBER_BUCKLING_Y;
    if (!(flags & TIMBER_CODE_NO_BUCKLING_Z) && on(b.bucklingZ)) d.flags |= TIMBER_BUCKLING_Z;
    if (!(flags & TIMBER_CODE_NO_LATERAL) && on(b.lateral)) d.flags |= TIMBER_LATERAL;
    if (flags & TIMBER_CODE_AXIAL_BENDING) d.flags |= TIMBER_AXIAL_BENDING;
    if (en) d.flags |= TIMBER_EN1995;
    // 3. Fire, 4. notch.
    const int exposure = int(b.exposure);
    // The fire case needs an exposure of 0 to 4 and a positive depth. Otherwise the fire flag
    // stays off and the rest of the function uses the values for normal temperature.
    if ((flags & TIMBER_CODE_FIRE) && exposure >= 0 && exposure <= 4 && b.depth > 0.0f) {
        d.exposure = exposure;
        d.depth = b.depth;
        d.method = flags & TIMBER_CODE_REDUCED_SECTION ? 2 : 1;
        d.flags |= TIMBER_FIRE;
    }
    const int notch = int(o->notchSide);
    // Side and depth must both be valid; otherwise both stay 0 from the defaults.
    if (notch >= 1 && notch <= 4 && o->notchDepth > 0.0f) {
        d.notchSide = notch;
        d.notchDepth = o->notchDepth;
    }
    // 5. Timber kind for k_fi.
    static const int KFI_KIND[10] = {0, 1, 2, 3, 0, 1, 2, 2, 4, 4};
    const int kind = Get_Material_Kind(int32_t(b.classCode));
    // The ten material kinds are folded into the groups the fire functions expect: kind 4 becomes
    // 0, for example. A code outside the class ranges counts as group 3, which also keeps -1 from
    // being used as an index.
    d.timberKind = kind >= 0 ? KFI_KIND[kind] : 3;
    // 6. Factors and strengths.
    d.gammaM = gammaM > 0.0 ? gammaM : 1.0;
    d.kmod = kmod > 0.0 ? kmod : 1.0;
    // Only a positive value replaces a default, so an empty field of the options cannot turn a
    // strength or factor into 0 and with it a divisor of the check.
    auto take = [](double& to, float v) {
        if (v > 0.0f) to = v;
    };
    take(d.km, b.km);
    take(d.fmyk, b.fmyk);
    take(d.fmzk, b.fmzk);
    take(d.ft0k, b.ft0k);
    take(d.fc0k, b.fc0k);
    take(d.fvk, b.fvk);
    // 7. Stability factors.
    const bool fire = (d.flags & TIMBER_FIRE) != 0;
    // Chosen by the flag set above and not by the caller's wish, so a fire check without valid
    // charring data also takes the normal factors.
    const float* k = fire ? b.kcFire : b.kc;
    // A factor is read only when its effect is active; otherwise it stays 1 and the stress terms
    // are not increased.
    if (d.flags & TIMBER_BUCKLING_Y) take(d.kcy, k[0]);
    if (d.flags & TIMBER_BUCKLING_Z) take(d.kcz, k[1]);
    if (d.flags & TIMBER_LATERAL) {
        take(d.kcrity, k[2]);
        take(d.kcritz, k[3]);
    }
    // 8. Size and shape factors of EN 1995; a size factor that is not positive counts as 1 (a
    // size factor of 0 would leave the design strengths 0 and the interaction terms divided by
    // it).
    if (en) {
        d.khy = o->kh[0] > 0.0f ? o->kh[0] : 1.0;
        d.khz = o->kh[1] > 0.0f ? o->kh[1] : 1.0;
        d.kht = o->kh[2] > 0.0f ? o->kh[2] : 1.0;
        // Taken over unchecked by sign: Timber_Member_Check counts a crack factor that is not
        // positive as 1, and a shape factor of 0 makes it refer torsion to the shear strength.
        d.kcr1 = o->kcr[0];
        d.kcr2 = o->kcr[1];
        d.kshape = o->kshape;
    }
    // 9. Prepared fire section.
    Timber_Fire_Record fr{};
    // Stays null unless a prepared section applies, which is how the check knows to work out the
    // residual section itself. The record lies at function level because the check reads it
    // through this pointer.
    const Timber_Fire_Record* fireRecord = nullptr;
    const int32_t type = member->sectionType;
    // Prepared sections exist for the rectangle (1) and the circle (4); other types go through the
    // general fire path even when the variant asks for one.
    if (en && fire && fireVariant >= 1 && (type == 1 || type == 4)) {
        const Timber_Fire_Section& s = o->fire[d.method - 1];
        fr.ey = s.ey;
        fr.ez = s.ez;
        // The shear strength of the record is not set and stays 0. The check then skips shear and
        // torsion, Uv remains 0 and no shear lines are printed, in line with the remark in the
        // fire section text.
        fr.fmy = s.fmyd;
        fr.fmz = s.fmzd;
        fr.fc = s.fc0d;
        fr.ft = s.ft0d;
        fr.sectionType = type;
        // The circle has its diameter in the first place and the rectangle its width, the same
        // layout that Timber_Fire_Section_Text uses.
        fr.dims[0] = type == 1 ? s.b : s.d;
        fr.dims[1] = type == 1 ? s.d : s.b;
        // The check reads the factors of the record instead of those in d, so they have to be
        // filled again here, starting from 1 for effects that are not active.
        fr.kcy = fr.kcz = fr.kcrity = fr.kcritz = 1.0;
        const float* mk = d.method == 1 ? b.kcFire : s.kc;
        auto factor = [](double& to, float v) {
            if (v > 0.0f) to = v;
        };
        if (d.flags & TIMBER_BUCKLING_Y) factor(fr.kcy, mk[0]);
        if (d.flags & TIMBER_BUCKLING_Z) factor(fr.kcz, mk[1]);
        if (d.flags & TIMBER_LATERAL) {
            factor(fr.kcrity, mk[2]);
            factor(fr.kcritz, mk[3]);
        }
        fireRecord = &fr;
    }
    // 10. Detail before the check.
    FILE* f = Detail_List_File();
    const char* in = Detail_Indent();
    const double N = forces[0], V1 = forces[1], V2 = forces[2], T = forces[3], M1 = forces[4], M2 = forces[5];
    if (f) {
        // In the uniaxial case only V2 and M1 are named, because they belong to the same bending;
        // the check below still receives all six forces.
        if (!biaxial) {
            std::fprintf(f, "%sSchnittgr\x94\xE1" "en:  N = %.2f kN,  V = %.2f kN,  M = %.2f kNm\n", in, N, V2, M1);
        } else {
            std::fprintf(f, "%sSchnittkr\x84" "fte in kN:  N = %.2f,  V\xCE\\%s\xCEr = %.2f,  V\xCE\\%s\xCEr = %.2f\n", in, N,
                         ax(0), V1, ax(1), V2);
            std::fprintf(f, "%sMomente in kNm:  T = %.2f,  M\xCE\\%s\xCEr = %.2f,  M\xCE\\%s\xCEr = %.2f\n", in, T, ax(0), M1,
                         ax(1), M2);
        }
        if (!fire)
            std::fprintf(f, "%sMaterialsicherheits-, Modifikationsbeiwert:  %s\xCE\\M\xCEr = %.2f,  k\xCE\\mod\xCEr = %.2f\n", in,
                         GAMMA, d.gammaM, d.kmod);
    }
    // 11. The check and its detail.
    Timber_Check_Result r;
    // The unreduced dimensions go in, since the check applies notch, charring or the fire record
    // to its own copy.
    const int result = Timber_Member_Check(forces, &d, fireRecord, type, o->dims, &r);
    // The check clears r before anything else, so the outputs are defined whatever it returns.
    out->smax = r.smax;
    out->smin = r.smin;
    out->tv = r.tv;
    out->ttor = r.ttor;
    out->Uc = r.Uc;
    out->Ut = r.Ut;
    out->Uv = r.Uv;
    out->U = r.U;
    if (f) {
        std::fprintf(f, "%sFestigkeitskennwerte (Biegung) in MN/m\xCE/2\xCEr:  ", in);
        bending_strengths(f, "", "d", r.fmyd, r.fmzd);
        std::fprintf(f, ", f\xCE\\t,0,d\xCEr = %.2f, f\xCE\\" "c,0,d\xCEr = %.2f\n", r.ft0d, r.fc0d);
        // Which fibre has the lower stress depends on the sign of the moment, so the pairs are
        // ordered before they are printed as a range.
        const double lo1 = std::min(r.sm[0], r.sm[1]), hi1 = std::max(r.sm[0], r.sm[1]);
        const double lo2 = std::min(r.sm[2], r.sm[3]), hi2 = std::max(r.sm[2], r.sm[3]);
        std::fprintf(f, "%sNormalspannungen in MN/m\xCE/2\xCEr:  %s\xCE\\0,d\xCEr = %.2f", in, SIGMA, r.sN);
        std::fprintf(f, ",  %.2f %s %s\xCE\\m,%s,d\xCEr %s %.2f", lo1, LEQ, SIGMA, ax(0), LEQ, hi1);
        std::fprintf(f, ",  %.2f %s %s\xCE\\m,%s,d\xCEr %s %.2f\n", lo2, LEQ, SIGMA, ax(1), LEQ, hi2);
        std::fprintf(f, "%sExtr. Normalspannungen in MN/m\xCE/2\xCEr:  %.2f %s %s\xCE\\" "d\xCEr %s %.2f\n", in, r.smin, LEQ, SIGMA,
                     LEQ, r.smax);
        // One of these two bits is set once the interaction was evaluated, and it also selects the
        // utilisation to print.
        if (r.code & 0x30) {
            const bool compression = (r.code & 0x10) != 0;
            std::fprintf(f, compression ? "%sBiegung und Druck (" : "%sBiegung und Zug (", in);
            if (r.code & 1) std::fprintf(f, "um %s-Achse", ax(0));
            if (r.code & 2) std::fprintf(f, "um %s-Achse", ax(1));
            static const struct {
                int32_t bit;
                const char* text;
            } PARTS[] = {{0x2000, ", Knicken"}, {0x4000, ", Kippen"}, {0x100, ", oben"},  {0x200, ", unten"},
                         {0x400, ", links"},    {0x800, ", rechts"},  {0x1000, ", Mitte"}};
            // The texts follow the order of the table, not of the bits. The code 0x2a11 reads as
            // compression about the first axis with buckling, bottom, right; a centre condition
            // has 0x1000 and no corner bits.
            for (const auto& p : PARTS)
                if (r.code & p.bit) std::fprintf(f, "%s", p.text);
            std::fprintf(f, "):  U\xCE\\%s\xCEr = %.3f\n", SIGMA, compression ? r.Uc : r.Ut);
        }
        // Set only when the check had a shear strength, so the divisors of the printed condition
        // are not 0.
        if (r.code & 0x40) {
            std::fprintf(f, "%sFestigkeitskennwerte (Schub) in MN/m\xCE/2\xCEr:  ", in);
            if (r.fvd != r.ftord)
                std::fprintf(f, "f\xCE\\v,d\xCEr = %.2f, f\xCE\\tor,d\xCEr = %.2f", r.fvd, r.ftord);
            else
                std::fprintf(f, "f\xCE\\v,d\xCEr = f\xCE\\tor,d\xCEr = %.2f", r.fvd);
            std::fprintf(f, "\n");
            std::fprintf(f, "%sMax. Schubspannungen in MN/m\xCE/2\xCEr:  %s\xCE\\" "d\xCEr = %.2f,  %s\xCE\\tor,d\xCEr = %.2f\n", in, TAU,
                         r.tv, TAU, r.ttor);
            std::fprintf(f,
                         "%sQuerkraft und Torsion:  (%s\xCE\\tor,d\xCEr/U\xCE\\%s\xCEr)/f\xCE\\tor,d\xCEr + ((%s\xCE\\" "d\xCEr/U\xCE\\%s\xCEr)/"
                         "f\xCE\\v,d\xCEr)\xCE/2\xCEr = 1  %s  U\xCE\\%s\xCEr = %.3f\n",
                         in, TAU, TAU, TAU, TAU, ARROW, TAU, r.Uv);
        }
    }
    // 12.
    Reset_Timber_Axis_Symbols();
    // The added bit sets a check that was run apart from the 0 of the early returns: a completed
    // one gives 0x100001.
    return result + 0x100000;
}

// Same check with the forces first and the fire variant taken from the options.
int Timber_Code_Check_Forward(const double* forces, const Timber_Member* member, const Timber_Options* options,
                              double gammaM, double kmod, Timber_Code_Outputs* out, int biaxial, int32_t flags) {
    // Null options must not be read here; the check then gets variant 0, clears the outputs and
    // returns 0.
    const int variant = options ? fire_variant(options) : 0;
    return Timber_Code_Check(member, options, forces, gammaM, kmod, out, biaxial, flags, variant);
}

} // extern "C"
