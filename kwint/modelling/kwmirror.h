// Mirroring objects: the palette sheet "Objekte spiegeln".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet; the object it made, or none.
void* Mirror_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                               int lines);

// Mirrors the selected objects or duplicates: kind 1 horizontal, 2 vertical, 3 point.
int Mirror_Selected_Objects(int kind, int duplicate);
