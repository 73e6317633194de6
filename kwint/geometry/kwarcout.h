// Arc lines in the other files: the arc data of a line imported from an exchange file, two
// value getters, the arc block of the net file and the arc polygons of the print-list
// graphics. State: none. Called by the line writers, the print lists and the line import.
#pragma once

#include <cstdio>

struct Line_Arc;
struct Model_Line;

// A zeroed arc in the global X-Y plane with the relative sagitta; none when memory is short.
Line_Arc* Create_Import_Arc(double relative_sagitta);
// 0 for none.
double Get_Arc_Relative_Sagitta(const Line_Arc* arc);
double Get_Arc_Radius(const Line_Arc* arc);
// The relative sagitta and the three rows of the arc plane's axes and origin; 0 for a failed
// write.
int Write_Net_Arc(FILE* file, const Line_Arc* arc);
// The pen and the n - 1 segments of the arc polygon, with the emphasised line's label when the
// print list numbers lines; answers n - 1.
int Plot_Arc_Label_Segments(FILE* file, Model_Line* line, int emphasised, int number_lines);
// The arc polygon of a system graphic of the kind (1 .. 4, 9 the screen's draw queue, others
// the view graphic) with its underlay, node symbols and labels.
struct Arc_Plot_Options {
    int kind = 1;
    int line_numbers = 0;  // the line label at the polygon middle
    int point_numbers = 0; // the end point labels
    int view_3d = 0;       // other kinds: the wide underlay first
};
void Plot_Arc_System_Segments(FILE* file, Model_Line* line, int emphasised,
                              const Arc_Plot_Options* options);
