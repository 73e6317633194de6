// The sheet "Systemdarstellung": the display switches, beam and area display, the xy grid and
// the brightness of the view's system display, with named sets in the user's key file.
// State: the sheet's place and the page shown last, for the run. Called by the view's system
// sheet callback and the menu command.
#pragma once

#include <cstdint>

struct ViewProps;

// Runs the sheet on the view: 1 after OK, 0 after cancel (nothing changed then).
int System_Display_Sheet(ViewProps* view);
// The menu command: the sheet of the current graphic view, when there is one.
void Open_System_Display_Sheet();
