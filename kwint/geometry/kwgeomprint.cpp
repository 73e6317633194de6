#include "kwint/geometry/kwgeomprint.h"

#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"

int Count_Beam_Lines(void) {
    return Count_Beams();
}
void Clear_Line_Marks(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->load_mark = 0;
}

// The tables of points and lines are in kwpointprint and kwlineprint; the hinge table is the
// hinges' and not written yet: no row.
void Print_Hinge_Tables(FILE*) {}
