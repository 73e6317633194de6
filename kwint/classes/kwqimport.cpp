#include "kwint/classes/kwqimport.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_QImports(int) {}
void Read_QImports(int) {}
