#include "kwint/loads/kwlclink.h"

// Nothing of the loads is held yet: these operations keep no objects, so there is nothing to
// count, select or edit, and every answer is that of an empty model.

void Install_Loadcase_Import(int) {}
void Show_Import_Note(void) {}
