// The system description print of the plane-frame class and its rows in the sheet of the
// print-list options.
// State: none. Called by the sheet of the print-list options.
#pragma once

#include <cstdio>

// The option rows of the frame and shell classes into the view area, bound to the fields
// (1 .. 87) of the sheet's working copy.
void Fill_System_Print_Options(int area, int* fields);
// The whole system print list of the plane-frame class after the page mask.
void Print_Frame_System(FILE* file);
