// Check kinds of the generation-15 section: the water-tightness kind over the force sets of a
// section and the design fatigue strength of its concrete. A kind evaluates the sets with the
// check routine, keeps the governing result of every face and writes the results into the
// section record and into the engine's per-face reinforcement array (entry: the current
// reinforcement, return: the reinforcement the kind requires; below -0.1 a failure code, -3.0
// not enough force sets). Faces: direction-1 bottom, top, direction-2 bottom, top.
// Single-threaded; no state between calls.
#pragma once

#include "stbnch/gen15/calc15rec.h"

// Normal force and moment of set i of a kind's list: with the section's own list in service mode
// (mode 4) the second part of the set is added when its factor is above 0.001; the given factor
// scales both (the service-force factor of the crack kind, else 1).
void Calc15_Set_Forces(const Calc15_Record* d, const Force_Set_List* list, int i, double factor,
                       double* N, double* M);

// First face (0 or n_b/2) of the direction of set i: kinds 5 to 7 put a set into direction 2
// when i mod n_a >= n_a / (n_b/2).
int Calc15_Set_Face(const Calc15_Record* d, int i, int n_a, int n_b);

// Design fatigue strength of the concrete, fcd,fat = (1 - fck/250) alpha fck/gamma_c k1
// beta_cc(t0), with the section's fatigue factor of concrete (1.0 when 0.001 or less) and beta_cc
// of cement class 0 under the section's own code (EN 1992 flags: the EN rule). 1.0 under the old
// code. alpha (out, may be null) is the strength factor used.
double Fatigue_Concrete_Strength(const Calc15_Record* d, double* alpha);

// Pieces of the crack-width kind (the covers of the faces are Crack_Cover's of the crack
// check). Slab flag of the crack record: area kinds always, a rectangle when the section's slab switch
// is set or b > 4 h.
int Crack_Slab_Flag(const Calc15_Record* d);
// Restraint force (kN) of the restraint run: with crack_min_reinf 0 the given force; with 1
// 1000 Ac f, f = tensile-strength factor (1.0 when below 0.001) times fctm, raised to the code's
// minimum tensile strength (3.0, lightweight 2.5) under the newer non-Austrian codes with the
// minimum-tensile-strength switch and a factor above 0.999; a given force above 0.001 bounds it.
double Crack_Restraint_Force(const Calc15_Record* d);

// Fatigue kind over the section's list (fatigue 1) or the kind's own list (fatigue 2): all sets of
// one position of the group at once, first the longitudinal reinforcement, then (newer codes) the
// concrete and the shear reinforcement. 0, or 1 when face 0 failed; -3.0 in face 0 with fewer than
// two sets per position. The partial factors and alpha_cc of the set are back as they were.
int Fatigue_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf);

// Stress-limitation kind over the section's list (stress 1) or the list passed (stress 2; 3 the
// single-set evaluation of the list's first set with the section's axis distances): stresses
// with the given reinforcement, and when a limit is exceeded reinforcement passes (at most 11)
// each followed by a check pass. 0, or 1 when face 0 failed.
int Stress_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf);

// Stresses of one force state with the reinforcement of the direction whose first face is k
// (0, or n_b/2): concrete stress and second concrete value into element 0 (k = 0) or 1, steel
// stresses of faces k and k + 1 (MN/m² times 1000). The section is left as it was. 0, or 1 when
// the evaluation failed or face k's reinforcement is -0.1 or less.
int Single_Set_Stresses(Calc15_Record* d, double N, double M, int k, const double* reinf, int n_a,
                        int n_b, double concrete[2], double* steel, double second[2]);

// Water-tightness kind over the section's list (water 1) or the kind's own list (water 2).
// 0, or 1 when face 0 failed. Nothing is done under the old code, the Austrian code and for
// T-beams, I-beams, circles and rings.
int Water_Tightness_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf);

// Crack-width kind over the section's list (crack 1, forces times the service-force factor) or
// the kind's own list (crack 2): a restraint run over the faces for the minimum reinforcement
// (crack_criterion >= 1, crack_min_reinf <= 1), a crack run over the sets (a circle or ring takes
// the moment's magnitude), then the minimum taken into the required reinforcement. limitDiameter,
// minimum and crackReinf (n_b each, out) are the limit bar diameter, the minimum reinforcement and
// the reinforcement for the crack width alone; forces (may be null) gets N and M of every set
// evaluated. 0, or 1 when face 0 failed (-3.0 a failed minimum reinforcement).
int Crack_Width_Kind(Calc15_Record* d, Force_Set_List* list, int n_a, int n_b, double* reinf,
                     double* limitDiameter, double* minimum, double* crackReinf, double* forces);
