#include "kwint/app/kwiconmask.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Draw_Icon_Mask(const char*) {}
