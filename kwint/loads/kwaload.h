// Area loads: their list. State: the list with its counters and the number of selected area
// loads. Called by the start-up (once) and the main menu's selection state.
#pragma once

#include <cstdio>

// Once per run: symbol colours, empty list and counters, the pick kind registered.
void Init_Area_Load_Module(void);
// Number of selected area loads.
int Count_Selected_Area_Loads(void);
// The area-load records of one load case (by its key) in LASTEINGABE.
void Write_Area_Load_Input(FILE* file, int key);

struct TreeView;
struct TreeViewItem;

// Queues the area loads of the current load case for the redraw pass.
void Queue_Draw_Area_Loads(int mode);

// One tree item per area load of the current load case (old ones removed first).
void Format_Area_Load_Text(int kind, TreeView* tree, TreeViewItem* folder);

// The click on an area load's item: selection toggled; alternative: its own editing.
void Edit_Area_Load_Image(void* load, int alternative);

// Every area load of the current load case selected.
void Select_All_Area_Loads(void);

// Deletes every area load whose load case no longer exists.
void Remove_Orphan_Area_Loads(void);
// Point renumbering: the support points of area loads (old becomes -new; finish: all positive).
void Renumber_Area_Load_Points(int old_number, int new_number, int finish);
// Area loads given by points: every reference to the old point number becomes the new one.
void Replace_Area_Load_Point(int new_number, int old_number);
// The data-state check of the area loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Area_Loads(int view_area, int* y);
