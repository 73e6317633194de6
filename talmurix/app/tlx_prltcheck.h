// Check and repair of the print selection file: the element keys must come in strictly rising
// positions; a file in which they do not is offered for repair, which copies every element whose
// record reads, in key order, into a new file under consecutive positions and numbers. State:
// none of its own (the print selection's file and header). Called after the storing of a print
// view and by the print selection manager.
#pragma once

extern const char Print_List_Repair_File[];  // "PRTL", the old file during the repair

// Walks the element keys; when the order is broken, asks whether to repair and repairs on yes.
void Check_Print_List_File();
// Whether the element keys of the open (or openable) file are in order; true for a missing file.
bool Print_List_File_In_Order();
