// The component's icon mask (<id>.MSK).
// State: none. Called by the save.
#pragma once

#include <cstdio>

void Draw_Icon_Mask(const char* identifier);
