// Shear and torsion design of the force sets of a generation-21 member section: per set the
// longitudinal reinforcement under the set, the lever arm of each shear direction from the
// cracked state, one shear design per direction (or one for the resultant shear), the merge of
// the two directions into the set's shear block and the four shear maxima of the record.
// State: none of its own; works on the engine's current section. Called by the generation-21
// check engine after the ultimate design of all sets.
#pragma once

#include "stbnch/gen21/calc21.h"

struct Querschnitt;
struct Querschnittsgruppe;
struct ShearSectionRecord;

// Result flags of a set written here.
enum : uint32_t {
    SHEAR21_STRUT_EXCEEDED = 0x200,
    SHEAR21_NOT_DESIGNABLE = 0x400,
    SHEAR21_NO_DESIGN_NEEDED = 0x2000,
    SHEAR21_INTERACTION_EXCEEDED = 0x4000,
    SHEAR21_LONGITUDINAL = 0x80000,
    SHEAR21_COMPRESSED = 0x800000,
    SHEAR21_RESULTANT_RUN = 0x4000000,
};
// Case-word bits: the set was skipped; a merged condition of both directions.
constexpr int32_t SHEAR21_CASE_SKIPPED = 8;
constexpr int32_t SHEAR21_CASE_MERGED = 1;
// A set with any of these flags failed its design.
constexpr uint32_t SHEAR21_FAILED_SET = 0xda;

// What the engine hands to its phases: its group table and work records (for the check kinds,
// the longitudinal check and the cracked state), the unreinforced switch, the extents of the
// section and the axis distances of the design (cm; for a given section taken from its
// geometry), and per set the additional moments of the minimum eccentricity (two per set, My
// then Mz; none: 0).
struct Engine21_Context {
    int further;  // further concrete groups
    int extra;    // outline group present
    Querschnittsgruppe** table;
    double* force;
    double* result;
    Querschnitt* section;
    int reference;
    const char* path;
    int unreinforced;
    double width, height; // extents, cm
    double axis[4];       // cu, cl, c1, c2, cm
    const double* extra_moments;
    int robust_first; // index of the first robustness set of the main list, -1 none
};

// Lever arm of one shear direction (1 vertical: height, cu, cl, My; 2 lateral: width, c1, c2,
// Mz). s1, s2: smallest and largest corner strain, t the largest bar strain (per mille);
// top/bottom the axis distances on the negative-moment and the positive-moment side; z and d
// of the safety state (cm); resultant the resultant-shear switch as it counts. Writes x/d, the
// lever-arm factor and d (cm); sets or clears SHEAR21_COMPRESSED in *flags.
void Shear_Lever_Arm_21(int direction, double H, double top, double bottom, double M, double otherM, double s1,
                        double s2, double t, int unreinforced, int newer, int resultant, int strutLimit,
                        double stateZ, double stateD, double* xd, double* factor, double* d, int32_t* flags);

// Merges the shear designs of the directions (out[0] direction 1, out[1] direction 2, with the
// status words f[0], f[1]) into the set's shear block, flags and case word. ran: the direction
// was designed; a direction counts in the result bits only with stirrups of at least 0.001.
void Merge_Shear_Directions_21(const ShearSectionRecord out[2], const int f[2], const bool ran[2], int newer,
                               Calc21_Set_Result* element);

// Designs shear and torsion of every set of the main list (nothing unless the record's shear
// switch is set) and keeps the four shear maxima of the record.
void Shear_Design_Sets_21(Calc21_Record* rec, const Engine21_Context* engine);
