#include "kwint/classes/kwimperfedit.h"

// The selection of the imperfections is frame/kwframeimpsel's.
