// Rebuilding the print file "_TLX.OLI" from the print selection: headings as contents entries,
// texts as user comments, stored views as the picture, table or line graphic they showed, with
// the user's own view kept in work files around the rebuild and restored afterwards; the
// requests of the menu commands; the work files of the print views. State: the installed window
// hooks (main thread). Called by the program main between two windows and at its end, and by
// the print selection manager.
#pragma once

#include <cstdio>

#include "talmurix/app/tlx_prltview.h"

extern const char Element_Description_File[];    // "XLST.TMP"
extern const char Element_Settings_File[];       // "XVST.TMP"

// The menu commands "Druckausgabe aktualisieren" and "Druckauswahl bearbeiten": restart flags.
void Request_Print_File_Update();
void Request_Print_List_Manager();
void Update_Print_File();
// The same walk for a batch run: no window state kept around it, every entry from empty work
// files (a view without its own description is passed over), each entry dropped named through
// warn, the busy phases through busy and idle (each may be none). False when the update failed
// (after its message); no print file is left then, nor when nothing was printed.
bool Update_Print_File_Batch(void (*warn)(const char*), void (*busy)(const char*), void (*idle)());
// Rebuilds when the selection changed since the last rebuild, and clears the flag.
void Update_Print_File_If_Changed();
int Print_Text_Element(std::FILE* file, const BlockBuffer* buffer);
// One element of the print selection manager (its in-memory state) into a print file.
bool Print_List_Element_To_File(std::FILE* file, PrintListElement* node);
void Show_Wait_Message(const char* text);
// The box after a failed print file: "Es ist ein Fehler beim Erstellen" / "der Druckdatei
// aufgetreten."
void Show_Print_File_Error();
