// Pieces of the shear and torsion design of the generation-15 force sets: the strut-angle limit
// handed to the design routine (with the lever factor of one application), the result flags of
// the design routine's flag word, and the minimum shear reinforcement of a group of area sets.
// No state.
#pragma once

#include "stbnch/gen15/calc15rec.h"

#include <cstdint>

// Strut-angle limit cot theta for the design routine: 0 when the section's switch is below 1,
// then the lever factor is 0.875 (old code) or 0.9 under application 242 and stays untouched
// otherwise; with the switch set the section's limit when above 0.001, else 3.0.
double Shear_Strut_Limit(const Calc15_Record* d, int applicationNumber, double* leverFactor);

// What the design routine's flag word means for a set's result: its two flag words and the
// actions the caller takes.
struct Shear_Flag_Effects {
    uint32_t flags, flags2;
    bool failedEnvelope;     // bit 0: the section's shear envelope becomes -1
    bool failedFurther;      // bits 0 and 7: the two further reinforcement envelopes as well
    bool clearThree;         // bit 3: three shear values cleared
    bool clearSix;           // bits 4, 5: six further values cleared
    bool longitudinalAdd;    // bit 8 (code type not 0): the longitudinal addition is stored
};
Shear_Flag_Effects Shear_Result_Flags(uint32_t routineFlags, int codeType, bool memberKind);

// Yield strength of the shear reinforcement `stirrup_steel` for the minimum: 220, 420, 500 for
// the classes 0 to 2, the catalogue fyk of 3 to 12, fyd gamma_s of the first steel for 13, 420
// for 14, else 0; divided by gamma_s under the Austrian code.
double Group_Stirrup_Strength(const Calc15_Record* d);

// Minimum shear reinforcement of a group, A_sw,min = 60 b s rho with the angle factor s of the
// shear reinforcement (1 above 89 degrees or unset, 0.7071 below 45, else the sine).
double Group_Min_Shear_Reinforcement(const Calc15_Record* d);

// Group of an area point prepared for the shear design in the direction alpha_v of the principal
// shear force (degrees): the reinforcement angle phi1 of direction 1 and the angle between the
// directions, the group's face maxima (direction-1 bottom, top, direction-2 bottom, top), the
// lever arm z and effective depth d of each direction, the axis distances of both directions and
// the source item's forces (nx, ny, nxy, mx, my, mxy, principal shear v0).
struct Shear_Direction_Input {
    double alpha_v, phi1, between;
    double faces[4];
    double z1, d1, z2, d2;
    double d_top, d_bottom, d_top_2, d_bottom_2;
    double nx, ny, nxy, mx, my, mxy, v0;
};
// Values in the shear direction: longitudinal reinforcement of the lower and upper layer, d, z,
// lever z/d, axis distances, membrane force, moment and shear force (v0 when the set's own shear
// value exceeds 0.001 in magnitude, else 0).
struct Shear_Direction_Values {
    double A_lower, A_upper, d, z, lever, d_top, d_bottom, n, m, v;
};
Shear_Direction_Values Shear_Principal_Direction(const Shear_Direction_Input& in, double setShear);

// Shear and torsion design of every force set of a designed section (mode 0, after the
// ultimate-limit design): the design record filled per set from the section and the set's
// longitudinal results, the design routine's results copied into the set's result, its flag word
// turned into result flags, and the section's shear envelopes raised. Area kinds design each
// direction's sets (plates and shells of the newer codes with shear option 0 in the direction of
// the principal shear force of their load case) and take the group minimum afterwards. Sets
// flagged 0x40, sets with a layer below -0.001 and, for the newer codes, the cracking-moment sets
// from crackingFirst on (-1: none) are left out. applicationNumber selects the lever factor of
// the strut limit.
void Shear_Design_Calc15_Sets(Calc15_Record* d, int n_a, int n_b, int crackingFirst,
                              int applicationNumber);
