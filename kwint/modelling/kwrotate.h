// Rotating objects: the palette sheet "Objekte drehen".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet.
int Rotate_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                             int lines);

// Rotates the selected objects or duplicates: kind 1 manual, 2 numeric, about the reference
// choice 1 .. 10; the shortcut's form asks for the rest itself.
int Rotate_Selected_Objects_Entry(int kind, int duplicate, int reference);
int Rotate_Selected_Objects(int duplicate);
