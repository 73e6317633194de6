#include "kwint/classes/kwframeplot.h"

// The beam-load plot is not built yet: nothing is queued and the extents stay (the imperfection
// layer's plot is frame/kwframeimpdraw's).

void Queue_Plot_Beam_Loads(int) {}
void Get_Beam_Loads_Plot_Extent(int, double*, double*, double*, double*) {}
