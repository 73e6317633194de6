// Section state of the general cross-section: the reference system and the transformed
// nodes, the strain-limit summary, the options, the state word that says which derived data
// are valid, the group parameter sets and strain planes, and the small records the kernels
// add up. State: the process-wide option word and section factors. Called by the kernels,
// the evaluation and the steel and thin-walled checks.
#pragma once

#include "vemoextr/sections/xdarize.h"

#include <cstdint>

// State word of a section.
enum : uint32_t {
    XSECTION_NODES_TRANSFORMED = 0x1,
    XSECTION_LIMITS_VALID = 0x2,
    XSECTION_LAWS_COMPILED = 0x4,
    XSECTION_HULL_VALID = 0x800,
    XSECTION_KEPT = 0x1000,
    XSECTION_PRESTRAIN = 0x2000,
    XSECTION_PLANES_EXAMINED = 0x10000,
    XSECTION_PLANES_ACTIVE = 0x20000,
    XSECTION_CLEARABLE = 0x10007, // the only bits a mask can clear
};

// Bit of the process-wide option word: group strain planes take part in the kernels.
constexpr int32_t XSECTION_USE_GROUP_PLANES = 0x10000;

constexpr int RESULTANT_SIZE = 20;
constexpr int SECTION_VALUE_SIZE = 10;

// Reference system and nodes.
int Set_Querschnitt_Reference(Querschnitt* section, double y0, double z0, double phi, int flags);
int Set_Querschnitt_Reference_From(Querschnitt* section, const Querschnitt_Reference* record, int flags);
int Invert_Reference_System(const Querschnitt_Reference* from, Querschnitt_Reference* to, int flags);
int Transform_Querschnitt_Nodes(Querschnitt* section);
int Transform_Strain_Plane(const double* plane, double y0, double z0, double phi, double* out);
void* Get_Querschnitt_Extra(Querschnitt* section);

// State.
int Update_Querschnitt_State(Querschnitt* section, uint32_t mask);
int Clear_Querschnitt_State(Querschnitt* section, uint32_t mask);
int Check_Group_Strain_Planes(Querschnitt* section);
int Querschnitt_Group_Planes_Active(const Querschnitt* section);

// Strain limits.
int Get_Line_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper);
int Calc_Querschnitt_Strain_Limits(Querschnitt* section);

// Options.
int Set_Querschnitt_Options(Querschnitt* section, const Querschnitt_Options* record);
int Get_Querschnitt_Options(const Querschnitt* section, Querschnitt_Options* out);
int32_t Get_Xsection_Option(void);
void Set_Xsection_Option(int32_t word);

// Groups.
Group_Parameters* Set_Group_Parameters(Group_Parameters* out, Querschnittsgruppe* group,
                                       const Group_Parameters* parameters);
Group_Parameters* Get_Group_Parameters(Group_Parameters* out, const Querschnittsgruppe* group);
int Group_Plane_Active(const Group_Strain_Plane* plane);
double Group_Plane_Strain_At(const Group_Strain_Plane* plane, double y, double z);
int Set_Group_Strain_Plane(Querschnittsgruppe* group, const Group_Strain_Plane* plane);

// Line parameter blocks (14 doubles).
double* Get_Group_Line_Parameters(double* out, const Querschnittsgruppe* group);
double* Exchange_Group_Line_Parameters(double* out, Querschnittsgruppe* group, const double* block);
double* Set_Tension_Softening(double* block, const double* pair);
double* Get_Tension_Softening(double* out, const double* block);

// Section factors (four doubles).
int Set_Section_Safety_Factors(const double* record);
double* Get_Section_Safety_Factors(double* out);
int Apply_Section_Safety_Factors(double* record);
void Multiply_Factor_Records(double* a, const double* b);

// Kernel result records.
void Add_Plane_Records(const double* a, const double* b, double* out);
void Add_Resultant_Records(const double* a, const double* b, double* out);
