#include "kwint/positions/kwareasheet.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

void Create_Area_Object(int) {}
void Create_Position_Group(void) {}
void Edit_Selected_Areas_Generation(int) {}
void Edit_Design_Options_Of_Positions(void) {}
void Edit_Selected_Areas_Material(int) {}
void Edit_Selected_Area_Loads(void) {}
