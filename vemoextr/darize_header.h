// Internal numbers of records: a record that a program makes for its own use (an imperfection,
// a built-in section line) carries a number above 50000. The operations read the number and
// running-index words of a record's header: of the section model's four-word header and of the
// parameter header that heads the load-model, verification and export records. No state.
// Called by the load model, the verification definitions and their text sections.
#pragma once

#include <cstdint>

#include "qrnparam.h"

struct Darize_Type_Info;

// The first four words of every record of the section model.
struct Darize_Object_Header {
    const Darize_Type_Info* type;
    int32_t number; // above 50000: an internal number
    int32_t index;  // running index within the owning section, 0 = not yet numbered
    int32_t refs;   // how many records refer to this one
};

// Numbers above this one are internal.
constexpr int DARIZE_INTERNAL_BASE = 50000;

int Is_Internal_Number(const Darize_Object_Header* record);
int Internal_Number_Index(const Darize_Object_Header* record);
int Internal_Index(const Darize_Object_Header* record);

// The same on a parameter header: number is its id word, the running index its key word.
int Is_Internal_Number(const QRNParamHeader* record);
int Internal_Number_Index(const QRNParamHeader* record);
int Internal_Index(const QRNParamHeader* record);

int Make_Internal_Number(int n);
int Make_Internal_Index(int n);
