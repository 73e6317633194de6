// Verification data and result records of the result engine: the verification-data record a
// verification carries, the check type's kind parameter record with its result descriptors and
// callbacks, the result records of one evaluation with their views, the merges into a
// verification result, the adapters that turn the row evaluations' getters into the check
// type's functions, and the per-point walk. State: the record-sources flag and the kept large
// result buffers (process-wide).
// Called by the verification reader, the evaluation and the check types.
#pragma once

#include "vemoextr/results/appextr.h"
#include "vemoextr/results/extrinfo.h"

struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct Lastkollektivgruppe;
struct Lastfall;
struct Einwirkung;
struct Node_Record;
struct Nwdata;

// ---- check-type functions ----
// Main descriptor: values of a load case (get), of a collective (combine), the envelope of an
// action (extremise), each pointing the view at the chunk's values; non-zero for success.
typedef int (*Result_Get_Function)(int number, int index, void* user, Value_Matrix* view);
typedef int (*Result_Extremise_Function)(int number, int index, void* user, Envelope_Block* view);
// Node functions: the values of one point (a view of one row).
typedef int (*Node_Get_Function)(int number, int index, int point, void* user, Value_Matrix* view);
typedef int (*Node_Extremise_Function)(int number, int index, int point, void* user,
                                       Envelope_Block* view);

struct Result_Descriptor {
    int components;
    Result_Get_Function get;
    Result_Get_Function combine;
    Result_Extremise_Function extremise;
    Node_Get_Function node_get;
    Node_Get_Function node_combine;
    Node_Extremise_Function node_extremise;
    void* user;
};

// Extra descriptor: the verification values the check type derives from the main values.
typedef void (*Extra_Node_Fill)(Nwdata* nwdata, int point, Node_Record* record);
typedef int (*Extra_Side_Function)(Nwdata* nwdata, int point, int component, int side,
                                   double* main, double* extra, void* object, Source_Cell* cell);
typedef int (*Extra_Row_Function)(Nwdata* nwdata, int point, double* main, double* extra,
                                  Lastkollektiv* collective, Source_Cell* cell);
typedef int (*Extra_Combine_Function)(int first, Nwdata* nwdata, int point, double* extreme,
                                      double* run_row, Source_Cell* cell,
                                      Extr_Source_Table* run_sources);
typedef int (*Extra_Value_Function)(Nwdata* nwdata, int point, int flags, double* values);
typedef int (*Extra_Point_Function)(Nwdata* nwdata, int point, int flags, int n, double* maximum,
                                    double* minimum);

struct Extra_Descriptor {
    int components;
    Extra_Node_Fill node_fill;
    Extra_Side_Function side;
    Extra_Row_Function row;
    Extra_Combine_Function combine;
    Extra_Value_Function value;
    Extra_Point_Function point;
    void* user;
};

struct Nachweis_Result;
struct Extremierung_Result;
struct Lastkollektiv_Result;
struct LkGruppe_Result;

// The per-verification hooks of a check type; every slot may be empty; 0 marks a failure.
struct Nachweis_Callbacks {
    int (*init_nachweis)(Nwdata*, Nachweis*, void* user, int index);
    int (*init_extremierung)(Nwdata*, Nachweis*, Extremierung*, void* user, int index);
    int (*exit_extremierung)(Nwdata*, Nachweis*, Extremierung*, Extremierung_Result*, void* user,
                             int index);
    int (*init_lastkollektiv)(Nwdata*, Nachweis*, Lastkollektiv*, void* user, int index);
    int (*exit_lastkollektiv)(Nwdata*, Nachweis*, Lastkollektiv*, Lastkollektiv_Result*,
                              void* user, int index);
    int (*init_gruppe)(Nwdata*, Nachweis*, Lastkollektivgruppe*, void* user, int index);
    int (*init_gruppen_lastkollektiv)(Nwdata*, Nachweis*, Lastkollektivgruppe*, Lastkollektiv*,
                                      void* user, int index);
    int (*exit_gruppen_lastkollektiv)(Nwdata*, Nachweis*, Lastkollektivgruppe*, Lastkollektiv*,
                                      Lastkollektiv_Result*, void* user, int index);
    int (*exit_gruppe)(Nwdata*, Nachweis*, Lastkollektivgruppe*, LkGruppe_Result*, void* user,
                       int index);
    int (*exit_nachweis)(Nwdata*, Nachweis*, Nachweis_Result*, void* user, int index);
    void* user;
    int (*init_extremierung_total)(Nwdata*, Nachweis*, Extremierung*, void* user, int index);
    int (*exit_extremierung_total)(Nwdata*, Nachweis*, Extremierung*, Nachweis_Result*,
                                   void* user, int index);
};

struct Kind_Subset {
    int unused0;
    int point_count;
    void* unused2;
    Result_Descriptor* descriptor;
};

// Supplied and owned by the check type; the engine only reads it.
struct Kind_Parameter_Record {
    int point_count;
    const int* row_map; // per point the index of its object, or none
    int object_count;
    const int* object_numbers; // ascending
    void* unused;
    Result_Descriptor* get_result;
    Extra_Descriptor* extra;
    Nachweis_Callbacks* callbacks;
    int subset_count;
    Kind_Subset* subsets;
};

typedef Kind_Parameter_Record* (*Nwdata_Kind_Callback)(int kind_id);

struct Nwdata {
    int kind_id;
    int real_count;
    double* reals; // one allocation with the integers and the object flags
    int int_count;
    int* ints;
    int* object_flags; // object_count words, or none without parameter record
    Kind_Parameter_Record* param;
    void* user;
    void* extension; // owned by the verification kind that made the record, or none
};

// ---- result records: one buffer of rows (points), then one flag word per point ----
struct Lastkollektiv_Result {
    int has_data;
    double* buffer;
    Value_Matrix main;  // b columns
    Value_Matrix extra; // c columns after the b main values
    int* flags;
    Extr_Source_Table* sources; // (n, 0, 1) or none
    int points;
};

// extra_rows: per point, for side 0 then side 1 and each main component j, the c extra values
// that belong to that main extreme (row pointer + (side * b + j) * c).
struct Extremierung_Result {
    int has_data;
    double* buffer;
    Envelope_Block main;
    Value_Matrix extra_rows;
    Envelope_Block extra;
    int* flags;
    Extr_Source_Table* sources;
    Extr_Source_Table* extra_sources;
    int points;
};

struct LkGruppe_Result {
    int has_data;
    int mode;
    double* buffer;
    Value_Matrix main_rows; // k blocks of b
    Envelope_Block main;
    Value_Matrix extra_rows; // k blocks of c
    Envelope_Block extra;
    int* flags;
    Extr_Source_Table* sources;
    Extr_Source_Table* extra_sources;
    int points;
    int blocks; // k
};

struct Nachweis_Result {
    int has_data;
    double* buffer;
    Envelope_Block main;
    Envelope_Block extra;
    int* flags;
    Extr_Source_Table* sources;
    Extr_Source_Table* extra_sources;
    int points;
};

struct Extr_Result {
    int has_data;
    double* values;
    int points;
    int components;
    int stride;
    int* flags;
    Extr_Source_Table* sources;
};

// Group mode bits.
constexpr int LKG_MODE_EVERY_COLLECTIVE = 0x1;
constexpr int LKG_MODE_COLLECTIVE_HOOKS = 0x10000000;

// Whether result records own source tables (set by the run state before records are created).
int Set_Record_Sources(int on);
int Get_Record_Sources(void);
// Frees the large result buffers kept for the next records (at the end of a run).
void Release_Result_Buffers(void);

Nwdata* New_Nwdata(int kind_id, int real_count, int int_count, Nwdata_Kind_Callback kind);
void Free_Nwdata(Nwdata* nwdata);
Nwdata* Nachweis_Get_Nwdata(const Nachweis* verification);
Kind_Parameter_Record* Nachweis_Get_Nwdata_Param(const Nachweis* verification);
int Nachweis_Get_Kind(const Nachweis* verification);
// Whether point i of the verification's point set takes part.
int Nwdata_Point_Active(const Nwdata* nwdata, int point);
// The main descriptor of result index -1, else of that sub-set; none when missing.
Result_Descriptor* Nwdata_Descriptor(const Nwdata* nwdata, int index);

Lastkollektiv_Result* Create_Lastkollektiv_Result(const Nachweis* verification, int index);
Extremierung_Result* Create_Extremierung_Result(const Nachweis* verification, int index);
LkGruppe_Result* Create_LastkollektivGruppe_Result(Lastkollektivgruppe* group, int index);
Nachweis_Result* Create_Nachweis_Result(const Nachweis* verification, int index);
Extr_Result* New_Extr_Result(int points, int components);
void Free_Lastkollektiv_Result(Lastkollektiv_Result* result);
void Free_Extremierung_Result(Extremierung_Result* result);
void Free_LastkollektivGruppe_Result(LkGruppe_Result* result);
void Free_Nachweis_Result(Nachweis_Result* result);
void Free_Extr_Result(Extr_Result* result);

int Merge_Lastkollektiv_Result(const Lastkollektiv_Result* part, Nachweis_Result* target);
int Merge_Extremierung_Result(const Extremierung_Result* part, Nachweis_Result* target);
int Merge_LkGruppe_Result(const LkGruppe_Result* part, Nachweis_Result* target);
int Merge_Nachweis_Result(const Nachweis_Result* part, Nachweis_Result* target);

// Folds a vector of c values of one point into an envelope's row of that point (first:
// initialising both sides), with the recording kernels when both source arguments are given.
int Fold_Point_Values(const double* values, int c, int point, Envelope_Block* envelope,
                      int first, const Source_Cell* cell, Extr_Source_Table* table);

// Enters a part (extremisation, collective, group) as the first source of every cell of its
// table, before the part is merged.
void Mark_Source_Cells(Extr_Source_Table* table, int kind, const void* ref);

// ---- adapters in the getter form of the row evaluations; user is the descriptor ----
int Get_Adapter(Lastfall* item, void* descriptor, Value_Matrix* view);
int Combine_Adapter(Lastkollektiv* item, void* descriptor, Value_Matrix* view);
int Extremise_Adapter(Einwirkung* item, void* descriptor, Envelope_Block* view);
// Node adapters; user is a Node_Source.
struct Node_Source {
    int point;
    Result_Descriptor* descriptor;
};
int Node_Get_Adapter(Lastfall* item, void* source, Value_Matrix* view);
int Node_Combine_Adapter(Lastkollektiv* item, void* source, Value_Matrix* view);
int Node_Extremise_Adapter(Einwirkung* item, void* source, Envelope_Block* view);

int Walk_Envelope_Points(Nwdata* nwdata, int* flags, const Envelope_Block* view,
                         Extra_Value_Function value, Extra_Point_Function point);
int Compare_Int_Keys(const void* key, const void* item);
typedef int (*View_Fill_Function)(void* user, int a, int c, void* view);
int Select_View_Row(View_Fill_Function fill, void* user, int a, int row, int c,
                    Value_Matrix* view);
int Select_Envelope_Row(View_Fill_Function fill, void* user, int a, int row, int c,
                        Envelope_Block* view);
