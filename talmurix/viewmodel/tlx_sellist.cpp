// Selection lists and their rows.
#include "talmurix/viewmodel/tlx_sellist.h"

#include <algorithm>
#include <cstring>

#include "talmurix/objects/tlx_geometric.h"

// Builds selection lists, keeps their current row and turns rows into codes and display text. A
// list stores pointers to rows, so one row can stand in several lists and a changed state shows in
// all of them. Rows are appended through a few helpers that also raise the text widths, from which
// the column widths are later derived. Hidden rows (state 0) keep their index, so list indices and
// positions among the shown rows differ and are converted by separate functions. A list must be
// initialised before rows are added; the functions at the end create lists on the heap together
// with their rows.
const char Menu_Separator_Text[] = "-----";
// Both lead rows have no ids, so in a list they are coded by their ordinal like other rows without
// ids.
ViewSelectionListRow Menu_None_Row = {"<kein>", "<keine Darstellung>", 1, -1, -1, nullptr, nullptr};
ViewSelectionListRow Menu_Separator_Row = {Menu_Separator_Text, nullptr, 1, -1, -1, nullptr,
                                           nullptr};

bool Menu_Row_Is_Separator(const ViewSelectionListRow* row) {
    // Compares the pointer, not the characters: a row with its own copy of the same dashes is an
    // ordinary row.
    return row && row->text == Menu_Separator_Text;
}

namespace {

uint32_t Text_Length(const char* t) { return t ? uint32_t(std::strlen(t)) : 0; }

// Widths only grow. They are not lowered when a row is hidden, so the columns keep their size
// while states change.
void Raise_Widths(ViewSelectionList* list, uint32_t w, uint32_t w2) {
    list->textWidth = std::max(list->textWidth, w);
    list->text2Width = std::max(list->text2Width, w2);
}

// Writes at index count without a size check, so the caller must have made room first. A null row
// is stored too and counts as width 0; the readers skip such entries.
void Append(ViewSelectionList* list, ViewSelectionListRow* row) {
    list->rows[list->count++] = row;
    Raise_Widths(list, Text_Length(row ? row->text : nullptr),
                 Text_Length(row ? row->text2 : nullptr));
}

void Grow_Exactly(ViewSelectionList* list, int32_t n) {
    // Compares the array's size with count, since the array may be larger than the number of rows
    // in use.
    if (list->rows.size < list->count + n) list->rows.resize(list->count + n);
}

bool No_Ids(const ViewSelectionListRow* r) { return r->id == -1 && r->id2 == -1; }

// From index i forward with wrap-around to the first row that is not hidden (i itself when
// every row is).
int32_t First_Shown_From(const ViewSelectionList* list, int32_t i) {
    for (int32_t k = 0; k < list->count; ++k) {
        // With 4 rows, start 2 and only row 1 shown, the indices tried are 2, 3, 0 and 1, and the
        // answer is 1. The start must not be negative.
        int32_t j = (i + k) % list->count;
        const ViewSelectionListRow* r = list->rows.block[j];
        if (r && r->state != 0) return j;
    }
    return i;
}

// Sets the state of every row whose id is in ids, or of all rows when any is true; several rows
// with the same id all change. Only the first id is compared, not id2. The current index is not
// moved.
void Set_All_States(ViewSelectionList* list, const int32_t* ids, int32_t n, bool any,
                    int32_t state) {
    for (int32_t i = 0; i < list->count; ++i) {
        ViewSelectionListRow* r = list->rows.block[i];
        if (!r) continue;
        if (any || std::find(ids, ids + n, r->id) != ids + n) r->state = state;
    }
}

}  // namespace

// Sets id to 0 and not to -1, so a cleared row does not count as a row without ids, and state 0
// keeps it hidden.
void Menu_Item_Clear(ViewSelectionListRow* row) {
    *row = ViewSelectionListRow{nullptr, nullptr, 0, 0, -1, nullptr, nullptr};
}

// Stores the text pointers without copying, so the texts must live as long as the row.
void Menu_Item_Init(ViewSelectionListRow* row, const char* text, const char* text2, int32_t id,
                    int32_t state, MenuOpenFct onOpen, void* data, int32_t id2) {
    *row = ViewSelectionListRow{text, text2, state, id, id2, onOpen, data};
}

void Menu_Entry_Init(ViewSelectionListRow* row, ViewSelectionList* list, const char* text,
                     const char* text2, int32_t id, int32_t state, MenuOpenFct onOpen,
                     void* data, int32_t id2) {
    // The row is filled before it is added, because adding measures its texts.
    Menu_Item_Init(row, text, text2, id, state, onOpen, data, id2);
    Menu_List_Add(list, row);
}

// Sets each field without reading the old ones and frees no rows, so rows owned by a list that is
// initialised again must be released beforehand.
void Menu_Node_Init(ViewSelectionList* list, const char* title, const char* helpKey,
                    int32_t lines, int32_t x, int32_t y) {
    list->title = title;
    list->helpKey = helpKey;
    list->textWidth = list->text2Width = 0;
    list->lines = lines;
    list->current = 0;
    list->x = x;
    list->y = y;
    list->rows.resize(0);
    list->count = 0;
}

void Menu_Node_Init_From(ViewSelectionList* list, const char* title, const char* helpKey,
                         int32_t lines, int32_t x, int32_t y, const ViewSelectionList* base) {
    Menu_Node_Init(list, title, helpKey, lines, x, y);
    // The base list's row pointers are taken over, not copies of the rows: both lists then share
    // the states.
    if (base) Menu_List_Append_List(list, base);
}

void Menu_List_Init_Rows(ViewSelectionList* list, const char* title, const char* helpKey,
                         int32_t lines, int32_t x, int32_t y, ViewSelectionListRow* const* rows,
                         int32_t n) {
    Menu_Node_Init(list, title, helpKey, lines, x, y);
    // Reserves the exact size, so that adding the rows afterwards need not grow the array.
    if (n > 0) list->rows.resize(n);
    Menu_List_Add_Rows(list, rows, n);
}

void Menu_List_Add(ViewSelectionList* list, ViewSelectionListRow* row) {
    // At least 20 more, and half as many again for long lists, so that object lists of many
    // rows build in linear time.
    if (list->count >= list->rows.size)
        list->rows.resize(list->count + std::max<int32_t>(20, list->count / 2));
    Append(list, row);
}

void Menu_List_Add_Rows(ViewSelectionList* list, ViewSelectionListRow* const* rows, int32_t n) {
    if (!rows || n <= 0) return;
    Grow_Exactly(list, n);
    for (int32_t i = 0; i < n; ++i) Append(list, rows[i]);
}

void Menu_List_Append_List(ViewSelectionList* list, const ViewSelectionList* other) {
    if (!other) return;
    Grow_Exactly(list, other->count);
    for (int32_t i = 0; i < other->count; ++i) list->rows[list->count++] = other->rows.block[i];
    // Takes over the other list's widths instead of measuring each text again, which is why the
    // loop writes the rows directly and not through Append.
    Raise_Widths(list, other->textWidth, other->text2Width);
}

ViewSelectionListRow* Menu_List_Row(const ViewSelectionList* list, int32_t i) {
    if (!list || i < 0 || i >= list->count) return nullptr;
    return list->rows.block[i];
}

// Clamps the index, then moves on to a shown row. With states 1, 0, 1 a request for row 1 makes
// row 2 current. Returns the previous index so that the caller can restore it.
int32_t Menu_List_Set_Current(ViewSelectionList* list, int32_t i) {
    int32_t previous = list->current;
    if (i < 0) i = 0;
    else if (i >= list->count) i = list->count - 1;
    list->current = list->count > 0 ? First_Shown_From(list, i) : i;
    return previous;
}

int32_t Menu_List_Set_Current_State(ViewSelectionList* list, int32_t i) {
    // A list without rows has no entry to clamp to: its state is 0 before its entry was ever
    // set and -1 after, and a stored state reads back as it was written (0 stays 0, any other
    // value is no entry).
    if (list->count <= 0) {
        const int32_t previous = list->current;
        list->current = i == 0 ? 0 : -1;
        return previous;
    }
    return Menu_List_Set_Current(list, i);
}

int32_t Menu_List_Current_Index(const ViewSelectionList* list) { return list->current; }

int32_t Menu_List_Current_Id(const ViewSelectionList* list) {
    const ViewSelectionListRow* r = Menu_List_Row(list, list->current);
    return r ? r->id : -1;
}

// Follows the current row down through nested sub-lists and returns the row finally chosen. A
// sub-list row without data is returned itself; a level without a current row gives null.
ViewSelectionListRow* Menu_List_Current_Item(const ViewSelectionList* list) {
    // A sub-list chain that leads back into itself must not loop for ever.
    for (int depth = 0; list && depth < 64; ++depth) {
        if (list->current < 0 || list->current >= list->count) return nullptr;
        ViewSelectionListRow* r = list->rows.block[list->current];
        if (!r || r->id != Menu_Id_Sublist || !r->data) return r;
        list = static_cast<const ViewSelectionList*>(r->data);
    }
    return nullptr;
}

// Gives a row the number under which Menu_Node_Select finds it again: id2 first, then id, else an
// ordinal among the rows without ids. In a list with ids 5, none, 7, none the last row gets
// 1000000001. Hidden rows are counted as well, so hiding one does not shift the codes, but
// inserting a row without ids shifts those behind it.
int32_t Menu_Row_Code(const ViewSelectionListRow* row, const ViewSelectionList* list) {
    if (!row) return -1;
    if (row->id2 != -1) return row->id2;
    if (row->id != -1) return row->id;
    if (!list) return -1;
    int32_t ordinal = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        if (r == row) return Menu_Code_Ordinal + ordinal;
        if (r && No_Ids(r)) ++ordinal;
    }
    // The row has no ids and is not in this list, so no ordinal exists for it.
    return -1;
}

int32_t Menu_Node_Current_Command(const ViewSelectionList* list) {
    const ViewSelectionListRow* r = Menu_List_Row(list, list->current);
    return r ? Menu_Row_Code(r, list) : -1;
}

// Reverse of Menu_Row_Code: it must rank the ids and count the ordinals in the same way, or saved
// codes would select other rows. Without a match, row 0 is current. Returns the previous index,
// not a code, and accepts a hidden row.
int32_t Menu_Node_Select(ViewSelectionList* list, int32_t code) {
    int32_t previous = list->current;
    list->current = 0;
    if (code == -1 || list->count == 0) return previous;
    int32_t ordinal = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        if (!r) continue;
        int32_t own;
        if (r->id2 != -1) own = r->id2;
        else if (r->id != -1) own = r->id;
        else own = Menu_Code_Ordinal + ordinal++;
        if (own == code) {
            list->current = i;
            break;
        }
    }
    return previous;
}

// Unlike Menu_Node_Select, this skips hidden rows and compares only the first id; of several equal
// ids the first shown row wins.
int Menu_List_Select_Id(ViewSelectionList* list, int32_t id) {
    for (int32_t i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        if (r && r->state != 0 && r->id == id) {
            list->current = i;
            return 1;
        }
    }
    // An index of count means no current row, so Menu_List_Current_Id then answers -1.
    list->current = list->count;
    return 0;
}

int32_t Menu_List_Count_Visible(const ViewSelectionList* list) {
    int32_t n = 0;
    for (int32_t i = 0; i < list->count; ++i)
        if (list->rows.block[i] && list->rows.block[i]->state != 0) ++n;
    return n;
}

// Converts a position among the shown rows, counted from 0, to a list index. A position that does
// not exist gives 0, so the result alone does not prove that a row was found.
int32_t Menu_List_Row_Of_Visible(const ViewSelectionList* list, int32_t k) {
    for (int32_t i = 0; i < list->count; ++i) {
        const ViewSelectionListRow* r = list->rows.block[i];
        // The test order matters: k is lowered only for shown rows. With states 1, 0, 1 and k = 1,
        // row 0 lowers k to 0, row 1 is passed over and row 2 is the answer.
        if (r && r->state != 0 && k-- == 0) return i;
    }
    return 0;
}

// Reverse of Menu_List_Row_Of_Visible: counts the shown rows up to and including i, less one. With
// states 1, 0, 1 row 2 gives 1. A hidden row gives the position of the last shown row before it,
// or 0 if there is none.
int32_t Menu_List_Visible_Of_Row(const ViewSelectionList* list, int32_t i) {
    if (i >= list->count) i = list->count - 1;
    if (i < 0) return 0;
    int32_t n = 0;
    for (int32_t j = 0; j <= i; ++j)
        if (list->rows.block[j] && list->rows.block[j]->state != 0) ++n;
    return std::max(n - 1, 0);
}

// Returns the old state; 0 also stands for a row that does not exist.
int32_t Menu_List_Set_Row_State(ViewSelectionList* list, int32_t i, int32_t state) {
    ViewSelectionListRow* r = Menu_List_Row(list, i);
    if (!r) return 0;
    int32_t old = r->state;
    r->state = state;
    if (state == 0 && old != 0) {
        // Runs only when a row becomes hidden. If the current row is still shown, the search
        // returns it unchanged. The clamp turns a "no current row" index into a valid start, and a
        // row found above guarantees that count is at least 1.
        int32_t start = std::clamp(list->current, 0, list->count - 1);
        list->current = First_Shown_From(list, start);
    }
    return old;
}

// Writes state 1 to hidden rows as well, so enabling also shows them. The disabling functions
// write -1, which likewise leaves a row shown, but inactive.
void Menu_List_Enable_Id(ViewSelectionList* list, int32_t id) {
    Set_All_States(list, &id, 1, false, 1);
}
void Menu_List_Disable_Id(ViewSelectionList* list, int32_t id) {
    Set_All_States(list, &id, 1, false, -1);
}
void Menu_List_Enable_Ids(ViewSelectionList* list, const int32_t* ids, int32_t n) {
    if (ids && n > 0) Set_All_States(list, ids, n, false, 1);
}
void Menu_List_Disable_Ids(ViewSelectionList* list, const int32_t* ids, int32_t n) {
    if (ids && n > 0) Set_All_States(list, ids, n, false, -1);
}
void Menu_List_Enable_All(ViewSelectionList* list) { Set_All_States(list, nullptr, 0, true, 1); }
void Menu_List_Disable_All(ViewSelectionList* list) {
    Set_All_States(list, nullptr, 0, true, -1);
}

// Asks the callback for each row's state and writes it only if it differs; 1 means that at least
// one row changed. The current index stays, even if its row becomes hidden.
int Menu_List_Apply(ViewSelectionList* list, MenuRowStateFct fn, void* data) {
    if (!fn) return 0;
    int changed = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        ViewSelectionListRow* r = list->rows.block[i];
        if (!r) continue;
        int32_t s = fn(r, data);
        if (s != r->state) {
            r->state = s;
            changed = 1;
        }
    }
    return changed;
}

int32_t Menu_List_Short_Width(const ViewSelectionList* list) {
    // At least 1, so that the short column never vanishes, even in a list without texts.
    return int32_t(std::clamp<uint32_t>(list->textWidth, 1, 20));
}
int32_t Menu_List_Long_Width(const ViewSelectionList* list) {
    return int32_t(std::min<uint32_t>(list->text2Width, 50));
}

int32_t Menu_List_Row_Width(const ViewSelectionList* list, uint32_t flags) {
    int32_t S = Menu_List_Short_Width(list), L = Menu_List_Long_Width(list);
    bool s = flags & Menu_Text_Short, l = flags & Menu_Text_Long;
    // The 3 extra characters are the gap between the columns, which Format_List_Row fills.
    if (s && l) return S + L + 3;
    if (l) return L;
    return S;
}

void Format_List_Row(const ViewSelectionListRow* row, uint32_t flags, char* buffer, int32_t S,
                     int32_t L) {
    auto copy = [](char* to, const char* text, int32_t most) {
        // Cuts the text at the column width and counts a null text as empty. It writes no
        // terminator; each branch below sets its own.
        int32_t n = text ? int32_t(std::min<size_t>(std::strlen(text), size_t(std::max(most, 0))))
                         : 0;
        if (n > 0) std::memcpy(to, text, size_t(n));
        return n;
    };
    const char* text = row ? row->text : nullptr;
    const char* text2 = row ? row->text2 : nullptr;
    if (flags & Menu_Text_Short) {
        int32_t n = copy(buffer, text, S);
        if (!(flags & Menu_Text_Long)) {
            buffer[n] = 0;
            return;
        }
        // Pads the short text to width S plus the gap of 3, and the byte 0x10 goes into the middle
        // of the gap. With S = 5 and a text of 3 characters, 5 blanks fill columns 3 to 7, the
        // mark is in column 6 and the long text starts at 8.
        std::memset(buffer + n, ' ', size_t(S + 3 - n));
        buffer[S + 1] = 0x10;
        int32_t m = copy(buffer + S + 3, text2, L);
        buffer[S + 3 + m] = 0;
    } else if (flags & Menu_Text_Long) {
        buffer[copy(buffer, text2, L)] = 0;
    } else {
        buffer[0] = 0;
    }
}

namespace {

char* Dup_Exact(const char* t) {
    size_t n = std::strlen(t);
    char* d = new char[n + 1];
    std::memcpy(d, t, n + 1);
    return d;
}

ViewSelectionList* New_List(const char* title, const char* helpKey, int32_t lines, int32_t x,
                            int32_t y) {
    ViewSelectionList* list = new ViewSelectionList{};
    Menu_Node_Init(list, title, helpKey, lines, x, y);
    return list;
}

}  // namespace

// The texts are copied to the heap because the buffers end with this call; Object_List_Free
// releases them. The row has no ids, so the object is reached through data. Without a class, any
// Geometric is accepted.
ViewSelectionListRow* Object_Row_New(Geometric* object, const ClassDesc* desc) {
    if (!object || !object->isKindOf(desc ? desc : &Geometric::descriptor)) return nullptr;
    char caption[40], name[40];
    if (!object->typeNameInto(caption, sizeof caption)) caption[0] = 0;
    if (!object->nameInto(name, sizeof name)) name[0] = 0;
    ViewSelectionListRow* row = new ViewSelectionListRow;
    Menu_Item_Init(row, Dup_Exact(caption), Dup_Exact(name), -1, 1, nullptr, object, -1);
    return row;
}

// Objects that yield no row are skipped, so the list may have fewer rows than n, or none at all.
ViewSelectionList* Object_List_New(const char* title, const char* helpKey, int32_t lines,
                                   int32_t x, int32_t y, Geometric* const* objects, int32_t n) {
    if (!objects || n <= 0) return nullptr;
    ViewSelectionList* list = New_List(title, helpKey, lines, x, y);
    for (int32_t i = 0; i < n; ++i)
        if (ViewSelectionListRow* row = Object_Row_New(objects[i], nullptr)) Menu_List_Add(list, row);
    return list;
}

// Frees the list, its rows and both texts of each row, but neither the title nor the objects in
// data. It fits only rows made like those of Object_Row_New: the shared lead rows, literal texts
// or a row held twice must not be in the list.
void Object_List_Free(ViewSelectionList* list) {
    if (!list) return;
    for (int32_t i = 0; i < list->count; ++i) {
        ViewSelectionListRow* r = list->rows.block[i];
        if (!r) continue;
        delete[] r->text;
        delete[] r->text2;
        delete r;
    }
    delete list;
}

namespace {
struct GroupRows {
    ViewSelectionList* list;
    MenuRowMaker maker;
    void* data;
};
bool Add_Made_Row(Geometric* member, void* data) {
    GroupRows* g = static_cast<GroupRows*>(data);
    // The maker decides by returning null that a member gets no row; the walk goes on regardless.
    if (ViewSelectionListRow* row = g->maker(member, g->data)) Menu_List_Add(g->list, row);
    return true;
}
}  // namespace

ViewSelectionList* Menu_List_From_Group(const char* title, const char* helpKey, int32_t lines,
                                        int32_t x, int32_t y, GeoGroup* group,
                                        MenuRowMaker maker, void* data) {
    if (!maker) return nullptr;
    ViewSelectionList* list = New_List(title, helpKey, lines, x, y);
    if (group) {
        GroupRows g{list, maker, data};
        // The struct on the stack is enough, since it is only needed during the walk. Without a
        // group the list is returned empty; only a missing maker gives null.
        group->forEachMember(Add_Made_Row, &g);
    }
    return list;
}
