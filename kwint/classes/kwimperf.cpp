#include "kwint/classes/kwimperf.h"

// The drawing of the imperfections is not built yet: nothing is queued, and the largest
// deviation is that of a layer without imperfections.

void Queue_Draw_Imperfections(int) {}
double Max_Imperfection_Deviation(int) {
    return 0;
}
