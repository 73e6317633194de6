// Start-up and main program of the input module: the process-wide state of the frame.
// State: the component identifier of the command line, whose first four characters name every
// file that belongs to the component's working state.
// Called by the start-up and by every unit that names a per-component file.
#pragma once

// Keeps the component identifier: the first four characters of argument (the command line's
// argument 1); fewer when the argument is shorter.
void Set_Component_Identifier(const char* argument);
// The component identifier kept; empty before it is set.
const char* Component_Identifier(void);
