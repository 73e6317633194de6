// Line loads: picking and selection; the deselection of all line loads.
// Called by the main menu.
#pragma once

// Every line-load entry leaves the selection.
void Deselect_All_Line_Loads(void);
