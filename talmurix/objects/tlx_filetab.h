// Integer handles for binary files kept open across calls: a table of 20 slots over the C
// library's buffered files. State: the table and its initialised flag (cleared by the first
// open or create). Called by the viewer's code that keeps its binary files open.
#pragma once

#include <cstdint>

enum { File_Table_Size = 20 };

// Open modes by index: 0 "rb", 1 "wb", 2 "r+b". Results are handles or counts, −1 for any
// failure; a handle outside 0 … 19 is refused.
int32_t File_Create(const char* path);
int32_t File_Open(const char* path, int32_t mode);
int32_t File_Close(int32_t handle);
// Reads or writes in pieces of at most 16384 bytes until length bytes are moved; a short piece
// ends with the count so far.
int64_t File_Read_All(int32_t handle, void* buffer, int64_t length);
int64_t File_Write_All(int32_t handle, const void* data, int64_t length);
int64_t File_Read(int32_t handle, void* buffer, int64_t length);
int64_t File_Write(int32_t handle, const void* data, int64_t length);
// Origin 0 start, 1 current position, 2 end; the new position from the start.
int64_t File_Seek(int32_t handle, int64_t offset, int32_t origin);
// Full buffering with the caller's buffer when one of size > 0 is given, else none.
int32_t File_Set_Buffer(int32_t handle, char* buffer, int64_t size);
int32_t File_Flush(int32_t handle);
