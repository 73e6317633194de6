// Factor tables.
#include "vemoextr/grades/factab.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "vemoextr/dialog/dlgkit.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/grades/modeldraw.h"
#include "vemowin/gfx.h"

namespace {

// Lays out and draws the header row and the legend of a table of factor columns. Init_Factor_Table
// allocates preset columns, and Add_Factor_Column fills them from left to right, placing each one
// where Factor_Table_Width ends so far. Both header functions work out the right end of the rule
// and hand over to Headers, which draws in the current view area and does nothing without one.
int Round_Half(double v) {
    return int(v >= 0 ? v + 0.5 : v - 0.5);
}

// Columns follow each other at 63 + 5 = 68 pixels, so column 2 starts at 136. The memset leaves
// index empty, which makes Headers draw a plain symbol.
void Preset(Factor_Column* c, int i) {
    std::memset(c, 0, sizeof *c);
    std::snprintf(c->question, sizeof c->question, "Welcher Faktor ?");
    std::snprintf(c->symbol, sizeof c->symbol, "???");
    std::snprintf(c->value_text, sizeof c->value_text, "???");
    c->position = i * 68;
    c->value = 6;
    c->width = 63;
    c->gap = 5;
}

// The old array is freed first and is gone even when null comes back for a capacity below 1 or a
// failed allocation.
Factor_Column* Allocate(Factor_Column* old, int capacity) {
    std::free(old);
    if (capacity < 1) return nullptr;
    Factor_Column* c = static_cast<Factor_Column*>(std::calloc(size_t(capacity), sizeof *c));
    for (int i = 0; c && i < capacity; ++i) Preset(&c[i], i);
    return c;
}

bool Any_Value_Text(int count, const Factor_Column* c) {
    for (int i = 0; i < count; ++i)
        if (c[i].value_text[0]) return true;
    return false;
}

// The headers of count columns at (x, y); symbols at symbol_y; the rule to rule_right.
void Headers(int x, int y, int count, const Factor_Column* c, int symbol_y, bool values,
             int rule_right, const int* state) {
    const int n = Dlgkit_View_Area();
    if (n < 0 || count < 1 || !c) return;
    // Font and highlight belong to the kit, not to this table, so they are kept here and put back
    // after the rule is drawn.
    const int font = Dlgkit_Font(), colour = Dlgkit_Highlight();
    Set_Dlgkit_Font(0x11000);
    Set_Dlgkit_Highlight(Nearest_RGB_Color(0, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The column's centre less 4 pixels: x 0, position 0 and width 63 give 27.5, rounded to
        // 28.
        const int cx = Round_Half(x + c[i].position + c[i].width / 2.0 - 4);
        if (c[i].index[0])
            Add_Aligned_Index_Label(cx, symbol_y, c[i].symbol, c[i].index, 1, 4, state);
        else
            Add_Centred_Label0(cx, symbol_y, c[i].symbol, state);
    }
    const int grey = Nearest_RGB_Color(160, 160, 164);
    if (values) {
        Set_Dlgkit_Font(4096);
        Set_Dlgkit_Highlight(grey);
        for (int i = 0; i < count; ++i)
            if (c[i].value_text[0])
                Add_Centred_Label0(Round_Half(x + c[i].position + c[i].width / 2.0 - 4), y - 15,
                                   c[i].value_text, nullptr);
    }
    Set_Model_Draw_Flag(1);
    Set_Dlgkit_Highlight(grey);
    Model_Draw_Line(x, y - 9, rule_right, y - 9);
    Set_Dlgkit_Font(font);
    Set_Dlgkit_Highlight(colour);
}

} // namespace

extern "C" {

// Frees whatever columns points to, so a new table must have that pointer null before its first
// call.
void Init_Factor_Table(Factor_Table* t, int capacity) {
    if (!t) return;
    const int32_t words[7] = {0, 0, 0, 1, 1, 0, 0};
    std::memcpy(t->words, words, sizeof words);
    t->count = 0;
    t->rule_end = -1;
    t->columns = Allocate(t->columns, capacity);
    t->capacity = t->columns ? capacity : 0;
}

void Init_Factor_Columns(Factor_Table* t, int capacity, Factor_Column** columns) {
    if (!t || !columns) return;
    const int32_t words[7] = {0, 0, 0, 1, 1, 0, 0};
    // Copies words 2 to 6 only, so a left margin already set in words[1] survives.
    std::memcpy(t->words + 2, words + 2, sizeof(int32_t) * 5);
    t->count = 0;
    t->rule_end = -1;
    // The array belongs to the caller: Free_Factor_Table does not reach it, and Add_Factor_Column
    // answers 0 for this table.
    t->columns = nullptr;
    *columns = Allocate(*columns, capacity);
    t->capacity = *columns ? capacity : 0;
}

int Add_Factor_Column(Factor_Table* t, const char* question, const char* symbol,
                      const char* index, const char* value_text, int value, int width, int gap) {
    if (!t || !t->columns || t->count >= t->capacity) return 0;
    Factor_Column& c = t->columns[t->count];
    // Must come before count rises, so that only earlier columns are summed. With margin 0, width
    // 63 and gap 5 the positions are 8, 76, 144.
    c.position = Factor_Table_Width(t);
    std::snprintf(c.question, sizeof c.question, "%s", question ? question : "");
    std::snprintf(c.symbol, sizeof c.symbol, "%s", symbol ? symbol : "");
    std::snprintf(c.index, sizeof c.index, "%s", index ? index : "");
    std::snprintf(c.value_text, sizeof c.value_text, "%s", value_text ? value_text : "");
    c.value = value;
    c.width = width;
    c.gap = gap;
    ++t->count;
    return 1;
}

int Factor_Table_Width(const Factor_Table* t) {
    if (!t) return 0;
    int w = t->words[1] + 8;
    for (int i = 0; t->columns && i < t->count; ++i) w += t->columns[i].width + t->columns[i].gap;
    return w;
}

void Free_Factor_Table(Factor_Table* t) {
    if (!t) return;
    t->count = 0;
    t->capacity = 0;
    std::free(t->columns);
    // Cleared so that a later Init_Factor_Table does not free the same block again.
    t->columns = nullptr;
}

void Draw_Factor_Headers(int x, int y, const Factor_Table* t) {
    if (!t || !t->columns || t->count < 1) return;
    const bool values = Any_Value_Text(t->count, t->columns);
    int right = x + Factor_Table_Width(t);
    // rule_end is a view area coordinate, not relative to x, and can only lengthen the rule.
    if (t->rule_end >= 0) right = std::max(right, t->rule_end);
    const int state = t->words[3];
    Headers(x, y, t->count, t->columns, values ? y - 31 : y - 16, values, right, &state);
}

void Draw_Factor_Header_Columns(int x, int y, int count, const Factor_Column* c) {
    if (count < 1 || !c) return;
    const Factor_Column& last = c[count - 1];
    // Without a table the rule ends after the last column's gap, so that column must be the
    // rightmost.
    Headers(x, y, count, c, y - 31, true, x + last.position + last.width + last.gap, nullptr);
}

void Draw_Factor_Legend(int x, int y, int count, const Factor_Column* c) {
    const int n = Dlgkit_View_Area();
    if (n < 0 || !c) return;
    // The questions start at least 50 pixels in, further for long symbols: 5 symbol and 2 index
    // characters give 40 + 12 + 5 = 57.
    int d = 50;
    for (int i = 0; i < count; ++i)
        if (c[i].question[0])
            d = std::max(d, int(8 * std::strlen(c[i].symbol) + 6 * std::strlen(c[i].index) + 5));
    const int colour = Dlgkit_Highlight();
    for (int i = 0, line = 0; i < count; ++i) {
        if (!c[i].question[0]) continue;
        // line counts only the columns drawn, so one without a question leaves no blank line.
        const int ly = y + 18 * line++;
        Set_Dlgkit_Highlight(Nearest_RGB_Color(128, 128, 128));
        if (c[i].index[0])
            Add_Index_Label(x, ly, c[i].symbol, c[i].index, nullptr);
        else
            Add_Label(x, ly, c[i].symbol, nullptr);
        Set_Dlgkit_Highlight(colour);
        Add_Label(x + d, ly, c[i].question, nullptr);
    }
    Set_Dlgkit_Highlight(colour);
}
}
