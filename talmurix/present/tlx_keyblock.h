// Framed records on keyed-file entries: the frame (tag, length, body, tag, length) in which the
// print selection writes its records, the two transfer callbacks that let stream-style readers
// and writers work on an entry, and the readers of framed object-path records. State: the two
// installed path readers and the group in which layer paths resolve (main thread). Called by the
// print selection, its print views and the print-file update.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vemowin/store.h"

class Geometric;

// The tag word of every frame: the bytes 54 4C 52 50 ("TLRP") in the file.
constexpr uint32_t Print_Block_Tag = 0x50524C54u;
// Words of the main record of a print-selection element (88 bytes).
constexpr int Print_Record_Words = 22;

// Little-endian words in byte buffers.
void Put_Le32(unsigned char* at, uint32_t value);
uint32_t Get_Le32(const unsigned char* at);

// Outcome of reading an object path: status bit 0 resolved, bit 1 error; the object, the last
// group searched and, for a path that does not resolve, the number and class number of the step
// that was not found. All zero when nothing was read.
struct Print_Path_Result {
    int32_t status = 0;
    Geometric* object = nullptr;
    Geometric* group = nullptr;
    int32_t number = 0;
    int32_t classNumber = 0;
};
enum : int32_t { Print_Path_Resolved = 1, Print_Path_Error = 2 };

// Reads item size × count bytes from / writes them into the entry; whole items moved (0 for
// size or count 0 or a failed transfer).
size_t Key_File_Read_Callback(void* buffer, size_t size, size_t count, void* entry);
size_t Key_File_Write_Callback(const void* buffer, size_t size, size_t count, void* entry);

// Reads a framed block of at most 88 bytes at the entry's position; a shorter body leaves the
// words it does not cover at 1, 0, 0, ... Destination untouched on failure.
bool Key_File_Read_Block(QRNKeyData* entry, int32_t destination[Print_Record_Words]);
// Seeks to the start of the entry and writes the 88-byte body framed.
bool Write_Print_List_Record(QRNKeyData* entry, const int32_t body[Print_Record_Words]);

// The object-path reader of the saved view descriptions: reads one path through the callback
// (count, then number and class pairs) and resolves it below the group (none: from the system
// world) into the result. It answers 1 when the path was read (resolved or not), 0 when the
// read failed. The header length of the frame is handed over for readers that need it.
using Print_Path_Reader = int (*)(QRNKeyData* entry, Geometric* group, Print_Path_Result* out);
void Set_Print_Path_Reader(Print_Path_Reader reader);
// The group in which result-case (layer) paths resolve: the print selection's layer list.
void Set_Print_List_Group(Geometric* group);
Geometric* Print_List_Group();

// Read a framed object-path record and resolve it within the print selection's layer list,
// respectively from the system world. Without an installed path reader the body is passed over
// and the reference stays unresolved (status 0). True when the frame and the read held; the
// result is copied out in every case.
bool Read_Print_List_Record(QRNKeyData* entry, Print_Path_Result* out);
bool Read_Print_List_Record_World(QRNKeyData* entry, Print_Path_Result* out);

// Writes a frame head with length 0 at the entry's position; answers the head's offset, or -1.
int64_t Begin_Print_Block(QRNKeyData* entry);
// Patches the head at offset with the bytes written since it and appends the trailer.
bool End_Print_Block(QRNKeyData* entry, int64_t head);
// Writes a whole framed block with the given body at the entry's position.
bool Write_Print_Block(QRNKeyData* entry, const void* body, uint32_t length);
