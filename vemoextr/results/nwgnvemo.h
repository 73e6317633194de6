// Generated load-collective groups (group kind 100): the generation rule a group stores in
// place of its collectives, its text form, its kind record, and the generation run that hands
// the load model and the verifications to the editors' generator and reads the collectives back
// through the load-group file LGRP.TMP. State: the constant kind records and the count of
// generation runs of the process. Called by the NACHWEISE-2003 section, the verification text
// streams and the result engine (through the kind's count and get).
#pragma once

#include <cstdio>

#include "vemoextr/loads/loadnchw.h"

constexpr int GENERATED_GROUP_KIND = 100;

struct GenerationSelectionRow {
    int values[4]; // kind, number, value, grouping
};

struct GenerationFactorRow {
    int values[2];
    float factors[4];
};

struct GeneratedGroupRule {
    int kind_number;     // 100
    int version;         // 4
    int flags;           // bit 0: collectives generated
    int generated_count; // the rule's count of collectives
    int selection_count;
    int settings[8]; // settings 1 to 8
    GenerationSelectionRow* selection; // owned
    int count_a, count_b, count_c;     // the three blocks of factor rows
    int settings_9_10[2];
    GenerationFactorRow* factors; // a + b + c rows, owned
    void* generated;              // the generated collectives (LkListData); none until generated
};

// Rule flags.
constexpr int GENERATION_DONE = 0x1;   // collectives generated
constexpr int GENERATION_FAILED = 0x2; // the run failed; not tried again in this process

// The description of a new generated group; none gives the defaults.
struct GeneratedGroupParams {
    int flags;
    int mode_bits;
    int word3;
    int word4;
    int count_a, count_b, count_c;
    int word8;
    int word9;
    const GenerationFactorRow* rows_a;
    const GenerationFactorRow* rows_b;
    const GenerationFactorRow* rows_c;
    int selection_count;
    const GenerationSelectionRow* selection;
};

// A rule with the defaults and room for the rows (negative counts taken as 0); none when
// memory runs out.
GeneratedGroupRule* New_Generation_Rule(int selection_rows, int a, int b, int c);
// New sizes; the leading rows of the selection and of each factor block that still fit are
// kept, each block moved to its new place; new rows are zero. 1, or 0 (rule unchanged).
int Resize_Generation_Rule(GeneratedGroupRule* rule, int selection_rows, int a, int b, int c);
void Free_Generation_Rule(GeneratedGroupRule* rule);
// The rule of a group of the generated kind, else none.
GeneratedGroupRule* Get_Generation_Rule(const Lastkollektivgruppe* group);
LkGruppeKind* Get_Generated_LkGruppe_Kind(void);

// The rule's text form (after the group's header).
int Write_Generation_Rule(FILE* stream, const GeneratedGroupRule* rule);
// The lines behind the rule's first line: selection rows, the counts line and the factor rows
// (also the lines of a generated table in the NACHWEISE-2003 section).
int Write_Generation_Rule_Rows(FILE* stream, const GeneratedGroupRule* rule);
GeneratedGroupRule* Read_Generation_Rule(FILE* stream);

// Kind 0: the list kind with a mode of 0x10000001; kind 100: the generated kind; else none.
LkGruppeKind* Get_Nwgn_Table(int kind);
LkGruppeKind* Nwfc_Get_Nwgn_Table(int kind);

Lastkollektivgruppe* New_Generated_Group_Record(int type, int number, int key, const char* name,
                                                const GeneratedGroupParams* params);
Lastkollektivgruppe* New_Generated_Group(Nachweis* verification, int type, int number, int key,
                                         const char* name, const GeneratedGroupParams* params);

// Generates the group's collectives (and, with all, those of every other generated group of
// the current verification set not generated yet) through the editors. 1 when the group's
// rule was generated. A failure is reported in the error list and nw.erf and marks the rule,
// so that no later request tries again.
int Generate_Collective_Group(Lastkollektivgruppe* group, GeneratedGroupRule* rule, int all);
// Hand-overs to the editors so far (each prepares them once).
int Generation_Run_Count(void);
