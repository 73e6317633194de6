// Area loads in the view: the deselection of all area loads.
// Called by the main menu.
#pragma once

// Every selected area load leaves the selection.
void Deselect_All_Area_Loads(void);
