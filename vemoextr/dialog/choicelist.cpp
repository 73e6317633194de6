// Choice-list pop-ups: placement, drawing and the event loop shared by both kinds.
#include "vemoextr/dialog/choicelist.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewdraw.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace {

// Opens a modal pop-up list over the screen, runs it until a choice or a cancel, and puts screen
// and mouse back. Run_Text_List and Run_Image_List place the list first and then share
// Open_And_Run, which hands over to the event loop in Run. Run changes the highlighted index, the
// first visible row and the thumb position in the ChoiceList, and after a change repaints the
// whole list through Draw. The colours must be looked up before Open_And_Run, because the dot in
// the field is painted ahead of the list.
struct Colours {
    bool ready = false;
    int frame, background, highlight, trough, white, dot;
    // Only the first call asks for the colour indices; later calls keep them for the rest of the
    // run.
    void Get() {
        if (ready) return;
        ready = true;
        frame = Nearest_Color_Index(0, 0, 0);
        background = Nearest_RGB_Color(235, 255, 255);
        highlight = Nearest_Color_Index(0, 80, 150);
        trough = Nearest_RGB_Color(201, 237, 237);
        white = Nearest_RGB_Color(255, 255, 255);
        dot = Nearest_Color_Index(255, 0, 0);
    }
};
Colours text_colours, image_colours;

void Scroll_State(ChoiceList* l) {
    int n = l->count, v = l->visible;
    if (v < n) {
        int H = l->bottom - l->top;
        l->thumb_len = std::max(6, v * (H - 32) / n);
        l->step = double(H - 32 - l->thumb_len) / double(n - v);
        l->first = std::clamp(l->index - v / 2, 0, n - v);
        l->thumb_pos = int(l->first * l->step + 0.5);
    } else {
        // A zero length stands for "no scroll bar" and keeps Run from dividing by step, which is
        // not set on this path.
        l->thumb_len = 0;
        l->first = 0;
    }
}

// Has to follow each change of first; otherwise the thumb is drawn, and hit by the mouse, at its
// old place.
void Follow_Thumb(ChoiceList* l) {
    if (l->thumb_len) l->thumb_pos = int(l->first * l->step + 0.5);
}

void Draw(const ChoiceList* l) {
    if (l->item->kind == 17)
        Draw_Image_List(l);
    else
        Draw_Text_List(l);
}

// Frame and scroll bar, common to both lists.
void Draw_Frame(const ChoiceList* l, const Colours& c) {
    pxFgc(c.background);
    pxRect(l->left, l->top, l->right, l->bottom);
    pxFgc(c.frame);
    Draw_Dotted_Line(l->left, l->top, l->right, l->top);
    Draw_Dotted_Line(l->right, l->top, l->right, l->bottom);
    Draw_Dotted_Line(l->right, l->bottom, l->left, l->bottom);
    Draw_Dotted_Line(l->left, l->bottom, l->left, l->top);
    pxSLn(0);
}

void Draw_Scroll_Bar(const ChoiceList* l, const Colours& c) {
    if (!l->thumb_len) return;
    int R = l->right, T = l->top, B = l->bottom;
    pxFgc(c.background);
    pxRect(R - 15, T + 1, R - 1, B - 1);
    pxFgc(c.frame);
    Draw_View_Glyph(View_Glyph_Arrow_Up, R - 15, T + 3, R - 3, T + 15);
    Draw_View_Glyph(View_Glyph_Arrow_Down, R - 15, B - 15, R - 3, B - 3);
    pxFgc(c.trough);
    pxRect(R - 13, T + 16, R - 5, B - 16);
    // The offset of 16 is the same one that Run uses to tell a press on the thumb from one above
    // or below it, so the two must change together.
    int t0 = T + 16 + l->thumb_pos, t1 = t0 + l->thumb_len;
    pxFgc(c.background);
    pxRect(R - 15, t0, R - 3, t1);
    pxFgc(c.frame);
    pxLine(R - 15, t0, R - 3, t0);
    pxLine(R - 3, t0, R - 3, t1);
    pxLine(R - 3, t1, R - 15, t1);
    pxLine(R - 15, t1, R - 15, t0);
}

// Takes events until the button is up, so that a held press acts once and not again on the next
// pass of the loop.
void Wait_Release() {
    while (M_LEFT)
        if (!Get_Mouse_Event()) QRNSleep(5);
}

// The lists open now (nested), for the event script's named lines.
std::vector<const ChoiceList*> open_lists;

// A named line while a list is open: a row of a text list by its text. A name that no row of
// the list holds lies outside it, where the mouse cannot go while the list holds it: the list
// is closed first by Esc, which changes nothing (a list that opened by itself after Enter in
// the field before it), and the name is looked up again.
bool Locate_Open_Row(int kind, const char* name, plat::Script_Spot* spot) {
    // With nested lists only the innermost one, the last in open_lists, is searched.
    if (open_lists.empty() || kind == plat::Named_Window) return false;
    const ChoiceList* l = open_lists.back();
    // An image list has no texts to compare, so entries stays null and no name can match there.
    const auto* entries =
        l->item->kind == 16 ? static_cast<const TextListEntry*>(l->item->ptr3) : nullptr;
    bool held = false;
    for (int k = 0; entries && k < l->count; ++k) {
        if (!plat::Script_Name_Matches(entries[k].text, name)) continue;
        // Noted before the visibility test: a row that exists but is scrolled out of view must not
        // lead to the Esc below.
        held = true;
        const int row = k - l->first;
        if (row < 0 || row >= l->visible || kind == plat::Named_Field || kind == plat::Named_Drag)
            continue;
        spot->x = l->x + 4;
        // Aims at the middle of the row. Row 2 of a text list gives top + 2 + 26 + 6 = top + 34,
        // which Run turns back into (34 - 2) / 13 = 2.
        spot->y = l->top + 2 + row * l->row + l->row / 2;
        return true;
    }
    if (held || kind == plat::Named_Wait) return false;
    spot->key = 27;
    return true;
}
// Registers the locator during static initialisation; the comma expression supplies a value so
// that the call can stand at namespace scope.
const bool open_row_locator = (plat::Add_Script_Locator(0, Locate_Open_Row), true);

// The event loop of an open list; answers 1 for Enter, 0 otherwise.
int Run(ChoiceList* l, ViewAreaItem* item) {
    int n = l->count, v = l->visible;
    QRNMessage rec;
    InitQRNMessage(&rec, 0);
    open_lists.push_back(l);
    // Takes the list off open_lists on every return. The list is a local of the calling function,
    // so a pointer left behind would dangle.
    struct Closed {
        ~Closed() { open_lists.pop_back(); }
    } closed;
    for (;;) {
        // The mouse moves are asked for as well, so that the highlight follows the mouse, and
        // the second press of a double click, which is a press too.
        int ev = GetQRNMessage(0x14022 | QRN_EV_MOUSE_MOVE | QRN_EV_LEFT_DOUBLE, &rec);
        if (ev == 0) {
            if (plat::Input_Exhausted()) return 0; // nobody is there to choose
            QRNSleep(10); // waits for the user instead of spinning
            continue;
        }
        if (ev == QRN_EV_KEY) {
            int key = getkey();
            if (key == 328 || key == 336) {
                int d = key == 328 ? -1 : 1;
                // The arrow keys stop at the first and last entry and do not wrap round.
                int moved = std::clamp(l->index + d, 0, n - 1);
                if (moved != l->index) {
                    l->index = moved;
                    // Scrolls just far enough to show the entry: with 10 visible rows and first =
                    // 0, moving from index 9 to 10 makes first = 1.
                    if (l->index < l->first) l->first = l->index;
                    if (l->index >= l->first + v) l->first = l->index - v + 1;
                    l->first = std::clamp(l->first, 0, std::max(0, n - v));
                    Follow_Thumb(l);
                }
                // The mouse may have switched the highlight off by leaving the list; an arrow key
                // brings it back, even at an end where the index stays.
                l->highlight = true;
                Draw(l);
                continue;
            }
            if (key == 13) {
                // Enter takes the index even while the highlight is off, since leaving the list
                // with the mouse does not reset it.
                if (item->target) *item->target = l->index;
                return 1;
            }
            // Any other key cancels and leaves the target as it was.
            return 0;
        }
        int mx = M_XPOS, my = M_YPOS;
        bool inside = mx > l->left && mx < l->right && my > l->top && my < l->bottom;
        if (!inside) {
            l->highlight = false;
            Draw(l);
        } else if (M_SCROLL) {
            if (l->thumb_len) {
                // Index and first move together, so the highlight stays on the same screen row
                // while the entries pass under it.
                if (M_SCROLL < 0 && l->first < n - v)
                    ++l->index, ++l->first;
                else if (M_SCROLL > 0 && l->first > 0)
                    --l->index, --l->first;
                Follow_Thumb(l);
                Draw(l);
            }
            // The wheel movement is used up; left standing, it would scroll again on the next
            // event.
            M_SCROLL = 0;
        } else if (l->thumb_len && mx >= l->right - 14) {
            // Hovering over the scroll bar keeps the highlighted entry; only a press acts there.
            if (!M_LEFT) continue;
            if (mx >= l->right - 3) {
                // the last pixels of the column end the list as a click
            } else if (my <= l->top + 14 || (my >= l->bottom - 14 && my < l->bottom - 3)) {
                bool up = my <= l->top + 14;
                // One entry per 100 ms while the arrow is held.
                while (M_LEFT) {
                    if (up && l->first > 0)
                        --l->first, --l->index;
                    else if (!up && l->first < n - v)
                        ++l->first, ++l->index;
                    Follow_Thumb(l);
                    Draw(l);
                    // This inner loop does not go back to the message wait, so each step is
                    // flushed to the screen here.
                    pxFlsh();
                    QRNSleep(100);
                    Get_Mouse_Event();
                }
                continue;
            } else if (my < l->top + l->thumb_pos + 16) {
                // A press in the trough above the thumb goes straight to the start, not one page
                // up, and one below it goes straight to the end. The index shifts by the same
                // amount as first.
                l->index -= l->first;
                l->first = 0;
                Follow_Thumb(l);
                Draw(l);
                Wait_Release();
                continue;
            } else if (my > l->top + l->thumb_pos + 16 + l->thumb_len) {
                l->index += (n - v) - l->first;
                l->first = n - v;
                Follow_Thumb(l);
                Draw(l);
                Wait_Release();
                continue;
            } else {
                // The drag is measured from the point of the press, so rounding does not add up
                // over many small moves. With step 5.2 and press_pos 36, moving down 10 pixels
                // gives 45.5 / 5.2, so first = 8. Follow_Thumb then snaps the thumb to that entry.
                int press_y = my, press_pos = l->thumb_pos;
                while (M_LEFT) {
                    if (!Get_Mouse_Event()) {
                        QRNSleep(5);
                        continue;
                    }
                    int first = int((M_YPOS + press_pos - press_y - 0.5) / l->step);
                    first = std::clamp(first, 0, n - v);
                    l->index += first - l->first;
                    l->first = first;
                    Follow_Thumb(l);
                    Draw(l);
                }
                continue;
            }
        } else {
            l->index = std::clamp(l->first + (my - l->top - 2) / l->row, 0, n - 1);
            l->highlight = true;
            Draw(l);
        }
        if (M_LEFT) {
            // The click: outside only beyond the edges, which count as inside.
            bool outside = mx < l->left || mx > l->right || my < l->top || my > l->bottom;
            // The place of the press has been judged already, so it does not matter where the
            // button is released.
            Wait_Release();
            if (!outside && item->target) *item->target = l->index;
            // A mouse choice answers 0 just as a cancel does; only the target shows the
            // difference.
            return 0;
        }
    }
}

// Opening, the loop and closing, common to both lists.
int Open_And_Run(ChoiceList* l, ViewAreaItem* item, const Colours& c, int dot_x0, int dot_y0,
                 int dot_x1, int dot_y1, int mouse_y) {
    int buffer = pxBuff(-1);
    pxFgc(c.dot);
    Draw_View_Glyph(View_Glyph_List_Dot, dot_x0, dot_y0, dot_x1, dot_y1);
    pxBuff(buffer);
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(l->left, l->top, l->right, l->bottom);
    // Screen and mouse position must be saved before the first Draw and before the cursor is moved
    // into the list.
    int saved = Save_Screen_Rectangle(l->left, l->top, l->right, l->bottom);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(l->left, l->top, l->right, l->bottom);
    // The cursor starts on the highlighted row, so the first mouse move does not jump to another
    // entry. Three rows down in a text list it stands at top + 45, and (45 - 2) / 13 gives 3
    // again.
    msStCu(l->left + (l->right - l->left) / 2, mouse_y);
    l->highlight = true;
    Draw(l);
    int r = Run(l, item);
    if (saved) Restore_Screen_Rectangle(saved);
    pxView(v0, v1, v2, v3);
    // The confinement goes first, so that the mouse can go back outside the list.
    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    return r;
}

} // namespace

// Tries the full list below the field, then above it, and otherwise cuts the rows to fit the
// roomier side. With a screen height of 600, y = 300 and 40 entries, the full height of 526 fits
// neither way; v = (300 - 48) / 13 = 19, and the list runs from 305 to 558.
void Place_Text_List(ChoiceList* l, int x, int y, const ViewAreaItem* item) {
    int n = std::max(0, item->extra), w = item->number;
    // An odd text width gets one more pixel, so the list width is always even: 100 gives 132 and
    // 101 gives 134.
    int W = w + 32 + (w & 1);
    l->item = item;
    l->count = n;
    l->row = 13;
    l->x = x;
    l->left = x - 7;
    l->right = l->left + W;
    int H = 13 * n + 6;
    int below = NPIXEL_Y - y;
    int v = n;
    if (H < below - 30) {
        l->top = y + 5;
    } else if (H < y - 30) {
        l->top = y - H - 13;
    } else if (below < y) {
        v = (y - 48) / 13;
        H = 13 * v + 6;
        l->top = y - H - 13;
    } else {
        v = (below - 48) / 13;
        H = 13 * v + 6;
        l->top = y + 5;
    }
    // At least one row is kept even when the screen is too short or the list is empty, and bottom
    // is then taken from this final count.
    l->visible = std::clamp(v, 1, std::max(1, n));
    l->bottom = l->top + 13 * l->visible + 6;
    // A stored index outside the list is pulled to the nearest entry, and no target means entry 0.
    l->index = item->target ? std::clamp(*item->target, 0, std::max(0, n - 1)) : 0;
    // Comes last because it reads the rectangle, the visible rows and the index.
    Scroll_State(l);
}

// Works like the text list, but fits the rows into the view area instead of the screen, with a row
// height that comes from the picture height.
void Place_Image_List(ChoiceList* l, int area_top, int area_bottom, int x, int y,
                      const ViewAreaItem* item) {
    int n = std::max(0, item->extra), w = item->x2, h = item->y2;
    int I = h + 4;
    int W = w + 20 + (w & 1);
    // The distance to the list below the field is always even: heights of 20 and 21 both give 26.
    int G = h + 5 + (h % 2 == 0 ? 1 : 0);
    l->item = item;
    l->count = n;
    l->row = I;
    l->x = x;
    l->left = x;
    l->right = x + W;
    int J = n * I + 6;
    int below = area_bottom - (y + G);
    int v = n;
    if (J < below - 7) {
        l->top = y + G;
    } else if (J < y - area_top - 15) {
        l->top = y - J;
    } else if (below < y - area_top - 8) {
        v = (y - area_top - 33) / I;
        J = v * I + 6;
        l->top = y - J;
    } else {
        v = (below - 25) / I;
        J = v * I + 6;
        l->top = y + G;
    }
    if (3 * v < n) {
        // Too few rows inside the area: below the field, beyond the area if the screen allows.
        int s = (NPIXEL_Y - y - I - 10) / I;
        if (v < s) {
            // Shows at most half of the entries: with 12 entries, 3 rows in the area and room for
            // 8 on the screen, the list gets 6.
            v = std::min(s, n / 2);
            J = v * I + 6;
            l->top = y + G;
        }
    }
    l->visible = std::clamp(v, 1, std::max(1, n));
    l->bottom = l->top + l->visible * I + 6;
    l->index = item->target ? std::clamp(*item->target, 0, std::max(0, n - 1)) : 0;
    Scroll_State(l);
}

void Draw_Text_List(const ChoiceList* l) {
    text_colours.Get();
    const Colours& c = text_colours;
    int buffer = pxBuff(-1);
    Draw_Frame(l, c);
    const auto* entries = static_cast<const TextListEntry*>(l->item->ptr3);
    Pop_RFont(l->item->font);
    for (int k = 0; k < l->visible && entries; ++k) {
        int i = l->first + k;
        if (i >= l->count) break;
        int base = l->top + 13 + 13 * k;
        if (l->highlight && i == l->index) {
            pxFgc(c.highlight);
            // The bar of the highlighted row reaches across the scroll-bar column, so the scroll
            // bar has to be drawn after the rows.
            pxRect(l->left + 2, base - 11, l->right - 2, base + 3);
            pxFgc(c.background);
        } else {
            pxFgc(entries[i].colour);
        }
        // An entry without text leaves its row blank, but the row can still be chosen.
        if (entries[i].text) pxText(l->x, base, entries[i].text, -1);
    }
    Push_RFont();
    Draw_Scroll_Bar(l, c);
    pxBuff(buffer);
}

void Draw_Image_List(const ChoiceList* l) {
    image_colours.Get();
    const Colours& c = image_colours;
    int buffer = pxBuff(-1);
    Draw_Frame(l, c);
    int w = l->item->x2, h = l->item->y2;
    for (int k = 0; k < l->visible; ++k) {
        int i = l->first + k;
        if (i >= l->count) break;
        int yk = l->top + k * (h + 4);
        int L = l->left;
        if (l->highlight && i == l->index) {
            // The white ground lies under the picture and must be painted before it; the double
            // lines then frame the row.
            pxFgc(c.white);
            pxRect(L + 3, yk + 3, L + 3 + w, yk + 3 + h);
            pxFgc(c.highlight);
            for (int d : {1, 2, h + 3, h + 4})
                pxLine(L + 1, yk + d, L + w + 4, yk + d);
            for (int d : {1, 2, w + 3, w + 4})
                pxLine(L + d, yk + 1, L + d, yk + h + 4);
        }
        // All pictures stand one below the other in a single bitmap: with a height of 20, entry 3
        // is cut from 60 to 80.
        pxDrawPartialTransparentDIB(l->item->text, 0, i * h, w, i * h + h, L + 3, yk + 3, L + 2 + w,
                                    yk + h + 2, 201, -1, 255, 255, 255);
    }
    Draw_Scroll_Bar(l, c);
    pxBuff(buffer);
}

int Run_Text_List(int x, int y, ViewAreaItem* item) {
    // Without an item or entries nothing is drawn and the target stays untouched.
    if (!item || item->extra < 1) return 0;
    text_colours.Get();
    ChoiceList l{};
    Place_Text_List(&l, x, y, item);
    int R = l.right;
    return Open_And_Run(&l, item, text_colours, R - 14, y - 9, R - 4, y + 1,
                        l.top + 13 * (l.index - l.first) + 6);
}

int Run_Image_List(int area_top, int area_bottom, int x, int y, ViewAreaItem* item) {
    if (!item || item->extra < 1) return 0;
    image_colours.Get();
    ChoiceList l{};
    Place_Image_List(&l, area_top, area_bottom, x, y, item);
    int R = l.right;
    return Open_And_Run(&l, item, image_colours, R - 14, y + 4, R - 4, y + 15,
                        l.top + l.row * (l.index - l.first) + l.row / 2);
}
