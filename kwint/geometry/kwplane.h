// Planes of the model: the plane list, its count and its members by position, and the default
// plane of the problem class. State: the plane list (empty until planes are read or made).
// Called by the main menu at its first build.
#pragma once

struct Model_Plane;

// Number of planes.
int Count_Planes(void);
// The plane at a 0-based index; none for a negative index or past the end.
Model_Plane* Get_Plane_By_Index(int index);
// The 0-based position of the plane in the list; -1 for none or a plane not in the list.
int Get_Plane_Index(const Model_Plane* plane);
// When the list is empty: the default plane of the problem class.
void Create_Default_Plane(void);

struct TreeView;
struct TreeViewItem;

struct Plane_Raster_Settings {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    int shown = 0, snap = 0, template_snap = 0;
};

// The raster of the active plane: origin, spacing, shown, snap and template-snap switches.
Plane_Raster_Settings& Plane_Raster(void);

// One tree item per plane under the folder (the old ones removed first).
void Fill_Plane_Tree_Items(int kind, TreeView* tree, TreeViewItem* folder);

// Plane editing of the plane.
void Switch_To_Plane(Model_Plane* plane);

// The plane-editing view settings kept in the active plane.
void Store_Plane_View(void);

// The plane's name (blank-padded as entered); "" for none.
const char* Get_Plane_Name(const Model_Plane* plane);
// The plane's snap distance in metres; 0 for none.
double Get_Plane_Snap_Distance(const Model_Plane* plane);
void Set_Plane_Snap_Distance(Model_Plane* plane, double distance);
