// Allocation wrappers: the single entry to the heap for the library and model code.
// Each takes the calling source unit, the line and a label of the object in front of the usual
// arguments; they forward to the standard heap functions. No state.
#pragma once

#include <cstddef>

extern "C" {
void* QRN_Malloc(const char* source, int line, const char* name, size_t size);
void* QRN_Calloc(const char* source, int line, const char* name, size_t count, size_t size);
void* QRN_Realloc(const char* source, int line, const char* name, void* block, size_t size);
void QRN_Free(const char* source, int line, const char* name, void* block);
char* QRN_Strdup(const char* source, int line, const char* name, const char* text);
}
