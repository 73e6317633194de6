// Wheel loads: the lanes (Spuren) with their vehicles, the wheels generated from them, the
// model-file section SLW_LOADS, the wheel records of LASTEINGABE and the generation of the
// wheels with its message window. State: the lane list, the wheel list of the last generation,
// the wheels' pick kind and the colour indexes.
// Called by the start-up (once), the model file, the calculation input, the automatic clean-up,
// the plane, line and point editing, the wheel-load sheet and the view.
#pragma once

#include <cstdio>
#include <vector>

struct Model_Plane;
struct Model_Line;
struct Pick_Object;
struct Selection_Entry;
struct Draw_Queue_Node;

// The standard vehicles, in the order of the sheet's list.
enum Wheel_Vehicle_Type {
    Vehicle_SLW = 0,
    Vehicle_LKW = 1,
    Vehicle_Achse = 2,
    Vehicle_GS1 = 3,
    Vehicle_GS2 = 4,
    Vehicle_GS3 = 5,
    Vehicle_GS4 = 6,
    Vehicle_LM1 = 7,
    Vehicle_ELM3 = 8,
    Vehicle_LMU = 9,
    Vehicle_G1 = 10, // G1 .. G6: 10 .. 15
    Vehicle_G6 = 15
};

enum { Wheel_Max_Spans = 33 };

// One lane: a vehicle type with its wheel loads, at one reference point (mode 1) or at a series
// of positions along a reference line (mode 2), each position in a load case (by number).
struct Wheel_Lane {
    int number = 0;
    int vehicle_type = Vehicle_SLW;
    int mode = 2;             // 1 single position, 2 generation along the line
    int loadcase = 0;         // load-case number of the single position
    int first_loadcase = 0;   // consecutive load cases: the first number
    int distance_count = 0;   // entries of distances
    int loadcase_count = 0;   // entries of loadcases
    int mirrored = 0;         // vehicle on the other side of its reference
    int reference_line = 0;   // external line number (generation)
    int reference_point = 0;  // external point number (single position)
    int distance_mode = 1;    // 1 regular over the whole line, 2 the distance list
    int loadcase_mode = 1;    // 1 consecutive, 2 the load-case list
    int position_count = 0;   // positions of regular distances
    std::vector<int> loadcases;
    double load1 = 0, load2 = 0, load3 = 0; // kN per wheel
    double distance_a = 1.0;  // m between neighbouring lanes of SLW and LM 1
    double angle = 0;         // degrees, single position
    std::vector<double> distances; // m, irregular distances
    double distance_e = 0;    // m, first wheel track off the reference
    char name[21] = {};       // 20 characters, blank-padded
    char label[31] = {};      // "%d: %s" of the sheet's lane list
    int factor_mode = 1;      // 1 constant, 2 fatigue (joints and spans)
    int joint_start = 1, joint_end = 1;
    double s0 = 0;            // m from the line's start to the first support
    double xA = 1.0, xE = 1.0; // m, joint before the first / behind the last support
    double span_count = 2;    // a whole number, at most 33
    double spans[Wheel_Max_Spans];
    Model_Plane* plane = nullptr;
    // The copy of the reference line made by the clean-up of a save, and the line it copies.
    Model_Line* line_copy = nullptr;
    Model_Line* line_original = nullptr;
    Wheel_Lane* prev = nullptr;
    Wheel_Lane* next = nullptr;
};

// One generated wheel.
struct Wheel_Load {
    int loadcase = 0; // load-case key
    int head = 0;     // 1 for the wheel at the reference of a vehicle position
    int px = 0, py = 0;
    double X = 0, Y = 0, Z = 0;
    double load = 0;  // kN
    double factor = 1.0;
    Wheel_Lane* lane = nullptr;
    Draw_Queue_Node* draw_node = nullptr;
    int has_pick = 0;
    Pick_Object* pick = nullptr;
    Selection_Entry* selection = nullptr;
    Wheel_Load* prev = nullptr;
    Wheel_Load* next = nullptr;
};

struct Wheel_Load_State {
    Wheel_Lane* first_lane = nullptr;
    Wheel_Lane* last_lane = nullptr;
    int lane_count = 0;
    Wheel_Load* first_wheel = nullptr;
    Wheel_Load* last_wheel = nullptr;
    int wheel_count = 0;
    int pick_kind = 0;
    int colours_set = 0;
    int initialised = 0;
    int sheet_colours[4] = {};
    int draw_colours[5] = {};
    int sheet_register = 1; // 1 .. 4, last shown in the wheel-load sheet
};

Wheel_Load_State& Wheel_Loads(void);

// Once per run: colour indexes, both lists empty, the wheels' pick kind; a second call does
// nothing.
void Init_Wheel_Loads(void);
// A lane with the defaults appended; its number is the new lane count.
Wheel_Lane* New_Wheel_Lane(void);
// Unlinks and frees the lane with its generated wheels; the other lanes keep their numbers.
void Delete_Wheel_Lane(Wheel_Lane* lane);
// The lane at a 0-based position; the first lane when the index is out of range.
Wheel_Lane* Get_Wheel_Lane_At(int index);
// Sorts the lanes by ascending number; answers the new 0-based position of the lane (0 when
// not found or none).
int Sort_Wheel_Lanes(Wheel_Lane* lane);
// The sheet's string list filled with "%d: %s" per lane, in list order.
void Fill_Wheel_Lane_List(int list_handle);
// All lanes and all wheels freed.
void Free_Wheel_Lanes(void);
// All generated wheels freed (their pick objects first).
void Free_Wheel_Loads(void);
// Lanes that put a vehicle into the load case (by its key), at most one per lane.
int Count_Wheel_Positions_In_Loadcase(int key);
// The automatic clean-up of a save, after its line steps: a generation lane whose reference
// line exists gets one copy of it as its reference line; a lane that has its copy keeps it.
void Duplicate_Wheel_Reference_Lines(void);
// After a clean-up: every lane bound again to its lines by number (a copy that is gone gives
// way to the line it copied).
void Refresh_Lane_Lines(void);

// SLW_LOADS of the model file. The writer answers 1, 0 when the file took not all of it; the
// reader answers the lanes read (the lanes before it are replaced).
int Write_SLWLoads(FILE* file);
int Read_SLWLoads(FILE* file);
// The wheel records of one load case (by its key) in LASTEINGABE, closed by "-1", which ends
// the point loads of the load case. The wheels are generated from the lanes first.
void Write_Wheel_Load_Input(FILE* file, int key);

// The wheels of all lanes anew; show 1 collects the problems and shows them in a window.
void Generate_Wheel_Loads(int show);
struct Plane_Axes;
// One wheel at (dx, dy) off the vehicle position (uP, vP) in the plane, turned by the angle
// (radians); with a head wheel it takes the head's lane and load case and the factor at s + dx.
Wheel_Load* Add_Wheel_Load(Wheel_Load* head, double uP, double dx, double vP, double dy,
                           double angle, const Plane_Axes* axes, double load, double s);
// The factor of a wheel at the distance x along the lane's reference line.
double Calc_Wheel_Load_Factor(const Wheel_Lane* lane, double x);

// The lanes on the plane: their number; deleted with their wheels.
int Count_Plane_Lanes(Model_Plane* plane);
void Delete_Plane_Lanes(Model_Plane* plane);
// Unlinks a lane from the list, frees it and lowers the count.
void Delete_Vehicle(Wheel_Lane* lane);

// The number of vehicle positions of a lane, and the load-case number of position i, as the
// generation places them.
int Wheel_Lane_Position_Count(const Wheel_Lane* lane);
int Wheel_Lane_Position_Loadcase(const Wheel_Lane* lane, int i);

// The wheels of the current load case queued for the redraw of the 3D view (loads/kwwheelprint).
void Queue_Draw_Wheel_Loads(int draw);
