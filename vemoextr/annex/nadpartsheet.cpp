/*
 * Fills a view area with the national-annex parameter sheets for EN 1993, 1995, 1996 and 1999:
 * coloured rows of German text with number fields, toggles and choices bound by pointer to the
 * caller's record. A sheet function first stores the area, the edit switch and the applicability
 * flags in file-level variables, and the helpers below draw from those. The line y is passed down
 * through the row functions, each answering where the next row starts, so a block that does not
 * apply takes no space. The EN 1993-1-1 and EN 1995 sheets also keep the record pointer, because
 * click callbacks read it after the build; the record must outlive the sheet on screen.
 */
#include "vemoextr/annex/nadpartsheet.h"

#include "vemoextr/annex/nadreg.h" // NAD_Data_Path
#include "vemoextr/annex/nadreport.h" // the applicability flags
#include "vemoextr/dialog/textinput.h" // Text_Pixel_Width_in_Font
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/gfx.h"

#include <initializer_list>
#include <string>

// Indexed by the EC3_SHEET constants; entries 0 and 2 start open. A title gets the address of its
// entry, and section() reads the entry while building.
int EC3_Sheet_Open[EC3_SHEET_SECTIONS] = {1, 0, 1, 0, 0, 0};
int EC6_Sheet_Open = 1;
// Indexed by the same constants as the EN 1995 applicability flags, since group() uses one number
// for both arrays. A new group constant must therefore stay below 9 or the array must grow.
int EC5_Sheet_Open[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

// Fonts: titles and headings, clause numbers and symbols, texts and subscripts.
constexpr int kHeading = 0x11000;
constexpr int kSymbol = 0x1000;
// This value is also a switch: Add_EC3_1_Sheet_Row compares its font with it to choose how far a
// band reaches above the line.
constexpr int kText = 0x1002;

#define GAMMA "\xC0"
#define CHI "\xBC"
#define LAMBDA_BAR "\xC5"
#define BETA "\xBB"
#define ETA "\xC1"

// Set once take_colours has run, so later sheets reuse the looked-up colours.
int colours_known = 0;
int row_band = 0, title_band = 0, inactive_colour = 0, grey = 0, black = 0;
// Handed out by address as the default activity switch of fields and toggles, so there is one
// value for whichever sheet was built last.
int editable = 0; // the edit switch of the sheet being filled
int enabled = 1;  // titles always take clicks
// Each sheet function sets this before the first helper runs; the drawing helpers take no area
// argument and would otherwise add to area -1.
int A = -1;       // the area being filled

// Must run before title_row, text or field, which use the cached colours without checking them.
// The sheet functions call it ahead of any drawing.
void take_colours() {
    if (colours_known) return;
    row_band = Nearest_RGB_Color(234, 255, 251);
    title_band = Nearest_RGB_Color(205, 254, 244);
    inactive_colour = Nearest_RGB_Color(192, 192, 192);
    grey = Nearest_RGB_Color(150, 150, 150);
    black = Nearest_RGB_Color(0, 0, 0);
    colours_known = 1;
}

// Null or empty text adds nothing, so rows can pass "" for an unused explanation. A negative
// colour stands for black.
void text(int x, int y, const char* t, int font = kText, int colour = -1) {
    if (t && *t) Add_Text_to_View_Area(A, x, y, t, font, colour < 0 ? black : colour, 0);
}

// A symbol letter with its subscript 8 to the right and 2 lower.
void symbol(int x, int y, const char* letter, const char* sub = nullptr) {
    text(x, y, letter, kSymbol);
    // Without a subscript just the letter is drawn, as for the rows of beta and eta.
    if (sub) text(x + 8, y + 2, sub, kText);
}

// A subscript right behind a text at (x, y) in the text font.
void sub_behind(int x, int y, const char* base, const char* sub) {
    // Draws the subscript alone and merely measures base. The caller must have drawn a text that
    // begins with the same base at the same x, in kText, or the subscript lands in the wrong
    // place.
    text(x + Text_Pixel_Width_in_Font(base, kText), y + 2, sub);
}

// The field receives the address of the value and of its activity switch, not copies. Both must
// stay valid after this call, which is why the switches are file-level variables.
void field(int x, int y, double* value, const char* format, int* active = &editable) {
    Add_Float_to_View_Area(A, x, y, value, format, kSymbol, black, active);
}

void toggle(int x, int y, const char* label, int* target, int* active = &editable) {
    Add_Logical_Text_to_View_Area(A, x, y, label, kText, black, target, active);
}

// The two band rectangles of a row from `above` pixels over y to y + h (+ 2 for h 1) and the
// texts of its three columns; answers the band's end.
int band_row(int area, int y, int h, int above, const char* chapter, const char* parameter,
             const char* explanation, int font) {
    // The public row functions lead here and may be called before a sheet has looked up the
    // colours.
    take_colours();
    // A height of 1 is stretched by 2: y 100 with h 1 ends at 103, with h 8 at 108.
    int end = y + h + (h == 1 ? 2 : 0);
    // With h 0 no bands are added and the answer is y itself, but the three texts still appear.
    if (h != 0) {
        // The bands cover the clause and explanation columns. The strip from x 56 to 200 stays
        // uncoloured for symbols and fields.
        Add_Rectangle_to_View_Area(area, 4, y - above, 56, end, row_band);
        Add_Rectangle_to_View_Area(area, 200, y - above, 382, end, row_band);
    }
    int colour = Nearest_RGB_Color(0, 0, 0);
    if (chapter && *chapter) Add_Text_to_View_Area(area, 10, y, chapter, font, colour, 0);
    if (parameter && *parameter) Add_Text_to_View_Area(area, 67, y, parameter, font, colour, 0);
    if (explanation && *explanation)
        Add_Text_to_View_Area(area, 206, y, explanation, font, colour, 0);
    return end;
}

// A section title: its band (4, y - 13)-(382, y + 6) and the clickable title at x 26.
void title_row(int y, const char* title, int* open) {
    Add_Rectangle_to_View_Area(A, 4, y - 13, 382, y + 6, title_band);
    // The switch is &enabled rather than &editable, so sections can still be opened and closed in
    // a sheet shown without editing.
    Add_Logical_Text_to_View_Area(A, 26, y, title, kHeading, black, open, &enabled);
}

// The column heads with the black line under them; answers the next row's line.
int heads(int y) {
    text(10, y, "Kapitel", kHeading);
    text(67, y, "Parameter", kHeading);
    text(206, y, "Erl\x84uterung", kHeading); // Erläuterung
    Add_Line_to_View_Area(A, 4, y + 6, 382, y + 6, black);
    // The first row stands 30 below the heads: heads at 50 give rows from 80. EC6_Sheet and
    // EC9_Sheet ignore the answer and write their first lines, 80 and 60, as constants.
    return y + 30;
}

// ---- EN 1993 -------------------------------------------------------------------------------

const int* ec3 = nullptr; // the flags of the last sheet build
// Kept after the build because ec3_activity also runs from clicks, when no record is passed in.
EC3_1_Record* R1 = nullptr;
// Activity switches for f, for the choice of the kc source, and for kc. Their addresses go to the
// items, and ec3_activity is the one place that computes them.
int f_active = 0, kc_choice_active = 0, kc_active = 0;

// Valid only once a sheet function has set ec3, which is null until then.
bool on(int flag) {
    return ec3[flag] != 0;
}

// The fields that depend on "f given" and "kc from table" follow every click on them.
void ec3_activity(intptr_t = 0) {
    // Runs directly before a build and as callback after a click; the callback argument is not
    // used. With editing on, f_given 1 frees f and locks both kc items. With f_given 0 the kc
    // choice is free, and kc itself only if kc_from_table is 0. With editing off the three
    // switches are 0.
    bool f_given = R1 && R1->f_given != 0;
    f_active = editable && f_given;
    kc_choice_active = editable && !f_given;
    kc_active = kc_choice_active && R1 && R1->kc_from_table == 0;
}

// A clause row (chapter at y, one or two explanation lines); answers the next row's line.
int clause(int y, const char* chapter, const char* line1, const char* line2 = nullptr) {
    // One explanation line gives height 8 and a step of 18, two lines give 19 and 29: from y 100
    // the next row is at 118 or 129.
    int h = line2 ? 19 : 8;
    Add_EC3_1_Sheet_Row(A, y, h, chapter, nullptr, nullptr, kSymbol);
    // The explanation is drawn apart from the row because the row has one font for its three
    // texts, and the clause number needs kSymbol here.
    text(206, y, line1);
    if (line2) text(206, y + 11, line2);
    return y + h + 10;
}

// A parameter row: symbol with subscript, field at 136, explanation; answers the next line.
int factor_row(int y, const char* letter, const char* sub, double* value, const char* format,
               const char* explanation, int* active = &editable) {
    // The row is added without texts in kSymbol, so its band starts 10 above the line. With a
    // height of 8 and a step of 18, the bands of consecutive rows then meet without a gap.
    Add_EC3_1_Sheet_Row(A, y, 8, nullptr, nullptr, nullptr, kSymbol);
    symbol(67, y, letter, sub);
    field(136, y, value, format, active);
    text(206, y, explanation);
    return y + 18;
}

// Three independent blocks, each switched by its own flag, pass y on. A block that is switched off
// leaves y where it was.
int section_1_1(int y, EC3_1_Record* r) {
    if (on(EC3_IMPERFECTIONS)) {
        y = clause(y, "5.3.2", "Imperfektionen f\x81r die", "Tragwerksberechnung");
        Add_EC3_1_Sheet_Row(A, y, 19, "(3)b)", nullptr, nullptr, kSymbol);
        text(206, y, "eingepr\x84gte Vorkr\x81mmung von");
        text(206, y + 11, "Bauteilen");
        // One text holds both column heads; its spaces line them up with the fields at 88 and 148
        // below.
        text(67, y, " elastisch   plastisch");
        text(87, y + 11, "e  /L", kSymbol);
        text(95, y + 13, "0");
        text(146, y + 11, "e  /L", kSymbol);
        text(154, y + 13, "0");
        // The usual step of a two-line row, 19 + 10, plus 8 extra pixels before the table.
        y += 29 + 8;
        const char* curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                 "Knicklinie d"};
        for (int k = 0; k < 5; k++) {
            Add_EC3_1_Sheet_Row(A, y, 8, nullptr, nullptr, curves[k], kText);
            // "1/" before the field: the field edits the stored denominator.
            text(68, y, "1/", kSymbol);
            // The format is left-aligned without decimals, so the digits stay next to the "1/"
            // drawn before them: a stored 250 reads as 1/250.
            field(88, y, &r->e0_elastic[k], "%-3.0f");
            text(128, y, "1/", kSymbol);
            field(148, y, &r->e0_plastic[k], "%-3.0f");
            y += 18;
        }
        y += 5;
    }
    // Clause 6.1 heads both following blocks, so either flag brings it in, and with both set it
    // still appears once.
    if (on(EC3_PARTIAL_FACTORS) || on(EC3_LATERAL_TORSIONAL)) y = clause(y, "6.1", "Allgemeines");
    if (on(EC3_PARTIAL_FACTORS)) {
        const bool joints = on(EC3_JOINT_ROWS), m2 = on(EC3_GAMMA_M2);
        Add_EC3_1_Sheet_Row(A, y, 19, "(1)", nullptr, nullptr, kSymbol);
        text(206, y, "Teilsicherheitsbeiwerte f\x81r");
        text(206, y + 11, "Baustahl");
        if (!joints) {
            // The literal is split because a hex escape takes in as many hex digits as follow.
            // Written in one piece, the b of "ber" would become part of the character code. Other
            // split literals here have the same reason.
            text(67, y, "st\x84ndige und vor\x81" "ber-");
            text(67, y + 11, "gehende Situation");
        }
        y += 29 + 8;
        struct Factor {
            const char* sub;
            double* value;
            const char* explanation;
        };
        // Captures y by reference, so each call moves the line of the enclosing function. The
        // array parameter is fixed at three entries because index 2 is treated specially as the M2
        // row.
        auto factors = [&](Factor (&f)[3]) {
            for (int k = 0; k < 3; k++) {
                // M2 is the last entry, so leaving the loop here drops it together with its joint
                // explanation, even if the joint flag is set.
                if (k == 2 && !m2) break;
                y = factor_row(y, GAMMA, f[k].sub, f[k].value, "%5.2f", f[k].explanation);
                // The joint explanation adds a two-line row of 29. A list with M2 and joints thus
                // takes 3 * 18 + 29 = 83 pixels, without M2 it takes 36.
                if (k == 2 && joints) {
                    Add_EC3_1_Sheet_Row(A, y, 19, nullptr, nullptr, "Beanspruchbarkeit von Schraube,",
                                        kText);
                    text(206, y + 11, "Schwei\xE1naht, Blech auf Lochleibung");
                    y += 29;
                }
            }
        };
        Factor persistent[3] = {{"M0", &r->gamma_m0, "Querschnittsversagen"},
                                {"M1", &r->gamma_m1, "Stabilit\x84tsversagen"},
                                {"M2", &r->gamma_m2, "Bruchversagen infolge Zug"}};
        factors(persistent);
        // The accidental situation repeats the same list with its own three record values, under
        // the same M2 and joint flags.
        if (on(EC3_ACCIDENTAL)) {
            Add_EC3_1_Sheet_Row(A, y, 19, nullptr, "au\xE1" "ergew\x94hnliche", nullptr, kText);
            text(67, y + 11, "Situation");
            y += 29;
            Factor accidental[3] = {{"M0", &r->gamma_m0_acc, "Querschnittsversagen"},
                                    {"M1", &r->gamma_m1_acc, "Stabilit\x84tsversagen"},
                                    {"M2", &r->gamma_m2_acc, "Bruchversagen infolge Zug"}};
            factors(accidental);
        }
        y += 5;
    }
    if (on(EC3_LATERAL_TORSIONAL)) {
        y = clause(y, "6.3.2.2", "Biegedrillknicken");
        Add_EC3_1_Sheet_Row(A, y, 19, "(2)", nullptr, nullptr, kSymbol);
        // The parameter text reaches into the explanation column: the explanation stands on
        // the second line.
        text(206, y + 11, "Allgemeiner Fall");
        toggle(67, y, "Faktor f zur Modifizierung", &r->apply_f);
        // The run of spaces leaves room for the subscript that the next line places. The measured
        // base must stay equal to the start of this text.
        text(67, y + 11, "von " CHI "      ansetzen");
        sub_behind(67, y + 11, "von " CHI, "LT");
        y += 29 + 8;
        y = clause(y, "6.3.2.3", "Biegedrillknicken gewalzter oder",
                   "gleichartig geschwei\xE1ter Querschnitte");
        Add_EC3_1_Sheet_Row(A, y, 8, "(1)", nullptr, nullptr, kSymbol);
        symbol(67, y, LAMBDA_BAR, "LT,0");
        field(136, y, &r->lambda_lt0, "%5.2f");
        text(206, y, "Schlankheitsgrad Gl. (6.57)");
        y += 18;
        y = factor_row(y, BETA, nullptr, &r->beta, "%5.2f", "Korrekturfaktor Gl. (6.57)");
        y += 10;
        // "Faktor f vorgeben": f editable, the kc choices and kc not.
        Add_EC3_1_Sheet_Row(A, y, 8, "(2)", nullptr, nullptr, kSymbol);
        text(206, y, "Abminderungsfaktor " CHI);
        sub_behind(206, y, "Abminderungsfaktor " CHI, "LT");
        toggle(67, y, "Faktor f vorgeben", &r->f_given);
        // The callback goes to the item added last, so this call must directly follow its toggle.
        // Without it f and the kc items would keep their old activity after a click.
        Set_Last_Item_Callback(A, ec3_activity);
        y += 18;
        // Uses f_active in place of the general edit switch, so f takes input only while the
        // toggle above is on. The empty explanation adds no text.
        y = factor_row(y, "f", nullptr, &r->f, "%5.3f", "", &f_active);
        y += 10;
        Add_EC3_1_Sheet_Row(A, y, 19, "(2)", nullptr, nullptr, kSymbol);
        text(206, y, "Abminderungsfaktor " CHI);
        sub_behind(206, y, "Abminderungsfaktor " CHI, "LT");
        text(206, y + 11, "Korrekturbeiwert k");
        sub_behind(206, y + 11, "Korrekturbeiwert k", "c");
        // This choice and the next share kc_from_table and store 1 or 0 in it. ec3_activity relies
        // on these numbers: 0 is what frees the kc field.
        Add_Alternativ_Text_to_View_Area(A, 67, y, "aus Tabelle 6.6", kText, black, 1,
                                         &r->kc_from_table, &kc_choice_active);
        Set_Last_Item_Callback(A, ec3_activity);
        Add_Alternativ_Text_to_View_Area(A, 67, y + 11, "k   vorgeben", kText, black, 0,
                                         &r->kc_from_table, &kc_choice_active);
        Set_Last_Item_Callback(A, ec3_activity);
        // The subscript fills the gap in "k   vorgeben". It is plain text without an activity
        // switch, so its colour is chosen here, which needs ec3_activity to have run before the
        // build.
        text(73, y + 13, "c", kText, kc_choice_active ? black : inactive_colour);
        y += 29 + 8;
        y = factor_row(y, "k", "c", &r->kc, "%5.3f", "", &kc_active);
        y += 5;
    }
    return y;
}

// A section: its title, and when open the heads and its rows; answers the next title's line.
template <typename Record>
int section(int y, int index, const char* title, int (*rows)(int, Record*), Record* r) {
    // A closed section takes just its title: from y 20 the next title is at 50. An open one puts
    // its heads at 50 and its first row at 80, and adds 30 after its last row.
    title_row(y, title, &EC3_Sheet_Open[index]);
    if (!EC3_Sheet_Open[index]) return y + 30;
    return rows(heads(y + 30), r) + 30;
}

// Used when the fire flag is set; one clause head and one factor, with the symbol and field laid
// out by the shared row helper.
int section_1_2(int y, EC3_1_Record* r) {
    y = clause(y, "2.3", "Mechanisches Verhalten");
    Add_EC3_1_Sheet_Row(A, y, 8, "(1)", nullptr, nullptr, kSymbol);
    return factor_row(y, GAMMA, "M,fi", &r->gamma_m_fi, "%5.2f", "Materialsicherheit (Brandfall)");
}

// The EN 1993-1-8 rows are laid like the EN 1993-1-1 ones with their own row frame.
int clause8(int y, const char* chapter, const char* line1, const char* line2 = nullptr) {
    // Steps as in clause(): 18 for one explanation line, 29 for two.
    int h = line2 ? 19 : 8;
    Add_EC3_8_Sheet_Row(A, y, h, chapter, nullptr, nullptr, kSymbol);
    text(206, y, line1);
    if (line2) text(206, y + 11, line2);
    return y + h + 10;
}

int factor8(int y, const char* sub, double* value, const char* explanation) {
    // The explanation can go through the row itself here, because no clause number asks for
    // another font. Unlike the EN 1993-1-1 rows, kText does not shorten the band.
    Add_EC3_8_Sheet_Row(A, y, 8, nullptr, nullptr, explanation, kText);
    symbol(67, y, GAMMA, sub);
    field(136, y, value, "%5.2f");
    return y + 18;
}

// Two clause heads of 18 and 29 and seven factor rows of 18 make the body 173 high. Add a further
// factor by passing y through one more factor8 call.
int section_1_8(int y, EC3_8_Record* r) {
    y = clause8(y, "2.2", "Allgemeine Anforderungen");
    y = clause8(y, "(2)", "Teilsicherheitsbeiwerte f\x81r", "Anschl\x81sse");
    y = factor8(y, "M3", &r->gamma_m3, "Gleitfestigkeit (Kat.C, GZT)");
    y = factor8(y, "M3,ser", &r->gamma_m3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    y = factor8(y, "M4", &r->gamma_m4, "Injektionsschrauben");
    y = factor8(y, "M6,ser", &r->gamma_m6_ser, "Bolzen (GZG)");
    y = factor8(y, "M7", &r->gamma_m7, "Vorspannung hochfester Schrauben");
    y = factor8(y, "M5", &r->gamma_m5, "Hohlprofile in Fachwerken");
    return factor8(y, "Mu", &r->gamma_mu, "Verankerung");
}

int section_1_5(int y, EC3_8_Record* r) {
    y = clause8(y, "3.3", "Schubverzerrungen");
    Add_EC3_8_Sheet_Row(A, y, 8, "(1)", nullptr, nullptr, kSymbol);
    text(206, y, "Anmerkungen");
    text(67, y, "Anmerk.");
    // The record stores the note number itself, 2 or 3, as the value of the chosen alternative.
    Add_Alternativ_Text_to_View_Area(A, 142, y, "2", kSymbol, black, 2, &r->shear_lag_note,
                                     &editable);
    Add_Alternativ_Text_to_View_Area(A, 182, y, "3", kSymbol, black, 3, &r->shear_lag_note,
                                     &editable);
    // A normal step of 18 plus 10 to set off the next clause.
    y += 28;
    y = clause8(y, "5.1", "Schubbeulen");
    Add_EC3_8_Sheet_Row(A, y, 8, "(2)", nullptr, nullptr, kSymbol);
    text(206, y, "Beiwert");
    symbol(67, y, ETA);
    field(136, y, &r->eta, "%5.2f");
    return y + 18;
}

// Lays out a two by two table: the columns are low and high consequences, the rows damage
// tolerance and failure without warning. Each field is bound to its own record value.
int section_1_9(int y, EC3_8_Record* r) {
    y = clause8(y, "3", "Bemessungskonzepte");
    y = clause8(y, "(7)", "Teilsicherheitsbeiwerte f\x81r", "die Erm\x81" "dungsfestigkeit");
    text(67, y, "     Schadensfolgen       ");
    text(67, y + 11, "  niedrig             hoch");
    y += 29;
    // One symbol serves both rows: they stand at y and y + 18, and y + 9 is halfway between them.
    symbol(37, y + 9, GAMMA, "Mf");
    Add_EC3_8_Sheet_Row(A, y, 8, nullptr, nullptr, "Schadenstoleranz", kText);
    field(67, y, &r->gamma_mf_tolerant_low, "%5.2f");
    field(136, y, &r->gamma_mf_tolerant_high, "%5.2f");
    y += 18;
    Add_EC3_8_Sheet_Row(A, y, 8, nullptr, nullptr, "Versagen ohne Vorank\x81ndigung", kText);
    field(67, y, &r->gamma_mf_safe_low, "%5.2f");
    field(136, y, &r->gamma_mf_safe_high, "%5.2f");
    return y + 18;
}

// A clause head and a single serviceability factor, in the EN 1993-1-8 row frame.
int section_6(int y, EC3_8_Record* r) {
    y = clause8(y, "7.5", "Elastisches Verhalten");
    Add_EC3_8_Sheet_Row(A, y, 8, "(1)", nullptr, nullptr, kSymbol);
    return factor8(y, "M,ser", &r->gamma_m_ser, "Materialsicherheit (GZG)");
}

} // namespace

int Add_EC3_1_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                        const char* explanation, int font) {
    // Rows in kText start their band 8 above the line, others 10. At a step of 18 and height 8, a
    // kText row therefore leaves 2 pixels free below the band before it.
    return band_row(area, y, h, font == kText ? 8 : 10, chapter, parameter, explanation, font);
}

int Add_EC3_8_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                        const char* explanation, int font) {
    // The band starts 10 above the line whatever the font, so consecutive rows of height 8 and
    // step 18 join.
    return band_row(area, y, h, 10, chapter, parameter, explanation, font);
}

// Takes the first title's line in *y and leaves the next free line there, so a caller can append
// further sheets. With a null pointer or an unused area it returns with *y unchanged. It neither
// clears nor activates the area.
void EC3_1_Sheet(int area, int* y, EC3_1_Record* record, int edit) {
    if (!y || !record || !View_Area_Used(area)) return;
    take_colours();
    ec3 = EC3_Applicability();
    A = area;
    editable = edit ? 1 : 0;
    R1 = record;
    // Needs editable and R1 from the lines above and must come before the rows, which read
    // kc_choice_active while they are being built.
    ec3_activity();
    *y = section(*y, EC3_SHEET_1_1, "EN 1993-1-1 (Eurocode 3, Grundnorm)", section_1_1, record);
    if (on(EC3_FIRE))
        *y = section(*y, EC3_SHEET_1_2, "EN 1993-1-2 (Eurocode 3, Brandfall)", section_1_2, record);
}

// Continues at *y below whatever was added before, under the same conditions as EC3_1_Sheet. R1 is
// left alone, so the callbacks of an EN 1993-1-1 part above keep working on their record.
void EC3_8_Sheet(int area, int* y, EC3_8_Record* record, int edit) {
    if (!y || !record || !View_Area_Used(area)) return;
    take_colours();
    ec3 = EC3_Applicability();
    A = area;
    editable = edit ? 1 : 0;
    // The joints section needs three flags together, the others one each. A section that is
    // skipped leaves *y, and the next title moves up into its place.
    if (on(EC3_PARTIAL_FACTORS) && on(EC3_JOINT_ROWS) && on(EC3_JOINTS))
        *y = section(*y, EC3_SHEET_1_8, "EN 1993-1-8 (Eurocode 3, Anschl\x81sse)", section_1_8,
                     record);
    if (on(EC3_PLATE_BUCKLING))
        *y = section(*y, EC3_SHEET_1_5, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", section_1_5,
                     record);
    if (on(EC3_FATIGUE))
        *y = section(*y, EC3_SHEET_1_9, "EN 1993-1-9 (Eurocode 3, Erm\x81" "dung)", section_1_9,
                     record);
    if (on(EC3_CRANE_RUNWAYS))
        *y = section(*y, EC3_SHEET_6, "EN 1993-6 (Eurocode 3, Kranbahnen)", section_6, record);
}

int Show_EC3_Sheet(int area, EC3_Record* record, int edit) {
    if (!record || !View_Area_Used(area)) return 0;
    Clear_View_Area(area);
    int y = 20;
    EC3_1_Sheet(area, &y, &record->ec3_1, edit);
    EC3_8_Sheet(area, &y, &record->ec3_8, edit);
    Activate_View_Area(area);
    return 1;
}

// ---- EN 1996 and EN 1999 -------------------------------------------------------------------

int Add_EC6_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
    // The band starts 5 above the line. The answer is y + h and not the band's end: for h 1 the
    // band ends at y + 3, but y + 1 is returned.
    band_row(area, y, h, 5, chapter, parameter, explanation, font);
    return y + h;
}

int Add_EC9_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
    // Same geometry and same answer as the EN 1996 row.
    band_row(area, y, h, 5, chapter, parameter, explanation, font);
    return y + h;
}

// Uses fixed lines for the title, heads and first rows, so a change of height near the top means
// moving the constants below it. A closed sheet is still cleared, given its title and activated.
int EC6_Sheet(int area, EC6_Record* r, int edit) {
    if (!r || !View_Area_Used(area)) return 0;
    take_colours();
    const int* flags = EC6_Applicability();
    A = area;
    editable = edit ? 1 : 0;
    Clear_View_Area(area);
    Add_Rectangle_to_View_Area(A, 4, 7, 382, 26, title_band);
    Add_Logical_Text_to_View_Area(A, 26, 20, "EN 1996-1-1 (Eurocode 6)", kHeading, black,
                                  &EC6_Sheet_Open, &enabled);
    if (EC6_Sheet_Open) {
        heads(50);
        // Without this flag an open sheet shows its title and column heads and no parameter rows.
        if (flags[0]) {
            Add_EC6_Sheet_Row(A, 80, 18, "2.4.3", nullptr, nullptr, kSymbol);
            text(206, 80, "Materialsicherheitsbeiwerte");
            text(206, 91, "im Grenzzustand der Tragf\x84higkeit");
            Add_EC6_Sheet_Row(A, 103, 18, "(1)", nullptr, nullptr, kSymbol);
            text(206, 103, "Bemessungssituation:");
            text(127, 103, GAMMA, kSymbol);
            text(135, 105, "M");
            Add_Line_to_View_Area(A, 67, 110, 186, 110, grey);
            struct Row {
                double* value;
                const char* explanation;
            } rows[3] = {{&r->gamma_m_persistent, "st\x84ndig und vor\x81" "bergehend"},
                         {&r->gamma_m_accidental, "au\xE1" "ergew\x94hnlich"},
                         {&r->gamma_m_seismic, "Erdbeben"}};
            int y = 127;
            // flags[1] adds the accidental and seismic rows to the persistent one. The lines are
            // 127, 145 and 163, so after the gap of 10 clause 2.4.4 starts at 191, or at 155 with
            // a single row.
            for (int k = 0; k < (flags[1] ? 3 : 1); k++, y += 18) {
                Add_EC6_Sheet_Row(A, y, 13, nullptr, nullptr, rows[k].explanation, kText);
                field(106, y, rows[k].value, "%5.2f");
            }
            y += 10;
            Add_EC6_Sheet_Row(A, y, 18, "2.4.4", nullptr, nullptr, kSymbol);
            text(206, y, "Materialsicherheitsbeiwert");
            text(206, y + 11, "im Grenzzustand der Gebrauchstaugl.");
            field(106, y, &r->gamma_m_serviceability, "%5.2f");
        }
    }
    Activate_View_Area(area);
    return 1;
}

// Has no title to open or close; its rows start directly under the heads. flags[0] admits the
// partial factors, while flags[1] and flags[2] take effect only together with it.
int EC9_Sheet(int area, EC9_Record* r, int edit) {
    if (!r || !View_Area_Used(area)) return 0;
    take_colours();
    const int* flags = EC9_Applicability();
    const bool factors = flags[0] != 0, m2 = flags[1] != 0, joints = flags[2] != 0;
    A = area;
    editable = edit ? 1 : 0;
    Clear_View_Area(area);
    Add_EC9_Sheet_Row(A, 24, 6, nullptr, nullptr, nullptr, kHeading);
    heads(30);
    Add_EC9_Sheet_Row(A, 60, 18, "6.1.3", nullptr, nullptr, kSymbol);
    text(206, 60, "Teilsicherheitsbeiwerte");
    struct Row {
        const char* sub;
        double* value;
        const char* explanation;
    };
    // Takes y by value and answers the line after the last row, so the caller has to assign the
    // result to move on.
    auto rows = [&](int y, std::initializer_list<Row> list) {
        for (const Row& row : list) {
            Add_EC9_Sheet_Row(A, y, 13, nullptr, nullptr, row.explanation, kText);
            text(67, y, GAMMA, kSymbol);
            text(75, y + 2, row.sub);
            field(136, y, row.value, "%5.2f");
            y += 18;
        }
        return y;
    };
    int y = 83;
    if (factors) {
        Add_EC9_Sheet_Row(A, 83, 22, "(1)", nullptr, nullptr, kSymbol);
        text(206, 83, "Teilsicherheitsbeiwerte f\x81r");
        text(206, 94, "Querschnitte / Bauteile");
        y = rows(105, {{"M0", &r->gamma_m0, "Querschnittsversagen"},
                       {"M1", &r->gamma_m1, "Stabilit\x84tsversagen"}});
        // The M2 row joins the list under its own flag. With the 3 added below, clause 6.2 starts
        // at 144 without it and at 162 with it; without any factors it starts at 83.
        if (m2) y = rows(y, {{"M2", &r->gamma_m2, "Bruchversagen infolge Zug"}});
        y += 3;
    }
    // Remembers where clause 6.2 starts, because y is moved inside the block and the joints are
    // placed relative to this line.
    int y62 = y;
    Add_EC9_Sheet_Row(A, y, 18, "6.2", nullptr, nullptr, kSymbol);
    text(206, y, "Beanspruchbarkeit der Querschnitte");
    y += 23;
    Add_EC9_Sheet_Row(A, y, 13, "(5)", nullptr, nullptr, kSymbol);
    text(206, y, "Konstante C, Gleichnung 6.15");
    text(67, y, "C", kSymbol);
    field(136, y, &r->c, "%5.2f");
    if (factors && joints) {
        // 41 is the height of the 6.2 block: 18 + 5 for its head and 13 + 5 for the row of C.
        y = y62 + 41;
        Add_EC9_Sheet_Row(A, y, 18, "8", nullptr, nullptr, kSymbol);
        text(206, y, "Bemessung von Anschl\x81ssen");
        y += 23;
        Add_EC9_Sheet_Row(A, y, 18, "8.1.1", nullptr, nullptr, kSymbol);
        text(206, y, "Einf\x81hrung");
        y += 23;
        Add_EC9_Sheet_Row(A, y, 22, "(2)", nullptr, nullptr, kSymbol);
        text(206, y, "Teilsicherheitsbeiwerte f\x81r");
        text(206, y + 11, "Anschl\x81sse");
        // The answer is dropped since nothing follows the joint factors.
        rows(y + 22, {{"Mp", &r->gamma_mp, "Bolzenverbindungen"},
                      {"Mw", &r->gamma_mw, "Schwei\xE1verbindungen"},
                      {"Ms,ser", &r->gamma_ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
                      {"Ms,ult", &r->gamma_ms_ult, "Gleitwiderstand im GZ d. Tragf."},
                      {"Ma", &r->gamma_ma, "Geklebte Verbindungen"},
                      {"Mp,ser", &r->gamma_mp_ser, "Bolzen im GZ d. Gebrauchst."}});
    }
    Activate_View_Area(area);
    return 1;
}

// ---- EN 1995 -------------------------------------------------------------------------------

namespace {

// Cut-outs of the shared picture, as width, height and first pixel row. Tile numbers start at 1,
// so tile c is entry c - 1.
const EC5_Tile kTiles[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                            {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                            {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};
// Gives each tile number a lasting address, since the drawing callback receives a pointer and
// reads it when the tile is drawn. Entry 0 keeps index and number equal and stands for no tile.
int tile_numbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The group bodies take nothing but y, so they reach the record through this pointer, as do the
// callbacks.
EC5_Record* R5 = nullptr;
const int* ec5 = nullptr;
int kcr_fields_active = 0; // the two crack factors while the values are chosen (choice 1)
// A toggle needs 0 or 1 while the record stores 1 or 2, so this copy stands between them. It is
// refreshed by ec5_activity and written back by set_kcr_choice.
int kcr_national = 0;      // the main group's toggle: the German formula (choice 2)

// Derives both switches from kcr_choice, before a build and after clicks. Choice 1 with editing on
// frees the two crack factors, choice 2 sets the toggle, and any other value leaves both at 0.
void ec5_activity(intptr_t = 0) {
    kcr_fields_active = editable && R5 && R5->kcr_choice == 1;
    kcr_national = R5 && R5->kcr_choice == 2;
}

// The main group's toggle sets the crack-factor choice: on the German formula, off the values.
void set_kcr_choice(intptr_t on) {
    // Turning the toggle off stores 1, not the value held before. The refresh afterwards keeps the
    // crack-factor fields and the toggle in step with the record.
    if (R5) R5->kcr_choice = on ? 2 : 1;
    ec5_activity();
}

void draw_tile(int left, int top, int, int, void* data) {
    Draw_EC5_Picture(left, top, data);
}

// A picture tile from x 16 at y; answers its end.
int tile(int c, int y) {
    // c must be 1 to 9: EC5_Picture_Tile answers null for other numbers, and the height is read
    // without a test.
    const EC5_Tile* t = EC5_Picture_Tile(c);
    Add_Drawn_Item_to_View_Area(A, 16, y, 410, y + t->height, &tile_numbers[c], draw_tile);
    return y + t->height;
}

void field5(int x, int y, double* value, const char* format = "%4.2f",
            int* active = &editable) {
    Add_Float_to_View_Area(A, x, y, value, format, kSymbol, black, active);
}

constexpr int kNote = 0x41006; // the notes above the pictures

// t keeps the top of the tile while y moves to its end. The field offsets from t match places
// printed in the picture, so they must be changed together with the bitmap. The other picture
// groups work the same way.
int material(int y) {
    int t = y;
    y = tile(5, y);
    field5(201, t + 58, &R5->gamma_m_solid);
    field5(201, t + 76, &R5->gamma_m_glulam);
    field5(201, t + 94, &R5->gamma_m_accidental);
    t = y + 5;
    y = tile(8, t);
    field5(201, t + 58, &R5->gamma_m_fire);
    return y;
}

int modification(int y) {
    text(16, y + 4, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kNote);
    int t = y + 12;
    y = tile(1, t);
    // Five rows 18 apart and three columns 54 apart over the printed table: kmod[4][2] lands at x
    // 202 and t + 112.
    for (int k = 0; k < 5; k++)
        for (int j = 0; j < 3; j++)
            field5(94 + 54 * j, t + 40 + 18 * k, &R5->kmod[k][j]);
    text(16, y + 16, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kNote);
    t = y + 24;
    y = tile(2, t);
    // The label is empty because the picture beneath already carries the text.
    toggle(38, t + 50, "", &R5->na1_index_b);
    return y;
}

int deformation(int y) {
    text(16, y + 4, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kNote);
    int t = y + 12;
    y = tile(3, t);
    for (int j = 0; j < 3; j++)
        field5(92 + 54 * j, t + 44, &R5->kdef[j]);
    return y;
}

int deflection(int y) {
    text(16, y + 4, "gem\x84\xE1 DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", kNote); // gemäß
    int t = y + 12;
    y = tile(4, t);
    for (int k = 0; k < 3; k++) {
        // The six limits are stored in pairs per row: row 1 shows entries 2 and 3. They are shown
        // without decimals.
        field5(106, t + 48 + 21 * k, &R5->deflection[2 * k], "%3.0f");
        field5(170, t + 48 + 21 * k, &R5->deflection[2 * k + 1], "%3.0f");
    }
    return y;
}

int crack(int y) {
    int t = y;
    y = tile(6, y);
    Add_Alternativ_Text_to_View_Area(A, 114, t + 50, "", kSymbol, black, 1, &R5->kcr_choice,
                                     &editable);
    // Both alternatives need the callback, since choosing either one changes whether the factor
    // fields below take input.
    Set_Last_Item_Callback(A, ec5_activity);
    Add_Alternativ_Text_to_View_Area(A, 114, t + 120, "", kSymbol, black, 2, &R5->kcr_choice,
                                     &editable);
    Set_Last_Item_Callback(A, ec5_activity);
    field5(187, t + 68, &R5->kcr_solid, "%4.2f", &kcr_fields_active);
    field5(187, t + 86, &R5->kcr_other, "%4.2f", &kcr_fields_active);
    return y;
}

int torsion(int y) {
    int t = y;
    y = tile(9, y);
    field5(290, t + 50, &R5->kshape_coefficient);
    field5(290, t + 72, &R5->kshape_maximum);
    return y;
}

int third_check(int y) {
    int t = y;
    y = tile(7, y);
    // No callback is set here, as no other item depends on this choice.
    Add_Alternativ_Text_to_View_Area(A, 160, t + 50, "", kSymbol, black, 1, &R5->third_check,
                                     &editable);
    Add_Alternativ_Text_to_View_Area(A, 160, t + 90, "", kSymbol, black, 2, &R5->third_check,
                                     &editable);
    return y;
}

int frame_buckling(int y) {
    text(16, y + 4, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gem\x84\xE1 NCI Zu 6.3.3(2)", kNote);
    // The gap in this text is the place of the field at x 76; the wording before it must keep its
    // width.
    text(16, y + 24, "Faktor                   (nur f\x81r Brettschichtholz)", kNote);
    field5(76, y + 24, &R5->buckling_factor);
    return y + 30;
}

// A main-group row: clause and explanation, the band from 10 above; answers the next line.
int row5(int y, int h, const char* chapter, const char* explanation) {
    Add_EC5_Sheet_Row(A, y, h, chapter, nullptr, nullptr, kSymbol);
    // Draws one explanation line whatever h is, and steps h + 10.
    text(206, y, explanation);
    return y + h + 10;
}

// A main-group option: the toggle with its parameter text, and its explanation.
int option(int y, const char* chapter, int* target, const char* label, const char* explanation) {
    // A null chapter leaves the clause column blank but keeps its band, which is how several
    // options stand under one clause head.
    Add_EC5_Sheet_Row(A, y, 8, chapter, nullptr, nullptr, kSymbol);
    toggle(62, y, label, target);
    text(206, y, explanation);
    return y + 18;
}

int gamma_row(int y, const char* chapter, double* value, const char* explanation) {
    Add_EC5_Sheet_Row(A, y, 8, chapter, nullptr, nullptr, kSymbol);
    text(67, y, GAMMA, kSymbol);
    text(75, y + 2, "M");
    field5(136, y, value, "%5.2f");
    text(206, y, explanation);
    return y + 18;
}

int main_group(int y) {
    EC5_Record* r = R5;
    // group() calls this 18 below the title, so the heads stand 28 and the first row 58 below it.
    y = heads(y + 10);
    y = row5(y, 8, "2.3.1.2", "Zuordnung von Einwirkungen zu");
    y = option(y, "(2)P", &r->na1, "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    y = row5(y + 5, 8, "2.4.1", "Teilsicherheitsbeiwerte");
    struct Kind {
        double* value;
        const char* name;
    } kinds[] = {{&r->gamma_m_solid, "Vollholz"},
                 {&r->gamma_m_glulam, "Brettschichtholz"},
                 {&r->gamma_m_clt, "Brettsperrholz"},
                 {&r->gamma_m_lvl, "LVL, Sperrholz, OSB"},
                 {&r->gamma_m_particle, "Spanplatten"},
                 {&r->gamma_m_hard_fibre, "Harte Faserplatten"},
                 {&r->gamma_m_medium_fibre, "Mittelharte Faserplatten"},
                 {&r->gamma_m_mdf, "MDF-Faserplatten"},
                 {&r->gamma_m_soft_fibre, "Weiche Faserplatten"},
                 {&r->gamma_m_connections, "Verbindungen"},
                 {&r->gamma_m_punched_plates, "Nagelplatten"},
                 {&r->gamma_m_accidental, "Au\xE1" "ergew\x94hnliche Kombinationen"}};
    // The clause reference is printed for the first entry alone, recognised by its address. The
    // loop must therefore go by reference; with copies the comparison would never match.
    for (const Kind& k : kinds)
        y = gamma_row(y, &k == kinds ? "Tab. 2.3" : nullptr, k.value, k.name);
    // Variant 0 ends with the two crack factors as plain fields. Other variants continue with
    // further materials and the options, where the crack factor is a choice between values and
    // formula.
    if (r->variant == 0) {
        y = row5(y + 5, 8, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
        // One band covers both factor rows: the second stands at y + 18 and reaches 8 further,
        // which makes 26.
        Add_EC5_Sheet_Row(A, y, 26, "(2)", nullptr, nullptr, kSymbol);
        const char* names[2] = {"Voll- und Brettschichtholz", "Andere"};
        double* values[2] = {&r->kcr_solid, &r->kcr_other};
        for (int k = 0; k < 2; k++, y += 18) {
            text(67, y, "k", kSymbol);
            text(75, y + 2, "cr");
            field5(136, y, values[k], "%5.2f");
            text(206, y, names[k]);
        }
        return y;
    }
    y = gamma_row(y, nullptr, &r->gamma_m_steel, "Stahl in Verbindungen");
    y = gamma_row(y, nullptr, &r->gamma_m_plasterboard, "Gipskarton, etc.");
    y = row5(y + 5, 8, "3.1.3", "Modifikationsbeiwerte");
    y = option(y, nullptr, &r->na4, "Tabelle NA.4 anwenden", "") + 5;
    // Subscripts for the gaps in the heading drawn by the next line. They must come first, while y
    // is still that heading's line.
    text(212, y + 2, "ax");
    text(230, y + 2, "head");
    y = row5(y, 8, "8.3.2", "f  , f     f\x81r profilierte N\x84gel");
    y = option(y, nullptr, &r->na15, "Tabelle NA.15 anwenden", "") + 5;
    y = row5(y, 8, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = option(y, "(2)P", &r->na11, "NA.11 anwenden", "Einschlagtiefen > 4 d") + 5;
    y = row5(y, 8, "6.1.7", "GZT: Schub");
    Add_EC5_Sheet_Row(A, y, 8, "(2)", nullptr, nullptr, kSymbol);
    // Bound to kcr_national, not to the record. The callback set on the next line is what carries
    // a click into kcr_choice.
    toggle(62, y, "k   cr nach NA-DE anwenden", &kcr_national);
    Set_Last_Item_Callback(A, set_kcr_choice);
    y += 23;
    y = row5(y, 8, "8.5.3", "Gewindestangen zulassen");
    y = option(y, "(2)", &r->threaded_rods, "Gewindestangen nach NA-DE", "") + 5;
    y = row5(y, 8, "6.3.3", "Biegedrillknicknachweis");
    y = option(y, "(7)", &r->buckling, "Biegedrillknicken nach NA-DE", "") + 5;
    y = row5(y, 8, "8.2.4", "Verbindungsmittel");
    y = option(y, "(1)", &r->fasteners, "Vereinfachtes Verfahren nach NA-DE", "") + 5;
    y = row5(y, 8, "9.2.4.2", "Wandscheiben Verfahren A");
    y = option(y, nullptr, &r->na20, "NA.20 anwenden", "Abminderung d. Tragf\x84higkeit");
    y = option(y, nullptr, &r->na21, "NA.21 anwenden", "Erh\x94hung d. Tragf\x84higkeit");
    y = option(y, nullptr, &r->na8_1_6, "NA.8.1.6 anwenden", "Zugverbindungen");
    return option(y, nullptr, &r->na8_6, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil");
}

// A group: its title band and title, and when open its body 18 below; answers the next title.
int group(int y, int flag, const char* title, int (*body)(int)) {
    // A group that does not apply adds nothing and answers y unchanged. Otherwise a closed one at
    // 45 puts the next title at 75, and an open one starts its body at 63.
    if (!ec5[flag]) return y;
    title_row(y, title, &EC5_Sheet_Open[flag]);
    if (!EC5_Sheet_Open[flag]) return y + 30;
    return body(y + 18) + 30;
}

} // namespace

const EC5_Tile* EC5_Picture_Tile(int c) {
    return c >= 1 && c <= 9 ? &kTiles[c - 1] : nullptr;
}

// Draws nothing if the data is null, the tile number is outside 1 to 9 or no picture path is
// found; the fields of the sheet are added independently of this.
void Draw_EC5_Picture(int x, int y, void* data) {
    const EC5_Tile* t = data ? EC5_Picture_Tile(*static_cast<int*>(data)) : nullptr;
    if (!t) return;
    std::string picture = NAD_Data_Path("NAD\\EC5KwintNads.bmp");
    if (picture.empty()) return;
    // Source and target corners are inclusive, hence the - 1: tile 1 takes columns 0 to 367 and
    // rows 0 to 129. Both rectangles have the same size, so the picture is not scaled.
    pxDrawPartialTransparentDIB(picture.c_str(), 0, t->first_row, t->width - 1,
                                t->first_row + t->height - 1, x, y, x + t->width - 1,
                                y + t->height - 1, 201, -1, 255, 251, 240);
}

int Add_EC5_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                      const char* explanation, int font) {
    // A fixed reach of 10 above the line, as in the EN 1993-1-8 rows.
    return band_row(area, y, h, 10, chapter, parameter, explanation, font);
}

// Stores the shared state, refreshes the switches derived from it, then clears and fills the area.
// Answers 0 and leaves the area as it was if the record is null or the area unused.
int EC5_Sheet(int area, EC5_Record* r, int edit) {
    if (!r || !View_Area_Used(area)) return 0;
    take_colours();
    ec5 = EC5_Applicability();
    A = area;
    editable = edit ? 1 : 0;
    R5 = r;
    // Must follow the assignments of editable and R5, and precede the groups, which hand out the
    // switches it sets.
    ec5_activity();
    Clear_View_Area(area);
    int y = 20;
    // This heading moves the first group title from 20 to 45. The same flag admits the buckling
    // group further down.
    if (ec5[EC5_FRAME_PROGRAMS]) {
        text(6, 20, "Parameter f\x81r alle vemo-Stabwerksprogramme", 0x21004);
        y += 25;
    }
    y = group(y, EC5_MATERIAL_FACTORS, "Materialsicherheitsbeiwerte", material);
    y = group(y, EC5_MODIFICATION, "Modifikationsbeiwerte", modification);
    y = group(y, EC5_DEFORMATION, "Verformungsbeiwerte", deformation);
    y = group(y, EC5_DEFLECTION_LIMITS, "Verformungsgrenzwerte", deflection);
    y = group(y, EC5_CRACK_FACTOR, "Tragf\x84higkeit: Rissfaktor", crack);
    y = group(y, EC5_TORSION, "Tragf\x84higkeit: Nachweis der Torsionsspannungen", torsion);
    y = group(y, EC5_THIRD_CHECK, "Gebrauchstauglichkeit: 3. Teilnachweis", third_check);
    y = group(y, EC5_FRAME_PROGRAMS, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
              frame_buckling);
    group(y, EC5_MAIN_GROUP, "EN 1995-1-1 (Eurocode 5, Grundnorm)", main_group);
    Activate_View_Area(area);
    return 1;
}
