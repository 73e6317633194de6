// Stress-limitation kind of the generation-21 check: the extreme concrete and steel stresses of
// a section over its combinations, with the layers raised pass by pass until the steel tension
// and the concrete compression stay within their limits; a linear-elastic uncracked check mode;
// and the stress envelope of one force triple. No state beyond one call. Called by the
// generation-21 check engine after the crack-width and fatigue kinds.
// Areas cm², stresses kN/m² in the results, limits MN/m².
#pragma once

struct Calc21_Record;
struct Calc21_Force_List;
struct Querschnittsgruppe;

// 0 success with the required areas; 1 failure with the code in areas[0]: -1 no strain state,
// -2 areas beyond 10000 x the concrete area or 1000 passes, -4 no layer can be raised further,
// -6 linear mode: a limit is exceeded. Mode 1 takes the record's main list (composed forces).
// Writes the stress results and layer values 19-22 with the second combination index; the
// section's laws are as they were after every return.
int Calc_Stress_Reinforcement_21(Calc21_Record* record, const Calc21_Force_List* list, int further, int extra,
                                 Querschnittsgruppe** table, double* areas, double* force, double* result);

// Concrete and steel stresses of one force triple (no limits, no raising) on a private
// one-combination list; the record is left as it was found. 0 with the outputs and the areas the
// kind left, 1 with the three outputs 0 and the areas unchanged.
int Calc_Stress_Envelope_21(double N, double My, double Mz, double* areas, Calc21_Record* record, int further,
                            int extra, Querschnittsgruppe** table, double* force, double* result,
                            double* smallestConcrete, double* largestSteel, double* largestConcrete);
