/*
 * Keeps the factors psi and gamma_F of the load cases in a working table and converts them from
 * and to factor sets on the heap. The table runs parallel to the load-case entries of
 * Einw_Tables(): row i belongs to entry i, and whether it is selected stands in that entry's
 * take_part. Factor_Set_Prepare fills the table from a set, the sheet and its menus change it,
 * Factor_Table_Normalise brings the product and its parts into line, and Factor_Set_From_Table
 * makes a new set of the selected rows. Standard sets are computed from the factors in st instead,
 * which Set_Standard_Type_Factors must supply beforehand. Functions that replace a set free the
 * old one, so a caller goes on with the returned pointer only.
 */
#include "vemoextr/loads/lkfactset.h"

#include "vemoextr/editors/einwedit.h"
#include "vemoextr/editors/nchwmain.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

Lk_Factor_State state_defaults() {
    Lk_Factor_State s{};
    s.type = 0;
    s.only_selected = 0;
    s.edit_mode = 0;
    return s;
}

// type is 0 for a user-defined set and 1 for the standard one; edit_mode 0 edits psi and gamma_F,
// 1 edits their product.
Lk_Factor_State st = state_defaults();
std::vector<Lk_Factor_Row> table;

// A count of 0 gives a valid set without rows; a negative count or a failed allocation gives null.
// Both blocks come from calloc and are released by Free_Factor_Set.
Lk_Factor_Set* new_set(int count, int type) {
    if (count < 0) return nullptr;
    auto* s = static_cast<Lk_Factor_Set*>(std::calloc(1, sizeof(Lk_Factor_Set)));
    if (!s) return nullptr;
    s->count = count;
    s->type = type;
    if (count > 0) {
        s->rows = static_cast<Lk_Factor_Row*>(std::calloc(count, sizeof(Lk_Factor_Row)));
        if (!s->rows) {
            std::free(s);
            return nullptr;
        }
    }
    return s;
}

// The factor table empty, one row per load case of the transferred table, none selected.
void empty_table() {
    Load_Tables& t = Einw_Tables();
    // Assigning fresh rows drops all factors and can move the storage, so row pointers taken
    // earlier become invalid.
    table.assign(t.load_cases.entries.size(), Lk_Factor_Row{});
    for (size_t i = 0; i < table.size(); i++) {
        table[i].load_case = t.load_cases.entries[i].number;
        t.load_cases.entries[i].take_part = 0;
    }
}

// The standard set into the table (the model transferred, the rows selected by their factor).
void standard_into_table() {
    // The transfer comes first because the table takes its size and numbers from the transferred
    // entries.
    Einw_Transfer_Model(0);
    empty_table();
    // At least 1, as these counts become divisors below.
    const int main_lanes = std::max(1, Einw_Count_Folders_With_Code(116));
    const int tandems = std::max(1, Einw_Count_Lastfaelle_With_Code(118));
    int rail[3];
    for (int i = 0; i < 3; i++) rail[i] = Einw_Count_Lastfaelle_With_Code(123 + i);
    Load_Tables& t = Einw_Tables();
    for (size_t i = 0; i < table.size(); i++) {
        LastfallEntry& l = t.load_cases.entries[i];
        // A load case without a folder, or in one with a code outside 101 to 130, keeps zero
        // factors and stays unselected.
        const int c = l.folder ? l.folder->code : 0;
        if (c < 101 || c > 130) continue;
        Lk_Factor_Row& r = table[i];
        // Code 101 uses index 0 and code 130 index 29.
        r.psi = st.psi[c - 101];
        r.gamma_F = st.gamma_F[c - 101];
        // Alternative main lanes, tandem positions and railway positions share their factor.
        if (c == 117) r.gamma_F /= main_lanes;
        else if (c == 118) r.gamma_F /= tandems;
        else if (c >= 123 && c <= 125) r.gamma_F /= std::max(1, rail[c - 123]);
        // Example for code 117: psi 0.75, gamma_F 1.5 and three folders of code 116 give gamma_F
        // 0.5 and the factor 0.375. A factor of zero leaves the load case out of the set.
        r.factor = r.psi * r.gamma_F;
        l.take_part = r.factor > 0;
    }
}

bool any_active(std::initializer_list<int> types) {
    for (int type : types)
        if (Count_Active_Nachweise_Of_Type(type) > 0) return true;
    return false;
}

const char* const kBast[3] = {
    "Gem\x84\xe1 Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten", // Gemäß
    "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten",
    "zu ber\x81" "cksichtigen. D.h. es sind nur die Fl\x84" "chenlasten anzusetzen.", // berücksichtigen, Flächenlasten
};
// Describes the division by the number of main lanes in standard_into_table; text and calculation
// have to change together.
const char* const kMainLanes[2] = {
    "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte",
    "der Hauptspur\x81" "berlasten durch die Anzahl der alternativen Spuren dividiert.", // Hauptspurüberlasten
};

// First index the menu (Typ, Ansicht, Bearbeiten, Auswahl), second the item.
// Factor_Set_Menu_Action switches on these positions, so reordering the texts means changing its
// cases too.
const char* const kMenus[4][2] = {
    {"standard", "benutzerdefiniert"},
    {"alle Lastf\x84lle anzeigen", "nur aktivierte Lastf\x84lle anzeigen"},     // Lastfälle
    {"Beiwerte editieren", "Faktoren editieren"},
    {"alle Lastf\x84lle aktivieren", "alle Lastf\x84lle deaktivieren"},
};

} // namespace

Lk_Factor_State& Factor_Set_State(void) { return st; }

void Reset_Factor_Set_State(void) {
    st = state_defaults();
    table.clear();
}

int Factor_Table_Count(void) { return static_cast<int>(table.size()); }

Lk_Factor_Row* Factor_Table_Row(int i) {
    return i >= 0 && i < Factor_Table_Count() ? &table[i] : nullptr;
}

// The index is checked against both lists. Several functions here dereference the result directly
// and therefore rely on the table being as long as the transferred entries.
int* Factor_Table_Selected(int i) {
    auto& e = Einw_Tables().load_cases.entries;
    if (i < 0 || i >= Factor_Table_Count() || i >= static_cast<int>(e.size())) return nullptr;
    return &e[i].take_part;
}

// Index i belongs to action code 101 + i, so 12 values cover the codes 101 to 112; the rest keep
// their former values and anything beyond 30 is ignored.
void Set_Standard_Type_Factors(int n, const double* psi, const double* gamma_F) {
    for (int i = 0; i < std::min(n, 30) && psi && gamma_F; i++) {
        st.psi[i] = psi[i];
        st.gamma_F[i] = gamma_F[i];
    }
    st.standard_available = 1;
}

// Overwrites the working table and the selection as a side effect. Gives null as long as no
// standard factors have been supplied; otherwise the caller owns the result.
Lk_Factor_Set* Standard_Factor_Set(void) {
    if (!st.standard_available) return nullptr;
    standard_into_table();
    int previous = st.type;
    // Factor_Set_From_Table stamps the set with st.type, so that is switched to 1 for the call and
    // restored; callers that want to stay with the standard type set it themselves.
    st.type = 1;
    Lk_Factor_Set* s = Factor_Set_From_Table(nullptr);
    st.type = previous;
    if (s) s->type = 1;
    return s;
}

// Matches by load case number, not by position. Rows of the set whose load case no longer exists
// are dropped, and load cases the set does not name stay unselected.
void Factor_Table_From_Set(const Lk_Factor_Set* set) {
    empty_table();
    if (!set) return;
    Load_Tables& t = Einw_Tables();
    for (size_t i = 0; i < table.size(); i++)
        for (int k = 0; k < set->count; k++)
            if (set->rows[k].load_case == table[i].load_case) {
                table[i].psi = set->rows[k].psi;
                table[i].gamma_F = set->rows[k].gamma_F;
                table[i].factor = table[i].psi * table[i].gamma_F;
                t.load_cases.entries[i].take_part = 1;
                // If a number occurs twice in the set, its first row wins.
                break;
            }
}

Lk_Factor_Set* Factor_Set_From_Table(Lk_Factor_Set* old) {
    // The old set is gone from here on; its content must already be in the table.
    Free_Factor_Set(old);
    int n = 0;
    // Counted with the same test as the copying below, so the rows fit exactly. With nothing
    // selected the result is an empty set, not null.
    for (int i = 0; i < Factor_Table_Count(); i++) n += *Factor_Table_Selected(i) != 0;
    Lk_Factor_Set* s = new_set(n, st.type);
    if (!s) return nullptr;
    int k = 0;
    for (int i = 0; i < Factor_Table_Count(); i++)
        if (*Factor_Table_Selected(i)) s->rows[k++] = table[i];
    return s;
}

// A user-defined set is loaded into the table and returned as the same pointer. A standard set is
// freed and computed anew, which takes in changed load cases and factors; a null set also starts
// as standard where that is available, otherwise the table is empty and the result null.
Lk_Factor_Set* Factor_Set_Prepare(Lk_Factor_Set* set) {
    Einw_Transfer_Model(0);
    if (set && set->type != 1) {
        // The set goes on as the one edited (a copy would leave the caller's to leak).
        Factor_Table_From_Set(set);
        st.type = 0;
        return set;
    }
    Free_Factor_Set(set);
    if (st.standard_available) {
        Lk_Factor_Set* s = Standard_Factor_Set();
        st.type = 1;
        return s;
    }
    empty_table();
    st.type = 0;
    return nullptr;
}

// The product is not written, as the reader forms it again. Two decimals are kept, so a gamma_F of
// 0.4375 comes back as 0.44.
void Write_Factor_Set(FILE* file, const Lk_Factor_Set* set) {
    if (!file || !set) return;
    std::fprintf(file, " %d %d\n", set->count, set->type);
    for (int i = 0; i < set->count; i++)
        std::fprintf(file, " %d %.2f %.2f\n", set->rows[i].load_case, set->rows[i].psi,
                     set->rows[i].gamma_F);
}

Lk_Factor_Set* Read_Factor_Set(FILE* file, Lk_Factor_Set* old) {
    Free_Factor_Set(old);
    if (!file) return nullptr;
    int count = 0, type = 0;
    if (std::fscanf(file, "%d %d", &count, &type) != 2) return nullptr;
    // A negative count is no set (the rows would be allocated by it).
    if (count < 0) {
        PrintMessage("Lesefehler: Faktorensatz mit %d Zeilen\n", count);
        return nullptr;
    }
    // Rows are gathered here first, so memory grows with the rows really read and not with the
    // count in the header.
    std::vector<Lk_Factor_Row> rows;
    for (int i = 0; i < count; i++) {
        Lk_Factor_Row r{};
        if (std::fscanf(file, "%d%lf%lf", &r.load_case, &r.psi, &r.gamma_F) != 3) {
            PrintMessage("Lesefehler: Faktorensatz Zeile %d von %d\n", i + 1, count);
            break;
        }
        r.factor = r.psi * r.gamma_F;
        rows.push_back(r);
    }
    // The set takes the number of rows read: if the header says 5 and the fourth row is
    // unreadable, three rows remain.
    Lk_Factor_Set* s = new_set(static_cast<int>(rows.size()), type);
    if (s && !rows.empty()) std::copy(rows.begin(), rows.end(), s->rows);
    return s;
}

void Free_Factor_Set(Lk_Factor_Set* set) {
    if (!set) return;
    std::free(set->rows);
    std::free(set);
}

// Frees the set passed in and makes a standard one for type 1. If that is not available, the state
// falls back to user-defined and the result is null, as for the other types.
Lk_Factor_Set* Reset_Factor_Set(Lk_Factor_Set* set, int type) {
    Free_Factor_Set(set);
    if (type == 1) {
        Lk_Factor_Set* s = Standard_Factor_Set();
        st.type = s ? 1 : 0;
        return s;
    }
    st.type = 0;
    return nullptr;
}

void Factor_Table_Normalise(void) {
    for (int i = 0; i < Factor_Table_Count(); i++) {
        if (!*Factor_Table_Selected(i)) continue;
        Lk_Factor_Row& r = table[i];
        if (st.edit_mode == 1) {
            // A row just selected by the user still holds zeros; 1 is its neutral start. Zero
            // therefore cannot be entered for a selected load case, which has to be deselected
            // instead.
            if (r.factor == 0) r.factor = 1;
            // Splits the entered product: 0.8 becomes psi 0.8 and gamma_F 1, while 1.5 becomes psi
            // 1 and gamma_F 1.5.
            if (r.factor < 1) {
                r.psi = r.factor;
                r.gamma_F = 1;
            } else {
                r.psi = 1;
                r.gamma_F = r.factor;
            }
        } else {
            if (r.psi == 0) r.psi = 1;
            if (r.gamma_F == 0) r.gamma_F = 1;
            r.factor = r.psi * r.gamma_F;
        }
    }
}

// Gives at most 3 + 2 lines, which the array must hold. The first three depend on the active
// verifications: type 331 alone shows them, 531 beside it suppresses them; 342 alone shows them,
// 342 with 542 does not. The lines point to static texts and need no release.
int Bridge_Note_Lines(const char* lines[5]) {
    int n = 0;
    const bool ec_uls = any_active({531, 532, 533, 536, 537, 538, 541});
    const bool fb_uls = any_active({331, 332, 333, 336, 337, 338, 341});
    const bool fb_sls = any_active(
        {342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380});
    const bool ec_sls = any_active({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
    if (!ec_uls && (fb_uls || (fb_sls && !ec_sls)))
        for (const char* s : kBast) lines[n++] = s;
    for (const char* s : kMainLanes) lines[n++] = s;
    return n;
}

void Draw_Bridge_Note(int area, int* y) {
    const char* lines[5];
    int n = Bridge_Note_Lines(lines);
    int colour = Nearest_RGB_Color(100, 160, 180);
    for (int i = 0; i < n; i++) {
        Add_Text_to_View_Area(area, 15, y ? *y : 0, lines[i], 0x1002, colour, 0);
        // Moves the caller's position on, so five lines push what follows down by 55.
        if (y) *y += 11;
    }
}

void Draw_Factor_Set_Note(int area, int* y) {
    if (st.type == 1) Draw_Bridge_Note(area, y);
}

// The first two menus stay usable for both types; editing and selecting need a user-defined set.
// Both output arrays may be null.
int Factor_Set_Menu_Entries(int menu, const char** texts, int* active) {
    if (menu < 0 || menu > 3) return 0;
    for (int i = 0; i < 2; i++) {
        if (texts) texts[i] = kMenus[menu][i];
        if (active) active[i] = menu < 2 || st.type == 0;
    }
    return 2;
}

void Factor_Set_Menu_Action(int menu, int item) {
    // Two items per menu make one running number: menu 2, item 1 is case 5.
    switch (menu * 2 + item) {
    case 0: // standard
        // Asked first because the standard values replace the factors the user entered. On a no,
        // the type stays user-defined.
        if (st.type == 0 && st.standard_available) {
            Init_Message();
            Fill_Message("Auf \"standard\" zur\x81" "cksetzen?"); // zurücksetzen
            if (Answer_is_Yes(0)) {
                standard_into_table();
                st.type = 1;
                st.only_selected = 1;
            }
        }
        break;
    case 1:
        // The table is kept, so the standard values become the starting point for the user's own.
        st.type = 0;
        break;
    case 2:
        st.only_selected = 0;
        break;
    case 3:
        st.only_selected = 1;
        break;
    case 4:
        st.edit_mode = 0;
        break;
    case 5:
        st.edit_mode = 1;
        break;
    case 6:
    case 7:
        // Only the selection changes; factors of deselected rows stay in the table and return when
        // the row is selected again.
        for (int i = 0; i < Factor_Table_Count(); i++) *Factor_Table_Selected(i) = menu * 2 + item == 6;
        // All rows are shown again, as a list limited to selected rows would be empty after
        // deselecting all.
        st.only_selected = 0;
        break;
    default:
        break;
    }
}

// ---- the sheet ----

namespace {

constexpr int kSheetWidth = 449, kSheetHeight = 439;
int centre_x = -1, centre_y = -1;
// Their addresses go to the view's elements to mark a field as editable or not.
int page_yes = 1, page_no = 0;
int last_only_selected = -1;
double zero_value = 0.0;

int menu_action(int menu, int item) {
    Factor_Set_Menu_Action(menu, item);
    return 1;
}

void run_menu(int menu) {
    const char* texts[2];
    int active[2];
    Factor_Set_Menu_Entries(menu, texts, active);
    QRNMenuEntry entries[2];
    // The flag is turned round here: an active entry passes 0, an inactive one 1.
    for (int i = 0; i < 2; i++)
        entries[i] = {texts[i], menu, i, nullptr, active[i] ? 0 : 1, menu_action};
    QRNMenu m{2, 0, 0, 0, 0, entries};
    Menue_Manager(&m);
}

// Builds the whole view anew. The elements get the addresses of the table rows and of take_part,
// so input lands there directly; after the table is refilled the view has to be drawn again before
// it is run.
void draw_view(int area) {
    Clear_View_Area(area);
    const int black = Nearest_RGB_Color(0, 0, 0), white = Nearest_RGB_Color(255, 255, 255);
    const int grey = Nearest_RGB_Color(180, 180, 180);
    int y = 4;
    Add_Rectangle_to_View_Area(area, 15, y, 400, y + 16, Nearest_RGB_Color(70, 120, 180));
    Add_Text_to_View_Area(area, 20, y + 2, st.type == 1 ? "Typ: standard" : "Typ: benutzerdefiniert",
                          0x11000, white, 0);
    y += 24;
    if (st.type == 1) {
        Draw_Bridge_Note(area, &y);
        Add_Text_to_View_Area(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.",
                              0x1002, black, 0);
        y += 14;
        // Back in the user-defined type, editing starts with psi and gamma_F.
        st.edit_mode = 0;
    }
    y += 4;
    Add_Text_to_View_Area(area, 15, y, "Lastfall", 0, black, 0);
    Add_Text_to_View_Area(area, 245, y, "\xb8", 0x4000, black, 0); // psi
    Add_Text_to_View_Area(area, 301, y, "\xc0", 0x4000, black, 0); // gamma
    Add_Text_to_View_Area(area, 309, y + 4, "F", 0, black, 0);
    Add_Text_to_View_Area(area, 352, y, "Faktor", 0, black, 0);
    y += 16;
    Add_Line_to_View_Area(area, 15, y, 420, y, black);
    Add_Line_to_View_Area(area, 15, y + 2, 420, y + 2, black);
    y += 8;
    const bool user = st.type == 0;
    Load_Tables& t = Einw_Tables();
    for (int i = 0; i < Factor_Table_Count(); i++) {
        int* selected = Factor_Table_Selected(i);
        if (st.only_selected && !*selected) continue;
        Lk_Factor_Row& r = table[i];
        Add_Logical_Text_to_View_Area(area, 35, y, t.load_cases.entries[i].label, 0,
                                      *selected ? black : grey, selected,
                                      user ? &page_yes : &page_no);
        // Either the two parts or the product can be edited, matching the direction in which
        // Factor_Table_Normalise calculates.
        if (*selected) {
            Add_Float_to_View_Area(area, 232, y, &r.psi, "%4.2f", 0, black,
                                   user && st.edit_mode == 0 ? &page_yes : &page_no);
            Add_Text_to_View_Area(area, 280, y, "x", 0, black, 0);
            Add_Float_to_View_Area(area, 292, y, &r.gamma_F, "%4.2f", 0, black,
                                   user && st.edit_mode == 0 ? &page_yes : &page_no);
            Add_Text_to_View_Area(area, 340, y, "=", 0, black, 0);
            Add_Float_to_View_Area(area, 352, y, &r.factor, "%4.2f", 0, black,
                                   user && st.edit_mode == 1 ? &page_yes : &page_no);
        } else {
            // Deselected rows show zeros in place of the factors still kept in the table.
            for (int x : {232, 292, 352})
                Add_Float_to_View_Area(area, x, y, &zero_value, "%4.2f", 0, grey, &page_no);
        }
        y += 18;
    }
    // A changed filter changes the length of the list, so the old scroll position no longer fits.
    // The -1 set by Factor_Set_Sheet forces this on the first drawing.
    if (last_only_selected != st.only_selected) Set_View_Area_Scroll(area, 0, 0);
    last_only_selected = st.only_selected;
    Activate_View_Area(area);
}

void leave(int left, int top) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = left + kSheetWidth / 2 + dx;
    centre_y = top + kSheetHeight / 2 + dy;
}

} // namespace

// Takes over the set and returns the one to keep, so the caller must replace its pointer even
// after a cancel: a standard set has by then been freed and computed anew.
Lk_Factor_Set* Factor_Set_Sheet(const char* title, Lk_Factor_Set* set) {
    Lk_Factor_Set* prepared = Factor_Set_Prepare(set);
    if (Factor_Table_Count() == 0) {
        Init_Message();
        Fill_Message("Es sind zur Zeit keine Lastf\x84lle definiert!"); // Lastfälle
        Draw_Message();
        return prepared;
    }
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int l = centre_x - kSheetWidth / 2, t = centre_y - kSheetHeight / 2;
    int r = l + kSheetWidth - 1, b = t + kSheetHeight - 1;
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, title, 14, 1)) return prepared;
    // Left edge, right edge and event number for each word of the menu line drawn below; the
    // ranges have to follow that text.
    const int words[4][3] = {{10, 40, 14}, {45, 97, 11}, {102, 170, 12}, {175, 230, 13}};
    for (const auto& w : words) Add_Escape_Area_to_PS(l + w[0], t + 44, l + w[1], t + 58, 1, w[2]);
    Add_Single_Button_to_PS(l + 10, b - 35, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(l + kSheetWidth / 2 - 10, b - 35, "kus_fb");
    Add_Single_Button_to_PS(r - 32, b - 35, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    int area = Init_View_Area(l + 12, t + 63, r - 13, b - 45, 0, 1);
    if (area >= 0) Add_Escape_Area_to_PS(l + 12, t + 63, r - 13, b - 45, 1, 3);
    Activate_Prop_Sheet();
    const int black = Nearest_RGB_Color(0, 0, 0);
    pxFgc(black);
    pxBTxt(l + 13, t + 47, l + 240, t + 58, "Typ   Ansicht   Bearbeiten   Auswahl", -1, 0);
    last_only_selected = -1;
    Lk_Factor_Set* result = prepared;
    for (;;) {
        // Runs before each drawing, so values just typed and rows just selected appear with
        // matching factors.
        Factor_Table_Normalise();
        if (area >= 0) draw_view(area);
        int ev = Edit_Prop_Sheet();
        if (ev == 1) {
            // Frees prepared, which must not be used after this.
            result = Factor_Set_From_Table(prepared);
            break;
        }
        if (ev == 2 || ev <= 0) break;
        if (ev == 3) {
            // A standard set does not run the view, so its rows and selection cannot be changed by
            // hand.
            if (st.type == 1 || area < 0) continue;
            Run_View_Area(area);
        } else if (ev >= 11 && ev <= 14) {
            // Event 14 opens menu 0, and 11 to 13 open the menus 1 to 3.
            run_menu(ev == 14 ? 0 : ev - 10);
        }
    }
    // The displacement can be asked only while the sheet exists, so the centre is saved before it
    // is removed.
    leave(l, t);
    if (area >= 0) Close_View_Area(area);
    Undefine_Prop_Sheet();
    return result;
}
