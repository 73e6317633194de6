// Scaling objects: the palette sheet "Objekte skalieren".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet.
int Resize_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines);

// Scales the selected objects or duplicates: kind 1 horizontal, 2 vertical, 3 diagonal, 4 free,
// 5 numeric, about the reference choice; the shortcut's form asks for the rest itself.
int Scale_Selected_Objects_Entry(int kind, int duplicate, int reference);
int Scale_Selected_Objects(int duplicate);
