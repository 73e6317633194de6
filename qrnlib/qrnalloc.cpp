#include "qrnalloc.h"

#include <cstdlib>
#include <cstring>

// The source, line and name arguments are accepted for the callers' sake and not used.
void* QRN_Malloc(const char*, int, const char*, size_t size) {
    return std::malloc(size);
}

void* QRN_Calloc(const char*, int, const char*, size_t count, size_t size) {
    return std::calloc(count, size);
}

void* QRN_Realloc(const char*, int, const char*, void* block, size_t size) {
    return std::realloc(block, size);
}

void QRN_Free(const char*, int, const char*, void* block) {
    std::free(block);
}

char* QRN_Strdup(const char*, int, const char*, const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}
