// The clean-up of the data state: the manual clean-up with its sheet and the clean-up that a
// model file asks for after loading. Called by the main menu and the exit dialog.
#pragma once

// The sheet "Datenzustand bereinigen" with its report window.
void Clean_Data_State(void);
// The clean-up after loading a model file that holds "#CLEANFIRST".
void Run_After_Load_Cleanup(void);
// The automatic clean-up of the data state during a save, by the clean-up switches of the
// global options.
void Auto_Clean_Data_State(void);
