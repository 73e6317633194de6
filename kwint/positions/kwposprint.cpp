#include "kwint/positions/kwposprint.h"

// The area, soil-layer and displacement lists hold no objects yet: nothing is marked, printed or
// plotted, the extents stay as they are and the soil-layer sheet has nothing to confirm.

void Print_Area_Definitions(FILE*) {}
void Clear_Area_Marks(void) {}
void Print_Load_Area_Boundaries(FILE*, int) {}
void Print_Named_Loaded_Objects(FILE*, int*) {}
void Write_Load_Area_Plot(FILE*) {}
void Print_Soil_Layers(FILE*) {}
int Edit_Soil_Layers(void) {
    return 0;
}
void Mark_Displaced_Points(int) {}
void Print_Support_Displacements(FILE*, int) {}
void Queue_Plot_Displacements(int) {}
void Get_Displacement_Plot_Extent(int, double*, double*) {}
