#include "kwint/geometry/kwgeomprint.h"

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"

int Count_Beam_Lines(void) {
    return Count_Beams();
}
void Clear_Line_Marks(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->load_mark = 0;
}

// The print tables and plots of the geometry are not written yet: no row and no line.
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
