#include "kwint/geometry/kwlinelist.h"

// Nothing of the geometry of points, lines and planes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Edit_Selected_Line_Loads(void) {}
void Edit_Selected_Beam_Loads(void) {}
void Edit_Selected_Beam_Imperfections(void) {}
void Clear_Selection_List_Marks(void) {}
void Renumber_Lines(void) {}
void Refresh_Beam_Materials(void) {}
void Fill_Beam_Selection_Lists(void) {}
