// Virtual record files of the FE calculation: numbered record files on units 1 to 99, records
// numbered from 1, each a sequence of 32-bit integers or 64-bit reals with one tag word.
// State: the unit table (unit -> file number of the record-file layer) and the error state.
// Every routine returns only on success; a failure is reported once into the error file and
// ends the run (code 1000). Called by the input, data base, loads, solver and result phases.
#pragma once

#include <cstdint>

extern "C" {

// mode 0 new, 1 existing, 2 existing if present, else new; answers the file number.
int32_t HIO_OPEN(const int32_t* unit, const int32_t* mode, const int32_t* caller);
// disposal 0 empty the file (stays open), 1 close, 2 close and delete, 3 cut off at the
// current record (stays open).
void HIO_CLOSE(const int32_t* unit, const int32_t* disposal);
void HIO_SEEK(const int32_t* unit, const int32_t* record);
void HIO_REWIND(const int32_t* unit);
void HIO_SKIP(const int32_t* unit, const int32_t* n);
void HIO_WRITE_INTS(const int32_t* unit, const int32_t* id1, const int32_t* id2,
                    const int32_t* data, const int32_t* n, const int32_t* tag);
void HIO_WRITE_REALS(const int32_t* unit, const int32_t* id1, const int32_t* id2,
                     const double* data, const int32_t* n, const int32_t* tag);
void HIO_READ_INTS(const int32_t* unit, const int32_t* id1, const int32_t* id2, int32_t* buffer,
                   const int32_t* n, int32_t* tag);
void HIO_READ_REALS(const int32_t* unit, const int32_t* id1, const int32_t* id2, double* buffer,
                    const int32_t* n, int32_t* tag);
// N + 1: the number the next appended record gets.
int32_t HIO_RECORD_COUNT(const int32_t* unit);
int32_t HIO_CURRENT_RECORD(const int32_t* unit);
// The reporter: writes the message of the current error state and ends the run.
void HIO_ERROR(void);
// True while the unit has a record file open.
int32_t HIO_IS_OPEN(const int32_t* unit);
}
