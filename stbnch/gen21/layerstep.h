// Steps of the generation-21 section check on the current section: the load factor of a force
// set (with the variable global safety factor of DIN 1045 (1988)) and the design steps of the
// reinforcement layers by the chosen arrangement.
// State: the per-layer work arrays shared with the engine (design areas, seed areas, working
// codes) and the two eccentricity limits; works on the current section of the design code.
// Units: forces kN, moments kNm, lengths m, areas m², second moments m⁴, stresses kN/m².
#pragma once

#include "stbnch/gen21/calc21.h"

struct Querschnittsgruppe;

// Variable global safety factor of DIN 1045 (1988) at the steel strain (per mille): 2.1 at 0
// and below, falling linearly to 1.75 at 3 and above.
double Old_Code_Safety_Factor(double eps_s);

// Load factor of the current section under gamma times the first triple of the set plus factor
// times its second triple (gamma at or below 0.001: the variable factor of the old code). The
// result of the last evaluation is left in result (CURRENT_RESULT_SIZE doubles). 0 safe, 1 not
// verifiable (flag 0x10: no load factor, 0x8: the factor did not settle), 2 load factor below
// 0.995 (flag 0x80).
int Safety_Factor_Step(const Calc21_Force_Set* set, double gamma, double factor, Calc21_Set_Result* element,
                       double* result);

// Design step (1 = first) of every active layer (code above 0) by the arrangement choice a
// (0 all together, 1 by My, 2 by Mz, 3 by the mean elastic stress at the layer); a may be reset
// to 0. Bar group i is groups[firstBar + i], edge-bar group i groups[firstEdge + i] (an index
// below 1: none). largest, when given, receives the largest mean stress of choice 3.
void Layer_Arrangement_Step(int kind, int arrangement, Querschnittsgruppe* const* groups, int firstBar,
                            int firstEdge, double N, double My, double Mz, int* a, int layers, int* codes,
                            double Ac, double Iy, double Iz, double yc, double zc, double* largest);

// Group of a record slot: of the record's own section for a given section (kind 4), else of the
// group table (CALC21_LAYERS + 1 entries); none beyond either.
Querschnittsgruppe* Calc21_Slot_Group(const Calc21_Record* rec, Querschnittsgruppe* const* groups, int slot);

// Work arrays of the engine, per layer: the design areas (cm², written by the set design), the
// seed areas (cm², read) and the working design steps.
extern double Design_Areas_21[CALC21_LAYERS];
extern double Seed_Areas_21[CALC21_LAYERS];
extern int Working_Codes_21[CALC21_LAYERS];
// Set by the check-data preparation when the section carries no reinforcement (plain concrete).
extern int Unreinforced_Section_21;
// Relative eccentricity limits (x 100): tension 0.2, compression 0.3 (the engine sets 0.35 or 0.30).
extern double Tension_Eccentricity_21;
extern double Compression_Eccentricity_21;

// Designs one force set step by step from step *k: the layers of the step are scaled by the
// solver until the set is carried, later steps hold their seed areas, a layer at its upper bound
// passes the work to the next step. groups is the record's group table (the layer groups from
// the record's first bar-group slot, companions from its companion slot). Returns 0 designed,
// 1 not verifiable, 2 design again with arrangement 0, 3 safety evaluation failed, 4 no strain
// state (flag 0x10), 5 no forces or safety result stored, 6 no set or solver failure, 7 upper
// bound reached in the last step or load factor below 0.995. *k is written back.
int Set_Design_Step(const Calc21_Record* rec, const Calc21_Layer* layers, const Calc21_Force_Set* set,
                    Calc21_Set_Result* element, double e, double minRatio, int barGroups, int lastStep,
                    int centric, int a, Querschnittsgruppe* const* groups, int* k, double dMy, double dMz);
