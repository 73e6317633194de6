// The points' part of the system print list: the coordinate, name, support and node-system
// tables (kwgeomprint.h declares the ones the list calls), the points of a position, the node
// table of the frame and shell classes and the point records of the system graphics.
// State: the graphic kind of the queued support masks. Called by the system print list, the
// position chapters and the frame and shell system descriptions.
#pragma once

#include <cstdio>

// "Punkte in Position n: name": the system-layer points related to the position being printed,
// in the coordinates of its plane (the caller activated it).
void Print_Points_In_Position(FILE* file, int number, const char* position_name,
                              const char* plane_name);
// The node table with the spring constants of the plane-frame and rotational-shell classes.
void Print_Frame_Node_Springs(FILE* file);
// The support symbols, node discs and numbers of every point at its view coordinates; s is the
// unit of the graphic.
void Write_Frame_Support_Symbols(FILE* file, double s);
// The node mask of every system-layer point related to the position being printed.
void Write_Global_Node_Mask(FILE* file);
