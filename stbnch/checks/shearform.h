// Single shear formulas of the section checks: the minimum ratio of shear reinforcement, the
// resistance of links or joint reinforcement, the resistance without shear reinforcement, the
// resistance of a section not cracked in bending and a bar area per spacing. No state. The
// generation-15 section check asks for the first two; the others repeat steps of the design.
// Lengths as each routine states; forces kN; stresses N/mm².
#pragma once

struct Material_Set;
struct NadEc2Params;
struct ShearSectionRecord;

// Code kinds: 0 old code, 1 national code, 2 bridge code, 3 ÖNORM, 4 and 21 Eurocode.
// rho_w,min; 0 for the old code, for fyk below 0.001 and without an annex where one is read.
double Min_Shear_Reinforcement_Ratio(int codeKind, double fck, double fctm, double fyk,
                                     const NadEc2Params* annex);

// Mode 0: the shear force (kN) carried by links of a cm²/m at the record's theta and lever arm z
// (cm); another mode: the joint resistance (kN/m per m of joint) of the reinforcement ratio a.
// The bounded inclination is written back; -1 for the old code, ÖNORM and an unknown grade.
double Shear_Reinforcement_Resistance(ShearSectionRecord* record, double a, int mode);

// V_Rd,c (kN) of a member without shear reinforcement: d and bw mm, As mm², sigma_cd N/mm²
// (compression negative). flags (may be absent) gets 0x10000 when v_min governs. -1 without a
// concrete or with d or bw not positive.
double Calc_Shear_Resistance_Without_Links(const Material_Set* set, int useVmin, double d,
                                           double bw, double As, double sigma_cd, double scale,
                                           int* flags);

// Resistance of a section not cracked in bending into record->V_Rdc (and z, f_ctd): 0, 0x2000
// when the section was reduced to its compression zone, 9 when it does not qualify.
int Calc_Uncracked_Shear_Resistance(ShearSectionRecord* record);

// Bar area per spacing of a layer of bars ds (mm) between the widths b and c.
double Calc_Bar_Area_Per_Spacing(double ds, int largeBars, double b, double c, int kind, double e);
