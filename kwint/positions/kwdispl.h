// Support displacements: their list. State: the list with its count and the number of
// selected records. Called by the main menu's selection state.
#pragma once

#include <cstdio>

// Number of selected support displacements.
int Count_Selected_Displacements(void);
// The support-displacement records of one load case in LASTEINGABE.
void Write_Displacement_Input(FILE* file, int loadcase_id);
