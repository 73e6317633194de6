// Multi-line text field: layout, drawing and edit mode.
#include "vemoextr/dialog/textfield.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "vemoextr/dialog/viewarea.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ipc.h"
#include "vemowin/ui.h"

namespace {

// Set by Edit_Text_Field while its loop runs and null otherwise. Widths depend on it:
// Text_Field_Extent and Offset use the fixed 8-pixel step of font 0 only while an editor is
// current, and measure the text in every other case.
TextFieldEditor* current = nullptr;

bool colours_ready = false;
int cursor_colour, selection_colour, fill_colour, position_colour;

// The four indices are looked up once, at the first drawing call, and kept from then on. Whatever
// paints with them has to call this first.
void Colours() {
    if (colours_ready) return;
    colours_ready = true;
    cursor_colour = Nearest_RGB_Color(0, 0, 255);
    selection_colour = Nearest_RGB_Color(153, 180, 209);
    fill_colour = Nearest_RGB_Color(255, 140, 140);
    position_colour = Nearest_RGB_Color(88, 199, 143);
}

// The menu reaches the editor through this function pointer alone. Insert_Special_Character takes
// no editor argument, so it finds its target in current.
QRNMenuEntry special_entry = {"Sonderzeichen", 1, 0, "_SPEC", 0, Insert_Special_Character};
QRNMenu context_menu = {1, 13, 0, 0, 0, &special_entry};

// Width of n characters + 2, the cursor offset rule (2 for none; 8 n - 1 with font 0).
int Offset(TextFieldEditor* ed, const char* p, int n) {
    // Font 0 gives the same result as Text_Field_Extent + 2: for n = 3, 8 * 3 - 3 + 2 = 23 = 8 * 3
    // - 1. Clicks and vertical moves therefore hit the columns at which Draw_Text_Cursor paints.
    if (n == 0) return 2;
    if (current == ed && ed->font == 0) return 8 * n - 1;
    return Text_Extent_Width(p, n) + 2;
}

char* End(TextFieldEditor* ed) {
    return ed->text + std::strlen(ed->text);
}

// Line of the cursor: the last line starting at or before it; the cursor behind a final line
// feed stands on the empty line after it.
int Cursor_Line(TextFieldEditor* ed) {
    int entries = ed->line_count;
    if (entries < 1 || !ed->lines) return 0;
    if (ed->cursor == End(ed) && ed->cursor > ed->text && ed->cursor[-1] == '\n')
        return entries - 1;
    int i = 0;
    // At a wrap the cursor position belongs to both lines, and the later one wins because its
    // start is equal to the cursor.
    for (int k = 0; k < entries - 1; ++k)
        if (ed->lines[k] <= ed->cursor) i = k;
    return i;
}

// Start of the line after line k (the end of the text for the last one).
char* Next_Start(TextFieldEditor* ed, int k) {
    return k + 1 < ed->line_count ? ed->lines[k + 1] : End(ed);
}

void Erase_Cursor(TextFieldEditor* ed) {
    // A cursor_x of 0 means that no cursor is on the screen. Draw_Text_Field sets it too, since
    // its fill has already painted over the line.
    if (!ed->cursor_x) return;
    pxFgc(ed->background);
    pxLine(ed->cursor_x, ed->cursor_y - 10, ed->cursor_x, ed->cursor_y + 4);
    ed->cursor_x = 0;
}

void Redraw(TextFieldEditor* ed) {
    Draw_Text_Field(ed->item, ed->left, ed->top, ed->right, ed->bottom);
}

// Needed after a change to the text: Redraw rebuilds the line table first, because
// Keep_Cursor_Visible and Draw_Text_Cursor look the cursor up in it.
void Refresh(TextFieldEditor* ed) {
    Erase_Cursor(ed);
    Redraw(ed);
    Keep_Cursor_Visible(ed);
    Draw_Text_Cursor(ed);
}

void Clear_Selection(TextFieldEditor* ed) {
    ed->sel_start = ed->sel_end = nullptr;
}

// Copying and deleting compute sel_end - sel_start as a size, so sel_start must not lie behind
// sel_end. The drag code orders the two with min and max.
bool Has_Selection(const TextFieldEditor* ed) {
    return ed->sel_start && ed->sel_end && ed->sel_start != ed->sel_end;
}

// The selection goes before the capacity test, so typing over a selection works even in a full
// text. The terminator moves along, so the buffer needs capacity + 1 bytes. Nothing is laid out
// here: the line table is out of date until the caller redraws.
void Insert(TextFieldEditor* ed, unsigned char c) {
    Delete_Text_Selection(ed);
    if (ed->length >= ed->capacity) return;
    size_t rest = std::strlen(ed->cursor);
    std::memmove(ed->cursor + 1, ed->cursor, rest + 1);
    *ed->cursor = char(c);
    ++ed->cursor;
    ++ed->length;
}

// p must point at a character, not at the terminator, as the byte behind p is read. The selection
// pointers are not adjusted, so callers come here only when nothing is selected.
void Delete_At(TextFieldEditor* ed, char* p) {
    std::memmove(p, p + 1, std::strlen(p + 1) + 1);
    ed->length = int(std::strlen(ed->text));
}

void Copy_Selection(TextFieldEditor* ed) {
    if (!Has_Selection(ed)) return;
    size_t n = size_t(ed->sel_end - ed->sel_start);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) return;
    std::memcpy(copy, ed->sel_start, n);
    copy[n] = 0;
    QRNSetClipboardText(copy);
    std::free(copy);
}

// The selection is removed even if the clipboard then yields nothing. Characters are inserted
// until the text is full and the rest is dropped. The four bytes a, CR, LF, b add three
// characters, since the pair becomes one line feed.
void Paste(TextFieldEditor* ed) {
    Delete_Text_Selection(ed);
    char* buffer = static_cast<char*>(std::malloc(5001));
    if (!buffer) return;
    int n = QRNGetClipboardText(buffer, 5000);
    for (int k = 0; k < n && ed->length < ed->capacity; ++k) {
        unsigned char c = (unsigned char)buffer[k];
        // A carriage return is the line feed; one that comes as CR LF gives a single line feed,
        // so that texts copied from other programs keep their line spacing.
        if (c == 13) {
            c = 10;
            if (k + 1 < n && buffer[k + 1] == 10) ++k;
        }
        Insert(ed, c);
    }
    std::free(buffer);
}

} // namespace

TextFieldEditor* Current_Text_Field(void) {
    return current;
}

int Text_Extent_Width(const char* text, int n) {
    return n > 0 && text ? pxQTxX(text, n) : 0;
}

int Text_Field_Extent(const char* text, int n) {
    if (current && current->font == 0) return n > 0 ? 8 * n - 3 : 0;
    return Text_Extent_Width(text, n);
}

// Lays out the whole text from its start on each call, not just the visible part, because the
// cursor and scroll code needs a table entry for every line. It works from the rectangle passed in
// and the item's own text, so it also draws when the field is not being edited.
void Draw_Text_Field(ViewAreaItem* item, int left, int top, int right, int bottom) {
    auto* ed = item ? static_cast<TextFieldEditor*>(item->ptr2) : nullptr;
    if (!ed || !item->text) return;
    Colours();
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    // The fill and the text stay one pixel inside the field and within the viewport found on
    // entry, so the border is not painted over. The old viewport is put back at the end.
    int c0 = std::max(v0, left + 1), c1 = std::max(v1, top + 1);
    int c2 = std::min(v2, right - 1), c3 = std::min(v3, bottom - 1);
    pxView(c0, c1, c2, c3);
    if (c0 <= c2 && c1 <= c3) {
        pxFgc(item->extra);
        pxRect(c0, c1, c2, c3);
    }
    // This is the offset of the last visible line, not a count: visible_lines + 1 lines are drawn.
    // With a height of 92, (92 - 22) / 14 = 5, and the six baselines run from top + 16 to top +
    // 86.
    ed->visible_lines = (bottom - top - 22) / 14;
    Pop_RFont(ed->font);
    pxFgc(item->colour);
    int wrap = right - left - 20;
    char* p = item->text;
    // Counts lines relative to the first one shown, so lines scrolled off the top have negative
    // values and are entered in the table without being drawn.
    int i = -ed->first_line;
    int k = 0;
    int base = top + 16 - 14 * ed->first_line;
    while (*p) {
        // Growing one entry early keeps a place free for the end entry written after the loop. If
        // realloc fails, the old table stays valid, that place is still there, and the text is
        // laid out only up to this point.
        if (k + 1 >= ed->line_capacity) {
            int grown = ed->line_capacity * 4;
            auto** lines = static_cast<char**>(std::realloc(ed->lines, sizeof(char*) * size_t(grown)));
            if (!lines) break;
            ed->lines = lines;
            ed->line_capacity = grown;
        }
        ed->lines[k++] = p;
        int H;
        if (p[0] == '\n') {
            H = 1;
        } else if (p[1] == '\n') {
            H = 2;
        } else if (p[1] == 0) {
            H = 1;
        } else {
            H = 1;
            for (;;) {
                // H grows until the text is too wide or the line ends. With font 0 and a wrap
                // width of 100, 12 characters take 93 pixels and 13 take 101, so the search for a
                // blank starts at the 13th. A blank at index 5 gives H = 6, and the next line
                // starts right after it.
                if (Text_Field_Extent(p, H) <= wrap) {
                    if (p[H - 1] == '\n' || p[H] == 0) break;
                    ++H;
                    continue;
                }
                // Too wide: the line ends after the rightmost blank, else it takes the H
                // characters and a line feed right behind them.
                int blank = -1;
                for (int j = H - 1; j >= 0; --j)
                    if (p[j] == ' ') {
                        blank = j;
                        break;
                    }
                if (blank >= 0)
                    H = blank + 1;
                else if (p[H] == '\n')
                    ++H;
                break;
            }
        }
        char* line_end = p + H;
        if (i >= 0 && i <= ed->visible_lines) {
            // The selection may span several lines, so each line paints just its own share, cut to
            // p and line_end. It is painted before the text, which then stands on top of it.
            if (Has_Selection(ed) && ed->sel_start <= line_end && ed->sel_end >= p) {
                char* a = std::max(p, ed->sel_start);
                char* b = std::min(line_end, ed->sel_end);
                pxFgc(selection_colour);
                int xa = left + 7 + Text_Field_Extent(p, int(a - p)) + 1;
                int xb = left + 7 + Text_Field_Extent(p, int(b - p)) + 1;
                if (xb >= xa) pxRect(xa, base - 10, xb, base + 2);
                pxFgc(item->colour);
            }
            int shown = H - (line_end[-1] == '\n' ? 1 : 0);
            if (shown > 0) pxText(left + 7, base, p, shown);
        }
        ++i;
        base += 14;
        p = line_end;
    }
    // The end entry. It gives the last line an end and stands for the empty line behind a final
    // line feed.
    ed->lines[k] = p;
    ed->line_count = k + 1;
    ed->cursor_x = 0;
    Push_RFont();
    pxView(v0, v1, v2, v3);
}

void Draw_Text_Cursor(TextFieldEditor* ed) {
    Colours();
    Erase_Cursor(ed);
    int i = Cursor_Line(ed);
    // Both bounds are inclusive, as in Draw_Text_Field. A cursor outside them stays erased, with
    // cursor_x at 0.
    if (i < ed->first_line || i > ed->first_line + ed->visible_lines) return;
    char* start = i < ed->line_count ? ed->lines[i] : End(ed);
    if (i == ed->line_count - 1) start = End(ed); // the empty line behind a final line feed
    int x = ed->left + 7;
    if (ed->cursor > start) x += Text_Field_Extent(start, int(ed->cursor - start)) + 2;
    int y = ed->top + 16 + 14 * (i - ed->first_line);
    pxFgc(cursor_colour);
    pxLine(x, y - 10, x, y + 4);
    ed->cursor_x = x;
    ed->cursor_y = y;
}

// Reads the line table, so the field must have been drawn since the last change to the text. The
// rows start at top + 7: a mouse at top + 35 gives 28 / 14 = 2, the third visible line.
void Place_Text_Cursor(TextFieldEditor* ed) {
    int line = (M_YPOS - ed->top - 7) / 14 + ed->first_line;
    line = std::max(0, line);
    if (line >= ed->line_count - 1) {
        // At or below the end: behind the last character.
        ed->cursor = End(ed);
        return;
    }
    char* p = ed->lines[line];
    char* next = Next_Start(ed, line);
    int f = M_XPOS - ed->left - 7;
    // Finds the first character boundary to the right of the mouse, then steps back if the one
    // before is nearer. With font 0 and f = 18 the offsets are 2, 7, 15, 23: it stops at i = 3,
    // and as 3 < 5 the cursor goes to i = 2. A line feed stops the search, so a click far to the
    // right lands in front of it.
    for (int i = 0; p + i < next; ++i) {
        bool stop = p[i] == '\n' || p[i] == 0;
        int a = Offset(ed, p, i);
        if (!stop && f >= a) continue;
        if (i == 0) {
            ed->cursor = p;
            return;
        }
        if (std::abs(f - Offset(ed, p, i - 1)) < a - f) --i;
        ed->cursor = p + i;
        return;
    }
    // Right of the whole line: behind its last character on the text's last line, else on it.
    ed->cursor = next == End(ed) ? next : next - 1;
}

void Keep_Cursor_Visible(TextFieldEditor* ed) {
    int i = Cursor_Line(ed);
    if (i < ed->first_line) {
        ed->first_line = i;
        Redraw(ed);
    }
    if (ed->first_line < i - ed->visible_lines) {
        ed->first_line = i - ed->visible_lines;
        Redraw(ed);
    }
}

// The redraw at the start removes the old highlight and brings the line table up to date before
// Cursor_Line uses it. The characters are applied first, then the lines, starting from the new
// position.
void Move_Text_Cursor(TextFieldEditor* ed, int characters, int lines) {
    Clear_Selection(ed);
    Erase_Cursor(ed);
    Redraw(ed);
    Draw_Text_Cursor(ed);
    ed->cursor += characters;
    ed->cursor = std::clamp(ed->cursor, ed->text, End(ed));
    if (lines) {
        int i = Cursor_Line(ed);
        int entries = ed->line_count;
        // Entry entries - 1 is the end of the text, so entries - 2 is the last line that has
        // characters. From there a move down leaves the cursor where it is.
        bool blocked = (lines < 0 && i == 0) || (lines > 0 && i >= entries - 2);
        if (!blocked) {
            char* start = i < entries ? ed->lines[i] : End(ed);
            int xoff = ed->cursor > start ? Offset(ed, start, int(ed->cursor - start)) - 2 : 0;
            int target = std::clamp(i + lines, 0, entries - 1);
            char* p = ed->lines[target];
            ed->cursor = p;
            if (target < entries - 1 && *p != '\n') {
                char* next = Next_Start(ed, target);
                char* end = End(ed);
                int j = 0;
                // Looks for the first position at least as far right as the old one. With font 0
                // and three characters before the cursor, xoff is 21; offset 15 is too small and
                // 23 is enough, so it again stands behind the third character. A shorter line
                // stops at its line feed.
                for (;; ++j) {
                    char* c = p + j;
                    if (c >= end) {
                        c = end;
                        ed->cursor = c;
                        break;
                    }
                    if (*c == '\n' || Offset(ed, p, j) >= xoff) {
                        ed->cursor = c;
                        break;
                    }
                    if (c + 1 == next && next != end) {
                        // A wrapped line narrower than the offset: its last character.
                        ed->cursor = c;
                        break;
                    }
                }
            }
        }
    }
    ed->cursor = std::clamp(ed->cursor, ed->text, End(ed));
    Erase_Cursor(ed);
    Keep_Cursor_Visible(ed);
    Draw_Text_Cursor(ed);
}

// Also resets a half-set or empty selection, so no pointer into the changed text survives. Insert
// relies on this.
void Delete_Text_Selection(TextFieldEditor* ed) {
    if (!Has_Selection(ed)) {
        Clear_Selection(ed);
        return;
    }
    char* a = ed->sel_start;
    char* b = ed->sel_end;
    size_t rest = std::strlen(b);
    size_t removed = size_t(b - a);
    std::memmove(a, b, rest + 1);
    // In abcdef with bc selected, rest is 3 and removed is 2: four bytes move down, and bytes 5
    // and 6, up to and including the old terminator, are cleared.
    std::memset(a + rest + 1, 0, removed); // the bytes freed at the end
    Clear_Selection(ed);
    ed->cursor = a;
    Erase_Cursor(ed);
    Redraw(ed);
    Keep_Cursor_Visible(ed);
    Draw_Text_Cursor(ed);
    // Insert and Paste compare length with the capacity right after this call, so it has to be
    // correct on return.
    ed->length = int(std::strlen(ed->text));
}

// The bars lie inside the area that Draw_Text_Field fills, so each redraw wipes them and they have
// to be drawn after it.
void Draw_Text_Field_Bars(TextFieldEditor* ed) {
    Colours();
    // The product is formed in long long so that a long text cannot overflow it. With 293 pixels
    // available and 250 of 1000 characters used, the bar is 73 wide.
    int width = ed->capacity > 0 ? int((long long)(ed->right - ed->left - 7) * ed->length / ed->capacity) : 0;
    pxFgc(fill_colour);
    pxRect(ed->left + 2, ed->bottom - 3, ed->left + 2 + width, ed->bottom - 2);
    int entries = ed->line_count;
    if (ed->visible_lines < entries && entries > 1) {
        float span = float(ed->bottom - ed->top - 4);
        // With 11 entries, visible_lines = 5 and a span of 100, the bar covers 0 to 60 at the top
        // of the text and 40 to 100 at first_line = 4, the last scroll position.
        int y0 = ed->top + 2 + int(float(ed->first_line) / float(entries - 1) * span);
        int y1 = ed->top + 2 +
                 int(float(ed->first_line + ed->visible_lines + 1) / float(entries - 1) * span);
        pxFgc(position_colour);
        pxRect(ed->right - 3, y0, ed->right - 2, y1);
    }
}

// Returns the picker's negative value if nothing was chosen, the character itself if no field is
// being edited, the capacity if the text is full, and 10 after an insertion. Edit_Text_Field
// redraws once the menu has closed.
int Insert_Special_Character(int first, int second) {
    int c = Get_UserSelected_SpecialCharacter(first, second);
    if (c < 0) return c;
    TextFieldEditor* ed = current;
    if (!ed) return c;
    if (ed->length >= ed->capacity) return ed->capacity;
    Insert(ed, (unsigned char)c);
    return 10;
}

// Runs until the left button is pressed outside the field or the input is exhausted; Return does
// not end it, as it inserts a line feed. The text is changed in place in item->text, so there is
// nothing to hand back and no way to cancel.
void Edit_Text_Field(ViewAreaItem* item, int area_left, int area_top, int area_right,
                     int area_bottom, int left, int top, int right, int bottom) {
    auto* ed = item ? static_cast<TextFieldEditor*>(item->ptr2) : nullptr;
    if (!ed || !item->text) return;
    int v0, v1, v2, v3;
    pxQVwp(&v0, &v1, &v2, &v3);
    pxView(area_left, area_top, area_right, area_bottom);
    int a0, a1, a2, a3;
    // The area is set and read back, so the field is cut to the viewport actually in force.
    pxQVwp(&a0, &a1, &a2, &a3);
    pxView(std::max(a0, left), std::max(a1, top), std::min(a2, right), std::min(a3, bottom));
    ed->left = left, ed->top = top, ed->right = right, ed->bottom = bottom;
    ed->background = item->extra;
    ed->text_colour = item->colour;
    ed->text = item->text;
    ed->item = item;
    ed->length = int(std::strlen(ed->text));
    ed->cursor = std::clamp(ed->cursor, ed->text, End(ed));
    // Must come before the first redraw: the line breaks and the cursor columns then use the same
    // width rule for font 0.
    current = ed;
    Pop_RFont(ed->font);
    Redraw(ed);
    // Editing starts with the cursor at the mouse position, which needs the line table just built
    // by Redraw.
    Place_Text_Cursor(ed);
    Draw_Text_Cursor(ed);
    Draw_Text_Field_Bars(ed);
    {
        // One pending mouse move is taken; with a zero time-out, so that a user who types at
        // once is not kept waiting for a move.
        QRNMessage once;
        InitQRNMessage(&once, 0);
        GetQRNMessage(1 | QRN_EV_TIMEOUT, &once);
    }
    for (;;) {
        // The second press of a double click counts as a press.
        int ev = GetQRNMessage(0x1400A | QRN_EV_LEFT_DOUBLE, nullptr);
        if (ev == QRN_EV_LEFT_DOUBLE) ev = QRN_EV_LEFT_DOWN;
        if (M_SCROLL) {
            int entries = ed->line_count;
            // Scrolling down stops once the last real line is in view: with 11 entries and
            // visible_lines = 5, at first_line = 4. The cursor moves a line along with the view,
            // since Keep_Cursor_Visible might otherwise scroll it back. The move also drops the
            // selection.
            if (M_SCROLL < 0 && ed->first_line + ed->visible_lines < entries - 2) {
                ++ed->first_line;
                Move_Text_Cursor(ed, 0, 1);
            } else if (M_SCROLL > 0 && ed->first_line > 0) {
                --ed->first_line;
                Move_Text_Cursor(ed, 0, -1);
            }
            Erase_Cursor(ed);
            Redraw(ed);
            Draw_Text_Cursor(ed);
            M_SCROLL = 0;
        } else if (ev == QRN_EV_LEFT_DOWN) {
            if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) break;
            Erase_Cursor(ed);
            Place_Text_Cursor(ed);
            Draw_Text_Cursor(ed);
            // The fixed end of the selection. The text does not change during the drag, so the
            // pointer stays valid while the other end follows the mouse in either direction.
            char* anchor = ed->cursor;
            int px = M_XPOS, py = M_YPOS;
            bool started = false;
            QRNMessage rec;
            InitQRNMessage(&rec, 50);
            while (M_LEFT) {
                GetQRNMessage(0x40000021, &rec);
                // Until the mouse has moved more than 5 pixels in one direction, the press is a
                // plain click, and a shaky hand selects nothing.
                if (!started && std::abs(M_XPOS - px) <= 5 && std::abs(M_YPOS - py) <= 5) continue;
                int entries = ed->line_count;
                bool scrolled = false;
                // At the upper or lower edge the field scrolls a line per pass, and the pause of
                // 50 ms keeps the speed readable. The cursor is placed afterwards, with the new
                // first_line.
                if (M_YPOS >= bottom && ed->first_line + ed->visible_lines < entries - 2)
                    ++ed->first_line, scrolled = true;
                else if (M_YPOS <= top && ed->first_line > 0)
                    --ed->first_line, scrolled = true;
                if (scrolled) {
                    Redraw(ed);
                    QRNSleep(50);
                }
                Place_Text_Cursor(ed);
                if (ed->cursor != anchor) {
                    ed->sel_start = std::min(anchor, ed->cursor);
                    ed->sel_end = std::max(anchor, ed->cursor);
                    Redraw(ed);
                    Draw_Text_Cursor(ed);
                    started = true;
                }
            }
            // A click without a drag also removes a selection made earlier, which was still shown
            // up to here.
            if (!started || !Has_Selection(ed)) {
                Clear_Selection(ed);
                Erase_Cursor(ed);
                Redraw(ed);
                Draw_Text_Cursor(ed);
            }
        } else if (ev == QRN_EV_RIGHT_DOWN) {
            // Waits for the button to be released before the menu opens, sleeping briefly when no
            // mouse event is there.
            while (M_RIGHT)
                if (!Get_Mouse_Event()) QRNSleep(5);
            Menue_Manager(&context_menu);
            Refresh(ed);
        } else if (hitkey() != -1) {
            int key = getkey();
            char* end = End(ed);
            switch (key) {
            case 1: // Ctrl+A: everything, the cursor behind it
                ed->sel_start = ed->text;
                ed->sel_end = end;
                ed->cursor = end;
                Refresh(ed);
                break;
            case 3:
                Copy_Selection(ed);
                break;
            case 24:
                Copy_Selection(ed);
                Delete_Text_Selection(ed);
                Refresh(ed);
                break;
            case 22:
                Paste(ed);
                Refresh(ed);
                break;
            case 8:
                if (Has_Selection(ed))
                    Delete_Text_Selection(ed);
                else if (ed->cursor > ed->text)
                    Delete_At(ed, --ed->cursor);
                Refresh(ed);
                break;
            case 339:
                if (Has_Selection(ed))
                    Delete_Text_Selection(ed);
                else if (ed->cursor < end)
                    Delete_At(ed, ed->cursor);
                Refresh(ed);
                break;
            case 13:
                Insert(ed, 10);
                Refresh(ed);
                break;
            case 327:
            case 335: {
                Clear_Selection(ed);
                int i = Cursor_Line(ed);
                if (i >= ed->line_count - 1) {
                    // The empty line behind a final line feed.
                } else if (key == 327) {
                    ed->cursor = ed->lines[i];
                } else {
                    char* next = Next_Start(ed, i);
                    // In front of the line's last character, which is its line feed or, on a
                    // wrapped line, the character before the break. The position next itself would
                    // already count as the following line.
                    ed->cursor = next == end ? end : next - 1;
                }
                Refresh(ed);
                break;
            }
            case 373:
            case 375:
                Clear_Selection(ed);
                ed->cursor = key == 373 ? end : ed->text;
                Refresh(ed);
                break;
            case 328: Move_Text_Cursor(ed, 0, -1); break;
            case 336: Move_Text_Cursor(ed, 0, 1); break;
            case 329: Move_Text_Cursor(ed, 0, -ed->visible_lines); break;
            case 337: Move_Text_Cursor(ed, 0, ed->visible_lines); break;
            case 331: Move_Text_Cursor(ed, -1, 0); break;
            case 333: Move_Text_Cursor(ed, 1, 0); break;
            default:
                // Other keys without a case of their own only cause a redraw.
                if (key >= 32 && key <= 255) Insert(ed, (unsigned char)key);
                Refresh(ed);
                break;
            }
        } else if (ev == 0 && plat::Input_Exhausted()) {
            break; // nobody is there to go on typing
        }
        Draw_Text_Field_Bars(ed);
    }
    Erase_Cursor(ed);
    ed->first_line = 0;
    Clear_Selection(ed);
    // Drawn while current is still set, so the text keeps the line breaks it had during editing.
    // This redraw also removes the highlight and the bars and shows the text from its first line.
    Redraw(ed);
    Push_RFont();
    pxView(v0, v1, v2, v3);
    current = nullptr;
}
