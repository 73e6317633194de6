#include "kwint/classes/kwimperfedit.h"

// Nothing of the plane-frame and rotational-shell classes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Deselect_Imperfections(void) {}
