// Moving objects: the palette sheet "Objekte verschieben".
// Called by the frame menu and the palette commands.
#pragma once

// The palette sheet with the duplicate switch allowed or not, the button mask and the modellable
// counts.
int Move_Modelling_Objects(const char* title, int duplicate_allowed, int buttons, int points,
                           int lines);

// Moves the selected objects, or duplicates of them: kind 1 beliebig, 2 horizontal, 3 vertikal,
// 4 numerisch, 5 Punkt zu Punkt.
int Move_Selected_Objects(int kind, int duplicate);
