#include "kwint/geometry/kwplane.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

int Count_Planes(void) {
    return 0;
}
Model_Plane* Get_Plane_By_Index(int) {
    return nullptr;
}
int Get_Plane_Index(const Model_Plane*) {
    return -1;
}
void Create_Default_Plane(void) {}
Plane_Raster_Settings& Plane_Raster(void) {
    static Plane_Raster_Settings raster;
    return raster;
}
void Fill_Plane_Tree_Items(int, TreeView*, TreeViewItem*) {}
void Switch_To_Plane(Model_Plane*) {}
void Store_Plane_View(void) {}
const char* Get_Plane_Name(const Model_Plane*) {
    return "";
}
double Get_Plane_Snap_Distance(const Model_Plane*) {
    return 0.0;
}
void Set_Plane_Snap_Distance(Model_Plane*, double) {}
