// Point and ring loads: their list. State: the list with its counters and the number of
// selected point-load entries. Called by the start-up (once) and the main menu.
#pragma once

#include <cstdio>

// Once per run: colour tables, empty list, both counters 0, the pick kinds registered.
void Init_Point_Loads(void);
// Number of selected point-load entries.
int Count_Selected_Point_Loads(void);
// The point-load records of one load case (by its key) in LASTEINGABE.
void Write_Point_Load_Input(FILE* file, int key);

struct TreeView;
struct TreeViewItem;

// Queues the point loads of the current load case for the redraw pass.
void Queue_Draw_Point_Loads(int mode);

// One tree item per point load of the current load case (old ones removed first).
void Print_Point_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a point load's item: selection toggled; alternative: its own editing.
void Edit_Point_Load_Image(void* load, int alternative);

// Every point load of the current load case selected.
void Select_All_Point_Loads(void);

// Deletes every point load whose load case no longer exists.
void Purge_Point_Loads(void);
struct Model_Point;
// Point loads on the point over all load cases.
int Count_Point_Loads_Of_Point(const Model_Point* point);
// Every point load on the point deleted.
void Delete_Point_Loads_Of_Point(Model_Point* point);
// A point load of the load case on the point with the three values; nothing when every value
// is at most 0.001 in magnitude.
void Create_Imported_Point_Load(Model_Point* point, int loadcase, double v1, double v2, double v3);
// The point loads of the merged point moved to the kept point, loads of one load case added up.
void Merge_Point_Loads_Of_Points(Model_Point* kept, Model_Point* merged);
// The data-state check of the point loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Point_Loads(int view_area, int* y);
