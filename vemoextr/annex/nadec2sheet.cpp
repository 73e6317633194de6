/*
 * Builds the on-screen sheet of the EN 1992 parameters in a view area, as up to three sections
 * that open and close. NAD_EC2_Sheet selects the parameter groups, stores the area, the record and
 * the edit flag in file-level variables and then runs the sections, so one sheet is filled at a
 * time and the helpers work only after that set-up. Layout is a running y: a block draws at the y
 * it gets and answers the y where the next one starts. Entries receive addresses of record
 * members, so the sheet and the record share the same numbers.
 */
#include "vemoextr/annex/nadec2sheet.h"

#include "vemoextr/annex/nadgroups.h"
#include "vemoextr/annex/nadreg.h" // NAD_Data_Path
#include "vemoextr/dialog/textinput.h" // Text_Pixel_Width_in_Font
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

#include <initializer_list>
#include <string>

// Indexed by section: 0 buildings, 1 fire, 2 bridges; nonzero means open. The title bars get the
// address of these entries, but section() reads them only while the sheet is filled, so a changed
// value alters the layout at the next call of NAD_EC2_Sheet.
int NAD_EC2_Open[3] = {1, 0, 1};

namespace {

// Fonts: headings, symbols and numbers, explanations and subscripts.
constexpr int kHeading = 0x11000;
constexpr int kSymbol = 0x1000;
constexpr int kText = 0x1002;

// Letters of the list fonts.
#define GAMMA "\xC0"
// Macros rather than constants, so that they join neighbouring literals, as in DELTA "c". The
// joint also ends the hex escape: written as one literal, the c would be read as a further hex
// digit.
#define ALPHA "\xE0"
#define NU "\xC7"
#define MU "\xC6"
#define LAMBDA "\xC5"
#define RHO "\xCB"
#define THETA "\xB0"
#define BETA "\xBB"
#define DELTA "\xA3"
#define ETA "\xC1"

// Set after the first lookup; the colour numbers are then kept for all later sheets and rows.
int colours_known = 0;
int colour_a = 0, colour_b = 0, colour_c = 0, black = 0;
// These three are passed by address as enable flags, so they are variables. NAD_EC2_Sheet sets
// editable for each sheet; nothing here writes to never (0, shown but locked) or enabled (1,
// usable even in a read-only sheet).
int editable = 0;
int never = 0;
int enabled = 1;

int A = -1; // the area being filled

// Valid only after Select_EC2_Parameter_Groups has run, which NAD_EC2_Sheet does before it draws
// anything.
bool g(int group) {
    return EC2_Parameter_Group[group] != 0;
}

// Called by the sheet and again by Add_EC2_Sheet_Row, which has external linkage and may therefore
// run before any sheet has been filled.
void take_colours() {
    if (colours_known) return;
    colour_a = Nearest_RGB_Color(234, 255, 251);
    colour_b = Nearest_RGB_Color(205, 254, 244);
    colour_c = Nearest_RGB_Color(130, 130, 130);
    black = Nearest_RGB_Color(0, 0, 0);
    colours_known = 1;
}

// Null and empty strings add no entry, so callers can pass an absent chapter, subscript or second
// line straight through.
void text(int x, int y, const char* t, int font = kText) {
    if (t && *t) Add_Text_to_View_Area(A, x, y, t, font, black, 0);
}

// A letter in the symbol font with its subscript (led by blanks) two units lower.
void symbol(int x, int y, const char* letter, const char* sub = nullptr, int sub_x = -1) {
    // Without sub_x both strings start at the same x and the blanks push the subscript past the
    // letter: ALPHA with "   cc" puts both at 67. With sub_x the subscript is placed directly, as
    // for GAMMA at 97 and "c" at 105.
    text(x, y, letter, kSymbol);
    if (sub) text(sub_x < 0 ? x : sub_x, y + 2, sub, kText);
}

// Passes the address of the record's member, not its number. With the default flag the entry
// follows the edit mode of the sheet; a caller that wants a locked value passes &never.
void field(int x, int y, double* value, const char* format, int* active = &editable) {
    Add_Float_to_View_Area(A, x, y, value, format, kSymbol, black, active);
}

// A frame with chapter and explanation lines (one on y; two at y - 5, y + 6; three at y - 5,
// y + 6, y + 16). Answers y + h.
int row(int y, int h, const char* chapter, std::initializer_list<const char*> lines = {}) {
    // The frame runs from y - 5 to y + h and the next row's frame starts at y + h - 5, so stacked
    // rows overlap by five units and leave no gap between them.
    Add_EC2_Sheet_Row(A, y, h, chapter, nullptr, nullptr, kSymbol);
    static const int two[2] = {-5, 6}, three[3] = {-5, 6, 16};
    int i = 0, n = int(lines.size());
    for (const char* line : lines) {
        // The offset depends on the number of lines, so a second line also moves the first one up
        // by five. The clamp keeps the index inside the table: a fourth line would land on the
        // third.
        int dy = n == 1 ? 0 : n == 2 ? two[i] : three[i < 3 ? i : 2];
        text(206, y + dy, line);
        i++;
    }
    return y + h;
}

// The x values are absolute, the y values are relative to y0, normally the start of the block. A
// picture can thus span several rows and has to be moved by hand when row heights in its block
// change.
void picture(const char* name, int y0, int x1, int y1, int x2, int y2) {
    std::string path = NAD_Data_Path(name);
    Add_Bitmap_to_View_Area(A, path.c_str(), x1, y0 + y1, x2, y0 + y2,
                            Nearest_RGB_Color(255, 255, 255));
}

// The symbol of a choice row ("   k" with "2" at 75): the blanks that placed the letter in a
// narrower font are dropped, the letter stands in the symbol column and its subscript behind it.
// Answers where the symbol ends.
int choice_symbol(int y, const char* letter, const char* sub) {
    std::string bare = letter ? letter : "";
    // For a string of blanks, or an empty one, the search gives npos and everything is erased. In
    // the erase after it npos + 1 wraps to 0, which is valid on the empty string.
    bare.erase(0, bare.find_first_not_of(' '));
    bare.erase(bare.find_last_not_of(' ') + 1);
    text(67, y, bare.c_str(), kSymbol);
    int end = 67 + Text_Pixel_Width_in_Font(bare.c_str(), kSymbol);
    if (!sub) return end;
    // The subscript keeps its column at 75 unless the letter is wider: a letter 6 wide ends at 73
    // and the subscript stands at 75, one 12 wide ends at 79 and the subscript follows there.
    int x = end > 75 ? end : 75;
    text(x, y + 2, sub, kText);
    return x + Text_Pixel_Width_in_Font(sub, kText);
}

// A value-or-formula row on the lines y and y + 18. Answers the switch shown (1 or 2).
struct Choice {
    // 1 selects the fixed value; choice_row treats every other number as the formula. Several rows
    // may point to the same switch and then change together.
    int* sw;
    // Enables the two options only. The number field in the same row uses the default flag of
    // field(), so a row can have a locked choice and an editable value.
    int* choice_enable;
    const char* letter; // led by blanks, at 55
    const char* sub;    // at (75, y + 2)
    // One member serves both forms: the value itself under switch 1, the factor x of the formula
    // otherwise. Changing the switch here keeps the number but changes its meaning. Null when the
    // caller draws the number itself.
    double* value;
    const char* format_value;
    const char* format_formula;
    // The two x positions differ where something follows the number, such as "/" and gamma, and
    // needs the room to its right.
    int x_value = 136;
    int x_formula = 136;
    bool short_text = false; // "= Funkt. von x" at 99, else "= Funktion von x" at 87
};

int choice_row(int y, const Choice& c) {
    // Both options share one switch, with 1 and 2 as their values. Their own text is just blanks,
    // because the symbol and the wording beside them depend on the current choice and are added
    // separately.
    Add_Alternativ_Text_to_View_Area(A, 55, y, "    ", kSymbol, black, 1, c.sw, c.choice_enable);
    Add_Alternativ_Text_to_View_Area(A, 55, y + 18, "    ", kSymbol, black, 2, c.sw,
                                     c.choice_enable);
    int end = choice_symbol(y, c.letter, c.sub);
    if (*c.sw == 1) {
        text(67, y + 18, "x", kSymbol);
        if (c.value) field(c.x_value, y, c.value, c.format_value);
        text(82, y + 18, "(Funktion wird ignoriert)");
        return 1;
    }
    text(55, y + 18, "   mit x =", kSymbol);
    // In the text font: the symbol font's cells would run into the explanation column.
    int x = c.short_text ? 99 : 87;
    // Keeps at least four units between the symbol and the text. A subscript ending at 80 leaves
    // the text at its normal 87; one ending at 90 moves it to 94.
    if (x < end + 4) x = end + 4;
    text(x, y, c.short_text ? "= Funkt. von x" : "= Funktion von x");
    if (c.value) field(c.x_formula, y + 18, c.value, c.format_formula);
    return 2;
}

// The bridge form of the minimum-reinforcement rows: no value field, "s. NA-DE" for the formula.
void bridge_minimum(int y, int* sw, const char* letter, const char* sub, double* value) {
    // Unlike in choice_row the symbol moves with the choice: it stands on the first line for the
    // value and on the second for the formula. The stored number cannot be edited while the
    // formula is chosen, as no field is added then.
    Add_Alternativ_Text_to_View_Area(A, 55, y, "    ", kSymbol, black, 1, sw, &editable);
    Add_Alternativ_Text_to_View_Area(A, 55, y + 18, "    ", kSymbol, black, 2, sw, &editable);
    if (*sw == 1) {
        choice_symbol(y, letter, sub);
        field(136, y, value, "%5.2f");
        text(82, y + 18, "(Funktion wird ignoriert)");
    } else {
        text(105, y, "(Fkt. wird ignoriert)");
        choice_symbol(y + 18, letter, sub);
        text(105, y + 18, "s. NA-DE", kSymbol);
    }
}

// The bar takes &enabled and not the edit flag, so a section can still be opened and closed in a
// read-only sheet.
void title_bar(int y, const char* title, int* open) {
    Add_Rectangle_to_View_Area(A, 4, y, 382, y + 19, colour_b);
    Add_Logical_Text_to_View_Area(A, 26, y + 13, title, kHeading, black, open, &enabled);
}

// An empty strip of 11 and the heading row of 30 give the 41 units after which the first block
// starts.
int table_head(int y) {
    Add_EC2_Sheet_Row(A, y, 11, nullptr, nullptr, nullptr, kHeading);
    Add_EC2_Sheet_Row(A, y + 11, 30, "Kapitel", "Parameter", "Erl\x84uterung", kHeading);
    Add_Line_to_View_Area(A, 4, y + 17, 382, y + 17, black);
    return y + 41;
}

// The order is that of the gamma arrays in the record. Literals are split after an umlaut wherever
// the next letter is also a hex digit: in "\x81bergehend" the b and e would become part of the
// escape.
const char* const kSituations[4] = {"st\x84ndig und vor\x81" "bergehend", "Erm\x81" "dung",
                                    "Erdbeben", "au\xE1" "ergew\x94hnlich"};

// 2.4.2.4 of both parts; answers the end of its last frame.
int partial_factors(int y, double* gamma_c, double* gamma_s, bool further, const char* second) {
    y = row(y, 23, "2.4.2.4", {"Teilsicherheitsbeiwerte f\x81r", second});
    row(y, 24, "(1)", {"im Grenzzustand der Tragf\x84higkeit", "Bemessungssituation:"});
    symbol(97, y, GAMMA, "c", 105);
    symbol(156, y, GAMMA, "s", 164);
    Add_Line_to_View_Area(A, 67, y + 7, 186, y + 7, colour_c);
    y += 24;
    for (int s = 0; s < (further ? 4 : 1); s++) {
        row(y, 18, nullptr, {kSituations[s]});
        field(76, y, &gamma_c[s], "%5.2f");
        field(136, y, &gamma_s[s], "%5.2f");
        y += 18;
    }
    return row(y, 7, nullptr);
}

NadEc2Params* W = nullptr; // the record, writable

// ---- EN 1992-1-1 ---------------------------------------------------------------------------

int strength_factors(int y, bool cc, bool ct, const char* p1, const char* p2, double* alpha_cc,
                     double* alpha_ct) {
    // The start is kept because y moves on for the first factor but not for the second. The answer
    // is summed from the start instead: 57 with cc alone, 73 with ct alone, 107 with both.
    int y0 = y;
    y = row(y, 23, "3.1.6", {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    if (cc) {
        row(y, 34, p1, {"Abminderungsbeiwert f\x81r die", "Betondruckfestigkeit"});
        symbol(67, y, ALPHA, "   cc");
        field(136, y, alpha_cc, "%5.2f");
        y += 34;
    }
    if (ct) {
        row(y, 50, p2, {"Abminderungsbeiwert f\x81r die", "Betonzugfestigkeit"});
        symbol(67, y, ALPHA, "   ct");
        field(136, y, alpha_ct, "%5.2f");
    }
    return y0 + 23 + (cc ? 34 : 0) + (ct ? 50 : 0);
}

// Used for lightweight and for plain concrete, whose rows differ in paragraph, subscripts and the
// third explanation line. The height is fixed: 23 + 34 + 38 = 95.
int two_alphas(int y, const char* chapter, const char* p2, const char* sub1, const char* sub2,
               double* a1, double* a2, const char* what) {
    row(y, 23, chapter, {"Bemessungswerte der Betondruck-", "und Betonzugfestigkeit"});
    row(y + 23, 34, "(1)", {"Abminderungsbeiwert f\x81r die", "Betondruckfestigkeit bei", what});
    symbol(67, y + 23, ALPHA, sub1);
    field(136, y + 23, a1, "%5.2f");
    row(y + 57, 38, p2, {"Abminderungsbeiwert f\x81r die", "Betonzugfestigkeit bei", what});
    symbol(67, y + 57, ALPHA, sub2);
    field(136, y + 57, a2, "%5.2f");
    return y + 95;
}

// Has a fixed height, and all rows after the exposure table use offsets from y. Adding or removing
// a class means shifting each of them and the final 385.
int cover(int y) {
    row(y, 24, "4.4.1.2", {"Mindestbetondeckung"});
    int h = y + 24;
    row(h, 24, "(5)", {"Mindestbetondeckung in Abh\x84ngig-", "keit von der Expositionsklasse [cm]"});
    text(59, h, "Exp.", kSymbol);
    symbol(94, h, "C", "min,dur", 102);
    symbol(150, h, DELTA "c", "dur," GAMMA, 165);
    Add_Line_to_View_Area(A, 59, h + 7, 197, h + 7, colour_c);
    // The reference to the table of the standard is shown in the read-only sheet only, like the
    // one in bending_slenderness.
    if (!editable) {
        text(206, h + 16, "f\x81r die Anforderungsklasse S4");
        text(206, h + 27, "(vgl. Tabelle 4.4N)");
    }
    // Twelve exposure classes of 18 units start at y + 48, so the last ends at y + 264, where the
    // closing strip begins. Name, minimum cover and safety element of a class share the index i.
    for (int i = 0; i < 12; i++) {
        int r = y + 48 + 18 * i;
        Add_EC2_Sheet_Row(A, r, 18, nullptr, nullptr, nullptr, kText);
        Add_Text_to_View_Area(A, 59, r, W->exposure_name[i], 0, black, 0);
        field(94, r, &W->c_min_dur[i], "%5.2f");
        field(150, r, &W->dc_dur_gamma[i], "%5.2f");
    }
    // Paragraph (6) has no rows of its own: its safety element is the right-hand number column of
    // the exposure table, so its label and text are set beside the class rows.
    text(10, y + 78, "(6)", kSymbol);
    text(206, y + 73, "Mindestbetondeckung: additives");
    text(206, y + 84, "Sicherheitselement [cm]");
    row(y + 264, 7, nullptr);
    row(y + 271, 30, "(7)", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
    symbol(67, y + 271, DELTA "c", "     dur,st");
    field(136, y + 271, &W->dc_dur_st, "%5.2f");
    row(y + 301, 30, "(8)", {"Mindestbetondeckung: Beton mit", "zus\x84tzlichem Schutz [cm]"});
    symbol(67, y + 301, DELTA "c", "     dur,add");
    field(136, y + 301, &W->dc_dur_add, "%5.2f");
    row(y + 331, 24, "4.4.1.3", {"Vorhaltema\xE1"});
    row(y + 355, 30, "(1)P", {"Vorhaltema\xE1 f\x81r die", "Betondeckung [cm]"});
    symbol(67, y + 355, DELTA "c", "     dev");
    field(136, y + 355, &W->dc_dev, "%5.2f");
    return y + 385;
}

// The basic block of one symbol and one number. It answers its end, but most callers place it by a
// fixed offset and ignore the answer.
int single(int y, int h, const char* para, const char* letter, const char* sub, double* value,
           const char* format, std::initializer_list<const char*> lines, int x = 136) {
    row(y, h, para, lines);
    symbol(67, y, letter, sub);
    field(x, y, value, format);
    return y + h;
}

// The plain coefficients 1, 3, 5 and 6 come first and the two with a formula, 2 and 4, last, so
// that one picture from y + 109 to y + 179 can stand beside both choices.
int redistribution(int y) {
    row(y, 24, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
    single(y + 24, 22, "(4)", "k", "   1", &W->k1_redistribution, "%5.2f",
           {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
    single(y + 46, 22, nullptr, "k", "   3", &W->k3_redistribution, "%5.2f",
           {"zur Ermittlung des erlaubten", "Umlagerungsverh\x84ltnisses"});
    single(y + 68, 22, nullptr, "k", "   5", &W->k5_redistribution, "%5.2f", {});
    single(y + 90, 24, nullptr, "k", "   6", &W->k6_redistribution, "%5.2f", {});
    row(y + 114, 40, nullptr);
    choice_row(y + 114, {&W->k2_fn, &editable, "   k", "2", &W->k2_redistribution, "%5.2f", "%5.2f"});
    row(y + 154, 50, nullptr);
    choice_row(y + 154, {&W->k4_fn, &editable, "   k", "4", &W->k4_redistribution, "%5.2f", "%5.2f"});
    picture("NAD\\NAD_Func1.bmp", y, 206, 109, 382, 179);
    return y + 204;
}

// Bridges get a reference to the national annex instead of the choice, so the switch and value in
// the record are left alone. The height is 73 either way, and so the rows below do not shift.
int slenderness(int y, bool bridge) {
    row(y, 23, "5.8.3.1", {"Grenzwerte der Schlankheit f\x81r", "Einzeldruckglieder"});
    row(y + 23, 50, "(1)");
    if (bridge) {
        choice_symbol(y + 23, "   " LAMBDA, "lim");
        text(97, y + 23, "s. NA-DE", kSymbol);
    } else {
        choice_row(y + 23, {&W->lambda_lim_fn, &editable, "   " LAMBDA, "lim", &W->lambda_lim,
                            "%5.2f", "%5.2f"});
    }
    picture("NAD\\NAD_Func8.bmp", y, 206, 13, 382, 28);
    return y + 73;
}

// C_Rd,c, v_min with its choice and k1 (the first rows of 6.2.2, buildings and bridges).
int shear_resistance(int y, const char* para, double* c_rd_c, int* nu_min_fn, double* nu_min,
                     double* k1) {
    row(y, 23, para, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
    symbol(67, y, "C", "   Rd,c");
    field(121, y, c_rd_c, "%5.2f");
    symbol(171, y, "/" GAMMA);
    text(186, y + 2, "c");
    row(y + 23, 41, nullptr);
    // The divisor gamma c belongs to the formula only, so it is added just when the row shows
    // switch 2. It goes on the second line, y + 23 + 18, behind the factor, which sits at 121
    // instead of 136 to make room.
    if (choice_row(y + 23, {nu_min_fn, &editable, "   " NU "     ", "min", nu_min, "%5.3f", "%6.4f",
                            136, 121, true}) == 2) {
        symbol(178, y + 41, "/" GAMMA);
        text(193, y + 43, "c");
    }
    // The offsets count from the heading row that both callers place 23 units above y, so the
    // picture really spans y + 13 to y + 33.
    picture("NAD\\NAD_Func2a.bmp", y - 23, 206, 36, 382, 56);
    single(y + 64, 24, nullptr, "k", "   1", k1, "%5.2f", {});
    return y + 88;
}

// Group 30 adds the 88 units of shear_resistance between heading and strength reduction. The total
// is 23 + 88 + 73 = 184 with it and 23 + 73 = 96 without.
int shear(int y) {
    int y0 = y;
    row(y, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    y += 23;
    if (g(30)) y = shear_resistance(y, "(1)", &W->c_rd_c, &W->nu_min_fn, &W->nu_min, &W->k1_shear);
    row(y, 23, "(6)", {"Festigkeitsabminderungsbeiwert", "f\x81r Querkraft"});
    row(y + 23, 50, nullptr);
    choice_row(y + 23, {&W->nu_v_fn, &editable, "   " NU "     ", "V", &W->nu_v, "%5.3f", "%5.3f"});
    picture("NAD\\NAD_Func2b.bmp", y, 206, 7, 382, 39); // beside the choice below "(6)"
    return y0 + (g(30) ? 184 : 96);
}

// A torsion row: the choice of its shear row, shown but never changed; its own value editable.
int torsion(int y, const char* chapter, std::initializer_list<const char*> lines, int* sw,
            const char* sub, double* value, int x_value, const char* picture_name) {
    row(y, 23, chapter, lines);
    row(y + 23, 50, "(4)");
    choice_row(y + 23, {sw, &never, "   " NU "     ", sub, value, "%5.3f", "%5.3f", x_value});
    picture(picture_name, y, 206, 7, 382, 39);
    return y + 73;
}

// nu_l-like rows: switch 1 with " eta 1" behind the value at 121.
void eta_choice(int y, int* sw, int* enable, const char* sub, double* value) {
    // Under switch 1 the number moves left to 121 so that the eta factor fits at 171; the formula
    // form has nothing behind its factor and keeps 136.
    if (choice_row(y, {sw, enable, "   " NU "     ", sub, value, "%5.3f", "%5.3f", 121, 136}) == 1)
        symbol(171, y, " " ETA, "1", 183);
}

int lightweight_shear(int y) {
    row(y, 23, "11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
    row(y + 23, 23, "(1)", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
    symbol(67, y + 23, "C", "   lRd,c");
    field(121, y + 23, &W->c_lrd_c, "%5.2f");
    symbol(171, y + 23, "/" GAMMA);
    text(186, y + 25, "c");
    row(y + 46, 41, nullptr);
    choice_row(y + 46, {&W->nu_l_min_fn, &editable, "   " NU "     ", "l,min", &W->nu_l_min,
                        "%5.3f", "%6.4f", 136, 121, true});
    picture("NAD\\NAD_Func2c.bmp", y, 206, 36, 382, 56);
    single(y + 87, 24, nullptr, "k", "   l1", &W->k_l1, "%5.2f", {});
    row(y + 111, 23, "(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton f\x81r Querkraft"});
    row(y + 134, 50, nullptr);
    eta_choice(y + 134, &W->nu_l_fn, &editable, "l", &W->nu_l);
    picture("NAD\\NAD_Func2d.bmp", y, 206, 118, 382, 150);
    return y + 184;
}

// Shares the switch nu_l_fn with lightweight_shear but has its own number. The choice is locked
// here, so it can be changed on this sheet only where group 14 shows the shear row as well.
int lightweight_torsion(int y) {
    row(y, 23, nullptr, {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton f\x81r Torsion"});
    row(y + 23, 50, nullptr);
    eta_choice(y + 23, &W->nu_l_fn, &never, "l", &W->nu_l_t);
    picture("NAD\\NAD_Func2d.bmp", y, 206, 7, 382, 39);
    return y + 73;
}

int plain_shear(int y, bool bridge) {
    row(y, 23, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
    row(y + 23, 30, "(2)", {"Beiwert f\x81r die Bemessungs-", "spannung"});
    symbol(67, y + 23, "k", "   p");
    if (bridge)
        text(87, y + 23, "s. NA-DE", kSymbol);
    else
        field(121, y + 23, &W->k_p, "%5.2f");
    return y + 53;
}

// 6.2.3 (buildings and bridges).
int struts(int y, const char* para3, double* lower, double* upper, double* alpha_cw, int* nu_1_fn,
           double* nu_1, bool with_picture) {
    row(y, 23, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    row(y + 23, 20, "(2)", {"Grenzen f\x81r die Druckstrebenneigung"});
    row(y + 43, 21, nullptr, {"untere Grenze"});
    text(63, y + 43, "min  cot " THETA); // the text font keeps it clear of the field
    field(142, y + 43, lower, "%5.2f");
    row(y + 64, 30, nullptr, {"obere Grenze"});
    text(63, y + 64, "max cot " THETA);
    field(142, y + 64, upper, "%5.2f");
    row(y + 94, 25, para3, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragf\x84higkeit"});
    single(y + 119, 25, nullptr, ALPHA, "   cw", alpha_cw, "%5.2f",
           {"Beiwert zur Ber\x81" "cksichtigung des", "Spannungszustands im Druckgurt"});
    row(y + 144, 21, nullptr,
        {"Festigkeitsabminderungsbeiwert f\x81r", "unter Querkraft gerissenem Beton"});
    row(y + 165, 50, nullptr);
    choice_row(y + 165, {nu_1_fn, &editable, "   " NU "     ", "1", nu_1, "%5.3f", "%5.3f"});
    if (with_picture) picture("NAD\\NAD_Func7a.bmp", y, 206, 165, 382, 195);
    return y + 215;
}

int lightweight_struts(int y) {
    row(y, 23, "11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
    row(y + 23, 21, "(1)",
        {"Festigkeitsabminderungsbeiwert f\x81r", "unter Querkraft geriss. Leichtbeton"});
    row(y + 44, 50, nullptr);
    eta_choice(y + 44, &W->nu_1l_fn, &editable, "1l", &W->nu_1l);
    picture("NAD\\NAD_Func7b.bmp", y, 206, 44, 382, 74);
    return y + 94;
}

int flanges(int y) {
    row(y, 23, "6.2.4", {"Schubkr\x84" "fte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)"});
    row(y + 20, 21, "(4)", {"Druckstrebenneigung f\x81r Zuggurte"});
    symbol(67, y + 20, "cot " THETA, "fz", 99);
    field(136, y + 20, &W->cot_theta_f_tension, "%5.2f");
    row(y + 41, 21, nullptr, {"Druckstrebenneigung f\x81r Druckgurte"});
    symbol(67, y + 41, "cot " THETA, "fd", 99);
    field(136, y + 41, &W->cot_theta_f_compression, "%5.2f");
    single(y + 62, 30, "(6)", "k", nullptr, &W->k_flange, "%5.2f",
           {"Beiwert f\x81r die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
    return y + 92;
}

// The frame of 117 holds the head and four surface categories: the last row starts at h + 94. The
// three coefficients and the name of a category share one index.
int joints(int y) {
    row(y, 24, "6.2.5", {"Schubkraft\x81" "bertragung in Fugen"});
    int h = y + 24;
    Add_EC2_Sheet_Row(A, h, 117, "(1)", nullptr, nullptr, kSymbol);
    text(206, h, "Rauhigkeitsbeiwerte c, " MU " und " NU);
    text(206, h + 11, "in Abh\x84ngigkeit von der");
    text(206, h + 22, "Oberfl\x84" "chenkategorie");
    text(67, h + 18, "c", kSymbol);
    text(115, h + 18, MU, kSymbol);
    text(163, h + 18, NU, kSymbol);
    Add_Line_to_View_Area(A, 62, h + 25, 197, h + 25, colour_c);
    for (int i = 0; i < 4; i++) {
        int r = h + 40 + 18 * i;
        field(62, r, &W->c_joint[i], "%4.2f");
        field(110, r, &W->mu_joint[i], "%4.2f");
        field(158, r, &W->nu_joint[i], "%4.2f");
        text(206, r, W->surface_name[i]);
    }
    return y + 141;
}

int fatigue_k1(int y, const char* para, double* k1) {
    row(y, 36, "6.8.7", {"Nachweis gegen Erm\x81" "dung des", "Betons unter Druck- oder",
                         "Querkraftbeanspruchung"});
    single(y + 36, 30, para, "k", "   1", k1, "%5.2f",
           {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    return y + 66;
}

// The load factor is shown whenever the block is; the concrete coefficient k1 needs group 30 too.
// The heights are 55, or 55 + 66 = 121.
int fatigue(int y) {
    row(y, 25, "6.8.4", {"Nachweis gegen Erm\x81" "dung f\x81r", "Beton- und Spannstahl"});
    single(y + 25, 30, "(1)", GAMMA, "   F,fat", &W->gamma_f_fat, "%5.2f",
           {"Sicherheitsbeiwert f\x81r die", "Einwirkungen"});
    if (!g(30)) return y + 55;
    fatigue_k1(y + 55, "(1)", &W->k1_fatigue);
    return y + 121;
}

int cracks(int y) {
    row(y, 21, "7.3.4", {"Berechnung der Rissbreite"});
    row(y + 21, 51, "(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem",
                            "Rissbild"});
    symbol(67, y + 21, "k", "   3");
    field(136, y + 21, &W->k3_crack, "%5.2f");
    symbol(67, y + 42, "k", "   4");
    field(136, y + 42, &W->k4_crack, "%5.3f");
    return y + 72;
}

int bending_slenderness(int y) {
    row(y, 24, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
    int h = y + 24;
    row(h, 95, "(2)", {"Biegeschlankheit:", "Beiwert zur Ber\x81" "cksichtigung des",
                       "statischen Systems"});
    if (!editable) text(206, h + 27, "(vgl. Tabelle 7.4N)");
    // The order must match k_slenderness in the record, as name and number are paired by index
    // alone.
    static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                            "Kragtr\x84ger"}; // Kragträger
    for (int i = 0; i < 5; i++) {
        int r = h + 2 + 18 * i;
        text(67, r, "K", kSymbol);
        text(76, r + 2, kSystems[i]);
        field(141, r, &W->k_slenderness[i], "%5.2f");
    }
    return y + 119;
}

int bar_spacing(int y) {
    row(y, 21, "8.2", {"Stababst\x84nde von Betonst\x84hlen"});
    single(y + 21, 30, "(2)", "k", "   1", &W->k1_bar_spacing, "%5.2f",
           {"Beiwert f\x81r den lichten Abstand zw.", "parellelen Einzelst\x84hlen od. Stahllagen"});
    return y + 51;
}

// 9.2.1.1, 9.2.2 and 9.6.2: a value or a formula factor; bridges show "s. NA-DE" for it.
void minimum_choice(int r, int* sw, const char* letter, const char* sub, double* value,
                    const char* format_formula, bool bridge) {
    if (bridge)
        bridge_minimum(r, sw, letter, sub, value);
    else
        choice_row(r, {sw, &editable, letter, sub, value, "%5.2f", format_formula, 136, 136, true});
}

// Moves down by 5 before drawing, so the block takes 88 units in all: 5 + 23 + 60.
int column_minimum(int y, int* sw, double* value, double* bound) {
    y += 5;
    row(y, 23, "9.5.2", {"Mindestbewehrung f\x81r St\x81tzen [cm\xFD]"});
    row(y + 23, 60, "(2)");
    choice_row(y + 23, {sw, &editable, "   A     ", "s,min", value, "%5.2f", "%5.3f", 136, 136, true});
    // The lower bound, a multiple of the concrete area, is drawn below both options whichever is
    // chosen, so this row is three lines high.
    text(55, y + 61, "   min A", kSymbol);
    text(99, y + 63, "s,min");
    field(136, y + 61, bound, "%5.3f");
    symbol(188, y + 61, "A", "c", 196);
    picture("NAD\\NAD_Func3a.bmp", y, 206, 18, 382, 68);
    return y + 83;
}

// Blocks are drawn in chapter order and a group that is off leaves no gap, because y then stays as
// it is. The order of the calls is therefore the order on the sheet.
int section_buildings(int y) {
    const bool bridge = W->variant != 0;
    if (g(0)) {
        int end = partial_factors(y, W->gamma_c, W->gamma_s, g(1), "Beton und Betonstahl");
        row(end, 24, "(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
        field(76, end, &W->gamma_c_sls, "%5.2f");
        field(136, end, &W->gamma_s_sls, "%5.2f");
        row(end + 24, 7, nullptr);
        // Three further design situations of 18 units each make the difference between 97 and 151.
        y += g(1) ? 151 : 97;
    }
    // Group 30 guards the strength factors, the shear resistance, the struts, the fatigue k1 and
    // the column minimum. section_bridges draws these same blocks with the bridge members of the
    // record.
    if (g(30) && (g(2) || g(3)))
        y = strength_factors(y, g(2), g(3), "(1)P", "(2)P", &W->alpha_cc, &W->alpha_ct);
    if (g(4))
        y = two_alphas(y, "11.3.5", "(2)", "   lcc", "   lct", &W->alpha_lcc, &W->alpha_lct,
                       "Leichtbeton");
    if (g(5))
        y = two_alphas(y, "12.3.1", nullptr, "   cc,pl", "   ct,pl", &W->alpha_cc_pl, &W->alpha_ct_pl,
                       "unbewehrtem Beton");
    if (g(6)) y = cover(y);
    if (g(32)) {
        row(y, 24, "5.2", {"Imperfektionen"});
        row(y + 24, 23, "(5)", {"Grundwert der Schiefstellung"});
        symbol(67, y + 24, THETA, "   0");
        // The record holds the denominator, so a stored 200 reads as 1/200.
        text(121, y + 24, "1/", kSymbol);
        field(141, y + 24, &W->theta_0_inverse, "%5.0f");
        y += 54;
    }
    if (g(7)) y = redistribution(y);
    if (g(8)) y = slenderness(y, bridge);
    if (g(9)) {
        row(y, 23, "5.8.6", {"Allgemeines Verfahren zur Ermittlung",
                             "der Knicksicherheit (Th.II.O. im Zust.2)"});
        row(y + 23, 40, "(3)", {"Sicherheitsbeiwert f\x81r den E-Modul",
                                "zur Berechnung von Form\x84nderungen"});
        text(67, y + 23, GAMMA, kSymbol);
        text(67, y + 23, "   cE");
        field(136, y + 23, &W->gamma_ce, "%5.2f");
        y += 63;
    }
    // The blocks of shear, torsion, flanges and joints need group 10 in addition to their own
    // group; with group 10 off none of them appears.
    if (g(10)) {
        y = shear(y);
        // Torsion is given the shear switch nu_v_fn, so choosing value or formula for shear
        // decides it for both, while nu_t stays a separate number.
        if (g(11))
            y = torsion(y, "6.3.2", {"Festigkeitsabminderungsbeiwert", "f\x81r Torsion"}, &W->nu_v_fn,
                        "T", &W->nu_t, 136, "NAD\\NAD_Func2b.bmp");
        if (g(14)) y = lightweight_shear(y);
        if (g(12)) y = lightweight_torsion(y);
        if (g(13)) y = plain_shear(y, bridge);
        if (g(30))
            y = struts(y, "(3)", &W->cot_theta_min, &W->cot_theta_max, &W->alpha_cw, &W->nu_1_fn,
                       &W->nu_1, true);
        if (g(14)) y = lightweight_struts(y);
        if (g(15)) y = flanges(y);
        if (g(16)) y = joints(y);
    }
    if (g(17)) y = fatigue(y);
    if (g(18)) y = cracks(y);
    if (g(19)) y = bending_slenderness(y);
    if (g(20)) y = bar_spacing(y);
    if (g(21)) {
        row(y, 23, "9.2.1.1", {"Mindestbewehrung f\x81r Balken [cm\xFD]"});
        row(y + 23, 50, "(1)");
        minimum_choice(y + 23, &W->as_min_beam_fn, "   A     ", "s,min", &W->as_min_beam, "%5.2f",
                       bridge);
        picture("NAD\\NAD_Func5.bmp", y, 206, 5, 382, 53);
        y += 73;
    }
    if (g(22)) {
        row(y, 23, "9.2.1.2", {"Mindestst\x81tzmomente", "an gelenkigen Endauflagern"});
        single(y + 23, 30, "(1)", BETA, "   1", &W->beta_1, "%5.3f",
               {"Anteil des gr\x94\xE1ten Feldmoments", "am St\x81tzmoment"});
        y += 53;
    }
    if (g(23)) {
        row(y, 23, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
        single(y + 23, 30, "(1)", BETA, "   2", &W->beta_2, "%5.3f",
               {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"});
        y += 53;
    }
    if (g(24)) {
        row(y, 20, "9.2.2", {"Querkraftbewehrung"});
        row(y + 20, 20, "(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        row(y + 40, 50, nullptr);
        minimum_choice(y + 40, &W->rho_w_min_fn, "   " RHO "     ", "w,min", &W->rho_w_min, "%5.3f",
                       bridge);
        picture("NAD\\NAD_Func6.bmp", y, 206, 27, 382, 67);
        y += 90;
    }
    if (g(25) && g(30))
        y = column_minimum(y, &W->as_min_column_fn, &W->as_min_column, &W->as_min_column_bound);
    if (g(26)) {
        row(y, 23, "9.6.2", {"Vertikale Mindestbewehrung", "f\x81r W\x84nde [cm\xFD]"});
        row(y + 23, 30, "(1)");
        minimum_choice(y + 23, &W->as_vmin_wall_fn, "   A     ", "s,vmin", &W->as_vmin_wall, "%5.3f",
                       bridge);
        picture("NAD\\NAD_Func3b.bmp", y, 206, 13, 382, 33);
        y += 53;
    }
    return y;
}

// ---- EN 1992-1-2 ---------------------------------------------------------------------------

int section_fire(int y) {
    const bool bridge = W->variant != 0;
    row(y, 21, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
    row(y + 21, 30, "(2)", {"Materialsicherheitsbeiwert"});
    choice_symbol(y + 21, "   " GAMMA "     ", "M,fi");
    // Shown for information: the flag keeps the factor locked even when the sheet can be edited.
    field(136, y + 21, &W->gamma_m_fi, "%5.2f", &never);
    y += 51;
    row(y, 21, "3.2.3", {"Betonstahl"});
    row(y + 21, 30, "(5)", {"Betonstahl-Klasse"});
    text(67, y + 21, "Klasse", kSymbol);
    // This switch uses 0 for N and 1 for X, unlike the value-or-formula switches with 1 and 2.
    Add_Alternativ_Text_to_View_Area(A, 132, y + 21, "N", kSymbol, black, 0, &W->steel_class_fire,
                                     &editable);
    Add_Alternativ_Text_to_View_Area(A, 182, y + 21, "X", kSymbol, black, 1, &W->steel_class_fire,
                                     &editable);
    y += 51;
    row(y, 23, "3.3.3", {"thermische Leitf\x84higkeit des Betons"});
    row(y + 23, 50, "(1)");
    // No number is passed because the limit value has none to enter. The factor exists only for
    // the other choice and is added below on the second line, y + 23 + 18 = y + 41.
    if (choice_row(y + 23, {&W->conductivity_fn, &editable, "   " LAMBDA "     ", "c", nullptr,
                            nullptr, nullptr, 136, 136, true}) == 1) {
        text(87, y + 23, "=  Grenzwert", kSymbol);
    } else {
        field(136, y + 41, &W->conductivity_factor, "%5.3f");
    }
    picture("NAD\\NAD_Func4.bmp", y, 206, -5, 382, 50);
    y += 73;
    row(y, 21, "6.1", {"Hochfester Beton"});
    row(y + 21, 30, "(5)", {"Beton-Klasse f\x81r hochfesten Beton"});
    text(62, y + 21, "Klasse", kSymbol);
    const char* classes[3] = {"1", "2", "3"};
    // The class number is the switch value, so the options run from 1 to 3, not from 0.
    for (int k = 0; k < 3; k++)
        Add_Alternativ_Text_to_View_Area(A, 127 + 30 * k, y + 21, classes[k], kSymbol, black, k + 1,
                                         &W->hsc_class_fire, &editable);
    y += 51;
    // For a variant other than 0 both reduction factors are locked, which goes with NAD_EC2_Sheet
    // setting them to 1.
    int* hsc_enable = bridge ? &never : &editable;
    if (g(28)) {
        row(y, 21, "6.4.2.1", {"St\x81tzen und W\x84nde"});
        row(y + 21, 30, "(3)", {"Beiwert f\x81r die Querschnittsreduktion", "bei hochfestem Beton"});
        choice_symbol(y + 21, "   k     ", nullptr);
        field(136, y + 21, &W->k_hsc, "%5.3f", hsc_enable);
        y += 51;
    }
    if (g(29)) {
        row(y, 21, "6.4.2.2", {"Balken und Platten"});
        row(y + 21, 30, "(2)", {"Beiwert f\x81r die Momententragf\x84higkeit", "bei hochfestem Beton"});
        choice_symbol(y + 21, "   k     ", "m");
        field(136, y + 21, &W->k_m_hsc, "%5.3f", hsc_enable);
        y += 51;
    }
    return y;
}

// ---- EN 1992-2 -----------------------------------------------------------------------------

int section_bridges(int y) {
    if (g(0)) {
        y = partial_factors(y, W->gamma_c_bridge, W->gamma_s_bridge, g(1),
                            "Beton und Betonstahl nach Tab. 2.1DE");
        y = row(y, 23, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit"});
        row(y, 24, "(1)P");
        symbol(97, y, "r", "sup", 105);
        symbol(156, y, "r", "inf", 164);
        text(206, y - 5, "und der Erm\x81" "dung");
        Add_Line_to_View_Area(A, 67, y + 7, 186, y + 7, colour_c);
        y += 24;
        row(y, 18, nullptr, {"sofortiger oder ohne Verbund"});
        field(76, y, &W->r_sup[0], "%5.2f");
        field(136, y, &W->r_inf[0], "%5.2f");
        y += 18;
        // The second pair of prestress factors appears under the same group as the further design
        // situations; without it only index 0 is shown.
        if (g(1)) {
            row(y, 18, nullptr, {"Nachtr\x84glicher Verbund"});
            field(76, y, &W->r_sup[1], "%5.2f");
            field(136, y, &W->r_inf[1], "%5.2f");
            y += 18;
        }
        y = row(y, 7, nullptr);
    }
    if (g(2) || g(3))
        y = strength_factors(y, g(2), g(3), "(101)P", "(102)P", &W->alpha_cc_bridge,
                             &W->alpha_ct_bridge);
    if (g(10)) {
        int y0 = y;
        row(y, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        int end = shear_resistance(y + 23, "(101)", &W->c_rd_c_bridge, &W->nu_min_bridge_fn,
                                   &W->nu_min_bridge, &W->k1_shear_bridge);
        struts(end, "(103)", &W->cot_theta_min_bridge, &W->cot_theta_max_bridge,
               &W->alpha_cw_bridge, &W->nu_1_bridge_fn, &W->nu_1_bridge, false);
        // Heading 23, shear resistance 88 and struts 215 give 326. The number must be adapted when
        // the height of either helper changes.
        y = y0 + 326;
    }
    if (g(17)) y = fatigue_k1(y, "(101)", &W->k1_fatigue_bridge);
    if (g(2)) {
        row(y, 23, "7.2", {"Begrenzung der Spannungen"});
        struct Stress {
            const char* para;
            const char* sub;
            double* value;
            const char* line1;
            const char* line2; // none: one line
        } rows[5] = {
            {"(102)", "   1", &W->k1_stress, "Faktor f\x81r zul\x84ssige", "Betondruckspannung"},
            {"(3)", "   2", &W->k2_stress, "Faktor f\x81 Betondruckspannung", "(lineares Kriechen)"},
            {"(5)", "   3", &W->k3_stress, "Faktor f\x81 Stahlspannung", nullptr},
            {"(5)", "   4", &W->k4_stress, "Faktor f\x81 Stahlspannung",
             "(infolge indirekter Einwirkung)"},
            {"(5)", "   5", &W->k5_stress, "Faktor f\x81 Spannstahlspannung", nullptr},
        };
        // The loop variable has to be a reference: the row number comes from its address relative
        // to the array, which a copy would not give.
        for (const Stress& k : rows) {
            int r = y + 23 + 23 * int(&k - rows);
            // A null second line must not reach the list, as two entries would move the first line
            // up by five and leave the second blank.
            if (k.line2)
                single(r, 34, k.para, "k", k.sub, k.value, "%5.2f", {k.line1, k.line2});
            else
                single(r, 34, k.para, "k", k.sub, k.value, "%5.2f", {k.line1});
        }
        // The fifth row starts at 23 + 4 * 23 = 115 and is 34 high, which gives 149.
        y += 149;
    }
    if (g(25))
        y = column_minimum(y, &W->as_min_column_bridge_fn, &W->as_min_column_bridge,
                           &W->as_min_column_bound_bridge);
    return y;
}

// A section: its bar, and when open the table head and its blocks. Answers its end.
int section(int c, int index, const char* title, int (*blocks)(int)) {
    title_bar(c + 17, title, &NAD_EC2_Open[index]);
    if (!NAD_EC2_Open[index]) return c + 30;
    return blocks(table_head(c + 49));
}

} // namespace

// A height of 0 gives the texts without a frame. Only the outer columns are filled, 4 to 56 and
// 200 to 382; the symbol column between them keeps the background of the area.
int Add_EC2_Sheet_Row(int area, int y, int h, const char* chapter, const char* symbol_text,
                      const char* explanation, int font) {
    take_colours();
    if (h != 0) {
        Add_Rectangle_to_View_Area(area, 4, y - 5, 56, y + h, colour_a);
        Add_Rectangle_to_View_Area(area, 200, y - 5, 382, y + h, colour_a);
    }
    int colour = Nearest_RGB_Color(0, 0, 0);
    if (chapter && *chapter) Add_Text_to_View_Area(area, 10, y, chapter, font, colour, 0);
    if (symbol_text && *symbol_text) Add_Text_to_View_Area(area, 67, y, symbol_text, font, colour, 0);
    if (explanation && *explanation) Add_Text_to_View_Area(area, 206, y, explanation, font, colour, 0);
    return y + h;
}

// Answers 0 and leaves the area untouched when there is no record or the area is not in use, else
// 1. The area gets addresses inside the record, so the record must stay in place while the sheet
// is shown.
int NAD_EC2_Sheet(int area, NadEc2Params* record, int edit) {
    if (!record || !View_Area_Used(area)) return 0;
    Select_EC2_Parameter_Groups();
    take_colours();
    editable = edit ? 1 : 0;
    // Area, record and edit flag must be set before the first section, since every block reads
    // them instead of taking parameters.
    A = area;
    W = record;
    Clear_View_Area(area);
    // The first bar lies at (4, 7)-(382, 26): section() puts it 17 below its start.
    int c = section(-10, 0, "EN 1992-1-1 (Eurocode 2, Hochbau)", section_buildings);
    // Each section starts where the one before ended, so closing one moves up those below. If the
    // fire part is not in use, c is unchanged and the bridges follow the buildings directly.
    if (g(27)) c = section(c, 1, "EN 1992-1-2 (Eurocode 2, Brandfall)", section_fire);
    if (g(31)) section(c, 2, "EN 1992-2 (Eurocode 2, Betonbr\x81" "cken)", section_bridges);
    // Writes to the record even in a read-only sheet. The fields already added point to these two
    // members, and the values are set before the area is activated.
    if (record->variant != 0) record->k_hsc = record->k_m_hsc = 1;
    Activate_View_Area(area);
    return 1;
}
