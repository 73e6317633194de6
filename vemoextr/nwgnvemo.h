// Generated load-collective groups (group kind 100): the generation rule a group stores in
// place of its collectives, its text form and its kind record. The generation run that turns
// a rule into collectives is not part of this unit yet: the kind has no count or get operation,
// so such a group yields no collectives. No state besides the constant kind record.
// Called by the NACHWEISE-2003 section and the verification text streams.
#pragma once

#include <cstdio>

#include "loadnchw.h"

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
    void* generated;              // the generated collectives; none until generated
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
