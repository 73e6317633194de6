// Point-load sheets and commands: the deselection of all point loads.
// Called by the main menu.
#pragma once

// Every point-load entry leaves the selection.
void Deselect_All_Point_Loads(void);
