// The geometry's part of the system print list: the tables of points, lines, planes, supports and
// hinges, the named objects, the marks of loaded objects, the count of beam lines and the plot
// drawing of the lines and point supports for the print graphics and the icon.
// State: none of its own (the point and line lists). Called by the system print list and the
// icon mask.
#pragma once

#include <cstdio>

#include "kwint/geometry/kwplaneio.h"
#include "kwint/geometry/kwpoint.h"

// Number of lines that carry beam attributes.
int Count_Beam_Lines(void);
// The mark flag of every line cleared (the points' in geometry/kwpoint).
void Clear_Line_Marks(void);
// "Punkte und Punktkoordinaten in der Plattenebene", "Geraden" (the planes' table in
// geometry/kwplaneio).
void Print_Points_In_Plane(FILE* file);
void Print_Straight_Lines(FILE* file);
// The named points or lines with support attributes (mode 0) or marked as loaded (mode 1), of
// the position of the name or of all (none); table_open is set when a table was opened, which the
// caller closes with "#END_OF_TEXT".
// The head of their table, written once (table_open set): the position's title, or that of the
// support objects (support_title) or of the loaded ones; wide: the long type column of the lists
// of all objects.
void Open_Named_Objects_Table(FILE* file, int* table_open, int mode, const char* position_name,
                              const char* support_title, bool wide);
void Print_Named_Points(FILE* file, int* table_open, int mode, const char* position_name);
void Print_Named_Lines(FILE* file, int* table_open, int mode, const char* position_name);
// "bezeichnete Linien mit Stabeigenschaften", "Linienlager", "Punktlager" and the hinge tables.
void Print_Named_Beam_Lines(FILE* file);
void Print_Line_Supports(FILE* file);
void Print_Point_Supports(FILE* file);
void Print_Hinge_Tables(FILE* file);
// The plot drawing of all lines (key: the middle depth of the line; with the icon as the plot
// target each line goes into the icon layer of its depth), and of the point-support symbols.
void Queue_Draw_Lines(int mode);
void Queue_Draw_Point_Supports(int mode);
