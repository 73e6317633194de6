// Support displacements: their list. State: the list with its count and the number of
// selected records. Called by the main menu's selection state.
#pragma once

// Number of selected support displacements.
int Count_Selected_Displacements(void);
