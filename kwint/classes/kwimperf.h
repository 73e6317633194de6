// Imperfections of the plane-frame class: their drawing (frame/kwframeimpdraw). Called by the start-up (once) and the main menu.
#pragma once

// The list itself, its start, its selection count and its purge: frame/kwframeimperf.
#include "kwint/frame/kwframeimperf.h"
#include "kwint/frame/kwframeimpdraw.h"


// Queues the imperfections of the current imperfection for the redraw pass.
void Queue_Draw_Imperfections(int mode);

// The largest absolute deviation of the imperfection's load images (0 when none).
double Max_Imperfection_Deviation(int key);
