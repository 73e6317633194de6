/*
 * Writes the member tables of the printed report as text with table commands such as #SHOWTABLE
 * and #END_OF_TEXT. The list printers are called once per step, and the member number doubles as
 * the command: 0 writes the head, a positive number adds a row, a negative one closes the table,
 * in that order. Print_Frame_Check_Member_List picks the printer by the kind of check.
 * Effective_Steel_Checks reduces a section's stored switches to the checks that apply, and both
 * steel lists print its result. Two file-level variables carry state between calls, so two lists
 * of the same sort cannot be interleaved.
 */
#include "kwint/frame/kwframeprint.h"

#include "kwint/memberdata/kwtimbprint.h"
#include "kwint/memberdata/kwtimbrec.h"
#include "vemoextr/dialog/textinput.h"

namespace {

// Set by the head of the hinge table and cleared by the closing call, so that an end mark is
// written just when a table was begun.
bool hinge_head_open = false;
// Member numbers written since the head of the plain number list; it decides where lines break and
// whether the last line still needs its end.
int numbers_in_line = 0;

const char* Yes_No(bool yes, const char* ja, const char* nein) { return yes ? ja : nein; }

void Heading(FILE* f, int check) {
    std::fprintf(f, " \xCEHStabverzeichnis zum Nachweis %d:\xCEr\n", check);
}

void End_Of_Text(FILE* f) { std::fputs("#END_OF_TEXT\n\n", f); }

// A plastic check stays plastic only for sections whose plastic capacity the check knows.
bool Stays_Plastic(const Frame_Section* s) {
    // Rolled profiles go by series letter, U and T for one bending axis each: a T profile with
    // axis 1 stays plastic, with axis 2 it does not. Source 1 is accepted for every shape, sources
    // 2 and 3 are not.
    switch (s->section_source) {
    case 0:
        switch (s->series) {
        case 'D':
        case 'K':
        case 'R':
        case 'F':
        case 'O':
            return true;
        case 'U':
            return s->bending_axis == 2;
        case 'T':
            return s->bending_axis == 1;
        default:
            return false;
        }
    case 1:
        return true;
    default:
        return false;
    }
}

// Tells whether the width-to-thickness check (b/t or c/t) can be kept. Series F and O, typified
// shapes from 8 up and source 3 drop it. Source 2 keeps it although Stays_Plastic refuses that
// source, so such a section can end up elastic with the limit check still on.
bool Limits_Hold(const Frame_Section* s) {
    switch (s->section_source) {
    case 0:
        return s->series != 'F' && s->series != 'O';
    case 1:
        return s->steel_shape < 8;
    case 2:
        return true;
    default:
        return false;
    }
}

// The buckling length of a column by its reference: beam, line group or entered length.
double Buckling_Length(int reference, double entered) {
    // The lengths are fetched without naming a member, so they have to belong to the member being
    // printed when the row is written.
    const Frame_Member_Lengths& l = Get_Frame_Member_Lengths();
    switch (reference) {
    case 1: return l.member;
    case 2: return l.chain;
    case 3: return entered;
    // An unknown reference prints as a length of 0.00 and does not stop the row.
    default: return 0;
    }
}

// Both texts are 24 characters wide, so the next column stays in place whether the check is on or
// off.
void Buckling_Column(FILE* f, bool on, double beta, int reference, double entered) {
    if (on)
        std::fprintf(f, "\xBB =%5.2f, s =%6.2f m   ", beta, Buckling_Length(reference, entered));
    else
        std::fputs("Kein Nachweis           ", f);
}

// What a steel member-list printer writes first. Member 0: the table's head (its column count,
// the heading of the check and the explanation); a member below 0: the end of the text; a member
// with its section: the effective checks of the code (ec3) and the member's number, its row to
// follow.
enum Steel_List_Step { Steel_List_Head, Steel_List_Done, Steel_List_Row };
// The three check outputs are set just when Steel_List_Row is returned; after the other two
// results the caller has to stop without reading them.
Steel_List_Step Open_Steel_List(FILE* f, int check, int member, const Frame_Section* s, int ec3,
                                int columns, const char* explanation, int* plastic, int* elastic,
                                int* limits) {
    if (member == 0) {
        std::fprintf(f, "#SHOWTABLE\n 0 1 %d\n", columns);
        Heading(f, check);
        std::fputs(explanation, f);
        return Steel_List_Head;
    }
    // A positive member without a section leaves no trace in the table, while a negative member
    // writes the end mark whether or not a section is given.
    if (member < 0) End_Of_Text(f);
    if (member < 0 || !s) return Steel_List_Done;
    Effective_Steel_Checks(s, ec3, plastic, elastic, limits);
    std::fprintf(f, "%5d    ", member);
    return Steel_List_Row;
}

// Prints the list for kinds 11 to 13 from the low bits of steel_checks. Its column definitions do
// not depend on the kind, so they travel inside the explanation text and the head needs no second
// part here.
void Din_List(FILE* f, int check, int member, const Frame_Section* s) {
    int plastic = 0, elastic = 0, limits = 0;
    if (Open_Steel_List(f, check, member, s, 0, 6,
                        " \n"
                        " Der Nachweistyp (Spalte 2) steuert, ob die Querschnittsausnutzung \x81" "ber die Schnittgr\x94\xE1" "en-Interaktion (plastisch, El.757) oder \x81" "ber die Grenzspannungen\n"
                        " (elastisch, El.747) ermittelt wird. Beim plastischen Nachweis sind die Eintr\x84ge der Spalten 3 bis 8 ohne Bedeutung. Beim elastischen Nachweis legen sie\n"
                        " im einzelnen fest: (3) Normalspannungsnachweis nach Gl.33, (4) Schubspannungsnachweis Gl.34, (5) Vergleichsspannungsnachweis Gl.35. Die Spalten 6 \n"
                        " bis 8 legen fest, in welcher Form \x94rtlich begrenztes Plastizieren erlaubt ist. Im Einzelnen: (6) \xCC/\xCC\xCE\\R,d\xCEr < 0,5 oder \xD6/\xD6\xCE\\R,d\xCEr < 0,5 nach El.747, (7) allgemein nach\n"
                        " El.749, (8) f\x81r St\x84" "be mit \xA8-Querschnitt nach El.750. Spalte 9 legt fest, ob der grenz (b/t) - Nachweis nach Tab.12-14,15,18 gef\x81hrt werden soll.\n"
                        " 1 1 -1 -1 4\n"
                        " 6.0 19.5 38.0 57.6\n"
                        " Stab   Nachweistyp    \xCC\xCE\\l\xCEr    \xD6\xCE\\n\xCEr    \xCC\xCE\\v\xCEr   begrenzte Plastiz.  b/t\n"
                        "  (1)       (2)       (3)   (4)   (5)    (6)   (7)   (8)    (9)\n",
                        &plastic, &elastic, &limits) != Steel_List_Row)
        return;
    // Bits 3 to 5 are the three stress columns, bit 6 is the master switch for bits 7 to 9. Value
    // 330 (bits 1, 3, 6 and 8) prints elastic, then ja nein nein, then nein ja nein, and nein for
    // b/t because bit 2 is clear.
    const int o = s->steel_checks;
    // Both flags can be set at once, as the stored bits are independent; plastic then wins and the
    // detail columns become dashes.
    if (plastic)
        std::fputs("plastisch     --    --    --     --    --    --  ", f);
    else if (elastic) {
        std::fputs("elastisch   ", f);
        for (int bit : {3, 4, 5}) std::fputs(Yes_No(o >> bit & 1, "  ja  ", " nein "), f);
        if (o >> 6 & 1) {
            std::fputs(Yes_No(o >> 7 & 1, "   ja  ", "  nein "), f);
            for (int bit : {8, 9}) std::fputs(Yes_No(o >> bit & 1, "  ja  ", " nein "), f);
        } else
            std::fputs("  nein  nein  nein ", f);
    } else
        std::fputs(" - kein -     --    --    --     --    --    --  ", f);
    // The limit column is printed for every type of check, even when neither plastic nor elastic
    // applies.
    std::fputs(Yes_No(limits, "   ja\n", "  nein\n"), f);
}

// Kind 211 prints buckling in the plane and out of it, kind 212 just out of it. The head is
// therefore written in two parts: the common explanation by Open_Steel_List, then the column lines
// for the kind.
void Ec3_List(FILE* f, int check, int member, const Frame_Section* s, int kind,
              const int* switches) {
    const bool both = kind == 211;
    int plastic = 0, elastic = 0, limits = 0;
    const Steel_List_Step step = Open_Steel_List(f, check, member, s, 1, 4,
                                                 " \n"
                                                 " Der Nachweistyp steuert, ob die Querschnittsausnutzung \x81" "ber die Schnittgr\x94\xE1" "en-Interaktion (plastisch) oder \x81" "ber die Grenzspannungen\n"
                                                 " (elastisch) ermittelt wird. Die c/t-Spalte legt fest, ob der grenz (c/t) - Nachweis gef\x81hrt werden soll. Wird der Knicknachweis\n"
                                                 " (vereinfacht nach dem Ersatzstabverfahren) gef\x81hrt, so werden die Parameter zur Ermittlung der Knickl\x84nge \xBB s angegeben.\n",
                                                 &plastic, &elastic, &limits);
    if (step == Steel_List_Head && both)
        std::fputs(" 1 0 -1 -1 4\n 6.0 19.5 27.0 51.0\n"
                   " Stab   Nachweistyp    c/t   Knicken in der Ebene    Knicken \x87 zur Ebene\n",
                   f);
    else if (step == Steel_List_Head)
        std::fputs(" 1 0 -1 -1 3\n 6.0 19.5 27.0\n"
                   " Stab   Nachweistyp    c/t   Knicken \x87 zur Ebene\n",
                   f);
    if (step != Steel_List_Row) return;
    // The verification's own switches: no section check, no buckling check.
    const int no_section = switches ? switches[both ? 1 : 0] : 0;
    // The switch positions shift with the kind: 211 reads entries 1 and 2, 212 reads entries 0 and
    // 1. A null array leaves both checks on.
    const int no_buckling = switches ? switches[both ? 2 : 1] : 0;
    // This comes after the section's own checks were worked out and overrides them. Buckling is
    // left alone, so a row may show no section check and still list buckling lengths.
    if (no_section) plastic = elastic = limits = 0;
    // A section given by its values (source 3) gets no buckling check, whatever its own buckling
    // switches say.
    const bool buckling = !no_buckling && s->section_source != 3;
    std::fputs(plastic ? "plastisch  " : elastic ? "elastisch  " : " - kein -  ", f);
    std::fputs(Yes_No(limits, "   ja    ", "  nein   "), f);
    if (both)
        Buckling_Column(f, buckling && s->buckling_in, s->beta_in, s->reference_in, s->length_in);
    Buckling_Column(f, buckling && s->buckling_out, s->beta_out, s->reference_out, s->length_out);
    std::fputs("\n", f);
}

} // namespace

// Without ec3 the checks are bits 0 to 2 of steel_checks. With ec3 they are bits 13 to 15, but
// those count just when bit 12 marks them as set. So 0x3000 gives plastic alone, and 5 without ec3
// gives plastic with limits. The section and all three outputs must be given.
void Effective_Steel_Checks(const Frame_Section* s, int ec3, int* plastic, int* elastic,
                            int* limits) {
    const int o = s->steel_checks;
    int p = 0, e = 0, l = 0;
    if (!ec3)
        p = o & 1, e = o >> 1 & 1, l = o >> 2 & 1;
    else if (o >> 12 & 1)
        p = o >> 13 & 1, e = o >> 14 & 1, l = o >> 15 & 1;
    else
        p = 1, e = 0, l = 1; // older data: the EC3 checks as a new beam has them
    // A refused plastic check turns into an elastic one and is not dropped, so the member keeps a
    // section check. The defaults for older data pass through here too: source 3 ends up elastic
    // without limits.
    if (p && !Stays_Plastic(s)) p = 0, e = 1;
    if (!Limits_Hold(s)) l = 0;
    *plastic = p, *elastic = e, *limits = l;
}

// Here the row, not the member number, steers the table: row 0 writes the head and goes on to
// print its member as well, later rows print just the member, and a negative row closes. A caller
// therefore starts with the first member itself and needs no separate call for the head.
void Print_Frame_Hinges(FILE* f, int row, int number, const char* name, const Frame_Section* s,
                        int start_node, int end_node, double length) {
    if (!f) return;
    if (row < 0) {
        // Closing without a head, or closing twice, writes nothing.
        if (hinge_head_open) std::fputs("#END_OF_TEXT\n", f);
        hinge_head_open = false;
        return;
    }
    if (row == 0) {
        // The table's own picture of the hinges and eccentricities: the plate's hinge picture
        // GELENKE.OCM shares its name but for the case, which the font folder may not tell.
        std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 14.0 1.0 0\n27 0.2 0.4 %FONT%\\GelenkeDUMA.OCM\n0\n", f);
        std::fprintf(f, "#SHOWTABLE\n 1 0 6\n Stabverzeichnis\n  \n");
        std::fprintf(f, " Die Ausmitten verstehen sich als Abst\x84nde von den Knoten und legen fest, welcher Bereich des Stabes bemessen bzw. nachgewiesen werden soll. Ausmitten\n");
        std::fprintf(f, " d\x81rfen nicht mit starren Exzentrizit\x84ten verwechselt werden. In der Spalte Druckausfall ist der prozentuale Ausnutzungsgrad f\x81r eine aufnehmbare Druckkraft\n");
        std::fprintf(f, " angegeben. Ein Strich (-) zeigt an, dass f\x81r den Stab kein Druckausfall vorgesehen ist. In der Spalte Bettung ist die Bettungskonstante Cb f\x81r die elastisch\n");
        std::fprintf(f, " gebetteten Tr\x84ger angegeben. Ein Stern (*) zeigt den Ausfall der Bettungsfedern bei Zug an. bu ist die Aufstandsbreite des Querschnittes zur Ermittlung der \n");
        std::fprintf(f, " Sohlpressungen. Beachte: Angaben zu Zugfeder- und Druckstabausfall sind nur im Falle einer nichtlinearen Berechnung relevant.\n");
        std::fprintf(f, " 2 1 -1 -1 7\n 6.7 20.7 30.7 41.0 56.5 66.5 88.5\n");
        std::fprintf(f, "  Stab      Knoten       L\x84nge    Gelenke   Ausmitten am    Druck-    Bettung       bu     Bezeichnung\n");
        std::fprintf(f, "         Anfang  Ende                       Anfang  Ende   ausfall\n");
        // The doubled percent sign prints as one because this text is a format string; the %FONT%
        // of the picture line goes through fputs and reaches the file unchanged.
        std::fprintf(f, "    -       -     -       -          -         m      m       %%         kN/m\xFA       m         -\n");
        hinge_head_open = true;
    }
    if (!s) return;
    static const char* const hinges[4] = {"    -    ", "  links  ", "  rechts ", "  beids. "};
    // The literal is split before b, which would otherwise be read as a hex digit of the escape.
    std::fprintf(f, " \xCE" "b%5d\xCEr", number);
    std::fprintf(f, "  %5d %5d   %8.3f  ", start_node, end_node, length);
    // The range test guards the table; an unknown hinge code prints question marks and keeps the
    // column width.
    std::fputs(s->hinges >= 0 && s->hinges < 4 ? hinges[s->hinges] : "  ?????? ", f);
    std::fprintf(f, "  %6.3f %6.3f ", s->ecc_start, s->ecc_end);
    if (s->compression_failure)
        std::fprintf(f, "   %5.2f ", s->utilisation);
    else
        std::fputs("     -   ", f);
    // The bearing width is printed just with a bedding above zero; otherwise both columns show
    // dashes. The star or the two blanks after the value keep the width column aligned.
    if (s->bedding > 0)
        std::fprintf(f, "  %11.1f%s %6.3f ", s->bedding, s->tension_failure ? "* " : "  ",
                     s->bearing_width);
    else
        std::fputs("         -        -    ", f);
    std::fprintf(f, "  %s\n", Trim_Blanks(name ? name : ""));
}

// Kinds other than these five write nothing, not even a head.
void Print_Frame_Member_List(FILE* f, int check, int member, const Frame_Section* s, int kind,
                             const int* switches) {
    if (!f) return;
    if (kind >= 11 && kind <= 13)
        Din_List(f, check, member, s);
    else if (kind == 211 || kind == 212)
        Ec3_List(f, check, member, s, kind, switches);
}

// Serves three families: two timber writers, each with its own set of kinds, and the plain stress
// table below for what remains from kind 21 up.
void Print_Stress_Switch_Member_List(FILE* f, int check, int member, const Frame_Section* s,
                                     int kind, const int* switches) {
    if (!f) return;
    const double length = Get_Frame_Member_Lengths().member;
    Frame_Section* section = const_cast<Frame_Section*>(s);
    // Turns the member number into the calls both timber writers take, generic so that one body
    // serves either. Closing passes -1 for whatever negative number came in, and a positive member
    // without a section is skipped.
    auto timber = [&](auto writer) {
        if (member == 0)
            writer(f, kind, check, 0, 0, nullptr, switches);
        else if (member < 0)
            writer(f, kind, 0, -1, 0, nullptr, switches);
        else if (s)
            writer(f, kind, check, member, length, section, switches);
    };
    // The timber kinds have to be taken out first: -124 and -224 would fail the lower bound below,
    // and the positive ones would pass it and get the wrong table.
    if ((kind >= 121 && kind <= 125) || kind == -124) return timber(Print_Timber_Din_Member_Lists);
    if (kind == 221 || kind == 222 || kind == 224 || kind == -224 || kind == 225)
        return timber(Print_Timber_Ec5_Member_Lists);
    if (kind < 21) return;
    if (member == 0) {
        std::fputs("#SHOWTABLE\n 0 1 1\n", f);
        Heading(f, check);
        std::fputs(" Ist in der letzten Spalte ein Wert f\x81r \xD0 angegeben, so wird dieses \xD0 beim Normalspannungsnachweis verwendet\n"
                   " 2 0 -1 -1 2\n 6.0 25.5\n"
                   " Stab   Normal-   Schub-      \xD0\n"
                   "   -    spannung spannung     -\n",
                   f);
        return;
    }
    if (member < 0) {
        End_Of_Text(f);
        return;
    }
    if (!s) return;
    // Bits 0 and 1 fill the two stress columns. Bit 2 prints the factor, but just for kinds below
    // 24: value 5 with kind 22 and factor 0.85 gives ja, nein, 0.85, with kind 24 a dash in the
    // last place.
    const int c = s->din88_checks;
    std::fprintf(f, "%5d    ", member);
    std::fputs(Yes_No(c & 1, "  ja    ", " nein   "), f);
    std::fputs(Yes_No(c >> 1 & 1, "   ja   ", "  nein  "), f);
    if ((c >> 2 & 1) && kind < 24)
        std::fprintf(f, "   %5.2f", s->din88_omega);
    else
        std::fputs("     -", f);
    std::fputs("\n", f);
}

// Lists bare member numbers, 16 to a line. The section is not looked at, so a member without one
// is still listed.
void Print_Frame_Member_List_3(FILE* f, int check, int member, const Frame_Section*, int kind,
                               const int*) {
    if (!f || (kind != 998 && kind != 999)) return;
    if (member == 0) {
        std::fputs("#SHOWTABLE\n 0 1 0\n", f);
        Heading(f, check);
        std::fputs(" 0 1 -1 -1 0\n Stabnummern ...\n", f);
        numbers_in_line = 0;
        return;
    }
    if (member < 0) {
        // A full line has already been ended by the row call. After 16 members nothing is added
        // here, after 18 the two numbers of the second line still need their line end.
        if (numbers_in_line % 16 != 0) std::fputs("\n", f);
        numbers_in_line = 0;
        End_Of_Text(f);
        return;
    }
    std::fprintf(f, " %5d", member);
    if (++numbers_in_line % 16 == 0) std::fputs("\n", f);
}

// The order of the tests matters: 211, 212, 998 and 999 are also above 21 and would fall into the
// stress table if that test came first. Kinds 14 to 20 and those below 11, apart from -124 and
// -224, write nothing. A null file is left to the printers, which each return at once.
void Print_Frame_Check_Member_List(FILE* f, int check, int member, const Frame_Section* s,
                                   int kind, const int* switches) {
    if ((kind >= 11 && kind <= 13) || kind == 211 || kind == 212)
        Print_Frame_Member_List(f, check, member, s, kind, switches);
    else if (kind == 998 || kind == 999)
        Print_Frame_Member_List_3(f, check, member, s, kind, switches);
    else if (kind >= 21 || kind == -124 || kind == -224)
        Print_Stress_Switch_Member_List(f, check, member, s, kind, switches);
}
