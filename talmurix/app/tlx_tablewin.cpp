// Lasting state of the table window.
#include "talmurix/app/tlx_tablewin.h"

#include <cstring>

#include "talmurix/app/tlx_busywheel.h"
#include "talmurix/app/tlx_frame.h"
#include "talmurix/app/tlx_framemenu.h"
#include "talmurix/viewmodel/tlx_menugroup.h"
#include "talmurix/objects/tlx_geometric.h"
#include "talmurix/app/tlx_graphwin.h"
#include "talmurix/present/tlx_layerchoice.h"
#include "talmurix/viewmodel/tlx_objtree.h"
#include "talmurix/app/tlx_printcmd.h"
#include "talmurix/app/tlx_prlt.h"
#include "talmurix/app/tlx_prltupdate.h"
#include "talmurix/app/tlx_prltview.h"
#include "talmurix/registry/tlx_quantdesc.h"
#include "talmurix/app/tlx_screen.h"
#include "talmurix/viewmodel/tlx_sellist.h"
#include "talmurix/viewmodel/tlx_sellist_sheet.h"
#include "talmurix/shell/tlx_shelltrees.h"
#include "talmurix/present/tlx_tableprops.h"
#include "talmurix/present/tlx_tablepropsheet.h"
#include "talmurix/app/tlx_topbar.h"
#include "talmurix/app/tlx_winparts.h"
#include "talmurix/viewmodel/tlx_viewpart.h"
#include "vemogrft/listtable.h"
#include "vemogrft/treeview.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"
#include "vemowin/ui.h"

namespace {

// Shows the tables of the group selected in an object tree and runs as a loop until it is ended. A
// selection sets W.group, the group's callback gives a list of table rows, and the chosen row
// gives the table properties from which the installed builder reads the table. W holds one opening
// and is reset by Run_Table_Window, while table_state, the search bar and Current_Table_Props
// outlive it. Event handlers mostly leave flag bits behind, and each pass of the loop does one
// pending job or, with none left, waits for an event.
Window_State table_state;
// Owned here, and at most one exists at a time. It stands in as the group for an object that is
// not a group.
GeoGroup* wrapping = nullptr;

} // namespace

bool Write_Table_Window_State(std::FILE* file) { return Write_Window_State(file, table_state); }
bool Read_Table_Window_State(std::FILE* file) {
    return Read_Window_State(file, table_state, "%d%d%d%d%d");
}
Window_State& Table_Window_State() { return table_state; }

void Table_Window_Drop_Wrapping() {
    if (!wrapping) return;
    // Without this the group would still hold the member while it is being deleted.
    wrapping->clear();  // the member is the model's, not the group's
    delete wrapping;
    wrapping = nullptr;
}

GeoGroup* Table_Window_Group_For(Geometric* object, Geometric** second) {
    if (second) *second = nullptr;
    if (!object) return nullptr;
    if (GeoGroup* g = object->isKindOf(&GeoGroup::descriptor)
                          ? static_cast<GeoGroup*>(object->castTo(&GeoGroup::descriptor))
                          : nullptr) {
        if (second && !object->isKindOf(&FEViewWorld::descriptor)) *second = object;
        return g;
    }
    // From here on a pointer kept from an earlier wrapping is dead. A real group returns above and
    // leaves the wrapping group alive, so it can outlast its selection until the next wrapping or
    // the window's end.
    Table_Window_Drop_Wrapping();
    wrapping = new GeoGroup;
    wrapping->addMember(object);
    if (second) *second = object;
    return wrapping;
}

// ---- the window ------------------------------------------------------------------------------

void (*Table_Window_Pass_Hook)() = nullptr;

namespace {

// Pending work of the loop, done in the order Changed, Fill, Make, Redraw: Changed leads to Fill
// or Make, and Fill always leads to Make. Bit_Keep_Position, against its name, makes the next
// Make_Table start at position 0, 0 instead of taking over a saved or present position.
enum : uint32_t {
    Bit_End = 0x1,
    Bit_Make = 0x2,
    Bit_Fill = 0x4,
    Bit_Redraw = 0x8,
    Bit_Changed = 0x10,
    Bit_Keep_Position = 0x40,
};
// Base of the search bar's item codes. The tree and the table get the codes right after the bar's,
// and codes 1 to 6 below it belong to the window tools.
enum { First_Item = 21 };

// Both members are null until installed: Make_Table then shows an empty table and Table_Row_State
// reports -1 for every row.
Table_Window_Builders builders{};

// Made at the first opening and kept for the run.
EditList* search_list = nullptr;
SearchButtons* search_bar = nullptr;
// Kept between openings together with the search list, so the last used search variant (bit 2)
// stays set.
int search_flags = 0;
int print_last = 4;

// The present opening.
struct Table_Window {
    TreeSelection* T = nullptr;
    TreeSelection* S = nullptr;
    TreeView* tree = nullptr;
    OLIListTable* table = nullptr;
    uint32_t flags = 0;
    GeoGroup* group = nullptr;        // selected group
    Geometric* second = nullptr;      // second object
    ViewSelectionList* list = nullptr;
    ViewSelectionListRow* row = nullptr;
    TableProps* props = nullptr;
    const char* help = nullptr;
    int tableList = 0;
    // Handed to the string list by address, so a choice arrives here without any code in the click
    // handler. It counts visible rows, not rows of the list.
    int listIndex = 0;
    // Owned by the window: Fill_Row_List takes the old text and returns the one to keep, and the
    // last one is freed when the window ends.
    char* listText = nullptr;
    int searchItems = 0, treeItem = 0, tableItem = 0;
} W;

// The slot holds the address of a properties pointer, which is read anew at each call, so the
// result follows a replaced properties object and is null while the slot is empty. Sublist rows
// have no properties of their own.
TableProps* Props_Of(ViewSelectionListRow* row) {
    if (!row || !row->data || row->id == Menu_Id_Sublist) return nullptr;
    auto* desc = static_cast<TableQuantityDesc*>(row->data);
    return desc->slot ? *static_cast<TableProps**>(desc->slot) : nullptr;
}

// The properties brought to the selected group and its second object.
void Update_Props(TableProps* props) {
    if (!props) return;
    GeoGroup* root = W.S ? W.S->group : nullptr;
    // The selected group comes first. If its second object yields no group, the tree's member
    // group serves as the second, then the root group, then the selected group itself. With
    // nothing selected in the window the root group is used.
    if (W.group) {
        GeoGroup* second = Group_Of(W.second);
        if (!second) second = W.S && W.S->selected ? W.S->selected : root;
        props->update(W.group, second ? second : W.group);
    } else if (root) {
        props->update(root, W.S->selected ? W.S->selected : root);
    }
    Do_Nothing_Props(props);
}

// Sets W.group and W.second together, so that they always describe the same element. Nothing is
// rebuilt here; the loop compares W.group with the group it saw last.
void Select_Element(TreeView* view, TreeViewItem* item) {
    if (!item) return;
    setTreeViewSelection(view, item);
    W.group = Table_Window_Group_For(Tree_Element_Object(getTreeViewItemData(item)), &W.second);
}

int Tree_Event(TreeView* view, TreeViewItem* item, int event, TreeViewData*) {
    if (!(event & TREEVIEW_EV_SELECT)) return 0;
    Select_Element(view, item);
    return 1;
}

void Make_Table() {
    OLITable* built = nullptr;
    bool valid = false;
    if (W.list) {
        // The list index skips hidden rows, so it has to be translated before the row can be
        // fetched or made current.
        const int32_t r = Menu_List_Row_Of_Visible(W.list, W.listIndex);
        Menu_List_Set_Current(W.list, r);
        ViewSelectionListRow* row = Menu_List_Row(W.list, r);
        if (row && row->data) {
            valid = true;
            W.row = row;
            W.props = Props_Of(row);
            // Replaced only when the row has properties, so the last usable ones stay current over
            // rows without any.
            if (W.props) Current_Table_Props = W.props;
            // Must come before readTable, which reads the table for the object the properties are
            // set to.
            Update_Props(W.props);
            if (builders.readTable && W.props) built = builders.readTable(W.props, row);
        } else {
            W.row = nullptr;
        }
    } else {
        W.row = nullptr;
    }
    int32_t position[2] = {0, 0};
    Window_State& state = Table_Window_State();
    // A valid saved state supplies the position, otherwise the table stays where the user scrolled
    // it. With the bit set the position remains 0, 0.
    if (!(W.flags & Bit_Keep_Position)) {
        if (state.valid) {
            position[0] = state.position[0];
            position[1] = state.position[1];
        } else {
            getOLITablePosition(W.table, position);
        }
    }
    // The saved position counts for one table only; later tables go by the control's own position.
    state.valid = 0;
    if (valid) {
        // When the control does not take the table it is still owned here and must be deleted. An
        // empty table then replaces the former one, so that no old values remain under the new
        // row's name.
        if (!assignOLITable(W.table, built)) {
            if (built) deleteOLITable(built);
            assignOLITable(W.table, newEmptyOLITable());
        }
    } else if (!isEmptyOLITable(getAssignedOLITable(W.table))) {
        assignOLITable(W.table, newEmptyOLITable());
    }
    setOLITablePosition(W.table, position);
    redrawOLITable(W.table, getOLITableFlags(W.table));
    W.flags &= ~(Bit_Make | Bit_Keep_Position);
}

// Describes the shown table by row id, class number of the properties' object and view position.
// If the row, its data, the properties or their object is missing, the state is marked invalid and
// its other fields keep their old values. Needs W.table to be alive.
void Save_State() {
    Window_State& s = Table_Window_State();
    const QuantityDesc* d = W.row ? static_cast<const QuantityDesc*>(W.row->data) : nullptr;
    if (W.props && W.props->currentObject && W.row && d) {
        s.valid = 1;
        s.command = W.row->id;
        s.classNumber = W.props->currentObject->classDesc()->number;
        getOLITablePosition(W.table, s.position);
    } else {
        s.valid = 0;
    }
}

void Leave() {
    // This may be the wrapping group; the end of Run_Table_Window puts the wrapped object in its
    // place before that group is deleted.
    Viewer_Frame.currentGroup = W.group;
    Save_State();
}
void Print_Selection() { Table_Window_To_Print_Selection(); }
const Window_Commands Commands = {Table_Window_Properties, Table_Window_Print_Or_View,
                                  Print_Selection, Table_Window_Help, Leave};

// Sends a click code to the control it belongs to. The order of the tests matters little to the
// sheet's own handles but keeps the search bar, tree, table and tool codes apart. Codes of 0 or
// less return before the frame size is frozen, so freezing and allowing stay paired.
void Left_Click(int code) {
    if (code <= 0) return;
    Freeze_Frame_Size();
    if (getSearchButtonsButton(search_bar, code) >= First_Item) {
        updateSearchButtons(search_bar, code);
        // With First_Item 21, code 21 ends the window, 22 opens the help, 24 and 25 search with
        // bit 2 cleared or set, and 26 and 27 switch the large font on and off.
        switch (code - First_Item) {
        case 0:
            W.flags |= Bit_End;
            Viewer_Frame.windowKind = Window_Graphic;
            break;
        case 1: Table_Window_Help(); break;
        case 3:
            search_flags &= ~2;
            if (!selectOLITableString(search_list, W.table, search_flags))
                SearchButtonsNotFoundMessage(search_bar);
            break;
        case 4:
            search_flags |= 2;
            if (!selectOLITableString(search_list, W.table, search_flags))
                SearchButtonsNotFoundMessage(search_bar);
            break;
        case 5:
            setOLITableFlags(W.table, getOLITableFlags(W.table) | OLITABLE_LARGE_FONT);
            W.flags |= Bit_Redraw;
            break;
        case 6:
            setOLITableFlags(W.table, getOLITableFlags(W.table) & ~OLITABLE_LARGE_FONT);
            W.flags |= Bit_Redraw;
            break;
        default: break;
        }
    } else if (code == W.treeItem) {
        updateTreeView(W.tree, code);
    } else if (getOLITableButton(W.table, code) >= 0) {
        updateOLITable(W.table, code);
    } else if (code >= 1 && code <= 6) {
        if (Window_Tool_Button(code, Commands, &print_last)) W.flags |= Bit_End;
    } else if (code == W.tableList) {
        // The string list has already put the choice into W.listIndex, so remaking the table is
        // enough.
        W.flags |= Bit_Make;
    } else if (Window_Symbol_List_Chosen(code)) {
        if (Viewer_Frame.windowKind != Window_Table) W.flags |= Bit_End;
    }
    Allow_Frame_Resize();
}

void Right_Click() {
    // Menu commands work on the current object, so the window's group takes that place while the
    // menu runs. Whatever a command stores there is overwritten afterwards.
    Geometric* keep = Viewer_Frame.currentGroup;
    Viewer_Frame.currentGroup = W.group;
    Freeze_Frame_Size();
    Run_Menu_Manager(Table_Window_Menu_Bar());
    Allow_Frame_Resize();
    Viewer_Frame.currentGroup = keep;
}

void Wait_For_Event() {
    int code = 0;
    switch (Wait_Window_Event(&code)) {
    // Ends the window without touching windowKind, unlike the end button, which asks for the
    // graphic window.
    case -1: W.flags |= Bit_End; break;
    case QRN_EV_WHEEL: updateOLITable(W.table, W.tableItem); break;
    case QRN_EV_RIGHT_DOWN: Right_Click(); break;
    case QRN_EV_LEFT_DOWN: Left_Click(code); break;
    case QRN_EV_MENU: Run_Frame_Menu_Event(); break;
    default: break;
    }
}

} // namespace

TableProps* Current_Table_Props = nullptr;

GeoGroup* Current_Table_Group() {
    return W.group ? W.group : Group_Of(Viewer_Frame.currentGroup);
}

ViewSelectionList* Current_Table_List() {
    GeoGroup* group = Current_Table_Group();
    return group ? static_cast<ViewSelectionList*>(Call_Group_Callback(group, nullptr, nullptr))
                 : nullptr;
}

void Set_Table_Window_Builders(const Table_Window_Builders* b) {
    // The struct is copied, so the caller's may be a temporary; null removes the builders.
    builders = b ? *b : Table_Window_Builders{};
}

GeoGroup* Table_Window_Selected_Group() { return W.group; }
ViewSelectionList* Table_Window_List() { return W.list; }
OLIListTable* Table_Window_Control() { return W.table; }
int Table_Window_Table_List() { return W.table ? W.tableList : 0; }

int32_t Table_Row_State(ViewSelectionListRow* row, void* group) {
    TableProps* props = Props_Of(row);
    if (!props || !builders.countValues) return -1;
    return builders.countValues(props, row, static_cast<GeoGroup*>(group)) > 0 ? 1 : -1;
}

void Table_Tree_Command() {
    TreeSelection* s = Objects_Tree_Selection();
    if (!s || !Tree_Selection_Sheet(s, nullptr, nullptr, nullptr, nullptr)) return;
    TableProps* props = W.props;
    if (!props || !s->group) return;
    // Updates from the tree's own selection, not from W.group. No flag is set here: the running
    // loop notices a change by the selection's stamp.
    props->update(s->group, s->selected ? s->selected : s->group);
    Do_Nothing_Props(props);
}

void Table_Window_Properties() {
    if (!W.props || !Edit_Table_Props(W.props)) return;
    Do_Nothing_Props(W.props);
    W.flags |= Bit_Make;
}

int Table_Window_Print_Or_View(int toViewer) {
    if (!W.table) return 0;
    OLITable* t = getAssignedOLITable(W.table);
    return Print_Through_Temp_File(
        [](std::FILE* f, void* data) { return printOLITable(static_cast<OLITable*>(data), f) != 0; },
        t, toViewer != 0, false);
}
void Table_Window_Print() { Table_Window_Print_Or_View(0); }
void Table_Window_View() { Table_Window_Print_Or_View(1); }

void Table_Window_To_Print_Selection() {
    Geometric* keep = Viewer_Frame.currentGroup;
    // While the window runs, the state is normally invalid, because Make_Table clears it.
    // Save_State makes it valid for the stored view; if it stayed so, the next group's table would
    // open at this table's position.
    const Window_State kept = Table_Window_State();
    // The stored description names the object, the table shown and its view position.
    Viewer_Frame.currentGroup = W.second && !Group_Of(W.second) ? W.second : W.group;
    if (W.table) Save_State();
    Save_Print_View();
    Table_Window_State() = kept;
    Viewer_Frame.currentGroup = keep;
}

void Table_Window_Help() { Helpview(W.help ? W.help : "TLX"); }

void Table_Window_End() {
    W.flags |= Bit_End;
    Viewer_Frame.windowKind = Window_Graphic;
}

void Open_Table_Window() {
    TreeSelection* t = Objects_Tree_Selection();
    Run_Table_Window(t, t, Viewer_Frame.currentGroup);
}

// Builds the sheet and its controls, runs the job loop, then takes everything down in one place.
// The loop is left by Bit_End or by restart flags, and both ways go through the same clean-up.
void Run_Table_Window(TreeSelection* T, TreeSelection* S, Geometric* start) {
    Viewer_Frame.windowKind = Window_Table;
    const PixelRect& SA = Screen_Layout.Screen_Area;
    const PixelRect& WA = Screen_Layout.Work_Area;
    pxView(SA.x0, SA.y0, SA.x1, SA.y1);
    // Tested before W is reset, so a refused opening leaves the former contents of W alone.
    if (!T || !S || !T->tree || !T->tree->view) {
        Window_Cannot_Open("Das Tabellenfenster kann nicht angelegt werden.");
        return;
    }
    W = Table_Window{};
    W.T = T;
    W.S = S;
    W.tree = T->tree->view;
    setTreeViewSelection(W.tree, nullptr);
    int32_t stamp = S->stamp;
    void* layer = Viewer_Frame.currentLayer;
    W.group = Group_Of(start);
    // Made once; later openings only fetch the item codes and activate the bar again.
    if (!search_list) {
        search_list = newEditList(15, 10);
        search_bar = newSearchButtons(search_list, 15, 10);
        setSearchButtonsFont(search_bar, 1);
        search_flags = 0;
    }
    msVisi(-1);
    pxFgc(GetQRNColor(-1));
    pxRect(SA.x0, SA.y0, SA.x1, SA.y1);
    // The drawing buffer and the hidden mouse pointer are restored on both ways out of the set-up,
    // so a new early return must do the same.
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(SA.x0, SA.y0, SA.x1, SA.y1, 0, 0, nullptr, 200, -2);
    const intptr_t record[5] = {36, WA.x0, WA.y0, 0, First_Item};
    int h = 0, n = 0;
    const bool bar = search_bar && getSearchButtonsInfo(search_bar, record, &h, &n);
    const Layer_Panel_Sizes side = Layer_Panel_Metrics();
    const int tx0 = WA.x1 - side.sideWidth - 192;
    // Item codes follow the bar's n items: with n = 7 the tree gets 28 and the table 29.
    W.treeItem = First_Item + n;
    W.tableItem = First_Item + n + 1;
    W.table = bar ? newOLIListTable(0xE00 | (getSearchButtonsFont(search_bar) == 1 ? 0x100 : 0),
                                    WA.x0, WA.y0 + h + 8, tx0 - 8, WA.y1, W.tableItem)
                  : nullptr;
    if (!bar || !W.table) {
        Undefine_Prop_Sheet();
        pxBuff(buffer);
        msVisi(0);
        Window_Cannot_Open("Das Tabellenfenster kann nicht angelegt werden.");
        return;
    }
    Build_Top_Bar(nullptr, nullptr);
    W.tableList = Add_Stringlist_to_PS(tx0, WA.y1 - 25 + 5, 0, 0, side.sideTextWidth - 2, 5, 50,
                                       &W.listIndex);
    Fill_Stringlist_of_PS(W.tableList, -7, "keine Tabelle");
    Change_Activity_PS(W.tableList, -1);  // no list yet
    Activate_Prop_Sheet();
    activateSearchButtons(search_bar);
    pxFgc(-7);
    pxLine(WA.x0, WA.y0 - 1, WA.x1, WA.y0 - 1);
    pxLine(WA.x0, WA.y0 + h, WA.x1, WA.y0 + h);
    activateOLITable(W.table);
    Mark_Tree_Elements(W.tree, 0);
    // The tree ends 25 pixels above the work area's bottom and the string list starts 20 above it:
    // with WA.y1 = 800 they meet at 775 and 780.
    activateTreeView(W.tree, tx0, WA.y0 + h, WA.x1, WA.y1 - 25, Tree_Event, W.treeItem);
    // Clicks on nothing of the sheet end its edit with a code the window passes over.
    Add_Escape_Area_to_PS(SA.x0, SA.y0, SA.x1, SA.y1, 0, Window_Nothing_Code);
    if (start) {
        if (TreeViewItem* found = Find_Tree_Element(W.tree, start)) {
            Select_Element(W.tree, found);
            showTreeViewElement(W.tree, found);
        } else {
            // A start object that is not in the tree counts as no selection, even if it is a
            // group.
            setTreeViewSelection(W.tree, nullptr);
            W.group = nullptr;
        }
    }
    redrawTreeView(W.tree);
    msVisi(0);
    pxBuff(buffer);
    Add_Results_Entry(Table_Window_Menu_Bar(), 106);
    // With the frame menus the window's menu is the frame's menu bar.
    if (Frame_Menus_On) {
        Follow_Frame_Menu_Bar(Table_Window_Menu_Bar(), true);
        QRNMenuActivity(1);
    }
    Allow_Frame_Resize();
    // Starting from null makes the first pass treat an existing group as new. With no group there
    // is no job, and the loop goes straight to waiting.
    GeoGroup* seenGroup = nullptr;
    bool first = true;

    // Restart flags already set at entry skip the loop altogether. Later passes clear them at the
    // start and test them at the end, so only flags raised within a pass end the window.
    while (!(W.flags & Bit_End) && !(first && Viewer_Frame.restartFlags)) {
        first = false;
        Viewer_Frame.restartFlags = 0;
        if (S->stamp != stamp) {
            if (W.props) {
                Update_Props(W.props);
                W.flags |= Bit_Changed;
            }
            stamp = S->stamp;
        }
        // One branch runs per pass. Opening with a group typically takes: new group seen, list
        // fetched, list filled, table made, and only then the wait for an event.
        if (Viewer_Frame.currentLayer != layer) {
            W.flags |= Bit_Changed;
            Mark_Tree_Elements(W.tree, 0);
            redrawTreeView(W.tree);
            layer = Viewer_Frame.currentLayer;
        } else if (W.group != seenGroup) {
            W.flags |= Bit_Changed;
            // A valid state from an earlier opening wins, so the table returns to its old
            // position; otherwise a new group starts at the top.
            if (!Table_Window_State().valid) W.flags |= Bit_Keep_Position;
            seenGroup = W.group;
        } else if (W.flags & Bit_Changed) {
            auto* list = W.group ? static_cast<ViewSelectionList*>(
                                       Call_Group_Callback(W.group, nullptr, nullptr))
                                 : nullptr;
            // The same list needs no refilling, but its table must be read again for the changed
            // group, layer or properties.
            if (list == W.list) {
                W.flags |= Bit_Make;
            } else {
                W.list = list;
                W.flags |= Bit_Fill;
            }
            // Row states depend on the group, so they can change although the list is the same. If
            // Make is set as well, Fill still runs first and the table is made only once.
            if (list && Menu_List_Apply(list, Table_Row_State, W.group)) W.flags |= Bit_Fill;
            W.flags &= ~Bit_Changed;
        } else if (W.flags & Bit_Fill) {
            W.listText = Fill_Row_List(W.list, W.tableList, &W.listIndex, W.listText, "keine Tabelle");
            W.flags = (W.flags & ~Bit_Fill) | Bit_Make;
        } else if (W.flags & Bit_Make) {
            Make_Table();
        } else if (W.flags & Bit_Redraw) {
            redrawOLITable(W.table, getOLITableFlags(W.table));
            W.flags &= ~Bit_Redraw;
        } else {
            Wait_For_Event();
        }
        if (Table_Window_Pass_Hook) Table_Window_Pass_Hook();
        // Leaves with the flags still set, so they remain visible after the window has ended.
        if (Viewer_Frame.restartFlags) break;
    }

    Draw_Busy_Wheel_Pressed(0);
    setTreeViewActivity(W.tree, 0);
    setTreeViewSelection(W.tree, nullptr);
    // Must run while W.table exists, because the position is read from the control.
    Save_State();
    deactivateOLITable(W.table);
    deactivateSearchButtons(search_bar);
    delete[] W.listText;
    W.listText = nullptr;
    Undefine_Prop_Sheet();
    pxFlsh();
    deleteOLIListTable(W.table);
    W.table = nullptr;
    // The window's object goes on as the current object: a wrapped element itself, since its
    // one-member group goes with the window.
    Viewer_Frame.currentGroup = W.second && !Group_Of(W.second) ? W.second : W.group;
    // Only after the current object has been chosen, since that choice may still refer to W.group.
    Table_Window_Drop_Wrapping();
    // Lets Current_Table_Group fall back to the current object. W.props and W.row keep their last
    // values until the next opening.
    W.group = nullptr;
}
