// Point and ring loads: one record per load picture of a load case on a point (three forces and
// three moments in the global axes or the point's local axes r, s, t), their list, the section
// POINT_LOADS of the model file and the point-load records of the calculation inputs.
// State: the list with its counters and the number of selected point-load entries. Called by the
// start-up (once), the model file, the calculation-input writers, the geometry (delete and merge
// of points) and the load-case import.
#pragma once

#include <cstdio>

struct Model_Point;
struct TreeView;
struct TreeViewItem;
struct Draw_Queue_Node;
struct Selection_Entry;
struct Pick_Object;

struct Point_Load {
    int loadcase = 0;       // the load-case key of the load administration
    int axes = 0;           // 0 global X, Y, Z; 1 the point's local r, s, t
    int present[6] = {};    // component i set: value i is neither +0 nor -0
    int head_shown[6] = {}; // display cache
    double value[6] = {};   // Px, Py, Pz (kN), Mx, My, Mz (kNm); ring loads per metre
    double arrow_from[6][3] = {}, arrow_to[6][3] = {};
    double arc[10][3] = {};
    double view_from[6][3] = {}, view_to[6][3] = {};
    double view_arc[10][3] = {};
    int pix_from[6][2] = {}, pix_to[6][2] = {};
    int pix_arc[10][3] = {};
    TreeViewItem* tree_item = nullptr;
    Model_Point* point = nullptr;
    Draw_Queue_Node* draw_node[6] = {};
    Selection_Entry* selection[6] = {};
    Pick_Object* pick[6] = {};
    Point_Load* prev = nullptr;
    Point_Load* next = nullptr;
};

// ---- The list ----
// Once per run: colour tables, empty list, both counters 0, the pick kinds registered.
void Init_Point_Loads(void);
// A zeroed record of the current load case at the end of the list; memory exhausted ends the
// program.
Point_Load* New_Point_Load(void);
void Free_Point_Load(Point_Load* load);
Point_Load* First_Point_Load(void);
int Count_Point_Loads(void);
// Number of selected point-load entries; the selection operations change it by delta.
int Count_Selected_Point_Loads(void);
void Add_Selected_Point_Load_Entries(int delta);
// The six flags anew from the values.
void Set_Point_Load_Flags(Point_Load* load);
Point_Load* Find_Point_Load(Model_Point* point, int loadcase);
// None when either argument is none; else the first record of both or a new one.
Point_Load* Find_Or_Create_Point_Load(int loadcase, Model_Point* point);
void Delete_All_Point_Loads(void);
// Every point load on the point deleted.
void Delete_Point_Loads_Of_Point(Model_Point* point);
// Deletes every point load whose load case no longer exists.
void Purge_Point_Loads(void);
inline void Delete_Point_Loads_Without_Loadcase(void) {
    Purge_Point_Loads();
}
void Remove_Empty_Point_Loads(void);
// Point loads on the point over all load cases.
int Count_Point_Loads_Of_Point(const Model_Point* point);
int Count_Point_Loads_Of_Loadcase(int loadcase);
// Adds Px and Pz of the load case's records to the sums; answers their number.
int Sum_Point_Loads_Of_Loadcase(int loadcase, double* px, double* pz);
// The largest absolute component of the load case's records, 0 when none.
double Max_Point_Load_Value(int loadcase);
// The point loads of the merged point moved to the kept point, the loads of one load case added
// up in the global axes where their axes differ.
void Merge_Point_Loads_Of_Points(Model_Point* kept, Model_Point* merged);
// The six values in the global axes (a record in r, s, t turned by its point's node system).
void Point_Load_Global_Values(const Point_Load* load, double v[6]);
// Load case, axes, values and flags.
void Copy_Point_Load_Values(const Point_Load* source, Point_Load* target);
// A point load of the load case on the point with the three values (Pz, Mx, My in r, s, t);
// nothing when every value is at most 0.001 in magnitude.
void Create_Imported_Point_Load(Model_Point* point, int loadcase, double v1, double v2, double v3);
// Records of POINT_LOADS the last Read_PLoads dropped because their point does not exist.
int Dropped_Point_Loads(void);

// ---- Files ----
int Write_PLoads(FILE* file);
// 0 when the section is missing.
int Read_PLoads(FILE* file);
// The point-load records of one load case (by its key) in LASTEINGABE, global; no terminator
// (the wheel loads follow and end the list).
void Write_Point_Load_Input(FILE* file, int key);
// The ring loads of the rotational-shell input ("KNOT").
void Write_Knot_Input(FILE* file);
// The node loads of the plane-frame input ("Knotenlasten").
void Write_Knotenlasten(FILE* file);

// ---- View, tree and selection ----
// Queues the point loads of the current load case for the redraw pass.
void Queue_Draw_Point_Loads(int mode);
// One tree item per point load of the current load case (old ones removed first).
void Print_Point_Load_Labels(int kind, TreeView* tree, TreeViewItem* folder);
// The click on a point load's item: selection toggled; alternative: its own editing.
void Edit_Point_Load_Image(void* load, int alternative);
// Every point load of the current load case selected.
void Select_All_Point_Loads(void);
// The data-state check of the point loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Point_Loads(int view_area, int* y);
