#include "kwint/loads/kwwheel.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Init_Wheel_Loads(void) {}
void Write_Wheel_Load_Input(FILE*, int) {}
