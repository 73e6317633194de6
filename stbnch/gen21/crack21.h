// Crack-width kind of the generation-21 check: for up to four corner layers of a rectangular or
// flanged section the reinforcement that limits the crack width under the kind's combinations
// (permitted steel strain, limit diameters, Heft 400, power-law bond, direct calculation; old
// code, national code, Austrian code, Eurocode), raised pass by pass, and the minimum
// reinforcement for crack control merged in at the end. No state beyond one call. Called first
// of the three kinds by the generation-21 check engine. Areas cm², diameters and widths mm.
#pragma once

struct Calc21_Record;
struct Calc21_Force_List;
struct Querschnittsgruppe;

// 0 success (also: nothing to do for a polygonal section, more than four layers, member kinds 0
// and 3; then the areas stay); 1 with a code in areas[0]: -1 no strain state, -2 areas beyond
// 10000 x the concrete area or 1000 passes, -3 minimum reinforcement failed (or its own code
// below -5.1), -4 no layer can be raised further, -6 no admissible diameter. minimum[] and
// crack[] receive the minimum and the crack-width reinforcement per layer.
int Calc_Crack_Reinforcement_21(Calc21_Record* record, const Calc21_Force_List* list, int further, int extra,
                                Querschnittsgruppe** table, double* areas, double* minimum, double* crack,
                                double* force, double* result);
