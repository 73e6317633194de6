// 2D point transforms and angle kernels.
#include "ptrans2d.h"

int Index_Of_Extreme(int count, const double* values, int largest) {
    if (count < 2 || !values) return 0;
    int best = 0;
    for (int i = 1; i < count; i++) {
        if (largest ? values[i] > values[best] : values[i] < values[best]) best = i;
    }
    return best;
}
