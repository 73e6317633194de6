#include "kwint/positions/kwdispl.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

int Count_Selected_Displacements(void) {
    return 0;
}
void Write_Displacement_Input(FILE*, int) {}
