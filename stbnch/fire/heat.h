// Temperature field of a fire-exposed concrete section (rectangle, circle or ring, T-section,
// double-T section): a regular grid of nodes with full, half, quarter and three-quarter cells,
// integrated explicitly in time with the thermal laws of EN 1992-1-2 3.3 (or ENV 1992-1-2),
// convection and radiation on the exposed faces, under the standard, external, hydrocarbon or
// tunnel curve. Shows a wait message with the elapsed fire time; Esc asks to abort.
// State: the one process-wide heat input, the seam of the laws (tests put constants in).
// Lengths cm, time min, temperatures degC, density kg/m3, cp J/(kg K), lambda W/(m K).
#pragma once

extern "C" {

// One grid point; nodes are numbered row by row from the bottom left, x fastest.
typedef struct Grid_Node {
    int number;      // 1-based
    int flags;       // 1 left, 2 right, 4 up, 8 down boundary; 16 corner; 32 re-entrant corner;
                     // 64 face of a ring's hole; 128 boundary without fire contact
    int kind;        // 0 outside, 1 concrete, 2 damaged zone (set by the fire design)
    double x, y;     // cm from the bottom left of the grid
    double temperature;
    int left, right, upper, lower; // neighbour indices, -1 for none
} Grid_Node;

// A temperature grid as the fire design keeps it.
typedef struct Temperature_Grid {
    int version;     // 3 when computed; asked -1 accepts any cached version
    int count;
    Grid_Node* nodes;
    double dx, dy;
    double last_step; // min
    int angle;        // exposure angle 0, 90, 180, 270
} Temperature_Grid;

typedef struct Heat_Input {
    int shape;               // 0 rectangle, 1 circle or ring, 2 T, 3 double-T
    double width;            // web width; circle: outer diameter
    double height;           // height (T, double-T: web height); circle: inner diameter
    double top_width, top_depth;
    double bottom_width, bottom_depth;
    int divisions_x, divisions_y;
    int exposed;             // 1 left, 2 right, 4 top, 8 bottom
    int upper_conductivity;
    int aggregate;           // 0 siliceous, 1 calcareous, 2 lightweight
    int law_set;             // 0 EN 1992-1-2, 1 ENV 1992-1-2
    double moisture;         // %
    double duration;         // min
    double initial_temperature;
    double density;
    double convection;       // alpha_c; below 0.1 the default of the curve
    double emissivity;
    int fire_curve;          // 0 standard, 1 external, 2 hydrocarbon, 3 tunnel
    int steel_class;
    int conductivity_mode;   // 1 upper or lower limit by the flag, else interpolation
    double conductivity_factor;
    // Results.
    int grid_version;
    int node_count;
    Grid_Node* nodes;        // owned until a caller takes it
    double grid_step_x, grid_step_y;
    double last_time_step;
    double heat_in;          // J per m of member length that entered through the fired faces
} Heat_Input;

extern Heat_Input Heat_Input_Record; // the process-wide input of the fire design

// The thermal laws and the gas temperature the kernel uses; a null table restores the laws
// of EN 1992-1-2. rho_cp: heat capacity per volume J/(m3 K) at one temperature.
typedef struct Heat_Laws {
    double (*rho_cp)(const Heat_Input* in, double theta);
    double (*conductivity)(const Heat_Input* in, double theta);
    double (*gas)(const Heat_Input* in, double t);
    double (*convection)(const Heat_Input* in);
    double (*emissivity)(const Heat_Input* in);
} Heat_Laws;
void Set_Heat_Laws(const Heat_Laws* laws);

int ComputeTemperatureField(Heat_Input* in); // 1 done, 0 failure, -1 aborted
void Reset_Heat_Input(Heat_Input* in);
void Free_Temperature_Grid(Temperature_Grid* grid);

double Concrete_Specific_Heat(int aggregate, int law_set, double theta, double moisture);
double Concrete_Density(int law_set, double rho20, double theta);
double Concrete_Conductivity(int aggregate, int upper, int law_set, double theta1,
                             double theta2, int mode, double factor);
double Fire_Curve_Temperature(int curve, double theta0, double t);
double Convection_Coefficient(double value, int curve);

void Open_Wait_Message(void);
void Show_Temperature_Progress(const char* text);
void Close_Wait_Message(void);
}
