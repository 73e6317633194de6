// The list kind of collective groups (kind 0): the group's load collectives as an explicit
// list, read and written in the calculation form ("%d /" count, collective lines with the name
// in apostrophes, row lines). State: the default list-kind record.
// Called by the verification definitions, the export blocks and the result engine.
#pragma once

#include <cstdio>

#include "vemoextr/loads/loadnchw.h"
#include "ptrarr.h"

struct Lastmodell;

// Kind data of the list kind.
struct LkListData {
    int code;           // 0, the list kind's number
    PtrArr* collectives; // of Lastkollektiv, owned
};

// The reference list-kind record; its mode answers 0.
extern LkGruppeKind Default_LkGruppe_Kind;
// Mode operation that marks the collectives as explicit (1).
int Collective_List_Mode_Explicit(Lastkollektivgruppe* group, LkGruppeKind* kind);

LkListData* Read_Collective_Groups(FILE* stream, Lastkollektivgruppe* group, Lastmodell* model);
int Write_Collective_Group(FILE* stream, Lastkollektivgruppe* group);
void Free_Collective_Groups(LkListData* data);

void* New_Collective_List(Lastkollektivgruppe* group);
LkListData* New_Collective_List_Sized(int capacity);
void Free_Collective_List(void* data, LkGruppeKind* kind);
void* Read_Collective_List(FILE* stream, Lastkollektivgruppe* group, Lastmodell* model);
int Write_Collective_List(FILE* stream, Lastkollektivgruppe* group, void* data,
                          LkGruppeKind* kind);
int Count_Collective_List(Lastkollektivgruppe* group, LkGruppeKind* kind);
Lastkollektiv* Get_Collective_List_Item(Lastkollektivgruppe* group, int i, LkGruppeKind* kind);

int Collective_List_Count(const LkListData* data);
Lastkollektiv* Collective_List_Get(const LkListData* data, int i);
int Add_Collective_To_Group(Lastkollektivgruppe* group, Lastkollektiv* collective);
// Takes the collective out of the group's list and frees it; 1 when the group is of the list
// kind and held it, else 0 (nothing changed).
int Remove_Collective_From_Group(Lastkollektivgruppe* group, Lastkollektiv* collective);
