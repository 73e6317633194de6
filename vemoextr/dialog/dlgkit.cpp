// Dialog-kit state and labels.
#include "vemoextr/dialog/dlgkit.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vemoextr/dialog/textinput.h"
#include "toolalloc.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

// Fills one view area at a time with labels, fields and click areas, using a font, highlight and
// fill kept between calls. Begin_Dlgkit_Sheet has to run first: it picks the view area, empties
// the hover registers and resets font and colours. A sheet's register entry must be pushed before
// that, or its origin is not found. The label functions measure the text, pass it to the view area
// and return the width taken, so a caller can add that width to x for the next piece. Edit and
// choice fields also leave their rectangle behind for Dlgkit_Last_Field.
int current_area = -1;
int font_flags = 4096;
int highlight = 0;
int fill = 0;
int sheet_number = -1;
int origin_x = -1000, origin_y = -1000;
int* screen_x = nullptr;
int* screen_y = nullptr;
// Rectangle and activity of the latest edit or choice field, written by Remember_Field; plain
// labels leave them alone.
int last_x0 = 0, last_y0 = 0, last_x1 = 0, last_y1 = 0, last_active = 0;

std::vector<DlgkitSheetEntry> sheets;
std::vector<DlgkitHoverText> hover_texts;
std::vector<DlgkitHoverPicture> hover_pictures;

// Activity flags handed to edit fields: one always on, one always off.
int always_on = 1;
// These two have static storage because the edit field is given their address, not their value.
int always_off = 0;

// Rounds halves away from zero: 22.5 gives 23 and -22.5 gives -23.
int Round_Half(double v) {
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Looked up on each call, unlike the highlight and fill colours, which Begin_Dlgkit_Sheet looks up
// once and keeps.
int Grey() {
    return Nearest_Color_Index(198, 195, 198);
}

bool Empty(const char* text) {
    return !text || !*text;
}

// A missing activity pointer counts as active; otherwise any value but 0 does.
bool Active(const int* activity) {
    return !activity || *activity != 0;
}

// Width of a text measured in the font of the flags without their style bits.
int Measured(const char* text, int flags) {
    if (Empty(text)) return 0;
    // The two font calls bracket the measuring, so no return may be placed between them.
    Pop_RFont(flags & ~DLGKIT_STYLE_BITS);
    int w = Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// The label width rule: text width + extra + 3, or extra alone for an empty text; extra is 2
// when a style bit is set.
int Rule_Width(const char* text, int flags) {
    // A text measuring 40 pixels takes 43 plain and 45 with a style bit; an empty one takes 0 or
    // 2.
    int extra = flags & DLGKIT_STYLE_BITS ? 2 : 0;
    if (Empty(text)) return extra;
    return Measured(text, flags) + extra + 3;
}

int Text_Colour(const int* activity) {
    return Active(activity) ? highlight : Grey();
}

// Adds the text in the flags and colour; answers the label width.
int Put(int x, int y, const char* text, int flags, int colour) {
    Add_Text_to_View_Area(current_area, x, y, text ? text : "", flags, colour, 0);
    return Rule_Width(text, flags);
}

// Turns the reference x into the left edge. With x 100 and width 45, alignment 1 ends the text at
// x and starts it at 55, alignment 4 centres it and starts at 77, and any other value starts at
// 100.
int Place_X(int x, int width, int alignment) {
    if (alignment == 1) return x - width;
    if (alignment == 4) return x - Round_Half(width / 2.0);
    return x;
}

// Shifts y by 9 for vertical 0 and by 5 for vertical 4; any other value leaves y as it is.
int Place_Y(int y, int vertical) {
    return vertical == 0 ? y + 9 : vertical == 4 ? y + 5 : y;
}

// Takes only bit 0x10000 from the kit font; the rest of the flags is replaced by 4096, or 4098 for
// the index. For a text of 40 and an index of 6 pixels, the plain text part takes 43, the index
// starts at x + 44 and the total is 53; with the bit set these are 45, x + 46 and 57.
int Index_Label(int x, int y, const char* text, const char* index, const int* activity) {
    bool style1 = font_flags & 0x10000;
    int extra = style1 ? 2 : 0;
    int colour = Text_Colour(activity);
    int width = Empty(text) ? extra : Measured(text, 4096) + extra + 3;
    Add_Text_to_View_Area(current_area, x, y, text ? text : "", style1 ? 0x11000 : 4096, colour, 0);
    if (!Empty(index)) {
        int small = style1 ? 0x11002 : 4098;
        Add_Text_to_View_Area(current_area, x + width + 1, y + 1, index, small, colour, 0);
        // An index that is not empty can still measure 0, for example when it holds nothing but
        // markup; it then adds extra + 1.
        int iw = Measured(index, 4098);
        width += iw ? extra + iw + 4 : extra + 1;
    }
    return width;
}

// The whole width must be known before anything is added, because right and centred alignment
// derive the left edge from it. Unlike Index_Label it carries over all style bits, not just
// 0x10000.
int Aligned_Index_Label(int x, int y, const char* text, const char* index, int vertical,
                        int alignment, const int* activity) {
    int style = font_flags & DLGKIT_STYLE_BITS;
    int extra = style ? 2 : 0;
    int main_w = Empty(text) ? extra : Measured(text, 4096) + extra + 3;
    int width = main_w;
    if (!Empty(index)) {
        int iw = Measured(index, 4098);
        // Index part with style bits, lowered by 2 on the next line for plain text. A text of 40
        // and an index of 6 give 43 + 12 - 2 = 53 plain and 45 + 12 = 57 styled, the same totals
        // as Index_Label.
        width += iw ? iw + 6 : 3;
        if (!style) width -= 2;
    }
    int colour = Text_Colour(activity);
    int px = Place_X(x, width, alignment), py = Place_Y(y, vertical);
    Add_Text_to_View_Area(current_area, px, py, text ? text : "", 4096 | style, colour, 0);
    if (!Empty(index))
        Add_Text_to_View_Area(current_area, px + main_w + 1, py + 1, index, 4098 | style, colour, 0);
    return width;
}

// The rectangle reaches from 13 pixels above y to 5 below it: y 100 gives 87 to 105.
void Remember_Field(int x, int y, int width, int active) {
    last_x0 = x, last_y0 = y - 13, last_x1 = x + width, last_y1 = y + 5;
    last_active = active;
}

} // namespace

extern "C" {

void Begin_Dlgkit_Sheet(int n) {
    hover_texts.clear();
    hover_pictures.clear();
    current_area = n;
    font_flags = 4096;
    highlight = Nearest_Color_Index(0, 0, 0);
    fill = Nearest_Color_Index(255, 255, 255);
    // The origin stays at -1000, -1000 when no register entry names this view area.
    origin_x = origin_y = -1000;
    // Searched from the back, so the entry pushed last wins when several name the same view area.
    for (auto it = sheets.rbegin(); it != sheets.rend(); ++it)
        if (it->view_area == n) {
            sheet_number = it->sheet;
            origin_x = it->x0, origin_y = it->y0;
            screen_x = it->pos_x, screen_y = it->pos_y;
            break;
        }
}

int Dlgkit_View_Area(void) {
    return current_area;
}
void Set_Dlgkit_Font(int flags) {
    font_flags = flags;
}
int Dlgkit_Font(void) {
    return font_flags;
}
void Set_Dlgkit_Highlight(int colour) {
    highlight = colour;
}
int Dlgkit_Highlight(void) {
    return highlight;
}
void Set_Dlgkit_Fill(int colour) {
    fill = colour;
}
int Dlgkit_Fill(void) {
    return fill;
}
int Dlgkit_Sheet_Number(void) {
    return sheet_number;
}
void Dlgkit_Sheet_Origin(int* x, int* y) {
    if (x) *x = origin_x;
    if (y) *y = origin_y;
}
void Dlgkit_Last_Field(int* x0, int* y0, int* x1, int* y1, int* active) {
    if (x0) *x0 = last_x0;
    if (y0) *y0 = last_y0;
    if (x1) *x1 = last_x1;
    if (y1) *y1 = last_y1;
    if (active) *active = last_active;
}

// Stores a copy of the entry, but the position pointers in it still point to the caller's
// variables, which must outlive the entry. A null entry is refused with 0, like a full register.
int Push_Dlgkit_Sheet_Entry(const DlgkitSheetEntry* entry) {
    if (!entry || sheets.size() >= DLGKIT_SHEET_ENTRIES) return 0;
    sheets.push_back(*entry);
    return 1;
}
// Removes the newest entry, so sheets must be closed in the reverse order of opening; an empty
// register is left as it is.
void Pop_Dlgkit_Sheet_Entry(void) {
    if (!sheets.empty()) sheets.pop_back();
}
int Dlgkit_Sheet_Entry_Count(void) {
    return int(sheets.size());
}
// The pointer leads into the register itself and may dangle after the next push or pop; an index
// out of range gives null.
const DlgkitSheetEntry* Dlgkit_Sheet_Entry(int i) {
    return i >= 0 && i < int(sheets.size()) ? &sheets[size_t(i)] : nullptr;
}

void Add_Dlgkit_Hover_Text(const DlgkitHoverText* entry) {
    if (entry) hover_texts.push_back(*entry);
}
void Add_Dlgkit_Hover_Picture(const DlgkitHoverPicture* entry) {
    if (entry) hover_pictures.push_back(*entry);
}
int Dlgkit_Hover_Text_Count(void) {
    return int(hover_texts.size());
}
// Valid until the next hover text is added or the next sheet begins, since both can move or
// destroy the entries.
const DlgkitHoverText* Dlgkit_Hover_Text(int i) {
    return i >= 0 && i < int(hover_texts.size()) ? &hover_texts[size_t(i)] : nullptr;
}
int Dlgkit_Hover_Picture_Count(void) {
    return int(hover_pictures.size());
}
const DlgkitHoverPicture* Dlgkit_Hover_Picture(int i) {
    return i >= 0 && i < int(hover_pictures.size()) ? &hover_pictures[size_t(i)] : nullptr;
}

// Takes the activity as a value, where the other labels take an address.
int Add_Grey_Label_to_View_Area(int x, int y, const char* text, int active) {
    return Put(x, y, text, font_flags, active ? highlight : Grey());
}

// With no view area current nothing is added and the width is 0, so a caller summing widths stays
// where it is.
int Add_Label(int x, int y, const char* text, const int* activity) {
    if (current_area < 0) return 0;
    return Put(x, y, text, font_flags, Text_Colour(activity));
}

// x is the centre: a label 45 wide at x 100 starts at 77.
int Add_Centred_Label0(int x, int y, const char* text, const int* activity) {
    int width = Rule_Width(text, font_flags);
    return Put(x - Round_Half(width / 2.0), y, text, font_flags, Text_Colour(activity));
}

int Add_Sheet_Centred_Label(int y, const char* text, const int* activity) {
    if (current_area < 0) return 0;
    const DlgkitSheetEntry* e = Dlgkit_Sheet_Entry(current_area);
    if (!e) return 0;
    return Add_Centred_Label0(Round_Half((e->x0 + e->x1) / 2.0), y, text, activity);
}

int Add_Sheet_Centred_Label2(int y, const char* text, const int* activity) {
    const DlgkitSheetEntry* e = Dlgkit_Sheet_Entry(current_area);
    if (!e) return 0;
    int kept = font_flags;
    int width = Add_Centred_Label0(Round_Half((e->x0 + e->x1) / 2.0), y, text, activity);
    font_flags = kept;
    return width;
}

// The formatted text is cut to 255 characters, and a null format gives an empty label. There is no
// activity argument, so the highlight colour is used.
int Add_Format_Label(int x, int y, const char* format, ...) {
    if (current_area < 0) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format ? format : "", ap);
    va_end(ap);
    return Put(x, y, buf, font_flags, highlight);
}

// Bit 0x20000 holds for this label alone, as font_flags is not changed. Being a style bit, it also
// widens the label by 2 pixels if no other style bit is set.
int Add_Style2_Label(int x, int y, const char* text, const int* activity) {
    if (current_area < 0) return 0;
    return Put(x, y, text, font_flags | 0x20000, Text_Colour(activity));
}

int Add_Style2_Format_Label(int x, int y, const char* format, ...) {
    if (current_area < 0) return 0;
    char buf[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(buf, sizeof buf, format ? format : "", ap);
    va_end(ap);
    return Put(x, y, buf, font_flags | 0x20000, highlight);
}

// The 2 lies outside the style bits, so it takes part in choosing the font that is measured but
// adds no extra pixels.
int Add_Font2_Label(int x, int y, const char* text, const int* activity) {
    if (current_area < 0) return 0;
    return Put(x, y, text, font_flags | 2, Text_Colour(activity));
}

int Add_Style1_Font2_Label(int x, int y, const char* text, const int* activity) {
    if (current_area < 0) return 0;
    return Put(x, y, text, font_flags | 0x10002, Text_Colour(activity));
}

int Add_Aligned_Label(int x, int y, const char* text, int vertical, int alignment,
                      const int* activity) {
    if (current_area < 0) return 0;
    // Computed before Put, because the left edge depends on it for right and centred alignment.
    int width = Rule_Width(text, font_flags);
    Put(Place_X(x, width, alignment), Place_Y(y, vertical), text, font_flags, Text_Colour(activity));
    return width;
}

int Add_Aligned_Index_Label0(int x, int y, const char* text, const char* index, int vertical,
                             int alignment, const int* activity) {
    return Aligned_Index_Label(x, y, text, index, vertical, alignment, activity);
}

int Add_Aligned_Index_Label(int x, int y, const char* text, const char* index, int vertical,
                            int alignment, const int* activity) {
    if (current_area < 0) return 0;
    return Aligned_Index_Label(x, y, text, index, vertical, alignment, activity);
}

int Add_Index_Label0(int x, int y, const char* text, const char* index, const int* activity) {
    return Index_Label(x, y, text, index, activity);
}

int Add_Index_Label(int x, int y, const char* text, const char* index, const int* activity) {
    if (current_area < 0) return 0;
    return Index_Label(x, y, text, index, activity);
}

// Index_Label reads the style from font_flags, so the bit is set there for the call and the
// caller's flags are put back afterwards.
int Add_Bold_Index_Label(int x, int y, const char* text, const char* index, const int* activity) {
    int kept = font_flags;
    font_flags |= 0x10000;
    int width = Add_Index_Label(x, y, text, index, activity);
    font_flags = kept;
    return width;
}

// The power stands 5 pixels above y, and behind an index it moves one pixel closer. Plain, with
// text 40, index 6 and power 8 pixels wide, the index label takes 53, the power starts at x + 52
// and the total is 53 + 11 - 1 = 63.
int Add_Index_Power_Label(int x, int y, const char* text, const char* index, const char* power,
                          const int* activity) {
    if (current_area < 0) return 0;
    int width = Index_Label(x, y, text, index, activity);
    if (Empty(power)) return width;
    bool style1 = font_flags & 0x10000;
    int extra = style1 ? 2 : 0;
    bool has_index = !Empty(index);
    Add_Text_to_View_Area(current_area, has_index ? x + width - 1 : x + width, y - 5, power,
                          style1 ? 0x11002 : 4098, Text_Colour(activity), 0);
    int pw = Measured(power, 4098);
    width += pw ? extra + pw + 3 : extra;
    if (has_index) width -= 1;
    return width;
}

int Add_Click_Label0(int x, int y, const char* text, int value, int* target, const int* activity) {
    int width = Put(x, y, text, font_flags, Text_Colour(activity));
    // Activity is tested while the sheet is being filled, so an inactive label gets no click area
    // until the sheet is filled again.
    if (Active(activity)) {
        Add_Click_Area_to_View_Area(current_area, x, y - 10, x + width, y, value, target);
        // Applies to the click area added last, so it must directly follow the call above.
        Set_Last_Click_Area_Cursor(current_area, 18);
    }
    return width;
}

int Add_Click_Label(int x, int y, const char* text, int value, int* target, const int* activity) {
    if (current_area < 0) return 0;
    return Add_Click_Label0(x, y, text, value, target, activity);
}

int Add_Edit_Label(int x, int y, char* buffer, int, const int* state) {
    if (current_area < 0) return 0;
    // State 1 is an active field, -1 looks active but cannot be edited, and any other value is
    // grey and cannot be edited. No pointer means 1. The state is read just once here; later
    // changes do not reach the field.
    int s = state ? *state : 1;
    int colour = s == 1 || s == -1 ? highlight : Grey();
    Add_Edit_Text_to_View_Area(current_area, x + 7, y, buffer, 0, colour,
                               s == 1 ? &always_on : &always_off);
    // A content measuring 40 pixels makes the field 56 wide, an empty one 13.
    int width = Empty(buffer) ? 13 : Measured(buffer, 0) + 16;
    Remember_Field(x, y, width, s == 1);
    return width;
}

// Brings the buffer to exactly width characters, padding with blanks or cutting, so it must have
// room for width + 1 bytes. A width of 0 or less leaves the content alone.
int Add_Padded_Edit_Label(int x, int y, char* buffer, int width, const int* state) {
    if (current_area < 0 || !buffer) return 0;
    if (width > 0) {
        // snprintf must not read from the buffer it writes to, hence the copy.
        std::string copy(buffer);
        char format[32];
        // A width of 5 builds "%-5.5s", which turns "ab" into "ab" and three blanks.
        snprintf(format, sizeof format, "%%-%d.%ds", width, width);
        snprintf(buffer, size_t(width) + 1, format, copy.c_str());
    }
    return Add_Edit_Label(x, y, buffer, 0, state);
}

int Add_Sized_Edit_Label(int x, int y, char* buffer, int length, int width, const int* state) {
    if (current_area < 0 || !buffer) return 0;
    Add_Padded_Edit_Label(x, y, buffer, length > width ? length : width, state);
    // Works on the edit text added last. The buffer is padded to the larger of length and width,
    // while this limits the field to width.
    Set_Last_Edit_Text_Width(current_area, width);
    // Replaces the rectangle that Add_Edit_Label remembered from the measured text: 8 pixels per
    // character plus 19, so width 10 gives 99. The activity found there is kept.
    Remember_Field(x, y, width * 8 + 19, last_active);
    return width * 8 + 19;
}

int Add_Choice_Label(int x, int y, const char* text, int value, int* variable, int* activity) {
    if (current_area < 0) return 0;
    int flags = font_flags;
    bool active = Active(activity);
    // The chosen alternative is set in style 0x10000. This is decided when the sheet is filled,
    // and it makes a label without other style bits 2 pixels wider.
    if (active && variable && *variable == value) flags |= 0x10000;
    Add_Alternativ_Text_to_View_Area(current_area, x + 20, y, text ? text : "", flags,
                                     Text_Colour(activity), value, variable, activity);
    int extra = flags & DLGKIT_STYLE_BITS ? 2 : 0;
    int width;
    if (Empty(text))
        width = 13;
    else {
        int tw = Measured(text, flags);
        // The text begins 20 pixels right of x: measuring 40 it gives 63 plain and 65 styled.
        width = tw == 0 ? 20 + extra : extra + tw + 23;
    }
    Remember_Field(x, y, width, active);
    return width;
}

int Label_Width(const char* text, int flags) {
    return Rule_Width(text, flags);
}

// The texts lie stride bytes apart, as in a two-dimensional char array. Each counts its measured
// width plus 3, or plus 5 with a style bit, and the widest is rounded down to a multiple of 8
// before 33 is added: 43 gives 40 + 33 = 73. No texts at all give 33.
int Column_Width_of_Texts(const char* first, int stride, int count, int flags) {
    int widest = 0;
    bool styled = flags & DLGKIT_STYLE_BITS;
    for (int i = 0; first && i < count; ++i) {
        const char* text = first + size_t(i) * size_t(stride);
        int w = Empty(text) ? 2 : Measured(text, flags) + 5;
        if (!styled) w -= 2;
        if (w > widest) widest = w;
    }
    return widest / 8 * 8 + 33;
}

// Sums the visible pieces in the font that is current, so the caller selects it first. A markup
// group is the escape \xCE, a letter, the content, then a closing escape with its own letter.
// Escapes and letters add no width.
int Markup_Text_Width(const char* text) {
    if (Empty(text)) return 0;
    // The loop writes terminators into the text to cut out its pieces, so it works on a copy.
    char* copy = Tool_Strdup(text);
    int sum = 0;
    char* p = copy;
    while (*p) {
        char* esc = std::strchr(p, '\xCE');
        if (esc) *esc = 0;
        sum += Text_Pixel_Width(p);
        if (!esc) break;
        char letter = esc[1];
        if (!letter) break;
        char* content = esc + 2;
        char* close = std::strchr(content, '\xCE');
        if (close) *close = 0;
        if (letter == 'C' || letter == 'c') {
            // The content is a colour, a blank and the text; just what follows the first blank is
            // counted.
            if (char* blank = std::strchr(content, ' ')) sum += Text_Pixel_Width(blank + 1);
        } else if ((letter == 'B' || letter == 'b') && std::strlen(content) > 1)
            sum += Text_Pixel_Width(content);
        if (!close) break;
        // The closing escape and its letter; measuring goes on behind them.
        if (std::strlen(close + 1) <= 1) break;
        p = close + 2;
    }
    // The loop is left by break or by its condition, never by return, so the copy is freed on each
    // path.
    Tool_Free(&copy);
    return sum;
}
}
