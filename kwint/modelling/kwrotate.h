// Rotating objects: the palette sheet "Objekte drehen".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet.
int Rotate_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines);
