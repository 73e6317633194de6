// List tables shown in a property sheet: an output-list table read back from a file and shown
// with a title. Without a window (headless runs) the sheet is written as a PDF in the TEMP
// folder and its path is logged with the title (VEMO_LOG, else standard error).
// State: none. Called by the viewer's info windows.
#pragma once

#include <cstdio>

extern "C" {

typedef struct OLITable OLITable;

// The list text from the file's current position to its end; none when nothing could be read.
// Parse problems are reported on standard error; the blocks read are kept.
OLITable* readOLITableFromFILE(FILE* file);
// Shows the table in a sheet titled title (code page 850) for the owner window with the option
// word; 1 when shown or written, else 0.
int OLITablePropSheetEx(OLITable* table, const char* title, void* owner, int options);
void deleteOLITable(OLITable* table);
// Path of the PDF written by the last headless sheet (empty before the first).
const char* Last_OLITable_Sheet_Path(void);
}
