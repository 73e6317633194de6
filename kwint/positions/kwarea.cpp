#include "kwint/positions/kwarea.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

void Init_Area_List(void) {}
int Count_Areas_Of_Kind(int) {
    return 0;
}
void Sort_Areas_By_Number(void) {}
void Renumber_Positions(void) {}
