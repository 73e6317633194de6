// Moving objects: the palette sheet "Objekte verschieben".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet with the duplicate switch allowed or not, the button mask and the modellable
// counts.
int Move_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                           int lines);
