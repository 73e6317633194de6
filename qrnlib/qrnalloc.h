// Allocation wrappers: the single entry to the heap for the library and model code. Each takes
// the calling source unit, the line and a label in front of the heap function's arguments and
// otherwise behaves as the heap function. The macros supply the first three arguments.
#pragma once

#include <cstddef>

extern "C" {
void* QRN_Malloc(const char* source, int line, const char* name, size_t size);
void* QRN_Calloc(const char* source, int line, const char* name, size_t count, size_t size);
void* QRN_Realloc(const char* source, int line, const char* name, void* block, size_t size);
void QRN_Free(const char* source, int line, const char* name, void* block);
char* QRN_Strdup(const char* source, int line, const char* name, const char* text);
}

#define QRN_MALLOC(size) QRN_Malloc(__FILE__, __LINE__, "null", (size))
#define QRN_CALLOC(count, size) QRN_Calloc(__FILE__, __LINE__, "null", (count), (size))
#define QRN_REALLOC(block, size) QRN_Realloc(__FILE__, __LINE__, "null", (block), (size))
#define QRN_FREE(block) QRN_Free(__FILE__, __LINE__, "null", (block))
#define QRN_STRDUP(text) QRN_Strdup(__FILE__, __LINE__, "null", (text))

namespace qrn {
// Test hook: makes the allocation with the given running number (0 = the next one) fail, once;
// -1 switches it off. Alloc_Fail_Hit tells whether the planned failure has happened.
void Alloc_Fail_At(long n);
bool Alloc_Fail_Hit(void);
} // namespace qrn
