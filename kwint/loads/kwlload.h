// Line loads: their list. State: the list with its counters and the number of selected
// line-load components. Called by the start-up (once) and the main menu's selection state.
#pragma once

#include <cstdio>

// Once per run: symbol colours, empty list and counters, the five pick kinds registered.
void Init_Line_Load_Module(void);
// Number of selected line-load entries.
int Count_Selected_Line_Loads(void);
// The line-load records of one load case (by its key) in LASTEINGABE.
void Write_Line_Load_Input(FILE* file, int key);

struct TreeView;
struct TreeViewItem;

// Queues the line loads of the current load case for the redraw pass.
void Queue_Draw_Line_Loads(int mode);

// One tree item per line load of the current load case (old ones removed first).
void Print_Line_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a line load's item: selection toggled; alternative: its own editing.
void Edit_Line_Load_Image(void* load, int alternative);

// Every line load of the current load case selected.
void Select_All_Line_Loads(void);

// Deletes every line load whose load case no longer exists.
void Remove_Orphan_Line_Loads(void);

struct Model_Line;
// Number of line loads (all load cases) on the line.
int Count_Line_Loads_Of_Line(const Model_Line* line);
// A line load of the load-case layer on the line with the four ordinates (two components at the
// start, two at the end), when any of them is not 0.
void Add_Line_Load_From_Values(Model_Line* line, int layer, const double values[4]);
// The line's loads shared with the new part that continues it from the split point to its old
// end: each load gets a copy on the part, a varying one the value at the split point
// interpolated by the pieces' lengths as the end value of the line's and the start of the part's.
void Split_Line_Loads(Model_Line* old_line, Model_Line* new_line);
// The line loads of the old line moved to the new one; reversed: start and end values exchanged
// and their signs turned.
void Replace_Line_Of_Line_Loads(Model_Line* old_line, Model_Line* new_line, int reversed);
// The data-state check of the line loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Line_Loads(int view_area, int* y);
