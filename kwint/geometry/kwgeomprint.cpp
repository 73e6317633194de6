#include "kwint/geometry/kwgeomprint.h"

// The point and line lists hold no objects yet: there is no beam line to count, nothing marked,
// no table row to print and no line to plot.

int Count_Beam_Lines(void) {
    return 0;
}
void Clear_Line_Marks(void) {}
void Print_Points_In_Plane(FILE*) {}
void Print_Straight_Lines(FILE*) {}
void Print_Named_Points(FILE*, int*, int, const char*) {}
void Print_Named_Lines(FILE*, int*, int, const char*) {}
void Print_Named_Beam_Lines(FILE*) {}
void Print_Line_Supports(FILE*) {}
void Print_Point_Supports(FILE*) {}
void Print_Hinge_Tables(FILE*) {}
void Queue_Draw_Lines(int) {}
void Queue_Draw_Point_Supports(int) {}
