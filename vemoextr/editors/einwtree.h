// The actions editor's tree: the tree view of the main sheet built from the editor lists
// (root "Gesamte Belastung", actions with their folders and load cases, the imperfections and
// the load cases without action under their group items), the items' data records, the ten
// item pictures and the editor's colour sets. State: the tree view and the items' records
// (file-level). Called by the main sheet, the load schemes, deleting and renumbering.
#pragma once

#include "vemoextr/editors/einwedit.h"
#include "vemogrft/treeview.h"

// Item kinds (image index and dispatch).
enum {
    EINW_ITEM_ACTION = 0,
    EINW_ITEM_LASTFALL = 1,
    EINW_ITEM_IMPERFEKTION = 2,
    EINW_ITEM_ROOT = 3,
    EINW_ITEM_LOOSE_LASTFALL = 4,
    EINW_ITEM_FOLDER = 5,
    EINW_ITEM_IMPERFECTIONS = 7,
    EINW_ITEM_WITHOUT_ACTION = 8,
    EINW_ITEM_HOST_LASTFALL = 9,
    EINW_ITEM_KINDS = 10
};

// The tree view (none before the first build or when it could not be made).
TreeView* Einw_Tree_View(void);
// Builds the tree from the lists: with recreate a new view and root, else below the existing
// root (cleared before with Einw_Clear_Tree). Selects and shows the item of the selected
// identifiers; the identifiers of what was not found become none.
void Einw_Build_Tree(int recreate);
// Adds the folder, then its sub-folders with theirs, then its load cases, below parent.
void Einw_Tree_Add_Folder(TreeView* tree, TreeViewItem* parent, EditorLastfallordner* folder);
// Clears the selection and removes every item below the root; redraws when asked.
void Einw_Clear_Tree(int redraw);
// The ten pictures, image k for item kind k.
const TreeViewImage* const* Einw_Tree_Pictures(void);
// The item data of a tree item, none for none.
TreeViewData* Einw_Item_Data(TreeViewItem* item);
// The root item, none without a tree.
TreeViewItem* Einw_Tree_Root(void);
// Forgets the tree view (deleting it); the lists keep their records.
void Einw_Delete_Tree(void);

// Colour sets of the editor (colour index arrays, -1 marking an empty place), initialised on
// first use: 't' tree, 'A' .. 'H', 's' sheet. Entry i of a set, -1 outside it.
int Einw_Colour(char set, int i);

// Helpers both editors' main sheets use on their tree: the row above (direction -1) or below
// (+1) the selection selected, shown and its page drawn by show; and the tree window moved by
// the sheet's displacement since it was last placed (shown_dx, shown_dy follow).
void Editor_Tree_Step(TreeView* tree, int direction, void (*show)(TreeViewItem* item));
void Editor_Tree_Follow_Move(TreeView* tree, int* shown_dx, int* shown_dy);
