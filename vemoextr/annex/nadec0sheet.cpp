/*
 * Turns a factor record into two outputs that share one set of index functions: number fields on a
 * view area, bound straight to the doubles of the record, and text tables written to a print list.
 * Both ask the application registry first whether the building and the bridge part apply. The
 * sheet stacks the building part above the bridge part, with switches and header colour kept at
 * file scope between fills. The report reads the active set, not the record handed to the sheet,
 * and gets its two columns by storing a height before the left table and returning to it for the
 * right one.
 */
#include "vemoextr/annex/nadec0sheet.h"

#include "vemoextr/annex/nadapp.h"
#include "vemoextr/annex/nadreg.h"
#include "numtools.h" // Round_Decimals
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemogrft/writer.h"
#include "vemowin/gfx.h"

#include <string>

int NAD_EC0_Building_Open = 1;
int NAD_EC0_Bridge_Open = 1;

namespace {

int toggles_enabled = 1;
// Shared by the fields of all areas: each filling of a sheet sets it anew, so the last call
// decides for a sheet that is still showing as well.
int edit_switch = 0;
// -1 means not looked up yet; the first filling of a sheet fetches the colour and later ones reuse
// it.
int header_colour = -1;

// Index of a factor in the record (the reals numbered from 1 lie at factor[number - 1]).
int building_partial(int group, int row) {
    // 14 reals per situation, two per row; the result is the sup factor and the next index the inf
    // factor. Situation 2, row 6 gives 28 + 12 = 40, which is real number 41.
    return 14 * group + 2 * row;
}
int building_psi(int row, int column) {
    return 56 + 4 * row + column;
}
int bridge_partial(int group, int row) {
    // 30 reals per situation for 15 rows. The last pair, situation 3 and row 14, lies at 222 and
    // 223, directly before the road factors at 224.
    return 104 + 30 * group + 2 * row;
}
int road_psi(int row, int column) {
    return 224 + 3 * row + column;
}
int foot_psi(int row, int column) {
    return 266 + 3 * row + column;
}
int rail_psi(int row, int column) {
    return 287 + 3 * row + column;
}
constexpr int kFactorA = 380;

bool building_section() {
    // The registry is scanned before each query, so the answer follows the application current at
    // this moment and may differ between two fillings.
    ScanApplicationRegistry();
    return Is_NAD_Rule_Applicable(0, 0) != 0;
}
bool bridge_section() {
    ScanApplicationRegistry();
    return Is_NAD_Rule_Applicable(0, 1) != 0;
}

// The set file keeps two decimals: a typed factor is rounded at once, so that the running
// program goes on with what will be saved.
void round_edit(intptr_t value) {
    // The callback value is the address of the edited double itself. A typed 1.347 becomes 1.35 in
    // the record.
    double* v = reinterpret_cast<double*>(value);
    if (v) *v = Round_Decimals(*v, 2);
}

// Binds one number field to a double inside the record, so the record must live as long as the
// area is run.
void field(int area, int x, int y, double* value, const char* format) {
    Add_Float_to_View_Area(area, x, y, value, format, 0, Nearest_RGB_Color(0, 0, 0), &edit_switch);
    // Acts on the item added last, so nothing may be added to the area between the field and this
    // call.
    Set_Last_Item_Callback(area, round_edit);
}

void partial_pair(int area, NadEc0Factors* r, int index, int y) {
    field(area, 262, y, &r->factor[index], "%5.2f");
    field(area, 321, y, &r->factor[index + 1], "%5.2f");
}

// The clickable part is a text of blanks tied to the open switch; the visible title is a plain
// text laid over it one pixel lower. The blanks therefore set the width that reacts to a click.
void section_header(int area, int y, int* open, const char* title) {
    Add_Rectangle_to_View_Area(area, 10, y, 350, y + 19, header_colour);
    Add_Logical_Text_to_View_Area(area, 35, y + 14, "                         ", 0x11004,
                                  Nearest_RGB_Color(0, 0, 0), open, &toggles_enabled);
    Add_Text_to_View_Area(area, 35, y + 15, title, 0x11004, Nearest_RGB_Color(0, 0, 0), 0);
}

void picture(int area, const char* name, int y0, int x1, int y1) {
    std::string path = NAD_Data_Path(name);
    Add_Bitmap_to_View_Area(area, path.c_str(), 0, y0, x1, y1, Nearest_RGB_Color(255, 255, 255));
}

// Positions here are absolute, since the building part always starts at the top of the area. They
// match the label rows of the picture at a pitch of 22 pixels, so a changed picture needs changed
// numbers.
void building_fields(int area, NadEc0Factors* r) {
    picture(area, "NAD\\NAD-Kbws.bmp", 30, 519, 1530);
    for (int k = 0; k <= 4; k++)
        partial_pair(area, r, building_partial(0, k), 124 + 22 * k);
    // The accidental situation has one row more than the persistent one: row 5, the accidental
    // actions.
    for (int k = 0; k <= 5; k++)
        partial_pair(area, r, building_partial(1, k), 369 + 22 * k);
    for (int k = 0; k <= 4; k++)
        partial_pair(area, r, building_partial(2, k), 613 + 22 * k);
    // The earthquake row keeps its natural place, 613 + 22 * 6 = 745; the slot of row 5 at 723
    // stays without a field.
    partial_pair(area, r, building_partial(2, 6), 745);
    for (int k = 0; k <= 4; k++)
        partial_pair(area, r, building_partial(3, k), 861 + 22 * k);
    for (int j = 0; j < 12; j++) {
        // Adds one empty line after row 2 and another after row 5. Row 3 thus lies at 1113 + 22 *
        // 4 = 1201 and not at 1179.
        int g = j <= 2 ? 0 : j <= 5 ? 1 : 2;
        for (int c = 0; c < 4; c++)
            field(area, 231 + 50 * c, 1113 + 22 * (j + g), &r->factor[building_psi(j, c)], "%4.2f");
    }
}

// Without psi1 the middle column stays empty and the record keeps its value there, which is a
// negative marker in the defaults of those rows.
void psi_triple(int area, NadEc0Factors* r, int index, int y, bool with_psi1) {
    field(area, 231, y, &r->factor[index], "%4.2f");
    if (with_psi1) field(area, 281, y, &r->factor[index + 1], "%4.2f");
    field(area, 331, y, &r->factor[index + 2], "%4.2f");
}

// Everything is placed relative to Y, the top of the section title, because the building part
// above may be open, closed or absent. With Y = 1555 the first picture starts at 1570 and its
// first field lies at 1664.
void bridge_fields(int area, NadEc0Factors* r, int Y) {
    struct Group {
        const char* picture;
        int top, bottom, extra_row;
    } groups[4] = {{"NAD\\NAD_bridge_str_b.bmp", 15, 390, -1},
                   {"NAD\\NAD_bridge_ausser.bmp", 401, 801, 13},
                   {"NAD\\NAD_bridge_erdbeben.bmp", 809, 1209, 14},
                   {"NAD\\NAD_bridge_gebrauch.bmp", 1217, 1592, -1}};
    for (int g = 0; g < 4; g++) {
        int T = Y + groups[g].top;
        picture(area, groups[g].picture, T, 381, Y + groups[g].bottom);
        for (int k = 0; k <= 10; k++)
            partial_pair(area, r, bridge_partial(g, k), T + 94 + 22 * k);
        // Row 12 keeps its regular place, 94 + 22 * 12 = 358. Row 11 gets no field, so its slot at
        // 336 stays empty.
        partial_pair(area, r, bridge_partial(g, 12), T + 358);
        // The accidental situation shows row 13 and the seismic one row 14 in the same slot below
        // the temperature; -1 means no such row.
        if (groups[g].extra_row > 0)
            partial_pair(area, r, bridge_partial(g, groups[g].extra_row), T + 380);
    }
    int T = Y + 1603;
    picture(area, "NAD\\NAD_bridge_str_psi.bmp", T, 381, Y + 2003);
    for (int j = 0; j < 14; j++)
        psi_triple(area, r, road_psi(j, 0), T + 75 + 22 * j, true);
    T = Y + 1991;
    picture(area, "NAD\\NAD_bridge_fuss_psi.bmp", T, 381, Y + 2232);
    for (int j = 0; j < 7; j++)
        psi_triple(area, r, foot_psi(j, 0), T + 75 + 22 * j, true);
    T = Y + 2225;
    picture(area, "NAD\\NAD_bridge_bahn_psi.bmp", T, 381, Y + 3089);
    for (int j = 0; j < 31; j++) {
        // The label of row 8 takes two lines, so the rows from 9 on start lower: row 8 lies at T +
        // 251 and row 9 at T + 291, a step of 40 instead of 22.
        int y = j <= 8 ? T + 75 + 22 * j : T + 291 + 22 * (j - 9);
        // LM 71, SW/0 and the earth-pressure row take the factor a in place of psi 1.
        psi_triple(area, r, rail_psi(j, 0), y, j != 0 && j != 1 && j != 8);
    }
    for (int i = 0; i < 3; i++)
        field(area, 281, T + 805 + 22 * i, &r->factor[kFactorA + i], "%4.2f");
}

} // namespace

int NAD_EC0_Bridge_Top(void) {
    // Must agree with the layout of the building part: its picture ends at 1530, and a closed
    // title ends at 33. A change of either height needs a change here.
    if (!building_section()) return 14;
    return NAD_EC0_Building_Open ? 1555 : 44;
}

int NAD_EC0_Sheet(int area, NadEc0Factors* record, int editable) {
    if (!record || !View_Area_Used(area)) return 0;
    edit_switch = editable ? 1 : 0;
    Clear_View_Area(area);
    if (header_colour < 0) header_colour = Nearest_RGB_Color(83, 217, 190);
    if (building_section()) {
        section_header(area, 14, &NAD_EC0_Building_Open,
                       "Faktoren f\x81r den Hochbau"); // für
        if (NAD_EC0_Building_Open) building_fields(area, record);
    }
    if (bridge_section()) {
        int Y = NAD_EC0_Bridge_Top();
        section_header(area, Y, &NAD_EC0_Bridge_Open,
                       "Faktoren f\x81r den Br\x81" "ckenbau"); // für den Brückenbau
        if (NAD_EC0_Bridge_Open) bridge_fields(area, record, Y);
    }
    Activate_View_Area(area);
    return 1;
}

// ---- report --------------------------------------------------------------------------------

namespace {

// Indexed by the row number of the record. A string is split after a code such as \xE1 when the
// next letter is a hex digit, because C++ would otherwise read that letter as part of the escape.
const char* const kBuildingRows[7] = {
    "st\x84ndige Lasten",                   // ständige Lasten
    "ver\x84nderliche Lasten",              // veränderliche Lasten
    "Fl\x81ssigkeitsdruck/Maschinenlasten", // Flüssigkeitsdruck/Maschinenlasten
    "Zwang",
    "Vorspannung",
    "au\xE1" "ergew\x94hnliche Einwirkungen", // außergewöhnliche Einwirkungen
    "Erdbeben"};

const char* const kPsiRows[12][2] = {
    {"Wohn-, B\x81ror\x84ume", "A, B"}, // Wohn-, Büroräume
    {"Versammlungs-, Verkaufsr\x84ume", "C, D"},
    {"Lagerr\x84ume", "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {"D\x84" "cher", "  H "},                     // Dächer
    {"Schnee/Eis bis 1000 m \x81.NN", ""},        // ü.NN
    {"Schnee/Eis \x81" "ber 1000 m \x81.NN", ""}, // über
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""}};

// Holds 13 labels for 15 record rows: rows 13 and 14 have none, so a row list given to
// partial_table with these labels must stay below 13.
const char* const kBridgeRows[13] = {
    "st\x84ndige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Stra\xE1" "enverkehr",                 // Straßenverkehr
    "Fu\xE1g\x84ngerverkehr",               // Fußgängerverkehr
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "ver\x84nderliche Lasten",
    "Bauausf\x81hrung", // Bauausführung (no field, not printed)
    "Temperatur"};

const char* const kRoadRows[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichm\x84\xE1ig verteilte Last", // Gleichmäßig
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkr\x84" "fte", // Horizontalkräfte
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedr\x84nge)", // Menschengedränge
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind st\x84ndige Bemessungssituation",
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausf\x81hrung"};

// Each label carries four control bytes, even where its subscript is only a blank. One enlarged
// field width therefore lines up all seven rows.
const char* const kFootRows[7] = {"gr1\xCE\\ \xCEr",   "Q\xCE\\" "fwk\xCEr", "gr2\xCE\\ \xCEr",
                                  "F\xCE\\wk\xCEr",    "T\xCE\\k\xCEr",      "Q\xCE\\Sn,k\xCEr",
                                  "Q\xCE\\" "c\xCEr"};

// Railway rows 0 to 25 (the two-line rows 8 and 25 hold their first line).
const char* const kRailRows[26] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM",
    "Seitensto\x84", // the stored label of the set files' sheets: "Seitenstoä"
    "Lasten auf Dienstwege", "Betriebslastenzug", "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitensto\xE1)", // Seitenstoß
    "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)", "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkraft/Seitensto\xE1)",
    "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)", "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus"};

// gamma with the subscripts sup and inf; psi 0, 1, 2 and 2E.
const char* const kGammaHead = "\xC0\xCE\\" "Fsup\xCEr \xC0\xCE\\" "Finf\xCEr\n";
const char* const kPsi3Head = "\xB8\xCE\\" "0\xCEr    \xB8\xCE\\" "1\xCEr    \xB8\xCE\\" "2\xCEr\n";

void left_column(FILE* f) {
    OLI_setYPositionCM(f, 4, 0);
    OLI_setMarginsCM(f, 1, 0, 0);
}
void right_column(FILE* f, float margin) {
    // Goes back to the height stored last in slot 4, so that height has to be stored before the
    // left table is written.
    OLI_restoreYPosition(f, 4);
    OLI_setMarginsCM(f, 0x10001, margin, 0);
}

// The title brings its own line end, which puts the name of the active annex on a second line. The
// height stored afterwards is where the first right-hand table will start.
void title_block(FILE* f, const char* title) {
    std::fprintf(f, "#SHOWTABLE\n1 1 0\n%s %s\n0 0 -1 -1\n#END_OF_TEXT\n", title,
                 Get_Active_NAD_Name());
    OLI_setYPositionCM(f, 1, -0.5f);
    OLI_storeYPosition(f, 4);
    OLI_setMarginsCM(f, 1, 0, 0);
}

// Indexed by situation in the order of the record's groups. Each text ends with a line end because
// the table's column line follows it directly.
const char* const kSituations[4] = {
    "Teilsicherheitsfaktoren f\x81r Einwirkungen\n"
    "  der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation\n",
    "Teilsicherheitsfaktoren f\x81r Einwirkungen\n"
    "  der au\xE1" "ergew\x94hnlichen Bemessungssituation\n",
    "Teilsicherheitsfaktoren f\x81r Einwirkungen\n  der Erdbebenbemessungssituation\n",
    "Teilsicherheitsfaktoren f\x81r Einwirkungen\n"
    "  der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise\n"};

// One partial-factor table: label width 33 (buildings) or 37 (bridges).
void partial_table(FILE* f, int situation, int width, const char* const* labels,
                   const NadEc0Factors* r, int first, const int* rows, int count) {
    std::fprintf(f, "#SHOWTABLE\n0 1 1\n\xCEH%s", kSituations[situation]);
    // The column numbers follow from the row format: one blank and a label of 33 put the gap
    // before the first number at 34 and the next at 40. For width 37 they are 38 and 44, so any
    // third width needs its own line.
    std::fprintf(f, width == 33 ? "1 0 -1 -1 2\n 34 40\n" : "1 0 -1 -1 2\n 38 44\n");
    std::fprintf(f, " %-*s  %s", width, "Einwirkungsart", kGammaHead);
    for (int i = 0; i < count; i++) {
        int k = rows[i];
        std::fprintf(f, " %-*s %5.2lf %5.2lf\n", width, labels[k], r->factor[first + 2 * k],
                     r->factor[first + 2 * k + 1]);
    }
    std::fputs("#END_OF_TEXT\n", f);
}

// Rows of one situation's table.
struct RowSet {
    const int* rows;
    int count;
};

// The four situation tables in two columns: persistent beside accidental, seismic beside
// serviceability; the right column starts at the margin given.
void situation_tables(FILE* f, int width, const char* const* labels, const NadEc0Factors* r,
                      int (*first)(int, int), const RowSet (&sets)[4], float margin) {
    partial_table(f, 0, width, labels, r, first(0, 0), sets[0].rows, sets[0].count);
    right_column(f, margin);
    partial_table(f, 1, width, labels, r, first(1, 0), sets[1].rows, sets[1].count);
    left_column(f);
    OLI_reserveSpaceCM(f, 5);
    // Stored after the space is reserved, so that both tables of the second pair start from the
    // height valid then.
    OLI_storeYPosition(f, 4);
    partial_table(f, 2, width, labels, r, first(2, 0), sets[2].rows, sets[2].count);
    right_column(f, margin);
    partial_table(f, 3, width, labels, r, first(3, 0), sets[3].rows, sets[3].count);
    left_column(f);
}

void building_report(FILE* f, const NadEc0Factors* r) {
    OLI_setFlags(f, 0x380);
    OLI_reserveSpaceCM(f, 6);
    title_block(f, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    // The row lists choose the same rows per situation as the fields on the sheet; the two have to
    // be changed together.
    const int five[5] = {0, 1, 2, 3, 4}, six[6] = {0, 1, 2, 3, 4, 5}, seismic[6] = {0, 1, 2, 3, 4, 6};
    situation_tables(f, 33, kBuildingRows, r, building_partial,
                     {{five, 5}, {six, 6}, {seismic, 6}, {five, 5}}, 9.5f);
    OLI_reserveSpaceCM(f, 8);

    std::fputs("#SHOWTABLE\n0 1 1\n\xCEHKombinationsbeiwerte\n"
               " Die Werte in der \xB8\xCE\\2E\xCEr-Spalte sind die \xB8\xCE\\2\xCEr-Werte f\x81r "
               "die Erdbebenbemessungssituation\n"
               "1 0 -1 -1 4\n 30 41 47 53\n",
               f);
    std::fprintf(f, " %-30s %-10s \xB8\xCE\\0\xCEr    \xB8\xCE\\1\xCEr    \xB8\xCE\\2\xCEr    "
                    "\xB8\xCE\\2E\xCEr\n",
                 "Einwirkung", "Kategorie");
    for (int j = 0; j < 12; j++)
        std::fprintf(f, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kPsiRows[j][0],
                     kPsiRows[j][1], r->factor[building_psi(j, 0)], r->factor[building_psi(j, 1)],
                     r->factor[building_psi(j, 2)], r->factor[building_psi(j, 3)]);
    std::fputs("#END_OF_TEXT\n", f);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\xCEHAnmerkung:\xCEr Fl\x81ssigkeitsdruck/"
               "Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"
               "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n",
               f);
    OLI_resetMaxMargin(f);
}

void psi_rows(FILE* f, const char* format, const char* label, const NadEc0Factors* r, int at) {
    std::fprintf(f, format, label, r->factor[at], r->factor[at + 1], r->factor[at + 2]);
}

int bridge_report(FILE* f, const NadEc0Factors* r) {
    OLI_setFlags(f, 0x380);
    OLI_reserveSpaceCM(f, 6);
    const ApplicationSelection* sel = NAD_Application_Selection();
    // The extra heading appears only when an application is chosen and its registry entry exists.
    if (sel->chosen && NAD_Application_Entry(sel->index))
        std::fputs("#SHOWTABLE\n1 0 0\n Nationale Anh\x84nge zu den Eurocodes\n0 0 -1 -1\n"
                   "#END_OF_TEXT\n",
                   f); // Anhänge
    title_block(f, " Lastfaktoren (Br\x81" "ckenbau) des nationalen Anhangs\n");
    const int rows[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    situation_tables(f, 37, kBridgeRows, r, bridge_partial,
                     {{rows, 12}, {rows, 12}, {rows, 12}, {rows, 12}}, 9);
    // The railway table on the right returns to this height, beside the road and foot tables that
    // are stacked on the left.
    OLI_storeYPosition(f, 4);
    OLI_reserveSpaceCM(f, 11);

    std::fprintf(f, "#SHOWTABLE\n0 1 0\n\xCEHKombinationsbeiwerte Stra\xE1" "enbr\x81" "cken\n"
                    "1 0 -1 -1 3\n 34 40 46\n %-33s   %s",
                 "Einwirkung", kPsi3Head);
    for (int j = 0; j < 14; j++)
        psi_rows(f, " %-33s %5.2lf %5.2lf %5.2lf\n", kRoadRows[j], r, road_psi(j, 0));
    std::fputs("#END_OF_TEXT\n", f);
    std::fprintf(f, "#SHOWTABLE\n0 1 0\n\xCEHKombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken\n"
                    "1 0 -1 -1 3\n 34 40 46\n %-33s   %s",
                 "Einwirkung", kPsi3Head);
    // Width 37 is the 33 visible characters plus the four control bytes in each label; the numbers
    // then stand under those of the other columns.
    for (int j = 0; j < 7; j++)
        psi_rows(f, " %-37s %5.2lf %5.2lf %5.2lf\n", kFootRows[j], r, foot_psi(j, 0));
    std::fputs("#END_OF_TEXT\n", f);
    right_column(f, 9);
    OLI_reserveSpaceCM(f, 12);

    std::fprintf(f, "#SHOWTABLE\n0 1 0\n\xCEHKombinationsbeiwerte Eisenbahnbr\x81" "cken\n"
                    "1 0 -1 -1 3\n 35 41 47\n %-34s   %s",
                 "Einwirkung", kPsi3Head);
    // Prints the letter a in place of psi1, whose record value is only a marker in these rows. The
    // seven characters between the numbers equal a blank, a five-digit column and a blank, so psi2
    // stays in line.
    auto with_a = [&](int j) {
        std::fprintf(f, " %-34s %5.2lf   a   %5.2lf\n", kRailRows[j], r->factor[rail_psi(j, 0)],
                     r->factor[rail_psi(j, 2)]);
    };
    with_a(0);
    with_a(1);
    for (int j = 2; j <= 7; j++)
        psi_rows(f, " %-34s %5.2lf %5.2lf %5.2lf\n", kRailRows[j], r, rail_psi(j, 0));
    with_a(8);
    // Second line of the label of row 8, without numbers; row 25 is continued in the same way
    // below.
    std::fprintf(f, " %-34s\n", "\x9A" "berschreitung der Verkehrslasten"); // Überschreitung
    for (int j = 9; j <= 24; j++)
        psi_rows(f, " %-34s %5.2lf %5.2lf %5.2lf\n", kRailRows[j], r, rail_psi(j, 0));
    psi_rows(f, " %-34s %5.2lf %5.2lf %5.2lf\n", kRailRows[25], r, rail_psi(25, 0));
    std::fprintf(f, " %-34s\n", "Instandhaltung f\x81r Dienstgehwege"); // für
    psi_rows(f, " %-38s %5.2lf %5.2lf %5.2lf\n", "F\xCE\\wk\xCEr", r, rail_psi(26, 0));
    // This label has six control bytes instead of four, hence width 40 where its neighbours use 38
    // for the same 34 visible characters.
    psi_rows(f, " %-40s %5.2lf %5.2lf %5.2lf\n", "F\xCE\\W\xCE/**\xCEr", r, rail_psi(27, 0));
    psi_rows(f, " %-38s %5.2lf %5.2lf %5.2lf\n", "T\xCE\\k\xCEr", r, rail_psi(28, 0));
    psi_rows(f, " %-38s %5.2lf %5.2lf %5.2lf\n",
             "Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)", r, rail_psi(29, 0)); // Bauausführung
    psi_rows(f, " %-38s %5.2lf %5.2lf %5.2lf\n", "Q\xCE\\" "c\xCEr", r, rail_psi(30, 0));
    std::fputs("#END_OF_TEXT\n", f);

    std::fprintf(f,
                 "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n\xCEHa \xCEr %4.2lf wenn nur 1 Gleis belastet wird\n"
                 "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n"
                 "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n"
                 "    belastet werden\n#END_OF_TEXT\n",
                 r->factor[kFactorA], r->factor[kFactorA + 1], r->factor[kFactorA + 2]);
    OLI_setMarginsCM(f, 1, 0, 0);
    return OLI_resetMaxMargin(f);
}

} // namespace

int Print_NAD_EC0_Report(FILE* list) {
    if (!list) return 0;
    const NadEc0Factors* r = Get_NAD_EC0();
    if (!r) return 0;
    if (building_section()) building_report(list, r);
    // The building tables may already be written here, so a result of 0 does not mean that the
    // list is unchanged.
    if (!bridge_section()) return 0;
    return bridge_report(list, r);
}

void Print_NAD_Factor_Report(FILE* list, const NadVerificationUses* uses) {
    if (!uses) return;
    // One positive count among the five is enough, and the report is written once however many are
    // set.
    if (uses->ec2 > 0 || uses->ec3 > 0 || uses->ec5 > 0 || uses->ec6 > 0 || uses->ec9 > 0)
        Print_NAD_EC0_Report(list);
}
