#include "kwint/classes/kwframeinput.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Update_Frame_Check_Availability(void) {}
