// Area loads: their list. State: the list with its counters and the number of selected area
// loads. Called by the start-up (once) and the main menu's selection state.
#pragma once

#include <cstdio>

// Once per run: symbol colours, empty list and counters, the pick kind registered.
void Init_Area_Load_Module(void);
// Number of selected area loads.
int Count_Selected_Area_Loads(void);
// The area-load records of one load case (by its key) in LASTEINGABE.
void Write_Area_Load_Input(FILE* file, int key);
