// Upkeep of the wheel-load model while the geometry changes (a vehicle is a lane, its placed
// wheel loads the lane's generated wheels): a deleted plane takes its vehicles
// with their placed wheel loads and pick boxes along, and renumbered lines and points keep the
// vehicles' lane and reference-point numbers right. State: none of its own (the wheel-load
// lists). Called by the plane, line and point editing.
#pragma once

struct Model_Plane;
struct Wheel_Lane;

// Removes every placed wheel load of the vehicle (its pick object first).
void Remove_Vehicle_Wheel_Loads(Wheel_Lane* vehicle);
// Removes the vehicles standing on the plane with their placed wheel loads.
void Remove_Plane_Vehicles(Model_Plane* plane);
int Count_Plane_Vehicles(Model_Plane* plane);
// Two-phase renumbering: each (old, new) pair with finish 0 stores the new number negative, so
// that a later pair cannot match it again; a last call with finish 1 makes them positive.
void Renumber_Vehicle_Lines(int old_number, int new_number, int finish);
void Renumber_Vehicle_Points(int old_number, int new_number, int finish);
