// Materials of the areas: the material record of a position or reinforcement area with its
// defaults and selective copy, the AREA_MAT sub-record of the model file with its format levels
// and the E-modulus correction of old files, the effective E-modulus and the EC3 switch, the
// thickness plane through three points, the data-state check, the material panel of the area
// sheet, the steel grade table and the timber class tables.
// State: the E-modulus correction choice (once per run), the EC3 switch, the result block of
// the thickness plane, the timber class name buffer.
// Called by the areas, the area section, the area sheets, checks and writers.
#pragma once

#include <cstdio>

struct Model_Area;
struct Model_Point;

struct Area_Material {
    int kind = 0;               // 0 reinforced concrete, 1 steel, 2 general material
    int grade = 8;              // concrete grade code / steel index; reinforcement: thickness flag
    int bedding = 0;            // 1 elastically bedded; reinforcement: sets a bedding
    int thickness_kind = 1;     // 1 constant, 2 linear over three points
    int thickness_point[3] = {}; // external point numbers; reinforcement: [0] thickness mode,
                                 // [1] bedding mode (0 replace, 1 add)
    int eccentric = 0;           // 1 the mid-surface is shifted
    int eccentricity_system = 1; // 1 global XYZ, 2 local xyz of the plane
    int bedding_direction = 1;   // 0 always, 1 only +uz, 2 only -uz
    int additions = 0;           // reinforcement: carries additional reinforcement
    double e_modulus = 24914;    // MN/m²
    double density = 1600;       // dry density of lightweight concrete, kg/m³
    double poisson = 0.2;
    double thermal_coefficient = 1.0; // 10^-5/K
    double subgrade_modulus = 0;      // Cb, kN/m³
    double thickness = 25;            // cm
    double point_thickness[3] = {};   // cm at the three points
    double eccentricity[3] = {};      // m
    double friction_modulus_x = 0, friction_modulus_y = 0; // kN/m³
    double gamma_m_e = 1.0;           // partial factor on the E-modulus of steel
    double additional_reinforcement[4] = {}; // cm²/m: as,z-,1 as,z-,2 as,z+,1 as,z+,2
};

// Field groups of the selective copy.
enum {
    Material_Group_Material = 1,
    Material_Group_Thickness = 2,
    Material_Group_Bedding = 4,
    Material_Group_Eccentricity = 8,
    Material_Group_Additions = 16,
};

// ---- Record life ----
// A record with the defaults of the model's default material kind; none when memory is out.
Area_Material* New_Area_Material(void);
void Free_Area_Material(Area_Material* record);
// Copies the groups of the mask (reinforcement grouping when area_kind is 3); answers `to`
// when a group was copied, else `from`.
Area_Material* Copy_Area_Material(const Area_Material* from, Area_Material* to, int mask,
                                  int area_kind);

// ---- AREA_MAT sub-record ----
// Three lines at format level 6; answers 0 when the file refused a write.
int Write_Area_Material(const Area_Material* record, int area_number, FILE* file);
// One record of any level 1..6 (none when it cannot be read completely).
Area_Material* Read_Area_Material(int* area_number, FILE* file);

// ---- Derived values ----
double Get_Effective_E_Modulus(const Area_Material* record);
// The plane t = c0 + cx·x + cy·y in the active plane's coordinates; 0 when a point is missing
// or the points are collinear. The coefficients go to the result block below.
int Three_Point_Plane_Value(const Model_Point* p1, const Model_Point* p2, const Model_Point* p3,
                            double t1, double t2, double t3);
struct Thickness_Plane {
    double c0 = 0, cx = 0, cy = 0;
};
const Thickness_Plane& Last_Thickness_Plane(void);
// Sets the EC3 switch from the active verifications (message when DIN 18800 and EC3 both
// exist).
void Check_Steel_Check_Norms(void);
int EC3_Switch(void);

// ---- Checks and display ----
int Check_Area_Material(const Model_Area* area, const Area_Material* record, const double* x,
                        const double* y, int vertex_count, int view_area, int* y_position);
void Draw_Material_Panel(int view_area, int* y_position, int mode, const Area_Material* record);

// ---- Grade and class tables ----
constexpr int Steel_Grade_Count = 20; // indices of the steel grade table
int Get_Material_Code(int index);
const char* Get_Material_Code_Name(int index);
void Get_Material_Code_Values(int index, double* E, double* poisson, double* thermal);
// Fills the sheet's string list with the 20 grade names; answers the index of the code.
int Fill_Material_Code_List(int list, int code);
const char* Get_Timber_Class_Name(int index, int moisture);
void Fill_Timber_Class_Lists(int class_list, int moisture_list);
void Get_Timber_Moduli(int class_index, int moisture, double* E, double* G, double* third);

// ---- E-modulus correction of old files ----
// The choice 1 (E-modulus changed) or 2 (grade becomes free material) of this run; the sheet
// is shown at most once.
int Correct_E_Modulus(void);
// Starts the browser on the address; 1 when it started.
int Open_Help_Page(const char* address);
// A new run as far as the correction is concerned: the next old record asks again (tests).
void Reset_E_Modulus_Correction(void);
