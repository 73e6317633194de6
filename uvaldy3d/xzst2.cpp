#include "xzst2.h"

#include <algorithm>

extern "C" int32_t XZST2_NODE_VALUES(const int32_t*, double* values, const int32_t* count) {
    std::fill(values, values + std::clamp(*count, 0, 22), 0.0);
    return 0;
}
