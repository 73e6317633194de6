// Tables of the detail print of a point: the load cases of the point's result file grouped by
// their action (imperfections together), one row per load case with the check type's value, and
// the factorisation table of selected result values, each followed by its source label. Both
// write "#SHOWTABLE" blocks of the output lists.
// State: none. Called by the print kinds of the check types.
#pragma once

#include <cstdint>
#include <cstdio>

struct Extr_Source_Table;
struct Lastfall;
struct Nachweis;
struct Result_File;

typedef int (*Lf_Table_Head_Fct)(FILE* file, void* user);
// number: the load case's number (an imperfection's number without 50000).
typedef int (*Lf_Table_Row_Fct)(FILE* file, void* user, int number, const char* name,
                                double value);
// identifier, position + 1, point, 0, value: nonzero when the load case has a value at the point.
typedef int (*Lf_Value_Fct)(int32_t id, int position, int point, int zero, double* value);
typedef int (*Lf_Walk_Fct)(void* target, void* user, int point, Lastfall* load_case,
                           double value);

// The load cases of the result file's identifiers by action, each action once at its first
// load case; 0 when the head writer refuses or an argument is missing.
int Write_Imperfection_Table(FILE* file, int point, const Result_File* list,
                             Lf_Table_Head_Fct head, Lf_Table_Row_Fct row, Lf_Value_Fct value,
                             void* user);
// The same grouping without text: callback per load case with a value; 0 stops.
int Walk_Loadcases_By_Action(void* target, int point, const Result_File* list,
                             Lf_Walk_Fct callback, Lf_Value_Fct value, void* user);

struct Factor_Item {
    int32_t kind;  // 4 minimum side, 5 maximum side, 1 row value; others print 0
    int32_t index;
};

struct Factorisation_Descriptor {
    int flags;        // 1 no frame, 2 use the indent, 4 labels only for values other than 0
    int label_flags;
    const double* minimum;
    const double* maximum;
    int stride;
    const double* row;
    const Extr_Source_Table* sources;
    const Factor_Item* items;
    const char* const* formats;
    int count;
    int value_width;  // < 1: the widest formatted value
    int minimum_width;
    int indent;
    const char* const* names;
};

// Table width of the descriptor at the point (head parameter 1 up to 106 characters, else 2).
int Factorisation_Table_Width(const Factorisation_Descriptor* d, int point);
int Write_Factorisation_Table(FILE* file, int point, const Factorisation_Descriptor* d);

// 1 for mode 1, or when the verification has more than one selected item or collective of its
// groups.
int Nachweis_Has_Several_Items(int mode, int pass, const Nachweis* verification);
int Nachweis_Has_Several_Items_2(int mode, int pass, const Nachweis* verification);
