// Element data file XELE.CLC: a binary container of item groups. The mesh generator creates and
// fills it; the FE calculation opens it read-only and looks items up by group and number.
// State: one file per process (module-level state in clcfile.cpp); not re-entrant.
// Called by the element data writers of uvalgn3d and the element readers of uvaldy3d.
//
// File layout (little-endian 32-bit integers, offsets in bytes from the start):
//   header (20 bytes): "CLC\0", version 1, file size (0 until closed), group count, table
//     offset 20
//   group table: per group id, item count, fixed length, area offset (16 bytes)
//   item areas, one per group in table order: per item number k, variable offset (-1: none),
//     variable length, then the fixed part (12 + fixed length bytes)
//   variable parts behind the areas, appended in the order written.
#pragma once

#include <cstdint>

extern "C" {

struct ClcGroupEntry {
    int32_t id;
    int32_t count;
    int32_t fixed_len;
    int32_t area_offset;
};

// An item handed to or returned by the module. Addresses are pointer-sized in memory (the file
// keeps its 32-bit fields).
struct ClcItem {
    int32_t group;
    int32_t number;
    void* fixed;
    void* var;
    int32_t fixed_len;
    int32_t var_len;
};

// Receives the name of the failed operation ("Erzeugen", "\x99ffnen", "Schreiben", "Lesen",
// "Schlie\xe1en"); none registered: failures only return 0.
typedef void (*Clc_Message_Fn)(const char* operation);
void Clc_Set_Message(Clc_Message_Fn fn);

// Creates the file (work-folder prefix + "XELE.CLC") from count entries of which id, count and
// fixed length are read; 1 on success, 0 on failure.
int32_t Clc_Create(int32_t count, const ClcGroupEntry* table);
// Opens the existing file read-only, whole into memory; a file whose sizes or offsets do not fit
// its length is refused. 1 or 0.
int32_t Clc_Open(void);
// Ends the current file; the writer completes the header first.
void Clc_Close(void);
// The group's table entry, or null.
const ClcGroupEntry* Clc_Find_Group(int32_t id);
// mode bit 1: fixed part, bit 2: variable part. 1 or 0.
int32_t Clc_Write(int32_t mode, const ClcItem* item);
// Item number of group into out; mode bit 2 asks for the variable part. 1 or 0.
int32_t Clc_Read(int32_t group, int32_t number, int32_t mode, ClcItem* out);
// Error exit for callers: closes without completing the header and reports the text.
void Clc_Fail(const char* text);
// 1 while a file is open (tests and callers that must not create twice).
int32_t Clc_Is_Open(void);

// Read accessors of the FE calculation (item n of group 1): the third word of its fixed part
// (0 when the read fails); and per value i the flag 1 when bit 20 + i of that word is clear.
int32_t Clc_Get_Item_Value(const int32_t* n);
void Clc_Get_Item_Values(const int32_t* n, int32_t* values, const int32_t* count);
}

// Operation names passed to the message callback.
#define CLC_OP_CREATE "Erzeugen"
#define CLC_OP_OPEN                                                                                \
    "\x99"                                                                                         \
    "ffnen" // Öffnen
#define CLC_OP_WRITE "Schreiben"
#define CLC_OP_READ "Lesen"
#define CLC_OP_CLOSE                                                                               \
    "Schlie\xe1"                                                                                   \
    "en" // Schließen
