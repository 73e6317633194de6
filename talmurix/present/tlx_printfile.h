// The viewer's print file "_TLX.OLI" of the component folder: opening it with its head lines
// (contents entry, include of the program's HEADER.OLI), testing for it and deleting it, and the
// run's record of what happened to it (Viewer_Frame.printFileState), which the frame writes into
// the component's status file at exit. State: whether the last opening created the file.
// Called by the print-file update of the print selection and the print commands; the sheet
// "Druckdatei erstellen" by the print command "in Druckdatei".
#pragma once

#include <cstdio>

extern const char Default_Print_File[];  // "_TLX.OLI"

// Opens the print file (none: the default one). With append the file is opened for appending
// and nothing is written (a missing file is created empty); without it the file is written
// anew with the head: "\n#CONTENTS\n ausgewählte Grafiken/Tabellen\n\n" when withContents is
// set, then the "#INCLUDE" of the program's HEADER.OLI when the environment names a program.
// Openings of the default file update the run's print-file state. None on failure.
std::FILE* Open_Print_File(bool append, bool withContents, const char* name);
bool Print_File_Exists(const char* name);
// Removes the print file (none: the default one); nonzero when the removal failed.
int Delete_Print_File(const char* name);

// The sheet "Druckdatei erstellen": with a print file the user adds to it ("hinzufügen") or,
// after a second question, writes it anew ("überschreiben"); without one the user confirms
// its creation ("bestätigen"). Answers the default print file opened for the output, or none:
// after "abbrechen", Esc, any other ending of the sheet (the file then stays as it was), or
// when it cannot be opened (with the message "FEHLER" / "beim Erstellen der Druckdatei.").
std::FILE* Print_File_Sheet();
