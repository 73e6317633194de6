// The area section of the model file and the concrete values of the position materials.
// State: none of its own. Called by the save.
#pragma once

#include <cstdio>

// The concrete values of every position's material from the concrete-grade table (before
// every save).
void Refresh_Position_Concrete_Data(void);
