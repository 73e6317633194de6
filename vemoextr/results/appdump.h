// Result sets: selected result values of one result object (verification, extremisation,
// collective, group, load case, action) for a number of rows, with per-row integers and the
// load-model objects they come from; their long and short source labels.
// State: the process-wide doubly linked list of sets and the serial counter.
// Called by hosts that keep results between runs; the design run itself calls none of it.
#pragma once

#include <cstdint>

#include "vemoextr/results/appextr.h"

struct Lastmodell;
struct Nachweisset;
struct Value_Item;

// Kind ids of result objects (taken modulo 100).
constexpr int RS_KIND_LOAD_CASE = 2;
constexpr int RS_KIND_SUMMARY = 5;
constexpr int RS_KIND_EXTREMISATION = 7;
constexpr int RS_KIND_COLLECTIVE = 11;
constexpr int RS_KIND_VERIFICATION = 15;
constexpr int RS_KIND_GROUP = 21;
constexpr int RS_KIND_ACTION = 60;

struct Result_Set_List;

struct Result_Set {
    int serial;
    void* owner;
    int tag;
    void* buffer; // one allocation for all arrays below
    int32_t* row_ints;  // n x rows x ints_per_row
    double* values_a;   // rows x values_a_per_row
    double* values_b;   // n x rows x columns
    int32_t* masks;     // n x ints_per_row: OR of the row ints over all rows
    int32_t* numbers;   // n: number of the referenced object
    int32_t* sub_numbers; // n: its second number (an item id)
    void** references;  // n: the resolved object or none
    int ints_per_row;
    int values_a_per_row;
    int columns;
    int n;
    int rows;
    int row_stride;    // columns
    int subset_stride; // columns x rows
    Result_Set* previous;
    Result_Set* next;
    Result_Set_List* list; // the list the set is linked into
};

struct Result_Set_List {
    Result_Set* head;
    Result_Set* tail;
};

typedef int (*Result_Set_Callback)(Result_Set* set, void* user);

int Kind_Class(int kind);
int Encode_Item_Id(int group, int number);
// 1 when the id was encoded; a plain id gives group 0 and the id as number.
int Decode_Item_Id(int id, int* group, int* number);

// The process-wide list that New_Result_Set appends to.
Result_Set_List* Current_Result_Set_List(void);

Result_Set* New_Result_Set(void* owner, int tag, int rows, int ints_per_row,
                           int values_a_per_row, int columns, int n);
Result_Set* Find_Result_Set(const void* owner, int tag);
int Free_Result_Set(Result_Set* set);
void Free_All_Result_Sets(void);
int Count_Result_Sets(void);
int Count_Result_Subsets(void);
int For_Each_Result_Set(Result_Set_Callback callback, void* user);
int Build_Result_Set_Masks(Result_Set* set);

int Get_Result_Set_Values(const Result_Set* set, int subset, Value_Matrix* view);
int Get_Result_Set_Envelope(const Result_Set* set, int subset, Envelope_Block* view);
int Get_Result_Set_Row(const Result_Set* set, int subset, int row, Value_Matrix* view);
int Get_Result_Set_Row_Envelope(const Result_Set* set, int subset, int row, Envelope_Block* view);

// Save moves the current sets into the pair (the current list is empty afterwards), so that
// every set stays in exactly one list; restore frees the current sets and makes the pair (or
// an empty list) current, emptying the pair.
int Save_Result_Set_List(Result_Set_List* pair);
int Restore_Result_Set_List(Result_Set_List* pair);
int Remove_Result_Set_From(Result_Set_List* list, Result_Set* set);
int Free_Result_Set_List(Result_Set_List* list);
int Insert_Result_Sets_After(Result_Set_List* list, Result_Set_List* other, Result_Set* position);
int Insert_Result_Sets_Before(Result_Set_List* list, Result_Set_List* other,
                              Result_Set* position);
int For_Each_In_Result_List(Result_Set_List* list, Result_Set_Callback callback, void* user);
// The sets the callback takes (positive) move into out, which is emptied first; negative frees
// the set, 0 stops. 1, or 0 without list, callback or out.
int Extract_Result_Sets(Result_Set_List* list, Result_Set_Callback callback, void* user,
                        Result_Set_List* out);

Result_Set* New_Result_Set_From_Vectors(void* owner, int tag, int row_count,
                                        const int32_t* row_ints, int ints_per_row,
                                        const double* row_values, int values_per_row,
                                        const Value_Matrix* a, const Value_Matrix* b,
                                        const Value_Item* items, int item_count, int number,
                                        int sub_number, void* reference);
Result_Set* New_Result_Set_From_Envelopes(void* owner, int tag, int row_count,
                                          const int32_t* row_ints, int ints_per_row,
                                          const double* row_values, int values_per_row,
                                          const Envelope_Block* main, const Envelope_Block* extra,
                                          const Value_Item* items, int item_count, int number,
                                          int sub_number, void* reference);

// References are looked up among the verifications of the set read with the load model.
int Resolve_Result_Set_References(Result_Set* set, Lastmodell* model, Nachweisset* verifications);
int Resolve_All_Result_Set_References(Lastmodell* model, Nachweisset* verifications);

// Source labels. Flags: 0x10 kind and number, 0x20 the object's name, 0x01 the verification's
// number, 0x02 its name. 1 when a label was written; the buffer holds an empty text otherwise.
int Format_Source_Label(char* buffer, int length, int flags, int kind, const void* object);
int Format_Short_Source_Label(char* buffer, int length, int kind, const void* object);
