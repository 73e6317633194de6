/*
 * Builds one dialog page for the checks to DIN 1045 (7.88), for surface positions as well as
 * members. Each of the two entry functions binds a Page to the fields of its own sheet's working
 * copy, and the shared Build then lays out the rows from top to bottom with a running y. The input
 * items receive pointers to those fields, not values. Which rows appear depends on the switches at
 * the moment of building, so a changed switch alters the layout only at the next build. The list
 * texts are shared state of both pages and are refilled by every build that gets past the design
 * test.
 */
#include "kwint/btnkwint2/bemp88.h"

#include <algorithm>
#include <string>

#include "kwint/btnkwint2/bemopsheet.h"
#include "kwint/btnkwint2/bempage.h"
#include "kwint/btnkwint2/edbemop.h"
#include "kwint/btnkwint2/fwbemop.h"
#include "kwint/btnkwint2/stbemop.h"
#include "kwint/btnkwint2/stbemsht.h"
#include "vemoextr/dialog/textinput.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"

namespace {

// Left edge of the rows; most horizontal positions on the page are offsets from it.
constexpr int Margin = 10;
// Distance from one row to the next. Extra spacing is added to it where a row carries a label over
// two lines.
constexpr int Pitch = 21;
constexpr int Surface_Column = 250; // the clause boxes of the surface page
constexpr int Din88_Code = 0;       // list code of DIN 1045 (7.88)

// The working-copy fields of one page; the member page has no transverse share and no
// activity of the staggering, the surface page no slab strip.
struct Page {
    bool member = false;
    // raw_app is the application number as delivered, app the same number after Mapped. Both are
    // kept because one row must still tell 114 and 115 from 104 and 105. kind stays -1 on the
    // surface page, so no test for a member kind can match there.
    int app = 0, raw_app = 0, kind = -1, level = 1;
    // Left edge of the clause boxes. The width of the note bands is derived from it, so both move
    // together.
    int column = Surface_Column;
    // These pointers have no default. Shared_Fields has to fill them before Build runs, since
    // Build reads several of them to decide on the layout.
    int *concrete, *steel, *shear_steel, *shear_design, *staggered, *full_cover_switch,
        *full_cover, *shear_k, *precast, *min_member, *crack_check, *environment, *bond,
        *load_rules, *first_crack_switch, *first_crack, *fatigue;
    // This pointer and the next three stay null on the page that lacks the field. Build may
    // dereference them only inside a branch that has tested member.
    int* detail_active = nullptr;     // surface
    int* slab_strip = nullptr;        // member
    int* transverse_switch = nullptr; // surface
    double* transverse = nullptr;     // surface
    // Set by Shared_Fields like the int pointers above; they have no default either.
    double *width, *kzt, *range;
    // Addressed as 2 * row + column: entries 0 and 1 are the upper row, 2 and 3 the lower one.
    // Pages with one diameter per row use 0 and 2.
    double* bars[4];
    // Style.
    int title_band, heading_band, note_band, clause_box, inactive_text;
    int heading_font, text_font, small_font;
};

// The lists of the page, rebuilt from the norm's lists at every build.
std::string concrete_names[5], steel_names[3];
// The entries hold the c_str() of the names above, so the strings need static lifetime. Assigning
// a new name can invalidate the old pointer, hence name and entry are always set as a pair.
TextListEntry concrete_list[5], steel_list[3];

int Build_Lists() {
    // The norm's count is capped at the array size, so a longer list loses its tail instead of
    // writing past the five entries.
    const int nc = std::min(5, Concrete_Grade_Count(Din88_Code));
    for (int i = 0; i < nc; ++i) {
        concrete_names[i] = Get_Concrete_Grade_Name_For_List(i, Din88_Code);
        concrete_list[i] = {0, concrete_names[i].c_str()};
    }
    // Same cap for the three steel entries.
    const int ns = std::min(3, Steel_List_Count(Din88_Code, 0));
    for (int i = 0; i < ns; ++i) {
        steel_names[i] = Get_Steel_Name(i, Din88_Code, 0);
        steel_list[i] = {0, steel_names[i].c_str()};
    }
    return nc * 16 + ns;
}

// The position in this list is the value of the environment field and also the index into
// environment_text, so both tables must keep the same order. Positions 0 to 3 are rows of Tabelle
// 10; 4 and 5, in brackets, are those of Heft 400.
const TextListEntry environment_rows[6] = {{0, " 1 "}, {0, " 2 "}, {0, " 3 "},
                                           {0, " 4 "}, {0, "(4)"}, {0, "(5)"}};
const TextListEntry bonds[2] = {{0, "   gut  "}, {0, "schlecht"}};

// The description of an environment row in the clause box.
const char* const environment_text[6][3] = {
    {"Bauteile in geschlossenen R\x84umen z.B. Wohnungen",
     "(einschl. K\x81" "che und Bad), B\x81ror\x84ume ...   ", "st\x84ndig trockene Bauteile, wcal = 0.40 mm"},
    {"Bauteile, zu denen die Au\xE1" "enluft h\x84ufig oder",
     "st\x84ndig Zugang hat; Bauteile unter Wasser oder", "im Boden, wcal = 0.25 mm"},
    {"Bauteile im Freien; Bauteile mit wechselnder", "Durchfeuchtung, wcal = 0.25 mm", nullptr},
    {"Bauteile mit besonders korrosionsf\x94rdernder", "Umgebung, wcal = 0.25 mm", nullptr},
    {"Heft 400, DAfStb, wcal=0.20 mm", nullptr, nullptr},
    {"Heft 400, DAfStb, wcal=0.15 mm", nullptr, nullptr},
};

// Treats application 114 like 104 and 115 like 105; any other number passes unchanged. A test for
// 105 on the mapped number therefore also holds for 115.
int Mapped(int a) {
    return a == 114 ? 104 : a == 115 ? 105 : a;
}

void Text(int area, int x, int y, const char* t, int font, int colour = 0) {
    Add_Text_to_View_Area(area, x, y, t, font, colour, 0);
}

// Where an index falls behind the first characters of a text written at x.
int Behind(int x, const char* before, int font) {
    // Used to set small indices into gaps left in a larger text. The string passed must be the
    // exact beginning of that text, blanks included, and the font the one it was written in, or
    // the index lands beside its gap.
    return x + Text_Pixel_Width_in_Font(before, font);
}

// A band across the left part (note lines) or the whole page, its text on it.
int Band(int area, const Page& p, int y, int colour, const char* text, int right) {
    // The band reaches from 14 above the text line to 5 below it, and the returned y is 25 further
    // down. With a null text the band stays empty; such callers subtract Pitch + 4 again, so that
    // a switch can be placed on the band itself.
    Add_Rectangle_to_View_Area(area, 0, y - 14, right, y + 5, colour);
    if (text) Text(area, Margin, y, text, p.heading_font);
    return y + Pitch + 4;
}

// A box in the clause colour behind lines of the small font in the right column.
int Clause_Box(int area, const Page& p, int y, const char* const* lines, int count,
               const int* colours = nullptr) {
    // The lines are 13 apart. With three lines at y the box spans y - 11 to y + 32 and the result
    // is y + 39, which is 7 below its lower edge. The box is added before its lines so that they
    // lie on top of it.
    const int x = p.column;
    Add_Rectangle_to_View_Area(area, x - 4, y - 11, x + 250, y - 11 + 13 * count + 4, p.clause_box);
    // When colours is given it needs one entry per line; without it the lines get colour 0.
    for (int i = 0; i < count; ++i)
        Text(area, x, y + 13 * i, lines[i], p.small_font, colours ? colours[i] : 0);
    return y + 13 * count;
}

// A label over two lines ("Längs-" over "bewehrung"), the steel labels in the heading font.
void Two_Line_Label(int area, const Page& p, int y, const char* top, const char* bottom,
                    bool heading = true) {
    // The two lines are centred on y, 7 above and 7 below, so the label lines up with a single
    // control at y. It needs more height than one row, which the callers add themselves.
    const int font = heading ? p.heading_font : p.text_font;
    Text(area, Margin, y - 7, top, font);
    Text(area, Margin, y + 7, bottom, font);
}

int Shear_Steel(int area, const Page& p, int y, int* on) {
    Two_Line_Label(area, p, y, "Schub-", "bewehrung");
    // Offers the same steel list as the longitudinal reinforcement but is bound to its own field,
    // so the two grades are chosen independently.
    Add_Text_List_to_View_Area(area, Margin + 100, y, steel_list, p.text_font, 10, 3,
                               p.shear_steel, on);
    return y + Pitch + 10;
}

// "gestaffelte Bewehrung" and the two tau alternatives: tau0 > k1 tau011, tau0 > k2 tau011.
int Staggering(int area, const Page& p, int y, int* active, int index_colour) {
    // The switch and the alternatives take their activity from the pointer, while the indices are
    // plain texts that take only a colour. The caller must pass a matching pair, otherwise pale
    // indices could stand in an active row or the reverse.
    Add_Logical_Text_to_View_Area(area, Margin + 40, y, "gestaffelte Bewehrung", p.text_font, 0,
                                  p.staggered, active);
    y += Pitch;
    // Each string holds two indices, the blanks between them spanning the distance from the first
    // symbol to the k.
    static const char* const k_index[2] = {"0       1", "0       2"};
    for (int k = 0; k < 2; ++k) {
        const int x = Margin + 60 + 150 * k;
        // The blanks in this text leave room for the small indices written next. Both alternatives
        // share one field, with 1 standing for the left and 2 for the right one.
        Add_Alternativ_Text_to_View_Area(area, x, y, "\xD6  > k  \xD6    ", p.text_font, 0, k + 1,
                                         p.shear_k, active);
        Text(area, Behind(x, "\xD6", p.text_font), y + 2, k_index[k], p.small_font, index_colour);
        Text(area, Behind(x, "\xD6  > k  \xD6", p.text_font), y + 2, "011", p.small_font,
             index_colour);
    }
    return y + Pitch;
}

void Build(int area, const Page& p, bool design) {
    int* on = &BemeOps_Page_Active;
    int* off = &BemeOps_Page_Inactive;
    // Clearing comes before the design test, so that rows from an earlier build also vanish when
    // the design is switched off.
    Clear_View_Area(area);
    if (!design) return; // the page stays empty and the area inactive
    // The page is at least as wide as the clause column plus 260, so the full-width bands reach
    // past the boxes, which end at column + 250. With the surface column of 250 the minimum is
    // 510.
    const int page_w = std::max(BemeOps_Page_Width(area), p.column + 260);
    // The note bands stop short of the clause column, at 240 on the surface page, and leave the
    // boxes beside them uncovered.
    const int note_w = p.column - 10;
    const int white = Nearest_RGB_Color(255, 255, 255);
    // Title.
    int y = 18;
    Add_Rectangle_to_View_Area(area, 0, y - 14, page_w, y + 5, p.title_band);
    Text(area, Margin, y, "Nachweise nach DIN 1045 (7.88)", p.heading_font, white);
    y += Pitch + 12;
    // Must run before the first list is added, because the rows below hand out the arrays it
    // fills.
    Build_Lists();
    // Concrete and longitudinal steel.
    Text(area, Margin, y, "Betong\x81te", p.heading_font);
    Add_Text_List_to_View_Area(area, Margin + 100, y, concrete_list, p.text_font, 10, 5,
                               p.concrete, on);
    y += Pitch + 10;
    Two_Line_Label(area, p, y, "L\x84ngs-", "bewehrung");
    Add_Text_List_to_View_Area(area, Margin + 100, y, steel_list, p.text_font, 10, 3, p.steel,
                               on);
    y += Pitch + 14;
    // Bending.
    y = Band(area, p, y, p.heading_band, "Biegebemessung", page_w);
    // This label belongs to two rows. Shifted by 7, its lines stand at y and y + 14, beside the
    // alternatives at y and y + 21.
    Two_Line_Label(area, p, y + 7, "Mindest-", "bewehrung", false);
    Add_Alternativ_Text_to_View_Area(area, Margin + 120, y, "Biegeglied", p.text_font, 0, 1,
                                     p.min_member, on);
    {
        const char* note[1] = {"(min \xC6=0)"};
        Clause_Box(area, p, y, note, 1);
    }
    y += Pitch;
    Add_Alternativ_Text_to_View_Area(area, Margin + 120, y, "Druckglied", p.text_font, 0, 2,
                                     p.min_member, on);
    {
        // The blanks keep room for the index "st.erf.", which is placed there in a separate step.
        const char* note[1] = {"(min \xC6         =0.8%)"};
        Clause_Box(area, p, y, note, 1);
        Text(area, Behind(p.column, "(min \xC6", p.small_font) + 1, y + 2, "st.erf.", p.small_font);
    }
    y += Pitch + 4;
    if (!p.member) {
        Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Querbewehrung", p.text_font, 0,
                                      p.transverse_switch, on);
        // The share is shown only while its switch is set. The pointer is non-null here because
        // the enclosing branch is for the surface page.
        if (*p.transverse_switch) {
            Add_Float_to_View_Area(area, Margin + 150, y, p.transverse, "%4.2f", p.text_font, 0,
                                   on);
            // Applies to the item added last, so it has to follow the number field directly; an
            // item added in between would receive the callback instead.
            Set_Last_Item_Callback(area, Hold_Transverse_Share);
            Text(area, Margin + 196, y, "* A", p.text_font);
            Text(area, Behind(Margin + 196, "* A", p.text_font), y + 2, "s,Hauptbewehrung",
                 p.small_font);
        }
        y += Pitch + 4;
    }
    // Shear.
    y = Band(area, p, y, p.heading_band, nullptr, page_w) - Pitch - 4;
    // Application 103 on the surface page uses the same shear field under another caption and gets
    // no detail rows. The switch goes onto the empty band just drawn.
    if (!p.member && p.app == 103) {
        Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Hauptdruckspannungsnachweis",
                                      p.heading_font, 0, p.shear_design, on);
        y += Pitch + 4;
    } else {
        Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Schubbemessung", p.heading_font, 0,
                                      p.shear_design, on);
        y += Pitch + 10;
        if (*p.shear_design) {
            y = Shear_Steel(area, p, y, on);
            if (!p.member) {
                // On the surface page the staggering rows are always laid out and only turn
                // inactive. On the member page they are left out altogether unless the slab strip
                // is chosen.
                const bool act = *p.detail_active != 0;
                y = Staggering(area, p, y, act ? on : off, act ? 0 : p.inactive_text);
            } else if (p.app == 220 && p.kind == 3) {
                Add_Logical_Text_to_View_Area(area, Margin + 40, y, "als Plattenstreifen",
                                              p.text_font, 0, p.slab_strip, on);
                y += Pitch;
                if (*p.slab_strip) y = Staggering(area, p, y, on, 0);
            }
            Add_Logical_Text_to_View_Area(area, Margin + 40, y, "volle Schubdeckung", p.text_font,
                                          0, p.full_cover_switch, on);
            y += Pitch;
            // The surface page keeps both alternatives visible and makes them inactive without the
            // switch. The member page drops the row instead, so there the inactive case cannot
            // occur.
            if (!p.member || *p.full_cover_switch) {
                int* act = *p.full_cover_switch ? on : off;
                Add_Alternativ_Text_to_View_Area(area, Margin + 60, y, "Schubbereich 2",
                                                 p.text_font, 0, 1, p.full_cover, act);
                Add_Alternativ_Text_to_View_Area(area, Margin + 220, y, "alle Schubbereiche",
                                                 p.text_font, 0, 2, p.full_cover, act);
                y += Pitch;
            }
            // Members always get this row once shear design is on; on the surface page application
            // 121 goes without it.
            if (p.member || p.app != 121) {
                Add_Logical_Text_to_View_Area(area, Margin + 40, y,
                                              "Fertigteil mit Ortbetonerg\x84nzung", p.text_font, 0,
                                              p.precast, on);
                y += Pitch;
            }
        }
    }
    y += 10;
    // Crack check.
    y = Band(area, p, y, p.heading_band, nullptr, page_w) - Pitch - 4;
    Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Rissnachweis", p.heading_font, 0,
                                  p.crack_check, on);
    y += Pitch + 4;
    if (*p.crack_check) {
        Text(area, Margin, y, "\x8C der rissverteilenden L\x84ngsbewehrung:", p.text_font);
        y += Pitch;
        // Tested on the mapped number, so 115 counts as well as 105.
        const bool folded = p.app == 105;
        const bool beam_kind = p.kind == 1 || p.kind == 2 || p.kind == 3 || p.kind == 6;
        // Surface page: a grid of two faces by two directions. Row z- shows bars 0 and 1, row z+
        // bars 2 and 3.
        if (!p.member) {
            Text(area, Margin + 36, y, " -1-       -2-", p.text_font);
            y += Pitch;
            static const char* const rows[2] = {"z-", "z+"};
            for (int r = 0; r < 2; ++r) {
                Text(area, Margin + 10, y, rows[r], p.text_font);
                Add_Float_to_View_Area(area, Margin + 44, y, p.bars[2 * r], "%3.0f", p.text_font,
                                       0, on);
                Add_Float_to_View_Area(area, Margin + 124, y, p.bars[2 * r + 1], "%3.0f",
                                       p.text_font, 0, on);
                Text(area, Margin + 164, y, "mm", p.text_font);
                y += Pitch;
            }
        } else if (folded && beam_kind) {
            // Read from the member sheet directly because Page carries no layout. It is the same
            // working copy that the member entry function has bound.
            const int layout = Stab_BemeOps_Sheet_Copy()->values.Reinforcement_Layout;
            Apply_Corner_Rule(layout, 3);
            Text(area, Margin + 60, y, "links   rechts", p.text_font);
            y += Pitch;
            // Top left, top right / bottom left, bottom right.
            int* act[4] = {on, layout == 2 || layout == 3 ? on : off,
                           layout == 1 || layout == 3 ? on : off, layout == 3 ? on : off};
            static const char* const rows[2] = {"oben", "unten"};
            // The flags in act use the same index as the bars. Layout 1 frees the two left
            // corners, 2 the two upper ones, 3 all four, and any other value only the upper left.
            // For layout 2 the flags are on, on, off, off, so the lower row stays visible but
            // inactive.
            for (int r = 0; r < 2; ++r) {
                Text(area, Margin + 10, y, rows[r], p.text_font);
                Add_Float_to_View_Area(area, Margin + 60, y, p.bars[2 * r], "%3.0f", p.text_font,
                                       0, act[2 * r]);
                Add_Float_to_View_Area(area, Margin + 124, y, p.bars[2 * r + 1], "%3.0f",
                                       p.text_font, 0, act[2 * r + 1]);
                Text(area, Margin + 164, y, "mm", p.text_font);
                y += Pitch;
            }
        } else if (p.kind == 4 || p.kind == 5) {
            // These kinds have a single diameter, in bars[0]. The literal is split because a hex
            // escape swallows following hex digits, and the "e" would otherwise become part of it.
            Text(area, Margin + 10, y, "au\xE1" "en", p.text_font);
            Add_Float_to_View_Area(area, Margin + 60, y, p.bars[0], "%3.0f", p.text_font, 0, on);
            Text(area, Margin + 100, y, "mm", p.text_font);
            y += Pitch;
        } else {
            // All remaining members have one diameter per face, so only bars 0 and 2 are offered.
            static const char* const rows[2] = {"oben", "unten"};
            for (int r = 0; r < 2; ++r) {
                Text(area, Margin + 10, y, rows[r], p.text_font);
                Add_Float_to_View_Area(area, Margin + 60, y, p.bars[2 * r], "%3.0f", p.text_font,
                                       0, on);
                Text(area, Margin + 100, y, "mm", p.text_font);
                y += Pitch;
            }
        }
        y += 10;
        // The environment row of the code's crack table.
        y = Band(area, p, y, p.note_band, "nur f\x81r Nachweise nach 'DIN':", note_w);
        // The heading names the source of the chosen row: 0 to 3 lead to Tabelle 10, 4 and above
        // to Heft 400.
        const int row = *p.environment;
        Text(area, Margin, y,
             row >= 4 ? "Umweltbedingung nach Heft 400, Tabelle 17.6-1"
                      : "Umweltbedingung nach Tabelle 10",
             p.text_font);
        y += Pitch;
        Text(area, Margin, y, "Zeile", p.text_font);
        Add_Text_List_to_View_Area(area, Margin + 60, y, environment_rows, p.text_font, 4, 6,
                                   p.environment, on);
        {
            // Clamped because the value indexes a table of six; an out-of-range field shows the
            // nearest row's text and is itself left unchanged.
            const int shown = std::clamp(*p.environment, 0, 5);
            // Counts the lines up to the first null, which gives 3 for row 0, 2 for row 2 and 1
            // for row 4.
            int n = 0;
            while (n < 3 && environment_text[shown][n]) ++n;
            // The box starts one text line above the list, and the next row waits for whichever
            // ends lower. Three lines end at y + 26, so y advances by 34; with one or two lines
            // the normal pitch of 21 is enough.
            const int end = Clause_Box(area, p, y - 13, environment_text[shown], n);
            y = std::max(y + Pitch, end + 8);
        }
        y += 6;
        // The inputs of the published crack-width methods.
        y = Band(area, p, y, p.note_band, "nur f\x81r Nachweise nach 'Schie\xE1l' und 'Noakowski':",
                 note_w);
        Text(area, Margin, y, "Rissbreite w", p.text_font);
        // The index of the crack width differs between the pages: "k" for members, "cal" for
        // surfaces.
        Text(area, Behind(Margin, "Rissbreite w", p.text_font), y + 2, p.member ? "k" : "cal",
             p.small_font);
        Add_Float_to_View_Area(area, Margin + 130, y, p.width, "%5.2f", p.text_font, 0, on);
        Set_Last_Item_Callback(area, Limit_Tenth_To_One);
        Text(area, Margin + 182, y, "mm", p.text_font);
        y += Pitch;
        Text(area, Margin, y, "Verbund", p.text_font);
        Add_Text_List_to_View_Area(area, Margin + 130, y, bonds, p.text_font, 6, 2, p.bond, on);
        if (p.member) {
            const char* note[2] = {"zur Ber\x81" "cksichtigung der Verbund-",
                                   "eigenschaften der Bewehrung"};
            Clause_Box(area, p, y - 6, note, 2);
        }
        y += Pitch + 6;
        Text(area, Margin, y, "Beiwert k", p.text_font);
        Text(area, Behind(Margin, "Beiwert k", p.text_font), y + 2, "zt", p.small_font);
        Add_Float_to_View_Area(area, Margin + 130, y, p.kzt, "%6.2f", p.text_font, 0, on);
        {
            // The switch further down for the minimum reinforcement decides the last line of this
            // note, so the text is correct only for the state at building time.
            const bool first = *p.first_crack_switch != 0;
            const char* note[3] = {"zur Ber\x81" "cksichtigung des Betonalters",
                                   "(=0.5: fr\x81hes Betonalter)",
                                   first ? "nur bei Berechnung der Mindestbewehrung"
                                         : "bei Begrenzung der Rissbreite"};
            // The last line turns red while that switch is off, when the factor applies to the
            // limitation of the crack width.
            const int colours[3] = {0, 0, first ? 0 : Nearest_RGB_Color(255, 0, 0)};
            // Three lines starting at y - 6 end at y + 33, so the following row moves down by 41
            // instead of 21 and clears the box.
            const int end = Clause_Box(area, p, y - 6, note, 3, colours);
            y = std::max(y + Pitch, end + 8);
        }
        // Needs level 2 or higher. The raw number is tested because 114 and 115 must be excluded
        // on the surface page while 104 and 105 keep the row, a difference the mapped number no
        // longer shows. Members are not restricted by application.
        const bool rules = p.level >= 2 && (p.member || (p.raw_app != 114 && p.raw_app != 115));
        if (rules) {
            Add_Logical_Text_to_View_Area(area, Margin + 20, y,
                                          "Regeln f\x81r die statisch erforderliche Bewehrung",
                                          p.text_font, 0, p.load_rules, on);
            y += Pitch;
        }
        Add_Logical_Text_to_View_Area(
            area, Margin + 20, y, "Mindestbewehrung (Erstrissbildung aus unbeabsichtigtem Zwang)",
            p.text_font, 0, p.first_crack_switch, on);
        y += Pitch + 4;
        // The kind of restraint is asked for only with the minimum reinforcement switched on; both
        // alternatives write to one field, as 1 or 2.
        if (*p.first_crack_switch) {
            Text(area, Margin + 40, y - 7, "Erstriss-", p.text_font);
            Text(area, Margin + 40, y + 7, "bildung", p.text_font);
            Add_Alternativ_Text_to_View_Area(area, Margin + 140, y, "unter zentr. Zwang",
                                             p.text_font, 0, 1, p.first_crack, on);
            Add_Alternativ_Text_to_View_Area(area, Margin + 320, y, "unter Biegezwang",
                                             p.text_font, 0, 2, p.first_crack, on);
            y += Pitch + 4;
        }
    }
    y += 10;
    // Fatigue.
    y = Band(area, p, y, p.heading_band, nullptr, page_w) - Pitch - 4;
    Add_Logical_Text_to_View_Area(area, Margin + 20, y, "Schwingbreitennachweis", p.heading_font, 0,
                                  p.fatigue, on);
    y += Pitch + 4;
    if (*p.fatigue) {
        // Caption and unit are one text with a gap of blanks; the number field is positioned
        // behind the caption so that it falls into this gap.
        Text(area, Margin + 40, y, "Schwingbreite                N/mm\xFD", p.text_font);
        Add_Float_to_View_Area(area, Behind(Margin + 40, "Schwingbreite  ", p.text_font), y,
                               p.range, "%5.1f", p.text_font, 0, on);
    }
    // Comes last, once all items are in place. The early return for a switched-off design skips
    // it, which is why the area then remains inactive.
    Activate_View_Area(area);
}

// The fields both sheets' records name alike, from the record and its sheet's working state.
template <class Sheet> void Shared_Fields(Page& p, Sheet& w) {
    // A template, as the two sheets have unrelated record types with equally named members. A
    // field renamed in only one record stops that page's instantiation from compiling.
    auto& v = w.values;
    p.concrete = &v.Din88_Concrete_Grade, p.steel = &v.Din88_Steel_Grade;
    p.shear_steel = &v.Din88_Shear_Steel_Grade, p.shear_design = &v.Din88_Shear_Design;
    // The switch for full shear cover lives in the sheet's working state, while the chosen extent
    // lives in the record itself. The first-crack switch and its choice are divided in the same
    // way.
    p.staggered = &v.Din88_Staggered_Reinf, p.full_cover_switch = &w.Full_Shear_Cover_Switch;
    p.full_cover = &v.Din88_Full_Shear_Cover, p.shear_k = &v.Din88_Shear_K;
    p.precast = &v.Din88_Precast, p.min_member = &v.Din88_Min_Reinf_Member;
    p.crack_check = &v.Din88_Crack_Check, p.environment = &v.Din88_Crack_Environment;
    p.bond = &v.Din88_Poor_Bond, p.load_rules = &v.Din88_Load_Crack_Rules;
    p.first_crack_switch = &w.Din88_First_Crack_Switch, p.first_crack = &v.Din88_First_Crack;
    p.width = &v.Din88_Crack_Width, p.kzt = &v.Din88_Crack_Age_K, p.range = &v.Din88_Stress_Range;
    p.fatigue = &v.Din88_Fatigue_Check;
}

// The page's bands, box, fonts and pale text colour from its sheet's style.
template <class Style> void Page_Style(Page& p, const Style& st, int inactive_text) {
    // The pale text colour comes as a separate argument because the callers obtain it differently:
    // one from its style, the other from a fixed grey.
    p.title_band = st.Title_Band, p.heading_band = st.Heading_Band, p.note_band = st.Note_Band;
    p.clause_box = st.Clause_Box, p.inactive_text = inactive_text;
    p.heading_font = st.Heading_Font, p.text_font = st.Text_Font, p.small_font = st.Small_Font;
}

} // namespace

void Position_BemeOps_Din88_Page(int area) {
    // Called before Position_Page_Style is read further down.
    Set_Position_Page_Style();
    // The items keep addresses inside this working copy, so it has to stay in place as long as the
    // page is shown. The local Page may go out of scope, since only the pointers it holds are
    // passed on, not its own address.
    Faltwerk_BemeOps_Sheet& w = *Faltwerk_BemeOps_Working_Copy();
    Faltwerk_BemeOps& v = w.values;
    Page p;
    p.raw_app = CurOb_Application_Number();
    p.app = Mapped(p.raw_app);
    p.level = Position_BemeOps_Level();
    Shared_Fields(p, w);
    p.detail_active = &v.Din88_Shear_Detail_Active;
    p.transverse_switch = &w.Din88_Transverse_Switch, p.transverse = &v.Din88_Transverse_Share;
    // The order fixes the grid: z- for directions 1 and 2 first, then z+ for the same two.
    p.bars[0] = &v.Din88_Bar_Diameter_Neg_1, p.bars[1] = &v.Din88_Bar_Diameter_Neg_2;
    p.bars[2] = &v.Din88_Bar_Diameter_Pos_1, p.bars[3] = &v.Din88_Bar_Diameter_Pos_2;
    const BemeOps_Position_Style& st = Position_Page_Style;
    Page_Style(p, st, st.Inactive_Text);
    // With no design for the position, Build only clears the area.
    Build(area, p, v.Design_Position != 0);
}

void Beam_BemeOps_Din88_Page(int area, int kind) {
    // Called before the member column and style are read below.
    Set_Member_Page_Style();
    Stab_BemeOps_Sheet& w = *Stab_BemeOps_Sheet_Copy();
    Stab_BemeOps& v = w.values;
    Page p;
    p.member = true;
    p.raw_app = CurOb_Application_Number();
    p.app = Mapped(p.raw_app);
    // Selects the diameter rows and, for kind 3 in application 220, the slab strip.
    p.kind = kind;
    p.level = Beam_BemeOps_Level;
    p.column = Member_Page_Column;
    Shared_Fields(p, w);
    // The only field bound here that the surface page lacks. The surface-only pointers stay null,
    // which the member tests in Build take into account.
    p.slab_strip = &v.Din88_Slab_Strip;
    // Diameters 1 to 4 become upper left, upper right, lower left and lower right. Members with
    // one diameter per face therefore use 1 and 3, not 1 and 2.
    p.bars[0] = &v.Din88_Bar_Diameter_1, p.bars[1] = &v.Din88_Bar_Diameter_2;
    p.bars[2] = &v.Din88_Bar_Diameter_3, p.bars[3] = &v.Din88_Bar_Diameter_4;
    const BemeOps_Member_Style& st = Member_Page_Style;
    Page_Style(p, st, Nearest_RGB_Color(190, 190, 190));
    Build(area, p, v.Design_Member != 0);
}
