// Imperfection editing: the deselection of all imperfections.
// Called by the main menu.
#pragma once

// Every selected imperfection leaves the selection.
void Deselect_Imperfections(void);
