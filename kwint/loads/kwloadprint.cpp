#include "kwint/loads/kwloadprint.h"

// The load lists hold no loads yet: nothing is marked, printed, queued or imported, and the
// extents stay as they are.

void Mark_Loaded_Areas(int) {}
void Mark_Loaded_Lines_Of_Loadcase(int) {}
void Mark_Point_Load_Points(int) {}
void Mark_Wheel_Load_Points(int) {}
void Print_Volume_Weights(FILE*, int) {}
void Print_Line_Loads(FILE*, int) {}
void Print_Point_Loads(FILE*, int) {}
void Print_Wheel_Loads(FILE*, int) {}
void Queue_Print_Area_Loads(int) {}
void Queue_Print_Line_Loads(int) {}
void Queue_Print_Point_Load_Symbols(int) {}
void Queue_Print_Wheel_Loads(int) {}
void Area_Load_Plot_Extent(int, double*, double*, double*, double*) {}
void Line_Load_Plot_Extent(int, double*, double*, double*, double*) {}
void Point_Load_Extents(int, double*, double*, double*, double*) {}
void Extend_Extent_By_Wheel_Loads(int, double*, double*, double*, double*) {}
int Find_Link_Of_Current_Loadcase(void) {
    return 0;
}
void Show_Reaction_Load_Note(FILE*) {}
