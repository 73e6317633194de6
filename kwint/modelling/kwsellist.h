// Selection lists: a new list from the current selection.
// Called by the main menu (button 70).
#pragma once

// The sheet "Auswahlliste erzeugen".
void Create_Selection_List(void);

struct TreeView;
struct TreeViewItem;

// One tree item per selection list under the folder (the old ones removed first).
void Fill_Selection_List_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder);

// The sheet "Eigenschaften der Auswahllisten".
void Edit_Selection_List_Props(void);

// The sheet "Auswahllisten bearbeiten" for the list.
void Edit_Selection_Lists(void* list);

// The list's objects selected, deselected or toggled as the list properties say.
void Apply_Selection_List(void* list);
