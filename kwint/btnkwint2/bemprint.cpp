/*
 * Writes the option tables of the design verifications, one for surface positions and one for
 * members, as text with layout lines into an open FILE. The two print functions at the end are
 * called once per number: the first accepted call writes the head, later calls add rows, and a
 * number below 1 writes the end mark. Each call derives the target class from the current
 * application number, maps bridge kinds onto the ordinary ones and dispatches by kind to a Head_
 * and a Row_ function. Both derive their columns from the same target, kind and option level, so
 * these must stay unchanged while a table is open. Two flags, one per table, carry the open state
 * from call to call.
 */
#include "kwint/btnkwint2/bemprint.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemops.h"
#include "kwint/btnkwint2/stbemop.h"
#include "vemoextr/annex/nadreg.h"
#include "vemoextr/dialog/textinput.h"
#include "vemowin/core.h"

// Option tables of the verifications. Every text is written as the table's printf format; the
// byte 0xCE (Œ) starts the list's markup: H highlighted, \ index, / exponent, r normal.

namespace {

// True from the moment a head is written until the end mark or a reset. The flag knows neither the
// FILE nor the kind, so a table has to be ended before one of another kind or in another file
// begins; otherwise the new one gets no head. Having two flags lets a position table and a member
// table be open side by side.
bool position_table_open = false;
bool member_table_open = false;

// The values are the application numbers themselves, which is why the target functions can assign
// the number of the current application straight to cls.
enum Cls { Wall = 103, Plate = 104, Folded = 105, Shell = 121, Frame = 220 };

// Where the table is printed for. It is worked out anew on each print call, so it follows the
// current application and is never stored between calls.
struct Target {
    int cls = 0;         // 103, 104, 105, 121, 220; 0 nothing printed
    bool bridge = false; // 114 and 115
    int selector = 1;    // grade-table selector of the grade names
};

// Classifies the current application for surface positions. Example: 115 gives bridge = true, cls
// = 105 and selector 4; 121 stays 121 with selector 1; 220 is not accepted here and gives cls 0,
// on which the print function writes nothing.
Target Position_Target() {
    Target t;
    const int app = CurOb_Application_Number();
    t.bridge = app == 114 || app == 115;
    t.cls = app == 114 ? Plate : app == 115 ? Folded : app;
    if (t.cls != Wall && t.cls != Plate && t.cls != Folded && t.cls != Shell) t.cls = 0;
    t.selector = t.bridge ? 4 : 1;
    return t;
}

// As Position_Target, but for members: frames (220) are accepted too, and the numbers 3, 4, 13 and
// 14 are treated as shells.
Target Member_Target() {
    Target t;
    const int app = CurOb_Application_Number();
    t.bridge = app == 114 || app == 115;
    t.cls = app == 114 ? Plate : app == 115 ? Folded : app;
    // Has to come before the test below, which would otherwise turn these four numbers into 0 and
    // suppress the table.
    if (t.cls == 3 || t.cls == 4 || t.cls == 13 || t.cls == 14) t.cls = Shell;
    if (t.cls != Wall && t.cls != Plate && t.cls != Folded && t.cls != Shell && t.cls != Frame)
        t.cls = 0;
    t.selector = t.bridge ? 4 : 1;
    return t;
}

// Bridge kinds onto the kinds of DIN 1045-1 (60 .. 69, 80 .. 89) and EC 2 (90 .. 99).
int Map_Kind(int kind, bool bridge) {
    // Without a bridge the numbers pass through unchanged. This matters for 81 and 82: without a
    // bridge they are the fire tables, with one they become 31 and 32.
    if (!bridge) return kind;
    // 61 becomes 31 and 62 becomes 32.
    if (kind >= 60 && kind <= 69) return kind - 30;
    // 81 becomes 31 and 91 becomes 41, so one subtraction serves both norms. Kinds outside the two
    // ranges, such as 1 to 9 or 71, keep their number.
    if (kind >= 80 && kind <= 99) return kind - 50;
    return kind;
}

// Reduces a setting to the two levels the tables know: 0 and negative values count as 1, 3 and
// more as 2.
int Level(int setting) { return setting >= 2 ? 2 : 1; }

// The two headings hold one %d for the verification number and must go through fprintf with an
// int. The fixed texts below them hold no conversion and are written with fputs.
const char* Heading_Positions = " ŒHTabelle der zu bemessenden FlÑchenpositionenŒr (Nachweis %d)\n";
const char* Heading_Members = " ŒHTabelle der zu bemessenden StÑbeŒr (Nachweis %d)\n";
const char* Creep_Line = " Kriech-,SchwindeinflÅsse werden Åber eine Modifikation der "
                         "Beton-Spannungsdehnungslinie mit den Beiwerten ⁄Œ\\Ï,t0Œr und "
                         "æŒ\\cs,ÏŒr berÅcksichtigt.\n";
const char* Material_Members =
    " Beton-, StahlgÅte der LÑngsbewehrung siehe 'Bemessungs-/Materialeigenschaften der StÑbe'\n";
const char* Material_Positions =
    " Beton-, StahlgÅte der LÑngsbewehrung siehe 'Bemessungseigenschaften der Position'\n";
const char* Material_Din88 =
    " Beton-, StahlgÅte der LÑngsbewehrung siehe Nachweis 'DIN 1045 Bemessung'\n";

// Stands in for a row, with the number in the same five places as in a real row, so the member
// stays visible in the list although nothing is verified for it.
void Deactivated(FILE* f, int number) { std::fprintf(f, "%5d      --- deaktiviert ---\n", number); }

// ---- Grade names ----

std::string Concrete_Name(int index, int selector) {
    // The free grade is caught before the name list is asked. Its text has eight characters, the
    // width to which the other names are filled up.
    if (index == Get_Concrete_Free_Index(selector)) return " frei   ";
    std::string s = Trim_Blanks(Get_Concrete_Grade_Name_For_List(index, selector));
    // Shorter names are filled with blanks on the right so that the next column starts at the same
    // place; a longer name is kept whole.
    if (s.size() < 8) s.append(8 - s.size(), ' ');
    return s;
}

// Brings a steel name to a field of eight characters, centred. If the name holds a 'G', at most
// five characters after it are kept: "Gitter 12" becomes "Gitter". Without a result from the
// helpers the field is filled with blanks, so the row keeps its columns.
std::string Centred(std::string s) {
    const std::size_t g = s.find('G');
    if (g != std::string::npos && s.size() > g + 6) s.resize(g + 6);
    std::string out;
    // Both helpers hand over memory that is released here with std::free. The centred text is
    // copied into out before its buffer goes, and the stripped text is released also when the
    // centring returns null.
    if (char* stripped = Strip_Name_Total(s.c_str())) {
        if (char* wide = Expand_Name_Center(stripped, 8)) {
            out = wide;
            std::free(wide);
        }
        std::free(stripped);
    }
    if (out.empty()) out = "        ";
    return out;
}

std::string Steel_Name(int index, int selector, int lattice) {
    return Centred(Trim_Blanks(Get_Steel_Name(index, selector, lattice)));
}

std::string Shear_Steel_Name(int index, int selector, int lattice) {
    // A negative value means that the table has no entry "same as the longitudinal steel", and
    // both special cases drop out. With same = 5, index 5 prints the reference to the longitudinal
    // steel, index 7 prints "Gitter", and index 6 takes its name from the table. Apart from the
    // markup both fixed texts are eight characters wide, like the result of Centred.
    const int same = Get_Shear_Steel_Same_Index(selector, lattice);
    if (same >= 0 && index == same) return "  s.BStŒ\\lŒr";
    if (same >= 0 && index == same + 2) return " Gitter ";
    return Centred(Trim_Blanks(Get_Shear_Steel_Name(index, selector, lattice)));
}

// All texts are seven characters wide. An index outside 0 to 4 prints question marks instead of
// reading past the array.
const char* Din88_Concrete(int i) {
    static const char* names[] = {"    B15", "    B25", "    B35", "    B45", "    B55"};
    return i >= 0 && i <= 4 ? names[i] : "    ???";
}
// Eleven characters in every case, including the question marks for an index outside 0 to 2.
const char* Din88_Steel(int i) {
    static const char* names[] = {" BSt220/340", "   BSt420  ", "   BSt500  "};
    return i >= 0 && i <= 2 ? names[i] : "    ???    ";
}
// Without shear design the index is not looked at and dashes appear; question marks therefore mean
// that shear design is on but the grade index is outside 0 to 2. All texts are twelve characters
// wide.
const char* Din88_Shear_Steel(int i, int shear_design) {
    static const char* names[] = {"  BSt220/340", "    BSt420  ", "    BSt500  "};
    if (!shear_design) return "     ---    ";
    return i >= 0 && i <= 2 ? names[i] : "     ???    ";
}

// Each text has eleven characters, and an unknown surface gives eleven blanks, so the column for
// tension across the joint stays in place.
const char* Joint_Surface(int s) {
    switch (s) {
    case 0: return "  verzahnt ";
    case 1: return "    rau    ";
    case 2: return "   glatt   ";
    case 3: return " sehr glatt";
    default: return "           ";
    }
}

// Direction of the minimum reinforcement in six characters: 0 is both directions, 1 and 2 name one
// direction, any other value prints a plain "ja".
const char* Direction_Text(int choice) {
    // The buffer is shared by all calls: the returned text has to be written before the next call
    // overwrites it, as the rows do by handing it directly to fputs.
    static char text[16];
    if (choice == 0) return "B1+B2 ";
    if (choice == 1 || choice == 2) {
        std::snprintf(text, sizeof text, "  B%d  ", choice);
        return text;
    }
    return "  ja  ";
}

// The field of the norm block: the DIN 1045-1 name or its EC 2 twin.
#define NB(r, name) (ec2 ? (r)->Ec2_##name : (r)->Din01_##name)

// ---- Kind 1 ----

void Head_Din88_Positions(FILE* f, int nv, const Target& t) {
    const bool wall = t.cls == Wall, shell = t.cls == Shell;
    // The last number keeps step with the lines between heading and layout line, the blank one
    // included: a wall has two lines of explanation, which gives 3, the other classes have three,
    // which gives 4. The other heads follow the same pattern, so adding or dropping a line of
    // explanation means changing the number as well.
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", wall ? 3 : 4);
    std::fprintf(f, Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: Spalte ŒH(M)Œr: Mindestbewehrung: -B-=Biegeglied, "
               "-D-=Druckglied;  Spalte ŒH(Q)Œr: Querbewehrung - Mindestanteil an der "
               "Hauptbewehrung;\n",
               f);
    // Column (S) has two meanings: for a wall it is the check of the principal compressive stress,
    // otherwise the staggered reinforcement. The rows read both from the same field.
    std::fprintf(f, " Spalte ŒH(S)Œr: %s",
                 wall ? "Hauptdruckspannungsnachweis fÅhren" : "gestaffelte Bewehrung");
    if (wall) {
        std::fprintf(f, "  aŒ\\s,lŒr%s: BetonstahlgÅte fÅr die LÑngs%sbewehrung\n", "", "");
    } else {
        std::fputs(";  Spalte ŒH(D)Œr: volle Schubdeckung: BŒ\\2Œr=im Schubbereich 2; "
                   "BŒ\\1+2Œr=in allen Schubbereichen;\n",
                   f);
        if (!shell) std::fputs(" Spalte ŒH(F)Œr: Fertigteil mit OrtbetonergÑnzung; ", f);
        std::fputs(" Spalte ŒH(K)Œr: Schubbewehrung fÅr ÷Œ\\0Œr = k? * ÷Œ\\011Œr;", f);
        std::fputs("  aŒ\\s,lŒr, aŒ\\s,qŒr: BetonstahlgÅte fÅr die LÑngs-, Schubbewehrung\n", f);
    }
    std::fputs("1 0 -1 -1 2\n6.0 32.5\n", f);
    // The columns (D), (F) and (K) depend on the class in the same way as in Row_Din88_Positions:
    // none of them for a wall, no (F) for a shell.
    std::fputs(" Pos.   Beton   aŒ\\s,lŒr        aŒ\\s,qŒr    (M)   (Q)  (S)", f);
    if (!wall) {
        std::fputs("  (D) ", f);
        if (!shell) std::fputs(" (F) ", f);
        std::fputs(" (K)", f);
    }
    std::fputs("\n", f);
}

void Row_Din88_Positions(FILE* f, int n, const Faltwerk_BemeOps* r, const Target& t) {
    const bool wall = t.cls == Wall, shell = t.cls == Shell;
    std::fprintf(f, "%5d", n);
    std::fputs(Din88_Concrete(r->Din88_Concrete_Grade), f);
    std::fputs(Din88_Steel(r->Din88_Steel_Grade), f);
    // A wall has no shear steel whatever the record holds, so the dashes are written directly, in
    // the same twelve places as a grade name.
    std::fputs(wall ? "     ---    " : Din88_Shear_Steel(r->Din88_Shear_Steel_Grade, r->Din88_Shear_Design), f);
    // Only the value 1 counts as a bending member; any other value is printed as a compression
    // member.
    std::fputs(r->Din88_Min_Reinf_Member == 1 ? " -B- " : " -D- ", f);
    std::fprintf(f, " %4.2lf ", r->Din88_Transverse_Share);
    if (wall) {
        // For a wall this field answers whether the principal compressive stress is checked, as
        // the head of column (S) says.
        std::fputs(r->Din88_Staggered_Reinf ? " ja " : "nein", f);
    } else if (r->Din88_Shear_Design) {
        std::fputs(r->Din88_Staggered_Reinf ? "  ja " : " nein", f);
        // 1 is full cover in all shear ranges, 2 only in shear range 2, and any other value prints
        // "nein".
        std::fputs(r->Din88_Full_Shear_Cover == 1   ? " BŒ\\1+2Œr"
                   : r->Din88_Full_Shear_Cover == 2 ? "  BŒ\\2Œr "
                                                    : " nein",
                   f);
        if (!shell) std::fputs(r->Din88_Precast ? "  ja " : " nein", f);
        std::fputs(r->Din88_Shear_K == 1 ? "  kŒ\\1Œr " : "  kŒ\\2Œr ", f);
    } else {
        // Without shear design column (S) reads "nein" even if the staggering flag is set, and the
        // shear columns after it show dashes.
        std::fputs(" nein  --   --   --", f);
    }
    std::fputs("\n", f);
}

void Head_Din88_Members(FILE* f, int nv) {
    // The count is fixed at 4, three lines of explanation and the blank line, because this head
    // does not depend on class or level.
    std::fputs("#SHOWTABLE\n0 1 4\n", f);
    std::fprintf(f, Heading_Members, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: Spalte ŒH(M)Œr: Mindestbewehrung: -B-=Biegeglied, "
               "-D-=Druckglied;   Spalte ŒH(S)Œr: gestaffelte Bewehrung;\n",
               f);
    std::fputs(" Spalte ŒH(D)Œr: volle Schubdeckung: BŒ\\2Œr=im Schubbereich 2; BŒ\\1+2Œr=in allen "
               "Schubbereichen;   Spalte ŒH(F)Œr: Fertigteil mit OrtbetonergÑnzung;\n",
               f);
    std::fputs(" Spalte ŒH(K)Œr: Schubbewehrung fÅr ÷Œ\\0Œr = k? * ÷Œ\\011Œr;  aŒ\\s,lŒr, "
               "aŒ\\s,qŒr: BetonstahlgÅte fÅr die LÑngs-, Schubbewehrung\n",
               f);
    std::fputs("1 0 -1 -1 2\n6.0 34.5\n", f);
    std::fputs(" Stab   Beton   aŒ\\s,lŒr        aŒ\\s,qŒr    (M)  (S)  (D)  (F)  (K)\n", f);
}

void Row_Din88_Members(FILE* f, int n, const Stab_BemeOps* r) {
    std::fprintf(f, "%5d", n);
    std::fputs(Din88_Concrete(r->Din88_Concrete_Grade), f);
    std::fputs(Din88_Steel(r->Din88_Steel_Grade), f);
    std::fputs(Din88_Shear_Steel(r->Din88_Shear_Steel_Grade, r->Din88_Shear_Design), f);
    std::fputs(r->Din88_Min_Reinf_Member == 1 ? " -B- " : " -D- ", f);
    if (r->Din88_Shear_Design) {
        // Staggering, and further on the factor k, apply only to slab strips; for other members
        // both columns show dashes whatever the record holds.
        std::fputs(!r->Din88_Slab_Strip ? "  -- " : r->Din88_Staggered_Reinf ? "  ja " : " nein", f);
        std::fputs(r->Din88_Full_Shear_Cover == 1   ? " BŒ\\1+2Œr"
                   : r->Din88_Full_Shear_Cover == 2 ? "  BŒ\\2Œr "
                                                    : " nein",
                   f);
        std::fputs(r->Din88_Precast ? "  ja " : " nein", f);
        std::fputs(!r->Din88_Slab_Strip      ? "  -- "
                   : r->Din88_Shear_K == 1 ? "  kŒ\\1Œr "
                                           : "  kŒ\\2Œr ",
                   f);
    } else {
        // Four fields of dashes for (S), (D), (F) and (K), so a member without shear design keeps
        // the shape of the row.
        std::fputs("  --   --   --   --", f);
    }
    std::fputs("\n", f);
}

// ---- Kinds 31 and 41 (51: the head without the cover) ----

struct Pos_Layout {
    // The column choice of one position table. Head and row each build it through Position_Layout
    // instead of testing the class on their own, so that a change of the rules reaches both.
    bool wall, plate, folded, shell, lattice, level2, ec2, cover;
};

// Lattice columns exist only at level 2 and only for plates and folded structures. The cover of
// the compression reinforcement needs level 2 as well and is left out for kind 51. Kind 41 alone
// counts as EC 2 here; 31 and 51 take the other branch.
Pos_Layout Position_Layout(const Target& t, int kind) {
    Pos_Layout l{};
    l.wall = t.cls == Wall;
    l.plate = t.cls == Plate;
    l.folded = t.cls == Folded;
    l.shell = t.cls == Shell;
    // The level is read anew for the head and for each row. If it changed while a table is open,
    // the rows would no longer fit the head.
    l.level2 = Level(Position_BemeOps_Level()) == 2;
    l.lattice = l.level2 && (l.plate || l.folded);
    l.ec2 = kind == 41;
    l.cover = l.level2 && kind != 51;
    return l;
}

void Head_Design_Positions(FILE* f, int nv, int kind, const Target& t) {
    const Pos_Layout l = Position_Layout(t, kind);
    const bool k41 = kind == 41;
    // Keeps step with the lines written below. A plate of kind 31 has six lines of explanation and
    // the blank line, 7 in all. For kind 41 the line on the fixed compression zone limit falls
    // away, and the text on its own column adds no line, which gives 6. A folded structure stays
    // at 7, because there that text ends its own line.
    int count = l.wall ? 6 : l.plate ? (k41 ? 6 : 7) : l.folded ? 7 : 6;
    // The lattice texts bring two line breaks more: one after the synonym for lattice girders and
    // one after the columns on the joint.
    if (l.lattice) count += 2;
    std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", count);
    std::fprintf(f, Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr:", f);
    if (l.wall) {
        std::fputs(" BStŒ\\lŒr: BetonstahlgÅte fÅr die LÑngsbewehrung\n", f);
        std::fputs(" Spalte ŒH(M)Œr: Mindestbewehrung fÅr WÑnde", f);
        std::fputs(" (fÅr Bewehrungsrichtungen B1 und/oder B2)\n", f);
        std::fputs(" Spalte ŒH(Q)Œr: Querbewehrung - Mindestanteil an der Hauptbewehrung; ", f);
        std::fputs(" Spalte ŒH(S)Œr: Hauptdruckspannungsnachweis fÅhren", f);
        std::fprintf(f, " mit ÃŒ\\1dŒr Û ÃŒ\\RdŒr = fak ÃŒ\\RdŒr %s fŒ\\cdŒr", "Œ/.Œr");
    } else {
        if (l.plate) {
            std::fputs(" Spalte ŒH(M)Œr: Mindestbewehrung fÅr Platten; ", f);
            std::fputs(" Spalte ŒH(Q)Œr: Querbewehrung - Mindestanteil an der Hauptbewehrung\n", f);
            // This text has no line end on purpose: the explanation of column (S) follows on the
            // same line, and the count of 6 for a plate of kind 41 relies on it.
            if (k41)
                std::fputs(" xŒ\\dŒr/d: zul. bezogene Druckzonenhîhe (intern: xŒ\\dŒr/d = "
                           "-æŒ\\c2uŒr/(-æŒ\\c2uŒr+æŒ\\s0Œr); ",
                           f);
        } else {
            std::fputs(" Spalte ŒH(MŒ\\PŒrŒH)Œr, ŒH(MŒ\\WŒrŒH)Œr: Mindestbewehrung fÅr Platten "
                       "und/oder WÑnde (fÅr Bewehrungsrichtung",
                       f);
            // Completes the word begun in the text before: a shell has one direction and takes the
            // singular, the other classes get the plural ending and both directions.
            std::fputs(l.shell ? " B1)\n" : "en B1 und/oder B2)\n", f);
            std::fputs(" Spalte ŒH(Q)Œr: Querbewehrung - Mindestanteil an der Hauptbewehrung; ", f);
            if (k41 && l.folded)
                std::fputs(" xŒ\\dŒr/d: zul. bezogene Druckzonenhîhe (intern: xŒ\\dŒr/d = "
                           "-æŒ\\c2uŒr/(-æŒ\\c2uŒr+æŒ\\s0Œr)\n",
                           f);
        }
        std::fputs(" Spalte ŒH(S)Œr: Schubbemessung ('ohne' bzw. 'mit' Schubmindestbewehrung)\n", f);
        std::fputs(" BStŒ\\lŒr, BStŒ\\qŒr: BetonstahlgÅte fÅr die LÑngs-, Schubbewehrung", f);
        // The parenthesis is opened only if there is something to put in it, and the comma only if
        // both remarks appear.
        if (t.bridge || l.lattice) {
            std::fputs(" (", f);
            if (t.bridge) std::fputs(" (BSt 500 = BSt 500 B)", f);
            if (t.bridge && l.lattice) std::fputs(", ", f);
            if (l.lattice) {
                std::fputs("'Gitter': Synonym fÅr GittertrÑger\n", f);
                std::fputs(" mit fŒ\\ykŒr = 420 MN/m˝. Es werden KEINE zulassungsspezifischen "
                           "Nachweise gefÅhrt !",
                           f);
            }
            std::fputs(")", f);
        }
        std::fputs("; ", f);
        if (l.cover) std::fputs(" cŒ\\v,DŒr: Betondeckung der Druckbewehrung; ", f);
        std::fputs("\n", f);
        std::fprintf(f, " %s: Druckstrebenwinkel (0 = minimal, * = vereinf. Annahme); ", "∞");
        if (l.lattice) {
            std::fputs(" ∫Œ\\qŒr: Winkel der Querkraftbewehrung;  Spalte ŒH(F)Œr: Fuge;  Spalte "
                       "ŒH(O)Œr: OberflÑchenbeschaffenheit der Fuge\n",
                       f);
            std::fputs(" Spalte ŒH(Z)Œr: Zugspannung senkrecht zur Fuge. Bei angehÑngten Lasten "
                       "ist die AufhÑngebewehrung separat zu ermitteln.",
                       f);
        }
    }
    // Ends the line that each branch above leaves open: the stress limit for a wall, the strut
    // angle or the remark on the joint for the others.
    std::fputs("\n", f);
    std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der Position'\n", f);
    // The fixed limits are stated only where no column shows an individual value: for kind 31
    // except shells, and for a wall under kind 41. Plates and folded structures of kind 41 have
    // the column instead.
    if ((kind == 31 && !l.shell) || (k41 && l.wall))
        std::fputs(" Die zul. bezogene Druckzonenhîhe betrÑgt bei Normalbeton Û C50/60 xŒ\\dŒr/d "
                   "= 0.45, sonst xŒ\\dŒr/d = 0.35.\n",
                   f);
    std::fputs(" 1 1 -1 -1 2\n", f);
    // The order of the tests decides: the kind 41 cases stand before the plain plate, or a plate
    // of kind 41 would get 34.0 instead of 40.0. What is left over, for example a shell of either
    // norm or a folded structure of kind 31, gets 39.5.
    const double width = l.wall                ? 100.0
                         : k41 && l.plate      ? 40.0
                         : k41 && l.folded     ? 46.5
                         : l.plate             ? 34.0
                                               : 39.5;
    std::fprintf(f, " 6.0 %.1f\n", width);
    // The same condition stands in Row_Design_Positions before the compression zone value; change
    // both together.
    const bool xd = k41 && (l.plate || l.folded);
    std::fputs(" Pos.   Beton      BStŒ\\lŒr  ", f);
    // Folded structures and shells have two columns for minimum reinforcement, as plate and as
    // wall; the pure classes have one.
    std::fputs(l.folded || l.shell ? "(MŒ\\PŒr)  (MŒ\\WŒr)" : " (M)", f);
    std::fputs("  (Q)", f);
    if (xd) std::fputs("   xŒ\\dŒr/d", f);
    std::fputs("  (S) ", f);
    if (l.wall)
        std::fputs("fak ÃŒ\\RdŒr", f);
    else
        std::fprintf(f, " BStŒ\\qŒr  %s  %s  ", l.cover ? " cŒ\\v,DŒr" : "", "∞");
    if (l.lattice) std::fputs(" ∫Œ\\qŒr  (F)     (O)     (Z) ", f);
    std::fputs("\n", f);
    // Second line of the column head with the units. It repeats the conditions of the first line
    // so that each unit stays below its column.
    std::fputs("                     ", f);
    if (l.folded || l.shell) std::fputs("      ", f);
    std::fputs("              ", f);
    if (xd) std::fputs("       ", f);
    if (l.wall)
        std::fputs("       ", f);
    else
        std::fprintf(f, "            %s  ¯       ", l.cover ? "  cm " : "");
    if (l.lattice) std::fputs(" ¯                       ", f);
    std::fputs("\n", f);
}

void Row_Design_Positions(FILE* f, int n, const Faltwerk_BemeOps* r, int kind, const Target& t) {
    const Pos_Layout l = Position_Layout(t, kind);
    // NB picks the field of the norm through a local variable with exactly this name, so each
    // function that uses the macro has to define ec2 first.
    const bool ec2 = l.ec2;
    const int lattice = l.lattice ? 1 : 0;
    std::fprintf(f, "%5d   %s", n, Concrete_Name(NB(r, Concrete_Grade), t.selector).c_str());
    // An unreinforced position has no steel grade, no minimum reinforcement and no transverse
    // share; dashes take their places, with one field more for the classes that have two (M)
    // columns.
    const bool unreinforced = NB(r, Unreinforced) != 0;
    if (unreinforced) {
        std::fputs("unbewehrt  -- ", f);
        std::fputs(l.wall || l.plate ? " -- " : "  --  " " -- ", f);
    } else {
        std::fputs(Steel_Name(NB(r, Steel_Grade), t.selector, lattice).c_str(), f);
        // For a plate any value other than 0 means yes. For a wall it does too, but then the
        // direction is printed instead of "ja".
        const int m = NB(r, Min_Reinf), dir = NB(r, Min_Reinf_Direction);
        if (l.plate) {
            std::fputs(m ? "  ja  " : " nein ", f);
        } else if (l.wall) {
            std::fputs(m ? Direction_Text(dir) : " nein ", f);
        } else {
            // One code carries both columns: 1 means plate and wall, 2 plate only, 3 wall only.
            // Code 3 with direction 2 thus prints "nein" and then "B2"; the direction belongs to
            // the wall part alone.
            std::fputs(m == 1 || m == 2 ? "  ja  " : " nein ", f);
            std::fputs(m == 1 || m == 3 ? Direction_Text(dir) : " nein ", f);
        }
        std::fprintf(f, "%4.2lf", NB(r, Transverse_Share));
    }
    // The compression-zone column stays in unreinforced rows, so that the row keeps its columns.
    if (ec2 && (l.plate || l.folded)) {
        // Values below 0.01 count as not given and print "intern", in the same seven places as a
        // number.
        if (r->Ec2_Rel_Compression_Zone >= 0.01)
            std::fprintf(f, " %6.3lf", r->Ec2_Rel_Compression_Zone);
        else
            std::fputs(" intern", f);
    }
    if (l.wall) {
        // For a wall this flag does not concern minimum shear reinforcement: column (S) of its
        // head asks whether the principal compressive stress is checked.
        std::fputs(NB(r, Shear_Without_Min) ? "  ja  " : " nein ", f);
        std::fprintf(f, "  %4.2lf \n", NB(r, Tau_Rd_Factor));
        // The wall row is complete here, its line end being part of the format above. Without the
        // return the shear columns, which the wall head lacks, would follow.
        return;
    }
    if (NB(r, Shear_Design)) {
        std::fputs(NB(r, Shear_Without_Min) ? " ohne" : "  mit", f);
        if (unreinforced) {
            std::fputs(" unbewehrt", f);
            // Fills the cover column, five places as in the number format below, when there is no
            // shear steel to print.
            if (l.level2) std::fputs("     ", f);
            std::fputs(" ", f);
            std::fputs("  -- ", f);
            if (l.lattice) std::fputs("  --   ---    ----   ", f);
        } else {
            std::fputs(Shear_Steel_Name(NB(r, Shear_Steel_Grade), t.selector, lattice).c_str(), f);
            // Tests the level where the head tests the cover flag. For kinds 31 and 41, the only
            // ones with rows, the two are the same.
            if (l.level2) std::fprintf(f, "%5.1f", NB(r, Cover_Compression));
            std::fprintf(f, "%3.0f", NB(r, Strut_Angle));
            // The star marks the simplified assumption for the strut angle, as the head explains;
            // the blank keeps the next column in place.
            std::fputs(NB(r, Strut_Angle_Simplified) ? "*" : " ", f);
            if (l.lattice) {
                std::fprintf(f, " %4.1f", NB(r, Shear_Reinf_Angle));
                // Surface and tension across the joint mean something only if there is a joint, so
                // otherwise the row shows dashes and does not read them.
                if (NB(r, Joint)) {
                    std::fputs("  ja ", f);
                    std::fputs(Joint_Surface(NB(r, Joint_Surface)), f);
                    std::fputs(NB(r, Joint_Tension) ? "  ja " : " nein", f);
                } else {
                    std::fputs(" nein    ----     -- ", f);
                }
            }
        }
    } else {
        std::fputs(" nein  ----  ---  --- ", f);
        if (l.lattice) std::fputs(ec2 ? " --  ---    ----           " : " --  ---    ----   ", f);
    }
    std::fputs("\n", f);
}

struct Mem_Layout {
    // The column choice of one member table, built by Member_Layout for head and row alike. A
    // shell has no flag of its own: it is the case in which frame, wall, plate and folded are all
    // false.
    bool frame, wall, plate, folded, level2, ec2, cover;
};

// Kinds 39 and 49 share the layout of 31 and 41. Kinds 51 and 59 never get the cover column, not
// even at level 2.
Mem_Layout Member_Layout(const Target& t, int kind) {
    Mem_Layout l{};
    l.frame = t.cls == Frame;
    l.wall = t.cls == Wall;
    l.plate = t.cls == Plate;
    l.folded = t.cls == Folded;
    l.level2 = Level(Beam_BemeOps_Level) == 2;
    l.ec2 = kind == 41 || kind == 49;
    l.cover = l.level2 && (kind == 31 || kind == 39 || kind == 41 || kind == 49);
    return l;
}

void Head_Design_Members(FILE* f, int nv, int kind, const Target& t) {
    const Mem_Layout l = Member_Layout(t, kind);
    // The joint and hoop texts serve both branches below. The two joint texts end their line;
    // w_line does not, because plates and folded structures append the effective wall thickness to
    // it.
    const char* joint_1 = " Spalte ŒH(F)Œr: Fuge;  Spalte ŒH(O)Œr: OberflÑchenbeschaffenheit der "
                          "Fuge;  bŒ\\jŒr: Fugenbreite (0 = Stegbreite)\n";
    const char* joint_2 = " Spalte ŒH(Z)Œr: Zugspannung senkrecht zur Fuge. Bei angehÑngten Lasten "
                          "ist die AufhÑngebewehrung separat zu ermitteln.\n";
    const char* w_line = " Spalte ŒH(W)Œr: Wirksamkeitsfaktor der RundbÅgel (nur Kreisquerschnitte)";
    if (l.frame) {
        // Level 2 brings three lines more: the break after the lattice girder synonym and the two
        // joint lines. The text on round hoops needs none, as it takes the line that is empty at
        // level 1.
        std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", l.level2 ? 10 : 7);
        std::fprintf(f, Heading_Members, nv);
        std::fputs(" \n", f);
        std::fputs(" ŒHErlÑuterungenŒr: BStŒ\\lŒr, BStŒ\\qŒr: BetonstahlgÅte fÅr die LÑngs-, "
                   "Schubbewehrung",
                   f);
        if (l.level2) {
            std::fputs(" (", f);
            std::fputs("'Gitter': Synonym fÅr GittertrÑger\n", f);
            std::fputs(" mit fŒ\\ykŒr = 420 MN/m˝. Es werden KEINE zulassungsspezifischen "
                       "Nachweise gefÅhrt !",
                       f);
            std::fputs(")", f);
        }
        std::fputs("\n", f);
        std::fputs(" Spalte ŒH(MŒ\\TŒrŒH)Œr, ŒH(MŒ\\SŒrŒH)Œr: Mindestbewehrung fÅr TrÑger und/oder "
                   "StÅtzen; ",
                   f);
        std::fputs(" Spalte ŒH(S)Œr: Schubbemessung ('ohne', 'mit' Schubmindestbewehrung bzw. als "
                   "'Plat'te)\n",
                   f);
        if (l.cover) std::fputs(" cŒ\\v,DŒr: Betondeckung der Druckbewehrung; ", f);
        std::fprintf(f, " %s: Druckstrebenwinkel (0 = minimal, * = vereinfachte Annahme); ", "∞");
        if (l.level2) std::fputs(" ∫Œ\\qŒr: Winkel der Querkraftbew.; ", f);
        std::fputs("\n", f);
        std::fputs(" Spalte ŒH(P)Œr: Schubbewehrung mîglichst vermeiden (Erhîhung der "
                   "LÑngsbewehrung);\n",
                   f);
        if (l.level2) {
            std::fputs(joint_1, f);
            std::fputs(joint_2, f);
            std::fputs(w_line, f);
        }
        // At level 2 this ends the line with the round hoops; at level 1 it leaves an empty line,
        // which is included in the 7 above.
        std::fputs("\n", f);
        std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der StÑbe'\n", f);
        std::fputs("1 1 -1 -1 2\n6.0 35.5\n", f);
    } else {
        // A wall lacks the two lines on shear, hence 3 instead of 5.
        int count = l.wall ? 3 : 5;
        // At level 2 a plate gets two joint lines and the hoop line, the others the hoop line
        // only. A folded structure at level 2 thus has 5 + 1 = 6, a plate 5 + 3 = 8.
        if (l.level2) count += l.plate ? 3 : 1;
        std::fprintf(f, "#SHOWTABLE\n0 1 %d\n", count);
        std::fprintf(f, Heading_Members, nv);
        std::fputs(" \n", f);
        std::fputs(" ŒHErlÑuterungenŒr:", f);
        std::fputs(l.plate ? " Spalte ŒH(M)Œr: Mindestbewehrung fÅr TrÑger\n"
                           : " Spalte ŒH(MŒ\\TŒrŒH)Œr, ŒH(MŒ\\SŒrŒH)Œr: Mindestbewehrung fÅr TrÑger "
                             "und/oder StÅtzen\n",
                   f);
        if (!l.wall) {
            std::fputs(" Spalte ŒH(S)Œr: Schubbemessung ('ohne' bzw. 'mit' Schubmindestbew.); ", f);
            std::fputs(" BStŒ\\lŒr, BStŒ\\qŒr: BetonstahlgÅte fÅr die LÑngs-, Schubbewehrung", f);
            if (t.bridge) std::fputs(" (B500 = B500B)", f);
            std::fputs("\n", f);
            if (l.cover) std::fputs(" cŒ\\v,DŒr: Betondeckung der Druckbewehrung; ", f);
            std::fprintf(f, " %s: Druckstrebenwinkel (0 = minimal, * = vereinf. Annahme)\n", "∞");
        }
        if (l.level2) {
            if (l.plate) {
                std::fputs(joint_1, f);
                std::fputs(joint_2, f);
            }
            std::fputs(w_line, f);
            if (l.plate || l.folded)
                std::fputs("; tŒ\\effŒr: Torsion, effektive Wanddicke (0 = nach Norm)", f);
            std::fputs(" \n", f);
        }
        std::fputs(" weitere ErlÑuterungen s. FlÑchenpositionen; ", f);
        std::fputs(" Beschreibung des Materials siehe 'Materialeigenschaften der StÑbe'\n", f);
        std::fputs("1 1 -1 -1 2\n", f);
        std::fprintf(f, "6.0 %s\n", l.plate ? "30.0" : "36.0");
    }
    std::fputs(" Stab ", f);
    std::fputs("  Beton      BStŒ\\lŒr  ", f);
    std::fputs(l.plate ? " (M)" : "(MŒ\\TŒr)  (MŒ\\SŒr)", f);
    std::fprintf(f, "   (S)  BStŒ\\qŒr  %s  %s  ", l.cover ? " cŒ\\v,DŒr" : "", "∞");
    // The order of these columns binds the row and its filler level2_blanks: avoiding shear
    // reinforcement and its angle (frame), the four joint columns (frame and plate), the hoop
    // factor (all), the effective wall thickness (plate and folded).
    if (l.level2) {
        if (l.frame) std::fputs(" (P) " "  ∫Œ\\qŒr  ", f);
        if (l.frame || l.plate) std::fputs(" (F)    (O)       bŒ\\jŒr   (Z) ", f);
        std::fputs("  (W)  ", f);
        if (l.plate || l.folded) std::fputs("  tŒ\\effŒr", f);
    }
    std::fputs("\n", f);
    // Makes room for the second (M) column, which a plate does not have.
    if (!l.plate) std::fputs("      ", f);
    std::fprintf(f, "                                           %s  ¯  ", l.cover ? "  cm " : "");
    if (l.level2) {
        if (l.frame) std::fputs("     " "  ¯   ", f);
        if (l.frame || l.plate) std::fputs("                  cm       ", f);
        std::fputs("   -   ", f);
        if (l.plate || l.folded) std::fputs("  cm  ", f);
    }
    std::fputs("\n", f);
}

void Row_Design_Members(FILE* f, int n, const Stab_BemeOps* r, int kind, const Target& t) {
    const Mem_Layout l = Member_Layout(t, kind);
    const bool ec2 = l.ec2;
    // Lattice girders are offered for members of frames at level 2 only; the flag goes to the name
    // functions, whose tables depend on it.
    const int lattice = l.frame && l.level2 ? 1 : 0;
    std::fprintf(f, "%5d   %s", n, Concrete_Name(NB(r, Concrete_Grade), t.selector).c_str());
    // When set, the row prints "unbewehrt", and neither the steel grades nor the minimum
    // reinforcement are read from the record.
    const bool unreinforced = NB(r, No_Min_Reinf) != 0;
    const int m = NB(r, Min_Reinf);
    if (unreinforced) {
        std::fputs("unbewehrt --    --  ", f);
    } else {
        std::fputs(Steel_Name(NB(r, Steel_Grade), t.selector, lattice).c_str(), f);
        // The code covers two columns: 1 is beam and column, 2 beam only, 3 column only. Code 3
        // prints "nein" and "ja"; for a plate the second field is left out, as in the head.
        std::fputs(m == 1 || m == 2 ? "  ja  " : " nein ", f);
        if (!l.plate) std::fputs(m == 1 || m == 3 ? "  ja  " : " nein ", f);
    }
    // Fills the additional columns of level 2 with dashes in the order of the head. It serves
    // unreinforced members as well as those without shear design, and does nothing at level 1.
    auto level2_blanks = [&] {
        if (!l.level2) return;
        if (l.frame) std::fputs("  -- " "  -- ", f);
        if (l.frame || l.plate) std::fputs("  --     ---       --         ", f);
        std::fputs("    -- ", f);
        if (l.plate || l.folded) std::fputs("   -- ", f);
    };
    if (NB(r, Shear_Design)) {
        const bool without = NB(r, Shear_Without_Min) != 0;
        // "Plat" appears only for member kind 3 of a frame when minimum shear reinforcement is
        // waived. If it is not waived, such a member prints "mit" like any other.
        std::fputs(without && l.frame && r->Member_Kind == 3 ? " Plat" : without ? " ohne" : "  mit", f);
        if (unreinforced) {
            std::fputs(" unbewehrt", f);
            if (l.level2) std::fputs("     ", f);
            std::fputs(" ", f);
            level2_blanks();
        } else {
            std::fputs(Shear_Steel_Name(NB(r, Shear_Steel_Grade), t.selector, lattice).c_str(), f);
            if (l.level2) std::fprintf(f, "%5.1f", NB(r, Cover_Compression));
            std::fprintf(f, "%3.0f", NB(r, Strut_Angle));
            std::fputs(NB(r, Strut_Angle_Simplified) ? "*" : " ", f);
            if (l.level2) {
                if (l.frame) {
                    // Avoiding shear reinforcement counts only together with the waiver of the
                    // minimum reinforcement; the flag alone prints "nein".
                    std::fputs(without && NB(r, Avoid_Shear_Reinf) ? "  ja " : " nein", f);
                    std::fprintf(f, " %5.2f", NB(r, Shear_Reinf_Angle));
                }
                if (l.frame || l.plate) {
                    if (NB(r, Joint)) {
                        std::fputs("  ja ", f);
                        std::fputs(Joint_Surface(NB(r, Joint_Surface)), f);
                        std::fprintf(f, " %5.1f", NB(r, Joint_Width));
                        std::fputs(NB(r, Joint_Tension) ? "  ja " : " nein", f);
                    } else {
                        std::fputs(" nein    ---       --   -- ", f);
                    }
                }
                // Member kinds 4 and 5 are the ones that show the factor for round hoops, which
                // the head limits to circular sections; other kinds get dashes.
                if (r->Member_Kind == 4 || r->Member_Kind == 5)
                    std::fprintf(f, " %6.2f", NB(r, Efficiency_Factor));
                else
                    std::fputs("    -- ", f);
                if (l.plate || l.folded) std::fprintf(f, " %5.1f", NB(r, Eff_Wall_Thickness));
            }
        }
    } else {
        std::fputs(" nein  ---   -- ", f);
        level2_blanks();
    }
    std::fputs("\n", f);
}

// ---- Crack width: kinds 2, 32, 42, 52 ----

double Crack_Class_Din88(int c) { return c == 0 ? 0.4 : c == 4 ? 0.2 : c == 5 ? 0.15 : 0.25; }
// Permissible crack width in mm for a class: 0 gives 0.4, 3 gives 0.2, 4 gives 0.15 and 5 gives
// 0.1. Every other value gives 0.3, so callers have to sort out negative classes, which mean "not
// set", beforehand.
double Crack_Class_Din01(int c) {
    return c == 0 ? 0.4 : c == 3 ? 0.2 : c == 4 ? 0.15 : c == 5 ? 0.1 : 0.3;
}

const char* Table_Ref(const Target& t) { return t.bridge ? "4.118, DIN-Fb 102" : "19 bzw. 18, DIN 1045-1"; }

// Refers to the design verification for the materials. Positions call it when variant_a is false,
// members when it is true. For kinds 2 and 32 the bridge is tested first, so a bridge names the
// technical report even for kind 2.
void Material_Ref_Variant_B(FILE* f, int kind, const Target& t) {
    std::fputs(" Beton-, StahlgÅte der LÑngsbewehrung siehe Nachweis ", f);
    if (kind == 52)
        std::fputs("'ôN B 4700 Bemessung'", f);
    else if (kind == 42)
        std::fputs("'EC 2 Bemessung'", f);
    else
        std::fprintf(f, "'DIN%s Bemessung'", t.bridge ? "-Fb 102" : kind == 2 ? " 1045" : " 1045-1");
    std::fputs("\n", f);
}

// Each text is twenty characters wide, the width that the other branches of Early_Cracking put
// together from parts.
const char* Early_Cracking_Din88(int c) {
    switch (c) {
    case 1: return "    zentr.Zwang     ";
    case 2: return "     Biegezwang     ";
    case 3: return "        ---         ";
    default: return "        ???         ";
    }
}

// Writes the cause of first cracking in twenty characters for every kind. Only codes 1 and 2 name
// a restraint; 3 prints dashes and the rest question marks. For kind 2 the origin of the restraint
// is not used.
void Early_Cracking(FILE* f, int kind, int c, int outside, bool variant_a) {
    if (kind == 2) {
        std::fputs(Early_Cracking_Din88(c), f);
        return;
    }
    if (kind == 32) {
        std::fputs(c == 1   ? " zentr.Zwang"
                   : c == 2 ? "  Biegezwang"
                   : c == 3 ? "        ---         "
                            : "        ???         ",
                   f);
        // Twelve characters of cause and eight of origin make twenty. The dashes and question
        // marks above already have the full width, so nothing may be added to them.
        if (c == 1 || c == 2) std::fputs(outside ? "(indir.)" : "(direkt)", f);
        return;
    }
    // In variant a the origin is not shown for the remaining kinds, nor is it for codes without a
    // restraint. Four blanks on each side of the twelve characters then give the same twenty as
    // cause and origin.
    const bool filler = variant_a || (c != 1 && c != 2);
    if (filler) std::fputs("    ", f);
    std::fputs(c == 1   ? " zentr.Zwang"
               : c == 2 ? "  Biegezwang"
               : c == 3 ? "    ---     "
                        : "    ???     ",
               f);
    if (filler)
        std::fputs("    ", f);
    else
        std::fputs(outside ? "(indir.)" : "(direkt)", f);
}

void Head_Crack_Positions(FILE* f, int nv, int kind, bool variant_a, const Target& t) {
    // Kind 2 has no creep line even if the creep options are enabled; the count below and the
    // output further down use the same flag.
    const bool creep = kind != 2 && Creep_Options_Enabled();
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", (variant_a ? 6 : 5) + (creep ? 1 : 0));
    std::fprintf(f, Heading_Positions, nv);
    std::fputs(" \n", f);
    if (variant_a) {
        // Each kind writes exactly one line here, if only the label, because the count of 6 for
        // variant a includes it.
        if (kind == 2)
            std::fputs(" ŒHErlÑuterungenŒr: wŒ\\calŒr aus Tabelle 10, DIN 1045 bzw. Tabelle 17.6-1, "
                       "Heft 400, DAfStb\n",
                       f);
        else if (kind == 32)
            std::fprintf(f, " ŒHErlÑuterungenŒr: wŒ\\k  Œr aus Tabelle %s oder 'DIN 1045-1 "
                            "Kommentierte Kurzfassung'\n",
                         Table_Ref(t));
        else
            std::fputs(" ŒHErlÑuterungenŒr:\n", f);
    }
    std::fputs(" AbkÅrzungen fÅr Stahllagen: Bewehrungsrichtung 1: 1o = oben, 1u = unten, "
               "Bewehrungsrichtung 2: 2o = oben, 2u = unten\n",
               f);
    std::fputs(" Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang)", f);
    if (!variant_a || kind == 32 || kind == 52)
        std::fputs(" bei direkter (selbst induzierter) oder indirekter (au·erhalb induzierter) "
                   "Belastung",
                   f);
    std::fputs(".\n", f);
    std::fputs(" Faktor zur Erfassung des Betrachtungszeitpunkts kŒ\\ztŒr"
               " (Risse aus Zwang und Last: kŒ\\ztŒr fÅr den Anteil aus Zwang,"
               " kŒ\\zt0Œr fÅr den Anteil aus Last)\n",
               f);
    if (variant_a)
        std::fputs(kind == 2 ? Material_Din88 : Material_Positions, f);
    else
        Material_Ref_Variant_B(f, kind, t);
    if (creep) std::fputs(Creep_Line, f);
    std::fputs(" 3 0 -1 -1 2\n", f);
    std::fputs(variant_a ? " 5.4 22.5\n" : " 5.4 23.0\n", f);
    // Four column heads: kind 2 has one crack width and ends with the first cracking, the others
    // have separate widths for top and bottom, slow hardening and load duration. Variant b adds
    // the bond column to each.
    if (kind == 2 && variant_a) {
        std::fputs(" Pos.  å der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-\n", f);
        std::fputs("       LÑngsbew. in mm     wŒ\\calŒr      aus      faktoren         bildung \n", f);
        std::fputs("        1o  2o  1u  2u   in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus    \n", f);
    } else if (kind == 2) {
        std::fputs(" Pos.  å der rissvert.   Verbund  Rissbreite  Risse       Zeit-         Erstriss-\n", f);
        std::fputs("       LÑngsbew. in mm    eigen-     wŒ\\calŒr      aus      faktoren         bildung \n", f);
        std::fputs("        1o  2o  1u  2u    schaft   in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus    \n", f);
    } else if (variant_a) {
        std::fputs(" Pos.  å der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-    langsam   Dauer der \n", f);
        std::fputs("       LÑngsbew. in mm   wŒ\\koŒr  wŒ\\kuŒr    aus      faktoren         bildung   erhÑrtender   Last-   \n", f);
        std::fputs("        1o  2o  1u  2u    in mm     Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus         Beton    einwirkung\n", f);
    } else {
        std::fputs(" Pos.  å der rissvert.   Verbund  Rissbreite  Risse       Zeit-         Erstriss-    langsam   Dauer der \n", f);
        std::fputs("       LÑngsbew. in mm    eigen-   wŒ\\koŒr  wŒ\\kuŒr    aus      faktoren         bildung   erhÑrtender   Last-   \n", f);
        std::fputs("        1o  2o  1u  2u    schaft    in mm     Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus         Beton    einwirkung\n", f);
    }
}

void Row_Crack_Positions(FILE* f, int n, const Faltwerk_BemeOps* r, int kind, bool variant_a) {
    if (kind == 2) {
        // The order follows the head 1o, 2o, 1u, 2u: the fields with Neg are the top layers, those
        // with Pos the bottom layers.
        std::fprintf(f, "%5d  %3.0f %3.0f %3.0f %3.0f", n, r->Din88_Bar_Diameter_Neg_1,
                     r->Din88_Bar_Diameter_Neg_2, r->Din88_Bar_Diameter_Pos_1,
                     r->Din88_Bar_Diameter_Pos_2);
        if (!variant_a) std::fputs(r->Din88_Poor_Bond ? "  schlecht" : "     gut  ", f);
        // Variant a derives the width from the environment class, variant b prints the stored
        // value. Class 4 gives 0.20, class 5 gives 0.15, and classes 1 to 3 give 0.25.
        const double w = variant_a ? Crack_Class_Din88(r->Din88_Crack_Environment) : r->Din88_Crack_Width;
        std::fprintf(f, "     %4.2f   ", w);
        std::fputs(r->Din88_Load_Crack_Rules ? "   ja " : "  nein", f);
        // Kind 2 stores only one time factor; the one for the load part is fixed at 1.00 to fill
        // its column.
        std::fprintf(f, "    %4.2f    %4.2f", r->Din88_Crack_Age_K, 1.0);
        Early_Cracking(f, 2, r->Din88_First_Crack, 0, variant_a);
        std::fputs("\n", f);
        return;
    }
    const bool ec2 = kind == 42;
    std::fprintf(f, "%5d  %3.0f %3.0f %3.0f %3.0f", n, NB(r, Bar_Diameter_Neg_1),
                 NB(r, Bar_Diameter_Neg_2), NB(r, Bar_Diameter_Pos_1), NB(r, Bar_Diameter_Pos_2));
    if (!variant_a) std::fputs(NB(r, Poor_Bond) ? "  schlecht" : "     gut  ", f);
    // The head names the top width first, so the field with Neg comes before the plain one.
    double w_ko = NB(r, Crack_Width_Neg), w_ku = NB(r, Crack_Width);
    // For kind 32 in variant a a class of 0 or more replaces both stored widths: class 3 prints
    // 0.20 twice. A negative class leaves the stored widths in force.
    if (kind == 32 && variant_a && r->Din01_Crack_Width_Class >= 0)
        w_ko = w_ku = Crack_Class_Din01(r->Din01_Crack_Width_Class);
    std::fprintf(f, "   %4.2f %4.2f", w_ko, w_ku);
    std::fputs(NB(r, Load_Crack) ? "   ja " : "  nein", f);
    std::fprintf(f, "    %4.2f    %4.2f", NB(r, Kzt), NB(r, Kzt0));
    Early_Cracking(f, kind, NB(r, First_Crack), NB(r, Restraint_Outside), variant_a);
    std::fputs(NB(r, Slow_Hardening) ? "  ja    " : " nein   ", f);
    std::fputs(NB(r, Short_Term_Load) ? "kurzfristig" : "langfristig", f);
    std::fputs("\n", f);
}

void Head_Crack_Members(FILE* f, int nv, int kind, bool variant_a, const Target& t) {
    const bool folded = t.cls == Folded;
    const bool level2 = Level(Beam_BemeOps_Level) == 2;
    const bool creep = kind != 2 && Beam_Creep_Options_Enabled;
    // Folded structures have one line more, the abbreviations for the bar positions. Example:
    // folded, variant a, level 2 with creep gives 6 + 1 + 1 = 8; a frame in variant b at level 1
    // without creep gives 5 - 1 = 4.
    int count = (variant_a ? 6 : 5) - (folded ? 0 : 1) + (level2 ? 1 : 0) + (creep ? 1 : 0);
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", count);
    std::fprintf(f, Heading_Members, nv);
    std::fputs(" \n", f);
    const char* min_line =
        " Mindestzugbewehrung des Betons nur berÅcksichtigen, wenn kŒ\\ztŒr Ú 1\n";
    if (variant_a) {
        if (kind == 2)
            std::fputs(" ŒHErlÑuterungenŒr: wŒ\\calŒr aus Tabelle 10, DIN 1045 oder aus Tabelle "
                       "17.6-1, Heft 400, DAfStb\n",
                       f);
        else if (kind == 32)
            std::fprintf(f, " ŒHErlÑuterungenŒr: wŒ\\k  Œr aus Tabelle %s oder aus 'DIN 1045-1 "
                            "Kommentierte Kurzfassung'\n",
                         Table_Ref(t));
        else
            std::fputs(" ŒHErlÑuterungenŒr:\n", f);
        std::fputs(" Erstrissbildung aus Biege- oder zentrischem Zwang (Zugzwang)", f);
        if (kind == 32 || kind == 52)
            std::fputs(" bei direkter (selbst induzierter) oder indirekter (au·erhalb "
                       "induzierter) Belastung",
                       f);
        std::fputs(".\n", f);
        std::fputs(" Faktor zur Erfassung des Betrachtungszeitpunkts (kŒ\\ztŒr fÅr den Anteil "
                   "aus Zwang, kŒ\\zt0Œr fÅr den Anteil aus Last)\n",
                   f);
        if (level2) std::fputs(min_line, f);
        Material_Ref_Variant_B(f, kind, t);
    } else {
        std::fputs(" ŒHErlÑuterungenŒr: Erstrissbildung aus Biege- oder zentrischem Zwang "
                   "(Zugzwang) bei direkter (selbst induz.) oder indirekter (au·erhalb induz.) "
                   "Belastung.\n",
                   f);
        std::fputs(" Faktor zur Erfassung des Betrachtungszeitpunkts kŒ\\ztŒr"
                   " (Risse aus Zwang und Last: kŒ\\ztŒr fÅr den Anteil aus Zwang,"
                   " kŒ\\zt0Œr fÅr den Anteil aus Last)\n",
                   f);
        if (level2) std::fputs(min_line, f);
        std::fputs(kind == 2 ? Material_Din88 : Material_Members, f);
    }
    if (creep) std::fputs(Creep_Line, f);
    if (folded)
        std::fputs(" AbkÅrzungen fÅr Stahllagen: ol = oben links, or = oben rechts, ul = unten "
                   "links, ur = unten rechts;  Kreis(ring): ol = au·en\n",
                   f);
    // Both indices have three characters, so the lines they are inserted into keep their columns.
    // These lines hold a %s and therefore go through fprintf.
    const char* w = kind == 2 ? "cal" : "k  ";
    // The head has the columns of minimum tensile strength, slow hardening and load duration
    // exactly where the rows write them: at level 2.
    if (variant_a) {
        std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", f);
        if (!level2) {
            std::fputs(" Stab  å der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-   \n", f);
            std::fprintf(f, "       LÑngsbew. in mm     wŒ\\%sŒr      aus      faktoren         bildung    \n", w);
            std::fputs(folded ? "        ol  or  ul  ur   in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus        \n"
                              : "         oben   unten    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus        \n",
                       f);
        } else {
            std::fputs(" Stab  å der rissvert.  Rissbreite  Risse       Zeit-         Erstriss-    Mindest-    langsam   Dauer der \n", f);
            std::fprintf(f, "       LÑngsbew. in mm     wŒ\\%sŒr      aus      faktoren         bildung       zug-    erhÑrtender   Last-   \n", w);
            std::fputs(folded ? "        ol  or  ul  ur   in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       festigkeit    Beton    einwirkung\n"
                              : "         oben   unten    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       festigkeit    Beton    einwirkung\n",
                       f);
        }
        return;
    }
    if (!level2) {
        std::fputs(" 3 0 -1 -1 2\n 5.4 22.5\n", f);
        std::fputs(" Stab  å der rissvert.  Verbund-  Rissbreite  Risse       Zeit-         Erstriss-   \n", f);
        std::fprintf(f, "       LÑngsbew. in mm   eigen-      wŒ\\%sŒr      aus      faktoren         bildung    \n", w);
        std::fputs(folded ? "        ol  or  ul  ur   schaft    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       \n"
                          : "         oben   unten    schaft    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       \n",
                   f);
        return;
    }
    std::fprintf(f, " 3 0 -1 -1 2 0 0 0 0 0 0 0 %d\n 5.4 22.5\n", 2);
    std::fputs(" Stab  å der rissvert.  Verbund-  Rissbreite  Risse       Zeit-         Erstriss-    Mindest-    langsam   Dauer der \n", f);
    std::fprintf(f, "       LÑngsbew. in mm   eigen-      wŒ\\%sŒr      aus      faktoren         bildung       zug-    erhÑrtender   Last-   \n", w);
    std::fputs(folded ? "        ol  or  ul  ur   schaft    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       festigkeit    Beton    einwirkung\n"
                      : "         oben   unten    schaft    in mm      Last     kŒ\\ztŒr    kŒ\\zt0Œr        aus       festigkeit    Beton    einwirkung\n",
               f);
}

void Row_Crack_Members(FILE* f, int n, const Stab_BemeOps* r, int kind, bool variant_a, const Target& t) {
    const bool folded = t.cls == Folded;
    const bool level2 = Level(Beam_BemeOps_Level) == 2;
    // The fields of all norms are first collected in these variables, so that one set of print
    // statements serves every kind.
    double d[4], w, kzt, kzt0;
    // The origin of the restraint stays 0 for kind 2, whose record has no such value in use here.
    int bond, load, first, outside = 0;
    if (kind == 2) {
        d[0] = r->Din88_Bar_Diameter_1, d[1] = r->Din88_Bar_Diameter_2;
        d[2] = r->Din88_Bar_Diameter_3, d[3] = r->Din88_Bar_Diameter_4;
        w = variant_a ? Crack_Class_Din88(r->Din88_Crack_Environment) : r->Din88_Crack_Width;
        bond = r->Din88_Poor_Bond, load = r->Din88_Load_Crack_Rules, first = r->Din88_First_Crack;
        kzt = r->Din88_Crack_Age_K, kzt0 = 1.0;
    } else {
        const bool ec2 = kind == 42;
        d[0] = NB(r, Bar_Diameter_1), d[1] = NB(r, Bar_Diameter_2);
        d[2] = NB(r, Bar_Diameter_3), d[3] = NB(r, Bar_Diameter_4);
        w = NB(r, Crack_Width);
        // In spite of its name Din01_Crack_Reserved is read as the crack class in variant a: 0 or
        // more replaces the stored width by that of the class, for example 4 by 0.15, and a
        // negative value leaves it.
        if (!ec2 && variant_a && r->Din01_Crack_Reserved >= 0) w = Crack_Class_Din01(r->Din01_Crack_Reserved);
        bond = NB(r, Poor_Bond), load = NB(r, Load_Crack), first = NB(r, First_Crack);
        outside = NB(r, Restraint_Outside), kzt = NB(r, Kzt), kzt0 = NB(r, Kzt0);
    }
    // A folded structure prints all four bar positions. The other classes have only top and bottom
    // in the head, for which the first and the third diameter are taken.
    if (folded)
        std::fprintf(f, "%5d  %3.0f %3.0f %3.0f %3.0f", n, d[0], d[1], d[2], d[3]);
    else
        std::fprintf(f, "%5d    %3.0f     %3.0f  ", n, d[0], d[2]);
    if (!variant_a) std::fputs(bond ? "  schlecht" : "     gut  ", f);
    std::fprintf(f, "    %4.2f  ", w);
    std::fputs(load ? "     ja " : "    nein", f);
    std::fprintf(f, "    %4.2f    %4.2f", kzt, kzt0);
    Early_Cracking(f, kind, first, outside, variant_a);
    // The last three columns exist in the head only at level 2, so the condition must be the same
    // in both places.
    if (level2) {
        if (kind == 2) {
            // DIN 1045 (7.88) knows no load duration: its column shows "---".
            std::fputs("    nein  " "      nein  " "       --- ", f);
        } else {
            const bool ec2 = kind == 42;
            std::fputs(NB(r, Min_Tensile_Strength) ? "  ja   " : " nein  ", f);
            std::fputs(NB(r, Slow_Hardening) ? "       ja    " : "      nein   ", f);
            std::fputs(NB(r, Short_Term_Load) ? "kurzfristig" : "langfristig", f);
        }
    }
    std::fputs("\n", f);
}

// ---- Fatigue, stresses, compression zone, deflection, fire ----

void Head_Fatigue_Din88(FILE* f, int nv, bool members) {
    std::fputs("#SHOWTABLE\n 0 1 2\n", f);
    // Either heading may serve as the format, since both take exactly one int.
    std::fprintf(f, members ? Heading_Members : Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(Material_Din88, f);
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
    std::fputs(members ? " Stab  Schwingbreite\n" : " Pos.  Schwingbreite\n", f);
    std::fputs("           N/mm˝\n", f);
}

void Head_Fatigue(FILE* f, int nv, bool members, bool shear, bool creep, const Target& t) {
    // The explanation of the shear column and the creep line add one line each to the three that
    // are always there.
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", 3 + (shear ? 1 : 0) + (creep ? 1 : 0));
    std::fprintf(f, members ? Heading_Members : Heading_Positions, nv);
    std::fputs(" \n", f);
    if (t.bridge)
        std::fputs(" ŒHErlÑuterungenŒr: £ÃŒ\\RskŒr/≈Œ\\sŒr: Spannungsschwingbreite fÅr NŒ/*Œr "
                   "Lastzyklen;  tŒ\\0Œr: Zeitpunkt der Erstbelastung des Betons\n",
                   f);
    else
        std::fputs(" ŒHErlÑuterungenŒr: £ÃŒ\\RskŒr: Spannungsschwingbreite fÅr NŒ/*Œr Lastzyklen;  "
                   "tŒ\\0Œr: Zeitpunkt der Erstbelastung des Betons\n",
                   f);
    if (shear)
        std::fputs(t.bridge ? " Spalte ŒH(Q)Œr: Nachweis der Querkraftbewehrung;  £ÃŒ\\Rsk,VŒr/≈Œ\\sŒr: "
                              "Spannungsschwingbreite der Querkraftbewehrung\n"
                            : " Spalte ŒH(Q)Œr: Nachweis der Querkraftbewehrung;  £ÃŒ\\Rsk,VŒr: "
                              "Spannungsschwingbreite der Querkraftbewehrung\n",
                   f);
    std::fputs(members ? Material_Members : Material_Positions, f);
    if (creep) std::fputs(Creep_Line, f);
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
    std::fputs(members ? " Stab" : " Pos.", f);
    std::fputs(t.bridge ? "  £ÃŒ\\RskŒr/≈Œ\\sŒr tŒ\\0Œr" : "   £ÃŒ\\RskŒr   tŒ\\0Œr", f);
    if (shear) std::fputs(t.bridge ? "   ŒH(Q)Œr  £ÃŒ\\Rsk,VŒr/≈Œ\\sŒr" : "   ŒH(Q)Œr  £ÃŒ\\Rsk,VŒr   ", f);
    std::fputs("\n        N/mm˝   d", f);
    if (shear) std::fputs("          N/mm˝    ", f);
    std::fputs("\n", f);
}

// The flag shear has to be the one given to Head_Fatigue, or the row has two columns more or fewer
// than the head.
void Row_Fatigue(FILE* f, int n, double range, int t0, double range_shear, bool shear) {
    std::fprintf(f, "%5d  %5.1f  %4d", n, range, t0);
    if (shear) {
        // A shear range up to 0.01 counts as "no check of the shear reinforcement". Both texts
        // take fifteen characters.
        if (range_shear > 0.01)
            std::fprintf(f, "    ja   %5.1f ", range_shear);
        else
            std::fputs("   nein    --  ", f);
    }
    std::fputs("\n", f);
}

void Head_Stress(FILE* f, int nv, bool members, bool creep) {
    // Three lines are fixed: the blank line, the explanation and the reference to the materials.
    // The creep line is the fourth.
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", 3 + (creep ? 1 : 0));
    std::fprintf(f, members ? Heading_Members : Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: zul ÃŒ\\cŒr = fakŒ\\ÃcŒr Œ/.Œr fŒ\\ckŒr: zulÑssige "
               "Betondruckspannung;  zul ÃŒ\\sŒr = fakŒ\\ÃsŒr Œ/.Œr fŒ\\ykŒr: zulÑssige "
               "Stahlzugspannung\n",
               f);
    std::fputs(members ? Material_Members : Material_Positions, f);
    if (creep) std::fputs(Creep_Line, f);
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
    std::fputs(members ? " Stab" : " Pos.", f);
    std::fputs("   fakŒ\\ÃcŒr  zul ÃŒ\\cŒr   fakŒ\\ÃsŒr  zul ÃŒ\\sŒr\n", f);
    std::fputs("                N/mm˝           N/mm˝\n", f);
}

void Head_Compression_Zone(FILE* f, int nv, bool creep) {
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", 3 + (creep ? 1 : 0));
    std::fprintf(f, Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: min xŒ\\DŒr: minimale Druckzonendicke\n", f);
    std::fputs(Material_Positions, f);
    if (creep) std::fputs(Creep_Line, f);
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
    std::fputs(" Pos.   min xŒ\\DŒr\n", f);
    std::fputs("          mm  \n", f);
}

void Head_Deflection(FILE* f, int nv, bool creep) {
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", 5 + (creep ? 1 : 0));
    std::fprintf(f, Heading_Positions, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: wŒ\\reqŒr: zulÑssige Durchbiegung, wenn eine Ausnutzung "
               "berechnet werden soll\n",
               f);
    std::fputs(" (1) Betonzugspannungen berÅcksichtigen, Rechenwert der Betonzugfestigkeit "
               "fŒ\\ct,RŒr, Rechenwert des Zug-E-Moduls EŒ\\ct,RŒr, Dehnungsbereich der "
               "Verfestigung æŒ\\ct,RŒr = fŒ\\ct,RŒr/EŒ\\ct,RŒr\n",
               f);
    std::fputs(" (2) einschl. Entfestigung, Faktor des Entfestigungsbereichs bzgl. æŒ\\ct,RŒr, "
               "Faktor der Mindestzugspannung bzgl. fŒ\\ct,RŒr\n",
               f);
    std::fputs(Material_Positions, f);
    if (creep) std::fputs(Creep_Line, f);
    std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
    std::fputs(" Pos.     wŒ\\reqŒr", f);
    std::fputs("  (1)  fŒ\\ct,RŒr   EŒ\\ct,RŒr   æŒ\\ct,RŒr (2)  fk.æŒ\\ctŒr fk.fŒ\\ct,RŒr\n", f);
    std::fputs("          mm  ", f);
    std::fputs("       N/mm˝   N/mm˝    â           -      -   \n", f);
}

void Row_Deflection(FILE* f, int n, const Faltwerk_BemeOps* r) {
    // The permissible deflection is optional. Without it the row shows dashes in the same width,
    // and the stored number is not printed.
    if (r->Ec2_Wreq_Given)
        std::fprintf(f, "%5d  %6.1f", n, r->Ec2_Wreq);
    else
        std::fprintf(f, "%5d    --- ", n);
    if (r->Ec2_Tension_Stiffening) {
        // Strain at the end of the hardening range, in parts per thousand: 2.6 N/mm² over 26000
        // N/mm² times 1000 gives 0.100. A modulus of 0 or less gives 0 instead of a division by
        // zero.
        const double eps = r->Ec2_Ect_R > 0 ? r->Ec2_Fct_R / r->Ec2_Ect_R * 1000.0 : 0.0;
        std::fprintf(f, "   ja %6.2f %8.1f %6.3f", r->Ec2_Fct_R, r->Ec2_Ect_R, eps);
        // Softening is considered only together with concrete tension; without the latter the row
        // ends at "nein", and the softening flag is not read.
        if (r->Ec2_Softening)
            std::fprintf(f, "  ja  %6.2f %6.2f", r->Ec2_Softening_Factor, r->Ec2_Min_Tension_Factor);
        else
            std::fputs(" nein", f);
    } else {
        std::fputs("  nein", f);
    }
    std::fputs("\n", f);
}

void Head_Plain_List(FILE* f, int nv, int kind, bool creep) {
    // Of the kinds that come here only 7 and 8 lie below 37. They refer to the DIN 1045 design for
    // the materials and get no creep line, whatever the setting.
    const bool din88 = kind < 37;
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", din88 ? 2 : 2 + (creep ? 1 : 0));
    std::fprintf(f, Heading_Members, nv);
    std::fputs(" \n", f);
    std::fputs(din88 ? Material_Din88 : Material_Members, f);
    if (!din88 && creep)
        std::fputs(" Kriech-,SchwindeinflÅsse werden Åber eine Modifikation der "
                   "Beton-Spannungsdehnungslinie mit den Beiwerten ⁄Œ\\effŒr und æŒ\\cs,ÏŒr "
                   "berÅcksichtigt.\n",
                   f);
    std::fputs(" 1 0 -1 -1 1\n 5.4\n", f);
    std::fputs(" Stab   \n", f);
}

// Separates the two norms of the fire tables. Every other kind counts as EC 2 in the fire
// functions, so they must be called with 71, 72, 81 or 82 only.
bool Fire_Din(int kind) { return kind == 71 || kind == 72; }

void Head_Fire(FILE* f, int nv, int kind, bool classes) {
    const bool din = Fire_Din(kind);
    // With classes the table has just the required resistance class and a length; otherwise the
    // full list of thermal settings follows.
    if (classes) {
        std::fputs("#SHOWTABLE\n 0 1 3\n", f);
        std::fprintf(f, Heading_Members, nv);
        std::fputs(" \n", f);
        std::fputs(" ŒHErlÑuterungenŒr: FWK = geforderte Feuerwiderstandsklasse;  ", f);
        std::fputs(din ? "lŒ\\col,fiŒr = StÅtzenlÑnge bei Brandbeanspruchung\n"
                       : "lŒ\\0,fiŒr = ErsatzlÑnge im Brandfall\n",
                   f);
        std::fputs(Material_Members, f);
        std::fputs(" 1 1 -1 -1 1\n 5.4\n", f);
        std::fputs(din ? " Stab   FWK   lŒ\\col,fiŒr\n" : " Stab   FWK     lŒ\\0,fiŒr\n", f);
        std::fputs("                 m   \n", f);
        return;
    }
    // The EC 2 table has one line more, the note on the thermal conductivity and the national
    // document.
    std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", din ? 5 : 6);
    std::fprintf(f, Heading_Members, nv);
    std::fputs(" \n", f);
    std::fputs(" ŒHErlÑuterungenŒr: Brandseite o=oben, u=unten, l=links, r=rechts\n", f);
    std::fputs(" Zonenmethode mit Anzahl Zonen / Isothermenmethode mit einer kritischen Temperatur\n", f);
    if (!din)
        std::fputs(" Wenn im nationalen Anwendungsdokument nicht anders vereinbart, wird die "
                   "thermische LeitfÑhigkeit wie folgt angesetzt\n",
                   f);
    std::fputs(" Die Festigkeitsabminderung kann entweder mit dem vereinfachten ('Kalt') oder "
               "genauen ('Hei·') Verfahren erfolgen.\n",
               f);
    std::fputs(Material_Members, f);
    std::fputs(" 2 1 -1 -1 1 0 0 0 0 0 0 0 2\n 5.4\n", f);
    std::fputs(" Stab  Temperatur- Brand- Zonen/  Brand-  Beton- Dichte  therm.", f);
    std::fputs("   Beton-     Stahl-   unwirks.", f);
    std::fputs("   Ãæ-  ", f);
    std::fputs(" Zuschlag-   Herstell-\n", f);
    std::fputs("         profil    dauer  krit.T. seite  feuchte Stbet. LeitfÑh", f);
    std::fputs(" temperatur temperatur Bereich", f);
    std::fputs("   Linie ", f);
    std::fputs("   stoff     verfahren\n", f);
    std::fputs("                    min    -/¯C             %     kg/m˙  Grenze", f);
    std::fputs("     ¯C         ¯C        cm  ", f);
    std::fputs("         ", f);
    std::fputs("   Beton       Stahl  \n", f);
}

// The index counts within the classes of the norm: 2 is "F 90-A" or "R 90". EC 2 has a sixth
// class, so index 5 is valid there but prints question marks for DIN. All texts are seven
// characters wide.
const char* Fire_Class(int kind, int index) {
    static const char* din[] = {"F 30-A ", "F 60-A ", "F 90-A ", "F 120-A", "F 180-A"};
    static const char* ec2[] = {" R 30  ", " R 60  ", " R 90  ", " R 120 ", " R 180 ", " R 240 "};
    if (Fire_Din(kind)) return index >= 0 && index <= 4 ? din[index] : "  ???  ";
    return index >= 0 && index <= 5 ? ec2[index] : "  ???  ";
}

void Row_Fire(FILE* f, int n, const Stab_BemeOps* r, int kind, bool classes) {
    const bool ec2 = !Fire_Din(kind);
    std::fprintf(f, "%5d  ", n);
    if (classes) {
        // The length comes from differently named fields in the two norms, so NB cannot select it.
        std::fprintf(f, "%7s%6.2lf\n", Fire_Class(kind, NB(r, Fire_Resistance)),
                     ec2 ? r->Ec2_Fire_Effective_Length : r->Din01_Fire_Column_Length);
        return;
    }
    // A set flag prints "nein" under temperature profile: duration, zones, sides, moisture and
    // conductivity become dashes, and the stored temperatures and edge zone are printed. Otherwise
    // it is the other way round.
    if (NB(r, Transient_Heat)) {
        std::fputs("   nein      ---    ---     ---     ---         ---    ", f);
        std::fprintf(f, "   %6.0lf     %6.0lf    %6.2lf  ", NB(r, Mean_Concrete_Temp),
                     NB(r, Steel_Temp_Bottom), NB(r, Edge_Zone_Bottom));
    } else {
        std::string sides;
        // For member kinds 4 and 5 the side mask is not evaluated; they always show the outside as
        // exposed.
        if (r->Member_Kind == 4 || r->Member_Kind == 5) {
            sides = "  au·en ";
        } else {
            // Bit mask of the exposed sides: 1 left, 2 right, 4 top, 8 bottom. The value 13 = 8 +
            // 4 + 1 prints " o u l". All four sides fill the eight places of the format exactly.
            const int s = NB(r, Fire_Sides);
            if (s & 4) sides += " o";
            if (s & 8) sides += " u";
            if (s & 1) sides += " l";
            if (s & 2) sides += " r";
        }
        std::fprintf(f, "    ja       %3d   %2d/%3.0lf%8s  %4.1lf    ", NB(r, Fire_Duration),
                     NB(r, Zone_Count), NB(r, Critical_Temp), sides.c_str(), NB(r, Initial_Moisture));
        const int cond = NB(r, Thermal_Conductivity);
        const char* limit = cond == 1 ? " untere" : cond == 2 ? "  obere" : "   ??? ";
        // DIN always prints density and limit curve. For EC 2 they appear only if the national
        // document uses conductivity function 1; otherwise a reference to it takes the same
        // thirteen places. The document is not fetched for DIN.
        if (!ec2 || Get_NAD_EC2()->conductivity_fn == 1) {
            std::fprintf(f, "%4.0lf  ", NB(r, Density_Rc));
            std::fputs(limit, f);
        } else {
            std::fputs("    s. NAD   ", f);
        }
        std::fputs("     ---        ---    ", f);
        // An edge zone below 0.01 counts as not given and prints dashes.
        const double edge = NB(r, Fire_Edge_Zone);
        if (edge >= 0.01)
            std::fprintf(f, "%6.2lf  ", edge);
        else
            std::fputs("  ---   ", f);
    }
    // Strength reduction 0 is the simplified method ('Kalt'), 1 the exact one ('Hei·').
    std::fprintf(f, "  '%s'", NB(r, Strength_Reduction) == 1 ? "Hei·" : "Kalt");
    const int a = NB(r, Aggregate), p = NB(r, Steel_Production);
    // Quartz is 0 and limestone 1 for the aggregate, hot-rolled 0 and cold-formed 1 for the steel;
    // any other value prints dashes.
    std::fputs(a == 0 ? "   Quarz  " : a == 1 ? " Kalkstein" : "    ---   ", f);
    std::fputs(p == 0 ? "  warmgewalzt" : p == 1 ? " kaltverformt" : "      ---    ", f);
    std::fputs("\n", f);
}

// ---- Dispatch ----

bool Position_Kind_Known(int kind) {
    // Expects kinds that have already passed through Map_Kind. An unknown kind prints nothing and
    // leaves the table closed, so a new kind has to be entered here as well as in Head_Positions
    // and Row_Positions.
    switch (kind) {
    case 1: case 31: case 41: case 51: case 2: case 32: case 42: case 52: case 3: case 33:
    case 43: case 34: case 44: case 35: case 45: case 48:
        return true;
    default:
        return false;
    }
}

bool Member_Kind_Known(int kind) {
    // The same number can mean another table than for positions: 48 is the deflection there and a
    // plain list of members here.
    switch (kind) {
    case 1: case 9: case 31: case 39: case 41: case 49: case 51: case 59: case 2: case 32:
    case 42: case 52: case 3: case 33: case 43: case 34: case 44: case 7: case 8: case 37:
    case 38: case 47: case 48: case 57: case 58: case 71: case 72: case 81: case 82:
        return true;
    default:
        return false;
    }
}

void Head_Positions(FILE* f, int nv, int kind, bool variant_a, const Target& t) {
    const bool creep = Creep_Options_Enabled() != 0;
    switch (kind) {
    case 1: Head_Din88_Positions(f, nv, t); break;
    case 31: case 41: case 51: Head_Design_Positions(f, nv, kind, t); break;
    case 2: case 32: case 42: case 52: Head_Crack_Positions(f, nv, kind, variant_a, t); break;
    case 3: Head_Fatigue_Din88(f, nv, false); break;
    // Whether the shear column exists depends on Extended_Checks here and again in Row_Positions;
    // for members the level and the class decide instead.
    case 33: case 43: Head_Fatigue(f, nv, false, Extended_Checks() != 0, creep, t); break;
    case 34: case 44: Head_Stress(f, nv, false, creep); break;
    case 35: case 45: Head_Compression_Zone(f, nv, creep); break;
    case 48: Head_Deflection(f, nv, creep); break;
    default: break;
    }
}

void Row_Positions(FILE* f, int n, const Faltwerk_BemeOps* r, int kind, bool variant_a, const Target& t) {
    // Serves NB in the cases below that handle both norms at once; the design and crack rows set
    // their own.
    const bool ec2 = kind == 43 || kind == 44 || kind == 45;
    switch (kind) {
    case 1: Row_Din88_Positions(f, n, r, t); break;
    case 31: case 41: Row_Design_Positions(f, n, r, kind, t); break;
    case 2:
        // A position whose check is switched off gets no row at all, unlike a member, which is
        // listed as deactivated.
        if (r->Din88_Crack_Check) Row_Crack_Positions(f, n, r, kind, variant_a);
        break;
    case 32:
        if (r->Din01_Crack_Check) Row_Crack_Positions(f, n, r, kind, variant_a);
        break;
    case 42:
        if (r->Ec2_Crack_Check) Row_Crack_Positions(f, n, r, kind, variant_a);
        break;
    case 3:
        if (r->Din88_Fatigue_Check) std::fprintf(f, "%5d    %5.1f\n", n, r->Din88_Stress_Range);
        break;
    case 33: case 43:
        if (NB(r, Fatigue_Check))
            Row_Fatigue(f, n, NB(r, Fatigue_Range), NB(r, Fatigue_T0), NB(r, Fatigue_Range_Shear),
                        Extended_Checks() != 0);
        break;
    case 34: case 44:
        if (NB(r, Stress_Check))
            std::fprintf(f, "%5d  %6.3f %6.1f   %6.3f %6.1f\n", n, NB(r, Concrete_Stress_Factor),
                         NB(r, Perm_Concrete_Stress), NB(r, Steel_Stress_Factor), NB(r, Perm_Steel_Stress));
        break;
    case 35: case 45:
        if (NB(r, Watertight_Check)) std::fprintf(f, "%5d  %6.1f\n", n, NB(r, Min_Compression_Zone));
        break;
    case 48:
        // This flag is negative: set means no deflection check and thus no row.
        if (!r->Ec2_No_Deflection) Row_Deflection(f, n, r);
        break;
    default: break;
    }
}

void Head_Members(FILE* f, int nv, int kind, const int* option, const Target& t) {
    // A null option counts as variant b for the crack tables and as the full list for the fire
    // tables.
    const bool variant_a = option && *option == 1;
    const bool creep = Beam_Creep_Options_Enabled != 0;
    // Must be the same expression as in Row_Members, which decides whether the row has the shear
    // columns.
    const bool shear = Level(Beam_BemeOps_Level) == 2 && t.cls != Frame;
    switch (kind) {
    case 1: case 9: Head_Din88_Members(f, nv); break;
    case 31: case 39: case 41: case 49: case 51: case 59:
        Head_Design_Members(f, nv, kind, t);
        break;
    case 2: case 32: case 42: case 52: Head_Crack_Members(f, nv, kind, variant_a, t); break;
    case 3: Head_Fatigue_Din88(f, nv, true); break;
    case 33: case 43: Head_Fatigue(f, nv, true, shear, creep, t); break;
    case 34: case 44: Head_Stress(f, nv, true, creep); break;
    case 7: case 8: case 37: case 38: case 47: case 48: case 57: case 58:
        Head_Plain_List(f, nv, kind, creep);
        break;
    // For fire the option has another meaning than for cracks: 2 or more selects the short table
    // of resistance classes.
    case 71: case 72: case 81: case 82: Head_Fire(f, nv, kind, option && *option >= 2); break;
    default: break;
    }
}

// Whether the member gets its row (else the deactivated row).
bool Member_Row_Switch(const Stab_BemeOps* r, int kind) {
    switch (kind) {
    case 2: return r->Din88_Crack_Check;
    case 32: return r->Din01_Crack_Check;
    case 42: return r->Ec2_Crack_Check;
    case 52: case 51: case 59: return false;
    case 3: return r->Din88_Fatigue_Check;
    case 33: return r->Din01_Fatigue_Check;
    case 43: return r->Ec2_Fatigue_Check;
    case 34: return r->Din01_Stress_Check;
    case 44: return r->Ec2_Stress_Check;
    default: return true;
    }
}

void Row_Members(FILE* f, int n, const Stab_BemeOps* r, int kind, const int* option, const Target& t) {
    const bool fire = kind == 71 || kind == 72 || kind == 81 || kind == 82;
    if (fire) {
        // Fire rows depend on the fire switch of the norm alone. A member that is excluded from
        // the ordinary design is therefore still listed with its fire data if that switch is set.
        const int on = Fire_Din(kind) ? r->Din01_Fire_Design : r->Ec2_Fire_Design;
        if (on)
            Row_Fire(f, n, r, kind, option && *option >= 2);
        else
            Deactivated(f, n);
        return;
    }
    // Both must hold for a real row: the member is to be designed, and the check of this kind is
    // switched on.
    if (!r->Design_Member || !Member_Row_Switch(r, kind)) {
        // Kinds 51 and 59 have no rows.
        if (kind != 51 && kind != 59) Deactivated(f, n);
        return;
    }
    const bool variant_a = option && *option == 1;
    const bool shear = Level(Beam_BemeOps_Level) == 2 && t.cls != Frame;
    bool ec2 = kind == 43 || kind == 44;
    switch (kind) {
    case 1: case 9: Row_Din88_Members(f, n, r); break;
    case 31: case 39: case 41: case 49: Row_Design_Members(f, n, r, kind, t); break;
    case 2: case 32: case 42: Row_Crack_Members(f, n, r, kind, variant_a, t); break;
    case 3: std::fprintf(f, "%5d    %5.1f\n", n, r->Din88_Stress_Range); break;
    case 33: case 43:
        Row_Fatigue(f, n, NB(r, Fatigue_Range), NB(r, Fatigue_T0), NB(r, Fatigue_Range_Shear), shear);
        break;
    case 34: case 44:
        std::fprintf(f, "%5d  %6.3f %6.1f   %6.3f %6.1f\n", n, NB(r, Concrete_Stress_Factor),
                     NB(r, Perm_Concrete_Stress), NB(r, Steel_Stress_Factor), NB(r, Perm_Steel_Stress));
        break;
    // The plain lists, such as 7 or 37, consist of the member number only.
    default: std::fprintf(f, "%5d  \n", n); break;
    }
}

} // namespace

// Prints one position. A number below 1 ends the table; any other call writes the head if none is
// open and then at most one row. The result is 0 on every path and tells the caller nothing.
int Print_Faltwerk_BemeOps_Table(FILE* file, int verification, int number, Faltwerk_BemeOps* record,
                                 int kind, const int* option) {
    if (!file) return 0;
    if (number < 1) {
        // The end mark is written only after a head, so an end call without a table leaves the
        // file unchanged.
        if (position_table_open) std::fputs("#END_OF_TEXT\n", file);
        position_table_open = false;
        return 0;
    }
    const Target t = Position_Target();
    if (!t.cls) return 0;
    // Has to come before the test of the kind, which does not know bridge numbers such as 61 or
    // 91.
    kind = Map_Kind(kind, t.bridge);
    if (!Position_Kind_Known(kind)) return 0;
    const bool variant_a = option && *option == 1;
    // The head comes before the record is looked at, so a table appears even if the first
    // position, or every one, yields no row.
    if (!position_table_open) {
        Head_Positions(file, verification, kind, variant_a, t);
        position_table_open = true;
    }
    // Kinds 51 and 52 have a head only. A missing record or a position that is not to be designed
    // is passed over without a trace in the table.
    if (!record || !record->Design_Position || kind == 51 || kind == 52) return 0;
    Row_Positions(file, number, record, kind, variant_a, t);
    return 0;
}

// Prints one member under the same call rules as the position table, but with its own flag, and
// lists members without a verification as deactivated instead of leaving them out.
int Print_Stab_BemeOps_Overview(FILE* file, int verification, int number, Stab_BemeOps* record,
                                int kind, const int* option) {
    if (!file) return 0;
    if (number < 1) {
        if (member_table_open) std::fputs("#END_OF_TEXT\n", file);
        member_table_open = false;
        return 0;
    }
    const Target t = Member_Target();
    if (!t.cls) return 0;
    kind = Map_Kind(kind, t.bridge);
    if (!Member_Kind_Known(kind)) return 0;
    // Runs before the head and the row read anything, so that a change made to the record by the
    // check would show in the printed row.
    if (record) Check_Stab_BemeOps(record, record->Member_Kind);
    if (!member_table_open) {
        Head_Members(file, verification, kind, option, t);
        member_table_open = true;
    }
    const bool fire = kind == 71 || kind == 72 || kind == 81 || kind == 82;
    // A missing record also gives a deactivated row, for fire kinds too. Fire kinds with a record
    // go on even if the member is not designed, because Row_Members tests their own switch.
    if (!record || (!fire && !record->Design_Member)) {
        if (kind != 51 && kind != 59) Deactivated(file, number);
        return 0;
    }
    Row_Members(file, number, record, kind, option, t);
    return 0;
}

// Writes a single fire row without head, end mark or open flag. The kind is taken as it is,
// without mapping for bridges, and the fire switch of the record is not tested; both are up to the
// caller.
void Print_Fire_Row(FILE* file, int number, const Stab_BemeOps* record, int kind, int classes) {
    if (file && record) Row_Fire(file, number, record, kind, classes != 0);
}

// Forgets open tables without writing an end mark. Useful when a file was given up in the middle
// of a table: the next accepted print call starts with a head again.
void Reset_BemeOps_Option_Tables(void) {
    position_table_open = false;
    member_table_open = false;
}
