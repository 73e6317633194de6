// Reading of the calculation input XXUV.EIN on the design side: the load model from the
// sections EINWIRK, LOADBOXES, LOADCASES and ADDLOADS, and the verification definitions of the
// #NACHWEISE block with the verification-data record of every verification. State: none (the
// model and the set go to the caller's slots). Called by the design frame, the check-type
// drivers and the reader of the selection file.
#pragma once

#include <cstdio>

#include "vemoextr/results/nchwdata.h"

struct Lastmodell;
struct Nachweisset;
struct Lastfallgruppe;

typedef int (*Nachweis_Accept_Callback)(int kind_id, void* user);

int Read_Loadcase_Keywords(FILE* stream, Lastmodell** holder);
// Why the last Read_Loadcase_Keywords failed: the section (EINWIRK, LOADBOXES, LOADCASES,
// ADDLOADS), the record's position in it (0: its count), the number of the action, folder or load
// case it holds, the action it names, the folder it names and, for an action that is missing,
// the numbers of the actions read before ("1,2,4"). Kind OK after a success or before a section.
enum Loadcase_Read_Fault {
    LOADCASE_READ_OK = 0,
    LOADCASE_READ_COUNT,    // the count of the section is no number
    LOADCASE_READ_RECORD,   // a record is short or holds a word that is no number
    LOADCASE_READ_NAME,     // the name's closing quote is not on its record
    LOADCASE_READ_ACTION,   // the record names an action the model does not have
    LOADCASE_READ_FOLDER,   // a load case names a folder its action does not have
    LOADCASE_READ_INTERNAL, // no memory for the record
};
struct Loadcase_Read_Failure {
    int kind;
    const char* section;
    int position;
    int number;
    int action;
    int folder;
    char actions[200];
};
const Loadcase_Read_Failure* Last_Loadcase_Read_Failure(void);

// flags: 1 every verification applies to all objects of its kind, 2 append to the set in the
// slot. key none: "#NACHWEISE"; types none: every object type.
int Read_Nachweise_Block(FILE* stream, Lastmodell* model, Nachweisset** slot,
                         Nwdata_Kind_Callback kind, const char* key, const int* types,
                         int type_count, int flags, Nachweis_Accept_Callback accept, void* user);

struct Read_Nachweise_Args {
    FILE* stream;
    Lastmodell* model;
    Nachweisset** slot;
    Nwdata_Kind_Callback kind;
    const char* key;
    int type;
    int flags;
    Nachweis_Accept_Callback accept;
    void* user;
};
int Read_Nachweise_Block_Wrapper(const Read_Nachweise_Args* args);
int Read_Nachweise_Block_Plain(FILE* stream, Lastmodell* model, Nachweisset** slot,
                               Nwdata_Kind_Callback kind, const char* key, const int* types,
                               int type_count, int flags);
int Read_Nachweise_Block_Kind(FILE* stream, Lastmodell* model, Nachweisset** slot,
                              Nwdata_Kind_Callback kind, int type, int flags);
int Read_Loadcase_And_Nachweise(FILE* stream, Lastmodell** model, Nachweisset** set,
                                Nwdata_Kind_Callback kind);

int Find_Object_Index(int number, const int* numbers, int count);
void Nwdata_Mark_All_Objects(Nwdata* nwdata);
void Free_Nachweisset_Nwdata(Nachweisset** slot);
// Releases the verification data of every verification of a set (the set stays).
void Release_Nachweisset_Nwdata(Nachweisset* set);
// Frees a verification (taken out of its set) with its verification data.
void Free_Nachweis_Nwdata(Nachweis* verification);

void Init_Index_Map(int count, int* map);
int Init_Index_Map_Pair(int count, int n, int** counts, int** map1, int** map0);
void Free_Index_Map(int* count, int** map);
void Free_Index_Map_Pair(int* count, int* n, int** counts, int** map1, int** map0);

// Folder walk callback of the load-case reader: gives the folder its enclosing folder by the
// ordinal in numbers (index key - 1).
int Link_Alternative_Folder(Lastfallgruppe* folder, void* unused, const int* numbers);
