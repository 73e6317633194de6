// The drawing state of the output-list drawings, so far its mode members: colour mode, fill
// patterns and the output-list version that the list writers read (above 334 they write the
// paragraph forms, else the older table forms). State: process-wide, main thread only.
#pragma once

void Set_Plot_Colour_Mode(int flag);
int Get_Plot_Colour_Mode(void);
void Set_Plot_Fill_Patterns(int flag);
int Get_Plot_Fill_Patterns(void);
void Set_Oli_Version(int n);
int Get_Oli_Version(void);
