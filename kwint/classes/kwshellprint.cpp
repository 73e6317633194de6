#include "kwint/classes/kwshellprint.h"

// The rotational shell's description is not printed yet: nothing to write.

void Print_Shell_System_Description(FILE*) {}
