// Timber strength classes: the constant table of the ten material kinds with their
// characteristic values, the lookups of kind, code, record and names, and the class list of a
// property sheet. No state. Called by the timber texts and checks and the timber sheets.
#pragma once

#include <cstdint>

// One strength class; moduli, strengths in N/mm², density in kg/m³.
struct MaterialClass {
    int32_t code;
    const char* name;
    double E0mean, E90mean, Gmean, rhok;
    double fmk, ft0k, ft90k, fc0k, fc90k, fvk;
};

extern "C" {
// Kind 0..9 of a class code, -1 outside the ten ranges.
int Get_Material_Kind(int32_t code);
// Code of the index-th class of a kind (the index is not compared with the kind's size); -1
// for an unknown kind.
int32_t Get_Material_Class_Code(int kind, int index);
// Record of a code; the first softwood class ("C14") outside the ranges.
const MaterialClass* Get_Material_Class_Record(int32_t code);
const char* Get_Material_Class_Name(int32_t code);
// Name of a kind; "nicht definiertes Material" outside 0..9.
const char* Get_Material_Name(int kind);
// Appends the class names of the codes to the sheet's string list; the position of the last
// code equal to current, 0 when none is.
int Fill_Material_Class_List(int list, const int32_t* codes, int count, int32_t current);
// codes[index], 1001 outside the list.
int32_t Get_Material_Class_At(int index, const int32_t* codes, int count);
}
