#include "kwint/positions/kwsoil.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

void Reset_Soil_Row_Template(void) {}
int Write_Soil_Input(FILE*) {
    return 0;
}
