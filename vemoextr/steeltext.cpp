/*
 * Writes German one- or two-line descriptions of materials, cross-sections, interaction values and
 * check settings to a stream the caller supplies. Each public writer returns silently on a null
 * stream and ends its output with a newline, so calls can simply follow one another. The one piece
 * of shared state is the current symbol table: Choose_Steel_Symbols sets it and Steel_Limits_Text
 * reads it, so the choice has to come before that line is written. Lengths and forces arrive in
 * different units per function and are scaled in the print arguments. Bytes introduced by \xCE are
 * layout marks inside the text, and other high bytes are single-byte umlauts and signs.
 */
#include "steeltext.h"

#include "alguete.h"
#include "steelflags.h"
#include "stguete.h"
#include "stmcheck.h"

namespace {

// The entries are positional: the ratio symbol comes first, then the symbols for shear, torsion,
// warping torsion and bimoment. ALU, EN and DIN_SWITCHED hold equal strings but are separate
// objects, so the returned pointer still tells which one was chosen.
const Steel_Symbol_Table ALU = {"c/t", "V", "T\xCE\\t\xCEr", "T\xCE\\w\xCEr", "B"};
const Steel_Symbol_Table EN = {"c/t", "V", "T\xCE\\t\xCEr", "T\xCE\\w\xCEr", "B"};
const Steel_Symbol_Table DIN_SWITCHED = {"c/t", "V", "T\xCE\\t\xCEr", "T\xCE\\w\xCEr", "B"};
const Steel_Symbol_Table DIN = {"b/t", "Q", "T\xCE\\p\xCEr", "T\xCE\\s\xCEr", "M\xCE\\\xD0\xCEr"};

// Points at one of the static tables above and is never null; DIN applies until the first choice.
const Steel_Symbol_Table* current = &DIN;

// A null indent means two blanks. The formats put one more blank in front of it.
const char* Ind(const char* indent) { return indent ? indent : "  "; }

const char* Standard(const int32_t* material)
{
    // A missing material is labelled EN 1993, in line with the 235 fallback strength used by the
    // material writers.
    if (!material) return " (EN 1993)";
    switch (*material & STEEL_MAT_TYPE_MASK) {
    case STEEL_MAT_EN1993: return " (EN 1993)";
    case STEEL_MAT_EN1999: return " (EN 1999)";
    case STEEL_MAT_DIN: return " (DIN 18800)";
    default: return " (?????" ")";
    }
}

bool Is_Alu(const int32_t* material) { return material && (*material & STEEL_MAT_TYPE_MASK) == STEEL_MAT_EN1999; }

// The checked stresses joined by ", ".
void Checked_Stresses(FILE* f, int32_t flags)
{
    // Without any stress flag the lead-in text must not appear either, or the line would end in an
    // empty list.
    if (!(flags & (SCF_SIGMA | SCF_TAU | SCF_MISES | SCF_COMPRESSION | SCF_TENSION))) return;
    std::fputs(",  Ausnutzung aus ", f);
    const char* sep = "";
    // Compression and tension checks count as normal stress, so the three flags together give a
    // single sigma. SCF_TENSION with SCF_MISES, for instance, lists sigma and sigma v.
    if (flags & (SCF_SIGMA | SCF_COMPRESSION | SCF_TENSION)) {
        std::fputs(STM_SYM_SIGMA, f);
        sep = ", ";
    }
    if (flags & SCF_TAU) {
        std::fprintf(f, "%s%s", sep, STM_SYM_TAU);
        sep = ", ";
    }
    if (flags & SCF_MISES) std::fprintf(f, "%s%s\xCE\\v\xCEr", sep, STM_SYM_SIGMA);
}

} // namespace

extern "C" {

const Steel_Symbol_Table* Choose_Steel_Symbols(int32_t type)
{
    // Compares the whole value, so the type has to be masked with STEEL_MAT_TYPE_MASK beforehand;
    // a material word with further bits set would end in the default branch.
    switch (type) {
    case STEEL_MAT_EN1999: current = &ALU; break;
    case STEEL_MAT_EN1993: current = &EN; break;
    // Bit 0 of the symbol switch replaces the b/t, Q and M symbols by the c/t, V and B set. Every
    // type other than the two EN ones comes here.
    default: current = (Symbol_Switch() & 1) ? &DIN_SWITCHED : &DIN; break;
    }
    return current;
}

const Steel_Symbol_Table* Current_Steel_Symbols(void) { return current; }

const char* Steel_Section_Type_Name(int32_t type)
{
    static const char* const names[] = {
        "?????", "I-Querschnitt", "T-Querschnitt", "U-Querschnitt", "M-Querschnitt", "L-Querschnitt",
        "Z-Querschnitt", "Rohr", "doppeltsymm. Kasten", "Pi-Querschnitt", "einfachsymm. Kasten", "Flacheisen",
        "Rundstahl", "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
    // The table has 15 entries for types 0 to 14; anything outside gets the same text as type 0.
    return type >= 0 && type <= 14 ? names[type] : "?????";
}

int32_t Steel_Section_Type_Number(int32_t type, int threeD)
{
    // The spatial numbering only rotates 11, 12 and 13 into 12, 13 and 11; other types keep their
    // number.
    if (threeD) {
        switch (type) {
        case 11: return 12;
        case 12: return 13;
        case 13: return 11;
        default: return type;
        }
    }
    // The plane numbering is not reversible: types 2 and 4 both give 2, and types 6 and 8 both
    // give 6. Types outside the table pass through unchanged.
    static const int32_t numbers[] = {0, 1, 2, 3, 2, 5, 6, 8, 6, 4, 5, 9, 10, 3, 7};
    return type >= 0 && type <= 14 ? numbers[type] : type;
}

void Steel_Plate_Material_Text_2(FILE* f, const char* indent, const int32_t* material, int32_t grade, double dCm)
{
    if (!f) return;
    // The thickness comes in centimetres, while the strength lookup and the printed text use
    // millimetres: 1.6 cm becomes 16.0 mm.
    const double d = 10.0 * dCm;
    double fyk = 235.0;
    const char* name = "?????";
    if (material) {
        // The grade is first turned into a code for this material, and both the strength and the
        // name are looked up with that code. Only the steel value depends on thickness.
        const int32_t code = Material_Grade_Code(material, grade);
        fyk = Is_Alu(material) ? Get_Alu_Grade_F0(code) : Get_Steel_Grade_Value(code, d);
        name = Material_Grade_Name(material, code);
    }
    std::fprintf(f, " %sMaterial%s:  %s %s,  d = %.1f mm,  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", Ind(indent),
                 Standard(material), Is_Alu(material) ? "Aluminium" : "Stahl", name, d, fyk);
}

void Steel_Member_Material_Line(FILE* f, const char* indent, const int32_t* material, int32_t grade, double tmax,
                                int fire, double Tfi, double kyfi)
{
    if (!f) return;
    double fyk = 235.0;
    const char* name = "?????";
    if (material) {
        const int32_t code = Material_Grade_Code(material, grade);
        // Unlike the plate variant above, the thickness is passed on and printed as it comes, in
        // millimetres.
        fyk = Material_Fy(material, code, tmax);
        name = Material_Grade_Name(material, code);
    }
    const char* ind = Ind(indent);
    std::fprintf(f, " %sMaterial%s:  %s %s,  t\xCE\\max\xCEr = %.0f mm", ind, Standard(material),
                 Is_Alu(material) ? "Aluminium" : "Stahl", name, tmax);
    // In fire the strength is shown with its reduction on a second line: 235 with a factor of 0.78
    // prints 183.30. Otherwise the plain strength completes the first line. The split after \xF8
    // keeps the following C out of the hex escape.
    if (fire)
        std::fprintf(f,
                     "\n %sBrandfall:  T\xCE\\fi\xCEr = %.2f \xF8"
                     "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = %.0f * %.4f MN/m\xCE/2\xCEr = "
                     "%.2f MN/m\xCE/2\xCEr\n", // °C
                     ind, Tfi, fyk, kyfi, fyk * kyfi);
    else
        std::fprintf(f, ",  f\xCE\\y,k\xCEr = %.0f MN/m\xCE/2\xCEr\n", fyk);
}

void Steel_General_Section_Text(FILE* f, const char* indent, double A, double Wo, double Wu)
{
    if (!f) return;
    // Inputs are in m² and m³. The moduli may carry a sign, but their magnitude is printed:
    // -0.000557 m³ appears as 557.0 cm³.
    std::fprintf(f,
                 " %sAllgemeiner Querschnitt:  A = %.1f cm\xCE/2\xCEr,  W\xCE\\o\xCEr = %.1f cm\xCE/3\xCEr,  "
                 "W\xCE\\u\xCEr = %.1f cm\xCE/3\xCEr\n",
                 Ind(indent), A * 1e4, (Wo < 0 ? -Wo : Wo) * 1e6, (Wu < 0 ? -Wu : Wu) * 1e6);
}

void Steel_Profile_Section_Line(FILE* f, const char* indent, const char* name, int threeD)
{
    if (!f) return;
    if (!name) name = "";
    // A leading minus in the profile name marks the rotated position. Replacing null by an empty
    // string above makes this first character readable.
    const bool rotated = name[0] == '-';
    std::fprintf(f, " %sProfil %.35s", Ind(indent), name);
    if (!threeD)
        std::fprintf(f, ", Biegung um die %s-Achse", rotated ? "z" : "y");
    else if (rotated)
        std::fputs(" (90\xF8 gedreht)", f); // (90° gedreht)
    std::fputc('\n', f);
}

void Steel_User_Section_Line(FILE* f, const char* indent, const char* name)
{
    if (!f) return;
    std::fprintf(f, " %sBenutzerdefinierter Querschnitt aus Q7-WOLP: %s\n", Ind(indent), name ? name : "");
}

void Steel_Interaction_Values_Text(FILE* f, const char* indent, int32_t type, const double* v, double design)
{
    if (!f || !v) return;
    const char* ind = Ind(indent);
    std::fprintf(f, " %sInteraktionsbedingung %d:", ind, type);
    // Used as a format by each branch, so it must keep exactly one %s for the indent. The meaning
    // and number of entries read from v depend on the type: four for 1 and 2, three for 3 and 4,
    // two for 5, none otherwise.
    const char* values = " %sInteraktionswerte:  ";
    switch (type) {
    case 1:
        std::fprintf(f, "  Biegung um y-Achse - doppeltsymmetrische I-Profile\n");
        std::fprintf(f, values, ind);
        std::fprintf(f, "A = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm,  s = %.1f cm,  W\xCE\\pl\xCEr = %.1f cm\xCE/3\xCEr",
                     v[0] * 1e4, v[1] * 1e2, v[2] * 1e2, v[3] * 1e6);
        break;
    case 2:
        std::fprintf(f, "  Biegung um y-Achse - einfachsymmetrisch\n");
        std::fprintf(f, values, ind);
        std::fprintf(f,
                     "A\xCE\\1\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\2\xCEr = %.1f cm\xCE/2\xCEr,  "
                     "A\xCE\\3\xCEr = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm",
                     v[0] * 1e4, v[1] * 1e4, v[2] * 1e4, v[3] * 1e2);
        break;
    case 3:
        std::fprintf(f, "  Biegung um y-Achse - doppeltsymmetrisch\n");
        std::fprintf(f, values, ind);
        std::fprintf(f, "A = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  h\xCE\\S\xCEr = %.1f cm",
                     v[0] * 1e4, v[1] * 1e4, v[2] * 1e2);
        break;
    case 4:
        std::fprintf(f, "  Biegung um z-Achse - doppeltsymmetrisch\n");
        std::fprintf(f, values, ind);
        std::fprintf(f, "A\xCE\\G\xCEr = %.1f cm\xCE/2\xCEr,  A\xCE\\S\xCEr = %.1f cm\xCE/2\xCEr,  b = %.1f cm",
                     v[0] * 1e4, v[1] * 1e4, v[2] * 1e2);
        break;
    case 5:
        std::fprintf(f, "  Biegung um y- und z-Achse - Kreisring\n");
        std::fprintf(f, values, ind);
        std::fprintf(f, "d\xCE\\M\xCEr = %.1f cm,  t = %.1f cm", v[0] * 1e2, v[1] * 1e2);
        break;
    default:
        std::fputc('\n', f);
        std::fprintf(f, values, ind);
        break;
    }
    // Completes the line the branch left open. The design stress arrives in kN/m²: 235000 prints
    // as 235.0 MN/m².
    std::fprintf(f, ",  %s\xCE\\S\xCEr = %.1f MN/m\xCE/2\xCEr\n", STM_SYM_SIGMA, design * 0.001);
}

void Steel_Shape_Section_Text(FILE* f, const char* indent, int32_t type, int threeD, const double* d)
{
    if (!f || !d) return;
    const char* ind = Ind(indent);
    // Both formats take the same two arguments. The printed number is the translated one, while
    // the name and the geometry below go by the untranslated type.
    std::fprintf(f, threeD ? " %sQuerschnitts-Typ S%d" : " %sQuerschnitts-Typ %d", ind,
                 Steel_Section_Type_Number(type, threeD));
    std::fprintf(f, ":  %s\n %sQuerschnittsgeometrie:  ", Steel_Section_Type_Name(type), ind);
    switch (type) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 14:
        std::fprintf(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[1], d[2], d[3]);
        break;
    // The tube is given by outer diameter and wall thickness, the text shows radii: 11.4 and 0.5
    // give 5.7 and 5.2 cm.
    case 7: std::fprintf(f, "r\xCE\\a\xCEr = %.1f cm,  r\xCE\\i\xCEr = %.1f cm", d[0] / 2, d[0] / 2 - d[1]); break;
    case 8:
        std::fprintf(f, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b\xCE\\\x81\xCEr = %.1f cm,  t = %.1f cm", d[0],
                     d[1], d[2], d[3], d[4]);
        break;
    case 9:
        std::fprintf(f,
                     "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  "
                     "t\xCE\\o\xCEr = %.1f cm\n %s    b\xCE\\u\xCEr = %.1f cm,  b\xCE\\u\x81\xCEr = %.1f cm,  "
                     "t\xCE\\u\xCEr = %.1f cm",
                     d[0], d[1], d[2], d[3], d[4], ind, d[5], d[6], d[7]);
        break;
    case 10:
        std::fprintf(f,
                     "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  b\xCE\\o\x81\xCEr = %.1f cm,  "
                     "t\xCE\\o\xCEr = %.1f cm\n %s    t\xCE\\u\x81\xCEr = %.1f cm,  t\xCE\\u\xCEr = %.1f cm",
                     d[0], d[1], d[2], d[3], d[4], ind, d[5], d[6]);
        break;
    case 11: std::fprintf(f, "h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
    case 12: std::fprintf(f, "d = %.1f cm", d[0]); break;
    case 13:
        std::fprintf(f,
                     "h = %.1f cm,  s = %.1f cm,  b\xCE\\o\xCEr = %.1f cm,  t\xCE\\o\xCEr = %.1f cm,  "
                     "b\xCE\\u\xCEr = %.2f cm,  t\xCE\\u\xCEr = %.1f cm",
                     d[0], d[1], d[2], d[3], d[4], d[5]);
        break;
    default: std::fputs("?????", f); break;
    }
    std::fputc('\n', f);
}

void Steel_Elastic_Check_Text(FILE* f, const char* indent, int32_t type, int32_t flags, double gammaM)
{
    if (!f) return;
    // Only EN 1993 is told apart here; Steel_Member_Elastic_Text also has a wording for EN 1999
    // that includes the constant C.
    std::fprintf(f,
                 type == STEEL_MAT_EN1993 ? " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f"
                                          : " %sElastischer Nachweis (El. 747):  %s\xCE\\M\xCEr = %.2f",
                 Ind(indent), STM_SYM_GAMMA, gammaM);
    Checked_Stresses(f, flags);
    std::fputc('\n', f);
}

void Steel_Member_Elastic_Text(FILE* f, const char* indent, int32_t type, int32_t flags, double gammaM)
{
    if (!f) return;
    const char* ind = Ind(indent);
    if (type == STEEL_MAT_EN1993)
        std::fprintf(f, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f", ind, STM_SYM_GAMMA,
                     gammaM);
    else if (type == STEEL_MAT_EN1999)
        std::fprintf(f, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s\xCE\\M\xCEr = %.2f,  C = %.2f", ind,
                     STM_SYM_GAMMA, gammaM, Get_Alu_C());
    else
        std::fprintf(f, " %sElastischer Nachweis (El. 747):  %s\xCE\\M\xCEr = %.2f", ind, STM_SYM_GAMMA, gammaM);
    Checked_Stresses(f, flags);
    // The newline in front closes the line above, so the final one ends whichever line is open.
    // Without these flags the text stays on one line.
    if (flags & (SCF_EL747 | SCF_EL749 | SCF_EL750)) {
        std::fprintf(f, "\n %s\x99rtlich begrenzte Plastizierung nach ", ind); // Örtlich
        const char* sep = "";
        if (flags & SCF_EL747) {
            std::fputs("El. 747", f);
            sep = ", ";
        }
        if (flags & SCF_EL749) {
            std::fprintf(f, "%sEl. 749", sep);
            sep = ", ";
        }
        if (flags & SCF_EL750) std::fprintf(f, "%sEl. 750", sep);
    }
    std::fputc('\n', f);
}

void Steel_Limits_Text(FILE* f, const char* indent, int32_t flags)
{
    if (!f) return;
    // Without SCF_BT the same sentence is negated by "keine". The ratio symbol follows the table
    // chosen last.
    std::fprintf(f, " %s%sGrenzwerte grenz (%s)\n", Ind(indent), (flags & SCF_BT) ? "" : "keine ",
                 Current_Steel_Symbols()->ratio);
}

void Steel_Buckling_Length_Text(FILE* f, const char* indent, int32_t flags, int threeD, const double* beta,
                                const double* L)
{
    if (!f || !beta || !L) return;
    const char* ind = Ind(indent);
    for (int dir = 0; dir < 2; ++dir) {
        // Index 0 is buckling in the plane or about the first axis, index 1 the other direction;
        // beta and L are indexed alike.
        if (!(flags & (dir == 0 ? SCF_BUCKLE_IN : SCF_BUCKLE_OUT))) continue;
        if (threeD)
            std::fprintf(f, " %sKnicken um die %s-Achse", ind, dir == 0 ? STM_SYM_AXIS1 : STM_SYM_AXIS2);
        else
            std::fprintf(f, dir == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", ind);
        // Lengths come in metres and are printed in centimetres: beta 0.7 with L = 5 gives 0.70 *
        // 500 cm = 350 cm.
        std::fprintf(f, ":  L\xCE\\cr\xCEr = %s * L = %.2f * %.0f cm = %.0f cm\n", STM_SYM_BETA, beta[dir],
                     100.0 * L[dir], beta[dir] * 100.0 * L[dir]);
    }
}

} // extern "C"
