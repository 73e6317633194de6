#include "kwint/positions/kwareafile.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Refresh_Position_Concrete_Data(void) {}
