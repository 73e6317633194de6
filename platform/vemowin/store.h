// Stored files of the runtime stand-in.
// Record files (vio*): numbered records from 0 in one file, appendable, rewritable with any
// length, read in parts from a byte offset. Used for the scratch tapes of the FE calculation.
// State: the table of open record files (process-wide).
//
// Format of a record file (version 1, all numbers little-endian):
//   bytes 0..3   "VIOR"            bytes 4..7   version 1
//   bytes 8..11  record count N    bytes 12..15 0
//   bytes 16..23 offset of the index (0 while none was written)
//   bytes 24..31 end of the data area
//   from byte 32 the record data; the index holds per record its offset (8 bytes), its length
//   (4 bytes) and its capacity (4 bytes). The index is written when the file is closed; a file
//   that was not closed reads back as the records of its last close.
#pragma once

#include <cstdint>

extern "C" {
// Deletes the file if there is one; 0 when it was removed, -1 otherwise.
int vioUnlink(const char* name);
// Creates an empty record file (an existing one is replaced); 0 on success. The record size
// and the flags are accepted and not used.
int vioCreat(const char* name, int recsize, int flags);
// Opens a record file (mode 0 reading, otherwise reading and writing); a handle >= 0 or -1.
// The cache size is accepted and not used.
int vioOpen(const char* name, int mode, int cache);
int vioClose(int handle);
// Number of records, or -1 for a bad handle.
int vioNumRec(int handle);
// Writes record rec (rec = N appends); answers the bytes written (0 for an empty record) or -1.
int vioWrite(int handle, int rec, const void* data, int bytes);
// Reads up to bytes of record rec from the byte offset; answers the bytes read or -1.
int vioRdPrt(int handle, int rec, int offset, void* buffer, int bytes);
}
