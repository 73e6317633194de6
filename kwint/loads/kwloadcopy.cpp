#include "kwint/loads/kwloadcopy.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Copy_Or_Move_Load_Images_Sheet(void) {}
