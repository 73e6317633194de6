#include "kwint/positions/kwareainput.h"

// Not written yet: these writers write nothing, and the counting ones count nothing.

void Write_Area_Count_Input(FILE*) {}
void Write_Position_Axis_Points(FILE*) {}
void Write_Fixpoints_Input(FILE*) {}
void Write_Position_Description(FILE*) {}
void Write_Element_Size_Input(FILE*) {}
void Write_Glsy_Input(FILE*) {}
void Write_Net_Areas(FILE*) {}
int Write_Position_Group_Records(FILE*, int) {
    return 0;
}
void Write_Area_Outlines(void) {}
