// Numeric tools: rounding, the safe power and the index sort by real keys.
#include "numtools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const double POWERS_OF_TEN[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// Keys of the running index sort.
const double* sort_keys = nullptr;

// Reals closer than 1e-5 are equal.
bool key_less(int a, int b) { return sort_keys[a] - sort_keys[b] <= -0.00001; }

// Merge sort: it stays within its arrays whatever the tolerance does to the order.
void merge_sort(int* index, int* scratch, int count) {
    for (int width = 1; width < count; width *= 2) {
        for (int lo = 0; lo < count; lo += 2 * width) {
            const int mid = lo + width < count ? lo + width : count;
            const int hi = lo + 2 * width < count ? lo + 2 * width : count;
            int i = lo, j = mid, k = lo;
            while (i < mid && j < hi) scratch[k++] = key_less(index[j], index[i]) ? index[j++] : index[i++];
            while (i < mid) scratch[k++] = index[i++];
            while (j < hi) scratch[k++] = index[j++];
        }
        for (int k = 0; k < count; k++) index[k] = scratch[k];
    }
}

} // namespace

double Round_Decimals(double x, int n) {
    if (n < 0) n = 0; // decimals are never negative; whole numbers then
    if (n <= 13) return std::floor(x * POWERS_OF_TEN[n] + 0.5) / POWERS_OF_TEN[n];
    char format[32];
    std::snprintf(format, sizeof(format), "%%.%dlf", n);
    const double shifted = x + std::pow(10.0, -(n + 6));
    const int length = std::snprintf(nullptr, 0, format, shifted);
    if (length <= 0) return x;
    std::vector<char> text(size_t(length) + 1);
    std::snprintf(text.data(), text.size(), format, shifted);
    return std::strtod(text.data(), nullptr);
}

double Power_Safe(double a, double b) {
    if (a <= 0.0) return 0.0;
    if (b == 2.0) return a * a;
    return std::pow(a, b);
}

void Sort_Index_By_Values(const double* values, int* index, int count) {
    if (!values || !index || count <= 0) return;
    for (int i = 0; i < count; i++) index[i] = i;
    if (count < 2) return;
    std::vector<int> scratch(static_cast<size_t>(count));
    sort_keys = values;
    merge_sort(index, scratch.data(), count);
    sort_keys = nullptr;
}
