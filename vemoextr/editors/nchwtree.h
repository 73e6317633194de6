// The verification editor's tree: the tree view of its main sheet built from the verification
// list (root "Nachweise", each verification with its extremisation rules, load collectives
// and generation rules), the items' data records, the four item pictures and the selection
// memory the pages set and the tree reselects by. State: the tree view, the items' records and
// the remembered numbers (file-level). Called by the verification editor's main sheet.
#pragma once

#include "vemoextr/editors/nchwedit.h"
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
// The four item pictures, each drawn in the characteristic colour of its colour set.
const TreeViewImage* const* Nchw_Tree_Pictures(void);

// Colour sets of the editor's pictures: screen colour indices filled once, on first use, from
// fixed RGB triples (-1 the transparent entry): the four tree pictures, then the ticked and
// unticked box, the symbol for unfavourable and for favourable of the selection list.
enum {
    NCHW_COLOURS_NACHWEIS, NCHW_COLOURS_EXTR, NCHW_COLOURS_LKOM, NCHW_COLOURS_RULE, NCHW_COLOURS_TICKED,
    NCHW_COLOURS_UNTICKED, NCHW_COLOURS_UNFAVOURABLE, NCHW_COLOURS_FAVOURABLE, NCHW_COLOUR_SETS
};
// Entry i of a set (filling it first when not yet filled); -1 outside the set.
int Nchw_Colour(int set, int i);
int Nchw_Colour_Count(int set);
// 1 once the set is filled (tests).
int Nchw_Colours_Filled(int set);
// The tree's colour table: the four picture sets, filled on first use.
const int* const* Nchw_Tree_Colours(void);
// The tree anew below the existing root and redrawn.
void Nchw_Rebuild_Tree(void);
