// The load structuring assistant's two pages and the record hooks.
#include "vemoextr/loads/lkassist.h"

#include <cstdlib>
#include <vector>

#include "vemoextr/editors/einwtree.h"
#include "vemoextr/loads/lkschema.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/ui.h"

namespace {

constexpr int kWidth = 331;
constexpr int kHeight = 420;
const char* const kTitle = "Assistent zur Laststrukturierung";

// A negative centre_x means no position yet; both pages share the centre, so the second opens
// where the first was left.
int centre_x = -1, centre_y = -1;
int chosen = -1;

// The sheet around the centre, kept on the screen; answers its corner.
bool Define(int* left, int* top) {
    // The corners are inclusive: a centre x of 640 gives l = 640 - 165 = 475 and r = 475 + 330 =
    // 805.
    int l = centre_x - kWidth / 2, t = centre_y - kHeight / 2, r = l + kWidth - 1, b = t + kHeight - 1;
    // The check gets the corners by pointer and may move them, so the corner handed out is read
    // only afterwards. On failure the outputs stay unset and callers must not use them.
    Check_Prop_Sheet_Frames(&l, &t, &r, &b);
    if (!Define_Prop_Sheet(l, t, r, b, 1, 1, kTitle, 4, 1)) return false;
    *left = l, *top = t;
    return true;
}

// The sheet's displacement goes into the centre; the sheet goes.
void Leave(int left, int top) {
    // The displacement belongs to the open sheet and is asked before Undefine_Prop_Sheet. With
    // left 475 and a shift of 20 the new centre is 475 + 165 + 20 = 660.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = left + kWidth / 2 + dx;
    centre_y = top + kHeight / 2 + dy;
    Undefine_Prop_Sheet();
}

// Maps list rows to indices of the scheme table: if only the schemes 0 and 2 are listed, row 1
// stands for scheme 2. Code holding a row must go through this vector before it touches the table.
std::vector<int> Listed() {
    std::vector<int> out;
    for (int k = 0; k < LASTSCHEMA_COUNT; ++k)
        if (Lastschema_Listed(k)) out.push_back(k);
    return out;
}

// The description below the list, for the scheme of the selected row.
void Describe(int left, int top, int scheme) {
    // Some literals are split right after a hex escape because a following letter from a to f
    // would be read as another hex digit: \x81 followed directly by "be" would no longer be one
    // character.
    static const char* const concrete[] = {"F\x81r Stahlbetonbauten oder gemischte Systeme", // Für
                                           "mit Stahlbetonanteilen, die nach DIN 1055-100",
                                           "oder Eurocode \x81" "berlagert werden m\x81ssen. Auch", // überlagert, müssen
                                           "f\x81r Stahlbaukonstruktionen gem\x84\xe1 DIN 18800,", // für, gemäß
                                           "die nach DIN 1055-100 \x81" "berlagert werden sollen."};
    static const char* const steel[] = {"F\x81r Stahlkonstruktionen gem\x84\xe1 DIN 18800, die",
                                        "nach den Regeln der DIN 18800 \x81" "berlagert wer-",
                                        "den sollen. Auch f\x81r Holzbauten und gemischte",
                                        "Systeme ohne Stahlbetontragglieder."};
    // left and top are the corner at definition; a sheet the user has dragged since then needs its
    // displacement added, or the text would land beside it.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    int x0 = left + dx + 12, y0 = top + dy + 236;
    pxFgc(Nearest_RGB_Color(212, 208, 200));
    // The box is cleared first, since a text of four lines would otherwise leave the fifth line of
    // the longer one standing.
    pxRect(x0, y0, x0 + 306, y0 + 100);
    // Only the schemes 0 and 2 have a description; others, and the -1 for no valid row, leave the
    // box empty.
    const char* const* lines = scheme == 0 ? concrete : scheme == 2 ? steel : nullptr;
    int n = scheme == 0 ? 5 : scheme == 2 ? 4 : 0;
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Pop_RFont(2); // the small font: the lines fit the box
    for (int k = 0; k < n; ++k) pxText(x0 + 6, y0 + 18 + 15 * k, lines[k], -1);
    Push_RFont();
    pxFlsh();
}

// Page 1: the list of schemes. Answers the button (1 cancel, 2 on).
int First_Page(const std::vector<int>& listed) {
    // A reference to the shared selection, which the list also gets by address, so the user's pick
    // arrives here without a query. A row outside the current list falls back to the first.
    int& row = Lastschema_Selected_Row();
    if (row < 0 || row >= int(listed.size())) row = 0;
    int left, top;
    // A sheet that cannot be defined counts as cancelled, which ends the assistant.
    if (!Define(&left, &top)) return 1;
    static const char* const intro[] = {"Es sind zur Zeit weder Einwirkungen noch",
                                        "Lastf\x84lle definiert. Dieser Assistent will", // Lastfälle
                                        "Ihnen dabei helfen, aus wenigen Angaben",
                                        "eine Grundstruktur f\x81r die Belastung zu", // für
                                        "generieren. Diese Struktur kann sp\x84ter", // später
                                        "nach Belieben ver\x84ndert werden."}; // verändert
    int list = Add_Stringlist_to_PS(left + 15, top + 150, 1, 3, 26, 5, 10, &row);
    for (int k : listed) Fill_Stringlist_of_PS(list, BLACK_CI, Lastschema_Table()[k].name);
    std::vector<SheetTextButton> buttons = {Sheet_Text_Button(left + 15, top + 385, 1, "abbrechen", Nearest_RGB_Color(200, 0, 0)),
                                       Sheet_Text_Button(left + 220, top + 385, 2, "weiter   ", Nearest_RGB_Color(0, 0, 0))};
    Set_Windows_Break_Button(1);
    Activate_Prop_Sheet();
    Face_Text_Buttons(buttons.data(), int(buttons.size()));
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    Pop_RFont(2); // the small font: the lines fit the sheet
    for (int k = 0; k < 6; ++k) pxText(left + 15, top + 45 + 15 * k, intro[k], -1);
    Push_RFont();
    Pop_RFont(1);
    pxText(left + 15, top + 142, "W\x84hlen Sie ein Lastschema", -1); // Wählen
    Push_RFont();
    int ev;
    // The description is redrawn before each wait, so it follows the row picked in the last event;
    // only the two buttons leave the loop.
    for (;;) {
        int r = Lastschema_Selected_Row();
        Describe(left, top, r >= 0 && r < int(listed.size()) ? listed[size_t(r)] : -1);
        ev = Edit_Prop_Sheet();
        if (ev == 1 || ev == 2) break;
    }
    int r = Lastschema_Selected_Row();
    // The pick is kept on cancel as well; a row outside the list leaves the former choice.
    if (r >= 0 && r < int(listed.size())) chosen = listed[size_t(r)];
    Leave(left, top);
    return ev;
}

// Page 2: the scheme's sheet. Answers the button (1 cancel, 2 done, 3 back).
int Second_Page(const Lastschema& scheme) {
    int left, top;
    if (!Define(&left, &top)) return 1;
    int area = Init_View_Area(left + 24, top + 53, left + 320, top + 363, 0, 1);
    // Without a view area the sheet is removed directly, not through Leave, so the remembered
    // centre stays as it was.
    if (area < 0) {
        Undefine_Prop_Sheet();
        return 1;
    }
    // The escape area covers exactly the view area and answers 4, which tells the loop below to
    // hand control to the view.
    Add_Escape_Area_to_PS(left + 24, top + 53, left + 320, top + 363, 1, 4);
    std::vector<SheetTextButton> buttons = {
        Sheet_Text_Button(left + 10, top + 385, 1, "abbrechen", Nearest_RGB_Color(200, 0, 0)),
        Sheet_Text_Button(left + 117, top + 385, 3, "zur\x81" "ck   ", Nearest_RGB_Color(0, 0, 200)), // zurück
        Sheet_Text_Button(left + 224, top + 385, 2, "fertig   ", Nearest_RGB_Color(0, 0, 0))};
    Set_Windows_Break_Button(1);
    // The scheme fills the view before the sheet is activated, with 1 as second argument for this
    // first call and 0 for the redraws after input. The pointer is not tested, so each listed
    // scheme must bring a sheet function.
    scheme.sheet(area, 1);
    Activate_Prop_Sheet();
    Face_Text_Buttons(buttons.data(), int(buttons.size()));
    Activate_View_Area(area);
    int ev;
    for (;;) {
        ev = Edit_Prop_Sheet();
        // Run_View_Area handles the input, then the scheme builds its page again so that it shows
        // the changed entries.
        if (ev == 4) {
            Run_View_Area(area);
            scheme.sheet(area, 0);
            continue;
        }
        if (ev == 1 || ev == 2 || ev == 3) break;
    }
    // The area lies on the sheet and is closed first, because Leave removes the sheet.
    Close_View_Area(area);
    Leave(left, top);
    return ev;
}

} // namespace

void Lkassist_Structuring_Assistant(void) {
    // Testing x alone is enough: both coordinates are set and forgotten together.
    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    // The table must be filled before Listed reads it. With no scheme listed the assistant ends
    // without a message.
    Lkassist_Fill_Schemes();
    std::vector<int> listed = Listed();
    if (listed.empty()) return;
    for (;;) {
        if (First_Page(listed) != 2 || chosen < 0) return;
        const Lastschema& scheme = Lastschema_Table()[chosen];
        int ev = Second_Page(scheme);
        // Back opens the first page again, with the former row still selected because the
        // selection lives outside the page.
        if (ev == 3) continue;
        if (ev != 2) return;
        // The structure is created only after "fertig"; cancelling on either page leaves the
        // editor's lists alone.
        if (scheme.build) scheme.build();
        // The tree anew (its old items first, so none stands twice).
        if (TreeView* t = Einw_Tree_View()) {
            Einw_Clear_Tree(0);
            Einw_Build_Tree(0);
            redrawTreeView(t);
        }
        return;
    }
}

int Lkassist_Chosen_Scheme(void) { return chosen; }

void Lkassist_Sheet_Centre(int* x, int* y) {
    if (x) *x = centre_x;
    if (y) *y = centre_y;
}

void Lkassist_Forget_Centre(void) { centre_x = centre_y = -1; }

void* Einw_Lastfall_Data_New(void) { return nullptr; }
void* Einw_Item_Data_New(void) { return nullptr; }
// Attached data must come from malloc or calloc, since it is released with free and no destructor
// runs.
void Einw_Data_Free(void* data) {
    if (data) std::free(data);
}
void Einw_Item_Data_Free(void* data) { Einw_Data_Free(data); }
void Einw_Read_Hook(void) {}
