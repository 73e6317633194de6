// The check of the data state: the sheet that lists the warnings about the model.
// Called by the main menu (button 49, frame menu "Datenzustand") and the exit dialog.
#pragma once

// The sheet of the data-state check with its warnings (critical ones in bold).
void Check_Data_State(void);
// Before a run: 0 to start it (no warnings, or the user ignores them), 1 to look at them.
int Show_Run_Warnings(void);
// "RÄUMLICHE AUSDEHNUNG": the bounding box of all points recomputed and written as rows X, Y, Z
// with maximum, minimum and difference in metres.
void Print_Spatial_Extent(int view_area, int* y);
