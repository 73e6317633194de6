// Width-to-thickness classification of the plate parts of a profile section: per part the stress
// ratio, the buckling factor and the c/t limits of classes 1 to 3 by the German steel standard,
// EN 1993-1-1 or EN 1999-1-1, and over a section's parts the largest ratios of actual to limiting
// c/t for outstand and internal parts. No state. Called by the elastic and plastic member checks.
#pragma once

#include <cstdint>

enum : int32_t { PLATE_CODE_DIN = 0, PLATE_CODE_EN1993 = 1, PLATE_CODE_EN1999 = 2 };
enum : int32_t {
    PLATE_OPT_EPS_STRESS = 1,
    PLATE_OPT_TENSION_AS_COMPRESSION = 2,
    PLATE_OPT_EPS_FACTOR = 4,
    PLATE_OPT_ALU_CLASS_B = 0x1000,
    PLATE_OPT_ALU_WELDED = 0x2000,
};

struct Plate_Part {
    int32_t code;
    int32_t options;
    int32_t type;
    double fy, E, fyd;
    double sigmaStart, sigmaEnd;
    double epsFactor;
};

// eps, eps', alpha, psi, k_sigma, limits of classes 1, 2, 3.
struct Part_Class_Limits {
    double eps, epsStress, alpha, psi, ksigma, limit[3];
};

struct Class_Check_Params {
    int32_t code;
    int32_t options;
    double fy, E, fyd;
    double epsFactor;
};

struct Section_Class_Ratios {
    double value[15];
};

extern "C" {
Plate_Part Default_Plate_Part(void);
int Classify_Part(const Plate_Part* part, Part_Class_Limits* out);
int Classify_Profile_Parts(const Class_Check_Params* params, Section_Class_Ratios* out);
}
