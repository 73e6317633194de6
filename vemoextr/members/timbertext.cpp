// Section and material texts of timber members.
#include "vemoextr/members/timbertext.h"

#include "vemoextr/designframe/chkout.h"
#include "vemoextr/thinwall/dwqbshape.h"
#include "vemoextr/members/stmcheck.h"
#include "vemoextr/members/timbercls.h"
#include "vemoextr/members/timberdin.h"
#include "vemoextr/members/timberred.h"
#include "vemoextr/results/vemoextr.h"

#include <cmath>
#include <cstring>

namespace {

// File-wide state: every text here that names an axis reads these pointers. Index 0 and 1 are the
// two section axes, 2 and 3 the deflection directions m and n.
const char* axis[4] = {"\xC1", "\xD3", "m", "n"};


// Indexed by notchSide - 1. The side is a running number here, so 3 is the bottom and 4 the right.
const char* const NOTCH_SIDES[4] = {" (oben)", " (links)", " (unten)", " (rechts)"};
// Indexed directly by exposure kinds 0 to 4; other kinds, such as -1 or TIMBER_FIRE_SIDES, have no
// entry and need a range check first.
const char* const EXPOSURES[5] = {
    " (vierseitig)", " (oben gesch\x81tzt)", " (links gesch\x81tzt)",  // geschützt
    " (unten gesch\x81tzt)", " (rechts gesch\x81tzt)",
};
const char* const ECCENTRICITY = ",  Exzentrizit\x84t der Normalkraft:";  // Exzentrizität

} // namespace

extern "C" {

// Either output may be null, but the hook must deliver both header and reals. On 0 the outputs
// stay untouched.
int Read_Timber_Point(int point, Timber_Member* member, Timber_Options* options) {
    int32_t* header = nullptr;
    float* reals = nullptr;
    char* name = nullptr;
    if (!Call_Nwp_Read_Hook(point, &header, &reals, &name) || !header || !reals) return 0;
    if (member) *member = Timber_Member{header[0], header[1], header[2]};
    // Copies the floats as one block, so the field order of Timber_Options is the layout of the
    // point parameters, and reals must hold at least that many values.
    if (options) std::memcpy(options, reals, sizeof(Timber_Options));
    return 1;
}

const char* Timber_Axis_Symbol(int which) {
    return which >= 0 && which < 4 ? axis[which] : "";
}

// Keeps the pointers without copying the text, so the strings must outlive every later print. They
// stay in force until the next set or reset.
void Set_Timber_Axis_Symbols(const char* first, const char* second, const char* m, const char* n) {
    axis[0] = first;
    axis[1] = second;
    axis[2] = m;
    axis[3] = n;
}

void Reset_Timber_Axis_Symbols(void) {
    Set_Timber_Axis_Symbols("\xC1", "\xD3", "m", "n");
}

// Works from the dimensions it is handed, so a caller that wants residual values must pass reduced
// dimensions.
int Timber_Section_Values_Text(int32_t sectionType, const float* dims, int biaxial) {
    FILE* f = Member_List_File();
    if (!f || !dims) return 0;
    const char* in = Check_Indent();
    double v[SHAPE_VALUES_10];
    Thin_Wall_Section_Values(sectionType, dims, v, SHAPE_VALUES_10);
    std::fprintf(f, " %sKennwerte: A = %.1f cm\xCE/2\xCEr", in, v[SHAPE_A]);
    if (biaxial) {
        // The shear area is two thirds of the full area: 10 x 20 cm gives A = 200 and A_Q = 133.3
        // cm². The uniaxial branch prints SHAPE_ATZ instead.
        const double aq = 2.0 * v[SHAPE_A] / 3.0, wt = std::fabs(v[SHAPE_WT]);
        std::fprintf(f, ",  ");
        if (aq > 0.0) std::fprintf(f, "A\xCE\\Q\xCEr = %.1f cm\xCE/2\xCEr%s", aq, wt > 0.0 ? ",  " : "");
        if (wt > 0.0) std::fprintf(f, "W\xCE\\T\xCEr = %.1f cm\xCE/3\xCEr", wt);
        std::fprintf(f, "\n %s           ", in);
        std::fprintf(f, "W\xCE\\%s-\xCEr/W\xCE\\%s+\xCEr = %.1f/%.1f cm\xCE/3\xCEr,  W\xCE\\%s-\xCEr/W\xCE\\%s+\xCEr = %.1f/%.1f cm\xCE/3\xCEr",
                     axis[0], axis[0], std::fabs(v[SHAPE_WZN]), std::fabs(v[SHAPE_WZP]), axis[1], axis[1],
                     std::fabs(v[SHAPE_WYN]), std::fabs(v[SHAPE_WYP]));
    } else {
        std::fprintf(f, ",  W\xCE\\o\xCEr = %.1f cm\xCE/3\xCEr,  W\xCE\\u\xCEr = %.1f cm\xCE/3\xCEr", std::fabs(v[SHAPE_WZN]),
                     std::fabs(v[SHAPE_WZP]));
        if (v[SHAPE_ATZ] > 0.0) std::fprintf(f, ",  A\xCE\\Q\xCEr = %.1f cm\xCE/2\xCEr", v[SHAPE_ATZ]);
    }
    std::fprintf(f, "\n");
    return 1;
}

// Notch and fire arguments act on rectangles (type 1) only; other shapes ignore them. The section
// values come last, from the same dimensions as the shape line.
int Timber_Section_Text(int32_t type, const float* dims, int biaxial, int notchSide, double notchDepth, int exposure,
                        int method, double depth) {
    FILE* f = Member_List_File();
    if (!f || !dims) return 0;
    const char* in = Check_Indent();
    // A local copy, because the rectangle branch overwrites width and height. All 13 floats are
    // read whatever the shape, so dims must never be shorter.
    float sec[13];
    std::memcpy(sec, dims, sizeof sec);
    if (type <= -1) {
        std::fprintf(f, " %sAllgemeiner Querschnitt\n", in);
    } else if (type == 99) {
        std::fprintf(f, " %sBenutzerdefinierter Querschnitt aus Q7-WOLP\n", in);
    } else if (type == 1) {
        if (notchDepth > 0.0 && notchSide >= 1 && notchSide <= 4) {
            std::fprintf(f, " %sEinkerbung:  e = %.1f cm%s%s", in, notchDepth, NOTCH_SIDES[notchSide - 1], ECCENTRICITY);
            // The shift is half the notch depth, away from the notch. A 4 cm notch gives +2.00 on
            // the first axis when left and -2.00 when right, and on the second axis -2.00 when at
            // the top and +2.00 at the bottom.
            if (notchSide == 2 || notchSide == 4)
                std::fprintf(f, "  e\xCE\\%s\xCEr = %.2f cm", axis[0], notchSide == 2 ? notchDepth / 2.0 : -notchDepth / 2.0);
            else
                std::fprintf(f, "%s e\xCE\\%s\xCEr = %.2f cm", " ", axis[1], notchSide == 1 ? -notchDepth / 2.0 : notchDepth / 2.0);
            std::fprintf(f, "\n");
        }
        double sy = 0.0, sz = 0.0;
        // Asks without the notch, so that this line shows the shift from charring alone; the notch
        // has printed its own above. The four single side depths are passed as 0.
        if (Timber_Residual_Section(1, 0, 0.0, exposure, method, depth, 0, 0, 0, 0, nullptr, nullptr, &sy, &sz, nullptr)) {
            std::fprintf(f, " %sBrandbeanspruchung:  t = %.1f cm", in, depth);
            if (exposure >= 0 && exposure <= 4) std::fprintf(f, "%s", EXPOSURES[exposure]);
            if (sy != 0.0 || sz != 0.0) {
                std::fprintf(f, "%s", ECCENTRICITY);
                if (sy != 0.0) std::fprintf(f, "  e\xCE\\%s\xCEr = %.2f cm", axis[0], sy);
                if (sz != 0.0) std::fprintf(f, "%s e\xCE\\%s\xCEr = %.2f cm", sy != 0.0 ? "," : " ", axis[1], sz);
            }
            std::fprintf(f, "\n");
        }
        double dw = 0.0, dh = 0.0;
        // Second query, now with notch and charring together, for the total change in size.
        if (Timber_Residual_Section(1, notchSide, notchDepth, exposure, method, depth, 0, 0, 0, 0, &dw, &dh, nullptr,
                                    nullptr, nullptr)) {
            // The changes are added, so a loss of width or height must arrive as a negative
            // number.
            sec[0] = float(sec[0] + dw);
            sec[1] = float(sec[1] + dh);
        }
        std::fprintf(f, " %sRechteck:  b = %.1f cm,  d = %.1f cm\n", in, double(sec[0]), double(sec[1]));
    } else if (type == 2) {
        // The total depth is summed from slab and web: dims 60, 30, 12, 8 print b = 12, d = 8 + 30
        // = 38, b_o = 60, d_o = 8.
        std::fprintf(f, " %sPlattenbalken:  b = %.1f cm,  d = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  d\xCE\\o\xCEr = %.1f cm\n", in,
                     double(sec[2]), double(sec[3]) + sec[1], double(sec[0]), double(sec[3]));
    } else if (type == 3) {
        // Here three parts make up the depth: dims 4, 20, 30, 6, 5, 16 print d = 4 + 30 + 5 = 39
        // with web width b = 6.
        std::fprintf(f,
                     " %sDoppel-T:  b = %.1f cm,  d = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  d\xCE\\o\xCEr = %.1f cm,  "
                     "b\xCE\\u\xCEr = %.1f cm,  d\xCE\\u\xCEr = %.1f cm\n",
                     in, double(sec[3]), double(sec[0]) + sec[2] + sec[4], double(sec[1]), double(sec[0]),
                     double(sec[5]), double(sec[4]));
    } else if (type == 4) {
        std::fprintf(f, " %sKreis:     d = %.1f cm\n", in, double(sec[0]));
    } else {
        // Type 0 also ends here, since the general section starts at -1. The section values are
        // still printed.
        std::fprintf(f, " %s?????\n", in);
    }
    return Timber_Section_Values_Text(type, sec, biaxial);
}

// Uses whatever axis symbols are currently set, unlike the notched variant.
int Timber_Section_Text_Plain(const Timber_Member* member, const Timber_Options* options, int biaxial) {
    if (!member || !options) return 0;
    return Timber_Section_Text(member->sectionType, options->dims, biaxial, 0, 0.0, -1, 1, 0.0);
}

int Timber_Section_Text_Notched(const Timber_Member* member, const Timber_Options* options, int biaxial) {
    if (!member || !options) return 0;
    // Symbols set earlier by a caller are lost from here on, not just for this print.
    Reset_Timber_Axis_Symbols();
    // The notch counts only with the newer codes; otherwise side 0 and depth 0 give the full
    // rectangle.
    const bool newer = options->newer != 0.0f;
    return Timber_Section_Text(member->sectionType, options->dims, biaxial, newer ? int(options->notchSide) : 0,
                               newer ? options->notchDepth : 0.0, -1, 1, 0.0);
}

int Timber_Material_Text_Of(const Timber_Member* member, const Timber_Options* options, int biaxial) {
    FILE* f = Member_List_File();
    if (!f || !member || !options) return 0;
    std::fprintf(f, " %sMaterial:  Holz %s %s\n", Check_Indent(), Timber_Type_Name(member->timberType),
                 Timber_Moisture_Name(member->moisture));
    return Timber_Section_Text_Plain(member, options, biaxial);
}

int Timber_Material_Text_Codes_Of(const Timber_Member* member, const Timber_Options* options, int biaxial) {
    FILE* f = Member_List_File();
    if (!f || !member || !options) return 0;
    const char* in = Check_Indent();
    if (options->newer != 0.0f) {
        const int32_t c1 = int32_t(options->din.classCode), c2 = int32_t(options->en.classCode);
        const int k1 = Get_Material_Kind(c1), k2 = Get_Material_Kind(c2);
        // One line serves both codes when class and kind agree; otherwise each code gets its own
        // labelled line.
        if (c1 == c2 && k1 == k2) {
            std::fprintf(f, " %sMaterial:  Holz %s %s\n", in, Get_Material_Name(k1), Get_Material_Class_Name(c1));
        } else {
            std::fprintf(f, " %sMaterial (DIN 1052-2008):  Holz %s %s\n", in, Get_Material_Name(k1),
                         Get_Material_Class_Name(c1));
            std::fprintf(f, " %sMaterial (DIN EN 1995):  Holz %s %s\n", in, Get_Material_Name(k2),
                         Get_Material_Class_Name(c2));
        }
    } else {
        std::fprintf(f, " %sMaterial:  Holz %s %s\n", in, Timber_Type_Name(member->timberType),
                     Timber_Moisture_Name(member->moisture));
    }
    return Timber_Section_Text_Notched(member, options, biaxial);
}

int Timber_Material_Text(int point, int biaxial) {
    Timber_Member m;
    Timber_Options o;
    // The records are uninitialised until the read succeeds, so a failure must return before
    // anything is printed.
    if (!Read_Timber_Point(point, &m, &o)) return 0;
    return Timber_Material_Text_Of(&m, &o, biaxial);
}

// Unlike Timber_Material_Text, this path takes the notch into account and resets the axis symbols.
int Timber_Material_Text_Codes(int point, int biaxial) {
    Timber_Member m;
    Timber_Options o;
    if (!Read_Timber_Point(point, &m, &o)) return 0;
    return Timber_Material_Text_Codes_Of(&m, &o, biaxial);
}

} // extern "C"
