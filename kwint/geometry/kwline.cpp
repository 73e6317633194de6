#include "kwint/geometry/kwline.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Init_Line_List(void) {}
int Count_Selected_Lines(void) {
    return 0;
}
int Get_First_Selected_Line_Number(void) {
    return 0;
}
void Deselect_All_Lines(void) {}
