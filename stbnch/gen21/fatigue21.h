// Fatigue kind of the generation-21 check: the largest and smallest stress at every item of the
// section over the combinations, the stress ranges of the reinforcement layers against the
// admissible range (layers raised pass by pass), the concrete under cyclic compression, and with
// shear forces the stirrup ranges and the struts (or the shear force of members without
// stirrups) by the shear design. No state beyond one call; the partial factors and the strength
// coefficient of the record's material set are changed only during the call. Called by the generation-21 check engine after
// the crack-width kind. Areas cm², stresses kN/m² in the layer values, N/mm² in the inputs.
#pragma once

struct Calc21_Record;
struct Calc21_Force_List;
struct Querschnittsgruppe;

// 0 success; 1 with a code in areas[0] (-1 no strain state, -2 areas beyond 10000 x the concrete
// area or 1000 passes, -4 no layer can be raised further) or a required stirrup area of -1 (fewer
// than two combinations, a failed shear design of the engine, a section or strut angle the shear
// design cannot give). Writes the fatigue results and layer values 15-18.
int Calc_Fatigue_Reinforcement_21(Calc21_Record* record, const Calc21_Force_List* list, int further, int extra,
                                  Querschnittsgruppe** table, double* areas, double* force, double* result);
