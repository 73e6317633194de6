// Named selection lists ("Auswahllisten"): the current selection kept under a name, applied from
// the model tree (select, toggle or deselect its objects), reordered, renamed and deleted, and
// stored in the model file section SELLECTIONLISTS.
// State: the lists (doubly linked, in creation order), the click settings, the remembered tree
// arguments. Called by the main menu (button 70), the model tree and the model-file writer.
#pragma once

#include <cstdio>

struct TreeView;
struct TreeViewItem;

// Object kinds of a list, in the order of the counts, arrays and file: 1 lines, 2 points,
// 3 positions, 4 reinforcements, 5 area loads, 6 line loads, 7 point loads, 8 support
// displacements, 9 frame beam loads, 10 imperfections, 11 reserved (its count kept as read).
enum { Selection_Kinds = 11 };

struct Selection_List {
    int mark;                     // 1 while switched on by "listenweise" clicks
    int counts[Selection_Kinds];  // entries per kind
    char name[42];                // up to 41 characters
    void** entries[Selection_Kinds]; // per kind the objects (null entries: gone); none for 0
    // Per kind whose objects have no member services here: the references read, written back
    // as they stood (none otherwise).
    int* kept[Selection_Kinds];
    TreeViewItem* tree_item;
    Selection_List* prev;
    Selection_List* next;
};

// A list with mark 0, no entries and the name "neue Auswahlliste", appended; none when memory
// is short.
Selection_List* New_Selection_List(void);
// Its tree item removed, its arrays freed, unlinked and freed.
void Free_Selection_List(Selection_List* list);
void Free_All_Selection_Lists(void);
Selection_List* First_Selection_List(void);
int Selection_List_Count(void);

// Click settings: mode 1 always select, 2 toggle (default), 3 always deselect; unit for mode 2:
// 1 "listenweise" (default), 2 "objektweise".
void Set_Selection_List_Click(int mode, int unit);
int Selection_List_Click_Mode(void);
int Selection_List_Click_Unit(void);

// The sheet "Auswahlliste erzeugen".
void Create_Selection_List(void);
// A new list of the given name holding the current selection of every kind; the tree branch
// rebuilt. Answers the list (none when memory is short).
Selection_List* Store_Selection_As_List(const char* name);

// A new list of the name (cut to 41 characters, trimmed) whose only members are the selected
// lines (lines 1) or the selected positions (lines 0); the tree branch rebuilt.
Selection_List* Create_Selection_List_From_Selection(const char* name, int lines);

// One tree item per list under the parent; the arguments are remembered for the rebuild. A null
// tree forgets the items (the tree goes with them).
void Add_Selection_Lists_To_Tree(int kind, TreeView* tree, TreeViewItem* parent);
void Rebuild_Selection_List_Tree(void);

// The sheet "Eigenschaften der Auswahllisten".
void Edit_Selection_List_Props(void);
// The sheet "Auswahllisten bearbeiten" with the list current.
void Edit_Selection_Lists(void* list);
// The list current after the delete link of the current list: the next, or for the last the
// previous one (none when it was the only list). Frees the list.
Selection_List* Delete_Current_Selection_List(Selection_List* list);

// A click on the list's tree item: its objects selected, deselected or toggled as the click
// settings say; then the view and the menu state.
void Apply_Selection_List(void* list);

// The sort buttons: 1 to the top, 2 up by n, 3 up by one, 4 down by one, 5 down by n, 6 to the
// end, n = min(number of lists / 3, 6); nothing with at most one list.
void Move_Selection_List(int code, Selection_List* list);

// The model-file section; the reader leaves the lists as they are without its keyword line.
int Write_SellectionLists(FILE* file);
void Read_SellectionLists(FILE* file);
