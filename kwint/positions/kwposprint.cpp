#include "kwint/positions/kwposprint.h"

// The area list holds no objects yet: nothing is marked, printed or plotted.

void Print_Area_Definitions(FILE*) {}
void Clear_Area_Marks(void) {}
void Print_Load_Area_Boundaries(FILE*, int) {}
void Print_Named_Loaded_Objects(FILE*, int*) {}
void Write_Load_Area_Plot(FILE*) {}
