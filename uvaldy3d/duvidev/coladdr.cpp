// Column-address table.
#include "coladdr.h"

extern "C" void COLUMN_ADDRESS_TABLE(int32_t* address, int32_t* heights, const int32_t* b,
                                     const int32_t* n, int64_t* length, double* sum) {
    int64_t at = 0;
    double s = 0;
    // Heights 2, 0, 3 become 2, 1, 3 and give addresses 2, 3, 6, length 6 - 2 + 1 = 5 and sum 4;
    // an empty range gives zeros.
    int32_t count = *n - *b + 1;
    for (int32_t k = 0; k < count; ++k) {
        if (heights[k] == 0) heights[k] = 1;
        at += heights[k];
        address[k] = static_cast<int32_t>(at);
        if (k > 0) s += heights[k];
    }
    *length = count > 0 ? at - heights[0] + 1 : 0;
    *sum = s;
}
