#include "kwint/classes/kwframeprint.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Fill_System_Print_Options(int, int*) {}
void Print_Frame_System(FILE*) {}
