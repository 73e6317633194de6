// The blocks of the positions in the calculation inputs: their count in EXTERN, the axis points,
// FIXPUNKTE, the position descriptions, ELSIZE and DRHPOS, GLSY, AREAS of the net file, the
// object-list records of the positions and the outline file of the plate class.
// State: the running numbers of the positions while the inputs are written. Called by the
// calculation-input writers, the object lists and the save.
#pragma once

#include <cstdio>

void Write_Area_Count_Input(FILE* file);
void Write_Position_Axis_Points(FILE* file);
void Write_Fixpoints_Input(FILE* file);
void Write_Position_Description(FILE* file);
void Write_Element_Size_Input(FILE* file);
void Write_Glsy_Input(FILE* file);
void Write_Net_Areas(FILE* file);
// Mode 0 every position, mode 1 the positions without group; without a file only the count.
int Write_Position_Group_Records(FILE* file, int mode);
// <id>.SY3 of the plate class.
void Write_Area_Outlines(void);
