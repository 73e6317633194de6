#include "kwint/classes/kwshellinput.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

int Write_Shell_Calc_Input(const char*) {
    return 0;
}
