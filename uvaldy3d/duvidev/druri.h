// Debug print of the numeric library: one array of integers or reals of the work array, or one
// that a routine holds apart from it, under a four-character name on the print protocol (unit
// 6). No state. Called by the data base and the eigen solver when their test flags are set.
#pragma once

#include <cstdint>

extern "C" {
// rows x cols values following start (entry (i, j) at start + (j - 1) rows + i) of the integer
// work array (type 0) or the real one (type not 0).
void DRURI(const char* name, const int32_t* start, const int32_t* rows, const int32_t* cols,
           const int32_t* type, int32_t name_len);
}

// The same print of rows x cols values held apart from the work array (entry (i, j) at
// values[(j - 1) rows + i - 1]); the head names index where the work array's position stands.
void Druri_Reals(const char* name, int32_t index, const double* values, int32_t rows,
                 int32_t cols);
void Druri_Ints(const char* name, int32_t index, const int32_t* values, int32_t rows,
                int32_t cols);
