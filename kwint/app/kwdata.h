// The model file of the component and its save and load pipeline: loading the data state at
// start-up, the save, the save under another name and the reload of the saved state.
// Called by the start-up, the main menu and the exit dialog.
#pragma once

void Load_Data_State(void);
void Save_Data_State(void);
void Save_Data_State_As(void);
void Reload_Saved_State(void);
