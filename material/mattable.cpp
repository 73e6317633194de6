// Concrete and steel tables of a material set.
#include "mattable.h"

#include "matcat.h"
#include "olipage.h"
#include "stbmat.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"

#include <cstring>
#include <string>

namespace {

// Prints the concrete and the steels of a material set as two tables beside each other, with
// optional legends and notes below. PrintMaterialTables stores the list position, prints the
// concrete table, returns to the stored position and prints the steel table with a larger left
// margin. That margin comes from Concrete_Width, so the width functions, the headings and the row
// formats must agree column by column. The tables read the values as they stand in the set and
// compute only what the set does not hold, such as the extra steel row.
#define T_SUB(x) "\xCE\\" x "\xCE" "r"
#define T_SUP(x) "\xCE/" x "\xCE" "r"
#define T_ALPHA "\xBA"
#define T_BETA "\xBB"
#define T_EPS "\xBE"
#define T_GAMMA "\xC0"
#define T_RHO "\xCB"
#define T_SIGMA "\xCC"
#define T_TAU "\xD6"
#define T_PERMILLE "\x89"
#define T_GE "\xF2"
#define T_MN "MN/m\xFD"

// A cell of the given display width, right-aligned (markup takes no room).
std::string Cell(const char* text, int width) {
    // The width counts displayed characters, while printf would count the bytes of the markup too
    // and set the heading too far left. Text wider than the cell is not cut and pushes the
    // following columns to the right.
    const int n = MT_String_Length(text);
    return std::string(size_t(width > n ? width - n : 0), ' ') + text;
}
std::string Left(const char* text, int width) {
    const int n = MT_String_Length(text);
    return text + std::string(size_t(width > n ? width - n : 0), ' ');
}

void Table_Head(FILE* f, const char* stop) {
    std::fprintf(f, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n%s\n", stop);
}
// Writes n lines as a block of its own; the line count in its header must equal the number of
// lines that follow.
void Legend(FILE* f, const std::string* lines, int n) {
    OLI_setYPositionCM(f, 1, -0.5f);
    std::fprintf(f, "#SHOWTABLE\n0 0 %d\n", n);
    for (int i = 0; i < n; ++i) std::fprintf(f, "%s\n", lines[i].c_str());
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
}
void Note(FILE* f, const char* text) {
    OLI_setYPositionCM(f, 1, -0.6f);
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n%s\n0 0 -1 -1\n#END_OF_TEXT\n", text);
}

const char* Concrete_Name(const Concrete_Material& c) {
    // The lightweight name comes before the stored one, because Setup_Material_Set stores the
    // normal-weight name of the index for a lightweight class too.
    if (c.lightweight && c.classIndex >= 5 && c.classIndex <= 17)
        return Unified_Concrete_Print_Name(c.classIndex, 1);
    if (c.name[0]) return c.name;
    const char* n = Unified_Concrete_Print_Name(c.classIndex, 0);
    // A class without a print name, such as the free one with an empty name field, still gets a
    // word in its row.
    return n ? n : " Beton";
}
const char* Steel_Name(const Steel_Material& s) {
    if (s.name[0]) return s.name;
    const char* n = Unified_Steel_Print_Name(s.classIndex);
    return n ? n : " Betonstahl";
}

// Width in characters of the concrete table, where the steel table begins.
int Concrete_Width(const Material_Set* set, bool density) {
    // The sums follow the printed columns. The newer table has the name with 8, five columns of 6,
    // the density with 5 if shown, the modulus with 9 and the tensile strength with 6, so 53 or 58
    // in all.
    if (!set->newerCode) return 1 + 8 + 7 + 7 + 6 + 8 + 9;
    return 8 + 6 * 5 + (density ? 5 : 0) + 9 + 6;
}

// Width in characters of the steel table.
int Steel_Width(const Material_Set* set) { return set->newerCode ? 13 + 6 + 7 + 6 + 9 : 13 + 7 + 9; }

void Concrete_Table(FILE* f, const Material_Set* set, bool nonlinear, bool legends) {
    // Only the first concrete of the set is printed; the caller has checked that it exists.
    const Concrete_Material& c = set->concretes[0];
    if (!set->newerCode) {
        Table_Head(f, "5.5");
        std::fprintf(f, "%s%s%s%s%s%s\n", Left(" Beton", 8).c_str(), Cell(T_BETA T_SUB("WN"), 7).c_str(),
                     Cell(T_BETA T_SUB("R"), 7).c_str(), Cell(T_EPS T_SUB("b1"), 6).c_str(),
                     Cell("n", 8).c_str(), Cell("E" T_SUB("b"), 9).c_str());
        std::fprintf(f, "%s%s%s%s%s%s\n", Left("", 8).c_str(), Cell(T_MN, 7).c_str(), Cell(T_MN, 7).c_str(),
                     Cell(T_PERMILLE, 6).c_str(), Cell("-", 8).c_str(), Cell(T_MN, 9).c_str());
        // Under the old code the strength fields hold other quantities: Setup_Material_Set puts
        // βWN into fck and βR into fcd, which is why they stand under those headings.
        std::fprintf(f, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", Concrete_Name(c), c.fck, c.fcd, c.eps_c2, c.n, c.Ecm);
        std::fprintf(f, "#END_OF_TEXT\n");
        if (legends) {
            const std::string lines[3] = {
                T_BETA T_SUB("WN") ": W" "\x81" "rfeldruckfestigkeit, " T_BETA T_SUB("R") ": Rechenwert der Betondruckfestigkeit",
                T_EPS T_SUB("b1") ": Dehnung beim Erreichen der Festigkeitsgrenze, E" T_SUB("b") ": Elastizit" "\x84" "tsmodul",
                "Betonspannungen: " T_SIGMA T_SUB("b") " = " T_BETA T_SUB("R") "*(1 - (1 - " T_EPS T_SUB("b") "/" T_EPS T_SUB("b1") ")" T_SUP("n") ") f" "\x81" "r 0 " T_GE " " T_EPS T_SUB("b") " > " T_EPS T_SUB("b1") ", " T_SIGMA T_SUB("b") " = " T_BETA T_SUB("R") " f" "\x81" "r " T_EPS T_SUB("b1") " " T_GE " " T_EPS T_SUB("b") " > " T_EPS T_SUB("b1u"),
            };
            Legend(f, lines, 3);
        }
        return;
    }
    const bool austrian = set->austrianCode != 0;
    // The density column appears for lightweight and for free concrete. PrintMaterialTables uses
    // the same condition for the table width, so both must change together.
    const bool density = c.lightweight || c.classIndex == Concrete_Free;
    Table_Head(f, "8.5");
    std::string head = Left(" Beton", 8) + Cell("f" T_SUB("ck"), 6);
    std::string units = Left("", 8) + Cell(T_MN, 6);
    // Heading and units grow side by side, one cell of equal width in each per column; a cell
    // added to only one of them would shift the rest of that line.
    if (nonlinear) {
        head += Cell("f" T_SUB("cm"), 6) + Cell(T_EPS T_SUB("c1"), 6) + Cell(T_EPS T_SUB("c1u"), 6);
        units += Cell(T_MN, 6);
    } else {
        head += Cell(austrian ? T_TAU T_SUB("d") : T_ALPHA T_SUB("c"), 6) + Cell(T_EPS T_SUB("c2"), 6) +
                Cell(T_EPS T_SUB("c2u"), 6);
        units += Cell(austrian ? T_MN : "-", 6);
    }
    // The units of the two strain columns are the same in both cases, so they are added once here,
    // after the unit of the column before them.
    units += Cell(T_PERMILLE, 6) + Cell(T_PERMILLE, 6);
    head += Cell("n" T_SUB("c"), 6);
    units += Cell("-", 6);
    if (density) {
        head += Cell(T_RHO T_SUB("c"), 5);
        units += Cell("kg/m" T_SUP("3"), 5);
    }
    head += Cell("E" T_SUB("cm"), 9) + Cell("f" T_SUB("ctm"), 6);
    units += Cell(T_MN, 9) + Cell(T_MN, 6);
    std::fprintf(f, "%s\n%s\n", head.c_str(), units.c_str());
    // The nonlinear table prints the same two strain fields under other symbols: for a uniform
    // resistance factor Setup_Material_Set has overwritten them with the strains of the nonlinear
    // law.
    if (nonlinear)
        std::fprintf(f, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", Concrete_Name(c), c.fck, c.fcm, c.eps_c2, c.eps_cu,
                     Format_Table_Number(c.n));
    else
        std::fprintf(f, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", Concrete_Name(c), c.fck,
                     austrian ? Get_Basic_Shear_Strength(c.classIndex, c.fck) : c.alpha_cc, c.eps_c2,
                     c.eps_cu, Format_Table_Number(c.n));
    // The row is printed in pieces, because the density column may be missing between the exponent
    // and the modulus.
    if (density) std::fprintf(f, "%5.0lf", c.density);
    std::fprintf(f, "%9.1lf%6.3lf\n#END_OF_TEXT\n", c.Ecm, c.fctm);
    if (!legends) return;
    // Five is the most that can arise: the strengths, the Austrian shear line, the strains, the
    // stress law and the modulus.
    std::string lines[5];
    int n = 0;
    if (nonlinear)
        lines[n++] = "f" T_SUB("ck") ": Charakteristische Druckfestigkeit, f" T_SUB("cm") ": Mittelwert der Zylinderdruckfestigkeit";
    else if (austrian)
        lines[n++] = "f" T_SUB("ck") ": Charakteristische Druckfestigkeit, f" T_SUB("cd") " = f" T_SUB("ck") "/" T_GAMMA T_SUB("c") ": Bemessungswert der Zylinderdruckfestigkeit";
    else
        lines[n++] = "f" T_SUB("ck") ": Charakteristische Druckfestigkeit, f" T_SUB("cd") " = " T_ALPHA T_SUB("c") "*f" T_SUB("ck") "/" T_GAMMA T_SUB("c") ": Bemessungswert der Zylinderdruckfestigkeit";
    if (austrian) lines[n++] = T_TAU T_SUB("d") ": Rechenwert der Schubspannungen";
    lines[n++] = T_EPS T_SUB("c2") ": Dehnung beim Erreichen der Festigkeitsgrenze, " T_EPS T_SUB("c2u") ": Bruchdehnung";
    lines[n++] = "Betonspannungen: " T_SIGMA T_SUB("c") " = f" T_SUB("cd") "*(1 - (1 - " T_EPS T_SUB("c") "/" T_EPS T_SUB("c2") ")" T_SUP("n") ") f" "\x81" "r 0 " T_GE " " T_EPS T_SUB("c") " > " T_EPS T_SUB("c2") ", " T_SIGMA T_SUB("c") " = f" T_SUB("cd") " f" "\x81" "r " T_EPS T_SUB("c2") " " T_GE " " T_EPS T_SUB("c") " > " T_EPS T_SUB("c2u");
    // n is raised only after the density text, so that this text joins the same line.
    lines[n] = "E" T_SUB("cm") ": Elastizit" "\x84" "tsmodul, f" T_SUB("ctm") ": Mittelwert der zentrischen Zugfestigkeit";
    if (density) lines[n] += ", " T_RHO T_SUB("c") ": Rohdichte";
    ++n;
    Legend(f, lines, n);
}

void Steel_Row(FILE* f, const Material_Set* set, const char* name, double fyk, double ftk, double eps, double Es) {
    // The old code has no tensile strength and no ultimate strain column, so ftk and eps are
    // passed but not printed there.
    if (set->newerCode)
        std::fprintf(f, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", name, fyk, ftk, eps, Es);
    else
        std::fprintf(f, "%-13s %6.1lf%9.1lf\n", name, fyk, Es);
}

void Steel_Table(FILE* f, const Material_Set* set, int extra, bool layerMarks, bool legends) {
    const int count = set->steelCount;
    const Steel_Material& a = set->steels[0];
    Table_Head(f, "12.5");
    if (set->newerCode) {
        std::fprintf(f, "%s%s%s%s%s\n", Left(" Bewehrung", 13).c_str(), Cell("f" T_SUB("yk"), 6).c_str(),
                     Cell("f" T_SUB("tk"), 7).c_str(), Cell(T_EPS T_SUB("su"), 6).c_str(),
                     Cell("E" T_SUB("s"), 9).c_str());
        std::fprintf(f, "%s%s%s%s%s\n", Left("", 13).c_str(), Cell(T_MN, 6).c_str(), Cell(T_MN, 7).c_str(),
                     Cell(T_PERMILLE, 6).c_str(), Cell(T_MN, 9).c_str());
    } else {
        std::fprintf(f, "%s%s%s\n", Left(" Bewehrung", 13).c_str(), Cell(T_BETA T_SUB("S"), 7).c_str(),
                     Cell("E" T_SUB("s"), 9).c_str());
        std::fprintf(f, "%s%s%s\n", Left("", 13).c_str(), Cell(T_MN, 7).c_str(), Cell(T_MN, 9).c_str());
    }
    // The layer mark goes only to free steels, whose names would otherwise be the same in both
    // rows. " frei (unten)" has 13 characters and just fills the name column.
    auto row = [&](const Steel_Material& s, const char* mark) {
        std::string name = Steel_Name(s);
        if (layerMarks && s.classIndex == Steel_Free) name += mark;
        Steel_Row(f, set, name.c_str(), s.fyk, s.ftk, s.eps_su, s.Es);
    };
    row(a, " (unten)");
    // Two layers of the same catalogue steel need one row. Two free steels share the index 13 but
    // may differ in their values, so both are printed.
    const bool second = count > 1 && (set->steels[1].classIndex != a.classIndex || a.classIndex == Steel_Free);
    if (second) row(set->steels[1], " (oben)");
    // A steel that already has a row is not added again as the extra one.
    const bool used = extra == a.classIndex || (count > 1 && extra == set->steels[1].classIndex);
    // Under the old code only the grades 0 to 2 can be added, under the newer codes all 13
    // catalogue steels; the free steel has no catalogue values to print.
    const int extraMax = set->newerCode ? 12 : 2;
    if (extra >= 0 && extra <= extraMax && !used) {
        const double fyk = Get_Steel_Yield_Strength(extra);
        // These presets are the values of the grades 0 to 2, with a tensile strength equal to the
        // yield strength; from grade 3 on the steel table in stbmat.cpp supplies them.
        double eps = 5, ftk = fyk, Es = 210000;
        if (extra >= 3) {
            ftk = Get_Steel_Ductility(extra, fyk, &eps);
            Es = Get_Steel_Modulus(extra);
        }
        Steel_Row(f, set, Unified_Steel_Print_Name(extra), fyk, ftk, eps, Es);
    }
    std::fprintf(f, "#END_OF_TEXT\n");
    if (!legends) return;
    if (set->newerCode) {
        const std::string lines[3] = {
            "f" T_SUB("yd") " = f" T_SUB("yk") "/" T_GAMMA T_SUB("s") ": Bemessungswert der Streckgrenze",
            "f" T_SUB("td") " = f" T_SUB("tk") "/" T_GAMMA T_SUB("s") ": Bemessungswert der Zugfestigkeit",
            T_EPS T_SUB("su") ": Stahlbruchdehnung, E" T_SUB("s") ": Elastizit" "\x84" "tsmodul",
        };
        Legend(f, lines, 3);
    } else {
        const std::string lines[2] = {T_BETA T_SUB("S") ": Streckgrenze der Bewehrung",
                                      "E" T_SUB("s") ": Elastizit" "\x84" "tsmodul"};
        Legend(f, lines, 2);
    }
}

bool Uses_Steel(const Material_Set* set, int grade) {
    for (int i = 0; i < set->steelCount; ++i)
        if (set->steels[i].classIndex == grade) return true;
    return false;
}

} // namespace

const char* Format_Table_Number(double x) {
    // The three results are six characters wide, so the exponent column stays aligned. The next
    // call overwrites the text, so two calls within one fprintf would print the same number twice.
    static char buffer[32];
    if (x < 0) return std::strcpy(buffer, "  --- ");
    if (x >= 100) return std::strcpy(buffer, " Block");
    return formatNumber(x, 0, 6, 6, 2, buffer);
}

void PrintMaterialTables(FILE* list, const Material_Set* set, int extraSteel, int layerMarks,
                         int nonlinear, int legends, int leftMargin, int charMargin) {
    if (!list || !set) return;
    OLI_setMarginsChar(list, 0, leftMargin, charMargin);
    OLI_resetMaxMargin(list);
    OLI_reserveSpaceCM(list, 3.5f);
    // A first material with a negative class counts as none, and its table is left out.
    const bool concrete = set->concreteCount > 0 && set->concretes && set->concretes[0].classIndex >= 0;
    const bool steel = set->steelCount > 0 && set->steels && set->steels[0].classIndex >= 0;
    // Is set only with a concrete table, and the steps that use it below run only in that case.
    int slot = -1;
    if (concrete) {
        slot = Oli_Store_Position(list);
        // The concrete column leaves the room of the steel column on its right, so that its
        // legend wraps beside the steel table instead of under it.
        if (steel) OLI_setMarginsChar(list, 0, leftMargin, charMargin + Steel_Width(set) + 2);
        Concrete_Table(list, set, nonlinear != 0, legends != 0);
    }
    if (steel) {
        if (concrete) {
            const Concrete_Material& c = set->concretes[0];
            const int width = Concrete_Width(set, c.lightweight || c.classIndex == Concrete_Free);
            // Order matters here: the position goes back to the top of the concrete table first,
            // then the left margin moves past that table and a gap of 2, and only then the steel
            // table is printed.
            Oli_Return_To_Position(list, slot);
            OLI_setMarginsChar(list, 0, leftMargin + width + 2, charMargin);
        }
        Steel_Table(list, set, extraSteel, layerMarks != 0, legends != 0);
    }
    if (concrete) {
        // The caller's margins come back before the notes, which would otherwise start in the
        // steel column, and the stored position is given up once the steel table no longer needs
        // it.
        OLI_setMarginsChar(list, 0, leftMargin, charMargin);
        Oli_Free_Position(slot);
        OLI_setYPositionCM(list, 4, 0.0f);
    }
    // The extra row can show the lattice-girder steel too, so its note depends on both; the
    // glass-fibre note below looks at the steels of the set alone.
    const bool lattice = Uses_Steel(set, Steel_Lattice) || extraSteel == Steel_Lattice;
    if (Uses_Steel(set, Steel_ComBAR))
        Note(list, " ComBAR GFK: Bewehrung aus glasfaserverst" "\x84" "rktem Kunststoff von Sch" "\x94" "ck Bauteile GmbH (Zulassung Z-1.6-238 vom 8.7.2019)");
    if (lattice)
        Note(list, "Gittertr" "\x84" "ger: Synonym f" "\x81" "r Bewehrung mit f" T_SUB("yk") " = 420 N/mm" T_SUP("2") " (weitere Informationen s. Handbuch)");
}
