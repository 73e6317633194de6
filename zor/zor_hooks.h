// The batch print hooks of the shell, plate and wall models: per selected table item the
// object filter and match callback of its object type, the registry entry of its table id for
// the current result layer (entry lookups or the model's own map), and the printer with its
// context for its property class; every call starts from the plot flags' start value.
// State: the print descriptor and the saved contour limits (made at the first contour print,
// kept for the run). Called by the driver through the batch print slot.
#pragma once

#include "zor/zor_main.h"
#include "zor/zor_print.h"

class Geometric;
struct ViewSelectionListRow;

PrintDescriptor* Batch_Print_Hook_Shell(FEViewWorld* world, SelEntryTable* item);
PrintDescriptor* Batch_Print_Hook_Plate(FEViewWorld* world, SelEntryTable* item);
PrintDescriptor* Batch_Print_Hook_Membrane(FEViewWorld* world, SelEntryTable* item);

// The entry that a contour item of the entry draws: the entry itself when its id is a single
// quantity, else the current contour list's row of the first quantity that the entry's table
// stands for (the world's quantity list of its id); none when that list holds no such row.
ViewSelectionListRow* Contour_Quantity_Entry(Geometric* world, ViewSelectionListRow* entry);

// The descriptor the hooks fill.
extern PrintDescriptor Batch_Print_Descriptor;
// Back to the start of a run: no saved limits, start flags, empty scope (tests).
void Reset_Batch_Print_Hooks();
