/*
 * Writes the drawings and tables of design properties and the material data of positions and
 * members into the print list as text records. A position call is complete in itself: an optional
 * legend drawing, the property drawing and then a material table that it opens and closes. The
 * member prints instead run across many calls: the first designed member writes the head and sets
 * an open flag, later ones add a row each, and a call with a null record writes the end mark.
 * Which norms appear depends on page bits and on verification counts, cached for one print pass. A
 * caller therefore has to make the null-record reset calls before the first object, or legends and
 * counts carry over from the pass before.
 */
#include <cstdlib>
#include <initializer_list>
#include <cstdio>
#include <string>

#include "kwint/app/kwsyslist.h"
#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemowin/core.h"

// Design properties (drawing and member tables) and material tables of positions and members.

void Reset_BemeOps_Option_Tables(void);

namespace {

// True means the drawing is still due, the reverse sense of member_legend_written below. It is
// raised by the null-record call and dropped as soon as the drawing is written.
bool position_legend = false;
// The open flags pair each table head with one end mark: the head is written only while the flag
// is false, the end mark only while it is true.
bool straight_open = false, circular_open = false, member_legend_written = false;
bool din_materials_open = false, ec2_materials_open = false;

// The verification counts of one print pass: taken at the first need after a reset.
struct Counts {
    // The numbers below have meaning only while this is true, so they are read through Pass_Counts
    // and not directly.
    bool taken = false;
    int din01_pos, dinfb_pos, ec2_pos, ec2b_pos, din01_mem, dinfb_mem, ec2_mem, ec2b_mem;
} counts;

// Wider than Member_Class below: 121 is accepted here but has no member property tables.
bool Design_Application(int app) {
    return app == 103 || app == 104 || app == 105 || app == 114 || app == 115 || app == 121 ||
           app == 220;
}

// Outside the design applications the answer is 1 without any counting, so that a zero test on the
// result does not suppress the output there. Inside them 0 is possible and means that no
// verification of these kinds is active.
int Sum(std::initializer_list<int> kinds) {
    if (!Design_Application(CurOb_Application_Number())) return 1;
    int n = 0;
    for (int k : kinds) n += Count_Active_Nachweise_Of_Type(k);
    return n;
}

// Takes all counts together on the first call and then returns the same numbers until taken is
// cleared. Verifications switched on or off in between do not show up before the next reset, which
// keeps the tables of one pass consistent with each other.
const Counts& Pass_Counts() {
    if (!counts.taken) {
        counts.din01_pos = Count_Din01_Position_Checks();
        counts.dinfb_pos = Count_DinFb_Position_Checks();
        counts.ec2_pos = Count_Ec2_Position_Checks();
        counts.ec2b_pos = Count_Ec2_Bridge_Position_Checks();
        counts.din01_mem = Count_Din01_Member_Checks();
        counts.dinfb_mem = Count_DinFb_Member_Checks();
        counts.ec2_mem = Count_Ec2_Member_Checks();
        counts.ec2b_mem = Count_Ec2_Bridge_Member_Checks();
        counts.taken = true;
    }
    return counts;
}

// Decides the norm names and equation numbers in the headings, and the selector 4 instead of 1 for
// the grade names.
bool Bridge() {
    const int app = CurOb_Application_Number();
    return app == 114 || app == 115;
}

// Walls, plates, folded plates and plane frames (with the bridge classes); 0 otherwise.
int Member_Class() {
    // The bridge numbers are folded into their base class, so 114 is handled as 104 and 115 as
    // 105. Callers that need to tell them apart ask Bridge. A result of 0 makes the member
    // property tables write nothing.
    const int app = CurOb_Application_Number();
    const int c = app == 114 ? 104 : app == 115 ? 105 : app;
    return c == 103 || c == 104 || c == 105 || c == 220 ? c : 0;
}

std::string Trimmed(const char* s) { return Trim_Blanks(s ? s : ""); }

// The result fills a fixed column: names shorter than 8 characters get trailing blanks, and the
// text for the free grade is already 8 wide. A longer name is not cut and would push the rest of
// the row to the right.
std::string Padded_Concrete(int index, int selector) {
    if (index == Get_Concrete_Free_Index(selector)) return " frei   ";
    std::string s = Trimmed(Get_Concrete_Grade_Name_For_List(index, selector));
    if (s.size() < 8) s.append(8 - s.size(), ' ');
    return s;
}

// Brings a steel name to the column width in three steps: cut after the G, strip, then expand to
// 8. If either helper returns null, 8 blanks remain, so the columns after it keep their place.
std::string Column_Steel(int index, int selector, int lattice) {
    std::string s = Trimmed(Get_Steel_Name(index, selector, lattice));
    const std::size_t g = s.find('G');
    // Keeps the G and at most five characters after it. With the G at index 3, for instance, a
    // name longer than 9 characters is cut to 9.
    if (g != std::string::npos && s.size() > g + 6) s.resize(g + 6);
    std::string out = "        ";
    // Both helpers hand over memory that is released here with free. The stripped name must
    // outlive the expand call, and it is freed even when that call gives null.
    if (char* stripped = Strip_Name_Total(s.c_str())) {
        if (char* wide = Expand_Name_Center(stripped, 8)) {
            out = wide;
            std::free(wide);
        }
        std::free(stripped);
    }
    return out;
}

// The index counts from 1, and 0 stands for no selection. Entries and dashes are 3 characters wide
// to fit the member table.
const char* Corrosion_Class(int i) {
    static const char* names[] = {"X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    return i >= 1 && i <= 11 ? names[i - 1] : "---";
}
// Indexes 8 to 10, the XM classes, are printed for DIN only; with ec2 set they give question
// marks. Index 7 is XA3 under both norms.
const char* Attack_Class(int i, bool ec2) {
    static const char* names[] = {"XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "XM1", "XM2", "XM3"};
    if (i < 1 || i > 10) return "---";
    if (ec2 && i >= 8) return "???";
    return names[i - 1];
}
const char* Wet_Class(int i) {
    static const char* names[] = {"WO ", "WF ", "WA ", "WS "};
    return i >= 1 && i <= 4 ? names[i - 1] : "---";
}

// An unknown method gives an empty text, so the drawing keeps its heading line with nothing below
// it.
const char* Method_Name(int m) {
    static const char* names[] = {"Baumann", "EC 2 (6.92)", "Thrlimann"};
    return m >= 0 && m <= 2 ? names[m] : "";
}

void Text(FILE* f, double x, double y, const char* s) { std::fprintf(f, "2 %f %f ®%s¯\n", x, y, s); }

// Picks the field of the active norm, so NB(r, Fck) reads r->Ec2_Fck or r->Din01_Fck. It relies on
// a variable named ec2 in the scope of use, and works only for fields that exist with both
// prefixes.
#define NB(r, name) (ec2 ? (r)->Ec2_##name : (r)->Din01_##name)

// The norm block of the position material table.
void Position_Material_Block(FILE* f, const Faltwerk_BemeOps* r, bool ec2, bool bridge, int selector,
                             int lattice, bool level2) {
    const std::string concrete = Trimmed(Get_Concrete_Grade_Name_For_List(NB(r, Concrete_Grade), selector));
    const std::string steel = Trimmed(Get_Steel_Name(NB(r, Steel_Grade), selector, lattice));
    // The two norms have separate beton lines because the DIN line carries the reduction factor
    // from Din01_Alpha and the EC 2 line has no such value.
    if (!ec2) {
        std::fprintf(f, "   Nachweise nach DIN%s:  %s,  %s\n", bridge ? "-Fb 102" : " 1045-1",
                     concrete.c_str(), steel.c_str());
        std::fprintf(f, "   Beton:  %sÎ\\cÎr = %.0f kg/mÎ/3Îr  fÎ\\ckÎr = %.1f MN/mÎ/2Îr  º = %.3f  "
                        "¾Î\\c2Îr = %.1f‰  ¾Î\\c2uÎr = %.1f‰  nÎ\\cÎr = %.2f\n",
                     "Ë", r->Din01_Density, r->Din01_Fck, r->Din01_Alpha, r->Din01_Eps_C2,
                     r->Din01_Eps_C2u, r->Din01_N_Exponent);
    } else {
        std::fprintf(f, "   Nachweise nach EC 2%s:  %s,  %s", bridge ? "-2 (Betonbrcken)" : "",
                     concrete.c_str(), steel.c_str());
        if (bridge) std::fputs(" (BSt 500 = BSt 500 B)", f);
        std::fputs("\n", f);
        std::fprintf(f, "   Beton:  %sÎ\\cÎr = %.0f kg/mÎ/3Îr  fÎ\\ckÎr = %.1f MN/mÎ/2Îr  "
                        "¾Î\\c2Îr = %.1f‰  ¾Î\\c2uÎr = %.1f‰  nÎ\\cÎr = %.2f\n",
                     "Ë", r->Ec2_Density, r->Ec2_Fck, r->Ec2_Eps_C2, r->Ec2_Eps_C2u, r->Ec2_N_Exponent);
    }
    // This line stays open, since the level 2 values are appended to it; the line break follows
    // after them in either case.
    std::fprintf(f, "           EÎ\\cmÎr = %.1f MN/mÎ/2Îr", NB(r, Ecm));
    if (level2) {
        std::fprintf(f, "  fÎ\\ctmÎr = %.2f MN/mÎ/2Îr", NB(r, Fctm));
        // Needs both the general creep option and the switch in the record. The block is free
        // text, so missing values are simply left out, whereas the member table has to fill their
        // columns with dashes.
        if (Creep_Options_Enabled() && NB(r, Creep_Shrinkage))
            std::fprintf(f, "  ÚÎ\\ì,t0Îr = %.3lf  ¾Î\\cs,ìÎr = %.3lf‰", NB(r, Creep_Coefficient),
                         NB(r, Shrinkage_Strain));
    }
    std::fputs("\n", f);
    std::fprintf(f, "   Bewehrung:  fÎ\\ykÎr = %.1lf MN/mÎ/2Îr  fÎ\\tkÎr = %.1lf MN/mÎ/2Îr  "
                    "¾Î\\suÎr = %.1lf‰  EÎ\\sÎr = %.1lf %s\n",
                 NB(r, Fyk), NB(r, Ftk), NB(r, Eps_Uk), NB(r, Es), ec2 ? "MN/mý" : "MN/mÎ/2Îr");
    // The corrosion class governs the whole line: with index 0 there, attack and moisture classes
    // are not printed even if they are set.
    if (level2 && Exposure_Options_Enabled() && NB(r, Exposure_Corrosion) > 0) {
        std::fprintf(f, "   Expositionsklasse:  %s", Corrosion_Class(NB(r, Exposure_Corrosion)));
        if (NB(r, Exposure_Attack) > 0) std::fprintf(f, ", %s", Attack_Class(NB(r, Exposure_Attack), ec2));
        if (NB(r, Exposure_Concrete_Corrosion) > 0)
            std::fprintf(f, ", %s", Wet_Class(NB(r, Exposure_Concrete_Corrosion)));
        std::fputs("\n", f);
    }
    std::fputs("\n", f);
}

// Writes one closed table per position, with a block for each norm that has its page bit set and
// at least one active verification. If neither norm qualifies, a neutral title is used and only
// the reinforcement ratio follows.
void Position_Materials(FILE* f, int number, const Faltwerk_BemeOps* r) {
    const Counts& c = Pass_Counts();
    const int pages = Position_BemeOps_Pages();
    // Page bit 4 belongs to the DIN norms and bit 16 to EC 2. A cleared bit forces the count to 0
    // and so drops the block, however many verifications are active.
    const int din = (pages & 4) ? c.din01_pos + c.dinfb_pos : 0;
    const int ec2 = (pages & 16) ? c.ec2_pos + c.ec2b_pos : 0;
    const bool bridge = Bridge();
    const int selector = bridge ? 4 : 1;
    const int app = CurOb_Application_Number();
    const bool level2 = Position_BemeOps_Level() >= 2;
    // The lattice steel names are asked for in other applications here than in the member table,
    // where class 220 alone sets this flag.
    const int lattice = level2 && (app == 104 || app == 105 || app == 114 || app == 115) ? 1 : 0;
    std::fputs("#SHOWTABLE\n1 0 0\n", f);
    if (din || ec2) {
        std::fprintf(f, " Materialeigenschaften der Position %d:\n0 0 -1 -1\n", number);
        if (din) Position_Material_Block(f, r, false, bridge, selector, lattice, level2);
        if (ec2) Position_Material_Block(f, r, true, bridge, selector, lattice, level2);
    } else {
        std::fprintf(f, " Position %d:\n0 0 -1 -1\n", number);
    }
    std::fprintf(f, "   Maximaler (rechnerischer) Bewehrungsgrad:  max %s = %.1lf%%\n", "Æ",
                 r->Max_Reinf_Ratio);
    std::fputs("#END_OF_TEXT\n", f);
}

// Shared by the straight and the circular table; whichever opens first draws it. It has to come
// before that table's #SHOWTABLE line, because it is a drawing record of its own.
void Member_Legend(FILE* f, int legend) {
    if (!legend || member_legend_written) return;
    const int app = CurOb_Application_Number();
    const bool folded = app == 105 || app == 115;
    std::fputs("#SHOWGRAFIC\n0 1 0\n Erl„uterung zu den Bemessungseigenschaften\n0 0 0\n-1\n"
               "0 18.0 3.3 0\n",
               f);
    // The doubled percent signs are needed because this is a format string. The file receives
    // %FONT% with single signs, the same text the position legend writes with fputs.
    std::fprintf(f, "27 0.2 0.4 %%FONT%%\\%s\n0\n", folded ? "BEAM_BEM.OCM" : "BEAM_BEM_P.OCM");
    member_legend_written = true;
}

// Straight members only: class 103 never gets this column here, while the circular table looks at
// Extended_Checks alone.
bool Stirrup_Column(int cls) { return Extended_Checks() != 0 && cls != 103; }

// ---- Member material tables ----

void Materials_Head(FILE* f, bool ec2) {
    const bool level2 = Beam_BemeOps_Level >= 2;
    const bool exposure = level2 && Beam_Exposure_Options_Enabled;
    const bool creep = level2 && Beam_Creep_Options_Enabled;
    const bool bridge = Bridge();
    // The last number is the count of heading lines after the title and has to follow the
    // conditional lines below. At the basic level these are the blank line, three lines on
    // concrete and one on reinforcement, so 5; level 2 adds one line and the exposure classes
    // another, giving 7.
    std::fprintf(f, "#SHOWTABLE\n1 0 %d\n", !level2 ? 5 : exposure ? 7 : 6);
    if (ec2)
        std::fputs(" Materialeigenschaften der St„be fr Nachweise nach EC 2\n", f);
    else
        std::fprintf(f, " Materialeigenschaften der St„be fr Nachweise nach DIN%s\n",
                     bridge ? "-Fb 102" : " 1045-1");
    std::fputs(" \n", f);
    std::fprintf(f, " ÎHErl„uterungenÎr: %sÎ\\cÎr: Rohdichte des Betons;  BStÎ\\lÎr: Betonstahlgte "
                    "fr die L„ngsbewehrung",
                 "Ë");
    if (bridge) std::fputs(" (B500 = B500B)", f);
    std::fputs("\n", f);
    const char* eq1 = ec2 ? " (Gl. 3.15)" : bridge ? " (Gl. 4.4)" : " (Gl. 67)";
    const char* eq2 = ec2 ? " (Gl. 3.17)" : bridge ? " (Gl. 4.2)" : " (Gl. 65)";
    std::fprintf(f, " Materialdaten des Betons: fÎ\\ckÎr: Zylinderdruckfestigkeit;  ºÎ\\cÎr: "
                    "Abminderungsbeiwert%s;  ¾Î\\c2Îr, ¾Î\\c2uÎr: Dehnungen;\n",
                 eq1);
    std::fprintf(f, " nÎ\\cÎr: Exponent zur Beschreibung der Spannungs-Dehnungs-Linie%s;  EÎ\\cmÎr: "
                    "mittlerer Elastizit„tsmodul (Sekantenmodul)\n",
                 eq2);
    if (level2) {
        std::fputs(" fÎ\\ctmÎr: Mittelwert der zentrischen Zugfestigkeit; ", f);
        if (Beam_Creep_Options_Enabled)
            std::fputs(" Fr Verformungsberechnungen: Endkriechzahl ÚÎ\\ì,t0Îr;  Endschwindmaá "
                       "¾Î\\cs,ìÎr",
                       f);
        std::fputs("\n", f);
    }
    if (exposure)
        std::fputs(" Expositionsklassen fr Bewehrungskorrosion XC, Betonangriff XF, "
                   "Betonkorrosion (Feuchtigkeitsklasse AKR) W\n",
                   f);
    std::fputs(" Materialdaten der Bewehrung: fÎ\\ykÎr: Streckgrenze;  fÎ\\tkÎr: Zugfestigkeit;  "
               "¾Î\\suÎr: Bruchdehnung;  EÎ\\sÎr: Elastizit„tsmodul\n",
               f);
    // The fifth number tells how many column positions stand on the next line: 3 without exposure
    // classes, 4 with them.
    std::fprintf(f, "1 1 -1 -1 %d 0 0 0 0 0 0 0 %d\n", exposure ? 4 : 3, level2 ? 2 : 1);
    if (!level2) {
        std::fputs("6.3 28.5 68.0\n", f);
    } else {
        // The positions count characters of the row. Creep and shrinkage take 6 + 1 + 6 = 13
        // characters, which moves 74.0 to 87.0 and 101.5 to 114.5. A changed field width in
        // Materials_Row needs the same change here.
        std::fputs(Beam_Creep_Options_Enabled ? "6.3 28.5 87.0 " : "6.3 28.5 74.0 ", f);
        if (exposure) std::fputs(Beam_Creep_Options_Enabled ? "114.5" : "101.5", f);
        std::fputs("\n", f);
    }
    if (ec2)
        std::fprintf(f, " Stab   Beton     %sÎ\\cÎr    BStÎ\\lÎr ", "Ë");
    else
        std::fprintf(f, " Stab" "   Beton     %sÎ\\cÎr    BStÎ\\lÎr ", "Ë");
    // Heads, units and row formats are kept in step by hand, so a column added or widened here
    // must also be changed in the units line below and in Materials_Row.
    std::fputs(ec2 ? "  fÎ\\ckÎr   ºÎ\\cÎr     ¾Î\\c2Îr   ¾Î\\c2uÎr  nÎ\\cÎr    EÎ\\cmÎr    "
                   : "  fÎ\\ckÎr   º      ¾Î\\c2Îr   ¾Î\\c2uÎr  nÎ\\cÎr    EÎ\\cmÎr    ",
               f);
    if (level2) {
        std::fputs(" fÎ\\ctmÎr ", f);
        if (creep) std::fputs(" ÚÎ\\ì,t0Îr  ¾Î\\csÎr  ", f);
    }
    std::fputs("  fÎ\\ykÎr   fÎ\\tkÎr    ¾Î\\suÎr   EÎ\\sÎr    ", f);
    if (exposure) std::fputs(" XC  XF  W  ", f);
    std::fputs("\n", f);
    std::fputs("                 kg/mÎ/3Îr        ", f);
    std::fprintf(f, " MN/mÎ/2Îr         %s     %s          MN/mÎ/2Îr  ", "‰", "‰");
    if (level2) {
        std::fputs(" MN/mÎ/2Îr", f);
        if (creep) std::fprintf(f, "         %s   ", "‰");
    }
    std::fprintf(f, " MN/mÎ/2Îr MN/mÎ/2Îr    %s   MN/mÎ/2Îr  ", "‰");
    if (exposure) std::fputs("            ", f);
    std::fputs("\n", f);
}

// Writes one line whose fields match the columns of Materials_Head. Both read the same level,
// creep and exposure settings, so these must not change while a table is open.
void Materials_Row(FILE* f, int number, const Stab_BemeOps* r, bool ec2) {
    const bool level2 = Beam_BemeOps_Level >= 2;
    const bool bridge = Bridge();
    const int selector = bridge ? 4 : 1;
    const int family = ec2 ? (bridge ? 21 : 4) : (bridge ? 2 : 1);
    const int grade = NB(r, Concrete_Grade);
    std::fprintf(f, "%5d   %s", number, Padded_Concrete(grade, selector).c_str());
    // Starts at -1 so that a state left unset counts as neither 1 nor 2, and the row then shows
    // 2200 instead of the density in the record. The other three results are required by the call
    // but not printed.
    int state = -1;
    double e = 0, nu = 0, alpha_t = 0;
    Get_Concrete_Grade_Data_For_Norm(family, grade, NB(r, Density), &state, &e, &nu, &alpha_t);
    std::fprintf(f, "%5.0f", state == 1 || state == 2 ? NB(r, Density) : 2200.0);
    const int lattice = level2 && Member_Class() == 220 ? 1 : 0;
    std::fputs(Column_Steel(NB(r, Steel_Grade), selector, lattice).c_str(), f);
    const char* n = formatNumber(NB(r, N_Exponent), 0, 5, 2, 2, nullptr);
    // EC 2 prints a note in the column of the reduction factor. It is 6 characters wide like the
    // DIN number, so both rows stay equally long.
    if (ec2)
        std::fprintf(f, "%6.1lf s.NAD%6.1lf%6.1lf %s%9.1lf", r->Ec2_Fck, r->Ec2_Eps_C2, r->Ec2_Eps_C2u,
                     n, r->Ec2_Ecm);
    else
        std::fprintf(f, "%6.1lf%6.3lf%6.1lf%6.1lf %s%9.1lf", r->Din01_Fck, r->Din01_Alpha,
                     r->Din01_Eps_C2, r->Din01_Eps_C2u, n, r->Din01_Ecm);
    if (level2) {
        std::fprintf(f, "%6.2lf", NB(r, Fctm));
        if (Beam_Creep_Options_Enabled) {
            if (NB(r, Creep_Shrinkage)) {
                // Values too small to matter become dashes. Shrinkage is a negative strain, hence
                // the reversed test: -0.350 is printed, while 0 or a positive value gives dashes.
                // Each branch fills 7 characters for creep and 6 for shrinkage.
                if (NB(r, Creep_Coefficient) > 0.001)
                    std::fprintf(f, "%6.3lf ", NB(r, Creep_Coefficient));
                else
                    std::fputs("  ---  ", f);
                if (NB(r, Shrinkage_Strain) < -0.001)
                    std::fprintf(f, "%6.3lf", NB(r, Shrinkage_Strain));
                else
                    std::fputs("  --- ", f);
            } else {
                // Fills the same 13 characters as the two separate values, so the reinforcement
                // data stay in their columns.
                std::fputs("  ---    --- ", f);
            }
        }
    }
    std::fprintf(f, " %6.1lf%6.1lf%6.1lf%9.1lf", NB(r, Fyk), NB(r, Ftk), NB(r, Eps_Uk), NB(r, Es));
    if (level2 && Beam_Exposure_Options_Enabled && NB(r, Exposure_Corrosion) > 0)
        std::fprintf(f, " %3s %3s %3s", Corrosion_Class(NB(r, Exposure_Corrosion)),
                     Attack_Class(NB(r, Exposure_Attack), ec2), Wet_Class(NB(r, Exposure_Concrete_Corrosion)));
    std::fputs("\n", f);
}

// Common course of both norm tables. The open flag comes in by reference because each norm keeps
// its own, so the two tables open and close independently. Without a file nothing happens, and the
// flag keeps its value.
void Beam_Materials(FILE* f, int number, int section_kind, Stab_BemeOps* r, bool ec2, bool& open) {
    if (!f) return;
    if (!r) {
        if (open) std::fputs("#END_OF_TEXT\n", f);
        open = false;
        return;
    }
    const Counts& c = Pass_Counts();
    const int pages = Beam_BemeOps_Pages;
    // The two counts of a norm are added and only zero matters. In an application outside the
    // design classes each count is 1, the sum is 2, and the page bit alone decides.
    const int count = ec2 ? ((pages & 16) ? c.ec2_mem + c.ec2b_mem : 0)
                          : ((pages & 4) ? c.din01_mem + c.dinfb_mem : 0);
    if (count == 0 || !r->Design_Member) return;
    // Printing changes the record: a kind that is still negative takes the section kind of this
    // call, and later calls leave it alone. Members skipped above keep their negative value.
    if (r->Member_Kind < 0) r->Member_Kind = section_kind;
    // The head waits for the first member that really gets a row, so a pass without designed
    // members leaves no empty table behind.
    if (!open) {
        Materials_Head(f, ec2);
        open = true;
    }
    Materials_Row(f, number, r, ec2);
}

} // namespace

int Count_Din01_Position_Checks(void) { return Sum({31, 32, 33, 34, 35}); }
int Count_DinFb_Position_Checks(void) { return Sum({61, 62, 63, 64}); }
int Count_Ec2_Position_Checks(void) { return Sum({41, 42, 43, 44}); }
int Count_Ec2_Bridge_Position_Checks(void) { return Sum({91, 92, 93, 94}); }
// The member lists contain the position kinds of the same norm plus further kinds that are counted
// for members only, here 37 to 39, 71 and 72.
int Count_Din01_Member_Checks(void) { return Sum({31, 32, 33, 34, 35, 37, 38, 39, 71, 72}); }
int Count_DinFb_Member_Checks(void) { return Sum({61, 62, 63, 64, 67, 68, 69}); }
int Count_Ec2_Member_Checks(void) { return Sum({41, 42, 43, 44, 47, 48, 49, 81, 82}); }
int Count_Ec2_Bridge_Member_Checks(void) { return Sum({91, 92, 93, 94, 97, 98, 99}); }

void Print_Faltwerk_BemeOps_Legend(FILE* f, int number, int legend_mode, Faltwerk_BemeOps* r) {
    // The number is ignored here. The call makes the legend due again and has the verification
    // counts taken afresh at their next use.
    if (!r) {
        position_legend = true;
        counts.taken = false;
        return;
    }
    if (!f || !r->Design_Position) return;
    const int app = CurOb_Application_Number();
    const int cls = app == 114 ? 104 : app == 115 ? 105 : app;
    // Any other application ends here, which also skips the material table at the end. Class 121
    // is accepted for positions, 220 is not.
    if (cls != 103 && cls != 104 && cls != 105 && cls != 121) return;
    bool reference = false;
    // Mode 2 draws each time. Mode 1 draws only while the legend is due and afterwards gives a
    // page reference; mode 0 gives neither.
    if (legend_mode == 2 || (legend_mode == 1 && position_legend)) {
        std::fputs("#SHOWGRAFIC\n0 1 0\n Erl„uterung zu den Bemessungseigenschaften\n0 0 0\n-1\n"
                   "0 18.0 4.5 0\n27 0.2 0.4 %FONT%\\AREA_BEM.OCM\n0\n",
                   f);
        // Stores the page under number 6, the same number the reference below asks for; the two
        // must stay equal.
        Write_OLI_Store_Page_Nr(f, 6);
        position_legend = false;
    } else if (legend_mode == 1) {
        reference = true; // the legend stands on an earlier page
    }
    // The last number announces one more title line when the reference is written, and 0
    // otherwise.
    std::fprintf(f, "#SHOWGRAFIC\n1 0 %d\n", reference ? 1 : 0);
    std::fprintf(f, " Bemessungseigenschaften der Position %d:", number);
    // The reference is the title of the third group, a line of its own.
    if (reference) {
        std::fputs("\n (vgl. Erl„uterungsskizze Seite ", f);
        Write_OLI_Page_Ref(f, 6, nullptr);
        std::fputs(")", f);
    }
    std::fputs("\n", f);
    // Stirrup reinforcement up to 0.01 counts as none. Above that an extra row is placed at 2.6,
    // which is why the drawing and its vertical lines grow from 2.5 to 2.7.
    const bool stirrups = r->Base_Stirrup_Reinf > 0.01;
    const double h = stirrups ? 2.7 : 2.5;
    std::fputs("0 0 0\n-1\n", f);
    std::fprintf(f, "0 17.5 %f 0\n", h);
    std::fputs("7 4\n", f);
    Text(f, 0.3, 0.4, "Achsabst„nde");
    Text(f, 4.2, 0.4, "Grundbewehrung");
    Text(f, 8.6, 0.4, "Bewehrungsrichtung");
    Text(f, 12.7, 0.4, "Bewehrunganordnung");
    std::fputs("4 1\n", f);
    for (double x : {3.7, 8.1, 12.2}) std::fprintf(f, "1 %f %f %f %f\n", x, 0.0, x, h);
    std::fprintf(f, "1 %f %f %f %f\n", 0.0, 0.6, 16.2, 0.6);
    std::fputs("7 4\n", f);
    // Labels, row heights and both value arrays share one index: the Neg values belong to the top
    // and the Pos values to the bottom. Index 2, for example, puts Pos_1 beside (1)unten at height
    // 1.8.
    const char* labels[] = {"(1)oben ", "(2)oben", "(1)unten", "(2)unten"};
    const double rows[] = {1.0, 1.4, 1.8, 2.2};
    const double axis[] = {r->Axis_Distance_Neg_1, r->Axis_Distance_Neg_2, r->Axis_Distance_Pos_1,
                           r->Axis_Distance_Pos_2};
    const double base[] = {r->Base_Reinf_Neg_1, r->Base_Reinf_Neg_2, r->Base_Reinf_Pos_1,
                           r->Base_Reinf_Pos_2};
    for (int i = 0; i < 4; ++i) {
        Text(f, 0.3, rows[i], labels[i]);
        Text(f, 1.7, rows[i], "= ");
    }
    for (int i = 0; i < 4; ++i) std::fprintf(f, "2 %f %f ®%5.1f cm¯\n", 1.9, rows[i], axis[i]);
    std::fputs("7 4\n", f);
    for (int i = 0; i < 4; ++i) {
        Text(f, 4.2, rows[i], labels[i]);
        Text(f, 5.6, rows[i], "= ");
    }
    if (stirrups) {
        Text(f, 4.2, 2.6, "Bgel");
        Text(f, 5.6, 2.6, "= ");
    }
    for (int i = 0; i < 4; ++i) std::fprintf(f, "2 %f %f ®%6.2f cmý/m¯\n", 5.8, rows[i], base[i]);
    if (stirrups) std::fprintf(f, "2 %f %f ®%6.2f cmý/mý¯\n", 5.8, 2.6, r->Base_Stirrup_Reinf);
    char text[64];
    // The record's parameters are read by type: radial uses the point x0, y0, skew uses two
    // angles, and the fanned type uses one angle and the point. Any other value, 0 included, is
    // drawn as orthogonal with the first angle.
    switch (r->Reinforcement_Directions) {
    case 1:
        Text(f, 8.6, 1.0, "Typ: radialsymmetrisch");
        Text(f, 8.6, 1.52, "mit");
        std::fprintf(f, "2 %f %f ®x0 = %6.2f m¯\n", 9.2, 1.52, r->Direction_Param_1);
        std::fprintf(f, "2 %f %f ®y0 = %6.2f m¯\n", 9.2, 1.92, r->Direction_Param_2);
        break;
    case 2:
        Text(f, 8.6, 1.0, "Typ: schiefwinklig");
        Text(f, 8.6, 1.52, "mit");
        std::fprintf(f, "2 %f %f ®à = %6.2f ø¯\n", 9.2, 1.52, r->Direction_Angle_1);
        std::fprintf(f, "2 %f %f ®» = %6.2f ø¯\n", 9.2, 1.92, r->Direction_Angle_2);
        break;
    case 3:
        Text(f, 8.6, 1.0, "Typ: aufgef„chert");
        Text(f, 8.6, 1.4, "mit");
        std::fprintf(f, "2 %f %f ®à  = %6.2f ø¯\n", 9.2, 1.4, r->Direction_Angle_1);
        std::fprintf(f, "2 %f %f ®x0 = %6.2f m¯\n", 9.2, 1.8, r->Direction_Param_1);
        std::fprintf(f, "2 %f %f ®y0 = %6.2f m¯\n", 9.2, 2.2, r->Direction_Param_2);
        break;
    default:
        Text(f, 8.6, 1.0, "Typ: orthogonal");
        std::snprintf(text, sizeof text, "mit  à = %6.2f ø", r->Direction_Angle_1);
        Text(f, 8.6, 1.4, text);
        break;
    }
    // Here nonzero means symmetric. The layout field of members works the other way round, with 0
    // as symmetric, so the two tests cannot be exchanged.
    const bool symmetric = r->Reinforcement_Arrangement != 0;
    if (symmetric) {
        Text(f, 12.7, 1.0, "symmetrisch");
        Text(f, 12.7, 1.4, "(oben wie unten)");
    } else {
        Text(f, 12.7, 1.0, "Zugbewehrung");
    }
    if (cls == 103 || cls == 104) {
        // The symmetric text takes two lines, so the method starts one line lower, at 1.92 instead
        // of 1.52. Its name then stands at 2.32, still inside the height of 2.5.
        const double y = symmetric ? 1.92 : 1.52;
        Text(f, 12.7, y, "Transformation nach");
        Text(f, 12.7, y + 0.4, Method_Name(r->Transformation_Method));
    }
    std::fputs("0\n", f);
    Position_Materials(f, number, r);
}

// Besides its rows, this print carries the reset of a member pass: a null record with a nonzero
// number makes the legend and the counts new again, while number 0 merely closes the table. The
// circular and material prints do not clear these, so they depend on this call.
void Print_Straight_Beam_Design_Properties(FILE* f, int number, int section_kind, int legend,
                                           Stab_BemeOps* r, double width_start, double width_end) {
    if (!f) return;
    if (!r) {
        if (straight_open) std::fputs("#END_OF_TEXT\n", f);
        straight_open = false;
        if (number != 0) {
            member_legend_written = false;
            counts.taken = false;
        }
        return;
    }
    const int cls = Member_Class();
    if (!cls || !r->Design_Member) return;
    if (r->Member_Kind < 0) r->Member_Kind = section_kind;
    const bool stirrups = Stirrup_Column(cls);
    if (!straight_open) {
        // Must stand before the head, since the legend starts a record of its own and would
        // otherwise fall inside the table.
        Member_Legend(f, legend);
        const char* zs = " ÎHErl„uterungenÎr: Spalte ÎH(S)Îr = Symmetriebedingung der "
                         "Bewehrungsanordnung: Z = Zugbewehrung, S = symmetrisch (oben = unten)\n";
        const char* t1, *t2, *t3;
        // Class 105 has four axis distances and four reinforcement values per member, class 220
        // has no effective widths, and the remaining classes have two of each with widths. The row
        // code below branches in the same way.
        if (cls == 105) {
            std::fputs("#SHOWTABLE\n1 0 4\n Bemessungseigenschaften der St„be\n \n", f);
            std::fputs(" ÎHErl„uterungenÎr: Spalte ÎH(S)Îr = Symmetriebedingung der "
                       "Bewehrungsanordnung: C = vollsymmetrisch, N = symmetrisch um die n-Achse,\n",
                       f);
            std::fputs(" M = symmetrisch um die m-Achse,  O = unsymmetrisch.  Die mitwirkende "
                       "Breite ist nur bei Unter-/šberzgen relevant (bÎ\\effÎr ò bÎ\\StegÎr).\n",
                       f);
            std::fprintf(f, " max %s = maximaler (rechnerischer) Bewehrungsgrad\n", "Æ");
            std::fputs("2 1 -1 -1 6\n6.3 31.3 56.0 59.3 74.0 81.0\n", f);
            t1 = " Stab          Achsabst„nde          Grundbewehrung       S   mitw. Breite  max Ë";
            t2 = "        oben unten links rechts   (1)   (2)   (3)   (4)      Anfang  Ende        ";
            t3 = "         cm    cm    cm    cm     cmý   cmý   cmý   cmý   -     cm     cm     %  ";
        } else if (cls == 220) {
            std::fputs("#SHOWTABLE\n1 0 3\n Bemessungseigenschaften der St„be\n \n", f);
            std::fputs(zs, f);
            std::fprintf(f, " max %s = maximaler (rechnerischer) Bewehrungsgrad\n", "Æ");
            std::fputs("2 1 -1 -1 6\n6.3 21.3 38.0 41.3 56.0 63.0\n", f);
            t1 = " Stab   Achsabst„nde   Grundbewehrung   S   max Ë";
            t2 = "        oben   unten    oben   unten             ";
            t3 = "         cm     cm       cmý     cmý    -     %  ";
        } else {
            std::fputs("#SHOWTABLE\n1 0 3\n Bemessungseigenschaften der St„be\n \n", f);
            std::fputs(zs, f);
            std::fprintf(f, " Die mitwirkende Breite ist nur bei Unter-/šberzgen relevant "
                            "(bÎ\\effÎr ò bÎ\\StegÎr).  max %s = maximaler (rechnerischer) "
                            "Bewehrungsgrad\n",
                         "Æ");
            std::fputs("2 1 -1 -1 6\n6.3 21.3 38.0 41.3 56.0 63.0\n", f);
            t1 = " Stab   Achsabst„nde   Grundbewehrung   S   mitw. Breite  max Ë";
            t2 = "        oben   unten    oben   unten        Anfang  Ende       ";
            t3 = "         cm     cm       cmý    cmý     -     cm     cm     %  ";
        }
        // The stirrup column is appended to all three heading lines at the end, so the column
        // positions given before it hold with or without it. The texts pass through %s, which lets
        // their percent sign stand single.
        std::fprintf(f, "%s%s\n%s%s\n%s%s\n", t1, stirrups ? "  Grundb." : "", t2,
                     stirrups ? "   Bgel " : "", t3, stirrups ? "   cmý/m " : "");
        straight_open = true;
    }
    // Taken from the section kind of this call, not from the kind kept in the record. Kind 3 gets
    // dashes in the width columns.
    const bool flanged = section_kind == 1 || section_kind == 2;
    if (cls == 105) {
        // The order 1, 3, 2, 4 follows the headings oben, unten, links, rechts. The reinforcement
        // values after it have a different order of their own: column (1) takes Base_Reinf_4 and
        // column (3) takes Base_Reinf_1.
        std::fprintf(f, " %5d %5.1f %5.1f %5.1f %5.1f ", number, r->Axis_Distance_1, r->Axis_Distance_3,
                     r->Axis_Distance_2, r->Axis_Distance_4);
        std::fprintf(f, " %5.2f %5.2f %5.2f %5.2f ", r->Base_Reinf_4, r->Base_Reinf_3, r->Base_Reinf_1,
                     r->Base_Reinf_2);
        static const char* layout[] = {"  C ", "  N ", "  M ", "  O "};
        const int k = r->Reinforcement_Layout;
        std::fputs(k >= 0 && k <= 3 ? layout[k] : "  ? ", f);
        if (flanged)
            std::fprintf(f, "%7.1f%7.1f", r->Eff_Width_Start, r->Eff_Width_Start + r->Eff_Width_Change);
        else
            std::fputs("   --     --  ", f);
    } else {
        std::fprintf(f, " %5d %5.1f  %5.1f ", number, r->Axis_Distance_1, r->Axis_Distance_3);
        std::fprintf(f, "   %6.2f  %6.2f ", r->Base_Reinf_1, r->Base_Reinf_3);
        const int k = r->Reinforcement_Layout;
        // Only 0 and 1 are known outside class 105; other layout values print a question mark, and
        // the row keeps its width.
        std::fputs(k == 0 ? "  S " : k == 1 ? "  Z " : "  ? ", f);
        if (cls != 220) {
            if (flanged)
                std::fprintf(f, "%7.1f%7.1f", width_start, width_end);
            else
                std::fputs("   --     --  ", f);
        }
    }
    std::fprintf(f, "%6.1f", r->Max_Reinf_Ratio);
    if (stirrups) std::fprintf(f, "   %6.2f", r->Base_Stirrup_Reinf);
    std::fputs("\n", f);
}

void Print_Circular_Beam_Design_Properties(FILE* f, int number, int section_kind, int legend,
                                           Stab_BemeOps* r) {
    if (!f) return;
    // Closes the table and nothing more; the number has no effect here, and the shared member
    // legend stays marked as written.
    if (!r) {
        if (circular_open) std::fputs("#END_OF_TEXT\n", f);
        circular_open = false;
        return;
    }
    const int cls = Member_Class();
    if (!cls || !r->Design_Member) return;
    if (r->Member_Kind < 0) r->Member_Kind = section_kind;
    const bool stirrups = Extended_Checks() != 0;
    if (!circular_open) {
        Member_Legend(f, legend);
        std::fputs("#SHOWTABLE\n1 0 3\n Bemessungseigenschaften der Rundst„be\n \n", f);
        std::fputs(" ÎHErl„uterungenÎr: Spalte ÎH(S)Îr = Symmetriebedingung der "
                   "Bewehrungsanordnung: Z = Zugbewehrung, S = symmetrisch (auáen = innen),\n",
                   f);
        std::fprintf(f, " Wendelbewehrung (nur DIN 1045 (7.88)): sk = Knickl„nge der Sttze.  max %s "
                        "= maximaler (rechnerischer) Bewehrungsgrad\n",
                     "Æ");
        std::fputs("2 1 -1 -1 5\n6.3 21.3 38.0 42.0 73.0\n", f);
        std::fprintf(f, " Stab   Achsabst„nde   Grundbewehrung   S   Parameter der Wendelbewehrung  max Ë%s\n",
                     stirrups ? "  Grundb." : "");
        std::fprintf(f, "        auáen  innen    auáen  innen           dw    dsw     sw     sk          %s\n",
                     stirrups ? "   Bgel " : "");
        // The doubled percent sign is needed because this heading is itself the format string; one
        // sign reaches the file.
        std::fprintf(f, "         cm     cm       cmý    cmý     -      cm     mm     cm      m       %%  %s\n",
                     stirrups ? "   cmý/m " : "");
        circular_open = true;
    }
    // Kind 5 has an inner and an outer layer. For other kinds the inner columns are filled with
    // dashes of matching width.
    const bool ring = section_kind == 5;
    std::fprintf(f, " %5d %5.1f ", number, r->Axis_Distance_1);
    if (ring)
        std::fprintf(f, " %5.1f ", r->Axis_Distance_3);
    else
        std::fputs("   --  ", f);
    std::fprintf(f, "   %5.2f ", r->Base_Reinf_1);
    if (ring)
        std::fprintf(f, " %5.2f   ", r->Base_Reinf_3);
    else
        std::fputs("   --    ", f);
    const int k = r->Reinforcement_Layout;
    std::fputs(k == 0 ? "  S   " : k == 1 ? "  Z   " : "  ?   ", f);
    // Spiral values appear only for a section that is not a ring and has the record's switch set.
    // The dashes take the place of all four numbers, so the ratio after them stays in its column.
    if (!ring && r->Transverse_Reinforcement)
        std::fprintf(f, "%6.1f %6.1f %6.1f %6.1f", r->Spiral_Diameter, r->Spiral_Bar_Diameter,
                     r->Spiral_Pitch, r->Spiral_Sk);
    else
        std::fputs("   --     --     --     -- ", f);
    std::fprintf(f, "  %6.1f", r->Max_Reinf_Ratio);
    if (stirrups) std::fprintf(f, "   %6.2f", r->Base_Stirrup_Reinf);
    std::fputs("\n", f);
}

// The legend argument is unused: the material tables have no drawing, and the parameter only keeps
// the signature equal to that of the other member prints.
void Print_Beam_Materials_DIN1045_1(FILE* f, int number, int section_kind, int, Stab_BemeOps* r) {
    Beam_Materials(f, number, section_kind, r, false, din_materials_open);
}

void Print_Beam_Materials_EC2(FILE* f, int number, int section_kind, int, Stab_BemeOps* r) {
    Beam_Materials(f, number, section_kind, r, true, ec2_materials_open);
}

void Ignore_Stab_BemeOps(FILE*, int, int, int, Stab_BemeOps*) {}

// Clears the state without writing anything, so a table still open gets no end mark; close it
// first with a null record. The position legend is not made due here: mode 1 draws it only after
// the null-record call of the position print.
void Reset_BemeOps_Prints(void) {
    Reset_BemeOps_Option_Tables();
    position_legend = false;
    straight_open = circular_open = member_legend_written = false;
    din_materials_open = ec2_materials_open = false;
    counts.taken = false;
}
