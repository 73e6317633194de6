// The recording stand-in of the object subsystems' services for the frame's tests: the answers
// it gives and the calls it saw.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct Service_State {
    int points = 0, lines = 0;
    int areas[5] = {0, 0, 0, 0, 0}; // selected areas by kind 1 .. 4
    int area_loads = 0, line_loads = 0, point_loads = 0, displacements = 0;
    int member_loads = 0, special_loads = 0, imperfections = 0;
    int first_point = 0, first_line = 0; // numbers of the first selected point and line
    int planes = 0;
    int modellable_points = 0, modellable_lines = 0;
    int positions = 0;    // area positions of the model (Count_Areas_Of_Kind(1))
    int run_warnings = 0; // the answer of Show_Run_Warnings: 1 to look at the warnings
    int displacement_list = 0; // support displacements in their list (at most 64)
    int beam_lines = 0;   // lines with beam attributes (Count_Beam_Lines)
    // Names and snap distances (m) of the planes by index.
    std::string plane_name[16];
    double plane_snap[16] = {};
    // The projected extents of the points (u min, u max, v min, v max, depth min, depth max; none
    // while min > max) and the box of their coordinates (X, Y, Z minimum and maximum).
    double extent[6] = {1, -1, 1, -1, 1, -1};
    double box[6] = {0, 0, 0, 0, 0, 0};
    // What the automatic clean-up does to the model besides being recorded (nothing when empty).
    std::function<void()> on_clean;
};

Service_State& Services();
// The support displacement at a position of the list (none outside it).
void* Displacement_At(int index);
// The calls, each written "Name(argument, ...)": numbers as they are, texts in quotes, objects
// as object or null.
std::vector<std::string>& Service_Calls();
void Reset_Services();
bool Service_Called(const std::string& call);
int Service_Call_Count(const std::string& name);
