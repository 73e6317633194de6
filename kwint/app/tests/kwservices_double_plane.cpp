// The recording stand-in's part for the load-case chooser and plane editing: the purges of
// vanished load cases and their layers, the plane look-up by normal and distance, the points
// under the mouse, the area services of plane editing, and the way the geometry enters a plane.
#include "kwint/app/tests/kwservices_double_plane.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "kwint/app/kwlayout.h"
#include "kwint/app/kwmain.h"
#include "kwint/app/kwplaneedit.h"
#include "kwint/app/kwplanemode.h"
#include "kwint/app/tests/kwservices_double.h"
#include "kwint/classes/kwbeamload.h"
#include "kwint/classes/kwimperf.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwplane.h"
#include "kwint/geometry/kwplanesheet.h"
#include "kwint/geometry/kwpoint.h"
#include "kwint/geometry/kwpointpick.h"
#include "kwint/loads/kwaload.h"
#include "kwint/loads/kwlload.h"
#include "kwint/loads/kwpload.h"
#include "kwint/positions/kwarea.h"
#include "kwint/positions/kwareapick.h"
#include "kwint/positions/kwdispl.h"

namespace {
// Both variables outlive a single test, so whatever one test sets is still there for the next
// until Reset_Plane_Double runs.
Plane_Double_State plane_state;
Model_Plane* last_plane = nullptr;

// Appends to the list shared through Service_Calls(), so these calls keep their order among those
// other services record there. Reset_Plane_Double leaves that list alone.
void Note(const std::string& call) {
    Service_Calls().push_back(call);
}
} // namespace

Plane_Double_State& Plane_Double() {
    return plane_state;
}
void Reset_Plane_Double() {
    // Assigning a fresh struct also drops the in_plane hook. last_plane lies outside the struct
    // and needs its own reset, or the first entry of the next test could count as a repeat.
    plane_state = Plane_Double_State();
    last_plane = nullptr;
}

// loads, positions, classes: the purges.
void Remove_Orphan_Area_Loads(void) {
    Note("Remove_Orphan_Area_Loads()");
}
void Remove_Orphan_Line_Loads(void) {
    Note("Remove_Orphan_Line_Loads()");
}
void Purge_Point_Loads(void) {
    Note("Purge_Point_Loads()");
}
void Drop_Orphan_Displacements(void) {
    Note("Drop_Orphan_Displacements()");
}
void Drop_Beam_Loads_Of_Missing_Loadcases(void) {
    Note("Drop_Beam_Loads_Of_Missing_Loadcases()");
}
void Purge_Orphan_Imperfections(void) {
    Note("Purge_Orphan_Imperfections()");
}
// The pointer is logged only as "out" or "null", since an address would differ between runs.
// Nothing is written through it, so the caller's variable keeps its value.
int Check_Area_Layers(int report, int* line) {
    Note("Check_Area_Layers(" + std::to_string(report) + ", " + (line ? "out" : "null") + ")");
    return 0;
}
int Check_Line_Layers(int report, int* line) {
    Note("Check_Line_Layers(" + std::to_string(report) + ", " + (line ? "out" : "null") + ")");
    return 0;
}
int Check_Point_Layers(int report, int* line) {
    Note("Check_Point_Layers(" + std::to_string(report) + ", " + (line ? "out" : "null") + ")");
    return 0;
}

// positions: the areas in plane editing.
void Clear_Area_Mesh_Data(void) {
    Note("Clear_Area_Mesh_Data()");
}
void Mark_Plane_Area_Lines(int mark) {
    Note("Mark_Plane_Area_Lines(" + std::to_string(mark) + ")");
}
void Build_Area_Item_List(void* area) {
    Note(std::string("Build_Area_Item_List(") + (area ? "object" : "null") + ")");
}
void Deselect_Plane_Area_Kinds(void) {
    Note("Deselect_Plane_Area_Kinds()");
}
int Pick_Area_At(int x, int y) {
    Note("Pick_Area_At(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return 0;
}

// geometry: the points under the mouse and the planes.
int Find_Point_At_Pixel(int px, int py, double* x, double* y, int* number) {
    // The first match in list order wins, not the nearest. The reach is a square of 5 pixels each
    // way: a point at px 100 is hit from 105 but not from 106. On a miss the outputs stay
    // untouched.
    for (int k = 0; k < plane_state.point_count; ++k) {
        const Plane_Double_State::Point& p = plane_state.points[k];
        if (std::abs(p.px - px) <= 5 && std::abs(p.py - py) <= 5) {
            *x = p.x, *y = p.y, *number = p.number;
            return 1;
        }
    }
    return 0;
}
Model_Plane* Find_Plane(double a, double b, double c, double d) {
    // The bound of 16 is the size of the hesse table.
    for (int i = 0; i < Services().planes && i < 16; ++i) {
        const double* h = plane_state.hesse[i];
        // Each component must agree on its own: a stored distance of 2.5 answers to 2.5004 but not
        // to 2.5006. The same plane with normal and distance negated is not found.
        if (std::fabs(h[0] - a) <= 0.0005 && std::fabs(h[1] - b) <= 0.0005 &&
            std::fabs(h[2] - c) <= 0.0005 && std::fabs(h[3] - d) <= 0.0005)
            return Get_Plane_By_Index(i);
    }
    return nullptr;
}
void Reactivate_Plane_After_Undo(Model_Plane* plane) {
    Note("Reactivate_Plane_After_Undo(" + std::to_string(Get_Plane_Index(plane)) + ")");
}
void Edit_Additional_Plane_Props(void) {
    Note("Edit_Additional_Plane_Props()");
}

void Double_Enter_Plane(Model_Plane* plane) {
    const int i = Get_Plane_Index(plane);
    // Leaves before the store, last_plane or remembered change.
    if (i < 0) return;
    Plane_Mode_Store& s = Plane_Store();
    s.normal[0] = plane_state.hesse[i][0], s.normal[1] = plane_state.hesse[i][1];
    s.normal[2] = plane_state.hesse[i][2], s.distance = plane_state.hesse[i][3];
    s.x_min = 0, s.y_min = 0, s.x_max = 10, s.y_max = 8;
    Set_View_Mode(1);
    Set_View_Mode(2);
    Setup_Plane_Edit_Screen(Get_Plane_Name(plane));
    // Runs once per entry, with store and screen already set, so a test can act inside the plane
    // before the loop starts.
    if (plane_state.in_plane) plane_state.in_plane();
    // The comparison must precede the update below. Entering A, A, B, A passes 0, 1, 0, 0.
    Plane_Mode_Menu(plane == last_plane);
    last_plane = plane;
    // Called while view mode 2 still holds, before the return to 0.
    Store_Plane_View_State();
    Set_View_Mode(0);
    Leave_Plane_Mode();
    Layout_Main_Window();
    // Overwritten on every visit: one that ends without a pending request clears the plane
    // remembered earlier.
    plane_state.remembered =
        Exit_Requested() || Menu_Rebuild_Requested() || Resize_Requested() ? plane : nullptr;
}
