#include "kwint/modelling/kwgroupedit.h"

// Nothing of the modelling tools is held yet: these operations keep no objects, so there is
// nothing to count, select or edit, and every answer is that of an empty model.

void Edit_Groups(void) {}
void Project_Group_Items(void) {}
