// Composite fields of the library's sheets.
#include "vemoextr/grades/sheetfields.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/grades/modeldraw.h"
#include "numtools.h"
#include "vemoextr/dialog/hints.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemowin/gfx.h"

namespace {

// The rectangle and state of the item added last, read back through Sheet_Last_Item. The check
// text, the number fields, the framed label and the list box write them; the shaded and underlined
// labels do not, nor does a call that returns early. After a labelled field they describe the
// number field alone, without the texts around it.
int last_left = 0, last_right = 0, last_top = 0, last_bottom = 0, last_state = 0;

// Activity flags handed to the kit's items: one always on, one always off.
int always_on = 1;
// Items are given the address of a flag, not its value, so both flags need static storage and must
// keep their values: a write to one would change the activity of the items that refer to it.
int always_off = 0;

// The fill colour is kit-wide state, so it is put back after the box. Check_Text compares it with
// the sheet colour and the framed and shaded labels paint with it; a colour left behind would
// change what they draw.
void Fill_Box(double x1, double y1, double x2, double y2, int colour) {
    int kept = Dlgkit_Fill();
    Set_Dlgkit_Fill(colour);
    Model_Filled_Rectangle(x1, y1, x2, y2);
    Set_Dlgkit_Fill(kept);
}

} // namespace

extern "C" {

int Check_Text(int x, int y, const char* text, int32_t* variable, const int32_t* state) {
    int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    int s = state ? *state : 1;
    int font = Dlgkit_Font();
    bool empty = !text || !*text;
    int advance = 13;
    if (!empty) {
        // The width is measured without the style bits, and the constant makes up for a bold font:
        // a text of 40 pixels advances 65 in bold and 63 otherwise. Push_RFont ends what Pop_RFont
        // began, so nothing may return between the two.
        Pop_RFont(font & ~DLGKIT_STYLE_BITS);
        advance = Markup_Text_Width(text) + 25 - (font & 0x10000 ? 0 : 2);
        Push_RFont();
    }
    if (s == -1) Fill_Box(x, y + 5, x + advance, y - 13, Nearest_Color_Index(220, 220, 220));
    // The white tick box is painted only while the kit's fill is the sheet colour; on another fill
    // the area behind the tick stays as it is. Colour indices are compared, not RGB values.
    if (Dlgkit_Fill() == Nearest_Color_Index(255, 251, 240))
        Fill_Box(x, y, x + 10, y - 10, Nearest_Color_Index(255, 255, 255));
    int flags = font;
    // A ticked text is shown bold unless it is grey. The advance was computed from the font before
    // this bit is set, so ticking does not move whatever the caller places after the text.
    if (variable && *variable && s != 0) flags |= 0x10000;
    // Grey when inactive; shown but not editable (-1) the text colour 40 % lighter.
    int colour = s == 0    ? Nearest_Color_Index(198, 195, 198)
                 : s == -1 ? Shade_Colour(Dlgkit_Highlight(), 40)
                           : Dlgkit_Highlight();
    // The item works on the caller's variable directly through its address. States 0 and -1 both
    // get the flag that is off and differ only in looks.
    Add_Logical_Text_to_View_Area(n, x + 20, y, text ? text : "", flags, colour,
                                  reinterpret_cast<int*>(variable),
                                  s == 1 ? &always_on : &always_off);
    if (s == -1 && !empty) Add_Text_to_View_Area(n, x + 20, y, text, flags, colour, 0);
    last_left = x, last_right = x + advance, last_top = y - 13, last_bottom = y + 5;
    last_state = s;
    return advance;
}

// Pass null for a value that is not wanted.
void Sheet_Last_Item(int* left, int* right, int* top, int* bottom, int* state) {
    if (left) *left = last_left;
    if (right) *right = last_right;
    if (top) *top = last_top;
    if (bottom) *bottom = last_bottom;
    if (state) *state = last_state;
}
}

namespace {

int State_Of(const int32_t* state) {
    return state ? *state : 1;
}

// The text colour of a state: the kit's, grey, or the kit's shaded by 40.
int State_Colour(int s) {
    return s == 0    ? Nearest_RGB_Color(198, 195, 198)
           : s == -1 ? Shade_Colour(Dlgkit_Highlight(), 40)
                     : Dlgkit_Highlight();
}

// Only state 1 is editable. A value other than 1, 0 and -1 would take the normal text colour from
// State_Colour and still be inactive here.
int* Activity_Of(int s) {
    return s == 1 ? &always_on : &always_off;
}

// Pixel width of a text in the label font without its style bits.
int Text_Width(const char* text) {
    if (!text || !*text) return 0;
    Pop_RFont(Dlgkit_Font() & ~DLGKIT_STYLE_BITS);
    const int w = Markup_Text_Width(text);
    Push_RFont();
    return w;
}

// Text_Width leaves out the style, so the labels add 2 pixels themselves when this is true.
bool Bold() {
    return (Dlgkit_Font() & 0x10000) != 0;
}

// Steps 1 to 6 of a number field, the factor applied by the caller.
int Number_Field(int x, int y, double* field, int width, int decimals, int colour,
                 const int32_t* state) {
    const int s = State_Of(state);
    const int n = Dlgkit_View_Area();
    // Nothing is drawn or recorded before this test, so a refused field leaves the last item
    // unchanged.
    if (n < 0 || width < 1) return 0;
    // Eight pixels a character plus 15 for the surroundings: a width of 6 takes 63 pixels.
    const int w = width * 8 + 15;
    if (s == -1) Fill_Box(x, y + 5, x + w - 1, y - 13, Nearest_RGB_Color(220, 220, 220));
    char format[24];
    // Builds the printf format for the item; width 6 with 2 decimals gives "%6.2f".
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    Add_Float_to_View_Area(n, x + 7, y, field, format, Dlgkit_Font() & DLGKIT_STYLE_BITS, colour,
                           Activity_Of(s));
    last_left = x, last_right = x + w, last_top = y - 13, last_bottom = y + 5, last_state = s;
    return w;
}

// The factor of a field taken once per level: the value then holds the display value.
void Apply_Factor(double* field, double factor) {
    // A field that already carries a factor must not be multiplied again: 0.25 with factor 100
    // becomes 25, and a second pass would make it 2500. The same query after scaling tells whether
    // the factor was taken; if not, the hint says that the value appears without it. A factor of 1
    // needs no entry.
    if (!field || factor == 1.0) return;
    if (Scaled_Float_Factor(field, nullptr)) return;
    Scale_Float_Field(field, factor);
    if (!Scaled_Float_Factor(field, nullptr))
        Hint_Box(-1, "Zu viele Eingabefelder mit Einheitenfaktor: der Wert wird ohne Faktor "
                     "angezeigt");
}

} // namespace

extern "C" {

void Set_Sheet_Last_Item(int left, int right, int top, int bottom, int state) {
    last_left = left, last_right = right, last_top = top, last_bottom = bottom;
    last_state = state;
}

int Factor_Float_Field(int x, int y, double* field, double factor, int width, int decimals,
                       const int32_t* state) {
    // Number_Field makes the same test, but it has to come before Apply_Factor here, or a value
    // would be scaled for a field that is never added.
    if (Dlgkit_View_Area() < 0 || width < 1) return 0;
    Apply_Factor(field, factor);
    return Number_Field(x, y, field, width, decimals, State_Colour(State_Of(state)), state);
}

int Plain_Float_Field(int x, int y, double* field, int width, int decimals, const int32_t* state) {
    return Number_Field(x, y, field, width, decimals, State_Colour(State_Of(state)), state);
}

int Coloured_Float_Field(int x, int y, double* field, int width, int decimals, int colour,
                         const int32_t* state) {
    const int kept = Dlgkit_Highlight();
    // The colour goes in through the kit's text colour so that State_Colour still applies: state
    // -1 shades the given colour and state 0 ignores it for grey.
    Set_Dlgkit_Highlight(colour);
    const int w = Number_Field(x, y, field, width, decimals, State_Colour(State_Of(state)), state);
    Set_Dlgkit_Highlight(kept);
    return w;
}

int Labelled_Float_Field(int x, int y, const char* before, double* field, int width, int decimals,
                         const char* after, const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int s = State_Of(state);
    // The texts know only grey or the full colour; in state -1 the field between them is shaded
    // and they are not.
    const int colour = s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight();
    int at = x;
    if (before && *before) {
        Add_Text_to_View_Area(n, at, y, before, Dlgkit_Font(), colour, 0);
        at += Text_Width(before) + 6 + (Bold() ? 2 : 0);
    }
    // The offset runs on from part to part. With texts of 30 and 12 pixels, a plain font and width
    // 6 the total is 30 + 6 + 63 + 3 + 12 = 114.
    at += Plain_Float_Field(at, y, field, width, decimals, state);
    if (after && *after) {
        at += 3;
        Add_Text_to_View_Area(n, at, y, after, Dlgkit_Font(), colour, 0);
        at += Text_Width(after);
    }
    return at - x;
}

int Limited_Float_Field(int x, int y, double* field, double factor, int width, int decimals,
                        double minimum, double maximum, const char* name, const int32_t* state) {
    // The factor comes first because the limits are in display units, so the value must be scaled
    // before it is compared and clamped.
    const int w = Factor_Float_Field(x, y, field, factor, width, decimals, state);
    if (!field) return w;
    if (name) {
        char number[16], text[200];
        std::snprintf(number, sizeof number, "%%.%df", decimals < 0 ? 0 : decimals);
        // Only an excess visible at the field's decimals gives a hint, while the clamp below works
        // on the exact value. With maximum 10 and 2 decimals, 10.004 is set to 10 silently and
        // 10.01 is reported.
        if (Round_Decimals(*field - maximum, decimals) > 0) {
            // The text keeps a conversion such as "%.2f" in place of the limit, which Hint_Box
            // receives as its argument. The literal is split after \x81 because the "be" that
            // follows would otherwise be read as further hex digits.
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht \x81" "berschreiten", name,
                          number);
            Hint_Box(-1, text, maximum);
        } else if (Round_Decimals(*field - minimum, decimals) < 0) {
            std::snprintf(text, sizeof text, "%s darf den Wert %s nicht unterschreiten", name,
                          number);
            Hint_Box(-1, text, minimum);
        }
    }
    *field = std::min(std::max(*field, minimum), maximum);
    return w;
}

int Indexed_Float_Field(int x, int y, const char* symbol, const char* index, double* field,
                        double factor, int width, int decimals, const char* unit,
                        const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int s = State_Of(state);
    // For the label -1 counts as active, so only state 0 turns the symbol inactive.
    int active = s == 0 ? 0 : 1;
    int at = x + Add_Index_Label(x, y, symbol, index, &active);
    at += Factor_Float_Field(at, y, field, factor, width, decimals, state);
    if (unit && *unit) {
        Add_Text_to_View_Area(n, at, y, unit, Dlgkit_Font(),
                              s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight(), 0);
        at += Text_Width(unit);
    }
    return at - x;
}

int Int_Field(int x, int y, int32_t* field, int width, const int32_t* state) {
    if (Dlgkit_View_Area() < 0 || !field) return 0;
    // The proxy stands in for the integer, so the number field code serves both kinds, here with
    // no decimals.
    double* copy = Int_Field_Proxy(field);
    return Number_Field(x, y, copy, width, 0, State_Colour(State_Of(state)), state);
}

int Limited_Int_Field(int x, int y, int32_t* field, int width, int minimum, int maximum,
                      const int32_t* state) {
    // The clamp is applied to the double copy and gives no hint, unlike the limited float field.
    if (Dlgkit_View_Area() < 0 || !field) return 0;
    double* copy = Int_Field_Proxy(field);
    *copy = std::min(std::max(*copy, double(minimum)), double(maximum));
    return Number_Field(x, y, copy, width, 0, State_Colour(State_Of(state)), state);
}

int Framed_Bold_Label(int x, int y, const char* text, const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    // The 2 pixels are added whatever the kit's font is, because this label replaces the style
    // bits with its own. A 40 pixel text gives w = 42 and, with 3 pixels of box on either side, an
    // answer of 48.
    const int w = Text_Width(text) + 2;
    Fill_Box(x - 3, y + 5, x + w + 3, y - 12, Dlgkit_Fill());
    const int s = State_Of(state);
    Add_Text_to_View_Area(n, x, y, text ? text : "", (Dlgkit_Font() & ~DLGKIT_STYLE_BITS) | 0x20000,
                          s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight(), 0);
    last_left = x - 3, last_right = x + w + 3, last_top = y - 12, last_bottom = y + 5;
    last_state = s;
    return w + 6;
}

int Shaded_Label(int x, int y, const char* text, const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int w = Text_Width(text) + (Bold() ? 2 : 0);
    // The box reaches 3 pixels past the text on both sides, but the answer is the text width
    // alone; a caller placing something beside it must allow for the margin.
    Fill_Box(x - 3, y + 5, x + w + 3, y - 12, Dlgkit_Fill());
    const int s = State_Of(state);
    Add_Text_to_View_Area(n, x, y, text ? text : "", Dlgkit_Font(),
                          s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight(), 0);
    return w;
}

int Underlined_Label(int x, int y, const char* text, const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0) return 0;
    const int w = Text_Width(text) + (Bold() ? 2 : 0);
    const int s = State_Of(state);
    const int colour = s == 0 ? Nearest_RGB_Color(198, 195, 198) : Dlgkit_Highlight();
    Add_Text_to_View_Area(n, x, y, text ? text : "", Dlgkit_Font(), colour, 0);
    // The line takes the kit's text colour even when the text is grey.
    Add_Line_to_View_Area(n, x - 2, y + 3, x + w + 2, y + 3, Dlgkit_Highlight());
    return w;
}

int List_Box(int x, int y, const char* texts, const int32_t* colours, int stride, int count,
             int32_t* selected, const int32_t* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0 || count < 1 || stride < 2 || !texts) return 0;
    const int s = State_Of(state);
    // The kit's list keeps the entries' addresses while its items live: one array per list box,
    // per view area, dropped once the area's items have been freed (its first item is another).
    static std::vector<std::vector<TextListEntry>> lists[VIEW_AREA_COUNT];
    // The first item seen in each area after its latest list box was added; it identifies the set
    // of items the stored arrays belong to.
    static const ViewAreaItem* firsts[VIEW_AREA_COUNT] = {};
    ViewAreaSlot* slot = View_Area_Slot(n);
    if (!slot || n >= VIEW_AREA_COUNT) return 0;
    if (!slot->first || slot->first != firsts[n]) lists[n].clear();
    // Growing the outer vector moves the inner ones, which keep their buffers, so the addresses
    // given to earlier list boxes of this area stay valid.
    lists[n].emplace_back(size_t(count));
    std::vector<TextListEntry>& e = lists[n].back();
    int widest = 0;
    const int colour = State_Colour(s);
    for (int i = 0; i < count; ++i) {
        // Entry i starts at byte i * stride: with a stride of 40 the third text begins at byte 80.
        // Each text must end with a null within its slot.
        const char* t = texts + size_t(i) * size_t(stride);
        e[size_t(i)] = TextListEntry{colours ? colours[i] : colour, t};
        widest = std::max(widest, Text_Width(t) + 3 + (Bold() ? 2 : 0));
    }
    // The division rounds down: a widest text of 60 pixels in a plain font gives 63 / 8 = 7
    // columns and a width of 7 * 8 + 33 = 89.
    const int columns = widest / 8;
    Add_Text_List_to_View_Area(n, x + 7, y, e.data(), Dlgkit_Font(), columns, count,
                               reinterpret_cast<int*>(selected), Activity_Of(s));
    // Stored only after the list has been added, since in an empty area the list may itself become
    // the first item. A second list box then finds the same first item and keeps the arrays.
    firsts[n] = slot->first;
    const int w = columns * 8 + 33;
    last_left = x, last_right = x + w, last_top = y - 13, last_bottom = y + 5, last_state = s;
    return w;
}
}
