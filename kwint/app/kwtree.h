// The model tree beside the drawing area: planes, system objects, the loads of the current load
// case and the selection lists, each object an item with a check box that follows its selection;
// its folders per problem class, the icons of the 49 tree kinds, the check events turned into
// selections, plane switches and sheets, and the rebuild of the object items after a change.
// State: the tree view, its folder items, the icons and image table, the panel rectangle and what
// the object items were built from. Called by the main menu, the draw queue's flush and the
// object lists' selection routines.
#pragma once

#include "vemogrft/treeview.h"

// One tree item's record: the tree library reads the first part (label, state flags, owner, kind
// as the image index); the kind and the owner again for this module.
struct Tree_Item_Data {
    TreeViewData view; // text, flags, record (the owner), kind, user
    int kind;
    void* owner;
};

// State flags of an item.
enum {
    Tree_Checked = 0x1,
    Tree_Open = 0x2,
    Tree_Not_Applicable = 0x8,
    Tree_Leaf = 0x10, // an object item: never opened or closed
    Tree_Owned = 0x8000 // label and record released with the item
};

// Tree kinds that this module refers to by name (0 .. 48 in all; 24 .. 48 lines by line kind).
enum {
    Tree_Root = 0, Tree_System = 1, Tree_Loadcase = 2, Tree_Planes = 3, Tree_Points = 4,
    Tree_Lines = 5, Tree_Areas = 6, Tree_Point = 7, Tree_Line = 8, Tree_Area = 9,
    Tree_Selection_Lists = 10, Tree_Selection_List = 11, Tree_Area_Loads = 12, Tree_Area_Load = 13,
    Tree_Line_Loads = 14, Tree_Line_Load = 15, Tree_Point_Loads = 16, Tree_Point_Load = 17,
    Tree_Displacements = 18, Tree_Displacement = 19, Tree_Temperatures = 20,
    Tree_Temperature = 21, Tree_Self_Weights = 22, Tree_Self_Weight = 23, Tree_Line_Kinds = 24,
    Tree_Kind_Count = 49
};

// The record of an item (none when memory is exhausted); the label is copied.
Tree_Item_Data* Make_Tree_Item_Data(const char* label, int flags, int kind, void* owner);
// An owned object item (released with it) below the parent: state 16, or 17 with the selection
// mark when checked (its check box ticked); its image is that of its kind. None when it could
// not be made.
TreeViewItem* Add_Owned_Tree_Item(TreeView* tree, TreeViewItem* parent, const char* label,
                                  int checked, int kind, void* owner);
// The tree view with its folders for the problem class; once, when the main sheet is made.
void Build_Model_Tree(void);
// The panel the tree stands in (the window layout's), before Activate_Model_Tree.
void Set_Model_Tree_Panel(int left, int top, int right, int bottom);
void Activate_Model_Tree(void);
void Resize_Model_Tree(void);
void Deactivate_Model_Tree(void);
// Codes of 78 and above (clicks in the tree's area) go to the tree.
void Forward_Tree_Event(int code);
void Set_Tree_Item_Flag(TreeViewItem* item, int on);
// Removes the item (with its children) from the view and releases its record when the item owns
// it; answers 0, leaving the item alone, when it is none or not the view's.
int Remove_Tree_Item(TreeView* view, TreeViewItem* item);
// Remove_Tree_Item on the model tree.
int Remove_Model_Tree_Item(TreeViewItem* item);
void Refresh_Model_Tree(void);
// The check boxes follow the selection: a point's, line's or position's box its object's
// selection, an object folder's box whether every object it lists is ticked (so that a click on
// a ticked folder deselects them all); the tree is redrawn when a box changed. Run after every
// change of the selection (the menu state's update) and every rebuild of the items.
void Show_Selection_In_Tree(void);
// The object items made anew, when a list, the view mode or the load case changed since.
void Rebuild_Tree_Object_Items(void);
// An object list added, removed or renamed members: the next rebuild makes its items anew.
void Model_Tree_Changed(void);
void Update_Tree_Folder_States(void);
void Set_Tree_Kind_Images(int kind, int image1, int image2, int image3, int image4);
void Set_Tree_Kind_Icon(int kind, const TreeViewImage* icon);
// The icon the tree shows for the kind's items (kind 0's for an unknown kind).
const TreeViewImage* Get_Tree_Kind_Icon(int kind);
const TreeViewImage* Get_Point_Load_Icon(void);
const TreeViewImage* Get_Line_Load_Icon(void);
// A press on an item: its record and the event flags (bit 0 a click, 0x4000 the alternative
// click). Answers -5 when the event was taken, 0 for the default handling.
int Handle_Tree_Check(TreeViewItem* item, int flags);

// The tree view (none before the build or when it could not be made) and the folder of a folder
// kind (3 Ebenen, 1 System, 4, 5, 6, 2, 12, 14, 16, 18, 20, 22, 10; none for a folder the
// problem class has not).
TreeView* Model_Tree(void);
TreeViewItem* Model_Tree_Folder(int kind);
// The view state (TREEVIEW_IMAGE_SELECTED, TREEVIEW_IMAGE_INACTIVE) in which the model view
// draws its tree images (Draw_TreeViewImage_); 0 at the start.
int Tree_Image_Parameter(void);
void Set_Tree_Image_Parameter(int view);
// Number of object-item rebuilds run (tests: a rebuild that found nothing changed is not one).
int Model_Tree_Rebuild_Count(void);
