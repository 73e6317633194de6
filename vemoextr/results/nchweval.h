// Evaluation of verifications over a chunk of points: extremisations (with sub-extremisations),
// load collectives and collective groups, each superposed from the load-case results into a
// part result, given the check type's extra values and hooks and merged into the verification
// result, which is folded into the chunk's run result. State: the current verification of a
// fold. Called by the engine's chunk driver.
#pragma once

#include "vemoextr/results/nchwdata.h"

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
// The superposition of one part's load-case rows through a result descriptor into its result
// record (the points of a chunk or the nodes of its window, by the descriptor): 1 when the rows
// could be read; *contributed (extremisation) tells whether any row took part.
int Eval_Extremierung_Rows(Extremierung* rule, Result_Descriptor* descriptor,
                           Extremierung_Result* record, int* contributed);
int Combine_Lastkollektiv_Rows(Lastkollektiv* collective, Result_Descriptor* descriptor,
                               Lastkollektiv_Result* record);
int Combine_LkGruppe_Rows(Lastkollektivgruppe* group, Result_Descriptor* descriptor,
                          LkGruppe_Result* record);
int Combine_Nachweis_Into_Extr_Result(Nwdata* nwdata, Nachweis* verification,
                                      Nachweis_Result* result, Extr_Result* run,
                                      Extra_Combine_Function combine);
int Track_Extreme_Source(Source_Cell* target, Extr_Source_Table* table, int row, int column);
typedef int (*Extr_Walk_Function)(int has_data, int point, double* row, Extr_Source_Table* table,
                                  void* user);
int Walk_Extr_Result(Extr_Result* run, Extr_Walk_Function function, void* user);
typedef int (*Extr_Window_Function)(int part_flag, int run_flag, int i, int point,
                                    double* part_row, double* run_row,
                                    Extr_Source_Table* part_table, Extr_Source_Table* run_table);
// The points of a part record placed at point first of a run result (clipped to the run).
int Walk_Extr_Result_Window(Extr_Result* part, Extr_Result* run, int first,
                            Extr_Window_Function function);

// Visitors of a verification set; a missing function is passed over, a 0 stops the walk.
struct Nachweis_Visitor {
    int (*begin_nachweis)(Nachweisset* set, Nachweis* verification, void* user);
    int (*extremierung)(Nachweis* verification, Extremierung* rule, void* user);
    int (*lastkollektiv)(Nachweis* verification, Lastkollektiv* collective, void* user);
    int (*begin_gruppe)(Nachweis* verification, Lastkollektivgruppe* group, void* user);
    int (*gruppen_lastkollektiv)(Lastkollektivgruppe* group, Lastkollektiv* collective,
                                 void* user);
    int (*end_gruppe)(Nachweis* verification, Lastkollektivgruppe* group, void* user);
    int (*end_nachweis)(Nachweisset* set, Nachweis* verification, void* user);
    void* user;
};
int Visit_Nachweisset(Nachweisset* set, const Nachweis_Visitor* visitor, Nachweis_Filter filter,
                      void* filter_user);
int Visit_Nachweis(Nachweisset* set, Nachweis* verification, const Nachweis_Visitor* visitor);
int Visit_LkGruppe(Nachweisset* set, Nachweis* verification, Lastkollektivgruppe* group,
                   const Nachweis_Visitor* visitor);
