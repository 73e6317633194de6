#include "kwint/app/kwdepth.h"

Depth_Range& Depth_Slider(void) {
    static Depth_Range range;
    return range;
}
