// Frame of the generation-21 check kinds (crack width, fatigue, stress limitation): the working
// areas of one call, the group parameters that carry them, the forces of a combination, the
// strain state with its recovery sequence and the positions of each layer in the result arrays
// of the section evaluation. No state: a frame lives for one call of a kind. The engine's section
// is the current section of the section kernels while a kind runs (a polygonal section, shape
// word 4, is the record's own).
// Areas cm², concrete area m², forces kN, kNm; stresses kN/m², strains per mille.
#pragma once

#include "stbnch/gen21/calc21.h"

struct Querschnitt;
struct Querschnittsgruppe;

constexpr int KIND21_MAX_LAYERS = 63;
constexpr double KIND21_TINY = 1.1920928955078125e-7; // 2^-23
constexpr double KIND21_HUGE = 3.4028235e38;

// Positions in the result record of the section evaluation (0-based).
constexpr int KIND21_STRESS = 22;
constexpr int KIND21_STRAIN = 22 + 256;

struct Kind21_Frame {
    Calc21_Record* rec;
    Querschnittsgruppe** table;
    int further;          // number of further concrete groups
    int extra;            // extra concrete group present
    double* force;        // six values: N, My, Mz and the three control values of mode 4
    double* result;       // result record of the section evaluation
    int n;                // layers
    double A[64];         // working areas
    double requested[64]; // areas of the call
    double S;             // sum of the working areas at the start of the pass
    bool recovery;        // recovery sequence switched on
    bool skip_factor;     // the reinforcement-factor step is skipped (stress kind, mode 3)
    bool clear_forces;    // values 4-6 are cleared when that step gives nothing (stress kind)
    double linear_factor; // layer values multiplied by it (stress kind, linear mode)
    bool layers_off;      // layers carry nothing (stress kind, linear mode without displacement)
    // Positions of the layers and of the first concrete group (and the further ones where asked).
    int layer_first[64], layer_count[64];
    int concrete_first, concrete_count;
    int further_first[64], further_count[64];
};

// Steps 1 and 2: the working areas (limited to the maximum; maximumEarly: the maximum as soon as
// the request exceeds it less 0.001) and the start areas with shrinkage. Also sets n and S.
void Kind21_Begin(Kind21_Frame* f, const double* areas, bool maximumEarly);
double Kind21_Sum(const Kind21_Frame* f);
// Group of a slot: from the table, for a polygonal section (shape word 4) from the section.
Querschnittsgruppe* Kind21_Group(const Kind21_Frame* f, int slot);
Querschnittsgruppe* Kind21_Layer_Group(const Kind21_Frame* f, int i);
// Step 3: the concrete groups carry {0, 1.0}.
void Kind21_Concrete_Groups(const Kind21_Frame* f);
// Step 4.
void Set_Layer_Group_Parameters(const Kind21_Frame* f);
// Step 5: false for a zero combination. composed: the additional forces with kind 4; factor
// multiplies the three forces.
bool Combination_Forces(const Calc21_Record* rec, const Calc21_Force_Set* set, bool composed, double factor,
                        double* F);
// Step 6: 0 state found, 1 no state and no recovery (cleared record), -1 the kind fails (-1).
int Solve_Combination_Strain_State(Kind21_Frame* f, const double* F);
bool Kind21_State_Found(const double* result);
// Step 7: positions of the layers and concrete groups in the current section's arrays.
void Kind21_Positions(Kind21_Frame* f);
// Least growth factor of an area and the factor of the raising rule (pass 0 / area limit).
double Kind21_Growth(double area, double r, bool firstPass, double concreteArea);
// Code family of the material set: 0 old code, 1 national code, 3 Austrian code, 4 Eurocode.
int Kind21_Code_Index(const Material_Set* set);
// Steel material of layer i (the last one beyond the count); none without steels.
const Steel_Material* Kind21_Steel(const Calc21_Record* rec, int i);
// Raising of a layer by the rule of the stress kind (tension, non-linear case): 0 nothing to do,
// 1 raised, 2 raised and limited to the maximum, 3 at its maximum and reduced to it, -4 at its
// maximum with the ratio above 1.
int Kind21_Raise_Layer(Kind21_Frame* f, int i, double r, int pass);
// Step 8: the working areas into the caller's array; a failure code (negative) goes into the
// first area also without layers.
void Kind21_End(const Kind21_Frame* f, double* areas, double code = 0.0);
