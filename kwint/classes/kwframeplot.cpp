#include "kwint/classes/kwframeplot.h"

// The imperfection and beam-load lists hold nothing yet: nothing is queued and the extents stay.

void Queue_Draw_Imperfection_Layer(int) {}
void Imperfection_Layer_Extent(int, double*, double*, double*, double*) {}
void Queue_Plot_Beam_Loads(int) {}
void Get_Beam_Loads_Plot_Extent(int, double*, double*, double*, double*) {}
