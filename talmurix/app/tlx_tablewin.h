// The table window's lasting state: the window state line and the object choice of its tree
// (a group is shown as it is, any other object through a one-member group that the window
// owns; a world has no second object).
// State: the window state, the wrapping group, the current table properties (for the run).
// Called by the main loop's table window, the view descriptions and the property updates.
#pragma once

#include <cstdio>

#include "talmurix/app/tlx_winstate.h"

class Geometric;
class GeoGroup;

// The window state line: written with "%d %d %d %d %d\n", read with "%d%d%d%d%d".
bool Write_Table_Window_State(std::FILE* file);
bool Read_Table_Window_State(std::FILE* file);
Window_State& Table_Window_State();

// The group whose tables are shown for a tree element's object, and its second object: a
// group stays itself (second object: the group, none for a world); any other object gets a new
// one-member group (the previous wrapping group is deleted first) and is the second object.
// None: no group, no second object.
GeoGroup* Table_Window_Group_For(Geometric* object, Geometric** second);
// The wrapping group is deleted (the window ends).
void Table_Window_Drop_Wrapping();

struct TreeSelection;
struct TableProps;
struct ViewSelectionList;
struct ViewSelectionListRow;
struct OLITable;

// The table of a row for the table properties' object, read back from its work file, and the
// number of the row's values the properties find for a group; installed by the presentation
// (none: no table, and every row counts no values).
struct Table_Window_Builders {
    OLITable* (*readTable)(TableProps* props, ViewSelectionListRow* row);
    int32_t (*countValues)(TableProps* props, ViewSelectionListRow* row, GeoGroup* group);
};
void Set_Table_Window_Builders(const Table_Window_Builders* builders);

// The window over the "Objekte" tree selection with the current object as start object; then
// the window's object becomes the current object.
void Open_Table_Window();
// The window: T gives the tree (view), S the root group, the member group and the change
// counter. Returns when it ends; at once when T or S is missing or T has no tree view. A window
// whose controls cannot be made tells the user and sets the window kind 0.
void Run_Table_Window(TreeSelection* T, TreeSelection* S, Geometric* start);

// Menu commands of the window.
void Table_Window_Properties();
// The table window's object tree ("Objekte") in its sheet, without an event test; after a change
// the current table properties follow the tree's group and its selection.
void Table_Tree_Command();
void Table_Window_Print();
void Table_Window_View();
// 1 when the shown table went to the viewer (to viewer) or printer, else 0.
int Table_Window_Print_Or_View(int toViewer);
void Table_Window_To_Print_Selection();
void Table_Window_Help();
void Table_Window_End();
// 1 shown, -1 shown grey: the table properties count values of the row for the group.
int32_t Table_Row_State(ViewSelectionListRow* row, void* group);

// The current table properties: those of the row the window made its table of last (kept for
// the run; none before the first table). The group whose tables are current: the window's
// selected group while it runs, else the current object when it is a group; and that group's
// table list under the current layer (none without a group).
extern TableProps* Current_Table_Props;
GeoGroup* Current_Table_Group();
ViewSelectionList* Current_Table_List();

// What the window shows (tests and the print selection): its selected group, the table list,
// the table list's text ("keine Tabelle" for none), the shown table's rows and view position.
GeoGroup* Table_Window_Selected_Group();
ViewSelectionList* Table_Window_List();
struct OLIListTable;
OLIListTable* Table_Window_Control();
// The string-list handle of the table list (0 outside the window).
int Table_Window_Table_List();
// Called at every pass of the window's loop, after the first pending job or the event (tests).
extern void (*Table_Window_Pass_Hook)();
