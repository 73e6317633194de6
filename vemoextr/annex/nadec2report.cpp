/*
 * Prints the active EN 1992 parameters as text tables with the columns paragraph, value and
 * meaning. Print_NAD_EC2_Reports writes a banner, selects the parameter groups and runs the main
 * table, then the fire and the bridge table where their groups are set. Each goes through table,
 * which puts the rows of buildings, fire or bridges between the table head and the end mark. The
 * rows depend on the record from Get_NAD_EC2 and on the flags in EC2_Parameter_Group, so the
 * groups must be selected first; the fire and bridge entry points do not do that themselves.
 */
#include "vemoextr/annex/nadec2report.h"

#include "vemoextr/annex/nadcode.h"
#include "vemoextr/annex/nadgroups.h"
#include "vemoextr/annex/nadreport.h"
#include "vemogrft/writer.h"

// Bytes of the list font: 0xC0 gamma, 0xE0 alpha, 0xC7 nu, 0xC6 mu, 0xC5 lambda, 0xCB rho,
// 0xB0 theta, 0xBB beta, 0xA3 Delta, 0xBE epsilon, 0xC1 eta, 0xF2 the sign >=, 0xFD squared;
// 0xCE '\' opens a subscript, 0xCE '/' a superscript, 0xCE 'r' returns to plain text.

namespace {

// The index is not checked; the callers here pass constants from 0 to 32.
bool g(int group) {
    return EC2_Parameter_Group[group] != 0;
}

// The heading sets the columns for the rows: values start at offset 14, meanings at offset 44.
// Rows are padded with blanks to reach 44, and the font marks 0xCE '\', 0xCE '/' and 0xCE 'r' must
// be left out when counting, since they only switch the text position.
const char* const kTableHead = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                               " Kapitel      Wert                          Bedeutung\n";

// Writes a text block of its own, closed by its end mark, so the parameter table that follows
// opens a new one. The main table also names the active set here; the fire and bridge tables pass
// false.
void title(FILE* f, int design_code, bool with_set) {
    std::fprintf(f, "#SHOWTABLE\n0 0 1\n %s", Get_Design_Code_Name(design_code, 0, 0));
    if (with_set) std::fprintf(f, ", NA %s", Get_Active_NAD_Name());
    std::fputs("\n0 0 -1 -1\n#END_OF_TEXT\n", f);
    OLI_setYPositionCM(f, 1, -0.5f);
}

// Partial factors of concrete and steel per design situation.
void partial_factors(FILE* f, const double* gamma_c, const double* gamma_s, bool further) {
    // A hex escape swallows every hex digit behind it, so a literal is split where the next letter
    // is one of a to f. Unsplit, \x81 followed by "bergehende" would be read as the number 0x81be;
    // \x81r needs no split because r is not a hex digit.
    static const char* const kSituations[4] = {
        "st\x84ndige und vor\x81" "bergehende Bemessungssituation\n", // ständige, vorübergehende
        "Bemessungssituation f\x81r Erm\x81" "dung\n",                 // für Ermüdung
        "Bemessungssituation f\x81r Erdbeben\n",
        "au\xE1" "ergew\x94hnliche Bemessungssituation\n"}; // außergewöhnliche
    std::fputs(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte f\x81r Beton "
               "und Betonstahl\n",
               f);
    // Index s means the same situation in both factor arrays and in the texts, with the accidental
    // one last. Without group 1 the first row stands alone. A factor of 1.5 prints as 1.50 and one
    // blank, which keeps the columns in place.
    for (int s = 0; s < (further ? 4 : 1); s++)
        std::fprintf(f, "              \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        %s",
                     gamma_c[s], gamma_s[s], kSituations[s]);
}

// C_Rd,c, v_min and k1 of the shear resistance without shear reinforcement.
void shear_resistance(FILE* f, const char* chapter, double c_rd_c, double nu_min, int nu_min_fn,
                      double k1) {
    // The factor is shown undivided, so 0.15 reads as 0.15 / gamma_c.
    std::fprintf(f,
                 " %-12s C\xCE\\Rd,c\xCEr = %5.2lf / \xC0\xCE\\c\xCEr            Beiwerte zur "
                 "Ermittlung des Querkraftwiderstandes\n",
                 chapter, c_rd_c);
    // Switch 1 means that nu_min is the finished value. Otherwise it is the factor of a formula
    // and needs four decimals: 0.0525 would lose its last digit with three.
    if (nu_min_fn == 1)
        std::fprintf(f, "              \xC7\xCE\\min\xCEr = %-5.3lf                  \n", nu_min);
    else
        std::fprintf(f,
                     "              \xC7\xCE\\min\xCEr = %6.4lf/\xC0\xCE\\c\xCEr k\xCE/3/2\xCEr "
                     "f\xCE\\ck\xCEr\xCE/1/2\xCEr  \n",
                     nu_min);
    std::fprintf(f, "              k\xCE\\1\xCEr = %-5.2lf                    \n", k1);
}

// Both tables use these two rows; the limits are cotangents, so the larger value stands for the
// flatter strut.
void cot_theta(FILE* f, double lower, double upper) {
    std::fprintf(f, " 6.2.3(2)     min cot \xB0 = %-5.2lf             untere Grenze der "
                    "Druckstrebenneigung\n",
                 lower);
    std::fprintf(f, "              max cot \xB0 = %-5.2lf             obere Grenze der "
                    "Druckstrebenneigung\n",
                 upper);
}

// nu with the factor (1 - fck/250) in the formula case; the text follows.
void reduction(FILE* f, const char* lead, const char* symbol, double value, int fn) {
    // Both branches end at the same column: the formula has 13 visible characters and 7 blanks,
    // against 20 blanks behind a plain value. No line end is written, so the caller has to add the
    // meaning. A value of 0.75 prints as 0.750 or as 0.750(1 - fck/250).
    if (fn == 1)
        std::fprintf(f, "%s\xC7\xCE\\%s\xCEr = %-5.3lf                    ", lead, symbol, value);
    else
        std::fprintf(f, "%s\xC7\xCE\\%s\xCEr = %-5.3lf(1 - f\xCE\\ck\xCEr/250)       ", lead, symbol,
                     value);
}

// The paragraph column stays blank because this row continues 6.2.3(3), or 6.2.3(103) in the
// bridge table, and has to be printed right behind it.
void nu_1_row(FILE* f, double nu_1, int fn) {
    reduction(f, "              ", "1", nu_1, fn);
    std::fputs("Beiwert zur Ermittlung der maximalen Querkrafttragf\x84higkeit\n", f);
}

// The chapter is passed in because the building and the bridge table cite different paragraphs for
// the same factor.
void fatigue_k1(FILE* f, const char* chapter, double k1) {
    std::fprintf(f,
                 " %-12s k\xCE\\1\xCEr = %-5.2lf                    Erm\x81" "dung: Beiwert zur "
                 "Ermittlung der Bemessungsfestigkeit des\n"
                 "                                                      Betons\n",
                 chapter, k1);
}

// The two first rows of 9.5.2(2) and the lower bound (left out for a bound of 0.0001 or less).
void column_minimum(FILE* f, double as_min, int fn, double bound) {
    // With switch 1 the value is the area itself; otherwise it is a factor, and 0.15 prints as
    // 0.150 NEd/fyd. Both forms fill the same width, so the meaning below lines up behind either.
    if (fn == 1)
        std::fprintf(f, " 9.5.2(2)     A\xCE\\s,min\xCEr = %-5.2lf        ", as_min);
    else
        std::fprintf(f, " 9.5.2(2)     A\xCE\\s,min\xCEr = %5.3lf N\xCE\\" "Ed\xCEr/f\xCE\\yd\xCEr",
                     as_min);
    // The bound gets a line of its own, padded to the same width, and the meaning then follows the
    // bound instead of the first line. A bound of 0.003 prints as 0.003 Ac behind the sign >=.
    if (bound > 0.0001)
        std::fprintf(f, "\n                     \xF2 %-5.3lf A\xCE\\" "c\xCEr     ", bound);
    std::fputs("        Mindestbewehrung f\x81r St\x81tzen [cm\xFD]\n", f);
}

// Lightweight concrete nu rows with eta_1 (1 - flck/250) in the formula case.
void lightweight_reduction(FILE* f, const char* lead, const char* symbol, double value, int fn,
                           const char* pad_value, const char* pad_formula) {
    // The caller passes the padding because the symbols differ in length: "1l" needs one blank
    // less than "l" in both forms to reach the meaning column. As in reduction, the caller ends
    // the line.
    if (fn == 1)
        std::fprintf(f, "%s\xC7\xCE\\%s\xCEr = %-5.3lf \xC1\xCE\\1\xCEr%s", lead, symbol, value,
                     pad_value);
    else
        std::fprintf(f, "%s\xC7\xCE\\%s\xCEr = %5.3lf \xC1\xCE\\1\xCEr (1 - f\xCE\\lck\xCEr/250)%s",
                     lead, symbol, value, pad_formula);
}

// alpha_cc with group 2, alpha_ct with group 3.
void strength_factors(FILE* f, const char* para_cc, const char* para_ct, double cc, double ct) {
    // The two groups are independent, so either row can appear without the other.
    if (g(2))
        std::fprintf(f, " %-12s \xE0\xCE\\" "cc\xCEr = %-5.2lf                   "
                        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     para_cc, cc);
    if (g(3))
        std::fprintf(f, " %-12s \xE0\xCE\\" "ct\xCEr = %-5.2lf                   "
                        "Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     para_ct, ct);
}

// nu_t has no switch of its own: nu_v_fn decides for shear and torsion alike whether the factor (1
// - fck/250) is shown. Changing that switch therefore changes both rows.
void torsion_row(FILE* f, const NadEc2Params* p) {
    reduction(f, " 6.3.2(4)     ", "T", p->nu_t, p->nu_v_fn);
    std::fputs("Festigkeitsabminderungsbeiwert f\x81r Torsion\n", f);
}

// As with normal concrete, the torsion value follows the switch of the shear value, here nu_l_fn.
// The paragraph column is left blank.
void lightweight_torsion_row(FILE* f, const NadEc2Params* p) {
    lightweight_reduction(f, "              ", "l", p->nu_l_t, p->nu_l_fn, "                 ", "  ");
    std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Torsion\n", f);
}

void buildings(FILE* f, const NadEc2Params* p) {
    // For a nonzero variant, rows that would show a formula refer to the German annex instead. A
    // switch of 1 is tested first, so a plain value is still printed as a number.
    const bool bridge = p->variant != 0;
    // Group 30 guards the rows that the bridge table repeats with its own values: partial factors,
    // strength factors, shear, fatigue k1 and column minimum. The serviceability factors share
    // this guard although the bridge table has no row for them.
    if (g(30) && g(0)) {
        partial_factors(f, p->gamma_c, p->gamma_s, g(1));
        std::fprintf(f,
                     " 2.4.2.4(2)   \xC0\xCE\\c\xCEr = %-5.2lf  \xC0\xCE\\s\xCEr = %-5.2lf        "
                     "Grenzzustand der Gebrauchstauglichkeit\n",
                     p->gamma_c_sls, p->gamma_s_sls);
    }
    if (g(30)) strength_factors(f, "3.1.6(1)P", "3.1.6(2)P", p->alpha_cc, p->alpha_ct);
    if (g(6)) {
        std::fputs(" 4.4.1.2(5)   Exp.Kl.  C\xCE\\min,dur\xCEr  \xA3" "c\xCE\\" "dur,\xC0\xCEr    "
                   "Mindestbetondeckung in Abh\x84ngigkeit von der\n",
                   f);
        // One row per exposure class, with the required cover and the safety addition side by
        // side. The first two rows also carry the explanations of the two columns, and the second
        // one adds its paragraph number; the other ten leave the text empty.
        for (int k = 0; k < 12; k++) {
            const char* lead = k == 1 ? " 4.4.1.2(6)   " : "              ";
            const char* text = k == 0   ? "Expositionsklasse C\xCE\\min,dur\xCEr [cm]\n"
                               : k == 1 ? "Mindestbetondeckung: additives Sicherheitselement "
                                          "\xA3" "c\xCE\\" "dur,\xC0\xCEr [cm]\n"
                                        : "\n";
            std::fprintf(f, "%s%5s      %-5.2lf     %-5.2lf    %s", lead, p->exposure_name[k],
                         p->c_min_dur[k], p->dc_dur_gamma[k], text);
        }
        std::fprintf(f, " 4.4.1.2(7)   \xA3" "c\xCE\\" "dur,st\xCEr  = %-5.2lf             "
                        "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n",
                     p->dc_dur_st);
        std::fprintf(f, " 4.4.1.2(8)   \xA3" "c\xCE\\" "dur,add\xCEr = %-5.2lf             "
                        "Mindestbetondeckung: Beton mit zus\x84tzlichem Schutz [cm]\n",
                     p->dc_dur_add);
        std::fprintf(f, " 4.4.1.3(1)P  \xA3" "c\xCE\\" "dev\xCEr     = %-5.2lf             "
                        "Vorhaltema\xE1 f\x81r die Betondeckung [cm]\n",
                     p->dc_dev);
    }
    // The record holds the reciprocal of the inclination, so 200 prints as 1/200; no decimals are
    // shown.
    if (g(32))
        std::fprintf(f, " 5.2(6)       \xB0\xCE\\" "0\xCEr = 1/%-5.0lf                  "
                        "Imperfektion: Grundwert der Schiefstellung\n",
                     p->theta_0_inverse);
    if (g(7)) {
        std::fprintf(f, " 5.5(4)       k\xCE\\1\xCEr = %-5.2lf                    Umlagerung: "
                        "Beiwerte zur Ermittlung des erlaubten\n",
                     p->k1_redistribution);
        // Writes k2 or k4 as a plain value for switch 1, otherwise as a multiple of the bracket.
        // With an ultimate strain of 0.0035 the bracket is 0.6 + 0.4 = 1, so the printed factor
        // then applies unchanged. The line is left open for the caller's text.
        auto k_formula = [&](const char* index, double value, int fn) {
            if (fn == 1)
                std::fprintf(f, "              k\xCE\\%s\xCEr = %-5.2lf                    ", index,
                             value);
            else
                std::fprintf(f, "              k\xCE\\%s\xCEr = %-5.2lf(0.6+0.0014/\xBE\xCE\\" "cu2\xCEr)   ",
                             index, value);
        };
        k_formula("2", p->k2_redistribution, p->k2_fn);
        std::fputs("            Umlagerungsverh\x84ltnisses\n", f);
        std::fprintf(f, "              k\xCE\\" "3\xCEr = %-5.2lf                                \n",
                     p->k3_redistribution);
        k_formula("4", p->k4_redistribution, p->k4_fn);
        // k4 has no text of its own, but its line still has to be ended here.
        std::fputs("            \n", f);
        std::fprintf(f, "              k\xCE\\" "5\xCEr = %-5.2lf                                \n",
                     p->k5_redistribution);
        std::fprintf(f, "              k\xCE\\" "6\xCEr = %-5.2lf                                \n",
                     p->k6_redistribution);
    }
    if (g(8)) {
        // The order of the tests matters: a fixed limit wins over the variant, and the formula
        // with the root of n is left for variant 0.
        if (p->lambda_lim_fn == 1)
            std::fprintf(f, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf                  ",
                         p->lambda_lim);
        else if (bridge)
            std::fputs(" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE                 ", f);
        else
            std::fprintf(f, " 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = %-5.2lf / n\xCE/1/2\xCEr           ",
                         p->lambda_lim);
        std::fputs("Grenzwert der Schlankheit f\x81r Einzeldruckglieder\n", f);
    }
    if (g(9))
        std::fprintf(f, " 5.8.6(3)     \xC0\xCE\\" "cE\xCEr = %-5.2lf                   "
                        "Teilsicherheitsbeiwert f\x81r den E-Modul beim Nachweis\n"
                        "                                            der Knicksicherheit (Th. II. "
                        "O. im Zust. 2)\n",
                     p->gamma_ce);
    // The rows follow the paragraph numbers, not the groups, which is why the conditions on groups
    // 10 and 30 come back several times below.
    if (g(10) && g(30)) shear_resistance(f, "6.2.2(1)", p->c_rd_c, p->nu_min, p->nu_min_fn, p->k1_shear);
    // This row does not depend on group 30, as the bridge table has no counterpart to it.
    if (g(10)) {
        reduction(f, " 6.2.2(6)     ", "V", p->nu_v, p->nu_v_fn);
        std::fputs("Festigkeitsabminderungsbeiwert f\x81r Querkraft\n", f);
    }
    if (g(11)) torsion_row(f, p); // behind 6.2.2(6), with or without the shear rows
    // The same condition as before the torsion row, tested again so that 6.3.2(4) can stand
    // between the two parts.
    if (g(10) && g(30)) {
        cot_theta(f, p->cot_theta_min, p->cot_theta_max);
        std::fprintf(f, " 6.2.3(3)     \xE0\xCE\\" "cw\xCEr = %-5.2lf                   Beiwert zur "
                        "Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n",
                     p->alpha_cw);
        nu_1_row(f, p->nu_1, p->nu_1_fn);
    }
    // The flange rows need the shear group as well as their own; group 15 alone prints nothing.
    if (g(10) && g(15)) {
        std::fprintf(f, " 6.2.4(4)     cot \xB0\xCE\\" "fz\xCEr = %-5.2lf               Anschl\x81sse: "
                        "Druckstrebenneigung f\x81r Zuggurte\n",
                     p->cot_theta_f_tension);
        std::fprintf(f, "              cot \xB0\xCE\\" "fd\xCEr = %-5.2lf               Anschl\x81sse: "
                        "Druckstrebenneigung f\x81r Druckgurte\n",
                     p->cot_theta_f_compression);
        std::fprintf(f, " 6.2.4(6)     k = %-5.2lf                     Anschl\x81sse: Beiwert f\x81r "
                        "die aufnehmbare Zugspannung ohne\n"
                        "                                                        "
                        "Anschlussbewehrung\n",
                     p->k_flange);
    }
    if (g(10) && g(16)) {
        // The first of four surfaces carries the paragraph and the general text, the others just
        // their values and name. The format adds an e to the surface name, so the record must hold
        // the uninflected adjective: "glatt" would print as "glatte Fugen".
        std::fprintf(f, " 6.2.5(1)     c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf  Fugen: "
                        "Rauhigkeitsbeiwerte f\x81r %se Fugen\n",
                     p->c_joint[0], p->mu_joint[0], p->nu_joint[0], p->surface_name[0]);
        for (int k = 1; k < 4; k++)
            std::fprintf(f, "              c = %-4.2lf, \xC6 = %-4.2lf, \xC7 = %-4.2lf         %se "
                            "Fugen\n",
                         p->c_joint[k], p->mu_joint[k], p->nu_joint[k], p->surface_name[k]);
    }
    // The load factor is printed without regard to group 30 because the bridge table repeats just
    // k1 of the fatigue values.
    if (g(17))
        std::fprintf(f, " 6.8.4(1)     \xC0\xCE\\" "F,fat\xCEr = %-5.2lf                Erm\x81" "dung: "
                        "Sicherheitsbeiwert f\x81r die Einwirkungen\n",
                     p->gamma_f_fat);
    if (g(17) && g(30)) fatigue_k1(f, "6.8.7(1)", p->k1_fatigue);
    if (g(18)) {
        // Both crack factors have the same two-line meaning, so its second line is shared.
        const char* second = "                                                   abgeschlossenem "
                             "Rissbild\n";
        std::fprintf(f, " 7.3.4(3)     k\xCE\\" "3\xCEr = %-5.2lf                    Risse: Beiwert "
                        "zur Ermittlung des maximalen Rissabstands bei\n%s",
                     p->k3_crack, second);
        // Three decimals, unlike k3: a value such as 0.425 would be rounded with two.
        std::fprintf(f, "              k\xCE\\" "4\xCEr = %-5.3lf                    Risse: Beiwert "
                        "zur Ermittlung des maximalen Rissabstands bei\n%s",
                     p->k4_crack, second);
    }
    if (g(19)) {
        static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                "Kragtr\x84ger"}; // Kragträger
        static const char* const kTexts[5] = {
            "          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n",
            "          Beiwert zur Ber\x81" "cksichtigung des statischen Systems\n", "\n", "\n",
            "\n"};
        // The name is padded to 11 characters, so the equals signs stand below each other. The
        // longest names have 10 bytes, the umlaut counting as one, and are therefore not cut. The
        // first two rows carry the explanation.
        for (int k = 0; k < 5; k++)
            std::fprintf(f, "%sK\xCE\\%-11.11s\xCEr = %-5.2lf%s",
                         k == 0 ? " 7.4.2(2)     " : "              ", kSystems[k],
                         p->k_slenderness[k], kTexts[k]);
    }
    if (g(20))
        std::fprintf(f, " 8.2(2)       k\xCE\\" "1\xCEr = %-5.2lf                    Stababst\x84nde: "
                        "Beiwert f\x81r den lichten Abstand zwischen\n"
                        "                                                          parallelen "
                        "Betonst\x84hlen oder Stahllagen\n",
                     p->k1_bar_spacing);
    if (g(21)) {
        // Three forms: an area in cm² for switch 1, a reference to the annex for bridges,
        // otherwise a factor of fctm/fyk. The lower bound belongs to the last form alone; 0.0013
        // is printed on a second line as 0.0013 bt d and needs its four decimals.
        if (p->as_min_beam_fn == 1) {
            std::fprintf(f, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %-5.2lf cm\xFD            ",
                         p->as_min_beam);
        } else if (bridge) {
            std::fputs(" 9.2.1.1(1)   A\xCE\\s,min\xCEr s. NA-DE               ", f);
        } else {
            std::fprintf(f, " 9.2.1.1(1)   A\xCE\\s,min\xCEr = %5.2lf f\xCE\\" "ctm\xCEr/f\xCE\\yk\xCEr "
                            "b\xCE\\t\xCEr d",
                         p->as_min_beam);
            // The record's lower bound; none for a bound of 0.0001 or less.
            if (p->as_min_beam_bound > 0.0001)
                std::fprintf(f, "\n                     \xF2 %6.4lf b\xCE\\t\xCEr d          ",
                             p->as_min_beam_bound);
            else
                std::fputs("          ", f);
        }
        std::fputs("Mindestbewehrung f\x81r Balken und Platten [cm\xFD]\n", f);
    }
    // beta_1 and beta_2 are shares, so 0.25 stands for a quarter of the largest span moment or, in
    // the row below, of the largest span reinforcement.
    if (g(22))
        std::fprintf(f, " 9.2.1.2(1)   \xBB\xCE\\" "1\xCEr = %-5.2lf                    "
                        "Mindestst\x81tzmomente an gelenkigen Endauflagern:\n"
                        "                                            Anteil des gr\x94\xE1ten "
                        "Feldmoments am St\x81tzmoment\n",
                     p->beta_1);
    if (g(23))
        std::fprintf(f, " 9.2.1.4(1)   \xBB\xCE\\" "2\xCEr = %-5.2lf                    Verankerung "
                        "der unteren Bewehrung an Endauflagern:\n"
                        "                                            Mindestanteil der gr\x94\xE1ten "
                        "Feldbewehrung an der unteren Bew.\n",
                     p->beta_2);
    if (g(24)) {
        // The plain ratio and the factor of the root of fck over fyk both use three decimals, as
        // values like 0.08 would leave little precision with two.
        if (p->rho_w_min_fn == 1)
            std::fprintf(f, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %-5.3lf                ", p->rho_w_min);
        else if (bridge)
            std::fputs(" 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE               ", f);
        else
            std::fprintf(f, " 9.2.2(5)     \xCB\xCE\\w,min\xCEr = %5.3lf f\xCE\\" "ck\xCEr\xCE/1/2\xCEr / "
                            "f\xCE\\yk\xCEr   ",
                         p->rho_w_min);
        std::fputs("Mindestbewehrungsgrad der Querkraftbewehrung\n", f);
    }
    // Without group 30 the column minimum is left out here; the bridge table asks for group 25
    // alone.
    if (g(25) && g(30))
        column_minimum(f, p->as_min_column, p->as_min_column_fn, p->as_min_column_bound);
    if (g(26)) {
        // The unit depends on the switch: with 1 the value is an area in cm², otherwise a share of
        // the concrete section, so 0.002 prints as 0.002 Ac.
        if (p->as_vmin_wall_fn == 1)
            std::fprintf(f, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %-5.2lf               ", p->as_vmin_wall);
        else if (bridge)
            std::fputs(" 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE              ", f);
        else
            std::fprintf(f, " 9.6.2(1)     A\xCE\\s,vmin\xCEr = %5.3lf A\xCE\\" "c\xCEr            ",
                         p->as_vmin_wall);
        std::fputs("Vertikale Mindestbewehrung f\x81r W\x84nde [cm\xFD]\n", f);
    }
    // The lightweight rows from here on do not ask for group 30, because the bridge table has no
    // lightweight values.
    if (g(4)) {
        std::fprintf(f, " 11.3.5(1)    \xE0\xCE\\lcc\xCEr = %-5.2lf                  Leichtbeton: "
                        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     p->alpha_lcc);
        std::fprintf(f, " 11.3.5(2)    \xE0\xCE\\lct\xCEr = %-5.2lf                  Leichtbeton: "
                        "Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     p->alpha_lct);
    }
    if (g(14)) {
        std::fprintf(f, " 11.6.1(1)    C\xCE\\lRd,c\xCEr = %4.2lf / \xC0\xCE\\" "c\xCEr            "
                        "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                     p->c_lrd_c);
        // Unlike the formula for normal concrete in shear_resistance, this one is printed without
        // a division by gamma_c.
        if (p->nu_l_min_fn == 1)
            std::fprintf(f, "              \xC7\xCE\\l,min\xCEr = %-5.3lf                ", p->nu_l_min);
        else
            std::fprintf(f, "              \xC7\xCE\\l,min\xCEr = %6.4lf k\xCE/3/2\xCEr "
                            "f\xCE\\lck\xCEr\xCE/1/2\xCEr  ",
                         p->nu_l_min);
        // Ends the line for both forms; the meaning was already given in the row above.
        std::fputs("             \n", f);
        std::fprintf(f, "              k\xCE\\l1\xCEr = %4.2lf                                 \n",
                     p->k_l1);
        lightweight_reduction(f, " 11.6.1(2)    ", "l", p->nu_l, p->nu_l_fn, "                 ",
                              "  ");
        std::fputs("Leichtbeton: Festigkeitsabminderungsbeiwert f\x81r Querkraft\n", f);
    }
    if (g(12)) lightweight_torsion_row(f, p); // behind 11.6.1(2), with or without it
    // Group 14 is tested a second time so that the torsion row can stand between 11.6.1(2) and
    // 11.6.2(1).
    if (g(14)) {
        lightweight_reduction(f, " 11.6.2(1)    ", "1l", p->nu_1l, p->nu_1l_fn, "                ",
                              " ");
        std::fputs("Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
                   "                                                         "
                   "Querkrafttragf\x84higkeit\n",
                   f);
    }
    if (g(5)) {
        std::fprintf(f, " 12.3.1(1)    \xE0\xCE\\" "cc,pl\xCEr = %-5.2lf                unbew.Beton: "
                        "Abminderungsbeiwert f\x81r die Betondruckfestigkeit\n",
                     p->alpha_cc_pl);
        std::fprintf(f, "              \xE0\xCE\\" "ct,pl\xCEr = %-5.2lf                unbew.Beton: "
                        "Abminderungsbeiwert f\x81r die Betonzugfestigkeit\n",
                     p->alpha_ct_pl);
    }
    if (g(13)) {
        // k_p has no switch, so the variant alone decides between the number and the reference to
        // the annex.
        if (bridge)
            std::fputs(" 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE                   unbew.Beton: Beiwert "
                       "zur Ermittlung der Bemessungsspannung\n",
                       f);
        else
            std::fprintf(f, " 12.6.3(2)    k\xCE\\p\xCEr = %-5.2lf                    unbew.Beton: "
                            "Beiwert zur Ermittlung der Bemessungsspannung\n",
                         p->k_p);
        std::fputs("                                                         bei der "
                   "Querkraftbemessung\n",
                   f);
    }
}

// Most rows here are unconditional, since further_table has already tested group 27; just the two
// factors for high-strength concrete at the end have groups of their own.
void fire(FILE* f, const NadEc2Params* p) {
    std::fprintf(f, " 2.3(2)       \xC0\xCE\\M,fi\xCEr = %-5.2lf                 "
                    "Materialsicherheitsbeiwert\n",
                 p->gamma_m_fi);
    // A steel class of 1 selects class X, any other number class N. Both texts have 16 characters
    // and fill the field exactly.
    std::fprintf(f, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                    "Spannungs-Dehnungs-\n",
                 p->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    std::fputs("                                            beziehung bei erh\x94hten "
               "Temperaturen\n",
               f);
    // With switch 1 the curve is chosen in the design options and the factor is not shown.
    // Otherwise the factor interpolates between the limits: 0 gives the lower curve, 1 the upper
    // one and 0.5 the middle.
    if (p->conductivity_fn == 1)
        std::fputs(" 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "co\xCEr oder \xC5\xCE\\" "cu\xCEr"
                   "             thermische Leitf\x84higkeit des Betons\n"
                   "              s. Bemessungsoptionen         \xC5\xCE\\" "co\xCEr oberer "
                   "Grenzwert, \xC5\xCE\\" "cu\xCEr unterer Grenzwert n. 3.3.3(2)\n",
                   f);
    else
        std::fprintf(f, " 3.3.3(1)     \xC5\xCE\\" "c\xCEr = \xC5\xCE\\" "cu\xCEr + %5.3lf "
                        "(\xC5\xCE\\" "co\xCEr-\xC5\xCE\\" "cu\xCEr)    thermische Leitf\x84higkeit des "
                        "Betons\n"
                        "                                            \xC5\xCE\\" "co\xCEr oberer "
                        "Grenzwert, \xC5\xCE\\" "cu\xCEr unterer Grenzwert n. 3.3.3(2)\n",
                     p->conductivity_factor);
    std::fprintf(f, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse "
                    "zur Beschreibung der\n"
                    "                                                              "
                    "Festigkeitsreduktion\n",
                 p->hsc_class_fire);
    // Groups 28 and 29 are independent of each other, so either reduction factor can be listed
    // alone.
    if (g(28))
        std::fprintf(f, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert "
                        "f\x81r die Querschnittsreduktion\n",
                     p->k_hsc);
    if (g(29))
        std::fprintf(f, " 6.4.2.2(2)   k\xCE\\m\xCEr = %-5.3lf                    hochfester Beton: "
                        "Beiwert f\x81r die Momententragf\x84higkeit\n"
                        "                                                              bei "
                        "Brandbeanspruchung in der Zugzone\n",
                     p->k_m_hsc);
}

// Reads the fields with the suffix _bridge plus the prestress scatter and the stress limits, and
// leaves the building values to the main table. Group 30 plays no part here.
void bridges(FILE* f, const NadEc2Params* p) {
    if (g(0)) {
        partial_factors(f, p->gamma_c_bridge, p->gamma_s_bridge, g(1));
        std::fputs(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n", f);
        // Index 0 holds the pair for pre-tensioned or unbonded tendons, index 1 the pair for
        // bonded post-tensioning. Values of 1.05 and 0.95 mean that the prestressing force is
        // taken 5 percent higher or lower.
        std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    "
                        "Sofortiger oder ohne Verbund\n",
                     p->r_sup[0], p->r_inf[0]);
        std::fprintf(f, "              P\xCE\\sup\xCEr = %-5.2lf  P\xCE\\inf\xCEr = %-5.2lf    "
                        "Nachtr\x84glicher Verbund\n",
                     p->r_sup[1], p->r_inf[1]);
    }
    // The paragraph numbers above 100 are those of EN 1992-2. They are passed in, so the row texts
    // stay shared with the main table.
    strength_factors(f, "3.1.6(101)P", "3.1.6(102)P", p->alpha_cc_bridge, p->alpha_ct_bridge);
    if (g(10)) {
        // nu_min and nu_1 have bridge switches of their own, so a bridge row can show a formula
        // where the building row shows a number.
        shear_resistance(f, "6.2.2(101)", p->c_rd_c_bridge, p->nu_min_bridge, p->nu_min_bridge_fn,
                         p->k1_shear_bridge);
        cot_theta(f, p->cot_theta_min_bridge, p->cot_theta_max_bridge);
        std::fprintf(f, " 6.2.3(103)   \xE0\xCE\\" "cw\xCEr = %-5.2lf                   Beiwert zur "
                        "Ber\x81" "cksichtigung des Spannungszustands im Druckgurt\n",
                     p->alpha_cw_bridge);
        nu_1_row(f, p->nu_1_bridge, p->nu_1_bridge_fn);
    }
    if (g(17)) fatigue_k1(f, "6.8.7(101)", p->k1_fatigue_bridge);
    // The stress limits depend on the same group as alpha_cc, although the strength factors above
    // test it separately.
    if (g(2)) {
        // The stress limits: paragraph, index, factor, meaning (with its second line).
        const struct {
            // The array cannot be static because its values come from the record of this call.
            const char* paragraph;
            char index;
            double value;
            const char* meaning;
        } limits[5] = {
            {"7.2(102)", '1', p->k1_stress, "Ermittlung der zul. Betondruckspannung\n"},
            {"7.2(3)", '2', p->k2_stress,
             "Ermittlung der Betondruckspannung f\x81r\n"
             "                                                        lineares Kriechen\n"},
            {"7.2(3)", '3', p->k3_stress, "Ermittlung der Stahlspannung\n"},
            {"7.2(3)", '4', p->k4_stress,
             "Ermittlung der Stahlspannung f\x81r\n"
             "                                                        indirekte Einwirkungen\n"},
            {"7.2(3)", '5', p->k5_stress, "Ermittlung der Spannstahlspannung\n"},
        };
        // Each meaning brings its own line end, and two of them a second, indented line, so the
        // format itself ends without one.
        for (const auto& l : limits)
            std::fprintf(f, " %-12s k\xCE\\%c\xCEr = %-5.2lf                    Beiwert zur %s",
                         l.paragraph, l.index, l.value, l.meaning);
    }
    if (g(25))
        column_minimum(f, p->as_min_column_bridge, p->as_min_column_bridge_fn,
                       p->as_min_column_bound_bridge);
}

// The head and the end mark enclose whatever rows prints. If none of its groups is set, an empty
// table with its heading remains.
void table(FILE* f, const NadEc2Params* p, void (*rows)(FILE*, const NadEc2Params*)) {
    std::fputs(kTableHead, f);
    rows(f, p);
    std::fputs("#END_OF_TEXT\n", f);
}

} // namespace

// Can be called alone, since it selects the groups itself before any row asks for them. It prints
// nothing when no active record is available.
void Print_NAD_EC2_Report(FILE* list) {
    const NadEc2Params* p = Get_NAD_EC2();
    if (!list || !p) return;
    Select_EC2_Parameter_Groups();
    title(list, 4, true);
    table(list, p, buildings);
}

namespace {

// The fire and the bridge table: only when their group is set, after room for the title.
void further_table(FILE* list, int group, int design_code,
                   void (*rows)(FILE*, const NadEc2Params*)) {
    // The group flags are read as they stand, so a caller that comes here directly must have
    // selected the groups before.
    const NadEc2Params* p = Get_NAD_EC2();
    if (!list || !p || !g(group)) return;
    // The space is reserved before the title is written, so that the title is not left without its
    // table at the end of a page.
    OLI_reserveSpaceCM(list, 4.0f);
    title(list, design_code, false);
    OLI_setMarginsCM(list, 1, 0, 0);
    table(list, p, rows);
}

} // namespace

// Group 27 decides whether anything is printed; without it the call has no effect on the list.
void Print_NAD_EC2_Fire_Report(FILE* list) {
    further_table(list, 27, 10, fire);
}

// Works like the fire report, with group 31 as its condition and the bridge rows as its content.
void Print_NAD_EC2_Bridge_Report(FILE* list) {
    further_table(list, 31, 21, bridges);
}

// The banner with the name of the active set is written first and does not depend on any group or
// on a record being available.
void Print_NAD_EC2_Reports(FILE* list) {
    if (!list) return;
    OLI_setFlags(list, 0x380);
    OLI_reserveSpaceCM(list, 6.0f);
    std::fprintf(list,
                 "#SHOWTABLE\n1 1 0\n Ausgew\x84hlte Bemessungsparameter des nationalen Anhangs\n"
                 " %s\n0 0 -1 -1\n#END_OF_TEXT\n",
                 Get_Active_NAD_Name()); // Ausgewählte
    OLI_setYPositionCM(list, 1, -0.5f);
    // The selection has to come before the tests of groups 27 and 31 below. The main report
    // repeats it for callers that use it alone.
    Select_EC2_Parameter_Groups();
    Print_NAD_EC2_Report(list);
    // further_table makes the same test again, which covers callers that do not come through here.
    if (g(27)) Print_NAD_EC2_Fire_Report(list);
    if (g(31)) Print_NAD_EC2_Bridge_Report(list);
}

// The members of uses are counts; a part is reported once as soon as its count is above 0, however
// large it is. The parts do not exclude one another, so a calculation that uses several gets their
// reports in ascending order of the standards.
void Print_NAD_Part_Reports(FILE* list, const NadVerificationUses* uses) {
    if (!list || !uses) return;
    if (uses->ec2 > 0) Print_NAD_EC2_Reports(list);
    if (uses->ec3 > 0) Report_EC3(list);
    if (uses->ec5 > 0) Report_EC5(list);
    if (uses->ec6 > 0) Report_EC6(list);
    if (uses->ec9 > 0) Report_EC9(list);
}
