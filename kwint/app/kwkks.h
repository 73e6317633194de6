// The construction coordinate system of plane editing: whether it is active, and its toggle.
// State: the active flag of the run (0 at start). Read by the toggle bar and the shortcuts.
#pragma once

int Is_Construction_CS_Active(void);
// Switches the system on or off while a plane is edited; nothing in the 3D view.
void Toggle_Construction_CS(void);
