// The print selection manager: its node lists, the loading and saving of the selection file,
// the moves, folds and deletions, the show and print through the work print file, the page
// settings of a stored graphic view, the element list drawn into its view area, and the sheet.
#include "talmurix/app/tlx_prltman.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "vemoextr/dialog/textinput.h"
#include "talmurix/app/tlx_buttonbar.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/present/tlx_printfile.h"
#include "talmurix/present/tlx_printlayout.h"
#include "talmurix/app/tlx_prltcheck.h"
#include "talmurix/app/tlx_prltdesc.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/app/tlx_tableformat.h"
#include "vemogrft/pdf.h"
#include "vemogrft/widgets.h"
#include "vemogrft/writer.h"
#include "vemowin/core.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"
#include "vemoextr/dialog/viewarea.h"
#include "vemoextr/dialog/viewcreate.h"
#include "vemoextr/dialog/viewloop.h"
#include "workfile.h"

const char Manager_Icon_File[] = "druliman.bmp";
// Manager_Show_Or_Print creates this file, hands its path to the viewer or the print call and
// deletes it again before it returns.
const char Manager_Work_File[] = "_QZL.TMP";

namespace {

// main_list holds the rows on show. The elements of a folded heading are not in it and not in its
// count; they hang from the heading's firstChild. removed_list keeps deleted nodes until the save,
// which still has to write their delete flag.
ManagerList main_list, removed_list;
// Null or a node of main_list. Code that takes the selected node out of that list has to move this
// pointer as well, as the fold and the deletion do.
PrintListNode* selected = nullptr;
// Position of the first element loaded, 0 for an empty selection. Save_Manager_List numbers on
// from here.
uint32_t smallest_position = 0;
bool sections_set = false;
// First index is the kind minus 1, second the section. Filled when the first node is made and kept
// from one sheet to the next, since sections_set is not cleared again.
int32_t section_flags[3][7];
// Centre of the sheet when it was last closed, so that it opens there again; -1 until the first
// opening.
int centre_x = -1, centre_y = -1;
// Row number counted from 1, with 0 for no click. The view area gets these addresses with its
// click areas, and Draw_Manager_List acts on the values and sets them back to 0.
int row_click = 0, print_click = 0, fold_click = 0;
int list_colours[3] = {-1, -1, -1}; // background, left column, selection
std::string icon_path;
int list_area = -1, description_area = -1;

// Copies text into a field of width characters, blank-padded and ended by zero.
void Pad_Into(char* field, const char* text, int width) {
    // Width + 1 bytes are copied, so the field needs room for the closing zero: a width of 60
    // fills 61 bytes.
    std::memcpy(field, Pad_String(text, width), size_t(width) + 1);
}

// The text with its trailing blanks removed.
std::string Right_Trimmed(const char* text) {
    // A null text gives an empty string.
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Overwrites both links of the node. It must already be out of its old list, and a caller walking
// a chain has to read next before the call.
void Append(ManagerList& list, PrintListNode* node) {
    node->next = nullptr;
    node->prev = list.tail;
    if (list.tail)
        list.tail->next = node;
    else
        list.head = node;
    list.tail = node;
    ++list.count;
}

// The node must belong to the list passed in, otherwise head, tail and count of the wrong list
// change. Its firstChild stays, so a folded heading takes its elements along.
void Unlink(ManagerList& list, PrintListNode* node) {
    if (node->prev)
        node->prev->next = node->next;
    else
        list.head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        list.tail = node->prev;
    node->next = node->prev = nullptr;
    --list.count;
}

// Puts node right after `after` in the main list (none: at the head).
void Insert_After(PrintListNode* after, PrintListNode* node) {
    ManagerList& L = main_list;
    if (!after) {
        node->prev = nullptr;
        node->next = L.head;
        if (L.head) L.head->prev = node;
        L.head = node;
        if (!L.tail) L.tail = node;
    } else {
        node->prev = after;
        node->next = after->next;
        if (after->next)
            after->next->prev = node;
        else
            L.tail = node;
        after->next = node;
    }
    ++L.count;
}

// Siblings are freed by the loop, folded elements by the recursion. The list heads are left alone,
// so the caller has to reset them.
void Free_Node(PrintListNode* node) {
    while (node) {
        PrintListNode* next = node->next;
        Free_Node(node->firstChild);
        Free_Element_Block(&node->element);
        delete node;
        node = next;
    }
}

// The element's result case and object: missing when a stored reference did not resolve.
bool Missing(const Print_Path_Result& r, bool alwaysStored) {
    // With alwaysStored any unresolved reference counts as missing. Without it, an unresolved one
    // counts after an error or when a number or class number was stored, so a view that names no
    // object is not reported.
    if (r.status == Print_Path_Resolved) return false;
    return alwaysStored || r.status == Print_Path_Error || r.number > 0 || r.classNumber > 0;
}

void Show_Corrupt_Message() {
    PrintMessage("Die Datei der Drucklistenauswahl ist evtl. korrupt.\nKontrollieren Sie die "
                 "angezeigten Tabellen und Grafiken\nund verlassen Sie das Eigenschaftsblatt "
                 "mit Speichern.");
}

// The node from one element read (the node takes over its extra block).
void Take_Element(PrintListElement& element) {
    // The new node is already at the end of main_list here, so the elements keep the order in
    // which they are read.
    PrintListNode* node = New_Manager_Node();
    if (!node) {
        Free_Element_Block(&element);
        return;
    }
    node->element = element;
    // Emptying the source leaves the node as the owner of the block; Load_Manager_List goes on
    // using and freeing the same element variable.
    element.extra = BlockBuffer();
    Pad_Into(node->name, node->element.name, Print_Name_Length);
    const int32_t kind = node->element.kind;
    if (kind == Print_Kind_Table) {
        node->displayKind = Display_Table;
    } else if (kind == Print_Kind_Line) {
        node->displayKind = Display_Line;
    } else if (kind == Print_Kind_Heading) {
        node->displayKind = Display_Heading;
        TextBlock text;
        const bool got = Text_Block_Get(&text, &node->element.extra) && text.text;
        // Bit 0 of the block's value says that the name follows the heading text;
        // Node_To_Element_Block writes it back the same way. If no text can be read, the heading
        // text is blank and the stored name stays.
        node->nameFollowsText = got ? (text.value & 1) : 0;
        Pad_Into(node->headingText, got ? text.text : "", 60);
        if (node->nameFollowsText) Pad_Into(node->name, node->headingText, Print_Name_Length);
    } else {
        // Any kind other than table, line and heading is handled as a graphic view with page
        // settings.
        node->displayKind = Display_Area;
        Node_From_Page_Format(node);
    }
    // The file stores the opposite sense: a set flag means the element is left out of the print.
    node->printed = (node->element.flags & Print_Flag_Not_Printed) ? 0 : 1;
    // Headings refer to no result case or object. For other kinds a bit in notFound turns the name
    // red in the list.
    if (kind != Print_Kind_Heading) {
        if (Missing(node->element.resultCase, true)) node->notFound |= Not_Found_Case;
        if (Missing(node->element.object, false)) node->notFound |= Not_Found_Object;
    }
}

// The walk of Print_Manager_List: the target and stop-at-heading values carried along.
struct Walk {
    std::FILE* file;
    // While set, nodes are passed over until this one is met. Null means that printed nodes are
    // being written.
    PrintListNode* target;
    // When nonzero, the next printed heading ends the walk.
    int stop;
    int* count;
    bool done;
};

void Write_Node(Walk& w, PrintListNode* node) {
    // Brings the element block up to date first, so that a show or print includes page settings
    // and heading texts not yet saved.
    Node_To_Element_Block(node);
    if (Print_List_Element_To_File(w.file, &node->element) && w.count) ++*w.count;
}

// Visits a node, then its folded elements, then its next sibling. For a list H1, A, B, H2 with
// target H1, the match clears the target and sets stop; H1, A and B are written and H2 ends the
// walk if it is marked as printed. A heading not marked as printed does not end the section.
void Walk_Nodes(Walk& w, PrintListNode* node) {
    for (; node && !w.done; node = node->next) {
        const bool heading = node->displayKind == Display_Heading;
        if (!w.target) {
            if (node->printed) {
                if (heading && w.stop) {
                    w.done = true;
                    return;
                }
                Write_Node(w, node);
            }
        } else if (node == w.target) {
            if (heading) {
                // The heading and its section up to the next printed heading.
                w.target = nullptr;
                w.stop = 1;
                // A chosen heading obeys its print mark, and its elements then obey theirs in the
                // branch above. A single chosen element is written whatever its mark says.
                if (node->printed) Write_Node(w, node);
            } else {
                Write_Node(w, node);
                w.done = true;
                return;
            }
        }
        // The elements of a folded heading are reached here, even when the heading itself is not
        // printed. A walk ended inside also ends the outer loop through done.
        Walk_Nodes(w, node->firstChild);
    }
}

void Colours() {
    // The first colour serves as the sign that the three have been worked out.
    if (list_colours[0] != -1) return;
    list_colours[0] = Nearest_RGB_Color(240, 250, 255);
    list_colours[1] = Nearest_RGB_Color(212, 208, 200);
    list_colours[2] = Nearest_RGB_Color(211, 235, 205);
}

// Drawn items of the list: icons and heading marks by index.
struct Icon_Item {
    int index;
};
// Entries 0 to 4 match displayKind, 5 is the mark for printed and 6 for not printed. The arrays
// live as long as the program, so pointers to their entries given to the view area stay valid.
const Icon_Item Icons[7] = {{0}, {1}, {2}, {3}, {4}, {5}, {6}};
// These lie above the icon numbers, so Draw_Icon_Item can tell a mark from an icon by its index
// alone.
const int Mark_Open = 100, Mark_Folded = 101;
const Icon_Item Marks[2] = {{Mark_Open}, {Mark_Folded}};

void Draw_Icon_Item(int left, int top, int right, int bottom, void* data) {
    const int index = static_cast<const Icon_Item*>(data)->index;
    if (index < Mark_Open) {
        Draw_Manager_Icon(index, left, top, right, bottom);
        return;
    }
    // A framed minus (expanded) or plus (folded), 9 x 9 pixels.
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, left + 8, top + 8);
    pxFgc(Nearest_RGB_Color(128, 128, 128));
    pxLine(left, top, left + 8, top);
    pxLine(left + 8, top, left + 8, top + 8);
    pxLine(left + 8, top + 8, left, top + 8);
    pxLine(left, top + 8, left, top);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(left + 2, top + 4, left + 6, top + 4);
    // The horizontal stroke is common to both marks; this vertical one turns the minus into a
    // plus.
    if (index == Mark_Folded) pxLine(left + 4, top + 2, left + 4, top + 6);
}

// The move bar: six buttons of 17 x 17 pixels from the icon picture.
Bar_Button move_buttons[6];
Button_Bar move_bar{6, 0, 0, 0, 0, nullptr, move_buttons};
std::string move_bar_picture;

void Set_Up_Move_Bar(int x0, int y0) {
    static const char* const Tips[6] = {"ganz nach oben",    "Sprung nach oben",
                                        "1 nach oben",       "1 nach unten",
                                        "Sprung nach unten", "ganz nach unten"};
    // Distances from the top of the bar: three buttons for up, a gap, three for down. The last
    // begins at 163 and is 17 high, which gives the bar height of 180 set below.
    static const int Offsets[6] = {0, 21, 42, 121, 142, 163};
    for (int i = 0; i < 6; ++i) {
        const int y = 42 + 18 * i;
        // The four coordinate pairs are places in the icon picture, one row of 18 pixels per
        // button. The code i + 1 is the one Manager_Move_Selected expects, so tips, offsets and
        // its cases must keep the same order.
        move_buttons[i] = Bar_Button{17, 17, 48, y, 66, y, 84, y, 102, y, 0, Offsets[i],
                                     1, uint32_t(i + 1), Tips[i], nullptr};
    }
    move_bar.x0 = x0, move_bar.y0 = y0, move_bar.x1 = x0 + 17, move_bar.y1 = y0 + 180;
    move_bar_picture = Manager_Icon_Path();  // the bar keeps a copy of its own
    // Taken anew after the assignment, which may have moved the string's buffer.
    move_bar.picture = move_bar_picture.c_str();
}

} // namespace

ManagerList& Manager_Main_List() { return main_list; }
ManagerList& Manager_Removed_List() { return removed_list; }
PrintListNode*& Manager_Selected() { return selected; }
uint32_t Manager_Smallest_Position() { return smallest_position; }
// Kinds 1 to 3 give the seven flags of that kind, any other number gives null.
int32_t* Manager_Section_Flags(int kind) {
    return kind >= 1 && kind <= 3 ? section_flags[kind - 1] : nullptr;
}
int* Manager_Row_Click() { return &row_click; }
int* Manager_Print_Click() { return &print_click; }
int* Manager_Fold_Click() { return &fold_click; }

PrintListNode* Manager_Node_At(int index) {
    PrintListNode* n = main_list.head;
    for (int i = 0; n && i < index; ++i) n = n->next;
    // A negative index skips the loop and would leave the head, hence the test. An index past the
    // end has already run to null. Elements inside a folded heading have no index.
    return index >= 0 ? n : nullptr;
}

const char* Manager_Icon_Path() {
    // Rebuilt only when the program folder changed, so that a path handed out stays valid.
    const std::string wanted = Viewer_Frame.programFolder.empty()
                                   ? std::string(Manager_Icon_File)
                                   : Viewer_Frame.programFolder + "/" + Manager_Icon_File;
    if (wanted != icon_path) icon_path = wanted;
    return icon_path.c_str();
}

// ---- Text lines ----

void Text_Line_Set_Init(TextLineSet* set) {
    if (!set) return;
    // An unfilled set shows one large line, no medium line and one small line.
    set->counts[0] = 1, set->counts[1] = 0, set->counts[2] = 1;
    for (int j = 0; j < 3; ++j) {
        Pad_Into(set->large[j], "", 50);
        Pad_Into(set->medium[j], "", 110);
        Pad_Into(set->small[j], "", 180);
        // lines gives access by row and line to the set's own buffers. A member-wise copy of the
        // set would therefore still point into the buffers of the source.
        set->lines[0][j] = set->large[j];
        set->lines[1][j] = set->medium[j];
        set->lines[2][j] = set->small[j];
    }
}

void Text_Line_Set_From_Table(TextLineSet* set, const TableFormat* table) {
    Text_Line_Set_Init(set);
    // Without a table the set keeps the blank lines and the counts 1, 0, 1 from the
    // initialisation.
    if (!set || !table) return;
    for (int i = 0; i < 3; ++i) {
        // Lines beyond the third have no place in the set and are not taken over.
        const int n = std::min(3, Table_Row_Line_Count(table, i));
        for (int j = 0; j < n; ++j) {
            const char* cell = Table_Row_Cell_Text(table, i, j);
            char plain[201];
            // The first character of a cell is left out because the writing functions here put a
            // blank in front of the text.
            Remove_OLI_Escapes(cell && *cell ? cell + 1 : "", plain, sizeof plain);
            Pad_Into(set->lines[i][j], plain, Text_Line_Width[i]);
        }
        set->counts[i] = std::max(0, n);
    }
}

void Text_Line_Set_To_Table(const TextLineSet* set, TableFormat** table) {
    if (!set || !table) return;
    // A table made here is stored in the caller's pointer and belongs to whoever holds that
    // pointer.
    if (!*table) *table = new TableFormat;
    for (int i = 0; i < 3; ++i) {
        // The counts are floating-point numbers. Adding 0.1 before cutting off the fraction turns
        // 1.95 into 2 and leaves 2.0 at 2, and the clamp keeps the index within the three lines.
        const int n = std::clamp(int(set->counts[i] + 0.1), 0, 3);
        Table_Resize_Row(*table, i, n);
        for (int j = 0; j < n; ++j)
            Table_Set_Cell_Text(*table, i, j, (" " + Right_Trimmed(set->lines[i][j])).c_str());
    }
}

// Works like Text_Line_Set_To_Table but takes as many lines per row as the vectors hold.
void Table_Block_From_Sheet_Tables(const std::vector<std::string> tables[3], TableFormat** table) {
    if (!table) return;
    if (!*table) *table = new TableFormat;
    for (int i = 0; i < 3; ++i) {
        Table_Resize_Row(*table, i, int(tables[i].size()));
        for (size_t j = 0; j < tables[i].size(); ++j)
            Table_Set_Cell_Text(*table, i, int(j), (" " + Right_Trimmed(tables[i][j].c_str())).c_str());
    }
}

void Table_Block_To_Sheet_Tables(std::vector<std::string> tables[3], const TableFormat* table) {
    // Cleared before the null test, so that a missing table gives empty lists and not old lines.
    for (int i = 0; i < 3; ++i) tables[i].clear();
    if (!table) return;
    for (int i = 0; i < 3; ++i) {
        const int n = Table_Row_Line_Count(table, i);
        for (int j = 0; j < n; ++j) {
            const char* cell = Table_Row_Cell_Text(table, i, j);
            // A cell without any character is dropped and later lines move up. A blank line
            // written by Table_Block_From_Sheet_Tables is a cell of one blank and comes back as an
            // empty string.
            if (!cell || !*cell) continue;
            char plain[201];
            Remove_OLI_Escapes(cell + 1, plain, sizeof plain);
            tables[i].push_back(plain);
        }
    }
}

// ---- Nodes ----

PrintListNode* New_Manager_Node() {
    PrintListNode* node = new (std::nothrow) PrintListNode;
    if (!node) return nullptr;
    Pad_Into(node->name, "", Print_Name_Length);
    Pad_Into(node->headingText, "", 60);
    Text_Line_Set_Init(&node->headLines);
    Text_Line_Set_Init(&node->footLines);
    // The node joins the main list here, so callers fill it in place and must not append it again.
    // With no memory left the result is null and the list is unchanged.
    Append(main_list, node);
    if (!sections_set) {
        // Sections 0 to 4 start with 0, sections 5 and 6 with 1. This happens once, so that later
        // nodes do not reset what was changed since.
        for (auto& kind : section_flags)
            for (int s = 0; s < 7; ++s) kind[s] = s >= 5 ? 1 : 0;
        sections_set = true;
    }
    return node;
}

// Folding moves the nodes up to the next heading out of the main list into the heading's
// firstChild chain; unfolding puts them back behind it. With H1, A, B, H2 the count goes from 4 to
// 2, and H1 holds A and B.
void Toggle_Heading_Collapse(PrintListNode* heading) {
    if (!heading || heading->displayKind != Display_Heading) return;
    if (heading->expanded) {
        heading->expanded = 0;
        PrintListNode* last = nullptr;
        while (heading->next && heading->next->displayKind != Display_Heading) {
            PrintListNode* n = heading->next;
            // A folded node has no row, so the selection passes to its heading.
            if (n == selected) selected = heading;
            Unlink(main_list, n);
            // Unlink has cleared both links. The chain is rebuilt with them, and the last node's
            // next remains null as its end.
            n->prev = last;
            if (last)
                last->next = n;
            else
                heading->firstChild = n;
            last = n;
        }
    } else {
        heading->expanded = 1;
        PrintListNode* after = heading;
        for (PrintListNode* n = heading->firstChild; n;) {
            // Read before Insert_After gives the node its new neighbours in the main list.
            PrintListNode* next = n->next;
            Insert_After(after, n);
            after = n;
            n = next;
        }
        // Left in place, the chain would reach nodes that are also in the main list: they would be
        // written twice and freed twice.
        heading->firstChild = nullptr;
    }
}

void Free_Manager_List() {
    // The removed nodes go behind the main list, then everything is freed.
    while (PrintListNode* n = removed_list.head) {
        Unlink(removed_list, n);
        Append(main_list, n);
    }
    Free_Node(main_list.head);
    main_list = ManagerList();
    removed_list = ManagerList();
    selected = nullptr;
}

// Replaces whatever list was loaded. When the file looks damaged, the message is shown and the
// elements read up to that point stay in the list.
void Load_Manager_List() {
    Free_Manager_List();
    smallest_position = 0;
    QRNKeyData cursor;
    PrintListElement element;
    // An empty selection leaves the list empty and the smallest position at 0, from which a later
    // save starts at 1.
    if (!Read_First_Print_List_Element(&cursor, &element)) {
        Free_Element_Block(&element);
        selected = nullptr;
        return;
    }
    const int keys = Print_List_Key_Count();
    if (keys < 1) {
        Free_Element_Block(&element);
        Show_Corrupt_Message();
        return;
    }
    smallest_position = element.position;
    uint32_t previous = element.position;
    int read = 1;
    Take_Element(element);
    while (Read_Next_Print_List_Element(&cursor, &element)) {
        ++read;
        // Positions must rise and no more elements may come than there are keys, which also ends a
        // walk that would run in a circle. For positions 3, 5, 5 the third element is refused and
        // two nodes remain.
        if (read > keys || element.position <= previous) {
            Free_Element_Block(&element);
            Show_Corrupt_Message();
            break;
        }
        previous = element.position;
        smallest_position = std::min(smallest_position, element.position);
        Take_Element(element);
    }
    Free_Element_Block(&element);
    selected = main_list.head;
    // The description remembers its node by address, and a new node may get the address of one
    // freed before.
    Forget_Element_Description();
}

// Walks the main list without looking into firstChild, so every heading must be unfolded
// beforehand; elements still folded away would not be written. With a smallest position of 5,
// three nodes get 5, 6 and 7, and the removed ones follow from 8.
int Save_Manager_List() {
    // Positions count on from the smallest one read (1 for a selection that was empty).
    uint32_t p = smallest_position ? smallest_position : 1;
    bool ok = true;
    // A selection file made now holds only the manager's list: without it, the file's own
    // first heading would take position 1 beside the list's first node.
    if (main_list.head && Open_Print_List(0, 0) < 0) ok = false;
    Begin_Print_List_Writes();
    for (PrintListNode* n = main_list.head; n; n = n->next, ++p) {
        // The name is stored without the blanks that pad it in the node, and the whole field is
        // zeroed so that nothing of a longer old name remains.
        std::memset(n->element.name, 0, sizeof n->element.name);
        std::strncpy(n->element.name, Trim_Blanks(n->name), Print_Name_Length);
        if (n->printed)
            n->element.flags &= ~uint32_t(Print_Flag_Not_Printed);
        else
            n->element.flags |= Print_Flag_Not_Printed;
        Node_To_Element_Block(n);
        // A failed write is remembered, but the remaining nodes are still tried.
        if (!Write_Print_List_Element(&n->element, p)) ok = false;
    }
    for (PrintListNode* n = removed_list.head; n; n = n->next, ++p) {
        // A heading added in the manager still bears the new flag and is passed over, as is an
        // element already flagged as deleted. The loop still counts p on, so such a node leaves a
        // gap in the positions.
        if (n->element.flags & (Print_Flag_Delete | Print_Flag_New)) continue;
        n->element.flags |= Print_Flag_Delete;
        if (!Write_Print_List_Element(&n->element, p)) ok = false;
    }
    // Called after failed writes too, so that the writing begun above is ended; its own failure
    // makes the save fail.
    if (!End_Print_List_Writes()) ok = false;
    if (!ok) {
        // A save that failed half-way is said so; the check that follows offers the repair.
        PrintMessage("Fehler beim Speichern der Drucklistenauswahl.");
        return 0;
    }
    return 1;
}

// ---- Page settings ----

void Node_From_Page_Format(PrintListNode* node) {
    // An element without a complete format block keeps the node's default settings.
    if (!node || node->element.extra.size < uint32_t(Layout_Format_Size)) return;
    PrintLayout L(0);
    L.setFormat(node->element.extra.data);
    const uint32_t f = L.flags;
    const uint32_t m = uint32_t(L.areaMode);
    // Several flags state the opposite of the node's field: the stored bit says fixed or changed
    // by the user, the node says automatic.
    node->sizeAuto = !(f & Layout_Fixed_Page);
    node->marginsAuto = !(f & Layout_Fixed_Margins);
    node->clip = !(f & Layout_Area_Unchanged);
    node->ruler = !(f & Layout_Open_Flag);
    node->headAuto = !(f & Layout_User_Head);
    node->footAuto = !(f & Layout_User_Legend);
    node->sizesGiven = (f & Layout_Fixed_Sizes) ? 1 : 0;
    node->toScale = (f & Layout_Fixed_Scale) ? 1 : 0;
    // The low byte of the area mode is the rotation and bits 8 to 19 are the choice of the cut.
    // 0x1101 is a rotated view with automatic cut, 0x2101 a rotated one with its own cut.
    node->rotate = (m & 0xff) == 1;
    node->cutAuto = (m & 0xfff00) == 0x1100;
    // The layout keeps its margins as left, right, bottom, top.
    node->margins[0] = L.margins[0];
    // The node's order is left, top, right, bottom, so indexes 1 to 3 do not match.
    // Node_To_Page_Format uses the same mapping backwards; change both together.
    node->margins[1] = L.margins[3];
    node->margins[2] = L.margins[1];
    node->margins[3] = L.margins[2];
    node->cut[0] = L.storedArea.xmin, node->cut[1] = L.storedArea.xmax;
    node->cut[2] = L.storedArea.ymin, node->cut[3] = L.storedArea.ymax;
    node->width = L.fixedPageSize[0], node->height = L.fixedPageSize[1];
    node->scale = L.fixedScale;
    node->textSize = L.fixedTextSize, node->symbolSize = L.fixedSymbolSize;
    Text_Line_Set_From_Table(&node->headLines, L.userHeadBlock);
    Text_Line_Set_From_Table(&node->footLines, L.userLegendBlock);
}

void Node_To_Page_Format(PrintListNode* node) {
    if (!node || node->element.extra.size < uint32_t(Layout_Format_Size)) return;
    PrintLayout L(0);
    // Starts from the stored format and changes just what the node can edit, so that the other
    // settings in the block survive.
    L.setFormat(node->element.extra.data);
    uint32_t& f = L.flags;
    // A given scale goes before the page size: sizeAuto, width and height are then not looked at,
    // and the page flag stays as stored.
    if (node->toScale) {
        L.fixedScale = float(node->scale);
        f |= Layout_Fixed_Scale;
    } else if (node->sizeAuto) {
        // The flags alone are cleared. The numbers stored earlier remain in the format and show up
        // again when it is next read.
        f &= ~uint32_t(Layout_Fixed_Scale | Layout_Fixed_Page);
    } else {
        L.fixedPageSize[0] = float(node->width);
        L.fixedPageSize[1] = float(node->height);
        f &= ~uint32_t(Layout_Fixed_Scale);
        f |= Layout_Fixed_Page;
    }
    if (node->sizesGiven) {
        L.fixedTextSize = float(node->textSize);
        L.fixedSymbolSize = float(node->symbolSize);
        f |= Layout_Fixed_Sizes;
    } else {
        f &= ~uint32_t(Layout_Fixed_Sizes);
    }
    if (node->marginsAuto) {
        f &= ~uint32_t(Layout_Fixed_Margins);
    } else {
        L.margins[0] = float(node->margins[0]);
        L.margins[3] = float(node->margins[1]);
        L.margins[1] = float(node->margins[2]);
        L.margins[2] = float(node->margins[3]);
        f |= Layout_Fixed_Margins;
    }
    // Keeps the upper 12 bits of the area mode and rebuilds the lower 20 from the rotation and the
    // cut.
    uint32_t m = uint32_t(L.areaMode) & 0xfff00000u;
    m |= node->rotate ? 1u : 0u;
    if (node->cutAuto) {
        m |= 0x1100;
    } else {
        m |= 0x2100;
        // The limits may have been entered in either order: 8 and 2 are stored as minimum 2 and
        // maximum 8.
        L.storedArea.xmin = float(std::min(node->cut[0], node->cut[1]));
        L.storedArea.xmax = float(std::max(node->cut[0], node->cut[1]));
        L.storedArea.ymin = float(std::min(node->cut[2], node->cut[3]));
        L.storedArea.ymax = float(std::max(node->cut[2], node->cut[3]));
        L.storedArea.empty = 0;
    }
    L.areaMode = int32_t(m);
    if (node->clip)
        f &= ~uint32_t(Layout_Area_Unchanged);
    else
        f |= Layout_Area_Unchanged;
    if (node->ruler)
        f &= ~uint32_t(Layout_Open_Flag);
    else
        f |= Layout_Open_Flag;
    if (node->headAuto) {
        f &= ~uint32_t(Layout_User_Head);
    } else {
        f |= Layout_User_Head;
        Text_Line_Set_To_Table(&node->headLines, &L.userHeadBlock);
    }
    if (node->footAuto) {
        f &= ~uint32_t(Layout_User_Legend);
    } else {
        f |= Layout_User_Legend;
        Text_Line_Set_To_Table(&node->footLines, &L.userLegendBlock);
    }
    // Written back into the same buffer, whose size was tested at the top.
    L.getFormat(node->element.extra.data);
}

void Node_To_Element_Block(PrintListNode* node) {
    if (!node) return;
    // Lines and tables have no settings here that would go into the block, so it stays as read.
    if (node->displayKind == Display_Line || node->displayKind == Display_Table) return;
    if (node->displayKind == Display_Heading) {
        const std::string text = Trim_Blanks(node->headingText);
        // The block borrows the string's characters, so the string has to outlive the call that
        // stores them.
        TextBlock block{node->nameFollowsText ? 1 : 0, int32_t(text.size()),
                        const_cast<char*>(text.c_str())};
        Text_Block_Put(&node->element.extra, &block);
        // The stored name is cut to Print_Name_Length, while the block keeps the heading text in
        // full.
        if (node->nameFollowsText) {
            std::memset(node->element.name, 0, sizeof node->element.name);
            std::strncpy(node->element.name, text.c_str(), Print_Name_Length);
        }
        return;
    }
    Node_To_Page_Format(node);
}

// ---- Actions ----

void Manager_Add_Heading_Node() {
    PrintListNode* node = New_Manager_Node();
    if (!node) return;
    node->displayKind = Display_Heading;
    node->nameFollowsText = 1;
    // The umlaut is one byte of the DOS code page. The literal is split because the letters b and
    // e that follow are hex digits and would be read as part of the escape.
    Pad_Into(node->name, "\x9a" "berschrift", Print_Name_Length);     // Überschrift
    Pad_Into(node->headingText, "\x9a" "berschrift", 60);             // Überschrift
    node->element.flags |= Print_Flag_New;
    node->element.kind = Print_Kind_Heading;
    selected = node;
}

// Moves the node to removed_list; the file changes with the save. An unfolded heading goes alone
// and without a question, and its elements stay in the list.
void Manager_Delete_Selected() {
    PrintListNode* node = selected;
    if (!node) return;
    if (node->firstChild) {
        Init_Message();
        Fill_Message("Sollen die der \x9a" "berschrift untergeordneten");  // Überschrift
        Fill_Message("Elemente ebenfalls gel\x94scht werden?");            // gelöscht
        // If the answer is no, unfolding puts the elements back into the main list, where they
        // survive the heading. This must come before the new selection is chosen, which may then
        // be the first of them.
        if (!Answer_is_Yes(0)) Toggle_Heading_Collapse(node);
    }
    // Has to be read before Unlink clears the links. Deleting the last row selects the one above,
    // deleting the sole row leaves null.
    selected = node->next ? node->next : node->prev;
    Unlink(main_list, node);
    for (PrintListNode* c = node->firstChild; c;) {
        PrintListNode* next = c->next;
        Append(removed_list, c);
        c = next;
    }
    // The elements are now in removed_list themselves; a chain left here would free them a second
    // time.
    node->firstChild = nullptr;
    Append(removed_list, node);
}

// Rows of a jump: 6 for more than 20 rows, otherwise a third of the count. 9 rows give 3, and 2
// rows give 0, which means no jump.
int Manager_Page_Rows() { return main_list.count > 20 ? 6 : main_list.count / 3; }

// Finds the node to stand behind, then unlinks and inserts. A folded heading moves with its
// elements, an unfolded one moves alone.
void Manager_Move_Selected(int code) {
    PrintListNode* node = selected;
    if (!node || code < 1 || code > 6) return;
    const int count = main_list.count, page = Manager_Page_Rows();
    int step = 0;
    switch (code) {
    case 1: step = -count; break;
    case 2: step = page ? -(page + 1) : 0; break;
    // The node is inserted behind the one reached, so upward moves need one step more. Moving C up
    // in A, B, C goes back two to A and gives A, C, B, while moving A down goes one step to B and
    // gives B, A, C.
    case 3: step = -2; break;
    case 4: step = 1; break;
    case 5: step = page; break;
    case 6: step = count; break;
    }
    if (step == 0) return;
    PrintListNode* reached = node;
    bool ranOff = false;
    for (int i = 0; i < std::abs(step); ++i) {
        PrintListNode* n = step < 0 ? reached->prev : reached->next;
        if (!n) {
            // Running off the top means insertion at the head, as when the second row moves up by
            // one. Running off the bottom stops at the last node, which is the right place to
            // insert behind.
            ranOff = step < 0;
            break;
        }
        reached = n;
    }
    // The last row cannot move further down. Going on would insert the node behind itself after it
    // was unlinked.
    if (!ranOff && reached == node) return;
    Unlink(main_list, node);
    Insert_After(ranOff ? nullptr : reached, node);
}

// Without a target the printed nodes from first on are written. With one, it is that element, or
// that heading with its section. The file stays open, count is added to and not reset, and the
// result is 1 even if nothing was written.
int Print_Manager_List(std::FILE* file, PrintListNode* target, PrintListNode* first,
                       int stopAtHeading, int* count) {
    if (!file) return 0;
    Walk w{file, target, stopAtHeading, count, false};
    Walk_Nodes(w, first);
    return 1;
}

int Manager_Show_Or_Print(int code) {
    const bool one = code == Manager_Show_One || code == Manager_Print_One;
    if (one && !selected) return 0;
    std::FILE* file = Open_Print_File(false, false, Manager_Work_File);
    if (!file) return 0;
    Show_Wait_Message("Die Druckdatei wird erstellt");
    int count = 0;
    Print_Manager_List(file, one ? selected : nullptr, main_list.head, 0, &count);
    Quit_Message();
    // Buffered output can still fail when the file is closed, so a failed close also keeps the
    // file from being shown or printed.
    const bool closed = std::fclose(file) == 0;
    if (count > 0 && closed) {
        const std::string path = Work_Path(Manager_Work_File);
        if (code == Manager_Show_All || code == Manager_Show_One)
            Quick_OLI_View(Get_Work_Folder(), path.c_str());
        else
            Quick_OLI_Print(Get_Work_Folder(), path.c_str());
    }
    // Deleted whether or not it was shown, so the calls above must have finished with the file
    // when they return.
    Delete_Print_File(Manager_Work_File);
    return count;
}

// ---- Drawing the list ----

void Draw_Manager_Icon(int index, int x0, int y0, int, int) {
    static const int Rows[7] = {0, 60, 78, 96, 42, 114, 132};
    // Index 0 has no picture and draws nothing. The last two parameters are not used: an icon is
    // always 16 by 16 pixels from its upper left corner.
    if (index < 1 || index > 6) return;
    pxDrawPartialTransparentDIB(Manager_Icon_Path(), 131, Rows[index], 146, Rows[index] + 15, x0,
                                y0, x0 + 15, y0 + 15, 201, -1, 255, 255, 255);
}

void Draw_Manager_List(int area, int scroll) {
    Colours();
    // The clicks the area took since the last drawing.
    if (row_click > 0) {
        if (PrintListNode* n = Manager_Node_At(row_click - 1)) selected = n;
    }
    if (print_click > 0) {
        if (PrintListNode* n = Manager_Node_At(print_click - 1)) n->printed = n->printed ? 0 : 1;
    }
    // Folding changes the row numbers, so it comes after the other two clicks, whose numbers
    // belong to the list as last drawn.
    if (fold_click > 0) Toggle_Heading_Collapse(Manager_Node_At(fold_click - 1));
    // Without this the next drawing would switch the same print mark or fold back again.
    row_click = print_click = fold_click = 0;

    Clear_View_Area(area);
    Set_View_Area_Colour(area, list_colours[0]);
    int width = 0, height = 0;
    Get_View_Area_Size(area, &width, &height);
    int drawn = height - 10;
    // A row takes 19 pixels. In an area 400 high, 20 rows need 382 and the height stays at 390,
    // while 21 rows need 401 and raise it to 402.
    if (main_list.count * 19 + 2 >= drawn) drawn = main_list.count * 19 + 3;
    Add_Rectangle_to_View_Area(area, 0, 0, 24, drawn, list_colours[1]);
    Add_Line_to_View_Area(area, 24, 0, 24, drawn, Nearest_RGB_Color(128, 128, 128));
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(200, 0, 0);
    int row = 0, selectedY = 0;
    for (PrintListNode* n = main_list.head; n; n = n->next, ++row) {
        // Reference line of the row, 20 for the first and 77 for the fourth. Marks, icons, text
        // and click areas are placed relative to it.
        const int y = 20 + 19 * row;
        if (n->displayKind == Display_Heading) {
            // Takes over text typed in the description since the last drawing, so that the row
            // shows it at once.
            if (n->nameFollowsText) Pad_Into(n->name, n->headingText, Print_Name_Length);
            Add_Drawn_Item_to_View_Area(area, 31, y - 9, 40, y, const_cast<Icon_Item*>(
                                        &Marks[n->expanded ? 0 : 1]), Draw_Icon_Item);
            Add_Click_Area_to_View_Area(area, 31, y - 9, 41, y, row + 1, &fold_click);
        }
        Add_Drawn_Item_to_View_Area(area, 4, y - 12, 21, y + 4,
                                    const_cast<Icon_Item*>(&Icons[n->printed ? 5 : 6]),
                                    Draw_Icon_Item);
        Add_Click_Area_to_View_Area(area, 5, y - 12, 22, y + 4, row + 1, &print_click);
        Set_Last_Click_Area_Hint(area, n->printed ? "wird gedruckt" : "wird nicht gedruckt", 0,
                                 black, 0);
        if (n == selected) {
            Add_Rectangle_to_View_Area(area, 44, y - 13, width - 5, y + 5, list_colours[2]);
            selectedY = y;
        }
        Add_Drawn_Item_to_View_Area(area, 45, y - 12, 62, y + 4,
                                    const_cast<Icon_Item*>(&Icons[std::clamp(n->displayKind, 0, 4)]),
                                    Draw_Icon_Item);
        Add_Text_to_View_Area(area, 66, y, Trim_Blanks(n->name), 0, n->notFound ? red : black, 0);
        Add_Click_Area_to_View_Area(area, 44, y - 11, width - 5, y + 4, row + 1, &row_click);
    }
    if (scroll && drawn > height && selectedY > 0) {
        const double range = double(drawn - height);
        // Brings the selected row near the middle, as a fraction of the hidden height. With 40
        // rows in an area 400 high, 763 are drawn; the row at 400 gives 200 / 363, about 0.55, and
        // rows near the ends are held at 0 or 1.
        Set_View_Area_Scroll(area, -1, std::clamp((selectedY - height / 2) / range, 0.0, 1.0));
    }
    Activate_View_Area(area);
}

// ---- The sheet ----

namespace {

struct Tool_Button {
    int code;
    const char* tip;
};
// The order is that of the buttons from left to right. The code is what the sheet returns for a
// button and has nothing to do with its place.
const Tool_Button Tool_Buttons[9] = {
    {1, "\x9a" "berschrift hinzuf\x81gen"},                           // Überschrift hinzufügen
    {2, "Element l\x94schen"},                                        // löschen
    {6, "ausgew\x84hltes Element\nam Bildschirm anzeigen"},           // ausgewähltes
    {3, "gesamte Druckliste\nam Bildschirm anzeigen"},
    {7, "ausgew\x84hltes Element drucken"},
    {4, "gesamte Druckliste drucken"},
    {31, "abbrechen"},
    {5, "Hilfe"},
    {30, "Ende mit \x9a" "bernahme"},                                 // Übernahme
};

int sheet_rect[4] = {0, 0, 0, 0};

void Redraw_Description() {
    if (description_area >= 0) Draw_Element_Description(description_area);
}

} // namespace

void Manager_Last_Sheet_Rect(int* rect) { std::memcpy(rect, sheet_rect, sizeof sheet_rect); }

// Loads the list, runs the sheet until save or cancel and frees the list again. Edits live in the
// nodes alone, so cancelling drops them, deletions included. The result is 1 after a successful
// save, otherwise 0.
int Print_List_Manager_Sheet() {
    const int32_t keptKind = Viewer_Frame.windowKind;
    Check_Print_List_File();
    Load_Manager_List();

    const int w = std::min(NPIXEL_X, 920) - 50;
    // Grows with the number of rows loaded, from at least 600, and is held within the screen
    // height: 20 rows ask for 780.
    int h = std::max(main_list.count * 19 + 400, 600);
    if (h >= NPIXEL_Y - 49) h = NPIXEL_Y - 50;
    if (centre_x < 0) centre_x = NPIXEL_X / 2 - 100, centre_y = NPIXEL_Y / 2;
    int left = centre_x - w / 2, top = centre_y - h / 2, right = left + w - 1,
        bottom = top + h - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    sheet_rect[0] = left, sheet_rect[1] = top, sheet_rect[2] = right, sheet_rect[3] = bottom;
    int result = 0;
    if (!Define_Prop_Sheet(left, top, right, bottom, 1, 1,
                           "Verwaltung der Druckliste \"ausgew\x84hlte Grafiken\"", 31, 1)) {
        Free_Manager_List();
        Close_Print_List();
        return 0;
    }
    int buttons[9];
    // The buttons have no picture of their own; the tool-bar picture is drawn over the whole row
    // after the sheet is activated.
    static const PSButtonImage Blank{26, 21, 0, nullptr};
    for (int k = 0; k < 9; ++k)
        buttons[k] = Add_Single_Button_to_PS(left + 31 + 33 * k, top + 34, Tool_Buttons[k].code, 1,
                                             0, &Blank, 0);
    // Right edge of the list: 320 on a wide sheet, 40 percent of the width on a narrower one, so
    // 300 for a width of 750.
    const int L = w > 799 ? 320 : int(0.4 * w);
    list_area = Init_View_Area(left + 32, top + 66, left + L, bottom - 7, 0, 1);
    description_area = Init_View_Area(left + L + 7, top + 66, right - 7, bottom - 7, 0, 1);
    // The escape areas cover the same rectangles as the view areas, so that input there returns to
    // the loop below with the code of that area.
    const int listEscape = Add_Escape_Area_to_PS(left + 32, top + 66, left + L, bottom - 7, 1,
                                                 Manager_List_Area);
    const int descEscape = Add_Escape_Area_to_PS(left + L + 7, top + 66, right - 7, bottom - 7, 1,
                                                 Manager_Description_Area);
    const int barEscape = Add_Escape_Area_to_PS(left + 9, top + 97, left + 26, top + 277, 1,
                                                Manager_Move_Bar);
    Set_Escape_Area_to_MouseMoveEvent(listEscape);
    Set_Escape_Area_to_MouseMoveEvent(descEscape);
    Set_Escape_Area_to_MouseMoveEvent(barEscape);
    Set_Windows_Break_Button(Manager_Cancel);
    Set_KeyboardBreakEvent_to_PS(Manager_Key);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Activate_Prop_Sheet();
    // The tool-bar picture; each button takes the face under it.
    pxDrawTransparentDIB(Manager_Icon_Path(), left + 2, top + 32, left + 2 + 322, top + 32 + 274,
                         201, -1, 212, 208, 200);
    for (int k = 0; k < 9; ++k) Reset_Sheet_Button(buttons[k], 1, Tool_Buttons[k].tip);
    Set_Up_Move_Bar(left + 9, top + 97);
    Draw_Button_Bar(&move_bar);
    if (list_area >= 0) Draw_Manager_List(list_area, 0);
    Redraw_Description();
    pxFlsh();

    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        // The bar keeps screen coordinates of its own and has to follow the sheet when that is
        // moved.
        move_bar.x0 = left + 9 + dx, move_bar.y0 = top + 97 + dy;
        move_bar.x1 = move_bar.x0 + 17, move_bar.y1 = move_bar.y0 + 180;
        // scroll brings the selected row into view. It is left off after a click in an area, so
        // that the list does not jump under the mouse.
        bool list = false, description = false, scroll = false;
        switch (code) {
        case Manager_Add_Heading:
            Manager_Add_Heading_Node();
            list = description = scroll = true;
            break;
        case Manager_Delete:
            Manager_Delete_Selected();
            list = description = scroll = true;
            break;
        case Manager_Show_All:
        case Manager_Print_All:
        case Manager_Show_One:
        case Manager_Print_One:
            Manager_Show_Or_Print(code);
            break;
        case Manager_Help: Helpview("DruliMan"); break;
        case Manager_List_Area:
        case Manager_Description_Area:
            if (Run_View_Area(code == Manager_List_Area ? list_area : description_area))
                list = description = true;
            break;
        case Manager_Move_Bar: {
            const uint32_t move = Run_Button_Bar(&move_bar);
            if (selected && move) Manager_Move_Selected(int(move));
            list = scroll = true;
            break;
        }
        case Manager_Key: {
            const int key = hitkey() >= 0 ? getkey() : 0;
            // 0x148 goes one row up and 0x150 one row down. At either end the selection stays
            // where it is.
            if (key == 0x148 && selected && selected->prev) selected = selected->prev;
            if (key == 0x150 && selected && selected->next) selected = selected->next;
            list = description = scroll = true;
            break;
        }
        default: break;
        }
        if (code == Manager_Save || code == Manager_Cancel) break;
        // The list comes first because its drawing applies the clicks; the description then shows
        // the node selected by them.
        if (list && list_area >= 0) Draw_Manager_List(list_area, scroll ? 1 : 0);
        if (description) Redraw_Description();
        pxFlsh();
    }
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    centre_x = left + w / 2 + dx, centre_y = top + h / 2 + dy;
    if (list_area >= 0) Close_View_Area(list_area);
    if (description_area >= 0) Close_View_Area(description_area);
    // With -1 a later Redraw_Description does not draw into a closed area.
    list_area = description_area = -1;
    Undefine_Prop_Sheet();
    if (code == Manager_Save) {
        // Save_Manager_List sees the main list alone, so folded elements have to return to it
        // first. They are inserted behind n and the loop simply passes over them.
        for (PrintListNode* n = main_list.head; n; n = n->next)
            if (n->displayKind == Display_Heading && !n->expanded) Toggle_Heading_Collapse(n);
        result = Save_Manager_List();
        Check_Print_List_File();
    }
    Free_Manager_List();
    // The nodes are gone, and a node of the next sheet could lie at the same address as the one
    // described last.
    Forget_Element_Description();
    selected = nullptr;
    Close_Print_List();
    Viewer_Frame.windowKind = keptKind;
    return result;
}

int Run_Print_List_Manager() {
    Save_View_To_Temp_Files();
    const int result = Print_List_Manager_Sheet();
    // Set after a successful save; cancelling or a failed save leaves the mark as it was.
    if (result == 1) Set_Print_List_Changed(true);
    return result;
}
