// The verification editor's tree: the tree view of its main sheet built from the verification
// list (root "Nachweise", each verification with its extremisation rules, load collectives
// and generation rules), the items' data records, the four item pictures and the selection
// memory the pages set and the tree reselects by. State: the tree view, the items' records and
// the remembered numbers (file-level). Called by the verification editor's main sheet.
#pragma once

#include "nchwedit.h"
#include "vemogrft/treeview.h"

// Item kinds (image index and dispatch).
enum { NCHW_ITEM_NACHWEIS = 0, NCHW_ITEM_EXTR = 1, NCHW_ITEM_LKOM = 2, NCHW_ITEM_RULE = 3, NCHW_ITEM_KINDS = 4 };

// The numbers of the selected verification, extremisation rule, load collective and
// generation rule (-1 none), kept between runs of the sheet.
int* Nchw_Selected(void);
TreeView* Nchw_Tree_View(void);
// The type filter of the opening (null: every type).
void Nchw_Set_Type_Filter(int (*filter)(int type_id));
int Nchw_Type_Passes(const Nchw_Type* type);
// Builds the tree from the list (with rebuild a new view and root); selects and shows the
// item of the remembered numbers.
void Nchw_Build_Tree(int rebuild);
// Clears the selection and removes every verification's items; redraws when asked.
void Nchw_Clear_Tree_Selection(int redraw);
// Forgets the tree view (deleting it).
void Nchw_Delete_Tree(void);
const TreeViewImage* const* Nchw_Tree_Pictures(void);
// The tree anew below the existing root and redrawn.
void Nchw_Rebuild_Tree(void);
