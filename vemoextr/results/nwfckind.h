// The verification data kind with its entry tables (integer attributes of every extremisation
// and collective of a verification, and of the rows of a collective, that the load-model
// records do not hold) and the parameter block of a verification set (set kind 100), each with
// its text form. State: the two constant kind records and the shared default entry.
// Called by the NACHWEISE-2003 section, the verification text streams and the hosts' NchwOps.
#pragma once

#include <cstdio>

#include "vemoextr/loads/loadnchw.h"

struct Nwdata;

constexpr int NWFC_ENTRY_SIZE = 12;
constexpr int NWFC_ROW_SIZE = 2;

// Entry: number of the extremisation or collective, index of its first row entry (-1 none),
// ten attributes. Row entry: number of the collective row's object and one attribute.
struct NwFcTable {
    int used;
    int capacity;
    int* entries; // capacity x 12, owned
    int rows_used;
    int rows_capacity;
    int* rows; // rows_capacity x 2, owned
};

NchwKind* Get_NwFc_Handler(void);
NwFcTable* New_NwFc_Table(void);
void Free_NwFc_Table(NwFcTable* table);
int Reserve_NwFc_Entries(NwFcTable* table, int n);
int Reserve_NwFc_Rows(NwFcTable* table, int n);
int* NwFc_Entry(NwFcTable* table, int i);
int* NwFc_Entry_Rows(NwFcTable* table, int i, int n);
const int* Get_NwFc_Entry(const NwFcTable* table, int i);
const int* Get_NwFc_Entry_Rows(const NwFcTable* table, int i);

// The kind data of a verification of this kind (its Nwdata) and its entry table, or none.
Nwdata* Nachweis_NwFc_Data(const Nachweis* verification);
NwFcTable* Nachweis_NwFc_Table(const Nachweis* verification);

// The slots of the kind record.
void* New_NwFc_Data(void* verification);
void Free_NwFc_Data(void* data, NchwKind* kind);
void* Read_NwFc_Data(FILE* stream, void* verification);
int Write_NwFc_Data(FILE* stream, void* data, NchwKind* kind);

// ---- parameter block of a verification set ----
constexpr int NACHWEISSET_PARAMS_KIND = 100;

struct NachweissetParams {
    int snow;            // word 0
    int general_ints[2]; // words 1, 2
    double general[8];   // words 4, 6, ..., 18
    int timber_ints[4];  // words 20 to 23
    double timber[9];    // words 24, 26, ..., 40
    int further_int;     // word 42
    double further[6];   // words 44, 46, ..., 54
};

const NachweissetParams& Nachweisset_Params_Defaults(void);
NchwKind* Get_Nachweisset_Params_Kind(void);
NachweissetParams* New_Nachweisset_Params(void);
void Free_Nachweisset_Params(NachweissetParams* block);
NachweissetParams* Read_Nachweisset_Params(FILE* stream);
int Write_Nachweisset_Params(FILE* stream, const NachweissetParams* block);
// The block of a set of this kind, or none.
NachweissetParams* Nachweisset_Params_Of(const Nachweisset* set);
