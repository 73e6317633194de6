// The system print list of the component (<id>_SYS.OLI).
// State: none. Called by the save.
#pragma once

#include <cstdio>

void Write_System_Print_List(const char* identifier);
