// Verification definitions: sets, verifications, extremisation rules (with sub-rules), load
// collectives and collective groups with their pluggable kinds, accessors, counts and text
// stream form. State: the installed kind table (NchwOps), the writer table, the writable
// callback triple and the default collective-group kinds (process-wide, single-threaded).
// Called by the export blocks, the result engine, the check-type drivers and the editors.
#pragma once

#include <cstdio>

#include "vemoextr/results/appextr.h"
#include "ptrarr.h"
#include "qrnparam.h"

struct Lastmodell;
struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct Lastkollektivgruppe;
struct Einwirkung;
struct Lastfall;
struct Lastfallgruppe;

// Type-word bits.
constexpr int NCHW_HAS_GROUPS = 0x10000000;
constexpr int NCHW_FLAGS_FOLLOW = 0x80000;
constexpr int NCHW_GROUP_RULE = 0x40000;
constexpr int NCHW_BLOCK_FLAG = 0x20000;
constexpr int NCHW_LEADING_ONLY = 0x10000;
constexpr int NCHW_INACTIVE = 0x1000;
constexpr int NCHW_OPTION_20 = 0x100000;
constexpr int NCHW_OPTION_21 = 0x200000;

// Row kinds.
constexpr int NCHW_ROW_ACTION = 1;
constexpr int NCHW_ROW_LOAD_CASE = 2;

// Kind of a set or a verification (slot 0 unused).
struct NchwKind {
    void* unused;
    void* (*create)(void* record);
    void (*free)(void* data, NchwKind* kind);
    void* (*read)(FILE* stream, void* record);
    int (*write)(FILE* stream, void* data, NchwKind* kind);
};

// Kind of a collective group (ten words).
struct LkGruppeKind {
    int code;
    void* (*create)(Lastkollektivgruppe* group);
    void (*free)(void* data, LkGruppeKind* kind);
    void* (*read)(FILE* stream, Lastkollektivgruppe* group, Lastmodell* model);
    int (*write)(FILE* stream, Lastkollektivgruppe* group, void* data, LkGruppeKind* kind);
    void (*remove_object)(Lastkollektivgruppe* group, void* object, LkGruppeKind* kind);
    int (*count)(Lastkollektivgruppe* group, LkGruppeKind* kind);
    Lastkollektiv* (*get)(Lastkollektivgruppe* group, int i, LkGruppeKind* kind);
    int (*mode)(Lastkollektivgruppe* group, LkGruppeKind* kind);
    int spare;
};

// Kind lookups by type code: set kind, verification kind, group kind.
struct NchwOps {
    NchwKind* (*set_kind)(int type);
    NchwKind* (*verification_kind)(int type);
    LkGruppeKind* (*group_kind)(int code);
};

struct Nachweisset {
    QRNParamHeader header;
    PtrArr* verifications; // of Nachweis, owned
    int set_type;
    NchwKind* kind;
    void* kind_data;
};

struct Nachweis {
    QRNParamHeader header; // type always has NCHW_HAS_GROUPS
    PtrArr* extremisations; // of Extremierung, owned
    PtrArr* collectives;    // of Lastkollektiv, owned
    PtrArr* groups;         // of Lastkollektivgruppe, owned
    int verification_type;
    NchwKind* kind;
    void* kind_data;
};

struct Extremierung {
    QRNParamHeader header;
    QRNValueBlock values;
    PtrArr* rows; // of ExtremierungRow, owned
    Nachweis* owner;
    PtrArr* sub_rules; // of Extremierung, owned
    Extremierung* parent;
};

// f1 partial factor favourable, f2 unfavourable, f3 combination factor accompanying, f4
// leading.
struct ExtremierungRow {
    int kind; // 1 action, 2 load case
    void* object;
    double f1, f2, f3, f4;
    Extremierung* owner;
};

struct Lastkollektiv {
    QRNParamHeader header;
    QRNValueBlock values;
    PtrArr* rows; // of LastkollektivRow, owned
    Nachweis* owner;
    Lastkollektivgruppe* group;
};

struct LastkollektivRow {
    int kind;
    void* object;
    double f1, f2;
    Lastkollektiv* owner;
};

struct Lastkollektivgruppe {
    QRNParamHeader header;
    Nachweis* owner;
    int group_kind; // 0 default list kind, 100 generated table
    LkGruppeKind* kind;
    void* kind_data;
    Extremierung* inner; // owned
};

// The writable callback triple.
struct NchwCallbacks {
    NchwKind* (*set_kind)(int type);
    NchwKind* (*verification_kind)(int type);
    LkGruppeKind* (*group_kind)(int code);
};

// ---- records ----
Nachweisset* New_Nachweisset(void);
Nachweisset* New_Nachweisset_Full(int type, int number, int key, const char* name, int set_type,
                                  void* kind_data);
void Free_Nachweisset(Nachweisset* set);
Nachweis* New_Nachweis(int type, int number, int key, const char* name, int verification_type,
                       void* kind_data);
void Free_Nachweis(Nachweis* verification);
void Nachweis_Free_Children(Nachweis* verification);
Nachweis* Nachweisset_New_Nachweis(Nachweisset* set, int type, int number, int key,
                                   const char* name, int verification_type, void* kind_data);
Extremierung* New_Extremierung(int type, int number, int key, const char* name);
Extremierung* Nachweis_New_Extremierung(Nachweis* verification, int type, int number, int key,
                                        const char* name);
void Free_Extremierung(Extremierung* rule);
int Extremierung_Add_Row(Extremierung* rule, int kind, void* object, double f1, double f2,
                         double f3, double f4);
ExtremierungRow* New_Extremierung_Row(Extremierung* owner, int kind, void* object, double f1,
                                      double f2, double f3, double f4);
void Free_Extremierung_Row(ExtremierungRow* row);
void Extremierung_Remove_Object(Extremierung* rule, const void* object);
void Extremierung_Remove_Row(Extremierung* rule, ExtremierungRow* row);
int Extremierung_Add_Unter(Extremierung* rule, Extremierung* sub_rule);
void Extremierung_Remove_Unter(Extremierung* rule, Extremierung* sub_rule);
Lastkollektiv* New_Lastkollektiv(int type, int number, int key, const char* name);
Lastkollektiv* Nachweis_New_Lastkollektiv(Nachweis* verification, int type, int number, int key,
                                          const char* name);
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* collective);
int Lastkollektiv_Add_Row(Lastkollektiv* collective, int kind, void* object, double f1,
                          double f2);
LastkollektivRow* New_Lastkollektiv_Row(Lastkollektiv* owner, int kind, void* object, double f1,
                                        double f2);
void Free_Lastkollektiv_Row(LastkollektivRow* row);
void Lastkollektiv_Remove_Object(Lastkollektiv* collective, const void* object);
void Lastkollektiv_Remove_Row(Lastkollektiv* collective, LastkollektivRow* row);
void Free_Lastkollektiv(Lastkollektiv* collective);
Lastkollektivgruppe* New_LkGruppe(int type, int number, int key, const char* name, int group_kind,
                                  void* kind_data);
Lastkollektivgruppe* Nachweis_New_LkGruppe(Nachweis* verification, int type, int number, int key,
                                           const char* name, int group_kind, void* kind_data);
void Free_LkGruppe(Lastkollektivgruppe* group);
void Nachweis_Remove_Extremierung(Nachweis* verification, Extremierung* rule);
void Nachweis_Remove_Lastkollektiv(Nachweis* verification, Lastkollektiv* collective);
void Nachweis_Remove_LkGruppe(Nachweis* verification, Lastkollektivgruppe* group);

typedef int (*Nachweis_Callback)(Nachweis* verification, int* index, void* user);
int Nachweisset_For_Each(Nachweisset* set, Nachweis_Callback callback, void* user);

void Save_Nchw_Callbacks(NchwCallbacks* record);
void Restore_Nchw_Callbacks(const NchwCallbacks* record);
LkGruppeKind* Get_Default_LkGruppe_Kind(void);
// The installed kind table; none installs the built-in one. Answers the previous table.
const NchwOps* Set_NchwOps(const NchwOps* table);

// ---- accessors ----
int Nachweisset_Add(Nachweisset* set, Nachweis* verification);
Nachweis* Nachweisset_Remove_At(Nachweisset* set, int i);
int Nachweisset_Get_Count(const Nachweisset* set);
int Nachweisset_Index_Of(const Nachweisset* set, const Nachweis* verification);
Nachweis* Nachweisset_Get_Nachweis(const Nachweisset* set, int i);
int Nachweisset_Insert_At(Nachweisset* set, int i, Nachweis* verification);
int Nachweisset_Swap(Nachweisset* set, int i, int j);
Nachweis* Nachweisset_Find_Nachweis(const Nachweisset* set, int number);
Nachweis* Nachweisset_Find_Nachweis_By_Key(const Nachweisset* set, int key);
Nachweis* Nachweisset_Find_Nachweis_By_Name(const Nachweisset* set, const char* name);
void Nachweisset_Sort(Nachweisset* set);

int Nachweis_Add_Extremierung(Nachweis* v, Extremierung* rule);
Extremierung* Nachweis_Remove_Extremierung_At(Nachweis* v, int i);
int Nachweis_Get_Extremierung_Count(const Nachweis* v);
int Nachweis_Index_Of_Extremierung(const Nachweis* v, const Extremierung* rule);
Extremierung* Nachweis_Get_Extremierung(const Nachweis* v, int i);
int Nachweis_Insert_Extremierung(Nachweis* v, int i, Extremierung* rule);
int Nachweis_Swap_Extremierungen(Nachweis* v, int i, int j);
Extremierung* Nachweis_Find_Extremierung(const Nachweis* v, int number);
Extremierung* Nachweis_Find_Extremierung_By_Key(const Nachweis* v, int key);
Extremierung* Nachweis_Find_Extremierung_By_Name(const Nachweis* v, const char* name);
void Nachweis_Sort_Extremierungen(Nachweis* v);
// Sorts the first list of a verification (its rules) or of a set (its verifications) by key.
void Nachweis_Sort_Extremierungen_By_Key(void* record);

int Nachweis_Add_Lastkollektiv(Nachweis* v, Lastkollektiv* c);
Lastkollektiv* Nachweis_Remove_Lastkollektiv_At(Nachweis* v, int i);
int Nachweis_Get_Lastkollektiv_Count(const Nachweis* v);
int Nachweis_Index_Of_Lastkollektiv(const Nachweis* v, const Lastkollektiv* c);
Lastkollektiv* Nachweis_Get_Lastkollektiv(const Nachweis* v, int i);
int Nachweis_Insert_Lastkollektiv(Nachweis* v, int i, Lastkollektiv* c);
int Nachweis_Swap_Lastkollektive(Nachweis* v, int i, int j);
Lastkollektiv* Nachweis_Find_Lastkollektiv(const Nachweis* v, int number);
Lastkollektiv* Nachweis_Find_Lastkollektiv_By_Key(const Nachweis* v, int key);
Lastkollektiv* Nachweis_Find_Lastkollektiv_By_Name(const Nachweis* v, const char* name);
void Nachweis_Sort_Lastkollektive(Nachweis* v);

int Nachweis_Add_LkGruppe(Nachweis* v, Lastkollektivgruppe* g);
Lastkollektivgruppe* Nachweis_Remove_LkGruppe_At(Nachweis* v, int i);
int Nachweis_Get_LkGruppe_Count(const Nachweis* v);
int Nachweis_Index_Of_LkGruppe(const Nachweis* v, const Lastkollektivgruppe* g);
Lastkollektivgruppe* Nachweis_Get_LkGruppe(const Nachweis* v, int i);
int Nachweis_Insert_LkGruppe(Nachweis* v, int i, Lastkollektivgruppe* g);
int Nachweis_Swap_LkGruppen(Nachweis* v, int i, int j);
Lastkollektivgruppe* Nachweis_Find_LkGruppe(const Nachweis* v, int number);
Lastkollektivgruppe* Nachweis_Find_LkGruppe_By_Key(const Nachweis* v, int key);
Lastkollektivgruppe* Nachweis_Find_LkGruppe_By_Name(const Nachweis* v, const char* name);
void Nachweis_Sort_LkGruppen(Nachweis* v);

int Extremierung_Get_Row_Count(const Extremierung* rule);
ExtremierungRow* Extremierung_Get_Row(const Extremierung* rule, int i);
int Extremierung_Get_Unter_Count(const Extremierung* rule);
Extremierung* Extremierung_Get_Unter(const Extremierung* rule, int i);
int Lastkollektiv_Get_Row_Count(const Lastkollektiv* collective);
LastkollektivRow* Lastkollektiv_Get_Row(const Lastkollektiv* collective, int i);

int LkGruppe_Get_Lastkollektiv_Count(Lastkollektivgruppe* group);
Lastkollektiv* LkGruppe_Get_Lastkollektiv(Lastkollektivgruppe* group, int i);
Lastkollektiv* LkGruppe_Find_Lastkollektiv(Lastkollektivgruppe* group, int number);
int LkGruppe_Get_Mode(Lastkollektivgruppe* group);
void LkGruppe_Remove_Object(Lastkollektivgruppe* group, void* object);

int Nachweis_Count_Selected(const Nachweis* verification, int flags);
int Nachweis_Count_Extra_Unter(const Nachweis* verification);
int Nachweis_Count_Group_Members(const Nachweis* verification);
int Nachweisset_Count_Selected(const Nachweisset* set, int flags);
int Nachweisset_Count_Group_Members(const Nachweisset* set);

int Nchw_Is_Active(const void* record);
int Nchw_Set_Active(void* record, int on);
int Nchw_Option_20(const void* record);
int Nchw_Option_21(const void* record);

void Nachweis_Remove_Object(Nachweis* verification, void* object);
void Nachweisset_Remove_Object(Nachweisset* set, void* object);

// ---- stream form ----
int Nachweisset_Write(FILE* stream, const Nachweisset* set);
int Nachweisset_Write_With_Ops(FILE* stream, const Nachweisset* set, const NchwOps* writer_ops);
int Write_Nachweis(FILE* stream, const Nachweis* verification);
int Write_Extremierung(FILE* stream, const Extremierung* rule);
int Write_Lastkollektiv(FILE* stream, const Lastkollektiv* collective);
int Write_LkGruppe(FILE* stream, const Lastkollektivgruppe* group);
Nachweisset* Read_Nachweisset(FILE* stream, Lastmodell* model);
Nachweisset* Read_Nachweisset_Into(FILE* stream, Lastmodell* model, Nachweisset* set);
Nachweisset* Read_Nachweisset_With_Ops(FILE* stream, Lastmodell* model, const NchwOps* table);
Nachweis* Read_Nachweis(FILE* stream, Lastmodell* model);
Extremierung* Read_Extremierung(FILE* stream, Lastmodell* model);
Lastkollektiv* Read_Lastkollektiv(FILE* stream, Lastmodell* model);
Lastkollektivgruppe* Read_LkGruppe(FILE* stream, Lastmodell* model);

// ---- batch size and item texts ----
// The most design points per pass that keep each collective group's result buffers below
// 2^31 bytes; at least 1. Without groups (or records) NCHW_BATCH_UNBOUNDED.
constexpr int NCHW_BATCH_UNBOUNDED = 0x7FFFFFF8;
int LkGruppe_Calc_Batch_Size(Lastkollektivgruppe* group, int a, int b);
int Nachweis_Calc_Batch_Size(const Nachweis* verification, int a, int b);
int Calc_Batch_Size(const Nachweisset* set, int a, int b);
// Writes "12/3" for sub-rule 3 of rule 12 (ancestors outermost first) into buffer of size
// bytes, cut to fit; empty for a missing rule. Answers the length written.
int Build_Object_Path_Text(char* buffer, int size, const Extremierung* rule);
// The set after its round trip through the editors (Roundtrip_Kwnt_Tmp): the caller owns it;
// none on any failure.
Nachweisset* Nachweise_Roundtrip(Nachweisset* set, Lastmodell* model);

// ---- evaluation into envelopes ----
// Getters of the engine: they point out at the results of the current chunk and answer non-zero
// when there are any.
typedef int (*Lastfall_Result_Getter)(Lastfall* load_case, void* user, Value_Matrix* out);
typedef int (*Einwirkung_Envelope_Getter)(Einwirkung* action, void* user, Envelope_Block* out);
typedef int (*Lastkollektiv_Result_Getter)(Lastkollektiv* collective, void* user,
                                           Value_Matrix* out);

// The caller sets rows and cols of the value blocks; the evaluation allocates their data on
// first use (Release_* frees it).
struct Extremierung_Envelope {
    int initialised;
    Lastfall_Result_Getter load_case_getter;
    Einwirkung_Envelope_Getter action_getter; // may be none: actions are expanded
    void* user;
    Envelope_Block values;     // stride 2n², min side at 0, max side at n²
    Extr_Source_Table* sources; // or none
    // Per row of the values and component the round-off of the FE in the rule's shares (n
    // values a row): a share not above it enters as 0, so that its sign decides no partial
    // factor and every point takes the same one. Eval_Extremierung fills it for its evaluation
    // when none is given; none leaves the shares as they are.
    const double* noise_floor;
};

// The round-off of a component's shares at a point: NOISE_SHARE_RATIO of the largest share of
// that component there, and at least NOISE_ALL_RATIO of the largest share of any component
// there (a component whose every share is round-off, as the displacement across a held edge).
// Measured point by point, it does not depend on how the points are split into chunks.
constexpr double NOISE_SHARE_RATIO = 1e-5;
constexpr double NOISE_ALL_RATIO = 1e-9;

struct Lastkollektiv_Sum {
    int initialised;
    Lastfall_Result_Getter load_case_getter;
    Lastkollektiv_Result_Getter collective_getter; // used without a load-case getter
    void* user;
    Value_Matrix values; // stride n
    Extr_Source_Table* sources;
};

constexpr int LKG_KEEP_SUMS = 1;

struct LkGruppe_Envelope {
    int initialised;
    int options; // LKG_KEEP_SUMS: keep each collective's sum in per_collective
    Lastfall_Result_Getter load_case_getter;
    int unused;
    Lastkollektiv_Result_Getter collective_getter;
    void* user;
    Value_Matrix per_collective; // per row: collective 0's n values, then collective 1's, ...
    Envelope_Block values;
    Extr_Source_Table* sources;
};

void Release_Extremierung_Envelope(Extremierung_Envelope* target);
void Release_Lastkollektiv_Sum(Lastkollektiv_Sum* target);
void Release_LkGruppe_Envelope(LkGruppe_Envelope* target);

int Eval_Definition_Envelope(const ExtremierungRow* row, Extremierung_Envelope* target,
                             Einwirkung* leading, int selector, Lastfallgruppe* folder);
int Eval_Rows_Envelope(const Extremierung* rule, Extremierung_Envelope* target,
                       Einwirkung* leading, Lastfallgruppe* folder);
int Eval_Extremierung_Folder(const Extremierung* rule, Extremierung_Envelope* target,
                             Einwirkung* leading, Lastfallgruppe* folder);
int Eval_Extremierung_Leading(const Extremierung* rule, Extremierung_Envelope* target);
int Eval_Extremierung(const Extremierung* rule, Extremierung_Envelope* target);
int Add_Lastkollektiv_Row_Result(const LastkollektivRow* row, Lastkollektiv_Sum* target);
int Combine_Lastkollektiv_Result(Lastkollektiv* collective, Lastkollektiv_Sum* target);
int Combine_LkGruppe_Result(Lastkollektivgruppe* group, LkGruppe_Envelope* target);
// flags: 1 rules, 2 collectives, 4 groups.
int Eval_Nachweis_Envelope(Nachweis* verification, Extremierung_Envelope* target, int flags);
