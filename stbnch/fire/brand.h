// Fire design of reinforced-concrete sections: the hot material laws of EN 1992-1-2 (and of
// ENV 1992-1-2 Annex A), the queries on a computed temperature grid, and the zone and isotherm
// methods that give the damaged depth and the reference temperature of a section.
// State: the damaged-zone exclusion switch of the grid queries. Temperatures degC, lengths cm,
// strains in per mille where the name says so.
#pragma once

#include "stbnch/fire/heat.h"

struct Querschnitt;

extern "C" {

// ---- hot material laws ---------------------------------------------------------------------
// 13-point tables at 20, 100, 200, ..., 1200 degC.
double Reduction_Factor_At(const double* table, double theta);
double Temperature_For_Reduction_Factor(const double* table, double k);
// Rows of the concrete tables: aggregate 0 siliceous, 1 calcareous, 2 lightweight; law set 0
// EN 1992-1-2, 1 ENV 1992-1-2; high-strength class 0 normal concrete, 1 to 3 Table 6.1N.
const double* Concrete_Strength_Table(int aggregate, int high_strength, int law_set);
double Concrete_Strength_Factor(int aggregate, int high_strength, int law_set, double theta);
double Concrete_Thermal_Strain(double theta, int aggregate);
void Hot_Concrete_Values(double theta, int aggregate, int high_strength, int law_set, double* kc,
                         double* kct, double* eps_c1, double* eps_cu1, double* eps_th);
void Hot_Steel_Values(double theta, int cold_worked, int law_set, int simplified, int class_x,
                      double* ks, double* kp, double* ke, double* eps_th);

// ---- fire record of a section ---------------------------------------------------------------
typedef struct Fire_Section_Data {
    // Inputs.
    int shape;              // 0 rectangle, 1 circle or ring, 2 T, 3 double-T
    int exposed;            // 1 left, 2 right, 4 top, 8 bottom (section frame)
    int duration;           // min
    int zones;
    int bending;            // 1 beams and slabs
    int aggregate;
    int steel_kind;
    int upper_conductivity;
    int law_set;
    int fineness;
    int method;             // 0 zone, 1 isotherm, 2 and 3 zone variants
    int temperature_choice;
    int fire_curve;
    double width, height, plate_width, plate_depth, foot_width, foot_depth;
    double density, convection, emissivity, moisture;
    double critical_temperature;
    int steel_class;
    int conductivity_mode;
    int high_strength;
    double conductivity_factor;
    double depth_factor;
    // Results.
    Temperature_Grid grid;
    double damaged_depth;
    double zone_kc, zone_temperature;
    double* zone_temperatures; // n values, owned
    double* zone_factors;      // n values, owned
    double mx, my;
    double theta_m, kc_m;
    double reference_temperature, reference_kc;
} Fire_Section_Data;

int FireDesignSection(Fire_Section_Data* d); // 1 done, 0 failed, -1 aborted by the user
void Reset_Fire_Section_Data(Fire_Section_Data* d);
void Free_Fire_Section_Data(Fire_Section_Data* d);

// ---- grid queries ---------------------------------------------------------------------------
void Set_Damaged_Zone_Exclusion(int value);
void Clear_Damaged_Zone_Exclusion(void);
void Section_To_Grid_Coordinates(double* x, double* y, int angle, int symmetric, double b,
                                 double h);
double Grid_Temperature_At(double x, double y, int count, const Grid_Node* nodes);
// Temperatures of the reinforcement points (groups of steel lines) of a section in m; the
// number of values stored.
int Bar_Temperatures(double b, double h, const Querschnitt* section, int count,
                     const Grid_Node* nodes, int angle, int symmetric, int capacity,
                     double* values);
// Moves every node of the section's groups once by (dx, dy) cm.
void Shift_Querschnitt_Nodes(Querschnitt* section, double dx, double dy);
void Thermal_Strain_Resultants(int count, const Grid_Node* nodes, int angle, int aggregate,
                               double* mean_strain, double* curvature, double* direction);
double Mean_Thermal_Strain(int count, const Grid_Node* nodes, int angle, int aggregate,
                           int middle_band);
double Equivalent_Temperature_Of_Region(int count, const Grid_Node* nodes, int aggregate,
                                        double x1, double y1, double x2, double y2,
                                        double* strain);
double Fire_Bar_Initial_Strain(double v);
}
