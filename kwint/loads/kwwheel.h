// Wheel-load lanes: their list. State: the lane list.
// Called by the start-up (once).
#pragma once

#include <cstdio>

// Once per run: colour indexes, empty lane list.
void Init_Wheel_Loads(void);
// The wheel-load records of one load case (by its key) in LASTEINGABE.
void Write_Wheel_Load_Input(FILE* file, int key);

struct Model_Plane;
struct Pick_Object;
// A standard vehicle on a plane, referring to a lane line and a reference point by number.
struct Wheel_Vehicle {
    Model_Plane* plane = nullptr;
    int line_number = 0, point_number = 0;
    Wheel_Vehicle* prev = nullptr;
    Wheel_Vehicle* next = nullptr;
};
// A placed wheel load of a vehicle, with its pick object when it is drawn.
struct Placed_Wheel_Load {
    Wheel_Vehicle* vehicle = nullptr;
    int has_pick = 0;
    Pick_Object* pick = nullptr;
    Placed_Wheel_Load* prev = nullptr;
    Placed_Wheel_Load* next = nullptr;
};
struct Wheel_Load_Model {
    Wheel_Vehicle* first_vehicle = nullptr;
    Wheel_Vehicle* last_vehicle = nullptr;
    int vehicle_count = 0;
    Placed_Wheel_Load* first_load = nullptr;
    Placed_Wheel_Load* last_load = nullptr;
    int load_count = 0;
};

// Queues the wheel loads of the current load case for the redraw pass.
void Queue_Draw_Wheel_Loads(int mode);

// The vehicles and their placed wheel loads.
Wheel_Load_Model& Wheel_Loads(void);

// Unlinks the vehicle from the vehicle list, frees it and lowers the count.
void Delete_Vehicle(Wheel_Vehicle* vehicle);
// Number of vehicle positions of the load case.
int Count_Wheel_Positions_In_Loadcase(int key);
