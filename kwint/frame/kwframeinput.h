// The calculation input of the plane frame for the sibling program Q7-DUMA (<id>.EIN: header,
// global settings, nodes, groups, control or detail points, actions and load cases,
// verifications, user-defined steel grades) and the object list records of the frame and shell
// classes (<id>OBJS.PSL). State: none. Called by the save and the object lists.
#pragma once

#include <cstdio>
#include <string>

// Creates the input file of a sibling program with its PROG-ID header; none after the
// "Fehler" box naming the program.
FILE* Open_Program_Input(const std::string& name, const char* program, const char* version);
// Creates <id>.EIN (the first four characters of the name) with its header; none after the
// "Fehler" box.
FILE* Open_Frame_Calc_Input(const char* identifier);
// The sections file <id>WOLP.EIN, then the whole input. 1 when written; 0 when the sections file
// or the input could not be created or not all of it could be written (then no input is left
// for the sibling program to take for the current model).
int Write_Frame_Calc_Input(const char* identifier);
// "0 0", the number of object records and the records of the points, groups and position
// groups; 1 when all of it was written.
int Write_Frame_Object_Records(FILE* file);
