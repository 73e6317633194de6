// Imperfection editing: the deselection of all imperfections.
// Called by the main menu.
#pragma once

#include "kwint/frame/kwframeimpsel.h"

// Every selected imperfection leaves the selection.
void Deselect_Imperfections(void);
