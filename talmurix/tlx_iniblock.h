// Blocks of the view-settings stream written by hand: one block header ("TLX\0", id, length)
// with its data, and the end marker (id 0, length 0), through a write function of the fwrite
// form. State: none. Called by the print selection, which appends a stored page format to the
// view settings of a work file.
#pragma once

#include <cstddef>
#include <cstdint>

using Ini_Write_Fct = size_t (*)(const void* buffer, size_t size, size_t count, void* stream);

// fwrite on a FILE* given as the stream.
size_t File_Write_Callback(const void* buffer, size_t size, size_t count, void* stream);
// True when the header and the data were written completely; true at once for id 0.
bool Write_Ini_Header(Ini_Write_Fct write, void* stream, const void* data, uint32_t length,
                      int32_t id);
bool Write_Ini_End(Ini_Write_Fct write, void* stream);
