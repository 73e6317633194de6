// Allocation wrappers over the standard heap. The source, line and label are accepted for the
// callers' bookkeeping and not used.
#include "qrnalloc.h"

#include <cstdlib>
#include <cstring>

namespace {
long fail_countdown = -1; // allocations left before the planned failure, -1 for none
bool fail_hit = false;

// True when this allocation is the one planned to fail.
bool planned_failure() {
    if (fail_countdown < 0) return false;
    if (fail_countdown-- > 0) return false;
    fail_hit = true;
    return true;
}
} // namespace

namespace qrn {
void Alloc_Fail_At(long n) {
    fail_countdown = n;
    fail_hit = false;
}
bool Alloc_Fail_Hit(void) {
    return fail_hit;
}
} // namespace qrn

extern "C" {

void* QRN_Malloc(const char*, int, const char*, size_t size) {
    if (planned_failure()) return nullptr;
    return malloc(size);
}

void* QRN_Calloc(const char*, int, const char*, size_t count, size_t size) {
    if (planned_failure()) return nullptr;
    return calloc(count, size);
}

void* QRN_Realloc(const char*, int, const char*, void* block, size_t size) {
    if (planned_failure()) return nullptr;
    return realloc(block, size);
}

void QRN_Free(const char*, int, const char*, void* block) {
    free(block);
}

char* QRN_Strdup(const char*, int, const char*, const char* text) {
    if (!text || planned_failure()) return nullptr;
    return strdup(text);
}
}
