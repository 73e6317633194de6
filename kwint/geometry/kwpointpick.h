// Display, picking and selection of points: the point marker with its support frame and label,
// the 3D queue and the plane pixels, pick boxes and the pick callback, the look-ups of a point
// at a pixel, the visibility states, the selection operations of menus, model tree and selection
// lists, the tree items, the text list of a selection list's points and two short animations.
// State: the tree view and folder of the point items (for their rebuild).
// Called by the main menu, the redraws, the model tree, the line drawing and the mouse tools.
#pragma once

#include <vector>

struct Model_Point;
struct TreeView;
struct TreeViewItem;

// ---- Drawing ----
// Draw_Point for every point.
void Draw_All_Points(int mode);
// Draw_Point (mode 0) for every point of the active plane.
void Draw_Plane_Points(void);
// In plane editing: the pixels of the active plane's points, with 1 also their pick boxes.
void Update_Plane_Point_Pixels(int with_pick_boxes);
// Marker, support frame, marks and label of one point; mode 3 only the marker's outline in black
// (rubber band while points move), other modes the whole point.
void Draw_Point(Model_Point* point, int mode);
// The marker alone of a point that Draw_Point draws, in the colours of its state (the ends of a
// line drawn over them).
void Draw_Point_Marker(const Model_Point* point);
// The 7 x 7 point marker in its unselected colours centred on the pixel (ends of lines, arcs).
void Draw_Point_Symbol(int x, int y);
// The fix-star circles of a fixed point in plane editing with the mesh marks shown.
void Draw_Fix_Star(Model_Point* point);

// ---- Picking ----
// The pick box of the point at its pixel (the old one removed first).
void Register_Point_Pick_Box(Model_Point* point);
// The pick callback of points: event 1 a click, 2 a toggle in a rubber band, 3 a deselection.
int Handle_Point_Pick(void* point, int event, int x, int y);
// First point of the current layer or the system layer (in plane editing: of the active plane)
// whose pixel lies at most 4 pixels away in x and in y; none otherwise.
Model_Point* Find_Point_Near_Pixel(int px, int py);
// In plane editing: non-zero when a visible point of the active plane lies less than 5 pixels
// away in x and y, with its plane coordinates and external number.
int Find_Point_At_Pixel(int px, int py, double* x, double* y, int* number);
// Picking of points on or off.
void Enable_Point_Picking(int on);

// ---- Visibility ----
int Is_Point_Visible(const Model_Point* point);
void Set_Point_Visible(Model_Point* point);
// Rule 5 steps back, 6 forward, 1 .. 4 push a state and set the free points' visibility: 1 the
// selected ones, 2 the visible unselected ones, 3 the invisible ones, 4 all.
void Update_Points_Visibility(int rule);

// ---- Selection ----
void Select_Point(Model_Point* point);
// Every visible, unselected point of the current or the system layer (in plane editing of the
// active plane) selected with its tree item; then the menu and the view.
void Select_All_Points(void);
// Entries of a selection list: mode 0 toggles, 1 selects, -1 deselects; an entry that is no
// longer a point becomes null.
void Apply_Selection_To_Points(int mode, Model_Point** points, int n);
// The selected points in selection order (empty when none).
std::vector<Model_Point*> Get_Selected_Points_Array(void);
Model_Point* Get_Nth_Selected_Point(int n);
// External number of the first selected point, 0 for none.
int Get_First_Selected_Point_Number(void);
// Extent of the view coordinates of the selected points; 0 when none is selected.
int Get_Selected_Points_Extent(double* x_min, double* y_min, double* x_max, double* y_max);
// Every selected point leaves the selection; the view and the menu state follow.
void Deselect_All_Points(void);
// The click on a point's tree item: with open_sheet the point's sheet, else its selection
// toggled (with the flash of the display settings).
void Toggle_Point_Selection(Model_Point* point, int open_sheet);
// The tree's call for a point item.
void Tree_Point_Action(void* point, int alternative);
// The points of a selection list as text in the view area from y on (y advanced): the heading
// "%d Punkte:" and the sorted numbers in lines up to 335 pixels wide. Entries that are no
// longer points become null.
void List_Selected_Points(int view_area, int* y, int colour, Model_Point** points, int n);

// ---- Model tree ----
// One item "%d: %s" per listed point below the parent (kind, checked when selected).
void Add_Points_To_Model_Tree(int kind, TreeView* tree, TreeViewItem* parent);
// The items removed and made again under the remembered tree and parent.
void Rebuild_Points_Model_Tree(void);

// ---- Animations ----
// Mode 1 shrinking circles about the point, mode 2 the enlarged marker beside it.
void Flash_Point(Model_Point* point, int mode);

// ---- Redraw filter ----
// While a modelling tool previews its result: 0 every point drawn, 1 only the unmarked ones,
// 2 only the marked ones.
void Set_Point_Redraw_Filter(int filter);
int Point_Redraw_Filter(void);
