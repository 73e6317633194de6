/*
 * Turns a numeric design-code id into German text, either a one-line designation or the list of
 * standards to cite. Both paths read the mode and edition switches anew on each call, so one id
 * can give different texts over time. Texts are built as temporary strings and then copied into
 * static buffers, and the caller receives pointers into these. A result must therefore be used or
 * copied before the next call of the same kind. Umlauts are written as code page 850 bytes, not as
 * UTF-8.
 */
#include "vemoextr/annex/nadcode.h"

#include "vemoextr/annex/nadmode.h"
#include "vemoextr/annex/nadreg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Designations without the edition switches: long, long with date, short, short with date.
struct Designation {
    // The search key of name_of; rows may stand in any order, as the search compares ids one by
    // one and takes the first match.
    int id;
    const char* long_form;
    const char* long_dated;
    const char* short_form;
    const char* short_dated;
};

// Ids whose text depends on a switch are not listed here, since name_of handles them before it
// searches. A literal is split after an escape such as \x81 when the next letter is a hex digit:
// in "br\x81" "cken" the c would otherwise be read as part of the escape. \x99 before N needs no
// split. A new row must follow the same rule.
const Designation kDesignations[] = {
    {0, "DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)"},
    {3, "\x99NORM B 4700", "\x99NORM B 4700 (6.01)", "\x99N B 4700", "\x99N B 4700 (6.01)"}, // ÖNORM
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EN 1992-1-1 (EC 2, Hochbau, 1.11)", "EC 2", "EC 2 (1.11)"},
    {8, "DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)"},
    {9, "DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)"},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EN 1992-1-2 (EC 2, Brandfall, 12.10)", "EC 2-1-2",
     "EC 2-1-2 (12.10)"},
    {11, "EN 1990 (EC 0)", "EN 1990 (EC 0, 12.10)", "EC 0", "EC 0 (12.10)"},
    {16, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {21, "EN 1992-2 (EC 2, Betonbr\x81" "cken)", "EN 1992-2 (EC 2, Betonbr\x81" "cken, 12.10)",
     "EC 2-2", "EC 2-2 (12.10)"}, // Betonbrücken
    {22, "EN 1996-1-1 (EC 6)", "EN 1996-1-1 (EC 6, 2.13)", "EC 6", "EC 6 (2.13)"},
    {23, "EN 1991 (EC 1)", "EN 1991 (EC 1, 12.10)", "EC 1", "EC 1 (12.10)"},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)",
     "EC 3-1-5", "EC 3-1-5 (10.19)"},
    {25, "DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)"},
    {26, "EN 1993-1-9 (EC 3, Erm\x81" "dung)", "EN 1993-1-9 (EC 3, Erm\x81" "dung, 12.10)",
     "EC 3-1-9", "EC 3-1-9 (12.10)"}, // Ermüdung
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EN 1993-6 (EC 3, Kranbahnen, 12.10)", "EC 3-6",
     "EC 3-6 (12.10)"},
    {29, "EN 1999-1-1 (EC 9)", "EN 1999-1-1 (EC 9, 3.14)", "EC 9-1-1", "EC 9-1-1 (3.14)"},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EN 1993-1-2 (EC 3, Brandfall, 12.10)", "EC 3-1-2",
     "EC 3-1-2 (12.10)"},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EN 1991-1-2 (EC 1, Brandfall, 12.10)", "EC 1-1-2",
     "EC 1-1-2 (12.10)"},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)",
     "prEC 3-1-14", "prEC 3-1-14 (9.23)"},
    {34, "EN 1992-4 (EC 2, Verankerungen)", "EN 1992-4 (EC 2, Verankerungen, 4.19)", "EC 2-4",
     "EC 2-4 (4.19)"},
};

// Holds 63 characters and the terminator; a longer designation would be cut.
char designation[64];

// The DIN technical reports 101 to 104: ids 5, 2, 6, 7.
int report_number(int id) {
    // The ids do not run in the order of the reports (5 is 101, but 2 is 102), so each pair is
    // listed. The 0 for other ids lets name_of use the result directly as a condition.
    switch (id) {
    case 2: return 102;
    case 5: return 101;
    case 6: return 103;
    case 7: return 104;
    default: return 0;
    }
}

std::string name_of(int id, bool dated, bool short_form) {
    // Any nonzero mode selects the earlier editions. In this function it affects only id 1 and the
    // technical reports, and only when the date is wanted.
    bool earlier = Get_NAD_Mode() != 0;
    if (id == 1) {
        // The undated name is the same in both modes and both lengths. With a date, the short form
        // matters only for the earlier edition, where it drops the mention of the corrigendum.
        if (!dated) return "DIN 1045-1";
        if (!earlier) return "DIN 1045-1 (8.08)";
        return short_form ? "DIN 1045-1 (7.01)" : "DIN 1045-1 (7.01) mit Ber.2 (6.05)";
    }
    // Id 6, short and dated, gives "DIN-Fb 103 (3.09)" in mode 0 and "DIN-Fb 103 (3.03)" in any
    // other mode.
    if (int report = report_number(id)) {
        std::string n = (short_form ? "DIN-Fb " : "DIN-Fachbericht ") + std::to_string(report);
        return dated ? n + (earlier ? " (3.03)" : " (3.09)") : n;
    }
    if (id == 12 || id == 13) {
        // The EC3 switch, not the mode, picks the date here. Id 13 with the switch set gives "EC
        // 3-1-8 (04.25)" in short form; without a date the switch has no effect.
        const char* date = Get_EC3_2025_Flag() ? "04.25" : "12.10";
        const char* part = id == 12 ? "1-1" : "1-8";
        std::string field = id == 12 ? "Hochbau" : "Anschl\x81sse"; // Anschlüsse
        if (short_form)
            return std::string("EC 3-") + part + (dated ? std::string(" (") + date + ")" : "");
        // The date goes inside the existing brackets, after the field: id 12 gives "EN 1993-1-1
        // (EC 3, Hochbau, 12.10)" when dated and "EN 1993-1-1 (EC 3, Hochbau)" when not.
        return std::string("EN 1993-") + part + " (EC 3, " + field +
               (dated ? std::string(", ") + date : "") + ")";
    }
    for (const Designation& d : kDesignations)
        if (d.id == id)
            return short_form ? (dated ? d.short_dated : d.short_form)
                              : (dated ? d.long_dated : d.long_form);
    // An id without a designation ends here with an empty text, never a null pointer, so callers
    // can print the result unconditionally.
    return "";
}

// A Eurocode's national-annex line: "<designation>/NA, Nationaler Anhang zur <designation>,
// Ausgabe <edition>".
std::string na_line(const char* standard, const char* edition) {
    return std::string(standard) + "/NA, Nationaler Anhang zur " + standard + ", Ausgabe " + edition;
}

struct Citation {
    // Printed first and in this order. An entry that starts with two blanks continues the one
    // above it, so the two must stay together.
    std::vector<std::string> lines;    // for every set
    // Kept apart because citation_of does not know the set; the caller appends these after the
    // general lines.
    std::vector<std::string> germany;  // added for "Deutschland"
};

// Builds the usual Eurocode pattern: title, optional part, German version and, for Germany, the
// annex. A null part drops its line, and a null annex edition leaves the German list empty. Id 4
// has a part and gives three lines plus one for Germany; id 11 has none and gives two plus one.
Citation eurocode(const char* standard, const char* title, const char* part, const char* version,
                  const char* na_edition) {
    Citation c;
    c.lines.push_back(std::string(standard) + ", " + title);
    if (part) c.lines.push_back(std::string("  ") + part);
    c.lines.push_back(std::string("  Deutsche Fassung ") + version);
    if (na_edition) c.germany.push_back(na_line(standard, na_edition));
    return c;
}

// Each case returns a freshly built value, so callers may extend it. The inner braces are the
// general lines and the second pair the German ones; an empty second pair means that every set
// gets the same citation.
Citation citation_of(int id) {
    bool earlier = Get_NAD_Mode() != 0;
    bool edition_2025 = Get_EC3_2025_Flag() != 0;
    // Title shared by ids 12 and 13, which differ in the part line that follows it.
    const char* steel = "Eurocode 3: Bemessung und Konstruktion von Stahlbauten -";
    switch (id) {
    case 0:
        return {{"DIN 1045 Beton und Stahlbeton, Bemessung und Ausf\x81hrung,", // Ausführung
                 "  Ausgabe Juli 1988",
                 "Erl\x84uterungen zu DIN 1045, DAfStb-Heft 400, 1989"}, // Erläuterungen
                {}};
    case 1: {
        // The title is common to both editions. Mode 0 adds the 2008 edition and the 2010
        // commentary, three lines in all; another mode gives four, since the corrigendum to the
        // commentary has a line of its own.
        std::string first = "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: "
                            "Bemessung und Konstruktion,";
        std::string comment = "Erl\x84uterungen zu DIN 1045-1, Heft 525 des Deutschen "
                              "Ausschusses f\x81r Stahlbeton, ";
        if (!earlier) return {{first, "  Ausgabe August 2008", comment + "2010"}, {}};
        return {{first, "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
                 comment + "2003", "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
                {}};
    }
    case 2: return {{"DIN-Fachbericht 102 Betonbr\x81" "cken, Ausgabe M\x84rz 2009"}, {}};
    case 3:
        return {{"\x99NORM B 4700 Stahlbetontragwerke, EUROCODE-nahe Berechnung, Bemessung",
                 "  und konstruktive Durchbildung, Ausgabe 2001-06-01"},
                {}};
    case 4:
        return eurocode("EN 1992-1-1",
                        "Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
                        "Spannbetonbauteilen -",
                        "Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\x81r den Hochbau;",
                        "EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", "April 2013");
    case 5: return {{"DIN-Fachbericht 101 Einwirkungen auf Br\x81" "cken, Ausgabe M\x84rz 2009"}, {}};
    case 8:
        return {{"DIN 1055-100 Einwirkungen auf Tragwerke, Teil 100: Grundlagen der",
                 "  Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe M\x84rz 2001"},
                {}};
    case 9:
        return {{"DIN 1053-100 Mauerwerk, Teil 100: Berechnung auf der Grundlage des",
                 "  semiprobabilistischen Sicherheitskonzepts, Ausgabe September 2007"},
                {}};
    case 10:
        // The fire switch replaces the whole citation by the prestandard. Its annex line does not
        // follow the pattern of na_line, so it is spelled out, but it still sits in the German
        // list and stays hidden for other sets.
        if (Get_ENV_Fire_Flag())
            return {{"ENV 1992-1-2, Eurocode 2: Planung von Stahlbeton- und Spannbetontragwerken -",
                     "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\x81r den Brandfall (Vornorm);",
                     "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997"},
                    {"ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, "
                     "2000"}};
        return eurocode("EN 1992-1-2",
                        "Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
                        "Spannbetontragwerken -",
                        "Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\x81r den Brandfall;",
                        "EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", "Dezember 2010");
    case 11:
        return eurocode("EN 1990", "Eurocode: Grundlagen der Tragwerksplanung;", nullptr,
                        "EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
                        "Dezember 2010");
    case 12: {
        Citation c = eurocode(
            "EN 1993-1-1", steel,
            "Teil 1-1: Allgemeine Bemessungsregeln und Regeln f\x81r den Hochbau;",
            edition_2025 ? "EN 1993-1-1:2022, Ausgabe April 2025"
                         : "EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
            "Oktober 2022");
        // The amendment goes with the 2005 version only. It is a general line, so other sets cite
        // it too. For "Deutschland" this makes five lines without the 2025 switch and four with
        // it.
        if (!edition_2025)
            c.lines.push_back("  EN 1993-1-1/A1, Erg\x84nzungen zur EN 1993-1-1, Ausgabe Juli 2014");
        return c;
    }
    case 13:
        // The switch changes the version line alone, so the number of lines stays at three plus
        // the German annex.
        return eurocode("EN 1993-1-8", steel, "Teil 1-8: Bemessung von Anschl\x81ssen;",
                        edition_2025 ? "EN 1993-1-8:2024, Ausgabe April 2025"
                                     : "EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
                        "November 2020");
    case 14: return {{"DIN 4085 Baugrund - Berechnung des Erddrucks, Ausgabe August 2017"}, {}};
    case 15:
        return {{"DIN 1054 Baugrund - Sicherheitsnachweise im Erd- und Grundbau, Ausgabe April 2021"},
                {}};
    case 16:
        // Four lines result from five strings and more: literals with no comma between them join,
        // so the "Ausgabe" after "Plattenbeulen, " belongs to the same line. A comma added or lost
        // there changes the line count. Id 25 cites only the first of these standards.
        return {{"DIN 18800-1 Stahlbauten, Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
                 "DIN 18800-2 Stahlbauten, Teil 2: Stabilit\x84tsf\x84lle, Knicken von St\x84" "ben",
                 "  und Stabwerken, Ausgabe November 2008",
                 "DIN 18800-3 Stahlbauten, Teil 3: Stabilit\x84tsf\x84lle, Plattenbeulen, "
                 "Ausgabe November 2008"},
                {}};
    case 17:
        return {{"DIN 1052 Teil 1 Holzbauwerke, Berechnung und Ausf\x81hrung, Ausgabe April 1988",
                 "DIN 1052-1/A 1 Holzbauwerke, \x8Enderung A1, Ausgabe Oktober 1996"}, // Änderung
                {}};
    case 18:
        return {{"DIN 1052 Entwurf, Berechnung und Bemessung von Holzbauwerken -",
                 "  Allgemeine Bemessungsregeln und Bemessungsregeln f\x81r den Hochbau, Ausgabe "
                 "Dezember 2008"},
                {}};
    case 19: {
        Citation c = eurocode(
            "EN 1995-1-1", "Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
            "Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f\x81r den Hochbau;",
            "EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", "Dezember 2010");
        // Added behind the annex line that eurocode has already stored. The three general and
        // three German lines make six, the longest citation in this switch and thus the room a
        // caller's array needs at least.
        c.germany.push_back("DIN 1052-10 Herstellung und Ausf\x81hrung von Holzbauwerken -");
        c.germany.push_back("  Teil 10: Erg\x84nzende Bestimmungen, Ausgabe Mai 2012");
        return c;
    }
    case 20:
        return eurocode("EN 1995-1-2", "Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
                        "Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f\x81r den Brandfall;",
                        "EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", "Dezember 2010");
    case 21:
        return eurocode("EN 1992-2",
                        "Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
                        "Spannbetontragwerken -",
                        "Teil 2: Betonbr\x81" "cken - Bemessungs- und Konstruktionsregeln;",
                        "EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", "April 2013");
    case 22:
        return eurocode("EN 1996-1-1", "Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
                        "Teil 1-1: Allgemeine Regeln f\x81r bewehrtes und unbewehrtes Mauerwerk;",
                        "EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", "Dezember 2019");
    case 23:
        return eurocode("EN 1991", "Eurocode 1: Einwirkungen auf Tragwerke;", nullptr,
                        "EN 1991:2010, Ausgabe Dezember 2010", "Dezember 2010");
    case 24:
        // The part is already in the title, so the part argument is null and only two general
        // lines arise.
        return eurocode("EN 1993-1-5", "Eurocode 3, Teil 1-5: Plattenf\x94rmige Bauteile;", nullptr,
                        "EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
                        "Dezember 2010"); // Plattenförmige
    case 25:
        return {{"DIN 18800-1 Stahlbauten, Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"},
                {}};
    case 26:
        return eurocode("EN 1993-1-9", "Eurocode 3, Teil 1-9: Erm\x81" "dung;", nullptr,
                        "EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010", "Dezember 2010");
    case 27:
        return eurocode("EN 1993-6", "Eurocode 3, Teil 6: Kranbahnen;", nullptr,
                        "EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", "Dezember 2010");
    case 28:
        return eurocode("EN 1991-3", "Eurocode 1: Einwirkungen auf Tragwerke -",
                        "Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
                        "EN 1991-3:2006, Ausgabe Dezember 2010", "Dezember 2010");
    case 29: {
        Citation c = eurocode(
            "EN 1999-1-1", "Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
            "Teil 1-1: Allgemeine Bemessungsregeln;",
            "EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe M\x84rz 2014", "Mai 2013");
        // Continues the annex line stored by eurocode, so it has to come directly after it.
        c.germany.push_back("  EN 1999-1-1/NA/A1:2014 + A2:2015 + A3:2015, \x8Enderungen zum "
                            "Nationalen Anhang");
        return c;
    }
    case 30:
        return {{"DAfStb-Richtlinie Betonbau beim Umgang mit wassergef\x84hrdenden Stoffen,",
                 "  Ausgabe Dezember 2017"},
                {}};
    case 31:
        return eurocode("EN 1993-1-2", "Eurocode 3, Teil 1-2: Tragwerksbemessung f\x81r den Brandfall;",
                        nullptr, "EN 1993-1-2:2005 + AC:2009, Ausgabe Dezember 2010",
                        "Dezember 2010");
    case 32:
        return eurocode("EN 1991-1-2",
                        "Eurocode 1, Teil 1-2: Brandeinwirkungen auf Tragwerke;", nullptr,
                        "EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember 2010", "September 2015");
    case 33:
        // Written out because eurocode would put "Deutsche Fassung" before the version, while this
        // draft is cited as German and English.
        return {{"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                 "  Teil 1-14: Bemessung mit Hilfe der Finite-Elemente-Methode;",
                 "  Deutsche und Englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
                {}};
    case 34:
        return eurocode("EN 1992-4",
                        "Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und "
                        "Spannbetontragwerken -",
                        "Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
                        "EN 1992-4:2018, Ausgabe April 2019", "April 2019");
    case 35:
        // No German line is given, so the citation is the same for every set. The splits after
        // \xE1 and \x94 are needed because e and f are hex digits.
        return {{"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
                 "  Teil 1-13: Tr\x84ger mit gro\xE1" "en Steg\x94" "ffnungen;", // Träger mit großen Stegöffnungen
                 "  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025"},
                {}};
    // Two empty lists, which the caller turns into a count of 0; negative ids end here as well.
    default: return {};
    }
}

// Ten lines of 109 characters plus terminator. The pointers handed out go straight into these
// rows, so the next call changes the text behind them.
char citation_lines[10][110];

} // namespace

const char* Get_Design_Code_Name(int id, int with_date, int short_form) {
    // The copy is needed because the string from name_of is destroyed at the end of this
    // statement. The "%s" keeps the text from being read as a format.
    std::snprintf(designation, sizeof designation, "%s",
                  name_of(id, with_date != 0, short_form != 0).c_str());
    return designation;
}

int Get_Cited_Standards_Of_Set(int id, const char* set_name, const char* lines[]) {
    // Done before the null test, so even a call without an array wipes the lines of the previous
    // one.
    std::memset(citation_lines, 0, sizeof citation_lines);
    if (!lines) return 0;
    // The row was just cleared, so the caller gets one valid empty line. An id up to 35 without a
    // case behaves differently: the answer is 0 and the array is left untouched.
    if (id > 35) {
        lines[0] = citation_lines[0];
        return 1;
    }
    Citation c = citation_of(id);
    // The comparison is exact, including case. A null name counts as a set other than
    // "Deutschland" and gets the general lines only.
    if (set_name && std::strcmp(set_name, "Deutschland") == 0)
        c.lines.insert(c.lines.end(), c.germany.begin(), c.germany.end());
    int n = 0;
    for (const std::string& line : c.lines) {
        // Guards the ten rows of the buffer. The size of the caller's array is not known here, so
        // it must suit the longest citation.
        if (n >= 10) break;
        // A line longer than 109 characters is cut and still terminated.
        std::snprintf(citation_lines[n], sizeof citation_lines[n], "%s", line.c_str());
        lines[n] = citation_lines[n];
        n++;
    }
    return n;
}

int Get_Cited_Standards(int id, const char* lines[]) {
    // Looks the name up at each call, so a change of the active set shows in the next citation.
    return Get_Cited_Standards_Of_Set(id, Get_Active_NAD_Name(), lines);
}
