// Imported cross-sections of the plane-frame class: the conversion file <id>.KWS.
// State: none of its own. Called by the save and the load.
#pragma once

#include <cstdio>

// Slot -1: the component's own file.
void Write_QImports(int slot);
void Read_QImports(int slot);
