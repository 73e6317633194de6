/*
 * Prints the parameters of a national-annex set as text tables in the markup of the output list.
 * Each report asks the applicability function of its Eurocode part for flags, sets up the page,
 * and writes only the blocks whose flags are set. The flags come from the rule list if there is
 * one, otherwise from the current application. They live in static arrays that are refilled at
 * each call, so a returned pointer shows the state of the latest call for that part. A table
 * opened by a heading stays open until its #END_OF_TEXT line, so the two must be kept in pairs.
 */
#include "vemoextr/annex/nadreport.h"

#include "vemoextr/annex/nadapp.h"
#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadreg.h"
#include "vemogrft/writer.h"

#include <string>

namespace {

int ec3_flags[EC3_FLAGS];
int ec5_flags[EC5_FLAGS];
int ec6_flags[2];
int ec9_flags[3];

// Output-list markup: 0xCE '\' opens a subscript, 0xCE 'r' ends it; 0xC0 is drawn as gamma.
const char kGamma[] = "\xC0";
std::string sub(const char* text) {
    return std::string("\xCE\\") + text + "\xCEr";
}
// An empty index gives the plain gamma M, as the EN 1995 and EN 1996 reports use it; "3,ser" gives
// gamma with the subscript "M3,ser".
std::string gamma_m(const char* index) {
    return kGamma + sub((std::string("M") + index).c_str());
}

// This leaves a table open: whoever writes it must finish with #END_OF_TEXT, even if no row
// follows.
const char* kTableHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                         " Kapitel      Wert                          Bedeutung\n";

void row(FILE* f, const std::string& symbol, double value, const char* meaning) {
    // The width 11 counts bytes, and the subscript marks take 4 of them, so 7 visible columns
    // remain. gamma_m("0") has 7 bytes and gets 4 blanks; gamma_m("3,ser") has exactly 11. A
    // longer index would lose the mark that ends the subscript, and the rest of the line would
    // stay lowered.
    std::fprintf(f, "              %-11.11s = %-5.2lf               %-40s\n", symbol.c_str(), value,
                 meaning);
}

// Design-code line with the set's name, then the head of the parameter table.
void frame(FILE* f, int code, const char* set_name) {
    // The code line is a closed block of its own, while the table after it is left open for the
    // caller's rows. A null name is printed as empty text, because %s must not get a null pointer.
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n %s, NA %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                 Get_Design_Code_Name(code, 0, 0), set_name ? set_name : "");
    OLI_setYPositionCM(f, 1, -0.5f);
    std::fputs(kTableHead, f);
}

// Title block of the parts printed for the active set.
void set_title(FILE* f, const char* set_name) {
    std::fprintf(f,
                 "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"
                 " %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                 set_name ? set_name : ""); // Ausgewählte
    OLI_setYPositionCM(f, 1, -0.5f);
}

// The order is that of the e0_elastic and e0_plastic values, which are printed with the same
// index.
const char* kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                          "Knicklinie d"};

// With a rule list (or no application chosen) the flags are the rule positions of the part;
// false otherwise, and then every flag holds the start value.
bool from_rules(int part, int* flags, int count, int start) {
    // Every flag is written anew on each call, so changes that an applicability function made for
    // an earlier application do not linger. The index k serves both as flag number and as rule
    // position, so the order of the flag constants must match that of the rules.
    bool rules = Has_NAD_Rule_List() != 0;
    for (int k = 0; k < count; k++)
        flags[k] = rules ? Is_NAD_Rule_Applicable(part, k) : start;
    return rules;
}

} // namespace

const int* EC3_Applicability(void) {
    // A rule list decides alone: neither the application nor show_all is looked at then. Without
    // one, all flags start at 0 and the switch below turns on what an application needs. An
    // application that is not listed gets no flags unless show_all is set.
    if (from_rules(3, ec3_flags, EC3_FLAGS, 0)) return ec3_flags;
    auto set = [](std::initializer_list<int> flags) {
        for (int k : flags)
            ec3_flags[k] = 1;
    };
    switch (Get_Current_Application()) {
    case 34:
    case 242: set({EC3_ACCIDENTAL, EC3_PARTIAL_FACTORS}); break;
    case 150: set({EC3_JOINTS, EC3_JOINT_ROWS, EC3_GAMMA_M2, EC3_PARTIAL_FACTORS}); break;
    // For example, application 151 yields the gamma M0, M1 and M2 rows for both design situations
    // and the lateral-torsional lines, but no joint table, since EC3_JOINTS stays 0.
    case 151:
        set({EC3_LATERAL_TORSIONAL, EC3_ACCIDENTAL, EC3_GAMMA_M2, EC3_PARTIAL_FACTORS});
        break;
    case 152:
    case 153: set({EC3_JOINT_ROWS, EC3_GAMMA_M2, EC3_PARTIAL_FACTORS}); break;
    case 154: set({EC3_PLATE_BUCKLING, EC3_JOINT_ROWS, EC3_GAMMA_M2, EC3_PARTIAL_FACTORS}); break;
    default: break;
    }
    // This comes after the switch, so it overrides the choice made for the application.
    if (NAD_Application_Selection()->show_all)
        for (int& flag : ec3_flags)
            flag = 1;
    return ec3_flags;
}

const int* EC5_Applicability(void) {
    // The reverse of the EN 1993 scheme: all flags start at 1 and the application takes some away.
    // For this reason show_all only has to return early, and an application that is not named
    // below keeps every group.
    if (from_rules(5, ec5_flags, EC5_FLAGS, 1)) return ec5_flags;
    if (NAD_Application_Selection()->show_all) return ec5_flags;
    int application = Get_Current_Application();
    if (application == 220) {
        ec5_flags[EC5_MAIN_GROUP] = ec5_flags[EC5_TORSION] = 0;
    } else if (application == 242) {
        ec5_flags[EC5_MAIN_GROUP] = 0;
    } else if (application >= 73 && application <= 76) {
        // Applications 73 to 76 get the main group alone, so Report_EC5_Of_Set() skips all the
        // separate blocks and prints the long table.
        for (int k = 0; k < EC5_FLAGS; k++)
            ec5_flags[k] = k == EC5_MAIN_GROUP ? 1 : 0;
    }
    return ec5_flags;
}

const int* EC6_Applicability(void) {
    if (!from_rules(6, ec6_flags, 2, 1)) {
        int application = Get_Current_Application();
        // Flag 0 keeps its start value 1. Flag 1 releases the accidental and seismic rows, which
        // without a rule list appear only for applications 94 and 100.
        ec6_flags[1] = application == 100 || application == 94 ? 1 : 0;
    }
    return ec6_flags;
}

const int* EC9_Applicability(void) {
    // The answer is not needed: without a rule list the start value 1 stands for all three flags.
    from_rules(9, ec9_flags, 3, 1);
    return ec9_flags;
}

void Report_EC3_1(FILE* f, const char* set_name, const EC3_1_Record* r) {
    // A missing file or record writes nothing at all, so no half-open table can arise.
    if (!f || !r) return;
    const int* a = EC3_Applicability();
    frame(f, 12, set_name);
    if (a[EC3_IMPERFECTIONS]) {
        std::fputs(" 5.3.2(3)b)   elastisch     plastisch       eingepr\x84gte Vorkr\x81mmung von "
                   "Bauteilen\n",
                   f); // eingeprägte Vorkrümmung
        std::string e0 = "e" + sub("0") + "/L";
        // The record holds the denominators: a stored 300 is printed as 1/300.
        for (int k = 0; k < 5; k++)
            std::fprintf(f, "              %s = 1/%-3.0lf  %s = 1/%-3.0lf    %-40s\n", e0.c_str(),
                         r->e0_elastic[k], e0.c_str(), r->e0_plastic[k], kCurves[k]);
    }
    const char* fracture = "Bruchversagen infolge Zug";
    if (a[EC3_PARTIAL_FACTORS]) {
        // The literal is split after \x81 because a hex escape takes in every hex digit that
        // follows; "b" and "e" would become part of the character code. The other split literals
        // in these reports that continue with a letter from a to f need the same care.
        std::fputs(a[EC3_JOINT_ROWS] ? " 6.1(1)                                     "
                                       "Teilsicherheitsbeiwerte f\x81r Baustahl\n"
                                     : " 6.1(1)       st\x84ndige/vor\x81" "berg. Situation  "
                                       "Teilsicherheitsbeiwerte f\x81r Baustahl\n",
                   f);
        row(f, gamma_m("0"), r->gamma_m0, "Querschnittsversagen");
        row(f, gamma_m("1"), r->gamma_m1, "Stabilit\x84tsversagen");
        // Gamma M2 and the accidental rows are nested in the partial factors: without
        // EC3_PARTIAL_FACTORS their own flags have no effect. The extra lines on bolts, welds and
        // bearing additionally need EC3_JOINT_ROWS.
        if (a[EC3_GAMMA_M2]) {
            row(f, gamma_m("2"), r->gamma_m2, fracture);
            if (a[EC3_JOINT_ROWS])
                std::fputs("                                            bzw. Beanspruchbarkeit von "
                           "Schrauben,\n"
                           "                                            Schwei\xE1n\x84hten, Blechen "
                           "auf Lochleibung\n",
                           f);
        }
        if (a[EC3_ACCIDENTAL]) {
            std::fputs("              au\xE1" "ergew\x94hnliche Situation    Teilsicherheitsbeiwerte "
                       "f\x81r Baustahl\n",
                       f); // außergewöhnliche
            row(f, gamma_m("0"), r->gamma_m0_acc, "Querschnittsversagen");
            row(f, gamma_m("1"), r->gamma_m1_acc, "Stabilit\x84tsversagen");
            if (a[EC3_GAMMA_M2]) row(f, gamma_m("2"), r->gamma_m2_acc, fracture);
        }
    }
    if (a[EC3_LATERAL_TORSIONAL]) {
        std::string chi = "\xBC" + sub("LT"); // chi LT
        std::fputs(" 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n", f);
        // Both formats take exactly one string, the reduction factor's symbol; a changed text must
        // keep that single %s.
        std::fprintf(f,
                     r->apply_f ? "              von %s ansetzen              Allgemeiner Fall\n"
                                : "              von %s nicht ansetzen        Allgemeiner Fall\n",
                     chi.c_str());
        std::fprintf(f, " 6.3.2.3(1)   \xC5%s = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
                     sub("LT,0").c_str(), r->lambda_lt0);
        std::fprintf(f, "              \xBB = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                     r->beta);
        // Three exclusive cases in order of precedence: a given factor f is printed as a number
        // and hides the kc data; otherwise kc is either referred to table 6.6 or printed with
        // three decimals.
        if (r->f_given)
            std::fprintf(f,
                         " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des "
                         "Abminderungsfaktors %s\n",
                         r->f, chi.c_str());
        else if (r->kc_from_table)
            std::fprintf(f,
                         " 6.3.2.3(2)   Beiwert k%s aus Tabelle 6.6    Berechnung des "
                         "Abminderungsfaktors %s\n",
                         sub("c").c_str(), chi.c_str());
        else
            std::fprintf(f,
                         " 6.3.2.3(2)   Beiwert k%s = %-5.3lf            Berechnung des "
                         "Abminderungsfaktor %s\n",
                         sub("c").c_str(), r->kc, chi.c_str());
    }
    // The table was opened by frame() regardless of the flags, so it is closed regardless of them
    // too.
    std::fputs("#END_OF_TEXT\n", f);
    // The fire factor belongs to another design code and therefore gets its own code line and
    // table, which is possible only after the first table has been closed.
    if (a[EC3_FIRE]) {
        frame(f, 31, set_name);
        std::fputs(" 2.3(1)       Brandfall                     Teilsicherheitsbeiwert f\x81r\n", f);
        row(f, kGamma + sub("M,fi"), r->gamma_m_fi, "mechanisches Versagen");
        std::fputs("#END_OF_TEXT\n", f);
    }
}

void Report_EC3_8_Joints(FILE* f, const char* set_name, const EC3_8_Record* r) {
    if (!f || !r) return;
    const int* a = EC3_Applicability();
    // Both flags are needed. Without a rule list and without show_all, only application 150 sets
    // EC3_JOINTS, so this table stays out of the other applications' reports.
    if (!a[EC3_PARTIAL_FACTORS] || !a[EC3_JOINTS]) return;
    frame(f, 13, set_name);
    std::fputs(" 2.2(2)                                     Teilsicherheitsbeiwerte f\x81r "
               "Anschl\x81sse\n",
               f);
    row(f, gamma_m("3"), r->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
    row(f, gamma_m("3,ser"), r->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    row(f, gamma_m("4"), r->gamma_m4, "Injektionsschrauben");
    row(f, gamma_m("6,ser"), r->gamma_m6_ser, "Bolzen (GZG)");
    row(f, gamma_m("7"), r->gamma_m7, "Vorspannung hochfester Schrauben");
    row(f, gamma_m("5"), r->gamma_m5, "Hohlprofile in Fachwerken");
    std::fputs("#END_OF_TEXT\n", f);
}

void Report_EC3_8_Plates(FILE* f, const char* set_name, const EC3_8_Record* r) {
    // The pointers are tested before the flags are fetched. Among the listed applications only 154
    // turns this block on.
    if (!f || !r || !EC3_Applicability()[EC3_PLATE_BUCKLING]) return;
    frame(f, 24, set_name);
    std::fprintf(f,
                 " 3.1(1)       Anmerkung %d                   zur Ber\x81" "cksichtigung der "
                 "Schubverzerrungen\n",
                 r->shear_lag_note);
    std::fprintf(f, " 5.1(2)       \xC1 = %-5.2lf                     Beiwert zur Berechnung des "
                    "Schubbeulens\n",
                 r->eta);
    std::fputs("#END_OF_TEXT\n", f);
}

void Report_EC3_8_Fatigue(FILE* f, const char* set_name, const EC3_8_Record* r) {
    // No application in EC3_Applicability() sets the fatigue flag; the block appears through a
    // rule list or show_all. The same goes for the crane runways below, and for the imperfections
    // and fire blocks of Report_EC3_1().
    if (!f || !r || !EC3_Applicability()[EC3_FATIGUE]) return;
    frame(f, 26, set_name);
    std::string mf = gamma_m("f");
    std::fputs(" 3(7)         Schadensfolgen                Teilsicherheitsbeiwert f\x81r Erm\x81" "dung\n"
               "              niedrig        hoch           \n",
               f);
    // The lines separate damage-tolerant design from failure without warning, and the columns low
    // from high consequences, so the four factors must keep this order.
    std::fprintf(f, "              %s = %-5.2lf    %s = %-5.2lf    Schadenstoleranz\n", mf.c_str(),
                 r->gamma_mf_tolerant_low, mf.c_str(), r->gamma_mf_tolerant_high);
    std::fprintf(f, "              %s = %-5.2lf    %s = %-5.2lf    Versagen ohne Vorank\x81ndigung\n",
                 mf.c_str(), r->gamma_mf_safe_low, mf.c_str(), r->gamma_mf_safe_high);
    std::fputs("#END_OF_TEXT\n", f);
}

void Report_EC3_8_Cranes(FILE* f, const char* set_name, const EC3_8_Record* r) {
    if (!f || !r || !EC3_Applicability()[EC3_CRANE_RUNWAYS]) return;
    frame(f, 27, set_name);
    std::fprintf(f, " 7.5(1)       %s  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
                 gamma_m(",ser").c_str(), r->gamma_m_ser);
    std::fputs("#END_OF_TEXT\n", f);
}

void Report_EC3_Of_Set(FILE* f, const char* set_name, const EC3_Record* r) {
    if (!f || !r) return;
    // The page setup has to precede the first block. Report_EC3_1() then always writes at least
    // its code line and table head, while each of the four others writes nothing when its flags
    // are off.
    OLI_setFlags(f, 896);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0f);
    set_title(f, set_name);
    Report_EC3_1(f, set_name, &r->ec3_1);
    Report_EC3_8_Joints(f, set_name, &r->ec3_8);
    Report_EC3_8_Plates(f, set_name, &r->ec3_8);
    Report_EC3_8_Fatigue(f, set_name, &r->ec3_8);
    Report_EC3_8_Cranes(f, set_name, &r->ec3_8);
}

namespace {

// The crack-factor block; with choice 1 the stored values, else the German formula.
void ec5_crack_lines(FILE* f, const EC5_Record* r, bool formula, const char* indent) {
    // The stored values take the caller's indent. The formula lines bring their own leading blank
    // and read nothing from the record: their text is fixed.
    if (!formula) {
        std::fprintf(f, "%sk%s = %.2f   f\x81r Voll- und Brettschichtholz\n", indent,
                     sub("cr").c_str(), r->kcr_solid);
        std::fprintf(f, "%sk%s = %.2f   sonst                         \n", indent, sub("cr").c_str(),
                     r->kcr_other);
        return;
    }
    std::string k = " k" + sub("cr");
    std::fprintf(f, "%s = 2.0/fv,k   f\x81r Nadelholz\n", k.c_str());
    std::fprintf(f, "%s = 0.67       f\x81r Laubholz\n", k.c_str());
    std::fprintf(f, "%s = 2.5/fv,k   f\x81r Brettschichtholz\n", k.c_str());
    std::fprintf(f, "%s = 1.0        sonst\n", k.c_str());
}

void ec5_crack_block(FILE* f, const EC5_Record* r, bool formula, const char* indent) {
    // A complete block with its own end mark, so it may only be written while no other table is
    // open.
    std::fputs("#SHOWTABLE\n0 1 2\n Rissfaktor\n"
               " Rissfaktor k\xCE\\cr\xCEr zur Festlegung der effektiven Querschnittsbreite\n"
               " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n",
               f);
    ec5_crack_lines(f, r, formula, indent);
    std::fputs("#END_OF_TEXT\n", f);
}

void option_line(FILE* f, const char* head, int on, const char* yes, const char* no,
                 const char* tail) {
    // The texts are passed as arguments and not as the format, so a percent sign in them, as in
    // "um 20%", is printed as it stands.
    std::fprintf(f, "%s%s%s", head, on ? yes : no, tail);
}

} // namespace

void Report_EC5_Of_Set(FILE* f, const char* set_name, const EC5_Record* r) {
    if (!f || !r) return;
    // Blocks are written in a fixed order: title, the separate blocks by flag, and at the end the
    // long table of the main group, which has its own exit check.
    const int* a = EC5_Applicability();
    OLI_setFlags(f, 896);
    OLI_setMarginsCM(f, 1, 0, 0);
    OLI_reserveSpaceCM(f, 6.0f);
    bool frame_programs = a[EC5_FRAME_PROGRAMS] != 0;
    if (a[EC5_MATERIAL_FACTORS] || frame_programs || a[EC5_MODIFICATION] || a[EC5_DEFORMATION] ||
        a[EC5_DEFLECTION_LIMITS] || a[EC5_CRACK_FACTOR] || a[EC5_THIRD_CHECK] || a[EC5_MAIN_GROUP]) {
        std::fprintf(f,
                     "#SHOWTABLE\n1 3 0\n Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n"
                     " %s\n \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n",
                     set_name ? set_name : "");
        OLI_setYPositionCM(f, 1, -0.5f);
        // Position 4 is kept just below the title. The frame flag is itself one of the title's
        // conditions, so the position is always stored before it is restored after the material
        // factors.
        if (frame_programs) OLI_storeYPosition(f, 4);
    }
    if (a[EC5_MATERIAL_FACTORS]) {
        std::fprintf(f,
                     "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n"
                     " Bemessungssituation         Holzart            Wert\n"
                     " st\x84ndig und vor\x81" "bergehend   Vollholz           %.2f\n"
                     "                             Brettschichtholz   %.2f\n"
                     " au\xE1" "ergew\x94hnlich             alle Arten         %.2f\n"
                     " Brandschutz                 alle Arten         %.2f\n#END_OF_TEXT\n",
                     r->gamma_m_solid, r->gamma_m_glulam, r->gamma_m_accidental, r->gamma_m_fire);
        // Going back to position 4 with a margin of 11 cm places the following tables beside the
        // material factors instead of below them. The deflection block sets the margin back to 0
        // for the frame programs.
        if (frame_programs) {
            OLI_restoreYPosition(f, 4);
            OLI_setMarginsCM(f, 1, 11, 0);
        }
    }
    if (a[EC5_MODIFICATION]) {
        std::fputs("#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n"
                   "            Nutzungsklasse\n KLED        1     2     3\n",
                   f);
        // The names must stay in the order of the first index of kmod, from permanent to very
        // short load duration; the second index is the service class less one, so kmod[2][0] is
        // medium duration in class 1.
        const char* classes[5] = {" st\x84ndig    ", " lange      ", " mittel     ", " kurz       ",
                                  " sehr kurz  "};
        for (int d = 0; d < 5; d++)
            std::fprintf(f, "%s%.2f  %.2f  %.2f\n", classes[d], r->kmod[d][0], r->kmod[d][1],
                         r->kmod[d][2]);
        std::fputs("#END_OF_TEXT\n", f);
    }
    if (a[EC5_DEFORMATION]) {
        std::fprintf(f,
                     "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n"
                     "            Nutzungsklasse\n KLED        1     2     3\n"
                     " k\xCE\\" "def\xCEr =     %.2f  %.2f  %.2f\n#END_OF_TEXT\n",
                     r->kdef[0], r->kdef[1], r->kdef[2]);
    }
    if (a[EC5_DEFLECTION_LIMITS]) {
        // The six values are pairs of normal span and cantilever for w inst, w fin and w net,fin.
        // They are denominators: a stored 300 appears as l/300.
        std::fprintf(f,
                     "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n"
                     " gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n1 0 -1 -1 1\n 10\n"
                     " Nachweis     normal    Kragarm\n"
                     " w\xCE\\inst\xCEr         l/%3.0f    l/%3.0f\n"
                     " w\xCE\\" "fin\xCEr          l/%3.0f    l/%3.0f\n"
                     " w\xCE\\net,fin\xCEr      l/%3.0f    l/%3.0f\n#END_OF_TEXT\n",
                     r->deflection[0], r->deflection[1], r->deflection[2], r->deflection[3],
                     r->deflection[4], r->deflection[5]);
        if (frame_programs) {
            // Ends the layout with tables side by side: full width again, with the vertical
            // position corrected by a fixed amount. That amount depends on the height of the
            // tables above, so adding lines to them calls for a new value.
            OLI_setMarginsCM(f, 1, 0, 0);
            OLI_setYPositionCM(f, 1, -6.2f);
        }
    }
    // Remembered for the main group: for a variant other than 0 it prints the crack factor only if
    // it has not been printed here.
    bool crack_printed = a[EC5_CRACK_FACTOR] != 0;
    if (crack_printed) ec5_crack_block(f, r, r->kcr_choice != 1, "");
    if (a[EC5_TORSION])
        std::fprintf(f,
                     "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n"
                     " k\xCE\\shape\xCEr = 1 + %.2f h/b, jedoch maximal %.2f\n0 0 0 0 0\n",
                     r->kshape_coefficient, r->kshape_maximum);
    if (a[EC5_THIRD_CHECK]) {
        std::fputs("#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n"
                   " w\xCE\\net,fin\xCEr = w\xCE\\inst\xCEr + w\xCE\\" "creep\xCEr - w\xCE\\" "c\xCEr"
                   "   mit w\xCE\\inst\xCEr aus\n",
                   f);
        // Only the value 1 selects the characteristic combination; every other value prints the
        // quasi-permanent one. The three writes form a single heading, so nothing may be put
        // between them.
        std::fputs(r->third_check == 1
                       ? " charakteristischer Kombination\n gem\x84\xE1 EC5 (7.2) (2.2)...(2.5)\n"
                       : " quasist\x84ndiger Kombination\n gem\x84\xE1 NAD Deutschland \x8Enderung "
                         "A1, (NA.A1)\n",
                   f);
        std::fputs("0 0 0 0 0\n", f);
    }
    if (frame_programs)
        std::fprintf(f,
                     "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim "
                     "Biegedrillknicknachweis (nur f\x81r Brettschichtholz):\n"
                     " Faktor gem\x84\xE1 NCI Zu 6.3.3(2) = %.2f\n0 0 0 0 0\n",
                     r->buckling_factor);
    // The rest belongs to the main group. Without a rule list and without show_all, the report
    // ends here for applications 220 and 242.
    if (!a[EC5_MAIN_GROUP]) return;
    std::fputs("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
               " Kapitel      Wert                          Bedeutung\n",
               f);
    // Both texts are padded to 29 characters, so the explanation starts in the same column
    // whichever is chosen.
    option_line(f, " 2.3.1.2(2)P  ", r->na1, "Tabelle NA.1 anwenden        ",
                "Tabelle NA.1 nicht anwenden  ",
                " Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n");
    std::fputs("\n 2.4.1                                      Teilsicherheitsbeiwerte\n", f);
    std::string gm = gamma_m("");
    std::fprintf(f, " Tab. 2.3     %s = %.2lf                     Vollholz\n", gm.c_str(),
                 r->gamma_m_solid);
    // The order matters: the last two entries, steel in connections and plasterboard, are printed
    // only for a variant other than 0. A new material that should appear in both cases must go
    // before them, and both counts below must be raised.
    struct Kind {
        const char* name;
        double value;
    } kinds[] = {{"Brettschichtholz", r->gamma_m_glulam},
                 {"Brettsperrholz", r->gamma_m_clt},
                 {"LVL, Sperrholz, OSB", r->gamma_m_lvl},
                 {"Spanplatten", r->gamma_m_particle},
                 {"Harte Faserplatten", r->gamma_m_hard_fibre},
                 {"Mittelharte Faserplatten", r->gamma_m_medium_fibre},
                 {"MDF-Faserplatten", r->gamma_m_mdf},
                 {"Weiche Faserplatten", r->gamma_m_soft_fibre},
                 {"Verbindungen", r->gamma_m_connections},
                 {"Nagelplatten", r->gamma_m_punched_plates},
                 {"Stahl in Verbindungen", r->gamma_m_steel},
                 {"Gipskarton, etc.", r->gamma_m_plasterboard}};
    int shown = r->variant != 0 ? 12 : 10;
    for (int k = 0; k < shown; k++)
        std::fprintf(f, "              %s = %.2lf                     %s\n", gm.c_str(),
                     kinds[k].value, kinds[k].name);
    if (r->variant != 0) {
        std::fputs("\n", f);
        option_line(f, " 3.1.3        ", r->na4, "Tabelle NA.4 anwenden        ",
                    "Tabelle NA.4 nicht anwenden  ", " Modifikationsbeiwerte\n\n");
        // The joined text is a temporary that lives until the end of this statement, long enough
        // for the call that prints it.
        option_line(f, " 8.3.2        ", r->na15, "Tabelle NA.15 anwenden       ",
                    "Tabelle NA.15 nicht anwenden ",
                    (" f" + sub("ax") + ", f" + sub("head") + " f\x81r profilierte N\x84gel\n\n").c_str());
        option_line(f, " 8.3.1.2      ", r->na11, "NA.11 anwenden               ",
                    "NA.11 nicht anwenden         ", " Einschlagtiefen > 4 d\n\n");
        option_line(f, " 8.5.3 (2)    ", r->threaded_rods, "Gewindestangen nach NAD      ",
                    "keine Gewindestangen         ", " Gewindestangen zulassen\n\n");
        option_line(f, " 6.3.3 (7)    ", r->buckling, "Biegedrillknicken nach NAD   ",
                    "Biegedrillknicken nach EC 5  ", " Biegedrillknicknachweis\n\n");
        option_line(f, " 8.2.4 (1)    ", r->fasteners, "vereinfachtes Verf. nach NAD ",
                    "Verfahren nach EC 5          ", " Verbindungsmittel\n\n");
        // From here on the chosen text can run on into the explanation column, so the tail starts
        // a new line with the rule's name.
        option_line(f, " 9.2.4.2      ", r->na20,
                    "Abminderung der Tragf.        bei hor. Sto\xE1 und kurzen Tafeln",
                    "Keine Abminderung der Tragf.", "\n (NA.20)  \n");
        option_line(f, " 9.2.4.2      ", r->na21,
                    "Erh\x94hung der char. Tragf.     bei Schwellenpressung um 20%",
                    "Keine Erh\x94hung der char. Tragf.", "\n (NA.21)  \n");
        option_line(f, " 6.1          ", r->na8_1_6,
                    "Abm. der Zugfestigkeit        bei sym. ausgef\x81hrten Zugverbindungen.",
                    "keine Abm. der Zugfestigkeit      bei sym. ausgef\x81hrten Zugverbindungen.",
                    "\n (NA.8.1.6)  \n");
        option_line(f, " 8.6          ", r->na8_6,
                    "Bohrlochdurchmesser bei       Stahlteilen um 1mm erh\x94hen",
                    "keine Erh\x94hung des Bohrlochdurchmessers bei Stahlteilen", "\n (NA.7)  \n");
        // The table must be closed before the crack-factor block, which opens one of its own.
        std::fputs("\n#END_OF_TEXT\n", f);
        if (!crack_printed) ec5_crack_block(f, r, true, " ");
        std::fputs("\n", f);
    } else {
        std::fputs("\n\n#END_OF_TEXT\n", f);
        ec5_crack_block(f, r, false, " ");
    }
    // The main group's table and the crack-factor block are closed already: a further end
    // mark would stand outside any block.
    std::fputs("\n", f);
}

void Report_EC6_Of_Set(FILE* f, const char* set_name, const EC6_Record* r) {
    if (!f || !r) return;
    const int* a = EC6_Applicability();
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    set_title(f, set_name);
    // The set's name already stands in the title, so this code line goes without it, unlike the
    // one frame() writes.
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Design_Code_Name(22, 0, 0));
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_setMarginsCM(f, 1, 0, 0);
    std::fputs(kTableHead, f);
    std::string gm = gamma_m("");
    // Flag 0 governs all the factors, flag 1 only the accidental and seismic rows within them.
    // With flag 0 off, the table consists of its head and is still closed below.
    if (a[0]) {
        std::fputs(" 2.4.3                                      Teilsicherheitsbeiwerte f\x81r "
                   "Mauerwerk\n"
                   "                                            im Grenzzustand der Tragf\x84higkeit "
                   "f\x81r die\n",
                   f);
        // One format for the three design situations, so their columns stay aligned; each call
        // must supply symbol, value and text in this order.
        const char* line = "              %s = %-5.2lf                    - %s\n";
        std::fprintf(f, line, gm.c_str(), r->gamma_m_persistent,
                     "st\x84ndige und vor\x81" "bergehende Bemessungssituation");
        if (a[1]) {
            std::fprintf(f, line, gm.c_str(), r->gamma_m_accidental,
                         "au\xE1" "ergew\x94hnliche Bemessungssituation");
            std::fprintf(f, line, gm.c_str(), r->gamma_m_seismic, "Erdbeben-Bemessungssituation");
        }
        std::fprintf(f, " 2.4.4        %s = %-5.2lf                    im Grenzzustand der "
                        "Gebrauchstauglichkeit\n",
                     gm.c_str(), r->gamma_m_serviceability);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

void Report_EC9_Of_Set(FILE* f, const char* set_name, const EC9_Record* r) {
    if (!f || !r) return;
    (void)set_name; // the aluminium report names the code only
    const int* a = EC9_Applicability();
    OLI_setFlags(f, 896);
    OLI_reserveSpaceCM(f, 6.0f);
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", Get_Design_Code_Name(29, 0, 0));
    OLI_setYPositionCM(f, 1, -0.5f);
    std::fputs(kTableHead, f);
    if (a[0]) {
        std::fputs(" 6.1.3(1)     Teilsicherheitsbeiwerte f\x81r   Querschnitte / Bauteile \n", f);
        row(f, gamma_m("0"), r->gamma_m0, "Querschnittsversagen");
        row(f, gamma_m("1"), r->gamma_m1, "Stabilit\x84tsversagen");
        if (a[1]) row(f, gamma_m("2"), r->gamma_m2, "Bruchversagen infolge Zug");
    }
    // The constant C is printed whatever the flags say. Its symbol has no subscript marks, so a
    // width of 7 gives the same visible column as the 11 bytes in row().
    std::fprintf(f, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n"
                    "              %-7.7s = %-5.2lf               %-40s\n",
                 "C", r->c, "Konstante, ANMERKUNG 2");
    // The connection factors need flag 2 and also flag 0, the switch for partial factors as a
    // whole.
    if (a[0] && a[2]) {
        std::fputs(" 8.1.1(2)     Teilsicherheitsbeiwerte f\x81r   Anschl\x81sse\n", f);
        row(f, gamma_m("p"), r->gamma_mp, "Bolzenverbindungen");
        row(f, gamma_m("w"), r->gamma_mw, "Schwei\xE1verbindungen");
        row(f, gamma_m("s,ser"), r->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        row(f, gamma_m("s,ult"), r->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        row(f, gamma_m("a"), r->gamma_ma, "Geklebte Verbindungen");
        row(f, gamma_m("p,ser"), r->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    std::fputs("\n#END_OF_TEXT\n", f);
}

void Report_EC3(FILE* f) {
    // The accessors load the active set on first use, so no activation is needed beforehand. They
    // run before the callee tests f, which means that even a call with a null file can load a set.
    // The three functions below work alike.
    Report_EC3_Of_Set(f, Get_Active_NAD_Name(), Get_NAD_EC3());
}

void Report_EC5(FILE* f) {
    Report_EC5_Of_Set(f, Get_Active_NAD_Name(), Get_NAD_EC5());
}

void Report_EC6(FILE* f) {
    Report_EC6_Of_Set(f, Get_Active_NAD_Name(), Get_NAD_EC6());
}

void Report_EC9(FILE* f) {
    // The name is passed only to keep the call like the others; the EN 1999 report does not print
    // it.
    Report_EC9_Of_Set(f, Get_Active_NAD_Name(), Get_NAD_EC9());
}
