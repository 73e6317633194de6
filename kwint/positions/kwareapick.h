// Area selection, picking and drawing: the selection operations of menus, model tree and named
// lists, the position items of the model tree (by ascending number), the pick callback and pick
// boxes, the fills and patterns of the plane view, the labels, the axes symbol and the mesh
// raster of a position.
// State: the tree view and folder of the position items (for their rebuild), the colours.
// Called by the main menu, the redraws, the model tree and the display settings.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Model_Area;
struct TreeView;
struct TreeViewItem;

// ---- Selection ----
// Every selected area leaves the selection; the menu state follows, the plane view is redrawn.
void Deselect_All_Areas(void);
int Is_Area_Selected(const Model_Area* area);
void Toggle_Area_Selection(Model_Area* area);
// Selected areas of kind 1 positions, 2 openings, 3 reinforcements, 4 load areas.
int Count_Selected_Areas_Of_Kind(int kind);
// On entering the plane view: every selected area but the positions deselected.
void Deselect_Non_Positions(void);
// Deletes every selected area of the current load-case layer; with redraw the menu and view.
void Delete_Selected_Areas(int redraw);
// Every visible, unselected position (in the plane view of the active plane) selected.
void Select_All_Positions(void);

// ---- Model tree ----
// One item "%d: %s" per visible position below the parent, in ascending number (in the plane
// view only those of the active plane).
void Add_Position_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent);
// The items removed and made again under the remembered tree and parent.
void Rebuild_Position_Tree_Items(void);

// ---- Picking ----
// The areas' own point-in-area test at a pixel: 1 when an area took the click.
int Pick_Area_At(int x, int y);
// Pick callback of the areas: action 1 a click at a pixel, 3 a deselection.
int Handle_Area_Pick(void* area, int action, int x, int y);
// With all: the pick box of every area anew (in the plane view those of the active plane).
void Register_Area_Pick_Boxes(int all);

// ---- Drawing ----
// The plane view's fills (oldest area first), or with labels_only the labels.
void Draw_Plane_Areas(int labels_only);
// In the plane view: the boundary lines of the selected areas highlighted.
void Highlight_Selected_Area_Lines(void);
void Draw_Area_Label(Model_Area* area);
// The label of the area in the label mode (1 number, 2 number and name, 3 thickness, 5
// bedding, 6 name; the first three of positions only); empty for none.
std::string Get_Area_Label_Text(const Model_Area* area, int mode);
// The local x and y axes of the position's plane as an arrow outline about the pixel; nothing
// when the plane is seen nearly edge-on.
void Draw_Area_Axes_Symbol(int x, int y, Model_Area* area);
// The mesh raster of the position over its pixel polygon: two families of lines across each
// other, spacing element size x density factor (at least 2 pixels), turned by the mesh
// direction.
void Draw_Position_Mesh_Raster(Model_Area* position, int n, const int* px, const int* py);
// The abscissae a where the polygon's edges cross b = value strictly, ascending (the value
// nudged up by 0.00001 while their number is odd).
int Scanline_Intersections(const double* a, const double* b, int n, double value,
                           std::vector<double>& out);
// Straight edges (x1, y1) - (x2, y2) of a position's outline and its openings.
struct Grid_Edge {
    double x1, y1, x2, y2;
};
// The crossings of y = value (x = value) with the edges, strict straddle, the value nudged up by
// 0.00001 while their number is odd, sorted ascending into scratch and joined in pairs: each
// pair one hatch line of the position, the first its first line. Answers the lines made.
int Add_Horizontal_Grid_Items(const Grid_Edge* edges, int n, double value,
                              std::vector<double>& scratch, Model_Area* position);
int Add_Vertical_Grid_Items(const Grid_Edge* edges, int n, double value,
                            std::vector<double>& scratch, Model_Area* position);
// The raster spacing in pixels of an element size (m), a density factor and a scale (px/m).
double Mesh_Raster_Spacing(double element_size, double factor, double pixels_per_metre);

// ---- Named selection lists ----
// Mode 1 selects, 0 toggles, -1 deselects; members that are no longer areas become none.
void Select_Listed_Positions(int mode, Model_Area** areas, int count);
void Select_Listed_Reinforcements(int mode, Model_Area** areas, int count);
std::vector<Model_Area*> Collect_Selected_Positions(void);
// Count numbers read with "%d", each the position (reinforcement) of that external number or
// none when there is no such area. A file that ends early or holds no number there gives a
// shorter array: the caller reports the list as damaged.
std::vector<Model_Area*> Read_Listed_Positions(std::FILE* file, int count);
std::vector<Model_Area*> Read_Listed_Reinforcements(std::FILE* file, int count);
// " %d" with each member's external number, 0 for a member that is no longer an area; a line
// feed after the members 20, 40, ... (counted from 0) and one at the end.
void Write_Listed_Areas(std::FILE* file, Model_Area* const* areas, int count);
std::vector<Model_Area*> Collect_Selected_Reinforcements(void);
