// Renumbering of objects.
// Called by the main menu (button 72).
#pragma once

// The command.
void Renumber_Objects(void);
