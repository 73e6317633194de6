#include "kwint/classes/kwframedisp.h"

// The frame and shell classes hold no members yet: their display sheet has nothing to set.

void Edit_Frame_Display_Props(void) {}
