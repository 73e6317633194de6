#include "kwint/app/kwsyslist.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_System_Print_List(const char*) {}
