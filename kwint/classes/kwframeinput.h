// The calculation input of the plane-frame class and its object list.
// State: none. Called by the save and the object lists.
#pragma once

#include <cstdio>

// <id>.EIN of the plane frame.
void Write_Frame_Calc_Input(const char* identifier);
// The object-list records of the frame and shell classes into the open OBJS.PSL.
void Write_Frame_Object_Records(FILE* file);

// Enables the verification editor's design-check types that the frame members need.
void Update_Frame_Check_Availability(void);
