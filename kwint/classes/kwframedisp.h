// The display properties of the plane-frame and rotational-shell classes: their own sheet.
// State: none yet. Called by the display command of the frame.
#pragma once

// The sheet of the frame and shell classes' display properties.
void Edit_Frame_Display_Props(void);
