// The model file of the component and its save and load pipeline: loading the data state at
// start-up, the save, the save under another name and the reload of the saved state.
// Called by the start-up, the main menu and the exit dialog.
#pragma once

#include <cstdio>

void Load_Data_State(void);
void Save_Data_State(void);
void Save_Data_State_As(void);
void Reload_Saved_State(void);

// The sections 2 to 23 of the model file (everything but the window position, the display
// settings, the national-annex set and the bridge options) into the open file; also the undo
// snapshots. 1 when every section was written.
int Write_Data_to_File(FILE* file);
// Reads the sections that Write_Data_to_File writes; 1 when read.
int Read_Data_from_File(FILE* file);
// Empties every object list of the model, the selection, the pick tree and the draw queue.
void Clear_Model(void);
