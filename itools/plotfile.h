// Plot file writer of the output-list drawings: a plan file for the plan program (header,
// tables of colours, pens, line types, fonts, fillings, the coordinate system and five layers,
// the entities, the end mark), attached to the drawing state as its plot stream so that the
// drawing primitives mirror their commands into it. State: the plot scale, the colour count and
// the number of fillings the last header declared (process-wide). Called by the drawings.
#pragma once

#include <cstdio>

typedef void (*PlotFile_Header_Fct)(FILE* file, const char* title, double offset_x,
                                    double offset_y, double width, double height);

void PlotFile_Open(FILE* file, double x1, double y1, double x2, double y2, double scale,
                   double angle, const char* title, PlotFile_Header_Fct header);
void PlotFile_Open_Title(FILE* file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void PlotFile_Open_Title_Grey(FILE* file, double x1, double y1, double x2, double y2,
                              double scale, double angle, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
void PlotFile_Header(FILE* file, const char* title, double offset_x, double offset_y,
                     double width, double height);
void PlotFile_Header_Grey(FILE* file, const char* title, double offset_x, double offset_y,
                          double width, double height);
void PlotFile_Set_Pen(int pen);
void PlotFile_Set_Filling(int filling);
void PlotFile_Set_Line_Type(int type);
void PlotFile_Set_Font(int font);
void PlotFile_Set_Layer(int layer);
int PlotFile_Close(void);
double PlotFile_Scale(void);
