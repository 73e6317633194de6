/*
 * Writes the beam section tables and forwards the concrete design data of the output. A caller
 * walks the beams once per table t: index 0 resets the pass, each beam is filtered and printed,
 * and a negative index closes the table. The table head is held back until the first beam that
 * belongs in the table, so a table without beams leaves no trace in the output. That progress sits
 * in one flag shared by all tables, so one table has to be closed before the next is begun. The
 * options are shared too and are read while printing, so they must be set before the pass.
 */
#include "kwint/frame/kwframesecprint.h"

#include <cmath>
#include <cstring>
#include <string>

#include "kwint/app/kwsteel.h"
#include "kwint/btnkwint2/bemprint.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/frame/kwframecheck.h"
#include "kwint/memberdata/kwtimbcls.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "kwint/positions/kwareamat.h"
#include "vemoextr/members/qimpsys.h"
#include "vemoextr/members/qimport.h"

namespace {

// True from the first listed beam of a pass until its closing call; it decides whether a head is
// still due and whether there is anything to close.
bool head_written = false;
Frame_Section_Print_Options options;
// Keeps the text alive behind the pointer that Frame_Section_Material_Text returns.
std::string material_text;

// Lengthens only: a text longer than the width is kept whole and pushes the following columns to
// the right.
std::string Padded(std::string text, size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Strips blanks at both ends, but no tabs or line ends. A null pointer and a text of blanks both
// give an empty string.
std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    const size_t a = s.find_first_not_of(' ');
    // Without this exit a text of blanks would reach substr with npos as its start, which throws.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The grade name cut or padded to 12 characters.
std::string Steel_Grade(const Frame_Section* s) {
    // The same number is looked up in two different lists, so the flag for user-defined grades has
    // to be tested before the name is fetched.
    const char* name = s->udef_grade ? Get_Udef_Stguete_Name(s->steel_grade)
                                     : Get_Material_Code_Name(s->steel_grade);
    std::string text = name ? name : "";
    // resize cuts as well as pads, so the steel columns stay aligned for any name; an unknown
    // grade becomes 12 blanks.
    text.resize(12, ' ');
    return text;
}

// The leading blank is applied only to generation 2 names; other classes are named from class and
// moisture and ignore it.
std::string Timber(const Frame_Section* s, bool blank) {
    if (s->timber_generation == 2)
        return std::string(blank ? " " : "") + Get_Timber_Kind_Name(s->timber_kind, s->timber_class);
    return Get_Timber_Class_Name(s->timber_class, s->moisture);
}

// The class name, with the density behind it for a lightweight-concrete class.
std::string Concrete(const Frame_Section* s) {
    const std::string name = Trimmed(Get_Concrete_Grade_Name(s->concrete_class));
    int state = 0;
    double e = 0, nu = 0, at = 0;
    // Called for the state alone: the E-modulus, Poisson's ratio and alpha_T it also fills are
    // dropped here. State 1 is the case in which the density is added to the name.
    Get_Concrete_Grade_Data(s->concrete_class, s->concrete_density, &state, &e, &nu, &at);
    if (state != 1) return name;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s(\xCB" "=%4.0f)", name.c_str(), s->concrete_density);
    return buf;
}

// The material text in the form table t needs. Concrete gets the bare class below table 4 and a
// "Beton: " prefix from 4 on, because tables 4 and 5 mix materials; table 4 adds a blank in front.
// Kind 3 has a text in table 5 only and otherwise falls through to the unknown mark.
std::string Material(const Frame_Section* s, int t) {
    switch (s->material_kind) {
    case 0: return Timber(s, t == 1);
    case 1: return Steel_Grade(s);
    case 2: return t >= 4 ? (t == 4 ? " Beton: " : "Beton: ") + Concrete(s) : Concrete(s);
    case 3:
        if (t == 5) return "Sonstiges: benutzerdef.";
        [[fallthrough]];
    default: return "*** unbekannt ***";
    }
}

void Row_Start(FILE* f, int number, const char* label) {
    // The literals are split after the hex escapes because a following b, e or other hex digit
    // would be read as part of the escape. No line end is written: the row writers finish the
    // line.
    std::fprintf(f, " \xCE" "b%5d\xCE" "r%s", number, label);
}

// Rows of a table with A and E rows for a haunched beam.
template <class Write> void Rows(FILE* f, int number, const Frame_Section* s, Write write) {
    // A beam that is not haunched gives one row from its start block. A haunched one gives two
    // rows with the same beam number, A from the start block and E from the end block, so the
    // writer must take its values from the block it is handed and not from the record.
    if (!s->haunched) {
        Row_Start(f, number, " ");
        write(s->start);
        return;
    }
    Row_Start(f, number, "\xCE" "TA\xCE" "r");
    write(s->start);
    Row_Start(f, number, "\xCE" "TE\xCE" "r");
    write(s->end);
}

void Sketch(FILE* f, const char* size, const char* picture) {
    std::fprintf(f, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n%s", size);
    // The picture line contains percent signs (%FONT%), so it must go out through fputs and not as
    // a format string.
    std::fputs(picture, f);
    std::fprintf(f, "0\n");
}

const char* const kHaunchNote =
    " Bei gevouteten Querschnitten weist die Zeile (A) die Werte am Anfang, und die Zeile (E) die "
    "Werte am Ende des Stabes aus.\n";

// The head of table t of typed sections of the material: the sketch when the options ask for it,
// the title, the note on haunched beams and the columns (their widths and heads).
void Typed_Head(FILE* f, int t, const char* size, const char* picture, const char* material,
                const char* columns) {
    if (options.sketch[t]) Sketch(f, size, picture);
    std::fprintf(f, "#SHOWTABLE\n 1 0 3\n St\x84" "be aus %s mit typisiertem Querschnitt\n \n",
                 material);
    std::fputs(kHaunchNote, f);
    std::fputs(" Zur Bedeutung der Abk\x81" "rzungen vgl. o. a. Skizze.\n 1 1 -1 -1 3\n", f);
    std::fputs(columns, f);
}

// Writes everything above the first row of table t. The column positions given here and the field
// widths in the row functions belong together: changing one means changing the other.
void Head(FILE* f, int t) {
    switch (t) {
    case 0:
        Typed_Head(f, 0, "0 14.0 4.5 0\n", "27 0.2 0.4 %FONT%\\QBeton.OCM\n", "Beton",
                   " 6.7 24 38.5\n"
                   "  Stab   Material            Typ            h       bo      ho      bu     hu,ra   bm,ri\n"
                   "    -       -                 -             cm      cm      cm      cm      cm      cm\n");
        break;
    case 1:
        if (options.sketch[1]) Sketch(f, "0 14.0 4.5 0\n", "27 0.2 0.4 %FONT%\\QHolz.OCM\n");
        std::fputs("#SHOWTABLE\n 1 0 3\n St\x84" "be aus Holz mit typisiertem Querschnitt\n \n"
                   " Bei gevouteten Querschnitten weist die Zeile (A) die Werte am Anfang, und die Zeile (E) "
                   "die Werte am Ende des Stabes aus. Zur Bedeutung der\n"
                   " Abk\x81" "rzungen vgl. o. a. Skizze. Bei Funierschichth\x94" "lzern FSH bedeuten (s): senkrecht "
                   "stehende Leimfugen; (w): waagerecht liegende Leimfugen.\n"
                   " 1 1 -1 -1 3\n 6.7 36 50.5\n"
                   "  Stab   Material                        Typ            h       bo      ho      bu      hu      bm\n"
                   "    -       -                             -             cm      cm      cm      cm      cm      cm\n",
                   f);
        break;
    case 2:
        std::fputs("#SHOWTABLE\n 1 0 0\n Stahlst\x84" "be aus normierten Profilen\n 1 1 -1 -1 2\n 6.7 20\n"
                   "  Stab   Material      Profilbezeichnung            Biegung\n"
                   "    -       -                 -                     um Achse\n",
                   f);
        break;
    case 3:
        Typed_Head(f, 3, "0 18.0 7.0 0\n", "27 0.0 0.2 %FONT%\\QStahl.OCM\n", "Stahl",
                   " 6.7 20 24.5\n"
                   "  Stab   Material     Typ      h       bo      s       to      bu      tu      a1      a2\n"
                   "    -       -          -       cm      cm      cm      cm      cm      cm      cm      cm\n");
        break;
    case 4:
        std::fputs("#SHOWTABLE\n 1 0 3\n aus Q7-Wolp importierte Querschnitte\n \n"
                   " Die Beschreibung der einzelnen importierten Querschnitte erfolgt detailiert im Anschluss "
                   "an diese Tabelle. Wegen fehlender Interaktionsbedingungen\n"
                   " sind die hier aufgef\x81" "hrten Querschnitte von der Flie\xE1" "gelenkbildung ausgeschlossen. "
                   "Dickwandige Querschnitte aus Stahlbeton k\x94" "nnen nicht bemessen werden.\n"
                   " 1 0 -1 -1 3\n 6.7 36 62\n"
                   "  Stab   Material                     Querschnittsbezeichnung      Typ\n",
                   f);
        // The marks are set row by row and used when the table is closed, so they are cleared with
        // the head; otherwise sections marked in an earlier pass would be described again.
        Clear_QImport_Print_Marks();
        break;
    case 5:
        std::fputs("#SHOWTABLE\n 1 0 5\n elastische Kennwerte der St\x84" "be\n \n"
                   " Die hier aufgelisteten Kennwerte sind die Eingangsparameter f\x81" "r die lineare Berechnung. "
                   "Die Querschnittswerte wurden entweder direkt\n"
                   " vorgegeben, aus den typisierten Querschnittsangaben (entspr. der vorangegangenen Tabellen) "
                   "berechnet, der \xCE" "Hvemo\xCE" "r-Profildatei entnommen\n"
                   " oder aus dem Querschnittswerteprogramm \xCE" "H\xCE" "_Q7-WOLP\xCE" "r importiert. Bei gevouteten "
                   "Querschnitten weist die Zeile (A) die Werte am Stabanfang\n"
                   " und die Zeile (E) die Werte am Stabende aus. Der E-Modul von Stahl wurde ggfls. mit "
                   "\xC0" "\xCE" "H\xCE" "TM,Emod\xCE" "r reduziert.\n"
                   " 1 1 -1 -1 4\n 7.1 36.3 45.0 86.5\n"
                   "  Stab    Material                    E-Modul       A        I         Wo        Wu       Quelle\n"
                   "    -        -                         MN/m\xCE" "/2\xCE" "r       cm\xCE" "/2\xCE" "r      cm\xCE" "/4\xCE" "r        cm\xCE" "/3\xCE" "r       cm\xCE" "/3       -\n",
                   f);
        break;
    }
}

// Whether table t lists the beam.
bool Concerns(const Frame_Section* s, int t) {
    // Source 0 is a profile from the file, 1 a typed section, 2 an imported one and 3 entered
    // values. Tables 0 to 4 exclude one another, while table 5 takes every beam; a beam with
    // entered values therefore appears in table 5 alone.
    switch (t) {
    case 0: return s->material_kind == 2 && s->section_source == 1;
    case 1: return s->material_kind == 0 && s->section_source == 1;
    case 2: return s->material_kind == 1 && s->section_source == 0;
    case 3: return s->material_kind == 1 && s->section_source == 1;
    case 4: return s->section_source == 2;
    case 5: return true;
    default: return false;
    }
}

// The block is not stored in column order: under h, bo, ho, bu, hu, bm stand the values 0, 1, 6,
// 2, 7, 8. For the circle, value 1 goes under ra and value 6 under ri. An unknown shape still ends
// the line, so the next row starts cleanly.
void Concrete_Row(FILE* f, const double* d, int shape) {
    switch (shape) {
    case 0: std::fprintf(f, "  Rechteck     %8.2f%8.2f    --      --      --      --\n", d[0], d[1]); break;
    case 1:
        std::fprintf(f, "  Plattenbalken%8.2f%8.2f%8.2f%8.2f    --      --\n", d[0], d[1], d[6], d[2]);
        break;
    case 2:
        std::fprintf(f, "  Doppel-T     %8.2f%8.2f%8.2f%8.2f%8.2f%8.2f\n", d[0], d[1], d[6], d[2], d[7], d[8]);
        break;
    case 3: std::fprintf(f, "  Kreis(ring)      --      --      --      --  %8.2f%8.2f\n", d[1], d[6]); break;
    default: std::fputs("\n", f);
    }
}

void Timber_Row(FILE* f, const double* d, int shape) {
    // The timber circle has its size in value 0 and prints it under h, unlike the concrete circle,
    // so it must be caught before the shared row function.
    if (shape == 3) std::fprintf(f, "  Kreis        %8.2f    --      --      --      --  \n", d[0]);
    else Concrete_Row(f, d, shape);
}

// The printed type is the shape plus one. Values 0, 1, 3 and 4 stand for h, bo, s and to where a
// shape has them, but the places from 5 on, and 2, change meaning with the shape: bu is value 2
// for type 3 and value 7 for type 4, while value 7 is a2 for type 5. Check the column head before
// moving an index.
void Steel_Row(FILE* f, const double* d, int shape) {
    switch (shape) {
    case 0: std::fprintf(f, "  1  %8.2f%8.2f%8.2f%8.2f    --      --      --      --\n", d[0], d[1], d[3], d[4]); break;
    case 1: std::fprintf(f, "  2  %8.2f%8.2f%8.2f%8.2f    --      --      --      --\n", d[0], d[1], d[3], d[4]); break;
    case 2:
        std::fprintf(f, "  3  %8.2f%8.2f%8.2f%8.2f%8.2f%8.2f    --      --\n", d[0], d[1], d[3], d[4], d[2], d[5]);
        break;
    case 3:
        std::fprintf(f, "  4  %8.2f%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f%8.2f\n", d[0], d[1], d[3], d[4], d[7], d[5], d[8],
                     d[6]);
        break;
    case 4:
        std::fprintf(f, "  5  %8.2f%8.2f%8.2f%8.2f    --  %8.2f%8.2f%8.2f\n", d[0], d[1], d[3], d[4], d[5], d[6],
                     d[7]);
        break;
    case 5:
        std::fprintf(f, "  6  %8.2f%8.2f%8.2f%8.2f    --      --  %8.2f    --\n", d[0], d[1], d[3], d[4], d[6]);
        break;
    case 6: std::fprintf(f, "  7  %8.2f%8.2f%8.2f%8.2f    --      --      --      --\n", d[0], d[1], d[3], d[4]); break;
    case 7: std::fprintf(f, "  8  %8.2f    --  %8.2f    --      --      --      --      --\n", d[0], d[3]); break;
    case 8: std::fprintf(f, "  9  %8.2f    --  %8.2f    --      --      --      --      --\n", d[0], d[3]); break;
    case 9: std::fprintf(f, " 10      --      --  %8.2f    --      --      --      --      --\n", d[3]); break;
    default: std::fputs("\n", f);
    }
}

// Drops the decimal from the limit on so that a gap to the column before remains: 10000000.0 would
// fill all ten places, while 10000000 leaves two free. Both formats must take exactly one double.
void Big(FILE* f, const char* whole, const char* tenth, double v, double limit) {
    std::fprintf(f, v >= limit ? whole : tenth, v);
}

void Elastic_Row(FILE* f, const Frame_Section* s, const double* d) {
    double e = s->e_modulus;
    // Steel is printed with the reduced E-modulus when DIN 18800 is checked without EC 3, for
    // example 210000 with a factor of 1.1 as 190909. Only the local copy changes, and a factor of
    // zero or less leaves the value as it is.
    if (s->material_kind == 1 && s->gamma_m_e > 0 && Frame_Checks_DIN18800() && !Frame_Checks_EC3())
        e /= s->gamma_m_e;
    std::fprintf(f, "  %s%8.0f", Padded(Material(s, 5), 28).c_str(), e);
    Big(f, "%10.0f", "%10.1f", d[9], 10000000);
    Big(f, "%11.0f", "%11.1f", d[10], 100000000);
    // Values 9 to 12 of the block are A, I, Wo and Wu. Concrete shows dashes for the last two.
    if (s->material_kind == 2) {
        std::fputs("      --        --  ", f);
    } else {
        Big(f, "%10.0f", "%10.1f", d[11], 10000000);
        Big(f, "%10.0f", "%10.1f", d[12], 10000000);
    }
    static const char* const sources[4] = {"aus Profildatei", "berechnet", "aus Q7-Wolp", "eingegeben"};
    const int k = s->section_source;
    // The range test protects the array from a source number outside 0 to 3.
    std::fprintf(f, "  %s\n", k >= 0 && k < 4 ? sources[k] : "???");
}

// A beam may have lost its imported section: the name then prints as unknown and kind 0 matches
// neither wall type, so the row ends as not permitted.
void Imported_Row(FILE* f, int number, const Frame_Section* s) {
    Row_Start(f, number, " ");
    std::fprintf(f, "  %s", Padded(Material(s, 4), 30).c_str());
    QImport* q = s->imported;
    const std::string name = q ? q->name : "";
    std::fputs(name.empty() ? "*** unbekant ***        " : name.c_str(), f);
    const int kind = q ? q->kind : 0, m = s->material_kind;
    const bool thin = m == 1 && kind == 1, thick = (m == 0 || m == 1 || m == 2) && kind == 2;
    std::fputs(thin ? "  d\x81" "nnwandig\n" : thick ? "  dickwandig\n" : "  *** unzul\x84" "ssig\n", f);
    // Marks the section for the descriptions that follow the table. Thick-walled steel is labelled
    // in the row but left unmarked, so it gets no description through this row.
    if (q && (thin || (thick && m != 1))) Mark_QImport_For_Print(q);
}

void Row(FILE* f, int number, const Frame_Section* s, int t) {
    switch (t) {
    case 0:
        Rows(f, number, s, [&](const double* d) {
            std::fprintf(f, "  %s", Padded(Material(s, 0), 15).c_str());
            Concrete_Row(f, d, s->concrete_shape);
        });
        break;
    case 1:
        Rows(f, number, s, [&](const double* d) {
            std::fprintf(f, " %s", Padded(Material(s, 1), 28).c_str());
            Timber_Row(f, d, s->timber_shape);
        });
        break;
    case 2: {
        std::string profile = s->profile;
        // Cuts or pads the profile name to 26 characters, so the axis column stays in place.
        profile.resize(26, ' ');
        Row_Start(f, number, "");
        std::fprintf(f, "   %s", Steel_Grade(s).c_str());
        std::fprintf(f, "  %s   ", profile.c_str());
        // Axis 1 is y; every other value prints as z.
        std::fputs(s->bending_axis == 1 ? "  y\n" : "  z\n", f);
        break;
    }
    case 3:
        Rows(f, number, s, [&](const double* d) {
            std::fprintf(f, "  %s", Steel_Grade(s).c_str());
            Steel_Row(f, d, s->steel_shape);
        });
        break;
    case 4: Imported_Row(f, number, s); break;
    case 5: Rows(f, number, s, [&](const double* d) { Elastic_Row(f, s, d); }); break;
    }
}

} // namespace

// Replaces all options at once. A change in the middle of a pass would affect what is still to
// come, such as the imported descriptions written on closing.
void Set_Frame_Section_Print_Options(const Frame_Section_Print_Options& o) {
    options = o;
}

const Frame_Section_Print_Options& Frame_Section_Print_Settings(void) {
    return options;
}

// The pointer refers to one shared buffer and holds until the next call, so two texts cannot be
// used side by side without copying the first. No section gives an empty text.
const char* Frame_Section_Material_Text(const Frame_Section* section, int t) {
    material_text = section ? Material(section, t) : "";
    return material_text.c_str();
}

// Here i is the position in the pass and steers it, while number is what the row shows. A table
// number outside 0 to 5 or a missing file is ignored.
void Print_Frame_Section_Tables(FILE* f, int i, int number, const Frame_Section* s, int t) {
    if (!f || t < 0 || t > 5) return;
    if (i < 0) {
        // Closes only what was opened: if no beam was listed, neither the end mark nor the
        // imported descriptions are written.
        if (head_written) {
            std::fputs("#END_OF_TEXT\n", f);
            if (t == 4 && options.imported_details) Write_QImports_to_OLI(f);
        }
        head_written = false;
        return;
    }
    // Must come before the filter below: the first beam may not belong in this table, and a flag
    // left over from an unclosed pass would then suppress the head.
    if (i == 0) head_written = false;
    if (!s || !Concerns(s, t)) return;
    if (!head_written) {
        Head(f, t);
        head_written = true;
    }
    Row(f, number, s, t);
}

// The design-option prints of the member chain: the straight-section table, the circular
// sections' table, the column materials (DIN 1045-1), the materials to EC 2 and the empty one.
void Print_Frame_Beam_BemeOps(FILE* f, int i, int number, const Frame_Section* s, Stab_BemeOps* r, int t) {
    if (!f || t < 0 || t > 4) return;
    const int legend = options.design_option;
    if (i < 0) {
        switch (t) {
        // A call with number 0 and no design record marks the end of the pass; it is passed on
        // whether or not a beam was printed.
        case 0: Print_Straight_Beam_Design_Properties(f, 0, 0, legend, nullptr, 0, 0); break;
        case 1: Print_Circular_Beam_Design_Properties(f, 0, 0, legend, nullptr); break;
        case 2: Print_Beam_Materials_DIN1045_1(f, 0, 0, legend, nullptr); break;
        case 3: Print_Beam_Materials_EC2(f, 0, 0, legend, nullptr); break;
        case 4: Ignore_Stab_BemeOps(f, 0, 0, legend, nullptr); break;
        }
        return;
    }
    // The first beam of the member table starts a new pass of its legend and counts.
    if (i == 0 && t == 0) Print_Straight_Beam_Design_Properties(f, 1, 0, legend, nullptr, 0, 0);
    // Only concrete beams with a typed section go further, and both the section and its design
    // record must be present.
    if (!s || !r || s->material_kind != 2 || s->section_source != 1) return;
    switch (t) {
    case 0: {
        // Translates the shape into the code the print expects: rectangle 0 to 3, T-beam 1 to 1,
        // double-T 2 to 6. The circle, shape 3, lies outside the array and is left to table 1.
        static const int codes[3] = {3, 1, 6};
        if (s->concrete_shape >= 0 && s->concrete_shape <= 2)
            Print_Straight_Beam_Design_Properties(f, number, codes[s->concrete_shape], legend, r, 0, 0);
        break;
    }
    case 1:
        if (s->concrete_shape == 3)
            Print_Circular_Beam_Design_Properties(f, number, s->start[6] > 0 ? 5 : 4, legend, r);
        break;
    case 2: Print_Beam_Materials_DIN1045_1(f, number, 0, legend, r); break;
    case 3: Print_Beam_Materials_EC2(f, number, 0, legend, r); break;
    case 4: Ignore_Stab_BemeOps(f, number, 0, legend, r); break;
    }
}
