#include "kwint/classes/kwframeinput.h"

// The types stay as the definition file offers them (see the header).
void Update_Frame_Check_Availability(void) {}
