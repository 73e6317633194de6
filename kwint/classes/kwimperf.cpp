#include "kwint/classes/kwimperf.h"

// The drawing and the scale of the imperfections are frame/kwframeimpdraw's.
