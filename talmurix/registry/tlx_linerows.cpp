// Contour and limit-line rows: quantity number, packed label list and its string count,
// title, the model kinds that use the row (1 shell, 2 plate, 4 wall); limit lines also their
// curve key and display flags.
#include "talmurix/registry/tlx_linerows.h"

#include <cstring>


const char* Packed_List_Item(const char* packed, int32_t n, int32_t i) {
    if (!packed || i < 0 || i >= n) return nullptr;
    const char* p = packed;
    for (int32_t k = 0; k < i; ++k) p += std::strlen(p) + 1;
    return p;
}
