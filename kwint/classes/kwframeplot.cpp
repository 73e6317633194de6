#include "kwint/classes/kwframeplot.h"

// The queueing of the beam-load plot waits for the station computation of the beam-load
// drawing: nothing is queued yet (the plot itself and its extent are frame/kwbeamloadprint's,
// the imperfection layer's plot is frame/kwframeimpdraw's).

void Queue_Plot_Beam_Loads(int) {}
