// Load-record file: fixed records of 160 bytes (four 32-bit integers, eighteen 64-bit reals),
// the shared load-record buffer, and the snapshot of the program state in records 1 to 15 of
// the data-base file.
// State: the open load-record file, its name and highest record; the buffer.
// Called by the input opening, the load input, the load-case loop and the end of the run.
#pragma once

#include <cstdint>

// The buffer of the current load record: four integers and 100 reals (1..18 the values,
// 19..100 work space of the load routines).
struct Fe_Load_Buffer {
    int32_t ints[4];
    double r[101]; // 1-based
};
extern Fe_Load_Buffer FE_LOADBUF;

extern "C" {
// direction > 0 reads record n, < 0 writes it, 0 does nothing.
void LASRW(const int32_t* n, int32_t* int1, int32_t* int2, int32_t* lc, int32_t* kind,
           const int32_t* direction);
void LASRW_OPEN(const char* name, const int32_t* file, int32_t name_len);
void LASRW_CLOSE(const int32_t* file);
void LASRW_ERROR(const int32_t* a, const int32_t* b);
// Mode 0 writes the state snapshot into records 1 to 15 of file 10.
void SAVE_PROGRAM_STATE(const int32_t* mode);
}

// The load-case value table (1021 single-precision words, word k at index k - 1) that the
// program state keeps as record 14: support sums, influence volumes, eigenvalues, frequencies
// and generalised masses of the result sets.
float* Fe_Load_Case_Values();

// True while a load-record file is open.
bool Lasrw_Is_Open();

// Word counts of the fifteen snapshot records.
inline constexpr int32_t FE_STATE_WORDS[15] = {83, 83, 83,    73,    2,  20,   6, 27,
                                               16, 20, 90000, 50000, 50, 1021, 40};
