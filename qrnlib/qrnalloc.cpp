// Allocation wrappers over the standard heap. The source, line and label are accepted for the
// callers' bookkeeping and not used.
#include "qrnalloc.h"

#include <cstdlib>
#include <cstring>

extern "C" {

void* QRN_Malloc(const char*, int, const char*, size_t size) {
    return malloc(size);
}

void* QRN_Calloc(const char*, int, const char*, size_t count, size_t size) {
    return calloc(count, size);
}

void* QRN_Realloc(const char*, int, const char*, void* block, size_t size) {
    return realloc(block, size);
}

void QRN_Free(const char*, int, const char*, void* block) {
    free(block);
}

char* QRN_Strdup(const char*, int, const char*, const char* text) {
    return text ? strdup(text) : nullptr;
}
}
