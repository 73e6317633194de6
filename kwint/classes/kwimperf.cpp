#include "kwint/classes/kwimperf.h"

// Nothing of the plane-frame and rotational-shell classes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Imperfection_List(void) {}
int Count_Selected_Imperfections(void) {
    return 0;
}
void Queue_Draw_Imperfections(int) {}
void Purge_Orphan_Imperfections(void) {}
double Max_Imperfection_Deviation(int) {
    return 0;
}
