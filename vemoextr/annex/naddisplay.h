// The property sheet "Darstellungsoptionen" of the national-annex sheets: all rules, or the
// rules of one registered application. State: the sheet's centre on the screen for the run.
// Called by the national-annex parameter sheets.
#pragma once

// Edits the registry's selection; 1 after "ok" (application number in use and show-all flag
// set from the choice), 0 after "abbrechen" or the break key (the previous choice restored).
int Display_Options_Sheet(void);
