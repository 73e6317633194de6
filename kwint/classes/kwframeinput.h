// The check types of the plane-frame class (the frame's calculation input and object list are
// kwint/frame/kwframeinput).
// State: none. Called by the load-case links and the data-state check.
#pragma once

#include "kwint/frame/kwframeinput.h"

// Enables the verification editor's design-check types that the frame members need.
void Update_Frame_Check_Availability(void);
