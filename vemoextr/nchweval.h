// Evaluation of verifications over a chunk of points: extremisations (with sub-extremisations),
// load collectives and collective groups, each superposed from the load-case results into a
// part result, given the check type's extra values and hooks and merged into the verification
// result, which is folded into the chunk's run result. State: the current verification of a
// fold. Called by the engine's chunk driver.
#pragma once

#include "nchwdata.h"

struct Nachweisset;

typedef int (*Nachweis_Filter)(Nachweis* verification, void* user);

int Calc_NachweisGruppe_Result(Nachweisset* set, Extr_Result* run, int index,
                               Nachweis_Filter filter, void* user);
int Calc_Nachweis_Result(Nachweis* verification, Extr_Result* run, int index);
int Calc_Extremierung_Nachweis_Result(Nachweis* verification, Extremierung* rule,
                                      Nachweis_Result* result, int index);
int Calc_Extremierung(Nachweis* verification, Extremierung* rule, Nachweis_Result* parent,
                      Extremierung_Result** out, int index);
int Calc_Lastkollektiv_Nachweis_Result(Nachweis* verification, Lastkollektiv* collective,
                                       Nachweis_Result* result, int index);
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* verification, Lastkollektivgruppe* group,
                                             Nachweis_Result* result, int index);
int Combine_Nachweis_Into_Extr_Result(Nwdata* nwdata, Nachweis* verification,
                                      Nachweis_Result* result, Extr_Result* run,
                                      Extra_Combine_Function combine);
int Track_Extreme_Source(Source_Cell* target, Extr_Source_Table* table, int row, int column);
typedef int (*Extr_Walk_Function)(int has_data, int point, double* row, Extr_Source_Table* table,
                                  void* user);
int Walk_Extr_Result(Extr_Result* run, Extr_Walk_Function function, void* user);
