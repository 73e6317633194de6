#include "kwint/geometry/kwplaneio.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Planes_Input(FILE*) {}
void Write_Net_Planes(FILE*) {}
void Write_Plane3D(FILE*) {}
