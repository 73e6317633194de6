// Area loads: the record, their list, the model-file section AREA_LOADS and the area-load
// records of the calculation input. State: the list with its counters and the number of
// selected area loads. Called by the start-up (once), the model file's reader and writer, the
// calculation-input writer, the positions and points (deletions, renumbering) and the main
// menu's selection state.
#pragma once

#include <cstdio>

struct Model_Area;
struct TreeView;
struct TreeViewItem;
struct Selection_Entry;
struct Pick_Object;
struct Draw_Queue_Node;

// Load types.
constexpr int Area_Load_G = 0;
constexpr int Area_Load_S = 1;
constexpr int Area_Load_W = 2;

// One node of the drawn load distribution along the area's boundary: the pen flag (0 the
// closing node of a ring), the base point on the boundary and the tip displaced by the scaled
// load, in model coordinates, in view coordinates (x, y, depth) and in pixels.
struct Area_Load_Polygon_Node {
    int valid = 0;
    double base[3] = {0, 0, 0};
    double tip[3] = {0, 0, 0};
    double view_base[3] = {0, 0, 0};
    double view_tip[3] = {0, 0, 0};
    int pix_base[2] = {0, 0};
    int pix_tip[2] = {0, 0};
    Area_Load_Polygon_Node* next = nullptr;
};

// Everything that acts on one area in one load case.
struct Area_Load {
    int loadcase = 0;      // load-case key
    int type = Area_Load_G; // 0 "G", 1 "S", 2 "W"
    int constant = 1;      // 1 constant over the area, 0 linear through three support points
    int point[3] = {0, 0, 0}; // external numbers of the support points, 0 for none
    int symbol_x = 0, symbol_y = 0;
    int mask = 0;          // 1 ordinates, 2 unit weight, 4 temperature
    double q1[3] = {0, 0, 0}; // components 1 .. 3 at point 1 (constant: the load)
    double q2[3] = {0, 0, 0};
    double symbol_depth = 0;
    double q3[3] = {0, 0, 0};
    double unit_weight = 0; // kN/m3
    double t0 = 0, dt = 0;  // K
    Area_Load_Polygon_Node* polygon = nullptr; // owned
    Model_Area* area = nullptr;
    Draw_Queue_Node* draw = nullptr;
    TreeViewItem* tree_item = nullptr;
    Selection_Entry* selection = nullptr;
    Pick_Object* pick = nullptr;
    Area_Load* prev = nullptr;
    Area_Load* next = nullptr;
};

// Once per run: empty list and counters; later calls do nothing.
void Init_Area_Load_Module(void);
// The list from its head; the number of records.
Area_Load* First_Area_Load(void);
int Count_Area_Loads(void);
// Number of selected area loads.
int Count_Selected_Area_Loads(void);
// The pick kind of area loads (registered by the start-up).
int Area_Load_Pick_Kind(void);
// The record into or out of the selection list, the selected count kept (none, or a record
// already so, is ignored).
void Select_Area_Load(Area_Load* load);
void Deselect_Area_Load(Area_Load* load);

// A new record of the current load case (type G, constant, all values 0, no area) at the end of
// the list; memory exhausted ends the program.
Area_Load* New_Area_Load(void);
// Unlinks and frees the record (none is ignored), with its selection, pick object and polygon.
void Delete_Area_Load(Area_Load* load);
// Deletes every record with content mask 0.
void Remove_Empty_Area_Loads(void);
// Deletes every area load whose load case no longer exists.
void Remove_Orphan_Area_Loads(void);
// Deletes all records (a new model).
void Clear_Area_Loads(void);
// Deletes the selected records; with the flag the menu is updated and the view redrawn.
void Delete_Selected_Area_Loads(int update);
// Deletes every record of the area (before the area goes).
void Delete_Area_Loads_Of_Area(const Model_Area* area);
// Point renumbering: the support points of area loads (old becomes -new; finish: all positive).
void Renumber_Area_Load_Points(int old_number, int new_number, int finish);
// Area loads given by points: every reference to the old point number becomes the new one.
void Replace_Area_Load_Point(int new_number, int old_number);

// Number of records of the load case; the largest absolute load ordinate of the load case (0
// when none).
int Count_Area_Loads_Of_Loadcase(int key);
double Max_Area_Load_Value(int key);
// The record of the area and load case, or none.
Area_Load* Find_Area_Load(const Model_Area* area, int key);
// Content mask 0 .. 7 of the record's values.
int Area_Load_Content_Mask(const Area_Load* load);
// The vector (three components of type G or S in global axes) in the area's local axes; type S
// also scaled by the plan projection |n_Z|. Type W stays.
void Transform_Area_Load_Vector(const Area_Load* load, double v[3]);

// The model-file section AREA_LOADS; the reader answers 0 when the section is missing. Records
// whose area does not exist are dropped and reported (a console line each, one "Warnung" box).
int Write_ALoads(FILE* file);
int Read_ALoads(FILE* file);
// Number of records the last Read_ALoads dropped for want of their area.
int Dropped_Area_Loads(void);

// The area-load records of one load case (by its key) in LASTEINGABE.
void Write_Area_Load_Input(FILE* file, int key);

// Queues the area loads of the current load case for the redraw pass.
void Queue_Draw_Area_Loads(int mode);

// One tree item per area load of the current load case (old ones removed first).
void Format_Area_Load_Text(int kind, TreeView* tree, TreeViewItem* folder);

// The click on an area load's item: selection toggled; alternative: its own editing
// (loads/kwaloadsheet).
void Edit_Area_Load_Image(void* load, int alternative);

// Every area load of the current load case selected.
void Select_All_Area_Loads(void);
// The data-state check of the area loads: one line per finding into the view area (negative:
// silently) from *y on, *y advanced; answers the findings.
int Check_Area_Loads(int view_area, int* y);
