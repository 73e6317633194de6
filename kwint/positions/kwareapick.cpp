#include "kwint/positions/kwareapick.h"

// Nothing of the positions and supports is held yet: these operations keep no objects, so there
// is nothing to count, select or edit, and every answer is that of an empty model.

void Deselect_All_Areas(void) {}
int Count_Selected_Areas_Of_Kind(int) {
    return 0;
}
int Pick_Area_At(int, int) {
    return 0;
}
int Handle_Area_Pick(void*, int, int, int) {
    return 0;
}
