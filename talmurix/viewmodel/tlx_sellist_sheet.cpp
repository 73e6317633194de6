// Selection list sheets.
#include "talmurix/viewmodel/tlx_sellist_sheet.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Shift of the next sheet from the mouse position. Menu_List_Sheet adds to it before opening a
// sub-list and takes the same amount off afterwards, so nested sheets are staggered and the value
// returns to its start.
int offset_x = 0, offset_y = 0;
bool screen_set = false;
PixelRect screen = {0, 0, 0, 0, 0};

// Any state other than 0 counts as shown, including the inactive -1.
bool Shown(const ViewSelectionListRow* r) { return r && r->state != 0; }
bool Has_Text(const char* t) { return t && *t; }

// Width of one row for the flags: both columns S + L + 3, one column its width, none S.
int32_t Row_Width(const ViewSelectionList* list, uint32_t flags) {
    return Menu_List_Row_Width(list, flags);
}

// Fills the string list with the shown rows: separators as separator entries (no text slot),
// the others formatted into the block, w + 1 characters each.
void Fill_Rows(const ViewSelectionList* list, int handle, char* block, uint32_t flags, int32_t w,
               bool stateColours) {
    // Must be the same widths from which the caller derived w, since each formatted text takes up
    // to w characters and its zero in the block.
    int32_t S = Menu_List_Short_Width(list), L = Menu_List_Long_Width(list);
    char* next = block;
    // Separators are list entries too, so an entry's position equals its position among the shown
    // rows. Both callers rely on this for the selection.
    for (int32_t i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        if (!Shown(r)) continue;
        int colour = stateColours && r->state != 1 ? BUTTON_CI : BLACK_CI;
        if (Menu_Row_Is_Separator(r)) {
            Fill_Stringlist_of_PS(handle, stateColours ? BUTTON_CI : BLACK_CI,
                                  STRING_LIST_SEPARATOR);
            continue;
        }
        Format_List_Row(r, flags, next, S, L);
        Fill_Stringlist_of_PS(handle, colour, next);
        next += w + 1;
    }
}

// Moves the span [lo, hi] inside [a, b]: a start before a widens it to start at a; else an end
// beyond b moves it back to end at b.
void Fit_Span(int& lo, int& hi, int a, int b) {
    // Both cases keep the length. Within [0, 100], the span [-10, 50] becomes [0, 60] and [80,
    // 130] becomes [50, 100].
    if (lo < a) {
        hi += a - lo;
        lo = a;
    } else if (hi > b) {
        lo -= hi - b;
        hi = b;
    }
}

}  // namespace

void Set_Menu_Sheet_Screen(const PixelRect& r) {
    screen = r;
    // Menu_List_Sheet computes the height as y1 - y0 + 1 and fits spans from the lower to the
    // upper limit, so the corners must be in order.
    Pixel_Rect_Normalise(screen);
    screen_set = true;
}

PixelRect Menu_Sheet_Screen() {
    // Until a screen area is set, the whole screen counts; the limits are inclusive, hence the -
    // 1.
    if (!screen_set)
        return PixelRect{0, 0, int16_t(NPIXEL_X - 1), int16_t(NPIXEL_Y - 1), 0};
    return screen;
}

void Menu_Sheet_Offsets(int* x, int* y) {
    if (x) *x = offset_x;
    if (y) *y = offset_y;
}

// Fills an existing string list and puts the position of the current row into sel. The text block
// comes from new[] and passes to the caller; null means there was no row to show.
char* Menu_List_Fill_Stringlist(const ViewSelectionList* list, int handle, int* sel,
                                uint32_t flags) {
    int s = std::clamp(list->current, 0, std::max(list->count - 1, 0));
    if (list->count <= 0) {
        *sel = 0;
        Truncate_Stringlist_of_PS(handle, 0, 0);
        return nullptr;
    }
    int shown = 0, position = -1;
    for (int32_t i = 0; i < list->count; ++i) {
        if (!Shown(list->rows.block[i])) {
            // Pushes the wanted index along while its row is hidden. With states 1, 0, 1 and
            // current row 1, it moves to 2, which is position 1 among the shown rows. If no shown
            // row follows, position stays -1 and the first entry is selected.
            if (i == s) ++s;  // the next shown row takes its place
            continue;
        }
        if (i == s) position = shown;
        ++shown;
    }
    if (shown == 0) {
        *sel = 0;
        Truncate_Stringlist_of_PS(handle, 0, 0);
        return nullptr;
    }
    *sel = position < 0 ? 0 : position;
    int32_t w = Row_Width(list, flags);
    char* block = new char[size_t(shown) * size_t(w + 2)];
    Resize_Stringlist_of_PS(handle, shown);
    // The visible lines are the list's wish limited to 5 to 20, but never more than there are
    // rows.
    Truncate_Stringlist_of_PS(handle, 0, std::min(shown, std::clamp(list->lines, 5, 20)));
    Fill_Rows(list, handle, block, flags, w, true);
    return block;
}

// Shows the list at the mouse position and waits for a choice; true means a row was chosen, if
// need be down through nested sub-lists. The list's current row changes only in that case.
bool Menu_List_Sheet(ViewSelectionList* list, uint32_t flags) {
    Get_Mouse_Event();
    // Read before the sheet opens, because the mouse moves during the choice; the same values are
    // stored in the list at the end.
    const int mx = M_XPOS, my = M_YPOS;
    bool result = false;
    int shown = 0, sel = -1;
    bool shortText = false, longText = false;
    if (list->rows.block && list->count > 0) {
        int t = std::clamp(list->current, 0, list->count - 1);
        for (int32_t i = 0; i < list->count; ++i) {
            const ViewSelectionListRow* r = list->rows.block[i];
            if (!Shown(r)) {
                if (i == t) ++t;
                continue;
            }
            // Only shown rows decide whether a column has text at all; an empty column is dropped
            // below.
            shortText = shortText || Has_Text(r->text);
            longText = longText || Has_Text(r->text2);
            if (i == t) sel = shown;
            ++shown;
        }
    }
    if (shown > 0) {
        if (sel < 0 || sel >= shown) sel = 0;
        if (!shortText) flags &= ~uint32_t(Menu_Text_Short);
        if (!longText) flags &= ~uint32_t(Menu_Text_Long);
        // At least one column has to remain, otherwise Format_List_Row would give empty texts.
        if (!(flags & (Menu_Text_Short | Menu_Text_Long))) flags |= Menu_Text_Short;
        const int32_t w = Row_Width(list, flags);
        std::unique_ptr<char[]> block(new char[size_t(shown) * size_t(w + 1)]);
        int W = 8 * w + 42;
        const int T = 9 * int(list->title ? std::strlen(list->title) : 0) + 20;
        int m = 5;
        if (W < T) {
            // A title wider than the rows sets the sheet width, and the string list is centred in
            // it. For w = 5 and a title of 10 characters, W is 82 and T is 110, so the margin is
            // 28 / 2 + 5 = 19.
            m = (T - W) / 2 + 5;
            W = T;
        }
        const PixelRect area = Menu_Sheet_Screen();
        // As many lines as the screen area holds: the sheet stays inside it.
        const int room = std::max(1, (area.y1 - area.y0 + 1 - 75) / 13);
        // The smallest of rows, wished lines and available room decides; room is at least 1, so
        // one line remains even on a very low area.
        const int G = std::min({shown, std::clamp(list->lines, 5, 20), room});
        int left = mx + offset_x, top = my + offset_y;
        int right = left + W - 1, bottom = top + 13 * G + 75;
        Fit_Span(left, right, area.x0, area.x1);
        Fit_Span(top, bottom, area.y0, area.y1);
        if (Define_Prop_Sheet(left, top, right, bottom, 1, 0, list->title, 1, 0)) {
            // The string list gets the address of sel, whose value is read after the edit as the
            // chosen position.
            int handle = Add_Stringlist_to_PS(left + m, top + 38, 1, 0, w, G, shown, &sel);
            Set_Stringlist_Font_of_PS(handle, 0);
            Fill_Rows(list, handle, block.get(), flags, w, false);
            Activate_Prop_Sheet();
            if (Quick_Edit_Prop_Sheet(handle) >= 0) {
                // sel counts shown rows only and has to be converted back to a list index before a
                // row is taken.
                int32_t index = Menu_List_Row_Of_Visible(list, sel);
                ViewSelectionListRow* row = list->rows.block[index];
                result = true;
                if (row->id == Menu_Id_Sublist) {
                    ViewSelectionList* sub = static_cast<ViewSelectionList*>(row->data);
                    // The callback runs before the sub-list is shown, so it can still fill or
                    // update it. Here it is called only for sub-list rows.
                    if (row->onOpen) row->onOpen(row, sub);
                    if (!sub) {
                        result = false;
                    } else {
                        offset_x += Menu_Sub_Offset_X;
                        offset_y += Menu_Sub_Offset_Y;
                        // The sub-list's result becomes this sheet's own: if it is cancelled, this
                        // list keeps its previous current row.
                        result = Menu_List_Sheet(sub, flags);
                        offset_x -= Menu_Sub_Offset_X;
                        offset_y -= Menu_Sub_Offset_Y;
                    }
                }
                if (result) list->current = index;
            }
            // Closed and its texts freed on every path, cancelled or chosen.
            Undefine_Prop_Sheet();
        }
    }
    // Stored on every path, also after a cancel or with no shown row. It is the mouse position,
    // not the fitted corner of the sheet.
    list->x = mx;
    list->y = my;
    return result;
}
