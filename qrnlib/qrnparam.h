// Parameter records: the generic persistent record of the library code, a header (type, id,
// flags, name, optional free text) and a value block of integers, reals and strings, with
// their text format. Owns only the shared empty text and the text of the last read error.
// Called by the load model, verification sets, national-annex sets and export objects.
#pragma once

#include <cstdint>
#include <cstdio>

struct QRNParamHeader {
    int32_t type; // written in hexadecimal
    int32_t id;
    int32_t flags; // free for the owner
    char* name;    // heap text or null
    char* text;    // heap text of any length or null
};

struct QRNValueBlock {
    int32_t n_int, n_real, n_str;
    int32_t* ints;
    double* reals;
    char** strs; // entries are heap texts owned by the block, or null (unset)
};

// Sets the five fields to zero or none without freeing anything; 0 for a missing header.
int QRNParam_Clear(QRNParamHeader* header);
int QRNParam_Init(int type, int id, int flags, const char* name, QRNParamHeader* header);
int QRNParam_Destroy(QRNParamHeader* header);
int QRNParam_Set_Text(char* text, QRNParamHeader* header);
int QRNParam_Write(FILE* stream, const QRNParamHeader* header);
int QRNParam_Read(FILE* stream, QRNParamHeader* header);

int QRNValues_Init(QRNValueBlock* block);
int QRNValues_Resize(QRNValueBlock* block, int n_int, int n_real, int n_str);
int QRNValues_Free(QRNValueBlock* block);
int QRNValues_Reset(QRNValueBlock* block);
int QRNValues_Copy(QRNValueBlock* destination, const QRNValueBlock* source);
int QRNValues_Any_Set(const QRNValueBlock* block);
int QRNValues_Get(const QRNValueBlock* block, int* ints, const int* int_defaults, int int_count,
                  double* reals, const double* real_defaults, int real_count, char** strs,
                  char* const* str_defaults, int str_count);
int QRNValues_Set(QRNValueBlock* block, const int* int_source, const int* int_source_index,
                  int int_count, const int* int_target_index, const double* real_source,
                  const int* real_source_index, int real_count, const int* real_target_index,
                  char* const* str_source, const int* str_source_index, int str_count,
                  const int* str_target_index);
int QRNValues_Get_Int(const QRNValueBlock* block, int i);
double QRNValues_Get_Real(const QRNValueBlock* block, int i);
char* QRNValues_Get_String(const QRNValueBlock* block, int i);
int QRNValues_Write(FILE* stream, const QRNValueBlock* block);
int QRNValues_Read_Selected(FILE* stream, int n_int, int n_real, int n_str, QRNValueBlock* block,
                            int mode);

// Why the last QRNParam_Read or QRNValues_Read_Selected failed ("Lesefehler ..." with the
// record and the byte position), for the caller's message; empty after a successful read.
const char* QRNParam_Read_Error(void);
