// Points of the model: the point record and the point list with its counters, creation and
// deletion, lookups, the filtered walk of the writers, external numbering and renumbering, the
// load-case layers and their copies, the coordinates in the active plane and the marks of the
// calculation-input preparation.
// State: the point list, the point pick kind, the walk's cursor, the bounding box of all points.
// Called by the start-up (once), the main menu, the planes, the file sections and the writers.
#pragma once

struct Point_Generation;
struct Point_Support;
struct Draw_Queue_Node;
struct Selection_Entry;
struct Pick_Object;
struct TreeView;
struct TreeViewItem;

struct Model_Point {
    int running = 0;          // 1 .. n in list order after a save or Renumber_Points
    int number = 0;           // external number
    int px = 0, py = 0;       // pixel of the last projection
    int line_count = 0;       // lines ending here
    int lock_count = 0;       // area-boundary uses of those lines
    int layer = 0;            // 0 system layer, else a load-case identifier
    int in_plane = 0;         // lies in the active plane
    int work = 0;             // scratch counter of other algorithms
    int in_view = 0;          // between the near and far depth of the 3D view
    int modelling = 0;        // takes part in a modelling operation
    unsigned flags = 0x10000; // bit 0x10000 visible, the bits above earlier states
    int relation = 0;         // to the position being written: 1 boundary, -1 inside
    int role = 0;             // mesh role: 1 fixed point, 2 boundary point
    int load_mark = 0;
    double X = 0, Y = 0, Z = 0;
    double vx = 0, vy = 0, vz = 0; // plane coordinates or projected view coordinates
    char name[21] = {};
    TreeViewItem* tree_item = nullptr;
    Point_Generation* generation = nullptr;
    Point_Support* support = nullptr;
    Model_Point* duplicate = nullptr;
    Draw_Queue_Node* queue_node = nullptr;
    Selection_Entry* selection = nullptr;
    Pick_Object* pick = nullptr;
    Model_Point* copy = nullptr; // its copy in the target layer of the last load-image copy
    Model_Point* prev = nullptr;
    Model_Point* next = nullptr;
};

// ---- Creation and deletion ----
// Once per run: empty list and zero counts, the point pick kind registered.
void Init_Points(void);
// The pick kind of points.
int Point_Pick_Kind(void);
// A record with new support and mesh-density records appended to the list.
Model_Point* New_Point(void);
Model_Point* Init_Point_Record(Model_Point* point);
Model_Point* Create_Point(double X, double Y, double Z);
Model_Point* Create_Plane_Point(double x, double y);
void Copy_Point_Values(Model_Point* dest, const Model_Point* source);
void Delete_Point(Model_Point* point);
void Delete_All_Points(void);
void Delete_Selected_Points(int redraw);
void Remove_Point_Joining_Lines(Model_Point* point);
Model_Point* Delete_Last_Point(void);

// ---- Lookups and getters ----
int Count_Points(void);
int Count_Selected_Points(void);
Model_Point* First_Point(void);
Model_Point* Find_Point_By_Number(int running);
Model_Point* Find_Point_By_Ext_Number(int number);
int Get_Max_Point_Ext_Number(void);
// While held (searches that only add points), the maximum is counted once and then kept by the
// points Create_Point numbers; 0 lets it go again.
void Hold_Max_Point_Ext_Number(int on);
// A number given to a point by another way while held: the kept maximum follows it.
void Note_Point_Ext_Number(int number);
Model_Point* Get_Point_By_Index(int n);
int Is_Point_In_List(const Model_Point* point);
Model_Point* Find_System_Point_At(double X, double Y, double Z);
int Get_Point_Running_Number(const Model_Point* p);
int Get_Point_Ext_Number(const Model_Point* p);
// The rows r, s, t of the rotation of the point's node system (the axes of its support record,
// t = r x s; identity rows without a record); 1 when one of its three angles is not 0.
int Get_Point_Support_Matrix(const Model_Point* p, double rows[3][3]);
void Set_Point_Ext_Number(Model_Point* p, int number);
void Get_Point_Coords(const Model_Point* p, double* X, double* Y, double* Z);
void Get_Point_View_Coords(const Model_Point* p, double* x, double* y, double* z);
void Get_Point_Pixel(const Model_Point* p, int* x, int* y);
int Get_Point_Load_Case(const Model_Point* p);
void Set_Point_Layer(Model_Point* p, int layer);
const char* Get_Point_Name(const Model_Point* p);
int Is_Point_In_Active_Plane(const Model_Point* p);
int Is_Point_Shown(const Model_Point* p);
int Get_Point_Line_Count(const Model_Point* p);
int Get_Point_Lock_Count(const Model_Point* p);
void Add_Point_Line_Count(Model_Point* p, int delta);
void Add_Point_Lock_Count(Model_Point* p, int delta);
void Reset_Point_Link_Counts(void);
int Is_Point_Movable(const Model_Point* p);
int Get_Point_Work_Counter(const Model_Point* p);
void Add_Point_Work_Counter(Model_Point* p, int delta);
void Set_All_Point_Work_Counters(int value);
// disp_r, disp_s, disp_t, rot_r, rot_s, rot_t.
void Get_Point_Springs(const Model_Point* p, double values[6]);
// angle_z, angle_y, angle_x.
void Get_Point_Node_Angles(const Model_Point* p, double angles[3]);
// The r and s axes of the node system; 1 when it is turned.
int Get_Point_Node_Axes(const Model_Point* p, double r[3], double s[3]);
void Set_Point_Mark(Model_Point* p);
void Clear_Point_Marks(void);

// The writers' walk: with continue 0 from the head, else after the point answered last, the
// next point passing every set bit of the mask (1 in the active plane, 2 on the position's
// boundary, 4 not in the active plane, 8 not on the boundary, 16 mesh role set).
Model_Point* Get_Next_Point_Filtered(int continue_walk, int mask);

// ---- Marks of the calculation-input preparation ----
void Clear_Point_Position_Flags(int also_role);
void Clear_Point_Position_Relation(Model_Point* p);
void Mark_Point_Inside_Position(Model_Point* p);
void Mark_Point_On_Boundary(Model_Point* p);
void Mark_Point_Used(Model_Point* p);
void Classify_Fix_Point(Model_Point* p);
void Mark_Candidate_Points(int only_selected);
int Is_Candidate_Point(const Model_Point* p);

// ---- Plane bookkeeping ----
int Mark_Points_In_Plane(double a, double b, double c, double d, double tolerance);
void Clear_Points_Plane_Flags(void);
void Global_To_Plane_Points(void);
void Plane_Points_To_Global(void);
void Shift_Plane_Points(double dx, double dy);
void Set_Point_Coords(Model_Point* p, double X, double Y, double Z);

// ---- Extents ----
// Smallest and largest view x, y and z of the visible points (in plane editing those of the
// active plane; with lines_only those with lines); all 0 when none qualifies.
void Get_Points_Extent(int lines_only, double* x_min, double* x_max, double* y_min, double* y_max,
                       double* z_min, double* z_max);
// X, Y and Z minimum and maximum over all points (zero without points).
void Calc_Points_Bounding_Box(double box[6]);
// Projects every point with the camera and keeps u, v and depth in it.
void Project_All_Points(void);

// ---- Numbering ----
// Running numbers 1 .. n in list order.
void Renumber_Points(void);
// The list ordered by ascending external number.
void Sort_Points_By_Number(void);
// A list of stored external point numbers told of a renumbering: phase 1 (old, new, 0) turns
// every entry equal to old into -new, the completion call (0, 0, 1) makes every entry positive.
typedef void (*Point_Number_Renumber_Fct)(int old_number, int new_number, int complete);
constexpr int Point_Number_List_Count = 5;
// The lists that store external point numbers: area loads, thickness points of position
// materials, control points, wheel-load reference points, detail verification points.
Point_Number_Renumber_Fct* Point_Number_Lists(void);
// Sorts by layer and three keys (axis 0..2, descending flag), coordinates within 0.005 m equal,
// and numbers from start by step; a step below 1 is refused (answer 0, nothing renumbered).
int Sort_And_Renumber_Points(const int axis[3], const int descending[3], double start, double step);

// ---- Load-case layers ----
Model_Point* Get_Point_Copy_For_Load_Case(Model_Point* point, int source_layer, int target_layer);
Model_Point* Find_Point_At_Same_Position(const Model_Point* point, int layer);
void Clear_Point_Copy_Links(void);
void Settle_Moved_Load_Points(void);

// ---- View ----
// Points shown or hidden by the depth limits, their pixels, and with 1 their drawing queued.
void Queue_Draw_Points(int queue);
// One tree item per point under the folder (the old ones removed first).
void Fill_Point_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder);

// As Check_Line_Layers, for the points.
int Check_Point_Layers(int report_area, int* line);
