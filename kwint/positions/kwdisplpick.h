// Support displacements in the view: start-up of the list and the deselection of all.
// Called by the start-up (once) and the main menu.
#pragma once

// Once per run: empty list, both counts 0, the pick kind registered.
void Init_Support_Displacements(void);
// Every selected record leaves the selection.
void Deselect_All_Support_Displacements(void);
