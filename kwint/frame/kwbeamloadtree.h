// Beam loads in the model tree: under the folders "Stablasten" ("Linienlasten" in the shell
// class), "Temperaturlasten" and "Eigengewichtslasten" one item per shown record of the current
// load case that has pictures, temperature or self weight; the click on an item toggles the
// record's selection, the opening runs its editor under an undo step; the folders select and
// deselect their whole family.
// State: per family the item type, tree view and parent of the last build. Called by the model
// tree and the line-load module's tree rebuild.
#pragma once

struct TreeView;
struct TreeViewItem;

// The family's items of every shown record (item type, tree view and parent remembered for the
// rebuild); a null tree forgets the items, which went with the tree.
void Build_Load_Pictures_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent);
void Build_Temperature_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent);
void Build_Self_Weight_Tree_Item(int item_type, TreeView* tree, TreeViewItem* parent);
// The family's items removed and built again from the remembered arguments.
void Rebuild_Load_Picture_Tree_Items(void);
void Rebuild_Temperature_Tree_Items(void);
void Rebuild_Self_Weight_Tree_Items(void);
// An item's event on its record: 0 toggles the selection (and the clicked item's mark), any
// other value opens the record's editor.
void Edit_Beam_Load_Images(void* record, int event);
void Edit_Temperature_Tree_Item(void* record, int event);
void Edit_Self_Weight_Tree_Item(void* record, int event);
// The folders: every shown record of the current load case of the family selected (the
// pictures' folder takes records without pictures too), or the family deselected.
void Select_All_Beam_Load_Groups(void);
void Select_All_Beam_Temperatures(void);
void Select_All_Beam_Self_Weights(void);
void Deselect_All_Beam_Load_Groups(void);
void Deselect_All_Beam_Temperatures(void);
void Deselect_All_Beam_Self_Weights(void);
