// Record files of variable-length records in a pair of binary files (F.DAT holds the records,
// F.DIR their start offsets and tags), addressed by file numbers 1 to 10, and the name table
// that gives the file name of a unit number.
// State: the ten file slots (header and cursor of each open file) and the name table.
// Called by the virtual record files of the FE calculation (uvaldy3d/hio) and its input opening.
#pragma once

#include <cstdint>

extern "C" {

// Every routine returns -1 for an invalid or closed file number, a short read or write or a
// record number out of range, and leaves the files as they are. Names are blank-padded texts
// with their lengths last.
int32_t VFILE_CREATE(const char* name, const int32_t* ignored, int32_t name_len);
int32_t VFILE_EXISTS(const char* name, int32_t name_len);
int32_t VFILE_DELETE(const char* name, int32_t name_len);
// mode 0 reading only, 2 (and 1) reading and writing; answers the file number 1..10.
int32_t VFILE_OPEN(const char* name, const int32_t* mode, int32_t name_len);
int32_t VFILE_CLOSE(const int16_t* file);
// mode 1 relative to the current record, 2 relative to the end, otherwise from the start.
int32_t VFILE_POSITION(const int16_t* file, const int32_t* n, const int32_t* mode);
int32_t VFILE_WRITE(const int16_t* file, const void* data, const int32_t* bytes);
int32_t VFILE_READ(const int16_t* file, void* buffer, const int32_t* bytes);
int32_t VFILE_PUT_TAG(const int16_t* file, const int32_t* record, const int32_t* tag);
int32_t VFILE_GET_TAG(const int16_t* file, const int32_t* record, int32_t* tag);
int32_t VFILE_TRUNCATE(const int16_t* file);
int32_t VFILE_RECORD_COUNT(const int16_t* file);
int32_t VFILE_CURRENT(const int16_t* file);
// Operations the calculation does not call. READ_AT and WRITE_AT act at a byte offset inside
// the current record without moving on; a write to the last record or at the end grows it as
// far as needed, a write to an inner record is cut at its capacity. APPEND writes a new record
// at the end and moves on; EXTEND_LAST lengthens the last record by the bytes.
int32_t VFILE_READ_AT(const int16_t* file, const int32_t* offset, void* buffer,
                      const int32_t* bytes);
int32_t VFILE_WRITE_AT(const int16_t* file, const int32_t* offset, const void* data,
                       const int32_t* bytes);
int32_t VFILE_APPEND(const int16_t* file, const void* data, const int32_t* bytes);
int32_t VFILE_EXTEND_LAST(const int16_t* file, const void* data, const int32_t* bytes);
// From the current record (the last one when it is the end and the step is negative), the
// first record whose tag equals the four bytes, stepping by step records; -1 when the search
// leaves the file. Step 0 tests the current record only.
int32_t VFILE_FIND_TAG(const int16_t* file, const char* tag, const int32_t* step);
int32_t VFILE_TRIMMED_LENGTH(const char* text, int32_t len);

// Capacity in bytes of a record (-1 for the end), without moving the current record.
int32_t VFILE_RECORD_LENGTH(const int16_t* file, const int32_t* record);
int32_t VFILE_END_OFFSET(const int16_t* file);

// Name table: three entries (units 5, 10 and 11 at the start, without names). DATNM1 gives the
// name and its length (-1 when none was set) of a unit; a unit outside the table is reported
// into the error file and ends the run (9998).
void DATNM1(const int32_t* unit, char* name, int32_t* length, int32_t name_len);
// Sets the name of a unit of the table (or of the first entry without a name when the unit is
// not in it); 0 on success, -1 when the table is full or the name longer than 36 characters.
int32_t DATNM1_SET(const int32_t* unit, const char* name, int32_t name_len);
// Back to the start state (units 5, 10, 11 without names).
void DATNM1_RESET(void);
}

// Largest size of the data file of a record file.
inline constexpr int64_t VFILE_MAX_BYTES = 2000000000;
