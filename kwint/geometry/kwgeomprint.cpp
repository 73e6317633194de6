#include "kwint/geometry/kwgeomprint.h"

#include "kwint/app/kwoliopts.h"
#include "kwint/geometry/kwline.h"
#include "kwint/geometry/kwlinelist.h"
#include "kwint/positions/kwhinge.h"

int Count_Beam_Lines(void) {
    return Count_Beams();
}
void Clear_Line_Marks(void) {
    for (Model_Line* l = First_Line(); l; l = l->next)
        l->load_mark = 0;
}

// The tables of points and lines are in kwpointprint and kwlineprint; the table of the hinges,
// slots and line springs is the hinges' own, under its print option ("Tabelle: Scharniere und
// Schlitze").
void Print_Hinge_Tables(FILE* f) {
    if (f && Oli_Option(50)) Print_Hinges_Header(f);
}
