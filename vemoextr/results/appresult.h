// Result files of the load cases ("lfr%d.xtr", "lkr%d.xtr", "lzr%d.xtr") as the design module
// reads them: the open file with its header and record numbers, the block of rows of the
// current window of points (all records at once), and the row views the check types hand to
// the superposition. State: the default open options. Called by the check-type drivers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "vemoextr/results/appextr.h"

struct Result_File {
    FILE* file;
    double* block;
    int32_t* ids;    // record numbers after the split, then the extra numbers
    int32_t* groups; // record groups, parallel to ids (same allocation)
    int32_t win_min_stride;
    int32_t win_ids;
    int32_t win_rows;
    int32_t win_stride;
    int32_t win_id_stride;
    int32_t win_first_row;
    int32_t win_size;
    int32_t data_offset, n_rows, n_values, rec_len;
    int32_t n_all_ids;
    int32_t n_ids;
    int64_t file_size; // bytes, for the check of the records' extent
};

struct Result_File_Options {
    const char* mode;
    int extra_count;
    const int32_t* extra_ids;
};

typedef int (*Result_Row_Callback)(int record, int row, double* values);

int Open_Result_File(const char* name, Result_File* record);
int Open_Result_File_With(const char* name, const Result_File_Options* options,
                          Result_File* record);
int Prepare_Result_Window(int min_stride, int first_row, int rows, Result_File* record);
int Read_Result_Block(int min_stride, int first_row, int rows, Result_File* record,
                      Result_Row_Callback callback);
void Release_Result_Block(Result_File* record);
int Close_Result_File(Result_File* record);
int Get_Loadcase_Row(int number, int position, const Result_File* record, int points, int used,
                     Value_Matrix* view);
int Get_Loadcase_Point_Row(int number, int position, int point, const Result_File* record,
                           int points, int used, Value_Matrix* view);
int Report_Loadcase_Read_Error(int number);
