// The generic array's index error and its sort.
#include "talmurix/objects/tlx_garray.h"

#include <cstdlib>

#include "talmurix/objects/tlx_error.h"

namespace {
GArrayCompare sort_compare = nullptr;
void* sort_data = nullptr;

int Sort_Thunk(const void* a, const void* b) { return sort_compare(a, b, sort_data); }
}  // namespace

void Raise_GArray_Index(const char* instance) {
    Raise_Error(0x2002, Severity_Fatal, instance ? instance : "GArray", "Unzulaessiger Index");
    std::abort();  // a handler that returns must not let the access go on
}

void GArray_Sort_Block(void* block, int32_t n, int32_t width, GArrayCompare compare,
                       void* data) {
    sort_compare = compare;
    sort_data = data;
    std::qsort(block, size_t(n), size_t(width), Sort_Thunk);
    sort_compare = nullptr;
    sort_data = nullptr;
}
