// Line loads: their list. State: the list with its counters and the number of selected
// line-load components. Called by the start-up (once) and the main menu's selection state.
#pragma once

#include <cstdio>

// Once per run: symbol colours, empty list and counters, the five pick kinds registered.
void Init_Line_Load_Module(void);
// Number of selected line-load entries.
int Count_Selected_Line_Loads(void);
// The line-load records of one load case (by its key) in LASTEINGABE.
void Write_Line_Load_Input(FILE* file, int key);
