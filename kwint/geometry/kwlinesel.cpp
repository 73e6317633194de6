#include "kwint/geometry/kwlinesel.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Edit_Selected_Lines_Hinges(void) {}
void Edit_Support_Of_Selected_Lines(void) {}
void Edit_Design_Options_Of_Selection(void) {}
void Edit_Selected_Beams_Properties(void) {}
void Edit_Material_Of_Selection_Beams(void) {}
void Edit_Generation_Of_Selected_Lines(void) {}
