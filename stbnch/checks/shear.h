// Shear and torsion design of one beam or plate section for the partial-safety codes (DIN
// 1045-1 with the bridge variant, ÖNORM B 4700, EN 1992-1-1 and EN 1992-2 with the active
// national annex), with the construction-joint and flange-connection checks; mode 0 designs by
// the shear zones of DIN 1045 (1988). Prints nothing; no state. Called once per design point
// and load combination by the section-check engines, the check kinds and the fatigue check.
#pragma once

#include "stbnch/checks/shearrec.h"

// Designs the record's section; returns the status word (bits of shearrec.h). Invalid sections
// return 1, 9, 33 or 105 (no shear nor torsion, shear only, torsion only, both) without
// results; invalid options 41.
int ShearTorsionDesign(int mode, ShearSectionRecord* record);

// Whether the interaction of shear and torsion takes the squared form (T/T_Rd,max)² +
// (V/V_Rd,max)²: for solid sections under DIN 1045-1 10.4.2(5) (and the old and Austrian codes
// the design treats alike), the German annex to EN 1992-1-1 (NDP 6.3.2(4)) and EN 1992-2
// 6.3.2(104); otherwise the linear (6.29). hollow: a box with its walls or a ring.
bool Shear_Torsion_Squared(const Material_Set* materials, int hollow);

// The cover c_v,D (cm) of the compression reinforcement that bounds the lever arm of the shear
// design (the record's c_vl): a given cover above 0.1 as it stands, otherwise the compression
// face's axis distance less the allowance for the bar (members 0.5 cm, the layers of areas
// 1 cm), at most 3 cm (not below 0).
double Shear_Lever_Cover(double given, double compressionAxisDistance, double barAllowance = 0.5);

// Characteristic yield strength (N/mm²) of the shear-reinforcement grades 0 to 12; 0 for any
// other grade (grade 13 is the section's own steel).
double Stirrup_Grade_Yield_Strength(int grade);

// Principal compressive stress of the section against fcd eta1 k_pc (partial-safety codes) or
// the design strength / 2.1 (DIN 1045 of 1988): limit to V_Rdmax, |stress| to dF_td; 0 when
// it holds (within 0.01 it is set to the limit), 9 when exceeded or not determinable.
int Principal_Compression_Check(ShearSectionRecord* record);

// The four principal-stress extremes of a simple section (shape, a..e as for
// Shape_Principal_Stresses, bottom-flange width 0) for |V|; 1 when they cannot be computed.
int Principal_Stress_Extremes(int shape, double a, double b, double c, double d, double e, double N,
                              double M, double V, double* s1max, double* s2min, double* taumax,
                              double* summax);
