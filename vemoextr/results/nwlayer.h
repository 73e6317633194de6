// Design layer files of the viewer: their names and numbering, the header and the value lines
// with their number format and the flag word that shapes them.
// State: the layer counters, the append mode and the value-file flags (main thread only).
#pragma once

#include <cstdio>

struct Value_Item;

// Numbered kinds in the order of the state-file record.
enum { LAYER_A = 0, LAYER_X, LAYER_N, LAYER_G, LAYER_T, LAYER_KINDS };

struct Layer_Counters {
    int initial[LAYER_KINDS];
    int current[LAYER_KINDS];
    int run_start[LAYER_KINDS];
    int maximum[LAYER_KINDS];
};

Layer_Counters& Layer_Counter_State(void);
int& Layer_Append_Mode(void);

char* ViewerFileName(char* buffer, const char* prefix, int number);
// The number of a layer file name that ViewerFileName writes with a one-letter prefix (case
// ignored, as on Windows), with its prefix letter in upper case; -1 for any other name.
int ViewerFileNumber(const char* name, char* prefix);
// Takes the kind's current number for the next file and raises the maximum.
int Next_Layer_Number(int kind);
int Start_Layer_Counters(int first);
void Set_Layer_Counters(const int* record, int n);
int Get_Layer_Counters(int* record, int n);

// object: a load-model object whose record starts with its parameter header; none for kind 0.
int Default_Layer_Header_Texts(void* object, int kind, int* number, char** title,
                               char** subtitle);
int Write_Layer_Header(FILE* file, void* object, int kind);

int Set_Value_File_Flags(int word);
int Get_Value_File_Flags(void);

int Write_Envelope_Values(FILE* file, const Value_Item* items, int count, int stride1,
                          const double* block1, int stride2, const double* block2);
int Write_Summary_Line(FILE* file, int row, int status, const Value_Item* items, int count,
                       const double* values);
// A node's line: the items' values by index into the node's values, no prefix, " 0" for an
// item without value, one line.
int Write_Node_Values(FILE* file, const Value_Item* items, int count, const double* values);
int Write_Collective_Line(FILE* file, int row, int status, const Value_Item* items, int count,
                          const double* a, const double* b);
int Write_Block_Line(FILE* file, int row, int status, const Value_Item* items, int count,
                     int stride1, const double* block1, int stride2, const double* block2,
                     int stride3, const double* block3, int stride4, const double* block4);
