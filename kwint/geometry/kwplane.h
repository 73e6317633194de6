// Planes of the model: the plane record and the plane list (whose order gives every plane its
// number in the files), the local axes of a plane, the active plane's transformation between
// global and plane coordinates, activation and the plane-editing visit of a plane.
// State: the plane list, the active and the remembered plane, the active transformation and
// origin, the plane-view settings of plane editing. Called by the main menu, the model file,
// the calculation inputs, the model tree and the point list.
#pragma once

struct TreeView;
struct TreeViewItem;

// A plane's display hatch: colour index and spacings (m; negative = that direction off).
struct Plane_Hatch {
    int colour = 0;
    double spacing_x = 0.25, spacing_y = 0.25;
};

// A plane a X + b Y + c Z = d (unit normal) with its local system and plane-view settings.
struct Model_Plane {
    int sign = 0;            // +1 / -1: sense of the local x and z axes; 0 = not chosen yet
    int hatch_flag = 1;      // areas hatched in the 3D view
    int show_grid = 0;       // plane view: grid drawn
    int grid_snap = 0;       // plane view: snap to grid points
    int template_number = 0; // DXF template, 0 = none
    int show_template = 1;
    int control_snap = 0; // snap to the template's control points
    int area_count = 0;
    int kind_count[4] = {0, 0, 0, 0}; // positions, openings, reinforcements, load areas
    double d = 0, a = 0, b = 0, c = 1;
    double snap = 0.005;                           // m
    double origin_x = 0, origin_y = 0;             // local origin in the base system
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0; // plane-view range, all 0 = not set
    double grid_xc = 0, grid_yc = 0;               // grid reference point
    double grid_dx = 0, grid_dy = 0;               // grid spacing
    double template_dx = 0, template_dy = 0;       // template shift
    char name[22] = {};                            // 21 characters, blank-padded
    TreeViewItem* tree_item = nullptr;
    Plane_Hatch hatch;
    Model_Plane* prev = nullptr;
    Model_Plane* next = nullptr;
};

// Axes matrix (columns: local x, y, z in global coordinates) and base origin of a plane.
struct Plane_Axes {
    double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}; // M[i][k]: i-th global component of axis k
    double O[3] = {0, 0, 0};
};

// ---- The list ----
// A plane with the defaults appended to the list; memory exhausted ends the program.
Model_Plane* New_Plane(void);
// When the list is empty: the default plane of the problem class (none for folded plates).
void Create_Default_Plane(void);
// Unlinks, removes the tree item and frees the plane.
void Delete_Plane(Model_Plane* plane);
void Delete_All_Planes(void);
int Count_Planes(void);
// 0-based position in the list; -1 for none or a plane not in the list.
int Get_Plane_Index(const Model_Plane* plane);
// The plane at a 0-based index; none for a negative index or past the end.
Model_Plane* Get_Plane_By_Index(int index);
Model_Plane* Plane_At_Index(int index);
const char* Get_Plane_Name_At(int index);
// The name; "<unbekannt?>" for none.
const char* Get_Plane_Name(const Model_Plane* plane);
int Get_Plane_Hatch_Flag(const Model_Plane* plane);
// Sign, d, a, b, c, snap distance; 0 (nothing set) for none, else 1.
int Get_Plane_Params(const Model_Plane* plane, int* sign, double* d, double* a, double* b,
                     double* c, double* snap);
void Get_Plane_Range(const Model_Plane* plane, double* xmin, double* ymin, double* xmax,
                     double* ymax);
// A plane without a range (never visited) gets the range a first visit gives it, from the
// points of the plane; call it with the plane active (view mode 2). A set range stays.
void Derive_Unset_Plane_Range(Model_Plane* plane);
int Get_Plane_Hatch_Colour(const Model_Plane* plane);
void Set_Plane_Snap_Distance(Model_Plane* plane, double value);
double Get_Plane_Snap_Distance(const Model_Plane* plane);
// First plane with |d - d_p| <= its snap distance and each normal component within 0.0005.
Model_Plane* Find_Plane(double a, double b, double c, double d);
// The list relinked in the order given (all n planes of the list, each once).
void Set_Plane_Order(Model_Plane* const* planes, int n);
// Lowers the count of the area kind 1..4 and the area count, never below 0.
void Decrement_Plane_Area_Count(Model_Plane* plane, int kind);

// ---- Local systems ----
// 1 when a plane of this normal z component counts as horizontal (|c| > 0.999999): its local
// axes are the global ones. Every construction of plane axes asks this one test.
int Is_Horizontal_Normal(double c);
// Local axes and base origin of the plane (the identity and O = 0 for none); a horizontal
// plane's sign becomes +1.
void Calc_Plane_Axes(Model_Plane* plane, Plane_Axes* axes);
// X = O + M (x, y, z).
void Transform_From_Plane_Axes(const Plane_Axes* axes, double x, double y, double z, double* X,
                               double* Y, double* Z);
// (x, y, z) = M^T (X - O).
void Point_To_Plane_Axes(const Plane_Axes* axes, double X, double Y, double Z, double* x, double* y,
                         double* z);
// The active transformation and origin from the plane; with the flag the camera moves into it.
void Activate_Plane(Model_Plane* plane, int animate);
// Between plane coordinates (measured from the active origin) and global ones.
void Plane_To_Global_Coords(double x, double y, double z, double* X, double* Y, double* Z);
void Global_To_Plane_Coords(double X, double Y, double Z, double* x, double* y, double* z);
void Get_Active_Plane_Axes(Plane_Axes* axes);
// The origin of the plane coordinates in the active plane's base system (the plane-view sheet).
void Set_Active_Plane_Origin(double x, double y);

// ---- Plane editing ----
// The plane being edited (none outside plane editing), the plane to return to.
Model_Plane* Active_Plane(void);
Model_Plane* Remembered_Plane(void);
void Set_Remembered_Plane(Model_Plane* plane);

struct Plane_Raster_Settings {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    int shown = 0, snap = 0, template_snap = 0;
};
// The raster of the active plane: origin, spacing, shown, snap and template-snap switches.
Plane_Raster_Settings& Plane_Raster(void);

// The rest of the plane-view state of plane editing.
struct Plane_View_Settings {
    double origin_x = 0, origin_y = 0;
    int template_number = 0, show_template = 1;
    double template_dx = 0, template_dy = 0;
};
Plane_View_Settings& Plane_View(void);

// The plane-view state copied into the active plane (before an undo snapshot).
void Store_Plane_View_State(void);
// A plane-editing visit of the plane: camera into it, the plane-mode loop, back to 3D.
void Switch_To_Plane(Model_Plane* plane);
// After a snapshot was restored: the plane active again without animation.
void Reactivate_Plane_After_Undo(Model_Plane* plane);
// The in-plane marks and the plane's area counts anew, back in global coordinates.
void Rebuild_Plane_Area_Items(Model_Plane* plane);
void Rebuild_All_Plane_Area_Items(void);

// ---- Model tree ----
// One tree item per plane under the parent (label: the first 16 characters of the name); the
// parent is remembered for rebuilds.
void Add_Plane_Tree_Items(int kind, TreeView* tree, TreeViewItem* parent);
// Every plane's item removed; in the 3D view added again under the remembered parent.
void Rebuild_Plane_Tree_Items(void);
// The plane owning the tree item visited.
void Switch_To_Plane_Of_Tree_Item(TreeViewItem* item);

// The rulers of the active plane drawn anew in plane editing; nothing in the 3D view.
void Draw_Plane_Ruler(void);
