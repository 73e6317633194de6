// Stored files of the runtime stand-in: record files (vio*) holding numbered records of any
// length, as the FE calculation keeps its out-of-core matrix blocks, and keyed files
// (QRNKeyFile*) holding data entries under a type and a key name, as the viewer and the print
// selection keep their settings. State: the tables of open record files and keyed files.
// Called by the FE calculation, the viewer programs and the print-list programs.
//
// Record file layout (little-endian): header of 32 bytes: "VIOREC01", uint32 version (1),
// uint32 flags (0), uint64 offset of the index, uint64 record count; the record data; the index:
// per record uint64 offset, uint64 length, uint64 capacity. The index is written when the file
// is flushed or closed.
//
// Keyed file layout (little-endian): "QRNKEY01", uint32 version (1), uint32 entry count, then
// per entry int32 type, uint32 name length, the name bytes, uint64 data length, the data.
// Entries are kept in ascending order of (type, name bytes).
#pragma once

#include <cstdint>

extern "C" {

// ---- Record files ----

// Creates an empty record file (an existing one is replaced); 0, or -1 on failure.
int vioCreat(const char* name, int32_t record_size_hint, int32_t flags);
// Opens a record file: mode 0 for reading, other modes for reading and writing; the cache size
// is a hint. A handle >= 0, or -1 (missing file, not a record file, damaged index).
int vioOpen(const char* name, int32_t mode, int32_t cache);
// Writes the index (when changed) and closes; 0, or -1.
int vioClose(int handle);
int vioFlush(int handle);
// Number of records, or -1 for a bad handle.
int64_t vioNumRec(int handle);
// Writes record rec (0 .. count; rec = count appends); the bytes written (0 for an empty
// record), or -1.
int64_t vioWrite(int handle, int64_t rec, const void* data, int64_t bytes);
// Writes record rec as bytes zero bytes, as vioWrite with a buffer of zeros would, without
// such a buffer (a large record becomes a hole of the file); the bytes, or -1.
int64_t vioWriteZeros(int handle, int64_t rec, int64_t bytes);
// Reads up to bytes of record rec from the byte offset; the bytes read, or -1.
int64_t vioRdPrt(int handle, int64_t rec, int64_t offset, void* buffer, int64_t bytes);
// Length of record rec, or -1.
int64_t vioRecSize(int handle, int64_t rec);
// Deletes the file when there is one; 0 when it was deleted, -1 otherwise.
int vioUnlink(const char* name);

// ---- Keyed files ----

// Cursor on one entry: the caller owns it; the operations that find or create an entry fill it.
typedef struct QRNKeyData {
    int handle;
    int type;
    char key[256];
    int64_t pos; // read and write position in the entry's data
} QRNKeyData;

// Nonzero when the file exists.
int QRNKeyFileExist(const char* path);
// Opens (creating a missing file); a handle >= 0, or negative (not a keyed file, no access).
int QRNKeyFileOpen(const char* path);
// Writes the entries back when changed; 0, or -1.
int QRNKeyFileFlush(int handle);
void QRNKeyFileClose(int handle);
// Deletes the file; 0, or -1.
int QRNKeyFileRemove(const char* path);
// Renames the whole file; 0, or -1.
int QRNKeyFileRenameLib(const char* old_path, const char* new_path);
int QRNKeyFileNoOfKeys(int handle);

// 0 when the entry exists (cursor at the start of its data), else -1.
int QRNKeyFileSearch(int handle, int type, const char* key, QRNKeyData* cursor);
// 0 when an entry of the type with a name after key exists (cursor on it).
int QRNKeyFileSearchNext(int handle, int type, const char* key, QRNKeyData* cursor);
// Creates the entry with empty data (replacing an existing one); 0, or -1.
int QRNKeyFileNew(int handle, int type, const char* key, QRNKeyData* cursor);
int QRNKeyFileDelete(int handle, int type, const char* key);
// 0, or -1 when the old entry is missing or the new name is taken.
int QRNKeyFileRename(int handle, int type, const char* old_key, const char* new_key);
// First entry of the type (0), then the following entries in order (0 while there is one).
int QRNKeyFileFirst(int handle, int type, QRNKeyData* cursor);
int QRNKeyFileNext(QRNKeyData* cursor);
const char* QRNKeyDataKey(QRNKeyData* cursor);
int QRNKeyDataType(QRNKeyData* cursor);

// Data of the cursor's entry: bytes transferred, or -1.
int64_t QRNKeyFileRead(QRNKeyData* cursor, void* buffer, int64_t count);
int64_t QRNKeyFileWrite(QRNKeyData* cursor, const void* buffer, int64_t count);
// whence 0 from the start, 1 from the current position, 2 from the end; new position or -1.
int64_t QRNKeyFileSeek(QRNKeyData* cursor, int64_t offset, int whence);
// The entry's data ends at the current position; 0, or -1.
int QRNKeyFileTruncate(QRNKeyData* cursor);
int64_t QRNKeyFileSize(QRNKeyData* cursor);

// Writes the entry's data into the file (0), or -1; stores a file's contents as the entry (0).
int QRNKeyFileExtract(int handle, int type, const char* key, const char* path);
int QRNKeyFileArchive(int handle, int type, const char* key, const char* path);
}
