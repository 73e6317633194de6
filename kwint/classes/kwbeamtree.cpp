#include "kwint/classes/kwbeamtree.h"

// Nothing of the plane-frame and rotational-shell classes is held yet: these operations keep no
// objects, so there is nothing to count, select or edit, and every answer is that of an empty
// model.

void Deselect_All_Beam_Load_Groups(void) {}
void Deselect_All_Beam_Temperatures(void) {}
void Deselect_All_Beam_Self_Weights(void) {}
void Select_All_Beam_Load_Groups(void) {}
void Select_All_Beam_Temperatures(void) {}
void Select_All_Beam_Self_Weights(void) {}
