// List tables shown in a property sheet with an owner window and an option word, as the viewer's
// info windows call them; the table itself is the table viewer's of widgets.h (headless: a PDF
// in the TEMP folder, recorded in the log).
// State: the path of the last headless sheet. Called by the viewer's info windows.
#pragma once

#include "widgets.h"

extern "C" {
// Shows the table in a sheet titled title (code page 850) for the owner window with the option
// word; 1 when shown or written, else 0.
int OLITablePropSheetEx(OLITable* table, const char* title, void* owner, int options);
// Path of the PDF written by the last headless sheet (empty before the first).
const char* Last_OLITable_Sheet_Path(void);
}
