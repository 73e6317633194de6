#include "kwint/geometry/kwclean.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Clean_Data_State(void) {}
void Run_After_Load_Cleanup(void) {}
void Auto_Clean_Data_State(void) {}
