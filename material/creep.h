// Creep, shrinkage and strength development of concrete: the creep coefficient phi(t, t0), the
// total shrinkage strain eps_cs(t, ts) and the strength development beta_cc(t), after EN 1992-1-1
// (3.1.2, 3.1.4, Annex B) for the code types 4 and 21 and after the model-code rules of
// DIN 1045-1 for the others; with an output list the derivation is printed line by line.
// Units: RH in %, notional size h0 in mm, ages in days, fcm and fck in N/mm², strains per mille.
// State: the creep code type (process-wide, initially 1). Called by the section-check
// preparations, the check kinds and the creep and shrinkage calculator sheet.
#pragma once

#include <cstdio>

// Cement classes 0 to 5: "32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R".
void Set_Creep_Code_Type(int codeType);
int Get_Creep_Code_Type(void);

// Total shrinkage strain, negative for shortening.
double ShrinkageStrain(double RH, int cement, double h0, double ts, double t, double fcm,
                       double fck, FILE* list);
// 0 when h0 is not above 0.001, else ShrinkageStrain.
double Shrinkage_For_Section(double RH, int cement, double h0, double ts, double t, double fcm,
                             double fck, FILE* list);
// Creep coefficient; 0 when h0 or fcm is not above 0.001.
double CreepCoefficient(double RH, int cement, double h0, double t0, double t, double fcm,
                        FILE* list);
// beta_cc(t) under the creep code type; the cement groups are S (class 0), N (1, 2), R (3 to 5).
double Get_Strength_Development(int cement, double t);
// beta_cc(t) under a code type given by the caller (4 and 21: the EN rule), independent of the
// process-wide creep code type: a section's check evaluates it with its own code.
double Get_Strength_Development_For_Code(int codeType, int cement, double t);
