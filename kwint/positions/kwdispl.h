// Support displacements: their list. State: the list with its count and the number of
// selected records. Called by the main menu's selection state.
#pragma once

#include <cstdio>

// Number of selected support displacements.
int Count_Selected_Displacements(void);
// The support-displacement records of one load case in LASTEINGABE.
void Write_Displacement_Input(FILE* file, int loadcase_id);

struct TreeView;
struct TreeViewItem;

// Queues the support displacements of the current load case for the redraw pass.
void Queue_Draw_Support_Displacements(int mode);

// One tree item per support displacement of the current load case (old ones removed first).
void Format_Displacement_Text(int kind, TreeView* tree, TreeViewItem* folder);

// The click on a displacement's item: selection toggled; alternative: its own editing.
void Edit_Displacement_Image(void* displacement, int alternative);

// Every support displacement selected.
void Select_All_Support_Displacements(void);

// Deletes the support displacements whose load case no longer exists.
void Drop_Orphan_Displacements(void);
struct Model_Point;
// Support displacements of the point over all load cases.
int Count_Displacements_Of_Point(const Model_Point* point);
// Every support displacement of the point deleted.
void Delete_Displacements_Of_Point(Model_Point* point);
// The position (from 0) of a displacement in the list, -1 when it is not there; the
// displacement at a position, none outside the list.
int Get_Displacement_Index(const void* displacement);
void* Get_Displacement_By_Index(int index);
