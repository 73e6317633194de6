// Support displacements in the views: the symbol with its value labels at each displaced point
// of the current load case (3D draw queue and plane view), its pick box and pick callback, the
// two editing sheets, the commands on one point and on the selected points, the selection
// services of the menus and the saved selection lists, and the model-tree items.
// State: the pick kind, the places of the two sheets, the tree and folder of the items, the
// pending partial redraw of toggles in a rubber band. Called by the start-up, the redraws, the
// pick handling, the point sheets, the main menu and the model tree.
#pragma once

#include <vector>

struct Model_Point;
struct Support_Displacement;
struct TreeView;
struct TreeViewItem;

// Once per run: empty list, both counts 0, the pick kind registered.
void Init_Support_Displacements(void);
int Displacement_Pick_Kind(void);

// ---- Drawing and picking ----
// The symbol's screen box: (pixel_x - 3, pixel_y - 5) .. (pixel_x + 31, pixel_y + 23).
void Get_Displacement_Symbol_Box(const Support_Displacement* d, int* x0, int* y0, int* x1,
                                 int* y1);
// The old pick object removed and the symbol box registered.
void Register_Displacement_Pick_Box(Support_Displacement* d);
// The symbol (selected look when selected) and, with the values shown, one label per non-zero
// value 9 pixels apart; only for a record of the current load case at a visible point while
// support displacements are shown.
void Draw_Displacement_Symbol(Support_Displacement* d);
// The 3D view's redraw (view mode 0, flag set): every record of the current load case at a shown
// point queued with its pick box; the others lose theirs.
void Queue_Draw_Support_Displacements(int flag);
// The plane view's redraw: the records at points of the active plane drawn with their boxes.
void Draw_Plane_Support_Displacements(void);
// The pick callback: action 1 a click (a double click opens the sheet), 2 a toggle among
// several picked objects, 3 a deselection. 0 while loads or displacements are hidden.
int Pick_Displacement(void* displacement, int action, int x, int y);

// ---- Sheets and commands ----
// The sheet of one record: 1 confirmed (values written), 0 cancelled. The folded plate edits all
// six values, the other classes the three of their class (Edit_Displacement_By_Class).
int Edit_Support_Displacement(Support_Displacement* d);
int Edit_Displacement_By_Class(Support_Displacement* d);
// The point sheet's command: the record of the current load case at the point edited (made when
// missing); confirmed, records left at zero are removed; cancelled, nothing stays.
void Edit_Displacement_Of_Point(Model_Point* point);
// The point's record of the current load case selected (made when missing).
void Select_Point_Displacement(Model_Point* point);
// The first selected record edited and its load case and values copied to the other selected
// ones; records at zero removed, all deselected.
void Unify_Displacements(void);

// ---- Selection ----
// A saved selection list: mode 0 toggles, 1 selects, -1 deselects the listed records of the
// current load case at visible points (in plane mode of the active plane); entries that are no
// support displacements become null. Nothing while loads or displacements are hidden.
void Apply_Selection_To_Displacements(int mode, void** objects, int count);
// The selected records in selection order.
std::vector<Support_Displacement*> Get_Selected_Displacements(void);
// Every unselected record of the current load case at a visible point (outside the 3D view of
// the active plane) selected with its tree item; the menu and the view follow.
void Select_All_Displacements(void);
// Every selected record leaves the selection; what they covered is drawn again.
void Deselect_All_Support_Displacements(void);
// Every selected record deleted; with redraw the menu and the view follow.
void Delete_Selected_Displacements(int redraw);

// ---- Model tree ----
// One item per listed record of the current load case under the folder (old ones removed).
void Format_Displacement_Text(int kind, TreeView* tree, TreeViewItem* folder);
// The items removed and made again under the remembered folder.
void Rebuild_Displacement_Tree_Items(void);
// The click on a record's item: its selection toggled; with open its sheet.
void Edit_Displacement_Image(void* displacement, int open);
// 1 while the display shows the values of the support displacements.
int Displacement_Values_Shown(void);
