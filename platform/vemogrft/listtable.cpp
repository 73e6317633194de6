// List-table control and search bar.
#include "vemogrft/listtable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vemogrft/doc.h"
#include "vemogrft/oliformat.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

constexpr int Row_Height_Small = 13, Row_Height_Large = 16;

// A list line as the screen shows it: the inline markup taken out.
std::string Plain(const std::string& line) {
    // Only the markup byte and the one byte after it are dropped; anything further that belongs to
    // a code stays as text. 'a', 0xCE, 'b', 'x' gives "ax".
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == oli::kMarkup) {
            ++i;
            continue;
        }
        if (line[i] == '\r' || line[i] == '\n') continue;
        out += line[i];
    }
    return out;
}

} // namespace

// The control owns its table and keeps a plain-text copy of the lines in rows; drawing, scrolling
// and searching work on that copy. position holds the first row and the first character column
// shown, while first is the sheet item number and not a row.
struct OLIListTable {
    int flags = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int first = 0;
    int area = 0;
    bool active = false;
    int32_t position[2] = {0, 0};
    OLITable* table = nullptr;
    std::vector<std::string> rows;  // heading lines, then the table's lines

    // Deletes the table held before and rebuilds rows from the new one. Blocks of other kinds are
    // passed over, and several tables follow one another in one run of rows. A later change to the
    // table's document shows only after it is assigned again.
    void take(OLITable* t) {
        if (table) deleteOLITable(table);
        table = t;
        rows.clear();
        if (!t) return;
        for (const grft::Block& b : grft::OLITable_Document(t)->blocks) {
            if (b.kind != grft::BlockKind::Table) continue;
            for (const auto& titles : b.titles)
                for (const std::string& s : titles) rows.push_back(Plain(s));
            for (const std::string& s : b.lines) rows.push_back(Plain(s));
        }
    }
    int rowHeight() const { return (flags & OLITABLE_LARGE_FONT) ? Row_Height_Large : Row_Height_Small; }
    // Four pixels are kept free of rows: a height of 200 gives 196 / 13 = 15 small rows or 196 /
    // 16 = 12 large ones. At least 1, so that a click still moves the view in a very low control.
    int visibleRows() const { return std::max(1, (y1 - y0 - 4) / rowHeight()); }
};

// Search texts, newest first: no more than entries of them, each cut to width bytes.
struct EditList {
    int width = 0, entries = 0;
    std::vector<std::string> texts;
};

// The bar only points to its edit list, which must outlive it. placed is set by
// getSearchButtonsInfo and cleared by deactivateSearchButtons; while it is false no item is
// accepted, so a deactivated bar has to be placed again.
struct SearchButtons {
    EditList* list = nullptr;
    int font = 0;
    int x = 0, y = 0, first = 0;
    const char* help = nullptr;
    int buttons[7] = {};
    bool placed = false;
};

extern "C" {

int isEmptyOLITable(const OLITable* table) { return !table || OLITable_Row_Count(table) == 0; }

OLIListTable* newOLIListTable(int flags, int x0, int y0, int x1, int y1, int first_item) {
    if (x1 <= x0 || y1 <= y0) return nullptr;
    auto* c = new OLIListTable;
    c->flags = flags;
    c->x0 = x0, c->y0 = y0, c->x1 = x1, c->y1 = y1;
    c->first = first_item;
    c->area = Add_Escape_Area_to_PS(x0, y0, x1, y1, 0, first_item);
    c->table = newEmptyOLITable();
    return c;
}

void deleteOLIListTable(OLIListTable* c) {
    if (!c) return;
    if (c->table) deleteOLITable(c->table);
    delete c;
}

int getOLITableInfo(OLIListTable* c, int* items) {
    if (!c) return 0;
    if (items) *items = 1;
    return 1;
}

int assignOLITable(OLIListTable* c, OLITable* t) {
    if (!c || !t) return 0;
    c->take(t);
    const int n = int(c->rows.size());
    // The view position survives a change of table as far as the new one reaches: first row 40
    // becomes 9 with 10 rows. The inner max keeps the upper bound at 0 for an empty table, since
    // std::clamp needs bounds in order.
    c->position[0] = std::clamp(c->position[0], 0, std::max(0, n - 1));
    if (c->position[1] < 0) c->position[1] = 0;
    return 1;
}

OLITable* getAssignedOLITable(OLIListTable* c) { return c ? c->table : nullptr; }

void getOLITablePosition(OLIListTable* c, int32_t p[2]) {
    p[0] = c ? c->position[0] : 0;
    p[1] = c ? c->position[1] : 0;
}

void setOLITablePosition(OLIListTable* c, const int32_t p[2]) {
    if (!c) return;
    // Only the lower end is bounded here; redrawOLITable shows no rows for a position past the
    // end.
    c->position[0] = std::max(0, p[0]);
    c->position[1] = std::max(0, p[1]);
}

int getOLITableFlags(OLIListTable* c) { return c ? c->flags : 0; }
void setOLITableFlags(OLIListTable* c, int flags) {
    if (c) c->flags = flags;
}

void activateOLITable(OLIListTable* c) {
    if (!c) return;
    c->active = true;
    redrawOLITable(c, c->flags);
}

void deactivateOLITable(OLIListTable* c) {
    if (c) c->active = false;
}

void redrawOLITable(OLIListTable* c, int flags) {
    if (!c) return;
    // Remembered, so that redraws after scrolling or a search hit keep the same font.
    c->flags = flags;
    pxFgc(-2);
    pxRect(c->x0, c->y0, c->x1, c->y1);
    Draw_Funny_Area_to_PS(2, c->x0, c->y0, c->x1, c->y1, 0);
    const int keep = Current_RFont();
    Set_RFont((flags & OLITABLE_LARGE_FONT) ? 1 : 0);
    const int h = c->rowHeight();
    // Columns are reckoned at 8 pixels with 4 free on each side, in both fonts: a width of 648
    // gives 80.
    const int cols = std::max(1, (c->x1 - c->x0 - 8) / 8);
    pxFgc(-7);
    const int n = int(c->rows.size());
    for (int r = 0; r < c->visibleRows() && c->position[0] + r < n; ++r) {
        const std::string& s = c->rows[size_t(c->position[0] + r)];
        // A row that ends before the first column shown leaves its line blank; substr would throw
        // for a start beyond the end.
        if (size_t(c->position[1]) >= s.size()) continue;
        const std::string part = s.substr(size_t(c->position[1]), size_t(cols));
        pxText(c->x0 + 4, c->y0 + 2 + h * (r + 1) - 3, part.c_str(), int(part.size()));
    }
    Set_RFont(keep);
    pxFlsh();
}

int getOLITableButton(OLIListTable* c, int item) { return c && item == c->first ? item : -1; }

int updateOLITable(OLIListTable* c, int item) {
    if (!c || item != c->first) return 0;
    const int n = int(c->rows.size()), page = c->visibleRows();
    int first = c->position[0];
    // A positive wheel count moves towards the start, three rows a step: 2 from row 10 gives row
    // 4. The count is cleared so that the same turn is not applied again by the next click.
    if (M_SCROLL) {
        first -= 3 * M_SCROLL;
        M_SCROLL = 0;
    } else if (M_YPOS < (c->y0 + c->y1) / 2) {
        first -= page;
    } else {
        first += page;
    }
    // The last row may become the top one, with the space below it left empty.
    c->position[0] = std::clamp(first, 0, std::max(0, n - 1));
    redrawOLITable(c, c->flags);
    return 1;
}

int OLIListTable_Row_Count(OLIListTable* c) { return c ? int(c->rows.size()) : 0; }
const char* OLIListTable_Row_Text(OLIListTable* c, int row) {
    if (!c || row < 0 || row >= int(c->rows.size())) return nullptr;
    // The pointer holds until the next table is assigned, which rebuilds the rows.
    return c->rows[size_t(row)].c_str();
}

EditList* newEditList(int width, int entries) {
    if (width < 1 || entries < 1) return nullptr;
    auto* l = new EditList;
    l->width = width;
    l->entries = entries;
    return l;
}
void deleteEditList(EditList* l) { delete l; }
const char* EditList_Text(EditList* l) {
    // Points into the newest entry, so it is good only until the list is next changed.
    return l && !l->texts.empty() ? l->texts.front().c_str() : "";
}
void EditList_Set_Text(EditList* l, const char* text) {
    // An empty text is ignored and the newest entry stays.
    if (!l || !text || !*text) return;
    std::string t(text);
    // Cut before the comparison, so that a long text typed again matches its stored form. A known
    // text moves to the front instead of appearing twice: {b, a} with a set gives {a, b}.
    if (int(t.size()) > l->width) t.resize(size_t(l->width));
    l->texts.erase(std::remove(l->texts.begin(), l->texts.end(), t), l->texts.end());
    l->texts.insert(l->texts.begin(), t);
    if (int(l->texts.size()) > l->entries) l->texts.resize(size_t(l->entries));
}

SearchButtons* newSearchButtons(EditList* list, int width, int entries) {
    if (!list || width < 1 || entries < 1) return nullptr;
    auto* b = new SearchButtons;
    b->list = list;
    return b;
}
void deleteSearchButtons(SearchButtons* b) { delete b; }
void setSearchButtonsFont(SearchButtons* b, int font) {
    if (b) b->font = font;
}
int getSearchButtonsFont(SearchButtons* b) { return b ? b->font : 0; }

namespace {
constexpr int Bar_Height = 30, Button_Step = 34, Field_Width = 15 * 8 + 16;
// Left edge of the bar's item i (the search text is item 2, wider than the buttons).
int Item_X(const SearchButtons* b, int i) {
    // Items 0 to 2 stand 34 pixels apart; the later ones clear the 136-pixel field, so item 3
    // begins at x + 68 + 136 + 4 = x + 208 and item 4 at x + 242.
    if (i <= 2) return b->x + Button_Step * i;
    return b->x + Button_Step * 2 + Field_Width + 4 + Button_Step * (i - 3);
}
void Draw_Field(const SearchButtons* b) {
    const int x = Item_X(b, 2), y = b->y + 4;
    Draw_Funny_Area_to_PS(2, x, y, x + Field_Width, y + 20, 1);
    const char* t = EditList_Text(b->list);
    pxFgc(-7);
    pxText(x + 8, y + 15, t, int(std::strlen(t)));
}
} // namespace

int getSearchButtonsInfo(SearchButtons* b, const intptr_t record[5], int* height, int* items) {
    if (!b || !record) return 0;
    b->x = int(record[1]);
    b->y = int(record[2]);
    b->help = reinterpret_cast<const char*>(record[3]);
    b->first = int(record[4]);
    static const PSButtonImage face = {26, 20, 0, nullptr};
    for (int i = 0; i < 7; ++i) {
        if (i == 2) {
            // The click area covers the same rectangle that Draw_Field paints; change both
            // together.
            b->buttons[i] = Add_Escape_Area_to_PS(Item_X(b, 2), b->y + 4, Item_X(b, 2) + Field_Width,
                                                  b->y + 24, 0, b->first + 2);
            continue;
        }
        b->buttons[i] = Add_Single_Button_to_PS(Item_X(b, i), b->y + 1, b->first + i, 1, 0, &face, 0);
    }
    // Code page 850 bytes. The literals are split after \x81 and \xE1 because a hex escape would
    // also swallow the hex digits 'c' and 'e' that follow.
    static const char* const comments[7] = {"Ende", "Hilfe", "Suchtext", "r\x81" "ckw\x84rts suchen",
                                            "vorw\x84rts suchen", "gro\xE1" "e Schrift",
                                            "kleine Schrift"};
    for (int i = 0; i < 7; ++i)
        if (i != 2 && b->buttons[i] > 0) Set_Comment_to_Button_PS(b->buttons[i], comments[i]);
    b->placed = true;
    if (height) *height = Bar_Height;
    if (items) *items = 7;
    return 1;
}

void activateSearchButtons(SearchButtons* b) {
    if (b && b->placed) Draw_Field(b);
}
void deactivateSearchButtons(SearchButtons* b) {
    if (b) b->placed = false;
}

int getSearchButtonsButton(SearchButtons* b, int item) {
    if (!b || !b->placed || item < b->first || item > b->first + 6) return -1;
    return item;
}

int updateSearchButtons(SearchButtons* b, int item) {
    // Only the search text is handled here; for the bar's other items the answer 0 leaves the
    // action to the caller.
    if (getSearchButtonsButton(b, item) != b->first + 2) return 0;
    char text[64] = {};
    std::snprintf(text, sizeof text, "%s", EditList_Text(b->list));
    Short_Edit_Text(Item_X(b, 2), b->y + 4, text, b->list->width, 0);
    text[b->list->width] = 0;
    // A field left empty changes nothing in the list, so the drawing below brings the former text
    // back.
    EditList_Set_Text(b->list, text);
    Draw_Field(b);
    return 1;
}

void SearchButtonsNotFoundMessage(SearchButtons* b) {
    Init_Message();
    char line[96];
    std::snprintf(line, sizeof line, "\"%s\" wurde nicht gefunden.", b ? EditList_Text(b->list) : "");
    Fill_Message(line);
    Draw_Message();
}

int selectOLITableString(EditList* l, OLIListTable* c, int flags) {
    const char* text = EditList_Text(l);
    if (!c || !*text) return 0;
    const int n = int(c->rows.size());
    const int step = (flags & 2) ? -1 : 1;
    // Starting beside the top row lets repeated calls step from hit to hit: with hits in rows 4
    // and 9 and row 4 on top, forward finds 9, and backward from there finds 4. The search does
    // not wrap round, and it compares bytes, so upper and lower case differ.
    for (int r = c->position[0] + step; r >= 0 && r < n; r += step) {
        if (c->rows[size_t(r)].find(text) == std::string::npos) continue;
        c->position[0] = r;
        redrawOLITable(c, c->flags);
        return 1;
    }
    return 0;
}
}
