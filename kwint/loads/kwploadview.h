// Point loads in the view and the model tree: the symbol geometry of the display cache (arrows
// of forces, double arrows of moment vectors, the My arc of the frame and shell classes), the
// queued and the plane-mode drawing with the two built-in icons, the symbol boxes, the pick
// handling of the six component kinds, the print drawing records of the load pictures and the
// model-tree items of the current load case.
// State: the six pick kinds, the colours resolved once, the pending partial redraw of a rubber
// band, the remembered tree parents. Called by the redraws, the pick registry, the model tree
// and the print list's load pictures.
#pragma once

#include <cstdio>

struct Point_Load;
struct Draw_Queue_Node;
struct TreeView;
struct TreeViewItem;

// The six pick kinds (component 0 .. 5) registered once; the kind of a component.
void Register_Point_Load_Pick_Kinds(void);
int Point_Load_Pick_Kind(int component);
// The display cache of the record: model ends, arc, view coordinates, heads and pixels.
void Calc_Point_Load_Geometry(Point_Load* load);
// 3D view: the point loads of the current load case queued and registered (with the flag set).
void Queue_Draw_Point_Loads(int redraw);
// Plane mode: the symbols or icons of the current load case's loads in the active plane.
void Draw_Plane_Point_Loads(void);
// Draws the component (0 .. 5) or, with -1, every component of the record.
void Draw_Point_Load_Symbol(Point_Load* load, int component);
void Queue_Point_Load_Symbols(Point_Load* load);
void Register_Point_Load_Picks(Point_Load* load);
// The pixel box of a present component, grown by 2 pixels; 0 when the component is not present.
int Point_Load_Symbol_Box(const Point_Load* load, int component, int* x1, int* y1, int* x2,
                          int* y2);
// 1 when no partial redraw runs or the component's box meets its region.
int Is_Point_Load_In_Redraw_Region(const Point_Load* load, int component);
// A record about to be freed: its entries of the current draw queue are not run any more.
void Forget_Point_Load_Drawing(Point_Load* load);
// The pick event on a component: 1 handled, 0 not.
int Point_Load_Pick(Point_Load* load, int event, int x, int y, int component);
// The pending partial redraw of a rubber band: its start entry (none when none is due).
Draw_Queue_Node* Point_Load_Redraw_Start(void);
// Print drawing of the load pictures: the records of the load case queued for the current
// print file; one component's drawing records; the extents of the load case's symbols.
void Queue_Print_Point_Load_Symbols(int loadcase);
void Write_Point_Load_Graphic(FILE* file, const Point_Load* load, int component);
void Point_Load_Extents(int loadcase, double* x_min, double* y_min, double* x_max,
                        double* y_max);
// The item text of a record ("... auf Punkt %d: " and the values).
void Point_Load_Tree_Text(const Point_Load* load, char* text, int size);
// Tree items under the kept parent, one per displayed point load of the current load case.
void Add_Point_Load_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent);
void Rebuild_Point_Load_Tree_Items(void);
// The value lines of the plane-mode icon ("P%s=%.2f kN", "M%s=%.2f kNm"); their number.
int Point_Load_Value_Lines(const Point_Load* load, char lines[6][40]);
// Every selected point-load entry leaves the selection.
void Deselect_All_Point_Loads(void);
// The point-load members of a named selection list: mode 1 selects, 0 toggles, -1 deselects
// (per component, in plane mode of the plate classes as a whole); only while loads and point
// loads are shown, for members of the current load case on a visible point (plane mode: in the
// active plane). Members no longer in the list become none. Nothing is drawn here.
void Apply_Selection_List_Point_Loads(int mode, Point_Load** members, int count);
// A new array (delete[] it) of the distinct records with a selected component, in list order,
// at most as many as there are selected entries; none and 0 when nothing is selected.
Point_Load** Collect_Selected_Point_Loads(int* count);
