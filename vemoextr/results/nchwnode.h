// Node data of a verification: for check types that need every part of a verification at a
// point together, the parts are superposed point by point into one node record, the check
// type's node fill function sets the extra values, the records go to the scratch file temp.xtr,
// and the part results are built from them with the hooks of the part-by-part path. State: the
// memory budget for reading the scratch file once. Called by the evaluation of verifications.
#pragma once

#include <cstdio>

#include "vemoextr/results/nchwdata.h"

struct Node_Item {
    int component; // -1 for a collective
    int side;      // 0 minimum, 1 maximum, -1 for a collective
    int marker1, marker2;
    int* flags;    // pair: has values, extra-value bits
    double* main;  // b values
    double* extra; // c values
    void* source;  // extremisation, collective, group's envelope object or member collective
    Source_Cell* cell;
};

struct Node_Record {
    int point;
    int item_count;
    Node_Item* items;
    double* values; // main values of all items, their extra values, then the flag pairs
    int value_capacity; // bytes
    int item_capacity;
    int double_count;
    int int_count;
    Extr_Source_Table** tables;
    int table_count;
};

int _Calc_Nachweis_Result_1(Nachweis* verification, Nachweis_Result** out, int index);
int Fill_Nachweis_Node_Data(Nachweis* verification, Node_Record* record);
void Init_Node_Record(Node_Record* record);
void Clear_Node_Record(Node_Record* record);
void Free_Node_Record(Node_Record* record);
int Write_Node_Record(FILE* stream, const Node_Record* record);
int Read_Node_Record(FILE* stream, Node_Record* record);
typedef int (*Node_Item_Value)(int a, int b, Node_Item* item, int value, void* user);
typedef int (*Node_Item_Filter)(int a, int b, Node_Item* item, void* user);
int Set_Node_Item_Flags(int a, int b, Node_Record* record, Node_Item_Value value,
                        Node_Item_Filter filter, int flag, void* user);
int Nachweis_Option_20(const Node_Item* item);
int Nachweis_Option_21(const Node_Item* item);
// Bytes the part results of one verification may take together so that temp.xtr is read once
// for all parts; above it every part reads the file again. Answers the previous budget.
long long Set_Node_Memory_Budget(long long bytes);
