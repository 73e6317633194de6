// The wheel loads in the system print list and in the view: per load case the table of the
// vehicles with its explanation sketch and the list of the single wheels, the marks of their
// reference points, the masks and the extent of the print graphic; in the 3D view and in plane
// mode the wheel symbols of the current load case with their values, and the pick boxes of the
// head wheels that open the wheel-load sheet. (Print_Wheel_Loads, Mark_Wheel_Load_Points,
// Queue_Print_Wheel_Loads and Extend_Extent_By_Wheel_Loads are declared with the other loads'
// print operations in loads/kwloadprint.h, Queue_Draw_Wheel_Loads in loads/kwwheel.h.)
// State: the mark of the first sketch of a print list. Called by the system print list and the
// redraws.
#pragma once

#include <string>
#include <vector>

struct Wheel_Lane;
struct Wheel_Load;

// The wheels of the current load case in plane mode: those of lanes on the active plane.
void Draw_Plane_Wheel_Loads(void);
// One wheel: its symbol at (pixel x + 14, pixel y - 13) and, with the values shown, "%.2f kN".
void Draw_Wheel_Load(Wheel_Load* wheel);
void Get_Wheel_Label_Box(const Wheel_Load* wheel, int* left, int* top, int* right, int* bottom);
// The draw-queue callback: nothing when the box lies wholly outside a partial redraw.
void Draw_Wheel_Load_Clipped(void* wheel);
void Register_Wheel_Pick(Wheel_Load* wheel);

// One vehicle of a load case as the table shows it: the lane, the position's distance along
// the reference line, the reference point number shown (0: none), the in-plane position and
// the angle in degrees.
struct Wheel_Vehicle_Row {
    const Wheel_Lane* lane = nullptr;
    double s = 0;
    int point = 0;
    double x = 0, y = 0;
    double angle = 0;
};
// The vehicles of the load case (by its key), lanes in list order.
std::vector<Wheel_Vehicle_Row> Wheel_Vehicles_Of_Loadcase(int key);
// The table row of one vehicle (without its line end).
std::string Wheel_Vehicle_Row_Text(const Wheel_Vehicle_Row& row);
