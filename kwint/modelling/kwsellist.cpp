#include "kwint/modelling/kwsellist.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Create_Selection_List(void) {}
void Fill_Selection_List_Tree_Items(int, TreeView*, TreeViewItem*) {}
void Edit_Selection_List_Props(void) {}
void Edit_Selection_Lists(void*) {}
void Apply_Selection_List(void*) {}
