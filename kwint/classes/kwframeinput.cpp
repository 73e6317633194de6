#include "kwint/classes/kwframeinput.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Frame_Calc_Input(const char*) {}
void Write_Frame_Object_Records(FILE*) {}
void Update_Frame_Check_Availability(void) {}
