/*
 * Keeps one table of numbered, named objects per kind and lets the user tick entries of one table
 * in a property sheet. A table is allocated with a fixed capacity, then filled, and only then can
 * be searched or selected from; allocating also installs the tables as the editor's object source.
 * Selections travel as malloc'ed int arrays with the count in front, and are turned into the
 * entries' selected flags and back. The paint and scroll callbacks receive no table, so work_kind
 * names the one they draw, and it must be set before painting or collecting numbers.
 */
#include "vemoextr/loads/nchwobjsel.h"

#include "vemoextr/editors/nchwout.h"
#include "vemoextr/editors/nchwsel.h"
#include "vemoextr/dialog/sheetwidgets.h"
#include "vemoextr/dialog/textinput.h"

#include "vemogrft/widgets.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFont = 4096;
constexpr int kRows = 20;
constexpr int kRowStep = 16;
constexpr int kWidth = 606, kHeight = 429;

// The capacity is fixed at allocation and later additions beyond it are dropped. text_width is the
// widest entry text in pixels and determines the column width of the sheet.
struct Table {
    bool allocated = false;
    int capacity = 0;
    int text_width = 0;
    std::vector<NchwObjectEntry> entries;
};

Table tables[NCHW_OBJECT_KINDS];
int work_kind = 0;
// Last scroll position reported to the area callback; the drag selection needs it to match the
// mouse position with the scrolled entries.
int offset_x = 0;
int column_width = 30;
int columns = 0;
// Centre of the sheet when it was last closed, so that it reopens there; -1 means no position is
// remembered and the screen centre is used.
int centre_x = -1, centre_y = -1;

bool valid(int kind) { return kind >= 0 && kind < NCHW_OBJECT_KINDS; }

// The tables serve as the editor's host object tables once one is allocated.
int table_count(int kind) { return Nchw_Object_Count(kind); }
// An index out of range answers 0 instead of reaching past the vector.
int table_number(int kind, int index) {
    return valid(kind) && index >= 0 && index < Nchw_Object_Count(kind)
               ? tables[kind].entries[size_t(index)].number
               : 0;
}

// Builds the count-first form: numbers 4 and 7 become {2, 4, 7}. An empty list gives null, so null
// stands for "nothing selected". It must come from malloc because the selection functions release
// such arrays with std::free.
int* new_array(const std::vector<int>& numbers) {
    if (numbers.empty()) return nullptr;
    int* a = static_cast<int*>(std::malloc(sizeof(int) * (numbers.size() + 1)));
    if (!a) return nullptr;
    a[0] = int(numbers.size());
    std::copy(numbers.begin(), numbers.end(), a + 1);
    return a;
}

// Clears every flag first, so a null selection leaves nothing ticked. Numbers without an entry are
// ignored, and entries sharing a number are all ticked.
void select_from(Table& t, const int* selection) {
    for (NchwObjectEntry& e : t.entries) e.selected = 0;
    if (!selection) return;
    for (int i = 1; i <= selection[0]; i++)
        for (NchwObjectEntry& e : t.entries)
            if (e.number == selection[i]) e.selected = 1;
}

// Tick and no-tick pictures of the list: an 11 x 11 box, with a check mark when ticked.
const unsigned char kTickBits[] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0xA0, 0x81, 0x20, 0x82, 0x20, 0xA4, 0x20,
                                   0x98, 0x20, 0x90, 0x20, 0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0};
const unsigned char kNoTickBits[] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20,
                                     0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0};
const TreeViewImage kTick = {11, 11, 2, kTickBits, -1};
const TreeViewImage kNoTick = {11, 11, 2, kNoTickBits, -1};

int colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// The list rectangle on the screen (the scrollable area; its slider lies below it).
struct ListRect {
    int x0, y0, x1, y1;
};
ListRect list_rect(int left, int top) { return {left + 11, top + 71, left + 595, top + 382}; }

void repaint(int area) {
    Refresh_Scrollable_Area_PS(area);
    pxFlsh();
}

} // namespace

void Nchw_Alloc_Objects(int kind, int capacity) {
    if (!valid(kind)) return;
    Table& t = tables[kind];
    t.entries.clear();
    t.entries.shrink_to_fit();
    t.capacity = std::max(0, capacity);
    // Reserving the whole capacity means that additions never move the entries, so a pointer from
    // Nchw_Object_Entries stays good until the table is allocated anew or freed.
    t.entries.reserve(size_t(t.capacity));
    t.text_width = 0;
    t.allocated = true;
    Nchw_Set_Object_Tables({table_count, table_number});
}

void Nchw_Add_Object(int kind, int number, const char* name) {
    if (!valid(kind)) return;
    Table& t = tables[kind];
    if (!t.allocated || int(t.entries.size()) >= t.capacity) return;
    NchwObjectEntry e{};
    e.number = number;
    char text[64];
    std::snprintf(text, sizeof text, "%d: %s", number, Trim_Blanks(name ? name : ""));
    // Cuts the text to 30 characters; strncpy sets no terminator when it cuts, hence the next
    // line. The width is measured on the cut text, as that is what gets painted.
    std::strncpy(e.text, text, 30);
    e.text[30] = '\0';
    t.entries.push_back(e);
    t.text_width = std::max(t.text_width, Text_Pixel_Width_in_Font(e.text, kFont));
}

// Answers the first match. index may be null and is left untouched when nothing is found.
int Nchw_Find_Object(int number, int kind, int* index) {
    if (!valid(kind) || !tables[kind].allocated) return 0;
    const std::vector<NchwObjectEntry>& e = tables[kind].entries;
    for (size_t i = 0; i < e.size(); i++)
        if (e[i].number == number) {
            if (index) *index = int(i);
            return 1;
        }
    return 0;
}

int Nchw_Object_Count(int kind) { return valid(kind) ? int(tables[kind].entries.size()) : 0; }

NchwObjectEntry* Nchw_Object_Entries(int kind) {
    return valid(kind) && !tables[kind].entries.empty() ? tables[kind].entries.data() : nullptr;
}

int Nchw_Object_Text_Width(int kind) { return valid(kind) ? tables[kind].text_width : 0; }

void Nchw_Free_Objects(void) {
    for (Table& t : tables) t = Table{};
}

// The numbers come out in table order, whatever the order in which they were selected.
int* Nchw_Selected_Object_Numbers(void) {
    std::vector<int> numbers;
    for (const NchwObjectEntry& e : tables[work_kind].entries)
        if (e.selected) numbers.push_back(e.number);
    return new_array(numbers);
}

// Drops numbers that the table does not know and puts the rest in table order: with entries 2, 5,
// 7 the selection {3, 7, 2, 9} becomes {2, 2, 7}. The passed array is freed here, so the caller
// must go on with the result. For an invalid kind or an empty table the same array comes back
// unfiltered.
int* Nchw_Apply_Object_Selection(int* selection, int kind) {
    if (!valid(kind)) return selection;
    work_kind = kind;
    Table& t = tables[kind];
    if (t.entries.empty()) return selection;
    select_from(t, selection);
    std::free(selection);
    return Nchw_Selected_Object_Numbers();
}

// Paints the entries column by column and, when rect is given, first toggles those whose box it
// touches. Since it toggles, a second call with the same rect would undo the first; plain repaints
// therefore pass null.
void Nchw_Paint_Objects(int left, int top, const int* rect) {
    Table& t = tables[work_kind];
    Pop_RFont(kFont);
    for (size_t i = 0; i < t.entries.size(); i++) {
        NchwObjectEntry& e = t.entries[i];
        // Columns fill from top to bottom: entry 45 has 45 / 20 = 2 and 45 % 20 = 5, so it stands
        // in the third column, sixth row.
        int x = left + 30 + int(i / kRows) * column_width;
        int y = top + 16 + int(i % kRows) * kRowStep;
        int w = Text_Pixel_Width_in_Font(e.text, kFont);
        if (rect && y - 10 <= rect[3] && y >= rect[1] && x - 18 <= rect[2] && x + w >= rect[0])
            e.selected = !e.selected;
        pxFgc(e.selected ? colour(160, 224, 128) : colour(255, 251, 240));
        pxRect(x - 19, y - 11, x + w + 7, y + 3);
        Draw_TreeViewImage(e.selected ? &kTick : &kNoTick, x - 12, y - 4, colour(0, 0, 0));
        pxFgc(e.selected ? colour(0, 0, 0) : colour(144, 144, 144));
        pxText(x, y, e.text, int(std::strlen(e.text)));
    }
    Push_RFont();
}

void Nchw_Object_Area_Callback(int, int scroll_x, int, int left, int top, int right, int bottom,
                               int) {
    Nchw_Paint_List_Area(left, top, right, bottom, scroll_x,
                         [](int x, int y) { Nchw_Paint_Objects(x, y, nullptr); });
    offset_x = scroll_x;
}

int Nchw_Object_Column_Width(void) { return column_width; }
int Nchw_Object_Columns(void) { return columns; }

void Nchw_Object_Sheet_Centre(int* x, int* y) {
    *x = centre_x;
    *y = centre_y;
}
void Nchw_Forget_Object_Sheet_Centre(void) { centre_x = centre_y = -1; }

// On OK current is freed and a new array returned, null if nothing is ticked. On cancel, or if the
// sheet cannot be defined, current itself comes back and still belongs to the caller.
int* Nchw_Object_Selection(int kind, const char* kind_name, int* current) {
    if (!valid(kind)) return nullptr;
    Table& t = tables[kind];
    if (t.entries.empty()) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(kind_name ? kind_name : "");
        Draw_Message();
        return nullptr;
    }
    work_kind = kind;
    // The 30 pixels hold the tick box and margins: a text 120 wide gives columns of 150, its box
    // ends at x + 127 and the next one starts at x + 131.
    column_width = t.text_width + 30;
    // Rounds up, so 45 entries need (45 + 19) / 20 = 3 columns.
    columns = (int(t.entries.size()) + kRows - 1) / kRows;
    select_from(t, current);

    if (centre_x < 0) centre_x = NPIXEL_X / 2, centre_y = NPIXEL_Y / 2;
    int left = centre_x - kWidth / 2, top = centre_y - kHeight / 2;
    int right = left + kWidth - 1, bottom = top + kHeight - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    std::string title = std::string("Auswahl der ") + (kind_name ? kind_name : "");
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1, title.c_str(), 6, 1)) return current;
    Set_Windows_Break_Button(2);
    Draw_Funny_Area_to_PS(2, left + 9, top + 69, left + 597, top + 401, 0);
    ListRect r = list_rect(left, top);
    Add_Escape_Area_to_PS(r.x0, r.y0, r.x1, r.y1, 1, 6);
    int area = Add_Scrollable_Area_to_PS(r.x0, r.y0, r.x1, r.y1, 1, 0, 10, 10,
                                         Nchw_Object_Area_Callback, 0, 0);
    // The content is exactly as high as the visible area, so the list scrolls only sideways.
    Resize_Origin_of_Scrollable_Area_PS(area, columns * column_width + 15, r.y1 - r.y0 + 1);
    int slider = Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_HSlider_Speed(slider, 0.1, 0);
    Add_Single_Button_to_PS(left + 461, top + 39, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Single_Button_to_PS(left + 399, top + 39, 2, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    int black = colour(0, 0, 0);
    SheetTextButton buttons[] = {
        Sheet_Text_Button(left + 9, top + 39, 3, "alle ausw\x84hlen", black, 124), // alle auswählen
        Sheet_Text_Button(left + 143, top + 39, 4, "alle abw\x84hlen", black, 116), // alle abwählen
        Sheet_Text_Button(left + 269, top + 39, 5, "invertieren", black, 100)};
    Add_Help_to_PS(left + 431, top + 39, "XNCHW_OBJSELECT");
    Activate_Prop_Sheet();
    Face_Text_Buttons(buttons, 3);
    msStCu(left + 283, top + 47);
    pxFlsh();

    int* result = current;
    for (;;) {
        int event = Edit_Prop_Sheet();
        int dx = 0, dy = 0;
        // left and top keep the position at opening; the displacement must be added wherever
        // screen coordinates are needed after the user has moved the sheet.
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        if (event == 1 || event == 2) {
            centre_x = left + kWidth / 2 + dx;
            centre_y = top + kHeight / 2 + dy;
            if (event == 1) {
                std::free(current);
                result = Nchw_Selected_Object_Numbers();
            }
            break;
        }
        // Buttons 3, 4 and 5 tick all, untick all and invert. They change only the flags; the
        // caller's array stays as it was until OK.
        if (event >= 3 && event <= 5) {
            for (NchwObjectEntry& e : t.entries)
                e.selected = event == 3 ? 1 : event == 4 ? 0 : !e.selected;
            repaint(area);
        } else if (event == 6 && M_LEFT) {
            ListRect l = list_rect(left + dx, top + dy);
            Drag_Select_List_Items(l.x0, l.y0, l.x1, l.y1, offset_x,
                                   [](int x, int y, const int* hit) { Nchw_Paint_Objects(x, y, hit); });
            repaint(area);
        }
    }
    Undefine_Prop_Sheet();
    return result;
}
