/*
 * Makes a stress-strain line for a check section by copying a stored line found by its name and
 * overwriting entries in the copy's parameter block. Both builders take the same path: pick the
 * name by index, copy the line, put fkt into its typ word, then write the design values unless the
 * stored ones are to be kept. The order of the name tables is therefore part of the interface. The
 * caller receives the copy, or a null pointer for input that cannot be used.
 */
#include "stbnch/gen21/checklaw.h"

#include "vemoextr/sections/xdarize.h"

namespace {

const char* const kConcreteNames[20] = {
    "B15",     "B25",     "B35",     "B45",     "B55",     "C12/15",  "C16/20",
    "C20/25",  "C25/30",  "C30/37",  "C35/45",  "C40/50",  "C45/55",  "C50/60",
    "C55/67",  "C60/75",  "C70/85",  "C80/95",  "C90/105", "C100/115"};
const char* const kSteelNames[5] = {"BSt 220/340", "BSt 420 S", "BSt 500 S", "BSt 500 SA",
                                    "BSt 500 SB"};

Spannungsdehnungslinie* copy_of(const char* name) {
    return New_Spannungsdehnungslinie_From(Find_Spannungsdehnungslinie(name));
}

// Replaces the top byte of typ and keeps the lower 24 bits: with fkt 2, 0x01000005 becomes
// 0x02000005.
void set_fkt(Spannungsdehnungslinie* line, int fkt) {
    line->typ = (line->typ & 0x00FFFFFFu) | (static_cast<uint32_t>(fkt & 0xFF) << 24);
}

} // namespace

Spannungsdehnungslinie* New_Concrete_Law(int codeFlag, int classIndex, double fcd, double epsD,
                                         double epsU, double epsV, double exponent,
                                         double value9, double value10, int fkt) {
    if (classIndex < 0) return nullptr;
    const double strength = fcd * 1000.0;
    Spannungsdehnungslinie* line = copy_of(classIndex <= 19 ? kConcreteNames[classIndex] : "B35");
    if (!line) return nullptr;
    double* p = line->block;
    const bool keepStored = classIndex <= 19 && codeFlag == 0 && classIndex < 5;
    if (!keepStored) {
        p[LP_BETA_D] = strength;
        p[LP_EPS_D] = epsD;
        p[LP_EPS_U] = epsU;
        p[LP_EPS_V] = epsV;
        p[LP_EXPONENT] = exponent;
    }
    set_fkt(line, fkt);
    p[LP_BETA_Z] = p[LP_EPS_Z] = p[LP_STEIGUNG] = 0.0;
    if (classIndex > 19) {
        p[8] = value9;
        p[9] = value10;
    } else {
        p[8] = p[9] = 0.0;
    }
    return line;
}

Spannungsdehnungslinie* New_Steel_Law(int codeFlag, int gradeIndex, double fyd, double ftd,
                                      double epsU, double epsV, double Es, int fkt) {
    // Without a positive modulus the yield strain is undefined.
    if (gradeIndex < 0 || !(Es > 0.0)) return nullptr;
    Spannungsdehnungslinie* line = copy_of(gradeIndex <= 4 ? kSteelNames[gradeIndex] : "BSt 500 S");
    if (!line) return nullptr;
    set_fkt(line, fkt);
    if (gradeIndex <= 4 && codeFlag == 0 && gradeIndex < 3) return line;
    // Yield strain in per mille: fyd 435 and Es 200000 give 2.175.
    const double epsY = 1000.0 * fyd / Es;
    double* p = line->block;
    p[LP_BETA_D] = p[LP_BETA_Z] = fyd * 1000.0;
    p[LP_EPS_D] = -epsY;
    p[LP_EPS_Z] = epsY;
    p[LP_EPS_U] = epsU;
    // A limit strain equal to the yield strain has no hardening branch.
    const double span = epsU - epsY;
    // Slope in kN/m² per per mille of strain: fyd 435, ftd 455 and a span of 20 give 1000.
    p[LP_STEIGUNG] = span != 0.0 ? 1000.0 * (ftd - fyd) / span : 0.0;
    if (gradeIndex <= 4) {
        p[LP_EXPONENT] = 1.0;
    } else {
        p[LP_EPS_V] = epsV;
    }
    return line;
}
