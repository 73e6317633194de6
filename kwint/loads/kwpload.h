// Point and ring loads: their list. State: the list with its counters and the number of
// selected point-load entries. Called by the start-up (once) and the main menu.
#pragma once

#include <cstdio>

// Once per run: colour tables, empty list, both counters 0, the pick kinds registered.
void Init_Point_Loads(void);
// Number of selected point-load entries.
int Count_Selected_Point_Loads(void);
// The point-load records of one load case (by its key) in LASTEINGABE.
void Write_Point_Load_Input(FILE* file, int key);
