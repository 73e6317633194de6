// The view mode of the main window: 0 the 3D view, 1 the camera moving into a plane, 2 plane
// editing. State: the mode of the program run (0 at start). Read by the main menu, the palette
// link and every drawing and picking routine.
#pragma once

int View_Mode(void);
void Set_View_Mode(int mode);

