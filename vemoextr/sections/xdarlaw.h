// Stress-strain law segments of the general cross-section: every Spannungsdehnungslinie is
// compiled into at most ten strain segments, each with one closed-form stress function, which
// the group integrators walk instead of the law's parameter block. State: the pre-strain
// scale of the kernels. Called by the section state, the group kernels and the evaluation.
#pragma once

#include <cstdint>

struct Querschnitt;
struct Querschnittsgruppe;
struct Spannungsdehnungslinie;

// Stands for an unbounded strain limit or segment end (the largest single-precision value).
constexpr double XSECTION_UNBOUNDED = 3.4028234663852886e38;
constexpr int LAW_MAX_SEGMENTS = 10;

// One strain segment: sigma = c + a f(kind, b (eps - eps_ref), p) for strains above the
// previous segment's eps_to up to its own eps_to; kind -1 carries no stress.
struct Law_Segment {
    double eps_ref;
    double eps_to;
    double stress_jump; // stress of the next segment at eps_to minus this one's there
    double slope_jump;  // the same for the slope
    double c;
    double a;
    double b;
    double p;
    int32_t kind;
};

struct Compiled_Law {
    double plane[4];      // polar strain plane (angle, e0, kappa, omega) of the running integration
    double pre_angle;     // direction of the pre-strain gradient (radians)
    double pre_e0;        // pre-strain (mm/m)
    double pre_magnitude; // pre-strain gradient
    int32_t pre_spare[2];
    int32_t count;
    Law_Segment segments[LAW_MAX_SEGMENTS];
};

// Section option record (16 bytes): compilation flags, a spare word and the penalty factor.
enum : int32_t {
    LAW_OPTION_PENALTY = 0x1,          // rising branch beyond the limit strains, factor = value
    LAW_OPTION_NO_PENALTY_ONE = 0x2,   // ... but not for laws with a compressive limit only
    LAW_OPTION_NO_PENALTY_TWO = 0x4,   // ... but not for laws with two limits
    LAW_OPTION_NO_PRESTRAIN = 0x1000,  // ignore the line's pre-strain
    XSECTION_OPTION_GROUP_PLANES = 0x2000, // group strain planes count in extents and utilisation
};

struct Querschnitt_Options {
    int32_t flags;
    int32_t spare;
    double value;
};

double Law_Shape_Value(int kind, double x, double p);
double Law_Shape_Slope(int kind, double x, double p);

// Stress and slope of one segment at a strain (kind -1: 0).
double Law_Segment_Stress(const Law_Segment* segment, double eps);
double Law_Segment_Slope(const Law_Segment* segment, double eps);
// Position of the segment that holds the strain: the first whose eps_to is not below it;
// -1 when the strain lies above every segment.
int Law_Find_Segment(const Compiled_Law* law, double eps);
// Stress of the law at a strain: 0 outside the segments and in segments of kind -1.
double Law_Stress_At(const Compiled_Law* law, double eps);

int Compile_Spannungsdehnungslinie(Spannungsdehnungslinie* line, const Querschnitt_Options* options);
int Compile_Querschnitt_Laws(Querschnitt* section);
int Compile_Querschnitt_Laws_Side(Querschnitt* section, int side);

// Strain and stress of a group's law at (y, z) of the section's own coordinates for the polar
// strain plane (angle, e0, kappa, omega).
int Group_Point_Strain_Stress(Querschnitt* section, const Querschnittsgruppe* group,
                              const double plane[4], double y, double z, double* strain,
                              double* stress);

// Scale of the compiled pre-strains in the kernels, 1.0 unless a strain search retries.
double Get_Prestrain_Scale(void);
void Set_Prestrain_Scale(double scale);
