#include "kwint/loads/kwwheelsheet.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

int Edit_Wheel_Loads(Wheel_Lane*) {
    return 0;
}
